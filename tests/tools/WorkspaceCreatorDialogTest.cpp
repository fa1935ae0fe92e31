/*
 * Runs the workspace creator command against scripted dialog sessions and checks what the user
 * sees, what the preferences keep and what reaches the host. A test first queues the dialog's
 * script and the answers of the file and folder choosers, then calls RunWorkspaceCreatorCommand,
 * which plays them; the checks on files, alerts and saved workspaces follow. The fixture puts a
 * workspace, a template and an icon folder below the user folder, so a script just has to choose
 * them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DialogLook.h"
#include "UiFixture.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "sdk/NativePath.h"
#include "tools/WorkspaceCreatorDialog.h"

namespace {

namespace fs = std::filesystem;
using ui::Session;
using D = LWWorkspaceCreatorDialog;

class WorkspaceCreatorDialogTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Singletons and program folders outlive a test, so both are reset before the folders are
        // set up anew; otherwise state of an earlier test could show up here.
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        WriteFileBytes(userDir() / "Workspaces" / "Furniture.vww",
                       "<Workspace><Name>Furniture</Name><MenuBar/><Menus/><MenuItems/><Palettes/></Workspace>\n");
        // One menu without items is enough: the first test finds it again as menu "lindwerk" in
        // the saved workspace.
        WriteFileBytes(userDir() / "Template.xml", "<T><Menu><Name>lindwerk</Name></Menu></T>\n");
        fs::create_directories(userDir() / "Icons");
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    fs::path preferences() const { return NativePath::ToNative(GetDialogPreferencesPath("WorkspaceCreatorDialog.txt")); }
};

TEST_F(WorkspaceCreatorDialogTest, OKWaitsForBothChoicesAndTheNextRunShowsThem)
{
    driver().expect("LWWorkspaceCreatorDialog", [&](Session& s) {
        EXPECT_NE(std::string::npos, s.text(D::kWorkspaceField).bytes().find("Workspaces"));
        // The workspace folder is shown but not open to choice: its field and button stay
        // disabled, so OK, control 1, hangs on the template and the PNG folder.
        EXPECT_FALSE(s.enabled(D::kWorkspaceField));
        EXPECT_FALSE(s.enabled(D::kWorkspaceButton));
        EXPECT_FALSE(s.enabled(1));
        s.click(D::kTemplateButton);
        // "Template.xml" has 12 characters, so this compares the end of the full path in the
        // field.
        EXPECT_EQ("Template.xml", s.text(D::kTemplateField).bytes().substr(s.text(D::kTemplateField).GetLength() - 12));
        EXPECT_FALSE(s.enabled(1)) << "the PNG folder is still missing";
        // Typed text does not count until OK; a chooser's answer replaces it.
        s.set(D::kPNGField, "typed");
        EXPECT_FALSE(s.enabled(1));
        s.click(D::kPNGButton);
        EXPECT_NE(std::string::npos, s.text(D::kPNGField).bytes().find("Icons"));
        EXPECT_TRUE(s.enabled(1));
        s.ok();
    });
    driver().expectFile("Template.xml");
    driver().expectFolder("Icons");
    // 1 is the answer of a successful run; the unreadable template further down gives 0.
    EXPECT_EQ(1, RunWorkspaceCreatorCommand());
    ASSERT_EQ(1u, host().workspaces().saved.size()) << "OK patches the host's workspaces";
    EXPECT_NE(std::string::npos, host().workspaces().saved[0].text.find("menu \"lindwerk\""));
    const std::string prefs = ReadFileBytes(preferences());
    EXPECT_NE(std::string::npos, prefs.find("TemplateFilePath"));
    EXPECT_NE(std::string::npos, prefs.find("PNGFolderPath"));

    // The second run fills both fields from the preferences, so OK is enabled before a click.
    driver().expect("LWWorkspaceCreatorDialog", [&](Session& s) {
        EXPECT_NE(std::string::npos, s.text(D::kTemplateField).bytes().find("Template.xml"));
        EXPECT_NE(std::string::npos, s.text(D::kPNGField).bytes().find("Icons"));
        EXPECT_TRUE(s.enabled(1));
        // A cancelled chooser empties its field and OK waits again.
        s.click(D::kTemplateButton);
        EXPECT_TRUE(s.text(D::kTemplateField).IsEmpty());
        EXPECT_FALSE(s.enabled(1));
        s.cancel();
    });
    // An empty path stands for a cancelled chooser.
    driver().expectFile(TXString());
    RunWorkspaceCreatorCommand();
    EXPECT_EQ(prefs, ReadFileBytes(preferences())) << "Cancel writes nothing";
    EXPECT_EQ(1u, host().workspaces().saved.size());
}

// Reopened on the choices of an earlier run: each label beside its field and button, the fields showing
// the chosen template and icon folder.
TEST_F(WorkspaceCreatorDialogTest, TheDialogAsAUserSeesItAfterAnEarlierRun)
{
    driver().expect("LWWorkspaceCreatorDialog", [&](Session& s) {
        s.click(D::kTemplateButton);
        s.click(D::kPNGButton);
        s.ok();
    });
    driver().expectFile("Template.xml");
    driver().expectFolder("Icons");
    ASSERT_EQ(1, RunWorkspaceCreatorCommand());
    DialogLook look;
    ExpectLook(driver(), "LWWorkspaceCreatorDialog", look);
    RunWorkspaceCreatorCommand();
    const std::string user = NativePath::FromNative(userDir().string()).bytes();
    // The user folder differs from one machine to the next. Each pass replaces one occurrence and
    // searches again from the start, until none is left.
    for (size_t at = look.layout.find(user); at != std::string::npos; at = look.layout.find(user))
        look.layout.replace(at, user.size(), "<user>");
    // Rectangles read left, top, right, bottom: 138,8,538,108 is a field 400 wide and 100 high.
    // Folders show a closing separator, the template file none.
    EXPECT_EQ(R"(
1 button 708,586,836,608 "Edit Workspace"
2 button 842,586,912,608 "Cancel"
10 static 8,8,136,24 "Workspace Folder"
11 edit 138,8,538,108 "<user>\Workspaces\" disabled
12 button 540,8,740,30 "Choose Workspace Folder" disabled
13 static 8,109,144,125 "XML Template File"
14 edit 146,109,546,209 "<user>\Template.xml"
15 button 548,109,756,131 "Choose XML Template File"
16 static 8,210,88,226 "PNG Folder"
17 edit 90,210,490,310 "<user>\Icons\"
18 button 492,210,644,232 "Choose PNG Folder"
)", "\n" + look.layout) << look.layout;
    EXPECT_EQ("", look.overlaps);
}

TEST_F(WorkspaceCreatorDialogTest, ATemplateThatDoesNotReadIsNoSuccess)
{
    // The closing tag breaks off, so the template fails before a workspace is touched: no save, no
    // backup and one alert naming the file.
    WriteFileBytes(userDir() / "Template.xml", "<T><Menu><Name>lindwerk</Name></Me");
    driver().expect("LWWorkspaceCreatorDialog", [&](Session& s) {
        s.click(D::kTemplateButton);
        s.click(D::kPNGButton);
        s.ok();
    });
    driver().expectFile("Template.xml");
    driver().expectFolder("Icons");
    EXPECT_EQ(0, RunWorkspaceCreatorCommand());
    EXPECT_TRUE(host().workspaces().saved.empty());
    EXPECT_FALSE(fs::exists(userDir() / "Workspaces" / "Furniture-WCBackup.vww"));
    ASSERT_EQ(1u, alerts().Records().size());
    EXPECT_NE(std::string::npos, alerts().Records()[0].text.bytes().find("Template.xml"));
}

TEST_F(WorkspaceCreatorDialogTest, CancelOnFirstUseWritesNoPreferences)
{
    driver().expect("LWWorkspaceCreatorDialog", [&](Session& s) { s.cancel(); });
    RunWorkspaceCreatorCommand();
    EXPECT_FALSE(fs::exists(preferences()));
    EXPECT_TRUE(host().workspaces().saved.empty());
    EXPECT_TRUE(alerts().Records().empty());
}

}  // namespace
