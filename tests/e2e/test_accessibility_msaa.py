"""What an assistive tool reads of the Windows program through MSAA, from a
process of its own beside it under Wine: the window and its four controls by
name and role, and the buttons' default actions doing what a click does."""

import os
import time
import unittest

from harness import WINE, ProgramTest, launch, run, wait_until

MSAA_CLIENT = os.environ.get("MSAA_CLIENT")
# oleacc.h's numbers.
ROLE_CLIENT, ROLE_TEXT, ROLE_PUSHBUTTON, ROLE_SPINBUTTON = 10, 42, 43, 52
STATE_UNAVAILABLE, STATE_FOCUSED, STATE_FOCUSABLE = 0x1, 0x4, 0x100000


@unittest.skipUnless(WINE and MSAA_CLIENT, "MSAA is Windows' (run with the Windows build under Wine)")
class Msaa(ProgramTest):
    def read(self):
        """The window, then each control: (name, role, default action, value, state)."""
        lines = run(*launch(MSAA_CLIENT)).splitlines()
        return [(name, int(role), action, value, int(state))
                for name, role, action, value, state in (line.split("\t") for line in lines)]

    def press(self, name):
        run(*launch(MSAA_CLIENT, "press", name))

    def test_window_and_controls_are_named_with_their_roles(self):
        window, *controls = self.read()
        self.assertEqual(window[:2], ("Project1", ROLE_CLIENT))
        self.assertEqual([c[:3] for c in controls], [
            ("Число вершин", ROLE_TEXT, ""),
            ("Число вершин", ROLE_SPINBUTTON, ""),
            ("Старт", ROLE_PUSHBUTTON, "Нажать"),
            ("Закрыть", ROLE_PUSHBUTTON, "Нажать"),
        ])
        field = controls[0]
        self.assertEqual(field[3], "2")
        self.assertTrue(field[4] & STATE_FOCUSED, "the count field has the keyboard")

    def test_the_start_button_s_action_starts_and_stops_like_a_click(self):
        self.press("Старт")
        self.assertTrue(wait_until(lambda: self.read()[1][4] & STATE_UNAVAILABLE, timeout=3),
                        "the field is not greyed: the figure did not start")
        self.press("Старт")
        self.assertTrue(wait_until(lambda: not self.read()[1][4] & STATE_UNAVAILABLE, timeout=3))

    def test_the_cross_s_action_ends_the_program_with_code_0(self):
        self.press("Старт")
        time.sleep(0.2)
        self.press("Закрыть")
        self.assertEqual(self.program.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
