/*
 * Fills the plinth's packed record from defaults, preset files or a stored object, and works out
 * where the centre supports stand. Fields are reached by byte offset, so the tables of keys,
 * swaps, mirror pairs and stored sizes must agree with each other and with the record's layout.
 * Document defaults, favourites and files given by path run through ReadPreset, which goes on to
 * the unit's fittings when it is given a unit. A stored object comes in through ReadRecord, which
 * repairs the corner codes afterwards. CentreSupportPlaces combines the record with the unit's
 * sides, and CountCentreSupports counts its result.
 */
#include "model/unit/PlinthModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "hostobjects/records/DocumentPrefData.h"
#include "core/files/FolderFiles.h"
#include "core/files/LWFileReader.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/objects/CADObject.h"
#include "core/text/ByteOrder.h"
#include "core/text/SideCodes.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/PlinthFittingPresets.h"

namespace {

constexpr uint32_t kRecordObjectTag = MakeTag('F', 'R', 'C', 'L');

// Each row pairs a version with the bytes it stores, and the fields a later version adds start
// where the earlier size ends. Version 205 ends at 188, behind the four gaps; 206 adds the four
// corner shorts up to 196; 207 adds four thicknesses up to 228. Inserting a field between old ones
// would shift the bytes of stored records.
constexpr StoredSize kStoredSizes[] = {
    {200, 148}, {201, 149}, {202, 154}, {203, 156}, {205, 188}, {206, 196}, {207, 228}, {208, 260}, {209, 260},
    {210, 278},
};

// The four gaps at 156-180 are stored little-endian and so are not converted.
constexpr uint16_t kDoubleOffsets[] = {54, 62, 70, 78, 90, 98, 196, 204, 212, 220, 228,
                                     236, 244, 252, 260, 268, 278, 286, 294, 302, 318, 326};
constexpr uint16_t kShortOffsets[] = {114, 152, 188, 190, 192, 194, 310, 312, 314};

// Setback right and left, thickness left and right, gap left and right; the byte and short pairs
// below are the built flags of the two sides and the corner codes, front with front and back with
// back.
constexpr OffsetPair kMirroredDoubles[] = {{54, 62}, {196, 204}, {156, 164}};
constexpr OffsetPair kMirroredBytes[] = {{109, 110}};
constexpr OffsetPair kMirroredShorts[] = {{188, 190}, {192, 194}};

constexpr uint16_t kCornerOffsets[] = {188, 190, 192, 194};
constexpr size_t kLegacyArticleAt = 116, kLegacyArticleSize = 32;

// The preset keys have no string numbers of their own, so they stand here as the files spell them.
struct KeyAt {
    const char* key;
    uint16_t at;
};
constexpr KeyAt kSetbackKeys[] = {
    {"RuecksprungRechts", 54}, {"RuecksprungLinks", 62}, {"RuecksprungVorne", 70}, {"RuecksprungHinten", 78}};
// The front thickness stands at 98, apart from the other four at 196 to 227, which records below
// version 207 do not hold.
constexpr KeyAt kThicknessKeys[] = {
    {"PlattenstaerkeF", 98}, {"PlattenstaerkeL", 196}, {"PlattenstaerkeR", 204}, {"PlattenstaerkeB", 212},
    {"PlattenstaerkeC", 220}};
constexpr KeyAt kBuildKeys[] = {
    {"BodenSenkrecht", 106}, {"BuildFront", 107}, {"BuildBack", 108}, {"BuildLeft", 109}, {"BuildRight", 110}};
constexpr KeyAt kGapKeys[] = {{"GapLeft", 156}, {"GapRight", 164}, {"GapTop", 172}, {"GapBottom", 180}};
constexpr KeyAt kCornerKeys[] = {
    {"CornerFrontLeft", 188}, {"CornerFrontRight", 190}, {"CornerBackLeft", 192}, {"CornerBackRight", 194}};
constexpr KeyAt kNotchKeys[] = {{"AusklinkungVorne", 228}, {"AusklinkungHinten", 236},
                                {"AusklinkungVorneHoehe", 244}, {"AusklinkungHintenHoehe", 252},
                                {"WoodenPinPlinthZMeasure", 260}, {"WoodenPinFrontZMeasure", 268}};
constexpr KeyAt kPinPositionKeys[] = {{"WoodenPinPlinthPosition", 276}, {"WoodenPinFrontPosition", 277}};
// This table mixes types: 316 and 317 are one-byte flags, the rest are doubles. ReadPreset tells
// them apart by offset, so another flag here needs its offset added to that test.
constexpr KeyAt kGrooveKeys[] = {{"CenterShrink", 278}, {"FrontHasGroove", 316}, {"FrontGrooveInset", 317},
                                 {"FrontGrooveRecess", 318}, {"FrontGrooveInsetRecess", 326},
                                 {"FrontGrooveWidth", 286}, {"FrontGrooveDepth", 294}};

char FixLetter(const TXString& text)
{
    // Only the first character counts, and in upper case: "Px" gives 'P', while "m" and an empty
    // text give 'I'.
    const char c = text.IsEmpty() ? 0 : text.GetAt(0);
    return c == 'M' || c == 'P' ? c : 'I';
}

}  // namespace

// Presets ---------------------------------------------------------------------------------------------

void PlinthRecord::ReadPreset(LWFileReader& reader, CabinetUnit* unit)
{
    if (!reader.IsLoaded())
        return;
    // The present value goes in as the default, so a key the file lacks leaves the field as it
    // was. Most tables below are read the same way.
    for (const KeyAt& k : kSetbackKeys)
        SetDouble(k.at, reader.GetDimensionDefault(k.key, GetDouble(k.at)));
    // Old presets name a wall join (3) or a mitre (1) per corner.
    const int16_t frontLeft = reader.GetShortDefault("FrontLeftCorner", 0);
    const int16_t frontRight = reader.GetShortDefault("FrontRightCorner", 0);
    const int16_t backLeft = reader.GetShortDefault("BackLeftCorner", 0);
    const int16_t backRight = reader.GetShortDefault("BackRightCorner", 0);
    // The old corner codes only supply the default, so a newer key wins over them. With neither
    // key in the file the flag becomes false; it does not keep its former value.
    SetHasWallJoinLeft(reader.GetBoolDefault("WandAnschlussLinks", frontLeft == 3));
    SetHasWallJoinRight(reader.GetBoolDefault("WandAnschlussRechts", frontRight == 3));
    SetHasWallJoinBack(reader.GetBoolDefault("WandAnschlussHinten", backLeft == 3));
    SetHasWallJoinBackRight(reader.GetBoolDefault("WandAnschlussHRechts", backRight == 3));
    SetPlinthHeight(reader.GetDimensionDefault("Hoehe", GetPlinthHeight()));
    // Taken before the loop overwrites the front thickness, since it is the default for all five
    // boards. With 19 as the common value and 16 for PlattenstaerkeB, the back gets 16 and the
    // others 19; with no thickness key at all, every board takes the record's front thickness.
    const double common = reader.GetDimensionDefault("Plattenstaerke", GetPlinthThicknessFront());
    for (const KeyAt& k : kThicknessKeys)
        SetDouble(k.at, reader.GetDimensionDefault(k.key, common));
    for (const KeyAt& k : kBuildKeys)
        SetByte(k.at, reader.GetBoolDefault(k.key, Byte(k.at) != 0) ? 1 : 0);
    SetMitreBack(reader.GetBoolDefault("MitreBack", backLeft == 1));
    SetMitreLeft(reader.GetBoolDefault("MitreLeft", frontLeft == 1));
    SetMitreRight(reader.GetBoolDefault("MitreRight", frontRight == 1));
    SetBackLeftFix(FixLetter(reader.GetTextDefault("BackLeftFix", TXString())));
    SetBackRightFix(FixLetter(reader.GetTextDefault("BackRightFix", TXString())));
    SetHasPlinthOverSides(reader.GetBoolDefault("PlinthOverSides", HasPlinthOverSides()));
    // The count is unsigned: a negative value means no supports, not 65,000.
    const int count = reader.GetIntDefault("CenterCnt", GetPlinthCentreCount());
    // Clamped before the cast, because 40000 would not fit an int16_t; it is stored as 32767.
    SetPlinthCentreCount(int16_t(count < 0 ? 0 : count > 32767 ? 32767 : count));
    for (const KeyAt& k : kGapKeys)
        SetDouble(k.at, reader.GetDimensionDefault(k.key, GetDouble(k.at)));
    for (const KeyAt& k : kCornerKeys)
        SetShort(k.at, reader.GetShortDefault(k.key, GetShort(k.at)));
    for (const KeyAt& k : kNotchKeys)
        SetDouble(k.at, reader.GetDimensionDefault(k.key, GetDouble(k.at)));
    for (const KeyAt& k : kPinPositionKeys)
        SetByte(k.at, uint8_t(reader.GetIntDefault(k.key, Byte(k.at))));
    for (const KeyAt& k : kGrooveKeys) {
        // A double written at 316 would run over both flags and into the recess at 318, so these
        // two are written as single bytes.
        if (k.at == 316 || k.at == 317)
            SetByte(k.at, reader.GetBoolDefault(k.key, Byte(k.at) != 0) ? 1 : 0);
        else
            SetDouble(k.at, reader.GetDimensionDefault(k.key, GetDouble(k.at)));
    }
    if (!unit)
        return;
    // Comes last because the fittings are worked out with this record, which must already hold the
    // values of the file.
    ApplyFittingPresets(reader, *this, *unit);
    unit->SetHasSidesToBottom(reader.GetBoolDefault("SidesToBottom", unit->HasSidesToBottom()));
}

void PlinthRecord::ReadFavoritesFile(const TXString& name, CabinetUnit* unit, bool alert)
{
    LWDefaultsReader reader(name, alert);
    ReadPreset(reader, unit);
}

void PlinthRecord::ReadPresetFile(const TXString& path, CabinetUnit* unit)
{
    LWFileReader reader(path, false);
    ReadPreset(reader, unit);
}

bool PlinthRecord::LoadDocumentDefaults(CabinetUnit* unit)
{
    if (!DocumentPrefData::ExistsInDocument())
        return false;
    DocumentPrefData prefs;
    prefs.Load();
    if (!prefs.GetSwitch(DocumentPrefData::kPlinths))
        return false;
    const TXString preset = prefs.GetName(DocumentPrefData::kPlinths);
    // The common default name stands for the plinth file itself; another name, say Oak, becomes
    // Oak.txt in the plinths folder.
    const TXString name = preset == GetCommonString(kCommonDefaultFavorite)
                              ? GetNameString(kNamePlinthFile)
                              : GetNameString(kNamePlinthsFolder) + "\\" + preset + ".txt";
    ReadFavoritesFile(name, unit, false);
    // Set after the preset is read. The result true says that the document asks for a plinth
    // preset, not that its file was found, because ReadFavoritesFile reports nothing back.
    SetPlinthUsesDocumentDefaults(true);
    return true;
}

void PlinthRecord::RepairCornerCodes(int16_t storedVersion)
{
    // Only the two front corners are renumbered: a front code 3 of version 208 becomes 5, while a
    // back code 3 stays 3. From version 209 on, 2 and 3 are kept as they stand.
    if (storedVersion <= 208) {
        for (const uint16_t at : {uint16_t(188), uint16_t(190)}) {
            const int16_t code = GetShort(at);
            if (code == 2 || code == 3)
                SetShort(at, int16_t(code + 2));
        }
    }
    for (const uint16_t at : kCornerOffsets) {
        const int16_t code = GetShort(at);
        if (code < 0 || code > 5)
            SetShort(at, 4);
    }
}

TXString PlinthRecord::GetLegacyLevellerArticle() const
{
    const char* text = reinterpret_cast<const char*>(Address(kLegacyArticleAt));
    // The length is bounded by the field, since stored text may fill all 32 bytes without a
    // closing zero.
    return TXString(text, strnlen(text, kLegacyArticleSize));
}

void PlinthRecord::SetLegacyLevellerArticle(const TXString& id)
{
    uint8_t* field = Address(kLegacyArticleAt);
    // Clearing the whole field first removes the rest of a longer former id and supplies the
    // closing zero, as at most 31 bytes are copied.
    std::memset(field, 0, kLegacyArticleSize);
    std::memcpy(field, id.bytes().data(), std::min<size_t>(id.bytes().size(), kLegacyArticleSize - 1));
}

namespace {

}  // namespace

PlinthRecord::PlinthRecord()
{
    InitHeader();
    // The body is cleared before the defaults go in, so bytes that no default covers are 0 and not
    // left undefined.
    std::memset(fBody, 0, sizeof fBody);
    LW_PLINTH_DOUBLES(LW_PACKED_DEFAULT_DOUBLE)
    LW_PLINTH_FLAGS(LW_PACKED_DEFAULT_FLAG)
    LW_PLINTH_SHORTS(LW_PACKED_DEFAULT_SHORT)
    LW_PLINTH_RECORD_DOUBLES(LW_PACKED_DEFAULT_DOUBLE)
    LW_PLINTH_RECORD_FLAGS(LW_PACKED_DEFAULT_FLAG)
    LW_PLINTH_RECORD_LETTERS(LW_PACKED_DEFAULT_BYTE)
    StoreVersion(kVersion);
    SetTag(kTag);
}

void PlinthRecord::SwapByteOrder()
{
    SwapFieldsAt(Address(0), kDoubleOffsets, kShortOffsets);
    SwapHeader();
}

int32_t PlinthRecord::GetStoredSize() const
{
    return StoredSizeOf(kStoredSizes, GetVersion(), kSize);
}

void PlinthRecord::MirrorLeftRight()
{
    SwapPairs<double>(kMirroredDoubles);
    SwapPairs<uint8_t>(kMirroredBytes);
    SwapPairs<int16_t>(kMirroredShorts);
}

PlinthModel::PlinthModel(CabinetUnit* unit, bool loadDefaults) : fUnit(unit)
{
    // The document's preset is tried whatever loadDefaults says; the default file is read only
    // when the document asks for none. With a unit, either reading can also change the unit's
    // fittings and its sides-to-bottom flag.
    if (!fRecord.LoadDocumentDefaults(unit) && loadDefaults)
        fRecord.ReadFavoritesFile(GetNameString(kNamePlinthFile), unit, true);
}

PlinthModel::~PlinthModel() = default;

void PlinthModel::ReadRecord(DataObject& object)
{
    fStoredVersion = ReadPackedRecord(fRecord, object, fUnit);
    // Goes by the version the object was stored with, which is why the result of the reading is
    // kept.
    fRecord.RepairCornerCodes(fStoredVersion);
}

bool PlinthModel::HasPart(int16_t kind) const
{
    switch (kind) {
    case 7: return fRecord.HasPlinthBuildFront();
    case 37: return fRecord.HasPlinthBuildLeft();
    case 38: return fRecord.HasPlinthBuildRight();
    case 39: return fRecord.HasPlinthBuildBack();
    // Goes by the count asked for, so it can be true although CentreSupportPlaces finds room for
    // no support.
    case 40: return fRecord.GetPlinthCentreCount() != 0;
    default: return false;
    }
}

namespace {

// Whether a left or right side of a plan runs across x0 .. x1.
bool SideRunsAcross(const Extended2DPoly& outline, double x0, double x1)
{
    if (outline.GetKind() != 0)
        return false;
    constexpr double kTolerance = 0.01;
    const int n = std::min<int>(outline.GetVertexCount(), Extended2DPoly::kMaxEdges);
    for (int i = 0; i < n; ++i) {
        const int32_t code = outline.GetSideCode(i);
        if (code != kSideLeft && code != kSideRight)
            continue;
        const double a = outline.GetStartPoint(i).x, b = outline.GetEndPoint(i).x;
        // Touching is not crossing. For a support from 100 to 119, a side sloping from x 110 to
        // 130 runs across it, but an upright side at 119 does not.
        if (std::max(a, b) > x0 + kTolerance && std::min(a, b) < x1 - kTolerance)
            return true;
    }
    return false;
}

// Where a support of thickness t standing at x must move so that both its ends meet a front or back piece
// square across it: a polygonal plan's front (or back) run bends where a square edge meets a slanted one,
// and its pieces meet there on the inner line the depth d of that run's pieces gives. A support over such a
// bend, or over the slanted edge beyond it, moves onto the square edge up to that corner. The plan's edges
// need not run round it in order, nor all one way.
double ClearOfRunBends(const Extended2DPoly& outline, double x, double t, double frontDepth, double backDepth)
{
    constexpr double kTolerance = 0.01;
    const int n = std::min<int>(outline.GetVertexCount(), Extended2DPoly::kMaxEdges);
    if (outline.GetKind() != 0 || n < 3)
        return x;
    // Even-odd test: each edge that passes the height of p to its right flips the answer. Level
    // edges fail the first comparison, so the division never meets a zero height.
    auto inside = [&](const WorldPt& p) {
        bool in = false;
        for (int i = 0; i < n; ++i) {
            const WorldPt a = outline.GetStartPoint(i), b = outline.GetEndPoint(i);
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
                in = !in;
        }
        return in;
    };
    struct Line {
        WorldPt p, u;
    };
    // The edge's line moved into the plan by the depth.
    auto inner = [&](const WorldPt& a, const WorldPt& b, double depth) {
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const WorldPt u((b.x - a.x) / length, (b.y - a.y) / length);
        WorldPt normal(-u.y, u.x);
        const WorldPt middle((a.x + b.x) / 2, (a.y + b.y) / 2);
        // Edges may run either way round, so the inward side is found by testing a point one unit
        // off the edge's middle.
        if (!inside(WorldPt(middle.x + normal.x, middle.y + normal.y)))
            normal = WorldPt(u.y, -u.x);
        return Line{WorldPt(a.x + normal.x * depth, a.y + normal.y * depth), u};
    };
    auto same = [](const WorldPt& a, const WorldPt& b) {
        return std::fabs(a.x - b.x) < kTolerance && std::fabs(a.y - b.y) < kTolerance;
    };
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const int32_t code = outline.GetSideCode(i);
            if (i == j || (code != kSideFront && code != kSideBack) || outline.GetSideCode(j) != code)
                continue;
            // i the square edge, j the slanted one, sharing a corner.
            const WorldPt s0 = outline.GetStartPoint(i), s1 = outline.GetEndPoint(i);
            const WorldPt q0 = outline.GetStartPoint(j), q1 = outline.GetEndPoint(j);
            // Goes on only when edge i is level and edge j is not.
            if (std::fabs(s1.y - s0.y) >= kTolerance || std::fabs(q1.y - q0.y) < kTolerance)
                continue;
            WorldPt squareEnd, slantedEnd;
            if (same(s0, q0) || same(s0, q1))
                squareEnd = s1, slantedEnd = same(s0, q0) ? q1 : q0;
            else if (same(s1, q0) || same(s1, q1))
                squareEnd = s0, slantedEnd = same(s1, q0) ? q1 : q0;
            else
                continue;
            const double depth = code == kSideFront ? frontDepth : backDepth;
            const Line la = inner(s0, s1, depth), lb = inner(q0, q1, depth);
            const double cross = la.u.x * lb.u.y - la.u.y * lb.u.x;
            if (std::fabs(cross) < 1e-9)
                continue;
            // The directions have length 1, so k is the distance along the square edge's inner
            // line to the crossing; nearly parallel lines were skipped above.
            const double k = ((lb.p.x - la.p.x) * lb.u.y - (lb.p.y - la.p.y) * lb.u.x) / cross;
            const double corner = la.p.x + k * la.u.x;
            const double from = std::min(corner, slantedEnd.x), to = std::max(corner, slantedEnd.x);
            if (x + t <= from + kTolerance || x >= to - kTolerance)
                continue;
            // The support ends flush with the corner, on the square edge's side. With a square
            // edge from (0,0) to (600,0), a slanted one on to (900,300), the plan above them and
            // depth 50, the corner lies at x 579.29; a support 19 thick at 570 moves to 560.29.
            // Later pairs test the moved x.
            x = squareEnd.x < corner ? corner - t : corner;
        }
    return x;
}

}  // namespace

std::vector<double> PlinthModel::CentreSupportPlaces(const Extended2DPoly& normalised, double minX, double maxX) const
{
    constexpr double kTolerance = 0.01;
    std::vector<double> places;
    const PlinthRecord& r = fRecord;
    const double height = r.GetPlinthHeight() - r.GetCenterShrink();
    const double thickC = r.GetPlinthThicknessCentre();
    const int count = std::max<int>(0, r.GetPlinthCentreCount());
    const bool sidesToFloor = fUnit && fUnit->HasSidesToBottom();
    // The side thickness counts only where that side exists and reaches the floor. Without a unit
    // sidesToFloor is false, so fUnit is not followed.
    const double rightInset =
        r.GetPlinthSetbackRight() + (sidesToFloor && fUnit->HasRightSide() ? fUnit->GetRightSideThickness() : 0.0);
    const double leftInset =
        r.GetPlinthSetbackLeft() + (sidesToFloor && fUnit->HasLeftSide() ? fUnit->GetLeftSideThickness() : 0.0);
    // A count of n leaves n + 1 equal spaces between the centre lines. From 0 to 1000 with insets
    // of 20 and 3 supports the spacing is 240, the centres are 260, 500 and 740, and boards 20
    // thick have left faces at 250, 490 and 730.
    const double spacing = (maxX - minX - leftInset - rightInset) / (double(count) + 1);
    // A spacing of 0 or less leaves no room for supports.
    if (!(spacing > 0) || height <= 0)
        return places;
    for (int i = 0; i < count; ++i) {
        const double x = ClearOfRunBends(normalised, minX + (i + 1) * spacing + leftInset - thickC / 2, thickC,
                                         r.GetPlinthSetbackFront() + r.GetPlinthThicknessFront(),
                                         r.GetPlinthSetbackBack() + r.GetPlinthThicknessBack());
        // Two supports over one slanted run both move to its square corner: the one standing there does.
        const bool taken = !places.empty() && x < places.back() + thickC - kTolerance;
        // Checked after the move, so a support pushed beyond the insets is dropped, not shifted
        // back; the result may hold fewer places than the count.
        if (!taken && x >= minX + leftInset - kTolerance && x + thickC <= maxX - rightInset + kTolerance &&
            !SideRunsAcross(normalised, x, x + thickC))
            places.push_back(x);
    }
    return places;
}

int PlinthModel::CountCentreSupports(const Extended2DPoly* outline) const
{
    if (!outline)
        return fRecord.GetPlinthCentreCount();
    // Normalised as a copy, so the caller's outline stays unchanged.
    Extended2DPoly plan = *outline;
    plan.Normalize(false);
    return int(CentreSupportPlaces(plan, plan.GetMinX(), plan.GetMaxX()).size());
}

void PlinthModel::SetProperty(int32_t id, double value)
{
    if (id == kPropertyHeight)
        fRecord.SetPlinthHeight(value);
}

void PlinthModel::GetProperty(int32_t id, double& value)
{
    // For other ids the caller's value stays as it was.
    if (id == kPropertyHeight)
        value = fRecord.GetPlinthHeight();
}

void PlinthModel::LoadFromPreset(const TXString& presetPath, CabinetUnit* unit)
{
    fRecord.ReadPresetFile(presetPath, unit);
}

std::optional<DataObject> PlinthModel::CreateDataObject()
{
    return CreatePackedDataObject(fRecord, kRecordObjectTag);
}
