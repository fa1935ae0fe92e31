/*
 * Reads and writes the job record and its positions, which the host stores as fixed byte images
 * under the document header. Loading fills a JobData from the stored bytes and translates shorter,
 * older layouts on the way; saving copies the image back and rebuilds the position objects below
 * the record. Texts are held in Mac Roman, and Converted and the JobPosition getters without Raw
 * in their name give them in code page 1252. As a new position goes to the head of the host's
 * list, readers turn the list round to get the order of writing.
 */
#include "model/jobdata/JobData.h"

#include <algorithm>
#include <cstring>

#include "core/files/LWLogger.h"
#include "model/jobdata/JobPositionen.h"
#include "sdk/CharSets.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostUndo.h"

namespace {

constexpr size_t kVersionOffset = 44;
// The fields follow one another without gaps: each offset plus its width is the next offset, as in
// 48 + 64 = 112, and the last field ends at 688 + 64 = 752. Both arrays are read with the same
// index, so they must change together.
constexpr size_t kTextOffsets[] = {48, 112, 176, 192, 256, 272, 280, 288, 352, 416, 480, 544, 608, 624, 688};
constexpr size_t kTextWidths[] = {64, 64, 16, 64, 16, 8, 8, 64, 64, 64, 64, 64, 16, 64, 64};

uint32_t ReadBigEndian32(const uint8_t* p)
{
    // The casts come before the shifts so that a high first byte is not shifted into the sign of
    // an int. The bytes 00 00 00 C8 give 200.
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// The text of a field: up to its NUL or the field's end.
TXString FieldText(const uint8_t* image, size_t offset, size_t width)
{
    const char* start = reinterpret_cast<const char*>(image + offset);
    return TXString(start, strnlen(start, width));
}

TXString ToSystem(const TXString& text) { return TXString(charsets::MacRomanToCp1252(text.view())); }

// Bounded copy: at most width - 1 characters, always terminated; bytes after the NUL are left alone.
void CopyBounded(uint8_t* image, size_t offset, size_t width, const char* text)
{
    // One byte is kept for the NUL: ABCDEFGHIJ goes into a width of 8 as ABCDEFG. A null text
    // empties the field. The width must be at least 1.
    const size_t length = text ? strnlen(text, width - 1) : 0;
    if (length)
        std::memmove(image + offset, text, length);
    image[offset + length] = 0;
}

// A field of another image, through the bounded copy (a field without its NUL is cut to width - 1).
void CopyField(uint8_t* to, const uint8_t* from, size_t offset, size_t width)
{
    CopyBounded(to, offset, width, reinterpret_cast<const char*>(from + offset));
}

// Version and the fifteen texts of one record image into another; the host bytes stay.
void CopyRecordImage(uint8_t* to, const uint8_t* from)
{
    std::memcpy(to + kVersionOffset, from + kVersionOffset, 4);
    for (size_t i = 0; i < std::size(kTextOffsets); ++i)
        CopyField(to, from, kTextOffsets[i], kTextWidths[i]);
}

// The three texts of one position image into another.
void CopyPositionImage(uint8_t* to, const uint8_t* from)
{
    CopyField(to, from, JobPosition::kNumberOffset, JobPosition::kNumberWidth);
    CopyField(to, from, JobPosition::kDescriptionOffset, JobPosition::kDescriptionWidth);
    CopyField(to, from, JobPosition::kQuantityOffset, JobPosition::kQuantityWidth);
}

}  // namespace

// JobData ------------------------------------------------------------------------------------------------

JobData::JobData()
{
    LoadFromDocument();
}

void JobData::Clear()
{
    SetVersion(kCurrentVersion);
    // A NUL in the first byte is enough to empty a field, since FieldText stops there; the bytes
    // behind it keep their old content.
    for (size_t offset : kTextOffsets)
        fImage[offset] = 0;
}

uint32_t JobData::GetVersion() const
{
    return ReadBigEndian32(fImage.data() + kVersionOffset);
}

void JobData::SetVersion(uint32_t version)
{
    // Highest byte first, to match ReadBigEndian32: the shifts are 24, 16, 8 and 0.
    for (int i = 0; i < 4; ++i)
        fImage[kVersionOffset + size_t(i)] = uint8_t(version >> (24 - 8 * i));
}

void JobData::CopyFrom(const JobData& other)
{
    CopyFrom(other.fImage.data());
}

void JobData::CopyFrom(const uint8_t* image)
{
    // Null and the record's own image leave it unchanged. Another image must reach to the end of
    // the last text field, because no size is passed along.
    if (image && image != fImage.data())
        CopyRecordImage(fImage.data(), image);
}

TXString JobData::Raw(size_t offset, size_t width) const
{
    return FieldText(fImage.data(), offset, width);
}

TXString JobData::Converted(size_t offset, size_t width) const
{
    return ToSystem(Raw(offset, width));
}

void JobData::SetField(size_t offset, size_t width, const char* text)
{
    CopyBounded(fImage.data(), offset, width, text);
}

void JobData::CopyFieldFrom(const uint8_t* stored, size_t storedSize, size_t offset, size_t width)
{
    // Limits the read to the stored bytes: with 184 bytes stored, a field at 176 with width 16
    // gives at most 8 characters. A field that starts at or beyond the end, or a null source,
    // becomes empty.
    const size_t available = stored && storedSize > offset ? std::min(width - 1, storedSize - offset) : 0;
    const char* start = available ? reinterpret_cast<const char*>(stored + offset) : "";
    const size_t length = strnlen(start, available);
    std::memcpy(fImage.data() + offset, start, length);
    fImage[offset + length] = 0;
}

void JobData::CopyProjectIDFrom(const uint8_t* stored, size_t size)
{
    CopyFieldFrom(stored, size, kProjectIDOffset, kProjectIDWidth);
}

void JobData::CopyProjectCommissionFrom(const uint8_t* stored, size_t size)
{
    CopyFieldFrom(stored, size, kProjectCommissionOffset, kProjectCommissionWidth);
}

void JobData::CopyProjectConstructionFrom(const uint8_t* stored, size_t size)
{
    CopyFieldFrom(stored, size, kProjectConstructionOffset, kProjectConstructionWidth);
}

void JobData::LoadFromDocument()
{
    // Clearing first means that an early return or a size without a matching branch leaves empty
    // texts and the current version.
    Clear();
    fLoaded = false;
    const MCObjectHandle object = FindJobDataObject();
    if (!object)
        return;
    // Tells that a record exists in the document, even when none of its texts can be taken over
    // below.
    fLoaded = true;
    IHostRecords& records = Host().Records();
    const uint8_t* stored = records.GetDataObjectBytes(object);
    const size_t n = stored ? records.GetDataObjectSize(object) : 0;
    // The stored size tells the layout. From kSize on the image is taken whole, and below 155
    // bytes nothing is read.
    if (n >= kSize) {
        std::memcpy(fImage.data(), stored, kSize);
        if (GetVersion() == 0xC8000000u)  // 200 written in the wrong byte order
            SetVersion(kCurrentVersion);
    } else if (n >= 155 && n <= 184) {
        // The oldest layout kept the project id as a little-endian number.
        const uint8_t* p = stored + kVersionOffset;
        // The bytes 2A 00 00 00 give 42, which is then kept as text. The commission and
        // construction texts are copied from the same offsets as in the newer layouts.
        const int32_t number = int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
        SetProjectID(TXString::FromInt(number).c_str());
        CopyProjectCommissionFrom(stored, n);
        CopyProjectConstructionFrom(stored, n);
    } else if (n >= 185) {
        // The comparison is signed, so a version stored as C8 00 00 00 is negative here and counts
        // as older than a positive one. A record of this size whose version is not older is left
        // unread.
        if (int32_t(ReadBigEndian32(stored + kVersionOffset)) < int32_t(kCurrentVersion)) {
            CopyProjectIDFrom(stored, n);
            CopyProjectCommissionFrom(stored, n);
            CopyProjectConstructionFrom(stored, n);
        }
    }
}

// JobPosition --------------------------------------------------------------------------------------------

JobPosition::JobPosition(const uint8_t* bytes, size_t size)
{
    // Takes at most kSize bytes: a longer object is cut, and a shorter one fills just the front of
    // the image.
    if (bytes)
        std::memcpy(fImage.data(), bytes, std::min(size, kSize));
}

TXString JobPosition::GetNumberRaw() const { return FieldText(fImage.data(), kNumberOffset, kNumberWidth); }
TXString JobPosition::GetDescriptionRaw() const { return FieldText(fImage.data(), kDescriptionOffset, kDescriptionWidth); }
TXString JobPosition::GetQuantityRaw() const { return FieldText(fImage.data(), kQuantityOffset, kQuantityWidth); }
TXString JobPosition::GetNumber() const { return ToSystem(GetNumberRaw()); }
TXString JobPosition::GetDescription() const { return ToSystem(GetDescriptionRaw()); }
TXString JobPosition::GetQuantity() const { return ToSystem(GetQuantityRaw()); }

void JobPosition::SetNumber(const char* text) { CopyBounded(fImage.data(), kNumberOffset, kNumberWidth, text); }
void JobPosition::SetDescription(const char* text) { CopyBounded(fImage.data(), kDescriptionOffset, kDescriptionWidth, text); }
void JobPosition::SetQuantity(const char* text) { CopyBounded(fImage.data(), kQuantityOffset, kQuantityWidth, text); }

void JobPosition::SetNumberConverted(const char* text)
{
    // The converted string is a temporary that lives until SetNumber has copied it. The width
    // limit applies to the converted bytes, and null counts as an empty text.
    SetNumber(charsets::Cp1252ToMacRoman(text ? text : "").c_str());
}

void JobPosition::SetDescriptionConverted(const char* text)
{
    SetDescription(charsets::Cp1252ToMacRoman(text ? text : "").c_str());
}

void JobPosition::SetQuantityConverted(const char* text)
{
    SetQuantity(charsets::Cp1252ToMacRoman(text ? text : "").c_str());
}

void JobPosition::CopyFrom(const JobPosition& other)
{
    if (&other != this)
        CopyPositionImage(fImage.data(), other.fImage.data());
}

void JobPosition::CopyDescriptionFrom(const JobPosition& other)
{
    CopyField(fImage.data(), other.fImage.data(), kDescriptionOffset, kDescriptionWidth);
}

void JobPosition::CopyQuantityFrom(const JobPosition& other)
{
    CopyField(fImage.data(), other.fImage.data(), kQuantityOffset, kQuantityWidth);
}

// Document storage ---------------------------------------------------------------------------------------

MCObjectHandle FindJobDataObject()
{
    IHostRecords& records = Host().Records();
    const MCObjectHandle header = records.DocumentHeader();
    // Null when the document has no header or no job record, so callers have to test the result.
    return header ? records.FindDataObject(header, JobData::kTag) : nullptr;
}

MCObjectHandle CreateJobDataObject()
{
    IHostRecords& records = Host().Records();
    const MCObjectHandle header = records.DocumentHeader();
    return header ? records.NewDataObject(header, JobData::kTag, JobData::kSize) : nullptr;
}

namespace {

// The JOBP objects of the record's list, in list order (the last written first).
std::vector<MCObjectHandle> PositionObjectsInListOrder(MCObjectHandle record)
{
    std::vector<MCObjectHandle> objects;
    if (!record)
        return objects;
    IHostRecords& records = Host().Records();
    for (MCObjectHandle h = records.FindDataObject(record, JobPosition::kTag); h;) {
        objects.push_back(h);
        // The search goes on from the object after h, so that h is not found a second time; other
        // kinds of objects in between are passed over.
        const MCObjectHandle next = Host().Document().NextObject(h);
        h = next ? records.FindDataObjectFrom(next, JobPosition::kTag) : nullptr;
    }
    return objects;
}

}  // namespace

// Brings the stored record to the current size, then writes its texts and the full set of
// positions. A record that is large enough is kept and loses its old positions; a shorter one is
// deleted and made anew. With recordUndo the undo entries are added along the way.
void SaveJobDataToDocument(bool recordUndo, const JobData& record, const JobPositionen& positions)
{
    IHostRecords& records = Host().Records();
    IHostUndo& undo = Host().Undo();
    MCObjectHandle object = FindJobDataObject();
    if (object && records.GetDataObjectSize(object) >= JobData::kSize) {
        // The undo entry has to come before the first change, which is the removal of the old
        // positions below.
        if (recordUndo)
            undo.AddBeforeChange(object);
        for (MCObjectHandle h = records.FindDataObject(object, JobPosition::kTag); h;) {
            // The following position is looked up before the delete, as the walk cannot go on from
            // a deleted object.
            const MCObjectHandle next = Host().Document().NextObject(h);
            const MCObjectHandle nextPosition = next ? records.FindDataObjectFrom(next, JobPosition::kTag) : nullptr;
            Host().Document().DeleteObject(h, false);
            h = nextPosition;
        }
    } else if (object) {
        // A record of an older layout is replaced by one of the current size.
        if (recordUndo)
            undo.AddBeforeDeletion(object);
        Host().Document().DeleteObject(object, recordUndo);
        object = nullptr;
    }
    if (!object) {
        object = CreateJobDataObject();
        if (!object)
            return;
        if (recordUndo)
            undo.AddAfterCreation(object);
    }
    // The size is tested again because the object may be a new one. The record's texts are written
    // before positions are attached, so this raw pointer is not needed across those calls.
    uint8_t* stored = records.GetDataObjectBytes(object);
    if (!stored || records.GetDataObjectSize(object) < JobData::kSize)
        return;
    CopyRecordImage(stored, record.GetImage());

    const int16_t count = positions.GetCount();
    // Positions A, B, C are attached in this order and then stand in the host's list as C, B, A,
    // which the readers turn round. A position whose object cannot be made is skipped and the rest
    // are still written.
    for (int16_t i = 0; i < count; ++i) {
        const MCObjectHandle h = records.NewDataObject(object, JobPosition::kTag, JobPosition::kStoredSize);
        uint8_t* bytes = h ? records.GetDataObjectBytes(h) : nullptr;
        if (!bytes || records.GetDataObjectSize(h) < JobPosition::kSize)
            continue;
        CopyPositionImage(bytes, positions.GetAt(i).GetImage());
    }
}

void ProcessJobPositions(JobPosProcessor& processor)
{
    // The handles are gathered before the first Process call, so objects that the processor
    // attaches are not visited in this run.
    std::vector<MCObjectHandle> objects = PositionObjectsInListOrder(FindJobDataObject());
    IHostRecords& records = Host().Records();
    int32_t visited = 0;
    // Each attach puts the new object at the head of the list: the last in the list was written first.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        // The count includes positions that are passed over because their resize fails.
        if (visited == kMaxJobPositions) {
            LWLogger::Instance().AddMessage("Job positions beyond 32767 were not read");
            return;
        }
        ++visited;
        const MCObjectHandle h = *it;
        if (records.GetDataObjectSize(h) >= JobPosition::kSize) {
            processor.Process(JobPosition(records.GetDataObjectBytes(h), JobPosition::kSize));
            continue;
        }
        // An older, shorter position: resized for good, read as position "1".
        if (!records.ResizeDataObject(h, JobPosition::kSize))
            continue;
        // Bytes and size are fetched after the resize, so they describe the enlarged object. Its
        // own number field is not used.
        const JobPosition stored(records.GetDataObjectBytes(h), records.GetDataObjectSize(h));
        JobPosition position;
        position.SetNumber("1");
        position.CopyDescriptionFrom(stored);
        position.CopyQuantityFrom(stored);
        processor.Process(position);
    }
}

std::vector<MCObjectHandle> CollectJobPositionObjects()
{
    std::vector<MCObjectHandle> objects = PositionObjectsInListOrder(FindJobDataObject());
    // Reversing the list gives the order of writing, which GetJobPositionNumber relies on when it
    // counts from 1.
    std::reverse(objects.begin(), objects.end());
    return objects;
}

bool FindJobPosition(const TXString& number, JobPosition& position)
{
    IHostRecords& records = Host().Records();
    for (MCObjectHandle h : CollectJobPositionObjects()) {
        const uint8_t* stored = records.GetDataObjectBytes(h);
        const size_t n = stored ? records.GetDataObjectSize(h) : 0;
        JobPosition candidate(stored, n);
        // The comparison is exact, case included, and uses the converted number, so the caller
        // passes text in code page 1252. The first match in the order of writing wins; without a
        // match position stays untouched.
        if (candidate.GetNumber().EqualExact(number.view())) {
            position = candidate;
            return true;
        }
    }
    return false;
}

namespace {
ProjectXMLImporter& XMLImporter()
{
    // Built on first use, so an importer can be set even while other static objects are still
    // being initialised.
    static ProjectXMLImporter importer;
    return importer;
}
}  // namespace

void SetProjectXMLImporter(ProjectXMLImporter importer) { XMLImporter() = std::move(importer); }

// Also false when no importer has been set, as calling an empty std::function would throw.
bool ImportProjectXML(const TXString& path) { return XMLImporter() ? XMLImporter()(path) : false; }
