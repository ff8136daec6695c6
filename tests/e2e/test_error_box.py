"""The error box as a person sees it: one box, titled with the program's
title, the system's error icon in red, the whole message wrapped within the
box, and one OK button."""

import subprocess
import time
import unittest

from build_under_test import WINE
from clipboard import own_clipboard
from commands import run
from error_box import boxes_of, is_red
from form_layout import geometry
from program import ProgramTest
from waiting import wait_until

# A count of words, far too long for one line of the box: its message is
# the longest kind the program gives, the count's text within it.
LONG_TEXT = "a count of the corners of the figure that is no number at all but words, far too many words for one line"


class ErrorBox(ProgramTest):
    def box_for(self, text):
        self.program.paste_count(text)
        self.program.start_stop()
        self.assertTrue(wait_until(self.program.error_boxes, timeout=3), "no box")
        boxes = boxes_of(self.program)
        self.assertEqual(len(boxes), 1, "more than one box")
        return boxes[0]

    def assert_a_box_as_a_person_sees_it(self, box, message):
        self.assertEqual(box.title, "Project1")
        self.assertEqual(box.message, message)
        self.assertEqual(box.buttons, ["OK"])
        # The error icon: red, a disc's worth of it.
        self.assertGreaterEqual(sum(1 for p in box.icon_pixels if is_red(p)), 200, "no red error icon")
        # The whole message inside the box, clear of its edges.
        x, y, w, h = box.rect
        tx, ty, tw, th = box.text_rect
        self.assertGreaterEqual(tx, x + 8)
        self.assertGreaterEqual(ty, y + 8)
        self.assertLessEqual(tx + tw, x + w - 8)
        self.assertLessEqual(ty + th, y + h - 8)
        return th

    def test_a_long_message_is_wrapped_whole_within_the_box(self):
        box = self.box_for(LONG_TEXT)
        height = self.assert_a_box_as_a_person_sees_it(box, "'%s' is not a valid integer value." % LONG_TEXT)
        self.assertGreaterEqual(height, 20, "the message is not wrapped onto more than one line")
        self.assertLessEqual(box.rect[2], 640, "the box is not kept to a readable width")

    def test_a_count_out_of_range_is_one_line(self):
        box = self.box_for("11")
        height = self.assert_a_box_as_a_person_sees_it(box, "Vertex count must be between 2 and 10, not 11.")
        self.assertLess(height, 20)

    @unittest.skipIf(WINE, "Wine's box is the system's own")
    def test_ctrl_c_copies_the_box_as_a_windows_message_box_lays_it_out(self):
        self.program.paste_count("abc")
        self.program.start_stop()
        box = wait_until(self.program.error_boxes, timeout=3)[0]
        sentinel = "\x01not copied yet"
        own_clipboard(sentinel.encode())
        x, y, w, h = geometry(box)
        run("xdotool", "mousemove", str(x + w // 2), str(y + h // 3))
        time.sleep(0.05)
        run("xdotool", "key", "ctrl+c")
        # As bytes: line ends as copied, none translated.
        read = lambda: subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True).stdout.decode()
        self.assertTrue(wait_until(lambda: read() != sentinel, timeout=5), "nothing was copied")
        # Title, message and button, each between rules, the last rule ending
        # its line too; in Linux's line ends.
        rule = "-" * 27 + "\n"
        self.assertEqual(read(), rule + "Project1\n" + rule + "'abc' is not a valid integer value.\n" + rule + "OK\n" + rule)


if __name__ == "__main__":
    unittest.main()
