// The user job data/Drawings/Frames.uiscript, run through lwhost as a user runs it: frames drawn as
// paths, either way round, each built of four members of the sample profile "Eckig 60x20" imported from
// the frame libraries around its opening: one panel, or the fields of the frame section "Two fields"; and
// the cutting list of those frames.

#include "HostFixture.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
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

// The dump is matched line by line: std::regex recurses once per character it walks, and the dump's long
// lines overflow the stack of a sanitized build.
struct DumpLine {
    size_t indent = 0;
    std::string text;  // after the indent
    // What follows "#<number> " (the entity's kind and fields), or nothing for a line of another form.
    std::optional<std::string> Entity() const
    {
        if (indent == 0 || text.empty() || text[0] != '#')
            return std::nullopt;
        size_t at = 1;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
            ++at;
        if (at == 1 || at >= text.size() || text[at] != ' ')
            return std::nullopt;
        return text.substr(at + 1);
    }
    bool Is(const std::string& prefix, size_t atIndent = std::string::npos) const
    {
        const auto entity = Entity();
        return entity && entity->starts_with(prefix) && (atIndent == std::string::npos || indent == atIndent);
    }
    // A record line ("~ ...") under an entity.
    bool IsRecord() const { return indent > 0 && text.starts_with("~"); }
};

std::vector<DumpLine> Lines(const std::string& text)
{
    std::vector<DumpLine> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const size_t indent = std::min(line.find_first_not_of(' '), line.size());
        lines.push_back({indent, line.substr(indent)});
    }
    return lines;
}

// The digits (and dots) at the start of the text after the prefix, or empty.
std::string NumberAfter(const std::string& text, const std::string& prefix, const char* chars = "0123456789")
{
    if (!text.starts_with(prefix))
        return {};
    return text.substr(prefix.size(), text.find_first_not_of(chars, prefix.size()) - prefix.size());
}

// Skips the record lines from i on.
size_t SkipRecords(const std::vector<DumpLine>& lines, size_t i)
{
    while (i < lines.size() && lines[i].IsRecord())
        ++i;
    return i;
}

TEST_F(FramesJobTest, FramesOfFourMembersAroundTheirOpening)
{
    SampleScriptRun run;
    ASSERT_TRUE(RunSampleScript(userDir() / "frames", "Drawings/Frames.uiscript", run));
    // The profile came from the library into its symbol folder; its section lies behind the frame plane.
    const std::vector<DumpLine> dump = Lines(run.dump);
    bool profile = false;
    for (size_t i = 0; i + 2 < dump.size() && !profile; ++i)
        profile = dump[i].text.ends_with("symbolfolder \"Stiles+Rails\"") && dump[i + 1].Is("symboldef \"Eckig 60x20\"") &&
                  dump[i + 2].Is("polygon closed vertices=(0,-20) (60,-20) (60,0) (0,0)");
    EXPECT_TRUE(profile) << run.dump;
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
        // A solid at the block's member depth, its records, perhaps a solid inside it, then its extrude.
        const std::vector<DumpLine> lines = Lines(block);
        for (size_t i = 1; i < lines.size(); ++i) {
            if (!lines[i].Is("solid", 6))
                continue;
            size_t j = SkipRecords(lines, i + 1);
            if (j < lines.size() && lines[j].Is("solid", 8))
                ++j;
            if (j >= lines.size() || !lines[j].Is("extrude bottom=0 top="))
                continue;
            const std::string top = NumberAfter(*lines[j].Entity(), "extrude bottom=0 top=");
            if (!top.empty()) {
                lengths.push_back(top);
                i = j;
            }
        }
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
    // A panel: its solid, its records, its plugin, one line, its section polygon (the band's thickness),
    // then its outline (its left edge).
    const std::vector<DumpLine> thirdLines = Lines(third);
    std::vector<std::string> panels;
    for (size_t i = 0; i < thirdLines.size(); ++i) {
        if (thirdLines[i].text.find("solid \"FramePanel{") == std::string::npos)
            continue;
        const size_t plugin = SkipRecords(thirdLines, i + 1), polygon = plugin + 2;
        const std::string section = "polygon closed vertices=(0,-", outline = "polyline closed vertices=(";
        if (polygon + 1 >= thirdLines.size() || !thirdLines[plugin].Is("plugin") || !thirdLines[polygon].Is(section) ||
            !thirdLines[polygon + 1].Is(outline))
            continue;
        const std::string thickness = NumberAfter(*thirdLines[polygon].Entity(), section);
        const std::string left = NumberAfter(*thirdLines[polygon + 1].Entity(), outline);
        if (thickness.empty() || !thirdLines[polygon].Entity()->starts_with(section + thickness + ")") || left.empty() ||
            !thirdLines[polygon + 1].Entity()->starts_with(outline + left + ","))
            continue;
        panels.push_back(thickness + "@" + left);
        i = polygon + 1;
    }
    EXPECT_EQ((std::vector<std::string>{"16@2970", "4@3440"}), panels) << third;
    // The glass's two beads: a plugin at the member depth whose section is 12 x 10, along x 3030.
    int beads = 0;
    for (size_t i = 0; i < thirdLines.size(); ++i) {
        if (!thirdLines[i].Is("plugin byclass=63", 6))
            continue;
        const size_t polygon = SkipRecords(thirdLines, i + 1);
        if (polygon + 1 < thirdLines.size() && thirdLines[polygon].Is("polygon closed vertices=(0,-10) (12,-10)") &&
            thirdLines[polygon + 1].Is("polyline closed vertices=(3030,60)")) {
            ++beads;
            i = polygon + 1;
        }
    }
    EXPECT_EQ(2, beads) << third;

    // "Three rows": the two rails leave three fields of one height, (580 - 2 x 60) / 3 each.
    const std::string fourth = ObjectBlock(run.dump, "Frame-4");
    // A field: its solid, its records, its plugin, two lines, then its outline from (4940, y0) to (4940, y1).
    const std::vector<DumpLine> fourthLines = Lines(fourth);
    std::vector<double> heights;
    for (size_t i = 0; i < fourthLines.size(); ++i) {
        if (fourthLines[i].text.find("solid \"FramePanel{") == std::string::npos)
            continue;
        const size_t plugin = SkipRecords(fourthLines, i + 1), outline = plugin + 3;
        if (outline >= fourthLines.size() || !fourthLines[plugin].Is("plugin") ||
            !fourthLines[outline].Is("polyline closed vertices=(4940,"))
            continue;
        const std::string text = *fourthLines[outline].Entity();
        const std::string first = "polyline closed vertices=(4940,";
        const std::string y0 = NumberAfter(text, first, "0123456789.");
        const std::string second = first + y0 + ") (4940,";
        const std::string y1 = NumberAfter(text, second, "0123456789.");
        if (y0.empty() || y1.empty() || !text.starts_with(second + y1 + ")"))
            continue;
        heights.push_back(std::stod(y1) - std::stod(y0));
        i = outline;
    }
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
    ASSERT_EQ(0, RunHostJobApart(make, out, err)) << err.str() << out.str();
    HostOptions list = SampleJob(user);
    list.openDrawing = make.saveDrawing;
    list.commands = {"CuttingList"};
    list.uiScript = SampleFile("FramesCuttingList.uiscript").string();
    list.exportWorksheets = (user / "Lists").string();
    ASSERT_EQ(0, RunHostJobApart(list, out, err)) << err.str() << out.str();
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
