"""The live accessibility tree, as a screen reader reads it over the AT-SPI bus.

Import this only after a Desktop with accessibility=True has started: the client library
finds the bus through the environment that Desktop sets for this process.
"""

import pyatspi

from desktop import DEFAULT_TIMEOUT, wait_until


def _fresh(node):
    # What the library remembers of a node may lag behind the program; a screen reader
    # asks again after each event, and so does a test.
    try:
        node.clearCache()
    except Exception:
        pass
    return node


def children(node):
    _fresh(node)
    found = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            found.append(_fresh(child))
    return found


def walk(node):
    """The node and every node under it, depth first."""
    yield node
    for child in children(node):
        yield from walk(child)


def role(node):
    return node.getRoleName()


def find_all(node, name=None, role_name=None):
    return [n for n in walk(node)
            if (name is None or n.name == name) and (role_name is None or role(n) == role_name)]


def find(node, name=None, role_name=None):
    found = find_all(node, name, role_name)
    return found[0] if found else None


def wait_find(node, name=None, role_name=None, timeout=DEFAULT_TIMEOUT):
    return wait_until(lambda: find(node, name, role_name),
                      "an accessible %s named %r" % (role_name or "node", name), timeout)


def application(app, timeout=DEFAULT_TIMEOUT):
    """The accessible application of a running Causim, once its main window is on the bus."""
    def found():
        for a in children(pyatspi.Registry.getDesktop(0)):
            if a.get_process_id() == app.pid and a.childCount > 0:
                return a
        return None
    return wait_until(found, "causim on the accessibility bus", timeout)


def value_text(node):
    """What a screen reader says after the name: the value, or else the description."""
    try:
        return _fresh(node).queryValue().currentValue
    except NotImplementedError:
        return node.description


def states(node):
    return set(pyatspi.stateToString(s) for s in node.getState().getStates())


def tree_text(node, depth=0):
    """The tree as indented lines of role, name and description: for failure messages."""
    line = "%s%s %r %r" % ("  " * depth, role(node), node.name, node.description)
    return "\n".join([line] + [tree_text(c, depth + 1) for c in children(node)])
