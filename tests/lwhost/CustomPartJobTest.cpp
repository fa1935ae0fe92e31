// The user job data/CustomPart.uiscript run through lwhost with the stand-in companion module: the
// custom part's materials chosen through the library's material pane and chooser, its size in its
// cutting-list record (written through the library's interface on every regeneration), the thickness
// parameters and texture the pane wrote, and the height changed with the tool "Custom Part Reshape".
// Run on the sample kitchen, the kitchen's cutting list lists the part beside the cabinets' boards.

#include "HostFixture.h"

#include <sstream>

#include "JobProcess.h"
#include "RoadOutputs.h"
#include "SampleJobs.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class CustomPartJobTest : public HostFixture {};

TEST_F(CustomPartJobTest, MaterialsAndTheReshapedHeightReachThePartAndItsRecord)
{
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.companionPath = LW_OBJECTS_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "custom").string();
    options.actions = {ModuleAction::kLoad};
    options.uiScript = (fs::path(LW_DATA_FOLDER) / "CustomPart.uiscript").string();
    options.uiLog = "-";
    options.dumpDrawing = "-";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
    const std::string text = out.str();
    for (const char* expected :
         {"registered tool: Custom Part Reshape", "registered object type: LW Custom Part",
          "RETURN = \"length 600, width 400, material Oak 19, board EI-19, edging EB-O'Brady 0.8\"",
          "box applied: 600 x 400 x 25 (changed)", "constraint (300,-200,9.5)-(300,-200,10.5)", "data bar 1 \"Height:\" = \"25\" (active)",
          "preview (0,-400,25)-(600,-400,25)", "handle 2 (id 1099511627779) (300,-200,25)",
          "tag=FRCL size=2262 record=CTLI/232", "1=\"600\" 2=\"400\" 3=\"25\" 4=\"\" 5=\"\" 6=\"\" 7=\"19\" 8=\"0\" 9=\"0\" 10=\"0.8\"",
          "textures written: board Oak natural", "dialog MaterialDialogView"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

TEST_F(CustomPartJobTest, OnTheKitchenTheCuttingListListsThePart)
{
    const fs::path user = userDir() / "kitchen";
    const fs::path kitchen = userDir() / "Kitchen.lwd";
    ASSERT_TRUE(MakeSampleKitchen(user, kitchen));
    const auto run = [&](HostOptions options) {
        options.companionPath = LW_OBJECTS_PLUGIN_PATH;
        options.openDrawing = kitchen.string();
        std::ostringstream out, err;
        EXPECT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
    };
    HostOptions part = SampleJob(user);
    part.actions = {ModuleAction::kLoad};
    part.uiScript = SampleFile("CustomPart.uiscript").string();
    part.saveDrawing = kitchen.string();
    run(part);
    HostOptions list = SampleJob(user);
    list.commands = {"CuttingList"};
    list.uiScript = SampleFile("CuttingList.uiscript").string();
    list.exportWorksheets = (userDir() / "Lists").string();
    run(list);

    const fs::path csv = userDir() / "Lists" / "List (Cutting List) - Kitchen.csv";
    ASSERT_TRUE(fs::exists(csv));
    const road::Table sheet = road::ParseDelimited(ReadFileBytes(csv), ',');
    // Its size from its record, its board's material and its four edges: a part of no cabinet, no unit.
    EXPECT_GE(road::FindRow(sheet, {"Oak 19", "600.0", "400.0", "19.0", "Oak veneered 19 mm", "KA2/KA2/KA2/KA2"}), 0)
        << ReadFileBytes(csv);
    EXPECT_GE(road::FindRow(sheet, {"KA2", "EB-O'Brady"}), 0) << "the edging's legend row";
    EXPECT_GE(road::FindRow(sheet, {"Base 1"}), 0) << "the cabinets' boards stay";
}

}  // namespace
