// The fixed-size lists of a listed part stop at their capacity and keep what they hold.

#include <gtest/gtest.h>

#include <vector>

#include "model/partlists/PartListRecord.h"

// Indexes count from 0, so entry 62 is the last one and index 63 reads as 0. The 64th append is
// refused by its return value and leaves the count at 63.
TEST(PartListRecordLimitsTest, ReferenceAndPartNumberListsStopAtSixtyThree)
{
    // Member pointers let the same steps run on both lists, which have to keep the same limit.
    struct List {
        const char* what;
        bool (PartListRecord::*append)(int32_t);
        void (PartListRecord::*set)(const std::vector<int32_t>&);
        int32_t (PartListRecord::*count)() const;
        int32_t (PartListRecord::*get)(int) const;
    };
    const List lists[] = {
        {"node ids", &PartListRecord::AppendNodeId, &PartListRecord::SetNodeIds, &PartListRecord::GetNodeIdCount,
         &PartListRecord::GetNodeId},
        {"part numbers", &PartListRecord::AppendMergedPartNumber, &PartListRecord::SetMergedPartNumbers,
         &PartListRecord::GetMergedPartNumberCount, &PartListRecord::GetMergedPartNumber},
    };
    for (const List& l : lists) {
        PartListRecord r;
        for (int32_t n = 1; n <= 63; ++n)
            EXPECT_TRUE((r.*l.append)(n)) << l.what << " " << n;
        EXPECT_FALSE((r.*l.append)(64)) << l.what;
        EXPECT_EQ(63, (r.*l.count)()) << l.what;
        EXPECT_EQ(63, (r.*l.get)(62)) << l.what;
        EXPECT_EQ(0, (r.*l.get)(63)) << l.what;

        // A longer list given whole keeps its first 63 entries.
        std::vector<int32_t> many(100);
        // Gives the values 100 to 199, none of which was appended before, so entry 62 reading 162
        // shows that the old content was replaced and the tail dropped.
        for (size_t i = 0; i < many.size(); ++i)
            many[i] = int32_t(i + 100);
        (r.*l.set)(many);
        EXPECT_EQ(63, (r.*l.count)()) << l.what;
        EXPECT_EQ(162, (r.*l.get)(62)) << l.what;
    }
}

// Each point carries its list and position as coordinates, for example (2, 7, 0) for the last
// point of list 2. A refused (-1, -1, -1), or a point that spilled into a neighbouring list, would
// therefore be noticed in the last entries. Only list numbers 0 to 2 are accepted.
TEST(PartListRecordLimitsTest, SegmentPointListsHoldEightPoints)
{
    PartListRecord r;
    for (int list = 0; list < 3; ++list) {
        for (int i = 0; i < 8; ++i)
            EXPECT_TRUE(r.AddSegmentPoint(list, WorldPt3(list, i, 0))) << list << " " << i;
        EXPECT_FALSE(r.AddSegmentPoint(list, WorldPt3(-1, -1, -1))) << list;
        EXPECT_EQ(8, r.GetPointCount(list));
    }
    // Full lists do not overwrite one another's points.
    for (int list = 0; list < 3; ++list)
        EXPECT_EQ(WorldPt3(list, 7, 0), r.GetSegmentPoint(list, 7)) << list;
    EXPECT_FALSE(r.AddSegmentPoint(3, WorldPt3(0, 0, 0)));
    EXPECT_FALSE(r.AddSegmentPoint(-1, WorldPt3(0, 0, 0)));
}
