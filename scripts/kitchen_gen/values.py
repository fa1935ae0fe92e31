"""Values a user types on the pages whose values change what is built, within and beyond their range (the
catalogue's, the runner's, the room's), and the ways a value reaches a unit: the unit's own dialog, a case
favourite saved "As Default", the document's default changed once the units exist. Each is a command on the
drawn kitchen ("# command: Value <page> <value> within|beyond"), so that the rule CommandKeeps holds what it
does: a value beyond its range is refused with its message and builds nothing, one within is built (and held
to every other rule)."""

import functools
import os
import random
import re

from .choices import FACE_FRAMES, FACE_FRAME_WIDTH_EDITS, FAVOURITES, RUNNER_KINDS, SIZES, frame_width, mods_of
from .drawer_room import low_drawer_box

# The Case dialog's Face frame page (after letting go of the document preset): its on box and thickness.
FACE_FRAME_ON, FACE_FRAME_THICKNESS = 8293, 8295
SAVE_FAVOURITE, AS_DEFAULT = 10458, 6508
# The main dialog's size edits and the plinth's; the Box page's box length.
MAIN_SIZES = {"width": 7042, "height": 9012, "depth": 10816}
PLINTH_HEIGHT = 8989
BOX_LENGTH = 11021
# The steel-side runner the picker gives first (SL-Z450) takes boxes 270 to 550 long.
STEEL_SIDE_RANGE = (270, 550)

# Per page, the values drawn within its range and beyond it (and whose range that is).
# Rails of 100 leave "Kitchen three drawers" 700 high no room for its top drawer: the fronts refuse them.
FRAME_WIDTHS = {"within": (40, 50, 60, 70, 80, 100), "beyond the room": (-10, 1000000000),
                "beyond the catalogue": (150,)}
# Both material sets have boards 19 and 25 thick (Oak also 20 and 22), neither 30.
FRAME_THICKNESSES = {"within": (19, 25), "beyond the room": (0, -5), "beyond the catalogue": (30,)}
BOX_LENGTHS = {"within": None, "beyond the runner's": (100, 1000)}
UNIT_SIZES = {"beyond the room": (0, -300)}
PLINTH_HEIGHTS = {"within": (60, 100, 150), "beyond the unit": (-50,)}

AS_DEFAULT_WITHIN = {"Face frame page, stiles and rails": (50, 60), "Face frame page, thickness": (19, 25)}

# Chamfers typed in Change Front's Board group, on the front face's edges (each width across the face, then
# depth): within, a few millimetres on any board; beyond the board, deeper than any board of the catalogue is
# thick; beyond the front, the left and right edges together wider than any front is.
CHAMFER_PAGE = "Change Front, Board group, chamfers"
CHAMFER_WIDTHS = (2, 3, 4, 5)
CHAMFER_DEPTHS = (1, 2, 3, 4)
CHAMFERS = {"within": None, "beyond the board": (30, 50), "beyond the front": (650, 1300)}
# Each edge's picture in the group (its click switches the edge's chamfer on) and its width and depth edits.
CHAMFER_EDGES = {"left": (10018, 9997, 10001), "right": (10023, 9999, 10003), "top": (10019, 9998, 10002),
                 "bottom": (10024, 10000, 10004)}

PAGES = {
    "Face frame page, stiles and rails": FRAME_WIDTHS,
    "Face frame page, thickness": FRAME_THICKNESSES,
    "main dialog, size": dict(UNIT_SIZES, within=None),
    "Plinth page, height": PLINTH_HEIGHTS,
    CHAMFER_PAGE: CHAMFERS,
}
DOCUMENT_CASE = "document presets, case favourite"
BOX_PAGE = "Box page, drawer length, runner kind "
DRAWN_KINDS = ("S", "U", "Z")
WAYS = ("the unit's dialog", "a case favourite saved As Default", "the document's case default changed")

VALUE_CHOICES = (["value: %s, %s" % (page, how) for page, values in PAGES.items() for how in values] +
                 ["value: %s%s, %s" % (BOX_PAGE, kind, how) for kind in DRAWN_KINDS for how in BOX_LENGTHS] +
                 ["value way: " + w for w in WAYS])


def beyond(how):
    return how != "within"


# A door's segment in a front design's code ("T", a framed one "TP") or a drawer's ("S3G").
HUNG_FRONT = re.compile(r"\b(?:T\w*|S\d+G) as ")


@functools.lru_cache(maxsize=None)
def design_hangs_fronts(design):
    """Whether a front design has a door or a drawer, which hang or run behind a face frame's stiles (a design
    of shelves alone has neither)."""
    try:
        with open(os.path.join(FAVOURITES, "FrontDesigns", design + ".txt"), encoding="utf-8", errors="replace") as f:
            code = re.search(r"^FrontAufteilungCode:(.*)$", f.read(), re.M)
    except OSError:
        return True
    return not code or bool(HUNG_FRONT.search(code.group(1)))


def hangs_on_its_sides(c):
    """Whether a front of the cabinet hangs on its sides, behind a face frame's stiles: not when its doors side by
    side each hang on a partition (the Division page hinges each on its left, the first onto the side unless
    hinged right onto the partition beside it), nor when its one door is hinged onto the partition beside a blind
    front (the blind front hangs on no hinge), nor when its front design has no door or drawer at all. A door
    hinged onto a stop strip is refused, so the first door of a unit with stops keeps its hinge on the side."""
    front, mods = c.get("front", {}), mods_of(c)
    # Open shelves hang nothing either.
    if front.get("front") == "open" or (front.get("design") and not design_hangs_fronts(front["design"])):
        return False
    if front.get("blind") and front.get("divider") and front.get("hinge") == "left":
        return False
    if front.get("front") != "door" or front.get("division") != "vertical":
        return True
    sides = {h["door"]: h["side"] for h in mods.get("divider_frame", {}).get("hinges", [])}
    return sides.get(0, "left") == "left" or sides.get(front["count"] - 1, "left") == "right"


def drawer_cabinets(k):
    return [c for c in k["cabinets"] if c.get("front", {}).get("front") == "drawer"]


def draw_values(seed, attempt, k):
    """One or two values typed on the kitchen's cabinets (not its polygon units), and now and then a way of
    the document; from a generator of their own, so that every other choice of the seed stays."""
    rng = random.Random("kitchen-gen values %d %d" % (seed, attempt))
    cabinets = [c for c in k["cabinets"] if c["kind"] != "poly"]
    values = []
    if not cabinets:
        return values
    drawers = drawer_cabinets(k)
    plinths = [c for c in cabinets if c["kind"] != "wall" and not (k["worktop"] and c["kind"] == "base")]
    # Only the pages the kitchen has a unit for are drawn; a kitchen with drawers mostly types a box length, for
    # its six runner kinds and ranges share the few kitchens that have drawers.
    offered = [(what, weight) for what, weight, fits in (("frame", 3, True), ("thickness", 1.5, True),
                                                         ("box", 40, drawers), ("size", 1.5, True),
                                                         ("plinth", 2, plinths)) if fits]
    # What the values typed so far made of each unit, by name: its height, its face frame's rails (a value the
    # dialogs refuse makes neither).
    heights, rails = {}, {c["name"]: frame_width(mods_of(c)["face_frame"]) for c in cabinets if "face_frame" in mods_of(c)}
    for _ in range(rng.randint(1, 2)):
        what = rng.choices([w for w, _ in offered], [weight for _, weight in offered])[0]
        c = rng.choice(cabinets)
        if what == "box":
            c = rng.choice(drawers)
            # A second length on another runner kind or range than the first, which the kitchen draws already.
            typed = {(v["kind"], v["how"]) for v in values if v["page"].startswith(BOX_PAGE)}
            kind, how = rng.choice([(kind, how) for kind in DRAWN_KINDS for how in sorted(BOX_LENGTHS)
                                    if (kind, how) not in typed])
            m = {"page": BOX_PAGE + kind, "kind": kind, "how": how, "drawer": rng.randrange(c["front"]["count"])}
            if beyond(how):
                m["value"] = rng.choice(BOX_LENGTHS[how])
            elif kind == "Z":
                m["value"] = rng.randrange(STEEL_SIDE_RANGE[0], STEEL_SIDE_RANGE[1] + 1, 10)
        elif what in ("frame", "thickness"):
            page = "Face frame page, " + ("stiles and rails" if what == "frame" else "thickness")
            how = rng.choice(sorted(PAGES[page]))
            # Stiles a packing beyond the catalogue's would bring its fronts out to: a unit whose doors all hang on
            # partitions needs none, and takes them.
            if what == "frame" and how == "beyond the catalogue":
                hanging = [d for d in cabinets if hangs_on_its_sides(d)]
                if not hanging:
                    continue
                c = rng.choice(hanging)
            m = {"page": page, "how": how, "value": rng.choice(PAGES[page][how]),
                 "kind": rng.choice(sorted(FACE_FRAMES))}
            if how == "beyond the room" and what == "frame" and rng.random() < 0.3:
                # Stiles that together fill the unit's width.
                m["value"] = c["width"] // 2
            # A favourite saved as the default reaches the polygon units too, which refuse a frame by name while
            # the others take it: only in kitchens without them.
            if rng.random() < 0.35 and not any(d["kind"] == "poly" for d in k["cabinets"]) and \
                    not any(v["way"] != "the unit's dialog" for v in values):
                m["way"] = "a case favourite saved As Default"
                # Within: the widths every unit's fronts take (wider ones leave a low drawer box to some).
                if not beyond(how):
                    m["value"] = rng.choice(AS_DEFAULT_WITHIN[page])
                    # Saved from a unit whose fronts its Case dialog refuses on a frame, the save is refused too:
                    # typed in its dialog then.
                    if frame_refused(c, m, heights.get(c["name"])):
                        del m["way"]
        elif what == "size":
            how = rng.choice(sorted(PAGES["main dialog, size"]))
            size = rng.choice(sorted(MAIN_SIZES))
            if beyond(how):
                value = rng.choice(UNIT_SIZES[how])
            else:
                # Within: a size its kind takes (not of a unit under the worktop, which lies on its top).
                if k["worktop"] and c["kind"] == "base":
                    continue
                low, high = SIZES[c["kind"]][size] if size != "width" else (300, 1200)
                value = rng.randrange(low, high + 1, 50)
            m = {"page": "main dialog, size", "size": size, "how": how, "value": value}
        else:
            c = rng.choice(plinths)
            how = rng.choice(sorted(PLINTH_HEIGHTS))
            m = {"page": "Plinth page, height", "how": how, "value": rng.choice(PLINTH_HEIGHTS[how])}
        m.update({"command": "Value", "cabinets": [c["name"]]})
        m.setdefault("way", "the unit's dialog")
        take_value(c, m, heights, rails)
        if m["way"] != "the unit's dialog":
            # The units follow the document's case favourite "Kitchen" as drawn: the default favourite made the
            # document's first (every unit that follows it changes), then the favourite saved as the default
            # reaches every unit that follows it.
            everyone = [c["name"]] + [d["name"] for d in k["cabinets"] if d is not c]
            values.append({"command": "Value", "page": DOCUMENT_CASE, "how": "within", "value": "Default Favorite",
                           "way": "the document's case default changed", "cabinets": everyone})
            m["cabinets"] = everyone
        values.append(m)
    return values


def has_fronts(c):
    """Whether the cabinet has fronts the Board group reaches: not open shelves alone."""
    front = c.get("front", {})
    return front.get("front") != "open" and not (front.get("design") and not design_hangs_fronts(front["design"]))


def draw_chamfers(seed, attempt, k):
    """Now and then chamfers typed in Change Front's Board group on a cabinet with fronts, within or beyond the
    range its boards take; from a generator of their own, so that every other choice of the seed stays."""
    rng = random.Random("kitchen-gen chamfers %d %d" % (seed, attempt))
    fronted = [c for c in k["cabinets"] if c["kind"] != "poly" and has_fronts(c)]
    if not fronted or rng.random() < 0.6:
        return []
    c = rng.choice(fronted)
    how = rng.choices(sorted(CHAMFERS), [1, 1, 3])[0]
    edges = [e for e in CHAMFER_EDGES if rng.random() < 0.6] or [rng.choice(sorted(CHAMFER_EDGES))]
    chamfers = {e: [rng.choice(CHAMFER_WIDTHS), rng.choice(CHAMFER_DEPTHS)] for e in edges}
    if how == "beyond the board":
        chamfers[rng.choice(edges)][1] = rng.choice(CHAMFERS[how])
    elif how == "beyond the front":
        # Wider together than any front: one edge alone, or both side edges.
        wide = rng.choice(CHAMFERS[how])
        for e in ("left", "right") if wide < 1200 else (rng.choice(("left", "right")),):
            chamfers[e] = [wide, rng.choice(CHAMFER_DEPTHS)]
    value = " ".join("%s %dx%d" % (e, w, d) for e, (w, d) in sorted(chamfers.items(), key=lambda i: list(CHAMFER_EDGES).index(i[0])))
    return [{"command": "Value", "page": CHAMFER_PAGE, "how": how, "value": value, "chamfers": chamfers,
             "way": "the unit's dialog", "cabinets": [c["name"]]}]


def render_chamfers(m, uid):
    """Change Front with its Board group, the chamfers typed in the group's dialog."""
    lines = ["palette select " + uid, "command ChangeFronts", "dialog FrontChangeDlgNew", "  check 8254 1",
             "  click 8253", "  ok", "dialog FrontenTauschPlatteDialog"]
    for edge in CHAMFER_EDGES:
        if edge in m["chamfers"]:
            picture, width, depth = CHAMFER_EDGES[edge]
            lines += ["  click %d" % picture, "  set %d %s" % (width, m["chamfers"][edge][0]),
                      "  set %d %s" % (depth, m["chamfers"][edge][1])]
    return lines + ["  ok"]


def take_value(c, m, heights, rails):
    """What value m, typed on cabinet c, makes of its height and its face frame's rails, where its dialog takes
    it (a height that leaves its top drawer too low a box on its frame is refused)."""
    name = c["name"]
    if beyond(m["how"]):
        return
    if m["page"] == "main dialog, size" and m["size"] == "height":
        if name not in rails or not low_drawer_box(c, rails[name], m["value"]):
            heights[name] = m["value"]
    elif m["page"].startswith("Face frame page") and not frame_refused(c, m, heights.get(name)):
        rails[name] = m["value"] if m["page"].endswith("stiles and rails") else 60


def name_every_cabinet(k):
    """A value that reaches every unit following the document's default names every cabinet, those drawn after
    the values too."""
    polygons = any(c["kind"] == "poly" for c in k["cabinets"])
    for m in list(k["commands"]):
        if m["command"] != "Value" or m["way"] == "the unit's dialog":
            continue
        if polygons:
            # Polygon units drawn after the values refuse a frame by name while the others take it: the value is
            # typed in its unit's dialog then.
            if m["page"] == DOCUMENT_CASE:
                k["commands"].remove(m)
            else:
                m["way"], m["cabinets"] = "the unit's dialog", m["cabinets"][:1]
            continue
        m["cabinets"] = m["cabinets"][:1] + [c["name"] for c in k["cabinets"] if c["name"] != m["cabinets"][0]]


def frame_refused(c, m, height=None):
    """Whether the dialogs refuse cabinet c, at its height or `height`, the face frame of value m: its fronts
    as the front editor lays them out on the frame (a drawer box, a door's stiles, a handle's rail), as the CI
    search judges them."""
    from .ci import framed_column_drawer_too_narrow, framed_design_drops_a_segment, framed_drawer_box_too_low, refused
    width = m["value"] if m["page"].endswith("stiles and rails") else 60
    framed = dict(c, height=height or c["height"],
                  mods=c["mods"] + [{"mod": "face_frame", "kind": m["kind"], "width": width}])
    # Its doors one above the other lose the frame's rails of their height (the search counts 40 of gaps).
    doors = dict(framed, height=framed["height"] - 2 * width + 40)
    laid_out = (framed_drawer_box_too_low, framed_design_drops_a_segment, framed_column_drawer_too_narrow)
    return any(test({"cabinets": [framed]}) for test in laid_out) or refused({"cabinets": [doors]}, but=laid_out)


def describe_value(m):
    value = m.get("value")
    return "Value %s%s %s %s" % (m["page"], " " + m["size"] if "size" in m else "",
                                 "(as proposed)" if value is None else value,
                                 "beyond" if beyond(m["how"]) else "within")


def render_value(m, k, uid):
    """The lines of a value typed: its dialogs from the cabinet's Object Info palette."""
    from .uiscript import FrontEditor, quote
    c = next(c for c in k["cabinets"] if c["name"] == m["cabinets"][0])
    lines = ["palette select " + uid]
    page = m["page"]
    if page == DOCUMENT_CASE:
        return lines + ["command DocumentPresets", "dialog #11129", "  select 7571 " + quote(m["value"]), "  ok"]
    if page == CHAMFER_PAGE:
        return render_chamfers(m, uid)
    lines += ["palette dblclick", "dialog #11217"]
    if page.startswith("Face frame page"):
        # The page's other sizes as a workshop builds them: stiles and rails 60, 19 thick.
        widths = m["value"] if page.endswith("stiles and rails") else 60
        thickness = m["value"] if page.endswith("thickness") else 19
        lines += ["  click 9542", "  ok", "dialog #11206", "  check 10871 0", "  tab 10741 2",
                  "  check %d 1" % FACE_FRAME_ON, "  click %d" % FACE_FRAMES[m["kind"]],
                  "  set %d %s" % (FACE_FRAME_THICKNESS, thickness)]
        lines += ["  set %d %s" % (edit, widths) for edit in FACE_FRAME_WIDTH_EDITS]
        if m["way"] == "a case favourite saved As Default":
            # A favourite its OK refuses is not saved: the save dialog opens only for one within.
            lines += ["  click %d" % SAVE_FAVOURITE, "  ok"]
            if not beyond(m["how"]):
                lines += ["dialog MatSaveDialog", "  check %d 1" % AS_DEFAULT, "  ok"]
        else:
            lines += ["  ok"]
    elif page == "main dialog, size":
        lines += ["  set %d %s" % (MAIN_SIZES[m["size"]], m["value"]), "  ok"]
    elif page == "Plinth page, height":
        lines += ["  check 10614 1", "  click 9546", "  ok", "dialog #11233", "  check 10871 0",
                  "  set %d %s" % (PLINTH_HEIGHT, m["value"]), "  ok"]
    elif c.get("front", {}).get("front") != "drawer":
        return None
    else:
        radio, choose, pickers = RUNNER_KINDS[m["kind"]]
        editor = FrontEditor(c["width"], c["height"])
        lines += ["  click 9539", "  ok", "dialog #11197", "  " + editor.segment(c["front"], m["drawer"]),
                  "  tab 8638 1", "  click 7771", "  ok", "dialog #11141", "  tab 7685 3", "  click %d" % radio,
                  "  click %d" % choose]
        if m.get("value") is not None:
            lines += ["  set %d %s" % (BOX_LENGTH, m["value"])]
        lines += ["  ok"]
        # The picker opens from its button: its block follows the drawer dialog's.
        for which, block in pickers:
            lines += ["dialog " + which] + ["  " + line for line in block]
        if beyond(m["how"]):
            # "The length of drawer profile is incorrect.": Back.
            lines += ["alert 1 " + quote("length of drawer profile")]
    return lines


def drawn_values(m):
    return {"value way: " + m["way"]} | (set() if m["page"] == DOCUMENT_CASE else {"value: %s, %s" % (m["page"], m["how"])})
