// The user job data/HingeSides.uiscript, run through lwhost as a user runs it and taken on to its NC programs
// and its fittings list (ScriptRoad.h): a door hinged right in its door dialog is the mirror of its
// left-hinged twin, and the doors made on the Division page from the door favourite "Two hinges" hang on the
// favourite's hinges and plates, as many as their height asks, with its handle on the edge they open at.

#include "HostFixture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "RoadOutputs.h"
#include "ScriptRoad.h"
#include "sdk/WorldGeometry.h"

namespace fs = std::filesystem;
using scriptroad::Program;

// One drilling of a program, a plate's centre punch among them.
struct Drilling {
    double x = 0, y = 0, depth = 0, diameter = 0;
    bool punch = false, through = false;
};

std::vector<Drilling> Drillings(const Program& p)
{
    std::vector<Drilling> all;
    for (const road::Drilling& d : p.drillings)
        all.push_back({d.x, d.y, d.depth, d.diameter, false, d.through});
    for (const road::Drilling& d : p.punches)
        all.push_back({d.x, d.y, d.depth, d.diameter, true, false});
    return all;
}

std::vector<WorldPt> Cups(const Program& p)
{
    std::vector<WorldPt> cups;
    for (const road::Drilling* d : p.Cups())
        cups.emplace_back(d->x, d->y);
    return cups;
}

namespace {

// The sample's HI-110: its catalogue cup distance 5 from the edge, plus the cup's radius 17.5.
constexpr double kCupFromEdge = 22.5;

bool Near(double a, double b) { return std::fabs(a - b) < 0.01; }

// The drillings in one order, so that two programs compare as sets.
std::vector<Drilling> Sorted(std::vector<Drilling> d)
{
    std::sort(d.begin(), d.end(), [](const Drilling& a, const Drilling& b) {
        return std::tie(a.x, a.y, a.diameter, a.depth, a.punch) < std::tie(b.x, b.y, b.diameter, b.depth, b.punch);
    });
    return d;
}

bool SameDrillings(const std::vector<Drilling>& a, const std::vector<Drilling>& b)
{
    const std::vector<Drilling> x = Sorted(a), y = Sorted(b);
    if (x.size() != y.size())
        return false;
    for (size_t i = 0; i < x.size(); ++i)
        if (!Near(x[i].x, y[i].x) || !Near(x[i].y, y[i].y) || !Near(x[i].diameter, y[i].diameter) ||
            !Near(x[i].depth, y[i].depth) || x[i].punch != y[i].punch || x[i].through != y[i].through)
            return false;
    return true;
}

std::vector<double> PunchesAlong(const Program& side)
{
    std::vector<double> at;
    for (const road::Drilling& d : side.punches)
        at.push_back(d.x);
    return at;
}

// Whether the door's cups meet plates of the side at their heights: the side's x runs up from its foot, the
// door's from its top edge, so each cup and its plate add up to the height of the door's top on the side.
bool PlatesAtTheCups(const Program& door, const std::vector<double>& punches)
{
    const std::vector<WorldPt> cups = Cups(door);
    if (cups.empty())
        return false;
    for (const double first : punches) {
        const double top = first + cups.front().x;
        const bool all = std::all_of(cups.begin(), cups.end(), [&](const WorldPt& c) {
            return std::any_of(punches.begin(), punches.end(), [&](double p) { return Near(p, top - c.x); });
        });
        if (all)
            return true;
    }
    return false;
}

class HingeSidesJobTest : public HostFixture {
protected:
    // The road runs once for the tests of this suite.
    static void SetUpTestSuite()
    {
        folder = std::make_unique<TempFolder>();
        made = std::make_unique<scriptroad::ScriptRoad>();
        result = scriptroad::RunScriptRoad(folder->path(), SampleFile("HingeSides.uiscript"), *made,
                                           {{"FittingsList", "FittingsList.uiscript"}});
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
    // The cabinet's programs whose file name holds the class text, in file order.
    static std::vector<const Program*> Programs(const std::string& unit, const std::string& board)
    {
        std::vector<const Program*> found;
        for (const Program& p : made->programs)
            if (p.unit == unit && p.file.find(board) != std::string::npos)
                found.push_back(&p);
        return found;
    }
    static const Program& One(const std::string& unit, const std::string& board)
    {
        const std::vector<const Program*> found = Programs(unit, board);
        EXPECT_EQ(1u, found.size()) << unit << " " << board;
        static const Program none;
        return found.empty() ? none : *found.front();
    }

    static std::unique_ptr<TempFolder> folder;
    static std::unique_ptr<scriptroad::ScriptRoad> made;
    static ::testing::AssertionResult result;
};

std::unique_ptr<TempFolder> HingeSidesJobTest::folder;
std::unique_ptr<scriptroad::ScriptRoad> HingeSidesJobTest::made;
::testing::AssertionResult HingeSidesJobTest::result = ::testing::AssertionFailure() << "the road did not run";

}  // namespace

// The program's y runs across the door from its left edge as seen from the front: the left door's cups lie
// on its left long edge and its handle on the right half; the right door's program is the same drilled from
// the other edge, cups, hinge dowels and handle alike, and its plates are the left door's on the other side.
TEST_F(HingeSidesJobTest, TheRightHingedDoorIsTheMirrorOfItsLeftHingedTwin)
{
    const Program& left = One("Left D", "Tuer");
    const Program& right = One("Right D", "Tuer");
    ASSERT_TRUE(Near(left.x, right.x) && Near(left.y, right.y)) << left.text << right.text;
    const double width = left.y;
    ASSERT_EQ(2u, Cups(left).size()) << left.text;
    ASSERT_EQ(2u, Cups(right).size()) << right.text;
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(kCupFromEdge, Cups(left)[i].y, 0.01) << left.text;
        EXPECT_NEAR(width - kCupFromEdge, Cups(right)[i].y, 0.01) << right.text;
    }
    std::vector<Drilling> mirrored = Drillings(left);
    for (Drilling& d : mirrored)
        d.y = width - d.y;
    EXPECT_TRUE(SameDrillings(mirrored, Drillings(right))) << left.text << right.text;
    int handles = 0;
    for (const Drilling& d : Drillings(right))
        if (d.through) {
            ++handles;
            EXPECT_LT(d.y, width / 2) << "a handle hole on the half of the hinges:\n" << right.text;
        }
    EXPECT_EQ(2, handles) << right.text;

    const Program& leftSide = One("Left D", "KseiteL");
    const Program& rightSide = One("Right D", "KseiteR");
    EXPECT_EQ(2u, PunchesAlong(leftSide).size()) << leftSide.text;
    EXPECT_TRUE(PlatesAtTheCups(left, PunchesAlong(leftSide))) << left.text << leftSide.text;
    EXPECT_TRUE(PlatesAtTheCups(right, PunchesAlong(rightSide))) << right.text << rightSide.text;
    EXPECT_TRUE(SameDrillings(Drillings(leftSide), Drillings(rightSide))) << leftSide.text << rightSide.text;
    for (const char* unit : {"Left D", "Right D"}) {
        const Program& other = One(unit, std::string(unit) == "Left D" ? "KseiteR" : "KseiteL");
        EXPECT_TRUE(PunchesAlong(other).empty()) << unit << ": a plate on the side the door opens at\n" << other.text;
    }
}

// "Two hinges" hangs its door on the left, on HI-110 and the cross plate, with the bar handle at the top
// right. Each door the Division page makes from it has that hinge set on its left long edge, a plate on the
// left side at each cup's height and its handle on the right half; a door above 900 takes a third hinge.
TEST_F(HingeSidesJobTest, TheDivisionPagesDoorsHangOnTheFavouritesHingesAsManyAsTheirHeightAsks)
{
    const struct {
        const char* unit;
        size_t doors, hinges;
    } cases[] = {{"Tall 3", 3, 2}, {"Tall 2", 2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        const std::vector<const Program*> doors = Programs(c.unit, "Tuer");
        ASSERT_EQ(c.doors, doors.size());
        const Program& left = One(c.unit, "KseiteL");
        const std::vector<double> plates = PunchesAlong(left);
        EXPECT_EQ(c.doors * c.hinges, plates.size()) << left.text;
        EXPECT_TRUE(PunchesAlong(One(c.unit, "KseiteR")).empty());
        for (const Program* door : doors) {
            ASSERT_EQ(c.hinges, Cups(*door).size()) << door->text;
            EXPECT_EQ(c.hinges > 2, door->x > 900) << door->text;
            for (const WorldPt& cup : Cups(*door))
                EXPECT_NEAR(kCupFromEdge, cup.y, 0.01) << door->text;
            EXPECT_TRUE(PlatesAtTheCups(*door, plates)) << door->text << left.text;
            int handles = 0;
            for (const Drilling& d : Drillings(*door))
                if (d.through) {
                    ++handles;
                    EXPECT_GT(d.y, door->y / 2) << "a handle hole on the half of the hinges:\n" << door->text;
                }
            EXPECT_EQ(2, handles) << door->text;
        }
    }
}

// The fittings list counts a hinge for every cup of the programs, a cross plate for every plate punched on a
// side, and a bar handle for every door.
TEST_F(HingeSidesJobTest, TheFittingsListCountsEveryHingeItsPlateAndTheHandles)
{
    size_t cups = 0, plates = 0, doors = 0;
    for (const Program& p : made->programs) {
        cups += p.Cups().size();
        plates += PunchesAlong(p).size();
        doors += p.file.find("Tuer") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(16u, cups);
    const road::Table list =
        road::ParseDelimited(ReadFileBytes(made->lists / "List (Functional Hardware) - Kitchen.csv"), ',');
    const int header = road::FindRow(list, {"No.", "Order No."});
    ASSERT_GE(header, 0);
    const int quantity = road::Column(list[size_t(header)], "Qty");
    auto counted = [&](const char* order) {
        const int row = road::FindRow(list, {order});
        return row < 0 ? -1.0 : road::Number(road::Cell(list[size_t(row)], size_t(quantity)));
    };
    EXPECT_EQ(double(cups), counted("NB-HI110"));
    EXPECT_EQ(double(plates), counted("NB-MPK"));
    EXPECT_EQ(double(doors), counted("NB-HG128"));
}
