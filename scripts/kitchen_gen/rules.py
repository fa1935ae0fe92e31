"""The road run on a kitchen's script and workshop-check's rules on its outputs; what the road needs of the
build."""

import os
import re
import signal
import subprocess
import sys

from . import CHECKOUT
from .commands import command_refusals
from .folders import unlinked, write_text
from .uiscript import render


# A kitchen's road runs a minute or two; one still running after this long hangs and is stopped.
ROAD_TIMEOUT = 900


def run_road(tools, folder, script):
    """The road's output and exit status; a road over the time allowed is stopped, its whole process group
    (lwhost too), and its output ends with a line saying so."""
    road = subprocess.Popen([tools.road, tools.lwhost, tools.program, folder, script], stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True, errors="replace", start_new_session=True)
    try:
        out, _ = road.communicate(timeout=tools.road_timeout)
        return out, road.returncode
    except subprocess.TimeoutExpired:
        os.killpg(road.pid, signal.SIGKILL)
        out, _ = road.communicate()
        done = re.findall(r"^\s+(\d+-[\w-]+): ", out, re.M)
        return out + "  road: FAILED (still running %g s after %s, stopped)\n" % (
            tools.road_timeout, done[-1] if done else "its start"), -1


def describe(k):
    kinds = {}
    for c in k["cabinets"]:
        kinds[c["kind"]] = kinds.get(c["kind"], 0) + 1
    return ", ".join("%d %s" % (n, kind) for kind, n in sorted(kinds.items())) or "no cabinet"


# ---- the road and the rules ----

class Tools:
    def __init__(self, args):
        self.lwhost = args.lwhost
        self.check = args.workshop_check
        self.program = args.program_folder
        self.road = os.path.join(CHECKOUT, "scripts", "kitchen-road")
        self.plant = getattr(args, "plant_fault", None)
        self.road_timeout = getattr(args, "road_timeout", None) or ROAD_TIMEOUT


def plant_fault(folder, name, k):
    """The generator's own test plants a fault the product could have: every door of a cabinet hinged right
    loses its first cup in its NC program (the drawing keeps its hinges)."""
    for c in k["cabinets"]:
        if not any(m["mod"] == "hinge" and m["side"] == "right" for m in c["mods"]):
            continue
        unit = os.path.join(folder, "NC", name, c["name"])
        for program in sorted(os.listdir(unit)) if os.path.isdir(unit) else []:
            if "LW-Tuer" not in program:
                continue
            path = os.path.join(unit, program)
            with open(path, encoding="utf-8", errors="replace") as f:
                lines = f.read().split("\n")
            cups = [i for i, l in enumerate(lines) if "(D35" in l]
            if cups:
                del lines[cups[0]]
                with open(path, "w", encoding="utf-8") as f:
                    f.write("\n".join(lines))


# Alerts that tell and go on (the Box page saying why a picked runner keeps the box's length): no refusal.
TOLD = ("] The box keeps its length of ",)


def told(line):
    return any(t in line for t in TOLD)


def refusal(folder, name, step_failed=True):
    """The message of a dialog that refused its OK or a control while the kitchen was drawn, from the UI
    transcript. A dialog that stays open, or a click it answers with an alert, is a refusal whether or not the
    step failed (the script's end cancels it); a command's alert only when it failed the step."""
    path = os.path.join(folder, "Road", "02-%s-ui.txt" % name)
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
    except OSError:
        return None
    for i, line in enumerate(lines):
        if line.strip() == "(the dialog stays open)":
            for before in reversed(lines[max(0, i - 40):i]):
                if before.startswith("alert "):
                    return before[len("alert "):].strip()
    # A control a dialog refuses with its message (a hinge side onto a stop strip too shallow for the plates):
    # the alert, then the click it answered; the dialog goes on with the control taken back.
    for line, after in zip(lines, lines[1:]):
        if (line.startswith("alert [inform] ") or line.startswith("alert [stop] ")) and after.startswith("  click ") \
                and not told(line):
            return line[len("alert "):].strip()
    if not step_failed:
        return None
    # A command or tool that tells the user why it does nothing ("The selected object cannot be used to
    # create a worktop."), and a tool that refuses a click after it.
    for line in lines:
        if line.startswith("alert [inform] ") or line.startswith("alert [stop] "):
            return line[len("alert "):].strip()
    return None


def run_kitchen(tools, outdir, name, k):
    """Draws the kitchen and runs the road and the rules: a dict of its result."""
    script_text = render(k)
    script = os.path.join(outdir, name + ".uiscript")
    write_text(script, script_text)
    folder = unlinked(os.path.join(outdir, name))
    road_out, road_status = run_road(tools, folder, script)
    os.makedirs(folder, exist_ok=True)
    write_text(os.path.join(folder, "road.txt"), road_out)
    failed_steps = re.findall(r"^\s+(\d+-[\w-]+|road): FAILED", road_out, re.M)
    result = {"name": name, "road": road_status, "failed_steps": failed_steps, "rules": {}, "held": 0,
              "checks": 0, "refused": None}
    result["refused"] = refusal(folder, name, any(s == "02-" + name for s in failed_steps))
    result["command_refusals"] = command_refusals(folder)
    if tools.plant:
        plant_fault(folder, name, k)
    check = subprocess.run([tools.check, "--program-folder", tools.program, "--kitchen", name, folder],
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
    write_text(os.path.join(folder, "workshop-check.txt"), check.stdout)
    rule = None
    for line in check.stdout.splitlines():
        m = re.match(r"^(held  |FAILED) (\w+)", line)
        if m:
            rule = m.group(2) if m.group(1) == "FAILED" else None
            result["rules"][m.group(2)] = [] if rule is None else ["(failed)"]
        elif line.startswith("  ") and rule:
            findings = result["rules"][rule]
            if findings == ["(failed)"]:
                findings.clear()
            findings.append(line.strip())
    if check.returncode == 2 or not result["rules"]:
        result["rules"]["WorkshopCheckRead"] = [check.stdout.strip().splitlines()[-1] if check.stdout.strip()
                                                else "workshop-check wrote nothing"]
    # The road's steps are one check more: every step done.
    result["rules"]["RoadStepsDone"] = ["step %s FAILED" % s for s in failed_steps if s != "road"] + re.findall(
        r"^\s+road: FAILED \((.*)\)$", road_out, re.M)
    result["checks"] = len(result["rules"])
    result["held"] = sum(1 for f in result["rules"].values() if not f)
    return result


def failing(result):
    return sorted(r for r, f in result["rules"].items() if f)


def line_of(result):
    k = result["kitchen"]
    text = "seed %d: %d cabinets (%s), %d of %d checks held" % (
        k["seed"], len(k["cabinets"]), describe(k), result["held"], result["checks"])
    for message in result.get("refusals", []):
        text += "; refused by its dialog: %s, drawn again" % message
    for message in sorted(set(result.get("command_refusals", []))):
        text += "; %s: %s" % ("an error in the commands" if message.startswith("[critical]") else "a command refused",
                              message)
    bad = failing(result)
    if bad:
        # The road's failed steps named, so that a CI log says which one without its folder.
        text += "; FAILED " + ", ".join(r + (" (%s)" % "; ".join(result["rules"][r]) if r == "RoadStepsDone" else "")
                                     for r in bad)
    for path in result.get("shrunk", []):
        text += "; shrunk: " + path
    return text


# What the road needs of a build: the host, the rules' program and every file the build generates into the
# program folder (the sample libraries, among them the bar handle, the sink and the list templates); the
# build target lw_programs makes them all.
BUILD = ["scripts/build", "default", "lw_programs", "workshop-check"]


def generated_files(program):
    """The files of the program folder that the build generates and the road reads."""
    with open(os.path.join(program, "LibrarySymbols.txt"), encoding="utf-8") as f:
        libraries = {line.split("\t", 1)[0] for line in f if line.strip() and not line.startswith("#")}
    libraries |= {"lw\\Templates\\Lists\\Lists.lwd", "lw\\Küche\\Handle parts\\HandleParts.vwx"}
    return [os.path.join(program, "Libraries", *library.split("\\")) for library in sorted(libraries)]


def missing_build(args):
    tools = [t for t in (args.lwhost, args.workshop_check) if not os.access(t, os.X_OK)]
    return tools + [f for f in generated_files(args.program_folder) if not os.path.isfile(f)]


def road_built(args):
    """Whether the road has what it needs. With the checkout's own build and program folder, what is
    missing is built first; otherwise it is named with the build that makes it."""
    missing = missing_build(args)
    own = (args.lwhost, args.workshop_check, args.program_folder) == DEFAULT_TOOLS
    if missing and own:
        print("kitchen-gen: the road needs %s, not built: %s" % (missing[0], " ".join(BUILD)), file=sys.stderr, flush=True)
        env = dict(os.environ, LW_BUILD_JOBS=os.environ.get("LW_BUILD_JOBS", str(args.jobs)))
        if subprocess.run(BUILD, cwd=CHECKOUT, env=env, stdout=sys.stderr).returncode != 0:
            print("kitchen-gen: %s failed" % " ".join(BUILD), file=sys.stderr)
            return False
        missing = missing_build(args)
    if missing:
        print("kitchen-gen: the road needs what is not built (%s in the checkout of the program folder):" % " ".join(BUILD),
              file=sys.stderr)
        for path in missing:
            print("  " + path, file=sys.stderr)
        return False
    return True


DEFAULT_TOOLS = (os.path.join(CHECKOUT, "build/default/bin/lwhost"),
                 os.path.join(CHECKOUT, "build/default/bin/workshop-check"), os.path.join(CHECKOUT, "data"))
