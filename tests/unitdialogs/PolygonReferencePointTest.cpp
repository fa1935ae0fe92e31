// The polygonal unit's reference point: the outline's position moved by the corner its kind starts from.
#include <gtest/gtest.h>

#include "geometry/Extended2DPoly.h"
#include "unitdialogs/main/PolygonalUnit.h"

TEST(PolygonReferencePoint, TheCornerOfTheKindsSideCodes)
{
    // A triangle at (100, 50) whose three corners each join two of the side codes 2, 3 and 6.
    Extended2DPoly outline;
    const WorldPt corners[3] = {WorldPt(100, 50), WorldPt(700, 50), WorldPt(700, 610)};
    const int32_t codes[3] = {6, 2, 3};
    outline.SetEdgeCount(3);
    for (int i = 0; i < 3; ++i) {
        outline.SetStartPoint(i, corners[i]);
        outline.SetEndPoint(i, corners[(i + 1) % 3]);
        outline.SetSideCode(i, codes[i]);
    }
    outline.MoveToOrigin();
    const struct {
        int32_t kind;
        WorldPt expected;
    } cases[] = {{0, WorldPt(100, 50)}, {1, WorldPt(700, 610)}, {2, WorldPt(100, 650)}};
    for (const auto& c : cases) {
        outline.SetKind(c.kind);
        const WorldPt p = PolygonReferencePoint(outline);
        EXPECT_EQ(c.expected.x, p.x) << c.kind;
        EXPECT_EQ(c.expected.y, p.y) << c.kind;
    }
}
