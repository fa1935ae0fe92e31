// The front editor part of the user job data/Drawings/Fronts.uiscript, run through lwhost as a user runs
// it: Unit-F with the design "Two columns" opened in the front editor from its main dialog, zoomed, its
// left column copied into the right one and confirmed; then edited again and cancelled.

#include "HostFixture.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "JobProcess.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class FrontEditorJobTest : public HostFixture {};

// The front code of the first "FACO" record of the dump (the one of Unit-F, the first cabinet).
std::string FirstFrontCode(const std::string& dump)
{
    std::smatch m;
    if (!std::regex_search(dump, m, std::regex("record=FACO/200 payload=([0-9A-F]+)")))
        return {};
    std::string bytes;
    const std::string hex = m[1];
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    const size_t start = bytes.find_first_of("VH", 44);
    return start == std::string::npos ? std::string() : bytes.substr(start, bytes.find('\0', start) - start);
}

TEST_F(FrontEditorJobTest, TheLeftColumnIsCopiedIntoTheRightOneAndTheCancelledEditLeavesNoTrace)
{
    // The cabinet with "Two columns" and the editor's section of the sample; the cabinets between them
    // need the handle libraries of a prepared user folder.
    const fs::path sample = fs::path(LW_DATA_FOLDER) / "Drawings" / "Fronts.uiscript";
    const std::string text = ReadFileBytes(sample.string());
    const size_t unitEnd = text.find("place \"LW KM PIO\" 700");
    const size_t editor = text.find("# The front editor on Unit-F");
    ASSERT_NE(unitEnd, std::string::npos);
    ASSERT_NE(editor, std::string::npos);
    const fs::path script = userDir() / "FrontEditor.uiscript";
    WriteFileBytes(script, text.substr(0, unitEnd) + text.substr(editor));

    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "fronts").string();
    options.actions = {ModuleAction::kLoad};
    options.uiScript = script.string();
    options.uiLog = (userDir() / "fronts.log").string();
    options.dumpDrawing = "-";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
    const std::string log = ReadFileBytes(options.uiLog);

    // The editor opens twice from the main dialog; zoomed to 200% with the points logged with the cursor;
    // the first run ends with OK, the second with Cancel.
    const size_t first = log.find("dialog FrontEditDialogLW template 11197 \"Front Design...\"");
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_NE(log.find("dialog FrontEditDialogLW template 11197", first + 1), std::string::npos);
    EXPECT_NE(log.find("static 11037 \"200%\""), std::string::npos) << log;
    EXPECT_NE(log.find("  point 8684 138 163 left  (cursor "), std::string::npos) << log;
    EXPECT_NE(log.find("combo 8696 \"Two columns\""), std::string::npos);
    EXPECT_NE(log.find("ended: 2 (cancel)"), std::string::npos);

    // Both columns hold the left column's division: a shelf ("B") 300 above the bottom; the right
    // column keeps its own name and the cut of the cancelled run is not there.
    const std::string code = FirstFrontCode(out.str());
    ASSERT_FALSE(code.empty()) << out.str();
    const size_t right = code.find("'Right column'");
    ASSERT_NE(right, std::string::npos) << code;
    EXPECT_NE(code.find("'Left bottom'] 300"), std::string::npos) << code;
    EXPECT_NE(code.find("'Left bottom'] 300", right), std::string::npos) << "the right column divided alike: " << code;
    EXPECT_EQ(code.find("'Right bottom'"), std::string::npos) << code;
}

}  // namespace
