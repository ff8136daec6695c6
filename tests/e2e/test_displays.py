"""The tests' and benchmarks' own X displays leave nothing behind them."""

import os
import unittest

from displays import PrivateDisplay


class PrivateDisplays(unittest.TestCase):
    def test_a_private_display_once_stopped_leaves_no_socket(self):
        display = PrivateDisplay()
        socket = "/tmp/.X11-unix/X" + display.name.lstrip(":")
        its_own = os.stat(socket).st_ino
        display.stop()
        # The number is free again, and another suite's server may have
        # taken it at once: its socket is another file.
        left = os.stat(socket).st_ino if os.path.exists(socket) else None
        self.assertNotEqual(left, its_own, socket)


if __name__ == "__main__":
    unittest.main()
