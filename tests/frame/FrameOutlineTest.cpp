/*
 * Checks the frame's plane geometry and its corner pattern on paths written out as literal points,
 * with no drawing or fixture behind them. The first tests go from a path to its edge vectors, then
 * to the angles between them, and finally to the outline object that combines both with the
 * pattern codes. The last one covers the clean-up that brings a drawn path into a standard form.
 * Coordinates are compared exactly, most angles with a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "frame/FrameOutline.h"
#include "frame/LWPolyRahmen.h"

using namespace FrameGeometry;

namespace {

VWPolyLine Path(std::initializer_list<WorldPt> points) { return VWPolyLine(std::vector<WorldPt>(points)); }

// Plain strings let a whole code list be compared in one expectation, empty codes included.
std::vector<std::string> Codes(const RahmenEckProfile& codes)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < codes.GetSize(); ++i)
        out.push_back(codes.GetAt(i).bytes());
    return out;
}

}  // namespace

TEST(FrameOutlineTest, RectangleVectorsQuadrantsAndAngles)
{
    // This rectangle runs counter-clockwise with y upwards, so each corner is a left turn and
    // counts as -90. The fourth edge closes the path: (0, 0) - (0, 50) = (0, -50).
    const VWPolyLine path = Path({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
    const std::vector<WorldPt> v = GetEdgeVectors(path);
    ASSERT_EQ(4u, v.size());
    const WorldPt expected[] = {{100, 0}, {0, 50}, {-100, 0}, {0, -50}};
    // Along the axes the quadrants count counter-clockwise from up: up 0, left 1, down 2, right 3.
    const int16_t quadrants[] = {3, 0, 1, 2};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(expected[i].x, v[i].x);
        EXPECT_EQ(expected[i].y, v[i].y);
        EXPECT_EQ(quadrants[i], VectorQuadrant(v[i])) << i;
    }
    const std::vector<double> t = GetTurningAngles(v);
    for (double angle : t)
        EXPECT_NEAR(-90, angle, 1e-9);
    // The start angle is measured from the upward direction, positive to the right: up is 0, right
    // 90, left -90.
    EXPECT_NEAR(0, GetStartAngle(WorldPt(0, 50)), 1e-9);
    EXPECT_NEAR(-90, GetStartAngle(WorldPt(-100, 0)), 1e-9);
    EXPECT_NEAR(90, GetStartAngle(WorldPt(100, 0)), 1e-9);

    // Outer blanks are dropped and letters raised to capitals; the two codes given are then filled
    // up with "G" to one for each of the four edges.
    FrameOutline outline(path, " g g ");
    EXPECT_EQ(4, outline.EdgeCount());
    EXPECT_EQ(4, outline.PatternCount());
    for (int16_t i = 0; i < 4; ++i)
        EXPECT_EQ("G", outline.GetPatternCode(i));
    EXPECT_NEAR(90, outline.GetStartAngle(), 1e-9);
    EXPECT_EQ(0, outline.Next(3));
    EXPECT_EQ(2, outline.Next(1));
    EXPECT_EQ(3, outline.Previous(0));
    EXPECT_EQ(0, outline.Previous(1));
}

TEST(FrameOutlineTest, PatternSplits)
{
    // Codes are separated by single blanks, so the two blanks in "1  2" enclose an empty code, and
    // an empty pattern still yields one empty code before the "G" filling starts.
    const struct {
        const char* pattern;
        size_t edges;
        std::vector<std::string> codes;
    } cases[] = {
        {"1 2", 4, {"1", "2", "G", "G"}},
        {" g g ", 2, {"G", "G"}},
        {"1  2", 3, {"1", "", "2"}},
        {"", 4, {"", "G", "G", "G"}},
        {"2 1 2 1", 6, {"2", "1", "2", "1", "G", "G"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.codes, Codes(RahmenEckProfile(c.pattern, c.edges))) << '"' << c.pattern << '"';
}

TEST(FrameOutlineTest, ZeroEdgesGiveAngleZeroNotNaN)
{
    // A zero vector has no direction, and dividing by its length would give NaN; the angle is
    // defined as 0 instead.
    EXPECT_EQ(0, VectorAngle(WorldPt(0, 0), WorldPt(1, 0)));
    // Nearly parallel vectors whose cosine rounds past 1.
    EXPECT_FALSE(std::isnan(VectorAngle(WorldPt(1e-3, 1), WorldPt(1e-3 * 3, 3))));

    // With a single vertex the closing edge runs from the point to itself, and both neighbours of
    // edge 0 are edge 0.
    FrameOutline one(Path({{5, 5}}), "");
    ASSERT_EQ(1, one.EdgeCount());
    EXPECT_EQ(0, one.GetEdge(0).x);
    EXPECT_EQ(0, one.GetEdge(0).y);
    EXPECT_EQ(0, one.GetTurnAngle(0));
    EXPECT_EQ(0, one.GetStartAngle());
    EXPECT_EQ(0, one.Next(0));
    EXPECT_EQ(0, one.Previous(0));

    // A repeated closing vertex gives one zero edge; the angles stay numbers.
    FrameOutline repeated(Path({{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}}), "");
    ASSERT_EQ(5, repeated.EdgeCount());
    for (int16_t i = 0; i < repeated.EdgeCount(); ++i)
        EXPECT_FALSE(std::isnan(repeated.GetTurnAngle(i))) << i;
}

// The builder's outline runs clockwise without repeated vertices: one turned the other way is reversed, a
// closed one still starting at its first vertex; a vertex on its neighbour, the closing repeat of the first
// and a hair's-breadth tail back onto the first are dropped.
TEST(FrameOutlineTest, NormalisedOutlinesRunClockwiseWithoutRepeatedVertices)
{
    using Points = std::vector<WorldPt>;
    const Points square = {{0, 0}, {0, 800}, {600, 800}, {600, 0}};
    const struct {
        const char* what;
        Points in;
        // Only a closed path may be rotated back to its first vertex after reversal. For an open
        // one that would move the gap to another side, so it starts at its former last point, (0,
        // 800).
        bool closed;
        Points out;
    } cases[] = {
        {"clockwise", square, true, square},
        {"counter-clockwise, closed", {{0, 0}, {600, 0}, {600, 800}, {0, 800}}, true, square},
        {"counter-clockwise, open", {{0, 0}, {600, 0}, {600, 800}, {0, 800}}, false,
         {{0, 800}, {600, 800}, {600, 0}, {0, 0}}},
        {"a repeated vertex", {{0, 0}, {0, 800}, {0, 800}, {600, 800}, {600, 0}}, true, square},
        {"the first repeated at the end", {{0, 0}, {0, 800}, {600, 800}, {600, 0}, {0, 0}}, true, square},
        {"a tail back onto the first", {{0, 0}, {0, 800}, {600, 800}, {600, 0}, {0, 0}, {1e-7, 0}, {0.5e-7, 0}}, true,
         square},
    };
    for (const auto& c : cases) {
        VWPolyLine outline(c.in);
        LWPolyRahmen::NormaliseOutline(outline, c.closed);
        Points got;
        for (int16_t i = 0; i < outline.GetVertexCount(); ++i)
            got.push_back(outline.GetVertexPoint(i));
        // The sizes must match before the loop below indexes the expected points by the result's
        // count.
        ASSERT_EQ(c.out.size(), got.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(c.out[i].x, got[i].x) << c.what << " " << i;
            EXPECT_EQ(c.out[i].y, got[i].y) << c.what << " " << i;
        }
    }
}
