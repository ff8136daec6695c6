"""What a blind user hears of the page: Debian's Orca itself and Debian's
chromium, in the session the Linux program's screen-reader suite uses (a
display of its own, openbox, a private session bus with the accessibility
bus, speech that says nothing and is read back from Orca's debug file). The
site in $PROJECT1_SITE is served over http on loopback and shown as an app
window; the page is worked by keys alone."""

import functools
import http.server
import os
import shutil
import subprocess
import tempfile
import threading
import unittest

from orca_session import AVAILABLE as ORCA_AVAILABLE, Listening, OrcaSession, end_group

SITE = os.environ.get("PROJECT1_SITE")
AVAILABLE = ORCA_AVAILABLE and bool(SITE) and shutil.which("chromium") is not None
session = server = saved_display = None


class QuietFiles(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


def setUpModule():
    global session, server, saved_display
    if not AVAILABLE:
        return
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(QuietFiles, directory=SITE))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        session = OrcaSession()
    except BaseException:
        server.shutdown()
        raise
    # The keys go to the session's display.
    saved_display = os.environ.get("DISPLAY")
    os.environ["DISPLAY"] = session.env["DISPLAY"]


def tearDownModule():
    if not AVAILABLE:
        return
    session.stop()
    server.shutdown()
    server.server_close()
    if saved_display is None:
        os.environ.pop("DISPLAY", None)
    else:
        os.environ["DISPLAY"] = saved_display


def remove_singleton_folder(profile):
    """Chromium keeps its profile's lock socket in a folder in TMPDIR, linked
    from the profile, and removes it only on an exit it had time for."""
    link = os.path.join(profile, "SingletonSocket")
    if os.path.islink(link):
        folder = os.path.dirname(os.readlink(link))
        if os.path.basename(folder).startswith("org.chromium.Chromium."):
            shutil.rmtree(folder, ignore_errors=True)


@unittest.skipUnless(AVAILABLE, "needs Orca (orca, openbox, at-spi2-core), chromium and PROJECT1_SITE")
class PageHeardWithOrca(Listening, unittest.TestCase):
    def setUp(self):
        self.session = session
        self.offset = session.spoken_since(0)[1]
        profile = tempfile.mkdtemp(prefix="project1-chromium-")
        self.addCleanup(shutil.rmtree, profile, ignore_errors=True)
        self.addCleanup(remove_singleton_folder, profile)
        command = ["chromium", "--no-first-run", "--disable-gpu", "--disable-background-networking",
                   "--disable-component-update", "--disable-sync", "--force-renderer-accessibility",
                   "--user-data-dir=" + profile, "--window-size=900,700",
                   "--app=http://127.0.0.1:%d/" % server.server_port]
        if os.getuid() == 0:
            command.append("--no-sandbox")  # chromium will not run as root otherwise
        browser = subprocess.Popen(command, env=session.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, start_new_session=True)
        self.addCleanup(end_group, browser)
        # The page is heard as it opens with the field that has the keyboard.
        launch = ["Число вершин 2 spin button."]
        self.assertHeard(launch, self.heard_until_quiet(quiet=1.5, timeout=30, awaited=launch))

    def test_each_typed_key_is_heard_once_and_the_step_after_it_even_at_a_bound(self):
        # A step keeps the caret where it stood, before the number: a caret
        # moved by it would be heard as a second "3".
        self.hear("Home")
        self.assertEqual(["3"], self.hear("Up"))
        self.hear("ctrl+a")
        # An emptied field is no number: the key alone, no "0.0".
        self.assertEqual(["backspace"], self.hear("BackSpace"))
        self.assertEqual(["1"], self.hear(typed="1"))  # "1" is no count, "10" is one: the key alone each time
        self.assertEqual(["0"], self.hear(typed="0"))
        # Up at 10 changes nothing, but the step is heard: typing told no value.
        self.assertEqual(["10"], self.hear("Up"))

    def test_a_bad_count_s_box_is_heard_once_with_its_button_and_the_keyboard_goes_back(self):
        self.hear("ctrl+a")
        self.assertHeard(["a", "b", "c"], self.hear(typed="abc"))
        self.assertHeard(["Старт toggle button not pressed."], self.hear("Tab"))
        said = self.hear("space")
        message = "'abc' is not a valid integer value."
        self.assertHeard(["Project1 " + message, "OK push button."], said)
        self.assertEqual(sum(utterance.count(message) for utterance in said), 1, said)
        self.assertHeard(["Старт toggle button not pressed."], self.hear("Return"))


if __name__ == "__main__":
    unittest.main()
