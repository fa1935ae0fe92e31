/*
 * Stores named data records on host objects as big-endian bytes and reads them back. A record has
 * 44 leading bytes, a version number, then from the header size on the name and the content that
 * Read and Write handle. Write runs against a sizer to measure and against a writer to store, so
 * the block is sized before it is filled. Lookup goes by tag and then by the stored name, and Save
 * replaces the matching record. Embedded blocks use the same layout inside memory supplied by the
 * caller.
 */
#include "hostobjects/objects/VWAuxObject.h"

#include <cstring>

#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

namespace {

// Writes the highest byte first and moves the caller's pointer along: 0x0102 in 2 bytes becomes
// 01, 02.
void PutBE(uint8_t*& p, uint64_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        *p++ = uint8_t(v >> (8 * i));
}

uint64_t GetBE(const uint8_t* p, int bytes)
{
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | p[i];
    return v;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Streamers

void VWAuxObjectStreamer::WriteMatrix(const TransformMatrix& m)
{
    // Values go out in array order, the order in which ReadMatrix takes them back.
    for (double v : m.v)
        WriteCoord(v);
}

int32_t VWAuxObjectStreamer::WriteTextArray(const TXStringArray& texts)
{
    const int32_t n = int32_t(texts.GetSize());
    WriteLong(n);
    for (const TXString& t : texts)
        WriteText(t);
    return n;
}

void VWAuxObjectWriter::WriteCoord(double value)
{
    uint64_t bits;
    // The double's bit pattern is copied into an integer so that it can be put in byte order
    // without changing the value.
    std::memcpy(&bits, &value, 8);
    PutBE(fPosition, bits, 8);
}

void VWAuxObjectWriter::WriteShort(int16_t value) { PutBE(fPosition, uint16_t(value), 2); }
void VWAuxObjectWriter::WriteLong(int32_t value) { PutBE(fPosition, uint32_t(value), 4); }
void VWAuxObjectWriter::WriteByte(uint8_t value) { *fPosition++ = value; }

void VWAuxObjectWriter::WriteText(const TXString& text)
{
    // The length counts bytes and no terminator is stored. The writer does not check for space, so
    // callers must compare the block with GetTotalSize first.
    WriteLong(int32_t(text.GetLength()));
    std::memcpy(fPosition, text.c_str(), text.GetLength());
    fPosition += text.GetLength();
}

void VWAuxObjectWriter::WriteBlock(const void* bytes, int32_t length)
{
    WriteLong(length);
    if (length > 0) {
        std::memcpy(fPosition, bytes, size_t(length));
        fPosition += length;
    }
}

bool VWAuxObjectReader::Take(size_t n, const uint8_t*& at)
{
    // One failed read sets the overrun flag for good, so later reads fail too and give zero or
    // empty values. Read code can therefore run to its end and the flag can be tested once.
    if (fOverran || !fPosition || size_t(fEnd - fPosition) < n) {
        fOverran = true;
        return false;
    }
    at = fPosition;
    fPosition += n;
    return true;
}

double VWAuxObjectReader::ReadCoord()
{
    const uint8_t* p;
    if (!Take(8, p))
        return 0;
    const uint64_t bits = GetBE(p, 8);
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

int16_t VWAuxObjectReader::ReadShort()
{
    const uint8_t* p;
    return Take(2, p) ? int16_t(GetBE(p, 2)) : 0;
}

int32_t VWAuxObjectReader::ReadLong()
{
    const uint8_t* p;
    return Take(4, p) ? int32_t(GetBE(p, 4)) : 0;
}

uint8_t VWAuxObjectReader::ReadByte()
{
    const uint8_t* p;
    return Take(1, p) ? *p : 0;
}

void VWAuxObjectReader::ReadText(TXString& text)
{
    const int32_t n = ReadLong();
    const uint8_t* p;
    // The sign is tested before the cast, which would turn a negative length into a huge size.
    if (n < 0 || !Take(size_t(n), p)) {
        fOverran = true;
        text.Clear();
        return;
    }
    text = TXString(reinterpret_cast<const char*>(p), size_t(n));
}

int32_t VWAuxObjectReader::ReadBlock(void* buffer, int32_t capacity)
{
    const int32_t n = ReadLong();
    const uint8_t* p;
    if (n < 0 || !Take(size_t(n), p)) {
        fOverran = true;
        return 0;
    }
    // The position moves past the whole block even if the buffer is smaller: with 10 stored bytes
    // and a capacity of 4, 4 are copied and 10 is returned.
    if (buffer && capacity > 0)
        std::memcpy(buffer, p, size_t(std::min(n, capacity)));
    return n;
}

WorldPt VWAuxObjectReader::ReadWorldPt()
{
    // Separate statements fix the order; as constructor arguments the two reads could run in
    // either order.
    const double x = ReadCoord();
    const double y = ReadCoord();
    return WorldPt(x, y);
}

WorldPt3 VWAuxObjectReader::ReadWorldPt3()
{
    const double x = ReadCoord();
    const double y = ReadCoord();
    const double z = ReadCoord();
    return WorldPt3(x, y, z);
}

TransformMatrix VWAuxObjectReader::ReadMatrix()
{
    TransformMatrix m;
    for (double& v : m.v)
        v = ReadCoord();
    return m;
}

int32_t VWAuxObjectReader::ReadTextArray(TXStringArray& texts)
{
    int32_t n = ReadLong();
    // Each text takes at least its 4-byte length: a larger count cannot be real.
    if (n < 0 || n > (fEnd - fPosition) / 4) {
        fOverran = true;
        n = 0;
    }
    texts.Clear();
    for (int32_t i = 0; i < n; ++i) {
        TXString t;
        ReadText(t);
        texts.Append(t);
    }
    return n;
}

// ---------------------------------------------------------------------------------------------------
// Named records

bool VWNamedAuxObject::NameMatches(MCObjectHandle record) const
{
    IHostRecords& records = Host().Records();
    const uint8_t* bytes = records.GetDataObjectBytes(record);
    const size_t size = records.GetDataObjectSize(record);
    if (!bytes || size < size_t(GetHeaderSize()))
        return false;
    // Only the name is read here, and ReadText does not depend on the version, so a fixed 1 will
    // do.
    VWAuxObjectReader reader(bytes + GetHeaderSize(), bytes + size, 1);
    TXString name;
    reader.ReadText(name);
    return !reader.Overran() && name == fName;
}

VWObjectHandle VWNamedAuxObject::FindWithTag(const VWObjectHandle& object, OSType tag) const
{
    if (!object.IsSet())
        return {};
    IHostRecords& records = Host().Records();
    VWObjectHandle r = records.FindDataObject(object.GetHandle(), tag);
    // Each round tests the current record and then searches on from its neighbour. A record
    // without a neighbour leaves the loop untested, which is why the same test follows below. The
    // first match wins.
    for (;;) {
        VWObjectHandle n = r.GetNext();
        if (!n.IsSet())
            break;
        if (r.IsSet() && NameMatches(r.GetHandle()))
            return r;
        r = records.FindDataObjectFrom(n.GetHandle(), tag);
    }
    if (r.IsSet() && NameMatches(r.GetHandle()))
        return r;
    return {};
}

VWObjectHandle VWNamedAuxObject::Find(const VWObjectHandle& object) const { return FindWithTag(object, fTag); }

bool VWNamedAuxObject::Exists(const VWObjectHandle& object, OSType tag) const
{
    return FindWithTag(object, tag).IsSet();
}

void VWNamedAuxObject::Load(const VWObjectHandle& object)
{
    // Without a matching record the present values stay as they are.
    VWObjectHandle r = Find(object);
    if (r.IsSet())
        ReadFromRecord(r);
}

void VWNamedAuxObject::LoadFromRecord(const VWObjectHandle& record)
{
    // Neither tag nor name is compared here; the record's stored name replaces fName.
    if (record.IsSet())
        ReadFromRecord(record);
}

void VWNamedAuxObject::ReadFromRecord(const VWObjectHandle& record)
{
    IHostRecords& records = Host().Records();
    const uint8_t* bytes = records.GetDataObjectBytes(record.GetHandle());
    const size_t size = records.GetDataObjectSize(record.GetHandle());
    // The version occupies bytes 44 to 47, so a shorter record cannot be read.
    if (!bytes || size < 48)
        return;
    const int32_t version = int32_t(GetBE(bytes + 44, 4));
    // With a version of zero or less the name starts at 44, so the four bytes just taken as the
    // version are read again as the name's length.
    VWAuxObjectReader reader(bytes + (version <= 0 ? 44 : GetHeaderSize()), bytes + size, version);
    reader.ReadText(fName);
    Read(reader);
}

void VWNamedAuxObject::Save(const VWObjectHandle& object)
{
    if (!object.IsSet())
        return;
    // The old record is deleted instead of overwritten because the new content may need a
    // different size. RemoveFrom finds it by the current fName, so a changed name leaves the
    // record under the former name in place.
    RemoveFrom(object);
    WriteNew(object);
}

void VWNamedAuxObject::RemoveFrom(const VWObjectHandle& object) const
{
    VWObjectHandle r = Find(object);
    if (r.IsSet())
        r.Delete(false);
}

void VWNamedAuxObject::WriteNew(const VWObjectHandle& object)
{
    const int32_t total = GetTotalSize();
    VWObjectHandle r = Host().Records().NewDataObject(object.GetHandle(), fTag, size_t(total));
    if (r.IsSet())
        WriteInto(r);
}

void VWNamedAuxObject::WriteInto(const VWObjectHandle& record)
{
    uint8_t* bytes = Host().Records().GetDataObjectBytes(record.GetHandle());
    const size_t size = Host().Records().GetDataObjectSize(record.GetHandle());
    // A record smaller than this content would be overrun: leave it alone.
    if (!bytes || size < size_t(GetTotalSize()))
        return;
    uint8_t* p = bytes + 44;
    PutBE(p, uint32_t(GetVersion()), 4);
    VWAuxObjectWriter writer(bytes + GetHeaderSize());
    writer.WriteText(fName);
    Write(writer);
}

bool VWNamedAuxObject::WriteEmbedded(uint8_t* block, size_t available)
{
    // The size is checked before the first byte is written, so a false result leaves the block
    // unchanged.
    if (!block || available < size_t(GetTotalSize()))
        return false;
    uint8_t* at = block + 44;
    PutBE(at, uint32_t(GetVersion()), 4);
    VWAuxObjectWriter writer(block + GetHeaderSize());
    writer.WriteText(fName);
    Write(writer);
    return true;
}

void VWNamedAuxObject::ReadEmbedded(const uint8_t* block, const uint8_t* end)
{
    // The end pointer bounds the reader, so content that runs short yields zero values and not
    // bytes from behind the block.
    if (!block || end < block + GetHeaderSize())
        return;
    const int32_t version = int32_t(GetBE(block + 44, 4));
    VWAuxObjectReader reader(block + (version <= 0 ? 44 : GetHeaderSize()), end, version);
    reader.ReadText(fName);
    Read(reader);
}

// Runs the same name and Write calls as the real output, so the size is right as long as Write
// emits the same data both times.
int32_t VWNamedAuxObject::GetContentSize()
{
    VWAuxObjectSizer sizer;
    sizer.WriteText(fName);
    Write(sizer);
    return sizer.GetSize();
}

TXString VWNamedAuxObject::FormatReal(double value) { return TXString::Formatted("%lf", value); }
