// The user job data/GeneralFittings.uiscript, run through lwhost as a user runs it: the general fittings of
// a finished top, chosen in the fittings dialog opened from the finished top dialog.

#include "HostFixture.h"

#include <regex>
#include <sstream>

#include "JobProcess.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class GeneralFittingsJobTest : public HostFixture {};

TEST_F(GeneralFittingsJobTest, TheFinishedTopGetsTheChosenSliderAsItsFirstGeneralFitting)
{
    const fs::path script = fs::path(LW_DATA_FOLDER) / "GeneralFittings.uiscript";
    ASSERT_TRUE(fs::exists(script));
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "general").string();
    options.actions = {ModuleAction::kLoad};
    options.uiScript = script.string();
    options.uiLog = "-";
    options.dumpDrawing = "-";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();

    const size_t transcriptAt = out.str().find("UI transcript:\n");
    ASSERT_NE(transcriptAt, std::string::npos) << out.str();
    const std::string text = out.str().substr(transcriptAt);
    size_t at = 0;
    for (const char* line : {"dialog MainDialogNew template 11217", "dialog TopDialogNew template 11244",
                             "dialog AllgemeinerBeschlaegeDialog \"Fittings...\"", "row 12 \"NB-CAP15\"",
                             "row 0 \"NB-SL450\" \"Concealed runner 450\" \"Nordbeschlag\" \"2\" \"Sliders\""}) {
        at = text.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << text;
    }
    EXPECT_EQ(text.find("ended: 2 (cancel)"), std::string::npos) << text;
    EXPECT_EQ(text.find("FAILURE"), std::string::npos) << text;

    // The unit's fitting record: TOPP, no node, side 'A', the slider, quantity 2, kind 1.
    const std::string dump = out.str().substr(0, transcriptAt);
    std::smatch record;
    ASSERT_TRUE(std::regex_search(dump, record,
                                  std::regex("record=BESL/225 payload=([0-9A-F]{44}544F5050FFFFFFFF41[0-9A-F]+)")))
        << dump;
    const std::string payload = record[1];
    EXPECT_EQ("534C2D343530", payload.substr(54 * 2, 12)) << "article SL-450";
    EXPECT_EQ("0002", payload.substr(86 * 2, 4)) << "quantity";
    EXPECT_EQ("0001", payload.substr(88 * 2, 4)) << "kind";
}

}  // namespace
