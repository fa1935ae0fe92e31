// The user job data/DrawerRunners.uiscript, run through lwhost as a user runs it: a drawer's runner chosen
// from the box page's choose buttons, first in the runner picker, then with its steel drawer side, front
// fixture, bottom profile and back in the drawer-side picker.

#include "HostFixture.h"

#include <regex>

#include "SampleJobs.h"

namespace fs = std::filesystem;

namespace {

class DrawerRunnersJobTest : public HostFixture {};

TEST_F(DrawerRunnersJobTest, TheBoxPageButtonsOpenThePickersAndTheDrawerKeepsTheSteelSideCombination)
{
    SampleScriptRun run;
    ASSERT_TRUE(RunSampleScript(userDir() / "runners", "DrawerRunners.uiscript", run));
    const std::string& text = run.transcript;
    size_t at = 0;
    // The U button lists the concealed runner of the drawer's height and depth, searching at once; the Z
    // button the steel-side runners, whose single profile comes with the runner and narrows the rest.
    for (const char* step : {"dialog CDrawerDialog", "dialog AuszuegeDialog \"Sliders...\"",
                             "row 0 \"\" \"NB-SL450\"", "focus: 5", "ended: 1 (OK)",
                             "dialog AuszuegeZargeDialog \"Sliders...\"",
                             "row 0 \"\" \"HS-SLZ350\"", "row 1 \"\" \"NB-SLZ450\"", "listview 20 4 columns, 0 rows",
                             "select 6 1", "closing:", "listview 20 4 columns, 1 rows, selected 0",
                             "row 0 \"\" \"NB-DP140\"", "listview 23 4 columns, 1 rows, selected 0",
                             "row 0 \"\" \"NB-FF100\"", "ended: 1 (OK)"}) {
        at = text.find(step, at);
        ASSERT_NE(at, std::string::npos) << step << "\n" << text;
    }
    EXPECT_EQ(std::string::npos, text.find("Please select a combination")) << text;
    EXPECT_EQ(std::string::npos, text.find("FAILURE")) << text;

    // One runner record of the drawer: the steel-side runner with its four components and the front
    // fixture's drilling pattern for the runner's and the profile's groups.
    std::string runner;
    const std::regex record("record=BESL/225 payload=([0-9A-F]+)");
    int runners = 0;
    for (auto it = std::sregex_iterator(run.dump.begin(), run.dump.end(), record); it != std::sregex_iterator();
         ++it) {
        std::string bytes;
        const std::string hex = (*it)[1];
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
        if (bytes.find("DRWZ") < 40) {
            runner = bytes;
            ++runners;
        }
    }
    EXPECT_EQ(1, runners);
    for (const char* text : {"SL-Z450", "NB-SLZ450", "DP-140", "NB-DP140", "FF-100", "NB-FF100", "BP-16", "NB-BP16",
                             "RW-90", "NB-RW90", "B32-2"})
        EXPECT_NE(std::string::npos, runner.find(std::string(text) + '\0')) << text;
    EXPECT_EQ(std::string::npos, runner.find("SL-450")) << "the first choice is replaced";
    EXPECT_TRUE(fs::exists(userDir() / "runners" / "lw" / "Data" / "Dialogs" / "dP_AuszuegeZargeDialog.txt"));
}

}  // namespace
