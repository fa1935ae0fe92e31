#include "FrameFixture.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "frame/FrameFromPolygon.h"
#include "frame/FrameOutline.h"
#include "frame/FrameSectionRecords.h"
#include "frame/LWPolyRahmen.h"
#include "frame/LWPolyRahmenFuellung.h"
#include "frame/LWRahmenPIO.h"
#include "frame/RahmenRegenerateContext.h"
#include "geometry/VWPolyLine.h"
#include "geometry/VWPolyLine3D.h"
#include "host/HostAlerts.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "sdk/IHost.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"

namespace {

class FrameFromPolygonTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        SetUpFrameWithPanel();
    }
    MCObjectHandle Shape(const std::vector<WorldPt>& points, bool closed)
    {
        MCObjectHandle path = closed ? d().CreatePolygon() : d().CreatePolyline();
        for (const WorldPt& p : points)
            d().AddVertex(path, p, 0, 0, true);
        d().SetClosed(path, closed);
        return path;
    }
    std::vector<MCObjectHandle> Frames()
    {
        std::vector<MCObjectHandle> out;
        for (MCObjectHandle m = d().FirstMember(d().ActiveLayer()); m; m = d().NextObject(m))
            if (VWObjectHandle(m).IsPluginObjectNamed("LW Frame"))
                out.push_back(m);
        return out;
    }
    // Runs the command on the one selected object and checks that the marker has gone.
    void RunOn(MCObjectHandle object)
    {
        if (object)
            d().SetSelected(object, true);
        EXPECT_EQ(0, InsertFrameFromPolygon());
        EXPECT_FALSE(IsSimpleBuildActive());
    }
    SegmentVertices Stored(MCObjectHandle frame)
    {
        FrameSegmentCache cache{VWObjectHandle(frame)};
        cache.Load();
        SegmentVertices v;
        cache.AppendVerticesTo(v);
        return v;
    }
    double Width(MCObjectHandle f)
    {
        double w = 0;
        LWRahmenPIO::GetWidth(VWObjectHandle(f), w);
        return w;
    }
    double Height(MCObjectHandle f)
    {
        double h = 0;
        LWRahmenPIO::GetHeight(VWObjectHandle(f), h);
        return h;
    }
};

TEST_F(FrameFromPolygonTest, AClosedRectangleBecomesTheFramePath)
{
    RunOn(Shape({WorldPt(0, 0), WorldPt(0, 700), WorldPt(900, 700), WorldPt(900, 0)}, true));
    ASSERT_EQ(1u, Frames().size());
    const MCObjectHandle frame = Frames()[0];
    EXPECT_NEAR(900, Width(frame), 1e-9);
    EXPECT_NEAR(700, Height(frame), 1e-9);
    EXPECT_EQ(0, Stored(frame).GetCount());
    EXPECT_TRUE(d().IsSelected(frame));
}

TEST_F(FrameFromPolygonTest, AnOpenPolylineGivesADevelopedFrameWithItsVertices)
{
    RunOn(Shape({WorldPt(0, 0), WorldPt(1000, 0), WorldPt(1000, 800)}, false));
    ASSERT_EQ(1u, Frames().size());
    const MCObjectHandle frame = Frames()[0];
    EXPECT_NEAR(1800, Width(frame), 1e-9);
    EXPECT_NEAR(kDevelopedFrameHeight, Height(frame), 1e-9);
    const SegmentVertices v = Stored(frame);
    ASSERT_EQ(3, v.GetCount());
    EXPECT_EQ(WorldPt(1000, 0), v.GetPoint(1));
    EXPECT_EQ(WorldPt(1000, 800), v.GetPoint(2));
    // Standing along x from the origin: the path runs along x, the frame's plane is x-z.
    const TransformMatrix m = VWObjectHandle(frame).GetMatrix();
    const WorldPt3 along = m.TransformVector(WorldPt3(1, 0, 0));
    EXPECT_NEAR(1, along.x, 1e-9);
    EXPECT_NEAR(0, m.Offset().x, 1e-9);
    EXPECT_NEAR(0, m.Offset().y, 1e-9);
    const WorldRect path = VWObjectHandle(Host().PluginObjects().GetPluginPath(frame)).Get2DBounds();
    EXPECT_NEAR(1800, path.Width(), 1e-9);
    EXPECT_NEAR(kDevelopedFrameHeight, path.Height(), 1e-9);
}

// The developed frame stands at the run's first vertex, its x along the run's first edge.
TEST_F(FrameFromPolygonTest, ADevelopedFrameStandsOnItsRunsFirstEdge)
{
    struct Case {
        std::vector<WorldPt> run;
        double length, alongX, alongY;
    };
    const Case cases[] = {
        {{WorldPt(0, 0), WorldPt(1000, 0), WorldPt(1000, 800)}, 1800, 1, 0},
        {{WorldPt(100, 200), WorldPt(700, 1000), WorldPt(1500, 400)}, 2000, 0.6, 0.8},
        {{WorldPt(-300, 500), WorldPt(-900, 500), WorldPt(-900, -100)}, 1200, -1, 0},
        {{WorldPt(50, 400), WorldPt(50, -200)}, 600, 0, -1},
    };
    for (const Case& c : cases) {
        for (MCObjectHandle f : Frames())
            d().DeleteObject(f, false);
        RunOn(Shape(c.run, false));
        ASSERT_EQ(1u, Frames().size());
        const MCObjectHandle frame = Frames()[0];
        EXPECT_NEAR(c.length, Width(frame), 1e-9) << c.length;
        const TransformMatrix m = VWObjectHandle(frame).GetMatrix();
        const WorldPt3 along = m.TransformVector(WorldPt3(1, 0, 0));
        EXPECT_NEAR(c.alongX, along.x, 1e-9) << c.length;
        EXPECT_NEAR(c.alongY, along.y, 1e-9) << c.length;
        EXPECT_NEAR(c.run[0].x, m.Offset().x, 1e-9) << c.length;
        EXPECT_NEAR(c.run[0].y, m.Offset().y, 1e-9) << c.length;
    }
}

// A developed frame asked for its 2-D part gets the plan of its run: in the drawing it lies on the run,
// however the frame is turned.
TEST_F(FrameFromPolygonTest, ADevelopedFrameDrawsThePlanOfItsRun)
{
    struct Case {
        std::vector<WorldPt> run;
        WorldRect plan;  // bounds of the run in the drawing
    };
    const Case cases[] = {
        {{WorldPt(0, 0), WorldPt(1000, 0), WorldPt(1000, 800)}, WorldRect(800, 0, 0, 1000)},
        // Turned a quarter: the first edge runs along y, the frame's x along it.
        {{WorldPt(0, 0), WorldPt(0, 1000), WorldPt(-800, 1000)}, WorldRect(1000, -800, 0, 0)},
        // Away from the origin on a slant (a 3-4-5 first edge): the frame stands at its first vertex along it.
        {{WorldPt(100, 200), WorldPt(700, 1000), WorldPt(1500, 400)}, WorldRect(1000, 100, 200, 1500)},
        {{WorldPt(-300, 500), WorldPt(-900, 500), WorldPt(-900, -100)}, WorldRect(500, -900, -100, -300)},
    };
    for (const Case& c : cases) {
        for (MCObjectHandle f : Frames())
            d().DeleteObject(f, false);
        RunOn(Shape(c.run, false));
        ASSERT_EQ(1u, Frames().size());
        const MCObjectHandle frame = Frames()[0];
        LWRahmenPIO::SetBoolParameter(VWObjectHandle(frame), true, FrameField::kCreate2DPart);
        LWPolyRahmen::Create(VWObjectHandle(frame))->Regenerate();
        std::vector<MCObjectHandle> plan;
        for (MCObjectHandle m = d().FirstMember(frame); m; m = d().NextObject(m))
            if (d().GetObjectFlag(m, ObjectFlag::kPlanObject))
                plan.push_back(m);
        ASSERT_EQ(3u, plan.size());
        WorldRect run;
        d().Get2DBounds(plan[0], run);
        EXPECT_NEAR(c.plan.left, run.left, 1e-6);
        EXPECT_NEAR(c.plan.right, run.right, 1e-6);
        EXPECT_NEAR(c.plan.top, run.top, 1e-6);
        EXPECT_NEAR(c.plan.bottom, run.bottom, 1e-6);
        EXPECT_TRUE(d().IsClosed(plan[2]));
    }
}

TEST_F(FrameFromPolygonTest, OpenAndClosedPaths)
{
    struct Case {
        std::vector<WorldPt> points;
        bool closed;
        bool open;
    };
    const Case cases[] = {
        {{WorldPt(0, 0), WorldPt(1000, 0), WorldPt(1000, 800)}, false, true},
        // Ending on its first vertex counts as closed although the host does not say so.
        {{WorldPt(0, 0), WorldPt(1000, 0), WorldPt(1000, 800), WorldPt(0, 0)}, false, false},
        {{WorldPt(0, 0), WorldPt(1000, 0), WorldPt(1000, 800)}, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.open, IsOpenPath(VWObjectHandle(Shape(c.points, c.closed))));
}

TEST_F(FrameFromPolygonTest, A3DPolygonGivesTheFrameItsPlane)
{
    VWPolyLine3D upright;
    for (const WorldPt3& p : {WorldPt3(100, 200, 0), WorldPt3(100, 1200, 0), WorldPt3(100, 1200, 600), WorldPt3(100, 200, 600)})
        upright.AddVertex(p);
    RunOn(upright.CreateHostPolygon(true));
    ASSERT_EQ(1u, Frames().size());
    const TransformMatrix m = VWObjectHandle(Frames()[0]).GetMatrix();
    // The frame's x runs along the polygon's first edge (+y) and stands at its first vertex.
    const WorldPt3 along = m.TransformVector(WorldPt3(1, 0, 0));
    EXPECT_NEAR(1, along.y, 1e-9);
    EXPECT_NEAR(100, m.Offset().x, 1e-9);
    EXPECT_NEAR(200, m.Offset().y, 1e-9);
    const WorldRect path = VWObjectHandle(Host().PluginObjects().GetPluginPath(Frames()[0])).Get2DBounds();
    // Its path starts there: moved onto the frame's origin, it covers the polygon's 1000 by 600 from the point.
    EXPECT_NEAR(100, path.left, 1e-9);
    EXPECT_NEAR(200, path.bottom, 1e-9);
    EXPECT_NEAR(600, path.right - path.left, 1e-9);
    EXPECT_NEAR(1000, path.top - path.bottom, 1e-9);
}

TEST_F(FrameFromPolygonTest, NothingUsableGivesTheAlertAndNoFrame)
{
    RunOn(nullptr);
    RunOn(d().CreateLocus2D(WorldPt(0, 0)));
    EXPECT_TRUE(Frames().empty());
    ASSERT_EQ(2u, alerts().Records().size());
    EXPECT_NE(std::string::npos, HostAlerts::Describe(alerts().Records()[0]).find("cannot be used to create a frame"));
}

TEST_F(FrameFromPolygonTest, TheMarkerLeavesWhenTheHostMakesNoFrame)
{
    // No path: the host makes nothing; the marker is gone all the same.
    EXPECT_FALSE(CreateFrameObject(VWObjectHandle()).IsSet());
    EXPECT_FALSE(IsSimpleBuildActive());
    EXPECT_FALSE(FinishNewFrame(VWObjectHandle(), VWObjectHandle(), false, TransformMatrix()));
}

// An L-shaped outline, 1000 by 1000 with a 600 by 600 recess, keeps its shape whichever corner it starts
// at and whether the host closed it or it ends on its first vertex: every member lies on the outline and is
// no longer than its edge and a profile width, and the panel fills the opening inside the 60 members.
TEST_F(FrameFromPolygonTest, AnLShapedOutlineGivesMembersOnItsEdges)
{
    const std::vector<WorldPt> ell = {WorldPt(0, 0),     WorldPt(0, 1000),   WorldPt(400, 1000),
                                      WorldPt(400, 400), WorldPt(1000, 400), WorldPt(1000, 0)};
    for (const bool hostClosed : {true, false})
        for (size_t start = 0; start < ell.size(); ++start) {
            std::vector<WorldPt> outline = ell;
            std::rotate(outline.begin(), outline.begin() + long(start), outline.end());
            if (!hostClosed)
                outline.push_back(outline.front());
            for (MCObjectHandle f : Frames())
                d().DeleteObject(f, false);
            RunOn(Shape(outline, hostClosed));
            ASSERT_EQ(1u, Frames().size());
            const MCObjectHandle frame = Frames()[0];
            d().SetRecordField(d().GetParametricRecord(frame), 7, "Panel 30");
            auto builder = LWPolyRahmen::Create(VWObjectHandle(frame));
            builder->Regenerate();
            FrameOutline& edges = builder->GetFrameOutline();
            ASSERT_EQ(6, edges.MemberCount()) << start;
            for (int16_t i = 0; i < edges.MemberCount(); ++i) {
                const WorldPt v = edges.GetEdge(i);
                CuttingListInfos records;
                ReadCuttingListInfos(edges.GetMember(i), records);
                ASSERT_EQ(1u, records.GetCount()) << start << " member " << i;
                EXPECT_LE(records.GetAt(0)->GetLength(), std::hypot(v.x, v.y) + 60 + 1e-6)
                    << start << " closed " << hostClosed << " member " << i;
                WorldCube b;
                ASSERT_TRUE(d().Get3DBounds(edges.GetMember(i), b));
                EXPECT_TRUE(b.minX > -1e-6 && b.maxX < 1000 + 1e-6 && b.minZ > -1e-6 && b.maxZ < 1000 + 1e-6)
                    << start << " closed " << hostClosed << " member " << i << ": x " << b.minX << ".." << b.maxX
                    << " z " << b.minZ << ".." << b.maxZ;
            }
            MCObjectHandle panel = nullptr;
            for (MCObjectHandle m = d().FirstMember(frame); m; m = d().NextObject(m))
                if (d().GetObjectName(m).bytes().rfind(LWPolyRahmenFuellung::kPanelNamePrefix, 0) == 0)
                    panel = m;
            ASSERT_NE(nullptr, panel) << start;
            CuttingListInfos records;
            ReadCuttingListInfos(panel, records);
            ASSERT_EQ(1u, records.GetCount()) << start;
            EXPECT_NEAR(880, records.GetAt(0)->GetLength(), 1e-6) << start << " closed " << hostClosed;
            EXPECT_NEAR(880, records.GetAt(0)->GetWidth(), 1e-6) << start << " closed " << hostClosed;
        }
}

// The L's inner corner at (400, 400) is made as an outer one: the member that runs through there (the
// corner's code "1": the one ending there; "2": the one starting there) reaches over the other's 60 to the
// inner contour at 340, the other stops at the corner; mitred ("G"), both reach 340. The 60 x 60 square
// between them is covered, and each member's cut list length is its length along its edge.
TEST_F(FrameFromPolygonTest, AnLShapedOutlinesInnerCornerIsCoveredAsAnOuterOne)
{
    const std::vector<WorldPt> ell = {WorldPt(0, 0),     WorldPt(0, 1000),   WorldPt(400, 1000),
                                      WorldPt(400, 400), WorldPt(1000, 400), WorldPt(1000, 0)};
    std::set<std::string> codes;
    for (size_t start = 0; start < ell.size(); ++start) {
        SCOPED_TRACE("starting at vertex " + std::to_string(start));
        std::vector<WorldPt> outline = ell;
        std::rotate(outline.begin(), outline.begin() + long(start), outline.end());
        for (MCObjectHandle f : Frames())
            d().DeleteObject(f, false);
        RunOn(Shape(outline, true));
        ASSERT_EQ(1u, Frames().size());
        auto builder = LWPolyRahmen::Create(VWObjectHandle(Frames()[0]));
        builder->Regenerate();
        FrameOutline& edges = builder->GetFrameOutline();
        ASSERT_EQ(6, edges.MemberCount());
        // The members along the corner's two edges: the one down to it, the one away from it.
        int16_t down = -1, away = -1;
        for (int16_t i = 0; i < edges.MemberCount(); ++i) {
            const WorldPt v = edges.GetEdge(i);
            if (std::fabs(v.x) < 1e-6 && std::fabs(v.y + 600) < 1e-6)
                down = i;
            if (std::fabs(v.x - 600) < 1e-6 && std::fabs(v.y) < 1e-6)
                away = i;
        }
        ASSERT_GE(down, 0);
        ASSERT_GE(away, 0);
        const std::string code = edges.GetPatternCode(away).bytes();
        codes.insert(code);
        WorldCube a, b;
        ASSERT_TRUE(d().Get3DBounds(edges.GetMember(down), a));
        ASSERT_TRUE(d().Get3DBounds(edges.GetMember(away), b));
        EXPECT_NEAR(340, a.minX, 1e-6);
        EXPECT_NEAR(code == "2" ? 400 : 340, a.minZ, 1e-6) << "the member down to the corner, code " << code;
        EXPECT_NEAR(340, b.minZ, 1e-6);
        EXPECT_NEAR(code == "1" ? 400 : 340, b.minX, 1e-6) << "the member away from the corner, code " << code;
        for (const auto& [member, extent] : {std::pair{down, a.maxZ - a.minZ}, std::pair{away, b.maxX - b.minX}}) {
            CuttingListInfos records;
            ReadCuttingListInfos(edges.GetMember(member), records);
            ASSERT_EQ(1u, records.GetCount());
            EXPECT_NEAR(extent, records.GetAt(0)->GetLength(), 1e-6) << "member " << member;
        }
    }
    EXPECT_EQ((std::set<std::string>{"1", "2", "G"}), codes) << "every kind of corner met";
}

}  // namespace
