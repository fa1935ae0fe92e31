/*
 * Checks a table of names and ids: how it is filled, resized, sorted and searched. Lookup finds a
 * name in any letter case and is called here on sorted tables, so entries are set first, then
 * Sort, then Lookup. FindById scans from the front instead, so its answer depends on the current
 * order.
 */
#include <gtest/gtest.h>

#include "core/text/SymbolTable.h"

TEST(SymbolTableTest, ControlStructureWordsAreFoundInAnyCaseAfterSorting)
{
    ControlStructureTable table;
    table.Sort();
    EXPECT_EQ(4, table.Lookup("endfor"));
    EXPECT_EQ(8, table.Lookup("DownTo"));
    EXPECT_EQ(10, table.Lookup("FORMEL"));
    EXPECT_EQ(6, table.LookupChar('['));
    EXPECT_EQ(7, table.LookupChar(']'));
    EXPECT_EQ(5, table.LookupChar('='));
    // Unknown words, prefixes and over-long words give the table's unknown id.
    EXPECT_EQ(13, table.Lookup("NEXT"));
    EXPECT_EQ(13, table.Lookup("END"));
    EXPECT_EQ(13, table.Lookup("ENDFORX"));
    EXPECT_EQ(13, table.Lookup(""));
    // Forty letters are more than the 31 a stored name can hold.
    EXPECT_EQ(13, table.Lookup(std::string(40, 'A')));
}

TEST(SymbolTableTest, FindByIdScansInTableOrder)
{
    SymbolTable table;
    table.Allocate(3);
    table.SetEntry(0, "Breite", 7);
    table.SetEntry(1, "B", 7);
    table.SetEntry(2, "Hoehe", 8);
    ASSERT_NE(nullptr, table.FindById(7));
    EXPECT_STREQ("Breite", table.FindById(7)->name);
    EXPECT_EQ(nullptr, table.FindById(99));
    // Two entries share id 7. Sorting moves "B" ahead of the longer "Breite", so the same search
    // now gives the other entry.
    table.Sort();
    EXPECT_STREQ("B", table.FindById(7)->name);
    // A plain table answers 0 for an unknown word, where the control structure table answers 13.
    EXPECT_EQ(0, table.Lookup("unknown"));
}

TEST(SymbolTableTest, AllocateKeepsEntriesWhenShrinkingAndNamesAreCut)
{
    SymbolTable table;
    table.Allocate(4);
    table.SetEntry(0, "one", 1);
    table.SetEntry(1, "two", 2);
    table.SetEntry(3, std::string(50, 'x'), 3);
    EXPECT_EQ(31u, std::string(table.GetEntry(3)->name).size());
    table.Allocate(2);
    EXPECT_EQ(2, table.GetCount());
    EXPECT_STREQ("two", table.GetEntry(1)->name);
    // Writing outside the table is ignored.
    table.SetEntry(2, "three", 3);
    table.SetEntry(-1, "minus", 4);
    // Id 3 was cut off with index 3, and the write to index 2 was refused because it equals the
    // count.
    EXPECT_EQ(nullptr, table.FindById(3));
    EXPECT_EQ(nullptr, table.FindById(4));
    // Growing takes a fresh, empty block.
    table.Allocate(5);
    EXPECT_STREQ("", table.GetEntry(0)->name);
    EXPECT_EQ(0, table.GetEntry(4)->id);
}

TEST(SymbolTableTest, SortOrdersOtherBytesByUnsignedValue)
{
    SymbolTable table;
    table.Allocate(4);
    table.SetEntry(0, "\xE4nderung", 1);  // cp1252 a-umlaut sorts after every ASCII letter
    table.SetEntry(1, "zeile", 2);
    table.SetEntry(2, "Abc", 3);
    table.SetEntry(3, "_x", 4);
    table.Sort();
    // "_" (0x5F) lies between the upper-case and the lower-case letters: folded, it sorts first.
    EXPECT_STREQ("_x", table.GetEntry(0)->name);
    EXPECT_STREQ("Abc", table.GetEntry(1)->name);
    EXPECT_STREQ("zeile", table.GetEntry(2)->name);
    // Case folding covers the ASCII letters; the byte 0xE4 is the same in both spellings.
    EXPECT_EQ(1, table.Lookup("\xE4NDERUNG"));
}
