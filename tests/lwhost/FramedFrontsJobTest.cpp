// The framed and chamfered fronts of the user job data/Drawings/Fronts.uiscript, run through lwhost as a
// user runs it: the framed door is one frame object with its parameters and records whose members are
// the door's parts, the chamfered drawer fronts are single boards, and the saved drawing reopens with
// the same frame.

#include "HostFixture.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "HostJob.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class FramedFrontsJobTest : public HostFixture {
protected:
    HostOptions Job(const std::string& name)
    {
        HostOptions options;
        options.pluginPath = LW_PLUGIN_PATH;
        options.programFolder = LW_DATA_FOLDER;
        options.userFolder = (userDir() / name).string();
        options.actions = {ModuleAction::kLoad};
        options.uiLog = (userDir() / (name + ".log")).string();
        options.dumpDrawing = "-";
        return options;
    }
    static std::string Run(const HostOptions& options)
    {
        std::ostringstream out, err;
        EXPECT_EQ(RunHostJob(options, out, err), 0) << err.str() << out.str();
        return out.str();
    }
};

size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The dump lines of one cabinet: from its plugin line to the next object at its depth.
std::string UnitOf(const std::string& dump, const std::string& unit)
{
    const size_t start = dump.find("plugin \"" + unit + "\"");
    if (start == std::string::npos)
        return {};
    const size_t lineStart = dump.rfind('\n', start) + 1;
    const std::string indent = dump.substr(lineStart, dump.find('#', lineStart) - lineStart);
    const size_t end = dump.find("\n" + indent + "#", start);
    return dump.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The frame object's parameter record and its texture and material records in a cabinet's section,
// without the handle numbers that a reopened drawing gives anew.
std::string FrameOf(const std::string& unit)
{
    std::string lines;
    std::istringstream in(unit);
    for (std::string line; std::getline(in, line);)
        if (line.find("tag=LWFT") != std::string::npos || line.find("tag=LWFM") != std::string::npos ||
            std::regex_search(line, std::regex("record of=#[0-9]+ 1=\"[0-9.]+\" 2=")))
            lines += std::regex_replace(line, std::regex("#[0-9]+"), "#") + "\n";
    return lines;
}

TEST_F(FramedFrontsJobTest, TheFramedDoorIsOneFrameWithItsRecordsAndReopensTheSame)
{
    HostOptions options = Job("fronts");
    options.uiScript = (fs::path(LW_DATA_FOLDER) / "Drawings" / "Fronts.uiscript").string();
    options.saveDrawing = (userDir() / "Fronts.lwd").string();
    const std::string dump = Run(options);
    const std::string n = UnitOf(dump, "Unit-N");
    ASSERT_FALSE(n.empty()) << dump;
    const std::string frame = FrameOf(n);
    // The door's 596 x 716 as the frame's size, its profiles and the twenty parameters.
    EXPECT_EQ(1u, Count(frame, "1=\"596\" 2=\"716\" 3=\"\" 4=\"Eckig 60x20\" 5=\"Eckig 60x20\"")) << frame;
    EXPECT_EQ(1u, Count(frame, "7=\"Fuellung\"")) << frame;
    EXPECT_EQ(1u, Count(frame, "12=\"2 1 2 1 \"")) << "stiles and rails by the frame type";
    EXPECT_EQ(1u, Count(frame, "13=\"LW-Tuer-Rahmen-aufrecht\"")) << frame;
    EXPECT_EQ(1u, Count(frame, "20=")) << frame;
    EXPECT_EQ(4u, Count(frame, "tag=LWFM size=1395 payload=000000010000000146")) << "one material per outer member";
    EXPECT_GE(Count(frame, "tag=LWFT"), 4u) << "the members' textures";
    EXPECT_FALSE(UnitOf(dump, "Unit-M").empty()) << "the chamfered drawers";

    // Reopened and regenerated, the frame keeps its parameters and records.
    HostOptions reopened = Job("reopened");
    reopened.openDrawing = options.saveDrawing;
    reopened.uiScript = (userDir() / "reset.uiscript").string();
    {
        std::ofstream script(reopened.uiScript);
        script << "palette select Unit-N\npalette set 2 600\n";
    }
    EXPECT_EQ(frame, FrameOf(UnitOf(Run(reopened), "Unit-N")));
}

}  // namespace
