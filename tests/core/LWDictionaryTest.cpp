/*
 * Pins down a dictionary that keeps its entries in the order they were added and lets a key stand
 * more than once. A search by key stops at the first match, while access by index also reaches the
 * repeated entries.
 */
#include <gtest/gtest.h>

#include "core/text/LWDictionary.h"
#include "sdk/TXString.h"

namespace {

TEST(LWDictionaryTest, EntriesKeepTheirOrderAndRepeatedKeysStand)
{
    LWDictionary<TXString, TXString> d;
    d.Add("Front", "1");
    d.Add("front", "2");
    d.Add("Back", "3");
    ASSERT_EQ(d.GetCount(), 3);
    EXPECT_TRUE(d.GetKeyAt(1).EqualExact("front"));
    EXPECT_TRUE(d.GetValueAt(2).EqualExact("3"));

    TXString value = "untouched";
    EXPECT_TRUE(d.Lookup("FRONT", value));
    EXPECT_TRUE(value.EqualExact("1")) << "the first entry of a key; text keys ignore case";
    // A miss answers false and leaves the output argument as it was, so value still holds "1".
    EXPECT_FALSE(d.Lookup("Left", value));
    EXPECT_TRUE(value.EqualExact("1"));

    EXPECT_TRUE(d.Remove("FRONT"));
    ASSERT_EQ(d.GetCount(), 2);
    EXPECT_TRUE(d.Lookup("front", value));
    EXPECT_TRUE(value.EqualExact("2")) << "only the first entry is removed";
    EXPECT_FALSE(d.Remove("Left"));
}

TEST(LWDictionaryTest, GetOrAddAnswersTheFirstEntryOrANewEmptyOne)
{
    LWDictionary<int32_t, int32_t> ids;
    ids.Add(7, 70);
    ids.Add(7, 71);
    EXPECT_EQ(ids.GetOrAdd(7), 70);
    // The answer is a reference into the dictionary: the assignment changes entry 0 from 70 to
    // 700.
    ids.GetOrAdd(7) = 700;
    EXPECT_EQ(ids.GetValueAt(0), 700);
    int32_t& fresh = ids.GetOrAdd(9);
    EXPECT_EQ(fresh, 0);
    fresh = 90;
    // Two entries for 7 and the new one for 9.
    EXPECT_EQ(ids.GetCount(), 3);
    EXPECT_EQ(ids.GetKeyAt(2), 9);
    EXPECT_EQ(ids.GetValueAt(2), 90);

    LWDictionary<int32_t, TXString> names;
    EXPECT_TRUE(names.GetOrAdd(3).IsEmpty());
    EXPECT_EQ(names.Find(3), 0);
    EXPECT_EQ(names.Find(4), -1);
}

}  // namespace
