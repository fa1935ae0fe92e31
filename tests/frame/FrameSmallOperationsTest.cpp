/*
 * Runs small helpers of the frame code against the fixture's test host: key states, cleanup after
 * an import, collecting units, searching symbols, the data bar field and the exploded view. A test
 * builds its objects through d(), sets keys and clock through env(), calls the helper and reads
 * the outcome back from the drawing or from a recording stub. Plug-in types, the explosion handler
 * and interfaces have to be registered before the objects or calls that depend on them. The tools
 * stub lives on its test's stack, so the host must let go of it before that test ends.
 */
#include "FrameFixture.h"

#include <cstring>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "formula/ExplodeViewWorker.h"
#include "frame/DataBarField.h"
#include "frame/FrameExplosionRegistration.h"
#include "frame/ImportedResourceCleanup.h"
#include "frame/FrameHostServices.h"
#include "frame/FrameObjectUtilities.h"
#include "LWNCBoards/export/KeyStates.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/records/UnitObjectList.h"
#include "model/partlists/CuttingListInfo.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostTools.h"
#include "sdk/IResourceTextAccess.h"

namespace {

using FrameSmallOperationsTest = FrameFixture;

// The data bar of a tool: fields by id with their label and shown value.
class DataBarTools : public IHostTools {
public:
    // An id is the one-based position of the field: the first label gets id 1 and sits at index 0
    // of both vectors. That leaves 0 free to mean that no field exists. Both vectors must grow
    // together, or the id would find a label without a value.
    int32_t AddDataBarField(const TXString& label) override
    {
        labels.push_back(label);
        values.emplace_back();
        return int32_t(labels.size());
    }
    bool ActivateDataBarField(int32_t id) override { active = id; return true; }
    // The id must be one AddDataBarField returned, because id - 1 is used as the index directly.
    bool SetDataBarValue(int32_t id, const TXString& v) override { values[size_t(id - 1)] = v; return true; }
    bool SetDataBarLabel(int32_t id, const TXString& l) override { labels[size_t(id - 1)] = l; return true; }
    // Only notes the id and keeps the label and value, so the positions behind the other ids do
    // not shift and a test can still read what the field last showed.
    bool RemoveDataBarField(int32_t id) override { removed.push_back(id); return true; }
    std::vector<TXString> labels, values;
    std::vector<int32_t> removed;
    int32_t active = -1;
};

// Answers from the resource string library, so the labels a test sees, such as "Width:", come from
// the same lookup as GetResourceString.
class LibraryTexts : public IResourceTextAccess {
public:
    TXString GetText(int16_t list, int16_t index) override { return GetResourceString(list, index); }
};

// Gives an object a cutting list record of the given part kind, hung on it as an auxiliary object.
// The import cleanup decides by this kind whether a new symbol may go.
void AttachPartRecord(MCObjectHandle owner, int16_t partKind)
{
    CuttingListInfo record;
    record.SetPartType(partKind);
    DataObject data = record.CreateDataObject();
    Host().Records().AttachAux(data.GetHandle(), owner);
}

}  // namespace

TEST_F(FrameSmallOperationsTest, ModifierKeysAndHostVariable460)
{
    env().modifierKeys.control = true;
    env().modifierKeys.shift = true;
    // 0x8001 has the top and the lowest bit set, as the Windows key state calls report a pressed
    // key. As int16_t it is -32767, so without the cast the int 32769 would never compare equal.
    EXPECT_EQ(int16_t(0x8001), GetControlKeyState());
    EXPECT_EQ(int16_t(0x8001), GetShiftKeyState());
    EXPECT_EQ(0, GetAltKeyState());
    EXPECT_EQ(0, GetSpaceKeyState());
    // Control is held at this point, so a 0 here also shows that Control is not reported as
    // Command.
    EXPECT_EQ(0, GetCommandKeyState());
    env().modifierKeys.option = true;
    env().modifierKeys.space = true;
    EXPECT_EQ(int16_t(0x8001), GetAltKeyState());
    EXPECT_EQ(int16_t(0x8001), GetSpaceKeyState());

    // Neither 0 nor 1, so a read that leaves the variable untouched cannot pass for a result.
    int32_t value = -1;
    HostVariable460On();
    ASSERT_TRUE(Host().Application().GetProgramVariable(460, value));
    EXPECT_EQ(1, value);
    HostVariable460Off();
    Host().Application().GetProgramVariable(460, value);
    EXPECT_EQ(0, value);

    // The clock has to be replaced before StartRunTimer, which takes its start time from it.
    env().clock = [] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(1500)); };
    StartRunTimer();
    EXPECT_EQ(1500, GetRunTimerStart().unixMilliseconds);
    // File time counts from 1601, which lies 11644473600 seconds before the Unix epoch:
    // 11644473600000 + 1500 = 11644473601500 milliseconds.
    EXPECT_EQ(11644473601500LL, GetRunTimerStart().fileTimeMilliseconds);
}

TEST_F(FrameSmallOperationsTest, ImportedSymbolsGoExceptHandles)
{
    d().CreateSymbolDefinition("Kept", nullptr);
    {
        // Nothing is created between construction and TakeAfter, so there are no new symbols and
        // the removal must leave the drawing alone.
        ImportedResourceCleanup nothing;
        nothing.TakeAfter();
        nothing.RemoveNewResources();
        EXPECT_NE(nullptr, d().GetNamedObject("Kept"));
    }
    // Construction marks the state before the import and TakeAfter the state after it. Only
    // symbols created between the two count as new, so moving this line below a creation would
    // protect that symbol.
    ImportedResourceCleanup cleanup;
    d().CreateSymbolDefinition("Imported", nullptr);
    // A part of another kind goes too.
    AttachPartRecord(d().CreateSymbolDefinition("Imported part", nullptr), 5);
    MCObjectHandle handle = d().CreateSymbolDefinition("Handle", nullptr);
    // Kind 1003 on the symbol itself is enough to keep it, whereas kind 5 above does not protect
    // its symbol.
    AttachPartRecord(handle, 1003);
    MCObjectHandle profile = d().CreateSymbolDefinition("Handle Profile", nullptr);
    // Here the record hangs on a group inside the symbol, not on the symbol, so the cleanup has to
    // look at the contents to find kind 1022 and keep the definition.
    MCObjectHandle inside = d().CreateGroup();
    d().AddToContainer(inside, profile);
    AttachPartRecord(inside, 1022);
    cleanup.TakeAfter();
    cleanup.RemoveNewResources();
    EXPECT_EQ(nullptr, d().GetNamedObject("Imported"));
    EXPECT_EQ(nullptr, d().GetNamedObject("Imported part"));
    EXPECT_NE(nullptr, d().GetNamedObject("Handle"));
    EXPECT_NE(nullptr, d().GetNamedObject("Handle Profile"));
    EXPECT_NE(nullptr, d().GetNamedObject("Kept"));
}

TEST_F(FrameSmallOperationsTest, UnitObjectListHoldsFramesCabinetsAndWorkpieces)
{
    RegisterFrameType();
    d().RegisterPluginType("LW KM PIO", {{"Width", RecordFieldType::kCoordDisp, "600"}}, nullptr);
    d().RegisterPluginType("LW NC Workpiece Rectangle", {{"Width", RecordFieldType::kCoordDisp, "600"}}, nullptr);
    d().RegisterPluginType("LW Other", {{"Width", RecordFieldType::kCoordDisp, "600"}}, nullptr);
    MCObjectHandle frame = MakeRectFrame(100, 50);
    MCObjectHandle unit = d().CreatePluginObject("LW KM PIO", WorldPt(0, 0), 0);
    // This record is what sets the first "LW KM PIO" apart from the second one created below,
    // which has none and is left out of the list.
    MCObjectHandle carcass = d().NewDataObject(unit, MakeTag('F', 'R', 'C', 'L'), kDataObjectPrefixSize + 64);
    const uint8_t tag[4] = {'B', 'O', 'X', 'X'};
    // The payload starts behind the data object's prefix, so the four tag bytes go there; writing
    // at offset 0 would overwrite the prefix.
    std::memcpy(d().GetDataObjectBytes(carcass) + kDataObjectPrefixSize, tag, 4);
    MCObjectHandle workpiece = d().CreatePluginObject("LW NC Workpiece Rectangle", WorldPt(0, 0), 0);
    d().CreatePluginObject("LW Other", WorldPt(0, 0), 0);
    d().CreatePluginObject("LW KM PIO", WorldPt(0, 0), 0);
    MCObjectHandle group = d().CreateGroup();
    d().AddToContainer(d().CreateRectangle(WorldRect(1, 0, 0, 1)), group);

    // The list is filled on construction, so every object must exist by now. Of the plug-in
    // objects made above, the one of type "LW Other" and the unit without a carcass record are
    // missing, and the rest keep their creation order.
    const UnitObjectList list(TraversalCode::kDrawingAndSymbols);
    ASSERT_EQ(3, list.GetCount());
    EXPECT_EQ(frame, list.GetAt(0));
    EXPECT_EQ(unit, list.GetAt(1));
    EXPECT_EQ(workpiece, list.GetAt(2));
    EXPECT_FALSE(IsUnitLikeObject(group));
}

TEST_F(FrameSmallOperationsTest, FirstDrawableOfASymbol)
{
    MCObjectHandle a = d().CreateSymbolDefinition("A", nullptr);
    d().AddToContainer(d().CreateText(WorldPt(0, 0), "label"), a);
    MCObjectHandle polygon = d().CreatePolygon();
    d().AddToContainer(polygon, a);
    // The text comes first in the symbol but is no path, so the search goes on to the polygon.
    EXPECT_EQ(polygon, FindFirstDrawable(a).GetHandle());

    MCObjectHandle b = d().CreateSymbolDefinition("B", nullptr);
    MCObjectHandle group = d().CreateGroup();
    d().AddToContainer(d().CreateText(WorldPt(0, 0), "label"), group);
    d().AddToContainer(group, b);
    d().AddToContainer(d().CreatePolygon(), b);
    // The search commits to the first group it meets. This group holds only a text, so the result
    // is null although a polygon follows the group in the symbol.
    EXPECT_EQ(nullptr, FindFirstDrawable(b).GetHandle());

    MCObjectHandle c = d().CreateSymbolDefinition("C", nullptr);
    MCObjectHandle inner = d().CreateGroup();
    MCObjectHandle rect = d().CreateRectangle(WorldRect(1, 0, 0, 1));
    d().AddToContainer(rect, inner);
    d().AddToContainer(inner, c);
    // The result is the rectangle inside the group, not the group itself.
    EXPECT_EQ(rect, FindFirstDrawable(c).GetHandle());
}

// A profile's section is its first path: a rectangle, a polygon, a rounded rectangle, a polyline, a 3-D
// polygon or a 3-D curve; a line, an oval, an arc or a text is passed over.
TEST_F(FrameSmallOperationsTest, TheKindsOfObjectAProfilesSectionCanBe)
{
    using namespace ObjectType;
    const struct {
        int16_t type;
        bool section;
    } cases[] = {{kLine, false},      {kRectangle, true}, {kOval, false},     {kPolygon, true},
                 {kArc, false},       {kText, false},     {kRoundRect, true}, {kPolyline, true},
                 {kPolygon3D, true},  {kCurve3D, true}};
    int n = 0;
    for (const auto& c : cases) {
        // The running number keeps the symbol names distinct, and a fresh symbol per case means
        // its one shape alone decides the result.
        MCObjectHandle symbol = d().CreateSymbolDefinition(TXString("Profile ") << ++n, nullptr);
        MCObjectHandle shape = d().CreatePlainObject(c.type);
        d().AddToContainer(shape, symbol);
        EXPECT_EQ(c.section, IsPathKind(VWObjectHandle(shape))) << c.type;
        EXPECT_EQ(c.section ? shape : nullptr, FindFirstDrawable(symbol).GetHandle()) << c.type;
    }
}

TEST_F(FrameSmallOperationsTest, DataBarFieldLabelsValuesAndTypedValue)
{
    DataBarTools tools;
    host().SetTools(&tools);
    auto texts = std::make_shared<LibraryTexts>();
    // The factory holds its own reference and hands out the same object on each request.
    host().RegisterInterface(IResourceTextAccess::kIID, [texts]() -> std::shared_ptr<IVWUnknown> { return texts; });

    // A field not yet created touches no field of the data bar.
    DataBarField unused;
    EXPECT_EQ(0, unused.GetFieldId());
    unused.HandleEvent(DataBarField::kSetup, nullptr, 3);
    unused.HandleEvent(DataBarField::kShowValue, nullptr, 0);
    EXPECT_TRUE(tools.labels.empty());

    DataBarField field;
    EXPECT_TRUE(field.Create(0));
    ASSERT_EQ(1, field.GetFieldId());
    EXPECT_EQ("Width:", tools.labels[0]);
    // The last argument selects what the field measures and so its label: 0 is the width, 3 the
    // depth, 5 the height, and 6 has no label.
    field.HandleEvent(DataBarField::kSetup, nullptr, 3);
    EXPECT_EQ("Depth:", tools.labels[0]);
    field.HandleEvent(DataBarField::kSetup, nullptr, 5);
    EXPECT_EQ("Height:", tools.labels[0]);
    field.HandleEvent(DataBarField::kSetup, nullptr, 6);
    EXPECT_EQ("", tools.labels[0]);

    field.HandleEvent(DataBarField::kSetup, nullptr, 0);
    field.HandleEvent(DataBarField::kShowValue, nullptr, 0);
    EXPECT_EQ("", tools.values[0]);  // no values yet
    // Selection 0 shows the first of the three values. It is shown without its sign, so -250
    // appears as the text for 250.
    field.SetValues(-250, 300, 700);
    field.SetHasValues(true);
    field.HandleEvent(DataBarField::kShowValue, nullptr, 0);
    EXPECT_EQ(Host().Units().LengthToDimensionText(250), tools.values[0]);

    DataBarEventData typed{1, "125"};
    field.HandleEvent(DataBarField::kTakeTypedValue, &typed, 0);
    ASSERT_TRUE(field.HasTypedValue());
    EXPECT_EQ(125, field.GetTypedValue());
    // Text that is no length is ignored: the 125 taken before stays the typed value and is not
    // reset to 0.
    DataBarEventData junk{1, "abc"};
    field.HandleEvent(DataBarField::kTakeTypedValue, &junk, 0);
    EXPECT_EQ(125, field.GetTypedValue());

    field.HandleEvent(DataBarField::kClear, nullptr, 0);
    // The second clear finds nothing typed and must leave the field just as cleared.
    field.HandleEvent(DataBarField::kClear, nullptr, 0);
    EXPECT_FALSE(field.HasTypedValue());
    // Hands the id to the host's tools and then forgets it, so the field is back in the state it
    // had before Create.
    field.Remove();
    EXPECT_EQ(0, field.GetFieldId());
    EXPECT_EQ((std::vector<int32_t>{1}), tools.removed);
    // The stub is a local variable, so the host must not keep its address beyond this test.
    host().SetTools(nullptr);
}

TEST_F(FrameSmallOperationsTest, ControlStringsNeedTheResourceTextInterface)
{
    EXPECT_EQ(TXString(), GetHostControlString(19442));
}

namespace {

// An exploded view reaches a frame object through the frame code: the frame's members that are not
// groups spread around the cabinet's centre by their whole offset; a group among them stays.
TEST_F(FrameSmallOperationsTest, ExplodedViewSpreadsAFramesMembers)
{
    // Both registrations come first: the plug-in object needs its type, and the worker reaches the
    // frame's members only through the registered explosion.
    RegisterFrameType();
    RegisterFrameExplosion();
    MCObjectHandle cabinet = d().CreateGroup();
    d().SetClassIndex(cabinet, Host().Classes().CreateClass("LW-Carcass"));
    MCObjectHandle frame = d().CreatePluginObject("LW Frame", WorldPt(0, 0), 0);
    d().AddToContainer(frame, cabinet);
    MCObjectHandle rail = d().CreateLocus3D({40, 0, 0});
    d().AddToContainer(rail, frame);
    MCObjectHandle group = d().CreateGroup();
    MCObjectHandle panel = d().CreateLocus3D({0, 30, 0});
    d().AddToContainer(panel, group);
    d().AddToContainer(group, frame);

    ExplodeViewWorker worker(cabinet);
    worker.Run();
    // The cabinet's centre is (20, 15, 0).
    EXPECT_EQ(WorldPt3(60, -15, 0), ExplodeCentre(rail));
    // The panel sits in a group among the frame's members, and such a group is not moved, so the
    // panel keeps its place.
    EXPECT_EQ(WorldPt3(0, 30, 0), ExplodeCentre(panel));
}

}  // namespace

// A symbol's insertion locus of a kind: the first 2-D or 3-D locus of one of the kind's names gives its
// place in plan; a locus of another kind, or no symbol at all, gives none and leaves the place as it was.
TEST_F(FrameSmallOperationsTest, TheInsertionLocusOfAKindInASymbol)
{
    const auto named = [&](MCObjectHandle object, const char* name, MCObjectHandle symbol) {
        d().SetObjectName(object, name);
        d().AddToContainer(object, symbol);
    };
    MCObjectHandle flat = d().CreateSymbolDefinition("Flat", nullptr);
    named(d().CreateLocus2D(WorldPt(7, 3)), "Insertion Point Frame", flat);
    // The locus for the frame stands before this one in the symbol, so taking simply the first
    // locus would give (7, 3) instead of (12, -4).
    named(d().CreateLocus2D(WorldPt(12, -4)), "Insertion Point Profile", flat);
    MCObjectHandle solid = d().CreateSymbolDefinition("Solid", nullptr);
    // A name is the drawing's once: this one by the kind's German name.
    named(d().CreateLocus3D(WorldPt3(5, -6, 9)), "Einf\x9Fgepunkt Profil", solid);
    MCObjectHandle none = d().CreateSymbolDefinition("None", nullptr);
    named(d().CreateLocus2D(WorldPt(7, 3)), "Insertion Point Frame", none);
    const struct {
        MCObjectHandle symbol;
        bool found;
        WorldPt at;
    } cases[] = {
        {flat, true, WorldPt(12, -4)}, {solid, true, WorldPt(5, -6)}, {none, false, WorldPt(-1, -1)},
        {nullptr, false, WorldPt(-1, -1)},
    };
    for (const auto& c : cases) {
        // No locus lies at (-1, -1), so finding it unchanged proves that a failed search wrote
        // nothing.
        WorldPt at(-1, -1);
        const std::string name = c.symbol ? d().GetObjectName(c.symbol).bytes() : "no symbol";
        EXPECT_EQ(c.found, FindInsertionLocus(VWObjectHandle(c.symbol), kKindInsertionPointProfile, at)) << name;
        EXPECT_DOUBLE_EQ(c.at.x, at.x) << name;
        EXPECT_DOUBLE_EQ(c.at.y, at.y) << name;
    }
}
