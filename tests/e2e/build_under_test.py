"""The build under test and how its programs start.

PROJECT1_PLATFORM=win32 runs the Windows build, PROJECT1 naming Project1.exe,
under Wine (WINEPREFIX and the rest come from the environment);
PROJECT1_EMULATOR (qemu-user) runs a cross-built Linux one."""

import os
import shlex

PROGRAM = os.environ.get("PROJECT1", "Project1")
WINE = os.environ.get("PROJECT1_PLATFORM") == "win32"
# The command that starts a program of the build.
EMULATOR = ["wine"] if WINE else shlex.split(os.environ.get("PROJECT1_EMULATOR", ""))
launch = lambda path, *args: [*EMULATOR, path, *args]  # noqa: E731
REDRAW_WINDOW = os.environ.get("REDRAW_WINDOW", "redraw_window")
