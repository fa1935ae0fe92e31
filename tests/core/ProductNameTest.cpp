#include "HostFixture.h"

#include "core/text/ProductName.h"

namespace {

using ProductNameTest = HostFixture;

TEST_F(ProductNameTest, ReplacesEveryPlaceholderIgnoringCase)
{
    const TXString text("%PRODUCTNAME% and %productname%!");
    EXPECT_TRUE(ExpandProductName(text, "").EqualExact("lindwerk and lindwerk!"));
    EXPECT_TRUE(ExpandProductName(text, "Plankett").EqualExact("Plankett and Plankett!"));
    EXPECT_TRUE(text.EqualExact("%PRODUCTNAME% and %productname%!"));  // the copy changes, not the text
    EXPECT_TRUE(ExpandProductName("no placeholder %PRODUCT%", "x").EqualExact("no placeholder %PRODUCT%"));
    // A name that holds the placeholder is put in once, not expanded again.
    EXPECT_TRUE(ExpandProductName("[%PRODUCTNAME%]", "%PRODUCTNAME%").EqualExact("[%PRODUCTNAME%]"));

    TXString inPlace("Welcome to %ProductName%");
    ReplaceProductName(inPlace, "");
    EXPECT_TRUE(inPlace.EqualExact("Welcome to lindwerk"));
}

}  // namespace
