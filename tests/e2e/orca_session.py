"""Orca, Debian's screen reader, on a display of its own under a real window
manager (openbox), on a private session bus with the accessibility bus
launched on it, speaking through a speech server that says nothing
(screen_reader/silent_speech.py): what it would have said is read from its
debug file. For the screen-reader suite and the benchmark's round with a
screen reader listening."""

import contextlib
import json
import os
import shutil
import signal
import subprocess
import tempfile
import time

from commands import run
from displays import PrivateDisplay
from waiting import wait_until

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
AVAILABLE = os.path.exists(BUS_LAUNCHER) and all(
    shutil.which(tool) for tool in ("orca", "openbox", "dbus-daemon"))
HERE = os.path.dirname(os.path.abspath(__file__))


class OrcaSession:
    """Xvfb, openbox, a session bus with the accessibility bus, and Orca."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="project1-orca-")
        self.processes = []
        self.orca = None
        self.display = PrivateDisplay()
        try:
            self._start_session()
        except BaseException:
            self.stop()  # nothing of a start that failed halfway is left running
            raise

    def _start_session(self):
        self.env = dict(os.environ, DISPLAY=self.display.name)
        daemon = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = daemon.stdout.readline().strip()
        # Its settings in memory: Orca turning accessibility on is not the desktop's.
        self.start([BUS_LAUNCHER, "--launch-immediately"], env=dict(self.env, GSETTINGS_BACKEND="memory"))
        self.start(["openbox"])
        if not wait_until(lambda: "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"),
                          timeout=10):
            raise RuntimeError("openbox did not start")
        self.debug_file = os.path.join(self.folder, "orca-debug.out")
        # Orca sometimes stalls at its start; a second one is given a chance.
        # A session starts in 1.6 to 2.0 s pinned to two cores beside six busy
        # loops; each try waits up to 20 s for Orca's first words.
        for _ in range(2):
            if self.start_orca():
                break
        else:
            raise RuntimeError("Orca did not start")

    def start(self, command, stdout=subprocess.DEVNULL, env=None):
        # A group of its own, stopped whole: the accessibility bus's launcher
        # starts a bus daemon that outlives it otherwise.
        process = subprocess.Popen(command, env=env or self.env, stdin=subprocess.DEVNULL, stdout=stdout,
                                   stderr=subprocess.DEVNULL, text=True, start_new_session=True)
        self.processes.append(process)
        return process

    def run(self, *command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=30).stdout

    def start_orca(self):
        preferences = os.path.join(self.folder, "orca")
        shutil.rmtree(preferences, ignore_errors=True)
        os.makedirs(preferences)
        settings = {"speechServerFactory": "silent_speech", "speechServerInfo": None, "enableBraille": False}
        with open(os.path.join(preferences, "user-settings.conf"), "w") as file:
            json.dump({"general": settings, "profiles": {"default": {"profile": ["Default", "default"]}},
                       "pronunciations": {}, "keybindings": {}}, file)
        if os.path.exists(self.debug_file):
            os.remove(self.debug_file)
        env = dict(self.env, PYTHONPATH=os.path.join(HERE, "screen_reader"))
        # Not Orca's own launcher, which will not start beside another Orca of this user.
        self.orca = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "screen_reader", "orca_alone.py"),
                                      "-u", preferences, "--debug-file", self.debug_file], env=env,
                                     stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL, start_new_session=True)
        if wait_until(lambda: "Screen reader on." in "".join(self.spoken_since(0)[0]), timeout=20):
            return True
        end_group(self.orca)
        return False

    def spoken_since(self, offset):
        """What Orca said after that offset of its debug file, and the offset now."""
        try:
            with open(self.debug_file, "rb") as file:
                file.seek(offset)
                data = file.read()
        except FileNotFoundError:
            return [], offset
        whole = data[:data.rfind(b"\n") + 1]
        said = []
        for line in whole.decode(errors="replace").splitlines():
            if " - SPEECH OUTPUT: '" not in line:
                continue
            text = line.split(" - SPEECH OUTPUT: '", 1)[1]
            text = text[:text.rfind("{")].rstrip() if "{" in text else text  # the voice it would use
            said.append((text[:-1] if text.endswith("'") else text).strip())
        return said, offset + len(whole)

    def stop(self):
        for process in [self.orca, *reversed(self.processes)]:
            if process:
                end_group(process)
        self.display.stop()
        shutil.rmtree(self.folder, ignore_errors=True)


def in_order(expected, said):
    """Whether the utterances expected were said, in this order (others may come between)."""
    position = 0
    for utterance in said:
        if position < len(expected) and utterance == expected[position]:
            position += 1
    return position == len(expected)


def end_group(process):
    """Ends a process and its group with SIGTERM, so that they clean up
    after themselves, and with SIGKILL what is left after a while."""
    def group_gone():
        try:
            os.killpg(process.pid, 0)
            return False
        except ProcessLookupError:
            return True

    with contextlib.suppress(ProcessLookupError):
        os.killpg(process.pid, signal.SIGTERM)
    with contextlib.suppress(subprocess.TimeoutExpired):
        process.wait(timeout=5)
    if not wait_until(group_gone, timeout=5 if process.poll() is not None else 0):
        with contextlib.suppress(ProcessLookupError):
            os.killpg(process.pid, signal.SIGKILL)
    process.wait()


class Listening:
    """What Orca says as keys are pressed: for a test case whose session is
    an OrcaSession and whose offset is where in its speech the test began."""

    def heard_until_quiet(self, quiet=0.8, timeout=10, awaited=()):
        """What Orca says from the last step on: waits for it to say something
        (and, where given, the utterances awaited, in their order: a program
        that starts may pause between them), then for it to say nothing more
        for a while."""
        said, offset = self.session.spoken_since(self.offset)
        deadline = time.monotonic() + timeout
        last_change = time.monotonic()
        while time.monotonic() < deadline and (not said or time.monotonic() - last_change < quiet
                                               or not in_order(awaited, said)):
            time.sleep(0.05)
            more, offset = self.session.spoken_since(offset)
            if more:
                said += more
                last_change = time.monotonic()
        self.offset = offset
        return said

    def hear(self, *keys, typed=None):
        """Presses keys (or types text) as a user does; what Orca says then."""
        if typed is not None:
            run("xdotool", "type", "--delay", "60", "--", typed)
        else:
            for key in keys:
                run("xdotool", "key", key)
                time.sleep(0.15)
        return self.heard_until_quiet()

    def heard_at_each(self, steps):
        """What Orca says at each of the steps, a list of keys or ("type", text)."""
        return [self.hear(typed=step[1]) if step[0] == "type" else self.hear(*step) for step in steps]

    def assertHeard(self, expected, said):
        """That the utterances expected were said, in this order (others may come between)."""
        self.assertTrue(in_order(expected, said), "expected %r in order, heard %r" % (expected, said))
