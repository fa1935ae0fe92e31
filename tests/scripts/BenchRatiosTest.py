#!/usr/bin/env python3
"""scripts/bench-ratios: a row with a goal is "over" past it, a row without one ("-") never is, alone and
with --against; the table of docs/testing.md reads, its "x plain" rows without a goal."""

import contextlib
import importlib.machinery
import importlib.util
import io
import os
import sys
import unittest

ROOT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
loader = importlib.machinery.SourceFileLoader("bench_ratios", os.path.join(ROOT, "scripts", "bench-ratios"))
spec = importlib.util.spec_from_loader("bench_ratios", loader)
bench = importlib.util.module_from_spec(spec)
loader.exec_module(bench)


def lines(rows, medians_by_tree):
    """What report prints for the rows, each tree's run answering the given medians."""
    trees = [(f"tree {i}", "", f"build{i}") for i in range(len(medians_by_tree))]
    answers = {f"build{i}": m for i, m in enumerate(medians_by_tree)}
    saved = bench.run_program
    bench.run_program = lambda program, benches, runs, build: (answers[build], None)
    out = io.StringIO()
    try:
        with contextlib.redirect_stdout(out):
            status = bench.report(rows, sorted({r.program for r in rows}), trees, 0, False)
    finally:
        bench.run_program = saved
    return status, out.getvalue().splitlines()


def row(name, goal, baseline="-"):
    return bench.Ratio(name, "bench_x", "BM_Stage @" + name, baseline, goal, 1)


class BenchRatiosRows(unittest.TestCase):
    def test_a_row_is_over_only_past_a_goal_it_has(self):
        rows = [row("within", 3), row("past", 3), row("plain", None)]
        medians = {"BM_Stage": {"within": 2.5, "past": 4.0, "plain": 657.0}}
        status, out = lines(rows, [medians])
        self.assertEqual(0, status)
        by_name = {line.split()[0]: line.split() for line in out[1:]}
        self.assertEqual(["within", "2.50", "3"], by_name["within"])
        self.assertEqual(["past", "4.00", "3", "over"], by_name["past"])
        self.assertEqual(["plain", "657.00", "-"], by_name["plain"])

    def test_against_a_revision_a_row_without_a_goal_is_never_over(self):
        rows = [row("plain", None), row("past", 3), bench.Ratio("stage", "bench_x", "BM_Stage", bench.AGAINST_REV, 0.5, 1)]
        this = {"BM_Stage": {"plain": 657.0, "past": 4.0, "time": 30.0}}
        before = {"BM_Stage": {"plain": 22605.0, "past": 2.0, "time": 40.0}}
        status, out = lines(rows, [this, before])
        self.assertEqual(0, status)
        by_name = {line.split()[0]: line.split() for line in out[2:]}
        self.assertEqual(["plain", "657.00", "22605.00", "0.03", "-"], by_name["plain"])
        self.assertEqual(["past", "4.00", "2.00", "2.00", "3", "over"], by_name["past"])
        # 30 against 40 is 0.75, past the goal of 0.5 on the change.
        self.assertEqual(["stage", "30.00", "40.00", "0.75", "0.5", "over"], by_name["stage"])

    def test_the_page_table_reads_and_its_plain_writes_have_no_goal(self):
        rows = {r.name: r for r in bench.read_table(os.path.join(ROOT, bench.PAGE))}
        plain = [name for name in rows if "plain writes" in name]
        self.assertEqual(3, len(plain), plain)
        for name in plain:
            self.assertIsNone(rows[name].goal, name)
        self.assertEqual(2.0, rows["library browser fill"].goal)


if __name__ == "__main__":
    unittest.main()
