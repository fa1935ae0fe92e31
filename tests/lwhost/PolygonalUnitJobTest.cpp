// The user job data/Drawings/PolygonalUnit.uiscript and the command's refusals, run through lwhost as a
// user runs them: a drawn polygon becomes a polygonal cabinet where it lies, or with Shift a unit symbol.

#include "HostFixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "SampleJobs.h"

namespace {

class PolygonalUnitJobTest : public HostFixture {
protected:
    // The script's lines after the folder check, run with its transcript and dump.
    // In a user folder of its own.
    std::string Run(const std::string& folder, const std::string& lines)
    {
        const auto user = userDir() / folder;
        const auto script = user / "job.uiscript";
        WriteFileBytes(script, "command CheckProgramFolders\n" + lines);
        HostOptions o = SampleJob(user);
        o.actions = {ModuleAction::kLoad};
        o.uiScript = script.string();
        o.uiLog = "-";
        o.dumpDrawing = "-";
        std::ostringstream out, err;
        EXPECT_EQ(0, RunHostJobApart(o, out, err)) << err.str() << out.str();
        return out.str();
    }
    // The side codes of the n-th outline record (POLY) of the dump, edge by edge, by name.
    static std::vector<std::string> SideCodes(const std::string& dump, int n)
    {
        static const char* const kNames[7] = {"none", "top", "bottom", "left", "right", "front", "back"};
        const std::regex record("record=POLY/203 payload=([0-9A-F]+)");
        auto it = std::sregex_iterator(dump.begin(), dump.end(), record);
        for (int i = 0; i < n && it != std::sregex_iterator(); ++i)
            ++it;
        if (it == std::sregex_iterator())
            return {};
        const std::string hex = (*it)[1];
        // Big-endian: the edge count at byte 54, the side codes from byte 318.
        const auto word = [&hex](size_t byte) { return int(std::stoul(hex.substr(2 * byte, 8), nullptr, 16)); };
        std::vector<std::string> codes;
        for (int e = 0; e < word(54) && e < 8; ++e) {
            const int code = word(318 + 4 * size_t(e));
            codes.push_back(code >= 0 && code <= 6 ? kNames[code] : "?");
        }
        return codes;
    }
    // The dump of a corner unit cut on the left, arms 800 and 1100, with a "Kitchen door" on its straight front.
    std::string LeftCutCornerDump(const std::string& folder)
    {
        const std::string text =
            Run(folder, "polygon Cut 0 1100 800 1100 800 0 220 0 0 520\npalette select Cut\ncommand PolygonalUnit\n"
                        "dialog PolyDialog\n  ok\npalette select #1\npalette dblclick\ndialog #11217\n  click 9539\n  ok\n"
                        "dialog #11197\n  select 8696 \"Kitchen door\"\n  ok\n");
        return text.substr(0, text.find("UI transcript:"));
    }
    static size_t Count(const std::string& text, const std::string& what)
    {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
};

TEST_F(PolygonalUnitJobTest, APolygonBecomesACabinetAndWithShiftAUnitSymbol)
{
    SampleScriptRun run;
    ASSERT_TRUE(RunSampleScript(userDir(), "Drawings/PolygonalUnit.uiscript", run));
    EXPECT_EQ(4u, Count(run.transcript, "command PolygonalUnit: result 1")) << run.transcript;
    // The cabinet: one object on the polygon's six corners, a polygonal unit; the two corner units after
    // the symbol.
    EXPECT_EQ(3u, Count(run.dump, " plugin ")) << run.dump;
    EXPECT_EQ((std::vector<std::string>{"front", "left", "left", "back", "right", "right"}), SideCodes(run.dump, 0));
    EXPECT_EQ((std::vector<std::string>{"left", "back", "right", "front", "front"}), SideCodes(run.dump, 1))
        << "the corner unit cut on the diagonal keeps the codes of its edges' directions";
    EXPECT_EQ((std::vector<std::string>{"back", "back", "right", "front", "front", "left"}), SideCodes(run.dump, 2))
        << "the L-shaped unit: backs on both walls, fronts in the recess, sides at the arms' ends";
    EXPECT_NE(std::string::npos, run.transcript.find("VAR propertyValue = 2")) << run.transcript;
    EXPECT_TRUE(std::regex_search(run.dump, std::regex("record=POLY/203 payload=504F4C5900CB0+6")))
        << "six edges";
    // With Shift: the symbol definition of the unit, and no second object.
    const size_t symbol = run.dump.find("symboldef \"Base unit\"");
    ASSERT_NE(std::string::npos, symbol) << run.dump;
    const size_t outline = run.dump.find("polygon closed vertices=(800,400) (700,560) (100,560) (0,400)", symbol);
    EXPECT_LT(outline, run.dump.find("\n#3 resources", symbol)) << "its plan outline is the polygon's";
    EXPECT_NE(std::string::npos, run.dump.find("polygon \"Outline\"")) << "the polygon stays";
}

TEST_F(PolygonalUnitJobTest, RefusalsAndCancelMakeNothing)
{
    struct Case {
        const char* name;
        std::string lines;
        const char* alert;  // none: no alert of the command
    };
    const Case cases[] = {
        {"an object the source cannot turn", "place \"LW KM PIO\" 0 0 0 C-1\npalette select C-1\ncommand PolygonalUnit\n",
         "[critical] The selected object could not be used as a base for the transformation. | Please select a "
         "valid object like walls, 2D or 3D polygons."},
        {"nine vertices",
         "polygon P 0 0 100 0 200 0 300 0 400 0 400 400 300 400 200 400 0 400\npalette select P\ncommand PolygonalUnit\n",
         "[critical] Polygons used to create cabinets should contain 8 vertices maximum."},
        {"cancel", "polygon P 0 0 800 0 800 560 0 560\npalette select P\ncommand PolygonalUnit\ndialog PolyDialog\n  cancel\n",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = Run(c.name, c.lines);
        EXPECT_NE(std::string::npos, text.find("command PolygonalUnit: result 1")) << text;
        const size_t transcript = text.find("UI transcript:");
        const std::string dump = text.substr(0, transcript);
        EXPECT_EQ(c.name == std::string("an object the source cannot turn") ? 1u : 0u, Count(dump, " plugin "))
            << "nothing made:\n" << dump;
        EXPECT_EQ(std::string::npos, dump.find("symboldef")) << dump;
        if (c.alert) {
            EXPECT_EQ(1u, Count(text.substr(transcript), c.alert)) << text;
        }
        EXPECT_EQ(c.alert ? 2u : 1u, Count(text.substr(transcript), "alert [")) << "the folder check's and one at most";
    }
}

// The kitchen's L-shaped unit with the plinth "Kick 100" and the oak boards, its parts exported as the
// parts export writes them; and an outline no assignment makes a unit of, which "Assign" refuses.
TEST_F(PolygonalUnitJobTest, AnLShapedUnitIsBuiltAlongItsWallsAndASplitSideIsRefused)
{
    const std::string presets = "command DocumentPresets\ndialog #11129\n  check 7599 1\n  select 7601 \"Kick 100\"\n"
                                "  check 7596 1\n  select 7598 \"Oak\"\n  ok\n";
    const std::string text =
        Run("ell", presets +
                       "polygon Ell 0 0 0 900 900 900 900 300 600 300 600 0\npalette select Ell\ncommand PolygonalUnit\n"
                       "dialog PolyDialog\n  ok\npalette select all\ncommand CuttingListExport\ndialog #11159\n"
                       "  select 7994 \"Parts CSV\"\n  select 7996 \"Job Item No.\"\n  click 7315\n  ok\nfile \"parts.csv\"\n");
    const std::string dump = text.substr(0, text.find("UI transcript:"));
    EXPECT_EQ((std::vector<std::string>{"back", "back", "right", "front", "front", "left"}), SideCodes(dump, 0));

    // The drawing: one right side, at the end of the arm along the back wall; the top on the L's six corners,
    // 820 above the floor the polygon is drawn on (the unit's 720 on its plinth of 100).
    std::smatch m;
    ASSERT_TRUE(std::regex_search(dump, m, std::regex("([0-9]+)=\"LW-KseiteR\".* ([0-9]+)=\"LW-KbodenT\"")));
    EXPECT_EQ(1u, Count(dump, "group class=" + m[1].str() + " fill=0")) << dump;
    EXPECT_NE(std::string::npos,
              dump.find("polygon3d class=" + m[2].str() + " colors=20,20,1,0 byclass=4 closed vertices=(600,19,820) "
                        "(8,19,820) (8,892,820) (881,892,820) (881,300,820) (600,300,820)"))
        << dump;

    // The parts export: the sides at the arms' depth less the back, two mitred plinth fronts in the recess.
    std::vector<std::string> boards, pins;
    std::istringstream parts(ReadFileBytes(userDir() / "ell" / "parts.csv"));
    for (std::string line; std::getline(parts, line);) {
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, ';');)
            f.push_back(field);
        if (f.size() > 8 && f[4].find("veneered") != std::string::npos)
            boards.push_back(f[2] + " " + f[6] + " x " + f[7]);
        if (f.size() > 9 && f[5] == "\"WP-8x35\"")
            pins.push_back(f[9]);
    }
    // The plinth's pins as it stands them: two at each corner of its frame that is not mitred, none for the
    // centre supports it leaves out (the record's two would add eight).
    EXPECT_EQ((std::vector<std::string>{"4"}), pins);
    for (const char* board : {"\"Side left\" 720,0 x 592,0", "\"Side right\" 720,0 x 592,0",
                              "\"Unit shelf top\" 873,0 x 873,0", "\"Plinth front\" 319,0 x 100,0"})
        EXPECT_NE(boards.end(), std::find(boards.begin(), boards.end(), board)) << board;
    EXPECT_EQ(2, std::count(boards.begin(), boards.end(), "\"Plinth front\" 319,0 x 100,0"));
    EXPECT_EQ(1, std::count_if(boards.begin(), boards.end(), [](const std::string& b) { return b.find("\"Side right\"") == 0; }));
    for (const std::string& board : boards)
        EXPECT_EQ(std::string::npos, board.find(" 0,0 x")) << "a board of length 0: " << board;
    // Its supports would run along the left arm and through the recess, over the plinth's left piece: none.
    EXPECT_EQ(0, std::count_if(boards.begin(), boards.end(),
                               [](const std::string& b) { return b.find("\"Plinth center\"") == 0; }));
    EXPECT_EQ(10u, boards.size()) << "two sides, top, bottom, two plinth fronts, two backs, left and right";

    // A recess in the middle of the front leaves the left side split whatever is assigned: refused, named,
    // and the dialog stays open (the script's OK does not close it), so no cabinet is made.
    const std::string refused =
        Run("recess", "polygon R 0 0 0 600 1200 600 1200 0 900 0 900 200 300 200 300 0\npalette select R\n"
                      "command PolygonalUnit\ndialog PolyDialog\n  ok\n");
    const size_t transcript = refused.find("UI transcript:");
    EXPECT_EQ(0u, Count(refused.substr(0, transcript), " plugin "));
    EXPECT_EQ(1u, Count(refused.substr(transcript),
                        "alert [critical] The assignment cannot be used. | The left edges do not meet. Please assign "
                        "each side only to segments that follow one another."))
        << refused;
}

// The units drawn on a polygon stand on it: the back's rear face on the drawn back, against the wall, and the
// doors' faces on the drawn front edges (their gap of 0.5 before them), the carcass behind them. The
// trapezoid and the corner cut on the diagonal stood 19 off the wall and their doors 19.5 before the drawn
// front: the front edges were moved back by the doors' thickness, and the carcass then moved forward by as
// much to the insertion corner, the doors with it; a worktop made over them stood as far off the wall.
TEST_F(PolygonalUnitJobTest, UnitsOnAPolygonStandWithTheirBacksOnTheDrawnBackAndTheirDoorsOnTheDrawnFront)
{
    struct Case {
        const char* name;
        const char* polygon;
        double back;       // the drawn back edge, along x (y of it) or along y (x of it)
        bool backAlongX;
        double doorFront;  // the y of the doors' faces along x
        bool frontAlongX;  // every front edge faces -y: no door stands before that y
    };
    const Case cases[] = {
        {"trapezoid", "2700 0 3650 0 3000 650 2700 650", 650, true, -0.5, true},
        {"corner cut on the diagonal", "0 0 900 0 900 -600 600 -900 0 -900", 0, true, -900.5, true},
        {"L unit", "1100 0 2000 0 2000 -600 1700 -600 1700 -900 1100 -900", 1100, false, -600.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = Run(c.name, std::string("polygon P ") + c.polygon +
                                                 "\npalette select P\ncommand PolygonalUnit\ndialog PolyDialog\n  ok\n"
                                                 "palette select #1\npalette dblclick\ndialog #11217\n  click 9539\n"
                                                 "  ok\ndialog #11197\n  select 8696 \"Kitchen door\"\n  ok\n"
                                                 "reset all\npalette select #1\ncommand CreateWorktop\n");
        const std::string dump = text.substr(0, text.find("UI transcript:"));
        std::smatch m;
        ASSERT_TRUE(std::regex_search(dump, m, std::regex(" plugin [^\n]*matrix=1,0,0,0,1,0,0,0,1,([-0-9.]+),([-0-9.]+),")))
            << dump;
        const double dx = std::stod(m[1]), dy = std::stod(m[2]);
        // The faces of a class, each its points in the drawing.
        const auto faces = [&](const char* className) {
            std::vector<std::vector<std::array<double, 2>>> out;
            std::smatch cls;
            if (!std::regex_search(dump, cls, std::regex("([0-9]+)=\"" + std::string(className) + "\"")))
                return out;
            const std::regex face("polygon3d class=" + cls[1].str() + " [^\n]*closed vertices=([^\n]*)");
            const std::regex point("\\(([-0-9.e]+),([-0-9.e]+),[-0-9.e]+\\)");
            for (auto f = std::sregex_iterator(dump.begin(), dump.end(), face); f != std::sregex_iterator(); ++f) {
                const std::string points = (*f)[1];
                out.emplace_back();
                for (auto p = std::sregex_iterator(points.begin(), points.end(), point); p != std::sregex_iterator(); ++p)
                    out.back().push_back({std::stod((*p)[1]) + dx, std::stod((*p)[2]) + dy});
            }
            return out;
        };
        double rear = c.backAlongX ? -1e9 : 1e9;
        for (const auto& face : faces("LW-Rueckwand"))
            for (const auto& p : face)
                rear = c.backAlongX ? std::max(rear, p[1]) : std::min(rear, p[0]);
        EXPECT_NEAR(c.back, rear, 1e-6) << "the back's rear face on the wall:\n" << dump;
        // A leaf's face along x lies on the drawn front, none before it.
        size_t onFront = 0;
        double least = 1e9;
        for (const auto& face : faces("LW-Tuer")) {
            onFront += std::all_of(face.begin(), face.end(), [&](const auto& p) { return std::fabs(p[1] - c.doorFront) < 1e-6; });
            for (const auto& p : face)
                least = std::min(least, p[1]);
        }
        EXPECT_GE(onFront, 1u) << "a door's face on the drawn front";
        if (c.frontAlongX) {
            EXPECT_NEAR(c.doorFront, least, 1e-6) << "no door before it";
        }
        // A worktop made over the unit reaches the wall as its back does.
        std::smatch path, outline;
        ASSERT_TRUE(std::regex_search(dump, path, std::regex(" plugin [^\n]*path=#([0-9]+)"))) << dump;
        ASSERT_TRUE(std::regex_search(dump, outline, std::regex("#" + path[1].str() + " polygon closed vertices=([^\n]*)")));
        const std::string points = outline[1];
        double worktopRear = c.backAlongX ? -1e9 : 1e9;
        const std::regex point("\\(([-0-9.e]+),([-0-9.e]+)\\)");
        for (auto p = std::sregex_iterator(points.begin(), points.end(), point); p != std::sregex_iterator(); ++p)
            worktopRear = c.backAlongX ? std::max(worktopRear, std::stod((*p)[2])) : std::min(worktopRear, std::stod((*p)[1]));
        EXPECT_NEAR(c.back, worktopRear, 1e-6) << "the worktop's rear edge: " << points;
    }
}

// A corner unit cut on the left: the dialog codes the cut as the left side, and the door on the straight
// front hinges on it. The hinges go into the leaf (22.5 in from its edge on its inner face), not turned with
// the slanted side, where they stood off the board (8 behind its face) and the leaf was drilled no cups.
TEST_F(PolygonalUnitJobTest, ADoorHingedOnACutCornerCodedAsTheLeftSideHasItsHingesInTheLeaf)
{
    const std::string dump = LeftCutCornerDump("left-cut");
    const std::vector<std::string> codes = SideCodes(dump, 0);
    EXPECT_EQ((std::vector<std::string>{"back", "right", "front", "left", "left"}), codes);

    // The leaf's inner face: its polygon of the greater y; the hinges (the door's loci of code DOBN) on it.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(dump, m, std::regex("([0-9]+)=\"LW-Tuer\"")));
    const std::regex face("polygon3d class=" + m[1].str() +
                          " colors=(20|23),[^\n]* closed vertices=\\(([-0-9.]+),([-0-9.]+),[-0-9.]+\\)");
    double innerY = -1e9, innerX = 0;
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), face); it != std::sregex_iterator(); ++it)
        if (std::stod((*it)[3]) > innerY)
            innerY = std::stod((*it)[3]), innerX = std::stod((*it)[2]);
    ASSERT_GT(innerY, -1e9) << dump;
    const std::regex hinge("locus3d class=[0-9]+ at=\\(([-0-9.]+),([-0-9.]+),[-0-9.]+\\)\n[^\n]*\n[^\n]*code=DOBN");
    size_t hinges = 0;
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), hinge); it != std::sregex_iterator(); ++it) {
        EXPECT_NEAR(innerX + 22.5, std::stod((*it)[1]), 0.01) << (*it)[0];
        EXPECT_NEAR(innerY, std::stod((*it)[2]), 0.01) << (*it)[0];
        ++hinges;
    }
    EXPECT_EQ(2u, hinges) << dump;
}

// The same corner unit's slanted side carries the door's mounting plates where the hinge arms reach them: the
// sample's front row distance of 37 behind the carcass's front (y 56: the carcass stands behind the door, 19
// behind the drawn front), where its front hole row runs (40.18 along the slanted face; they stood 37 along the
// face, 34.08 behind the front, off the row). The side flares outward from the door, so a straight hinge takes
// no plate turned on its face: each plate stands square to the door, a side's thickness in from the side's
// outer corner at the front, on a block cut to the slant whose far face lies on the side's inner face.
TEST_F(PolygonalUnitJobTest, TheCutCornersSlantedSideHasTheDoorsPlatesOnItsFrontRow)
{
    const std::string dump = LeftCutCornerDump("left-cut-plates");
    // The slanted side's upright faces: those of the left side's class whose ends at the front and the back
    // lie apart across the unit.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(dump, m, std::regex("([0-9]+)=\"LW-KseiteL\"")));
    const std::string number = "([-0-9.]+)";
    const std::regex face("polygon3d class=" + m[1].str() + " colors=20,[^\n]* closed vertices=\\(" + number + "," +
                          number + ",[-0-9.]+\\) \\([-0-9.]+,[-0-9.]+,[-0-9.]+\\) \\(" + number + "," + number + ",");
    std::vector<std::array<double, 4>> slanted;
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), face); it != std::sregex_iterator(); ++it) {
        const std::array<double, 4> f{std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])};
        if (std::fabs(f[0] - f[2]) > 1 && std::fabs(f[1] - f[3]) > 1)
            slanted.push_back(f);
    }
    ASSERT_EQ(2u, slanted.size()) << dump;
    const std::regex plate("locus3d class=[0-9]+ at=\\(([-0-9.]+),([-0-9.]+),[-0-9.]+\\)\n[^\n]*\n[^\n]*code=DOGP");
    size_t plates = 0;
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), plate); it != std::sregex_iterator(); ++it) {
        const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
        EXPECT_NEAR(19 + 37, y, 0.01) << (*it)[0];
        // The faces' lines in plan at the plate's depth and at the front: the outer face lies further out.
        std::vector<double> at, front;
        for (const std::array<double, 4>& f : slanted) {
            at.push_back(f[0] + (y - f[1]) / (f[3] - f[1]) * (f[2] - f[0]));
            front.push_back(f[1] < f[3] ? f[0] : f[2]);
        }
        const double inner = std::max(at[0], at[1]), outer = std::min(front[0], front[1]);
        EXPECT_NEAR(outer + 19, x, 0.01) << (*it)[0];
        // Off the inner face, toward the door, by the block between them.
        EXPECT_GT(x - inner, 1) << (*it)[0];
        ++plates;
    }
    EXPECT_EQ(2u, plates) << dump;
}

}  // namespace
