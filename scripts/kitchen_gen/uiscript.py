"""The UI script that draws a kitchen only through what a user has in lwhost."""

import json
import re

from .kinds import (front_lines, leveller_lines, materials_lines, polygon_corners, polygon_main_lines,
                    render_kind_edits)
from .choices import (BACK_KINDS, DIVIDERS, DIVIDER_FRAME_EDITS, FACE_FRAMES, FACE_FRAME_WIDTH_EDITS, FAVOURITE,
                      HINGE_SIDES, INSERTION_CORNERS, OLD_DIVIDERS, PLINTHS, RUNNER_KINDS, WALL_HEIGHT,
                      WORKTOP_OVERHANG, frame_width, mods_of)

# The sample library's knobs ("Knobs"), brought into every drawing before its cabinets.
KNOBS = ("Knob-25", "Knob-Oak-35")


def runner_lines(mods):
    """The drawer dialog's lines that set the runner kind drawn on its Box page and open its picker, and the
    picker's dialog blocks that follow the drawer dialog's."""
    if "runner" not in mods:
        return [], []
    radio, choose, blocks = RUNNER_KINDS[mods["runner"]["kind"]]
    return ["tab 7685 3", "click %d" % radio] + (["click %d" % choose] if choose else []), blocks


# ---- the UI script that draws it ----

class Script:
    def __init__(self):
        self.lines = []

    def add(self, *lines):
        self.lines.extend(lines)

    def dialog(self, which, *lines):
        self.lines.append("dialog " + which)
        self.lines.extend("  " + l for l in lines)


def quote(text):
    return '"%s"' % text


def unit_ids(k):
    """The palette's name of each cabinet: its object's name, or for a unit made on a polygon (drawn first)
    its place among the layer's plug-in objects."""
    ids, polygonal = {}, 0
    for c in k["cabinets"]:
        if c["kind"] == "poly":
            polygonal += 1
            ids[c["name"]] = "#%d" % polygonal
        else:
            ids[c["name"]] = object_name(c["name"])
    return ids


def object_name(name):
    """The name of the object of a cabinet of that name."""
    return re.sub(r"[^A-Za-z0-9]+", "-", name).strip("-")


class FrontEditor:
    """The front editor's drawing (control 8684, 520 x 480): the front fitted 10 pixels inside, at the scale
    min(500 / width, 460 / height), its bottom left corner at (10, 470)."""

    def __init__(self, width, height):
        self.scale = min(500.0 / width, 460.0 / height)
        self.width, self.height = width, height

    def point(self, x, y):
        return "point 8684 %d %d" % (round(10 + x * self.scale), round(470 - y * self.scale))

    def segment(self, front, i):
        """The middle of segment i of an equal division (from the bottom, or from the left)."""
        n = front["count"]
        if front["division"] == "vertical":
            return self.point((i + 0.5) * self.width / n, self.height / 2)
        return self.point(self.width / 2, (i + 0.5) * self.height / n)


def layout(k):
    """Where each cabinet stands, (x, y, angle): the base units in a run from 0 along the back wall, their
    fronts at y 0; those turned round the corner at the run's right end, each turned by -90 degrees with
    its front at the run's end, its back to the right wall; the tall ones after the run (before it, left of
    0, where the run turns); the wall units over the run from 0, hung at WALL_HEIGHT; the polygonal units
    apart, each in a corner of its own."""
    places = apart_places(k)
    turned = [c for c in k["cabinets"] if c.get("turned")]
    x = 0
    for c in k["cabinets"]:
        if c["kind"] == "base" and not c.get("turned") and not c.get("apart"):
            places[c["name"]] = (x, 0, 0)
            x += c["width"]
    y = 0
    for c in turned:
        places[c["name"]] = (x, y, -90)
        y -= c["width"]
    if turned:
        x = -sum(c["width"] for c in k["cabinets"] if c["kind"] == "tall")
    for c in k["cabinets"]:
        if c["kind"] == "tall" and not c.get("apart"):
            places[c["name"]] = (x, 0, 0)
            x += c["width"]
    x = 0
    for c in k["cabinets"]:
        if c["kind"] == "wall" and not c.get("apart"):
            places[c["name"]] = (x, 0, 0)
            x += c["width"]
    x = -1500
    for c in k["cabinets"]:
        if c["kind"] == "poly":
            x -= c["arms"][0] + 500
            places[c["name"]] = (x, 0, 0)
    return places


def apart_places(k):
    """The cabinets drawn apart from the runs (kitchen_gen/kinds.py), in a row of their own 3000 before the wall,
    each turned by its angle (turned about its insertion point, so each stands 1500 from the next)."""
    places, x = {}, 0
    for c in k["cabinets"]:
        if c.get("apart"):
            places[c["name"]] = (x, -3000, c.get("angle", 0))
            x += max(c["width"], c["depth"]) + 1500
    return places


DOOR_MODS = ("leaf", "hinge", "open90", "lock", "framed")


def render_polygonal(s, c, place, uid):
    (a, b), d = c["arms"], c["depth"]
    x = place[0]
    y = 3000
    corners = polygon_corners(c)
    outline = "Outline-" + uid.strip("#")
    s.add("# %s: a unit on a polygon of %d corners, arms %d and %d, %d deep" % (c["name"], len(corners), a, b, d),
          "polygon %s %s" % (outline, " ".join("%d %d" % (x + px, y + py) for px, py in corners)),
          "palette select " + outline, "command PolygonalUnit")
    s.dialog("PolyDialog", "ok")
    s.add("palette select " + uid, "palette dblclick")
    mods = mods_of(c)
    s.dialog("#11217", *((["select 9604 \"Wall unit\""] if c.get("wall") else []) + ["set 10473 " + quote(c["name"])] +
                         polygon_main_lines(c, WALL_HEIGHT)),
             *((["click 9542"] if "face_frame" in mods else []) +
                                                         ["click 9539", "ok"]))
    if "face_frame" in mods:
        face_frame_block(s, mods["face_frame"])
    s.dialog("#11197", "select 8696 " + quote(c["front"]["design"]), "ok")


def frame_sections(profile, filling):
    """The frame section dialog's lines choosing a modern frame's stiles and rails of the profile and its filling
    (a glass with its two beads)."""
    lines = ["select 20 " + quote(profile), "select 21 " + quote(profile), "select 23 " + quote(filling)]
    if filling.startswith("Glas"):
        lines += ['select 25 "Glasleiste vorne 12"', 'select 26 "Glasleiste hinten 12"']
    return lines + ["ok"]


def face_frame_block(s, mod):
    """"Case...", its Face frame page: on, of the kind drawn (once the document preset is let go), its stiles and
    rails of the width drawn where it is not the preset's."""
    width = frame_width(mod)
    widths = ["set %d %d" % (edit, width) for edit in FACE_FRAME_WIDTH_EDITS] if width != 60 else []
    s.dialog("#11206", "check 10871 0", "tab 10741 2", "check 8293 1", "click %d" % FACE_FRAMES[mod["kind"]],
             *(widths + ["ok"]))


def blind_front_block(favourite, mount):
    """The blind front dialog's favourite, and "on the unit" (face-mounted) or in it as the favourite has it."""
    return ["select 8695 " + quote(favourite)] + (["click 7511"] if mount == "on" else [])


def render_cabinet(s, c, place, uid):
    if c["kind"] == "poly":
        return render_polygonal(s, c, place, uid)
    mods = {m["mod"]: m for m in c["mods"]}
    s.add("# %s: %s %d x %d x %d, %s%s" % (c["name"], c["kind"], c["width"], c["height"], c["depth"],
                                          json.dumps(c["front"], sort_keys=True),
                                          "".join(", " + m["mod"] for m in c["mods"])))
    s.add("place \"LW KM PIO\" %d %d %d %s" % (place + (uid,)), "palette select " + uid, "palette dblclick")
    main = ["select 9604 " + quote(FAVOURITE[c["kind"]]), "set 10473 " + quote(c["name"]),
            "set 7042 %d" % c["width"], "set 9012 %d" % c["height"], "set 10816 %d" % c["depth"]]
    if c["kind"] == "wall" or "insertion" in mods:
        main += ["tab 10742 2"] + (["set 7980 %d" % WALL_HEIGHT] if c["kind"] == "wall" else [])
    if "insertion" in mods:
        # The Insertion point page's corner: the unit stays where it stands, its object moves.
        main += ["click %d" % INSERTION_CORNERS[mods["insertion"]["corner"]]]
    backs = ("back", "back_kind", "rebated_back", "brackets", "finished_back")
    # The main dialog's buttons in this order, each dialog's block after it in the same order.
    if "scribes" in mods:
        main += ["check 6932 1", "click 9540"]
    if any(b in mods for b in backs):
        main += ["click 9545"]
    if "plinth" in mods:
        main += ["check 10614 1", "click 9546"]
    if "materials" in mods or "edges" in mods:
        main += ["click 9563"]
    if "face_frame" in mods:
        main += ["click 9542"]
    main += ["click 9539", "ok"]
    s.dialog("#11217", *main)
    if "scribes" in mods:
        s.dialog("#11184", "select 8568 " + quote(mods["scribes"]["favourite"]), "ok")
        if mods["scribes"]["favourite"] == "Right 40":
            # Its OK asks for a material of a left scribe the favourite has not: "Change later".
            s.dialog("CErrorMaterialDialog", "click 7498")
    if any(b in mods for b in backs):
        back = []
        if "back" in mods:
            back += ["select 6680 " + quote(mods["back"]["favourite"])]
        if "back_kind" in mods:
            kind = BACK_KINDS[mods["back_kind"]["kind"]]
            # "none": the page's Back box off.
            back += ["click %d" % kind] if kind else ["check 8906 0"]
        if "rebated_back" in mods:
            # 8 thick, its edges 5 thick in rebates 10 deep of the sides.
            back += ["click 6645", "click 6670", "set 8359 10", "click 9922", "click 9924", "click 6670",
                     "set 8359 0", "set 11011 5", "set 8344 5"]
        if "brackets" in mods:
            back += ["tab 10738 4", "click 4247"]
        if "finished_back" in mods:
            # On, of a thickness of its own (the page offers 0).
            back += ["tab 10738 2", "check 8573 1", "set 8043 %d" % mods["finished_back"].get("thickness", 8)]
        if mods.get("back_kind", {}).get("kind") == "mitred":
            # The back dialog asks to mitre every corner of the carcass for it: yes.
            s.add("alert 1")
        s.dialog("#11104", *(back + ["ok"]))
        if "brackets" in mods:
            s.dialog('"Suspension Brackets"', "select 13 0", "select 22 0", "select 31 0", "select 40 0",
                     "select 49 0", "ok")
    if "plinth" in mods:
        # The favourite's popup is open to a choice once the document preset is let go.
        legs, legs_block = leveller_lines(mods["plinth"])
        s.dialog("#11233", "check 10871 0", "select 10068 " + quote(mods["plinth"].get("favourite", PLINTHS[0])),
                 "set 8989 %d" % mods["plinth"]["height"], *(legs + ["ok"]))
        if legs_block:
            s.dialog('"Legs..."', *legs_block)
    if "materials" in mods or "edges" in mods:
        s.dialog("#11228", "check 10871 0", *(["select 9747 " + quote(mods["materials"]["set"])]
                                              if "materials" in mods else []), *(materials_lines(mods) + ["ok"]))
    if "face_frame" in mods:
        face_frame_block(s, mods["face_frame"])
    editor = FrontEditor(c["width"], c["height"])
    front = c["front"]
    after = []  # the blocks of the dialogs the front editor opens, in their order
    if "design" in front:
        s.dialog("#11197", "select 8696 " + quote(front["design"]), "ok")
    elif "behind" in front:
        # Drawers one above the other, each made "without double panel" in its dialog from the Front page;
        # then the whole front ("Enclosing segment") given a door.
        drawers = {"division": "horizontal", "count": front["behind"]}
        lines = ["set 6482 %d" % front["behind"], "click 7489", "click 9954", "check 7743 0", "check 7772 1",
                 "select 7791 " + quote(front["favourite"]), "click 7045", "tab 8638 1"]
        runner, pickers = runner_lines(mods)
        for i in reversed(range(front["behind"])):
            lines += [editor.segment(drawers, i), "click 7771"]
            after.append(("#11141", ["tab 7685 0", "click 7642"] + runner + ["ok"]))
            after += pickers
        lines += ["click 10868", "check 7743 1", "select 7755 " + quote(front["door"])]
        s.dialog("#11197", *(lines + ["ok"]))
        for which, block in after:
            s.dialog(which, *block)
    elif "blind" in front:
        # Two segments side by side, the left one of its own width, the rest a door; the left made a blind
        # front on the Front page, the door hinged in its dialog.
        width = front["blind_width"]
        lines = ["set 6482 2", "click 7493", "click 7487", "set 6515 " + quote("%d 0" % width),
                 "click " + ("9599" if front["divider"] else "9955"), "check 7743 1",
                 "select 7755 " + quote(front["door"]), "click 7045", "tab 8638 1",
                 editor.point(width / 2, c["height"] / 2), "check 7743 0", "check 7773 1", "click 7774",
                 editor.point((width + c["width"]) / 2, c["height"] / 2), "click 7741"]
        s.dialog("#11197", *(lines + ["ok"]))
        s.dialog("#11252", *(blind_front_block(front["blind"], front["mount"]) + ["ok"]))
        s.dialog("#11229", "click %d" % HINGE_SIDES[front["hinge"]], "ok")
    else:
        vertical = front["division"] == "vertical"
        lines = ["set 6482 %d" % front["count"], "click " + ("7493" if vertical else "7489"),
                 "click %d" % DIVIDERS[OLD_DIVIDERS.get(front["shelves"], front["shelves"])]]
        if front["front"] == "door":
            lines += ["check 7743 1", "select 7755 " + quote(front["favourite"])]
        elif front_lines(front):
            lines += front_lines(front)
        else:
            lines += ["check 7743 0", "check 7772 1", "select 7791 " + quote(front["favourite"])]
        lines += ["click 7045"]
        if "blind_top" in mods:
            # The top segment made a blind front on the Front page.
            lines += [editor.segment(front, front["count"] - 1), "tab 8638 1", "check 7743 0", "check 7773 1",
                      "click 7774"]
            after.append(("#11252", blind_front_block(mods["blind_top"]["favourite"],
                                                      mods["blind_top"].get("mount", "in")) + ["ok"]))
        if "drawer_handles" in mods:
            # Each drawer's dialog from the Front page, its Handle page: the bar handle in its middle (the
            # first stands at the top middle; a click on the middle adds one there, two on the top take the
            # first away).
            # A drawer "without double panel" (the Front page's radio) carries it on its box front piece.
            lines += ["tab 8638 1"]
            frontless = mods["frontless"]["drawer"] if "frontless" in mods else None
            runner, pickers = runner_lines(mods)
            for i in reversed(range(front["count"])):
                lines += [editor.segment(front, i), "click 7771"]
                after.append(("#11141", (["tab 7685 0", "click 7642"] if i == frontless else []) + runner +
                              ["tab 7685 4", 'select 7675 "Bar-Handle-128"', "click 7649", "click 7650",
                               "click 7650", "ok"]))
                after += pickers
        s.dialog("#11197", *(lines + ["ok"]))
        for which, block in after:
            s.dialog(which, *block)
    if any(m in mods for m in DOOR_MODS):
        # The door dialog from the front editor's Front page ("Door..." on the leaf at the front's middle).
        s.add("palette dblclick")
        s.dialog("#11217", "click 9539", "ok")
        s.dialog("#11197", editor.point(c["width"] / 2, c["height"] / 2), "tab 8638 1", "click 7741", "ok")
        door, blocks = [], []
        if "leaf" in mods:
            door += ["select 8695 " + quote(mods["leaf"]["favourite"])]
        if "hinge" in mods:
            door += ["click %d" % HINGE_SIDES[mods["hinge"]["side"]]]
        if "open90" in mods:
            door += ["set 7537 90"]
        if "lock" in mods:
            # A door takes a lock or a handle: on the Handle page its bar is moved to the centre (the designs
            # and favourites put it at a corner), turned upright and taken off, which frees the lock button;
            # then the Door page again. The mortise lock RC-LC1 with its keeper, the barrel RC-LB2 with its
            # key and the rosette.
            door += ["tab 10739 3", "click 7471", "click 7471", "click 7471", "click 10470", "tab 10739 0"]
            blocks.append(('"Locks..."', ["select 13 0", "select 22 1", "select 23 0", "select 21 0", "ok"]))
        if "framed" in mods:
            door += ["point 7500 5 5", "tab 10739 2", "click 10147"]
            blocks.append(("RahmenMopsenDialogLW", frame_sections(mods["framed"]["profile"],
                                                                 mods["framed"]["filling"])))
        s.dialog("#11229", *(door + ["ok"]))
        for which, block in blocks:
            s.dialog(which, *block)
    if "stop" in mods:
        # The doors beside each stop hinged away from it first: the front editor refuses a strip a door hangs
        # on, and the sides drawn are then each door's dialog's to take or refuse. A door between two stops
        # hangs on one of them either way.
        away = {}
        for stop in mods["stop"]["stops"]:
            away.setdefault(stop["partition"], "left")
            away[stop["partition"] + 1] = "right"
        for door, side in sorted(away.items()):
            s.add("palette dblclick")
            s.dialog("#11217", "click 9539", "ok")
            s.dialog("#11197", editor.segment(front, door), "tab 8638 1", "click 7741", "ok")
            s.dialog("#11229", "click %d" % (7505 if side == "left" else 7509), "ok")
        # Each partition picked in the drawing (its middle), made a stop on the Element page, its width set.
        lines = []
        # The partitions divide the width equally; on a face frame the span between the frame's stiles where
        # they stand over the sides (the frame's width less the side's 19), which the generator's strip no
        # longer hits else.
        inset = frame_width(mods["face_frame"]) - 19 if "face_frame" in mods else 0
        for stop in mods["stop"]["stops"]:
            x = inset + (stop["partition"] + 1) * (c["width"] - 2 * inset) / front["count"]
            lines += [editor.point(x, c["height"] / 2), "select 7050 3", "set 10463 %s" % quote(stop["width"]),
                      "click 7050"]
        s.add("palette dblclick")
        s.dialog("#11217", "click 9539", "ok")
        s.dialog("#11197", *(lines + ["ok"]))
    if "stop_hinges" in mods:
        # Each door beside a stop from the Front page, hinged on the side drawn.
        for hinge in mods["stop_hinges"]["hinges"]:
            s.add("palette dblclick")
            s.dialog("#11217", "click 9539", "ok")
            s.dialog("#11197", editor.segment(front, hinge["door"]), "tab 8638 1", "click 7741", "ok")
            s.dialog("#11229", "click %d" % (7505 if hinge["side"] == "left" else 7509), "ok")
    if "divider_frame" in mods and "face_frame" in mods:
        # Each partition picked in the drawing (its middle, the partitions spread as for a stop strip), its frame
        # piece on on the Faceframe page, of the width drawn, centred on it; then the doors beside the first
        # hinged onto it, each in its dialog.
        check, width, left, right = DIVIDER_FRAME_EDITS
        inset = frame_width(mods["face_frame"]) - 19
        for piece in mods["divider_frame"]["pieces"]:
            x = inset + (piece["partition"] + 1) * (c["width"] - 2 * inset) / front["count"]
            s.add("palette dblclick")
            s.dialog("#11217", "click 9539", "ok")
            s.dialog("#11197", editor.point(x, c["height"] / 2), "tab 8638 6", "check %d 1" % check,
                     "set %d %s" % (width, quote(piece["width"])), "set %d \"0\"" % left, "set %d \"0\"" % right, "ok")
        for hinge in mods["divider_frame"].get("hinges", []):
            s.add("palette dblclick")
            s.dialog("#11217", "click 9539", "ok")
            s.dialog("#11197", editor.segment(front, hinge["door"]), "tab 8638 1", "click 7741", "ok")
            s.dialog("#11229", "click %d" % HINGE_SIDES[hinge["side"]], "ok")
    render_kind_edits(s, c, editor, mods)
    if "clothes_rail" in mods:
        s.add("palette dblclick")
        s.dialog("#11217", "click 9539", "ok")
        # Picked in a segment, away from the shelves and partitions of a division.
        at = editor.segment(front, 0) if "division" in front else editor.point(c["width"] / 4, c["height"] / 2)
        s.dialog("#11197", "tab 8638 5", at, "check 10478 1",
                 "click 10477", "ok")
        s.dialog('"Clothes Rail..."', "select 13 0", "select 30 0", "ok")


def render(k):
    s = Script()
    s.add("# A random kitchen of scripts/kitchen-gen (seed %d, draw %d), drawn only through the dialogs, tools"
          % (k["seed"], k["attempt"]),
          "# and commands a user has. Its choices: " +
          json.dumps({key: v for key, v in k.items() if key != "header"}, sort_keys=True))
    if k.get("header"):
        s.add(*("# " + l if l else "#" for l in k["header"]))
    s.add("script lwImportResources 1 0")
    s.dialog("MopsenDialog", 'select 18 "Handle parts"', 'select 12 "Bar-Handle-128"', "ok")
    # The knobs the Handle group chooses among the drawing's handles: once a design or an earlier command has
    # brought a knob in, the library browser no longer lists it.
    for knob in KNOBS:
        s.add("script lwImportResources 1 0")
        s.dialog("MopsenDialog", 'select 18 "Knobs"', "select 12 " + quote(knob), "ok")
    if k.get("handles_from_front"):
        s.add("command PartDimensioning")
        s.dialog("#11251", "check 8968 1", "ok")
    s.add("command DocumentPresets")
    s.dialog("#11129", "check 7570 1", 'select 7571 "Kitchen"', "check 7599 1", 'select 7601 "Kick 100"',
             "check 7596 1", "select 7598 " + quote(k["materials"]), "ok")
    places = layout(k)
    ids = unit_ids(k)
    # The polygonal units first, so that each is the plug-in object of its number.
    for c in sorted(k["cabinets"], key=lambda c: c["kind"] != "poly"):
        render_cabinet(s, c, places[c["name"]], ids[c["name"]])
    # Each cabinet an item of the job; the corner joints of the case preset where drawn.
    for i, c in enumerate(k["cabinets"]):
        s.add('script unitSetStrgProperty %s 8388614 "%d"' % (ids[c["name"]], i + 1))
    for c in k["cabinets"]:
        if any(m["mod"] == "joints" for m in c["mods"]):
            s.add('script unitLoadFromPreset %s 131072 "lw:LW Resources:Favorites:Case:Kitchen joints"'
                  % ids[c["name"]])
    s.add("reset all")
    bases = sorted((c for c in k["cabinets"] if c["kind"] == "base" and not c.get("apart")), key=lambda c: bool(c.get("turned")))
    if k["worktop"] and bases:
        s.add("palette select " + " ".join(ids[c["name"]] for c in bases), "command CreateWorktop")
        sink = next((c for c in bases if c["name"] == k["sink"]), None)
        if sink:
            x = places[sink["name"]][0] + sink["width"] / 2
            y = sink["depth"] / 2 - 20
            s.add('tool start "Worktop Accessories"', "tool move %d %d" % (x, y), "tool click %d %d" % (x, y))
            s.dialog('"Select accessory..."', "click 11", "check 30 0", "click 105", "ok")
            s.dialog("VedoDudazoDialog", 'select 12 "Sinks"', 'select 13 "Holm & Sohn"', 'select 14 "SK-800"', "ok")
            s.add("tool click %d %d" % (x, y), "tool click %d %d" % (x + 400, y), "tool complete", "tool end")
        render_saw(s, k, bases, places)
    s.add("palette select all")
    # The commands after the line the road runs them from (scripts/kitchen-road).
    from .commands import render_commands
    commands = render_commands(k)
    return "\n".join(s.lines) + "\n" + ("# commands\n" + commands if commands else "")


def render_saw(s, k, bases, places):
    """The tool "Worktop Saw" on the worktop: a guided cut across the run at its first joint, from the front
    edge to the back; or at the corner, from the back edge square across to the inner corner, or from the
    inner corner along the corner's bisector."""
    run = [c for c in bases if not c.get("turned")]
    turned = [c for c in bases if c.get("turned")]
    if not k.get("saw") or not run:
        return
    if k["saw"] == "run joint" and len(run) >= 2:
        x = places[run[1]["name"]][0]
        clicks = [(x, 0), (x, min(run[0]["depth"], run[1]["depth"]))]
    elif k["saw"].startswith("corner") and turned:
        end = places[run[-1]["name"]][0] + run[-1]["width"]
        inner = (end - WORKTOP_OVERHANG, -WORKTOP_OVERHANG)
        if k["saw"] == "corner square":
            clicks = [(inner[0], run[-1]["depth"]), inner]
        else:
            reach = min(run[-1]["depth"], turned[0]["depth"]) + WORKTOP_OVERHANG
            clicks = [inner, (inner[0] + reach, inner[1] + reach)]
    else:
        return
    (x0, y0), (x1, y1) = clicks
    s.add('tool start "Worktop Saw"', "tool click %d %d" % (x0, y0), "tool move %d %d" % (x1, y1),
          "tool click %d %d" % (x1, y1), "tool end")
