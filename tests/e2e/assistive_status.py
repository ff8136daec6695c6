"""The session bus's word on assistive technology (org.a11y.Status), set as a
screen reader sets it as it starts, and whether a program has loaded the
accessibility layer that word brings."""

import os
import subprocess


def set_status(name, on, env=None):
    """Sets IsEnabled or ScreenReaderEnabled on the session bus of env."""
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:" + name,
                    "variant:boolean:" + ("true" if on else "false")],
                   check=True, stdout=subprocess.DEVNULL, timeout=10, env=env or os.environ)


def loads_the_bridge(pid):
    """Whether the process has ATK's bridge to AT-SPI in its memory."""
    with open("/proc/%d/maps" % pid) as maps:
        return "libatk-bridge" in maps.read()
