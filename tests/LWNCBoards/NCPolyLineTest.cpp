// The polyline machining: segments, chaining, corners, orientation, the infeed stepper and the small
// text functions of the polyline writers.

#include "SingletonsFixture.h"

#include "formula/NCLogger.h"
#include "LWNCBoards/programs/NCPolyLineLog.h"
#include "LWNCBoards/machinings/NCPolyLine.h"
#include "NCTestBoards.h"
#include "RecordingTemplate.h"

namespace {

// Tests the geometry of single segments, the chaining of segment lists, the machining built on
// them, the infeed passes and the text helpers of the polyline writers. Lines joins consecutive
// points, so n points give n - 1 segments, fewer than two points give none, and a closed contour
// has to repeat its first point at the end. The tests with a board hand the polyline over, keep a
// plain pointer to it and prepare the board for export; only then do they read the converted
// segments or attributes through that pointer.
NCPolyLineSegmentList Lines(const std::vector<WorldPt>& points)
{
    NCPolyLineSegmentList list;
    for (size_t i = 1; i < points.size(); ++i)
        list.Append(NCPolyLineSegment(points[i - 1], points[i]));
    return list;
}

class NCPolyLineTest : public SingletonsFixture {
protected:
    // GoogleTest builds a new fixture object for each test, so recordings do not carry over
    // between tests, though loop passes within one test share the template.
    RecordingTemplate tmpl;
};

TEST_F(NCPolyLineTest, SnappingAndRelativeEquality)
{
    // Coordinates are rounded to seven decimals on construction: 1.00000004 becomes 1, 2.00000006
    // becomes 2.0000001 and 5e-11 becomes 0.
    const NCPolyLineSegment s(WorldPt(1.00000004, 5e-11), WorldPt(2.00000006, -3));
    EXPECT_DOUBLE_EQ(1.0, s.GetStart().x);
    EXPECT_EQ(0.0, s.GetStart().y);
    EXPECT_DOUBLE_EQ(2.0000001, s.GetEnd().x);
    EXPECT_TRUE(IsNearlyEqualRelative(-5e-8, 0)) << "absolute 1e-7 where the larger value is 0";
    EXPECT_FALSE(IsNearlyEqualRelative(-1e-6, 0));
    // The tolerance grows with the values: at 1000 a difference of 1e-9 is a relative 1e-12 and
    // passes, while 0.001 is a relative 1e-6 and fails.
    EXPECT_TRUE(IsNearlyEqualRelative(1000, 1000 + 1e-9));
    EXPECT_FALSE(IsNearlyEqualRelative(1000, 1000.001));
}

// Turned with its workpiece of 600 x 400 by a quarter, a half or three quarters, a segment's points follow
// the workpiece's corner; any other angle leaves them.
TEST_F(NCPolyLineTest, TurningInTheWorkpieceFollowsItsCorner)
{
    // With the point (10, 20), a quarter turn gives (y, 600 - x) = (20, 590), a half turn (600 -
    // x, 400 - y) = (590, 380) and three quarters (400 - y, x) = (380, 10).
    const struct {
        double angle;
        WorldPt start, end;
    } cases[] = {
        {90, WorldPt(20, 590), WorldPt(50, 570)},
        {180, WorldPt(590, 380), WorldPt(570, 350)},
        {270, WorldPt(380, 10), WorldPt(350, 30)},
        {45, WorldPt(10, 20), WorldPt(30, 50)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        // RotateInWorkpiece changes the segment in place, so each angle needs a new one.
        NCPolyLineSegment s(WorldPt(10, 20), WorldPt(30, 50));
        s.RotateInWorkpiece(600, 400, c.angle);
        EXPECT_EQ(c.start, s.GetStart());
        EXPECT_EQ(c.end, s.GetEnd());
    }
}

TEST_F(NCPolyLineTest, ArcsAndTheFullCircle)
{
    // The arguments are start angle, sweep, centre and radius, with angles in degrees. From the
    // centre (10, 10) with radius 5, angle 0 lies at (15, 10) and 90 at (10, 15). The sign of the
    // sweep gives the direction, negative being clockwise.
    const NCPolyLineSegment quarter(0, 90, WorldPt(10, 10), 5);
    EXPECT_TRUE(quarter.IsArc());
    EXPECT_EQ(WorldPt(15, 10), quarter.GetStart());
    EXPECT_EQ(WorldPt(10, 15), quarter.GetEnd());
    EXPECT_FALSE(quarter.IsClockwise());
    EXPECT_TRUE(NCPolyLineSegment(90, -90, WorldPt(0, 0), 5).IsClockwise());

    // The start angle of 30 is dropped for a full circle. Kept, it would put the start near
    // (14.33, 12.5); instead both ends lie at angle 0.
    const NCPolyLineSegment full(30, 360, WorldPt(10, 10), 5);
    EXPECT_EQ(WorldPt(15, 10), full.GetStart());
    EXPECT_EQ(WorldPt(15, 10), full.GetEnd());
    NCPolyLineSegmentList list;
    list.Append(full);
    NCPolyLineSegmentList oriented;
    list.OrientSegments(oriented);
    EXPECT_FALSE(oriented.GetSegment(0).IsClockwise()) << "a full circle never flips";

    // The last argument can overrule the shape: with 2 even an arc yields the line text. With -1
    // or 8 the arc's direction decides, and a straight segment yields the line text with 8 as
    // well.
    EXPECT_EQ("line", quarter.PickText("line", "cw", "ccw", 2).bytes());
    EXPECT_EQ("ccw", quarter.PickText("line", "cw", "ccw", -1).bytes());
    EXPECT_EQ("ccw", quarter.PickText("line", "cw", "ccw", 8).bytes());
    EXPECT_EQ("line", NCPolyLineSegment(WorldPt(0, 0), WorldPt(1, 0)).PickText("line", "cw", "ccw", 8).bytes());
}

TEST_F(NCPolyLineTest, OrientationChainsTheSegments)
{
    NCPolyLineSegmentList one;
    one.Append(NCPolyLineSegment(WorldPt(10, 0), WorldPt(0, 0)));
    NCPolyLineSegmentList oriented;
    one.OrientSegments(oriented);
    EXPECT_EQ(WorldPt(0, 0), oriented.GetSegment(0).GetStart()) << "one segment: oriented from (0, 0)";

    // Segments in mixed directions come out as one chain.
    NCPolyLineSegmentList mixed;
    // The first segment shares (100, 0) with the second, so its other end, (0, 0), starts the
    // chain. The first two segments have to be turned and the third already runs the right way,
    // ending at (0, 50).
    mixed.Append(NCPolyLineSegment(WorldPt(100, 0), WorldPt(0, 0)));
    mixed.Append(NCPolyLineSegment(WorldPt(100, 50), WorldPt(100, 0)));
    mixed.Append(NCPolyLineSegment(WorldPt(100, 50), WorldPt(0, 50)));
    EXPECT_EQ(WorldPt(0, 0), mixed.ChainStart());
    EXPECT_EQ(WorldPt(0, 50), mixed.ChainEnd());
    NCPolyLineSegmentList chain;
    mixed.OrientSegments(chain);
    // Starts at 1 because each segment is compared with the one before it.
    for (int32_t i = 1; i < chain.GetCount(); ++i)
        EXPECT_EQ(chain.GetSegment(i - 1).GetEnd(), chain.GetSegment(i).GetStart()) << i;

    // An arc that ends where the chain stands is turned round.
    NCPolyLineSegmentList witharc;
    witharc.Append(NCPolyLineSegment(WorldPt(0, 0), WorldPt(10, 0)));
    // Around (10, 10) with radius 10 this arc runs clockwise from (10, 20) down to (10, 0), where
    // the line before it ends. Turning it swaps the ends and changes the sweep from -180 to 180,
    // so it still follows the same half circle.
    witharc.Append(NCPolyLineSegment(90, -180, WorldPt(10, 10), 10));
    NCPolyLineSegmentList turned;
    witharc.OrientSegments(turned);
    const NCPolyLineSegment& arc = turned.GetSegment(1);
    EXPECT_EQ(WorldPt(10, 0), arc.GetStart());
    EXPECT_EQ(WorldPt(10, 20), arc.GetEnd());
    EXPECT_EQ(180, arc.GetSweep());
    EXPECT_FALSE(arc.IsClockwise());
}

TEST_F(NCPolyLineTest, CornersCloseAndShape)
{
    NCPolyLineSegmentList positive = Lines({WorldPt(10, 10), WorldPt(50, 10), WorldPt(50, 40)});
    positive.MoveToOrigin();
    EXPECT_EQ(WorldPt(10, 10), positive.GetSegment(0).GetStart()) << "positive lists stay";
    NCPolyLineSegmentList negative = Lines({WorldPt(-5, 10), WorldPt(50, 10), WorldPt(50, 40)});
    // The smallest y in the list is 10, yet the corner reads 0: the minimum does not rise above 0.
    // A move to the origin therefore shifts x by 5 and leaves y alone, and it leaves lists without
    // negative coordinates where they are.
    EXPECT_EQ(WorldPt(-5, 0), negative.MinCorner());
    EXPECT_EQ(WorldPt(50, 40), negative.MaxCorner());
    negative.MoveToOrigin();
    EXPECT_EQ(WorldPt(0, 10), negative.GetSegment(0).GetStart()) << "moved in x only";

    NCPolyLineSegmentList open = Lines({WorldPt(0, 0), WorldPt(100, 0), WorldPt(100, 50)});
    // Close appends one straight segment from the last end to the first start. It is checked by
    // index below, hence the assertion on the count first.
    open.Close();
    ASSERT_EQ(3, open.GetCount());
    EXPECT_EQ(WorldPt(100, 50), open.GetSegment(2).GetStart());
    EXPECT_EQ(WorldPt(0, 0), open.GetSegment(2).GetEnd());
    open.Close();
    EXPECT_EQ(3, open.GetCount()) << "closed lists stay";

    EXPECT_TRUE(Lines({WorldPt(0, 0), WorldPt(100, 0), WorldPt(100, 50), WorldPt(0, 50), WorldPt(0, 0)}).IsRectangle());
    // Four sides with opposite ones equal are not enough: this contour leans by 20, so its corners
    // are not right angles.
    EXPECT_FALSE(Lines({WorldPt(0, 0), WorldPt(100, 0), WorldPt(120, 50), WorldPt(20, 50), WorldPt(0, 0)}).IsRectangle());
    // Right angles alone are not enough either: this open, L-shaped run has five edges.
    EXPECT_FALSE(Lines({WorldPt(0, 0), WorldPt(100, 0), WorldPt(100, 50), WorldPt(50, 50), WorldPt(50, 80),
                        WorldPt(0, 80)})
                     .IsRectangle());

    // After Reverse the list no longer chains: the first segment ends at (1, 1) while the second
    // starts at (0, 0).
    NCPolyLineSegmentList reversed = Lines({WorldPt(0, 0), WorldPt(1, 0), WorldPt(1, 1)});
    reversed.Reverse();
    EXPECT_EQ(WorldPt(1, 0), reversed.GetSegment(0).GetStart()) << "segments keep their direction";
    EXPECT_EQ(WorldPt(0, 0), reversed.GetSegment(1).GetStart());
}

TEST_F(NCPolyLineTest, PolyLineMachiningIsPreparedAndWritten)
{
    auto board = TestBoard(600, 400, 19, true);
    board->SetAnschlagPosition(NCPartOrigin(2));
    NCPolyLineParameters attributes;
    attributes.method = "sawnsize";
    auto owned = std::make_unique<NCPolyLine>(WorldPt(0, 0), Lines({WorldPt(10, 0), WorldPt(50, 0)}), attributes);
    // The pointer has to be taken before the move, since the board owns the polyline afterwards.
    NCPolyLine* p = owned.get();
    board->AddMachining(std::move(owned));
    EXPECT_TRUE(p->IsWorkpieceOutline()) << "the method compares without case";
    EXPECT_TRUE(p->IsKind("polyline"));
    EXPECT_EQ(p, p->AsPolyLine());
    board->PrepareForExport(tmpl);
    // In x the start goes from 10 to 600 - 10 = 590 and, less the allowance of 2, to 588; the end
    // goes from 50 to 550 and then 548. In y the allowance of 4 takes 0 to -4.
    const NCPolyLineSegment& s = p->GetSegment(0);
    // Mirrored to the right corner, then measured from its edge stop as a drilling is.
    EXPECT_EQ(WorldPt(588, -4), s.GetStart());
    EXPECT_EQ(WorldPt(548, -4), s.GetEnd());
    EXPECT_EQ(2, s.GetOffsetX()) << "the right edge's allowance";
    EXPECT_EQ(4, s.GetOffsetY());
    auto out = p->Write(tmpl, nullptr);
    ASSERT_NE(nullptr, out);
    EXPECT_EQ(NCKind::kPolyLine, out->GetKind());
    // A polyline that was not numbered through a definition list reports -1.
    EXPECT_EQ(-1, NCPolyLine().GetDefinitionNumber());
}

TEST_F(NCPolyLineTest, AContourMirroredOnceToItsCornerKeepsItsCutterOnTheSameSideOfTheEdge)
{
    // A board's outline run anticlockwise, the cutter on its right (outside the board): each corner mirrors the
    // path by none, one or both axes, and one mirror runs it clockwise, the outside on its left.
    const struct {
        int corner;
        // The sides 1 and 2 swap at corners 2 and 4, where one axis is mirrored. At corner 3 the
        // two mirrors cancel out and the value stays, as it does at corner 1. A value of 0 names
        // no side and stays 0 even when mirrored.
        int32_t drawn, written;
    } cases[] = {{1, 2, 2}, {2, 2, 1}, {3, 2, 2}, {4, 2, 1}, {2, 1, 2}, {4, 1, 2}, {2, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("corner " + std::to_string(c.corner) + ", drawn " + std::to_string(c.drawn));
        // Preparing for export rewrites the machining, so each case gets its own board and
        // polyline.
        auto board = TestBoard(600, 400, 19, false);
        board->SetAnschlagPosition(NCPartOrigin(c.corner));
        NCPolyLineParameters attributes;
        attributes.radiusCorrection = c.drawn;
        auto owned = std::make_unique<NCPolyLine>(
            WorldPt(0, 0), Lines({WorldPt(0, 0), WorldPt(600, 0), WorldPt(600, 300), WorldPt(0, 0)}), attributes);
        NCPolyLine* p = owned.get();
        board->AddMachining(std::move(owned));
        board->PrepareForExport(tmpl);
        EXPECT_EQ(c.written, p->GetAttributes().radiusCorrection);
    }
}

TEST_F(NCPolyLineTest, MalformedPolylineIsLogged)
{
    NCPolyLineSegmentList list = Lines({WorldPt(0, 0), WorldPt(10, 0)});
    NCPolyLine fine(WorldPt(0, 0), list, NCPolyLineParameters());
    LogMalformedPolyLine(fine);
    EXPECT_EQ(0, NCLogger::Instance().GetCount());
    NCPolyLineSegment bezier(WorldPt(10, 0), WorldPt(20, 0));
    // One segment with vertex type 1 is enough to have the whole polyline reported.
    bezier.SetVertexType(1);
    list.Append(bezier);
    NCPolyLine bad(WorldPt(0, 0), list, NCPolyLineParameters());
    bad.SetDefinitionNumber(7);
    LogMalformedPolyLine(bad);
    ASSERT_EQ(1, NCLogger::Instance().GetCount());
    EXPECT_EQ("Malformed polyLine: PolyLine 7 contains bezier/cubic vertices",
              NCLogger::Instance().GetEntry(0).GetText().bytes());
    EXPECT_TRUE(NCLogger::Instance().GetEntry(0).IsError());

    // The logger keeps its entries: the error above holds index 0, so the header of this list is
    // entry 1 and its only line entry 2.
    LogPolyLine(Lines({WorldPt(0, 0), WorldPt(100, 0)}));
    EXPECT_EQ("Polyline - (1) segments", NCLogger::Instance().GetEntry(1).GetText().bytes());
    EXPECT_EQ("L (0, 0) - (100, 0)", NCLogger::Instance().GetEntry(2).GetText().bytes());
}

TEST_F(NCPolyLineTest, InfeedPasses)
{
    NCZustellung steps;
    // Each pass covers 30 percent of both totals, so 3 of 10 and 6 of 20. In the result x is the
    // depth already reached, y the new depth and z the second value. Three passes reach 9 and 18,
    // and the fourth is cut off at 10 and 20 instead of running on to 12 and 24.
    steps.Start(30, 10, 20);
    std::vector<WorldPt3> passes;
    while (steps.HasMorePasses())
        passes.push_back(steps.NextPass());
    ASSERT_EQ(4u, passes.size());
    const double expected[4][3] = {{0, 3, 6}, {3, 6, 12}, {6, 9, 18}, {9, 10, 20}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(expected[i][0], passes[i].x, 1e-9) << i;
        EXPECT_NEAR(expected[i][1], passes[i].y, 1e-9) << i;
        EXPECT_NEAR(expected[i][2], passes[i].z, 1e-9) << i;
    }
    // A percentage of 0 or below could never reach the depth and one above 100 would overshoot it;
    // these cases give a single pass at full depth.
    for (int16_t percent : {0, -5, 150}) {
        NCZustellung one;
        one.Start(percent, 10, 20);
        const WorldPt3 pass = one.NextPass();
        EXPECT_EQ(10, pass.y) << percent;
        EXPECT_EQ(20, pass.z) << percent;
        EXPECT_FALSE(one.HasMorePasses()) << percent << ": one pass";
    }
}

TEST_F(NCPolyLineTest, CounterAndTextFunctions)
{
    // The first call hands out the start value itself and later calls add the step. The last value
    // is the one handed out most recently, 15, not the next one due.
    NCPolyVertexCounter counter(10, 5);
    EXPECT_EQ("10", counter.NextValueText().bytes());
    EXPECT_EQ("15", counter.NextValueText().bytes());
    EXPECT_EQ(15, counter.GetLastValue());

    // TakeFirstWord removes the word it returns from its argument, so the order of the calls
    // matters. Leading and doubled spaces are skipped, and an exhausted text gives an empty word.
    TXString words("  first second  third");
    EXPECT_EQ("first", TakeFirstWord(words).bytes());
    EXPECT_EQ("second", TakeFirstWord(words).bytes());
    EXPECT_EQ("third", TakeFirstWord(words).bytes());
    EXPECT_EQ("", TakeFirstWord(words).bytes());
    // The second argument decides: if it is empty the default is taken, even though a value is
    // given. Whichever text is returned loses its outer spaces.
    EXPECT_EQ("v", ValueOrDefault(" v ", "m", "d").bytes());
    EXPECT_EQ("d", ValueOrDefault("v", "", " d").bytes());
    EXPECT_TRUE(HasValue("v", "m"));
    EXPECT_FALSE(HasValue("", "m"));
    EXPECT_TRUE(AllThreeSet("a", "b", "c"));
    EXPECT_FALSE(AllThreeSet("a", "", "c"));
}

}  // namespace

TEST(NCPolyLineParametersTest, DefaultsCopiesAndGetters)
{
    const NCPolyLineParameters empty;
    // Compared exactly, because an unset number has to be a true 0 and not merely close to it.
    for (double v : {empty.GetWidth(), empty.GetStartZ(), empty.GetEndZ(), empty.GetApproach(), empty.GetDeparture(),
                     empty.GetFeed(), empty.GetContourDistance()})
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(empty.GetRadiusCorrection(), 0);
    EXPECT_EQ(empty.GetInfeed(), 0);
    EXPECT_EQ(empty.GetSpindleSpeed(), 0);
    EXPECT_EQ(empty.GetSequenceNumber(), 0);
    EXPECT_FALSE(empty.IsMultipleUse() || empty.GetClearPocket() || empty.GetPlunge());
    for (const TXString& t : {empty.GetToolInfo(), empty.GetExtraTools(), empty.GetClassName(), empty.GetData(),
                              empty.GetApproachInstruction(), empty.GetApproachInstructionType(),
                              empty.GetDepartureInstruction(), empty.GetDepartureInstructionType(), empty.GetMethod()})
        EXPECT_TRUE(t.IsEmpty());

    NCPolyLineParameters p;
    p.toolInfo = "T12";
    p.method = "Slash";
    // Above the signed 16-bit range on purpose: narrowed to such a type, 40000 would come back as
    // -25536.
    p.spindleSpeed = 40000;
    TXString tool = p.GetToolInfo();
    tool += "-changed";
    EXPECT_STREQ(p.GetToolInfo().c_str(), "T12") << "a getter's text is a copy";
    EXPECT_EQ(int32_t(p.GetSpindleSpeed()), 40000) << "spindle speeds above 32767 stay positive";

    // Changing the copy must not reach the source, and fields left alone keep the copied values.
    NCPolyLineParameters copy = p;
    copy.method = "SawnSize";
    EXPECT_STREQ(p.GetMethod().c_str(), "Slash");
    EXPECT_STREQ(copy.GetToolInfo().c_str(), "T12");
}
