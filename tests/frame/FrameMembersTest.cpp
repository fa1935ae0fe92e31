#include "FrameFixture.h"

#include <cmath>
#include <cstdio>
#include <vector>
#include <string>

#include "frame/FrameParameters.h"
#include "frame/LWPolyRahmen.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"

namespace {

class FrameMembersTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        RegisterFrameType();
    }
    std::unique_ptr<LWPolyRahmen> Build(MCObjectHandle frame)
    {
        auto builder = LWPolyRahmen::Create(frame);
        builder->Regenerate();
        return builder;
    }
    // Members only: without a panel the opening stays empty.
    void SetPattern(MCObjectHandle frame, const char* pattern)
    {
        d().SetRecordField(d().GetParametricRecord(frame), 12, pattern);
        d().SetRecordField(d().GetParametricRecord(frame), 7, "");
    }
    // A locus at x inside the symbol: its insertion offset becomes width - x.
    void AddProfileLocus(MCObjectHandle symbol, double x)
    {
        MCObjectHandle locus = d().CreateLocus2D(WorldPt(x, 0));
        d().SetObjectName(locus, "Insertion Point Profile");
        d().AddToContainer(locus, symbol);
    }
    void SetSize(MCObjectHandle frame, double width, double height)
    {
        d().SetRecordField(d().GetParametricRecord(frame), 1, TXString(std::to_string(width)));
        d().SetRecordField(d().GetParametricRecord(frame), 2, TXString(std::to_string(height)));
    }
    WorldCube Bounds(MCObjectHandle h)
    {
        WorldCube c;
        d().Get3DBounds(h, c);
        return c;
    }
    int SolidCount(MCObjectHandle frame)
    {
        int n = 0;
        for (MCObjectHandle m = d().FirstMember(frame); m; m = d().NextObject(m))
            n += d().GetObjectType(m) == ObjectType::kExtrude || d().GetObjectType(m) == ObjectType::kSolidResult;
        return n;
    }
    // A member's cut tree: "E<length>" for an extrude, "(<part> - <body>)" for a subtraction.
    std::string Tree(MCObjectHandle h)
    {
        const int16_t type = d().GetObjectType(h);
        if (type == ObjectType::kExtrude) {
            double bottom = 0, top = 0;
            d().GetExtrudeValues(h, bottom, top);
            return "E" + std::to_string(int(std::lround(top - bottom)));
        }
        if (type == ObjectType::kSolidResult) {
            MCObjectHandle a = d().FirstMember(h);
            MCObjectHandle b = a ? d().NextObject(a) : nullptr;
            return "(" + Tree(a) + " - " + (b ? Tree(b) : std::string("?")) + ")";
        }
        return "T" + std::to_string(type);
    }
};

}  // namespace

TEST_F(FrameMembersTest, ThroughGoingStilesAndRailsCopedByCounterProfiles)
{
    MCObjectHandle stile = MakeProfileSymbol("Eckig 60x20", 60, 20);
    struct Case {
        bool locus;
        const char* rail;   // cut tree of the rail of edge 1
        double railFrom;    // its x extent after the cuts
        double railTo;
    };
    // Without the locus no counter profile is made: the rails are only sawn square at the stiles.
    const Case cases[] = {
        {false, "((E1000 - E6000) - E1200)", 60, 940},
        {true, "((((E1000 - E6000) - E1200) - (E600 - E6000)) - (E600 - E6000))", 60, 940},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locus);
        if (c.locus)
            AddProfileLocus(stile, 20);
        MCObjectHandle frame = MakeFrame({WorldPt(0, 0), WorldPt(0, 600), WorldPt(1000, 600), WorldPt(1000, 0)});
        SetSize(frame, 1000, 600);
        SetPattern(frame, "2 1 2 1");
        auto builder = Build(frame);
        FrameOutline& outline = builder->GetFrameOutline();
        ASSERT_EQ(4, outline.MemberCount());
        const double stileX[2] = {0, 940};
        for (int16_t i : {0, 2}) {
            EXPECT_EQ("(E600 - E6000)", Tree(outline.GetMember(i)));
            const WorldCube b = Bounds(outline.GetMember(i));
            EXPECT_NEAR(stileX[i / 2], b.minX, 1e-6);
            EXPECT_NEAR(stileX[i / 2] + 60, b.maxX, 1e-6);
            EXPECT_NEAR(0, b.minZ, 1e-6);
            EXPECT_NEAR(600, b.maxZ, 1e-6);
            EXPECT_NEAR(-20, b.minY, 1e-6);
        }
        for (int16_t i : {1, 3}) {
            EXPECT_EQ(c.rail, Tree(outline.GetMember(i)));
            const WorldCube b = Bounds(outline.GetMember(i));
            EXPECT_NEAR(c.railFrom, b.minX, 1e-6);
            EXPECT_NEAR(c.railTo, b.maxX, 1e-6);
            EXPECT_NEAR(i == 1 ? 540 : 0, b.minZ, 1e-6);
        }
        // Every solid in the frame is a member: no saw body or counter profile is left over.
        EXPECT_EQ(4, SolidCount(frame));
    }
}

TEST_F(FrameMembersTest, RightAnglesAreExactWithinANanodegree)
{
    MakeProfileSymbol("Eckig 60x20", 60, 20);
    struct Case {
        double skew;  // degrees added to the turn at vertex 2
        const char* rail;
        const char* stile;
    };
    const Case cases[] = {
        {0, "((E1000 - E6000) - E1200)", "(E600 - E6000)"},
        {1e-12, "((E1000 - E6000) - E1200)", "(E600 - E6000)"},
        // The stile's far end meets an inner angle a little below 90: acute, so it is mitred as well.
        {1e-7, "((E1000 - E1200) - E1200)", "(((E600 - E1200) - E6000) - E6000)"},
        // Half a degree either way: acute below 90, obtuse above it.
        {0.5, "((E1000 - E1200) - E1200)", "(((E601 - E1201) - E6000) - E6000)"},
        {-0.5, "((E1000 - E1200) - E1200)", "(((E601 - E6000) - E6000) - E6000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skew);
        MCObjectHandle frame = MakeFrame({WorldPt(0, 0), WorldPt(0, 600), WorldPt(1000, 600), WorldPt(1000, 0)});
        SetSize(frame, 1000, 600);
        SetPattern(frame, "2 1 2 1");
        auto builder = LWPolyRahmen::Create(frame);
        VWPolyLine outline;
        const double dx = 600 * std::tan(c.skew * M_PI / 180);
        for (const WorldPt& p : {WorldPt(0, 0), WorldPt(0, 600), WorldPt(1000, 600), WorldPt(1000 + dx, 0)})
            outline.AddVertex(p);
        builder->BuildFrame(outline);
        EXPECT_EQ(c.rail, Tree(builder->GetFrameOutline().GetMember(1)));
        EXPECT_EQ(c.stile, Tree(builder->GetFrameOutline().GetMember(2)));
    }
}

TEST_F(FrameMembersTest, AnEmptyRailProfileLeavesTheHorizontalEdgesWithoutMember)
{
    MakeProfileSymbol("Eckig 60x20", 60, 20);
    MCObjectHandle frame = MakeFrame({WorldPt(0, 0), WorldPt(0, 600), WorldPt(1000, 600), WorldPt(1000, 0)});
    SetSize(frame, 1000, 600);
    SetPattern(frame, "1 2 1 2");
    d().SetRecordField(d().GetParametricRecord(frame), 5, "");
    // Class names, not the numbers of older objects (which would give the rail the stile profile).
    Host().Classes().CreateClass("Frames");
    d().SetRecordField(d().GetParametricRecord(frame), 13, "Frames");
    auto builder = Build(frame);
    FrameOutline& outline = builder->GetFrameOutline();
    ASSERT_EQ(4, outline.MemberCount());
    EXPECT_EQ("2 1 2 1", builder->GetSegmentPattern());
    EXPECT_EQ(nullptr, outline.GetMember(1));
    EXPECT_EQ(nullptr, outline.GetMember(3));
    // The stiles' "1" ends beside the missing rails make no profile saw body.
    EXPECT_EQ("(E600 - E6000)", Tree(outline.GetMember(0)));
    EXPECT_EQ(2, SolidCount(frame));
}

TEST_F(FrameMembersTest, AnOpenPathIsMitredAtItsInnerCorners)
{
    MakeProfileSymbol("Eckig 60x20", 60, 20);
    MCObjectHandle frame = MakeFrame({WorldPt(0, 0), WorldPt(0, 600), WorldPt(1000, 600)}, false);
    SetPattern(frame, "");
    auto builder = Build(frame);
    FrameOutline& outline = builder->GetFrameOutline();
    EXPECT_EQ("G G G", builder->GetSegmentPattern());
    ASSERT_EQ(3, outline.MemberCount());
    // The members meeting at the inner corner (vertex 1) are sawn by mitre cuts.
    const std::string stile = Tree(outline.GetMember(0)), rail = Tree(outline.GetMember(1));
    EXPECT_NE(std::string::npos, stile.find(" - E")) << stile;
    EXPECT_NE(std::string::npos, rail.find(" - E")) << rail;
    for (int16_t i = 0; i < outline.MemberCount(); ++i) {
        const WorldCube b = Bounds(outline.GetMember(i));
        EXPECT_TRUE(std::isfinite(b.minX) && std::isfinite(b.maxZ));
    }
}

TEST_F(FrameMembersTest, ACounterClockwisePathIsSizedFromItsFirstVertex)
{
    MakeProfileSymbol("Eckig 60x20", 60, 20);
    struct Case {
        std::vector<WorldPt> path;
    };
    // Drawn either way round from the bottom left corner, both give the same outline of the frame's size.
    const Case cases[] = {
        {{WorldPt(0, 0), WorldPt(900, 0), WorldPt(900, 500), WorldPt(0, 500)}},
        {{WorldPt(0, 0), WorldPt(0, 500), WorldPt(900, 500), WorldPt(900, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path[1].x);
        MCObjectHandle frame = MakeFrame(c.path);
        SetSize(frame, 1000, 600);
        SetPattern(frame, "2 1 2 1");
        auto builder = Build(frame);
        const VWPolyLine& outline = builder->GetOutline();
        ASSERT_EQ(4, outline.GetVertexCount());
        const WorldPt expected[] = {WorldPt(0, 0), WorldPt(0, 600), WorldPt(1000, 600), WorldPt(1000, 0)};
        for (int16_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(expected[i].x, outline.GetVertexPoint(i).x, 1e-9) << i;
            EXPECT_NEAR(expected[i].y, outline.GetVertexPoint(i).y, 1e-9) << i;
        }
        // The first edge is a stile again: it runs through over the full height.
        EXPECT_EQ("(E600 - E6000)", Tree(builder->GetFrameOutline().GetMember(0)));
    }
}

namespace {

// A profile's insertion offset is its width less the x of its insertion locus, a 2-D or a 3-D one; other
// objects of the name, or loci of other names, give none.
TEST_F(FrameMembersTest, TheInsertionOffsetComesFromAProfilesLocusOfEitherKind)
{
    const struct {
        const char* profile;
        int16_t locus;
        std::string name;
        double offset;
    } cases[] = {
        {"Flat", ObjectType::kLocus2D, "Insertion Point Profile", 60 - 20},
        {"Spatial", ObjectType::kLocus3D, "Insertion Point Profile", 60 - 20},
        {"Other name", ObjectType::kLocus2D, "Insertion Point Frame", LWPolyRahmen::kNoInsertionOffset},
        {"A rectangle", ObjectType::kRectangle, "Insertion Point Profile", LWPolyRahmen::kNoInsertionOffset},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        MCObjectHandle symbol = MakeProfileSymbol(c.profile, 60, 20);
        MCObjectHandle marker = c.locus == ObjectType::kLocus2D   ? d().CreateLocus2D(WorldPt(20, -5))
                                : c.locus == ObjectType::kLocus3D ? d().CreateLocus3D(WorldPt3(20, -5, 7))
                                                                  : d().CreateRectangle(WorldRect(-5, 20, -6, 21));
        d().SetObjectName(marker, c.name);
        d().AddToContainer(marker, symbol);
        ASSERT_EQ(c.name, d().GetObjectName(marker).bytes());
        EXPECT_DOUBLE_EQ(c.offset, LWPolyRahmen::GetProfileInsertionOffset(c.profile));
        // Names are the drawing's own: the next case takes the name again.
        d().DeleteObject(marker, false);
    }
}

}  // namespace

// A frame with a slanted side: each member's box as the host holds it (before the slanted cuts), placed by
// its joint: a member that butts ("2", "1") or is mitred ("G") at the slanted corner is lengthened and moved
// along by that corner's slant, 60 x tan 14.04 = 15.
TEST_F(FrameMembersTest, MembersAtASlantedCornerArePlacedByTheirJoint)
{
    MakeProfileSymbol("Eckig 60x20", 60, 20);
    const struct {
        const char* pattern;
        std::vector<std::string> boxes;
    } cases[] = {
        {"2 1 2 1",
         {
             "x 0.00..261.85 y -20.00..0.00 z -14.55..814.55",
             "x 200.00..540.00 y -20.00..0.00 z 740.00..800.00",
             "x 540.00..600.00 y -20.00..0.00 z 0.00..800.00",
             "x 0.00..540.00 y -20.00..0.00 z 0.00..60.00"}},
        {"1 2 1 2",
         {
             "x 0.00..258.21 y -20.00..0.00 z -14.55..800.00",
             "x 185.00..600.00 y -20.00..0.00 z 740.00..800.00",
             "x 540.00..600.00 y -20.00..0.00 z 60.00..740.00",
             "x 0.00..600.00 y -20.00..0.00 z 0.00..60.00"}},
        {"G G G G",
         {
             "x 0.00..258.21 y -20.00..0.00 z -14.55..800.00",
             "x 200.00..600.00 y -20.00..0.00 z 740.00..800.00",
             "x 540.00..600.00 y -20.00..0.00 z 0.00..800.00",
             "x 0.00..600.00 y -20.00..0.00 z 0.00..60.00"}},
    };
    for (const auto& c : cases) {
        // The size sets the top and the right side; the left side keeps its lean: 200 over the 800 of height.
        MCObjectHandle frame = MakeFrame({WorldPt(0, 0), WorldPt(200, 800), WorldPt(600, 800), WorldPt(600, 0)});
        SetPattern(frame, c.pattern);
        auto builder = Build(frame);
        FrameOutline& outline = builder->GetFrameOutline();
        std::vector<std::string> boxes;
        for (int16_t i = 0; i < outline.MemberCount(); ++i) {
            const WorldCube b = Bounds(outline.GetMember(i));
            char text[96];
            std::snprintf(text, sizeof text, "x %.2f..%.2f y %.2f..%.2f z %.2f..%.2f", b.minX, b.maxX, b.minY, b.maxY,
                          b.minZ, b.maxZ);
            boxes.push_back(text);
        }
        EXPECT_EQ(c.boxes, boxes) << c.pattern;
    }
}

// At a right-angled corner every mitre is cut at 45 degrees, at both ends of a member and for a bead as thin
// as half a millimetre as well: each cut body then stands as wide as it is long in the member's plane.
TEST_F(FrameMembersTest, MitresOfARectangleAreCutAtHalfTheCornerWhateverTheProfilesWidth)
{
    for (double width : {60.0, 0.5}) {
        SCOPED_TRACE(width);
        const TXString name = width > 1 ? "Wide" : "Thin";
        MakeProfileSymbol(name, width, 20);
        MCObjectHandle frame = MakeFrame({WorldPt(0, 0), WorldPt(0, 600), WorldPt(1000, 600), WorldPt(1000, 0)});
        SetSize(frame, 1000, 600);
        SetPattern(frame, "G G G G");
        d().SetRecordField(d().GetParametricRecord(frame), FrameField::kStileProfile, name);
        d().SetRecordField(d().GetParametricRecord(frame), FrameField::kRailProfile, name);
        auto builder = Build(frame);
        FrameOutline& outline = builder->GetFrameOutline();
        ASSERT_EQ(4, outline.MemberCount());
        for (int16_t i = 0; i < 4; ++i) {
            int cuts = 0;
            for (MCObjectHandle h = outline.GetMember(i); h && d().GetObjectType(h) == ObjectType::kSolidResult;
                 h = d().FirstMember(h)) {
                const WorldCube c = Bounds(d().NextObject(d().FirstMember(h)));
                EXPECT_NEAR(c.maxX - c.minX, c.maxZ - c.minZ, 1e-6) << "member " << i << ", cut " << cuts;
                ++cuts;
            }
            EXPECT_EQ(2, cuts) << "member " << i;
        }
    }
}
