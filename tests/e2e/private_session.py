"""Runs a command (a suite) on an Xvfb of its own, and under Wine in a
fresh prefix of its own too (Wine's programs all go to the display of their
prefix's desktop), so that suites run side by side and none waits for
another; everything it made is stopped and removed after.
Usage: private_session.py COMMAND..."""

import os
import signal
import subprocess
import sys
import tempfile

import wine_prefix
from displays import start_xvfb


def main(command):
    server, name = start_xvfb()
    env = dict(os.environ, DISPLAY=name)
    prefix = None
    child = None
    # Ended by ctest's timeout or a user's Ctrl+C, it still cleans up.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    try:
        if os.environ.get("PROJECT1_PLATFORM") == "win32":
            prefix = os.path.join(tempfile.mkdtemp(prefix="project1-wine-"), "prefix")
            wine_prefix.make(prefix, env)
            env = wine_prefix.environment(prefix, env)
            wine_prefix.start_server(prefix, env)
        child = subprocess.Popen(command, env=env)
        return child.wait()
    except KeyboardInterrupt:
        return 130
    finally:
        if child and child.poll() is None:
            child.terminate()
            try:
                child.wait(timeout=10)
            except subprocess.TimeoutExpired:
                child.kill()
                child.wait()
        if prefix:
            wine_prefix.remove(prefix, env)
            os.rmdir(os.path.dirname(prefix))
        server.terminate()  # as it asks to be ended, so that it removes its socket and lock file
        try:
            server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
