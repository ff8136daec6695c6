"""The program's error box as a person meets it: its title, its message, its
buttons, where it and its parts are on the screen, and the pixels of its
icon. Under Wine the box is the system's message box, read from its windows
by message_box_reader; on X11 it is the program's own, its message copied
with Ctrl+C as a Windows box copies its text, its parts found by its
pixels."""

import os
import time

from build_under_test import WINE, launch
from clipboard import own_clipboard
from commands import run
from form_layout import geometry
from screenshots import Screenshot
from waiting import wait_until

MESSAGE_BOX_READER = os.environ.get("MESSAGE_BOX_READER", "message_box_reader")
RULE = "---------------------------"


def is_red(pixel):
    r, g, b = pixel[:3]
    return r >= 160 and g <= 90 and b <= 90


def is_ink(pixel):
    return max(pixel[:3]) < 96


class Box:
    """One box on the screen: title, message, buttons, rect (x, y, width,
    height on the screen), and text_rect, the message's ink (or, under
    Wine, the static control that draws it)."""

    def __init__(self, window, point_at):
        self.window = window
        self.rect = geometry(window)
        self.title = run("xprop", "-id", window, "WM_NAME").split(" = ", 1)[1].strip().strip('"')
        shot = Screenshot()
        if WINE:
            self._read_windows(shot)
        else:
            self._read_own(point_at, shot)

    def _read_windows(self, shot):
        # The reader tells every box so titled: this one is the box whose
        # rectangle holds this window's middle.
        x, y, w, h = self.rect
        middle = (x + w // 2, y + h // 2)
        boxes, lines = [], None
        for line in run(*launch(MESSAGE_BOX_READER, self.title)).splitlines():
            kind, *fields = line.split("\t")
            if kind == "box":
                lines = []
                boxes.append((tuple(int(v) for v in fields[0].split()), lines))
            elif lines is not None:
                lines.append((kind, fields))
        inside = lambda r: r[0] <= middle[0] < r[0] + r[2] and r[1] <= middle[1] < r[1] + r[3]
        found = [parts for rect, parts in boxes if inside(rect)]
        if len(found) != 1:
            raise AssertionError("%d message boxes at this window's place" % len(found))
        self.buttons, self.icon_pixels, self.message, self.text_rect = [], [], None, None
        for kind, fields in found[0]:
            if kind == "text":
                self.message = fields[0].replace("\r", "")
                self.text_rect = tuple(int(v) for v in fields[1].split())
            elif kind == "button":
                self.buttons.append(fields[0])
            elif kind == "icon":
                ix, iy, iw, ih = (int(v) for v in fields[0].split())
                self.icon_pixels = [shot.pixel(i, j) for j in range(iy, iy + ih) for i in range(ix, ix + iw)]

    def _read_own(self, point_at, shot):
        sentinel = "\x01not copied yet"
        own_clipboard(sentinel.encode())
        point_at()
        run("xdotool", "key", "ctrl+c")
        read = lambda: run("xclip", "-selection", "clipboard", "-o", check=False)
        wait_until(lambda: read() != sentinel, timeout=5)
        parts = [p.strip("\n") for p in read().split(RULE + "\n")]
        # What is between the rules: the title, the message, the buttons.
        parts = [p for p in parts if p]
        if parts[0] != self.title:
            raise AssertionError("the copied title %r is not the window's %r" % (parts[0], self.title))
        self.message = "\n".join(parts[1:-1])
        self.buttons = parts[-1].split()
        x, y, w, h = self.rect
        # The icon: the red in the box's left part, by the first text line.
        self.icon_pixels = [shot.pixel(i, j) for j in range(y, y + min(h, 60)) for i in range(x, x + min(w, 56))]
        # The message's ink: the dark pixels above the button row, right of the icon.
        ink = [(i, j) for j in range(y, y + h - 40) for i in range(x + 56, x + w) if is_ink(shot.pixel(i, j))]
        xs, ys = [p[0] for p in ink], [p[1] for p in ink]
        self.text_rect = (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1) if ink else None


def boxes_of(program):
    """The boxes that are up, read whole."""
    found = []
    for window in program.error_boxes():
        def point_at(window=window):
            x, y, w, h = geometry(window)
            run("xdotool", "mousemove", str(x + w // 2), str(y + h // 3))
            time.sleep(0.05)
        found.append(Box(window, point_at))
    return found
