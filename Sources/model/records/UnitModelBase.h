#pragma once
// The common interface of a cabinet unit's sub-models: typed values by property id, presets, and the one
// record each keeps on the cabinet object.

#include <cstdint>
#include <optional>

#include "hostobjects/objects/CADObject.h"
#include "sdk/TXString.h"

class CabinetUnit;

class UnitModelBase {
public:
    virtual ~UnitModelBase() = default;

    // Unknown ids change nothing; getters leave the output as it was. A sub-model without properties of
    // a type keeps these.
    virtual void SetProperty(int32_t, bool) {}
    virtual void SetProperty(int32_t, const TXString&) {}
    virtual void SetProperty(int32_t, double) {}
    virtual void SetProperty(int32_t, int16_t) {}
    virtual void SetProperty(int32_t, char) {}
    virtual void GetProperty(int32_t, bool&) {}
    virtual void GetProperty(int32_t, TXString&) {}
    virtual void GetProperty(int32_t, double&) {}
    virtual void GetProperty(int32_t, int16_t&) {}
    virtual void GetProperty(int32_t, char&) {}

    virtual void LoadFromPreset(const TXString& presetPath, CabinetUnit* unit) = 0;
    virtual uint32_t GetTag() = 0;
    // A free data object holding the record, or nothing.
    virtual std::optional<DataObject> CreateDataObject() = 0;

    // Replaces the stored record: exactly one record of the tag remains.
    virtual void SaveToObject(const CADObject& cabinet);
    // Adds a record without removing older ones.
    virtual void AppendDataObject(const CADObject& cabinet);
};

// Removes every record of the tag among the parent's model data objects.
void RemoveRecordsWithTag(const CADObject& parent, uint32_t tag);
// Hands the created object to the parent; 0 when there was none.
int32_t AttachDataObject(std::optional<DataObject> created, const CADObject& parent);
