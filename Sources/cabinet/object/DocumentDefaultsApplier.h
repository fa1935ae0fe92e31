#pragma once
// Carries the document defaults to the units: the areas the document presets dialog (or a detail dialog's
// document preset) touched are applied to every unit that follows the document defaults, which is then
// regenerated.

#include <array>
#include <cstdint>

#include "cabinet/object/DetailDialogIds.h"
#include "dialogs/Preset.h"
#include "sdk/MCObjectHandle.h"

class DocumentPrefData;
class KMUIDriver;

// The areas touched while the dialog ran, indexed by DocumentChangeIndex.
struct DocumentDefaultsChanges {
    std::array<uint8_t, 11> flags{};
    bool Touched(int index) const { return flags[index] != 0 || flags[kDocumentChangeEvery] != 0; }
    static DocumentDefaultsChanges FromMarks(const DocumentPresetMarks& marks);
};

// Applies the touched areas of the record to every cabinet of the document that follows them; each
// such unit is regenerated once, other objects are left alone. Answers the number of units regenerated.
int ApplyDocumentDefaultsToAllUnits(const DocumentPrefData& data, const DocumentDefaultsChanges& changes);
bool ApplyDocumentDefaultsToObject(MCObjectHandle object, const DocumentPrefData& data,
                                   const DocumentDefaultsChanges& changes);
// True when a step ran (the unit was then regenerated and stored).
bool ApplyDocumentDefaultsToUnit(KMUIDriver& driver, const DocumentPrefData& data,
                                 const DocumentDefaultsChanges& changes);
// Connects the preset base's document update to the units (called once at registration).
void RegisterDocumentDefaultsApplier();
