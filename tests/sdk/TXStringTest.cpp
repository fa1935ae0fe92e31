#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <map>
#include <string>

#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

namespace {

TEST(TXStringTest, CaseFoldingCoversAToZOnly)
{
    EXPECT_TRUE(TXString("Fittings") == TXString("FITTINGS"));
    EXPECT_TRUE(TXString("Fittings") == "fittings");
    EXPECT_FALSE(TXString("Fittings").EqualExact("fittings"));
    // cp1252 umlauts are not folded: "Ä" (0xC4) and "ä" (0xE4) differ.
    EXPECT_FALSE(TXString("\xC4") == TXString("\xE4"));
    EXPECT_EQ(TXString::npos, TXString("Gr\xD6SSE").Find("\xF6"));
    // Both rules meet in one search: the byte D6 must match exactly, while "s" finds "S" by
    // folding.
    EXPECT_EQ(2u, TXString("Gr\xD6SSE").Find("\xD6s"));
    TXString mixed("a\xE4Z\xC4");
    mixed.MakeUpper();
    EXPECT_TRUE(mixed.EqualExact("A\xE4Z\xC4"));
    mixed.MakeLower();
    EXPECT_TRUE(mixed.EqualExact("a\xE4z\xC4"));
    // Ordering folds A-Z and compares other bytes unsigned, so high bytes sort after ASCII.
    EXPECT_LT(TXString("abc").CompareNoCase("ABD"), 0);
    EXPECT_EQ(0, TXString("abc").CompareNoCase("ABC"));
    // As a signed char, E4 would be negative and sort before "z"; the unsigned comparison puts it
    // after.
    EXPECT_LT(TXString("z").CompareNoCase("\xE4"), 0);
    EXPECT_LT(TXString("ab").CompareNoCase("abc"), 0);
    std::map<TXString, int, TXString::LessNoCase> keyed{{"Key", 1}};
    // The map ordering folds case like the equality does, so "KEY" finds the entry stored as
    // "Key".
    EXPECT_EQ(1u, keyed.count("KEY"));
}

TEST(TXStringTest, FindReplaceAndTrim)
{
    const TXString text("one Two one two");
    EXPECT_EQ(4u, text.Find("two"));
    // The search starts at 5, behind the start of the match at 4, so the next one at 12 is found.
    EXPECT_EQ(12u, text.Find("two", 5));
    EXPECT_EQ(12u, text.ReverseFind("TWO"));
    EXPECT_EQ(12u, text.FindExact("two"));
    EXPECT_EQ(TXString::npos, text.Find("three"));
    EXPECT_EQ(TXString::npos, text.Find("o", 100));
    EXPECT_EQ(TXString::npos, TXString("ab").Find("abc"));
    EXPECT_EQ(TXString::npos, TXString("").ReverseFind('x'));
    EXPECT_TRUE(text.BeginsWith("ONE"));
    EXPECT_TRUE(text.EndsWith("TWO"));
    EXPECT_FALSE(TXString("a").EndsWith("ba"));

    TXString r("aXa xa");
    // The search goes on behind the inserted text. Otherwise the "x" in each "xx" would match
    // again without end.
    EXPECT_EQ(2u, r.Replace("x", "xx"));  // replacements are not searched again
    EXPECT_TRUE(r.EqualExact("axxa xxa"));
    TXString e("aXa xa");
    EXPECT_EQ(1u, e.ReplaceExact("x", "-"));
    EXPECT_TRUE(e.EqualExact("aXa -a"));
    // An empty search text matches nothing, so the text stays "aXa -a" and the next call finds its
    // three "a".
    EXPECT_EQ(0u, e.Replace("", "y"));
    EXPECT_EQ(3u, e.ReplaceChar('a', 'b'));

    TXString t(" \t value \r\n");
    t.Trim();
    EXPECT_TRUE(t.EqualExact("value"));
    TXString blanks("   ");
    blanks.Trim();
    EXPECT_TRUE(blanks.IsEmpty());
    TXString braces("{ID}");
    braces.TrimLeft("{").TrimRight("}");
    EXPECT_TRUE(braces.EqualExact("ID"));

    const TXString s("abcdef");
    EXPECT_TRUE(s.Left(10).EqualExact("abcdef"));
    EXPECT_TRUE(s.Right(2).EqualExact("ef"));
    EXPECT_TRUE(s.Mid(4).EqualExact("ef"));
    EXPECT_TRUE(s.Mid(10).IsEmpty());
    TXString edit = s;
    // Position 100 is clamped to the end, giving "abcdef!"; deleting 2 characters from position 1
    // then removes "bc".
    edit.Insert(100, "!").Delete(1, 2);
    EXPECT_TRUE(edit.EqualExact("adef!"));
    EXPECT_EQ('\0', s.GetAt(6));
}

TEST(TXStringTest, NumbersUseTheCRulesWhateverTheLocale)
{
    // The German locale uses "," as decimal separator; number texts must not follow it.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // A copy is needed, since a later setlocale call may overwrite the text that the returned
    // pointer refers to.
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");

    EXPECT_TRUE(TXString::FromDouble(1.5).EqualExact("1.5"));
    EXPECT_TRUE(TXString::FromDouble(2.0 / 3.0, 3).EqualExact("0.667"));
    EXPECT_TRUE(TXString::FromDouble(0.1).EqualExact("0.1"));  // shortest text that reads back
    EXPECT_TRUE(TXString::Formatted("%.2f|%G|%d", 3.14159, 0.001, -7).EqualExact("3.14|0.001|-7"));
    TXString built;
    built << "x=" << 2.5 << ";" << -3 << ";" << 4u;
    EXPECT_TRUE(built.EqualExact("x=2.5;-3;4"));

    double d = 0;
    EXPECT_TRUE(TXString(" 1.25 ").ToDouble(d));
    EXPECT_EQ(1.25, d);
    EXPECT_TRUE(TXString("+1e3").ToDouble(d));
    EXPECT_EQ(1000.0, d);
    EXPECT_FALSE(TXString("1,25").ToDouble(d));
    EXPECT_EQ(1.0, TXString("1,25").atof());

    // The locale belongs to the whole process and would affect later tests. The checks above use
    // EXPECT, which carries on after a failure, so this line is still reached.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(TXStringTest, ParsingAcceptsOnlyWholeNumbers)
{
    struct Case {
        const char* text;
        bool ok;
        long long value;
        long long atoi;
    };
    const Case cases[] = {
        {"42", true, 42, 42},       {" -7 ", true, -7, -7},  {"+5", true, 5, 5},
        {"12abc", false, 0, 12},    {"", false, 0, 0},       {"abc", false, 0, 0},
        {"+-5", false, 0, 0},       {"-", false, 0, 0},      {"1.9", false, 0, 1},
        {"99999999999999999999", false, 0, LLONG_MAX},
    };
    for (const Case& c : cases) {
        long long v = 0;
        EXPECT_EQ(c.ok, TXString(c.text).ToInt(v)) << c.text;
        // The value is compared only after success; what a failed ToInt leaves in it is not fixed
        // here.
        if (c.ok) {
            EXPECT_EQ(c.value, v) << c.text;
        }
        // The lenient form keeps the leading number: "12abc" gives 12 and "1.9" gives 1. Without
        // one it gives 0, and a number that is too large stops at LLONG_MAX.
        EXPECT_EQ(c.atoi, TXString(c.text).atoi()) << c.text;
    }
    double d = 0;
    EXPECT_FALSE(TXString("+-1.5").ToDouble(d));
    // Only one sign is accepted, so "+-1.5" holds no leading number at all.
    EXPECT_EQ(0.0, TXString("+-1.5").atof());
    EXPECT_EQ(0.5, TXString(".5mm").atof());
}

TEST(TXStringArrayTest, IndexingFindAndErase)
{
    TXStringArray a{"Alpha", "beta", "Gamma"};
    EXPECT_EQ(3u, a.GetSize());
    EXPECT_TRUE(a.GetAt(7).IsEmpty());  // outside: empty text
    const TXStringArray& c = a;
    EXPECT_TRUE(c[9].IsEmpty());
    EXPECT_EQ(1, a.Find("BETA"));
    EXPECT_EQ(-1, a.FindExact("BETA"));
    EXPECT_EQ(2, a.FindExact("Gamma"));

    // Index 4 in an array of 3 makes the size 5, with index 3 as the empty filler.
    a.SetAt(4, "Epsilon");  // grows with empty texts
    EXPECT_EQ(5u, a.GetSize());
    EXPECT_TRUE(a[3].IsEmpty());
    // An insert position past the end appends, so "Last" lands at index 5.
    a.Insert(100, "Last");
    EXPECT_TRUE(a.GetAt(5).EqualExact("Last"));
    a.Insert(0, "First");
    EXPECT_TRUE(a.GetAt(0).EqualExact("First"));

    a.Erase(10);  // outside: nothing
    EXPECT_EQ(7u, a.GetSize());
    // The array now holds First, Alpha, beta, Gamma, an empty text, Epsilon and Last; this removes
    // the last two.
    a.Erase(5, 2);
    EXPECT_EQ(5u, a.GetSize());
    a.Erase(2, TXString::npos);  // "to the end" must not overflow
    EXPECT_EQ((TXStringArray{"First", "Alpha"}), a);
    a.Erase(0, 100);
    EXPECT_TRUE(a.IsEmpty());
}

}  // namespace
