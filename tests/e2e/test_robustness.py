"""Nothing a user or the desktop does makes the program crash, hang, pile
up boxes or grow."""

import json
import os
import signal
import subprocess
import tempfile
import time
import unittest

from build_under_test import PROGRAM, WINE, launch
from commands import run
from displays import PrivateDisplay, SharedDisplay
from error_box import boxes_of
from form_layout import BITBTN1, UPDOWN1, WINDOW_ORIGIN, geometry
from program import Program, ProgramTest
from screenshots import Screenshot
from waiting import wait_until
from test_animation import black_points

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "counts.json"), encoding="utf-8") as file:
    COUNTS = json.load(file)


def resident_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS")


class HostileCounts(ProgramTest):
    # The count table's texts whose way differs here from the unit tests'.
    CASES = [(row["text"] * row.get("repeat", 1), row.get("message")) for row in COUNTS["counts"] if row.get("gui")]

    def test_each_text_animates_or_gives_exactly_one_box(self):
        for text, message in self.CASES:
            valid = message is None
            with self.subTest(text=text[:20]):
                self.program.ensure_stopped()
                # A paste into the field drops trailing blanks, so those are typed.
                enter = self.program.replace_count if text.endswith(" ") else self.program.paste_count
                enter(text)
                self.program.start_stop()
                if valid:
                    self.assertTrue(wait_until(lambda: black_points(Screenshot()), timeout=2))
                    self.assertEqual(self.program.error_boxes(), [])
                    self.program.start_stop()
                    self.program.repaint()
                else:
                    boxes = wait_until(self.program.error_boxes, timeout=3)
                    time.sleep(0.3)
                    self.assertEqual(len(self.program.error_boxes()), 1)
                    # Wine's box is read whole only once a window manager has
                    # placed it (test_user_actions runs one): here, X11's own.
                    if not WINE:
                        self.assertEqual(boxes_of(self.program)[0].message, message.replace("{text}", text))
                    self.program.dismiss_box(boxes[0])
                    self.assertTrue(wait_until(lambda: not self.program.error_boxes(), timeout=3))
                # Still responsive: the field is enabled and the spinner answers.
                self.program.replace_count("5")
                self.program.spin(+1)
                self.assertEqual(self.program.count_text(), "6")
        self.assertIsNone(self.program.process.poll())


class TextWithANul(ProgramTest):
    def box_for(self, text):
        """The pixels of the one box that a paste of text brings up when started."""
        self.program.ensure_stopped()
        self.program.paste_count(text)
        self.program.start_stop()
        boxes = wait_until(self.program.error_boxes, timeout=3)
        self.assertEqual(len(boxes), 1, text)
        time.sleep(0.3)
        return geometry(boxes[0]), Screenshot().region(geometry(boxes[0]))

    @unittest.skipIf(WINE, "Windows ends a text at its first NUL: the next test is the Windows one")
    def test_whole_text_counts_and_the_box_shows_the_nul(self):
        # "7" followed by a NUL is no count; the box shows the NUL as "^@",
        # exactly as it shows those two characters typed.
        with_nul = self.box_for("7\0zz")
        spelled_out = self.box_for("7^@zz")
        self.assertEqual(with_nul, spelled_out)

    @unittest.skipUnless(WINE, "on X11 the field keeps the whole text: the test above")
    def test_a_paste_ends_at_the_nul_and_what_stands_before_counts(self):
        # The clipboard hands a Windows field only the text before the NUL.
        self.program.paste_count("7\0zz")
        self.assertEqual(self.program.count_text(), "7")
        self.program.start_stop()
        self.assertTrue(wait_until(lambda: black_points(Screenshot()), timeout=2))
        time.sleep(0.3)
        self.assertEqual(self.program.error_boxes(), [])


class FranticInput(ProgramTest):
    def is_moving(self):
        first = black_points(Screenshot())
        time.sleep(0.1)
        return first != black_points(Screenshot())

    def test_hundred_quick_clicks_leave_field_and_timer_opposite(self):
        x, y = WINDOW_ORIGIN[0] + 92, WINDOW_ORIGIN[1] + 12
        run("xdotool", "mousemove", str(x), str(y), "click", "--repeat", "100", "--delay", "8", "1")
        time.sleep(0.3)
        self.assertTrue(self.program.field_is_enabled())
        self.assertFalse(self.is_moving())
        run("xdotool", "click", "1")
        time.sleep(0.2)
        self.assertFalse(self.program.field_is_enabled())
        self.assertTrue(self.is_moving())

    def test_holding_the_spinner_while_running(self):
        self.program.start_stop()
        x, y = WINDOW_ORIGIN[0] + UPDOWN1[0] + 7, WINDOW_ORIGIN[1] + UPDOWN1[1] + 5
        run("xdotool", "mousemove", str(x), str(y), "mousedown", "1")
        time.sleep(1.5)
        run("xdotool", "mouseup", "1")
        self.assertTrue(self.is_moving())
        self.assertEqual(self.program.error_boxes(), [])
        self.program.start_stop()
        self.assertEqual(self.program.count_text(), "10")

    def test_resident_memory_stays_flat_while_running(self):
        self.program.spin(+8)
        self.program.start_stop()
        time.sleep(2)
        early = resident_kib(self.program.process.pid)
        time.sleep(13)
        late = resident_kib(self.program.process.pid)
        self.assertLess(late - early, 1024, "grew from %d to %d KiB" % (early, late))


class StartupFailure(unittest.TestCase):
    """The real main routine with a main window that throws while it is made."""
    FAILING_START = os.environ.get("FAILING_START", "failing_start")

    def start(self, env):
        stderr = tempfile.TemporaryFile()
        self.addCleanup(stderr.close)
        program = subprocess.Popen(launch(self.FAILING_START), env=env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=stderr)
        self.addCleanup(program.wait)
        self.addCleanup(program.kill)
        return program, stderr

    def stderr_lines(self, stderr):
        stderr.seek(0)
        return stderr.read().decode(errors="replace").splitlines()

    def test_reports_in_a_box_then_exits_1_with_one_line(self):
        # Under Wine the box goes to the display of the prefix's desktop, the shared one.
        display = SharedDisplay() if WINE else PrivateDisplay()
        self.addCleanup(display.stop)
        program, stderr = self.start(display.env)
        find = lambda: display.run("xdotool", "search", "--onlyvisible", "--pid", str(program.pid), check=False).split()
        boxes = wait_until(find, timeout=20)
        self.assertEqual(len(boxes), 1)
        props = display.run("xprop", "-id", boxes[0])
        self.assertIn('WM_NAME(STRING) = "failing_start"', props)
        if not WINE:  # on Windows the system places its message box
            # No main window on the screen to stand over: the window manager places it.
            self.assertNotIn("specified location", props)
        time.sleep(0.3)
        display.run("xdotool", "mousemove", "--window", boxes[0], "20", "20", "key", "Return")
        self.assertEqual(program.wait(timeout=10), 1)
        self.assertEqual(self.stderr_lines(stderr), ["failing_start: 'x' is not a valid integer value."])

    @unittest.skipIf(WINE, "without a display Wine itself fails, before any program of its starts")
    def test_without_a_display_exits_1_with_one_line_that_says_so(self):
        unset = {name: value for name, value in os.environ.items() if name != "DISPLAY"}
        for env, line in [(dict(unset, DISPLAY=":4095"), "failing_start: cannot open the display :4095."),
                          (unset, "failing_start: no display is set (DISPLAY is empty)."),
                          (dict(unset, DISPLAY=""), "failing_start: no display is set (DISPLAY is empty).")]:
            with self.subTest(display=env.get("DISPLAY")):
                program, stderr = self.start(env)
                self.assertEqual(program.wait(timeout=5), 1)
                self.assertEqual(self.stderr_lines(stderr), [line])


@unittest.skipIf(WINE, "Wine's programs have no signals of their own")
class IgnoredTerminationSignal(unittest.TestCase):
    def test_a_sigterm_ignored_by_whoever_started_it_stays_ignored(self):
        # As nohup or a shell's background job starts it: SIGTERM ends it
        # no more than it would have, and its cross still does.
        before = signal.signal(signal.SIGTERM, signal.SIG_IGN)
        try:
            program = Program()
        finally:
            signal.signal(signal.SIGTERM, before)
        self.addCleanup(program.close)
        program.process.terminate()
        time.sleep(1)
        self.assertIsNone(program.process.poll(), "SIGTERM ended it")
        program.click_control(BITBTN1)
        self.assertEqual(program.wait_exit(), 0)


@unittest.skipIf(WINE, "a Windows program does not see the X server; Wine does, and its desktop goes with it")
class LostServer(unittest.TestCase):
    def test_exits_with_one_line_when_the_x_server_goes_away(self):
        display = PrivateDisplay()
        self.addCleanup(display.stop)
        with tempfile.TemporaryFile() as stderr:
            program = subprocess.Popen(launch(PROGRAM), env=display.env, stdin=subprocess.DEVNULL,
                                       stdout=subprocess.DEVNULL, stderr=stderr)
            self.addCleanup(program.kill)
            mapped = lambda: display.run("xdotool", "search", "--onlyvisible", "--name", "^Project1$",
                                             check=False).strip()
            self.assertTrue(wait_until(mapped, timeout=10))
            display.stop()
            code = program.wait(timeout=5)
            stderr.seek(0)
            lines = stderr.read().decode(errors="replace").splitlines()
        self.assertNotEqual(code, 0)
        self.assertEqual(len(lines), 1, lines)


if __name__ == "__main__":
    unittest.main()
