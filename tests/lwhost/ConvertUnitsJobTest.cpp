// The user job data/ConvertUnits.uiscript, run through lwhost as a user runs it: the drawing of two old unit
// symbols (data/Drawings/OldUnits.uiscript) opened, "Unit" with Shift, Ctrl and Alt held and "Convert":
// both definitions hold a cabinet object under their old names, and the log has a line for each. The same
// drawing through the menu command "ConvertOldCabinets" (`--command`) converts without asking.

#include "HostFixture.h"

#include <regex>
#include <sstream>
#include <string>

#include "SampleJobs.h"

namespace {

class ConvertUnitsJobTest : public HostFixture {
protected:
    // The drawing of two old unit symbols, as data/Drawings/OldUnits.uiscript makes it.
    bool MakeOldUnits(const std::filesystem::path& drawing)
    {
        HostOptions make = SampleJob(userDir() / "make");
        make.actions = {ModuleAction::kLoad};
        make.uiScript = SampleFile("Drawings/OldUnits.uiscript").string();
        make.saveDrawing = drawing.string();
        std::ostringstream out, err;
        return RunHostJobApart(make, out, err) == 0;
    }
};

TEST_F(ConvertUnitsJobTest, BothOldUnitSymbolsBecomeCabinetObjectsUnderTheirNamesWithTheLog)
{
    const std::filesystem::path drawing = userDir() / "OldUnits.lwd";
    ASSERT_TRUE(MakeOldUnits(drawing));
    HostOptions job = SampleJob(userDir() / "user");
    job.actions = {ModuleAction::kLoad};
    job.openDrawing = drawing.string();
    job.uiScript = SampleFile("ConvertUnits.uiscript").string();
    job.uiLog = "-";
    job.dumpDrawing = "-";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(job, out, err), 0) << err.str() << out.str();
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

TEST_F(ConvertUnitsJobTest, TheMenuCommandConvertsBothOldUnitSymbolsWithoutAsking)
{
    const std::filesystem::path drawing = userDir() / "OldUnits.lwd";
    ASSERT_TRUE(MakeOldUnits(drawing));
    HostOptions job = SampleJob(userDir() / "user");
    job.openDrawing = drawing.string();
    job.commands = {"ConvertOldCabinets"};
    job.dumpDrawing = "-";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(job, out, err), 0) << err.str() << out.str();
    const std::string text = out.str();
    EXPECT_EQ(text.find("[question]"), std::string::npos) << text;
    // The dump names an object's type by its parametric record's format.
    const std::smatch format = [&text] {
        std::smatch m;
        std::regex_search(text, m, std::regex("(#[0-9]+) format \"LW KM PIO\" parametric"));
        return m;
    }();
    ASSERT_FALSE(format.empty()) << text;
    for (const char* name : {"Base unit", "Tall unit"}) {
        const size_t definition = text.find("symboldef \"" + std::string(name) + "\"");
        ASSERT_NE(definition, std::string::npos) << name << "\n" << text;
        const size_t member = text.find('\n', definition) + 1;
        EXPECT_EQ(text.compare(member, 5, "    #"), 0) << name;
        EXPECT_NE(text.substr(member, 20).find(" plugin"), std::string::npos) << name;
        const std::string ofFormat = "record of=" + format[1].str() + " 1=\"" + name + "\"";
        EXPECT_NE(text.find(ofFormat, member), std::string::npos) << name;
    }
    EXPECT_EQ(ReadFileBytes(userDir() / "user" / "KMPIOConversionLog.txt"), "Base unit...done\r\nTall unit...done\r\n");
}

}  // namespace
