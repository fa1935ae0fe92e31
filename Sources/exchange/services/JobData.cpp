/*
 * Keeps the job data and its positions as byte images with text fields at fixed offsets, and reads
 * them from data objects attached to the document. JobData starts from a cleared image and fills
 * it by the size of the stored bytes, which tells the layouts apart. Positions hang below the job
 * data object; they are collected in the order written and searched by number. Getters that
 * convert turn Mac Roman bytes into code page 1252, while setters store the bytes they are given.
 */
#include "exchange/services/JobData.h"

#include <algorithm>
#include <cstring>

#include "sdk/CharSets.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"

namespace {

constexpr size_t kVersionOffset = 44;

// Put together byte by byte, so the result does not depend on the machine's byte order.
uint32_t ReadBigEndian32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// The text of a field: up to its NUL or the field's end.
TXString FieldText(const uint8_t* image, size_t offset, size_t width)
{
    const char* start = reinterpret_cast<const char*>(image + offset);
    return TXString(start, strnlen(start, width));
}

// Bounded copy: at most width - 1 characters, always terminated; bytes after the NUL are left alone.
void CopyBounded(uint8_t* image, size_t offset, size_t width, const char* text)
{
    const size_t length = text ? std::min(std::strlen(text), width - 1) : 0;
    if (length)
        std::memcpy(image + offset, text, length);
    image[offset + length] = 0;
}

}  // namespace

JobData::JobData()
{
    LoadFromDocument();
}

// Only the first byte of each text field becomes NUL, which is enough for it to read as empty; the
// bytes behind it keep their old content. A new text field needs its offset in this list, or it
// survives a clear.
void JobData::Clear()
{
    SetVersion(kCurrentVersion);
    for (size_t offset : {48, 112, 176, 192, 256, 272, 280, 288, 352, 416, 480, 544, 608, 624, 688})
        fImage[offset] = 0;
}

uint32_t JobData::GetVersion() const
{
    return ReadBigEndian32(fImage.data() + kVersionOffset);
}

// The counterpart of ReadBigEndian32: version 200 is stored as 00 00 00 C8.
void JobData::SetVersion(uint32_t version)
{
    for (int i = 0; i < 4; ++i)
        fImage[kVersionOffset + size_t(i)] = uint8_t(version >> (24 - 8 * i));
}

TXString JobData::Raw(size_t offset, size_t width) const
{
    return FieldText(fImage.data(), offset, width);
}

TXString JobData::Converted(size_t offset, size_t width) const
{
    return TXString(charsets::MacRomanToCp1252(Raw(offset, width).view()));
}

// No conversion happens here, so text later read through Converted has to be passed in Mac Roman.
void JobData::SetField(size_t offset, size_t width, const char* text)
{
    CopyBounded(fImage.data(), offset, width, text);
}

// Copies a field that has the same offset in the stored bytes and in the image, even when the
// stored bytes end inside it. With 155 bytes stored, the field at 112 of width 64 has min(63, 43)
// = 43 bytes to read. If they end before the offset, the field becomes empty.
void JobData::CopyFieldFrom(const uint8_t* stored, size_t storedSize, size_t offset, size_t width)
{
    const size_t available = storedSize > offset ? std::min(width - 1, storedSize - offset) : 0;
    const char* start = reinterpret_cast<const char*>(stored + offset);
    const size_t length = strnlen(start, available);
    std::memcpy(fImage.data() + offset, start, length);
    fImage[offset + length] = 0;
}

void JobData::LoadFromDocument()
{
    Clear();
    fLoaded = false;
    const MCObjectHandle object = FindJobDataObject();
    if (!object)
        return;
    // Set as soon as the object is found, so it says nothing about the content: bytes that are
    // absent or fewer than 155 leave the cleared fields as they are.
    fLoaded = true;
    IHostRecords& records = Host().Records();
    const uint8_t* stored = records.GetDataObjectBytes(object);
    const size_t n = stored ? records.GetDataObjectSize(object) : 0;
    // The sizes are tested from the largest down to the older layouts, and the order matters: the
    // last branch has no upper limit of its own and relies on full images being caught here. Bytes
    // beyond kSize are ignored.
    if (n >= kSize) {
        std::memcpy(fImage.data(), stored, kSize);
        if (GetVersion() == 0xC8000000u)  // 200 written in the wrong byte order
            SetVersion(kCurrentVersion);
    } else if (n >= 155 && n <= 184) {
        // The oldest layout kept the project id as a little-endian number.
        const uint8_t* p = stored + kVersionOffset;
        // The bytes 2A 01 00 00 give 42 + 256 = 298, which is then stored as the text "298".
        const int32_t number = int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
        SetProjectID(TXString::FromInt(number).c_str());
        CopyFieldFrom(stored, n, 48, 64);
        CopyFieldFrom(stored, n, 112, 64);
    } else if (n >= 185) {
        // The comparison is signed, so a version with its top bit set, such as 0xC8000000, turns
        // negative and ranks below a positive current version. When the version is not older,
        // nothing is copied and the fields stay empty.
        if (int32_t(ReadBigEndian32(stored + kVersionOffset)) < int32_t(kCurrentVersion)) {
            CopyFieldFrom(stored, n, 176, 16);
            CopyFieldFrom(stored, n, 48, 64);
            CopyFieldFrom(stored, n, 112, 64);
        }
    }
}

JobPosition::JobPosition(const uint8_t* bytes, size_t size)
{
    // A longer record is cut at kSize, and a shorter one fills only the start of the image.
    if (bytes)
        std::memcpy(fImage.data(), bytes, std::min(size, kSize));
}

TXString JobPosition::GetNumberRaw() const
{
    return FieldText(fImage.data(), kNumberOffset, kNumberWidth);
}

TXString JobPosition::GetNumber() const
{
    return TXString(charsets::MacRomanToCp1252(GetNumberRaw().view()));
}

void JobPosition::SetNumber(const char* text)
{
    CopyBounded(fImage.data(), kNumberOffset, kNumberWidth, text);
}

TXString JobPosition::GetDescription() const
{
    return TXString(charsets::MacRomanToCp1252(FieldText(fImage.data(), kDescriptionOffset, kDescriptionWidth).view()));
}

void JobPosition::SetDescription(const char* text)
{
    CopyBounded(fImage.data(), kDescriptionOffset, kDescriptionWidth, text);
}

TXString JobPosition::GetQuantity() const
{
    return TXString(charsets::MacRomanToCp1252(FieldText(fImage.data(), kQuantityOffset, kQuantityWidth).view()));
}

void JobPosition::SetQuantity(const char* text)
{
    CopyBounded(fImage.data(), kQuantityOffset, kQuantityWidth, text);
}

// Null both when the document has no header and when the header carries no job data.
MCObjectHandle FindJobDataObject()
{
    IHostRecords& records = Host().Records();
    const MCObjectHandle header = records.DocumentHeader();
    return header ? records.FindDataObject(header, JobData::kTag) : nullptr;
}

std::vector<MCObjectHandle> CollectJobPositionObjects()
{
    std::vector<MCObjectHandle> objects;
    const MCObjectHandle record = FindJobDataObject();
    if (!record)
        return objects;
    IHostRecords& records = Host().Records();
    for (MCObjectHandle h = records.FindDataObject(record, JobPosition::kTag); h;) {
        objects.push_back(h);
        const MCObjectHandle next = Host().Document().NextObject(h);
        // The search resumes at the object after h, since starting from h itself could find it
        // again and never end.
        h = next ? records.FindDataObjectFrom(next, JobPosition::kTag) : nullptr;
    }
    // Each attach puts the new object at the head of the list: the last in the list was written first.
    std::reverse(objects.begin(), objects.end());
    return objects;
}

// Walks the whole list on each call, so a loop should take the count once.
int32_t CountJobPositions()
{
    return int32_t(CollectJobPositionObjects().size());
}

namespace {
// A static inside the function is made on first use, so an importer can be registered even while
// other static objects are still being built.
ProjectXMLImporter& XMLImporter()
{
    static ProjectXMLImporter importer;
    return importer;
}
}  // namespace

void SetProjectXMLImporter(ProjectXMLImporter importer) { XMLImporter() = std::move(importer); }

// Without a registered importer the answer is false, the same as for an import that fails.
bool ImportProjectXML(const TXString& path) { return XMLImporter() ? XMLImporter()(path) : false; }

bool FindJobPosition(const TXString& number, JobPosition& position)
{
    IHostRecords& records = Host().Records();
    for (MCObjectHandle h : CollectJobPositionObjects()) {
        const uint8_t* stored = records.GetDataObjectBytes(h);
        const size_t n = stored ? records.GetDataObjectSize(h) : 0;
        JobPosition candidate(stored, n);
        // The converted number is compared, so the number sought must be in code page 1252. On
        // duplicates the position written first wins, and without a match the caller's position is
        // left untouched.
        if (candidate.GetNumber().EqualExact(number.view())) {
            position = candidate;
            return true;
        }
    }
    return false;
}
