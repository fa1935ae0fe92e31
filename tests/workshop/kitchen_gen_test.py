#!/usr/bin/env python3
"""The tests of scripts/kitchen-gen: its kitchens drawn from the seed alone and within the sizes it names,
the table of choices drawn by the CI set and read from the installation, --ci drawing around the known
faults, a missing build named before any road runs, a dialog's refusal read from a UI transcript, a hung
road stopped, an output folder it cannot use named and links in it replaced, any count started at once,
and a fault planted in the road's outputs found and shrunk to the one cabinet that shows it.

  kitchen_gen_test.py LWHOST WORKSHOP-CHECK WORK-FOLDER
"""

import contextlib
import io
import json
import os
import random
import resource
import shutil
import signal
import subprocess
import sys
import time
import types
import unittest

CHECKOUT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(CHECKOUT, "scripts"))
from kitchen_gen import choices, ci, coverage, draw, drawer_room, rules, shrink, uiscript, values  # noqa: E402

LWHOST, CHECK, WORK = (sys.argv[1:4] + [None] * 3)[:3]


class Drawing(unittest.TestCase):
    def test_a_seed_draws_the_same_kitchen_every_time(self):
        for seed in (1, 7, 1000):
            self.assertEqual(uiscript.render(draw.draw_kitchen(seed)), uiscript.render(draw.draw_kitchen(seed)))
        self.assertNotEqual(uiscript.render(draw.draw_kitchen(1)), uiscript.render(draw.draw_kitchen(2)))
        # A redraw after a refusal is another kitchen of the same seed.
        self.assertNotEqual(uiscript.render(draw.draw_kitchen(1, 0)), uiscript.render(draw.draw_kitchen(1, 1)))

    def test_the_stops_leave_every_other_choice_of_a_seed_as_it_was(self):
        drawn = 0
        kitchens = []
        for seed in range(300):
            k = draw.draw_kitchen(seed)
            for c in k["cabinets"]:
                drawn += any(m["mod"] == "stop" for m in c["mods"])
                c["mods"] = [m for m in c["mods"] if m["mod"] not in ("stop", "stop_hinges")]
            kitchens.append(k)
        saved = draw.draw_stops
        try:
            draw.draw_stops = lambda rng, k: None
            for seed, k in enumerate(kitchens):
                self.assertEqual(draw.draw_kitchen(seed), k, seed)
        finally:
            draw.draw_stops = saved
        self.assertGreater(drawn, 0)

    def test_sizes_and_choices_within_the_catalogue(self):
        fronts, kinds, fromFront, hinged = set(), set(), 0, 0
        for seed in range(300):
            k = draw.draw_kitchen(seed)
            self.assertIn(k["materials"], choices.MATERIAL_SETS)
            for c in k["cabinets"]:
                if c["kind"] == "poly":
                    # A trapezoid's back (its second arm) the shorter, its slanted side more across than along.
                    self.assertTrue(all(800 <= arm <= 1100 for arm in c["arms"][:1 if c["shape"] == "trapezoid" else 2]), c)
                    if c["shape"] == "trapezoid":
                        self.assertTrue(c["arms"][0] - c["depth"] < c["arms"][1] < c["arms"][0], c)
                    elif c["front"].get("design") == "Kitchen double door":
                        # A corner unit with a double door has its front corner: its diagonal within 45 degrees
                        # of the front (the second arm not the longer), else it is the unit's right side.
                        self.assertLessEqual(c["arms"][1], c["arms"][0], c)
                    kinds.add(c["shape"])
                    continue
                self.assertTrue(300 <= c["width"] <= 1200, c)
                low, high = choices.SIZES[c["kind"]]["height"]
                self.assertTrue(low <= c["height"] <= high, c)
                low, high = choices.SIZES[c["kind"]]["depth"]
                self.assertTrue(low <= c["depth"] <= high, c)
                if c["front"].get("front") == "drawer":
                    # The deepest runner of the sample asks a unit 510 deep.
                    self.assertGreaterEqual(c["depth"], 510)
                    self.assertNotEqual(c["kind"], "wall")
                front = c["front"]
                if "behind" in front or "blind" in front:
                    fronts.add("behind" if "behind" in front else "blind")
                else:
                    fronts.add(front.get("design") or "%s %s" % (front["division"], front["front"]))
                kinds.update(m["mod"] for m in c["mods"])
            for c in k["cabinets"]:
                mods = [m["mod"] for m in c["mods"]]
                # What the dialogs do not offer: the frame button on a door favourite, brackets on a back
                # favourite.
                self.assertFalse("framed" in mods and "leaf" in mods, c)
                self.assertFalse("brackets" in mods and "back" in mods, c)
                # Stops only between door columns, of widths the Element page takes, the doors beside them hinged.
                stops = [m for m in c["mods"] if m["mod"] == "stop"]
                if stops:
                    self.assertEqual(("vertical", "door"), (c["front"]["division"], c["front"]["front"]), c)
                    partitions = [s["partition"] for s in stops[0]["stops"]]
                    self.assertTrue(set(partitions) <= set(range(c["front"]["count"] - 1)), c)
                    self.assertTrue(all(19 <= s["width"] <= 50 for s in stops[0]["stops"]), c)
                for m in c["mods"]:
                    if m["mod"] == "stop_hinges":
                        self.assertEqual({p for i in partitions for p in (i, i + 1)}, {h["door"] for h in m["hinges"]})
                        self.assertTrue({h["side"] for h in m["hinges"]} <= {"left", "right"}, c)
                hinged += len(hinged_on_stops(c))
                # A drawer made without double panel is one of the drawers given a handle.
                for m in c["mods"]:
                    if m["mod"] == "frontless":
                        self.assertIn("drawer_handles", mods, c)
                        self.assertIn(m["drawer"], range(c["front"]["count"]), c)
                    if m["mod"] == "runner":
                        # Only where a drawer's dialog is opened, of a kind the generator draws.
                        self.assertTrue("behind" in c["front"] or "drawer_handles" in mods, c)
                        self.assertIn(m["kind"], draw.DRAWN_RUNNER_KINDS, c)
            fromFront += k["handles_from_front"]
            if k["worktop"]:
                # Under one worktop: the base units' tops at one height.
                bases = [c for c in k["cabinets"] if c["kind"] == "base" and not c.get("apart")]
                self.assertEqual(1, len({(c["height"], json.dumps([m for m in c["mods"] if m["mod"] == "plinth"]))
                                         for c in bases}), bases)
            if k["sink"]:
                self.assertTrue(k["worktop"])
                sink = [c for c in k["cabinets"] if c["name"] == k["sink"]]
                self.assertEqual(1, len(sink))
                self.assertEqual("base", sink[0]["kind"])
        for kind, designs in choices.DESIGNS.items():
            for design, _ in designs:
                self.assertIn(design, fronts)
        self.assertEqual({"horizontal door", "horizontal drawer", "horizontal open", "vertical door", "behind", "blind"},
                         {f for f in fronts if f.split()[0] in ("horizontal", "vertical", "behind", "blind")})
        self.assertEqual({"corner", "L", "leaf", "hinge", "open90", "lock", "framed", "blind_top",
                          "drawer_handles", "back", "back_kind", "rebated_back", "brackets", "finished_back", "scribes",
                          "plinth", "clothes_rail", "materials", "joints", "frontless", "stop", "stop_hinges",
                          "face_frame", "insertion", "runner", "divider_frame", "trapezoid", "edges", "insertable",
                          "back_groove", "no_back", "shelf_frame"}, kinds)
        self.assertTrue(0 < fromFront < 300, fromFront)
        self.assertGreater(hinged, 0)

    def test_ci_draws_none_of_the_known_faults(self):
        for seed in ci.ci_seeds():
            self.assertEqual([], ci.known_faults(draw.draw_kitchen(seed)), seed)
        # A kind made a known fault leaves the CI set, and the choices only it draws are named with it.
        saved = dict(ci.KNOWN_FAULTS)
        try:
            ci.KNOWN_FAULTS["tall units"] = ("SomeRule", "for the test",
                                              ci.any_cabinet(lambda c: c["kind"] == "tall"))
            for seed in ci.ci_seeds():
                self.assertNotIn("tall", [c["kind"] for c in draw.draw_kitchen(seed)["cabinets"]], seed)
            excused = ci.only_with_known_faults()
            self.assertEqual(["tall units"], excused["unit: tall"])
            self.assertNotIn("unit: wall", excused)
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                self.assertTrue(coverage.print_coverage([draw.draw_kitchen(seed) for seed in ci.ci_seeds()], "CI",
                                                   excused))
            self.assertIn("     -  unit: tall (not drawn: only with the known faults tall units)\n", out.getvalue())
            self.assertNotIn("NEVER DRAWN", out.getvalue())
        finally:
            ci.KNOWN_FAULTS.clear()
            ci.KNOWN_FAULTS.update(saved)

    def test_stiles_beyond_the_catalogues_packings_drawn_only_where_a_front_hangs_behind_them(self):
        # Only a front hinged on a side needs a packing as thick as the stile reaches past it.
        blind = {"blind": "In-unit blind front", "blind_width": 240, "door": "Two hinges", "mount": "in"}
        doors = lambda n: {"front": "door", "division": "vertical", "count": n, "shelves": "partitions"}
        onto = lambda i: [{"door": i, "side": "right"}, {"door": i + 1, "side": "left"}]
        cases = [(doors(2), [], True),
                 (doors(2), [{"mod": "divider_frame", "hinges": onto(0)}], False),
                 # The third door keeps its left hinge, on the second partition (seed 99136 Base 1).
                 (doors(3), [{"mod": "divider_frame", "hinges": onto(0)}], False),
                 (doors(3), [{"mod": "divider_frame", "hinges": onto(1)}], True),
                 ({"front": "door", "division": "horizontal", "count": 2}, [], True),
                 (dict(blind, divider=True, hinge="left"), [], False),
                 (dict(blind, divider=True, hinge="right"), [], True),
                 (dict(blind, divider=False, hinge="right"), [], True),
                 # A design of shelves alone hangs no door and runs no drawer behind the stiles (seed 82137
                 # Base 1); drawers run on spacers as thick as a packing.
                 ({"design": "Two columns", "gives": "other"}, [], False),
                 ({"design": "Three drawers", "gives": "other"}, [], True),
                 ({"design": "Kitchen framed door", "gives": "other"}, [], True),
                 # An open unit's shelves, the same.
                 ({"division": "horizontal", "count": 2, "front": "open"}, [], False)]
        for front, mods, hangs in cases:
            self.assertEqual(hangs, values.hangs_on_its_sides({"front": front, "mods": mods}), (front, mods))

    def test_the_script_draws_each_cabinet_through_its_dialogs(self):
        k = fixture_kitchen()
        script = uiscript.render(k)
        self.assertEqual(3, script.count('place "LW KM PIO"'))
        self.assertIn('place "LW KM PIO" 0 0 0 Base-1', script)
        self.assertIn('place "LW KM PIO" 500 0 0 Base-2', script)  # after Base 1's 500
        self.assertIn('place "LW KM PIO" 0 0 0 Wall-1', script)
        # Base 2's door opened at its middle in the front editor (500 x 720: scale 0.639) and hinged right.
        self.assertIn("point 8684 170 240\n  tab 8638 1\n  click 7741\n  ok\ndialog #11229\n  click 7509", script)
        self.assertIn("set 7980 1400", script)
        self.assertIn("palette select Base-1 Base-2\ncommand CreateWorktop", script)

    def test_a_stop_drawn_on_the_element_page_and_its_doors_hinged(self):
        k = fixture_kitchen()
        k["cabinets"][0].update({"width": 600, "front": {"division": "vertical", "count": 2, "front": "door",
                                                         "favourite": "Flush Door", "shelves": "partitions"},
                                 "mods": [{"mod": "stop", "stops": [{"partition": 0, "width": 25}]},
                                          {"mod": "stop_hinges", "hinges": [{"door": 0, "side": "right"},
                                                                            {"door": 1, "side": "left"}]}]})
        script = uiscript.render(k)
        # The partition picked at its middle (600 x 720: scale 0.639), as a user does on the Element page.
        self.assertIn("dialog #11197\n  point 8684 202 240\n  select 7050 3\n  set 10463 \"25\"\n  click 7050\n  ok\n",
                      script)
        # Before the stop, door 1 hinged left and door 2 right, away from it (the front editor refuses a strip a
        # door hangs on); after it, door 1 hinged right and door 2 left, both on the stop, each from the Front
        # page at its middle.
        door = "point 8684 %d 240\n  tab 8638 1\n  click 7741\n  ok\ndialog #11229\n  click %d\n  ok\n"
        steps = [door % (106, 7505), door % (298, 7509), "select 7050 3", door % (106, 7509), door % (298, 7505)]
        for step in steps:
            self.assertIn(step, script)
        at = [script.index(step) for step in steps]
        self.assertEqual(sorted(at), at, script)
        self.assertEqual([0, 1], hinged_on_stops(k["cabinets"][0]))


class Commands(unittest.TestCase):
    def test_the_commands_leave_the_kitchen_as_drawn(self):
        drawn = 0
        for seed in range(200):
            k = draw.draw_kitchen(seed)
            drawn += len(k["commands"])
            script = uiscript.render(k)
            # The kitchen's script up to the commands is the kitchen's without them, but for its choices' line.
            plain = dict(k, commands=[])
            self.assertEqual(uiscript.render(plain).splitlines()[2:], script.split("# commands\n")[0].splitlines()[2:],
                             seed)
            for m in k["commands"]:
                self.assertTrue(set(m["cabinets"]) <= {c["name"] for c in k["cabinets"] if c["kind"] != "poly"})
        self.assertGreater(drawn, 400)

    def test_each_command_through_its_dialogs(self):
        k = draw.draw_kitchen(1)
        k["cabinets"] = [c for c in k["cabinets"] if c["kind"] != "poly"][:1]
        name = k["cabinets"][0]["name"]
        uid = uiscript.object_name(name)
        k["commands"] = [
            {"command": "ChangeFronts", "group": "Type", "construction": "mitred", "cabinets": [name]},
            {"command": "ChangeFronts", "group": "Board", "material": "Shelves white", "cabinets": [name]},
            {"command": "ExchangeFrontDesign", "design": "Three drawers", "segments": "several", "cabinets": [name]},
            {"command": "EditUnit", "cabinets": [name], "height": 850},
            {"command": "Copy", "cabinets": [name], "copy": name + " copy", "change_all": 800},
        ]
        script = uiscript.render(k).split("# commands\n")[1].splitlines()
        for lines in (["# command: ChangeFronts Type\t" + name, "palette select " + uid, "command ChangeFronts",
                       "dialog FrontChangeDlgNew", "  check 8243 1", "  click 8242", "  ok", "alert 1",
                       "dialog FrontenTauschArtDialog", "  click 7527", "  ok"],
                      ["dialog FrontenTauschPlatteDialog", '  select 9884 "Shelves white"'],
                      ["dialog FAExchangeDlgNew", '  select 8000 "Three drawers"', "  ok"],
                      ["# command: EditUnit changed\t" + name, "palette select " + uid, "command EditUnit",
                       "dialog #11217", "  set 9012 850", "  ok"],
                      ["# command: Copy changed-all\t%s\t%s copy" % (name, name), "palette select " + uid,
                       "duplicate %s %s-copy 0 -3000" % (uid, uid), "palette select " + uid, "command EditUnit",
                       "dialog #11217", "  set 9012 800", "  click 9651", "palette select %s-copy" % uid,
                       "command EditUnit", "dialog #11217", '  set 10473 "%s copy"' % name, "  ok"]):
            at = script.index(lines[0])
            self.assertEqual(lines, script[at:at + len(lines)])
        self.assertEqual("palette select all", script[-1])
        from kitchen_gen.commands import drawn_commands
        self.assertEqual({"command: Change Front, group Type", "command: Change Front, Type mitred",
                          "command: Change Front, group Board", "command: Change Front Design, a design of several segments",
                          "command: Edit Unit, confirmed with a change", "command: Edit Unit, Change all",
                          "command: a cabinet copied"}, drawn_commands(k))

    def test_chamfers_typed_in_the_board_group(self):
        # Drawn on a cabinet with fronts, from a generator of their own: without them every other choice of a
        # seed stays. Within, a few millimetres; beyond the board, deeper than any board is thick; beyond the
        # front, wider than any front across its side edges.
        saved, drawn = draw.draw_chamfers, {}
        try:
            kitchens = [draw.draw_kitchen(seed) for seed in range(300)]
            draw.draw_chamfers = lambda seed, attempt, k: []
            for seed, k in enumerate(kitchens):
                plain = dict(k, commands=[m for m in k["commands"] if m.get("page") != values.CHAMFER_PAGE])
                self.assertEqual(draw.draw_kitchen(seed), plain, seed)
        finally:
            draw.draw_chamfers = saved
        for k in kitchens:
            for m in k["commands"]:
                if m.get("page") != values.CHAMFER_PAGE:
                    continue
                drawn[m["how"]] = drawn.get(m["how"], 0) + 1
                c = next(c for c in k["cabinets"] if c["name"] == m["cabinets"][0])
                self.assertTrue(c["kind"] != "poly" and values.has_fronts(c), m)
                depths = [d for _, d in m["chamfers"].values()]
                across = sum(m["chamfers"].get(e, [0, 0])[0] for e in ("left", "right"))
                self.assertEqual(m["how"] == "beyond the board", max(depths) >= 30, m)
                self.assertEqual(m["how"] == "beyond the front", across >= 1300, m)
                if m["how"] == "within":
                    self.assertTrue(all(w <= 5 and d <= 4 for w, d in m["chamfers"].values()), m)
        self.assertEqual({"within", "beyond the board", "beyond the front"}, set(drawn))
        self.assertGreater(min(drawn.values()), 5)
        # Through Change Front's Board group: each edge's picture clicked, its width and depth typed.
        k = draw.draw_kitchen(1)
        k["cabinets"] = [c for c in k["cabinets"] if c["kind"] != "poly"][:1]
        name = k["cabinets"][0]["name"]
        k["commands"] = [{"command": "Value", "page": values.CHAMFER_PAGE, "how": "within", "value": "left 4x2 top 3x3",
                          "chamfers": {"top": [3, 3], "left": [4, 2]}, "way": "the unit's dialog", "cabinets": [name]}]
        script = uiscript.render(k).split("# commands\n")[1].splitlines()
        self.assertEqual(["# command: Value %s left 4x2 top 3x3 within\t%s" % (values.CHAMFER_PAGE, name),
                          "palette select " + uiscript.object_name(name), "command ChangeFronts",
                          "dialog FrontChangeDlgNew", "  check 8254 1", "  click 8253", "  ok",
                          "dialog FrontenTauschPlatteDialog", "  click 10018", "  set 9997 4", "  set 10001 2",
                          "  click 10019", "  set 9998 3", "  set 10002 3", "  ok"], script[:15])
        self.assertIn("value: %s, within" % values.CHAMFER_PAGE, choices.drawn_choices(k))

    def test_a_cabinet_taken_away_takes_its_commands(self):
        k = draw.draw_kitchen(27)
        for smaller in shrink.candidates(k):
            names = {c["name"] for c in smaller["cabinets"]}
            for m in smaller["commands"]:
                self.assertTrue(set(m["cabinets"]) <= names)


class Coverage(unittest.TestCase):
    def test_the_ci_set_draws_every_choice_of_the_table(self):
        counts = coverage.coverage([draw.draw_kitchen(seed) for seed in ci.ci_seeds()])
        excused = ci.only_with_known_faults()
        self.assertEqual([], [key for key, n in counts.items() if not n and key not in choices.NOT_DRAWN and
                              key not in excused])
        # Every choice a kitchen draws is one of the table: none drawn under another name.
        table = set(choices.choice_table())
        for seed in range(300):
            self.assertLessEqual(choices.drawn_choices(draw.draw_kitchen(seed)), table, seed)

    def test_the_ci_set_leaves_out_a_drawer_box_the_dialogs_refuse(self):
        # Seed 50025's "Kitchen three drawers" on a frame of 70 is refused: the CI search leaves such kitchens out,
        # and the set still draws every choice.
        self.assertTrue(ci.framed_drawer_box_too_low(draw.draw_kitchen(50025)))
        self.assertEqual([], [seed for seed, k in ci.ci_kitchens().items() if ci.framed_drawer_box_too_low(k)])
        kitchens = [draw.draw_kitchen(seed) for seed in ci.ci_seeds()]
        excused = ci.only_with_known_faults()
        self.assertEqual([], [key for key, n in coverage.coverage(kitchens).items()
                              if not n and key not in choices.NOT_DRAWN and key not in excused])

    def test_the_favourites_are_the_installations(self):
        folder = os.path.join(choices.FAVOURITES, "Drawers")
        self.assertEqual(sorted(os.path.splitext(f)[0] for f in os.listdir(folder)), choices.DRAWER_FAVOURITES)
        for key in ["drawer favourite: " + f for f in choices.DRAWER_FAVOURITES] + \
                ["door dialog: favourite " + f for f in choices.DOOR_FAVOURITES] + \
                ["back: favourite " + f for f in choices.BACKS] + ["front design: " + d for d, _, _ in choices.DESIGN_TABLE]:
            self.assertIn(key, choices.choice_table())

    def test_a_favourite_added_is_drawn_and_one_never_drawn_fails(self):
        saved = choices.DRAWER_FAVOURITES, choices.DOOR_FAVOURITES
        try:
            choices.DRAWER_FAVOURITES = saved[0] + ["Deep box 500"]
            choices.DOOR_FAVOURITES = saved[1] + ["Never drawn"]
            counts = coverage.coverage([draw.draw_kitchen(seed) for seed in ci.ci_seeds()])
            self.assertGreater(counts["drawer favourite: Deep box 500"], 0)
            # A favourite the generator cannot draw, as one of a folder it does not read: named, and the
            # coverage fails.
            choices.NOT_DRAWN["door dialog: favourite Never drawn"] = "for the test"
            kitchens = [draw.draw_kitchen(seed) for seed in range(1, 3)]
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                self.assertFalse(coverage.print_coverage(kitchens, "two kitchens"))
            self.assertIn("     -  door dialog: favourite Never drawn (not drawn: for the test)", out.getvalue())
            self.assertRegex(out.getvalue(), r"\n     0  .*  NEVER DRAWN\n")
        finally:
            choices.DRAWER_FAVOURITES, choices.DOOR_FAVOURITES = saved
            choices.NOT_DRAWN.pop("door dialog: favourite Never drawn", None)

    def test_the_new_choices_through_their_dialogs(self):
        k = fixture_kitchen()
        k["cabinets"][0].update({"width": 1000, "front": {
            "blind": "In-unit blind front", "blind_width": 600, "divider": False, "mount": "on", "door": "Two hinges",
            "hinge": "right", "gives": "other"}, "mods": [{"mod": "face_frame", "kind": "rails through"},
                                                        {"mod": "finished_back", "thickness": 16}]})
        k["cabinets"][1].update({"turned": True})
        k["cabinets"][2]["mods"] = [{"mod": "hinge", "side": "top"}, {"mod": "insertion", "corner": 5}]
        k["saw"] = "corner bisector"
        script = uiscript.render(k)
        # The blind front 600 of the 1000 on the Division page, no divider beside the door, on the unit.
        self.assertIn('click 7487\n  set 6515 "600 0"\n  click 9955\n', script)
        self.assertIn('dialog #11252\n  select 8695 "In-unit blind front"\n  click 7511\n  ok\n', script)
        self.assertIn("dialog #11206\n  check 10871 0\n  tab 10741 2\n  check 8293 1\n  click 8312\n  ok", script)
        self.assertIn("tab 10738 2\n  check 8573 1\n  set 8043 16\n", script)
        # Base 2 turned round the corner at the run's end (Base 1's 1000), its back to the right wall.
        self.assertIn('place "LW KM PIO" 1000 0 -90 Base-2', script)
        # The flap: Wall 1 hinged at its top; its insertion corner "left back bottom".
        self.assertIn("dialog #11229\n  click 7506\n  ok", script)
        self.assertIn("tab 10742 2\n  set 7980 1400\n  click 9019\n", script)
        # The saw from the inner corner (50 before both fronts) along the bisector.
        self.assertIn('tool start "Worktop Saw"\ntool click 950 -50\ntool move 1560 560\ntool click 1560 560\n', script)
        self.assertEqual({"blind front: on the unit", "blind front: beside a door, without a divider",
                          "Case: face frame rails through", "back: with a finished back", "worktop: round a corner",
                          "worktop saw: at the corner, along its bisector", "door dialog: hinged top",
                          "door dialog: hinged right", "insertion corner: left back bottom"},
                         choices.drawn_choices(k) & {
                             "blind front: on the unit", "blind front: beside a door, without a divider",
                             "Case: face frame rails through", "back: with a finished back", "worktop: round a corner",
                             "worktop: over one run", "worktop saw: at the corner, along its bisector",
                             "door dialog: hinged top", "door dialog: hinged right", "door dialog: hinged left",
                             "insertion corner: left back bottom", "back: without a finished back"})
        # A frame 70 wide: its stiles and rails set on the Face frame page.
        k["cabinets"][0]["mods"][0]["width"] = 70
        script = uiscript.render(k)
        self.assertIn("click 8312\n  set 8281 70\n  set 8282 70\n  set 8285 70\n  set 8279 70\n  ok", script)
        self.assertIn("Case: face frame 70 wide", choices.drawn_choices(k))
        # A partition's frame piece 40 wide on the Faceframe page, picked at the partition (900 wide, frame 70: the
        # partition at 450, 260 across in the editor), the doors beside it hinged onto it; a face frame on a polygon unit
        # asked in its Case dialog, which refuses it.
        k["cabinets"][0].update({"width": 900, "front": {"count": 2, "division": "vertical", "favourite": "Two hinges",
                                                         "front": "door", "shelves": "partitions"},
                                 "mods": [{"mod": "face_frame", "kind": "flush", "width": 70},
                                          {"mod": "divider_frame", "pieces": [{"partition": 0, "width": 40}],
                                           "hinges": [{"door": 0, "side": "right"}, {"door": 1, "side": "left"}]}]})
        script = uiscript.render(k)
        self.assertIn('dialog #11197\n  point 8684 260 270\n  tab 8638 6\n  check 8975 1\n  set 8286 "40"\n'
                      '  set 8328 "0"\n  set 8337 "0"\n  ok\n', script)
        self.assertIn('point 8684 135 270\n  tab 8638 1\n  click 7741\n  ok\ndialog #11229\n  click 7509\n', script)
        self.assertIn('point 8684 385 270\n  tab 8638 1\n  click 7741\n  ok\ndialog #11229\n  click 7505\n', script)
        self.assertTrue({"Faceframe page: frame piece 40 wide on a partition",
                         "Faceframe page: a door hinged onto a partition's frame piece"} <= choices.drawn_choices(k))
        poly = draw.draw_polygonal(random.Random(1), 1)
        poly["mods"] = [{"mod": "face_frame", "kind": "mitred", "width": 50}]
        k["cabinets"].append(poly)
        self.assertIn("Case: face frame on a polygon unit", choices.drawn_choices(k))
        self.assertTrue(ci.refused(k))
        self.assertIn("click 9542\n  click 9539\n  ok\ndialog #11206\n  check 10871 0\n  tab 10741 2\n  check 8293 1\n"
                      "  click 8309\n  set 8281 50", uiscript.render(k))

    def test_the_kinds_drawn_apart_through_their_dialogs(self):
        k = fixture_kitchen()
        k["cabinets"] = k["cabinets"][:1] + [
            {"kind": "tall", "name": "Turned 1", "apart": True, "angle": -45, "width": 600, "height": 2100, "depth": 650,
             "front": {"design": "Kitchen door", "gives": "door"}, "mods": []},
            {"kind": "base", "name": "Open 2", "apart": True, "width": 600, "height": 720, "depth": 560,
             "front": {"division": "horizontal", "count": 2, "front": "open", "shelves": "fixed shelves"},
             "mods": [{"mod": "edges", "edges": [{"part": "Side left", "edge": 1, "article": "EB-O'Brady"}]},
                      {"mod": "plinth", "height": 60, "favourite": "Kick 100",
                       "levellers": {"row": 0, "article": "NB-LV60", "front": 3, "centre": 1}}]},
            {"kind": "base", "name": "Sink column 3", "apart": True, "width": 1000, "height": 720, "depth": 600,
             "front": {"division": "vertical", "count": 2, "front": "door", "favourite": "Flush Door",
                       "shelves": "partitions"},
             "mods": [{"mod": "insertable", "column": 0, "symbol": "WB-O'Brady-40"},
                      {"mod": "back_groove", "partition": 0}, {"mod": "no_back", "column": 1}]},
            {"kind": "wall", "name": "Shelf frame 4", "apart": True, "width": 900, "height": 720, "depth": 350,
             "front": {"division": "horizontal", "count": 2, "front": "door", "favourite": "Flush Door",
                       "shelves": "fixed shelves"},
             "mods": [{"mod": "face_frame", "kind": "flush", "width": 60},
                      {"mod": "shelf_frame", "shelf": 0, "width": 40, "flap": True}]},
            {"kind": "poly", "shape": "trapezoid", "wall": True, "name": "Trapezoid 5", "arms": [950, 300],
             "depth": 350, "front": {"design": "Kitchen door", "gives": "other"}, "mods": []}]
        script = uiscript.render(k)
        # Apart from the runs, 3000 before the wall: the turned one by its angle, each 1500 from the last.
        self.assertIn('place "LW KM PIO" 0 -3000 -45 Turned-1', script)
        self.assertIn('place "LW KM PIO" 2150 -3000 0 Open-2', script)
        # The trapezoid: its back 300 and front 950, 350 deep, left of the runs.
        self.assertIn("polygon Outline-1 -2950 3000 -2650 3000 -2000 2650 -2950 2650", script)
        self.assertIn('select 9604 "Wall unit"\n  set 10473 "Trapezoid 5"\n  tab 10742 2\n  set 7980 1400\n', script)
        # The open unit: neither door nor drawer; its left side's front edge banded apart; the Legs dialog.
        self.assertIn("click 9179\n  check 7743 0\n  check 7772 0\n  click 7045\n", script)
        self.assertIn('select 6768 "Side left"\n  set 7967 "EB-O\'Brady"\n  ok\n', script)
        self.assertIn('set 8989 60\n  tab 10743 1\n  click 6840\n  ok\ndialog "Legs..."\n  select 13 0\n  set 16 3\n'
                      '  set 17 1\n  ok\n', script)
        # The partition dividing the back, the right column without a back, the bin in the left one (1000 x 720:
        # scale 0.5).
        self.assertIn("point 8684 260 290\n  click 10252\n  tab 8638 3\n  point 8684 385 290\n  check 8908 0\n"
                      "  tab 8638 3\n  point 8684 135 290\n  click 4231\n  ok\ndialog VedoDudazoDialog\n"
                      '  select 12 "Waste bins"\n  select 13 "O\'Brady Fittings"\n  select 14 "WB-O\'Brady-40"\n', script)
        # The shelf's piece picked at the shelf, halfway between the rails (41 in from the frame's 60; 900 x 720:
        # scale 0.556), the flap above it hinged at its bottom.
        self.assertIn('point 8684 260 270\n  tab 8638 6\n  check 8975 1\n  set 8280 "40"\n', script)
        self.assertIn("tab 8638 1\n  click 7741\n  ok\ndialog #11229\n  click 7510\n", script)
        from kitchen_gen.kinds import KIND_CHOICES
        self.assertEqual({"placement: turned by -45 degrees", "open unit: without fronts",
                          "open unit: edge bands chosen per part", "Material page: edge 1 (front) banded apart from edge 2",
                          "plinth dialog: levellers NB-LV60", "Segment page: front insertable WB-O'Brady-40",
                          "Element page: a partition takes the back into its own groove",
                          "Segment page: a column without a back", "Faceframe page: frame piece on a fixed shelf",
                          "Faceframe page: a flap hinged at its bottom above the piece", "unit: trapezoid (polygon)",
                          "unit: wall unit on a polygon (trapezoid)"},
                         choices.drawn_choices(k) & set(KIND_CHOICES))

    def test_the_runner_kind_on_each_drawers_box_page_and_its_picker(self):
        k = fixture_kitchen()
        k["cabinets"][0].update({"front": {"behind": 2, "favourite": "Grooved box 450", "door": "Two hinges",
                                           "gives": "other"}, "mods": [{"mod": "runner", "kind": "S"}]})
        script = uiscript.render(k)
        # Each drawer's dialog made without its front panel, its kind S and the side runner picked: the picker's
        # block follows the drawer's, before the next drawer's.
        block = ('dialog #11141\n  tab 7685 0\n  click 7642\n  tab 7685 3\n  click 7614\n  click 10333\n  ok\n'
                 'dialog "Sliders..."\n  select 6 0\n  ok\n')
        self.assertEqual(script.count(block), 2)
        self.assertIn("drawer dialog: runner kind S", choices.drawn_choices(k))
        # The favourites' own concealed runner picked again: its radio, its choose button and the picker's first.
        k["cabinets"][0]["mods"][0]["kind"] = "U"
        self.assertIn('  click 7616\n  click 10857\n  ok\ndialog "Sliders..."\n  select 6 0\n', uiscript.render(k))
        self.assertIn("U", draw.DRAWN_RUNNER_KINDS)
        # The steel-side picker takes a runner with its profile, front fixture, bottom and back.
        k["cabinets"][0]["mods"][0]["kind"] = "Z"
        self.assertIn("  click 7610\n  click 11016\n  ok\ndialog AuszuegeZargeDialog\n  select 3 \"Nordbeschlag\"\n  select 6 0\n", uiscript.render(k))
        self.assertIn("Z", draw.DRAWN_RUNNER_KINDS)
        # Drawn from a generator of its own: taken away, every seed draws the same kitchen as before.
        for seed in range(200):
            k = draw.draw_kitchen(seed)
            saved = draw.DRAWN_RUNNER_KINDS
            for c in k["cabinets"]:
                c["mods"] = [m for m in c["mods"] if m["mod"] != "runner"]
            try:
                draw.DRAWN_RUNNER_KINDS = []
                self.assertEqual(draw.draw_kitchen(seed), k, seed)
            finally:
                draw.DRAWN_RUNNER_KINDS = saved


class MissingBuild(unittest.TestCase):
    def test_named_and_no_kitchen_run(self):
        # A program folder without what the build generates into it (the sample libraries): no road runs, the
        # files are named with the build that makes them.
        folder = os.path.join(WORK or "/tmp", "missing-build-%d" % os.getpid())
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(os.path.join(folder, "program"))
        shutil.copy(os.path.join(CHECKOUT, "data", "LibrarySymbols.txt"), os.path.join(folder, "program"))
        run = subprocess.run([os.path.join(CHECKOUT, "scripts", "kitchen-gen"), "--lwhost", "/bin/true",
                              "--workshop-check", "/bin/true", "--program-folder", os.path.join(folder, "program"),
                              os.path.join(folder, "out")], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.assertEqual(2, run.returncode, run.stdout + run.stderr)
        self.assertEqual("", run.stdout)
        self.assertIn("scripts/build default lw_programs workshop-check", run.stderr)
        self.assertIn(os.path.join(folder, "program", "Libraries", "lw", "Sinks", "Holm & Sohn", "Sinks.lwd"), run.stderr)
        self.assertIn(os.path.join(folder, "program", "Libraries", "lw", "Küche", "Handle parts", "HandleParts.vwx"),
                      run.stderr)
        self.assertFalse(os.path.exists(os.path.join(folder, "out", "K0001")))
        shutil.rmtree(folder, ignore_errors=True)
        # The checkout's own program folder has them all once built.
        self.assertEqual([], [f for f in rules.generated_files(os.path.join(CHECKOUT, "data")) if not os.path.isfile(f)])


class Shrinking(unittest.TestCase):
    def test_a_stop_or_a_hinge_side_of_several_taken_away_alone(self):
        k = fixture_kitchen()
        k["cabinets"] = k["cabinets"][:1]
        k["cabinets"][0]["mods"] = [{"mod": "stop", "stops": [{"partition": 0, "width": 31}, {"partition": 1, "width": 48}]},
                                    {"mod": "stop_hinges", "hinges": [{"door": 0, "side": "right"}]}]
        mods = [c["cabinets"][0]["mods"] if c["cabinets"] else None for c in shrink.candidates(k)]
        self.assertIn([{"mod": "stop", "stops": [{"partition": 1, "width": 48}]}, k["cabinets"][0]["mods"][1]], mods)
        self.assertIn([{"mod": "stop", "stops": [{"partition": 0, "width": 31}]}, k["cabinets"][0]["mods"][1]], mods)
        self.assertNotIn([k["cabinets"][0]["mods"][0], {"mod": "stop_hinges", "hinges": []}], mods)

    def test_every_smaller_kitchen_one_step_smaller(self):
        for seed in range(60):
            k = draw.draw_kitchen(seed)
            size = len(k["cabinets"]) + sum(len(c["mods"]) for c in k["cabinets"])
            for smaller in shrink.candidates(k):
                uiscript.render(smaller)
                self.assertLessEqual(len(smaller["cabinets"]) + sum(len(c["mods"]) for c in smaller["cabinets"]),
                                     size)
                self.assertNotEqual(k, smaller)
                for c in smaller["cabinets"]:
                    for m in c["mods"]:
                        self.assertNotEqual([], m.get("stops", m.get("hinges")), c)
                if smaller["sink"]:
                    self.assertIn(smaller["sink"], [c["name"] for c in smaller["cabinets"]])


class Refusal(unittest.TestCase):
    def transcript(self, text):
        folder = os.path.join(WORK or "/tmp", "refusal")
        os.makedirs(os.path.join(folder, "Road"), exist_ok=True)
        with open(os.path.join(folder, "Road", "02-K0001-ui.txt"), "w") as f:
            f.write(text)
        return folder

    def test_the_dialogs_own_message(self):
        folder = self.transcript('dialog #11141 "Drawer" (modal)\n  ok\n'
                                 'alert critical "Distance of drawer sides to drawer bottom should not exceed 5.5."'
                                 ' -> 1\n  (the dialog stays open)\n  cancel\n')
        self.assertEqual('critical "Distance of drawer sides to drawer bottom should not exceed 5.5." -> 1',
                         rules.refusal(folder, "K0001"))

    def test_a_commands_own_message(self):
        folder = self.transcript("alert [inform] The selected object cannot be used to create a worktop. | Make "
                                 "sure that the units top boards are planar and at the same height.\n"
                                 "command CreateWorktop: result 1\n")
        self.assertEqual("[inform] The selected object cannot be used to create a worktop. | Make sure that the "
                         "units top boards are planar and at the same height.", rules.refusal(folder, "K0001"))

    def test_an_ok_refused_that_the_scripts_end_cancelled(self):
        # The step ends well (the default policy cancels the dialog left open): still the dialog's refusal.
        folder = self.transcript("  select 8696 \"Connectors and clips\"\n  ok\n"
                                 "alert [inform] The segment 'Drawer' is 21.5 wide between its boards. | Please "
                                 "make the unit wider.\n  (the dialog stays open)\n  the script entry ends without "
                                 "ok or cancel; answered by the default policy: cancel\n")
        self.assertEqual("[inform] The segment 'Drawer' is 21.5 wide between its boards. | Please make the unit "
                         "wider.", rules.refusal(folder, "K0001", step_failed=False))
        # A command's alert in a step that ended well is no refusal.
        folder = self.transcript("alert [inform] The selected object cannot be used to create a worktop.\n"
                                 "command CreateWorktop: result 1\n")
        self.assertIsNone(rules.refusal(folder, "K0001", step_failed=False))

    def test_a_control_refused_with_its_message(self):
        # The door dialog takes back a hinge side onto a shallow stop strip and goes on: the step ends well,
        # and the kitchen is drawn again.
        folder = self.transcript("  tab 8638 1\n  click 7741\nalert [inform] The segment '1' hangs its door on a "
                                 "stop strip 19 deep: too shallow for its hinge plates. | Please hinge the door on "
                                 "its other side.\n  click 7509\n  ok\n  closing:\n")
        self.assertEqual("[inform] The segment '1' hangs its door on a stop strip 19 deep: too shallow for its "
                         "hinge plates. | Please hinge the door on its other side.",
                         rules.refusal(folder, "K0001", step_failed=False))
        # A question answered before the click goes on is none.
        folder = self.transcript("alert [question] Make every corner mitred? | answer 1 (scripted)\n"
                                 "  click 7513\n  ok\n")
        self.assertIsNone(rules.refusal(folder, "K0001", step_failed=False))

    def test_no_refusal(self):
        self.assertIsNone(rules.refusal(self.transcript('dialog #11141 "Drawer" (modal)\n  ok\n'), "K0001"))
        # An alert of a dialog that then closed is no refusal.
        self.assertIsNone(rules.refusal(self.transcript("alert [question] The NC-Export requires the Top/Plan view. | "
                                                      "answer 1 (scripted)\n  ok\n"), "K0001"))
        self.assertIsNone(rules.refusal(os.path.join(WORK or "/tmp", "none"), "K0001"))


def three_drawers(height):
    return {"kind": "base", "name": "Base 1", "width": 600, "height": height, "depth": 560, "mods": [],
            "front": {"design": "Kitchen three drawers", "gives": "other"}}


def frame_value(rails):
    return {"command": "Value", "page": "Face frame page, stiles and rails", "how": "within", "value": rails,
            "kind": "mitred", "way": "the unit's dialog", "cabinets": ["Base 1"]}


class FramedDrawerRoom(unittest.TestCase):
    # "Kitchen three drawers" (drawers of 300 and 240, the top one the rest) on a face frame: the box the
    # Case dialog names when it refuses the frame ("leaves its drawer a box 35.5 high"), None where it takes it.
    BOXES = [(700, 40, None), (700, 50, None), (700, 60, 35.5), (700, 70, 20), (700, 80, 0), (710, 60, None),
             (710, 70, 3.5), (710, 80, 10), (720, 70, 13.5), (740, 80, 23.5), (750, 70, 43.5), (750, 80, 33.5),
             (760, 70, None), (760, 80, 43.5), (770, 80, None), (800, 100, 31.5), (800, 120, 11.5)]

    def test_the_top_drawers_box_as_the_dialog_names_it(self):
        for height, rails, box in self.BOXES:
            c = three_drawers(height)
            found = drawer_room.top_drawer_box(c, rails)
            if box is not None:
                self.assertEqual((box, 45), found, (height, rails))
            framed = dict(c, mods=[{"mod": "face_frame", "kind": "flush", "width": rails}])
            self.assertEqual(box is not None, ci.framed_drawer_box_too_low({"cabinets": [framed]}), (height, rails))
            self.assertEqual(box is not None, values.frame_refused(c, frame_value(rails)), (height, rails))
        # Its drawers of a share of the front each, and a door over a drawer, take every frame drawn.
        for design in ("Three drawers", "Chamfered drawers", "Door over drawer", "Kitchen door"):
            c = dict(three_drawers(700), front={"design": design, "gives": "other"})
            self.assertIsNone(drawer_room.top_drawer_box(c, 80), design)

    def test_a_design_whose_lengths_run_out_inside_the_frame(self):
        # The segment the layout drops: the room inside the members is the unit's size less each member's width
        # over the carcass board it lies on (the product's message: 538 in 700 on rails of 100).
        columns = dict(three_drawers(700), width=360, front={"design": "Two columns", "gives": "other"})
        clips = dict(columns, front={"design": "Connectors and clips", "gives": "other"})
        for c, frame, dropped in ((three_drawers(700), 100, "Top drawer"), (three_drawers(700), 90, None),
                                  (three_drawers(720), 100, None), (columns, 60, "Right column"),
                                  (dict(columns, width=450), 60, None), (dict(clips, width=380), 60, "Right column"),
                                  (dict(clips, width=390), 60, None), (dict(three_drawers(700), width=300), 60, None)):
            self.assertEqual(dropped, drawer_room.dropped_segment(c, frame), (c["front"]["design"], c["width"], frame))
            framed = dict(c, mods=[{"mod": "face_frame", "kind": "flush", "width": frame}])
            self.assertEqual(dropped is not None, ci.framed_design_drops_a_segment({"cabinets": [framed]}))
        self.assertTrue(values.frame_refused(columns, frame_value(60)))
        self.assertFalse(values.frame_refused(dict(columns, width=450), frame_value(60)))

    def test_a_right_column_narrowed_by_the_frames_stile(self):
        # Seed 77466: "Two columns" 400 wide, its frame of 60 saved as the default favourite, which its Case
        # dialog refuses ("The segment 'Right top' is 30.5 wide between its boards: too narrow for its fixed
        # shelf"): the save dialog never opened and the road's later commands found no dialog of theirs.
        columns = dict(three_drawers(790), front={"design": "Two columns", "gives": "other"})
        for width, frame, refused in ((350, None, True), (400, None, False), (400, 40, True), (400, 60, True),
                                      (450, 60, False), (450, 80, True), (500, 100, False)):
            c = dict(columns, width=width)
            framed = dict(c, mods=[] if frame is None else [{"mod": "face_frame", "kind": "flush", "width": frame}])
            self.assertEqual(refused, ci.leaves_a_column_too_narrow({"cabinets": [framed]}), (width, frame))
            if frame is not None:
                self.assertEqual(refused, values.frame_refused(c, frame_value(frame)), (width, frame))

    def test_a_favourite_saved_as_default_only_from_a_unit_whose_dialog_takes_it(self):
        # Seed 96133: the frame of 60 as a favourite saved from Base 1, 700 high, which its Case dialog refuses
        # (the save dialog never opened): typed in its own dialog, which refuses it with its message.
        k = draw.draw_kitchen(96133)
        frame = [m for m in k["commands"] if m.get("page") == "Face frame page, thickness"]
        self.assertEqual(["the unit's dialog"], [m["way"] for m in frame])
        self.assertEqual(["Base 1"], frame[0]["cabinets"])
        self.assertNotIn("MatSaveDialog", uiscript.render(k))
        self.assertEqual([], [m for m in k["commands"] if m.get("page") == values.DOCUMENT_CASE])

    def test_a_column_drawer_too_narrow_inside_the_stiles(self):
        # "Connectors and clips" on stiles: the drawer's column is the unit's width less both stiles, the door's
        # column and the partition; below its runners' and box sides' 63 the Case dialog refuses the frame (the
        # product's messages: 39.5 at 450 on 60, 29.5 at 480 on 80, 59.5 at 450 on 50).
        clips = dict(three_drawers(720), front={"design": "Connectors and clips", "gives": "other"})
        for width, stiles, refused in ((450, 60, True), (480, 80, True), (450, 50, True), (500, 60, False),
                                       (520, 70, False), (460, 50, False)):
            c = dict(clips, width=width)
            self.assertEqual(refused, drawer_room.narrow_column_drawer(c, stiles), (width, stiles))
            framed = dict(c, mods=[{"mod": "face_frame", "kind": "flush", "width": stiles}])
            self.assertEqual(refused, ci.framed_column_drawer_too_narrow({"cabinets": [framed]}), (width, stiles))
            self.assertEqual(refused, values.frame_refused(c, frame_value(stiles)), (width, stiles))
        # Seed 74408 (its second draw): the thickness 25 as a favourite saved from Base 4, 450 wide, whose Case
        # dialog refuses the frame of 60: the save dialog never opened and the road's steps stopped. Typed in
        # its own dialog now, which refuses it with its message.
        k = draw.draw_kitchen(74408, 1)
        frame = [m for m in k["commands"] if m.get("page") == "Face frame page, thickness"]
        self.assertEqual([("the unit's dialog", ["Base 4"])], [(m["way"], m["cabinets"]) for m in frame])
        self.assertNotIn("MatSaveDialog", uiscript.render(k))

    def test_a_height_typed_before_the_frame(self):
        # 700 high, then 760: rails of 70 taken; a unit framed on 70 refuses 750, and keeps its height.
        c = three_drawers(700)
        heights, rails = {}, {}
        values.take_value(c, {"page": "main dialog, size", "size": "height", "how": "within", "value": 760},
                          heights, rails)
        self.assertFalse(values.frame_refused(c, frame_value(70), heights.get("Base 1")))
        self.assertTrue(values.frame_refused(c, frame_value(70)))
        heights, rails = {}, {"Base 1": 70}
        c = three_drawers(760)
        values.take_value(c, {"page": "main dialog, size", "size": "height", "how": "within", "value": 750},
                          heights, rails)
        self.assertEqual({}, heights)
        values.take_value(c, {"page": "main dialog, size", "size": "height", "how": "within", "value": 800},
                          heights, rails)
        self.assertEqual({"Base 1": 800}, heights)

    @unittest.skipUnless(LWHOST, "needs LWHOST")
    def test_the_prediction_is_the_products(self):
        # A unit drawn, then the frame typed in its Case dialog: refused where the generator says so; rails of 100
        # leave the top drawer no room at all (the layout dropped it, and the frame was taken).
        for height, rails in ((700, 60), (710, 60), (750, 70), (760, 70), (760, 80), (770, 80), (700, 100)):
            c = three_drawers(height)
            k = {"seed": 1, "attempt": 0, "materials": "White", "worktop": False, "sink": None, "saw": None,
                 "handles_from_front": False, "cabinets": [c], "commands": [frame_value(rails)]}
            folder = os.path.join(WORK or "/tmp", "frame-%d-%d" % (height, rails))
            shutil.rmtree(folder, ignore_errors=True)
            os.makedirs(folder)
            script = os.path.join(folder, "K.uiscript")
            with open(script, "w") as f:
                f.write(uiscript.render(k))
            subprocess.run([LWHOST, "--program-folder", os.path.join(CHECKOUT, "data"), "--user-folder", folder,
                            "--ui-log", os.path.join(folder, "ui.txt"), "--action", "1", "--ui-script", script],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)
            with open(os.path.join(folder, "ui.txt"), encoding="utf-8", errors="replace") as f:
                told = f.read()
                refused = "leaves its drawer a box" in told or "no room: the segments before it take" in told
            shutil.rmtree(folder, ignore_errors=True)
            self.assertEqual(values.frame_refused(c, frame_value(rails)), refused, (height, rails))


class HungRoad(unittest.TestCase):
    def test_stopped_with_its_lwhost_and_failed(self):
        folder = os.path.join(WORK or "/tmp", "hung-road-%d" % os.getpid())
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        # A road that reports a step, then waits on a program that never ends, as on a hung lwhost.
        road = os.path.join(folder, "road")
        with open(road, "w") as f:
            f.write("#!/bin/sh\necho '  01-CheckProgramFolders: ok'\nsleep 600 &\necho $! > %s/child\nwait\n" % folder)
        os.chmod(road, 0o755)
        tools = rules.Tools(types.SimpleNamespace(lwhost="/bin/true", workshop_check="/bin/true", program_folder=folder,
                                                road_timeout=1))
        tools.road = road
        started = time.time()
        result = rules.run_kitchen(tools, folder, "K0001", fixture_kitchen())
        self.assertLess(time.time() - started, 60)
        self.assertEqual(["still running 1 s after 01-CheckProgramFolders, stopped"], result["rules"]["RoadStepsDone"])
        self.assertIn("RoadStepsDone", rules.failing(result))
        with open(os.path.join(folder, "child")) as f:
            child = int(f.read())
        for _ in range(50):
            try:
                os.kill(child, 0)
            except ProcessLookupError:
                break
            time.sleep(0.1)
        else:
            self.fail("the road's program %d still runs" % child)
        shutil.rmtree(folder, ignore_errors=True)


def scratch(name):
    """A fresh folder of the test's own, that any user may enter (the runs as nobody below)."""
    folder = os.path.join(WORK or "/tmp", "%s-%d" % (name, os.getpid()))
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    os.chmod(folder, 0o777)
    return folder


def run_gen(args, memory=None, timeout=120, first_line=False, as_user=True):
    """scripts/kitchen-gen as a user runs it: (exit status, stdout, stderr). Run as root, it runs as nobody, so
    that a folder's permissions hold (as_user); memory bounds its address space (and its children's). With
    first_line, the run is stopped once it printed its first line."""
    nobody = as_user and os.geteuid() == 0

    def limits():
        if memory:
            resource.setrlimit(resource.RLIMIT_AS, (memory, memory))
        if nobody:
            os.setgid(65534)
            os.setuid(65534)
    python = "/usr/bin/python3" if nobody and os.path.exists("/usr/bin/python3") else sys.executable
    gen = subprocess.Popen([python, os.path.join(CHECKOUT, "scripts", "kitchen-gen")] + args, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, text=True, preexec_fn=limits, start_new_session=True,
                           env=dict(os.environ, PYTHONDONTWRITEBYTECODE="1"))
    try:
        if first_line:
            line = gen.stdout.readline()
            os.killpg(gen.pid, signal.SIGKILL)
            out, err = gen.communicate(timeout=timeout)
            return gen.returncode, line + out, err
        out, err = gen.communicate(timeout=timeout)
        return gen.returncode, out, err
    except subprocess.TimeoutExpired:
        os.killpg(gen.pid, signal.SIGKILL)
        gen.communicate()
        raise


# The road's tools of a run that needs no road to run: the checks come before any.
NO_ROAD = ["--lwhost", "/bin/true", "--workshop-check", "/bin/true", "--program-folder", os.path.join(CHECKOUT, "data")]


class OutputFolder(unittest.TestCase):
    def test_a_folder_it_cannot_use_named_in_one_line(self):
        folder = scratch("bad-folders")
        outside = os.path.join(folder, "outside.txt")
        with open(outside, "w") as f:
            f.write("a file of the user's\n")
        os.symlink(outside, os.path.join(folder, "link-to-file"))
        os.symlink(os.path.join(folder, "nowhere"), os.path.join(folder, "dangling"))
        os.makedirs(os.path.join(folder, "read-only"))
        os.makedirs(os.path.join(folder, "locked", "parent"))
        os.chmod(os.path.join(folder, "read-only"), 0o555)
        os.chmod(os.path.join(folder, "locked", "parent"), 0o555)
        cases = {"link-to-file": "link-to-file", "dangling": "dangling", "not writable": "read-only",
                 "under a read-only folder": os.path.join("locked", "parent", "out")}
        for case, out in cases.items():
            for mode in (["--scripts-only"], NO_ROAD):
                with self.subTest(case=case, mode=mode[0]):
                    rc, stdout, stderr = run_gen(mode + [os.path.join(folder, out)])
                    self.assertEqual(2, rc, stdout + stderr)
                    self.assertEqual("", stdout)
                    self.assertEqual(1, len(stderr.splitlines()), stderr)
                    self.assertRegex(stderr, r"^kitchen-gen: .*%s" % out.split("/")[0])
        with open(outside) as f:
            self.assertEqual("a file of the user's\n", f.read())
        self.assertFalse(os.path.lexists(os.path.join(folder, "nowhere")))
        self.assertEqual([], os.listdir(os.path.join(folder, "read-only")))
        for sub in ("read-only", os.path.join("locked", "parent")):
            os.chmod(os.path.join(folder, sub), 0o755)
        shutil.rmtree(folder, ignore_errors=True)

    def test_links_in_it_replaced_not_followed(self):
        folder = scratch("links")
        out, outside = os.path.join(folder, "out"), os.path.join(folder, "outside")
        os.makedirs(os.path.join(outside, "NC", "Job"))
        for name in ("K9001.uiscript", os.path.join("NC", "Job", "a.nc")):
            with open(os.path.join(outside, name), "w") as f:
                f.write("the user's\n")
        os.makedirs(out)
        for name in ("K9001", "shrunk", "shrinking-K9001"):
            os.makedirs(os.path.join(outside, name))
            os.symlink(os.path.join(outside, name), os.path.join(out, name))
        os.symlink(os.path.join(outside, "K9001.uiscript"), os.path.join(out, "K9001.uiscript"))
        # A road that empties its folder's NC and writes there, as kitchen-road does.
        road = os.path.join(folder, "road")
        with open(road, "w") as f:
            f.write('#!/bin/sh\nrm -rf "$3/NC"\nmkdir -p "$3/NC"\necho wrote > "$3/NC/road.nc"\n')
        os.chmod(road, 0o755)
        tools = rules.Tools(types.SimpleNamespace(lwhost="/bin/true", workshop_check="/bin/true",
                                                  program_folder=folder))
        tools.road = road
        k = fixture_kitchen()
        result = rules.run_kitchen(tools, out, "K9001", k)
        written = shrink.shrink_kitchen(tools, out, k, result)
        self.assertEqual([os.path.join(out, "shrunk", "K9001-WorkshopCheckRead.uiscript")], written)
        # The outside files and folders as they were; the kitchen's own in the output folder.
        found = sorted(os.path.relpath(os.path.join(d, n), outside) for d, _, names in os.walk(outside) for n in names)
        self.assertEqual(["K9001.uiscript", os.path.join("NC", "Job", "a.nc")], found)
        with open(os.path.join(outside, "K9001.uiscript")) as f:
            self.assertEqual("the user's\n", f.read())
        for name in ("K9001", "shrunk", "K9001.uiscript"):
            self.assertFalse(os.path.islink(os.path.join(out, name)), name)
        with open(os.path.join(out, "K9001.uiscript")) as f:
            self.assertEqual(uiscript.render(k), f.read())
        self.assertTrue(os.path.isfile(os.path.join(out, "K9001", "NC", "road.nc")))
        self.assertTrue(os.path.isfile(os.path.join(out, "K9001", "road.txt")))
        self.assertTrue(os.path.isfile(written[0]))
        # The scripts of --scripts-only too.
        os.symlink(os.path.join(outside, "K9001.uiscript"), os.path.join(out, "K0001.uiscript"))
        rc, stdout, stderr = run_gen(["--scripts-only", out], as_user=False)
        self.assertEqual((0, "1 kitchens written\n"), (rc, stdout), stderr)
        self.assertFalse(os.path.islink(os.path.join(out, "K0001.uiscript")))
        with open(os.path.join(outside, "K9001.uiscript")) as f:
            self.assertEqual("the user's\n", f.read())
        shutil.rmtree(folder, ignore_errors=True)

    def test_seeds_made_as_they_are_run(self):
        folder = scratch("many-seeds")
        # A missing build named at once, before the output folder is made, whatever the count.
        for count in ("30000000", "1000000000000"):
            rc, stdout, stderr = run_gen(["--count", count, "--lwhost", os.path.join(folder, "no-lwhost"),
                                          "--workshop-check", "/bin/true", "--program-folder",
                                          os.path.join(CHECKOUT, "data"), os.path.join(folder, "out")],
                                         memory=768 << 20, timeout=60)
            self.assertEqual(2, rc, stderr)
            self.assertIn(os.path.join(folder, "no-lwhost"), stderr)
            self.assertFalse(os.path.lexists(os.path.join(folder, "out")))
        # A run of a million million kitchens prints its first (a host that fails at once: a road of a second).
        rc, stdout, stderr = run_gen(["--count", "1000000000000", "--jobs", "2", "--lwhost", "/bin/false",
                                      "--workshop-check", "/bin/true", "--program-folder",
                                      os.path.join(CHECKOUT, "data"), os.path.join(folder, "out")],
                                     memory=1 << 30, first_line=True)
        self.assertRegex(stdout, r"^seed 1: ", stderr)
        shutil.rmtree(folder, ignore_errors=True)


def hinged_on_stops(c):
    """The doors of a cabinet hinged on a stop strip beside them (a door not hinged keeps its left hinges)."""
    mods = {m["mod"]: m for m in c["mods"]}
    partitions = {s["partition"] for s in mods["stop"]["stops"]} if "stop" in mods else set()
    sides = {h["door"]: h["side"] for h in mods["stop_hinges"]["hinges"]} if "stop_hinges" in mods else {}
    return [d for d in range(c["front"].get("count", 1))
            if (d in partitions and sides.get(d, "left") == "right") or (d - 1 in partitions and sides.get(d, "left") == "left")]


def fixture_kitchen():
    """Two base units under a worktop, one hinged right, and a wall unit: the planted fault is on Base 2."""
    return {"seed": 9001, "attempt": 0, "materials": "White", "worktop": True, "sink": None, "cabinets": [
        {"kind": "base", "name": "Base 1", "width": 500, "height": 720, "depth": 560, "mods": [],
         "front": {"design": "Kitchen door", "gives": "door"}},
        {"kind": "base", "name": "Base 2", "width": 500, "height": 720, "depth": 560,
         "mods": [{"mod": "hinge", "side": "right"}], "front": {"design": "Kitchen door", "gives": "door"}},
        {"kind": "wall", "name": "Wall 1", "width": 600, "height": 720, "depth": 350, "mods": [],
         "front": {"design": "Kitchen wall door", "gives": "door"}},
    ]}


@unittest.skipUnless(LWHOST and CHECK and WORK, "needs LWHOST WORKSHOP-CHECK WORK-FOLDER")
class PlantedFault(unittest.TestCase):
    def test_found_and_shrunk_to_its_cabinet(self):
        out = os.path.join(WORK, "planted")
        shutil.rmtree(out, ignore_errors=True)
        os.makedirs(out)
        tools = rules.Tools(types.SimpleNamespace(lwhost=LWHOST, workshop_check=CHECK,
                                                program_folder=os.path.join(CHECKOUT, "data"), plant_fault=True))
        k = fixture_kitchen()
        result = rules.run_kitchen(tools, out, "K9001", k)
        self.assertIsNone(result["refused"])
        self.assertEqual(["CupsOnTheHingeEdge", "EveryLeafTwoCupsWithPlates", "FittingsListEqualsFittingsPlaced",
                          "HingeCountOfTheHeight"], rules.failing(result))
        self.assertEqual(["Base 2, door 1 Base 2/", "1 cups; the drawing has 2 hinges on the door"],
                         [result["rules"]["CupsOnTheHingeEdge"][0][:22],
                          result["rules"]["CupsOnTheHingeEdge"][0].split("): ")[-1]])
        written = shrink.shrink_kitchen(tools, out, k, result)
        self.assertEqual([os.path.join(out, "shrunk", "K9001-CupsOnTheHingeEdge.uiscript")], written)
        with open(written[0]) as f:
            script = f.read()
        # One cabinet, the one hinged right, without the worktop.
        self.assertEqual(1, script.count('place "LW KM PIO"'))
        self.assertIn('place "LW KM PIO" 0 0 0 Base-2', script)
        self.assertIn("click 7509", script)
        self.assertNotIn("CreateWorktop", script)
        self.assertIn("# It fails the workshop's rule CupsOnTheHingeEdge:", script)
        self.assertIn("#   CupsOnTheHingeEdge\n#     Base 2, door 1 Base 2/", script)
        # The shrunk kitchen fails the planted fault's rules only: the road runs a one-cabinet kitchen whole.
        failing = [l.strip("# ") for l in script.splitlines() if l.startswith("#   ") and not l.startswith("#    ")]
        self.assertEqual(["CupsOnTheHingeEdge", "EveryLeafTwoCupsWithPlates", "FittingsListEqualsFittingsPlaced",
                          "HingeCountOfTheHeight"], failing)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
