#pragma once
// The unit's material set and its part textures as one sub-model: the board and textures of the two sides
// by property id, presets, and the set's MTPL and the textures' TEXU records on the unit object.

#include "model/records/UnitModelBase.h"

class MaterialManager;
class PartColorTable;

class MaterialManagerProxy : public UnitModelBase {
public:
    // Property ids of the text setter.
    enum : int32_t {
        kLeftArticleNo = 1, kLeftTexture1 = 2, kLeftTexture3 = 4,
        kRightArticleNo = 5, kRightTexture1 = 6, kRightTexture3 = 8
    };

    // Owns neither.
    MaterialManagerProxy(MaterialManager* materials, PartColorTable* colorTable)
        : fMaterials(materials), fColorTable(colorTable) {}
    ~MaterialManagerProxy() override = default;

    using UnitModelBase::SetProperty;
    void SetProperty(int32_t id, const TXString& value) override;

    void LoadFromPreset(const TXString& presetPath, CabinetUnit* unit) override;
    uint32_t GetTag() override { return MakeTag('F', 'R', 'C', 'L'); }
    // The set stores one carrier per entry, never one record.
    std::optional<DataObject> CreateDataObject() override { return std::nullopt; }
    void SaveToObject(const CADObject& cabinet) override;
    void AppendDataObject(const CADObject& cabinet) override;

private:
    MaterialManager* fMaterials;
    PartColorTable* fColorTable;
};
