#include <gtest/gtest.h>

#include "UnitFixture.h"
#include "bodies/SideNotchList.h"
#include "bodies/ISideBoardUnit.h"
#include "fronts/division/FrontNode.h"
#include "model/records/CabinetSideBoardUnit.h"
#include "model/unit/CabinetUnit.h"

namespace {

using SideBoardUnitTest = UnitFixture;

TEST_F(SideBoardUnitTest, TheUnitAnswersTheSideBoardQueries)
{
    CabinetUnit unit;
    unit.SetHasPlinth(true);
    unit.SetPlinthHeight(100);
    unit.SetPlinthNotchFront(60);
    unit.SetPlinthNotchFrontHeight(120);
    unit.SetPlinthNotchBack(30);
    unit.SetPlinthNotchBackHeight(90);
    unit.SetPolygonKind(1);
    const CabinetSideBoardUnit side(unit);
    EXPECT_FALSE(side.HasSidesToBottom());
    // Until the front tree exists no node is found; then a node of the tree answers its first termination
    // kind, and an id the tree does not hold none.
    int32_t kind = 7;
    EXPECT_FALSE(side.GetFrontNodeTerminationKind(0, kind));
    EXPECT_EQ(kind, 7);
    unit.ForEachFrontNode([](FrontNode*, void*) { return 0; }, nullptr, false);
    ASSERT_NE(nullptr, unit.GetFrontNode());
    EXPECT_TRUE(side.GetFrontNodeTerminationKind(0, kind));
    EXPECT_EQ(kind, 0);
    unit.GetFrontNode()->SetAbschlussKind1(2);
    EXPECT_TRUE(side.GetFrontNodeTerminationKind(0, kind));
    EXPECT_EQ(kind, 2);
    kind = 7;
    EXPECT_FALSE(side.GetFrontNodeTerminationKind(99, kind));
    EXPECT_EQ(kind, 7);

    SideNotchList front(side, SideNotchList::kFront, 0, 0);
    ASSERT_EQ(front.Collect(10, 0), 1);
    EXPECT_EQ(front.GetNotch(0)->depth, 50);
    EXPECT_EQ(front.GetNotch(0)->start, 0);
    EXPECT_EQ(front.GetNotch(0)->end, 120);

    // A face frame stands on the carcass front and leaves the sides on the plinth: the notch stays.
    unit.SetFaceFrameKind('F');
    EXPECT_FALSE(side.HasSidesToBottom());
    SideNotchList framed(side, SideNotchList::kBack, 0, 0);
    ASSERT_EQ(framed.Collect(0, 0), 1);
    EXPECT_EQ(framed.GetNotch(0)->start, 0);
    EXPECT_EQ(framed.GetNotch(0)->end, 90);
    // Sides that run down past the plinth to the floor move the notch of an outline of kind 1 down by it.
    unit.SetHasSidesToBottom(true);
    EXPECT_TRUE(side.HasSidesToBottom());
    SideNotchList back(side, SideNotchList::kBack, 0, 0);
    ASSERT_EQ(back.Collect(0, 0), 1);
    EXPECT_EQ(back.GetNotch(0)->depth, 30);
    EXPECT_EQ(back.GetNotch(0)->start, -100);
    EXPECT_EQ(back.GetNotch(0)->end, -10);
}

}  // namespace
