/*
 * Exercises the store that keeps saw cuts as numbered records on an owner object, from the bytes
 * of one cut up to renumbering after a removal. Cuts sit in memory until they are saved to the
 * owner, so the record tests write through one cache and read through a fresh one on the same
 * owner. Record names are consecutive numbers from 0, and connector entries carry the number of
 * their cut, so both have to change together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HostFixture.h"
#include "host/document/HostDrawing.h"
#include "worktop/AccessorySymbolPair.h"
#include "worktop/WorktopSawCache.h"

namespace {

class WorktopSawCacheTest : public HostFixture {
protected:
    VWObjectHandle NewOwner() { return VWObjectHandle(host().drawing().CreatePolygon()); }
    // The x position tells cuts apart after they are read back, whatever name they then have. An
    // empty name leaves the numbering to AddCut.
    static WorktopSawCut Cut(double x, const char* name = "")
    {
        WorktopSawCut cut;
        cut.start = WorldPt3(x, 0, 0);
        cut.end = WorldPt3(x, 600, 0);
        cut.name = name;
        return cut;
    }
    static std::vector<std::string> Names(const WorktopSawCuts& cuts)
    {
        std::vector<std::string> names;
        for (const WorktopSawCut& cut : cuts)
            names.push_back(std::string(cut.name.view()));
        return names;
    }
};

TEST_F(WorktopSawCacheTest, PayloadBytes)
{
    WorktopSawCache cache;
    WorktopSawCut cut;
    cut.start = WorldPt3(1, 2, 3);
    cut.end = WorldPt3(4, 5, 6);
    cache.ReplaceCuts({cut});
    // Write runs twice over the same cuts: first into a sizer, which only counts, then into a
    // buffer of exactly that size.
    VWAuxObjectSizer sizer;
    cache.Write(sizer);
    ASSERT_EQ(WorktopSawCut::kPayloadSize, sizer.GetSize());
    std::vector<uint8_t> bytes(size_t(sizer.GetSize()));
    VWAuxObjectWriter writer(bytes.data());
    cache.Write(writer);
    const std::vector<uint8_t> tail = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00};
    EXPECT_EQ(tail, std::vector<uint8_t>(bytes.end() - 10, bytes.end()));
    EXPECT_EQ((std::vector<uint8_t>{0x3F, 0xF0, 0, 0, 0, 0, 0, 0}), std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8));

    // Read back, and refused when cut short or not a number.
    WorktopSawCache back;
    VWAuxObjectReader reader(bytes.data(), bytes.data() + bytes.size(), 1);
    back.Read(reader);
    ASSERT_EQ(1u, back.GetCuts().size());
    EXPECT_TRUE(back.GetEnd() == WorldPt3(4, 5, 6));
    EXPECT_EQ(1, back.GetUnresolved());
    EXPECT_EQ(-1, back.GetEndVertex());
    // The cut was written without a name and is called "0" after reading.
    EXPECT_EQ("0", back.GetLastCut().name.view());
    std::vector<uint8_t> nan = bytes;
    // Only the first two bytes differ from the good payload, so a refusal here is due to the value
    // and not to the length.
    nan[0] = 0x7F;
    nan[1] = 0xF8;
    for (const std::vector<uint8_t>& bad : {std::vector<uint8_t>(bytes.begin(), bytes.end() - 1), nan}) {
        WorktopSawCache refused;
        VWAuxObjectReader r(bad.data(), bad.data() + bad.size(), 1);
        refused.Read(r);
        EXPECT_TRUE(refused.GetCuts().empty());
    }

    WorktopSawCut placed = Cut(5, "7");
    placed.placed = 1;
    placed.startState = WorktopSawCut::kAtVertex;
    // The reset clears where the cut was placed but leaves its name and its points alone.
    placed.ResetState();
    EXPECT_EQ(0, placed.placed);
    EXPECT_EQ(WorktopSawCut::kNotPlaced, placed.startState);
    EXPECT_EQ("7", placed.name.view());
    EXPECT_TRUE(placed.start == WorldPt3(5, 0, 0));
}

TEST_F(WorktopSawCacheTest, NumberedRecords)
{
    const VWObjectHandle owner = NewOwner();
    WorktopSawCache writer(owner);
    writer.ReplaceCuts({Cut(0, "0"), Cut(1, "1"), Cut(3, "3")});
    writer.SaveAll();
    // Saving hands the cuts over to the owner and leaves the cache empty.
    EXPECT_TRUE(writer.GetCuts().empty());

    WorktopSawCache cache(owner);
    // Counting stops at the first gap: "0" and "1" are found, "2" is missing, so "3" is not
    // counted. For the same reason the next free name is "2" and LoadAll returns two cuts.
    EXPECT_EQ(2, cache.CountRecords());
    EXPECT_EQ("2", cache.NextFreeName().view());
    EXPECT_EQ("0", cache.GetName().view());
    cache.LoadAll();
    EXPECT_EQ((std::vector<std::string>{"0", "1"}), Names(cache.GetCuts()));

    // A cut read from "3" keeps its name and goes back under it.
    WorktopSawCache three(owner);
    three.SetName("3");
    three.Load(owner);
    ASSERT_EQ(1u, three.GetCuts().size());
    EXPECT_EQ("3", three.GetLastCut().name.view());

    // Of two cuts with one name the record holds the one nearer the front.
    const VWObjectHandle other = NewOwner();
    WorktopSawCache twice(other);
    twice.ReplaceCuts({Cut(10, "0"), Cut(20, "0")});
    twice.SaveAll();
    WorktopSawCache read(other);
    read.LoadLast();
    ASSERT_EQ(1u, read.GetCuts().size());
    EXPECT_DOUBLE_EQ(10, read.GetStart().x);

    // A new cut takes the next free number; no owner finds and writes nothing.
    WorktopSawCache adder(other);
    adder.AddCut(WorldPt3(1, 1, 0), WorldPt3(2, 2, 0), -1, -1, -1, -1, 1, 0);
    EXPECT_EQ("1", adder.GetLastCut().name.view());
    // No SaveAll was called, so the second record shows that AddCut writes to the owner at once.
    EXPECT_EQ(2, WorktopSawCache(other).CountRecords());
    WorktopSawCache lonely;
    lonely.AddCut(Cut(1));
    // Loading without an owner must not discard the cut already in memory.
    lonely.LoadAll();
    EXPECT_EQ(1u, lonely.GetCuts().size());
    EXPECT_EQ(0, lonely.CountRecords());
}

TEST_F(WorktopSawCacheTest, RemovingACutRenumbersTheRestAndTheirConnectors)
{
    const VWObjectHandle owner = NewOwner();
    WorktopSawCache cache(owner);
    WorktopAccessoryEntries connectors;
    // Twelve cuts at 0 to 1100, with two connectors for each cut but the first, 22 in all. Going
    // past 9 shows that the numbers are handled as numbers and not in text order.
    for (int i = 0; i < 12; ++i) {
        cache.AddCut(Cut(i * 100));
        if (i != 0)
            for (int k = 0; k < 2; ++k) {
                connectors.emplace_back();
                connectors.back().SetName(ConnectorEntryName(i));
            }
    }
    cache.RemoveCutNamed("1", connectors);
    EXPECT_TRUE(cache.GetCuts().empty());

    WorktopSawCache read(owner);
    read.LoadAll();
    ASSERT_EQ(11u, read.GetCuts().size());
    for (size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(std::to_string(i), read.GetCuts()[i].name.view());
        // Cut "0" stays at 0. The old "2" at 200 becomes "1", and so on up to the old "11" at
        // 1100, which becomes "10".
        EXPECT_DOUBLE_EQ(i == 0 ? 0 : double(i + 1) * 100, read.GetCuts()[i].start.x) << i;
    }
    // The two connectors of the removed cut are gone with it, and the remaining 20 move down by
    // one number like their cuts.
    ASSERT_EQ(20u, connectors.size());
    EXPECT_EQ("WorktopConnector 1", connectors.front().GetName().view());
    EXPECT_EQ("WorktopConnector 10", connectors.back().GetName().view());

    // Runs of one number count from 0; other entries keep their names.
    WorktopAccessoryEntries entries(4);
    const char* names[] = {"WorktopConnector 4", "Sink", "WorktopConnector 4", "WorktopConnector 7"};
    for (size_t i = 0; i < 4; ++i)
        entries[i].SetName(names[i]);
    // The two entries with 4 share the new number 0 although "Sink" stands between them; the
    // change to 7 starts number 1.
    RenumberConnectors(entries);
    EXPECT_EQ("WorktopConnector 0", entries[0].GetName().view());
    EXPECT_EQ("Sink", entries[1].GetName().view());
    EXPECT_EQ("WorktopConnector 0", entries[2].GetName().view());
    EXPECT_EQ("WorktopConnector 1", entries[3].GetName().view());
}

TEST_F(WorktopSawCacheTest, SnapGeometryFlag)
{
    const VWObjectHandle owner = NewOwner();
    EXPECT_FALSE(WorktopSnapGeometryCache(owner).HasRecord());
    // Set through a temporary that is gone after this line, so the flag has to be on the owner for
    // the next cache to see it.
    WorktopSnapGeometryCache(owner).SetSnapGeometryShown(true);
    WorktopSnapGeometryCache read(owner);
    EXPECT_TRUE(read.HasRecord());
    EXPECT_TRUE(read.IsSnapGeometryShown());
    read.RemoveRecords();
    // With the record removed the flag falls back to false.
    EXPECT_FALSE(WorktopSnapGeometryCache(owner).IsSnapGeometryShown());
    EXPECT_TRUE(AnyValueDiffers({1, 1, 2}, 1));
    // An empty list has no value that could differ.
    EXPECT_FALSE(AnyValueDiffers({}, 1));
}

}  // namespace
