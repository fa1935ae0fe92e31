// The user job data/FrontDivision.uiscript, run through lwhost as a user runs it: a new cabinet's front
// divided on the front editor's Division page into three columns with doors; then its dividers, a
// column's back and an inserted appliance edited on the Element and Segment pages; a face frame from
// "Case..." and a divider's face-frame piece from the Faceframe page; a division that is
// cancelled; the Fittings page: connectors of a middle side copied to the like one, hinges of a door
// with their positions, and a flipped paste whose door keeps the hinge that fits; and a run that only
// confirms.

#include "HostFixture.h"

#include <regex>
#include <set>
#include <vector>
#include <sstream>

#include "JobProcess.h"
#include "RoadOutputs.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class FrontDivisionJobTest : public HostFixture {};


size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST_F(FrontDivisionJobTest, ThreeColumnsWithDoorsTheEditedDividersApplianceAndFittingsSurviveACancelAndAConfirmingRun)
{
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "division").string();
    // The first start sets up the user folder's resources (the material favourites among them).
    HostOptions check = options;
    check.commands = {"CheckProgramFolders"};
    check.uiDefault = "ok";
    std::ostringstream checkOut, checkErr;
    ASSERT_EQ(RunHostJobApart(check, checkOut, checkErr), 0) << checkErr.str();
    options.actions = {ModuleAction::kLoad};
    options.uiScript = (fs::path(LW_DATA_FOLDER) / "FrontDivision.uiscript").string();
    options.uiLog = (userDir() / "division.log").string();
    options.dumpDrawing = "-";
    options.saveDrawing = (userDir() / "division.lwd").string();
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
    const std::string log = ReadFileBytes(options.uiLog);
    const std::string dump = out.str();

    // After New the page shows the three sub-segments; the shorthand "300(" of the second run made two
    // sections, and that run ended with Cancel.
    EXPECT_NE(log.find("edit 6515 \"0 0 0 \""), std::string::npos) << log;
    EXPECT_NE(log.find("combo 7755 \"Flush Door\""), std::string::npos) << log;
    EXPECT_NE(log.find("edit 6515 \"0 0 \""), std::string::npos) << log;
    EXPECT_NE(log.find("ended: 2 (cancel)"), std::string::npos);

    // The right middle side stays 16 thick; the left one is a double partition 19 thick whose left board
    // divides the plinth down to the floor; three doors; no fixed shelf of the cancelled run.
    const std::string code = road::FrontCodeOfDump(dump);
    ASSERT_FALSE(code.empty()) << dump;
    EXPECT_EQ(1u, Count(code, "B <5> (0 : 16 ")) << code;
    EXPECT_EQ(1u, Count(code, "B2 <5> (0 : 19 0 R S AbS AbB AbS AbS ")) << code;
    EXPECT_EQ(3u, Count(code, "T as NDP")) << code;
    EXPECT_EQ(std::string::npos, code.find("<11>")) << code;
    EXPECT_NE(log.find("[30004 \"Divides Plinth\"]"), std::string::npos) << log;
    EXPECT_NE(dump.find("=\"LW-Mittelwand\""), std::string::npos);
    // The columns lie between the stiles of the face frame that "Case..." gave the cabinet last.
    EXPECT_NE(dump.find("(194.666666667,0,0) (194.666666667,0,701) (213.666666667,0,701) (213.666666667,0,0)"),
              std::string::npos) << dump;
    EXPECT_NE(dump.find("(378.333333333,0,19) (378.333333333,0,701) (394.333333333,0,701) (394.333333333,0,19)"),
              std::string::npos) << dump;
    EXPECT_NE(dump.find("=\"LW-Tuer\""), std::string::npos);
    EXPECT_EQ(dump.find("LW-Konstruktionsboden"), std::string::npos);

    // The Fittings page: the cam connector at the upper end of the double partition (the lower ends keep
    // the preset's bolts), the right door's hinge and plate at "100 0 -100", and the same on the left door
    // pasted flipped from it; the middle door keeps its favourite's hinge and cross plate at "100 -100".
    EXPECT_EQ(1u, Count(code, "BT 0 l \"CO-15\"")) << code;
    EXPECT_EQ(2u, Count(code, "BT 6 L \"DO-S8\"")) << code;
    EXPECT_EQ(1u, Count(code, "BT  [1] 2 \"HI-110\"")) << code;
    EXPECT_EQ(1u, Count(code, "BT  [3] 2 \"HI-110\"")) << code;
    EXPECT_EQ(1u, Count(code, "BT  [2] 2 \"HI-110\" 2 ")) << code;
    EXPECT_EQ(1u, Count(code, "BT  [2] 9 \"MP-K-NB\" 2 ")) << code;
    EXPECT_EQ(4u, Count(code, "bba \"100 0 -100\"")) << code;

    // The clothes rail dialog opened from the Fittings page lists the sample rails and the chosen rail's
    // bearings.
    const size_t rail = log.find("dialog SchrankRohrDialog \"Clothes Rail...\"");
    ASSERT_NE(rail, std::string::npos) << log;
    EXPECT_NE(log.find("\"HS-CRR\"", rail), std::string::npos) << log.substr(rail);
    EXPECT_NE(log.find("\"HS-CRBT\"", rail), std::string::npos) << log.substr(rail);

    // The last editor run drew the Division page: each middle side's upper end, which has its connector
    // records, shows a marker of three nested squares (6, 4 and 2 screen units wide).
    const size_t shapes = log.rfind("  shapes");
    ASSERT_NE(shapes, std::string::npos) << log;
    const std::string drawn = log.substr(shapes);
    const std::regex line("from \\((-?[0-9]+),(-?[0-9]+)\\) to \\((-?[0-9]+),(-?[0-9]+)\\)");
    std::vector<std::pair<int, int>> outer;
    std::set<std::pair<int, int>> inner;
    for (auto it = std::sregex_iterator(drawn.begin(), drawn.end(), line); it != std::sregex_iterator(); ++it) {
        const int x0 = std::stoi((*it)[1]), y0 = std::stoi((*it)[2]), x1 = std::stoi((*it)[3]), y1 = std::stoi((*it)[4]);
        if (y0 == y1 && x1 - x0 == 6)
            outer.emplace_back(x0, y0);
        if (y0 == y1 && x1 - x0 == 4)
            inner.emplace(x0, y0);
    }
    std::set<int> columns;
    for (const auto& [x, y] : outer)
        if (inner.count({x + 1, y + 1}))
            columns.insert(x);
    EXPECT_GE(columns.size(), 2u) << "a marker on each middle side\n" << drawn;

    // Only the right column (behind the back-dividing middle side) lost its back panel, and it holds
    // the wine cooler, which the drawing shows in it.
    EXPECT_EQ(1u, Count(code, "RW0 ")) << code;
    EXPECT_NE(code.find("FSYM \"Appliances\" \"Holm & Sohn\" \"WC-150\""), std::string::npos) << code;
    EXPECT_NE(dump.find("definition=\"WC-150\""), std::string::npos);

    // The Material page shows the left partition's board and covering from the document's material set.
    const size_t board = log.find("static 9713 \"EI-19\"");
    ASSERT_NE(board, std::string::npos) << log;
    EXPECT_NE(log.find("static 9734 \"Oak veneered 19 mm\"", board), std::string::npos);
    EXPECT_NE(log.find("static 9722 \"FU-EI\"", board), std::string::npos);

    // The face frame of "Case..." (stiles 60 wide) and the right middle side's face-frame piece, 40 wide
    // with no offset or allowance, written before that divider in the front code; the piece stands centred
    // in front of that middle side (378.3 to 394.3).
    EXPECT_NE(code.find("FF 40 0 0 B <5> (0 : 16 "), std::string::npos) << code;
    EXPECT_NE(dump.find("(0,0,60) (0,0,660) (60,0,660) (60,0,60)"), std::string::npos) << dump;
    EXPECT_NE(dump.find("(366.333333333,0,60) (366.333333333,0,660) (406.333333333,0,660) (406.333333333,0,60)"),
              std::string::npos) << dump;

    // Saved, reopened and confirmed in the editor once more: the front code stays as it was.
    const fs::path again = userDir() / "again.uiscript";
    WriteFileBytes(again, "palette select Unit-D\npalette dblclick\ndialog #11217\n  click 9539\n  ok\n"
                          "dialog #11197\n  ok\n");
    HostOptions reopen = options;
    reopen.openDrawing = options.saveDrawing;
    reopen.saveDrawing.clear();
    reopen.uiScript = again.string();
    reopen.uiLog = (userDir() / "again.log").string();
    std::ostringstream out2, err2;
    ASSERT_EQ(RunHostJobApart(reopen, out2, err2), 0) << err2.str() << out2.str();
    EXPECT_NE(ReadFileBytes(reopen.uiLog).find("template 11197"), std::string::npos) << "the editor ran";
    EXPECT_EQ(code, road::FrontCodeOfDump(out2.str()));
}

}  // namespace
