// The data tracker follows the cabinets of the drawing through their update events: a placed cabinet is
// listed, a copy is listed under its own identifier, a deleted one leaves the tracker.

#include <gtest/gtest.h>

#include <algorithm>

#include "DatabaseFixture.h"
#include "cabinet/object/KMPIO.h"
#include "host/document/HostDrawing.h"
#include "cabinet/object/KMUIDriver.h"
#include "lists/cutting/UnitIdentifierChecker.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/CarcassRecord.h"
#include "model/records/UnitObjectRecords.h"
#include "model/partlists/TeileListe.h"
#include "model/partlists/TeileListeReader.h"
#include "registration/CabinetObjectEvents.h"

namespace {

class CabinetTrackerTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        fTracker = AttachDataTracker();
        std::vector<PluginComponent> components;
        RegisterTable(RegistrationTable{{CabinetObjectRow()}, {}, {}, {}}, components);
        RegisterCabinetServices();
    }
    void TearDown() override
    {
        SetDataTrackerWriter(kCabinetObjectName, nullptr);
        SetDataTrackerIdentifierReader(kCabinetObjectName, nullptr);
        SetDataTrackerDeferredFlush(nullptr);
        DatabaseFixture::TearDown();
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    MCObjectHandle Place(double x)
    {
        MCObjectHandle h = d().CreatePluginObject(kCabinetObjectName, WorldPt(x, 0), 0);
        d().ResetObject(h);
        return h;
    }
    static TXString Identifier(MCObjectHandle h)
    {
        CarcassRecord carcass(false);
        return ReadUnitRecordsFromHandle(h, &carcass, nullptr, nullptr) ? TXString(carcass.GetUnitId()) : TXString();
    }
    bool Tracked(const TXString& id)
    {
        TXStringArray all;
        fTracker->GetAllUUIDs(all);
        for (const TXString& known : all)
            if (known == id)
                return true;
        return false;
    }

    std::shared_ptr<DataTracker> fTracker;
};

TEST_F(CabinetTrackerTest, PlacedAndCopiedCabinetsAreListedADeletedOneLeaves)
{
    MCObjectHandle first = Place(0);
    const TXString firstId = Identifier(first);
    ASSERT_FALSE(firstId.IsEmpty());
    EXPECT_TRUE(Tracked(firstId));

    MCObjectHandle copy = d().DuplicateObject(first);
    const TXString copyId = Identifier(copy);
    EXPECT_NE(copyId, firstId);
    EXPECT_TRUE(Tracked(copyId));

    d().DeleteObject(first, false);
    EXPECT_FALSE(Tracked(firstId));
    EXPECT_TRUE(Tracked(copyId));

    // The walker of the current document asks the cabinet's writer, which lists only what is missing.
    fTracker->DeleteObject(copyId);
    ProcessCurrentDocument();
    EXPECT_TRUE(Tracked(copyId));
    EXPECT_FALSE(Tracked(firstId));
}

// One pass over many cabinets answers from the identifiers it read once: a cabinet the tracker lists
// (under any case) keeps its rows, a missing one is written once, and outside the pass the same
// question goes to the tracker.
TEST_F(CabinetTrackerTest, DocumentPassWritesOnlyMissingCabinets)
{
    const MCObjectHandle listed = Place(0), missing = Place(1000);
    const TXString listedId = Identifier(listed), missingId = Identifier(missing);
    ASSERT_FALSE(listedId.IsEmpty());
    fTracker->DeleteObject(missingId);
    fTracker->DeleteObject(listedId);
    TXString lower(listedId);
    lower.MakeLower();
    ASSERT_EQ(kDataTrackerOK, fTracker->SetText(lower, 0, "probe", "kept"));
    EXPECT_TRUE(DataTrackerListsIdentifier(*fTracker, listedId));
    EXPECT_FALSE(DataTrackerListsIdentifier(*fTracker, missingId));

    ProcessCurrentDocument();
    EXPECT_TRUE(Tracked(missingId));
    TXString probe;
    EXPECT_EQ(kDataTrackerOK, fTracker->GetValueText(lower, 0, "probe", probe));
    EXPECT_EQ(TXString("kept"), probe);
    TXStringArray all;
    fTracker->GetAllUUIDs(all);
    int listedRows = 0;
    for (const TXString& id : all)
        listedRows += id == listedId ? 1 : 0;
    EXPECT_EQ(1, listedRows);
}

// A rebuilt cabinet's rows are written when the tracker is next used, from the cabinet as it is then;
// a cabinet deleted before that leaves no rows behind.
TEST_F(CabinetTrackerTest, RebuiltCabinetsRowsFollowAtTheNextUse)
{
    const MCObjectHandle kept = Place(0), gone = Place(1000);
    const TXString keptId = Identifier(kept), goneId = Identifier(gone);
    ASSERT_FALSE(keptId.IsEmpty());
    fTracker->DeleteObject(keptId);
    fTracker->DeleteObject(goneId);
    for (int i = 0; i < 3; ++i) {
        d().ResetObject(kept);
        d().ResetObject(gone);
    }
    d().DeleteObject(gone, false);
    EXPECT_TRUE(Tracked(keptId));
    EXPECT_FALSE(Tracked(goneId));
    TXString type;
    EXPECT_EQ(kDataTrackerOK, fTracker->GetValueText(keptId, 0, "part_type", type));
    EXPECT_EQ(TXString("LW KM PIO"), type);
}

// Another object's rows written inside its regeneration (a frame rebuilt with its cabinet) leave the
// waiting cabinet rows waiting: a drawing reset object by object writes them all at the next read, with
// one walk of the drawing. A list reads them then; a cabinet deleted while they wait leaves none.
TEST_F(CabinetTrackerTest, RowsWaitThroughOtherObjectsUpdatesInsideARegeneration)
{
    const MCObjectHandle kept = Place(0), gone = Place(1000);
    const TXString keptId = Identifier(kept), goneId = Identifier(gone);
    ASSERT_FALSE(keptId.IsEmpty());
    fTracker->DeleteObject(keptId);
    fTracker->DeleteObject(goneId);
    d().ResetObject(kept);
    d().ResetObject(gone);
    ASSERT_TRUE(d().RegisterPluginType("Tracked probe", {}, [this](MCObjectHandle) {
        fTracker->BeginObjectUpdate("probe", {1});
        fTracker->SetText("probe", 0, "probe", "written");
        fTracker->EndUpdate();
    }));
    d().ResetObject(d().CreatePluginObject("Tracked probe", WorldPt(0, 0), 0));
    EXPECT_TRUE(DataTrackerHasObject("probe"));
    EXPECT_FALSE(DataTrackerHasObject(keptId));
    d().DeleteObject(gone, false);

    TeileListe units;
    TeileListeReader reader(fTracker);
    ASSERT_TRUE(reader.Collect(&units, TeileListeReader::kUnits));
    std::vector<std::string> read;
    for (const TXString& id : reader.GetIdentifiers())
        read.push_back(id.bytes());
    EXPECT_EQ(std::vector<std::string>{keptId.bytes()}, read);
    EXPECT_FALSE(DataTrackerHasObject(goneId));
}

// Two cabinets sharing one identifier, as an older drawing may hold them, are two cabinets to the lists: the
// later one is given an identifier of its own before they read, each under its own rows, the first keeping
// its identifier and rows of its own size.
TEST_F(CabinetTrackerTest, CabinetsSharingAnIdentifierAreSeparatedBeforeTheListsRead)
{
    const MCObjectHandle first = Place(0), second = Place(1000);
    const TXString shared = Identifier(first);
    KMPIO::SetDimensions(first, 500, 720, 560);
    d().ResetObject(first);
    {
        KMUIDriver driver(second);
        driver.GetUnit().GetCarcassRecord()->SetUnitId(shared.c_str());
        driver.Store();
    }
    d().ResetObject(second);
    ASSERT_EQ(shared, Identifier(second));
    auto widths = [this] {
        TeileListe units;
        TeileListeReader reader(fTracker);
        reader.Collect(&units, TeileListeReader::kUnits);
        std::vector<double> read;
        for (size_t i = 0; i < units.GetCount(); ++i)
            read.push_back(units.GetAt(i)->GetUnitWidth());
        std::sort(read.begin(), read.end());
        return read;
    };
    EXPECT_EQ(1u, widths().size()) << "one cabinet's rows under the shared identifier";

    EXPECT_EQ(1, SeparateSharedUnitIdentifiers());
    EXPECT_EQ(shared, Identifier(first));
    EXPECT_NE(shared, Identifier(second));
    EXPECT_EQ((std::vector<double>{500, 600}), widths());
    EXPECT_EQ(0, SeparateSharedUnitIdentifiers());
}

}  // namespace
