// Each rule of every kind of cabinet fails where the workshop would refuse the outputs: a copy of the sample
// kitchen's road with one output changed as a fault would change it (a size, a thickness, a cup's plate
// mark, a handle hole, a drawn corner, a rail's length, a drawer front's height, a hole through a side),
// and the rule's new finding names the cabinet and the value of the fault.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "KitchenRoad.h"
#include "WorkshopCheck.h"

namespace fs = std::filesystem;

TEST(WorkshopKindsFaultsTest, EachRuleNamesTheCabinetAndValueOfAFault)
{
    const fs::path road = road::FixtureFolder("Kitchen");
    const workshop::Workshop sample = workshop::Workshop::Read(road, "Kitchen", SourceDir() / "data");
    // Each fault: the output's text as the road wrote it and as the fault makes it (empty: the text goes). The
    // finding must start with the cabinet and hold the value, and the sample road must not have it.
    const struct {
        const char* rule;
        const char* fault;
        const char* file;
        const char* text;
        const char* faulty;
        const char* named;
        const char* value;
    } cases[] = {
        {"ListSizeIsProgramSize", "a cutting-list row of another width than its program",
         "Lists/List (Cutting List) - Kitchen.csv", "29,Chipboard white 19 mm,1,716.0,596.0,19.0,",
         "29,Chipboard white 19 mm,1,716.0,590.0,19.0,", "Base 1",
         "the program cuts 716 x 596 x 19; List (Cutting List) - Kitchen.csv row 35 lists 716 x 590 x 19"},
        {"ListSizeIsProgramSize", "a program cutting another width than the lists", "NC/Kitchen/Base 1/015_LW-Tuer.nc",
         "(SIZE 716.00 X 596.00 X 19.00", "(SIZE 716.00 X 600.00 X 19.00", "Base 1",
         "the program cuts 716 x 600 x 19; Kitchen parts.csv row 29 lists 716 x 596 x 19"},
        {"EveryLeafTwoCupsWithPlates", "a leaf on one cup", "NC/Kitchen/Base 1/015_LW-Tuer.nc",
         "G81 X596.5 Y22.5 Z-12.5 R2 F2000 (D35.00)\n", "", "Base 1", "1 cups on the leaf; it hangs on two at least"},
        {"EveryLeafTwoCupsWithPlates", "a plate mark at another height than its cup", "NC/Kitchen/Base 1/002_LW-KseiteL.nc",
         "G81 X601.50 Y37.00 Z-0.50 R2 F2000 (PUNCH D5.00)", "G81 X581.50 Y37.00 Z-0.50 R2 F2000 (PUNCH D5.00)",
         "Base 1", "a cup 701.5 high without a plate mark at its height on Base 1/002_LW-KseiteL.nc (marks at 221.5, 681.5)"},
        // Base 1's door carries a lock in place of a handle: Tall 1's lower door has the handle.
        {"HandlesDrilledInOnePieceClearOfJoints", "a handle's second hole left out", "NC/Kitchen/Tall 1/080_LW-Tuer.nc",
         "G81 X60.00 Y418.00 Z-20 R2 F2000 (D5.00 THROUGH)\n", "", "Tall 1",
         "a handle hole without its second hole on the board"},
        {"HandlesDrilledInOnePieceClearOfJoints", "a listed handle not drilled", "NC/Kitchen/Tall 1/080_LW-Tuer.nc",
         "G81 X60.00 Y546.00 Z-20 R2 F2000 (D5.00 THROUGH)\nT1 M6 S6000 M3\nG81 X60.00 Y418.00 Z-20 R2 F2000 (D5.00 "
         "THROUGH)\n",
         "", "Tall 1", "3 handles listed, 2 drilled in the fronts"},
        {"HandlesDrilledInOnePieceClearOfJoints", "a framed door's handle on the rail's joint with the stile",
         "NC/Kitchen/Wall 1/095_Door Frame hor.nc",
         "G81 X30.00 Y318.00 Z-21 R2 F2000 (D5.00 THROUGH)\nT1 M6 S6000 M3\nG81 X30.00 Y446.00 Z-21 R2 F2000",
         "G81 X30.00 Y338.00 Z-21 R2 F2000 (D5.00 THROUGH)\nT1 M6 S6000 M3\nG81 X30.00 Y466.00 Z-21 R2 F2000",
         "Wall 1", "a handle hole at x 30 y 466 on an edge of the member, where it joins the next"},
        {"EveryFaceAProperOutline", "a drawer front's face with crossing edges", "Kitchen-dump.txt",
         "(2,-19,102) (2,-19,398) (798,-19,398) (798,-19,102)", "(2,-19,102) (798,-19,398) (2,-19,398) (798,-19,102)",
         "Drawers", "crosses its edge 3"},
        {"EveryFaceAProperOutline", "a drawer front's face with a corner twice", "Kitchen-dump.txt",
         "(2,-19,102) (2,-19,398) (798,-19,398) (798,-19,102)",
         "(2,-19,102) (2,-19,398) (798,-19,398) (2,-19,398) (798,-19,102)", "Drawers",
         "the corner (2,-19,398) twice (corners 2 and 4)"},
        {"EveryFaceAProperOutline", "a drawer front's face without area", "Kitchen-dump.txt",
         "(2,-19,102) (2,-19,398) (798,-19,398) (798,-19,102)", "(2,-19,102) (2,-19,398) (2,-19,250) (2,-19,120)",
         "Drawers", "no area"},
        {"ClothesRailFitsBetweenItsSides", "a rail longer than the room between the sides", "Kitchen parts.csv",
         "\"CR-ROUND\";758,0;", "\"CR-ROUND\";790,0;", "Wardrobe",
         "a rail 790 long between sides 762 apart (752 to 762)"},
        {"ClothesRailFitsBetweenItsSides", "a rail too short for its bearings", "Kitchen parts.csv", "\"CR-ROUND\";758,0;",
         "\"CR-ROUND\";700,0;", "Wardrobe", "a rail 700 long between sides 762 apart"},
        {"DrawerFrontsFillTheFront", "a drawer front over the one above it", "Kitchen-dump.txt",
         "(2,-19,102) (2,-19,398) (798,-19,398) (798,-19,102)", "(2,-19,102) (2,-19,410) (798,-19,410) (798,-19,102)",
         "Drawers", "overlaps drawer 1 by 8"},
        {"DrawerFrontsFillTheFront", "a drawer box standing above its front", "Kitchen-dump.txt",
         "(31.5,0,128.5) (31.5,0,381) (50.5,19,381) (50.5,19,128.5)",
         "(31.5,0,128.5) (31.5,0,420) (50.5,19,420) (50.5,19,128.5)", "Drawers",
         "its box stands from 128.5 to 420, its front from 102 to 398"},
        {"NoHoleThroughACarcassBoard", "a bolt hole drilled through the side", "NC/Kitchen/Base 1/002_LW-KseiteL.nc",
         "G81 X710.5 Y50 Z-8 R2 F2000 (D5.00)", "G81 X710.5 Y50 Z-20 R2 F2000 (D5.00 THROUGH)", "Base 1",
         "a hole D5 through the 19 board, which no fitting of the catalogue drills through"},
        {"NoHoleThroughACarcassBoard", "a bolt pocketed 24 wide through the side", "NC/Kitchen/Base 1/002_LW-KseiteL.nc",
         "G81 X710.5 Y50 Z-8 R2 F2000 (D5.00)\n",
         "(CIRCULAR POCKET D24.00 THROUGH WITH F10)\nT6 M6 S18000 M3\nG0 X703.5 Y50.00\nG1 Z-20 F2000\nG2 X703.5 Y50.00 I7 "
         "J0\nG0 Z5\n",
         "Base 1", "a pocket D24 through the 19 board, which no fitting of the catalogue drills through"},
        {"ListAndProgramBandTheSameEdges", "a side's program banding its ends, where the lists band its long edges",
         "NC/Kitchen/Base 1/002_LW-KseiteL.nc", "(EDGES LEFT= RIGHT= FRONT=EB-W2 BACK=EB-W2)",
         "(EDGES LEFT=EB-W2 RIGHT=EB-W2 FRONT= BACK=)", "Base 1",
         "List (Cutting List) - Kitchen.csv row 33 bands edges 1 EB-W2, 2 EB-W2, 3 bare, 4 bare; the program bands "
         "FRONT bare, BACK bare, RIGHT EB-W2, LEFT EB-W2"},
        {"ListAndProgramBandTheSameEdges", "a door's program banding one edge with another article than the lists",
         "NC/Kitchen/Base 1/015_LW-Tuer.nc", "(EDGES LEFT=EB-W2 RIGHT=EB-W2 FRONT=EB-W2 BACK=EB-W2)",
         "(EDGES LEFT=EB-W2 RIGHT=EB-W2 FRONT=EB-EI BACK=EB-W2)", "Base 1",
         "Kitchen parts.csv row 29 bands edges 1 EB-W2, 2 EB-W2, 3 EB-W2, 4 EB-W2; the program bands FRONT EB-EI, "
         "BACK EB-W2, LEFT EB-W2, RIGHT EB-W2"},
        {"MitredEdgeCarriesNoBand", "a door mitred along its banded front edge", "NC/Kitchen/Base 1/015_LW-Tuer.nc",
         "(EDGES LEFT=EB-W2 RIGHT=EB-W2 FRONT=EB-W2 BACK=EB-W2)\n",
         "(EDGES LEFT=EB-W2 RIGHT=EB-W2 FRONT=EB-W2 BACK=EB-W2)\n(MITRE 19.00 X 19.00 AT 45.00 DEGREES, SAW TILTED "
         "TOWARD 0.00)\nG0 X0.00 Y9.50\nG1 Z-19.00\nG1 X716.00 Y9.50\nG0 Z5\n",
         "Base 1", "a mitre along its FRONT edge, which line 6: (EDGES LEFT=EB-W2 RIGHT=EB-W2 FRONT=EB-W2 BACK=EB-W2) bands EB-W2"},
        {"MitredEdgeCarriesNoBand", "a door's right edge mitred bare in its program, banded in the lists",
         "NC/Kitchen/Base 1/015_LW-Tuer.nc", "(EDGES LEFT=EB-W2 RIGHT=EB-W2 FRONT=EB-W2 BACK=EB-W2)\n",
         "(EDGES LEFT=EB-W2 RIGHT= FRONT=EB-W2 BACK=EB-W2)\n(MITRE 19.00 X 19.00 AT 45.00 DEGREES, SAW TILTED TOWARD "
         "-90.00)\nG0 X706.50 Y0.00\nG1 Z-19.00\nG1 X706.50 Y596.00\nG0 Z5\n",
         "Base 1", "the list bands 4 of the mitred piece's edges, its program 3"},
        {"EveryMitredEdgeCutByAProgram", "a drawer back's mitred end left out of its program",
         "NC/Kitchen/Drawers/039_LW-Schublade-Rueckwand.nc",
         "(MITRE 19.00 X 19.00 AT -45.00 DEGREES, SAW TILTED TOWARD 90.00)\nG0 X9.50 Y0.00\nG1 Z-19.00\nG1 X9.50 "
         "Y252.50\nG0 Z5\n",
         "", "Drawers", "drawn with 2 mitred edges, Drawers/039_LW-Schublade-Rueckwand.nc cut 1"},
        {"EveryMitredEdgeCutByAProgram", "a mitre cut along a door's square edge", "NC/Kitchen/Base 1/015_LW-Tuer.nc",
         "(EDGES LEFT=EB-W2 RIGHT=EB-W2 FRONT=EB-W2 BACK=EB-W2)\n",
         "(EDGES LEFT=EB-W2 RIGHT=EB-W2 FRONT=EB-W2 BACK=EB-W2)\n(MITRE 19.00 X 19.00 AT 45.00 DEGREES, SAW TILTED "
         "TOWARD 0.00)\nG0 X0.00 Y9.50\nG1 Z-19.00\nG1 X716.00 Y9.50\nG0 Z5\n",
         "Base 1", "drawn with 0 mitred edges, Base 1/015_LW-Tuer.nc cut 1"},
        {"EveryChamferedEdgeCutByAProgram", "a chamfer cut along a door's square edge", "NC/Kitchen/Base 1/015_LW-Tuer.nc",
         "(EDGES LEFT=EB-W2 RIGHT=EB-W2 FRONT=EB-W2 BACK=EB-W2)\n",
         "(EDGES LEFT=EB-W2 RIGHT=EB-W2 FRONT=EB-W2 BACK=EB-W2)\n(CHAMFER 3.00 X 3.00 AT -45.00 DEGREES)\nG0 X0.00 "
         "Y1.50\nG1 Z-3.00\nG1 X716.00 Y1.50\nG0 Z5\n",
         "Base 1", "drawn with 0 chamfered edges, Base 1/015_LW-Tuer.nc cut 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + ": " + c.fault);
        TempFolder copy;
        ASSERT_TRUE(workshop::CopyRoadWithFault(road, copy.path(), "Kitchen", c.file, c.text, c.faulty))
            << "the road wrote no such text in " << c.file;

        const std::set<std::string> before = workshop::FindingTexts(workshop::KindsRules(), sample, c.rule);
        const std::set<std::string> after = workshop::FindingTexts(
            workshop::KindsRules(), workshop::Workshop::Read(copy.path(), "Kitchen", SourceDir() / "data"), c.rule);
        const auto named = [&](const std::set<std::string>& found) {
            return std::any_of(found.begin(), found.end(), [&](const std::string& f) {
                return f.rfind(std::string(c.named) + ", ", 0) == 0 && f.find(c.value) != std::string::npos;
            });
        };
        std::ostringstream shown;
        for (const std::string& f : after)
            shown << "\n  " << f;
        EXPECT_FALSE(named(before)) << "the sample road already has it";
        EXPECT_TRUE(named(after)) << "no finding of " << c.named << ": " << c.value << "; findings:" << shown.str();
    }
}

namespace {

// The findings of a rule on a copy of a fixture's road with one text of one output replaced; none when the
// road wrote no such text.
std::optional<std::set<std::string>> PlantedFindings(const fs::path& road, const char* kitchen, const fs::path& file,
                                                     const char* text, const char* faulty, const char* rule)
{
    TempFolder copy;
    workshop::CopyRoad(road, copy.path(), kitchen);
    std::string bytes = ReadFileBytes(copy.path() / file);
    const size_t at = bytes.find(text);
    if (at == std::string::npos)
        return std::nullopt;
    bytes.replace(at, std::strlen(text), faulty);
    WriteFileBytes(copy.path() / file, bytes);
    return workshop::FindingTexts(workshop::KindsRules(),
                                  workshop::Workshop::Read(copy.path(), kitchen, SourceDir() / "data"), rule);
}

std::string Shown(const std::set<std::string>& found)
{
    std::ostringstream shown;
    for (const std::string& f : found)
        shown << "\n  " << f;
    return shown.str();
}

}  // namespace

// A framed door of the third kitchen whose stiles stand between rails that run its whole width: the rails
// join each stile at its ends. A handle hole moved next to a stile's end is on that joint; the same door read
// as one whose stiles run its whole height (its frame object as tall as the stiles) has the rails' joints a
// rail's width in from the stile's ends, where the sample's handle would then be.
TEST(WorkshopKindsFaultsTest, AFramedDoorsJointsAreWhereItsConstructionPutsThem)
{
    const fs::path road = road::FixtureFolder("Corner");
    const workshop::Workshop sample = workshop::Workshop::Read(road, "Corner", SourceDir() / "data");
    const char* rule = "HandlesDrilledInOnePieceClearOfJoints";
    const struct {
        const char* fault;
        const char* file;
        const char* text;
        const char* faulty;
        const char* value;
    } cases[] = {
        {"the handle's holes 10 from the stile's end", "NC/Corner/Frame 60/103_Door Frame vert.nc",
         "G81 X30.00 Y398.00 Z-21 R2 F2000 (D5.00 THROUGH)\r\nT1 M6 S6000 M3\r\nG81 X30.00 Y526.00",
         "G81 X30.00 Y458.00 Z-21 R2 F2000 (D5.00 THROUGH)\r\nT1 M6 S6000 M3\r\nG81 X30.00 Y586.00",
         "a handle hole at x 30 y 586 on an edge of the member, where it joins the next"},
        {"the door as tall as its stiles", "Corner-dump.txt", "1=\"496\" 2=\"716\" 3=\"\" 4=\"Eckig 60x20\"",
         "1=\"496\" 2=\"596\" 3=\"\" 4=\"Eckig 60x20\"",
         "a handle hole at x 30 y 526 on the rail's joint, 60 from the stile's end"},
    };
    const auto named = [](const std::set<std::string>& found, const char* value) {
        return std::any_of(found.begin(), found.end(), [&](const std::string& f) {
            return f.rfind("Frame 60, ", 0) == 0 && f.find(value) != std::string::npos;
        });
    };
    const std::set<std::string> before = workshop::FindingTexts(workshop::KindsRules(), sample, rule);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const auto after = PlantedFindings(road, "Corner", c.file, c.text, c.faulty, rule);
        ASSERT_TRUE(after) << "the road wrote no such text in " << c.file;
        EXPECT_FALSE(named(before, c.value)) << "the sample road already has it";
        EXPECT_TRUE(named(*after, c.value)) << "no finding of Frame 60: " << c.value << "; findings:" << Shown(*after);
    }
}

// A square "Glass Door" of mitred members, all four as long as the door, its panel the only board of another
// length: the kitchen holds the rule with its handle on the opening stile over the bottom rail, and the handle
// moved down onto the rail's mitre is found there, the joint as deep as the members are wide (the panel's width
// was taken for it, 477).
TEST(WorkshopKindsFaultsTest, AMitredSquareDoorsJointIsItsMembersWidth)
{
    const fs::path road = road::FixtureFolder("FramedWallDoorHandles");
    const workshop::Workshop sample = workshop::Workshop::Read(road, "FramedWallDoorHandles", SourceDir() / "data");
    const char* rule = "HandlesDrilledInOnePieceClearOfJoints";
    EXPECT_EQ(std::set<std::string>(), workshop::FindingTexts(workshop::KindsRules(), sample, rule));
    const auto after = PlantedFindings(road, "FramedWallDoorHandles",
                                       "NC/FramedWallDoorHandles/Wall 1/008_LW-Tuer-Rahmen-aufrecht.nc",
                                       "G81 X35.00 Y140.00 Z-23 R2 F2000 (D5.00 THROUGH)\r\nT1 M6 S6000 M3\r\n"
                                       "G81 X35.00 Y268.00",
                                       "G81 X35.00 Y60.00 Z-23 R2 F2000 (D5.00 THROUGH)\r\nT1 M6 S6000 M3\r\n"
                                       "G81 X35.00 Y188.00",
                                       rule);
    ASSERT_TRUE(after) << "the road wrote no such handle";
    EXPECT_TRUE(std::any_of(after->begin(), after->end(), [](const std::string& f) {
        return f.rfind("Wall 1, ", 0) == 0 &&
               f.find("a handle hole at x 35 y 60 on the rail's joint, 70 from the stile's end") != std::string::npos;
    })) << "findings:" << Shown(*after);
}

// "Classic frame" drawn open 90 degrees (Wall 4): its rails run its width, its stiles stand between them, and
// the drawing of a leaf turned open gives its height only as it stands turned. The kitchen holds the rule with
// the handle 70 above the lower rail; moved to the stile's end it is on the joint with the rail, and holes in a
// rail near its end are on the stile's joint, a stile's width in.
TEST(WorkshopKindsFaultsTest, AFramedDoorDrawnOpenHasItsJointsWhereItsConstructionPutsThem)
{
    const fs::path road = road::FixtureFolder("FramedWallDoorHandles");
    const workshop::Workshop sample = workshop::Workshop::Read(road, "FramedWallDoorHandles", SourceDir() / "data");
    const char* rule = "HandlesDrilledInOnePieceClearOfJoints";
    EXPECT_EQ(std::set<std::string>(), workshop::FindingTexts(workshop::KindsRules(), sample, rule));
    const char* folder = "NC/FramedWallDoorHandles/Wall 4/";
    const struct {
        const char* fault;
        const char* file;
        const char* text;
        const char* faulty;
        const char* value;
    } cases[] = {
        {"the handle at the stile's end", "039_LW-Tuer-Rahmen-aufrecht.nc",
         "G81 X30.00 Y70.00 Z-23 R2 F2000 (D5.00 THROUGH)\r\nT1 M6 S6000 M3\r\nG81 X30.00 Y198.00",
         "G81 X30.00 Y8.00 Z-23 R2 F2000 (D5.00 THROUGH)\r\nT1 M6 S6000 M3\r\nG81 X30.00 Y136.00",
         "a handle hole at x 30 y 8 on an edge of the member, where it joins the next"},
        {"a handle across the rail's end", "040_LW-Tuer-Rahmen-quer.nc", "(EDGES LEFT= RIGHT= FRONT= BACK=)\r\n",
         "(EDGES LEFT= RIGHT= FRONT= BACK=)\r\nT1 M6 S6000 M3\r\nG81 X30.00 Y40.00 Z-23 R2 F2000 (D5.00 THROUGH)\r\n"
         "T1 M6 S6000 M3\r\nG81 X30.00 Y168.00 Z-23 R2 F2000 (D5.00 THROUGH)\r\n",
         "a handle hole at x 30 y 40 on the rail's joint, 60 from the stile's end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const auto after = PlantedFindings(road, "FramedWallDoorHandles", fs::path(folder) / c.file, c.text,
                                           c.faulty, rule);
        ASSERT_TRUE(after) << "the road wrote no such text in " << c.file;
        EXPECT_TRUE(std::any_of(after->begin(), after->end(), [&](const std::string& f) {
            return f.rfind("Wall 4, ", 0) == 0 && f.find(c.value) != std::string::npos;
        })) << "no finding of Wall 4: " << c.value << "; findings:" << Shown(*after);
    }
}

// "Kitchen three drawers" framed in the modern frame: its bottom drawer front, 346 wide and 216 high, has stiles
// that run its height and rails between them, the rails the longer (226). The bar in the top rail's middle
// holds the rule, 49 from each stile; the same holes in a stile's end are on its joint with the rail (the rule
// took the longer rails for the members that run through, the stiles for the ones between, and found the
// drilled bar on a joint it does not touch).
TEST(WorkshopKindsFaultsTest, AFramedDrawerWiderThanHighHasItsJointsAtItsStilesEnds)
{
    const fs::path road = road::FixtureFolder("FramedFrontHandles");
    const workshop::Workshop sample = workshop::Workshop::Read(road, "FramedFrontHandles", SourceDir() / "data");
    const char* rule = "HandlesDrilledInOnePieceClearOfJoints";
    const auto ofBase1 = [](const std::set<std::string>& found) {
        std::set<std::string> of;
        for (const std::string& f : found)
            if (f.rfind("Base 1, ", 0) == 0)
                of.insert(f);
        return of;
    };
    EXPECT_EQ(std::set<std::string>(), ofBase1(workshop::FindingTexts(workshop::KindsRules(), sample, rule)));
    const auto after = PlantedFindings(road, "FramedFrontHandles", "NC/FramedFrontHandles/Base 1/038_Drawer Frame vert.nc",
                                       "(EDGES LEFT= RIGHT= FRONT= BACK=)\r\n",
                                       "(EDGES LEFT= RIGHT= FRONT= BACK=)\r\nT1 M6 S6000 M3\r\nG81 X30.00 Y40.00 Z-21 R2 "
                                       "F2000 (D5.00 THROUGH)\r\nT1 M6 S6000 M3\r\nG81 X30.00 Y168.00 Z-21 R2 F2000 "
                                       "(D5.00 THROUGH)\r\n",
                                       rule);
    ASSERT_TRUE(after) << "the road wrote no such stile";
    // The stile is too short for both holes clear: each is on a joint.
    const std::string at = "Base 1, drawer 3 Base 1/038_Drawer Frame vert.nc, line ";
    EXPECT_EQ(std::set<std::string>({at + "8: G81 X30.00 Y40.00 Z-21 R2 F2000 (D5.00 THROUGH): a handle hole at x 30 y 40 "
                                          "on the rail's joint, 60 from the stile's end",
                                     at + "10: G81 X30.00 Y168.00 Z-21 R2 F2000 (D5.00 THROUGH): a handle hole at x 30 y "
                                          "168 on the rail's joint, 60 from the stile's end"}),
              ofBase1(*after));
}

// Handles drilled from outside, in the back-side programs of a drawer's front and of the box front piece of
// a drawer without a front of its own: the kitchen holds the handle and box rules as the road wrote it, and
// a back-side hole moved or left out is found on its board.
TEST(WorkshopKindsFaultsTest, HandlesDrilledFromOutsideAreFoundInTheirBoardsBackSide)
{
    const fs::path road = road::FixtureFolder("FrontlessDrawerHandles");
    const workshop::Workshop sample = workshop::Workshop::Read(road, "FrontlessDrawerHandles", SourceDir() / "data");
    for (const char* rule : {"HandlesDrilledInOnePieceClearOfJoints", "DrawerBoxWithinRunnerAndCarcass"})
        EXPECT_EQ(std::set<std::string>(), workshop::FindingTexts(workshop::AllRules(), sample, rule)) << rule;
    const char* rule = "HandlesDrilledInOnePieceClearOfJoints";
    const struct {
        const char* fault;
        const char* file;
        const char* text;
        const char* faulty;
        std::vector<std::string> values;
    } cases[] = {
        {"the front's back-side hole moved", "020_LW-Schublade-Front.nc", "G81 X362.50 Y185.75", "G81 X352.50 Y185.75",
         {"drawer 2 Base 1/020_LW-Schublade-Front.nc, line 8: G81 X352.50 Y185.75 Z-20 R2 F2000 (D5.00 THROUGH): a "
          "handle hole without its second hole",
          "2 handles listed, 1 drilled in the fronts"}},
        {"the front's back-side hole left out", "020_LW-Schublade-Front.nc",
         "G81 X362.50 Y185.75 Z-20 R2 F2000 (D5.00 THROUGH)\r\n", "",
         {"drawer 2 Base 1/020_LW-Schublade-Front.nc", "2 handles listed, 1 drilled in the fronts"}},
        {"the box front piece's back-side hole left out", "023_LW-Schublade-Vorderstueck.nc",
         "G81 X343.50 Y176.25 Z-17 R2 F2000 (D5.00 THROUGH)\r\n", "",
         {"drawer 1 Base 1/023_LW-Schublade-Vorderstueck.nc", "2 handles listed, 1 drilled in the fronts"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const auto after = PlantedFindings(road, "FrontlessDrawerHandles",
                                           fs::path("NC/FrontlessDrawerHandles/Base 1") / c.file, c.text, c.faulty, rule);
        ASSERT_TRUE(after) << "the road wrote no such text in " << c.file;
        for (const std::string& value : c.values)
            EXPECT_TRUE(std::any_of(after->begin(), after->end(),
                                    [&](const std::string& f) {
                                        return f.rfind("Base 1, ", 0) == 0 && f.find(value) != std::string::npos;
                                    }))
                << "no finding of Base 1: " << value << "; findings:" << Shown(*after);
    }
}

namespace {

// A base carcass 600 wide and 560 deep between z 100 and 820 (boards 19, its front at y 0) as the drawing
// gives its boards: fronts and boxes added by hand, each front laid on the carcass (y -19 to 0) or set into
// it (0 to 19).
struct DrawnCabinet {
    workshop::Workshop w;
    workshop::Cabinet& c;

    DrawnCabinet() : c(w.cabinets.emplace_back())
    {
        for (const char* key : {"KseiteL", "KseiteR", "KbodenB", "KbodenT", "Konstruktionsboden", "Schublade-Front",
                                "Schublade-Zarge", "Schublade-Vorderstueck", "Tuer", "Korpusrahmen-horizontal",
                                "Korpusrahmen-vertikal", "Schublade-Rahmen-quer", "Schublade-Rahmen-aufrecht",
                                "Schublade-Fuellung", "Frontblende"})
            w.classes[key] = std::string("LW-") + key;
        c.name = "Base 1";
        Add("KseiteL", 0, 19, 0, 560, 100, 820);
        Add("KseiteR", 581, 600, 0, 560, 100, 820);
        Add("KbodenB", 19, 581, 0, 560, 100, 119);
        Add("KbodenT", 19, 581, 0, 560, 801, 820);
    }
    workshop::Board& Add(const char* key, double x0, double x1, double y0, double y1, double z0, double z1)
    {
        workshop::Board& b = c.boards.emplace_back();
        b.className = w.classes[key];
        b.box.Add({x0, y0, z0});
        b.box.Add({x1, y1, z1});
        return b;
    }
    // A construction board across the carcass, its front edge `back` behind the carcass's.
    void Board(double z0, double back = 0) { Add("Konstruktionsboden", 19, 581, back, 560, z0, z0 + 19); }
    // A drawer: its front from z0 to z1 laid on the carcass or set into it, its box's sides from b0 to b1;
    // a front `thicker` than 19 stands as far forward of its place.
    void Drawer(double z0, double z1, bool inset, double b0, double b1, double thicker = 0, double pulled = 0)
    {
        const int n = c.drawers++;
        workshop::Board& f = inset ? Add("Schublade-Front", 21, 579, -thicker - pulled, 19 - pulled, z0, z1)
                                   : Add("Schublade-Front", 2, 598, -19 - thicker - pulled, -pulled, z0, z1);
        f.front = true, f.drawer = n;
        workshop::Board& s = Add("Schublade-Zarge", 31.5, 50.5, 19 - pulled, 519 - pulled, b0, b1);
        s.front = true, s.drawer = n;
    }
    // A face frame 19 thick before the carcass (y -19 to 0), its stiles and rails 60 wide.
    void FaceFrame()
    {
        Add("Korpusrahmen-vertikal", 0, 60, -19, 0, 100, 820);
        Add("Korpusrahmen-vertikal", 540, 600, -19, 0, 100, 820);
        Add("Korpusrahmen-horizontal", 60, 540, -19, 0, 100, 160);
        Add("Korpusrahmen-horizontal", 60, 540, -19, 0, 760, 820);
    }
    // A drawer front laid on the face frame from z0 to z1, overlaying the stiles by 2, its box from b0 to b1.
    void FramedDrawer(double z0, double z1, double b0, double b1)
    {
        const int n = c.drawers++;
        workshop::Board& f = Add("Schublade-Front", 58, 542, -38, -19, z0, z1);
        f.front = true, f.drawer = n;
        workshop::Board& s = Add("Schublade-Zarge", 72.5, 88.5, 0, 500, b0, b1);
        s.front = true, s.drawer = n;
    }
    // A drawer front built of frame parts from z0 to z1 and x0 to x1, set into the carcass: rails and stiles
    // 60 wide and 22 thick, 3 proud of the carcass (y -3 to 19), the panel between them.
    void PartsDrawer(double z0, double z1, double x0 = 21, double x1 = 579, double face = 0)
    {
        const int n = c.drawers++;
        const auto part = [&](const char* key, double a0, double a1, double y0, double b0, double b1) {
            workshop::Board& b = Add(key, a0, a1, y0, 22 + face, b0, b1);
            b.front = true, b.drawer = n;
        };
        part("Schublade-Rahmen-aufrecht", x0, x0 + 60, face, z0 + 60, z1 - 60);
        part("Schublade-Rahmen-aufrecht", x1 - 60, x1, face, z0 + 60, z1 - 60);
        part("Schublade-Rahmen-quer", x0, x1, face, z0, z0 + 60);
        part("Schublade-Rahmen-quer", x0, x1, face, z1 - 60, z1);
        // A raised panel may stand before its frame's face.
        part("Schublade-Fuellung", x0 + 50, x1 - 50, face - 4, z0 + 50, z1 - 50);
    }
    // A drawer without a front of its own, drawn `out` out: its box front piece from z0 to z1 and x0 to x1
    // (closed it stands in the opening, 16 thick from the carcass's front), its sides from b0 to b1.
    void FrontlessDrawer(double z0, double z1, double b0, double b1, double x0 = 21, double x1 = 579,
                         double out = 300)
    {
        const int n = c.drawers++;
        workshop::Board& f = Add("Schublade-Vorderstueck", x0, x1, -out, 16 - out, z0, z1);
        f.front = true, f.drawer = n;
        workshop::Board& s = Add("Schublade-Zarge", x0 + 3, x0 + 19, -out, 450 - out, b0, b1);
        s.front = true, s.drawer = n;
    }
    // A door in the carcass's front (y 0 to 19) from z0 to z1, mitred along its top onto the carcass top's
    // mitre: its face leans from its front edge at z1 to its back at z1 less its thickness.
    void MitredDoor(double z0, double z1)
    {
        workshop::Door& d = c.doors.emplace_back();
        d.number = int(c.doors.size());
        d.box.Add({0, 0, z0});
        d.box.Add({600, 19, z1});
        workshop::Board& b = Add("Tuer", 0, 600, 0, 19, z0, z1);
        b.front = true, b.door = d.number - 1;
        b.faces.push_back({{0, 0, z1}, {600, 0, z1}, {600, 19, z1 - 19}, {0, 19, z1 - 19}});
    }
    // A blind front in the carcass's front from z0 to z1, mitred along its top as MitredDoor is.
    void MitredBlindFront(double z0, double z1)
    {
        workshop::Board& b = Add("Frontblende", 0, 600, 0, 19, z0, z1);
        b.front = true;
        b.faces.push_back({{0, 0, z1}, {600, 0, z1}, {600, 19, z1 - 19}, {0, 19, z1 - 19}});
    }
    // A door laid on the carcass from z0 to z1; drawn open, the drawing gives only where it stands closed.
    void Door(double z0, double z1, bool open = false)
    {
        workshop::Door& d = c.doors.emplace_back();
        d.number = int(c.doors.size());
        workshop::Box& closed = open ? d.closedBox : d.box;
        closed.Add({2, -19, z0});
        closed.Add({598, 0, z1});
    }
};

}  // namespace

// A front laid on the carcass reaches over its bottom and top; a front set into the carcass stands in its
// opening, within a gap of the boards it meets; a board flush with the carcass's front may close a column
// (an open compartment above a drawer) or stand in the gap between two fronts, a board set back may not; no
// box stands over its front or in a board.
TEST(WorkshopKindsFaultsTest, DrawerFrontsAreJudgedByHowTheyAreHung)
{
    const struct {
        const char* cabinet;
        void (*draw)(DrawnCabinet&);
        const char* finding;  // empty: none
        const char* also = "";  // a second finding
    } cases[] = {
        {"three drawers laid on the carcass", [](DrawnCabinet& k) {
             k.Drawer(102, 398, false, 128.5, 381), k.Drawer(402, 638, false, 448.5, 621);
             k.Drawer(642, 818, false, 672.5, 801);
         }, ""},
        {"three drawers set into the carcass over boards set back behind them", [](DrawnCabinet& k) {
             k.Board(350, 19), k.Board(590, 19);
             k.Drawer(121, 357.5, true, 128.5, 350), k.Drawer(361.5, 597.5, true, 384.5, 590);
             k.Drawer(601.5, 799, true, 640.5, 799);
         }, ""},
        {"three drawers set into the carcass, the top one 1 thicker than the boards are set back", [](DrawnCabinet& k) {
             k.Board(350, 19), k.Board(590, 19);
             k.Drawer(121, 357.5, true, 128.5, 350), k.Drawer(361.5, 597.5, true, 384.5, 590);
             k.Drawer(601.5, 799, true, 640.5, 799, 1);
         }, "Base 1, drawer 3, drawing: set into the carcass, its face at y -1 stands 1 proud of the carcass's face at 0"},
        {"a drawer 20 thick over the carcass's bottom, its back 1 into the carcass", [](DrawnCabinet& k) {
             workshop::Board& f = k.Add("Schublade-Front", 2, 598, -19, 1, 102, 799);
             f.front = true, f.drawer = k.c.drawers++;
         }, "Base 1, drawer 1, drawing: the lowest front starts at 102, set into the carcass, which opens at 119",
         "Base 1, drawer 1, drawing: set into the carcass, its face at y -19 stands 19 proud of the carcass's face at 0"},
        {"a drawer laid on the carcass that stops short of its bottom",
         [](DrawnCabinet& k) { k.Drawer(121, 818, false, 128.5, 801); },
         "Base 1, drawer 1, drawing: the lowest front starts at 121, the carcass at 100"},
        {"a drawer set into the carcass short of its top",
         [](DrawnCabinet& k) { k.Drawer(121, 780, true, 128.5, 780); },
         "Base 1, drawer 1, drawing: the highest front ends at 780, set into the carcass, which opens to 801"},
        {"a drawer set into the carcass over its bottom board",
         [](DrawnCabinet& k) { k.Drawer(110, 799, true, 128.5, 799); },
         "Base 1, drawer 1, drawing: the lowest front starts at 110, set into the carcass, which opens at 119"},
        {"a drawer under an open compartment, on the board over it",
         [](DrawnCabinet& k) { k.Board(290.5), k.Drawer(102, 298, false, 128.5, 290.5); }, ""},
        {"a drawer under an open compartment, short of the board over it",
         [](DrawnCabinet& k) { k.Board(290.5), k.Drawer(102, 280, false, 128.5, 270); },
         "Base 1, drawer 1, drawing: the highest front ends at 280, the carcass at 820"},
        {"a door over a drawer set in under the board between them", [](DrawnCabinet& k) {
             k.Board(290.5), k.Drawer(121, 288.5, true, 128.5, 288.5), k.Door(302, 818);
         }, ""},
        {"a door over a drawer set in under a board set back", [](DrawnCabinet& k) {
             k.Board(290.5, 19), k.Drawer(121, 288.5, true, 128.5, 288.5), k.Door(302, 818);
         }, "Base 1, door 1, drawing: a gap of 13.5 to drawer 1 below (from 302)"},
        {"a door mitred onto the carcass top over a drawer set in under the board between them", [](DrawnCabinet& k) {
             k.Board(290.5), k.Drawer(121, 288.5, true, 128.5, 288.5), k.MitredDoor(292.5, 818);
         }, ""},
        {"a door set into the carcass over its top, not mitred", [](DrawnCabinet& k) {
             k.Board(290.5), k.Drawer(121, 288.5, true, 128.5, 288.5), k.MitredDoor(292.5, 818);
             k.c.boards.back().faces.clear();
         }, "Base 1, door 1, drawing: the highest front ends at 818, set into the carcass, which opens to 801"},
        {"a blind front mitred onto the carcass top over a drawer set in under the board between them",
         [](DrawnCabinet& k) {
             k.Board(290.5), k.Drawer(121, 288.5, true, 128.5, 288.5), k.MitredBlindFront(292.5, 818);
         }, ""},
        {"a blind front set into the carcass over its top, not mitred", [](DrawnCabinet& k) {
             k.Board(290.5), k.Drawer(121, 288.5, true, 128.5, 288.5), k.MitredBlindFront(292.5, 818);
             k.c.boards.back().faces.clear();
         }, "Base 1, blind front 1, drawing: the highest front ends at 818, set into the carcass, which opens to 801"},
        {"a drawer set into the carcass drawn out 300",
         [](DrawnCabinet& k) { k.Drawer(121, 799, true, 128.5, 780, 0, 300); }, ""},
        {"a drawer laid on the carcass drawn out 300, short of its bottom",
         [](DrawnCabinet& k) { k.Drawer(121, 818, false, 128.5, 801, 0, 300); },
         "Base 1, drawer 1, drawing: the lowest front starts at 121, the carcass at 100"},
        {"a box over its front set into the carcass",
         [](DrawnCabinet& k) { k.Drawer(121, 799, true, 128.5, 801); },
         "Base 1, drawer 1, drawing: its box stands from 128.5 to 801, its front from 121 to 799"},
        {"a drawer without a front of its own drawn out, its box front piece in the opening",
         [](DrawnCabinet& k) { k.FrontlessDrawer(120.5, 473, 123.5, 456), k.Drawer(476.5, 818, false, 507.5, 801); }, ""},
        {"a drawer without a front of its own drawn out, its box front piece as high as its box",
         [](DrawnCabinet& k) { k.FrontlessDrawer(123.5, 456, 123.5, 456), k.Drawer(476.5, 818, false, 507.5, 801); },
         "Base 1, drawer 2, drawing: a gap of 20.5 to drawer 1 below (from 476.5)"},
        {"a drawer without a front of its own drawn out, its box front piece as wide as its box",
         [](DrawnCabinet& k) { k.FrontlessDrawer(120.5, 473, 123.5, 456, 40, 560), k.Drawer(476.5, 818, false, 507.5, 801); },
         "Base 1, drawer 1, drawing: set into the carcass from x 40 to 560 in its opening from 19 to 581: open 21 beside it"},
        {"a drawer set into the carcass as narrow as its box",
         [](DrawnCabinet& k) {
             workshop::Board& f = k.Add("Schublade-Front", 31.5, 568.5, 0, 19, 121, 799);
             f.front = true, f.drawer = k.c.drawers++;
         },
         "Base 1, drawer 1, drawing: set into the carcass from x 31.5 to 568.5 in its opening from 19 to 581: open 12.5 beside it"},
        {"two drawers of frame parts set into the carcass, flush with it, their raised panels before their frames",
         [](DrawnCabinet& k) { k.PartsDrawer(121, 459), k.PartsDrawer(463, 799); }, ""},
        {"a drawer of frame parts set into the carcass, its frame 3 thicker than the boards are set back",
         [](DrawnCabinet& k) { k.PartsDrawer(121, 459, 21, 579, -3), k.PartsDrawer(463, 799); },
         "Base 1, drawer 1, drawing: set into the carcass, its face at y -3 stands 3 proud of the carcass's face at 0"},
        {"a drawer of frame parts set into the carcass as narrow as its box",
         [](DrawnCabinet& k) { k.PartsDrawer(121, 459, 31.5, 568.5), k.PartsDrawer(463, 799); },
         "Base 1, drawer 1, drawing: set into the carcass from x 31.5 to 568.5 in its opening from 19 to 581: open 12.5 beside it"},
        {"two drawers on a face frame, over its rails by 2", [](DrawnCabinet& k) {
             k.FaceFrame(), k.FramedDrawer(158, 458, 170, 440), k.FramedDrawer(462, 762, 480, 750);
         }, ""},
        {"a drawer on a face frame short of its lower rail", [](DrawnCabinet& k) {
             k.FaceFrame(), k.FramedDrawer(170, 458, 180, 440), k.FramedDrawer(462, 762, 480, 750);
         }, "Base 1, drawer 1, drawing: the lowest front starts at 170, the carcass at 100"},
        {"a drawer without a front of its own on a face frame, its piece within the frame's opening",
         [](DrawnCabinet& k) {
             k.FaceFrame(), k.FramedDrawer(158, 458, 170, 440), k.FrontlessDrawer(461.5, 758.5, 480, 750, 61.5, 538.5);
         }, ""},
        {"a drawer without a front of its own on a face frame, its piece as wide as its box",
         [](DrawnCabinet& k) {
             k.FaceFrame(), k.FramedDrawer(158, 458, 170, 440), k.FrontlessDrawer(461.5, 758.5, 480, 750, 72.5, 527.5);
         }, "Base 1, drawer 2, drawing: set into the carcass from x 72.5 to 527.5 in its opening from 60 to 540: open 12.5 beside it"},
        {"two drawers without fronts of their own behind a door drawn open, on spacers clear of its plates",
         [](DrawnCabinet& k) {
             k.Door(102, 818, true);
             k.FrontlessDrawer(120.5, 456, 123.5, 440, 30, 579.5, 0), k.FrontlessDrawer(476.5, 799, 479.5, 780, 30, 579.5, 0);
         }, ""},
        {"the same drawers drawn 250 out through the open door",
         [](DrawnCabinet& k) {
             k.Door(102, 818, true);
             k.FrontlessDrawer(120.5, 456, 123.5, 440, 30, 579.5, 250), k.FrontlessDrawer(476.5, 799, 479.5, 780, 30, 579.5, 250);
         }, ""},
        {"a box into the board above it", [](DrawnCabinet& k) {
             k.Board(290.5), k.Drawer(102, 298, false, 128.5, 295);
         }, "Base 1, drawer 1, drawing: its box from 128.5 to 295 reaches into LW-Konstruktionsboden from 290.5 to 309.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cabinet);
        DrawnCabinet k;
        c.draw(k);
        const std::set<std::string> found = workshop::FindingTexts(workshop::KindsRules(), k.w, "DrawerFrontsFillTheFront");
        std::ostringstream shown;
        for (const std::string& f : found)
            shown << "\n  " << f;
        std::set<std::string> expected;
        for (const char* f : {c.finding, c.also})
            if (*f)
                expected.insert(f);
        EXPECT_EQ(expected, found) << shown.str();
    }
}

// The lists round a size to a tenth, a half up: a door cut 590.05 wide is listed 590.1 (in binary a hair more
// than 0.05 off), and is its program's size in the lists and the parts export; listed 590.2 it is not.
TEST(WorkshopKindsFaultsTest, ASizeListedRoundedHalfUpIsItsProgramsSize)
{
    const fs::path road = road::FixtureFolder("Kitchen");
    for (const char* listed : {"590.1", "590.2"}) {
        SCOPED_TRACE(listed);
        TempFolder copy;
        workshop::CopyRoad(road, copy.path(), "Kitchen");
        const auto change = [&](const char* file, const std::string& from, const std::string& to) {
            const fs::path path = copy.path() / file;
            std::string text = ReadFileBytes(path);
            const size_t at = text.find(from);
            ASSERT_NE(std::string::npos, at) << file;
            text.replace(at, from.size(), to);
            WriteFileBytes(path, text);
        };
        std::string comma = listed;
        comma[3] = ',';
        change("NC/Kitchen/Base 1/015_LW-Tuer.nc", "(SIZE 716.00 X 596.00 X 19.00", "(SIZE 716.00 X 590.05 X 19.00");
        change("Lists/List (Cutting List) - Kitchen.csv", "29,Chipboard white 19 mm,1,716.0,596.0,19.0,",
               std::string("29,Chipboard white 19 mm,1,716.0,") + listed + ",19.0,");
        change("Kitchen parts.csv", "\"SP-W19\";716,0;596,0;19,0;1;\"along\";\"EB-W2\";\"EB-W2\";\"EB-W2\";\"EB-W2\";;\"P1-SP-W19\"",
               "\"SP-W19\";716,0;" + comma + ";19,0;1;\"along\";\"EB-W2\";\"EB-W2\";\"EB-W2\";\"EB-W2\";;\"P1-SP-W19\"");
        const workshop::Workshop w = workshop::Workshop::Read(copy.path(), "Kitchen", SourceDir() / "data");
        std::set<std::string> found = workshop::FindingTexts(workshop::KindsRules(), w, "ListSizeIsProgramSize");
        const std::set<std::string> programs = workshop::FindingTexts(workshop::ListRules(), w, "EveryBoardPartHasItsProgram");
        found.insert(programs.begin(), programs.end());
        const bool door = std::any_of(found.begin(), found.end(), [](const std::string& f) {
            return f.rfind("Base 1, ", 0) == 0 && f.find("590") != std::string::npos;
        });
        std::ostringstream shown;
        for (const std::string& f : found)
            shown << "\n  " << f;
        EXPECT_EQ(std::string(listed) == "590.2", door) << shown.str();
    }
}

// The lists give a size to a tenth and the programs to a hundredth: a door cut 596.05 wide is listed 596.1
// when it is 596.0501 wide, and both are its size (the size rules take the lists' half tenth and the
// programs' half hundredth); a program 596.04 wide is not the piece the lists give 596.1.
TEST(WorkshopKindsFaultsTest, AListsTenthHoldsTheProgramsHundredthOfTheSameCut)
{
    const fs::path road = road::FixtureFolder("Kitchen");
    const struct {
        const char* cut;
        bool found;
    } cases[] = {{"596.05", false}, {"596.04", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cut);
        TempFolder copy;
        workshop::CopyRoad(road, copy.path(), "Kitchen");
        const auto change = [&](const char* name, const std::string& from, const std::string& to) {
            const fs::path file = copy.path() / name;
            std::string text = ReadFileBytes(file);
            const size_t at = text.find(from);
            ASSERT_NE(std::string::npos, at) << "the road wrote no such text in " << name;
            text.replace(at, from.size(), to);
            WriteFileBytes(file, text);
        };
        change("Lists/List (Cutting List) - Kitchen.csv", "29,Chipboard white 19 mm,1,716.0,596.0,19.0,",
               "29,Chipboard white 19 mm,1,716.0,596.1,19.0,");
        change("Kitchen parts.csv", "716,0;596,0;19,0", "716,0;596,1;19,0");
        change("NC/Kitchen/Base 1/015_LW-Tuer.nc", "(SIZE 716.00 X 596.00 X 19.00",
               std::string("(SIZE 716.00 X ") + c.cut + " X 19.00");
        const std::set<std::string> after = workshop::FindingTexts(
            workshop::KindsRules(), workshop::Workshop::Read(copy.path(), "Kitchen", SourceDir() / "data"),
            "ListSizeIsProgramSize");
        const bool found = std::any_of(after.begin(), after.end(), [&](const std::string& f) {
            return f.rfind("Base 1, ", 0) == 0 && f.find(std::string("the program cuts 716 x ") + c.cut) != std::string::npos;
        });
        EXPECT_EQ(c.found, found);
    }
}

// The board a hinge's plate is looked for on is the carcass side or middle side, not the face frame's stile or
// the middle side's frame piece before it: a stile or piece as narrow as a side (50 or 40 wide) was taken for
// the side, and the plates on their packings on the real side read as missing.
TEST(WorkshopKindsFaultsTest, TheSideBesideAHingeIsTheCarcassSideNotTheFrameStile)
{
    for (const double stile : {40.0, 50.0, 60.0}) {
        SCOPED_TRACE(stile);
        DrawnCabinet k;
        k.Add("Korpusrahmen-vertikal", 0, stile, -19, 0, 100, 820);
        k.Add("Korpusrahmen-vertikal", 600 - stile, 600, -19, 0, 100, 820);
        // A left-hinged door's cup 22.5 in from its edge, the door overlaying the stile by 2.
        const workshop::Board* side = workshop::SideBesideHinge(k.w, k.c, {stile - 2 + 22.5, -30, 300});
        ASSERT_NE(nullptr, side);
        EXPECT_EQ("LW-KseiteL", side->className);
    }
    // A door hinged onto a middle side with a frame piece of its own 40 wide: the middle side, not the piece.
    DrawnCabinet k;
    for (const char* key : {"Mittelwand", "Frontrahmen-vertikal"})
        k.w.classes[key] = std::string("LW-") + key;
    k.Add("Mittelwand", 290.5, 309.5, 0, 560, 119, 801);
    k.Add("Frontrahmen-vertikal", 280, 320, -19, 0, 119, 801);
    const workshop::Board* side = workshop::SideBesideHinge(k.w, k.c, {318 + 22.5, -30, 300});
    ASSERT_NE(nullptr, side);
    EXPECT_EQ("LW-Mittelwand", side->className);
}

// Chamfered fronts (the fixture's drawer fronts 3 x 3 on their four visible edges; Base 3's door 4 wide and 2 deep
// on its long edges, 6 x 1 at its top, none at its bottom): each chamfer is cut by a program as drawn, along its
// edge. A drawer front has no back-side program: its only program cuts them, the saw tilted toward the other
// face. A chamfer left out (a flat one too, 6 x 1, whose face lies within 10 degrees of the board's), its width and
// depth swapped, one cut as a mitre through the board, and one whose path lies its width in from the edge (the
// taken-in face's edge, not the blank's) are each a fault.
TEST(WorkshopKindsFaultsTest, AChamferedFrontsProgramCutsEachChamferAsDrawn)
{
    const char* kitchen = "ChamferedDrawers";
    const fs::path road = road::FixtureFolder(kitchen);
    const workshop::Workshop sample = workshop::Workshop::Read(road, kitchen, SourceDir() / "data");
    const char* rule = "EveryChamferedEdgeCutByAProgram";
    EXPECT_TRUE(workshop::FindingTexts(workshop::KindsRules(), sample, rule).empty())
        << Shown(workshop::FindingTexts(workshop::KindsRules(), sample, rule));
    const char* drawerFront = "NC/ChamferedDrawers/Base 2/062_LW-Schublade-Front.nc";
    const char* door = "NC/ChamferedDrawers/Base 3/085_LW-Tuer.nc";
    struct Case {
        const char* fault;
        const char* file;
        const char* text;
        const char* faulty;
        const char* finding;
    } cases[] = {
        {"a drawer front's chamfer left out", drawerFront,
         "(CHAMFER 3.00 X 3.00 AT -45.00 DEGREES)\r\nG0 X1.50 Y0.00\r\nG1 Z-3.00\r\nG1 X1.50 Y249.08\r\nG0 Z5\r\n", "",
         "Base 2, Base 2/062_LW-Schublade-Front.nc, drawing: drawn with 4 chamfered edges, "
         "Base 2/062_LW-Schublade-Front.nc cut 3"},
        {"width and depth swapped", door, "(CHAMFER 4.00 X 2.00 AT -26.57 DEGREES)\r\nG0 X0.00 Y594.00",
         "(CHAMFER 2.00 X 4.00 AT -63.43 DEGREES)\r\nG0 X0.00 Y594.00",
         "drawn with chamfers 4 x 2, 4 x 2, 6 x 1 (width x depth), Base 3/085_LW-Tuer.nc cut 2 x 4, 4 x 2, 6 x 1"},
        {"the flat chamfer left out", door,
         "(CHAMFER 6.00 X 1.00 AT -9.46 DEGREES)\r\nG0 X3.00 Y596.00\r\nG1 Z-1.00\r\nG1 X3.00 Y0.00\r\nG0 Z5\r\n", "",
         "drawn with 3 chamfered edges, Base 3/085_LW-Tuer.nc cut 2"},
        {"a chamfer cut as a mitre through the board", door,
         "(CHAMFER 4.00 X 2.00 AT -26.57 DEGREES)\r\nG0 X0.00 Y2.00",
         "(MITRE 4.00 X 19.00 AT -78.11 DEGREES, SAW TILTED TOWARD 0.00)\r\nG0 X0.00 Y2.00",
         "drawn with 3 chamfered edges, Base 3/085_LW-Tuer.nc cut 2"},
        {"its path off the edge", door, "G0 X3.00 Y596.00\r\nG1 Z-1.00\r\nG1 X3.00 Y0.00",
         "G0 X6.00 Y596.00\r\nG1 Z-1.00\r\nG1 X6.00 Y0.00",
         "line 33: a chamfer 6 wide along X6 Y596 to X6 Y0, not half its width in from an edge of 756 x 596"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const auto found = PlantedFindings(road, kitchen, c.file, c.text, c.faulty, rule);
        ASSERT_TRUE(found) << "the road wrote no such text in " << c.file;
        EXPECT_NE(std::string::npos, Shown(*found).find(c.finding)) << c.finding << "; findings:" << Shown(*found);
    }
}
