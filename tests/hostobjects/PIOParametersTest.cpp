/*
 * Checks how typed parameters are stored as named records on an object, and how path points kept
 * in such records reveal a changed path. Save writes a record, Find looks it up by name and Load
 * reads it back into a parameter of the same name. The path tests build on this: SavePathPoints
 * stores the points as numbered records, and PathPointsChanged compares the current path with
 * them. Some tests write or cut the records by hand to set up states that a plain save would not
 * leave.
 */
#include "HostFixture.h"

#include <cstring>
#include <string>

#include "host/document/HostDrawing.h"
#include "hostobjects/pio/PIOParameters.h"

namespace {

class PIOParametersTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }

    // The stored bytes of the object's record of that name after the name (the value field).
    std::string StoredValue(const VWObjectHandle& object, const TXString& name)
    {
        // The parameter is a throwaway used only for its name: Find also returns records saved by
        // the other parameter classes.
        MCObjectHandle r = PIOStringParameter(name).Find(object).GetHandle();
        if (!r)
            return "<none>";
        const uint8_t* bytes = d().GetDataObjectBytes(r);
        const size_t size = d().GetDataObjectSize(r);
        // The value begins after 52 bytes and the name, so for Flag it starts at byte 56 and runs
        // to the end of the record.
        const size_t valueAt = 52 + name.GetLength();
        return std::string(reinterpret_cast<const char*>(bytes) + valueAt, size - valueAt);
    }

    // A path plug-in object whose path is a 3-D polygon through the points.
    VWObjectHandle PathObject(std::initializer_list<WorldPt3> points)
    {
        // A test may build several path objects, so the type is registered only the first time.
        if (!d().IsPluginTypeRegistered("LW Frame"))
            d().RegisterPluginType("LW Frame", {{"Width", RecordFieldType::kCoordDisp, "600"}}, nullptr);
        MCObjectHandle pio = d().CreatePluginObject("LW Frame", WorldPt(0, 0), 0);
        MCObjectHandle path = d().Create3DPolygon();
        for (const WorldPt3& p : points)
            d().Add3DVertex(path, p, true);
        d().SetPluginPath(pio, path);
        return VWObjectHandle(pio);
    }
};

}  // namespace

TEST_F(PIOParametersTest, EachClassStoresItsValueBigEndianAfterTheName)
{
    const VWObjectHandle o(d().CreateGroup());
    PIOBooleanParameter("Flag", true).Save(o);
    PIOLongParameter("Count", 258).Save(o);
    PIORealParameter("Real", 2.0).Save(o);
    PIOStringParameter("Empty", "").Save(o);
    PIOStringParameter("Text", "ab").Save(o);
    PIOWorldPtParameter("Pt", WorldPt(10, 20)).Save(o);

    // The lengths are given because the expected values hold zero bytes, at which a plain C string
    // would end.
    EXPECT_EQ(std::string("\x01", 1), StoredValue(o, "Flag"));
    EXPECT_EQ(std::string("\x00\x00\x01\x02", 4), StoredValue(o, "Count"));
    EXPECT_EQ(std::string("\x40\x00\x00\x00\x00\x00\x00\x00", 8), StoredValue(o, "Real"));
    // An empty text still takes four bytes, its length of zero.
    EXPECT_EQ(std::string(4, '\0'), StoredValue(o, "Empty"));
    // Four bytes of length come first, then the characters. The literal is split because a and b
    // are hex digits and would otherwise be read as part of the \x02 escape.
    EXPECT_EQ(std::string("\x00\x00\x00\x02" "ab", 6), StoredValue(o, "Text"));
    const std::string pt = StoredValue(o, "Pt");
    ASSERT_EQ(16u, pt.size());
    // As big-endian doubles, 10 begins with the bytes 40 24 and 20 with 40 34, so the first two
    // bytes of each half are enough to tell the order of x and y.
    EXPECT_EQ(std::string("\x40\x24", 2), pt.substr(0, 2)) << "x (10) first";
    EXPECT_EQ(std::string("\x40\x34", 2), pt.substr(8, 2));

    PIOBooleanParameter flag("Flag");
    flag.Load(o);
    EXPECT_EQ("1", flag.GetValueText());
    PIOWorldPtParameter point("Pt");
    point.Load(o);
    EXPECT_EQ("10.000000;20.000000", point.GetValueText());
    EXPECT_EQ("258", PIOLongParameter("n", 258).GetValueText());
    EXPECT_EQ("1.000000;2.500000;-3.000000", PIOWorldPt3Parameter("p", WorldPt3(1, 2.5, -3)).GetValueText());
    EXPECT_EQ("12.500000", PIOCoordParameter("c", 12.5).GetValueText());
}

TEST_F(PIOParametersTest, PointDefaultsAreUnsetAndSaveReplacesTheEarlierRecord)
{
    const VWObjectHandle o(d().CreateGroup());
    EXPECT_FALSE(PIOWorldPt3Parameter("P").GetPoint().IsSet());
    EXPECT_FALSE(PIOWorldPtParameter("P").fValue.IsSet());
    PIOLongParameter("N", 1).Save(o);
    PIOLongParameter("N", 2).Save(o);
    // The new group has no other attached objects, so counting them all shows whether the second
    // Save replaced the first record or added one beside it.
    int records = 0;
    for (MCObjectHandle a = d().FirstAuxObject(o.GetHandle()); a; a = d().NextObject(a))
        ++records;
    EXPECT_EQ(1, records);
    PIOLongParameter n("N");
    n.Load(o);
    EXPECT_EQ(2, n.fValue);
}

TEST_F(PIOParametersTest, APointRecordCutShortReadsAsUnset)
{
    const VWObjectHandle o(d().CreateGroup());
    PIOWorldPt3Parameter("P", WorldPt3(1, 2, 3)).Save(o);
    const MCObjectHandle r = PIOWorldPt3Parameter("P").Find(o).GetHandle();
    ASSERT_NE(nullptr, r);
    // With four bytes gone the last coordinate is incomplete. Load must then leave the whole point
    // unset and not hand out the coordinates that remain.
    ASSERT_TRUE(d().ResizeDataObject(r, d().GetDataObjectSize(r) - 4));
    PIOWorldPt3Parameter cut("P");
    cut.Load(o);
    EXPECT_FALSE(cut.GetPoint().IsSet());
}

TEST_F(PIOParametersTest, StoredPathPointsTellWhetherThePathChanged)
{
    const VWObjectHandle o = PathObject({{0, 0, 0}, {100, 0, 0}, {100, 50, 0}});
    // Made once and used throughout: each call looks at the path and the records afresh, so later
    // edits are seen.
    const PIOPathPoints points(o);
    EXPECT_EQ("LWPolyPoint7", PIOPathPoints::PathPointName(7));
    EXPECT_FALSE(points.HasPathPoints());
    EXPECT_TRUE(points.PathPointsChanged()) << "nothing stored yet";

    points.SavePathPoints();
    EXPECT_TRUE(points.HasPathPoints());
    EXPECT_TRUE(PIOWorldPt3Parameter("LWPolyPoint0").Find(o).IsSet()) << "vertex 0 is stored too";
    EXPECT_FALSE(points.PathPointsChanged());

    // Every vertex counts, the first one too.
    MCObjectHandle path = d().GetPluginPath(o.GetHandle());
    // Vertices count from 1 but the stored names from 0, so vertex 1 is compared with LWPolyPoint0
    // and vertex 3 with LWPolyPoint2.
    d().Set3DVertex(path, 1, WorldPt3(-10, 0, 0), true);
    EXPECT_TRUE(points.PathPointsChanged()) << "the first vertex moved alone";
    points.SavePathPoints();
    d().Set3DVertex(path, 3, WorldPt3(100, 60, 0), true);
    EXPECT_TRUE(points.PathPointsChanged());
    points.SavePathPoints();
    d().Add3DVertex(path, WorldPt3(0, 60, 0), true);
    EXPECT_TRUE(points.PathPointsChanged()) << "a gained point has no stored record";
    points.SavePathPoints();
    EXPECT_FALSE(points.PathPointsChanged());
    d().DeleteVertex(path, 4);
    EXPECT_TRUE(points.PathPointsChanged()) << "a lost point is a change";
    // Saving the shorter path also has to remove LWPolyPoint3. If it stayed behind, the path would
    // go on being reported as changed after every save.
    points.SavePathPoints();
    EXPECT_FALSE(points.PathPointsChanged()) << "the lost point's record went with it";
    EXPECT_FALSE(PIOWorldPt3Parameter("LWPolyPoint3").Find(o).IsSet());
}

TEST_F(PIOParametersTest, PathPointsStoredWithoutTheFirstVertexKeepTheirReading)
{
    // Points kept before the first vertex was stored: the first vertex is not compared until it is.
    const VWObjectHandle o = PathObject({{0, 0, 0}, {100, 0, 0}, {100, 50, 0}});
    // Writes records 1 and 2 by hand with the values the path has now, leaving LWPolyPoint0 out.
    for (int i = 1; i <= 2; ++i)
        PIOWorldPt3Parameter(PIOPathPoints::PathPointName(i), i == 1 ? WorldPt3(100, 0, 0) : WorldPt3(100, 50, 0)).Save(o);
    // Moves only the vertex that has no record. The other two still match, so no change is
    // reported.
    d().Set3DVertex(d().GetPluginPath(o.GetHandle()), 1, WorldPt3(-10, 0, 0), true);
    EXPECT_FALSE(PIOPathPoints(o).PathPointsChanged());
}

TEST_F(PIOParametersTest, HasPathPointsLooksAtPointsOneToNinetyNineOnly)
{
    // A plain group without a path will do, since the answer depends only on the records attached.
    const VWObjectHandle o(d().CreateGroup());
    // Number 100 lies just past the range searched and 99 is its last, so the pair pins the upper
    // limit.
    PIOWorldPt3Parameter("LWPolyPoint100", WorldPt3(1, 2, 3)).Save(o);
    EXPECT_FALSE(PIOPathPoints(o).HasPathPoints());
    PIOWorldPt3Parameter("LWPolyPoint99", WorldPt3(1, 2, 3)).Save(o);
    EXPECT_TRUE(PIOPathPoints(o).HasPathPoints());
}
