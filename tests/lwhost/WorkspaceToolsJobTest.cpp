// The user jobs data/Workspaces/Create.uiscript (the command WorkspaceCreator over a copy of the sample
// program workspace) and data/PythonExport.uiscript (the command PythonExport), run through lwhost as a
// user runs them.

#include "HostFixture.h"

#include <filesystem>
#include <sstream>
#include <string>

#include "SampleJobs.h"
#include "sdk/NativePath.h"

namespace {

namespace fs = std::filesystem;

// Runs two commands through the host on files copied into the test's own folders: WorkspaceCreator
// on copies of one sample workspace, and PythonExport on a copy of the sample Exports folder.
// CreatorJob lays out the folders and returns the options; a test may still change these before it
// starts the run. The checks then compare the host's textual report with the files left on disk.
class WorkspaceToolsJobTest : public HostFixture {
protected:
    fs::path workspaces() const { return userDir() / "workspaces"; }
    // The creator's job over copies of the sample program workspace under the given names.
    HostOptions CreatorJob(std::initializer_list<const char*> names)
    {
        // The script names the template beside the user folder, as in the checkout (lwuser/ beside data/).
        const fs::path data = userDir().parent_path() / "data" / "Workspaces";
        // Only the parent is made here, because the recursive copy creates the last folder itself
        // but not the ones above it. The copy throws if a file is already there, so the job can be
        // prepared only once per test folder.
        fs::create_directories(data.parent_path());
        fs::copy(SampleFile("Workspaces"), data, fs::copy_options::recursive);
        fs::create_directories(workspaces());
        // Each name gets the same bytes, so a difference between two workspaces after the run
        // comes from the run. The names must differ, since copy_file throws on an existing target.
        for (const char* name : names)
            fs::copy_file(SampleFile("lwpatch/program/workspaces/Furniture.vww"), workspaces() / name);
        HostOptions job = SampleJob(userDir());
        job.commands = {"WorkspaceCreator"};
        job.uiScript = (data / "Create.uiscript").string();
        // The UI transcript goes to the output stream, where the tests look for alerts, dialogs
        // and the workspace listing.
        job.uiLog = "-";
        return job;
    }
};

TEST_F(WorkspaceToolsJobTest, TheTemplatesMenusAndPaletteAreAddedToTheUsersWorkspace)
{
    const HostOptions job = CreatorJob({"Furniture.vww"});
    // The local variable hides the method of the same name, hence the explicit this.
    const fs::path workspaces = this->workspaces();
    std::ostringstream out, err;
    ASSERT_EQ(0, RunHostJobApart(job, out, err)) << err.str() << out.str();
    const std::string report = out.str();
    EXPECT_NE(std::string::npos, report.find("alert [inform] Arbeitsumgebung/en erfolgreich modifiziert")) << report;
    // One unbroken string pins the order, the nesting and the shortcut together: an item moved,
    // added between or indented differently fails the check.
    EXPECT_NE(std::string::npos, report.find("    menu \"lindwerk\"\n"
                                             "      item 206 \"EditUnit\" key E+1\n"
                                             "      separator\n"
                                             "      item 207 \"PartLayout\"\n"
                                             "      item 0 \"Lists\"\n"
                                             "        menu \"Lists\"\n"
                                             "          item 208 \"CuttingList\"\n"
                                             "          item 209 \"Costing\"\n"))
        << report;
    EXPECT_NE(std::string::npos, report.find("    palette \"LW Tools\" corner 1 at 20,120 size 180x240\n"
                                             "      tool set \"Cabinets\" icon 79 bytes\n"
                                             "        tool 1 \"Unit\"\n"
                                             "        tool 2 \"Unit3D\"\n"))
        << report;
    // The backup must equal the untouched sample byte for byte, which holds only if it is taken
    // before the workspace is changed. Its name puts "-WCBackup" between stem and extension.
    EXPECT_EQ(ReadFileBytes(SampleFile("lwpatch/program/workspaces/Furniture.vww")),
              ReadFileBytes(workspaces / "Furniture-WCBackup.vww"));
    EXPECT_NE(std::string::npos, ReadFileBytes(workspaces / "Furniture.vww").find("<DisplayName>lindwerk</DisplayName>"));
    EXPECT_TRUE(fs::exists(userDir() / "lw" / "Data" / "Logs" / "Workspace-Furniture.txt"));
}

TEST_F(WorkspaceToolsJobTest, AWorkspaceTheHostRefusesIsSkippedTheOthersArePatchedAndTheRunFails)
{
    // The two spellings also cover letter case: the refusal "open:a.vww" has to hit the file
    // A.vww, and B.VWW has to count as a workspace despite its capital extension.
    HostOptions job = CreatorJob({"A.vww", "B.VWW"});
    job.workspaceRefusals = {"open:a.vww"};
    std::ostringstream out, err;
    // The command fails, naming the workspace it could not patch, in place of the closing message.
    ASSERT_EQ(1, RunHostJobApart(job, out, err)) << err.str() << out.str();
    const std::string report = out.str();
    EXPECT_NE(std::string::npos, report.find("command WorkspaceCreator: result 0 (failed)")) << report;
    EXPECT_NE(std::string::npos, report.find("alert [critical] These workspaces could not be patched: A.vww")) << report;
    EXPECT_EQ(std::string::npos, report.find("erfolgreich")) << report;
    // A refused workspace leaves no trace: no backup, no listing after the run, and its bytes
    // still those of the sample. B.VWW is listed although the refused A.vww was in the same run.
    EXPECT_FALSE(fs::exists(workspaces() / "A-WCBackup.vww"));
    EXPECT_EQ(std::string::npos, report.find("/A.vww after the run")) << report;
    EXPECT_NE(std::string::npos, report.find("/B.VWW after the run")) << report;
    EXPECT_EQ(ReadFileBytes(SampleFile("lwpatch/program/workspaces/Furniture.vww")), ReadFileBytes(workspaces() / "A.vww"));

    std::string error;
    HostOptions parsed;
    // This part needs no host run: the option parser is called directly. The count of 3 includes
    // the program name, and the cast only fits the parser's char** parameter, so the literals must
    // not be written to. The prefix "close:" is refused, and the message has to show the accepted
    // form.
    const char* argv[] = {"lwhost", "--workspace-refuse", "close:x"};
    EXPECT_FALSE(ParseHostOptions(3, const_cast<char**>(argv), parsed, error));
    EXPECT_NE(std::string::npos, error.find("open:FILE")) << error;
}

TEST_F(WorkspaceToolsJobTest, TheChosenExportScriptIsHandedToPythonWithItsFolder)
{
    // The sample installation's Exports folder, as the first start copies it into the data folder.
    fs::create_directories(userDir() / "lw" / "LW Resources");
    fs::copy(SampleFile("lindwerk/lw/LW Resources/Exports"), userDir() / "lw" / "LW Resources" / "Exports",
             fs::copy_options::recursive);
    HostOptions job = SampleJob(userDir());
    job.commands = {"PythonExport"};
    job.uiScript = SampleFile("PythonExport.uiscript").string();
    job.uiLog = "-";
    std::ostringstream out, err;
    ASSERT_EQ(0, RunHostJobApart(job, out, err)) << err.str() << out.str();
    const std::string report = out.str();
    EXPECT_NE(std::string::npos, report.find("dialog PythonScriptChooserDialog \"Export...\" (layout)")) << report;
    EXPECT_NE(std::string::npos, report.find("entries \"Parts\"")) << report;
    // The host records the script instead of running it, so the test needs no Python. Folder and
    // file arrive separately: the folder, ending in a slash, passes through NativePath before the
    // comparison, while "Parts.py" is compared as it stands. In the chooser the same script
    // appears as "Parts", without its extension.
    EXPECT_NE(std::string::npos,
              report.find("python script (recorded, not run): folder \"" +
                          NativePath::FolderFromNative(userDir().string() + "/lw/LW Resources/Exports/").bytes() +
                          "\" file \"Parts.py\""))
        << report;
}

}  // namespace
