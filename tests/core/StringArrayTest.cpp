// String arrays: stable exchange sorts with their comparers, set operations, splitting and joining.

#include <gtest/gtest.h>

#include "HostFixture.h"
#include "core/text/LWTXStringArray.h"

namespace {

std::vector<std::string> Items(const TXStringArray& a)
{
    std::vector<std::string> v;
    for (const TXString& s : a)
        v.push_back(s.bytes());
    return v;
}

using V = std::vector<std::string>;

TEST(StringArrayTest, SortsAreStableAndFollowTheirComparer)
{
    LWTXStringArray a{"b", "A", "a"};
    a.Sort();
    EXPECT_EQ(Items(a), (V{"A", "a", "b"}));

    LWTXStringArray n{"10", "9", "100"};
    n.SortSmart();
    EXPECT_EQ(Items(n), (V{"9", "10", "100"}));
    LWTXStringArray t{"10", "9", "x"};
    t.SortSmart();
    EXPECT_EQ(Items(t), (V{"10", "9", "x"}));
    // "1,5" and "1,2" both read 1 and keep their order.
    LWTXStringArray c{"1,5", "1,2", "0.5"};
    c.SortNumeric();
    EXPECT_EQ(Items(c), (V{"0.5", "1,5", "1,2"}));

    LWTXStringArray from{"z", "y", "b", "a"};
    from.SortFrom(2);
    EXPECT_EQ(Items(from), (V{"z", "y", "a", "b"}));
}

class DimensionSortTest : public HostFixture {};

TEST_F(DimensionSortTest, DimensionsSortByLength)
{
    LWTXStringArray d{"1m", "50cm", "600", "junk"};
    d.SortDimensions();
    EXPECT_EQ(Items(d), (V{"junk", "50cm", "600", "1m"}));
}

TEST(StringArrayTest, UniqueAppendsAndSetOperations)
{
    LWTXStringArray a{"Korpus"};
    a.AppendUnique("KORPUS");
    a.AppendUniqueNonEmpty("");
    a.AppendMissing(TXStringArray{"Front", "front", "Korpus"});
    EXPECT_EQ(Items(a), (V{"Korpus", "Front"}));

    TXStringArray diff;
    a.AppendMissingTo(TXStringArray{"x", "front", "y"}, diff);
    EXPECT_EQ(Items(diff), (V{"x", "y"}));

    LWTXStringArray r{"a", "b", "A", "c"};
    r.RemoveAll(TXStringArray{"A", "z"});
    EXPECT_EQ(Items(r), (V{"b", "A", "c"}));
    r.RemoveAt(-1);
    r.RemoveAt(3);
    EXPECT_EQ(r.GetSize(), 3u);
    r.RemoveAt(0);
    EXPECT_EQ(Items(r), (V{"A", "c"}));

    LWTXStringArray self{"x"};
    self.AppendAll(self);
    EXPECT_EQ(Items(self), (V{"x", "x"}));
}

TEST(StringArrayTest, DiffersJoinSplit)
{
    EXPECT_FALSE(LWTXStringArray({"a", "b"}).Differs(TXStringArray{"A", "B"}));
    EXPECT_TRUE(LWTXStringArray({"a", "b"}).Differs(TXStringArray{"a", "b", "c"}));
    EXPECT_EQ(LWTXStringArray({"x", "y"}).Join(", ", "[", "]").bytes(), "[x], [y]");
    EXPECT_EQ(LWTXStringArray().Join(",").bytes(), "");

    LWTXStringArray s{"old"};
    s.SplitText(";", ";a;;b;");
    EXPECT_EQ(Items(s), (V{"", "a", "", "b"}));
    s.PrefixAll("p");
    EXPECT_EQ(Items(s), (V{"p", "pa", "p", "pb"}));
    EXPECT_TRUE(LWTXStringArray({"1", "2,5", ""}).AllNumeric());
    EXPECT_FALSE(LWTXStringArray({"1", "2.5.1"}).AllNumeric());
}

}  // namespace
