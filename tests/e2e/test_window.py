"""The main window: where it stands, what it shows, how its controls behave."""

import os
import re
import time
import unittest

from build_under_test import WINE, launch
from commands import run
from described_form import described_layout
from form_layout import BITBTN1, BUTTON1, BUTTON_FACE, EDIT1, UPDOWN1, WINDOW_ORIGIN, WINDOW_SIZE
from program import ProgramTest
from screenshots import Screenshot


class WindowProperties(ProgramTest):
    def test_borderless_fixed_size_window_at_its_place(self):
        info = run("xwininfo", "-id", self.program.window)
        self.assertIn("Absolute upper-left X:  %d" % WINDOW_ORIGIN[0], info)
        self.assertIn("Absolute upper-left Y:  %d" % WINDOW_ORIGIN[1], info)
        self.assertIn("Width: %d" % WINDOW_SIZE[0], info)
        self.assertIn("Height: %d" % WINDOW_SIZE[1], info)
        self.assertIn("Border width: 0", info)

        props = run("xprop", "-id", self.program.window)
        # Motif hints: the decorations flag set and no decorations asked for.
        hints = re.search(r"_MOTIF_WM_HINTS\(_MOTIF_WM_HINTS\) = (.*)", props).group(1).split(", ")
        self.assertTrue(int(hints[0], 16) & 0x2)
        self.assertEqual(int(hints[2], 16), 0)
        # Not resizable: the smallest and largest size are the same.
        self.assertRegex(props, r"program specified minimum size: 688 by 453")
        self.assertRegex(props, r"program specified maximum size: 688 by 453")

    def test_names_itself_to_the_desktop_with_the_application_title_and_carries_its_icon(self):
        props = run("xprop", "-id", self.program.window)
        names = ['WM_NAME(STRING) = "Project1"', '_NET_WM_NAME(UTF8_STRING) = "Project1"',
                 'WM_ICON_NAME(STRING) = "Project1"']
        if not WINE:  # Wine sets no _NET_WM_ICON_NAME, and a WM_CLASS of its own
            names += ['_NET_WM_ICON_NAME(UTF8_STRING) = "Project1"']
            self.assertRegex(props, r'WM_CLASS\(STRING\) = "[pP]roject1", "Project1"')
        for name in names:
            self.assertIn(name, props)
        # Listed in task bars and window switchers like any main window.
        self.assertNotIn("_NET_WM_STATE_SKIP_TASKBAR", props)
        self.assertIn("Icon (32 x 32)", run("xprop", "-id", self.program.window, "_NET_WM_ICON"))

    def test_background_controls_and_glyph(self):
        shot = Screenshot()
        for point in [(300, 200), (0, 452), (687, 0), (687, 452), (140, 5), (60, 23)]:
            self.assertEqual(shot.window_pixel(*point), BUTTON_FACE, point)
        # The count field is white inside; the caption draws dark text on the button.
        self.assertEqual(shot.window_pixel(40, 10), (255, 255, 255))
        caption = [p for row in shot.window_region((75, 6, 35, 13)) for p in row]
        self.assertGreater(sum(1 for p in caption if max(p) < 96), 20)
        # The cross is red in the middle of the close button; the glyph's olive
        # background is transparent, so its corners show the button face.
        glyph = shot.window_region((BITBTN1[0] + 3, BITBTN1[1] + 3, 19, 19))
        colours = {p for row in glyph for p in row}
        self.assertIn((255, 0, 0), colours)
        self.assertIn((128, 0, 0), colours)
        self.assertNotIn((128, 128, 0), colours)
        self.assertEqual(shot.window_pixel(BITBTN1[0] + 12, BITBTN1[1] + 12), (255, 0, 0))

    def test_caption_keeps_a_margin_inside_the_focus_rectangle(self):
        self.program.start_stop()
        self.program.start_stop()   # "Старт" keeps the focus, and shows its dotted rectangle
        self.program.point_at_window()
        time.sleep(0.2)
        shot = Screenshot()
        x0, y0, w, h = BUTTON1
        black = lambda x, y: shot.window_pixel(x, y) == (0, 0, 0)
        # The rectangle's sides and edges: lines of alternating black dots (the
        # button's own edges are solid).
        dotted = lambda line: sum(1 for a, b in zip(line, line[1:]) if a != b) >= 8
        sides = [x for x in range(x0, x0 + w) if dotted([black(x, y) for y in range(y0, y0 + h)])]
        edges = [y for y in range(y0, y0 + h) if dotted([black(x, y) for x in range(x0, x0 + w)])]
        self.assertTrue(sides and edges)
        left, right, top, bottom = sides[0], sides[-1], edges[0], edges[-1]
        caption = [x for x in range(left + 1, right)
                   if any(max(shot.window_pixel(x, y)) < 160 for y in range(top + 1, bottom))]
        self.assertTrue(caption)
        # At least one clean column between the caption and each side.
        self.assertGreaterEqual(caption[0] - left, 2)
        self.assertGreaterEqual(right - caption[-1], 2)

    def test_nothing_on_stderr(self):
        self.program.start_stop()
        time.sleep(0.3)
        self.program.start_stop()
        self.program.click_control(BITBTN1)
        self.assertEqual(self.program.wait_exit(), 0)
        self.assertEqual(self.program.stderr(), "")


CONTROL_READER = os.environ.get("CONTROL_READER")
WINDOWS_CLASSES = {"TEdit": "Edit", "TUpDown": "msctls_updown32", "TButton": "Button", "TBitBtn": "Button"}


@unittest.skipUnless(WINE and CONTROL_READER, "the Linux form is held to the description by x11_form_description_test")
class FormMatchesTheDescription(ProgramTest):
    def test_window_and_controls_at_the_description_s_pixels_in_tab_order(self):
        size, controls = described_layout()
        lines = [line.split("\t") for line in run(*launch(CONTROL_READER, "Project1")).splitlines()]
        self.assertEqual(lines[0], ["window", "%d %d" % size])
        shown = [(kind, tuple(int(v) for v in rect.split())) for _, kind, rect in lines[1:]]
        self.assertEqual(shown, [(WINDOWS_CLASSES[c], rect) for _, c, rect in controls])
        # And where a user finds them: the form's own figures, whatever the description says.
        self.assertEqual(lines[0], ["window", "%d %d" % WINDOW_SIZE])
        self.assertEqual(shown, [("Edit", EDIT1), ("msctls_updown32", UPDOWN1), ("Button", BUTTON1),
                                 ("Button", BITBTN1)])


class CountField(ProgramTest):
    def test_shows_2_and_has_the_focus_at_start(self):
        self.program.press("Up")
        self.program.press("Up")
        self.assertEqual(self.program.count_text(), "4")

    def test_next_step_starts_from_the_typed_text(self):
        cases = [("7", +1, "8"), ("7", -1, "6"), ("10", +1, "10"), ("50", +1, "10"), ("50", -1, "10"),
                 ("0", +1, "2"), ("-4", -1, "2"), ("$6", +1, "7"), ("abc", +1, "3"), ("", -1, "2")]
        for typed, delta, shown in cases:
            with self.subTest(typed=typed, delta=delta):
                self.program.replace_count("3")
                self.program.spin(-1)   # the spinner stands at 2
                self.program.replace_count(typed)
                self.program.spin(delta)
                self.assertEqual(self.program.count_text(), shown)


class StartStop(ProgramTest):
    def test_toggle_greys_the_field_while_the_spinner_keeps_working(self):
        self.assertTrue(self.program.field_is_enabled())
        self.program.start_stop()
        self.assertFalse(self.program.field_is_enabled())
        caption = (BUTTON1[0] + 4, BUTTON1[1] + 4, BUTTON1[2] - 8, BUTTON1[3] - 8)  # inside the focus box
        caption_running = Screenshot().window_region(caption)

        # The greyed field takes no typing, but the spinner still steps it.
        self.program.click_control(EDIT1)
        self.program.type_text("9")
        self.program.spin(+2)
        self.program.start_stop()
        self.assertTrue(self.program.field_is_enabled())
        self.assertEqual(self.program.count_text(), "4")

        # The caption never changes.
        self.assertEqual(Screenshot().window_region(caption), caption_running)


class Closing(ProgramTest):
    @unittest.skipUnless(WINE, "with no window manager, nothing on X11 turns Alt+F4 into a close")
    def test_alt_f4_exits_0(self):
        self.program.press("alt+F4")
        self.assertEqual(self.program.wait_exit(), 0)

    def test_desktop_close_request_exits_0(self):
        self.program.start_stop()
        self.program.send_close_request()
        self.assertEqual(self.program.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
