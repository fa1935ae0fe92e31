// The ERP project chooser: every project listed with its date in the short form, a row always selected
// when there is one, the list's own OK acting like the button, Cancel writing nothing.

#include <fstream>

#include "DialogLook.h"
#include "JobDataFixture.h"
#include "ProfactoFixture.h"
#include "exchange/ProfactoDatabase.h"
#include "exchange/ProfactoProjectImportDialog.h"

#if !defined(LW_CATALOGUE_ONLY_EDITION)
namespace {

class ProfactoProjectImportDialogTest : public JobDataFixture {
protected:
    void SetUp() override
    {
        JobDataFixture::SetUp();
        ProfactoDatabase::RegisterWithCatalogueDatabase();
        WriteExchangeFiles(userDir(), dataDir());
        env().locale.shortDatePattern = "dd.MM.yyyy";
        // The connection opened before the exchange file was set up: prepare and attach it now.
        ASSERT_TRUE(ProfactoDatabase::PrepareDatabaseFile());
        ProfactoDatabase::Attach();
    }
    void TearDown() override
    {
        JobDataFixture::TearDown();
        SQLiteDB::SetAttachedDatabase({});
    }
    std::filesystem::path PreferenceFile() const { return dataDir() / "Dialogs" / "ProfactoProjectImportDialog.txt"; }
    void AddProjects()
    {
        db().Exec("INSERT INTO profacto.Projects (projectno, deliverydate, city, countrycode) VALUES "
                  "('A17', '2014-03-07', 'Graz', 'AT'), ('B2', '2024-3-5', 'Linz', 'AT')");
        ASSERT_TRUE(ProfactoDatabase::DatabaseFileExists());
        ASSERT_EQ("2", Value("SELECT count(*) FROM profacto.Projects"));
    }
};

TEST_F(ProfactoProjectImportDialogTest, AnEmptyTableLeavesOkOffAndCancelWritesNothing)
{
    driver().expect("ProfactoProjectImportDialog", [](ui::Session& s) {
        EXPECT_EQ("Project Import From profacto", s.title().bytes());
        EXPECT_FALSE(s.enabled(1));
        s.cancel();
    });
    ProfactoProjectImportDialog dialog;
    EXPECT_FALSE(dialog.Run());
    EXPECT_TRUE(dialog.GetProjectNumber().IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(PreferenceFile()));
}

// Reopened after a choice: the projects listed, the row chosen before selected, OK allowed.
TEST_F(ProfactoProjectImportDialogTest, TheDialogAsAUserSeesItAfterAChoice)
{
    AddProjects();
    driver().expect("ProfactoProjectImportDialog", [](ui::Session& s) {
        s.select(ProfactoProjectImportDialog::kProjectList, 1);
        s.ok();
    });
    ASSERT_TRUE(ProfactoProjectImportDialog().Run());
    DialogLook look;
    ExpectLook(driver(), "ProfactoProjectImportDialog", look);
    ProfactoProjectImportDialog().Run();
    EXPECT_EQ(R"(
1 button 766,758,836,780 "OK"
2 button 842,758,912,780 "Cancel"
10 listview 8,8,912,750 rows 2
)", "\n" + look.layout) << look.layout;
    EXPECT_EQ("", look.overlaps);
}

TEST_F(ProfactoProjectImportDialogTest, RowsAreListedAndTheListsOwnOkChoosesTheSelectedRow)
{
    AddProjects();
    driver().expect("ProfactoProjectImportDialog", [](ui::Session& s) {
        EXPECT_TRUE(s.enabled(1));
        EXPECT_EQ(0, s.selected(ProfactoProjectImportDialog::kProjectList));
        s.select(ProfactoProjectImportDialog::kProjectList, 1);
        s.ok();
    });
    ProfactoProjectImportDialog dialog;
    ASSERT_TRUE(dialog.Run());
    EXPECT_EQ("B2", dialog.GetProjectNumber().bytes());
    EXPECT_TRUE(std::filesystem::exists(PreferenceFile()));

    // The saved row is selected again; one beyond the list selects row 0.
    driver().expect("ProfactoProjectImportDialog", [](ui::Session& s) {
        EXPECT_EQ(1, s.selected(ProfactoProjectImportDialog::kProjectList));
        s.ok();
    });
    ProfactoProjectImportDialog again;
    ASSERT_TRUE(again.Run());
    EXPECT_EQ("B2", again.GetProjectNumber().bytes());
    db().Exec("DELETE FROM profacto.Projects WHERE projectno = 'B2'");
    driver().expect("ProfactoProjectImportDialog", [](ui::Session& s) {
        EXPECT_EQ(0, s.selected(ProfactoProjectImportDialog::kProjectList));
        s.cancel();
    });
    ProfactoProjectImportDialog fewer;
    EXPECT_FALSE(fewer.Run());
}

// The list's column widths as the host shows them, left to right.
std::string ListWidths(const ProfactoProjectImportDialog& dialog)
{
    std::string widths;
    for (int16_t c = 0; c < ProfactoProjectImportDialog::kColumnCount; ++c)
        widths += std::to_string(Host().LayoutDialogs().GetColumnWidth(
                      dialog.GetDialogId(), ProfactoProjectImportDialog::kProjectList, c)) +
                  " ";
    return widths;
}

// With no widths saved yet every column opens at the list's default width, the four contact columns too
// (as they are added they are 20 wide, their titles cut off): the widths as the user sees them, column
// by column; then the widths the user kept.
TEST_F(ProfactoProjectImportDialogTest, ColumnsWithoutASavedWidthOpenAtTheListsDefaultWidth)
{
    AddProjects();
    ProfactoProjectImportDialog dialog;
    std::string widths;
    driver().expect("ProfactoProjectImportDialog", [&dialog, &widths](ui::Session& s) {
        widths = ListWidths(dialog);
        s.cancel();
    });
    EXPECT_FALSE(dialog.Run());
    EXPECT_EQ("90 90 90 90 90 90 90 90 90 90 90 90 90 90 90 90 90 ", widths);

    // Widths the user set and kept with OK open so again; Cancel keeps those saved before.
    for (const bool ok : {true, false}) {
        ProfactoProjectImportDialog changed;
        driver().expect("ProfactoProjectImportDialog", [&changed, ok](ui::Session& s) {
            IHostLayoutDialogs& l = Host().LayoutDialogs();
            l.SetColumnWidth(changed.GetDialogId(), ProfactoProjectImportDialog::kProjectList, 2, 2, ok ? 120 : 7);
            l.SetColumnWidth(changed.GetDialogId(), ProfactoProjectImportDialog::kProjectList, 14, 14, ok ? 70 : 7);
            ok ? s.ok() : s.cancel();
        });
        EXPECT_EQ(ok, changed.Run());
    }
    ProfactoProjectImportDialog reopened;
    driver().expect("ProfactoProjectImportDialog", [&reopened, &widths](ui::Session& s) {
        widths = ListWidths(reopened);
        s.cancel();
    });
    EXPECT_FALSE(reopened.Run());
    EXPECT_EQ("90 90 120 90 90 90 90 90 90 90 90 90 90 90 70 90 90 ", widths);
}

// A preference file of the older list of 13 columns: its widths come back, the four columns it has no width
// for open at the default width as in a new list (not at the 20 they are added with); a file of no
// columns opens every column so.
TEST_F(ProfactoProjectImportDialogTest, ColumnsAnOlderPreferenceFileHasNoWidthForOpenAtTheDefaultWidth)
{
    AddProjects();
    const struct {
        int stored;
        const char* widths;
    } cases[] = {
        {13, "60 150 60 60 60 60 60 60 60 60 60 60 60 90 90 90 90 "},
        {0, "90 90 90 90 90 90 90 90 90 90 90 90 90 90 90 90 90 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        std::string stored = "PNumColumns:" + std::to_string(c.stored) + "\r\n";
        for (int i = 0; i < 13; ++i)
            stored += "PColumnWidth" + std::to_string(i) + ":" + std::to_string(i == 1 ? 150 : 60) + "\r\n";
        std::filesystem::create_directories(PreferenceFile().parent_path());
        std::ofstream(PreferenceFile(), std::ios::binary) << stored;
        ProfactoProjectImportDialog dialog;
        std::string widths;
        driver().expect("ProfactoProjectImportDialog", [&dialog, &widths](ui::Session& s) {
            widths = ListWidths(dialog);
            s.cancel();
        });
        EXPECT_FALSE(dialog.Run());
        EXPECT_EQ(c.widths, widths);
    }
}

TEST_F(ProfactoProjectImportDialogTest, TheListsDefaultItemActsLikeOk)
{
    AddProjects();
    ProfactoProjectImportDialog dialog;
    driver().expect("ProfactoProjectImportDialog", [&dialog](ui::Session& s) {
        int32_t item = ProfactoProjectImportDialog::kListDefaultItem;
        dialog.DispatchEvent(0, item, 0);
        EXPECT_EQ(ProfactoProjectImportDialog::kOKButton, item);
        s.ok();
    });
    ASSERT_TRUE(dialog.Run());
    EXPECT_EQ("A17", dialog.GetProjectNumber().bytes());
}

}  // namespace
#endif
