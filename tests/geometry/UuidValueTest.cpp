/*
 * Checks the text, byte, integer and name-based forms of UuidValue against fixed expected values.
 * Several tests replace the uuidSource hook of the host environment, so that a generated value is
 * known beforehand. The counting source serves a second end: its counter tells whether a call drew
 * a value from the host, and how often.
 */
#include "HostFixture.h"

#include <set>

#include "core/text/UuidValue.h"

namespace {

class UuidValueTest : public HostFixture {
protected:
    // Every generated value is 00 00 .. n in text order, n counting up from 1.
    void CountingSource()
    {
        // The lambda counts in the fixture's own member through the captured this, so the source
        // must not be called once the fixture is gone. The counter is raised before use, so the
        // first value ends in 01 and none of the first 255 is all zero.
        env().uuidSource = [this] {
            std::array<uint8_t, 16> bytes{};
            bytes[15] = static_cast<uint8_t>(++fGenerated);
            return bytes;
        };
    }
    int fGenerated = 0;
};

TEST_F(UuidValueTest, TextFormIsUpperCaseAndRoundTrips)
{
    UuidValue id;
    id.Parse("{0123abcd-0000-ffff-1234-56789ABCDEF0}");
    EXPECT_EQ(id.ToString().bytes(), "{0123ABCD-0000-FFFF-1234-56789ABCDEF0}");
    // Two digits make one byte, read from left to right across the groups: 0123ABCD starts with
    // 0x01, not with the low byte 0xCD.
    const std::array<uint8_t, 16> bytes{0x01, 0x23, 0xAB, 0xCD, 0, 0, 0xFF, 0xFF, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0};
    EXPECT_EQ(id.GetBytes(), bytes) << "bytes are kept in text order";
    UuidValue again;
    again.Parse(id.ToString());
    EXPECT_TRUE(again == id);
    EXPECT_FALSE(again != id);
}

TEST_F(UuidValueTest, MalformedTextsGiveNewValuesAndBadDigitsReadZero)
{
    CountingSource();
    std::set<std::array<uint8_t, 16>> seen;
    const char* malformed[] = {
        "0123ABCD-0000-FFFF-1234-56789ABCDEF0",     // 36 characters, no braces
        "{0123ABCDx0000-FFFF-1234-56789ABCDEF0}",   // no "-" at 9
        "{0123ABCD-0000-FFFF-1234-56789ABCDEF0",    // 37 characters
        "(0123ABCD-0000-FFFF-1234-56789ABCDEF0)",   // other brackets
        "",
    };
    for (const char* text : malformed) {
        UuidValue id;
        id.Parse(text);
        // The insertion fails when two texts give the same bytes, so a fixed fallback value for
        // malformed text would be caught at the second text.
        EXPECT_TRUE(seen.insert(id.GetBytes()).second) << text;
    }
    // Five texts make five draws: a malformed text draws exactly once, and constructing a
    // UuidValue draws nothing.
    EXPECT_EQ(fGenerated, 5);

    UuidValue zero;
    zero.Parse("{G0000000-0000-0000-0000-000000000000}");
    EXPECT_EQ(zero.GetBytes(), (std::array<uint8_t, 16>{}));
    EXPECT_EQ(fGenerated, 5) << "only the frame is checked, not the digits";
    UuidValue mixed;
    // A bad digit loses only its own four bits. The pair zZ reads 00 and the pair 1g reads 10, so
    // the text starts with 0010.
    mixed.Parse("{zZ1g0000-0000-0000-0000-00000000000f}");
    EXPECT_EQ(mixed.ToString().bytes(), "{00100000-0000-0000-0000-00000000000F}");
}

TEST_F(UuidValueTest, GenerateTakesTheHostSourceInTextOrder)
{
    env().uuidSource = [] {
        return std::array<uint8_t, 16>{0x6B, 0xA7, 0xB8, 0x10, 0x9D, 0xAD, 0x11, 0xD1, 0x80, 0xB4, 0x00, 0xC0, 0x4F, 0xD4, 0x30, 0xC8};
    };
    UuidValue id;
    EXPECT_EQ(id.Generate().ToString().bytes(), "{6BA7B810-9DAD-11D1-80B4-00C04FD430C8}");

    // Without an injected source: random version 4 values, each new.
    env().uuidSource = nullptr;
    UuidValue a, b;
    a.Generate();
    b.Generate();
    EXPECT_TRUE(a != b);
    // Index 0 is the brace, 1 to 8 the first group, 9 a dash, 10 to 13 the second group and 14 a
    // dash. Index 15 is therefore the first digit of the third group, where the version stands.
    EXPECT_EQ(a.ToString().bytes()[15], '4');
}

TEST_F(UuidValueTest, SequentialFieldsGoHighByteFirst)
{
    HostEnvironment::SequentialUuid id;
    id.data1 = 0x6BA7B810;
    id.data2 = 0x9DAD;
    id.data3 = 0x11D1;
    id.data4 = {0x80, 0xB4, 0x00, 0xC0, 0x4F, 0xD4, 0x30, 0xC8};
    // The fields are numbers and their high byte is written first, so 0x6BA7B810 gives 6B A7 B8 10
    // in the text.
    EXPECT_EQ(UuidValue::FromSequential(id).ToString().bytes(), "{6BA7B810-9DAD-11D1-80B4-00C04FD430C8}");
    env().uuidSource = [] {
        return std::array<uint8_t, 16>{0x6B, 0xA7, 0xB8, 0x10, 0x9D, 0xAD, 0x11, 0xD1, 0x80, 0xB4, 0x00, 0xC0, 0x4F, 0xD4, 0x30, 0xC8};
    };
    // The opposite direction: the 16 bytes of the source are split into fields, with the first
    // four bytes joined to data1, high byte first.
    const HostEnvironment::SequentialUuid fields = env().NewSequentialUuid();
    EXPECT_EQ(fields.data1, 0x6BA7B810u);
    EXPECT_EQ(fields.data2, 0x9DAD);
    EXPECT_EQ(fields.data3, 0x11D1);
}

TEST_F(UuidValueTest, IntegersTakeTheLowestByteAsLeastSignificant)
{
    UuidValue id;
    id.Parse("{01020304-0506-0708-090A-0B0C0D0E0FF0}");
    int32_t a = 0, b = 0, c = 0, d = 0;
    // Here the first of four bytes is the lowest, unlike in the fields above: 01 02 03 04 becomes
    // 0x04030201.
    id.ToIntegers(a, b, c, d);
    EXPECT_EQ(a, 0x04030201);
    EXPECT_EQ(b, 0x08070605);
    EXPECT_EQ(c, 0x0C0B0A09);
    // The last group ends in F0, which becomes the top byte, so the value is negative as an
    // int32_t and the expected constant needs the cast.
    EXPECT_EQ(d, static_cast<int32_t>(0xF00F0E0Du));
}

TEST(UuidDigits, ConversionsBothWays)
{
    EXPECT_EQ(HexDigitOfNibble(0), '0');
    EXPECT_EQ(HexDigitOfNibble(9), '9');
    EXPECT_EQ(HexDigitOfNibble(10), 'A');
    EXPECT_EQ(HexDigitOfNibble(15), 'F');
    EXPECT_TRUE(ByteToHexText(0x0F).EqualExact("0F"));
    EXPECT_TRUE(ByteToHexText(0xA0).EqualExact("A0"));
    // Letters count in either case and other characters read as 0. '\xFF' is negative where char
    // is signed, so it also covers a negative input.
    const std::pair<char, int> values[] = {{'0', 0}, {'9', 9}, {'A', 10}, {'f', 15}, {'G', 0}, {' ', 0}, {'\xFF', 0}};
    for (const auto& [ch, value] : values)
        EXPECT_EQ(HexDigitValue(ch), value) << ch;
    EXPECT_EQ(HexPairToByte('f', 'F'), 0xFF);
    // The unreadable high digit counts 0 and the low digit still counts: 0 * 16 + 7.
    EXPECT_EQ(HexPairToByte('x', '7'), 0x07);
}

TEST_F(UuidValueTest, ValuesFromNamesDependOnlyOnTheText)
{
    CountingSource();
    // The digest of the empty text, d41d8cd98f00b204e9800998ecf8427e, with the name-based marks.
    EXPECT_EQ(UuidValue::FromName("").ToString().bytes(), "{D41D8CD9-8F00-3204-A980-0998ECF8427E}");
    EXPECT_TRUE(UuidValue::FromName("unit/3/0") == UuidValue::FromName("unit/3/0"));
    EXPECT_TRUE(UuidValue::FromName("unit/3/0") != UuidValue::FromName("unit/3/1"));
    EXPECT_TRUE(UuidValue::IsTextForm(UuidValue::FromName("unit/3/0").ToString()));
    // The counting source was installed only for this check, since the same name must give the
    // same value on every call.
    EXPECT_EQ(fGenerated, 0) << "no value is drawn from the host";
}

}  // namespace
