"""The table of choices: what the sample installation offers, each dialog's options and codes, the sizes
a unit takes, and which choices of the table a kitchen drew."""

import os

from . import CHECKOUT


# ---- what the sample installation offers (data/lindwerk/lw/LW Resources/Favorites) ----

FAVOURITES = os.path.join(CHECKOUT, "data", "lindwerk", "lw", "LW Resources", "Favorites")


def favourites(folder):
    """The favourites of a folder of the sample installation, by name: a favourite added there is drawn (and
    its coverage counted) without a change here."""
    path = os.path.join(FAVOURITES, folder)
    return sorted(os.path.splitext(f)[0] for f in os.listdir(path) if f.endswith(".txt"))


# The document's material set of the shrunk kitchens first.
MATERIAL_SETS = sorted(favourites("Materials"), key=lambda m: m != "White")
DOOR_FAVOURITES = favourites("Doors")
DRAWER_FAVOURITES = favourites("Drawers")
SCRIBES = favourites("Scribes")
BLIND_FRONTS = favourites("BlindFronts")
BACKS = favourites("Backs")
PLINTHS = favourites("Plinths")
# The frame section dialog's stiles and rails, and its fillings (a glass with its two beads).
FRAME_PROFILES = ["Eckig 60x20", "Profil 70x22"]
FRAME_FILLINGS = ["Fuellung", "Glasscheibe 4"]

# The front designs by the kinds of unit they are drawn on (those with drawers on the base and tall units,
# whose depth the runners take), and the fronts they give: "door" (one leaf on the whole front, which the
# door dialog can edit), "double" (two leaves side by side), "other". A design of the installation not named
# here is drawn on base units as "other".
ALL_KINDS, DEEP_KINDS = ("base", "wall", "tall"), ("base", "tall")
DESIGN_KINDS = {
    "Kitchen door": ("door", ALL_KINDS), "Kitchen wall door": ("door", ("wall",)),
    "Kitchen double door": ("double", ALL_KINDS), "Kitchen framed door": ("other", ALL_KINDS),
    "Kitchen three drawers": ("other", ("base",)), "Kitchen two doors over drawer": ("other", ("tall",)),
    "Chamfered drawers": ("other", ("base",)), "Connectors and clips": ("other", DEEP_KINDS),
    "Door over drawer": ("other", DEEP_KINDS), "Door over drawer with handles": ("other", DEEP_KINDS),
    "Double door over drawers": ("other", DEEP_KINDS), "Drawer with lock": ("other", ("base",)),
    "Framed double door": ("other", ALL_KINDS), "Mitred door between double partitions": ("other", ALL_KINDS),
    "Three drawers": ("other", ("base",)), "Two columns": ("other", DEEP_KINDS),
}
DESIGN_TABLE = [(d,) + DESIGN_KINDS.get(d, ("other", ("base",))) for d in favourites("FrontDesigns")]
DESIGNS = {kind: [(d, g) for d, g, kinds in DESIGN_TABLE if kind in kinds] for kind in ALL_KINDS}

# The door dialog's hinge sides, the Case dialog's face frame kinds and the back dialog's kinds of back
# (each a radio), the Division page's dividers, and the main dialog's insertion corners (offsets in x, y, z).
HINGE_SIDES = {"left": 7505, "right": 7509, "top": 7506, "bottom": 7510}
FACE_FRAMES = {"rails through": 8312, "stiles through": 8331, "mitred": 8309, "flush": 8307}
# The Face frame page's widths of its stiles and rails (the document preset's 60, narrower and wider), and
# its edits of them: left and right stile, top and bottom rail.
FACE_FRAME_WIDTHS = (50, 60, 70)
FACE_FRAME_WIDTH_EDITS = (8281, 8282, 8285, 8279)
# The front editor's Faceframe page on a partition picked in the drawing: its frame piece on (a box), the piece's
# width and its offsets left and right; the widths drawn.
DIVIDER_FRAME_EDITS = (8975, 8286, 8328, 8337)
DIVIDER_FRAME_WIDTHS = (30, 40, 50)
# The drawer dialog's runner kinds (its Box page's radios), each with its choose button and the picker's lines
# (its first runner; the steel-side picker's runner with its profile, front fixture, bottom and back). Kind N
# has no runner in the sample catalogue: its picker lists none, and the dialog refuses the kind without one.
# The steel-side runner is named by its supplier: the picker opens on the supplier of the drawer's runner, so
# that once a drawer runs on one its list holds that supplier's alone.
RUNNER_KINDS = {
    "U": (7616, 10857, [("\"Sliders...\"", ["select 6 0", "ok"])]),
    "S": (7614, 10333, [("\"Sliders...\"", ["select 6 0", "ok"])]),
    "Z": (7610, 11016, [("AuszuegeZargeDialog", ["select 3 \"Nordbeschlag\"", "select 6 0", "select 23 0",
                                                 "select 21 0", "select 22 0", "ok"])]),
    "N": (7613, None, []),
}
BACK_KINDS = {"rebated": 6630, "grooved": 6664, "free-standing": 6638, "face-fixed": 6687, "mitred": 6644, "none": None}
DIVIDERS = {"fixed shelves": 9179, "loose shelves": 7999, "no shelves": 9954, "partitions": 9599,
            "double partitions": 7545, "no dividers": 9955}
INSERTION_CORNERS = [9023, 9017, 9024, 9018, 9025, 9019, 9026, 9020]


def corner_name(code):
    x, y, z = [(0, 1, 1), (0, 0, 1), (1, 1, 1), (1, 0, 1), (0, 1, 0), (0, 0, 0), (1, 1, 0), (1, 0, 0)][code]
    return "%s %s %s" % ("left" if x == 0 else "right", "front" if y else "back", "top" if z else "bottom")


# Sizes a unit of each kind takes: the runners' least unit depth (510 for SL-500, the sample's deepest)
# and the hinges of the sample catalogue (a door up to 2300 on four hinges) bound them.
SIZES = {
    "base": {"height": (700, 800), "depth": (540, 650)},
    "wall": {"height": (500, 900), "depth": (300, 400)},
    "tall": {"height": (1800, 2200), "depth": (540, 650)},
}
WIDTHS = (300, 1200)
FAVOURITE = {"base": "Base unit", "wall": "Wall unit", "tall": "Tall unit"}
WALL_HEIGHT = 1400  # the wall units' insertion height above the floor
WORKTOP_OVERHANG = 50  # a worktop's front before the carcass fronts it lies on


# ---- the table of choices: what a user chooses while drawing a kitchen, and which of them a kitchen drew ----

def size_bins(kind):
    low, high = SIZES[kind]["height"]
    shallow, deep = SIZES[kind]["depth"]
    return ["size: %s %d to %d high" % (kind, low, (low + high) // 2), "size: %s %d to %d high" % (kind, (low + high) // 2, high),
            "size: %s %d to %d deep" % (kind, shallow, (shallow + deep) // 2),
            "size: %s %d to %d deep" % (kind, (shallow + deep) // 2, deep)]


WIDTH_BINS = [(300, 550), (600, 850), (900, 1200)]
HORIZONTAL_DIVIDERS = ["fixed shelves", "loose shelves", "no shelves"]
VERTICAL_DIVIDERS = ["partitions", "double partitions", "no dividers"]


def choice_table():
    """Every choice of the table, grouped by the dialog or command that offers it, in the order printed.
    The favourites, designs and material sets are the installation's."""
    t = ["unit: base", "unit: wall", "unit: tall", "unit: corner (polygon)", "unit: L (polygon)"]
    t += ["size: width %d to %d" % b for b in WIDTH_BINS] + [b for kind in ALL_KINDS for b in size_bins(kind)]
    t += ["insertion corner: " + corner_name(i) for i in range(len(INSERTION_CORNERS))]
    t += ["front design: " + d for d, _, _ in DESIGN_TABLE]
    t += ["Division page: doors one above the other, " + d for d in HORIZONTAL_DIVIDERS]
    t += ["Division page: doors side by side, " + d for d in VERTICAL_DIVIDERS]
    t += ["Division page: drawers one above the other"]
    t += ["Division page: door favourite " + f for f in DOOR_FAVOURITES]
    t += ["drawer favourite: " + f for f in DRAWER_FAVOURITES]
    t += ["drawers without their front panels behind a door"]
    t += ["blind front: favourite " + f for f in BLIND_FRONTS]
    t += ["blind front: in the unit", "blind front: on the unit", "blind front: beside a door, with a divider",
          "blind front: beside a door, without a divider", "blind front: over doors"]
    t += ["door dialog: hinged " + side for side in sorted(HINGE_SIDES)]
    t += ["door dialog: favourite " + f for f in DOOR_FAVOURITES]
    t += ["door dialog: framed, profile " + f for f in FRAME_PROFILES]
    t += ["door dialog: framed, filling " + f for f in FRAME_FILLINGS]
    t += ["door dialog: lock", "door dialog: opened 90"]
    t += ["drawer dialog: bar handle", "drawer dialog: without double panel"]
    t += ["drawer dialog: runner kind " + r for r in sorted(RUNNER_KINDS)]
    t += ["Element page: stop strip"]
    t += ["back: favourite " + f for f in BACKS] + ["back: " + b for b in sorted(BACK_KINDS)]
    t += ["back: in rebates, its edges stepped", "back: suspension brackets", "back: with a finished back",
          "back: without a finished back"]
    t += ["Case: face frame " + f for f in sorted(FACE_FRAMES)]
    t += ["Case: face frame %d wide" % w for w in FACE_FRAME_WIDTHS] + ["Case: face frame on a polygon unit"]
    t += ["Faceframe page: frame piece %d wide on a partition" % w for w in DIVIDER_FRAME_WIDTHS]
    t += ["Faceframe page: a door hinged onto a partition's frame piece", "Case: joints preset"]
    t += ["plinth: favourite " + f for f in PLINTHS] + ["scribes: " + f for f in SCRIBES] + ["clothes rail"]
    t += ["worktop: over one run", "worktop: round a corner", "worktop saw: across the run at a joint",
          "worktop saw: at the corner, square to the inner corner", "worktop saw: at the corner, along its bisector",
          "worktop: sink cut-out"]
    t += ["material set: " + m for m in MATERIAL_SETS] + ["unit's own materials: " + m for m in MATERIAL_SETS]
    t += ["Derive Parts: handle drillings from front"]
    from .commands import COMMAND_CHOICES
    from .kinds import KIND_CHOICES
    return t + KIND_CHOICES + COMMAND_CHOICES


# Choices of the table the generator cannot draw, each with the reason (printed by --coverage).
NOT_DRAWN = {
    "drawer dialog: runner kind N": "the sample catalogue holds no runner of that kind, and the drawer dialog "
                                    "refuses the kind without one",
    "Case: face frame on a polygon unit": "the Case dialog refuses it: a polygon's front is no edge square to its "
                                          "sides for the frame's stiles and rails",
}


def drawn_choices(k):
    """The choices of the table that kitchen k drew."""
    drawn = set()
    for c in k["cabinets"]:
        if c["kind"] == "poly":
            drawn.add({"corner": "unit: corner (polygon)", "L": "unit: L (polygon)"}.get(c["shape"], ""))
            drawn.add("front design: " + c["front"]["design"])
            if "face_frame" in mods_of(c):
                m = mods_of(c)["face_frame"]
                drawn |= {"Case: face frame on a polygon unit", "Case: face frame %s" % m.get("kind"),
                          "Case: face frame %d wide" % frame_width(m)}
            continue
        drawn.add("unit: " + c["kind"])
        for low, high in WIDTH_BINS:
            if low <= c["width"] <= high:
                drawn.add("size: width %d to %d" % (low, high))
        bins = size_bins(c["kind"])
        low, high = SIZES[c["kind"]]["height"]
        drawn.add(bins[0 if c["height"] < (low + high) // 2 else 1])
        shallow, deep = SIZES[c["kind"]]["depth"]
        drawn.add(bins[2 if c["depth"] < (shallow + deep) // 2 else 3])
        front = c["front"]
        if "design" in front:
            drawn.add("front design: " + front["design"])
        elif "behind" in front:
            drawn |= {"drawers without their front panels behind a door", "drawer favourite: " + front["favourite"],
                      "Division page: door favourite " + front["door"], "drawer dialog: without double panel"}
        elif "blind" in front:
            drawn |= {"blind front: favourite " + front["blind"], "Division page: door favourite " + front["door"],
                      "blind front: %s the unit" % ("in" if front["mount"] == "in" else "on"),
                      "blind front: beside a door, %s a divider" % ("with" if front["divider"] else "without"),
                      "door dialog: hinged " + front["hinge"]}
        elif front["front"] == "door":
            shelves = OLD_DIVIDERS.get(front["shelves"], front["shelves"])
            drawn.add("Division page: doors %s, %s" % (
                "side by side" if front["division"] == "vertical" else "one above the other", shelves))
            drawn.add("Division page: door favourite " + front["favourite"])
        elif front["front"] == "drawer":
            drawn |= {"Division page: drawers one above the other", "drawer favourite: " + front["favourite"]}
        for m in c["mods"]:
            mod = m["mod"]
            drawn |= {
                "leaf": {"door dialog: favourite %s" % m.get("favourite")},
                "hinge": {"door dialog: hinged %s" % m.get("side")},
                "framed": {"door dialog: framed, profile %s" % m.get("profile"),
                           "door dialog: framed, filling %s" % m.get("filling")},
                "lock": {"door dialog: lock"}, "open90": {"door dialog: opened 90"},
                "blind_top": {"blind front: over doors", "blind front: favourite %s" % m.get("favourite"),
                              "blind front: %s the unit" % m.get("mount", "in")},
                "drawer_handles": {"drawer dialog: bar handle"},
                "frontless": {"drawer dialog: without double panel"},
                "runner": {"drawer dialog: runner kind %s" % m.get("kind")},
                "stop": {"Element page: stop strip"},
                "stop_hinges": {"door dialog: hinged " + h["side"] for h in m.get("hinges", [])},
                "back": {"back: favourite %s" % m.get("favourite")},
                "back_kind": {"back: %s" % m.get("kind")},
                "rebated_back": {"back: in rebates, its edges stepped"},
                "brackets": {"back: suspension brackets"},
                "finished_back": {"back: with a finished back"},
                "face_frame": {"Case: face frame %s" % m.get("kind"), "Case: face frame %d wide" % frame_width(m)},
                "joints": {"Case: joints preset"},
                "divider_frame": ({"Faceframe page: frame piece %d wide on a partition" % p["width"]
                                   for p in m.get("pieces", [])} |
                                  ({"Faceframe page: a door hinged onto a partition's frame piece"}
                                   if m.get("hinges") else set())) if "face_frame" in mods_of(c) else set(),
                "plinth": {"plinth: favourite %s" % m.get("favourite", PLINTHS[0])},
                "scribes": {"scribes: %s" % m.get("favourite")},
                "clothes_rail": {"clothes rail"},
                "materials": {"unit's own materials: %s" % m.get("set")},
                "insertion": {"insertion corner: " + corner_name(m.get("corner", 0))},
            }.get(mod, set())
        mods = {m["mod"] for m in c["mods"]}
        if ("behind" in front or front.get("front") == "drawer") and "runner" not in mods:
            drawn.add("drawer dialog: runner kind " + FAVOURITES_RUNNER_KIND)
        if mods & {"back", "back_kind", "rebated_back", "brackets"} and "finished_back" not in mods:
            drawn.add("back: without a finished back")
    drawn.add("material set: " + k["materials"])
    if k["worktop"]:
        drawn.add("worktop: round a corner" if any(c.get("turned") for c in k["cabinets"]) else "worktop: over one run")
    drawn |= {"run joint": {"worktop saw: across the run at a joint"},
              "corner square": {"worktop saw: at the corner, square to the inner corner"},
              "corner bisector": {"worktop saw: at the corner, along its bisector"}}.get(k.get("saw"), set())
    if k["sink"]:
        drawn.add("worktop: sink cut-out")
    if k.get("handles_from_front"):
        drawn.add("Derive Parts: handle drillings from front")
    from .commands import drawn_commands
    from .kinds import drawn_kinds
    return (drawn | drawn_commands(k) | drawn_kinds(k)) - {""}


def frame_width(mod):
    """The width of a face frame's stiles and rails (kitchens of earlier scripts: the preset's 60)."""
    return mod.get("width", 60)


def mods_of(c):
    return {m["mod"]: m for m in c["mods"]}


# The drawer favourites bring kind U with their concealed runner: a drawer keeps it where no other kind is drawn,
# and it is also picked again on the Box page, which takes the favourite's box.
FAVOURITES_RUNNER_KIND = "U"


# The names of the dividers in kitchens of earlier scripts (--shrink-script).
OLD_DIVIDERS = {"fixed": "fixed shelves", "none": "no shelves"}
