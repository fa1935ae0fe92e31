/*
 * Checks how connectors are placed along saw cuts and how cuts and connectors stay matched when a
 * cut is dropped. The link between them is a number: a cut carries it as its name, a connector
 * entry inside its own name, and removing a cut must renumber both sides together. Some operations
 * work on entries handed in by the caller, others on the connector list stored with the worktop,
 * which the tests read back afterwards. WorktopPieces borrows the fixture's edges, so these must
 * be updated first and outlive it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DatabaseFixture.h"
#include "WorktopTypeFixture.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/records/PositionsTexts.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "worktop/WorktopAccessoryList.h"
#include "worktop/WorktopAccessoryServicesRegistration.h"
#include "worktop/WorktopEdges.h"
#include "worktop/WorktopPieces.h"
#include "worktop/WorktopSegments.h"

namespace {

const std::vector<WorldPt> kRectangle = {{0, 0}, {0, 600}, {3000, 600}, {3000, 0}};

// Makes a resolved, placed cut with both ends on an edge; a test that needs an end at a vertex
// changes the state itself. The number becomes the name, by which the cut finds its connectors.
WorktopSawCut Placed(int number, const WorldPt& a, const WorldPt& b)
{
    WorktopSawCut cut;
    cut.start = WorldPt3(a.x, a.y, 0);
    cut.end = WorldPt3(b.x, b.y, 0);
    cut.unresolved = 0;
    cut.placed = 1;
    cut.startState = cut.endState = WorktopSawCut::kOnEdge;
    cut.name = TXString::FromInt(number);
    return cut;
}

// The distances go into the choice text and the quantity into the choice number, from which
// placing reads them. The width of 30 also decides how close a new cut may come to this
// connector's cut.
WorktopAccessoryEntry Connector(int number, const char* distances = "80 0 -80", int16_t quantity = 3)
{
    WorktopAccessoryEntry e;
    e.SetName(ConnectorEntryName(number));
    e.SetArticle("J65");
    e.SetChoiceText(distances);
    e.SetChoiceNumber(quantity);
    e.SetWidth(30);
    return e;
}

// Keeps the order of the entries, so one comparison checks numbering and order together.
std::vector<int> Numbers(const WorktopAccessoryEntries& entries)
{
    std::vector<int> n;
    for (const WorktopAccessoryEntry& e : entries)
        n.push_back(e.GetConnectorNumber());
    return n;
}

class WorktopJointConnectorsTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        RegisterWorktopType(d());
        RegisterWorktopAccessoryServices();
        fWorktop = NewTestWorktop(d(), kRectangle, true);
        // The edges are computed from the worktop, so it must exist first, with side kinds. The
        // fixture owns them, and each WorktopPieces receives only the plain pointer.
        fEdges = std::make_unique<LWWorktopEdges>(fWorktop);
        fEdges->Update();
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }

    VWObjectHandle fWorktop;
    std::unique_ptr<LWWorktopEdges> fEdges;
};

TEST_F(WorktopJointConnectorsTest, ConnectorsLieAlongTheCutByTheDistancesText)
{
    std::vector<double> positions;
    // Positions are counted from the first one, at 80: 0 is that point itself and 220 is the
    // middle, 80 + 220 = 300. The one from the text's -80 comes back negative, so it must not be
    // taken as a distance from the start.
    ASSERT_TRUE(LayoutPositionsAlongLength(positions, "80 0 -80", 600, 80, 520, 3));
    ASSERT_EQ(3u, positions.size());
    EXPECT_EQ(0, positions[0]);
    EXPECT_DOUBLE_EQ(220, positions[1]);
    EXPECT_LT(positions[2], 0);
    EXPECT_FALSE(LayoutPositionsAlongLength(positions, "", 600, 0, 600, 3));

    WorktopPieces pieces(fWorktop, fEdges.get(), false);
    WorktopSawCuts cuts{Placed(0, {1500, 0}, {1500, 600})};
    WorktopAccessoryEntries entries{Connector(0)};
    // The entries are input and output at once: the single entry for cut 0 is replaced by three
    // placed copies, as many as its quantity.
    pieces.PlaceJointConnectors(cuts, entries);
    ASSERT_EQ(3u, entries.size());
    // On the cut of 600, the text "80 0 -80" means 80 from the start, the middle at 300, and 80
    // from the end, 600 - 80 = 520.
    const double along[] = {80, 300, 520};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(1500, entries[i].localPoint.x, 1e-6) << i;
        EXPECT_NEAR(along[i], entries[i].localPoint.y, 1e-6) << i;
        EXPECT_EQ("WorktopConnector 0", entries[i].GetName().bytes());
        EXPECT_EQ("J65-S", entries[i].GetSymbol().bytes());
        EXPECT_EQ("80 0 -80", entries[i].GetChoiceText().bytes());
        EXPECT_EQ(3, entries[i].GetChoiceNumber());
        EXPECT_NEAR(0, entries[i].rotation, 1e-9) << "across the cut's direction (0, -1)";
    }

    // A cut without a connector entry, or with no distances, gets none.
    WorktopAccessoryEntries none;
    pieces.PlaceJointConnectors(cuts, none);
    EXPECT_TRUE(none.empty());
}

// A connector takes its width, length and height from its article's symbol, as the accessory list shows
// them; without a symbol it has none.
TEST_F(WorktopJointConnectorsTest, AConnectorMeasuresItsArticlesSymbol)
{
    WorktopPieces pieces(fWorktop, fEdges.get(), false);
    WorktopSawCuts cuts{Placed(0, {1500, 0}, {1500, 600})};
    WorktopAccessoryEntries bare{Connector(0)};
    pieces.PlaceJointConnectors(cuts, bare);
    ASSERT_EQ(3u, bare.size());
    // Placing overwrites even the width of 30 that Connector had set, so the copies do not keep
    // measures of the entry they came from.
    EXPECT_EQ((std::vector<double>{0, 0, 0}),
              (std::vector<double>{bare[0].GetWidth(), bare[0].GetLength(), bare[0].GetHeight()}));

    // The definition's name must equal the entry's article, since the measures are looked up by
    // it; J65-S, the name the placed entries carry as their symbol, is not needed for that.
    MCObjectHandle definition = d().CreateSymbolDefinition("J65", nullptr);
    MCObjectHandle rect = d().CreateRectangle(WorldRect(65, 0, 0, 30));
    MCObjectHandle body = d().CreateExtrude(0, 12);
    d().AddToContainer(rect, body);
    d().AddToContainer(body, definition);
    WorktopAccessoryEntries entries{Connector(0)};
    pieces.PlaceJointConnectors(cuts, entries);
    ASSERT_EQ(3u, entries.size());
    for (const WorktopAccessoryEntry& e : entries)
        EXPECT_EQ((std::vector<double>{30, 65, 12}), (std::vector<double>{e.GetWidth(), e.GetLength(), e.GetHeight()}));
}

// The last cut in the list counts as the new one. It runs from x 500 to 1500 at y 300, so it
// crosses the cut at x 1000 and stops short of the one at 2000. Cut 0 goes, the cut at 2000
// becomes 0 and the new one becomes 1.
TEST_F(WorktopJointConnectorsTest, ANewCutDropsTheCutItCrossesAndTheRestAreRenumbered)
{
    LWWorktopConnectorsList list(fWorktop);
    // With -1 the entries keep the numbers they bring, so cut 1 has two connectors here.
    list.AppendAllNumbered({Connector(0), Connector(1), Connector(1)}, -1);
    WorktopSawCuts cuts{Placed(0, {1000, 0}, {1000, 600}), Placed(1, {2000, 0}, {2000, 600}),
                        Placed(2, {500, 300}, {1500, 300})};
    WorktopPieces pieces(fWorktop, fEdges.get(), false);
    // Only the cuts are passed in; the connectors are dropped and renumbered in the list stored
    // with the worktop, which is why it is read back below.
    EXPECT_TRUE(pieces.RemoveDependentCuts(cuts));
    ASSERT_EQ(2u, cuts.size());
    EXPECT_EQ(2000, cuts[0].start.x);
    EXPECT_EQ("0", cuts[0].name.bytes());
    EXPECT_EQ("1", cuts[1].name.bytes());
    WorktopAccessoryEntries stored;
    list.ReadAll(stored);
    EXPECT_EQ((std::vector<int>{0, 0}), Numbers(stored)) << "cut 1's connectors follow it to 0";

    // A new cut that meets neither: nothing goes.
    WorktopSawCuts apart{Placed(0, {2000, 0}, {2000, 600}), Placed(1, {500, 0}, {500, 600})};
    EXPECT_FALSE(pieces.RemoveDependentCuts(apart));
    EXPECT_EQ(2u, apart.size());
}

// A new cut beside an older one drops it while it comes closer than the older cut's connector is wide
// and 10 more, or 50 when that cut has no connector.
TEST_F(WorktopJointConnectorsTest, ANewCutBesideAnOlderOneDropsItWithinItsConnectorsClearance)
{
    // Each limit is tried half a unit to either side. With a connector it is 30 + 10 = 40, so a
    // gap of 39.5 drops the older cut and 40.5 keeps it; without one it is 50.
    const struct {
        bool connector;
        double gap;
        bool dropped;
    } cases[] = {
        {true, 39.5, true}, {true, 40.5, false}, {true, 60, false},
        {false, 49.5, true}, {false, 50.5, false},
    };
    for (const auto& c : cases) {
        LWWorktopConnectorsList list(fWorktop);
        // The list belongs to the worktop that all passes share, so a connector left by the pass
        // before would otherwise spoil the cases without one.
        list.RemoveAllConnectors();
        if (c.connector)
            list.AppendAllNumbered({Connector(0)}, -1);
        WorktopSawCuts cuts{Placed(0, {1000, 0}, {1000, 600}), Placed(1, {1000 + c.gap, 0}, {1000 + c.gap, 600})};
        WorktopPieces pieces(fWorktop, fEdges.get(), false);
        EXPECT_EQ(c.dropped, pieces.RemoveDependentCuts(cuts)) << c.connector << " " << c.gap;
        ASSERT_EQ(c.dropped ? 1u : 2u, cuts.size()) << c.connector << " " << c.gap;
        EXPECT_NEAR(1000 + c.gap, cuts.back().start.x, 1e-9) << "the new cut stays";
    }
}

TEST_F(WorktopJointConnectorsTest, CutsOffTheEditedOutlineGoWithTheirConnectorsOnly)
{
    WorktopSawCuts cuts;
    WorktopAccessoryEntries entries;
    // Twelve cuts bring in the numbers 10 and 11, which begin with the digit of the cut that goes.
    // Numbers must therefore be matched whole, or their connectors would be lost with those of cut
    // 1.
    for (int i = 0; i < 12; ++i) {
        // Cut 1 lies past the new outline's end.
        const double x = i == 1 ? 2900 : 100 + 150 * i;
        cuts.push_back(Placed(i, {x, 0}, {x, 600}));
        entries.push_back(Connector(i));
    }
    const VWPolyLine outline(std::vector<WorldPt>{{0, 0}, {0, 600}, {2500, 600}, {2500, 0}});
    WorktopPieces::DropCutsOffOutline(outline, cuts, entries);
    ASSERT_EQ(11u, cuts.size());
    EXPECT_EQ("10", cuts.back().name.bytes());
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), Numbers(entries))
        << "the connectors of cuts 10 and 11 stay, as 9 and 10";
    // The last cut is the former number 11, at 100 + 1650 = 1750; only its name changed.
    EXPECT_NEAR(100 + 150 * 11, cuts.back().start.x, 1e-9);

    // The highest number a cut's name can carry still takes its connectors along.
    WorktopSawCuts high{Placed(0, {2900, 0}, {2900, 600}), Placed(32767, {1000, 0}, {1000, 600})};
    WorktopAccessoryEntries highEntries{Connector(0), Connector(32767)};
    WorktopPieces::DropCutsOffOutline(outline, high, highEntries);
    ASSERT_EQ(1u, high.size());
    // Cut 0 lies past x 2500 and goes with its connector, so the remaining cut and its connector
    // both fall from 32767 to 0.
    EXPECT_EQ("0", high[0].name.bytes());
    EXPECT_EQ((std::vector<int>{0}), Numbers(highEntries));

    // A cut ending in a corner of the outline takes the corner's vertex.
    WorktopSawCuts corner{Placed(0, {0, 0}, {1000, 600})};
    WorktopAccessoryEntries no;
    WorktopPieces::DropCutsOffOutline(outline, corner, no);
    ASSERT_EQ(1u, corner.size());
    // Placed had marked this end as lying on an edge, so the state is worked out anew from the
    // outline; the vertex index counts from 0.
    EXPECT_EQ(WorktopSawCut::kAtVertex, corner[0].startState);
    EXPECT_EQ(0, corner[0].startVertex);
}

TEST_F(WorktopJointConnectorsTest, OperationsWithoutACallerKeepWhatTheyDoNotChange)
{
    WorktopSawCut cut = Placed(0, {10, 5}, {10, 605});
    cut.startState = WorktopSawCut::kAtVertex;
    cut.startVertex = 0;
    VWPolyLineList scratch;
    scratch.push_back(std::make_unique<VWPolyLine>());
    // The start state and vertex index choose the corner, here (0, 0). The whole cut shifts by
    // (-10, -5), which takes its end from (10, 605) to (0, 600), and the scratch list comes back
    // empty.
    WorktopPieces::AnchorCutToCorner(cut, VWPolyLine(kRectangle), scratch);
    EXPECT_TRUE(scratch.empty());
    EXPECT_EQ(WorldPt3(0, 0, 0), cut.start);
    EXPECT_NEAR(600, cut.end.y, 1e-9) << "length and direction kept";

    VWPolyLine polygon(std::vector<WorldPt>{{0, 0}, {0, 10}, {10, 10}, {10, 1}});
    VWPolyLine line(std::vector<WorldPt>{{10, 0}, {20, 0}});
    // The polygon's last vertex, (10, 1), lies 1 from the line's end at (10, 0) and is moved onto
    // it; true reports the move.
    EXPECT_TRUE(WorktopPieces::SnapVertexToLineEnd(polygon, line, VWPolyLine(kRectangle)));
    EXPECT_EQ(WorldPt(10, 0), polygon.GetVertexPoint(3));

    // A piece that is no area, or a line that is no line, is given back as it came.
    WorktopPieces rebuild(fWorktop, fEdges.get(), false);
    const VWPolyLine rectangle(kRectangle);
    const VWPolyLine across(std::vector<WorldPt>{{1500, -100}, {1500, 700}});
    const VWPolyLine strip(std::vector<WorldPt>{{0, 0}, {3000, 0}});
    const VWPolyLine dot(std::vector<WorldPt>{{1500, 300}});
    // Each pair spoils one argument: a strip of two vertices with a proper line, then a proper
    // rectangle with a line of one vertex. Inside the loop, cut names the polyline and hides the
    // saw cut above.
    for (const auto& [piece, cut] : {std::pair{&strip, &across}, std::pair{&rectangle, &dot}}) {
        const VWPolyLine same = rebuild.RebuildPieceFromOffset(*piece, *cut);
        ASSERT_EQ(piece->GetVertexCount(), same.GetVertexCount());
        for (int16_t i = 0; i < same.GetVertexCount(); ++i)
            EXPECT_EQ(piece->GetVertexPoint(i), same.GetVertexPoint(i)) << i;
    }

    LWWorktopConnectorsList list(fWorktop);
    list.AppendAllNumbered({Connector(0), Connector(1)}, -1);
    // This object has neither placed nor dropped anything, so rewriting must give the stored list
    // back with its numbers unchanged.
    WorktopPieces(fWorktop, fEdges.get(), false).RewriteConnectorList();
    WorktopAccessoryEntries stored;
    list.ReadAll(stored);
    EXPECT_EQ((std::vector<int>{0, 1}), Numbers(stored));
}

}  // namespace
