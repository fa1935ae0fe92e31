// The drawing's slot store: indices across chunk boundaries, elements that never move, and elements
// destroyed exactly once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/document/SlotStore.h"

namespace {

int gLive = 0;

// 64 bytes, so the later chunks pass the size that asks for huge pages.
struct Item {
    explicit Item(size_t v = 0) : value(v), text(std::to_string(v)) { ++gLive; }
    Item(Item&& o) noexcept : value(o.value), text(std::move(o.text)) { ++gLive; }
    ~Item() { --gLive; }
    size_t value;
    std::string text;
    char pad[24] = {};
};

TEST(SlotStore, ElementsKeepPlaceAndValueAcrossChunks)
{
    {
        hostdoc::SlotStore<Item> s;
        std::vector<const Item*> where;
        constexpr size_t kCount = 100'000;
        for (size_t i = 0; i < kCount; ++i)
            where.push_back(&s.emplace_back(i));
        ASSERT_EQ(kCount, s.size());
        EXPECT_EQ(int(kCount), gLive);
        size_t next = 0;
        for (const Item& x : s) {
            ASSERT_EQ(next, x.value);
            ASSERT_EQ(where[next], &x) << "element " << next << " moved";
            ASSERT_EQ(std::to_string(next), x.text);
            ++next;
        }
        EXPECT_EQ(kCount, next);

        // Shrinking destroys from the back; growing again reuses the same places.
        s.resize(63);
        EXPECT_EQ(63, gLive);
        s.resize(200);
        EXPECT_EQ(200, gLive);
        EXPECT_EQ(62u, s[62].value);
        EXPECT_EQ(0u, s[63].value);
        EXPECT_EQ(where[150], &s[150]);
        s.push_back(Item(7));
        EXPECT_EQ(7u, s[200].value);
    }
    EXPECT_EQ(0, gLive) << "the store destroys what it holds";
}

}  // namespace
