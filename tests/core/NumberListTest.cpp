/*
 * Checks how a text of numbers becomes a list of doubles. Each blank ends a value, so n blanks
 * give n + 1 values, and a part that cannot be read as a finite number still takes its place as 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/text/NumberList.h"

namespace {

TEST(NumberListTest, EveryBlankEndsAValue)
{
    struct Case {
        const char* text;
        std::vector<double> values;
        // For "12.5 -3 x4" this is 12.5 - 3 = 9.5; a single value leaves nothing to add, so 0.
        double sumWithoutLast;
    };
    const Case cases[] = {
        {"2 1 2 1", {2, 1, 2, 1}, 5},
        {"", {0}, 0},
        {"1  2", {1, 0, 2}, 1},
        {" 1", {0, 1}, 0},
        {"1 ", {1, 0}, 1},
        {"1,5", {1}, 0},        // the comma neither separates nor starts a fraction
        {"12.5 -3 x4", {12.5, -3, 0}, 9.5},
        {"   ", {0, 0, 0, 0}, 0},
        {"+7 .5 1e2", {7, 0.5, 100}, 7.5},
        {"nan inf 1e999 4", {0, 0, 0, 4}, 0},
    };
    for (const Case& c : cases) {
        const NumberList list{TXString(c.text)};
        EXPECT_EQ(c.values, list.Values()) << '"' << c.text << '"';
        EXPECT_EQ(c.values.size(), list.GetCount()) << c.text;
        EXPECT_DOUBLE_EQ(c.sumWithoutLast, list.SumWithoutLast()) << c.text;
    }
}

TEST(NumberListTest, ValuesByIndexAndPastTheEnd)
{
    const NumberList list{TXString("10 20 30")};
    EXPECT_EQ(3u, list.GetCount());
    EXPECT_EQ(20, list.GetAt(1));
    EXPECT_EQ(0, list.GetAt(3));
}

}  // namespace
