/*
 * Checks the text a FrontSymbolInfo writes into a front code: nothing without a symbol name,
 * otherwise three quoted names followed by the numbers, and the same text after assignment to
 * another object.
 */
#include <gtest/gtest.h>

#include "database/catalogue/FrontSymbolInfo.h"

namespace {

TEST(FrontSymbolInfoTest, FrontCodeGroup)
{
    FrontSymbolInfo info;
    TXString text = "old";
    info.WriteFrontCode(text);
    EXPECT_TRUE(text.IsEmpty()) << "a node without a symbol writes nothing";

    info.SetSymbolName("X");
    info.WriteFrontCode(text);
    // The last two numbers are the horizontal and vertical alignment. A default-made object starts
    // at 1 and 2, the one made from library and file below at 1 and 1.
    EXPECT_EQ(" FSYM \"\" \"\" \"X\" 0 0 1 0 0 0 1 2 ", text.bytes());

    FrontSymbolInfo::Values values;
    values.upperInset = 12.5;
    values.lowerInset = 5;
    values.hasBack = false;
    values.minWidth = 300;
    values.minHeight = 80;
    values.minDepth = 450;
    FrontSymbolInfo full("Lib", "Inserts.vwx", values);
    full.SetSymbolName("CI 300");
    full.SetHorizontalAlignment(2);
    full.SetVerticalAlignment(0);
    FrontSymbolInfo copy;
    copy = full;
    copy.WriteFrontCode(text);
    EXPECT_EQ(" FSYM \"Lib\" \"Inserts.vwx\" \"CI 300\" 12.5 5 0 300 80 450 2 0 ", text.bytes());

    const FrontSymbolInfo centred("Lib", "Inserts.vwx");
    EXPECT_EQ(1, centred.GetHorizontalAlignment());
    EXPECT_EQ(1, centred.GetVerticalAlignment());
    EXPECT_TRUE(centred.HasBack());
}

}  // namespace
