// Shapes as the host hands them to plug-ins: the placed frame and corner sizes of rectangles through their
// shape interfaces, shapes taken as plug-in paths, the polyline conversions, an undone command step and the
// inform alert that the user asked not to show again.

#include "HostFixture.h"

#include <cmath>
#include <memory>

#include "host/HostAlerts.h"
#include "host/document/HostDrawing.h"
#include "sdk/IShapeSizes.h"

namespace {

class ShapePathsTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // The cast is unchecked, so iid has to name an interface whose object really is an
    // IShapeSizes; a wrong id would still compile and then be undefined behaviour at the first
    // call. A null query result stays null through the cast.
    std::shared_ptr<IShapeSizes> Shape(VWIID iid) { return std::static_pointer_cast<IShapeSizes>(host().QueryInterface(iid)); }
    // Gives a fresh plug-in object to hang a path on. The type's callback is empty, so the tests
    // see the path just as the host stored it.
    MCObjectHandle PathObject()
    {
        d().RegisterPluginType("Path Probe", {}, [](MCObjectHandle) {});
        return d().CreatePluginObject("Path Probe", WorldPt(0, 0), 0);
    }
};

TEST_F(ShapePathsTest, RectanglesTellTheirPlacedFrameAndCorners)
{
    // WorldRect takes top, left, bottom, right, so this one spans x 10 to 110 and y 20 to 50. The
    // expected origin is the corner with the smallest x and y, (10, 20), not the top left one that
    // the rectangle starts with.
    const MCObjectHandle rect = d().CreateRectangle(WorldRect(50, 10, 20, 110));
    const auto plain = Shape(IID_RectangleShape);
    WorldPt origin, direction;
    double length = 0, width = 0;
    ASSERT_EQ(plain->GetOrigin(rect, origin), 0);
    ASSERT_EQ(plain->GetDirection(rect, direction), 0);
    // Width is measured along the direction, 110 - 10 = 100, and height across it, 50 - 20 = 30.
    plain->GetWidth(rect, length);
    plain->GetHeight(rect, width);
    EXPECT_DOUBLE_EQ(origin.x, 10);
    EXPECT_DOUBLE_EQ(origin.y, 20);
    EXPECT_DOUBLE_EQ(direction.x, 1);
    EXPECT_DOUBLE_EQ(length, 100);
    EXPECT_DOUBLE_EQ(width, 30);

    // The direction is given with length 2 and must come back as the unit vector (0, 1). The last
    // two numbers are the corner diameters, not radii: they return unchanged as 12 and 8.
    const MCObjectHandle round = d().CreateRoundRect(WorldPt(5, 5), WorldPt(0, 2), 80, 40, 12, 8);
    const auto rounded = Shape(IID_RoundRectShape);
    ASSERT_EQ(rounded->GetOrigin(round, origin), 0);
    rounded->GetDirection(round, direction);
    EXPECT_NEAR(origin.x, 5, 1e-9);
    EXPECT_NEAR(origin.y, 5, 1e-9);
    EXPECT_NEAR(direction.x, 0, 1e-9);
    EXPECT_NEAR(direction.y, 1, 1e-9);
    double dx = 0, dy = 0;
    ASSERT_EQ(rounded->GetCornerDiameters(round, dx, dy), 0);
    EXPECT_DOUBLE_EQ(dx, 12);
    EXPECT_DOUBLE_EQ(dy, 8);
    // Each interface answers for its own kind only.
    EXPECT_NE(plain->GetOrigin(round, origin), 0);
    EXPECT_NE(rounded->GetCornerDiameters(rect, dx, dy), 0);
}

TEST_F(ShapePathsTest, ShapePathsBecomeTheirOutline)
{
    struct Case {
        const char* what;
        // Created while the table is built and used up by its own case, so a shape can't serve two
        // cases.
        MCObjectHandle shape;
        // Counts the vertices of the resulting polyline: a full circle needs four and closes,
        // while a quarter arc needs three and stays open.
        int16_t vertices;
        bool closed;
        WorldRect bounds;
    };
    // The bounds are again top, left, bottom, right. The quarter arc runs from (10, 0) to (0, 10),
    // so its box covers just the quadrant where x and y are positive, not the box of the whole
    // circle it was cut from.
    const Case cases[] = {
        {"rectangle", d().CreateRectangle(WorldRect(40, 0, 0, 60)), 4, true, WorldRect(40, 0, 0, 60)},
        {"circle", d().CreateArc(WorldRect(10, -10, -10, 10), 0, 360), 4, true, WorldRect(10, -10, -10, 10)},
        {"quarter arc", d().CreateArc(WorldRect(10, -10, -10, 10), 0, 90), 3, false, WorldRect(10, 0, 0, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case keeps the path of the case before from being mistaken for
        // this one.
        const MCObjectHandle object = PathObject();
        ASSERT_TRUE(d().SetPluginPath(object, c.shape));
        // The path has to be read back from the object, because the handle in c.shape is dead
        // after the call: it reports type 0 below.
        const MCObjectHandle path = d().GetPluginPath(object);
        EXPECT_EQ(d().GetObjectType(path), ObjectType::kPolyline);
        EXPECT_EQ(d().GetObjectType(c.shape), 0) << "the shape is taken";
        EXPECT_EQ(d().GetVertexCount(path), c.vertices);
        EXPECT_EQ(d().IsClosed(path), c.closed);
        WorldRect r;
        ASSERT_TRUE(d().Get2DBounds(path, r));
        EXPECT_NEAR(r.left, c.bounds.left, 1e-6);
        EXPECT_NEAR(r.right, c.bounds.right, 1e-6);
        EXPECT_NEAR(r.top, c.bounds.top, 1e-6);
        EXPECT_NEAR(r.bottom, c.bounds.bottom, 1e-6);
    }
}

TEST_F(ShapePathsTest, PolylineConversionsKeepWhatTheHostKeeps)
{
    const MCObjectHandle p = d().CreatePolyline();
    // One vertex of each kind, so that the conversion shows which it rewrites and which it leaves
    // alone.
    d().AddVertex(p, WorldPt(0, 0), VertexType::kCorner, 0, true);
    d().AddVertex(p, WorldPt(50, 0), VertexType::kRadius, 10, true);
    d().AddVertex(p, WorldPt(50, 50), VertexType::kBezier, 0, true);
    d().AddVertex(p, WorldPt(0, 50), VertexType::kArc, 5, true);
    const MCObjectHandle tangent = d().ConvertToPolylineWithTangentVertices(p);
    ASSERT_NE(tangent, nullptr);
    // The conversion builds a second polyline; the source is still in the drawing and remains the
    // caller's to delete.
    EXPECT_NE(d().GetObjectType(p), 0);
    std::vector<int16_t> kinds;
    // Vertex numbers start at 1 and include the count itself.
    for (int16_t i = 1; i <= d().GetVertexCount(tangent); ++i) {
        WorldPt at;
        int16_t kind = 0;
        double radius = 0;
        d().GetVertex(tangent, i, at, kind, radius);
        kinds.push_back(kind);
    }
    // Just the second entry differs from the source: the radius vertex turned into an arc vertex.
    // Corner, Bezier and arc vertices keep their kinds and their order.
    EXPECT_EQ(kinds, (std::vector<int16_t>{VertexType::kCorner, VertexType::kArc, VertexType::kBezier, VertexType::kArc}));
    EXPECT_EQ(d().ConvertToPolylineWithTangentVertices(d().CreateLine(WorldPt(0, 0), WorldPt(1, 1))), nullptr);

    // The two segments meet at (10, 0, 0). Their four ends give three vertices, since the shared
    // point is written once.
    const MCObjectHandle curve = d().CreateSegmentCurve3D({{{0, 0, 0}, {10, 0, 0}}, {{10, 0, 0}, {10, 10, 0}}});
    const MCObjectHandle line = d().ConvertNurbsToPolyline(curve, 0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(d().GetVertexCount(line), 3);
    EXPECT_NE(d().GetObjectType(curve), 0) << "the curve stays";
}

TEST_F(ShapePathsTest, UndoOfACommandStepRestoresTheDrawingItFound)
{
    const MCObjectHandle kept = d().CreateLine(WorldPt(0, 0), WorldPt(10, 0));
    const MCObjectHandle removed = d().CreateRectangle(WorldRect(5, 0, 0, 5));
    // Objects created with no step open are not undoable, so there is nothing to take back yet.
    EXPECT_FALSE(d().UndoLastStep());
    // The step covers a change, a deletion and a creation, since each is undone differently: moved
    // back, brought back and removed.
    d().PrepareUndo(UndoKind::kCommand, "Step");
    d().Move2D(kept, 5, 5);
    d().DeleteObject(removed, false);
    const MCObjectHandle made = d().CreateGroup();
    EXPECT_FALSE(d().UndoLastStep()) << "not while the step is open";
    d().EndUndoEvent();
    ASSERT_TRUE(d().UndoLastStep());
    // Handles keep their meaning across the undo: the created group's handle goes dead, and the
    // deleted rectangle answers again under its old one.
    EXPECT_EQ(d().GetObjectType(made), 0);
    EXPECT_EQ(d().GetObjectType(removed), ObjectType::kRectangle);
    WorldPt a, b;
    d().GetLine(kept, a, b);
    EXPECT_DOUBLE_EQ(a.x, 0);
    EXPECT_FALSE(d().UndoLastStep()) << "one step, undone once";
}

TEST_F(ShapePathsTest, RedoBringsBackTheStepUndoneUntilAnotherStepChangesTheDrawing)
{
    const MCObjectHandle line = d().CreateLine(WorldPt(0, 0), WorldPt(10, 0));
    // Reads the line from the drawing at each call, so it shows the state after whichever undo or
    // redo came last.
    const auto startX = [&] {
        WorldPt a, b;
        d().GetLine(line, a, b);
        return a.x;
    };
    EXPECT_FALSE(d().RedoLastStep()) << "nothing undone";
    d().PrepareUndo(UndoKind::kObjectEdit, "Move");
    d().Move2D(line, 5, 0);
    // The move changed the drawing, so the step is kept here; the same call further down drops a
    // step that recorded nothing.
    d().EndOrDiscardUndoEvent();
    ASSERT_TRUE(d().UndoLastStep());
    EXPECT_DOUBLE_EQ(startX(), 0);
    ASSERT_TRUE(d().RedoLastStep());
    EXPECT_DOUBLE_EQ(startX(), 5);
    EXPECT_FALSE(d().RedoLastStep()) << "redone once";
    // Redone, it can be undone again.
    ASSERT_TRUE(d().UndoLastStep());
    EXPECT_DOUBLE_EQ(startX(), 0);
    // A step that changes nothing leaves the redo; one that changes the drawing ends it.
    d().PrepareUndo(UndoKind::kObjectEdit, "Nothing");
    d().EndOrDiscardUndoEvent();
    // Works only because the empty step above was discarded; had it been kept, it would have ended
    // the redo.
    ASSERT_TRUE(d().RedoLastStep());
    ASSERT_TRUE(d().UndoLastStep());
    d().PrepareUndo(UndoKind::kCommand, "Other");
    // Moves along y so that x can still tell the outcome: startX stays 0, while a redo that ran
    // after all would make it 5.
    d().Move2D(line, 0, 7);
    d().EndUndoEvent();
    EXPECT_FALSE(d().RedoLastStep());
    EXPECT_DOUBLE_EQ(startX(), 0);
}

TEST_F(ShapePathsTest, InformAlertsTheUserSilencedStayHidden)
{
    HostAlerts& alerts = host().alerts();
    // Starts the count from nothing, so that the size checked below is that of this test's alerts
    // alone.
    alerts.ClearRecords();
    alerts.AlertInform("Hint", "", false, "Cat", "ItemA", "Don't show this dialog again.");
    // Silencing goes by category and item together: the next ItemA alert is dropped, while ItemB
    // in the same category still shows.
    alerts.SetDoNotShowAgain("Cat", "ItemA");
    alerts.AlertInform("Hint", "", false, "Cat", "ItemA", "Don't show this dialog again.");
    alerts.AlertInform("Hint", "", false, "Cat", "ItemB", "Don't show this dialog again.");
    // Two of three alerts are recorded. The first ItemA record stays, as it was shown before the
    // user silenced it, and the size must hold before index 1 is read.
    ASSERT_EQ(alerts.Records().size(), 2u);
    EXPECT_EQ(std::string(alerts.Records()[1].item.c_str()), "ItemB");
}

}  // namespace
