"""The window follows the desktop's font resolution (Xft.dpi, looked up as
Xft looks it up; under Wine, the registry's LogPixels): designed at 96 pixels
per inch, it scales by dpi / 96, bounded to 48..768 dpi on X11, and not at all
without a setting."""

import subprocess
import time
import unittest

from build_under_test import PROGRAM, WINE, launch
from displays import PrivateDisplay, SharedDisplay
from figure import assert_figure_spans
from form_layout import BITBTN1, BUTTON1, EDIT1, WINDOW_ORIGIN
from screenshots import Screenshot
from waiting import wait_until


# The lengths the tests look at, as the window must have them at each
# resolution: design length * dpi / 96, worked out by hand and rounded half up.
KNOWN_LENGTHS = {
    48: {688: 344, 453: 227, 92: 46, 12: 6},
    72: {688: 516, 453: 340, 92: 69, 12: 9},
    96: {688: 688, 453: 453, 57: 57, 10: 10, 112: 112, 25: 25, 12: 12, 72: 72, 0: 0, 41: 41},
    144: {688: 1032, 453: 680, 57: 86, 10: 15, 112: 168, 25: 38, 12: 18, 72: 108, 0: 0, 41: 62},
    192: {688: 1376, 453: 906, 57: 114, 10: 20, 112: 224, 25: 50, 12: 24, 72: 144, 0: 0, 41: 82},
    768: {688: 5504, 453: 3624},
}


def scaled(length, dpi):
    return KNOWN_LENGTHS[dpi][length]


def set_wine_dpi(dpi):
    """Sets or, for None, removes the resolution that Wine's programs read as they start."""
    key = r"HKCU\Control Panel\Desktop"
    if dpi is None:
        args = ["reg", "delete", key, "/v", "LogPixels", "/f"]
    else:
        args = ["reg", "add", key, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f"]
    subprocess.run(["wine", *args], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   timeout=60)


class Scaling(unittest.TestCase):
    program = None

    def start(self, dpi, resource="Xft.dpi"):
        if self.program:  # one at a time on the display
            self.program.kill()
            self.program.wait()
        if WINE:
            display = SharedDisplay()
            set_wine_dpi(dpi)
            self.addCleanup(set_wine_dpi, None)
        else:
            display = PrivateDisplay(2000, 1400)
            self.addCleanup(display.stop)
            if dpi is not None:
                display.run("xrdb", "-merge", "-nocpp", input=b"%s: %d\n" % (resource.encode(), dpi))
        self.program = program = subprocess.Popen(launch(PROGRAM), env=display.env, stdin=subprocess.DEVNULL,
                                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(program.wait)
        self.addCleanup(program.kill)
        window = wait_until(lambda: display.run("xdotool", "search", "--onlyvisible", "--name", "^Project1$",
                                                check=False).split(), timeout=10)
        self.assertTrue(window)
        time.sleep(0.5)
        return display, window[0]

    def geometry(self, display, window):
        info = display.run("xwininfo", "-id", window)
        value = lambda key: int(info.split(key)[1].split()[0])
        return (value("Absolute upper-left X:"), value("Absolute upper-left Y:"), value("Width:"),
                value("Height:"))

    def dark_rows(self, shot, rect, dpi):
        """The rows of a control's rectangle (scaled) that hold dark caption pixels."""
        x0, y0, w, h = (scaled(v, dpi) for v in rect)
        return [y for y in range(y0 + 3, y0 + h - 3)
                if any(max(shot.window_pixel(x, y)) < 96 for x in range(x0 + 4, x0 + w - 4))]

    def test_window_controls_fonts_and_glyph_scale_with_the_setting(self):
        caption_height = {}
        for dpi, effective in [(None, 96), (96, 96), (144, 144), (192, 192)]:
            with self.subTest(dpi=dpi):
                display, window = self.start(dpi)
                self.assertEqual(self.geometry(display, window),
                                 WINDOW_ORIGIN + (scaled(688, effective), scaled(453, effective)))
                shot = Screenshot(display)
                # The count field's white inside reaches its scaled right edge, no further.
                right = scaled(EDIT1[0] + EDIT1[2], effective)
                self.assertEqual(shot.window_pixel(right - 4, scaled(10, effective)), (255, 255, 255))
                self.assertNotEqual(shot.window_pixel(right + 2, scaled(10, effective)), (255, 255, 255))
                # The cross sits in the middle of the scaled close button.
                middle = scaled(BITBTN1[0], effective) + scaled(BITBTN1[2], effective) // 2
                self.assertEqual(shot.window_pixel(middle, scaled(12, effective)), (255, 0, 0))
                rows = self.dark_rows(shot, BUTTON1, effective)
                self.assertTrue(rows)
                caption_height[effective] = rows[-1] - rows[0] + 1
                display.stop()
        # The caption's font grows with the resolution.
        self.assertLess(caption_height[96], caption_height[144])
        self.assertLess(caption_height[144], caption_height[192])

    @unittest.skipIf(WINE, "Xft.dpi is X11's; Wine reads the registry")
    def test_setting_is_found_under_every_name_xft_answers_to_and_bounded(self):
        for resource, dpi, effective in [("*dpi", 144, 144), ("Xft*dpi", 144, 144), ("Xft.dpi", 20, 48),
                                         ("Xft.dpi", 5000, 768)]:
            with self.subTest(resource=resource, dpi=dpi):
                display, window = self.start(dpi, resource)
                # Only the size: a window larger than the screen is moved onto it.
                self.assertEqual(self.geometry(display, window)[2:], (scaled(688, effective), scaled(453, effective)))
                display.stop()

    def test_figure_uses_the_whole_of_a_window_smaller_than_where_it_starts(self):
        # Below about 89 dpi the window is smaller than the square the
        # vertices start in; they must all come in and bounce off its edges.
        for dpi in [48, 72]:
            with self.subTest(dpi=dpi):
                display, window = self.start(dpi)
                run = lambda *args: display.run("xdotool", *args)
                run("key", "--delay", "20", *["Up"] * 8)   # the count field has the keyboard: 10 vertices
                run("mousemove", str(WINDOW_ORIGIN[0] + scaled(92, dpi)), str(WINDOW_ORIGIN[1] + scaled(12, dpi)),
                    "click", "1")
                time.sleep(2)
                assert_figure_spans(self, (scaled(688, dpi), scaled(453, dpi)), display)
                display.stop()


if __name__ == "__main__":
    unittest.main()
