/*
 * Moves a board outline between its members and a packed byte record with fixed offsets. Read
 * copies the big-endian fields as they lie, so on a little-endian machine the caller must call
 * SwapByteOrder after Read before using them, and again before Write. The saved points, align flag
 * and chosen view take another path: they are in host order in memory at all times, and Read and
 * Write convert them on the spot. Older record versions lack some fields, which Read fills from
 * the ones they do have.
 */
#include "hostobjects/pio/PolyDataObject.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/text/SideCodes.h"
#include "hostobjects/records/RezevaVozazezOdoziderezi.h"

namespace {

// Offsets of the stored record.
constexpr int kOffTag = 0;
constexpr int kOffVersion = 4;
// Bytes 6 to 53 lie between the version and this field; Write leaves them in the buffer as they
// were.
constexpr int kOffCount = 54;
constexpr int kOffKind = 58;
// Eight points of 16 bytes fill 128 bytes, so the ends begin at 62 + 128 = 190. The fields are
// packed without padding.
constexpr int kOffStarts = 62;
constexpr int kOffEnds = 190;
constexpr int kOffCodes = 318;
constexpr int kOffNormalX = 350;
constexpr int kOffNormalY = 414;
constexpr int kOffNormalZ = 478;
constexpr int kOffAngle = 542;
constexpr int kOffSavedStarts = 550;
constexpr int kOffSavedEnds = 678;
constexpr int kOffAlignFlag = 806;
constexpr int kOffChosenView = 808;

template <class T>
void Put(uint8_t* record, int offset, const T& value)
{
    // Copied bytewise because doubles lie at offsets such as 62, which are not aligned for direct
    // access through a pointer.
    std::memcpy(record + offset, &value, sizeof(T));
}

template <class T>
T Get(const uint8_t* record, int offset)
{
    T value;
    std::memcpy(&value, record + offset, sizeof(T));
    return value;
}

template <class T>
void Swap(T& value)
{
    uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    std::reverse(bytes, bytes + sizeof(T));
    std::memcpy(&value, bytes, sizeof(T));
}

// Numbers kept in host order as stored (the caller swaps), and little-endian ones read as they are.
template <class T>
T FromLittleEndian(T value)
{
    // Reversing bytes is its own inverse, so Write uses this same function to turn host order into
    // little-endian.
    if constexpr (std::endian::native == std::endian::big)
        Swap(value);
    return value;
}

void PutPoint(uint8_t* record, int offset, const WorldPt& p)
{
    // The record holds y before x; GetPoint must keep the same order.
    Put(record, offset, p.y);
    Put(record, offset + 8, p.x);
}

WorldPt GetPoint(const uint8_t* record, int offset)
{
    WorldPt p;
    p.y = Get<double>(record, offset);
    p.x = Get<double>(record, offset + 8);
    return p;
}

WorldPt GetLittlePoint(const uint8_t* record, int offset)
{
    WorldPt p = GetPoint(record, offset);
    p.y = FromLittleEndian(p.y);
    p.x = FromLittleEndian(p.x);
    return p;
}

} // namespace

PolyDataObject::PolyDataObject()
{
    // A new object is in host order, so on a little-endian machine it too needs SwapByteOrder
    // before its first Write.
    InitHeader();
    SetTag(kTag);
    StoreVersion(kVersion);
}

int32_t PolyDataObject::GetSideCode(int i) const
{
    if (!Inside(i))
        return 0;
    // Read stores codes unchecked, so the range is tested here as well as in the setter. The test
    // makes sense only once the codes are in host order.
    return fSideCodes[i] >= kSideTop && fSideCodes[i] <= kSideBack ? fSideCodes[i] : kSideNone;
}

void PolyDataObject::SetSideCode(int i, int32_t code)
{
    if (Inside(i))
        fSideCodes[i] = code >= kSideTop && code <= kSideBack ? code : kSideNone;
}

WorldPt PolyDataObject::GetEdgeStart(int i) const { return Inside(i) ? fStart[i] : WorldPt(0, 0); }
WorldPt PolyDataObject::GetEdgeEnd(int i) const { return Inside(i) ? fEnd[i] : WorldPt(0, 0); }
WorldPt PolyDataObject::GetSavedStart(int i) const { return Inside(i) ? fSavedStart[i] : WorldPt(0, 0); }
WorldPt PolyDataObject::GetSavedEnd(int i) const { return Inside(i) ? fSavedEnd[i] : WorldPt(0, 0); }
void PolyDataObject::SetEdgeStart(int i, const WorldPt& p) { if (Inside(i)) fStart[i] = p; }
void PolyDataObject::SetEdgeEnd(int i, const WorldPt& p) { if (Inside(i)) fEnd[i] = p; }
void PolyDataObject::SetSavedStart(int i, const WorldPt& p) { if (Inside(i)) fSavedStart[i] = p; }
void PolyDataObject::SetSavedEnd(int i, const WorldPt& p) { if (Inside(i)) fSavedEnd[i] = p; }

WorldPt3 PolyDataObject::GetEdgeNormal(int i) const
{
    return Inside(i) ? WorldPt3(fNormalX[i], fNormalY[i], fNormalZ[i]) : WorldPt3(0, 0, 0);
}

void PolyDataObject::SetEdgeNormal(int i, double x, double y, double z)
{
    if (!Inside(i))
        return;
    fNormalX[i] = x;
    fNormalY[i] = y;
    fNormalZ[i] = z;
}

void PolyDataObject::Write(uint8_t* record) const
{
    if (!record)
        return;
    Put(record, kOffTag, GetTag());
    // The qualified call fetches the version kept in the base, which may be byte-swapped at this
    // point; the virtual GetVersion would give the constant 203 in host order.
    Put(record, kOffVersion, DataRecord::GetVersion());
    Put(record, kOffCount, fEdgeCount);
    Put(record, kOffKind, fKind);
    for (int i = 0; i < kEdges; ++i) {
        PutPoint(record, kOffStarts + 16 * i, fStart[i]);
        PutPoint(record, kOffEnds + 16 * i, fEnd[i]);
        Put(record, kOffCodes + 4 * i, fSideCodes[i]);
        Put(record, kOffNormalX + 8 * i, fNormalX[i]);
        Put(record, kOffNormalY + 8 * i, fNormalY[i]);
        Put(record, kOffNormalZ + 8 * i, fNormalZ[i]);
    }
    Put(record, kOffAngle, fAngle);
    // The tail is little-endian whatever the machine.
    for (int i = 0; i < kEdges; ++i) {
        PutPoint(record, kOffSavedStarts + 16 * i,
                 WorldPt(FromLittleEndian(fSavedStart[i].x), FromLittleEndian(fSavedStart[i].y)));
        PutPoint(record, kOffSavedEnds + 16 * i,
                 WorldPt(FromLittleEndian(fSavedEnd[i].x), FromLittleEndian(fSavedEnd[i].y)));
    }
    Put(record, kOffAlignFlag, FromLittleEndian(fAlignFlag));
    Put(record, kOffChosenView, FromLittleEndian(fChosenView));
}

void PolyDataObject::Read(const uint8_t* record)
{
    if (!record)
        return;
    SetTag(Get<uint32_t>(record, kOffTag));
    // The stored version in host order decides which fields exist.
    int16_t v = Get<int16_t>(record, kOffVersion);
    // Version 203 is stored as the bytes 00 CB, which a little-endian machine loads as -13568;
    // without the swap the comparisons below would pick the wrong branch.
    if constexpr (std::endian::native == std::endian::little)
        Swap(v);
    int n = 0;
    if (v >= 200) {
        fEdgeCount = Get<int32_t>(record, kOffCount);
        fKind = Get<int32_t>(record, kOffKind);
        int32_t count = fEdgeCount;
        if constexpr (std::endian::native == std::endian::little)
            Swap(count);
        // Only the loop limit is clamped. A stored count of 12 reads eight edges, while fEdgeCount
        // keeps 12.
        n = std::clamp(count, 0, kEdges);
        for (int i = 0; i < n; ++i) {
            fStart[i] = GetPoint(record, kOffStarts + 16 * i);
            fEnd[i] = GetPoint(record, kOffEnds + 16 * i);
            fSideCodes[i] = Get<int32_t>(record, kOffCodes + 4 * i);
        }
        for (int i = 0; i < kEdges; ++i) {
            fNormalX[i] = Get<double>(record, kOffNormalX + 8 * i);
            fNormalY[i] = Get<double>(record, kOffNormalY + 8 * i);
            fNormalZ[i] = Get<double>(record, kOffNormalZ + 8 * i);
        }
        fAngle = v >= 201 ? Get<double>(record, kOffAngle) : 0;
        if (v >= 202) {
            for (int i = 0; i < kEdges; ++i) {
                fSavedStart[i] = GetLittlePoint(record, kOffSavedStarts + 16 * i);
                fSavedEnd[i] = GetLittlePoint(record, kOffSavedEnds + 16 * i);
            }
            fAlignFlag = FromLittleEndian(Get<int16_t>(record, kOffAlignFlag));
        } else {
            // Still in stored order: swapped into host order by the caller like the edge points.
            for (int i = 0; i < kEdges; ++i) {
                WorldPt s = fStart[i], e = fEnd[i];
                // The edge points wait for the caller's SwapByteOrder, but that call does not
                // touch the saved points, so these copies have to be swapped here.
                if constexpr (std::endian::native == std::endian::little) {
                    Swap(s.x);
                    Swap(s.y);
                    Swap(e.x);
                    Swap(e.y);
                }
                fSavedStart[i] = s;
                fSavedEnd[i] = e;
            }
            fAlignFlag = 0;
        }
        if (v >= 203) {
            fChosenView = FromLittleEndian(Get<int32_t>(record, kOffChosenView));
        } else {
            // Swapped in a local copy: fKind itself must stay in stored order, or the caller's
            // SwapByteOrder would turn it the wrong way round.
            int32_t kind = fKind;
            if constexpr (std::endian::native == std::endian::little)
                Swap(kind);
            fChosenView = kind;
        }
    } else {
        fEdgeCount = 0;
    }
    // Has to come after the branches above, which fill the saved points of all eight edges. With a
    // count of 5, edges 5 to 7 are cleared here, whatever the record or an earlier Read left in
    // them.
    for (int i = n; i < kEdges; ++i) {
        fStart[i] = fEnd[i] = fSavedStart[i] = fSavedEnd[i] = WorldPt(0, 0);
        fSideCodes[i] = 0;
    }
    // Any difference is reported, a newer version as well as an older one.
    if (v != kVersion)
        RezevaVozazezOdoziderezi::Instance()->SetRecordVersionChanged(true);
    int16_t version = kVersion;
    if constexpr (std::endian::native == std::endian::little)
        Swap(version);  // the header stays in stored order until the caller swaps
    StoreVersion(version);
}

void PolyDataObject::SwapByteOrder()
{
    // Leaves out the saved points, align flag and chosen view, which are already in host order;
    // swapping them here would spoil them.
    SwapHeader();
    Swap(fEdgeCount);
    Swap(fKind);
    Swap(fAngle);
    for (int i = 0; i < kEdges; ++i) {
        Swap(fStart[i].x);
        Swap(fStart[i].y);
        Swap(fEnd[i].x);
        Swap(fEnd[i].y);
        Swap(fSideCodes[i]);
        Swap(fNormalX[i]);
        Swap(fNormalY[i]);
        Swap(fNormalZ[i]);
    }
}
