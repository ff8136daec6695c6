"""Commands the tests run, their output read back."""

import subprocess


def run(*args, check=True):
    return subprocess.run(args, check=check, capture_output=True, text=True, timeout=30).stdout
