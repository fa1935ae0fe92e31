/*
 * Exercises a ring of points and a list of valued vertices, both directly and through a round trip
 * of bytes. Square() supplies the 100 x 50 ring, and the expected segment and point numbers follow
 * from the order in which it appends its corners. Written() turns either kind of list into bytes,
 * which the last two tests hand to a reader, whole, shortened or with a changed count. Each test
 * builds its own lists, so the tests do not depend on one another's order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fronts/drawing/SegmentVertices.h"
#include "geometry/VWPolyLine.h"
#include "hostobjects/objects/VWAuxObject.h"

namespace {

// Segment i runs from point i to the next one, so AB is 0, BC 1, CD 2 and the closing side DA 3.
// The list comes back by value, so a test may change its copy.
SegmentVertices Square()
{
    SegmentVertices v;
    v.Append(WorldPt(0, 0));     // A
    v.Append(WorldPt(100, 0));   // B
    v.Append(WorldPt(100, 50));  // C
    v.Append(WorldPt(0, 50));    // D
    return v;
}

// Runs the same Write twice: the sizer only measures, the writer then fills the buffer. Both
// passes must put out the same fields.
template <class List>
std::vector<uint8_t> Written(const List& list)
{
    VWAuxObjectSizer sizer;
    list.Write(sizer);
    // The writer gets a start pointer and no end, so the buffer needs its full size before the
    // second pass.
    std::vector<uint8_t> bytes(size_t(sizer.GetSize()));
    VWAuxObjectWriter writer(bytes.data());
    list.Write(writer);
    return bytes;
}

TEST(SegmentVerticesTest, SegmentsCloseTheRingAndRotationStartsAtThePoint)
{
    const SegmentVertices v = Square();
    // The last segment wraps: it starts at D (0, 50) and ends at point 0, A (0, 0).
    const VWPolyLine last = v.GetSegment(3);
    ASSERT_EQ(2, last.GetVertexCount());
    EXPECT_EQ(0, last.GetVertexPoint(0).x);
    EXPECT_EQ(50, last.GetVertexPoint(0).y);
    EXPECT_EQ(0, last.GetVertexPoint(1).x);
    EXPECT_EQ(0, last.GetVertexPoint(1).y);
    // Segment numbers do not wrap: 4, one past the last, and -1 both give an empty polyline.
    EXPECT_EQ(0, v.GetSegment(4).GetVertexCount());
    EXPECT_EQ(0, v.GetSegment(-1).GetVertexCount());

    SegmentVertices r = Square();
    // Point 2 is C, so C, D, A, B follow: the ring order stays, only the start moves.
    r.RotateToStart(2);
    ASSERT_EQ(4, r.GetCount());
    const WorldPt expected[4] = {WorldPt(100, 50), WorldPt(0, 50), WorldPt(0, 0), WorldPt(100, 0)};
    for (int16_t i = 0; i < 4; ++i) {
        EXPECT_EQ(expected[i].x, r.GetPoint(i).x) << i;
        EXPECT_EQ(expected[i].y, r.GetPoint(i).y) << i;
    }
    // Outside the list nothing changes.
    r.RotateToStart(4);
    r.RotateToStart(-1);
    EXPECT_EQ(100, r.GetPoint(0).x);
    EXPECT_EQ(4, r.GetCount());
}

TEST(SegmentVerticesTest, PointSearchesUseTheToleranceRelativeAwayFromZero)
{
    SegmentVertices v;
    v.Append(WorldPt(5, 5));
    v.Append(WorldPt(100, 0));
    v.Append(WorldPt(0, 0));
    // At x = 100 a gap of 5e-7 matches and 2e-6 does not, which is 5e-9 and 2e-8 of the
    // coordinate. Around 0 the same two figures apply as plain distances.
    const struct {
        WorldPt p;
        bool found;
        int16_t index;
    } cases[] = {
        {WorldPt(100.0000005, 0), true, 1},
        {WorldPt(100.000002, 0), false, -1},
        {WorldPt(5e-9, 0), true, 2},
        {WorldPt(2e-8, 0), false, -1},
    };
    for (const auto& c : cases) {
        // Reset for each case, because a miss is expected to show -1 here as well as return false.
        int16_t index = -1;
        EXPECT_EQ(c.found, v.FindPoint(c.p, index)) << c.p.x;
        EXPECT_EQ(c.index, index) << c.p.x;
        EXPECT_EQ(c.found, v.ContainsPoint(c.p)) << c.p.x;
    }
    // The nearest search has no tolerance: (100, 0) wins at about 10 units away. An empty list
    // answers -1.
    EXPECT_EQ(1, v.FindNearestPoint(WorldPt(90, 1)));
    EXPECT_EQ(-1, SegmentVertices().FindNearestPoint(WorldPt(0, 0)));

    VWPolyLine inner;
    inner.AddVertex(WorldPt(20, 0));
    inner.AddVertex(WorldPt(60, 0));
    int16_t at = -1;
    EXPECT_TRUE(Square().FindSegmentContaining(inner, at));
    EXPECT_EQ(0, at);
    // Starts on AB but runs to x = 120, past B at 100; a partial overlap is not containment.
    VWPolyLine beyond;
    beyond.AddVertex(WorldPt(20, 0));
    beyond.AddVertex(WorldPt(120, 0));
    EXPECT_FALSE(Square().FindSegmentContaining(beyond, at));
}

// A piece of each side, either way round, is found in that side's segment; one off the sides in none.
TEST(SegmentVerticesTest, EachSidesPieceIsFoundInItsOwnSegment)
{
    // The third piece ends exactly on corner C, so a segment's ends count as part of it. The sixth
    // lies inside the square on no side, and the last leaves BC at y = 50.
    const struct {
        WorldPt a, b;
        int16_t index;
    } cases[] = {
        {WorldPt(20, 0), WorldPt(60, 0), 0},    {WorldPt(100, 10), WorldPt(100, 40), 1},
        {WorldPt(100, 40), WorldPt(100, 50), 1}, {WorldPt(80, 50), WorldPt(30, 50), 2},
        {WorldPt(0, 40), WorldPt(0, 5), 3},      {WorldPt(50, 10), WorldPt(60, 10), -1},
        {WorldPt(100, 10), WorldPt(100, 60), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.x << "," << c.a.y << " - " << c.b.x << "," << c.b.y);
        VWPolyLine piece;
        piece.AddVertex(c.a);
        piece.AddVertex(c.b);
        int16_t at = -1;
        EXPECT_EQ(c.index >= 0, Square().FindSegmentContaining(piece, at));
        EXPECT_EQ(c.index, at);
    }
}

TEST(SegmentVerticesTest, ARotationHoldsTheCornersFromAnotherStart)
{
    VWPolyLine rotated;
    for (const WorldPt& p : {WorldPt(100, 0), WorldPt(100, 50), WorldPt(0, 50), WorldPt(0, 0)})
        rotated.AddVertex(p);
    EXPECT_TRUE(Square().IsRotationOf(rotated));
    VWPolyLine same;
    // This copy starts at A like the square itself, whereas the one above starts at B.
    Square().AddToPolyline(same);
    EXPECT_FALSE(Square().IsRotationOf(same)) << "the same start is no rotation";
    EXPECT_FALSE(SegmentVertices().IsRotationOf(rotated));
}

TEST(SegmentVerticesTest, WrittenListsReadBackAppended)
{
    const std::vector<uint8_t> bytes = Written(Square());
    SegmentVertices read;
    // A point already in the list shows that Read appends: 1 + 4 = 5 points, with written point i
    // at i + 1.
    read.Append(WorldPt(7, 7));
    VWAuxObjectReader reader(bytes.data(), bytes.data() + bytes.size(), 1);
    read.Read(reader);
    ASSERT_EQ(5, read.GetCount());
    EXPECT_EQ(7, read.GetPoint(0).x);
    for (int16_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Square().GetPoint(i).x, read.GetPoint(int16_t(i + 1)).x);
        EXPECT_EQ(Square().GetPoint(i).y, read.GetPoint(int16_t(i + 1)).y);
    }

    ValuedVertexList list;
    list.Append(ValuedVertex(WorldPt(1, 2), 3.5, 1));
    list.Append(ValuedVertex(WorldPt(-4, 5), -6, 0));
    const std::vector<uint8_t> listBytes = Written(list);
    ValuedVertexList again;
    VWAuxObjectReader listReader(listBytes.data(), listBytes.data() + listBytes.size(), 1);
    again.Read(listReader);
    ASSERT_EQ(2, again.GetCount());
    EXPECT_EQ(-4, again.GetVertex(1).GetPoint().x);
    EXPECT_EQ(-6, again.GetVertex(1).GetValue());
    EXPECT_EQ(1, again.GetVertex(0).GetFlag());
    EXPECT_EQ(nullptr, again.GetVertexAt(2));
}

TEST(SegmentVerticesTest, ReadsStopWhereTheDataEnds)
{
    // A count of 3 with one point: one point read. A negative count: none.
    std::vector<uint8_t> bytes = Written(Square());
    // The count takes the first two bytes, high byte first, so this turns 4 into 3.
    bytes[1] = 3;
    // Keeps the count, one whole point of 16 bytes and half of the next, which must not be added.
    bytes.resize(2 + 16 + 8);
    SegmentVertices v;
    VWAuxObjectReader reader(bytes.data(), bytes.data() + bytes.size(), 1);
    v.Read(reader);
    EXPECT_EQ(1, v.GetCount());
    // Bytes follow the count, so the list stays empty because of the negative count and not for
    // want of data.
    const uint8_t negative[] = {0xFF, 0xFE, 0, 0, 0, 0, 0, 0, 0, 0};
    ValuedVertexList list;
    VWAuxObjectReader negativeReader(negative, negative + sizeof negative, 1);
    list.Read(negativeReader);
    EXPECT_FALSE(list.HasVertices());

    // The count never wraps: at most 32767 points.
    SegmentVertices many;
    // The counter is an int because an int16_t could not reach 32770. The last three appends are
    // dropped.
    for (int i = 0; i < 32770; ++i)
        many.Append(WorldPt(i, 0));
    EXPECT_EQ(32767, many.GetCount());
    const std::vector<uint8_t> manyBytes = Written(many);
    SegmentVertices back;
    VWAuxObjectReader manyReader(manyBytes.data(), manyBytes.data() + manyBytes.size(), 1);
    back.Read(manyReader);
    EXPECT_EQ(32767, back.GetCount());
}

}  // namespace
