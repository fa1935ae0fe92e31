#pragma once
// The material setting of one construction group of a unit's parts: its material entry, three textures
// (outer face, inner face, edges) and board thickness. A unit keeps the custom groups its parts use as
// records on its object (tag UNTG, 3592 bytes, big-endian).

#include <array>
#include <cstdint>
#include <vector>

#include "bodies/BoxBodyBase.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/Texture.h"
#include "model/materials/MaterialTemplate.h"
#include "model/partlists/ConstructionGroups.h"
#include "hostobjects/records/DazizeDoroDedara.h"

class CabinetUnit;
class LWFileReader;
class LWFileWriter;

class UnitGroup : public DazizeDoroDedara {
public:
    static constexpr uint32_t kTag = MakeTag('U', 'N', 'T', 'G');
    static constexpr int16_t kVersion = 202;
    static constexpr int32_t kRecordSize = 3592;
    // Layouts of versions 201 and older.
    static constexpr int32_t kOldRecordSize = 2920;
    static constexpr int32_t kOldTextureSize = 248;
    // The material lock flag that stands for the hatch.
    static constexpr int16_t kHatchLock = 19;

    // Every constructor starts as an empty custom group (id -99) without name.
    UnitGroup();
    explicit UnitGroup(double thickness);
    // A custom group of that name; the material copied when given.
    UnitGroup(const TXString& name, const MaterialTemplate* material);
    // The group of a part kind (or a user-named one); the material copied when given.
    UnitGroup(const ConstructionGroupRef& group, const MaterialTemplate* material);
    // A built-in id takes its table name in place of the one given.
    UnitGroup(int32_t id, const TXString& name);
    UnitGroup(const UnitGroup& source);
    // That construction group with the contents of the source.
    UnitGroup(const ConstructionGroupRef& group, const UnitGroup& source);
    UnitGroup& operator=(const UnitGroup& source);
    // Textures, appearance, material and thickness; the construction group stays.
    void CopyContents(const UnitGroup& source);

    virtual ~UnitGroup() = default;
    virtual TXString GetName() const { return fGroup.GetName(); }
    virtual void SetName(const TXString& name) { fGroup.SetName(name); }
    virtual int32_t GetId() const { return fGroup.GetId(); }
    virtual void SetId(int32_t id) { fGroup.SetId(id); }
    virtual bool IsCustom() const { return fGroup.GetId() == ConstructionGroupRef::kUserNamed; }
    virtual void SetConstructionGroup(const ConstructionGroupRef& group) { fGroup = group; }
    virtual const ConstructionGroupRef& GetConstructionGroup() const { return fGroup; }
    // 0 outer face (T1), 1 inner face (T2), 2 edges (T3); another index answers T1.
    virtual const Texture& GetTexture(int index) const { return fTextures[TextureIndex(index)]; }
    // The name with rotation 0 and the colour index kept; only that texture's faces change.
    virtual void SetTextureName(int index, const TXString& name);
    virtual void SetTexture(int index, const Texture& texture);
    virtual MaterialTemplate& GetMaterial() { return fMaterial; }
    virtual void SetMaterial(const MaterialTemplate* material);
    virtual void SetMaterialSameThickness(const MaterialTemplate* material) { SetMaterial(material); }
    // The textures that follow the material where it differs from the previous group's.
    virtual void UpdateTexturesFrom(UnitGroup* previous);
    virtual void CopyMaterialTo(MaterialTemplate* material);
    // Text form of settings files: the material's keys, then "T1", "T2", "T3".
    virtual void WriteSettings(LWFileWriter& writer);
    virtual void ReadSettings(LWFileReader& reader);
    // The same under the group's key. False, the textures untouched, when the file names no board for it.
    virtual void WriteSettingsWithKey(LWFileWriter& writer);
    virtual bool ReadSettingsWithKey(LWFileReader& reader);
    virtual void WriteNCInfoWithKey(LWFileWriter& writer);
    virtual void ReadNCInfoWithKey(LWFileReader& reader);
    virtual double GetThickness() const { return fThickness; }
    virtual void SetThickness(double value) { fThickness = value; }
    virtual bool HasThickness(double value);
    virtual void CollectIfThickness(double value, std::vector<UnitGroup*>& list);
    virtual void SetMaterialLocks(const NamedByteArray& flags) { fMaterial.SetLockedValues(flags); }
    virtual void ApplyMaterialFields(const MaterialTemplate& source, const NamedByteArray& selection);
    virtual void SetChangedFields(const NamedByteArray&) {}
    virtual const NamedByteArray& GetChangedFields() const { return fChangedFields; }
    virtual const NamedByteArray& GetMaterialLocks() const { return fMaterial.GetLockedValues(); }
    // The appearance from the textures: face 0 T1, face 1 T2, faces 2 to 5 T3.
    virtual void UpdateAppearance();
    virtual void SetHatch(const TXString& name) { fMaterial.SetHatch(name); }
    virtual TXString GetHatch() const { return fMaterial.GetHatch(); }
    virtual void SetHatchIf(const TXString& name, bool flag);
    virtual void SetHatchOption(bool flag) { fMaterial.SetHatchLocked(flag); }
    virtual bool GetHatchOption() const { return fMaterial.IsHatchLocked(); }
    virtual void SetHatchChanged(bool) {}
    virtual bool IsHatchChanged() const { return true; }
    virtual void GetTextureFlags(bool&, bool&, bool&) const {}
    virtual void SetTextureFlags(bool, bool, bool) {}
    // No appearance update; a locked texture stays.
    virtual void CopyTextureIf(int index, const Texture& texture, bool flag);
    // Record bytes in stored order; the group has been swapped before writing and is swapped after reading.
    virtual void WriteRecord(uint8_t* record);
    // Any stored version (older layouts converted); a short record reads as far as it goes.
    virtual void ReadRecord(const uint8_t* record, size_t size);
    virtual int16_t GetRecordVersion() const { return kVersion; }
    virtual void SetNCInfo(const CNCInfo& info, bool front, bool back, bool formatting);
    virtual CNCInfo GetNCInfo() const { return fMaterial.GetNCInfo(); }
    // The material-set key of the group's name; the name itself when it names no part kind.
    virtual TXString GetKey() const;

    const BoxBodyBase& GetAppearance() const { return fAppearance; }
    // Only the parts the flags select.
    void SetNCInfoParts(const CNCInfo& info, bool front, bool back, bool formatting);
    // A thickness of 0 takes the boards catalogue's thickness of the material's board (0 when unknown).
    void FillThicknessFromMaterial();
    void SwapByteOrder();

    // A free record object, empty when the host made none.
    DataObject CreateDataObject();
    void WriteToDataObject(DataObject& object);
    void AttachToObject(const CADObject& object);
    // A record of a newer program marks the unit (which may be null).
    void ReadFromDataObject(const DataObject& object, CabinetUnit* unit);

protected:
    static size_t TextureIndex(int index) { return index >= 0 && index < 3 ? size_t(index) : 0; }

    double fThickness = 0;
    ConstructionGroupRef fGroup;
    std::array<Texture, 3> fTextures;
    MaterialTemplate fMaterial;
    BoxBodyBase fAppearance;
    NamedByteArray fChangedFields;
};
