"""What a screen reader reads of the Linux program on the accessibility bus
(AT-SPI), read back as one does, through pyatspi: on a private session bus of
the test's own with the accessibility bus launched on it, the application,
its frame and its three controls by name, role, state and action, the error
box as an alert; acting on them does what a click does, and what changes is
on the bus at once. And without any bus the program runs as ever."""

import math
import os
import shutil
import subprocess
import tempfile
import time
import unittest
import warnings

from assistive_status import loads_the_bridge, set_status
from build_under_test import WINE
from described_form import described_layout
from form_layout import BLACK, outside_controls
from program import Program, ProgramTest, end_process
from screenshots import Screenshot
from waiting import wait_until

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# A session bus that starts nothing when asked: it knows no services.
BUS_WITHOUT_SERVICES = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%s</listen>
  <auth>EXTERNAL</auth>
  <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>
"""
AVAILABLE = not WINE and os.path.exists(BUS_LAUNCHER) and shutil.which("dbus-daemon")


def setUpModule():
    global pyatspi, GLib, daemon, launcher
    if not AVAILABLE:
        return
    # A session bus of the test's own: the desktop's, if any, is left alone.
    daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = daemon.stdout.readline().strip()
    # Its settings in memory: what the test turns on is not the desktop's.
    launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, env=dict(os.environ, GSETTINGS_BACKEND="memory"))
    time.sleep(0.5)
    # An assistive technology says it is on, as a screen reader does as it starts.
    set_status("IsEnabled", True)
    import pyatspi as atspi  # noqa: E402  (it finds the bus when first imported)
    from gi.repository import GLib as glib  # noqa: E402
    pyatspi, GLib = atspi, glib


def tearDownModule():
    if not AVAILABLE:
        return
    launcher.terminate()
    launcher.wait()
    daemon.terminate()
    daemon.wait()
    del os.environ["DBUS_SESSION_BUS_ADDRESS"]


def state_names(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def pump(seconds):
    """Lets events from the bus come in."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not context.iteration(False):
            time.sleep(0.01)


@unittest.skipUnless(AVAILABLE, "AT-SPI is the Linux desktop's (needs at-spi2-core and dbus)")
class OnTheBus(ProgramTest):
    def setUp(self):
        # pyatspi still goes through interface getters that Atspi calls old
        # (unittest shows every warning again for each test).
        warnings.simplefilter("ignore", DeprecationWarning)
        super().setUp()
        self.application = wait_until(self.find_application, timeout=10)
        self.assertTrue(self.application, "Project1 is not on the accessibility bus")
        self.frame = self.application.getChildAtIndex(0)
        self.field, self.start, self.cross = (self.frame.getChildAtIndex(i) for i in range(3))

    def find_application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is not None and application.name == "Project1" and application.get_process_id() == \
                    self.program.process.pid:
                return application
        return None

    def events_after(self, event_type, act, timeout=0.5):
        """The events of that type that come within timeout of an act."""
        events = []
        listener = lambda event: events.append(event)  # noqa: E731
        pyatspi.Registry.registerEventListener(listener, event_type)
        self.addCleanup(pyatspi.Registry.deregisterEventListener, listener, event_type)
        pump(0.2)
        del events[:]
        act()
        pump(timeout)
        return events

    def action(self, accessible, name):
        actions = accessible.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        actions.doAction(names.index(name))

    def test_the_window_and_its_controls_are_named_with_their_roles_states_and_actions(self):
        self.assertEqual((self.frame.getRoleName(), self.frame.name), ("frame", "Project1"))
        self.assertEqual(self.frame.childCount, 3)
        self.assertEqual([(c.getRoleName(), c.name) for c in (self.field, self.start, self.cross)],
                         [("spin button", "Число вершин"), ("toggle button", "Старт"), ("push button", "Закрыть")])
        # Each control's whole state set, as GTK's of the same kinds: a
        # button has no text states.
        shown = {"enabled", "sensitive", "visible", "showing", "focusable"}
        self.assertEqual(state_names(self.field), shown | {"focused", "editable", "single line"})
        self.assertEqual(state_names(self.start), shown)
        self.assertEqual(state_names(self.cross), shown)
        for button in (self.start, self.cross):
            self.assertEqual(button.queryAction().getName(0), "click")
        value = self.field.queryValue()
        self.assertEqual((value.minimumValue, value.maximumValue, value.currentValue, value.minimumIncrement),
                         (2, 10, 2, 1))
        self.assertEqual(self.field.queryText().getText(0, -1), "2")
        # Where each control is, as the running program tells it: the
        # description's rectangles at 96 dpi from the window's origin (the
        # count's spin button spans its field and its arrows).
        (width, height), described = described_layout()
        rects = {name: rect for name, _, rect in described}
        field, arrows = rects["Edit1"], rects["UpDown1"]
        rects["Edit1"] = (field[0], field[1], arrows[0] + arrows[2] - field[0], max(field[3], arrows[3]))
        origin = self.frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.assertEqual(tuple(origin), (275, 172, width, height))
        for control, name in ((self.field, "Edit1"), (self.start, "Button1"), (self.cross, "BitBtn1")):
            x, y, w, h = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            self.assertEqual((x - origin[0], y - origin[1], w, h), rects[name], name)

    def test_while_the_figure_runs_the_count_steps_but_takes_no_typing_and_says_so(self):
        # The field is greyed and its arrows take the keyboard: the spin
        # button works, and only its text cannot be edited.
        changes = []
        listener = lambda event: changes.append((event.source.name, event.detail1))  # noqa: E731
        pyatspi.Registry.registerEventListener(listener, "object:state-changed:editable")
        self.addCleanup(pyatspi.Registry.deregisterEventListener, listener, "object:state-changed:editable")
        shown = {"enabled", "sensitive", "visible", "showing", "focusable", "single line"}
        self.action(self.start, "click")
        self.assertTrue(wait_until(lambda: "editable" not in state_names(self.field), timeout=3))
        self.assertTrue(wait_until(lambda: [p for p in Screenshot().window_points_of(BLACK) if outside_controls(p)],
                                   timeout=2), "no figure was drawn")
        self.assertEqual(state_names(self.field), shown | {"focused"})  # its arrows have the keyboard
        pump(0.5)
        self.assertEqual(changes, [("Число вершин", 0)])
        self.action(self.start, "click")
        self.assertTrue(wait_until(lambda: "editable" in state_names(self.field), timeout=3))
        pump(0.5)
        self.assertEqual(changes, [("Число вершин", 0), ("Число вершин", 1)])

    def test_stopped_by_its_action_where_the_arrows_have_the_keyboard_the_field_has_it_back(self):
        # The arrows take the keyboard only while the field is greyed: a
        # tool's press that stops the figure while they have it gives it back
        # to the field, where a count typed replaces the one shown.
        self.program.press("Tab", "space", "shift+Tab")
        self.assertTrue(wait_until(lambda: "editable" not in state_names(self.field), timeout=3))
        self.action(self.start, "click")
        self.assertTrue(wait_until(lambda: "editable" in state_names(self.field), timeout=3))
        self.program.type_text("5")
        self.assertEqual(self.program.count_text(), "5")

    def test_the_field_tells_its_caret_its_selection_and_each_edit_where_it_is(self):
        def told(event_type, keys, timeout=0.5):
            return self.events_after(event_type, lambda: self.program.press(*keys), timeout)

        text = self.field.queryText()
        self.program.press("End")
        self.assertEqual([e.detail1 for e in told("object:text-caret-moved", ["Home"])], [0])
        self.assertEqual(text.caretOffset, 0)
        inserted = told("object:text-changed:insert", ["7"])
        self.assertEqual([(e.detail1, e.detail2, e.any_data) for e in inserted], [(0, 1, "7")])
        self.assertEqual((text.getText(0, -1), text.caretOffset), ("72", 1))
        self.assertEqual([e.source.name for e in told("object:text-selection-changed", ["shift+End"])],
                         ["Число вершин"])
        self.assertEqual(text.getNSelections(), 1)
        self.assertEqual(text.getSelection(0), (1, 2))
        removed = told("object:text-changed:delete", ["BackSpace"])
        self.assertEqual([(e.detail1, e.detail2, e.any_data) for e in removed], [(1, 1, "2")])
        self.assertEqual((text.getText(0, -1), text.getNSelections()), ("7", 0))
        self.assertEqual(text.getStringAtOffset(0, pyatspi.TEXT_GRANULARITY_CHAR)[0], "7")
        # A screen reader that moves the caret and selects moves the field's.
        text.setCaretOffset(0)
        self.assertTrue(wait_until(lambda: text.caretOffset == 0, timeout=2))
        text.setSelection(0, 0, 1)
        self.program.type_text("3")
        self.assertTrue(wait_until(lambda: text.getText(0, -1) == "3", timeout=2))

    def test_the_count_reads_by_character_and_an_edit_in_a_run_of_one_digit_is_told_where_it_is(self):
        text = self.field.queryText()
        self.program.press("ctrl+a")
        self.program.type_text("10")
        self.assertTrue(wait_until(lambda: text.getText(0, -1) == "10", timeout=2))
        # What a screen reader says character by character, from the start.
        self.assertEqual([text.getStringAtOffset(i, pyatspi.TEXT_GRANULARITY_CHAR) for i in range(2)],
                         [("1", 0, 1), ("0", 1, 2)])
        self.assertEqual([text.getTextAtOffset(i, pyatspi.TEXT_BOUNDARY_CHAR) for i in range(2)],
                         [("1", 0, 1), ("0", 1, 2)])
        self.assertEqual(text.getStringAtOffset(0, pyatspi.TEXT_GRANULARITY_WORD), ("10", 0, 2))
        # "2" made "22" and back: one character told each time, at its end.
        self.program.press("ctrl+a")
        self.program.type_text("2")
        self.assertTrue(wait_until(lambda: text.getText(0, -1) == "2", timeout=2))
        # (Given time to come on a busy machine: an edit is told once, so waiting longer cannot hide a fault.)
        told = lambda event_type, act: [(e.detail1, e.detail2, e.any_data)
                                        for e in self.events_after(event_type, act, timeout=1.5)]
        self.assertEqual(told("object:text-changed:insert", lambda: self.program.type_text("2")), [(1, 1, "2")])
        self.assertEqual(told("object:text-changed:delete", lambda: self.program.press("BackSpace")), [(1, 1, "2")])
        self.assertEqual(text.getText(0, -1), "2")

    def test_the_start_button_reads_as_pressed_while_the_figure_runs_and_says_so_at_once(self):
        pressed = self.events_after("object:state-changed:checked", lambda: self.action(self.start, "click"))
        self.assertEqual([(e.source.name, e.detail1) for e in pressed], [("Старт", 1)])
        self.assertIn("checked", state_names(self.start))
        self.assertTrue(wait_until(lambda: [p for p in Screenshot().window_points_of(BLACK) if outside_controls(p)],
                                   timeout=2), "no figure was drawn")
        # The click that stops, told within half a second: nothing else happens after it.
        released = self.events_after("object:state-changed:checked", lambda: self.action(self.start, "click"))
        self.assertEqual([(e.source.name, e.detail1) for e in released], [("Старт", 0)])
        self.assertNotIn("checked", state_names(self.start))

    def test_a_step_by_the_spin_button_s_action_is_told_at_once_as_its_new_value(self):
        values = self.events_after("object:property-change:accessible-value",
                                   lambda: self.action(self.field, "increment"))
        self.assertEqual([e.source.name for e in values], ["Число вершин"])
        self.assertEqual(self.field.queryValue().currentValue, 3)
        values = self.events_after("object:property-change:accessible-value",
                                   lambda: self.action(self.field, "decrement"))
        self.assertEqual(len(values), 1)
        self.assertEqual(self.field.queryValue().currentValue, 2)

    def test_the_spin_button_tells_a_number_only_for_a_count_within_its_bounds(self):
        # The number by the program's rule, no number (NaN) for any other
        # text; the value's text the field's own, a blank for an empty one.
        for text, count in [("abc", None), ("11", None), ("1", None), ("", None), (" 7", 7), ("$A", 10),
                            ("5", 5)]:
            with self.subTest(text=text):
                self.program.replace_count(text)
                self.assertTrue(wait_until(lambda: self.field.queryText().getText(0, -1) == text, timeout=3))
                value = self.field.queryValue().currentValue
                self.assertTrue(math.isnan(value) if count is None else value == count, value)
                attributes = dict(a.split(":", 1) for a in self.field.getAttributes())
                self.assertEqual(attributes.get("valuetext"), text or " ")

    def test_the_error_box_is_an_alert_with_its_message_and_an_ok_button_that_closes_it(self):
        self.program.replace_count("abc")
        windows = self.events_after("window:activate", lambda: self.action(self.start, "click"), timeout=2)
        self.assertIn("Project1", [e.source.name for e in windows])
        alert = self.application.getChildAtIndex(1)
        self.assertEqual((alert.getRoleName(), alert.name), ("alert", "Project1"))
        self.assertLessEqual({"active", "modal"}, state_names(alert))
        self.assertNotIn("active", state_names(self.frame))
        label, ok = alert.getChildAtIndex(0), alert.getChildAtIndex(1)
        self.assertEqual((label.getRoleName(), label.name), ("label", "'abc' is not a valid integer value."))
        self.assertEqual((alert.get_object_locale(), label.get_object_locale()), ("en", "en"))
        self.assertEqual((ok.getRoleName(), ok.name), ("push button", "OK"))
        self.assertIn("focused", state_names(ok))
        self.assertEqual(self.frame.get_object_locale(), "ru")
        self.action(ok, "click")
        self.assertTrue(wait_until(lambda: self.application.childCount == 1, timeout=3), "the alert stayed")
        self.assertTrue(wait_until(lambda: not self.program.error_boxes(), timeout=3), "the box stayed up")
        # What a screen reader says when the main window is active again is
        # test_screen_reader's, under a window manager that gives it back.

    def test_the_spin_button_s_value_follows_up_and_its_increment_action(self):
        texts = []
        listener = lambda event: texts.append(event.any_data)  # noqa: E731
        pyatspi.Registry.registerEventListener(listener, "object:text-changed:insert")
        self.addCleanup(pyatspi.Registry.deregisterEventListener, listener, "object:text-changed:insert")
        self.program.press("Up")
        self.assertTrue(wait_until(lambda: self.field.queryValue().currentValue == 3, timeout=3))
        self.action(self.field, "increment")
        self.assertTrue(wait_until(lambda: self.field.queryValue().currentValue == 4, timeout=3))
        self.assertEqual(self.field.queryText().getText(0, -1), "4")
        pump(0.5)
        self.assertEqual(texts[-2:], ["3", "4"])

    def test_a_value_set_through_the_bus_is_the_count_kept_within_2_to_10(self):
        value = self.field.queryValue()
        # (Far past the ends too: a number no int holds is kept to 10 as well.)
        for wanted, text in [(7, "7"), (1e12, "10"), (0, "2"), (42, "10"), (-3, "2"), (5, "5")]:
            with self.subTest(wanted=wanted):
                value.currentValue = wanted
                self.assertTrue(wait_until(lambda: self.field.queryText().getText(0, -1) == text, timeout=3),
                                self.field.queryText().getText(0, -1))
                self.assertEqual(value.currentValue, int(text))

    def test_the_cross_s_action_ends_the_program_with_code_0(self):
        self.action(self.start, "click")
        time.sleep(0.2)
        self.action(self.cross, "click")
        self.assertEqual(self.program.wait_exit(), 0)

    def test_a_termination_signal_ends_it_with_code_0_and_it_leaves_nothing_behind(self):
        # What the bridge made for the program on disk goes with it, as a
        # session that ends it with SIGTERM expects.
        runtime = os.environ.get("XDG_RUNTIME_DIR") or os.path.expanduser("~/.cache")
        socket = os.path.join(runtime, "at-spi2-socket-%d" % self.program.process.pid)
        self.assertTrue(os.path.exists(socket))
        self.program.process.terminate()
        self.assertEqual(self.program.wait_exit(), 0)
        self.assertFalse(os.path.exists(socket))


@unittest.skipUnless(AVAILABLE, "AT-SPI is the Linux desktop's (needs at-spi2-core and dbus)")
class WhenAnAssistiveTechnologyComes(unittest.TestCase):
    """Until the bus says an assistive technology is on, the program loads
    none of the accessibility layer; once it says so, the program comes on
    the bus whole, whichever of the two a technology sets."""

    def test_the_program_comes_on_the_bus_whole_only_once_one_is_on(self):
        for status in ("IsEnabled", "ScreenReaderEnabled"):
            with self.subTest(status=status):
                set_status("IsEnabled", False)
                self.addCleanup(set_status, "IsEnabled", True)
                program = Program()
                self.addCleanup(program.close)
                pump(1.0)
                self.assertFalse(loads_the_bridge(program.process.pid))
                self.assertIsNone(self.application_of(program))
                set_status(status, True)
                application = wait_until(lambda: self.application_of(program), timeout=10)
                self.assertTrue(application, "Project1 did not come on the accessibility bus")
                frame = application.getChildAtIndex(0)
                self.assertEqual(("Project1", pyatspi.ROLE_FRAME), (frame.name, frame.getRole()))
                self.assertEqual([("Число вершин", pyatspi.ROLE_SPIN_BUTTON), ("Старт", pyatspi.ROLE_TOGGLE_BUTTON),
                                  ("Закрыть", pyatspi.ROLE_PUSH_BUTTON)],
                                 [(control.name, control.getRole()) for control in frame])
                self.assertTrue(loads_the_bridge(program.process.pid))
                set_status(status, False)
                program.close()

    def test_a_launcher_that_comes_after_the_program_is_asked_what_it_says(self):
        # A session whose bus starts no launcher when the program asks, and a
        # launcher that comes later with an assistive technology already on,
        # so that it tells no change: the program asks it as it comes.
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        config = os.path.join(folder, "session.conf")
        with open(config, "w") as file:
            file.write(BUS_WITHOUT_SERVICES % folder)
        bus = subprocess.Popen(["dbus-daemon", "--config-file=" + config, "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(end_process, bus)
        self.addCleanup(bus.stdout.close)
        self.addCleanup(os.environ.__setitem__, "DBUS_SESSION_BUS_ADDRESS", os.environ["DBUS_SESSION_BUS_ADDRESS"])
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        program = Program()
        self.addCleanup(program.close)
        time.sleep(1.0)
        self.assertFalse(loads_the_bridge(program.process.pid))
        # Kept off the display, whose address of the accessibility bus stays
        # the module's launcher's (one ended would leave it naming its gone bus).
        away = {name: value for name, value in os.environ.items() if name != "DISPLAY"}
        launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately", "--a11y=1"], stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL, env=dict(away, GSETTINGS_BACKEND="memory"))
        self.addCleanup(end_process, launcher)
        self.assertTrue(wait_until(lambda: loads_the_bridge(program.process.pid), timeout=10),
                        "the program did not ask the launcher that came")

    @staticmethod
    def application_of(program):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == "Project1" and \
                    application.get_process_id() == program.process.pid:
                return application
        return None


@unittest.skipUnless(AVAILABLE, "AT-SPI is the Linux desktop's (needs at-spi2-core and dbus)")
class WhenAScreenReaderAloneIsSaidOn(unittest.TestCase):
    """ScreenReaderEnabled alone turns the layer on, where a launcher does
    not turn IsEnabled on with it (a stand-in launcher of the test's own)."""

    def test_the_layer_is_loaded_once_a_screen_reader_is_said_on(self):
        daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(daemon.stdout.close)
        self.addCleanup(daemon.wait)
        self.addCleanup(daemon.terminate)
        env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=daemon.stdout.readline().strip())
        stand_in = subprocess.Popen(["/usr/bin/python3", os.path.join(os.path.dirname(__file__), "stand_in_status.py")],
                                    env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(stand_in.stdout.close)
        self.addCleanup(stand_in.wait)
        self.addCleanup(stand_in.terminate)
        self.assertEqual(stand_in.stdout.readline().strip(), "ready")
        saved = os.environ["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = env["DBUS_SESSION_BUS_ADDRESS"]
        try:
            program = Program()
        finally:
            os.environ["DBUS_SESSION_BUS_ADDRESS"] = saved
        self.addCleanup(program.close)
        pump(1.0)  # time for the program to ask, and to load nothing
        self.assertFalse(loads_the_bridge(program.process.pid))
        set_status("ScreenReaderEnabled", True, env)
        self.assertTrue(wait_until(lambda: loads_the_bridge(program.process.pid), timeout=10))


@unittest.skipIf(WINE, "the Windows program has no accessibility bus to go without")
class WithoutABus(unittest.TestCase):
    def test_starts_and_runs_as_ever_with_nothing_on_stderr(self):
        saved = os.environ.pop("DBUS_SESSION_BUS_ADDRESS", None)
        self.addCleanup(lambda: saved is None or os.environ.__setitem__("DBUS_SESSION_BUS_ADDRESS", saved))
        program = Program()
        self.addCleanup(program.close)
        program.start_stop()
        self.assertTrue(wait_until(lambda: [p for p in Screenshot().window_points_of(BLACK) if outside_controls(p)],
                                   timeout=2))
        program.start_stop()
        self.assertEqual(program.stderr(), "")


if __name__ == "__main__":
    unittest.main()
