// The user job data/DrawerDialog.uiscript, run through lwhost as a user runs it: the drawer of a "Door over
// drawer" cabinet edited in its drawer dialog from the front editor's Front page (its runner SL-500 picked again,
// its front chamfered), a second edit cancelled, then a bought-in box taken from the catalogue list and two
// handles placed.

#include "HostFixture.h"

#include <regex>
#include <sstream>

#include "JobProcess.h"
#include "SampleJobs.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class DrawerDialogJobTest : public HostFixture {};

std::string FrontCode(const std::string& dump)
{
    // The last front code of the drawing: the unit as the job leaves it.
    const std::regex record("record=FACO/200 payload=([0-9A-F]+)");
    std::string last;
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), record);
         it != std::sregex_iterator(); ++it)
        last = (*it)[1];
    std::string bytes;
    for (size_t i = 0; i + 1 < last.size(); i += 2)
        bytes += char(std::stoi(last.substr(i, 2), nullptr, 16));
    const size_t start = bytes.find_first_of("VH", 44);
    return start == std::string::npos ? std::string() : bytes.substr(start, bytes.find('\0', start) - start);
}

TEST_F(DrawerDialogJobTest, TheDrawerTakesGapThreeTheCancelledEditLeavesNoTraceAndTheBoughtInBoxIsStored)
{
    HostOptions options = SampleJob(userDir() / "drawers");
    options.actions = {ModuleAction::kLoad};
    options.uiScript = SampleFile("DrawerDialog.uiscript").string();
    options.uiLog = (userDir() / "drawers.log").string();
    options.dumpDrawing = "-";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
    const std::string log = ReadFileBytes(options.uiLog);

    // The six pages, the box page's edits, the cancelled run, and the catalogue's boxes that fit the drawer.
    EXPECT_NE(log.find("set 11035 \"16\""), std::string::npos) << log;
    EXPECT_NE(log.find("dialog CDrawerDialog template 11141"), std::string::npos) << log;
    EXPECT_NE(log.find("tab 7685 6 entries, selected 0 \"Front\""), std::string::npos) << log;
    EXPECT_NE(log.find("ended: 2 (cancel)"), std::string::npos);
    EXPECT_NE(log.find("row 0 \"BP-DB150\" \"Drawer box 562 soft close\""), std::string::npos) << log;
    EXPECT_EQ(log.find("BP-DB150W"), std::string::npos) << "exact size only hides the wider box";
    EXPECT_EQ(log.find("row 2 \"BP-DB150O\""), std::string::npos) << "a box for fronts without double panel";
    EXPECT_NE(log.find("edit 7779 \"BP-DB150\""), std::string::npos);
    EXPECT_EQ(log.find("FAILURE"), std::string::npos) << log;
    // The drawer reaches the carcass's depth (560), not its front's height, so the 450 runner fits without asking.
    EXPECT_NE(log.find("static 7798 \"560\""), std::string::npos) << log;
    EXPECT_EQ(log.find("Drawer depth is less than slider length."), std::string::npos) << log;

    // Top gap 3 (the cancelled 9 is nowhere), the bought-in box's article in the drawer's block, and the
    // opening length 350 of the box's preset, whose runner the box page takes: the box includes it.
    const std::string code = FrontCode(out.str());
    ASSERT_FALSE(code.empty()) << out.str();
    EXPECT_NE(code.find("NDP [0 1 1 '' 'BP-DB150'] (19 350 0) 1 2 2 3 2"), std::string::npos) << code;
    // The box page: sides 16 thick, raised 22.5 off the bottom so that the runner's line lies on the 32 mm grid,
    // a bottom of kind F 19 thick (the cancelled 12 is nowhere).
    EXPECT_NE(code.find("SZ 0 22.5 16 "), std::string::npos) << code;
    EXPECT_NE(code.find("SB 3 19 0 F "), std::string::npos) << code;

    // SL-500 from the side runners' picker, the design's own runner picked again: the 700 typed stays at the
    // longest box the drawer takes (541), within SL-500's box lengths 270 to 650, which the later runs keep.
    EXPECT_NE(log.find("row 0 \"\" \"HS-SL500\""), std::string::npos) << log;
    EXPECT_NE(code.find("SZ 0 22.5 16 541 "), std::string::npos) << code;
    // The Double page's top chamfer 3 x 3 (switch bit 2), and the Handle page's two bar handles: the first
    // at the top middle, the second at the bottom middle.
    EXPECT_NE(code.find("(3 3 0 0 4) (0 0 0 0)"), std::string::npos) << code;
    EXPECT_NE(code.find("\"Bar-Handle-128\" 0 mi 50 ob 40 bod0 0 0 mi 50 un 40 bod0 0"), std::string::npos) << code;
}

}  // namespace
