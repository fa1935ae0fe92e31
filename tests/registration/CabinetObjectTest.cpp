// The cabinet object "LW KM PIO" in the headless host: regenerated from its parameters, its palette,
// context menu and preferences, its identifier kept unique, and the document's identifier list cleaned.

#include <gtest/gtest.h>

#include "lists/cutting/UnitDataTrackerEntriesRegistration.h"
#include "model/records/UnitDataTrackerEntries.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "UiFixture.h"
#include "core/settings/Singleton.h"
#include "cabinet/object/CleanUnitIdentifiers.h"
#include "cabinet/object/KMPIO.h"
#include "cabinet/object/KMUIDriver.h"
#include "cabinet/regeneration/RawDataRecords.h"
#include "geometry/Extended2DPoly.h"
#include "core/text/UuidValue.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/records/LWUUIDManager.h"
#include "model/unit/BoxModel.h"
#include "model/unit/CarcassRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/records/UnitObjectRecords.h"
#include "registration/CabinetObjectEvents.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostUndo.h"
#include "sdk/VWCallbackContextGuard.h"

namespace {

// Gives every test the cabinet object type registered in the headless host, with defaults read
// from the sample installation. Tests place cabinets, change them through the palette, the handler
// or the operations by handle, and then check the stored records, the drawing's objects, the undo
// log or the transcript.
class CabinetObjectTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Singletons an earlier test left (its run log among them) go: this test's runs make their own.
        DestroyAllSingletons();
        // The sample installation: the unit reads its defaults, formulas and materials from it.
        env().programFolder = (SourceDir() / "data").string() + "/";
        std::vector<PluginComponent> components;
        // The first list holds the cabinet object's row; the other three lists add nothing.
        RegisterTable(RegistrationTable{{CabinetObjectRow()}, {}, {}, {}}, components);
        RegisterCabinetServices();
    }

    hostdoc::HostDrawing& drawing() { return host().drawing(); }
    ui::ObjectInfoPalette& palette() { return userInterface().palette(); }

    // A cabinet placed as a user places one: created with the parameter defaults, named, reset.
    MCObjectHandle Place(const char* name, double x = 0)
    {
        MCObjectHandle h = drawing().CreatePluginObject(kCabinetObjectName, WorldPt(x, 0), 0);
        // Not fatal: a failed creation is reported, and the null handle still goes through the
        // naming and the reset.
        EXPECT_TRUE(h);
        drawing().SetObjectName(h, name);
        drawing().ResetObject(h);
        return h;
    }
    // Fields are numbered from 1 in the order of the record: field 1 is the name and field 2 the
    // width.
    TXString Field(MCObjectHandle h, int16_t index)
    {
        return drawing().GetRecordField(drawing().GetParametricRecord(h), index);
    }
    // Counts direct members only. The contents of a nested group are not added.
    int Members(MCObjectHandle h)
    {
        int n = 0;
        for (MCObjectHandle m = drawing().FirstMember(h); m; m = drawing().NextObject(m))
            ++n;
        return n;
    }
    // Only the carcass record is asked for, as it carries the identifier. An object without
    // readable unit records gives an empty text, which tests use to tell a cabinet from anything
    // else.
    TXString Identifier(MCObjectHandle h)
    {
        CarcassRecord carcass(false);
        return ReadUnitRecordsFromHandle(h, &carcass, nullptr, nullptr) ? TXString(carcass.GetUnitId()) : TXString();
    }
    // Counts occurrences in the whole transcript so far, so a test that wants the effect of one
    // step must take the count before it and compare.
    size_t Count(const std::string& text)
    {
        const std::string all = TranscriptText();
        size_t n = 0;
        for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1))
            ++n;
        return n;
    }
};

TEST_F(CabinetObjectTest, APlacedCabinetIsBuiltFromItsParametersOnceForEachReset)
{
    MCObjectHandle unit = Place("Unit-1");
    EXPECT_EQ(Field(unit, 1), "Unit");
    EXPECT_EQ(Field(unit, 5), "k");
    EXPECT_EQ(Field(unit, 6), "4");
    EXPECT_TRUE(KMPIO::IsUnit(unit));
    double w = 0, h = 0, d = 0;
    // The order here is width, height, depth, while the parameter functions take width, depth,
    // height. All three are doubles, so a mix-up compiles.
    KMPIO::GetDimensions(unit, w, h, d);
    EXPECT_DOUBLE_EQ(w, 600);
    EXPECT_DOUBLE_EQ(h, 720);
    EXPECT_DOUBLE_EQ(d, 560);
    EXPECT_FALSE(Identifier(unit).IsEmpty());

    // A changed parameter: one event, one rebuild (the cabinet asks for no reset of itself while it
    // regenerates, which the host would queue and run again).
    palette().SelectObjects({unit});
    // Placing the cabinet has already written regenerate events, so only the difference counts.
    const size_t before = Count("object event regenerate of \"Unit-1\"");
    EXPECT_TRUE(palette().Set(CabinetParameter::kWidth, "800"));
    EXPECT_EQ(Count("object event regenerate of \"Unit-1\""), before + 1) << TranscriptText();
    KMPIO::GetDimensions(unit, w, h, d);
    EXPECT_DOUBLE_EQ(w, 800);
    EXPECT_EQ(Field(unit, CabinetParameter::kWidth), "800");
}

// A board's 3-D polygons, gathered under the group that first holds one directly.
struct BoardBox {
    // The corners start inverted, so the first vertex replaces both. A board that never gets a
    // vertex keeps a negative extent and fails the size checks.
    WorldPt3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    int polygons = 0;
    bool finite = true;
    bool allFaces = true;  // every polygon has at least three vertices
};

// Checks the geometry a rebuild leaves behind: first the stored outline, then every board gathered
// from the nested groups, each of which must be a solid body inside the cabinet's box.
TEST_F(CabinetObjectTest, APlacedCabinetRegeneratesRealBoardsWithinItsSize)
{
    MCObjectHandle unit = Place("Unit-1");
    palette().SelectObjects({unit});
    // The second rebuild starts from the outline the first one stored.
    ASSERT_TRUE(palette().Set(CabinetParameter::kWidth, "800"));

    // The stored outline is the front: its x extent is the width 800 and its y extent the height
    // 720, not the depth 560.
    const Extended2DPoly stored = ReadUnitOutline(unit);
    ASSERT_EQ(stored.GetVertexCount(), 4);
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    stored.GetExtents(minX, maxX, minY, maxY);
    EXPECT_DOUBLE_EQ(maxX - minX, 800);
    EXPECT_DOUBLE_EQ(maxY - minY, 720);

    std::vector<BoardBox> boards;
    // Collects the boards by recursion. The first pass over a group only asks whether it holds a
    // polygon directly; the second adds polygons to the current board and descends into groups.
    // Polygons in groups nested below a board's group count for the same board.
    std::function<void(MCObjectHandle, BoardBox*)> walk = [&](MCObjectHandle group, BoardBox* board) {
        bool holdsPolygon = false;
        for (MCObjectHandle m = drawing().FirstMember(group); m; m = drawing().NextObject(m))
            holdsPolygon = holdsPolygon || drawing().GetObjectType(m) == ObjectType::kPolygon3D;
        if (!board && holdsPolygon) {
            // A board is added only while none is being filled, and nested calls that receive one
            // never add another. So the pointer taken here cannot be invalidated by the vector
            // growing while it is in use.
            boards.emplace_back();
            board = &boards.back();
        }
        for (MCObjectHandle m = drawing().FirstMember(group); m; m = drawing().NextObject(m)) {
            const int16_t type = drawing().GetObjectType(m);
            if (type == ObjectType::kGroup) {
                walk(m, board);
            } else if (type == ObjectType::kPolygon3D && board) {
                const int16_t n = drawing().GetVertexCount(m);
                ++board->polygons;
                board->allFaces = board->allFaces && n >= 3;
                // Vertices are numbered from 1 up to and including the count.
                for (int16_t v = 1; v <= n; ++v) {
                    WorldPt3 p;
                    // A failure here leaves only the current call of the lambda, not the test, so
                    // the checks after the walk still run.
                    ASSERT_TRUE(drawing().Get3DVertex(m, v, p));
                    // Finiteness is tracked on its own because the box would hide a NaN: every
                    // comparison with it is false, so min and max would keep the old corner.
                    board->finite = board->finite && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
                    board->lo = WorldPt3(std::min(board->lo.x, p.x), std::min(board->lo.y, p.y), std::min(board->lo.z, p.z));
                    board->hi = WorldPt3(std::max(board->hi.x, p.x), std::max(board->hi.y, p.y), std::max(board->hi.z, p.z));
                }
            }
        }
    };
    boards.reserve(64);
    walk(unit, nullptr);

    ASSERT_FALSE(boards.empty());
    // Width along x, depth along y, height upwards from the insertion point at the front left bottom.
    const WorldPt3 size(800, 560, 720);
    for (const BoardBox& b : boards) {
        SCOPED_TRACE(testing::Message() << "board (" << b.lo.x << "," << b.lo.y << "," << b.lo.z << ")-(" << b.hi.x
                                        << "," << b.hi.y << "," << b.hi.z << ")");
        EXPECT_TRUE(b.finite);
        EXPECT_TRUE(b.allFaces);
        // A closed box needs six faces; a board with cuts or edges may have more.
        EXPECT_GE(b.polygons, 6);
        // More than 1 in each direction rules out a board that has collapsed into a sheet or a
        // line.
        EXPECT_GT(b.hi.x - b.lo.x, 1);
        EXPECT_GT(b.hi.y - b.lo.y, 1);
        EXPECT_GT(b.hi.z - b.lo.z, 1);
        // The tolerance of 0.001 absorbs rounding at the box's faces without letting a misplaced
        // board through.
        EXPECT_GE(b.lo.x, -0.001);
        EXPECT_LE(b.hi.x, size.x + 0.001);
        EXPECT_GE(b.lo.y, -0.001);
        // The default face-fixed back (8 thick) is screwed on behind the carcass.
        EXPECT_LE(b.hi.y, size.y + 8 + 0.001);
        EXPECT_GE(b.lo.z, -0.001);
        EXPECT_LE(b.hi.z, size.z + 0.001);
    }
}

TEST_F(CabinetObjectTest, AZeroDimensionLeavesTheObjectUnbuilt)
{
    MCObjectHandle unit = drawing().CreatePluginObject(kCabinetObjectName, WorldPt(0, 0), 0);
    // Written before the first reset, so no earlier build with the default height can leave
    // members or unit records behind. This is why the object is not made with Place, which resets
    // it at once.
    drawing().SetRecordField(drawing().GetParametricRecord(unit), CabinetParameter::kHeight, "0");
    drawing().ResetObject(unit);
    EXPECT_EQ(Members(unit), 0);
    EXPECT_FALSE(KMPIO::IsUnit(unit));
}

// The first half fixes what a single selection allows, so that the second half shows the change
// caused by the second cabinet and not a button that was disabled anyway.
TEST_F(CabinetObjectTest, SeveralSelectedDisableTheSingleObjectButtons)
{
    MCObjectHandle a = Place("Unit-1");
    MCObjectHandle b = Place("Unit-2", 1000);
    palette().SelectObjects({a});
    for (int32_t id : {33, 22, 29, 32, 37, 24, 2, 3, 4})
        EXPECT_TRUE(palette().Widget(id)->enabled) << id;
    EXPECT_FALSE(palette().Widget(CabinetParameter::kInsertionPoint)->visible);
    palette().SelectObjects({a, b});
    for (int32_t id : {33, 22, 29, 32, 37})
        EXPECT_FALSE(palette().Widget(id)->enabled) << id;
    // These work on several cabinets at once. Fields 2, 3 and 4 stay editable here because neither
    // cabinet has a shaped outline.
    for (int32_t id : {24, 23, 30, 2, 3, 4})
        EXPECT_TRUE(palette().Widget(id)->enabled) << id;
    EXPECT_EQ(palette().Widget(33)->text, "Edit...");
    EXPECT_EQ(palette().Widget(34)->kind, WidgetKind::kSeparator);
}

TEST_F(CabinetObjectTest, AFrontOutlineFixesWidthAndHeightWhateverElseIsSelected)
{
    MCObjectHandle shaped = Place("Unit-1");
    MCObjectHandle plain = Place("Unit-2", 1000);
    // A sloped front outline: not rectangular.
    MCObjectHandle polygon = drawing().CreatePolygon();
    // The left edge is 720 high and the right one 500, so the top slopes. A level top would make
    // the outline rectangular and lock nothing.
    for (WorldPt p : {WorldPt(0, 0), WorldPt(600, 0), WorldPt(600, 500), WorldPt(0, 720)})
        drawing().AddVertex(polygon, p, 0, 0, false);
    drawing().SetClosed(polygon, true);
    KMPIO::SetPolygon(shaped, polygon, 1);
    Extended2DPoly outline = ReadUnitOutline(shaped);
    // Both are conditions for the checks below: only a front outline (kind 1) that is not
    // rectangular fixes the width and the height.
    ASSERT_EQ(outline.GetKind(), 1);
    ASSERT_FALSE(outline.IsRectangular());

    palette().SelectObjects({shaped});
    EXPECT_FALSE(palette().Widget(2)->enabled);
    EXPECT_FALSE(palette().Widget(3)->enabled);
    EXPECT_TRUE(palette().Widget(4)->enabled);
    // One shaped cabinet is enough to lock fields 2 and 3 for the whole selection, although the
    // plain one alone would leave them open. Field 4 is not set by a front outline and stays
    // enabled.
    palette().SelectObjects({shaped, plain});
    EXPECT_FALSE(palette().Widget(2)->enabled);
    EXPECT_FALSE(palette().Widget(3)->enabled);
    EXPECT_TRUE(palette().Widget(4)->enabled);
}

// A script's L-shaped plan outline gets the sides the polygon dialog assigns: backs on its two walls, fronts
// in its recess, the sides at its arms' ends. Coded by the edges' directions alone it had a front and a
// right side each in two pieces, and no unit could be built on it.
TEST_F(CabinetObjectTest, AnLShapedPlanOutlineSetByScriptTakesItsSidesAroundTheRecess)
{
    MCObjectHandle unit = Place("Unit-1");
    // Along the back wall (y 900) and the left wall (x 0), the recess at the front right.
    MCObjectHandle polygon = drawing().CreatePolygon();
    // Six corners listed counter-clockwise. One arm runs along the left wall and ends at y 0, the
    // other runs along the back wall and ends at x 900.
    for (WorldPt p : {WorldPt(0, 0), WorldPt(600, 0), WorldPt(600, 300), WorldPt(900, 300), WorldPt(900, 900),
                      WorldPt(0, 900)})
        drawing().AddVertex(polygon, p, 0, 0, false);
    drawing().SetClosed(polygon, true);
    // Kind 0 is the plan outline, so y is the depth here and not the height.
    KMPIO::SetPolygon(unit, polygon, 0);
    const Extended2DPoly outline = ReadUnitOutline(unit);
    ASSERT_EQ(6, outline.GetVertexCount());
    // Each edge by its middle, in the outline's own coordinates (moved to its origin).
    const struct {
        double x, y;
        int32_t code;
    } edges[] = {{300, 0, kSideLeft},    {600, 150, kSideFront}, {750, 300, kSideFront},
                 {900, 600, kSideRight}, {450, 900, kSideBack},  {0, 450, kSideBack}};
    for (const auto& e : edges) {
        int found = -1;
        for (int i = 0; i < outline.GetVertexCount(); ++i) {
            const WorldPt a = outline.GetStartPoint(i), b = outline.GetEndPoint(i);
            if (std::fabs((a.x + b.x) / 2 - e.x) < 0.01 && std::fabs((a.y + b.y) / 2 - e.y) < 0.01)
                found = i;
        }
        // Fatal, because -1 must not go on as an index into the side codes.
        ASSERT_GE(found, 0) << e.x << " " << e.y;
        EXPECT_EQ(e.code, outline.GetSideCode(found)) << "the edge through " << e.x << " " << e.y;
    }
}

TEST_F(CabinetObjectTest, MenuEntriesWithoutACommandRunNothingAndPreferencesAnswerTheDialog)
{
    MCObjectHandle unit = Place("Unit-1");
    palette().SelectObjects({unit});
    // Emptied so that any undo record found after the handler calls must come from them.
    drawing().ClearUndoLog();
    // Entries 3 and 14 are separators a user cannot choose; a host that reports them runs nothing.
    CabinetObjectHandler handler;
    for (int32_t entry : {3, 14}) {
        EXPECT_EQ(FindCabinetMenuCommand(entry), CabinetCommand::kNone);
        handler.OnContextMenuCommand(unit, entry);
    }
    EXPECT_TRUE(drawing().UndoLog().empty());
    driver().expect("DimensionDlg", [](ui::Session& s) { s.cancel(); });
    EXPECT_TRUE(palette().ChooseContextEntry(2));
    ASSERT_EQ(palette().LastContextMenu().size(), 14u);
    // Entries are numbered from 1 but stored from 0: entry 2 is at index 1, and entry 14, a
    // separator with an empty text, at index 13.
    EXPECT_EQ(palette().LastContextMenu()[1], "Derive Parts...");
    EXPECT_TRUE(palette().LastContextMenu()[13].IsEmpty());

    // An entry with a command prepares the object's undo step: "Case..." opens the interior dialog.
    drawing().ClearUndoLog();
    driver().expect("InsideDialogNew", [](ui::Session& s) { s.ok(); });
    EXPECT_TRUE(palette().ChooseContextEntry(5));
    const std::vector<UndoRecord> undo = drawing().UndoLog();
    ASSERT_FALSE(undo.empty());
    EXPECT_EQ(undo.front().stepKind, UndoKind::kObjectEdit);

    driver().expect("KMPIOPreferencesDialog", [](ui::Session& s) { s.cancel(); });
    EXPECT_EQ(palette().Preferences(), ObjectEventAnswer::kPreferencesCancel);
    driver().expect("KMPIOPreferencesDialog", [](ui::Session& s) { s.ok(); });
    EXPECT_EQ(palette().Preferences(), ObjectEventAnswer::kPreferencesOK);
    // Buttons are mapped by widget number, separately from the menu entries. Widget 34 is a
    // separator and so has no command.
    EXPECT_EQ(FindCabinetButtonCommand(36), CabinetCommand::kLoadCabinetFromCatalogue);
    EXPECT_EQ(FindCabinetButtonCommand(34), CabinetCommand::kNone);
}

// The edit is cancelled on purpose: the undo step and the handled answer must not depend on the
// user confirming the dialog.
TEST_F(CabinetObjectTest, ADoubleClickEditsInsideOneEditUnitStepAndAnswersHandledEvenWhenCancelled)
{
    MCObjectHandle unit = Place("Unit-1");
    palette().SelectObjects({unit});
    drawing().ClearUndoLog();
    driver().expect("MainDialogNew", [](ui::Session& s) { s.cancel(); });
    EXPECT_TRUE(palette().DoubleClick());
    // DoubleClick tells only that the event was handled; the exact answer -2 is visible only in
    // the transcript.
    EXPECT_NE(TranscriptText().find("answer of double-click edit: -2"), std::string::npos) << TranscriptText();
    const std::vector<UndoRecord> undo = drawing().UndoLog();
    ASSERT_FALSE(undo.empty());
    EXPECT_EQ(undo.front().stepKind, UndoKind::kObjectEdit);
    EXPECT_TRUE(undo.front().text.EqualExact("Edit Unit"));
    // The records' order is not fixed by this check: any change record for this cabinet will do,
    // while the step's kind and text are checked on the first record.
    bool registered = false;
    for (const UndoRecord& r : undo)
        registered = registered || (r.kind == UndoRecord::kChange && r.object == unit);
    EXPECT_TRUE(registered) << "the cabinet is registered for undo before the edit";
}

TEST_F(CabinetObjectTest, ADuplicateGetsANewIdentifierAndTheOriginalKeepsItsOwn)
{
    MCObjectHandle original = Place("Unit-1");
    const TXString first = Identifier(original);
    ASSERT_FALSE(first.IsEmpty());
    // Placing the original may have raised alerts of its own. Cleared here, the list holds just
    // those raised by the copy.
    alerts().ClearRecords();
    MCObjectHandle copy = drawing().DuplicateObject(original);
    ASSERT_TRUE(copy);
    // The copy's unit is read with the program's folders: no file of them is missed.
    for (const AlertRecord& a : alerts().Records())
        ADD_FAILURE() << "alert on the copy: " << a.text.bytes();
    // The identifier must change on the copy and not on the original, since other data may already
    // refer to the original by it.
    EXPECT_EQ(Identifier(original), first);
    EXPECT_FALSE(Identifier(copy).IsEmpty());
    EXPECT_NE(Identifier(copy), first);
    // Both are listed in the document.
    UuidValue a, b;
    EXPECT_TRUE(LWUUIDManager::Contains(a.Parse(first)));
    EXPECT_TRUE(LWUUIDManager::Contains(b.Parse(Identifier(copy))));
    // The host copies outside the library's entries too, with no host installed: the listener answers
    // with the host it was added to.
    MCObjectHandle outside = nullptr;
    {
        // The host is absent only within this block, that is during the duplication. The
        // identifiers below are read with it in place again.
        const VWCallbackContextGuard none(nullptr);
        outside = drawing().DuplicateObject(original);
    }
    ASSERT_TRUE(outside);
    // Compared with the original and with the first copy: a listener that handed out one fixed new
    // identifier would pass the first check and fail the second.
    EXPECT_NE(Identifier(outside), first);
    EXPECT_NE(Identifier(outside), Identifier(copy));
}

TEST_F(CabinetObjectTest, CleaningTheIdentifiersDropsThoseNoCabinetCarries)
{
    MCObjectHandle kept = Place("Unit-1");
    MCObjectHandle gone = Place("Unit-2", 1000);
    const TXString goneId = Identifier(gone);
    // Deleting the cabinet leaves its identifier in the document's list, which the count of 3
    // below relies on: the kept one, the deleted one and the stray one.
    drawing().DeleteObject(gone, false);
    UuidValue stray;
    // A well-formed identifier that was never given to a cabinet, so both a leftover and a foreign
    // entry are cleaned.
    LWUUIDManager::Add(stray.Parse("{00000000-0000-0000-0000-0000000000AB}"));
    ASSERT_EQ(LWUUIDManager::Count(), 3);

    CleanUnitIdentifiers();
    EXPECT_EQ(LWUUIDManager::Count(), 1);
    UuidValue id;
    EXPECT_TRUE(LWUUIDManager::Contains(id.Parse(Identifier(kept))));
    EXPECT_FALSE(LWUUIDManager::Contains(id.Parse(goneId)));
}

TEST_F(CabinetObjectTest, CleaningTheIdentifiersKeepsThoseOfCabinetsPlacedAsSymbols)
{
    MCObjectHandle source = Place("Unit-1");
    TXString name;
    MCObjectHandle definition = KMUIDriver(source).DuplicateAsSymbol(name);
    ASSERT_TRUE(definition);
    // Read from the definition, because the unit duplicated as a symbol has its own records there.
    const TXString placedId = Identifier(definition);
    ASSERT_FALSE(placedId.IsEmpty());
    MCObjectHandle placed = Host().Document().CreateSymbol(definition, WorldPt3(2000, 0, 0), 0);
    ASSERT_TRUE(placed);
    // Without the source cabinet, the placed instance is the only thing left that can justify
    // keeping the identifier.
    drawing().DeleteObject(source, false);
    UuidValue id;
    // Makes sure that the identifier is listed before the cleaning; otherwise its presence
    // afterwards would not show that it was kept.
    LWUUIDManager::Add(id.Parse(placedId));

    CleanUnitIdentifiers();
    EXPECT_TRUE(LWUUIDManager::Contains(id.Parse(placedId)));
    // Without the instance the definition alone keeps no identifier.
    drawing().DeleteObject(placed, false);
    // The same identifier is still listed from the first cleaning, so its absence now is due to
    // the deleted instance alone.
    CleanUnitIdentifiers();
    EXPECT_FALSE(LWUUIDManager::Contains(id.Parse(placedId)));
}

// ---- the operations by handle ----

constexpr int32_t kCarcass = CabinetUnit::kCarcassModel << 16;

TEST_F(CabinetObjectTest, PropertiesRouteByTheHighWordAndOtherSelectorsLeaveTheValue)
{
    MCObjectHandle unit = Place("Unit-1");
    KMPIO::SetProperty(unit, kCarcass | BoxModel::kPropInsertionHeight, 850.0);
    KMPIO::SetProperty(unit, kCarcass | BoxModel::kPropName, TXString("Sink"));
    // Starts at a value no property here has, so a read that does nothing cannot pass for a
    // correct one.
    double height = -1;
    KMPIO::GetProperty(unit, kCarcass | BoxModel::kPropInsertionHeight, height);
    EXPECT_DOUBLE_EQ(height, 850);
    TXString name;
    KMPIO::GetProperty(unit, kCarcass | BoxModel::kPropName, name);
    EXPECT_EQ(name, "Sink");
    // High word 3 is no single selector: nothing is read or written.
    double untouched = -1;
    KMPIO::GetProperty(unit, (3 << 16) | BoxModel::kPropInsertionHeight, untouched);
    EXPECT_DOUBLE_EQ(untouched, -1);
    TXString text = "kept";
    KMPIO::GetProperty(unit, (3 << 16) | BoxModel::kPropName, text);
    EXPECT_EQ(text, "kept");
    // Had this write reached the carcass, the height read next would be 1 and not 850.
    KMPIO::SetProperty(unit, (3 << 16) | BoxModel::kPropInsertionHeight, 1.0);
    KMPIO::GetProperty(unit, kCarcass | BoxModel::kPropInsertionHeight, height);
    EXPECT_DOUBLE_EQ(height, 850);
}

TEST_F(CabinetObjectTest, APolygonBecomesTheOutlineWithItsKindAnythingElseIsIgnored)
{
    MCObjectHandle unit = Place("Unit-1");
    MCObjectHandle polygon = drawing().CreatePolygon();
    for (WorldPt p : {WorldPt(0, 0), WorldPt(900, 0), WorldPt(900, 400), WorldPt(0, 600)})
        drawing().AddVertex(polygon, p, 0, 0, false);
    drawing().SetClosed(polygon, true);
    MCObjectHandle rectangle = drawing().CreateRectangle(WorldRect(100, 0, 0, 100));
    // A rectangle object is not a polygon, so the call is ignored. The kind stays 1, that of the
    // outline the cabinet already had; an accepted outline would have made it 2.
    KMPIO::SetPolygon(unit, rectangle, 2);
    EXPECT_EQ(ReadUnitOutline(unit).GetKind(), 1);

    // Kind 7 is none of the four kinds: stored as the plan outline (0), which sets width and depth.
    KMPIO::SetPolygon(unit, polygon, 7);
    // The polygon's extents of 900 by 600 become width and depth, because the plan lies in x and
    // y. The height keeps its default of 720.
    Extended2DPoly outline = ReadUnitOutline(unit);
    EXPECT_EQ(outline.GetKind(), 0);
    EXPECT_EQ(outline.GetDeclaredKind(), 0);
    double w = 0, h = 0, d = 0;
    KMPIO::GetDimensions(unit, w, h, d);
    EXPECT_DOUBLE_EQ(w, 900);
    EXPECT_DOUBLE_EQ(d, 600);
    EXPECT_DOUBLE_EQ(h, 720);
    UnitOverallDimensions overall;
    ASSERT_TRUE(KMPIO::GetOverallDimensions(unit, overall));
    // A plan outline that is not rectangular sets only the third flag, as in the table of the view
    // flags test below.
    EXPECT_EQ(overall.viewFlags[0], 0);
    EXPECT_EQ(overall.viewFlags[1], 0);
    EXPECT_EQ(overall.viewFlags[2], 1);
}

TEST_F(CabinetObjectTest, OverallDimensionsWrittenBackGiveTheCarcassLessItsAllowances)
{
    MCObjectHandle unit = Place("Unit-1");
    UnitOverallDimensions overall;
    ASSERT_TRUE(KMPIO::GetOverallDimensions(unit, overall));
    double w = 0, h = 0, d = 0;
    KMPIO::GetDimensions(unit, w, h, d);
    // 100 more overall in each direction: the carcass parameters grow by the same.
    ASSERT_TRUE(KMPIO::WriteOverallDimensions(unit, WorldPt3(overall.width + 100, overall.depth + 100,
                                                             overall.height + 100)));
    double width = 0, depth = 0, height = 0;
    int32_t point = -1, mode = 0;
    TXString name;
    ASSERT_TRUE(KMPIO::ReadParameters(unit, width, depth, height, point, name, mode));
    EXPECT_NEAR(w + 100, width, 1e-9);
    EXPECT_NEAR(d + 100, depth, 1e-9);
    EXPECT_NEAR(h + 100, height, 1e-9);
    // Writing the size must leave the insertion point as it was.
    EXPECT_EQ(overall.insertionPoint, point);
}

TEST_F(CabinetObjectTest, ViewFlagsFollowTheOutlineKindUnlessItIsRectangular)
{
    struct Case {
        int32_t kind;
        bool rectangular;
        uint8_t flags[3];
    };
    // A rectangular outline sets all three flags even with kind 0. If it is not rectangular, kinds
    // 0, 1 and 2 set only the third, second and first flag, and kind 4 again sets all three.
    const Case cases[] = {
        {0, true, {1, 1, 1}}, {0, false, {0, 0, 1}}, {1, false, {0, 1, 0}}, {2, false, {1, 0, 0}}, {4, false, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        Extended2DPoly outline(600, 720, c.kind);
        // Moves one corner to (600,500). It is stored twice, as the end of edge 1 and as the start
        // of edge 2, and both must change or the outline would no longer be closed.
        if (!c.rectangular)
            outline.SetStartPoint(2, WorldPt(600, 500)), outline.SetEndPoint(1, WorldPt(600, 500));
        outline.SetKind(c.kind);
        ASSERT_EQ(outline.IsRectangular(), c.rectangular) << c.kind;
        uint8_t flags[3];
        KMPIO::GetViewFlags(outline, flags);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(flags[i], c.flags[i]) << "kind " << c.kind << " flag " << i;
    }
    // With a null handle the call fails and leaves the caller's structure as it was, which the -1
    // shows.
    UnitOverallDimensions untouched;
    untouched.width = -1;
    EXPECT_FALSE(KMPIO::GetOverallDimensions(nullptr, untouched));
    EXPECT_DOUBLE_EQ(untouched.width, -1);
}

TEST_F(CabinetObjectTest, PresetPathsAreMadeWindowsPathsOfTextFiles)
{
    // Slashes become backslashes, and so do the colons between folder names, while the colon of a
    // drive letter stays. The extension is appended without looking for an existing one, so
    // "Case.txt" becomes "Case.txt.txt"; callers pass the name without it.
    EXPECT_EQ(KMPIO::NormalizePresetPath("D:/x/y"), "D:\\x\\y.txt");
    EXPECT_EQ(KMPIO::NormalizePresetPath("Disk:Presets:Case"), "Disk\\Presets\\Case.txt");
    EXPECT_EQ(KMPIO::NormalizePresetPath("Case.txt"), "Case.txt.txt");
    for (int16_t kind : {1, 2, 3, 4})
        EXPECT_EQ(KMPIO::NormalizeOutlineKind(kind), kind);
    // Everything outside 1 to 4, negative numbers included, falls back to the plan outline 0.
    for (int16_t kind : {0, 5, 7, -1})
        EXPECT_EQ(KMPIO::NormalizeOutlineKind(kind), 0);
}

TEST_F(CabinetObjectTest, ParametersAreWrittenAndReadInOrderUpToTheFirstFieldThatFails)
{
    MCObjectHandle unit = Place("Unit-1");
    // The sign of a size is dropped: -900 is stored as 900. The numbers are width, depth and
    // height in that order, so 500 is the depth and 700 the height.
    EXPECT_TRUE(KMPIO::WriteParameters(unit, -900, 500, 700, 3, "Sink", 2));
    EXPECT_EQ(Field(unit, CabinetParameter::kWidth), "900");
    double w = 0, d = 0, h = 0;
    int32_t corner = -1, mode = 0;
    TXString name;
    EXPECT_TRUE(KMPIO::ReadParameters(unit, w, d, h, corner, name, mode));
    EXPECT_DOUBLE_EQ(w, 900);
    EXPECT_DOUBLE_EQ(d, 500);
    EXPECT_DOUBLE_EQ(h, 700);
    EXPECT_EQ(corner, 3);
    EXPECT_EQ(name, "Sink");
    EXPECT_EQ(mode, 2);

    // No parametric record: nothing read, the values kept, no failure.
    MCObjectHandle plain = drawing().CreateRectangle(WorldRect(10, 0, 0, 10));
    // A value that no read would produce, so an exact comparison shows that it was not touched.
    // Success alone says nothing here: callers cannot tell from it that values were read.
    w = 1e100;
    EXPECT_TRUE(KMPIO::ReadParameters(plain, w, d, h, corner, name, mode));
    EXPECT_EQ(w, 1e100);
    EXPECT_TRUE(KMPIO::WriteParameters(plain, 1, 2, 3, 0, "x", 1));

    // A record without the depth field: the width is read, the read stops there.
    ASSERT_TRUE(drawing().RegisterPluginType("LW Short", {{"Name", RecordFieldType::kText, "a"},
                                                          {"Width", RecordFieldType::kCoordDisp, "40"}},
                                             nullptr));
    MCObjectHandle shorter = drawing().CreatePluginObject("LW Short", WorldPt(0, 0), 0);
    // Reset to -1 to show how far the read gets: the width becomes 40, the missing depth field
    // ends it, and the height is never reached.
    w = d = h = -1;
    EXPECT_FALSE(KMPIO::ReadParameters(shorter, w, d, h, corner, name, mode));
    EXPECT_DOUBLE_EQ(w, 40);
    EXPECT_DOUBLE_EQ(h, -1);
    // A failed write is not undone: the width written before the missing field stays at 50, while
    // the name, which comes later, keeps its old text "a".
    EXPECT_FALSE(KMPIO::WriteParameters(shorter, 50, 60, 70, 0, "b", 1));
    EXPECT_EQ(Field(shorter, 2), "50");
    EXPECT_EQ(Field(shorter, 1), "a");
}

TEST_F(CabinetObjectTest, SetupMakesAUnitOfAPlainObjectAndLeavesAUnitAlone)
{
    MCObjectHandle unit = Place("Unit-1");
    const TXString id = Identifier(unit);
    // A second setup of the same unit must not renew its identifier.
    KMPIO::Setup(unit);
    EXPECT_EQ(Identifier(unit), id);
    MCObjectHandle group = drawing().CreateGroup();
    MCObjectHandle inside = drawing().CreateRectangle(WorldRect(10, 0, 0, 10));
    drawing().AddToContainer(inside, group);
    EXPECT_FALSE(KMPIO::IsUnit(group));
    // The call is given the rectangle inside the group, and it is the rectangle that becomes the
    // unit.
    KMPIO::Setup(inside);
    EXPECT_TRUE(KMPIO::IsUnit(inside));
}

// Renewing a placed unit's identifier answers that it did, and the unit stores the new one.
TEST_F(CabinetObjectTest, ResettingAUnitsIdentifierGivesItANewOneAndSaysSo)
{
    MCObjectHandle unit = Place("Unit-1");
    // Loads a new unit from the object on each call, so the comparison uses what is stored in the
    // drawing and not a value kept in memory.
    const auto stored = [unit] {
        CabinetUnit u;
        u.LoadFromObject(nullptr, CADObject(unit), true, false);
        UuidValue id;
        return std::string(u.GetUnitId(id).ToString().c_str());
    };
    const std::string before = stored();
    // The answer alone is not enough: the identifier is read again afterwards, as a renewal that
    // was not stored would also answer true.
    EXPECT_TRUE(KMPIO::ResetUUID(unit, true));
    const std::string after = stored();
    EXPECT_FALSE(after.empty());
    EXPECT_NE(before, after);
}

TEST_F(CabinetObjectTest, NullHandlesChangeNothingAndAMoveShiftsTheObject)
{
    MCObjectHandle unit = Place("Unit-1");
    // Taken before the calls with null handles, to show afterwards that none of them created or
    // removed an object.
    const size_t objects = drawing().data().objects.size();
    KMPIO::SetDimensions(nullptr, 1, 2, 3);
    KMPIO::SetProperty(nullptr, kCarcass | BoxModel::kPropName, TXString("x"));
    KMPIO::SetPolygon(unit, nullptr, 1);
    KMPIO::Setup(nullptr);
    KMPIO::MoveBy(nullptr, WorldPt3(5, 5, 5));
    EXPECT_FALSE(KMPIO::ResetUUID(nullptr, true));
    EXPECT_FALSE(KMPIO::UpdateDataTracker(nullptr));
    {
        // A tracker write that fails is not reported as done.
        auto& write = UnitDataTrackerEntries::Write();
        write.Register([](MCObjectHandle, const CarcassRecord&) { return false; });
        EXPECT_FALSE(KMPIO::UpdateDataTracker(unit));
        write.Register([](MCObjectHandle, const CarcassRecord&) { return true; });
        EXPECT_TRUE(KMPIO::UpdateDataTracker(unit));
        RegisterUnitDataTrackerEntries();
    }
    EXPECT_FALSE(KMPIO::IsUnit(nullptr));
    EXPECT_EQ(drawing().data().objects.size(), objects);
    double w = 0, h = 0, d = 0;
    KMPIO::GetDimensions(unit, w, h, d);
    // Neither the null call with sizes 1, 2, 3 nor the null polygon may have reached the one
    // existing cabinet.
    EXPECT_DOUBLE_EQ(w, 600);

    // The cabinet was placed at the origin, so the shift is also its new location. It remains the
    // first cabinet found, as moving does not replace the object.
    KMPIO::MoveBy(unit, WorldPt3(100, 50, 0));
    EXPECT_DOUBLE_EQ(drawing().GetLocation2D(unit).x, 100);
    EXPECT_DOUBLE_EQ(drawing().GetLocation2D(unit).y, 50);
    EXPECT_EQ(KMPIO::FindFirstCabinet(), unit);
}

TEST_F(CabinetObjectTest, RawRecordsKeepTheirValueAt44AndTheirDataAt48)
{
    IHostRecords& records = Host().Records();
    // Large enough for both parts: the value takes bytes 44 to 47 and the data the 8 bytes from
    // 48.
    MCObjectHandle record = records.CreateDataObject(MakeTag('L', 'W', 'R', 'D'), 48 + 8);
    uint8_t* bytes = records.GetDataObjectBytes(record);
    EXPECT_EQ(RawRecordValue(record), bytes + 44);
    EXPECT_EQ(RawRecordData(record), bytes + 48);
    // With 46 bytes the record ends inside the value, so no pointer is given rather than one that
    // reaches past the end.
    MCObjectHandle shorter = records.CreateDataObject(MakeTag('L', 'W', 'R', 'D'), 46);
    EXPECT_EQ(RawRecordValue(shorter), nullptr);
    EXPECT_EQ(RawRecordData(nullptr), nullptr);

    // The first byte is the length, 5, and not part of the name. Only the first four characters
    // enter the code, so the "z" has no effect.
    const unsigned char name[] = "\x05LWxyz";
    uint32_t expected = 0;
    std::memcpy(&expected, "LWxy", 4);
    EXPECT_EQ(NameTypeCode(name), expected);
    // A name shorter than four characters leaves the remaining bytes of the code zero. The 0xff
    // bytes lie beyond the length of 2 and would show up in the code if they were read.
    const unsigned char two[] = {2, 'A', 'B', 0xff, 0xff};
    expected = 0;
    std::memcpy(&expected, "AB", 2);
    EXPECT_EQ(NameTypeCode(two), expected);
}

}  // namespace
