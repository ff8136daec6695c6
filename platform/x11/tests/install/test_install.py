"""What `cmake --install` and `cpack -G DEB` give a user: the program, its
menu entry, icons, manual page and licence, and a package that Debian's
checker accepts and that pulls in what the program needs."""

import gzip
import io
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile
import time
import unittest
from xml.etree import ElementTree

from PIL import Image

BUILD_DIR = os.environ["BUILD_DIR"]
SOURCE_DIR = os.environ["SOURCE_DIR"]
ICON_SIZES = (32, 48, 64, 128, 256)

sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "e2e"))
from build_under_test import launch  # noqa: E402
from displays import PrivateDisplay  # noqa: E402
from waiting import wait_until  # noqa: E402

def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


METAINFO = "share/metainfo/org.example.project1.metainfo.xml"
# The accessibility layer, which the program loads once an assistive technology is on.
INSTALLED = ["bin/Project1", os.environ["ACCESSIBILITY_MODULE"], "share/applications/Project1.desktop", METAINFO, "share/man/man6/Project1.6.gz",
             "share/doc/project1/copyright", "share/doc/project1/changelog.gz"] + [
    "share/icons/hicolor/%dx%d/apps/Project1.png" % (s, s) for s in ICON_SIZES]


class Install(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = tempfile.mkdtemp()
        cls.addClassCleanup(shutil.rmtree, cls.prefix, ignore_errors=True)
        subprocess.run(["cmake", "--install", BUILD_DIR, "--prefix", cls.prefix, "--strip"], check=True,
                       capture_output=True)

    def test_layout(self):
        for path in INSTALLED:
            self.assertTrue(os.path.isfile(os.path.join(self.prefix, path)), path)
        self.assertTrue(os.access(os.path.join(self.prefix, "bin/Project1"), os.X_OK))

    def test_program_is_stripped_as_the_package_has_it(self):
        sections = subprocess.run(["readelf", "-SW", os.path.join(self.prefix, "bin/Project1")], check=True,
                                  capture_output=True, text=True).stdout
        self.assertNotIn(".symtab", sections)
        self.assertNotIn(".debug_info", sections)

    def test_install_directories_are_honoured(self):
        configured = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, configured, ignore_errors=True)
        subprocess.run(["cmake", "-S", SOURCE_DIR, "-B", configured, "-DPROJECT1_TESTS=OFF",
                        "-DCMAKE_INSTALL_BINDIR=games", "-DCMAKE_INSTALL_DATADIR=data",
                        "-DCMAKE_INSTALL_MANDIR=manuals", "-DCMAKE_INSTALL_DOCDIR=documents"],
                       check=True, capture_output=True)
        scripts = ""
        for folder, _, files in os.walk(configured):
            scripts += "".join(read(os.path.join(folder, f)) for f in files if f == "cmake_install.cmake")
        for path in ['"${CMAKE_INSTALL_PREFIX}/games"', '"${CMAKE_INSTALL_PREFIX}/data/applications"',
                     '"${CMAKE_INSTALL_PREFIX}/data/icons/hicolor/48x48/apps"', '"${CMAKE_INSTALL_PREFIX}/manuals/man6"',
                     '"${CMAKE_INSTALL_PREFIX}/documents"']:
            self.assertIn(path, scripts)
        self.assertNotIn('"${CMAKE_INSTALL_PREFIX}/bin"', scripts)
        self.assertNotIn('"${CMAKE_INSTALL_PREFIX}/share', scripts)

    def test_menu_entry_is_valid_and_read_whole(self):
        entry = os.path.join(self.prefix, "share/applications/Project1.desktop")
        result = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stdout), (0, ""))
        lines = read(entry).splitlines()
        self.assertEqual(lines[0], "[Desktop Entry]")
        keys = dict(line.split("=", 1) for line in lines[1:])
        # Every key, as a menu reads it: a program of its own window, filed
        # under Games by its main category, named in Russian too.
        self.assertEqual(keys, {
            "Type": "Application",
            "Name": "Project1",
            "GenericName": "Bouncing Polygon",
            "GenericName[ru]": "Прыгающий многоугольник",
            "Comment": "A polygon that bounces off the edges of its window",
            "Comment[ru]": "Многоугольник, отскакивающий от краёв своего окна",
            "Keywords": "polygon;animation;bounce;lines;toy;",
            "Keywords[ru]": "многоугольник;анимация;отскок;линии;игрушка;",
            "Icon": "Project1",
            "TryExec": "Project1",
            "Exec": "Project1",
            "Terminal": "false",
            "Categories": "Game;Amusement;",
            "StartupWMClass": "Project1",
        })

    def test_software_centres_find_its_description_licence_and_screenshot(self):
        metainfo = os.path.join(self.prefix, METAINFO)
        # As built, with the addresses it checks reached (none are set).
        result = subprocess.run(["appstreamcli", "validate", "--pedantic", metainfo], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertEqual([line for line in result.stdout.splitlines() if line[:2] in ("E:", "W:", "I:", "P:")], [],
                         result.stdout)
        root = ElementTree.parse(metainfo).getroot()
        self.assertEqual(root.get("type"), "desktop-application")
        self.assertEqual(root.findtext("id"), "org.example.project1")
        self.assertEqual(root.findtext("project_license"), "MIT")
        launchable = root.find("launchable")
        self.assertEqual((launchable.get("type"), launchable.text), ("desktop-id", "Project1.desktop"))
        self.assertTrue(os.path.isfile(os.path.join(self.prefix, "share/applications", launchable.text)))
        self.assertEqual(root.findtext("provides/binary"), "Project1")
        # No address that leads nowhere: the home page and the screenshot
        # come once whoever publishes the package sets them.
        self.assertIsNone(root.find("url"))
        self.assertIsNone(root.find("screenshots"))
        self.assertIsNotNone(root.find("content_rating"))
        language = "{http://www.w3.org/XML/1998/namespace}lang"
        self.assertEqual({e.get(language) for e in root.findall("summary")}, {None, "ru"})
        self.assertEqual({p.get(language) for p in root.findall("description/p")}, {None, "ru"})
        self.assertEqual(root.find("releases/release").get("version"), "1.0.0")
        # Filed where the menu entry is: the same categories.
        self.assertEqual([c.text for c in root.findall("categories/category")], ["Game", "Amusement"])
        self.assertEqual([child.tag for child in root], [
            "id", "metadata_license", "project_license", "name", "summary", "summary", "description", "launchable",
            "developer_name", "content_rating", "categories", "provides", "releases"])

    def test_icons_are_the_application_icon_sampled_sharp(self):
        icon = Image.open(os.path.join(SOURCE_DIR, "app/main_icon.xpm")).convert("RGBA")
        self.assertEqual(icon.size, (32, 32))
        colours = set(icon.getdata())
        for size in ICON_SIZES:
            with self.subTest(size=size):
                png = Image.open(os.path.join(self.prefix, "share/icons/hicolor/%dx%d/apps/Project1.png" % (size, size)))
                self.assertEqual(png.size, (size, size))
                png = png.convert("RGBA")
                # Every pixel is the icon's pixel under its centre: no blend, no shift.
                source = lambda v: int((v + 0.5) * 32 / size)
                for y in range(size):
                    for x in range(size):
                        self.assertEqual(png.getpixel((x, y)), icon.getpixel((source(x), source(y))), (x, y))
                self.assertEqual(set(png.getdata()), colours)

    def test_manual_page_renders_without_warnings(self):
        page = os.path.join(self.prefix, "share/man/man6/Project1.6.gz")
        result = subprocess.run(["man", "--warnings", "-l", page], capture_output=True, text=True,
                                env=dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8"))
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr, "")
        for heading in ["NAME", "SYNOPSIS", "DESCRIPTION", "CONTROLS", "OPTIONS", "FILES", "EXIT STATUS"]:
            self.assertIn("\n" + heading + "\n", result.stdout)
        self.assertIn("Старт", result.stdout)

    def test_licence_is_mit_and_names_fltk(self):
        copyright_file = read(os.path.join(self.prefix, "share/doc/project1/copyright"))
        licence = read(os.path.join(SOURCE_DIR, "LICENSE"))
        self.assertTrue(licence.startswith("MIT License"))
        self.assertIn("License: Expat\n", copyright_file)
        self.assertIn("LGPL-2+ with FLTK exception", copyright_file)
        # The same permission text in both.
        self.assertIn(" Permission is hereby granted, free of charge,", copyright_file)
        self.assertIn("Permission is hereby granted, free of charge,", licence)
        changelog = gzip.open(os.path.join(self.prefix, "share/doc/project1/changelog.gz")).read().decode()
        self.assertRegex(changelog, r"^project1 \(1\.0\.0\) unstable; urgency=medium\n")

    def test_installed_program_starts(self):
        display = PrivateDisplay()
        self.addCleanup(display.stop)
        program = subprocess.Popen(launch(os.path.join(self.prefix, "bin/Project1")), env=display.env,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(program.kill)
        self.assertTrue(wait_until(lambda: display.run("xdotool", "search", "--onlyvisible", "--class", "^Project1$",
                                                       check=False).strip(), timeout=10))

    def test_home_holds_only_what_the_manual_page_names(self):
        page = subprocess.run(["man", "-l", os.path.join(self.prefix, "share/man/man6/Project1.6.gz")],
                              capture_output=True, text=True, check=True,
                              env=dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8")).stdout
        files = page.split("\nFILES\n", 1)[1].split("\nEXIT STATUS\n", 1)[0]
        named = {line.strip()[2:] for line in files.splitlines() if line.strip().startswith("~/")}
        self.assertEqual(named, {".fltk/fltk.org/fltk.prefs"})
        home = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, home, ignore_errors=True)
        display = PrivateDisplay()
        self.addCleanup(display.stop)
        env = dict(display.env, HOME=home)
        env.pop("XDG_CONFIG_HOME", None)
        env.pop("XDG_CACHE_HOME", None)
        program = subprocess.Popen(launch(os.path.join(self.prefix, "bin/Project1")), env=env,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(program.kill)
        window = wait_until(lambda: display.run("xdotool", "search", "--onlyvisible", "--class", "^Project1$",
                                                check=False).split(), timeout=10)
        self.assertTrue(window)
        # Keys, a click on "Старт" and on it again, then the red cross.
        display.run("xdotool", "key", "--window", window[0], "Up", "Up", "Tab")
        for x in (90, 90, 124):
            display.run("xdotool", "mousemove", "--window", window[0], str(x), "12", "click", "1")
            time.sleep(0.3)
        self.assertEqual(program.wait(timeout=10), 0)
        kept = {os.path.relpath(os.path.join(folder, f), home) for folder, _, names in os.walk(home) for f in names}
        self.assertLessEqual(kept, named)


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        out = tempfile.mkdtemp()
        cls.addClassCleanup(shutil.rmtree, out, ignore_errors=True)
        # cpack run on its own, as a packager may: no time given it.
        alone = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"}
        cls.said = subprocess.run(["cpack", "-G", "DEB", "--config", os.path.join(BUILD_DIR, "CPackConfig.cmake"),
                                   "-B", out], check=True, capture_output=True, text=True, env=alone).stderr
        packages = [f for f in os.listdir(out) if f.endswith(".deb")]
        assert len(packages) == 1, packages
        cls.package = os.path.join(out, packages[0])

    def field(self, name):
        return subprocess.run(["dpkg-deb", "-f", self.package, name], check=True, capture_output=True,
                              text=True).stdout.strip()

    def test_debian_checker_finds_nothing_to_say(self):
        # Not even an information or a pedantic note, such as an override
        # that no longer matches anything. Lintian leaves a database of what
        # it read of the binaries (mldbm-elf-*) in its temporary folder: one
        # of the test's own.
        scratch = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, scratch, ignore_errors=True)
        result = subprocess.run(["lintian", "--pedantic", "--display-info", "--fail-on", "error,warning,info,pedantic",
                                 self.package], capture_output=True, text=True, env=dict(os.environ, TMPDIR=scratch))
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertEqual(result.stdout, "")

    def test_packaging_names_the_placeholders_still_to_set(self):
        for setting in ["PROJECT1_MAINTAINER (Project1 developers <project1@example.org>)",
                        "PROJECT1_APPSTREAM_ID (org.example.project1)", "PROJECT1_HOMEPAGE (not set)",
                        "PROJECT1_SCREENSHOT (not set)"]:
            self.assertIn("\n  " + setting, self.said)

    def test_package_holds_the_install_and_depends_on_the_runtime(self):
        self.assertEqual(self.field("Package"), "project1")
        self.assertEqual(self.field("Section"), "x11")
        self.assertNotIn("localhost", self.field("Maintainer"))
        depends = [d.split()[0] for d in self.field("Depends").split(", ")]
        for needed in ["libfltk1.3", "libx11-6", "libstdc++6", "fonts-liberation2", "libatk1.0-0", "libatk-bridge2.0-0",
                       "libglib2.0-0"]:
            self.assertIn(needed, depends)
        contents = subprocess.run(["dpkg-deb", "-c", self.package], check=True, capture_output=True, text=True).stdout
        for path in INSTALLED:
            self.assertIn("./usr/" + path, contents)

    def test_every_file_in_it_has_the_last_commit_s_time(self):
        commit = int(subprocess.run(["git", "-C", SOURCE_DIR, "log", "-1", "--format=%ct"], check=True,
                                    capture_output=True, text=True).stdout)
        for part in ("--ctrl-tarfile", "--fsys-tarfile"):
            listing = subprocess.run(["dpkg-deb", part, self.package], check=True, capture_output=True).stdout
            with tarfile.open(fileobj=io.BytesIO(listing)) as tar:
                times = {member.name: member.mtime for member in tar.getmembers()}
            self.assertGreaterEqual(len(times), 2, part)
            self.assertEqual({name: t for name, t in times.items() if t != commit}, {}, part)

    def test_binary_is_hardened_and_stripped(self):
        unpacked = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, unpacked, ignore_errors=True)
        subprocess.run(["dpkg-deb", "-x", self.package, unpacked], check=True)
        binary = os.path.join(unpacked, "usr/bin/Project1")
        sections = subprocess.run(["readelf", "-SW", binary], check=True, capture_output=True, text=True).stdout
        dynamic = subprocess.run(["readelf", "-dW", binary], check=True, capture_output=True, text=True).stdout
        program = subprocess.run(["readelf", "-lW", binary], check=True, capture_output=True, text=True).stdout
        self.assertNotIn(".symtab", sections)
        self.assertNotIn(".comment", sections)
        self.assertIn("GNU_RELRO", program)
        self.assertRegex(dynamic, r"\(FLAGS\)\s+BIND_NOW|\(FLAGS_1\).*NOW")
        self.assertIn("__stack_chk_fail", subprocess.run([os.environ.get("NM") or "nm", "-D", binary], capture_output=True, text=True).stdout)


class PublishingSettings(unittest.TestCase):
    """What the software centres show of the publisher (the id, the home page,
    the screenshot's address) and the package's maintainer are set when the
    build is configured; until they are, packaging names the placeholders
    (DebianPackage), and configuring, a build for use here, does not."""

    def configure(self, *settings):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        said = subprocess.run(["cmake", "-S", SOURCE_DIR, "-B", folder, "-DPROJECT1_TESTS=OFF", *settings],
                              check=True, capture_output=True, text=True).stderr
        return folder, said

    def test_set_at_configure_time_and_the_placeholders_named_until_then(self):
        folder, said = self.configure("-DPROJECT1_MAINTAINER=A Publisher <a@publisher.test>",
                                      "-DPROJECT1_APPSTREAM_ID=org.publisher.project1",
                                      "-DPROJECT1_HOMEPAGE=https://publisher.test/project1/",
                                      "-DPROJECT1_SCREENSHOT=https://publisher.test/window.png")
        self.assertNotIn("placeholder", said)
        root = ElementTree.parse(os.path.join(folder, "platform/x11/desktop/org.publisher.project1.metainfo.xml"))
        self.assertEqual(root.findtext("id"), "org.publisher.project1")
        self.assertEqual(root.findtext("url[@type='homepage']"), "https://publisher.test/project1/")
        self.assertEqual(root.findtext("screenshots/screenshot/image"), "https://publisher.test/window.png")
        self.assertIn("A Publisher <a@publisher.test>", read(os.path.join(folder, "platform/x11/desktop/changelog")))
        metainfo = os.path.join(folder, "platform/x11/desktop/org.publisher.project1.metainfo.xml")
        result = subprocess.run(["appstreamcli", "validate", "--no-net", "--pedantic", metainfo], capture_output=True,
                                text=True)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertEqual([line for line in result.stdout.splitlines() if line[:2] in ("E:", "W:", "I:", "P:")], [],
                         result.stdout)
        self.assertIn('set(placeholders "")', self.read_package_time(folder))

        folder, said = self.configure()
        self.assertNotIn("placeholder", said)
        self.assertIn("PROJECT1_HOMEPAGE (not set)", self.read_package_time(folder))

    def test_only_the_home_page_set_gives_the_screenshot_beneath_it(self):
        folder, _ = self.configure("-DPROJECT1_HOMEPAGE=https://publisher.test/project1/")
        root = ElementTree.parse(os.path.join(folder, "platform/x11/desktop/org.example.project1.metainfo.xml"))
        self.assertEqual(root.findtext("screenshots/screenshot/image"),
                         "https://publisher.test/project1/screenshots/window.png")

    @staticmethod
    def read_package_time(folder):
        return read(os.path.join(folder, "package_time.cmake"))


if __name__ == "__main__":
    unittest.main()
