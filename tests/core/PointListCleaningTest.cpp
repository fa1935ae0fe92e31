// A closed outline's points cleaned before it is drawn or cut: repeats go, and so does a corner that
// stands on the straight line of its neighbours, wherever in the list it stands (the list closes on itself).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/PlaneGeometry.h"

namespace {

std::string Points(const std::vector<WorldPt>& list)
{
    std::string out;
    for (const WorldPt& p : list)
        out += (out.empty() ? "" : " ") + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
    return out;
}

TEST(PointListCleaning, RepeatsAndStraightCornersGoWhereverTheyStand)
{
    struct Case {
        std::vector<WorldPt> points;
        bool duplicatesOnly;
        const char* left;
    };
    const Case cases[] = {
        {{{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, false, "10,0 10,10 0,10 0,0"},
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}}, false, "0,0 10,0 10,10 0,10"},
        {{{0, 0}, {3, 0}, {6, 0}, {10, 0}, {10, 10}}, false, "0,0 10,0 10,10"},
        {{{0, 0}, {10, 0}, {10, 0}, {10, 10}}, false, "0,0 10,0 10,10"},
        {{{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, true, "5,0 10,0 10,10 0,10 0,0"},
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, true, "0,0 10,0 10,10 0,10"},
        {{{0, 0}, {10, 0}, {10, 0}, {10, 10}}, true, "0,0 10,0 10,10"},
        {{{0, 0}, {0, 0}, {0, 0}}, true, ""},
    };
    for (const Case& c : cases) {
        std::vector<WorldPt> list = c.points;
        const int16_t count = CleanPointList(list, c.duplicatesOnly);
        EXPECT_EQ(c.left, Points(list)) << Points(c.points) << (c.duplicatesOnly ? " (repeats only)" : "");
        EXPECT_EQ(int16_t(list.size()), count) << Points(c.points);
    }
}

}  // namespace
