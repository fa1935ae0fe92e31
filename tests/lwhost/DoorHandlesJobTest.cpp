// The user job data/DoorHandles.uiscript, run through lwhost as a user runs it and taken on to its NC programs
// (ScriptRoad.h): doors made framed in their door dialog drill their handle through the stile they open at,
// a door favourite without a handle keeps the door's, and a door drawn open keeps its cups.

#include "HostFixture.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ScriptRoad.h"

using scriptroad::Program;

namespace {

// The sample's HI-110: its catalogue cup distance 5 from the edge, plus the cup's radius 17.5; the bar
// handle HG-128: two holes of 5, 128 apart, 10 in from the ends of its bar.
constexpr double kCupFromEdge = 22.5;
constexpr double kHoleDistance = 128;
constexpr double kHoleDiameter = 5;
// A handle hole's rim this far from a framed door's joints, where the rails meet the stile.
constexpr double kRimClearOfJoint = 10;

bool Near(double a, double b) { return std::fabs(a - b) < 0.01; }

std::vector<const road::Drilling*> HandleHoles(const Program& p)
{
    std::vector<const road::Drilling*> holes;
    for (const road::Drilling& d : p.drillings)
        if (d.through && Near(d.diameter, kHoleDiameter))
            holes.push_back(&d);
    return holes;
}

class DoorHandlesJobTest : public HostFixture {
protected:
    static void SetUpTestSuite()
    {
        folder = std::make_unique<TempFolder>();
        made = std::make_unique<scriptroad::ScriptRoad>();
        result = scriptroad::RunScriptRoad(folder->path(), SampleFile("DoorHandles.uiscript"), *made, {});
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
    // The unit's programs whose file name holds one of the texts.
    static std::vector<const Program*> Programs(const std::string& unit, std::initializer_list<const char*> names)
    {
        std::vector<const Program*> found;
        for (const Program& p : made->programs)
            for (const char* name : names)
                if (p.unit == unit && p.file.find(name) != std::string::npos) {
                    found.push_back(&p);
                    break;
                }
        return found;
    }

    static std::unique_ptr<TempFolder> folder;
    static std::unique_ptr<scriptroad::ScriptRoad> made;
    static ::testing::AssertionResult result;
};

std::unique_ptr<TempFolder> DoorHandlesJobTest::folder;
std::unique_ptr<scriptroad::ScriptRoad> DoorHandlesJobTest::made;
::testing::AssertionResult DoorHandlesJobTest::result = ::testing::AssertionFailure() << "the road did not run";

}  // namespace

// The plain door's handle place, 60 below the top, lies on the top rail's joint: made framed, the door takes
// its bar upright down the middle of the stile it opens at (the one without cups), both holes in that stile
// and their rims 10 clear of the rails' joints; no rail or panel is drilled for it.
TEST_F(DoorHandlesJobTest, AFramedDoorDrillsItsHandleThroughTheStileItOpensAt)
{
    const struct {
        const char* unit;
        double stileWidth;
    } cases[] = {{"Frame 60", 60}, {"Frame 70", 70}, {"Classic D", 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        const std::vector<const Program*> stiles = Programs(c.unit, {"Frame vert", "Rahmen-aufrecht"});
        ASSERT_EQ(2u, stiles.size());
        const Program* handle = nullptr;
        const Program* hinge = nullptr;
        for (const Program* s : stiles)
            (HandleHoles(*s).empty() ? hinge : handle) = s;
        ASSERT_TRUE(handle && hinge) << stiles[0]->text << stiles[1]->text;
        EXPECT_TRUE(handle->Cups().empty()) << handle->text;
        EXPECT_EQ(2u, hinge->Cups().size()) << hinge->text;
        const std::vector<const road::Drilling*> holes = HandleHoles(*handle);
        ASSERT_EQ(2u, holes.size()) << handle->text;
        EXPECT_NEAR(c.stileWidth, handle->x, 0.01) << handle->text;
        // The stiles stand between the rails, which join them at their ends: each hole's rim 10 clear of them.
        const double clear = kRimClearOfJoint + kHoleDiameter / 2;
        for (const road::Drilling* h : holes) {
            EXPECT_NEAR(c.stileWidth / 2, h->x, 0.01) << handle->text;
            EXPECT_GE(h->y, clear) << handle->text;
            EXPECT_LE(h->y, handle->y - clear) << handle->text;
        }
        EXPECT_NEAR(kHoleDistance, std::fabs(holes[0]->y - holes[1]->y), 0.01) << handle->text;
        for (const Program* p : Programs(c.unit, {"Frame hor", "Rahmen-quer", "Panel", "Fuellung"}))
            EXPECT_TRUE(HandleHoles(*p).empty()) << p->text;
    }
}

// The door as its design gives it, the same door after the favourite "Flush Door" (which names no handle),
// after a click on its hinge edge on the Handle page and drawn open: the handle 60 below the top on the half
// away from the cups, two cups 22.5 from the hinge edge; the open door is drilled as its closed twin.
TEST_F(DoorHandlesJobTest, AFavouriteWithoutHandleAndAnOpenDoorKeepTheDoorsDrillings)
{
    const std::vector<const Program*> plain = Programs("Plain D", {"LW-Tuer"});
    ASSERT_EQ(1u, plain.size());
    for (const char* unit : {"Plain D", "Flush D", "Hinge D", "Open D"}) {
        SCOPED_TRACE(unit);
        const std::vector<const Program*> doors = Programs(unit, {"LW-Tuer"});
        ASSERT_EQ(1u, doors.size());
        const Program& door = *doors.front();
        const std::vector<const road::Drilling*> holes = HandleHoles(door);
        ASSERT_EQ(2u, holes.size()) << door.text;
        for (const road::Drilling* h : holes) {
            EXPECT_NEAR(60, h->x, 0.01) << "60 below the top:\n" << door.text;
            EXPECT_GT(h->y, door.y / 2) << "on the half away from the hinges:\n" << door.text;
        }
        ASSERT_EQ(2u, door.Cups().size()) << door.text;
        for (const road::Drilling* cup : door.Cups())
            EXPECT_NEAR(kCupFromEdge, cup->y, 0.01) << door.text;
    }
    for (const char* unit : {"Hinge D", "Open D"}) {
        SCOPED_TRACE(unit);
        const Program& door = *Programs(unit, {"LW-Tuer"}).front();
        ASSERT_EQ(plain.front()->drillings.size(), door.drillings.size()) << plain.front()->text << door.text;
        for (size_t i = 0; i < door.drillings.size(); ++i) {
            EXPECT_NEAR(plain.front()->drillings[i].x, door.drillings[i].x, 0.01) << door.text;
            EXPECT_NEAR(plain.front()->drillings[i].y, door.drillings[i].y, 0.01) << door.text;
        }
    }
}

// The knob Knob-25 in the bar's place (40 in from the right edge, 60 below the top): its one screw through
// the door at the knob's centre, 12.5 further in and 11 up from there (its drilling pattern).
TEST_F(DoorHandlesJobTest, TheKnobIsDrilledAtItsCentre)
{
    const std::vector<const Program*> doors = Programs("Knob D", {"LW-Tuer"});
    ASSERT_EQ(1u, doors.size());
    const Program& door = *doors.front();
    const std::vector<const road::Drilling*> holes = HandleHoles(door);
    ASSERT_EQ(1u, holes.size()) << door.text;
    EXPECT_NEAR(60 - 11, holes.front()->x, 0.01) << door.text;
    EXPECT_NEAR(door.y - 40 - 12.5, holes.front()->y, 0.01) << door.text;
    EXPECT_EQ(2u, door.Cups().size()) << door.text;
}
