// The user job data/UnitOutline.uiscript and the refusals and cancels of "EditUnitOutline", run through
// lwhost as a user runs them: a drawn shape selected with a cabinet becomes the cabinet's outline.

#include "HostFixture.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "SampleJobs.h"

namespace {

size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The unit's stored record of a tag ("BOXX", "POLY") in the dump, payload included.
std::string UnitRecord(const std::string& dump, const std::string& tag)
{
    const size_t unit = dump.find("plugin \"Unit-O\"");
    const size_t end = std::min(dump.find("\n    #", unit == std::string::npos ? dump.size() : unit + 1), dump.size());
    const size_t at = dump.find("record=" + tag + "/", unit);
    return at < end ? dump.substr(at, dump.find('\n', at) - at) : std::string();
}

// The unit's width, height and depth as its carcass record stores them (IEEE doubles in hex).
std::string Dimensions(double width, double height, double depth)
{
    std::string hex;
    for (double value : {width, height, depth}) {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        char buffer[17];
        std::snprintf(buffer, sizeof buffer, "%016llX", static_cast<unsigned long long>(bits));
        hex += buffer;
    }
    return hex;
}

// Objects of a kind lying on the layer itself (not inside the unit).
size_t LayerObjects(const std::string& dump, const std::string& kind)
{
    size_t n = 0;
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("    #", 0) == 0 && line.find(' ', 5) != std::string::npos &&
            line.compare(line.find(' ', 5) + 1, kind.size() + 1, kind + " ") == 0)
            ++n;
    return n;
}

class UnitOutlineJobTest : public HostFixture {
protected:
    // A drawing with "Unit-O" (600 wide) and the lines after it, with its transcript and dump; in a user
    // folder of its own.
    SampleScriptRun Run(const std::string& folder, const std::string& lines)
    {
        const auto user = userDir() / folder;
        const auto script = user / "job.uiscript";
        WriteFileBytes(script, "command CheckProgramFolders\nplace \"LW KM PIO\" 0 0 0 Unit-O\n" + lines);
        HostOptions o = SampleJob(user);
        o.actions = {ModuleAction::kLoad};
        o.uiScript = script.string();
        o.uiLog = "-";
        o.dumpDrawing = "-";
        std::ostringstream out, err;
        EXPECT_EQ(0, RunHostJobApart(o, out, err)) << err.str() << out.str();
        const std::string text = out.str();
        const size_t transcript = text.find("UI transcript:");
        return {text.substr(transcript), text.substr(0, transcript)};
    }
};

TEST_F(UnitOutlineJobTest, ARectangleBecomesTheUnitsOutline)
{
    SampleScriptRun run;
    ASSERT_TRUE(RunSampleScript(userDir(), "UnitOutline.uiscript", run));
    EXPECT_NE(std::string::npos, run.transcript.find("command EditUnitOutline: result 1")) << run.transcript;
    const size_t editor = run.transcript.find("dialog PolyDialog template 11238");
    ASSERT_NE(std::string::npos, editor) << run.transcript;
    EXPECT_LT(editor, run.transcript.find("dialog MainDialogNew template 11217")) << "the editor, then the main dialog";
    EXPECT_NE(std::string::npos, run.transcript.find("edit 7042 \"900\"")) << "the main dialog opens 900 wide";
    // Four edges, the kind of the placed unit's outline (its front view) kept; 900 wide, 560 high.
    EXPECT_EQ(0u, UnitRecord(run.dump, "POLY").find("record=POLY/203 payload=504F4C5900CB" + std::string(103, '0') + "400000001"))
        << UnitRecord(run.dump, "POLY");
    EXPECT_NE(std::string::npos, UnitRecord(run.dump, "BOXX").find(Dimensions(900, 560, 560)));
    EXPECT_NE(std::string::npos, run.dump.find("plugin \"Unit-O\" selected")) << run.dump;
    EXPECT_NE(std::string::npos, run.dump.find("rectangle \"Plan\"")) << "the user's shape stays";
    EXPECT_EQ(0u, LayerObjects(run.dump, "polygon")) << "no temporary polygon left:\n" << run.dump;
}

TEST_F(UnitOutlineJobTest, RefusalsAndCancelsLeaveTheUnitAsItWas)
{
    const std::string outline = UnitRecord(Run("before", "").dump, "POLY");
    ASSERT_FALSE(outline.empty());
    struct Case {
        const char* name;
        std::string lines;
        const char* alert;  // null: no alert of the command
        size_t dialogs;     // dialogs the command opened
        size_t polygons;    // the user's own polygons in the drawing
    };
    const std::string nine = "polygon P 0 0 100 0 200 0 300 0 400 0 400 400 300 400 200 400 0 400\n";
    const std::string rectangle = "rectangle R 0 0 900 560\n";
    const Case cases[] = {
        {"nine vertices", nine + "palette select Unit-O P\ncommand EditUnitOutline\n",
         "[critical] Polygons used to create cabinets should contain 8 vertices maximum.", 0, 1},
        {"a shape without a unit", rectangle + "palette select R\ncommand EditUnitOutline\n",
         "[critical] Please select one unit to perform this operation. | Please select one unit and either a "
         "rectangle or a polygon.", 0, 0},
        {"a unit without a shape", "palette select Unit-O\ncommand EditUnitOutline\n",
         "[critical] The active object is not a polygon. | This command requires an active polygon.", 0, 0},
        {"cancel in the editor", rectangle + "palette select Unit-O R\ncommand EditUnitOutline\ndialog PolyDialog\n  cancel\n",
         nullptr, 1, 0},
        {"cancel in the main dialog",
         rectangle + "palette select Unit-O R\ncommand EditUnitOutline\ndialog PolyDialog\n  ok\ndialog MainDialogNew\n  cancel\n",
         nullptr, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SampleScriptRun run = Run(c.name, c.lines);
        EXPECT_NE(std::string::npos, run.transcript.find("command EditUnitOutline: result 0")) << run.transcript;
        EXPECT_EQ(outline, UnitRecord(run.dump, "POLY"));
        EXPECT_NE(std::string::npos, UnitRecord(run.dump, "BOXX").find(Dimensions(600, 720, 560)));
        EXPECT_EQ(c.dialogs, Count(run.transcript, "\n  dialog ")) << run.transcript;
        EXPECT_EQ(c.polygons, LayerObjects(run.dump, "polygon")) << "only the user's shapes:\n" << run.dump;
        if (c.alert) {
            EXPECT_EQ(1u, Count(run.transcript, c.alert)) << run.transcript;
        }
        EXPECT_EQ(c.alert ? 2u : 1u, Count(run.transcript, "alert [")) << "the folder check's and one at most";
    }
}

}  // namespace
