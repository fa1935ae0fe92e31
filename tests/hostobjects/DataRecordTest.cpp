// The header every stored model record begins with: what a new record holds before anything is set.

#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "hostobjects/records/FittingRecord.h"

namespace {

// A new record's header is the same whatever the memory held before: its reserved bytes are zero, so
// that two drawings saved with the same records store the same bytes.
TEST(DataRecordTest, ANewRecordsHeaderHoldsZerosInItsReservedBytesWhateverTheMemoryHeld)
{
    alignas(FittingRecord) unsigned char memory[sizeof(FittingRecord)];
    std::memset(memory, 0xAB, sizeof memory);
    FittingRecord* record = new (memory) FittingRecord();
    const struct {
        size_t from, to;
    } reserved[] = {{6, 22}, {31, size_t(DataRecord::kHeaderSize)}};
    for (const auto& r : reserved)
        for (size_t at = r.from; at < r.to; ++at)
            EXPECT_EQ(memory[at], 0) << "header byte " << at;
    EXPECT_EQ(record->GetComponentCode(), 0u);
    EXPECT_EQ(record->GetComponentId(), -1);
    EXPECT_EQ(record->GetSide(), ' ');
    record->~FittingRecord();
}

}  // namespace
