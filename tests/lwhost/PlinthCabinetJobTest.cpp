// The user job data/PlinthCabinet.uiscript, run through lwhost as a user runs it: the document's plinth
// preset switched on, a cabinet placed on it and its plinth turned on in the main dialog.

#include "HostFixture.h"

#include <regex>
#include <sstream>

#include "JobProcess.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class PlinthCabinetJobTest : public HostFixture {};

size_t Count(const std::string& text, const std::regex& pattern)
{
    return size_t(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

TEST_F(PlinthCabinetJobTest, TheDocumentPlinthPresetGivesThePlacedCabinetItsPlinthAndLevellers)
{
    const fs::path script = fs::path(LW_DATA_FOLDER) / "PlinthCabinet.uiscript";
    ASSERT_TRUE(fs::exists(script));
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "plinth").string();
    options.actions = {ModuleAction::kLoad};
    options.uiScript = script.string();
    options.uiLog = (userDir() / "plinth.log").string();
    options.dumpDrawing = "-";
    {
        // The sample installation in the user folder first, as a first start makes it.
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
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
    const std::string log = ReadFileBytes(options.uiLog);
    EXPECT_NE(log.find("template 11129"), std::string::npos) << log;
    EXPECT_NE(log.find("template 11217"), std::string::npos) << log;

    const std::string dump = out.str().substr(out.str().find("drawing:\n"));
    // The plinth record: version 211, height 100 (big-endian at 90) and the document flag (148) set.
    std::smatch plin;
    ASSERT_TRUE(std::regex_search(dump, plin, std::regex("record=PLIN/211 payload=([0-9A-F]+)"))) << dump;
    const std::string payload = plin[1];
    EXPECT_EQ("4059000000000000", payload.substr(90 * 2, 16)) << "height 100";
    EXPECT_EQ("01", payload.substr(148 * 2, 2)) << "follows the document's plinth preset";
    // The plinth's leveller record and the leveller group with the LV-100 levellers and LP-1 plates.
    EXPECT_TRUE(std::regex_search(dump, std::regex("record=BESL/225 payload=4245534C[0-9A-F]{36}504C494EFFFFFFFA20[0-9A-F]{46}4C562D313030")))
        << "the leveller's article";
    EXPECT_NE(dump.find("tag=IGCL"), std::string::npos) << "the leveller group";
    EXPECT_EQ(4u, Count(dump, std::regex("symbol[^\\n]* definition=\"LV-100\" at="))) << dump;
    // The preset's wooden pins at the plinth's corners (side 'i'), placed as WP-8x35 symbols.
    EXPECT_TRUE(std::regex_search(dump, std::regex("record=BESL/225 payload=4245534C[0-9A-F]{36}504C494EFFFFFFFA69")))
        << "the corner pins' record";
    EXPECT_GT(Count(dump, std::regex("symbol[^\\n]* definition=\"WP-8x35\" at=")), 0u) << dump;
}

}  // namespace
