// The named lists that template formulas keep across evaluations.

#include <gtest/gtest.h>

#include "formula/NCFormulaListVariables.h"

namespace {

// Number and text elements in short form; the lists below mix both kinds.
FormulaStackElement N(double v) { return FormulaStackElement(v); }
FormulaStackElement T(const char* t) { return FormulaStackElement(TXString(t)); }

TEST(NCFormulaListVariablesTest, ListOperations)
{
    NCFormulaListVariables lists;
    lists.Append("tools", N(5));
    lists.Append("tools", N(5));
    lists.Append("Tools", N(7));  // names ignore case
    // "Tools" went into the same list, which now holds 5, 5, 7: Append keeps duplicates,
    // AppendUnique does not.
    EXPECT_EQ(lists.GetCount(), 1);
    EXPECT_EQ(lists.GetSize("tools"), 3);
    lists.AppendUnique("tools", N(5));
    EXPECT_EQ(lists.GetSize("TOOLS"), 3);
    EXPECT_EQ(lists.Find("tools", N(7)), 2);
    // Takes the last element off, leaving 5, 5.
    EXPECT_EQ(lists.Pop("tools").GetNumber(), 7);
    EXPECT_EQ(lists.GetSize("tools"), 2);
    EXPECT_TRUE(lists.GetAt("tools", -1).IsUndefined());
    EXPECT_TRUE(lists.GetAt("tools", 2).IsUndefined());
    // Index 2 is one past the end, so the call changes nothing and does not extend the list.
    lists.SetAt("tools", 2, N(1));
    EXPECT_EQ(lists.GetSize("tools"), 2);
    lists.SetAt("tools", 1, N(7.5));
    lists.Append("tools", T("A"));
    EXPECT_EQ(lists.Join("tools", T(";")).bytes(), "5;7.5;A");
    lists.Append("t", T("ABC"));
    lists.Append("t", N(0.3));
    EXPECT_EQ(lists.Find("t", T("abc")), 0);
    // 0.1 + 0.2 is not exactly 0.3 as a double, so numbers have to be compared with a tolerance.
    EXPECT_EQ(lists.Find("t", N(0.1 + 0.2)), 1);
    lists.DeleteAll("t");
    EXPECT_EQ(lists.GetSize("t"), 0);
    EXPECT_TRUE(lists.Pop("t").IsUndefined());
    // Empties a list that already exists under the name.
    lists.CreateEmptyList("tools");
    EXPECT_EQ(lists.GetSize("tools"), 0);
    EXPECT_EQ(lists.GetSize("none"), 0);
    EXPECT_EQ(lists.Find("none", N(1)), -1);
    EXPECT_TRUE(lists.Join("none", T(",")).IsEmpty());
    EXPECT_TRUE(lists.Pop("none").IsUndefined());
    lists.Dump();
}

}  // namespace
