#include <gtest/gtest.h>

#include "BodyFixtures.h"
#include "core/text/PlaneGeometry.h"

namespace {

struct Span {
    double low, high;
};

Span SpanOf(BoxBody b, int axis)
{
    b.UpdateBounds();
    if (axis == 0)
        return {b.GetMinX(), b.GetMaxX()};
    if (axis == 1)
        return {b.GetMinY(), b.GetMaxY()};
    return {b.GetMinZ(), b.GetMaxZ()};
}

double Coordinate(const WorldPt3& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

// Every edge of a layer of the box 0 ... 10, 0 ... 20, 0 ... 4 runs between the corners of the box its span
// along axis makes: a layer of a box is a box, the cross edges cut to the layer's thickness.
void ExpectBoxOfSpan(const BoxBody& layer, int axis, Span span)
{
    double s[6] = {0, 10, 0, 20, 0, 4};
    s[2 * axis] = span.low;
    s[2 * axis + 1] = span.high;
    const BoxBody want = MakeBox(s[0], s[1], s[2], s[3], s[4], s[5]);
    for (int k = 0; k < 12; ++k) {
        const WorldPt3 a = layer.GetEdgeLine(k).GetStartPoint(), b = layer.GetEdgeLine(k).GetEndPoint();
        EXPECT_NEAR(Distance(a, want.GetEdgeLine(k).GetStartPoint()) + Distance(b, want.GetEdgeLine(k).GetEndPoint()),
                    0, 1e-9)
            << "edge " << k << ": (" << a.x << " " << a.y << " " << a.z << ") to (" << b.x << " " << b.y << " "
            << b.z << ")";
    }
}

}  // namespace

TEST(BoxBodyLayers, OffsetAndInsetLayersOfEveryFace)
{
    // Box x 0 ... 10, y 0 ... 20, z 0 ... 4; layers of thickness 1.
    struct Case {
        int face, axis;
        int faceEdge, oppositeEdge;  // an edge of face N and its partner
        Span offset, inset;
        double faceNAtOffset, faceNAtInset;
    };
    const Case cases[] = {
        {0, 1, 0, 1, {19, 20}, {20, 21}, 20, 21},
        {1, 1, 1, 0, {0, 1}, {-1, 0}, 0, -1},
        {2, 0, 2, 3, {0, 1}, {-1, 0}, 0, -1},
        {3, 0, 3, 2, {9, 10}, {10, 11}, 10, 11},
        {4, 2, 0, 4, {0, 1}, {-1, 0}, 0, -1},
        {5, 2, 4, 0, {3, 4}, {4, 5}, 4, 5},
    };
    const BoxBody box = MakeBox(0, 10, 0, 20, 0, 4);
    for (const Case& c : cases) {
        for (int mode = 0; mode < 3; ++mode) {
            SCOPED_TRACE(testing::Message() << "face " << c.face << " mode " << mode);
            BoxBody offset, inset;
            box.MakeOffsetLayer(offset, mode, c.face, 1);
            box.MakeInsetLayer(inset, mode, c.face, 1);
            EXPECT_NEAR(SpanOf(offset, c.axis).low, c.offset.low, 1e-9);
            EXPECT_NEAR(SpanOf(offset, c.axis).high, c.offset.high, 1e-9);
            EXPECT_NEAR(SpanOf(inset, c.axis).low, c.inset.low, 1e-9);
            EXPECT_NEAR(SpanOf(inset, c.axis).high, c.inset.high, 1e-9);
            ExpectBoxOfSpan(offset, c.axis, c.offset);
            ExpectBoxOfSpan(inset, c.axis, c.inset);
            EXPECT_NEAR(Coordinate(offset.GetEdgeLine(c.faceEdge).GetStartPoint(), c.axis), c.faceNAtOffset, 1e-9);
            EXPECT_NEAR(Coordinate(inset.GetEdgeLine(c.faceEdge).GetStartPoint(), c.axis), c.faceNAtInset, 1e-9);
            // The normals of the face's axis point into the layer from both faces.
            const WorldPt3 n = offset.GetEdgeLine(c.faceEdge).GetNormal(c.axis, 0);
            const WorldPt3 m = offset.GetEdgeLine(c.oppositeEdge).GetNormal(c.axis, 0);
            EXPECT_EQ(Coordinate(n, c.axis), -Coordinate(m, c.axis));
            EXPECT_EQ(Coordinate(n, c.axis), Coordinate(box.GetEdgeLine(c.faceEdge).GetNormal(c.axis, 0), c.axis));
            EXPECT_EQ(Coordinate(inset.GetEdgeLine(c.oppositeEdge).GetNormal(c.axis, 0), c.axis),
                      Coordinate(m, c.axis));
        }
    }
}

TEST(BoxBodyLayers, NegativeDistancesAndBadFaces)
{
    const BoxBody box = MakeBox(0, 10, 0, 20, 0, 4);
    BoxBody layer;
    box.MakeOffsetLayer0(layer, 0, -3);
    // Where the inset layer lies, faces in reverse order.
    EXPECT_NEAR(layer.GetEdgeLine0().GetStartPoint().y, 20, 1e-9);
    EXPECT_NEAR(layer.GetEdgeLine1().GetStartPoint().y, 23, 1e-9);
    // The stored bounds still describe the source until updated.
    BoxBody bounded = box;
    bounded.UpdateBounds();
    bounded.MakeOffsetLayer0(layer, 0, 3);
    EXPECT_EQ(layer.GetMinY(), 0);

    BoxBody untouched = MakeBox(1, 2, 1, 2, 1, 2);
    for (int face : {6, -1}) {
        box.MakeOffsetLayer(untouched, 0, face, 1);
        box.MakeInsetLayer(untouched, 0, face, 1);
    }
    EXPECT_EQ(untouched.GetEdgeLine0().GetStartPoint().x, 1);
}

TEST(BoxBodyLayers, LayerKeepsMultiSegmentOutline)
{
    BoxBody body = MakeBox(0, 10, 0, 20, 0, 4);
    for (int k = 0; k < 4; ++k) {
        EdgeLine3D e = body.GetEdgeLine(k);
        const WorldPt3 a = e.GetStartPoint(), b = e.GetEndPoint();
        const WorldPt3 third((2 * a.x + b.x) / 3, (2 * a.y + b.y) / 3, 0);
        const WorldPt3 twoThirds((a.x + 2 * b.x) / 3, (a.y + 2 * b.y) / 3, 0);
        EdgeLine3D three(a, third);
        three.AppendSegment(Segment3D(third, twoThirds), false);
        three.AppendSegment(Segment3D(twoThirds, b), false);
        for (int i = 0; i < 3; ++i)
            for (int slot = 0; slot < 3; ++slot)
                three.SetNormal(slot, i, e.GetNormal(slot, 0));
        body.SetEdgeLine(k, three);
    }
    BoxBody layer;
    body.MakeOffsetLayer4(layer, 1, 1);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(layer.GetEdgeLine(k).GetSegmentCount(), 3) << k;
    EXPECT_NEAR(layer.GetEdgeLine5().GetPoint(2).z, 1, 1e-9);
}

TEST(BoxBodyLayers, ShiftedLayersLieOutsideTheirFace)
{
    const BoxBody box = MakeBox(0, 10, 0, 20, 0, 4);
    BoxBody below, above;
    box.MakeShiftedLayer1(below, 2);
    box.MakeShiftedLayer0(above, 2);
    EXPECT_NEAR(SpanOf(below, 1).low, -2, 1e-9);
    EXPECT_NEAR(SpanOf(below, 1).high, 0, 1e-9);
    EXPECT_NEAR(below.GetEdgeLine0().GetStartPoint().y, 0, 1e-9);
    EXPECT_NEAR(SpanOf(below, 0).high, 10, 1e-9);
    EXPECT_NEAR(SpanOf(below, 2).high, 4, 1e-9);
    EXPECT_NEAR(SpanOf(above, 1).low, 20, 1e-9);
    EXPECT_NEAR(SpanOf(above, 1).high, 22, 1e-9);
    EXPECT_NEAR(above.GetEdgeLine2().GetLength(), 2, 1e-9);
}

// A drawer body under a sloping top: the top edges rise after 200, the bottom edges run straight. The cut
// measures along each edge, so the top ends where 250 of its slope is used up; face 5 runs between the
// cut points. An edge shorter than the length keeps its end.
TEST(BoxBodyLayers, CutToLengthFollowsSlopingEdges)
{
    BoxBody body = MakeBox(0, 100, 0, 50, 0, 400);
    for (int k : {8, 10}) {
        const EdgeLine3D e = body.GetEdgeLine(k);
        const double x = e.GetStartPoint().x;
        EdgeLine3D sloped(WorldPt3(x, 50, 0), WorldPt3(x, 50, 200));
        sloped.AppendSegment(Segment3D(WorldPt3(x, 50, 200), WorldPt3(x, 110, 280)), false);
        for (int i = 0; i < 2; ++i)
            for (int slot = 0; slot < 3; ++slot)
                sloped.SetNormal(slot, i, e.GetNormal(slot, 0));
        body.SetEdgeLine(k, sloped);
    }
    BoxBody cut;
    body.CutToLengthAlongOblique(cut, 250);
    const WorldPt3 top = cut.GetEdgeLine8().GetEndPoint(), bottom = cut.GetEdgeLine9().GetEndPoint();
    EXPECT_NEAR(top.y, 80, 1e-9);
    EXPECT_NEAR(top.z, 240, 1e-9);
    EXPECT_NEAR(cut.GetEdgeLine8().GetLength(), 250, 1e-9);
    EXPECT_NEAR(bottom.z, 250, 1e-9);
    EXPECT_NEAR(cut.GetEdgeLine10().GetEndPoint().z, 240, 1e-9);
    EXPECT_NEAR(cut.GetEdgeLine11().GetEndPoint().z, 250, 1e-9);
    // Face 5's ring joins the new ends and keeps its normals.
    EXPECT_NEAR(cut.GetEdgeLine4().GetStartPoint().z, 240, 1e-9);
    EXPECT_NEAR(cut.GetEdgeLine4().GetEndPoint().x, 100, 1e-9);
    EXPECT_NEAR(cut.GetEdgeLine6().GetStartPoint().z, 250, 1e-9);
    EXPECT_NEAR(cut.GetEdgeLine6().GetEndPoint().y, 80, 1e-9);
    EXPECT_NEAR(cut.GetEdgeLine7().GetEndPoint().z, 240, 1e-9);
    EXPECT_EQ(cut.GetEdgeLine5().GetNormalZ(0).z, -1);
    // Face 4 stays where it was.
    EXPECT_NEAR(cut.GetEdgeLine0().GetStartPoint().z, 0, 1e-9);

    body.CutToLengthAlongOblique(cut, 350);
    EXPECT_NEAR(cut.GetEdgeLine8().GetEndPoint().z, 280, 1e-9) << "the top is only 300 long";
    EXPECT_NEAR(cut.GetEdgeLine9().GetEndPoint().z, 350, 1e-9);
}
