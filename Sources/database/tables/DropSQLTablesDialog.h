#pragma once
// Lets the user pick tables of the catalogue database to be dropped; the chosen names are handed back.

#include "dialogs/LayoutManagerDialog.h"

class DropSQLTablesDialog : public LayoutManagerDialog {
public:
    static constexpr int16_t kTableList = 10;

    // The chosen table names are appended to the array (not owned) in list order after OK.
    explicit DropSQLTablesDialog(TXStringArray* names) : fNames(names) {}
    ~DropSQLTablesDialog() override = default;

    int32_t CreateLayout() override;
    void InitItems() override;
    void LoadValues() override;
    void OnOK() override;
    void WritePreferences() override;
    void ReadPreferences() override;

private:
    TXStringArray* fNames;
};
