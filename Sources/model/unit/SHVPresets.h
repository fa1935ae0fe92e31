#pragma once
// The leveller fitting of a unit element in a preset file: the leveller, its plate and clip, the three
// counts and the four distances. Keys are the names followed by the element's side character and the
// caller's suffix.

#include <array>
#include <cstdint>

#include "model/unit/BeschlaegePresets.h"
#include "database/tables/LevellerTables.h"

// The twelve key names in the order of SetKeyNames.
struct SHVKeyNames {
    enum { kFeet, kPlate, kClip, kCountFront, kCountMid, kCountBack, kRecessRight, kRecessLeft, kRecessFront,
           kRecessBack, kOrderNumber, kSupplier, kCount };
    int16_t list = 0;
    std::array<int16_t, kCount> ids{};
    TXString Key(int which, const TXString& tail) const;
    // The plinth's keys (list 12005).
    static SHVKeyNames Plinth();
};

class SHVPresetLoader : public BeschlaegePresetLoader {
public:
    static constexpr int16_t kKind = 20;

    SHVPresetLoader(LWFileReader& reader, FittingList& list) : BeschlaegePresetLoader(reader, list) {}
    ~SHVPresetLoader() override = default;
    void SetKeyNames(int16_t list, const std::array<int16_t, SHVKeyNames::kCount>& ids) { fKeys = {list, ids}; }
    // Replaces the element's leveller record of the side: none when the file names no leveller (or "0").
    void Load(char side, uint32_t componentCode, int32_t componentId, const TXString& suffix);
    // The ten record values from the keys with the tail (side and suffix).
    void LoadValues(FittingRecord& record, const TXString& tail);

private:
    SHVBefestigungsplatten fPlates;
    SHVKeyNames fKeys;
};

class SHVPresetSaver : public BeschlaegePresetSaver {
public:
    SHVPresetSaver(LWFileWriter& writer, FittingList& list) : BeschlaegePresetSaver(writer, list) {}
    void SetKeyNames(int16_t list, const std::array<int16_t, SHVKeyNames::kCount>& ids) { fKeys = {list, ids}; }
    // Nothing when the element has no leveller record of the side.
    using BeschlaegePresetSaver::Save;
    void Save(char side, uint32_t componentCode, int32_t componentId, const TXString& suffix);

private:
    SHVKeyNames fKeys;
};
