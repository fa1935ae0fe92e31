// Key/value text file reader: lookups at line starts, umlaut fallbacks, typed getters, line iteration,
// in-memory edits, millimetre texts and the tolerant decimal parser.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "HostFixture.h"
#include "core/files/LWFileReader.h"
#include "core/text/MillimetreText.h"
#include "sdk/NativePath.h"

namespace {

// Checks the key/value reader on small files written byte for byte, then the parser and number
// helpers around it. A test writes its text with Write, lets LWFileReader load it and asks the
// getters, which differ mainly in what they answer for a missing, empty or unfit value. Edits
// change only the loaded text until Save writes it back. Units, locale and recorded alerts belong
// to the fixture's host, so tests change them there and see the effect on later calls. The number
// writers are compared with printf itself.
class FileReaderTest : public HostFixture {
protected:
    TXString Write(const char* name, const std::string& bytes)
    {
        WriteFileBytes(userDir() / name, bytes);
        return NativePath::FromNative((userDir() / name).string());
    }
};

TEST_F(FileReaderTest, KeyAtLineStartFirstLineWinsCaseIgnoredNothingTrimmed)
{
    for (const char* eol : {"\r\n", "\r", "\n"}) {
        // "width" comes before "Width" and wins with both its blanks, which shows first match,
        // ignored case and no trimming at once. The last line has no line end, so a value must
        // also stop at the end of the text.
        std::string text = std::string("width: 12 ") + eol + "Width:15" + eol + "x Depth:3" + eol + "#Height:4" + eol +
                           "Last:end";
        LWFileReader reader(Write("a.txt", text));
        ASSERT_TRUE(reader.IsLoaded());
        EXPECT_EQ(reader.GetText("Width").bytes(), " 12 ") << "eol " << int(eol[0]);
        EXPECT_EQ(reader.GetText("Depth").bytes(), "") << "a key inside a line is not a key";
        // "#" is an ordinary part of the key here; the line is found only when it is asked for
        // with it.
        EXPECT_EQ(reader.GetText("#Height").bytes(), "4");
        EXPECT_EQ(reader.GetText("Last").bytes(), "end");
    }
}

TEST_F(FileReaderTest, UmlautFallbacks)
{
    // The literals are split after some codes because a hex escape swallows every hex digit that
    // follows: "\xA7e" would read as one number. The file holds Mac codes, 0x9A for o umlaut, 0x9F
    // for u umlaut and 0xA7 for sharp s, and the keys are asked for in plain letters.
    LWFileReader reader(Write("u.txt", "Gr\x9A\xA7" "e:7\r\nT\x9Fr-Sprossen:2\r\nM\x9A" "belKlasse:K\r\nH\x9A" "he:9\r\n"));
    EXPECT_EQ(reader.GetText("Groesse").bytes(), "7");
    EXPECT_EQ(reader.GetText("Tuer-Sprossen").bytes(), "2");
    EXPECT_EQ(reader.GetText("Moebelklasse").bytes(), "K");
    // A key in real cp1252 umlauts finds the Mac spelling through the host conversion.
    EXPECT_EQ(reader.GetText("H\xF6he").bytes(), "9");
    // Plain lookups take no fallbacks.
    EXPECT_EQ(reader.GetTextDefault("Groesse", "d").bytes(), "d");
    // HasKey takes the umlaut fallbacks, unlike GetTextDefault above, so a key can be present here
    // and still read as the default there.
    EXPECT_TRUE(reader.HasKey("Groesse"));
    EXPECT_FALSE(reader.HasKey("Breite"));
}

TEST_F(FileReaderTest, TypedGettersAndDefaults)
{
    LWFileReader reader(Write("t.txt",
                              "Yes:yes\r\nNo:No\r\nZero:0\r\nEmpty:\r\nNum: 12.9xyz\r\nNeg:-3.7\r\nBig:70000\r\n"
                              "Char:Q\r\nReal:2.5\r\n"));
    // A key the file lacks, or leaves empty, answers the caller's default, never a plain yes.
    struct BoolCase {
        // The two results are those expected with the default false and with the default true. A
        // row where they differ has no usable value in the file.
        const char* key;
        bool withFalse;
        bool withTrue;
    };
    for (const BoolCase& c : {BoolCase{"Yes", true, true}, BoolCase{"No", false, false}, BoolCase{"Zero", false, false},
                              BoolCase{"Empty", false, true}, BoolCase{"Missing", false, true}}) {
        EXPECT_EQ(reader.GetBool(c.key, false), c.withFalse) << c.key;
        EXPECT_EQ(reader.GetBool(c.key, true), c.withTrue) << c.key;
        EXPECT_EQ(reader.GetBoolDefault(c.key, false), c.withFalse) << c.key;
    }
    EXPECT_FALSE(reader.GetBoolDefault("Empty", false));
    EXPECT_FALSE(reader.GetBoolDefault("o", true, "N"));  // prefix + key = "No"

    // Leading blanks are skipped, reading stops at the first character that fits no number, and
    // the fraction is dropped towards zero: " 12.9xyz" gives 12 and "-3.7" gives -3.
    EXPECT_EQ(reader.GetInt("Num"), 12);
    EXPECT_EQ(reader.GetInt("Neg"), -3);
    EXPECT_EQ(reader.GetInt("Missing"), 0);
    EXPECT_EQ(reader.GetIntDefault("Empty", 5), 5);
    // 70000 lies above the short limit of 32767, so the default comes back instead of a wrapped
    // number.
    EXPECT_EQ(reader.GetShortDefault("Big", 1), 1);
    EXPECT_EQ(reader.GetCharDefault("Char", 'x'), 'Q');
    // An empty value counts as found for a character and gives the zero character; only a missing
    // key gives the default.
    EXPECT_EQ(reader.GetCharDefault("Empty", 'x'), '\0');
    EXPECT_EQ(reader.GetCharDefault("Missing", 'x'), 'x');
    EXPECT_DOUBLE_EQ(reader.GetReal("Real", 1), 2.5);
    EXPECT_DOUBLE_EQ(reader.GetReal("Missing", 1), 1);
    // The two getters part on an empty value: this one is content that the key exists, the next
    // one wants text as well.
    EXPECT_EQ(reader.GetTextDefaultFound("Empty", "d").bytes(), "");
    EXPECT_EQ(reader.GetTextDefault("Empty", "d").bytes(), "d");
}

// A number its setting cannot hold reads as the default, as a missing key does; the bounds themselves hold.
TEST_F(FileReaderTest, NumbersOutsideTheirTypeReadAsTheDefault)
{
    // S6 shows that the range is checked before the fraction is dropped: -32768.9 lies below the
    // short minimum and gives the default, although cutting it first would give a valid -32768. I3
    // shows that exponents are read, since "-1" alone would fit.
    LWFileReader reader(Write("r.txt", "S1:-50000\r\nS2:99999999999999\r\nS3:32767\r\nS4:-32768\r\nS5:32768\r\n"
                                       "S6:-32768.9\r\nI1:2147483647\r\nI2:2147483648\r\nI3:-1e300\r\n"));
    struct Case {
        const char* key;
        int asShort;
        int asInt;
    };
    for (const Case& c : {Case{"S1", 7, -50000}, Case{"S2", 7, 7}, Case{"S3", 32767, 32767}, Case{"S4", -32768, -32768},
                          Case{"S5", 7, 32768}, Case{"S6", 7, -32768}, Case{"I1", 7, 2147483647},
                          Case{"I2", 7, 7}, Case{"I3", 7, 7}}) {
        EXPECT_EQ(reader.GetShortDefault(c.key, 7), c.asShort) << c.key;
        EXPECT_EQ(reader.GetIntDefault(c.key, 7), c.asInt) << c.key;
    }
}

TEST_F(FileReaderTest, ValuesAreCutAt255AndMultiLineValuesRunToTheEnd)
{
    LWFileReader reader(Write("l.txt", "Long:" + std::string(300, 'v') + "\r\nCode:a\r\nb"));
    // GetText gives at most 255 characters; the FindValue call below runs on past the line end to
    // the end of the text.
    EXPECT_EQ(reader.GetText("Long").GetLength(), 255u);
    TXString code;
    reader.FindValue("Code", code, false, TXString(), 1000);
    EXPECT_EQ(code.bytes(), "a\r\nb");
}

TEST_F(FileReaderTest, MissingAndEmptyFilesAlertOnceWithPaddedSeparators)
{
    TXString empty = Write("empty.txt", "");
    LWFileReader reader(empty);
    // A file without content counts as not loaded, just like a missing one.
    EXPECT_FALSE(reader.IsLoaded());
    ASSERT_EQ(alerts().Records().size(), 1u);
    TXString shown = alerts().Records()[0].text;
    // The alert shows the path with blanks around its separators.
    EXPECT_TRUE(shown.Contains(" \\ empty.txt")) << shown.bytes();
    EXPECT_EQ(reader.GetText("x").bytes(), "");
    EXPECT_FALSE(reader.GetBool("x", false));
    EXPECT_TRUE(reader.GetBool("x", true)) << "no file gives the default too";
    EXPECT_DOUBLE_EQ(reader.GetDimension("x"), 0);
    // With nothing loaded there is no text to edit, so setters fail too.
    EXPECT_EQ(reader.SetText("x", "1"), -1);

    LWFileReader quiet(empty, false);
    LWFileReader missing;
    missing.SuppressAlerts();
    EXPECT_EQ(missing.Open(NativePath::FromNative((userDir() / "missing.txt").string())), -1);
    // Still the one record from the first reader: neither its getters nor the two silenced readers
    // added another. The default constructor opens nothing, which leaves time to silence the
    // alerts before Open.
    EXPECT_EQ(alerts().Records().size(), 1u);
}

TEST_F(FileReaderTest, SetValueEditsInMemoryAndSaveRewritesTheFile)
{
    TXString path = Write("e.txt", "A:1\r\nB:2\r\n");
    LWFileReader reader(path);
    EXPECT_EQ(reader.SetText("A", "100"), 0);
    EXPECT_EQ(reader.SetBool("C", true), 0);
    EXPECT_EQ(reader.SetShort("D", -4), 0);
    EXPECT_EQ(reader.SetDimension("E", 12.5), 0);
    EXPECT_EQ(reader.Save(), 0);
    // "A" grows in place from one to three characters and pushes the rest along. New keys go to
    // the end, each led by a line end; as the text already ended with one, an empty line appears
    // before "C". A true flag is written as 1 and a dimension with its unit.
    EXPECT_EQ(ReadFileBytes(userDir() / "e.txt"), "A:100\r\nB:2\r\n\r\nC:1\r\nD:-4\r\nE:12.5mm");
    // The loaded text has a fixed reserve for growth. A value as long as the whole reserve cannot
    // fit together with its key, so it is refused.
    EXPECT_EQ(reader.SetText("Big", TXString(std::string(BasicParser::kSpareBytes, 'x'))), -1);

    // Save never creates a file.
    std::filesystem::remove(userDir() / "e.txt");
    EXPECT_EQ(reader.Save(), -1);
    EXPECT_FALSE(std::filesystem::exists(userDir() / "e.txt"));
}

TEST_F(FileReaderTest, LineIterationCountingAndNumberedLines)
{
    LWFileReader reader(Write("n.txt", "#head\r\none\r\n\r\n two\r\nthree"));
    // After loading, the reading position stands at the end, so a loop over the lines needs Rewind
    // first.
    EXPECT_TRUE(reader.AtEnd());
    reader.Rewind();
    std::vector<std::string> lines;
    TXString line;
    while (reader.ReadLine(line))
        lines.push_back(line.bytes());
    // ReadLine passes over the empty line but delivers comment lines and lines that start with a
    // blank, unlike CountLines below.
    EXPECT_EQ(lines, (std::vector<std::string>{"#head", "one", " two", "three"}));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.CountLines(), 2);  // "#" lines and lines starting with a blank do not count
    EXPECT_EQ(reader.GetLineWidth(), 6);
    EXPECT_TRUE(reader.GetLineAt(0, line));
    EXPECT_EQ(line.bytes(), "one");
    EXPECT_FALSE(reader.GetLineAt(3, line));  // the last line has no line end
}

TEST_F(FileReaderTest, SortedIndexFindsKeysByBinarySearch)
{
    LWFileReader reader(Write("s.txt", "zeta:1\nAlpha:2\n#c:3\nmid:4\n"));
    reader.SetUseIndex(true);
    EXPECT_EQ(reader.GetText("alpha").bytes(), "2");
    EXPECT_EQ(reader.GetText("Zeta").bytes(), "1");
    EXPECT_EQ(reader.GetText("c").bytes(), "");
    // A key the index does not hold is missing, not empty: its default is read.
    for (const char* missing : {"beta", "c", "zz", "a"}) {
        EXPECT_FALSE(reader.HasKey(missing)) << missing;
        EXPECT_EQ(reader.GetTextDefaultFound(missing, "none").bytes(), "none") << missing;
    }
    EXPECT_TRUE(reader.HasKey("MID"));
    TXString line;
    // With the index on, lines come in sorted order, so "Alpha" precedes "zeta", which stood first
    // in the file.
    reader.Rewind();
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line.bytes(), "Alpha:2");
    reader.SetUseIndex(false);
    EXPECT_EQ(reader.GetText("mid").bytes(), "");
}

TEST_F(FileReaderTest, UnitHeaderAndDimensions)
{
    LWFileReader reader(Write("d.txt", "fStoredAccuracy:2\r\nW:600mm\r\nH:12,5\r\n"));
    EXPECT_DOUBLE_EQ(reader.ReadStoredAccuracy(), 2);
    EXPECT_DOUBLE_EQ(reader.ReadUnitsPerInch(), 25.4);
    EXPECT_FALSE(reader.ReadIsFeetAndInch());
    EXPECT_DOUBLE_EQ(reader.GetDimension("W"), 600);
    // A value without a unit is taken as it stands, with a comma as the decimal sign.
    EXPECT_DOUBLE_EQ(reader.GetDimensionDefault("H", 1), 12.5);
    EXPECT_DOUBLE_EQ(reader.GetDimensionDefault("Missing", 7), 7);

    // A centimetre document: millimetre texts are converted into its unit.
    host().units().units.unitMark = "cm";
    // The reader is not opened again, so units must be asked for at each lookup. 600 mm are 600 /
    // 25.4 inches, and times 2.54 that makes 60; the division leaves a rounding error, hence the
    // tolerance.
    host().units().units.unitsPerInch = 2.54;
    EXPECT_NEAR(reader.GetDimension("W"), 60, 1e-6);
}

TEST_F(FileReaderTest, MillimetreTextsAndDecimalParsing)
{
    EXPECT_EQ(DocumentUnitsToMillimetreText(100, 1, 25.4).bytes(), "100");
    // At most two decimals are written, and none for the whole number above.
    EXPECT_EQ(DocumentUnitsToMillimetreText(1234.5678, 1, 25.4).bytes(), "1234.57");
    env().locale.decimalSeparator = ',';
    EXPECT_EQ(DocumentUnitsToMillimetreText(12.5, 1, 25.4).bytes(), "12,5");
    // The last argument forces the point whatever the locale says, for texts that must not change
    // with the user's settings.
    EXPECT_EQ(DocumentUnitsToMillimetreText(12.5, 1, 25.4, true).bytes(), "12.5");

    EXPECT_DOUBLE_EQ(ParseDecimalText(" -1,5"), -1.5);
    // A second separator does not end the number but uses up a decimal place: 2 stands in the
    // first, nothing in the second and 3 in the third, giving 1.203.
    EXPECT_DOUBLE_EQ(ParseDecimalText("1.2.3"), 1.203);
    EXPECT_DOUBLE_EQ(ParseDecimalText(""), 0);
    EXPECT_DOUBLE_EQ(ParseDecimalText("+7x9"), 7);
    EXPECT_DOUBLE_EQ(MillimetreTextToDocumentUnits(""), 0);
}

TEST(UmlautKey, Transliteration)
{
    EXPECT_EQ(BasicParser::MakeUmlautKey("Groesse").bytes(), "Gr\x9A\xA7" "e");
    EXPECT_EQ(BasicParser::MakeUmlautKey("OeffnungAeUe").bytes(), "\x85" "ffnung\x80\x86");
    // The double s of "Sprossen" stays, while the one in "Groesse" becomes a sharp s; only the
    // "ue" changes here.
    EXPECT_EQ(BasicParser::MakeUmlautKey("Tuer-Sprossen").bytes(), "T\x9Fr-Sprossen");
}

TEST(ParserHelpers, CommentsAndQuotes)
{
    EXPECT_TRUE(BasicParser::IsBlankOrComment(nullptr));
    EXPECT_TRUE(BasicParser::IsBlankOrComment(" \t"));
    EXPECT_TRUE(BasicParser::IsBlankOrComment("#x"));
    // A leading blank alone does not make a line blank; the rest of it has to be blank too.
    EXPECT_FALSE(BasicParser::IsBlankOrComment(" x"));
    EXPECT_TRUE(BasicParser::IsNotComment("x#"));
    // All quotes go, the one in the middle as well as the outer pair.
    TXString quoted = "\"a\"b\"";
    BasicParser::RemoveQuotes(quoted);
    EXPECT_EQ(quoted.bytes(), "ab");
}

}  // namespace

TEST(GeneralNumberText, WritesWhatPrintfGWrites)
{
    // Values sit around the points where "%g" changes form: 999999 keeps its six digits, 999999.5
    // rounds up to 1e+06, 0.0001 stays a plain decimal and 0.00001234 becomes 1.234e-05. Negative
    // zero keeps its sign.
    const double values[] = {0.0, -0.0, 1.0, 19.0, 0.5, 123.456789, 1234567.0, 999999.5, 0.0001, 0.00001234,
                             -42.125, 1e21, 1.5e-300, 2.0 / 3.0, 100000.0, 1e6, 999999.0, -999999.0, -720.0};
    for (double v : values) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%g", v);
        EXPECT_EQ(GeneralNumberText(v).bytes(), expected) << v;
    }
}

// The NC programs and the formulas write their numbers with "%.2f" and "%f": ties that only exist in binary
// (1/128, 1/8), rounding across a digit, signs of zero, large values and what is no number.
TEST(FixedNumberText, WritesWhatPrintfFWrites)
{
    // 0.125 is exactly half way at two decimals and goes to the even digit, 0.12; its upper
    // neighbour gives 0.13 and its lower one 0.12. 1/128 is 0.0078125, the same kind of tie at six
    // decimals, and 11.999 carries through to 12.00.
    std::vector<double> values = {0.0, -0.0, 0.005, 0.015, 0.125, -2.125, 1.0 / 128, 3.0 / 256, 0.0000005, 9.9999995,
                                  11.999, 999.995, -0.004, 1e15 + 0.3, 1e22, 123456789.123456789, 2.0 / 3.0,
                                  std::nextafter(0.125, 1.0), std::nextafter(0.125, 0.0), 1.5e-300,
                                  std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()};
    // A sweep from -35.25 to 35.25. i = 1 gives 0.0088125, a half at six decimals on paper which a
    // double can only approach, so the true binary value has to decide the rounding.
    for (int i = -4000; i <= 4000; ++i)
        values.push_back(i / 128.0 + i * 0.001);
    for (double v : values)
        for (int decimals : {2, 6}) {
            // Large enough for any double: at most 309 digits before the point, plus sign, point,
            // six decimals and the closing zero.
            char expected[400];
            std::snprintf(expected, sizeof expected, "%.*f", decimals, v);
            EXPECT_EQ(FixedNumberText(v, decimals).bytes(), expected) << v << " with " << decimals;
        }
}
