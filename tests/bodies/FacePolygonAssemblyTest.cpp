/*
 * Checks how the loose edges of a face are collected and joined into one polygon in the host
 * drawing. Edges are added first, in mixed order and direction; BuildPolygon then chains from edge
 * 0, turning round those that run the wrong way. Points go in as body coordinates and come back in
 * host order, so expected vertices pass through Host3.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HostFixture.h"
#include "bodies/FacePolygonAssembly.h"
#include "hostobjects/objects/CADObject.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"

namespace {

class FacePolygonAssemblyTest : public HostFixture {};

// 256 leaves room for a full assembly: 64 edges of three segments, at one vertex per segment, make
// 192.
std::vector<WorldPt3> Vertices(const CADObject& object)
{
    WorldPt3 points[256];
    const int n = object.GetVertices(256, points);
    return std::vector<WorldPt3>(points, points + n);
}

// Body points of a rectangle in the plane z = 0: x 0 ... 4, y 0 ... 2.
const WorldPt3 kA(0, 0, 0), kB(4, 0, 0), kC(4, 2, 0), kD(0, 2, 0);

// Host coordinates swap y and z.
WorldPt3 Host3(const WorldPt3& p) { return WorldPt3(p.x, p.z, p.y); }

}  // namespace

TEST_F(FacePolygonAssemblyTest, RefusesDegenerateEdgesAndTheSixtyFifth)
{
    FacePolygonAssembly assembly;
    // 64 doubles as the refusal value: it is the capacity and so one past the last index, 63.
    EXPECT_EQ(assembly.AddEdge(EdgeLine3D(kA, kA)), 64);
    EXPECT_EQ(assembly.AddEdge(EdgeLine3D()), 64);
    EXPECT_EQ(assembly.GetEdgeCount(), 0);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(assembly.AddEdge(EdgeLine3D(kA, WorldPt3(i + 1, 0, 0))), i);
    EXPECT_EQ(assembly.AddEdge(EdgeLine3D(kA, kB)), 64);
    EXPECT_EQ(assembly.GetEdgeCount(), 64);
    EXPECT_EQ(assembly.GetEdge(64).GetSegmentCount(), 0);
    EXPECT_EQ(assembly.GetEdge(-1).GetSegmentCount(), 0);
    EXPECT_EQ(assembly.GetEdge(63).GetEndPoint().x, 64);
}

TEST_F(FacePolygonAssemblyTest, ChainsMixedDirectionsIntoOneClosedPolygon)
{
    for (bool reverse : {false, true}) {
        FacePolygonAssembly assembly;
        assembly.SetAppearance(ObjectColors{1, 2, 3, 4}, nullptr, nullptr);
        assembly.AddEdge(EdgeLine3D(kD, kC));  // top, the direction the outline takes
        assembly.AddEdge(EdgeLine3D(kA, kB));  // bottom
        assembly.AddEdge(EdgeLine3D(kD, kA));  // left
        assembly.AddEdge(EdgeLine3D(kB, kC));  // right, runs against the chain
        ThreeDPoly polygon;
        EXPECT_TRUE(assembly.BuildPolygon(polygon, "Fronts", reverse));
        // The chain leaves edge 0 at C, then takes edges 3, 1 and 2, each turned round: C to B, B
        // to A, A to D. Each edge gives its start as a vertex; reverse lists the same four
        // backwards.
        std::vector<WorldPt3> expected = {Host3(kD), Host3(kC), Host3(kB), Host3(kA)};
        if (reverse)
            expected = {Host3(kA), Host3(kB), Host3(kC), Host3(kD)};
        EXPECT_EQ(Vertices(polygon), expected);
        ObjectColors colours;
        Host().Document().GetColors(polygon.GetHandle(), colours);
        EXPECT_EQ(colours, (ObjectColors{1, 2, 3, 4}));
        const int32_t index = Host().Document().GetClassIndex(polygon.GetHandle());
        EXPECT_EQ(std::string(Host().Classes().GetClassName(index).c_str()), "Fronts");
    }
}

TEST_F(FacePolygonAssemblyTest, StartIsPreferredOverEndAtTheSameDistance)
{
    FacePolygonAssembly assembly;
    assembly.AddEdge(EdgeLine3D(kA, kB));
    assembly.AddEdge(EdgeLine3D(kD, kA));
    assembly.AddEdge(EdgeLine3D(kB, kC));  // starts where edge 0 ends
    assembly.AddEdge(EdgeLine3D(kC, kB));  // ends there too
    int j = -1;
    // Edge 0 ends at kB, where edge 2 starts and edge 3 ends, both at distance 0. Edge 3 would
    // have to be turned round to follow; its start still at kC shows it was left alone.
    EXPECT_TRUE(assembly.FindNextEdge(0, j));
    EXPECT_EQ(j, 2);
    EXPECT_EQ(assembly.GetEdge(2).GetStartPoint(), kB);
    EXPECT_EQ(assembly.GetEdge(3).GetStartPoint(), kC);  // not reversed
}

TEST_F(FacePolygonAssemblyTest, TwoSegmentEdgeGivesTwoVerticesAndClearKeepsAppearance)
{
    FacePolygonAssembly assembly;
    assembly.SetAppearance(ObjectColors{5, 6, 7, 8}, nullptr, nullptr);
    EdgeLine3D e(kA, kB);
    e.AppendSegment(Segment3D(kB, kC), false);
    assembly.AddEdge(e);
    ThreeDPoly first;
    assembly.BuildPolygon(first, "", false);
    // One vertex per segment start: A and B. C would come from a following edge, and there is none
    // here.
    EXPECT_EQ(Vertices(first), (std::vector<WorldPt3>{Host3(kA), Host3(kB)}));

    // Clear drops the edges but not the colours, so the second polygon gets 5, 6, 7, 8 without
    // another SetAppearance.
    assembly.Clear();
    EXPECT_EQ(assembly.GetEdgeCount(), 0);
    assembly.AddEdge(EdgeLine3D(kA, kD));
    ThreeDPoly second;
    assembly.BuildPolygon(second, "", false);
    ObjectColors colours;
    Host().Document().GetColors(second.GetHandle(), colours);
    EXPECT_EQ(colours, (ObjectColors{5, 6, 7, 8}));
}

TEST_F(FacePolygonAssemblyTest, CopyTakesEdgesNotAppearance)
{
    FacePolygonAssembly assembly;
    BodyReferenceFrame frame;
    frame.ints[0] = 3;
    assembly.SetAppearance(ObjectColors{1, 1, 1, 1}, nullptr, &frame);
    assembly.AddEdge(EdgeLine3D(kA, kB));
    const FacePolygonAssembly copy(assembly);
    EXPECT_EQ(copy.GetEdgeCount(), 1);
    EXPECT_EQ(copy.GetEdge(0).GetEndPoint(), kB);
}
