/*
 * Pins the conversions between cp1252, Mac Roman, UTF-8 and single code points. Walking through
 * the byte values checks that the tables agree with each other in both directions, and literal
 * samples fix individual characters. A character the target set lacks, or a byte that is not valid
 * UTF-8, becomes a question mark, so the tests separate that replacement from a real "?" in the
 * input.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>

#include "sdk/CharSets.h"

namespace {

using namespace charsets;

TEST(CharSetsTest, MacRomanAndCp1252RoundTripOnEveryMappableByte)
{
    int mappable = 0;
    std::set<uint8_t> macBytes;
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        const std::string mac = Cp1252ToMacRoman(one);
        ASSERT_EQ(1u, mac.size());
        // A "?" in the result means a lost character, except for the byte of "?" itself, which
        // maps to itself and must be counted.
        if (mac == "?" && b != '?') {
            // Only characters Mac Roman lacks are lost.
            EXPECT_EQ('?', UnicodeToMacRoman(Cp1252ToUnicode(static_cast<uint8_t>(b)))) << b;
            continue;
        }
        ++mappable;
        // insert reports false for a byte already in the set; two cp1252 bytes on one Mac byte
        // could not both be converted back.
        EXPECT_TRUE(macBytes.insert(static_cast<uint8_t>(mac[0])).second) << "two bytes share a Mac byte: " << b;
        EXPECT_EQ(one, MacRomanToCp1252(mac)) << b;
        EXPECT_EQ(MacRomanToUnicode(static_cast<uint8_t>(mac[0])), Cp1252ToUnicode(static_cast<uint8_t>(b))) << b;
    }
    // ASCII plus the shared Latin letters and signs; the exact count pins the tables.
    EXPECT_EQ(128 + 103, mappable);

    EXPECT_EQ("\x8A\x9A\x9F\xA7\xDB\xA1", Cp1252ToMacRoman("\xE4\xF6\xFC\xDF\x80\xB0"));  // ä ö ü ß € °
    EXPECT_EQ("\xE4\xF6\xFC\xDF\x80\xB0", MacRomanToCp1252("\x8A\x9A\x9F\xA7\xDB\xA1"));
    EXPECT_EQ("?", MacRomanToCp1252("\xF0"));  // the Apple logo has no cp1252 byte
}

TEST(CharSetsTest, UndefinedCp1252BytesMapToTheirC1CodePoints)
{
    // The five bytes cp1252 leaves undefined pass through as the code points of the same number.
    // Byte 0x81 becomes U+0081, in UTF-8 C2 81, and comes back as 0x81, so no text loses bytes on
    // a round trip.
    for (uint8_t b : std::initializer_list<uint8_t>{0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(static_cast<char32_t>(b), Cp1252ToUnicode(b));
        EXPECT_EQ(b, UnicodeToCp1252(b));
        const std::string utf8 = Cp1252ToUtf8(std::string(1, static_cast<char>(b)));
        EXPECT_EQ(std::string(1, static_cast<char>(b)), Utf8ToCp1252(utf8));
    }
    // Byte 0x80 is the euro sign, U+20AC. The code point U+0080 therefore has no byte of its own,
    // unlike the five above.
    EXPECT_EQ(0x20AC, Cp1252ToUnicode(0x80));
    EXPECT_EQ('?', UnicodeToCp1252(0x80));  // U+0080 is no cp1252 character
    EXPECT_EQ('?', UnicodeToCp1252(0x2192));
}

TEST(CharSetsTest, Utf8ConversionsAndInvalidInput)
{
    std::string all;
    // Starts at 1, so the text holds all the byte values except zero.
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_TRUE(IsValidUtf8(utf8));
    EXPECT_EQ(all, Utf8ToCp1252(utf8));
    EXPECT_EQ("\xE2\x82\xAC", Cp1252ToUtf8("\x80"));
    // Appending keeps what is there; plain runs and converted bytes alternate in order.
    std::string out = "[";
    AppendCp1252AsUtf8(out, "ab\xE4\xF6 c\x80");
    EXPECT_EQ("[ab\xC3\xA4\xC3\xB6 c\xE2\x82\xAC", out);
    // Host-set texts (worksheet cells) too: Mac Roman has no undefined byte.
    EXPECT_TRUE(IsValidUtf8(MacRomanToUtf8(all)));
    // All 255 bytes come back, so no two Mac Roman bytes share a code point.
    EXPECT_EQ(all, Utf8ToMacRoman(MacRomanToUtf8(all)));
    EXPECT_EQ("Aufh\xC3\xA4nger \xC3\xB6\xC3\xBC\xC3\x9F \xC3\x84 \xC2\xB0", MacRomanToUtf8("Aufh\x8Anger \x9A\x9F\xA7 \x80 \xA1"));
    EXPECT_EQ("\x8A?", Utf8ToMacRoman("\xC3\xA4\xC5\xA0")) << "S with caron is no Mac Roman character";
    EXPECT_EQ("a?z", Utf8ToMacRoman("a\x80z"));

    struct Case {
        const char* name;
        std::string utf8;
        std::string cp1252;
    };
    // Malformed input gives one "?" for each rejected byte: ED A0 80 gives three. F0 9F 98 80 is
    // one valid character that cp1252 lacks and gives one. In E2 28 A1 the 28 is a plain "(" and
    // survives between two replacements.
    const Case cases[] = {
        {"lone continuation", "a\x80z", "a?z"},
        {"truncated sequence", "a\xC3", "a?"},
        {"overlong slash", "\xC0\xAF", "??"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"not in cp1252", "\xF0\x9F\x98\x80", "?"},
        {"bad continuation", "\xE2\x28\xA1", "?(?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.cp1252, Utf8ToCp1252(c.utf8)) << c.name;
        // This sequence is well-formed and fails on the cp1252 side alone, so it is left out of
        // the validity check.
        if (c.utf8 != "\xF0\x9F\x98\x80") {
            EXPECT_FALSE(IsValidUtf8(c.utf8)) << c.name;
        }
    }
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_EQ("", Utf8ToCp1252(""));
}

}  // namespace
