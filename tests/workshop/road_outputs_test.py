#!/usr/bin/env python3
"""The tests of scripts/road-outputs: what it holds of a road folder, what it writes as a name and what it
leaves, and what a check says when an output changed, came or went."""

import datetime
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "..", "scripts", "road-outputs")


def run(*args):
    result = subprocess.run([sys.executable, SCRIPT, *args], capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


class RoadOutputsTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.road = os.path.join(self.tmp.name, "build", "road", "Small")
        self.build = os.path.join(self.tmp.name, "build")
        self.approved = os.path.join(self.tmp.name, "approved", "Small.txt")
        program = b"G81 X41.50 Y37.00 Z-12.00 R2 T1\r\nG81 X73.50 Y37.00 Z-12.00 R2 T1\r\n"
        write(os.path.join(self.road, "NC/Small/Base 1/001_Side.nc"), program)
        write(os.path.join(self.road, "Lists/List (Unit) - Small.csv"), b"1,Base 1,600,720,560\n")
        write(os.path.join(self.road, "Small-dump.txt"), b"object #1\n")
        for ignored in ["Lists/List (Unit) - Small.xlsx", "Pictures/plan.png", "lw/LW Resources/Boards.txt",
                        "LWNCLog.txt", "Road/04-CuttingList.txt", "Exchange/morvane/x.db"]:
            write(os.path.join(self.road, ignored), b"anything\n")

    def tearDown(self):
        self.tmp.cleanup()

    def show(self):
        status, text = run("show", "--build", self.build, self.road)
        self.assertEqual(status, 0, text)
        return text

    def check(self):
        return run("check", "--build", self.build, "--approved", self.approved, self.road)

    def approve(self):
        status, text = run("write", "--build", self.build, "--approved", self.approved, self.road)
        self.assertEqual(status, 0, text)
        return text

    def test_holds_the_workshops_outputs_sorted_and_the_dump_by_its_hash(self):
        text = self.show()
        headers = [line for line in text.splitlines() if line.startswith("== ")]
        self.assertEqual([h.split(" sha256")[0] for h in headers],
                         ["== Lists/List (Unit) - Small.csv", "== NC/Small/Base 1/001_Side.nc (CRLF)",
                          "== Small-dump.txt"])
        self.assertIn("G81 X41.50 Y37.00 Z-12.00 R2 T1\nG81 X73.50", text)
        self.assertRegex(headers[2], r"sha256 [0-9a-f]{64} lines 1$")

    def test_what_differs_between_runs_is_named_and_a_value_a_user_reads_is_left(self):
        today = datetime.date.today()
        road, build = self.road, self.build
        cases = [
            ("Customer:,Item:,%s," % today.strftime("%d.%m.%Y"), "Customer:,Item:,<date>,"),
            ("Erstellt=%s" % today.strftime("%Y-%m-%d"), "Erstellt=<date>"),
            ("delivery 01.02.2020", "delivery 01.02.2020"),
            ("1%s5" % today.strftime("%d.%m.%Y"), "1%s5" % today.strftime("%d.%m.%Y")),
            ("exported to %s/Small parts.csv." % road, "exported to <road>/Small parts.csv."),
            ('edit 30 "%s\\NC\\"' % road.replace("/", "\\"), 'edit 30 "<road>\\NC\\"'),
            ('2="%s\\\\Road\\\\Cabinet.bxf"' % road.replace("/", "\\\\"), '2="<road>\\\\Road\\\\Cabinet.bxf"'),
            ("lwhost %s/bin/lwhost" % build, "lwhost <build>/bin/lwhost"),
            ("id {69F52C94-E4DD-4C2D-A311-BD7354A2B95A} again {69f52c94-e4dd-4c2d-a311-bd7354a2b95a} "
             "other {00000000-0000-0000-0000-000000000001}", "id <guid 1> again <guid 1> other <guid 2>"),
            ("payload=00267B" + "".join("%02X" % ord(c) for c in "{D1FA0079-48EC-4E0E-B612-6D3DE70A1E20}")[2:],
             "payload=0026<guid 1>"),
            ("X41.50 Y37.00 600 x 720", "X41.50 Y37.00 600 x 720"),
        ]
        for line, expected in cases:
            with self.subTest(line=line):
                write(os.path.join(self.road, "Exchange/exchange.txt"), (line + "\n").encode())
                text = self.show()
                held = text.split("== Exchange/exchange.txt\n")[1].split("\n")[0]
                self.assertEqual(held, expected)

    def test_the_dialogs_database_cache_progress_is_left_out_of_a_transcripts_hash(self):
        transcript = os.path.join(self.road, "Road/19-FramePane-ui.txt")
        write(transcript, b'dialog "Frame"\n  button 1 "OK"\n')
        before = self.show()
        write(transcript, b'dialog "Frame"\nprogress "Creating database cache" opened\n'
                          b'progress "Creating database cache" closed: meter 77/77\n  button 1 "OK"\n')
        self.assertEqual(self.show(), before)
        write(transcript, b'dialog "Frame"\n  button 1 "Cancel"\n')
        self.assertNotEqual(self.show(), before)

    def test_an_approved_road_passes_and_a_changed_new_or_missing_output_fails_with_its_lines(self):
        self.assertIn("written, 3 files", self.approve())
        status, text = self.check()
        self.assertEqual(status, 0, text)

        side = os.path.join(self.road, "NC/Small/Base 1/001_Side.nc")
        write(side, b"G81 X41.50 Y37.00 Z-12.00 R2 T1\r\nG81 X74.50 Y37.00 Z-12.00 R2 T1\r\n")
        write(os.path.join(self.road, "NC/Small/Base 1/002_Top.nc"), b"G0 X0\r\n")
        os.remove(os.path.join(self.road, "Lists/List (Unit) - Small.csv"))
        write(os.path.join(self.road, "Small-dump.txt"), b"object #2\n")
        status, text = self.check()
        self.assertEqual(status, 1, text)
        self.assertIn("  different: NC/Small/Base 1/001_Side.nc\n"
                      "    approved     2: G81 X73.50 Y37.00 Z-12.00 R2 T1\n"
                      "    now          2: G81 X74.50 Y37.00 Z-12.00 R2 T1\n", text)
        self.assertIn("  new: NC/Small/Base 1/002_Top.nc\n", text)
        self.assertIn("  missing: Lists/List (Unit) - Small.csv\n", text)
        self.assertRegex(text, r"  different: Small-dump.txt\n    approved sha256 [0-9a-f]{16} lines 1\n"
                               r"    now      sha256 [0-9a-f]{16} lines 1\n")
        self.assertIn("scripts/approve-roads Small", text)

        text = self.approve()
        self.assertIn("4 files changed", text)
        status, text = self.check()
        self.assertEqual(status, 0, text)

    def test_line_ends_and_lines_like_headers_are_held(self):
        side = os.path.join(self.road, "NC/Small/Base 1/001_Side.nc")
        write(side, b"== not a header\r\n\\ a backslash\r\nlast")
        self.approve()
        status, text = self.check()
        self.assertEqual(status, 0, text)
        for changed in [b"== not a header\n\\ a backslash\nlast", b"== not a header\r\n\\ a backslash\r\nlast\r\n"]:
            with self.subTest(changed=changed):
                write(side, changed)
                status, text = self.check()
                self.assertEqual(status, 1, text)
                self.assertIn("    line ends: approved CRLF, no newline at end, now", text)

    def test_a_missing_approved_copy_fails(self):
        status, text = self.check()
        self.assertEqual(status, 1, text)
        self.assertIn("no approved outputs of the kitchen Small (3 files now)", text)


if __name__ == "__main__":
    unittest.main()
