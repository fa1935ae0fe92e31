#include "HostFixture.h"

#include "core/text/TextConversions.h"

namespace {

using TextConversionsTest = HostFixture;

TEST_F(TextConversionsTest, PathsStayAndTheFlagIsSet)
{
    bool ok = false;
    EXPECT_TRUE(ConvertFilePath("C:\\Data\\a.txt", &ok).EqualExact("C:\\Data\\a.txt"));
    EXPECT_TRUE(ok);
    ok = false;
    EXPECT_TRUE(ConvertFilePathFromHost("C:\\Data\\", &ok).EqualExact("C:\\Data\\"));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(ConvertFilePath("").IsEmpty());
}

TEST_F(TextConversionsTest, CodePageConversions)
{
    struct Case {
        std::string ansi;
        std::string utf8;
    };
    const Case cases[] = {
        {"\xE4", "\xC3\xA4"},
        {"", ""},
        {"Stahlr\xFC" "ckwand \x80 \x96", "Stahlr\xC3\xBC" "ckwand \xE2\x82\xAC \xE2\x80\x93"},
        {"\x81", "\xC2\x81"},  // undefined cp1252 bytes pass as their C1 code points
    };
    for (const Case& c : cases) {
        bool ok = false;
        EXPECT_EQ(c.utf8, ConvertAnsiToUTF8(TXString(c.ansi), &ok).bytes());
        EXPECT_TRUE(ok);
        ok = false;
        EXPECT_EQ(c.ansi, ConvertUTF8ToAnsi(TXString(c.utf8), &ok).bytes());
        EXPECT_TRUE(ok);
    }
    // What cp1252 lacks, and broken UTF-8, become "?"; the flag is still set.
    bool ok = false;
    EXPECT_EQ("a?b", ConvertUTF8ToAnsi(TXString("a\xE2\x86\x92" "b"), &ok).bytes());
    EXPECT_TRUE(ok);
    EXPECT_EQ("?x", ConvertUTF8ToAnsi(TXString("\xC3x")).bytes());
    // The conversion ends at a zero byte, as the platform's does.
    EXPECT_EQ("a", ConvertAnsiToUTF8(TXString(std::string("a\0b", 3))).bytes());
}

TEST_F(TextConversionsTest, TextsOfTheListAndFilterList)
{
    EXPECT_TRUE(GetTextString(18568).EqualExact("parts"));
    EXPECT_TRUE(GetTextString(18574).EqualExact("parts with outer coverings"));
    EXPECT_TRUE(GetDialogTextString(31415).EqualExact("per unit"));
}

}  // namespace
