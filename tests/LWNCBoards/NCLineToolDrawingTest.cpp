// Drawing the line-tool and path NC objects: the groove strip shared by the dado and the connector, the
// board frame, the chamfer, the dado and the routed contour with its buttons and parameter rules.

#include <gtest/gtest.h>

#include <vector>

#include "HostFixture.h"
#include "LWNCBoards/draw/NCObjectDadoDrawer.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

// Palette index that the arrowhead's pen has when the direction is not inverted.
constexpr uint16_t kRedIndex = 181;

// Draws straight onto the active layer, so objects from earlier calls in a test stay there and the
// counts grow.
class NCLineToolDrawingTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // Walks the container's members in drawing order until the null handle. Type 0 selects every
    // type.
    std::vector<MCObjectHandle> Members(MCObjectHandle container, int16_t type = 0)
    {
        std::vector<MCObjectHandle> out;
        for (MCObjectHandle m = d().FirstMember(container); m; m = d().NextObject(m))
            if (!type || d().GetObjectType(m) == type)
                out.push_back(m);
        return out;
    }
    std::vector<MCObjectHandle> Drawn(int16_t type = 0) { return Members(d().ActiveLayer(), type); }
    // Vertex numbers start at 1, so 3 is the last point of an arrowhead, its tip.
    WorldPt Vertex(MCObjectHandle h, int16_t i)
    {
        WorldPt p;
        int16_t type = 0;
        double radius = 0;
        d().GetVertex(h, i, p, type, radius);
        return p;
    }
    // Gives 0 when the object has no colours to read, which differs from the red index.
    uint16_t PenColor(MCObjectHandle h)
    {
        ObjectColors c;
        return d().GetColors(h, c) ? c.penFore : 0;
    }
};

void ExpectNear(const WorldPt& expected, const WorldPt& actual, const char* what)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-9) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-9) << what;
}

}  // namespace

TEST_F(NCLineToolDrawingTest, DadoStripLiesBySideDistanceAndEdgeAndKeepsItsPlaceWhenFlipped)
{
    const struct {
        const char* side;
        const char* edge;
        // The axis runs along +x, so right of it is negative. The distance of 20 places the named
        // edge and the width of 8 extends from there: right edge at -20 gives -20..-12, left edge
        // gives -28..-20, the middle -24..-16.
        double bottom, top;
    } cases[] = {
        {"Right", "Right", -20, -12},  // the right edge at 20 right of the axis
        {"Right", "Left", -28, -20},
        {"Right", "Middle", -24, -16},
        {"Left", "Right", 20, 28},
        {"Left", "Left", 12, 20},
        {"", "Middle", -4, 4},
        {"", "", -4, 4},
        {"somewhere", "Right", 0, 8},
    };
    for (const auto& c : cases) {
        const NCObjectDadoDrawer drawer(100, 8, false, c.side, c.edge, 20);
        // An unknown side counts as no distance while the edge still applies, as in the last row:
        // the right edge lies on the axis and the strip covers 0..8.
        const WorldRect r = drawer.Strip();
        EXPECT_NEAR(c.bottom, r.bottom, 1e-12) << c.side << "/" << c.edge;
        EXPECT_NEAR(c.top, r.top, 1e-12) << c.side << "/" << c.edge;
        EXPECT_DOUBLE_EQ(0, r.left);
        EXPECT_DOUBLE_EQ(100, r.right);
        // The flip negates the offset; with the sides swapped the groove lies where it was.
        auto swap = [](const char* s) { return TXString(s) == "Left" ? "Right" : TXString(s) == "Right" ? "Left" : s; };
        // Inverting and swapping cancel out: Right/Right inverted as Left/Left must again give
        // -20..-12. A dado relies on this when its direction is changed.
        const WorldRect flipped = NCObjectDadoDrawer(100, 8, true, swap(c.side), swap(c.edge), 20).Strip();
        EXPECT_NEAR(r.bottom, flipped.bottom, 1e-12) << c.side << "/" << c.edge;
        EXPECT_NEAR(r.top, flipped.top, 1e-12) << c.side << "/" << c.edge;
    }
}

TEST_F(NCLineToolDrawingTest, DadoStripIsUnfilledWithARedArrowheadAndALineWithoutWidth)
{
    MCObjectHandle strip = NCObjectDadoDrawer(100, 8, false, "Right", "Right", 20).Draw();
    ASSERT_TRUE(strip);
    EXPECT_EQ(ObjectType::kRectangle, d().GetObjectType(strip));
    EXPECT_EQ(0, d().GetFillPattern(strip));
    auto triangles = Drawn(ObjectType::kPolygon);
    ASSERT_EQ(1u, triangles.size());
    EXPECT_EQ(kRedIndex, PenColor(triangles[0]));
    // The tip lies 10 beyond the middle of the length, 50 + 10, at the strip's middle height of
    // (-20 - 12) / 2.
    ExpectNear(WorldPt(60, -16), Vertex(triangles[0], 3), "tip +x at the middle");

    // With no width there is no rectangle to draw, just a line. Left at 20 would be y = 20; the
    // inversion negates it to -20.
    MCObjectHandle line = NCObjectDadoDrawer(100, 0, true, "Left", "Middle", 20).Draw();
    ASSERT_TRUE(line);
    EXPECT_EQ(ObjectType::kLine, d().GetObjectType(line));
    triangles = Drawn(ObjectType::kPolygon);
    // The first arrowhead is still on the layer, so the new one is the second.
    ASSERT_EQ(2u, triangles.size());
    EXPECT_NE(kRedIndex, PenColor(triangles[1])) << "dark red when inverted";
    ExpectNear(WorldPt(40, -20), Vertex(triangles[1], 3), "tip -x on the line");
}
