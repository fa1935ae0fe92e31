// The user job data/ConvertUnits.uiscript, run through lwhost as a user runs it: the drawing of two old unit
// symbols (data/Drawings/OldUnits.uiscript) opened, "Unit" with Shift, Ctrl and Alt held and "Convert":
// both definitions hold a cabinet object under their old names, and the log has a line for each.

#include "HostFixture.h"

#include <sstream>
#include <string>

#include "SampleJobs.h"

namespace {

class ConvertUnitsJobTest : public HostFixture {};

TEST_F(ConvertUnitsJobTest, BothOldUnitSymbolsBecomeCabinetObjectsUnderTheirNamesWithTheLog)
{
    const std::filesystem::path drawing = userDir() / "OldUnits.lwd";
    {
        HostOptions make = SampleJob(userDir() / "make");
        make.actions = {ModuleAction::kLoad};
        make.uiScript = SampleFile("Drawings/OldUnits.uiscript").string();
        make.saveDrawing = drawing.string();
        std::ostringstream out, err;
        ASSERT_EQ(RunHostJob(make, out, err), 0) << err.str() << out.str();
    }
    HostOptions job = SampleJob(userDir() / "user");
    job.actions = {ModuleAction::kLoad};
    job.openDrawing = drawing.string();
    job.uiScript = SampleFile("ConvertUnits.uiscript").string();
    job.uiLog = "-";
    job.dumpDrawing = "-";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJob(job, out, err), 0) << err.str() << out.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("[question] You are about to convert all unit symbols to plug-in objects."), std::string::npos)
        << text;
    EXPECT_EQ(text.find("[critical]"), std::string::npos) << text;

    for (const char* name : {"Base unit", "Tall unit"}) {
        const size_t definition = text.find("symboldef \"" + std::string(name) + "\"");
        ASSERT_NE(definition, std::string::npos) << name << "\n" << text;
        const size_t member = text.find('\n', definition) + 1;
        EXPECT_EQ(text.compare(member, 5, "    #"), 0) << name;
        EXPECT_NE(text.substr(member, 20).find(" plugin"), std::string::npos) << "holds the cabinet object: " << name;
        EXPECT_NE(text.find("1=\"" + std::string(name) + "\"", member), std::string::npos) << name;
    }
    EXPECT_EQ(text.find("-LWConvert"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(userDir() / "user" / "KMPIOConversionLog.txt"), "Base unit...done\r\nTall unit...done\r\n");
}

}  // namespace
