/*
 * Checks how the edges of a worktop outline get their kinds (front, back, left, right, or 0 for
 * undefined), keep them and pass them on to the side lines. Edge i runs from vertex i to the next
 * one and the last edge closes the outline, so neighbours and side lines wrap round the end of the
 * list. Most tests work on lists in memory; the cache test writes kinds, vertices and box corners
 * to a record on an owner object and reads them back through a second cache. Kinds and vertices
 * belong together pair by pair.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HostFixture.h"
#include "geometry/VWPolyLine3D.h"
#include "host/document/HostDrawing.h"
#include "worktop/WorktopSegments.h"

namespace {

using Kinds = std::vector<int16_t>;
constexpr int16_t F = kWorktopEdgeFront, B = kWorktopEdgeBack, L = kWorktopEdgeLeft, R = kWorktopEdgeRight;

VWPolyLine Polygon(const std::vector<WorldPt>& points) { return VWPolyLine(points); }

const std::vector<WorldPt> kRectangle = {WorldPt(0, 0), WorldPt(0, 600), WorldPt(3000, 600), WorldPt(3000, 0)};

TEST(WorktopSegments, QuarterKindsFillAndRuns)
{
    struct Quarter {
        size_t edges;
        Kinds expected;
    };
    // A quarter of the edges, rounded down, goes to right, front and left in turn, and back takes
    // the rest: 5 edges give 1, 1, 1 and 2, while 3 edges give a quarter of 0 and so back alone.
    for (const Quarter& row : {Quarter{5, {R, F, L, B, B}}, Quarter{8, {R, R, F, F, L, L, B, B}},
                               Quarter{3, {B, B, B}}}) {
        WorktopSegments segments(Kinds(row.edges, 0));
        segments.AssignQuarterKinds();
        EXPECT_EQ(row.expected, segments.GetKinds()) << row.edges;
    }

    struct Fill {
        Kinds kinds;
        Kinds expected;
    };
    // An undefined edge takes the kind before it when the next defined kind follows directly in
    // the cycle right, front, left, back. When one kind is missing in between, it takes that one:
    // B, 0, F gives R and F, 0, B gives L. With no defined kind at all the list stays as it is.
    for (const Fill& row : {Fill{{R, 0, 0, F, L, B}, {R, R, R, F, L, B}}, Fill{{B, 0, F, L}, {B, R, F, L}},
                            Fill{{0, 0, 0}, {0, 0, 0}}, Fill{{F, 0, B, 0}, {F, L, B, R}}}) {
        WorktopSegments segments(row.kinds);
        segments.FillUndefinedKinds();
        EXPECT_EQ(row.expected, segments.GetKinds());
    }

    // Runs of F start at 2 and at 6, and the later start counts; -1 stands for a kind that does
    // not occur.
    EXPECT_EQ(6, WorktopSegments({L, L, F, F, R, B, F}).LastRunStart(F));
    EXPECT_EQ(1, WorktopSegments({L, F, F, R}).LastRunStart(F));
    EXPECT_EQ(0, WorktopSegments({F, F, R}).LastRunStart(F));
    EXPECT_EQ(-1, WorktopSegments({L, B, R}).LastRunStart(F));

    EXPECT_FALSE(WorktopSegments({F, B, L, L}).HasAllFourKinds());
    EXPECT_TRUE(WorktopSegments({R, F, L, B}).HasAllFourKinds());

    // The neighbours wrap round: before edge 0 comes edge 3, and after edge 3 comes edge 0. The
    // Defined variants also step over the 0 at edge 1, and they give 0 when the list holds no kind
    // at all, instead of searching on.
    WorktopSegments wrap({R, 0, F, L});
    EXPECT_EQ(L, wrap.PreviousKind(0));
    EXPECT_EQ(R, wrap.NextKind(3));
    EXPECT_EQ(R, wrap.PreviousDefinedKind(2));
    EXPECT_EQ(F, wrap.NextDefinedKind(0));
    EXPECT_EQ(0, WorktopSegments({0, 0}).NextDefinedKind(1));
    EXPECT_EQ("Linke Kante", WorktopSegments::KindText(L).view());
    EXPECT_TRUE(WorktopSegments::KindText(7).IsEmpty());
}

TEST(WorktopSegments, RotateBothWaysAndSideLines)
{
    struct Rotation {
        int start;
        bool reverse;
        Kinds expected;
    };
    // The start counts from 1, and 0 means the last edge. In reverse the list begins with the edge
    // before the start and runs down: start 3 gives 2, 1, 5, 4, 3, as when the outline is walked
    // backwards from its third vertex.
    for (const Rotation& row : {Rotation{3, false, {3, 4, 5, 1, 2}}, Rotation{3, true, {2, 1, 5, 4, 3}},
                                Rotation{0, false, {5, 1, 2, 3, 4}}, Rotation{1, false, {1, 2, 3, 4, 5}}}) {
        WorktopSegments segments({1, 2, 3, 4, 5});
        segments.RotateKinds(row.start, row.reverse);
        EXPECT_EQ(row.expected, segments.GetKinds()) << row.start << row.reverse;
    }
    WorktopSegments empty;
    empty.RotateKinds(2, true);
    EXPECT_EQ(0, empty.GetCount());

    const WorktopSegments kinds({R, F, L, B});
    const VWPolyLine outline = Polygon(kRectangle);
    struct Side {
        int16_t kind;
        std::vector<int16_t> vertices;
    };
    // Edge i gives the vertices i and i + 1; back is the closing edge 3 and so runs from vertex 3
    // to vertex 0.
    for (const Side& side : {Side{F, {1, 2}}, Side{L, {2, 3}}, Side{B, {3, 0}}, Side{R, {0, 1}}}) {
        VWPolyLine3D line;
        kinds.BuildSideLine(line, outline, side.kind);
        ASSERT_EQ(int16_t(side.vertices.size()), line.GetVertexCount()) << side.kind;
        for (size_t i = 0; i < side.vertices.size(); ++i) {
            const WorldPt p = outline.GetVertexPoint(side.vertices[i]);
            EXPECT_TRUE(line.GetVertexPoint(int16_t(i)) == WorldPt3(p.x, p.y, 0)) << side.kind;
        }
    }
    // A run across the closing edge is one line from its last-edge start, no vertex twice.
    VWPolyLine3D front;
    WorktopSegments({F, L, B, F}).BuildSideLine(front, outline, F);
    ASSERT_EQ(3, front.GetVertexCount());
    EXPECT_TRUE(front.GetVertexPoint(0) == WorldPt3(3000, 0, 0));
    EXPECT_TRUE(front.GetVertexPoint(2) == WorldPt3(0, 600, 0));
    VWPolyLine3D all;
    // With one kind all round, the line stops before it would repeat its first vertex: 4 points,
    // not 5.
    WorktopSegments({F, F, F, F}).BuildSideLine(all, outline, F);
    EXPECT_EQ(4, all.GetVertexCount());

    WorktopSegments fromLines;
    VWPolyLine3D two, three;
    two.AddVertex(WorldPt3(0, 0, 0));
    two.AddVertex(WorldPt3(1, 0, 0));
    three.AddVertex(WorldPt3(0, 0, 0));
    three.AddVertex(WorldPt3(1, 0, 0));
    three.AddVertex(WorldPt3(2, 0, 0));
    // A line of n vertices stands for n - 1 edges, so the front with three gives two. The kinds
    // come out in the order left, front, right, back, not in that of the arguments.
    fromLines.SetFromSideLines(three, two, two, two);
    EXPECT_EQ(Kinds({L, F, F, R, B}), fromLines.GetKinds());
}

// Two outlines are the same when each vertex lies within 1e-7 of its counterpart on both axes, the bound
// included; one vertex out on either axis, or a vertex more, makes them differ.
TEST(WorktopSegments, OutlinesAreEqualVertexByVertexWithin1e7)
{
    const struct {
        double dx, dy;
        bool equal;
    } cases[] = {{0, 0, true},    {1e-7, 0, true},  {0, 1e-7, true},  {-1e-7, 1e-7, true},
                 {2e-7, 0, false}, {0, -2e-7, false}, {1e-3, 1e-3, false}};
    for (const auto& c : cases) {
        std::vector<WorldPt> moved = kRectangle;
        moved[0] = WorldPt(c.dx, c.dy);  // from the origin: the distances are exact
        EXPECT_EQ(c.equal, WorktopSegments::OutlinesEqual(Polygon(kRectangle), Polygon(moved))) << c.dx << " " << c.dy;
        EXPECT_EQ(c.equal, WorktopSegments::OutlinesEqual(Polygon(moved), Polygon(kRectangle))) << c.dx << " " << c.dy;
    }
    std::vector<WorldPt> more = kRectangle;
    more.push_back(kRectangle.front());
    EXPECT_FALSE(WorktopSegments::OutlinesEqual(Polygon(kRectangle), Polygon(more)));
}

TEST(WorktopSegments, AlignToTheCurrentOutline)
{
    const VWPolyLine current = Polygon(kRectangle);
    struct Case {
        const char* what;
        std::vector<WorldPt> stored;
        Kinds expected;
    };
    const WorldPt d(500, 200);
    std::vector<WorldPt> shifted;
    for (const WorldPt& p : kRectangle)
        shifted.push_back(p + d);
    std::vector<WorldPt> reversed(kRectangle.rbegin(), kRectangle.rend());
    // The kinds are rearranged only where the stored outline runs the other way; for the moved
    // outline and for a different shape they stay as given.
    const Case cases[] = {
        {"same", kRectangle, {R, F, L, B}},
        {"shifted", shifted, {R, F, L, B}},
        // Stored backwards: edge j of the current outline is stored edge 2 - j, the closing edge stays.
        {"reversed", reversed, {R, F, L, B}},
        {"other", {WorldPt(0, 0), WorldPt(0, 1), WorldPt(1, 1), WorldPt(1, 0)}, {R, F, L, B}},
    };
    for (const Case& c : cases) {
        SegmentVertices stored;
        for (const WorldPt& p : c.stored)
            stored.Append(p);
        WorktopSegments kinds({R, F, L, B});
        // Walked backwards, stored edge 2 lies on current edge 0 and stored edge 0 on current edge
        // 2, so L, F, R, B must come out as R, F, L, B.
        if (std::string(c.what) == "reversed")
            kinds = WorktopSegments({L, F, R, B});
        kinds.AlignToOutline(stored, current);
        EXPECT_EQ(c.expected, kinds.GetKinds()) << c.what;
        // Alignment also rewrites the stored vertices: in each case they end up as those of the
        // current outline.
        ASSERT_EQ(4, stored.GetCount()) << c.what;
        for (int16_t i = 0; i < 4; ++i)
            EXPECT_TRUE(WorktopSegments::OutlinesEqual(Polygon({stored.GetPoint(i)}), Polygon({current.GetVertexPoint(i)})))
                << c.what << i;
    }
}

class WorktopSegmentCacheTest : public HostFixture {};

TEST_F(WorktopSegmentCacheTest, RecordRoundTripsAndRefusesWhatDoesNotFit)
{
    hostdoc::HostDrawing& d = host().drawing();
    const VWObjectHandle owner(d.CreatePolygon());
    SegmentVertices vertices, corners;
    for (const WorldPt& p : kRectangle) {
        vertices.Append(p);
        // Moved by (1,1), so that corners read back in place of vertices would show.
        corners.Append(p + WorldPt(1, 1));
    }
    WorktopSegmentCache cache(owner);
    cache.SetAll(WorktopSegments({R, F, L, B}), vertices, corners, true);

    WorktopSegmentCache loaded(owner);
    loaded.LoadFromOwner();
    ASSERT_TRUE(loaded.HasKinds());
    WorktopSegments kinds;
    SegmentVertices readVertices, readCorners;
    loaded.CopyKindsTo(kinds);
    loaded.CopyVerticesTo(readVertices);
    loaded.CopyBoxCornersTo(readCorners);
    EXPECT_EQ(Kinds({R, F, L, B}), kinds.GetKinds());
    ASSERT_EQ(4, readVertices.GetCount());
    ASSERT_EQ(4, readCorners.GetCount());
    EXPECT_TRUE(readVertices.GetPoint(2) == WorldPt(3000, 600));
    EXPECT_TRUE(readCorners.GetPoint(3) == WorldPt(3001, 1));
    EXPECT_TRUE(loaded.IsAligned());

    // Lists of different lengths keep the common length.
    WorktopSegmentCache pairs(owner);
    pairs.SetPairs(vertices, WorktopSegments({F, B}));
    SegmentVertices paired;
    pairs.CopyVerticesTo(paired);
    EXPECT_EQ(2, paired.GetCount());

    // An owner without the record and payloads that do not fit leave the cache empty.
    WorktopSegmentCache none(VWObjectHandle(d.CreatePolygon()));
    none.LoadFromOwner();
    EXPECT_FALSE(none.HasKinds());
    const std::vector<std::vector<uint8_t>> refused = {
        {0x00, 0x02, 0x00, 0x01},                     // two kinds, one stored
        {0xFF, 0xFF},                                 // negative count
        {0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00},   // a vertex cut short
        {0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x01},   // no corner count
        {0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x7F, 0xF8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x00},
        // No kinds, yet a vertex and a corner: the kinds and the outline would disagree.
        {0x00, 0x00, 0x00, 0x01, 0x40, 0x59, 0, 0, 0, 0, 0, 0, 0x40, 0x59, 0, 0, 0, 0, 0, 0, 0x01,
         0x00, 0x01, 0x40, 0x59, 0, 0, 0, 0, 0, 0, 0x40, 0x59, 0, 0, 0, 0, 0, 0},
    };
    for (const std::vector<uint8_t>& bytes : refused) {
        // A new cache for each row, so that nothing left from an earlier payload can sway the
        // checks.
        WorktopSegmentCache bad;
        VWAuxObjectReader reader(bytes.data(), bytes.data() + bytes.size(), 1);
        bad.Read(reader);
        EXPECT_FALSE(bad.HasKinds()) << bytes.size();
        SegmentVertices badVertices, badCorners;
        bad.CopyVerticesTo(badVertices);
        bad.CopyBoxCornersTo(badCorners);
        // Both lists must be empty, not just the kinds: what was read before the bad spot must not
        // stay behind.
        EXPECT_EQ(0, badVertices.GetCount() + badCorners.GetCount()) << bytes.size();
        EXPECT_FALSE(bad.IsAligned()) << bytes.size();
    }
}

}  // namespace
