/*
 * Checks the record behind a unit's finished top and bottom: its defaults, its stored form,
 * mirroring, presets, and the parts and end extensions derived from it. TopModel owns the record
 * and moves it to and from data objects on a drawing object. Its constructor flag decides whether
 * a preset file is read at once. The end calculations join the overhangs of this record with the
 * scribe and double panel values of the unit's FillingsRecord, so those tests need a real
 * CabinetUnit rather than a null one.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "PresetFixture.h"
#include "model/unit/TopModel.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/NativePath.h"
#include "model/unit/FillingsModel.h"

namespace {

// Type of the data object attached to the owner. The record inside it carries its own tag,
// TopRecord::kTag, in its first four bytes.
constexpr uint32_t kFRCL = MakeTag('F', 'R', 'C', 'L');

class TopModelTest : public PresetFixture {};

// The sided values are set on one side only and differ from their defaults, such as 10 against 50,
// so a lost or exchanged field shows up in a comparison.
TopRecord Changed()
{
    TopRecord r;
    r.SetTopOverhangLeft(10);
    r.SetTopCoverThickness(30);
    r.SetBottomOverhangRight(7);
    r.SetHasTopWidthToPanels(true);
    r.SetHasBottomWidthToPanelsR(true);
    r.SetHasBottomCover(true);
    r.SetTopCoverOffset(4);
    r.SetBottomCoverOffset(6);
    return r;
}

TEST_F(TopModelTest, ANewRecordHoldsItsDefaults)
{
    const TopRecord r;
    EXPECT_EQ(TopRecord::kTag, r.GetTag());
    EXPECT_EQ(205, r.GetVersion());
    for (double v : {r.GetTopOverhangRight(), r.GetTopOverhangLeft(), r.GetTopOverhangBack(), r.GetTopOverhangFront(),
                     r.GetBottomOverhangRight(), r.GetBottomOverhangFront()})
        EXPECT_EQ(50.0, v);
    EXPECT_EQ(25.0, r.GetTopCoverThickness());
    EXPECT_EQ(25.0, r.GetBottomCoverThickness());
    EXPECT_FALSE(r.HasBottomCover() || r.IsBottomCoverOnPlinth() || r.TopUsesDocumentDefaults());
}

TEST_F(TopModelTest, StoredRecordsReadBackAsFarAsTheirVersionHolds)
{
    CADObjectGroup owner;
    TopModel model(nullptr, false);
    *model.GetRecord() = Changed();
    model.SaveToObject(owner);
    DataObject stored = owner.GetDataObject(kFRCL);
    ASSERT_TRUE(stored.IsValid());
    // The stored form has its high bytes first, so the tag reads as plain letters at the start of
    // the object.
    EXPECT_EQ(0, std::memcmp(stored.GetRecord(), "TOPP", 4));
    TopModel read(nullptr, false);
    read.ReadRecord(stored);
    EXPECT_EQ(0, std::memcmp(model.GetRecord(), read.GetRecord(), TopRecord::kSize)) << "byte for byte";

    // Version 201 has no cover offsets yet, 203 has them, and 206 is newer than the current 205.
    for (int16_t version : {201, 203, 206}) {
        SCOPED_TRACE(version);
        TopRecord old = Changed();
        old.StoreVersion(version);
        DataObject object(TopRecord::kSize, kFRCL);
        // WriteToObject gets the bytes as they stand, so the version must be set before the swap
        // and the swap done before writing. Afterwards the fields of old no longer hold usable
        // numbers.
        old.SwapByteOrder();
        old.WriteToObject(object, 0);
        object.AttachTo(owner);
        CabinetUnit unit;
        TopModel back(&unit, false);
        back.ReadRecord(object);
        // The version found in the object is remembered apart from the record, which is brought to
        // 205 whether it was older or newer.
        EXPECT_EQ(version, back.GetStoredVersion());
        EXPECT_EQ(205, back.GetRecord()->GetVersion());
        EXPECT_EQ(30, back.GetRecord()->GetTopCoverThickness());
        // The object does hold 4 and 6 at the offsets even for version 201. They must still read
        // as 0, because the version and not the bytes decides which fields count.
        EXPECT_EQ(version == 201 ? 0.0 : 4.0, back.GetRecord()->GetTopCoverOffset());
        EXPECT_EQ(version == 201 ? 0.0 : 6.0, back.GetRecord()->GetBottomCoverOffset());
        // The model reports a newer record to its unit, which is why this model is given one. Only
        // 206 is above 205.
        EXPECT_EQ(version > 205 ? 1 : 0, unit.GetNewerVersionFound());
        std::optional<DataObject> written = back.CreateDataObject();
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(TopRecord::kSize, written->GetRecordSize());
        // Four bytes of tag, then the version with its high byte first: 0x00CD is 205. The length
        // is passed because the text contains a zero byte.
        EXPECT_EQ(0, std::memcmp(written->GetRecord(), "TOPP\x00\xCD", 6)) << "written back as version 205";
    }
}

TEST_F(TopModelTest, MirroringSwapsLeftAndRightAndTwiceRestores)
{
    TopRecord r = Changed();
    const TopRecord before = r;
    r.Mirror();
    // The left 10 moves to the right, and the left receives the untouched default 50 of the right.
    // The cover offsets have no side and stay.
    EXPECT_EQ(10, r.GetTopOverhangRight());
    EXPECT_EQ(50, r.GetTopOverhangLeft());
    EXPECT_EQ(7, r.GetBottomOverhangLeft());
    EXPECT_TRUE(r.HasTopWidthToPanelsR());
    EXPECT_FALSE(r.HasTopWidthToPanels());
    EXPECT_TRUE(r.HasBottomWidthToPanels()) << "the bottom scribe switches are exchanged too";
    EXPECT_EQ(4, r.GetTopCoverOffset());
    r.Mirror();
    EXPECT_EQ(0, std::memcmp(&before, &r, TopRecord::kSize));
}

TEST_F(TopModelTest, PresetsReadTheirKeysAndKeepTheRest)
{
    WriteFavorite("Shelf.txt", "UeberstandLinks:12\r\nStaerke:30\r\nBreiteAnRBlenden:1\r\nDeckelUnten:1\r\n"
                               "DeckelSockel:1\r\nBottomOffset:3.5\r\n");
    TopModel model(nullptr, false);
    // 8 differs from the default 50, so a load that reset absent keys to their defaults would be
    // noticed.
    model.GetRecord()->SetTopOverhangRight(8);
    model.LoadFromPreset(NativePath::FromNative((Favorites() / "Shelf.txt").string()), nullptr);
    const TopRecord& r = *model.GetRecord();
    EXPECT_EQ(12, r.GetTopOverhangLeft());
    EXPECT_EQ(8, r.GetTopOverhangRight()) << "an absent key keeps its value";
    EXPECT_EQ(30, r.GetTopCoverThickness());
    EXPECT_TRUE(r.HasTopWidthToPanelsR());
    EXPECT_TRUE(r.HasBottomCover() && r.IsBottomCoverOnPlinth());
    EXPECT_EQ(3.5, r.GetBottomCoverOffset());

    const TopRecord before = r;
    // A missing file given by path changes nothing and raises no alert, unlike a missing default
    // file during construction.
    model.LoadFromPreset(NativePath::FromNative((Favorites() / "Missing.txt").string()), nullptr);
    EXPECT_EQ(0, std::memcmp(&before, &r, TopRecord::kSize));
    EXPECT_EQ(0u, Alerts());
}

TEST_F(TopModelTest, ConstructionReadsTheDocumentPresetOrTheDefaultFile)
{
    const TopRecord defaults;
    {
        TopModel model(nullptr, true);
        EXPECT_EQ(1u, Alerts()) << "the missing default file, once";
        EXPECT_EQ(0, std::memcmp(&defaults, model.GetRecord(), TopRecord::kSize));
    }
    // The alert counted above is dropped here, so the zero at the end speaks for the later
    // constructions alone.
    alerts().ClearRecords();
    WriteFavorite("FinishedShelf.txt", "Staerke:40\r\n");
    // The default file is read only when the flag is true. With false the record keeps its
    // built-in 25.
    EXPECT_EQ(40, TopModel(nullptr, true).GetRecord()->GetTopCoverThickness());
    EXPECT_EQ(25, TopModel(nullptr, false).GetRecord()->GetTopCoverThickness());

    WriteFavorite("FinishedShelves/Thick.txt", "Staerke:50\r\n");
    UseDocumentPreset(DocumentPrefData::kTop, "Thick");
    TopModel document(nullptr, true);
    // FinishedShelf.txt with its 40 is still there, so 50 shows that the document's preset comes
    // before the default file.
    EXPECT_EQ(50, document.GetRecord()->GetTopCoverThickness());
    EXPECT_TRUE(document.GetRecord()->TopUsesDocumentDefaults());
    UseDocumentPreset(DocumentPrefData::kTop, "Missing");
    TopModel missing(nullptr, true);
    // A document preset that cannot be found does not fall back to the default file, which would
    // give 40. The built-in 25 stays.
    EXPECT_EQ(25, missing.GetRecord()->GetTopCoverThickness()) << "neither the preset nor the default file";
    EXPECT_EQ(0u, Alerts());
}

TEST_F(TopModelTest, TheFinishedBottomExistsOnlyWithItsSwitch)
{
    CabinetUnit unit;
    TopModel& model = *unit.GetTopModel();
    model.GetRecord()->SetBottomOverhangLeft(80);
    model.GetRecord()->SetBottomCoverOnPlinth(true);
    // Part 29 depends on the record's own switch, part 6 on the unit's cover switch. Each is tried
    // with the other off.
    EXPECT_FALSE(model.HasPart(29)) << "bottom values alone make no finished bottom";
    EXPECT_FALSE(model.HasPart(6));
    unit.SetHasCover(true);
    EXPECT_TRUE(model.HasPart(6));
    EXPECT_FALSE(model.HasPart(29));
    unit.SetHasCover(false);
    model.GetRecord()->SetHasBottomCover(true);
    EXPECT_TRUE(model.HasPart(29)) << "the finished bottom follows its own switch alone";
    EXPECT_FALSE(model.HasPart(6) || model.HasPart(7));
}

TEST_F(TopModelTest, TheEndsOfTheFinishedTopFollowTheScribes)
{
    struct Case {
        const char* name;
        int16_t pos;
        bool coverAcross, flush, doublePanel, mitre;
        double overlap;
        double extension;
        char sideKind;
        double boundary;  // 0: none
    };
    // Overhang 50, scribe width 30, overlap 4 of a scribe in position 2, double panel 19.
    const Case cases[] = {
        {"no scribe: the overhang", 0, false, false, false, false, 0, 50, 0, 0},
        {"the top runs across the scribe", 1, true, false, false, false, 0, 80, 0, 0},
        {"across a scribe in position 2, less its overlap", 2, true, false, false, false, 0, 76, 0, 0},
        {"flush with the scribe", 1, false, true, false, false, 0, 0, 0, 0},
        {"a mitred double panel: its thickness, whatever the overhang", 0, false, false, true, true, 0, 19, 'M', 19},
        {"across a double panel", 0, true, false, true, false, 0, 69, 'P', 19},
        {"a double panel overlapping the top", 0, false, false, true, false, 5, 0, 'P', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is written for the left end, and each row is run for the right end as well.
        for (bool left : {true, false}) {
            CabinetUnit unit;
            TopRecord& top = *unit.GetTopModel()->GetRecord();
            (left ? top.SetTopOverhangLeft(50) : top.SetTopOverhangRight(50));
            (left ? top.SetTopOverhangRight(7) : top.SetTopOverhangLeft(7));
            FillingsRecord& f = *unit.GetFillingsModel()->GetRecord();
            f.SetPosLeft(c.pos);
            f.SetBreiteLinks(30);
            f.SetUeberschlagLinks(4);
            f.SetDLTopCoverAcross(c.coverAcross);
            f.SetDLTopFlush(c.flush);
            f.SetDoppelseiteLinks(c.doublePanel);
            f.SetDLGehrung(c.mitre);
            f.SetDLTopOverlap(c.overlap);
            f.SetDSstaerkeL(19);
            // The scribe values are always entered on the left, then exchanged for the right end.
            // The overhangs above were already set for the side under test and must not be
            // mirrored again.
            if (!left)
                f.MirrorLeftRight();
            const CoverEnd end = unit.GetTopModel()->GetTopEnd(left);
            EXPECT_EQ(c.extension, end.extension);
            EXPECT_EQ(c.sideKind, end.sideKind);
            EXPECT_EQ(c.boundary != 0, end.hasBoundary);
            EXPECT_EQ(c.boundary, end.boundaryThickness);
            // The 7 would change if a scribe or panel were applied to the wrong end.
            EXPECT_EQ(7, unit.GetTopModel()->GetTopEnd(!left).extension) << "the other end keeps its overhang";
        }
    }
}

TEST_F(TopModelTest, TheEndsOfTheFinishedBottomFollowItsScribeOptions)
{
    CabinetUnit unit;
    TopRecord& top = *unit.GetTopModel()->GetRecord();
    top.SetBottomOverhangLeft(50);
    FillingsRecord& f = *unit.GetFillingsModel()->GetRecord();
    f.SetPosLeft(2);
    f.SetBreiteLinks(30);
    f.SetUeberschlagLinks(4);
    f.SetDSstaerkeL(19);
    f.SetDoppelseiteLinks(1);
    // The scribe and the double panel are already set but have no effect until the width switch is
    // on.
    EXPECT_EQ(50, unit.GetTopModel()->GetBottomEnd(true).extension) << "without its width switch";
    top.SetHasBottomWidthToPanels(true);
    // The scribe's 30 less its overlap of 4 takes the place of the overhang of 50 and is not added
    // to it.
    EXPECT_EQ(26, unit.GetTopModel()->GetBottomEnd(true).extension);
    top.SetBottomCoverOnPlinth(true);
    // 26 for the scribe plus 19 for the panel.
    EXPECT_EQ(45, unit.GetTopModel()->GetBottomEnd(true).extension) << "under the plinth also across the panel";
    f.SetDLBotDeckelOptionen(3);
    CoverEnd end = unit.GetTopModel()->GetBottomEnd(true);
    // Option 3 behaves like the mitre at the top: the panel's 19 alone, without scribe or
    // overhang.
    EXPECT_EQ(19, end.extension);
    EXPECT_EQ('M', end.sideKind);
    EXPECT_EQ(19, end.boundaryThickness);
    f.SetDLBotDeckelOptionen(1);
    end = unit.GetTopModel()->GetBottomEnd(true);
    // 19 more than the 45 without an option, and the side is now 'P' instead of 'M'. The plinth
    // switch is still on.
    EXPECT_EQ(64, end.extension);
    EXPECT_EQ('P', end.sideKind);
}

}  // namespace
