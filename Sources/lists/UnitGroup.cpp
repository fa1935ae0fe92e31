/*
 * Converts a group between its members and a fixed-size big-endian record, and fills it from
 * material files. Writing swaps the members in place, copies them out and swaps them back; reading
 * copies the stored bytes in first and swaps afterwards. Between those steps the members hold
 * swapped bytes and must not be used as values. The stored version decides which table of offsets
 * a read follows.
 */
#include "lists/UnitGroup.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/LWFileReader.h"
#include "materials/MaterialManager.h"
#include "model/PartColorTable.h"
#include "model/services/CabinetUnit.h"
#include "model/services/DataRecord.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

namespace {

// Tag of the host object that carries the record; the record's own header holds kTag instead.
constexpr uint32_t kRecordObjectTag = MakeTag('F', 'R', 'C', 'L');

// Offsets of the current layout and of versions 201 and older.
struct Layout {
    size_t thickness, group, textures[3], textureSize, material;
};
// Each offset is the end of the field before it. Textures lie 472 bytes apart, 582 + 3 * 472 =
// 1998, where the material starts and runs 1594 bytes to 3592. In the old layout they lie 248
// apart, 582 + 3 * 248 = 1326, and the same 1594 bytes end at 2920.
constexpr Layout kCurrent{54, 62, {582, 1054, 1526}, size_t(Texture::kStoredSize), 1998};
constexpr Layout kOld{54, 62, {582, 830, 1078}, size_t(UnitGroup::kOldTextureSize), 1326};

}  // namespace

// The other constructors delegate here, so each group starts with a valid header and counts as
// custom until another reference or id is set.
UnitGroup::UnitGroup()
{
    InitHeader();
    SetTag(kTag);
    StoreVersion(kVersion);
    fGroup.SetId(ConstructionGroupRef::kUserNamed);
}

UnitGroup::UnitGroup(const TXString& name, const MaterialTemplate* material) : UnitGroup()
{
    fGroup.SetName(name);
    SetMaterial(material);
}

UnitGroup::UnitGroup(const ConstructionGroupRef& group, const MaterialTemplate* material) : UnitGroup()
{
    fGroup = group;
    SetMaterial(material);
}

TXString UnitGroup::GetFileKey() const
{
    if (IsCustom())
        return fGroup.GetName();
    // The range check comes before the narrowing: without it an id of 65537 would turn into 1 and
    // fetch the key of a different part kind.
    const int32_t id = fGroup.GetId();
    return id >= 0 && id <= INT16_MAX ? GetKindTextureKey(int16_t(id)) : TXString();
}

bool UnitGroup::ReadFromReader(LWFileReader& reader)
{
    const TXString key = GetFileKey();
    // A group without a key would read the bare field keys of the file.
    if (key.IsEmpty() || !reader.IsLoaded())
        return false;
    if (IsCustom())
        MaterialManager::ReadEntry(reader, fMaterial, key, TXString(), TXString());
    else
        MaterialManager::ReadKindEntry(reader, int16_t(fGroup.GetId()), fMaterial);
    static constexpr const char* kSuffixes[3] = {"T1", "T2", "T3"};
    for (size_t t = 0; t < fTextures.size(); ++t) {
        TXString value;
        // A missing entry keeps the texture the group already has, whereas an entry that is
        // present but empty resets it to a default Texture.
        if (!reader.FindValue(key + kSuffixes[t], value, true, TXString(), Texture::kMaxFileValue))
            continue;
        Texture read;
        if (!value.IsEmpty())
            read.FromText(value);
        fTextures[t] = read;
    }
    // Textures don't count towards the result; only the first character of the article number
    // decides.
    return fMaterial.GetArticleNo()[0] != '\0';
}

void UnitGroup::SetMaterial(const MaterialTemplate* material)
{
    if (material)
        fMaterial = *material;
}

// Calling this twice restores the group, which WriteToDataObject relies on.
void UnitGroup::SwapByteOrder()
{
    for (Texture& t : fTextures)
        t.SwapBytes();
    fGroup.SwapBytes();
    fMaterial.SwapByteOrder();
    // The thickness is reversed as raw bytes, because a swapped double is no meaningful number and
    // should not pass through floating-point code.
    uint8_t bytes[sizeof fThickness];
    std::memcpy(bytes, &fThickness, sizeof bytes);
    std::reverse(bytes, bytes + sizeof bytes);
    std::memcpy(&fThickness, bytes, sizeof bytes);
    SwapHeader();
}

// The buffer must hold kRecordSize bytes and the members must already be swapped. Bytes that no
// field covers keep what the buffer held.
void UnitGroup::WriteRecord(uint8_t* record)
{
    RecordTagVersion header;
    GetTagAndVersion(header);
    std::memcpy(record, &header, sizeof header);
    std::memcpy(record + kCurrent.thickness, &fThickness, sizeof fThickness);
    StoredConstructionGroupRef stored;
    fGroup.ToStored(stored);
    std::memcpy(record + kCurrent.group, &stored, sizeof stored);
    for (size_t i = 0; i < fTextures.size(); ++i)
        fTextures[i].WriteStored(record + kCurrent.textures[i]);
    // Locked values have to be packed before the record bytes are copied; ReadRecord unpacks them
    // after its copy.
    fMaterial.PackLockedValues();
    std::memcpy(record + kCurrent.material, fMaterial.RecordBytes() + DataRecord::kHeaderSize,
                size_t(MaterialTemplate::kBodySize));
}

void UnitGroup::ReadRecord(const uint8_t* stored, size_t size)
{
    // A short record reads as if padded with zero bytes.
    std::vector<uint8_t> record(kRecordSize, 0);
    std::memcpy(record.data(), stored, std::min<size_t>(size, kRecordSize));
    RecordTagVersion header;
    std::memcpy(&header, record.data(), sizeof header);
    SetTagAndVersion(header);
    // The header is still in stored order here, so the version is turned by hand: 202 is stored as
    // 00 CA, loads as 0xCA00 and becomes 0x00CA again. Records newer than 202 are read with the
    // current layout too.
    const int16_t version = int16_t(uint16_t((uint16_t(header.version) >> 8) | (uint16_t(header.version) << 8)));
    const Layout& layout = version >= kVersion ? kCurrent : kOld;

    std::memcpy(&fThickness, record.data() + layout.thickness, sizeof fThickness);
    StoredConstructionGroupRef group;
    std::memcpy(&group, record.data() + layout.group, sizeof group);
    // Both texts are terminated before FromStored sees them, so a damaged record can't make a
    // string run past its array.
    group.name[sizeof group.name - 1] = '\0';
    group.className[sizeof group.className - 1] = '\0';
    fGroup.FromStored(group);
    for (size_t i = 0; i < fTextures.size(); ++i) {
        if (layout.textureSize == size_t(Texture::kStoredSize)) {
            fTextures[i].ReadStored(record.data() + layout.textures[i]);
        } else {
            uint8_t converted[Texture::kStoredSize];
            Texture::ConvertEarlierRecord(record.data() + layout.textures[i], converted);
            fTextures[i].ReadStored(converted);
        }
    }
    std::memcpy(fMaterial.RecordBytes() + DataRecord::kHeaderSize, record.data() + layout.material,
                size_t(MaterialTemplate::kBodySize));
    fMaterial.UnpackLockedValues();
}

DataObject UnitGroup::CreateDataObject()
{
    DataObject object(kRecordSize, kRecordObjectTag);
    if (object.IsValid() && object.GetRecord())
        WriteToDataObject(object);
    return object;
}

void UnitGroup::WriteToDataObject(DataObject& object)
{
    uint8_t* record = object.GetRecord();
    if (!record)
        return;
    // The null check stands before the first swap, so an early return never leaves the group in
    // swapped order.
    SwapByteOrder();
    WriteRecord(record);
    SwapByteOrder();
}

void UnitGroup::ReadFromDataObject(const DataObject& object, CabinetUnit* unit)
{
    const uint8_t* stored = object.GetRecord();
    if (stored) {
        const size_t size = Host().Records().GetDataObjectSize(object.GetHandle());
        // The sizes are unsigned, so a plain subtraction would wrap to a huge count for an object
        // no larger than the prefix.
        ReadRecord(stored, size > kDataObjectPrefixSize ? size - kDataObjectPrefixSize : 0);
    }
    SwapByteOrder();
    if (SetVersion(kVersion) == 1 && unit)
        unit->SetNewerVersionFound(1);
}
