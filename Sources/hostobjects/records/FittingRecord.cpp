/*
 * Keeps one fitting as a packed byte image and reaches its fields through typed accessors that
 * take record offsets. For storage the whole image is swapped to big-endian, copied and swapped
 * back, with the stored version telling how much of the image an older record fills. The other
 * half works on the positions text, a list of entries along an edge where a negative entry counts
 * from the far end. Several readers of that text first rebuild it when it is unset, so they can
 * change the record and are not const.
 */
#include "hostobjects/records/FittingRecord.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/text/LWTXString.h"
#include "core/text/MillimetreText.h"
#include "hostobjects/records/PositionsTexts.h"
#include "hostobjects/objects/CADObject.h"
#include "core/text/ByteOrder.h"

FittingRecord::FittingRecord() { Init(nullptr); }

FittingRecord::FittingRecord(const DataRecord* owner) { Init(owner); }

void FittingRecord::Init(const DataRecord* owner)
{
    InitHeader();
    std::memset(fBody, 0, sizeof fBody);
    // Has to follow the memset, which clears this flag too.
    SetListed(true);
    StoreVersion(kVersion);
    SetTag(kTag);
    SetComponentCode(owner ? owner->GetTag() : 0);
    SetSide(owner ? owner->GetSide() : ' ');
}

TXString FittingRecord::GetText(int offset, int size) const
{
    const char* text = reinterpret_cast<const char*>(fBody + (offset - kHeaderSize));
    // The length is bounded by the field size, so a field filled to its last byte does not run on
    // into the next one.
    return TXString(std::string(text, strnlen(text, size_t(size))));
}

void FittingRecord::SetText(int offset, int size, const TXString& text)
{
    char* field = reinterpret_cast<char*>(fBody + (offset - kHeaderSize));
    const size_t n = std::min(text.GetLength(), size_t(size - 1));
    std::memcpy(field, text.bytes().data(), n);
    // Zeroing the rest of the field terminates the text and leaves nothing of a longer earlier one
    // in the stored bytes.
    std::memset(field + n, 0, size_t(size) - n);
}

// Packed fields may lie at unaligned addresses, so the numeric accessors copy bytes rather than
// dereference a typed pointer. Offsets count from the record start while fBody begins at byte 54,
// hence the subtraction.
double FittingRecord::GetReal(int offset) const
{
    double value;
    std::memcpy(&value, fBody + (offset - kHeaderSize), sizeof value);
    return value;
}

void FittingRecord::SetReal(int offset, double value)
{
    std::memcpy(fBody + (offset - kHeaderSize), &value, sizeof value);
}

int16_t FittingRecord::GetInt16(int offset) const
{
    int16_t value;
    std::memcpy(&value, fBody + (offset - kHeaderSize), sizeof value);
    return value;
}

void FittingRecord::SetInt16(int offset, int16_t value)
{
    std::memcpy(fBody + (offset - kHeaderSize), &value, sizeof value);
}

int32_t FittingRecord::GetInt32(int offset) const
{
    int32_t value;
    std::memcpy(&value, fBody + (offset - kHeaderSize), sizeof value);
    return value;
}

void FittingRecord::SetInt32(int offset, int32_t value)
{
    std::memcpy(fBody + (offset - kHeaderSize), &value, sizeof value);
}

namespace {

struct StoredSize {
    int16_t first;
    int16_t last;
    int32_t bytes;
};
// Each size is the offset of the first field that the version lacks: version 208 holds 677 bytes,
// so it includes the listed flag at 676 and ends before the text at 677.
constexpr StoredSize kStoredSizes[] = {
    {203, 203, 538}, {204, 204, 546}, {205, 205, 672}, {206, 207, 676}, {208, 208, 677}, {209, 212, 741},
    {213, 214, 805}, {215, 218, 933}, {219, 219, 965}, {220, 220, 1061}, {221, 221, 1125}, {222, 222, 1349},
    {223, 223, 1669}, {224, 224, 1733},
};

// D1 to D32 and the three accessory values.
constexpr uint16_t kRealOffsets[] = {92,  100, 108, 118, 126, 134, 142, 150, 158, 166, 174, 182, 190,
                                198, 206, 214, 222, 230, 238, 246, 256, 264, 272, 280, 288, 296,
                                304, 312, 322, 330, 338, 538, 580, 622, 664};
constexpr uint16_t kInt16Offsets[] = {86, 88, 320};
// Component code and id, the reserved integer.
constexpr uint16_t kInt32Offsets[] = {22, 26, 672};

}  // namespace

// A numeric field has to be in one of the three offset lists, or it would be stored in the
// machine's order. Tag and version must stay out of them, because SwapHeader reverses those and a
// second swap would undo it.
void FittingRecord::SwapByteOrder()
{
    SwapFieldsAt(reinterpret_cast<uint8_t*>(this), kRealOffsets, kInt16Offsets, kInt32Offsets);
    SwapHeader();
}

int32_t FittingRecord::GetStoredSize() const
{
    const int16_t v = GetVersion();
    for (const StoredSize& entry : kStoredSizes)
        if (v >= entry.first && v <= entry.last)
            return entry.bytes;
    // Reached by version 225 and by versions outside the table; ReadFromObject still stops at the
    // bytes the object holds.
    return kRecordSize;
}

uint8_t FittingRecord::ReadFromStored(DataObject& object)
{
    ReadHeader(object);
    object.SetRecordSize(GetStoredSize());
    // Puts the present values into stored order before the copy, so the swap afterwards restores
    // the fields an older record does not reach and converts the copied ones. The record size must
    // be set by then, since it limits the copy.
    SwapByteOrder();
    DataRecord::ReadFromObject(object);
    SwapByteOrder();
    return SetVersion(kVersion);
}

void FittingRecord::ConvertFromStored(const DataObject& object)
{
    // The swap converts tag and version as well; ReadHeader then takes both afresh from the
    // object.
    SwapByteOrder();
    ReadHeader(object);
}

void FittingRecord::WriteToStored(DataObject& object)
{
    SwapByteOrder();
    WriteToObject(object, 0);
    SwapByteOrder();
}

// ---- what the front code reads and writes ----

TXString FittingRecord::GetPositionsText(bool marksAsLetters) const
{
    std::string text = GetText(kPositionsText, 128).bytes();
    if (marksAsLetters)
        for (char& c : text) {
            if (c == '\'')
                c = 'f';
            else if (c == '"')
                c = 'i';
        }
    return TXString(std::move(text));
}

void FittingRecord::SetPositionsText(const TXString& text, bool marksFromLetters)
{
    std::string bytes = text.bytes();
    if (marksFromLetters)
        for (char& c : bytes) {
            if (c == 'f')
                c = '\'';
            else if (c == 'i')
                c = '"';
        }
    // Cutting between entries comes first, because SetText alone would cut at a byte and could
    // leave half a number as the last entry.
    SetText(kPositionsText, 128, CutPositionsText(TXString(std::move(bytes))));
}

void FittingRecord::ResetPositions()
{
    const int16_t kind = GetFittingKind();
    const bool hingeOrPlate = kind == 2 || kind == 9;
    SetEndPositions(hingeOrPlate ? GetD5() : GetD18(), hingeOrPlate ? GetD4() : GetD19(), GetQuantity());
}

void FittingRecord::SetEndPositions(double first, double last, int count)
{
    SetPositionsText(BuildEndPositionsText(first, last, count));
}

void FittingRecord::ResetPositionsIfUnset()
{
    const TXString text = GetPositionsText();
    // An entry that starts with no digits also parses as 0, so such a text is rebuilt; "-37"
    // parses as -37 and is kept.
    if (text.IsEmpty() || std::strtol(text.c_str(), nullptr, 10) == 0)
        ResetPositions();
}

double FittingRecord::GetFirstPosition()
{
    ResetPositionsIfUnset();
    if (GetQuantity() == 0)
        return 0;
    const std::string text = GetPositionsText().bytes();
    // The first semicolon ends the entry, or the first blank when there is none. With neither, the
    // whole text is the entry.
    size_t end = text.find(';');
    if (end == std::string::npos)
        end = text.find(' ');
    return MillimetreTextToDocumentUnits(TXString(text.substr(0, end)));
}

double FittingRecord::GetLastPosition(double length)
{
    ResetPositionsIfUnset();
    TXString text = GetPositionsText();
    // Works on a local copy, so entries that do not hold for this length stay in the record.
    FilterPositionsByLength(text, length);
    text.TrimRight(" \t");
    const size_t blank = text.bytes().rfind(' ');
    return MillimetreTextToDocumentUnits(blank == std::string::npos ? text : text.Mid(blank + 1));
}

void FittingRecord::AdaptPositionsToQuantity(int previousQuantity)
{
    const int quantity = GetQuantity();
    std::string text = GetPositionsText().bytes();
    if (text.empty())
        return;
    if (quantity > previousQuantity) {
        // Inserting "0 " in front of the first "0 " adds an automatic entry and keeps the earlier ones in
        // place; a text without one takes its new entries in front of the last entry.
        size_t at = text.find("0 ");
        if (at == std::string::npos) {
            size_t end = text.find_last_not_of(' ');
            // "37 -37" has no "0 ", so the new entry goes after the last separator and gives "37 0
            // -37".
            at = end == std::string::npos ? 0 : text.find_last_of(" ;", end);
            at = at == std::string::npos ? 0 : at + 1;
        }
        // More than the stored text can hold would be cut off anyway.
        const int added = std::min(quantity - previousQuantity, int(kMaxPositionsTextLength / 2 + 1));
        // The match may be the end of a longer number and still works: "100 -50" going from 2 to 3
        // is split after "10", and the inserted "0 " completes the first entry, giving "100 0
        // -50".
        text.insert(at, size_t(added) * 2, ' ');
        for (int i = 0; i < added; ++i)
            text[at + size_t(i) * 2] = '0';
    } else {
        // The second entry goes each time; the first and the last entry always stay.
        for (int i = quantity; i < previousQuantity; ++i) {
            const auto separator = [&](size_t k) { return text[k] == ' ' || text[k] == ';'; };
            size_t k = 0;
            while (k < text.size() && !separator(k))
                ++k;
            while (k < text.size() && separator(k))
                ++k;
            // From here start and k enclose the second entry and next is the start of the third.
            // In "37 0 0 -37" they are 3, 4 and 5, so two characters go and "37 0 -37" remains.
            const size_t start = k;
            while (k < text.size() && !separator(k))
                ++k;
            size_t next = k;
            while (next < text.size() && separator(next))
                ++next;
            if (start == k || next >= text.size())
                break;  // no second entry, or it is the last one
            text.erase(start, next - start);
        }
    }
    SetPositionsText(TXString(std::move(text)));
}

int FittingRecord::GetPositionSpacings(std::vector<double>& values, const int* count)
{
    const int n = std::min(count ? *count : int(GetQuantity()), 32767);
    ResetPositionsIfUnset();
    const TXString text = GetPositionsText();
    if (n <= 0 || text.IsEmpty())
        return -1;
    const LWTXStringArray entries = SplitString(text, " ", false, false);
    const size_t k = entries.GetSize();
    // Sized for the larger of entries and pieces, so missing entries read as 0 in the loops below.
    values.assign(std::max(k, size_t(n)), 0.0);
    for (size_t i = 0; i < k; ++i)
        values[i] = MillimetreTextToDocumentUnits(entries.GetAt(i));
    // Differences are gathered apart because each one needs its neighbour's original value. With
    // four pieces, 50, 250, -300, -60 become 50, 200, -240, -60: entries before the first negative
    // one are measured from the previous entry, those from it on from the next, and both ends stay
    // positions.
    std::vector<double> d(values.size(), 0.0);
    int i = 1;
    for (; i < n && values[size_t(i)] >= 0; ++i)
        d[size_t(i)] = values[size_t(i)] > 0 ? values[size_t(i)] - values[size_t(i) - 1] : 0.0;
    for (int j = n - 2; j >= i; --j)
        d[size_t(j)] = values[size_t(j)] - values[size_t(j) + 1];
    for (int m = 1; m <= n - 2; ++m)
        values[size_t(m)] = d[size_t(m)];
    return int(k);
}

int FittingRecord::ComputePositions(std::vector<double>& values, double first, double last, bool mirror, int* count,
                                    double length)
{
    int n = count ? *count : GetQuantity();
    // Kind 3 gets its text rebuilt from the given distances on each call; other kinds keep theirs
    // and fall back on the record's own distances only when it is empty.
    if (GetFittingKind() == 3)
        SetPositionsText(BuildEndPositionsText(first, last, n));
    else if (GetPositionsText().IsEmpty())
        ResetPositions();
    TXString text = GetPositionsText();
    int answer = PreparePositions(text, length, count, n);
    // With no piece left there is nothing to distribute, and the answer of the preparation stands.
    if (n > 0)
        answer = DistributePositions(values, text, first, last, mirror, n);
    return answer;
}

std::vector<double> FittingRecord::PinRowsAlongJoint(double length)
{
    const double first = GetFirstPosition();
    const double last = GetLastPosition(length);
    // A last entry of 0 or less counts back from the joint's end, a positive one from its start:
    // for length 800, both -50 and 750 give 750.
    const double end = (last > 0 ? 0 : length) + last;
    std::vector<double> offsets;
    int count = GetQuantity();
    if (count <= 0 || ComputePositions(offsets, first, end, false, &count, length) != 0)
        return {};
    // Turns relative values into distances from the joint's start. With first 50 and end 750, 128
    // becomes 178 and -100 becomes 650.
    for (double& e : offsets)
        e = e < 0 ? end + e : first + e;
    return JoinMeetingHoles(offsets, GetPinDimensionA());
}

void FittingRecord::SetFromCatalogue(const TXString& articleId, uint32_t code, int32_t id, char side, int16_t kind,
                                     const TXString& orderNumber, const TXString& supplier)
{
    SetFittingKind(kind);
    SetArticleId(articleId);
    SetComponentCode(code);
    SetComponentId(id);
    SetOrderNumber(orderNumber);
    SetSupplier(supplier);
    // A fitting of kind 2 keeps the side it already has.
    if (kind != 2)
        SetSide(side);
}

// The node id alone is not enough: the component code must name the front node too, as ids are
// compared within that code.
bool FittingRecord::IsFrontNodeConnector(int32_t nodeId) const
{
    const int16_t kind = GetFittingKind();
    return GetComponentCode() == MakeTag('F', 'A', 'U', 'F') && GetComponentId() == nodeId && (kind == 0 || kind == 16);
}

bool FittingRecord::IsFrontNodeShelfStud(int32_t nodeId) const
{
    return GetComponentCode() == MakeTag('F', 'A', 'U', 'F') && GetComponentId() == nodeId && GetFittingKind() == 3;
}
