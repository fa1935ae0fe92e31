// String utilities, length-prefixed strings and bounded copies.

#include <gtest/gtest.h>

#include <cstring>

#include "core/text/LWTXString.h"
#include "core/text/PascalStrings.h"

namespace {

std::vector<std::string> Items(const TXStringArray& a)
{
    std::vector<std::string> v;
    for (const TXString& s : a)
        v.push_back(s.bytes());
    return v;
}

using V = std::vector<std::string>;

TEST(LWTXStringTest, PrefixSuffixAndSearch)
{
    EXPECT_TRUE(LWTXString("Korpus").StartsWith("kor"));
    EXPECT_TRUE(LWTXString("Korpus").StartsWith(""));
    EXPECT_FALSE(LWTXString("Ko").StartsWith("Kor"));
    EXPECT_TRUE(LWTXString("Front.txt").EndsWith(".TXT"));
    LWTXString name("Front.txt");
    name.RemoveSuffix(".TXT");
    EXPECT_EQ(name.bytes(), "Front");
    name.RemovePrefix("FR");
    EXPECT_EQ(name.bytes(), "ont");
    name.RemovePrefix("x");
    EXPECT_EQ(name.bytes(), "ont");

    LWTXString abc("abcabc");
    EXPECT_EQ(abc.Find(3, "ABC", true), 3);
    EXPECT_EQ(abc.Find(3, "ABC", false), -1);
    EXPECT_EQ(abc.Find(2, "", false), 2);
    EXPECT_EQ(abc.Find(6, "a", true), -1);
    EXPECT_TRUE(abc.Contains("CAB"));
    EXPECT_EQ(abc.FindLast(0, "bc"), 4);
    EXPECT_EQ(FindLast("aXa", 0, "x"), -1);
    EXPECT_EQ(FindLast("aaa", 0, ""), -1);
}

TEST(LWTXStringTest, SetRealTrimsTrailingZeros)
{
    struct Case { double value; const char* text; };
    for (const Case& c : {Case{12.5, "12.5"}, Case{3.0, "3"}, Case{100, "100"}, Case{0, "0"}, Case{-2.5, "-2.5"}}) {
        LWTXString s;
        EXPECT_EQ(s.SetReal(c.value), std::strlen(c.text));
        EXPECT_EQ(s.bytes(), c.text);
    }
    EXPECT_EQ(RealToText(1.5).bytes(), "1.500000");
    EXPECT_EQ(IntToText(-42).bytes(), "-42");
    EXPECT_EQ(TextOrEmptyMark("").bytes(), "''");
    EXPECT_EQ(AppendBackslash("a\\").bytes(), "a\\\\");
}

TEST(LWTXStringTest, DecimalNumberTest)
{
    EXPECT_TRUE(LWTXString("").IsDecimalNumber());
    EXPECT_TRUE(LWTXString("1,5").IsDecimalNumber());
    EXPECT_FALSE(LWTXString("1.5,0").IsDecimalNumber());
    EXPECT_FALSE(LWTXString("-1").IsDecimalNumber());
}

TEST(SplitTest, SplitStringKeepsEmptyPiecesOnlyWhenAsked)
{
    EXPECT_EQ(Items(SplitString("a;;b;", ";", false, false)), (V{"a", "b"}));
    EXPECT_EQ(Items(SplitString("a;;b;", ";", false, true)), (V{"a", "", "b"}));
    EXPECT_EQ(Items(SplitString(";a", ";", false, true)), (V{"", "a"}));
    EXPECT_EQ(Items(SplitString("", ";", false, true)), V{});
    EXPECT_EQ(Items(SplitString("aXbxc", "x", true, false)), (V{"a", "b", "c"}));
    EXPECT_EQ(Items(SplitString("aXbxc", "x", false, false)), (V{"aXb", "c"}));
    EXPECT_EQ(Items(SplitAtAnyOf("a, b;;c", ", ;")), (V{"a", "b", "c"}));
}

TEST(SplitTest, SplitLinesTreatsCrLfAsOneBreak)
{
    EXPECT_EQ(Items(SplitLines("x\r\n\r\ny", true)), (V{"x", "", "y"}));
    EXPECT_EQ(Items(SplitLines("a\r\nb", false)), (V{"a", "b"}));
    EXPECT_EQ(Items(SplitLines("a\n\nb\n", true)), (V{"a", "", "b"}));
    EXPECT_EQ(Items(SplitLines("a\rb", false)), (V{"a", "b"}));
}

TEST(SplitTest, EscapedLinesStopAfterTenCuts)
{
    EXPECT_EQ(Items(LWTXString("").SplitEscapedLines()), V{""});
    EXPECT_EQ(Items(LWTXString("a\\nb\\n").SplitEscapedLines()), (V{"a", "b", ""}));
    std::string many;
    for (int i = 0; i < 12; ++i)
        many += "x\\n";
    V pieces = Items(LWTXString(many).SplitEscapedLines());
    ASSERT_EQ(pieces.size(), 11u);
    EXPECT_EQ(pieces.back(), "x\\nx\\n");
}

TEST(PascalStringTest, CopiesAppendsAndCompares)
{
    unsigned char a[256], b[256];
    CopyCString255(a, std::string(100, 'a').c_str());
    CopyCString255(b, std::string(200, 'b').c_str());
    AppendPascalString(a, b);
    EXPECT_EQ(a[0], 255);
    EXPECT_EQ(a[255], 'b');

    CopyCString255(a, "abc");
    CopyCString255(b, "ab");
    EXPECT_EQ(ComparePascalStrings(a, b), 1);
    EXPECT_EQ(ComparePascalStrings(b, a), -1);
    CopyCString255(a, "Ab");
    EXPECT_EQ(ComparePascalStrings(a, b), -1);
    EXPECT_EQ(ComparePascalToCString(b, "ab"), 0);
    // Long names of the same length that differ only near their end.
    std::string stem(90, 'A');
    CopyCString255(a, (stem + "x").c_str());
    CopyCString255(b, (stem + "y").c_str());
    EXPECT_EQ(ComparePascalStrings(a, b), -1);
    EXPECT_EQ(ComparePascalStrings(b, a), 1);

    char c[300];
    a[0] = 255;
    EXPECT_STREQ(PascalToCString(c, a), "");
    CopyCString255(a, "hello");
    EXPECT_STREQ(PascalToCStringBounded(c, a, 3), "he");
    CopyPascalStringBounded(b, a, 2);
    EXPECT_EQ(b[0], 2);
    CopyPascalStringBounded(b, a, -1);
    EXPECT_EQ(b[0], 0);
    CToPascalStringBounded(b, "hello", 259);  // 259 mod 256 = 3
    EXPECT_EQ(b[0], 3);
    // A null source is an empty text (no copy from a null pointer).
    CopyCString255(b, nullptr);
    EXPECT_EQ(b[0], 0);
    CToPascalStringBounded(b, nullptr, 5);
    EXPECT_EQ(b[0], 0);

    CopyCString255(a, "mIXed");
    PascalCapitalize(a);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(a + 1), a[0]), "Mixed");

    char inPlace[300];
    std::memset(inPlace, 'z', 299);
    inPlace[299] = '\0';
    unsigned char* p = CToPascalStringInPlace(inPlace);
    EXPECT_EQ(p[0], 255);
    EXPECT_STREQ(PascalToCStringInPlace(p), std::string(255, 'z').c_str());
}

TEST(PascalStringTest, BoundedCopyCuts)
{
    char buffer[5];
    EXPECT_STREQ(CopyCString(buffer, "0123456789", sizeof(buffer)), "0123");
    EXPECT_STREQ(CopyCString(buffer, nullptr, sizeof(buffer)), "");
    EXPECT_STREQ(CopyCString(buffer, "ab", sizeof(buffer)), "ab");
    EXPECT_STREQ(AppendChar(buffer, 'c'), "abc");
}

}  // namespace
