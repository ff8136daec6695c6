"""What an assistive tool reads of the Windows program through MSAA, from a
process of its own beside it under Wine: the window and its four controls by
name, role and value, the buttons' default actions doing what a click does,
"Старт" pressed while the figure runs, and the changes the program tells
(WinEvents, received out of context) as the count steps and the figure
starts and stops."""

import os
import subprocess
import threading
import time
import unittest

from build_under_test import WINE, launch
from commands import run
from program import ProgramTest
from waiting import wait_until

MSAA_CLIENT = os.environ.get("MSAA_CLIENT")
# oleacc.h's numbers.
ROLE_CLIENT, ROLE_TEXT, ROLE_PUSHBUTTON, ROLE_SPINBUTTON = 10, 42, 43, 52
STATE_UNAVAILABLE, STATE_FOCUSED, STATE_PRESSED, STATE_FOCUSABLE = 0x1, 0x4, 0x8, 0x100000


@unittest.skipUnless(WINE and MSAA_CLIENT, "MSAA is Windows' (run with the Windows build under Wine)")
class Msaa(ProgramTest):
    def read(self):
        """The window, then each control: (name, role, default action, value, state)."""
        lines = run(*launch(MSAA_CLIENT)).splitlines()
        return [(name, int(role), action, value, int(state))
                for name, role, action, value, state in (line.split("\t") for line in lines)]

    def press(self, name):
        run(*launch(MSAA_CLIENT, "press", name))

    def told_while(self, act, milliseconds=3000):
        """What the program tells an out-of-context WinEvent hook while act runs:
        (kind, name, value, state) for each value and state change; while act
        runs, self.told_so_far() returns what was read until then."""
        watcher = subprocess.Popen(launch(MSAA_CLIENT, "watch", str(milliseconds)), stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, text=True)
        self.assertEqual(watcher.stdout.readline().strip(), "ready")
        lines = []
        reader = threading.Thread(target=lambda: lines.extend(watcher.stdout), daemon=True)
        reader.start()

        def told_so_far():
            return [(kind, name, value, int(state))
                    for kind, name, value, state in (line.rstrip("\n").split("\t") for line in list(lines))]

        self.told_so_far = told_so_far
        act()
        reader.join(timeout=milliseconds / 1000 + 30)
        watcher.wait(timeout=30)
        return told_so_far()

    def test_window_and_controls_are_named_with_their_roles(self):
        window, *controls = self.read()
        self.assertEqual(window[:2], ("Project1", ROLE_CLIENT))
        self.assertEqual([c[:3] for c in controls], [
            ("Число вершин", ROLE_SPINBUTTON, ""),
            ("Число вершин", ROLE_SPINBUTTON, ""),
            ("Старт", ROLE_PUSHBUTTON, "Нажать"),
            ("Закрыть", ROLE_PUSHBUTTON, "Нажать"),
        ])
        field, _, start, _ = controls
        self.assertEqual(field[3], "2")
        self.assertTrue(field[4] & STATE_FOCUSED, "the count field has the keyboard")
        self.assertFalse(start[4] & STATE_PRESSED)

    def test_a_step_of_the_count_is_told_as_the_spin_box_s_new_value(self):
        told = self.told_while(lambda: (self.program.spin(1), time.sleep(0.5), self.program.spin(-1),
                                        time.sleep(0.5)))
        # Told by the field, which has the keyboard (its arrows tell it too).
        values = [(name, value) for kind, name, value, state in told if kind == "value" and state & STATE_FOCUSED]
        self.assertEqual([v for i, v in enumerate(values) if i == 0 or v != values[i - 1]],
                         [("Число вершин", "3"), ("Число вершин", "2")])

    def test_the_start_button_reads_pressed_while_the_figure_runs_and_says_so(self):
        told = self.told_while(lambda: (self.press("Старт"), time.sleep(0.5), self.assertTrue(
            self.read()[3][4] & STATE_PRESSED, "not pressed while running"), self.press("Старт"), time.sleep(0.5)))
        states = [bool(state & STATE_PRESSED) for kind, name, _, state in told if kind == "state" and name == "Старт"]
        self.assertEqual(states[-2:], [True, False], told)
        self.assertFalse(self.read()[3][4] & STATE_PRESSED)

    def test_the_start_button_s_action_starts_and_stops_like_a_click(self):
        self.press("Старт")
        self.assertTrue(wait_until(lambda: self.read()[1][4] & STATE_UNAVAILABLE, timeout=3),
                        "the field is not greyed: the figure did not start")
        self.press("Старт")
        self.assertTrue(wait_until(lambda: not self.read()[1][4] & STATE_UNAVAILABLE, timeout=3))

    def test_the_greyed_field_is_told_and_the_spinner_then_takes_the_keys_as_the_same_spin_box(self):
        told = self.told_while(lambda: (self.program.press("Tab", "space"), time.sleep(0.5)), 1500)
        greyed = [state for kind, name, _, state in told if kind == "state" and name == "Число вершин"]
        self.assertTrue(greyed and greyed[-1] & STATE_UNAVAILABLE, told)
        self.program.press("shift+Tab")
        _, field, spinner, _, _ = self.read()
        self.assertTrue(field[4] & STATE_UNAVAILABLE)
        self.assertEqual(spinner[:2], ("Число вершин", ROLE_SPINBUTTON))
        self.assertEqual(spinner[3], "2")
        self.assertTrue(spinner[4] & STATE_FOCUSED, "the spinner has not the keyboard")
        # Each step told by the arrows, which have the keyboard, not only by the greyed field.
        def by_arrows(told):
            return [(name, value) for kind, name, value, state in told
                    if kind == "value" and state & STATE_FOCUSED and not state & STATE_UNAVAILABLE]

        for stepped in ("3", "4"):
            # Watched until the step was told, however late a busy machine tells it.
            told = self.told_while(lambda: (self.program.press("Up"), wait_until(
                lambda: ("Число вершин", stepped) in by_arrows(self.told_so_far()), timeout=5)), 6000)
            self.assertIn(("Число вершин", stepped), [(name, value) for kind, name, value, _ in told if kind == "value"])
            self.assertIn(("Число вершин", stepped), by_arrows(told), told)
            self.assertEqual(self.read()[2][3], stepped)

    def test_the_start_button_s_action_leaves_the_keyboard_where_a_click_does(self):
        # As Windows' own buttons do, a tool's press is a click: the keyboard
        # goes to "Старт", also from the arrows, which have it while the
        # field is greyed, and Space then starts the figure again.
        self.program.press("Tab", "space", "shift+Tab")
        self.assertTrue(wait_until(lambda: self.read()[2][4] & STATE_FOCUSED, timeout=3), "the arrows have not the keyboard")
        self.press("Старт")
        self.assertTrue(wait_until(lambda: not self.read()[1][4] & STATE_UNAVAILABLE, timeout=3), "it did not stop")
        self.assertTrue(wait_until(lambda: self.read()[3][4] & STATE_FOCUSED, timeout=3), "Старт has not the keyboard")
        self.program.press("space")
        self.assertTrue(wait_until(lambda: self.read()[1][4] & STATE_UNAVAILABLE, timeout=3), "Space did not start it")

    def test_a_bad_count_s_press_is_told_as_the_box_alone(self):
        self.program.replace_count("abc")

        def press_and_dismiss():
            # "Старт" takes the keyboard and the watcher reads so before the
            # press: a read of the program's controls waits while its box is up.
            self.program.press("Tab")
            wait_until(lambda: ("focus", "Старт") in [t[:2] for t in self.told_so_far()], timeout=10)
            self.program.press("space")
            box = wait_until(self.program.error_boxes, timeout=3)[0]
            # The watcher reads each event after it came, from another
            # process: the box stays up until its button's focus was read.
            wait_until(lambda: ("focus", "OK") in [t[:2] for t in self.told_so_far()], timeout=10)
            self.program.dismiss_box(box)
            wait_until(lambda: not self.program.error_boxes(), timeout=3)

        # No state change of "Старт" at all: it was never pressed.
        told = self.told_while(press_and_dismiss, 6000)
        self.assertEqual([t for t in told if t[0] == "state" and t[1] == "Старт"], [], told)
        # The box's button had the keyboard, then "Старт" again, and nothing
        # after it: no focus told for a window that is gone.
        focus = [t[1:3] for t in told if t[0] == "focus"]
        self.assertIn(("OK", ""), focus, told)
        self.assertEqual(focus[-1], ("Старт", ""), told)
        self.assertNotIn(("", "gone"), focus, told)

    def test_the_cross_s_action_ends_the_program_with_code_0(self):
        self.press("Старт")
        time.sleep(0.2)
        self.press("Закрыть")
        self.assertEqual(self.program.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
