// The arc smoother on the headless host's drawing: which objects qualify, the curves an object becomes,
// results in the groups of their sources and repeated smoothing.

#include "ArcSmootherFixture.h"

#include "interfaces/ArcSmoother.h"

namespace {

using ArcSmootherTest = ArcSmootherFixture;

// Each case asks about a list that holds its one object, so the answer is about that object alone.
// All the objects stand in the same drawing from the moment the table is built.
TEST_F(ArcSmootherTest, WhichObjectsQualify)
{
    // An open run of three points that serves further down as a contour's path. It has no Bezier
    // vertex, yet the contour is expected to qualify because its path is neither a polygon nor a
    // polyline.
    const MCObjectHandle arcPath = d().Create3DPolygon();
    for (const WorldPt3& p : {WorldPt3(0, 0, 0), WorldPt3(100, 0, 0), WorldPt3(100, 50, 0)})
        d().Add3DVertex(arcPath, p, false);
    // Neighbouring rows differ in one thing. Changing the second vertex from C to B turns the same
    // polygon from false to true, while A vertices do not count as curved. The path Square(0, 100,
    // {B}) qualifies inside an "LW Contour" but not inside an "LW Frame", so the plug-in's name
    // decides as well as its path.
    const struct {
        const char* what;
        MCObjectHandle object;
        bool qualifies;
    } cases[] = {
        {"polygon of corners", Shape(ObjectType::kPolygon, {WorldPt(0, 0), WorldPt(100, 0), WorldPt(50, 80)}), false},
        {"the same with a Bezier vertex",
         Shape(ObjectType::kPolygon, {WorldPt(0, 0), WorldPt(100, 0), WorldPt(50, 80)}, {C, B, C}), true},
        {"polyline of corners and arcs", Square(0, 100, {C, A, C, A}), false},
        {"line", d().CreateLine(WorldPt(0, 0), WorldPt(10, 0)), true},
        {"NURBS curve", d().ConvertToNurbs(Square(0, 10, {B}), true), true},
        {"contour of corners and arcs", Contour("LW Contour", Square(0, 100, {C, A})), false},
        {"contour whose path is no polygon or polyline", Contour("LW Contour", arcPath), true},
        {"contour with a curved path", Contour("LW Contour", Square(0, 100, {B})), true},
        {"contour without a path", d().CreatePluginObject("LW Contour", WorldPt(0, 0), 0), false},
        {"another plug-in object with a curved path", Contour("LW Frame", Square(0, 100, {B})), false},
        {"group", d().CreateGroup(), false},
    };
    for (const auto& c : cases) {
        VWObjectList list;
        list.Append(VWObjectHandle(c.object));
        EXPECT_EQ(ContainsSmoothableObject(list), c.qualifies) << c.what;
    }
}

// The curves are first collected and deleted on their own, then the whole smoothing runs on the
// same outline. This works because collecting and deleting leave the source and its holes as they
// were.
TEST_F(ArcSmootherTest, AnOutlineWithTwoHolesBecomesThreeCurvesAndOneResultHoldingTheHoles)
{
    // The holes are ordinary Bezier squares put into the outline as members, which is how a
    // polyline holds its holes here.
    const MCObjectHandle outline = Square(0, 300, {C, B, C, B});
    for (double x : {50.0, 180.0})
        d().AddToContainer(Square(x, 60, {B, C, B, C}), outline);
    std::vector<MCObjectHandle> curves;
    CollectCurves(outline, curves);
    // One curve for the outline and one for each hole: 1 + 2 = 3.
    ASSERT_EQ(curves.size(), 3u);
    for (MCObjectHandle c : curves)
        EXPECT_EQ(d().GetObjectType(c), ObjectType::kCurve3D);
    // The source is passed along with the curves because a source can itself be in the list, as
    // the NURBS case below shows, and must then survive.
    DeleteTemporaryCurves(curves, outline);
    for (MCObjectHandle c : curves)
        EXPECT_FALSE(Alive(c));

    ArcSmoother smoother;
    // SmoothArcs works on a single object directly, with no AddObjects before it, and hands back
    // the result. The three curves end as one closed polyline with two members, not as three
    // separate objects.
    const MCObjectHandle result = smoother.SmoothArcs(outline, 2);
    ASSERT_EQ(d().GetObjectType(result), ObjectType::kPolyline);
    EXPECT_TRUE(d().IsClosed(result));
    const std::vector<MCObjectHandle> holes = Members(result);
    ASSERT_EQ(holes.size(), 2u);
    for (MCObjectHandle h : holes)
        EXPECT_EQ(d().GetObjectType(h), ObjectType::kPolyline);
    EXPECT_EQ(Members(outline).size(), 2u) << "the source keeps its holes";

    // A NURBS curve is its own curve: smoothing it leaves it in the drawing.
    const MCObjectHandle curve = d().ConvertToNurbs(Square(0, 50, {B}), true);
    // Emptied so that the comparison below is about the curves of this call alone.
    curves.clear();
    CollectCurves(curve, curves);
    EXPECT_EQ(curves, std::vector<MCObjectHandle>{curve});
    DeleteTemporaryCurves(curves, curve);
    EXPECT_TRUE(smoother.SmoothArcs(curve, 1));
    EXPECT_TRUE(Alive(curve));
    // A group given directly yields no result. Groups are searched only on the way through
    // AddObjects.
    EXPECT_FALSE(smoother.SmoothArcs(d().CreateGroup(), 1));
}

TEST_F(ArcSmootherTest, ResultsGoIntoTheGroupsOfTheirSourcesAndASecondSmoothingReplacesTheFirst)
{
    // Each of these two sources is alone in its group, so the member counts below read as the
    // source plus its results: 2 after smoothing, 1 after Restore.
    const MCObjectHandle lineGroup = d().CreateGroup();
    const MCObjectHandle line = d().CreateLine(WorldPt(0, 0), WorldPt(100, 0));
    d().AddToContainer(line, lineGroup);
    const MCObjectHandle contourGroup = d().CreateGroup();
    const MCObjectHandle contour = Contour("LW Contour", Square(0, 100, {B, B, B, B}));
    d().AddToContainer(contour, contourGroup);
    // A group nested far deeper than any call stack would like.
    MCObjectHandle deep = d().CreateGroup();
    const MCObjectHandle outer = deep;
    // Afterwards deep is the innermost of 257 groups and outer the outermost. Only outer goes into
    // the list, so the square is found by descending all 256 steps.
    for (int i = 0; i < 256; ++i) {
        const MCObjectHandle inner = d().CreateGroup();
        d().AddToContainer(inner, deep);
        deep = inner;
    }
    const MCObjectHandle buried = Square(500, 40, {B});
    d().AddToContainer(buried, deep);

    ArcSmoother smoother;
    VWObjectList list;
    for (MCObjectHandle h : {lineGroup, contourGroup, outer})
        list.Append(VWObjectHandle(h));
    EXPECT_TRUE(ContainsSmoothableObject(list));
    // The list names groups, but the smoother keeps the objects found in them, in the order of the
    // list. The container of each is the group that holds it directly, so the third one reports
    // deep and not outer.
    smoother.AddObjects(list, d().ActiveLayer());
    ASSERT_EQ(smoother.GetObjects().size(), 3u);
    EXPECT_EQ(smoother.GetObjects()[0]->GetContainer(), lineGroup);
    EXPECT_EQ(smoother.GetObjects()[1]->GetContainer(), contourGroup);
    EXPECT_EQ(smoother.GetObjects()[2]->GetContainer(), deep);

    smoother.SmoothAll(5);
    // A copy, so the old handle is still at hand after the second smoothing to check that its
    // object is gone.
    const std::vector<MCObjectHandle> first = smoother.GetObjects()[1]->GetResults();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(d().ParentObject(first[0]), contourGroup);
    // The result of a contour is again a plug-in object. The smoothed polyline is its path, so the
    // type is read from there.
    EXPECT_EQ(d().GetObjectType(d().GetPluginPath(first[0])), ObjectType::kPolyline);
    EXPECT_EQ(d().ParentObject(smoother.GetObjects()[0]->GetResults().at(0)), lineGroup);
    EXPECT_EQ(d().ParentObject(smoother.GetObjects()[2]->GetResults().at(0)), deep);

    // Smoothing again without Restore must first drop the earlier results: the groups then hold 2
    // members each, where keeping them would give 3.
    smoother.SmoothAll(10);
    EXPECT_FALSE(Alive(first[0]));
    EXPECT_EQ(Members(contourGroup).size(), 2u) << "the source and the second result";
    EXPECT_EQ(Members(lineGroup).size(), 2u);
    for (MCObjectHandle h : Members(d().ActiveLayer()))
        EXPECT_NE(d().GetObjectType(h), ObjectType::kCurve3D) << "no temporary curve is left";
    const std::vector<MCObjectHandle> second = smoother.GetObjects()[1]->GetResults();
    ASSERT_EQ(second.size(), 1u) << "the replaced result is no longer held";
    EXPECT_TRUE(Alive(second[0]));

    // Restore deletes the results but keeps the entries, so the objects can still be walked here.
    smoother.Restore();
    for (const auto& o : smoother.GetObjects())
        EXPECT_TRUE(o->GetResults().empty());
    EXPECT_EQ(Members(contourGroup).size(), 1u);
}

TEST_F(ArcSmootherTest, OnlyAPolylinesHolesAreRemoved)
{
    const MCObjectHandle outline = Square(0, 300, {C, B, C, B});
    for (double x : {50.0, 180.0})
        d().AddToContainer(Square(x, 60, {B}), outline);
    const MCObjectHandle group = d().CreateGroup();
    // The same kind of Bezier square as in the outline, so only the type of the container can
    // explain why it stays.
    d().AddToContainer(Square(0, 60, {B}), group);
    RemoveHoles(outline);
    RemoveHoles(group);
    EXPECT_TRUE(Members(outline).empty());
    EXPECT_EQ(Members(group).size(), 1u) << "a group's polylines are no holes";
}

TEST_F(ArcSmootherTest, AnObjectOnAWorkingPlaneKeepsItAndItsResultTakesIt)
{
    const MCObjectHandle source = Square(0, 100, {C, B, C, B});
    // Set before smoothing and read back from both objects: the result has to take the plane over,
    // and the source must not lose it on the way.
    d().SetPlaneReference(source, 7);
    ArcSmoother smoother;
    const MCObjectHandle result = smoother.SmoothArcs(source, 2);
    ASSERT_TRUE(result);
    EXPECT_EQ(d().GetPlaneReference(source), 7);
    EXPECT_EQ(d().GetPlaneReference(result), 7);
}

TEST_F(ArcSmootherTest, APathObjectIsSmoothedOnACopyAndOneThatFailsLeavesNothingBehind)
{
    const MCObjectHandle layer = d().ActiveLayer();
    // The three failures have different causes: a path without vertices, no path at all, and a
    // null source, which the constructor must accept so that Smooth can answer false.
    const struct {
        const char* what;
        MCObjectHandle source;
        bool smoothed;
    } cases[] = {
        {"a contour with a curved path", Contour("LW Contour", Square(0, 100, {B, B, B, B})), true},
        {"a contour whose path has no vertices", Contour("LW Contour", d().CreatePolygon()), false},
        {"a contour without a path", d().CreatePluginObject("LW Contour", WorldPt(0, 0), 0), false},
        {"no object", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Counted with the sources already in the layer. A success adds exactly one object, a
        // failure none, and DeleteResults brings the count back to this number.
        const size_t before = Members(layer).size();
        ArcSmootherPIOObject o(c.source, layer);
        EXPECT_EQ(o.ResultVertexCount(), 0) << "nothing smoothed yet";
        EXPECT_EQ(o.Smooth(5), c.smoothed);
        ASSERT_EQ(o.GetResults().size(), c.smoothed ? 1u : 0u);
        EXPECT_EQ(Members(layer).size(), before + (c.smoothed ? 1 : 0)) << "no copy or curve is left";
        if (c.smoothed) {
            const MCObjectHandle result = o.GetResults().front();
            EXPECT_NE(result, c.source);
            const MCObjectHandle path = d().GetPluginPath(result);
            ASSERT_EQ(d().GetObjectType(path), ObjectType::kPolyline);
            EXPECT_GT(d().GetVertexCount(path), 0);
            // The count is that of the result's path, not of the plug-in object around it, and it
            // is 0 whenever there is no result.
            EXPECT_EQ(o.ResultVertexCount(), d().GetVertexCount(path));
        } else {
            EXPECT_EQ(o.ResultVertexCount(), 0);
        }
        // Also run after a failure, where there is nothing to delete and the layer must stay as it
        // is.
        o.DeleteResults();
        EXPECT_EQ(o.ResultVertexCount(), 0);
        EXPECT_EQ(Members(layer).size(), before);
    }
}

}  // namespace

namespace {

// The preview shows its results as plain objects, whatever highlight the source showed in.
TEST_F(ArcSmootherTest, TheResultsShowPlainlyWhateverHighlightTheSourceHad)
{
    for (const int16_t state : {int16_t(0), int16_t(1), int16_t(3)}) {
        SCOPED_TRACE(state);
        const MCObjectHandle source = Square(0, 100, {C, B, C, B});
        d().SetDisplayState(source, state);
        d().SetSelected(source, true);
        ArcSmoother smoother;
        // Prepare takes the objects from the selection, which is why the source is selected first
        // and no list is passed.
        smoother.Prepare();
        smoother.SmoothAll(5);
        ASSERT_EQ(smoother.GetObjects().size(), 1u);
        const std::vector<MCObjectHandle> results = smoother.GetObjects()[0]->GetResults();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(d().GetDisplayState(results[0]), 0);
        EXPECT_EQ(d().GetDisplayState(source), state) << "the source keeps its own";
        smoother.Restore();
        // The source stays in the drawing, so it has to leave the selection or the next round
        // would find two objects instead of one.
        d().SetSelected(source, false);
    }
}

}  // namespace
