"""The README's commands as a newcomer meets them: each started in a fresh
clone of the tree under test (its last commit, with the changes made to its
files since), which is removed after."""

import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request

SOURCE_DIR = os.environ["SOURCE_DIR"]
sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "e2e"))
from displays import PrivateDisplay  # noqa: E402
from waiting import wait_until  # noqa: E402


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def fetch(url):
    with urllib.request.urlopen(url, timeout=10) as answer:
        return answer.status, answer.read().decode(errors="replace")


class FreshClone(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="project1-clone-")
        cls.addClassCleanup(shutil.rmtree, cls.scratch, ignore_errors=True)
        cls.clone = os.path.join(cls.scratch, "project1")
        subprocess.run(["git", "clone", "--quiet", "--no-hardlinks", SOURCE_DIR, cls.clone], check=True)
        changes = subprocess.run(["git", "diff", "--binary", "HEAD"], cwd=SOURCE_DIR, check=True,
                                 capture_output=True).stdout
        if changes:
            subprocess.run(["git", "apply"], cwd=cls.clone, input=changes, check=True)

    def start(self, command, env=None):
        """COMMAND in the clone, its output kept in a file of the scratch folder."""
        log = open(os.path.join(self.scratch, command[0].replace("/", "-") + ".log"), "w+")
        self.addCleanup(log.close)
        process = subprocess.Popen(command, cwd=self.clone, env=env, stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=subprocess.STDOUT, start_new_session=True,
                                   # Ctrl+C reaches it, as in a terminal, whatever this test inherited.
                                   preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))
        self.addCleanup(self.end, process)
        return process, log

    @staticmethod
    def end(process):
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGTERM)
            try:
                process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()

    @staticmethod
    def said(log):
        log.flush()
        log.seek(0)
        return log.read()

    def test_run_web_on_a_taken_port_says_so_in_one_line_before_building(self):
        with socket.socket() as taken:
            taken.bind(("127.0.0.1", 0))
            taken.listen()
            port = taken.getsockname()[1]
            result = subprocess.run(["scripts/run-web"], cwd=self.clone, env=dict(os.environ, PORT=str(port)),
                                    capture_output=True, text=True, timeout=60)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, "", "it built before saying so")
        self.assertEqual(result.stderr.splitlines(),
                         ["run-web: port %d on 127.0.0.1 is taken (Address already in use); set PORT to another"
                          % port])

    def test_run_web_builds_and_serves_the_whole_site_and_always_the_current_one(self):
        port = free_port()
        page = os.path.join(self.clone, "platform", "web", "site", "page.css")
        for round in ("first", "after an edit"):
            with self.subTest(round):
                server, log = self.start(["scripts/run-web"], env=dict(os.environ, PORT=str(port)))
                address = "http://127.0.0.1:%d/" % port
                said = wait_until(lambda: "Project1 in the browser:" in self.said(log) or server.poll() is not None,
                                  timeout=900)
                self.assertTrue(said and server.poll() is None, self.said(log)[-3000:])
                self.assertIn("Project1 in the browser: %s " % address, self.said(log))
                status, index = fetch(address)
                self.assertEqual(status, 200)
                self.assertIn("<title>Project1</title>", index)
                # Every file the page and its service worker name is there.
                worker = fetch(address + "sw.js")[1]
                names = re.findall(r'^  "\./([^"]*)",$', worker, re.M)
                self.assertIn("", names)
                self.assertIn("404.html", names)
                for name in names:
                    self.assertEqual(fetch(address + name)[0], 200, name)
                css = next(name for name in names if name.startswith("page.") and name.endswith(".css"))
                served = fetch(address + css)[1]
                with open(page, encoding="utf-8") as source:
                    self.assertTrue(served.startswith(source.read()), "the site is not the tree's")
                # Ctrl+C ends it quietly.
                os.killpg(server.pid, signal.SIGINT)
                self.assertEqual(server.wait(timeout=30), 0)
                self.assertNotIn("Traceback", self.said(log))
                with open(page, "a", encoding="utf-8") as source:
                    source.write("/* an edit, %s */\n" % time.time())

    def test_run_builds_and_starts_the_program_that_the_cross_ends(self):
        display = PrivateDisplay()
        self.addCleanup(display.stop)
        program, log = self.start(["scripts/run"], env=display.env)
        find = lambda: program.poll() is not None or display.run(
            "xdotool", "search", "--onlyvisible", "--class", "^Project1$", check=False).split()
        window = wait_until(find, timeout=900)
        self.assertIsInstance(window, list, self.said(log)[-3000:])
        display.run("xdotool", "mousemove", "--window", window[0], "124", "12", "click", "1")
        self.assertEqual(program.wait(timeout=30), 0)


if __name__ == "__main__":
    unittest.main()
