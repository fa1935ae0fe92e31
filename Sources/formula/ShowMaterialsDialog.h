#pragma once
// "Objects with Materials...": the user picks objects with or without material and the kinds to ignore;
// the counts follow the ticks. The ticks are kept in "ShowMaterials.txt".

#include <cstdint>

#include "dialogs/LayoutManagerDialog.h"

class MaterialSelectionFilter;

class ShowMaterialsDialog : public LayoutManagerDialog {
public:
    // Group 10 holds the two choices, group 15 a check box 16 + i per kind i.
    enum : int16_t { kChoiceGroup = 10, kWithMaterial = 11, kWithoutMaterial = 12, kIgnoreGroup = 15, kFirstKind = 16 };

    // The filter belongs to the caller.
    explicit ShowMaterialsDialog(MaterialSelectionFilter& filter) : fFilter(filter) {}

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void LoadValues() override;
    void OnOK() override;
    void ReadDialogSize(DialogPreferencesReader& reader) override;
    void WriteDialogSize(DialogPreferencesWriter& writer) override;

    // " (n)" and five spaces; empty for none.
    static TXString CountText(int32_t count);

private:
    // Recounts, then relabels both choices.
    void ShowCounts();

    MaterialSelectionFilter& fFilter;
};

// The command: the dialog on a fresh filter; after "Select" the matching objects are selected.
void ShowObjectsWithMaterials();
