"""Runs the real Project1 on the X server in $DISPLAY and reads back what a
person would see: pixels, window geometry and properties, the clipboard."""

import os
import struct
import subprocess
import tempfile
import time
import unittest

PROGRAM = os.environ.get("PROJECT1", "Project1")
SEND_CLOSE_REQUEST = os.environ.get("SEND_CLOSE_REQUEST", "send_close_request")
REFERENCE_LINES = os.environ.get("REFERENCE_LINES", "reference_lines")

WINDOW_ORIGIN = (275, 172)
WINDOW_SIZE = (688, 453)
BUTTON_FACE = (192, 192, 192)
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


class PrivateDisplay:
    """An Xvfb server of a test's own, for what must not touch the shared one."""

    def __init__(self, width=1280, height=1024):
        number = 150
        while os.path.exists("/tmp/.X11-unix/X%d" % number) or os.path.exists("/tmp/.X%d-lock" % number):
            number += 1
        self.name = ":%d" % number
        self.server = subprocess.Popen(["Xvfb", self.name, "-screen", "0", "%dx%dx24" % (width, height),
                                        "-nolisten", "tcp", "-noreset"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env = dict(os.environ, DISPLAY=self.name)
        if not wait_until(lambda: os.path.exists("/tmp/.X11-unix/X%d" % number), timeout=10):
            self.stop()
            raise RuntimeError("Xvfb did not start")

    def run(self, *args, input=None, check=True):
        return subprocess.run(args, env=self.env, input=input, capture_output=True, check=check,
                              timeout=30).stdout.decode(errors="replace")

    def stop(self):
        self.server.kill()
        self.server.wait()


class Screenshot:
    """Pixels of the whole screen, taken with xwd."""

    def __init__(self, display=None):
        env = display.env if display else None
        data = subprocess.run(["xwd", "-root", "-silent"], env=env, check=True, capture_output=True,
                              timeout=30).stdout
        header = struct.unpack(">25I", data[:100])
        header_size, width, height = header[0], header[4], header[5]
        byte_order, bits_per_pixel, bytes_per_line = header[7], header[11], header[12]
        colormap_entries = header[19]
        if bits_per_pixel != 32:
            raise RuntimeError("the X server must run at 24-bit depth")
        self.width, self.height = width, height
        self._bytes_per_line = bytes_per_line
        self._little_endian = byte_order == 0
        self._pixels = data[header_size + 12 * colormap_entries:]

    def pixel(self, x, y):
        """The colour at screen point (x, y) as an (r, g, b) tuple."""
        offset = y * self._bytes_per_line + 4 * x
        b0, b1, b2, b3 = self._pixels[offset:offset + 4]
        return (b2, b1, b0) if self._little_endian else (b1, b2, b3)

    def window_pixel(self, x, y):
        return self.pixel(WINDOW_ORIGIN[0] + x, WINDOW_ORIGIN[1] + y)

    def window_region(self, rect):
        """The colours of a rectangle in window coordinates, row by row."""
        x0, y0, w, h = rect
        return [[self.window_pixel(x, y) for x in range(x0, x0 + w)] for y in range(y0, y0 + h)]

    def window_points_of(self, colour):
        """Every point of the window in the given colour."""
        width, height = WINDOW_SIZE
        return {(x, y) for y in range(height) for x in range(width) if self.window_pixel(x, y) == colour}


def reference_lines(*segments):
    """The points the X server covers for these segments ((x0, y0), (x1, y1)), drawn as the program draws."""
    args = [str(v) for segment in segments for point in segment for v in point]
    out = run(REFERENCE_LINES, str(WINDOW_SIZE[0]), str(WINDOW_SIZE[1]), *args)
    return {tuple(map(int, line.split())) for line in out.splitlines()}


def outside_controls(point):
    x, y = point
    return not any(cx <= x < cx + cw and cy <= y < cy + ch for cx, cy, cw, ch in CONTROLS)


class Program:
    """One run of Project1 with its main window found and mapped."""

    def __init__(self):
        self._stderr = tempfile.TemporaryFile()
        self.process = subprocess.Popen([PROGRAM], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=self._stderr)
        self.window = wait_until(lambda: self._find_window("^Form1$"), timeout=10)
        if not self.window:
            self.process.kill()
            raise RuntimeError("the main window did not appear")
        # A settled first paint: the field shows its text.
        wait_until(lambda: Screenshot().window_pixel(3, 3) == (255, 255, 255), timeout=5)
        time.sleep(0.1)

    def _find_window(self, name):
        if self.process.poll() is not None:
            raise RuntimeError("Project1 exited early with code %s" % self.process.returncode)
        found = run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.process.pid), "--name", name,
                    check=False).split()
        return found[0] if found else None

    def error_boxes(self):
        """Visible windows of this program titled with its application title."""
        return run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.process.pid), "--name", "^Project1$",
                   check=False).split()

    def dismiss_box(self, box):
        """Presses Return in a box, with the pointer over it (the keyboard follows the pointer)."""
        info = run("xwininfo", "-id", box)
        value = lambda key: int(info.split(key)[1].split()[0])
        x, y = value("Absolute upper-left X:"), value("Absolute upper-left Y:")
        w, h = value("Width:"), value("Height:")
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
        run(SEND_CLOSE_REQUEST, self.window)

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
