// The menu commands whose logic is the library's own, run through the registration table as the host
// runs them: the workpiece appearance's host commands, the support page's address, the remote-support
// program, the prepared commands that do not run when the preparation fails, and the key lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "LWNCBoards/export/WerkstueckDarstellenDialog.h"
#include "bodies/IClassesManager.h"
#include "core/text/CommandTitles.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/KeyValueStore.h"
#include "dialogs/VersionInfoDialog.h"
#include "host/HeadlessHost.h"
#include "host/document/HostDrawing.h"
#include "registration/MenuCommandHandlers.h"
#include "registration/Registration.h"
#include "resources/StringTable.h"
#include "sdk/NativePath.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostPluginObjects.h"
#include "tools/CustomPartCuttingListInfo.h"

namespace {

class MenuCommandHandlersTest : public UiFixture {
protected:
    void SetUpFolders()
    {
        env().programFolder = (SourceDir() / "data").string() + "/";
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        stringtable::ClearOverrides();
        ReleaseProgramFolders();
        UiFixture::TearDown();
    }
    std::vector<std::string> HostCommands()
    {
        std::vector<std::string> runs;
        for (const HostApplication::CommandRun& run : host().application().commandRuns)
            runs.push_back(run.name.bytes() + " " + std::to_string(run.subItem) + (run.result == 0 ? "" : " failed"));
        return runs;
    }
};

TEST_F(MenuCommandHandlersTest, TheWorkpieceAppearanceRunsTheHostCommandsOfTheChoiceInOrder)
{
    SetUpFolders();
    struct Case {
        int choice;
        bool ok;
        std::vector<std::string> commands;
    };
    const Case cases[] = {
        {0, true, {"LW Reintegrate 3D routings 0", "LW Discard 3D routings 0", "Standard Views 1", "Fit To Objects 0"}},
        {1, true, {"LW Create 3D routings 0", "LW Reintegrate 3D routings 0", "Standard Views 2", "Fit To Objects 0"}},
        {2, true,
         {"LW Reintegrate 3D routings 0", "LW Create 3D routings 0", "LW Subtract 3D routings 0", "Standard Views 8",
          "Fit To Objects 0"}},
        {2, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        host().application().commandRuns.clear();
        driver().expect("WerkstueckDarstellenDialog", [&](ui::Session& s) {
            s.check(WerkstueckDarstellenDialog::kPlain2D + c.choice);
            c.ok ? s.ok() : s.cancel();
        });
        EXPECT_TRUE(RunWorkpieceAppearance()) << "true also when cancelled";
        EXPECT_EQ(HostCommands(), c.commands);
    }

    // A host that lacks one of the commands fails that request; the next ones still run.
    host().application().knownCommands.erase("LW Discard 3D routings");
    host().application().commandRuns.clear();
    driver().expect("WerkstueckDarstellenDialog", [&](ui::Session& s) { s.check(WerkstueckDarstellenDialog::kPlain2D).ok(); });
    EXPECT_EQ(1, RunRegisteredCommand("WorkpieceAppearance"));
    EXPECT_EQ(HostCommands(), (std::vector<std::string>{"LW Reintegrate 3D routings 0", "LW Discard 3D routings 0 failed",
                                                        "Standard Views 1", "Fit To Objects 0"}));
}

TEST_F(MenuCommandHandlersTest, APreparedCommandDoesNotRunWhenThePreparationFails)
{
    for (const bool prepared : {false, true}) {
        int runs = 0;
        const int32_t answer = RunPreparedCommand([&] { return prepared; }, [&] { return ++runs > 0; });
        EXPECT_EQ(answer, prepared ? 1 : 0);
        EXPECT_EQ(runs, prepared ? 1 : 0);
    }
}

// The commands that work on the document's units and materials prepare it first: the catalogue updates
// that the preparation runs (a new installation's fittings tables, the automatic import of the catalogue
// text files) are in place before the command reads them. Dialogs are cancelled.
TEST_F(MenuCommandHandlersTest, TheCommandsOnTheDocumentPrepareItFirst)
{
    SetUpFolders();
    const TXString installed = GetResourceBuildDate();
    ASSERT_FALSE(installed.IsEmpty());
    const struct {
        const char* name;
        const char* dialog;  // cancelled; null: none comes
        bool planView;       // the NC export asks for the plan view first
    } cases[] = {
        {"Unit", "EditDialog", false},
        {"EditUnitPolygon", "EditDialog", false},
        {"ShowMaterials", "ShowMaterialsDialog", false},
        {"ArcSmoothing", nullptr, false},
        {"NCExport", "NCExportDialogLW", true},
        {"DeriridExport", "DeriridDialog", true},
        {"UpdateObjects", nullptr, false},
        {"ChangeFronts", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.planView)
            alerts().QueueAnswer(1, "Top/Plan");
        if (c.dialog)
            driver().expect(c.dialog, [](ui::Session& s) { s.cancel(); });
        // As after a new installation: its fittings tables are still to be taken over.
        SetFittingsUpdate("");
        RunRegisteredCommand(c.name);
        EXPECT_EQ(installed.bytes(), GetFittingsUpdate().bytes()) << "the document was not prepared";
    }
}

// A host short of memory refuses the folders record: the data folder cannot be found, so the commands
// that read it answer "not done" to the host's run instead of going on with empty paths.
TEST_F(MenuCommandHandlersTest, CommandsThatNeedTheDataFolderAnswerNotDoneWithoutTheFoldersRecord)
{
    host().memory().RefuseBlocksOver(sizeof(ProgramFoldersRecord) - 1);
    for (const char* name : {"PolygonalUnit", "MaterialExchange", "CopyPartMaterials", "PartLayout", "NCExport",
                             "NCAcceptanceTest", "DeriridExport", "CuttingListExport", "CuttingListAssignment",
                             "EditUnitOutline", "ChangeFronts"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(0, RunRegisteredCommand(name));
    }
    host().memory().RefuseBlocksOver(0);
}

// What the host's run counts: the project item chooser is done with nothing to assign, the companion
// program without its configuration is not (and says why).
TEST_F(MenuCommandHandlersTest, CommandsAnswerWhetherTheyRan)
{
    // A user folder after its first start: the polygonal unit command begins with the resource-path check.
    env().programFolder = (SourceDir() / "data").string() + "/";
    ASSERT_EQ(1, RunRegisteredCommand("CheckProgramFolders"));
    // The polygonal unit command prepares the document, which reads the workshop's preferences.
    WriteFileBytes(userDir() / "lw" / "LW Resources" / "Settings" / "WorkshopPreferences.txt", "AutoImport:\t0\r\n");
    struct Case {
        const char* name;
        int32_t answer;
        const char* alert;  // null: none
    };
    const Case cases[] = {
        {"Assign Project Item...", 1, nullptr},
        {"PolygonalUnit", 1, nullptr},
        {"CompanionProgram", 0, "Error #[-87]: XML error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        alerts().ClearRecords();
        EXPECT_EQ(c.answer, RunRegisteredCommand(c.name));
        if (c.alert) {
            ASSERT_EQ(alerts().Records().size(), 1u);
            EXPECT_EQ(alerts().Records()[0].text.bytes(), c.alert);
        } else {
            EXPECT_TRUE(alerts().Records().empty());
        }
    }
}

// A first start in a user folder whose LWResourcePath.txt names a data folder of its own: every command
// below checks that file before anything else, so no default data folder is made beside it and nothing
// it reads is missing. Dialogs are cancelled; a command may still say that nothing is selected.
TEST_F(MenuCommandHandlersTest, OnAFirstStartEachCommandReadsTheConfiguredDataFolder)
{
    env().programFolder = (SourceDir() / "data").string() + "/";
    ASSERT_EQ(1, RunRegisteredCommand("CheckProgramFolders"));
    const std::filesystem::path lw = userDir() / "lw";
    const std::filesystem::path shop = MoveDataFolderAside(userDir());
    WriteFileBytes(shop / "Settings" / "WorkshopPreferences.txt", "AutoImport:\t0\r\n");
    const struct {
        const char* name;
        const char* dialog;  // cancelled; null: none comes
    } cases[] = {
        {"ConvertOldCabinets", nullptr}, {"Assign Project Item...", nullptr}, {"CreateNCMachinings", nullptr},
        {"CreateWorktop", nullptr}, {"Frame from polygon", nullptr}, {"Edit Frame Profiles", nullptr},
        {"Save Frame as Symbol", nullptr}, {"CreateContour", nullptr}, {"MaterialFavorites", "FavoritesDialog"},
        {"ShowMaterials", "ShowMaterialsDialog"}, {"ArticleImport", "ArtikelstammImportierenDialog"},
        {"CompanionProgram", nullptr}, {"EditUnit", "EditDialog"}, {"EditUnitPolygon", "EditDialog"},
        {"Unit", "EditDialog"}, {"ArcSmoothing", nullptr}, {"DocumentPresets", "DocumentPrefDialog"},
        {"WorkspaceCreator", "LWWorkspaceCreatorDialog"}, {"PythonExport", "PythonScriptChooserDialog"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        alerts().ClearRecords();
        if (c.dialog)
            driver().expect(c.dialog, [](ui::Session& s) { s.cancel(); });
        RunRegisteredCommand(c.name);
        for (const AlertRecord& alert : alerts().Records())
            EXPECT_EQ(alert.text.bytes().find("Error accessing"), std::string::npos) << alert.text.bytes() << " "
                                                                                    << alert.advice.bytes();
        EXPECT_FALSE(std::filesystem::exists(lw / "LW Resources")) << "the default data folder was made";
        std::filesystem::remove_all(lw / "LW Resources");
    }
}

// With its configuration and its program the companion runs, and the host's run counts the command done;
// the program's result is shown.
TEST_F(MenuCommandHandlersTest, TheCompanionProgramCommandIsDoneWhenTheProgramRan)
{
    // A user folder after its first start: the command begins with the resource-path check.
    env().programFolder = (SourceDir() / "data").string() + "/";
    ASSERT_EQ(1, RunRegisteredCommand("CheckProgramFolders"));
    WriteFileBytes(userDir() / "lw" / "Data" / "cfgxapp.xml",
                   "<?xml version=\"1.0\"?><lw><application name=\"ZIDurizad\"><start exe=\"x\" cfg=\"p.xml\"/>"
                   "<stdparams><outputdir>out</outputdir><outputfile>r.xml</outputfile></stdparams></application></lw>");
    const std::filesystem::path program = userDir() / "program";
    const std::filesystem::path companion = program / "lindwerk" / "ZIDurizad";
    std::filesystem::create_directories(companion.parent_path());
    WriteFileBytes(companion, "#!/bin/sh\nprintf 'ZIDurizad\\n'\nmkdir -p \"$(dirname \"$1\")/out\"\n"
                              "printf '%s' '<lw><files><file name=\"oak\"/></files></lw>' > \"$(dirname \"$1\")/out/r.xml\"\n"
                              "sleep 0.1\n");
    std::filesystem::permissions(companion, std::filesystem::perms::owner_all);
    env().programFolder = program.string() + "/";
    alerts().ClearRecords();
    EXPECT_EQ(1, RunRegisteredCommand("CompanionProgram"));
    ASSERT_EQ(alerts().Records().size(), 1u);
    EXPECT_EQ(alerts().Records()[0].text.bytes(), "Result #1: FILE: oak; PATH: ; URL: ; FINISHED: false");
}

TEST_F(MenuCommandHandlersTest, TheSupportPageQueryIsPercentEncoded)
{
    SetUpFolders();
    WriteFileBytes(NativePath::ToNative(GetConfigurationsFilePath("Miscellaneous.txt")),
                   "MakerServer:https://www.example.com/\r\nSupportServer:https://support.example.com\r\n");
    host().application().serialNumber = "SN 12/34";
    const std::string address = BuildSupportPageAddress().bytes();
    EXPECT_EQ(address.rfind("https://support.example.com/en/lindwerk-en/support-form/?sn=SN%2012%2F34&os=", 0), 0u)
        << address;
    const size_t os = address.find("&os=");
    const size_t version = address.find("&version=");
    ASSERT_NE(version, std::string::npos) << address;
    EXPECT_EQ(address.substr(os, version - os).find(' '), std::string::npos) << "no blank in the system's name";

    // The command opens it in the browser (recorded by the host); an empty serial number leaves its key.
    host().application().serialNumber = "";
    env().shellRequests.clear();
    EXPECT_EQ(1, RunRegisteredCommand("SupportPage"));
    ASSERT_EQ(env().shellRequests.size(), 1u);
    EXPECT_NE(env().shellRequests[0].find("?sn=&os="), std::string::npos) << env().shellRequests[0];
}

TEST_F(MenuCommandHandlersTest, AMissingRemoteSupportProgramGivesOneLogLineAndNothingElse)
{
    SetUpFolders();
    const int32_t before = LWLogger::Instance().CountEntries();
    EXPECT_EQ(1, RunRegisteredCommand("RemoteSupport"));
    EXPECT_TRUE(env().shellRequests.empty());
    int lines = 0;
    for (int32_t i = before; i < LWLogger::Instance().CountEntries(); ++i)
        lines += LWLogger::Instance().GetEntry(size_t(i)).GetText().Find("remote-support program") != TXString::npos;
    EXPECT_EQ(lines, 1);

    // Present, it is started with no arguments.
    const std::filesystem::path program = userDir() / "program";
    std::string relative = GetCommonString(kCommonRemoteSupportProgram).bytes();
    std::replace(relative.begin(), relative.end(), '\\', '/');
    const std::filesystem::path installed = program / relative;
    std::filesystem::create_directories(installed.parent_path());
    WriteFileBytes(installed, "x");
    env().programFolder = program.string() + "/";
    EXPECT_EQ(1, RunRegisteredCommand("RemoteSupport"));
    ASSERT_EQ(env().shellRequests.size(), 1u);
    EXPECT_EQ(std::filesystem::path(env().shellRequests[0]), installed);
}

TEST_F(MenuCommandHandlersTest, TheWorkspaceCreatorRowOpensTheCreatorDialog)
{
    SetUpFolders();
    driver().expect("LWWorkspaceCreatorDialog", [](ui::Session& s) { s.cancel(); });
    EXPECT_EQ(1, RunRegisteredCommand("WorkspaceCreator")) << "cancelled, it changes no workspace";
}

TEST_F(MenuCommandHandlersTest, ANewCustomUnitGroupIsWrittenOnOkAndNothingOnCancel)
{
    SetUpFolders();
    const std::filesystem::path folder = userDir() / "lw" / "LW Resources" / "Settings" / "CustomComponents";
    driver().expect("CreateCustomUnitGroupDialog", [](ui::Session& s) { s.set(5, TXString("Bench")).cancel(); });
    EXPECT_EQ(0, RunRegisteredCommand("NewCustomUnitGroup"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Bench.txt"));
    driver().expect("CreateCustomUnitGroupDialog", [](ui::Session& s) { s.set(5, TXString("Bench")).ok(); });
    EXPECT_EQ(1, RunRegisteredCommand("NewCustomUnitGroup"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Bench.txt"));
}

TEST_F(MenuCommandHandlersTest, PartDimensioningOpensTheCustomPartsDialogForACustomPartAndTheCabinetsOtherwise)
{
    SetUpFolders();
    driver().expect("DimensionDlg", [](ui::Session& s) { s.ok(); });
    EXPECT_EQ(1, RunRegisteredCommand("PartDimensioning"));

    ASSERT_TRUE(host().PluginObjects().RegisterPluginType(kCustomPartTypeName, {}, nullptr));
    MCObjectHandle part = host().PluginObjects().CreatePluginObject(kCustomPartTypeName, WorldPt(0, 0), 0);
    host().drawing().SetSelected(part, true);
    driver().expect("CustomPartDimensionDialog", [](ui::Session& s) { s.cancel(); });
    EXPECT_EQ(0, RunRegisteredCommand("PartDimensioning"));
    EXPECT_NE(TranscriptText().find("dialog CustomPartDimensionDialog"), std::string::npos) << TranscriptText();
}

TEST_F(MenuCommandHandlersTest, TheHeadlessHostsUndoStateQueryIsTheJobs)
{
    const CommandUndoEntry empty[] = {{0, 0, 0, 0}};
    for (const bool accepts : {false, true}) {
        host().drawing().SetAcceptsActionWithoutUndo(accepts);
        uint8_t handled = 9;
        SetUpCommandUndo(12, empty, handled);
        EXPECT_EQ(handled, accepts ? 1 : 0);
    }
}

TEST_F(MenuCommandHandlersTest, KeyListsAreReadByTextId)
{
    EXPECT_EQ(GetPresetKeyString(23165).bytes(), "BaenderArtikelNr");
    EXPECT_EQ(GetDrawerKeyString(19261).bytes(), "SchubladenTyp");
    EXPECT_EQ(GetDrawerKeyString(19228).bytes(), "DuebelArtikelNr");
}

}  // namespace
