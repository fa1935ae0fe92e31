// The NC export dialog under the callback driver: the template folder, the pages, the preference files
// and what the export run reads through AbstractNCExportDialog once the dialog closed.

#include <algorithm>
#include <filesystem>
#include <map>

#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "UiFixture.h"

#include "LWNCBoards/export/NCExportDialogLW.h"
#include "LWNCBoards/export/NCExportFormatTabView.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/export/NCExportTabView.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/export/NCSettingsTabView.h"
#include "LWNCBoards/export/NCVariablenTabView.h"
#include "LWNCBoards/export/NCWerkzeugeTabView.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "core/settings/HostInformation.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "fittings/lists/SchrankInstances.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CarcassRecord.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/NativePath.h"

using namespace ui;
namespace fs = std::filesystem;

namespace {

using Tab = NCExportTabView;

// Each test gets fresh program folders, an English language file and an empty template folder. The
// helpers are static where they need no fixture state, so a test or a dialog callback can use them
// freely. Most tests write templates and preference files, run the dialog through the driver, and
// then read the dialog object and the files it left.
class NCExportDialogTest : public UiFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first. The singleton registry and the program folders are then
        // reset before the new folders are set up, so that nothing kept from an earlier test
        // answers with that test's paths.
        UiFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        // The tests compare English texts, and the variables page picks the part marked with the
        // language code. With EN, the label "Material [DE:Werkstoff] [EN:Stock]" is shown as
        // "Stock: ".
        WriteFileBytes(NativePath::ToNative(GetDataFolder() + "Language.txt"), "Code:EN\r\n");
        // The folder starts out empty, so a test sees just the templates it writes itself. The
        // test of the missing folder has to remove it again.
        fs::create_directories(Templates());
    }
    void TearDown() override
    {
        // This takes down in the reverse direction: the program folders and singletons set up here
        // go first, and the base fixture, on which they were built, goes last.
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    static fs::path Templates() { return NativePath::ToNative(GetCamlinkerFilePath("NC Export")); }
    // The same folder as Templates(), but in the program's own path notation with backslashes.
    // Expected template paths and alert texts are built from this one, while file operations use
    // the native path.
    static TXString TemplatesText() { return GetCamlinkerFilePath("NC Export"); }
    // An empty name gives the folder itself, since the name is just appended to "NC Export\".
    static fs::path Preferences(const char* name)
    {
        return NativePath::ToNative(GetDialogPreferencesPath(TXString("NC Export\\") + name));
    }
    // Missing parent folders are made first, so a test can write "Beta/Beta.tmpl" without creating
    // the subfolder beforehand.
    static void Write(const fs::path& path, const std::string& bytes)
    {
        fs::create_directories(path.parent_path());
        WriteFileBytes(path, bytes);
    }
    static std::string Read(const fs::path& path) { return fs::exists(path) ? ReadFileBytes(path) : std::string("<none>"); }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
    // Without an alert this gives an empty string, as back() must not be called on an empty list.
    std::string LastAlert() { return alerts().Records().empty() ? std::string() : alerts().Records().back().text.bytes(); }
    static std::vector<std::string> Column(Session& s, int list, size_t column)
    {
        // A row with too few cells adds an empty string instead of being skipped, so index i of
        // the result stays row i of the list.
        std::vector<std::string> cells;
        for (const auto& row : s.control(list)->rows)
            cells.push_back(column < row.cells.size() ? row.cells[column].text.bytes() : std::string());
        return cells;
    }
    // Runs the dialog of the command with the callback; answers whether it was confirmed.
    bool RunDialog(NCExportDialogLW& dialog, const std::function<void(Session&)>& callback)
    {
        // The order matters: the pages must exist before the dialog opens, and the callback must
        // be waiting under the dialog's class name before Run() opens it. The callback works while
        // Run() is still going on, so what the export reads is checked after this returns.
        dialog.CreateTabs();
        driver().expect("NCExportDialogLW", callback);
        return dialog.Run();
    }
};

// One template with what the pages react to: both info sections bring up their check boxes, and
// the three EXPORT blocks become three rows of the formats list. The blocks differ on purpose: a
// placeholder in capitals that is replaced, one in mixed case that is kept as text, and one
// without a placeholder but with the fittings switch on.
const char* const kAlpha =
    "DESCRIPTION: Alpha router\r\n"
    "EXTENSION: .nc\r\n"
    "BEGIN ARBEITSINFO\r\nline\r\nEND ARBEITSINFO\r\n"
    "BEGIN ZUSCHNITTSINFO\r\nline\r\nEND ZUSCHNITTSINFO\r\n"
    "BEGIN EFGROUP\r\n"
    "BEGIN EXPORT\r\nTemplate: [?NCTEMPLATEDIR]parts.xls\r\nOutput: out.xls\r\nEND EXPORT\r\n"
    "BEGIN EXPORT\r\nTemplate: [?NCTemplateDir]kept.xls\r\nOutput: kept.csv\r\nCategory: cutting list\r\nEND EXPORT\r\n"
    "BEGIN EXPORT\r\nTemplate: third.xls\r\nFittings: 1\r\nEND EXPORT\r\n"
    "END EFGROUP\r\n";

// The counterpart to kAlpha: its export formats come from a separate file named by EXPORTFORMAT,
// and it has a production list but no cutting section. Changing between the two shows whether the
// pages really reload.
const char* const kBeta =
    "DESCRIPTION: Beta machine\r\n"
    "EXPORTFORMAT: lists.efgroup\r\n"
    "BEGIN PRODUKTIONSLISTE\r\nline\r\nEND PRODUKTIONSLISTE\r\n";

// ---------------------------------------------------------------------------------------------
// Template folder

TEST_F(NCExportDialogTest, TemplateFolderOffersFilesAndSubfoldersAndWantsOneTemplatePerSubfolder)
{
    // Thirteen entries are laid out here and six names are expected. Alpha and Delta come from
    // files, and Beta, Gamma, Empty and again Delta from subfolders. A subfolder is offered
    // whatever it holds; whether it has exactly one template is looked at when it is selected.
    Write(Templates() / "Alpha.tmpl", kAlpha);
    Write(Templates() / "LW_Test.tmpl", kAlpha);
    Write(Templates() / "Beta" / "Beta.TMPL", kBeta);
    Write(Templates() / "Gamma" / "a.tmpl", kAlpha);
    Write(Templates() / "Gamma" / "b.tmpl", kAlpha);
    Write(Templates() / "Empty" / "readme.txt", "");
    Write(Templates() / "Delta.tmpl", kAlpha);
    Write(Templates() / "Delta" / "d.tmpl", kAlpha);
    // These folders hold supporting files or internal things and must not show up as templates.
    // "lw_intern" in small letters and "LW_Test.tmpl" in capitals show that the LW_ names are left
    // out in either letter case.
    for (const char* folder : {"Tools", "Archiv", "lw_intern", "Variables", "ExportFormat", "NC Filenames"})
        fs::create_directories(Templates() / folder);

    NCExportDialogLW dialog(false);
    // The list can be filled and a template selected without opening the dialog, so this test
    // needs no driver callback.
    dialog.FillTemplateList();
    std::vector<std::string> names;
    for (size_t i = 0; i < dialog.GetTemplateNames().GetSize(); ++i)
        names.push_back(dialog.GetTemplateNames().GetAt(i).bytes());
    // The order in which a folder lists its entries is not fixed, so the names are sorted before
    // the comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{"Alpha", "Beta", "Delta", "Delta", "Empty", "Gamma"}), names)
        << "Delta is offered as file and as folder";

    dialog.SelectTemplate("Alpha");
    const NCTemplateInfo& alpha = dialog.GetTemplateInfo();
    EXPECT_TRUE(alpha.valid && alpha.fileFlag);
    EXPECT_EQ(TemplatesText() + "\\Alpha.tmpl", alpha.templateFile);
    // For a template that is a file directly in the template folder, the tools, file names and
    // export formats are looked up in the shared subfolders beside it.
    EXPECT_EQ("NC Export\\Tools", alpha.toolsFolder.bytes());
    EXPECT_EQ("NC Export\\NC Filenames", alpha.ncFileNamesFolder.bytes());
    EXPECT_EQ("NC Export\\ExportFormat", alpha.exportFormatFolder.bytes());

    dialog.SelectTemplate("Beta");
    EXPECT_TRUE(dialog.GetTemplateInfo().valid);
    EXPECT_FALSE(dialog.GetTemplateInfo().fileFlag);
    EXPECT_TRUE(dialog.GetTemplateInfo().templateFile.EndsWith("Beta\\Beta.TMPL"));
    // The file was written as "Beta.TMPL", with the extension in capitals. The plain byte search
    // differs between letter cases, so it shows that the name comes from the directory and was not
    // put together from the template's name.
    EXPECT_TRUE(dialog.GetTemplateInfo().templateFile.bytes().find("Beta\\Beta.TMPL") != std::string::npos)
        << "the found name keeps its letter case";
    // A template with a folder of its own has its variables there, and not in the shared
    // "Variables" folder.
    EXPECT_EQ("NC Export\\Beta", dialog.GetTemplateInfo().variablesFolder.bytes());

    dialog.SelectTemplate("Delta");
    EXPECT_FALSE(dialog.GetTemplateInfo().fileFlag) << "a folder wins over the file of the same name";
    EXPECT_TRUE(dialog.GetTemplateInfo().valid);
    EXPECT_TRUE(alerts().Records().empty());

    // Both cases fail for opposite reasons, two templates and none, and each must tell the user by
    // an alert and leave a line in the NC log. The wordings differ slightly, and only the alert
    // ends with a full stop, which is added in the comparison below.
    const struct {
        const char* name;
        std::string alert;
        std::string log;
    } invalid[] = {
        {"Gamma", "More than one template file found in directory ", "More than one template found in directory: "},
        {"Empty", "No template file found in directory ", "No template found in directory: "},
    };
    for (const auto& c : invalid) {
        dialog.SelectTemplate(c.name);
        const std::string folder = (TemplatesText() + "\\" + c.name).bytes();
        EXPECT_FALSE(dialog.GetTemplateInfo().valid) << c.name;
        EXPECT_TRUE(dialog.GetTemplateInfo().templateFile.IsEmpty()) << c.name;
        EXPECT_EQ(c.alert + folder + ".", LastAlert());
        const NCLogger& log = NCLogger::Instance();
        // The entry just written is the last one, at index count - 1. Looking at the last entry
        // alone keeps the check independent of what was logged before.
        EXPECT_EQ(c.log + folder, log.GetEntry(log.GetCount() - 1).GetText().bytes());
    }

    // An empty name is a deselection and not a mistake: the template info is emptied, paths
    // included, and the number of alerts stays the same.
    const size_t alertsBefore = alerts().Records().size();
    dialog.SelectTemplate(TXString());
    EXPECT_FALSE(dialog.GetTemplateInfo().valid);
    EXPECT_TRUE(dialog.GetTemplateInfo().templatePath.IsEmpty() && dialog.GetTemplateInfo().toolsFolder.IsEmpty());
    EXPECT_EQ(alertsBefore, alerts().Records().size());
}

TEST_F(NCExportDialogTest, MissingTemplateFolderGivesAnEmptyPopupAndNothingValid)
{
    // SetUp() has made this folder, so it is taken away to get the state of an installation
    // without templates.
    fs::remove_all(Templates());
    NCExportDialogLW dialog(false);
    // Run() answers whether the dialog was confirmed and says nothing about the template. OK gives
    // true here although nothing could be selected, so a caller has to look at
    // GetTemplateInfo().valid as well.
    EXPECT_TRUE(RunDialog(dialog, [](Session& s) {
        EXPECT_EQ(0u, s.control(NCExportDialogLW::kTemplatePopup)->entries.size());
        s.ok();
    }));
    EXPECT_FALSE(dialog.GetTemplateInfo().valid);
    // With no valid template the key is left out, so no empty name is stored for the next time.
    EXPECT_FALSE(Has(Read(Preferences("NCExport.txt")), "SelectedTemplate"));
}

// ---------------------------------------------------------------------------------------------
// The command and the dialog

TEST_F(NCExportDialogTest, ExpertModeShowsSixPagesOtherwiseThree)
{
    Write(Templates() / "Alpha.tmpl", kAlpha);
    // Either the shift key or the configuration file is enough for expert mode. Shift gives six
    // pages even against "ExpertMode:0", and a null config stands for no file at all, which counts
    // like 0.
    const struct {
        bool shift;
        const char* config;
        size_t pages;
    } cases[] = {{false, nullptr, 3}, {true, nullptr, 6}, {true, "ExpertMode:0\r\n", 6}, {false, "ExpertMode:1\r\n", 6},
                 {false, "ExpertMode:0\r\n", 3}};
    for (const auto& c : cases) {
        // The file of the round before must go, or the cases with a null config would run on old
        // settings.
        fs::remove(Preferences("NCExportConfig.txt"));
        if (c.config)
            Write(Preferences("NCExportConfig.txt"), c.config);
        env().modifierKeys.shift = c.shift;
        // Written anew in each round, so that the exact comparison after Cancel starts from known
        // contents. "Alpha router" in the dialog shows that the stored template was in fact
        // selected on opening.
        Write(Preferences("NCExport.txt"), "SelectedTemplate:Alpha\r\nFileName:kept\r\n");
        driver().expect("NCExportDialogLW", [&](Session& s) {
            EXPECT_EQ("NC-Output...", s.title().bytes());
            EXPECT_EQ("Export", s.text(1).bytes());
            EXPECT_EQ("Cancel", s.text(2).bytes());
            EXPECT_EQ(c.pages, s.control(NCExportDialogLW::kTabControl)->entries.size()) << c.shift;
            EXPECT_EQ("Alpha router", s.text(NCExportDialogLW::kDescription).bytes());
            s.cancel();
        });
        EXPECT_FALSE(RunNCExportCommand());
        EXPECT_EQ("SelectedTemplate:Alpha\r\nFileName:kept\r\n", Read(Preferences("NCExport.txt"))) << "Cancel writes nothing";
    }
    // The key state belongs to the test environment and not to the loop, so it is released once
    // the cases are done.
    env().modifierKeys.shift = false;
}

TEST_F(NCExportDialogTest, RotatedPlanViewRefusesBothCommandsWithOneAlert)
{
    // Any value other than 0 in this preference stands for a rotated plan view here; both commands
    // check it before they make a dialog.
    host().application().preferences[HostPreference::kPlanRotation] = 1;
    // This run must not be reached. If a command called it, the failure is recorded, and the
    // returned true would also upset the check that the command answers false.
    const NCExportRun noRun = [](AbstractNCExportDialog&) {
        ADD_FAILURE() << "no dialog";
        return true;
    };
    const struct {
        std::function<bool()> command;
        const char* alert;
    } cases[] = {
        {[&] { return RunNCExportCommand(noRun); }, "The NC export cannot be run from rotated top/plan views."},
        {[&] {
             return RunDeriridExport(noRun, []() -> DeriridDialog* {
                 ADD_FAILURE() << "no dialog is made";
                 return nullptr;
             });
         },
         "The Deririd export cannot be run from rotated top/plan views."},
    };
    for (const auto& c : cases) {
        const size_t before = alerts().Records().size();
        EXPECT_FALSE(c.command());
        // An ASSERT, because the lines below read the last alert: with no new one they would look
        // at the alert of the previous case, or call back() on an empty list.
        ASSERT_EQ(before + 1, alerts().Records().size());
        EXPECT_EQ(c.alert, LastAlert());
        EXPECT_TRUE(Has(alerts().Records().back().advice.bytes(), "Please reset the top/plan view rotation to 0"));
    }
}

// ---------------------------------------------------------------------------------------------
// The Deririd variant

fs::path DeriridPreferences(const char* name)
{
    // The Deririd export keeps its preferences in a folder of its own. The function has the same
    // signature as the fixture's Preferences(), so a test can go through both by pointer in one
    // loop.
    return NativePath::ToNative(GetDialogPreferencesPath(TXString("NC Deririd\\") + name));
}

TEST_F(NCExportDialogTest, DeriridDialogHasTwoPagesAndItsFixedTemplateEvenForTheExpert)
{
    // Alpha is a proper template for the NC export and must still not be offered here, as the
    // Deririd dialog takes the one named "Deririd FXM".
    Write(Templates() / "Alpha.tmpl", kAlpha);
    Write(Templates() / "Deririd FXM.tmpl", "DESCRIPTION: Deririd line programs\r\nEXTENSION: .txt\r\n"
                                            "BEGIN ARBEITSINFO\r\nline\r\nEND ARBEITSINFO\r\n");
    Write(Preferences("NCExport.txt"), "SelectedTemplate:Alpha\r\n");
    // Everything that would give the NC export six pages is switched on, the configuration of both
    // folders and the shift key below. The two pages expected later are thus fixed and do not come
    // from a missing setting.
    for (auto* prefs : {&Preferences, &DeriridPreferences})
        Write(prefs("NCExportConfig.txt"), "ExpertMode:1\r\n");
    // The stored template and folder strategy are keys this dialog does not use. They are put in
    // to show that they neither change the selection nor reach the run, and that they are gone
    // after OK; the file name is a key it does use.
    Write(DeriridPreferences("NCExport.txt"), "SelectedTemplate:Alpha\r\nFileName:fxm\r\nFolderStrategy:2\r\n");
    env().modifierKeys.shift = true;

    driver().expect("DeriridDialog", [&](Session& s) {
        EXPECT_EQ("Deririd Export...", s.title().bytes());
        EXPECT_EQ("Export", s.text(1).bytes());
        EXPECT_EQ(2u, s.control(NCExportDialogLW::kTabControl)->entries.size());
        ASSERT_EQ(1u, s.control(NCExportDialogLW::kTemplatePopup)->entries.size());
        EXPECT_EQ("Deririd FXM", s.text(NCExportDialogLW::kTemplatePopup).bytes());
        EXPECT_FALSE(s.enabled(NCExportDialogLW::kTemplatePopup));
        EXPECT_EQ("Deririd line programs", s.text(NCExportDialogLW::kDescription).bytes());
        EXPECT_EQ("fxm", s.text(Tab::kName).bytes()) << "the export page reads its own keys";
        // These items are not hidden but never made, so the lookup gives null. Code shared with
        // the NC export must therefore cope with their absence.
        for (int item : {Tab::kWorkList, Tab::kCuttingInfo, Tab::kCumulate, Tab::kGroupNone, Tab::kFormattingFolders})
            EXPECT_EQ(nullptr, s.control(item)) << item;
        s.ok();
    });
    bool ran = false;
    // The dialog is read inside the run function because the command owns it and deletes it on the
    // way out. After RunDeriridExport() returns there is no dialog left to ask.
    EXPECT_TRUE(RunDeriridExport([&](AbstractNCExportDialog& dialog) {
        ran = dialog.Run();
        EXPECT_TRUE(dialog.IsDeriridExport());
        EXPECT_TRUE(dialog.GetTemplateInfo().valid);
        EXPECT_EQ("Deririd FXM", dialog.GetTemplateInfo().templateName.bytes());
        EXPECT_EQ(0, dialog.GetTemplateSettings().GetCount());
        EXPECT_FALSE(dialog.CreateWorkList()) << "no check box for it";
        // The stored strategy was 2, but without the grouping radios the run reads 0.
        EXPECT_EQ(0, dialog.GetFolderStrategy());
        EXPECT_EQ(0u, dialog.GetExportFormats().GetCount());
        return ran;
    }));
    env().modifierKeys.shift = false;
    EXPECT_TRUE(ran);
    EXPECT_EQ("SelectedTemplate:Alpha\r\n", Read(Preferences("NCExport.txt"))) << "the NC export's file is not touched";
    const std::string prefs = Read(DeriridPreferences("NCExport.txt"));
    // OK writes the file without the keys of the missing items, so even the values that stood
    // there before do not stay. The file name and the export kind, whose items exist, are written
    // as usual.
    for (const char* key : {"SelectedTemplate", "FolderStrategy", "FormattingFolderStrategy"})
        EXPECT_FALSE(Has(prefs, key)) << key << prefs;
    EXPECT_TRUE(Has(prefs, "FileName:fxm\r\n") && Has(prefs, "ExportArt:2\r\n")) << prefs;
}

TEST_F(NCExportDialogTest, DeriridDialogWithoutItsTemplateOffersNothing)
{
    Write(Templates() / "Alpha.tmpl", kAlpha);
    // The folder is removed first, so that finding it at the end proves the dialog made it.
    fs::remove_all(DeriridPreferences(""));
    driver().expect("DeriridDialog", [](Session& s) {
        EXPECT_EQ(0u, s.control(NCExportDialogLW::kTemplatePopup)->entries.size());
        s.ok();
    });
    // The run confirms the dialog but answers false, and the command passes on that answer: its
    // result is the one of the run and not of the dialog.
    EXPECT_FALSE(RunDeriridExport([](AbstractNCExportDialog& dialog) {
        EXPECT_TRUE(dialog.Run());
        EXPECT_FALSE(dialog.GetTemplateInfo().valid);
        return false;
    }));
    EXPECT_TRUE(fs::is_directory(DeriridPreferences(""))) << "made by the page set-up";
}

// Counts its deletions, so that the command's way out can be seen.
class CountedDeriridDialog : public DeriridDialog {
public:
    // The counter is held by reference and belongs to the test, so it must outlive the dialog. It
    // has to live outside, because the object itself can no longer be asked after its deletion.
    explicit CountedDeriridDialog(int& deleted) : fDeleted(deleted) {}
    // The command deletes through a DeriridDialog pointer. The count goes up just because the
    // destructor is virtual.
    ~CountedDeriridDialog() override { ++fDeleted; }

private:
    int& fDeleted;
};

TEST_F(NCExportDialogTest, DeriridCommandDeletesItsDialogOnEveryWayOut)
{
    Write(Templates() / "Deririd FXM.tmpl", "EXTENSION: .txt\r\n");
    // The three ways out: the user cancels, the export runs through, or the export throws after
    // the dialog was confirmed.
    const struct {
        const char* name;
        bool confirm;
        bool fails;
    } cases[] = {{"cancel", false, false}, {"export", true, false}, {"failing run", true, true}};
    for (const auto& c : cases) {
        int deleted = 0;
        // The driver is told the name of the derived class, as this is the dialog that opens here.
        driver().expect("CountedDeriridDialog", [&](Session& s) { c.confirm ? s.ok() : s.cancel(); });
        const NCExportRun run = [&](AbstractNCExportDialog& dialog) {
            const bool confirmed = dialog.Run();
            // The exception comes after Run(), when the dialog is already closed but still owned
            // by the command. It must pass through to the caller, and the dialog must be deleted
            // on the way.
            if (c.fails)
                throw std::runtime_error("export failed");
            return confirmed;
        };
        // Makes a new dialog on each call and hands it over. The test keeps no pointer to it and
        // must not delete it.
        const auto make = [&] { return new CountedDeriridDialog(deleted); };
        if (c.fails)
            EXPECT_THROW(RunDeriridExport(run, make), std::runtime_error);
        else
            EXPECT_EQ(c.confirm, RunDeriridExport(run, make)) << c.name;
        // Exactly 1 is wanted: 0 would be a leak and 2 a double deletion.
        EXPECT_EQ(1, deleted) << c.name;
    }
    CountedDeriridDialog* dialog = nullptr;
    DeleteAndClear(dialog);
    EXPECT_EQ(nullptr, dialog) << "a null pointer is left alone";
}

TEST_F(NCExportDialogTest, CancelWritesTheNCLogOnlyWhenItHasEntries)
{
    Write(Templates() / "Alpha.tmpl", kAlpha);
    Write(Templates() / "Deririd FXM.tmpl", "EXTENSION: .txt\r\n");
    // The cancel log goes to the user folder, not to the preferences folder that the other tests
    // look at.
    const fs::path user = NativePath::ToNative(GetUserFolder());
    const fs::path cancelLog = user / "LWNCLogCancel.txt";
    // What the set-up logs counts (the NC export's settings page notes missing settings); an error entry
    // asks nothing: the user already chose not to export.
    const struct {
        const char* dialog;
        const char* entry;
        bool error;
        // The text that the log file must contain, or null when no file may be written. The
        // Deririd dialog has no settings page that could log something during set-up, so its case
        // without an entry is the one that leaves no file.
        const char* written;
    } cases[] = {{"NCExportDialogLW", nullptr, false, "Setting not found: "},
                 {"NCExportDialogLW", "kept for the user", false, "kept for the user"},
                 {"DeriridDialog", nullptr, false, nullptr},
                 {"DeriridDialog", "KEPT_SECTION", true, "KEPT_SECTION"}};
    for (const auto& c : cases) {
        // Each case starts without old files and with an empty log. The logger is shared by the
        // whole program, so entries left from the case before would otherwise bring about a file.
        fs::remove_all(user);
        NCLogger::Instance().Clear();
        if (c.entry)
            c.error ? LogRequiredSection(c.entry) : LogMessage(c.entry);
        driver().expect(c.dialog, [](Session& s) { s.cancel(); });
        bool exported = false;
        // The assignment is also the return value: the command gets the answer of the dialog, and
        // the test can check afterwards that it was a Cancel.
        const NCExportRun run = [&](AbstractNCExportDialog& dialog) { return exported = dialog.Run(); };
        EXPECT_FALSE(std::string(c.dialog) == "DeriridDialog" ? RunDeriridExport(run) : RunNCExportCommand(run));
        EXPECT_FALSE(exported);
        // The log is emptied whether or not a file was written, so that the next export does not
        // begin with old entries.
        EXPECT_EQ(0, NCLogger::Instance().GetCount()) << c.dialog;
        if (c.written)
            EXPECT_TRUE(Has(Read(cancelLog), c.written)) << c.dialog << Read(cancelLog);
        else
            EXPECT_FALSE(fs::exists(cancelLog)) << c.dialog << Read(cancelLog);
    }

    // A log that cannot be written is named in the run log and emptied all the same.
    fs::remove_all(user);
    // A folder takes the name of the log file, so opening it for writing fails. With something
    // inside, it is not an empty folder that could simply be deleted either.
    fs::create_directories(cancelLog / "in the way");
    LogMessage("lost");
    driver().expect("NCExportDialogLW", [](Session& s) { s.cancel(); });
    EXPECT_FALSE(RunNCExportCommand());
    EXPECT_EQ(0, NCLogger::Instance().GetCount());
    bool reported = false;
    // Other messages may have been logged before or after, so all entries are searched for the
    // file name instead of just the last.
    for (int i = 0; i < LWLogger::Instance().CountEntries(); ++i)
        reported = reported || LWLogger::Instance().GetEntry(size_t(i)).GetText().Contains("LWNCLogCancel.txt");
    EXPECT_TRUE(reported);
}

TEST_F(NCExportDialogTest, StoredTemplateMustBeAListedOne)
{
    Write(Templates() / "Alpha.tmpl", kAlpha);
    Write(Templates() / "Beta" / "Beta.tmpl", kBeta);
    Write(Templates() / "x.tmpl", kAlpha);
    // The stored text is looked up among the listed names and is not made into a path. "x" is a
    // listed template, but "..\x" is no name in the list, so it counts as unknown just like
    // "Unknown" does.
    for (const char* stored : {"..\\x", "..\\..\\x", "Unknown"}) {
        Write(Preferences("NCExport.txt"), std::string("SelectedTemplate:") + stored + "\r\n");
        NCExportDialogLW dialog(false);
        EXPECT_TRUE(RunDialog(dialog, [&](Session& s) {
            // Without a match the first entry is selected, so the dialog opens with a usable
            // template.
            EXPECT_EQ(0, s.selected(NCExportDialogLW::kTemplatePopup)) << stored;
            s.ok();
        }));
        // Which template comes first depends on how the folder is listed, so the comparison is
        // with entry 0 of the list and not with a fixed name.
        EXPECT_EQ(dialog.GetTemplateNames().GetAt(0), dialog.GetTemplateInfo().templateName) << stored;
        EXPECT_TRUE(dialog.GetTemplateInfo().templateFile.BeginsWith(TemplatesText().view())) << stored;
    }
}

TEST_F(NCExportDialogTest, OkWithAnInvalidTemplateStoresNoTemplate)
{
    Write(Templates() / "Gamma" / "a.tmpl", kAlpha);
    Write(Templates() / "Gamma" / "b.tmpl", kAlpha);
    // Gamma is a listed name, so unlike an unknown one it is selected again on opening. Its two
    // template files then make it invalid and raise the alert.
    Write(Preferences("NCExport.txt"), "SelectedTemplate:Gamma\r\n");
    NCExportDialogLW dialog(false);
    EXPECT_TRUE(RunDialog(dialog, [](Session& s) { s.ok(); }));
    EXPECT_FALSE(dialog.GetTemplateInfo().valid);
    const std::string prefs = Read(Preferences("NCExport.txt"));
    // Just the template's key is left out; the export page still writes its own, such as the
    // export kind below. The next dialog therefore does not open on the invalid template again.
    EXPECT_FALSE(Has(prefs, "SelectedTemplate")) << prefs;
    EXPECT_TRUE(Has(prefs, "ExportArt:2")) << prefs;
    EXPECT_TRUE(Has(LastAlert(), "More than one template file"));
}

TEST_F(NCExportDialogTest, TemplateChangeReloadsDescriptionFormatsAndListBoxes)
{
    Write(Templates() / "Alpha.tmpl", kAlpha);
    Write(Templates() / "Beta" / "Beta.tmpl", kBeta);
    Write(Templates() / "Beta" / "lists.efgroup", "BEGIN EXPORT\r\nTemplate: [?NCTEMPLATEDIR]beta.xls\r\nEND EXPORT\r\n");
    Write(Preferences("NCExport.txt"), "SelectedTemplate:Alpha\r\n");
    // The folder put in for [?NCTEMPLATEDIR] is the one that holds the template file: the template
    // folder itself for Alpha, and the subfolder for Beta.
    const std::string alphaFolder = (TemplatesText() + "\\").bytes();
    const std::string betaFolder = (TemplatesText() + "\\Beta\\").bytes();
    constexpr int kFormats = NCExportFormatTabView::kList;

    NCExportDialogLW dialog(false);
    EXPECT_TRUE(RunDialog(dialog, [&](Session& s) {
        // Two templates are listed in an order that is not fixed. Asking for the index of the
        // selected one gives the other as 1 - alpha, whichever comes first.
        const int alpha = s.selected(NCExportDialogLW::kTemplatePopup);
        const int beta = 1 - alpha;
        EXPECT_EQ("Alpha router", s.text(NCExportDialogLW::kDescription).bytes());
        // The placeholder is matched by letter case: the one in capitals becomes the folder, while
        // "[?NCTemplateDir]" stays in the text as written.
        EXPECT_EQ((std::vector<std::string>{alphaFolder + "parts.xls", "[?NCTemplateDir]kept.xls", "third.xls"}),
                  Column(s, kFormats, 1));
        // No check file exists yet for this template, and then every format is switched on.
        EXPECT_EQ((std::vector<std::string>{"Check", "Check", "Check"}), Column(s, kFormats, 0)) << "first sight";
        // Column 4 shows the fittings switch, which only the third block sets.
        EXPECT_EQ((std::vector<std::string>{"", "", "Check"}), Column(s, kFormats, 4));
        EXPECT_TRUE(s.visible(Tab::kWorkList));
        EXPECT_TRUE(s.visible(Tab::kCuttingInfo));
        s.check(Tab::kWorkList).check(Tab::kCuttingInfo).check(Tab::kCumulate);

        // Selecting a row of this list toggles its check, so row 1 goes from on to off. The page
        // must be brought up first, as a user would do.
        s.tab(NCExportDialogLW::kTabControl, 2).selectRows(kFormats, {1});
        EXPECT_EQ((std::vector<std::string>{"Check", "", "Check"}), Column(s, kFormats, 0));

        s.select(NCExportDialogLW::kTemplatePopup, beta);
        EXPECT_EQ("Beta machine", s.text(NCExportDialogLW::kDescription).bytes());
        // Beta's row comes from lists.efgroup, which is found in the template's own subfolder.
        EXPECT_EQ((std::vector<std::string>{betaFolder + "beta.xls"}), Column(s, kFormats, 1));
        // An item counts as visible only while its page is shown, so the export page has to be
        // chosen before its check boxes are looked at.
        s.tab(NCExportDialogLW::kTabControl, 0);
        EXPECT_TRUE(s.visible(Tab::kWorkList)) << "PRODUKTIONSLISTE alone counts as a work list section";
        EXPECT_FALSE(s.visible(Tab::kCuttingInfo));

        s.select(NCExportDialogLW::kTemplatePopup, alpha);
        // The checks of Alpha were kept when it was left, although nothing was confirmed yet.
        // Coming back does not start again with every format on.
        EXPECT_EQ((std::vector<std::string>{"Check", "", "Check"}), Column(s, kFormats, 0)) << "A's choice was kept";
        s.ok();
    }));
    // Each template has a file of its own, with one numbered line for each row. The row toggled
    // above is the 0 in Checked1.
    EXPECT_EQ("Checked0:1\r\nChecked1:0\r\nChecked2:1\r\n", Read(Preferences("NC_Alpha_EFGROUP.txt")));
    // Beta is written too, although Alpha is selected at OK: the checks of each template visited
    // in the dialog are stored.
    EXPECT_EQ("Checked0:1\r\n", Read(Preferences("NC_Beta_EFGROUP.txt")));
    EXPECT_TRUE(fs::exists(Preferences("NCExportFormat.txt")));
    // The settings are gathered from the closed dialog; its pages still answer with the values
    // they had at OK.
    NCExportSettings settings(dialog);
    ASSERT_EQ(3u, settings.exportFormats.GetCount());
    EXPECT_FALSE(settings.exportFormats.Get(1).active);
    EXPECT_TRUE(settings.createWorkList && settings.createCuttingInfo && settings.cumulateCuttingInfo);
    EXPECT_TRUE(Has(Read(Preferences("NCExport.txt")), "SelectedTemplate:Alpha\r\n"));
}

TEST_F(NCExportDialogTest, CancelKeepsTheListLayoutButNotTheChecks)
{
    Write(Templates() / "Alpha.tmpl", kAlpha);
    NCExportDialogLW dialog(false);
    EXPECT_FALSE(RunDialog(dialog, [](Session& s) {
        // The toggled row gives Cancel something to throw away. The layout of the list is a matter
        // of looks and is written all the same, while the checks and the page's choices are not.
        s.tab(NCExportDialogLW::kTabControl, 2).selectRows(NCExportFormatTabView::kList, {0});
        s.cancel();
    }));
    EXPECT_TRUE(fs::exists(Preferences("NCExportFormat.txt")));
    EXPECT_FALSE(fs::exists(Preferences("NC_Alpha_EFGROUP.txt")));
    EXPECT_FALSE(fs::exists(Preferences("NCExport.txt")));
}

// ---------------------------------------------------------------------------------------------
// Export page

TEST_F(NCExportDialogTest, ExportPageRulesAndWhatTheRunReads)
{
    Write(Templates() / "Alpha.tmpl", kAlpha);
    // Unusable values are stored on purpose: strategies outside their choices and a folder that
    // does not exist. Each must fall back to its default without an alert or a refusal to open.
    Write(Preferences("NCExport.txt"), "FolderStrategy:7\r\nFormattingFolderStrategy:2\r\nFormatierungAusVorgabe:1\r\n"
                                       "ExportFolder:C:\\gone\\\r\n");
    // Without a backslash at the end, as the folder chooser hands it over. The run must read it
    // with one, which is checked below.
    const TXString chosen = NativePath::FromNative(userDir().string()) + "\\NC";
    fs::create_directories(userDir() / "NC");
    fs::create_directories(userDir() / "Docs");
    env().standardFolders["Documents"] = (userDir() / "Docs").string();
    // If this were empty, the comparison of the folder field below would pass with two empty texts
    // and prove nothing.
    ASSERT_FALSE(GetDocumentsFolder().IsEmpty());

    NCExportDialogLW dialog(false);
    EXPECT_TRUE(RunDialog(dialog, [&](Session& s) {
        EXPECT_EQ(1, s.checked(Tab::kGroupNone)) << "FolderStrategy 7 is ignored";
        EXPECT_EQ(0, s.checked(Tab::kFormattingFolders)) << "FormattingFolderStrategy 2 is ignored";
        EXPECT_EQ(1, s.checked(Tab::kAllOnLayer));
        EXPECT_FALSE(s.enabled(Tab::kAllPartsFrom)) << "no units";
        EXPECT_FALSE(s.enabled(Tab::kOnlySelected));
        EXPECT_EQ(GetDocumentsFolder(), s.text(Tab::kFolder)) << "a stored folder that is gone";
        EXPECT_EQ("program", s.text(Tab::kName).bytes());

        // Formatting radios.
        s.check(Tab::kAsSpecified);
        // The formatting choices are radio buttons. The items beneath them depend on the choice:
        // "as specified" disables them all, "no part" leaves the two finished size switches, and
        // "all parts" opens the rest.
        EXPECT_EQ(0, s.checked(Tab::kAllParts));
        for (int item : {Tab::kSeparate, Tab::kAddLength, Tab::kAddWidth, Tab::kJoining, Tab::kJointingAdd,
                         Tab::kOppositeFinished, Tab::kMainFinished})
            EXPECT_FALSE(s.enabled(item)) << item;
        s.check(Tab::kNoPart);
        EXPECT_TRUE(s.enabled(Tab::kOppositeFinished) && s.enabled(Tab::kMainFinished));
        EXPECT_FALSE(s.enabled(Tab::kSeparate) || s.enabled(Tab::kAddLength));
        // The items open one after another: "all parts" enables the separate switch, and the
        // jointing add can be typed only once joining is checked.
        s.check(Tab::kAllParts).check(Tab::kSeparate).check(Tab::kJoining);
        EXPECT_TRUE(s.enabled(Tab::kJointingAdd));

        // Amount.
        s.set(Tab::kAmount, 0.0);
        // Item 1 is the Export button. An amount of 0 locks it and explains why in the message
        // line, and a valid amount must undo both.
        EXPECT_FALSE(s.enabled(1));
        EXPECT_EQ("No. should be greater than '0'.", s.text(Tab::kMessage).bytes());
        s.set(Tab::kAmount, 3.0);
        EXPECT_TRUE(s.enabled(1));
        EXPECT_EQ("", s.text(Tab::kMessage).bytes());

        // The answer has to be waiting before the click, because the click opens the folder
        // chooser at once.
        driver().expectFolder(chosen);
        s.click(Tab::kChoose);
        s.set(Tab::kName, "Typed").set(Tab::kLengthLimit, 700.0).set(Tab::kWidthLimit, 300.0);
        s.set(Tab::kAddLength, 4.0).set(Tab::kAddWidth, 5.0).set(Tab::kJointingAdd, 1.5);
        s.check(Tab::kIgnoreWithoutRoutings).check(Tab::kShowPrograms).check(Tab::kOppositeFinished);
        s.check(Tab::kMainFinished).check(Tab::kGroupByMaterial).check(Tab::kFormattingFolders);
        s.ok();
    }));
    NCExportSettings settings(dialog);
    // The run gets the folder with a backslash at the end, so that a file name can be appended
    // directly.
    EXPECT_EQ(chosen + "\\", settings.exportFolder);
    EXPECT_EQ("Typed", settings.programName.bytes());
    EXPECT_EQ("Typed", settings.exportName.bytes());
    // 2 stands for all objects on the layer, which was the choice on opening and was not changed.
    EXPECT_EQ(2, settings.exportKind);
    // "All parts" together with the separate switch gives mode 3.
    EXPECT_EQ(3, settings.formattingMode);
    EXPECT_EQ(3, settings.amount);
    EXPECT_DOUBLE_EQ(700, settings.lengthLimit);
    EXPECT_DOUBLE_EQ(300, settings.widthLimit);
    EXPECT_DOUBLE_EQ(4, settings.addLength);
    EXPECT_DOUBLE_EQ(5, settings.addWidth);
    EXPECT_DOUBLE_EQ(1.5, settings.jointingAdd);
    EXPECT_TRUE(settings.useJointing && settings.ignorePartsWithoutRoutings && settings.openExportFolder);
    EXPECT_TRUE(settings.oppositeSideFinishedSize && settings.mainSideFinishedSize);
    // The template offers a work list, so the box is there; it counts only when checked.
    EXPECT_FALSE(settings.createWorkList) << "not checked";
    // "Group by material" is 2, and the box for dedicated formatting folders gives the 1 of the
    // next line. These replace the unusable 7 and 2 of the stored file.
    EXPECT_EQ(2, settings.folderStrategy);
    EXPECT_EQ(1, settings.formattingFolderStrategy);
    EXPECT_TRUE(settings.templateInfo.valid);
    EXPECT_EQ("Alpha", settings.templateInfo.templateName.bytes());
    EXPECT_TRUE(settings.layerPrefix.IsEmpty());
    EXPECT_TRUE(settings.chosenUnits.empty());

    const std::string prefs = Read(Preferences("NCExport.txt"));
    // The length limit of 700 is stored as MinWidth and the width limit of 300 as MinHeight, so
    // the keys do not go by the labels of the page. These two are compared without the line end,
    // which leaves open how the number is written after its whole part.
    for (const char* line : {"SelectedTemplate:Alpha\r\n", "ExportArt:2\r\n", "FileName:Typed\r\n", "MinWidth:700",
                             "MinHeight:300", "FormatierungAusVorgabe:0\r\n", "ArbeitsinfoStueckzahl:3\r\n",
                             "FolderStrategy:2\r\n", "FormattingFolderStrategy:1\r\n"})
        EXPECT_TRUE(Has(prefs, line)) << line << "\n" << prefs;
    // Position 0 means the very start of the file, a stricter check than merely finding the key.
    EXPECT_EQ(0u, prefs.find("SelectedTemplate:")) << "written first";
}

// Units on part layout layers: a fixture that can build cabinet units.
class NCExportUnitsTest : public NCExportDialogTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since it makes the data folder into which the files
        // below are written.
        NCExportDialogTest::SetUp();
        const fs::path configurations = fs::path(NativePath::ToNative(GetDataFolder())) / "Configurations";
        WriteFileBytes(configurations / "Miscellaneous.txt", "# settings\r\n");
        Write(fs::path(NativePath::ToNative(GetDataFolder())) / "Favorites" / "Material.txt", "# favourites\r\n");
        Write(fs::path(NativePath::ToNative(GetDataFolder())) / "Favorites" / "FrontDesign.txt", "# front design\r\n");
        // The type must be known to the drawing before PlaceUnit() can create an object of it.
        host().drawing().RegisterPluginType("LW Cabinet", {}, nullptr);
        Write(Templates() / "Alpha.tmpl", kAlpha);
    }
    // The unit id comes from a formula that just repeats the name, so units placed with the same
    // name share an id. Name and formula are set before WriteRecords(), which puts them on the new
    // object; the object is made while the drawing layer is active.
    void PlaceUnit(const char* name)
    {
        CabinetUnit unit;
        unit.GetCarcassRecord()->SetName(name);
        unit.SetUnitIdFormula("'[?UNITNAME]'");
        unit.WriteRecords(nullptr, CADObject(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0)));
    }
};

// Two cabinets of one name: the part layout gives the later one layers of its own, "Base unit (2)", so each
// is a row of one cabinet and its programs go into a folder of its own; a third of the name without layers
// of its own stays counted with the first.
TEST_F(NCExportUnitsTest, CabinetsOfOneNameAreRowsOfTheirOwn)
{
    IHostClasses& classes = Host().Classes();
    const MCObjectHandle drawing = classes.CreateLayer("Drawing");
    classes.SetActiveLayer(drawing);
    for (int i = 0; i < 3; ++i)
        PlaceUnit("Base unit");
    // "Other (2)-Parts" follows the numbered pattern but belongs to no unit in the drawing, so it
    // must give no row.
    for (const char* layer : {"Base unit-Parts", "Base unit (2)-Parts", "Other (2)-Parts"})
        classes.CreateLayer(layer);
    classes.SetActiveLayer(drawing);

    NCExportDialogLW dialog(false);
    EXPECT_TRUE(RunDialog(dialog, [&](Session& s) {
        // A cell holds the name and the count with a tab between them. Of the three cabinets one
        // goes to the numbered layer, which leaves 3 - 1 = 2 for the plain name.
        EXPECT_EQ((std::vector<std::string>{"Base unit\t2", "Base unit (2)\t1"}), Column(s, Tab::kUnitList, 0));
        s.ok();
    }));
}

TEST_F(NCExportUnitsTest, UnitsOfPartLayoutLayersAndTheirNames)
{
    IHostClasses& classes = Host().Classes();
    const MCObjectHandle drawing = classes.CreateLayer("Drawing");
    classes.SetActiveLayer(drawing);
    PlaceUnit("Kitchen");
    // Spelled in small letters, this unit still counts with "Kitchen", which makes 2.
    PlaceUnit("kitchen");
    PlaceUnit("Hall");
    // Each layer tests one rule: "-Unit" and "-Parts" both name a unit, "Kitchen" lacks the
    // ending, "Bath-Unit" has no unit in the drawing, and "Hall-unit" shows that the ending is
    // accepted in small letters.
    for (const char* layer : {"Kitchen-Unit", "Kitchen-Parts", "Kitchen", "Bath-Unit", "Hall-unit"})
        classes.CreateLayer(layer);
    classes.SetActiveLayer(drawing);

    NCExportDialogLW dialog(false);
    EXPECT_TRUE(RunDialog(dialog, [&](Session& s) {
        // There is a row for each matching layer and not for each unit, so Kitchen appears twice,
        // each time with the count of 2. The rows are sorted by name.
        EXPECT_EQ((std::vector<std::string>{"Hall\t1", "Kitchen\t2", "Kitchen\t2"}), Column(s, Tab::kUnitList, 0));
        s.set(Tab::kName, "Typed");
        s.check(Tab::kAllPartsFrom);
        EXPECT_EQ("Hall", s.text(Tab::kName).bytes()) << "row 0 is selected";
        s.selectRows(Tab::kUnitList, {1, 2});
        // Several rows have no single name to offer, so the program gets the general "Units". The
        // count field is locked too, because it edits one row.
        EXPECT_EQ("Units", s.text(Tab::kName).bytes());
        EXPECT_FALSE(s.enabled(Tab::kUnitCount));
        EXPECT_FALSE(s.enabled(Tab::kAmount));
        s.check(Tab::kAllOnLayer);
        EXPECT_EQ("Typed", s.text(Tab::kName).bytes()) << "the typed name comes back";
        s.check(Tab::kAllPartsFrom).selectRows(Tab::kUnitList, {1});
        EXPECT_EQ("Kitchen", s.text(Tab::kName).bytes());
        EXPECT_TRUE(s.enabled(Tab::kUnitCount));
        s.set(Tab::kUnitCount, 5.0);
        // The new count goes to the selected row alone; the other Kitchen row keeps its 2.
        EXPECT_EQ((std::vector<std::string>{"Hall\t1", "Kitchen\t5", "Kitchen\t2"}), Column(s, Tab::kUnitList, 0));
        s.check(Tab::kDeleteLayers);
        s.ok();
    }));
    NCExportSettings settings(dialog);
    EXPECT_EQ(1, settings.exportKind);
    EXPECT_TRUE(settings.deletePartLayoutLayers);
    // Only the selected row is handed to the run, with the count typed for it.
    ASSERT_EQ(1u, settings.chosenUnits.size());
    EXPECT_EQ("Kitchen", settings.chosenUnits[0].unitName.bytes());
    EXPECT_EQ(5, settings.chosenUnits[0].count);
    using Counts = LWDictionary<TXString, int32_t>;
    // The cast reaches the dictionary's own GetCount(), the number of different names, as opposed
    // to GetCount(name), the number of objects with that name. Here these are two names, with 2
    // and 1 objects.
    EXPECT_EQ(2, static_cast<const Counts&>(settings.unitInstances).GetCount());
    // This is the count found in the drawing. The 5 typed in the list changes the chosen unit and
    // not this table, and the name is found in any letter case.
    EXPECT_EQ(2, settings.unitInstances.GetCount("KITCHEN"));
    EXPECT_EQ(1, settings.unitInstances.GetCount("Hall"));
    const std::string prefs = Read(Preferences("NCExport.txt"));
    // While a unit names the program, the typed name is kept in the background, and that is the
    // one stored.
    EXPECT_TRUE(Has(prefs, "FileName:Typed\r\n")) << "the typed name, not the unit's\n" << prefs;
    EXPECT_TRUE(Has(prefs, "ExportArt:1\r\n")) << prefs;

    // Opened again on "all parts from": the first unit, selected, names the program, not the stored name.
    NCExportDialogLW again(false);
    EXPECT_FALSE(RunDialog(again, [&](Session& s) {
        EXPECT_EQ(1, s.checked(Tab::kAllPartsFrom));
        EXPECT_EQ("Hall", s.text(Tab::kName).bytes());
        EXPECT_EQ(1, s.checked(Tab::kDeleteLayers));
        EXPECT_TRUE(s.enabled(Tab::kDeleteLayers));
        // "Delete layers" follows "all parts from" away.
        s.check(Tab::kAllOnLayer);
        EXPECT_EQ(0, s.checked(Tab::kDeleteLayers));
        EXPECT_FALSE(s.enabled(Tab::kDeleteLayers));
        s.cancel();
    }));
}

// With a workpiece selected, "only the selected" and "all but the selected" are what the run reads.
TEST_F(NCExportDialogTest, TheChoicesOfTheSelectedWorkpiecesAreTheRunsExportKinds)
{
    Write(Templates() / "Alpha.tmpl", kAlpha);
    // The workpiece type has to be registered before an object of it can be created.
    RegisterNCObjectTypes();
    IHostDocument& doc = Host().Document();
    const MCObjectHandle group = doc.CreateGroup();
    const MCObjectHandle w = Host().PluginObjects().CreatePluginObject("LW NC Workpiece Polygon", WorldPt(0, 0), 0);
    ASSERT_TRUE(doc.AddToContainer(doc.CreateRectangle(WorldRect(400, 0, 0, 600)), w));
    // The workpiece lies inside a group and only the group is selected. The choices must still be
    // enabled, so workpieces are searched for within selected containers too.
    ASSERT_TRUE(doc.AddToContainer(w, group));
    doc.SetSelected(group, true);
    // The kinds expected in the run are 3 for only the selected, 4 for all but the selected and 2
    // for all on the layer; 1, all parts from, needs units and is covered by the units tests.
    const struct {
        int item;
        int32_t kind;
    } cases[] = {{Tab::kOnlySelected, 3}, {Tab::kAllButSelected, 4}, {Tab::kAllOnLayer, 2}};
    for (const auto& c : cases) {
        NCExportDialogLW dialog(false);
        EXPECT_TRUE(RunDialog(dialog, [&](Session& s) {
            EXPECT_TRUE(s.enabled(c.item)) << c.item;
            s.check(c.item);
            s.ok();
        }));
        EXPECT_EQ(c.kind, NCExportSettings(dialog).exportKind) << c.item;
    }
}

// "All parts from" stored, but the drawing has no units: the page opens on "all on the layer" alone, and
// that is what is exported. "Delete layers" belongs to "all parts from": stored checked, it opens unchecked
// and disabled with it.
TEST_F(NCExportDialogTest, AllPartsFromWithoutUnitsOpensOnAllOnTheLayer)
{
    Write(Templates() / "Alpha.tmpl", kAlpha);
    Write(Preferences("NCExport.txt"), "ExportArt:1\r\nDeleteLayers:1\r\n");
    NCExportDialogLW dialog(false);
    EXPECT_TRUE(RunDialog(dialog, [&](Session& s) {
        EXPECT_EQ(1, s.checked(Tab::kAllOnLayer));
        EXPECT_EQ(0, s.checked(Tab::kAllPartsFrom)) << "one choice of the group checked";
        EXPECT_FALSE(s.enabled(Tab::kAllPartsFrom));
        EXPECT_EQ(0, s.checked(Tab::kDeleteLayers));
        EXPECT_FALSE(s.enabled(Tab::kDeleteLayers));
        s.ok();
    }));
    const NCExportSettings settings(dialog);
    EXPECT_EQ(2, settings.exportKind);
    EXPECT_FALSE(settings.deletePartLayoutLayers);
}

TEST(NCExportUnitNames, LayerNamesGiveTheirUnits)
{
    const struct {
        const char* layer;
        const char* prefix;
        const char* unit;
    } cases[] = {
        {"Kitchen-Unit", "", "Kitchen"}, {"Kitchen-Parts", "", "Kitchen"}, {"kitchen-unit", "", "kitchen"},
        {"Kitchen", "", ""}, {"-Unit", "", ""}, {"P_Kitchen-Unit", "P_", "Kitchen"}, {"Kitchen-Unit", "P_", ""},
        {"Kitchen-Unit-Parts", "", "Kitchen-Unit"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.unit, UnitNameFromLayerName(c.layer, c.prefix).bytes()) << c.layer;
    // Capitals sort before small letters, so "B" (66) comes before "a" (97), although the alphabet
    // would have it the other way round.
    EXPECT_TRUE(CompareUnitEntries({"B", 1}, {"a", 1})) << "letter case respected";
    EXPECT_FALSE(CompareUnitEntries({"a", 1}, {"B", 1}));
}

// Unit ids given by the test, by object.
class GivenInstances : public SchrankInstances {
public:
    // An object that is not entered here has an empty id, the same as one entered with an empty
    // text.
    std::map<MCObjectHandle, TXString> ids;

protected:
    // Takes the place of reading the id from a drawing object, so the counting of the base class
    // can be tested without a host document.
    TXString GetUnitId(MCObjectHandle object) const override
    {
        const auto it = ids.find(object);
        return it == ids.end() ? TXString() : it->second;
    }
};

TEST(SchrankInstances, IdsFoldCaseAndTheFirstObjectStays)
{
    // Made-up handles, 0x100, 0x110, 0x120 and 0x130: distinct and not null, but pointing to
    // nothing. They serve as keys and must not be followed, which the overridden GetUnitId() makes
    // possible.
    MCObjectHandle objects[4];
    for (size_t i = 0; i < 4; ++i)
        objects[i] = reinterpret_cast<MCObjectHandle>(uintptr_t(0x100 + 0x10 * i));
    GivenInstances instances;
    instances.ids = {{objects[0], "Kitchen"}, {objects[1], "KITCHEN"}, {objects[2], ""}, {objects[3], "Bath"}};
    for (MCObjectHandle object : objects)
        instances.AddObject(object);
    // Four objects give two entries: the two spellings of Kitchen fall together, and the empty id
    // is passed over.
    ASSERT_EQ(2u, instances.GetSize()) << "an object without a unit id leaves no entry";
    EXPECT_EQ(2, instances.GetCount("kitchen"));
    // The entry keeps the spelling of the object that came first; "KITCHEN" only raises the count.
    EXPECT_EQ("Kitchen", instances.GetAt(0).GetName().bytes());
    EXPECT_EQ(objects[0], instances.GetAt(0).GetObject()) << "the first object stays";
    EXPECT_EQ(1, instances.GetCount("BATH"));
    EXPECT_EQ(0, instances.GetCount("Sink"));
    EXPECT_EQ(nullptr, instances.Find("Sink"));
}

// ---------------------------------------------------------------------------------------------
// Settings and variables pages

TEST_F(NCExportDialogTest, AStoredSeparateSwitchCountsOnlyWithAllParts)
{
    // A preference file with "No part" and the separate switch on, as only an edit by hand writes it.
    Write(Templates() / "Alpha.tmpl", kAlpha);
    Write(Preferences("NCExport.txt"),
          "FormatierungUeberschreiben:1\r\nFormatierungAusgeben:0\r\nFormatierungGetrennt:1\r\n");
    NCExportDialogLW dialog(false);
    EXPECT_TRUE(RunDialog(dialog, [&](Session& s) {
        EXPECT_EQ(1, s.checked(Tab::kNoPart));
        s.ok();
    }));
    // "No part" is mode 2. Had the stored separate switch been taken over, the result would be the
    // 3 that belongs to "all parts".
    EXPECT_EQ(2, NCExportSettings(dialog).formattingMode);
}

// Each stored switch opens its own check box checked, and OK untouched hands it, and only it, to the run
// (cumulating counts only together with the cutting list).
TEST_F(NCExportDialogTest, StoredSwitchesOpenCheckedAndReachTheRun)
{
    // One row for each switch: its key in the file, its check box, and the field in which the run
    // finds it. The pointer to member lets a single loop compare all fields.
    struct Case {
        const char* key;
        int item;
        bool NCExportSettings::*field;
        // False for a switch that has no effect by itself. Cumulating opens checked, but without
        // the cutting info the run reads it as off.
        bool runReadsItAlone;
    };
    const Case cases[] = {
        {"IgnoreLeereWerkstuecke", Tab::kIgnoreWithoutRoutings, &NCExportSettings::ignorePartsWithoutRoutings, true},
        {"ExportOrdnerOeffnen", Tab::kShowPrograms, &NCExportSettings::openExportFolder, true},
        {"ArbeitsinfoErzeugen", Tab::kWorkList, &NCExportSettings::createWorkList, true},
        {"ZuschnittsinfoErzeugen", Tab::kCuttingInfo, &NCExportSettings::createCuttingInfo, true},
        {"ZuschnittsinfoKumulieren", Tab::kCumulate, &NCExportSettings::cumulateCuttingInfo, false},
    };
    Write(Templates() / "Alpha.tmpl", kAlpha);
    for (const Case& on : cases) {
        // The file holds this one key and replaces the one OK wrote in the round before, so no
        // other switch is on.
        Write(Preferences("NCExport.txt"), std::string(on.key) + ":1\r\n");
        NCExportDialogLW dialog(false);
        EXPECT_TRUE(RunDialog(dialog, [&](Session& s) {
            // Both loops go over the same array, so comparing addresses tells whether this is the
            // stored row. The checks thus cover all pairs: the stored box is on and each other one
            // is off.
            for (const Case& c : cases)
                EXPECT_EQ(&c == &on ? 1 : 0, s.checked(c.item)) << on.key << " stored, item " << c.key;
            s.ok();
        }));
        const NCExportSettings settings(dialog);
        for (const Case& c : cases)
            EXPECT_EQ(&c == &on && c.runReadsItAlone, settings.*c.field) << on.key << " stored, run reads " << c.key;
    }
}

// The expert's dialog on a template with variables and tools, opened on a stored file name and switches:
// the items outside the pages, then each page as a user sees it once its tab is chosen.
TEST_F(NCExportDialogTest, LookOfEachPageAsItOpensOnStoredChoices)
{
    Write(Templates() / "Alpha.tmpl", std::string(kAlpha) + "VARIABLES: vars.txt\r\nWERKZEUGE: tools.txt\r\n");
    // Fields are separated by tabs. MAT has a list of choices in the last one and is shown with a
    // popup; NOTE has none and gets an edit field.
    Write(Templates() / "Variables" / "vars.txt",
          "MAT\tMaterial [EN:Stock]\tPine\t\tBeech;Pine\r\nNOTE\tNote\tfirst\t\t\r\n");
    Write(Templates() / "Tools" / "tools.txt", "ID\tDiameter\tType\r\nT8\t8\tV\r\nT5\t5\tV\r\n");
    // Three rows are made for two variables, so the third shows up in the layout as hidden items.
    Write(Preferences("NCVariablenTabConfig.txt"), "MaxControlGroups:3\r\n");
    Write(Preferences("NCExport.txt"), "SelectedTemplate:Alpha\r\nFileName:kitchen\r\nIgnoreLeereWerkstuecke:1\r\n"
                                       "ArbeitsinfoErzeugen:1\r\nZuschnittsinfoErzeugen:1\r\n");
    // The pages stand in the order of their tabs, because the loop below uses the same index for
    // the tab and for the expected text. A page added in between needs its entry at the same
    // place.
    const struct {
        int16_t page;
        const char* layout;
    } pages[] = {
        {NCExportDialogLW::kExportTab, R"pin(26 group 4,24,640,164 "Output"
  62 static 8,18,8,34
  28 static 8,34,72,50 "Folder:"
  30 edit 98,34,498,54 disabled
  27 static 8,55,96,71 "Name:"
  29 edit 98,55,538,75 "kitchen"
  31 button 540,55,628,77 "Choose..."
  22 button 8,78,148,96 "Create Worklist" [x]
  23 button 155,78,327,96 "Create Cutting Info" [x]
  25 button 334,78,610,96 "Cumulate all equally-sized parts"
  24 button 8,97,156,115 "Show NC programs"
  61 static 8,116,256,132
32 group 4,165,348,451 "Objects"
  63 static 8,18,8,34
  33 button 8,34,140,52 "All parts from" disabled
  38 listview 12,53,212,201 disabled
  39 edit 268,53,308,73 "1" disabled
  34 button 12,202,336,220 "Delete part layout layers after export" disabled
  35 button 8,222,188,240 "All objects on layer" [x]
  36 button 8,241,196,259 "Only selected objects" disabled
  37 button 8,260,220,278 "All but selected objects" disabled
  59 static 210,241,266,257 "Amount:"
  60 edit 268,241,308,261 "1"
50 group 350,165,818,402 "Formatting"
  64 static 8,18,8,34
  54 button 8,34,84,52 "No part"
  55 button 8,53,188,71 "As specified by part" [x]
  56 button 8,72,100,90 "All parts"
  57 button 11,90,279,108 "Create separate formatting code" disabled
  41 static 8,111,96,127 "Add length:" disabled
  43 edit 117,111,197,131 "0" disabled
  42 static 8,132,88,148 "Add width:" disabled
  44 edit 117,132,197,152 "0" disabled
  58 button 8,153,460,171 "Opposite Routing Side processed based on finished size" disabled
  78 button 8,172,428,190 "Main Routing Side processed based on finished size" disabled
  76 button 8,191,84,209 "Joining" disabled
  75 static 11,209,115,225 "Jointing add:" disabled
  77 edit 117,209,197,229 "0" disabled
69 group 350,403,714,523 "Grouping"
  70 button 8,18,60,36 "None" [x]
  71 button 8,37,132,55 "Group by unit"
  72 button 8,56,164,74 "Group by material"
  73 button 8,75,260,93 "According to NC configuration"
  74 button 8,94,356,112 "Dedicated folders for formatting programs"
51 group 4,452,246,554 "Ignore parts"
  65 static 8,18,8,34
  46 static 8,34,152,50 "Length less than:"
  48 edit 154,34,234,54 "0"
  47 static 8,55,152,71 "Width less than:"
  49 edit 154,55,234,75 "0"
  40 button 8,76,204,94 "Parts without routings" [x]
)pin"},
        {NCExportDialogLW::kRoutingsTab, R"pin(100 static 4,24,188,40 "Export these routings:"
101 group 4,41,264,199 "Gruppe1"
  102 button 8,18,212,36 "Center punch (Vertical)" [x]
  103 button 8,37,228,55 "Center punch (Horizontal)" [x]
  104 button 8,56,172,74 "Vertical drillings" [x]
  105 button 8,75,188,93 "Horizontal drillings" [x]
  106 button 8,94,180,112 "Rectangular Pockets" [x]
  107 button 8,113,236,131 "Circular pocket (Vertical)" [x]
  108 button 8,132,252,150 "Circular pocket (Horizontal)" [x]
109 group 266,41,454,161 "Gruppe2"
  110 button 8,18,148,36 "Hinge drillings" [x]
  111 button 8,37,180,55 "Connector drillings" [x]
  112 button 8,56,156,74 "Slider drillings" [x]
  113 button 8,75,140,93 "Grid drillings" [x]
  114 button 8,94,156,112 "Handle drillings" [x]
115 group 456,41,612,199 "Gruppe3"
  116 button 8,18,76,36 "Rabbet" [x]
  117 button 8,37,60,55 "Dado" [x]
  118 button 8,56,148,74 "Horizontal Dado" [x]
  119 button 8,75,68,93 "Mitre" [x]
  120 button 8,94,84,112 "Chamfer" [x]
  121 button 8,113,52,131 "Saw" [x]
  122 button 8,132,84,150 "Cut out" [x]
123 group 4,200,302,267 "Gruppe4"
  124 static 8,18,160,34 "Polylines Accuracy:"
  125 combo 162,18,282,38 entries 10 "0.001"
  126 static 8,39,120,55 "Tool Accuracy:"
  127 combo 122,39,282,59 entries 10 "0.001"
)pin"},
        {NCExportDialogLW::kFormatsTab, R"pin(399 listview 4,24,804,586 rows 3
)pin"},
        {NCExportDialogLW::kVariablesTab, R"pin(200 static 4,24,284,40 "Stock: "
201 edit 286,24,446,44 hidden
202 combo 286,24,446,44 entries 2 "Pine"
203 static 4,45,284,61 "Note: "
204 edit 286,45,446,65 "first"
205 combo 286,45,446,65 hidden
206 static 4,66,284,82 hidden
207 edit 286,66,446,86 hidden
208 combo 286,66,446,86 hidden
299 static 473,6,649,22 "No Variables available" hidden
)pin"},
        {NCExportDialogLW::kToolsTab, R"pin(300 listview 4,24,804,586 rows 2
301 button 4,587,74,609 "New"
302 button 76,587,146,609 "Edit"
303 button 148,587,218,609 "Delete"
304 button 220,587,308,609 "Duplicate"
305 static 220,609,460,625 "No Tools available" hidden
)pin"},
        {NCExportDialogLW::kSettingsTab, R"pin(400 listview 4,24,804,586 rows 15
401 button 4,587,74,609 "Edit"
402 button 76,587,160,605 "Show all"
)pin"},
    };
    // The layouts are gathered inside the callback, while the window exists, and compared after it
    // has closed.
    std::string outside, overlaps;
    std::vector<std::string> shown;
    // True asks for the expert's six pages directly, with no configuration file or shift key.
    NCExportDialogLW dialog(true);
    EXPECT_FALSE(RunDialog(dialog, [&](Session& s) {
        for (const auto& item : s.window()->children)
            if (item->id != NCExportDialogLW::kTabControl)
                outside += std::to_string(item->id) + " " + ui::KindName(item->kind) + " \"" + item->text.bytes() + "\"\n";
        for (int i = 0; i < 6; ++i) {
            // The page is brought up before it is read, since hidden and shown items depend on it.
            s.tab(NCExportDialogLW::kTabControl, i);
            shown.push_back(ItemLayout(*s.control(pages[i].page)));
            overlaps += ItemOverlaps(*s.control(pages[i].page));
        }
        s.cancel();
    }));
    // Only a variable row's edit field and its popup share a place: one of them is hidden.
    EXPECT_EQ("201/202 204/205 207/208 ", overlaps);
    EXPECT_EQ("1 button \"Export\"\n2 button \"Cancel\"\n20 combo \"\"\n21 static \"Alpha router\"\n66 static \"\"\n", outside);
    // The loop below reads six entries, so it must not start if the callback ended early.
    ASSERT_EQ(6u, shown.size());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(pages[i].layout, shown[size_t(i)]) << "page " << i;
}

TEST_F(NCExportDialogTest, SettingsPageHandsEditedValuesToTheRunNotToTheTemplate)
{
    Write(Templates() / "Alpha.tmpl", kAlpha);
    Write(Templates() / "Beta" / "Beta.tmpl", kBeta);
    Write(Preferences("NCExport.txt"), "SelectedTemplate:Alpha\r\n");
    constexpr int kList = NCSettingsTabView::kList;
    NCExportDialogLW dialog(true);
    EXPECT_TRUE(RunDialog(dialog, [&](Session& s) {
        // Each template keeps its list layout: switching away writes the one of the template left.
        const int alpha = s.selected(NCExportDialogLW::kTemplatePopup);
        // Going to the other template and back leaves both once, so a layout file is expected for
        // each of them.
        s.select(NCExportDialogLW::kTemplatePopup, 1 - alpha).select(NCExportDialogLW::kTemplatePopup, alpha);
        EXPECT_TRUE(fs::exists(Preferences("NCSTAlpha.txt")) && fs::exists(Preferences("NCSTBeta.txt")));
        s.tab(NCExportDialogLW::kTabControl, 5);
        std::vector<std::string> names = Column(s, kList, 0);
        const auto extension = std::find(names.begin(), names.end(), "EXTENSION:");
        // Leaves the callback if the row is missing. The name in the list includes its colon, as
        // does the key used with Find() below.
        ASSERT_NE(names.end(), extension);
        EXPECT_EQ(names.end(), std::find(names.begin(), names.end(), "POSTLAUNCH:")) << "empty values are hidden";
        s.check(NCSettingsTabView::kShowAll);
        names = Column(s, kList, 0);
        EXPECT_NE(names.end(), std::find(names.begin(), names.end(), "POSTLAUNCH:"));
        s.check(NCSettingsTabView::kShowAll, 0);
        names = Column(s, kList, 0);
        // The row is searched for again, because the list was filled anew twice and the iterator
        // found earlier points into a vector that has since been replaced.
        const int row = int(std::find(names.begin(), names.end(), "EXTENSION:") - names.begin());
        // The edit dialog opens during the click on the next line, so its callback has to be set
        // up before that.
        driver().expect("RowEditDialog", [](Session& e) { e.set(13, ".mpr").ok(); });
        s.selectRows(kList, {row}).click(NCSettingsTabView::kEdit);
        s.ok();
    }));
    EXPECT_EQ(".mpr", dialog.GetTemplateSettings().Find("EXTENSION:").bytes());
    EXPECT_TRUE(dialog.GetTemplateSettings().Find("POSTLAUNCH:").IsEmpty());
    // The new value lives in the dialog's settings for this run. The template file is not written,
    // so the next dialog starts with ".nc" again.
    EXPECT_TRUE(Has(Read(Templates() / "Alpha.tmpl"), "EXTENSION: .nc\r\n")) << "the template stays as it was";

    // Without the page shown the pairs are still the template's.
    NCExportDialogLW plain(false);
    EXPECT_TRUE(RunDialog(plain, [](Session& s) { s.ok(); }));
    EXPECT_EQ(".nc", plain.GetTemplateSettings().Find("EXTENSION:").bytes());
}

TEST_F(NCExportDialogTest, TemplateChangeKeepsTheToolTableOfTheTemplateLeftAsItsBackup)
{
    const std::string tools = "ID\tDiameter\tType\r\nT8\t8\tV\r\nT5\t5\tV\r\n";
    Write(Templates() / "Alpha.tmpl", "DESCRIPTION: Alpha\r\nWERKZEUGE: tools.txt\r\n");
    Write(Templates() / "Tools" / "tools.txt", tools);
    Write(Templates() / "Beta" / "Beta.tmpl", kBeta);
    Write(Preferences("NCExport.txt"), "SelectedTemplate:Alpha\r\n");
    constexpr int kList = NCWerkzeugeTabView::kList;
    // Two rounds: once the table is left as it was, once a row is deleted first. In both, leaving
    // the template must write the backup.
    for (const bool edit : {false, true}) {
        // Without this, the second round would find the backup of the first and could pass on old
        // contents.
        fs::remove(Templates() / "Tools" / "Backuptools.txt");
        NCExportDialogLW dialog(true);
        EXPECT_FALSE(RunDialog(dialog, [&](Session& s) {
            const int alpha = s.selected(NCExportDialogLW::kTemplatePopup);
            s.tab(NCExportDialogLW::kTabControl, 4);
            // Two rows for three lines of text, as the first line holds the column headings.
            ASSERT_EQ(2u, s.control(kList)->rows.size());
            if (edit)
                s.selectRows(kList, {1}).click(NCWerkzeugeTabView::kDelete);
            s.select(NCExportDialogLW::kTemplatePopup, 1 - alpha);
            s.cancel();
        }));
        // With row 1 deleted the backup ends after T8; the untouched table must come out byte for
        // byte like the file.
        EXPECT_EQ(edit ? "ID\tDiameter\tType\r\nT8\t8\tV\r\n" : tools, Read(Templates() / "Tools" / "Backuptools.txt"))
            << (edit ? "the edited rows" : "the file as it was");
        EXPECT_EQ(tools, Read(Templates() / "Tools" / "tools.txt")) << "the table itself waits for OK";
        // Beta names no tool table, so changing to it must not leave a backup in its folder.
        EXPECT_FALSE(fs::exists(Templates() / "Beta" / "Backuptools.txt"));
    }
}

TEST_F(NCExportDialogTest, VariablesPageRowsChoicesAndTranslations)
{
    Write(Templates() / "Alpha.tmpl", std::string(kAlpha) + "VARIABLES: vars.txt\r\n");
    // The stored value "Walnut" is not among the choices Beech and Pine, and the choice "Beech"
    // carries a German translation but no English one. The checks below show what happens to each.
    Write(Templates() / "Variables" / "vars.txt",
          "MAT\tMaterial [DE:Werkstoff] [EN:Stock]\tWalnut\t\tBeech[DE:Buche];Pine\r\n"
          "NOTE\tNote[DE:Notiz]\tfirst\t\t\r\n");
    Write(Preferences("NCVariablenTabConfig.txt"), "MaxControlGroups:3\r\n");
    NCExportDialogLW dialog(true);
    EXPECT_TRUE(RunDialog(dialog, [&](Session& s) {
        s.tab(NCExportDialogLW::kTabControl, 3);
        EXPECT_EQ("Stock: ", s.text(NCVariablenTabView::LabelItem(0)).bytes());
        EXPECT_EQ("Note: ", s.text(NCVariablenTabView::LabelItem(1)).bytes()) << "no EN part: the default";
        EXPECT_TRUE(s.visible(NCVariablenTabView::PopupItem(0)));
        EXPECT_FALSE(s.visible(NCVariablenTabView::EditItem(0)));
        EXPECT_EQ(0, s.selected(NCVariablenTabView::PopupItem(0))) << "Walnut matches no choice";
        EXPECT_EQ("first", s.text(NCVariablenTabView::EditItem(1)).bytes());
        // The third row exists because of MaxControlGroups but has no variable, so all of its
        // items stay hidden.
        for (int item : {NCVariablenTabView::LabelItem(2), NCVariablenTabView::EditItem(2), NCVariablenTabView::PopupItem(2)})
            EXPECT_FALSE(s.visible(item)) << item;
        EXPECT_FALSE(s.visible(NCVariablenTabView::kNoVariables));
        // A row's popup stands where its edit field does: either shows in the same place.
        for (int16_t row : {0, 1}) {
            const ui::Rect edit = s.control(NCVariablenTabView::EditItem(row))->WindowRectOnScreen();
            const ui::Rect popup = s.control(NCVariablenTabView::PopupItem(row))->WindowRectOnScreen();
            EXPECT_EQ(edit.left, popup.left) << row;
            EXPECT_EQ(edit.top, popup.top) << row;
        }
        // The value is typed and confirmed, and must arrive in the variables that the run reads.
        s.set(NCVariablenTabView::EditItem(1), "second");
        s.ok();
    }));
    const NCGenericVariables& variables = dialog.GetGenericVariables();
    ASSERT_EQ(2u, variables.GetCount());
    // The popup fell back to its first entry, so the variable now holds "Beech" in place of
    // "Walnut". An unknown stored value is thus changed by a plain OK.
    EXPECT_EQ("Beech", variables.Get(0)->GetValueText().bytes()) << "the default part of the first choice";
    EXPECT_EQ("second", variables.Get(1)->GetValueText().bytes());
}

TEST_F(NCExportDialogTest, VariablesPageWithoutRows)
{
    Write(Templates() / "Alpha.tmpl", kAlpha);
    Write(Preferences("NCVariablenTabConfig.txt"), "MaxControlGroups:0\r\n");
    // Expert mode comes from the configuration file here, since the dialog is made with false; the
    // variables page is among the expert's pages.
    Write(Preferences("NCExportConfig.txt"), "ExpertMode:1\r\n");
    NCExportDialogLW dialog(false);
    EXPECT_TRUE(RunDialog(dialog, [](Session& s) {
        EXPECT_FALSE(s.visible(NCVariablenTabView::kNoVariables)) << "not the page shown";
        s.tab(NCExportDialogLW::kTabControl, 3);
        // The note is tied to its page: hidden as long as another page is in front, and shown when
        // this one is chosen.
        EXPECT_TRUE(s.visible(NCVariablenTabView::kNoVariables));
        EXPECT_EQ(nullptr, s.control(NCVariablenTabView::LabelItem(0)));
        s.ok();
    }));
    EXPECT_EQ(0, dialog.GetVariablesTab()->GetRowCount());

    // However many variables the files declare, the rows stay clear of the "No Variables" item.
    std::string many;
    for (int i = 0; i < 40; ++i)
        many += "V" + std::to_string(i) + "\tLabel\tvalue\t\t\r\n";
    Write(Templates() / "Variables" / "many.txt", many);
    // With the limit of 0 gone, the number of rows follows the variables found in the files.
    fs::remove(Preferences("NCVariablenTabConfig.txt"));
    NCExportDialogLW wide(false);
    // Making the pages is enough to settle the number of rows, so the dialog is not opened.
    wide.CreateTabs();
    EXPECT_EQ(NCVariablenTabView::kMaxRows, wide.GetVariablesTab()->GetRowCount());
    // Each row takes three item numbers, 200 to 202 for the first and 206 to 208 for the third,
    // and the note is item 299. Rows up to the 33rd, ending at 298, stay below it; one more would
    // take the note's number.
    EXPECT_LT(NCVariablenTabView::PopupItem(NCVariablenTabView::kMaxRows - 1), NCVariablenTabView::kNoVariables);
}

}  // namespace
