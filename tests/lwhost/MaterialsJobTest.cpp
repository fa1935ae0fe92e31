// The user jobs data/Materials.uiscript and data/MaterialsOak.uiscript, run through lwhost as a user runs
// them: a cabinet's left side given the 25 thick board SP-W25 with its back edge banded in the material
// dialog, and its door given the 25 thick oak board EI-25, whose texture comes into the drawing.

#include "HostFixture.h"

#include <cstring>
#include <regex>
#include <sstream>

#include "JobProcess.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

// Each test runs one script through Run and splits the returned text at the "UI transcript:" line:
// what stands before it is the drawing dump, what follows tells which dialogs and rows were used.
// The dump's records carry their payload as hex, which Bytes turns into raw bytes for Short and
// Double to read at fixed offsets.
class MaterialsJobTest : public HostFixture {
protected:
    std::string Run(const char* scriptName, const char* folder)
    {
        // EXPECT, not ASSERT, because gtest's ASSERT macros return without a value and so cannot
        // stand in a function that returns a string. A failed job therefore still returns its
        // output, and the tests assert on the transcript line themselves.
        const fs::path script = fs::path(LW_DATA_FOLDER) / scriptName;
        EXPECT_TRUE(fs::exists(script));
        HostOptions options;
        options.pluginPath = LW_PLUGIN_PATH;
        options.programFolder = LW_DATA_FOLDER;
        options.userFolder = (userDir() / folder).string();
        options.actions = {ModuleAction::kLoad};
        options.uiScript = script.string();
        options.uiLog = "-";
        options.dumpDrawing = "-";
        std::ostringstream out, err;
        EXPECT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
        return out.str();
    }
};

// Two digits give one byte, so "5350" becomes "SP"; an odd last digit is dropped. std::stoi throws
// on other characters, which the record patterns keep out by matching only 0-9 and A-F.
std::string Bytes(const std::string& hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}
// High byte first: 00 19 gives 25. The uint8_t casts stop a byte from 80 up from being
// sign-extended into the other half. The caller checks that at + 1 lies inside the payload.
int16_t Short(const std::string& b, size_t at) { return int16_t((uint8_t(b[at]) << 8) | uint8_t(b[at + 1])); }
double Double(const std::string& b, size_t at)
{
    // Gathered high byte first, so the result does not depend on the host's byte order: 40 39
    // followed by six zero bytes is 25.0.
    uint64_t v = 0;
    for (size_t i = 0; i < 8; ++i)
        v = (v << 8) | uint8_t(b[at + i]);
    double d = 0;
    std::memcpy(&d, &v, sizeof d);
    return d;
}

TEST_F(MaterialsJobTest, TheLeftSideTakesTheThickerBoardWithItsBackEdgeBanded)
{
    const std::string out = Run("Materials.uiscript", "materials");
    const size_t transcriptAt = out.find("UI transcript:\n");
    ASSERT_NE(transcriptAt, std::string::npos) << out;
    const std::string text = out.substr(transcriptAt);
    size_t at = 0;
    // Each search starts where the last one matched, so the lines must appear in this order, with
    // others allowed between them.
    for (const char* line : {"dialog MainDialogNew template 11217", "dialog MaterialDialogLW template 11228",
                             "select 6768 \"Side left\"", "dialog PlattenAuswahlDialog \"Board selection\"",
                             "row 4 \"SP-W25\"", "dialog ErrorMaterialStaerkeSingle template 11155",
                             "This unit group Side left uses a conflicting material thickness 19."}) {
        at = text.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << text;
    }

    // The unit's material entry of the left side ("SeiteL", part kind 0) and the side's cutting-list part.
    const std::string dump = out.substr(0, transcriptAt);
    bool entry = false, part = false;
    const std::regex record("record=(MTPL|CTLI)/\\d+ payload=([0-9A-F]+)");
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), record); it != std::sregex_iterator(); ++it) {
        const std::string b = Bytes((*it)[2]);
        // The size test comes first, as compare throws when 54 lies past the end. The explicit
        // length 7 keeps the terminating zero in the comparison, so a longer name beginning with
        // SP-W25 does not match.
        if (b.size() < 1392 || b.compare(54, 7, std::string("SP-W25\0", 7)) != 0 || Short(b, 742) != 0)
            continue;
        if ((*it)[1] == "MTPL") {
            entry = true;
            EXPECT_EQ(0, Short(b, 1378)) << "edge 2 uncovered";
            EXPECT_EQ(2, Short(b, 1376)) << "edge 1 without banding";
            EXPECT_EQ('E', Short(b, 1384)) << "corner 1 meets the banded edge 2";
        } else {
            part = true;
            EXPECT_EQ(25.0, Double(b, 760));
        }
    }
    // Without these flags the test would pass when no record matched at all.
    EXPECT_TRUE(entry) << dump.substr(0, 2000);
    EXPECT_TRUE(part);
}

TEST_F(MaterialsJobTest, TheDoorTakesTheThickerOakBoardAndItsTexture)
{
    const std::string out = Run("MaterialsOak.uiscript", "oak");
    const size_t transcriptAt = out.find("UI transcript:\n");
    ASSERT_NE(transcriptAt, std::string::npos) << out;
    const std::string dump = out.substr(0, transcriptAt);
    // Searched in the dump alone, so a mention in the transcript cannot satisfy it.
    EXPECT_NE(dump.find("texture \"Oak natural\""), std::string::npos);
    EXPECT_NE(out.find("row 6 \"EI-25\""), std::string::npos) << "the last of the group's seven boards";
    EXPECT_NE(out.find("This unit group Door uses a conflicting material thickness 19."), std::string::npos);

    // The front code written again with the door's 25, and the door's board (part kind 3) 25 thick.
    std::string code;
    bool door = false;
    const std::regex record("record=(FACO|CTLI)/\\d+ payload=([0-9A-F]+)");
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), record); it != std::sregex_iterator(); ++it) {
        const std::string b = Bytes((*it)[2]);
        if ((*it)[1] == "FACO") {
            // A later FACO record replaces an earlier one, so the checks below see the last code
            // in the dump.
            code = b.substr(54, b.find('\0', 54) - 54);
        } else if (b.size() >= 768 && Short(b, 742) == 3) {
            door = true;
            EXPECT_EQ(25.0, Double(b, 760));
            EXPECT_EQ(0, b.compare(54, 6, std::string("EI-25\0", 6)));
        }
    }
    // Position 0, not merely found: the code has to begin with this text.
    EXPECT_EQ(0u, code.find("T as NDP (25 0 0 0)")) << code;
    EXPECT_NE(code.find("\"HI-110\""), std::string::npos) << "the hinges stay: " << code;
    EXPECT_TRUE(door) << dump.substr(0, 2000);
}

}  // namespace
