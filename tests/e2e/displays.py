"""The X displays a test runs the program on: the shared one in $DISPLAY, or
an Xvfb of the test's own."""

import os
import subprocess


def start_xvfb(width=1280, height=1024, extra=()):
    """An Xvfb server on a display number it picks itself; returns (process, ":N")."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (width, height),
                               "-nolisten", "tcp", "-noreset", *extra],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as announced:
        number = announced.readline().strip()
    if not number:
        server.kill()
        server.wait()
        raise RuntimeError("Xvfb did not start")
    return server, ":" + number


class SharedDisplay:
    """The display in $DISPLAY, used the way a PrivateDisplay is."""

    def __init__(self):
        self.name = os.environ["DISPLAY"]
        self.env = dict(os.environ)

    def run(self, *args, input=None, check=True):
        return subprocess.run(args, env=self.env, input=input, capture_output=True, check=check,
                              timeout=30).stdout.decode(errors="replace")

    def stop(self):
        pass


class PrivateDisplay(SharedDisplay):
    """An Xvfb server of a test's own, for what must not touch the shared one."""

    def __init__(self, width=1280, height=1024):
        self.server, self.name = start_xvfb(width, height)
        self.env = dict(os.environ, DISPLAY=self.name)

    def stop(self):
        # Ended as it asks to be, so that it removes its socket and lock file.
        self.server.terminate()
        try:
            self.server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.server.kill()
            self.server.wait()
