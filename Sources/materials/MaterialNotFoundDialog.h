#pragma once
// Tells the user which materials have no catalogue price: one row per entry with its item, unit group
// and area. It only informs (OK, no Cancel) and keeps its size and list layout in its own file.

#include "dialogs/LayoutManagerDialog.h"

class MaterialNotFoundEntries;

class MaterialNotFoundDialog : public LayoutManagerDialog {
public:
    static constexpr int16_t kList = 10;

    // The list is not owned and must outlive the dialog.
    explicit MaterialNotFoundDialog(const MaterialNotFoundEntries* entries) : fEntries(entries) {}
    ~MaterialNotFoundDialog() override = default;

    int32_t CreateLayout() override;
    void LoadValues() override;
    void OnOK() override;
    void ReadPreferences() override;
    void WritePreferences() override;

private:
    const MaterialNotFoundEntries* fEntries;
};
