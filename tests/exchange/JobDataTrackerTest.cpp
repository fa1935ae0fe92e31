// The job data in the data tracker: the document's own rows under its identifier, a position looked up
// ignoring case, and a cabinet's rows with the position of its unit.

#include <gtest/gtest.h>

#include "JobDataFixture.h"
#include "database/tables/DataTracker.h"
#include "exchange/JobDataTracker.h"
#include "model/jobdata/JobDataDataTrackerProvider.h"
#include "model/records/ProjectItemObject.h"
#include "model/unit/CarcassRecord.h"
#include "model/records/UnitObjectRecords.h"

namespace {

// Checks the rows that job data leaves in the data tracker, reading them back by identifier and
// key. The positions are first saved into the drawing, because the code under test takes them from
// there. Rows are then written for the document, for a made-up object through a provider, and for
// a placed cabinet.
class JobDataTrackerTest : public JobDataFixture {
protected:
    std::string Text(const TXString& id, const char* key)
    {
        TXString value;
        return tracker().GetValueText(id, 0, key, value) == kDataTrackerOK ? value.bytes() : "<none>";
    }
    std::string RowCount(const TXString& id)
    {
        // Counts in the table itself, so duplicate rows that a lookup by key would hide still
        // show.
        return Value("SELECT COUNT(*) FROM datatracker.datatrackertable WHERE uuid = '" + id.bytes() + "'");
    }
};

TEST_F(JobDataTrackerTest, TheDocumentPublishesItsFieldsAndPositionsOnce)
{
    JobData record;
    record.Clear();
    record.SetProjectID("P-17");
    record.SetProjectCommission("Kitchen Huber");
    record.SetCity("Graz");
    JobPositionen list;
    list.Append(Position("1", "Wall unit", "3"));
    list.Append(Position("2", "Base unit", "1"));
    SaveJobDataToDocument(false, record, list);

    UpdateJobDataTracker();
    const TXString document = GetCurrentDocumentUUID();
    ASSERT_FALSE(document.IsEmpty());
    EXPECT_EQ("LW Document", Text(document, "part_type"));
    EXPECT_EQ("P-17", Text(document, "jobd_projectid"));
    EXPECT_EQ("Kitchen Huber", Text(document, "jobd_projectcomission"));
    EXPECT_EQ("Graz", Text(document, "jobd_city"));
    // A field that was never set still gets a row, with empty text.
    EXPECT_EQ("", Text(document, "jobd_customernumber"));
    int32_t count = 0;
    EXPECT_EQ(kDataTrackerOK, tracker().GetValueInt(document, 0, "jobp_numpositions", count));
    EXPECT_EQ(2, count);
    // The key suffix counts from 0 in list order, so the second position has suffix 1.
    EXPECT_EQ("1", Text(document, "jobp_positionname_0"));
    EXPECT_EQ("2", Text(document, "jobp_positionname_1"));
    EXPECT_EQ("Wall unit", Text(document, "jobp_positiondesciption_0"));
    EXPECT_EQ("1", Text(document, "jobp_positionquantity_1"));
    // No position of its own: the document has no "jobd_position" rows.
    EXPECT_EQ("<none>", Text(document, "jobd_positionnumber"));

    // The count before the second update is the yardstick: an update that added rows instead of
    // replacing them would raise it.
    const std::string rows = RowCount(document);
    UpdateJobDataTracker();
    EXPECT_EQ(rows, RowCount(document));

    // The document walker rewrites the rows through the registered writer.
    RegisterJobDataServices();
    // The rows are cleared first, so the count below can be reached only if the walk over the
    // document writes them anew.
    tracker().DeleteObject(document);
    ProcessCurrentDocument();
    EXPECT_EQ(rows, RowCount(document));
    // Both hooks are set outside the fixture's own objects, so they are put back to null here lest
    // later tests run with them.
    SetDataTrackerJobDataWriter(nullptr);
    SetProjectXMLImporter(nullptr);
}

TEST_F(JobDataTrackerTest, AProviderReportsItsPositionIgnoringCase)
{
    SavePositions({Position("A7", "Corner unit", "2")});
    // "a7" meets the stored A7 and "B1" meets nothing. Both rounds use the same identifier, so the
    // second also shows that an unknown position leaves empty texts and not the values of the
    // first round.
    for (const char* number : {"a7", "B1"}) {
        const TXString position(number);
        // The provider's rows are written between the begin and end of one update of the object,
        // before they are read back.
        tracker().BeginObjectUpdate("{OBJ}", {6});
        JobDataDataTrackerProvider(&position, "{OBJ}").AddJobData(tracker());
        tracker().EndUpdate();
        const bool found = number[0] == 'a';
        // The number reported is the stored spelling, A7, not the "a7" that was asked for.
        EXPECT_EQ(found ? "A7" : "", Text("{OBJ}", "jobd_positionnumber"));
        EXPECT_EQ(found ? "Corner unit" : "", Text("{OBJ}", "jobd_positionname"));
        EXPECT_EQ(found ? "2" : "", Text("{OBJ}", "jobd_positionquantity"));
    }
}

TEST_F(JobDataTrackerTest, ACabinetsRowsCarryItsPosition)
{
    // Only the second position has a quantity, so the rows checked below can't come from the
    // first.
    SavePositions({Position("1", "Wall unit"), Position("2", "Base unit", "4")});
    const MCObjectHandle cabinet = PlaceCabinet();
    std::unique_ptr<ProjectItemObject> item(ProjectItemObject::Create(cabinet));
    item->SetPositionNumber("2");
    // The test calls no tracker update of its own after this, so the position's rows have to
    // follow from saving the item on the cabinet.
    item->SaveTo(cabinet);
    // Read only for the unit's identifier, under which the cabinet's rows are kept.
    CarcassRecord carcass(false);
    ASSERT_TRUE(ReadUnitRecordsFromHandle(cabinet, &carcass, nullptr, nullptr));
    const TXString id(carcass.GetUnitId());
    EXPECT_EQ("2", Text(id, "jobd_positionnumber"));
    EXPECT_EQ("Base unit", Text(id, "jobd_positionname"));
    EXPECT_EQ("4", Text(id, "jobd_positionquantity"));
}

}  // namespace
