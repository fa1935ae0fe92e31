// Each rule of a leaf's own kind, and each door rule on a leaf of its own shape, fails where the workshop would
// refuse the outputs: a copy of a regression kitchen's road with one output changed as a fault would change it,
// and the rule's new finding names the cabinet and the value of the fault.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "HostFixture.h"
#include "KitchenRoad.h"
#include "WorkshopCheck.h"

namespace fs = std::filesystem;

TEST(WorkshopLeafFaultsTest, EachRuleNamesTheCabinetAndValueOfAFault)
{
    const char* kNarrowLeaf = "NC/MitredDoor/Wall 5/210_LW-Tuer.nc";
    const struct {
        const char* kitchen;
        const char* rule;
        const char* fault;
        const char* file;
        const char* text;
        const char* faulty;
        const char* named;
        const char* value;
    } cases[] = {
        {"FlapHinges", "FlapDrilledOnItsHingeEdge", "a flap's cup left out", "NC/FlapHinges/Wall 1/020_LW-Tuer.nc",
         "G81 X696 Y373.5 Z-12.5 R2 F2000 (D35.00)\n", "", "Wall 1",
         "1 cups on a flap 796 wide hinged at its top, 2 by its width; the drawing has 2 hinges on it"},
        {"FlapHinges", "FlapDrilledOnItsHingeEdge", "a fixing drilled across the edge from its cup",
         "NC/FlapHinges/Wall 1/020_LW-Tuer.nc", "G81 X77.5 Y364 Z-9.5", "G81 X100 Y351 Z-9.5", "Wall 1",
         "1 fixings 45 apart along the flap's edge beside the cup, 2 by HI-110"},
        {"FlapHinges", "FlapDrilledOnItsHingeEdge", "a plate left out of the top", "NC/FlapHinges/Wall 1/017_LW-KbodenT.nc",
         "G81 X679.00 Y37.00 Z-0.50 R2 F2000 (PUNCH D5.00)\n", "", "Wall 1",
         "no plate punched 679 along the board for door 1's hinge at x 698 (a flap hinged at its top)"},
        {"FlapHinges", "FlapDrilledOnItsHingeEdge", "a bottom-hinged flap's handle by its hinges",
         "NC/FlapHinges/Wall 2/026_LW-Tuer.nc", "Y336.00 Z-20", "Y60.00 Z-20", "Wall 2",
         "a handle hole 37.5 from the cups' line, on the hinge edge's half of the flap"},
        {"FlapHinges", "FlapDrilledOnItsHingeEdge", "a framed flap drawn open, a cup left out of its hinge rail",
         "NC/FlapHinges/Wall 4/044_Door Frame hor.nc", "G81 X22.5 Y346 Z-12.5 R2 F2000 (D35.00)\n", "", "Wall 4",
         "1 cups on a flap 446 wide hinged at its bottom, 2 by its width; the drawing has 2 hinges on it"},
        {"FlapHinges", "FlapDrilledOnItsHingeEdge", "a framed flap's handle hole in its hinge rail",
         "NC/FlapHinges/Wall 5/053_Door Frame hor.nc", "G81 X28 Y122.5 Z-9.5 R2 F2000 (D8.00)",
         "G81 X28 Y122.5 Z-21 R2 F2000 (D5.00 THROUGH)", "Wall 5", "a handle hole in the flap's member on its hinge edge"},
        {"FlapHinges", "FlapDrilledOnItsHingeEdge", "a framed flap's handle left undrilled",
         "NC/FlapHinges/Wall 5/054_Door Frame hor.nc", "G81 X30.00 Y159.00 Z-21 R2 F2000 (D5.00 THROUGH)\nT1 M6 S6000 M3\nG81 X30.00 Y287.00 Z-21 R2 F2000 (D5.00 THROUGH)\n", "", "Wall 5",
         "no handle holes for the flap's handle Bar-Handle-128"},
        {"FlapHinges", "FlapDrilledOnItsHingeEdge", "a tall flap hung on a third hinge, as by its height",
         "NC/FlapHinges/Tall 7/013_LW-Tuer.nc", "G81 X497 Y22.5 Z-12.5 R2 F2000 (D35.00)\n",
         "G81 X497 Y22.5 Z-12.5 R2 F2000 (D35.00)\nG81 X298.5 Y22.5 Z-12.5 R2 F2000 (D35.00)\n", "Tall 7",
         "3 cups on a flap 597 wide hinged at its bottom, 2 by its width"},
        {"FlapHinges", "FlapDrilledOnItsHingeEdge", "a framed favourite's flap, a cup left out of its hinge rail",
         "NC/FlapHinges/Wall 8/070_LW-Tuer-Rahmen-quer.nc", "G81 X22.5 Y497 Z-12.5 R2 F2000 (D35.00)\n", "", "Wall 8",
         "1 cups on a flap 597 wide hinged at its top, 2 by its width; the drawing has 2 hinges on it"},
        {"FlapHandlesFromFront", "FlapDrilledOnItsHingeEdge", "a handle drilled from the front by the flap's hinges",
         "NC/FlapHandlesFromFront/Wall 3/008_LW-Tuer.nc", "Y60.00 Z-20", "Y467.00 Z-20", "Wall 3",
         "a handle hole 37.5 from the cups' line, on the hinge edge's half of the flap"},
        {"GlassDoorFilling", "DoorFillingOfItsDesignInItsFrame", "a filling standing out of its frame's back",
         "GlassDoorFilling-dump.txt", "(61.5,-0.5,161.5) (61.5,-0.5,768.5) (438.5,-0.5,768.5) (438.5,-0.5,161.5)",
         "(61.5,3.5,161.5) (61.5,3.5,768.5) (438.5,3.5,768.5) (438.5,3.5,161.5)", "Base 1",
         "door 1 filling SP-W16, drawing: a filling board from y -12.5 to 3.5 in a frame 22 thick from y -22.5 to -0.5: 4 "
         "out of its back"},
        // The front code's filling group changed from the set's door filling (kind 13) to its vertical glazing
        // beads (kind 59, solid wood).
        {"GlassDoorFilling", "DoorFillingOfItsDesignInItsFrame", "a filling cut from another board than its design's",
         "GlassDoorFilling-dump.txt", "465420203C31333E", "465420203C35393E", "Base 1",
         "door 1 filling SP-W16, drawing: a filling 16 thick cut from SP-W16 where its design names SW-W10"},
        {"FaceFrameFlap", "PlateAtItsHingesReachOnABoardOrPacking",
         "a bottom-hinged flap's plate on the bare bottom behind the frame's rail", "FaceFrameFlap-dump.txt",
         "locus3d class=15 at=(158.5,18,1460)", "locus3d class=15 at=(158.5,18,1419)", "Wall 1",
         "the plate of door 1's hinge at x 158.5: its face 39.5 outside the door's hinge edge"},
        {"FaceFrameFlap", "PlateAtItsHingesReachOnABoardOrPacking",
         "a top-hinged flap's plate under the bare top behind the frame's rail", "FaceFrameFlap-dump.txt",
         "locus3d class=15 at=(392,18,1920)", "locus3d class=15 at=(392,18,1961)", "Wall 2",
         "the plate of door 1's hinge at x 392: its face 39 outside the door's hinge edge"},
        {"FaceFrameFlap", "PlateAtItsHingesReachOnABoardOrPacking",
         "a flap's plate drawn behind the face frame as deep as on a carcass without one", "FaceFrameFlap-dump.txt",
         "locus3d class=15 at=(158.5,18,1460)", "locus3d class=15 at=(158.5,37,1460)", "Wall 1",
         "the plate of door 1's hinge at x 158.5: at y 37, 56.5 behind the door's back face at y -19.5"},
        {"FaceFrameFlap", "PlateAtItsHingesReachOnABoardOrPacking",
         "a side-hung door's plate drawn behind the face frame as deep as on a carcass without one",
         "FaceFrameFlap-dump.txt", "locus3d class=15 at=(60,18,285.5)", "locus3d class=15 at=(60,37,285.5)", "Base 5",
         "at y 37, 56.5 behind the door's back face at y -19.5"},
        // A door closing on the carcass front, its plate on the row of a side mitred at its front, 19 further back.
        {"Kitchen", "PlateAtItsHingesReachOnABoardOrPacking", "a plate drawn behind a door at the carcass 19 too deep",
         "Kitchen-dump.txt", "locus3d class=15 at=(19,37,221.5)", "locus3d class=15 at=(19,56,221.5)", "Base 1",
         "the plate of door 1's hinge at z 221.5: at y 56, 56.5 behind the door's back face at y -0.5"},
        // A framed pair's left leaf, of solids, from x 331.5 right of the cabinet's middle: its hinge edge is its left.
        {"ChangeFrontLeaves", "PlateAtItsHingesReachOnABoardOrPacking",
         "a framed leaf's plate drawn 20 off the partition it hangs on", "ChangeFrontLeaves-dump.txt",
         "locus3d class=15 at=(338,37,221.5)", "locus3d class=15 at=(318,37,221.5)", "Base 2",
         "the plate of door 1's hinge at z 221.5: its face 13.5 outside the door's hinge edge"},
        {"FaceFrameFlap", "PlateAtItsHingesReachOnABoardOrPacking", "a plate's packing drawn away from it",
         "FaceFrameFlap-dump.txt", "rectangle box=(44,132.5,-8,184.5)", "rectangle box=(44,232.5,-8,284.5)",
         "Wall 1", "the plate of door 1's hinge at x 158.5 stands on no board's face nor on a packing"},
        {"FlapHinges", "DoorFillingOfItsDesignInItsFrame", "a panel drawn 10 deeper than its board, as a raised "
         "panel's step and bevel drawn onto it", "FlapHinges-dump.txt",
         "(61.5,-16.5,1461.5) (61.5,-16.5,2068.5) (538.5,-16.5,2068.5) (538.5,-16.5,1461.5)",
         "(61.5,-26.5,1461.5) (61.5,-26.5,2068.5) (538.5,-26.5,2068.5) (538.5,-26.5,1461.5)", "Wall 8",
         "a filling drawn 26 deep from y -26.5 to -0.5 for a board 16 thick"},
        {"FaceFrameFlap", "PlateAtItsHingesReachOnABoardOrPacking", "a packing left out of the cabinet's list",
         "Lists/Cabinets/List (Functional Hardware) - Wall 1.csv", ",NB-PP41,Hinge plate packing 41,Nordbeschlag,Wall 1,2,",
         ",NB-PP41,Hinge plate packing 41,Nordbeschlag,Wall 1,1,", "Wall 1", "2 plate packings drawn, 1 listed"},
        // The trapezoid's right leaf, hinged on the side leaning in at 45 degrees, its plates on the slanted face.
        {"TrapezoidDoubleDoor", "PlateAtItsHingesReachOnABoardOrPacking",
         "the leaf on the slanted face hung on a straight hinge", "TrapezoidDoubleDoor-dump.txt",
         "300FEFF0000000000020008000048492D413435", "300FEFF0000000000020008000048492D313130", "Trapezoid 1",
         "the plate of door 2's hinge at z 221.5 stands on a face at 45 degrees to the door, where HI-110 is made for 90"},
        {"TrapezoidDoubleDoor", "PlateAtItsHingesReachOnABoardOrPacking",
         "the leaf on the slanted face drawn 10 wider at its hinge edge", "TrapezoidDoubleDoor-dump.txt",
         "(947.671572876,-0.5,102) (947.671572876,-0.5,818) (928.671572876,18.5,818)",
         "(957.671572876,-0.5,102) (957.671572876,-0.5,818) (928.671572876,18.5,818)", "Trapezoid 1",
         "the plate of door 2's hinge at z 221.5: its face 24.07 inside the door's hinge edge, where HI-A45's plates "
         "take a door overlaying them by 0 to 17"},
        // The trapezoid leaning at 62.85 degrees: its right leaf on the angle hinge, its plates on wedges of 18.
        {"TrapezoidDoubleDoor", "PlateAtItsHingesReachOnABoardOrPacking", "a plate drawn on the face beside its wedge",
         "TrapezoidDoubleDoor-dump.txt", "locus3d class=14 at=(888.6523906304751,56,1521.5)",
         "locus3d class=14 at=(899.9293572816254,56,1521.5)", "Trapezoid 7",
         "the plate of door 2's hinge at z 1521.5 stands on a face at 62.85 degrees to the door, where HI-A45 is made "
         "for 45"},
        {"TrapezoidDoubleDoor", "PlateAtItsHingesReachOnABoardOrPacking", "a wedge left out of the list",
         "Lists/Cabinets/List (Functional Hardware) - Trapezoid 7.csv", ",Trapezoid 7,2,piece,0.80,1.60,",
         ",Trapezoid 7,1,piece,0.80,0.80,", "Trapezoid 7", "MI-PW18: 2 plate packings drawn, 1 listed"},
        {"TrapezoidDoubleDoor", "PlateAtEachCupOnTheHingeSide", "a plate on a wedge punched on the row",
         "NC/TrapezoidDoubleDoor/Trapezoid 7/071_LW-KseiteR.nc", "G81 X121.50 Y56.47", "G81 X121.50 Y51.33",
         "Trapezoid 7", "no plate punched at x 121.5 on the front row y 51.33 for door 2's hinge 1521.5 high"},
        {"DrawersBehindClosedDoor", "DrawerBehindAClosedDoorDrawnClosed", "a drawer's side drawn pulled out",
         "DrawersBehindClosedDoor-dump.txt", "(33,16,123.5) (33,16,441) (49,16,441) (49,16,123.5)",
         "(33,-284,123.5) (33,-284,441) (49,-284,441) (49,-284,123.5)", "Base 1",
         "drawer 1, drawing: drawn from y -284 behind door 1, closed from y -19.5 to -0.5"},
        // A pair's leaf 81.5 wide mitred on its hinge edge (door 6, hinged on its right) has its cups 22.5 from
        // the mitre's inner line, 40 from its blank's free edge: past the blank's middle, on the hinge edge's
        // half of its back face. Every rule reads that edge as the hinge edge, and still finds a fault of it.
        {"MitredDoor", "CupsOnTheHingeEdge", "a narrow mitred leaf's cup 5 nearer its free edge", kNarrowLeaf,
         "G81 X486.5 Y40 Z-12.5", "G81 X486.5 Y35 Z-12.5", "Wall 5", "cup centre 27.5 from the door's edge"},
        {"MitredDoor", "FixingsBesideEachCup", "a narrow mitred leaf's fixings drilled toward its hinge edge",
         kNarrowLeaf, "G81 X464 Y30.5 Z-9.5 R2 F2000 (D8.00)\nT2 M6 S6000 M3\nG81 X509 Y30.5 Z-9.5",
         "G81 X464 Y49.5 Z-9.5 R2 F2000 (D8.00)\nT2 M6 S6000 M3\nG81 X509 Y49.5 Z-9.5", "Wall 5",
         "G81 X486.5 Y40 Z-12.5 R2 F2000 (D35.00): no pair of fixings"},
        {"MitredDoor", "HandleAwayFromTheCups", "a narrow mitred leaf's handle moved beside its hinge edge",
         kNarrowLeaf, "G81 X198.00 Y30.00 Z-20", "G81 X198.00 Y60.00 Z-20", "Wall 5",
         "a handle hole 21.5 from the hinge edge, on the half of the cups"},
        {"MitredDoor", "ListAndProgramBandTheSameEdges", "a narrow leaf's band programmed on its mitred hinge edge",
         kNarrowLeaf, "(EDGES LEFT= RIGHT= FRONT=EB-W2 BACK=)", "(EDGES LEFT= RIGHT= FRONT= BACK=EB-W2)", "Wall 5",
         "bands edges 1 bare, 2 EB-W2, 3 bare, 4 bare; the program bands BACK EB-W2, FRONT bare"},
        {"MitredDoor", "PlateAtItsHingesReachOnABoardOrPacking", "a narrow mitred leaf's plate drawn on the side's "
         "outer face", "MitredDoor-dump.txt", "locus3d class=15 at=(531,56,1521.5)",
         "locus3d class=15 at=(551,56,1521.5)", "Wall 5", "its face 3 outside the door's hinge edge"},
        // A framed leaf drawn open, 2054 high on 5 hinges: counted by its height, not by its stile of 1934 between
        // the rails, which asks 4.
        {"FrameDoorFavourites", "HingeCountOfTheHeight", "a framed leaf drawn open a hinge short",
         "NC/FrameDoorFavourites/Tall 7/119_LW-Tuer-Rahmen-aufrecht.nc", "G81 X22.5 Y983.5 Z-12.5 R2 F2000 (D35.00)\n",
         "", "Tall 7", "4 hinges on a door 2054 high; 5 by the height rule"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + ": " + c.fault);
        const fs::path road = road::FixtureFolder(c.kitchen);
        const workshop::Workshop sample = workshop::Workshop::Read(road, c.kitchen, SourceDir() / "data");
        TempFolder copy;
        ASSERT_TRUE(workshop::CopyRoadWithFault(road, copy.path(), c.kitchen, c.file, c.text, c.faulty))
            << "the road wrote no such text in " << c.file;

        const std::set<std::string> before = workshop::FindingTexts(workshop::AllRules(), sample, c.rule);
        const std::set<std::string> after = workshop::FindingTexts(
            workshop::AllRules(), workshop::Workshop::Read(copy.path(), c.kitchen, SourceDir() / "data"), c.rule);
        const auto named = [&](const std::set<std::string>& found) {
            return std::any_of(found.begin(), found.end(), [&](const std::string& f) {
                return f.rfind(std::string(c.named) + ", ", 0) == 0 && f.find(c.value) != std::string::npos;
            });
        };
        std::ostringstream shown;
        for (const std::string& f : after)
            shown << "\n  " << f;
        EXPECT_TRUE(before.empty()) << "the regression kitchen's road already breaks " << c.rule;
        EXPECT_TRUE(named(after)) << "no finding of " << c.named << ": " << c.value << "; findings:" << shown.str();
    }
}

// A leaf is a flap by the hinge side its front code gives it, whose door element opens its bracket ("(T as NDP
// ... 1 li"): a side-hung door whose two hinges were laid onto one place of its edge (a framed door's stile too
// short for them) is a door with a fault of its hinges, not a flap hinged at its bottom.
TEST(WorkshopLeafFaultsTest, ASideHungDoorWithItsHingesAtOneHeightIsNoFlap)
{
    const fs::path road = road::FixtureFolder("ConnectorsAndClips");
    TempFolder copy;
    ASSERT_TRUE(workshop::CopyRoadWithFault(road, copy.path(), "ConnectorsAndClips", "ConnectorsAndClips-dump.txt",
                                            "#584 locus3d class=15 at=(275.5,-0.5,765.5)",
                                            "#584 locus3d class=15 at=(275.5,-0.5,221.5)"));
    const std::set<std::string> found =
        workshop::FindingTexts(workshop::LeafRules(),
                               workshop::Workshop::Read(copy.path(), "ConnectorsAndClips", SourceDir() / "data"),
                               "FlapDrilledOnItsHingeEdge");
    std::ostringstream shown;
    for (const std::string& f : found)
        shown << "\n  " << f;
    EXPECT_TRUE(found.empty()) << "the door read as a flap:" << shown.str();
}
