// The host's "Decompose" command: polylines and polygons become lines and arcs in their place.

#include "HostFixture.h"

#include <cmath>

#include "host/document/HostDrawing.h"

namespace {

class DecomposeCommandTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // Takes x, y, kind and radius for each vertex. The closed flag is set apart from the vertices,
    // so the start point need not be repeated to close the outline.
    MCObjectHandle Polyline(const std::vector<std::tuple<double, double, int16_t, double>>& vertices, bool closed)
    {
        const MCObjectHandle h = d().CreatePolyline();
        for (const auto& [x, y, kind, radius] : vertices)
            d().AddVertex(h, WorldPt(x, y), kind, radius, true);
        d().SetClosed(h, closed);
        return h;
    }
    // The command leaves its pieces selected, so the selection is how a test finds objects whose
    // handles it was never given. The types come in the order of the selection.
    std::vector<int16_t> SelectedTypes()
    {
        std::vector<int16_t> types;
        for (MCObjectHandle h : d().SelectedObjects())
            types.push_back(d().GetObjectType(h));
        return types;
    }
    int32_t Run() { return host().Application().RunHostCommand("Decompose", 0); }
};

TEST_F(DecomposeCommandTest, CornersArcsAndCurves)
{
    const MCObjectHandle group = d().CreateGroup();
    // The corner at (100, 0) is rounded with radius 50, so the arc begins 50 before it at (50, 0)
    // and ends 50 after it at (100, 50). That end is the last vertex, so no second line follows
    // and the result is one line and one arc.
    const MCObjectHandle p = Polyline({{0, 0, VertexType::kCorner, 0}, {100, 0, VertexType::kArc, 50},
                                       {100, 50, VertexType::kCorner, 0}},
                                      false);
    d().AddToContainer(p, group);
    d().SetSelected(p, true);
    EXPECT_EQ(MenuCommandResult::kNoError, Run());
    EXPECT_EQ(ObjectType::kNone, d().GetObjectType(p)) << "the polyline is replaced";
    EXPECT_EQ((std::vector<int16_t>{ObjectType::kLine, ObjectType::kArc}), SelectedTypes());
    const std::vector<MCObjectHandle> pieces = d().SelectedObjects();
    EXPECT_EQ(group, d().ParentObject(pieces[1])) << "pieces stay where the polyline was";
    WorldPt a, b;
    ASSERT_TRUE(d().GetLine(pieces[0], a, b));
    EXPECT_EQ(WorldPt(0, 0), a);
    EXPECT_EQ(WorldPt(50, 0), b);
    WorldRect box;
    double start = 0, sweep = 0;
    ASSERT_TRUE(d().GetArc(pieces[1], box, start, sweep));
    // The circle about (50, 50) is at (50, 0) for -90 degrees, and a sweep of 90 ends at (100,
    // 50). The arc therefore joins the line without a gap.
    EXPECT_NEAR(50, box.Center().x, 1e-9);
    EXPECT_NEAR(50, box.Center().y, 1e-9);
    EXPECT_NEAR(50, box.Width() / 2, 1e-9);
    EXPECT_NEAR(-90, start, 1e-9);
    EXPECT_NEAR(90, sweep, 1e-9);

    // The pieces of the run before are still selected and would be counted with the new ones.
    d().DeselectAll();
    const MCObjectHandle curve = Polyline({{0, 0, VertexType::kCorner, 0}, {50, 50, VertexType::kBezier, 0},
                                           {100, 0, VertexType::kCorner, 0}},
                                          false);
    d().SetSelected(curve, true);
    Run();
    const std::vector<int16_t> lines = SelectedTypes();
    EXPECT_EQ(10u, lines.size()) << "a line to the curve, eight short lines, a line from it";
    EXPECT_EQ(size_t(std::count(lines.begin(), lines.end(), ObjectType::kLine)), lines.size());

    d().DeselectAll();
    const MCObjectHandle square = Polyline({{0, 0, 0, 0}, {10, 0, 0, 0}, {10, 10, 0, 0}, {0, 10, 0, 0}}, true);
    d().SetSelected(square, true);
    Run();
    // Four vertices have three sides between them; the fourth line runs from (0, 10) back to (0,
    // 0).
    EXPECT_EQ(4u, SelectedTypes().size()) << "a closed polyline's closing side too";
}

TEST_F(DecomposeCommandTest, ResultCodeIsSettable)
{
    const MCObjectHandle p = Polyline({{0, 0, 0, 0}, {10, 0, 0, 0}}, false);
    d().SetSelected(p, true);
    // The set value replaces the command's own result, and Run() hands it on unchanged.
    host().application().decomposeResult = -20;
    EXPECT_EQ(-20, Run());
    EXPECT_EQ(ObjectType::kPolyline, d().GetObjectType(p)) << "a failing command leaves the drawing";
    EXPECT_EQ(MenuCommandResult::kMenuNotFound, host().Application().RunHostCommand("Explode", 0));
    // The log keeps the names in the order they were asked for, including the command that failed
    // and the one that was not found.
    EXPECT_EQ((std::vector<TXString>{"Decompose", "Explode"}), host().application().commandsRun);
}

}  // namespace
