#!/usr/bin/env python3
"""Tests of scripts/mutate: the mutants its operators make of a line (and the lines they leave alone), and
a whole run over a small fixture that a compiler builds directly."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "mutate")

sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
from mutation import coverage_map, draw, equivalents, mutants, outputs, trees  # noqa: E402

# A line of a function body and the changes the draw may make of it; an empty set: nothing to mutate.
CASES = [
    ("#include <vector>", set()),
    ("#define LESS(a, b) ((a) < (b))", set()),
    ("std::vector<int> v;", set()),
    ("std::map<std::string, std::vector<int>> m;", set()),
    ("auto p = static_cast<Foo>(x);", set()),
    ("auto q = static_cast<Foo>(x) + y;", {'"+" -> "-"'}),
    ("if (a < b) f();", {'"<" -> "<="'}),
    ("if (a <= b && c >= d) {}", {'"<=" -> "<"', '"&&" -> "||"', '">=" -> ">"'}),
    ("bool b = a > c;", {'">" -> ">="'}),
    ("if (x == 0) return;", {'"==" -> "!="', '"0" -> "1"'}),
    ("ok = a != b || c;", {'"!=" -> "=="', '"||" -> "&&"'}),
    ("x = a->b;", set()),
    ("std::cout << a;", set()),
    ("y = a >> 2;", {'"2" -> "3"'}),
    ("auto c = a <=> b;", set()),
    ('s = "a < b && !c == 1";', set()),
    ('t = R"(a < b + 1)";', set()),
    ("c = '<';", set()),
    ("c = '\\'';", set()),
    ("n = -1;", {'"1" -> "0"'}),
    ("n = a - -b;", {'"-" -> "+"'}),
    ("x = (int)-y;", set()),
    ("return -x;", set()),
    ("i++; --j; k += 1;", {'"1" -> "0"'}),
    ("void g(Foo&& x, auto&& y);", set()),
    ("Foo(Foo&& other) noexcept = default;", set()),
    ("ok = a && b;", {'"&&" -> "||"'}),
    ("ok = !done;", {'"!" removed'}),
    ("d = a - b + c;", {'"-" -> "+"', '"+" -> "-"'}),
    ("return true;", {'"true" -> "false"'}),
    ("return false;", {'"false" -> "true"'}),
    ("return ok;", set()),
    ("Save(file);", {"call removed"}),
    ("fDialog->Refresh();", {"call removed"}),
    ("std::sort(v.begin(), v.end());", {"call removed"}),
    ("int n = Count();", set()),
    ("Foo foo(1, 2);", {'"1" -> "0"', '"2" -> "3"'}),
    ("if (ok) Save(file);", set()),
    ("assert(n > 0);", {'">" -> ">="', '"0" -> "1"'}),
    ("bool operator<(const A& o) const;", set()),
    ("bool operator==(const A& o) const = default;", set()),
    ("for (int i = 0; i <= n; ++i) {}", {'"0" -> "1"', '"<=" -> "<"'}),
    ("v = 7;", {'"7" -> "8"'}),
    ("v = 10u;", {'"10u" -> "11u"'}),
    ("z = 1.5f;", {'"1.5f" -> "2.5f"'}),
    ("z = 0.0;", {'"0.0" -> "1.0"'}),
    ("z = 1.0;", {'"1.0" -> "0.0"'}),
    ("h = 0x10 + 012 + 1e-3 + 1'000 + 5_mm;", {'"+" -> "-"', '"+" -> "-" #2', '"+" -> "-" #3',
                                               '"+" -> "-" #4'}),
    ("x = a < b ? c : d;", {'"<" -> "<="'}),
    ("// a < b", set()),
    ("/* x == y */ int k;", set()),
    ("template <typename T> T Id(T t) { return t; }", set()),
]


class OperatorsTest(unittest.TestCase):
    def test_each_line_gives_its_mutants_and_no_others(self):
        for line, expected in CASES:
            with self.subTest(line=line):
                text = "void f() {\n" + line + "\n}\n"
                got = {m.change for m in mutants.mutants_of(text, "a.cpp") if m.line == 2}
                self.assertEqual(got, expected)

    def test_a_mutant_changes_only_its_token(self):
        text = "int f(int a, int b) {\n  return a < b ? a - 1 : b;\n}\n"
        applied = {m.change: m.apply(text).split("\n")[1] for m in mutants.mutants_of(text, "a.cpp")}
        self.assertEqual(applied['"<" -> "<="'], "  return a <= b ? a - 1 : b;")
        self.assertEqual(applied['"-" -> "+"'], "  return a < b ? a + 1 : b;")
        self.assertEqual(applied['"1" -> "0"'], "  return a < b ? a - 0 : b;")

    def test_a_removed_call_keeps_the_lines_after_it_in_place(self):
        text = "void f() {\n  Log(\"a\",\n      2);\n  Done();\n}\n"
        calls = [m for m in mutants.mutants_of(text, "a.cpp") if m.op == "call"]
        self.assertEqual([m.line for m in calls], [2, 4])
        self.assertEqual(calls[0].apply(text), "void f() {\n  \n\n  Done();\n}\n")

    def test_mutants_of_two_lines_of_the_same_code_have_their_own_keys(self):
        text = "void f() {\n  x = 1;\n  x = 1;\n}\n"
        keys = [m.key for m in mutants.mutants_of(text, "a.cpp")]
        self.assertEqual(len(keys), 2)
        self.assertNotEqual(keys[0], keys[1])

    def test_each_mutant_of_a_line_has_its_own_key(self):
        for line, changes in [("if (!a || !b) f();", ['"!" removed', '"!" removed #2']),
                              ("On(k, [this] { Refresh(); });", ["call removed", "call removed #2"])]:
            with self.subTest(line=line):
                ms = [m for m in mutants.mutants_of("void f() {\n" + line + "\n}\n", "a.cpp") if m.op in ("not", "call")]
                self.assertEqual(sorted(m.change for m in ms), changes)
                self.assertEqual(len({m.key for m in ms}), len(ms))

    def test_an_equivalent_line_can_name_one_place_of_a_line_that_stands_twice(self):
        text = "void f() {\n  x = 1;\n  y = 2;\n  x = 1;\n}\n"
        ms = [m for m in mutants.mutants_of(text, "a.cpp") if m.line_text == "x = 1;"]
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "eq.txt")
            with open(path, "w") as f:
                f.write('a.cpp@2\tx = 1;\t"1" -> "0"\tonly the second is read\n'
                        'a.cpp\ty = 2;\t"2" -> "3"\tnever read\n')
            table = equivalents.read_equivalents(path)
        self.assertEqual([equivalents.equivalent_reason(table, m) for m in ms], [None, "only the second is read"])
        y = [m for m in mutants.mutants_of(text, "a.cpp") if m.line_text == "y = 2;"]
        self.assertEqual([equivalents.equivalent_reason(table, m) for m in y], ["never read"])

    def test_the_draw_is_fixed_by_the_seed_and_takes_the_areas_in_turn(self):
        by_area = {"a": [mutants.Mutant("a/x.cpp", i, "constant", 0, 1, "1", "0", f"a{i}", area="a") for i in range(5)],
                   "b": [mutants.Mutant("b/y.cpp", i, "constant", 0, 1, "1", "0", f"b{i}", area="b") for i in range(2)]}
        first = [(m.area, m.line) for m in draw.draw(by_area, 7)]
        self.assertEqual(first, [(m.area, m.line) for m in draw.draw(by_area, 7)])
        self.assertEqual([a for a, _ in first], ["a", "b", "a", "b", "a", "a", "a"])
        self.assertEqual(sorted(first), [("a", i) for i in range(5)] + [("b", i) for i in range(2)])


class FixtureRunTest(unittest.TestCase):
    """The fixture's unit has one mutant the test kills twice over, one it misses, one listed as
    equivalent and three that do not compile."""

    def run_script(self, root, *extra):
        cxx = os.environ.get("CXX", "c++")
        cmd = [sys.executable, SCRIPT, "--root", root, "--seed", "3", "--count", "50", "--jobs", "2",
               "--equivalents", os.path.join(root, "equivalents.txt"),
               "--build", f"{cxx} -std=c++20 -o calc_test src/calc.cpp test_calc.cpp",
               "--test", "./calc_test", *extra, "src"]
        return subprocess.run(cmd, capture_output=True, text=True, timeout=300)

    def test_killed_survived_and_equivalent_are_told_apart(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = os.path.join(tmp, "fixture")
            shutil.copytree(os.path.join(HERE, "fixture"), root)
            p = self.run_script(root)
            self.assertEqual(p.returncode, 0, p.stdout + p.stderr)
            results = os.path.join(root, "build", "mutate", "results-seed3.jsonl")
            with open(results) as f:
                rows = [json.loads(line) for line in f]
            got = sorted((r["code"], r["change"], r["status"], r["by"]) for r in rows)
            self.assertEqual(got, sorted([
                ("bool IsEven(int v) { return v % kBase == 0; }", '"==" -> "!="', "killed", "FourIsEven"),
                ("bool IsEven(int v) { return v % kBase == 0; }", '"0" -> "1"', "killed", "FourIsEven"),
                ("int Twice(int v) { return v + v; }", '"+" -> "-"', "survived", ""),
                ("if (v > hi)", '">" -> ">="', "equivalent", "at v == hi both return v, which is hi"),
                ("constexpr int kBase = 2;", '"2" -> "3"', "not-compiled", ""),
                ('static_assert(kBase == 2, "a mutant of these lines does not compile");', '"==" -> "!="',
                 "not-compiled", ""),
                ('static_assert(kBase == 2, "a mutant of these lines does not compile");', '"2" -> "3"',
                 "not-compiled", ""),
            ]))
            self.assertIn("src/calc.cpp:20: \"+\" -> \"-\": survived", p.stdout)
            self.assertIn("src/calc.cpp:17: \"==\" -> \"!=\": killed by FourIsEven", p.stdout)
            self.assertIn("not compiled (drawn again): 3", p.stdout)
            self.assertIn("src | 3 | 4 | 2 | 1 | 1 | 67%", p.stdout)
            self.assertTrue(p.stdout.rstrip().endswith("score: 2 killed of 3 (1 equivalent), 66.7%"), p.stdout)
            # The work trees are left as they were: the fixture's unit unchanged in both.
            with open(os.path.join(HERE, "fixture", "src", "calc.cpp")) as f:
                original = f.read()
            for tree in ("tree-0", "tree-1"):
                with open(os.path.join(root, "build", "mutate", tree, "src", "calc.cpp")) as f:
                    self.assertEqual(f.read(), original)

            # A second run of the seed judges nothing again and gives the same score.
            again = self.run_script(root)
            self.assertEqual(again.returncode, 0, again.stdout + again.stderr)
            self.assertIn("4 judged before, 0 to go", again.stdout)
            self.assertTrue(again.stdout.rstrip().endswith("score: 2 killed of 3 (1 equivalent), 66.7%"))
            with open(results) as f:
                self.assertEqual(len(f.readlines()), 7)

            # A test for the survivor, then the survivors judged again: it is killed and the score counts it.
            test = os.path.join(root, "test_calc.cpp")
            with open(test) as f:
                source = f.read()
            with open(test, "w") as f:
                f.write(source.replace('  return failures', '  Check(only, "TwiceThree", [] { return Twice(3) == 6; });\n'
                                                                '  return failures'))
            rejudged = self.run_script(root, "--again")
            self.assertEqual(rejudged.returncode, 0, rejudged.stdout + rejudged.stderr)
            self.assertIn("1 survivors judged again", rejudged.stdout)
            self.assertIn("3 judged before, 1 to go", rejudged.stdout)
            self.assertIn('src/calc.cpp:20: "+" -> "-": killed by TwiceThree', rejudged.stdout)
            self.assertTrue(rejudged.stdout.rstrip().endswith("score: 3 killed of 3 (1 equivalent), 100.0%"),
                            rejudged.stdout)
            with open(results) as f:
                self.assertEqual(len(f.readlines()), 8)

    def test_an_area_under_its_quota_takes_the_next_of_its_own_draw(self):
        # The draw: gen, src, gen, src, ... With one mutant to go overall, each area still takes its own
        # first two that compile: src's first does not compile, its third is an equivalent one.
        with tempfile.TemporaryDirectory() as tmp:
            root = os.path.join(tmp, "fixture")
            shutil.copytree(os.path.join(HERE, "fixture"), root)
            cxx = os.environ.get("CXX", "c++")
            cmd = [sys.executable, SCRIPT, "--root", root, "--seed", "3", "--count", "1", "--per-area", "2",
                   "--jobs", "2", "--equivalents", os.path.join(root, "equivalents.txt"),
                   "--build", f"{cxx} -std=c++20 -o calc_test src/calc.cpp test_calc.cpp",
                   "--test", "./calc_test", "src", "gen"]
            p = subprocess.run(cmd, capture_output=True, text=True, timeout=300)
            self.assertEqual(p.returncode, 0, p.stdout + p.stderr)
            with open(os.path.join(root, "build", "mutate", "results-seed3.jsonl")) as f:
                got = sorted((r["file"], r["line"], r["change"], r["status"]) for r in map(json.loads, f))
            self.assertEqual(got, sorted([
                ("gen/table.cpp", 7, '"10" -> "11"', "survived"),
                ("gen/table.cpp", 8, '"3" -> "4"', "survived"),
                ("src/calc.cpp", 6, '"2" -> "3"', "not-compiled"),
                ("src/calc.cpp", 17, '"==" -> "!="', "killed"),
                ("src/calc.cpp", 11, '">" -> ">="', "equivalent"),
            ]))
            self.assertIn("gen | 3 | 2 | 0 | 0 | 2 | 0%", p.stdout)
            self.assertIn("src | 3 | 2 | 1 | 1 | 0 | 100%", p.stdout)


@unittest.skipUnless(shutil.which("clang++") and shutil.which("llvm-profdata") and shutil.which("llvm-cov"),
                     "the coverage map needs clang and its profile tools")
class CoverageMapTest(unittest.TestCase):
    """With the fixture's tests counted once, a mutant is judged by the tests that enter its function: one
    in a function no test enters survives once it compiles, one in IsEven is run by IsEven's tests alone."""

    def test_a_mutant_is_judged_by_the_tests_that_enter_its_function(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = os.path.join(tmp, "fixture")
            shutil.copytree(os.path.join(HERE, "fixture"), root)
            compile_ = "clang++ -std=c++20 -o calc_test src/calc.cpp test_calc.cpp"
            cmd = [sys.executable, SCRIPT, "--root", root, "--seed", "3", "--count", "50", "--jobs", "2",
                   "--equivalents", os.path.join(root, "equivalents.txt"), "--tests", "tests.txt",
                   "--build", "echo built >> built.txt && " + compile_,
                   "--cover-build", compile_.replace("-o", "-fprofile-instr-generate -fcoverage-mapping -o"), "src"]
            p = subprocess.run(cmd, capture_output=True, text=True, timeout=300)
            self.assertEqual(p.returncode, 0, p.stdout + p.stderr)
            work = os.path.join(root, "build", "mutate")
            with open(os.path.join(work, "results-seed3.jsonl")) as f:
                rows = {(r["code"], r["change"]): (r["status"], r["by"], r["stage"]) for r in map(json.loads, f)}
            even = "bool IsEven(int v) { return v % kBase == 0; }"
            self.assertEqual(rows[("int Twice(int v) { return v + v; }", '"+" -> "-"')],
                             ("survived", "no test runs it", "map"))
            self.assertEqual(rows[(even, '"==" -> "!="')], ("killed", "FourIsEven", "map"))
            self.assertEqual(rows[(even, '"0" -> "1"')], ("killed", "FourIsEven", "map"))
            self.assertIn('src/calc.cpp:20: "+" -> "-": survived (no test runs it)', p.stdout)

            def lines(name):
                found = []
                for tree in ("tree-0", "tree-1"):
                    path = os.path.join(work, tree, name)
                    if os.path.exists(path):
                        with open(path) as f:
                            found += f.read().split()
                return found

            # Built for each of the six, Twice's too (no test runs it, but it must compile to count); run
            # only the first test that enters IsEven, which fails on each, never a test of Clamp.
            self.assertEqual(lines("built.txt"), ["built"] * 6)
            self.assertEqual(lines("ran.txt"), ["FourIsEven", "FourIsEven"])

            # The map is kept for the code as it is, and made anew when the code changes.
            self.assertIn("coverage: running 4 tests", p.stdout)
            with open(os.path.join(work, "coverage.json")) as f:
                entered = {fn[4]: fn[5] for fn in json.load(f)["files"]["src/calc.cpp"]}
            self.assertEqual(entered, {"_Z5Clampii": [0, 1], "_Z5Twicei": [], "_Z6IsEveni": [2, 3]})
            os.remove(os.path.join(work, "results-seed3.jsonl"))
            again = subprocess.run(cmd, capture_output=True, text=True, timeout=300)
            self.assertIn("coverage: map of this code from", again.stdout)
            with open(os.path.join(root, "src", "calc.cpp"), "a") as f:
                f.write("int Thrice(int v) { return v + v + v; }\n")
            os.remove(os.path.join(work, "results-seed3.jsonl"))
            changed = subprocess.run(cmd, capture_output=True, text=True, timeout=300)
            self.assertIn("coverage: running 4 tests", changed.stdout)


@unittest.skipUnless(shutil.which("clang++") and shutil.which("llvm-profdata") and shutil.which("llvm-cov"),
                     "the coverage map needs clang and its profile tools")
class BuildRunsTest(unittest.TestCase):
    """A function the build's own program runs (make_table writes table.txt with Scale): a mutant that
    leaves table.txt as it was is judged by the tests that entered Scale at run time alone, one that changes
    it by those and the test that read table.txt in the map's run, never by the test that does neither."""

    def test_a_mutant_the_build_runs_is_judged_by_who_entered_it_and_who_read_what_it_changed(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = os.path.join(tmp, "fixture")
            shutil.copytree(os.path.join(HERE, "fixture"), root)
            build = ("{cxx} -o make_table gen/table.cpp make_table.cpp && ./make_table > table.txt && "
                     "{cxx} -o gen_test gen/table.cpp gen_test.cpp")
            plain = build.format(cxx="clang++ -std=c++20")
            counted = build.format(cxx="clang++ -std=c++20 -fprofile-instr-generate -fcoverage-mapping")
            cmd = [sys.executable, SCRIPT, "--root", root, "--seed", "3", "--count", "50", "--jobs", "1",
                   "--equivalents", os.path.join(root, "equivalents.txt"), "--tests", "gen-tests.txt",
                   "--build", plain, "--cover-build", counted, "--output", "table.txt", "gen"]
            p = subprocess.run(cmd, capture_output=True, text=True, timeout=300)
            self.assertEqual(p.returncode, 0, p.stdout + p.stderr)
            work = os.path.join(root, "build", "mutate")
            with open(os.path.join(work, "coverage.json")) as f:
                data = json.load(f)
            self.assertEqual(data["tests"], ["RoundsDown", "TableTest", "Other", "(build)"])
            self.assertEqual(data["reads"], {"table.txt": [1]})
            with open(os.path.join(work, "results-seed3.jsonl")) as f:
                rows = {(r["code"], r["change"]): (r["status"], r["by"], r["stage"]) for r in map(json.loads, f)}
            rounding = "return v / 10 * 10;"
            self.assertEqual(rows, {
                # table.txt unchanged: RoundsDown alone, 27 / 11 * 10 is still 20.
                (rounding, '"10" -> "11"'): ("survived", "", "outputs unchanged"),
                (rounding, '"10" -> "11" #2'): ("killed", "RoundsDown", "outputs unchanged"),
                # table.txt changed: RoundsDown, then TableTest, which read it.
                ("return v * 3;", '"3" -> "4"'): ("killed", "TableTest", "outputs changed"),
            })
            with open(os.path.join(work, "tree-0", "ran.txt")) as f:
                self.assertEqual(sorted(f.read().split()), ["RoundsDown"] * 3 + ["TableTest"])


class MakeTreeTest(unittest.TestCase):
    def test_a_file_put_back_over_a_mutant_is_newer_than_the_mutants_build(self):
        # An interrupted run leaves its mutant in the tree; the copy that puts the file back must be newer
        # than the object built of the mutant, or the build keeps that object.
        with tempfile.TemporaryDirectory() as tmp:
            root, tree = os.path.join(tmp, "root"), os.path.join(tmp, "tree")
            os.makedirs(os.path.join(root, "src"))
            with open(os.path.join(root, "src", "a.cpp"), "w") as f:
                f.write("int a() { return 1; }\n")
            os.utime(os.path.join(root, "src", "a.cpp"), (1000000000, 1000000000))
            trees.make_tree(root, tree, os.path.join(root, "build"))
            with open(os.path.join(tree, "src", "a.cpp"), "w") as f:
                f.write("int a() { return 0; }\n")
            built = os.path.getmtime(os.path.join(tree, "src", "a.cpp"))
            trees.make_tree(root, tree, os.path.join(root, "build"))
            with open(os.path.join(tree, "src", "a.cpp")) as f:
                self.assertEqual("int a() { return 1; }\n", f.read())
            self.assertGreaterEqual(os.path.getmtime(os.path.join(tree, "src", "a.cpp")), built)


@unittest.skipUnless(shutil.which("cc"), "the open-noting library needs a C compiler")
class OpenLogTest(unittest.TestCase):
    def test_the_library_notes_what_a_program_opens_and_keeps_a_file_size_limit_its_own(self):
        with tempfile.TemporaryDirectory() as tmp:
            so = outputs.open_log_library(tmp, print)
            data = os.path.join(tmp, "table.txt")
            with open(data, "w") as f:
                f.write("1 3\n")
            log = os.path.join(tmp, "opened.txt")
            env = dict(os.environ, LD_PRELOAD=so, LW_OPEN_LOG=log)
            p = subprocess.run(["sh", "-c", f"cat '{data}' > /dev/null"], env=env)
            self.assertEqual(0, p.returncode)
            self.assertEqual({"table.txt"}, outputs.opened_outputs(log, tmp, ["table.txt", "other.txt"]))
            # A program under a file size limit of 0 (a test of what its writes do at the limit) gets no
            # signal for the note.
            p = subprocess.run(["sh", "-c", f"ulimit -f 0; cat '{data}' > /dev/null"], env=env)
            self.assertEqual(0, p.returncode)


class OutputDigestTest(unittest.TestCase):
    """What the build's programs make compares as a reader sees it: a drawing saved twice (its identifiers
    drawn anew, so its checksum too) and an archive packed twice (its times anew) are the same; a changed
    value is not."""

    def test_identifiers_checksums_and_times_aside_a_changed_value_tells(self):
        import sqlite3
        import zipfile
        with tempfile.TemporaryDirectory() as tmp:
            def drawing(name, guids, value, checksum):
                path = os.path.join(tmp, name)
                db = sqlite3.connect(path)
                db.execute("CREATE TABLE meta (key TEXT, value TEXT)")
                db.execute("CREATE TABLE objects (id INTEGER, data BLOB)")
                db.execute("INSERT INTO meta VALUES ('checksum', ?)", (checksum,))
                for i, g in enumerate(guids):
                    db.execute("INSERT INTO objects VALUES (?, ?)", (i, b"LWUD" + g.encode() + b"\0" + value))
                db.commit()
                db.close()
                return outputs.output_digest(path)

            a, b = "{4F93560B-0508-4EF9-8DC9-6612FA6F44E1}", "{A8F8B0F9-82B4-4348-82EB-64ECB3B4550D}"
            c, d = "{10D8F579-C735-4ED5-96BA-089459977D31}", "{5871999E-5C4C-4F04-A25B-AC96B3D0A9B4}"
            first = drawing("a.lwd", [a, b, a], b"19", "aad50481")
            self.assertEqual(first, drawing("b.lwd", [c, d, c], b"19", "81560900"))
            self.assertNotEqual(first, drawing("c.lwd", [c, d, c], b"22", "81560900"), "a value changed")
            self.assertNotEqual(first, drawing("d.lwd", [c, d, d], b"19", "81560900"), "two objects share one id")

            def archive(name, when, text):
                path = os.path.join(tmp, name)
                with zipfile.ZipFile(path, "w") as z:
                    z.writestr(zipfile.ZipInfo("Hinges/Hinges.lwd", when), text)
                return outputs.output_digest(path)

            packed = archive("a.zip", (2026, 12, 30, 11, 0, 0), "HG-110")
            self.assertEqual(packed, archive("b.zip", (2026, 12, 30, 12, 30, 0), "HG-110"))
            self.assertNotEqual(packed, archive("c.zip", (2026, 12, 30, 12, 30, 0), "HG-111"))


class CoverageRangesTest(unittest.TestCase):
    def test_a_mutant_belongs_to_the_innermost_function_and_a_constexpr_one_to_every_test(self):
        text = ("int f(int a) {\n"
                "  auto g = [](int b) { return b + 1; };\n"
                "  return g(a) - 2;\n"
                "}\n"
                "constexpr int h(int c) { return c * 3; }\n"
                "int table[] = {1, 2};\n")
        cmap = coverage_map.CoverageMap({"tests": ["T0", "T1", "T2"], "failed": ["T2"], "files": {"a.cpp": [
            [1, 14, 4, 2, "f", [0, 2]], [2, 22, 2, 38, "g", [1]], [5, 24, 5, 41, "h", []]]}})
        got = {}
        for m in mutants.mutants_of(text, "a.cpp"):
            got[(m.line, m.change)] = cmap.tests_of(m, text)
        self.assertEqual(got[(2, '"+" -> "-"')], {"T1"})       # inside the lambda only
        self.assertEqual(got[(3, '"-" -> "+"')], {"T0"})       # the function; T2 fails unchanged
        self.assertIsNone(got[(5, '"3" -> "4"')])              # constexpr: may be folded while compiling
        self.assertIsNone(got[(6, '"1" -> "0"')])              # a table: no function holds it


if __name__ == "__main__":
    unittest.main()
