/*
 * Holds a cabinet back as one packed record and answers questions about its edges, depths,
 * connectors and screws from it. Values enter through preset keys or a stored data object, and the
 * same offsets serve key reading, byte swapping and mirroring, so a moved field must be changed in
 * each table that names it. A new model tries the document's preset first and the favourite file
 * second, and a preset goes into the record before the unit's fittings are loaded. The geometric
 * answers are computed from the record on each call, with nothing cached here.
 */
#include "model/unit/BackModel.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <cstdio>
#include <string>
#include <utility>

#include "hostobjects/records/DocumentPrefData.h"
#include "core/files/FileDialogs.h"
#include "core/files/FolderFiles.h"
#include "core/files/LWFileReader.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/FittingList.h"
#include "model/unit/BackFittingsPresets.h"
#include "core/text/ByteOrder.h"
#include "model/unit/CabinetUnit.h"

namespace {

// Handed over beside the record when the data object is created. It is separate from
// BackRecord::kTag, which sits in the record itself.
constexpr uint32_t kRecordObjectTag = MakeTag('F', 'R', 'C', 'L');

// Pairs of format version and record length in bytes. The record has grown at its end: version
// 2079 stops at 586, 2080 at 588, just before the top nailer measures. New fields therefore belong
// behind the existing ones, with the length of the version they follow entered here.
constexpr StoredSize kStoredSizes[] = {
    {204, 474}, {205, 482}, {206, 492}, {2076, 508}, {2077, 524}, {2078, 532}, {2079, 586}, {2080, 588},
};

// Every double, the unused nailer array entries included; the reserved 8 bytes at 542 stay as they are.
constexpr uint16_t kDoubleOffsets[] = {
    56, 64, 72, 80, 88, 98, 106, 114, 126, 134, 142, 150, 162, 170, 178, 186, 194, 202, 210, 222, 230, 238,
    246, 254, 262, 270, 474, 484, 492, 500, 508, 516, 524, 534, 550, 558, 566, 574, 588, 596, 604, 612,
    624, 632, 640, 648};
// The kind.
constexpr uint16_t kShortOffsets[] = {54};

// Preset keys of the record in reading order (after "Art"): doubles and flags.
struct BackKey {
    // The key's spelling is part of the preset file format; changing it makes existing presets
    // lose the value.
    const char* key;
    // Counted from the start of the record, header included, not from fBody.
    uint16_t at;
    // True reads a yes/no value into one byte, false a dimension into an eight-byte double. A
    // wrong choice would overwrite neighbouring fields or leave most of the double unset.
    bool flag;
};
// Order matters where two keys share an offset. With "NutLuftLR" 2 and "GrooveGapLeftRight" 3 in a
// file, offset 492 is first set to 2 and then to 3; with the second key absent it stays 2.
constexpr BackKey kFirstKeys[] = {
    {"Wandstaerke", 56, false}, {"Ruecksprung", 64, false}, {"Breite", 72, false}, {"FalzNutTop", 88, false},
    {"FalzNutTopBoard", 96, true}, {"WidthToSides", 97, true}, {"FalzNutBottom", 98, false},
    {"FalzNutBottomBoard", 122, true}, {"FalzNutLeft", 106, false}, {"FalzNutLeftBoard", 123, true},
    {"FalzNutRight", 114, false}, {"FalzNutRightBoard", 124, true},
    // Older spellings of the clearances first; the current keys below win.
    {"NutLuftLR", 492, false}, {"NutLuftTB", 500, false}, {"FalzLuftLR", 508, false}, {"FalzLuftTB", 516, false},
    {"SchraubenMinAufschlag", 524, false},
    {"GrooveGapLeftRight", 492, false}, {"GrooveGapTopBottom", 500, false}, {"RebateGapLeftRight", 508, false},
    {"RebateGapTopBottom", 516, false},
    {"FinishedBack", 125, true}, {"FBThick", 126, false}, {"FBLeftOver", 134, false}, {"FBRightOver", 142, false},
    {"FBTopOver", 150, false}, {"FBFlushBottom", 482, true}, {"FBBottomOver", 484, false},
    {"NailorTop", 160, true}, {"NTThick", 162, false}, {"NTHeight", 170, false}, {"NTLengthAdd", 178, false},
    {"NTRecessTop", 186, false}, {"NTRecessBack", 194, false}, {"NTRecessLeft", 202, false},
    {"NTRecessRight", 210, false},
    {"NailorBottom", 220, true}, {"NBThick", 222, false}, {"NBHeight", 230, false}, {"NBLengthAdd", 238, false},
    {"NBRecessBottom", 246, false}, {"NBRecessBack", 254, false}, {"NBRecessLeft", 262, false},
    {"NBRecessRight", 270, false},
};
// Read after "BackMitre", which is a letter and so fits neither of the two value types of these
// tables.
constexpr BackKey kLaterKeys[] = {
    {"FalzBreite", 474, false}, {"GrooveRebateInsetLT", 532, true}, {"GrooveRebateInsetLB", 533, true},
    {"GrooveRebateInsetRT", 586, true}, {"GrooveRebateInsetRB", 587, true}, {"GrooveRebateInsetDim", 534, false},
};
// Per-side connector keys: suffix and array index.
struct SideKey {
    // Appended to the key's stem, so "ConnectorZMeasure" and "Left" give "ConnectorZMeasureLeft".
    const char* suffix;
    // Counts from 1 as in the record's accessors, which subtract 1 to find the array entry.
    int index;
};
// Each nailer lacks the side on which its array has an unused entry: the top nailer has no bottom,
// the bottom nailer no top. Their indices keep the numbering of the back, so the bottom nailer
// jumps from 2 to 4.
constexpr SideKey kBackSides[] = {{"Left", 1}, {"Right", 2}, {"Top", 3}, {"Bottom", 4}};
constexpr SideKey kTopNailerSides[] = {{"Left", 1}, {"Right", 2}, {"Top", 3}};
constexpr SideKey kBottomNailerSides[] = {{"Left", 1}, {"Right", 2}, {"Bottom", 4}};

// Each array has four entries: doubles 8 bytes apart, then one letter per side. The back's top
// measure (index 3) is at 550 + 8 * 2 = 566 and its letter at 582 + 2 = 584. The gap between 585
// and 588 holds the two right-hand inset flags.
constexpr size_t kConnectorZ = 550, kConnectorLetters = 582;
constexpr size_t kTopNailerZ = 588, kTopNailerLetters = 620, kBottomNailerZ = 624, kBottomNailerLetters = 656;

// The field's present value is the default for its key, so a key missing from the file leaves the
// field alone. This also lets several keys for one field be read in turn.
void ReadKeys(BackRecord& r, LWFileReader& reader, const BackKey* keys, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        const BackKey& k = keys[i];
        if (k.flag)
            r.SetByte(k.at, reader.GetBoolDefault(k.key, r.Byte(k.at) != 0) ? 1 : 0);
        else
            r.SetDouble(k.at, reader.GetDimensionDefault(k.key, r.GetDouble(k.at)));
    }
}

// The first character of the value; an absent or empty value keeps the letter.
char ReadLetter(LWFileReader& reader, const TXString& key, char current)
{
    const TXString text = reader.GetText(key);
    return text.IsEmpty() ? current : text.GetAt(0);
}

// Returns 0 for an unknown letter; callers must test for it before they use the index, since the
// arrays start at 1.
int SideIndex(char side)
{
    switch (side) {
    case 'n': return 1;
    case 'o': return 2;
    case 't': return 3;
    case 'b': return 4;
    default: return 0;
    }
}

// Six decimals without trailing zeros or separator.
std::string ScrewNumber(double v)
{
    char buffer[64];
    // The fixed format writes a decimal point, which stops the stripping below before it reaches
    // the whole part: 50 becomes "50.000000", then "50.", then "50", and 12.5 becomes "12.5".
    std::snprintf(buffer, sizeof buffer, "%.6f", v);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    // A negative zero, or a negative value that rounds to zero, would otherwise read "-0".
    // ScrewPattern meets this with a corner distance of 0, whose negative it also writes.
    return text == "-0" ? "0" : text;
}

// Left and right twins by offset: board flags and inset flags here, rebate depths, finished back
// overhangs and nailer recesses below. A new field with a left and a right version needs its pair
// here to follow a mirrored cabinet.
constexpr OffsetPair kMirroredBytes[] = {{123, 124}, {532, 586}, {533, 587}};
constexpr OffsetPair kMirroredDoubles[] = {{106, 114}, {134, 142}, {202, 210}, {262, 270}};

}  // namespace

BackRecord::BackRecord()
{
    InitHeader();
    // Must come before the defaults, which it would wipe out. It leaves the reserved bytes and the
    // unused nailer entries at zero, so that they do not carry random memory into a stored object.
    std::memset(fBody, 0, sizeof fBody);
    SetKind(kFaceFixed);
    LW_BACK_DOUBLES(LW_PACKED_DEFAULT_DOUBLE)
    LW_BACK_FLAGS(LW_PACKED_DEFAULT_FLAG)
    LW_BACK_LETTERS(LW_PACKED_DEFAULT_BYTE)
    SetGrooveGapLeftRight(1.0);
    // Like the groove gap above, this field is declared outside the field lists, so the default
    // macros do not reach it.
    SetMinScrewOverlap(6.0);
    for (int side = 1; side <= 4; ++side) {
        SetConnectorPosition(side, 'i');
        // Top nailer entries 1-3, bottom nailer entries 1, 2 and 4.
        if (side != 4)
            SetByte(620 + size_t(side - 1), 'i');
        // The letters at 623 and 658 belong to no side and stay 0.
        if (side != 3)
            SetByte(656 + size_t(side - 1), 'i');
    }
    StoreVersion(kVersion);
    SetTag(kTag);
}

// The swap is its own inverse, so the same call serves both directions. A multi-byte field missing
// from the offset tables would keep its old byte order.
void BackRecord::SwapByteOrder()
{
    SwapFieldsAt(Address(0), kDoubleOffsets, kShortOffsets);
    SwapHeader();
}

int32_t BackRecord::GetStoredSize() const
{
    return StoredSizeOf(kStoredSizes, GetVersion(), kSize);
}

// Exchanges the values of each pair in place; a second call restores the record.
void BackRecord::MirrorLeftRight()
{
    SwapPairs<uint8_t>(kMirroredBytes);
    SwapPairs<double>(kMirroredDoubles);
}

void BackRecord::ReadPreset(LWFileReader& reader)
{
    if (!reader.IsLoaded())
        return;
    const TXString art = reader.GetText("Art");
    if (!art.IsEmpty()) {
        const double v = reader.GetReal("Art", GetKind());
        // The range is tested before the conversion, because casting a double that does not fit to
        // int16_t is undefined. The fraction is dropped: 3.7 gives kind 3, 7.9 gives 7, while 0.5
        // and 8 are refused.
        if (std::isfinite(v) && v >= 1.0 && v < 8.0)
            SetKind(int16_t(v));
    }
    ReadKeys(*this, reader, kFirstKeys, std::size(kFirstKeys));
    const TXString mitre = reader.GetText("BackMitre");
    SetBackMitre(mitre.IsEmpty() ? char(0) : mitre.GetAt(0));
    ReadKeys(*this, reader, kLaterKeys, std::size(kLaterKeys));
    for (const SideKey& k : kBackSides)
        SetConnectorZMeasure(k.index, reader.GetDimensionDefault(TXString("ConnectorZMeasure") + k.suffix,
                                                                 GetConnectorZMeasure(k.index)));
    for (const SideKey& k : kBackSides)
        SetConnectorPosition(k.index, ReadLetter(reader, TXString("ConnectorPosition") + k.suffix,
                                                 GetConnectorPosition(k.index)));
    // First the top nailer with prefix "NT", then the bottom one with "NB", giving keys such as
    // "NTConnectorPositionLeft".
    for (int nailer = 0; nailer < 2; ++nailer) {
        const bool top = nailer == 0;
        const TXString prefix = top ? "NT" : "NB";
        for (const SideKey& k : top ? std::span<const SideKey>(kTopNailerSides) : std::span<const SideKey>(kBottomNailerSides))
            SetNailerZMeasure(top, k.index, reader.GetDimensionDefault(prefix + "ConnectorZMeasure" + k.suffix,
                                                                       GetNailerZMeasure(top, k.index)));
        for (const SideKey& k : top ? std::span<const SideKey>(kTopNailerSides) : std::span<const SideKey>(kBottomNailerSides))
            SetNailerPosition(top, k.index, ReadLetter(reader, prefix + "ConnectorPosition" + k.suffix,
                                                       GetNailerPosition(top, k.index)));
    }
}

namespace {
bool SideIndexUsed(int side)
{
    return side >= 1 && side <= 4;
}

bool NailerIndexUsed(bool top, int side)
{
    // The excluded entry exists in memory but has no meaning: index 4 for the top nailer, 3 for
    // the bottom one.
    return SideIndexUsed(side) && side != (top ? 4 : 3);
}
}  // namespace

double BackRecord::GetConnectorZMeasure(int side) const
{
    return SideIndexUsed(side) ? GetDouble(kConnectorZ + 8 * size_t(side - 1)) : 0.0;
}

void BackRecord::SetConnectorZMeasure(int side, double v)
{
    if (SideIndexUsed(side))
        SetDouble(kConnectorZ + 8 * size_t(side - 1), v);
}

char BackRecord::GetConnectorPosition(int side) const
{
    return SideIndexUsed(side) ? char(Byte(kConnectorLetters + size_t(side - 1))) : 'x';
}

void BackRecord::SetConnectorPosition(int side, char v)
{
    if (SideIndexUsed(side))
        SetByte(kConnectorLetters + size_t(side - 1), uint8_t(v));
}

double BackRecord::GetNailerZMeasure(bool top, int side) const
{
    return NailerIndexUsed(top, side) ? GetDouble((top ? kTopNailerZ : kBottomNailerZ) + 8 * size_t(side - 1)) : 0.0;
}

void BackRecord::SetNailerZMeasure(bool top, int side, double v)
{
    if (NailerIndexUsed(top, side))
        SetDouble((top ? kTopNailerZ : kBottomNailerZ) + 8 * size_t(side - 1), v);
}

char BackRecord::GetNailerPosition(bool top, int side) const
{
    return NailerIndexUsed(top, side) ? char(Byte((top ? kTopNailerLetters : kBottomNailerLetters) + size_t(side - 1)))
                                      : 'x';
}

void BackRecord::SetNailerPosition(bool top, int side, char v)
{
    // fBody starts behind the header, while the constants count from the record's start, hence the
    // subtraction. The bottom nailer's side 4 lands on offset 659, the last byte of the record.
    if (NailerIndexUsed(top, side))
        fBody[(top ? kTopNailerLetters : kBottomNailerLetters) + size_t(side - 1) - kHeaderSize] = uint8_t(v);
}

BackModel::BackModel(CabinetUnit* unit, bool loadDefaults) : fUnit(unit)
{
    // The document's preset is tried even without loadDefaults; the flag governs just the fallback
    // to the favourite. With neither, the record keeps its constructor defaults.
    if (!LoadDocumentDefaults() && loadDefaults)
        LoadFavoritePreset(GetNameString(kNameBackFile), unit, true);
    fRecord.SetTag(BackRecord::kTag);
    // GetStoredSize looks the length up by version, so a new model has to carry the current one.
    fRecord.StoreVersion(BackRecord::kVersion);
}

// True means that the document prescribes a back preset, not that its file could be read. An
// unreadable file is passed over without a report, and the constructor then loads no favourite in
// its place.
bool BackModel::LoadDocumentDefaults()
{
    if (!DocumentPrefData::ExistsInDocument())
        return false;
    DocumentPrefData prefs;
    prefs.Load();
    if (!prefs.GetSwitch(DocumentPrefData::kBacks))
        return false;
    LoadFavoritePreset(FavoriteFilePath(GetNameString(kNameBacksFolder), prefs.GetName(DocumentPrefData::kBacks),
                                        GetNameString(kNameBackFile)),
                       fUnit, false);
    fRecord.SetBackUsesDocumentDefaults(true);
    return true;
}

// The unit given here receives the fittings, and null loads the record's keys alone;
// LoadPresetFile uses the model's own unit instead.
void BackModel::LoadFavoritePreset(const TXString& name, CabinetUnit* unit, bool alert)
{
    LWDefaultsReader reader(name, alert);
    ReadPreset(reader, unit);
}

void BackModel::LoadPresetFile(const TXString& path)
{
    LWFileReader reader(path, true);
    ReadPreset(reader, fUnit);
}

void BackModel::ReadPreset(LWFileReader& reader, CabinetUnit* unit)
{
    // Must precede the fittings loader, which empties its positions first: without this test an
    // unreadable file would clear the unit's fittings.
    if (!reader.IsLoaded())
        return;
    fRecord.ReadPreset(reader);
    if (unit && unit->GetFittings())
        BackFittingsPresetLoader(reader, unit->GetFittings()->GetList()).Load();
}

// Nailers and finished back have their own flags, so they can exist with kind kNone.
bool BackModel::HasPart(int16_t partKind) const
{
    switch (partKind) {
    case kBackPanel: return fRecord.GetKind() != BackRecord::kNone;
    case kTopNailer: return fRecord.HasTopNailer();
    case kFinishedBack: return fRecord.HasFinishedBack();
    case kBottomNailer: return fRecord.HasBottomNailer();
    default: return false;
    }
}

// For a nailer this is its recess on that side, whether or not the nailer is switched on. For
// other parts it is the clearance in the groove or rebate, and 0 at an edge that its board does
// not capture. A grooved back with default gaps has 1 at a captured left edge and 0 at a captured
// top edge.
double BackModel::GetEdgeGap(char side, int16_t partKind) const
{
    const BackRecord& r = fRecord;
    if (partKind == kTopNailer) {
        switch (side) {
        case 'n': return r.GetTopNailerRecessLeft();
        case 'o': return r.GetTopNailerRecessRight();
        case 't': return r.GetTopNailerRecessTop();
        default: return 0.0;
        }
    }
    if (partKind == kBottomNailer) {
        switch (side) {
        case 'b': return r.GetBottomNailerRecessBottom();
        case 'n': return r.GetBottomNailerRecessLeft();
        case 'o': return r.GetBottomNailerRecessRight();
        default: return 0.0;
        }
    }
    double sides = 0, ends = 0;
    if (r.GetKind() == BackRecord::kRebated) {
        sides = r.GetRebateGapLeftRight();
        ends = r.GetRebateGapTopBottom();
    } else if (r.GetKind() == BackRecord::kGrooved) {
        sides = r.GetGrooveGapLeftRight();
        ends = r.GetGrooveGapTopBottom();
    } else {
        return 0.0;
    }
    switch (side) {
    case 'b': return r.IsBackInBottomBoard() ? ends : 0.0;
    case 'n': return r.HasBackInLeftSide() ? sides : 0.0;
    case 'o': return r.HasBackInRightSide() ? sides : 0.0;
    case 't': return r.IsBackInTopBoard() ? ends : 0.0;
    default: return 0.0;
    }
}

// Looks at the recess towards the named edge for the nailer's outer side and at the back recess
// for the others. A negative recess gives 1, zero or more gives 4. Any part kind other than the
// top nailer is treated as the bottom one.
int16_t BackModel::GetNailerJointMode(char side, int16_t partKind) const
{
    const BackRecord& r = fRecord;
    double v;
    if (partKind == kTopNailer)
        v = side == 't' ? r.GetTopNailerRecessTop() : r.GetTopNailerRecessBack();
    else
        v = side == 'b' ? r.GetBottomNailerRecessBottom() : r.GetBottomNailerRecessBack();
    return v < 0 ? 1 : 4;
}

char BackModel::GetConnectorPosition(char side, int16_t partKind) const
{
    const int index = SideIndex(side);
    if (index == 0)
        return 'x';
    // The side a nailer has no entry for falls through to the back panel's own letter: 'b' of the
    // top nailer answers with the back's bottom position. GetConnectorZMeasure follows the same
    // rule, so letter and measure come from the same place.
    if (partKind == kTopNailer && index != 4)
        return fRecord.GetNailerPosition(true, index);
    if (partKind == kBottomNailer && index != 3)
        return fRecord.GetNailerPosition(false, index);
    return fRecord.GetConnectorPosition(index);
}

double BackModel::GetConnectorZMeasure(char side, int16_t partKind) const
{
    const int index = SideIndex(side);
    if (index == 0)
        return 0.0;
    if (partKind == kTopNailer && index != 4)
        return fRecord.GetNailerZMeasure(true, index);
    if (partKind == kBottomNailer && index != 3)
        return fRecord.GetNailerZMeasure(false, index);
    return fRecord.GetConnectorZMeasure(index);
}

double BackModel::GetRebateDepth(char side) const
{
    switch (side) {
    case 'b': return fRecord.GetBackRebateBottom();
    case 'n': return fRecord.GetBackRebateLeft();
    case 'o': return fRecord.GetBackRebateRight();
    case 't': return fRecord.GetBackRebateTop();
    default: return 0.0;
    }
}

double BackModel::GetDepthAllowance() const
{
    return GetDepthAllowance(fUnit && fUnit->HasBack());
}

double BackModel::GetProtrusion() const
{
    return GetProtrusion(fUnit && fUnit->HasBack());
}

double BackModel::GetProtrusion(bool unitHasBack) const
{
    if (!unitHasBack)
        return 0.0;
    // The set-back is signed: for a rebated or free-standing back, -5 means that it stands out by
    // 5, while a positive value adds nothing.
    const double w = fRecord.GetBackThickness(), setback = fRecord.GetBackSetback();
    double back = 0.0;
    switch (fRecord.GetKind()) {
    case BackRecord::kFaceFixed: back = w; break;
    case BackRecord::kRebated:
    case BackRecord::kFreeStanding: back = setback < 0 ? -setback : 0.0; break;
    // A groove closer to the back than the back is thick (a set-back and width left at 0) puts the back
    // behind the sides: the carcass gives way to what stands out.
    case BackRecord::kGrooved:
    // A back 8 thick with set-back 10 and width 8 gives 8 - 18, held at 0. With set-back and width
    // both 0 the full 8 stands out.
    case BackRecord::kGrooveRebated: back = std::max(0.0, w - setback - fRecord.GetBackWidth()); break;
    default: break;
    }
    // The finished back is a further board behind the back (BuildFinishedBack), behind the sides too.
    if (fRecord.HasFinishedBack())
        back += fRecord.GetFinishedBackThickness();
    return back;
}

// With length 1000, corner 50 and spacing 200, (1000 - 100 - 200) / 200 = 3.5 is cut to 3 inner
// screws, so the count is 5 and the text "50 0 0 0 -50". The corner distances come first and last,
// the second one negative, with a zero for each screw between them.
void BackModel::ScrewPattern(double length, double corner, double spacing, int16_t& count, TXString& positions)
{
    double n = 0;
    // A spacing of 1 or less would divide by zero or flood the edge with screws; such settings
    // leave just the corner screws.
    if (spacing > 1 && std::isfinite(length) && std::isfinite(corner))
        n = std::trunc((length - 2 * corner - spacing) / spacing);
    // Short edges still get their two corner screws.
    n = std::clamp(n, 0.0, 30000.0) + 2;
    // The limit of 30000 inner screws plus 2 keeps the count within int16_t.
    count = int16_t(n);
    std::string text = ScrewNumber(corner);
    for (int j = 1; j < count - 1; ++j)
        text += " 0";
    text += " " + ScrewNumber(-corner);
    positions = TXString(text);
}

void BackModel::BuildScrewPattern(char side, const Extended2DPoly& board, int16_t& count, TXString& positions) const
{
    // Works on a copy, since normalizing changes the outline and the caller's board must stay as
    // it is.
    Extended2DPoly outline = board;
    outline.Normalize(false);
    BoxBody body;
    outline.FillBodyEdges(body);
    int edge = -1;
    switch (side) {
    case 'b': edge = 5; break;
    case 'n': edge = 6; break;
    case 'o': edge = 7; break;
    case 't': edge = 4; break;
    default: break;
    }
    // An unknown side has length 0, which with the default distances yields the two corner screws.
    const double length = edge < 0 ? 0.0 : body.GetEdgeLine(edge).GetLength();
    LWDefaultsReader reader(GetNameString(kNameBackFile), true);
    const double corner = reader.GetDimensionDefault("SchraubenEckAbstand", 50.0);
    const double spacing = reader.GetDimensionDefault("SchraubenAbstand", 200.0);
    ScrewPattern(length, corner, spacing, count, positions);
}

BackModel::~BackModel() = default;

void BackModel::ReadFromDataObject(DataObject& object)
{
    ReadPackedRecord(fRecord, object, fUnit);
}

// Groove kinds use up the set-back plus the groove width: set-back 10 and width 8 take 18. A
// face-fixed back takes nothing, as it lies behind the carcass; GetProtrusion counts its thickness
// instead.
double BackModel::GetDepthAllowance(bool unitHasBack) const
{
    if (!unitHasBack)
        return 0.0;
    switch (fRecord.GetKind()) {
    case BackRecord::kRebated:
        return fRecord.GetBackWidth();
    case BackRecord::kGrooved:
    case BackRecord::kGrooveRebated:
        return fRecord.GetBackSetback() + fRecord.GetBackWidth();
    case BackRecord::kFreeStanding:
        return fRecord.GetBackSetback() + fRecord.GetBackThickness();
    case BackRecord::kMitred:
        return fRecord.GetBackThickness();
    default:
        return 0.0;
    }
}

int16_t BackModel::GetJointMode(char side, int16_t partKind) const
{
    if (partKind != kBackPanel)
        return GetNailerJointMode(side, partKind);
    const int16_t kind = fRecord.GetKind();
    // A free-standing back is held by no board, so the capture flags are not consulted.
    if (kind == BackRecord::kFreeStanding)
        return kind;
    bool captured = true;
    switch (side) {
    case 't': captured = fRecord.IsBackInTopBoard(); break;
    case 'b': captured = fRecord.IsBackInBottomBoard(); break;
    case 'n': captured = fRecord.HasBackInLeftSide(); break;
    case 'o': captured = fRecord.HasBackInRightSide(); break;
    default: break;
    }
    // A grooved back that is not let into the bottom board is grooved at its other captured edges
    // but answers kFaceFixed for 'b'. An unknown side letter counts as captured and gets the
    // back's kind.
    return captured ? kind : int16_t(BackRecord::kFaceFixed);
}

std::optional<DataObject> BackModel::CreateDataObject()
{
    return CreatePackedDataObject(fRecord, kRecordObjectTag);
}
