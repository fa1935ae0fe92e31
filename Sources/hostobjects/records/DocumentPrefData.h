#pragma once
// The document defaults of cabinet units: per area of a unit a switch that turns the document preset
// on and the name of the preset. Kept as one fixed-size data object tagged LWDV on the document's
// header object, in native byte order; every reader loads its own copy.

#include <array>
#include <cstddef>
#include <cstdint>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class DocumentPrefData {
public:
    static constexpr uint32_t kTag = (uint32_t('L') << 24) | (uint32_t('W') << 16) | (uint32_t('D') << 8) | uint32_t('V');
    static constexpr size_t kSize = 2878;
    static constexpr size_t kOldSize = 2620;
    static constexpr int kSlotCount = 11;
    static constexpr size_t kNameSize = 256;
    enum Slot : int {
        kFrontEditor = 0, kDoors, kDrawers, kBlindFronts, kInterior, kBacks, kTop, kPlinths, kFillings, kColours,
        kMaterials
    };

    DocumentPrefData() { Reset(); }

    void Load();
    void Reset();
    static bool ExistsInDocument();
    static MCObjectHandle FindInDocument();
    void ReadFrom(MCObjectHandle record);
    void ConvertOldLayout(MCObjectHandle record);
    void WriteTo(MCObjectHandle record) const;
    void TakeHeaderFrom(MCObjectHandle record);
    void Save() const;
    void CreateInDocument();

    bool GetSwitch(int slot) const;
    void SetSwitch(int slot, bool on);
    TXString GetName(int slot) const;
    // Longer names are cut to 255 characters (the field's size).
    void SetName(int slot, const TXString& name);
    uint32_t GetFormat() const;
    int16_t GetReserved() const;
    const std::array<uint8_t, kSize>& Bytes() const { return fBytes; }

private:
    std::array<uint8_t, kSize> fBytes{};
};
