"""What the screen shows, read back pixel by pixel."""

import os

from PIL import ImageGrab

from form_layout import WINDOW_ORIGIN, WINDOW_SIZE


class Screenshot:
    """Pixels of the whole screen."""

    def __init__(self, display=None):
        name = display.name if display else os.environ["DISPLAY"]
        self.image = ImageGrab.grab(xdisplay=name)
        self.width, self.height = self.image.size
        self._pixels = self.image.load()

    def region(self, rect):
        """The pixels of a rectangle of the screen (x, y, width, height), as bytes."""
        x, y, w, h = rect
        return self.image.crop((x, y, x + w, y + h)).tobytes()

    def pixel(self, x, y):
        """The colour at screen point (x, y) as an (r, g, b) tuple."""
        return self._pixels[x, y][:3]

    def window_pixel(self, x, y):
        return self.pixel(WINDOW_ORIGIN[0] + x, WINDOW_ORIGIN[1] + y)

    def window_region(self, rect):
        """The colours of a rectangle in window coordinates, row by row."""
        x0, y0, w, h = rect
        return [[self.window_pixel(x, y) for x in range(x0, x0 + w)] for y in range(y0, y0 + h)]

    def window_points_of(self, colour, size=WINDOW_SIZE):
        """Every point of the window in the given colour."""
        width, height = size
        return {(x, y) for y in range(height) for x in range(width) if self.window_pixel(x, y) == colour}
