// The user job data/ShowMaterials.uiscript, run through lwhost: the sample drawing data/Drawings/Exchange
// (two cabinets and a wall, all selected) opened, "Objects with Materials..." answered with the objects
// without material, walls ignored.

#include "HostFixture.h"

#include <sstream>

#include "JobProcess.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

// Runs the host twice over one user folder: the first run loads the plug-in, builds the sample
// drawing by script and saves it, and the second opens that saved file and runs ShowMaterials with
// scripted dialog answers. The second run also writes a UI log and a dump of the drawing, and the
// checks read these files after the host has ended. LineOf cuts one object's line out of the dump,
// so that the word " selected" is looked for on that object alone.
class ShowMaterialsJobTest : public HostFixture {};

// The dump's line of the object whose kind and name begin with the text.
std::string LineOf(const std::string& dump, const std::string& object)
{
    // The first match counts, and the closing quote in the searched text matters: "Unit-1" with
    // its quote cannot match a "Unit-10". The result starts at the match, not at the start of the
    // line. On a last line without a newline, find gives npos and substr simply stops at the end
    // of the dump.
    const size_t at = dump.find(object);
    if (at == std::string::npos)
        return std::string();
    return dump.substr(at, dump.find('\n', at) - at);
}

TEST_F(ShowMaterialsJobTest, TheCabinetsStaySelectedAndTheIgnoredWallDoesNot)
{
    const fs::path drawingScript = fs::path(LW_DATA_FOLDER) / "Drawings" / "Exchange.uiscript";
    const fs::path selectScript = fs::path(LW_DATA_FOLDER) / "ShowMaterials.uiscript";
    ASSERT_TRUE(fs::exists(selectScript));
    const fs::path user = userDir() / "select";
    const fs::path drawing = userDir() / "Exchange.lwd";

    HostOptions make;
    make.pluginPath = LW_PLUGIN_PATH;
    make.programFolder = LW_DATA_FOLDER;
    make.userFolder = user.string();
    make.actions = {ModuleAction::kLoad};
    make.uiScript = drawingScript.string();
    make.saveDrawing = drawing.string();
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(make, out, err), 0) << err.str() << out.str();

    HostOptions run;
    run.pluginPath = LW_PLUGIN_PATH;
    run.programFolder = LW_DATA_FOLDER;
    run.userFolder = user.string();
    run.openDrawing = drawing.string();
    run.commands = {"ShowMaterials"};
    run.uiScript = selectScript.string();
    run.uiLog = (userDir() / "select.log").string();
    run.dumpDrawing = (userDir() / "after.txt").string();
    std::ostringstream out2, err2;
    ASSERT_EQ(RunHostJobApart(run, out2, err2), 0) << err2.str() << out2.str();
    const std::string log = ReadFileBytes(run.uiLog);
    EXPECT_NE(log.find("dialog ShowMaterialsDialog \"Objects with Materials...\""), std::string::npos) << log;
    EXPECT_NE(out2.str().find("command ShowMaterials: result 1 (done)"), std::string::npos) << out2.str();

    const std::string after = ReadFileBytes(run.dumpDrawing);
    for (const char* cabinet : {"plugin \"Unit-1\"", "plugin \"Unit-2\""})
        EXPECT_NE(LineOf(after, cabinet).find(" selected"), std::string::npos) << cabinet << "\n" << after;
    const std::string wall = LineOf(after, "wall \"Wall-1\"");
    // LineOf returns an empty string for a missing object, and that would pass the "not selected"
    // check below, so the wall must be found first. The cabinets need no such guard, as an empty
    // line fails their check.
    ASSERT_FALSE(wall.empty()) << after;
    EXPECT_EQ(wall.find(" selected"), std::string::npos) << wall;
    EXPECT_NE(ReadFileBytes(user / "lw" / "Data" / "Dialogs" / "ShowMaterials.txt").find("68:1"), std::string::npos);
}

}  // namespace
