// The cabinet before and around a part layout run: a cabinet whose fittings lost their front node is
// written again without them, and one sized by its overall dimensions is measured by its case.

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

TEST_F(CabinetRefreshTest, AnOverallSizedCabinetIsMeasuredByItsCase)
{
    const MCObjectHandle cabinet = d().CreatePluginObject("LW KM PIO", WorldPt(0, 0), 0);
    CarcassRecord carcass(false);
    carcass.SetName("Unit");
    carcass.SetUnitId(kUnitA);
    carcass.SetPolygonKind(2);
    DataObject stored = CADObject(cabinet).AddDataObject(CuttingListInfo::kObjectTag, CarcassRecord::kSize);
    carcass.SwapByteOrder();
    carcass.DataRecord::WriteToObject(stored, CarcassRecord::kSize);
    auto kind = [&] {
        CabinetUnit unit(false);
        Extended2DPoly outline;
        unit.LoadFromObject(&outline, CADObject(cabinet), false, false);
        return std::make_pair(unit.GetPolygonKind(), unit.GetWidth());
    };
    const auto before = kind();
    ASSERT_EQ(2, before.first);
    {
        OverallSizeSwitch sizes(cabinet);
        EXPECT_TRUE(sizes.IsActive());
        EXPECT_EQ(1, kind().first) << "through the run";
    }
    EXPECT_EQ(before, kind()) << "its own kind and sizes afterwards";
    EXPECT_FALSE(OverallSizeSwitch(Cabinet("Other", kUnitB)).IsActive()) << "a cabinet of case sizes";
}

}  // namespace
