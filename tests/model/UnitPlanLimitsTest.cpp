// The bounds the plan keeps on what it reads, and a unit read from an object that holds no records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "UnitFixture.h"
#include "model/records/UnitObjectRecords.h"
#include "core/text/ByteOrder.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"

namespace {

// The tests put source faces into a cabinet object, call DrawPlan on it and then read the 2-D
// polygons back out of that same object, so drawing input and output stand side by side among its
// members.
class UnitPlanLimitsTest : public UnitFixture {
protected:
    // A class index of 0 or less leaves the face in whatever class the document gave it on
    // creation. The face joins the object last, complete with its points, closing and class.
    static MCObjectHandle AddFace(const CADObject& object, int32_t classIndex, const std::vector<WorldPt3>& points)
    {
        IHostDocument& d = Host().Document();
        MCObjectHandle face = d.Create3DPolygon();
        for (const WorldPt3& p : points)
            d.Add3DVertex(face, p, false);
        d.SetClosed(face, true);
        if (classIndex > 0)
            d.SetClassIndex(face, classIndex);
        d.AddToContainer(face, object.GetHandle());
        return face;
    }
    // The corners run counter-clockwise from the lower left at height 0, so the area is side times
    // side.
    static std::vector<WorldPt3> Square(double x, double y, double side)
    {
        return {WorldPt3(x, y, 0), WorldPt3(x + side, y, 0), WorldPt3(x + side, y + side, 0), WorldPt3(x, y + side, 0)};
    }
    // The 2-D bounds of the plan's polygons.
    static std::vector<WorldRect> PlanPolygons(const CADObject& object)
    {
        std::vector<WorldRect> out;
        // The source faces are members of the object too, and the type check keeps these 3-D
        // polygons out of the result.
        for (MCObjectHandle m = Host().Document().FirstMember(object.GetHandle()); m; m = Host().Document().NextObject(m))
            if (Host().Document().GetObjectType(m) == ObjectType::kPolygon) {
                WorldRect r;
                EXPECT_TRUE(Host().Document().Get2DBounds(m, r));
                out.push_back(r);
            }
        return out;
    }
};

TEST_F(UnitPlanLimitsTest, AMemberOfMoreThan1024PointsGivesThePlanItsFirst1024Only)
{
    WriteFileBytes(Configurations() / "Classes2D.txt", "LW-None:0\r\n");
    // A circle of 1100 points about (1500, 1500), far from the origin.
    std::vector<WorldPt3> circle;
    // The points lie about 0.33 degrees apart. The leftmost one has index 550 (x = 1400) and the
    // lowest index 825 (y = 1400), so both belong to the first 1024 and the cut does not move
    // these two bounds.
    for (int i = 0; i < 1100; ++i) {
        const double a = 2 * M_PI * i / 1100;
        circle.emplace_back(1500 + 100 * std::cos(a), 1500 + 100 * std::sin(a), 0);
    }
    const CADObject cabinet = NewCabinet();
    AddFace(cabinet, 0, circle);
    CabinetUnit unit;
    unit.DrawPlan(cabinet, false, nullptr, true);
    const std::vector<WorldRect> plan = PlanPolygons(cabinet);
    // The assertion ends the test here when nothing was drawn, since plan[0] is read next.
    ASSERT_EQ(1u, plan.size());
    // Points past the limit must not turn up as points at the origin.
    EXPECT_GT(plan[0].left, 1390);
    EXPECT_GT(plan[0].bottom, 1390);
    // The loop checks whatever 2-D loci stand among the members. A mark taken from a point at the
    // origin would lie at 0 and fail, while one from the kept points lies at 1400 or more.
    for (MCObjectHandle m = Host().Document().FirstMember(cabinet.GetHandle()); m; m = Host().Document().NextObject(m))
        if (Host().Document().GetObjectType(m) == ObjectType::kLocus2D) {
            const WorldPt at = Host().Document().GetLocation2D(m);
            EXPECT_GT(at.x, 1390) << "the marked extent";
            EXPECT_GT(at.y, 1390) << "the marked extent";
        }
}

TEST_F(UnitPlanLimitsTest, Classes2DLeavesOutAtMost256Classes)
{
    std::string lines;
    std::vector<int32_t> classes;
    // The classes run from C000 to C256, one more than the limit, and the file lists them in that
    // same order.
    for (int i = 0; i < 257; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "C%03d", i);
        lines += std::string(name) + ":0\r\n";
        classes.push_back(Host().Classes().CreateClass(name));
        // AddFace ignores an index of 0 or less, so a class that failed to be created would leave
        // its face in another class and make the result meaningless.
        ASSERT_GT(classes.back(), 0);
    }
    WriteFileBytes(Configurations() / "Classes2D.txt", lines);
    const CADObject cabinet = NewCabinet();
    // The three faces take the first, the 256th and the 257th class, which are both ends of the
    // range left out and the first class beyond it. Their left edges are 0, 0 and 500, so the left
    // bound tells which one was drawn.
    AddFace(cabinet, classes.front(), Square(0, 0, 100));
    AddFace(cabinet, classes[255], Square(0, 300, 100));
    AddFace(cabinet, classes.back(), Square(500, 500, 100));
    CabinetUnit unit;
    unit.DrawPlan(cabinet, false, nullptr, true);
    const std::vector<WorldRect> plan = PlanPolygons(cabinet);
    ASSERT_EQ(1u, plan.size()) << "the first 256 classes are left out";
    EXPECT_EQ(500, plan[0].left) << "the 257th class is drawn";
}

TEST_F(UnitPlanLimitsTest, AnObjectWithoutRecordsLeavesTheUnitAtItsDefaults)
{
    // No record read means nothing to upgrade: a loaded unit writes what a new one writes.
    const auto records = [](const CADObject& object) {
        std::vector<std::pair<uint32_t, std::vector<uint8_t>>> out;
        for (DataObject d = object.GetDataObject(UnitRecordTags::kRecordObject); d.IsValid();
             d = object.GetNextDataObject(d, UnitRecordTags::kRecordObject)) {
            const uint8_t* bytes = d.GetRecord();
            // The host's size counts the prefix in front of the record, which GetRecord already
            // skips. Without the subtraction the copy would run past the block.
            const size_t size = Host().Records().GetDataObjectSize(d.GetHandle()) - kDataObjectPrefixSize;
            uint32_t tag;
            std::memcpy(&tag, bytes, 4);
            // The tag is stored with its bytes in the opposite order to the constants, so it is
            // swapped before it can be compared with one.
            out.emplace_back(SwapBytes32Value(tag), std::vector<uint8_t>(bytes, bytes + size));
        }
        return out;
    };
    CabinetUnit fresh;
    // The other unit goes through a load before it is written. These two steps bring the fresh
    // unit to the same state, as the comparison below is made byte for byte.
    fresh.GetMaterialManager()->FillUnsetEntries();
    SetCornerDirectionsAsRead(fresh);
    CabinetUnit loaded;
    // The load answers false because it finds no carcass record, yet the unit stays usable and is
    // written below.
    EXPECT_FALSE(loaded.LoadFromObject(nullptr, NewCabinet(), false, false));
    const CADObject a = NewCabinet(), b = NewCabinet();
    fresh.WriteRecords(nullptr, a);
    loaded.WriteRecords(nullptr, b);
    const auto first = records(a), second = records(b);
    // Equal counts are needed before the loop, which uses one index for both lists.
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        if (first[i].first == UnitRecordTags::kText)
            continue;  // the id formulas come from the configuration
        EXPECT_TRUE(first[i].second == second[i].second) << "record " << i;
    }
}

// A member's face is drawn in the plan when its area lies above 1 and below 9999 squared, whichever way
// round its points run: a sliver or a face past the drawing's size leaves no polygon.
TEST_F(UnitPlanLimitsTest, AFaceIsDrawnOnlyWithinTheAreaBoundsEitherWayRound)
{
    WriteFileBytes(Configurations() / "Classes2D.txt", "LW-None:0\r\n");
    const struct {
        double side;
        // Both bounds are exclusive: sides 1.0 and 9999 give areas of exactly 1 and 9999 squared
        // and are not drawn. Just inside them, 1.1 gives 1.21 and 9998.9 gives 99978001.21 against
        // a limit of 99980001.
        bool drawn;
    } cases[] = {{0.9, false}, {1.0, false}, {1.1, true}, {100, true}, {9998.9, true}, {9999, false}};
    for (const auto& c : cases)
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(testing::Message() << "side " << c.side << (reversed ? ", clockwise" : ""));
            std::vector<WorldPt3> face = Square(2000, 3000, c.side);
            // Reversing the points turns the sign of the area, so a check on the signed value
            // would drop one of the two directions.
            if (reversed)
                std::reverse(face.begin(), face.end());
            // A new object for each round keeps the polygons of earlier rounds out of the count.
            const CADObject cabinet = NewCabinet();
            AddFace(cabinet, 0, face);
            CabinetUnit unit;
            unit.DrawPlan(cabinet, false, nullptr, true);
            const std::vector<WorldRect> plan = PlanPolygons(cabinet);
            ASSERT_EQ(c.drawn ? 1u : 0u, plan.size());
            if (c.drawn) {
                EXPECT_NEAR(2000, plan[0].left, 1e-9);
                EXPECT_NEAR(2000 + c.side, plan[0].right, 1e-9);
            }
        }
}

}  // namespace
