#include <gtest/gtest.h>

#include <string>

#include "core/text/CharsetConversion.h"
#include "sdk/CharSets.h"

namespace {

std::string ToMac(std::string text)
{
    EXPECT_EQ(0, ConvertBytesToMacCharset(text.data()));
    return text;
}

std::string ToWindows(std::string text)
{
    EXPECT_EQ(0, ConvertBytesToWindowsCharset(text.data()));
    return text;
}

// The letters a user of any western language types, in Windows-1252 and in the host's Mac Roman.
const char* const kLettersUtf8 = "\u00e9 \u00e0 \u00f4 \u00c9 \u00e6 \u00f8 \u00e5 \u00f1 \u20ac \u00ef \u00e8 \u00e7 "
                                 "\u00ea \u00e4 \u00f6 \u00fc \u00df \u00d8 \u00c5 \u00b0";

TEST(CharsetConversion, EveryLetterGoesToTheHostSetAndBackAsTheHostsTableHasIt)
{
    const std::string windows = charsets::Utf8ToCp1252(kLettersUtf8);
    const std::string mac = charsets::Utf8ToMacRoman(kLettersUtf8);
    ASSERT_EQ(windows.find('?'), std::string::npos);
    ASSERT_EQ(mac.find('?'), std::string::npos);
    EXPECT_EQ(mac, ToMac(windows));
    EXPECT_EQ(windows, ToWindows(mac));
    EXPECT_EQ(charsets::MacRomanToUtf8(ToMac(windows)), kLettersUtf8);
}

TEST(CharsetConversion, EveryByteIsLookedUpOnce)
{
    // Running over all 255 bytes at once shows that no converted byte is converted again: each byte goes
    // where the host's own table puts it.
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(charsets::Cp1252ToMacRoman(all), ToMac(all));
    EXPECT_EQ(charsets::MacRomanToCp1252(all), ToWindows(all));
}

TEST(CharsetConversion, RoundTripAndEdgeCases)
{
    EXPECT_EQ("", ToMac(""));
    EXPECT_EQ("Plain ASCII 123", ToWindows(ToMac("Plain ASCII 123")));
    const std::string german = "Gr\xF6\xDF" "e 90\xB0 \xC4rger \xFC \xF8\xD8";
    EXPECT_EQ(german, ToWindows(ToMac(german)));
    // Work stops at the zero byte.
    std::string withZero("\xE4\0\xE4", 3);
    ConvertBytesToMacCharset(withZero.data());
    EXPECT_EQ(std::string("\x8A\0\xE4", 3), withZero);
    EXPECT_EQ(0, ConvertBytesToMacCharset(nullptr));
}

TEST(CharsetConversion, ACopyConvertsAsInPlaceAfterItsReplacedByteAndEndsAtTheZeroByte)
{
    // Every byte once, the byte 0xC5 read as the degree sign 0xB0 first: that one turns into the Mac degree
    // sign, everything else as the in-place conversion makes it.
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    std::string replaced = all;
    replaced[0xC5 - 1] = '\xB0';
    std::string out = "a longer text than the copy, whose buffer is reused";
    CopyBytesToMacCharset(all, out, '\xC5', '\xB0');
    EXPECT_EQ(ToMac(replaced), out);
    // Reading a byte as itself is a plain converting copy; the zero byte ends the text.
    CopyBytesToMacCharset(std::string_view("\xE9\xE4x\0\xE4", 5), out, '\xC5', '\xC5');
    EXPECT_EQ("\x8E\x8Ax", out);
}

}  // namespace
