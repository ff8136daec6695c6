"""What a user does, and what follows, row by row from the table every
platform's suite runs (tests/user_actions.json): keys, typing, clicks and a
held arrow on the real program, and what a person then meets: the figure
running or still, the count, the box and its message, the program gone."""

import json
import os
import subprocess
import time
import unittest

from build_under_test import WINE
from commands import run
from error_box import boxes_of
from form_layout import BITBTN1, BUTTON1, EDIT1, UPDOWN1, WINDOW_ORIGIN, geometry
from program import Program
from screenshots import Screenshot
from waiting import wait_until

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "user_actions.json")
PLATFORM = "wine" if WINE else "x11"
KEYS = {"Shift+Tab": "shift+Tab", "Space": "space", "Ctrl+A": "ctrl+a", "Shift+Up": "shift+Up",
        "Shift+Down": "shift+Down"}  # xdotool's names of the table's keys
# Where a click lands: the control's middle, or an arrow's.
SPOTS = {"Button1": (BUTTON1, None, None), "BitBtn1": (BITBTN1, None, None), "Edit1": (EDIT1, None, None),
         "UpDown1": (UPDOWN1, None, None),
         "UpDown1 up": (UPDOWN1, 7, 5), "UpDown1 down": (UPDOWN1, 7, 16)}

with open(TABLE, encoding="utf-8") as file:
    ACTIONS = json.load(file)

manager = None


def setUpModule():
    # Wine gives its message box the keyboard only once a window manager
    # has activated it, as Windows itself does; X11's box takes the keys
    # under the pointer with no manager.
    global manager
    if WINE:
        manager = subprocess.Popen(["openbox"], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        if not wait_until(lambda: "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False),
                          timeout=10):
            raise RuntimeError("openbox did not start")


def tearDownModule():
    if manager:
        manager.terminate()
        manager.wait()


# The keys that may open or close the box, start or stop the figure, or end
# the program: the next step waits for what they do.
WAITED_KEYS = ("Space", "Return", "KP_Enter", "Escape")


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

    def visible_state(self):
        """What a key may change that the next one depends on: the boxes up,
        the figure running, the program still there."""
        if self.program.process.poll() is not None:
            return None
        try:
            return self.program.error_boxes(), self.program.field_is_enabled()
        except RuntimeError:  # it ended meanwhile
            return None

    def take(self, step):
        if "keys" in step:
            self.keys_target()
            for key in step["keys"]:
                before = self.visible_state() if key in WAITED_KEYS else None
                run("xdotool", "key", KEYS.get(key, key))
                # A key that opens or closes the box: the next goes to what has the keyboard then.
                if self.program.process.poll() is not None:
                    return
                if key in WAITED_KEYS:
                    # Until what the key does shows (a box comes or goes, the
                    # figure starts or stops, the program ends), for as long
                    # as that takes at most; a key that does nothing waits
                    # that long.
                    wait_until(lambda: self.visible_state() != before, timeout=0.4)
                    if self.program.process.poll() is not None:
                        return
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

    def box_message(self, expected):
        """The message of the one box that is up, titled with the program's
        title and with one OK button; None when no box is up. A box that is
        expected is waited for to come, one that is not to go."""
        if expected:
            wait_until(self.program.error_boxes, timeout=3)
        else:
            wait_until(lambda: not self.program.error_boxes(), timeout=3)
        if not self.program.error_boxes():
            return None
        boxes = boxes_of(self.program)
        self.assertEqual(len(boxes), 1, "more than one box")
        self.assertEqual((boxes[0].title, boxes[0].buttons), ("Project1", ["OK"]))
        return boxes[0].message

    def test_every_row(self):
        for row in ACTIONS["rows"]:
            with self.subTest(row["does"]):
                if PLATFORM in row.get("except", {}):
                    continue
                self.program = Program()
                try:
                    self.run_row(row)
                finally:
                    self.program.close()

    def run_row(self, row):
        then = row["then"]
        marked = SPOTS[then["marked"]][0] if "marked" in then else None
        for step in ACTIONS["states"][row["in"]]:
            self.take(step)
        before = Screenshot().window_region(marked) if marked else None
        for step in row["steps"]:
            self.take(step)
            if self.program.process.poll() is not None:
                break
        if then.get("ended"):
            self.assertEqual(self.program.wait_exit(), 0, "the program did not end")
            return
        self.assertIsNone(self.program.process.poll(), "the program ended")
        if "box" in then:
            self.assertEqual(self.box_message(then["box"]), then["box"])
        if "figure" in then:
            # As the row says, once the program has read the last step: a
            # loaded machine may take it a while.
            wanted = then["figure"] == "runs"
            wait_until(lambda: (not self.program.field_is_enabled()) == wanted, timeout=3)
            running = not self.program.field_is_enabled()
            self.assertEqual("runs" if running else "still", then["figure"])
        if marked:
            self.assertNotEqual(Screenshot().window_region(marked), before, "no sign of the keyboard on " + then["marked"])
        if "count" in then:
            # Copied out as a user copies it: from the field, which takes
            # the keyboard only while the figure is still.
            if not self.program.field_is_enabled():
                self.program.start_stop()
                wait_until(self.program.field_is_enabled, timeout=3)
            self.assertEqual(self.program.count_text(), then["count"])


if __name__ == "__main__":
    unittest.main()
