// The user job data/PolygonalUnits.uiscript, run through lwhost as a user runs it and taken on to its cutting
// list, parts export and NC programs (ScriptRoad.h): a corner unit on five corners and an L-shaped unit on
// six, each board's program machining the board the drawing draws and the lists give, at the lists' sizes;
// the corner unit's door over its two front edges hangs as two leaves, each a door of its own.

#include "HostFixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RoadOutputs.h"
#include "ScriptRoad.h"

namespace fs = std::filesystem;
using scriptroad::Program;

namespace {

// A board as the cabinetmaker cuts it: its unit, its name in the parts export and its two sizes.
struct Expected {
    const char* unit;
    const char* name;
    double length, width;
};

bool SameSize(const Program& p, double a, double b)
{
    auto near = [](double x, double y) { return std::fabs(x - y) < 0.006; };
    return (near(p.x, a) && near(p.y, b)) || (near(p.x, b) && near(p.y, a));
}

class PolygonalUnitsJobTest : public HostFixture {
protected:
    static void SetUpTestSuite()
    {
        folder = std::make_unique<TempFolder>();
        made = std::make_unique<scriptroad::ScriptRoad>();
        result = scriptroad::RunScriptRoad(folder->path(), SampleFile("PolygonalUnits.uiscript"), *made,
                                           {{"CuttingList", "CuttingList.uiscript"},
                                            {"CuttingListExport", "PartsExport.uiscript"},
                                            {"FittingsList", "FittingsList.uiscript"},
                                            {"UnitList", "UnitList.uiscript"}});
        if (result)
            parts = road::ParseDelimited(ReadFileBytes(folder->path() / "user" / "Kitchen parts.csv"), ';');
    }
    static void TearDownTestSuite()
    {
        made.reset();
        folder.reset();
    }
    void SetUp() override
    {
        HostFixture::SetUp();
        ASSERT_TRUE(result);
        ASSERT_FALSE(parts.empty());
    }
    static int PartsColumn(const char* name) { return road::Column(parts.front(), name); }
    // The unit's programs whose file name holds the class text, in file order.
    static std::vector<const Program*> Programs(const std::string& unit, const std::string& board)
    {
        std::vector<const Program*> found;
        for (const Program& p : made->programs)
            if (p.unit == unit && p.file.find(board) != std::string::npos)
                found.push_back(&p);
        return found;
    }
    // The rows of a list worksheet below its heading row (the first holding the texts).
    static road::Table ListRows(const std::string& sheet, const std::vector<std::string>& heading)
    {
        const road::Table t = road::ParseDelimited(ReadFileBytes(made->lists / (sheet + " - Kitchen.csv")), ',');
        const int header = road::FindRow(t, heading);
        return header < 0 ? road::Table() : road::Table(t.begin() + header, t.end());
    }
    // The parts export's row of the unit's part of that label; null when none.
    static const road::Row* PartRow(const std::string& unit, const std::string& label)
    {
        const int u = PartsColumn("Unit"), id = PartsColumn("Part ID");
        for (const road::Row& r : parts)
            if (road::Cell(r, size_t(u)) == unit && road::Cell(r, size_t(id)) == label)
                return &r;
        return nullptr;
    }

    static std::unique_ptr<TempFolder> folder;
    static std::unique_ptr<scriptroad::ScriptRoad> made;
    static ::testing::AssertionResult result;
    static road::Table parts;
};

std::unique_ptr<TempFolder> PolygonalUnitsJobTest::folder;
std::unique_ptr<scriptroad::ScriptRoad> PolygonalUnitsJobTest::made;
::testing::AssertionResult PolygonalUnitsJobTest::result = ::testing::AssertionFailure() << "the road did not run";
road::Table PolygonalUnitsJobTest::parts;

}  // namespace

// Each board's program is cut to the size the parts export and the cutting list give that board (the
// part ID ties them), and that is the size of the board the drawing draws: on "Corner" the sides, top
// and bottom are as deep as the outline less the back (8) and the doors (19), the right side runs
// from the diagonal door to the back; the plinth pieces are those of the drawing, their ends mitred; on
// "L-shape" (its sides at the arms' ends, its backs on both walls, its plinth fronts in the recess)
// likewise. A unit measured on some other build of its outline (the outline's full depth)
// would machine 900 where the lists cut 873.
TEST_F(PolygonalUnitsJobTest, EveryProgramMachinesTheBoardTheListsCut)
{
    const Expected boards[] = {
        {"Corner", "Side left", 720, 873},
        {"Corner", "Side right", 720, 584.13},
        {"Corner", "Unit shelf top", 862, 873},
        {"Corner", "Unit shelf bottom", 862, 873},
        {"Corner", "Back", 720, 900},
        {"Corner", "Plinth front", 592.13, 100},
        {"Corner", "Plinth front", 454.39, 100},
        {"Corner", "Plinth back", 900, 100},
        {"Corner", "Plinth left", 854, 100},
        {"Corner", "Plinth right", 557.26, 100},
        {"Corner", "Plinth center", 835, 98},
        {"Corner", "Plinth center", 835, 98},
        {"Corner", "Door", 716, 596.58},
        {"Corner", "Door", 716, 438.52},
        {"L-shape", "Side left", 720, 592},
        {"L-shape", "Side right", 720, 592},
        {"L-shape", "Unit shelf top", 873, 873},
        {"L-shape", "Unit shelf bottom", 873, 873},
        {"L-shape", "Back", 720, 900},
        {"L-shape", "Back", 720, 900},
        {"L-shape", "Plinth front", 319, 100},
        {"L-shape", "Plinth front", 319, 100},
        {"L-shape", "Plinth back", 892, 100},
        {"L-shape", "Plinth back", 892, 100},
        {"L-shape", "Plinth left", 573, 100},
        {"L-shape", "Plinth right", 573, 100},
    };
    const int name = PartsColumn("Name"), length = PartsColumn("Length"), width = PartsColumn("Width");
    ASSERT_GE(std::min({name, length, width}), 0) << "the export's columns";

    // Every program against its part's row.
    std::vector<const Program*> unmatched;
    for (const Program& p : made->programs) {
        SCOPED_TRACE(p.Name());
        const road::Row* row = PartRow(p.unit, p.label);
        ASSERT_NE(nullptr, row) << "the parts export has the program's part " << p.label;
        const std::string l = road::Cell(*row, size_t(length)), w = road::Cell(*row, size_t(width));
        EXPECT_TRUE((road::Shows(l, p.x) && road::Shows(w, p.y)) || (road::Shows(l, p.y) && road::Shows(w, p.x)))
            << "program " << p.x << " x " << p.y << ", parts export " << l << " x " << w;
        unmatched.push_back(&p);
    }

    // The figures a cabinetmaker reads off the drawing, each with its program.
    for (const Expected& e : boards) {
        SCOPED_TRACE(std::string(e.unit) + " " + e.name + " " + std::to_string(e.length) + " x " +
                     std::to_string(e.width));
        const auto found = std::find_if(unmatched.begin(), unmatched.end(), [&](const Program* p) {
            const road::Row* row = PartRow(p->unit, p->label);
            return p->unit == e.unit && row && road::Cell(*row, size_t(name)) == e.name &&
                   SameSize(*p, e.length, e.width);
        });
        if (found == unmatched.end()) {
            std::string left;
            for (const Program* p : unmatched) {
                const road::Row* row = PartRow(p->unit, p->label);
                left += "\n  " + p->Name() + " " + std::to_string(p->x) + " x " + std::to_string(p->y) + " " +
                        (row ? road::Cell(*row, size_t(name)) : std::string("(no part)"));
            }
            ADD_FAILURE() << "no program of that size for the part; the programs left:" << left;
            continue;
        }
        unmatched.erase(found);
    }
    for (const Program* p : unmatched)
        if (p->unit == "Corner" || p->unit == "L-shape")
            ADD_FAILURE() << "a program of no expected board: " << p->Name() << " " << p->x << " x " << p->y;

    // The cutting list has every program's board at its size.
    const road::Table list =
        road::ParseDelimited(ReadFileBytes(made->lists / "List (Cutting List) - Kitchen.csv"), ',');
    const int header = road::FindRow(list, {"No.", "Description", "Qty", "Finished size"});
    ASSERT_GE(header, 0);
    for (const Program& p : made->programs) {
        bool listed = false;
        for (size_t i = size_t(header) + 1; i < list.size() && !road::Cell(list[i], 0).empty(); ++i) {
            const std::string l = road::Cell(list[i], 3), w = road::Cell(list[i], 4);
            listed = listed ||
                     (road::Shows(road::Cell(list[i], 5), p.thickness) &&
                      ((road::Shows(l, p.x) && road::Shows(w, p.y)) || (road::Shows(l, p.y) && road::Shows(w, p.x))));
        }
        EXPECT_TRUE(listed) << p.Name() << " " << p.x << " x " << p.y << " is in the cutting list";
    }
}

// "Corner"'s door, the front design "Kitchen door" (hinged left, its handle at the right edge), closes both
// front edges: no one board can, so it hangs as two leaves meeting mitred at the corner, as a double door's
// do. The left leaf is hinged on the left side, the right one on the right side, each on two HI-110 hinges
// with their MP-K-NB plates, its handle at the corner: two doors in the unit list, the cutting list and the
// programs, four hinges and four plates in the fittings list (beside Straight's two), and on each side two
// plates at the heights of its leaf's cups (the side's x runs up from its foot, the door's from its top 2
// below the side's).
TEST_F(PolygonalUnitsJobTest, ADoorOverTheFrontCornerHangsAsTwoLeavesEachOnItsOwnHinges)
{
    const std::vector<const Program*> doors = Programs("Corner", "Tuer");
    ASSERT_EQ(2u, doors.size());
    const struct {
        const Program* door;
        const char* side;
        bool hingedAtFarEdge;  // the cups at the door's far y edge
    } leaves[] = {{doors[0], "KseiteL", false}, {doors[1], "KseiteR", true}};
    for (const auto& leaf : leaves) {
        const Program& door = *leaf.door;
        SCOPED_TRACE(door.Name());
        const std::vector<const road::Drilling*> cups = door.Cups();
        ASSERT_EQ(2u, cups.size()) << door.text;
        for (const road::Drilling* c : cups)
            EXPECT_NEAR(leaf.hingedAtFarEdge ? door.y - 22.5 : 22.5, c->y, 0.01) << "a cup 22.5 in from its hinge edge";
        int handleHoles = 0;
        for (const road::Drilling& d : door.drillings)
            if (d.through) {
                ++handleHoles;
                EXPECT_EQ(leaf.hingedAtFarEdge, d.y < door.y / 2) << "the handle at the corner, away from the hinges";
            }
        EXPECT_EQ(2, handleHoles) << door.text;
        const std::vector<const Program*> sides = Programs("Corner", leaf.side);
        ASSERT_EQ(1u, sides.size());
        std::vector<double> punches;
        for (const road::Drilling& p : sides.front()->punches)
            punches.push_back(p.x);
        ASSERT_EQ(2u, punches.size()) << sides.front()->text;
        for (const road::Drilling* c : cups)
            EXPECT_TRUE(
                std::any_of(punches.begin(), punches.end(), [&](double x) { return std::fabs(x + c->x - 718) < 0.01; }))
                << "a plate at the cup's height on " << leaf.side << "\n"
                << sides.front()->text;
    }

    const road::Table fittings = ListRows("List (Functional Hardware)", {"No.", "Order No.", "Description"});
    ASSERT_FALSE(fittings.empty());
    const int qty = road::Column(fittings.front(), "Qty");
    std::map<std::string, std::string> counts;
    for (const road::Row& r : fittings)
        counts[road::Cell(r, 1)] = road::Cell(r, size_t(qty));
    // Two on each of Corner's leaves and two on Straight's one door.
    EXPECT_EQ("6", counts["NB-HI110"]) << "two hinges on each leaf";
    EXPECT_EQ("6", counts["NB-MPK"]) << "a plate for each hinge";

    const road::Table units = ListRows("List (Unit)", {"No.", "Unit", "Doors"});
    ASSERT_FALSE(units.empty());
    const int unit = road::Column(units.front(), "Unit"), doorCount = road::Column(units.front(), "Doors");
    const auto corner = std::find_if(units.begin(), units.end(),
                                     [&](const road::Row& r) { return road::Cell(r, size_t(unit)) == "Corner"; });
    ASSERT_NE(units.end(), corner);
    EXPECT_EQ("2", road::Cell(*corner, size_t(doorCount)));

    // The drawing: a door board for each of Corner's leaves and Straight's one.
    const std::vector<road::Board> boards = road::BoardsOfDump(made->drawingDump);
    EXPECT_EQ(3, std::count_if(boards.begin(), boards.end(), [](const road::Board& b) { return b.kind == 3; }));
}

// "Straight"'s front runs on in line over its corner on the front: its door is one board over both edges,
// 716 x 896 (900 less the 2 gaps), on two hinges at its left edge with its handle at the right.
TEST_F(PolygonalUnitsJobTest, ADoorOverFrontEdgesInLineIsOneBoard)
{
    const std::vector<const Program*> doors = Programs("Straight", "Tuer");
    ASSERT_EQ(1u, doors.size());
    const Program& door = *doors.front();
    EXPECT_TRUE(SameSize(door, 716, 896)) << door.text;
    const std::vector<const road::Drilling*> cups = door.Cups();
    ASSERT_EQ(2u, cups.size()) << door.text;
    for (const road::Drilling* c : cups)
        EXPECT_NEAR(22.5, c->y, 0.01);
    for (const road::Drilling& d : door.drillings)
        if (d.through) {
            EXPECT_GT(d.y, door.y / 2) << "the handle away from the hinges";
        }
}

// A polygonal unit stands on its plinth as a rectangular cabinet does, its sides 720 high from their foot
// on the plinth: their 32 mm rows lie on the same grid, the first hole at 41.5 (9.5 and a spacing, the
// bottom's joint kept clear), not a plinth height (100) higher at 109.5.
TEST_F(PolygonalUnitsJobTest, ThePolygonalSidesRowsAreOnTheRectangularCabinetsGrid)
{
    for (const char* unit : {"Corner", "L-shape", "Straight"})
        for (const char* side : {"KseiteL", "KseiteR"}) {
            SCOPED_TRACE(std::string(unit) + " " + side);
            const std::vector<const Program*> sides = Programs(unit, side);
            ASSERT_EQ(1u, sides.size());
            const Program& p = *sides.front();
            ASSERT_FALSE(p.grids.empty()) << p.text;
            for (const road::Grid& g : p.grids) {
                EXPECT_NEAR(41.5, g.x, 0.01) << p.text;
                EXPECT_NEAR(32, g.pitch, 0.01);
            }
        }
}

// The doors' cross plates stand on the sides' rows, their two screws in two of the row's holes: the punch at
// a plate's centre lies midway between two holes of the row it stands on (16 from each, the row's pitch 32).
// The hinges were snapped to a grid a plinth height (100) above the rows', 4 off them.
TEST_F(PolygonalUnitsJobTest, TheDoorsPlatesSitOnTheSidesRows)
{
    size_t plates = 0;
    for (const char* unit : {"Corner", "Straight"})
        for (const char* side : {"KseiteL", "KseiteR"})
            for (const Program* p : Programs(unit, side))
                for (const road::Drilling& punch : p->punches) {
                    SCOPED_TRACE(std::string(unit) + " " + p->file + ": " + punch.line);
                    const auto row = std::find_if(p->grids.begin(), p->grids.end(),
                                                  [&](const road::Grid& g) { return std::fabs(g.y - punch.y) < 0.01; });
                    ASSERT_NE(row, p->grids.end()) << "a plate off the rows";
                    EXPECT_NEAR(16, std::fmod(punch.x - row->x + 3200, 32), 0.01);
                    ++plates;
                }
    EXPECT_EQ(6u, plates) << "two hinges of each of the three doors (the corner unit's two leaves)";
}
