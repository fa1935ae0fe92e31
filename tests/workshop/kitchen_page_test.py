#!/usr/bin/env python3
"""The tests of scripts/kitchen-page and of the road on names a user may give: the sample kitchen's page
with each unit once and its boards, the units matched to the folders the NC export named for them, the
page of the latest export after a second one, and the road through every step on a small kitchen
(page/SameNames.uiscript) named "My kitchen", "Smith: kitchen" and "Cuisine d'\u00e9t\u00e9", its cabinets named
with blanks, quotes and accented letters, every name as typed in every output.

  kitchen_page_test.py LWHOST SAMPLE-ROAD-FOLDER WORK-FOLDER
"""

import csv
import html
import os
import re
import shutil
import subprocess
import sys
import unittest
import urllib.parse

import script_module

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKOUT = os.path.dirname(os.path.dirname(HERE))
PROGRAM = os.path.join(CHECKOUT, "data")
LWHOST, SAMPLE, WORK = [os.path.abspath(a) if a else None for a in (sys.argv[1:4] + [None] * 3)[:3]]
page = script_module.load("kitchen-page")


def sections(path):
    """The page's units: the unit count it states, [(id, heading, [program links])] of its cabinets, the
    line that states them and the cabinets' part of the page."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    text = text[text.index('<h2 id="cabinets">'):]
    count = re.search(r"<p>(\d+) units;.*", text)
    found = []
    for m in re.finditer(r'<h3 id="([^"]*)">(.*?)</h3>(.*?)(?=<h3 |</body>)', text, re.S):
        programs = [urllib.parse.unquote(html.unescape(p)) for p in re.findall(r'<a href="([^"]*\.nc)">', m.group(3))]
        found.append((m.group(1), html.unescape(m.group(2)), programs))
    return (int(count.group(1)) if count else None), found, (count.group(0) if count else ""), text


def unit_names(path):
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    at = next(n for n, r in enumerate(rows) if r[:2] == ["No.", "Unit"])
    return [r[1] for r in rows[at + 1:] if r and r[0].isdigit()]


def sizes(text, n):
    """The board sizes (length x width x thickness) in the captions of the page's n-th cabinet."""
    at = text.index(f'<h3 id="unit-{n}">')
    end = text.find("<h3 ", at + 1)
    return re.findall(r"<br>(\d+\.\d\d x \d+\.\d\d x \d+\.\d\d) mm", text[at:end if end > 0 else len(text)])


def folders_of(programs):
    return {os.path.dirname(p) for p in programs}


def misread(name):
    """The forms a name takes when its letters cross between the system set (Windows-1252) and the host set
    (Mac Roman) the wrong way or twice: "\u00c9vier" as "\u2026vier" or "\u0192vier"."""
    wrong = set()
    for there, back in (("cp1252", "mac_roman"), ("mac_roman", "cp1252")):
        try:
            wrong.add(name.encode(there).decode(back, errors="replace"))
        except UnicodeEncodeError:
            pass
    wrong.add(name.encode("utf-8").decode("cp1252", errors="replace"))
    wrong.discard(name)
    return wrong


def outputs(folder):
    """Every file the road wrote (the resources aside; the UI transcripts in Road/ show what the dialogs and
    alerts showed): its path in the folder and its text, read as UTF-8 or else as Windows-1252 (the NC
    programs and the parts export); none for a picture."""
    for top, dirs, files in os.walk(folder):
        rel = os.path.relpath(top, folder)
        if rel.split(os.sep)[0] == "lw":
            continue
        for f in files:
            path = os.path.join(rel, f) if rel != "." else f
            text = None
            if not f.endswith((".png", ".xlsx", ".lwd", ".db", ".sqlite")):
                with open(os.path.join(top, f), "rb") as b:
                    data = b.read()
                try:
                    text = data.decode("utf-8")
                except UnicodeDecodeError:
                    text = data.decode("cp1252", errors="replace")
            yield path, text


class Matching(unittest.TestCase):
    """The page's matching of the unit list to the export's units (Units.txt), on names alone."""

    def test_each_unit_takes_its_folder_once(self):
        cases = [
            # The export's units as it names them, in its (the dialog's, alphabetical) order.
            (["Base 1", "Sink", "Worktop 1"], [("Base 1", "NC/K/Base 1"), ("Sink", "NC/K/Sink"),
                                               ("Worktop 1", "NC/K/Worktop")],
             ["NC/K/Base 1", "NC/K/Sink", "NC/K/Worktop"]),
            # Two of one name: the second by its number among them.
            (["Sink", "Sink"], [("Sink", "NC/K/Sink"), ("Sink (2)", "NC/K/Sink (2)")], ["NC/K/Sink", "NC/K/Sink (2)"]),
            # Cut at a quote by the unit ID formula, and listed apart from the drawing's order.
            (["Tom's sink", "Ann's sink", "Tom's bar"],
             [("Ann", "NC/K/Ann"), ("Tom", "NC/K/Tom"), ("Tom (2)", "NC/K/Tom (2)")],
             ["NC/K/Tom", "NC/K/Ann", "NC/K/Tom (2)"]),
            # Left over one to one (another unit ID formula): in their order.
            (["Base 1", "Shelf"], [("Base 1", "NC/K/Base 1"), ("U2", "NC/K/U2")], ["NC/K/Base 1", "NC/K/U2"]),
            # A unit of no export keeps none; the export's other unit follows under its own name.
            (["Base 1", "Shelf", "Rack"], [("Base 1", "NC/K/Base 1"), ("Other", "NC/K/Other")],
             ["NC/K/Base 1", None, None, "NC/K/Other"]),
            (["Base 1", "Shelf"], [("Base 1", "NC/K/Base 1")], ["NC/K/Base 1", None]),
        ]
        for units, folders, expected in cases:
            with self.subTest(units=units):
                matched = page.match_units(page.numbered(units), folders)
                self.assertEqual([m[2] for m in matched], expected)
                self.assertEqual([m[3] for m in matched], [True] * len(units) + [False] * (len(expected) - len(units)))

    def test_the_file_names_of_worksheets_as_lwhost_gives_them(self):
        # The road's copy of the mapping (scripts/kitchen-road's sheet_file) gives the same names.
        with open(os.path.join(CHECKOUT, "scripts", "kitchen-road"), encoding="utf-8") as f:
            road = f.read()
        function = road[road.index("sheet_file() {"):road.index("\n}\n", road.index("sheet_file() {")) + 3]
        for sheet, expected in [("List (Unit) - Smith: kitchen", "List (Unit) - Smith_ kitchen"),
                                ('Wall "1/2" a*b?c<d>e|f\\g', "Wall _1_2_ a_b_c_d_e_f_g"),
                                ("..hidden...x", "_.hidden__.x"), ("K\u00fcche \u00e9", "K\u00fcche \u00e9"),
                                ("x" * 250, "x" * 200), ("\u00e4" * 150, "\u00e4" * 100)]:
            with self.subTest(sheet=sheet):
                self.assertEqual(page.export_file_name(sheet), expected)
                shell = subprocess.run(["bash", "-c", function + 'sheet_file "$1"', "-", sheet],
                                       capture_output=True, check=True).stdout.decode("utf-8")
                self.assertEqual(shell, expected)


class NoRoom(unittest.TestCase):
    def test_a_page_that_cannot_be_written_is_one_line_and_status_one(self):
        # No room for the page (files of at most 100 bytes here, as on a full disk): the page says so in one
        # line and leaves neither a page nor its temporary file.
        import resource
        import signal
        import tempfile

        def small_files():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (100, 100))

        with tempfile.TemporaryDirectory() as folder:
            run = subprocess.run([os.path.join(CHECKOUT, "scripts", "kitchen-page"), folder, "Kitchen"],
                                 capture_output=True, text=True, preexec_fn=small_files)
            self.assertEqual(run.returncode, 1, run.stderr)
            self.assertNotIn("Traceback", run.stderr)
            self.assertEqual(run.stderr, f"kitchen page: cannot write {os.path.join(folder, 'Kitchen.html')}: "
                                         "File too large\n")
            self.assertEqual(os.listdir(folder), [])


@unittest.skipUnless(SAMPLE, "no road folder of the sample kitchen")
class SamplePage(unittest.TestCase):
    def test_each_unit_of_the_list_once_with_the_boards_of_its_folder(self):
        count, found, intro, text = sections(os.path.join(SAMPLE, "Kitchen.html"))
        units = unit_names(os.path.join(SAMPLE, "Lists", "List (Unit) - Kitchen.csv"))
        self.assertEqual(len(units), 7)
        self.assertEqual(count, 7)
        self.assertEqual([h for _, h, _ in found], units)
        self.assertEqual(len({i for i, _, _ in found}), len(found))
        self.assertEqual(text.count("No NC programs."), 0)
        worktop = dict((h, p) for _, h, p in found)["Worktop 1"]
        self.assertEqual(worktop, ["NC/Kitchen/Worktop/001_Worktop 1.nc"])
        self.assertIn('the NC programs of the export Kitchen in <a href="NC/Kitchen">NC/Kitchen</a> (', intro)


@unittest.skipUnless(LWHOST and WORK, "no lwhost or work folder")
class Roads(unittest.TestCase):
    NAMES = ("My kitchen", "Smith: kitchen", "Cuisine d'\u00e9t\u00e9")

    @classmethod
    def setUpClass(cls):
        shutil.rmtree(WORK, ignore_errors=True)
        os.makedirs(WORK)
        cls.runs = {}
        started = []
        for name in cls.NAMES:
            script = os.path.join(WORK, name + ".uiscript")
            shutil.copy(os.path.join(HERE, "page", "SameNames.uiscript"), script)
            folder = os.path.join(WORK, name.replace(":", "").replace(" ", "-"))
            road = subprocess.Popen([os.path.join(CHECKOUT, "scripts", "kitchen-road"), LWHOST, PROGRAM, folder, script],
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                    errors="replace")
            started.append((name, folder, road))
        for name, folder, road in started:
            report = road.communicate(timeout=600)[0]
            cls.runs[name] = (folder, road.returncode, report)

    def test_the_road_takes_any_name_through_every_step(self):
        for name, (folder, status, report) in self.runs.items():
            with self.subTest(name=name):
                steps = report[:report.index("\n\n")].splitlines()[1:]
                self.assertGreater(len(steps), 20)
                self.assertEqual([s for s in steps if not s.endswith(": ok") and "skipped" not in s], [], report)
                self.assertEqual(status, 0, report)
                self.assertTrue(report.endswith("kitchen road: every step done\n"), report[-300:])
                # The exchange step selected every cabinet by its name: each gave its parts.
                with open(os.path.join(folder, "Exchange", "exchange.txt"), encoding="utf-8") as f:
                    exchange = f.read()
                for unit in ("Tom's sink | P-1002 | 1", 'Wall "1/2" | P-1002 | 1', "\u00c9vier | P-1002 | 1",
                             "Skuffer bl\u00e5 | P-1002 | 1"):
                    self.assertIn(unit, exchange)
                # Six cabinets' folders and the worktop's, which its own export fills.
                self.assertRegex(report, r"NC programs: +\d+ in 7 unit folders")
                self.assertTrue(any(f.endswith(".nc") for f in os.listdir(os.path.join(folder, "NC", name, "Worktop"))))
                self.assertRegex(report, r'\n +cabinet "Sink "right"": LW-Tuer x2,')

    def test_cabinets_of_one_name_and_names_the_export_changes_each_once(self):
        headings = ["Tom's sink", "Tom's sink (2)", 'Wall "1/2"',
                    "The wall cabinet over the window, left of the extractor hood,", "\u00c9vier", "Skuffer bl\u00e5",
                    "Worktop 1"]
        units = ["Tom's sink", "Tom's sink (2)", 'Wall "12"',
                 "The wall cabinet over the window, left of the extractor hood,", "\u00c9vier", "Skuffer bl\u00e5",
                 "Worktop"]
        for name in ("Smith: kitchen", "Cuisine d'\u00e9t\u00e9"):
            with self.subTest(name=name):
                folder = self.runs[name][0]
                count, found, _, text = sections(os.path.join(folder, name + ".html"))
                self.assertEqual(count, 7)
                self.assertEqual([h for _, h, _ in found], headings)
                self.assertEqual(len({i for i, _, _ in found}), 7)
                self.assertEqual([folders_of(p) for _, _, p in found], [{f"NC/{name}/{u}"} for u in units])
                # The first is the 600 cabinet (its door 716 x 596), the second the 800 one (two doors 716 x 396.5).
                self.assertIn("716.00 x 596.00 x 19.00", sizes(text, 1))
                self.assertEqual(sizes(text, 2).count("716.00 x 396.50 x 19.00"), 2)
                second = text[text.index('<h3 id="unit-2">'):text.index('<h3 id="unit-3">')]
                self.assertRegex(second, r'Fittings: <a href="Lists/Cabinets/List%20%28Functional%20Hardware%29%20-%20'
                                         r'Tom%27s%20sink%20%282%29\.csv"')

    def test_every_name_as_typed_in_every_output(self):
        name = "Cuisine d'\u00e9t\u00e9"
        folder = self.runs[name][0]
        names = (name, "\u00c9vier", "Skuffer bl\u00e5")
        wrong = {w: n for n in names for w in misread(n)}
        written = dict(outputs(folder))
        misnamed = sorted({(path, f"{w} for {n}") for path, text in written.items() for w, n in wrong.items()
                           if w in path or (text is not None and w in text)})
        self.assertEqual(misnamed, [])
        sheets = ("Cutting List", "Boards", "Edging - Single", "Edging - Total", "Covering", "Functional Hardware",
                  "Unit", "Materials Required")
        for sheet in sheets:
            self.assertIn(f"Lists/List ({sheet}) - {name}.csv", written)
        self.assertIn(f"Costing/Costing (Summary) - {name}.csv", written)
        self.assertEqual(unit_names(os.path.join(folder, "Lists", f"List (Unit) - {name}.csv"))[4:6],
                         ["\u00c9vier", "Skuffer bl\u00e5"])
        cutting = written[f"Lists/List (Cutting List) - {name}.csv"]
        for unit in ("\u00c9vier (", "Skuffer bl\u00e5 ("):
            self.assertIn(unit, cutting)
        parts = written[f"{name} parts.csv"]
        for unit in (';"\u00c9vier";', ';"Skuffer bl\u00e5";'):
            self.assertIn(unit, parts)
        self.assertTrue(written[f"NC/{name}/Units.txt"].startswith(f"export\t{name}\r\n"))
        for unit in ("\u00c9vier", "Skuffer bl\u00e5"):
            programs = [p for p in written if p.startswith(f"NC/{name}/{unit}/") and p.endswith(".nc")]
            self.assertTrue(programs, unit)
            self.assertIn(f"UNIT {unit})", written[programs[0]])

    def test_the_page_after_a_second_export_shows_that_export(self):
        # The user widens "Tom's sink" 600 to 700 and makes the unit list, the part layout and the NC export
        # again, into the same folder NC: the export writes NC/Smith: kitchen02, and the worktop's export
        # NC/Smith: kitchen02/Worktop.
        name = "Smith: kitchen"
        folder = os.path.join(WORK, "second-export")
        shutil.rmtree(folder, ignore_errors=True)
        shutil.copytree(self.runs[name][0], folder)
        widen = os.path.join(folder, "widen.uiscript")
        with open(widen, "w", encoding="utf-8") as f:
            f.write('palette select "Sink left"\npalette dblclick\ndialog #11217\n  set 7042 700\n  ok\n'
                    "reset all\npalette select all\n")
        drawing, layout = name + ".lwd", name + "-layout.lwd"
        worktop = os.path.join(folder, "worktop.uiscript")
        with open(os.path.join(folder, "Road", "NCExportWorktop.uiscript"), encoding="utf-8") as f:
            script = f.read()
        with open(worktop, "w", encoding="utf-8") as f:
            f.write(script.replace(f'folder "NC/{name}/Worktop"', f'folder "NC/{name}02/Worktop"'))
        for options in (["--open", drawing, "--action", "1", "--ui-script", widen, "--save", drawing],
                        ["--open", drawing, "--command", "UnitList", "--ui-script", "Road/UnitList.uiscript",
                         "--export-worksheets", "Lists"],
                        ["--open", drawing, "--command", "PartLayout", "--ui-script",
                         os.path.join(PROGRAM, "PartLayout.uiscript"), "--save", layout],
                        ["--open", layout, "--command", "NCExport", "--ui-script", "Road/NCExport.uiscript"],
                        ["--open", layout, "--action", "1", "--ui-script", worktop]):
            if options[-1] == worktop:  # its folder made, as the road makes it
                os.makedirs(os.path.join(folder, "NC", name + "02", "Worktop"))
            run = subprocess.run([LWHOST, "--program-folder", PROGRAM, "--user-folder", folder] + options,
                                 cwd=folder, capture_output=True, text=True)
            self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertTrue(os.path.isfile(os.path.join(folder, "NC", name + "02", "Units.txt")))
        subprocess.run([os.path.join(CHECKOUT, "scripts", "kitchen-page"), folder, name], check=True,
                       capture_output=True)
        count, found, intro, text = sections(os.path.join(folder, name + ".html"))
        self.assertIn('the NC programs of the export Smith: kitchen in <a href="NC/Smith%3A%20kitchen02">'
                      "NC/Smith: kitchen02</a>, the latest of its 2 exports there", intro)
        self.assertEqual(count, 7)
        for _, heading, programs in found:
            self.assertTrue(programs, heading)
            self.assertTrue(all(p.startswith("NC/Smith: kitchen02/") for p in programs), programs)
        # The widened cabinet's boards: its bottom and top 662 long, no longer 562.
        self.assertIn("662.00 x 552.00 x 19.00", sizes(text, 1))
        self.assertNotIn("562.00 x 552.00 x 19.00", sizes(text, 1))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
