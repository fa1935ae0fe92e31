#pragma once
// The part-layout preference of one command run (centre pins), the property ids of the cabinet's
// sub-models, and the texts of the units list.

#include <cstdint>

#include "core/settings/Singleton.h"
#include "sdk/TXString.h"

class UnitPreferences : public Singleton {
public:
    // Created on first use and loaded from the part-layout dialog preferences.
    static UnitPreferences& Instance();
    static bool HasInstance() { return sInstance != nullptr; }
    void ClearInstance() override { sInstance = nullptr; }

    bool GetCenterPins() const { return fCenterPins; }
    void SetCenterPins(bool centerPins) { fCenterPins = centerPins; }

private:
    UnitPreferences();
    void Load();

    bool fCenterPins = true;
    static UnitPreferences* sInstance;
};

// The flag of the instance; true when no instance can be had.
bool GetCenterPins();
// For the rest of the command run; nothing is written to a file.
void SetCenterPins(bool centerPins);
void ReleaseUnitPreferences();

// A property of one sub-model of the cabinet: the sub-model in the high 16 bits, the property in the low.
class ModelPropertyId {
public:
    explicit ModelPropertyId(uint32_t id) : fId(id) {}
    uint32_t GetId() const { return fId; }
    uint16_t GetModel() const { return static_cast<uint16_t>(fId >> 16); }
    uint16_t GetProperty() const { return static_cast<uint16_t>(fId & 0xFFFF); }

private:
    uint32_t fId;
};

// Texts of the units list (unit abbreviations): the dialog form and the plain form.
TXString GetUnitString(int16_t index);
TXString GetPlainUnitString(int16_t index);
