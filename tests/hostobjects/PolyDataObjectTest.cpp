#include "HostFixture.h"

#include <vector>

#include "core/settings/Singleton.h"
#include "hostobjects/pio/PolyDataObject.h"

namespace {

class PolyDataObjectTest : public HostFixture {
protected:
    void TearDown() override
    {
        DestroyAllSingletons();
        HostFixture::TearDown();
    }
    // An outline whose every field of every edge holds a value of its own.
    static PolyDataObject Filled(int32_t count, double base = 0)
    {
        PolyDataObject p;
        p.SetEdgeCount(count);
        p.SetKind(3);
        p.SetDeclaredKind(2);
        p.SetRotationAngle(12.5);
        p.SetRotated(true);
        for (int i = 0; i < PolyDataObject::kEdges; ++i) {
            p.SetEdgeStart(i, WorldPt(base + 10 + i, 20 + i));
            p.SetEdgeEnd(i, WorldPt(base + 30 + i, -40 - i));
            p.SetSavedStart(i, WorldPt(50.5 + i, 60 + i));
            p.SetSavedEnd(i, WorldPt(-70 - i, 80.25 + i));
            p.SetSideCode(i, 1 + (i + int(base)) % 4);
            p.SetEdgeNormal(i, 0.5 + i, -1.5 - i, 2.5 + i);
        }
        return p;
    }
    // Through the stored bytes and back, as a drawing keeps it.
    static PolyDataObject Stored(PolyDataObject p, PolyDataObject into)
    {
        std::vector<uint8_t> record(PolyDataObject::kRecordSize, 0);
        p.SwapByteOrder();
        p.Write(record.data());
        into.SwapByteOrder();
        into.Read(record.data());
        into.SwapByteOrder();
        return into;
    }
};

// The stored record gives back every edge it holds, and no edge of what the object held before.
TEST_F(PolyDataObjectTest, TheStoredRecordGivesBackItsEdgesAndClearsTheRest)
{
    const PolyDataObject before = Filled(8, 101);
    for (int32_t count : {8, 3, 1, 0, 12, -1}) {
        const int32_t held = count < 0 ? 0 : count > 8 ? 8 : count;
        const PolyDataObject read = Stored(Filled(count), before);
        EXPECT_EQ(count, read.GetEdgeCount());
        EXPECT_EQ(3, read.GetKind()) << count;
        EXPECT_EQ(2, read.GetDeclaredKind()) << count;
        EXPECT_EQ(12.5, read.GetRotationAngle()) << count;
        EXPECT_TRUE(read.IsRotated()) << count;
        for (int i = 0; i < PolyDataObject::kEdges; ++i) {
            const bool kept = i < held;
            EXPECT_EQ(kept ? WorldPt(10 + i, 20 + i) : WorldPt(0, 0), read.GetEdgeStart(i)) << count << " " << i;
            EXPECT_EQ(kept ? WorldPt(30 + i, -40 - i) : WorldPt(0, 0), read.GetEdgeEnd(i)) << count << " " << i;
            EXPECT_EQ(kept ? WorldPt(50.5 + i, 60 + i) : WorldPt(0, 0), read.GetSavedStart(i)) << count << " " << i;
            EXPECT_EQ(kept ? WorldPt(-70 - i, 80.25 + i) : WorldPt(0, 0), read.GetSavedEnd(i)) << count << " " << i;
            EXPECT_EQ(kept ? 1 + i % 4 : PolyDataObject().GetSideCode(i), read.GetSideCode(i)) << count << " " << i;
            // The normals are stored for all edges whatever the count.
            EXPECT_EQ(WorldPt3(0.5 + i, -1.5 - i, 2.5 + i), read.GetEdgeNormal(i)) << count << " " << i;
        }
    }
}

// A record of an older version holds no saved outline or turn flag: the outline stands as its edges, not turned.
TEST_F(PolyDataObjectTest, AnOlderRecordKeepsItsEdgesAsTheSavedOutlineAndIsNotTurned)
{
    for (int16_t version : {int16_t(200), int16_t(201)}) {
        SCOPED_TRACE(version);
        PolyDataObject old = Filled(4);
        old.StoreVersion(version);
        const PolyDataObject read = Stored(old, Filled(8, 101));
        EXPECT_FALSE(read.IsRotated());
        EXPECT_EQ(version >= 201 ? 12.5 : 0, read.GetRotationAngle());
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(WorldPt(10 + i, 20 + i), read.GetSavedStart(i)) << i;
            EXPECT_EQ(WorldPt(30 + i, -40 - i), read.GetSavedEnd(i)) << i;
        }
    }
}

}  // namespace
