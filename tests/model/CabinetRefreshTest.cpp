// The cabinet before a part layout run: a cabinet whose fittings lost their front node is written again
// without them.

#include <gtest/gtest.h>

#include "CollectorFixture.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"

namespace {

class CabinetRefreshTest : public CollectorFixture {
protected:
    static int16_t StoredFittings(MCObjectHandle cabinet)
    {
        CabinetUnit unit(false);
        Extended2DPoly outline;
        EXPECT_TRUE(unit.LoadFromObject(&outline, CADObject(cabinet), false, false));
        return unit.GetFittings()->GetList().GetCount();
    }
};

TEST_F(CabinetRefreshTest, FittingsOfAMissingFrontNodeLeaveTheRecords)
{
    const MCObjectHandle cabinet = Cabinet("Unit", kUnitA);
    FittingRecord hinge = Fitting(2, "H1");
    hinge.SetComponentId(42);  // no front node 42
    Attach(cabinet, hinge);
    ASSERT_EQ(1, StoredFittings(cabinet));
    EXPECT_EQ(1, RefreshCabinet(cabinet));
    EXPECT_EQ(0, StoredFittings(cabinet));
    EXPECT_EQ(0, RefreshCabinet(cabinet)) << "nothing left to remove: the records stay as they are";
    EXPECT_EQ(0, RefreshCabinet(d().CreateGroup())) << "not a cabinet";
}

}  // namespace
