/*
 * Checks the command that lists the Python scripts of the Exports folder, lets the user choose one
 * and runs it through the host. Most tests write real files and script the chooser dialog through
 * the driver, then look at the calls the host's Python interface recorded: folder, file name and
 * count. The processor's scan and lookup are also tested directly, as is the presenter, which runs
 * against a fake view. The choice and the dialog's place go from one run to the next through a
 * preferences file. An expectation must be queued before the command runs, because the dialog is
 * answered while the command is running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "DialogLook.h"
#include "UiFixture.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IPythonScript.h"
#include "sdk/NativePath.h"
#include "tools/PythonExport.h"

namespace {

namespace fs = std::filesystem;
using ui::Session;
using D = PythonScriptChooserDialog;

// Program folders and singletons are process-wide, so each test starts with new ones and releases
// them before the base fixture goes.
class PythonExportTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    // An empty file name gives the Exports folder itself.
    fs::path exports() const { return NativePath::ToNative(GetExportsFilePath(TXString())); }
    fs::path preferences() const { return NativePath::ToNative(GetDialogPreferencesPath("PythonExportDialog.txt")); }
    // The names are chosen to catch loose matching: "xa" ends in "a", and "sub2" begins with
    // "sub". Report.PY has its extension in capitals, and notes.txt is no script.
    void WriteScripts()
    {
        for (const char* name : {"Parts.py", "sub/a.py", "sub2/xa.py", "Report.PY", "notes.txt"})
            WriteFileBytes(exports() / name, "print('x')\n");
    }
    std::string Ending(const TXString& text, size_t n) const
    {
        // The size is checked first because s.size() - n is unsigned and would wrap for a shorter
        // text.
        const std::string& s = text.bytes();
        return s.size() < n ? s : s.substr(s.size() - n);
    }
};

TEST_F(PythonExportTest, ScriptsAreFoundInSubFoldersByTheirWholeNames)
{
    WriteScripts();
    // A link may name a file outside the folder: it is not taken.
    WriteFileBytes(userDir() / "outside.py", "import os\n");
    fs::create_symlink(userDir() / "outside.py", exports() / "linked.py");
    LWPythonScriptProcessor processor;
    processor.Scan(GetExportsFilePath(TXString()));
    std::set<std::string> names;
    for (const TXString& name : processor.GetScriptNames())
        names.insert(name.bytes());
    // Only a lower-case ".py" is cut from the name shown, so Report.PY keeps its extension.
    EXPECT_EQ((std::set<std::string>{"Parts", "a", "xa", "Report.PY"}), names);

    // Lookup ignores case, so "A" finds a.py. It compares whole names: "a" must not find xa.py,
    // and an empty name finds nothing.
    struct Case {
        const char* name;
        const char* folderEnding;  // null: not found
    } cases[] = {{"a", "Exports\\sub\\"}, {"xa", "Exports\\sub2\\"}, {"A", "Exports\\sub\\"},
                 {"Report.PY", "LW Resources\\Exports\\"}, {"Parts", "LW Resources\\Exports\\"},
                 {"missing", nullptr}, {"linked", nullptr}, {"", nullptr}};
    for (const Case& c : cases) {
        const TXString folder = processor.FindScriptFolder(c.name);
        if (c.folderEnding)
            EXPECT_EQ(c.folderEnding, Ending(folder, std::string(c.folderEnding).size())) << c.name;
        else
            EXPECT_TRUE(folder.IsEmpty()) << c.name;
    }

    // An extension already there is kept in whatever case it has. "x.pyc" does not end in ".py"
    // and gains it, and an empty name becomes ".py" alone.
    struct Extension {
        const char *in, *out;
    } extensions[] = {{"a", "a.py"}, {"a.py", "a.py"}, {"Report.PY", "Report.PY"}, {"x.pyc", "x.pyc.py"}, {"", ".py"}};
    for (const Extension& e : extensions)
        EXPECT_EQ(std::string(e.out), AppendPyExtension(e.in).bytes()) << e.in;
}

TEST_F(PythonExportTest, OfTwoScriptsOfOneNameTheFirstInWalkOrderRuns)
{
    WriteFileBytes(exports() / "one" / "Dup.py", "1\n");
    WriteFileBytes(exports() / "two" / "Dup.py", "2\n");
    for (bool reversed : {false, true}) {
        // This hook rearranges the entries of a folder as the walk sees them, so the second round
        // reaches "two" before "one" and the lookup has to follow.
        env().entryOrder = [reversed](const std::string&, std::vector<std::string>& names) {
            if (reversed)
                std::reverse(names.begin(), names.end());
        };
        LWPythonScriptProcessor processor;
        processor.Scan(GetExportsFilePath(TXString()));
        EXPECT_EQ(2u, processor.GetScriptNames().GetSize()) << "both are listed";
        EXPECT_EQ(reversed ? "two\\" : "one\\", Ending(processor.FindScriptFolder("Dup"), 4));
    }
}

TEST_F(PythonExportTest, OfTwoScriptsWhoseNamesDifferInCaseTheChosenOneRunsFromItsOwnFolder)
{
    // With case ignored these two file names are equal. The exact name has to win, or choosing
    // "same.PY" would run Same.py, which the walk reaches first in folder a.
    WriteFileBytes(exports() / "a" / "Same.py", "1\n");
    WriteFileBytes(exports() / "b" / "same.PY", "2\n");
    struct Case {
        const char *choice, *folderEnding, *fileName;
    } cases[] = {{"same.PY", "Exports\\b\\", "same.PY"}, {"Same", "Exports\\a\\", "Same.py"}};
    for (const Case& c : cases) {
        driver().expect("PythonScriptChooserDialog", [&](Session& s) {
            s.select(D::kScripts, TXString(c.choice));
            s.ok();
        });
        RunPythonExportCommand();
        // An assertion that ends the test, because back() on an empty list is undefined.
        ASSERT_FALSE(host().pythonScripts().calls.empty()) << c.choice;
        const auto& call = host().pythonScripts().calls.back();
        EXPECT_EQ(c.folderEnding, Ending(call.folder, std::string(c.folderEnding).size())) << c.choice;
        EXPECT_EQ(c.fileName, call.fileName.bytes()) << c.choice;
        // Folder and file name together must name a file on disk, so on a file system that tells
        // case apart a name in the wrong case fails here.
        EXPECT_TRUE(fs::is_regular_file(NativePath::ToNative(call.folder + call.fileName))) << c.choice;
    }
}

TEST_F(PythonExportTest, TheChosenScriptRunsFromItsFolderAndTheChoiceIsRemembered)
{
    WriteScripts();
    driver().expect("PythonScriptChooserDialog", [&](Session& s) {
        s.select(D::kScripts, TXString("xa"));
        s.ok();
    });
    EXPECT_EQ(1, RunPythonExportCommand());
    ASSERT_EQ(1u, host().pythonScripts().calls.size());
    EXPECT_EQ("Exports\\sub2\\", Ending(host().pythonScripts().calls[0].folder, 13));
    EXPECT_EQ("xa.py", host().pythonScripts().calls[0].fileName.bytes());
    // Kept as it was after OK, to be compared byte for byte once the second run has been
    // cancelled.
    const std::string prefs = ReadFileBytes(preferences());
    EXPECT_NE(std::string::npos, prefs.find("DialogXPosition"));
    EXPECT_NE(std::string::npos, prefs.find("ExportScriptID"));

    // The next run selects the same script; Cancel leaves the file as it was and runs nothing.
    TXString shown;
    driver().expect("PythonScriptChooserDialog", [&](Session& s) {
        shown = s.text(D::kScripts);
        s.cancel();
    });
    RunPythonExportCommand();
    EXPECT_EQ("xa", shown.bytes());
    EXPECT_EQ(prefs, ReadFileBytes(preferences()));
    // Still the one call of the first run.
    EXPECT_EQ(1u, host().pythonScripts().calls.size());
}

// Reopened after a run chose a script: the label beside the list, which holds every script and shows
// the one chosen before.
TEST_F(PythonExportTest, TheChooserAsAUserSeesItAfterAChoice)
{
    WriteScripts();
    driver().expect("PythonScriptChooserDialog", [&](Session& s) {
        s.select(D::kScripts, TXString("xa"));
        s.ok();
    });
    ASSERT_EQ(1, RunPythonExportCommand());
    DialogLook look;
    ExpectLook(driver(), "PythonScriptChooserDialog", look);
    RunPythonExportCommand();
    // Four entries are the four scripts, without notes.txt. The raw string begins with a line
    // break, hence the one put before the layout.
    EXPECT_EQ(R"(
1 button 336,36,406,58 "Choose"
2 button 412,36,482,58 "Cancel"
5 static 8,8,160,24 "Choose export type:"
6 combo 162,8,482,28 entries 4 "xa"
)", "\n" + look.layout) << look.layout;
    EXPECT_EQ("", look.overlaps);
}

TEST_F(PythonExportTest, NoScriptToRunAlertsOnlyWhenThePythonInterfaceIsThere)
{
    // An alert is due only where the interface exists but no script is chosen. The row without
    // Python must stay last: the interface is unregistered there and not registered again.
    struct Case {
        const char* what;
        bool scripts;
        const char* storedChoice;
        bool python;
        bool alert;
    } cases[] = {{"no Exports folder", false, nullptr, true, true},
                 {"a stored choice beyond the list", true, "ExportScriptID:9\n", true, true},
                 {"no Python interface", true, "ExportScriptID:9\n", false, false}};
    for (const Case& c : cases) {
        // Passing an error code keeps the removal from throwing when there is nothing to remove,
        // as with the preferences file on the first round.
        std::error_code ignored;
        fs::remove_all(exports(), ignored);
        fs::remove(preferences(), ignored);
        if (c.scripts)
            WriteScripts();
        if (c.storedChoice)
            WriteFileBytes(preferences(), c.storedChoice);
        if (!c.python)
            host().interfaces().Unregister(IID_PythonScript);
        // Alerts pile up over the rounds, so each round counts from here.
        const size_t alertsBefore = alerts().Records().size();
        int choices = -1;
        driver().expect("PythonScriptChooserDialog", [&](Session& s) {
            choices = s.selected(D::kScripts);
            s.ok();
        });
        RunPythonExportCommand();
        EXPECT_EQ(-1, choices) << c.what << ": nothing is selected";
        EXPECT_TRUE(host().pythonScripts().calls.empty()) << c.what;
        // Ends the test on a wrong count, so back() below has a record to read.
        ASSERT_EQ(alertsBefore + (c.alert ? 1 : 0), alerts().Records().size()) << c.what;
        if (c.alert) {
            EXPECT_EQ("Export Datei konnte nicht gefunden werden", alerts().Records().back().text) << c.what;
        }
    }
}

// The presenter against a view that remembers what it was told.
class FakeView : public PythonScriptChooserView {
public:
    void FillNames(const LWTXStringArray& names) override { filled = names.GetSize(); }
    void SelectIndex(int16_t index) override { selected = index; }
    void MoveTo(int16_t px, int16_t py) override
    {
        movedX = px;
        movedY = py;
    }
    // Writes a place even when it returns false, so a presenter that ignores the result would
    // store 0,0.
    bool GetPosition(int16_t& px, int16_t& py) override
    {
        px = x;
        py = y;
        return hasPosition;
    }
    size_t filled = 0;
    // -2 means the presenter never made the call, which keeps it apart from -1, no selection.
    int16_t selected = -2, movedX = -2, movedY = -2, x = 0, y = 0;
    bool hasPosition = true;
};

TEST_F(PythonExportTest, TheChooserReopensWhereOKClosedIt)
{
    // Three presenters take turns on one model, each with a view of its own, like one opening of
    // the dialog after another.
    PythonScriptChooserModel model;
    model.names.Append("a");
    model.names.Append("b");
    FakeView first;
    PythonScriptChooserPresenter presenter(model, first);
    presenter.SetUp();
    EXPECT_EQ(-2, first.movedX) << "no place stored: the host places it";
    // With no stored choice the first script is selected.
    EXPECT_EQ(0, first.selected);
    EXPECT_EQ(2u, first.filled);
    // The place the user dragged the dialog to, which Save asks the view for.
    first.x = 120;
    first.y = 80;
    presenter.Choose(1);
    presenter.Save();

    FakeView second;
    PythonScriptChooserPresenter again(model, second);
    again.SetUp();
    EXPECT_EQ(120, second.movedX);
    EXPECT_EQ(80, second.movedY);
    EXPECT_EQ(1, second.selected);

    // A view without a place stores none, and the next one is not moved.
    second.hasPosition = false;
    again.Save();
    FakeView third;
    PythonScriptChooserPresenter last(model, third);
    last.SetUp();
    EXPECT_EQ(-2, third.movedX);
}

TEST_F(PythonExportTest, DrawableMembersAreTheContainersOwnMembers)
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle group = doc.CreateGroup();
    EXPECT_EQ(0, CountDrawableMembers(group));
    EXPECT_EQ(0, CountDrawableMembers(nullptr));
    doc.AddToContainer(doc.CreateLine(WorldPt(0, 0), WorldPt(10, 0)), group);
    doc.AddToContainer(doc.CreateRectangle(WorldRect(0, 10, 10, 0)), group);
    MCObjectHandle inner = doc.CreateGroup();
    doc.AddToContainer(doc.CreateLine(WorldPt(0, 0), WorldPt(0, 10)), inner);
    doc.AddToContainer(inner, group);
    // A line, a rectangle and the inner group make 3; counting the line inside that group as well
    // would give 4.
    EXPECT_EQ(3, CountDrawableMembers(group)) << "the inner group counts once, its members not";
}

}  // namespace
