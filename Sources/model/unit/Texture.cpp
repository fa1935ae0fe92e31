/*
 * Converts a texture between its members, a line of tab-separated text and a stored binary record.
 * ReadStored and WriteStored copy values in whatever byte order they have, so the data object
 * methods put SwapBytes around them: swap, write, swap back when storing, and read, then swap when
 * loading. Records up to version 200 have two layouts, which ReadStored tells apart by looking at
 * the name. ConvertEarlierRecord instead rewrites such a record in the current layout without
 * going through a Texture object.
 */
#include "model/unit/Texture.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/text/BasicParser.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/text/TabFields.h"
#include "core/text/ByteOrder.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

namespace {

constexpr double kPi = 3.141592653589793;

// Offsets of the stored form, version 201.
constexpr size_t kMappingAt = 54;
// The value starts at 466, which is no multiple of four, so it is moved with memcpy and not
// through a pointer. Bytes 465 and 471 belong to no field.
constexpr size_t kKindAt = 464;
constexpr size_t kValueAt = 466;
constexpr size_t kKeepAt = 470;

// Offsets of the two layouts up to version 200: the earlier mapping block starts at the name.
struct EarlierLayout {
    size_t mapping, kind, value, keep;
};
// The second layout starts its mapping two bytes later (56 instead of 54), which moves the kind
// from 240 to 244 and the value from 242 to 248.
constexpr EarlierLayout kLayoutB{54, 240, 242, 246};
constexpr EarlierLayout kLayoutC{56, 244, 248, 252};
constexpr size_t kEarlierNameMax = 31;

// The name is cut at byte 31 because a stored name may fill its field without a terminator. The
// value keeps its stored byte order; the caller swaps it later.
void ReadEarlier(const uint8_t* stored, const EarlierLayout& at, TextureMapping& m, uint8_t& kind, int32_t& value,
                 uint8_t& keep)
{
    EarlierTextureMapping earlier;
    earlier.FromBytes(stored + at.mapping);
    earlier.name[kEarlierNameMax] = '\0';
    m.FromEarlierMapping(earlier);
    kind = stored[at.kind];
    std::memcpy(&value, stored + at.value, 4);
    keep = stored[at.keep];
}

}  // namespace

Texture::Texture()
{
    InitHeader();
    StoreVersion(kVersion);
    SetTag(kTag);
}

Texture::Texture(const TextureMapping& mapping, uint8_t kind) : Texture()
{
    fMapping = mapping;
    fKind = kind;
}

Texture& Texture::operator=(const Texture& other)
{
    if (this != &other) {
        // The cast finds the header part of the object. Copying from the object's own start could
        // overwrite the pointer to its virtual functions.
        std::memcpy(static_cast<DataRecord*>(this), static_cast<const DataRecord*>(&other), kHeaderSize);
        fMapping = other.fMapping;
        fKind = other.fKind;
        fValue = other.fValue;
        fKeep = other.fKeep;
    }
    return *this;
}

void Texture::Reset(const TXString& name, uint8_t kind)
{
    fMapping.SetName(name);
    fKind = kind;
    fMapping.rotation = 0;
}

// The mapping holds radians: 90 degrees becomes 90 / 180 * pi, about 1.5708.
void Texture::SetRotationDegrees(double degrees) { fMapping.rotation = degrees / 180 * kPi; }
double Texture::GetRotationDegrees() const { return fMapping.rotation / kPi * 180; }

// The assignment copies the keep flag as well, so a target that takes over a kept texture is
// itself kept from then on.
void Texture::AssignUnlessKept(const Texture& other)
{
    if (!fKeep)
        *this = other;
}

// Field order: 0 kind, 1 name, 2 mode, 3 and 4 offset, 5 scale, 6 rotation in radians, 7 to 10
// zeros, 11 to 22 matrix, 23 keep flag. FromText reads by these numbers, so a field cannot be
// inserted or dropped on one side alone. The value member is not part of the text.
void Texture::ToText(TXString& buffer)
{
    buffer += TXString::Formatted("%d\t", int(fKind));
    buffer += fMapping.GetName().Left(TextureMapping::kMaxName);
    buffer += TXString::Formatted("\t%ld\t", long(fMapping.mode));
    // %g keeps six significant digits, so 1234.5678 is written as 1234.57.
    buffer += TXString::Formatted("%g\t%g\t%g\t%g", fMapping.offset.x, fMapping.offset.y, fMapping.scale.x,
                                  fMapping.rotation);
    buffer += "\t0\t0\t0\t0";
    for (double v : fMapping.matrix)
        buffer += TXString::Formatted("\t%g", v);
    buffer += TXString::Formatted("\t%s", fKeep ? "J" : "N");
}

void Texture::FromText(const TXString& text)
{
    TXString field;
    GetTabField(text, 0, field);
    fKind = uint8_t(field.atoi());
    GetTabField(text, 1, field);
    // Without a name the rest of the line is ignored: the mapping is cleared, the kind is already
    // taken over and the keep flag stays as it was.
    if (field.IsEmpty() || field == GetCommonString(kCommonNone2)) {
        fMapping.Clear();
        fMapping.SetName(GetCommonString(kCommonNone2));
        return;
    }
    fMapping.setFlag = 1;
    fMapping.SetName(field);
    GetTabField(text, 2, field);
    fMapping.mode = int32_t(field.atoi());
    GetTabField(text, 3, field);
    const double offsetX = field.atof();
    GetTabField(text, 4, field);
    fMapping.offset = WorldPt(offsetX, field.atof());
    GetTabField(text, 5, field);
    double scale = field.atof();
    // The text has one scale for both directions, and 0 is replaced by 1.
    if (scale == 0)
        scale = 1;
    fMapping.scale = WorldPt(scale, scale);
    GetTabField(text, 6, field);
    fMapping.rotation = field.atof();
    double matrix[12];
    // Starts at field 11 because 7 to 10 are the fixed zeros of ToText.
    for (int i = 0; i < 12; ++i) {
        GetTabField(text, 11 + i, field);
        matrix[i] = field.atof();
    }
    CheckTextureAxes(matrix);
    std::memcpy(fMapping.matrix, matrix, sizeof matrix);
    GetTabField(text, 23, field);
    fKeep = field.EqualExact("J") ? 1 : 0;
}

void Texture::WriteToFile(LWFileWriter& writer, const TXString& key, const TXString& prefix)
{
    TXString line = prefix + key + ":";
    ToText(line);
    writer.WriteLine(line);
}

bool Texture::ReadFromFile(BasicParser& parser, const TXString& key, const TXString& prefix)
{
    TXString value;
    if (!parser.FindValue(key, value, true, prefix, kMaxFileValue))
        return false;
    // A key with an empty value counts as found but leaves the texture as it is.
    if (!value.IsEmpty())
        FromText(value);
    return true;
}

// A second call restores the first. Between the two calls the members hold swapped values and must
// not be used for calculation.
void Texture::SwapBytes()
{
    fMapping.SwapBytes();
    SwapBytes32(&fValue);
    SwapHeader();
}

void Texture::ReadStored(const uint8_t* stored)
{
    RecordTagVersion header;
    std::memcpy(&header, stored, sizeof header);
    // The header is still in stored byte order, so a copy of the version is swapped for the
    // comparison and the original is kept for the caller's SwapBytes.
    int16_t version = header.version;
    SwapBytes16(&version);
    if (version > 200) {
        std::memcpy(static_cast<DataRecord*>(this), stored, kHeaderSize);
        fMapping.FromBytes(stored + kMappingAt);
        fKind = stored[kKindAt];
        std::memcpy(&fValue, stored + kValueAt, 4);
        fKeep = stored[kKeepAt];
        return;
    }
    SetTagAndVersion(header);
    // The name of the first layout starts with a control byte when the record has the second layout.
    const bool layoutC = int8_t(stored[kLayoutB.mapping]) < 32 && stored[kLayoutC.mapping] >= 32 &&
                         stored[kLayoutC.mapping] <= 127;
    // Example: a zero at 54 and 'E' (69) at 56 select the second layout; 'E' at 54 selects the
    // first.
    ReadEarlier(stored, layoutC ? kLayoutC : kLayoutB, fMapping, fKind, fValue, fKeep);
}

// Tag and version are the only header bytes written; bytes 6 to 53 keep what the buffer held.
void Texture::WriteStored(uint8_t* stored)
{
    RecordTagVersion header;
    GetTagAndVersion(header);
    std::memcpy(stored, &header.tag, 4);
    std::memcpy(stored + 4, &header.version, 2);
    fMapping.ToBytes(stored + kMappingAt);
    stored[kKindAt] = fKind;
    std::memcpy(stored + kValueAt, &fValue, 4);
    stored[kKeepAt] = fKeep;
}

DataObject Texture::CreateDataObject()
{
    DataObject object(kStoredSize, kCarrierTag);
    if (uint8_t* stored = object.GetRecord()) {
        RecordTagVersion header{SwapBytes32Value(GetTag()), GetVersion()};
        SwapBytes16(&header.version);
        std::memcpy(stored, &header.tag, 4);
        std::memcpy(stored + 4, &header.version, 2);
        WriteToDataObject(object);
    }
    return object;
}

void Texture::WriteToDataObject(DataObject& object)
{
    uint8_t* stored = object.GetRecord();
    if (!stored || Host().Records().GetDataObjectSize(object.GetHandle()) < kDataObjectPrefixSize + kStoredSize)
        return;
    SwapBytes();
    WriteStored(stored);
    SwapBytes();
}

void Texture::ReadFromDataObject(const DataObject& object, CabinetUnit* unit)
{
    const uint8_t* stored = object.GetRecord();
    if (!stored)
        return;
    // A short record reads as if padded with zero bytes.
    const size_t size = Host().Records().GetDataObjectSize(object.GetHandle());
    std::vector<uint8_t> record(kStoredSize, 0);
    // The reported size includes the prefix. A payload of 247 bytes is copied whole and leaves 225
    // zeros; a longer one is cut at 472.
    if (size > kDataObjectPrefixSize)
        std::memcpy(record.data(), stored, std::min<size_t>(size - kDataObjectPrefixSize, kStoredSize));
    ReadStored(record.data());
    SwapBytes();
    // The version can be judged only after the swap. SetVersion stands first in the condition so
    // that it also runs without a unit.
    if (SetVersion(kVersion) && unit)
        unit->SetNewerVersionFound(1);
}

// Values stay in stored byte order, so the new tag and version are swapped to match. ReadStored
// then sees version 201 and takes the current layout.
void Texture::ConvertEarlierRecord(const uint8_t* earlier, uint8_t* converted)
{
    std::memset(converted, 0, kStoredSize);
    std::memcpy(converted, earlier, kHeaderSize);
    uint32_t tag = SwapBytes32Value(kTag);
    int16_t version = kVersion;
    SwapBytes16(&version);
    std::memcpy(converted, &tag, 4);
    std::memcpy(converted + 4, &version, 2);
    EarlierTextureMapping old;
    old.FromBytes(earlier + kLayoutB.mapping);
    TextureMapping mapping;
    mapping.Clear();
    mapping.FromEarlierMapping(old);
    mapping.ToBytes(converted + kMappingAt);
    converted[kKindAt] = earlier[kLayoutB.kind];
    std::memcpy(converted + kValueAt, earlier + kLayoutB.value, 4);
    converted[kKeepAt] = earlier[kLayoutB.keep];
}
