// The user jobs data/PlinthDialog.uiscript and data/PlinthPreset.uiscript, run through lwhost as a user
// runs them: a cabinet's plinth edited in its plinth dialog from the main dialog's "Plinth...", and the
// document's plinth preset edited from the document presets.

#include "HostFixture.h"

#include <regex>
#include <sstream>

#include "JobProcess.h"
#include "SampleJobs.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

// Both tests follow one path: Options describes the job, CheckFolders prepares its user folder,
// then the job itself runs and its printed output is searched as text.
class PlinthDialogJobTest : public HostFixture {
protected:
    // The folder is a subfolder of the test's user folder. With "-" for both the log and the dump,
    // the transcript and the drawing arrive in the one output stream, which the tests then cut
    // apart at their headings.
    HostOptions Options(const char* scriptName, const char* folder)
    {
        HostOptions options = SampleJob(userDir() / folder);
        options.actions = {ModuleAction::kLoad};
        options.uiScript = SampleFile(scriptName).string();
        options.uiLog = "-";
        options.dumpDrawing = "-";
        return options;
    }
    // The sample installation in the user folder first, as a first start makes it.
    static void CheckFolders(const HostOptions& options)
    {
        // The copy keeps the same user folder, so the job that follows finds what this run made.
        // Script, log, dump and actions are cleared so that only the command runs. The function
        // returns void because gtest's ASSERT macros require it.
        HostOptions check = options;
        check.uiScript.clear();
        check.uiLog.clear();
        check.dumpDrawing.clear();
        check.actions.clear();
        check.commands = {"CheckProgramFolders"};
        check.uiDefault = "ok";
        std::ostringstream out, err;
        ASSERT_EQ(RunHostJobApart(check, out, err), 0) << err.str() << out.str();
    }
    // Each search starts where the previous step was found, so other text may lie between the
    // steps but their order must hold. The start is not moved past the match: the same text listed
    // twice would be met by a single occurrence.
    static void ExpectInOrder(const std::string& text, std::initializer_list<const char*> steps)
    {
        size_t at = 0;
        for (const char* step : steps) {
            at = text.find(step, at);
            ASSERT_NE(at, std::string::npos) << step << "\n" << text;
        }
    }
};

size_t Count(const std::string& text, const std::regex& pattern)
{
    return size_t(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

TEST_F(PlinthDialogJobTest, TheCabinetGetsAHigherPlinthWithoutItsRightPieceAndThreeFrontLevellers)
{
    const HostOptions options = Options("PlinthDialog.uiscript", "plinth");
    CheckFolders(options);
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();

    const size_t transcriptAt = out.str().find("UI transcript:\n");
    ASSERT_NE(transcriptAt, std::string::npos) << out.str();
    const std::string text = out.str().substr(transcriptAt);
    // Both pages, the three leveller lists and the dowel list.
    ExpectInOrder(text, {"dialog MainDialogNew template 11217", "dialog PlinthDialogLW template 11233",
                         "tab 10743 2 entries, selected 0 \"Plinth\"", "SockelHoehenverstellerDialog \"Legs...\"",
                         "listview 13", "row 0 \"\" \"NB-LV100\"", "listview 14", "\"NB-LP1\"", "listview 15",
                         "\"NB-PC1\"", "DuebelDialog \"Wooden pins...\"", "listview 202", "tab 10743 2 entries, selected 1"});
    EXPECT_EQ(std::string::npos, text.find("NB-LV60")) << "a leveller too low for 120 is not listed";

    const size_t dumpAt = out.str().find("drawing:\n");
    // This also covers a dump that is not there, since npos is the largest size_t and so not below
    // transcriptAt.
    ASSERT_LT(dumpAt, transcriptAt);
    const std::string dump = out.str().substr(dumpAt, transcriptAt - dumpAt);
    std::smatch plin;
    ASSERT_TRUE(std::regex_search(dump, plin, std::regex("record=PLIN/211 payload=([0-9A-F]+)"))) << dump;
    const std::string payload = plin[1];
    // The payload is hex, two digits a byte, so offsets are doubled and a double takes 16 digits.
    // 405E000000000000 is a big-endian double: 1.875 x 2^6 = 120.
    EXPECT_EQ("405E000000000000", payload.substr(90 * 2, 16)) << "height 120";
    EXPECT_EQ("00", payload.substr(110 * 2, 2)) << "the right piece is off";
    EXPECT_EQ("01", payload.substr(109 * 2, 2)) << "the left piece stays";
    // The leveller record: LV-100, three at the front (quantity 3 at offset 86).
    std::smatch leveller;
    // The group captures from the payload's first byte, so the offsets below count from the
    // record's start. The pattern's fixed part covers 4 + 18 + 4 + 4 = 30 bytes; byte 30, here 20,
    // tells this record from the corner pins' one, which has 69 there.
    ASSERT_TRUE(std::regex_search(
        dump, leveller, std::regex("record=BESL/225 payload=(4245534C[0-9A-F]{36}504C494EFFFFFFFA20[0-9A-F]+)")))
        << dump;
    const std::string record = leveller[1];
    // Six ASCII bytes, 4C 56 2D 31 30 30, spell LV-100.
    EXPECT_EQ("4C562D313030", record.substr(54 * 2, 12)) << "the leveller's article";
    EXPECT_EQ("0003", record.substr(86 * 2, 4)) << "three at the front";
    // The regenerated plinth carries the levellers: three front and two back symbols.
    EXPECT_NE(dump.find("tag=IGCL"), std::string::npos) << "the leveller group";
    EXPECT_EQ(5u, Count(dump, std::regex("symbol[^\\n]* definition=\"LV-100\" at="))) << dump;
    // The corner pins chosen on the fittings page.
    EXPECT_TRUE(std::regex_search(dump, std::regex("record=BESL/225 payload=4245534C[0-9A-F]{36}504C494EFFFFFFFA69")))
        << "the corner pins' record";
}

TEST_F(PlinthDialogJobTest, TheDocumentPresetsEditAndSaveThePlinthPreset)
{
    const HostOptions options = Options("PlinthPreset.uiscript", "plinthpreset");
    CheckFolders(options);
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
    const std::string text = out.str().substr(out.str().find("UI transcript:\n"));
    ExpectInOrder(text, {"dialog DocumentPrefDialog template 11129", "dialog PlinthDialogLWDocPref template 11233",
                         "ended: 1"});
    // Stays false when the walk meets no such file, which the check after the loop reports; the
    // one inside prints the contents of a file that lacks the edited values.
    bool saved = false;
    // The walk is recursive, so the preset is found by its file name and its direct parent folder,
    // at whatever depth that lies. The file is still named Kick 100 though its height is now 110.
    for (const auto& entry : fs::recursive_directory_iterator(userDir() / "plinthpreset"))
        if (entry.path().filename() == "Kick 100.txt" && entry.path().parent_path().filename() == "Plinths") {
            const std::string file = ReadFileBytes(entry.path());
            saved = file.find("Hoehe:110") != std::string::npos && file.find("PlinthFeet :LV-100") != std::string::npos;
            EXPECT_TRUE(saved) << file;
        }
    EXPECT_TRUE(saved);
}

}  // namespace
