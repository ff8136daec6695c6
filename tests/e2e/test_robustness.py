"""Nothing a user or the desktop does makes the program crash, hang, pile
up boxes or grow."""

import subprocess
import tempfile
import time
import unittest

from harness import PROGRAM, UPDOWN1, WINDOW_ORIGIN, PrivateDisplay, ProgramTest, Screenshot, run, wait_until
from test_animation import black_points


def resident_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS")


class HostileCounts(ProgramTest):
    CASES = [
        ("", False), ("   ", False), ("-", False), ("+", False), ("$", False), ("0x", False), ("x", False),
        ("2147483647", False), ("2147483648", False), ("-2147483648", False), ("-2147483649", False),
        ("9" * 5000, False), ("\u0663", False), ("\uff15", False), ("%s%n", False), ("%s%s%s%s%n", False),
        ("@-> &x", False), ("5 ", False), ("1", False), ("11", False),
        (" 7", True), ("$A", True), ("+3", True), ("0x5", True),
    ]

    def test_each_text_animates_or_gives_exactly_one_box(self):
        for text, valid in self.CASES:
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
                    run("xdotool", "windowunmap", "--sync", self.program.window)
                    run("xdotool", "windowmap", "--sync", self.program.window)
                else:
                    boxes = wait_until(self.program.error_boxes, timeout=3)
                    time.sleep(0.3)
                    self.assertEqual(len(self.program.error_boxes()), 1)
                    self.program.dismiss_box(boxes[0])
                    self.assertTrue(wait_until(lambda: not self.program.error_boxes(), timeout=3))
                # Still responsive: the field is enabled and the spinner answers.
                self.program.replace_count("5")
                self.program.spin(+1)
                self.assertEqual(self.program.count_text(), "6")
        self.assertIsNone(self.program.process.poll())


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


class LostServer(unittest.TestCase):
    def test_exits_with_one_line_when_the_x_server_goes_away(self):
        display = PrivateDisplay()
        self.addCleanup(display.stop)
        with tempfile.TemporaryFile() as stderr:
            program = subprocess.Popen([PROGRAM], env=display.env, stdin=subprocess.DEVNULL,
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
