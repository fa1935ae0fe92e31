// Front designs of fixed sizes on tall units too narrow for what their rest segment holds, chosen in the
// front editor as a user does it through lwhost: the editor's OK is refused with the segment's message and
// the unit keeps its front; a unit wide enough takes the design.

#include "HostFixture.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "SampleJobs.h"

namespace fs = std::filesystem;

namespace {

// A size as the unit's record holds it: a big-endian double in hex.
std::string RecordDouble(double value)
{
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llX", static_cast<unsigned long long>(std::bit_cast<uint64_t>(value)));
    return hex;
}

class FrontDesignRoomJobTest : public HostFixture {
protected:
    // A tall unit placed at x and given the design in the front editor from its main dialog, as a user does it.
    static std::string TallUnitWithDesign(const std::string& name, int x, int width, const char* design)
    {
        std::ostringstream script;
        script << "place \"LW KM PIO\" " << x << " 0 0 " << name << "\npalette select " << name
               << "\npalette dblclick\ndialog #11217\n  select 9604 \"Tall unit\"\n  set 7042 " << width
               << "\n  set 9012 1890\n  set 10816 640\n  click 9539\n  ok\ndialog #11197\n  select 8696 \""
               << design << "\"\n  ok\n";
        return script.str();
    }

    // The script run on the sample installation, the dialogs left open at its end cancelled: the log of its
    // dialogs and the drawing dump.
    ::testing::AssertionResult RunScript(const std::string& script, std::string& log, std::string& dump)
    {
        const fs::path path = userDir() / "designs.uiscript";
        WriteFileBytes(path, script);
        HostOptions check = SampleJob(userDir() / "user");
        check.commands = {"CheckProgramFolders"};
        check.uiDefault = "ok";
        std::ostringstream checkOut, checkErr;
        if (RunHostJobApart(check, checkOut, checkErr) != 0)
            return ::testing::AssertionFailure() << checkErr.str();
        HostOptions options = SampleJob(userDir() / "user");
        options.actions = {ModuleAction::kLoad};
        options.uiScript = path.string();
        options.uiDefault = "cancel";
        options.uiLog = (userDir() / "designs.log").string();
        options.dumpDrawing = "-";
        std::ostringstream out, err;
        if (RunHostJobApart(options, out, err) != 0)
            return ::testing::AssertionFailure() << err.str();
        log = ReadFileBytes(options.uiLog);
        dump = out.str();
        return ::testing::AssertionSuccess();
    }
};

struct Case {
    const char* design;
    int width;
    const char* segment;  // a segment of the design, in the front code once it is taken
    const char* refusal;  // the editor's alert, or none when the design is taken
};

TEST_F(FrontDesignRoomJobTest, ADesignWhoseFixedPartsLeaveTooLittleRoomIsRefusedOnOk)
{
    // A door of 300 and a column of the rest with a drawer on runners of 12.5 and box sides of 19: 350 wide
    // its drawer has 21.5 between the right side and the partition, 450 wide 121.5. Leaves of 180 and 200
    // beside double partitions: 400 wide the third leaf is 16 for cups of 40, 450 wide 66.
    const std::vector<Case> cases = {
        {"Connectors and clips", 350, "'Right column'",
         "alert [inform] The segment 'Drawer' is 21.5 wide between its boards: too narrow for its drawer, whose "
         "runners and box sides take 63. | Please make the unit wider, or change the division or the front design."},
        {"Connectors and clips", 450, "'Right column'", nullptr},
        {"Mitred door between double partitions", 400, "'Mitred'",
         "alert [inform] The segment 'Right' gives a door leaf 16 wide: too narrow for its hinges, whose cups take "
         "40 from its edge. | Please make the unit wider, or change the division or the front design."},
        {"Mitred door between double partitions", 450, "'Mitred'", nullptr},
        // A left column of 300 and a right one of the rest with a fixed shelf on cams under its top segment, whose
        // bolts' passages run 34 into each of its ends: 350 wide the shelf is 21.5 across, 450 wide 121.5.
        {"Two columns", 350, "'Right column'",
         "alert [inform] The segment 'Right top' is 21.5 wide between its boards: too narrow for its fixed shelf, "
         "whose cams' bolt passages into both its ends take 68. | Please make the unit wider, or change the division "
         "or the front design."},
        {"Two columns", 450, "'Right column'", nullptr},
    };
    std::ostringstream script;
    int x = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string name = "Tall-" + std::to_string(i + 1);
        script << TallUnitWithDesign(name, x, cases[i].width, cases[i].design);
        x += cases[i].width;
    }
    std::string log, dump;
    ASSERT_TRUE(RunScript(script.str(), log, dump));

    // What followed each choice of a design, up to the next unit's.
    const std::vector<std::string> codes = FrontCodes(dump);
    ASSERT_EQ(cases.size(), codes.size()) << dump;
    size_t at = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.design) + " " + std::to_string(c.width));
        at = log.find("  select 8696 \"" + std::string(c.design) + "\"", at);
        ASSERT_NE(at, std::string::npos) << log;
        const size_t next = log.find("  select 8696 \"", at + 1);
        const std::string after = log.substr(at, next == std::string::npos ? std::string::npos : next - at);
        if (c.refusal) {
            const size_t alert = after.find(c.refusal);
            ASSERT_NE(alert, std::string::npos) << after;
            EXPECT_NE(after.find("  (the dialog stays open)", alert), std::string::npos) << after;
            EXPECT_EQ(codes[i].find(c.segment), std::string::npos) << "the unit keeps its front: " << codes[i];
        } else {
            EXPECT_EQ(after.find("alert [inform] The segment"), std::string::npos) << after;
            EXPECT_NE(codes[i].find(c.segment), std::string::npos) << codes[i];
        }
        at += 1;
    }
}

struct Resize {
    const char* design;
    int applied, width;   // the unit's width when the design was taken, and the one it is given after
    const char* button;   // OK, or "Change all" that ends the dialog as OK does
    const char* refusal;  // the main dialog's alert, or none when the width is taken
};

TEST_F(FrontDesignRoomJobTest, AUnitMadeTooNarrowForItsDesignInTheMainDialogIsRefusedOnOk)
{
    // The designs of the test above taken on tall units wide enough, then each unit made narrower in its main
    // dialog without opening the front editor: its drawer between 121.5 less the 50 taken off and 63, its
    // third leaf 66 less the 20 or the 50 taken off and 40.
    const std::vector<Resize> cases = {
        {"Connectors and clips", 450, 350, "ok",
         "alert [inform] The segment 'Drawer' is 21.5 wide between its boards: too narrow for its drawer, whose "
         "runners and box sides take 63. | Please make the unit wider, or change the division or the front design."},
        {"Connectors and clips", 450, 350, "click 9651",
         "alert [inform] The segment 'Drawer' is 21.5 wide between its boards"},
        {"Connectors and clips", 450, 400, "ok", nullptr},
        {"Mitred door between double partitions", 450, 400, "ok",
         "alert [inform] The segment 'Right' gives a door leaf 16 wide: too narrow for its hinges, whose cups take "
         "40 from its edge. | Please make the unit wider, or change the division or the front design."},
        {"Mitred door between double partitions", 450, 430, "ok", nullptr},
        {"Two columns", 450, 350, "ok", "alert [inform] The segment 'Right top' is 21.5 wide between its boards"},
    };
    std::ostringstream script;
    int x = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string name = "Tall-" + std::to_string(i + 1);
        script << TallUnitWithDesign(name, x, cases[i].applied, cases[i].design) << "palette select " << name
               << "\npalette dblclick\ndialog #11217\n  set 7042 " << cases[i].width << "\n  " << cases[i].button
               << "\n";
        x += 500;
    }
    std::string log, dump;
    ASSERT_TRUE(RunScript(script.str(), log, dump));

    const std::string kStillOpen = "the script entry ends without ok or cancel";
    size_t at = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Resize& c = cases[i];
        SCOPED_TRACE(std::string(c.design) + " " + std::to_string(c.applied) + " to " + std::to_string(c.width) +
                     " by " + c.button);
        // The second main dialog of the unit, up to the next unit's.
        at = log.find("  set 7042 \"" + std::to_string(c.width) + "\"", log.find("select 8696", at));
        ASSERT_NE(at, std::string::npos) << log;
        const size_t next = log.find("select 8696", at);
        const std::string after = log.substr(at, next == std::string::npos ? std::string::npos : next - at);
        const std::string unit = UnitSection(dump, "Tall-" + std::to_string(i + 1));
        const int kept = c.refusal ? c.applied : c.width;
        EXPECT_NE(unit.find(RecordDouble(kept) + RecordDouble(1890) + RecordDouble(640)), std::string::npos)
            << "the unit " << kept << " wide:\n" << unit.substr(0, 400);
        if (c.refusal) {
            const size_t alert = after.find(c.refusal);
            ASSERT_NE(alert, std::string::npos) << after;
            // Still open when the script's end cancels it.
            EXPECT_NE(after.find(kStillOpen, alert), std::string::npos) << after;
        } else {
            EXPECT_EQ(after.find("alert [inform] The segment"), std::string::npos) << after;
            EXPECT_EQ(after.find(kStillOpen), std::string::npos) << after;
        }
        const std::vector<std::string> codes = FrontCodes(unit);
        ASSERT_EQ(1u, codes.size()) << unit.substr(0, 400);
        EXPECT_NE(codes[0].find(c.design[0] == 'M' ? "'Mitred'" : "'Right column'"), std::string::npos) << codes[0];
    }
}

// The face frame's refusal of a mitred front: "Mitred door between double partitions" closes its door 2 on the
// carcass's front edges, mitred to meet it, where a face frame stands. Chosen in the front editor of a unit the
// Case dialog gave a frame, the editor's OK is refused; a frame given in the Case dialog of a unit of the design
// has the Case dialog's OK refused, and the main dialog's OK after it (the cancelled Case dialog leaves the frame in
// the unit being edited). Without a frame the design is taken.
TEST_F(FrontDesignRoomJobTest, AMitredFrontOnAFaceFrameIsRefusedOnOk)
{
    const std::string kAlert =
        "alert [inform] The segment 'Mitred' gives a mitred front, which closes on the carcass's front edges mitred "
        "to meet it: the unit's face frame stands on those edges. | Please give the segment a front that overlays "
        "the frame, or take the face frame off on the Case dialog's Face frame page.";
    const std::string kFaceFrame =
        "dialog #11206\n  check 10871 0\n  tab 10741 2\n  check 8293 1\n  click 8309\n  ok\n";
    const auto unit = [](const std::string& name, int x, bool frame) {
        return "place \"LW KM PIO\" " + std::to_string(x) + " 0 0 " + name + "\npalette select " + name +
               "\npalette dblclick\ndialog #11217\n  select 9604 \"Base unit\"\n  set 7042 450\n" +
               (frame ? "  click 9542\n" : "") + "  click 9539\n  ok\n";
    };
    const std::string design = "dialog #11197\n  select 8696 \"Mitred door between double partitions\"\n  ok\n";
    // Base-1 framed, then the design; Base-2 the design, then framed.
    const std::string script = unit("Base-1", 0, true) + kFaceFrame + design + unit("Base-2", 500, false) + design +
                               "palette select Base-2\npalette dblclick\ndialog #11217\n  click 9542\n  ok\n" +
                               kFaceFrame;
    std::string log, dump;
    ASSERT_TRUE(RunScript(script, log, dump));

    const size_t first = log.find(kAlert);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_NE(log.find("  (the dialog stays open)", first), std::string::npos) << log.substr(first, 2000);
    const size_t second = log.find(kAlert, first + 1);
    ASSERT_NE(second, std::string::npos) << "the Case dialog's OK of the framed unit: " << log.substr(first);
    const size_t third = log.find(kAlert, second + 1);
    ASSERT_NE(third, std::string::npos) << "the main dialog's OK of the framed unit: " << log.substr(second);
    EXPECT_NE(log.find("ended: 2 (cancel)", second), std::string::npos) << log.substr(second, 2000);
    EXPECT_EQ(log.find(kAlert, third + 1), std::string::npos) << log.substr(third);
    // Base-1 keeps its front; Base-2 took the design before it was framed.
    const std::vector<std::string> base1 = FrontCodes(UnitSection(dump, "Base-1"));
    const std::vector<std::string> base2 = FrontCodes(UnitSection(dump, "Base-2"));
    ASSERT_EQ(1u, base1.size()) << dump.substr(0, 400);
    ASSERT_EQ(1u, base2.size()) << dump.substr(0, 400);
    EXPECT_EQ(base1[0].find("'Mitred'"), std::string::npos) << base1[0];
    EXPECT_NE(base2[0].find("'Mitred'"), std::string::npos) << base2[0];
}

// A base unit 600 wide of two "Flush Door" columns, from its main dialog's front editor.
const std::string kTwoFlushDoorColumns =
    "place \"LW KM PIO\" 0 0 0 Base-1\npalette select Base-1\npalette dblclick\n"
    "dialog #11217\n  select 9604 \"Base unit\"\n  set 7042 600\n  click 9539\n  ok\n"
    "dialog #11197\n  set 6482 2\n  click 7493\n  click 9599\n  check 7743 1\n"
    "  select 7755 \"Flush Door\"\n  click 7045\n  ok\n";

// The alert of a door of the columns hung on the stop strip made of their partition.
std::string ShallowStopAlert(const std::string& segment)
{
    return "alert [inform] The segment '" + segment + "' hangs its door on a stop strip 19 deep: too shallow for its "
           "hinge plates, whose holes take 39.5 behind its front. | Please hinge the door on its other side, or "
           "make the stop strip a partition.";
}

// Two "Flush Door" columns of a base unit, the partition made a stop strip 25 wide on the Element page: door 2,
// hinged left, hangs on the strip, 19 deep, where its plates' holes lie 37 behind its front. The OK is refused
// with the strip's message; hinged right the door is taken, and the strip with it (the refusal's selection
// stored the Element page's kind list, which it had emptied, as no board).
TEST_F(FrontDesignRoomJobTest, ADoorHungOnAStopStripTooShallowForItsPlatesIsRefusedOnOkAndTheStripKept)
{
    const std::string script = kTwoFlushDoorColumns + "palette dblclick\ndialog #11217\n  click 9539\n  ok\n"
                               "dialog #11197\n  point 8684 202 240\n  select 7050 3\n  set 10463 \"25\"\n"
                               "  click 7050\n  ok\n  point 8684 260 240\n  tab 8638 1\n  click 7741\n  ok\n"
                               "dialog #11229\n  click 7509\n  ok\n";
    std::string log, dump;
    ASSERT_TRUE(RunScript(script, log, dump));
    const size_t alert = log.find(ShallowStopAlert("2"));
    ASSERT_NE(alert, std::string::npos) << log;
    EXPECT_NE(log.find("  (the dialog stays open)", alert), std::string::npos) << log.substr(alert, 2000);
    const std::vector<std::string> codes = FrontCodes(dump);
    ASSERT_EQ(1u, codes.size()) << dump.substr(0, 400);
    EXPECT_NE(codes[0].find(") L <30> (0 : 19 25 R S"), std::string::npos) << "the stop strip kept: " << codes[0];
    EXPECT_NE(codes[0].find(" re 1.5"), std::string::npos) << "door 2 hinged right: " << codes[0];
}

// The same columns, door 2 hinged right in its dialog and the partition then made the strip: door 1's dialog
// refuses its hinge side clicked right, onto the strip, and two doors, whose second leaf hangs on it, with the
// front editor's message, where the click used to drop the hinges on the strip with their plates (no hinge
// drawn, listed or drilled). The door stays one, hinged left.
TEST_F(FrontDesignRoomJobTest, ADoorDialogRefusesAHingeSideOrTwoDoorsOnAStopStripTooShallowForItsPlates)
{
    const std::string editor = "palette dblclick\ndialog #11217\n  click 9539\n  ok\ndialog #11197\n";
    const std::string door1 = editor + "  point 8684 100 240\n  tab 8638 1\n  click 7741\n  ok\ndialog #11229\n";
    const std::string strip = kTwoFlushDoorColumns +
                              editor + "  point 8684 260 240\n  tab 8638 1\n  click 7741\n  ok\n"
                              "dialog #11229\n  click 7509\n  ok\n" +
                              editor + "  point 8684 202 240\n  select 7050 3\n  set 10463 \"25\"\n"
                              "  click 7050\n  ok\n";
    // The hinge side's radio, the two doors' radio and their picture.
    for (const char* control : {"7509", "7501", "7502"}) {
        SCOPED_TRACE(control);
        std::string log, dump;
        ASSERT_TRUE(RunScript(strip + door1 + "  click " + control + "\n  ok\n", log, dump));
        const size_t alert = log.find(ShallowStopAlert("1"));
        EXPECT_NE(alert, std::string::npos) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
        const std::vector<std::string> codes = FrontCodes(dump);
        ASSERT_EQ(1u, codes.size()) << dump.substr(0, 400);
        EXPECT_NE(codes[0].find(") L <30> (0 : 19 25 R S"), std::string::npos) << "the stop strip made: " << codes[0];
        // Door 1 one leaf hinged left on its two HI-110 and their plates.
        EXPECT_NE(codes[0].find("(19 0 0 0) 1 li 1.5"), std::string::npos) << "door 1 hinged left: " << codes[0];
        EXPECT_NE(codes[0].find("BT  [1] 2 \"HI-110\" 2 "), std::string::npos) << "door 1's hinges: " << codes[0];
        EXPECT_NE(codes[0].find("BT  [1] 9 \"MP-K-NB\" 2 "), std::string::npos) << "door 1's plates: " << codes[0];
        EXPECT_EQ(codes[0].find("BTr "), std::string::npos) << "no second leaf's fittings: " << codes[0];
    }
    // Beside the partition the two doors are taken.
    std::string log, dump;
    ASSERT_TRUE(RunScript(kTwoFlushDoorColumns + door1 + "  click 7501\n  ok\n", log, dump));
    EXPECT_EQ(log.find("alert [inform] The segment"), std::string::npos)
        << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
    const std::vector<std::string> codes = FrontCodes(dump);
    ASSERT_EQ(1u, codes.size()) << dump.substr(0, 400);
    EXPECT_NE(codes[0].find("(19 0 0 0) 2 li 1.5"), std::string::npos) << "door 1 of two leaves: " << codes[0];
    EXPECT_NE(codes[0].find("BTr  [1] 9 \"MP-K-NB\" 2 "), std::string::npos) << "leaf 2's plates: " << codes[0];
}

// A base unit 1000 wide of two "Flush Door" segments side by side with no divider, the left made an in-unit
// blind front on the Front page: the door right of it, hinged right by the Division page, has its dialog
// refuse the hinge side clicked left and two leaves (the first on the left), where no board stands for the
// plates, with the message; it stays one door hinged right, on the carcass side.
TEST_F(FrontDesignRoomJobTest, ADoorDialogRefusesAHingeSideOrTwoDoorsWhereTheBlindFrontBesideHasNoDivider)
{
    const std::string script =
        "place \"LW KM PIO\" 0 0 0 Base-1\npalette select Base-1\npalette dblclick\n"
        "dialog #11217\n  select 9604 \"Base unit\"\n  set 7042 1000\n  click 9539\n  ok\n"
        "dialog #11197\n  set 6482 2\n  click 7493\n  click 7487\n  set 6515 \"600 0\"\n  click 9955\n"
        "  check 7743 1\n  select 7755 \"Flush Door\"\n  click 7045\n  tab 8638 1\n  point 8684 160 290\n"
        "  check 7743 0\n  check 7773 1\n  click 7774\n  point 8684 410 290\n  click 7741\n  ok\n"
        "dialog #11252\n  select 8695 \"In-unit blind front\"\n  ok\ndialog #11229\n";
    const std::string alert = "alert [inform] The segment '2' hangs its door on the edge it meets the next segment "
                              "by, with no divider between them: no board stands there for its hinge plates. | "
                              "Please hinge the door on its other side, where a board stands, or divide the "
                              "segments with a partition.";
    // The hinge side's left radio, the two doors' radio.
    for (const char* control : {"7505", "7501"}) {
        SCOPED_TRACE(control);
        std::string log, dump;
        ASSERT_TRUE(RunScript(script + "  click " + control + "\n  ok\n", log, dump));
        EXPECT_NE(log.find(alert), std::string::npos) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
        const std::vector<std::string> codes = FrontCodes(dump);
        ASSERT_EQ(1u, codes.size()) << dump.substr(0, 400);
        EXPECT_NE(codes[0].find(" 1 re 1.5"), std::string::npos) << "door 2 one leaf hinged right: " << codes[0];
        EXPECT_EQ(codes[0].find("BTr "), std::string::npos) << "no second leaf's fittings: " << codes[0];
    }
}

TEST_F(FrontDesignRoomJobTest, TheDivisionPageRefusesFramedDoorsWhoseStilesCannotTakeTwoCups)
{
    // Three "Classic frame" doors one above the other in a wall unit 700 wide: their stiles stop at rails of 60,
    // and two cups with their fixings (22.5 either side, D8) need 26.5 at each end and 64 between them. 560 high
    // the lowest door is 178.5, its stiles 58.5; 800 high the doors are 253 to 274.5, their stiles 133 and more.
    struct Height {
        int height;
        const char* refusal;
    };
    const std::vector<Height> cases = {
        {560, "alert [inform] The segment '1' gives a framed door whose stiles are 58.5 long between its rails: too "
              "short for two hinges, whose cups and fixings take 117 of them. | Please make the unit higher, or "
              "give the segment fewer doors or a door without a frame."},
        {800, nullptr},
    };
    std::ostringstream script;
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string name = "Wall-" + std::to_string(i + 1);
        script << "place \"LW KM PIO\" " << 700 * i << " 0 0 " << name << "\npalette select " << name
               << "\npalette dblclick\ndialog #11217\n  select 9604 \"Wall unit\"\n  set 7042 700\n  set 9012 "
               << cases[i].height << "\n  set 10816 400\n  click 9539\n  ok\ndialog #11197\n  set 6482 3\n"
               << "  click 7489\n  click 7999\n  check 7743 1\n  select 7755 \"Classic frame\"\n  click 7045\n  ok\n";
    }
    std::string log, dump;
    ASSERT_TRUE(RunScript(script.str(), log, dump));
    size_t at = 0;
    for (const Height& c : cases) {
        SCOPED_TRACE(c.height);
        at = log.find("  set 9012 \"" + std::to_string(c.height) + "\"", at);
        ASSERT_NE(at, std::string::npos) << log;
        const size_t next = log.find("  set 9012 \"", at + 1);
        const std::string after = log.substr(at, next == std::string::npos ? std::string::npos : next - at);
        if (c.refusal) {
            const size_t alert = after.find(c.refusal);
            ASSERT_NE(alert, std::string::npos) << after;
            EXPECT_NE(after.find("  (the dialog stays open)", alert), std::string::npos) << after;
        } else {
            EXPECT_EQ(after.find("alert [inform] The segment"), std::string::npos) << after;
        }
    }
}

// Three doors one above the other in a base unit 300 x 740, given a classic frame by "Change Front...": each
// door is a third of the front, its stiles 123.666... long between the rails, too short for two cups and their
// fixings (181). The message gives the length as a workshop reads it, to a hundredth (seed 82096 Base 1).
TEST_F(FrontDesignRoomJobTest, ARefusalGivesItsLengthsToAHundredth)
{
    const std::string script =
        "place \"LW KM PIO\" 0 0 0 Base-1\npalette select Base-1\npalette dblclick\n"
        "dialog #11217\n  select 9604 \"Base unit\"\n  set 7042 300\n  set 9012 740\n  set 10816 640\n  click 9539\n"
        "  ok\ndialog #11197\n  set 6482 3\n  click 7489\n  click 9179\n  check 7743 1\n  select 7755 \"Two hinges\"\n"
        "  click 7045\n  ok\npalette select Base-1\ncommand ChangeFronts\ndialog FrontChangeDlgNew\n"
        "  select 8695 \"Classic frame\"\n  check 8246 1\n  click 8245\n  ok\ndialog FrontenTauschRahmenDialog\n"
        "  click 10146\n  ok\n";
    std::string log, dump;
    ASSERT_TRUE(RunScript(script, log, dump));
    EXPECT_NE(log.find("alert [inform] The segment '2' gives a framed door whose stiles are 123.67 long between its "
                       "rails: too short for two hinges, whose cups and fixings take 181 of them."),
              std::string::npos)
        << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
}

// Doors side by side on the Division page with no divider between them: two are each hinged on the carcass
// side; of three the middle one has no board on either edge, and the front editor refuses it with the message.
TEST_F(FrontDesignRoomJobTest, TheDivisionPageRefusesADoorWithNoBoardOnEitherEdge)
{
    const std::string refusal = "alert [inform] The segment '2' hangs its door on the edge it meets the next segment "
                                "by, with no divider between them: no board stands there for its hinge plates.";
    for (const int count : {2, 3}) {
        SCOPED_TRACE(count);
        const std::string script =
            "place \"LW KM PIO\" 0 0 0 Base-1\npalette select Base-1\npalette dblclick\n"
            "dialog #11217\n  select 9604 \"Base unit\"\n  set 7042 950\n  click 9539\n  ok\n"
            "dialog #11197\n  set 6482 " + std::to_string(count) + "\n  click 7493\n  click 9955\n  check 7743 1\n"
            "  select 7755 \"Two hinges\"\n  click 7045\n  ok\n";
        std::string log, dump;
        ASSERT_TRUE(RunScript(script, log, dump));
        const size_t alert = log.find(refusal);
        if (count == 3) {
            ASSERT_NE(alert, std::string::npos) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
            EXPECT_NE(log.find("  (the dialog stays open)", alert), std::string::npos) << log.substr(alert);
        } else {
            EXPECT_EQ(alert, std::string::npos) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
        }
    }
}

// A base unit 900 x 720 x 600 on the plinth of the document's preset, its face frame's rails through, of the
// width given on "Case..." (its four members), opened from the main dialog.
std::string FramedBaseUnit(const std::string& name, int x, int frame)
{
    std::ostringstream script;
    script << "place \"LW KM PIO\" " << x << " 0 0 " << name << "\npalette select " << name
           << "\npalette dblclick\ndialog #11217\n  select 9604 \"Base unit\"\n  set 7042 900\n  set 9012 720\n"
              "  set 10816 600\n  click 9542\n  click 9539\n  ok\ndialog #11206\n  check 10871 0\n  tab 10741 2\n"
              "  check 8293 1\n  click 8312\n";
    for (const char* edit : {"8281", "8282", "8285", "8279"})
        script << "  set " << edit << " " << frame << "\n";
    script << "  ok\n";
    return script.str();
}

// "Kitchen three drawers" (300, 240 and the rest, on SL-500 of 45) on a carcass of 620: its top drawer's segment
// of 80 less a frame rail of 60 (41 into the opening) leaves a box of 39, 55.5 once it rises to the 32 mm grid;
// of 70 a box of 29 that rises 15.5 to 13.5, under its bottom of 19 and beside its runner. The front editor's OK
// takes the first and refuses the second; "Case..." refuses a frame of 70 given to the unit that took the design
// on 60, and so does the main dialog's OK once the Case dialog is cancelled: the unit keeps its front and frame.
TEST_F(FrontDesignRoomJobTest, AFaceFrameThatLeavesADrawerBoxLowerThanItsRunnerIsRefusedOnOk)
{
    const std::string refusal =
        "alert [inform] The segment 'Top drawer' leaves its drawer a box 13.5 high: too low for its sides, whose "
        "runner and bottom take 45. | Please make the segment higher, or give the unit a narrower face frame or "
        "fewer drawers one above the other.";
    const std::string design = "dialog #11197\n  select 8696 \"Kitchen three drawers\"\n  ok\n";
    const std::string script = "command DocumentPresets\ndialog #11129\n  check 7570 1\n  select 7571 \"Kitchen\"\n"
                               "  check 7599 1\n  select 7601 \"Kick 100\"\n  ok\n" +
                               FramedBaseUnit("Base-1", 0, 70) + design + FramedBaseUnit("Base-2", 900, 60) + design +
                               "palette select Base-2\npalette dblclick\ndialog #11217\n  click 9542\n  ok\n"
                               "dialog #11206\n  tab 10741 2\n  set 8281 70\n  set 8282 70\n  set 8285 70\n"
                               "  set 8279 70\n  ok\n";
    std::string log, dump;
    ASSERT_TRUE(RunScript(script, log, dump));
    const std::string kStillOpen = "the script entry ends without ok or cancel";
    // Base 1: the front editor's OK refused, the unit without the design.
    const size_t first = log.find(refusal);
    ASSERT_NE(first, std::string::npos) << log.substr(log.size() > 6000 ? log.size() - 6000 : 0);
    EXPECT_NE(log.find("  (the dialog stays open)", first), std::string::npos);
    for (const std::string& code : FrontCodes(UnitSection(dump, "Base-1")))
        EXPECT_EQ(code.find("'Top drawer'"), std::string::npos) << code;
    // Base 2 takes it on 60; its Case dialog's OK and then its main dialog's refuse the frame of 70.
    const size_t second = log.find("select 8696 \"Kitchen three drawers\"", first);
    ASSERT_NE(second, std::string::npos);
    const size_t caseOk = log.find(refusal, second);
    ASSERT_NE(caseOk, std::string::npos) << log.substr(second);
    EXPECT_EQ(log.find("alert [inform] The segment", second), caseOk) << "the design taken on 60";
    EXPECT_NE(log.find(kStillOpen, caseOk), std::string::npos);
    const size_t mainOk = log.find(refusal, caseOk + 1);
    ASSERT_NE(mainOk, std::string::npos) << log.substr(caseOk);
    EXPECT_NE(log.find(kStillOpen, mainOk), std::string::npos);
    const std::vector<std::string> codes = FrontCodes(UnitSection(dump, "Base-2"));
    ASSERT_EQ(1u, codes.size());
    EXPECT_NE(codes[0].find("'Top drawer'"), std::string::npos) << codes[0];
}

}  // namespace

// "Kitchen three drawers" on a base unit 600 x 720, its fronts given the modern frame 60 x 20 by "Change
// Front...", then made smaller in its main dialog: 250 wide its bottom drawer's top rail is 126 between the
// stiles, where Bar-Handle-128's holes 128 apart, D5, and 10 clear of each joint take 153; 300 wide it is 176.
// 420 high its middle front is 116 high, its two rails of 60 leaving it no panel; 435 high it is 131, its stiles
// 11 long between the rails, shorter than the frame's 20.
TEST_F(FrontDesignRoomJobTest, AFramedDrawerFrontTooSmallForItsFrameOrHandleIsRefusedOnOk)
{
    const struct {
        int field;  // the main dialog's width (7042) or height (9012)
        int value;
        const char* refusal;  // the main dialog's alert, or none when the size is taken
    } cases[] = {
        {7042, 250,
         "alert [inform] The segment 'Bottom drawer' gives a framed drawer front whose top rail is 126 long between "
         "its stiles: too short for its handle, whose holes and their clearance from the joints take 153 of it. | "
         "Please make the unit wider, or give the drawer a shorter handle, a knob or a front without a frame."},
        {7042, 300, nullptr},
        {9012, 420,
         "alert [inform] The segment 'Middle drawer' gives a framed drawer front 596 wide and 116 high, which its "
         "stiles 60 wide and rails 60 wide leave no panel: its frame would be built of no parts."},
        {9012, 435,
         "alert [inform] The segment 'Middle drawer' gives a framed front 596 wide and 131 high, whose stiles 60 wide "
         "and rails 60 wide leave members between them no longer than the frame is thick (20): there is no room for "
         "a panel."},
    };
    std::ostringstream script;
    script << "script lwImportResources 1 0\ndialog MopsenDialog\n  select 18 \"Handle parts\"\n"
           << "  select 12 \"Bar-Handle-128\"\n  ok\n";
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string name = "Base-" + std::to_string(i + 1);
        script << "place \"LW KM PIO\" " << 600 * i << " 0 0 " << name << "\npalette select " << name
               << "\npalette dblclick\ndialog #11217\n  select 9604 \"Base unit\"\n  set 7042 600\n  click 9539\n"
               << "  ok\ndialog #11197\n  select 8696 \"Kitchen three drawers\"\n  ok\ncommand ChangeFronts\n"
               << "dialog FrontChangeDlgNew\n  check 8246 1\n  click 8245\n  ok\ndialog FrontenTauschRahmenDialog\n"
               << "  click 10147\n  ok\ndialog RahmenMopsenDialogLW\n  select 20 \"Eckig 60x20\"\n"
               << "  select 21 \"Eckig 60x20\"\n  select 23 \"Fuellung\"\n  ok\npalette dblclick\ndialog #11217\n"
               << "  set " << cases[i].field << " " << cases[i].value << "\n  ok\n";
    }
    std::string log, dump;
    ASSERT_TRUE(RunScript(script.str(), log, dump));
    size_t at = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + std::to_string(c.value));
        at = log.find("  set " + std::to_string(c.field) + " \"" + std::to_string(c.value) + "\"", at);
        ASSERT_NE(at, std::string::npos) << log;
        const size_t next = log.find("place ", at);
        const std::string after = log.substr(at, next == std::string::npos ? std::string::npos : next - at);
        if (c.refusal)
            EXPECT_NE(after.find(c.refusal), std::string::npos) << after;
        else
            EXPECT_EQ(after.find("alert [inform]"), std::string::npos) << after;
    }
}
