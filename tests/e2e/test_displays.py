"""The tests' and benchmarks' own X displays leave nothing behind them."""

import os
import unittest

from displays import PrivateDisplay


class PrivateDisplays(unittest.TestCase):
    def test_a_private_display_once_stopped_leaves_no_socket(self):
        display = PrivateDisplay()
        socket = "/tmp/.X11-unix/X" + display.name.lstrip(":")
        self.assertTrue(os.path.exists(socket), socket)
        display.stop()
        self.assertFalse(os.path.exists(socket), socket)


if __name__ == "__main__":
    unittest.main()
