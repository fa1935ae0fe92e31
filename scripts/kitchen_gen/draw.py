"""The random kitchen of a seed: a plain structure, so that shrinking can take parts of it away."""

import copy
import random

# The installation's favourites read from the table when drawn, so that one added there is drawn too.
from . import choices
from .commands import draw_commands
from .kinds import draw_kinds
from .values import draw_chamfers, draw_values, name_every_cabinet
from .choices import (BACK_KINDS, DEEP_KINDS, DESIGNS, DESIGN_KINDS, DIVIDER_FRAME_WIDTHS, FACE_FRAMES,
                      FACE_FRAME_WIDTHS, FRAME_FILLINGS, FRAME_PROFILES, HINGE_SIDES, INSERTION_CORNERS, NOT_DRAWN,
                      RUNNER_KINDS, SIZES, WIDTHS, mods_of)


def snap(value, step=10):
    return int(round(value / step) * step)


# ---- the random kitchen: a plain structure, so that shrinking can take parts of it away ----

def design_weight(design, gives):
    kinds = DESIGN_KINDS.get(design, (gives, ("base",)))[1]
    return {"door": 3, "double": 2}.get(gives, 1) * (2 if len(kinds) == 1 else 1) / len(kinds)


def draw_cabinet(rng, kind, index, materials="White"):
    sizes = SIZES[kind]
    c = {
        "kind": kind,
        "name": "%s %d" % (kind.capitalize(), index),
        "width": snap(rng.uniform(*WIDTHS), 50),
        "height": snap(rng.uniform(*sizes["height"])),
        "depth": snap(rng.uniform(*sizes["depth"])),
        "mods": [],
    }
    doors = choices.DOOR_FAVOURITES
    how = rng.random()
    if how < 0.35:
        # Divided on the Division page into segments of one front favourite: one above the other (with
        # shelves between doors, or none), or side by side with partitions, double partitions or none.
        front = "door" if kind != "base" else rng.choice(["door", "drawer"])
        vertical = front == "door" and c["width"] >= 600 and rng.random() < 0.65
        count = rng.randint(2, 3 if front == "door" else 4)
        if vertical:
            count = min(count, int(c["width"] // 300))
            shelves = rng.choice(["partitions", "partitions", "double partitions", "no dividers"])
        else:
            shelves = rng.choice(["fixed shelves", "fixed shelves", "loose shelves", "no shelves"]) \
                if front == "door" else "no shelves"
        c["front"] = {"division": "vertical" if vertical else "horizontal", "count": max(count, 2),
                      "front": front, "favourite": rng.choice(doors if front == "door" else choices.DRAWER_FAVOURITES),
                      "shelves": shelves}
    elif how < 0.43 and kind in DEEP_KINDS:
        # Drawers made without their front panels, one above the other, and one door over the whole front.
        c["front"] = {"behind": rng.randint(2, 3), "favourite": rng.choice(choices.DRAWER_FAVOURITES),
                      "door": rng.choice(doors), "gives": "other"}
    elif how < 0.51:
        # A blind front beside a door, side by side: the blind part a width of its own on the Division page,
        # with a partition between them or none; in the unit or on it; the door hinged on either side.
        c["width"] = max(c["width"], 650)
        c["front"] = {"blind": rng.choice(choices.BLIND_FRONTS),
                      "blind_width": snap(rng.uniform(150, c["width"] - 350)),
                      "divider": rng.random() < 0.5, "mount": rng.choice(["in", "on"]), "door": rng.choice(doors),
                      "hinge": rng.choice(["left", "right"]), "gives": "other"}
    else:
        # A design of fewer kinds weighs more, so that each is drawn about as often; and one leaf or two on the
        # whole front more again, for the door dialog's choices and the clothes rail made on them.
        designs = DESIGNS[kind]
        design, gives = rng.choices(designs, [design_weight(d, g) for d, g in designs])[0]
        c["front"] = {"design": design, "gives": gives}
    front = c["front"]
    gives = front.get("gives")
    if gives == "door":
        c["width"] = max(min(c["width"], 600), 300)
    if gives == "double":
        c["width"] = max(c["width"], 600)
    # The choices made after the front, each in a dialog of its own; each may be taken away alone.
    if gives == "door":
        if rng.random() < 0.45 and doors:
            c["mods"].append({"mod": "leaf", "favourite": rng.choice(doors)})
        if rng.random() < 0.5:
            c["mods"].append({"mod": "hinge", "side": rng.choice(sorted(HINGE_SIDES))})
        # The door favourites are leaves of their own: the door dialog hides the frame's button on them.
        if rng.random() < 0.35 and not any(m["mod"] == "leaf" for m in c["mods"]):
            c["mods"].append({"mod": "framed", "profile": rng.choice(FRAME_PROFILES),
                              "filling": rng.choice(FRAME_FILLINGS)})
        # A lock on a leaf hinged at its top or bottom: the door dialog disables its button.
        if rng.random() < 0.15 and not any(m.get("side") in ("top", "bottom") for m in c["mods"]):
            c["mods"].append({"mod": "lock"})
        if rng.random() < 0.15:
            c["mods"].append({"mod": "open90"})
    if front.get("division") == "horizontal":
        if front["front"] == "door" and rng.random() < 0.3:
            c["mods"].append({"mod": "blind_top", "favourite": rng.choice(choices.BLIND_FRONTS),
                              "mount": rng.choice(["in", "on"])})
        if front["front"] == "drawer" and rng.random() < 0.4:
            c["mods"].append({"mod": "drawer_handles"})
    backs = choices.BACKS
    back = rng.random()
    if back < 0.25 and backs:
        c["mods"].append({"mod": "back", "favourite": rng.choice(backs)})
    elif back < 0.4:
        c["mods"].append({"mod": "back_kind", "kind": rng.choice(sorted(BACK_KINDS))})
    if rng.random() < 0.12:
        c["mods"].append({"mod": "finished_back", "thickness": rng.choice([8, 16])})
    if kind == "wall":
        if rng.random() < 0.4 and not any(m["mod"] in ("back", "back_kind") for m in c["mods"]):
            c["mods"].append({"mod": "rebated_back"})
        # The back favourites' backs take no brackets, nor does a unit without a back: the back dialog disables
        # their button.
        if rng.random() < 0.6 and not any(m["mod"] == "back" or m.get("kind") == "none" for m in c["mods"]):
            c["mods"].append({"mod": "brackets"})
        scribes = choices.SCRIBES
        if rng.random() < 0.3 and scribes:
            c["mods"].append({"mod": "scribes", "favourite": rng.choice(scribes)})
    else:
        if rng.random() < 0.25:
            c["mods"].append({"mod": "plinth", "height": snap(rng.uniform(80, 150)),
                              "favourite": rng.choice(choices.PLINTHS)})
    if kind == "tall" and (gives in ("door", "double") or front.get("front") == "door") and rng.random() < 0.8:
        c["mods"].append({"mod": "clothes_rail"})
    if rng.random() < 0.15:
        c["mods"].append({"mod": "materials", "set": rng.choice([m for m in choices.MATERIAL_SETS if m != materials])})
    if rng.random() < 0.4:
        c["mods"].append({"mod": "joints"})
    if rng.random() < 0.08:
        c["mods"].append({"mod": "face_frame", "kind": rng.choice(sorted(FACE_FRAMES))})
    if rng.random() < 0.3:
        c["mods"].append({"mod": "insertion", "corner": rng.randrange(len(INSERTION_CORNERS))})
    return c


def draw_polygonal(rng, index):
    """A base unit on a drawn polygon along two walls: a corner unit cut on the diagonal, or an L unit."""
    shape = rng.choice(["corner", "L"])
    return {"kind": "poly", "shape": shape, "name": "%s %d" % ("Corner" if shape == "corner" else "L unit", index),
            "arms": [snap(rng.uniform(800, 1100), 50), snap(rng.uniform(800, 1100), 50)],
            "depth": snap(rng.uniform(560, 600)), "front": {"design": "Kitchen door", "gives": "other"}, "mods": []}


def draw_kitchen(seed, attempt=0):
    rng = random.Random("kitchen-gen %d %d" % (seed, attempt))
    k = {"seed": seed, "attempt": attempt, "materials": rng.choice(choices.MATERIAL_SETS), "cabinets": []}
    counts = {"base": rng.randint(1, 4), "wall": rng.randint(0, 3), "tall": rng.randint(0, 1)}
    if rng.random() < 0.2:
        k["cabinets"].append(draw_polygonal(rng, 1))
    for kind in ("base", "tall", "wall"):
        for _ in range(counts[kind]):
            index = sum(1 for c in k["cabinets"] if c["kind"] == kind) + 1
            k["cabinets"].append(draw_cabinet(rng, kind, index, k["materials"]))
    bases = [c for c in k["cabinets"] if c["kind"] == "base"]
    k["worktop"] = bool(bases) and rng.random() < 0.7
    if k["worktop"]:
        # A worktop lies on tops of one height: the base units under it take the first one's height and plinth.
        plinth = [m for m in bases[0]["mods"] if m["mod"] == "plinth"]
        for c in bases[1:]:
            c["height"] = bases[0]["height"]
            c["mods"] = [m for m in c["mods"] if m["mod"] != "plinth"] + copy.deepcopy(plinth)
        # Nor an insertion corner of their own: CreateWorktop refuses units whose corner was changed.
        for c in bases:
            c["mods"] = [m for m in c["mods"] if m["mod"] != "insertion"]
    # The worktop round a corner: the last base units turned to stand along the right wall, the run's
    # worktop going on over them; and the worktop saw, across the run at its first joint or at the corner
    # (square across from the back edge to the inner corner, or along the corner's bisector).
    corner = random.Random("kitchen-gen corner %d %d" % (seed, attempt))
    k["saw"] = None
    if k["worktop"] and len(bases) >= 2 and corner.random() < 0.5:
        for c in bases[-(1 if len(bases) < 4 else 2):]:
            c["turned"] = True
    run = [c for c in bases if not c.get("turned")]
    if k["worktop"] and corner.random() < 0.7:
        saws = (["corner square", "corner bisector"] if len(run) < len(bases) else []) + \
            (["run joint"] if len(run) >= 2 else [])
        k["saw"] = corner.choice(saws) if saws else None
    sinks = [c["name"] for c in run if c["width"] >= 900]
    k["sink"] = rng.choice(sinks) if k["worktop"] and sinks and rng.random() < 0.7 else None
    # Drawn from a generator of their own, so that the choices above stay those of each seed: the part
    # layout's "Handle Drillings from front", and drawers with handles made "without double panel".
    extra = random.Random("kitchen-gen extras %d %d" % (seed, attempt))
    k["handles_from_front"] = extra.random() < 0.3
    for c in k["cabinets"]:
        if any(m["mod"] == "drawer_handles" for m in c["mods"]) and \
                extra.random() < 0.4:
            c["mods"].append({"mod": "frontless", "drawer": extra.randrange(c["front"]["count"])})
    # Before the stops, which leave a partition with a frame piece alone.
    draw_frames_beyond(random.Random("kitchen-gen frames beyond %d %d" % (seed, attempt)), k)
    draw_stops(random.Random("kitchen-gen stops %d %d" % (seed, attempt)), k)
    # The face frames' widths from a generator of their own too.
    frames = random.Random("kitchen-gen frames %d %d" % (seed, attempt))
    for c in k["cabinets"]:
        for m in c["mods"]:
            if m["mod"] == "face_frame" and "width" not in m:
                m["width"] = frames.choice(FACE_FRAME_WIDTHS)
    # The runner kind of the drawers whose dialog is opened, on its Box page: a generator of its own.
    runners = random.Random("kitchen-gen runners %d %d" % (seed, attempt))
    for c in k["cabinets"]:
        if DRAWN_RUNNER_KINDS and ("behind" in c["front"] or any(m["mod"] == "drawer_handles" for m in c["mods"])) \
                and runners.random() < 0.6:
            c["mods"].append({"mod": "runner", "kind": runners.choice(DRAWN_RUNNER_KINDS)})
    # The commands a user runs on the kitchen once drawn: a generator of their own too.
    # The values typed on the pages come first, on the cabinets as drawn (a generator of their own).
    k["commands"] = draw_values(seed, attempt, k) + draw_chamfers(seed, attempt, k) + draw_commands(seed, attempt, k)
    # The kinds drawn apart from the runs, after the commands: a generator of their own too.
    draw_kinds(seed, attempt, k)
    name_every_cabinet(k)
    return k


DRAWN_RUNNER_KINDS = [r for r in sorted(RUNNER_KINDS) if "drawer dialog: runner kind " + r not in NOT_DRAWN]


def draw_frames_beyond(rng, k):
    """A face frame (Case dialog) on polygonal units; and on a face-framed unit of doors side by side between
    partitions, single or double, a partition given a frame piece of its own (the front editor's Faceframe page), the doors beside it
    hinged onto it or as they were. From a generator of their own, so that every other choice of a seed stays."""
    for c in k["cabinets"]:
        if c["kind"] == "poly":
            # Seldom: the Case dialog refuses it, and the kitchen is drawn again.
            if rng.random() < 0.1:
                c["mods"].append({"mod": "face_frame", "kind": rng.choice(sorted(FACE_FRAMES)),
                                  "width": rng.choice(FACE_FRAME_WIDTHS)})
            continue
        front, mods = c["front"], mods_of(c)
        if front.get("division") != "vertical" or front.get("front") != "door" or \
                front.get("shelves") not in ("partitions", "double partitions"):
            continue
        # Doors between partitions get a face frame of their own more often, for the pieces to be drawn.
        if "face_frame" not in mods and rng.random() < 0.5:
            c["mods"].append({"mod": "face_frame", "kind": rng.choice(sorted(FACE_FRAMES)),
                              "width": rng.choice(FACE_FRAME_WIDTHS)})
        if "face_frame" not in mods_of(c) or rng.random() >= 0.9:
            continue
        partitions = list(range(front["count"] - 1))
        pieces = [{"partition": i, "width": rng.choice(DIVIDER_FRAME_WIDTHS)}
                  for i in ([rng.choice(partitions)] if rng.random() < 0.7 else partitions)]
        m = {"mod": "divider_frame", "pieces": pieces}
        # The doors either side of the first piece hinged onto it (partition i between doors i and i + 1).
        if rng.random() < 0.6:
            i = pieces[0]["partition"]
            m["hinges"] = [{"door": i, "side": "right"}, {"door": i + 1, "side": "left"}]
        c["mods"].append(m)


def draw_stops(rng, k):
    """Partitions between door columns made stop strips on the Element page, each of a width its edit takes,
    and the doors beside them hinged on either side (the door dialog's hinge radios)."""
    for c in k["cabinets"]:
        front = c["front"]
        if front.get("division") != "vertical" or front["front"] != "door" or front["shelves"] != "partitions" or \
                rng.random() >= 0.9 or "divider_frame" in mods_of(c):
            continue
        n = front["count"]
        # Partition i stands between door i and door i + 1.
        partitions = [0] if n == 2 else rng.choice([[0], [1], [0, 1]])
        stops = [{"partition": i, "width": rng.randint(19, 50)} for i in partitions]
        c["mods"].append({"mod": "stop", "stops": stops})
        # Each side at random (a door onto a strip is the door dialog's refusal, and the kitchen is drawn
        # again), or every door away from the strips beside it, so that most of the stops stay drawn.
        away = rng.random() < 0.7
        hinges = [{"door": door, "side": ("left" if door in partitions else "right") if away and
                   not (door in partitions and door - 1 in partitions) else rng.choice(["left", "right"])}
                  for door in sorted(set(partitions) | {i + 1 for i in partitions})]
        c["mods"].append({"mod": "stop_hinges", "hinges": hinges})
