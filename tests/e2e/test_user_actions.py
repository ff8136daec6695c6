"""What a user does, and what follows, row by row from the table every
platform's suite runs (tests/user_actions.json): keys, typing, clicks and a
held arrow on the real program, and what a person then meets: the figure
running or still, the count, the box and its message, the program gone."""

import json
import os
import time
import unittest

from build_under_test import WINE
from clipboard import own_clipboard
from commands import run
from form_layout import BITBTN1, BUTTON1, EDIT1, UPDOWN1, WINDOW_ORIGIN, geometry
from program import Program
from waiting import wait_until

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "user_actions.json")
PLATFORM = "wine" if WINE else "x11"
KEYS = {"Shift+Tab": "shift+Tab", "Space": "space", "Ctrl+A": "ctrl+a"}  # xdotool's names of the table's keys
# Where a click lands: the control's middle, or an arrow's.
SPOTS = {"Button1": (BUTTON1, None, None), "BitBtn1": (BITBTN1, None, None), "Edit1": (EDIT1, None, None),
         "UpDown1 up": (UPDOWN1, 7, 5), "UpDown1 down": (UPDOWN1, 7, 16)}

with open(TABLE, encoding="utf-8") as file:
    ACTIONS = json.load(file)


class UserActions(unittest.TestCase):
    def keys_target(self):
        """Points at the box while one is up (the keyboard follows the
        pointer with no window manager), else at the window."""
        boxes = self.program.error_boxes()
        if not boxes:
            self.program.point_at_window()
            return
        x, y, w, h = geometry(boxes[0])
        run("xdotool", "mousemove", str(x + w // 2), str(y + h // 3))

    def take(self, step):
        if "keys" in step:
            self.keys_target()
            for key in step["keys"]:
                run("xdotool", "key", KEYS.get(key, key))
                # A key that opens or closes the box: the next goes to what has the keyboard then.
                if self.program.process.poll() is not None:
                    return
                if key in ("Space", "Return", "Escape"):
                    time.sleep(0.4)
                    self.keys_target()
                else:
                    time.sleep(0.03)
        elif "type" in step:
            self.keys_target()
            run("xdotool", "type", "--delay", "20", "--", step["type"])
        elif "click" in step:
            rect, dx, dy = SPOTS[step["click"]]
            self.program.click_control(rect, dx, dy)
        elif "hold" in step:
            rect, dx, dy = SPOTS[step["hold"]]
            x, y = WINDOW_ORIGIN[0] + rect[0] + dx, WINDOW_ORIGIN[1] + rect[1] + dy
            run("xdotool", "mousemove", str(x), str(y), "mousedown", "1")
            time.sleep(step["ms"] / 1000)
            run("xdotool", "mouseup", "1")
        time.sleep(0.1)

    def box_message(self):
        """The message of the one box that is up, as its Ctrl+C copies it;
        None when no box is up."""
        boxes = wait_until(self.program.error_boxes, timeout=1.5)
        if not boxes:
            return None
        self.assertEqual(len(boxes), 1, "more than one box")
        self.assertIn('"Project1"', run("xprop", "-id", boxes[0], "WM_NAME"))
        sentinel = "\x01not copied yet"
        own_clipboard(sentinel.encode())
        self.keys_target()
        run("xdotool", "key", "ctrl+c")
        read = lambda: run("xclip", "-selection", "clipboard", "-o", check=False)
        wait_until(lambda: read() != sentinel, timeout=5)
        # Between lines of dashes: the title, the message, the button.
        parts = [p.strip() for p in read().replace("\r", "").split("---------------------------") if p.strip()]
        self.assertEqual(parts[0], "Project1")
        self.assertEqual(parts[-1], "OK")
        return "\n".join(parts[1:-1])

    def test_every_row(self):
        for row in ACTIONS["rows"]:
            with self.subTest(row["does"]):
                if PLATFORM in row.get("except", {}):
                    continue
                self.run_row(row)

    def run_row(self, row):
        self.program = Program()
        self.addCleanup(self.program.close)
        for step in ACTIONS["states"][row["in"]] + row["steps"]:
            self.take(step)
            if self.program.process.poll() is not None:
                break
        then = row["then"]
        if then.get("ended"):
            self.assertEqual(self.program.wait_exit(), 0, "the program did not end")
            return
        self.assertIsNone(self.program.process.poll(), "the program ended")
        if "box" in then:
            self.assertEqual(self.box_message(), then["box"])
        if "figure" in then:
            running = not self.program.field_is_enabled()
            self.assertEqual("runs" if running else "still", then["figure"])
        if "count" in then:
            self.assertEqual(self.program.count_text(), then["count"])


if __name__ == "__main__":
    unittest.main()
