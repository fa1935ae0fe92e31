#include <gtest/gtest.h>

#include <string>

#include "core/text/CharsetConversion.h"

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

TEST(CharsetConversion, EveryByteIsLookedUpOnce)
{
    // Expected result of each byte alone; everything else stays. Running over all 255 bytes at once
    // also shows that no converted byte is converted again.
    std::string all, toMac, toWindows;
    for (int b = 1; b < 256; ++b) {
        all += static_cast<char>(b);
        int mac = b, win = b;
        switch (b) {
        case 0xE4: mac = 0x8A; break;
        case 0xF6: mac = 0x9A; break;
        case 0xFC: mac = 0x9F; break;
        case 0xDF: mac = 0xA7; break;
        case 0xC4: mac = 0x80; break;
        case 0xD6: mac = 0x85; break;
        case 0xDC: mac = 0x86; break;
        case 0xB0: mac = 0xA1; break;
        case 0xF8: mac = 0xBF; break;
        case 0xD8: mac = 0xAF; break;
        }
        switch (b) {
        case 0x80: win = 0xC4; break;
        case 0xA1: win = 0xB0; break;
        case 0x85: win = 0xD6; break;
        case 0x86: win = 0xDC; break;
        case 0x8A: win = 0xE4; break;
        case 0x9A: win = 0xF6; break;
        case 0x9F: win = 0xFC; break;
        case 0xA7: win = 0xDF; break;
        }
        toMac += static_cast<char>(mac);
        toWindows += static_cast<char>(win);
    }
    EXPECT_EQ(toMac, ToMac(all));
    EXPECT_EQ(toWindows, ToWindows(all));
}

TEST(CharsetConversion, RoundTripAndEdgeCases)
{
    EXPECT_EQ("", ToMac(""));
    EXPECT_EQ("Plain ASCII 123", ToWindows(ToMac("Plain ASCII 123")));
    const std::string german = "Gr\xF6\xDF" "e 90\xB0 \xC4rger \xFC";
    EXPECT_EQ(german, ToWindows(ToMac(german)));
    // The letters with stroke go to the Mac set and stay there.
    EXPECT_EQ("\xBF\xAF", ToWindows(ToMac("\xF8\xD8")));
    // Work stops at the zero byte.
    std::string withZero("\xE4\0\xE4", 3);
    ConvertBytesToMacCharset(withZero.data());
    EXPECT_EQ(std::string("\x8A\0\xE4", 3), withZero);
    EXPECT_EQ(0, ConvertBytesToMacCharset(nullptr));
}

TEST(CharsetConversion, ACopyConvertsAsInPlaceAfterItsReplacedByteAndEndsAtTheZeroByte)
{
    // Every byte once, the degree byte 0xC5 read as the degree sign 0xB0 first: that one turns into
    // the Mac degree sign, everything else as the in-place conversion makes it.
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    std::string replaced = all;
    replaced[0xC5 - 1] = '\xB0';
    std::string out = "a longer text than the copy, whose buffer is reused";
    CopyBytesToMacCharset(all, out, '\xC5', '\xB0');
    EXPECT_EQ(ToMac(replaced), out);
    // Reading a byte as itself is a plain converting copy; the zero byte ends the text.
    CopyBytesToMacCharset(std::string_view("\xC5\xE4x\0\xE4", 5), out, '\xC5', '\xC5');
    EXPECT_EQ("\xC5\x8Ax", out);
}

}  // namespace
