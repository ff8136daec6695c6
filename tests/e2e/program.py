"""Runs the real Project1 on the X server in $DISPLAY and drives it as a
person would: the pointer, the keyboard, the clipboard, the desktop's
requests."""

import contextlib
import os
import signal
import subprocess
import tempfile
import time
import unittest

import Xlib.X
import Xlib.display
import Xlib.protocol.event

from build_under_test import PROGRAM, REDRAW_WINDOW, WINE, launch
from clipboard import own_clipboard
from commands import run
from form_layout import BUTTON1, EDIT1, UPDOWN1, WINDOW_ORIGIN, geometry
from screenshots import Screenshot
from waiting import wait_until
from wine_processes import wine_processes

START_LIMIT = 30  # seconds for the main window to appear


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
        """The count field's text, copied out through the clipboard. Under
        Wine a copy now and then never reaches the X clipboard (once in a
        CI run of the whole table): a user copies again, and so does this,
        up to three times."""
        sentinel = "\x01not copied yet"
        read = lambda: run("xclip", "-selection", "clipboard", "-o", check=False)
        for _ in range(3):
            own_clipboard(sentinel.encode())
            self.click_control(EDIT1)
            self.press("ctrl+a", "ctrl+c")
            if wait_until(lambda: read() != sentinel, timeout=5):
                break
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
        return wine_processes(os.path.basename(PROGRAM), os.environ.get("WINEPREFIX", "")) or [self.process.pid]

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
        """Ends the program as the desktop does, so that it cleans up after
        itself: a close request, then SIGTERM, SIGKILL only as the last resort."""
        if self.process.poll() is None:
            asked = False
            with contextlib.suppress(Exception):
                if not self.error_boxes():  # a box up holds a close request back
                    self.send_close_request()
                    asked = True
            end_process(self.process, first_wait=5 if asked else 0)
        self._stderr.close()


def end_process(process, first_wait=0):
    """Waits a while for the process to end, then ends it with SIGTERM, and
    with SIGKILL if that is not enough."""
    for ending in (None, process.terminate, process.kill):
        if ending:
            with contextlib.suppress(ProcessLookupError):
                ending()
        try:
            process.wait(timeout=first_wait if ending is None else 5)
            return
        except subprocess.TimeoutExpired:
            pass


class ProgramTest(unittest.TestCase):
    """Starts a fresh Project1 for every test and makes sure it is gone after."""

    def setUp(self):
        self.program = Program()
        self.addCleanup(self.program.close)
