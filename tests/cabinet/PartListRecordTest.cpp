/*
 * Checks PartListRecord on records filled in memory, with no drawing or host behind them. Board
 * builds geometry for the edge, mitre and shared-value tests, and Part builds a filled-in list
 * entry for the comparison tests. Points live in numbered lists, and an edge is named by the index
 * of its first corner, the last edge running back to corner 0. The text tests write a record out
 * and parse the text into a second one, so both directions must agree on the format. The
 * comparison tests change a copy and ask IsSameForList, whose mode letter decides which fields
 * count.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/partlists/PartListRecord.h"

namespace {

// A board of the given outline in plan (point list 2), with its bottom and top faces (lists 0 and 1).
PartListRecord Board(const std::vector<WorldPt>& outline, double thickness = 19)
{
    // The three lists get their points in the same order, so index i names the same corner in the
    // bottom face, the top face and the plan. Edge and mitre calculations that pair the faces
    // depend on that.
    PartListRecord r;
    for (const WorldPt& p : outline) {
        r.AddSegmentPoint(0, WorldPt3(p.x, p.y, 0));
        r.AddSegmentPoint(1, WorldPt3(p.x, p.y, thickness));
        r.AddSegmentPoint(2, WorldPt3(p.x, p.y, 0));
    }
    // Length and width stay 0 here; a test that needs a real size sets the base dimensions again,
    // as the mitre test does.
    r.SetBaseDimensions(0, 0, thickness);
    return r;
}

// Baseline for the comparison tests. Its size, description, edge and group are the values the
// cases then change one at a time, so altering them here shifts what those cases prove, such as
// the 600 behind the 0.01 length limit.
PartListRecord Part(const char* item, int32_t group = 0)
{
    PartListRecord r;
    r.SetItemId(item);
    r.SetUnitGroup(group);
    r.SetDimensions(600, 400, 19);
    r.SetDescription("Side");
    r.SetEdge1("ABS", 2);
    return r;
}

}  // namespace

TEST(PartListRecordTest, DefaultsAndDeepCopy)
{
    PartListRecord r;
    // No unit group is -1, because 0 is a group in its own right, whereas an unset part number is
    // 0.
    EXPECT_EQ(-1, r.GetUnitGroup());
    EXPECT_EQ(0, r.GetPartNumber());
    EXPECT_TRUE(r.GetItemId().IsEmpty());

    // Without a dictionary extras are neither stored nor read.
    r.SetExtra("k", "v");
    // The value set before EnsureExtras is dropped, not kept for later, so the same SetExtra call
    // has to be repeated once the dictionary exists.
    EXPECT_EQ(TXString(), r.GetExtra("k"));
    r.EnsureExtras();
    r.SetExtra("k", "v");
    PartListRecord partner;
    r.SetPartner(&partner);
    NCMacroSpec macro;
    macro.SetName("Pocket");
    macro.AddParameter("DEPTH", "12");
    r.SetMacroSpec(1, macro);

    PartListRecord copy(r);
    // The original changes after the copy was taken. The copy still answers "v", so it has a
    // dictionary of its own, and it finds the key "k" under "K". The partner, in contrast, is
    // carried over as the same pointer.
    r.SetExtra("k", "changed");
    EXPECT_EQ(TXString("v"), copy.GetExtra("K"));
    EXPECT_EQ(&partner, copy.GetPartner());
    EXPECT_EQ(TXString("Pocket"), copy.GetMacroSpec(1).GetName());
    EXPECT_EQ(TXString("12"), copy.GetMacroSpec(1).GetParameterValue(0));
    EXPECT_TRUE(copy.GetMacroSpec(0).GetName().IsEmpty());
}

TEST(PartListRecordTest, LabelledPointsAreRegisteredOnce)
{
    PartListRecord r;
    const WorldPt3 p(10, 20, 0);
    EXPECT_TRUE(r.RegisterLabelledPoint(p, "Hole"));
    // A point 1e-8 away with the label in other capitals counts as the one already stored, so the
    // answer is false and the list does not grow.
    EXPECT_FALSE(r.RegisterLabelledPoint(WorldPt3(10 + 1e-8, 20, 0), "HOLE"));
    // Point and label together identify an entry: the same place under another label is a new one.
    EXPECT_TRUE(r.RegisterLabelledPoint(p, "Dowel"));
    EXPECT_TRUE(r.RegisterMachiningPoint(p, 7));
    EXPECT_FALSE(r.RegisterMachiningPoint(p, 7));
    EXPECT_EQ(3, r.GetLabelledPointCount());
    // A machining point keeps its number as label text. It is the third entry after Hole and
    // Dowel, hence index 2.
    EXPECT_EQ(TXString("7"), r.GetLabel(2));

    // A full list answers true but stores nothing more.
    for (int i = r.GetLabelledPointCount(); i < PartListRecord::kMaxLabelledPoints; ++i)
        r.RegisterMachiningPoint(WorldPt3(i, 0, 0), i);
    // True therefore does not prove that the point was stored; on a full list the count is what
    // tells.
    EXPECT_TRUE(r.RegisterLabelledPoint(WorldPt3(-5, -5, -5), "new"));
    EXPECT_EQ(PartListRecord::kMaxLabelledPoints, r.GetLabelledPointCount());
}

TEST(PartListRecordTest, EdgesByDirection)
{
    // Edges at 0, 270, 180 and 90 degrees.
    const PartListRecord square = Board({{0, 100}, {100, 100}, {100, 0}, {0, 0}});
    // Going round the outline, edge 0 runs right, edge 1 down, edge 2 left, and edge 3 closes it
    // upwards from the last corner to the first. Names match in either case. The two-letter names
    // stand for slanted edges, of which a square has none, so they answer -1.
    const struct {
        const char* name;
        int32_t edge;
    } cases[] = {{"H", 0}, {"r", 1}, {"V", 2}, {"L", 3}, {"HL", -1}, {"VR", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(c.edge, square.FindEdgeByDirection(c.name)) << c.name;

    // The 45 degree edge answers to "HL", and the steep one after it does not get in its way.
    const PartListRecord slanted = Board({{0, 0}, {100, 100}, {100.1745, 200}});  // 45 degrees, then about 89.9
    EXPECT_EQ(0, slanted.FindEdgeByDirection("HL"));
    // An edge 0.1 degree off the vertical still passes as "L", so slightly inexact outlines keep
    // their direction.
    const PartListRecord nearlyUp = Board({{0, 0}, {-0.1745, 100}, {-50, 50}});  // 90.1 degrees
    EXPECT_EQ(0, nearlyUp.FindEdgeByDirection("L"));
    EXPECT_EQ(-1, square.FindEdgeByDirection("X"));
}

TEST(PartListRecordTest, TextEncodingsReadBackWhatTheyWrite)
{
    PartListRecord r;
    r.AddSegmentPoint(0, WorldPt3(1.5, -2, 0));
    r.AddSegmentPoint(0, WorldPt3(300, 0.25, 19));
    TXString text;
    r.FormatSegmentPoints(0, text);
    // Numbers are written without trailing zeros, and the groups follow one another with no
    // separator between the brackets.
    EXPECT_EQ(TXString("(1.5|-2|0)(300|0.25|19)"), text);
    PartListRecord back;
    back.ParseSegmentPoints(0, text);
    ASSERT_EQ(2, back.GetPointCount(0));
    EXPECT_EQ(WorldPt3(300, 0.25, 19), back.GetSegmentPoint(0, 1));

    // List 3 was never filled. Formatting it empties the text left from list 0, so the output is
    // replaced and not appended to.
    r.FormatSegmentPoints(3, text);
    EXPECT_TRUE(text.IsEmpty());
    // Text without a group still clears the list: the two points parsed before are gone.
    back.ParseSegmentPoints(0, "no groups here");
    EXPECT_EQ(0, back.GetPointCount(0));
    // An unfinished group ends the list; a list never holds more than eight.
    back.ParseSegmentPoints(1, "(1|2|3)(4|5");
    EXPECT_EQ(1, back.GetPointCount(1));
    TXString nine;
    for (int i = 0; i < 9; ++i)
        nine += "(1|1|1)";
    back.ParseSegmentPoints(1, nine);
    EXPECT_EQ(8, back.GetPointCount(1));

    // Kind 0 is written alone, without the twelve values; another kind is followed by them.
    r.FormatCoordProfile(text);
    EXPECT_EQ(TXString("0|"), text);
    back.ParseCoordProfile(text);
    EXPECT_EQ(0, back.GetProfileKind());
    r.SetProfileKind(1);
    for (int i = 0; i < 12; ++i)
        r.SetProfileRawValue(i, i * 1.5);
    r.FormatCoordProfile(text);
    EXPECT_EQ(TXString("1|0|1.5|3|4.5|6|7.5|9|10.5|12|13.5|15|16.5|"), text);
    back.ParseCoordProfile(text);
    EXPECT_EQ(1, back.GetProfileKind());
    // The flag and the letter together pick one raw value. With value i equal to i * 1.5, 9.0 is
    // index 6, 4.5 is index 3 and 1.5 is index 1.
    EXPECT_EQ(9.0, back.GetProfileValue(true, 'R'));
    EXPECT_EQ(4.5, back.GetProfileValue(false, 'L'));
    EXPECT_EQ(1.5, back.GetProfileValue(false, 'x'));

    // Edge and column can be read off the value: 72 is edge 7, column 2. A swap of rows and
    // columns in the text would show at once.
    for (int e = 0; e < 8; ++e)
        for (int k = 0; k < 4; ++k)
            r.SetEdgeIndex(e, k, e * 10 + k);
    r.FormatEdgeIndices(text);
    EXPECT_TRUE(text.BeginsWith("0|1|2|3|10|11|"));
    EXPECT_TRUE(text.EndsWith("|73|"));
    back.ParseEdgeIndices(text);
    EXPECT_EQ(72, back.GetEdgeIndex(7, 2));
}

TEST(PartListRecordTest, SharedEdgeValueOfNeighbouringEdges)
{
    PartListRecord r = Board({{0, 0}, {100, 0}, {100, 50}});
    // Fills columns 2 and 3 of an edge, the two values compared with those of the next edge.
    auto sides = [&](int e, int c, int d) {
        r.SetEdgeIndex(e, 2, c);
        r.SetEdgeIndex(e, 3, d);
    };
    sides(0, 1, 2);
    sides(1, 2, 3);
    sides(2, 4, 1);  // the last edge's neighbour is edge 0
    // Edge 0 has {1, 2} and edge 1 has {2, 3}, so they share 2. Edge 1 and edge 2 with {4, 1}
    // share nothing, which gives 0. Edge 2 wraps round to edge 0 and shares 1. An edge index of 8
    // is out of range and also gives 0.
    EXPECT_EQ(2, r.GetSharedEdgeValue(0));
    EXPECT_EQ(0, r.GetSharedEdgeValue(1));
    EXPECT_EQ(1, r.GetSharedEdgeValue(2));
    EXPECT_EQ(0, r.GetSharedEdgeValue(8));
}

TEST(PartListRecordTest, Mitre)
{
    // The second face of the front edge (corner 0 to 1) set off across the edge: (dy, dz) of its corners,
    // the corners along the edge also set off along it (they must not count).
    struct Case {
        double dy, dz, along;
        double angle;
    };
    // The angle is atan(|dy| / dz): 19 over 19 gives 45 degrees, 11 over 19 gives 30.0686. The
    // sign of dy does not matter.
    const Case cases[] = {
        {0, 19, 0, 0},        // square
        {-19, 19, 0, 45},     // leaning out
        {19, 19, 0, 45},      // leaning in: the same mitre from the other face
        {-19, 19, 7, 45},     // a mitred neighbour edge moves the corners along this one too
        {-11, 19, 0, 30.0686},
        {0, 0, 0, 0},         // no thickness: no mitre
    };
    for (const Case& c : cases) {
        PartListRecord r = Board({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
        r.SetBaseDimensions(100, 50, 19);
        // Board has already filled the top face with upright corners; without clearing, the new
        // points would be added behind those four and never be read as corners 0 to 3.
        r.ClearSegmentPoints(1);
        for (const WorldPt3& p : {WorldPt3(c.along, c.dy, c.dz), WorldPt3(100 - c.along, c.dy, c.dz),
                                  WorldPt3(100, 50, 19), WorldPt3(0, 50, 19)})
            r.AddSegmentPoint(1, p);
        EXPECT_NEAR(c.angle, r.GetMitreAngle(0), 1e-3) << c.dy << " " << c.dz;
        // The width is the tangent of the angle times the thickness of 19, so a set-off of 11
        // gives a mitre 11 wide.
        EXPECT_NEAR(std::fabs(std::tan(c.angle * M_PI / 180)) * 19, r.GetMitreWidth(0), 1e-2) << c.dy;
        // With the corners moved along the front edge, edge 1 is mitred too, so it is expected
        // square only when they are not.
        if (c.along == 0) {
            EXPECT_NEAR(0, r.GetMitreAngle(1), 1e-9);
        }
    }
    const PartListRecord upright = Board({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
    // The outline has edges 0 to 3. An index on either side of them, or a record without points,
    // gives 0.
    EXPECT_EQ(0, upright.GetMitreAngle(4));
    EXPECT_EQ(0, upright.GetMitreAngle(-1));
    EXPECT_EQ(0, PartListRecord().GetMitreWidth(0));
}

TEST(PartListRecordTest, SameForList)
{
    struct Case {
        const char* what;
        void (*change)(PartListRecord&);
        char mode;
        bool same;
    };
    // Mode 'M' overlooks comment and edge text but not edge thickness, item id, orientation,
    // labelled points or outline. 'N' adds the edge text, 'C' the comment and merge text, 'P' the
    // position. Group 31 matches the baseline's group 0, while group 1 does not.
    const Case cases[] = {
        {"equal", [](PartListRecord&) {}, 'N', true},
        {"comment in M", [](PartListRecord& r) { r.SetComment("x"); }, 'M', true},
        {"comment in C", [](PartListRecord& r) { r.SetComment("x"); }, 'C', false},
        {"merge text in C", [](PartListRecord& r) { r.SetMergeText("x"); }, 'C', false},
        {"merge text in N", [](PartListRecord& r) { r.SetMergeText("x"); }, 'N', true},
        {"position in P", [](PartListRecord& r) { r.SetPosition("2"); }, 'P', false},
        {"item id case", [](PartListRecord& r) { r.SetItemId("board-a"); }, 'N', true},
        {"item id", [](PartListRecord& r) { r.SetItemId("B"); }, 'M', false},
        {"length within 0.01", [](PartListRecord& r) { r.SetDimensions(600.009, 400, 19); }, 'N', true},
        {"length beyond 0.01", [](PartListRecord& r) { r.SetDimensions(600.02, 400, 19); }, 'N', false},
        {"edge thickness", [](PartListRecord& r) { r.SetEdge1("ABS", 1); }, 'M', false},
        {"edge text in M", [](PartListRecord& r) { r.SetEdge1("PVC", 2); }, 'M', true},
        {"edge text in N", [](PartListRecord& r) { r.SetEdge1("PVC", 2); }, 'N', false},
        {"laminate 6", [](PartListRecord& r) { r.SetLaminate(5, "HPL"); }, 'N', false},
        {"right side", [](PartListRecord& r) { r.SetUnitGroup(31); }, 'N', true},
        {"bottom", [](PartListRecord& r) { r.SetUnitGroup(1); }, 'N', false},
        {"orientation in M", [](PartListRecord& r) { r.SetOrientation(true); }, 'M', false},
        {"labelled point in M", [](PartListRecord& r) { r.RegisterMachiningPoint(WorldPt3(1, 2, 3), 1); }, 'M', false},
        {"outline in M", [](PartListRecord& r) { r.AddSegmentPoint(2, WorldPt3(0, 0, 0)); }, 'M', false},
    };
    for (const Case& c : cases) {
        // Both records are made afresh for a case, so b differs from a by that one change.
        const PartListRecord a = Part("BOARD-A");
        PartListRecord b = a;
        c.change(b);
        EXPECT_EQ(c.same, a.IsSameForList(b, c.mode, false)) << c.what;
    }
}

TEST(PartListRecordTest, PieceMatchingAndPartners)
{
    PartListRecord a = Part("A"), b = Part("A");
    a.SetPartNumber(4);
    b.Add2DPoint(WorldPt(1, 1));
    EXPECT_FALSE(a.IsSameForList(b, 'M', false));
    EXPECT_TRUE(a.IsSameForList(b, 'M', true)) << "2-D points skipped";
    // A piece already merged into b matches it whatever its points.
    b.AppendMergedPartNumber(4);
    EXPECT_TRUE(a.IsSameForList(b, 'M', false));

    // Mode 'B' compares the partners too, in mode 'M'.
    PartListRecord c = Part("A"), d = Part("A");
    PartListRecord pc = Part("P"), pd = Part("Q");
    EXPECT_TRUE(c.IsSameForList(d, 'B', false));
    c.SetPartner(&pc);
    EXPECT_TRUE(c.IsSameForList(d, 'B', false)) << "one partner missing";
    d.SetPartner(&pd);
    EXPECT_FALSE(c.IsSameForList(d, 'B', false));
    // The partner is reached through its pointer, so renaming pd is enough to make c and d match
    // again.
    pd.SetItemId("P");
    EXPECT_TRUE(c.IsSameForList(d, 'B', false));
}
