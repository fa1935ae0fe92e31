/*
 * Turns a drawn board into measured geometry: it reads the part record, sorts the body's polygons
 * into a front, a back and four edge faces, lays them flat in the board's own coordinates and
 * derives the outline and the export contour. The record comes first, because kind and position
 * code decide which drawn member is which face. Scanning then fills the face arrays, Measure turns
 * and shifts them in place, and CreateOutlinePolygon unites front and back in plan. Corners of
 * front and back are paired by index, and the adjacency tables tell which edge faces meet at each
 * corner; offsets, bands and contour codes rest on both. MeasureContour runs the whole chain.
 */
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"

#include "model/partlists/PartListRecord.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstring>
#include <numbers>

#include "core/files/DebugTrace.h"
#include "core/files/LWDatei.h"
#include "core/files/LWLogger.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "geometry/Extended2DPoly.h"
#include "geometry/GPCPolygon.h"
#include "hostobjects/objects/CADObject.h"
#include "lists/cutting/CuttingListCollector.h"
#include "model/records/RecordTag.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"

namespace {

// Limit for each coordinate, not for the distance, at which a main face's corner and an edge
// face's corner count as one point. Merging and FindCommonPoint use tighter limits of their own.
constexpr double kCornerTolerance = 0.0001;

double Dot(const WorldPt3& a, const WorldPt3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
WorldPt3 Cross(const WorldPt3& a, const WorldPt3& b)
{
    return WorldPt3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
double Length2(const WorldPt3& a) { return Dot(a, a); }
// A zero vector comes back as zero instead of dividing by zero, so callers can recognise a
// degenerate face by testing the length of its normal.
WorldPt3 Normalized(const WorldPt3& a)
{
    const double l = std::sqrt(Length2(a));
    return l > 0 ? WorldPt3(a.x / l, a.y / l, a.z / l) : WorldPt3(0, 0, 0);
}
bool NearWithin(const WorldPt3& a, const WorldPt3& b, double t)
{
    return std::fabs(a.x - b.x) <= t && std::fabs(a.y - b.y) <= t && std::fabs(a.z - b.z) <= t;
}
// Applied before the polygon union, so that front and back corners apart by calculation noise meet
// in plan: 0.30000000000000004 becomes 0.3.
double Round8(double v) { return std::round(v * 1e8) / 1e8; }
// The comparison with zero is exact: (0, 0, 700) gives 2, but a component of 1e-17 counts as
// nonzero. Measure uses the count to judge how well an axis follows the drawing's axes.
int ZeroCoordinates(const WorldPt3& a) { return (a.x == 0) + (a.y == 0) + (a.z == 0); }

bool IsIn(int32_t kind, std::initializer_list<int32_t> kinds)
{
    for (int32_t k : kinds)
        if (k == kind)
            return true;
    return false;
}

// Places after the end of a shorter string stay 0. "HOVU" becomes the codes for back, top, front
// and bottom, in that order.
std::array<int32_t, 4> Letters(const char* s)
{
    std::array<int32_t, 4> r{};
    for (int i = 0; i < 4 && s[i]; ++i)
        r[size_t(i)] = SideCodeOfLetter(s[i]);
    return r;
}

// One cell of the part-origin table: the corner, and the other corner when the second origin side is
// the given one.
struct Cell {
    char corner;
    char other;
    // Code of the second origin side that selects the other corner; 0 means the first corner holds
    // whatever the second side is.
    int32_t when;
};
struct OriginRow {
    std::array<Cell, 7> cells;  // top, bottom, left, right, front, back, outside or inside
    char reverse;               // 'A' 1-2 and 3-4 swap, 'B' 1-4 and 2-3 swap, 'N' none
};

constexpr int32_t O = SideCode::kTop, U = SideCode::kBottom, L = SideCode::kLeft, R = SideCode::kRight,
                  V = SideCode::kFront;
constexpr Cell C(char c) { return {c, c, 0}; }
constexpr Cell C(char c, char o, int32_t w) { return {c, o, w}; }

// Finds the row by kind, for some kinds also by position, and returns null for a kind without a
// row. The rows are static, so the returned pointer stays valid after the call.
const OriginRow* OriginRowOf(int32_t kind, int32_t position)
{
    static const OriginRow k0{{C('4', '1', V), C('3', '2', V), C('1'), C('1'), C('4', '1', U), C('3', '2', U), C('1')}, 'A'};
    static const OriginRow k1{{C('1'), C('1'), C('1'), C('1'), C('2', '1', L), C('3', '4', L), C('1')}, 'B'};
    static const OriginRow k3{{C('3', '4', L), C('2', '1', L), C('2', '3', O), C('1', '4', O), C('2'), C('2'), C('2')}, 'A'};
    static const OriginRow k6{{C('1'), C('1'), C('1'), C('1'), C('1', '2', L), C('4', '3', L), C('1')}, 'A'};
    static const OriginRow k7{{C('4', '3', L), C('1', '2', L), C('1'), C('1'), C('1'), C('1'), C('1')}, 'A'};
    static const OriginRow k8{{C('1'), C('1'), C('1', '4', O), C('2', '3', O), C('1'), C('1'), C('1')}, 'A'};
    static const OriginRow k9{{C('1'), C('1'), C('3', '4', O), C('2', '1', O), C('1'), C('1'), C('1')}, 'A'};
    static const OriginRow k13{{C('4', '3', L), C('1', '2', L), C('1', '4', O), C('2', '3', O), C('1'), C('1'), C('1')}, 'A'};
    static const OriginRow k14{{C('2', '3', L), C('1', '4', L), C('1'), C('1'), C('1'), C('1'), C('1')}, 'A'};
    static const OriginRow k14h{{C('1'), C('1'), C('4', '1', U), C('3', '2', U), C('1'), C('1'), C('1')}, 'A'};
    static const OriginRow k17{{C('3', '4', V), C('2', '1', V), C('1'), C('1'), C('1'), C('1'), C('1')}, 'N'};
    static const OriginRow k20{{C('3', '4', L), C('2', '1', L), C('1'), C('1'), C('1'), C('1'), C('1')}, 'A'};
    static const OriginRow k25{{C('4', '3', L), C('1', '2', L), C('2'), C('2'), C('2'), C('2'), C('2')}, 'A'};
    static const OriginRow k26{{C('2', '3', L), C('1', '4', L), C('1'), C('1'), C('2', '3', L), C('1', '4', L), C('1')}, 'A'};
    static const OriginRow k27{{C('3', '4', R), C('2', '1', R), C('1'), C('1'), C('1'), C('1'), C('1')}, 'A'};
    static const OriginRow k30{{C('1'), C('1'), C('2', '3', O), C('1', '4', O), C('1'), C('1'), C('1')}, 'A'};
    static const OriginRow k31{{C('1'), C('1'), C('1'), C('1'), C('3', '2', U), C('4', '1', U), C('1')}, 'A'};
    static const OriginRow k32{{C('1'), C('1'), C('1'), C('1'), C('3', '4', L), C('2', '1', L), C('1')}, 'B'};
    static const OriginRow k34{{C('1'), C('1'), C('1', '2', O), C('4', '3', O), C('1'), C('1'), C('1')}, 'A'};
    static const OriginRow k37{{C('3', '4', V), C('2', '1', V), C('2'), C('2'), C('2'), C('2'), C('2')}, 'A'};
    static const OriginRow k38{{C('4', '3', V), C('1', '2', V), C('1'), C('1'), C('1'), C('1'), C('1')}, 'A'};
    static const OriginRow k48{{C('3', '4', V), C('2', '1', V), C('1'), C('1'), C('1'), C('1'), C('1')}, 'A'};
    static const OriginRow k51t{{C('1'), C('1'), C('4', '1', V), C('3', '2', V), C('1'), C('1'), C('1')}, 'A'};
    static const OriginRow k52{{C('1'), C('1'), C('1'), C('1'), C('4', '1', U), C('3', '2', U), C('1')}, 'A'};
    static const OriginRow k54{{C('2', '3', L), C('4', '1', L), C('4'), C('4'), C('2', '3', L), C('4', '1', L), C('4')}, 'B'};
    static const OriginRow k56{{C('1'), C('1'), C('3', '2', U), C('4', '1', U), C('1'), C('1'), C('1')}, 'A'};

    // Kinds whose row depends on the position are settled before the table search, which looks at
    // the kind alone. Kinds 51 and 52 share a row at position 0; elsewhere 51 borrows the row of
    // kind 31 and 52 has its own.
    if ((kind == 51 || kind == 52) && position == 0)
        return &k51t;
    if (kind == 51)
        return &k31;
    if (kind == 52)
        return &k52;
    if (kind == 14 || kind == 47)
        return position == 1 ? &k14h : &k14;
    struct Entry {
        std::initializer_list<int32_t> kinds;
        const OriginRow* row;
    };
    static const Entry kRows[] = {
        {{0, 5, 10, 23}, &k0}, {{1, 2, 11, 19, 22}, &k1}, {{3, 62}, &k3}, {{6, 29, 53}, &k6},
        {{7, 15, 16, 35, 43, 44, 55, 57, 63, 66, 68, 70}, &k7}, {{8, 28}, &k8}, {{9}, &k9}, {{13, 46, 65}, &k13},
        {{17, 18}, &k17}, {{20, 39}, &k20}, {{25}, &k25}, {{26, 41}, &k26}, {{27, 42}, &k27},
        {{30, 33, 45, 64, 67, 69, 71}, &k30}, {{31, 36}, &k31}, {{32}, &k32}, {{34}, &k34}, {{37, 40}, &k37},
        {{38, 49}, &k38}, {{48}, &k48}, {{54}, &k54}, {{56, 58}, &k56},
    };
    for (const Entry& e : kRows)
        if (IsIn(kind, e.kinds))
            return e.row;
    return nullptr;
}

}  // namespace

// Letters are matched in upper case; anything else gives kNone. The codes of top, bottom, left and
// right run from 1 to 4 and, less one, index the edge face arrays.
int32_t SideCodeOfLetter(char letter)
{
    switch (letter) {
    case 'O': return SideCode::kTop;
    case 'U': return SideCode::kBottom;
    case 'L': return SideCode::kLeft;
    case 'R': return SideCode::kRight;
    case 'V': return SideCode::kFront;
    case 'H': return SideCode::kBack;
    case 'A': return SideCode::kOutside;
    case 'I': return SideCode::kInside;
    default: return SideCode::kNone;
    }
}

// Gives 0 when there is no node, no door or blind front on it, or no active element. Hinge sides
// arrive in lower case and leave in upper case, and an unknown hinge side counts as left.
char DoorLetterOfNode(const FrontNode* node, int32_t recordNodeId)
{
    if (!node || !(node->HasDoor() || node->HasBlindFront()))
        return 0;
    const FrontElement* element = node->GetActiveElement();
    if (!element)
        return 0;
    // In this state the hinge side is not asked: the record's node id tells the leaves apart, ids
    // from kSecondLeafIdOffset up being the right one.
    if (element->GetState() == 2)
        return recordNodeId >= kSecondLeafIdOffset ? 'R' : 'L';
    switch (element->GetHingeSide()) {
    case 'o': return 'O';
    case 'r': return 'R';
    case 'u': return 'U';
    default: return 'L';
    }
}

// Returns false without touching sides or flag when the file has no line for the key, so the
// caller's defaults stay in force. Field 1 holds the letters for the main side, field 2 those for
// the reverse and field 3 the flag.
bool ReadPartOrigin(LWDatei& file, int32_t kind, char doorLetter, int32_t positionCode, char stretcherLetter,
                    bool reverse, std::array<int32_t, 2>& sides, bool& flag)
{
    const TXString key = PartOriginKey(kind, doorLetter, positionCode, stretcherLetter,
                                       [&](const TXString& k) { return file.FindLine(k); });
    // The field reads below work on the line found last, and building the key may have probed
    // other lines, so the chosen key is looked up once more.
    if (!file.FindLine(key))
        return false;
    const TXString letters = file.GetFieldText(reverse ? 2 : 1);
    // At most two letters are read. A letter whose code is 0 leaves the caller's side in its
    // place, as does a missing one: the text "O" replaces the first side and keeps the second.
    for (size_t i = 0; i < 2 && i < letters.GetLength(); ++i)
        if (const int32_t code = SideCodeOfLetter(letters.view()[i]))
            sides[i] = code;
    flag = file.GetFieldInt(3) != 0;
    return true;
}

MeasureBoard::MeasureBoard(MCObjectHandle boardObject, bool reverseSide, double labelDistance, MeasureKM* owner)
    : fBoardObject(boardObject), fDimensionOffsetLow(-labelDistance), fDimensionOffsetHigh(labelDistance),
      fOwner(owner), fReverse(reverseSide)
{
}

// ---- record and part origin ----

bool MeasureBoard::LoadPartRecord(MCObjectHandle object, CuttingListInfo& record) const
{
    // The record is looked for in one of three places: in the definition when the object is a
    // symbol, on the object itself, or on its parent when the object has no data of this kind.
    CADObject start(object);
    if (start.IsSymbol()) {
        // The first object of the definition that carries model data, one group level deep.
        const CADObject definition(Host().Document().GetSymbolDefinition(object));
        start = CADObject();
        // The loop condition also tests start, because the break further in leaves just the inner
        // loop; without that test a later member would replace the first hit.
        for (CADObject m = definition.GetFirstMember(); m.IsValid() && !start.IsValid(); m = definition.GetNextObject(m)) {
            if (m.HasDataObject(CuttingListInfo::kObjectTag))
                start = m;
            else if (m.IsGroup())
                for (CADObject n = m.GetFirstMember(); n.IsValid(); n = m.GetNextObject(n))
                    if (n.HasDataObject(CuttingListInfo::kObjectTag)) {
                        start = n;
                        break;
                    }
        }
    } else if (!start.HasDataObject(CuttingListInfo::kObjectTag)) {
        start = CADObject(Host().Document().ParentObject(object));
    }
    if (!start.IsValid())
        return false;
    // An object can carry several data objects under the same object tag, so each one's record tag
    // is compared and the first match is read.
    for (DataObject d = start.GetDataObject(CuttingListInfo::kObjectTag); d.IsValid();
         d = start.GetNextDataObject(d, CuttingListInfo::kObjectTag))
        if (ReadRecordTag(d) == CuttingListInfo::kTag) {
            record.ReadFromObject(d);
            return true;
        }
    return false;
}

bool MeasureBoard::LoadRecord()
{
    // The attempt is remembered apart from its success, so a board without a record is searched
    // once and later calls return false at once.
    if (fRecordTried)
        return fRecordLoaded;
    fRecordTried = true;
    fRecordLoaded = LoadPartRecord(fBoardObject, fRecord);
    if (!fRecordLoaded)
        return false;
    fKind = fRecord.GetPartType();
    // The board's position code is the body-run type its builder recorded (5 for a back, 2 and 3 for the
    // sides); a record without one (type 0) keeps the carcass boards' own.
    const int32_t bodyRunType = fRecord.GetBodyRunType();
    // A run type above 6 is treated like a missing one. Kind 0 then gets position 2, kind 31 gets
    // 3, kind 1 gets 1 and the others 0.
    if (bodyRunType > 0 && bodyRunType <= 6)
        fPositionCode = bodyRunType;
    else
        fPositionCode = fKind == 0 ? 2 : fKind == 31 ? 3 : fKind == 1 ? 1 : 0;
    // Front and bottom are the defaults that remain when the part-origin file is not given or has
    // no line for this board.
    fOriginSides = {SideCode::kFront, SideCode::kBottom};
    return true;
}

bool MeasureBoard::LoadPartInfo(LWDatei* partOrigins, char doorLetter)
{
    // The result tells whether the record was loaded, not whether an origin line was found.
    // Calling with a null file is the way to ask for the record alone, and a later call with a
    // loaded file still reads the line.
    if (!LoadRecord())
        return false;
    // The part-origin line is read once, by the first call with the file.
    if (fOriginRead || !partOrigins || !partOrigins->IsLoaded())
        return true;
    // Set before the read, so a board without a line is not searched again on the next call.
    fOriginRead = true;
    ReadPartOrigin(*partOrigins, fKind, doorLetter, fPositionCode, char(fRecord.GetListLetter()), fReverse,
                   fOriginSides, fOriginFlag);
    // Outside and inside in the first place become a real side for the frame pieces.
    const int32_t first = fOriginSides[0];
    if (first == SideCode::kOutside || first == SideCode::kInside) {
        const bool outside = first == SideCode::kOutside;
        // Position 2 swaps the two results. For kind 33 with outside first, position 3 gives true
        // != false and so right, while position 2 gives true != true and so left; inside gives the
        // opposite side. Kinds not listed keep the outside or inside code, which GetPartOrigin
        // serves from the last cell of a row.
        if (IsIn(fKind, {33, 45, 9, 34}))
            fOriginSides[0] = outside != (fPositionCode == 2) ? SideCode::kRight : SideCode::kLeft;
        else if (IsIn(fKind, {15, 44}))
            fOriginSides[0] = outside != (fPositionCode == 0) ? SideCode::kBottom : SideCode::kTop;
    }
    return true;
}

int32_t MeasureBoard::SetupName(int32_t count)
{
    // The class name is the fallback; a custom kind name in the record replaces it. With a count
    // of 3 the name ends in " (3x)", while a count of 1 or less adds nothing.
    fClassId = Host().Document().GetClassIndex(fBoardObject);
    fName = Host().Classes().GetClassName(fClassId);
    if (LoadPartInfo(nullptr) && !fRecord.GetCustomKindName().IsEmpty())
        fName = fRecord.GetCustomKindName();
    if (count > 1)
        fName += TXString::Formatted(" (%dx)", int(count));
    return fClassId;
}

// A reference number of -1 in the record means none. The negative ids then stand for the position,
// so a board gets an id even without a record.
int32_t MeasureBoard::GetBoardId() const
{
    const int32_t node = fRecordLoaded ? fRecord.GetPartReferenceNumber() : -1;
    if (node != -1)
        return node;
    switch (fPositionCode) {
    case 0: return -3;
    case 1: return -4;
    case 3: return -2;
    default: return -1;
    }
}

// Each component of both directions has to be 0, 1 or -1 within 1e-6, so the directions are
// expected at unit length. (0, -1, 0) passes; (0.707, 0.707, 0) does not.
bool MeasureBoard::IsAxisAligned() const
{
    auto aligned = [](double v) {
        const double a = std::fabs(v);
        return a < 1e-6 || std::fabs(a - 1) < 1e-6;
    };
    for (const WorldPt3& d : {fRecord.GetDirection1(), fRecord.GetDirection2()})
        if (!aligned(d.x) || !aligned(d.y) || !aligned(d.z))
            return false;
    return true;
}

// ---- side kinds, origin, turn ----

void MeasureBoard::SetupSideKinds(char stretcherLetter)
{
    // Picks four side letters in a fixed order around the board. GetRotationAngle searches them
    // for the first origin side and turns the place it finds into quarter turns, so swapping two
    // letters here changes how the workpiece is laid.
    const int32_t k = fKind;
    const int32_t p = fPositionCode;
    const bool main = !fReverse;
    const char* s = nullptr;
    if (IsIn(k, {0, 31, 5, 10, 36, 37, 38, 40, 48, 49}) || ((k == 51 || k == 52) && p != 0)) {
        // For kind 0 at position 2, c is false != true, so the main side gets "HOVU"; at position
        // 3 c is false and the main side gets "VOHU". The reverse side takes the other string, and
        // kinds 51 and 52 run the opposite way.
        const bool c = (k == 51 || k == 52) != (p == 2);
        s = (c == main) ? "HOVU" : "VOHU";
    } else if (k == 1 || k == 32) {
        s = main == (p == 1) ? "RHLV" : "RVLH";
    } else if (k == 51 || k == 52) {
        // Kinds 51 and 52 reach this branch at position 0 alone, since the first branch has taken
        // their other positions.
        s = main ? "RHLV" : "RVLH";
    } else if (k == 6 || k == 53) {
        s = "RHLV";
    } else if (k == 19 || k == 29) {
        s = p == 1 ? (main ? "RHLV" : "LHRV") : (main ? "LVRH" : "RVLH");
    } else if ((k == 26 || k == 41) && stretcherLetter >= 'a' && stretcherLetter <= 'z') {
        // A lower-case letter marks the lying stretcher. This branch has to stand before the
        // general one for kinds 26 and 41, which would otherwise catch it.
        s = main ? "OLUR" : "ULOR";
    } else if (k == 26 || k == 41) {
        s = main == (p == 1) ? "HLVR" : "VLHR";
    } else if (k == 2) {
        s = main ? "RHLV" : "LVRH";
    } else if (k == 11 || k == 54) {
        s = main ? "RHLV" : "RVLH";
    } else if (IsIn(k, {3, 7, 16, 24, 25, 30, 43, 56, 57, 58, 62, 35, 55})) {
        s = main ? "LORU" : "ROLU";
    } else if (IsIn(k, {13, 20, 46, 65, 8, 28, 39})) {
        s = main ? "ROLU" : "LORU";
    } else if ((k == 17 && p != 3) || k == 18) {
        s = main ? "HOVU" : "VOHU";
    } else if (k == 17) {
        s = main ? "VOHU" : "HOVU";
    } else if (IsIn(k, {27, 42, 33, 45, 64})) {
        s = "LORU";
    } else if (IsIn(k, {15, 44, 63})) {
        s = "ULOR";
    } else if (k == 9) {
        s = main ? "ULOR" : "OLUR";
    } else if (k == 14 || k == 47) {
        s = p == 1 ? (main ? "ROLU" : "LORU") : (main ? "OLUR" : "ULOR");
    } else if (k == 34) {
        s = main ? "ORUL" : "UROL";
    }
    // A kind without a string leaves the side kinds as they were and writes a trace line; nothing
    // is reported to the caller.
    if (!s) {
        DebugTrace("%s", "unhandled ConstructionGroup in MeasureBoard::SetupSideKinds()");
        return;
    }
    fSideKinds = Letters(s);
}

// The first origin side picks the cell, the second may switch it to its other corner, and the
// reverse side swaps corners as the row says. Kind 0 with front and bottom reads the fifth cell,
// whose condition is bottom, and gives '1'; on the reverse side swap 'A' turns that into '2'.
char MeasureBoard::GetPartOrigin() const
{
    const OriginRow* row = OriginRowOf(fKind, fPositionCode);
    if (!row) {
        DebugTrace("%s", "unhandled ConstructionGroup in MeasureBoard::GetPartOrigin()");
        return '1';
    }
    const int32_t first = fOriginSides[0];
    // Side codes 1 to 6 are the cell index plus one. Any other code, such as outside or inside,
    // reads the seventh cell.
    const size_t index = first >= 1 && first <= 6 ? size_t(first - 1) : 6;
    const Cell& cell = row->cells[index];
    char corner = cell.when && fOriginSides[1] == cell.when ? cell.other : cell.corner;
    if (fReverse) {
        static const char kSwapA[] = {'2', '1', '4', '3'};
        static const char kSwapB[] = {'4', '3', '2', '1'};
        if (row->reverse == 'A')
            corner = kSwapA[corner - '1'];
        else if (row->reverse == 'B')
            corner = kSwapB[corner - '1'];
    }
    return corner;
}

// Turns the place of the first origin side among the four side kinds into an angle. Places 0, 1, 2
// and 3 give 90, 0, 270 and 180 degrees; in mode 5 they give 270, 180, 90 and 0, half a turn
// further. The test against 0 keeps an empty origin side from matching cleared side kinds, and no
// match gives 0.
double MeasureBoard::GetRotationAngle(int mode) const
{
    for (int i = 0; i < 4; ++i)
        if (fSideKinds[size_t(i)] == fOriginSides[0] && fOriginSides[0] != 0) {
            const int k = mode == 5 ? 7 : 5;
            return double(((k - i) % 4 + 4) % 4) * 90.0;
        }
    return 0;
}

// ---- body ----

namespace {

// With a depth of 2 a polygon may be the member itself, its child or its grandchild.
// StoreFaceMember gathers polygons to the same depth, so the two have to change together.
bool HoldsPolygons(const CADObject& member, int depth)
{
    if (member.Is3DPolygon())
        return true;
    if (!member.IsGroup() || depth == 0)
        return false;
    for (CADObject m = member.GetFirstMember(); m.IsValid(); m = member.GetNextObject(m))
        if (HoldsPolygons(m, depth - 1))
            return true;
    return false;
}

// Translates the code a face has by drawing order into the side of the board it forms. The code
// indexes tables of seven entries and must lie between 0 and 6.
int32_t MapFaceCode(int32_t code, int32_t kind, int32_t position)
{
    // A front's parts lie in the front's plane whatever side of the front their body runs along: a drawer
    // front's frame parts (44 to 47) as a door's (13 to 15, 33) and a blind front's (63 to 65).
    const int32_t i =
        IsIn(kind, {3, 9, 13, 14, 15, 24, 33, 34, 35, 43, 44, 45, 46, 47, 56, 57, 58, 62, 63, 64, 65}) ? 4 : position;
    const bool p = IsIn(kind, {7, 35, 37, 38, 39, 40});
    const bool turned = IsIn(kind, {32, 51, 52, 53});
    // At positions 0 and 1 drawn codes 1 and 2 are the main faces. Kind 1 maps 1 to front and 2 to
    // back; the turned kinds map 1 to back and 2 to front.
    if (i == 0 || i == 1) {
        static const int32_t kPlain[] = {0, 5, 6, 3, 4, 1, 2};
        static const int32_t kTurned[] = {0, 6, 5, 3, 4, 1, 2};
        return (turned ? kTurned : kPlain)[code];
    }
    if (i == 4 || i == 5) {
        static const int32_t kP[] = {0, 2, 1, 3, 4, 5, 6};
        static const int32_t kOther[] = {0, 3, 4, 1, 2, 5, 6};
        return (p ? kP : kOther)[code];
    }
    // Here drawn codes 3 and 4 become back and front, while 5 and 6 become top and bottom. A
    // position that none of the three groups covers returns the code unchanged.
    if (i == 2 || i == 3 || i == 6) {
        static const int32_t kSide[] = {0, 3, 4, 6, 5, 1, 2};
        return kSide[code];
    }
    return code;
}

}  // namespace

// The count is kept once it is above zero; zero means not yet counted, which is why changing the
// face source has to reset it. Members count when they hold a polygon, and at most kMaxFaceMembers
// are looked at.
int MeasureBoard::CountFaces()
{
    if (fFaceCount)
        return fFaceCount;
    const CADObject group(fFaceSource ? fFaceSource : fBoardObject);
    int looked = 0;
    for (CADObject m = group.GetFirstMember(); m.IsValid() && looked < kMaxFaceMembers; m = group.GetNextObject(m), ++looked)
        if (HoldsPolygons(m, 2))
            ++fFaceCount;
    return fFaceCount;
}

// Fails with a log message when the polygon has more points than fit, and then leaves count as it
// was. A vertex the document does not deliver is left out, so count can be lower than the
// polygon's own number.
bool MeasureBoard::ReadPolygon(MCObjectHandle polygon, WorldPt3* out, int max, int& count) const
{
    const int n = Host().Document().GetVertexCount(polygon);
    if (n > max) {
        LWLogger::Instance().AddMessage(TXString::Formatted("A board face has %d points, more than %d: the board is skipped.", n, max));
        return false;
    }
    count = 0;
    // Vertices count from 1.
    for (int16_t i = 1; i <= n; ++i) {
        WorldPt3 p;
        if (Host().Document().Get3DVertex(polygon, i, p))
            out[count++] = p;
    }
    return true;
}

// Collects the polygons of one drawn member and files them under the side code. Front and back
// keep a single outline, an edge side keeps several polygons in slots. False means a polygon had
// too many points, and the scan is given up.
bool MeasureBoard::StoreFaceMember(MCObjectHandle member, int32_t code)
{
    std::vector<MCObjectHandle> polygons;
    const CADObject m(member);
    if (m.Is3DPolygon())
        polygons.push_back(member);
    else
        for (CADObject n = m.GetFirstMember(); n.IsValid(); n = m.GetNextObject(n)) {
            if (n.Is3DPolygon())
                polygons.push_back(n.GetHandle());
            else if (n.IsGroup())
                for (CADObject o = n.GetFirstMember(); o.IsValid(); o = n.GetNextObject(o))
                    if (o.Is3DPolygon())
                        polygons.push_back(o.GetHandle());
        }
    // A grooved face: its polygons become one.
    if (fRecordLoaded && fRecord.GetMachiningValue(1) > 0 && fRecord.GetMachiningValue(2) > 0 &&
        fRecord.GetMachiningCode1() + 1 == code)
        return MergeFaceMember(polygons, code);
    // Each read overwrites the one before in the same array, while the polygon count records how
    // many pieces the face was drawn with.
    if (code == SideCode::kFront || code == SideCode::kBack) {
        const bool front = code == SideCode::kFront;
        // Several polygons: the last one is the face.
        for (MCObjectHandle p : polygons)
            if (!ReadPolygon(p, front ? fFront.data() : fBack.data(), kMaxFacePoints, front ? fFrontCount : fBackCount))
                return false;
        (front ? fFrontPolygonCount : fBackPolygonCount) = int(polygons.size());
        return true;
    }
    if (code < 1 || code > 4)
        return true;
    auto& face = fEdgeFaces[size_t(code - 1)];
    auto& counts = fEdgeFaceCounts[size_t(code - 1)];
    size_t stored = 0;
    for (MCObjectHandle p : polygons) {
        // The slots of an edge side are limited; polygons beyond them are left out without failing
        // the scan.
        if (stored >= face.size())
            break;
        int n = 0;
        if (!ReadPolygon(p, face[stored].data(), kMaxEdgePoints, n))
            return false;
        counts[stored++] = int16_t(n);
    }
    return true;
}

// Joins the pieces of a face into one outline by keeping the points that occur once. Pieces (0,0)
// (4,0) (4,1) (0,1) and (0,1) (4,1) (4,3) (0,3) share (0,1) and (4,1); without those, the
// rectangle (0,0) (4,0) (4,3) (0,3) is left.
bool MeasureBoard::MergeFaceMember(const std::vector<MCObjectHandle>& polygons, int32_t code)
{
    constexpr int kMaxMerged = 64;
    std::array<WorldPt3, kMaxMerged> collected{};
    int n = 0;
    for (MCObjectHandle p : polygons) {
        std::array<WorldPt3, kMaxMerged> points{};
        int count = 0;
        // The limit passed is the room still left, so all pieces together cannot run past the
        // array of collected points.
        if (!ReadPolygon(p, points.data(), kMaxMerged - n, count))
            return false;
        for (int i = 0; i < count; ++i)
            collected[size_t(n++)] = points[size_t(i)];
    }
    // Points the polygons share lie inside the merged face: every point met twice is dropped.
    std::array<WorldPt3, kMaxMerged> merged{};
    int m = 0;
    for (int i = 0; i < n; ++i) {
        bool shared = false;
        for (int j = 0; j < n && !shared; ++j)
            shared = j != i && NearWithin(collected[size_t(i)], collected[size_t(j)], 0.00001);
        if (!shared)
            merged[size_t(m++)] = collected[size_t(i)];
    }
    // Puts four points left in crossing order back around the rectangle: the corner opposite the
    // first is the farthest and belongs at index 2. For (0,0) (4,0) (0,3) (4,3) the squared
    // distances are 25 for the last and 9 for the third, so the two change places.
    if (m == 4 && Length2(merged[3] - merged[0]) > Length2(merged[2] - merged[0]))
        std::swap(merged[2], merged[3]);
    if (m == 4 && fMeasureMode == 1 && (fKind == 0 || fKind == 31))
        SquareMergedSideFace(merged);
    // ChooseAxes reads this to search the board's corners on the front when the back is the merged
    // face.
    fMergedFace = code;
    if (code == SideCode::kFront || code == SideCode::kBack) {
        if (m > kMaxFacePoints) {
            LWLogger::Instance().AddMessage(TXString::Formatted("A board face has %d points, more than %d: the board is skipped.", m, int(kMaxFacePoints)));
            return false;
        }
        const bool front = code == SideCode::kFront;
        auto& face = front ? fFront : fBack;
        for (int i = 0; i < m; ++i)
            face[size_t(i)] = merged[size_t(i)];
        (front ? fFrontCount : fBackCount) = m;
        (front ? fFrontPolygonCount : fBackPolygonCount) = 1;
        // Names the merged main face, 0 for front and 1 for back, so that ReorderMergedMainFace
        // can bring its points into the order of the other face.
        fMergedMainFace = front ? 0 : 1;
        return true;
    }
    if (code < 1 || code > 4)
        return true;
    if (m > kMaxEdgePoints) {
        LWLogger::Instance().AddMessage(TXString::Formatted("A board face has %d points, more than %d: the board is skipped.", m, int(kMaxEdgePoints)));
        return false;
    }
    // The merged polygon is the edge face's only one.
    auto& face = fEdgeFaces[size_t(code - 1)];
    auto& counts = fEdgeFaceCounts[size_t(code - 1)];
    // Clears the slots first, or pieces stored earlier for this side would stand beside the merged
    // polygon.
    counts.fill(0);
    for (int i = 0; i < m; ++i)
        face[0][size_t(i)] = merged[size_t(i)];
    counts[0] = int16_t(m);
    return true;
}

// Changes heights alone. With corners (0,0) (0,10) (5,12) (5,0) in y and z, edges 1-2 and 3-0 are
// not parallel, and the corner at index 2 leaves the square, so its height drops from 12 to 10.
void MeasureBoard::SquareMergedSideFace(std::array<WorldPt3, 64>& p) const
{
    // In the plane of the second and third coordinates: a quadrilateral whose edges 1-2 and 3-0 are not
    // parallel is skewed; the corner off square takes the height of its neighbour.
    const auto edge = [&](int from, int to) { return WorldPt(p[size_t(to)].y - p[size_t(from)].y, p[size_t(to)].z - p[size_t(from)].z); };
    const WorldPt e1 = edge(0, 1), e2 = edge(1, 2), e4 = edge(3, 0);
    // The cross product is not scaled by the edge lengths, so the same small slant passes on short
    // edges and counts as skewed on long ones.
    if (std::fabs(e2.x * e4.y - e2.y * e4.x) <= 0.1)
        return;
    if (std::fabs(e1.x * e2.x + e1.y * e2.y) > 1e-6)
        p[2].z = p[1].z;
    if (std::fabs(e1.x * e4.x + e1.y * e4.y) > 1e-6)
        p[3].z = p[0].z;
}

// Runs for a merged front or back whose point count equals the other face's. Merging can leave the
// points in another order, and the code after it compares the two faces by index.
void MeasureBoard::ReorderMergedMainFace()
{
    if (fMergedMainFace < 0 || fFrontCount != fBackCount)
        return;
    auto& merged = fMergedMainFace == 0 ? fFront : fBack;
    const auto& other = fMergedMainFace == 0 ? fBack : fFront;
    // A copy is needed because the loop writes into the same array that it takes the points from.
    const auto source = merged;
    const int n = fFrontCount;
    // Each merged point moves to the index of its nearest point of the other face.
    for (int j = 0; j < n; ++j) {
        int best = 0;
        double bestDistance = 1e300;
        for (int i = 0; i < n; ++i) {
            const double d = Length2(source[size_t(j)] - other[size_t(i)]);
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        merged[size_t(best)] = source[size_t(j)];
    }
}

// The answer is kept after the first call; a negative value means not yet decided. It chooses
// which of the three scans ScanBody runs.
int32_t MeasureBoard::GetFaceDataKind()
{
    if (fFaceDataKind >= 0)
        return fFaceDataKind;
    // Two 3-D polygons (or a lone group of them) are a board's front and back; one is a custom part.
    const CADObject group(fBoardObject);
    const CADObject first = group.GetFirstMember();
    const bool wrapped = first.IsValid() && first.IsGroup() && !group.GetNextObject(first).IsValid();
    const CADObject holder = wrapped ? first : group;
    int polygons = 0, others = 0;
    for (CADObject m = holder.GetFirstMember(); m.IsValid(); m = holder.GetNextObject(m))
        ++(m.Is3DPolygon() ? polygons : others);
    // Any member that is not a polygon gives 0, the scan by six faces. Two polygons give 1, also
    // inside a lone group. One polygon gives 2 when it lies directly in the board, but 0 when
    // wrapped in a group.
    fFaceDataKind = others > 0 ? 0 : polygons == 2 ? 1 : polygons == 1 && !wrapped ? 2 : 0;
    return fFaceDataKind;
}

// The first polygon found becomes the front and the second the back; further ones are not read. No
// edge polygons are gathered from the drawing here.
bool MeasureBoard::ScanTwoPolygons()
{
    const CADObject group(fBoardObject);
    CADObject holder = group;
    if (const CADObject first = group.GetFirstMember(); first.IsValid() && first.IsGroup())
        holder = first;
    int read = 0;
    for (CADObject m = holder.GetFirstMember(); m.IsValid() && read < 2; m = holder.GetNextObject(m)) {
        if (!m.Is3DPolygon())
            continue;
        const bool front = read++ == 0;
        if (!ReadPolygon(m.GetHandle(), front ? fFront.data() : fBack.data(), kMaxFacePoints, front ? fFrontCount : fBackCount))
            return false;
    }
    if (read < 2)
        return false;
    fFrontPolygonCount = fBackPolygonCount = 1;
    ComputeEdgeAdjacency();
    return fFrontCount > 0 && fBackCount > 0;
}

// The back is a copy of the front, a board without thickness, so that the code working on a pair
// of faces can run unchanged.
bool MeasureBoard::ScanSinglePolygon()
{
    const CADObject first = CADObject(fBoardObject).GetFirstMember();
    if (!first.IsValid() || !first.Is3DPolygon() || !ReadPolygon(first.GetHandle(), fFront.data(), kMaxFacePoints, fFrontCount))
        return false;
    fBack = fFront;
    fBackCount = fFrontCount;
    fFrontPolygonCount = fBackPolygonCount = 1;
    ComputeEdgeAdjacency();
    return fFrontCount > 0;
}

bool MeasureBoard::ScanBody()
{
    switch (GetFaceDataKind()) {
    case 1: return ScanTwoPolygons();
    case 2: return ScanSinglePolygon();
    default: return ScanFaces();
    }
}

bool MeasureBoard::DrawnInStretches() const
{
    // A groove stopped along the board is drawn in stretches: bodies grouped, no face of the board's own.
    const CADObject board(fBoardObject);
    int stretches = 0;
    for (CADObject m = board.GetFirstMember(); m.IsValid(); m = board.GetNextObject(m)) {
        if (m.Is3DPolygon())
            return false;
        stretches += m.IsGroup() && HoldsPolygons(m, 2);
    }
    // One group alone is taken for an ordinary body wrapped in a group; from two on the board
    // counts as drawn in stretches.
    return stretches > 1;
}

void MeasureBoard::UsePlainBodyOfGroovedBoard()
{
    // A grooved board reads the plain body drawn after it, when there is one.
    const bool grooved = fFaceDataKind == 3 || fFaceDataKind == 4 ||
                         (fRecordLoaded && fRecord.GetMachiningValue(1) + fRecord.GetMachiningValue(2) > 0);
    // The switch is made at most once, since a face source already set is kept. The next object
    // has to be a container holding polygons, not a bare polygon.
    if (grooved && !fFaceSource) {
        const MCObjectHandle next = Host().Document().NextObject(fBoardObject);
        if (next && HoldsPolygons(CADObject(next), 2) && !CADObject(next).Is3DPolygon()) {
            fFaceSource = next;
            // Forces CountFaces to count again on the new source instead of returning the grooved
            // body's number.
            fFaceCount = 0;
        }
    }
}

// Gives each of six members its code by the order it was drawn in, translated by MapFaceCode for
// the kind and position. The record should be loaded before, as both values come from it.
bool MeasureBoard::ScanFaces()
{
    UsePlainBodyOfGroovedBoard();
    // Counting comes after the choice of the plain body, because the choice changes which object
    // is counted. Any number but six is tried as a raised panel.
    if (CountFaces() != 6)
        return ScanSteppedPanel();
    // The code of the first to the sixth drawn member. For kind 1 at position 1 they map to top,
    // bottom, left, right, front and back; for kind 14 the first two are front and back, followed
    // by the four edge sides.
    static const int32_t kOrder[] = {5, 6, 3, 4, 1, 2};
    static const int32_t kLying[] = {1, 2, 3, 4, 5, 6};
    // A chamfered front draws its back face first, then its front face.
    static const int32_t kChamfered[] = {6, 5, 3, 4, 1, 2};
    const bool lying = (fKind == 26 || fKind == 41) && std::islower(static_cast<unsigned char>(fRecord.GetListLetter()));
    const int32_t* order = lying ? kLying : IsChamferedFront() ? kChamfered : kOrder;
    const CADObject group(fFaceSource ? fFaceSource : fBoardObject);
    int used = 0;
    for (CADObject m = group.GetFirstMember(); m.IsValid() && used < 6; m = group.GetNextObject(m)) {
        // Other members are passed over without using up a place in the order; otherwise each face
        // behind them would get the code of its neighbour.
        if (!m.Is3DPolygon() && !m.IsGroup())
            continue;
        const int32_t code = MapFaceCode(order[used++], fKind, fPositionCode);
        if (!StoreFaceMember(m.GetHandle(), code))
            return false;
    }
    // The points have to be in matching order first, because the adjacency step pairs front and
    // back corners by index.
    ReorderMergedMainFace();
    ComputeEdgeAdjacency();
    return fFrontCount > 0 && fBackCount > 0;
}

bool MeasureBoard::ScanSteppedPanel()
{
    // A raised panel: its full back outline first, its raised field last, the steps between. Its profile
    // is moulded out of a blank of the panel's size on the board it is listed on, so the blank is measured.
    const CADObject group(fFaceSource ? fFaceSource : fBoardObject);
    CADObject first = group.GetFirstMember(), last;
    int members = 0;
    for (CADObject m = first; m.IsValid(); m = group.GetNextObject(m), ++members) {
        if (!m.Is3DPolygon())
            return false;
        last = m;
    }
    // A panel needs at least seven polygons, and a member of any other type has already ended the
    // attempt.
    if (members <= 6)
        return false;
    std::array<WorldPt3, kMaxFacePoints> field{};
    int outlineCount = 0, fieldCount = 0;
    std::array<WorldPt3, kMaxFacePoints> outline{};
    if (!ReadPolygon(first.GetHandle(), outline.data(), kMaxFacePoints, outlineCount) ||
        !ReadPolygon(last.GetHandle(), field.data(), kMaxFacePoints, fieldCount) || outlineCount < 3 || fieldCount < 3)
        return false;
    // The outline's first three points fix the normal, and rise is the signed distance of the
    // field from the outline along it. Degenerate faces, a field not parallel to the outline and a
    // rise under 0.01 are refused.
    const WorldPt3 normal = Normalized(Cross(outline[1] - outline[0], outline[2] - outline[0]));
    const WorldPt3 fieldNormal = Normalized(Cross(field[1] - field[0], field[2] - field[0]));
    const double rise = Dot(field[0] - outline[0], normal);
    if (Length2(normal) == 0 || std::fabs(std::fabs(Dot(normal, fieldNormal)) - 1) > 1e-6 || std::fabs(rise) < 0.01)
        return false;
    const double listed = fRecordLoaded ? fRecord.GetThickness() : 0;
    // The listed thickness counts before the drawn rise, but the direction comes from the rise: a
    // listed 22 with a rise of -19 gives -22, so the second face is laid on the side where the
    // field lies.
    const double thickness = (listed > 0 ? listed : std::fabs(rise)) * (rise < 0 ? -1 : 1);
    std::array<WorldPt3, kMaxFacePoints> top = outline;
    for (int i = 0; i < outlineCount; ++i)
        top[size_t(i)] = outline[size_t(i)] + WorldPt3(normal.x * thickness, normal.y * thickness, normal.z * thickness);
    // The back outline takes the place of a plain body's first face.
    const bool lying = (fKind == 26 || fKind == 41) && std::islower(static_cast<unsigned char>(fRecord.GetListLetter()));
    // Asks the same mapping as ScanFaces, with the first code of a lying or an ordinary board,
    // whether the first drawn outline is the back.
    const bool outlineIsBack = MapFaceCode(lying ? 1 : 5, fKind, fPositionCode) == SideCode::kBack;
    SetFaces(outlineIsBack ? top.data() : outline.data(), outlineCount, outlineIsBack ? outline.data() : top.data(),
             outlineCount);
    fFrontPolygonCount = fBackPolygonCount = 1;
    ComputeEdgeAdjacency();
    return fFrontCount > 0 && fBackCount > 0;
}

// Points beyond the array size are cut off. Edge faces and adjacency are not touched, so the
// caller has to call ComputeEdgeAdjacency afterwards.
void MeasureBoard::SetFaces(const WorldPt3* front, int frontCount, const WorldPt3* back, int backCount)
{
    fFrontCount = std::min(frontCount, kMaxFacePoints);
    fBackCount = std::min(backCount, kMaxFacePoints);
    for (int i = 0; i < fFrontCount; ++i)
        fFront[size_t(i)] = front[i];
    for (int i = 0; i < fBackCount; ++i)
        fBack[size_t(i)] = back[i];
}

// The face index is the side code less one. The polygon goes into the first slot with a count of
// 0, extra points are cut off, and a polygon finding no free slot is dropped.
void MeasureBoard::AddEdgePolygon(int face, const WorldPt3* points, int count)
{
    if (face < 0 || face > 3)
        return;
    auto& counts = fEdgeFaceCounts[size_t(face)];
    for (size_t k = 0; k < counts.size(); ++k)
        if (counts[k] == 0) {
            const int n = std::min(count, kMaxEdgePoints);
            for (int i = 0; i < n; ++i)
                fEdgeFaces[size_t(face)][k][size_t(i)] = points[i];
            counts[k] = int16_t(n);
            return;
        }
}

int MeasureBoard::GetEdgePolygonCount(int face) const
{
    if (face < 0 || face > 3)
        return 0;
    int n = 0;
    for (int16_t c : fEdgeFaceCounts[size_t(face)])
        n += c > 0;
    return n;
}

// Brings the back into an order where corner i lies opposite corner i of the front. Faces with
// different point counts or fewer than three points are left as they are.
void MeasureBoard::AlignBackToFront()
{
    const int n = fFrontCount;
    if (n != fBackCount || n < 3)
        return;
    // Winding judged by each face's normal (Newell's sum), so that a board in any plane is paired corner to
    // corner: a back listed the other way round would pair two corners across the board, a false mitre.
    auto normal = [](const std::array<WorldPt3, kMaxFacePoints>& p, int count) {
        WorldPt3 sum(0, 0, 0);
        for (int i = 0; i < count; ++i) {
            const WorldPt3& a = p[size_t(i)];
            const WorldPt3& b = p[size_t((i + 1) % count)];
            sum.x += (a.y - b.y) * (a.z + b.z);
            sum.y += (a.z - b.z) * (a.x + b.x);
            sum.z += (a.x - b.x) * (a.y + b.y);
        }
        return sum;
    };
    const WorldPt3 nf = normal(fFront, n), nb = normal(fBack, n);
    // A negative product means the normals point apart, so the back runs the other way round. This
    // must be settled before the search for the start, which tries rotations but no reversal.
    if (nf.x * nb.x + nf.y * nb.y + nf.z * nb.z < 0)
        std::reverse(fBack.begin(), fBack.begin() + n);
    int best = 0;
    double bestSum = 1e99;
    for (int k = 0; k < n; ++k) {
        double sum = 0;
        for (int i = 0; i < n; ++i)
            sum += Length2(fFront[size_t(i)] - fBack[size_t((i + k) % n)]);
        if (sum < bestSum) {
            bestSum = sum;
            best = k;
        }
    }
    // The offset with the smallest sum of squared distances wins. If the front starts at (0,0) and
    // the back runs (4,0) (4,3) (0,3) (0,0), the offset is 3 and the back's last point becomes its
    // first.
    std::rotate(fBack.begin(), fBack.begin() + best, fBack.begin() + n);
}

// Notes for each main face corner which edge faces have a point there; corners touched by none
// stay at negative numbers. The back is aligned first because the final step copies entries
// between equal indices.
void MeasureBoard::ComputeEdgeAdjacency()
{
    AlignBackToFront();
    auto fill = [&](const std::array<WorldPt3, kMaxFacePoints>& points, int count, std::array<Adjacency, kMaxFacePoints>& out) {
        for (int i = 0; i < count; ++i) {
            Adjacency a;
            for (int16_t f = 0; f < 4; ++f)
                for (size_t k = 0; k < fEdgeFaces[size_t(f)].size(); ++k)
                    for (int j = 0; j < fEdgeFaceCounts[size_t(f)][k]; ++j)
                        if (NearWithin(points[size_t(i)], fEdgeFaces[size_t(f)][k][size_t(j)], kCornerTolerance)) {
                            // The sides are tested in the order 0 to 3: the first hit fills the
                            // first place and each later one the second, so the last hit remains
                            // there.
                            if (a.first < 0)
                                a.first = f;
                            else
                                a.second = f;
                        }
            out[size_t(i)] = a;
        }
    };
    fill(fFront, fFrontCount, fFrontAdjacency);
    fill(fBack, fBackCount, fBackAdjacency);
    for (int i = 0; i < std::min(fFrontCount, fBackCount); ++i) {
        Adjacency& f = fFrontAdjacency[size_t(i)];
        Adjacency& b = fBackAdjacency[size_t(i)];
        // At a mitre or bevel the edge polygons may meet just one of the two main faces at a
        // corner. The corner with an incomplete pair then takes over the pair of the corner
        // opposite; if both are incomplete, the front takes the back's.
        if (f.first < 0 || f.second < 0)
            f = b;
        else if (b.first < 0 || b.second < 0)
            b = f;
    }
}

// Front and back have polygon 0 alone. For a code or polygon out of range the result is 0 and
// points is not set, so callers give it a value beforehand and go by the count.
int MeasureBoard::FacePoints(int code, const WorldPt3*& points, int polygon) const
{
    if (code == SideCode::kFront) {
        points = fFront.data();
        return polygon == 0 ? fFrontCount : 0;
    }
    if (code == SideCode::kBack) {
        points = fBack.data();
        return polygon == 0 ? fBackCount : 0;
    }
    if (code < 1 || code > 4 || polygon < 0 || polygon >= kMaxEdgePolygons)
        return 0;
    points = fEdgeFaces[size_t(code - 1)][size_t(polygon)].data();
    return fEdgeFaceCounts[size_t(code - 1)][size_t(polygon)];
}

// Translates the face numbering used from outside, 0 to 3 for the edge sides, 4 for front and 5
// for back, into side codes.
int MeasureBoard::GetFacePolygon(int face, int polygon, const WorldPt3*& points) const
{
    points = nullptr;
    if (face >= 0 && face <= 3)
        return FacePoints(face + 1, points, polygon);
    if (face == 4 || face == 5)
        return FacePoints(face == 4 ? SideCode::kFront : SideCode::kBack, points, polygon);
    return 0;
}

// Returns the first point shared by two polygons. (0, 0, 0) is also the answer when they share
// none.
WorldPt3 MeasureBoard::FindCommonPoint(int fa, int a, int fb, int b) const
{
    const WorldPt3 *pa = nullptr, *pb = nullptr;
    const int na = GetFacePolygon(fa, a, pa), nb = GetFacePolygon(fb, b, pb);
    for (int i = 0; i < na; ++i)
        for (int j = 0; j < nb; ++j)
            if (std::fabs(pa[i].x - pb[j].x) <= 1e-7 && std::fabs(pa[i].y - pb[j].y) <= 1e-7 &&
                std::fabs(pa[i].z - pb[j].z) <= 1e-7)
                return pa[i];
    return WorldPt3(0, 0, 0);
}

// Lengths are taken in plan from x and y, and the closing segment from the last point to the first
// is not counted.
double MeasureBoard::GetLongestEdge(int face, int polygon) const
{
    const WorldPt3* p = nullptr;
    const int n = GetFacePolygon(face, polygon, p);
    double longest = 0;
    for (int i = 0; i + 1 < n; ++i)
        longest = std::max(longest, std::hypot(p[i + 1].x - p[i].x, p[i + 1].y - p[i].y));
    return longest;
}

TXString MeasureBoard::GetMachiningName(const PartListRecord* part) const
{
    return fName + "-" + TXString::Formatted("%d", int(part ? part->GetPartNumber() : 0));
}

// Finds the corner where three sides meet, as a vertex of side a that is also a vertex of b and c.
// At most 32 points of each polygon are compared; on failure out keeps its value.
bool MeasureBoard::FindCorner(int a, int b, int c, WorldPt3& out) const
{
    auto onFace = [&](int code, const WorldPt3& p) {
        for (int k = 0; k < kMaxEdgePolygons; ++k) {
            const WorldPt3* points = nullptr;
            const int n = std::min(FacePoints(code, points, k), 32);
            for (int i = 0; i < n; ++i)
                if (NearWithin(points[i], p, kCornerTolerance))
                    return true;
        }
        return false;
    };
    for (int k = 0; k < kMaxEdgePolygons; ++k) {
        const WorldPt3* points = nullptr;
        const int n = std::min(FacePoints(a, points, k), 32);
        for (int i = 0; i < n; ++i)
            if (onFace(b, points[i]) && onFace(c, points[i])) {
                out = points[i];
                return true;
            }
    }
    return false;
}

// Fallback axes from the front face: second runs along the longest of its first edges, first from
// that edge's start to the corner before it. The rectangle (0,0) (4,0) (4,3) (0,3) gives second
// (4,0) and first (0,3). Fewer than three points give two zero vectors.
void MeasureBoard::LongestEdgeAxes(WorldPt3& first, WorldPt3& second) const
{
    first = second = WorldPt3(0, 0, 0);
    const int n = std::min(8, fFrontCount);
    if (n <= 2)
        return;
    int best = 0;
    double bestLength = -1;
    for (int i = 0; i < n; ++i) {
        const double l = Length2(fFront[size_t((i + 1) % n)] - fFront[size_t(i)]);
        if (l > bestLength) {
            bestLength = l;
            best = i;
        }
    }
    const WorldPt3& start = fFront[size_t(best)];
    const WorldPt3& end = fFront[size_t((best + 1) % n)];
    second = NearWithin(start, end, 1e-13) ? fFront[2] - fFront[0] : end - start;
    first = fFront[size_t(best == 0 ? fFrontCount - 1 : best - 1)] - start;
    if (fKind == 35 && fPositionCode == 4)
        second = WorldPt3(-second.x, -second.y, -second.z);
}

int MeasureBoard::EdgesAlong(const WorldPt3& axis) const
{
    const double l = Length2(axis);
    int along = 0;
    for (int i = 0; l > 0 && i < fFrontCount; ++i) {
        const WorldPt3 e = fFront[size_t((i + 1) % fFrontCount)] - fFront[size_t(i)];
        const double le = Length2(e);
        // The squared cross product over both squared lengths is the squared sine of the angle, so
        // an edge may lean by about 1e-6 radians. Opposite directions count too, which gives 2 for
        // either side of a rectangle.
        along += le > 0 && Length2(Cross(e, axis)) <= 1e-12 * le * l;
    }
    return along;
}

double MeasureBoard::UnitPlanTurn() const
{
    if (!fOwner || !fOwner->Unit || fOwner->UnitOutlineKind != 0)
        return 0;
    const Extended2DPoly* outline = fOwner->Unit->GetOutline();
    return outline && outline->IsRotated() ? outline->GetRotationAngle() : 0;
}

// Without a turn and with up, the axes are (1,0,0) and (0,1,0), whose cross product points up.
// Without up the second axis is (0,-1,0) and the cross product points down, the board seen from
// the other side.
void MeasureBoard::UnitAxes(bool up, WorldPt3& first, WorldPt3& second) const
{
    const double a = UnitPlanTurn() * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const double y = up ? 1 : -1;
    first = WorldPt3(c, s, 0);
    second = WorldPt3(-s * y, c * y, 0);
}

// Replaces the two axes where the kind has a rule and its corners are found; otherwise they keep
// what the caller put in, the longest-edge axes. It also sets the side kinds for GetRotationAngle.
void MeasureBoard::ChooseAxes(WorldPt3& first, WorldPt3& second, bool& quarterTurn)
{
    const int32_t k = fKind;
    const int32_t p = fPositionCode;
    WorldPt3 a, b, c;
    quarterTurn = false;
    SetupSideKinds(char(fRecord.GetListLetter()));
    // Measure mode 0 lays a lying board on the unit's axes; any other takes its corners.
    const bool byCorners = fMeasureMode != 0;
    if (IsIn(k, {1, 32, 26, 41, 6, 29, 19, 53}) || ((k == 51 || k == 52) && p == 0)) {
        // h picks the main face searched for corners, 6 with it and 5 without. Together with the
        // reverse flag it decides which way the second axis runs, and so from which side the board
        // is seen.
        const bool h = p == 1 || IsIn(k, {6, 51, 52, 53});
        const int f = h ? 6 : 5;
        const bool r = h != fReverse;
        const bool lyingStretcher = (k == 26 || k == 41) && std::islower(fRecord.GetListLetter());
        if (!byCorners && !lyingStretcher)
            UnitAxes(r, first, second);
        else if (FindCorner(3, f, 2, a) && FindCorner(4, f, 2, b) && FindCorner(3, f, 1, c)) {
            // a, b and c are the left bottom, right bottom and left top corners of the face. b - a
            // runs left to right and c - a bottom to top; a - c reverses the second axis for the
            // view from the other side.
            first = b - a;
            second = r ? a - c : c - a;
        }
        quarterTurn = k == 26 || k == 41;
    } else if (IsIn(k, {0, 31, 10, 36, 5, 37, 38, 40, 48, 49, 51, 52})) {
        const bool c51 = (k == 51 || k == 52) != (p == 2);
        const bool cc = c51 != fReverse;
        const int f = fMergedFace == SideCode::kBack ? SideCode::kFront : SideCode::kBack;
        if (FindCorner(4, f, 2, a) && FindCorner(4, f, 1, b) && FindCorner(3, f, 2, c)) {
            first = cc ? a - b : b - a;
            second = c - a;
        } else {
            // Cleared side kinds match no origin side, so GetRotationAngle gives 0 for a board
            // whose corners were not found.
            fSideKinds = {};
        }
    } else if (IsIn(k, {2, 11, 54})) {
        const bool m = !fReverse;
        const int f = m ? 6 : 5;
        if (!byCorners)
            UnitAxes(m, first, second);
        else if (FindCorner(3, f, 2, a) && FindCorner(4, f, 2, b) && FindCorner(3, f, 1, c)) {
            first = b - a;
            second = m ? a - c : c - a;
        }
    } else if (k == 7 || k == 39) {
        // A front or back plinth lies along its length: x runs along the board seen from inside the
        // plinth, y up, its inner face on top, where the plinth's pins and grooves are placed.
        const int f = k == 7 ? SideCode::kBack : SideCode::kFront;
        if (FindCorner(4, f, 2, a) && FindCorner(4, f, 1, b) && FindCorner(3, f, 2, c)) {
            first = (k == 7) != fReverse ? c - a : a - c;
            second = a - b;
        }
    } else if (IsIn(k, {3, 62, 13, 24, 46, 65, 25, 43, 56, 57, 58, 20, 16, 18, 17, 30, 8, 28, 27, 42})) {
        const int f = IsIn(k, {8, 28, 27, 42}) ? 5 : 6;
        if (FindCorner(4, f, 2, a) && FindCorner(4, f, 1, b) && FindCorner(3, f, 2, c)) {
            first = fReverse ? a - b : b - a;
            second = c - a;
        }
    }
}

// Needs scanned faces and a loaded record. The faces are overwritten with board coordinates, so
// they have to be scanned again before a second call, which would otherwise turn and shift them
// once more.
bool MeasureBoard::Measure(const WorldPt3& unitInsertionPoint)
{
    fInsertion = unitInsertionPoint;
    WorldPt3 first, second;
    LongestEdgeAxes(first, second);
    bool quarterTurn = false;
    WorldPt3 a = first, b = second;
    ChooseAxes(a, b, quarterTurn);
    // A top or bottom of more than four corners (an L-shaped unit's) may find its corners across a
    // notch: axes not square to each other would measure the board on the slant, larger than its
    // blank. Its longest edge and the one beside it square it as the lists do.
    const bool slantedPolygon = IsIn(fKind, {1, 32}) && fFrontCount > 4 && Length2(a) > 0 && Length2(b) > 0 &&
                                std::fabs(Dot(a, b)) / std::sqrt(Length2(a) * Length2(b)) > 0.001 &&
                                Length2(first) > 0 && Length2(second) > 0;
    if (Length2(a) > 0 && Length2(b) > 0 && !slantedPolygon) {
        first = a;
        second = b;
    } else if (IsIn(fKind, {1, 32}) && Length2(first) > 0 && Length2(second) > 0) {
        // The longest edge gives both faces one frame: each face is seen from its own side as the square
        // board's axes see it (a bottom's face from above, its back side from below), or the back side's
        // drillings land mirrored against its face's contour.
        WorldPt3 along, across;
        UnitAxes((fPositionCode == 1) != fReverse, along, across);
        if (Cross(first, second).z * Cross(along, across).z < 0)
            second = WorldPt3(-second.x, -second.y, -second.z);
    }
    TransformMatrix rotation;
    const double l1 = Length2(first), l2 = Length2(second);
    // Axes closer than about 0.8 degrees to parallel cannot span a plane; the rotation then keeps
    // its initial value and the shift to 0, 0 still follows.
    if (l1 > 0 && l2 > 0 && std::fabs(Dot(first, second)) / std::sqrt(l1 * l2) < 0.9999) {
        // The longer axis stays; a side keeps the one that runs along more of the drawing's axes.
        bool keepSecond = l1 <= l2;
        // A mitred member keeps the one along its inner and outer edges, parallel to each other: its mitre,
        // along no other edge, is the longer where the member is shorter inside than it is wide.
        if (const bool alongFirst = EdgesAlong(first) >= 2, alongSecond = EdgesAlong(second) >= 2;
            alongFirst != alongSecond)
            keepSecond = alongSecond;
        // This comes last and overrides the two choices above for the kinds named. If second is
        // (0, 0, 700) and first is (0.5, 300, 0), the zero counts are 2 and 1, so second stays; a
        // tie also keeps it.
        if (IsIn(fKind, {0, 31, 10, 36, 51, 52}))
            keepSecond = ZeroCoordinates(second) >= ZeroCoordinates(first);
        WorldPt3 e1 = Normalized(first), e2 = Normalized(second);
        const WorldPt3 e3 = Normalized(Cross(e1, e2));
        // Makes the axes square while the kept one stays put. With e2 = (1,0,0) kept and e1 =
        // (0.6,0.8,0), e3 is (0,0,-1) and e1 becomes (0,1,0).
        if (keepSecond)
            e1 = Cross(e2, e3);
        else
            e2 = Cross(e3, e1);
        // World into board coordinates: component j is the projection on axis j.
        const WorldPt3 axes[3] = {e1, e2, e3};
        // Row i holds world component i of the three axes, so the first row is the x of e1, e2 and
        // e3. Swapping rows and columns would give the inverse rotation.
        for (int i = 0; i < 3; ++i) {
            const double comp[3] = {i == 0 ? axes[0].x : i == 1 ? axes[0].y : axes[0].z,
                                    i == 0 ? axes[1].x : i == 1 ? axes[1].y : axes[1].z,
                                    i == 0 ? axes[2].x : i == 1 ? axes[2].y : axes[2].z};
            for (int j = 0; j < 3; ++j)
                rotation.v[size_t(3 * i + j)] = comp[j];
        }
        // The side kinds of a stretcher are already those of the turned board.
        if (quarterTurn)
            rotation = rotation.Then(TransformMatrix::RotationZ(270));
    }
    auto apply = [&](WorldPt3& p) { p = rotation.TransformVector(p - unitInsertionPoint); };
    for (int i = 0; i < fFrontCount; ++i)
        apply(fFront[size_t(i)]);
    for (int i = 0; i < fBackCount; ++i)
        apply(fBack[size_t(i)]);
    for (size_t f = 0; f < 4; ++f)
        for (size_t k = 0; k < size_t(kMaxEdgePolygons); ++k)
            for (int j = 0; j < fEdgeFaceCounts[f][k]; ++j)
                apply(fEdgeFaces[f][k][size_t(j)]);
    // Plan extents from 0, 0.
    double minX = 1e100, minY = 1e100;
    for (int i = 0; i < fFrontCount; ++i) {
        minX = std::min(minX, fFront[size_t(i)].x);
        minY = std::min(minY, fFront[size_t(i)].y);
    }
    for (int i = 0; i < fBackCount; ++i) {
        minX = std::min(minX, fBack[size_t(i)].x);
        minY = std::min(minY, fBack[size_t(i)].y);
    }
    // Without any front or back point the minimum is still 1e100 and would throw the edge faces
    // far away, so the shift becomes 0.
    if (minX > 1e99)
        minX = minY = 0;
    // A board lying from -250 to 350 in x moves by 250 and then runs from 0 to 600. Front and back
    // set the minimum, the edge faces move along with them, and z is not shifted.
    const WorldPt3 shift(-minX, -minY, 0);
    for (int i = 0; i < fFrontCount; ++i)
        fFront[size_t(i)] = fFront[size_t(i)] + shift;
    for (int i = 0; i < fBackCount; ++i)
        fBack[size_t(i)] = fBack[size_t(i)] + shift;
    for (size_t f = 0; f < 4; ++f)
        for (size_t k = 0; k < size_t(kMaxEdgePolygons); ++k)
            for (int j = 0; j < fEdgeFaceCounts[f][k]; ++j)
                fEdgeFaces[f][k][size_t(j)] = fEdgeFaces[f][k][size_t(j)] + shift;
    // The transform takes points of the unit's own frame (the faces less the insertion point), the frame
    // the machining records are written in.
    rotation.SetOffset(WorldPt3(-minX, -minY, 0));
    fTransforms[fReverse ? 1 : 0] = rotation;
    return true;
}

// Unites front and back in plan, so a mitred board gets the outline covering both faces, and fills
// the outline, its start and its adjacency. A null result means failure, but also a create value
// of 0, for which the outline is filled without drawing a polygon.
MCObjectHandle MeasureBoard::CreateOutlinePolygon(WorldPt& start, int32_t classIndex, int create)
{
    GPCContour front, back;
    for (int i = 0; i < fFrontCount; ++i)
        front.AddVertex(Round8(fFront[size_t(i)].x), Round8(fFront[size_t(i)].y));
    for (int i = 0; i < fBackCount; ++i)
        back.AddVertex(Round8(fBack[size_t(i)].x), Round8(fBack[size_t(i)].y));
    GPCPolygon a(front), b(back), united;
    a.Union(b, united);
    // Leaving here, or for fewer than three points, keeps the outline members of an earlier call.
    if (united.GetContourCount() < 1)
        return nullptr;
    GPCContour contour;
    united.GetContour(contour, 0);
    const int n = std::min(contour.GetCount(), int(kMaxFacePoints));
    if (n < 3)
        return nullptr;
    fOutlineCount = n;
    for (int i = 0; i < n; ++i)
        fOutline[size_t(i)] = WorldPt3(contour.GetX(i), contour.GetY(i), 0);
    const WorldPt3 d1 = fOutline[0] - fOutline[1], d2 = fOutline[2] - fOutline[1];
    // Brings the outline to counter-clockwise order, judged at its second point. (0,0) (0,3) (4,3)
    // gives (0,-3) and (4,0) with the product 12, so it is reversed.
    if (d1.x * d2.y - d1.y * d2.x > 0)
        std::reverse(fOutline.begin(), fOutline.begin() + n);
    // When the point counts agree, the outline is made to start at the corner nearest the first
    // point of the front or back, so that its indices can follow those of the faces.
    if (fFrontCount == n && fBackCount == n) {
        int best = 0;
        double bestDistance = Length2(WorldPt3(fFront[0].x, fFront[0].y, 0) - fOutline[0]);
        for (int i = 0; i < n; ++i)
            for (const WorldPt3* ref : {&fFront[0], &fBack[0]}) {
                const double d = Length2(WorldPt3(ref->x, ref->y, 0) - fOutline[size_t(i)]);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
        std::rotate(fOutline.begin(), fOutline.begin() + best, fOutline.begin() + n);
        const WorldPt3 f1(fFront[1].x, fFront[1].y, 0);
        // If the last outline point is nearer to the front's second corner than the outline's
        // second point, the outline runs against the face. Everything but the start is then
        // reversed.
        if (Length2(fOutline[size_t(n - 1)] - f1) < Length2(fOutline[1] - f1))
            std::reverse(fOutline.begin() + 1, fOutline.begin() + n);
    }
    start = WorldPt(fOutline[0].x, fOutline[0].y);
    for (int i = 0; i < n; ++i) {
        Adjacency a2;
        for (int16_t f = 0; f < 4; ++f)
            for (size_t k = 0; k < size_t(kMaxEdgePolygons); ++k)
                for (int j = 0; j < fEdgeFaceCounts[size_t(f)][k]; ++j) {
                    const WorldPt3& e = fEdgeFaces[size_t(f)][k][size_t(j)];
                    const double dx = e.x - fOutline[size_t(i)].x, dy = e.y - fOutline[size_t(i)].y;
                    // The limit applies to the squared distance, about 0.32 in plan, with z
                    // ignored. Unlike in ComputeEdgeAdjacency, a side met again does not fill the
                    // second place.
                    if (dx * dx + dy * dy < 0.1) {
                        if (a2.first < 0)
                            a2.first = f;
                        else if (a2.first != f)
                            a2.second = f;
                    }
                }
        fOutlineAdjacency[size_t(i)] = a2;
    }
    if (create < 1)
        return reinterpret_cast<MCObjectHandle>(intptr_t(create));
    IHostDocument& doc = Host().Document();
    MCObjectHandle polygon = doc.CreatePolygon();
    if (!polygon)
        return nullptr;
    if (classIndex > 0)
        doc.SetClassIndex(polygon, classIndex);
    for (int i = 0; i < n; ++i)
        doc.AddVertex(polygon, WorldPt(fOutline[size_t(i)].x, fOutline[size_t(i)].y), 0, 0, true);
    doc.SetClosed(polygon, true);
    for (int16_t attribute = 0; attribute < ClassAttribute::kCount; ++attribute)
        doc.SetAttributeByClass(polygon, attribute, true);
    doc.ResetObject(polygon);
    fOutlinePolygon = polygon;
    return polygon;
}

// Turns the group about 0, 0 and moves it so that the outline's box starts there. The box is read
// after the turn: a 600 by 300 board turned a quarter counter-clockwise spans -300 to 0 in x and
// has to move by 300. The angle is returned even when there is no group to turn.
double MeasureBoard::RotateWorkpiece(int mode, MCObjectHandle group, MCObjectHandle outline)
{
    const double angle = GetRotationAngle(mode);
    IHostDocument& doc = Host().Document();
    if (group && angle != 0)
        doc.RotateInPlan(group, WorldPt(0, 0), angle);
    WorldRect box;
    if (outline && doc.Get2DBounds(outline, box) && group)
        doc.Move2D(group, -box.left, -box.bottom);
    return angle;
}

namespace {

// How far a corner between two segments (in, then out; in plan) moves when both move by distance along their
// right-hand normals: onto the crossing of the moved segments, or along the normal where they run on in line.
WorldPt3 OffsetCorner(const WorldPt3& in, const WorldPt3& out, double distance)
{
    // Example: in (1,0), out (0,1) and distance 2 give the normals (0,-1) and (1,0) and a cross
    // product of 1, so the corner moves by (2,-2), which is 2 along either normal.
    const WorldPt3 a = Normalized(WorldPt3(in.y, -in.x, 0)), b = Normalized(WorldPt3(out.y, -out.x, 0));
    const double cross = a.x * b.y - a.y * b.x;
    if (std::fabs(cross) < 1e-9)
        return WorldPt3(a.x * distance, a.y * distance, 0);
    // a . p = distance and b . p = distance.
    return WorldPt3(distance * (b.y - a.y) / cross, distance * (a.x - b.x) / cross, 0);
}

}  // namespace

// Moves each segment whose two ends touch edgeFace along its right-hand normal, which points
// outward on a counter-clockwise face. List 0 is the front, 1 the back and any other the outline.
// The result counts the points appended and is 0 when not appending.
int MeasureBoard::OffsetEdge(double distance, int list, int16_t edgeFace, std::array<WorldPt3, kMaxFacePoints>* output,
                             bool append, int appendAt)
{
    std::array<WorldPt3, kMaxFacePoints>* points = list == 0 ? &fFront : list == 1 ? &fBack : &fOutline;
    const std::array<Adjacency, kMaxFacePoints>& adjacency =
        list == 0 ? fFrontAdjacency : list == 1 ? fBackAdjacency : fOutlineAdjacency;
    const int n = list == 0 ? fFrontCount : list == 1 ? fBackCount : fOutlineCount;
    if (n < 3)
        return 0;
    // Corners are computed from this unmoved copy; reading the live array would build later
    // segments on points already moved.
    const std::array<WorldPt3, kMaxFacePoints> source = *points;
    std::array<WorldPt3, kMaxFacePoints>* target = output ? output : points;
    if (output && !append)
        *output = source;
    int appended = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        if (!adjacency[size_t(i)].Has(edgeFace) || !adjacency[size_t(j)].Has(edgeFace))
            continue;
        const WorldPt3 edge = source[size_t(j)] - source[size_t(i)];
        const WorldPt3 normal = Normalized(WorldPt3(edge.y, -edge.x, 0));
        WorldPt3 s = source[size_t(i)], e = source[size_t(j)];
        const int h = (i + n - 1) % n, k = (j + 1) % n;
        const WorldPt3 before = Normalized(source[size_t(i)] - source[size_t(h)]);
        const WorldPt3 after = Normalized(source[size_t(k)] - source[size_t(j)]);
        // A corner between two segments of the face (a face turning a corner) moves onto both moved
        // segments; a corner with another face's segment slides along that one.
        const bool sameBefore = adjacency[size_t(h)].Has(edgeFace), sameAfter = adjacency[size_t(k)].Has(edgeFace);
        // The slide is divided by the part of the neighbour's direction that lies along the
        // normal. With normal (0,-1), neighbour (0.6,-0.8) and distance 2 the shift is (1.5,-2),
        // which is 2 along the normal. A neighbour running on in line leaves the corner where it
        // is.
        if (sameBefore)
            s = s + OffsetCorner(before, edge, distance);
        else if (const double db = Dot(normal, before); std::fabs(db) > 1e-6)
            s = s + WorldPt3(before.x * distance / db, before.y * distance / db, before.z * distance / db);
        if (sameAfter)
            e = e + OffsetCorner(edge, after, distance);
        else if (const double da = Dot(normal, after); std::fabs(da) > 1e-6)
            e = e + WorldPt3(after.x * distance / da, after.y * distance / da, after.z * distance / da);
        // In append mode each segment adds its moved start and end as a pair from appendAt on, and
        // points past the array's end are left out.
        if (append) {
            for (const WorldPt3& p : {s, e})
                if (appendAt + appended < kMaxFacePoints)
                    (*target)[size_t(appendAt + appended++)] = p;
        } else {
            (*target)[size_t(i)] = s;
            (*target)[size_t(j)] = e;
        }
    }
    return appended;
}

// ---- the contour for the exports ----

namespace {

// The winding of a face at its second point, in plan.
bool TurnsClockwise(const std::array<WorldPt3, MeasureBoard::kMaxFacePoints>& p, int count)
{
    if (count < 3)
        return false;
    const WorldPt3 a = p[0] - p[1], b = p[2] - p[1];
    return a.x * b.y - a.y * b.x > 0;
}

// Half the sum of cross products around the polygon, without sign, so the winding does not matter:
// a 4 by 3 rectangle sums to 24 and gives 12.
double PlanArea(const std::array<WorldPt3, MeasureBoard::kMaxFacePoints>& p, int count)
{
    double twice = 0;
    for (int i = 0; i < count; ++i) {
        const WorldPt3 &a = p[size_t(i)], &b = p[size_t((i + 1) % count)];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

}  // namespace

// A positive thickness moves an edge inward whatever the face's winding, which is why the sign
// follows it. Edges are moved one after another, so a corner between two of them takes both moves:
// 600 by 300 with 2 on all four sides becomes 596 by 296. The faces stay changed, and callers that
// need the measured ones restore them.
void MeasureBoard::ApplyEdgeThicknesses(const std::array<double, 4>& byFace)
{
    const bool frontClockwise = TurnsClockwise(fFront, fFrontCount);
    const bool backClockwise = TurnsClockwise(fBack, fBackCount);
    for (int16_t e = 0; e < 4; ++e) {
        const double t = byFace[size_t(e)];
        if (t == 0)
            continue;
        OffsetEdge(frontClockwise ? t : -t, 0, e, nullptr, false);
        OffsetEdge(backClockwise ? t : -t, 1, e, nullptr, false);
    }
}

// Works on the board's own arrays and puts them back before returning, so the measured faces and
// outline are the same after the call.
std::vector<WorldPt> MeasureBoard::CutOutline(const std::array<double, 4>& byFace)
{
    const auto front = fFront, back = fBack, outline = fOutline;
    const auto adjacency = fOutlineAdjacency;
    const int count = fOutlineCount;
    const MCObjectHandle polygon = fOutlinePolygon;
    ApplyEdgeThicknesses(byFace);
    // CreateOutlinePolygon leaves the count alone when it fails, so it is cleared here and a
    // failure gives an empty result instead of the uncut outline.
    fOutlineCount = 0;
    WorldPt start;
    CreateOutlinePolygon(start, 0, 0);
    std::vector<WorldPt> cut;
    for (int i = 0; i < fOutlineCount; ++i)
        cut.emplace_back(fOutline[size_t(i)].x, fOutline[size_t(i)].y);
    fFront = front, fBack = back, fOutline = outline;
    fOutlineAdjacency = adjacency;
    fOutlineCount = count;
    fOutlinePolygon = polygon;
    return cut;
}

// Needs the outline from CreateOutlinePolygon. Each corner must be square within 1e-6 relative to
// the lengths of its sides, and a side of no length rules the rectangle out.
bool MeasureBoard::OutlineIsRectangle() const
{
    if (fOutlineCount != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        const WorldPt3 &a = fOutline[size_t(i)], &b = fOutline[size_t((i + 1) % 4)], &c = fOutline[size_t((i + 2) % 4)];
        const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
        const double lengths = std::hypot(ux, uy) * std::hypot(vx, vy);
        if (lengths <= 0 || std::fabs(ux * vx + uy * vy) > 1e-6 * lengths)
            return false;
    }
    return true;
}

// Can switch the face source to the plain body as a side effect, so the scan that follows reads
// the same body that was counted here.
int32_t MeasureBoard::Classify()
{
    // Stretches are one board: its plain body tells what it is.
    if (DrawnInStretches())
        UsePlainBodyOfGroovedBoard();
    return CountFaces() == 6 ? kContouredBoard : 0;
}

// The contour is reset first, so a failure leaves it empty. Measuring with an insertion point of
// 0, 0, 0 takes the faces in the coordinates they were read in.
bool MeasureBoard::MeasureContour(BoardContour& contour, double length, double width)
{
    contour = BoardContour();
    if (!LoadPartInfo(nullptr) || Classify() != kContouredBoard || !ScanFaces())
        return false;
    Measure(WorldPt3(0, 0, 0));
    WorldPt start;
    CreateOutlinePolygon(start, 0, 0);
    // Corners are exported in pairs of front and back with the same index, so the shorter face
    // sets the number.
    const int n = std::min({fFrontCount, fBackCount, int(BoardContour::kMaxCorners)});
    contour.corners = n;
    contour.outlineCorners = std::min(fOutlineCount, int(BoardContour::kMaxCorners));
    // A body numbers its edge faces in its kind's drawing order; the exports name the record's edges, laid
    // on the board's cut size as its bands are, so a shortened or narrowed board keeps its long edges.
    const std::array<int, 4> edges = MeasureKM::EdgesByFace(*this, fOwner, length, width);
    const auto edgeOf = [&](int16_t face) { return int16_t(face >= 0 && face < 4 ? edges[size_t(face)] : -1); };
    // The contour's first face is the larger one, the blank the lists size; the edges a mitre or a bevel
    // cuts lean from it to the other face, which the contour lays below it (the measure's z may run either
    // way), so that every tilt reads from the first face down.
    const bool backFirst = PlanArea(fBack, n) > PlanArea(fFront, n) + 0.01;
    double rise = 0;
    for (int i = 0; i < n; ++i)
        rise += (fBack[size_t(i)].z - fFront[size_t(i)].z) * (backFirst ? -1 : 1);
    // With the front at 0 and the back at 19 on four corners, rise is 76 and z is negated, giving
    // 0 and -19. A second face already below keeps its sign.
    const double zSign = rise > 0 ? -1 : 1;
    const auto turned = [&](const WorldPt3& p) { return WorldPt3(p.x, p.y, zSign * p.z); };
    const auto firstFace = [&](const std::array<WorldPt3, kMaxFacePoints>& front,
                               const std::array<WorldPt3, kMaxFacePoints>& back, int i) {
        return turned(backFirst ? back[size_t(i)] : front[size_t(i)]);
    };
    const auto secondFace = [&](const std::array<WorldPt3, kMaxFacePoints>& front,
                                const std::array<WorldPt3, kMaxFacePoints>& back, int i) {
        return turned(backFirst ? front[size_t(i)] : back[size_t(i)]);
    };
    for (int i = 0; i < n; ++i) {
        contour.front[size_t(i)] = firstFace(fFront, fBack, i);
        contour.back[size_t(i)] = secondFace(fFront, fBack, i);
        const Adjacency a = (backFirst ? fBackAdjacency : fFrontAdjacency)[size_t(i)];
        const int16_t first = edgeOf(a.first), second = edgeOf(a.second);
        // Each corner carries its two edges twice, counted from 0 and from 1. Edges 2 and 0 give
        // 2, 0, 3, 1, and an edge not known gives -1 and 0.
        contour.codes[size_t(i)] = {first, second, int16_t(first + 1), int16_t(second + 1)};
    }
    for (int i = 0; i < contour.outlineCorners; ++i)
        contour.outline[size_t(i)] = fOutline[size_t(i)];
    contour.polygonCounts = backFirst ? std::array<int32_t, 2>{fBackPolygonCount, fFrontPolygonCount}
                                      : std::array<int32_t, 2>{fFrontPolygonCount, fBackPolygonCount};

    // The cut contour: the faces with their edges moved in, each by the band of the side it lies on, then
    // the faces as measured again.
    const std::array<double, 4> bands = MeasureKM::BandsByFace(*this, fOwner, length, width);
    // Kept because the bands are taken off the live faces; they are put back once the cut corners
    // are copied, so the board ends as measured.
    const auto front = fFront, back = fBack;
    ApplyEdgeThicknesses(bands);
    for (int i = 0; i < n; ++i) {
        contour.cutFront[size_t(i)] = firstFace(fFront, fBack, i);
        contour.cutBack[size_t(i)] = secondFace(fFront, fBack, i);
    }
    fFront = front;
    fBack = back;

    // The state of each of the record's edges, by the face it lies on.
    contour.sideStates = {1, 1, 1, 1};
    for (int16_t face = 0; face < 4; ++face) {
        bool onOutline = false;
        // A side lies on the outline when both ends of some front segment touch it; a side met at
        // a single corner does not count.
        for (int i = 0; i < n && !onOutline; ++i)
            onOutline = fFrontAdjacency[size_t(i)].Has(face) && fFrontAdjacency[size_t((i + 1) % n)].Has(face);
        const int edge = edges[size_t(face)];
        if (edge < 0)
            continue;
        const bool banded = onOutline && bands[size_t(face)] != 0;
        // 3 is a side on the outline with a band, 2 one without a band, and 1 a side that forms no
        // segment of the outline. The state is filed under the record's edge, not under the face
        // number.
        contour.sideStates[size_t(edge)] = banded ? 3 : onOutline ? 2 : 1;
    }
    return true;
}
