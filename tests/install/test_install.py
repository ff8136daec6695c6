"""What `cmake --install` and `cpack -G DEB` give a user: the program, its
menu entry and its icon, and a package that pulls in what the program needs."""

import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

BUILD_DIR = os.environ["BUILD_DIR"]
SOURCE_DIR = os.environ["SOURCE_DIR"]
ICON_SIZES = (32, 64, 128, 256)

sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "e2e"))
from harness import PrivateDisplay, wait_until  # noqa: E402


def decode_png(path):
    """(width, height, RGBA bytes) of an 8-bit RGBA, non-interlaced PNG."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour_type, _, _, interlace = header
    assert (depth, colour_type, interlace) == (8, 6, 0)
    raw, stride, rows, previous = zlib.decompress(idat), 4 * width, [], bytes(4 * width)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b, c = previous[i], previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, b"".join(rows)


def decode_xpm(path):
    """(width, height, RGBA bytes) of the XPM file, read independently of the program."""
    strings = re.findall(r'"([^"]*)"', open(path).read())
    width, height, colours, cpp = map(int, strings[0].split())
    palette = {}
    for line in strings[1:1 + colours]:
        key, value = line[:cpp], line[cpp:].split()[-1]
        palette[key] = b"\0\0\0\0" if value == "None" else bytes.fromhex(value[1:]) + b"\xff"
    pixels = b"".join(palette[row[x * cpp:(x + 1) * cpp]] for row in strings[1 + colours:1 + colours + height]
                      for x in range(width))
    return width, height, pixels


class Install(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = tempfile.mkdtemp()
        subprocess.run(["cmake", "--install", BUILD_DIR, "--prefix", cls.prefix], check=True,
                       capture_output=True)

    def test_layout(self):
        expected = ["bin/Project1", "share/applications/Project1.desktop"] + [
            "share/icons/hicolor/%dx%d/apps/Project1.png" % (s, s) for s in ICON_SIZES]
        for path in expected:
            self.assertTrue(os.path.isfile(os.path.join(self.prefix, path)), path)
        self.assertTrue(os.access(os.path.join(self.prefix, "bin/Project1"), os.X_OK))

    def test_menu_entry_is_valid_and_names_the_program(self):
        entry = os.path.join(self.prefix, "share/applications/Project1.desktop")
        result = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stdout), (0, ""))
        text = open(entry).read()
        for line in ["Name=Project1", "Exec=Project1", "Icon=Project1", "StartupWMClass=Project1"]:
            self.assertIn(line, text.splitlines())
        self.assertRegex(text, r"\nComment=.+\n")
        self.assertRegex(text, r"\nCategories=.+;\n")

    def test_icons_are_the_application_icon(self):
        width, height, icon = decode_xpm(os.path.join(SOURCE_DIR, "app/main_icon.xpm"))
        self.assertEqual((width, height), (32, 32))
        for size in ICON_SIZES:
            png = decode_png(os.path.join(self.prefix, "share/icons/hicolor/%dx%d/apps/Project1.png" % (size, size)))
            factor = size // 32
            self.assertEqual(png[:2], (size, size))
            for y in range(0, size, 7):
                for x in range(0, size, 5):
                    source = ((y // factor) * 32 + x // factor) * 4
                    self.assertEqual(png[2][(y * size + x) * 4:(y * size + x + 1) * 4], icon[source:source + 4],
                                     (size, x, y))

    def test_installed_program_starts(self):
        display = PrivateDisplay()
        self.addCleanup(display.stop)
        program = subprocess.Popen([os.path.join(self.prefix, "bin/Project1")], env=display.env,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(program.kill)
        self.assertTrue(wait_until(lambda: display.run("xdotool", "search", "--onlyvisible", "--name", "^Form1$",
                                                       check=False).strip(), timeout=10))


class DebianPackage(unittest.TestCase):
    def test_package_holds_the_install_and_depends_on_the_runtime(self):
        out = tempfile.mkdtemp()
        subprocess.run(["cpack", "-G", "DEB", "--config", os.path.join(BUILD_DIR, "CPackConfig.cmake"), "-B", out],
                       check=True, capture_output=True)
        packages = [f for f in os.listdir(out) if f.endswith(".deb")]
        self.assertEqual(len(packages), 1)
        package = os.path.join(out, packages[0])
        field = lambda name: subprocess.run(["dpkg-deb", "-f", package, name], check=True, capture_output=True,
                                            text=True).stdout.strip()
        self.assertEqual(field("Package"), "project1")
        depends = [d.split()[0] for d in field("Depends").split(", ")]
        for needed in ["libfltk1.3", "libx11-6", "libstdc++6", "fonts-dejavu-core"]:
            self.assertIn(needed, depends)
        contents = subprocess.run(["dpkg-deb", "-c", package], check=True, capture_output=True, text=True).stdout
        for path in ["./usr/bin/Project1", "./usr/share/applications/Project1.desktop",
                     "./usr/share/icons/hicolor/32x32/apps/Project1.png"]:
            self.assertIn(path, contents)


if __name__ == "__main__":
    unittest.main()
