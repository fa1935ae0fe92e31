// The user job data/OakFramedDoors.uiscript: framed doors made in the door dialog in the material set
// "Oak", whose entries name the 19 mm board EI-19, listed through the cutting list as a user runs it.

#include "HostFixture.h"

#include <fstream>
#include <map>
#include <sstream>

#include "JobProcess.h"
#include "RoadOutputs.h"
#include "SampleJobs.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class OakFramedDoorsJobTest : public HostFixture {};

TEST_F(OakFramedDoorsJobTest, EachPieceIsListedOnTheOakBoardOfItsOwnThickness)
{
    const fs::path user = userDir() / "oak";
    const fs::path drawing = userDir() / "OakFramedDoors.lwd";
    const auto run = [&](HostOptions options) {
        std::ostringstream out, err;
        EXPECT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
    };
    HostOptions make = SampleJob(user);
    make.actions = {ModuleAction::kLoad};
    // The user folder's resources first, as a first start makes them: the presets the script picks.
    make.commands = {"CheckProgramFolders"};
    make.uiScript = SampleFile("OakFramedDoors.uiscript").string();
    make.saveDrawing = drawing.string();
    run(make);
    HostOptions list = SampleJob(user);
    list.openDrawing = drawing.string();
    list.commands = {"CuttingList"};
    list.uiScript = SampleFile("CuttingList.uiscript").string();
    list.exportWorksheets = (userDir() / "Lists").string();
    run(list);

    const fs::path csv = userDir() / "Lists" / "List (Cutting List) - Kitchen.csv";
    ASSERT_TRUE(fs::exists(csv));
    const std::string text = ReadFileBytes(csv);
    const road::Table sheet = road::ParseDelimited(text, ',');
    const int head = road::FindRow(sheet, {"Description", "Qty", "Thickness", "Board"});
    ASSERT_GE(head, 0) << text;
    const road::Row& h = sheet[size_t(head)];
    const size_t descriptionC = size_t(road::Column(h, "Description")), thicknessC = size_t(road::Column(h, "Thickness")),
                 boardC = size_t(road::Column(h, "Board")), qtyC = size_t(road::Column(h, "Qty"));
    // The pieces of each oak board's thickness; none on a board of another thickness.
    const std::map<std::string, std::string> thicknessOf = {
        {"Oak veneered 8 mm", "8.0"},   {"Oak veneered 10 mm", "10.0"}, {"Oak veneered 16 mm", "16.0"},
        {"Oak veneered 19 mm", "19.0"}, {"Oak veneered 20 mm", "20.0"}, {"Oak veneered 22 mm", "22.0"},
        {"Oak veneered 25 mm", "25.0"}};
    std::map<std::string, int> pieces;
    for (size_t r = size_t(head) + 1; r < sheet.size() && road::Cell(sheet[r], 0) != "Total"; ++r) {
        const road::Row& row = sheet[r];
        const std::string board = road::Cell(row, boardC), thickness = road::Cell(row, thicknessC);
        const auto oak = thicknessOf.find(board);
        if (oak != thicknessOf.end()) {
            EXPECT_EQ(oak->second, thickness) << "a piece on an oak board of another thickness: " << road::Cell(row, 0);
            EXPECT_EQ(board, road::Cell(row, descriptionC)) << "the description names the board";
        } else if (board.empty()) {
            EXPECT_EQ(0u, road::Cell(row, descriptionC).rfind("No board of " + thickness.substr(0, thickness.find('.')) +
                                                                  " mm for EI-19", 0))
                << "a piece without a board says what is missing: " << road::Cell(row, 0);
        }
        pieces[board] += int(road::Number(road::Cell(row, qtyC)));
    }
    // The sections' frame: two stiles and two rails of 20 mm and its 16 mm panel; the classic frame's four
    // members of 22 mm.
    EXPECT_EQ(4, pieces["Oak veneered 20 mm"]) << text;
    EXPECT_EQ(4, pieces["Oak veneered 22 mm"]) << text;
    EXPECT_GE(pieces["Oak veneered 16 mm"], 1) << text;
    EXPECT_GT(pieces["Oak veneered 19 mm"], 0) << "the carcasses stay on 19 mm";
}

// The classic frame's raised panel is machined as the parts export says: the part layout measures its blank,
// the panel's length and width on its board's thickness, and the NC export writes its program.
TEST_F(OakFramedDoorsJobTest, TheRaisedPanelGetsItsProgramOnItsBlank)
{
    const fs::path user = userDir() / "oak";
    const fs::path drawing = userDir() / "OakFramedDoors.lwd";
    const auto run = [&](HostOptions options) {
        std::ostringstream out, err;
        EXPECT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
        return out.str();
    };
    HostOptions make = SampleJob(user);
    make.actions = {ModuleAction::kLoad};
    make.commands = {"CheckProgramFolders"};
    make.uiScript = SampleFile("OakFramedDoors.uiscript").string();
    make.saveDrawing = drawing.string();
    run(make);
    HostOptions layout = SampleJob(user);
    layout.openDrawing = drawing.string();
    layout.commands = {"PartLayout"};
    layout.uiScript = SampleFile("PartLayout.uiscript").string();
    layout.saveDrawing = (userDir() / "OakFramedDoors-parts.lwd").string();
    run(layout);
    const fs::path script = userDir() / "NCExportOak.uiscript";
    {
        std::ofstream out(script);
        out << "alert 1 \"Top/Plan\"\ndialog NCExportDialogLW\n  select 20 \"Sample Router\"\n  click 33\n"
               "  rows 38 0\n  set 29 Oak\n  click 71\n  click 31\n  click 1\nfolder NC\n";
    }
    fs::create_directories(user / "NC");
    HostOptions nc = SampleJob(user);
    nc.openDrawing = layout.saveDrawing;
    nc.commands = {"NCExport"};
    nc.uiScript = script.string();
    const std::string log = run(nc);
    ASSERT_NE(log.find("[inform] Export successful."), std::string::npos) << log;
    std::string sizes;
    bool panel = false;
    for (const auto& file : fs::recursive_directory_iterator(user / "NC" / "Oak")) {
        if (file.path().extension() != ".nc")
            continue;
        const std::string program = ReadFileBytes(file.path());
        const size_t at = program.find("(SIZE ");
        const std::string size = at == std::string::npos ? "" : program.substr(at, program.find_first_of("\r\n", at) - at);
        sizes += file.path().string() + ": " + size + "\n";
        if (file.path().filename().string().find("LW-Tuer-Fuellung") != std::string::npos) {
            // The door's frame: 597 x 517 with 60 mm members, the panel 10 mm in their grooves.
            EXPECT_EQ("(SIZE 417.00 X 497.00 X 19.00 MATERIAL EI-19 GRAIN along COUNT 2)", size);
            panel = true;
        }
    }
    EXPECT_TRUE(panel) << "no program for the raised panel\n" << sizes;
}

}  // namespace
