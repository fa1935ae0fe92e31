/*
 * Checks how WorktopParts carries the parameters, accessories, connectors and saw cuts of one
 * worktop over to another. The fixture builds a source 3000 by 600 with one sink, one connector
 * and one cut. Each test then captures that source and either lets the captured data follow the
 * move to a target or writes it into the target and reads it back through fresh lists and caches.
 * The last test needs no drawing and checks the plain geometry of a cut against a closed outline.
 */
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "WorktopTypeFixture.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "worktop/WorktopAccessoryList.h"
#include "worktop/WorktopEdges.h"
#include "worktop/WorktopParts.h"
#include "worktop/WorktopPieces.h"

namespace {

WorktopAccessoryEntry Entry(const TXString& name, const WorldPt& at)
{
    WorktopAccessoryEntry e;
    e.SetName(name);
    e.SetArticle("A1");
    // The corners go row by row, not round the square: for a point at (100, 100) they are (100,
    // 100), (110, 100), (100, 110) and (110, 110).
    for (int i = 0; i < 4; ++i)
        e.footprint[i] = WorldPt(at.x + (i % 2) * 10, at.y + (i / 2) * 10);
    e.reference = e.placement = WorldPt3(at.x, at.y, 0);
    // These points get z 5 and the two above z 0, so the points that move differently also differ
    // in height and cannot be confused in a check.
    e.lastReference = e.lastPlacement = e.localPoint = WorldPt3(at.x, at.y, 5);
    return e;
}

WorktopSawCut Cut(const WorldPt& a, const WorldPt& b)
{
    WorktopSawCut cut;
    cut.start = WorldPt3(a.x, a.y, 0);
    cut.end = WorldPt3(b.x, b.y, 0);
    cut.name = "0";
    return cut;
}

class WorktopPartsTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        RegisterWorktopType(d());
        fSource = NewTestWorktop(d(), {{0, 0}, {0, 600}, {3000, 600}, {3000, 0}}, true);
        SetWorktopThickness(fSource, 38);
        LWWorktopAccessoryList(fSource).Append(Entry("Sink", WorldPt(100, 100)));
        // The connector goes into the same list as the sink and is told apart by its name. A
        // capture therefore counts two accessories, of which one is also a connector.
        LWWorktopAccessoryList(fSource).Append(Entry(ConnectorEntryName(3), WorldPt(0, 0)));
        WorktopSawCache cache(fSource);
        // The cut runs 10 past both long edges, at x 1000. It has to be saved, since the cache is
        // a local of this function.
        cache.AddCut(Cut(WorldPt(1000, -10), WorldPt(1000, 610)));
        cache.SaveAll();
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    VWObjectHandle fSource;
};

TEST_F(WorktopPartsTest, ATargetAtTheSameTopLeftMovesOnlyThePointsAndCutsByTheCentres)
{
    // Narrower to the right: same top-left corner, centre 500 further left.
    const VWObjectHandle target = NewTestWorktop(d(), {{0, 0}, {0, 600}, {2000, 600}, {2000, 0}}, true);
    LWWorktopEdges edges(target);
    // The edges are updated before the pieces are built on them, and both belong to the target
    // although the capture reads the source.
    edges.Update();
    WorktopPieces pieces(target, &edges, false);
    WorktopParts parts(&edges, &pieces);
    parts.Capture(fSource);
    EXPECT_EQ(38, parts.GetParameters().reals[0]);
    ASSERT_EQ(2u, parts.GetAccessories().size());
    ASSERT_EQ(1u, parts.GetConnectors().size());
    parts.FollowMove(target);
    const WorktopAccessoryEntry& sink = parts.GetAccessories()[0];
    // Footprint, reference and placement follow the top-left corner, which is (0, 600) in both
    // worktops, so they stay.
    EXPECT_EQ(WorldPt(100, 100), sink.footprint[0]);
    EXPECT_EQ(WorldPt3(100, 100, 0), sink.reference);
    EXPECT_EQ(WorldPt3(100, 100, 0), sink.placement);
    // The remaining points follow the centres, from (1500, 300) to (1000, 300): x 100 becomes -400
    // and y stays.
    EXPECT_EQ(WorldPt3(-400, 100, 5), sink.lastReference);
    EXPECT_EQ(WorldPt3(-400, 100, 5), sink.lastPlacement);
    EXPECT_EQ(WorldPt3(-400, 100, 5), sink.localPoint);
    ASSERT_EQ(1u, parts.GetSawCuts().size());
    // With pieces at hand the cut shifts by the same 500, from x 1000 to 500.
    EXPECT_EQ(WorldPt3(500, -10, 0), parts.GetSawCuts()[0].start);
    EXPECT_TRUE(parts.GetConnectors().empty()) << "joint connectors are dropped";
}

TEST_F(WorktopPartsTest, WithoutPiecesCutsStayAndApplyToKeepsTheConnectorNames)
{
    // This target has the source's centre, (1500, 300), but its left edge lies 500 further right.
    const VWObjectHandle target = NewTestWorktop(d(), {{500, 0}, {500, 600}, {2500, 600}, {2500, 0}}, true);
    LWWorktopEdges edges(target);
    edges.Update();
    {
        WorktopParts parts(&edges, nullptr);
        parts.Capture(fSource);
        // A separate copy, so PlaceConnectors works on this list and not on the one held by the
        // parts.
        WorktopSawCuts cuts = parts.GetSawCuts();
        parts.FollowMove(target);
        parts.UpdateCuts(target);
        parts.PlaceConnectors(target, cuts);
        ASSERT_EQ(1u, parts.GetSawCuts().size());
        EXPECT_EQ(WorldPt3(1000, -10, 0), parts.GetSawCuts()[0].start);
        EXPECT_EQ(1u, cuts.size());
    }
    // A new object captures the source again, so nothing the move changed above reaches the
    // target.
    WorktopParts parts(&edges, nullptr);
    parts.Capture(fSource);
    parts.ApplyTo(target);
    parts.WriteSawCuts(target);
    WorktopAccessoryEntries connectors;
    LWWorktopConnectorsList(target).ReadAll(connectors);
    // The test has to stop here on an empty list, because back() below needs an entry.
    ASSERT_FALSE(connectors.empty());
    EXPECT_EQ(ConnectorEntryName(3), connectors.back().GetName()) << "written with -1: the name kept";
    double thickness = 0;
    GetWorktopThickness(target, thickness);
    EXPECT_EQ(38, thickness);
    // A new cache loads what was stored with the target, so the count does not come from the parts
    // in memory.
    WorktopSawCache cache(target);
    cache.LoadAll();
    EXPECT_EQ(1u, cache.GetCuts().size());
    // ClearAccessories writes the fields and takes every entry away.
    parts.ClearAccessories(target);
    WorktopAccessoryEntries all;
    LWWorktopAccessoryList(target).ReadAll(all);
    EXPECT_TRUE(all.empty());
    // A worktop that had no fields written before takes them from the clearing alone.
    const VWObjectHandle fresh = NewTestWorktop(d(), {{0, 0}, {0, 600}, {2000, 600}, {2000, 0}}, true);
    LWWorktopAccessoryList(fresh).Append(Entry("Hob", WorldPt(200, 200)));
    parts.ClearAccessories(fresh);
    // Reset so that the 38 read from the first target cannot pass for this one's.
    thickness = 0;
    GetWorktopThickness(fresh, thickness);
    EXPECT_EQ(38, thickness);
    LWWorktopAccessoryList(fresh).ReadAll(all);
    EXPECT_TRUE(all.empty());
}

TEST(WorktopSawCutTests, CrossingAndEndsInside)
{
    // The first point is repeated at the end, which makes the closing side part of the vertex
    // list.
    const VWPolyLine square(std::vector<WorldPt>{{0, 0}, {0, 100}, {100, 100}, {100, 0}, {0, 0}});
    // The two answers are independent. A cut through the square crosses it with both ends outside,
    // one within it has both ends inside and crosses nothing, and one that ends exactly on two
    // sides counts as both.
    const struct Case {
        WorldPt a, b;
        bool crosses, inside;
    } cases[] = {
        {{50, -10}, {50, 110}, true, false},
        {{20, 20}, {80, 80}, false, true},
        {{0, 50}, {100, 50}, true, true},
        {{200, 0}, {300, 0}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.crosses, CutCrossesPolyline(Cut(c.a, c.b), square)) << c.a.x << "," << c.a.y;
        EXPECT_EQ(c.inside, CutHasBothEndsIn(Cut(c.a, c.b), square)) << c.a.x << "," << c.a.y;
    }
}

}  // namespace
