// Each rule of the drawers and shelves fails where the workshop would refuse the piece: a copy of the
// sample kitchen's road (its drawing dump, NC programs, parts export, fittings list, classes and front design
// preset) with one output changed as a fault would change it, and the rule names the cabinet, the piece and
// the value of the fault.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "KitchenRoad.h"
#include "WorkshopCheck.h"

namespace fs = std::filesystem;

namespace {

// The road's outputs that the drawers' rules read, copied.
void CopyRoad(const fs::path& from, const fs::path& to)
{
    for (const char* file :
         {"Kitchen-dump.txt", "Kitchen parts.csv", "Lists/List (Functional Hardware) - Kitchen.csv",
          "lw/LW Resources/Configurations/Classes.txt", "lw/LW Resources/Favorites/FrontDesignPreset.txt"}) {
        fs::create_directories((to / file).parent_path());
        fs::copy_file(from / file, to / file);
    }
    fs::copy(from / "NC", to / "NC", fs::copy_options::recursive);
}

// One change of an output: every line holding all of `where` gets `from` replaced by `to`; without `where`
// the text `from` (lines of it) is replaced once.
struct Change {
    std::vector<std::string> where;
    std::string from, to;
};

// The drawing's pieces of a class, as the sample dump writes them: "polygon3d class=N " with N the class's
// number in the dump's class list (a class the drawing makes earlier, e.g. a lock's, moves the later ones).
std::string PolygonsOfClass(const char* name)
{
    const std::string dump = ReadFileBytes(road::FixtureFolder("Kitchen") / "Kitchen-dump.txt");
    const std::string quoted = std::string("=\"") + name + "\"";
    const size_t at = dump.find(quoted, dump.find("classes:"));
    if (at == std::string::npos)
        return "no class " + std::string(name);
    const size_t number = dump.rfind(' ', at) + 1;
    return "polygon3d class=" + dump.substr(number, at - number) + " ";
}

// The drawing's drawer pieces by their class: the box sides, front pieces, backs and bottoms. A drawer's
// coordinates from the front back: 0 its front, 19 and 481 the inner faces, 500 its back.
std::string Side() { return PolygonsOfClass("LW-Schublade-Zarge"); }
std::string BoxFront() { return PolygonsOfClass("LW-Schublade-Vorderstueck"); }
std::string Back() { return PolygonsOfClass("LW-Schublade-Rueckwand"); }
std::string Bottom() { return PolygonsOfClass("LW-Schublade-Boden"); }
// The drawers' slides, the runners drawn at the box sides.
std::string Slides() { return PolygonsOfClass("LW-Auszug"); }

}  // namespace

TEST(WorkshopDrawerFaultsTest, EachRuleNamesTheCabinetPieceAndValueOfAFault)
{
    const fs::path road = road::FixtureFolder("Kitchen");
    const workshop::Workshop sample = workshop::Workshop::Read(road, "Kitchen", SourceDir() / "data");
    const struct {
        const char* rule;
        const char* fault;
        const char* file;  // in the road's folder
        std::vector<Change> changes;
        const char* cabinet;
        const char* value;  // a text of the finding
    } cases[] = {
        {"DrawerBoxWithinRunnerAndCarcass",
         "box sides 40 longer than the runner",
         "Kitchen-dump.txt",
         {{{Side()}, ",500,", ",540,"},
          {{Side()}, ",481,", ",521,"},
          {{Back()}, ",500,", ",540,"},
          {{Back()}, ",481,", ",521,"}},
         "Drawers",
         "252.5 x 19: a box 540 long on the runner SL-500 of 500"},
        {"DrawerBoxWithinRunnerAndCarcass",
         "a box set 100 back, through the carcass back",
         "Kitchen-dump.txt",
         {{{Side()}, ",481,", ",581,"},
          {{Side()}, ",500,", ",600,"},
          {{Side()}, ",0,", ",100,"},
          {{Side()}, ",19,", ",119,"},
          {{BoxFront()}, ",0,", ",100,"},
          {{BoxFront()}, ",19,", ",119,"},
          {{Back()}, ",481,", ",581,"},
          {{Back()}, ",500,", ",600,"}},
         "Drawers",
         "a box from y 100 to 600 (the drawer closed) in a carcass from its front 0 to the back's face"},
        {"DrawerBoxWithinRunnerAndCarcass",
         "a cabinet too shallow for its runner",
         "Kitchen-dump.txt",
         {{{"1=\"Drawers\" 2=\"800\""}, "4=\"560\"", "4=\"500\""}},
         "Drawers",
         "the runner SL-500 asks a carcass 510 deep; the cabinet is 500"},
        {"DrawerBoxPiecesClose",
         "a box front piece 10 short at its right end",
         "Kitchen-dump.txt",
         {{{BoxFront(), "(768.5,0,381) (749.5,19,381)"},
           "(768.5,0,381) (749.5,19,381)",
           "(748.5,0,381) (729.5,19,381)"}},
         "Drawers",
         "the pieces do not close"},
        {"DrawerBoxPiecesClose",
         "a box side moved 7 out, into the runner's room",
         "Kitchen-dump.txt",
         {{{Side(), "749.5,"}, "749.5,", "756.5,"}, {{Side(), "768.5,"}, "768.5,", "775.5,"}},
         "Drawers",
         "a box 744 wide from x 31.5 to 775.5 in an opening of 762"},
        {"DrawerBoxPiecesClose",
         "a bottom 20 short of the back",
         "Kitchen-dump.txt",
         {{{Bottom()}, ",481,", ",461,"}},
         "Drawers",
         "the bottom stops 20 short of the back"},
        {"DrawerBoxPiecesClose",
         "a bottom 10 into each side, which has no groove",
         "Kitchen-dump.txt",
         {{{Bottom()}, "(50.5,", "(40.5,"}, {{Bottom()}, "(749.5,", "(759.5,"}},
         "Drawers",
         "the bottom reaches 10 into the left side from 0 to 19 above its edge, which has no groove"},
        {"RunnersPlacedAndDrilled",
         "a drawer's runner holes left out",
         "NC/Kitchen/Drawers/016_LW-KseiteL.nc",
         {{{}, "G81 X361.5 Y37 Z-12 R2 F2000 (D5.00)\n", ""},
          {{}, "G81 X361.5 Y69 Z-12 R2 F2000 (D5.00)\n", ""},
          {{}, "G81 X361.5 Y293 Z-12 R2 F2000 (D5.00)\n", ""}},
         "Drawers",
         "016_LW-KseiteL.nc, -: no runner holes for drawer 2"},
        {"RunnersPlacedAndDrilled",
         "the lowest drawers' slides drawn at the box sides' middle, off the runners' line (z 141.5)",
         "Kitchen-dump.txt",
         {{{Slides()}, ",119)", ",232.25)"}, {{Slides()}, ",164)", ",277.25)"}},
         "Drawers",
         "drawer 1, 500 x 252.5 x 19: the left slide drawn from x 19 to 31.5, z 232.25 to 277.25, not on the "
         "carcass side's face at x 19 between it and the box side at 31.5 over the runner's line at z 141.5"},
        {"RunnersPlacedAndDrilled",
         "the right slides reaching 12.5 into the carcass side",
         "Kitchen-dump.txt",
         {{{Slides(), "(781,"}, "(768.5,", "(793.5,"}},
         "Drawers",
         "drawer 1, 500 x 252.5 x 19: the right slide drawn from x 768.5 to 793.5"},
        {"RunnersPlacedAndDrilled",
         "a runner pair missing from the parts",
         "Kitchen parts.csv",
         {{{},
           "\"2\";2;\"Slide\";\"Drawers\";\"Side runner pair "
           "500\";\"SL-500\";0,0;0,0;0,0;1;\"along\";\"\";\"\";\"\";\"\";;\"P0-SL-500\";\"2\";\"none\"\n",
           ""}},
         "Drawers",
         "2 runner pairs in the parts for 3 drawer boxes"},
        {"RunnersPlacedAndDrilled",
         "the fittings list charging a runner pair too few",
         "Lists/List (Functional Hardware) - Kitchen.csv",
         {{{"HS-SL500"}, ",Drawers,4,", ",Drawers,3,"}},
         "-",
         "Side runner pair 500: 3 listed where the parts name 4"},
        // A runner line one grid step off on one wall only holds to the row's grid and the runner's pattern.
        {"DrawersRunnersAlike",
         "drawer 2's runner drilled a grid step lower on the left side than on the right, the row sparing it there",
         "NC/Kitchen/Drawers/016_LW-KseiteL.nc",
         {{{}, "G81 X361.5 Y37 Z-12 R2 F2000 (D5.00)\n", "G81 X329.5 Y37 Z-12 R2 F2000 (D5.00)\n"},
          {{}, "G81 X361.5 Y69 Z-12 R2 F2000 (D5.00)\n", "G81 X329.5 Y69 Z-12 R2 F2000 (D5.00)\n"},
          {{}, "G81 X361.5 Y293 Z-12 R2 F2000 (D5.00)\n", "G81 X329.5 Y293 Z-12 R2 F2000 (D5.00)\n"},
          {{}, "(GRID 9 X 32.00)\nT1 M6 S6000 M3\nG81 X73.50 Y37.00 Z-12.00 R2 T1\nG91 X32.00 L8\n",
           "(GRID 8 X 32.00)\nT1 M6 S6000 M3\nG81 X73.50 Y37.00 Z-12.00 R2 T1\nG91 X32.00 L7\n"},
          {{}, "(GRID 6 X 32.00)\nT1 M6 S6000 M3\nG81 X393.50 Y37.00 Z-12.00 R2 T1\nG91 X32.00 L5\n",
           "(GRID 7 X 32.00)\nT1 M6 S6000 M3\nG81 X361.50 Y37.00 Z-12.00 R2 T1\nG91 X32.00 L6\n"}},
         "Drawers",
         "drawer 2, 500 x 172.5 x 19: the runner holes at z 429.5 (x 329.5 y 37, 69, 293) on the left wall "
         "Drawers/016_LW-KseiteL.nc and at z 461.5 (x 361.5 y 37, 69, 293) on the right wall "
         "Drawers/017_LW-KseiteR.nc: the right runner 32 higher than the other"},
        {"DrawersRunnersAlike",
         "drawer 2's runner drilled 16 further back on the left side",
         "NC/Kitchen/Drawers/016_LW-KseiteL.nc",
         {{{}, "G81 X361.5 Y37 Z-12 R2 F2000 (D5.00)\n", "G81 X361.5 Y53 Z-12 R2 F2000 (D5.00)\n"},
          {{}, "G81 X361.5 Y69 Z-12 R2 F2000 (D5.00)\n", "G81 X361.5 Y85 Z-12 R2 F2000 (D5.00)\n"},
          {{}, "G81 X361.5 Y293 Z-12 R2 F2000 (D5.00)\n", "G81 X361.5 Y309 Z-12 R2 F2000 (D5.00)\n"}},
         "Drawers",
         "on the right wall Drawers/017_LW-KseiteR.nc: in the cabinet at depths 53, 85, 309 and 37, 69, 293"},
        {"DrawersRunnersAlike",
         "drawer 2's runner drilled alike on both sides, its back hole a grid step off its pattern",
         "NC/Kitchen/Drawers/016_LW-KseiteL.nc",
         {{{}, "G81 X361.5 Y293 Z-12 R2 F2000 (D5.00)\n", "G81 X361.5 Y261 Z-12 R2 F2000 (D5.00)\n"}},
         "Drawers",
         "the runner holes at x 361.5 y 37, 69, 261 of Drawers/016_LW-KseiteL.nc where its runner SL-500 asks y 37, "
         "69, 293"},
        {"ShelvesWithinTheirOpening",
         "the adjustable shelves' play raised to 4",
         "lw/LW Resources/Favorites/FrontDesignPreset.txt",
         {{{"FachbodenVerkuerztBoden:"}, ":2", ":4"}},
         "Tall 1",
         "a shelf 560 across in an opening of 562 less 4 of play: 558"},
        {"ShelvesWithinTheirOpening",
         "a loose shelf as wide as its opening",
         "Kitchen parts.csv",
         {{{"\"Adj. shelf\";\"Base 1\""}, ";560,0;500,0;", ";562,0;500,0;"}},
         "Base 1",
         "a loose shelf 562 x 500 where the openings take 560 x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + ": " + c.fault);
        TempFolder copy;
        CopyRoad(road, copy.path());
        const fs::path file = copy.path() / c.file;
        std::string text = ReadFileBytes(file);
        const bool crlf = text.find("\r\n") != std::string::npos;
        for (const Change& change : c.changes) {
            if (change.where.empty()) {
                std::string from = change.from, to = change.to;
                for (std::string* lines : {&from, &to})
                    for (size_t i = lines->find('\n'); crlf && i != std::string::npos; i = lines->find('\n', i + 2))
                        lines->replace(i, 1, "\r\n");
                const size_t at = text.find(from);
                ASSERT_NE(std::string::npos, at) << "the road wrote no " << change.from << " in " << c.file;
                text.replace(at, from.size(), to);
                continue;
            }
            std::istringstream in(text);
            std::string changed, line;
            int lines = 0;
            while (std::getline(in, line)) {
                if (std::all_of(change.where.begin(), change.where.end(),
                                [&line](const std::string& w) { return line.find(w) != std::string::npos; }))
                    for (size_t at = line.find(change.from); at != std::string::npos;
                         at = line.find(change.from, at + change.to.size()))
                        line.replace(at, change.from.size(), change.to), ++lines;
                changed += line + "\n";
            }
            ASSERT_GT(lines, 0) << "no line of " << c.file << " holds " << change.from;
            text = changed;
        }
        WriteFileBytes(file, text);

        const std::set<std::string> before = workshop::FindingTexts(workshop::DrawerRules(), sample, c.rule);
        const std::set<std::string> after = workshop::FindingTexts(
            workshop::DrawerRules(), workshop::Workshop::Read(copy.path(), "Kitchen", SourceDir() / "data"), c.rule);
        std::vector<std::string> added;
        std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
        const bool named = std::any_of(added.begin(), added.end(), [&](const std::string& f) {
            return f.rfind(std::string(c.cabinet) + ", ", 0) == 0 && f.find(c.value) != std::string::npos;
        });
        std::ostringstream shown;
        for (const std::string& f : added)
            shown << "\n  " << f;
        EXPECT_TRUE(named) << "no finding of " << c.cabinet << ": " << c.value << "; new findings:" << shown.str();
    }
}

// A shelf bolted or pinned at its ends is pulled tight between the boards beside it: cut to its opening, it
// takes no play, whatever its class. The sample's adjustable shelf of the tall unit, 560 in 562, with the
// preset's play raised to 4: loose it is too wide; with a cam's passage into its end it holds.
TEST(WorkshopDrawerFaultsTest, AShelfJoinedAtItsEndsTakesNoPlay)
{
    const fs::path road = road::FixtureFolder("Kitchen");
    for (const bool joined : {false, true}) {
        SCOPED_TRACE(joined ? "a passage into its end" : "loose");
        TempFolder copy;
        CopyRoad(road, copy.path());
        const fs::path preset = copy.path() / "lw/LW Resources/Favorites/FrontDesignPreset.txt";
        std::string text = ReadFileBytes(preset);
        const size_t key = text.find("FachbodenVerkuerztBoden:2");
        ASSERT_NE(std::string::npos, key);
        text.replace(key, std::string("FachbodenVerkuerztBoden:2").size(), "FachbodenVerkuerztBoden:4");
        WriteFileBytes(preset, text);
        if (joined) {
            const fs::path shelf = copy.path() / "NC/Kitchen/Tall 1/064_LW-Fachboden.nc";
            std::string program = ReadFileBytes(shelf);
            const size_t end = program.find("G0 Z50\r\nM30");
            ASSERT_NE(std::string::npos, end);
            program.insert(end, "(DRILL FROM rechts D8.00 DEPTH 34.00 AT Z9.50)\r\nT4 M6 S6000 M3\r\n"
                                "G0 X0.00 Y50.00 Z9.50\r\nG0 Z50\r\n");
            WriteFileBytes(shelf, program);
        }
        const std::set<std::string> found = workshop::FindingTexts(
            workshop::DrawerRules(), workshop::Workshop::Read(copy.path(), "Kitchen", SourceDir() / "data"),
            "ShelvesWithinTheirOpening");
        const bool tooWide = std::any_of(found.begin(), found.end(), [](const std::string& f) {
            return f.rfind("Tall 1, ", 0) == 0 && f.find("a shelf 560 across in an opening of 562") != std::string::npos;
        });
        EXPECT_EQ(!joined, tooWide);
    }
}

// The box front piece of a drawer without a front of its own runs the front's width, 559, over the box
// sides' ends (its sides' outer faces 3.5 and 555.5 along it): the bottom's groove runs only under the bottom,
// from 11.5 to 547.5 (16 sides, the bottom 8 into their grooves), hidden behind the sides. A groove run out
// of the piece's visible ends, or stopped short of the bottom, is found on the piece.
TEST(WorkshopDrawerFaultsTest, AFrontlessDrawersPieceGroovedOnlyBetweenItsSides)
{
    const fs::path road = road::FixtureFolder("FrontlessDrawerHandles");
    const char* rule = "DrawerGroovesStopWithinTheBox";
    const auto findings = [&](const fs::path& folder) {
        return workshop::FindingTexts(workshop::DrawerRules(),
                                      workshop::Workshop::Read(folder, "FrontlessDrawerHandles", SourceDir() / "data"),
                                      rule);
    };
    EXPECT_EQ(std::set<std::string>(), findings(road));
    const std::string groove = "(GROOVE 8.00 X 8.00 STOPPED)\r\nG0 X547.50 Y12.00\r\nG1 Z-8.00\r\nG1 X11.50 Y12.00\r\n";
    const struct {
        const char* fault;
        const char* from;
        const char* to;
        const char* value;
    } cases[] = {
        {"run along the whole piece", "G0 X547.50 Y12.00\r\nG1 Z-8.00\r\nG1 X11.50", "G0 X559.00 Y12.00\r\nG1 Z-8.00\r\nG1 X0.00",
         "a groove from x 0 to 559 of the piece's 559, where the box's sides stand from 3.5 to 555.5 and the bottom "
         "lies from 11.5 to 547.5 along it"},
        {"run out of its left end", "G1 X11.50", "G1 X0.00", "a groove from x 0 to 547.5 of the piece's 559"},
        {"stopped short of the bottom", "G0 X547.50", "G0 X540.00", "a groove from x 11.5 to 540 of the piece's 559"},
    };
    const fs::path piece = fs::path("NC/FrontlessDrawerHandles/Base 1/022_LW-Schublade-Vorderstueck.nc");
    ASSERT_NE(std::string::npos, ReadFileBytes(road / piece).find(groove))
        << "the piece's groove stopped under the bottom:\n" << ReadFileBytes(road / piece);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        TempFolder copy;
        workshop::CopyRoad(road, copy.path(), "FrontlessDrawerHandles");
        std::string text = ReadFileBytes(copy.path() / piece);
        const size_t at = text.find(c.from);
        ASSERT_NE(std::string::npos, at);
        text.replace(at, std::string(c.from).size(), c.to);
        WriteFileBytes(copy.path() / piece, text);
        const std::set<std::string> found = findings(copy.path());
        std::ostringstream shown;
        for (const std::string& f : found)
            shown << "\n  " << f;
        EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const std::string& f) {
            return f.rfind("Base 1, drawer 1 Base 1/022_LW-Schublade-Vorderstueck.nc, ", 0) == 0 &&
                   f.find(c.value) != std::string::npos;
        })) << "findings:" << shown.str();
    }
}

// A bottom plain at the front (no groove, no recess) runs under the box front piece to the box's front face,
// the piece standing on it. The sample's lowest drawer, its bottom between the pieces from z 128.5 to 147.5,
// run forward to y 0 under its front piece raised to the bottom's top: it holds; the piece raised further, the
// bottom run out past the piece, or the piece left down over the bottom's edge are found.
TEST(WorkshopDrawerFaultsTest, ABottomRunUnderTheFrontPieceCarriesIt)
{
    const fs::path road = road::FixtureFolder("Kitchen");
    const struct {
        const char* fault;
        const char* pieceFoot;  // the front piece's lower z, from 128.5
        const char* bottomFront;  // the bottom's front y, from 19
        const char* value;  // the finding on drawer 1's front piece or bottom, empty for none
    } cases[] = {
        {"the piece standing on the bottom", ",147.5)", ",0,", ""},
        {"the piece 2.5 over the bottom", ",150)", ",0,", "the front piece stands 2.5 above the bottom that runs under it"},
        {"the bottom 5 out past the piece", ",147.5)", ",-5,", "the bottom runs 5 out past the front piece it runs under"},
        {"the piece left down over the bottom's edge", ",128.5)", ",0,",
         "the bottom reaches 19 into the front piece from 0 to 19 above its edge, which has no groove"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        TempFolder copy;
        CopyRoad(road, copy.path());
        const fs::path dump = copy.path() / "Kitchen-dump.txt";
        std::istringstream in(ReadFileBytes(dump));
        std::string text, line;
        int pieces = 0, bottoms = 0;
        const std::string boxFront = BoxFront(), bottom = Bottom();
        while (std::getline(in, line)) {
            // Drawer 1's pieces are the drawing's only ones from z 128.5.
            if (line.find(boxFront) != std::string::npos)
                for (size_t at = line.find(",128.5)"); at != std::string::npos; at = line.find(",128.5)", at + 1))
                    line.replace(at, 7, c.pieceFoot), ++pieces;
            if (line.find(bottom) != std::string::npos && line.find(",128.5)") != std::string::npos)
                for (size_t at = line.find(",19,"); at != std::string::npos; at = line.find(",19,", at + 1))
                    line.replace(at, 4, c.bottomFront), ++bottoms;
            text += line + "\n";
        }
        ASSERT_GT(pieces, 0);
        ASSERT_GT(bottoms, 0);
        WriteFileBytes(dump, text);
        const std::set<std::string> found = workshop::FindingTexts(
            workshop::DrawerRules(), workshop::Workshop::Read(copy.path(), "Kitchen", SourceDir() / "data"),
            "DrawerBoxPiecesClose");
        std::vector<std::string> atTheFront;
        for (const std::string& f : found)
            if (f.rfind("Drawers, drawer 1 ", 0) == 0 && (f.find("front piece") != std::string::npos))
                atTheFront.push_back(f);
        std::ostringstream shown;
        for (const std::string& f : atTheFront)
            shown << "\n  " << f;
        if (*c.value == 0)
            EXPECT_TRUE(atTheFront.empty()) << "findings:" << shown.str();
        else
            EXPECT_TRUE(std::any_of(atTheFront.begin(), atTheFront.end(),
                                    [&](const std::string& f) { return f.find(c.value) != std::string::npos; }))
                << "findings:" << shown.str();
    }
}

// A drawer on steel sides stands its profiles on its bottom: a box lower than its profile cannot take them, and
// the profiles are drawn as high as they are made. A cabinet drawn here of one such drawer (its front piece,
// bottom and steel sides as the drawing classes them), its parts naming the profiles, the box and its two steel
// sides as high as each case makes them.
TEST(WorkshopDrawerFaultsTest, ASteelSideBoxLowerThanItsProfileIsFound)
{
    const struct {
        const char* fault;
        std::vector<const char*> profiles;  // the cabinet's parts
        double height;                      // the box's, bottom to the front piece's top
        double side;                        // the steel sides' drawn
        bool wooden;                        // the box has wooden sides as well
        size_t count;                       // findings
        const char* value;                  // a finding, empty for none
    } cases[] = {
        {"as high as its profile", {"DP-140"}, 140, 140, false, 0, ""},
        {"half a millimetre lower", {"DP-140"}, 139.5, 140, false, 1,
         "Base 1, drawer 1, DP-140: a box 139.5 high from its bottom to its front piece's and back's top on the "
         "drawer profile DP-140 of 140"},
        {"the issue's top box", {"DP-140"}, 69.5, 140, false, 1, "a box 69.5 high"},
        {"a wooden box, its runner no profile", {"DP-140"}, 69.5, 69.5, true, 0, ""},
        {"no profile in the parts", {}, 69.5, 69.5, false, 0, ""},
        {"two profiles, the lower one taken", {"DP-140", "DP-90"}, 100, 90, false, 0, ""},
        {"two profiles, lower than both", {"DP-140", "DP-90"}, 80, 90, false, 1, "on the drawer profile DP-90 of 90"},
        {"a box higher than its profile", {"DP-140"}, 205.8, 140, false, 0, ""},
        {"steel sides drawn as high as the box's room", {"DP-140"}, 205.8, 205.8, false, 2,
         "Base 1, drawer 1, DP-140: the left steel side drawn 205.8 high where the drawer profile DP-140 is 140"},
        {"steel sides drawn lower than the profile", {"DP-140"}, 140, 139, false, 2, "the right steel side drawn 139"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        TempFolder folder;
        std::string parts = "Item;Part;Name;Unit;Material;Article;Length;Width;Thickness;Count\n";
        for (const char* p : c.profiles)
            parts += std::string("\"\";1;\"Drawer profile\";\"Base 1\";\"Drawer side\";\"") + p + "\";0,0;0,0;0,0;2\n";
        WriteFileBytes(folder.path() / "K parts.csv", parts);
        workshop::Workshop w;
        w.kitchen = "K", w.folder = folder.path(), w.programFolder = SourceDir() / "data";
        w.classes = {{"Schublade-Vorderstueck", "LW-Schublade-Vorderstueck"},
                     {"Schublade-Boden", "LW-Schublade-Boden"},
                     {"Schublade-Zarge", "LW-Schublade-Zarge"},
                     {"Auszug", "LW-Auszug"}};
        workshop::Cabinet cabinet;
        cabinet.name = "Base 1", cabinet.drawers = 1;
        const auto board = [&](const char* className, double x0, double x1, double y0, double y1, double z1) {
            workshop::Board b;
            b.className = className, b.drawer = 0;
            b.box.Add({x0, y0, 100}), b.box.Add({x1, y1, 100 + z1});
            cabinet.boards.push_back(b);
        };
        board("LW-Schublade-Boden", 40, 660, 0, 450, 8);
        board("LW-Schublade-Vorderstueck", 40, 660, 0, 16, c.height);
        board("LW-Auszug", 24, 40, 0, 450, c.side);
        board("LW-Auszug", 660, 676, 0, 450, c.side);
        if (c.wooden)
            board("LW-Schublade-Zarge", 24, 40, 0, 450, c.height);
        w.cabinets.push_back(cabinet);
        const std::set<std::string> found =
            workshop::FindingTexts(workshop::DrawerRules(), w, "SteelSidesWithinTheirBox");
        std::ostringstream shown;
        for (const std::string& f : found)
            shown << "\n  " << f;
        EXPECT_EQ(c.count, found.size()) << "findings:" << shown.str();
        if (*c.value) {
            EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                                    [&](const std::string& f) { return f.find(c.value) != std::string::npos; }))
                << "findings:" << shown.str();
        }
    }
}

// A drawer's box is judged closed from where its front's back face stands, whether the front is a board or a
// frame: laid on a face frame 19 thick (y -19 to 0) its box runs from the frame's face, the frame's plane
// before the carcass; laid on the carcass the same box stands through the carcass front, and one too long
// through its back.
TEST(WorkshopDrawerFaultsTest, ADrawersBoxIsClosedBehindItsFrontBoardOrFrame)
{
    // A framed front is a frame object, or its members and raised panel as "Classic frame" builds it.
    enum Front { kBoard, kFrameObject, kMembers };
    const struct {
        const char* drawer;
        Front front;
        double frontBack;        // the front's back face
        double boxFrom, boxTo;   // the box's extent in depth
        const char* finding;     // in the rule's finding, empty for none
    } cases[] = {
        {"a board front on a face frame", kBoard, -19, -19, 481, ""},
        {"a framed front on a face frame", kFrameObject, -19, -19, 481, ""},
        {"a front of members on a face frame", kMembers, -19, -19, 481, ""},
        {"a framed front on the carcass, its box through the carcass front", kFrameObject, 0, -19, 481,
         "a box from y -19 to 481 (the drawer closed) in a carcass from its front 0 to the back's face 542"},
        {"a front of members on the carcass, its box through the carcass front", kMembers, 0, -25, 475,
         "a box from y -25 to 475 (the drawer closed) in a carcass from its front 0 to the back's face 542"},
        {"a framed front on a face frame, its box through the back", kFrameObject, -19, -19, 551,
         "a box from y 0 to 570 (the drawer closed) in a carcass from its front 0 to the back's face 542"},
        {"a front of members on a face frame, its box through the back", kMembers, -25, -25, 545,
         "a box from y 0 to 570 (the drawer closed) in a carcass from its front 0 to the back's face 542"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawer);
        workshop::Workshop w;
        for (const char* key : {"KseiteL", "KseiteR", "Rueckwand", "Schublade-Front", "Schublade-Zarge",
                                "Schublade-Rueckwand", "Schublade-Rahmen-quer", "Schublade-Rahmen-aufrecht",
                                "Schublade-Fuellung"})
            w.classes[key] = std::string("LW-") + key;
        workshop::Cabinet& k = w.cabinets.emplace_back();
        k.name = "Base 1", k.depth = 550;
        const auto add = [&](const char* key, double x0, double x1, double y0, double y1, double z0, double z1) -> auto& {
            workshop::Board& b = k.boards.emplace_back();
            b.className = w.classes[key];
            b.box.Add({x0, y0, z0});
            b.box.Add({x1, y1, z1});
            return b;
        };
        add("KseiteL", 0, 19, 0, 550, 100, 890);
        add("KseiteR", 781, 800, 0, 550, 100, 890);
        add("Rueckwand", 19, 781, 542, 550, 100, 890);
        const int n = k.drawers++;
        for (double x : {31.5, 749.5}) {
            workshop::Board& side = add("Schublade-Zarge", x, x + 19, c.boxFrom, c.boxTo, 128.5, 289.5);
            side.front = true, side.drawer = n;
        }
        workshop::Board& back = add("Schublade-Rueckwand", 50.5, 749.5, c.boxTo - 19, c.boxTo, 128.5, 289.5);
        back.front = true, back.drawer = n;
        const double fb = c.frontBack;
        if (c.front == kFrameObject) {
            workshop::DrawerFrame& frame = k.drawerFrames[n];
            frame.box.Add({58, fb - 20, 102});
            frame.box.Add({742, fb, 298});
        } else if (c.front == kMembers) {
            // Stiles and rails 60 wide, 22 thick; the raised panel stands 4 before their face.
            const struct { const char* key; double x0, x1, z0, z1, y0; } parts[] = {
                {"Schublade-Rahmen-aufrecht", 58, 118, 162, 238, fb - 22},
                {"Schublade-Rahmen-aufrecht", 682, 742, 162, 238, fb - 22},
                {"Schublade-Rahmen-quer", 58, 742, 102, 162, fb - 22},
                {"Schublade-Rahmen-quer", 58, 742, 238, 298, fb - 22},
                {"Schublade-Fuellung", 108, 692, 152, 248, fb - 26},
            };
            for (const auto& p : parts) {
                workshop::Board& b = add(p.key, p.x0, p.x1, p.y0, fb, p.z0, p.z1);
                b.front = true, b.drawer = n;
            }
        } else {
            workshop::Board& panel = add("Schublade-Front", 58, 742, fb - 19, fb, 102, 298);
            panel.front = true, panel.drawer = n;
        }
        const std::set<std::string> found =
            workshop::FindingTexts(workshop::DrawerRules(), w, "DrawerBoxWithinRunnerAndCarcass");
        std::ostringstream shown;
        for (const std::string& f : found)
            shown << "\n  " << f;
        if (*c.finding)
            EXPECT_TRUE(found.size() == 1 && found.begin()->find(c.finding) != std::string::npos) << shown.str();
        else
            EXPECT_TRUE(found.empty()) << shown.str();
    }
}

// A drawer on steel sides is drilled for its runner as a wooden box is: the regression kitchen's Base 1 with
// drawer 2's runner holes left out of its left side.
TEST(WorkshopDrawerFaultsTest, ASteelSideRunnerLeftUndrilledIsFound)
{
    const char* kitchen = "SteelSideRunners";
    const fs::path road = road::FixtureFolder(kitchen);
    const auto findings = [&](const fs::path& folder) {
        return workshop::FindingTexts(workshop::DrawerRules(),
                                      workshop::Workshop::Read(folder, kitchen, SourceDir() / "data"),
                                      "RunnersPlacedAndDrilled");
    };
    EXPECT_EQ(std::set<std::string>(), findings(road));
    TempFolder copy;
    workshop::CopyRoad(road, copy.path(), kitchen);
    const fs::path program = copy.path() / "NC" / kitchen / "Base 1/002_LW-KseiteL.nc";
    std::string text = ReadFileBytes(program);
    for (const char* y : {"37", "69", "261"}) {
        const std::string hole = std::string("G81 X297.5 Y") + y + " Z-12 R2 F2000 (D5.00)\r\n";
        const size_t at = text.find(hole);
        ASSERT_NE(std::string::npos, at) << "the road wrote no " << hole;
        text.erase(at, hole.size());
    }
    WriteFileBytes(program, text);
    const std::set<std::string> found = findings(copy.path());
    std::ostringstream shown;
    for (const std::string& f : found)
        shown << "\n  " << f;
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [](const std::string& f) {
        return f.rfind("Base 1, Base 1/002_LW-KseiteL.nc, -: no runner holes for drawer 2 between", 0) == 0;
    })) << "findings:" << shown.str();
}

// A drawer's runner a grid step higher on one of its walls holds to the row's grid and to its runner's pattern
// on each wall: a drawer between a partition and a side (the partition on the bottom, its row counted from
// the side's lower end), a drawer whose left runner is mounted on a spacer and a drawer on steel sides, each
// with its runner moved a step on one wall, the row sparing it there.
TEST(WorkshopDrawerFaultsTest, ADrawersRunnerAGridStepOffOnOneWallIsFound)
{
    const char* rule = "DrawersRunnersAlike";
    // The runner's line at x, its back hole at `back`; a stretch of the front row from x.
    const auto line = [](const std::string& x, const char* back) {
        std::string text;
        for (const char* y : {"37", "69", back})
            text += std::string(text.empty() ? "" : "T1 M6 S6000 M3\r\n") + "G81 X" + x + " Y" + y +
                    " Z-12 R2 F2000 (D5.00)\r\n";
        return text;
    };
    const auto row = [](int count, const std::string& x) {
        return "(GRID " + std::to_string(count) + " X 32.00)\r\nT1 M6 S6000 M3\r\nG81 X" + x +
               " Y37.00 Z-12.00 R2 T1\r\nG91 X32.00 L" + std::to_string(count - 1) + "\r\n";
    };
    struct Stretch {
        int count;
        const char* x;
    };
    const struct {
        const char* kitchen;
        const char* program;  // below the road's NC folder of the kitchen
        const char *from, *to, *back;  // the runner's line moved, its back hole
        std::vector<std::pair<Stretch, Stretch>> rows;  // the row's stretches moved to spare it
        const char* value;  // the finding
    } cases[] = {
        {"ConnectorsAndClips", "Base 1/002_LW-Mittelwand.nc", "22.5", "54.5", "293", {{{4, "54.50"}, {3, "86.50"}}},
         "Base 1, drawer 1, 500 x 175.5 x 19: the runner holes at z 173.5 (x 54.5 y 37, 69, 293) on the left wall "
         "Base 1/002_LW-Mittelwand.nc and at z 141.5 (x 41.5 y 37, 69, 293) on the right wall "
         "Base 1/006_LW-KseiteR.nc: the left runner 32 higher than the other"},
        {"DrawersOnSpacers", "Base 1/002_LW-KseiteL.nc", "425.5", "393.5", "261",
         {{{11, "73.50"}, {10, "73.50"}}, {{8, "457.50"}, {9, "425.50"}}},
         "Base 1, drawer 2, 434 x 293.5 x 16: the runner holes at z 493.5 (x 393.5 y 37, 69, 261) on the left wall "
         "Base 1/002_LW-KseiteL.nc and at z 525.5 (x 425.5 y 37, 69, 261) on the right wall Base 1/003_LW-KseiteR.nc: "
         "the right runner 32 higher than the other"},
        {"SteelSideRunners", "Base 1/002_LW-KseiteL.nc", "297.5", "329.5", "261",
         {{{7, "73.50"}, {8, "73.50"}}, {{7, "329.50"}, {6, "361.50"}}},
         "Base 1, drawer 2, 444 x 646 x 8: the runner holes at z 429.5 (x 329.5 y 37, 69, 261) on the left wall "
         "Base 1/002_LW-KseiteL.nc and at z 397.5 (x 297.5 y 37, 69, 261) on the right wall Base 1/003_LW-KseiteR.nc: "
         "the left runner 32 higher than the other"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kitchen);
        const fs::path road = road::FixtureFolder(c.kitchen);
        const auto findings = [&](const fs::path& folder) {
            return workshop::FindingTexts(workshop::DrawerRules(),
                                          workshop::Workshop::Read(folder, c.kitchen, SourceDir() / "data"), rule);
        };
        EXPECT_EQ(std::set<std::string>(), findings(road));
        TempFolder copy;
        workshop::CopyRoad(road, copy.path(), c.kitchen);
        const fs::path program = copy.path() / "NC" / c.kitchen / c.program;
        std::string text = ReadFileBytes(program);
        std::vector<std::pair<std::string, std::string>> changes = {{line(c.from, c.back), line(c.to, c.back)}};
        for (const auto& [from, to] : c.rows)
            changes.emplace_back(row(from.count, from.x), row(to.count, to.x));
        for (const auto& [from, to] : changes) {
            const size_t at = text.find(from);
            ASSERT_NE(std::string::npos, at) << "the road wrote no " << from << " in " << c.program;
            text.replace(at, from.size(), to);
        }
        WriteFileBytes(program, text);
        const std::set<std::string> found = findings(copy.path());
        std::ostringstream shown;
        for (const std::string& f : found)
            shown << "\n  " << f;
        EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                                [&](const std::string& f) { return f.find(c.value) != std::string::npos; }))
            << "findings:" << shown.str();
    }
}
