// Each rule of the workshop's check fails where the workshop would refuse the board: a copy of the sample
// kitchen's road (the fixture's drawing dump, NC programs, lists and classes) with one NC program or one
// cabinet's fittings list changed as a fault would change it, and the rule names the cabinet, the board (or
// the list) and the value of the fault.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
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

namespace {

std::set<std::string> Findings(const workshop::Workshop& w, const std::string& rule)
{
    std::vector<workshop::Rule> rules = workshop::DoorRules();
    rules.insert(rules.end(), workshop::InteriorRules().begin(), workshop::InteriorRules().end());
    rules.insert(rules.end(), workshop::JointRules().begin(), workshop::JointRules().end());
    rules.insert(rules.end(), workshop::PriceRules().begin(), workshop::PriceRules().end());
    return workshop::FindingTexts(rules, w, rule);
}

// A text to find in or write into an output, its lines ended as the output ends them (a program's CR LF).
std::string InLinesOf(const std::string& output, std::string text)
{
    if (output.find("\r\n") != std::string::npos)
        for (size_t n = text.find('\n'); n != std::string::npos; n = text.find('\n', n + 2))
            text.insert(n, "\r");
    return text;
}

// The rule's findings on a copy of a road whose program of the unit (Base 1) has one text replaced as a fault
// would replace it; none when the road wrote no such text.
std::optional<std::set<std::string>> PlantedFindings(const fs::path& road, const std::string& kitchen,
                                                     const std::string& board, const std::string& text,
                                                     const std::string& faulty, const std::string& rule,
                                                     const std::string& unit = "Base 1")
{
    TempFolder copy;
    workshop::CopyRoad(road, copy.path(), kitchen);
    const fs::path file = copy.path() / "NC" / kitchen / unit / board;
    std::string bytes = ReadFileBytes(file);
    const std::string from = InLinesOf(bytes, text), to = InLinesOf(bytes, faulty);
    const size_t at = bytes.find(from);
    if (at == std::string::npos)
        return std::nullopt;
    bytes.replace(at, from.size(), to);
    WriteFileBytes(file, bytes);
    return Findings(workshop::Workshop::Read(copy.path(), kitchen, SourceDir() / "data"), rule);
}

std::string Shown(const std::set<std::string>& found)
{
    std::ostringstream shown;
    for (const std::string& f : found)
        shown << "\n  " << f;
    return shown.str();
}

}  // namespace

TEST(WorkshopCheckFaultsTest, EachRuleNamesTheCabinetBoardAndValueOfAFault)
{
    const fs::path road = road::FixtureFolder("Kitchen");
    const workshop::Workshop sample = workshop::Workshop::Read(road, "Kitchen", SourceDir() / "data");
    // Each fault: the program's line as the road wrote it and as the fault makes it (empty: the line gone).
    const struct {
        const char* rule;
        const char* fault;
        const char* program;  // below NC/Kitchen/, or a list below the road's folder (Lists/...) or its dump
        const char* line;
        const char* faulty;
        const char* cabinet;
        const char* value;  // a text of the finding's value
        const char* named = nullptr;  // the file the finding names, when not the one made faulty
    } cases[] = {
        {"CupsOnTheHingeEdge", "a door without cups", "Base 1/015_LW-Tuer.nc",
         "G81 X596.5 Y22.5 Z-12.5 R2 F2000 (D35.00)\nT3 M6 S6000 M3\nG81 X116.5 Y22.5 Z-12.5 R2 F2000 (D35.00)\n", "",
         "Base 1", "no hinge cup; the drawing has 2 hinges"},
        {"CupsOnTheHingeEdge", "a cup at the wrong distance", "Base 1/015_LW-Tuer.nc",
         "G81 X116.5 Y22.5 Z-12.5 R2 F2000 (D35.00)", "G81 X116.5 Y30 Z-12.5 R2 F2000 (D35.00)", "Base 1",
         "cup centre 30 from the door's edge; HI-110's cup distance puts it 22.5 or 23.5"},
        {"CupsOnTheHingeEdge", "a cup of another size", "Base 1/015_LW-Tuer.nc",
         "G81 X116.5 Y22.5 Z-12.5 R2 F2000 (D35.00)", "G81 X116.5 Y22.5 Z-12.5 R2 F2000 (D30.00)", "Base 1",
         "cup of 30 across; HI-110 has 35"},
        // A mitre along the hinge edge takes the back face in by its width: the cups count from its inner line.
        {"CupsOnTheHingeEdge", "the hinge edge mitred under its cups", "Base 1/015_LW-Tuer.nc",
         "G81 X116.5 Y22.5 Z-12.5 R2 F2000 (D35.00)\n",
         "G81 X116.5 Y22.5 Z-12.5 R2 F2000 (D35.00)\n(MITRE 19.00 X 19.00 AT 45.00 DEGREES, SAW TILTED TOWARD 0.00)\n"
         "G0 X0.00 Y9.50\nG1 Z-19.00\nG1 X716.00 Y9.50\nG0 Z5\n",
         "Base 1", "cup centre 3.5 from the door's edge; HI-110's cup distance puts it 22.5 or 23.5"},
        {"FixingsBesideEachCup", "a missing dowel", "Base 1/015_LW-Tuer.nc", "G81 X94 Y32 Z-9.5 R2 F2000 (D8.00)\n",
         "", "Base 1", "no pair of fixings 45 apart and 9.5 deep beside the cup (HI-110)"},
        {"PlateAtEachCupOnTheHingeSide", "a missing plate", "Base 1/002_LW-KseiteL.nc",
         "G81 X601.50 Y37.00 Z-0.50 R2 F2000 (PUNCH D5.00)\n", "", "Base 1",
         "no plate punched at x 601.5 on the front row y 37 for door 1's hinge 701.5 high"},
        {"PlateAtEachCupOnTheHingeSide", "a plate off the front row", "Base 1/002_LW-KseiteL.nc",
         "G81 X601.50 Y37.00 Z-0.50 R2 F2000 (PUNCH D5.00)", "G81 X601.50 Y69.00 Z-0.50 R2 F2000 (PUNCH D5.00)",
         "Base 1", "a plate at y 69"},
        // Base 1's door carries a lock in place of a handle: Tall 1's lower door has the handle.
        {"HandleAwayFromTheCups", "the handle moved to the hinge edge", "Tall 1/080_LW-Tuer.nc",
         "G81 X60.00 Y546.00 Z-20 R2 F2000 (D5.00 THROUGH)", "G81 X60.00 Y50.00 Z-20 R2 F2000 (D5.00 THROUGH)",
         "Tall 1", "a handle hole 50 from the hinge edge, on the half of the cups"},
        {"HandleAwayFromTheCups", "a door without its handle's holes", "Tall 1/080_LW-Tuer.nc",
         "G81 X60.00 Y546.00 Z-20 R2 F2000 (D5.00 THROUGH)\nT1 M6 S6000 M3\nG81 X60.00 Y418.00 Z-20 R2 F2000 (D5.00 "
         "THROUGH)\n",
         "", "Tall 1", "no handle holes for the door's handle Bar-Handle-128"},
        {"HingeCountOfTheHeight", "a hinge too few", "Base 1/015_LW-Tuer.nc", "G81 X596.5 Y22.5 Z-12.5 R2 F2000 (D35.00)\n",
         "", "Base 1", "1 hinges on a door 716 high; 2 by the height rule"},
        {"RightDoorMirrorsItsLeftTwin", "a twin's handle moved", "Wardrobe/110_LW-Tuer.nc",
         "G81 X60.00 Y178.00 Z-20 R2 F2000 (D5.00 THROUGH)", "G81 X80.00 Y178.00 Z-20 R2 F2000 (D5.00 THROUGH)",
         "Wardrobe",
         "D5 through 218.5 from the hinge edge, 1916 up where its left twin Wardrobe door 1 Wardrobe/109_LW-Tuer.nc "
         "has D5 through 218.5 from the hinge edge, 1936 up"},
        {"ToolBeforeEachDrilling", "a row without its tool call, the program's first drilling", "Base 1/003_LW-KseiteR.nc",
         "(GRID 21 X 32.00)\nT1 M6 S6000 M3\nG81 X41.50 Y37.00 Z-12.00 R2 T1", "(GRID 21 X 32.00)\nG81 X41.50 Y37.00 Z-12.00 R2 T1",
         "Base 1", "drilled with T1 without its call; D5 is T1"},
        {"NoTwoHolesOfAFaceMeet", "a runner hole moved next to another", "Drawers/016_LW-KseiteL.nc",
         "G81 X361.5 Y69 Z-12 R2 F2000 (D5.00)", "G81 X361.5 Y40 Z-12 R2 F2000 (D5.00)", "Drawers",
         "a hole at x 361.5 y 40 runs into the hole at x 361.5 y 37"},
        // As a straight plate whose catalogue row gave its two screws no distance drilled them.
        {"NoTwoHolesOfAFaceMeet", "a plate's two screw holes drilled at one place", "Base 1/002_LW-KseiteL.nc",
         "G81 X601.50 Y37.00 Z-0.50 R2 F2000 (PUNCH D5.00)",
         "G81 X601.50 Y37.00 Z-0.50 R2 F2000 (PUNCH D5.00)\nT1 M6 S6000 M3\nG81 X601.5 Y37 Z-13 R2 F2000 (D5.00)\n"
         "T1 M6 S6000 M3\nG81 X601.5 Y37 Z-13 R2 F2000 (D5.00)",
         "Base 1", "a hole at x 601.5 y 37 runs into the hole at x 601.5 y 37"},
        {"RowsBetweenTheBoards", "a row starting inside the bottom board", "Base 1/003_LW-KseiteR.nc",
         "G81 X41.50 Y515.00 Z-12.00 R2 T1", "G81 X9.50 Y515.00 Z-12.00 R2 T1", "Base 1",
         "a row hole at x 9.5 y 515 in the bottom's joint"},
        // A pin of a board joined to the side is its joint; a bearing's thinner screw hole there is none.
        {"RowsBetweenTheBoards", "a shelf's pin drilled beside a row hole", "Base 1/003_LW-KseiteR.nc",
         "G81 X9.5 Y452 Z-12 R2 F2000 (D8.00)\n",
         "G81 X9.5 Y452 Z-12 R2 F2000 (D8.00)\nT2 M6 S6000 M3\nG81 X300 Y100 Z-12 R2 F2000 (D8.00)\n", "Base 1",
         "a row hole at x 297.5 y 37 in the joint of G81 X300 Y100 Z-12 R2 F2000 (D8.00)"},
        {"RunnersOnTheRowAlike", "a runner drilled otherwise in one cabinet", "Drawers/016_LW-KseiteL.nc",
         "G81 X585.5 Y293 Z-12 R2 F2000 (D5.00)", "G81 X585.5 Y261 Z-12 R2 F2000 (D5.00)", "Drawers",
         "runner holes at x 585.5 y 37, 69, 261 where Drawers Drawers/016_LW-KseiteL.nc of the same depth has y 37, 69, 293"},
        {"RunnersOnTheRowAlike", "a runner off the front row", "Drawers/016_LW-KseiteL.nc",
         "G81 X41.5 Y37 Z-12 R2 F2000 (D5.00)", "G81 X41.5 Y40 Z-12 R2 F2000 (D5.00)", "Drawers",
         "runner holes at x 41.5 y 40, 69, 293, the first not on the front row 37"},
        {"CamBoltPassage", "a bolt passage off the cam's axis", "Base 1/005_LW-KbodenT.nc", "G0 X0.00 Y50.00 Z9.50",
         "G0 X0.00 Y60.00 Z9.50", "Base 1", "no bolt passage D8 34 deep from the end at x 0 to the cam at y 50"},
        {"EveryCountedCamHousedWithItsPassage", "a cam's housing left out", "Base 1/007_LW-KbodenB.nc",
         "G81 X538 Y50 Z-13.5 R2 F2000 (D15.00)\n", "", "Base 1",
         "a bolt passage into the end at x 562 y 50 without its cam's housing 24 in"},
        {"EveryCountedCamHousedWithItsPassage", "a cam counted that is not drilled",
         "Lists/Cabinets/List (Functional Hardware) - Base 1.csv",
         "NB-CO15,Cam connector 15,Nordbeschlag,Base 1,8,", "NB-CO15,Cam connector 15,Nordbeschlag,Base 1,9,", "Base 1",
         "9 cams counted; 8 housings D15 13.5 deep and 8 passages D8 34 deep drilled"},
        {"EveryCountedBoltInTheBoardItJoins", "a bolt hole beside its cam's passage", "Base 1/002_LW-KseiteL.nc",
         "G81 X9.5 Y50 Z-8 R2 F2000 (D5.00)", "G81 X9.5 Y60 Z-8 R2 F2000 (D5.00)", "Base 1",
         "a bolt's half of a joint at 60 of 552 without its other half"},
        {"EveryCountedSocketDrilled", "a socket counted that is not drilled",
         "Lists/Cabinets/List (Functional Hardware) - Base 1.csv",
         "NB-BO34,Connector bolt 34,Nordbeschlag,Base 1,8,piece,0.10,0.80, EUR",
         "NB-BO34,Connector bolt 34,Nordbeschlag,Base 1,8,piece,0.10,0.80, EUR\n"
         "12,NB-SO8,Socket 8,Nordbeschlag,Base 1,2,piece,0.08,0.16, EUR",
         "Base 1", "2 sockets counted; 0 holes D10 10 deep drilled"},
        {"EveryCountedPinInBothBoards", "a plinth pin's hole moved along its board's end", "Base 1/009_LW-Sockel-links.nc",
         "G0 X30.00 Y533.00 Z9.50", "G0 X40.00 Y533.00 Z9.50", "Base 1",
         "a wooden pin's hole at 40 of 100 without its other half"},
        {"EveryCountedPinInBothBoards", "a pin counted that is not drilled",
         "Lists/Cabinets/List (Functional Hardware) - Base 1.csv", "HS-WP835,Wooden pin 8 x 35,Holm & Sohn,Base 1,20,",
         "HS-WP835,Wooden pin 8 x 35,Holm & Sohn,Base 1,22,", "Base 1",
         "22 pins counted; 20 holes D8 in a face and 20 in an end drilled"},
        // As a pin record without its drilling's sizes: the end's drilling left out, the face's kept.
        {"EveryCountedPinInBothBoards", "a pin's drilling into the board's end left out", "Base 1/005_LW-KbodenT.nc",
         "(DRILL FROM links D8.00 DEPTH 22.00 AT Z9.50)\nT4 M6 S6000 M3\nG0 X0.00 Y100.00 Z9.50\nG0 Z50\n", "",
         "Base 1", "20 pins counted; 20 holes D8 in a face and 19 in an end drilled",
         "Lists/Cabinets/List (Functional Hardware) - Base 1.csv"},
        {"EveryCountedLevellerOnADrilledPlate", "a plate's screw hole beside the plate", "Base 1/007_LW-KbodenB.nc",
         "G81 X551 Y30 Z-10 R2 F2000 (D5.00)", "G81 X551 Y130 Z-10 R2 F2000 (D5.00)", "Base 1",
         "the levellers stand at 31/50, 31/50, 31/70, 31/70"},
        // Half a millimetre off, on the side of a half the whole-millimetre rounding took for its leveller's.
        {"EveryCountedLevellerOnADrilledPlate", "a plate's screw hole 2 along", "Base 1/007_LW-KbodenB.nc",
         "G81 X551 Y30 Z-10 R2 F2000 (D5.00)", "G81 X553 Y30 Z-10 R2 F2000 (D5.00)", "Base 1",
         "plates drilled at 30.5/50, 31/50, 31/70, 31/70"},
        {"EveryCountedLevellerOnADrilledPlate", "a leveller counted without its plate",
         "Lists/Cabinets/List (Functional Hardware) - Base 1.csv",
         "NB-LV100,Leg leveller 80-150,Nordbeschlag,Base 1,4,", "NB-LV100,Leg leveller 80-150,Nordbeschlag,Base 1,5,",
         "Base 1", "5 levellers counted on 4 plates"},
        // Both passages into one end of Tall 1's fixed shelf left out: its cams there join nothing.
        {"EveryFixedShelfJoinedAtBothEnds", "a fixed shelf's drillings into one end left out",
         "Tall 1/061_LW-Konstruktionsboden.nc",
         "(DRILL FROM rechts D8.00 DEPTH 34.00 AT Z9.50)\nT4 M6 S6000 M3\nG0 X0.00 Y50.00 Z9.50\nG0 Z50\n"
         "(DRILL FROM rechts D8.00 DEPTH 34.00 AT Z9.50)\nT4 M6 S6000 M3\nG0 X0.00 Y502.00 Z9.50\nG0 Z50\n",
         "", "Tall 1", "a fixed shelf 562 across joined at one end only", "Tall 1/060_LW-Konstruktionsboden.nc"},
        {"EveryHoleWithinItsBoard", "the back row at the side's back edge", "Base 1/002_LW-KseiteL.nc",
         "G81 X41.50 Y515.00 Z-12.00 R2 T1", "G81 X41.50 Y552.00 Z-12.00 R2 T1", "Base 1",
         "a hole D5 at x 73.5 y 552 reaching out of the board 720 x 552"},
        {"EveryHoleWithinItsBoard", "a pin's hole breaking out of the side's end", "Base 1/002_LW-KseiteL.nc",
         "G81 X9.5 Y100 Z-12 R2 F2000 (D8.00)", "G81 X3.5 Y100 Z-12 R2 F2000 (D8.00)", "Base 1",
         "a hole D8 at x 3.5 y 100 reaching out of the board 720 x 552 (its centre 4 in from each edge at least)"},
        {"EveryHoleWithinItsBoard", "a passage drilled from beyond the board's end", "Base 1/005_LW-KbodenT.nc",
         "G0 X0.00 Y50.00 Z9.50", "G0 X-9.50 Y50.00 Z9.50", "Base 1",
         "an edge drilling D8 at x -9.5 y 50 z 9.5 on no edge of the board 562 x 552"},
        {"EveryHoleWithinItsBoard", "a passage at the end's corner", "Base 1/005_LW-KbodenT.nc",
         "G0 X0.00 Y50.00 Z9.50", "G0 X0.00 Y550.00 Z9.50", "Base 1",
         "an edge drilling D8 at x 0 y 550 z 9.5 reaching out of its edge 552 long"},
        {"EveryHoleWithinItsBoard", "a passage breaking out of the board's face", "Base 1/005_LW-KbodenT.nc",
         "(DRILL FROM rechts D8.00 DEPTH 34.00 AT Z9.50)", "(DRILL FROM rechts D8.00 DEPTH 34.00 AT Z2.00)", "Base 1",
         "an edge drilling D8 at x 0 y 50 z 2 reaching out of the board's thickness 19"},
        {"EveryHoleWithinItsBoard", "a drawn row hole at the side's front edge", "Kitchen-dump.txt",
         "matrix=0,0,-1,0,-1,0,-1,0,0,19.02,37,141.5 ", "matrix=0,0,-1,0,-1,0,-1,0,0,19.02,1,141.5 ", "Base 1",
         "a hole D5 drawn at (19.02, 1, 141.5): its centre 1 inside the board's face, within its radius 2.5 of the edge",
         "Base 1/002_LW-KseiteL.nc"},
        {"EveryHoleWithinItsBoard", "a drawn row hole turned along the side's face", "Kitchen-dump.txt",
         "matrix=0,0,-1,0,-1,0,-1,0,0,19.02,37,141.5 ", "matrix=0,0,-1,1,0,0,0,-1,0,19,37.02,141.5 ", "Base 1",
         "a hole D5 drawn at (19, 37.02, 141.5) on no face of the board square to it", "Base 1/002_LW-KseiteL.nc"},
        {"EveryHoleWithinItsBoard", "a drawn row hole pointing out of the side", "Kitchen-dump.txt",
         "matrix=0,0,-1,0,-1,0,-1,0,0,19.02,37,141.5 ", "matrix=0,0,1,0,-1,0,1,0,0,19.02,37,141.5 ", "Base 1",
         "a hole D5 drawn at (19.02, 37, 141.5) drilled out of the board, away from its face", "Base 1/002_LW-KseiteL.nc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + ": " + c.fault);
        TempFolder copy;
        workshop::CopyRoad(road, copy.path(), "Kitchen");
        const bool inRoad = std::string(c.program).rfind("Lists/", 0) == 0 || std::string(c.program) == "Kitchen-dump.txt";
        const fs::path file = inRoad ? copy.path() / c.program : copy.path() / "NC" / "Kitchen" / c.program;
        std::string text = ReadFileBytes(file);
        // The template ends its lines with CR LF.
        const auto lines = [&text](std::string s) {
            for (size_t i = s.find('\n'); i != std::string::npos && text.find("\r\n") != std::string::npos;
                 i = s.find('\n', i + 2))
                s.replace(i, 1, "\r\n");
            return s;
        };
        const std::string line = lines(c.line);
        const size_t at = text.find(line);
        ASSERT_NE(std::string::npos, at) << "the road wrote no such line:\n" << text;
        text.replace(at, line.size(), lines(c.faulty));
        WriteFileBytes(file, text);

        const std::set<std::string> before = Findings(sample, c.rule);
        const std::set<std::string> after =
            Findings(workshop::Workshop::Read(copy.path(), "Kitchen", SourceDir() / "data"), c.rule);
        std::vector<std::string> added;
        std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
        const std::string program = fs::path(c.named ? c.named : c.program).filename().string();
        const bool named = std::any_of(added.begin(), added.end(), [&](const std::string& f) {
            return f.rfind(std::string(c.cabinet) + ", ", 0) == 0 && f.find(program) != std::string::npos &&
                   f.find(c.value) != std::string::npos;
        });
        std::ostringstream shown;
        for (const std::string& f : added)
            shown << "\n  " << f;
        EXPECT_TRUE(named) << "no finding of " << c.cabinet << ", " << program << ": " << c.value << "; new findings:"
                           << shown.str();
    }
}

// A nailer behind the back is joined to the top board along its length: its cams sit 24 in from that long
// edge and their passages enter it on the cams' axes; a passage off the axis fails, as at a board's end.
TEST(WorkshopCheckFaultsTest, ACamJoinedAtALongEdgeTakesItsPassageFromThatEdge)
{
    const fs::path road = road::FixtureFolder("Kitchen");
    const std::string head = "%099_LW-RWAufhaenger-oben\n(SAMPLE ROUTER - Sample - Router 1)\nG90 G71\n"
                             "(WORKPIECE LW-RWAufhaenger-oben P8-SP-W19 UNIT Base 1)\n"
                             "(SIZE 412.00 X 80.00 X 19.00 MATERIAL SP-W19 GRAIN along COUNT 1)\n"
                             "T7 M6 S6000 M3\nG81 X362 Y56 Z-13.5 R2 F2000 (D15.00)\n";
    const struct {
        const char* passageX;
        bool found;
    } cases[] = {{"362.00", false}, {"352.00", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.passageX);
        TempFolder copy;
        workshop::CopyRoad(road, copy.path(), "Kitchen");
        WriteFileBytes(copy.path() / "NC/Kitchen/Base 1/099_LW-RWAufhaenger-oben.nc",
                       head + "(DRILL FROM hinten D8.00 DEPTH 34.00 AT Z9.50)\nT4 M6 S6000 M3\nG0 X" + c.passageX +
                           " Y80.00 Z9.50\nG0 Z50\nG0 Z50\nM30\n(END 099_LW-RWAufhaenger-oben.nc)\n");
        const std::set<std::string> found =
            Findings(workshop::Workshop::Read(copy.path(), "Kitchen", SourceDir() / "data"), "CamBoltPassage");
        std::ostringstream shown;
        for (const std::string& f : found)
            shown << "\n  " << f;
        const bool nailer = std::any_of(found.begin(), found.end(), [](const std::string& f) {
            return f.find("099_LW-RWAufhaenger-oben.nc") != std::string::npos;
        });
        EXPECT_EQ(c.found, nailer) << shown.str();
        if (c.found) {
            EXPECT_NE(std::string::npos,
                      shown.str().find("no bolt passage D8 34 deep from the edge at y 80 to the cam at x 362"))
                << shown.str();
        }
    }
}

// The third kitchen's wardrobe joins its hat shelf to the sides with cams on bolts, off the row and at the
// shelf's own height, with no connectors in the carcass's corners to compare them with: the runners' rule
// tells them by the fittings list's bolts and their passages in the shelf, and reads them as a runner line
// again when either is wrong.
// The same nailer's bolts go into the top's face at its back edge, in the middle of the nailer's thickness
// (9.5 in), where along the edge the passages enter the nailer: they meet there, read along the top's length;
// a bolt moved along the edge is a half of the joint without its other. Under a bottom a nailer's bolts lie
// 50 from its ends as a partition's, standing on it, lie 50 from its front: each pairs with its own joint.
TEST(WorkshopCheckFaultsTest, ANailersBoltsMeetItsPassagesAlongTheBoardsBackEdge)
{
    const fs::path road = road::FixtureFolder("Kitchen");
    const auto nailer = [](const std::string& name, const char* edge, const char* y, const char* camY) {
        std::string passages;
        for (const char* x : {"512", "50"})
            passages += std::string("T7 M6 S6000 M3\nG81 X") + x + " Y" + camY + " Z-13.5 R2 F2000 (D15.00)\n";
        for (const char* x : {"512", "50"})
            passages += std::string("(DRILL FROM ") + edge + " D8.00 DEPTH 34.00 AT Z9.50)\nT4 M6 S6000 M3\nG0 X" + x +
                        ".00 Y" + y + " Z9.50\nG0 Z50\n";
        return "%" + name + "\n(SAMPLE ROUTER - Sample - Router 1)\nG90 G71\n(WORKPIECE " + name.substr(4) +
               " P8-SP-W19 UNIT Base 1)\n(SIZE 562.00 X 80.00 X 19.00 MATERIAL SP-W19 GRAIN along COUNT 1)\n" + passages +
               "M30\n(END " + name + ".nc)\n";
    };
    // A partition 530 wide on the bottom, its bolts' own drillings into its lower end 50 from its edges.
    const std::string partition =
        "%000_LW-Mittelwand\n(SAMPLE ROUTER - Sample - Router 1)\nG90 G71\n(WORKPIECE LW-Mittelwand P9-SP-W19 UNIT Base 1)\n"
        "(SIZE 720.00 X 530.00 X 19.00 MATERIAL SP-W19 GRAIN along COUNT 1)\n"
        "(DRILL FROM links D5.00 DEPTH 24.00 AT Z9.50)\nT1 M6 S6000 M3\nG0 X0.00 Y50.00 Z9.50\nG0 Z50\n"
        "(DRILL FROM links D5.00 DEPTH 24.00 AT Z9.50)\nT1 M6 S6000 M3\nG0 X0.00 Y480.00 Z9.50\nG0 Z50\n"
        "M30\n(END 000_LW-Mittelwand.nc)\n";
    const auto bolts = [](std::initializer_list<std::pair<const char*, const char*>> at) {
        std::string text;
        for (const auto& [x, y] : at)
            text += std::string("T1 M6 S6000 M3\r\nG81 X") + x + " Y" + y + " Z-8 R2 F2000 (D5.00)\r\n";
        return text;
    };
    const std::string topNailer = "099_LW-RWAufhaenger-oben", bottomNailer = "000_LW-RWAufhaenger-unten";
    const struct {
        const char* joint;
        std::vector<std::pair<std::string, std::string>> planted;  // programs written beside the road's
        const char* board;                                         // the program the bolts are drilled in
        std::string holes;
        const char* bolts;    // the list's bolts with the carcass's eight
        const char* finding;  // the finding of the joint; none when it is made right
        const char* alone;    // the program of the other half left alone, where only one can be
    } cases[] = {
        {"the top's nailer", {{topNailer, nailer(topNailer, "hinten", "80.00", "56")}}, "005_LW-KbodenT.nc",
         bolts({{"512", "542.5"}, {"50", "542.5"}}), "10", nullptr, nullptr},
        {"the top's nailer, a bolt moved along the edge", {{topNailer, nailer(topNailer, "hinten", "80.00", "56")}},
         "005_LW-KbodenT.nc", bolts({{"512", "542.5"}, {"70", "542.5"}}), "10",
         "a bolt's half of a joint at 70 of 562 without its other half", "099_LW-RWAufhaenger-oben.nc"},
        {"the bottom's nailer beside a partition",
         {{bottomNailer, nailer(bottomNailer, "vorne", "0.00", "24")}, {"000_LW-Mittelwand", partition}},
         "006_LW-KbodenB.nc", bolts({{"512", "542.5"}, {"50", "542.5"}, {"281", "50"}, {"281", "480"}}), "12", nullptr,
         nullptr},
        {"the bottom's nailer beside a partition, its bolt moved",
         {{bottomNailer, nailer(bottomNailer, "vorne", "0.00", "24")}, {"000_LW-Mittelwand", partition}},
         "006_LW-KbodenB.nc", bolts({{"512", "542.5"}, {"50", "542.5"}, {"281", "50"}, {"281", "470"}}), "12",
         "a bolt's half of a joint at 470 of 552 without its other half", nullptr},
    };
    const std::string list = "Lists/Cabinets/List (Functional Hardware) - Base 1.csv";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.joint);
        TempFolder copy;
        workshop::CopyRoad(road, copy.path(), "Kitchen");
        const fs::path unit = copy.path() / "NC" / "Kitchen" / "Base 1";
        for (const auto& [name, text] : c.planted)
            WriteFileBytes(unit / (name + ".nc"), text);
        std::string text = ReadFileBytes(unit / c.board);
        const size_t end = text.find("M30\r\n");
        ASSERT_NE(std::string::npos, end) << text;
        text.insert(end, c.holes);
        WriteFileBytes(unit / c.board, text);
        // The list counts the nailer's two cams and the planted bolts with the carcass's eight.
        std::string rows = ReadFileBytes(copy.path() / list);
        for (const auto& [article, count] : {std::pair<std::string, std::string>{"NB-BO34,Connector bolt 34", c.bolts},
                                             {"NB-CO15,Cam connector 15", "10"}}) {
            const std::string from = article + ",Nordbeschlag,Base 1,8,";
            const size_t at = rows.find(from);
            ASSERT_NE(std::string::npos, at) << rows;
            rows.replace(at, from.size(), article + ",Nordbeschlag,Base 1," + count + ",");
        }
        WriteFileBytes(copy.path() / list, rows);

        const std::set<std::string> found = Findings(
            workshop::Workshop::Read(copy.path(), "Kitchen", SourceDir() / "data"), "EveryCountedBoltInTheBoardItJoins");
        std::ostringstream shown;
        for (const std::string& f : found)
            shown << "\n  " << f;
        if (!c.finding) {
            EXPECT_TRUE(found.empty()) << shown.str();
            continue;
        }
        EXPECT_NE(std::string::npos, shown.str().find(std::string("Base 1, Base 1/") + c.board + ", -: " + c.finding))
            << shown.str();
        if (c.alone) {
            EXPECT_EQ(1, std::count_if(found.begin(), found.end(),
                                       [&](const std::string& f) { return f.find(c.alone) != std::string::npos; }))
                << "the other half left alone:" << shown.str();
        }
    }
}

// The third kitchen's wardrobe joins its hat shelf to the sides with cams on bolts, off the row and at the
// shelf's own height, with no connectors in the carcass's corners to compare them with: the runners' rule
// tells them by the fittings list's bolts and their passages in the shelf, and reads them as a runner line
// again when either is wrong.
// The same nailer's bolts go into the top's face at its back edge, in the middle of the nailer's thickness
// (9.5 in), where along the edge the passages enter the nailer: they meet there, read along the top's length;
// a bolt moved along the edge is a half of the joint without its other.
TEST(WorkshopCheckFaultsTest, ANailersBoltsMeetItsPassagesAlongTheTopsBackEdge)
{
    const fs::path road = road::FixtureFolder("Kitchen");
    const std::string nailer = "%099_LW-RWAufhaenger-oben\n(SAMPLE ROUTER - Sample - Router 1)\nG90 G71\n"
                               "(WORKPIECE LW-RWAufhaenger-oben P8-SP-W19 UNIT Base 1)\n"
                               "(SIZE 562.00 X 80.00 X 19.00 MATERIAL SP-W19 GRAIN along COUNT 1)\n"
                               "T7 M6 S6000 M3\nG81 X512 Y56 Z-13.5 R2 F2000 (D15.00)\n"
                               "T7 M6 S6000 M3\nG81 X50 Y56 Z-13.5 R2 F2000 (D15.00)\n"
                               "(DRILL FROM hinten D8.00 DEPTH 34.00 AT Z9.50)\nT4 M6 S6000 M3\nG0 X512.00 Y80.00 Z9.50\n"
                               "G0 Z50\n(DRILL FROM hinten D8.00 DEPTH 34.00 AT Z9.50)\nT4 M6 S6000 M3\n"
                               "G0 X50.00 Y80.00 Z9.50\nG0 Z50\nM30\n(END 099_LW-RWAufhaenger-oben.nc)\n";
    const std::string top = "Base 1/005_LW-KbodenT.nc";
    const std::string list = "Lists/Cabinets/List (Functional Hardware) - Base 1.csv";
    const struct {
        const char* boltX;    // where the second bolt is drilled along the top's back edge
        const char* finding;  // the finding of the joint; none when it is made right
    } cases[] = {{"50", nullptr}, {"70", "a bolt's half of a joint at 70 of 562 without its other half"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boltX);
        TempFolder copy;
        workshop::CopyRoad(road, copy.path(), "Kitchen");
        WriteFileBytes(copy.path() / "NC/Kitchen/Base 1/099_LW-RWAufhaenger-oben.nc", nailer);
        const fs::path topFile = copy.path() / "NC" / "Kitchen" / top;
        std::string text = ReadFileBytes(topFile);
        const size_t end = text.find("M30\r\n");
        ASSERT_NE(std::string::npos, end) << text;
        text.insert(end, std::string("T1 M6 S6000 M3\r\nG81 X512 Y542.5 Z-8 R2 F2000 (D5.00)\r\nT1 M6 S6000 M3\r\nG81 X") +
                             c.boltX + " Y542.5 Z-8 R2 F2000 (D5.00)\r\n");
        WriteFileBytes(topFile, text);
        // The list counts the nailer's two cams and bolts with the carcass's eight.
        std::string rows = ReadFileBytes(copy.path() / list);
        for (const std::string article : {"NB-BO34,Connector bolt 34", "NB-CO15,Cam connector 15"}) {
            const std::string from = article + ",Nordbeschlag,Base 1,8,";
            const size_t at = rows.find(from);
            ASSERT_NE(std::string::npos, at) << rows;
            rows.replace(at, from.size(), article + ",Nordbeschlag,Base 1,10,");
        }
        WriteFileBytes(copy.path() / list, rows);

        std::set<std::string> found = Findings(workshop::Workshop::Read(copy.path(), "Kitchen", SourceDir() / "data"),
                                               "EveryCountedBoltInTheBoardItJoins");
        std::ostringstream shown;
        for (const std::string& f : found)
            shown << "\n  " << f;
        const auto names = [&](const std::string& program) {
            return std::count_if(found.begin(), found.end(),
                                 [&](const std::string& f) { return f.find(program) != std::string::npos; });
        };
        if (!c.finding) {
            EXPECT_TRUE(found.empty()) << shown.str();
            continue;
        }
        EXPECT_NE(std::string::npos, shown.str().find(std::string("Base 1, ") + top + ", -: " + c.finding)) << shown.str();
        EXPECT_EQ(1, names("099_LW-RWAufhaenger-oben.nc")) << "the passage left without its bolt:" << shown.str();
    }
}

// A stop strip 25 wide between two doors, joined to the bottom by one bolt into a socket in the bottom's face
// at the stop's place across the unit (281 of the bottom's 562, 12.5 of the stop's 25): the halves meet there,
// not at like distances from their boards' ends; the socket or the stop's drilling moved is a half alone.
TEST(WorkshopCheckFaultsTest, AStopsBoltMeetsItsSocketWhereTheStopStandsAcrossTheUnit)
{
    const char* kitchen = "NarrowStopBolts";
    const char* rule = "EveryCountedBoltInTheBoardItJoins";
    const fs::path road = road::FixtureFolder(kitchen);
    const std::set<std::string> sample =
        Findings(workshop::Workshop::Read(road, kitchen, SourceDir() / "data"), rule);
    EXPECT_TRUE(sample.empty()) << Shown(sample);
    const struct {
        const char* fault;
        const char* board;
        const char* line;
        const char* faulty;
        std::vector<std::string> findings;
    } cases[] = {
        {"the bottom's socket moved along the joint", "005_LW-KbodenB.nc", "G81 X281 Y9.5 Z-10 R2 F2000 (D10.00)",
         "G81 X291 Y9.5 Z-10 R2 F2000 (D10.00)",
         {"Base 1, Base 1/005_LW-KbodenB.nc, -: a bolt's half of a joint at 291 of 562 without its other half",
          "Base 1, Base 1/014_LW-Schlagleiste-senkrecht.nc, -: a bolt's half of a joint at 12.5 of 25 without its "
          "other half"}},
        {"the stop's end drilling moved across its end", "014_LW-Schlagleiste-senkrecht.nc", "G0 X12.50 Y0.00 Z9.50",
         "G0 X22.50 Y0.00 Z9.50",
         {"Base 1, Base 1/014_LW-Schlagleiste-senkrecht.nc, -: a bolt's half of a joint at 22.5 of 25 without its "
          "other half"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const auto found = PlantedFindings(road, kitchen, c.board, c.line, c.faulty, rule);
        ASSERT_TRUE(found) << "the road wrote no such text in " << c.board;
        for (const std::string& finding : c.findings)
            EXPECT_NE(std::string::npos, Shown(*found).find(finding)) << finding << "; findings:" << Shown(*found);
    }
}

// Base 2's stretchers stand 19 back from the front and stop before its grooved back (495 of the sides' 544):
// their cams 50 in from their own ends meet the sides' bolts at 69 and 464, where the drawing stands them. A
// side's bolt drilled 50 from its own front, as for a stretcher flush with it, is a half alone.
TEST(WorkshopCheckFaultsTest, ASetBackStretchersCamsMeetTheSidesBoltsWhereItStands)
{
    const char* kitchen = "ChamferedDrawers";
    const fs::path road = road::FixtureFolder(kitchen);
    const workshop::Workshop sample = workshop::Workshop::Read(road, kitchen, SourceDir() / "data");
    for (const char* rule : {"EveryCountedBoltInTheBoardItJoins", "RunnersOnTheRowAlike"})
        EXPECT_TRUE(Findings(sample, rule).empty()) << rule << Shown(Findings(sample, rule));
    const auto found = PlantedFindings(road, kitchen, "040_LW-KseiteL.nc", "G81 X253.08 Y69 Z-8 R2 F2000 (D5.00)",
                                       "G81 X253.08 Y50 Z-8 R2 F2000 (D5.00)", "EveryCountedBoltInTheBoardItJoins",
                                       "Base 2");
    ASSERT_TRUE(found) << "the road wrote no such bolt hole in Base 2's left side";
    for (const char* finding : {"Base 2, Base 2/040_LW-KseiteL.nc, -: a bolt's half of a joint at 50 of 544 without",
                                "_LW-Konstruktionsboden.nc, -: a bolt's half of a joint at "})
        EXPECT_NE(std::string::npos, Shown(*found).find(finding)) << finding << "; findings:" << Shown(*found);
}

// Partitions short of the top's depth, by the back's 8 inside the carcass (MitredBack's Wall 3, its back
// free-standing) or by a mitred front's 19 before them (MitredDoor's Base 7): the top's drilling meets the
// partition's where the partition stands, read from the boards' fronts. The top's drilling as far from the
// top's own back or front as the partition's is from its own (as both were drilled before) is a half alone,
// though it lies as far from an end of its board as the partition's half from an end of its own.
TEST(WorkshopCheckFaultsTest, APartitionShortOfTheTopsDepthMeetsItWhereItStands)
{
    const char* rule = "EveryCountedBoltInTheBoardItJoins";
    const struct {
        const char* kitchen;
        const char* unit;
        const char* board;
        const char* line;
        const char* faulty;
        const char* finding;
    } cases[] = {
        {"MitredBack", "Wall 3", "068_LW-KbodenT.nc", "G81 X487.5 Y332 Z-10 R2 F2000 (D10.00)",
         "G81 X487.5 Y340 Z-10 R2 F2000 (D10.00)",
         "Wall 3, Wall 3/068_LW-KbodenT.nc, -: a bolt's half of a joint at 340 of 390 without its other half"},
        {"MitredDoor", "Base 7", "121_LW-KbodenT.nc", "G81 X500 Y56 Z-8 R2 F2000 (D5.00)",
         "G81 X500 Y37 Z-8 R2 F2000 (D5.00)",
         "Base 7, Base 7/121_LW-KbodenT.nc, -: a bolt's half of a joint at 37 of 632 without its other half"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kitchen);
        const fs::path road = road::FixtureFolder(c.kitchen);
        const std::set<std::string> sample = Findings(workshop::Workshop::Read(road, c.kitchen, SourceDir() / "data"), rule);
        EXPECT_TRUE(sample.empty()) << Shown(sample);
        const auto found = PlantedFindings(road, c.kitchen, c.board, c.line, c.faulty, rule, c.unit);
        ASSERT_TRUE(found) << "the road wrote no such text in " << c.board;
        EXPECT_NE(std::string::npos, Shown(*found).find(c.finding)) << c.finding << "; findings:" << Shown(*found);
    }
}

TEST(WorkshopCheckFaultsTest, AFixedShelfsBoltsAreNoRunnerUnlessTheirSizeOrOtherHalfIsWrong)
{
    const fs::path road = road::FixtureFolder("Corner");
    const workshop::Workshop sample = workshop::Workshop::Read(road, "Corner", SourceDir() / "data");
    const std::string passages = "(DRILL FROM links D8.00 DEPTH 34.00 AT Z9.50)\nT4 M6 S6000 M3\nG0 X562.00 Y50.00 Z9.50\n"
                                 "G0 Z50\n(DRILL FROM links D8.00 DEPTH 34.00 AT Z9.50)\nT4 M6 S6000 M3\n"
                                 "G0 X562.00 Y502.00 Z9.50\nG0 Z50\n(DRILL FROM rechts D8.00 DEPTH 34.00 AT Z9.50)\n"
                                 "T4 M6 S6000 M3\nG0 X0.00 Y50.00 Z9.50\nG0 Z50\n(DRILL FROM rechts D8.00 DEPTH 34.00 AT "
                                 "Z9.50)\nT4 M6 S6000 M3\nG0 X0.00 Y502.00 Z9.50\nG0 Z50\n";
    // The programs by their board's class (their numbers move with every program written before them).
    const struct {
        const char* fault;
        const char* program;  // the class ending the program's name in NC/Corner/Wardrobe/
        std::string line, faulty;
        std::vector<const char*> named;  // the side programs the finding names
    } cases[] = {
        {"a bolt hole drilled as deep as a runner's", "_LW-KseiteL.nc", "G81 X1680 Y50 Z-8 R2 F2000 (D5.00)",
         "G81 X1680 Y50 Z-12 R2 F2000 (D5.00)", {"_LW-KseiteL.nc"}},
        {"the shelf's bolt passages left out", "_LW-Konstruktionsboden.nc", passages, "",
         {"_LW-KseiteL.nc", "_LW-KseiteR.nc"}},
    };
    const std::string value = "runner holes at x 1680 y 50, 502 off the row's grid";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        TempFolder copy;
        workshop::CopyRoad(road, copy.path(), "Corner");
        // The programs end their lines with CR LF.
        const auto lines = [](std::string s) {
            for (size_t i = s.find('\n'); i != std::string::npos; i = s.find('\n', i + 2))
                s.replace(i, 1, "\r\n");
            return s;
        };
        const std::string line = lines(c.line);
        fs::path file;
        std::string text;
        for (const auto& e : fs::directory_iterator(copy.path() / "NC" / "Corner" / "Wardrobe")) {
            const std::string name = e.path().filename().string();
            if (name.size() > std::strlen(c.program) && name.ends_with(c.program) &&
                ReadFileBytes(e.path()).find(line) != std::string::npos)
                file = e.path(), text = ReadFileBytes(file);
        }
        const size_t at = text.find(line);
        ASSERT_NE(std::string::npos, at) << "the road wrote no program " << c.program << " with the line:\n" << line;
        text.replace(at, line.size(), lines(c.faulty));
        WriteFileBytes(file, text);

        const auto named = [&](const std::set<std::string>& found, const char* program) {
            return std::any_of(found.begin(), found.end(), [&](const std::string& f) {
                return f.rfind("Wardrobe, Wardrobe/", 0) == 0 && f.find(program) != std::string::npos &&
                       f.find(value) != std::string::npos;
            });
        };
        const std::set<std::string> before = Findings(sample, "RunnersOnTheRowAlike");
        const std::set<std::string> after =
            Findings(workshop::Workshop::Read(copy.path(), "Corner", SourceDir() / "data"), "RunnersOnTheRowAlike");
        std::ostringstream shown;
        for (const std::string& f : after)
            shown << "\n  " << f;
        for (const char* program : c.named) {
            EXPECT_FALSE(named(before, program)) << "the sample road already reads " << program << "'s bolts as a runner";
            EXPECT_TRUE(named(after, program)) << "no finding of Wardrobe, " << program << ": " << value << "; findings:"
                                               << shown.str();
        }
    }
}

// A door drawn open carries its hinges with it: the reader places them by the open leaf's matrix in the
// cabinet's frame, at the heights of the side's plate marks and on the leaf's inner face; a hinge moved on
// the open leaf is a cup without its hinge.
TEST(WorkshopCheckFaultsTest, AnOpenDoorsHingesAreItsOwnWhereTheLeafStands)
{
    const fs::path road = road::FixtureFolder("Corner");
    const workshop::Workshop sample = workshop::Workshop::Read(road, "Corner", SourceDir() / "data");
    const auto open = std::find_if(sample.cabinets.begin(), sample.cabinets.end(),
                                   [](const workshop::Cabinet& c) { return c.name == "Door open"; });
    ASSERT_NE(sample.cabinets.end(), open);
    ASSERT_EQ(1u, open->doors.size());
    const std::vector<workshop::Fitting>& hinges = open->doors.front().hinges;
    ASSERT_EQ(2u, hinges.size());
    const double heights[] = {221.5, 701.5};
    for (size_t i = 0; i < hinges.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(2, hinges[i].at.x, 1e-6);
        EXPECT_NEAR(-23, hinges[i].at.y, 1e-6);
        EXPECT_NEAR(heights[i], hinges[i].at.z, 1e-6);
    }
    const auto doorOpen = [](const std::string& f) { return f.rfind("Door open, ", 0) == 0; };
    const std::set<std::string> before = Findings(sample, "CupsOnTheHingeEdge");
    EXPECT_TRUE(std::none_of(before.begin(), before.end(), doorOpen));

    TempFolder copy;
    workshop::CopyRoad(road, copy.path(), "Corner");
    const fs::path dump = copy.path() / "Corner-dump.txt";
    std::string text = ReadFileBytes(dump);
    const std::string hinge = "locus3d class=15 at=(24.5,-0.5,601.5)";
    const size_t at = text.find(hinge);
    ASSERT_NE(std::string::npos, at);
    text.replace(at, hinge.size(), "locus3d class=15 at=(24.5,-0.5,581.5)");
    WriteFileBytes(dump, text);
    const std::set<std::string> after =
        Findings(workshop::Workshop::Read(copy.path(), "Corner", SourceDir() / "data"), "CupsOnTheHingeEdge");
    std::ostringstream shown;
    for (const std::string& f : after)
        shown << "\n  " << f;
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), doorOpen))
        << "no finding of Door open's moved hinge; findings:" << shown.str();
}

// A leaf mitred along its hinge edge at a slant is read from four printed hundredths: seed 99034's wall
// trapezoid's right leaf (427.534 wide, its mitre 12.179 at 57.34 degrees, the cups 22.5 from the mitre's
// inner line) printed 427.53, 12.18 on the line 421.44 and cups at 392.86, which read 22.49. The corner
// unit's second leaf given the same mitre and hundredths holds the cup distance; a cup 0.06 off does not.
TEST(WorkshopCheckFaultsTest, ASlantedLeafsCupsCountFromItsMitreInPrintedHundredths)
{
    const fs::path road = road::FixtureFolder("Corner");
    const auto ofCorner = [](const std::set<std::string>& found) {
        return std::count_if(found.begin(), found.end(), [](const std::string& f) { return f.rfind("Corner, ", 0) == 0; });
    };
    for (const char* cup : {"Y403.86", "Y403.80"}) {
        SCOPED_TRACE(cup);
        TempFolder copy;
        workshop::CopyRoad(road, copy.path(), "Corner");
        const fs::path file = copy.path() / "NC" / "Corner" / "Corner" / "016_LW-Tuer.nc";
        std::string bytes = ReadFileBytes(file);
        const std::pair<std::string, std::string> edits[] = {
            {"(SIZE 716.00 X 438.52", "(SIZE 716.00 X 438.53"},
            {"G81 X596.5 Y416.02 Z", "G81 X596.5 " + std::string(cup) + " Z"},
            {"G81 X116.5 Y416.02 Z", "G81 X116.5 Y403.86 Z"},
            {"(MITRE 19.00 X 19.00 AT -45.00 DEGREES, SAW TILTED TOWARD 0.00)\nG0 X0.00 Y429.02\nG1 Z-19.00\n"
             "G1 X716.00 Y429.02\n",
             "(MITRE 12.18 X 19.00 AT 57.34 DEGREES, SAW TILTED TOWARD 0.00)\nG0 X0.00 Y432.44\nG1 Z-19.00\n"
             "G1 X716.00 Y432.44\n"}};
        for (const auto& [from, to] : edits) {
            const size_t at = bytes.find(InLinesOf(bytes, from));
            ASSERT_NE(std::string::npos, at) << from;
            bytes.replace(at, InLinesOf(bytes, from).size(), InLinesOf(bytes, to));
        }
        WriteFileBytes(file, bytes);
        const std::set<std::string> found =
            Findings(workshop::Workshop::Read(copy.path(), "Corner", SourceDir() / "data"), "CupsOnTheHingeEdge");
        if (std::string(cup) == "Y403.86")
            EXPECT_EQ(0, ofCorner(found)) << Shown(found);
        else
            EXPECT_TRUE(std::any_of(found.begin(), found.end(), [](const std::string& f) {
                return f.find("cup centre 22.55 from the door's edge") != std::string::npos;
            })) << Shown(found);
    }
}

// A framed door's hinges are counted by the leaf's height its frame object gives, not by its stile's program,
// which between rails that run through is two rails' widths shorter: Wall 1's frame made 2016 high asks 5.
TEST(WorkshopCheckFaultsTest, AFrameDoorsHingesAreCountedByItsFramesHeight)
{
    const fs::path road = road::FixtureFolder("Kitchen");
    const char* rule = "HingeCountOfTheHeight";
    const auto wall = [](const std::string& f) { return f.rfind("Wall 1, ", 0) == 0; };
    const std::set<std::string> before =
        Findings(workshop::Workshop::Read(road, "Kitchen", SourceDir() / "data"), rule);
    EXPECT_TRUE(std::none_of(before.begin(), before.end(), wall));

    TempFolder copy;
    workshop::CopyRoad(road, copy.path(), "Kitchen");
    const fs::path dump = copy.path() / "Kitchen-dump.txt";
    std::string text = ReadFileBytes(dump);
    const std::string frame = "1=\"596\" 2=\"716\" 3=\"\" 4=\"Eckig 60x20\"";
    const size_t at = text.find(frame);
    ASSERT_NE(std::string::npos, at);
    text.replace(at, frame.size(), "1=\"596\" 2=\"2016\" 3=\"\" 4=\"Eckig 60x20\"");
    WriteFileBytes(dump, text);
    const std::set<std::string> after =
        Findings(workshop::Workshop::Read(copy.path(), "Kitchen", SourceDir() / "data"), rule);
    std::ostringstream shown;
    for (const std::string& f : after)
        shown << "\n  " << f;
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const std::string& f) {
        return wall(f) && f.find("2 hinges on a door 2016 high; 5 by the height rule") != std::string::npos;
    })) << "findings:" << shown.str();
}

// A program may lay its board across the drawing's axes (an L unit's bottom is programmed 923 x 973 where the
// drawing has it 973 x 923): the leveller plates' rule reads the levellers in the program's axes, so the
// sample's Base 1 bottom turned a quarter holds, and the same turn of its size alone (the plates left where
// they were) is found.
TEST(WorkshopCheckFaultsTest, LevellerPlatesOfABoardProgrammedAcrossTheDrawingsAxes)
{
    const fs::path road = road::FixtureFolder("Kitchen");
    const std::string program = "Base 1/007_LW-KbodenB.nc";
    const std::string original = ReadFileBytes(road / "NC" / "Kitchen" / program);
    const size_t size = original.find("(SIZE ");
    ASSERT_NE(std::string::npos, size) << original;
    double x = 0, y = 0;
    ASSERT_EQ(2, std::sscanf(original.c_str() + size, "(SIZE %lf X %lf", &x, &y));
    ASSERT_NE(x, y);
    // Every line as the quarter turn writes it: the size's sides and each hole's X and Y change places.
    const auto turned = [&](bool holes) -> std::vector<std::string> {
        std::istringstream in(original);
        std::string out, line;
        while (std::getline(in, line)) {
            double hx = 0, hy = 0;
            char rest[200] = {0};
            if (line.rfind("(SIZE ", 0) == 0) {
                const size_t third = line.find(" X ", line.find(" X ") + 3);
                if (third == std::string::npos)
                    return {"the size line has no thickness: " + line};
                char head[64];
                std::snprintf(head, sizeof head, "(SIZE %.2f X %.2f", y, x);
                line = head + line.substr(third);
            } else if (holes && std::sscanf(line.c_str(), "G81 X%lf Y%lf %199[^\n]", &hx, &hy, rest) == 3) {
                char text[256];
                std::snprintf(text, sizeof text, "G81 X%g Y%g %s", hy, hx, rest);
                line = text;
            }
            out += line + "\n";
        }
        TempFolder copy;
        workshop::CopyRoad(road, copy.path(), "Kitchen");
        WriteFileBytes(copy.path() / "NC" / "Kitchen" / program, out);
        const std::set<std::string> found = Findings(workshop::Workshop::Read(copy.path(), "Kitchen", SourceDir() / "data"),
                                                     "EveryCountedLevellerOnADrilledPlate");
        std::vector<std::string> base1;
        for (const std::string& f : found)
            if (f.rfind("Base 1, ", 0) == 0)
                base1.push_back(f);
        return base1;
    };
    const std::vector<std::string> whole = turned(true);
    EXPECT_TRUE(whole.empty()) << "the turned program: " << (whole.empty() ? "" : whole.front());
    const std::vector<std::string> sizeOnly = turned(false);
    ASSERT_EQ(1u, sizeOnly.size());
    EXPECT_NE(std::string::npos, sizeOnly.front().find("the levellers stand at 50/31, 50/31, 70/31, 70/31"))
        << sizeOnly.front();
}

// A corner unit cut on the left has its door hinged on the slanted side, a board as wide across the unit as
// it runs deep: the plate rules read that side's program, not the square side behind it (whose program has
// its row and no plate), and find a plate off its front row there. The cabinet as the left-cut corner's road
// gives it: the slanted side's row 40.18 along its face, 37 behind the front.
TEST(WorkshopCheckFaultsTest, ACutCornersDoorHingedOnItsSlantedSideHasItsPlatesThere)
{
    const auto findings = [](double plateY) {
        workshop::Workshop w;
        w.kitchen = "Cut";
        workshop::Cabinet& c = w.cabinets.emplace_back();
        c.name = "Corner 1";
        // The boards point at their programs, the rules at the boards: neither vector may grow under them.
        c.programs.reserve(3);
        c.boards.reserve(2);
        road::Program& slantedProgram = c.programs.emplace_back();
        slantedProgram.unit = c.name, slantedProgram.file = "002_LW-KseiteL.nc";
        slantedProgram.x = 720, slantedProgram.y = 552.03, slantedProgram.thickness = 19;
        slantedProgram.grids.push_back({41.5, 40.18, 12, 32, 21, -1, "T1"});
        for (const double x : {125.5, 605.5})
            slantedProgram.punches.push_back({x, plateY, 0.5, 5, false, "T5", "G81 (PUNCH D5.00)", 8});
        road::Program& squareProgram = c.programs.emplace_back();
        squareProgram.unit = c.name, squareProgram.file = "003_LW-KseiteL.nc";
        squareProgram.x = 720, squareProgram.y = 572, squareProgram.thickness = 19;
        squareProgram.grids.push_back({41.5, 535, 12, 32, 21, -1, "T1"});
        road::Program& doorProgram = c.programs.emplace_back();
        doorProgram.unit = c.name, doorProgram.file = "016_LW-Tuer.nc";
        doorProgram.x = 716, doorProgram.y = 583.66, doorProgram.thickness = 19;
        for (const double x : {112.5, 592.5})
            doorProgram.drillings.push_back({x, 22.5, 12.5, 35, false, "T3", "G81 (D35.00)", 9});

        workshop::Board& slanted = c.boards.emplace_back();
        slanted.className = "LW-KseiteL", slanted.thickness = 19, slanted.program = &slantedProgram;
        slanted.faces = {{{211.96, 0, 0}, {0, 501, 0}, {19, 504.85, 0}, {232.59, 0, 0}},
                         {{232.59, 0, -720}, {232.59, 0, 0}, {19, 504.85, 0}, {19, 504.85, -720}}};
        for (const auto& face : slanted.faces)
            for (const workshop::Point& p : face)
                slanted.box.Add(p), slanted.box.Add({p.x, p.y, -720});
        workshop::Board& square = c.boards.emplace_back();
        square.className = "LW-KseiteL", square.thickness = 19, square.program = &squareProgram;
        square.box.Add({0, 501, -720}), square.box.Add({19, 1073, 0});

        workshop::Door& door = c.doors.emplace_back();
        door.cabinet = c.name, door.number = 1;
        door.hinges = {{"HI-110", {236.84, -0.5, -594.5}}, {"HI-110", {236.84, -0.5, -114.5}}};
        door.programs = {&doorProgram};
        std::set<std::string> found = Findings(w, "PlateAtEachCupOnTheHingeSide");
        for (const std::string& f : workshop::FindingTexts(workshop::KindsRules(), w, "EveryLeafTwoCupsWithPlates"))
            found.insert(f);
        return found;
    };
    const std::set<std::string> onRow = findings(40.18);
    EXPECT_TRUE(onRow.empty()) << *onRow.begin();
    const std::set<std::string> off = findings(37);
    ASSERT_EQ(2u, off.size());
    for (const std::string& f : off)
        EXPECT_NE(std::string::npos, f.find("Corner 1, Corner 1/002_LW-KseiteL.nc")) << f;
    EXPECT_NE(std::string::npos, off.begin()->find("on the front row y 40.18 for door 1's hinge")) << *off.begin();
}

// A partition between two doors carries each door's plates on the face toward it, which its other face's
// program ("BACK SIDE OF") may drill; a carcass side's other face is its outside, where no plate goes. The
// third kitchen's divided wall unit: door 1 hangs on its partition, door 2 on its left side, plates at
// 121.5 and 697.5 on each.
TEST(WorkshopCheckFaultsTest, APartitionsPlatesMayLieOnItsOtherFaceACarcassSidesMayNot)
{
    const fs::path road = road::FixtureFolder("Workshop");
    const workshop::Workshop sample = workshop::Workshop::Read(road, "Workshop", SourceDir() / "data");
    const fs::path unit = "NC/Workshop/Wall divided";
    const std::string punches = "T5 M6 S6000 M3\r\nG81 X121.50 Y37.00 Z-0.50 R2 F2000 (PUNCH D5.00)\r\n"
                                "T5 M6 S6000 M3\r\nG81 X697.50 Y37.00 Z-0.50 R2 F2000 (PUNCH D5.00)\r\n";
    const struct {
        const char* fault;
        const char* from;
        const char* to;  // the other face's program the punches go to; none: left out
        bool found;
    } cases[] = {
        {"the partition's plates on its other face", "141_LW-Mittelwand.nc", "142_LW-Mittelwand.nc", false},
        {"the partition's plates left out", "141_LW-Mittelwand.nc", nullptr, true},
        {"the left side's plates on its outside", "143_LW-KseiteL.nc", "156_LW-KseiteL.nc", true},
    };
    const char* rules[] = {"PlateAtEachCupOnTheHingeSide", "EveryLeafTwoCupsWithPlates"};
    const auto ofTheUnit = [&](const workshop::Workshop& w, const char* rule) {
        std::set<std::string> found;
        for (const std::string& f : workshop::FindingTexts(workshop::AllRules(), w, rule))
            if (f.rfind("Wall divided, ", 0) == 0)
                found.insert(f);
        return found;
    };
    for (const char* rule : rules)
        ASSERT_TRUE(ofTheUnit(sample, rule).empty()) << rule << ": the sample road has a finding already";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        TempFolder copy;
        workshop::CopyRoad(road, copy.path(), "Workshop");
        const fs::path from = copy.path() / unit / c.from;
        const std::string original = ReadFileBytes(from);
        std::string text = original;
        const size_t at = text.find(punches);
        ASSERT_NE(std::string::npos, at) << "the road punched no plates in " << c.from;
        text.erase(at, punches.size());
        WriteFileBytes(from, text);
        if (c.to) {
            const fs::path to = copy.path() / unit / c.to;
            // A side's outside: its program again as its other face's, the punches with it.
            std::string other = fs::exists(to) ? ReadFileBytes(to) : original;
            if (!fs::exists(to)) {
                const size_t workpiece = other.find("(WORKPIECE ");
                ASSERT_NE(std::string::npos, workpiece);
                other.replace(workpiece, std::strlen("(WORKPIECE "), "(BACK SIDE OF ");
            } else {
                const size_t end = other.find("G0 Z50\r\nM30");
                ASSERT_NE(std::string::npos, end);
                other.insert(end, punches);
            }
            WriteFileBytes(to, other);
        }
        const workshop::Workshop w = workshop::Workshop::Read(copy.path(), "Workshop", SourceDir() / "data");
        for (const char* rule : rules) {
            const std::set<std::string> found = ofTheUnit(w, rule);
            std::ostringstream shown;
            for (const std::string& f : found)
                shown << "\n  " << f;
            EXPECT_EQ(c.found, !found.empty()) << rule << shown.str();
        }
    }
}

// Drilled from outside, a door's handle holes are in its back-side program ("BACK SIDE OF", the same part
// ID), which sees the door from its other face, mirrored across its width: the first kitchen's Tall 1 lower
// door, 596 wide with its holes 546 and 418 from the hinge edge, has them at 50 and 178 there. The same values
// there lie on the half of the cups.
TEST(WorkshopCheckFaultsTest, ADoorsHandleHolesOnItsBackSideAreReadFromItsOtherFace)
{
    const fs::path road = road::FixtureFolder("Kitchen");
    const fs::path unit = "NC/Kitchen/Tall 1";
    const std::string holes = "T1 M6 S6000 M3\r\nG81 X60.00 Y546.00 Z-20 R2 F2000 (D5.00 THROUGH)\r\n"
                              "T1 M6 S6000 M3\r\nG81 X60.00 Y418.00 Z-20 R2 F2000 (D5.00 THROUGH)\r\n";
    const struct {
        const char* fault;
        const char* y1;
        const char* y2;  // the holes on the back side
        std::set<std::string> found;
    } cases[] = {
        {"the holes on the back side, mirrored", "50.00", "178.00", {}},
        {"the holes on the back side as on the main side", "546.00", "418.00",
         {"Tall 1, door 1 Tall 1/080b_LW-Tuer.nc, line 7: G81 X60.00 Y546.00 Z-20 R2 F2000 (D5.00 THROUGH): a handle "
          "hole 50 from the hinge edge, on the half of the cups",
          "Tall 1, door 1 Tall 1/080b_LW-Tuer.nc, line 9: G81 X60.00 Y418.00 Z-20 R2 F2000 (D5.00 THROUGH): a handle "
          "hole 178 from the hinge edge, on the half of the cups"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        TempFolder copy;
        workshop::CopyRoad(road, copy.path(), "Kitchen");
        const fs::path main = copy.path() / unit / "080_LW-Tuer.nc";
        std::string text = ReadFileBytes(main);
        const size_t at = text.find(holes);
        ASSERT_NE(std::string::npos, at) << "the road drilled no handle holes in the door";
        text.erase(at, holes.size());
        WriteFileBytes(main, text);
        // The back side: the door's program without its machinings, its header the back side's.
        std::string back = text;
        const size_t workpiece = back.find("(WORKPIECE ");
        ASSERT_NE(std::string::npos, workpiece);
        back.replace(workpiece, std::strlen("(WORKPIECE "), "(BACK SIDE OF ");
        const size_t first = back.find("T", back.find("(EDGES "));
        const size_t end = back.find("G0 Z50\r\nM30");
        ASSERT_NE(std::string::npos, end);
        back.replace(first, end - first,
                     std::string("T1 M6 S6000 M3\r\nG81 X60.00 Y") + c.y1 +
                         " Z-20 R2 F2000 (D5.00 THROUGH)\r\nT1 M6 S6000 M3\r\nG81 X60.00 Y" + c.y2 +
                         " Z-20 R2 F2000 (D5.00 THROUGH)\r\n");
        WriteFileBytes(copy.path() / unit / "080b_LW-Tuer.nc", back);
        const workshop::Workshop w = workshop::Workshop::Read(copy.path(), "Kitchen", SourceDir() / "data");
        EXPECT_EQ(c.found, Findings(w, "HandleAwayFromTheCups"));
    }
}

// A mitred leaf's cups are drilled in its back face, which the mitre along its hinge edge takes in by its width;
// its handle is gripped on the front face, whole to the blank's edge, whose halves are the board's. Seed 199's
// door 2 (806 x 196, mitred 19 along its hinge edge) with a knob on its middle line, 98 from each edge, holds,
// as one 10 nearer its free edge does; one 10 nearer the hinges is on their half.
TEST(WorkshopCheckFaultsTest, AKnobOnTheMiddleOfAMitredLeafIsOnNeitherHalf)
{
    const auto findings = [](double knobY) {
        workshop::Workshop w;
        w.kitchen = "Mitred";
        workshop::Cabinet& c = w.cabinets.emplace_back();
        c.name = "Mitred Wall";
        road::Program& p = c.programs.emplace_back();
        p.unit = c.name, p.file = "421_LW-Tuer.nc";
        p.x = 806, p.y = 196, p.thickness = 19;
        for (const double x : {110.5, 686.5})
            p.drillings.push_back({x, 41.5, 12.5, 35, false, "T3", "G81 (D35.00)", 9});
        p.drillings.push_back({26, knobY, 20, 5, true, "T1", "G81 X26.00 (D5.00 THROUGH)", 8});
        p.mitres.push_back({0, 9.5, 806, 9.5, 19, 19, 45, 20});
        workshop::Door& door = c.doors.emplace_back();
        door.cabinet = c.name, door.number = 2;
        door.handle = "Knob-Oak-35";
        door.hinges = {{"HI-110", {10, 19, -110.5}}, {"HI-110", {10, 19, -686.5}}};
        door.programs = {&p};
        return Findings(w, "HandleAwayFromTheCups");
    };
    EXPECT_EQ(std::set<std::string>{}, findings(98));
    EXPECT_EQ(std::set<std::string>{}, findings(108));
    EXPECT_EQ(std::set<std::string>{"Mitred Wall, door 2 Mitred Wall/421_LW-Tuer.nc, line 8: a handle hole 88 from the "
                                    "hinge edge, on the half of the cups"},
              findings(88));
}

// An L unit's second arm faces along x: its leaf hangs on the arm's end side, a board running across y, not on
// the back behind the arm (a board as thin across x as a side, with no hole row). The cabinet as seed 7291's L
// unit (arms 1100 and 850) gives it: the plates' rules read the end side's program and find a plate off its row.
TEST(WorkshopCheckFaultsTest, ALeafFacingAlongXHasItsPlatesOnTheSideAcrossY)
{
    const auto findings = [](double plateY) {
        workshop::Workshop w;
        w.kitchen = "L";
        workshop::Cabinet& c = w.cabinets.emplace_back();
        c.name = "L unit 1";
        c.programs.reserve(3);
        c.boards.reserve(2);
        road::Program& sideProgram = c.programs.emplace_back();
        sideProgram.unit = c.name, sideProgram.file = "003_LW-KseiteR.nc";
        sideProgram.x = 720, sideProgram.y = 533, sideProgram.thickness = 19;
        sideProgram.grids.push_back({41.5, 37, 12, 32, 21, -1, "T1"});
        for (const double x : {125.5, 605.5})
            sideProgram.punches.push_back({x, plateY, 0.5, 5, false, "T5", "G81 (PUNCH D5.00)", 8});
        road::Program& backProgram = c.programs.emplace_back();
        backProgram.unit = c.name, backProgram.file = "007_LW-Rueckwand.nc";
        backProgram.x = 720, backProgram.y = 850, backProgram.thickness = 8;
        road::Program& doorProgram = c.programs.emplace_back();
        doorProgram.unit = c.name, doorProgram.file = "017_LW-Tuer.nc";
        doorProgram.x = 716, doorProgram.y = 305.5, doorProgram.thickness = 19;
        for (const double x : {112.5, 592.5})
            doorProgram.drillings.push_back({x, 22.5, 12.5, 35, false, "T3", "G81 (D35.00)", 9});

        workshop::Board& side = c.boards.emplace_back();
        side.className = "LW-KseiteR", side.thickness = 19, side.program = &sideProgram;
        side.box.Add({8, 0, -720}), side.box.Add({541, 19, 0});
        workshop::Board& back = c.boards.emplace_back();
        back.className = "LW-Rueckwand", back.thickness = 8, back.program = &backProgram;
        back.box.Add({0, 0, -720}), back.box.Add({8, 850, 0});

        workshop::Door& door = c.doors.emplace_back();
        door.cabinet = c.name, door.number = 1;
        door.box.Add({541.5, 2, -718}), door.box.Add({560.5, 307.5, -2});
        door.hinges = {{"HI-110", {504, 19, -594.5}}, {"HI-110", {504, 19, -114.5}}};
        door.programs = {&doorProgram};
        std::set<std::string> found = Findings(w, "PlateAtEachCupOnTheHingeSide");
        for (const std::string& f : workshop::FindingTexts(workshop::KindsRules(), w, "EveryLeafTwoCupsWithPlates"))
            found.insert(f);
        return found;
    };
    const std::set<std::string> onRow = findings(37);
    EXPECT_TRUE(onRow.empty()) << *onRow.begin();
    const std::set<std::string> off = findings(40);
    ASSERT_EQ(2u, off.size());
    for (const std::string& f : off)
        EXPECT_NE(std::string::npos, f.find("L unit 1, L unit 1/003_LW-KseiteR.nc")) << f;
}

// A drawer box's wooden pins (the "Connectors and clips" kitchen, its box of three pieces pinned into the
// drawer front) hold the pins' rule as the carcass's do: a pin moved in the box side's end or in the front's
// face, or one side's drilling left out, leaves a half of the joint without its other, named by its board.
TEST(WorkshopCheckFaultsTest, ADrawerBoxsPinMovedInOneBoardIsAHalfWithoutItsOther)
{
    const fs::path road = road::FixtureFolder("ConnectorsAndClips");
    const char* kitchen = "ConnectorsAndClips";
    const char* rule = "EveryCountedPinInBothBoards";
    EXPECT_TRUE(Findings(workshop::Workshop::Read(road, kitchen, SourceDir() / "data"), rule).empty())
        << "the road's drawer is pinned right";
    const struct {
        const char* fault;
        const char* file;
        const char* text;
        const char* faulty;
        const char* value;
    } cases[] = {
        {"a box side's pin moved along its end", "018_LW-Schublade-Zarge.nc", "G0 X20.00 Y500.00 Z9.50",
         "G0 X40.00 Y500.00 Z9.50", "018_LW-Schublade-Zarge.nc, -: a wooden pin's hole at 40 of 175.5 without its other half"},
        {"a front's pin moved in its face", "022_LW-Schublade-Front.nc", "G81 X39 Y46.5 Z-12 R2 F2000 (D8.00)",
         "G81 X39 Y66.5 Z-12 R2 F2000 (D8.00)",
         "022_LW-Schublade-Front.nc, -: a wooden pin's hole at 66.5 of 209.5 without its other half"},
        {"a box side's pin drilling left out", "018_LW-Schublade-Zarge.nc",
         "(DRILL FROM hinten D8.00 DEPTH 24.00 AT Z9.50)\nT4 M6 S6000 M3\nG0 X20.00 Y500.00 Z9.50\nG0 Z50\n", "",
         "16 pins counted; 16 holes D8 in a face and 15 in an end drilled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const auto found = PlantedFindings(road, kitchen, c.file, c.text, c.faulty, rule);
        ASSERT_TRUE(found) << "the road wrote no such text in " << c.file;
        EXPECT_TRUE(std::any_of(found->begin(), found->end(), [&](const std::string& f) {
            return f.rfind("Base 1, ", 0) == 0 && f.find(c.value) != std::string::npos;
        })) << "no finding: " << c.value << "; findings:" << Shown(*found);
    }
}

// A partition stands on the bottom: its row and its drawer's runner lie on the unit's grid, counted from the
// carcass side's lower end (22.5 up the partition is 41.5 up the side). Drilled a front's thickness higher,
// as the shift behind the front once put it, the runner leaves the drawer's runner line and the grid.
TEST(WorkshopCheckFaultsTest, APartitionsRunnerLiesOnTheUnitsGridCountedFromTheSide)
{
    const char* kitchen = "ConnectorsAndClips";
    const char* rule = "RunnersOnTheRowAlike";
    const fs::path road = road::FixtureFolder(kitchen);
    const std::set<std::string> sample = Findings(workshop::Workshop::Read(road, kitchen, SourceDir() / "data"), rule);
    EXPECT_TRUE(sample.empty()) << Shown(sample);
    const auto line = [](const std::string& x) {
        std::string text;
        for (const char* y : {"37", "69", "293"})
            text += std::string(text.empty() ? "" : "T1 M6 S6000 M3\n") + "G81 X" + x + " Y" + y +
                    " Z-12 R2 F2000 (D5.00)\n";
        return text;
    };
    const auto found = PlantedFindings(road, kitchen, "002_LW-Mittelwand.nc", line("22.5"), line("41.5"), rule);
    ASSERT_TRUE(found) << "the road wrote no runner at 22.5 on Base 1's partition";
    EXPECT_NE(std::string::npos, Shown(*found).find("Base 1/002_LW-Mittelwand.nc, line 5: (SIZE 752.00 X 632.00 X "
                                                    "19.00 MATERIAL SP-W19 GRAIN along COUNT 1): runner holes at x "
                                                    "41.5 y 37, 69, 293 off the row's grid"))
        << Shown(*found);
}

// The programs write hundredths: a twin's handle hole a hundredth off (a knob on the middle line of a door
// 270.33 wide, 135.165 from either edge) is the same place; two hundredths off is not.
TEST(WorkshopCheckFaultsTest, ATwinsHandleAHundredthOffInItsPrintedValueStillMirrors)
{
    const fs::path road = road::FixtureFolder("Kitchen");
    for (const auto& [hole, fails] : {std::pair<const char*, bool>{"X60.01", false}, {"X60.02", true}}) {
        SCOPED_TRACE(hole);
        const auto found = PlantedFindings(road, "Kitchen", "110_LW-Tuer.nc",
                                           "G81 X60.00 Y178.00 Z-20 R2 F2000 (D5.00 THROUGH)",
                                           std::string("G81 ") + hole + " Y178.00 Z-20 R2 F2000 (D5.00 THROUGH)",
                                           "RightDoorMirrorsItsLeftTwin", "Wardrobe");
        ASSERT_TRUE(found.has_value());
        const bool ofWardrobe = std::any_of(found->begin(), found->end(),
                                            [](const std::string& f) { return f.rfind("Wardrobe, ", 0) == 0; });
        EXPECT_EQ(fails, ofWardrobe) << Shown(*found);
    }
}
