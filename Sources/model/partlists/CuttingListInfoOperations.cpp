// Filling the cutting-list record from a unit and from geometry, the axis order, part-material presets
// and the character-set conversion of its texts.
#include "model/partlists/CuttingListInfo.h"

#include <cmath>
#include <utility>

#include "core/files/FileOperations.h"
#include "core/files/FolderFiles.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/text/Tolerance.h"
#include "model/materials/MaterialTemplate.h"
#include "model/unit/CarcassRecord.h"

namespace {

// Maxima come first, then minima, each as x, y, z: index 1 is maxY and index 3 is minX.
// GetBoundingCube reads the stored values in this same order, so both must change together. The
// index must be 0 to 5.
double CubeCoordinate(const WorldCube& cube, int i)
{
    const double c[6] = {cube.maxX, cube.maxY, cube.maxZ, cube.minX, cube.minY, cube.minZ};
    return c[i];
}

TXString Key(int16_t index) { return GetCuttingListKeyString(index); }

// The name goes into the path as given, so both callers check it with
// IsValidPartMaterialPresetName first.
TXString PresetPath(const TXString& name)
{
    return GetNameString(kNameMiscPartMaterials) + TXString("\\") + name;
}

// Any letter other than x, y or z, including an unset 0, gives size 0.
double AxisSize(const WorldPt3& sizes, char axis)
{
    switch (axis) {
    case 'x': return sizes.x;
    case 'y': return sizes.y;
    case 'z': return sizes.z;
    default: return 0;
    }
}

// An unset 0 is accepted as well; the validity tests below rely on their own comparisons to turn
// down an order that is wholly unset.
bool IsAxis(char c, bool allowZ) { return c == 0 || c == 'x' || c == 'y' || (allowZ && c == 'z'); }

}  // namespace

TXString GetCuttingListKeyString(int16_t index) { return GetResourceString(kListCuttingListKeys, index); }

void CuttingListInfo::SetFromMaterialTemplate(const MaterialTemplate& m)
{
    // The reset comes first, so that values the template does not supply start from the defaults
    // instead of staying from earlier use. After the setters it would wipe out what they stored.
    ResetToDefaults();
    SetArticleNo(m.GetArticleNo());
    SetOversize(m.GetAllowance());
    SetMaterialName(m.GetMaterialName());
    SetEdge(1, m.GetEdge1());
    SetEdge(2, m.GetEdge2());
    SetEdge(3, m.GetEdge3());
    SetEdge(4, m.GetEdge4());
    SetEdgeThicknesses(m.GetEdgeThickness1(), m.GetEdgeThickness2(), m.GetEdgeThickness3(), m.GetEdgeThickness4());
    SetCovering1(m.GetCovering1());
    SetCovering2(m.GetCovering2());
    SetCoveringDescription1(m.GetCovering1Description());
    SetCoveringDescription2(m.GetCovering2Description());
    SetRemark(m.GetRemark());
    SetGrain(m.GetGrain());
    SetPartType(m.GetPartKind());
    SetLaminate(1, m.GetLaminate1());
    SetLaminate(2, m.GetLaminate2());
    SetLaminate(3, m.GetLaminate3());
    SetLaminate(4, m.GetLaminate4());
    SetLaminate(5, m.GetLaminate5());
    SetLaminate(6, m.GetLaminate6());
    SetCNCProgram(m.GetCNCProgram());
    SetCNCFlags(m.GetCNCLength(), m.GetCNCWidth(), m.GetCNCThickness());
    SetEdgeCoverOrders(m.GetOrderEdgeCover1(), m.GetOrderEdgeCover2(), m.GetOrderEdgeCover3(), m.GetOrderEdgeCover4());
    SetFixingEdges(m.GetFixingEdge1(), m.GetFixingEdge2(), m.GetFixingEdge3(), m.GetFixingEdge4());
    SetAuxIntegers(-1, -1);
}

std::unique_ptr<CuttingListInfo> CuttingListInfoFromTemplate(const MaterialTemplate& material)
{
    auto record = std::make_unique<CuttingListInfo>();
    record->SetFromMaterialTemplate(material);
    return record;
}

// Width, height and depth of the carcass become length, width and thickness in that order and are
// not sorted by size. Nothing is reset, so all other fields keep their values.
void CuttingListInfo::SetFromCarcassRecord(const CarcassRecord& carcass)
{
    SetArticleNo(carcass.GetName());
    SetMaterialName(carcass.GetUnitClass());
    SetLength(carcass.GetWidth());
    SetWidth(carcass.GetHeight());
    SetThickness(carcass.GetDepth());
    SetDerived(true);
}

// ---- geometry ----

void CuttingListInfo::SetBodyExtents(const WorldCube& cube)
{
    // The extents stay in the order x, y, z and are not sorted, because ExtentsMatch compares them
    // axis by axis. The absolute value gives a positive size even if a cube's corners are swapped.
    Set(kExtent1, std::fabs(cube.minX - cube.maxX));
    Set(kExtent1 + 8, std::fabs(cube.maxY - cube.minY));
    Set(kExtent1 + 16, std::fabs(cube.maxZ - cube.minZ));
    // The corners are stored besides the extents, since sizes alone do not tell where the body
    // lies.
    for (int i = 0; i < 6; ++i)
        Set(kBoundingCube + size_t(i) * 8, CubeCoordinate(cube, i));
}

WorldCube CuttingListInfo::GetBoundingCube() const
{
    WorldCube cube;
    cube.maxX = Get<double>(kBoundingCube);
    cube.maxY = Get<double>(kBoundingCube + 8);
    cube.maxZ = Get<double>(kBoundingCube + 16);
    cube.minX = Get<double>(kBoundingCube + 24);
    cube.minY = Get<double>(kBoundingCube + 32);
    cube.minZ = Get<double>(kBoundingCube + 40);
    return cube;
}

// Which axis goes to which dimension does not matter in the end: the sort puts the largest size
// into length and the smallest into thickness.
void CuttingListInfo::SetDimensionsFromCube(const WorldCube& cube)
{
    SetLength(std::fabs(cube.maxY - cube.minY));
    SetWidth(std::fabs(cube.minX - cube.maxX));
    SetThickness(std::fabs(cube.maxZ - cube.minZ));
    SortDimensions();
}

// Three compare-and-swap steps order any three values. With length 18, width 600 and thickness
// 2000, the first gives 18, 2000, 600, the second 2000, 18, 600 and the third 2000, 600, 18. The
// last step repeats the first because the second can bring a small value into the width.
void CuttingListInfo::SortDimensions()
{
    if (GetWidth() < GetThickness())
        SwapWidthAndThickness();
    if (GetLength() < GetWidth())
        SwapLengthAndWidth();
    if (GetWidth() < GetThickness())
        SwapWidthAndThickness();
}

// Tells whether a body still has the size noted by SetBodyExtents. Records below version 101 and
// records whose extents are all 0 have nothing to compare and count as matching.
bool CuttingListInfo::ExtentsMatch(const WorldCube& cube) const
{
    if (GetVersion() < 101)
        return true;
    if (GetExtent(1) == 0 && GetExtent(2) == 0 && GetExtent(3) == 0)
        return true;
    const double e[3] = {std::fabs(cube.minX - cube.maxX), std::fabs(cube.maxY - cube.minY),
                         std::fabs(cube.maxZ - cube.minZ)};
    // The comparison goes axis by axis, so a body of 600 by 400 by 18 does not match the same body
    // turned to 400 by 600 by 18. GetExtent counts from 1, the array from 0.
    for (int i = 0; i < 3; ++i)
        if (!IsNearlyEqualWithin(GetExtent(i + 1), e[i], 1e-6))
            return false;
    return true;
}

void CuttingListInfo::SwapLengthAndWidth()
{
    const double l = GetLength();
    SetLength(GetWidth());
    SetWidth(l);
}

void CuttingListInfo::SwapLengthAndThickness()
{
    const double l = GetLength();
    SetLength(GetThickness());
    SetThickness(l);
}

void CuttingListInfo::SwapWidthAndThickness()
{
    const double w = GetWidth();
    SetWidth(GetThickness());
    SetThickness(w);
}

// The three dimensions are always overwritten; the other values only under the conditions below,
// so that what the record already holds is not lost to a neutral argument.
void CuttingListInfo::SetPartValues(int32_t quantity, double length, double width, double thickness,
                                    double edgeThickness, const char* remark)
{
    SetLength(length);
    SetWidth(width);
    SetThickness(thickness);
    // A thickness of 0 means no statement and leaves the four edges as they are; any other value
    // goes to all four.
    if (edgeThickness != 0)
        SetEdgeThicknesses(edgeThickness, edgeThickness, edgeThickness, edgeThickness);
    // A quantity of 1 or less leaves the stored one: a record with 4 keeps 4 when 1 is passed.
    if (quantity > 1)
        SetQuantity(quantity);
    // A remark of the record's own wins over the one passed in. A null remark is compared as an
    // empty text, because TXString is built from a real string here.
    const TXString current = GetRemark();
    if (current.IsEmpty() || current == TXString(remark ? remark : ""))
        SetRemark(remark);
}

// ---- axis order ----

void ComputeAxisOrder(const WorldPt3& sizes, bool is2D, char order[3])
{
    const auto set = [order](char a, char b, char c) {
        order[0] = a;
        order[1] = b;
        order[2] = c;
    };
    // The order names the axes from the largest size to the smallest, and nearly equal sizes keep
    // the order x before y before z. In 2D only x and y are compared and z stays last: 600 by 800
    // gives y, x, z.
    const double sx = sizes.x, sy = sizes.y, sz = sizes.z;
    if (is2D) {
        if (!IsGreaterOrNearlyEqual(sx, sy))
            set('y', 'x', 'z');
        else
            set('x', 'y', 'z');
        return;
    }
    // For sizes 600, 18 and 2000, x is at least y while both are clearly less than z, which leads
    // to z, x, y.
    const bool xy = IsGreaterOrNearlyEqual(sx, sy), yz = IsGreaterOrNearlyEqual(sy, sz),
               xz = IsGreaterOrNearlyEqual(sx, sz);
    // Near equality does not carry over: x may be close to y and y close to z while x is clearly
    // less than z. Such a set fits none of the six cases and falls through to x, y, z.
    const bool xLessY = IsClearlyLess(sx, sy), yLessZ = IsClearlyLess(sy, sz), xLessZ = IsClearlyLess(sx, sz);
    if (xy && yz && xz)
        set('x', 'y', 'z');
    else if (xy && yLessZ && xz)
        set('x', 'z', 'y');
    else if (xLessY && yz && xz)
        set('y', 'x', 'z');
    else if (xLessY && yz && xLessZ)
        set('y', 'z', 'x');
    else if (xy && yLessZ && xLessZ)
        set('z', 'x', 'y');
    else if (xLessY && yLessZ && xLessZ)
        set('z', 'y', 'x');
    else
        set('x', 'y', 'z');
}

void CuttingListInfo::GetAxisOrder(char& a, char& b, char& c) const
{
    a = char(Get<uint8_t>(kAxisOrder));
    b = char(Get<uint8_t>(kAxisOrder + 1));
    c = char(Get<uint8_t>(kAxisOrder + 2));
}

void CuttingListInfo::SetAxisOrder(char a, char b, char c)
{
    Set<uint8_t>(kAxisOrder, uint8_t(a));
    Set<uint8_t>(kAxisOrder + 1, uint8_t(b));
    Set<uint8_t>(kAxisOrder + 2, uint8_t(c));
}

void CuttingListInfo::SetDefaultAxisOrder()
{
    char a, b, c;
    GetAxisOrder(a, b, c);
    // Only a wholly unset order gets the default. One that is partly set or invalid stays, and
    // ValidateAxisOrder is the method that clears it.
    if (a == 0 && b == 0 && c == 0)
        SetAxisOrder('x', 'y', 'z');
}

void CuttingListInfo::CopyAxisOrder(const CuttingListInfo& other)
{
    char a, b, c;
    other.GetAxisOrder(a, b, c);
    SetAxisOrder(a, b, c);
}

// The three letters must differ from each other, so y, x, z is valid and x, x, z is not. One of
// them may be unset, and AxisSize then gives 0 for its dimension.
bool CuttingListInfo::IsAxisOrderValid3D() const
{
    char a, b, c;
    GetAxisOrder(a, b, c);
    if (a == 0 && b == 0 && c == 0)
        return false;
    return a != b && b != c && a != c && IsAxis(a, true) && IsAxis(b, true) && IsAxis(c, true);
}

bool CuttingListInfo::IsAxisOrderValid2D() const
{
    char a, b, c;
    GetAxisOrder(a, b, c);
    if (a == 0 && b == 0 && c == 0)
        return false;
    // In 2D the third axis has to be z, and z is not allowed in the first two places. An order
    // such as z, x, y is therefore valid in 3D but not here.
    return a != b && c == 'z' && IsAxis(a, false) && IsAxis(b, false);
}

void CuttingListInfo::ValidateAxisOrder(bool is2D)
{
    if (!(is2D ? IsAxisOrderValid2D() : IsAxisOrderValid3D()))
        ClearAxisOrder();
}

// Applies the stored axis order to the sizes. With the order z, x, y, sizes of 600, 18 and 2000
// give length 2000, width 600 and thickness 18. An invalid order is cleared, and the sizes are
// taken as x, y, z.
void CuttingListInfo::SetDimensionsFromSizes(const WorldPt3& sizes, bool is2D)
{
    char a, b, c;
    GetAxisOrder(a, b, c);
    if (is2D) {
        if (IsAxisOrderValid2D()) {
            SetLength(AxisSize(sizes, a));
            SetWidth(AxisSize(sizes, b));
        } else {
            ClearAxisOrder();
            SetLength(sizes.x);
            SetWidth(sizes.y);
        }
        // The 2D case ends here without setting a thickness, so the record keeps the one it has.
        return;
    }
    if (IsAxisOrderValid3D()) {
        SetLength(AxisSize(sizes, a));
        SetWidth(AxisSize(sizes, b));
        SetThickness(AxisSize(sizes, c));
    } else {
        ClearAxisOrder();
        SetLength(sizes.x);
        SetWidth(sizes.y);
        SetThickness(sizes.z);
    }
}

// ---- preset files ----

bool IsValidPartMaterialPresetName(const TXString& name)
{
    // A leading dot is refused on top of the general rule, so a name that consists only of the
    // extension is not accepted.
    return IsPortableFileName(name) && name.GetAt(0) != '.';
}

TXString PartMaterialPresetFileName(const TXString& typedName)
{
    constexpr std::string_view kExtension = ".txt";
    const std::string& typed = typedName.bytes();
    // The size must exceed that of the extension, so ".txt" alone does not count as a name with
    // extension: it becomes ".txt.txt" and is refused for its leading dot. The comparison is
    // case-sensitive: "Oak" becomes "Oak.txt", "Oak.txt" stays, and "Oak.TXT" becomes
    // "Oak.TXT.txt".
    const bool hasExtension = typed.size() > kExtension.size() &&
                              typed.compare(typed.size() - kExtension.size(), kExtension.size(), kExtension) == 0;
    const TXString name = hasExtension ? typedName : typedName + TXString(kExtension);
    // The name as typed keeps the rule too: "Shelf " or " " would be "Shelf .txt" or " .txt".
    const TXString stem = hasExtension ? typedName.Left(typed.size() - kExtension.size()) : typedName;
    // A refused name gives an empty string, which the caller has to test for.
    return IsValidPartMaterialPresetName(name) && IsPortableFileName(stem) ? name : TXString();
}

// Writes the keys that ReadPresetKeys looks up, so a field added here needs its counterpart there.
// Dimensions and quantity are not written: a preset describes the material and not the single
// part.
bool CuttingListInfo::SavePresetFile(const TXString& path) const
{
    LWFavoritesWriter w(path);
    if (!w.IsOpen())
        return false;
    w.WriteText(Key(kCutKeyArticleNo), GetArticleNo());
    w.WriteText(Key(kCutKeyMaterialGroup), GetMaterialGroup());
    w.WriteText(Key(kCutKeyName), GetMaterialName());
    // The numbered keys are reached by counting on from the first one, so their ids must stay
    // consecutive, here and in ReadPresetKeys.
    for (int i = 0; i < 4; ++i)
        w.WriteText(Key(int16_t(kCutKeyEdge1 + i)), GetEdge(i + 1));
    for (int i = 0; i < 4; ++i)
        w.WriteDimension(Key(int16_t(kCutKeyEdgeThickness1 + i)), GetEdgeThickness(i + 1));
    w.WriteText(Key(kCutKeyCovering1), GetCovering1());
    w.WriteText(Key(kCutKeyCovering2), GetCovering2());
    w.WriteText(Key(kCutKeyCovering1Desc), GetCoveringDescription1());
    w.WriteText(Key(kCutKeyCovering2Desc), GetCoveringDescription2());
    for (int i = 0; i < 6; ++i)
        w.WriteText(Key(int16_t(kCutKeyLaminate1 + i)), GetLaminate(i + 1));
    w.WriteText(Key(kCutKeyRemark), GetRemark());
    w.WriteCharValue(Key(kCutKeyGrain), GetGrainCharacter());
    w.WriteText(Key(kCutKeyCNCProgram), GetCNCProgram());
    w.WriteBool(Key(kCutKeyCNCLength), GetCNCLength());
    w.WriteBool(Key(kCutKeyCNCWidth), GetCNCWidth());
    w.WriteBool(Key(kCutKeyCNCThickness), GetCNCThickness());
    w.WriteBool(Key(kCutKeyAutoUpdate), GetAutoUpdate());
    for (int i = 0; i < 4; ++i)
        w.WriteInt(Key(int16_t(kKeyOrderEdgeCover1 + i)), GetEdgeCoverOrder(i + 1));
    for (int i = 0; i < 4; ++i)
        w.WriteInt(Key(int16_t(kKeyFixingEdge1 + i)), GetFixingEdge(i + 1));
    // The file counts as saved only if closing it succeeds.
    return w.Close();
}

// With `reduced` only the values up to the grain are read and the rest of the record is left
// alone; LoadPartMaterialPreset reads that way, LoadPresetFile reads everything.
void CuttingListInfo::ReadPresetKeys(LWFileReader& r, bool reduced)
{
    // A missing key empties a text and gives 0 or false.
    const auto text = [&r](int16_t key) { return r.GetTextDefault(Key(key), TXString()); };
    SetArticleNo(text(kCutKeyArticleNo).c_str());
    SetMaterialName(text(kCutKeyName).c_str());
    for (int i = 0; i < 4; ++i)
        SetEdge(i + 1, text(int16_t(kCutKeyEdge1 + i)).c_str());
    SetCovering1(text(kCutKeyCovering1).c_str());
    SetCovering2(text(kCutKeyCovering2).c_str());
    SetRemark(text(kCutKeyRemark).c_str());
    // The reduced form takes the first three laminates only; the other three keep what the record
    // held.
    for (int i = 0; i < (reduced ? 3 : 6); ++i)
        SetLaminate(i + 1, text(int16_t(kCutKeyLaminate1 + i)).c_str());
    // The flag for grain across wins over the grain text. SavePresetFile writes only the text, so
    // files written by it take the second branch.
    if (r.GetBoolDefault(Key(kCutKeyGrainAcross), false))
        SetGrain(1);
    else
        SetGrainFromText(r.GetTextDefault(Key(kCutKeyGrain), "0").c_str());
    if (reduced)
        return;

    SetMaterialGroup(text(kCutKeyMaterialGroup).c_str());
    double e[4];
    for (int i = 0; i < 4; ++i)
        e[i] = r.GetDimensionDefault(Key(int16_t(kCutKeyEdgeThickness1 + i)), 0);
    SetEdgeThicknesses(e[0], e[1], e[2], e[3]);
    SetCoveringDescription1(text(kCutKeyCovering1Desc).c_str());
    SetCoveringDescription2(text(kCutKeyCovering2Desc).c_str());
    SetCNCProgram(text(kCutKeyCNCProgram).c_str());
    SetCNCFlags(r.GetBoolDefault(Key(kCutKeyCNCLength), false), r.GetBoolDefault(Key(kCutKeyCNCWidth), false),
                r.GetBoolDefault(Key(kCutKeyCNCThickness), false));
    SetAutoUpdate(r.GetBoolDefault(Key(kCutKeyAutoUpdate), false));
    int16_t o[4], f[4];
    for (int i = 0; i < 4; ++i) {
        o[i] = r.GetShortDefault(Key(int16_t(kKeyOrderEdgeCover1 + i)), 0);
        f[i] = r.GetShortDefault(Key(int16_t(kKeyFixingEdge1 + i)), 0);
    }
    SetEdgeCoverOrders(o[0], o[1], o[2], o[3]);
    SetFixingEdges(f[0], f[1], f[2], f[3]);
    // The file holds no quantity, so a record without one becomes a single part, while an existing
    // quantity stays.
    if (GetQuantity() == 0)
        SetQuantity(1);
    // These values belong to a particular part and not to the preset, so they are reset instead of
    // being carried over from the record's earlier use. Of the machining only the kind is kept.
    SetDerived(false);
    SetLengthAddition(0);
    SetPartReferenceNumber(0);
    SetMachining(0, 0, 0, kNoMachining, kNoMachining, GetMachiningKind());
}

bool CuttingListInfo::LoadPresetFile(const TXString& path)
{
    // When the file cannot be loaded, the method returns before any setter runs, so the record
    // stays unchanged.
    LWDefaultsReader reader(path, false);
    if (!reader.IsLoaded())
        return false;
    ReadPresetKeys(reader, false);
    return true;
}

bool CuttingListInfo::SavePreset(const TXString& name) const
{
    if (!IsValidPartMaterialPresetName(name))
        return false;
    return SavePresetFile(PresetPath(name));
}

// Never returns null: for a refused name or a file that cannot be loaded the caller gets a fresh
// record with just the settings at the end, and nothing in the result tells that the preset was
// missing.
std::unique_ptr<CuttingListInfo> LoadPartMaterialPreset(const TXString& name)
{
    auto record = std::make_unique<CuttingListInfo>();
    if (IsValidPartMaterialPresetName(name)) {
        LWDefaultsReader reader(PresetPath(name), false);
        if (reader.IsLoaded())
            record->ReadPresetKeys(reader, true);
    }
    // This has to follow the reading, which also sets the remark from the file.
    record->SetRemark(nullptr);
    record->SetDerived(true);
    record->SetAutoAssignPartKind(false);
    return record;
}

// ---- character sets ----

namespace {
using F = CuttingListInfo;
struct ConvertedText {
    uint16_t offset;
    uint16_t width;
};
// Each entry must match a text field's offset and width exactly, since conversion reads and
// rewrites the whole field. Order number and assignment name, which the common values treat as
// texts, are not listed and stay as stored.
constexpr ConvertedText kConvertedTexts[] = {
    {F::kArticleNo, 50}, {F::kMaterialName, 50}, {F::kEdge1, 50}, {F::kEdge1 + 50, 50}, {F::kEdge1 + 100, 50},
    {F::kEdge1 + 150, 50}, {F::kCovering1, 50}, {F::kCovering2, 50}, {F::kRemark, 255}, {F::kCNCProgram, 255},
    {F::kPosition, 14}, {F::kLaminate1, 24}, {F::kLaminate1 + 24, 24}, {F::kLaminate1 + 48, 24},
    {F::kLaminate4, 24}, {F::kLaminate4 + 24, 24}, {F::kLaminate4 + 48, 24}, {F::kCoveringDescription1, 50},
    {F::kCoveringDescription2, 50}, {F::kCustomKindName, 128}, {F::kMaterialGroup, 50}};
}  // namespace

// Meant to run once after reading. Nothing here marks the record as converted, so a second run
// would take converted characters for unconverted ones and change them again.
void CuttingListInfo::ConvertTextsToMacCharset()
{
    for (const ConvertedText& t : kConvertedTexts) {
        TXString text = GetText(t.offset, t.width);
        ConvertTextToMacCharset(text);
        SetText(t.offset, t.width, text.c_str());
    }
}

// The way back, over the same table, so that both directions cover the same fields.
// WriteToObjectHandle runs it on a copy, so the caller's record stays in the host's character set.
void CuttingListInfo::ConvertTextsToWindowsCharset()
{
    for (const ConvertedText& t : kConvertedTexts) {
        TXString text = GetText(t.offset, t.width);
        ConvertTextToWindowsCharset(text);
        SetText(t.offset, t.width, text.c_str());
    }
}
