// The cabinet object's detail commands: a confirmed edit carried to the other selected cabinets, a
// cancelled one writing nothing, the one-object commands refusing a multiple selection.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "cabinet/CabinetCommands.h"
#include "cabinet/EditUnitCommand.h"
#include "cabinet/KMPIO.h"
#include "cabinet/KMUIDriver.h"
#include "cabinet/UnitDialogs.h"
#include "core/ProgramFolders.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/CADObject.h"
#include "model/CabinetUnit.h"
#include "model/FittingList.h"
#include "model/InteriorModel.h"
#include "model/UnitObjectRecords.h"
#include "registration/CabinetObjectEvents.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHostRecords.h"
#include "unitdialogs/PlinthDialogLW.h"
#include "unitdialogs/PlinthPlinthTab.h"

using ui::Session;

namespace {

constexpr int32_t kFaceFrame = 1;  // interior property: front face frame

class CabinetCommandsTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        env().programFolder = (SourceDir() / "data").string() + "/";
        std::vector<PluginComponent> components;
        RegisterTable(RegistrationTable{{CabinetObjectRow()}, {}, {}, {}}, components);
        RegisterCabinetServices();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        UnitDialogs::EditInterior().Register({});
        ReleaseProgramFolders();
        UiFixture::TearDown();
    }
    hostdoc::HostDrawing& drawing() { return host().drawing(); }
    MCObjectHandle Place(const char* name, double x = 0)
    {
        MCObjectHandle h = drawing().CreatePluginObject(kCabinetObjectName, WorldPt(x, 0), 0);
        drawing().SetObjectName(h, name);
        drawing().ResetObject(h);
        return h;
    }
    void Select(const std::vector<MCObjectHandle>& objects)
    {
        drawing().DeselectAll();
        for (MCObjectHandle h : objects)
            drawing().SetSelected(h, true);
    }
    // Every unit record of the object, in list order, as stored.
    static std::vector<std::vector<uint8_t>> Records(MCObjectHandle h)
    {
        const CADObject object(h);
        std::vector<std::vector<uint8_t>> out;
        for (DataObject d = object.GetDataObject(UnitRecordTags::kRecordObject); d.IsValid();
             d = object.GetNextDataObject(d, UnitRecordTags::kRecordObject)) {
            const size_t size = Host().Records().GetDataObjectSize(d.GetHandle()) - kDataObjectPrefixSize;
            out.emplace_back(d.GetRecord(), d.GetRecord() + size);
        }
        return out;
    }
    size_t AlertsContaining(const char* text)
    {
        size_t n = 0;
        for (const AlertRecord& r : alerts().Records())
            n += std::string(r.text.c_str()).find(text) != std::string::npos;
        return n;
    }
    // An interior dialog that changes the carcass, the interior and the side fittings, then ends so.
    static void RegisterInteriorDialog(bool confirm)
    {
        UnitDialogs::EditInterior().Register([confirm](CabinetUnit& unit, Extended2DPoly&) {
            unit.SetBottomBoardThickness(25);
            unit.SetHasHoleRow32(true);
            unit.GetInteriorModel()->SetProperty(kFaceFrame, true);
            FittingRecord shelfPin;
            shelfPin.SetFromCatalogue("SP-5", 0, -3, 'l', 3, "", "");
            unit.GetFittings()->GetList().Add(shelfPin);
            return confirm;
        });
    }
};

TEST_F(CabinetCommandsTest, TheInteriorReachesTheOtherSelectedCabinetsWhoKeepTheirNamesAndSizes)
{
    const MCObjectHandle first = Place("Unit-1");
    const MCObjectHandle second = Place("Unit-2", 2000);
    const MCObjectHandle third = Place("Unit-3", 4000);
    KMPIO::SetDimensions(third, 450, 720, 500);
    drawing().ResetObject(third);
    const MCObjectHandle outside = Place("Unit-4", 6000);
    for (MCObjectHandle h : {first, second, third}) {
        KMUIDriver named(h);
        named.GetUnit().SetUnitName(drawing().GetObjectName(h).c_str());
        named.Update();
    }
    Select({first, second, third});
    RegisterInteriorDialog(true);

    EXPECT_EQ(kCabinetCommandDone, EditCabinetInterior(first));
    struct Expect {
        MCObjectHandle h;
        const char* name;
        double width;
        double depth;
    };
    for (const Expect& e : {Expect{first, "Unit-1", 600, 560}, Expect{second, "Unit-2", 600, 560},
                            Expect{third, "Unit-3", 450, 500}}) {
        KMUIDriver d(e.h);
        EXPECT_EQ(25.0, d.GetUnit().GetBottomBoardThickness()) << e.name;
        EXPECT_TRUE(d.GetUnit().HasHoleRow32()) << e.name;
        bool faceFrame = false;
        d.GetUnit().GetInteriorModel()->GetProperty(kFaceFrame, faceFrame);
        EXPECT_TRUE(faceFrame) << e.name;
        EXPECT_EQ(1, d.GetUnit().GetFittings()->GetList().CountMatching(0, -3, 'l')) << e.name;
        EXPECT_EQ(TXString(e.name), d.GetUnitName());
        double w = 0, h = 0, dep = 0;
        d.GetDimensions(w, h, dep);
        EXPECT_EQ(e.width, w) << e.name;
        EXPECT_EQ(e.depth, dep) << e.name;
        EXPECT_TRUE(drawing().IsSelected(e.h)) << e.name;
    }
    KMUIDriver untouched(outside);
    EXPECT_NE(25.0, untouched.GetUnit().GetBottomBoardThickness());
}

TEST_F(CabinetCommandsTest, ACancelledOrMissingDialogLeavesEverySelectedCabinetByteForByte)
{
    const MCObjectHandle first = Place("Unit-1");
    const MCObjectHandle second = Place("Unit-2", 2000);
    Select({first, second});
    const auto before1 = Records(first), before2 = Records(second);

    RegisterInteriorDialog(false);
    EXPECT_EQ(kCabinetCommandCancelled, EditCabinetInterior(first));
    UnitDialogs::EditInterior().Register({});
    EXPECT_EQ(kCabinetCommandCancelled, EditCabinetInterior(first));
    EXPECT_EQ(kCabinetCommandCancelled, EditCabinetFillings(first));

    driver().expect("#11233", [](Session& p) {
        p.click(PlinthPlinthTab::kSidesToFloor);
        p.cancel();
    });
    EXPECT_EQ(kCabinetCommandCancelled, EditCabinetPlinth(first));
    EXPECT_TRUE(Records(first) == before1);
    EXPECT_TRUE(Records(second) == before2);
}

TEST_F(CabinetCommandsTest, ThePlinthDialogsOkCarriesThePlinthToTheSecondCabinet)
{
    const MCObjectHandle first = Place("Unit-1");
    const MCObjectHandle second = Place("Unit-2", 2000);
    Select({first, second});
    const bool sidesBefore = KMUIDriver(second).GetUnit().HasSidesToBottom();
    driver().expect("#11233", [](Session& p) {
        p.click(PlinthPlinthTab::kSidesToFloor);
        p.ok();
    });
    EXPECT_EQ(kCabinetCommandDone, EditCabinetPlinth(first));
    EXPECT_NE(sidesBefore, KMUIDriver(second).GetUnit().HasSidesToBottom());
    EXPECT_EQ(KMUIDriver(first).GetUnit().HasSidesToBottom(), KMUIDriver(second).GetUnit().HasSidesToBottom());
}

TEST_F(CabinetCommandsTest, OneObjectCommandsAlertOnASelectionOfTwoAndChangeNothing)
{
    const MCObjectHandle first = Place("Unit-1");
    const MCObjectHandle second = Place("Unit-2", 2000);
    Select({first, second});
    const auto before = Records(first);
    using Command = int (*)(MCObjectHandle);
    const Command commands[] = {&EditCabinetFronts, &EditCabinetOutline, &EditCabinetFittings, &CreateCabinetSymbol,
                                &ReplaceCabinetFromLibrary};
    for (Command command : commands) {
        const size_t alertsBefore = AlertsContaining("multiple objects");
        EXPECT_EQ(kCabinetCommandCancelled, command(first));
        EXPECT_EQ(alertsBefore + 1, AlertsContaining("multiple objects"));
    }
    EXPECT_TRUE(Records(first) == before);
}

TEST_F(CabinetCommandsTest, DeriveInARotatedPlanViewAlertsAndOpensNothing)
{
    const MCObjectHandle unit = Place("Unit-1");
    Select({unit});
    host().application().preferences[HostPreference::kPlanRotation] = 1;
    EXPECT_EQ(kCabinetCommandCancelled, DeriveCabinetParts(unit));
    EXPECT_EQ(1u, AlertsContaining("rotated top/plan views"));
}

// The "EditUnit" menu command records its undo step as the palette's edit does.
TEST_F(CabinetCommandsTest, TheEditUnitMenuCommandRecordsOneUndoStep)
{
    const MCObjectHandle unit = Place("Unit-1");
    Select({unit});
    drawing().ClearUndoLog();
    driver().expect("MainDialogNew", [](Session& s) {
        s.set(7042, "800");
        s.ok();
    });
    EXPECT_EQ(1, EditUnitCommand());
    const std::vector<UndoRecord> undo = drawing().UndoLog();
    ASSERT_FALSE(undo.empty());
    EXPECT_EQ(undo.front().stepKind, UndoKind::kObjectEdit);
}

}  // namespace
