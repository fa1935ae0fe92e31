/*
 * Declares a sub-model that owns its carcass record and offers it in two ways: directly through
 * GetRecord, or through virtual property accessors that take an id and a typed value.
 */
#pragma once
// The carcass sub-model of a cabinet unit: its record and the values offered by property id.

#include <memory>

#include "model/unit/CarcassRecord.h"
#include "model/records/UnitModelBase.h"

class BoxModel : public UnitModelBase {
public:
    // CabinetUnit passes the lower 16 bits of its combined key as the id, so values must stay
    // within 0 to 65535 to be reached that way.
    enum PropertyId : int32_t {
        kPropName = 1,            // text
        kPropInsertionPoint = 2,  // 16-bit
        kPropPolygonKind = 3,     // 16-bit
        kPropInsertionHeight = 4, // double
        kProp2DTextPosition = 5,  // 16-bit
        kPropJobPositionName = 6, // text
    };

    BoxModel(CabinetUnit* unit, bool loadDocumentDefaults);
    ~BoxModel() override;

    // The record stays owned by the model. CabinetUnit keeps this pointer for its carcass
    // accessors, so the record must not be replaced while the unit lives.
    CarcassRecord* GetRecord() { return fRecord.get(); }
    const CarcassRecord* GetRecord() const { return fRecord.get(); }
    void Mirror() { fRecord->Mirror(); }
    CabinetUnit* GetUnit() const { return fUnit; }

    void SetProperty(int32_t id, bool value) override;
    void SetProperty(int32_t id, const TXString& value) override;
    void SetProperty(int32_t id, double value) override;
    void SetProperty(int32_t id, int16_t value) override;
    void SetProperty(int32_t id, char value) override;
    void GetProperty(int32_t id, bool& value) override;
    void GetProperty(int32_t id, TXString& value) override;
    void GetProperty(int32_t id, double& value) override;
    void GetProperty(int32_t id, int16_t& value) override;
    void GetProperty(int32_t id, char& value) override;

    void LoadFromPreset(const TXString& presetPath, CabinetUnit* unit) override;
    uint32_t GetTag() override { return CarcassRecord::kTag; }
    std::optional<DataObject> CreateDataObject() override;

private:
    std::unique_ptr<CarcassRecord> fRecord;
    CabinetUnit* fUnit;
};
