"""The CI set: the fewest seeds that draw every choice of the table, of the kitchens the dialogs take and
that draw no kind of KNOWN_FAULTS."""

import re

from .choices import NOT_DRAWN, choice_table, drawn_choices, frame_width, mods_of
from .commands import drawn_commands
from .draw import draw_kitchen
from .drawer_room import CARCASS, dropped_segment, low_drawer_box, narrow_column_drawer


# The CI set: of the seeds 1 to CI_SEARCH, the fewest (taken greedily: each time the seed that draws the most
# choices not drawn yet, the lowest of equals) that draw every choice of the table, of the kitchens that draw
# no kind of KNOWN_FAULTS; so that a choice added to the table or a favourite added to the installation is drawn by
# the tests too.
CI_SEARCH = 2000


def hangs_a_door_on_a_stop(k):
    """Whether a door of the kitchen is hinged on a stop strip beside it, which the door dialog refuses (the
    sample's strips are too shallow for the plates): the kitchen is drawn again, without its choices."""
    for c in k["cabinets"]:
        mods = {m["mod"]: m for m in c["mods"]}
        stops = {s["partition"] for s in mods["stop"]["stops"]} if "stop" in mods else set()
        for hinge in mods["stop_hinges"]["hinges"] if "stop_hinges" in mods and stops else []:
            if (hinge["side"] == "right" and hinge["door"] in stops) or \
                    (hinge["side"] == "left" and hinge["door"] - 1 in stops):
                return True
    return False


def hinges_toward_a_blind_front(k):
    """Whether a door beside a blind front with no divider is hinged toward it, which the door dialog refuses
    (no board stands there for its plates): the kitchen is drawn again, without its choices."""
    return any(c["front"].get("blind") and not c["front"]["divider"] and c["front"]["hinge"] == "left"
               for c in k["cabinets"])


def hangs_a_door_on_no_board(k):
    """Whether three doors side by side with no divider leave the middle one no board on either edge, which the
    front editor refuses."""
    return any(c["front"].get("division") == "vertical" and c["front"].get("shelves") == "no dividers" and
               c["front"]["front"] == "door" and c["front"]["count"] >= 3 for c in k["cabinets"])


def leaves_a_leaf_too_narrow(k):
    """Whether a unit of "Mitred door between double partitions" is so narrow that its third leaf is a strip no
    hinge holds (16 wide at 400), which the front editor refuses."""
    return any(c["front"].get("design") == "Mitred door between double partitions" and c["width"] <= 400
               for c in k["cabinets"])


def right_column(c):
    """The width between its boards of the right column of cabinet c's "Two columns": the unit's width less the
    left column's 300 (from the unit's left face to the partition's middle), half the partition and the right
    side, and a face frame's right stile where it stands in over that side (the products' messages: 21.5 at 350,
    30.5 at 400 on stiles of 60, 60.5 at 450 on 80)."""
    mods = mods_of(c)
    stile = frame_width(mods["face_frame"]) if "face_frame" in mods else CARCASS
    return c["width"] - 300 - CARCASS / 2 - CARCASS - max(0, stile - CARCASS)


def leaves_a_column_too_narrow(k):
    """Whether a unit of "Two columns" is so narrow, or its face frame's stile so wide, that the right column's
    fixed shelf is shorter than its cams' bolt passages into both its ends (2 x 34), which the front editor and
    the Case dialog refuse."""
    return any(c["front"].get("design") == "Two columns" and right_column(c) < 68 for c in k["cabinets"])


def mitred_front_on_a_face_frame(k):
    """Whether a unit on a face frame takes "Mitred door between double partitions", whose mitred door the front
    editor refuses there (the frame stands on the carcass's front edges the door closes on): the kitchen is drawn
    again, without its choices."""
    return any_cabinet(lambda c: "face_frame" in mods_of(c) and
                       c["front"].get("design") == "Mitred door between double partitions")(k)


def framed_doors_too_short(k):
    """Whether doors of a framed favourite one above the other may be too short for two cups on their stiles
    between the rails, which the front editor refuses (rails of 60 and up, 117 of stile for two cups and their
    fixings, up to 181 where the hole grid's rows fall badly): the kitchen is drawn again, without its choices."""
    return any(c["front"].get("favourite") in ("Classic frame", "Glass Door") and
               c["front"].get("division") == "horizontal" and
               (c["height"] - 40) / max(1, c["front"].get("count", 1)) < 301
               for c in k["cabinets"] if "height" in c and "front" in c)


def framed_flap_too_narrow(k):
    """Whether a door made framed in the door dialog and hinged at its top or bottom may have a rail between its
    stiles too short for Bar-Handle-128's holes clear of the joints (153: holes 128 apart, D5, 10 clear), which
    the front editor refuses: the flap is the unit's width less 4, or less 116 in a face frame's opening (60 wide), less
    its two stiles (the profile's width). The kitchen is drawn again, without its choices."""
    for c in k["cabinets"]:
        mods = mods_of(c)
        if "framed" not in mods or mods.get("hinge", {}).get("side") not in ("top", "bottom") or "width" not in c:
            continue
        stile = float(re.match(r"\D*(\d+)", mods["framed"].get("profile", "70")).group(1))
        flap = c["width"] - (2 * frame_width(mods["face_frame"]) - 4 if "face_frame" in mods else 4)
        if flap - 2 * stile < 153 + 10:
            return True
    return False


def framed_door_rail_too_short(k):
    """Whether a unit of "Kitchen framed door" (stiles 60 wide, Bar-Handle-128 along the bottom rail) is so narrow
    that the rail between the stiles is too short for the bar's holes clear of the joints (153), which the front
    editor refuses: the door is the unit's width less 4, or less 116 in a face frame's opening (60 wide). The
    kitchen is drawn again, without its choices."""
    for c in k["cabinets"]:
        if c.get("front", {}).get("design") != "Kitchen framed door" or "width" not in c:
            continue
        mods = mods_of(c)
        door = c["width"] - (2 * frame_width(mods["face_frame"]) - 4 if "face_frame" in mods else 4)
        if door - 2 * 60 < 153:
            return True
    return False


def framed_drawer_box_too_low(k):
    """Whether a design of fixed drawers whose top drawer takes the rest of the front stands on a face frame
    whose rails leave that drawer a box lower than its sides take ("Kitchen three drawers" 700 high on rails of
    60: 35.5 once it rises to the 32 mm grid), which the front editor and the Case dialog refuse. The kitchen is
    drawn again, without its choices."""
    return any(low_drawer_box(c, frame_width(mods_of(c)["face_frame"]))
               for c in k["cabinets"] if c["kind"] != "poly" and "face_frame" in mods_of(c))


def framed_design_drops_a_segment(k):
    """Whether a design divided by lengths stands on a face frame whose members leave its segments before the
    last no room for the next ("Two columns" 360 wide on stiles of 60: its left column of 300 in 278; "Kitchen
    three drawers" 700 high on rails of 100: 540 in 538), which the front editor and the Case dialog refuse. The
    kitchen is drawn again, without its choices."""
    return any(dropped_segment(c, frame_width(mods_of(c)["face_frame"]))
               for c in k["cabinets"] if c["kind"] != "poly" and "face_frame" in mods_of(c))


def framed_column_drawer_too_narrow(k):
    """Whether "Connectors and clips" stands on a face frame whose stiles leave its drawer's column narrower than
    the drawer's runners and box sides take (39.5 of 63 at 450 on stiles of 60), which the Case dialog and the
    front editor refuse."""
    return any(narrow_column_drawer(c, frame_width(mods_of(c)["face_frame"]))
               for c in k["cabinets"] if c["kind"] != "poly" and "face_frame" in mods_of(c))


def frames_a_polygon(k):
    """Whether a unit drawn on a polygon is given a face frame, which the Case dialog refuses (its front is no edge
    square to its sides): the kitchen is drawn again, without its choices."""
    return any(c["kind"] == "poly" and "face_frame" in mods_of(c) for c in k["cabinets"])


def steel_sides_too_low(k):
    """Whether drawers on steel sides (runner kind Z, the picker's SL-Z450 with its 140-high drawer profile) stand
    four to a base unit, whose segments of some 190 leave boxes lower than the profile (138.5 in 760), which the
    front editor refuses: the kitchen is drawn again, without its choices."""
    return any(mods_of(c).get("runner", {}).get("kind") == "Z" and
               c["height"] / max(1, c["front"].get("count") or c["front"].get("behind") or 1) < 215
               for c in k["cabinets"] if c["kind"] != "poly")


# What the dialogs refuse of a kitchen as drawn, each a test of the kitchen.
REFUSALS = (steel_sides_too_low, hangs_a_door_on_a_stop, hinges_toward_a_blind_front, hangs_a_door_on_no_board,
            leaves_a_leaf_too_narrow, leaves_a_column_too_narrow, framed_doors_too_short, framed_flap_too_narrow,
            framed_door_rail_too_short, framed_drawer_box_too_low, framed_design_drops_a_segment, frames_a_polygon,
            mitred_front_on_a_face_frame)


def refused(k, but=()):
    """Whether a dialog refuses kitchen k as drawn (the tests `but` left out)."""
    return any(test(k) for test in REFUSALS if test not in but)


def ci_kitchens():
    """The kitchens of seeds 1 to CI_SEARCH the CI set is taken from, by seed: none hinges a door on a stop
    strip or toward a blind front with no divider, or leaves a door no board on either edge, a leaf too narrow for
    its hinges, a fixed shelf too short for its cams' passages, framed doors too short for theirs, a framed flap or door too narrow for its handle, a framed drawer box
    too low for its runner, a face frame on a polygon unit or a mitred front on a face frame (the dialogs refuse
    them), or draws a kind of KNOWN_FAULTS."""
    kitchens = {seed: ci_kitchen(seed) for seed in range(1, CI_SEARCH + 1)}
    return {seed: k for seed, k in kitchens.items() if not refused(k) and not known_faults(k)}


def ci_seeds():
    wanted = set(choice_table()) - set(NOT_DRAWN)
    drawn = {seed: drawn_choices(k) for seed, k in ci_kitchens().items()}
    seeds = []
    while wanted and drawn:
        best = max(drawn, key=lambda seed: (len(drawn[seed] & wanted), -seed))
        if not drawn[best] & wanted:
            break
        seeds.append(best)
        wanted -= drawn[best]
    return sorted(seeds)


def only_with_known_faults():
    """The choices of the table no kitchen of the CI search draws but with a kind of KNOWN_FAULTS, each with
    the kinds every such kitchen draws (else the kind most of them draw): the CI set cannot draw them until
    those are mended."""
    fine = set()
    faulty = {}
    for seed in range(1, CI_SEARCH + 1):
        k = ci_kitchen(seed)
        if refused(k):
            continue
        kinds = known_faults(k)
        for key in drawn_choices(k):
            if kinds:
                faulty.setdefault(key, []).append(set(kinds))
            else:
                fine.add(key)
        # The commands --ci takes out, each with its kind.
        for m in draw_kitchen(seed)["commands"]:
            for name in command_faults(m):
                for key in drawn_commands({"commands": [m]}):
                    faulty.setdefault(key, []).append({name})
    excused = {}
    for key, sets in faulty.items():
        if key in fine or key in NOT_DRAWN:
            continue
        common = set.intersection(*sets)
        if not common:
            tally = {}
            for kinds in sets:
                for kind in kinds:
                    tally[kind] = tally.get(kind, 0) + 1
            common = {max(sorted(tally), key=lambda kind: tally[kind])}
        excused[key] = sorted(common)
    return excused


def any_cabinet(test):
    return lambda k: any(test(c) for c in k["cabinets"] if c["kind"] != "poly")


# Kinds of cabinet the product does not make right yet, each with the rule it fails, what is wrong and the
# test of a kitchen that draws it: --ci draws its set from the kitchens of none of these kinds (so that the
# tests' fixed seeds hold every rule), every other run draws them. A mended kind leaves this table.
KNOWN_FAULTS = {
}


def command(what, test=lambda m: True):
    return lambda m: m["command"] == what and test(m)


# The commands on a drawn kitchen the product does not run right yet, the same way (a test of a command):
# --ci takes them out of its kitchens, whose other choices stay drawn.
KNOWN_COMMAND_FAULTS = {
}


# The values typed on the pages the product does not build right yet, the same way (a test of a Value command).
KNOWN_VALUE_FAULTS = {
}


def known_faults(k):
    """The kinds of KNOWN_FAULTS kitchen k draws."""
    return sorted(name for name, (_, _, test) in KNOWN_FAULTS.items() if test(k))


def command_faults(m):
    """The kinds of KNOWN_COMMAND_FAULTS command m is."""
    return sorted(name for name, (_, _, test) in list(KNOWN_COMMAND_FAULTS.items()) + list(KNOWN_VALUE_FAULTS.items())
                  if test(m))


def ci_kitchen(seed, attempt=0):
    """The kitchen of the seed as --ci draws it: without the commands of KNOWN_COMMAND_FAULTS."""
    k = draw_kitchen(seed, attempt)
    k["commands"] = [m for m in k["commands"] if not command_faults(m)]
    return k
