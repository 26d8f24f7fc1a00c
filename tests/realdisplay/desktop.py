"""A desktop for one test script: an X server (Xvfb), a window manager (openbox), a session
bus with the accessibility bus a screen reader uses, and causim started on it and driven by
real X input (xdotool, through the XTEST extension).

Everything waits for a condition (a window mapped, a file replaced, an accessible name)
rather than for a fixed time; `wait_until` is the one place that polls.
"""

import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

PROGRAM = os.environ.get("CAUSIM_PROGRAM", "causim")
EXAMPLES = os.environ.get("CAUSIM_EXAMPLES", "examples")

# Long enough for a loaded machine; a condition that holds returns at once.
DEFAULT_TIMEOUT = float(os.environ.get("CAUSIM_TEST_TIMEOUT", "30"))


class Timeout(AssertionError):
    pass


def wait_until(condition, what, timeout=DEFAULT_TIMEOUT, interval=0.05):
    """Returns condition()'s first true result; fails naming `what` after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Timeout("gave up waiting for " + what)
        time.sleep(interval)


def example(name):
    return os.path.join(EXAMPLES, name)


def _display_candidates():
    """CAUSIM_TEST_DISPLAYS=220-229 keeps the servers inside a range (a machine shared by
    several developers); otherwise the server picks the first free number itself."""
    span = os.environ.get("CAUSIM_TEST_DISPLAYS")
    if not span:
        return [None]
    first, _, last = span.partition("-")
    return list(range(int(first), int(last or first) + 1))


class Image:
    """A screenshot: width, height and RGB pixels."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i:i + 3])

    def count(self, colour, box=None):
        """How many pixels in box (left, top, right, bottom; exclusive) are of this colour."""
        left, top, right, bottom = box or (0, 0, self.width, self.height)
        wanted = bytes(colour)
        n = 0
        for y in range(top, bottom):
            row = self.rgb[3 * (y * self.width + left):3 * (y * self.width + right)]
            n += sum(1 for i in range(0, len(row), 3) if row[i:i + 3] == wanted)
        return n


def _parse_ppm(data):
    # P6, width, height, maxval, then one whitespace byte and the pixels.
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError("not an 8-bit PPM")
    width, height = int(fields[1]), int(fields[2])
    return Image(width, height, data[pos + 1:pos + 1 + 3 * width * height])


class Desktop:
    """One X display with a window manager, and (accessibility=True) a session bus with
    the accessibility bus on it, set enabled as a running screen reader sets it.

    Use as a context manager; everything started is stopped, in reverse order, on exit.
    Only one accessible desktop per process: the AT-SPI client library binds to the first
    bus it meets."""

    def __init__(self, size=(1024, 768), window_manager=True, accessibility=False):
        self.size = size
        self.window_manager = window_manager
        self.accessibility = accessibility
        self.processes = []
        self.folder = tempfile.mkdtemp(prefix="causim-desktop-")
        self.env = dict(os.environ)
        self.display = None

    # --- Life cycle ------------------------------------------------------------------

    def __enter__(self):
        try:
            self._start_x()
            if self.accessibility:
                self._start_buses()
            if self.window_manager:
                self._start_window_manager()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        for p in reversed(self.processes):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
            if p.stdout:
                p.stdout.close()
        self.processes.clear()
        shutil.rmtree(self.folder, ignore_errors=True)
        return False

    def log(self, name):
        return open(os.path.join(self.folder, name + ".log"), "ab")

    def spawn(self, argv, name, **kw):
        """Starts a program on this desktop; its output goes to NAME.log in the folder."""
        kw.setdefault("env", self.env)
        kw.setdefault("stderr", subprocess.STDOUT)
        kw.setdefault("stdin", subprocess.DEVNULL)
        if "stdout" in kw:
            p = subprocess.Popen(argv, **kw)
        else:
            with self.log(name) as log:
                p = subprocess.Popen(argv, stdout=log, **kw)
        self.processes.append(p)
        return p

    def _start_x(self):
        width, height = self.size
        for number in _display_candidates():
            read_end, write_end = os.pipe()
            argv = ["Xvfb"] + ([":%d" % number] if number is not None else []) + [
                "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (width, height),
                "-nolisten", "tcp", "-noreset"]
            server = self.spawn(argv, "xvfb", pass_fds=[write_end])
            os.close(write_end)
            answer = b""
            ready, _, _ = select.select([read_end], [], [], DEFAULT_TIMEOUT)
            while ready:
                chunk = os.read(read_end, 32)
                if not chunk:
                    break
                answer += chunk
                if answer.endswith(b"\n"):
                    break
                ready, _, _ = select.select([read_end], [], [], DEFAULT_TIMEOUT)
            os.close(read_end)
            if answer.strip().isdigit():
                self.display = ":" + answer.strip().decode()
                break
            server.wait()  # that number was taken: try the next
            self.processes.remove(server)
        if not self.display:
            raise RuntimeError("no X display could be started")
        self.env["DISPLAY"] = self.display
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env["XAUTHORITY"] = os.path.join(self.folder, "no-xauthority")

    def _start_window_manager(self):
        self.spawn(["openbox", "--sm-disable"], "openbox")
        wait_until(lambda: "window id" in self.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False),
            "the window manager")

    def _start_buses(self):
        bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         "dbus", stdout=subprocess.PIPE)
        ready, _, _ = select.select([bus.stdout], [], [], DEFAULT_TIMEOUT)
        address = bus.stdout.readline().decode().strip() if ready else ""
        if not address:
            raise RuntimeError("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "at-spi")
        wait_until(lambda: self._gdbus("org.a11y.Bus.GetAddress"), "the accessibility bus")
        # What a screen reader sets when it starts: toolkits then expose their windows.
        for flag in ("IsEnabled", "ScreenReaderEnabled"):
            self._gdbus("org.freedesktop.DBus.Properties.Set", "org.a11y.Status", flag,
                        "<true>")
        # This process reads the tree: the client library finds the bus through these.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ["DISPLAY"] = self.display

    def _gdbus(self, method, *args):
        out = subprocess.run(
            ["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
             "/org/a11y/bus", "--method", method] + list(args),
            env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            stdin=subprocess.DEVNULL, timeout=DEFAULT_TIMEOUT)
        return out.stdout.decode() if out.returncode == 0 else ""

    # --- Tools on this display ----------------------------------------------------------

    def run(self, argv, check=True):
        out = subprocess.run(argv, env=self.env, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, stdin=subprocess.DEVNULL,
                             timeout=DEFAULT_TIMEOUT)
        if check and out.returncode != 0:
            raise RuntimeError("%s failed: %s" % (argv[0], out.stderr.decode()))
        return out.stdout.decode()

    def xdotool(self, *args, check=True):
        return self.run(["xdotool"] + [str(a) for a in args], check=check)

    def windows(self, name, pid=None):
        """Ids of the mapped windows whose title matches the regular expression `name`."""
        if pid is None:
            return [int(w) for w in self.xdotool("search", "--onlyvisible", "--name", name,
                                                 check=False).split()]
        # The process's windows, their titles matched here: given both, xdotool takes a
        # window that meets either (any window of the process, a dialog not yet mapped
        # included), and its own match misses titles with accents.
        found = []
        for w in self.xdotool("search", "--onlyvisible", "--pid", pid, check=False).split():
            title = self.xdotool("getwindowname", w, check=False).rstrip("\n")
            if re.search(name, title):
                found.append(int(w))
        return found

    def title(self, window):
        return self.xdotool("getwindowname", window).rstrip("\n")

    def active_window(self):
        out = self.xdotool("getactivewindow", check=False).strip()
        return int(out) if out.isdigit() else None

    def focused_window(self, name, pid=None):
        """The mapped window whose title matches `name` if it has the focus, else None."""
        for w in self.windows(name, pid):
            if not self.window_manager or self.active_window() == w:
                return w
        return None

    def wait_window(self, name, pid=None, timeout=DEFAULT_TIMEOUT):
        """The first mapped window whose title matches `name`, once it has the focus: a
        key sent while a dialog is mapping may go to the window under it."""
        return wait_until(lambda: self.focused_window(name, pid),
                          "a focused window named /%s/" % name, timeout)

    def wait_no_window(self, name, pid=None, timeout=DEFAULT_TIMEOUT):
        wait_until(lambda: not self.windows(name, pid), "no window named /%s/" % name,
                   timeout)

    def key(self, *keys):
        """Presses the keys (xdotool names: ctrl+s, Escape, shift+Right) into the window
        that has the focus, as a keyboard does."""
        self.xdotool("key", "--clearmodifiers", "--delay", 30, *keys)

    def type(self, text):
        self.xdotool("type", "--clearmodifiers", "--delay", 30, text)

    def click(self, x, y, button=1):
        """A click at a point of the screen."""
        self.xdotool("mousemove", "--sync", x, y)
        self.xdotool("click", button)

    def window_geometry(self, window):
        """(x, y, width, height) of the window on the screen, without its frame."""
        out = self.xdotool("getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in out.split())
        return (int(values["X"]), int(values["Y"]), int(values["WIDTH"]),
                int(values["HEIGHT"]))

    def screenshot(self, save_as=None):
        """The whole screen as an Image; also written as PNG to `save_as` when given."""
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                              check=True, timeout=DEFAULT_TIMEOUT).stdout
        if save_as:
            subprocess.run(["convert", "ppm:-", save_as], input=data, check=True,
                           timeout=DEFAULT_TIMEOUT)
        return _parse_ppm(data)

    # --- causim ----------------------------------------------------------------------

    def start_causim(self, *args, home=None, env=None, first=r"^Causim - "):
        """Starts the window with these arguments in a fresh home (settings, autosave),
        waits for its main window (or the first window named `first`, a question asked at
        the start) to have the focus, and returns a Causim."""
        return Causim(self, list(args), home, env, first)


class Causim:
    def __init__(self, desktop, args, home, env, first):
        self.desktop = desktop
        self.home = home or tempfile.mkdtemp(prefix="home-", dir=desktop.folder)
        environment = dict(desktop.env)
        environment.update({
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_STATE_HOME": os.path.join(self.home, ".local", "state"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_RUNTIME_DIR": desktop.folder,
            # ./test runs every other test offscreen; this one is on the display.
            "QT_QPA_PLATFORM": "xcb",
            # The examples are written with a decimal comma, as under these settings.
            "LANGUAGE": "pt",
            "LC_ALL": "pt_BR.UTF-8",
        })
        environment.pop("QT_ACCESSIBILITY", None)
        environment.update(env or {})
        self.log_path = os.path.join(self.home, "causim.log")
        with open(self.log_path, "ab") as log:
            self.process = desktop.spawn([PROGRAM] + args, "causim", env=environment,
                                         cwd=self.home, stdout=log)
        self.window = self.wait_window(first)

    @property
    def pid(self):
        return self.process.pid

    def wait_window(self, name, timeout=DEFAULT_TIMEOUT):
        """A window of this causim, mapped and focused; fails at once if causim has ended."""
        def found():
            if self.process.poll() is not None:
                raise AssertionError("causim ended (status %s) while waiting for /%s/: %s" %
                                     (self.process.returncode, name, self.output()))
            return self.desktop.focused_window(name, self.pid)
        return wait_until(found, "causim's window /%s/" % name, timeout)

    def title(self):
        return self.desktop.title(self.window)

    def focus(self):
        """Gives the main window the focus, as a click on its title bar does."""
        if self.desktop.window_manager:
            self.desktop.xdotool("windowactivate", "--sync", self.window)
        else:
            self.desktop.xdotool("windowfocus", "--sync", self.window)
        wait_until(lambda: self.desktop.active_window() == self.window or
                   not self.desktop.window_manager, "the main window's focus")

    def key(self, *keys):
        self.desktop.key(*keys)

    def output(self):
        with open(self.log_path, "rb") as f:
            return f.read().decode(errors="replace")

    def wait_end(self, timeout=DEFAULT_TIMEOUT):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Timeout("causim did not end")

    def close(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def file_replaced(path, before):
    """Whether the file at `path` is no longer the one `before` (an os.stat) described:
    causim writes a file beside it and renames it over the old one."""
    try:
        now = os.stat(path)
    except FileNotFoundError:
        return False
    return (now.st_ino, now.st_mtime_ns) != (before.st_ino, before.st_mtime_ns)


def read_variable(path, name):
    """A variable of a model file: its x, y and level lines, as written."""
    with open(path, "rb") as f:
        lines = f.read().decode("latin-1").split("\r\n")
    at = lines.index(name)
    if not lines[at - 1].startswith("VARIAVEL"):
        raise AssertionError("%s names no variable in %s" % (name, path))
    return {"x": lines[at + 1], "y": lines[at + 2], "level": lines[at + 3]}


class DesktopTest(unittest.TestCase):
    """A test case on one desktop for its whole class (set `desktop_options` for another
    size or for the accessibility bus). `self.desktop` is the desktop; `self.start(...)`
    starts causim and closes it after the test."""

    desktop_options = {}

    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop(**cls.desktop_options).__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.desktop.__exit__(None, None, None)

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="work-", dir=self.desktop.folder)

    def start(self, *args, **kw):
        app = self.desktop.start_causim(*args, **kw)
        self.addCleanup(app.close)
        return app

    def copy_example(self, name):
        """A copy of an example model in this test's folder, and its bytes."""
        path = os.path.join(self.work, name)
        shutil.copyfile(example(name), path)
        with open(path, "rb") as f:
            return path, f.read()


def main():
    unittest.main(verbosity=2)
