// The "Export..." dialog under the callback driver: its defaults, the remembered choices and what OK and
// Cancel store.

#include "DialogLook.h"
#include "UiFixture.h"

#include "core/settings/DialogPreferences.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "formula/ExportSelectDlg.h"
#include "sdk/NativePath.h"

using namespace ui;

namespace {

// Runs the export dialog against a throwaway user folder. SetUp points the program folders at it
// and fills it with definition files; a test then queues a script with driver().expect and calls
// DoModal, which plays that script against the open dialog. The choices that OK stores go to a
// preferences file, and this file carries state from one dialog to the next within a test. Stored
// reads it back from disk.
class ExportSelectDlgTest : public UiFixture {
protected:
    void SetUp() override
    {
        // The base goes first because env() and userDir() are used right below. TearDown runs the
        // other way round and leaves the base until last.
        UiFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        const TXString user = NativePath::FolderFromNative(env().userFolder);
        std::filesystem::create_directories(userDir() / "settings");
        StoreProgramFolders(user + "data", user + "settings\\", false, true);
        // With no file name the call gives the folder itself, so the sample files can be written
        // into it.
        const std::filesystem::path folder = NativePath::ToNative(GetExportDefinitionsFilePath(TXString()));
        std::filesystem::create_directories(folder);
        std::filesystem::create_directories(NativePath::ToNative(GetDialogPreferencesPath(TXString())));
        // Two of the five names should reach the popup. The prefix occurs in both cases, "lw_" and
        // "LW_", so that the filter has to ignore case, and notes.txt has the wrong extension.
        for (const char* name : {"Parts CSV.ef", "Cutting list.ef", "lw_hidden.ef", "LW_Internal.ef", "notes.txt"})
            WriteFileBytes(folder / name, "CODESTART\n");
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    std::string Stored(const char* key)
    {
        // A new reader per call sees what the last dialog wrote. The two fallback texts tell a
        // missing key from a missing file.
        DialogPreferencesReader reader("ExportSelectDlg.txt");
        return reader.IsLoaded() ? reader.GetText(key, "(none)").bytes() : "(no file)";
    }
};

// Four dialogs run in a row on one preferences file, so their order matters: the third expects
// what the second stored, and the fourth relies on the third being cancelled.
TEST_F(ExportSelectDlgTest, DefaultsRememberedChoicesOkAndCancel)
{
    // No settings file: "Unit list", the first definition and "Job Item No."; "LW_" files and other
    // extensions are not listed.
    driver().expect("ExportSelectDlg", [](Session& s) {
        EXPECT_EQ(s.checked(ExportSelectDlg::kUnitList), 1);
        EXPECT_EQ(s.checked(ExportSelectDlg::kBoardList), 0);
        EXPECT_EQ(s.text(ExportSelectDlg::kDefinitionPopup).bytes(), "Cutting list");
        EXPECT_EQ(s.text(ExportSelectDlg::kSortPopup).bytes(), "Job Item No.");
        EXPECT_EQ(s.control(ExportSelectDlg::kDefinitionPopup)->entries.size(), 2u);
        // The script has to close the dialog itself. Cancel makes DoModal return 2 (IDCANCEL), OK
        // makes it return 1 (IDOK).
        s.cancel();
    });
    {
        // The second argument is the mode, the third the group lock; 0 for the lock leaves the
        // sort popup free to choose from.
        ExportSelectDlg dialog(&Host(), 1, 0);
        EXPECT_EQ(dialog.DoModal(), 2);
    }
    EXPECT_EQ(Stored("DefaultExportFormat"), "(no file)");  // Cancel stores nothing

    driver().expect("ExportSelectDlg", [](Session& s) {
        s.select(ExportSelectDlg::kDefinitionPopup, "Parts CSV");
        s.select(ExportSelectDlg::kSortPopup, 1);
        s.click(ExportSelectDlg::kBoardList);
        s.ok();
    });
    {
        ExportSelectDlg dialog(&Host(), 1, 0);
        EXPECT_EQ(dialog.DoModal(), 1);
        // The getters are read after the window has closed, so the choices must live in the dialog
        // object and not just in its controls.
        EXPECT_EQ(dialog.GetDefinitionName().bytes(), "Parts CSV");
        EXPECT_TRUE(dialog.IsBoardList());
        EXPECT_FALSE(dialog.IsUnitList());
        EXPECT_EQ(dialog.GetGroupIndex(), 1);
    }
    EXPECT_EQ(Stored("DefaultExportFormat"), "Parts CSV");
    EXPECT_EQ(Stored("ExportGroup"), "1");
    EXPECT_EQ(Stored("CheckedList"), "2");

    // Remembered; mode 0 hides "Unit list"; a group lock fixes the sort order.
    driver().expect("ExportSelectDlg", [](Session& s) {
        EXPECT_EQ(s.text(ExportSelectDlg::kDefinitionPopup).bytes(), "Parts CSV");
        EXPECT_EQ(s.checked(ExportSelectDlg::kBoardList), 1);
        EXPECT_FALSE(s.visible(ExportSelectDlg::kUnitList));
        // The stored group 1 would show "Part" here. The lock 2 passed below wins over it and
        // shows "Job Item No." instead.
        EXPECT_EQ(s.text(ExportSelectDlg::kSortPopup).bytes(), "Job Item No.");
        EXPECT_FALSE(s.enabled(ExportSelectDlg::kSortPopup));
        s.cancel();
    });
    {
        ExportSelectDlg dialog(&Host(), 0, 2);
        dialog.DoModal();
    }

    // A remembered definition that vanished selects the first entry.
    std::filesystem::remove(NativePath::ToNative(GetExportDefinitionsFilePath("Parts CSV.ef")));
    // The preferences still name "Parts CSV", as the last dialog was cancelled. With that file
    // removed, "Cutting list" is the one definition left.
    driver().expect("ExportSelectDlg", [](Session& s) {
        EXPECT_EQ(s.text(ExportSelectDlg::kDefinitionPopup).bytes(), "Cutting list");
        s.cancel();
    });
    ExportSelectDlg dialog(&Host(), 1, 0);
    dialog.DoModal();
}

// Reopened on remembered choices: the board list ticked, the definition and sort order chosen before.
TEST_F(ExportSelectDlgTest, TheDialogAsAUserSeesItOnRememberedChoices)
{
    driver().expect("ExportSelectDlg", [](Session& s) {
        s.select(ExportSelectDlg::kDefinitionPopup, "Parts CSV");
        s.select(ExportSelectDlg::kSortPopup, 1);
        s.click(ExportSelectDlg::kBoardList);
        s.ok();
    });
    // This first run is there to store the choices through OK; the layout is taken from the second
    // dialog.
    ExportSelectDlg(&Host(), 1, 0).DoModal();
    DialogLook look;
    // The look is filled while the next DoModal runs, so it can be compared only after that call.
    ExpectLook(driver(), "ExportSelectDlg", look);
    ExportSelectDlg(&Host(), 1, 0).DoModal();
    // The raw string starts with a line break, hence the "\n" put before the layout. On a failure
    // the whole actual layout is printed.
    EXPECT_EQ(R"(
6520 static 10,16,91,28 "Export format:"
7994 combo 94,13,274,33 "Parts CSV" entries 2 "Parts CSV"
10626 static 10,39,91,51 "Sort by:"
7996 combo 94,36,274,56 "Part" entries 3 "Part"
7315 button 10,66,220,81 "Complete list"
10046 button 10,85,220,100 "Board list" [x]
7283 button 10,105,220,120 "Unit list"
6576 group 10,136,274,193 "Description"
8998 static 19,154,265,180 "Move your pointing device over the controls to display a short help text."
7997 button 10,205,34,227
1 button 115,205,190,227 "Export"
2 button 199,205,274,227 "Cancel"
)", "\n" + look.layout) << look.layout;
    // The help text 19,154,265,180 lies within the group frame 10,136,274,193, so this one pair is
    // expected to overlap.
    EXPECT_EQ("6576/8998 ", look.overlaps) << "only the help text, inside its frame";
}

// The help field follows the pointer over the dialog's controls.
TEST_F(ExportSelectDlgTest, HelpTextsFollowThePointer)
{
    driver().expect("ExportSelectDlg", [](Session& s) {
        EXPECT_EQ(s.text(ExportSelectDlg::kHelpField).bytes(),
                  "Move your pointing device over the controls to display a short help text.");
        const struct {
            int control;
            const char* text;
        } kCases[] = {{ExportSelectDlg::kSortPopup, "Sort/Group output by..."},
                      {ExportSelectDlg::kDefinitionPopup, "Choose export format."},
                      {ExportSelectDlg::kBoardList, "Export boards only, e.g. for cutting optimizers."},
                      {ExportSelectDlg::kCompleteList, "Export detailed list"},
                      {ExportSelectDlg::kUnitList, "Export closets only, no closet parts"},
                      {IDCANCEL, "Click here to cancel."},
                      {IDOK, "Click here to export the cutting list for all currently selected objects."},
                      {ExportSelectDlg::kManual, "Click here to open the lindwerk help files."}};
        for (const auto& c : kCases) {
            s.hover(c.control);
            // The control number is printed on a failure, since the rows share this one check.
            EXPECT_EQ(s.text(ExportSelectDlg::kHelpField).bytes(), c.text) << c.control;
        }
        s.cancel();
    });
    ExportSelectDlg dialog(&Host(), 1, 0);
    EXPECT_EQ(dialog.DoModal(), 2);
}

// F1 and the manual button each open the manual, F1 from the dialog or from a field that has the focus.
TEST_F(ExportSelectDlgTest, F1AndTheManualButtonOpenTheManual)
{
    // Counts over the whole request list, so the expected numbers add up: 1, 2, 3.
    const auto manuals = [this] {
        int count = 0;
        for (const std::string& request : env().shellRequests)
            count += request.find("Lindwerk Manual.pdf") != std::string::npos;
        return count;
    };
    env().shellRequests.clear();
    driver().expect("ExportSelectDlg", [&](Session& s) {
        // Control 0 sends the key to the dialog itself instead of to a field.
        s.key(0, VK_F1);
        EXPECT_EQ(manuals(), 1) << "F1 on the dialog";
        s.key(ExportSelectDlg::kSortPopup, VK_F1);
        EXPECT_EQ(manuals(), 2) << "F1 in the sort popup";
        s.click(ExportSelectDlg::kManual);
        EXPECT_EQ(manuals(), 3) << "the manual button";
        s.cancel();
    });
    ExportSelectDlg dialog(&Host(), 1, 0);
    EXPECT_EQ(dialog.DoModal(), 2);
    // Counted again after closing: Cancel must not have opened the manual once more.
    EXPECT_EQ(manuals(), 3) << ::testing::PrintToString(env().shellRequests);
}

}  // namespace
