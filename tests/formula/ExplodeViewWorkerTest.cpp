// The exploded view of a cabinet: which of its objects move, by how much, and where the cabinet goes.
// Parts are 3-D loci (their centre is their point) carrying cutting-list records, in the classes of the
// closet class table.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "FormulaFixture.h"
#include "core/files/ProgramFolders.h"
#include "formula/ExplodeViewWorker.h"
#include "hostobjects/objects/CADObject.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/records/DediroVedodir.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"

namespace {

void ExpectAt(MCObjectHandle h, double x, double y, double z, const char* what)
{
    const WorldPt3 c = ExplodeCentre(h);
    EXPECT_NEAR(x, c.x, 1e-9) << what;
    EXPECT_NEAR(y, c.y, 1e-9) << what;
    EXPECT_NEAR(z, c.z, 1e-9) << what;
}

class ExplodeViewWorkerTest : public FormulaFixture {
protected:
    void SetUp() override
    {
        FormulaFixture::SetUp();
        ResetProgramFolders();
        SetUpProgramFolders();
        WriteFileBytes(userDir() / "lw" / "LW Resources" / "Configurations" / "Classes.txt",
                       "Prefix:LW-\r\nTuer:LW-Door\r\nSchublade-Front:LW-Drawer front\r\nAuszug:LW-Runner\r\n");
        carcass = Host().Classes().CreateClass("LW-Carcass");
        door = DediroVedodir::Instance()->GetClassID(21, true);
        drawer = DediroVedodir::Instance()->GetClassID(34, true);
        ASSERT_GT(door, 0);
        ASSERT_GT(drawer, 0);
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        FormulaFixture::TearDown();
    }
    IHostDocument& doc() { return Host().Document(); }
    MCObjectHandle Group(MCObjectHandle into, int32_t classIndex)
    {
        MCObjectHandle g = doc().CreateGroup();
        doc().SetClassIndex(g, classIndex);
        if (into)
            doc().AddToContainer(g, into);
        return g;
    }
    // A part: a point with a cutting-list record, or without one.
    MCObjectHandle Part(MCObjectHandle into, int32_t classIndex, const WorldPt3& at, bool recorded = true)
    {
        MCObjectHandle h = doc().CreateLocus3D(at);
        doc().SetClassIndex(h, classIndex);
        if (recorded) {
            CNCInfo nc;
            WriteCuttingListInfo(CADObject(h), CuttingListInfo(), nc);
        }
        if (into)
            doc().AddToContainer(h, into);
        return h;
    }
    int32_t carcass = -1, door = -1, drawer = -1;
};

// A cabinet centred at the origin: a side, a door of panel and handle, a drawer front with its knob.
TEST_F(ExplodeViewWorkerTest, DoorAndDrawerModes)
{
    struct Case {
        int32_t doorMode, drawerMode;
        WorldPt3 panel, handle, front, knob;
    };
    // Door centre (10, -200, 0), drawer centre (0, 20, 300); the cabinet's centre is the origin.
    const Case cases[] = {
        // Grouped: the element moves by half its centre's offset, its members with it.
        {ExplodeViewWorker::kGrouped, ExplodeViewWorker::kGrouped,
         {5, -300, 0}, {25, -300, 0}, {0, 10, 450}, {0, 50, 450}},
        // Exploded: the element stays; its recorded members of its class move each by half its own offset.
        {ExplodeViewWorker::kExplode, ExplodeViewWorker::kExplode,
         {0, -300, 0}, {30, -300, 0}, {0, 0, 450}, {0, 60, 450}},
        // Separate centre: the element moves, then its members spread around its new centre.
        {ExplodeViewWorker::kSeparateCenter, ExplodeViewWorker::kSeparateCenter,
         {5 - 5, -300, 0}, {25 + 5, -300, 0}, {0, 0, 450}, {0, 40 + 20, 450}},
    };
    for (const Case& c : cases) {
        MCObjectHandle cabinet = Group(nullptr, carcass);
        MCObjectHandle side = Part(cabinet, carcass, {-300, 0, 0});
        Part(cabinet, carcass, {300, 0, 0});
        MCObjectHandle doorGroup = Group(cabinet, door);
        MCObjectHandle panel = Part(doorGroup, door, {0, -200, 0});
        MCObjectHandle handle = Part(doorGroup, door, {20, -200, 0});
        MCObjectHandle drawerGroup = Group(cabinet, drawer);
        MCObjectHandle front = Part(drawerGroup, drawer, {0, 0, 300});
        MCObjectHandle knob = Part(drawerGroup, drawer, {0, 40, 300});
        Part(cabinet, carcass, {0, 0, -300});
        Part(cabinet, carcass, {0, 200, 0});

        ExplodeViewWorker worker(cabinet);
        worker.SetDoorMode(c.doorMode);
        worker.SetDrawerMode(c.drawerMode);
        worker.Run();
        ExpectAt(side, -450, 0, 0, "a carcass part moves half its distance further out");
        ExpectAt(panel, c.panel.x, c.panel.y, c.panel.z, "panel");
        ExpectAt(handle, c.handle.x, c.handle.y, c.handle.z, "handle");
        ExpectAt(front, c.front.x, c.front.y, c.front.z, "drawer front");
        ExpectAt(knob, c.knob.x, c.knob.y, c.knob.z, "knob");
        EXPECT_EQ(doorGroup, doc().ParentObject(panel)) << "members stay members";
        doc().DeleteObject(cabinet, false);
    }
}

// Which objects are passed over: parts without records, the none class, a "none" class name below the
// top, a mode outside 0 to 2.
TEST_F(ExplodeViewWorkerTest, WhatStaysWhereItIs)
{
    MCObjectHandle cabinet = Group(nullptr, carcass);
    Part(cabinet, carcass, {-100, 0, 0});
    Part(cabinet, carcass, {100, 0, 0});
    Part(cabinet, carcass, {0, 0, 200});
    MCObjectHandle bare = Part(cabinet, carcass, {0, 80, 0}, false);
    MCObjectHandle unclassed = Part(cabinet, kNoneClassIndex, {0, -80, 0});
    // A symbol in the none class moves.
    MCObjectHandle definition = Host().Resources().CreateSymbolDefinition("Bin");
    MCObjectHandle binPart = doc().CreateLocus3D({0, 0, 0});
    doc().AddToContainer(binPart, definition);
    MCObjectHandle bin = doc().CreateSymbol(definition, {0, 0, 60}, 0);
    ASSERT_NE(nullptr, bin);
    doc().SetClassIndex(bin, kNoneClassIndex);
    doc().AddToContainer(bin, cabinet);
    // "Keine" below the top: moved as a part of the cabinet's own class would be, its members not visited.
    const int32_t keine = Host().Classes().CreateClass("Keine");
    MCObjectHandle outer = Group(cabinet, carcass);
    MCObjectHandle named = Group(outer, carcass);
    Part(named, carcass, {0, 0, -40});
    MCObjectHandle keineGroup = Group(outer, keine);
    MCObjectHandle keinePart = Part(keineGroup, keine, {0, 0, -200});

    ExplodeViewWorker worker(cabinet);
    worker.SetDoorMode(7);
    worker.Run();
    ExpectAt(bare, 0, 80, 0, "a part without a record");
    ExpectAt(unclassed, 0, -80, 0, "a part of the none class");
    ExpectAt(bin, 0, 0, 90, "a symbol of the none class");
    // outer (centre (0,0,-120)) moves -60; its "Keine" member is not of its class and stays on it.
    ExpectAt(keinePart, 0, 0, -260, "below a moved group, a part of another class");

    // A "Keine" class at the top is walked; below the top it ends the walk.
    MCObjectHandle top = Group(nullptr, keine);
    Part(top, keine, {100, 0, 0});
    MCObjectHandle inner = Group(top, keine);
    MCObjectHandle innerA = Part(inner, keine, {-100, 0, 0});
    Part(inner, keine, {-300, 0, 0});
    ExplodeViewWorker second(top);
    second.Run();
    // top's centre (-100, 0, 0); inner (centre -200) moves -50; its members are not visited.
    ExpectAt(innerA, -150, 0, 0, "members of a class named none");
}

TEST_F(ExplodeViewWorkerTest, TargetLayer)
{
    IHostClasses& classes = Host().Classes();
    MCObjectHandle active = classes.ActiveLayer();
    ObjectVariable scale;
    scale.kind = ObjectVariable::kReal;
    scale.realValue = 25;
    doc().SetObjectVariable(active, LayerVariable::kScale, scale);
    MCObjectHandle existing = classes.CreateLayer("Explode");
    MCObjectHandle cabinet = Group(nullptr, carcass);
    Part(cabinet, carcass, {10, 0, 0});

    ExplodeViewWorker reuse(cabinet);
    reuse.PrepareTargetLayer("Explode");
    EXPECT_EQ(existing, reuse.GetTargetLayer());
    EXPECT_EQ(ObjectVariable::kEmpty, doc().GetObjectVariable(existing, LayerVariable::kProperty153).kind);
    reuse.Run();
    EXPECT_EQ(existing, doc().ParentObject(cabinet));
    EXPECT_EQ(active, classes.ActiveLayer());

    ExplodeViewWorker fresh(cabinet);
    const std::string longName = std::string(62, 'x') + "\xC3\xA9" + "tail";
    fresh.PrepareTargetLayer(TXString(longName));
    MCObjectHandle made = fresh.GetTargetLayer();
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(std::string(62, 'x'), doc().GetObjectName(made).bytes()) << "cut before the split character";
    EXPECT_EQ(25.0, doc().GetObjectVariable(made, LayerVariable::kScale).realValue);
    EXPECT_EQ(-1, doc().GetObjectVariable(made, LayerVariable::kProperty153).longValue);
    EXPECT_EQ(active, classes.ActiveLayer()) << "the layer active before stays active";
    fresh.Run();
    EXPECT_EQ(made, doc().ParentObject(cabinet));

    ExplodeViewWorker unnamed(cabinet);
    unnamed.PrepareTargetLayer("");
    EXPECT_EQ(active, unnamed.GetTargetLayer());
    unnamed.Run();
    EXPECT_EQ(active, doc().ParentObject(cabinet));
}

TEST_F(ExplodeViewWorkerTest, CentresRecordsAndDepth)
{
    MCObjectHandle empty = doc().CreateGroup();
    ExpectAt(empty, 0, 0, 0, "an empty cube counts as the origin");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ExpectAt(doc().CreateLocus3D({nan, 5, 5}), 0, 0, 0, "so does a cube that is not finite");
    EXPECT_FALSE(ContainsCuttingListRecord(nullptr));

    // A chain deeper than the walk goes, in two classes by turns so that no group moves: the walk ends,
    // and the record at its bottom is out of reach of the test too.
    const int32_t other = Host().Classes().CreateClass("LW-Other");
    MCObjectHandle root = Group(nullptr, carcass);
    MCObjectHandle at = root;
    std::vector<MCObjectHandle> chain;
    for (int i = 0; i < ExplodeViewWorker::kMaxDepth + 5; ++i)
        chain.push_back(at = Group(at, i % 2 == 0 ? other : carcass));
    MCObjectHandle deep = Part(at, other, {100, 0, 0});
    MCObjectHandle near = Part(root, carcass, {-100, 0, 0});
    EXPECT_TRUE(ContainsCuttingListRecord(chain[20]));
    EXPECT_FALSE(ContainsCuttingListRecord(chain[0]));
    // The walk reaches objects down to its depth and none below: the part stands kMaxDepth below chain[5]
    // and one more below chain[4].
    EXPECT_TRUE(ContainsCuttingListRecord(chain[5]));
    EXPECT_FALSE(ContainsCuttingListRecord(chain[4]));
    EXPECT_TRUE(ContainsCuttingListRecord(root)) << "its own part";
    ExplodeViewWorker worker(root);
    worker.Run();
    ExpectAt(near, -150, 0, 0, "a part of the cabinet's class");
    ExpectAt(deep, 100, 0, 0, "below the walk's depth");
}

}  // namespace
