"""The drawer box a face frame leaves the top drawer of a front design, as the product lays it out: the
front editor, the Case dialog, the main dialog and a case favourite reaching the unit refuse a box lower
than what its sides carry (the runner's height, or the bottom and its raise), and a design whose segments of
a length run out of the room inside the frame's members before its last one."""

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
# The carcass boards a face frame's members lie on: a member takes its width less the board of the front.
CARCASS = 19
# A segment of the design's own division (not one within a segment): its name and its length, 0 for the rest.
TOP_SEGMENT = re.compile(r"\[\d+ '([^']*)'\] ([\d.]+)")


def design_code(design):
    path = os.path.join(FAVOURITES, "FrontDesigns", design + ".txt")
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError:
        return None
    code = re.search(r"^FrontAufteilungCode:(.*)$", text, re.M)
    return code.group(1) if code else None


@functools.lru_cache(maxsize=None)
def top_segments(design):
    """(the orientation, [(name, length)...]) of a design divided by lengths in mm, its own segments in order
    (those within a segment's parentheses left out); None for any other design."""
    code = design_code(design)
    if not code or not re.match(r"[HV] mm ", code):
        return None
    segments, depth, quote = [], 0, None
    for i, ch in enumerate(code):
        if quote:
            quote = None if ch == quote else quote
        elif ch in "'\"":
            quote = ch
        elif ch in "()":
            depth += 1 if ch == "(" else -1
        elif ch == "[" and depth == 0:
            m = TOP_SEGMENT.match(code, i)
            if m:
                segments.append((m.group(1), float(m.group(2))))
    return (code[0], segments) if segments else None


def dropped_segment(c, frame, height=None):
    """The segment of cabinet c's front design, at its height or `height`, that the layout drops on a face frame
    of stiles and rails `frame` wide (the product refuses the design then): the first after the one at which the
    lengths reach the room inside the members; None where every segment has room."""
    design = c.get("front", {}).get("design")
    top = top_segments(design) if design else None
    if not top:
        return None
    orientation, segments = top
    room = (c["width"] if orientation == "V" else height or c["height"]) - 2 * (frame - CARCASS)
    taken = 0
    # The last segment takes the rest when none before it does; one before the last drops those after it.
    for i, (_, length) in enumerate(segments[:-1]):
        taken += length
        if length and taken >= room - 1e-6:
            return segments[i + 1][0]
    return None


@functools.lru_cache(maxsize=None)
def fixed_drawers(design):
    """(the fixed drawers' height, the runner's height) of a design of drawers one above the other whose top
    drawer takes the rest of the front; None for any other design."""
    code = re.match(r"H mm (.*)$", design_code(design) or "")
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


# "Connectors and clips": its door's column 300 wide, then a partition and the drawer's column, whose drawer's
# runners and box sides take 63 (the product's messages: 39.5 at 450 on stiles of 60, 29.5 at 480 on 80).
CLIPS_COLUMNS, CLIPS_DRAWER = 290.5, 63


def narrow_column_drawer(c, frame):
    """Whether the drawer of cabinet c's "Connectors and clips" is narrower between its boards than its runners
    and box sides take on a face frame of stiles `frame` wide, which the Case dialog and the front editor refuse."""
    if c.get("front", {}).get("design") != "Connectors and clips" or "width" not in c:
        return False
    return c["width"] - 2 * frame - CLIPS_COLUMNS < CLIPS_DRAWER - 1e-6
