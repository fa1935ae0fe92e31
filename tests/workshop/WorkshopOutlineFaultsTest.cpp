// The rule of a board of another shape than a rectangle fails where its program would not cut the board drawn: a
// copy of the sample corner kitchen's road with the cut-corner top's contour changed as a fault would change it,
// and the rule's finding names the cabinet and the value of the fault.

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

TEST(WorkshopOutlineFaultsTest, AShapedBoardsProgramNotCuttingItsOutlineIsNamed)
{
    const fs::path road = road::FixtureFolder("Corner");
    const char* kRule = "ShapedBoardCutAlongItsOutline";
    const char* kTop = "NC/Corner/Corner/004_LW-KbodenT.nc";
    const std::set<std::string> before = workshop::FindingTexts(
        workshop::OutlineRules(), workshop::Workshop::Read(road, "Corner", SourceDir() / "data"), kRule);
    EXPECT_TRUE(before.empty()) << *before.begin();
    // The top of "Corner" is 862 x 873 with its corner cut across, banded EB-EI (1 mm) at its front and back and
    // along the cut: its program routes (862 1) (862 872) (0 872) (0 290.28) (289.28 1).
    const struct {
        const char* fault;
        const char* text;
        const char* faulty;
        const char* value;
    } cases[] = {
        {"no contour, the blank only",
         "(CONTOUR F10 Z-20.00)\nG0 X862.00 Y1.00\nG1 Z-20.00 G42\nG1 X862.00 Y872.00\nG1 X0.00 Y872.00\n"
         "G1 X0.00 Y290.28\nG1 X289.28 Y1.00\nG1 X862.00 Y1.00 G40\nG0 Z5\n",
         "", "line 5: (SIZE 862.00 X 873.00 X 19.00 MATERIAL EI-19 GRAIN along COUNT 1): no contour: the router is "
             "told the blank 862 x 873, not the drawn outline"},
        {"the blank's rectangle routed", "G1 X0.00 Y290.28\nG1 X289.28 Y1.00\n", "G1 X0.00 Y1.00\n",
         "line 7: (CONTOUR F10 Z-20.00): its contour 4 corners, the drawn outline 5"},
        {"the back edge left at the drawn outline, its band not taken off", "G1 X862.00 Y872.00\nG1 X0.00 Y872.00\n",
         "G1 X862.00 Y873.00\nG1 X0.00 Y873.00\n", "(0 873) (0 290.28) (289.28 1) are not the project export's cut contour"},
        {"the cut corner routed 5 mm into the board", "G1 X0.00 Y290.28\nG1 X289.28 Y1.00\n",
         "G1 X0.00 Y297.35\nG1 X296.35 Y1.00\n", "(0 297.35) (296.35 1) lies 6 inside its drawn edge"},
        {"the cut corner routed outside the board", "G1 X0.00 Y290.28\nG1 X289.28 Y1.00\n",
         "G1 X0.00 Y283.21\nG1 X282.21 Y1.00\n", "edge (0 283.21) (282.21 1) along no edge of the drawn outline"},
        {"the cutter inside the board", "G1 Z-20.00 G42\n", "G1 Z-20.00 G41\n",
         "cuts with the cutter G41, in the board (the path runs anticlockwise)"},
        {"not through the board", "(CONTOUR F10 Z-20.00)\nG0 X862.00 Y1.00\nG1 Z-20.00 G42\n",
         "(CONTOUR F10 Z-10.00)\nG0 X862.00 Y1.00\nG1 Z-10.00 G42\n", "its contour 10 deep, not through the board of 19"},
        {"no tool named", "(CONTOUR F10 Z-20.00)\n", "(CONTOUR  Z-20.00)\n", "its contour names no tool"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        TempFolder copy;
        ASSERT_TRUE(workshop::CopyRoadWithFault(road, copy.path(), "Corner", kTop, c.text, c.faulty))
            << "the road wrote no such text in " << kTop;
        const std::set<std::string> after = workshop::FindingTexts(
            workshop::OutlineRules(), workshop::Workshop::Read(copy.path(), "Corner", SourceDir() / "data"), kRule);
        std::ostringstream shown;
        for (const std::string& f : after)
            shown << "\n  " << f;
        EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const std::string& f) {
            return f.rfind("Corner, Corner/004_LW-KbodenT.nc, ", 0) == 0 && f.find(c.value) != std::string::npos;
        })) << "no finding: " << c.value << "; findings:" << shown.str();
    }
}

// The export lays a board into its program one way: the outline laid the other way round its holes (a mitred hinge
// stile's contour mirrored across the stile, its cups and fixings left where they are) is no cut of that board.
TEST(WorkshopOutlineFaultsTest, AnOutlineMirroredAgainstTheBoardsHolesIsNamed)
{
    const char* kKitchen = "FramedWallDoorHandles";
    const fs::path road = road::FixtureFolder(kKitchen);
    const char* kStile = "NC/FramedWallDoorHandles/Wall 1/007_LW-Tuer-Rahmen-aufrecht.nc";
    const char* kRule = "ShapedBoardCutAlongItsOutline";
    const std::set<std::string> before = workshop::FindingTexts(
        workshop::OutlineRules(), workshop::Workshop::Read(road, kKitchen, SourceDir() / "data"), kRule);
    EXPECT_TRUE(before.empty()) << *before.begin();
    // The stile 70 x 597, mitred at both ends toward its inner edge (x 70), its cups at x 22.5.
    TempFolder copy;
    ASSERT_TRUE(workshop::CopyRoadWithFault(
        road, copy.path(), kKitchen, kStile,
        "G0 X0.00 Y0.00\nG1 Z-23.00 G41\nG1 X0.00 Y597.00\nG1 X70.00 Y527.00\nG1 X70.00 Y70.00\nG1 X0.00 Y0.00 G40\n",
        "G0 X70.00 Y0.00\nG1 Z-23.00 G41\nG1 X0.00 Y70.00\nG1 X0.00 Y527.00\nG1 X70.00 Y597.00\nG1 X70.00 Y0.00 G40\n"))
        << "the road wrote no such text in " << kStile;
    const std::set<std::string> after = workshop::FindingTexts(
        workshop::OutlineRules(), workshop::Workshop::Read(copy.path(), kKitchen, SourceDir() / "data"), kRule);
    EXPECT_TRUE(after.count("Wall 1, Wall 1/007_LW-Tuer-Rahmen-aufrecht.nc, line 19: (CONTOUR F10 Z-23.00): its "
                            "contour edge (70 597) (0 527) along no edge of the drawn outline"))
        << (after.empty() ? std::string("no finding") : *after.begin());
}

// A corner unit's bottom drills nothing on its face: its back side's program drills the levellers' plates, and
// the export lays the top as it lays the bottom. Either contour mirrored, the cut corner put to the left front of
// "Corner" where the drawing and the plates have it at the right, is no cut of the board drilled.
TEST(WorkshopOutlineFaultsTest, ACornerTopOrBottomMirroredAgainstItsBackSidesPlatesIsNamed)
{
    const fs::path road = road::FixtureFolder("Corner");
    const char* kRule = "ShapedBoardCutAlongItsOutline";
    // Both 862 x 873, routed (862 1) (862 872) (0 872) (0 290.28) (289.28 1); mirrored across the board's
    // width the path runs the other way round, the cutter on its left.
    const std::string contour = "G0 X862.00 Y1.00\nG1 Z-20.00 G42\nG1 X862.00 Y872.00\nG1 X0.00 Y872.00\n"
                                "G1 X0.00 Y290.28\nG1 X289.28 Y1.00\nG1 X862.00 Y1.00 G40\n";
    const std::string mirrored = "G0 X0.00 Y1.00\nG1 Z-20.00 G41\nG1 X0.00 Y872.00\nG1 X862.00 Y872.00\n"
                                 "G1 X862.00 Y290.28\nG1 X572.72 Y1.00\nG1 X0.00 Y1.00 G40\n";
    const struct {
        const char* board;
        const char* program;
    } cases[] = {
        {"the bottom, its plates on its back side", "005_LW-KbodenB.nc"},
        {"the top, drilled nowhere", "004_LW-KbodenT.nc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        TempFolder copy;
        const std::string file = std::string("NC/Corner/Corner/") + c.program;
        ASSERT_TRUE(workshop::CopyRoadWithFault(road, copy.path(), "Corner", file, contour, mirrored))
            << "the road wrote no such text in " << file;
        const std::set<std::string> after = workshop::FindingTexts(
            workshop::OutlineRules(), workshop::Workshop::Read(copy.path(), "Corner", SourceDir() / "data"), kRule);
        EXPECT_EQ(std::set<std::string>{"Corner, Corner/" + std::string(c.program) +
                                        ", line 7: (CONTOUR F10 Z-20.00): its contour edge (572.72 1) (862 290.28) "
                                        "along no edge of the drawn outline"},
                  after);
    }
}
