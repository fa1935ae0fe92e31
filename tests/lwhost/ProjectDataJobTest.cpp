// The user job of the project data, run through lwhost as a user runs it from the checkout: two cabinets
// and the XML project file of the sample kitchen (data/Projects/ImportProject.uiscript), saved; then the
// drawing, saved with both cabinets selected, opened again and both assigned to position 2
// (data/Projects/AssignItem.uiscript).

#include "HostFixture.h"

#include <sstream>

#include "JobProcess.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class ProjectDataJobTest : public HostFixture {};

TEST_F(ProjectDataJobTest, TheOrderIsImportedAndBothCabinetsTakePositionTwo)
{
    const fs::path projects = fs::path(LW_DATA_FOLDER) / "Projects";
    ASSERT_TRUE(fs::exists(projects / "Kitchen.xml"));
    // The checkout's layout: the user folder beside data/, which the script names relative to it.
    const fs::path checkout = userDir() / "checkout";
    fs::create_directories(checkout / "data" / "Projects");
    fs::copy_file(projects / "Kitchen.xml", checkout / "data" / "Projects" / "Kitchen.xml");
    const fs::path user = checkout / "lwuser";
    const fs::path drawing = user / "Project.lwd";

    HostOptions import;
    import.pluginPath = LW_PLUGIN_PATH;
    import.programFolder = LW_DATA_FOLDER;
    import.userFolder = user.string();
    import.actions = {ModuleAction::kLoad};
    import.uiScript = (projects / "ImportProject.uiscript").string();
    import.saveDrawing = drawing.string();
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(import, out, err), 0) << err.str() << out.str();
    const std::string report = out.str();
    for (const char* line : {
             "script projGetNoOfItems 0\n  VAR result = 3\n",
             "script projGetItemInfo 2 \"\" \"\" \"\"\n  VAR posnr = \"2\"\n  VAR anzahl = \"2\"\n"
             "  VAR bezeichnung = \"Base unit\"\n",
         })
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;

    HostOptions assign;
    assign.pluginPath = LW_PLUGIN_PATH;
    assign.programFolder = LW_DATA_FOLDER;
    assign.userFolder = user.string();
    assign.openDrawing = drawing.string();
    assign.commands = {"Assign Project Item..."};
    assign.uiScript = (projects / "AssignItem.uiscript").string();
    assign.uiLog = "-";
    assign.saveDrawing = drawing.string();
    assign.dumpDrawing = "-";
    std::ostringstream out2, err2;
    ASSERT_EQ(RunHostJobApart(assign, out2, err2), 0) << err2.str() << out2.str();
    const std::string log = out2.str();
    // The entries in number order, compared byte by byte: 10 before 2.
    EXPECT_NE(log.find("entries \"None\" \"-\" \"1 - Wall unit\" \"10 - Tall unit\" \"2 - Base unit\"\n"),
              std::string::npos) << log;
    EXPECT_NE(log.find("ended: 1 (OK)"), std::string::npos) << log;
    // Both cabinets hold position 2 in their unit data.
    for (const char* unit : {"Unit-1", "Unit-2"})
        EXPECT_NE(log.find(std::string("script unitGetStrgProperty ") + unit + " 8388614 \"\"\n  VAR propertyValue = \"2\"\n"),
                  std::string::npos) << unit << "\n" << log;
    EXPECT_NE(log.find("command Assign Project Item...: result 1 (done)"), std::string::npos) << log;
}

}  // namespace
