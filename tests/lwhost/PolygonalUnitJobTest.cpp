// The user job data/Drawings/PolygonalUnit.uiscript and the command's refusals, run through lwhost as a
// user runs them: a drawn polygon becomes a polygonal cabinet where it lies, or with Shift a unit symbol.

#include "HostFixture.h"

#include <regex>
#include <sstream>
#include <string>

#include "SampleJobs.h"

namespace {

class PolygonalUnitJobTest : public HostFixture {
protected:
    // The script's lines after the folder check, run with its transcript and dump.
    // In a user folder of its own.
    std::string Run(const std::string& folder, const std::string& lines)
    {
        const auto user = userDir() / folder;
        const auto script = user / "job.uiscript";
        WriteFileBytes(script, "command CheckProgramFolders\n" + lines);
        HostOptions o = SampleJob(user);
        o.actions = {ModuleAction::kLoad};
        o.uiScript = script.string();
        o.uiLog = "-";
        o.dumpDrawing = "-";
        std::ostringstream out, err;
        EXPECT_EQ(0, RunHostJobApart(o, out, err)) << err.str() << out.str();
        return out.str();
    }
    static size_t Count(const std::string& text, const std::string& what)
    {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
};

TEST_F(PolygonalUnitJobTest, APolygonBecomesACabinetAndWithShiftAUnitSymbol)
{
    SampleScriptRun run;
    ASSERT_TRUE(RunSampleScript(userDir(), "Drawings/PolygonalUnit.uiscript", run));
    EXPECT_EQ(2u, Count(run.transcript, "command PolygonalUnit: result 1")) << run.transcript;
    // The cabinet: one object on the polygon's six corners, a polygonal unit.
    EXPECT_EQ(1u, Count(run.dump, " plugin ")) << run.dump;
    EXPECT_NE(std::string::npos, run.transcript.find("VAR propertyValue = 2")) << run.transcript;
    EXPECT_TRUE(std::regex_search(run.dump, std::regex("record=POLY/203 payload=504F4C5900CB0+6")))
        << "six edges";
    // With Shift: the symbol definition of the unit, and no second object.
    const size_t symbol = run.dump.find("symboldef \"Base unit\"");
    ASSERT_NE(std::string::npos, symbol) << run.dump;
    const size_t outline = run.dump.find("polygon closed vertices=(800,400) (700,560) (100,560) (0,400)", symbol);
    EXPECT_LT(outline, run.dump.find("\n#3 resources", symbol)) << "its plan outline is the polygon's";
    EXPECT_NE(std::string::npos, run.dump.find("polygon \"Outline\"")) << "the polygon stays";
}

TEST_F(PolygonalUnitJobTest, RefusalsAndCancelMakeNothing)
{
    struct Case {
        const char* name;
        std::string lines;
        const char* alert;  // none: no alert of the command
    };
    const Case cases[] = {
        {"an object the source cannot turn", "place \"LW KM PIO\" 0 0 0 C-1\npalette select C-1\ncommand PolygonalUnit\n",
         "[critical] The selected object could not be used as a base for the transformation. | Please select a "
         "valid object like walls, 2D or 3D polygons."},
        {"nine vertices",
         "polygon P 0 0 100 0 200 0 300 0 400 0 400 400 300 400 200 400 0 400\npalette select P\ncommand PolygonalUnit\n",
         "[critical] Polygons used to create cabinets should contain 8 vertices maximum."},
        {"cancel", "polygon P 0 0 800 0 800 560 0 560\npalette select P\ncommand PolygonalUnit\ndialog PolyDialog\n  cancel\n",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = Run(c.name, c.lines);
        EXPECT_NE(std::string::npos, text.find("command PolygonalUnit: result 1")) << text;
        const size_t transcript = text.find("UI transcript:");
        const std::string dump = text.substr(0, transcript);
        EXPECT_EQ(c.name == std::string("an object the source cannot turn") ? 1u : 0u, Count(dump, " plugin "))
            << "nothing made:\n" << dump;
        EXPECT_EQ(std::string::npos, dump.find("symboldef")) << dump;
        if (c.alert)
            EXPECT_EQ(1u, Count(text.substr(transcript), c.alert)) << text;
        EXPECT_EQ(c.alert ? 2u : 1u, Count(text.substr(transcript), "alert [")) << "the folder check's and one at most";
    }
}

}  // namespace
