#include <gtest/gtest.h>

#include "dialogs/FittingRowList.h"
#include "sdk/MCObjectHandle.h"

namespace {

constexpr uint32_t kDoor = MakeTag('D', 'O', 'O', 'R');

FittingRow* Append(FittingRowList& list, const char* article, const char* usage, int32_t kind, int32_t quantity = 1,
                   int32_t segment = 1)
{
    return list.AppendRow("id-" + TXString(article), article, "Supplier", "Description", usage, kDoor, quantity,
                          segment, kind);
}

}  // namespace

TEST(FittingRowListTest, ConnectorsAndDowelsOfOneArticleHideEachOther)
{
    FittingRowList list;
    Append(list, "K-100", "Side", 6);  // connector dowel
    Append(list, "K-200", "Side", 0);  // connector
    Append(list, "H-1", "Door", 2);    // hinge
    struct Case {
        const char* article;
        int32_t kind;
        bool paired;
    };
    const Case cases[] = {
        {"K-100", 0, true},   // connector of a listed dowel
        {"k-100", 0, true},   // texts compare ignoring case
        {"K-200", 6, true},   // dowel of a listed connector
        {"K-100", 7, false},  // a cap is listed
        {"K-100", 6, false},  // the same kind is no partner
        {"H-1", 2, false},    // only connectors and dowels pair
        {"K-300", 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.HasPairedKindRow(c.article, c.kind), c.paired) << c.article << " kind " << c.kind;
}

TEST(FittingRowListTest, MergingAddsToTheRowOfTheSameArticleUsageAndKind)
{
    FittingRowList list;
    int32_t quantity = 99;
    EXPECT_EQ(list.AddToMatchingRow("abc", "Door", 2, 4, quantity), -1);
    EXPECT_EQ(quantity, 0);

    Append(list, "abc", "Door", 2, 2);
    Append(list, "abc", "Back", 2, 1);
    EXPECT_EQ(list.AddToMatchingRow("ABC", "door", 2, 3, quantity), 0);
    EXPECT_EQ(quantity, 5);
    EXPECT_EQ(list.GetRow(1)->quantity, 1);
    // Another usage or kind matches no row.
    EXPECT_EQ(list.AddToMatchingRow("abc", "Top", 2, 1, quantity), -1);
    EXPECT_EQ(list.AddToMatchingRow("abc", "Door", 9, 1, quantity), -1);
    EXPECT_EQ(quantity, 0);
}

TEST(FittingRowListTest, SegmentTextDropsTheRightLeafOffset)
{
    struct Case {
        int32_t segment;
        const char* text;
    };
    const Case cases[] = {
        {RightLeafIdOffset + 12, "12"}, {12, "12"}, {RightLeafIdOffset, "0"}, {-1, "-1"}, {RightLeafIdOffset - 1, "987654320"}};
    FittingRowList list;
    for (const Case& c : cases) {
        const FittingRow* row = Append(list, "A", "Door", 2, 1, c.segment);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->segment.bytes(), c.text) << c.segment;
    }
    const FittingRow* row = list.GetRow(0);
    EXPECT_EQ(row->articleId.bytes(), "id-A");
    EXPECT_EQ(row->componentCode, kDoor);
    EXPECT_EQ(list.GetCount(), 5);
}

TEST(FittingRowListTest, AFullListAddsNothing)
{
    FittingRowList list;
    for (int i = 0; i < FittingRowList::kMaxRows; ++i)
        ASSERT_NE(Append(list, "A", "Door", 2), nullptr);
    EXPECT_EQ(Append(list, "B", "Door", 2), nullptr);
    EXPECT_EQ(list.GetCount(), FittingRowList::kMaxRows);
    list.DeleteAll();
    EXPECT_EQ(list.GetCount(), 0);
}
