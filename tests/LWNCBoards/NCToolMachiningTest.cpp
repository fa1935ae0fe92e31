// The tool machinings: outline tools and their centre line, line tools, the horizontal groove, cut-outs
// and machine macros, prepared into the workpiece's frame and written through the template.

#include <cmath>
#include <numbers>

#include "SingletonsFixture.h"

#include "LWNCBoards/export/NCExportSettings.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/machinings/NCOutlineCenterLine.h"
#include "LWNCBoards/export/NCPolyLinePrecision.h"
#include "NCTestBoards.h"
#include "RecordingTemplate.h"

namespace {

// Machinings are built with known sizes, mostly added to a board, prepared against a recording
// template and then asked for the points, angles and depths they computed. PrepareForExport turns
// the position given to a constructor into the board's frame, taking the stop corner and the edge
// allowances into account, so corners are set before it and paths are read after it. The board
// owns an added machining, and the raw pointer from AddTo is good only while that board lives.
// Expected coordinates are chosen so that a mirrored, reversed or shifted path differs visibly
// from the plain one.
constexpr const char* kNotParallel = "Legacy tools: not parallel to any axis";

class NCToolMachiningTest : public SingletonsFixture {
protected:
    // Its calls list records what was written, and a section named in its off set counts as
    // missing.
    RecordingTemplate tmpl;

    // Counts the entries whose whole text equals the given one. The check for an existing logger
    // comes first, so asking about a test that logged nothing gives 0 without creating one.
    static int LogCount(const std::string& text)
    {
        if (!NCLogger::HasInstance())
            return 0;
        const NCLogger& log = NCLogger::Instance();
        int n = 0;
        for (int32_t i = 0; i < log.GetCount(); ++i)
            n += log.GetEntry(i).GetText().bytes() == text;
        return n;
    }
    // 600 long and 8 wide, so its centre line runs at y 4 and its length is easy to tell from its
    // width.
    static std::vector<WorldPt> Strip() { return {{0, 0}, {600, 0}, {600, 8}, {0, 8}}; }
    // The long edges rise by 100 over a length of 100, so no edge is parallel to an axis.
    static std::vector<WorldPt> Oblique() { return {{0, 0}, {100, 100}, {95, 105}, {-5, 5}}; }
};

// Coordinates may differ by rounding from turning and mirroring, hence the small tolerance. The
// text names the case, since many cases share this one place of failure.
void ExpectPoint(const WorldPt& expected, const WorldPt& actual, const std::string& what)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-9) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-9) << what;
}

TEST_F(NCToolMachiningTest, CenterLineOfAFourCornerOutline)
{
    // The line runs midway between the long edges and is as long as the longest one: with the
    // slanted end it reaches x 100, although the middle of that end lies at 90. Start and end
    // follow the axis and not the order of the corners, so the upright strip listed from y 300
    // downwards still starts at y 0. Anything but four corners gives 0, 0 for both points.
    const struct {
        const char* name;
        std::vector<WorldPt> outline;
        WorldPt start, end;
    } cases[] = {
        {"rectangle", {{0, 0}, {100, 0}, {100, 20}, {0, 20}}, {0, 10}, {100, 10}},
        {"slanted end reaches the long edge", {{0, 0}, {100, 0}, {80, 20}, {0, 20}}, {0, 10}, {100, 10}},
        {"upright strip, axis-ordered", {{10, 300}, {0, 300}, {0, 0}, {10, 0}}, {5, 0}, {5, 300}},
        {"three corners", {{0, 0}, {100, 0}, {100, 20}}, {0, 0}, {0, 0}},
        {"five corners", {{0, 0}, {100, 0}, {100, 20}, {50, 30}, {0, 20}}, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        // Starting from -1, -1 shows that the function really writes 0, 0 for an unsuitable
        // outline and does not just leave the points alone.
        WorldPt start(-1, -1), end(-1, -1);
        NCComputeOutlineCenterLine(c.outline, start, end);
        ExpectPoint(c.start, start, std::string(c.name) + " start");
        ExpectPoint(c.end, end, std::string(c.name) + " end");
    }
    SlopeLine e0, e1, e2, e3;
    // The edges are 100, 28.3, 80 and 20 long. The shortest is the closing edge from 0, 20 back to
    // the first corner, so it has to be included in the sorting.
    NCSortOutlineEdges({{0, 0}, {100, 0}, {80, 20}, {0, 20}}, e0, e1, e2, e3);
    EXPECT_EQ(WorldPt(0, 20), e0.start) << "shortest first";
    EXPECT_EQ(WorldPt(0, 0), e3.start) << "longest last";
}

TEST_F(NCToolMachiningTest, OutlineToolPathInTheWorkpieceFrame)
{
    auto board = TestBoard(600, 400);
    // The centre line at y 4 is added to the position 100, 200, which gives y 204. The path ends
    // at x 700 on a board 600 long: it is not cut off at the board's edge.
    NCNut* groove = AddTo(*board, std::make_unique<NCNut>(WorldPt(100, 200), 8, 10, Strip(), 0, NCInsertionData()));
    board->PrepareForExport(tmpl);
    ExpectPoint(WorldPt(100, 204), groove->GetPathStart(), "start");
    ExpectPoint(WorldPt(700, 204), groove->GetPathEnd(), "end");
    EXPECT_DOUBLE_EQ(600, groove->GetLength());
    EXPECT_DOUBLE_EQ(0, groove->GetDirectionAngle());
    ExpectPoint(WorldPt(400, 204), groove->GetMiddle(), "middle");

    // Mirrored in x on a board where the position stays at 100.
    auto mirrored = TestBoard(200, 400);
    // Corner 2 measures x from the other end: 200 less 100 is 100 again, so the position stays and
    // only the run changes, from 100 back to 100 - 600 = -500.
    mirrored->SetAnschlagPosition(NCPartOrigin(2));
    NCNut* other = AddTo(*mirrored, std::make_unique<NCNut>(WorldPt(100, 200), 8, 10, Strip(), 0, NCInsertionData()));
    mirrored->PrepareForExport(tmpl);
    ExpectPoint(WorldPt(100, 204), other->GetPathStart(), "mirrored start");
    ExpectPoint(WorldPt(-500, 204), other->GetPathEnd(), "mirrored end");
    EXPECT_DOUBLE_EQ(180, other->GetDirectionAngle());
    EXPECT_EQ(0, LogCount(kNotParallel));

    // The edge stop moves the path; the finished forms add it back.
    auto formatted = TestBoard(600, 400, 19, true);
    NCNut* shifted = AddTo(*formatted, std::make_unique<NCNut>(WorldPt(100, 200), 8, 10, Strip(), 0, NCInsertionData()));
    formatted->PrepareForExport(tmpl);
    // The test board has a left edge of 1 and a front edge of 4, so 100, 204 becomes 99, 200.
    // Allowances of different size show at once if the wrong edge is taken.
    ExpectPoint(WorldPt(99, 200), shifted->GetPathStart(), "shifted start");
    ExpectPoint(WorldPt(100, 204), shifted->GetFinishedStart(), "finished start");

    // Rotate turns the position, never the outline.
    NCFalz rabbet(WorldPt(100, 50), 8, 10, Strip(), 0, NCInsertionData());
    // The turn needs the board's length: 100, 50 becomes 50, 600 - 100. Without a workpiece there
    // would be no 600 to subtract from.
    rabbet.SetWorkpiece(board.get());
    rabbet.Rotate(tmpl, 90);
    EXPECT_EQ(WorldPt(50, 500), rabbet.GetPosition());
    EXPECT_EQ(Strip(), rabbet.GetOutlineCopy());
}

// An outline tool's path and direction follow its centre line wherever it lies on the board, the part
// origin's corner mirroring both (the position at 0, 0 mirrors to the board's far edge).
TEST_F(NCToolMachiningTest, OutlineToolDirectionFollowsItsCentreLineAnywhereOnTheBoard)
{
    // The corners start at y 400, yet the unmirrored path below starts at y 0, since the centre
    // line is ordered along the axis.
    const std::vector<WorldPt> rightEdge = {{600, 400}, {592, 400}, {592, 0}, {600, 0}};
    const std::vector<WorldPt> topRun = {{100, 392}, {500, 392}, {500, 400}, {100, 400}};
    // The centre line of the right edge lies at x 596 and mirrors to 600 - 596 = 4; the top run at
    // y 396 mirrors to 4. Mirroring along the run swaps start and end and turns the direction,
    // mirroring across it only moves the line. A downward run is expected as -90, not as 270.
    const struct {
        const char* name;
        // The table holds a reference, so the outline has to be a named object that outlives the
        // loop; a temporary list would not do here.
        const std::vector<WorldPt>& outline;
        int corner;
        WorldPt start, end;
        double direction;
    } cases[] = {
        {"right edge", rightEdge, 1, {596, 0}, {596, 400}, 90},
        {"right edge mirrored in x", rightEdge, 2, {4, 0}, {4, 400}, 90},
        {"right edge mirrored in y", rightEdge, 4, {596, 400}, {596, 0}, -90},
        {"right edge mirrored in both", rightEdge, 3, {4, 400}, {4, 0}, -90},
        {"top run", topRun, 1, {100, 396}, {500, 396}, 0},
        {"top run mirrored in x", topRun, 2, {500, 396}, {100, 396}, 180},
        {"top run mirrored in y", topRun, 4, {100, 4}, {500, 4}, 0},
    };
    for (const auto& c : cases) {
        auto board = TestBoard(600, 400);
        board->SetAnschlagPosition(NCPartOrigin(c.corner));
        NCNut* groove = AddTo(*board, std::make_unique<NCNut>(WorldPt(0, 0), 8, 10, c.outline, 0, NCInsertionData()));
        board->PrepareForExport(tmpl);
        ExpectPoint(c.start, groove->GetPathStart(), std::string(c.name) + " start");
        ExpectPoint(c.end, groove->GetPathEnd(), std::string(c.name) + " end");
        EXPECT_NEAR(c.direction, groove->GetDirectionAngle(), 1e-9) << c.name;
    }
}

TEST_F(NCToolMachiningTest, ObliqueOutlinesAreLoggedAndStillWritten)
{
    auto board = TestBoard();
    NCNut* groove = AddTo(*board, std::make_unique<NCNut>(WorldPt(0, 0), 8, 10, Oblique(), 0, NCInsertionData()));
    // The log is not cleared within this test, so each count includes all earlier ones. A
    // machining added or moved here shifts every number below it.
    EXPECT_EQ(2, LogCount(kNotParallel)) << "groove: base and groove constructor";
    AddTo(*board, std::make_unique<NCFalz>(WorldPt(0, 0), 8, 10, Oblique(), 0, NCInsertionData()));
    EXPECT_EQ(4, LogCount(kNotParallel));
    NCFase* chamfer = AddTo(*board, std::make_unique<NCFase>(WorldPt(0, 0), 10, 45, Oblique()));
    EXPECT_EQ(5, LogCount(kNotParallel));
    AddTo(*board, std::make_unique<NCGehrung>(WorldPt(0, 0), 10, 45, Oblique()));
    EXPECT_EQ(6, LogCount(kNotParallel));

    // A chamfer's clone is built anew and checks again; a groove's is a copy.
    auto chamferCopy = chamfer->Clone();
    EXPECT_EQ(7, LogCount(kNotParallel));
    auto grooveCopy = groove->Clone();
    EXPECT_EQ(7, LogCount(kNotParallel));

    // An outline that shrinks to a point is logged too.
    NCGehrung point(WorldPt(0, 0), 10, 45, {{5, 5}, {5, 5}, {5, 5}, {5, 5}});
    // With all four corners at one point there is no direction to compare with an axis, and the
    // check reports it like an oblique outline.
    EXPECT_EQ(8, LogCount(kNotParallel));

    board->PrepareForExport(tmpl);
    // The message is only a warning: preparing and writing go on and still yield output.
    EXPECT_NE(nullptr, groove->Write(tmpl, nullptr));
    EXPECT_NE(nullptr, chamfer->Write(tmpl, nullptr));
}

TEST_F(NCToolMachiningTest, AxisCheckRoundsToThePolylinePrecision)
{
    // 0.0004 off the axis: parallel at 0.001, oblique at 0.0001.
    const std::vector<WorldPt> nearly = {{0, 0}, {600, 0.0004}, {600, 8.0004}, {0, 8}};
    // No settings are in force yet, so the precision is 0.001 and 0.0004 rounds to 0.
    NCFase coarse(WorldPt(0, 0), 8, 45, nearly);
    EXPECT_EQ(0, LogCount(kNotParallel));
    NCExportSettings settings;
    settings.polyLinePrecision = 0.0001;
    {
        // The settings apply from here to the closing brace. The chamfer has to be built inside
        // it, because the check runs in the constructor.
        NCExportSettingsScope run(settings);
        EXPECT_DOUBLE_EQ(0.0001, GetNCPolyLinePrecision());
        NCFase fine(WorldPt(0, 0), 8, 45, nearly);
        EXPECT_EQ(1, LogCount(kNotParallel));
    }
    EXPECT_DOUBLE_EQ(0.001, GetNCPolyLinePrecision()) << "the run's settings end with the run";
    settings.polyLinePrecision = 0;
    // The precision of 0 is not taken over; while this scope is active the getter answers 0.001.
    NCExportSettingsScope bad(settings);
    EXPECT_DOUBLE_EQ(0.001, GetNCPolyLinePrecision()) << "a zero precision would divide by zero";
    EXPECT_DOUBLE_EQ(0, RoundToPrecision(4e-11, 0.001));
    // 1.2346 is 246.92 steps of 0.005, which rounds to 247 steps, or 1.235.
    EXPECT_DOUBLE_EQ(1.235, RoundToPrecision(1.2346, 0.005));
}

TEST_F(NCToolMachiningTest, ChamferAndMitreDepthFromTheToolAngle)
{
    // The depth is the width times the tangent of the tool angle: 10 at 45 degrees and about 5.77
    // at 30. At 90 degrees the tangent has no usable value, so the depth is expected to be 0.
    const struct {
        double angle, depth;
    } cases[] = {{45, 10}, {90, 0}, {0, 0}, {30, 10 * std::tan(std::numbers::pi / 6)}};
    for (const auto& c : cases) {
        EXPECT_NEAR(c.depth, NCFase(WorldPt(0, 0), 10, c.angle, Strip()).GetDepth(), 1e-9) << c.angle;
        EXPECT_NEAR(c.depth, NCGehrung(WorldPt(0, 0), 10, c.angle, Strip()).GetDepth(), 1e-9) << c.angle;
        EXPECT_NEAR(c.depth, NCLinienFase(WorldPt(0, 0), 500, 0, 10, c.angle, 1, "T", false).GetLineDepth(), 1e-9);
        EXPECT_NEAR(c.depth, NCLinienGehrung(WorldPt(0, 0), 500, 0, 10, c.angle, 1, "T", false).GetLineDepth(), 1e-9);
    }
    // A mitre cut with the saw tilted the other way (a negative angle) goes as deep.
    NCGehrung other(WorldPt(0, 0), 10, -45, Strip());
    EXPECT_NEAR(10, other.GetDepth(), 1e-9);
    // The sign is dropped only for the depth; the tool angle itself keeps it.
    EXPECT_EQ(-45, other.GetToolAngle());
    NCFase chamfer(WorldPt(0, 0), 10, 45, Strip());
    EXPECT_EQ(45, chamfer.GetToolAngle());
    // The tool's tilt and the machining's own angle are separate values, so a chamfer tilted by 45
    // still answers 0 here.
    EXPECT_EQ(0, chamfer.GetAngle());
}

TEST_F(NCToolMachiningTest, KindsSwitchesAndGroups)
{
    const NCInsertionData none;
    // The order has to match the table of expected values below, as the loop pairs the two by
    // index. A new machining needs its row at the same place.
    std::vector<std::unique_ptr<NCBearbeitung>> all;
    all.push_back(std::make_unique<NCNut>(WorldPt(0, 0), 8, 10, Strip(), 0, none));
    all.push_back(std::make_unique<NCFalz>(WorldPt(0, 0), 8, 10, Strip(), 0, none));
    all.push_back(std::make_unique<NCFase>(WorldPt(0, 0), 8, 45, Strip()));
    all.push_back(std::make_unique<NCGehrung>(WorldPt(0, 0), 8, 45, Strip()));
    all.push_back(std::make_unique<NCLinienNut>(WorldPt(0, 0), 500, 0, 8, 10, 0, 1, 1, "T", 0, false, none));
    all.push_back(std::make_unique<NCLinienFalz>(WorldPt(0, 0), 500, 0, 8, 10, 1, "T", 0, false, none));
    all.push_back(std::make_unique<NCLinienFase>(WorldPt(0, 0), 500, 0, 8, 45, 1, "T", false));
    all.push_back(std::make_unique<NCLinienGehrung>(WorldPt(0, 0), 500, 0, 8, 45, 1, "T", false));
    all.push_back(std::make_unique<NCHorizontalNut>(WorldPt(0, 0), 300, 0, 8, 10, 10, 1, 0, "T", 0, false));
    all.push_back(std::make_unique<NCAusklinkung>(0, 0, 0, 0, 40, 0, 40, 30, 0, 30, 0));
    all.push_back(std::make_unique<NCMaschinenMakro>(0, 0, 10, 10, "M", 0, std::array<TXString, 5>{},
                                                     std::array<TXString, 5>{}, 0, 10, 10));
    // Outline tools and line tools of one kind have different flags but share the kind name and
    // the switch. The horizontal groove is also called GROOVE, yet has a switch of its own.
    const struct {
        int32_t flag;
        const char* kind;
        int switchIndex;  // -1: always on
    } expected[] = {
        {0x20, "GROOVE", NCMachiningSwitches::kGroove},           {0x40, "REBATE", NCMachiningSwitches::kRebate},
        {0x800000, "CHAMFER", NCMachiningSwitches::kChamfer},     {0x800, "MITRE", NCMachiningSwitches::kMitre},
        {0x100000, "GROOVE", NCMachiningSwitches::kGroove},       {0x200000, "REBATE", NCMachiningSwitches::kRebate},
        {0x1000000, "CHAMFER", NCMachiningSwitches::kChamfer},    {0x400000, "MITRE", NCMachiningSwitches::kMitre},
        {0x2000000, "GROOVE", NCMachiningSwitches::kHorizontalGroove},
        {0x40000, "CUTOUT", NCMachiningSwitches::kCutOut},        {0x8000, "MACRO", -1},
    };
    // Both groups name surface 5 and differ only in the first number, so this number alone decides
    // between the horizontal groove and the rest.
    const NCSortGroup face(1, 5), side(2, 5);
    for (size_t i = 0; i < all.size(); ++i) {
        const NCBearbeitung& m = *all[i];
        const auto& e = expected[i];
        EXPECT_EQ(e.flag, m.GetKindFlag()) << i;
        // Asking in lower case shows that the kind is compared without regard to case.
        EXPECT_TRUE(m.IsKind(TXString(e.kind).MakeLower())) << i;
        EXPECT_FALSE(m.IsKind("BORING")) << i;
        EXPECT_EQ(-1, m.GetToolValue(nullptr)) << i;
        EXPECT_EQ(5, m.GetSurface()) << i;
        // One set has every switch off and the second only the machining's own switch on. Together
        // they show that each kind listens to its own switch; for the macro, which has none, both
        // sets are the same.
        NCMachiningSwitches off;
        for (int s = 0; s < NCMachiningSwitches::kCount; ++s)
            off.Set(s, false);
        NCMachiningSwitches only = off;
        if (e.switchIndex >= 0)
            only.Set(e.switchIndex, true);
        EXPECT_EQ(e.switchIndex < 0, m.IsEnabled(off)) << i;
        EXPECT_TRUE(m.IsEnabled(only)) << i;
        // No group means no restriction, so every machining belongs.
        EXPECT_TRUE(m.BelongsToGroup(nullptr)) << i;
        const bool horizontal = e.flag == NCKind::kHorizontalGroove;
        EXPECT_EQ(!horizontal, m.BelongsToGroup(&face)) << i;
        EXPECT_EQ(horizontal, m.BelongsToGroup(&side)) << i;
        // A copy (a workpiece's clone takes one of each machining) keeps the usage and article number.
        all[i]->SetUsage("U-7");
        all[i]->SetArticleNumber("A-7");
        // m refers to the same object as all[i], so the clone has to carry the usage and article
        // number set just before. Its flag shows that it is of the derived kind as well.
        auto copy = m.Clone();
        ASSERT_NE(nullptr, copy) << i;
        EXPECT_EQ(e.flag, copy->GetKindFlag()) << i;
        EXPECT_EQ("U-7", copy->GetUsage().bytes()) << i;
        EXPECT_EQ("A-7", copy->GetArticleNumber().bytes()) << i;
    }
    // Grooves and rabbets choose their section by the insertion data.
    NCInsertionData inserted;
    // One end inside the board is enough to make it a stopped groove, which is then written
    // through another section than a plain one.
    inserted.endsInside = true;
    NCNut plain(WorldPt(0, 0), 8, 10, Strip(), 0, none);
    NCNut deep(WorldPt(0, 0), 8, 10, Strip(), 0, inserted);
    EXPECT_FALSE(plain.HasStoppedEnd());
    EXPECT_TRUE(deep.HasStoppedEnd());
    EXPECT_TRUE(deep.GetInsertionData().endsInside);
    ASSERT_NE(nullptr, deep.Write(tmpl, nullptr));
    // The first 13 characters are the section's name; the values that follow are not compared
    // here.
    EXPECT_EQ("NUTEINGESETZT", tmpl.calls.back().substr(0, 13));
    // From here on the template lacks the plain groove's section, so this has to come after the
    // check of the stopped groove.
    tmpl.off.insert("NUT");
    EXPECT_EQ(nullptr, plain.Write(tmpl, nullptr)) << "a missing section yields no output";
}

TEST_F(NCToolMachiningTest, LineToolLines)
{
    const NCInsertionData none;
    // Half the width of 8 gives the centre offset 4, and side 2 turns its sign. Alignment 2 puts
    // the near edge at the offset of 10, so the centre lies at 14 and the far edge at 18. Side 1
    // lies to the left of the travel: reversing swaps the ends and so moves the strip to y -4.
    // Mirroring also turns the direction to 180 but leaves the strip at y 4, because the whole
    // board is mirrored.
    const struct {
        const char* name;
        double angle;
        int side, corner;
        bool reversed;
        bool groove;  // offset 10, alignment 2
        double offset;
        WorldPt centerStart, centerEnd, firstStart, firstEnd, secondStart, secondEnd;
        double direction;
    } cases[] = {
        {"side 1", 0, 1, 1, false, false, 4, {0, 4}, {500, 4}, {0, 0}, {500, 0}, {0, 8}, {500, 8}, 0},
        {"side 2", 0, 2, 1, false, false, -4, {0, -4}, {500, -4}, {0, 0}, {500, 0}, {0, -8}, {500, -8}, 0},
        {"reversed", 0, 1, 1, true, false, -4, {500, -4}, {0, -4}, {500, 0}, {0, 0}, {500, -8}, {0, -8}, 180},
        {"angle 90", 90, 1, 1, false, false, 4, {-4, 0}, {-4, 500}, {0, 0}, {0, 500}, {-8, 0}, {-8, 500}, 90},
        {"groove offset 10, alignment 2", 0, 1, 1, false, true, 14, {0, 14}, {500, 14}, {0, 10}, {500, 10},
         {0, 18}, {500, 18}, 0},
        {"mirrored in x", 0, 1, 2, false, false, 4, {500, 4}, {0, 4}, {500, 0}, {0, 0}, {500, 8}, {0, 8}, 180},
    };
    for (const auto& c : cases) {
        // The tool is as long as the board, so mirroring in x simply swaps the ends at 0 and 500.
        auto board = TestBoard(500, 400);
        board->SetAnschlagPosition(NCPartOrigin(c.corner));
        // A pointer to the common base lets grooves and rabbets go through the same checks,
        // although their constructors differ.
        NCLinienWerkzeugBase* tool;
        if (c.groove)
            tool = AddTo(*board, std::make_unique<NCLinienNut>(WorldPt(0, 0), 500, c.angle, 8, 10, 10, c.side, 2, "T",
                                                             0, c.reversed, none));
        else
            tool = AddTo(*board, std::make_unique<NCLinienFalz>(WorldPt(0, 0), 500, c.angle, 8, 10, c.side, "T", 0,
                                                              c.reversed, none));
        board->PrepareForExport(tmpl);
        const std::string n = c.name;
        EXPECT_DOUBLE_EQ(c.offset, tool->GetCenterOffset()) << n;
        ExpectPoint(c.centerStart, tool->GetCenterStart(), n + " centre start");
        ExpectPoint(c.centerEnd, tool->GetCenterEnd(), n + " centre end");
        ExpectPoint(c.firstStart, tool->GetFirstEdgeStart(), n + " PT1");
        ExpectPoint(c.firstEnd, tool->GetFirstEdgeEnd(), n + " PT2");
        ExpectPoint(c.secondStart, tool->GetSecondEdgeStart(), n + " PT3");
        ExpectPoint(c.secondEnd, tool->GetSecondEdgeEnd(), n + " PT4");
        EXPECT_NEAR(c.direction, tool->GetDirectionAngle(), 1e-9) << n;
        EXPECT_NE(nullptr, tool->Write(tmpl, nullptr)) << n;
    }
}

TEST_F(NCToolMachiningTest, HorizontalGroovePathAndHeights)
{
    // Mirroring keeps the start and runs the other way, to 50 - 300 = -250. Reversing keeps the
    // line where it is and swaps its ends. Both give 180 degrees, so the direction alone does not
    // tell them apart.
    const struct {
        const char* name;
        int corner;
        bool reversed;
        WorldPt start, end;
        double direction;
    } paths[] = {
        {"corner 1", 1, false, {50, 0}, {350, 0}, 0},
        {"mirrored in x", 2, false, {50, 0}, {-250, 0}, 180},
        {"reversed", 1, true, {350, 0}, {50, 0}, 180},
    };
    for (const auto& c : paths) {
        // The board is 100 long and the groove starts at 50, its middle, so the start is the same
        // from either corner.
        auto board = TestBoard(100, 400);
        board->SetAnschlagPosition(NCPartOrigin(c.corner));
        NCHorizontalNut* g = AddTo(*board, std::make_unique<NCHorizontalNut>(WorldPt(50, 0), 300, 0, 8, 10, 10, 1, 1,
                                                                         "T", 0, c.reversed));
        board->PrepareForExport(tmpl);
        ExpectPoint(c.start, g->GetPathStart(), std::string(c.name) + " start");
        ExpectPoint(c.end, g->GetPathEnd(), std::string(c.name) + " end");
        EXPECT_NEAR(c.direction, g->GetDirectionAngle(), 1e-9) << c.name;
    }
    // The given height is 10 and the groove 8 wide. Alignment 1 puts the upper edge at that
    // height, 2 the lower edge, and 0 the centre, which gives 6 to 14.
    const struct {
        int alignment;
        double z1, z2, centre;
    } heights[] = {{1, 2, 10, 6}, {2, 10, 18, 14}, {0, 6, 14, 10}};
    for (const auto& h : heights) {
        NCHorizontalNut g(WorldPt(0, 0), 300, 0, 8, 10, 10, 1, h.alignment, "T", 0, false);
        // The heights depend on the groove's own values alone, so the geometry can be computed
        // without a board.
        g.ComputeGeometry(tmpl);
        EXPECT_EQ(h.z1, g.GetLowerZ()) << h.alignment;
        EXPECT_EQ(h.z2, g.GetUpperZ()) << h.alignment;
        EXPECT_EQ(h.centre, g.GetCenterZ()) << h.alignment;
    }
    NCHorizontalNut g(WorldPt(0, 0), 300, 0, 8, 10, 10, 1, 1, "T", 0, false);
    const NCSortGroup right(2, 3), face(2, 5);
    // The first number fits, but the groove lies on surface 5 and this group asks for 3; both
    // numbers have to match.
    EXPECT_FALSE(g.BelongsToGroup(&right));
    EXPECT_TRUE(g.BelongsToGroup(&face));
}

TEST_F(NCToolMachiningTest, CutOutCorners)
{
    // The corners are relative to the position 100, 50 and are turned before they are moved: at 90
    // degrees 40, 30 becomes -30, 40 and lands on 70, 90. Mirrored in x, the corner at 140 goes to
    // 200 - 140 = 60.
    const struct {
        const char* name;
        double angle;
        int corner;
        double x1, y1;  // the first corner as given: ignored
        WorldPt c2, c3, c4;
    } cases[] = {
        {"angle 0", 0, 1, 0, 0, {140, 50}, {140, 80}, {100, 80}},
        {"angle 90", 90, 1, 0, 0, {100, 90}, {70, 90}, {70, 50}},
        {"mirrored in x", 0, 2, 0, 0, {60, 50}, {60, 80}, {100, 80}},
        {"first corner given elsewhere", 0, 1, 7, 9, {140, 50}, {140, 80}, {100, 80}},
    };
    for (const auto& c : cases) {
        // On a board 200 long the position x 100 mirrors onto itself, so the first corner is the
        // same in each case.
        auto board = TestBoard(200, 400);
        board->SetAnschlagPosition(NCPartOrigin(c.corner));
        NCAusklinkung* cut =
            AddTo(*board, std::make_unique<NCAusklinkung>(100, 50, c.x1, c.y1, 40, 0, 40, 30, 0, 30, c.angle));
        board->PrepareForExport(tmpl);
        const std::string n = c.name;
        // The first corner is the position itself, even in the case that gives 7, 9 for it.
        ExpectPoint(WorldPt(100, 50), cut->GetCorner(0), n + " 1");
        ExpectPoint(c.c2, cut->GetCorner(1), n + " 2");
        ExpectPoint(c.c3, cut->GetCorner(2), n + " 3");
        ExpectPoint(c.c4, cut->GetCorner(3), n + " 4");
        // Preparing again works from the relative corners, not from the placed ones.
        cut->ComputeGeometry(tmpl);
        ExpectPoint(c.c3, cut->GetCorner(2), n + " 3 again");
    }
}

TEST_F(NCToolMachiningTest, MacroMiddleAndAlwaysWritten)
{
    const std::array<TXString, 5> p{"a", "b", "c", "d", "e"};
    const std::array<TXString, 5> n{"1", "2", "3", "4", "5"};
    auto board = TestBoard();
    NCMaschinenMakro* macro = AddTo(*board, std::make_unique<NCMaschinenMakro>(0, 0, 10, 20, "DRILL", 5, p, n, 0, 200, 100));
    EXPECT_DOUBLE_EQ(100, macro->GetMiddleX());
    EXPECT_DOUBLE_EQ(50, macro->GetMiddleY());
    board->SetAnschlagPosition(NCPartOrigin(2));
    // The middle follows the new corner at once, without another PrepareForExport: it is worked
    // out on each call from the board's present corner.
    EXPECT_DOUBLE_EQ(-100, macro->GetMiddleX());
    EXPECT_DOUBLE_EQ(50, macro->GetMiddleY());
    // From every corner: half the length along x and half the width along y, each the other way where
    // the corner mirrors that axis (x from corners 2 and 3, y from 3 and 4).
    NCMaschinenMakro* placed = AddTo(*board, std::make_unique<NCMaschinenMakro>(30, 40, 10, 20, "DRILL", 5, p, n, 0, 200, 100));
    // The position 30, 40 is used as given, since this macro has not been prepared; only the
    // halves 100 and 50 change sign. From corner 3 that makes 30 - 100 = -70 and 40 - 50 = -10.
    const struct {
        int32_t corner;
        double x, y;
    } middles[] = {{1, 130, 90}, {2, -70, 90}, {3, -70, -10}, {4, 130, -10}};
    for (const auto& m : middles) {
        board->SetAnschlagPosition(NCPartOrigin(m.corner));
        EXPECT_DOUBLE_EQ(m.x, placed->GetMiddleX()) << "corner " << m.corner;
        EXPECT_DOUBLE_EQ(m.y, placed->GetMiddleY()) << "corner " << m.corner;
    }
    // The loop left the board at corner 4. Corner 2 has to be restored, because the text expected
    // at the end contains the middle -100, 50.
    board->SetAnschlagPosition(NCPartOrigin(2));
    EXPECT_EQ("DRILL", macro->GetMacroName());
    // The parameters are counted from 1, so 3 gives "c". An index past the fifth gives an empty
    // text.
    EXPECT_EQ("c", macro->GetP(3));
    EXPECT_EQ("5", macro->GetN(5));
    EXPECT_EQ("", macro->GetP(6));

    NCMachiningSwitches off;
    for (int s = 0; s < NCMachiningSwitches::kCount; ++s)
        off.Set(s, false);
    // A macro has no switch, so it stays enabled even with all of them off.
    EXPECT_TRUE(macro->IsEnabled(off));
    auto out = macro->Write(tmpl, nullptr);
    ASSERT_NE(nullptr, out);
    EXPECT_EQ(NCKind::kMacro, out->GetKind());
    EXPECT_EQ("NCMACRO DRILL -100,50", tmpl.calls.back());
}

}  // namespace
