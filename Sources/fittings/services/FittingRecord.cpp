/*
 * Keeps one fitting as a packed byte image whose fields are found by record offset, so memory and
 * stored form share one layout. The text, real and 16-bit accessors in the header go through the
 * helpers here, which subtract the header size to index the body. The stored form differs in byte
 * order, so the record is swapped in place around a read or write. Older versions are shorter, and
 * the fields they lack keep what the constructor set.
 */
#include "fittings/services/FittingRecord.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "hostobjects/CADObject.h"
#include "model/services/ByteOrder.h"

FittingRecord::FittingRecord() { Init(nullptr); }

FittingRecord::FittingRecord(const DataRecord* owner) { Init(owner); }

// The body is cleared before the listed flag is set, because the flag lies in the body. The flag's
// default matters for old records: versions 203 to 207 end at or before byte 676, where it sits,
// so one read over a new record stays listed.
void FittingRecord::Init(const DataRecord* owner)
{
    InitHeader();
    std::memset(fBody, 0, sizeof fBody);
    SetListed(true);
    StoreVersion(kVersion);
    SetTag(kTag);
    SetComponentCode(owner ? owner->GetTag() : 0);
    SetSide(owner ? owner->GetSide() : ' ');
}

// strnlen stops at the field size, so a field without a terminating zero does not run into the
// next one.
TXString FittingRecord::GetText(int offset, int size) const
{
    const char* text = reinterpret_cast<const char*>(fBody + (offset - kHeaderSize));
    return TXString(std::string(text, strnlen(text, size_t(size))));
}

// Zeroing the rest of the field removes what a longer earlier text left behind and keeps the last
// byte zero. A 32-byte field takes 31 bytes of text.
void FittingRecord::SetText(int offset, int size, const TXString& text)
{
    char* field = reinterpret_cast<char*>(fBody + (offset - kHeaderSize));
    const size_t n = std::min(text.GetLength(), size_t(size - 1));
    std::memcpy(field, text.bytes().data(), n);
    std::memset(field + n, 0, size_t(size) - n);
}

// Copied bytewise because the packed layout leaves reals unaligned, D4 at offset 118 for instance.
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

namespace {

struct StoredSize {
    int16_t first;
    int16_t last;
    int32_t bytes;
};
// Version ranges are inclusive. Version 220 ends at 1061, where the order number begins; version
// 221 adds 64 bytes, the order number and the supplier.
constexpr StoredSize kStoredSizes[] = {
    {203, 203, 538}, {204, 204, 546}, {205, 205, 672}, {206, 207, 676}, {208, 208, 677}, {209, 212, 741},
    {213, 214, 805}, {215, 218, 933}, {219, 219, 965}, {220, 220, 1061}, {221, 221, 1125}, {222, 222, 1349},
    {223, 223, 1669}, {224, 224, 1733},
};

// D1 to D32 and the three accessory values.
constexpr uint16_t kRealOffsets[] = {92,  100, 108, 118, 126, 134, 142, 150, 158, 166, 174, 182, 190,
                                198, 206, 214, 222, 230, 238, 246, 256, 264, 272, 280, 288, 296,
                                304, 312, 322, 330, 338, 538, 580, 622, 664};
// A numeric field has to stand in one of these offset tables, or it would be stored in the
// machine's own byte order.
constexpr uint16_t kInt16Offsets[] = {86, 88, 320};
// Component code and id, the reserved integer.
constexpr uint16_t kInt32Offsets[] = {22, 26, 672};

}  // namespace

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
    return kRecordSize;
}

uint8_t FittingRecord::ReadFromStored(DataObject& object)
{
    // The header comes first because its version decides how many bytes are read.
    ReadHeader(object);
    object.SetRecordSize(GetStoredSize());
    // Fields beyond the stored size are not overwritten by the read, yet the second swap reverses
    // them too. Swapping once beforehand brings them back to their old values.
    SwapByteOrder();
    DataRecord::ReadFromObject(object);
    SwapByteOrder();
    return SetVersion(kVersion);
}

void FittingRecord::WriteToStored(DataObject& object)
{
    // Until the second swap the numbers in memory are in stored order and must not be read through
    // the accessors.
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
    SetText(kPositionsText, 128, TXString(std::move(bytes)));
}

// Call it after the quantity has changed, with the count from before. Growing adds one "0 " for
// each added piece, so "10 20" going from 2 to 4 becomes "10 20 0 0 ". Shrinking "10  20 30" to 2
// leaves "10 20 ". A negative count is taken as 0.
void FittingRecord::ResizePositions(int oldCount)
{
    const int quantity = GetQuantity();
    if (quantity == oldCount)
        return;
    std::string text = GetText(kPositionsText, 128).bytes();
    if (quantity > oldCount) {
        if (!text.empty() && text.back() != ' ')
            text += ' ';
        for (int i = std::max(oldCount, 0); i < quantity; ++i)
            text += "0 ";
    } else {
        // Keep the first entries; blanks in a row count as one separator.
        std::string kept;
        int entries = 0;
        size_t i = 0;
        while (i < text.size() && entries < std::max(quantity, 0)) {
            while (i < text.size() && text[i] == ' ')
                ++i;
            const size_t start = i;
            while (i < text.size() && text[i] != ' ')
                ++i;
            if (i > start) {
                kept.append(text, start, i - start);
                kept += ' ';
                ++entries;
            }
        }
        text = kept;
    }
    SetText(kPositionsText, 128, TXString(std::move(text)));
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
    if (kind != 2)
        SetSide(side);
}
