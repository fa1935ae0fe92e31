// The user job data/Drawings/Frames.uiscript, run through lwhost as a user runs it: frames drawn as
// paths, either way round, each built of four members of the sample profile "Eckig 60x20" imported from
// the frame libraries around its opening: one panel, or the fields of the frame section "Two fields"; and
// the cutting list of those frames.

#include "HostFixture.h"

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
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

TEST_F(FramesJobTest, FramesOfFourMembersAroundTheirOpening)
{
    SampleScriptRun run;
    ASSERT_TRUE(RunSampleScript(userDir() / "frames", "Drawings/Frames.uiscript", run));
    // The profile came from the library into its symbol folder; its section lies behind the frame plane.
    const std::regex profile("symbolfolder \"Stiles\\+Rails\"\n +#\\d+ symboldef \"Eckig 60x20\"[^\n]*\n +#\\d+ polygon "
                             "closed vertices=\\(0,-20\\) \\(60,-20\\) \\(60,0\\) \\(0,0\\)");
    // Matched on the folder's three lines, not the whole dump: the regex engine recurses once per
    // character it walks, and the dump's long lines would overflow the stack of a sanitized build.
    const size_t folder = run.dump.find("symbolfolder \"Stiles+Rails\"");
    ASSERT_NE(std::string::npos, folder) << run.dump;
    size_t end = folder;
    for (int line = 0; line < 3 && end != std::string::npos; ++line)
        end = run.dump.find('\n', end + 1);
    EXPECT_TRUE(std::regex_search(run.dump.substr(folder, end == std::string::npos ? std::string::npos : end - folder), profile))
        << run.dump;
    const struct {
        const char* name;
        std::vector<std::string> lengths;  // of the members' extrudes: stile, rail, stile, rail
        size_t panels;                     // standard panels of the opening
    } frames[] = {
        {"Frame-1", {"800", "600", "800", "600"}, 1},
        {"Frame-2", {"800", "600", "800", "600"}, 1},
        {"Frame-3", {"700", "1000", "700", "1000"}, 2},
        {"Frame-4", {"700", "1000", "700", "1000"}, 3},
    };
    for (const auto& f : frames) {
        SCOPED_TRACE(f.name);
        const std::string block = ObjectBlock(run.dump, f.name);
        ASSERT_FALSE(block.empty()) << run.dump;
        // Each member is a sawn extrude of the section: the stiles run through, the rails between them.
        std::vector<std::string> lengths;
        // Each member carries its cutting-list record ("~ ... tag=FRCL") before its parts.
        const std::regex member("\n {6}#\\d+ solid[^\n]*\n(?: +~[^\n]*\n)*( {8}#\\d+ solid[^\n]*\n)? +#\\d+ extrude bottom=0 top=(\\d+)");
        for (auto it = std::sregex_iterator(block.begin(), block.end(), member); it != std::sregex_iterator(); ++it)
            lengths.push_back((*it)[2]);
        EXPECT_EQ(f.lengths, lengths) << block;
        EXPECT_EQ(std::string::npos, block.find("No frame profile found.")) << block;
        size_t panels = 0;
        for (size_t at = block.find("solid \"FramePanel{"); at != std::string::npos; at = block.find("solid \"FramePanel{", at + 1))
            ++panels;
        EXPECT_EQ(f.panels, panels) << block;
    }
    // A new frame gets its default material, one record per side, and keeps its last build in its cache
    // group.
    const std::string first = ObjectBlock(run.dump, "Frame-1");
    size_t materials = 0;
    for (size_t at = first.find("tag=LWFM"); at != std::string::npos; at = first.find("tag=LWFM", at + 1))
        ++materials;
    EXPECT_EQ(4u, materials) << first;
    EXPECT_NE(std::string::npos, first.find(HexBytes("GeometryCache"))) << first;
    // The frame drawn the other way round keeps its first corner and the frame's size.
    EXPECT_NE(std::string::npos, ObjectBlock(run.dump, "Frame-2").find("solid byclass=63 matrix=-1,0,0,0,1,0,0,0,-1,1600,0,800"))
        << run.dump;
    // "Two fields": a middle stile in the middle of the opening (x 2560..3440), cut to it by the band
    // along the opening; the panel's edge band 30 x 16 left of it, the glass's 10 x 4 right of it between
    // its two beads.
    const std::string third = ObjectBlock(run.dump, "Frame-3");
    EXPECT_NE(std::string::npos, third.find("tag=LWFS")) << "the section's copy travels with the frame";
    EXPECT_NE(std::string::npos, third.find("extrude matrix=1,0,0,0,1,0,0,0,1,2970,0,-1390 bottom=0 top=2900")) << third;
    EXPECT_NE(std::string::npos, third.find("polyline closed vertices=(2560,640) (2560,60) (3440,60) (3440,640)")) << third;
    const std::regex panel("solid \"FramePanel\\{[^\n]*\n(?: +~[^\n]*\n)* +#\\d+ plugin[^\n]*\n[^\n]*\n +#\\d+ polygon closed "
                           "vertices=\\(0,-(\\d+)\\)[^\n]*\n +#\\d+ polyline closed vertices=\\((\\d+),");
    std::vector<std::string> panels;
    for (auto it = std::sregex_iterator(third.begin(), third.end(), panel); it != std::sregex_iterator(); ++it)
        panels.push_back(std::string((*it)[1]) + "@" + std::string((*it)[2]));
    EXPECT_EQ((std::vector<std::string>{"16@2970", "4@3440"}), panels) << third;
    const std::regex bead("\n {6}#\\d+ plugin byclass=63[^\n]*\n(?: +~[^\n]*\n)* +#\\d+ polygon closed vertices=\\(0,-10\\) \\(12,-10\\)"
                          "[^\n]*\n +#\\d+ polyline closed vertices=\\(3030,60\\)");
    EXPECT_EQ(2, std::distance(std::sregex_iterator(third.begin(), third.end(), bead), std::sregex_iterator())) << third;

    // "Three rows": the two rails leave three fields of one height, (580 - 2 x 60) / 3 each.
    const std::string fourth = ObjectBlock(run.dump, "Frame-4");
    const std::regex field("solid \"FramePanel\\{[^\n]*\n(?: +~[^\n]*\n)* +#\\d+ plugin[^\n]*\n[^\n]*\n[^\n]*\n +#\\d+ polyline closed "
                           "vertices=\\(4940,([0-9.]+)\\) \\(4940,([0-9.]+)\\)");
    std::vector<double> heights;
    for (auto it = std::sregex_iterator(fourth.begin(), fourth.end(), field); it != std::sregex_iterator(); ++it)
        heights.push_back(std::stod((*it)[2]) - std::stod((*it)[1]));
    ASSERT_EQ(3u, heights.size()) << fourth;
    for (double h : heights)
        EXPECT_NEAR((580.0 - 120) / 3, h, 1e-6) << fourth;
}

TEST_F(FramesJobTest, TheCuttingListOfTheFramesListsTheirPieces)
{
    const std::filesystem::path user = userDir() / "frames";
    HostOptions make = SampleJob(user);
    make.actions = {ModuleAction::kLoad};
    make.uiScript = SampleFile("Drawings/Frames.uiscript").string();
    make.saveDrawing = (user / "Frames.lwd").string();
    std::ostringstream out, err;
    ASSERT_EQ(0, RunHostJob(make, out, err)) << err.str() << out.str();
    HostOptions list = SampleJob(user);
    list.openDrawing = make.saveDrawing;
    list.commands = {"CuttingList"};
    list.uiScript = SampleFile("FramesCuttingList.uiscript").string();
    list.exportWorksheets = (user / "Lists").string();
    ASSERT_EQ(0, RunHostJob(list, out, err)) << err.str() << out.str();
    std::ifstream csv(user / "Lists" / "List (Cutting List) - Frames.csv");
    const std::string text((std::istreambuf_iterator<char>(csv)), std::istreambuf_iterator<char>());
    // Frames 1 and 2 and the tool's frame: six stiles of 800 and six rails of 480 between them; 3 and 4
    // add theirs, the middle members and the panels.
    EXPECT_NE(std::string::npos, text.find(",Door Frame vert.,6,800.0,60.0,20.0,")) << text;
    EXPECT_NE(std::string::npos, text.find(",Door Frame hor.,6,480.0,60.0,20.0,")) << text;
    EXPECT_NE(std::string::npos, text.find(",Door Panel,")) << text;
}

}  // namespace

namespace {

TEST_F(FramesJobTest, TheInsertionToolAndFrameFromPolygonMakeTheirFrames)
{
    SampleScriptRun run;
    ASSERT_TRUE(RunSampleScript(userDir() / "frames-made", "Drawings/Frames.uiscript", run));
    // The tool's frame on its creation rectangle at the first click, along x (the second click).
    EXPECT_NE(std::string::npos, run.dump.find("polygon closed vertices=(6000,0) (6000,800) (6600,800) (6600,0)")) << run.dump;
    // The developed frame: 1800 x 594 standing at the polyline's first vertex, the run's three vertices
    // kept on it, and its members built the developed length and height.
    const size_t developed = run.dump.find("polygon closed vertices=(0,0) (0,594) (1800,594) (1800,0)");
    ASSERT_NE(std::string::npos, developed) << run.dump;
    EXPECT_NE(std::string::npos, run.dump.find("plugin selected matrix=1,0,0,-0,1,0,0,0,1,0,2000,0")) << run.dump;
    EXPECT_NE(std::string::npos, run.dump.find("tag=LWFC")) << run.dump;
    EXPECT_NE(std::string::npos, run.dump.find("extrude bottom=0 top=1800")) << run.dump;
    EXPECT_EQ(std::string::npos, run.dump.find("BSRP")) << "no simple-build marker left";
    // The type's preferences: the section chosen becomes the format's default, the frames keep theirs.
    EXPECT_NE(std::string::npos, run.transcript.find("RahmenPIOPreferencesDialog")) << run.transcript;
    EXPECT_NE(std::string::npos, run.dump.find("field19=\"popFrameSection\":4=\"Two fields\"")) << run.dump;
    EXPECT_NE(std::string::npos, run.dump.find("field3=\"p3\":4=\"0\"|\"0\"|\"1\"|\"2\"")) << run.dump;
}

}  // namespace
