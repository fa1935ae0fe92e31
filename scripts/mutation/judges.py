"""Judges: a tree with a mutant built and tested, by shell commands or by the project's CMake build."""

import json
import os
import re
import shlex
import shutil
import sys
import threading
import time

from .coverage_map import code_state, make_map, saved_map
from .outputs import Outputs, untracked_outputs
from .trees import make_tree, run


class Killed(Exception):
    def __init__(self, by, stage):
        super().__init__(by)
        self.by, self.stage = by, stage


class NotCompiled(Exception):
    pass


class CommandJudge:
    """A tree judged by two shell commands run in it: the build (failing: the mutant does not compile) and
    the test (failing: killed; its last line "FAILED: name" names the test). With a file of tests (a name
    and a shell command a line) and a build that counts (clang's -fprofile-instr-generate
    -fcoverage-mapping), each mutant is judged by the tests that enter its function, one after another;
    the programs that build runs count as the build's, and outputs names the files they make."""

    def __init__(self, build, test, timeout, tests_file=None, cover_build=None, root=None, work=None, jobs=1,
                 outputs=()):
        self.build_cmd, self.test_cmd, self.timeout, self.root = build, test, timeout, root
        self.tests_file, self.cover_build, self.work, self.jobs = tests_file, cover_build, work, jobs
        self.outputs = list(outputs)
        self.lock = threading.Lock()
        self.map = None
        self.tests = []
        self.reference = {}

    def prepare(self, tree, log):
        if not self.tests_file:
            return
        with open(os.path.join(tree, self.tests_file), encoding="utf-8") as f:
            self.tests = [tuple(x.rstrip("\n").split("\t", 1)) for x in f if x.strip() and not x.startswith("#")]
        if self.outputs:
            rc, out = run(self.build_cmd, tree, self.timeout)
            if rc != 0:
                raise RuntimeError(f"the build of the unchanged code failed:\n{out[-2000:]}")
            self.reference[tree] = Outputs(tree, self.outputs)
        with self.lock:
            if self.map is not None or not self.cover_build:
                return
            key = code_state(self.root)
            self.map = saved_map(self.work, key)
            if self.map is not None:
                log("coverage: map of this code from " + os.path.join(self.work, "coverage.json"))
                return
            cov = os.path.join(self.work, "cov")
            make_tree(self.root, cov, self.work)
            profiles = os.path.join(self.work, "coverage-build")
            shutil.rmtree(profiles, ignore_errors=True)
            env = dict(os.environ, LLVM_PROFILE_FILE=os.path.join(profiles, "%p-%m.profraw"))
            rc, out = run(self.cover_build, cov, self.timeout, env)
            if rc != 0:
                raise RuntimeError(f"the counting build failed:\n{out[-2000:]}")
            tests = [{"name": n, "cmd": c, "cwd": cov, "env": {}, "timeout": self.timeout, "after": []}
                     for n, c in self.tests]
            binaries = sorted({os.path.join(cov, shlex.split(c)[0]) for _, c in self.tests
                               if os.path.isfile(os.path.join(cov, shlex.split(c)[0]))})
            self.map = make_map(tests, binaries, cov, cov, self.work, self.jobs, key, log, profiles,
                                self.outputs or None)
            shutil.rmtree(profiles, ignore_errors=True)

    def judge(self, tree, mutant, text):
        names, why = self.map.lookup(mutant, text) if self.map else (None, "no map")
        # Built even when no test runs it: a mutant that does not compile is none.
        rc, out = run(self.build_cmd, tree, self.timeout)
        if rc != 0:
            raise NotCompiled(out[-2000:])
        if why == "" and not names:
            return "survived", "no test runs it", "map"
        stage = "map"
        if why == "build":
            # The tests that entered the function at run time, and those that read what the build's
            # programs made when the change reached it.
            changed = self.reference[tree].changed() if tree in self.reference else None
            readers = self.map.readers(changed) if changed else set()
            if changed is None or readers is None:
                names = None
            elif changed:
                names, stage = names | readers, "outputs changed"
            else:
                stage = "outputs unchanged"
        elif why:
            names = None
        if not self.tests:
            rc, out = run(self.test_cmd, tree, self.timeout)
            if rc != 0:
                names = re.findall(r"^FAILED: (.+)$", out, re.M)
                raise Killed(names[0] if names else ("time-out" if rc is None else "test"), "tests")
            return "survived", "", ""
        if names is not None and not names:
            return "survived", "no test runs it", stage
        for name, cmd in self.tests:
            if names is None or name in names:
                rc, out = run(cmd, tree, self.timeout)
                if rc != 0:
                    raise Killed(name, stage if names is not None else "tests")
        return "survived", "", stage if names is not None else ""


# Tests that read the checkout's text and run nothing it builds: no mutant of the code can fail them.
TREE_CHECKS = re.compile(r"^(layering|docs\.|mutate\.)")


class ProjectJudge:
    """The project's CMake build. A mutant is judged by the tests that entered its function in the coverage
    map (a build of its own, build/mutate/cov, the library's code counting, the suite run once per state of
    the code); where the map cannot tell, by every test that can see the library's change. The tree builds
    the library, the test programs of the tests chosen and the programs; CTest runs the tests, those of the
    file's own area first, stopping at the first failure."""

    def __init__(self, build_jobs, timeout, root, work, map_jobs):
        self.build_jobs, self.timeout, self.root, self.work = build_jobs, timeout, root, work
        self.map_jobs = map_jobs
        self.lock = threading.Lock()
        self.map = None
        self.reference = {}  # tree: {output of the build's own programs: its digest on the unchanged code}
        self.made = {}  # tree: the files its build's own steps make, as its build names them

    def build_dir(self, tree):
        return os.path.join(tree, "build", "default")

    def prepare(self, tree, log):
        bd = self.build_dir(tree)
        rc, out = run(["cmake", "--preset", "default"], tree)
        if rc != 0:
            sys.exit(f"mutate: configuring {tree} failed:\n{out[-3000:]}")
        log(f"building {tree} (-j{self.build_jobs})")
        t0 = time.time()
        rc, out = run(["cmake", "--build", bd, "-j", str(self.build_jobs)], tree)
        if rc != 0:
            sys.exit(f"mutate: building {tree} failed:\n{out[-3000:]}")
        log(f"built {tree} in {time.time() - t0:.0f} s")
        reference = Outputs(tree, untracked_outputs(tree, self.root, self.work, bd))
        with self.lock:
            self.reference[tree] = reference
            self.read_graph(tree)
            if self.map is None:
                self.map = self.coverage(log)

    def coverage(self, log):
        """The map of the code as it is: from work/coverage.json when it was made of it, else made anew."""
        key = code_state(self.root)
        found = saved_map(self.work, key)
        if found is not None:
            log(f"coverage: map of this code from {os.path.join(self.work, 'coverage.json')}")
            return found
        cov = os.path.join(self.work, "cov")
        os.makedirs(cov, exist_ok=True)
        make_tree(self.root, cov, self.work)
        bd = self.build_dir(cov)
        rc, out = run(["cmake", "--preset", "default", "-DLW_COVERAGE=ON"], cov)
        if rc != 0:
            sys.exit(f"mutate: configuring {cov} failed:\n{out[-3000:]}")
        log(f"coverage: building {cov} (-j{self.map_jobs}), the library's code counting")
        t0 = time.time()
        # What the build's own programs make (the sample drawings, the string table) is made again, counted.
        run(["ninja", "-t", "clean", "-r", "CUSTOM_COMMAND"], bd)
        profiles = os.path.join(self.work, "coverage-build")
        shutil.rmtree(profiles, ignore_errors=True)
        env = dict(os.environ, LLVM_PROFILE_FILE=os.path.join(profiles, "%p-%m.profraw"))
        rc, out = run(["cmake", "--build", bd, "-j", str(self.map_jobs)], cov, None, env)
        if rc != 0:
            sys.exit(f"mutate: building {cov} failed:\n{out[-3000:]}")
        log(f"coverage: built {cov} in {time.time() - t0:.0f} s")
        rc, out = run(["ctest", "--show-only=json-v1"], bd)
        tests = []
        setups = {}
        for t in json.loads(out[out.find("{"):])["tests"]:
            props = {p["name"]: p["value"] for p in t.get("properties", [])}
            for fx in props.get("FIXTURES_SETUP", []):
                setups.setdefault(fx, []).append(t["name"])
            tests.append({"name": t["name"], "cmd": t.get("command") or ["true"],
                          "cwd": props.get("WORKING_DIRECTORY", bd),
                          "env": dict(e.split("=", 1) for e in props.get("ENVIRONMENT", [])),
                          "timeout": float(props.get("TIMEOUT", 1500)), "skip": "|".join(
                              props.get("SKIP_REGULAR_EXPRESSION", [])),
                          "after": props.get("DEPENDS", []), "fixtures": props.get("FIXTURES_REQUIRED", [])})
        for t in tests:
            t["after"] = sorted(set(t["after"]).union(*(setups.get(fx, []) for fx in t["fixtures"])))
        # The long ones first: the kitchen roads and the other scripts, then the test cases.
        tests.sort(key=lambda t: "--gtest_filter" in " ".join(t["cmd"]))
        binaries = sorted({t["cmd"][0] for t in tests if t["cmd"][0].startswith(bd + os.sep)}
                          | {os.path.join(d, n) for sub in ("bin", "plugin")
                             for d, _, names in os.walk(os.path.join(bd, sub)) for n in names
                             if os.access(os.path.join(d, n), os.X_OK) or n.endswith(".so")})
        binaries = [b for b in binaries if os.path.isfile(b)]
        found = make_map(tests, binaries, cov, bd, self.work, self.map_jobs, key, log, profiles,
                         untracked_outputs(cov, self.root, self.work, bd))
        shutil.rmtree(profiles, ignore_errors=True)
        return found

    def read_graph(self, tree):
        """The build graph and the test list, read from tree; each one set whole, since other trees' threads
        judge by them while a tree that finished its build later reads its own."""
        bd = self.build_dir(tree)
        targets = {}
        with open(os.path.join(bd, "layering", "targets.txt"), encoding="utf-8") as f:
            for raw in f:
                parts = raw.rstrip("\n").split("|")
                if len(parts) == 3:
                    targets[parts[0]] = (parts[1], [x for x in parts[2].split(",") if x])
        rc, out = run(["ctest", "--show-only=json-v1"], bd)
        tests = json.loads(out[out.find("{"):])["tests"]
        listed = []  # (number, name, program or None)
        number = {}
        setups = {}  # a fixture's set-up test: the tests that require the fixture
        required = {}
        for n, t in enumerate(tests, 1):
            cmd = t.get("command") or [""]
            props = {p["name"]: p["value"] for p in t.get("properties", [])}
            prog = os.path.relpath(cmd[0], bd) if cmd[0].startswith(bd + os.sep) else None
            listed.append((n, t["name"], prog))
            number[t["name"]] = (n, prog)
            for fx in props.get("FIXTURES_SETUP", []):
                setups.setdefault(t["name"], []).append(fx)
            for fx in props.get("FIXTURES_REQUIRED", []):
                required.setdefault(fx, []).append(t["name"])
        setup_of = {name: [d for fx in fxs for d in required.get(fx, [])] for name, fxs in setups.items()}
        # The files the build's own steps make (the sample drawings): built with the library when a mutant
        # is in a function those steps run.
        rc, out = run(["ninja", "-t", "targets", "rule", "CUSTOM_COMMAND"], bd)
        made = [x.strip() for x in out.split("\n") if x.strip() and "CMakeFiles" not in x
                and os.path.isabs(x.strip())]

        # The test programs that run the plug-in (through lwhost or loading it) see every library's change.
        rc, out = run(["ninja", "-t", "query"] + [p for p in sorted({p for _, _, p in listed if p})], bd)
        runs_plugin = set()
        current = None
        for raw in out.split("\n"):
            if raw and not raw.startswith(" "):
                current = os.path.basename(raw.rstrip(":"))
            elif current and re.search(r"(^|[ /])(lw_programs|lw_plugin|plugin/[^/]*\.so)$", raw.strip()):
                runs_plugin.add(current)
        self.targets, self.tests, self.number, self.setup_of = targets, listed, number, setup_of
        self.runs_plugin = runs_plugin
        self.made[tree] = made

    def sees(self, target, lib):
        """Whether a test program can see a change of lib: it links it, or it runs the plug-in."""
        return target in self.runs_plugin or (lib is not None and lib in self.links(target))

    def links(self, target):
        seen, todo = set(), [target]
        while todo:
            t = todo.pop()
            if t in seen:
                continue
            seen.add(t)
            todo.extend(self.targets.get(t, ("", []))[1])
        return seen

    def library_of(self, rel):
        best = None
        for name, (folder, _) in self.targets.items():
            if (rel.startswith(folder + "/")) and (best is None or len(folder) > len(self.targets[best][0])):
                best = name
        return best

    def env(self, tree, extra):
        env = dict(os.environ)
        env.update(extra)
        env["LW_SOURCE_DIR"] = tree
        tmp = os.path.join(self.build_dir(tree), "mutate-tmp")
        os.makedirs(tmp, exist_ok=True)
        env["TMPDIR"] = tmp
        return env

    def build(self, tree, mutant, targets):
        cmd = ["cmake", "--build", self.build_dir(tree), "-j", str(self.build_jobs)]
        if targets:
            cmd += ["--target"] + targets
        for attempt in range(2):
            rc, out = run(cmd, tree, self.timeout)
            if rc == 0:
                return
            # Only the mutated file's own object failing is a mutant that does not compile (ninja names every
            # file it builds, so the name alone in the output says nothing); another step is tried again once.
            failed = re.findall(r"^FAILED: (.*)$", out, re.M)
            if any(os.path.basename(mutant.file) + ".o" in f for f in failed):
                raise NotCompiled(out[-2000:])
        # A step that runs the built programs (the sample drawings are generated by them) failing twice
        # is the mutant caught by the build.
        if rc is not None and failed and not any(f.endswith(".o") for f in failed):
            raise Killed("build: " + os.path.basename(failed[0].split(" ")[0]), "build")
        raise RuntimeError(f"build failed elsewhere than {mutant.file}:\n{out[-3000:]}")

    def everyone(self, lib):
        """Every test that can see a change of lib (the map's failing ones left out)."""
        return {name for _, name, prog in self.tests
                if (prog is None and not TREE_CHECKS.match(name))
                or (prog is not None and self.sees(os.path.basename(prog), lib))} - self.map.failed

    def chosen(self, mutant, text, tree=None):
        """The tests that judge a mutant and the stage that chose them: "map" (the tests that entered its
        function); for a function the build's own programs run, "outputs unchanged" (what they made is the
        same: the tests that entered it at run time) or "outputs changed" (those and the tests that opened
        what changed in the map's run); or "suite" where the map cannot tell (every test that can see the
        library's change). For a function the build's programs run, the library and
        what those programs make are built first, in tree, and compared with the unchanged code's."""
        lib = self.library_of(mutant.file)
        names, why = self.map.lookup(mutant, text)
        stage = "map"
        if why == "build":
            reference = self.reference.get(tree)
            changed = None
            if reference is not None:
                self.build(tree, mutant, ([lib] if lib else []) + ["lw_programs"] + self.made.get(tree, []))
                changed = reference.changed()
            readers = self.map.readers(changed) if changed else set()
            if changed is None or readers is None:
                names, stage = None, "suite"
            elif changed:
                names, stage = names | readers, "outputs changed"
            else:
                stage = "outputs unchanged"
        if names is None:
            stage = "suite"
            names = self.everyone(lib)
        # The tests that read what a fixture's set-up made see what it saw.
        names = set(names) | {d for n in list(names) for d in self.setup_of.get(n, [])}
        return sorted(n for n in names if n in self.number), stage

    def judge(self, tree, mutant, text):
        names, stage = self.chosen(mutant, text, tree)
        lib = self.library_of(mutant.file)
        if not names:
            # Its library is built all the same: a mutant that does not compile is none.
            self.build(tree, mutant, [lib] if lib else [])
            return "survived", "no test runs it", stage
        progs = sorted({self.number[n][1] for n in names} - {None})
        everything = stage == "suite" or any(self.number[n][1] is None for n in names)
        targets = [] if everything else ([lib] if lib else []) + [os.path.basename(p) for p in progs] + [
            "lw_programs"]
        self.build(tree, mutant, targets)
        # The file's own area first: its tests are the likeliest to fail, and quick.
        own = "test_" + mutant.area
        first = [n for n in names if os.path.basename(self.number[n][1] or "") == own]
        bd = self.build_dir(tree)
        for part in (first, [n for n in names if n not in first]):
            if not part:
                continue
            cmd = ["ctest", "-j", str(self.build_jobs), "--stop-on-failure", "--timeout", "900",
                   "-I", "0,0,0," + ",".join(str(self.number[n][0]) for n in part)]
            rc, out = run(cmd, bd, self.timeout, self.env(tree, {}))
            if rc != 0:
                failed = re.findall(r"^\s*\d+ - (\S+) \((?:Failed|Timeout|SEGFAULT|Subprocess|Exception|"
                                    r"Not Run|[^)]*)\)", out, re.M)
                raise Killed("ctest: " + (failed[0] if failed else "time-out" if rc is None else f"exit {rc}"),
                             stage)
        return "survived", "", stage
