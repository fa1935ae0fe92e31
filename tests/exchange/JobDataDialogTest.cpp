// "Project Details...": the document's job data on two tabs, stored exactly as shown on OK and only then;
// the positions list's New, Delete and Edit; the XML and ERP imports filling the items; the list layout
// kept in the preference file; the unit page's seam opening it.

#include <gtest/gtest.h>

#include <functional>

#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "JobDataFixture.h"
#include "ProfactoFixture.h"
#include "exchange/JobDataDialog.h"
#include "exchange/JobDataRowEditDialog.h"
#include "exchange/JobDataTracker.h"
#include "exchange/ProfactoDatabase.h"
#include "exchange/ProfactoExport.h"
#include "exchange/ProfactoProjectImportDialog.h"
#include "sdk/NativePath.h"
#include "ui/Window.h"
#include "unitdialogs/main/MainDialogTabs.h"

namespace {

using W = JobDataDialogWriter;
using P = JobDataTabPositionen;

// Runs the job data dialog with scripted users and compares what it shows with what the document
// holds afterwards. A test queues its scripts with driver().expect before it opens the dialog;
// each runs while its dialog is open and ends it with ok or cancel. Scripts for the same dialog
// name are used in the order they were queued, and a nested dialog takes its own script when a
// click opens it. Rows reads the list on screen and StoredPositions the document, both in the same
// text form, so one expectation serves for both.
class JobDataDialogTest : public JobDataFixture {
protected:
    void SetUp() override
    {
        JobDataFixture::SetUp();
        RegisterJobDataServices();
    }
    void TearDown() override
    {
        // The writer, importer and runner are set through free functions and not held by the
        // fixture, so they are taken back here before the next test starts.
        SetDataTrackerJobDataWriter(nullptr);
        SetProjectXMLImporter(nullptr);
        SetJobDataDialogRunner(nullptr);
        JobDataFixture::TearDown();
        // The ERP tests attach a database through a static setting; emptying it keeps the
        // attachment from reaching later tests.
        SQLiteDB::SetAttachedDatabase({});
    }
    // OK creates this file and Cancel must not, so tests check its content as well as its absence.
    std::filesystem::path PreferenceFile() const { return dataDir() / "Dialogs" / "JobDataDialog.txt"; }

    // A record with every field and three positions, as a drawing holds them.
    static void SaveSample()
    {
        JobData record;
        // A default constructed JobData shows the document's stored values, as the checks below
        // rely on. Clearing it first leaves only what is set here.
        record.Clear();
        record.SetProjectID("K-17");
        record.SetProjectCommission("Huber");
        record.SetProjectConstruction("Kitchen");
        record.SetAdministrator("Maier");
        record.SetDeliveryDate("24.12.2026");
        record.SetDeliveryWeek("52");
        record.SetDeliveryYear("2026");
        record.SetCustomerNumber("C-9");
        record.SetCompany("Holz AG");
        record.SetTitle("Mr");
        record.SetFirstName("Franz");
        record.SetLastName("Huber");
        record.SetStreetName("Hauptplatz 1");
        record.SetPostalCode("8010");
        record.SetCity("Graz");
        JobPositionen positions;
        // The numbers are deliberately out of order, 20, 10, 30, so a list that sorted them on
        // loading or saving would be noticed.
        for (const JobPosition& p : {Position("20", "Sink", "1"), Position("10", "Hob", "2"), Position("30", "Tall", "1")})
            positions.Append(p);
        SaveJobDataToDocument(false, record, positions);
    }
    // The document's job data as stored: the record's bytes and each position's.
    std::string StoredBytes()
    {
        // Raw bytes catch more than the texts do, such as a change behind a field's terminator.
        // Without a job data object the record's part stays empty.
        std::string bytes;
        if (MCObjectHandle h = FindJobDataObject())
            bytes.assign(reinterpret_cast<const char*>(d().GetDataObjectBytes(h)), d().GetDataObjectSize(h));
        // Each position adds a bar and a block of fixed size, so a changed order or number of
        // positions also changes the result.
        for (MCObjectHandle p : CollectJobPositionObjects())
            bytes += "|" + std::string(reinterpret_cast<const char*>(d().GetDataObjectBytes(p)), JobPosition::kSize);
        return bytes;
    }
    // Reads back through CollectJobPositions and joins number, quantity and description, the order
    // of the list's columns.
    static std::vector<std::string> StoredPositions()
    {
        JobPositionen list;
        CollectJobPositions(list);
        std::vector<std::string> rows;
        for (int16_t i = 0; i < list.GetCount(); ++i)
            rows.push_back(list.GetAt(i).GetNumber().bytes() + "|" + list.GetAt(i).GetQuantity().bytes() + "|" +
                           list.GetAt(i).GetDescription().bytes());
        return rows;
    }
    static std::vector<std::string> Rows(ui::Session& s)
    {
        std::vector<std::string> rows;
        for (const ui::ListRow& row : s.control(P::kList)->rows) {
            std::string line;
            for (size_t c = 0; c < row.cells.size(); ++c)
                line += (c ? "|" : "") + row.cells[c].text.bytes();
            rows.push_back(line);
        }
        return rows;
    }
    TXString WriteXml(const std::string& text)
    {
        // The file name is the same for each call, so a test finishes one import before it writes
        // the next file.
        const std::filesystem::path path = userDir() / "projects" / "order.xml";
        WriteFileBytes(path, text);
        return NativePath::FromNative(path.string());
    }
};

TEST_F(JobDataDialogTest, OkStoresWhatIsShownAndCutsTheProjectIdToItsField)
{
    SaveSample();
    // Taken before the dialog opens, to compare with the bytes after an OK that changed nothing.
    const std::string before = StoredBytes();
    driver().expect("JobDataDialog", [](ui::Session& s) {
        EXPECT_EQ("Project Details...", s.title().bytes());
        EXPECT_EQ("K-17", s.text(W::kProjectID).bytes());
        EXPECT_EQ("2026", s.text(W::kDeliveryYear).bytes());
        EXPECT_EQ("Graz", s.text(W::kCity).bytes());
        // Tabs count from 0, so 1 is the page with the positions.
        s.tab(JobDataDialog::kTabControl, 1);
        EXPECT_EQ((std::vector<std::string>{"20|1|Sink", "10|2|Hob", "30|1|Tall"}), Rows(s));
        s.ok();
    });
    ASSERT_TRUE(ShowJobDataDialog());
    EXPECT_EQ(before, StoredBytes()) << "OK without a change rewrites the same job data";
    // Without a preference file the columns were 90 wide; OK keeps size, position and list layout.
    const std::string saved = ReadFileBytes(PreferenceFile());
    // Only keys whose value is certain are searched with it, such as 3 columns of 90. Position,
    // size and sorting are only required to be present.
    for (const char* key : {"DialogWidth:", "DialogXPosition:", "PNumColumns:3", "PColumnWidth0:90", "PColumnWidth2:90",
                            "PObjectListSelection:0", "PSortColumn:", "PSortState:"})
        EXPECT_NE(saved.find(key), std::string::npos) << key << "\n" << saved;

    driver().expect("JobDataDialog", [](ui::Session& s) {
        // Twenty characters go in and the field keeps fifteen, so "12345678901234567890" is stored
        // as "123456789012345".
        s.set(W::kProjectID, "12345678901234567890");
        s.set(W::kCity, "Linz");
        s.ok();
    });
    ASSERT_TRUE(ShowJobDataDialog());
    EXPECT_EQ("123456789012345", JobData().GetProjectID().bytes());
    EXPECT_EQ("Linz", JobData().GetCity().bytes());
    // A field the user did not touch keeps its value when others change.
    EXPECT_EQ("Huber", JobData().GetLastName().bytes());
    EXPECT_EQ((std::vector<std::string>{"20|1|Sink", "10|2|Hob", "30|1|Tall"}), StoredPositions());
    driver().expect("JobDataDialog", [](ui::Session& s) {
        EXPECT_EQ("123456789012345", s.text(W::kProjectID).bytes()) << "shown cut the next time";
        s.cancel();
    });
    // Cancel makes the call return false, where OK returned true.
    EXPECT_FALSE(ShowJobDataDialog());
}

// Opened on a drawing's job data, each page as a user sees it: the labels beside the record's values on
// the first, the positions listed on the second.
TEST_F(JobDataDialogTest, BothPagesAsAUserSeesThemOnTheDrawingsJobData)
{
    SaveSample();
    std::string details, positions, overlaps;
    driver().expect("JobDataDialog", [&](ui::Session& s) {
        // The window exists only while the dialog is open, so the layout is captured as text
        // inside the script and compared after it has closed.
        details = ItemLayout(*s.window());
        overlaps = ItemOverlaps(*s.window());
        s.tab(JobDataDialog::kTabControl, 1);
        positions = ItemLayout(*s.window());
        // Overlaps are collected once for each page, because the tab decides which items are
        // visible together.
        overlaps += ItemOverlaps(*s.window());
        s.cancel();
    });
    ShowJobDataDialog();
    std::string layout = details;
    // The raw text starts with a line break, hence the one put before the layout. Indentation
    // shows nesting, and coordinates count from the parent: label 101 has top 18 although its
    // group starts at 24. The hidden page is listed too.
    EXPECT_EQ(R"(
1 button 798,500,868,522 "OK"
2 button 874,500,944,522 "Cancel"
10 tab 8,8,944,469 entries 2 "Commission"
  11 group 4,24,932,224 "Commission"
    100 group 4,24,462,175 "Gruppe Auftrag Links"
      101 static 8,18,96,34 "Project-ID:"
      102 edit 122,18,442,38 "K-17"
      103 static 8,39,72,55 "Project:"
      104 edit 122,39,442,59 "Huber"
      105 static 8,60,112,76 "Construction:"
      106 edit 122,60,442,80 "Kitchen"
      107 static 8,81,88,97 "In charge:"
      108 edit 122,81,442,101 "Maier"
      109 static 8,102,120,118 "Delivery date:"
      110 edit 122,102,442,122 "24.12.2026"
      111 static 8,123,88,139 "Week/Year:"
      112 edit 122,123,170,143 "52"
      113 static 172,123,180,139 "/"
      114 edit 182,123,246,143 "2026"
    120 group 480,24,924,196 "Gruppe Platte Rechts"
      121 static 8,18,104,34 "Customer-ID:"
      122 edit 106,18,426,38 "C-9"
      123 static 8,39,72,55 "Company:"
      124 edit 106,39,426,59 "Holz AG"
      125 static 8,60,96,76 "Salutation:"
      126 edit 106,60,426,80 "Mr"
      127 static 8,81,96,97 "First name:"
      128 edit 106,81,426,101 "Franz"
      129 static 8,102,88,118 "Last name:"
      130 edit 106,102,426,122 "Huber"
      131 static 8,123,72,139 "Address:"
      132 edit 106,123,426,143 "Hauptplatz 1"
      133 static 8,144,80,160 "ZIP/City:"
      134 edit 106,144,202,164 "8010"
      135 edit 228,144,428,164 "Graz"
  12 group 4,24,876,457 "Items" hidden
    200 listview 4,24,868,406 rows 3
    201 button 4,407,74,429 "New"
    202 button 76,407,146,429 "Delete"
    203 button 148,407,218,429 "Edit"
13 button 8,470,96,492 "Import..."
14 button 98,470,298,492 "Import from profacto..."
)", "\n" + layout) << layout;
    // The second page: the same items, the tab and which page is hidden changed.
    auto swap = [](std::string text, const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        // If the searched text is missing, the input comes back unchanged, and the comparison with
        // the second page then fails.
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    std::string expected = swap(details, "entries 2 \"Commission\"", "entries 2 \"Items\"");
    // The coordinates are part of the search because the tab's own line also carried the name
    // "Commission". The line break at the end ties the match to the end of the line.
    expected = swap(expected, "4,24,932,224 \"Commission\"\n", "4,24,932,224 \"Commission\" hidden\n");
    expected = swap(expected, "\"Items\" hidden\n", "\"Items\"\n");
    EXPECT_EQ(expected, positions);
    EXPECT_EQ("", overlaps);
}

TEST_F(JobDataDialogTest, NewDeleteAndEditChangeOnlyTheList)
{
    SaveSample();
    const std::string before = StoredBytes();
    driver().expect("JobDataDialog", [](ui::Session& s) {
        s.tab(JobDataDialog::kTabControl, 1);
        // An empty selection must disable Delete and Edit, which act on rows, but leave New
        // usable.
        s.selectRows(P::kList, {});
        EXPECT_TRUE(s.enabled(P::kNew));
        EXPECT_FALSE(s.enabled(P::kDelete)) << "nothing selected";
        EXPECT_FALSE(s.enabled(P::kEdit));
        s.click(P::kNew);  // cancelled
        EXPECT_EQ(3u, Rows(s).size());
        s.click(P::kNew);  // confirmed: appended at the end
        EXPECT_EQ("40|3|Pantry", Rows(s).back());
        // Rows 0, 1 and 3 are Sink, Hob and the new Pantry. With a gap in the selection, deleting
        // must not be misled by rows moving up; only Tall, row 2, remains.
        s.selectRows(P::kList, {0, 1, 3});
        EXPECT_TRUE(s.enabled(P::kDelete));
        s.click(P::kDelete);
        EXPECT_EQ((std::vector<std::string>{"30|1|Tall"}), Rows(s));
        // Tall is now row 0. The double click opens the third edit script below, which renames it
        // to Wall.
        s.doubleClick(P::kList, 0);  // edited as Edit does
        EXPECT_EQ((std::vector<std::string>{"30|1|Wall"}), Rows(s));
        s.cancel();
    });
    // The three edit scripts are used in this order: the cancelled New, the confirmed New, and the
    // double click. The 99 typed here must not appear in the list.
    driver().expect("JobDataRowEditDialog", [](ui::Session& s) {
        EXPECT_EQ("New Entry ...", s.title().bytes());
        EXPECT_EQ("", s.text(JobDataRowEditDialog::kNumber).bytes());
        s.set(JobDataRowEditDialog::kNumber, "99");
        s.cancel();
    });
    driver().expect("JobDataRowEditDialog", [](ui::Session& s) {
        s.set(JobDataRowEditDialog::kNumber, "40");
        s.set(JobDataRowEditDialog::kQuantity, "3");
        s.set(JobDataRowEditDialog::kDescription, "Pantry");
        s.ok();
    });
    driver().expect("JobDataRowEditDialog", [](ui::Session& s) {
        EXPECT_EQ("Edit Entry ...", s.title().bytes());
        EXPECT_EQ("Tall", s.text(JobDataRowEditDialog::kDescription).bytes());
        s.set(JobDataRowEditDialog::kDescription, "Wall");
        s.ok();
    });
    EXPECT_FALSE(ShowJobDataDialog());
    EXPECT_EQ(before, StoredBytes()) << "Cancel stores nothing";
    // Unlike OK, a cancelled dialog does not even keep its size or column layout.
    EXPECT_FALSE(std::filesystem::exists(PreferenceFile())) << "and writes no preferences";
}

TEST_F(JobDataDialogTest, TheFileImportFillsTheItemsAndReplacesRowsOnlyWithItems)
{
    SaveSample();
    const std::string before = StoredBytes();
    const TXString header = WriteXml("<ORDER><PROJECT_HEADER><PROJECT_INFO><PROJECT_ID>X-1</PROJECT_ID></PROJECT_INFO>"
                                     "<CUSTOMER><CITY>Wels</CITY></CUSTOMER></PROJECT_HEADER></ORDER>");
    // Answers the file chooser that the import button opens, so it has to be queued before the
    // dialog runs.
    driver().expectFile(header);
    driver().expect("JobDataDialog", [](ui::Session& s) {
        s.click(JobDataDialog::kImportFile);
        EXPECT_EQ("X-1", s.text(W::kProjectID).bytes());
        EXPECT_EQ("Wels", s.text(W::kCity).bytes());
        EXPECT_EQ("Huber", s.text(W::kProjectCommission).bytes()) << "what the file lacks stays";
        // An order without items says nothing about positions, so the import must not empty the
        // list.
        EXPECT_EQ(3u, Rows(s).size()) << "no PROJECT_ITEM: the rows stay";
        s.cancel();
    });
    EXPECT_FALSE(ShowJobDataDialog());
    EXPECT_EQ(before, StoredBytes()) << "Cancel after an import";

    // The reverse case: items but no header. The three rows give way to the single Desk, while the
    // header fields stay, as the K-17 checked at the end shows.
    const TXString items = WriteXml("<ORDER><PROJECT_ITEM_LIST><PROJECT_ITEM><LINE_ITEM_ID>7</LINE_ITEM_ID>"
                                    "<QUANTITY>2</QUANTITY><DESCRIPTION>Desk</DESCRIPTION></PROJECT_ITEM>"
                                    "</PROJECT_ITEM_LIST></ORDER>");
    driver().expectFile(items);
    driver().expect("JobDataDialog", [](ui::Session& s) {
        s.click(JobDataDialog::kImportFile);
        EXPECT_EQ((std::vector<std::string>{"7|2|Desk"}), Rows(s));
        s.ok();
    });
    ASSERT_TRUE(ShowJobDataDialog());
    EXPECT_EQ((std::vector<std::string>{"7|2|Desk"}), StoredPositions());
    EXPECT_EQ("K-17", JobData().GetProjectID().bytes());
}

#if !defined(LW_CATALOGUE_ONLY_EDITION)
TEST_F(JobDataDialogTest, AnErpProjectReplacesEveryItemAndTheList)
{
    SaveSample();
    // The order matters: the exchange files are written and the database prepared before it is
    // attached, and only then can statements use the profacto prefix.
    ProfactoDatabase::RegisterWithCatalogueDatabase();
    WriteExchangeFiles(userDir(), dataDir());
    env().locale.shortDatePattern = "dd.MM.yyyy";
    ASSERT_TRUE(ProfactoDatabase::PrepareDatabaseFile());
    ProfactoDatabase::Attach();
    // The chosen project B2 has no delivery date and no second name, while the sample record has
    // those fields filled. That makes it visible whether the import clears them.
    db().Exec("INSERT INTO profacto.Projects (projectno, projectname, deliverydate, name2, city) VALUES "
              "('A17', 'Office', '2014-03-07', 'Example', 'Graz'), ('B2', 'Berger', '', '', 'Linz')");
    // The first column joins project and position number: B2 and 1 give B21, B2 and 2.5 give
    // B22.5.
    db().Exec("INSERT INTO profacto.Projectpositions (projectposcombi, projectno, positionno, quantity, description) "
              "VALUES ('B21', 'B2', '1', '1', 'Kitchen'), ('B22.5', 'B2', '2.5', '2', 'Shelves')");
    driver().expect("JobDataDialog", [](ui::Session& s) {
        // Cancelling the chooser must leave the dialog's items alone, so the sample's project
        // number is still shown.
        s.click(JobDataDialog::kImportProfacto);  // the chooser cancelled
        EXPECT_EQ("K-17", s.text(W::kProjectID).bytes());
        s.click(JobDataDialog::kImportProfacto);
        EXPECT_EQ("B2", s.text(W::kProjectID).bytes());
        EXPECT_EQ("Berger", s.text(W::kProjectCommission).bytes());
        EXPECT_EQ("Linz", s.text(W::kCity).bytes());
        // All these fields were filled by the sample. An ERP project replaces them with nothing
        // where it has nothing, whereas the file import keeps what the file lacks.
        for (int16_t empty : {W::kProjectConstruction, W::kCompany, W::kDeliveryDate, W::kDeliveryYear, W::kLastName})
            EXPECT_EQ("", s.text(empty).bytes()) << "item " << empty << " the project leaves empty";
        EXPECT_EQ((std::vector<std::string>{"1|1|Kitchen", "2.5|2|Shelves"}), Rows(s));
        s.ok();
    });
    // The first click on the import button gets this cancel, the second click the script after it.
    driver().expect("ProfactoProjectImportDialog", [](ui::Session& s) { s.cancel(); });
    driver().expect("ProfactoProjectImportDialog", [](ui::Session& s) {
        // Rows count from 0, so row 1 is the second project, B2.
        s.select(ProfactoProjectImportDialog::kProjectList, 1);
        s.ok();
    });
    ASSERT_TRUE(ShowJobDataDialog());
    EXPECT_EQ("B2", JobData().GetProjectID().bytes());
    // The emptied fields are stored as empty too and do not fall back to the record's former
    // values.
    EXPECT_TRUE(JobData().GetLastName().IsEmpty());
    EXPECT_EQ((std::vector<std::string>{"1|1|Kitchen", "2.5|2|Shelves"}), StoredPositions());
}

// Names beyond ASCII on the whole road: the chooser and the dialog show them as the ERP wrote them, the
// document keeps them, and the export writes them back to the exchange database unchanged.
TEST_F(JobDataDialogTest, AnErpProjectsLettersBeyondAsciiSurviveTheRoadAndTheExportBack)
{
    SaveSample();
    ProfactoDatabase::RegisterWithCatalogueDatabase();
    WriteExchangeFiles(userDir(), dataDir());
    ASSERT_TRUE(ProfactoDatabase::PrepareDatabaseFile());
    ProfactoDatabase::Attach();
    // The export runs on OK only if it is registered and the preference below switches it on; the
    // last checks of this test depend on both.
    RegisterProfactoExport();
    WriteData("Settings/WorkshopPreferences.txt", "ProfactoExport:\t1\r\n");
    // The literals are split because a hex escape takes in every hex digit that follows. Without
    // the break, the c after \xE4 and the e after \xDF would join the escape; the l after \xFC is
    // no hex digit and needs none. Each special letter is a single byte.
    const std::string project = "B\xE4" "ck-7", mueller = "M\xFCller", strasse = "Stra\xDF" "e 5",
                      kueche = "K\xFC" "che", cafe = "Caf\xE9";
    // Bound values pass the texts apart from the SQL statement, so the special bytes need no
    // quoting in it.
    db().Exec("INSERT INTO profacto.Projects (projectno, projectname, name1, street) VALUES (?, ?, ?, ?)",
              {TXString(project), TXString(cafe), TXString(mueller), TXString(strasse)});
    db().Exec("INSERT INTO profacto.Projectpositions (projectposcombi, projectno, positionno, quantity, description) "
              "VALUES (?, ?, '1', '2', ?)",
              {TXString(project + "1"), TXString(project), TXString(kueche)});
    driver().expect("JobDataDialog", [&](ui::Session& s) {
        s.click(JobDataDialog::kImportProfacto);
        EXPECT_EQ(project, s.text(W::kProjectID).bytes());
        EXPECT_EQ(cafe, s.text(W::kProjectCommission).bytes());
        EXPECT_EQ(mueller, s.text(W::kCompany).bytes());
        EXPECT_EQ(strasse, s.text(W::kStreetName).bytes());
        EXPECT_EQ((std::vector<std::string>{"1|2|" + kueche}), Rows(s));
        s.ok();
    });
    // This script runs inside the first one, at the moment its click opens the chooser.
    driver().expect("ProfactoProjectImportDialog", [&](ui::Session& s) {
        const std::vector<ui::ListRow>& rows = s.control(ProfactoProjectImportDialog::kProjectList)->rows;
        // ASSERT inside a lambda leaves only the lambda. On another row count the script ends
        // before it reads rows[0] or confirms the chooser.
        ASSERT_EQ(1u, rows.size());
        const struct {
            size_t column;
            std::string text;
        } cells[] = {{0, project}, {1, cafe}, {7, mueller}, {9, strasse}};
        // The name and street sit in columns 7 and 9. at() throws on a row with fewer cells
        // instead of reading past its end.
        for (const auto& c : cells)
            EXPECT_EQ(c.text, rows[0].cells.at(c.column).text.bytes()) << "column " << c.column;
        s.ok();
    });
    ASSERT_TRUE(ShowJobDataDialog());
    EXPECT_EQ(project, JobData().GetProjectID().bytes());
    EXPECT_EQ(mueller, JobData().GetCompany().bytes());
    EXPECT_EQ(strasse, JobData().GetStreetName().bytes());
    EXPECT_EQ((std::vector<std::string>{"1|2|" + kueche}), StoredPositions());
    // The export found the ERP's position again and wrote the same letters back.
    EXPECT_EQ(project + "|1|2|" + kueche,
              DatabaseFixture::Rows("SELECT projectno || '|' || positionno || '|' || quantity || '|' || description FROM "
                   "profacto.Projectpositions"));
    // The class prefix is needed because this fixture's own Rows, which takes a session, hides an
    // inherited one. A single line is expected, so one OK leaves one message for the project.
    EXPECT_EQ("5:" + project, DatabaseFixture::Rows("SELECT messagetype || ':' || projectno FROM profacto.Messages"));
    EXPECT_EQ(0u, CriticalAlerts());
}
#endif

// Every item's help text, as the host shows it under the pointer: each field, the list's buttons and the
// dialog's own buttons have their own line of the help list.
TEST_F(JobDataDialogTest, EachItemHasItsOwnHelpText)
{
    SaveSample();
    std::string help;
    driver().expect("JobDataDialog", [&](ui::Session& s) {
        // A std::function lets the lambda call itself to reach items at any depth.
        std::function<void(const ui::Window&)> collect = [&](const ui::Window& w) {
            for (const auto& child : w.children) {
                // Items without a help text, such as labels and groups, leave no line, but their
                // children are still visited.
                if (!child->helpText.bytes().empty())
                    help += std::to_string(child->id) + " " + child->helpText.bytes() + "\n";
                collect(*child);
            }
        };
        collect(*s.window());
        s.cancel();
    });
    ShowJobDataDialog();
    // The order is that of the window tree, which is why 13 comes after 203. The buttons 201 to
    // 203 appear although their page was not opened, since hidden items are visited as well.
    EXPECT_EQ(R"(
1 Click to confirm your settings.
2 Click to discard changes and to exit the dialog.
102 Enter job number here.
104 Client details.
106 Project details.
108 Contact.
110 Production date.
112 Production date week and year.
114 Production date week and year.
122 Customer number.
124 Company name.
126 Title.
128 First name of contact.
130 Last name of contact.
132 Delivery address.
134 Delivery address ZIP.
135 Delivery address city.
201 You can enter a new job item here.
202 Click here to delete the current job item.
203 Click to apply changes to current job item.
13 Click to import data.
)", "\n" + help) << help;
}

TEST_F(JobDataDialogTest, TheUnitPagesSeamOpensTheDialog)
{
    SaveSample();
    driver().expect("JobDataDialog", [](ui::Session& s) {
        s.set(W::kCompany, "Tischlerei");
        s.ok();
    });
    // The dialog is reached here through the function the unit page calls, not through
    // ShowJobDataDialog. It must pass on the OK as true and store the edited company.
    EXPECT_TRUE(RunJobDataDialog());
    EXPECT_EQ("Tischlerei", JobData().GetCompany().bytes());
}

}  // namespace
