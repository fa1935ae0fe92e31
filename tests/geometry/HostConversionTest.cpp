// Polylines, 3-D polylines and outlines against the headless host's drawing.
#include "HostFixture.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "geometry/Extended2DPoly.h"
#include "geometry/GPCPolygon.h"
#include "geometry/PolyLineOffsetSample.h"
#include "geometry/VWPolyLine.h"
#include "geometry/VWPolyLine3D.h"
#include "core/settings/Singleton.h"
#include "hostobjects/pio/PolyDataObject.h"
#include "hostobjects/records/RezevaVozazezOdoziderezi.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"

namespace {

// Each test gets its own fixture object. The helpers add objects to the host's document and return
// handles, which the tests read through the geometry classes.
class GeometryHostTest : public HostFixture {
protected:
    IHostDocument& doc() { return host().Document(); }

    // Vertices are appended in list order with type 0 and radius 0, so the list decides whether
    // the outline runs clockwise. No closed flag is set here.
    MCObjectHandle Polygon(std::initializer_list<WorldPt> points)
    {
        MCObjectHandle h = doc().CreatePolygon();
        for (const WorldPt& p : points)
            doc().AddVertex(h, p, 0, 0, false);
        return h;
    }
    MCObjectHandle Polygon3D(std::initializer_list<WorldPt3> points)
    {
        MCObjectHandle h = doc().Create3DPolygon();
        for (const WorldPt3& p : points)
            doc().Add3DVertex(h, p, false);
        return h;
    }
    // Follows the sibling chain until a null handle, so an empty container gives 0 and the
    // contents of nested groups are not counted.
    int CountMembers(MCObjectHandle container)
    {
        int n = 0;
        for (MCObjectHandle m = doc().FirstMember(container); m; m = doc().NextObject(m))
            ++n;
        return n;
    }
    // Allows 1e-9 per coordinate for rounding. A mismatch does not stop the test, so callers check
    // the vertex count first where it could fall short.
    static void ExpectPt(const WorldPt& p, double x, double y)
    {
        EXPECT_NEAR(p.x, x, 1e-9);
        EXPECT_NEAR(p.y, y, 1e-9);
    }
};

// CreateHostObject turns the order round: the last point of abc, (10, 5), is vertex 0 when read
// back plainly. The reversing append turns it round a second time, so the two reversals cancel and
// abc comes out.
TEST_F(GeometryHostTest, PolylinesGoToTheHostReversedAndComeBack)
{
    const VWPolyLine abc(std::vector<WorldPt>{{0, 0}, {10, 0}, {10, 5}});
    MCObjectHandle h = abc.CreateHostObject(false);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(doc().GetObjectType(h), ObjectType::kPolyline);
    const VWPolyLine back(h);
    ASSERT_EQ(back.GetVertexCount(), 3);
    ExpectPt(back.GetVertexPoint(0), 10, 5);
    ExpectPt(back.GetVertexPoint(2), 0, 0);
    VWPolyLine reversed;
    reversed.AppendFromHostObjectReversed(h);
    EXPECT_TRUE(reversed.IsSameAs(abc));

    VWPolyLine arcs;
    arcs.AppendVertex(WorldPt(0, 0), 0, 0);
    arcs.AppendVertex(WorldPt(5, 5), 3, 2.5);
    arcs.AppendVertex(WorldPt(10, 0), 0, 0);
    const VWPolyLine kept(arcs.CreateHostPolylineAppended());
    EXPECT_EQ(kept.GetVertexType(1), 3);
    EXPECT_EQ(kept.GetVertexRadius(1), 2.5);
    EXPECT_TRUE(doc().IsClosed(arcs.CreateHostObjectWithArcs(true)));

    // The end marker of a lead-in is dropped again from the host object, which is left open.
    VWPolyLine contour(std::vector<WorldPt>{{0, 0}, {10, 0}, {10, 10}});
    // Four vertices go in and three come back; the marker outweighs the true passed to
    // ReplaceHostObject. The order is kept here, (0, 0) first, whereas CreateHostObject reverses
    // it.
    contour.AddVertex(WorldPt(712, 712));
    MCObjectHandle replaced = contour.ReplaceHostObject(h, true);
    // The replaced object is gone: its old handle reports type 0, and only the returned handle
    // refers to the contour.
    EXPECT_EQ(doc().GetObjectType(h), 0);
    const VWPolyLine written(replaced);
    ASSERT_EQ(written.GetVertexCount(), 3);
    ExpectPt(written.GetVertexPoint(0), 0, 0);
    EXPECT_FALSE(doc().IsClosed(replaced));
}

TEST_F(GeometryHostTest, ReadingRectanglesAnd3DPolygons)
{
    // The layer is found as the parent of a throwaway polygon. That polygon stays, so the count is
    // taken once it and the rectangle exist; a later difference comes from the conversion alone.
    MCObjectHandle layer = doc().ParentObject(doc().CreatePolygon());
    MCObjectHandle rect = doc().CreateRectangle(WorldRect(10, 0, 0, 20));
    const int before = CountMembers(layer);
    const VWPolyLine fromRect(rect);
    EXPECT_EQ(fromRect.GetVertexCount(), 4);
    EXPECT_TRUE(fromRect.HasVertexAt(WorldPt(20, 10)));
    EXPECT_EQ(CountMembers(layer), before);  // the temporary polygon copy is gone

    // The polygon stands in the plane y = 0, so x and z become the 2D coordinates: (10, 0, 5) is
    // read as (10, 5).
    MCObjectHandle standing = Polygon3D({{0, 0, 0}, {10, 0, 0}, {10, 0, 5}, {0, 0, 5}});
    const VWPolyLine section(standing);
    ExpectPt(section.GetVertexPoint(1), 10, 0);
    ExpectPt(section.GetVertexPoint(2), 10, 5);
    VWPolyLine vertical;
    // The result has two meanings: the vertex count for a 3D polygon, and the object's type for
    // the rectangle, which is not one.
    EXPECT_EQ(vertical.SetFromVertical3DPolygon(standing), 4);
    EXPECT_EQ(vertical.SetFromVertical3DPolygon(rect), ObjectType::kRectangle);
    EXPECT_EQ(VWPolyLine(static_cast<MCObjectHandle>(nullptr)).GetVertexCount(), 0);

    const VWPolyLine3D read(standing);
    EXPECT_EQ(read.GetVertexCount(), 4);
    EXPECT_EQ(read.GetHostObject(), standing);
    EXPECT_EQ(read.GetVertexPoint(3).z, 5);
    const VWPolyLine3D copy(read, false);
    EXPECT_EQ(copy.GetHostObject(), nullptr);

    MCObjectHandle back = read.CreateHostPolygon(true);
    EXPECT_TRUE(doc().IsClosed(back));
    EXPECT_TRUE(VWPolyLine3D(back) == read);
    EXPECT_EQ(VWPolyLine3D().CreateHostPolygon(false) != nullptr, true);
}

TEST_F(GeometryHostTest, HostDirectionAndVertexFlags)
{
    // Stored clockwise and counter-clockwise seen from above: both end counter-clockwise, the host's
    // positive direction, once aligned.
    MCObjectHandle clockwise = Polygon3D({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}});
    MCObjectHandle counter = Polygon3D({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    for (MCObjectHandle h : {clockwise, counter}) {
        VWPolyLine3D p(h);
        const bool negative = p.IsHostDirectionNegative();
        EXPECT_EQ(negative, h == clockwise);
        EXPECT_FALSE(p.IsHostDirectionZero());
        p.AlignWithHostDirection();
        // The clockwise polygon is reversed to (10, 0), (10, 10), (0, 10), (0, 0), which puts (10,
        // 10) at index 1. The other keeps its order and has (10, 0) there.
        EXPECT_EQ(p.GetVertexPoint(1).x, 10);
        EXPECT_EQ(p.GetVertexPoint(1).y, negative ? 10 : 0);
        // Written back, the aligned order is the host's positive direction.
        EXPECT_EQ(doc().GetPolygon3DDirection(p.CreateHostPolygon(true)), 1);
    }
    // The path goes out to (5, 5, 5) and straight back, so it encloses no area.
    EXPECT_TRUE(VWPolyLine3D(Polygon3D({{0, 0, 0}, {5, 5, 5}, {0, 0, 0}})).IsHostDirectionZero());
    // A copy keeps no object: nothing to ask, nothing turned.
    VWPolyLine3D copy(VWPolyLine3D(clockwise), false);
    copy.AlignWithHostDirection();
    EXPECT_EQ(copy.GetVertexPoint(1).y, 10);

    MCObjectHandle outline = Polygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    // The calling polyline is empty: the flags go onto the vertices of the object passed in. The
    // host numbers those from 1, while VWPolyLine indexes its own from 0.
    VWPolyLine().SetHostVertexFlags(outline);
    for (int16_t i = 1; i <= 4; ++i)
        EXPECT_TRUE(doc().GetVertexFlag(outline, i)) << "vertex " << i;
    EXPECT_FALSE(doc().GetVertexFlag(Polygon({{0, 0}, {1, 1}}), 1));
}

TEST_F(GeometryHostTest, OffsetThroughTheHost)
{
    // OffsetByHost replaces the polyline's own vertices. Distance 1 moves each side of the closed
    // square outwards, so the range 0 to 10 becomes -1 to 11.
    VWPolyLine square(std::vector<WorldPt>{{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    square.OffsetByHost(1, true);
    ASSERT_EQ(square.GetVertexCount(), 4);
    EXPECT_TRUE(square.HasVertexAt(WorldPt(-1, -1)));
    EXPECT_TRUE(square.HasVertexAt(WorldPt(11, 11)));
    // An open polyline whose ends meet is still offset as an outline.
    VWPolyLine ring(std::vector<WorldPt>{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    ring.OffsetByHost(1, false);
    ASSERT_EQ(ring.GetVertexCount(), 4);
    EXPECT_TRUE(ring.HasVertexAt(WorldPt(-1, -1)));
    EXPECT_TRUE(ring.HasVertexAt(WorldPt(11, 11)));
    // An open line gets its open parallel copy.
    VWPolyLine line(std::vector<WorldPt>{{0, 0}, {10, 0}});
    // The line runs along positive x and ends up at y = 1, to the left of its direction.
    line.OffsetByHost(1, false);
    ASSERT_EQ(line.GetVertexCount(), 2);
    EXPECT_EQ(line.GetVertexPoint(0), WorldPt(0, 1));
    EXPECT_EQ(line.GetVertexPoint(1), WorldPt(10, 1));
}

TEST_F(GeometryHostTest, MergingObjectOutlines)
{
    MCObjectHandle left = Polygon3D({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    MCObjectHandle right = Polygon3D({{10, 0, 0}, {20, 0, 0}, {20, 10, 0}, {10, 10, 0}});
    MCObjectHandle apart = Polygon3D({{50, 0, 0}, {60, 0, 0}, {60, 10, 0}});
    EXPECT_TRUE(FirstObjectSharesVertexWithLater({left, right}));
    EXPECT_FALSE(FirstObjectSharesVertexWithLater({left, apart}));
    // Eight is the sum of both vertex counts, not the four corners of the 20 by 10 rectangle they
    // cover, so this merge does not reduce the outline.
    EXPECT_EQ(MergeObjectOutlinesToRightmost({left, right}).GetVertexCount(), 8);
    // Disjoint outlines: the one reaching furthest right.
    EXPECT_EQ(MergeObjectOutlinesToRightmost({left, apart}).GetRightmostVertex().x, 60);
    // The object in the second list does not count towards the result: only left remains, reaching
    // x = 10 instead of 60.
    EXPECT_EQ(MergeObjectOutlines({apart, left}, {apart}).GetRightmostVertex().x, 10);
    EXPECT_NE(CreateMergedHostPolygon({left, right}), nullptr);

    MCObjectHandle a = Polygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    MCObjectHandle b = Polygon({{10, 0}, {10, 10}, {20, 10}, {20, 0}});
    const VWPolyLine merged(VWPolyLine::MergedHostObject({a, b}));
    EXPECT_TRUE(merged.HasVertexAt(WorldPt(20, 0)));

    // UnionAll writes into the polygon passed to it. The shared edge at x = 10 vanishes with its
    // end points, leaving the four outer corners.
    GPCPolygonList list;
    list.AddPolygonsOfObjects({a, b});
    GPCPolygon united;
    list.UnionAll(united);
    ASSERT_EQ(united.GetContourCount(), 1);
    EXPECT_EQ(VWPolyLine(united).GetVertexCount(), 4);
}

TEST_F(GeometryHostTest, OutlineFromPolygonAndItsCheck)
{
    MCObjectHandle poly = Polygon({{100, 50}, {100, 450}, {700, 450}, {700, 50}});
    EXPECT_TRUE(Extended2DPoly::ValidatePolygonObject(poly));
    // The braces matter: with parentheses, CADObject(poly) would be taken as a parameter and the
    // line would declare a function.
    const Extended2DPoly o{CADObject(poly)};
    EXPECT_EQ(o.GetHandle(), poly);
    EXPECT_EQ(o.GetVertexCount(), 4);
    ExpectPt(o.GetOrigin(), 100, 50);
    EXPECT_EQ(o.GetWidth(), 600);
    EXPECT_EQ(o.GetDepth(), 400);
    const Extended2DPoly copy(o);
    EXPECT_EQ(copy.GetHandle(), poly);

    struct Case { MCObjectHandle object; const char* text; };
    const Case refused[] = {
        {nullptr, "Please select a 2D-Polygon first."},
        {doc().CreateRectangle(WorldRect(10, 0, 0, 10)), "Please select a 2D-Polygon first."},
        {Polygon({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 1}}),
         "Polygons used to create cabinets should contain 8 vertices maximum."},
        {Polygon({{0, 0}, {1, 0}}), "Polygons used to create cabinets should contain at least 3 vertices."},
    };
    for (const Case& c : refused) {
        // Each refusal must raise exactly one alert. ASSERT_EQ stops the test before back() could
        // be called on an empty list.
        const size_t before = alerts().Records().size();
        EXPECT_FALSE(Extended2DPoly::ValidatePolygonObject(c.object));
        ASSERT_EQ(alerts().Records().size(), before + 1);
        EXPECT_EQ(alerts().Records().back().text, TXString(c.text));
    }
    EXPECT_TRUE(Extended2DPoly::ValidatePolygonObject(Polygon({{0, 0}, {1, 0}, {1, 1}})));
}

TEST_F(GeometryHostTest, OutlineStoredInADataObject)
{
    Extended2DPoly o(600, 400, 1);
    o.Normalize(true);
    o.ComputeEdgeNormals();
    o.SetDeclaredKind(4);
    o.SetStoredRotation(12.5);
    o.SetRotated(true);
    o.SetSideCode(2, 7);  // no such side: stored as none
    MCObjectHandle data = o.CreateDataObject();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(host().Records().GetDataObjectTag(data), MakeTag('F', 'R', 'C', 'L'));
    // The record is stored big-endian up to the reference points.
    const uint8_t* bytes = host().Records().GetDataObjectBytes(data) + kDataObjectPrefixSize;
    // The host's prefix has been skipped, so index 0 is the record's first byte. Little-endian
    // storage would put the tag's last letter here instead of its first.
    EXPECT_EQ(bytes[0], 'P');
    EXPECT_EQ(bytes[3], 'Y');
    EXPECT_EQ(bytes[57], 4);  // edge count, low byte last

    Extended2DPoly back;
    back.ReadDataObject(data);
    EXPECT_EQ(back.GetVertexCount(), 4);
    EXPECT_EQ(back.GetKind(), 1);
    EXPECT_EQ(back.GetDeclaredKind(), 4);
    EXPECT_EQ(back.GetRotationAngle(), 12.5);
    EXPECT_TRUE(back.IsRotated());
    EXPECT_EQ(back.GetSideCode(2), kSideNone);
    EXPECT_EQ(back.GetSideCode(1), kSideTop);
    EXPECT_EQ(back.GetWidth(), 600);
    ExpectPt(back.GetReferenceStartPoint(2), o.GetReferenceStartPoint(2).x, o.GetReferenceStartPoint(2).y);
    ExpectPt(back.GetSavedEndPoint(1), 600, 400);
    EXPECT_EQ(back.GetEdgeNormal(0).x, 1);

    // A data object that holds just the record, without the rest of the payload, is read.
    const int32_t recordOnly = kDataObjectPrefixSize + PolyDataObject::kRecordSize;
    MCObjectHandle exact = host().Records().CreateDataObject(MakeTag('F', 'R', 'C', 'L'), recordOnly);
    std::memcpy(host().Records().GetDataObjectBytes(exact) + kDataObjectPrefixSize, bytes, PolyDataObject::kRecordSize);
    Extended2DPoly fromExact(300, 200, 1);
    fromExact.ReadDataObject(exact);
    EXPECT_EQ(fromExact.GetWidth(), 600);
    EXPECT_EQ(fromExact.GetDeclaredKind(), 4);

    // A data object too small for the record is not read.
    MCObjectHandle small = host().Records().CreateDataObject(MakeTag('F', 'R', 'C', 'L'), kDataObjectPrefixSize + 10);
    Extended2DPoly untouched(300, 200, 1);
    untouched.ReadDataObject(small);
    untouched.ReadDataObject(nullptr);
    EXPECT_EQ(untouched.GetWidth(), 300);
}

TEST(PolyDataObject, OlderVersionsAreUpgraded)
{
    // A version 200 record: no angle, reference points equal to the edge points, view equal to the kind.
    uint8_t record[PolyDataObject::kRecordSize] = {};
    PolyDataObject written;
    written.SetEdgeCount(3);
    written.SetKind(2);
    for (int i = 0; i < 3; ++i) {
        written.SetEdgeStart(i, WorldPt(i, 10 + i));
        written.SetEdgeEnd(i, WorldPt(i + 1, 11 + i));
        written.SetSideCode(i, i + 1);
    }
    // Set only to be lost: the record is about to be marked as a version without an angle, so
    // reading must give 0, not 33.
    written.SetRotationAngle(33);
    // The swap puts the fields into storage order, so it comes before Write, and after Read on the
    // way back. From here on the object no longer holds host-order values.
    written.SwapByteOrder();
    written.Write(record);
    // The version is stored high byte first: 0 * 256 + 200 = 200.
    record[4] = 0;
    record[5] = 200;
    // The flag lives in a singleton and outlasts a single read, so it is cleared first; true
    // afterwards comes from this upgrade.
    RezevaVozazezOdoziderezi::Instance()->SetRecordVersionChanged(false);
    PolyDataObject read;
    read.Read(record);
    read.SwapByteOrder();
    EXPECT_TRUE(RezevaVozazezOdoziderezi::Instance()->IsRecordVersionChanged());
    // No fixture surrounds this test, so it destroys the singletons itself once the flag is
    // checked.
    DestroyAllSingletons();
    EXPECT_EQ(read.GetStoredVersion(), 203);
    EXPECT_EQ(read.GetEdgeCount(), 3);
    EXPECT_EQ(read.GetRotationAngle(), 0);
    EXPECT_EQ(read.GetDeclaredKind(), 2);
    EXPECT_FALSE(read.IsRotated());
    EXPECT_EQ(read.GetSavedStart(1).y, 11);
    EXPECT_EQ(read.GetEdgeEnd(2).x, 3);
    EXPECT_EQ(read.GetSideCode(3), kSideNone);
    EXPECT_EQ(read.GetEdgeStart(5).x, 0);

    // The record carries the common record header: tag and version there, in host order after the swap.
    const DataRecord& header = read;
    EXPECT_EQ(header.GetTag(), PolyDataObject::kTag);
    EXPECT_EQ(header.GetVersion(), 203);
    EXPECT_EQ(header.GetComponentId(), -1);

    // A current record goes round unchanged, the little-endian tail included.
    PolyDataObject current = read;
    current.SetSavedEnd(1, WorldPt(-7.5, 9.25));
    current.SetRotated(true);
    current.SetDeclaredKind(4);
    uint8_t again[PolyDataObject::kRecordSize] = {};
    current.SwapByteOrder();
    current.Write(again);
    // The swap does not make this end of the record big-endian, so the 4 from SetDeclaredKind sits
    // in its field's first byte.
    EXPECT_EQ(again[808], 4) << "chosen view, low byte first";
    EXPECT_EQ(again[806], 1);
    RezevaVozazezOdoziderezi::Instance()->SetRecordVersionChanged(false);
    PolyDataObject back;
    back.Read(again);
    back.SwapByteOrder();
    EXPECT_FALSE(RezevaVozazezOdoziderezi::Instance()->IsRecordVersionChanged());
    DestroyAllSingletons();
    EXPECT_EQ(back.GetSavedEnd(1), WorldPt(-7.5, 9.25));
    EXPECT_TRUE(back.IsRotated());
    EXPECT_EQ(back.GetDeclaredKind(), 4);
    EXPECT_EQ(back.GetEdgeStart(2), WorldPt(2, 12));

    // The setters replace values they do not accept instead of storing them: kind 5 becomes 0,
    // side code 7 becomes none.
    PolyDataObject odd;
    odd.SetKind(5);
    odd.SetSideCode(0, 7);
    EXPECT_EQ(odd.GetKind(), 0);
    EXPECT_EQ(odd.GetSideCode(0), kSideNone);
}

} // namespace

TEST_F(GeometryHostTest, OffsetSampleKeepsItsOutline)
{
    // Build comes before Apply. The offset result is held in a polyline of its own, which leaves
    // the five given points unchanged.
    PolyLineOffsetSample sample;
    sample.Build();
    sample.Apply();
    const WorldPt given[] = {{0, 0}, {80, 0}, {80, 40}, {40, 80}, {0, 80}};
    ASSERT_EQ(sample.GetOutline().GetVertexCount(), 5);
    for (int16_t i = 0; i < 5; ++i)
        EXPECT_EQ(sample.GetOutline().GetVertexPoint(i), given[i]);
    EXPECT_EQ(sample.GetDistance(), -5);
    // 5 inside every side; the chamfer's ends move in by 5 tan 22.5 degrees along the square's sides.
    const double c = 40 - 5 * (std::sqrt(2.0) - 1);
    // The chamfer lies on x + y = 120. Moved in by 5 it is x + y = 120 - 5 * sqrt(2), about
    // 112.93, which meets x = 75 at y = 37.93, the value of c. By symmetry it also meets y = 75 at
    // x = 37.93.
    const WorldPt inside[] = {{5, 5}, {75, 5}, {75, c}, {c, 75}, {5, 75}};
    const VWPolyLine& offset = sample.GetOffsetOutline();
    ASSERT_EQ(offset.GetVertexCount(), 5);
    for (int16_t i = 0; i < 5; ++i)
        ExpectPt(offset.GetVertexPoint(i), inside[i].x, inside[i].y);
}
