"""The page's zip as the build makes it (scripts/make-zip on the site):
every file of the site, folders before what they hold, each folder's
entries in the order of their names, whatever order the file system lists
them in (here one that lists them backwards)."""

import os
import runpy
import shutil
import tempfile
import unittest
import zipfile
from unittest import mock

REPOSITORY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..")
MAKE_ZIP = os.path.join(REPOSITORY, "scripts", "make-zip")
SITE = os.environ.get("PROJECT1_SITE", "")


class WebZip(unittest.TestCase):
    def scratch(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        return folder

    def zipped(self, folder, name):
        make_zip = runpy.run_path(MAKE_ZIP, run_name="make_zip")
        listdir = os.listdir
        archive = os.path.join(self.scratch(), "Project1-web.zip")
        with mock.patch("os.listdir", lambda path: sorted(listdir(path), reverse=True)):
            make_zip["main"](archive, folder, name)
        with zipfile.ZipFile(archive) as read:
            return read.namelist()

    def files_of(self, folder, name):
        found = []
        for top, folders, files in os.walk(os.path.join(folder, name)):
            relative = os.path.relpath(top, folder)
            found.append(relative + "/")
            found.extend(os.path.join(relative, f) for f in files)
        return found

    def test_the_site_s_files_are_zipped_in_the_order_of_their_names(self):
        if not os.path.isdir(SITE):
            self.skipTest("no site built")
        folder, name = os.path.split(os.path.normpath(SITE))
        members = self.zipped(folder, name)
        self.assertEqual(sorted(members), sorted(self.files_of(folder, name)))
        self.assertGreater(len(members), 5)
        # Depth first, each folder's entries by name: the order of the paths' parts.
        self.assertEqual(members, sorted(members, key=lambda m: m.rstrip("/").split("/")))

    def test_a_folder_listed_in_any_order_is_zipped_by_name(self):
        folder = self.scratch()
        for path in ("site/b.js", "site/a/z.txt", "site/a/b.txt", "site/c.html", "site/B.css"):
            os.makedirs(os.path.dirname(os.path.join(folder, path)), exist_ok=True)
            with open(os.path.join(folder, path), "w") as file:
                file.write(path)
        self.assertEqual(self.zipped(folder, "site"),
                         ["site/", "site/B.css", "site/a/", "site/a/b.txt", "site/a/z.txt", "site/b.js", "site/c.html"])


if __name__ == "__main__":
    unittest.main()
