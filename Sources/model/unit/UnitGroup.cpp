/*
 * Holds what a construction group gives its parts: material, thickness and three textures, with a
 * face appearance derived from the textures. Settings files take this as text, either with bare
 * keys for one group or with the group's key in front so that several groups can share a file. In
 * the drawing it is one binary record, written by swapping the whole object, copying its bytes and
 * swapping back. Reading accepts the earlier, shorter texture layout and converts it on the way.
 * UpdateAppearance is the step that carries texture changes over to the faces.
 */
#include "model/unit/UnitGroup.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "hostobjects/objects/LibraryImport.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/Tolerance.h"
#include "model/unit/MaterialManager.h"
#include "model/records/KeyNames.h"
#include "model/unit/PartColorTable.h"
#include "model/unit/CabinetUnit.h"
#include "hostobjects/records/DataRecord.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

namespace {

constexpr uint32_t kRecordObjectTag = MakeTag('F', 'R', 'C', 'L');

// Offsets of the current layout and of versions 201 and older.
struct Layout {
    size_t thickness, group, textures[3], textureSize, material;
};
// The textures follow each other without gaps and the material follows the last: 1526 + 472 = 1998
// here, and 1078 + 248 = 1326 in the old layout. Thickness and group have the same place in both.
constexpr Layout kCurrent{54, 62, {582, 1054, 1526}, size_t(Texture::kStoredSize), 1998};
constexpr Layout kOld{54, 62, {582, 830, 1078}, size_t(UnitGroup::kOldTextureSize), 1326};

}  // namespace

UnitGroup::UnitGroup()
{
    InitHeader();
    SetTag(kTag);
    StoreVersion(kVersion);
    // The other constructors start from this one, so a group given just a name counts as user
    // named.
    fGroup.SetId(ConstructionGroupRef::kUserNamed);
}

UnitGroup::UnitGroup(double thickness) : UnitGroup() { fThickness = thickness; }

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

UnitGroup::UnitGroup(int32_t id, const TXString& name) : UnitGroup()
{
    fGroup.SetName(name);
    fGroup.SetId(id);
    // For a predefined id the standard name replaces the one passed in; the caller's name counts
    // only with kNone or kUserNamed.
    if (id != ConstructionGroupRef::kNone && id != ConstructionGroupRef::kUserNamed)
        fGroup.SetName(GetConstructionGroupName(id));
}

// The header comes from the default constructor and not from the source, so the copy starts with
// the current tag and version.
UnitGroup::UnitGroup(const UnitGroup& source) : UnitGroup()
{
    fGroup = source.fGroup;
    CopyContents(source);
}

UnitGroup::UnitGroup(const ConstructionGroupRef& group, const UnitGroup& source) : UnitGroup()
{
    fGroup = group;
    CopyContents(source);
}

UnitGroup& UnitGroup::operator=(const UnitGroup& source)
{
    if (this != &source) {
        fGroup = source.fGroup;
        CopyContents(source);
    }
    return *this;
}

// Leaves the group's id and name alone, which lets a constructor pair the identity of one group
// with the contents of another. The appearance is copied along with the textures it was derived
// from, so it need not be worked out again.
void UnitGroup::CopyContents(const UnitGroup& source)
{
    if (this == &source)
        return;
    fTextures = source.fTextures;
    fAppearance = source.fAppearance;
    fMaterial = source.fMaterial;
    fThickness = source.fThickness;
}

// Falls back to the group's name when the part name has no material key. The result is empty when
// the name is empty too, a case ReadSettingsWithKey checks for.
TXString UnitGroup::GetKey() const
{
    TXString key;
    GetMaterialKeyForPartName(key, GetName());
    return key.IsEmpty() ? GetName() : key;
}

void UnitGroup::SetTextureName(int index, const TXString& name)
{
    // Works on a copy of the present texture so that its kind, value and keep flag survive; name
    // and rotation are what changes. Going through SetTexture brings the faces up to date, and the
    // texture flags are the same afterwards as before.
    Texture texture = GetTexture(index);
    texture.SetName(name);
    texture.SetRotationDegrees(0);
    bool t1 = false, t2 = false, t3 = false;
    GetTextureFlags(t1, t2, t3);
    SetTextureFlags(index == 0, index == 1, index == 2);
    SetTexture(index, texture);
    SetTextureFlags(t1, t2, t3);
}

void UnitGroup::SetTexture(int index, const Texture& texture)
{
    fTextures[TextureIndex(index)] = texture;
    UpdateAppearance();
}

void UnitGroup::SetMaterial(const MaterialTemplate* material)
{
    // Null keeps the present material, so the constructors can pass an optional template straight
    // on.
    if (material)
        fMaterial = *material;
}

// Compares the material with the previous group's and renames just the textures affected. A
// different board or laminate renews textures 0 and 1, a different covering its own one, and a
// different edge texture 2. Example: if only Covering1 differs, texture 1 changes and the others
// stay. A material that names no texture leaves the present one in place.
void UnitGroup::UpdateTexturesFrom(UnitGroup* previous)
{
    if (!previous)
        return;
    const MaterialTemplate& m = GetMaterial();
    const MaterialTemplate& p = previous->GetMaterial();
    // The fields are character strings, so their contents are compared; == would compare
    // addresses.
    auto differs = [](const char* a, const char* b) { return std::strcmp(a, b) != 0; };
    const bool laminates = differs(m.GetLaminate3(), p.GetLaminate3()) || differs(m.GetLaminate2(), p.GetLaminate2()) ||
                           differs(m.GetLaminate1(), p.GetLaminate1());
    const bool board = differs(m.GetArticleNo(), p.GetArticleNo());
    if (laminates || differs(m.GetCovering2(), p.GetCovering2()) || board) {
        const TXString name = m.GetCovering2Texture();
        if (!name.IsEmpty())
            SetTextureName(0, name);
    }
    if (laminates || differs(m.GetCovering1(), p.GetCovering1()) || board) {
        const TXString name = m.GetCovering1Texture();
        if (!name.IsEmpty())
            SetTextureName(1, name);
    }
    if (differs(m.GetEdge1(), p.GetEdge1())) {
        const TXString name = m.GetEdgeTexture();
        if (!name.IsEmpty())
            SetTextureName(2, name);
    }
}

void UnitGroup::CopyMaterialTo(MaterialTemplate* material)
{
    if (material)
        *material = fMaterial;
}

namespace {

constexpr const char* kTextureKeys[3] = {"T1", "T2", "T3"};

// A key that is there replaces the texture; an empty value empties it.
bool ReadTexture(LWFileReader& reader, size_t index, const TXString& prefix, Texture& texture)
{
    TXString value;
    if (!reader.FindValue(kTextureKeys[index], value, true, prefix, Texture::kMaxFileValue))
        return false;
    // Reading into a new texture keeps the old value and keep flag from surviving.
    // Texture::ReadFromFile differs here: it leaves the texture alone when the value is empty.
    Texture read;
    if (!value.IsEmpty())
        read.FromText(value);
    texture = read;
    return true;
}

}  // namespace

void UnitGroup::WriteSettings(LWFileWriter& writer)
{
    fMaterial.WriteToFile(writer, TXString());
    for (size_t t = 0; t < fTextures.size(); ++t)
        fTextures[t].WriteToFile(writer, kTextureKeys[t], TXString());
}

void UnitGroup::ReadSettings(LWFileReader& reader)
{
    // A group file of a preset's form names each key after the group ("Shelves whiteArtikelNr").
    TXString prefix;
    // Bare keys are tried first and the group's name only if they fail. The prefix that worked is
    // used for the textures too, so both come from the same form of file.
    if (!fMaterial.ReadFromFile(reader, prefix) && fMaterial.ReadFromFile(reader, GetName()))
        prefix = GetName();
    for (size_t t = 0; t < fTextures.size(); ++t)
        ReadTexture(reader, t, prefix, fTextures[t]);
    UpdateAppearance();
}

// The key goes in front of each field name: for a group with the key "K", the first texture's line
// begins with "KT1:".
void UnitGroup::WriteSettingsWithKey(LWFileWriter& writer)
{
    const TXString key = GetKey();
    fMaterial.WriteToFile(writer, key);
    for (size_t t = 0; t < fTextures.size(); ++t)
        fTextures[t].WriteToFile(writer, kTextureKeys[t], key);
}

bool UnitGroup::ReadSettingsWithKey(LWFileReader& reader)
{
    const TXString key = GetKey();
    // A group without a key would read the bare field keys of the file.
    if (key.IsEmpty() || !reader.IsLoaded())
        return false;
    // Only the group's own keys: a group the preset does not name is left to its caller's fallback.
    fMaterial.ReadFromFile(reader, key);
    if (fMaterial.GetArticleNo()[0] == '\0')
        return false;
    // A library resource is requested only for a texture that this file supplied with a name; a
    // missing key or an empty value requests none.
    for (size_t t = 0; t < fTextures.size(); ++t)
        if (ReadTexture(reader, t, key, fTextures[t]) && !fTextures[t].GetName().IsEmpty())
            GetLibraryResource(2, fTextures[t].GetName());
    return true;
}

void UnitGroup::WriteNCInfoWithKey(LWFileWriter& writer) { fMaterial.WriteNCInfo(writer, GetKey()); }

void UnitGroup::ReadNCInfoWithKey(LWFileReader& reader) { fMaterial.ReadNCInfo(reader, GetKey()); }

bool UnitGroup::HasThickness(double value) { return IsNearlyEqual(GetThickness(), value); }

// The list receives a pointer to this group and does not own it, so the group has to outlive the
// list's use.
void UnitGroup::CollectIfThickness(double value, std::vector<UnitGroup*>& list)
{
    if (HasThickness(value))
        list.push_back(this);
}

void UnitGroup::ApplyMaterialFields(const MaterialTemplate& source, const NamedByteArray& selection)
{
    fMaterial.ApplyGroupMaterial(source, selection);
}

void UnitGroup::UpdateAppearance()
{
    for (int face = 0; face < 6; ++face) {
        // Faces 0 and 1 have a texture each, and faces 2 to 5 share the third: face 4, for
        // example, takes texture 2.
        const Texture& t = fTextures[face < 2 ? size_t(face) : 2];
        fAppearance.SetColourSet(face, MakeFaceColorSet(t.GetKind(), 1));
        fAppearance.SetFaceTexture(face, t.GetMapping());
    }
}

void UnitGroup::SetHatchIf(const TXString& name, bool flag)
{
    // A locked hatch is kept when a selection's hatch is passed on.
    if (flag && !fMaterial.IsHatchLocked())
        SetHatch(name);
}

void UnitGroup::CopyTextureIf(int index, const Texture& texture, bool flag)
{
    Texture& target = fTextures[TextureIndex(index)];
    // Assigning also copies the source's keep flag, so a kept source makes the target refuse later
    // copies.
    if (flag && !target.IsKept())
        target = texture;
}

// Replaces the whole info whatever the three switches say; SetNCInfoParts is the method that heeds
// them.
void UnitGroup::SetNCInfo(const CNCInfo& info, bool, bool, bool) { fMaterial.SetNCInfo(info); }

void UnitGroup::SetNCInfoParts(const CNCInfo& info, bool front, bool back, bool formatting)
{
    // The combined values of a selection: what differs between the groups ("-", -999999) and a locked
    // part of this group stay as they are.
    fMaterial.NCInfo().ApplyEdits(info, front, back, formatting);
}

void UnitGroup::FillThicknessFromMaterial()
{
    // No board named: nothing to look up.
    if (IsNearlyEqual(fThickness, 0))
        fThickness = fMaterial.GetArticleNo()[0] == '\0' ? 0 : fMaterial.GetBoardThickness(0);
}

void UnitGroup::AttachToObject(const CADObject& object)
{
    DataObject record = CreateDataObject();
    // If no data object could be made, the drawing object is left without a group record and the
    // caller is not told.
    if (record.IsValid())
        record.AttachTo(object);
}

// Calling it twice restores the object. Each part swaps its own fields, and the thickness is
// reversed byte by byte: 16.0 is 40 30 followed by six zero bytes in one order and six zeros
// followed by 30 40 in the other.
void UnitGroup::SwapByteOrder()
{
    for (Texture& t : fTextures)
        t.SwapBytes();
    fGroup.SwapBytes();
    fMaterial.SwapByteOrder();
    uint8_t bytes[sizeof fThickness];
    std::memcpy(bytes, &fThickness, sizeof bytes);
    std::reverse(bytes, bytes + sizeof bytes);
    std::memcpy(&fThickness, bytes, sizeof bytes);
    SwapHeader();
}

// Expects the members to be in stored byte order already; WriteToDataObject sees to that.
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
    // Must come before the copy, since the material's raw bytes are what gets stored. ReadRecord
    // does the reverse after its copy, also while the bytes are still in stored order.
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
    // The version is needed before the object is swapped, so its two bytes are exchanged here: 201
    // arrives as 0xC900 and becomes 0x00C9. The unsigned type keeps the right shift from pulling
    // in sign bits.
    const int16_t version = int16_t(uint16_t((uint16_t(header.version) >> 8) | (uint16_t(header.version) << 8)));
    // A version above the current one is read with the current layout too.
    const Layout& layout = version >= kVersion ? kCurrent : kOld;

    std::memcpy(&fThickness, record.data() + layout.thickness, sizeof fThickness);
    StoredConstructionGroupRef group;
    std::memcpy(&group, record.data() + layout.group, sizeof group);
    // Ends both texts inside their fields even if the stored bytes contain no terminator.
    group.name[sizeof group.name - 1] = '\0';
    group.className[sizeof group.className - 1] = '\0';
    fGroup.FromStored(group);
    for (size_t i = 0; i < fTextures.size(); ++i) {
        if (layout.textureSize == size_t(Texture::kStoredSize)) {
            fTextures[i].ReadStored(record.data() + layout.textures[i]);
        } else {
            // The old form is first rewritten as a current record, so ReadStored handles both in
            // the same way.
            uint8_t converted[Texture::kStoredSize];
            Texture::ConvertEarlierRecord(record.data() + layout.textures[i], converted);
            fTextures[i].ReadStored(converted);
        }
    }
    // The body has the same length in both layouts and only its start differs. The material's own
    // header is not stored, hence the offset on the target side.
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

// The object must have room for kRecordSize bytes, as CreateDataObject provides. Nothing may
// return between the two swaps, or the group would be left with reversed values.
void UnitGroup::WriteToDataObject(DataObject& object)
{
    uint8_t* record = object.GetRecord();
    if (!record)
        return;
    SwapByteOrder();
    WriteRecord(record);
    SwapByteOrder();
}

void UnitGroup::ReadFromDataObject(const DataObject& object, CabinetUnit* unit)
{
    const uint8_t* stored = object.GetRecord();
    if (stored) {
        const size_t size = Host().Records().GetDataObjectSize(object.GetHandle());
        // Sizes are unsigned, so a size below the prefix would wrap to a huge number when
        // subtracted; it counts as 0 and the record reads as all zeros.
        ReadRecord(stored, size > kDataObjectPrefixSize ? size - kDataObjectPrefixSize : 0);
    }
    SwapByteOrder();
    // Comes after the swap because until then the version is in stored byte order. The version is
    // set even when no unit is given to receive the mark.
    if (SetVersion(kVersion) == 1 && unit)
        unit->SetNewerVersionFound(1);
}
