"""The program under a real window manager from Debian, IceWM, on a display
of its own: listed in the task bar and reached by Alt+Tab (its count
selected again then, as a dialog's field is), named with the
application title, focused in the count field without asking to be
activated, closed by the manager, and drawing over the whole window after
the manager resizes it (IceWM, unlike openbox, grants resizes whatever the
size hints say, as fluxbox and weston do)."""

import os
import subprocess
import time
import unittest

import Xlib.X
import Xlib.display
import Xlib.protocol.event

from build_under_test import WINE
from commands import run
from displays import PrivateDisplay
from figure import assert_figure_spans
from form_layout import EDIT1, WINDOW_SIZE
from program import Program, ProgramTest, end_process
from waiting import wait_until
import wine_prefix

display = None
manager = None


def setUpModule():
    global display, manager
    display = PrivateDisplay()
    os.environ["DISPLAY"] = display.name
    if WINE:
        # Wine's programs go to the display of their prefix's desktop: this
        # display gets a prefix of its own.
        os.environ["WINEPREFIX"] += "-window-manager"
        wine_prefix.make(os.environ["WINEPREFIX"])
    manager = subprocess.Popen(["icewm"], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    if not wait_until(lambda: "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False),
                      timeout=10):
        raise RuntimeError("IceWM did not start")
    time.sleep(0.5)


def tearDownModule():
    if WINE:
        wine_prefix.remove(os.environ["WINEPREFIX"])
    end_process(manager)
    display.stop()


def root_property(name):
    return run("xprop", "-root", name, check=False)


def same_window(a, b):
    return int(a, 0) == int(b, 0)


def active_window():
    words = root_property("_NET_ACTIVE_WINDOW").split()
    return words[-1] if words and words[-1].startswith("0x") and int(words[-1], 16) else None


def is_active(program):
    """Whether the window manager's active window is one of the program's (Wine
    may hand the activation to another X window of its own than the named one)."""
    window = active_window()
    if not window:
        return False
    if same_window(window, program.window):
        return True
    pid = run("xprop", "-id", window, "_NET_WM_PID", check=False).split()
    return bool(pid) and pid[-1] == str(program.process.pid)


class UnderAWindowManager(ProgramTest):
    def test_listed_in_the_task_bar_by_its_title_and_reached_by_alt_tab(self):
        window = self.program.window
        listed = root_property("_NET_CLIENT_LIST").split("#")[-1].replace(",", " ").split()
        self.assertTrue(any(same_window(w, window) for w in listed), listed)
        props = run("xprop", "-id", window)
        self.assertNotIn("_NET_WM_STATE_SKIP_TASKBAR", props)
        self.assertIn('_NET_WM_NAME(UTF8_STRING) = "Project1"', props)

        other = subprocess.Popen(["xeyes"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(other.wait)
        self.addCleanup(other.kill)
        self.assertTrue(wait_until(lambda: active_window() and not is_active(self.program), timeout=5))
        run("xdotool", "key", "alt+Tab")
        self.assertTrue(wait_until(lambda: is_active(self.program), timeout=5))

    def test_back_by_alt_tab_the_field_has_the_keyboard_with_its_count_selected(self):
        # As a dialog's field has it once its window is active again, a
        # click in it before or not: a count typed replaces the one shown.
        # The other window a program of the same system's (Wine keeps its
        # window active while another X client has the keyboard).
        self.program.click_control(EDIT1)
        other = Program()
        self.addCleanup(other.close)
        # The manager gives a new window the keyboard, but not always one of
        # Wine's; a click on its empty part then does.
        away = lambda: is_active(other) and not is_active(self.program)
        if not wait_until(away, timeout=5):
            run("xdotool", "mousemove", "--window", other.window, "400", "300", "click", "1")
        self.assertTrue(wait_until(away, timeout=5), "the other window did not take the keyboard")
        run("xdotool", "key", "alt+Tab")
        self.assertTrue(wait_until(lambda: is_active(self.program), timeout=5))
        self.program.type_text("7")
        self.assertEqual(self.program.count_text(), "7")

    def test_manager_close_exits_0(self):
        # What a task bar's "Close" asks of the manager, which then sends the
        # window its close request.
        display = Xlib.display.Display()
        root = display.screen().root
        request = Xlib.protocol.event.ClientMessage(
            window=display.create_resource_object("window", int(self.program.window, 0)),
            client_type=display.intern_atom("_NET_CLOSE_WINDOW"), data=(32, [Xlib.X.CurrentTime, 2, 0, 0, 0]))
        root.send_event(request, event_mask=Xlib.X.SubstructureRedirectMask | Xlib.X.SubstructureNotifyMask)
        # A round trip before the connection closes: a server that sees the
        # connection go may drop the requests it has not yet carried out.
        display.sync()
        display.close()
        self.assertEqual(self.program.wait_exit(), 0)

    def test_figure_follows_the_window_when_it_grows_and_when_it_shrinks(self):
        self.program.spin(+8)
        self.program.start_stop()
        for width, height in [(1000, 700), (400, 300)]:
            with self.subTest(size=(width, height)):
                run("xdotool", "windowsize", self.program.window, str(width), str(height))
                self.assertTrue(wait_until(lambda: "Width: %d" % width in run("xwininfo", "-id", self.program.window)))
                time.sleep(2)  # every vertex is back inside by now
                # Past the old size when it grew: the lines are no longer clipped to it.
                grown = width > WINDOW_SIZE[0]
                assert_figure_spans(self, (width, height),
                                    reaching=(WINDOW_SIZE[0] + 10, WINDOW_SIZE[1] + 10) if grown else None)


@unittest.skipIf(WINE, "how a Windows program is activated is Wine's own business")
class FocusWithoutActivation(unittest.TestCase):
    def test_count_field_has_the_keyboard_and_no_activation_was_asked_for(self):
        watcher = subprocess.Popen(["xev", "-root", "-event", "substructure"], stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, text=True)
        time.sleep(0.3)
        program = Program()
        self.addCleanup(program.close)
        run("xdotool", "mousemove", "1200", "900")  # off the window: the keyboard goes where the manager put it
        run("xdotool", "key", "Up")
        time.sleep(0.3)
        watcher.kill()
        messages = watcher.communicate()[0]
        self.assertEqual(program.count_text(), "3")
        # The watcher saw the program make its window, and no request to
        # activate it among what followed.
        self.assertIn("window %s, (275,172), width 688, height 453" % hex(int(program.window, 0)), messages)
        self.assertNotIn("_NET_ACTIVE_WINDOW", messages)


if __name__ == "__main__":
    unittest.main()
