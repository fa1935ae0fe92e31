// The user job data/ShelfStuds.uiscript, run through lwhost as a user runs it: the shelf studs of the
// front-design preferences chosen from the shelf page's "Fittings..." and saved in a preset.

#include "HostFixture.h"

#include "SampleJobs.h"

namespace fs = std::filesystem;

namespace {

class ShelfStudsJobTest : public HostFixture {};

TEST_F(ShelfStudsJobTest, TheShelfPageTakesTheChosenStudThreeASide)
{
    SampleScriptRun run;
    const fs::path user = userDir() / "studs";
    ASSERT_TRUE(RunSampleScript(user, "ShelfStuds.uiscript", run));
    const std::string& text = run.transcript;
    size_t at = 0;
    // Only the studs of a 19 mm shelf on 5 mm holes and a 32 grid; the chosen one shows with its count.
    for (const char* step : {"dialog FachbodenTraegerDialog \"Shelf stud...\"", "row 0 \"\" \"NB-SS5\"",
                             "row 1 \"\" \"NB-SS5L\"", "row 2 \"\" \"HS-SS54\"", "select 13 2",
                             "static 17 \"HS-SS54\"", "edit 23 \"3\"", "ended: 1 (OK)"}) {
        at = text.find(step, at);
        ASSERT_NE(at, std::string::npos) << step << "\n" << text;
    }
    EXPECT_EQ(std::string::npos, text.find("NB-SS56")) << "5.6 is too far from the holes";
    EXPECT_EQ(std::string::npos, text.find("NB-SS5T")) << "a 19 board is too thin for it";
    EXPECT_EQ(std::string::npos, text.find("NB-SS5G")) << "not on the 32 grid";

    const fs::path lw = user / "lw";
    const fs::path preset = lw / "LW Resources" / "Favorites" / "FrontDesignPresets" / "Shelves.txt";
    ASSERT_TRUE(fs::exists(preset));
    const std::string saved = ReadFileBytes(preset);
    for (const char* line : {"BodentraegerArtikelNr0FB:SS-54\r\n", "BodentraegerAnzahl0FB:6\r\n",
                             "BodentraegerBestellNr0FB:HS-SS54\r\n", "BodentraegerMaxCount:1\r\n"})
        EXPECT_NE(saved.find(line), std::string::npos) << line << saved;
    EXPECT_TRUE(fs::exists(lw / "Data" / "Dialogs" / "ShelfStudDialog.txt")) << "the picker's preferences";
}

}  // namespace
