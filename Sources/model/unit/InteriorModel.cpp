/*
 * Fills, converts, mirrors and stores the interior settings of a cabinet unit, held in one packed
 * record whose fields the preset code reaches through tables of key text and byte offset.
 * Constructing a model first tries the preset the document names, then, if allowed, the default
 * file. Both ways end in ApplyPreset, which writes the record, the unit's own board values and the
 * carcass fittings in one pass. A stored record comes in through ReadRecord, which also fills
 * fields that older versions lack. The property methods reach a few switches by number, some in
 * the record and the others in the unit.
 */
#include "model/unit/InteriorModel.h"

#include <span>
#include <utility>

#include "hostobjects/records/DocumentPrefData.h"
#include "core/files/DebugTrace.h"
#include "core/files/FileDialogs.h"
#include "core/files/FolderFiles.h"
#include "core/text/ResourceStrings.h"
#include "model/unit/BeschlaegePresets.h"
#include "model/unit/DuebelPresets.h"
#include "core/text/StringIds.h"
#include "model/unit/FittingList.h"
#include "model/unit/VerbinderPresets.h"
#include "hostobjects/objects/CADObject.h"
#include "model/records/UnitKeys.h"
#include "core/text/ByteOrder.h"
#include "model/unit/CabinetUnit.h"

namespace {

// Marks the data object that CreateDataObject builds; the record inside carries a tag of its own,
// INTR.
constexpr uint32_t kRecordObjectTag = MakeTag('F', 'R', 'C', 'L');

// Pairs of record version and byte count. A field at or past the count is not in a record of that
// version: 214 holds 576 bytes, so the hole diameter at offset 576 is first covered by 215 with
// its 672 bytes.
constexpr StoredSize kStoredSizes[] = {
    {206, 422}, {207, 424}, {208, 488}, {209, 520}, {210, 520}, {211, 562}, {212, 570},
    {213, 572}, {214, 576}, {215, 672}, {216, 712}, {217, 744},
};

// The reserved doubles are converted too, so stored records keep them.
constexpr uint16_t kDoubleOffsets[] = {
    56, 64, 74, 82, 92, 100, 110, 118, 126, 136, 144, 154, 166, 174, 182, 192, 200, 208, 216, 224, 236,
    244, 254, 266, 274, 282, 290, 302, 310, 318, 326, 336, 344, 352, 362, 370, 378, 390, 398, 406, 414,
    424, 432, 440, 448, 456, 464, 472, 480, 488, 496, 504, 512, 522, 530, 538, 546, 554, 562, 576, 672,
    680, 688, 696, 712, 720, 728, 736, 744, 752, 760};
// The 16-bit field goes in a list apart from the doubles because it is swapped over two bytes, not
// eight.
constexpr uint16_t kShortOffsets[] = {164};

// Left/right pairs: single bytes, then doubles.
constexpr OffsetPair kMirroredBytes[] = {
    {387, 389}, {386, 388}, {572, 574}, {573, 575}, {706, 707}, {708, 709}, {710, 711}};
// A pair joins left and right at the same height, so top never changes place with bottom: 390 (TL)
// goes with 406 (TR), and 398 (BL) with 414 (BR). A new field that has a left and a right needs
// its pair here or above, or Mirror leaves it on the old side.
constexpr OffsetPair kMirroredDoubles[] = {
    {390, 406}, {398, 414}, {424, 440}, {432, 448}, {456, 472}, {464, 480}, {488, 496}, {538, 546}, {720, 728}};

constexpr int16_t kListInteriorKeys = 12006;

// The interior keys have no string numbers of their own, so they stand here as the files spell them.
struct KeyAt {
    const char* key;
    // Counted from the start of the whole record, header included: the last double, at 760, ends
    // at 768, which is kSize.
    uint16_t at;
};

constexpr KeyAt kTopDistances[] = {{"ObenRueck", 56}, {"ObenAbstandVorne", 64}, {"ObenAbstandHinten", 216}};
constexpr KeyAt kBottomDistances[] = {{"UntenRueck", 92}, {"UntenAbstandVorne", 100}, {"UntenAbstandHinten", 224}};
constexpr const char* kKeySideJoint = "SeitenZWBoden";
constexpr KeyAt kCornerKinds[] = {
    {"EckeObenLinks", 387}, {"EckeObenRechts", 389}, {"EckeUntenLinks", 386}, {"EckeUntenRechts", 388}};
constexpr KeyAt kConnectorPositions[] = {
    {"VerbinderPosLT", 572}, {"VerbinderPosLB", 573}, {"VerbinderPosRT", 574}, {"VerbinderPosRB", 575}};
constexpr const char* kKeyShelfOverhangLeftTop = "ShelfUeberLeftTop";
constexpr const char* kKeyShelfOverhangLeftBottom = "ShelfUeberLeftBottom";
constexpr const char* kKeyShelfOverhangRightTop = "ShelfUeberRightTop";
constexpr const char* kKeyShelfOverhangRightBottom = "ShelfUeberRightBottom";
constexpr KeyAt kFrontTraverse[] = {
    {"TFThick", 266}, {"TFDepth", 274}, {"TFRecessFront", 282}, {"TFRecessTop", 290}, {"TFLen", 370}};
constexpr KeyAt kBackTraverse[] = {
    {"TBThick", 302}, {"TBDepth", 310}, {"TBRecessBack", 318}, {"TBRecessTop", 326}, {"TBLen", 362}};
constexpr KeyAt kHoleRowFlags[] = {{"LochreiheMitte", 360}, {"LochreiheHintenKorpus", 361}};
constexpr KeyAt kHoleRowValues[] = {{"LochreiheAbsVorne", 336}, {"LochreiheAbsMitte", 344},
                                    {"LochreiheAbsHinten", 352}, {"LochreiheBohrtiefe", 378},
                                    {"LochreiheDurchmesser", 576}};
// Kept out of the table below because its value is read first and then serves as the default of
// kFrontBackDistances.
constexpr KeyAt kConnectorDistanceTL = {"VerbinderAbstandTL", 390};
constexpr KeyAt kConnectorDistances[] = {
    {"VerbinderAbstandBL", 398}, {"VerbinderAbstandTR", 406}, {"VerbinderAbstandBR", 414},
    {"VerbinderAbsTLSeitenDurch", 424}, {"VerbinderAbsBLSeitenDurch", 432}, {"VerbinderAbsTRSeitenDurch", 440},
    {"VerbinderAbsBRSeitenDurch", 448}, {"VerbinderAbsTLGehrung", 456}, {"VerbinderAbsBLGehrung", 464},
    {"VerbinderAbsTRGehrung", 472}, {"VerbinderAbsBRGehrung", 480}, {"VerbinderAbsLIntra", 488},
    {"VerbinderAbsRIntra", 496}, {"VerbinderAbsTIntra", 504}, {"VerbinderAbsBIntra", 512}};
constexpr KeyAt kFaceFrameKind = {"FaceFrame", 520};
constexpr KeyAt kFaceFrameValues[] = {
    {"FaceFrameDickeV", 522}, {"FaceFrameDickeH", 744}, {"FrontFrameDickeV", 752}, {"FrontFrameDickeH", 760},
    {"FaceFrameBreiteTop", 530}, {"FaceFrameBreiteLeft", 538}, {"FaceFrameBreiteRight", 546},
    {"FaceFrameBreiteBottom", 554}, {"FaceFrameZugabe", 562}, {"FaceFrameAbstandTop", 712},
    {"FaceFrameAbstandLeft", 720}, {"FaceFrameAbstandRight", 728}, {"FaceFrameAbstandBottom", 736}};
constexpr KeyAt kFaceFrameCorners[] = {
    {"FFEckeLinksOben", 708}, {"FFEckeRechtsOben", 709}, {"FFLinksUnten", 710}, {"FFRechtsUnten", 711}};
// Their default is the top-left connector distance the file gave.
constexpr KeyAt kFrontBackDistances[] = {{"VerbinderAbstandVorne", 672}, {"VerbinderAbstandHinten", 680},
                                         {"DuebelAbstandVorne", 688}, {"DuebelAbstandHinten", 696}};
constexpr const char* kKeySidesToBottom = "SidesToBottom";
// No preset key sets these two bytes; ApplyPreset clears them at its end, whatever they held
// before.
constexpr uint16_t kLegacyFlags[] = {134, 162};

}  // namespace

TXString GetInteriorKeyString(int16_t number) { return GetResourceString(kListInteriorKeys, number); }

InteriorRecord::InteriorRecord()
{
    InitHeader();
    // Clears the body only, so what InitHeader set stays. It has to come before the default
    // macros, which would otherwise be wiped again.
    std::memset(fBody, 0, sizeof fBody);
    LW_INTERIOR_DOUBLES(LW_PACKED_DEFAULT_DOUBLE)
    LW_INTERIOR_FLAGS(LW_PACKED_DEFAULT_FLAG)
    LW_INTERIOR_LETTERS(LW_PACKED_DEFAULT_BYTE)
    LW_INTERIOR_RECORD_LETTERS(LW_PACKED_DEFAULT_BYTE)
    // Reserved fields with a default of their own.
    SetDouble(154, 19.0);
    SetDouble(192, 19.0);
    StoreVersion(kVersion);
    SetTag(kTag);
}

// Converts in place, and only at the listed offsets. A double or short added to the layout must be
// entered in those tables as well; flags and letters are single bytes and need no entry.
void InteriorRecord::SwapByteOrder()
{
    SwapFieldsAt(Address(0), kDoubleOffsets, kShortOffsets);
    SwapHeader();
}

int32_t InteriorRecord::GetStoredSize() const
{
    return StoredSizeOf(kStoredSizes, GetVersion(), kSize);
}

// Exchanges the values of each pair as they are, so a second call brings back the first state.
// Fields outside the two tables keep their values.
void InteriorRecord::Mirror()
{
    SwapPairs<uint8_t>(kMirroredBytes);
    SwapPairs<double>(kMirroredDoubles);
}

// The order of the steps counts: the side joint comes before the corners, the unit's board flags
// before the stretchers, and the top-left connector distance before the distances that fall back
// on it.
void InteriorRecord::ApplyPreset(LWFileReader& reader, FittingList* fittings, CabinetUnit* unit)
{
    if (!reader.IsLoaded())
        return;
    // The present value goes in as the default, so an absent key writes back what was there. The
    // flags below work the same way, but a nonzero byte comes out as exactly 1.
    auto readDouble = [&](const KeyAt& k) { SetDouble(k.at, reader.GetDimensionDefault(k.key, GetDouble(k.at))); };
    auto readDoubles = [&](std::span<const KeyAt> keys) {
        for (const KeyAt& k : keys)
            readDouble(k);
    };
    auto readFlag = [&](const KeyAt& k) { SetByte(k.at, reader.GetBoolDefault(k.key, Byte(k.at) != 0) ? 1 : 0); };
    auto readLetter = [&](const KeyAt& k, char def) { SetByte(k.at, uint8_t(reader.GetCharDefault(k.key, def))); };

    readDoubles(kTopDistances);
    readFlag({"ObenZwischenboden", 72});
    readDoubles(kBottomDistances);
    readFlag({"UntenZwischenboden", 108});
    readDouble({"ZwischenbodenStaerke", 126});

    // The side joint letter is also the corners' default; without it they fall back to 'S'.
    TXString sideJoint;
    const bool hasSideJoint = reader.FindValue(kKeySideJoint, sideJoint);
    if (hasSideJoint)
        SetByte(262, uint8_t(sideJoint.GetAt(0)));
    // Unlike the other letters, corners do not keep their old value when their key is absent. With
    // a side joint 'G' and only EckeObenLinks given as 'S', offset 387 gets 'S' and the other
    // three get 'G'.
    for (const KeyAt& k : kCornerKinds)
        readLetter(k, hasSideJoint ? sideJoint.GetAt(0) : 'S');
    for (const KeyAt& k : kConnectorPositions)
        readLetter(k, char(Byte(k.at)));

    // The unit is both source of the defaults and target, so an absent key leaves its value alone.
    // The key for the top board is read here, ahead of the stretchers, because they may switch
    // that board off again.
    if (unit) {
        unit->SetHasTopBoard(reader.GetBoolDefault(kKeyHasTopBoard, unit->HasTopBoard()));
        unit->SetHasBottomBoard(reader.GetBoolDefault(kKeyHasBottomBoard, unit->HasBottomBoard()));
        unit->SetHasLeftSide(reader.GetBoolDefault(kKeyHasLeftSide, unit->HasLeftSide()));
        unit->SetHasRightSide(reader.GetBoolDefault(kKeyHasRightSide, unit->HasRightSide()));
        unit->SetBottomBoardThickness(reader.GetDimensionDefault(kKeyBottomThickness, unit->GetBottomBoardThickness()));
        unit->SetTopBoardThickness(reader.GetDimensionDefault(kKeyTopThickness, unit->GetTopBoardThickness()));
        unit->SetLeftSideThickness(reader.GetDimensionDefault(kKeyLeftSideThickness, unit->GetLeftSideThickness()));
        unit->SetRightSideThickness(reader.GetDimensionDefault(kKeyRightSideThickness, unit->GetRightSideThickness()));
        unit->SetShelfOverhangLeftTop(reader.GetDimensionDefault(kKeyShelfOverhangLeftTop, unit->GetShelfOverhangLeftTop()));
        unit->SetShelfOverhangLeftBottom(
            reader.GetDimensionDefault(kKeyShelfOverhangLeftBottom, unit->GetShelfOverhangLeftBottom()));
        unit->SetShelfOverhangRightTop(
            reader.GetDimensionDefault(kKeyShelfOverhangRightTop, unit->GetShelfOverhangRightTop()));
        unit->SetShelfOverhangRightBottom(
            reader.GetDimensionDefault(kKeyShelfOverhangRightBottom, unit->GetShelfOverhangRightBottom()));
    }

    // A stretcher takes the place of the top board.
    readFlag({"TraversFront", 264});
    // Tests the flag after the read, so a stretcher the record already had counts too when the
    // file lacks the key. Done before the unit's block above, the file's own top board key could
    // turn the board back on.
    if (HasFrontTraverse() && unit)
        unit->SetHasTopBoard(false);
    readDoubles(kFrontTraverse);
    readFlag({"TraversRotateFront", 570});
    readFlag({"TraversBack", 300});
    if (HasBackTraverse() && unit)
        unit->SetHasTopBoard(false);
    readDoubles(kBackTraverse);
    readFlag({"TraversRotateBack", 571});

    for (const KeyAt& k : kHoleRowFlags)
        readFlag(k);
    readDoubles(kHoleRowValues);

    readDouble(kConnectorDistanceTL);
    const double connectorTL = GetDouble(kConnectorDistanceTL.at);
    readDoubles(kConnectorDistances);

    readLetter(kFaceFrameKind, char(Byte(kFaceFrameKind.at)));
    readDoubles(kFaceFrameValues);
    for (const KeyAt& k : kFaceFrameCorners)
        readLetter(k, char(Byte(k.at)));
    // An absent key replaces the old value here instead of keeping it: with 37 as the top-left
    // distance and no VerbinderAbstandVorne, offset 672 becomes 37 whatever it held.
    for (const KeyAt& k : kFrontBackDistances)
        SetDouble(k.at, reader.GetDimensionDefault(k.key, connectorTL));

    // One key feeds two values of the unit, the grid offset and the entered one. When the key is
    // absent each falls back on its own present value, so the two may go on differing.
    if (unit) {
        unit->SetGridEndOffset(reader.GetDimensionDefault(kKeyHoleRowTop, unit->GetGridEndOffset()));
        unit->SetGridStartOffset(reader.GetDimensionDefault(kKeyHoleRowBottom, unit->GetGridStartOffset()));
        unit->SetEnteredGridStartOffset(reader.GetDimensionDefault(kKeyHoleRowBottom, unit->GetEnteredGridStartOffset()));
        unit->SetEnteredGridEndOffset(reader.GetDimensionDefault(kKeyHoleRowTop, unit->GetEnteredGridEndOffset()));
    }

    // The carcass fittings the same file holds: connectors, connector dowels, sleeves, cover caps and
    // wooden pins, as the carcass page loads them.
    if (fittings) {
        VerbinderPresetLoader(reader, *fittings).LoadCarcass();
        BolzenPresetLoader(reader, *fittings).Load();
        MuffenPresetLoader(reader, *fittings).Load();
        AbdeckkappenPresetLoader(reader, *fittings).LoadFourCorners();
        DuebelPresetLoader(reader, *fittings).LoadCarcass();
    }
    for (uint16_t at : kLegacyFlags)
        SetByte(at, 0);
}

// The alert choice holds for the named file only; the plinth file is opened with alert on in any
// case.
void InteriorRecord::LoadPresetFile(const TXString& name, FittingList* fittings, CabinetUnit* unit, bool alert)
{
    {
        // The inner block ends this reader's life before the plinth file is opened.
        LWDefaultsReader reader(name, alert);
        ApplyPreset(reader, fittings, unit);
    }
    // Reset first, so an earlier setting does not survive: if the plinth file cannot be loaded or
    // lacks the key, the flag ends as false.
    SetHasSidesToBottom(false);
    LWDefaultsReader plinth(GetNameString(kNamePlinthFile), true);
    if (plinth.IsLoaded())
        SetHasSidesToBottom(plinth.GetBoolDefault(kKeySidesToBottom, false));
}

// On false both output texts are left untouched; that happens when the document has no preference
// data or its interior switch is off.
bool DocumentCasePreset(TXString& path, TXString& name)
{
    if (!DocumentPrefData::ExistsInDocument())
        return false;
    DocumentPrefData prefs;
    prefs.Load();
    if (!prefs.GetSwitch(DocumentPrefData::kInterior))
        return false;
    name = prefs.GetName(DocumentPrefData::kInterior);
    path = FavoriteFilePath(GetNameString(kNameCaseFolder), name, GetNameString(kNameCaseFile));
    return true;
}

// The answer says that the document names a preset, not that its file could be read. An unreadable
// file still gives true, and the constructor then does not turn to the default file.
bool InteriorRecord::LoadDocumentPreset(FittingList* fittings, CabinetUnit* unit)
{
    TXString path, name;
    if (!DocumentCasePreset(path, name))
        return false;
    LoadPresetFile(path, fittings, unit, false);
    SetUsesDocumentDefaults(true);
    return true;
}

InteriorModel::InteriorModel(CabinetUnit* unit, bool loadDefaults) : fUnit(unit)
{
    // The document's preset is tried even when loadDefaults is false; that flag governs only the
    // fallback. Fittings are loaded only if the unit already has its fittings object at this
    // moment.
    if (!fRecord.LoadDocumentPreset(OwnFittings(), fUnit) && loadDefaults)
        fRecord.LoadPresetFile(GetNameString(kNameCaseFile), OwnFittings(), fUnit, true);
}

InteriorModel::~InteriorModel() = default;

// Points into the unit's own list and owns nothing. Null, for want of a unit or of its fittings,
// makes ApplyPreset skip the fitting loaders.
FittingList* InteriorModel::OwnFittings() const
{
    return fUnit && fUnit->GetFittings() ? &fUnit->GetFittings()->GetList() : nullptr;
}

void InteriorModel::ReadRecord(DataObject& object)
{
    fStoredVersion = ReadPackedRecord(fRecord, object, fUnit);
    // A version 217 record ends at byte 744, just where the three further thicknesses (744, 752,
    // 760) begin. They take the vertical face frame thickness instead of keeping what the record
    // held before the read.
    if (fStoredVersion < InteriorRecord::kVersion) {
        // Older records knew one frame thickness.
        const double thickness = fRecord.GetFaceFrameThicknessV();
        fRecord.SetFaceFrameThicknessH(thickness);
        fRecord.SetFrontFrameThicknessV(thickness);
        fRecord.SetFrontFrameThicknessH(thickness);
    }
}

bool InteriorModel::HasPart(int16_t kind) const
{
    // The letter 'N' stands for no face frame and overrules the single sides: rails and stiles are
    // then denied even if their own flags are set. Stretchers do not depend on it.
    const bool faceFrame = fRecord.GetFaceFrameKind() != 'N';
    switch (kind) {
    case 26: return fRecord.HasFrontTraverse();
    case 41: return fRecord.HasBackTraverse();
    case 43: return faceFrame && (fRecord.HasFaceFrameTop() || fRecord.HasFaceFrameBottom());
    case 56: return faceFrame && (fRecord.HasFaceFrameLeft() || fRecord.HasFaceFrameRight());
    default: return false;
    }
}

void InteriorModel::SetProperty(int32_t id, bool value)
{
    DebugTrace("InteriorModel::SetProperty %ld %s", long(id), value ? "TRUE" : "FALSE");
    // Handled ahead of the unit check because it lives in the record, so it works without a unit;
    // the other properties are then ignored.
    if (id == kPropSidesToBottom) {
        fRecord.SetHasSidesToBottom(value);
        return;
    }
    if (!fUnit)
        return;
    switch (id) {
    case kPropFrontDivision: fUnit->SetHasFrontDivision(value); break;
    case kPropPlinth: fUnit->SetHasPlinth(value); break;
    case kPropFillings:
        if (!value)
            fUnit->ClearFillings();
        break;
    case kPropCover: fUnit->SetHasCover(value); break;
    case kPropBack: fUnit->SetHasBack(value); break;
    default: break;
    }
}

// For an unknown number, or a unit property without a unit, the value stays as the caller passed
// it in, and the trace prints that. Callers should set it beforehand.
void InteriorModel::GetProperty(int32_t id, bool& value)
{
    if (id == kPropSidesToBottom) {
        value = fRecord.HasSidesToBottom();
    } else if (fUnit) {
        switch (id) {
        case kPropFrontDivision: value = fUnit->HasFrontDivision(); break;
        case kPropPlinth: value = fUnit->HasPlinth(); break;
        case kPropFillings: value = fUnit->HasFillings(); break;
        case kPropCover: value = fUnit->HasCover(); break;
        case kPropBack: value = fUnit->HasBack(); break;
        default: break;
        }
    }
    DebugTrace("InteriorModel::GetProperty %ld Returns %s", long(id), value ? "TRUE" : "FALSE");
}

void InteriorModel::SetProperty(int32_t id, char value)
{
    DebugTrace("InteriorModel::SetProperty %ld %d", long(id), int(value));
    // Storing 'N' here makes HasPart answer false for rails and stiles.
    if (id == kPropFaceFrame)
        fRecord.SetFaceFrameKind(value);
}

void InteriorModel::GetProperty(int32_t id, char& value)
{
    if (id == kPropFaceFrame)
        value = fRecord.GetFaceFrameKind();
    DebugTrace("InteriorModel::GetProperty %ld Returns %c", long(id), value);
}

void InteriorModel::LoadFromPreset(const TXString& presetPath, CabinetUnit* unit)
{
    // An unreadable file is reported and keeps the fittings as they are.
    LWFileReader reader(presetPath, true);
    if (!reader.IsLoaded())
        return;
    // The old carcass fittings must go before ApplyPreset runs its loaders; removed afterwards,
    // the newly loaded ones would be lost with them.
    if (unit && unit->GetFittings())
        unit->GetFittings()->GetList().RemoveCarcassSideFittings();
    // Goes straight to ApplyPreset and not through LoadPresetFile, so the plinth file is not
    // consulted and the SidesToBottom flag is not reset.
    fRecord.ApplyPreset(reader, OwnFittings(), unit);
}

std::optional<DataObject> InteriorModel::CreateDataObject()
{
    return CreatePackedDataObject(fRecord, kRecordObjectTag);
}
