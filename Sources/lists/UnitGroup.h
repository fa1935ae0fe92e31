#pragma once
// The material setting of one construction group of a unit's parts: its material entry, three textures
// (outer face, inner face, edges) and board thickness. A unit keeps the custom groups its parts use as
// records on its object (tag UNTG, 3592 bytes, big-endian).

#include <array>
#include <cstdint>

#include "hostobjects/CADObject.h"
#include "hostobjects/Texture.h"
#include "materials/MaterialTemplate.h"
#include "model/ConstructionGroups.h"
#include "model/services/DazizeDoroDedara.h"

class CabinetUnit;
class LWFileReader;

class UnitGroup : public DazizeDoroDedara {
public:
    static constexpr uint32_t kTag = MakeTag('U', 'N', 'T', 'G');
    static constexpr int16_t kVersion = 202;
    static constexpr int32_t kRecordSize = 3592;
    // Layouts of versions 201 and older.
    static constexpr int32_t kOldRecordSize = 2920;
    static constexpr int32_t kOldTextureSize = 248;

    UnitGroup();
    // A custom group of that name; the material copied when given.
    UnitGroup(const TXString& name, const MaterialTemplate* material);
    // The group of a part kind (or a user-named one); the material copied when given.
    UnitGroup(const ConstructionGroupRef& group, const MaterialTemplate* material);
    virtual ~UnitGroup() = default;

    virtual TXString GetName() const { return fGroup.GetName(); }
    virtual void SetName(const TXString& name) { fGroup.SetName(name); }
    virtual int32_t GetId() const { return fGroup.GetId(); }
    virtual void SetId(int32_t id) { fGroup.SetId(id); }
    virtual bool IsCustom() const { return fGroup.GetId() == ConstructionGroupRef::kUserNamed; }
    virtual const ConstructionGroupRef& GetConstructionGroup() const { return fGroup; }
    virtual const Texture& GetTexture(int index) const { return fTextures[size_t(index)]; }
    virtual void SetTexture(int index, const Texture& texture) { fTextures[size_t(index)] = texture; }
    virtual MaterialTemplate& GetMaterial() { return fMaterial; }
    virtual void SetMaterial(const MaterialTemplate* material);
    virtual double GetThickness() const { return fThickness; }
    virtual void SetThickness(double value) { fThickness = value; }

    // Record bytes in stored order; the group has been swapped before writing and is swapped after reading.
    virtual void WriteRecord(uint8_t* record);
    // Any stored version (older layouts converted); the record's byte count is given.
    virtual void ReadRecord(const uint8_t* record, size_t size);
    virtual int16_t GetRecordVersion() const { return kVersion; }
    void SwapByteOrder();

    // The group's key in material files: a part kind's material key, a custom group's name.
    TXString GetFileKey() const;
    // The material entry and the textures "T1" to "T3" under the group's key (a part kind's entry
    // also under the keys that stand for it). True when the entry names a board.
    bool ReadFromReader(LWFileReader& reader);

    // A free record object, empty when the host made none.
    DataObject CreateDataObject();
    void WriteToDataObject(DataObject& object);
    // A record of a newer program marks the unit (which may be null).
    void ReadFromDataObject(const DataObject& object, CabinetUnit* unit);

private:
    double fThickness = 0;
    ConstructionGroupRef fGroup;
    std::array<Texture, 3> fTextures;
    MaterialTemplate fMaterial;
};
