/*
 * Checks a record of folder, file and symbol name, and a list of such records: comparison without
 * regard to case, questions and changes that cover the whole list, and copies that are independent
 * of their source.
 */
#include <gtest/gtest.h>

#include "hostobjects/objects/SymbolInfo.h"

namespace {

TEST(SymbolInfoTest, InfosCompareIgnoringCase)
{
    SymbolInfo a("Lib\\", "Handles.vwx");
    a.SetSymbolName("Bar 128");
    SymbolInfo b(a);
    b.SetFile("HANDLES.VWX");
    EXPECT_FALSE(a.Differs(b));
    b.SetSymbolName("Bar 160");
    EXPECT_TRUE(a.Differs(b));
    EXPECT_TRUE(a.IsComplete());
    a.Clear();
    EXPECT_FALSE(a.HasFolder() || a.HasFile() || a.HasSymbolName());
}

TEST(SymbolInfoTest, ListQueries)
{
    SymbolInfos empty;
    // With no entries the "all have" questions are true, and setting all folders adds no entry.
    EXPECT_TRUE(empty.AllHaveFolder());
    EXPECT_TRUE(empty.AllHaveFile());
    empty.SetAllFolders("x");
    EXPECT_EQ(0u, empty.GetSize());

    SymbolInfos one(SymbolInfo("F", "a.vwx"));
    EXPECT_TRUE(one.AllSameFile());
    EXPECT_TRUE(one.AllSameFolder());

    SymbolInfos list(SymbolInfo("F", "a.vwx"));
    // "F" and "f" count as one folder; the entry with an empty folder appended later turns
    // AllHaveFolder false.
    list.Append(SymbolInfo("f", "b.vwx"));
    EXPECT_TRUE(list.AllSameFolder());
    EXPECT_FALSE(list.AllSameFile());
    list.Append(SymbolInfo("", "a.vwx"));
    EXPECT_FALSE(list.AllHaveFolder());
    list.SetAllFiles("c.vwx");
    EXPECT_TRUE(list.AllSameFile());

    // Copies are deep: changing one list leaves the other.
    SymbolInfos copy(list);
    copy.SetAllFolders("G");
    EXPECT_FALSE(list.AllHaveFolder());
    EXPECT_TRUE(copy.AllHaveFolder());
    // Assigning replaces the three entries with one, so index 1 is past the end and gives nullptr.
    copy.Assign(one);
    ASSERT_EQ(1u, copy.GetSize());
    EXPECT_EQ("a.vwx", copy.GetAt(0)->GetFile().bytes());
    EXPECT_EQ(nullptr, copy.GetAt(1));
}

}  // namespace
