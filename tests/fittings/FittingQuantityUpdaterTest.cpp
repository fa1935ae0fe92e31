// The recount of a unit's carcass-joint and back connectors and dowels for new dimensions.

#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "fittings/lists/FittingQuantityUpdater.h"
#include "fronts/division/FrontNodeCodes.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"

namespace {

TEST(FittingQuantityUpdaterTest, JointsCountAlongTheDepthAndTheBackAlongItsEdgeOthersKeepTheirQuantity)
{
    CabinetUnit unit;
    FittingList& list = unit.GetFittings()->GetList();
    const struct {
        int32_t id;
        char side;
        int16_t kind;
        const char* positions;
        int16_t atSmall, atLarge;  // width 600, height 700, depth 700, then 900, 800, 800
    } cases[] = {
        {-1, 'l', 0, "50 0(800) -50", 2, 3},  // the minimum length counts from 800 on
        {-4, 'r', 16, "50 0(800) -50", 2, 3},
        {-5, 'o', 16, "50 0(750) -50", 2, 3},   // a back edge along the height (700, then 800)
        {-5, 't', 16, "50 0(750) -50", 2, 3},   // and along the width (600, then 900)
        {-5, 'n', 0, "50 0(850) -50", 2, 2},    // height 800 stays below 850
        {-3, 'l', 0, "", 0, 0},                 // no positions, no piece
        {-2, 'l', 2, "50 0(800) -50", 7, 7},    // a hinge keeps its quantity
        {-6, 'l', 0, "50 0(800) -50", 7, 7},    // not a carcass joint
    };
    for (const auto& c : cases) {
        FittingRecord r;
        r.SetFromCatalogue("X", kCodeDRWZ, c.id, c.side, c.kind, "", "");
        r.SetPositionsText(c.positions);
        r.SetQuantity(7);
        list.AddChecked(nullptr, r);
    }
    ASSERT_EQ(int16_t(std::size(cases)), list.GetCount());
    FittingQuantityUpdater updater;
    updater.SetUnit(&unit);
    for (const bool large : {false, true}) {
        updater.SetSize(large ? 900 : 600, large ? 800 : 700, large ? 800 : 700);
        updater.Run();
        for (int16_t i = 0; i < list.GetCount(); ++i)
            EXPECT_EQ(large ? cases[i].atLarge : cases[i].atSmall, list.GetAt(i)->GetQuantity())
                << cases[i].id << " " << cases[i].side << " " << cases[i].kind << (large ? " large" : " small");
    }
}

// A list as full as a unit's list may be (32767 records): the recount reaches its last record and ends.
TEST(FittingQuantityUpdaterTest, AFullListIsRecountedToItsLastRecord)
{
    CabinetUnit unit;
    FittingList& list = unit.GetFittings()->GetList();
    FittingRecord hinge;
    hinge.SetFromCatalogue("H", kCodeDRWZ, -2, 'l', 2, "", "");
    hinge.SetQuantity(7);
    while (list.Add(hinge) != 0) {
    }
    ASSERT_EQ(32767, list.GetCount());
    FittingRecord last;
    last.SetFromCatalogue("X", kCodeDRWZ, -1, 'l', 0, "", "");
    last.SetPositionsText("50 0(800) -50");
    last.SetQuantity(7);
    *list.GetAt(32766) = last;
    FittingQuantityUpdater updater;
    updater.SetUnit(&unit);
    updater.SetSize(600, 700, 900);
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::thread([&] {
        updater.Run();
        done.set_value();
    }).detach();
    if (finished.wait_for(std::chrono::seconds(120)) != std::future_status::ready) {
        ADD_FAILURE() << "the recount of a full list does not end";
        std::_Exit(1);  // the recount cannot be stopped from here
    }
    EXPECT_EQ(3, list.GetAt(32766)->GetQuantity()) << "900 deep: three pieces";
    EXPECT_EQ(7, list.GetAt(0)->GetQuantity());
}

}  // namespace
