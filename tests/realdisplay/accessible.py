"""The live accessibility tree, as a screen reader reads it over the AT-SPI bus.

Import this only after a Desktop with accessibility=True has started: the client library
finds the bus through the environment that Desktop sets for this process.
"""

import time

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


def name(node):
    """The node's name as the program gives it now."""
    return _fresh(node).name


def description(node):
    """The node's description as the program gives it now."""
    return _fresh(node).description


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


def center(node):
    """The middle of the node on the screen, where a person would click it."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def at_point(node, x, y):
    """What a screen reader's hit test at a point of the screen finds inside `node`."""
    return node.queryComponent().getAccessibleAtPoint(x, y, pyatspi.DESKTOP_COORDS)


class EventLog:
    """The accessibility events of some kinds as a screen reader hears them, each with the
    time it arrived, its source's name, its source's parent's name and the source itself. Call pump() (wait_until does, through the
    condition) to let them in."""

    def __init__(self, *kinds):
        from gi.repository import Atspi
        self.events = []
        self._listener = Atspi.EventListener.new(self._heard)
        for kind in kinds:
            self._listener.register(kind)

    def _heard(self, event):
        try:
            name = event.source.get_name() if event.source else None
            parent = event.source.get_parent().get_name() if event.source else None
        except Exception:
            name = parent = None
        self.events.append((time.monotonic(), event.type, name, parent, event.source))

    def pump(self):
        from gi.repository import GLib
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        return self.events

    def of(self, kind, name=None, parent=None):
        """The events of a kind (of the node so named, inside the node so named)."""
        self.pump()
        return [e for e in self.events if e[1] == kind and (name is None or e[2] == name) and
                (parent is None or e[3] == parent)]

    def clear(self):
        self.pump()
        self.events.clear()
