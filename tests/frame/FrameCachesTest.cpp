// The regeneration caches of a frame object: an unchanged frame puts its kept geometry back, a change of
// a profile symbol, a parameter or the path rebuilds it, and a reshaped path gives the frame its size.

#include "FrameFixture.h"

#include "frame/FrameRegenerationCaches.h"
#include "frame/LWPolyRahmen.h"
#include "frame/LWRahmenPIO.h"
#include "hostobjects/pio/PIOParameters.h"
#include "registration/InterfaceComponents.h"
#include "registration/FrameObjectEvents.h"
#include "registration/RegistrationForm.h"

namespace {

class FrameCachesTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        std::vector<PluginComponent> components;
        RegisterObjectPaneInterfaces();
        RegisterTable(RegistrationTable{{FrameObjectRow()}, {}, {}, {}}, components);
    }
    // The solids of the frame: the built or restored members and panels.
    std::vector<MCObjectHandle> Solids(MCObjectHandle frame)
    {
        std::vector<MCObjectHandle> out;
        for (MCObjectHandle m = d().FirstMember(frame); m; m = d().NextObject(m))
            if (d().GetObjectType(m) == ObjectType::kSolidResult)
                out.push_back(m);
        return out;
    }
    bool NeedsRebuild(MCObjectHandle frame)
    {
        auto builder = LWPolyRahmen::Create(frame);
        return FrameRegenerationCaches(*builder).NeedsRebuild();
    }
};

}  // namespace

TEST_F(FrameCachesTest, AnUnchangedFrameIsRestoredAndAChangeRebuildsIt)
{
    MCObjectHandle stile = MakeProfileSymbol("Eckig 60x20", 60, 20);
    MCObjectHandle frame = MakeRectFrame(600, 800);
    EXPECT_TRUE(NeedsRebuild(frame)) << "a new frame keeps no geometry";
    d().ResetObject(frame);
    const size_t built = Solids(frame).size();
    ASSERT_EQ(4u, built) << "the four members";
    // The cache group hangs on the frame object, the kept geometry in its "GeometryCache" group.
    const PIOCacheGroups groups{VWObjectHandle(frame)};
    ASSERT_NE(nullptr, d().GetAttachedGroup(frame));
    EXPECT_TRUE(groups.FindGeometryCacheGroup().IsSet());
    EXPECT_FALSE(NeedsRebuild(frame));

    // Restored: the same solids again, none built twice.
    d().ResetObject(frame);
    EXPECT_EQ(built, Solids(frame).size());
    EXPECT_FALSE(NeedsRebuild(frame));

    // A parameter, then a vertex of the stile's section, changes.
    LWRahmenPIO::SetTextParameter(frame, "2 1 2 1", 12);
    EXPECT_TRUE(NeedsRebuild(frame));
    d().ResetObject(frame);
    EXPECT_FALSE(NeedsRebuild(frame));
    MCObjectHandle shape = d().FirstMember(stile);
    MCObjectHandle polygon = d().CreatePolygon();
    for (const WorldPt& p : {WorldPt(0, 0), WorldPt(60, 0), WorldPt(60, -20), WorldPt(0, -21)})
        d().AddVertex(polygon, p, 0, 0, true);
    d().InsertBefore(polygon, stile, shape);
    d().DeleteObject(shape, false);
    EXPECT_TRUE(NeedsRebuild(frame));
}

TEST_F(FrameCachesTest, WithTheCacheOffEveryRegenerationRebuilds)
{
    MakeProfileSymbol("Eckig 60x20", 60, 20);
    MCObjectHandle frame = MakeRectFrame(600, 800);
    d().ResetObject(frame);
    // The builder of a restored frame builds no members; one with the cache off always does.
    const auto members = [&](bool cache) {
        // As the host does before a regeneration.
        VWObjectHandle(frame).DeleteMembers(false);
        auto builder = LWPolyRahmen::Create(frame);
        builder->SetCacheEnabled(cache);
        builder->Regenerate();
        return builder->GetFrameOutline().MemberCount();
    };
    EXPECT_EQ(0, members(true));
    EXPECT_EQ(4, members(false));
    EXPECT_EQ(4, members(false));
    // The kept state is still written: the frame is restored once the cache is on again.
    EXPECT_FALSE(NeedsRebuild(frame));
    EXPECT_EQ(0, members(true));
}

TEST_F(FrameCachesTest, PathPoints)
{
    MakeProfileSymbol("Eckig 60x20", 60, 20);
    MCObjectHandle frame = MakeRectFrame(600, 800);
    auto builder = LWPolyRahmen::Create(frame);
    {
        FrameRegenerationCaches caches(*builder);
        EXPECT_FALSE(caches.HasStoredPathPoints());
        // Only points beyond 99 are stored: none count.
        PIOWorldPt3Parameter(PIOPathPoints::PathPointName(100), WorldPt3(1, 2, 3)).Save(VWObjectHandle(frame));
        EXPECT_FALSE(caches.HasStoredPathPoints());
        caches.UpdateAll();
        EXPECT_TRUE(caches.HasStoredPathPoints());
        EXPECT_FALSE(caches.PathPointsChanged());
    }
    // Vertex 0 moved alone reshapes the path like any other vertex.
    MCObjectHandle path = d().GetPluginPath(frame);
    d().SetVertex(path, 1, WorldPt(-5, -5), 0, 0, true);
    EXPECT_TRUE(FrameRegenerationCaches(*builder).PathPointsChanged());
    d().SetVertex(path, 1, WorldPt(0, 0), 0, 0, true);
    EXPECT_FALSE(FrameRegenerationCaches(*builder).PathPointsChanged());
    d().SetVertex(path, 3, WorldPt(700, 900), 0, 0, true);
    EXPECT_TRUE(FrameRegenerationCaches(*builder).PathPointsChanged());
}

TEST_F(FrameCachesTest, AFirstCornerDraggedAloneReshapesTheFrame)
{
    MakeProfileSymbol("Eckig 60x20", 60, 20);
    // Drawn clockwise from the bottom left corner: P1 above P0, P3 beside it.
    MCObjectHandle frame = MakeFrame({WorldPt(0, 0), WorldPt(0, 800), WorldPt(600, 800), WorldPt(600, 0)});
    d().ResetObject(frame);
    // The first corner goes 100 to the left: the frame grows to it, it is not put back as it was.
    d().SetVertex(d().GetPluginPath(frame), 1, WorldPt(-100, 0), 0, 0, true);
    d().ResetObject(frame);
    double width = 0, height = 0;
    ASSERT_TRUE(LWRahmenPIO::GetWidth(frame, width));
    ASSERT_TRUE(LWRahmenPIO::GetHeight(frame, height));
    EXPECT_EQ(700, width);
    EXPECT_EQ(800, height);
    WorldCube box;
    for (MCObjectHandle m : Solids(frame)) {
        WorldCube b;
        ASSERT_TRUE(d().Get3DBounds(m, b));
        box.Unite(b);
    }
    EXPECT_NEAR(700, box.maxX - box.minX, 1e-6) << "the members are built anew, not the kept 600 wide ones";
}

TEST_F(FrameCachesTest, AReshapedClosedPathGivesTheFrameItsSize)
{
    MakeProfileSymbol("Eckig 60x20", 60, 20);
    // Drawn clockwise from the bottom left corner: P1 above P0, P3 beside it.
    MCObjectHandle frame = MakeFrame({WorldPt(0, 0), WorldPt(0, 800), WorldPt(600, 800), WorldPt(600, 0)});
    d().ResetObject(frame);
    MCObjectHandle path = d().GetPluginPath(frame);
    d().SetVertex(path, 2, WorldPt(0, 900), 0, 0, true);
    d().SetVertex(path, 3, WorldPt(500, 900), 0, 0, true);
    d().SetVertex(path, 4, WorldPt(500, 0), 0, 0, true);
    d().ResetObject(frame);
    double width = 0, height = 0;
    ASSERT_TRUE(LWRahmenPIO::GetWidth(frame, width));
    ASSERT_TRUE(LWRahmenPIO::GetHeight(frame, height));
    EXPECT_EQ(500, width);
    EXPECT_EQ(900, height);
}

