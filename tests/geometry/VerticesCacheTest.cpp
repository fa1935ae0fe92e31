/*
 * Checks how LWVerticesCache is filled from a polyline, compared, searched and stored. Outline()
 * supplies the four vertices whose values the tests expect. OutlineRecord wraps a cache so that it
 * can pass through an auxiliary record on a host object.
 */
#include "HostFixture.h"

#include "geometry/LWVerticesCache.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/VWAuxObject.h"

namespace {

// An outline record the way the symbol instance cache keeps its outlines.
class OutlineRecord : public VWNamedAuxObject {
public:
    OutlineRecord() : VWNamedAuxObject("Outline", MakeTag('L', 'W', 'O', 'C')) {}
    LWVerticesCache cache;
    void Write(VWAuxObjectStreamer& s) override { cache.Write(s); }
    void Read(VWAuxObjectReader& r) override { cache.Read(r); }
};

// Gives four vertices with differing types and radii and with fractional and negative coordinates.
// Each call builds a new polyline, so a test can change one copy and compare it with another.
VWPolyLine Outline()
{
    VWPolyLine p;
    p.AppendVertex(WorldPt(0, 0), 0, 0);
    p.AppendVertex(WorldPt(100, 0), 3, 25.5);
    p.AppendVertex(WorldPt(100, 50), 0, 0);
    p.AppendVertex(WorldPt(-3.25, 1e-3), 4, 7);
    return p;
}

class VerticesCacheTest : public HostFixture {};

TEST_F(VerticesCacheTest, RoundTripThroughAnAuxiliaryRecord)
{
    OutlineRecord written;
    written.cache.FillFrom(Outline());
    ASSERT_TRUE(written.cache.EqualsPolyLine(Outline()));
    VWObjectHandle object(host().drawing().CreateGroup());
    written.Save(object);

    // A second record with an empty cache does the loading, so what it holds afterwards came from
    // the object.
    OutlineRecord read;
    read.Load(object);
    EXPECT_TRUE(read.cache.Equals(written.cache));
    EXPECT_EQ(read.cache.GetVertexType(3), 4);
    EXPECT_EQ(read.cache.GetVertexRadius(1), 25.5);

    // The stored form: the count, then x, y, type and radius per vertex.
    VWAuxObjectSizer size;
    written.cache.Write(size);
    // The count takes 2 bytes and a vertex 28, so four vertices make 2 + 4 * 28 = 114 bytes.
    EXPECT_EQ(size.GetSize(), 2 + 4 * (8 + 8 + 4 + 8));
    LWVerticesCache empty;
    // The filler is not zero, so the two zero bytes checked below must have been written as the
    // count.
    uint8_t bytes[4] = {0xAA, 0xAA, 0xAA, 0xAA};
    VWAuxObjectWriter writer(bytes);
    empty.Write(writer);
    EXPECT_EQ(writer.GetPosition() - bytes, 2);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[1], 0);
}

TEST_F(VerticesCacheTest, RadiiCompareExactlyAndPointsTolerantly)
{
    LWVerticesCache cache;
    cache.FillFrom(Outline());
    VWPolyLine changed = Outline();
    changed.SetVertexRadius(1, 25.5 + 1e-12);
    EXPECT_FALSE(cache.EqualsPolyLine(changed));
    changed = Outline();
    changed.SetVertexPoint(2, WorldPt(100, 50 + 1e-15));
    EXPECT_TRUE(cache.EqualsPolyLine(changed));
    changed.SetVertexType(0, 1);
    EXPECT_FALSE(cache.EqualsPolyLine(changed));
    changed = Outline();
    changed.RemoveVertex(3);
    EXPECT_FALSE(cache.EqualsPolyLine(changed));

    // Filling appends to what the cache holds.
    cache.FillFrom(Outline());
    // Four vertices are added to the four already held. A caller who wants only the new outline
    // has to start from an empty cache.
    EXPECT_EQ(cache.GetVertexCount(), 8);
}

TEST_F(VerticesCacheTest, FindVertexNamesTheMatchOrTheLastVertexTested)
{
    LWVerticesCache cache;
    cache.FillFrom(Outline());
    // No search result is -7, so the value shows whether the index was written.
    int16_t index = -7;
    EXPECT_TRUE(cache.FindVertex(WorldPt(100, 50 + 1e-9), index));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(cache.FindVertex(WorldPt(100, 50.001), index));
    // A miss leaves the index at the last vertex tested, here 3, which is also a valid match. Only
    // the return value tells the two apart.
    EXPECT_EQ(index, 3);
    EXPECT_TRUE(cache.FindVertex(WorldPt(0, 0)));

    LWVerticesCache empty;
    index = -7;
    EXPECT_FALSE(empty.FindVertex(WorldPt(0, 0), index));
    // With no vertex to test the index is not written, so it keeps whatever the caller put there.
    EXPECT_EQ(index, -7);
}

}  // namespace
