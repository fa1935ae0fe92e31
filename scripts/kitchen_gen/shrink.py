"""The shrinker: a failing kitchen made smaller while it fails the same rule."""

import copy
import json
import os
import shutil

from .choices import MATERIAL_SETS
from .folders import own_folder, write_text
from .rules import failing, run_kitchen
from .uiscript import render


# ---- shrinking ----

def candidates(k):
    """Smaller kitchens than k, the largest steps first: a cabinet away, then a choice of one, then sizes
    and fronts made plain."""
    for i in range(len(k["cabinets"])):
        smaller = copy.deepcopy(k)
        gone = smaller["cabinets"].pop(i)["name"]
        smaller["commands"] = [m for m in smaller.get("commands", []) if gone not in m["cabinets"]]
        if smaller["sink"] and not any(c["name"] == smaller["sink"] for c in smaller["cabinets"]):
            smaller["sink"] = None
        yield smaller
    if k["sink"]:
        smaller = copy.deepcopy(k)
        smaller["sink"] = None
        yield smaller
    if k["worktop"] and not k["sink"]:
        smaller = copy.deepcopy(k)
        smaller["worktop"] = False
        yield smaller
    if k.get("handles_from_front"):
        smaller = copy.deepcopy(k)
        smaller["handles_from_front"] = False
        yield smaller
    if k.get("saw"):
        smaller = copy.deepcopy(k)
        smaller["saw"] = None
        yield smaller
    if any(c.get("turned") for c in k["cabinets"]) and not (k.get("saw") or "").startswith("corner"):
        smaller = copy.deepcopy(k)
        for c in smaller["cabinets"]:
            c.pop("turned", None)
        yield smaller
    # A command away (a cabinet taken away takes the commands on it).
    for j in range(len(k.get("commands", []))):
        smaller = copy.deepcopy(k)
        del smaller["commands"][j]
        yield smaller
    for i, c in enumerate(k["cabinets"]):
        for j in range(len(c["mods"])):
            smaller = copy.deepcopy(k)
            del smaller["cabinets"][i]["mods"][j]
            yield smaller
    # One stop of several, or one door's hinge side, taken away.
    for i, c in enumerate(k["cabinets"]):
        for j, m in enumerate(c["mods"]):
            listed = m.get("stops") or m.get("hinges") or []
            for n in range(len(listed) if len(listed) > 1 else 0):
                smaller = copy.deepcopy(k)
                del smaller["cabinets"][i]["mods"][j]["stops" if "stops" in m else "hinges"][n]
                yield smaller
    plain = {"base": ("Kitchen door", "door"), "wall": ("Kitchen wall door", "door"),
             "tall": ("Kitchen double door", "double")}
    # The carcass's choices stay with a plain front; the front's own go with the front.
    carcass = ("back", "rebated_back", "brackets", "scribes", "plinth", "materials", "joints")
    for i, c in enumerate(k["cabinets"]):
        if c["kind"] in plain and c["front"].get("design") != plain[c["kind"]][0]:
            smaller = copy.deepcopy(k)
            smaller["cabinets"][i]["mods"] = [m for m in c["mods"] if m["mod"] in carcass]
            smaller["cabinets"][i]["front"] = {"design": plain[c["kind"]][0], "gives": plain[c["kind"]][1]}
            if plain[c["kind"]][1] == "door":
                smaller["cabinets"][i]["width"] = min(c["width"], 600)
            if plain[c["kind"]][1] == "double":
                smaller["cabinets"][i]["width"] = max(c["width"], 600)
            yield smaller
    if k["materials"] != MATERIAL_SETS[0]:
        smaller = copy.deepcopy(k)
        smaller["materials"] = MATERIAL_SETS[0]
        yield smaller


def read_kitchen(script):
    """The choices of a kitchen from the header of the UI script the generator wrote for it."""
    with open(script, encoding="utf-8") as f:
        for line in f:
            if "Its choices: " in line:
                return json.loads(line.split("Its choices: ", 1)[1])
    raise ValueError("%s: no kitchen-gen choices in its header" % script)


def shrink_kitchen(tools, outdir, k, result, rules=None):
    """Each failing rule's kitchen shrunk (of `rules` only, when given): the fewest cabinets and choices that
    still fail it. Returns the scripts written."""
    shrunk_dir = own_folder(os.path.join(outdir, "shrunk"))
    work = own_folder(os.path.join(outdir, "shrinking-K%04d" % k["seed"]))
    written = []
    done = set()
    for rule in failing(result):
        if rule in done or (rules and rule not in rules):
            continue
        best, best_result = k, result
        runs = 0
        progress = True
        while progress:
            progress = False
            for smaller in candidates(best):
                if not smaller["cabinets"]:
                    continue
                runs += 1
                r = run_kitchen(tools, work, "S%04d" % k["seed"], smaller)
                if not r["refused"] and r["rules"].get(rule):
                    best, best_result, progress = smaller, r, True
                    break
        # The other rules the shrunk kitchen still fails are shrunk with it.
        done.update(failing(best_result))
        header = ["Shrunk by scripts/kitchen-gen from the kitchen of seed %d (%d cabinets) to %d cabinet(s) in %d "
                  "road runs." % (k["seed"], len(k["cabinets"]), len(best["cabinets"]), runs),
                  "It fails the workshop's rule %s:" % rule]
        for r in failing(best_result):
            header.append("  %s" % r)
            header += ["    " + f for f in best_result["rules"][r][:12]]
            if len(best_result["rules"][r]) > 12:
                header.append("    ... %d findings more" % (len(best_result["rules"][r]) - 12))
        header.append("Run it: scripts/kitchen-road build/default/bin/lwhost data OUT THIS-SCRIPT, then "
                      "build/default/bin/workshop-check OUT.")
        best = copy.deepcopy(best)
        best["header"] = header
        path = os.path.join(shrunk_dir, "K%04d-%s.uiscript" % (k["seed"], rule))
        write_text(path, render(best))
        written.append(path)
    shutil.rmtree(work, ignore_errors=True)
    return written
