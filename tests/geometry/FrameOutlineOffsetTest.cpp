// A frame outline moved side by side by the depths of its profile symbols.
#include "HostFixture.h"

#include <vector>

#include "core/text/StringIds.h"
#include "geometry/FrameOutlineOffset.h"
#include "host/document/HostDrawing.h"

namespace {

class FrameOutlineOffsetTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        doc().RegisterPluginType("Insertion Point Profile", {}, nullptr);
        doc().RegisterPluginType("Insertion Point Panel", {}, nullptr);
        // Box x -30..40, points A at -20 and B at 35: depth 10 from the left, 5 from the right.
        Profile("P", WorldRect(20, -30, 0, 40), {-20, 35});
        // Box x 0..20, a single point B at 15.
        Profile("OnlyB", WorldRect(20, 0, 0, 20), {15});
    }

    hostdoc::HostDrawing& doc() { return host().drawing(); }

    MCObjectHandle Profile(const char* name, const WorldRect& box, std::vector<double> xs,
                           const char* marker = "Insertion Point Profile")
    {
        MCObjectHandle def = doc().CreateSymbolDefinition(name, nullptr);
        doc().AddToContainer(doc().CreateRectangle(box), def);
        for (double x : xs)
            doc().AddToContainer(doc().CreatePluginObject(marker, WorldPt(x, 5), 0), def);
        return def;
    }

    static VWPolyLine Square(bool counterClockwise)
    {
        std::vector<WorldPt> p{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
        if (!counterClockwise)
            p = {{0, 0}, {0, 100}, {100, 100}, {100, 0}, {0, 0}};
        return VWPolyLine(p);
    }

    static std::vector<WorldPt> Points(const VWPolyLine& line)
    {
        std::vector<WorldPt> out;
        for (int16_t i = 0; i < line.GetVertexCount(); ++i)
            out.push_back(line.GetVertexPoint(i));
        return out;
    }
};

TEST_F(FrameOutlineOffsetTest, DepthsFollowTheSideFlagTheFacingPointAndTheBox)
{
    MCObjectHandle pane = doc().CreateSymbolDefinition("Pane", nullptr);
    doc().AddToContainer(doc().CreatePluginObject("Insertion Point Panel", WorldPt(24, 0), 0), pane);
    struct Case { const char* name; bool flag; double depth, toPane, toNothing; };
    const Case cases[] = {
        {"P", true, 10, 30 + (24 - 20), 30},     // |left| + A; to the pane: |left| + B of the pane - |A|
        {"P", false, 5, 40 + (24 - 35), 40},     // |right| - B; to the pane: |right| + B of the pane - B
        {"OnlyB", true, 0, 0, 0},                // no point A to face the inside
        {"OnlyB", false, 5, 20 + (24 - 15), 20},
        {"Missing", true, 0, 0, 0},
        {"", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const FrameSideProfile side(c.name, c.flag);
        EXPECT_DOUBLE_EQ(c.depth, ProfileDepth(side, kKindInsertionPointProfile)) << c.name << c.flag;
        EXPECT_DOUBLE_EQ(0, ProfileDepth(side, kKindInsertionPointPanel)) << "no panel points in a profile";
        EXPECT_DOUBLE_EQ(c.toPane, ProfileDepthToInsert(side, VWObjectHandle(pane), kKindInsertionPointProfile,
                                                        kKindInsertionPointPanel)) << c.name << c.flag;
        EXPECT_DOUBLE_EQ(c.toNothing, ProfileDepthToInsert(side, VWObjectHandle(), kKindInsertionPointProfile,
                                                           kKindInsertionPointPanel)) << c.name << c.flag;
    }
}

TEST_F(FrameOutlineOffsetTest, ASquareShrinksOrGrowsByTheDepthOnEverySide)
{
    const FrameSideProfiles four(4, FrameSideProfile("P", true));
    EXPECT_EQ((std::vector<WorldPt>{{90, 10}, {90, 90}, {10, 90}, {10, 10}, {90, 10}}),
              Points(OffsetFrameOutline(Square(true), four, kKindInsertionPointProfile)))
        << "counter-clockwise: the left of each side is inside";
    EXPECT_EQ((std::vector<WorldPt>{{-10, 110}, {110, 110}, {110, -10}, {-10, -10}, {-10, 110}}),
              Points(OffsetFrameOutline(Square(false), four, kKindInsertionPointProfile)));

    FrameSideProfiles unknown = four;
    unknown[1] = FrameSideProfile("Missing", true);
    EXPECT_EQ((std::vector<WorldPt>{{100, 10}, {100, 90}, {10, 90}, {10, 10}, {100, 10}}),
              Points(OffsetFrameOutline(Square(true), unknown, kKindInsertionPointProfile)))
        << "the side without a profile stays in place";

    FrameSideProfiles more = four;
    more.resize(9, FrameSideProfile("OnlyB", false));
    EXPECT_EQ(Points(OffsetFrameOutline(Square(true), four, kKindInsertionPointProfile)),
              Points(OffsetFrameOutline(Square(true), more, kKindInsertionPointProfile)))
        << "records beyond the sides are not used";
}

TEST_F(FrameOutlineOffsetTest, FewerRecordsThanSides)
{
    const FrameSideProfiles three(3, FrameSideProfile("P", true));
    // Only three sides are moved and joined; the last and the first are parallel, so that corner is
    // the end of the last moved side.
    EXPECT_EQ((std::vector<WorldPt>{{90, 10}, {90, 90}, {0, 90}, {90, 10}}),
              Points(OffsetFrameOutline(Square(true), three, kKindInsertionPointProfile)));
    EXPECT_EQ(0, OffsetFrameOutline(Square(true), {}, kKindInsertionPointProfile).GetVertexCount());

    // To an insert every side is moved; the one without a record by 0.
    MCObjectHandle pane = doc().CreateSymbolDefinition("Pane", nullptr);
    doc().AddToContainer(doc().CreatePluginObject("Insertion Point Panel", WorldPt(0, 0), 0), pane);
    EXPECT_EQ((std::vector<WorldPt>{{90, 10}, {90, 90}, {0, 90}, {0, 10}, {90, 10}}),
              Points(OffsetFrameOutlineToInsert(Square(true), three, VWObjectHandle(pane), kKindInsertionPointProfile,
                                                kKindInsertionPointPanel)));
}

TEST_F(FrameOutlineOffsetTest, JoiningKeepsTheEndOfASideBeforeAParallelOne)
{
    // A straight run split in two: the corner between the collinear halves is where the first half ends.
    const VWPolyLine work(std::vector<WorldPt>{{0, 0}, {50, 0}, {50, 0}, {100, 0}, {100, 0}, {100, 50}});
    EXPECT_EQ((std::vector<WorldPt>{{50, 0}, {100, 0}, {100, 0}, {50, 0}}), Points(JoinOffsetSides(work)));
    EXPECT_TRUE(JoinOffsetSides(VWPolyLine()).IsEmpty());
}

}  // namespace
