// The user job data/Drawings/NCObjects.uiscript, run through lwhost as a user runs it: a workpiece, a
// drilling and a centre punch set up from the palette; the drilling's control point is dragged to the
// workpiece's origin, which brings up its distance widgets and, switched on, its X and Y dimensions.

#include "HostFixture.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SampleJobs.h"

namespace {

using NCObjectsJobTest = HostFixture;

// The dump lines of one object, up to the next object at its depth.
std::string ObjectLines(const std::string& dump, const std::string& name)
{
    const size_t at = dump.find("plugin \"" + name + "\"");
    if (at == std::string::npos)
        return {};
    const size_t next = dump.find("\n    #", at);
    return dump.substr(at, next == std::string::npos ? std::string::npos : next - at);
}

TEST_F(NCObjectsJobTest, TheDraggedControlPointGivesTheDrillingItsDistanceDimensions)
{
    SampleScriptRun run;
    ASSERT_TRUE(RunSampleScript(userDir(), "Drawings/NCObjects.uiscript", run));
    const std::string drilling = ObjectLines(run.dump, "Drilling-1");
    ASSERT_FALSE(drilling.empty()) << run.dump;
    // The outside diameter dimension, then the distances to (0, 0) of the drawing, which is (-100, -50) in
    // the frame of the drilling at (100, 50).
    EXPECT_NE(std::string::npos, drilling.find("dimension linear from=(0,-4) to=(0,4) offset=9")) << drilling;
    EXPECT_NE(std::string::npos, drilling.find("dimension linear from=(0,0) to=(-100,0) offset=20 ")) << drilling;
    EXPECT_NE(std::string::npos, drilling.find("dimension linear from=(-100,0) to=(-100,-50) offset=-30 ")) << drilling;

    // Before the drag the distance switch is hidden; after it, it is shown.
    const size_t drag = run.transcript.find("palette drag 1 to (0, 0): control point (-100, -50)");
    ASSERT_NE(std::string::npos, drag) << run.transcript;
    const std::string before = run.transcript.substr(0, drag);
    const std::string after = run.transcript.substr(drag);
    EXPECT_NE(std::string::npos, before.rfind("115 parameter \"AbstandXEinblenden\" = \"False\" hidden")) << before;
    EXPECT_NE(std::string::npos, after.find("115 parameter \"AbstandXEinblenden\" = \"False\"\n")) << after;
}

TEST_F(NCObjectsJobTest, AControlPointTheTypeLacksFailsTheScript)
{
    const auto script = userDir() / "drag.uiscript";
    std::ofstream(script) << "place \"LW NC Drilling\" 100 50 0 Drilling-1\n"
                             "palette select Drilling-1\n"
                             "palette drag 2 0 0\n";
    HostOptions o = SampleJob(userDir());
    o.actions = {ModuleAction::kLoad};
    o.uiScript = script.string();
    std::ostringstream out, err;
    EXPECT_NE(0, RunHostJob(o, out, err));
    EXPECT_NE(std::string::npos, (err.str() + out.str()).find("palette drag 2: the object has no such control point"))
        << err.str() << out.str();
}

TEST_F(NCObjectsJobTest, TheShapesAndLineToolsDrawThemselvesAndTheFlippedRabbetStaysPut)
{
    SampleScriptRun run;
    ASSERT_TRUE(RunSampleScript(userDir(), "Drawings/NCObjects.uiscript", run));
    const struct {
        const char* object;
        std::vector<const char*> lines;
    } kDrawn[] = {
        {"Countertop-1", {"oval fill=5 weight=28 box=(17.5,-17.5,-17.5,17.5)", "line style=-4 weight=28 from=(-35,0) to=(-17.5,0)"}},
        {"CutOut-1", {"polygon fill=0 closed vertices=(0,0) (100,0) (100,50) (0,50)", "oval box=(15,-15,-15,15)"}},
        // A saw on its path, inverted: the dark red arrowhead points back.
        {"Saw-1", {"rectangle fill=0 box=(2,0,-2,200)", "closed vertices=(100,10) (100,-10) (90,0)"}},
        {"Mitre-1", {"rectangle fill=0 box=(0,0,-10,200)"}},
        // Flipped from "Left": now "Right" and inverted, with its inserted ends exchanged, in the same place.
        {"Rabbet-1", {"5=\"Right\" 6=\"\" 7=\"True\" 8=\"8\" 9=\"False\" 10=\"True\"", "rectangle fill=0 box=(12,0,0,200)"}},
        {"HorizontalDado-1", {"rectangle fill=0 box=(0,0,-12,200)", "extrude bottom=-64 top=-60"}},
        {"Macro-1", {"rectangle fill=0 style=-1 box=(60,0,0,120)", "text=\"Lock\"", "oval fill=0 style=-1"}},
        {"Pocket-1", {"roundrect matrix=1,0,0,-0,1,0,0,0,1,0,-40,0 box=(80,0,0,200) corners=(20,20)"}},
        {"Box-1", {"rectangle weight=28 box=(25,0,-25,300)"}},
    };
    for (const auto& k : kDrawn) {
        const std::string lines = ObjectLines(run.dump, k.object);
        ASSERT_FALSE(lines.empty()) << k.object << run.dump;
        for (const char* line : k.lines)
            EXPECT_NE(std::string::npos, lines.find(line)) << k.object << ": " << line << "\n" << lines;
    }
    const std::string saw = ObjectLines(run.dump, "Saw-1"), mitre = ObjectLines(run.dump, "Mitre-1");
    const std::string sawArrow = saw.substr(saw.find("polygon colors="), 26);
    EXPECT_NE(mitre.substr(mitre.find("polygon colors="), 26), sawArrow) << saw << mitre;
    // The box's class popup offers the document's classes once it is prepared.
    EXPECT_NE(std::string::npos, run.transcript.find("103 parameter \"KlasseBemassung\" = \"\" popup: \"None\"\n"))
        << run.transcript;
}

}  // namespace
