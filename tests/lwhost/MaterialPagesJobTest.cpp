// The user jobs data/MaterialPages.uiscript and data/MaterialPresets.uiscript, run through lwhost as a user
// runs them: two unit groups of a cabinet given a texture and a hatch from the libraries and a front
// macro with formatting in the material dialog; and the document's material favourite edited and saved
// from the document presets.

#include "HostFixture.h"

#include <regex>
#include <sstream>

#include "JobProcess.h"
#include "SampleJobs.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

// Each test runs one script through Run and searches the returned output. The first test splits
// that output into the drawing dump and the UI transcript, checking the dialog's state in one and
// the stored record payloads in the other. The second follows the dialog steps in order and then
// reads the favourite file from the user folder. Each test names its own subfolder, which keeps
// their favourites and settings apart.
class MaterialPagesJobTest : public HostFixture {
protected:
    std::string Run(const char* scriptName, const char* folder, bool dump)
    {
        const fs::path script = fs::path(LW_DATA_FOLDER) / scriptName;
        EXPECT_TRUE(fs::exists(script));
        HostOptions options = SampleJob(userDir() / folder);
        options.actions = {ModuleAction::kLoad};
        options.uiScript = script.string();
        // The dash sends the log to the job's standard output, so it arrives in the returned
        // string; the dump below uses the same setting.
        options.uiLog = "-";
        if (dump)
            options.dumpDrawing = "-";
        std::ostringstream out, err;
        EXPECT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
        return out.str();
    }
};

std::string Bytes(const std::string& hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

TEST_F(MaterialPagesJobTest, TwoUnitGroupsTakeTextureHatchAndMacroAndTheOthersStayAsTheyWere)
{
    const std::string out = Run("MaterialPages.uiscript", "pages", true);
    const size_t transcriptAt = out.find("UI transcript:\n");
    ASSERT_NE(transcriptAt, std::string::npos) << out;
    // The dump stands before the marker and the transcript after it. They are searched separately
    // because names such as "Oak natural" can occur in both.
    const std::string text = out.substr(transcriptAt);
    // Each edit ticked its section's assign box; the inner texture, untouched, stays unticked.
    const size_t closing = text.find("check 8390 1");
    ASSERT_NE(closing, std::string::npos) << text;
    // The slice runs from the last tick to the dialog's OK, so earlier states of the same controls
    // cannot satisfy the checks. If the end marker is absent, the length is huge and substr stops
    // at the end of the text.
    const std::string closed = text.substr(closing, text.find("ended: 1 (OK)", closing) - closing);
    for (const char* line : {"button 7249 [x]", "button 7250 [ ]", "combo 6537 \"Oak natural\"", "edit 6540 \"90\"",
                             "button 7243 [x]", "combo 8986 \"Chipboard section\"", "button 8388 [x]",
                             "button 8387 [ ]", "button 8386 [x]"})
        EXPECT_NE(closed.find(line), std::string::npos) << line << "\n" << closed;
    for (const char* step : {"dialog MopsenDialog", "select 12 \"Oak natural\"", "select 12 \"Chipboard section\""})
        EXPECT_NE(text.find(step), std::string::npos) << step;

    const std::string dump = out.substr(0, transcriptAt);
    int outer = 0, entries = 0, others = 0;
    const std::regex record("record=(MTPL|TEXU)/\\d+ payload=([0-9A-F]+)");
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), record); it != std::sregex_iterator(); ++it) {
        const std::string b = Bytes((*it)[2]);
        if ((*it)[1] == "TEXU") {
            // Twelve bytes are the eleven letters and the closing zero, so a longer name with the
            // same beginning does not count. The explicit length keeps that zero in the string.
            if (b.compare(54, 12, std::string("Oak natural\0", 12)) != 0)
                continue;
            // The check below works on hex text, so the byte offset 54 + 388 = 442 is doubled to
            // 884, and 16 digits cover the eight bytes of a double.
            ++outer;
            // The rotation, 90 degrees in radians, big-endian at the mapping's rotation.
            EXPECT_EQ("3FF921FB54442D18", std::string((*it)[2]).substr((54 + 388) * 2, 16));
        } else {
            // Here the name may stand anywhere in the payload, unlike the texture name above,
            // which is compared at a fixed offset.
            const bool hatch = b.find("Chipboard section") != std::string::npos;
            const bool macro = b.find(std::string("RAND\0", 5)) != std::string::npos &&
                               b.find(std::string("Depth\0", 6)) != std::string::npos;
            // Hatch and macro must occur together or not at all, so a record that took just one of
            // them fails even if the totals are right.
            EXPECT_EQ(hatch, macro);
            (hatch ? entries : others)++;
        }
    }
    // Two of each match the two edited groups. The last count must be above zero to show that
    // records without the hatch were seen as well.
    EXPECT_EQ(2, outer);
    EXPECT_EQ(2, entries);
    EXPECT_GT(others, 0);
}

TEST_F(MaterialPagesJobTest, TheDocumentPresetsEditAndSaveTheMaterialFavourite)
{
    const std::string out = Run("MaterialPresets.uiscript", "presets", false);
    size_t at = 0;
    for (const char* step : {"dialog DocumentPrefDialog template 11129", "dialog MaterialDialogLWDocPref template 11228",
                             "combo 9747 \"Default Favorite\"", "button 10458 hidden", "button 1 \"Save\"",
                             "ended: 1 (OK)"}) {
        // Each search starts at the previous hit, so the steps must appear in this order; a step
        // found only earlier in the output fails.
        at = out.find(step, at);
        ASSERT_NE(at, std::string::npos) << step << "\n" << out;
    }
    const fs::path favourite = userDir() / "presets" / "lw" / "LW Resources" / "Favorites" / "Material.txt";
    ASSERT_TRUE(fs::exists(favourite));
    const std::string saved = ReadFileBytes(favourite);
    // The line break belongs to the match, so the value has to end there and a longer one does not
    // pass.
    EXPECT_NE(saved.find("Bezeichnung:Document materials\r\n"), std::string::npos);
    EXPECT_NE(saved.find("MakroVorderseiteProgrammname:NUT\r\n"), std::string::npos);
}

}  // namespace
