// The kitchen road's NC programs read as the workshop reads them, cabinet by cabinet: every drilling on its
// board (inside the program's SIZE, which the cutting list gives too, no deeper than the board unless it
// goes through by the template's allowance), a tool called before the first drilling with it, no groove,
// rabbet or routing that cuts no length, and the handle holes of every door on the edge away from its hinge cups.

#include "HostFixture.h"

#include "KitchenRoad.h"
#include "NCPrograms.h"
#include "RoadOutputs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace road;

namespace {

// What the sample template's variable BREAKTHROUGH adds to a through hole.
constexpr double kBreakThrough = 1;

// The finished sizes (length, width, thickness) of the cutting list's rows.
std::vector<road::Row> CuttingListRows(const std::string& csv)
{
    const road::Table t = road::ParseDelimited(csv, ',');
    std::vector<road::Row> rows;
    const int header = road::FindRow(t, {"No.", "Description", "Qty", "Finished size"});
    for (size_t i = header < 0 ? t.size() : size_t(header) + 1; i < t.size() && !road::Cell(t[i], 0).empty(); ++i)
        rows.push_back(t[i]);
    return rows;
}

bool InCuttingList(const std::vector<road::Row>& rows, const Program& p)
{
    return std::any_of(rows.begin(), rows.end(), [&](const road::Row& r) {
        const std::string l = road::Cell(r, 3), w = road::Cell(r, 4);
        return road::Shows(road::Cell(r, 5), p.thickness) &&
               ((road::Shows(l, p.x) && road::Shows(w, p.y)) || (road::Shows(l, p.y) && road::Shows(w, p.x)));
    });
}

// A door board, or a stile or rail of a framed door.
bool IsDoorPiece(const Program& p)
{
    return p.file.find("Tuer") != std::string::npos || p.file.find("Door Frame") != std::string::npos;
}

// Which edge of a door its cups sit at: the axis (0 x, 1 y) across the hinge edge, and whether that edge
// is the far one. False when the door has no cups or they lie on no one edge.
bool HingeEdge(const Program& door, int& axis, bool& far)
{
    std::vector<const Drilling*> cups;
    for (const Drilling& d : door.drillings)
        if (d.diameter >= kSmallestCup)
            cups.push_back(&d);
    if (cups.empty())
        return false;
    for (axis = 0; axis < 2; ++axis) {
        const double extent = axis == 0 ? door.x : door.y;
        auto at = [axis](const Drilling* d) { return axis == 0 ? d->x : d->y; };
        const bool nearEdge = std::all_of(cups.begin(), cups.end(), [&](const Drilling* c) { return at(c) < 60; });
        const bool farEdge =
            std::all_of(cups.begin(), cups.end(), [&](const Drilling* c) { return at(c) > extent - 60; });
        if (nearEdge || farEdge) {
            far = farEdge;
            return true;
        }
    }
    return false;
}

// The sample kitchen's road (the fixture's), with its NC programs by cabinet and the template's tools.
class KitchenWorkshopNCTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        out = FixtureFolder("Kitchen");
        tools = ToolsByDiameter(SampleToolTable());
        ASSERT_FALSE(tools.empty());
        // The six cabinets' folders and the worktop's (NC/Kitchen/Worktop).
        cabinets = ProgramsByUnit(out / "NC" / "Kitchen");
        ASSERT_EQ(7u, cabinets.size()) << FixtureReport("Kitchen");
    }
    // The program of a cabinet's board whose file name holds the class text.
    const Program* Find(const std::string& cabinet, const std::string& board) const
    {
        const auto c = cabinets.find(cabinet);
        if (c == cabinets.end())
            return nullptr;
        const auto p = std::find_if(c->second.begin(), c->second.end(),
                                    [&](const Program& q) { return q.file.find(board) != std::string::npos; });
        return p == c->second.end() ? nullptr : &*p;
    }
    fs::path out;
    std::map<double, std::string> tools;
    std::map<std::string, std::vector<Program>> cabinets;
};

}  // namespace

// The sink's double door takes its handles on the door dialog's Handle page (Kitchen.uiscript: door 1's
// left middle clicked twice): on each leaf a vertical bar at the middle of the inner edge, its two holes
// one above the other on the edge away from the cups.
TEST_F(KitchenWorkshopNCTest, TheSinksHandlesAreVerticalBarsAtTheMiddleOfTheInnerEdges)
{
    int doors = 0;
    for (const Program& p : cabinets["Sink"]) {
        if (p.file.find("Tuer") == std::string::npos)
            continue;
        ++doors;
        std::vector<const Drilling*> holes;
        for (const Drilling& d : p.drillings)
            if (d.through)
                holes.push_back(&d);
        ASSERT_EQ(2u, holes.size()) << p.file << "\n" << p.text;
        int axis = 0;
        bool far = false;
        ASSERT_TRUE(HingeEdge(p, axis, far)) << p.file;
        // The bar runs along the door's height (the program's other axis than the cups' edge).
        const auto across = [axis](const Drilling& d) { return axis == 0 ? d.x : d.y; };
        const auto along = [axis](const Drilling& d) { return axis == 0 ? d.y : d.x; };
        const double width = axis == 0 ? p.x : p.y, height = axis == 0 ? p.y : p.x;
        EXPECT_NEAR(across(*holes[0]), across(*holes[1]), 1e-6) << p.file << ": not one above the other";
        EXPECT_NEAR(128, std::fabs(along(*holes[0]) - along(*holes[1])), 1e-6) << p.file;
        EXPECT_TRUE(far ? across(*holes[0]) < width / 2 : across(*holes[0]) > width / 2) << p.file;
        EXPECT_LT(std::fabs((along(*holes[0]) + along(*holes[1])) / 2 - height / 2), height / 4)
            << p.file << ": not about the middle";
    }
    EXPECT_EQ(2, doors);
}

TEST_F(KitchenWorkshopNCTest, EveryProgramDrillsOnItsBoardWithItsToolAndEveryDoorsHandleOppositeItsHinges)
{
    const std::vector<road::Row> list = CuttingListRows(ReadFileBytes(out / "Lists/List (Cutting List) - Kitchen.csv"));
    ASSERT_FALSE(list.empty());

    int allDoors = 0;
    for (const auto& [cabinet, programs] : cabinets) {
        int doors = 0;
        for (const Program& p : programs) {
            const std::string part = cabinet + " " + p.file;
            ASSERT_GT(p.thickness, 0) << part << ": no SIZE line\n" << p.text;
            EXPECT_TRUE(InCuttingList(list, p)) << part << ": no cutting-list row of " << p.x << " x " << p.y
                                                << " x " << p.thickness;
            for (const std::string& run : p.emptyRuns)
                ADD_FAILURE() << part << ": a groove, rabbet or routing of no length from " << run << "\n" << p.text;
            for (const Drilling& d : p.drillings) {
                EXPECT_TRUE(d.x >= 0 && d.x <= p.x && d.y >= 0 && d.y <= p.y)
                    << part << ": beside the board: " << d.line;
                if (d.through)
                    EXPECT_NEAR(p.thickness + kBreakThrough, d.depth, 1e-6) << part << ": " << d.line;
                else
                    EXPECT_LT(d.depth, p.thickness) << part << ": " << d.line;
                const auto tool = tools.find(d.diameter);
                ASSERT_NE(tools.end(), tool) << part << ": no tool of the drilling's diameter: " << d.line;
                EXPECT_EQ(tool->second, d.tool) << part << ": not drilled with T" << tool->second << ": " << d.line;
            }

            // A plinth board is pinned to the plinth's other pieces; an edge drilling starts on an end.
            if (p.file.find("Sockel") != std::string::npos) {
                EXPECT_FALSE(p.drillings.empty() && p.horizontals.empty()) << part << ": no pins\n" << p.text;
            }
            for (const Drilling& d : p.horizontals) {
                const bool onEnd = d.x == 0 || d.y == 0 || std::fabs(d.x - p.x) < 1e-6 || std::fabs(d.y - p.y) < 1e-6;
                EXPECT_TRUE(onEnd) << part << ": an edge drilling off the edges: " << d.line;
                EXPECT_NEAR(p.thickness / 2, std::stod(d.line.substr(d.line.rfind('Z') + 1)), 1e-6) << part << ": " << d.line;
            }

            if (p.file.find("Tuer") == std::string::npos)
                continue;
            ++doors;
            int axis = 0;
            bool far = false;
            ASSERT_TRUE(HingeEdge(p, axis, far)) << part << ": no cups on one edge\n" << p.text;
            const double middle = (axis == 0 ? p.x : p.y) / 2;
            int handles = 0;
            for (const Drilling& d : p.drillings) {
                if (!d.through)
                    continue;
                ++handles;
                const double at = axis == 0 ? d.x : d.y;
                EXPECT_TRUE(far ? at < middle : at > middle)
                    << part << ": a handle hole on the half of the hinges: " << d.line << "\n" << p.text;
            }
            // Base 1's door carries its lock in place of a handle; every other door has its handle.
            if (cabinet == "Base 1")
                EXPECT_EQ(handles, 0) << part << ": a handle beside the lock\n" << p.text;
            else
                EXPECT_GT(handles, 0) << part << ": no handle holes\n" << p.text;
        }
        allDoors += doors;
    }
    EXPECT_GT(allDoors, 0) << "no door program";

    // "Base 1" is pinned at its four carcass corners: its left side holds two pins at the bottom board and two
    // at the top board, each half a board in from the side's end and 100 from the front and the back.
    const Program* left = Find("Base 1", "KseiteL");
    ASSERT_NE(nullptr, left);
    std::vector<std::pair<double, double>> pins;
    for (const Drilling& d : left->drillings)
        if (d.diameter == 8)
            pins.emplace_back(std::min(d.x, left->x - d.x), std::min(d.y, left->y - d.y));
    ASSERT_EQ(4u, pins.size()) << left->text;
    for (const auto& [end, edge] : pins) {
        EXPECT_NEAR(9.5, end, 1e-6) << left->text;
        EXPECT_NEAR(100, edge, 1e-6) << left->text;
    }
}

// Every cabinet's sides carry their 32 mm rows as the drawing's hole-row records give them: a front row 37 from
// the front edge and a back row at least 37 from the back, each a grid of 5 mm holes 32 apart whose first hole
// lies on the unit's grid (9.5 + n x 32 above the side's lower end), inside the board, drilled with the 5 mm
// tool; the template's repeat count drills the holes after the first. The tall cabinet's shelf studs stand in
// holes of those rows, and the connectors' bolts are drilled into the sides.
TEST_F(KitchenWorkshopNCTest, SidesCarryTheirHoleRowsTheConnectorsBoltsAndTheShelfStudsStandInTheirHoles)
{
    ASSERT_TRUE(tools.count(5));
    for (const auto& [cabinet, programs] : cabinets) {
        if (cabinet == "Worktop")
            continue;  // the worktop's programs, no carcass
        int sides = 0;
        for (const Program& p : programs) {
            if (p.file.find("Kseite") == std::string::npos)
                continue;
            ++sides;
            const std::string part = cabinet + " " + p.file;
            // A row is one grid or, where plates drill their own holes in it, several runs on one line.
            std::map<double, std::pair<double, double>> rows;  // y: first and last hole
            for (const Grid& g : p.grids) {
                EXPECT_EQ(32, g.pitch) << part;
                EXPECT_EQ(g.holes - 1, g.repeats) << part << ": the repeats after the first hole\n" << p.text;
                EXPECT_EQ(tools.at(5), g.tool) << part;
                EXPECT_LT(g.depth, p.thickness) << part;
                EXPECT_NEAR(0, std::fmod(g.x - 9.5, 32), 1e-6) << part << ": first hole off the grid at " << g.x;
                EXPECT_GT(g.x, 0) << part;
                EXPECT_LE(g.x + (g.holes - 1) * g.pitch, p.x) << part << ": the row runs beyond the side";
                const double last = g.x + (g.holes - 1) * g.pitch;
                auto [row, added] = rows.emplace(g.y, std::pair{g.x, last});
                row->second = {std::min(row->second.first, g.x), std::max(row->second.second, last)};
            }
            ASSERT_EQ(2u, rows.size()) << part << ": not a front and a back row\n" << p.text;
            EXPECT_NEAR(37, rows.begin()->first, 1e-6) << part;
            EXPECT_GE(p.y - rows.rbegin()->first, 37 - 1e-6) << part;
            // A row spares the positions a fitting drills with a hole of its own size (a runner's first
            // hole): those count to the row's length.
            for (const Drilling& d : p.drillings) {
                const auto row = rows.find(d.y);
                if (row != rows.end() && d.diameter == 5 && std::fabs(std::remainder(d.x - 9.5, 32)) < 1e-6)
                    row->second = {std::min(row->second.first, d.x), std::max(row->second.second, d.x)};
            }
            EXPECT_EQ(rows.begin()->second, rows.rbegin()->second) << part << ": front and back rows of different lengths";
        }
        EXPECT_EQ(2, sides) << cabinet;
    }

    // "Base 1"'s cam connectors: the left side takes each connector's bolt, 5 mm across and 8 deep, on the axis
    // of the bottom or top board (half a board in from the side's end) at the connectors' 50 from the front
    // and the back.
    const Program* left = Find("Base 1", "KseiteL");
    ASSERT_NE(nullptr, left);
    int bolts = 0;
    for (const Drilling& d : left->drillings) {
        if (d.diameter != 5)
            continue;
        ++bolts;
        EXPECT_NEAR(9.5, std::min(d.x, left->x - d.x), 1e-6) << d.line;
        EXPECT_NEAR(50, std::min(d.y, left->y - d.y), 1e-6) << d.line;
        EXPECT_NEAR(8, d.depth, 1e-6) << d.line;
    }
    EXPECT_EQ(4, bolts) << left->text;

    // The studs (loci carrying "BOTR" records) and the row holes (the cylinders of the hole-row runs) in the
    // drawing's dump, in the drawing's coordinates.
    std::istringstream dump(ReadFileBytes(out / "Kitchen-dump.txt"));
    static const std::regex locus("locus3d .*at=\\(([-0-9.e]+),([-0-9.e]+),([-0-9.e]+)\\)");
    static const std::regex cylinder("extrude matrix=(?:[-0-9.e]+,){9}([-0-9.e]+),([-0-9.e]+),([-0-9.e]+) ");
    std::vector<std::array<double, 3>> studs, holes;
    std::array<double, 3> lastLocus{};
    bool inRun = false;
    std::smatch m;
    for (std::string line; std::getline(dump, line);) {
        if (std::regex_search(line, m, locus))
            lastLocus = {std::stod(m[1]), std::stod(m[2]), std::stod(m[3])};
        if (line.find("code=BOTR") != std::string::npos)
            studs.push_back(lastLocus);
        if (line.find("tag=BEAR") != std::string::npos && line.find("kind=19 ") != std::string::npos) {
            inRun = true;
            continue;
        }
        if (inRun && std::regex_search(line, m, cylinder))
            holes.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3])});
        else if (inRun && line.find(" arc ") == std::string::npos)
            inRun = false;
    }
    ASSERT_EQ(4u, studs.size()) << "the tall cabinet's shelf on four studs";
    ASSERT_FALSE(holes.empty());
    for (const auto& stud : studs) {
        const bool inHole = std::any_of(holes.begin(), holes.end(), [&](const std::array<double, 3>& h) {
            return std::fabs(h[0] - stud[0]) < 0.05 && std::fabs(h[1] - stud[1]) < 1e-6 && std::fabs(h[2] - stud[2]) < 1e-6;
        });
        EXPECT_TRUE(inHole) << "a stud beside the row's holes at (" << stud[0] << ", " << stud[1] << ", " << stud[2]
                            << ")";
    }
}

// The cams' housings: every board a cam connector holds gets them on its back side's program (the bottom's
// underside and the top's upper face, as the kitchen preset puts the connectors), each 15 mm across and as
// deep as the connector's drilling text (13.5), on a bolt's axis (50 from the front or the back, as the side's
// bolt holes) and 24 in from the board's end, where the bolt reaches; the first side has none. There are as
// many housings as the fittings list counts cam connectors.
TEST_F(KitchenWorkshopNCTest, TheCamsHousingsLieOnTheBoltsAxesOnTheBoardsBackSides)
{
    const Program* bottom = nullptr;
    int housings = 0;
    for (const auto& [cabinet, programs] : cabinets)
        for (const Program& p : programs) {
            const bool back = p.text.find("(BACK SIDE OF ") != std::string::npos;
            for (const Drilling& d : p.drillings) {
                if (d.diameter != 15)
                    continue;
                const std::string part = cabinet + " " + p.file;
                EXPECT_TRUE(back) << part << ": a housing on the first side: " << d.line;
                EXPECT_NEAR(13.5, d.depth, 1e-6) << part << ": " << d.line;
                EXPECT_NEAR(24, std::min(d.x, p.x - d.x), 1e-6) << part << ": " << d.line;
                EXPECT_NEAR(50, std::min(d.y, p.y - d.y), 1e-6) << part << ": " << d.line;
                ++housings;
            }
            if (cabinet == "Base 1" && back && p.file.find("KbodenB") != std::string::npos)
                bottom = &p;
        }
    ASSERT_NE(nullptr, bottom) << "no back side of Base 1's bottom board";
    EXPECT_EQ(4, std::count_if(bottom->drillings.begin(), bottom->drillings.end(),
                               [](const Drilling& d) { return d.diameter == 15; }))
        << bottom->text;

    const road::Table fittings = road::ParseDelimited(ReadFileBytes(out / "Lists/List (Functional Hardware) - Kitchen.csv"), ',');
    const int header = road::FindRow(fittings, {"No.", "Order No.", "Description"});
    ASSERT_GE(header, 0) << "no header in the fittings list";
    const int order = road::Column(fittings[size_t(header)], "Order No."), qty = road::Column(fittings[size_t(header)], "Qty");
    int cams = 0;
    for (size_t i = size_t(header) + 1; i < fittings.size(); ++i)
        if (road::Cell(fittings[i], size_t(order)) == "NB-CO15")
            cams += int(road::Number(road::Cell(fittings[i], size_t(qty))));
    EXPECT_GT(cams, 0) << "no cam connector in the fittings list";
    EXPECT_EQ(cams, housings);
}

// Every door hinge has its mounting plate on the side it hinges on: a cross plate whose centre is punched (37
// from the front, with the template's punch tool) between its two holes 32 apart, on the side's grid. Each
// hole is drilled once: by the front row when the plate is on the grid (Base 1, Sink, Wall 1, and Tall 1,
// whose doors stand on fixed boards), else by the plate itself, which the row then leaves out. The framed door
// of Wall 1 has its cups in a stile and stands 1 mm thicker than the boards, its plates on the row all the same.
TEST_F(KitchenWorkshopNCTest, EveryHingeHasItsPlateOnItsSideBetweenTwoHolesOfTheFrontRow)
{
    const std::map<double, std::string> punchTools = ToolsByDiameter(SampleToolTable(), "B");
    ASSERT_TRUE(punchTools.count(5));
    const struct {
        const char* cabinet;
        size_t left, right;
    } cases[] = {
        {"Base 1", 2, 0},  // one door hinged left
        {"Sink", 2, 2},    // a double door, a leaf on each side
        {"Tall 1", 5, 0},  // two doors hinged left, the upper one 946 high on three hinges
        {"Wall 1", 2, 0},  // a framed door hinged left
        {"Drawers", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cabinet);
        const auto programs = cabinets.find(c.cabinet);
        ASSERT_NE(cabinets.end(), programs);
        size_t cups = 0;
        for (const Program& p : programs->second)
            if (IsDoorPiece(p))
                for (const Drilling& d : p.drillings)
                    cups += d.diameter >= kSmallestCup ? 1 : 0;
        EXPECT_EQ(cups, c.left + c.right) << "one plate per hinge";
        for (const auto& [board, plates] : {std::pair{"KseiteL", c.left}, std::pair{"KseiteR", c.right}}) {
            const Program* side = Find(c.cabinet, board);
            ASSERT_NE(nullptr, side) << board;
            EXPECT_EQ(plates, side->punches.size()) << board << "\n" << side->text;
            for (const Drilling& punch : side->punches) {
                EXPECT_EQ(punchTools.at(5), punch.tool) << punch.line;
                EXPECT_NEAR(37, punch.y, 1e-6) << punch.line;
                for (const double x : {punch.x - 16, punch.x + 16}) {
                    EXPECT_NEAR(0, std::remainder(x - 9.5, 32), 1e-6) << "a plate hole off the grid: " << punch.line;
                    EXPECT_EQ(1, TimesDrilled(*side, x, punch.y)) << "a plate hole at " << x << " beside "
                                                                  << punch.line << "\n" << side->text;
                }
            }
        }
    }
}

// Wall 1's framed door hinged left, its bar handle at the bottom on the opening side (Kitchen framed door):
// the cups on one long edge of one stile, at the heights of the plates on the left side; the handle's two
// holes through a rail, 128 apart along its middle line, both towards one end of it (the opening stile's). No
// other piece of the frame is drilled.
TEST_F(KitchenWorkshopNCTest, TheFramedDoorsCupsAreInItsHingeStileAndItsHandleGoesThroughItsBottomRail)
{
    const auto wall = cabinets.find("Wall 1");
    ASSERT_NE(cabinets.end(), wall);
    const Program* side = Find("Wall 1", "KseiteL");
    ASSERT_NE(nullptr, side);
    std::vector<double> plates;
    for (const Drilling& punch : side->punches)
        plates.push_back(punch.x);
    std::sort(plates.begin(), plates.end());
    int stiles = 0, rails = 0, hingeStiles = 0, handleRails = 0;
    for (const Program& p : wall->second) {
        if (p.file.find("Door Frame") == std::string::npos)
            continue;
        const bool stile = p.file.find("vert") != std::string::npos;
        (stile ? stiles : rails) += 1;
        std::vector<double> cups;
        std::vector<const Drilling*> holes;
        for (const Drilling& d : p.drillings) {
            if (d.diameter >= kSmallestCup)
                cups.push_back(p.x < p.y ? d.y : d.x);  // along the stile, the program's long axis
            else if (d.through)
                holes.push_back(&d);
        }
        if (stile && !cups.empty()) {
            ++hingeStiles;
            int axis = 0;
            bool far = false;
            EXPECT_TRUE(HingeEdge(p, axis, far)) << p.file << ": cups on no one edge\n" << p.text;
            std::sort(cups.begin(), cups.end());
            ASSERT_EQ(plates.size(), cups.size()) << p.text << side->text;
            // The door stands a little above the side's lower end: one offset for every cup.
            for (size_t i = 0; i < cups.size(); ++i) {
                EXPECT_NEAR(plates[0] - cups[0], plates[i] - cups[i], 1e-6) << "a cup off its plate's height";
                EXPECT_LT(std::fabs(plates[i] - cups[i]), 5) << "a cup off its plate's height";
            }
            EXPECT_TRUE(holes.empty()) << p.file << ": a handle hole in the hinge stile\n" << p.text;
            continue;
        }
        EXPECT_TRUE(cups.empty()) << p.file << "\n" << p.text;
        if (holes.empty()) {
            EXPECT_TRUE(p.drillings.empty()) << p.file << "\n" << p.text;
            continue;
        }
        ++handleRails;
        EXPECT_FALSE(stile) << p.file << ": the handle on a stile\n" << p.text;
        ASSERT_EQ(2u, holes.size()) << p.file << "\n" << p.text;
        // The rail lies along the program's y (60 x 476).
        ASSERT_LT(p.x, p.y) << p.file;
        for (const Drilling* h : holes) {
            EXPECT_NEAR(p.x / 2, h->x, 1e-6) << "off the rail's middle: " << h->line;
            EXPECT_NEAR(5, h->diameter, 1e-6) << h->line;
        }
        EXPECT_NEAR(128, std::fabs(holes[0]->y - holes[1]->y), 1e-6) << p.text;
        EXPECT_EQ(holes[0]->y < p.y / 2, holes[1]->y < p.y / 2) << "the handle in the rail's middle\n" << p.text;
    }
    EXPECT_EQ(2, stiles);
    EXPECT_EQ(2, rails);
    EXPECT_EQ(1, hingeStiles);
    EXPECT_EQ(1, handleRails);
}

// The worktop's program cuts the sink's hole as the drawing has it: the sink SK-800 stands centred over "Sink"
// (x 1400 to 2400) and in the worktop's depth, its cut-out 760 x 460. The worktop is machined from below, so
// its program runs x from the worktop's right end: the hole's middle lies at 2400 - 1900 = 500 and
// (610 - 460) / 2 = 75 in from the front and the back. The cut goes through the worktop and 3 more with the
// router of the template's tool table, and the unit is the worktop's as the lists name it.
TEST_F(KitchenWorkshopNCTest, TheWorktopProgramCutsTheSinkThroughTheWorktopWhereTheDrawingHasIt)
{
    const auto worktop = cabinets.find("Worktop");
    ASSERT_NE(cabinets.end(), worktop);
    ASSERT_EQ(1u, worktop->second.size());
    const Program& p = worktop->second.front();
    EXPECT_NE(std::string::npos, p.text.find("(WORKPIECE Worktop 1  UNIT Worktop 1)")) << p.text;
    const std::string cutting = ReadFileBytes(out / "Lists/List (Cutting List) - Kitchen.csv");
    EXPECT_NE(std::string::npos, cutting.find(",Worktop 1,")) << "the cutting list names another unit";
    EXPECT_EQ(2400, p.x);
    EXPECT_EQ(610, p.y);
    ASSERT_EQ(40, p.thickness);

    const road::Table table = road::ParseDelimited(ReadFileBytes(SampleToolTable()), '\t');
    ASSERT_FALSE(table.empty());
    std::vector<std::string> routers;  // the ids of the routers ("F")
    for (size_t i = 1; i < table.size(); ++i)
        if (road::Cell(table[i], size_t(road::Column(table[0], "Type"))) == "F")
            routers.push_back(road::Cell(table[i], size_t(road::Column(table[0], "ID"))));
    ASSERT_EQ(1u, routers.size()) << "the template's tool table names one router";
    const std::string router = routers.front();

    std::smatch m;
    static const std::regex contour("\\(CONTOUR ([A-Z0-9]*) Z-([0-9.]+)\\)");
    ASSERT_TRUE(std::regex_search(p.text, m, contour)) << p.text;
    EXPECT_EQ(router, m[1].str()) << p.text;
    EXPECT_NEAR(p.thickness + 3, std::stod(m[2]), 1e-6) << p.text;

    // The moves after the contour's head: the rapid to the start, the plunge and the cut.
    std::istringstream in(p.text.substr(size_t(m.position(0))));
    static const std::regex move("^G[0123] X([-0-9.]+) Y([-0-9.]+)"), plunge("^G1 Z-([0-9.]+)");
    double plunged = -1, minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    std::string plungeLine;
    std::vector<std::pair<double, double>> points;
    for (std::string line; std::getline(in, line) && line.rfind("G0 Z", 0) != 0;) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (std::regex_search(line, m, plunge)) {
            plunged = std::stod(m[1]);
            plungeLine = line;
        } else if (std::regex_search(line, m, move)) {
            const double x = std::stod(m[1]), y = std::stod(m[2]);
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
            points.emplace_back(x, y);
        }
    }
    EXPECT_NEAR(p.thickness + 3, plunged, 1e-6) << p.text;
    // The router cuts on the hole's side of the line: right of a clockwise path, left of the other.
    double area = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        area += points[i].first * points[i + 1].second - points[i + 1].first * points[i].second;
    EXPECT_NE(std::string::npos, plungeLine.find(area < 0 ? "G42" : "G41")) << p.text;
    const struct {
        const char* what;
        double got, expected;
    } measures[] = {{"width", maxX - minX, 760}, {"depth", maxY - minY, 460},
                    {"middle along", (minX + maxX) / 2, 500}, {"middle across", (minY + maxY) / 2, 305},
                    {"front margin", minY, 75}};
    for (const auto& c : measures)
        EXPECT_NEAR(c.expected, c.got, 1e-6) << "the sink's hole " << c.what << "\n" << p.text;
}

// The corner kitchen's scribes and cornice pieces, laid across their length in their programs (x their width),
// band the edges their cutting-list rows band (KA1/KA1//: the two along the length), never their ends, where
// the cornice's pieces are mitred.
TEST(CornerScribesNCTest, ScribesAndCornicePiecesAreBandedAlongTheirLength)
{
    const auto cabinets = ProgramsByUnit(FixtureFolder("Corner") / "NC" / "Corner");
    ASSERT_FALSE(cabinets.empty()) << FixtureReport("Corner");
    static const std::regex edges("\\(EDGES LEFT=(\\S*) RIGHT=(\\S*) FRONT=(\\S*) BACK=(\\S*)\\)");
    int seen = 0;
    for (const char* cabinet : {"Wall cornice", "Wall left and top", "Wall right 40"}) {
        const auto c = cabinets.find(cabinet);
        ASSERT_NE(c, cabinets.end()) << cabinet;
        for (const Program& p : c->second) {
            if (p.file.find("Blende-") == std::string::npos && p.file.find("Kranzblende") == std::string::npos)
                continue;
            ++seen;
            std::smatch m;
            ASSERT_TRUE(std::regex_search(p.text, m, edges)) << p.Name();
            EXPECT_LT(p.x, p.y) << p.Name();
            EXPECT_EQ("EB-EI EB-EI  ", std::string(m[1]) + " " + std::string(m[2]) + " " + std::string(m[3]) + " " +
                                           std::string(m[4]))
                << p.Name() << ": " << m[0];
        }
    }
    // The top scribe and the two side pieces of the cornice, the left and top scribes, the right scribe.
    EXPECT_EQ(6, seen);
}
