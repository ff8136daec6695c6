"""What Project1.msi gives a Windows user, under Wine in a prefix of the
test's own: a per-user install that needs no administrator, the program
under %LOCALAPPDATA%\\Programs\\Project1 with its licence, a Start-menu
shortcut to it, an entry under installed apps; an uninstall that takes all
of that away; a newer version or a rebuild that replaces what is installed,
an older one refused with its message;
the running program closed before its files go; and the program started at
the end of an install the user watches."""

import datetime
import getpass
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from unittest import mock

import olefile

SOURCE_DIR = os.environ["SOURCE_DIR"]
MSI = os.environ["PROJECT1_MSI"]
sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "e2e"))
from displays import PrivateDisplay  # noqa: E402
from waiting import wait_until  # noqa: E402
from wine_processes import wine_processes  # noqa: E402
import wine_prefix  # noqa: E402

UNINSTALL = r"Software\Microsoft\Windows\CurrentVersion\Uninstall"


def table(msi, name):
    """A table of the package: its rows as lists of fields (the three heading lines left out). A table of
    streams (Icon, Binary) writes them out beside it, into a scratch folder."""
    with tempfile.TemporaryDirectory() as scratch:
        listing = subprocess.run(["msiinfo", "export", msi, name], check=True, capture_output=True, text=True,
                                 cwd=scratch).stdout
    return [line.split("\t") for line in listing.splitlines()[3:]]


def table_value(msi, name, key):
    """The second field of the row of a table whose first is key."""
    return dict(row[:2] for row in table(msi, name))[key]


def product_code(msi):
    return dict(row[:2] for row in table(msi, "Property"))["ProductCode"]


def make_msi(version, folder, executable=None):
    """The same installer at another version, as a later release would be, or
    at the same version from another build of the program."""
    output = os.path.join(folder, "Project1-%s.msi" % version)
    subprocess.run(["cmake", "-DWIXL=" + os.environ["WIXL"], "-DPYTHON=/usr/bin/python3",
                    "-DSTAMP=" + os.path.join(SOURCE_DIR, "platform", "win32", "installer", "stamp_msi.py"),
                    "-DSOURCE_DIR=" + SOURCE_DIR, "-DWXS=" + os.environ["WXS"], "-DOUTPUT=" + output,
                    "-DVERSION=" + version, "-DEXECUTABLE=" + (executable or os.environ["EXECUTABLE"]),
                    "-DLICENCE=" + os.path.join(SOURCE_DIR, "LICENSE"), "-DICON=" + os.environ["ICON"],
                    "-DINSTALL_ACTIONS=" + os.environ["INSTALL_ACTIONS"], "-P", os.environ["MAKE_MSI"]],
                   check=True, capture_output=True)
    return output


def another_build(folder):
    """The program as another build of the same version would be: other bytes
    (data past the end of the image, which Windows ignores)."""
    copy = os.path.join(folder, "Project1.exe")
    shutil.copy(os.environ["EXECUTABLE"], copy)
    with open(copy, "ab") as program:
        program.write(b"another build")
    return copy


def scratch(test):
    """A folder of the test's own, removed with all in it after the test."""
    folder = tempfile.mkdtemp(prefix="project1-msi-")
    test.addCleanup(shutil.rmtree, folder, ignore_errors=True)
    return folder


def package_code(msi):
    summary = subprocess.run(["msiinfo", "suminfo", msi], check=True, capture_output=True, text=True).stdout
    return next(line.split(": ", 1)[1] for line in summary.splitlines() if line.startswith("Revision number"))


def cabinet_times(msi):
    """The time each file of the package's cabinet carries: {name: datetime}
    (a cabinet's times are in two-second steps)."""
    times = {}
    with olefile.OleFileIO(msi) as ole:
        for entry in ole.listdir():
            data = ole.openstream(entry).read()
            if data[:4] != b"MSCF":
                continue
            (at,) = struct.unpack_from("<I", data, 16)
            (count,) = struct.unpack_from("<H", data, 28)
            for _ in range(count):
                _, _, _, date, clock = struct.unpack_from("<IIHHH", data, at)
                end = data.index(b"\0", at + 16)
                times[data[at + 16:end].decode()] = datetime.datetime(
                    1980 + (date >> 9), (date >> 5) & 15, date & 31, clock >> 11, (clock >> 5) & 63, (clock & 31) * 2)
                at = end + 1
    return times


class Package(unittest.TestCase):
    def test_its_summary_and_the_files_it_holds_carry_the_last_commit_s_time(self):
        commit = int(subprocess.run(["git", "-C", SOURCE_DIR, "log", "-1", "--format=%ct"], check=True,
                                    capture_output=True, text=True).stdout)
        when = datetime.datetime.fromtimestamp(commit, datetime.timezone.utc).replace(tzinfo=None)
        # Made on its own, as a packager may: no time given it.
        with mock.patch.dict(os.environ):
            os.environ.pop("SOURCE_DATE_EPOCH", None)
            msi = make_msi("1.0.0", scratch(self))
        with olefile.OleFileIO(msi) as ole:
            summary = ole.get_metadata()
        self.assertEqual((summary.create_time, summary.last_saved_time), (when, when))
        files = cabinet_times(msi)
        self.assertEqual(sorted(files), ["LICENSE.txt", "Project1.exe"])
        self.assertEqual(set(files.values()), {when.replace(second=when.second - when.second % 2)})

    def test_one_build_makes_the_same_package_anywhere_at_any_time_and_another_build_another(self):
        first = make_msi("1.0.0", scratch(self))
        time.sleep(1.1)  # the summary's times are in seconds
        again = make_msi("1.0.0", scratch(self))
        with open(first, "rb") as one, open(again, "rb") as other:
            self.assertTrue(one.read() == other.read(), "the same build made two packages")
        other_build = make_msi("1.0.0", scratch(self), another_build(scratch(self)))
        self.assertNotEqual(package_code(other_build), package_code(first))
        self.assertEqual(product_code(other_build), product_code(first))

    def test_every_folder_it_makes_in_the_profile_is_removed_on_uninstall(self):
        # Windows' own rule for per-user packages: a folder made under the
        # user's profile stays after the uninstall unless a row of the
        # RemoveFile table removes it (Wine removes it anyway, so the uninstall
        # test cannot tell).
        parents = {row[0]: row[1] for row in table(MSI, "Directory")}

        def in_profile(folder):
            while folder:
                if folder == "LocalAppDataFolder":
                    return True
                folder = parents.get(folder)
            return False

        made = {folder for folder in parents if folder != "LocalAppDataFolder" and in_profile(folder)}
        removed = {row[3] for row in table(MSI, "RemoveFile") if row[2] == "" and row[4] in ("2", "3")}
        self.assertEqual(made - removed, set())
        self.assertIn("INSTALLDIR", made)


class Installer(unittest.TestCase):
    def setUp(self):
        self.display = PrivateDisplay()
        self.addCleanup(self.display.stop)
        self.prefix = os.path.join(scratch(self), "prefix")
        self.env = wine_prefix.environment(self.prefix, self.display.env)
        self.addCleanup(self.wine_stops)
        wine_prefix.make(self.prefix, self.env)  # a copy of a booted one, as a user's own would be
        user = os.path.join(self.prefix, "drive_c", "users", getpass.getuser())
        self.program = os.path.join(user, "AppData", "Local", "Programs", "Project1", "Project1.exe")
        self.shortcut = os.path.join(user, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs",
                                     "Project1.lnk")

    def wine(self, *command):
        return subprocess.run(["wine", *command], env=self.env, stdin=subprocess.DEVNULL, capture_output=True,
                              timeout=180).returncode

    def wine_stops(self):
        wine_prefix.remove(self.prefix, self.env)

    def msiexec(self, *arguments, quiet=True):
        """msiexec's exit code; what it said is kept in self.said, from its log."""
        log = os.path.join(self.prefix, "drive_c", "msiexec.log")
        if os.path.exists(log):
            os.remove(log)
        code = self.wine("msiexec", *arguments, *(["/qn"] if quiet else []), "/l*", "C:\\msiexec.log")
        self.said = ""
        if os.path.exists(log):
            with open(log, "rb") as file:
                data = file.read()
            self.said = data.decode("utf-16") if data[:2] == b"\xff\xfe" else data.decode("utf-8", "replace")
        return code

    def assert_refused_saying(self, code, message):
        """A refusal: a failure's exit code, and the message a user is shown, as the log has it."""
        self.assertNotEqual(code, 0)
        self.assertIn(message, self.said)

    def main_windows(self):
        return self.display.run("xdotool", "search", "--onlyvisible", "--name", "^Project1$", check=False).split()

    def start_installed(self):
        """The installed program, started from its folder, once its window shows."""
        started = subprocess.Popen(["wine", self.program], env=self.env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(started.kill)
        self.assertTrue(wait_until(self.main_windows, timeout=30), "the installed program showed no window")
        return started

    def installed_program_pids(self):
        """The processes running the installed program in this prefix."""
        return wine_processes("Project1.exe", self.prefix)

    def installed_bytes(self):
        with open(self.program, "rb") as program:
            return program.read()

    def entries(self):
        """Installed apps named Project1: {product code: {value: data}}, for the user and the machine."""
        found = {}
        for root in ("HKCU", "HKLM"):
            listing = subprocess.run(["wine", "reg", "query", "%s\\%s" % (root, UNINSTALL), "/s"], env=self.env,
                                     capture_output=True, text=True, timeout=60).stdout
            key, values = None, {}
            for line in listing.splitlines() + ["HKEY_"]:
                if line.startswith("HKEY_"):
                    if key and values.get("DisplayName") == "Project1":
                        found[key.rsplit("\\", 1)[-1]] = values
                    key, values = line.strip(), {}
                elif line.startswith("    ") and len(line.split(None, 2)) == 3:
                    name, _, data = line.split(None, 2)
                    values[name] = data.strip()
        return found

    def install(self, msi, *properties):
        copy = os.path.join(self.prefix, "drive_c", os.path.basename(msi))
        subprocess.run(["cp", msi, copy], check=True)
        return self.msiexec("/i", "C:\\" + os.path.basename(msi), *properties)

    def test_installs_for_the_user_starts_and_uninstalls_cleanly(self):
        # The package asks for no administrator: a per-user install (the
        # summary's word count says "no elevation needed", and ALLUSERS is
        # not set).
        summary = subprocess.run(["msiinfo", "suminfo", MSI], check=True, capture_output=True, text=True).stdout
        word_count = int(summary.split("Source: ", 1)[1].split()[0])
        self.assertTrue(word_count & 8, summary)
        properties = subprocess.run(["msiinfo", "export", MSI, "Property"], check=True, capture_output=True,
                                    text=True).stdout
        self.assertNotIn("ALLUSERS", properties)
        self.assertEqual(self.install(MSI), 0)
        self.assertTrue(os.path.isfile(self.program), "no program under LOCALAPPDATA\\Programs\\Project1")
        self.assertTrue(os.path.isfile(os.path.join(os.path.dirname(self.program), "LICENSE.txt")))
        # The shortcut in the user's Start menu names the installed program.
        with open(self.shortcut, "rb") as link:
            self.assertIn(b"AppData\\Local\\Programs\\Project1\\Project1.exe", link.read())
        code = product_code(MSI)
        entry = self.entries().get(code)
        self.assertTrue(entry, "no entry under installed apps")
        # The entry as Installed apps shows it, whole: its name, version,
        # publisher and size, and its Uninstall (no Modify or Repair).
        self.assertRegex(entry.pop("InstallDate", ""), r"^20\d{6}$")
        self.assertEqual(entry, {
            "DisplayName": "Project1", "DisplayVersion": "1.0.0", "Publisher": "Project1 developers",
            "Version": "0x1000000", "VersionMajor": "0x1", "VersionMinor": "0x0", "Language": "0x409",
            "EstimatedSize": "0x0", "Size": table_value(MSI, "Property", "ARPSIZE"), "InstallSource": "C:\\",
            "NoModify": "0x1", "NoRepair": "0x1", "WindowsInstaller": "0x1",
            "ModifyPath": "MsiExec.exe /X" + code, "UninstallString": "MsiExec.exe /X" + code})
        # Its icon: the package names the program's icon for it, which
        # Windows shows there (Wine's entry has no DisplayIcon).
        self.assertEqual(table_value(MSI, "Property", "ARPPRODUCTICON"), "Project1.ico")
        self.assertEqual([row[0] for row in table(MSI, "Icon")], ["Project1.ico"])
        # The installed program starts and shows its window; a silent install
        # started nothing itself.
        self.assertEqual(self.main_windows(), [])
        started = self.start_installed()
        started.kill()
        started.wait()
        subprocess.run(["wineserver", "-k"], env=self.env, capture_output=True)
        # And the uninstall takes it all away.
        self.assertEqual(self.msiexec("/x", code), 0)
        self.assertFalse(os.path.exists(self.program))
        self.assertFalse(os.path.exists(os.path.dirname(self.program)), "the program's folder stayed")
        self.assertFalse(os.path.exists(self.shortcut))
        self.assertEqual(self.entries(), {})

    def test_a_newer_version_replaces_the_older(self):
        newer = make_msi("1.0.1", scratch(self))
        self.assertEqual(self.install(MSI), 0)
        self.assertEqual(self.install(newer), 0)
        entries = self.entries()
        self.assertEqual(list(entries), [product_code(newer)], entries)
        self.assertEqual(entries[product_code(newer)]["DisplayVersion"], "1.0.1")
        self.assertTrue(os.path.isfile(self.program))
        self.assertTrue(os.path.isfile(self.shortcut))

    def test_an_older_version_is_refused_while_a_newer_is_installed(self):
        older = make_msi("0.9.0", scratch(self), another_build(scratch(self)))
        self.assertEqual(self.install(MSI), 0)
        installed = self.installed_bytes()
        self.assertNotEqual(self.install(older), 0)
        self.assertEqual(list(self.entries()), [product_code(MSI)])
        self.assertEqual(self.installed_bytes(), installed)
        # What the user is shown: the launch condition's message (Wine's log
        # leaves it out of a silent install).
        self.assertIn(["NOT WIX_DOWNGRADE_DETECTED", "A newer version of Project1 is already installed."],
                      table(older, "LaunchCondition"))

    def test_a_rebuild_of_the_installed_version_replaces_it_when_asked_and_any_build_uninstalls_it(self):
        rebuilt = make_msi("1.0.0", scratch(self), another_build(scratch(self)))
        self.assertEqual(self.install(MSI), 0)
        installed = self.installed_bytes()
        # Asked nothing, it refuses with the command that replaces it, and
        # leaves the installed build as it was.
        self.assert_refused_saying(self.install(rebuilt), "Another build of this version of Project1 is installed. "
                                   "To replace it, run: msiexec /i Project1.msi REINSTALL=ALL REINSTALLMODE=vamus")
        self.assertEqual(self.installed_bytes(), installed)
        # Asked to reinstall, it replaces it: one entry, the rebuild's files.
        self.assertEqual(self.install(rebuilt, "REINSTALL=ALL", "REINSTALLMODE=vamus"), 0)
        self.assertEqual(list(self.entries()), [product_code(MSI)])
        self.assertTrue(self.installed_bytes().endswith(b"another build"), "the rebuild's program was not installed")
        # The first build's package uninstalls what the rebuild installed.
        self.assertEqual(self.msiexec("/x", "C:\\" + os.path.basename(MSI)), 0)
        self.assertEqual(self.entries(), {})
        self.assertFalse(os.path.exists(os.path.dirname(self.program)), "the program's folder stayed")

    def test_an_uninstall_or_an_upgrade_closes_the_running_program_first(self):
        newer = make_msi("1.0.1", scratch(self), another_build(scratch(self)))
        for what, run in [("uninstall", lambda: self.msiexec("/x", product_code(MSI))),
                          ("upgrade", lambda: self.install(newer))]:
            with self.subTest(what):
                self.assertEqual(self.install(MSI), 0)
                started = self.start_installed()
                self.assertEqual(run(), 0)
                # It was asked to close as the system asks it, and closed by itself.
                self.assertEqual(started.wait(timeout=30), 0)
                if what == "uninstall":
                    self.assertEqual(self.entries(), {})
                    self.assertFalse(os.path.exists(os.path.dirname(self.program)), "the program's folder stayed")
                else:
                    self.assertEqual(list(self.entries()), [product_code(newer)])
                    self.assertTrue(self.installed_bytes().endswith(b"another build"), "the old program stayed")
                    self.assertEqual(self.msiexec("/x", product_code(newer)), 0)

    def test_a_program_that_does_not_close_stops_the_uninstall_before_anything_goes(self):
        self.assertEqual(self.install(MSI), 0)
        self.start_installed()
        pids = self.installed_program_pids()
        self.assertTrue(pids)
        for pid in pids:
            os.kill(pid, signal.SIGSTOP)
        try:
            self.assert_refused_saying(self.msiexec("/x", product_code(MSI)),
                                       "Project1 is running and did not close. Close it, then try again.")
        finally:
            for pid in pids:
                os.kill(pid, signal.SIGCONT)
        self.assertEqual(list(self.entries()), [product_code(MSI)])
        self.assertTrue(os.path.isfile(self.program))
        self.assertTrue(os.path.isfile(self.shortcut))

    def test_every_refusal_in_an_install_the_user_watches_stays_until_its_ok(self):
        rebuilt = make_msi("1.0.0", scratch(self), another_build(scratch(self)))
        self.assertEqual(self.install(MSI), 0)
        stopped = []

        def stop_the_program():
            self.start_installed()
            stopped.extend(self.installed_program_pids())
            for pid in stopped:
                os.kill(pid, signal.SIGSTOP)

        def go_on():
            for pid in stopped:
                try:
                    os.kill(pid, signal.SIGCONT)
                except ProcessLookupError:
                    pass

        self.addCleanup(go_on)
        # What each says is read from the silent installs' logs (above): an
        # install with its user interface logs no message it shows. Wine
        # shows no box for a launch condition (an older version over a
        # newer one); Windows does.
        for what, before, msi, arguments in [
            ("another build", None, rebuilt, ["/i"]),
            ("a program that does not close", stop_the_program, MSI, ["/x"]),
        ]:
            with self.subTest(what):
                if before:
                    before()
                copy = "C:\\" + what.replace(" ", "_") + ".msi"
                shutil.copy(msi, os.path.join(self.prefix, "drive_c", copy[3:]))
                installing = subprocess.Popen(["wine", "msiexec", *arguments, copy],
                                              env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                              stderr=subprocess.DEVNULL)
                self.addCleanup(installing.kill)
                boxes = lambda: self.display.run("xdotool", "search", "--onlyvisible", "--name", "^Windows Installer$",
                                                 check=False).split()
                box = wait_until(boxes, timeout=60)
                self.assertTrue(box, "no box")
                # Still there, and the installer still waiting, long after
                # anyone has seen it.
                time.sleep(3)
                self.assertEqual(boxes(), box)
                self.assertIsNone(installing.poll())
                self.display.run("xdotool", "key", "--window", box[0], "Return")
                self.assertNotEqual(installing.wait(timeout=60), 0)
                self.assertEqual(list(self.entries()), [product_code(MSI)])
                self.assertTrue(os.path.isfile(self.program))

    def test_an_install_the_user_watches_ends_with_the_program_started(self):
        # A double-click: msiexec with its whole user interface.
        shutil.copy(MSI, os.path.join(self.prefix, "drive_c", os.path.basename(MSI)))
        installing = subprocess.Popen(["wine", "msiexec", "/i", "C:\\" + os.path.basename(MSI)], env=self.env,
                                      stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(installing.kill)
        self.assertTrue(wait_until(self.main_windows, timeout=60), "no program at the end of the install")
        self.assertEqual(list(self.entries()), [product_code(MSI)])


if __name__ == "__main__":
    unittest.main()
