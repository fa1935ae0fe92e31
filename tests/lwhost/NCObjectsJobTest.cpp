// The user job data/Drawings/NCObjects.uiscript, run through lwhost as a user runs it: a workpiece, a
// drilling and a centre punch set up from the palette; the drilling's control point is dragged to the
// workpiece's origin, which brings up its distance widgets and, switched on, its X and Y dimensions. Then
// a hinge, a connector, a drilling pattern and a grid drilling with their drillings and dimensions, and
// the line tools and a contour: a dado flipped from the palette, the contour's start stepped by its buttons.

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

TEST_F(NCObjectsJobTest, TheLineToolsKeepTheirPlaceOnAFlipAndTheContourStepsItsStartAndClearsItsPocket)
{
    SampleScriptRun run;
    ASSERT_TRUE(RunSampleScript(userDir(), "Drawings/NCObjects.uiscript", run));
    EXPECT_NE(std::string::npos, ObjectLines(run.dump, "Frame-1").find("rectangle fill=0 style=-10 box=(20,0,-20,600)"))
        << run.dump;
    EXPECT_NE(std::string::npos, ObjectLines(run.dump, "Chamfer-1").find("rectangle fill=0 box=(10,0,0,600)")) << run.dump;
    // The flip swapped side and edge; the groove still lies between 12 and 20 right of the dado's line, and
    // its arrowhead (dark red) points back.
    const std::string dado = ObjectLines(run.dump, "Dado-1");
    EXPECT_NE(std::string::npos, dado.find("rectangle fill=0 box=(-12,0,-20,600)")) << dado;
    EXPECT_NE(std::string::npos, dado.find("polygon colors=73,73,73,73 closed vertices=(300,-6) (300,-26) (290,-16)"))
        << dado;
    const size_t flip = run.transcript.find("palette set 107 \"True\"", run.transcript.find("palette select Dado-1"));
    ASSERT_NE(std::string::npos, flip) << run.transcript;
    const std::string afterFlip = run.transcript.substr(flip, run.transcript.find("palette select", flip) - flip);
    EXPECT_NE(std::string::npos, afterFlip.find("104 parameter \"Side\" = \"Left\"")) << afterFlip;
    EXPECT_NE(std::string::npos, afterFlip.find("106 parameter \"Kante\" = \"Left\"")) << afterFlip;

    // Previous from the unset start gives the last vertex, Next wraps to the first and steps on to the second.
    std::string steps;
    for (size_t at = run.transcript.find("palette click"); at != std::string::npos;
         at = run.transcript.find("palette click", at + 1)) {
        const size_t index = run.transcript.find("21 parameter \"PolyStartPtIndex\" = ", at);
        steps += run.transcript.substr(index + 34, run.transcript.find('\n', index) - index - 34) + " ";
    }
    EXPECT_EQ("\"4\" \"1\" \"2\" ", steps);
    const std::string contour = ObjectLines(run.dump, "Contour-1");
    // The pocket turned the semicircle approach into a corner: the outline is closed again, from vertex 2.
    EXPECT_NE(std::string::npos, contour.find("polyline fill=0 closed vertices=(550,100) (550,250) (350,250) (350,100)"))
        << contour;
    const std::string pocket = run.transcript.substr(run.transcript.find("palette set 24 \"True\""));
    EXPECT_NE(std::string::npos, pocket.find("2 parameter \"Radiuskorrektur\" = \"Left\" disabled")) << pocket;
    EXPECT_NE(std::string::npos, pocket.find("5 parameter \"AnfahrAnweisungTyp\" = \"Inner\" disabled")) << pocket;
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
    EXPECT_NE(0, RunHostJobApart(o, out, err));
    EXPECT_NE(std::string::npos, (err.str() + out.str()).find("palette drag 2: the object has no such control point"))
        << err.str() << out.str();
}

TEST_F(NCObjectsJobTest, TheDrillingGroupsDrawTheirDrillingsAndDimensions)
{
    SampleScriptRun run;
    ASSERT_TRUE(RunSampleScript(userDir(), "Drawings/NCObjects.uiscript", run));
    const struct {
        const char* object;
        std::vector<const char*> lines;
    } kObjects[] = {
        // The cup and its two dowels to the right, with the dowel position beyond the cup.
        {"Hinge-1",
         {"oval weight=28 box=(17.5,-17.5,-17.5,17.5)", "oval weight=28 box=(26.5,5.5,18.5,13.5)",
          "oval weight=28 box=(-18.5,5.5,-26.5,13.5)", "dimension linear from=(0,0) to=(9.5,22.5) offset=17.5"}},
        // The groove along +x and the second drilling 32 to the left with its distance dimension.
        {"Connector-1",
         {"rectangle fill=0 box=(0,0,-8,30)", "oval weight=28 box=(4,-36,-4,-28)",
          "dimension linear from=(0,0) to=(-32,0) offset=7.5"}},
        // The runner's three drillings as children, chained along y.
        {"Pattern-1",
         {"plugin matrix=1,0,0,-0,1,0,0,0,1,0,256,0", "dimension linear from=(0,0) to=(0,32) offset=-12.5",
          "dimension linear from=(0,32) to=(0,256) offset=-12.5"}},
        // Laid out from its end: the first drilling at 463, the start and pitch dimensions from there.
        {"Grid-1",
         {"oval weight=28 box=(2.5,460.5,-2.5,465.5)", "dimension linear from=(500,0) to=(463,0) offset=-12.5",
          "dimension linear from=(463,0) to=(431,0) offset=-12.5", "dimension linear from=(47,0) to=(0,0)"}},
    };
    for (const auto& o : kObjects) {
        const std::string lines = ObjectLines(run.dump, o.object);
        ASSERT_FALSE(lines.empty()) << o.object << run.dump;
        for (const char* line : o.lines)
            EXPECT_NE(std::string::npos, lines.find(line)) << o.object << ": " << line << "\n" << lines;
    }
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
