// The user job data/PolygonalUnits.uiscript, run through lwhost as a user runs it and taken on to its cutting
// list, parts export and NC programs (ScriptRoad.h): a corner unit on five corners and an L-shaped unit on
// six, each board's program machining the board the drawing draws and the lists give, at the lists' sizes.

#include "HostFixture.h"

#include <algorithm>
#include <cmath>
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
                                            {"CuttingListExport", "PartsExport.uiscript"}});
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
// "L-shape" likewise. A unit measured on some other build of its outline (the outline's full depth)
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
        {"Corner", "Door", 716, 598.21},
        {"Corner", "Door", 716, 440.14},
        {"L-shape", "Side left", 720, 892},
        {"L-shape", "Side right", 720, 592},
        {"L-shape", "Unit shelf top", 862, 892},
        {"L-shape", "Unit shelf bottom", 862, 892},
        {"L-shape", "Back", 720, 600},
        {"L-shape", "Back", 720, 308},
        {"L-shape", "Plinth front", 900, 100},
        {"L-shape", "Plinth back", 600, 100},
        {"L-shape", "Plinth left", 873, 100},
        {"L-shape", "Plinth right", 573, 100},
        {"L-shape", "Plinth center", 854, 98},
        {"L-shape", "Plinth center", 854, 98},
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
        SCOPED_TRACE(std::string(e.unit) + " " + e.name + " " + std::to_string(e.length) + " x " + std::to_string(e.width));
        const auto found = std::find_if(unmatched.begin(), unmatched.end(), [&](const Program* p) {
            const road::Row* row = PartRow(p->unit, p->label);
            return p->unit == e.unit && row && road::Cell(*row, size_t(name)) == e.name && SameSize(*p, e.length, e.width);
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
        ADD_FAILURE() << "a program of no expected board: " << p->Name() << " " << p->x << " x " << p->y;

    // The cutting list has every program's board at its size.
    const road::Table list = road::ParseDelimited(
        ReadFileBytes(made->lists / "List (Cutting List) - Kitchen.csv"), ',');
    const int header = road::FindRow(list, {"No.", "Description", "Qty", "Finished size"});
    ASSERT_GE(header, 0);
    for (const Program& p : made->programs) {
        bool listed = false;
        for (size_t i = size_t(header) + 1; i < list.size() && !road::Cell(list[i], 0).empty(); ++i) {
            const std::string l = road::Cell(list[i], 3), w = road::Cell(list[i], 4);
            listed = listed || (road::Shows(road::Cell(list[i], 5), p.thickness) &&
                                ((road::Shows(l, p.x) && road::Shows(w, p.y)) || (road::Shows(l, p.y) && road::Shows(w, p.x))));
        }
        EXPECT_TRUE(listed) << p.Name() << " " << p.x << " x " << p.y << " is in the cutting list";
    }
}
