// The user job data/PartLayout.uiscript, run through lwhost as a user runs it: the sample kitchen's
// selected cabinets derived as NC workpieces after the dimensioning dialog.

#include "HostFixture.h"

#include <regex>
#include <sstream>

#include "SampleJobs.h"

namespace fs = std::filesystem;

namespace {

class PartLayoutJobTest : public HostFixture {};

size_t Count(const std::string& text, const std::regex& pattern)
{
    return size_t(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

TEST_F(PartLayoutJobTest, EveryUnitGetsItsLayersWithOneWorkpieceGroupPerBoard)
{
    const fs::path user = userDir() / "layout";
    const fs::path kitchen = userDir() / "Kitchen.lwd";
    ASSERT_TRUE(MakeSampleKitchen(user, kitchen));

    HostOptions run = SampleJob(user);
    run.openDrawing = kitchen.string();
    run.commands = {"PartLayout"};
    run.uiScript = SampleFile("PartLayout.uiscript").string();
    run.uiLog = (userDir() / "layout.log").string();
    run.dumpDrawing = (userDir() / "layout.txt").string();
    std::ostringstream out2, err2;
    ASSERT_EQ(RunHostJob(run, out2, err2), 0) << err2.str() << out2.str();
    const std::string log = ReadFileBytes(run.uiLog);
    EXPECT_NE(log.find("Derive Parts..."), std::string::npos) << log;
    EXPECT_NE(log.find("Deriving parts..."), std::string::npos) << "the progress window" << log;
    const std::string dump = ReadFileBytes(run.dumpDrawing);
    // The three cabinets share the unit id "Unit" (the sample's id formula is the unit name): one unit, so
    // each cabinet's measurement replaces the layers of the one before. Its three layers at the scale 15 of
    // the dialog, drawing mode 6.
    EXPECT_EQ(1u, Count(dump, std::regex("layer \"Unit-Unit\" var148=15 var149=0 var150=6 var153=-1")));
    EXPECT_EQ(1u, Count(dump, std::regex("layer \"Unit-ToeKickScribes\"")));
    EXPECT_EQ(1u, Count(dump, std::regex("layer \"Unit-Other\"")));
    // The last cabinet's five boards (two sides, bottom, top, back panel): a group holding the workpiece along its
    // outline, which carries the board's cutting-list record, the unit's name and the sample shop's part
    // origins.
    EXPECT_EQ(5u, Count(dump, std::regex("\\n    #[0-9]+ group class=[0-9]+ var683=0\\n      #[0-9]+ plugin class=[0-9]+ [^\\n]*path=#")));
    EXPECT_NE(dump.find("\"Unit-3--V\""), std::string::npos);
    EXPECT_NE(dump.find("=\"Shop\""), std::string::npos);
    EXPECT_EQ(5u, Count(dump, std::regex("polygon class=[0-9]+ byclass=63 closed vertices=\\(")));
}

}  // namespace
