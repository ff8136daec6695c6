"""What a blind user hears of the Linux program: Debian's Orca itself, on a
display of the test's own under a real window manager (openbox), on a
private session bus with the accessibility bus launched on it, speaking
through a speech server that says nothing (screen_reader/silent_speech.py);
what it would have said is read from its debug file after each step. The
program is worked by keys alone, as such a user works it."""

import os
import shutil
import subprocess
import tempfile
import time
import unittest

from assistive_status import loads_the_bridge, set_status
from build_under_test import EMULATOR, WINE
from commands import run
from orca_session import AVAILABLE as ORCA_AVAILABLE, Listening, OrcaSession, end_group
from program import Program, end_process
from waiting import wait_until

AVAILABLE = ORCA_AVAILABLE and not WINE
GTK_FORM = os.path.join(os.path.dirname(os.path.abspath(__file__)), "screen_reader", "gtk_form.py")
GTK_AVAILABLE = subprocess.run(["/usr/bin/python3", "-c", "import gi; gi.require_version('Gtk', '3.0')"],
                               capture_output=True).returncode == 0
session = None


def start_other_orca():
    """A process of this user named "orca", as a user's own screen reader or
    another run of this suite would be, running all through the suite."""
    folder = tempfile.mkdtemp(prefix="project1-other-orca-")
    shutil.copy("/bin/sleep", os.path.join(folder, "orca"))
    process = subprocess.Popen([os.path.join(folder, "orca"), "infinity"])
    return process, folder


def stop_other_orca():
    process, folder = other_orca
    process.kill()
    process.wait()
    shutil.rmtree(folder, ignore_errors=True)


def setUpModule():
    global session, saved_environment, other_orca
    if not AVAILABLE:
        return
    saved_environment = {name: os.environ.get(name) for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
    other_orca = start_other_orca()
    try:
        session = OrcaSession()
    except BaseException:
        stop_other_orca()  # a module whose set-up fails is not torn down
        raise
    os.environ["DISPLAY"] = session.env["DISPLAY"]
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = session.env["DBUS_SESSION_BUS_ADDRESS"]


def tearDownModule():
    if not AVAILABLE:
        return
    session.stop()
    stop_other_orca()
    for name, value in saved_environment.items():
        if value is None:
            os.environ.pop(name, None)
        else:
            os.environ[name] = value


@unittest.skipUnless(AVAILABLE, "Orca is the Linux desktop's screen reader (needs orca, openbox, at-spi2-core)")
class HeardWithOrca(Listening, unittest.TestCase):
    def setUp(self):
        self.session = session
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

    def test_runs_beside_another_orca_of_the_same_user_and_leaves_it_running(self):
        # The session's Orca started and speaks (setUp heard the launch)
        # without the name another one's launcher would refuse to start
        # beside, and the other one is still there.
        self.assertIsNone(other_orca[0].poll())
        named = run("pgrep", "-u", str(os.getuid()), "-x", "orca", check=False).split()
        self.assertIn(str(other_orca[0].pid), named)
        self.assertIsNone(session.orca.poll())
        self.assertNotIn(str(session.orca.pid), named)

    def test_an_orca_started_after_the_program_reads_it_whole(self):
        self.heard_until_quiet()
        end_group(session.orca)
        self.assertTrue(session.start_orca() or session.start_orca(), "Orca did not start again")
        self.offset = session.spoken_since(0)[1]
        self.heard_until_quiet()
        self.assertHeard(["Старт toggle button not pressed."], self.hear("Tab"))
        self.assertHeard(["Число вершин 2 spin button."], self.hear("shift+Tab"))
        self.assertHeard(["3"], self.hear("Up"))

    def test_an_orca_started_after_a_program_that_loaded_nothing_reads_it_whole(self):
        # No assistive technology on when the program starts: it loads none
        # of the accessibility layer, and loads it once Orca turns it on.
        self.heard_until_quiet()
        end_group(session.orca)
        set_status("IsEnabled", False, session.env)
        self.program.close()
        self.program = Program()
        self.addCleanup(self.program.close)
        self.assertTrue(wait_until(lambda: self.has_the_keyboard(self.program), timeout=5))
        time.sleep(0.5)
        self.assertFalse(loads_the_bridge(self.program.process.pid))
        self.assertTrue(session.start_orca() or session.start_orca(), "Orca did not start again")
        self.assertTrue(wait_until(lambda: loads_the_bridge(self.program.process.pid), timeout=10))
        self.offset = session.spoken_since(0)[1]
        self.heard_until_quiet()
        self.assertHeard(["Старт toggle button not pressed."], self.hear("Tab"))
        self.assertHeard(["Число вершин 2 spin button."], self.hear("shift+Tab"))
        self.assertHeard(["3"], self.hear("Up"))

    def test_launch_tells_the_window_and_the_field_that_has_the_keyboard(self):
        self.assertHeard(["Project1 frame.", "Число вершин 2 spin button."], self.heard_until_quiet())

    def test_each_step_of_the_count_is_heard(self):
        self.heard_until_quiet()
        self.assertHeard(["3"], self.hear("Up"))
        self.assertHeard(["4"], self.hear("Up"))
        self.assertHeard(["3"], self.hear("Down"))

    def test_the_keys_typed_are_echoed_once_and_a_step_from_them_is_heard(self):
        self.heard_until_quiet()
        self.assertHeard(["left control", "a"], self.hear("ctrl+a"))
        self.assertHeard(["backspace"], self.hear("BackSpace"))
        self.assertEqual(["7"], self.hear(typed="7"))  # the key, once: typing is no step
        self.assertHeard(["8"], self.hear("Up"))

    def test_an_emptied_field_is_heard_as_no_number(self):
        self.heard_until_quiet()
        self.hear("ctrl+a")
        said = self.hear("BackSpace")
        self.assertHeard(["backspace"], said)
        self.assertEqual([s for s in said if any(c.isdigit() for c in s)], [], said)
        self.hear("Tab")
        said = self.hear("shift+Tab")
        # The blank value text is heard as nothing (Orca keeps its spaces).
        self.assertHeard(["Число вершин spin button."], [" ".join(s.split()) for s in said])
        self.assertEqual([s for s in said if any(c.isdigit() for c in s)], [], said)
        self.assertHeard(["a", "b", "c"], self.hear(typed="abc"))
        self.hear("Tab")
        self.assertHeard(["Число вершин abc spin button."], self.hear("shift+Tab"))

    def test_start_is_a_toggle_heard_pressed_while_the_figure_runs(self):
        self.heard_until_quiet()
        self.assertHeard(["Старт toggle button not pressed."], self.hear("Tab"))
        self.assertHeard(["pressed"], self.hear("space"))
        self.assertHeard(["not pressed"], self.hear("space"))

    def test_while_the_figure_runs_the_spin_button_takes_the_keys_and_is_heard_working(self):
        self.heard_until_quiet()
        self.hear("Tab")
        self.assertHeard(["pressed"], self.hear("space"))
        # The arrows that have the keyboard work: nothing of them is greyed.
        said = self.hear("shift+Tab")
        self.assertHeard(["Число вершин 2 spin button."], said)
        self.assertNotIn("grayed.", said)
        self.assertHeard(["3"], self.hear("Up"))
        self.assertHeard(["2"], self.hear("Down"))
        self.assertHeard(["Старт toggle button pressed."], self.hear("Tab"))
        self.assertHeard(["not pressed"], self.hear("space"))

    def test_a_bad_count_s_press_is_heard_as_the_box_alone_and_the_focus_after_it(self):
        self.heard_until_quiet()
        self.hear("ctrl+a", "BackSpace")
        self.assertHeard(["a", "b", "c"], self.hear(typed="abc"))
        self.hear("Tab")
        said = self.hear("space")
        self.assertHeard(["alert Project1.", "'abc' is not a valid integer value.", "OK push button."], said)
        # The box alone, its message once: no press that a user never saw.
        self.assertEqual(said.count("'abc' is not a valid integer value."), 1, said)
        self.assertEqual([s for s in said if "pressed" in s], [], said)
        self.assertHeard(["Project1 frame.", "Старт toggle button not pressed."], self.hear("Return"))

    def test_the_cross_is_heard_and_ends_the_program(self):
        self.heard_until_quiet()
        self.assertHeard(["Старт toggle button not pressed."], self.hear("Tab"))
        self.assertHeard(["Закрыть push button."], self.hear("Tab"))
        self.hear("space")
        self.assertEqual(self.program.wait_exit(), 0)


# What a user does in the count field and on the buttons, heard from the
# program as from GTK's own controls. Each step starts where the one before
# it left the field: first the whole "2" selected, as both select it as they
# start. A step heard otherwise on purpose says what each says, and why.
STEPS_HEARD_AS_IN_GTK = [
    (["Home"],), (["End"],), (["Left"],), (["Right"],), (["Home"],), (["ctrl+Right"],), (["ctrl+Left"],),
    (["ctrl+a"],), (["BackSpace"],), (("type", "5"),), (["shift+Left"],),
    # The caret stands after the 5 once the selection is gone, and is said.
    (["Right"], {"program": ["Text unselected.", "blank"], "gtk": ["Text unselected."]}),
    (["BackSpace"],), (("type", "4"),), (["Up"],), (["Down"],),
    # A step leaves FLTK's caret after the number, GTK's before it.
    (["shift+Home"], {"program": ["left shift", "4", "selected"], "gtk": ["left shift"]}),
    (["Delete"], {"program": ["delete", "Text unselected."], "gtk": ["delete"]}),
    (("type", "7"),),
    # GTK takes the text as its number as it is left, and says it; the
    # program reads the count when "Старт" is pressed, so nothing is taken.
    (["Tab"], {"program": ["tab", "Старт toggle button not pressed."],
               "gtk": ["tab", "7", "Старт toggle button not pressed."]}),
    (["space"],), (["space"],), (["Tab"],),
]


# Under qemu-user the program answers Orca ten times slower than natively,
# and Orca takes Ctrl+Right from the start of the "2" for a character's move,
# saying the place reached ("blank"), not the word: in every whole run of the
# arm64 build this stop, and never alone natively. Only there is that line
# taken beside GTK's.
EMULATED = bool(EMULATOR) and not WINE
HEARD_UNDER_EMULATION = {("ctrl+Right",): ["left control", "blank"]}


@unittest.skipUnless(AVAILABLE and GTK_AVAILABLE,
                     "GTK's controls are heard for what is normal (needs python3-gi, gir1.2-gtk-3.0)")
class HeardAsGtkControlsAre(Listening, unittest.TestCase):
    def hear_whole(self, start):
        """What Orca says at each step of the table with a window started by start."""
        self.session = session
        self.offset = session.spoken_since(0)[1]
        ended = start()
        try:
            self.assertHeard(["Число вершин 2 spin button."], self.heard_until_quiet())
            return self.heard_at_each([step[0] for step in STEPS_HEARD_AS_IN_GTK])
        finally:
            ended()
            self.heard_until_quiet(timeout=1)

    def test_each_step_in_the_field_and_on_the_buttons_is_heard_as_in_gtk(self):
        def start_gtk_form():
            form = subprocess.Popen(["/usr/bin/python3", GTK_FORM], stdin=subprocess.DEVNULL,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

            def end():
                end_process(form)
            return end

        def start_program():
            program = Program()
            return program.close

        gtk = self.hear_whole(start_gtk_form)
        program = self.hear_whole(start_program)
        for (keys, *difference), heard_in_gtk, heard in zip(STEPS_HEARD_AS_IN_GTK, gtk, program):
            with self.subTest(step=keys):
                if difference:
                    self.assertEqual({"program": heard, "gtk": heard_in_gtk}, difference[0])
                elif EMULATED and heard == HEARD_UNDER_EMULATION.get(tuple(keys)):
                    continue
                else:
                    self.assertEqual(heard, heard_in_gtk)


if __name__ == "__main__":
    unittest.main()
