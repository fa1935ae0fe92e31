// The connector markers of the front editor: where the ends of middle sides and boards with division
// fitting records get their squares, and what one marker is.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "fronts/division/CFELWElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "fronts/drawing/VerbinderDrawer.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/FittingList.h"

namespace {

// Keeps every marker's last outline (17 points) and its centre.
class RecordingDrawer : public VerbinderDrawer {
public:
    using VerbinderDrawer::VerbinderDrawer;
    std::vector<WorldPt> centres;
    std::vector<int> counts;

protected:
    void DrawMarkerOutline(const FixedPointList& points) override
    {
        if (points.GetCount() == 17) {
            centres.push_back(points.GetPoints()[16]);
            counts.push_back(points.GetCount());
        } else if (points.GetCount() != 5 && points.GetCount() != 10 && points.GetCount() != 15) {
            counts.push_back(points.GetCount());
        }
    }
};

class ConnectorMarkersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        node.SetId(4);
        node.SetUpperBoardDimension(20);
        node.SetLowerBoardDimension(10);
        node.SetFirstSideDimension(19);
    }
    void Add(char side)
    {
        FittingRecord r;
        r.SetFromCatalogue("C", kCodeFAUF, 4, side, 0, "", "");
        list.Add(r);
    }
    FrontNode node;
    FittingList list;
    const EdgeLine3D edge{WorldPt3(100, 0, 0), WorldPt3(100, 700, 0)};
};

TEST_F(ConnectorMarkersTest, MiddleSideEndsFollowTheirTerminationKinds)
{
    Add('l');
    Add('L');
    const struct {
        bool paired;
        int first, second;
        std::vector<WorldPt> expected;
    } cases[] = {
        // Kind 1 at 'l': paired one marker a side dimension across, unpaired two markers 6 apart.
        {true, 1, 0, {WorldPt(81, 690), WorldPt(100, 10)}},
        {false, 1, 0, {WorldPt(97, 690), WorldPt(103, 690), WorldPt(100, 10)}},
        // Kind 4 counts as "other" at 'l' and as 1 at 'L'.
        {true, 4, 4, {WorldPt(100, 690), WorldPt(81, 5)}},
        {false, 0, 2, {WorldPt(100, 680), WorldPt(100, 5)}},
    };
    for (const auto& c : cases) {
        node.SetPaired(c.paired);
        RecordingDrawer d(nullptr, nullptr, &list, nullptr);
        d.DrawSideBoard(Extended2DPoly(), edge, &node, c.first, c.second);
        ASSERT_EQ(c.expected.size(), d.centres.size()) << c.first << " " << c.second;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(c.expected[i].x, d.centres[i].x) << c.first << " " << c.second << " " << i;
            EXPECT_EQ(c.expected[i].y, d.centres[i].y) << c.first << " " << c.second << " " << i;
        }
        for (const int count : d.counts)
            EXPECT_EQ(17, count) << "one closed polyline of 17 points a marker";
    }

    // The second face of a paired side: kind 4 counts as 1 at 'r' and 'R'.
    Add('r');
    Add('R');
    RecordingDrawer d(nullptr, nullptr, &list, nullptr);
    d.DrawPairedSideBoard(Extended2DPoly(), edge, &node, 4, 4);
    ASSERT_EQ(2u, d.centres.size());
    EXPECT_EQ(119, d.centres[0].x);
    EXPECT_EQ(690, d.centres[0].y);
    EXPECT_EQ(119, d.centres[1].x);
    EXPECT_EQ(5, d.centres[1].y);
}

// One marker is a single polyline: three nested squares 6, 4 and 2 across about its point, each closed at
// its lower left corner, then the point itself; a double marker is two such, 6 apart.
TEST_F(ConnectorMarkersTest, AMarkerIsThreeNestedSquaresAboutItsPoint)
{
    class Outlines : public VerbinderDrawer {
    public:
        using VerbinderDrawer::VerbinderDrawer;
        std::vector<std::vector<WorldPt>> complete;

    protected:
        void DrawMarkerOutline(const FixedPointList& points) override
        {
            if (points.GetCount() == 17)
                complete.emplace_back(points.GetPoints(), points.GetPoints() + points.GetCount());
        }
    };
    const auto expected = [](double x, double y) {
        std::vector<WorldPt> out;
        for (const double h : {3.0, 2.0, 1.0})
            for (const auto& [dx, dy] : {std::pair{-h, -h}, {h, -h}, {h, h}, {-h, h}, {-h, -h}})
                out.emplace_back(x + dx, y + dy);
        out.emplace_back(x, y);
        out.emplace_back(x, y);
        return out;
    };
    Outlines d(nullptr, nullptr, &list, nullptr);
    d.DrawMarker(WorldPt(100, 10));
    d.DrawDoubleMarker(WorldPt(50, 40));
    const std::vector<std::vector<WorldPt>> want = {expected(100, 10), expected(47, 40), expected(53, 40)};
    ASSERT_EQ(want.size(), d.complete.size());
    for (size_t m = 0; m < want.size(); ++m)
        for (size_t i = 0; i < want[m].size(); ++i) {
            EXPECT_EQ(want[m][i].x, d.complete[m][i].x) << m << " " << i;
            EXPECT_EQ(want[m][i].y, d.complete[m][i].y) << m << " " << i;
        }
}

TEST_F(ConnectorMarkersTest, BoardsNeedTheirOwnRecordAndALooseShelfTakesBothEnds)
{
    FrontNode board;
    board.SetId(4);
    board.SetOutline(Extended2DPoly(500, 300, 1));
    board.SetDivider('F', 0, 19, 0);
    CFELWBoden element(&board);
    const auto markers = [&](bool stops) {
        board.SetLDivider(stops, 0);
        RecordingDrawer d(nullptr, nullptr, &list, nullptr);
        d.DrawBodenPolygon(&board, &element);
        return d.centres.size();
    };
    Add('l');
    Add('r');
    EXPECT_EQ(0u, markers(false)) << "no ' ' record, no board markers";
    EXPECT_EQ(0u, markers(true));
    list.Clear();
    Add(' ');
    EXPECT_EQ(2u, markers(false)) << "a loose shelf: both ends without end records";
    EXPECT_EQ(0u, markers(true)) << "a stopping board: only ends with records";
    Add('r');
    EXPECT_EQ(1u, markers(true));
}

}  // namespace
