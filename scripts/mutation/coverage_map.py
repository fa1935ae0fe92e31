"""Coverage map: which tests enter which functions of the library, made once per state of the code. A test
that never enters a function cannot see a change inside it, so a mutant is judged by those that do."""

import hashlib
import json
import os
import re
import shutil
import subprocess
import threading
import time

from .outputs import open_log_library, opened_outputs
from .trees import run, tree_files


# The mutation test's own files change no test's path through the code.
OWN_FILES = ("scripts/mutate", "scripts/mutation/", "tests/mutate/", "tests/mutation-equivalents.txt")
CODE_PATHS = ["Sources", "platform", "tests", "apps", "fuzz", "cmake", "CMakeLists.txt", "data"]
# The functions entered by programs the build runs (the sample drawings are made by them): whatever they
# make, any test may read.
BUILD_RUNS = "(build)"


def code_state(root, paths=CODE_PATHS):
    """A key of the code's state: each file of paths with its git object id (of the file as it stands,
    committed or not), or its contents where root is no git checkout; the mutation test's own files left
    out. The same code gives the same key whether its change is committed or not."""
    own = lambda rel: any(rel == o or rel.startswith(o) for o in OWN_FILES)
    digest = hashlib.sha1()
    rc, top = run(["git", "rev-parse", "--show-toplevel"], root)
    if rc == 0 and os.path.realpath(top.strip()) == os.path.realpath(root):
        present = [p for p in paths if os.path.exists(os.path.join(root, p))]
        rc, tree = run(["git", "ls-tree", "-r", "-z", "HEAD", "--"] + present, root)
        rc2, changed = run(["git", "ls-files", "-z", "--modified", "--others", "--exclude-standard", "--"]
                           + present, root)
        if rc != 0 or rc2 != 0:
            return None
        blobs = {}
        for entry in tree.split("\0"):
            if "\t" in entry:
                meta, rel = entry.split("\t", 1)
                blobs[rel] = meta.split()[2]
        changed = sorted(set(f for f in changed.split("\0") if f))
        for rel in changed:
            blobs.pop(rel, None)
        there = [rel for rel in changed if os.path.isfile(os.path.join(root, rel))]
        if there:
            p = subprocess.run(["git", "hash-object", "--stdin-paths"], cwd=root, input="\n".join(there),
                               capture_output=True, text=True)
            blobs.update(zip(there, p.stdout.split()))
        for rel in sorted(blobs):
            if not own(rel):
                digest.update(f"{rel}\0{blobs[rel]}\n".encode())
        return digest.hexdigest()
    for rel in sorted(tree_files(root, os.path.join(root, "build"))):
        if own(rel) or rel.startswith("build" + os.sep):
            continue
        with open(os.path.join(root, rel), "rb") as f:
            digest.update(f"{rel}\0{hashlib.sha1(f.read()).hexdigest()}\n".encode())
    return digest.hexdigest()


def covered_functions(folder):
    """The functions entered by the processes that wrote their counts into folder."""
    names = set()
    for d, _, files in os.walk(folder):
        for name in files:
            if name.endswith(".profraw"):
                rc, out = run(["llvm-profdata", "show", "--covered", os.path.join(d, name)], folder)
                if rc == 0:
                    names.update(x.strip() for x in out.split("\n") if x.strip())
    return names


def run_suite(tests, jobs, raw, log, open_log=None, tree=None, outputs=()):
    """Runs every test once with its own counts folder (its child processes write there too, the host of
    the kitchen roads among them): (the functions each entered, the names of those that failed, the
    outputs each opened, noted by the library open_log where it is given). A test runs once the tests it
    comes after have run."""
    covered = [set() for _ in tests]
    opened = [set() for _ in tests]
    outputs = set(outputs)
    failed = set()
    done = set()
    lock = threading.Condition()
    todo = list(range(len(tests)))
    started = time.time()

    def ready(i):
        return all(a in done for a in tests[i]["after"])

    def worker():
        while True:
            with lock:
                while True:
                    pick = next((i for i in todo if ready(i)), None)
                    if pick is not None or not todo:
                        break
                    lock.wait()
                if pick is None:
                    return
                todo.remove(pick)
            t = tests[pick]
            folder = os.path.join(raw, str(pick))
            shutil.rmtree(folder, ignore_errors=True)
            os.makedirs(folder)
            env = dict(os.environ)
            env.update(t["env"])
            env["LLVM_PROFILE_FILE"] = os.path.join(folder, "%p-%m.profraw")
            if open_log:
                env["LD_PRELOAD"] = " ".join(x for x in (open_log, env.get("LD_PRELOAD", "")) if x)
                env["LW_OPEN_LOG"] = os.path.join(folder, "opened.txt")
            rc, out = run(t["cmd"], t["cwd"], t["timeout"], env)
            skipped = rc != 0 and t.get("skip") and re.search(t["skip"], out)
            covered[pick] = covered_functions(folder)
            if open_log:
                opened[pick] = opened_outputs(os.path.join(folder, "opened.txt"), tree, outputs)
            shutil.rmtree(folder, ignore_errors=True)
            with lock:
                if rc != 0 and not skipped:
                    failed.add(t["name"])
                done.add(t["name"])
                if len(done) % 250 == 0:
                    log(f"coverage: {len(done)} of {len(tests)} tests run ({time.time() - started:.0f} s)")
                lock.notify_all()

    threads = [threading.Thread(target=worker) for _ in range(max(1, jobs))]
    for th in threads:
        th.start()
    for th in threads:
        th.join()
    return covered, failed, opened


def function_ranges(binaries, tree, base, profile, log, jobs=1):
    """{file: {function: [first line, column, last line, column]}} of the code of tree each binary holds
    (its coverage mapping), the file relative to tree (a relative name in the mapping from base)."""
    files = {}
    lock = threading.Lock()
    todo = list(binaries)

    def export():
        while True:
            with lock:
                if not todo:
                    return
                binary = todo.pop()
            rc, out = run(["llvm-cov", "export", "-format=text", "-skip-expansions", binary,
                           "-instr-profile=" + profile], tree)
            if rc != 0:
                log(f"coverage: no mapping in {os.path.relpath(binary, tree)}")
                continue
            found = ranges_of(json.loads(out), tree, base)
            with lock:
                for rel, fns in found.items():
                    files.setdefault(rel, {}).update(fns)

    threads = [threading.Thread(target=export) for _ in range(max(1, min(jobs, 3)))]
    for th in threads:
        th.start()
    for th in threads:
        th.join()
    return files


def ranges_of(export, tree, base):
    """The functions of one binary's export by file: a function's lines are those of its code regions in
    its own file."""
    files = {}
    for data in export.get("data", []):
        for fn in data.get("functions", []):
            names = fn.get("filenames") or []
            spans = [r for r in fn.get("regions", []) if r[5] == 0 and r[7] == 0]
            if not names or not spans:
                continue
            rel = os.path.relpath(os.path.normpath(os.path.join(base, names[0])), tree)
            if rel.startswith(".."):
                continue
            first = min((r[0], r[1]) for r in spans)
            last = max((r[2], r[3]) for r in spans)
            files.setdefault(rel, {})[fn["name"]] = [first[0], first[1], last[0], last[1]]
    return files


def make_map(tests, binaries, tree, base, work, jobs, key, log, build_profiles=None, outputs=None):
    """Runs the suite once on the instrumented build in tree and writes the map (work/coverage.json); with
    the outputs of the build's own programs (relative to tree), which tests opened each."""
    raw = os.path.join(work, "coverage-raw")
    shutil.rmtree(raw, ignore_errors=True)
    os.makedirs(raw)
    t0 = time.time()
    log(f"coverage: running {len(tests)} tests on the counting build ({jobs} side by side)")
    open_log = open_log_library(work, log) if outputs else None
    covered, failed, opened = run_suite(tests, jobs, raw, log, open_log, tree, outputs or ())
    names = [t["name"] for t in tests]
    if build_profiles and os.path.isdir(build_profiles):
        names.append(BUILD_RUNS)
        covered.append(covered_functions(build_profiles))
    empty = os.path.join(raw, "empty.proftext")
    with open(empty, "w"):
        pass
    profile = os.path.join(raw, "empty.profdata")
    run(["llvm-profdata", "merge", empty, "-o", profile], raw)
    ranges = function_ranges(binaries, tree, base, profile, log, jobs)
    entered = {}
    for index, fns in enumerate(covered):
        for fn in fns:
            entered.setdefault(fn, []).append(index)
    files = {rel: [[*span, name, entered.get(name, [])] for name, span in sorted(fns.items())]
             for rel, fns in ranges.items()}
    shutil.rmtree(raw, ignore_errors=True)
    data = {"key": key, "tests": names, "failed": sorted(failed), "files": files,
            "seconds": round(time.time() - t0)}
    if open_log:
        reads = {}
        for index, rels in enumerate(opened):
            for rel in rels:
                reads.setdefault(rel, []).append(index)
        data["reads"] = reads
    with open(os.path.join(work, "coverage.json"), "w", encoding="utf-8") as f:
        json.dump(data, f)
    log(f"coverage: {len(tests)} tests ({len(failed)} failing on the unchanged code: "
        f"{', '.join(sorted(failed)[:5])}), {sum(len(v) for v in files.values())} functions in "
        f"{len(files)} files, {time.time() - t0:.0f} s")
    return CoverageMap(data)


def saved_map(work, key):
    path = os.path.join(work, "coverage.json")
    if key is None or not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    return CoverageMap(data) if data.get("key") == key else None


CONSTEXPR = re.compile(r"\bconst(expr|eval)\b")


class CoverageMap:
    def __init__(self, data):
        self.tests = data["tests"]
        self.failed = set(data["failed"])
        self.files = data["files"]
        # {output of the build's own programs: the tests that opened it}; None: the map did not record it.
        self.reads = data.get("reads")

    def lookup(self, mutant, text):
        """(the names of the tests that entered the innermost function holding the mutant, why the map
        cannot tell or ""): None and "table" when the line is in no function counted (a global's
        initialiser, a table), None and "constexpr" in a function the compiler may evaluate while
        compiling; in one the build's own programs entered, the tests that entered it at run time and
        "build" (what those programs made may carry the change to any test that reads it)."""
        fns = self.files.get(mutant.file)
        if not fns:
            return None, "table"
        at = (mutant.line, mutant.col)
        inside = [f for f in fns if (f[0], f[1]) <= at <= (f[2], f[3])]
        if not inside:
            return None, "table"
        start = max((f[0], f[1]) for f in inside)
        inner = [f for f in inside if (f[0], f[1]) == start]
        if CONSTEXPR.search(declaration_before(text, start)):
            return None, "constexpr"
        names = {self.tests[i] for f in inner for i in f[5]}
        if BUILD_RUNS in names:
            return names - {BUILD_RUNS} - self.failed, "build"
        return names - self.failed, ""

    def tests_of(self, mutant, text):
        """The names of the tests that entered the mutant's function (an empty set: none did), or None when
        the map alone cannot tell (a table, a constexpr function, one the build's own programs entered)."""
        names, why = self.lookup(mutant, text)
        return None if why else names

    def readers(self, outputs):
        """The tests that opened any of these outputs of the build's own programs in the map's run, or None
        when the map did not record what each test opened."""
        if self.reads is None:
            return None
        return {self.tests[i] for rel in outputs for i in self.reads.get(rel, [])} - self.failed


def declaration_before(text, start):
    """The code before a function's body at (line, column) back to the statement or block before it."""
    line, col = start
    offset = 0
    for _ in range(line - 1):
        offset = text.find("\n", offset) + 1
    offset += col - 1
    begin = max(text.rfind(c, 0, offset) for c in ";{}")
    return text[begin + 1:offset]
