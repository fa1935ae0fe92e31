// The user job data/DoorDialog.uiscript, run through lwhost as a user runs it: the door of a "Door over
// drawer" cabinet edited in its door dialog from the front editor's Front page, a second edit cancelled,
// then the document's door defaults edited from the document presets, and a mitred door confirmed
// between two double middle sides.

#include "HostFixture.h"

#include <regex>
#include <sstream>

#include "JobProcess.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class DoorDialogJobTest : public HostFixture {};

// The front code of the cabinet'th cabinet of the dump (from 0).
std::string FrontCode(const std::string& dump, int cabinet = 0)
{
    std::smatch m;
    const std::regex record("record=FACO/200 payload=([0-9A-F]+)");
    auto from = dump.cbegin();
    for (int i = 0;; ++i) {
        if (!std::regex_search(from, dump.cend(), m, record))
            return {};
        if (i == cabinet)
            break;
        from = m[0].second;
    }
    std::string bytes;
    const std::string hex = m[1];
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    const size_t start = bytes.find_first_of("VH", 44);
    return start == std::string::npos ? std::string() : bytes.substr(start, bytes.find('\0', start) - start);
}

// The transcript of the first dialog of the class, up to the next line that starts at the margin.
std::string DialogBlock(const std::string& log, const std::string& dialog)
{
    const size_t start = log.find("dialog " + dialog + " ");
    if (start == std::string::npos)
        return {};
    size_t end = start;
    while ((end = log.find('\n', end + 1)) != std::string::npos && end + 1 < log.size() && log[end + 1] == ' ')
        ;
    return log.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Whether the block's line of the control (its kind and id, e.g. "button 8905 ") ends hidden.
bool Hidden(const std::string& block, const std::string& control)
{
    const size_t at = block.find(" " + control);
    if (at == std::string::npos)
        return false;
    const std::string line = block.substr(at, block.find('\n', at) - at);
    return line.size() >= 7 && line.compare(line.size() - 7, 7, " hidden") == 0;
}

TEST_F(DoorDialogJobTest, TheDoorGoesInUnitWithGapFourTheCancelledEditLeavesNoTraceAndTheDefaultsAreSaved)
{
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "doors").string();
    options.actions = {ModuleAction::kLoad};
    options.uiScript = (fs::path(LW_DATA_FOLDER) / "DoorDialog.uiscript").string();
    options.uiLog = (userDir() / "doors.log").string();
    options.dumpDrawing = "-";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
    const std::string log = ReadFileBytes(options.uiLog);

    // The four pages of the door dialog, the cancelled run and the defaults variant's "Save".
    EXPECT_NE(log.find("tab 10739 4 entries, selected 0 \"Door\""), std::string::npos) << log;
    EXPECT_NE(log.find("dialog OneDoorDialogNew template 11229"), std::string::npos) << log;
    EXPECT_NE(log.find("ended: 2 (cancel)"), std::string::npos);
    EXPECT_NE(log.find("dialog OneDoorDialogDocPref template 11229"), std::string::npos);
    // The hinges are each door's own: the door dialog shows the door's hinge box, the defaults variant
    // hides both leaves' boxes, buttons and texts.
    const std::string doorPage = DialogBlock(log, "OneDoorDialogNew"), defaultsPage = DialogBlock(log, "OneDoorDialogDocPref");
    for (const char* control : {"button 8905 ", "button 7514 ", "static 6698 "}) {
        SCOPED_TRACE(control);
        EXPECT_FALSE(Hidden(doorPage, control)) << doorPage;
        EXPECT_TRUE(Hidden(defaultsPage, control)) << defaultsPage;
    }
    for (const char* control : {"button 8904 ", "button 7513 ", "static 6697 "})
        EXPECT_TRUE(Hidden(defaultsPage, control)) << control;
    EXPECT_NE(log.find("button 1 \"Save\""), std::string::npos);
    EXPECT_EQ(log.find("FAILURE"), std::string::npos) << log;

    // In-unit ('z') with gap 4 on the right, the edge it opens at; the cancelled gap 9 and face-mounting are nowhere.
    const std::string code = FrontCode(out.str());
    ASSERT_FALSE(code.empty()) << out.str();
    EXPECT_NE(code.find("[2 'Door'] 0 [ 9.5 u 9.5 u 9.5 u 9.5 u 9.5 u 9.5 u 9.5 u  ]  (T zs NDP (19 0 0 0) 1 li 2 4 2 2 3"),
              std::string::npos)
        << code;

    const std::string defaults =
        ReadFileBytes(userDir() / "doors" / "lw" / "LW Resources" / "Favorites" / "Door.txt");
    EXPECT_NE(defaults.find("Oben:3"), std::string::npos) << defaults;

    // OK on the mitred door: the double middle side before it mitres its second board right at both
    // ends, the one after it its first board left.
    const std::string mitred = FrontCode(out.str(), 1);
    ASSERT_FALSE(mitred.empty()) << out.str();
    EXPECT_NE(mitred.find("B2 <-1> (0 : 19 0 R S AbS AbS AbGr AbGr  0) RW RW AKV 0 AKH 0 KBO1 KBU1 SOCK1 LR1  [2 'Mitred']"),
              std::string::npos)
        << mitred;
    EXPECT_NE(mitred.find("B2 <-1> (0 : 19 0 R S AbGl AbGl AbS AbS  0) RW RW AKV 0 AKH 0 KBO1 KBU1 SOCK1 LR1  [3 'Right']"),
              std::string::npos)
        << mitred;
}

}  // namespace
