"""The tests' and benchmarks' own X displays leave nothing behind them."""

import unittest

from displays import PrivateDisplay


class PrivateDisplays(unittest.TestCase):
    def test_a_private_display_ends_by_its_own_exit_which_removes_its_socket(self):
        # The socket itself cannot be watched here: the suites beside this
        # one start servers all the time, and one takes the freed number,
        # its socket even the freed file's inode, at once. A server that ran
        # its own exit (status 0) has removed its socket; one killed has not.
        display = PrivateDisplay()
        display.stop()
        self.assertEqual(display.server.returncode, 0)


if __name__ == "__main__":
    unittest.main()
