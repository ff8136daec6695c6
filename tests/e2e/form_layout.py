"""Where the form and its controls are on the screen, and their colours."""

from build_under_test import WINE
from commands import run

WINDOW_ORIGIN = (275, 172)
WINDOW_SIZE = (688, 453)
BUTTON_FACE = (245, 245, 245) if WINE else (192, 192, 192)  # Wine's default face colour, or FLTK's
BLACK = (0, 0, 0)

# Control rectangles in window coordinates: x, y, width, height.
EDIT1 = (0, 0, 57, 21)
UPDOWN1 = (57, 0, 15, 21)
BUTTON1 = (72, 0, 41, 25)
BITBTN1 = (112, 0, 25, 25)
CONTROLS = (EDIT1, UPDOWN1, BUTTON1, BITBTN1)


def outside_controls(point):
    x, y = point
    return not any(cx <= x < cx + cw and cy <= y < cy + ch for cx, cy, cw, ch in CONTROLS)


def geometry(window):
    """(x, y, width, height) of a window on the screen."""
    info = run("xwininfo", "-id", window)
    value = lambda key: int(info.split(key)[1].split()[0])
    return (value("Absolute upper-left X:"), value("Absolute upper-left Y:"), value("Width:"), value("Height:"))
