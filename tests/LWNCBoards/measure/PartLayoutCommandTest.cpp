// The part layout command's refusals before any run, Shift skipping the dimensioning dialog, and the
// label distance of a run by its scale; the first measurable object of a selection.

#include <gtest/gtest.h>

#include <initializer_list>

#include "UiFixture.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/MeasurableObjects.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "model/unit/CarcassRecord.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/records/UnitLinkCheck.h"
#include "sdk/IHostDocument.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostClasses.h"

namespace {

class PartLayoutCommandTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    std::string LastAlert() const
    {
        const auto& records = const_cast<PartLayoutCommandTest*>(this)->alerts().Records();
        return records.empty() ? std::string() : std::string(records.back().text.c_str());
    }
};

TEST_F(PartLayoutCommandTest, ARotatedPlanViewRefuses)
{
    host().application().preferences[HostPreference::kPlanRotation] = 1;
    EXPECT_FALSE(PartLayoutCommand());
    EXPECT_EQ("Derive parts cannot be done from rotated top/plan views.", LastAlert());
}

TEST_F(PartLayoutCommandTest, ASelectionWithoutUnitsRefusesUnlessShiftIsHeld)
{
    EXPECT_FALSE(PartLayoutCommand());
    EXPECT_EQ("Please select at least one unit to perform this operation.", LastAlert());
    env().modifierKeys.shift = true;
    const size_t before = alerts().Records().size();
    EXPECT_TRUE(PartLayoutCommand()) << "no dialog: the stored settings are used";
    EXPECT_EQ(before, alerts().Records().size());
    env().modifierKeys.shift = false;
}

// Two cabinets with one identifier, as a copy leaves them: the measurement asks before it measures, and an
// answer of "Abort" measures nothing and keeps the identifiers.
// The selection's first measurable object, depth first through groups and symbols: a symbol whose definition
// is a cabinet stands for it; whether a selection is all of one plug-in type.
TEST_F(PartLayoutCommandTest, TheFirstMeasurableObjectIsFoundThroughGroupsAndSymbols)
{
    IHostDocument& doc = Host().Document();
    for (const char* type : {"LW KM PIO", "LW Worktop", "LW Custom Part"})
        if (!host().drawing().IsPluginTypeRegistered(type))
            host().drawing().RegisterPluginType(type, {}, nullptr);
    // An object that carries a cabinet's records.
    const auto withUnit = [](MCObjectHandle h) {
        CarcassRecord c(false);
        c.SetName("Unit");
        DataObject stored = CADObject(h).AddDataObject(CuttingListInfo::kObjectTag, CarcassRecord::kSize);
        c.SwapByteOrder();
        c.DataRecord::WriteToObject(stored, CarcassRecord::kSize);
        return h;
    };
    const auto list = [](std::initializer_list<MCObjectHandle> objects) {
        VWObjectList l;
        for (MCObjectHandle h : objects)
            l.Append(VWObjectHandle(h));
        return l;
    };
    const MCObjectHandle cabinet = withUnit(host().drawing().CreatePluginObject("LW KM PIO", WorldPt(0, 0), 0));
    const MCObjectHandle bare = host().drawing().CreatePluginObject("LW KM PIO", WorldPt(0, 0), 0);
    const MCObjectHandle worktop = host().drawing().CreatePluginObject("LW Worktop", WorldPt(0, 0), 0);
    const MCObjectHandle worktop2 = host().drawing().CreatePluginObject("LW Worktop", WorldPt(0, 0), 0);
    const MCObjectHandle custom = host().drawing().CreatePluginObject("LW Custom Part", WorldPt(0, 0), 0);

    // A group in a group.
    const MCObjectHandle outer = doc.CreateGroup(), inner = doc.CreateGroup();
    doc.AddToContainer(doc.CreateGroup(), outer);
    doc.AddToContainer(inner, outer);
    doc.AddToContainer(cabinet, inner);
    EXPECT_EQ(cabinet, FindMeasurableObject(list({bare, outer})));
    // A symbol of a cabinet is its own result; one whose definition holds a cabinet gives that cabinet.
    const MCObjectHandle unitDefinition = withUnit(host().drawing().CreateSymbolDefinition("Unit", nullptr));
    const MCObjectHandle unitSymbol = doc.CreateSymbol(unitDefinition, WorldPt3(0, 0, 0), 0);
    EXPECT_EQ(unitSymbol, FindMeasurableObject(list({unitSymbol})));
    const MCObjectHandle holder = host().drawing().CreateSymbolDefinition("Holder", nullptr);
    doc.AddToContainer(custom, holder);
    EXPECT_EQ(custom, FindMeasurableObject(list({doc.CreateSymbol(holder, WorldPt3(0, 0, 0), 0)})));
    // The first in list order; a plug-in object without a cabinet's records is passed over.
    EXPECT_EQ(worktop, FindMeasurableObject(list({bare, worktop, outer})));
    EXPECT_EQ(nullptr, FindMeasurableObject(list({bare, doc.CreateGroup()})));
    EXPECT_EQ(nullptr, FindMeasurableObject(list({})));

    EXPECT_FALSE(AllObjectsOfType("LW Worktop", list({worktop, cabinet})));
    EXPECT_TRUE(AllObjectsOfType("LW Worktop", list({worktop, worktop2})));
    EXPECT_FALSE(AllObjectsOfType("LW Worktop", list({worktop, outer})));
    EXPECT_TRUE(AllObjectsOfType("LW Worktop", list({})));
}

TEST_F(PartLayoutCommandTest, CopiedUnitsAreCheckedBeforeAnythingIsMeasured)
{
    if (!host().drawing().IsPluginTypeRegistered("LW KM PIO"))
        host().drawing().RegisterPluginType("LW KM PIO", {}, nullptr);
    const char* id = "{11111111-2222-3333-4444-555555555555}";
    std::vector<MCObjectHandle> cabinets;
    for (const char* name : {"One", "Copy"}) {
        MCObjectHandle h = host().drawing().CreatePluginObject("LW KM PIO", WorldPt(0, 0), 0);
        CarcassRecord c(false);
        c.SetName(name);
        c.SetUnitId(id);
        DataObject stored = CADObject(h).AddDataObject(CuttingListInfo::kObjectTag, CarcassRecord::kSize);
        c.SwapByteOrder();
        c.DataRecord::WriteToObject(stored, CarcassRecord::kSize);
        c.SwapByteOrder();
        Host().Document().SetSelected(h, true);
        cabinets.push_back(h);
    }
    alerts().QueueAnswer(0);  // "Abort"
    bool selectionOk = true;
    EXPECT_EQ(nullptr, MeasureSelectedCabinets(nullptr, TXString(), selectionOk));
    EXPECT_FALSE(selectionOk);
    size_t questions = 0;
    for (const AlertRecord& r : alerts().Records())
        questions += r.buttons.empty() ? 0 : 1;
    EXPECT_EQ(1u, questions);
    for (MCObjectHandle h : cabinets) {
        TXString stored;
        ASSERT_TRUE(ReadUnitIdOfObject(h, stored));
        EXPECT_STREQ(id, stored.c_str());
    }
}

// A door of 600 x 400 x 19 on the active layer, in a class of its own (a board of no class is left out):
// six faces and its cutting-list record.
MCObjectHandle MakeDoor()
{
    IHostDocument& doc = Host().Document();
    const WorldPt3 faces[6][4] = {
        {{0, 0, 0}, {600, 0, 0}, {600, 0, 400}, {0, 0, 400}},
        {{0, 19, 0}, {600, 19, 0}, {600, 19, 400}, {0, 19, 400}},
        {{0, 0, 400}, {600, 0, 400}, {600, 19, 400}, {0, 19, 400}},
        {{0, 0, 0}, {600, 0, 0}, {600, 19, 0}, {0, 19, 0}},
        {{0, 0, 0}, {0, 19, 0}, {0, 19, 400}, {0, 0, 400}},
        {{600, 0, 0}, {600, 19, 0}, {600, 19, 400}, {600, 0, 400}},
    };
    MCObjectHandle group = doc.CreateGroup();
    IHostClasses& classes = Host().Classes();
    const int32_t doorClass = classes.FindClass("Door") >= 0 ? classes.FindClass("Door") : classes.CreateClass("Door");
    doc.SetClassIndex(group, doorClass);
    for (const auto& face : faces) {
        MCObjectHandle p = doc.Create3DPolygon();
        for (const WorldPt3& v : face)
            doc.Add3DVertex(p, v, true);
        doc.AddToContainer(p, group);
    }
    CuttingListInfo record;
    record.SetPartType(3);
    record.SetQuantity(1);
    DataObject data = record.CreateDataObject();
    data.AttachTo(CADObject(group));
    return group;
}

TEST_F(PartLayoutCommandTest, AScaleOf15WidensTheLabelDistance)
{
    RegisterNCObjectTypes();
    // The catalogue import at the first article lookup makes the import log table alone.
    for (const TXString& name : SQLAllTablesList::TableNames())
        RegisterSQLTableClass(name, nullptr);
    MakeDoor();
    // The run leaves its first output layer active: each run is given the door's layer.
    const MCObjectHandle drawing = Host().Classes().ActiveLayer();
    for (const double scale : {14.9, 15.0}) {
        MeasureKM measure;
        measure.BemassStab = scale;
        measure.Run(true, drawing);
        // A door is neither a carcass nor a plinth or scribe board: its layer is the unit's third.
        const MCObjectHandle layer = measure.GetOutputLayer(2);
        ASSERT_NE(nullptr, layer) << scale;
        EXPECT_EQ(nullptr, Host().Document().FirstMember(measure.GetOutputLayer(0))) << scale;
        const MCObjectHandle group = Host().Document().FirstMember(layer);
        ASSERT_NE(nullptr, group) << "the door's workpiece group";
        EXPECT_EQ(nullptr, Host().Document().NextObject(group));
        EXPECT_EQ(scale < 15 ? 40 : 60, measure.LabelDistance) << scale;
    }
    ResetSQLTableClasses();
}

// The board skipped is the one of the class that stands for no class, whatever index the drawing gave
// that class; a board of host class 101 is laid out like any other.
TEST_F(PartLayoutCommandTest, OnlyABoardOfNoClassIsLeftOut)
{
    RegisterNCObjectTypes();
    for (const TXString& name : SQLAllTablesList::TableNames())
        RegisterSQLTableClass(name, nullptr);
    IHostClasses& classes = Host().Classes();
    int32_t classIndex = 0;
    while (classes.GetClassCount() <= 101)
        classIndex = classes.CreateClass(TXString("Class ") + TXString::FromInt(classes.GetClassCount()));
    ASSERT_EQ(101, classIndex);
    for (const bool noClass : {true, false}) {
        const MCObjectHandle door = MakeDoor();
        Host().Document().SetClassIndex(door, noClass ? 0 : 101);
        const MCObjectHandle drawing = Host().Classes().ActiveLayer();
        MeasureKM measure;
        measure.Run(true, drawing);
        const MCObjectHandle layer = measure.GetOutputLayer(2);
        const bool laidOut = layer && Host().Document().FirstMember(layer);
        EXPECT_EQ(!noClass, laidOut) << (noClass ? "a board of no class" : "a board of host class 101");
        Host().Document().DeleteObject(door, false);
    }
    ResetSQLTableClasses();
}

}  // namespace
