"""The processes that run a Windows executable under Wine in one prefix,
found from /proc: the loader may have exec'd into the program, so every
process whose arguments name it counts, and only those of the prefix, never
another run's."""

import os


def wine_processes(executable, prefix):
    """The pids of the processes in PREFIX whose arguments name EXECUTABLE (a file name)."""
    name = executable.encode()
    prefix_entry = ("WINEPREFIX=%s" % prefix).encode()
    found = []
    for entry in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/cmdline" % entry, "rb") as file:
                arguments = file.read().split(b"\0")
            with open("/proc/%s/environ" % entry, "rb") as file:
                environment = file.read().split(b"\0")
        except OSError:
            continue
        if any(os.path.basename(a.replace(b"\\", b"/")) == name for a in arguments) and prefix_entry in environment:
            found.append(int(entry))
    return found
