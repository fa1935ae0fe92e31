// Differences are checked against areas computed here with the shoelace formula.
#include "HostFixture.h"

#include <cmath>
#include <vector>

#include "geometry/PolygonDifference.h"
#include "geometry/VWPolyLine.h"
#include "sdk/IHostDocument.h"

namespace {

double ShoelaceArea(const std::vector<WorldPt>& ring)
{
    double a = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const WorldPt& p = ring[i];
        const WorldPt& q = ring[(i + 1) % ring.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return std::fabs(a) / 2;
}

std::vector<WorldPt> Box(double left, double bottom, double right, double top)
{
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

GPCPolygon PolygonOf(const std::vector<WorldPt>& points)
{
    GPCContour contour;
    for (const WorldPt& p : points)
        contour.AddPoint(p);
    return GPCPolygon(contour);
}

// Outer contours add, holes subtract.
double ResultArea(const PolygonDifference& difference)
{
    double area = 0;
    for (int i = 0; i < difference.GetResultContourCount(); ++i) {
        std::vector<WorldPt> points;
        difference.GetResultPoints(points, i);
        const double a = ShoelaceArea(points);
        area += difference.GetResult().IsHoleContour(i) ? -a : a;
    }
    return area;
}

class PolygonDifferenceTest : public HostFixture {
protected:
    IHostDocument& doc() { return host().Document(); }
    // A 100 x 100 rectangle extruded from bottom to top.
    MCObjectHandle Extrude(double bottom, double top)
    {
        MCObjectHandle rectangle = doc().CreateRectangle(WorldRect(100, 0, 0, 100));
        MCObjectHandle extrude = doc().CreateExtrude(bottom, top);
        doc().AddToContainer(rectangle, extrude);
        return extrude;
    }
};

}  // namespace

TEST_F(PolygonDifferenceTest, DifferenceAreasMatchTheShoelaceFormula)
{
    struct Case {
        const char* name;
        std::vector<WorldPt> clip;
        double area;
        bool hasResult;
    };
    const Case cases[] = {
        {"no clip", {}, 10000, true},
        {"right half", Box(50, -10, 150, 110), 5000, true},
        {"corner", Box(80, 80, 120, 120), 10000 - 400, true},
        {"hole", Box(25, 25, 75, 75), 10000 - 2500, true},
        {"beside", Box(200, 0, 300, 100), 10000, true},
        {"full cover", Box(-1, -1, 101, 101), 0, false},
    };
    for (const Case& c : cases) {
        PolygonDifference difference(Box(0, 0, 100, 100));
        difference.SetClip(c.clip.empty() ? GPCPolygon() : PolygonOf(c.clip));
        difference.Compute();
        EXPECT_EQ(difference.HasResult(), c.hasResult) << c.name;
        EXPECT_NEAR(ResultArea(difference), c.area, 1e-6) << c.name;
    }
}

TEST_F(PolygonDifferenceTest, EmptySubjectLeavesThePreviousResult)
{
    PolygonDifference difference;
    difference.Compute();
    EXPECT_FALSE(difference.HasResult());
    EXPECT_EQ(difference.GetResultContourCount(), 0);

    difference.SetSubjectFromPoints(Box(0, 0, 10, 10));
    difference.SetClip(PolygonOf(Box(5, -1, 11, 11)));
    difference.Compute();
    ASSERT_TRUE(difference.HasResult());
    difference.SetSubject(GPCPolygon());
    EXPECT_FALSE(difference.HasResult());  // a new subject clears the flag
    difference.Compute();
    EXPECT_FALSE(difference.HasResult());
    EXPECT_NEAR(ResultArea(difference), 50, 1e-9);
}

TEST_F(PolygonDifferenceTest, ResultContoursOnlyAtIndexesBelowTheCount)
{
    PolygonDifference difference(Box(0, 0, 100, 100));
    // A band through the middle leaves two pieces.
    difference.SetClip(PolygonOf(Box(40, -10, 60, 110)));
    difference.Compute();
    ASSERT_EQ(difference.GetResultContourCount(), 2);

    for (int index : {2, 3, -1}) {
        GPCContour contour;
        contour.AddVertex(1, 2);
        difference.GetResultContour(index, contour);
        EXPECT_EQ(contour.GetCount(), 1) << index;
        std::vector<WorldPt> points{{7, 7}};
        difference.GetResultPoints(points, index);
        EXPECT_EQ(points.size(), 1u) << index;
        MCObjectHandle object = nullptr;
        difference.CreateResultPolyline(index, object);
        EXPECT_EQ(object, nullptr) << index;
    }

    GPCContour contour;
    difference.GetResultContour(1, contour);
    EXPECT_EQ(contour.GetCount(), 4);
    MCObjectHandle object = nullptr;
    difference.CreateResultPolyline(1, object);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(doc().GetObjectType(object), ObjectType::kPolyline);
    std::vector<WorldPt> fromDrawing;
    const VWPolyLine polyline(object);
    for (int16_t i = 0; i < polyline.GetVertexCount(); ++i)
        fromDrawing.push_back(polyline.GetVertex(i).GetPoint());
    EXPECT_NEAR(ShoelaceArea(fromDrawing), 4000, 1e-9);
}

TEST_F(PolygonDifferenceTest, OnlyExtrudesWithExtentAndFlagOneGiveASubject)
{
    MCObjectHandle extrude = Extrude(0, 50);
    PolygonDifference difference(extrude, 1);
    ASSERT_EQ(difference.GetSubject().GetContourCount(), 1);
    difference.Compute();
    EXPECT_NEAR(ResultArea(difference), 10000, 1e-9);

    struct Case {
        const char* name;
        MCObjectHandle object;
        int flag;
    };
    const Case empty[] = {
        {"flag 0", extrude, 0},
        {"flag 2", extrude, 2},
        {"rectangle", doc().CreateRectangle(WorldRect(100, 0, 0, 100)), 1},
        {"flat extrude", Extrude(20, 20), 1},
        {"no object", nullptr, 1},
    };
    for (const Case& c : empty) {
        PolygonDifference other(c.object, c.flag);
        EXPECT_EQ(other.GetSubject().GetContourCount(), 0) << c.name;
        other.Compute();
        EXPECT_FALSE(other.HasResult()) << c.name;
    }

    // The extrude as clip; a null clip object keeps it.
    PolygonDifference cut(Box(50, 50, 150, 150));
    cut.SetClipFromObject(extrude);
    cut.SetClipFromObject(nullptr);
    cut.Compute();
    EXPECT_NEAR(ResultArea(cut), 10000 - 2500, 1e-9);
}
