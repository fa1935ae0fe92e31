"""The commands a user runs on a kitchen once it is drawn: "Change Front..." with one of its groups, "Change
Front Design...", the main dialog ("Edit Unit") confirmed with or without a change or ended with "Change all",
and a cabinet copied. They are drawn from a generator of their own (every other choice of a seed stays) and
written as a script of their own, which the road runs on the drawing once its lists before them are kept
(Before/); the workshop's rule CommandKeeps holds what each did not change."""

import os
import random

from .choices import DESIGNS, DOOR_FAVOURITES, FRAME_FILLINGS, FRAME_PROFILES, SIZES
from .uiscript import KNOBS, frame_sections, object_name, quote
from .values import VALUE_CHOICES, describe_value, drawn_values, render_value

# "Change Front..." (FrontChangeDlgNew): each group's check box and button, and the lines of the group's
# dialog. The Type group's constructions, each a radio (mitred asks whether to mitre the carcass: yes).
FRONT_GROUPS = {"Type": (8243, 8242), "Handle": (8248, 8247), "Gap": (8250, 8249), "Opening": (8252, 8251),
                "Frame": (8246, 8245), "Board": (8254, 8253)}
CONSTRUCTIONS = {"face mounted": 7511, "in the unit": 7520, "mitred": 7527}
# The Board group's materials: the front's own and the shelves' (a user-named material of the set).
BOARD_MATERIALS = ["Front", "Shelves white"]
FRAME_KINDS = {"classic": 10146, "modern": 10166}
CLASSIC_FAVOURITE = "Classic frame"
# The door favourites of a classic frame ("Rahmen:1"): on their template the frame dialog opens on the classic
# frame, its radios shown.
CLASSIC_TEMPLATES = ("Classic frame", "Glass Door")

COMMAND_CHOICES = (["command: Change Front, group " + g for g in FRONT_GROUPS] +
                   ["command: Change Front, Type " + c for c in CONSTRUCTIONS] +
                   ["command: Change Front Design, a design of one segment",
                    "command: Change Front Design, a design of several segments",
                    "command: Edit Unit, confirmed without a change", "command: Edit Unit, confirmed with a change",
                    "command: Edit Unit, Change all", "command: a cabinet copied"] + VALUE_CHOICES)

# A copy stands this far in front of the kitchen, clear of the worktop and the other cabinets.
COPY_OFFSET = -3000


def under_worktop(k, c):
    return k["worktop"] and c["kind"] == "base"


def resizable(k):
    """The cabinets whose height a command may change: not a polygon unit, none under the worktop."""
    return [c for c in k["cabinets"] if c["kind"] != "poly" and not under_worktop(k, c)]


def other_height(rng, c):
    low, high = SIZES[c["kind"]]["height"]
    return rng.choice([h for h in range(low, high + 1, 50) if h != c["height"]])


def draw_commands(seed, attempt, k):
    """Two to four commands on the kitchen's cabinets (not on its polygon units), in the order a user runs
    them; each names the cabinets it changes."""
    rng = random.Random("kitchen-gen commands %d %d" % (seed, attempt))
    cabinets = [c for c in k["cabinets"] if c["kind"] != "poly"]
    commands = []
    if not cabinets:
        return commands
    copied = False
    shelved = sorted(k["cabinets"], key=lambda c: c["kind"] != "poly")[0]["name"]
    for _ in range(rng.randint(2, 4)):
        what = rng.choices(["front", "design", "edit", "copy"], [5, 2, 2, 1.2])[0]
        c = rng.choice(cabinets)
        if what == "front":
            group = rng.choice(sorted(FRONT_GROUPS))
            chosen = [c] + ([d for d in cabinets if d is not c][:1] if rng.random() < 0.3 else [])
            m = {"command": "ChangeFronts", "group": group, "cabinets": [d["name"] for d in chosen]}
            if rng.random() < 0.5 and DOOR_FAVOURITES:
                m["favourite"] = rng.choice(DOOR_FAVOURITES)
            if group == "Type":
                m["construction"] = rng.choice(sorted(CONSTRUCTIONS))
            elif group == "Gap":
                m["gap"] = rng.choice([2, 3, 4])
            elif group == "Opening":
                m["angle"] = rng.choice([45, 90, 110])
            elif group == "Board":
                m["material"] = rng.choice(BOARD_MATERIALS)
            elif group == "Frame":
                # The dialog offers the classic frame only on a template of one: the favourite "Classic frame".
                m["frame"] = rng.choice(sorted(FRAME_KINDS))
                if m["frame"] == "classic":
                    m["favourite"] = CLASSIC_FAVOURITE
                else:
                    # The modern frame's sections, chosen in its section dialog; drawn apart, so that the
                    # commands drawn after it stay as they were.
                    sections = random.Random("kitchen-gen frame sections %d %d %d" % (seed, attempt, len(commands)))
                    m["profile"] = sections.choice(FRAME_PROFILES)
                    m["filling"] = sections.choice(FRAME_FILLINGS)
            commands.append(m)
        elif what == "design":
            # Not on the first cabinet drawn: the road's loose shelf, sized to its openings before the commands,
            # stays in it, and a new design's partitions and shelves would leave it too large.
            if c["name"] == shelved:
                others = [d for d in cabinets if d["name"] != shelved]
                if not others:
                    continue
                c = rng.choice(others)
            several = rng.random() < 0.6
            designs = [d for d, gives in DESIGNS[c["kind"]] if (gives != "door") == several]
            if designs:
                commands.append({"command": "ExchangeFrontDesign", "design": rng.choice(designs),
                                 "segments": "several" if several else "one", "cabinets": [c["name"]]})
        elif what == "edit":
            fit = resizable(k)
            if fit and rng.random() < 0.5:
                c = rng.choice(fit)
                commands.append({"command": "EditUnit", "cabinets": [c["name"]], "height": other_height(rng, c)})
            else:
                commands.append({"command": "EditUnit", "cabinets": [c["name"]]})
        elif not copied:
            # The copy keeps the unit's name until it is named in its main dialog; before that, "Change all"
            # on the original carries a change to it, its equal unit. Not of the first cabinet drawn: the road's
            # loose shelf, put in it after the script, would be the original's and not its copy's.
            fit = [d for d in resizable(k) if d["name"] != shelved]
            if fit:
                copied = True
                c = rng.choice(fit)
                m = {"command": "Copy", "cabinets": [c["name"]], "copy": c["name"] + " copy"}
                if rng.random() < 0.6:
                    m["change_all"] = other_height(rng, c)
                commands.append(m)
    return commands


def describe_command(m):
    """The command as the rule reads it from the script's header: what, then the cabinets it changes."""
    if m["command"] == "Value":
        return "\t".join([describe_value(m)] + m["cabinets"])
    what = {"ChangeFronts": "ChangeFronts " + m.get("group", ""), "ExchangeFrontDesign": "ExchangeFrontDesign",
            "EditUnit": "EditUnit changed" if "height" in m else "EditUnit unchanged",
            "Copy": "Copy changed-all" if "change_all" in m else "Copy"}[m["command"]]
    return "\t".join([what] + m["cabinets"] + ([m["copy"]] if "copy" in m else []))


def render_commands(k):
    """The script of the kitchen's commands, each one's line "# command: WHAT<TAB>CABINET..." before it (the
    rule CommandKeeps reads them); empty when the kitchen has none."""
    lines = []
    handles = 0
    for m in k.get("commands", []):
        lines.append("# command: " + describe_command(m))
        if m.get("group") == "Handle":
            # Each Handle command the other knob, so that both are drawn; chosen here, so that the commands'
            # random stream stays as it was.
            m = dict(m, knob=KNOBS[handles % len(KNOBS)])
            handles += 1
        selected = " ".join(object_name(n) for n in m["cabinets"])
        if m["command"] == "Value":
            value = render_value(m, k, object_name(m["cabinets"][0]))
            # A shrunk cabinet may have lost the drawers a value is typed on: the value goes with them.
            lines += value if value else []
            if not value:
                lines.pop()
        elif m["command"] == "ChangeFronts":
            check, button = FRONT_GROUPS[m["group"]]
            lines += ["palette select " + selected, "command ChangeFronts", "dialog FrontChangeDlgNew"]
            if "favourite" in m:
                lines.append("  select 8695 " + quote(m["favourite"]))
            lines += ["  check %d 1" % check, "  click %d" % button, "  ok"]
            lines += group_block(m)
        elif m["command"] == "ExchangeFrontDesign":
            lines += ["palette select " + selected, "command ExchangeFrontDesign", "dialog FAExchangeDlgNew",
                      "  select 8000 " + quote(m["design"]), "  ok"]
        elif m["command"] == "EditUnit":
            lines += ["palette select " + selected, "command EditUnit", "dialog #11217"]
            lines += (["  set 9012 %d" % m["height"]] if "height" in m else []) + ["  ok"]
        else:
            copy = object_name(m["copy"])
            lines += ["palette select " + selected, "duplicate %s %s 0 %d" % (selected, copy, COPY_OFFSET)]
            if "change_all" in m:
                lines += ["palette select " + selected, "command EditUnit", "dialog #11217",
                          "  set 9012 %d" % m["change_all"], "  click 9651"]
            lines += ["palette select " + copy, "command EditUnit", "dialog #11217",
                      "  set 10473 " + quote(m["copy"]), "  ok"]
    # Every object selected again, as the drawing was before them: the part layout takes the selection.
    return "\n".join(lines + ["palette select all"]) + "\n" if lines else ""


def group_block(m):
    """The dialog of the group ticked, as its button opens it."""
    group = m["group"]
    if group == "Type":
        lines = ["dialog FrontenTauschArtDialog", "  click %d" % CONSTRUCTIONS[m["construction"]], "  ok"]
        # Mitred fronts ask to mitre the carcass's corners: yes.
        return (["alert 1"] if m["construction"] == "mitred" else []) + lines
    if group == "Handle":
        # The knob at the top middle, 40 below the edge: the template's offset of 0 would hang it over the
        # front's edge, where none of its holes are drilled. Across, a favourite's offset (40 of "Two hinges")
        # would move it off the middle onto the half of the cups.
        # The knob is chosen first: choosing a handle shows its own offsets again.
        return ["dialog FrontenTauschGriffDialog", "  check 8872 0", "  select 7749 " + quote(m["knob"]),
                "  click 7473", "  set 9967 0", "  set 9969 40", "  ok"]
    if group == "Gap":
        return ["dialog FrontenTauschLuftDialog"] + ["  set %d %d" % (edit, m["gap"])
                                                     for edit in (8811, 8817, 8821, 8806, 8815)] + ["  ok"]
    if group == "Opening":
        return ["dialog FrontenTauschOpenDialog", "  set 7537 %d" % m["angle"], "  ok"]
    if group == "Board":
        return ["dialog FrontenTauschPlatteDialog", "  select 9884 " + quote(m["material"]), "  ok"]
    # The dialog shows its radios on a classic template only; on a modern one it keeps the modern frame, whose
    # sections its button 10147 chooses.
    classic = m.get("favourite") in CLASSIC_TEMPLATES
    lines = ["dialog FrontenTauschRahmenDialog"] + (["  click %d" % FRAME_KINDS[m["frame"]]] if classic else [])
    if m["frame"] == "classic":
        return lines + ["  ok"]
    return lines + ["  click 10147", "  ok", "dialog RahmenMopsenDialogLW"] + [
        "  " + line for line in frame_sections(m["profile"], m["filling"])]


def drawn_commands(k):
    """The entries of COMMAND_CHOICES that kitchen k drew."""
    drawn = set()
    for m in k.get("commands", []):
        if m["command"] == "Value":
            drawn |= drawn_values(m)
        elif m["command"] == "ChangeFronts":
            drawn.add("command: Change Front, group " + m["group"])
            if m["group"] == "Type":
                drawn.add("command: Change Front, Type " + m["construction"])
        elif m["command"] == "ExchangeFrontDesign":
            drawn.add("command: Change Front Design, a design of %s" % (
                "one segment" if m["segments"] == "one" else "several segments"))
        elif m["command"] == "EditUnit":
            drawn.add("command: Edit Unit, confirmed %s" % ("with a change" if "height" in m else "without a change"))
        else:
            drawn.add("command: a cabinet copied")
            if "change_all" in m:
                drawn.add("command: Edit Unit, Change all")
    return drawn


def command_refusals(folder):
    """The alerts of the road's step of the commands, as its UI transcript shows them: a command's refusal
    ("[inform]" or "[stop]", which the rule CommandKeeps holds changed nothing) and an error ("[critical]")."""
    road = os.path.join(folder, "Road")
    messages = []
    for name in sorted(os.listdir(road)) if os.path.isdir(road) else []:
        if name.endswith("-Commands-ui.txt"):
            with open(os.path.join(road, name), encoding="utf-8", errors="replace") as f:
                messages += [line[len("alert "):].strip() for line in f
                             if line.startswith(("alert [stop] ", "alert [inform] ", "alert [critical] "))]
    return messages
