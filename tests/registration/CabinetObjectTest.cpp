// The cabinet object "LW KM PIO" in the headless host: regenerated from its parameters, its palette,
// context menu and preferences, its identifier kept unique, and the document's identifier list cleaned.

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "cabinet/CleanUnitIdentifiers.h"
#include "cabinet/KMPIO.h"
#include "geometry/Extended2DPoly.h"
#include "geometry/services/UuidValue.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/LWUUIDManager.h"
#include "model/CarcassRecord.h"
#include "model/UnitObjectRecords.h"
#include "registration/CabinetObjectEvents.h"
#include "sdk/IHostUndo.h"

namespace {

class CabinetObjectTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        std::vector<PluginComponent> components;
        RegisterTable(RegistrationTable{{CabinetObjectRow()}, {}, {}}, components);
        RegisterCabinetServices();
    }

    hostdoc::HostDrawing& drawing() { return host().drawing(); }
    ui::ObjectInfoPalette& palette() { return userInterface().palette(); }

    // A cabinet placed as a user places one: created with the parameter defaults, named, reset.
    MCObjectHandle Place(const char* name, double x = 0)
    {
        MCObjectHandle h = drawing().CreatePluginObject(kCabinetObjectName, WorldPt(x, 0), 0);
        EXPECT_TRUE(h);
        drawing().SetObjectName(h, name);
        drawing().ResetObject(h);
        return h;
    }
    TXString Field(MCObjectHandle h, int16_t index)
    {
        return drawing().GetRecordField(drawing().GetParametricRecord(h), index);
    }
    int Members(MCObjectHandle h)
    {
        int n = 0;
        for (MCObjectHandle m = drawing().FirstMember(h); m; m = drawing().NextObject(m))
            ++n;
        return n;
    }
    TXString Identifier(MCObjectHandle h)
    {
        CarcassRecord carcass(false);
        return ReadUnitRecordsFromHandle(h, &carcass, nullptr, nullptr) ? TXString(carcass.GetUnitId()) : TXString();
    }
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
    EXPECT_EQ(Field(unit, 6), "0");
    EXPECT_TRUE(KMPIO::IsUnit(unit));
    double w = 0, h = 0, d = 0;
    KMPIO::GetDimensions(unit, w, h, d);
    EXPECT_DOUBLE_EQ(w, 600);
    EXPECT_DOUBLE_EQ(h, 720);
    EXPECT_DOUBLE_EQ(d, 560);
    EXPECT_FALSE(Identifier(unit).IsEmpty());

    // A changed parameter: one event, one rebuild (the cabinet asks for no reset of itself while it
    // regenerates, which the host would queue and run again).
    palette().SelectObjects({unit});
    const size_t before = Count("object event regenerate of \"Unit-1\"");
    EXPECT_TRUE(palette().Set(CabinetParameter::kWidth, "800"));
    EXPECT_EQ(Count("object event regenerate of \"Unit-1\""), before + 1) << TranscriptText();
    KMPIO::GetDimensions(unit, w, h, d);
    EXPECT_DOUBLE_EQ(w, 800);
    EXPECT_EQ(Field(unit, CabinetParameter::kWidth), "800");
}

TEST_F(CabinetObjectTest, AZeroDimensionLeavesTheObjectUnbuilt)
{
    MCObjectHandle unit = drawing().CreatePluginObject(kCabinetObjectName, WorldPt(0, 0), 0);
    drawing().SetRecordField(drawing().GetParametricRecord(unit), CabinetParameter::kHeight, "0");
    drawing().ResetObject(unit);
    EXPECT_EQ(Members(unit), 0);
    EXPECT_FALSE(KMPIO::IsUnit(unit));
}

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
    for (WorldPt p : {WorldPt(0, 0), WorldPt(600, 0), WorldPt(600, 500), WorldPt(0, 720)})
        drawing().AddVertex(polygon, p, 0, 0, false);
    drawing().SetClosed(polygon, true);
    KMPIO::SetPolygon(shaped, polygon, 1);
    Extended2DPoly outline = ReadUnitOutline(shaped);
    ASSERT_EQ(outline.GetKind(), 1);
    ASSERT_FALSE(outline.IsRectangular());

    palette().SelectObjects({shaped});
    EXPECT_FALSE(palette().Widget(2)->enabled);
    EXPECT_FALSE(palette().Widget(3)->enabled);
    EXPECT_TRUE(palette().Widget(4)->enabled);
    palette().SelectObjects({shaped, plain});
    EXPECT_FALSE(palette().Widget(2)->enabled);
    EXPECT_FALSE(palette().Widget(3)->enabled);
    EXPECT_TRUE(palette().Widget(4)->enabled);
}

TEST_F(CabinetObjectTest, MenuEntriesWithoutACommandRunNothingAndPreferencesAreCancelled)
{
    MCObjectHandle unit = Place("Unit-1");
    palette().SelectObjects({unit});
    drawing().ClearUndoLog();
    // Entries 3 and 14 are separators a user cannot choose; a host that reports them runs nothing.
    CabinetObjectHandler handler;
    for (int32_t entry : {3, 14}) {
        EXPECT_EQ(FindCabinetMenuCommand(entry), CabinetCommand::kNone);
        handler.OnContextMenuCommand(unit, entry);
    }
    EXPECT_TRUE(drawing().UndoLog().empty());
    EXPECT_TRUE(palette().ChooseContextEntry(2));
    ASSERT_EQ(palette().LastContextMenu().size(), 14u);
    EXPECT_EQ(palette().LastContextMenu()[1], "Derive Parts...");
    EXPECT_TRUE(palette().LastContextMenu()[13].IsEmpty());

    // An entry with a command prepares the object's undo step (the command itself runs nothing yet).
    drawing().ClearUndoLog();
    EXPECT_TRUE(palette().ChooseContextEntry(5));
    const std::vector<UndoRecord> undo = drawing().UndoLog();
    ASSERT_FALSE(undo.empty());
    EXPECT_EQ(undo.front().stepKind, UndoKind::kObjectEdit);

    EXPECT_EQ(palette().Preferences(), ObjectEventAnswer::kPreferencesCancel);
    EXPECT_EQ(FindCabinetButtonCommand(36), CabinetCommand::kLoadCabinetFromCatalogue);
    EXPECT_EQ(FindCabinetButtonCommand(34), CabinetCommand::kNone);
}

TEST_F(CabinetObjectTest, ADuplicateGetsANewIdentifierAndTheOriginalKeepsItsOwn)
{
    MCObjectHandle original = Place("Unit-1");
    const TXString first = Identifier(original);
    ASSERT_FALSE(first.IsEmpty());
    MCObjectHandle copy = drawing().DuplicateObject(original);
    ASSERT_TRUE(copy);
    EXPECT_EQ(Identifier(original), first);
    EXPECT_FALSE(Identifier(copy).IsEmpty());
    EXPECT_NE(Identifier(copy), first);
    // Both are listed in the document.
    UuidValue a, b;
    EXPECT_TRUE(LWUUIDManager::Contains(a.Parse(first)));
    EXPECT_TRUE(LWUUIDManager::Contains(b.Parse(Identifier(copy))));
}

TEST_F(CabinetObjectTest, CleaningTheIdentifiersDropsThoseNoCabinetCarries)
{
    MCObjectHandle kept = Place("Unit-1");
    MCObjectHandle gone = Place("Unit-2", 1000);
    const TXString goneId = Identifier(gone);
    drawing().DeleteObject(gone, false);
    UuidValue stray;
    LWUUIDManager::Add(stray.Parse("{00000000-0000-0000-0000-0000000000AB}"));
    ASSERT_EQ(LWUUIDManager::Count(), 3);

    CleanUnitIdentifiers();
    EXPECT_EQ(LWUUIDManager::Count(), 1);
    UuidValue id;
    EXPECT_TRUE(LWUUIDManager::Contains(id.Parse(Identifier(kept))));
    EXPECT_FALSE(LWUUIDManager::Contains(id.Parse(goneId)));
}

}  // namespace
