/*
 * Checks how notches in a cabinet side board are collected from a unit and then cut into the built
 * board. The list tests drive SideNotchList directly: a fake unit supplies plinth values and
 * ready-made notches, and the collected result is compared exactly. The fixture tests pass the
 * same fake to BuildNotchedSideBoard and read the drawn faces back out of the returned group.
 * Faces are picked by their index in that group, so the order of its members is part of what is
 * tested. The fake also records what it was asked, which is how the allowance test sees values
 * that never show in the geometry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BodyFixtures.h"
#include "ConstructionFixtures.h"
#include "HostFixture.h"
#include "bodies/SideNotchList.h"
#include "bodies/ISideBoardUnit.h"
#include "hostobjects/objects/CADObject.h"

// Compares with no tolerance, so a start of 100 + 1e-12 does not equal 100. It stands in the
// global namespace beside SideNotch because the vector comparison and gtest find it by
// argument-dependent lookup, which would not look into the unnamed namespace below.
static bool operator==(const SideNotch& a, const SideNotch& b)
{
    return a.depth == b.depth && a.start == b.start && a.end == b.end;
}

// Lets gtest print a notch as (depth,start,end) when a comparison fails.
static std::ostream& operator<<(std::ostream& os, const SideNotch& n)
{
    return os << "(" << n.depth << "," << n.start << "," << n.end << ")";
}

using namespace construction_fixtures;

namespace {

// A unit with settable plinth values and a front tree given as the notches it asks for (depths before
// the subtrahend).
struct FakeUnit : ISideBoardUnit {
    bool plinth = false;
    double plinthHeight = 0, notchFront = 0, notchBack = 0, notchFrontHeight = 0, notchBackHeight = 0;
    int16_t polygonKind = 0;
    bool sidesToBottom = false;
    // The amount TopAllowance expects to come back as the allowance when one is due.
    double topClosure = 19;
    char joint = 'G';
    std::vector<SideNotch> frontTree, backTree;
    bool hasNode = false;
    // Read only while hasNode is true.
    int32_t nodeKind = 0;
    // Written from a const method, hence mutable. It starts at -1, which no case expects, so an
    // allowance of 0 can be told from a collection that never ran.
    mutable double seenAllowance = -1;
    // Stays 0 until a corner joint is asked for, so an expected 0 means that no corner was
    // consulted.
    mutable char askedCorner = 0;

    bool HasPlinth() const override { return plinth; }
    double GetPlinthHeight() const override { return plinthHeight; }
    double GetPlinthNotchFront() const override { return notchFront; }
    double GetPlinthNotchBack() const override { return notchBack; }
    double GetPlinthNotchFrontHeight() const override { return notchFrontHeight; }
    double GetPlinthNotchBackHeight() const override { return notchBackHeight; }
    int16_t GetPolygonKind() const override { return polygonKind; }
    bool HasSidesToBottom() const override { return sidesToBottom; }
    double GetTopClosureThickness() const override { return topClosure; }
    char GetCornerJointKind(char letter) const override
    {
        askedCorner = letter;
        return joint;
    }
    // Plays the unit's front tree: a is taken off each depth and b is only recorded. With a = 10,
    // a notch 60 deep is handed on as 50. Nothing is filtered here, so zero and negative depths
    // reach AddNotch and the tests can see that they are dropped.
    void CollectFrontTreeNotches(SideNotchList& list, bool front, double a, double b) const override
    {
        seenAllowance = b;
        for (const SideNotch& n : front ? frontTree : backTree)
            list.AddNotch({n.depth - a, n.start, n.end});
    }
    // Leaves kind untouched when there is no node, so the caller may use it only after a true
    // result.
    bool GetFrontNodeTerminationKind(int32_t, int32_t& kind) const override
    {
        if (hasNode)
            kind = nodeKind;
        return hasNode;
    }
};

// Copies the notches out in list order, so a comparison checks the sorting too. The loop must stay
// below GetCount, as each pointer is dereferenced and GetNotch gives null on an empty list.
std::vector<SideNotch> Notches(const SideNotchList& list)
{
    std::vector<SideNotch> out;
    for (int i = 0; i < list.GetCount(); ++i)
        out.push_back(*list.GetNotch(i));
    return out;
}

// The plinth notch takes its depth from the front or back value less the subtrahend, and runs from
// 0 up to the notch height: 60 - 10 = 50 deep, 0 to 120. For polygon kind 1 with sides to the
// floor, both ends drop by the plinth height of 100, giving -100 to 20. A depth of exactly 0, as
// in 60 - 60, gives no notch.
TEST(SideNotchListTest, PlinthNotch)
{
    struct Case {
        const char* name;
        int16_t polygonKind;
        bool sidesToBottom;
        int sideCode;
        double subtrahend;
        std::vector<SideNotch> want;
    };
    const Case cases[] = {
        {"front", 0, false, SideNotchList::kFront, 10, {{50, 0, 120}}},
        {"back", 0, false, SideNotchList::kBack, 0, {{40, 0, 80}}},
        {"kind 1, sides to the floor: from -h", 1, true, SideNotchList::kFront, 10, {{50, -100, 20}}},
        {"kind 1, sides on the plinth", 1, false, SideNotchList::kFront, 0, {{60, 0, 120}}},
        {"kind 2, sides to the floor", 2, true, SideNotchList::kFront, 0, {{60, 0, 120}}},
        {"depth not above the subtrahend", 0, false, SideNotchList::kFront, 60, {}},
    };
    for (const Case& c : cases) {
        FakeUnit unit;
        unit.plinth = true;
        unit.plinthHeight = 100;
        unit.notchFront = 60;
        unit.notchFrontHeight = 120;
        unit.notchBack = 40;
        unit.notchBackHeight = 80;
        unit.polygonKind = c.polygonKind;
        unit.sidesToBottom = c.sidesToBottom;
        SideNotchList list(unit, c.sideCode, 3, 0);
        // Collect returns the number of notches kept, which must agree with the list's content
        // checked next.
        EXPECT_EQ(list.Collect(c.subtrahend, 0), int16_t(c.want.size())) << c.name;
        EXPECT_EQ(Notches(list), c.want) << c.name;
    }
    // With no plinth and empty trees nothing is collected, and asking for the first notch gives
    // null instead of reading past the end.
    FakeUnit none;
    SideNotchList empty(none, SideNotchList::kFront, 3, 0);
    EXPECT_EQ(empty.Collect(0, 0), 0);
    EXPECT_EQ(empty.GetNotch(0), nullptr);
}

TEST(SideNotchListTest, MergesDuplicatesAndSortsByStart)
{
    FakeUnit unit;
    // Three of these share the stretch 100 to 200, one starting 1e-12 higher. They become one
    // notch with the greatest depth, 25, and the start of exactly 100. The one from 200 to 250
    // only touches that stretch and stays separate. The back tree's notch must not appear, since
    // the list is made for the front.
    unit.frontTree = {{10, 300, 400}, {10, 100, 200}, {25, 100 + 1e-12, 200}, {5, 100, 200}, {8, 200, 250}};
    unit.backTree = {{70, 0, 10}};
    SideNotchList list(unit, SideNotchList::kFront, 3, 0);
    EXPECT_EQ(list.Collect(0, 0), 3);
    EXPECT_EQ(Notches(list), (std::vector<SideNotch>{{25, 100, 200}, {8, 200, 250}, {10, 300, 400}}));
    // Any depth above 0 is a notch, however shallow; none or a negative one is not.
    FakeUnit shallow;
    shallow.frontTree = {{0.5, 100, 200}, {0, 300, 400}, {-2, 500, 600}, {1e-6, 600, 650}};
    SideNotchList kept(shallow, SideNotchList::kFront, 3, 0);
    EXPECT_EQ(kept.Collect(0, 0), 2);
    EXPECT_EQ(Notches(kept), (std::vector<SideNotch>{{0.5, 100, 200}, {1e-6, 600, 650}}));
    // Only the starts decide the order: notches with equal starts compare as 0 even where depth
    // and end differ.
    EXPECT_LT(CompareNotchStarts({1, 2, 3}, {1, 3, 3}), 0);
    EXPECT_GT(CompareNotchStarts({1, 3, 3}, {1, 2, 3}), 0);
    EXPECT_EQ(CompareNotchStarts({1, 2, 3}, {5, 2, 9}), 0);
}

// For polygon kind 2 the shift is minus the plinth height for the arguments 0 and -2, and 0 for 1.
// Once the sides run to the bottom, it is 0 for the argument 0 as well.
TEST(SideNotchListTest, PlinthShift)
{
    FakeUnit unit;
    unit.plinth = true;
    unit.plinthHeight = 100;
    unit.polygonKind = 2;
    const SideNotchList list(unit, SideNotchList::kFront, 3, 0);
    EXPECT_EQ(list.GetPlinthShift(0), -100);
    EXPECT_EQ(list.GetPlinthShift(-2), -100);
    EXPECT_EQ(list.GetPlinthShift(1), 0);
    // Changed after the list was made: the list must read the unit at each call and not keep a
    // copy of its values, so the unit has to outlive it.
    unit.sidesToBottom = true;
    EXPECT_EQ(list.GetPlinthShift(0), 0);
}

// A side board 19 thick (x), 700 high (y) and 500 deep (z): face 4 the front edge face, face 5 the back.
class NotchedSideBoardTest : public HostFixture {
protected:
    BoxBody Side()
    {
        BoxBody b = MakeBox(0, 19, 0, 700, 0, 500);
        // The pen checks below rely on the faces having been coloured before the build.
        Colour(b);
        return b;
    }
    // The body is passed by reference because the build changes it: WithoutNotchesThePlainBuild
    // reads the construction type and class name from it afterwards.
    CADObjectGroup Build(BoxBody& b, const FakeUnit& unit, int sideReference = 0, int constructionType = 1)
    {
        CADObjectGroup group(true);
        b.BuildNotchedSideBoard(group, unit, constructionType, "Carcass", 0, BodyReferenceFrame(), sideReference,
                                0, 0);
        return group;
    }
    // Smallest z over the members, which shows where a face begins behind the front edge. It looks
    // into a member group's first member only, and an object without vertices gives 1e9.
    static double MinZ(const CADObject& object)
    {
        double z = 1e9;
        for (const CADObject& m : Members(object))
            for (const WorldPt3& p : m.IsGroup() ? BodyVertices(m.GetFirstMember()) : BodyVertices(m))
                z = std::min(z, p.z);
        return z;
    }
};

TEST_F(NotchedSideBoardTest, WithoutNotchesThePlainBuild)
{
    FakeUnit unit;
    BoxBody b = Side();
    // Copied before either build, so that both start from the same untouched body.
    BoxBody copy = b;
    CADObjectGroup plain(true);
    copy.BuildGeometry(plain, 1, "Carcass", 0, BodyReferenceFrame(), 0);
    EXPECT_EQ(Shapes(Build(b, unit)), Shapes(plain));
    EXPECT_EQ(b.GetConstructionType(), 1);
    EXPECT_STREQ(b.GetClassName(), "Carcass");
}

// The notch starts at the board's foot, so it has a step only at its top: three front slices,
// where a notch in the middle gives five.
TEST_F(NotchedSideBoardTest, PlinthNotchAtTheFront)
{
    FakeUnit unit;
    unit.plinth = true;
    unit.notchFront = 50;
    unit.notchFrontHeight = 100;
    BoxBody b = Side();
    const CADObjectGroup group = Build(b, unit);
    // Front slices, back slices, faces 2 and 3, faces 0 and 1.
    EXPECT_EQ(Shapes(group),
              (std::vector<Shape>{{'g', 3}, {'g', 1}, {'g', 1}, {'g', 1}, {'g', 1}, {'g', 1}}));
    const std::vector<CADObject> m = Members(group);
    // The notch face 50 deep, the step at its top, the front face above.
    const std::vector<CADObject> front = Members(m[0]);
    EXPECT_TRUE(SamePoints(BodyVertices(front[0].GetFirstMember()),
                           {WorldPt3(0, 0, 50), WorldPt3(19, 0, 50), WorldPt3(19, 100, 50), WorldPt3(0, 100, 50)}));
    EXPECT_EQ(PenOf(front[0].GetFirstMember()), 10);
    for (const WorldPt3& p : BodyVertices(front[1].GetFirstMember()))
        EXPECT_EQ(p.y, 100);
    // Face 2 follows the notched contour.
    const CADObject face2 = m[2].GetFirstMember().GetFirstMember();
    // The contour runs from the back's top corner to the front, down the front edge, in by 50 at
    // height 100, down to the foot and along it to the back.
    EXPECT_TRUE(SamePoints(BodyVertices(face2), {WorldPt3(0, 700, 500), WorldPt3(0, 700, 0), WorldPt3(0, 100, 0),
                                                 WorldPt3(0, 100, 50), WorldPt3(0, 0, 50), WorldPt3(0, 0, 500)}));
    EXPECT_EQ(PenOf(face2), 12);
    // Face 3, the other face, the same contour 19 across.
    const CADObject face3 = m[3].GetFirstMember().GetFirstMember();
    EXPECT_TRUE(SamePoints(BodyVertices(face3), {WorldPt3(19, 700, 500), WorldPt3(19, 700, 0), WorldPt3(19, 100, 0),
                                                 WorldPt3(19, 100, 50), WorldPt3(19, 0, 50), WorldPt3(19, 0, 500)}));
    // The notch reaches the bottom: face 1 is narrower, face 0 whole; each end face in its own colours.
    EXPECT_EQ(MinZ(m[5].GetFirstMember()), 50);
    // Index 4 is face 0, the top end, and index 5 is face 1, the bottom end; only the end that the
    // notch reaches loses its first 50.
    EXPECT_EQ(MinZ(m[4].GetFirstMember()), 0);
    for (const int face : {0, 1}) {
        CADObject surface = m[size_t(4 + face)];
        // Goes down through however many groups wrap the face, until the drawn surface itself is
        // reached.
        while (surface.IsGroup())
            surface = surface.GetFirstMember();
        EXPECT_EQ(PenOf(surface), 14 + face) << "face " << face;
    }
}

// A notch of the front between two plain stretches: each stretch and the notch a face, a step strip at each
// of the notch's ends, and faces 2 and 3 following the notched contour.
TEST_F(NotchedSideBoardTest, ANotchInTheMiddleStepsInAndOut)
{
    FakeUnit unit;
    unit.frontTree = {{30, 300, 400}};
    BoxBody b = Side();
    const std::vector<CADObject> m = Members(Build(b, unit));
    ASSERT_EQ(m.size(), 6u);
    const std::vector<CADObject> front = Members(m[0]);
    ASSERT_EQ(front.size(), 5u) << "plain, step, notch, step, plain";
    EXPECT_TRUE(SamePoints(BodyVertices(front[1].GetFirstMember()),
                           {WorldPt3(0, 300, 0), WorldPt3(0, 300, 30), WorldPt3(19, 300, 30), WorldPt3(19, 300, 0)}))
        << "the step into the notch at its lower end";
    for (const WorldPt3& p : BodyVertices(front[2].GetFirstMember()))
        EXPECT_EQ(p.z, 30) << "the notch's face";
    for (const WorldPt3& p : BodyVertices(front[3].GetFirstMember()))
        EXPECT_EQ(p.y, 400) << "the step out at its upper end";
    for (int face : {2, 3}) {
        const double x = face == 2 ? 0 : 19;
        EXPECT_TRUE(SamePoints(BodyVertices(m[size_t(face)].GetFirstMember().GetFirstMember()),
                               {WorldPt3(x, 700, 500), WorldPt3(x, 700, 0), WorldPt3(x, 400, 0), WorldPt3(x, 400, 30),
                                WorldPt3(x, 300, 30), WorldPt3(x, 300, 0), WorldPt3(x, 0, 0), WorldPt3(x, 0, 500)}))
            << "face " << face;
    }
}

// Whether a notch reaches the top is decided without tolerance. Ending at 700 it makes face 0
// start at z 30; ending 1e-9 lower it leaves face 0 whole from z 0. Both construction types must
// agree, and the front slices must stay finite even with a sliver only 1e-9 high above the notch.
TEST_F(NotchedSideBoardTest, ANotchReachingTheTopNarrowsFaceZeroExactly)
{
    struct Case {
        int constructionType;
        double end, faceZeroFrom;
    };
    for (const Case& c : {Case{1, 700, 30}, Case{1, 700 - 1e-9, 0}, Case{0, 700, 30}, Case{0, 700 - 1e-9, 0}}) {
        FakeUnit unit;
        unit.frontTree = {{30, 600, c.end}};
        BoxBody b = Side();
        const std::vector<CADObject> m = Members(Build(b, unit, 0, c.constructionType));
        ASSERT_EQ(m.size(), 6u);
        EXPECT_EQ(MinZ(m[4].GetFirstMember()), c.faceZeroFrom) << c.end << " type " << c.constructionType;
        EXPECT_EQ(MinZ(m[5].GetFirstMember()), 0);
        EXPECT_TRUE(AllFinite(m[0]));
    }
}

// Follows the allowance passed on to the front tree. Side references -2, 0 and -1 ask for a corner
// joint, 'r' for the first and 'l' for the others; joint 'B' then gives the closure thickness of
// 19, and the case with 'G' gives 0. Reference 3 asks for no corner and goes by the node: 19 for
// kind 0, but 0 for kind 1 or where there is no node.
TEST_F(NotchedSideBoardTest, TopAllowance)
{
    struct Case {
        int sideReference;
        char joint;
        bool hasNode;
        int32_t nodeKind;
        double allowance;
        char corner;
    };
    const Case cases[] = {
        {-2, 'B', false, 0, 19, 'r'}, {0, 'B', false, 0, 19, 'l'}, {-1, 'G', false, 0, 0, 'l'},
        {3, 'B', true, 0, 19, 0},     {3, 'B', true, 1, 0, 0},     {3, 'B', false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // A new unit for each case, so that the recorded values start from -1 and 0 again.
        FakeUnit unit;
        unit.joint = c.joint;
        unit.hasNode = c.hasNode;
        unit.nodeKind = c.nodeKind;
        BoxBody b = Side();
        Build(b, unit, c.sideReference);
        EXPECT_EQ(unit.seenAllowance, c.allowance) << c.sideReference << c.hasNode << c.nodeKind;
        EXPECT_EQ(unit.askedCorner, c.corner) << c.sideReference;
    }
}

}  // namespace

namespace {

// Faces 2 and 3 follow the front's notches down the front edge and the back's up the back edge, a back
// notch as much as a front one, whichever end of the board it reaches.
TEST_F(NotchedSideBoardTest, TheProfileFacesFollowTheBackNotchesToo)
{
    struct Case {
        const char* name;
        std::vector<SideNotch> front, back;
        std::vector<WorldPt3> face2;  // from the back's top down the front and up the back; face 3 at x 19
    };
    // Back depths are measured inwards from z 500, so a notch 40 deep lies at 460. A notch inside
    // the edge adds four points; one at the foot or the top replaces the corner there, which is
    // why the contour reaching the top begins at z 460 and not at 500.
    const Case cases[] = {
        {"a back notch in the middle", {}, {{40, 200, 350}},
         {{0, 700, 500}, {0, 700, 0}, {0, 0, 0}, {0, 0, 500}, {0, 200, 500}, {0, 200, 460}, {0, 350, 460},
          {0, 350, 500}}},
        {"a back notch at the foot", {}, {{40, 0, 80}},
         {{0, 700, 500}, {0, 700, 0}, {0, 0, 0}, {0, 0, 460}, {0, 80, 460}, {0, 80, 500}}},
        {"a back notch reaching the top", {}, {{40, 600, 700}},
         {{0, 700, 460}, {0, 700, 0}, {0, 0, 0}, {0, 0, 500}, {0, 600, 500}, {0, 600, 460}}},
        {"a notch on either edge", {{30, 100, 150}}, {{40, 400, 450}},
         {{0, 700, 500}, {0, 700, 0}, {0, 150, 0}, {0, 150, 30}, {0, 100, 30}, {0, 100, 0}, {0, 0, 0}, {0, 0, 500},
          {0, 400, 500}, {0, 400, 460}, {0, 450, 460}, {0, 450, 500}}},
    };
    for (const Case& c : cases) {
        FakeUnit unit;
        unit.frontTree = c.front;
        unit.backTree = c.back;
        BoxBody b = Side();
        const std::vector<CADObject> m = Members(Build(b, unit));
        ASSERT_EQ(m.size(), 6u) << c.name;
        for (int face : {2, 3}) {
            // A copy, because the table holds the points at x 0 and the loop below moves them to
            // 19 for face 3.
            std::vector<WorldPt3> want = c.face2;
            for (WorldPt3& p : want)
                p.x = face == 2 ? 0 : 19;
            EXPECT_TRUE(SamePoints(BodyVertices(m[size_t(face)].GetFirstMember().GetFirstMember()), want))
                << c.name << ", face " << face;
        }
    }
}

}  // namespace
