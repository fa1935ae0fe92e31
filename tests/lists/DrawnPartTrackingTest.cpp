// Drawn objects with cutting-list records in the data tracker: the production lists read a drawn part
// that belongs to no cabinet as the parts export lists it, and a part linked to a cabinet only there.

#include "DatabaseFixture.h"

#include <memory>

#include "database/catalogue/IDataTracker.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/records/LWUUIDObject.h"
#include "lists/cutting/DrawnPartTracking.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/records/GenericTeil.h"
#include "model/partlists/TeileListe.h"
#include "model/partlists/TeileListeReader.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

// Checks which drawn objects the data tracker keeps rows for, and that the production lists read
// those rows back. The fixture attaches a tracker and registers the drawn part tracking. Part
// draws a rectangle with a cutting-list record, ProcessCurrentDocument brings the tracker up to
// date, and Parts collects the tracked rows into a new list. A list collected earlier doesn't
// follow later changes, so the tests call Parts again after every rewrite.
class DrawnPartTrackingTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        fTracker = AttachDataTracker();
        RegisterDrawnPartTracking();
    }
    void TearDown() override
    {
        // The tracking is set through free functions and would outlast the test object, so it is
        // emptied before the base fixture goes.
        SetDataTrackerDrawnParts({}, {});
        DatabaseFixture::TearDown();
    }
    IHostDocument& doc() { return Host().Document(); }
    // The record gets no length or width; the lists take them from the rectangle. Part(600, 400)
    // comes back as length 600 and width 400. An empty link means the part belongs to no cabinet.
    MCObjectHandle Part(double width, double height, const char* link = "")
    {
        const MCObjectHandle h = doc().CreateRectangle(WorldRect(height, 0, 0, width));
        CuttingListInfo record;
        record.SetPartType(12);
        record.SetArticleNo("EI-19");
        record.SetMaterialName("Oak veneered 19 mm");
        record.SetQuantity(2);
        record.SetAutoUpdate(true);
        record.SetThickness(19);
        record.SetAssignmentName(link);
        CNCInfo nc;
        WriteCuttingListInfo(CADObject(h), record, nc);
        return h;
    }
    // EXPECT_TRUE is used because a fatal assertion can't return from a function that has a
    // result.
    std::unique_ptr<TeileListe> Parts()
    {
        auto list = std::make_unique<TeileListe>();
        EXPECT_TRUE(TeileListeReader(fTracker).Collect(list.get(), TeileListeReader::kParts));
        return list;
    }
    std::shared_ptr<DataTracker> fTracker;
};

TEST_F(DrawnPartTrackingTest, OnlyADrawnPartOfNoCabinetKeepsRowsOfItsOwn)
{
    const MCObjectHandle free = Part(600, 400);
    const MCObjectHandle linked = Part(300, 200, "{UNIT-A}");
    const MCObjectHandle plain = doc().CreateRectangle(WorldRect(10, 0, 0, 10));
    CADObjectGroup group;
    const MCObjectHandle member = Part(500, 100);
    group.AddHandle(member);
    CADObjectGroup carrier;
    const MCObjectHandle inner = Part(700, 100);
    carrier.AddHandle(inner);
    CuttingListInfo own;
    CNCInfo nc;
    // The group's own record makes the group the part, so the rectangle inside it stops counting
    // although it has a record too. In the plain group above it is the other way round.
    WriteCuttingListInfo(CADObject(carrier.GetHandle()), own, nc);
    const struct {
        const char* name;
        MCObjectHandle object;
        bool tracked;
    } cases[] = {{"free part", free, true},           {"linked to a cabinet", linked, false},
                 {"no record", plain, false},         {"member of a plain group", member, true},
                 {"member of a part", inner, false},  {"group with its own record", carrier.GetHandle(), true}};
    for (const auto& c : cases)
        EXPECT_EQ(c.tracked, IsTrackedDrawnPart(c.object)) << c.name;
}

TEST_F(DrawnPartTrackingTest, TheListsReadTheDrawnPartAsTheExportListsIt)
{
    const MCObjectHandle shelf = Part(600, 400);
    Part(300, 200, "{UNIT-A}");
    // Drawing a part alone writes no rows for this check; this step does, so it has to come before
    // Parts.
    ProcessCurrentDocument();
    std::unique_ptr<TeileListe> parts = Parts();
    ASSERT_EQ(1u, parts->GetCount()) << "the linked part is its cabinet's row";
    const Teil& row = *parts->GetAt(0);
    EXPECT_EQ("EI-19", row.GetItemId().bytes());
    EXPECT_EQ(600, row.GetLength());
    EXPECT_EQ(400, row.GetWidth());
    EXPECT_EQ(19, row.GetDepth());
    EXPECT_EQ(2, row.GetQuantity());

    // A changed record is written again; a removed one leaves the lists.
    const TrackedDrawnPart changed(shelf);
    CuttingListInfo record;
    CNCInfo nc;
    ASSERT_TRUE(CollectCuttingListInfo(shelf, record, nc));
    record.SetQuantity(3);
    // The old record goes before the changed one is written, so the object carries a single record
    // with quantity 3. The TrackedDrawnPart was made before either step, and Rewrite follows both.
    RemoveCuttingListRecords(CADObject(shelf));
    WriteCuttingListInfo(CADObject(shelf), record, nc);
    changed.Rewrite();
    parts = Parts();
    ASSERT_EQ(1u, parts->GetCount());
    EXPECT_EQ(3, parts->GetAt(0)->GetQuantity());
    const TrackedDrawnPart removed(shelf);
    RemoveCuttingListRecords(CADObject(shelf));
    removed.Rewrite();
    EXPECT_EQ(0u, Parts()->GetCount());

    // A closing document takes the rows of its drawn parts along.
    const MCObjectHandle other = Part(600, 400);
    ProcessCurrentDocument();
    EXPECT_EQ(1u, Parts()->GetCount());
    ProcessClosedDocument();
    TXStringArray all;
    fTracker->GetAllUUIDs(all);
    for (const TXString& id : all)
        EXPECT_FALSE(id == TXString(LWUUIDObject(other).GetUUID())) << "rows of the closed document's part";
}

// A companion's custom part is a drawn part while its module keeps no rows of its own; a module that does
// writes them itself, so the library's rows would list the part twice.
TEST_F(DrawnPartTrackingTest, ACustomPartIsADrawnPartUnlessItsModuleTracksIt)
{
    for (const char* type : {"LW Custom Part", "LW Other"})
        host().drawing().RegisterPluginType(type, {}, nullptr);
    const MCObjectHandle part = host().drawing().CreatePluginObject("LW Custom Part", WorldPt(0, 0), 0);
    CuttingListInfo record;
    // A plug-in object has no drawn rectangle behind it here, so this record states length and
    // width itself.
    record.SetArticleNo("EI-19");
    record.SetLength(600);
    record.SetWidth(400);
    record.SetThickness(19);
    record.SetQuantity(1);
    CNCInfo nc;
    WriteCuttingListInfo(CADObject(part), record, nc);
    const MCObjectHandle other = host().drawing().CreatePluginObject("LW Other", WorldPt(0, 0), 0);
    WriteCuttingListInfo(CADObject(other), record, nc);
    EXPECT_TRUE(IsTrackedDrawnPart(part));
    EXPECT_FALSE(IsTrackedDrawnPart(other)) << "a plug-in object of no custom part";
    ProcessCurrentDocument();
    std::unique_ptr<TeileListe> parts = Parts();
    // Both objects carry the same record, so a single row shows that the other plug-in type was
    // left out.
    ASSERT_EQ(1u, parts->GetCount());
    EXPECT_EQ("EI-19", parts->GetAt(0)->GetItemId().bytes());
    // The identifier stored for a part must lead back to the object it was made from.
    EXPECT_EQ(part, FindObjectByIdentifier(LWUUIDObject(part).GetUUID()));

    struct ModuleRows : ICustomPartTracking {
        void WriteToDataTracker(MCObjectHandle) override {}
        void GetIdentifier(MCObjectHandle, TXString& identifier) override { identifier = "module-part"; }
        void AppendUsedIdentifiers(MCObjectHandle, TXStringArray&) override {}
    };
    // Registering the interface is enough to change the answer for the same part; the stub writes
    // no rows.
    auto module = std::make_shared<ModuleRows>();
    host().RegisterInterface(IID_CustomPartTracking, [module] { return module; });
    EXPECT_FALSE(IsTrackedDrawnPart(part));
    // Takes the registration back, so that later tests don't find this module.
    host().RegisterInterface(IID_CustomPartTracking, nullptr);
}

}  // namespace
