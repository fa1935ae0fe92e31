#pragma once
// The state of "Objects with Materials...": the object kinds the user may leave out, whether objects with
// or without material are wanted, and whether the command works inside the group being edited. After the
// dialog the filter selects the matching objects of the drawing.

#include <cstdint>

#include "model/records/IgnoredObjects.h"
#include "sdk/TXString.h"

class DialogPreferencesReader;
class DialogPreferencesWriter;

class MaterialSelectionFilter {
public:
    // Walls, roofs, plug-in objects and texts, all unchecked; option 0.
    MaterialSelectionFilter();

    int32_t GetWithMaterialCount() const { return fWithMaterial; }
    int32_t GetWithoutMaterialCount() const { return fWithoutMaterial; }
    // Over the edited group's members or the whole drawing, as SelectObjects visits them.
    void CountObjects();

    int32_t GetKindCount() const { return int32_t(fKinds.GetCount()); }
    // Empty outside the list.
    TXString GetKindName(int32_t index) const;
    void SetKindControl(int32_t index, int16_t controlId);
    void SetKindChecked(int16_t controlId, bool checked) { fKinds.SetEnabled(controlId, checked); }
    bool IsKindChecked(int16_t controlId) const { return fKinds.IsEnabled(controlId); }

    // Set: objects with material are selected; clear: those without.
    void SetOption(bool withMaterial) { fOption = withMaterial ? 1 : 0; }
    bool GetOption() const { return fOption != 0; }
    bool IsInGroup() const { return fInGroup; }

    void ReadSettings(DialogPreferencesReader& reader) { fKinds.ReadSettings(reader); }
    void WriteSettings(DialogPreferencesWriter& writer) const { fKinds.WriteSettings(writer); }

    // Selects the wanted objects and deselects the rest, excluded kinds always.
    void SelectObjects() const;

private:
    int32_t fWithMaterial = 0;
    int32_t fWithoutMaterial = 0;
    IgnoredObjects fKinds;
    uint8_t fOption = 0;
    bool fInGroup = false;
};
