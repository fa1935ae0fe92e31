/*
 * Carries one part of a parts list and decides whether two parts can share a line. Ids, merged
 * numbers and corner points sit in fixed arrays with separate counts; the append methods guard
 * these counts, and the loops trust them. Corners form three lists: list 2 is the outline used for
 * edge directions and comparison, lists 0 and 1 are the two faces a mitre angle is measured
 * between. Points, profile and edge indices have text encodings whose format and parse methods
 * must change together. IsSameForList brings the single comparisons together.
 */
#include "model/partlists/PartListRecord.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// Sizes and edge thicknesses within 0.01 count as equal, so 600 and 600.008 can merge. The
// direction tolerance further down is in degrees.
constexpr double kMergeTolerance = 0.01;
constexpr double kPointTolerance = 1e-5;
constexpr double kLabelTolerance = 1e-7;
constexpr double kDirectionTolerance = 0.2;
constexpr double kPi = 3.14159265358979323846;

// The limit itself still counts as near; a NaN on either side never does.
bool Near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

bool Near3(const WorldPt3& a, const WorldPt3& b, double tolerance)
{
    return Near(a.x, b.x, tolerance) && Near(a.y, b.y, tolerance) && Near(a.z, b.z, tolerance);
}

// The text from `from` up to the next `end` as the C library reads a double; npos when there is no end.
size_t ReadUntil(const TXString& text, size_t from, char end, double& value)
{
    // The result is the position of the end character, so a caller continues one past it. Without
    // an end the value is left untouched, and text that is no number reads as 0.
    const size_t at = text.FindExact(std::string_view(&end, 1), from);
    if (at == TXString::npos)
        return TXString::npos;
    value = std::strtod(text.bytes().substr(from, at - from).c_str(), nullptr);
    return at;
}

// A decimal integer as the C library reads it, kept within 32 bits.
int32_t ReadInt(const std::string& text)
{
    // 99999999999 becomes 2147483647 instead of wrapping; text without leading digits gives 0.
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    return int32_t(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v);
}

struct Vec3 {
    double x, y, z;
};
Vec3 Minus(const WorldPt3& a, const WorldPt3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 Cross(const Vec3& a, const Vec3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Length(const Vec3& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

}  // namespace

PartListRecord::PartListRecord() = default;

bool PartListRecord::HasPositionFrame(const WorldPt& corner) const
{
    // Both axes must lie closer than 1e-7 for the corner to count as framed.
    for (const WorldPt& p : fPositionFrames)
        if (std::fabs(p.x - corner.x) < 1e-7 && std::fabs(p.y - corner.y) < 1e-7)
            return true;
    return false;
}

// Goes through the assignment, so there is one list of fields to maintain.
PartListRecord::PartListRecord(const PartListRecord& other)
{
    *this = other;
}

// Written out field by field because fExtras is a unique_ptr, which rules out the default copy. A
// field added to the class must be added here too, or copies silently lose it.
PartListRecord& PartListRecord::operator=(const PartListRecord& other)
{
    if (this == &other)
        return *this;
    fPosition = other.fPosition;
    fDrawerBottomGroove = other.fDrawerBottomGroove;
    fBackEdgeMask = other.fBackEdgeMask;
    fPositionFrames = other.fPositionFrames;
    fArrangement = other.fArrangement;
    fPartNumber = other.fPartNumber;
    fItemId = other.fItemId;
    fDescription = other.fDescription;
    fEdges = other.fEdges;
    fEdgeThickness = other.fEdgeThickness;
    fCoverings = other.fCoverings;
    fCoveringDescriptions = other.fCoveringDescriptions;
    fComment = other.fComment;
    fLength = other.fLength;
    fWidth = other.fWidth;
    fDepth = other.fDepth;
    fCuttingLength = other.fCuttingLength;
    fCuttingWidth = other.fCuttingWidth;
    fBoardCount = other.fBoardCount;
    fUnitGroup = other.fUnitGroup;
    fBoxSide = other.fBoxSide;
    fBoardPosition = other.fBoardPosition;
    fLaminates = other.fLaminates;
    fArticleId = other.fArticleId;
    fOrderNumber = other.fOrderNumber;
    fSupplier = other.fSupplier;
    fNodeIds = other.fNodeIds;
    fNodeIdCount = other.fNodeIdCount;
    fMergedPartNumbers = other.fMergedPartNumbers;
    fMergedCount = other.fMergedCount;
    fUnitId = other.fUnitId;
    fNodeText = other.fNodeText;
    fMergeText = other.fMergeText;
    fCustomUnitGroup = other.fCustomUnitGroup;
    fSourceObject = other.fSourceObject;
    fPointCounts = other.fPointCounts;
    fSegmentPoints = other.fSegmentPoints;
    fSegmentZPoints = other.fSegmentZPoints;
    fPolygonCounts = other.fPolygonCounts;
    fSegmentSides = other.fSegmentSides;
    fEdgeIndices = other.fEdgeIndices;
    fGrooveWidth = other.fGrooveWidth;
    fGrooveDepth = other.fGrooveDepth;
    fGrooveDistance = other.fGrooveDistance;
    fGrooveLength = other.fGrooveLength;
    fGrooveSide = other.fGrooveSide;
    fGrooveDouble = other.fGrooveDouble;
    fProfileKind = other.fProfileKind;
    fProfileValues = other.fProfileValues;
    fLabelledPoints = other.fLabelledPoints;
    fReals1 = other.fReals1;
    fGrain = other.fGrain;
    f2DPoints = other.f2DPoints;
    fReferenceNumber = other.fReferenceNumber;
    fInts1 = other.fInts1;
    fReals2 = other.fReals2;
    fPairingCounter = other.fPairingCounter;
    fMarked = other.fMarked;
    fBytes = other.fBytes;
    fOrientation = other.fOrientation;
    fPieceIds = other.fPieceIds;
    fBaseLength = other.fBaseLength;
    fBaseWidth = other.fBaseWidth;
    fBaseDepth = other.fBaseDepth;
    fPartId = other.fPartId;
    fCabinetName = other.fCabinetName;
    fMacroSpecs = other.fMacroSpecs;
    fFormattingSpec = other.fFormattingSpec;
    fNCEdgeThickness = other.fNCEdgeThickness;
    fRectangle = other.fRectangle;
    fShorts = other.fShorts;
    // Each record owns its extras, so the text is cloned. An absent store stays absent, and
    // SetExtra on the copy is then ignored just as on the original.
    fExtras = other.fExtras ? std::make_unique<std::string>(*other.fExtras) : nullptr;
    fTwinSource = other.fTwinSource;
    // The copy refers to the same partner; the partner record is not cloned.
    fPartner = other.fPartner;
    return *this;
}

PartListRecord::~PartListRecord() = default;

// ---- lists ----

bool PartListRecord::ContainsNodeId(int32_t id) const
{
    // Only the first fNodeIdCount slots are valid. Resetting the count leaves old ids in the slots
    // behind it.
    for (int i = 0; i < fNodeIdCount; ++i)
        if (fNodeIds[size_t(i)] == id)
            return true;
    return false;
}

bool PartListRecord::AppendNodeId(int32_t id)
{
    // Refuses only when the array is full. Duplicates are accepted, so a caller who wants distinct
    // ids asks ContainsNodeId first.
    if (fNodeIdCount >= kMaxMergedEntries)
        return false;
    fNodeIds[size_t(fNodeIdCount++)] = id;
    return true;
}

void PartListRecord::SetNodeIds(const std::vector<int32_t>& ids)
{
    fNodeIdCount = 0;
    // Stops at the first refusal, so ids beyond kMaxMergedEntries are left out.
    for (int32_t id : ids)
        if (!AppendNodeId(id))
            break;
}

bool PartListRecord::ContainsMergedPartNumber(int32_t n) const
{
    for (int i = 0; i < fMergedCount; ++i)
        if (fMergedPartNumbers[size_t(i)] == n)
            return true;
    return false;
}

bool PartListRecord::AppendMergedPartNumber(int32_t n)
{
    // Same scheme as the node ids: a full array refuses, a duplicate does not.
    if (fMergedCount >= kMaxMergedEntries)
        return false;
    fMergedPartNumbers[size_t(fMergedCount++)] = n;
    return true;
}

void PartListRecord::SetMergedPartNumbers(const std::vector<int32_t>& numbers)
{
    fMergedCount = 0;
    for (int32_t n : numbers)
        if (!AppendMergedPartNumber(n))
            break;
}

// ---- points ----

bool PartListRecord::AddSegmentPoint(int list, const WorldPt3& p)
{
    if (list < 0 || list > 2)
        return false;
    int32_t& count = fPointCounts[size_t(list)];
    if (count >= kMaxSegmentPoints)
        return false;
    // The three lists are interleaved, so corners with the same index lie side by side: point 1 of
    // list 2 goes to slot 5. The slot is computed from the old count, so the count may only rise
    // afterwards.
    fSegmentPoints[size_t(3 * count + list)] = p;
    ++count;
    return true;
}

void PartListRecord::ClearSegmentPoints(int list)
{
    // Only the count is reset; the points stay in their slots until they are overwritten.
    if (list >= 0 && list < 3)
        fPointCounts[size_t(list)] = 0;
}

bool PartListRecord::RegisterLabelledPoint(const WorldPt3& p, const TXString& label)
{
    // False means that this point already carries this label. The same point with another label is
    // a new entry, and a new point answers true even when the list is full and does not take it.
    for (const auto& [point, text] : fLabelledPoints)
        if (Near3(point, p, kLabelTolerance) && text == label)
            return false;
    if (fLabelledPoints.size() < size_t(kMaxLabelledPoints))
        fLabelledPoints.emplace_back(p, label);
    return true;
}

bool PartListRecord::RegisterMachiningPoint(const WorldPt3& p, int32_t label)
{
    // The number becomes decimal text, so these points share the list, the limit and the duplicate
    // check with the labelled ones.
    return RegisterLabelledPoint(p, TXString::FromInt(label));
}

bool PartListRecord::Add2DPoint(const WorldPt& p)
{
    // No duplicate check here, unlike the labelled points; false means full.
    if (f2DPoints.size() >= size_t(kMax2DPoints))
        return false;
    f2DPoints.push_back(p);
    return true;
}

// ---- encodings ----

void PartListRecord::FormatSegmentPoints(int list, TXString& out) const
{
    out.Clear();
    if (list < 0 || list > 2)
        return;
    for (int i = 0; i < fPointCounts[size_t(list)]; ++i) {
        const WorldPt3& p = GetSegmentPoint(list, i);
        // A point 1, 2.5, 0 gives (1|2.5|0). %g keeps six significant digits, so 1234.567 is
        // written as 1234.57 and reads back rounded.
        out += TXString::Formatted("(%g|%g|%g)", p.x, p.y, p.z);
    }
}

void PartListRecord::ParseSegmentPoints(int list, const TXString& text)
{
    if (list < 0 || list > 2)
        return;
    // The old points go first, even when the text holds no group. AddSegmentPoint then raises the
    // count that the loop tests.
    fPointCounts[size_t(list)] = 0;
    size_t pos = 0;
    // Groups past the eighth are not read: a list holds eight points.
    while (fPointCounts[size_t(list)] < kMaxSegmentPoints) {
        // Whatever stands between two groups is skipped, because the search runs on to the next
        // opening bracket.
        const size_t open = text.FindExact("(", pos);
        if (open == TXString::npos)
            return;
        WorldPt3 p;
        // Each part starts one past the separator of the one before; a missing separator skips the
        // remaining reads.
        size_t at = ReadUntil(text, open + 1, '|', p.x);
        if (at != TXString::npos)
            at = ReadUntil(text, at + 1, '|', p.y);
        if (at != TXString::npos)
            at = ReadUntil(text, at + 1, ')', p.z);
        if (at == TXString::npos)
            return;  // an unfinished group ends the list
        AddSegmentPoint(list, p);
        pos = at + 1;
    }
}

void PartListRecord::FormatCoordProfile(TXString& out) const
{
    out = TXString::FromInt(fProfileKind);
    out += '|';
    // Kind 0 is written as "0|" alone; any other kind is followed by all its values, each closed
    // by a bar.
    if (fProfileKind != 0)
        for (int i = 0; i < kProfileValues; ++i)
            out += TXString::Formatted("%g|", fProfileValues[size_t(i)]);
}

void PartListRecord::ParseCoordProfile(const TXString& text)
{
    // Without a bar the whole text is read as the kind. Then, and for kind 0, the profile values
    // stay as they were.
    const size_t bar = text.FindExact("|");
    fProfileKind = ReadInt(text.bytes().substr(0, bar));
    if (fProfileKind == 0 || bar == TXString::npos)
        return;
    size_t pos = bar + 1;
    for (int i = 0; i < kProfileValues; ++i) {
        double v = 0;
        const size_t at = ReadUntil(text, pos, '|', v);
        // A text that ends early keeps the values read so far and leaves the rest unchanged.
        if (at == TXString::npos)
            return;
        fProfileValues[size_t(i)] = v;
        pos = at + 1;
    }
}

void PartListRecord::FormatEdgeIndices(TXString& out) const
{
    out.Clear();
    // The table is written flat, row by row, and the parser refills it in the same order, so the
    // numbers carry no row marks. Each is closed by a bar, the last one too, because the parser
    // takes a number only when its bar follows.
    for (const auto& entry : fEdgeIndices)
        for (int32_t v : entry) {
            out += TXString::FromInt(v);
            out += '|';
        }
}

void PartListRecord::ParseEdgeIndices(const TXString& text)
{
    size_t pos = 0;
    for (auto& entry : fEdgeIndices)
        for (int32_t& v : entry) {
            const size_t at = text.FindExact("|", pos);
            // Entries for which the text has no number keep their old values.
            if (at == TXString::npos)
                return;
            v = ReadInt(text.bytes().substr(pos, at - pos));
            pos = at + 1;
        }
}

// ---- geometry ----

int32_t PartListRecord::FindEdgeByDirection(const TXString& name) const
{
    // Walks the outline as a closed ring and returns the first edge whose direction fits the name.
    // The direction in which the corners run matters: an edge from (0, 0) to (0, 500) has 90
    // degrees and is "L", while the reverse has 270 and is "R".
    const double t = kDirectionTolerance;
    const int count = fPointCounts[2];
    for (int i = 0; i < count; ++i) {
        const WorldPt3& a = GetSegmentPoint(2, i);
        // The last corner is joined to corner 0 to close the outline.
        const WorldPt3& b = GetSegmentPoint(2, i + 1 < count ? i + 1 : 0);
        double angle = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / kPi;
        // atan2 answers from -180 to 180; the names are laid out over 0 to 360, so -90 becomes
        // 270.
        if (angle < 0)
            angle += 360.0;
        if (angle > 360)
            angle -= 360.0;
        bool match = false;
        // One-letter names take directions within 0.2 degrees of an axis, two-letter names the
        // range between two axes: 90.1 is "L", 90.5 is "VL". "H" is tested at both 0 and 360,
        // since 359.9 is as close to that axis as 0.1. A name not listed matches no edge and ends
        // in -1.
        if (name == "V")
            match = Near(angle, 180, t);
        else if (name == "VL")
            match = angle >= 90 + t && angle <= 180 - t;
        else if (name == "L")
            match = Near(angle, 90, t);
        else if (name == "HL")
            match = angle >= t && angle <= 90 - t;
        else if (name == "H")
            match = Near(angle, 360, t) || Near(angle, 0, t);
        else if (name == "HR")
            match = angle >= 270 + t && angle <= 360 - t;
        else if (name == "R")
            match = Near(angle, 270, t);
        else if (name == "VR")
            match = angle >= 180 + t && angle <= 270 - t;
        if (match)
            return i;
    }
    return -1;
}

int32_t PartListRecord::GetSharedEdgeValue(int edge) const
{
    if (edge < 0 || edge >= kEdgeIndexEntries)
        return 0;
    // The last edge is followed by edge 0, whether the outline or the index table ends first.
    const int next = (edge + 1 >= fPointCounts[2] || edge + 1 >= kEdgeIndexEntries) ? 0 : edge + 1;
    const int32_t ci = fEdgeIndices[size_t(edge)][2], di = fEdgeIndices[size_t(edge)][3];
    const int32_t cj = fEdgeIndices[size_t(next)][2], dj = fEdgeIndices[size_t(next)][3];
    // Looks for the number this edge and the next have in common in their last two columns, trying
    // column 3 of this edge first: (4, 7) followed by (7, 9) gives 7. A result of 0 also stands
    // for nothing shared or an edge out of range.
    if (di == cj || di == dj)
        return di;
    if (ci == cj || ci == dj)
        return ci;
    return 0;
}

double PartListRecord::GetProfileValue(bool first, char side) const
{
    // The values lie in pairs, one for each side, and a side other than 'L', 'U' or 'R' uses pair
    // 0. The second value for 'U' is at index 5.
    const int pair = side == 'L' ? 1 : side == 'U' ? 2 : side == 'R' ? 3 : 0;
    return fProfileValues[size_t(2 * pair + (first ? 0 : 1))];
}

double PartListRecord::GetMitreAngle(int corner) const
{
    const int count = fPointCounts[2];
    // The corner must exist in the outline and on both faces, and the first face needs three
    // corners to have a normal.
    if (corner < 0 || corner >= count || corner >= fPointCounts[0] || corner >= fPointCounts[1] || fPointCounts[0] < 3)
        return 0;
    const int faceCount = fPointCounts[0];
    // The first face's normal (Newell's sum), so that collinear corners do not matter.
    Vec3 n{0, 0, 0};
    for (int i = 0; i < faceCount; ++i) {
        const WorldPt3& a = GetSegmentPoint(0, i);
        const WorldPt3& b = GetSegmentPoint(0, (i + 1) % faceCount);
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    // r runs along the face outline to the next corner, s from the first face to the second at the
    // same corner. This works only when both faces list their corners in the same order.
    const Vec3 r = Minus(GetSegmentPoint(0, (corner + 1) % faceCount), GetSegmentPoint(0, corner));
    const Vec3 s = Minus(GetSegmentPoint(1, corner), GetSegmentPoint(0, corner));
    const double ln = Length(n), lr = Length(r);
    // A face without area or two coinciding corners give no direction to measure against, so the
    // angle is 0.
    if (!(ln > 0) || !(lr > 0))
        return 0;
    // The edge through the thickness, less its run along the outline edge: its lean from the face normal.
    const double along = (s.x * r.x + s.y * r.y + s.z * r.z) / (lr * lr);
    // Takes out the part of s that runs along r, because a slant along the edge is no mitre. With
    // r = (100, 0, 0) and s = (5, 19, 19) in a face lying in the xy plane, t is (0, 19, 19).
    const Vec3 t{s.x - along * r.x, s.y - along * r.y, s.z - along * r.z};
    // up is how far t goes along the normal and across how far it leans away from it. In the
    // example both are 19, which gives 45 degrees. Neither has a sign, so leaning inwards and
    // outwards give the same angle.
    const double up = std::fabs(t.x * n.x + t.y * n.y + t.z * n.z) / ln;
    const double across = Length(Cross(t, n)) / ln;
    if (!(up > 1e-9) || !std::isfinite(across))
        return 0;
    return std::atan2(across, up) * 180.0 / kPi;
}

double PartListRecord::GetMitreWidth(int corner) const
{
    // The tangent turns the lean into a distance over the depth: 45 degrees at depth 19 give 19. A
    // result that is not finite becomes 0.
    const double width = std::fabs(std::tan(GetMitreAngle(corner) * kPi / 180.0) * fBaseDepth);
    return std::isfinite(width) ? width : 0.0;
}

// ---- extras ----

namespace {

uint32_t ExtraLength(const std::string& bytes, size_t at)
{
    // Lengths follow texts of any size and so need not be aligned, hence the memcpy. The position
    // must be the start of a length, as the bytes there are taken as they are.
    uint32_t length = 0;
    std::memcpy(&length, bytes.data() + at, sizeof length);
    return length;
}

void AppendExtraText(std::string& bytes, std::string_view text)
{
    // An entry is a name and then a value, each as a four-byte length and its characters: "AB"
    // with "xyz" takes 4 + 2 + 4 + 3 = 13 bytes.
    const auto length = uint32_t(text.size());
    bytes.append(reinterpret_cast<const char*>(&length), sizeof length);
    bytes.append(text);
}

// Where the value of the first entry of the name lies (its length first), npos when none has it.
size_t FindExtraValue(const std::string& bytes, std::string_view name)
{
    for (size_t at = 0; at < bytes.size();) {
        // Jumps from entry to entry by the stored lengths; for "AB" and "xyz" at 0 the value
        // starts at 6 and the next entry at 13. Names are compared only when their lengths match,
        // which keeps std::equal inside the name.
        const uint32_t nameLength = ExtraLength(bytes, at);
        const size_t value = at + sizeof(uint32_t) + nameLength;
        if (nameLength == name.size() &&
            std::equal(name.begin(), name.end(), bytes.begin() + std::ptrdiff_t(at + sizeof(uint32_t)),
                       [](char a, char b) { return FoldAZ(a) == FoldAZ(b); }))
            return value;
        at = value + sizeof(uint32_t) + ExtraLength(bytes, value);
    }
    return std::string::npos;
}

}  // namespace

void PartListRecord::EnsureExtras()
{
    // Extras are kept only after this call; until then SetExtra does nothing. An existing store is
    // left as it is.
    if (!fExtras)
        fExtras = std::make_unique<std::string>();
}

void PartListRecord::SetExtra(const TXString& key, const TXString& value)
{
    if (!fExtras)
        return;
    std::string& bytes = *fExtras;
    const size_t at = FindExtraValue(bytes, key.view());
    if (at == std::string::npos) {
        AppendExtraText(bytes, key.view());
        AppendExtraText(bytes, value.view());
        return;
    }
    // The new value may have another length, so the old length field and text are replaced
    // together and the following entries move along. Changing only the characters would break the
    // walk through the store.
    std::string entry;
    AppendExtraText(entry, value.view());
    bytes.replace(at, sizeof(uint32_t) + ExtraLength(bytes, at), entry);
}

TXString PartListRecord::GetExtra(const TXString& key) const
{
    if (!fExtras)
        return TXString();
    // A missing store, an unknown key and a stored empty value all give the same empty text.
    const size_t at = FindExtraValue(*fExtras, key.view());
    if (at == std::string::npos)
        return TXString();
    return TXString(fExtras->substr(at + sizeof(uint32_t), ExtraLength(*fExtras, at)));
}

// ---- merging ----

namespace {
// Left and right sides, and bottom and unit shelf top, make one line.
bool UnitGroupsConflict(int32_t g, int32_t h)
{
    if (g == h)
        return false;
    // Tested both ways round, so it does not matter which record asks: 0 and 31 go together, 0 and
    // 1 conflict.
    auto pair = [&](int32_t a, int32_t b) { return (g == a && h == b) || (g == b && h == a); };
    return !pair(0, 31) && !pair(1, 32);
}
}  // namespace

bool PartListRecord::HasEqualLabelledPoints(const PartListRecord& other) const
{
    if (fLabelledPoints.size() != other.fLabelledPoints.size())
        return false;
    // Order does not matter; each point needs a partner with the same label within the point
    // tolerance.
    for (const auto& [point, label] : fLabelledPoints) {
        bool found = false;
        for (const auto& [p, l] : other.fLabelledPoints)
            if (Near3(point, p, kPointTolerance) && label == l) {
                found = true;
                break;
            }
        if (!found)
            return false;
    }
    // The edge thickness for machining counts only when there are points; without any it cannot
    // keep two parts apart.
    return fLabelledPoints.empty() || fNCEdgeThickness == other.fNCEdgeThickness;
}

bool PartListRecord::HasEqual2DPoints(const PartListRecord& other) const
{
    if (f2DPoints.size() != other.f2DPoints.size())
        return false;
    // As with the labelled points, the order in which the points were added plays no part.
    for (const WorldPt& a : f2DPoints) {
        bool found = false;
        for (const WorldPt& b : other.f2DPoints)
            if (Near(a.x, b.x, kPointTolerance) && Near(a.y, b.y, kPointTolerance)) {
                found = true;
                break;
            }
        if (!found)
            return false;
    }
    return true;
}

bool PartListRecord::HasEqualOutline(const PartListRecord& other) const
{
    const int count = fPointCounts[2];
    if (count != other.fPointCounts[2])
        return false;
    // Corners are matched in x and y only, so z, the starting corner and the direction of the
    // outline do not keep parts apart.
    for (int i = 0; i < count; ++i) {
        const WorldPt3& a = GetSegmentPoint(2, i);
        bool found = false;
        for (int j = 0; j < count && !found; ++j) {
            const WorldPt3& b = other.GetSegmentPoint(2, j);
            found = Near(a.x, b.x, kPointTolerance) && Near(a.y, b.y, kPointTolerance);
        }
        if (!found)
            return false;
    }
    return true;
}

bool PartListRecord::IsSameForList(const PartListRecord& other, char mode, bool skip2D) const
{
    // Mode 'C' also demands the same merge text and 'P' the same position. The tests after these
    // apply in every mode, before the modes part ways below.
    if (mode == 'C' && !(fMergeText == other.fMergeText))
        return false;
    if (mode == 'P' && !(fPosition == other.fPosition))
        return false;
    if (!(fItemId == other.fItemId))
        return false;
    if (!Near(fLength, other.fLength, kMergeTolerance) || !Near(fWidth, other.fWidth, kMergeTolerance) ||
        !Near(fDepth, other.fDepth, kMergeTolerance))
        return false;
    for (size_t i = 0; i < 4; ++i)
        if (!Near(fEdgeThickness[i], other.fEdgeThickness[i], kMergeTolerance))
            return false;
    if (UnitGroupsConflict(fUnitGroup, other.fUnitGroup))
        return false;

    // Modes other than 'M' and 'B' go by the texts a reader of the list sees and finish here,
    // without looking at points, outline or orientation.
    if (mode != 'M' && mode != 'B') {
        if (!(fDescription == other.fDescription))
            return false;
        for (size_t i = 0; i < 4; ++i)
            if (!(fEdges[i] == other.fEdges[i]))
                return false;
        for (size_t i = 0; i < 2; ++i)
            if (!(fCoverings[i] == other.fCoverings[i]))
                return false;
        for (size_t i = 0; i < 6; ++i)
            if (!(fLaminates[i] == other.fLaminates[i]))
                return false;
        return fComment == other.fComment;
    }

    if (fOrientation != other.fOrientation)
        return false;
    // A part without points whose number the other line has already merged is accepted at once,
    // skipping outline and partner. Only the other record's merged numbers are searched, so
    // swapping the two records can change the answer.
    if (other.ContainsMergedPartNumber(fPartNumber) && fLabelledPoints.empty() && f2DPoints.empty())
        return true;
    if (!HasEqualLabelledPoints(other) || (!skip2D && !HasEqual2DPoints(other)) || !HasEqualOutline(other))
        return false;
    // Only mode 'B' goes on to the partners, and only when both records have one.
    if (mode == 'M' || !fPartner || !other.fPartner)
        return true;
    // Partners are compared in mode 'M', which never looks at partners itself, so the recursion
    // ends after one step even when two records are each other's partner.
    return fPartner->IsSameForList(*other.fPartner, 'M', skip2D);
}
