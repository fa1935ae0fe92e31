/*
 * Exercises the accessors of a worktop's parameter record, the queries built on them and the
 * measures of a named profile, each test on worktops it creates in the fixture's drawing. Values
 * go in through the setters or a whole WorktopParameterSet and come back through the getters, and
 * where the stored form matters the raw record field is read instead. Output variables mostly
 * start at a value the call must replace or must leave alone, so a getter that does nothing is
 * told from one that resets its output. Plain groups stand in for objects without a record. Record
 * fields count from 1 while the set's reals count from 0, so field 3 is reals[2].
 */
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "WorktopTypeFixture.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/IHostRecords.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "hostobjects/pio/WorktopServices.h"
#include "worktop/WorktopQueries.h"
#include "worktop/WorktopSegments.h"

namespace {

// Gives each test a drawing in which the worktop type is registered; NewWorktop creates its object
// by that type's name, so the registration has to come first.
class WorktopParametersTest : public HostFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs before d() is first used, because d() reaches the drawing through
        // host().
        HostFixture::SetUp();
        RegisterWorktopType(d());
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // The new object gets no path, which the path size test relies on for its first, failing
    // calls.
    VWObjectHandle NewWorktop() { return VWObjectHandle(d().CreatePluginObject("LW Worktop", WorldPt(0, 0), 0)); }
    // Reads the stored text straight from the record, past the worktop accessors, so a test sees
    // what was written and not what a getter makes of it.
    std::string Field(const VWObjectHandle& worktop, int16_t index)
    {
        return d().GetRecordField(d().GetParametricRecord(worktop.GetHandle()), index).bytes();
    }
};

TEST_F(WorktopParametersTest, RealsAreStoredAsTheirAbsoluteValue)
{
    const VWObjectHandle worktop = NewWorktop();
    EXPECT_TRUE(SetWorktopThickness(worktop, -38));
    double thickness = 0;
    EXPECT_TRUE(GetWorktopThickness(worktop, thickness));
    EXPECT_DOUBLE_EQ(38, thickness);
    // The same rule holds for the setter that takes a field index. The variable still holds 38
    // here, so 2.5 can only come from this read.
    EXPECT_TRUE(SetWorktopRealParameter(worktop, -2.5, 4));
    EXPECT_TRUE(GetWorktopRealParameter(worktop, thickness, 4));
    EXPECT_DOUBLE_EQ(2.5, thickness);
}

TEST_F(WorktopParametersTest, AFreshSetWrittenAndReadBack)
{
    const VWObjectHandle worktop = NewWorktop();
    EXPECT_TRUE(WriteWorktopParameters(worktop, WorktopParameterSet()));
    // Defaults as stored: field 1, the thickness, is 40 and field 2 is 50.
    double value = 0;
    GetWorktopRealParameter(worktop, value, 1);
    EXPECT_DOUBLE_EQ(40, value);
    GetWorktopRealParameter(worktop, value, 2);
    EXPECT_DOUBLE_EQ(50, value);
    bool on = false;
    EXPECT_TRUE(GetWorktopBoolParameter(worktop, on, 8));
    EXPECT_TRUE(on);
    // These fields are text in the set, yet a fresh set stores them as "0" and not as empty text.
    for (int16_t index : {13, 14, 17})
        EXPECT_EQ("0", Field(worktop, index)) << index;

    WorktopParameterSet changed;
    changed.reals[5] = 7;
    changed.profileName = "Round 40";
    // The first and last side get opposite values, so a set that mixed up the order of the sides
    // would not pass.
    changed.sides[0] = false;
    changed.sides[3] = true;
    changed.allSides = true;
    changed.field13 = "a";
    changed.field14 = "b";
    changed.field15 = true;
    changed.unitName = "Unit-1";
    changed.field17 = "c";
    EXPECT_TRUE(WriteWorktopParameters(worktop, changed));
    WorktopParameterSet read;
    // A value left from before must be replaced by the read, not kept.
    read.profileName = "stale";
    EXPECT_TRUE(ReadWorktopParameters(worktop, read));
    EXPECT_DOUBLE_EQ(7, read.reals[5]);
    EXPECT_EQ("Round 40", read.profileName.bytes());
    EXPECT_FALSE(read.sides[0]);
    EXPECT_TRUE(read.sides[3]);
    EXPECT_TRUE(read.allSides);
    // Four different texts joined in a fixed order: two swapped fields would change the result,
    // which four checks for non-empty text would miss.
    EXPECT_EQ("a|b|c|Unit-1", read.field13.bytes() + "|" + read.field14.bytes() + "|" + read.field17.bytes() + "|" +
                                  read.unitName.bytes());
    EXPECT_TRUE(read.field15);
}

// A failed read leaves a mixture in the caller's set: fields before the bad one are new, the bad
// one is reset, and later ones keep what the caller had. The set is therefore not usable as a
// whole after a false answer.
TEST_F(WorktopParametersTest, ReadingStopsAtTheFirstFieldThatDoesNotRead)
{
    const VWObjectHandle worktop = NewWorktop();
    WriteWorktopParameters(worktop, WorktopParameterSet());
    // Written past the setters, since the real setter takes a number and could not store this
    // text.
    d().SetRecordField(d().GetParametricRecord(worktop.GetHandle()), 3, "not a number");
    WorktopParameterSet read;
    // Marks on members that are read after field 3; they survive only if reading really stops
    // there.
    read.reals[4] = 9;
    read.profileName = "kept";
    EXPECT_FALSE(ReadWorktopParameters(worktop, read));
    EXPECT_DOUBLE_EQ(50, read.reals[1]);
    EXPECT_DOUBLE_EQ(0, read.reals[2]) << "the getter set it to 0 first";
    EXPECT_DOUBLE_EQ(9, read.reals[4]);
    EXPECT_EQ("kept", read.profileName.bytes());
}

TEST_F(WorktopParametersTest, AccessorsStartValuesWithAndWithoutRecord)
{
    const VWObjectHandle noRecord(d().CreateGroup());
    const VWObjectHandle worktop = NewWorktop();
    // Expected answer and expected output for each kind of object. The outputs differ by getter:
    // text becomes empty and a real becomes 0 even when nothing is read, while a bool keeps the
    // caller's value.
    struct Case {
        const char* what;
        VWObjectHandle object;
        bool answer;
        std::string text, profile, unit;
        double real;
        bool flag;
    } cases[] = {
        // Without a record nothing is read and the accessors answer true.
        {"no record", noRecord, true, "", "before", "", 0, true},
        // A field the record does not have (index 30) reads as false.
        {"missing field", worktop, false, "", "before", "", 0, true},
    };
    for (const Case& c : cases) {
        TXString text = "before", profile = "before", unit = "before";
        double real = 5;
        bool flag = true;
        EXPECT_EQ(c.answer, GetWorktopTextParameter(c.object, text, 30)) << c.what;
        EXPECT_EQ(c.answer, GetWorktopRealParameter(c.object, real, 30)) << c.what;
        EXPECT_EQ(c.answer, GetWorktopBoolParameter(c.object, flag, 30)) << c.what;
        // Setters follow the same rule, so true from an object without a record does not mean that
        // anything was stored.
        EXPECT_EQ(c.answer, SetWorktopTextParameter(c.object, "x", 30)) << c.what;
        // Asked only of the object without a record, because these two use fields a worktop does
        // have. There the profile name keeps the caller's text, but the unit name is emptied.
        if (c.object == noRecord) {
            EXPECT_TRUE(GetWorktopProfileName(c.object, profile));
            EXPECT_TRUE(GetWorktopUnitName(c.object, unit));
        }
        EXPECT_EQ(c.text, text.bytes()) << c.what;
        EXPECT_EQ(c.profile, profile.bytes()) << c.what;
        EXPECT_EQ(c.object == noRecord ? c.unit : "before", unit.bytes()) << c.what;
        EXPECT_DOUBLE_EQ(c.real, real) << c.what;
        EXPECT_EQ(c.flag, flag) << c.what;
    }
    // Starts as the opposite of the stored value, so false has to come from the record.
    bool flag15 = true;
    SetWorktopFlag15(worktop, false);
    EXPECT_TRUE(GetWorktopFlag15(worktop, flag15));
    EXPECT_FALSE(flag15);
}

TEST_F(WorktopParametersTest, PathSizeAndTheBaseQueries)
{
    const VWObjectHandle worktop = NewWorktop();
    // Starts away from zero to show that the failing call clears the size.
    WorldPt size(1, 1);
    EXPECT_FALSE(GetWorktopPathSize(worktop, size));
    EXPECT_EQ(0, size.x);
    EXPECT_EQ(0, size.y);
    EXPECT_FALSE(GetWorktopFootprint(worktop, size));

    MCObjectHandle path = d().CreatePolygon();
    for (const WorldPt& pt : {WorldPt(0, 0), WorldPt(2400, 0), WorldPt(2400, 600), WorldPt(0, 600)})
        d().AddVertex(path, pt, VertexType::kCorner, 0, true);
    ASSERT_TRUE(d().SetPluginPath(worktop.GetHandle(), path));
    EXPECT_TRUE(GetWorktopPathSize(worktop, size));
    EXPECT_DOUBLE_EQ(2400, size.x);
    EXPECT_DOUBLE_EQ(600, size.y);
    WorldPt footprint;
    EXPECT_TRUE(GetWorktopFootprint(worktop, footprint));
    EXPECT_DOUBLE_EQ(2400, footprint.x);

    SetWorktopThickness(worktop, 38);
    double first = 1;
    EXPECT_TRUE(GetWorktopFirstParameter(worktop, first));
    EXPECT_DOUBLE_EQ(38, first);
    // Differs from the indexed real getter, which answers true for an object without a record;
    // both set the value to 0.
    EXPECT_FALSE(GetWorktopFirstParameter(VWObjectHandle(d().CreateGroup()), first)) << "no record: false, as before";
    EXPECT_DOUBLE_EQ(0, first);
}

TEST_F(WorktopParametersTest, ObjectQueries)
{
    const VWObjectHandle worktop = NewWorktop();
    const VWObjectHandle other(d().CreateGroup());
    EXPECT_TRUE(IsWorktop(worktop));
    EXPECT_FALSE(IsWorktop(other));
    VWObjectList list;
    list.Append(other);
    EXPECT_FALSE(ContainsWorktop(list));
    list.Append(worktop);
    EXPECT_TRUE(ContainsWorktop(list));
    EXPECT_FALSE(GetFirstSelectedWorktop().IsSet());
    // The group is selected as well, so the query has to pass over selected objects that are not
    // worktops.
    d().SetSelected(other.GetHandle(), true);
    d().SetSelected(worktop.GetHandle(), true);
    EXPECT_TRUE(GetFirstSelectedWorktop() == worktop);

    // Three vertices, then four.
    MCObjectHandle path = d().CreatePolygon();
    for (const WorldPt& pt : {WorldPt(0, 0), WorldPt(2400, 0), WorldPt(2400, 600)})
        d().AddVertex(path, pt, VertexType::kCorner, 0, true);
    ASSERT_TRUE(d().SetPluginPath(worktop.GetHandle(), path));
    EXPECT_FALSE(HasMoreThanThreeVertices(worktop));
    // The fourth vertex goes into the path the worktop hands out, the one the query looks at.
    d().AddVertex(d().GetPluginPath(worktop.GetHandle()), WorldPt(0, 600), VertexType::kCorner, 0, true);
    EXPECT_TRUE(HasMoreThanThreeVertices(worktop));

    SetWorktopThickness(worktop, 38);
    SetWorktopTextParameter(worktop, "Sink run", 16);
    TransformMatrix turned = TransformMatrix::RotationZ(30);
    turned.SetOffset(WorldPt3(0, 0, 860));
    d().SetMatrix(worktop.GetHandle(), turned);
    EXPECT_DOUBLE_EQ(38, GetWorktopThickness(worktop));
    EXPECT_EQ("Sink run", GetWorktopUnitName(worktop).view());
    // The height of the top is the object's z offset plus the thickness: 860 + 38 = 898. The
    // rotation has no part in it.
    EXPECT_DOUBLE_EQ(898, GetWorktopTopHeight(worktop));
    EXPECT_DOUBLE_EQ(30.00, GetObjectRotationAngle(worktop));
    // The angle comes back rounded, -45.004 as -45.00, and keeps its sign.
    d().SetMatrix(worktop.GetHandle(), TransformMatrix::RotationZ(-45.004));
    EXPECT_DOUBLE_EQ(-45.00, GetObjectRotationAngle(worktop));
    // Without a record these forms, which return the value itself, give 0 and no sign of failure.
    EXPECT_EQ(0, GetWorktopThickness(other));
    EXPECT_EQ(0, GetWorktopTopHeight(other));

    SegmentVertices vertices;
    WorktopSegments kinds;
    // Four kinds are stored with an empty vertex list, so the count read back comes from the kinds
    // alone.
    WorktopSegmentCache(worktop).SetOutline(WorktopSegments({4, 1, 3, 2}), vertices);
    ReadWorktopSegments(worktop, kinds, vertices);
    EXPECT_EQ(4, kinds.GetCount());
}

TEST_F(WorktopParametersTest, ProfileMeasures)
{
    const VWObjectHandle worktop = NewWorktop();
    // An unknown profile name measures 0, and so does a worktop whose profile is not in the
    // drawing.
    EXPECT_EQ(0, GetWorktopProfileHeight("None such"));
    EXPECT_EQ(0, GetWorktopProfileWidth(worktop));
    EXPECT_EQ(0, GetWorktopProfileBoxRight(worktop));

    // A profile group above y = 0 with a polygon member only.
    MCObjectHandle group = d().CreateGroup();
    d().SetObjectName(group, "Round 20");
    MCObjectHandle polygon = d().CreatePolygon();
    // The polygon spans x -5 to 15 and y 10 to 40. Height is the lowest y negated, so -10 for a
    // profile wholly above zero; span is 40 - 10 = 30; left is the lowest x negated, 5; width is
    // 15 + 5 = 20.
    for (const WorldPt& pt : {WorldPt(-5, 10), WorldPt(15, 10), WorldPt(15, 40), WorldPt(-5, 40)})
        d().AddVertex(polygon, pt, VertexType::kCorner, 0, true);
    d().InsertBefore(polygon, group, nullptr);
    SetWorktopProfileName(worktop, "Round 20");
    EXPECT_EQ(4, GetWorktopProfileOutline("Round 20").GetVertexCount());
    EXPECT_DOUBLE_EQ(-10, GetWorktopProfileHeight("Round 20"));
    EXPECT_DOUBLE_EQ(30, GetWorktopProfileSpan("Round 20"));
    EXPECT_DOUBLE_EQ(5, GetWorktopProfileLeft("Round 20"));
    EXPECT_DOUBLE_EQ(20, GetWorktopProfileWidth(worktop));
    EXPECT_DOUBLE_EQ(15, GetWorktopProfileBoxRight(worktop));

    // A polyline member goes first and is measured through a converted copy that is not kept.
    MCObjectHandle polyline = d().CreatePolyline();
    for (const WorldPt& pt : {WorldPt(0, -20), WorldPt(30, -20), WorldPt(30, 0)})
        d().AddVertex(polyline, pt, VertexType::kCorner, 0, true);
    d().InsertBefore(polyline, group, nullptr);
    // Remembers the object after the group, so that a copy left there by the measuring would show
    // up as a different neighbour.
    const VWObjectHandle before = VWObjectHandle(group).GetNext();
    EXPECT_DOUBLE_EQ(20, GetWorktopProfileHeight("Round 20"));
    // The polyline is measured alone, x 0 to 30; taken together with the polygon the width would
    // be 35.
    EXPECT_DOUBLE_EQ(30, GetWorktopProfileWidth(worktop));
    EXPECT_TRUE(VWObjectHandle(group).GetNext() == before) << "the measured copy is deleted";
}

}  // namespace
