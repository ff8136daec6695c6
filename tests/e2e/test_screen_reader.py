"""What a blind user hears of the Linux program: Debian's Orca itself, on a
display of the test's own under a real window manager (openbox), on a
private session bus with the accessibility bus launched on it, speaking
through a speech server that says nothing (screen_reader/silent_speech.py);
what it would have said is read from its debug file after each step. The
program is worked by keys alone, as such a user works it."""

import json
import os
import shutil
import subprocess
import tempfile
import time
import unittest

from harness import WINE, PrivateDisplay, Program, run, wait_until

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
AVAILABLE = not WINE and os.path.exists(BUS_LAUNCHER) and all(
    shutil.which(tool) for tool in ("orca", "openbox", "dbus-daemon"))
HERE = os.path.dirname(os.path.abspath(__file__))

session = None


class OrcaSession:
    """Xvfb, openbox, a session bus with the accessibility bus, and Orca."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="project1-orca-")
        self.processes = []
        self.display = PrivateDisplay()
        self.env = dict(os.environ, DISPLAY=self.display.name)
        daemon = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = daemon.stdout.readline().strip()
        self.start([BUS_LAUNCHER, "--launch-immediately"])
        self.start(["openbox"])
        if not wait_until(lambda: "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"),
                          timeout=10):
            raise RuntimeError("openbox did not start")
        self.debug_file = os.path.join(self.folder, "orca-debug.out")
        # Orca sometimes stalls at its start; a second one is given a chance.
        for _ in range(2):
            if self.start_orca():
                break
        else:
            raise RuntimeError("Orca did not start")

    def start(self, command, stdout=subprocess.DEVNULL):
        process = subprocess.Popen(command, env=self.env, stdin=subprocess.DEVNULL, stdout=stdout,
                                   stderr=subprocess.DEVNULL, text=True)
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
        self.orca = subprocess.Popen(["orca", "-u", preferences, "--debug-file", self.debug_file], env=env,
                                     stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        if wait_until(lambda: "Screen reader on." in "".join(self.spoken_since(0)[0]), timeout=20):
            return True
        self.orca.kill()
        self.orca.wait()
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
            process.kill()
            process.wait()
        self.display.stop()
        shutil.rmtree(self.folder, ignore_errors=True)


def setUpModule():
    global session, saved_environment
    if not AVAILABLE:
        return
    saved_environment = {name: os.environ.get(name) for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
    session = OrcaSession()
    os.environ["DISPLAY"] = session.env["DISPLAY"]
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = session.env["DBUS_SESSION_BUS_ADDRESS"]


def tearDownModule():
    if not AVAILABLE:
        return
    session.stop()
    for name, value in saved_environment.items():
        if value is None:
            os.environ.pop(name, None)
        else:
            os.environ[name] = value


@unittest.skipUnless(AVAILABLE, "Orca is the Linux desktop's screen reader (needs orca, openbox, at-spi2-core)")
class HeardWithOrca(unittest.TestCase):
    def setUp(self):
        self.offset = session.spoken_since(0)[1]  # what was said before this program is not its
        self.program = Program()
        self.addCleanup(self.program.close)
        # The window manager gives a new window the keyboard; the program must
        # not keep it from doing so (a window marked "skip task bar" gets none
        # from openbox).
        self.assertTrue(wait_until(lambda: self.has_the_keyboard(self.program), timeout=5),
                        "the window manager gave the program's window no keyboard")

    @staticmethod
    def has_the_keyboard(program):
        return run("xdotool", "getwindowfocus", check=False).strip() == str(int(program.window, 0))

    def heard_until_quiet(self, quiet=0.8, timeout=10):
        """What Orca says from the last step on: waits for it to say something,
        then for it to say nothing more for a while."""
        said, offset = session.spoken_since(self.offset)
        deadline = time.monotonic() + timeout
        last_change = time.monotonic()
        while time.monotonic() < deadline and (not said or time.monotonic() - last_change < quiet):
            time.sleep(0.05)
            more, offset = session.spoken_since(offset)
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

    def assertHeard(self, expected, said):
        """That the utterances expected were said, in this order (others may come between)."""
        position = 0
        for utterance in said:
            if position < len(expected) and utterance == expected[position]:
                position += 1
        self.assertEqual(position, len(expected), "expected %r in order, heard %r" % (expected, said))

    def test_launch_tells_the_window_and_the_field_that_has_the_keyboard(self):
        self.assertHeard(["Project1 frame.", "Число вершин 2 spin button."], self.heard_until_quiet())

    def test_each_step_of_the_count_is_heard(self):
        self.heard_until_quiet()
        self.assertHeard(["3"], self.hear("Up"))
        self.assertHeard(["4"], self.hear("Up"))
        self.assertHeard(["3"], self.hear("Down"))

    def test_the_keys_typed_are_echoed_and_a_typed_number_is_heard(self):
        self.heard_until_quiet()
        self.assertHeard(["left control", "a"], self.hear("ctrl+a"))
        self.assertHeard(["backspace"], self.hear("BackSpace"))
        self.assertHeard(["7", "7"], self.hear(typed="7"))  # the key, then the new value

    def test_start_is_a_toggle_heard_pressed_while_the_figure_runs(self):
        self.heard_until_quiet()
        self.assertHeard(["Старт toggle button not pressed."], self.hear("Tab"))
        self.assertHeard(["pressed"], self.hear("space"))
        self.assertHeard(["not pressed"], self.hear("space"))

    def test_the_error_box_is_read_whole_and_the_focus_is_told_again_after_it(self):
        self.heard_until_quiet()
        self.hear("ctrl+a", "BackSpace")
        self.assertHeard(["a", "b", "c"], self.hear(typed="abc"))
        self.hear("Tab")
        said = self.hear("space")
        self.assertHeard(["alert Project1.", "'abc' is not a valid integer value.", "OK push button."], said)
        self.assertEqual(said.count("'abc' is not a valid integer value."), 1, said)
        self.assertHeard(["Project1 frame.", "Старт toggle button not pressed."], self.hear("Return"))

    def test_the_cross_is_heard_and_ends_the_program(self):
        self.heard_until_quiet()
        self.assertHeard(["Старт toggle button not pressed."], self.hear("Tab"))
        self.assertHeard(["Закрыть push button."], self.hear("Tab"))
        self.hear("space")
        self.assertEqual(self.program.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
