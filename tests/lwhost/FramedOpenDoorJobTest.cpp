// Doors framed in their door dialog, drawn closed and drawn open 90, hinged left and right, run through
// lwhost as a user draws them and taken on to their NC programs (ScriptRoad.h): a frame drawn open is measured
// as the closed one turned, so each of its members is drilled as its closed twin's, the cups and their
// fixings on the hinge-side stile and the handle on the other.

#include "HostFixture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ScriptRoad.h"

namespace fs = std::filesystem;
using scriptroad::Program;

namespace {

// One base unit 500 wide with the design "Kitchen door", its door framed in the door dialog ("Profil 70x22"
// with its panel), hinged right and drawn open as asked.
std::string FramedDoorUnit(int index, bool right, bool open)
{
    const std::string id = "Base-" + std::to_string(index), name = "Base " + std::to_string(index);
    std::string s = "place \"LW KM PIO\" " + std::to_string(500 * (index - 1)) + " 0 0 " + id + "\n" +
                    "palette select " + id + "\npalette dblclick\n" +
                    "dialog #11217\n  select 9604 \"Base unit\"\n  set 10473 \"" + name +
                    "\"\n  set 7042 500\n  set 9012 730\n  set 10816 580\n  click 9539\n  ok\n" +
                    "dialog #11197\n  select 8696 \"Kitchen door\"\n  ok\n" +
                    "palette dblclick\ndialog #11217\n  click 9539\n  ok\n" +
                    "dialog #11197\n  point 8684 168 240\n  tab 8638 1\n  click 7741\n  ok\n" + "dialog #11229\n";
    if (right)
        s += "  click 7509\n";
    if (open)
        s += "  set 7537 90\n";
    s += "  point 7500 5 5\n  tab 10739 2\n  click 10147\n  ok\n"
         "dialog RahmenMopsenDialogLW\n  select 20 \"Profil 70x22\"\n  select 21 \"Profil 70x22\"\n"
         "  select 23 \"Fuellung\"\n  ok\n";
    return s;
}

// The units in their order: closed left, open left, closed right, open right.
const struct {
    bool right, open;
} kUnits[] = {{false, false}, {false, true}, {true, false}, {true, true}};

struct Hole {
    double x, y, diameter, depth;
    bool through;
};

std::vector<Hole> Holes(const Program& p)
{
    std::vector<Hole> holes;
    for (const road::Drilling& d : p.drillings)
        holes.push_back({d.x, d.y, d.diameter, d.depth, d.through});
    std::sort(holes.begin(), holes.end(), [](const Hole& a, const Hole& b) {
        return std::tie(a.x, a.y, a.diameter) < std::tie(b.x, b.y, b.diameter);
    });
    return holes;
}

std::string Shown(const std::vector<Hole>& holes)
{
    std::string s;
    for (const Hole& h : holes)
        s += " (" + std::to_string(h.x) + ", " + std::to_string(h.y) + " D" + std::to_string(h.diameter) + ")";
    return s;
}

class FramedOpenDoorJobTest : public HostFixture {
protected:
    static void SetUpTestSuite()
    {
        folder = std::make_unique<TempFolder>();
        made = std::make_unique<scriptroad::ScriptRoad>();
        const fs::path script = folder->path() / "FramedOpenDoors.uiscript";
        {
            std::ofstream out(script);
            out << "script lwImportResources 1 0\ndialog MopsenDialog\n  select 18 \"Handle parts\"\n"
                   "  select 12 \"Bar-Handle-128\"\n  ok\n"
                   "command DocumentPresets\ndialog #11129\n  check 7570 1\n  select 7571 \"Kitchen\"\n  check 7599 1\n"
                   "  select 7601 \"Kick 100\"\n  check 7596 1\n  select 7598 \"White\"\n  ok\n";
            for (size_t i = 0; i < std::size(kUnits); ++i)
                out << FramedDoorUnit(int(i) + 1, kUnits[i].right, kUnits[i].open);
            out << "reset all\npalette select all\n";
        }
        result = scriptroad::RunScriptRoad(folder->path(), script, *made, {});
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
    }
    // The unit's stile programs, in file order.
    static std::vector<const Program*> Stiles(int index)
    {
        std::vector<const Program*> found;
        for (const Program& p : made->programs)
            if (p.unit == "Base " + std::to_string(index) && p.file.find("Frame vert") != std::string::npos)
                found.push_back(&p);
        return found;
    }

    static std::unique_ptr<TempFolder> folder;
    static std::unique_ptr<scriptroad::ScriptRoad> made;
    static ::testing::AssertionResult result;
};

std::unique_ptr<TempFolder> FramedOpenDoorJobTest::folder;
std::unique_ptr<scriptroad::ScriptRoad> FramedOpenDoorJobTest::made;
::testing::AssertionResult FramedOpenDoorJobTest::result = ::testing::AssertionFailure();

TEST_F(FramedOpenDoorJobTest, AnOpenFramesStilesAreDrilledAsTheClosedOnes)
{
    for (int closed : {1, 3}) {
        const int open = closed + 1;
        SCOPED_TRACE(kUnits[closed - 1].right ? "hinged right" : "hinged left");
        const std::vector<const Program*> shut = Stiles(closed), turned = Stiles(open);
        ASSERT_EQ(2u, shut.size());
        ASSERT_EQ(2u, turned.size());
        // The closed door's hinge-side stile has two cups, each with its pair of fixings, the other the handle.
        size_t cups = 0;
        for (const Program* p : shut)
            cups += p->Cups().size();
        EXPECT_EQ(2u, cups);
        for (size_t i = 0; i < shut.size(); ++i) {
            const std::vector<Hole> a = Holes(*shut[i]), b = Holes(*turned[i]);
            EXPECT_FALSE(a.empty()) << shut[i]->file;
            bool same = a.size() == b.size();
            for (size_t k = 0; same && k < a.size(); ++k)
                same = std::fabs(a[k].x - b[k].x) < 0.01 && std::fabs(a[k].y - b[k].y) < 0.01 &&
                       std::fabs(a[k].diameter - b[k].diameter) < 0.01 && std::fabs(a[k].depth - b[k].depth) < 0.01 &&
                       a[k].through == b[k].through;
            EXPECT_TRUE(same) << shut[i]->file << ":" << Shown(a) << "\n" << turned[i]->file << ":" << Shown(b);
        }
    }
}

}  // namespace
