/*
 * Checks the line that AddOpeningTriangles draws for each opening type of a box body, the class it
 * gets and the bodies that yield no line. The fixture registers a fake classes manager with the
 * host, Draw collects what one call put into a group, and Vertices reads the points back. The fake
 * creates its class in the host's own class table, where the tests look it up by name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BodyFixtures.h"
#include "HostFixture.h"
#include "hostobjects/objects/CADObject.h"
#include "bodies/IClassesManager.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"

namespace {

// The classes manager as far as the opening symbol asks it: class 15 is "LW-Opening Triangles".
class FakeClassesManager : public IClassesManager {
public:
    // Shared pointers own the fake, so the counts are constants and Release deletes nothing.
    int32_t AddRef() override { return 1; }
    int32_t Release() override { return 0; }
    int32_t CreateClass(int32_t number) override
    {
        // Counts calls, not new classes: a repeated request for 15 finds the name present and adds
        // no second class, yet still counts.
        ++created;
        if (number == 15 && Host().Classes().FindClass(kName) == -1)
            Host().Classes().CreateClass(kName);
        return 0;
    }
    int32_t AssignClassByName(MCObjectHandle, const TXString&) override { return 0; }
    int32_t AssignClassByIndex(MCObjectHandle, int32_t) override { return 0; }
    TXString GetClassName(int32_t number) override { return number == 15 ? kName : ""; }
    int32_t CreateNamedClass(const TXString&, int32_t) override { return -1; }
    // Gives -1 for class 15 until CreateClass(15) has run.
    int32_t GetClass(int32_t number) override { return number == 15 ? Host().Classes().FindClass(kName) : 0; }
    int32_t GetClassNames(TXStringArray&) override { return 0; }

    static constexpr const char* kName = "LW-Opening Triangles";
    int created = 0;
};

std::vector<WorldPt3> Vertices(const CADObject& object)
{
    WorldPt3 points[16];
    const int n = object.GetVertices(16, points);
    return std::vector<WorldPt3>(points, points + n);
}

class BoxBodyOpeningTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        fManager = std::make_shared<FakeClassesManager>();
        // The lambda holds a copy of the pointer, so the host hands out the same object whose
        // counter the tests read.
        host().RegisterInterface(IID_ClassesManager, [m = fManager]() -> std::shared_ptr<IVWUnknown> { return m; });
    }

    // A door 400 wide (x) and 700 high (y), 19 thick (z) with face 4 at z 0.
    static BoxBody Door() { return MakeBox(0, 400, 0, 700, 0, 19); }

    std::vector<CADObject> Draw(const BoxBody& body, int type)
    {
        CADObjectGroup group;
        body.AddOpeningTriangles(1, group, type);
        std::vector<CADObject> out;
        for (CADObject m = group.GetFirstMember(); m.IsValid(); m = group.GetNextObject(m))
            out.push_back(m);
        return out;
    }

    std::shared_ptr<FakeClassesManager> fManager;
};

TEST_F(BoxBodyOpeningTest, FiguresByOpeningType)
{
    // Host points are (x, z, y); the figure lies 0.02 outside face 4.
    const double z = -0.02;
    // Edge 0 ends at body point (400, 700, 0), which becomes e0 = (400, -0.02, 700).
    const WorldPt3 s0(0, z, 700), e0(400, z, 700), s1(0, z, 0), e1(400, z, 0);
    const WorldPt3 endMiddle(400, z, 350), startMiddle(0, z, 350);
    // The order of points counts. Type 5 runs both diagonals, joined along the upper edge; type 6
    // runs two triangles, joined along the lower edge from s1 to e1.
    const struct {
        int type;
        std::vector<WorldPt3> points;
    } cases[] = {
        {1, {s1, endMiddle, s0}},
        {3, {s1, endMiddle, s0}},
        {4, {s1, endMiddle, s0}},
        {2, {e1, startMiddle, e0}},
        {5, {s1, e0, s0, e1}},
        {6, {s0, endMiddle, s1, e1, startMiddle, e0}},
    };
    for (const auto& k : cases) {
        const std::vector<CADObject> members = Draw(Door(), k.type);
        // Must stop the test here, as members[0] is read next.
        ASSERT_EQ(members.size(), 1u) << k.type;
        const CADObject& polyline = members[0];
        EXPECT_TRUE(polyline.Is3DPolygon());
        EXPECT_EQ(Vertices(polyline), k.points) << k.type;
        EXPECT_FALSE(Host().Document().IsClosed(polyline.GetHandle())) << "an open line";
        const int32_t index = Host().Document().GetClassIndex(polyline.GetHandle());
        EXPECT_EQ(std::string(Host().Classes().GetClassName(index).c_str()), FakeClassesManager::kName);
    }
    EXPECT_GT(fManager->created, 0);
}

TEST_F(BoxBodyOpeningTest, NothingForTypeZeroOrABentUpperEdge)
{
    EXPECT_TRUE(Draw(Door(), 0).empty());
    BoxBody bent = Door();
    // The ends match the plain door's; only the extra segment over y 750 differs.
    EdgeLine3D top(WorldPt3(0, 700, 0), WorldPt3(200, 750, 0));
    top.AppendSegment(Segment3D(WorldPt3(200, 750, 0), WorldPt3(400, 700, 0)), false);
    bent.SetEdgeLine0(top);
    EXPECT_TRUE(Draw(bent, 1).empty());
    BoxBody flat = Door();
    // The lower edge has no length here, its start and end being the same point.
    flat.SetEdgeLine1(EdgeLine3D(WorldPt3(5, 0, 0), WorldPt3(5, 0, 0)));
    EXPECT_TRUE(Draw(flat, 6).empty());
    // The manager is not even asked for the class when nothing is drawn.
    EXPECT_EQ(fManager->created, 0);
}

TEST_F(BoxBodyOpeningTest, WithoutTheClassesManagerTheLineIsStillAdded)
{
    // Takes the place of the factory from SetUp, so a query for the manager now yields null.
    host().RegisterInterface(IID_ClassesManager, []() -> std::shared_ptr<IVWUnknown> { return nullptr; });
    const std::vector<CADObject> members = Draw(Door(), 1);
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(Vertices(members[0]).size(), 3u);
    EXPECT_EQ(Host().Classes().FindClass(FakeClassesManager::kName), -1);
}

}  // namespace
