// The user job data/Drawings/Frames.uiscript, run through lwhost as a user runs it: two frames drawn as
// paths, either way round, each built of four members of the sample profile "Eckig 60x20" imported from
// the frame libraries.

#include "HostFixture.h"

#include <regex>
#include <string>
#include <vector>

#include "SampleJobs.h"

namespace {

using FramesJobTest = HostFixture;

// The lines of one plug-in object's block in the dump (up to the next object at its depth).
std::string ObjectBlock(const std::string& dump, const std::string& name)
{
    const size_t at = dump.find("plugin \"" + name + "\"");
    if (at == std::string::npos)
        return {};
    const size_t end = dump.find("\n    #", dump.find('\n', at));
    return dump.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

TEST_F(FramesJobTest, TwoFramesOfFourMembersFromTheSampleProfile)
{
    SampleScriptRun run;
    ASSERT_TRUE(RunSampleScript(userDir() / "frames", "Drawings/Frames.uiscript", run));
    // The profile came from the library into its symbol folder; its section lies behind the frame plane.
    const std::regex profile("symbolfolder \"Stiles\\+Rails\"\n +#\\d+ symboldef \"Eckig 60x20\"[^\n]*\n +#\\d+ polygon "
                             "closed vertices=\\(0,-20\\) \\(60,-20\\) \\(60,0\\) \\(0,0\\)");
    EXPECT_TRUE(std::regex_search(run.dump, profile)) << run.dump;
    for (const char* name : {"Frame-1", "Frame-2"}) {
        SCOPED_TRACE(name);
        const std::string block = ObjectBlock(run.dump, name);
        ASSERT_FALSE(block.empty()) << run.dump;
        // Each member is a sawn extrude of the section: the stiles run 800 through, the rails 600 between.
        std::vector<std::string> lengths;
        const std::regex member("\n {6}#\\d+ solid[^\n]*\n( {8}#\\d+ solid[^\n]*\n)? +#\\d+ extrude bottom=0 top=(\\d+)");
        for (auto it = std::sregex_iterator(block.begin(), block.end(), member); it != std::sregex_iterator(); ++it)
            lengths.push_back((*it)[2]);
        EXPECT_EQ((std::vector<std::string>{"800", "600", "800", "600"}), lengths) << block;
        EXPECT_EQ(std::string::npos, block.find("No frame profile found.")) << block;
    }
    // The frame drawn the other way round keeps its first corner and the frame's size.
    EXPECT_NE(std::string::npos, ObjectBlock(run.dump, "Frame-2").find("solid byclass=63 matrix=-1,0,0,0,1,0,0,0,-1,1600,0,800"))
        << run.dump;
}

}  // namespace
