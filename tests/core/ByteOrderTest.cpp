#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <vector>

#include "core/text/ByteOrder.h"

namespace {

// The stored (big-endian) bytes of a value, written into a buffer at an offset.
template <typename T, typename U>
void PutStored(std::vector<uint8_t>& buffer, size_t at, T value)
{
    const U bits = std::bit_cast<U>(value);
    for (size_t i = 0; i < sizeof(U); ++i)
        buffer[at + i] = uint8_t(bits >> (8 * (sizeof(U) - 1 - i)));
}

void PutDouble(std::vector<uint8_t>& b, size_t at, double v) { PutStored<double, uint64_t>(b, at, v); }

template <typename T>
T Read(const std::vector<uint8_t>& buffer, size_t at)
{
    T value;
    std::memcpy(&value, buffer.data() + at, sizeof value);
    return value;
}

constexpr uint8_t kGuard = 0xA5;

// Points read from their stored bytes wherever they sit, and the bytes around them stay as they were.
TEST(ByteOrderTest, StoredPointsReadTheirOwnValuesAndTouchNothingElse)
{
    for (size_t at : {0u, 3u, 16u}) {
        std::vector<uint8_t> two(at + 16 + 24, kGuard), three(at + 24 + 24, kGuard);
        PutDouble(two, at, 1.5);
        PutDouble(two, at + 8, -250.25);
        PutDouble(three, at, 1.5);
        PutDouble(three, at + 8, -250.25);
        PutDouble(three, at + 16, 1e9 + 0.5);
        SwapWorldPt(two.data() + at);
        SwapWorldPt3(three.data() + at);
        EXPECT_EQ(1.5, Read<double>(two, at)) << at;
        EXPECT_EQ(-250.25, Read<double>(two, at + 8)) << at;
        EXPECT_EQ(1.5, Read<double>(three, at)) << at;
        EXPECT_EQ(-250.25, Read<double>(three, at + 8)) << at;
        EXPECT_EQ(1e9 + 0.5, Read<double>(three, at + 16)) << at;
        for (size_t i = 0; i < at; ++i) {
            EXPECT_EQ(kGuard, two[i]) << at << " byte " << i;
            EXPECT_EQ(kGuard, three[i]) << at << " byte " << i;
        }
        for (size_t i = at + 16; i < two.size(); ++i)
            EXPECT_EQ(kGuard, two[i]) << at << " byte " << i;
        for (size_t i = at + 24; i < three.size(); ++i)
            EXPECT_EQ(kGuard, three[i]) << at << " byte " << i;
        // The same call turns them back into their stored form.
        std::vector<uint8_t> stored(three.size(), kGuard);
        PutDouble(stored, at, 1.5);
        PutDouble(stored, at + 8, -250.25);
        PutDouble(stored, at + 16, 1e9 + 0.5);
        SwapWorldPt3(three.data() + at);
        EXPECT_EQ(stored, three) << at;
    }
}

// A packed record's fields by offset, each of its own width; bytes between them stay.
TEST(ByteOrderTest, RecordFieldsTurnByTheirOwnWidths)
{
    std::vector<uint8_t> record(40, kGuard);
    PutDouble(record, 1, -3.25);
    PutDouble(record, 9, 640.0);
    PutStored<int16_t, uint16_t>(record, 20, int16_t(-2));
    PutStored<int32_t, uint32_t>(record, 25, 0x01020304);
    const uint16_t reals[] = {1, 9}, shorts[] = {20}, longs[] = {25};
    SwapFieldsAt(record.data(), reals, shorts, longs);
    EXPECT_EQ(-3.25, Read<double>(record, 1));
    EXPECT_EQ(640.0, Read<double>(record, 9));
    EXPECT_EQ(-2, Read<int16_t>(record, 20));
    EXPECT_EQ(0x01020304, Read<int32_t>(record, 25));
    for (size_t i : {0u, 17u, 18u, 19u, 22u, 23u, 24u, 29u, 39u})
        EXPECT_EQ(kGuard, record[i]) << "byte " << i;

    uint16_t s = 0x1234;
    SwapBytes16(&s);
    uint32_t l = 0x11223344;
    SwapBytes32(&l);
    EXPECT_EQ(std::endian::native == std::endian::big ? 0x1234 : 0x3412, s);
    EXPECT_EQ(std::endian::native == std::endian::big ? 0x11223344u : 0x44332211u, l);
    EXPECT_EQ(l, SwapBytes32Value(0x11223344));
}

}  // namespace
