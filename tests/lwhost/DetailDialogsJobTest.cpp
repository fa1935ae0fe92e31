// The user job data/DetailDialogs.uiscript, run through lwhost as a user runs it: a cabinet picked with
// "EditUnit", given a 30 thick finished top from its main dialog, then the document's top preset turned on.

#include "HostFixture.h"

#include <regex>
#include <sstream>

#include "JobProcess.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class DetailDialogsJobTest : public HostFixture {};

// The hex text of a stretch of the payload, by byte offset and count.
std::string HexAt(const std::string& payload, size_t offset, size_t bytes) { return payload.substr(offset * 2, bytes * 2); }

TEST_F(DetailDialogsJobTest, ThePickedUnitGetsAFinishedTopAndTheDocumentTopPresetIsSwitchedOn)
{
    const fs::path script = fs::path(LW_DATA_FOLDER) / "DetailDialogs.uiscript";
    ASSERT_TRUE(fs::exists(script));
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "detail").string();
    options.actions = {ModuleAction::kLoad};
    options.uiScript = script.string();
    options.uiLog = "-";
    options.dumpDrawing = "-";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();

    // The transcript in the report: the picker, the main dialog with the finished top opened from it, then
    // the document presets, each confirmed, in that order.
    const size_t transcriptAt = out.str().find("UI transcript:\n");
    ASSERT_NE(transcriptAt, std::string::npos) << out.str();
    const std::string text = out.str().substr(transcriptAt);
    size_t at = 0;
    for (const char* dialog : {"dialog EditDialog template 11157", "dialog MainDialogNew template 11217",
                               "dialog TopDialogNew template 11244", "dialog DocumentPrefDialog template 11129"}) {
        at = text.find(dialog, at);
        ASSERT_NE(at, std::string::npos) << dialog << "\n" << text;
    }
    EXPECT_EQ(text.find("ended: 2 (cancel)"), std::string::npos) << text;

    const size_t dumpAt = out.str().find("drawing:\n");
    ASSERT_LT(dumpAt, transcriptAt);
    const std::string dump = out.str().substr(dumpAt, transcriptAt - dumpAt);
    EXPECT_NE(dump.find("plugin \"Unit-1\""), std::string::npos) << dump;

    // The finished top: a part of kind 6 in the class of the top cover entry, 30 thick.
    std::smatch cls;
    ASSERT_TRUE(std::regex_search(dump, cls, std::regex("classes:.* (\\d+)=\"LW-Deckel\""))) << dump;
    const std::string topClass = cls[1];
    std::smatch part;
    ASSERT_TRUE(std::regex_search(dump, part,
                                  std::regex("group class=" + topClass + "\\n[^\\n]*data tag=LWCN[^\\n]*\\n"
                                             "[^\\n]*record=CTLI/232 payload=([0-9A-F]+)")))
        << dump;
    const std::string ctli = part[1];
    EXPECT_EQ("0006", HexAt(ctli, 742, 2)) << "part kind";
    EXPECT_EQ("403E000000000000", HexAt(ctli, 760, 8)) << "thickness 30";
    // Its front face stands 50 before the carcass front, its upper face 30 above the lower, which lies on
    // the carcass top at 720.
    EXPECT_TRUE(std::regex_search(dump, std::regex("polygon3d class=" + topClass + " .*\\(-?\\d+,-50,750\\)"))) << dump;

    // The TOPP record: overhangs of 50 at the four sides, then the thickness 30.
    std::smatch topp;
    ASSERT_TRUE(std::regex_search(dump, topp, std::regex("record=TOPP/205 payload=([0-9A-F]+)"))) << dump;
    EXPECT_NE(std::string(topp[1]).find("4049000000000000404900000000000040490000000000004049000000000000"
                                        "403E000000000000"),
              std::string::npos)
        << topp[1];

    // The document defaults: format 1, then the eleven switches with only the top's on.
    EXPECT_TRUE(std::regex_search(dump, std::regex("data tag=LWDV size=2878 payload=01000000"
                                                   "000000000000" "01" "00000000")))
        << dump.substr(0, 600);
}

}  // namespace
