#pragma once
// A unit's suspension brackets: one fitting record ("SHAH", id -5, side ' ', kind 39) holding the left
// and right bracket, both cover caps, the wall rail and their supplier; filled from the catalogue, read
// back into texts, and carried in back-panel presets.

#include <cstdint>

#include "model/unit/BeschlaegePresets.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class FittingList;

inline constexpr uint32_t kSuspensionBracketCode = MakeTag('S', 'H', 'A', 'H');
inline constexpr int32_t kSuspensionBracketId = -5;
inline constexpr int16_t kSuspensionBracketKind = 39;

// The eleven texts of a set, in the order of the assignment's arguments (supplier last).
struct SuspensionBracketChoice {
    TXString leftId, leftOrderNumber, rightId, rightOrderNumber;
    TXString leftCapId, leftCapOrderNumber, rightCapId, rightCapOrderNumber;
    TXString railId, railOrderNumber, supplier;
};

// Replaces the unit's suspension record. Without supplier, left or right bracket only removes it; a part
// the catalogue does not know leaves the unit without record (no message).
void AssignSuspensionBrackets(const SuspensionBracketChoice& choice, FittingList* list);
// False, texts untouched, when the list holds no suspension record.
bool ReadSuspensionBrackets(SuspensionBracketChoice& choice, FittingList* list);

// The key ids of the suspension preset keys (each followed by "L" or "R" where a side applies).
struct SuspensionPresetKeyIds {
    int16_t list = 0;
    int16_t count = 0, article = 0, orderNumber = 0, supplier = 0;
    int16_t capArticle = 0, capOrderNumber = 0, railArticle = 0, railOrderNumber = 0;
};

namespace presetkeys {
inline constexpr SuspensionPresetKeyIds kBackSuspension{12004, 24024, 24025, 24026, 24027,
                                                          24028, 24029, 24030, 24031};
}  // namespace presetkeys

class SchrankaufhaengerPresetLoader : public BeschlaegePresetLoader {
public:
    using BeschlaegePresetLoader::BeschlaegePresetLoader;
    void SetKeyIds(const SuspensionPresetKeyIds& ids) { fKeys = ids; }
    void Load();

private:
    SuspensionPresetKeyIds fKeys;
};

class SchrankaufhaengerPresetSaver : public BeschlaegePresetSaver {
public:
    using BeschlaegePresetSaver::BeschlaegePresetSaver;
    void SetKeyIds(const SuspensionPresetKeyIds& ids) { fKeys = ids; }
    void Save() override;

private:
    SuspensionPresetKeyIds fKeys;
};
