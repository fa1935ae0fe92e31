// The tool "Worktop Saw" worked as a user works it (the headless tool session), and its parts where the
// session cannot reach them (a tool on a block of the test's own beside a tool that only collects points).

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "WorktopToolFixture.h"
#include "WorktopTypeFixture.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "host/HostAlerts.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "registration/RegistrationForm.h"
#include "registration/WorktopSawToolEvents.h"
#include "sdk/IHostUndo.h"
#include "ui/ToolSession.h"
#include "worktop/LWWorktop.h"
#include "worktop/LWWorktopSawPreferencesDialog.h"
#include "worktop/LWWorktopSawTool.h"
#include "worktop/WorktopAccessoryList.h"
#include "worktop/WorktopAccessoryServicesRegistration.h"
#include "worktop/WorktopEdges.h"
#include "worktop/WorktopPieces.h"
#include "worktop/WorktopSawServices.h"
#include "worktop/WorktopSegments.h"

namespace {

const std::vector<WorldPt> kRectangle = {{0, 0}, {0, 600}, {3000, 600}, {3000, 0}};

class LWWorktopSawToolTest : public WorktopToolFixture {
protected:
    void SetUp() override { SetUpTool(WorktopSawToolRow(), kRectangle); }
    void TearDown() override
    {
        WorktopSawServices::RunAccessoryDialog().Register(nullptr);
        WorktopToolFixture::TearDown();
    }

    std::vector<std::string> CutNames()
    {
        WorktopSawCache cache(fWorktop);
        cache.LoadAll();
        std::vector<std::string> names;
        for (const WorktopSawCut& cut : cache.GetCuts())
            names.push_back(cut.name.bytes());
        return names;
    }
    WorktopSawCuts Cuts()
    {
        WorktopSawCache cache(fWorktop);
        cache.LoadAll();
        return cache.GetCuts();
    }
    WorktopAccessoryEntries Connectors()
    {
        WorktopAccessoryEntries entries;
        LWWorktopConnectorsList(fWorktop).ReadAll(entries);
        return entries;
    }
    int ConnectorsOf(int cut)
    {
        int n = 0;
        for (const WorktopAccessoryEntry& e : Connectors())
            n += e.GetConnectorNumber() == cut ? 1 : 0;
        return n;
    }
    // A guided cut across the worktop at x: a click on the front edge, one on the back edge.
    void CutAcross(double x)
    {
        ASSERT_TRUE(tools().Click(WorldPt3(x, 10, 0)));
        ASSERT_TRUE(tools().Click(WorldPt3(x, 590, 0)));
    }
    // Cuts across at the x values, each but the bare one with three connectors on its line, stored as a
    // regeneration stores them.
    void StoreCuts(const std::vector<double>& xs, size_t bare = SIZE_MAX)
    {
        for (size_t i = 0; i < xs.size(); ++i) {
            WorktopSawCache(fWorktop).AddCut(WorldPt3(xs[i], 0, 0), WorldPt3(xs[i], 600, 0), -1, -1, -1, -1, 1, 0);
            if (i == bare)
                continue;
            for (double y : {80.0, 300.0, 520.0}) {
                WorktopAccessoryEntry e;
                e.SetArticle("9079575");
                e.SetChoiceText("80 0 -80");
                e.SetChoiceNumber(3);
                e.localPoint = WorldPt3(xs[i], y, 0);
                LWWorktopConnectorsList(fWorktop).AppendNumbered(e, int32_t(i));
            }
        }
        VWObjectHandle(fWorktop).Reset();
    }
    // Whether every connector of each cut lies on that cut's line.
    ::testing::AssertionResult ConnectorsFollowTheirCuts()
    {
        const WorktopSawCuts cuts = Cuts();
        for (const WorktopAccessoryEntry& e : Connectors()) {
            const int n = e.GetConnectorNumber();
            if (n < 0 || size_t(n) >= cuts.size())
                return ::testing::AssertionFailure() << e.GetName().bytes() << " has no cut";
            if (std::fabs(e.localPoint.x - cuts[size_t(n)].start.x) > 1e-6)
                return ::testing::AssertionFailure() << e.GetName().bytes() << " at x " << e.localPoint.x
                                                     << ", its cut at " << cuts[size_t(n)].start.x;
        }
        return ::testing::AssertionSuccess();
    }
    // An L worktop over two cabinets round a corner, without an edge profile: the run along y 600 with its
    // front at y -50, the arm along x 1200 with its front at x 550; the inner front corner (550, -50).
    void SelectNewL()
    {
        SelectNewWorktop({{0, -50}, {0, 600}, {1200, 600}, {1200, -600}, {550, -600}, {550, -50}},
                         {kWorktopEdgeLeft, kWorktopEdgeBack, kWorktopEdgeBack, kWorktopEdgeRight, kWorktopEdgeFront,
                          kWorktopEdgeFront});
    }
    // The worktop on the path, its edges of those kinds from the path's first vertex on.
    void SelectNewWorktop(const std::vector<WorldPt>& path, const std::vector<int16_t>& kinds)
    {
        WorktopToolFixture::SelectNewWorktop(path);
        SegmentVertices vertices;
        for (const WorldPt& p : path)
            vertices.Append(p);
        WorktopSegmentCache(fWorktop).SetAll(WorktopSegments(kinds), vertices, SegmentVertices(), true);
        VWObjectHandle(fWorktop).Reset();
    }
    using WorktopToolFixture::SelectNewWorktop;
    bool AnyAlert(const char* text)
    {
        for (const AlertRecord& a : host().alerts().Records())
            if (a.text.bytes() == text)
                return true;
        return false;
    }

};

TEST_F(LWWorktopSawToolTest, AFreshToolCutsGuidedAndTheModeButtonsChooseDeleteAndEdit)
{
    ASSERT_TRUE(tools().Start("Worktop Saw"));
    EXPECT_EQ(1, tools().GetModeValue(1));
    EXPECT_EQ("Slice Worktop (standard cuts): Click an edge or vertex of a worktop.", tools().HelpText().bytes());
    ASSERT_TRUE(tools().Move(WorldPt3(1500, 300, 0)));
    EXPECT_EQ(LWWorktopSawTool::kCursorCut, tools().CursorShape());
    const struct {
        int button;
        const char* help;
        int32_t cursor;
    } modes[] = {
        {3, "Delete cut: Click on a cut to delete it.", LWWorktopSawTool::kCursorPick},
        {4, "Edit cut: Click on a cut to edit it.", LWWorktopSawTool::kCursorPick},
        {2, "Slice Worktop (arbitrary cuts): Click an edge or vertex of a worktop.", LWWorktopSawTool::kCursorCut},
    };
    for (const auto& m : modes) {
        ASSERT_TRUE(tools().Mode(1, m.button));
        ASSERT_TRUE(tools().Move(WorldPt3(1500, 300, 0)));
        EXPECT_EQ(m.help, tools().HelpText().bytes()) << m.button;
        EXPECT_EQ(m.cursor, tools().CursorShape()) << m.button;
    }
    tools().End();
    EXPECT_NE(std::string::npos, PreferenceFile(LWWorktopSawTool::kPreferenceFile).find("ButtonClicked:1\r\nSawCutMode:0\r\nConnector:\r\n"))
        << "the end of the tool resets the preference file";
}

// Each click tells the next step: after the first point the help asks for the cut's end, after the cut
// for a new one again.
TEST_F(LWWorktopSawToolTest, TheHelpFollowsTheClicksOfACut)
{
    const TXString first = LWWorktopSawTool::BuildSawHelpText(WorktopSawToolData::kGuided, false);
    const TXString next = LWWorktopSawTool::BuildSawHelpText(WorktopSawToolData::kGuided, true);
    ASSERT_NE(first.bytes(), next.bytes());
    ASSERT_TRUE(tools().Start("Worktop Saw"));
    ASSERT_TRUE(tools().Click(WorldPt3(1500, 10, 0)));
    EXPECT_EQ(next.bytes(), tools().HelpText().bytes());
    ASSERT_TRUE(tools().Click(WorldPt3(1500, 590, 0)));
    EXPECT_EQ(first.bytes(), tools().HelpText().bytes());
    tools().End();
}

TEST_F(LWWorktopSawToolTest, SetUpReadsThePreferencesOnlyOnAFullStartAndAnEmptyConnectorBringsTheDefaults)
{
    WritePreferenceFile(LWWorktopSawTool::kPreferenceFile, "ButtonClicked:2\nSawCutMode:1\nConnectorDistance:50 -50\n");
    WorktopSawToolData data;
    data.Reset();
    LWWorktopSawTool(&data).SetUp(1);
    {
        LWWorktopSawTool tool(&data);
        tool.LoadState();
        EXPECT_EQ(1, tool.ModeButton()) << "a restore reads no file";
        EXPECT_EQ("", tool.Connector().articleNumber.bytes());
    }
    LWWorktopSawTool(&data).SetUp(0);
    LWWorktopSawTool tool(&data);
    tool.LoadState();
    EXPECT_EQ(2, tool.ModeButton());
    EXPECT_EQ(1, tool.CutMode());
    EXPECT_EQ("9079575", tool.Connector().articleNumber.bytes()) << "no connector named: the defaults";
    EXPECT_EQ("80 0 -80", tool.Connector().distances.bytes());
    EXPECT_EQ(3, tool.Connector().quantity);
    LWWorktopSawTool::ResetPreferencesFile();
    LWWorktopSawTool(&data).SetUp(0);
    tool.LoadState();
    EXPECT_EQ(1, tool.ModeButton());
    EXPECT_EQ(0, tool.CutMode());
    EXPECT_EQ("9079575", tool.Connector().articleNumber.bytes());
    data.Dispose();
}

TEST_F(LWWorktopSawToolTest, ThePreviewIsALineInPlanAndAFaceOfTheThicknessInARotatedView)
{
    ASSERT_TRUE(tools().Start("Worktop Saw"));
    ASSERT_TRUE(tools().Click(WorldPt3(1000, 10, 0)));
    ASSERT_TRUE(tools().Move(WorldPt3(1200, 300, 0)));
    std::vector<ui::ToolSession::Line> lines = tools().LastDraw();
    ASSERT_FALSE(lines.empty());
    const ui::ToolSession::Line& face = lines.back();
    EXPECT_FALSE(face.in3D);
    EXPECT_EQ(1000, face.from.x);
    EXPECT_EQ(10, face.from.y);
    EXPECT_EQ(1510, face.to.y) << "a guided cut from an edge runs 1500 across";
    ASSERT_TRUE(tools().SetView("rotated"));
    ASSERT_TRUE(tools().Move(WorldPt3(1200, 300, 0)));
    int vertical = 0;
    for (const ui::ToolSession::Line& line : tools().LastDraw())
        if (line.in3D && line.from.x == line.to.x && line.from.y == line.to.y && std::fabs(line.to.z - line.from.z) == 40)
            ++vertical;
    EXPECT_EQ(2, vertical) << "the face's two upright edges, the worktop's thickness high";
    tools().End();
}

TEST_F(LWWorktopSawToolTest, AGuidedCutFromAVertexKeepsItsDirectionWithinFifteenDegreesElseFollowsTheEdge)
{
    GiveTestProfile(d(), fWorktop);
    VWObjectHandle(fWorktop).Reset();
    ASSERT_TRUE(tools().Start("Worktop Saw"));
    ASSERT_TRUE(tools().Click(WorldPt3(20, 20, 0))) << "in the corner frame: snapped to the vertex";
    ASSERT_TRUE(tools().Move(WorldPt3(560, 590, 0)));
    const ui::ToolSession::Line along = tools().LastDraw().back();
    EXPECT_EQ(0, along.from.x);
    EXPECT_EQ(0, along.from.y);
    EXPECT_NEAR(along.to.x, along.to.y, 1e-6) << "the bisector of the corner";
    ASSERT_TRUE(tools().Move(WorldPt3(1500, 0, 0)));
    const ui::ToolSession::Line edge = tools().LastDraw().back();
    EXPECT_EQ(3000, edge.to.x) << "on the edge: to the edge's far end";
    EXPECT_EQ(0, edge.to.y);
    tools().End();
}

// A vertex whose default cut runs nearly due west: its cone of 15 degrees straddles the direction where
// angles jump from 180 to -180, and a cursor on either side of that jump is inside the cone.
TEST_F(LWWorktopSawToolTest, TheGuidedConeAtAVertexHoldsAcrossTheWestwardDirection)
{
    SelectNewWorktop({{0, 0}, {0, 600}, {2700, 600}, {3000, 320}, {2700, 0}},
                     {kWorktopEdgeLeft, kWorktopEdgeBack, kWorktopEdgeBack, kWorktopEdgeRight, kWorktopEdgeFront});
    GiveTestProfile(d(), fWorktop);
    VWObjectHandle(fWorktop).Reset();
    ASSERT_TRUE(tools().Start("Worktop Saw"));
    ASSERT_TRUE(tools().Click(WorldPt3(2990, 318, 0))) << "in the tip's corner frame: snapped to it";
    const double kPi = 3.14159265358979323846;
    auto endAt = [&](double degrees) {
        const WorldPt3 cursor(3000 + 800 * std::cos(degrees * kPi / 180), 320 + 800 * std::sin(degrees * kPi / 180), 0);
        EXPECT_TRUE(tools().Move(cursor));
        const ui::ToolSession::Line line = tools().LastDraw().back();
        EXPECT_NEAR(3000, line.from.x, 1e-6);
        EXPECT_NEAR(320, line.from.y, 1e-6);
        return line.to;
    };
    // The default runs at about -178.1 degrees (the tip's inward bisector).
    const WorldPt3 byDefault = endAt(-176);
    ASSERT_NEAR(-178.1, std::atan2(byDefault.y - 320, byDefault.x - 3000) * 180 / kPi, 0.1);
    for (double degrees : {-166.0, 180.0, 170.0}) {
        const WorldPt3 end = endAt(degrees);
        EXPECT_NEAR(byDefault.x, end.x, 1e-6) << degrees << " degrees: inside the cone";
        EXPECT_NEAR(byDefault.y, end.y, 1e-6) << degrees << " degrees: inside the cone";
    }
    // Beyond it the cut runs 1500 square across from the side the cursor is on: the lower side for -155,
    // the upper one for 155.
    const double lower = std::hypot(300, 320), upper = std::hypot(300, 280);
    const struct {
        double degrees, x, y;
    } beyond[] = {{-155, 3000 - 1500 * 320 / lower, 320 + 1500 * 300 / lower},
                  {155, 3000 - 1500 * 280 / upper, 320 - 1500 * 300 / upper}};
    for (const auto& b : beyond) {
        const WorldPt3 end = endAt(b.degrees);
        EXPECT_NEAR(b.x, end.x, 1e-6) << b.degrees << " degrees: beyond the cone";
        EXPECT_NEAR(b.y, end.y, 1e-6) << b.degrees << " degrees: beyond the cone";
    }
    tools().End();
}

// An L worktop without an edge profile, whose corner frames have no area: the user snaps the first click
// onto the inner front corner and the second onto the outer back corner, along the corner's bisector. The
// cut is the bisector from corner to corner (a mitre), and its connectors lie on it, square across it.
TEST_F(LWWorktopSawToolTest, ACornerOfAWorktopWithoutProfileSnappedToStartsACutAlongItsBisector)
{
    SelectNewL();
    ASSERT_TRUE(tools().Start("Worktop Saw"));
    ASSERT_TRUE(tools().Click(WorldPt3(550, -50, 0)));
    ASSERT_TRUE(tools().Move(WorldPt3(1200, 600, 0)));
    ASSERT_TRUE(tools().Click(WorldPt3(1200, 600, 0)));
    tools().End();
    const WorktopSawCuts cuts = Cuts();
    ASSERT_EQ(1u, cuts.size());
    // Both ends are corners: either may come first.
    const WorldPt3 inner = cuts[0].start.x < cuts[0].end.x ? cuts[0].start : cuts[0].end;
    const WorldPt3 outer = cuts[0].start.x < cuts[0].end.x ? cuts[0].end : cuts[0].start;
    EXPECT_NEAR(550, inner.x, 1e-6);
    EXPECT_NEAR(-50, inner.y, 1e-6);
    EXPECT_NEAR(1200, outer.x, 1e-6) << "to the outer corner, not square across the arm";
    EXPECT_NEAR(600, outer.y, 1e-6);
    ASSERT_EQ(3, ConnectorsOf(0));
    std::vector<double> xs;
    for (const WorktopAccessoryEntry& e : Connectors()) {
        EXPECT_NEAR(e.localPoint.x - 600, e.localPoint.y, 1e-5) << "on the bisector";
        EXPECT_NEAR(135, std::remainder(e.rotation, 180) + 180, 1e-6) << "square across it";
        xs.push_back(e.localPoint.x);
    }
    // "80 0 -80": the first and the last 80 from the edges the mitre meets, square to them (the pockets,
    // 65 either side across the mitre, stay 34 from the back edges), the middle one halfway.
    std::sort(xs.begin(), xs.end());
    EXPECT_NEAR(550 + 80, xs[0], 1e-5);
    EXPECT_NEAR(875, xs[1], 1e-5);
    EXPECT_NEAR(1200 - 80, xs[2], 1e-5);
}

// A cut square across the arm from the back edge to the inner corner: the pieces meet on a joint that
// runs from the corner along the bisector through the profile band, turns at its arc point and goes on
// beside the drawn cut to the back edge. The connectors lie on that straight run, square across it, so that
// their pockets stand as far from it on either side.
TEST_F(LWWorktopSawToolTest, TheConnectorsOfACutFromTheInnerCornerLieOnTheJointsStraightRun)
{
    SelectNewL();
    ASSERT_TRUE(tools().Start("Worktop Saw"));
    ASSERT_TRUE(tools().Click(WorldPt3(550, 600, 0)));
    ASSERT_TRUE(tools().Move(WorldPt3(550, -50, 0)));
    ASSERT_TRUE(tools().Click(WorldPt3(550, -50, 0)));
    tools().End();
    LWWorktopEdges edges(fWorktop);
    edges.Update();
    WorktopPieces processor(fWorktop, &edges, false);
    VWPolyLineList pieces;
    WorktopSawCuts cuts = Cuts();
    processor.SplitByCuts(pieces, cuts);
    const VWPolyLine arc = WorktopPieces::JointArcCorner(pieces);
    ASSERT_EQ(3, arc.GetVertexCount()) << "the joint turns at its arc point";
    // The arc point and the end of the straight run at the back edge.
    const WorldPt turn = arc.GetVertexPoint(1);
    const WorldPt back = arc.GetVertexPoint(0).y > arc.GetVertexPoint(2).y ? arc.GetVertexPoint(0) : arc.GetVertexPoint(2);
    ASSERT_NEAR(turn.x, back.x, 1e-6) << "a straight run square across the arm";
    ASSERT_GT(turn.x, 551) << "beside the drawn cut";
    ASSERT_EQ(3, ConnectorsOf(0));
    for (const WorktopAccessoryEntry& e : Connectors()) {
        EXPECT_NEAR(turn.x, e.localPoint.x, 1e-6) << "on the joint at y " << e.localPoint.y;
        EXPECT_NEAR(0, std::remainder(e.rotation, 180), 1e-6) << "square across it";
    }
}

TEST_F(LWWorktopSawToolTest, ClicksOffTheFramesAreDroppedAndWithoutAWorktopTheToolSaysSo)
{
    ASSERT_TRUE(tools().Start("Worktop Saw"));
    ASSERT_TRUE(tools().Click(WorldPt3(1500, 300, 0)));
    EXPECT_TRUE(tools().Points().empty()) << "the middle of the worktop is on no frame";
    EXPECT_FALSE(AnyAlert("No worktop is selected") ||
                 AnyAlert("To slice a worktop with only one edge is currently not supported."))
        << "dropped silently";
    ASSERT_TRUE(tools().Mode(1, 2));
    ASSERT_TRUE(tools().Click(WorldPt3(1000, 10, 0)));
    ASSERT_TRUE(tools().Click(WorldPt3(1000, 10, 0)));
    EXPECT_TRUE(CutNames().empty()) << "both clicks on one point make no cut";
    tools().End();
    d().SetSelected(fWorktop.GetHandle(), false);
    ASSERT_TRUE(tools().Start("Worktop Saw"));
    ASSERT_TRUE(tools().Click(WorldPt3(5000, 5000, 0)));
    EXPECT_TRUE(AnyAlert("No worktop is selected"));
    EXPECT_TRUE(tools().Points().empty());
    tools().End();
}

TEST_F(LWWorktopSawToolTest, TheFirstCutIsZeroWithItsConnectorsAndOneUndoTakesBothBack)
{
    ASSERT_TRUE(tools().Start("Worktop Saw"));
    CutAcross(1500);
    EXPECT_EQ(std::vector<std::string>{"0"}, CutNames());
    EXPECT_EQ(3, ConnectorsOf(0)) << "three connectors by 80 0 -80";
    EXPECT_EQ("WC-150", Connectors().front().GetArticle().bytes()) << "the sample installation's connector";
    // An edit beside every cut changes nothing and leaves no step: the cut stays the one to undo.
    ASSERT_TRUE(tools().Mode(1, 4));
    ASSERT_TRUE(tools().Click(WorldPt3(500, 300, 0)));
    tools().End();
    const std::vector<UndoRecord> log = host().drawing().UndoLog();
    bool named = false;
    for (const UndoRecord& r : log)
        named = named || (r.kind == UndoRecord::kBeginEvent && r.text.bytes() == "Slice Worktop");
    EXPECT_TRUE(named);
    ASSERT_TRUE(host().drawing().UndoLastStep());
    EXPECT_TRUE(CutNames().empty());
    EXPECT_TRUE(Connectors().empty());
}

TEST_F(LWWorktopSawToolTest, AWorktopWithoutSidesIsNotSlicedAndItsUndoEventIsClosed)
{
    d().SetSelected(fWorktop.GetHandle(), false);
    const VWObjectHandle plain = NewTestWorktop(d(), {{0, 2000}, {0, 2600}, {3000, 2600}, {3000, 2000}}, false);
    VWObjectHandle(plain).Reset();
    d().SetSelected(plain.GetHandle(), true);
    ASSERT_TRUE(tools().Start("Worktop Saw"));
    ASSERT_TRUE(tools().Click(WorldPt3(1000, 2010, 0)));
    EXPECT_TRUE(AnyAlert("To slice a worktop with only one edge is currently not supported."));
    EXPECT_TRUE(tools().Points().empty());
    EXPECT_FALSE(host().drawing().IsUndoEventOpen());
    tools().End();
}

TEST_F(LWWorktopSawToolTest, ACutAlongAnOutlineEdgeGetsNoConnectors)
{
    ASSERT_TRUE(tools().Start("Worktop Saw"));
    ASSERT_TRUE(tools().Mode(1, 2));
    ASSERT_TRUE(tools().Click(WorldPt3(0, 100, 0)));
    ASSERT_TRUE(tools().Click(WorldPt3(0, 500, 0)));
    EXPECT_EQ(std::vector<std::string>{"0"}, CutNames()) << "stored";
    EXPECT_TRUE(Connectors().empty());
    tools().End();
}

TEST_F(LWWorktopSawToolTest, DeletingACutRenumbersTheLaterCutsWithTheirConnectors)
{
    ASSERT_TRUE(tools().Start("Worktop Saw"));
    for (double x : {750.0, 1500.0, 2250.0})
        CutAcross(x);
    ASSERT_EQ((std::vector<std::string>{"0", "1", "2"}), CutNames());
    ASSERT_TRUE(tools().Mode(1, 3));
    ASSERT_TRUE(tools().Move(WorldPt3(1500, 300, 0)));
    EXPECT_EQ(LWWorktopSawTool::kCursorOverCut, tools().CursorShape());
    ASSERT_TRUE(tools().Click(WorldPt3(1500, 300, 0)));
    EXPECT_EQ((std::vector<std::string>{"0", "1"}), CutNames());
    EXPECT_EQ(2250, Cuts()[1].start.x);
    EXPECT_EQ(3, ConnectorsOf(0));
    EXPECT_EQ(3, ConnectorsOf(1));
    EXPECT_EQ(0, ConnectorsOf(2));
    EXPECT_TRUE(ConnectorsFollowTheirCuts());
    tools().End();
}

TEST_F(LWWorktopSawToolTest, OfTwelveCutsDeletingOrEditingCutOneLeavesCutsTenAndElevenAlone)
{
    std::vector<double> xs;
    for (int i = 0; i < 12; ++i)
        xs.push_back(200.0 * (i + 1));
    StoreCuts(xs, 0);
    ASSERT_EQ(12u, CutNames().size());
    EXPECT_EQ(0, ConnectorsOf(0));
    // The edit: the accessory dialog answers two connectors.
    WorktopSawServices::RunAccessoryDialog().Register([](WorktopAccessoryEntry& record, bool edit) {
        EXPECT_TRUE(edit);
        record.SetChoiceText("80 -80");
        record.SetChoiceNumber(2);
        return true;
    });
    ASSERT_TRUE(tools().Start("Worktop Saw"));
    ASSERT_TRUE(tools().Mode(1, 4));
    ASSERT_TRUE(tools().Click(WorldPt3(400, 300, 0)));
    EXPECT_EQ(2, ConnectorsOf(1));
    for (int cut : {10, 11})
        EXPECT_EQ(3, ConnectorsOf(cut)) << cut;
    EXPECT_TRUE(ConnectorsFollowTheirCuts());
    ASSERT_TRUE(tools().Mode(1, 3));
    ASSERT_TRUE(tools().Click(WorldPt3(400, 300, 0)));
    const WorktopSawCuts cuts = Cuts();
    ASSERT_EQ(11u, cuts.size());
    EXPECT_EQ(2200, cuts[9].start.x) << "the former cut 10";
    EXPECT_EQ(2400, cuts[10].start.x) << "the former cut 11";
    EXPECT_EQ(0, ConnectorsOf(0)) << "cut 0 has none and gets none";
    EXPECT_EQ(3, ConnectorsOf(1)) << "the former cut 2's";
    EXPECT_EQ(3, ConnectorsOf(9));
    EXPECT_EQ(3, ConnectorsOf(10));
    EXPECT_EQ(0, ConnectorsOf(11));
    EXPECT_TRUE(ConnectorsFollowTheirCuts()) << "an earlier cut without connectors takes none of its neighbour's";
    tools().End();
}

TEST_F(LWWorktopSawToolTest, AGuidedSecondClickFromAnEdgeEndsAcrossAtItsDistanceAndFinishingAtAPointAt1500)
{
    ASSERT_TRUE(tools().Start("Points"));
    WorktopSawToolData data;
    data.Reset();
    LWWorktopSawTool(&data).SetUp(0);
    ASSERT_TRUE(tools().Click(WorldPt3(1000, 10, 0)));
    EXPECT_EQ(ToolAnswer::kNone, LWWorktopSawTool(&data).OnPointAdded());
    ASSERT_TRUE(tools().Click(WorldPt3(1400, 590, 0)));
    LWWorktopSawTool tool(&data);
    EXPECT_EQ(LWWorktopSawTool::kActionComplete, tool.OnPointAdded());
    EXPECT_EQ(1000, tool.SecondPoint().x);
    EXPECT_NEAR(10 + std::hypot(400, 580), tool.SecondPoint().y, 1e-6) << "across, as far as the click";
    tools().Pop();
    EXPECT_EQ(LWWorktopSawTool::kActionComplete, tool.OnFinishAtPoint());
    EXPECT_EQ(1000, tool.SecondPoint().x);
    EXPECT_EQ(1510, tool.SecondPoint().y);
    data.Dispose();
    tools().End();
}

// A user who clicks once on an edge and finishes the action there gets the guided cut straight across,
// and the two-click cut beside it keeps its own second point.
TEST_F(LWWorktopSawToolTest, OneClickOnAnEdgeFinishedThereCutsStraightAcross)
{
    ASSERT_TRUE(tools().Start("Worktop Saw"));
    ASSERT_TRUE(tools().Click(WorldPt3(1000, 10, 0)));
    ASSERT_TRUE(tools().Complete());
    WorktopSawCuts cuts = Cuts();
    ASSERT_EQ(1u, cuts.size()) << "the finished click makes its cut";
    EXPECT_EQ(1000, cuts[0].start.x);
    EXPECT_EQ(1000, cuts[0].end.x);
    EXPECT_NEAR(600, std::fabs(cuts[0].end.y - cuts[0].start.y), 1e-6) << "from edge to edge";
    ASSERT_TRUE(tools().Mode(1, 2));
    ASSERT_TRUE(tools().Click(WorldPt3(2000, 10, 0)));
    ASSERT_TRUE(tools().Click(WorldPt3(2300, 590, 0)));
    cuts = Cuts();
    ASSERT_EQ(2u, cuts.size());
    EXPECT_NEAR(300.0 / 580.0, (cuts[1].end.x - cuts[1].start.x) / (cuts[1].end.y - cuts[1].start.y), 1e-6)
        << "an arbitrary cut runs through both of its clicks";
    tools().End();
}

// A cut of no length is no cut: the cut before it keeps its connectors as they were, whether both clicks
// fell on one point or an arbitrary cut was finished at its first click.
TEST_F(LWWorktopSawToolTest, ACutOfNoLengthLeavesTheEarlierCutsConnectorsAlone)
{
    ASSERT_TRUE(tools().Start("Worktop Saw"));
    CutAcross(1500);
    ASSERT_EQ(3, ConnectorsOf(0));
    ASSERT_TRUE(tools().Mode(1, 2));
    ASSERT_TRUE(tools().Click(WorldPt3(2000, 10, 0)));
    ASSERT_TRUE(tools().Click(WorldPt3(2000, 10, 0)));
    ASSERT_TRUE(tools().Click(WorldPt3(2500, 10, 0)));
    ASSERT_TRUE(tools().Complete());
    EXPECT_EQ(1u, Cuts().size());
    EXPECT_EQ(3, ConnectorsOf(0));
    EXPECT_EQ(3u, Connectors().size()) << "no connector was added anywhere";
    tools().End();
}

TEST_F(LWWorktopSawToolTest, ThePreferencesDialogsAmountFollowsTheDistancesAndTheDistancesTheAmount)
{
    const struct {
        const char* typed;
        int32_t amount;
        const char* distances;
    } cases[] = {
        {"50 0 0 -50", 4, "50 0 0 -50"},
        {"80", 1, "80"},
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        driver().expect("Preferences...", [&](ui::Session& s) {
            s.set(LWWorktopSawPreferencesDialog::kDistance, TXString(c.typed));
            EXPECT_EQ(TXString::FromInt(c.amount), s.text(LWWorktopSawPreferencesDialog::kAmount)) << c.typed;
            s.ok();
        });
        LWWorktopSawPreferencesDialog dialog;
        ASSERT_TRUE(dialog.Run());
        EXPECT_EQ(c.amount, dialog.GetQuantity()) << c.typed;
        EXPECT_EQ(c.distances, dialog.GetDistances().bytes());
    }
    driver().expect("Preferences...", [](ui::Session& s) {
        EXPECT_EQ("", ItemOverlaps(*s.window())) << "items that cover each other";
        EXPECT_EQ("9079575", s.text(LWWorktopSawPreferencesDialog::kSymbolName).bytes()) << "a new dialog's connector";
        s.set(LWWorktopSawPreferencesDialog::kAmount, 2.0);
        EXPECT_EQ("80 -80", s.text(LWWorktopSawPreferencesDialog::kDistance).bytes());
        // One distance given: the last connector keeps that distance from the other end.
        s.set(LWWorktopSawPreferencesDialog::kDistance, TXString("80"));
        s.set(LWWorktopSawPreferencesDialog::kAmount, 3.0);
        EXPECT_EQ("80 0 -80", s.text(LWWorktopSawPreferencesDialog::kDistance).bytes());
        s.set(LWWorktopSawPreferencesDialog::kAmount, 4.0);
        EXPECT_EQ("80 0 0 -80", s.text(LWWorktopSawPreferencesDialog::kDistance).bytes());
        s.ok();
    });
    LWWorktopSawPreferencesDialog dialog;
    ASSERT_TRUE(dialog.Run());
    EXPECT_EQ(4, dialog.GetQuantity());
    EXPECT_EQ("", dialog.GetLibraryFile().bytes()) << "no symbol was chosen";
    EXPECT_EQ("", dialog.GetLibraryFolder().bytes());
}

TEST_F(LWWorktopSawToolTest, ThePreferencesDialogKeepsItsSizeAndPreviewAndItsOKInTheDeleteModeCutsGuidedAgain)
{
    ASSERT_TRUE(tools().Start("Worktop Saw"));
    ASSERT_TRUE(tools().Mode(1, 3));
    driver().expect("Preferences...", [](ui::Session& s) { s.cancel(); });
    ASSERT_TRUE(tools().Mode(2, 1));
    EXPECT_EQ("Delete cut: Click on a cut to delete it.", tools().HelpText().bytes()) << "cancel leaves the mode";
    WritePreferenceFile(LWWorktopSawPreferencesDialog::kPreferenceFile, "RenderMode:2\r\nViewMode:4\r\n");
    driver().expect("Preferences...", [](ui::Session& s) {
        s.set(LWWorktopSawPreferencesDialog::kAmount, 2.0);
        s.ok();
    });
    ASSERT_TRUE(tools().Mode(2, 1));
    ASSERT_TRUE(tools().Move(WorldPt3(1500, 300, 0)));
    EXPECT_EQ("Slice Worktop (standard cuts): Click an edge or vertex of a worktop.", tools().HelpText().bytes());
    CutAcross(1500);
    EXPECT_EQ(2, ConnectorsOf(0)) << "the dialog's amount";
    const std::string file = PreferenceFile(LWWorktopSawPreferencesDialog::kPreferenceFile);
    for (const char* key : {"DialogWidth:", "RenderMode:2", "ViewMode:4", "ShowPreview:"})
        EXPECT_NE(std::string::npos, file.find(key)) << key << "\n" << file;
    tools().End();
}

}  // namespace

// In the delete mode the cut under the cursor is shown as a box: its connector's width across the cut, the
// cut's length along it, from the connector's height down by the highlight's depth; each edge along one axis.
TEST_F(LWWorktopSawToolTest, TheCutUnderTheCursorIsHighlightedByABoxOfItsConnectorsWidth)
{
    ASSERT_TRUE(tools().Start("Worktop Saw"));
    CutAcross(1500);
    ASSERT_TRUE(tools().Mode(1, 3));
    ASSERT_TRUE(tools().Move(WorldPt3(1500, 300, 0)));
    const std::vector<ui::ToolSession::Line> lines = tools().LastDraw();
    ASSERT_EQ(12u, lines.size());
    std::set<std::tuple<double, double, double>> corners;
    int upright = 0;
    for (const ui::ToolSession::Line& l : lines) {
        const int along = (l.from.x != l.to.x) + (l.from.y != l.to.y) + (l.from.z != l.to.z);
        EXPECT_EQ(1, along) << l.from.x << " " << l.from.y << " " << l.from.z << " to " << l.to.x << " " << l.to.y
                            << " " << l.to.z;
        upright += l.from.z != l.to.z && std::fabs(l.from.z - l.to.z) == LWWorktopSawTool::kHighlightDepth;
        corners.insert({l.from.x, l.from.y, l.from.z});
        corners.insert({l.to.x, l.to.y, l.to.z});
    }
    EXPECT_EQ(4, upright);
    std::set<std::tuple<double, double, double>> expected;
    for (double x : {1425.0, 1575.0})
        for (double y : {0.0, 600.0})
            for (double z : {15.0, 15.0 - LWWorktopSawTool::kHighlightDepth})
                expected.insert({x, y, z});
    EXPECT_EQ(expected, corners);
    tools().End();
}

// As it opens on the defaults: the connector's name and description beside its button, the alignment group
// below the connector group, each label left of its field, the preview right of the alignment.
TEST_F(LWWorktopSawToolTest, ThePreferencesDialogsLookAsItOpens)
{
    std::string layout;
    driver().expect("Preferences...", [&](ui::Session& s) {
        layout = ItemLayout(*s.window());
        s.cancel();
    });
    LWWorktopSawPreferencesDialog dialog;
    EXPECT_FALSE(dialog.Run());
    EXPECT_EQ(R"pin(1 button 766,586,836,608 "OK"
2 button 842,586,912,608 "Cancel"
10 group 8,8,610,67 "Connector"
  11 button 8,18,96,40 "Choose..."
  12 static 98,18,594,34 "9079575"
  13 static 98,35,594,51
15 group 8,68,306,135 "Alignment"
  18 static 8,18,64,34 "Amount:"
  19 edit 146,18,282,38 "3"
  16 static 8,39,80,55 "Distance:"
  17 edit 82,39,282,59 "80 0 -80"
80 group 309,70,583,407
  81 button 8,18,124,36 "Show Preview" [x]
  82 combo 58,37,258,57 entries 9 "OpenGL"
  83 combo 58,58,258,78 entries 14 "Right Isometric"
  84 picture 8,79,258,329
)pin",
              layout);
}

// An arbitrary cut's preview follows the cursor's direction from the first click; with the cursor still on
// that click there is no direction yet, and it shows the cut at the cut angle, straight across.
TEST_F(LWWorktopSawToolTest, AnArbitraryCutsPreviewFollowsTheCursorAndRunsAcrossWhileTheCursorIsOnItsStart)
{
    ASSERT_TRUE(tools().Start("Worktop Saw"));
    ASSERT_TRUE(tools().Mode(1, 2));
    ASSERT_TRUE(tools().Click(WorldPt3(1000, 10, 0)));
    const struct {
        WorldPt3 cursor;
        double toX, toY;
    } cases[] = {
        {WorldPt3(1000, 10, 0), 1000, 1510},
        {WorldPt3(1300, 310, 0), 1000 + 1500 * M_SQRT1_2, 10 + 1500 * M_SQRT1_2},
        {WorldPt3(700, 310, 0), 1000 - 1500 * M_SQRT1_2, 10 + 1500 * M_SQRT1_2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cursor.x);
        ASSERT_TRUE(tools().Move(c.cursor));
        const ui::ToolSession::Line cut = tools().LastDraw().back();
        EXPECT_NEAR(1000, cut.from.x, 1e-6);
        EXPECT_NEAR(10, cut.from.y, 1e-6);
        EXPECT_NEAR(c.toX, cut.to.x, 1e-6);
        EXPECT_NEAR(c.toY, cut.to.y, 1e-6);
    }
    tools().End();
}
