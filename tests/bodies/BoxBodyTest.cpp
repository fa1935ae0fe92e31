/*
 * Checks the state a BoxBody carries around its geometry: defaults, notch, colour sets, textures,
 * reference frame, class name, ring order and bounds. The tests run on the host fixture because a
 * body's colours start from the drawing's defaults. Faces are named in two ways here: setters such
 * as SetNotch() take face numbers 0 to 5, while the lookups by face code use the number plus one.
 * Bounds are stored values that a test must refresh with UpdateBounds() after changing edges.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BodyFixtures.h"
#include "bodies/BoxBody.h"
#include "host/document/HostDrawing.h"
#include "HostFixture.h"

namespace {

class BoxBodyTest : public HostFixture {};

ObjectColors Colours(uint16_t a, uint16_t b, uint16_t c, uint16_t d) { return ObjectColors{a, b, c, d}; }

}  // namespace

TEST_F(BoxBodyTest, FreshBody)
{
    // Set before the body is made, so that its colours can come from these defaults; four
    // different values would show any swapped member.
    host().drawing().SetDefaultColors(Colours(1, 2, 3, 4));
    BoxBody body;
    // 6 lies just past the face numbers 0 to 5 and means that there is no notch.
    EXPECT_EQ(body.GetNotchFace(), 6);
    EXPECT_EQ(body.GetNotchReferenceFace(), 6);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(body.GetEdgeLine(k).GetSegmentCount(), 0);
    // The texture flag is off on a fresh body, so both lookups answer null.
    EXPECT_EQ(body.GetTexture0(), nullptr);
    EXPECT_EQ(body.GetTextureByFaceCode(3), nullptr);
    EXPECT_EQ(body.GetColourSet5(), Colours(1, 2, 3, 4));
    EXPECT_EQ(body.GetReferenceFrame().origin.x, kUnsetCoord);
    EXPECT_EQ(body.GetPointOutputFace(), 0);
    EXPECT_STREQ(body.GetClassName(), "");
    EXPECT_EQ(body.GetReferenceFrame().ints[2], 0);
}

TEST_F(BoxBodyTest, NotchFaceNeedsWidthAndDepth)
{
    struct Case {
        double width, depth;
        int face;
    };
    // A notch counts only with a positive width and a positive depth: 5 by 3 keeps the requested
    // face 2, while a zero or negative size falls back to 6.
    const Case cases[] = {{5, 0, 6}, {5, 3, 2}, {0, 3, 6}, {-1, 3, 6}};
    for (const Case& c : cases) {
        BoxBody body;
        body.SetNotch(c.width, c.depth, 0, 2, 4);
        EXPECT_EQ(body.GetNotchFace(), c.face) << c.width << " " << c.depth;
    }
    BoxBody body;
    body.SetNotch(5, 3, 1, 2, 4);
    body.ClearNotch();
    EXPECT_EQ(body.GetNotchFace(), 6);
    EXPECT_EQ(body.GetNotchReferenceFace(), 6);
}

TEST_F(BoxBodyTest, ColourSetsByFaceCodeAndSecondPair)
{
    BoxBodyBase base;
    // Each set carries its own number as pen colour, so the penFore of a lookup tells which set
    // was chosen.
    for (int set = 0; set < 6; ++set)
        base.SetColourSet(set, Colours(set, set, 10 + set, 10 + set));
    BoxBody body;
    body.SetAppearance(base);
    // Code 3 is face 2 and gives set 2; code 5 is face 4 and gives set 0. Codes outside 1 to 6
    // also answer set 0.
    const int expectedSet[] = {0, 4, 5, 2, 3, 0, 1, 0, 0};  // codes 0 ... 7 and -1
    const int codes[] = {0, 1, 2, 3, 4, 5, 6, 7, -1};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(body.GetColourSetByFaceCode(codes[i]).penFore, expectedSet[i]) << codes[i];

    // Only the last two values replace anything: 90 and 91 must not turn up in any set.
    body.SetSecondColourPair(Colours(90, 91, 92, 93));
    for (int set = 0; set < 6; ++set) {
        const ObjectColors c = body.GetAppearance().GetColourSet(set);
        EXPECT_EQ(c, Colours(set, set, 92, 93));
    }
}

TEST_F(BoxBodyTest, FaceTexturesAreCopiedWhateverTheFlag)
{
    BoxBodyBase base;
    TextureMapping oak;
    oak.SetName("Oak");
    oak.rotation = 0.25;
    base.SetFaceTexture(3, oak);
    oak.SetName("Changed");
    EXPECT_EQ(nullptr, base.GetTexture(3)) << "the flag still hides it";
    EXPECT_EQ("Oak", base.GetStoredTexture(3).GetName().bytes()) << "a copy, not the caller's mapping";
    EXPECT_EQ(0.25, base.GetStoredTexture(3).rotation);
    // By now oak is named "Changed", so a write that slipped through for -1 or 6 would show in one
    // of the six sets below.
    for (int outside : {-1, 6})
        base.SetFaceTexture(outside, oak);
    for (int set = 0; set < 6; ++set)
        EXPECT_NE("Changed", base.GetStoredTexture(set).GetName().bytes()) << set;
}

TEST_F(BoxBodyTest, TextureFlagHidesMappingsWithoutClearing)
{
    BoxBody body;
    // The flag has to be on before the mapping is edited, since GetTexture4() gives null without
    // it.
    body.SetTextureFlag(1);
    ASSERT_NE(body.GetTexture4(), nullptr);
    body.GetTexture4()->SetName("Oak");
    body.GetTexture4()->rotation = 0.5;
    EXPECT_EQ(body.GetTextureByFaceCode(1), body.GetTexture4());
    body.SetTextureFlag(0);
    EXPECT_EQ(body.GetTexture4(), nullptr);
    // The angle is read from the stored mapping, past the flag that hides the pointer.
    EXPECT_EQ(body.GetTextureAngle4(), 0.5);
    body.SetTextureFlag(1);
    EXPECT_EQ(std::string(body.GetTexture4()->GetName().c_str()), "Oak");
}

TEST_F(BoxBodyTest, CopyTakesEveryField)
{
    BoxBody body;
    body.SetEdgeLine11(EdgeLine3D(WorldPt3(0, 0, 0), WorldPt3(0, 0, 19)));
    BodyReferenceFrame frame;
    frame.origin = WorldPt3(1, 2, 3);
    frame.alignFlag = 1;
    frame.ints[1] = 7;
    frame.doubles[2] = 2.5;
    body.SetReferenceFrame(frame);
    body.SetNotch(5, 3, 1, 2, 4);
    body.SetPartKind(12);
    body.SetReverseFlag(1);
    body.SetConstructionType(1);
    // Must run before the copy is made: the copy never updates its own bounds, so its extent of 19
    // can only have been carried over.
    body.UpdateBounds();
    std::string name = "Carcass";
    body.SetClassName(name.c_str());

    const BoxBody copy = body;
    name.assign("gone");  // the body keeps its own copy of the name
    EXPECT_STREQ(copy.GetClassName(), "Carcass");
    EXPECT_EQ(copy.GetReferenceFrame().ints[1], 7);
    EXPECT_EQ(copy.GetReferenceFrame().doubles[2], 2.5);
    EXPECT_EQ(copy.GetReferenceFrame().alignFlag, 1);
    EXPECT_EQ(copy.GetReferenceFrame().origin.y, 2);
    EXPECT_EQ(copy.GetNotchFace(), 2);
    EXPECT_EQ(copy.GetPartKind(), 12);
    EXPECT_EQ(copy.GetReverseFlag(), 1);
    EXPECT_EQ(copy.GetExtentZ(), 19);
    EXPECT_EQ(copy.GetEdgeLine11().GetEndPoint().z, 19);

    BodyReferenceFrame reset = frame;
    reset.Reset();
    EXPECT_EQ(reset.origin.x, kUnsetCoord);
    EXPECT_EQ(reset.alignFlag, 0);
    EXPECT_EQ(reset.doubles[2], 0);
    EXPECT_EQ(reset.ints[1], 7);  // the ints stay
}

TEST_F(BoxBodyTest, RingIndexAndBounds)
{
    BoxBody body;
    // Edge k starts at x = k, so the start point of an edge names it in the checks below.
    for (int k = 0; k < 12; ++k)
        body.SetEdgeLine(k, EdgeLine3D(WorldPt3(k, -k, 0), WorldPt3(k, -k, 2 * k)));
    const int edgeOfRing[12] = {2, 0, 3, 1, 6, 4, 7, 5, 8, 10, 11, 9};
    for (int ring = 0; ring < 12; ++ring)
        EXPECT_EQ(body.GetEdgeByRingIndex(ring).GetStartPoint().x, edgeOfRing[ring]);
    // Outside 0 to 11 the lookup returns an edge without segments instead of failing.
    EXPECT_EQ(body.GetEdgeByRingIndex(12).GetSegmentCount(), 0);
    EXPECT_EQ(body.GetEdgeByRingIndex(-1).GetSegmentCount(), 0);
    body.SetEdgeByRingIndex(12, EdgeLine3D());
    body.SetEdgeByRingIndex(11, EdgeLine3D(WorldPt3(-3, 0, 0), WorldPt3(0, 0, 0)));
    EXPECT_EQ(body.GetEdgeLine9().GetStartPoint().x, -3);

    // Edge 9 now supplies the minimum x of -3, while edge 11 gives x = 11, y = -11 and z = 2 * 11
    // = 22. The largest y is 0, hence the extent of 11.
    body.UpdateBounds();
    EXPECT_EQ(body.GetMinX(), -3);
    EXPECT_EQ(body.GetMaxX(), 11);
    EXPECT_EQ(body.GetMinY(), -11);
    EXPECT_EQ(body.GetMaxZ(), 22);
    EXPECT_EQ(body.GetExtentY(), 11);
    // The extents are the spans between the bounds, wherever the body lies.
    BoxBody away = MakeBox(-40, -10, 100, 250, 5, 24);
    away.UpdateBounds();
    EXPECT_EQ((std::vector<double>{30, 150, 19}),
              (std::vector<double>{away.GetExtentX(), away.GetExtentY(), away.GetExtentZ()}));

    BoxBody empty;
    // Without any segment the bounds come out as zero, not as leftover start values of a search.
    empty.UpdateBounds();
    EXPECT_EQ(empty.GetMinX(), 0);
    EXPECT_EQ(empty.GetExtentZ(), 0);
}
