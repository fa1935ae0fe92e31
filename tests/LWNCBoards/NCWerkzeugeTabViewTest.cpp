// The tools page of the NC export dialog, hosted in a tab dialog of the test's own and driven through
// the callback driver: the list of the template's tool table, its editing and saving.

#include <filesystem>

#include "FileSizeLimit.h"
#include "UiFixture.h"

#include "LWNCBoards/export/NCWerkzeugIDFile.h"
#include "LWNCBoards/export/NCWerkzeugeTabView.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "dialogs/LayoutManagerDialog.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/NativePath.h"

using namespace ui;

namespace {

// Comment line, tab-separated header and two rows. The comment line shows whether a file was
// rewritten, since saving the table drops it. The last title carries an English name in brackets,
// which the list shows in place of the German one.
const char* const kTools =
    "# drills\r\n"
    "ID\tDiameter\tValue\tType\tTiefe [EN:Depth]\r\n"
    "T8\t8\tV8\tV\t30\r\n"
    "T5\t5\tV5\tV\t20\r\n";

// A tab dialog with the tools page as its only page.
class ToolsHostDialog : public LayoutManagerDialog, public NCToolsPageOwner {
public:
    static constexpr int16_t kTabs = 10;
    static constexpr int16_t kPage = 400;

    // The pane receives this object as its owner while the dialog is still being constructed. The
    // folder and template strings are declared before it and so already exist at that point.
    ToolsHostDialog(const TXString& folder, const TXString& templatePath)
        : fFolder(folder), fTemplatePath(templatePath), pane(kPage, this)
    {
        pane.SetDialog(this);
    }
    // The layout and tab control must exist before the pane can add its controls to the same
    // dialog id. The relay then ties the page to the tab.
    int32_t CreateLayout() override
    {
        IHostLayoutDialogs& L = Host().LayoutDialogs();
        fDialogId = L.CreateLayout("NC Export", false, "OK", "Cancel");
        L.CreateTabControl(fDialogId, kTabs);
        L.SetFirstLayoutItem(fDialogId, kTabs);
        pane.CreatePane(fDialogId);
        RelayTabViewCall(fDialogId, kTabs, kPage);
        return fDialogId;
    }
    // The base class handles an event first. On setup the pane fills itself before its help texts
    // are set; any other event, OK and Cancel included, is passed on to the pane, which is how it
    // gets to save.
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override
    {
        LayoutManagerDialog::DispatchEvent(context, item, data);
        if (item == kSetupEvent) {
            pane.Init();
            pane.SetHelpTexts();
        }
        else
            pane.DispatchEvent(item, data);
    }
    TXString GetTemplateFolder() override { return fFolder; }
    TXString GetCurrentTemplatePath() override { return fTemplatePath; }
    int16_t GetCurrentPage() override { return kPage; }
    TXString GetDialogName() override { return "NCExport"; }

    TXString fFolder;
    TXString fTemplatePath;
    // Public, so that the tests can inspect the table and list or call the writer directly. It
    // must stay declared after the two strings that the owner methods return.
    NCWerkzeugeTabView pane;
};

class NCWerkzeugeTabViewTest : public UiFixture {
protected:
    // The registry and folders are reset first so that nothing remains from an earlier test. The
    // language file goes into the data folder and therefore needs the program folders set up
    // before it.
    void SetUp() override
    {
        UiFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        Language("EN");
        std::filesystem::create_directories(Templates());
    }
    // Undoes SetUp, with the base fixture last.
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    // Replaces Language.txt in the data folder, for example with "Code:DE". Views created
    // afterwards take their column titles from that language.
    void Language(const char* code)
    {
        WriteFileBytes(NativePath::ToNative(GetDataFolder() + "Language.txt"), std::string("Code:") + code + "\r\n");
    }
    std::filesystem::path Templates() { return userDir() / "templates"; }
    TXString Folder() { return NativePath::FromNative(Templates().string()); }
    // Writes a minimal template and returns its path in the host's backslash form. The settings
    // text goes straight in front of the BEGIN line, so it must be empty or end with its own line
    // break.
    TXString Template(const std::string& settings)
    {
        WriteFileBytes(Templates() / "Machine.tmpl", "EXTENSION: .nc\r\n" + settings + "BEGIN WERKSTUECK\r\nEND WERKSTUECK\r\n");
        return Folder() + "\\Machine.tmpl";
    }
    std::string Read(const char* name) { return ReadFileBytes(Templates() / name); }
    // Joins the cells of each displayed row with a bar, such as "T8|8|V8|V|30", so that content
    // and order are compared together. An empty last cell leaves a trailing bar.
    static std::vector<std::string> Rows(Session& s)
    {
        std::vector<std::string> rows;
        for (const auto& row : s.control(NCWerkzeugeTabView::kList)->rows) {
            std::string line;
            for (size_t c = 0; c < row.cells.size(); ++c)
                line += (c ? "|" : "") + row.cells[c].text.bytes();
            rows.push_back(line);
        }
        return rows;
    }
};

TEST_F(NCWerkzeugeTabViewTest, WithoutToolFileOnlyTheStatusShows)
{
    // Three ways to end up without a table: no setting, a file that does not exist, and a name
    // leading out of the template folder. The outside file is real and valid, so in the third case
    // its location is the reason for the refusal.
    for (const char* settings : {"", "WERKZEUGE: missing.txt\r\n", "WERKZEUGE: ..\\outside.txt\r\n"}) {
        WriteFileBytes(userDir() / "outside.txt", kTools);
        ToolsHostDialog dialog(Folder(), Template(settings));
        // The driver's script has to be registered before Run opens the dialog that it answers.
        driver().expect("ToolsHostDialog", [](Session& s) {
            EXPECT_EQ("No Tools available", s.text(NCWerkzeugeTabView::kStatus).bytes());
            EXPECT_TRUE(s.visible(NCWerkzeugeTabView::kStatus));
            // Relies on the list and its buttons having consecutive ids from kList to kDuplicate.
            // They are hidden, yet their help texts are still set.
            for (int item = NCWerkzeugeTabView::kList; item <= NCWerkzeugeTabView::kDuplicate; ++item)
                EXPECT_FALSE(s.visible(item)) << item;
            EXPECT_EQ("List of tools and their properties.", s.control(NCWerkzeugeTabView::kList)->helpText.bytes());
            EXPECT_EQ("Click here to define a new tool.", s.control(NCWerkzeugeTabView::kNew)->helpText.bytes());
            EXPECT_EQ("Click here to duplicate a tool.", s.control(NCWerkzeugeTabView::kDuplicate)->helpText.bytes());
            s.ok();
        });
        EXPECT_TRUE(dialog.Run());
        EXPECT_EQ(nullptr, dialog.pane.GetTable()) << settings;
        // The folder is listed after OK: with no table loaded, saving must create neither a tool
        // file nor a backup.
        EXPECT_EQ(std::vector<std::string>{"Machine.tmpl"}, [this] {
            std::vector<std::string> names;
            for (const auto& entry : std::filesystem::directory_iterator(Templates()))
                names.push_back(entry.path().filename().string());
            return names;
        }()) << "nothing is written: " << settings;
        EXPECT_EQ(kTools, ReadFileBytes(userDir() / "outside.txt"));
    }
}

TEST_F(NCWerkzeugeTabViewTest, EditedRowsAreWrittenAndTheBackupHoldsTheOldFile)
{
    WriteFileBytes(Templates() / "tools.txt", kTools);
    ToolsHostDialog dialog(Folder(), Template("WERKZEUGE: tools.txt\r\n"));
    driver().expect("ToolsHostDialog", [this](Session& s) {
        Window* list = s.control(NCWerkzeugeTabView::kList);
        ASSERT_EQ(5u, list->columns.size());
        EXPECT_EQ("Depth", list->columns[4].header.bytes());
        EXPECT_EQ((std::vector<std::string>{"T8|8|V8|V|30", "T5|5|V5|V|20"}), Rows(s));
        EXPECT_FALSE(s.visible(NCWerkzeugeTabView::kStatus));
        EXPECT_TRUE(s.visible(NCWerkzeugeTabView::kNew));

        // The edit fields have odd ids in column order: 11 is the ID, 13 the diameter, 15 the
        // value and 17 the type. The depth is left empty. The answer is queued before the click,
        // because the click opens the row dialog.
        driver().expect("RowEditDialog", [](Session& e) { e.set(11, "T10").set(13, "10").set(15, "V10").set(17, "V").ok(); });
        s.click(NCWerkzeugeTabView::kNew);
        driver().expect("RowEditDialog", [](Session& e) { e.set(15, "V8b").ok(); });
        s.selectRows(NCWerkzeugeTabView::kList, {0}).click(NCWerkzeugeTabView::kEdit);
        // New appended T10 behind T5, so row 1 is still T5 here. Once it is gone, T10 moves up to
        // row 1 and is the row duplicated next; the changed duplicate T10B ends up in front of it.
        s.selectRows(NCWerkzeugeTabView::kList, {1}).click(NCWerkzeugeTabView::kDelete);
        driver().expect("RowEditDialog", [](Session& e) { e.set(11, "T10B").set(17, "B").ok(); });
        s.selectRows(NCWerkzeugeTabView::kList, {1}).click(NCWerkzeugeTabView::kDuplicate);
        EXPECT_EQ((std::vector<std::string>{"T8|8|V8b|V|30", "T10B|10|V10|B|", "T10|10|V10|V|"}), Rows(s));
        s.ok();
    });
    EXPECT_TRUE(dialog.Run());
    // The rewritten file keeps the full title with its language tag, although the list showed just
    // "Depth". The comment line is gone, and an empty depth still gets its tab so that the column
    // count stays the same.
    EXPECT_EQ("ID\tDiameter\tValue\tType\tTiefe [EN:Depth]\r\n"
              "T8\t8\tV8b\tV\t30\r\n"
              "T10B\t10\tV10\tB\t\r\n"
              "T10\t10\tV10\tV\t\r\n",
              Read("tools.txt"));
    // The backup holds the bytes from before the save, comment line included.
    EXPECT_EQ(kTools, Read("Backuptools.txt"));
    EXPECT_TRUE(dialog.pane.IsModified());

    // The table reads back as written.
    NCWerkzeugIDFile tools(Folder(), "tools.txt");
    // T10 and T10B share the diameter 10, so the type "B" has to decide between them.
    EXPECT_EQ("T10B", tools.GetToolId("B", "10").bytes());
}

TEST_F(NCWerkzeugeTabViewTest, OkWithoutChangesKeepsTheFileAndCancelWritesNothing)
{
    WriteFileBytes(Templates() / "tools.txt", kTools);
    // The blanks around the file name are part of the test: they must be trimmed for the table to
    // be found.
    ToolsHostDialog dialog(Folder(), Template("WERKZEUGE:  tools.txt \r\n"));
    driver().expect("ToolsHostDialog", [](Session& s) { s.ok(); });
    EXPECT_TRUE(dialog.Run());
    // An unchanged table is not written again, as that would lose the comment line. The backup is
    // made on OK all the same.
    EXPECT_EQ(kTools, Read("tools.txt")) << "comments and all";
    EXPECT_EQ(kTools, Read("Backuptools.txt"));

    // Removed so that a backup found after Cancel could only come from the cancelled dialog.
    std::filesystem::remove(Templates() / "Backuptools.txt");
    ToolsHostDialog cancelled(Folder(), Template("WERKZEUGE: tools.txt\r\n"));
    driver().expect("ToolsHostDialog", [](Session& s) {
        // Column widths are a display preference and not tool data. They are saved on Cancel too,
        // while the tool file's backup is not made.
        s.control(NCWerkzeugeTabView::kList)->columns[0].width = 123;
        s.cancel();
    });
    EXPECT_FALSE(cancelled.Run());
    EXPECT_FALSE(std::filesystem::exists(Templates() / "Backuptools.txt"));
    EXPECT_EQ("NCWTNCExport.txt", cancelled.pane.GetPreferencesFileName().bytes());
    const std::string prefs = ReadFileBytes(NativePath::ToNative(GetDialogPreferencesPath("NCWTNCExport.txt")));
    EXPECT_NE(std::string::npos, prefs.find("ColumnWidth0:123")) << prefs;
}

TEST_F(NCWerkzeugeTabViewTest, AFailedWriteKeepsTheOldFile)
{
    WriteFileBytes(Templates() / "tools.txt", kTools);
    ToolsHostDialog dialog(Folder(), Template("WERKZEUGE: tools.txt\r\n"));
    // Layout and setup event are run by hand instead of through Run, so the pane stays loaded and
    // its writer can be called several times. The event number needs a variable because
    // DispatchEvent takes it by reference.
    dialog.CreateLayout();
    int32_t setup = LayoutManagerDialog::kSetupEvent;
    dialog.DispatchEvent(0, setup, 0);
    ASSERT_NE(nullptr, dialog.pane.GetTable());
    // A cell of 4000 characters pushes the output past the limit of 1000 bytes set below, so the
    // write breaks off partway.
    TXStringArray row{"T99", "99", "V99", "V", std::string(4000, 'x')};
    dialog.pane.GetList().AddRow(row);
    const TXString folder = Folder();
    EXPECT_EQ(0, RunWithFileSizeLimit(1000, [&] { return dialog.pane.WriteToolFile(folder, "tools.txt"); }));
    EXPECT_EQ(kTools, Read("tools.txt"));
    // The same call without the limit succeeds, which shows that the limit caused the failure and
    // that the pane can still save afterwards.
    EXPECT_TRUE(dialog.pane.WriteToolFile(folder, "tools.txt"));
    EXPECT_NE(kTools, Read("tools.txt"));
    EXPECT_FALSE(dialog.pane.WriteToolFile(folder, "..\\tools.txt")) << "never outside the folder";
}

TEST_F(NCWerkzeugeTabViewTest, ColumnTitlesFollowTheLanguage)
{
    // A matching tag replaces the title; the code's case is ignored and the closing bracket may be
    // missing. Without a match the text before the bracket is shown, trailing blank included
    // ("Tiefe "). A title that starts with the bracket has no text before it and is shown
    // unchanged.
    const struct {
        const char* code;
        const char* title;
        const char* shown;
    } cases[] = {
        {"EN", "Tiefe [EN:Depth]", "Depth"},
        {"DE", "Tiefe [EN:Depth]", "Tiefe "},
        {"en", "Tiefe [EN:Depth", "Depth"},
        {"EN", "[EN:Depth]", "[EN:Depth]"},
        {"FR", "Tiefe[", "Tiefe"},
    };
    for (const auto& c : cases) {
        Language(c.code);
        // Created after the language file is written, so each case works with its own code.
        WerkzeugeListBrowserView view;
        EXPECT_EQ(c.shown, view.GetLocalisedTitle(c.title).bytes()) << c.code << " " << c.title;
    }
}

}  // namespace
