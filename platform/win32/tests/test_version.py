"""What a Windows user's Properties of Project1.exe show: the version
resource, read back from the built executable with exiftool, which reads it
as Windows does (the fixed numbers and the U.S. English strings)."""

import os
import subprocess
import unittest

EXECUTABLE = os.environ["EXECUTABLE"]
VERSION = os.environ["PROJECT_VERSION"]


def version_resource(path):
    listing = subprocess.run(["exiftool", "-s", "-FileVersionNumber", "-ProductVersionNumber", "-FileVersion",
                              "-ProductVersion", "-ProductName", "-CompanyName", "-FileDescription",
                              "-LegalCopyright", "-OriginalFileName", path],
                             check=True, capture_output=True, text=True).stdout
    return dict(tuple(part.strip() for part in line.split(":", 1)) for line in listing.splitlines())


class VersionResource(unittest.TestCase):
    def test_tells_its_version_product_publisher_and_file_name(self):
        found = version_resource(EXECUTABLE)
        self.assertEqual(found.get("FileVersionNumber"), VERSION + ".0")
        self.assertEqual(found.get("ProductVersionNumber"), VERSION + ".0")
        self.assertEqual(found.get("FileVersion"), VERSION)
        self.assertEqual(found.get("ProductVersion"), VERSION)
        self.assertEqual(found.get("ProductName"), "Project1")
        self.assertEqual(found.get("CompanyName"), "Project1 developers")
        self.assertEqual(found.get("OriginalFileName"), "Project1.exe")
        self.assertIn("polygon", found.get("FileDescription", ""))
        self.assertIn("MIT", found.get("LegalCopyright", ""))


if __name__ == "__main__":
    unittest.main()
