// The user job of the sample kitchen's symbol resource object, run through lwhost: the waste bin WB-60
// chosen through the palette's folder, file and symbol popups and placed inside the object beside the
// cabinets.

#include "HostFixture.h"
#include "SampleJobs.h"

namespace {

class SymbolResourceJobTest : public HostFixture {};

TEST_F(SymbolResourceJobTest, TheKitchensWasteBinIsChosenThroughThePopupsAndShownInsideTheObject)
{
    SampleScriptRun run;
    ASSERT_TRUE(RunSampleScript(userDir() / "kitchen", "Drawings/Kitchen.uiscript", run));

    const size_t object = run.dump.find("plugin \"Waste-Bin\"");
    ASSERT_NE(object, std::string::npos) << run.dump;
    const std::string lines = run.dump.substr(object, run.dump.find("\n#", object) - object);
    EXPECT_NE(lines.find("matrix=1,0,0,-0,1,0,0,0,1,3600,0,0"), std::string::npos) << "beside the cabinets\n" << lines;
    EXPECT_NE(lines.find("1=\"Waste bins\" 2=\"O'Brady Fittings\" 3=\"WB-60\""), std::string::npos) << lines;
    EXPECT_NE(lines.find("symbol definition=\"WB-60\" at=(0,0,0)"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("extrude"), std::string::npos) << "no placeholder box\n" << lines;

    // Each popup choice refills the popups after it.
    const std::string& ui = run.transcript;
    const size_t chosen = ui.find("palette set 101 \"Waste bins\"");
    ASSERT_NE(chosen, std::string::npos) << ui;
    const size_t after = ui.find("after preparation:", chosen);
    ASSERT_NE(after, std::string::npos);
    const std::string palette = ui.substr(after, ui.find("palette set", after) - after);
    EXPECT_NE(palette.find("102 parameter \"p2\" = \"O'Brady Fittings\" popup: \"O'Brady Fittings\""), std::string::npos)
        << palette;
    EXPECT_NE(palette.find("popup: \"WB-O'Brady-40\" \"WB-60\""), std::string::npos) << palette;
    EXPECT_EQ(palette.find("News..."), std::string::npos) << "the sample shop holds no news\n" << palette;
}

}  // namespace
