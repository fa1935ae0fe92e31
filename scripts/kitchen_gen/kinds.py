"""Kinds of cabinet drawn from a generator of their own, after the rest of a kitchen (so that every other choice of
a seed stays as it was): a unit turned by an angle not a multiple of 90, wall units and trapezoids on polygons,
open units without fronts and with edge bands of their own per part, front insertables in a door column, a
partition taking the back into its groove and a column without a back, a frame piece on a fixed shelf, and the
plinth dialog's levellers. Each new cabinet stands apart from the runs (no worktop lies on it)."""

import random

from . import choices
from .choices import FACE_FRAMES, FACE_FRAME_WIDTHS, SIZES, mods_of

# Turned by these (degrees, the plan's sense): none a multiple of 90.
ANGLES = (-45, -30, 30, 60)
# Drawn on polygons: a trapezoid (straight back and left side, its right side slanted, the front the wider)
# and a corner unit cut on the diagonal, each as a base or a wall unit.
POLYGON_SHAPES = ("trapezoid", "corner")
POLYGON_DOORS = ("Kitchen door", "Kitchen double door")
# The segment page's front insertables of the sample catalogue, each with the least inner width of its column.
INSERTABLES = {"WB-60": 600, "WB-O'Brady-40": 400}
INSERTABLE_TYPE = {"WB-60": ("Waste bins", "O'Brady Fittings"), "WB-O'Brady-40": ("Waste bins", "O'Brady Fittings")}
# The material dialog's parts of a carcass (its "Unit Groups" list) and edges: 1 (the "Front:"), 2, 3, 4.
EDGE_PARTS = ("Side left", "Side right", "Unit shelf top", "Unit shelf bottom", "Fixed shelf")
EDGE_FIELDS = {1: 7967, 2: 7956, 3: 7973, 4: 7962}
EDGE_ARTICLES = ("EB-O'Brady", "EB-W2", "EB-EI")
# The Legs dialog's levellers by the plinth's height (the catalogue's rows that take it), each row's article.
LEVELLERS = {"low": (60, 70, ["NB-LV60", "NB-LVANY"]), "high": (100, 140, ["NB-LV100", "NB-LVANY"])}
# Doors whose stiles take two cups on short leaves (the framed favourites may not, which the editor refuses).
PLAIN_DOORS = lambda: [d for d in choices.DOOR_FAVOURITES if d not in ("Classic frame", "Glass Door")]

KIND_CHOICES = (["placement: turned by %d degrees" % a for a in ANGLES] +
                ["unit: trapezoid (polygon)", "unit: wall unit on a polygon (%s)" % POLYGON_SHAPES[0],
                 "unit: wall unit on a polygon (%s)" % POLYGON_SHAPES[1], "unit: trapezoid with a double door",
                 "unit: corner unit with a double door"] +
                ["open unit: without fronts", "open unit: edge bands chosen per part", "Material page: edge 1 "
                 "(front) banded apart from edge 2"] +
                ["Segment page: front insertable " + s for s in sorted(INSERTABLES)] +
                ["Element page: a partition takes the back into its own groove", "Segment page: a column without a back",
                 "Segment page: a column without a back under a grooved back"] +
                ["Faceframe page: frame piece on a fixed shelf", "Faceframe page: a flap hinged at its bottom above the piece"] +
                ["plinth dialog: levellers " + a for a in sorted({a for _, _, rows in LEVELLERS.values() for a in rows})] +
                ["drawer dialog: steel sides with front fixture, bottom profile and metal back"])


def snap(value, step=10):
    return int(round(value / step) * step)


def draw_kinds(seed, attempt, k):
    """Adds the kinds to kitchen k, from a generator of their own."""
    rng = random.Random("kitchen-gen kinds %d %d" % (seed, attempt))
    from .draw import draw_cabinet
    index = [0]

    def name(what):
        index[0] += 1
        return "%s %d" % (what, index[0])

    if rng.random() < 0.35:
        kind = rng.choice(["base", "tall"])
        c = draw_cabinet(rng, kind, 0, k["materials"])
        c["name"], c["apart"], c["angle"] = name("Turned"), True, rng.choice(ANGLES)
        c["mods"] = [m for m in c["mods"] if m["mod"] != "insertion"]
        k["cabinets"].append(c)
    if rng.random() < 0.35:
        shape, wall = rng.choice(POLYGON_SHAPES), rng.random() < 0.6
        a, b = snap(rng.uniform(800, 1000), 50), snap(rng.uniform(800, 1000), 50)
        d = snap(rng.uniform(*SIZES["wall" if wall else "base"]["depth"])) if shape == "corner" or wall else \
            snap(rng.uniform(560, 650))
        what = "Trapezoid" if shape == "trapezoid" else "Corner wall" if wall else "Cut corner"
        # The door single or double, drawn apart so that the other choices stay as they were (a corner
        # unit's double door hangs as its two corner leaves).
        doors = random.Random("kitchen-gen polygon door %d %d" % (seed, attempt))
        design = doors.choice(POLYGON_DOORS)
        # A corner's diagonal is a front while it runs within 45 degrees of the front (the second arm not the
        # longer): past that it is the right side, and the double door hangs on a narrow straight front.
        if shape == "corner" and design == POLYGON_DOORS[1] and b > a:
            a, b = b, a
        c = {"kind": "poly", "shape": shape, "wall": wall, "name": name(what),
             "arms": [a, b if shape == "corner" else a - snap(rng.uniform(0.3, 0.8) * d, 50)], "depth": d,
             "front": {"design": design, "gives": "other"}, "mods": []}
        k["cabinets"].append(c)
    if rng.random() < 0.3:
        kind = rng.choice(["base", "wall"])
        c = plain_cabinet(rng, kind, name("Open"))
        c["front"] = {"division": "horizontal", "count": rng.randint(2, 3), "front": "open",
                      "shelves": rng.choice(["fixed shelves", "loose shelves"])}
        if rng.random() < 0.8:
            edges = []
            for part in rng.sample(EDGE_PARTS, rng.randint(1, 3)):
                for edge in sorted(rng.sample([1, 2, 3, 4], rng.randint(1, 2))):
                    edges.append({"part": part, "edge": edge, "article": rng.choice(EDGE_ARTICLES)})
            c["mods"].append({"mod": "edges", "edges": edges})
        k["cabinets"].append(c)
    if rng.random() < 0.3:
        # One door over the whole front (WB-60 takes a column 600 wide), or two columns between a partition.
        columns = rng.choice([1, 2])
        c = plain_cabinet(rng, "base", name("Sink column"))
        c["depth"] = snap(rng.uniform(560, 650))
        if columns == 1:
            c["width"] = snap(rng.uniform(650, 900), 50)
            c["front"] = {"design": "Kitchen door", "gives": "other"}
        else:
            c["width"] = snap(rng.uniform(900, 1200), 50)
            c["front"] = {"division": "vertical", "count": 2, "front": "door", "favourite": rng.choice(PLAIN_DOORS()),
                          "shelves": "partitions"}
        inner = (c["width"] - 38 - 19 * (columns - 1)) / columns
        fits = [s for s, least in sorted(INSERTABLES.items()) if inner >= least]
        column = rng.randrange(columns)
        c["mods"].append({"mod": "insertable", "column": column, "symbol": rng.choice(fits)})
        if columns == 2 and rng.random() < 0.6:
            c["mods"].append({"mod": "back_groove", "partition": 0})
        if columns == 2 and rng.random() < 0.6:
            c["mods"].append({"mod": "no_back", "column": 1 - column})
            # The back grooved now and then, its groove in the top and bottom stopping where the back does: from a
            # generator of its own, so that the kinds drawn after it stay.
            if random.Random("kitchen-gen sink back %d %d" % (seed, attempt)).random() < 0.6:
                c["mods"].append({"mod": "back_kind", "kind": "grooved"})
        k["cabinets"].append(c)
    if rng.random() < 0.25:
        kind = rng.choice(["wall", "wall", "base"])
        c = plain_cabinet(rng, kind, name("Shelf frame"))
        c["width"] = snap(rng.uniform(600, 1000), 50)
        c["front"] = {"division": "horizontal", "count": 2, "front": "door", "favourite": rng.choice(PLAIN_DOORS()),
                      "shelves": "fixed shelves"}
        c["mods"].append({"mod": "face_frame", "kind": rng.choice(sorted(FACE_FRAMES)), "width": rng.choice(FACE_FRAME_WIDTHS)})
        c["mods"].append({"mod": "shelf_frame", "shelf": 0, "width": rng.choice((30, 40, 50)), "flap": rng.random() < 0.6})
        k["cabinets"].append(c)
    # The levellers of the plinths of the kitchen, alike on every unit (those under a worktop take one plinth).
    if rng.random() < 0.7:
        low = rng.random() < 0.5
        lowest, highest, rows = LEVELLERS["low" if low else "high"]
        levellers = {"row": rng.randrange(len(rows)), "article": None, "front": rng.randint(2, 3), "centre": rng.randint(0, 1)}
        levellers["article"] = rows[levellers["row"]]
        height = snap(rng.uniform(lowest, highest))
        for c in k["cabinets"]:
            for m in c["mods"]:
                if m["mod"] == "plinth":
                    m["height"] = height
                    m["levellers"] = dict(levellers)


def plain_cabinet(rng, kind, name):
    sizes = SIZES[kind]
    return {"kind": kind, "name": name, "apart": True, "width": snap(rng.uniform(500, 900), 50),
            "height": snap(rng.uniform(*sizes["height"])), "depth": snap(rng.uniform(*sizes["depth"])), "mods": []}


def drawn_kinds(k):
    """The choices of KIND_CHOICES kitchen k drew."""
    drawn = set()
    for c in k["cabinets"]:
        mods = mods_of(c)
        if "angle" in c:
            drawn.add("placement: turned by %d degrees" % c["angle"])
        if c["kind"] == "poly":
            if c["shape"] == "trapezoid":
                drawn.add("unit: trapezoid (polygon)")
                if c["front"].get("design") == POLYGON_DOORS[1]:
                    drawn.add("unit: trapezoid with a double door")
            elif c["front"].get("design") == POLYGON_DOORS[1]:
                drawn.add("unit: corner unit with a double door")
            if c.get("wall"):
                drawn.add("unit: wall unit on a polygon (%s)" % c["shape"])
            continue
        if c.get("front", {}).get("front") == "open":
            drawn.add("open unit: without fronts")
            if "edges" in mods:
                drawn.add("open unit: edge bands chosen per part")
                if any(e["edge"] == 1 for e in mods["edges"]["edges"]):
                    drawn.add("Material page: edge 1 (front) banded apart from edge 2")
        if "insertable" in mods:
            drawn.add("Segment page: front insertable " + mods["insertable"]["symbol"])
        if "back_groove" in mods:
            drawn.add("Element page: a partition takes the back into its own groove")
        if "no_back" in mods:
            drawn.add("Segment page: a column without a back")
            if mods.get("back_kind", {}).get("kind") == "grooved":
                drawn.add("Segment page: a column without a back under a grooved back")
        if "shelf_frame" in mods:
            drawn.add("Faceframe page: frame piece on a fixed shelf")
            if mods["shelf_frame"].get("flap"):
                drawn.add("Faceframe page: a flap hinged at its bottom above the piece")
        if mods.get("plinth", {}).get("levellers"):
            drawn.add("plinth dialog: levellers " + mods["plinth"]["levellers"]["article"])
        if mods.get("runner", {}).get("kind") == "Z":
            drawn.add("drawer dialog: steel sides with front fixture, bottom profile and metal back")
    return drawn


# ---- their lines in the UI script ----

def polygon_corners(c):
    """The polygon of a unit drawn on one, from its back left corner (the back along +x, the front toward -y)."""
    (a, b), d = c["arms"], c["depth"]
    if c["shape"] == "corner":
        return [(0, 0), (a, 0), (a, -d), (d, -b), (0, -b)]
    if c["shape"] == "trapezoid":
        return [(0, 0), (b, 0), (a, -d), (0, -d)]
    return [(0, 0), (a, 0), (a, -d), (d, -d), (d, -b), (0, -b)]


def polygon_main_lines(c, wall_height):
    """The main dialog's lines of a wall unit on a polygon: its favourite and insertion height."""
    return ["tab 10742 2", "set 7980 %d" % wall_height] if c.get("wall") else []


def front_lines(front):
    """The Division page's front of an open unit: neither door nor drawer."""
    return ["check 7743 0", "check 7772 0"] if front.get("front") == "open" else None


def materials_lines(mods):
    """The material dialog's edges of each part drawn (after the set's lines), each part picked in its list."""
    lines = []
    for part in sorted({e["part"] for e in mods.get("edges", {}).get("edges", [])}):
        lines += ["select 10864 \"All Unit parts\"", "select 6768 \"%s\"" % part]
        lines += ["set %d \"%s\"" % (EDGE_FIELDS[e["edge"]], e["article"])
                  for e in mods["edges"]["edges"] if e["part"] == part]
    return lines


def leveller_lines(plinth):
    """The plinth dialog's Fittings page opening "Legs...", and the Legs dialog's block."""
    lev = plinth.get("levellers")
    if not lev:
        return [], None
    return ["tab 10743 1", "click 6840"], ["select 13 %d" % lev["row"], "set 16 %d" % lev["front"],
                                          "set 17 %d" % lev["centre"], "ok"]


def render_kind_edits(s, c, editor, mods):
    """The front editor's runs of a cabinet's kinds: the partition dividing the back and the column without a back
    (Element and Segment pages), the insertable in its column (Segment page, its symbol button and chooser), the
    shelf's frame piece (Faceframe page) and the flap above it (the door dialog's bottom hinge)."""
    front = c["front"]
    lines, after = [], []
    if "back_groove" in mods:
        n = front["count"]
        x = (mods["back_groove"]["partition"] + 1) * c["width"] / n
        lines += [editor.point(x, c["height"] / 2), "click 10252"]
    if "no_back" in mods:
        lines += ["tab 8638 3", editor.segment(front, mods["no_back"]["column"]), "check 8908 0"]
    if "insertable" in mods:
        symbol = mods["insertable"]["symbol"]
        kind, supplier = INSERTABLE_TYPE[symbol]
        at = editor.segment(front, mods["insertable"]["column"]) if "count" in front else \
            editor.point(c["width"] / 2, c["height"] / 2)
        lines += ["tab 8638 3", at, "click 4231"]
        after.append(("VedoDudazoDialog", ["select 12 \"%s\"" % kind, "select 13 \"%s\"" % supplier,
                                           "select 14 \"%s\"" % symbol, "ok"]))
    if lines:
        s.add("palette dblclick")
        s.dialog("#11217", "click 9539", "ok")
        s.dialog("#11197", *(lines + ["ok"]))
        for which, block in after:
            s.dialog(which, *block)
    if "shelf_frame" in mods and "face_frame" in mods:
        piece = mods["shelf_frame"]
        # The shelf between segments of an equal division of the opening between the frame's rails.
        inset = mods["face_frame"].get("width", 60) - 19
        y = inset + (piece["shelf"] + 1) * (c["height"] - 2 * inset) / front["count"]
        s.add("palette dblclick")
        s.dialog("#11217", "click 9539", "ok")
        s.dialog("#11197", editor.point(c["width"] / 2, y), "tab 8638 6", "check 8975 1",
                 "set 8280 \"%d\"" % piece["width"], "set 8327 \"0\"", "set 8334 \"0\"", "ok")
        if piece.get("flap"):
            s.add("palette dblclick")
            s.dialog("#11217", "click 9539", "ok")
            s.dialog("#11197", editor.segment(front, piece["shelf"] + 1), "tab 8638 1", "click 7741", "ok")
            s.dialog("#11229", "click 7510", "ok")
