#!/usr/bin/env python3
"""scripts/kitchen-page: the page replaces a link at its name (or at the name of its old temporary file)
instead of writing through it, and says so when the NC folder it shows holds an export that did not
finish."""

import os
import subprocess
import sys
import tempfile
import unittest

ROOT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
PAGE = os.path.join(ROOT, "scripts", "kitchen-page")
TOLD = "did not finish"


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class KitchenPageFiles(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.out = os.path.join(self.folder.name, "out")
        os.makedirs(self.out)

    def tearDown(self):
        self.folder.cleanup()

    def page(self):
        subprocess.run([sys.executable, PAGE, self.out, "Kitchen"], check=True, stdout=subprocess.DEVNULL)
        return read(os.path.join(self.out, "Kitchen.html"))

    def test_a_link_at_the_page_or_its_temporary_name_is_replaced_not_written_through(self):
        elsewhere = {name: os.path.join(self.folder.name, name) for name in ("page.txt", "temporary.txt")}
        for path in elsewhere.values():
            write(path, "elsewhere")
        os.symlink(elsewhere["page.txt"], os.path.join(self.out, "Kitchen.html"))
        os.symlink(elsewhere["temporary.txt"], os.path.join(self.out, "Kitchen.html.tmp"))
        self.assertIn("<h1>Kitchen</h1>", self.page())
        for path in elsewhere.values():
            self.assertEqual("elsewhere", read(path), path)
        page = os.path.join(self.out, "Kitchen.html")
        self.assertFalse(os.path.islink(page))
        self.assertTrue(os.path.isfile(page))
        self.assertEqual([], [n for n in os.listdir(self.out) if ".lwtmp-" in n], "no temporary file is left")

    def test_an_export_that_did_not_finish_is_told(self):
        nc = os.path.join(self.out, "NC", "Kitchen")
        write(os.path.join(nc, "Base 1", "001_Side.nc"), "(WORKPIECE Side UNIT Base 1)\n")
        write(os.path.join(nc, "Export not finished.txt"), "process 1\n")
        self.assertIn(TOLD, self.page())
        os.remove(os.path.join(nc, "Export not finished.txt"))
        self.assertNotIn(TOLD, self.page())


if __name__ == "__main__":
    unittest.main()
