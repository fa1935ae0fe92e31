// The document's job record and its positions as the drawing stores them: older layouts, the save that
// replaces them, the positions' reading order and the queries over them, and the two job data writers.

#include <gtest/gtest.h>

#include "JobDataFixture.h"
#include "database/views/ListBrowserView.h"
#include "dialogs/LayoutManagerDialog.h"
#include "exchange/JobDataWriters.h"
#include "model/records/ProjectItemObject.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

// Checks how job data survives being stored in and read from the drawing, by writing raw record
// bytes or saving through the model and then reading back. A JobData loads itself from the
// document when constructed, so the tests build a new one after a store or save to see the result.
// Byte offsets in the tests count from the payload, which starts 44 bytes into the stored object.
// Positions are read through the collecting functions or through the queries on JobData, and the
// undo log shows whether a save created, changed or deleted the record. The last part runs a small
// dialog to see what the dialog writer puts into its items and list.
class JobDataRecordTest : public JobDataFixture {
protected:
    std::vector<std::string> ReadNumbers()
    {
        JobPositionen list;
        // Appends in the order in which the drawing yields the positions; nothing is sorted here,
        // so callers can compare against the order saved.
        CollectJobPositions(list);
        std::vector<std::string> numbers;
        for (int16_t i = 0; i < list.GetCount(); ++i)
            numbers.push_back(list.GetAt(i).GetNumber().bytes());
        return numbers;
    }
    // The undo entries of the current record and of `earlier`.
    std::vector<std::string> UndoEntries(MCObjectHandle earlier = nullptr)
    {
        std::vector<std::string> entries;
        for (const UndoRecord& r : host().drawing().UndoLog()) {
            // The current record is looked up at the time of the call, so after a save that
            // replaced the record the old handle has to be passed as `earlier` or its entries are
            // left out. The test for a null object keeps the null default of `earlier` from
            // matching entries that have no object.
            if (r.kind == UndoRecord::kCreate || r.kind == UndoRecord::kChange || r.kind == UndoRecord::kDelete)
                if (r.object && (r.object == FindJobDataObject() || r.object == earlier))
                    entries.push_back(r.kind == UndoRecord::kCreate ? "create" : r.kind == UndoRecord::kChange ? "change" : "delete");
        }
        return entries;
    }
};

TEST_F(JobDataRecordTest, OlderLayoutsLoadIntoTheCurrentOne)
{
    {
        // With no record in the drawing the object still answers: not loaded, version 200, empty
        // texts.
        const JobData none;
        EXPECT_FALSE(none.IsLoaded());
        EXPECT_EQ(200u, none.GetVersion());
        EXPECT_TRUE(none.GetProjectID().IsEmpty());
        EXPECT_TRUE(none.GetStreetName().IsEmpty());
    }
    // The oldest layout: a little-endian project number, then commission and construction in place.
    std::string old(160 - 44, '\0');
    // Low byte first: 0x04D2 is 4 * 256 + 210 = 1234. The number is binary here, and the loaded
    // project ID is its decimal text.
    old[0] = char(0xD2), old[1] = char(0x04);  // 1234
    // The commission starts right after the 4-byte number and the construction 64 bytes later, at
    // 68. The zero fill of the string ends both texts.
    old.replace(4, 7, "Kitchen");
    old.replace(68, 5, "House");
    MCObjectHandle record = StoreRecord(160, old);
    {
        const JobData job;
        EXPECT_TRUE(job.IsLoaded());
        EXPECT_EQ("1234", job.GetProjectID().bytes());
        EXPECT_EQ("Kitchen", job.GetProjectCommission().bytes());
        EXPECT_EQ("House", job.GetProjectConstruction().bytes());
        // The old layout holds no version, its first four bytes being the project number, so the
        // version reported is that of the current layout.
        EXPECT_EQ(200u, job.GetVersion());
    }
    // Removed so that the record stored next is the only one a new JobData can find.
    d().DeleteObject(record, false);

    // 500 bytes: the three texts only below version 200.
    for (uint8_t version : {150, 200}) {
        std::string payload(500 - 44, '\0');
        // The version is a big-endian 32-bit number, so a value below 256 sits in the fourth byte
        // alone.
        payload[3] = char(version);
        payload.replace(4, 3, "Com");
        payload.replace(68, 3, "Con");
        payload.replace(132, 2, "P7");
        record = StoreRecord(500, payload);
        const JobData job;
        EXPECT_TRUE(job.IsLoaded());
        // Both rounds store the same three texts. At 150 they come through; at 200 the record
        // still counts as loaded, but the texts stay empty.
        EXPECT_EQ(version == 150 ? "P7" : "", job.GetProjectID().bytes());
        EXPECT_EQ(version == 150 ? "Com" : "", job.GetProjectCommission().bytes());
        EXPECT_EQ(version == 150 ? "Con" : "", job.GetProjectConstruction().bytes());
        d().DeleteObject(record, false);
    }

    // A record that tells no NUL reads each text within its field.
    record = StoreRecord(JobData::kSize, std::string(JobData::kSize - 44, 'x'));
    // Every payload byte is 'x', so only the field widths can stop the reading: 16 bytes for the
    // project ID and 8 for the delivery week. Reading on to a terminator would run into the
    // neighbouring fields.
    const JobData full;
    EXPECT_EQ(16u, full.GetProjectID().GetLength());
    EXPECT_EQ(8u, full.GetDeliveryWeek().GetLength());
}

TEST_F(JobDataRecordTest, AVersionInTheWrongByteOrderIsSavedAsTwoHundred)
{
    // The length 11 (4 version bytes and 7 letters) must be given, since the string would
    // otherwise end at the first zero byte. C8 00 00 00 is 200 with its low byte first.
    StoreRecord(JobData::kSize, std::string("\xC8\x00\x00\x00Project", 11));
    JobData job;
    EXPECT_EQ(200u, job.GetVersion());
    job.SetProjectID("12345678901234567890");
    // The 16-byte field keeps one byte for the terminator, so 15 of the 20 characters remain.
    EXPECT_EQ("123456789012345", job.GetProjectIDRaw().bytes());
    SaveJobDataToDocument(false, job, JobPositionen());
    const uint8_t* stored = d().GetDataObjectBytes(FindJobDataObject());
    // memcmp with a length is needed because the expected bytes start with zeros. The save writes
    // 200 high byte first, whatever order was read.
    EXPECT_EQ(0, std::memcmp(stored + 44, "\x00\x00\x00\xC8", 4));
    // The commission was never set in this test, so it shows that loading and saving carry over
    // the fields that were left alone.
    EXPECT_EQ("Project", JobData().GetProjectCommission().bytes());
    EXPECT_EQ("123456789012345", JobData().GetProjectID().bytes());
}

TEST_F(JobDataRecordTest, SavedPositionsReadBackInOrderAndEachSaveIsAnUndoStep)
{
    // Both saves pass true and run inside one open undo event, so their entries can be told apart
    // only by kind, not by event.
    d().BeginUndoEvent("Job data");
    JobData record;
    record.Clear();
    JobPositionen list;
    list.Append(Position("3", "Wall unit", "2"));
    list.Append(Position("1", "Base unit", "1"));
    list.Append(Position("2"));
    SaveJobDataToDocument(true, record, list);
    SaveJobDataToDocument(true, record, list);
    d().EndUndoEvent();

    // The numbers are deliberately unsorted: reading keeps the order of the list that was saved.
    // The same list is saved twice, so a count of 3 also shows that the second save replaces the
    // positions instead of adding to them.
    EXPECT_EQ((std::vector<std::string>{"3", "1", "2"}), ReadNumbers());
    EXPECT_EQ(3, CountJobPositions());
    for (MCObjectHandle h : CollectJobPositionObjects())
        EXPECT_EQ(752u, d().GetDataObjectSize(h));
    EXPECT_EQ("Wall unit", JobData().FindPosition("3").GetDescription().bytes());
    // The first save creates the record, the second changes it.
    const std::vector<std::string> undo = UndoEntries();
    // Must stop the test when it fails, because front() and begin() + 1 below need entries to be
    // there.
    ASSERT_GE(undo.size(), 2u);
    EXPECT_EQ("create", undo.front());
    EXPECT_NE(std::find(undo.begin() + 1, undo.end(), "change"), undo.end());
}

TEST_F(JobDataRecordTest, AShortPositionIsResizedAndAShortRecordReplaced)
{
    // 700 bytes is less than the 752 a saved record takes, which is what makes the later save
    // replace the object instead of writing into it.
    MCObjectHandle record = StoreRecord(700);
    MCObjectHandle shortPosition = d().NewDataObject(record, JobPosition::kTag, 100);
    // Only the description is filled in, at byte 58 of the object; no number is written.
    std::memcpy(d().GetDataObjectBytes(shortPosition) + 58, "Sink", 5);
    JobPositionen list;
    CollectJobPositions(list);
    ASSERT_EQ(1, list.GetCount());
    // The position stored without a number is read as number 1.
    EXPECT_EQ("1", list.GetAt(0).GetNumber().bytes());
    EXPECT_EQ("Sink", list.GetAt(0).GetDescription().bytes());
    // Collecting is not a pure read: it has grown the stored object from 100 to 138 bytes, under
    // the same handle and with the description kept.
    EXPECT_EQ(138u, d().GetDataObjectSize(shortPosition));

    d().BeginUndoEvent("Job data");
    JobData job;
    job.SetCity("Graz");
    SaveJobDataToDocument(true, job, JobPositionen());
    d().EndUndoEvent();
    ASSERT_TRUE(FindJobDataObject());
    // The save made a new object, so a handle to the record held across a save can go stale.
    EXPECT_NE(record, FindJobDataObject());
    EXPECT_EQ(752u, d().GetDataObjectSize(FindJobDataObject()));
    EXPECT_EQ("Graz", JobData().GetCity().bytes());
    EXPECT_EQ(0, CountJobPositions());
    // The old handle is passed because the lookup now finds only the new record; without it the
    // delete entry would be filtered out.
    const std::vector<std::string> undo = UndoEntries(record);
    EXPECT_NE(std::find(undo.begin(), undo.end(), "delete"), undo.end());
    EXPECT_NE(std::find(undo.begin(), undo.end(), "create"), undo.end());
}

TEST_F(JobDataRecordTest, PositionQueriesSortByBytesAndFindIgnoringCase)
{
    // Built before any position exists and used again after the save below, so its position
    // queries must not rest on what was there at construction.
    JobData job;
    // Without job data every query answers as for no positions.
    TXString number = "x", description = "x", quantity = "x";
    EXPECT_FALSE(GetJobPositionTexts(1, number, description, quantity));
    EXPECT_TRUE(number.IsEmpty() && description.IsEmpty() && quantity.IsEmpty());
    EXPECT_EQ(-1, job.FindPositionIndex("1"));
    EXPECT_TRUE(job.GetPositionNumberAt(0).IsEmpty());
    // Without positions to check against, an item with no number set passes as valid.
    EXPECT_TRUE(job.IsValidPositionNumber(ProjectItemObject()));

    SavePositions({Position("10", "Tall"), Position("9", "Sink"), Position("1", "Hob"), Position("A1", "First"),
                   Position("5", "early"), Position("5", "late", "4")});
    // Bytes compared unsigned and case-sensitive: digits before letters, 10 before 9.
    EXPECT_EQ("1", job.GetPositionNumberAt(0).bytes());
    EXPECT_EQ("10", job.GetPositionNumberAt(1).bytes());
    EXPECT_EQ("5", job.GetPositionNumberAt(2).bytes());
    EXPECT_EQ("9", job.GetPositionNumberAt(4).bytes());
    EXPECT_EQ(4, job.FindPositionIndex("9"));
    EXPECT_EQ(5, job.FindPositionIndex("a1"));
    EXPECT_EQ("A1", job.GetPositionNumberAt(99).bytes());  // past the end: the last
    // Of two equal numbers the one read last wins; none found gives three empty texts.
    EXPECT_EQ("late", job.FindPosition("5").GetDescription().bytes());
    EXPECT_EQ("First", job.FindPosition("a1").GetDescription().bytes());
    EXPECT_TRUE(job.FindPosition("77").GetNumber().IsEmpty());

    // This query counts from 1, so with six positions both 0 and 7 are out of range.
    EXPECT_FALSE(GetJobPositionTexts(0, number, description, quantity));
    EXPECT_FALSE(GetJobPositionTexts(7, number, description, quantity));
    EXPECT_TRUE(number.IsEmpty());
    // It goes by the stored order and not the sorted one: the sixth is the second "5", while index
    // 5 of the sorted queries is A1.
    ASSERT_TRUE(GetJobPositionTexts(6, number, description, quantity));
    EXPECT_EQ("5|late|4", number.bytes() + "|" + description.bytes() + "|" + quantity.bytes());

    // An empty list answers the all-zero position.
    JobPositionen empty;
    // No index is valid in an empty list, neither one past its end nor a negative one, and both
    // accessors still answer.
    EXPECT_TRUE(empty.GetAt(3).GetNumber().IsEmpty());
    EXPECT_TRUE(empty.At(-1).GetDescription().IsEmpty());
}

TEST_F(JobDataRecordTest, TheDocumentWriterReplacesEverythingItDoesNotSet)
{
    SavePositions({Position("1"), Position("2")});
    {
        JobDataHandlerWriter writer;
        writer.SetDeliveryWeek("1234567890");
        writer.SetCompany("Holz & Co");
        writer.Save(false);
    }
    const JobData job;
    // Ten characters are cut to seven, as the 8-byte field also holds the terminator.
    EXPECT_EQ("1234567", job.GetDeliveryWeek().bytes());
    EXPECT_EQ("Holz & Co", job.GetCompany().bytes());
    EXPECT_TRUE(job.GetProjectID().IsEmpty());
    EXPECT_EQ(200u, job.GetVersion());
    // The writer was given no positions, so saving it removed the two stored before.
    EXPECT_EQ(0, CountJobPositions());
}

// A dialog holding the job data dialog's field items and a positions list, which a writer fills at set-up.
class WriterTestDialog : public LayoutManagerDialog {
public:
    enum : int16_t { kList = 200 };
    // Fields sets only the edit items, Positions also adds three positions, and FillEmpty fills
    // the list from an empty position list.
    enum class EMode { Fields, Positions, FillEmpty };
    explicit WriterTestDialog(EMode mode) : fMode(mode) {}
    int32_t CreateLayout() override
    {
        IHostLayoutDialogs& l = Host().LayoutDialogs();
        fDialogId = l.CreateLayout("Job data", false, "OK", "Cancel");
        int16_t previous = 0;
        for (int16_t item : {102, 104, 106, 108, 110, 112, 114, 122, 124, 126, 128, 130, 132, 134, 135}) {
            l.CreateEditText(fDialogId, item, "", 20, 1);
            // Zero stands for no previous item, so the first edit field opens the layout and each
            // later one hangs below the one before it.
            previous ? l.SetBelowItem(fDialogId, previous, item, 0, 0) : l.SetFirstLayoutItem(fDialogId, item);
            previous = item;
        }
        l.CreateListBrowser(fDialogId, kList, 40, 5);
        l.SetBelowItem(fDialogId, previous, kList, 0, 0);
        return fDialogId;
    }
    void LoadValues() override
    {
        fView.SetControl(this, kList);
        // The running index makes Number column 0, Quantity column 1 and Description column 2.
        for (const char* title : {"Number", "Quantity", "Description"})
            Host().LayoutDialogs().InsertColumn(fDialogId, kList, fColumns++, title, 80);
        fView.InsertRow(0);
        // A marker row: whether it is still there afterwards tells if the list was cleared.
        fView.SetCellText(0, 0, "old");
        JobDataDialogWriter writer(*this, fView);
        writer.SetProjectID("P-17");
        writer.SetCity("Linz");
        writer.SetStreetName("Hauptplatz 1");
        if (fMode == EMode::FillEmpty)
            FillJobPositionsListBrowser(JobPositionen(), fView, 0, 1, 2);
        if (fMode == EMode::Positions) {
            // The first call drops the marker row and the later ones append, so the rows end up as
            // 2, 1, 10 in the order added. The arguments are number, description, quantity, unlike
            // the order of the columns.
            writer.AddPosition(MakePosition("2", "Base unit", "1"));
            writer.AddPosition(MakePosition("1", "Wall unit", "3"));
            writer.AddPosition(MakePosition("10", "Tall unit", "2"));
        }
    }

private:
    EMode fMode;
    int16_t fColumns = 0;
    ListBrowserView fView;
};

TEST_F(JobDataRecordTest, TheDialogWriterFillsTheItemsAndReplacesTheListOnItsFirstPosition)
{
    using EMode = WriterTestDialog::EMode;
    for (EMode mode : {EMode::Positions, EMode::Fields, EMode::FillEmpty}) {
        // Set before Run, which shows the dialog and returns only after it closes. Capturing
        // `mode` by reference works because the handler runs within the same round of the loop.
        driver().expect("*", [&](ui::Session& s) {
            EXPECT_EQ("P-17", s.text(102).bytes());
            EXPECT_EQ("Linz", s.text(135).bytes());
            EXPECT_EQ("Hauptplatz 1", s.text(132).bytes());
            std::vector<std::string> rows;
            for (const auto& row : s.control(WriterTestDialog::kList)->rows) {
                std::string cells;
                // A row may hold fewer cells than there are columns; missing ones count as empty,
                // so the marker row reads "old//".
                for (size_t c = 0; c < 3; ++c)
                    cells += (c ? "/" : "") + (c < row.cells.size() ? row.cells[c].text.bytes() : std::string());
                rows.push_back(cells);
            }
            if (mode == EMode::Positions)
                EXPECT_EQ((std::vector<std::string>{"2/1/Base unit", "1/3/Wall unit", "10/2/Tall unit"}), rows);
            else if (mode == EMode::Fields)
                EXPECT_EQ((std::vector<std::string>{"old//"}), rows);
            else
                EXPECT_TRUE(rows.empty());
            // Ends the dialog, and makes Run return false below.
            s.cancel();
        });
        WriterTestDialog dialog(mode);
        EXPECT_FALSE(dialog.Run());
    }
}

}  // namespace
