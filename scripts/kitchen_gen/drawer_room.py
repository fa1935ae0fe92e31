"""The drawer box a face frame leaves the top drawer of a front design, as the product lays it out: the
front editor, the Case dialog, the main dialog and a case favourite reaching the unit refuse a box lower
than what its sides carry (the runner's height, or the bottom and its raise)."""

import functools
import os
import re

from .choices import FAVOURITES

# A design of drawers one above the other, each of its height in mm but the top one, which takes the rest.
SEGMENT = re.compile(r"\[\d+ '[^']*'\] ([\d.]+) \[[^\]]*\]\s+\(\s*(\w+)(.*?)\)\s*(?::|$)")
RUNNER = re.compile(r" SFS ([\d.]+) ")
# The unit's 32 mm hole grid, which the top drawer's lower face rises to: its lines lie 28.5 above a
# multiple of 32 over the front's bottom edge inside the frame, where the bottom rail ends (the product's
# messages say so: 35.5 high at 700 on rails of 60, 43.5 at 760 on 80).
GRID, GRID_LINE = 32, 28.5


@functools.lru_cache(maxsize=None)
def fixed_drawers(design):
    """(the fixed drawers' height, the runner's height) of a design of drawers one above the other whose top
    drawer takes the rest of the front; None for any other design."""
    path = os.path.join(FAVOURITES, "FrontDesigns", design + ".txt")
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError:
        return None
    code = re.search(r"^FrontAufteilungCode:H mm (.*)$", text, re.M)
    if not code:
        return None
    segments = SEGMENT.findall(code.group(1))
    if len(segments) < 2 or any(not kind.startswith("S") for _, kind, _ in segments):
        return None
    sizes = [float(size) for size, _, _ in segments]
    runner = RUNNER.search(segments[-1][2])
    if sizes[-1] != 0 or 0 in sizes[:-1] or not runner:
        return None
    return sum(sizes[:-1]), float(runner.group(1))


def top_drawer_box(c, rail, height=None):
    """(the box's height, the least its sides take) of the top drawer of cabinet c's front design on a face
    frame of stiles and rails `rail` wide, at the cabinet's height or `height`; None for a front of no such
    design. The drawer has the front's height inside the two rails less the fixed drawers below it; its lower
    face rises to the grid's next line where that leaves it a box at all."""
    design = c.get("front", {}).get("design")
    fixed = fixed_drawers(design) if design else None
    if not fixed:
        return None
    below, least = fixed
    room = (height or c["height"]) - 2 * rail - below
    lift = (GRID_LINE - rail - below) % GRID
    return (room - lift if 0 < lift < room else room), least


def low_drawer_box(c, rail, height=None):
    """Whether the product refuses cabinet c a face frame of rails `rail` wide: its top drawer's box would be
    lower than its sides take."""
    box = top_drawer_box(c, rail, height)
    return box is not None and box[0] < box[1] - 1e-6
