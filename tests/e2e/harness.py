"""Runs the real Project1 on the X server in $DISPLAY and reads back what a
person would see: pixels, window geometry and properties, the clipboard.

PROJECT1_PLATFORM=win32 runs the Windows build, PROJECT1 naming Project1.exe,
under Wine (WINEPREFIX and the rest come from the environment)."""

import contextlib
import os
import shlex
import signal
import subprocess
import tempfile
import time
import unittest

import Xlib.X
import Xlib.display
import Xlib.protocol.event
from PIL import ImageGrab

PROGRAM = os.environ.get("PROJECT1", "Project1")
WINE = os.environ.get("PROJECT1_PLATFORM") == "win32"
# The start command of a program of the build under test.
# The command that starts a program: through Wine for the Windows build,
# through PROJECT1_EMULATOR (qemu-user) for a cross-built Linux one.
EMULATOR = ["wine"] if WINE else shlex.split(os.environ.get("PROJECT1_EMULATOR", ""))
launch = lambda path, *args: [*EMULATOR, path, *args]  # noqa: E731
REDRAW_WINDOW = os.environ.get("REDRAW_WINDOW", "redraw_window")

START_LIMIT = 30  # seconds for the main window to appear
WINDOW_ORIGIN = (275, 172)
WINDOW_SIZE = (688, 453)
BUTTON_FACE = (245, 245, 245) if WINE else (192, 192, 192)  # Wine's default face colour, or FLTK's
BLACK = (0, 0, 0)

# Control rectangles in window coordinates: x, y, width, height.
EDIT1 = (0, 0, 57, 21)
UPDOWN1 = (57, 0, 15, 21)
BUTTON1 = (72, 0, 41, 25)
BITBTN1 = (112, 0, 25, 25)
CONTROLS = (EDIT1, UPDOWN1, BUTTON1, BITBTN1)


def run(*args, check=True):
    return subprocess.run(args, check=check, capture_output=True, text=True, timeout=30).stdout


def own_clipboard(data):
    """Puts data on the clipboard; xclip stays behind to serve it until another owner takes over."""
    subprocess.run(["xclip", "-selection", "clipboard"], input=data, check=True, timeout=10,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def wait_until(condition, timeout=5.0, interval=0.02):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(interval)
    return condition()


def start_xvfb(width=1280, height=1024, extra=()):
    """An Xvfb server on a display number it picks itself; returns (process, ":N")."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (width, height),
                               "-nolisten", "tcp", "-noreset", *extra],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as announced:
        number = announced.readline().strip()
    if not number:
        server.kill()
        server.wait()
        raise RuntimeError("Xvfb did not start")
    return server, ":" + number


class SharedDisplay:
    """The display in $DISPLAY, used the way a PrivateDisplay is."""

    def __init__(self):
        self.name = os.environ["DISPLAY"]
        self.env = dict(os.environ)

    def run(self, *args, input=None, check=True):
        return subprocess.run(args, env=self.env, input=input, capture_output=True, check=check,
                              timeout=30).stdout.decode(errors="replace")

    def stop(self):
        pass


class PrivateDisplay(SharedDisplay):
    """An Xvfb server of a test's own, for what must not touch the shared one."""

    def __init__(self, width=1280, height=1024):
        self.server, self.name = start_xvfb(width, height)
        self.env = dict(os.environ, DISPLAY=self.name)

    def stop(self):
        self.server.kill()
        self.server.wait()


class Screenshot:
    """Pixels of the whole screen."""

    def __init__(self, display=None):
        name = display.name if display else os.environ["DISPLAY"]
        self.image = ImageGrab.grab(xdisplay=name)
        self.width, self.height = self.image.size
        self._pixels = self.image.load()

    def region(self, rect):
        """The pixels of a rectangle of the screen (x, y, width, height), as bytes."""
        x, y, w, h = rect
        return self.image.crop((x, y, x + w, y + h)).tobytes()

    def pixel(self, x, y):
        """The colour at screen point (x, y) as an (r, g, b) tuple."""
        return self._pixels[x, y][:3]

    def window_pixel(self, x, y):
        return self.pixel(WINDOW_ORIGIN[0] + x, WINDOW_ORIGIN[1] + y)

    def window_region(self, rect):
        """The colours of a rectangle in window coordinates, row by row."""
        x0, y0, w, h = rect
        return [[self.window_pixel(x, y) for x in range(x0, x0 + w)] for y in range(y0, y0 + h)]

    def window_points_of(self, colour, size=WINDOW_SIZE):
        """Every point of the window in the given colour."""
        width, height = size
        return {(x, y) for y in range(height) for x in range(width) if self.window_pixel(x, y) == colour}


def geometry(window):
    """(x, y, width, height) of a window on the screen."""
    info = run("xwininfo", "-id", window)
    value = lambda key: int(info.split(key)[1].split()[0])
    return (value("Absolute upper-left X:"), value("Absolute upper-left Y:"), value("Width:"), value("Height:"))


def is_segment_drawn_both_ways(points, a, b):
    """Whether points are what one-pixel lines from a to b and from b to a,
    each without its end pixel, cover together: both ends, and at every step
    along the major axis the pixel nearest the ideal line, or the two tied
    at half a pixel from it (where the two directions may round apart), in
    one 8-connected chain."""
    along_x = abs(b[0] - a[0]) >= abs(b[1] - a[1])
    major = (lambda p: p[0]) if along_x else (lambda p: p[1])
    minor = (lambda p: p[1]) if along_x else (lambda p: p[0])
    steps = abs(major(b) - major(a))
    if a not in points or b not in points:
        return False
    slope = (minor(b) - minor(a)) / steps if steps else 0
    direction = 1 if major(b) >= major(a) else -1
    columns = {}
    for p in points:
        columns.setdefault(major(p), []).append(minor(p))
    if set(columns) != {major(a) + i * direction for i in range(steps + 1)}:
        return False  # a gap, or a pixel beyond the ends
    previous = None
    for i in range(steps + 1):
        ideal = minor(a) + slope * i
        column = sorted(columns[major(a) + i * direction])
        if any(abs(m - ideal) > 0.5 + 1e-9 for m in column):
            return False
        if len(column) == 2 and not (abs(column[0] - ideal) > 0.5 - 1e-9 and column[1] - column[0] == 1):
            return False  # two pixels only where they tie
        if len(column) > 2 or (previous is not None and (abs(column[0] - previous[-1]) > 1 and abs(column[-1] - previous[0]) > 1)):
            return False
        previous = column
    return True


def assert_figure_spans(test, size, display=None, reaching=None):
    """That the running figure reaches the right and bottom parts of a window of
    this size (by default its last tenth; reaching gives the x and y to get
    past) and bounces off its edges: a vertex left beyond an edge would have
    its lines run off the window in every frame."""
    width, height = size
    reach_x, reach_y = reaching or (width - width // 10, height - height // 10)
    frames = []
    for _ in range(12):
        frames.append(Screenshot(display).window_points_of(BLACK, size))
        time.sleep(0.2)
    seen = set().union(*frames)
    test.assertTrue(any(x >= reach_x for x, _ in seen), "never past x = %d" % reach_x)
    test.assertTrue(any(y >= reach_y for _, y in seen), "never past y = %d" % reach_y)
    for edge, on_edge in [("right", lambda p: p[0] == width - 1), ("bottom", lambda p: p[1] == height - 1)]:
        touching = sum(1 for frame in frames if any(on_edge(p) for p in frame))
        test.assertLess(touching, 6, "lines run off the %s edge in %d of 12 frames" % (edge, touching))


def outside_controls(point):
    x, y = point
    return not any(cx <= x < cx + cw and cy <= y < cy + ch for cx, cy, cw, ch in CONTROLS)


class Program:
    """One run of Project1 with its main window found and mapped."""

    def __init__(self):
        self._stderr = tempfile.TemporaryFile()
        self.process = subprocess.Popen(launch(PROGRAM), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=self._stderr)
        # A start takes 0.4 s here, and up to 1.3 s under Wine with its server
        # to start, on two cores beside six busy loops and under the
        # sanitizers; the limit leaves a wide margin over that for a machine
        # that runs every suite at once.
        self.window = wait_until(self._find_window, timeout=START_LIMIT)
        if not self.window:
            self.process.kill()
            raise RuntimeError("the main window did not appear")
        # A settled first paint: the field shows its text.
        wait_until(lambda: Screenshot().window_pixel(3, 3) == (255, 255, 255), timeout=5)
        time.sleep(0.1)

    def _windows(self):
        """This program's visible windows: all named with its application title."""
        if self.process.poll() is not None:
            raise RuntimeError("Project1 exited early with code %s" % self.process.returncode)
        return run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.process.pid), "--name",
                   "^Project1$", check=False).split()

    def _find_window(self):
        found = self._windows()
        return found[0] if found else None

    def error_boxes(self):
        """The program's visible windows other than its main window."""
        return [w for w in self._windows() if w != self.window]

    def dismiss_box(self, box):
        """Presses Return in a box, with the pointer over it (the keyboard follows the pointer)."""
        x, y, w, h = geometry(box)
        run("xdotool", "mousemove", str(x + w // 2), str(y + h // 3), "key", "Return")

    # Input, in window coordinates.
    def click(self, x, y):
        run("xdotool", "mousemove", str(WINDOW_ORIGIN[0] + x), str(WINDOW_ORIGIN[1] + y), "click", "1")
        time.sleep(0.05)

    def click_control(self, rect, dx=None, dy=None):
        x, y, w, h = rect
        self.click(x + (w // 2 if dx is None else dx), y + (h // 2 if dy is None else dy))

    def spin(self, delta):
        """Clicks the spinner's upper (delta > 0) or lower half |delta| times."""
        for _ in range(abs(delta)):
            self.click_control(UPDOWN1, dy=5 if delta > 0 else 16)

    def press(self, *keys):
        self.point_at_window()
        run("xdotool", "key", "--delay", "20", *keys)
        time.sleep(0.05)

    def type_text(self, text):
        self.point_at_window()
        run("xdotool", "type", "--delay", "10", "--", text)
        time.sleep(0.05)

    def point_at_window(self):
        # With no window manager the keyboard follows the pointer; keep it
        # over the window, clear of the controls.
        run("xdotool", "mousemove", str(WINDOW_ORIGIN[0] + 400), str(WINDOW_ORIGIN[1] + 300))

    def start_stop(self):
        self.click_control(BUTTON1)

    def replace_count(self, text):
        """Puts text into the count field the way a user would: select all, type."""
        self.click_control(EDIT1)
        self.press("ctrl+a", "BackSpace")
        if text:
            self.type_text(text)

    def paste_count(self, text):
        """Pastes text into the count field through the clipboard."""
        own_clipboard(text.encode())
        self.click_control(EDIT1)
        self.press("ctrl+a", "BackSpace", "ctrl+v")

    def count_text(self):
        """The count field's text, copied out through the clipboard."""
        sentinel = "\x01not copied yet"
        own_clipboard(sentinel.encode())
        self.click_control(EDIT1)
        self.press("ctrl+a", "ctrl+c")
        read = lambda: run("xclip", "-selection", "clipboard", "-o", check=False)
        wait_until(lambda: read() != sentinel, timeout=5)
        return read()

    def field_is_enabled(self):
        return Screenshot().window_pixel(EDIT1[0] + 40, EDIT1[1] + 10) == (255, 255, 255)

    def ensure_stopped(self):
        """Back to the stopped state with no box up, whatever the last step left."""
        for box in self.error_boxes():
            self.dismiss_box(box)
        wait_until(lambda: not self.error_boxes(), timeout=3)
        if not self.field_is_enabled():
            self.start_stop()

    def send_close_request(self):
        """The desktop's close request (WM_DELETE_WINDOW), as a window manager sends it."""
        display = Xlib.display.Display()
        window = display.create_resource_object("window", int(self.window, 0))
        protocols = display.intern_atom("WM_PROTOCOLS")
        request = Xlib.protocol.event.ClientMessage(
            window=window, client_type=protocols,
            data=(32, [display.intern_atom("WM_DELETE_WINDOW"), Xlib.X.CurrentTime, 0, 0, 0]))
        window.send_event(request, event_mask=Xlib.X.NoEventMask)
        display.sync()  # carried out before the connection closes, which may drop what is pending
        display.close()

    def repaint(self):
        """Makes the window repaint as when its pixels are lost: an unmap and a
        map on X; under Wine, which keeps the pixels, the system's own request."""
        if WINE:
            run(*launch(REDRAW_WINDOW, "Project1"))
        else:
            run("xdotool", "windowunmap", "--sync", self.window)
            run("xdotool", "windowmap", "--sync", self.window)

    def pids(self):
        """The processes that read the program's input: itself, and under Wine
        whatever process runs its executable (the loader may have exec'd into
        it) in this test's prefix, never another run's."""
        if not WINE:
            return [self.process.pid]
        name = os.path.basename(PROGRAM).encode()
        prefix = ("WINEPREFIX=%s" % os.environ.get("WINEPREFIX", "")).encode()
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open("/proc/%s/cmdline" % entry, "rb") as file:
                    arguments = file.read().split(b"\0")
                with open("/proc/%s/environ" % entry, "rb") as file:
                    environment = file.read().split(b"\0")
            except OSError:
                continue
            if any(os.path.basename(a) == name for a in arguments) and prefix in environment:
                found.append(int(entry))
        return found or [self.process.pid]

    @contextlib.contextmanager
    def paused(self):
        """The program stopped (SIGSTOP) while the block runs, as a machine
        that handles its input late would leave it: what the user does
        meanwhile waits in its queue and is read all at once when it goes on."""
        pids = self.pids()
        for pid in pids:
            os.kill(pid, signal.SIGSTOP)
        try:
            yield
        finally:
            for pid in pids:
                os.kill(pid, signal.SIGCONT)

    def wait_exit(self, timeout=5):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def stderr(self):
        self._stderr.seek(0)
        return self._stderr.read().decode(errors="replace")

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self._stderr.close()


class ProgramTest(unittest.TestCase):
    """Starts a fresh Project1 for every test and makes sure it is gone after."""

    def setUp(self):
        self.program = Program()
        self.addCleanup(self.program.close)
