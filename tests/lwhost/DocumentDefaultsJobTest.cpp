// The user job data/DocumentDefaults.uiscript on the sample kitchen, run through lwhost as a user runs it:
// the door of "Base 1" follows the document preset, then the document's door defaults get a left gap of 4.

#include "HostFixture.h"

#include <fstream>
#include <sstream>

#include "JobProcess.h"
#include "SampleJobs.h"
#include "sdk/PluginEntry.h"

namespace {

class DocumentDefaultsJobTest : public HostFixture {};

TEST_F(DocumentDefaultsJobTest, TheDoorThatFollowsTheDocumentTakesTheNewGapAndTheOthersKeepTheirs)
{
    HostOptions options = SampleJob(userDir() / "defaults");
    options.actions = {ModuleAction::kLoad};
    options.openDrawing = SampleFile("Drawings/Kitchen.lwd").string();
    options.uiScript = SampleFile("DocumentDefaults.uiscript").string();
    options.uiLog = (userDir() / "defaults.log").string();
    options.dumpDrawing = "-";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
    const std::string log = ReadFileBytes(options.uiLog);
    EXPECT_EQ(log.find("FAILURE"), std::string::npos) << log;

    const std::vector<std::string> codes = FrontCodes(out.str());
    ASSERT_GE(codes.size(), 3u) << out.str().substr(0, 2000);
    EXPECT_EQ(0u, codes[0].find("T as UDP (19 0 0 0) 1 li 4 ")) << codes[0];
    // The sink's pair went through the door dialog for its handles, which stores a hinged pair hinged left.
    EXPECT_EQ(0u, codes[2].find("T as NDP (19 0 0 0) 2 li 2 2 2 2 ")) << "the sink's own gaps: " << codes[2];
    EXPECT_NE(std::string::npos, codes[2].find("\"Bar-Handle-128\" 90 in 40 mi 60 ")) << "its handles: " << codes[2];
}

// The kitchen script turns the document's case preset "Kitchen" on before placing: every cabinet's "Case..."
// opens locked on it, its boards and hole rows those of the preset.
TEST_F(DocumentDefaultsJobTest, EveryKitchenCabinetFollowsTheDocumentsCasePreset)
{
    HostOptions options = SampleJob(userDir() / "case");
    options.actions = {ModuleAction::kLoad};
    options.openDrawing = SampleFile("Drawings/Kitchen.lwd").string();
    options.uiScript = (userDir() / "case.uiscript").string();
    options.uiLog = (userDir() / "case.log").string();
    const std::vector<std::string> cabinets = {"Base-1", "Drawers", "Sink", "Wall-1", "Tall-1"};
    {
        std::ofstream script(options.uiScript);
        for (const std::string& name : cabinets)
            script << "palette select " << name << "\npalette dblclick\ndialog #11217\n  click 9542\n  cancel\n"
                   << "dialog #11206\n  cancel\n";
    }
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
    const std::string log = ReadFileBytes(options.uiLog);
    EXPECT_EQ(log.find("FAILURE"), std::string::npos) << log;

    size_t at = 0;
    for (const std::string& name : cabinets) {
        at = log.find("dialog InsideDialogNew template 11206 \"Case...\"", at);
        ASSERT_NE(at, std::string::npos) << name << " opened no Case dialog";
        const size_t end = log.find("  cancel", at);
        const std::string shown = log.substr(at, end - at);
        for (const char* expected : {"combo 9042 \"Kitchen\" 8 entries, selected 2 \"Kitchen\" disabled",
                                     "button 10871 \"Use document preset\" [x]", "edit 10374 \"19\" disabled"})
            EXPECT_NE(shown.find(expected), std::string::npos) << name << ": " << expected;
        at = end;
    }
}

}  // namespace
