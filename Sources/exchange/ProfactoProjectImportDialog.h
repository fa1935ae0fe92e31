#pragma once
// Lets the user pick one project of the ERP's exchange database; hands back its project number.

#include "database/views/ListBrowserView.h"
#include "dialogs/LayoutManagerDialog.h"

class SQLiteCursor;

class ProfactoProjectImportDialog : public LayoutManagerDialog {
public:
    static constexpr int16_t kProjectList = 10;
    // The list's own "OK" (a double-click on a row) acts like the button.
    static constexpr int32_t kListDefaultItem = -10;
    static constexpr int16_t kColumnCount = 17;
    static constexpr int16_t kOKButton = 1;

    ProfactoProjectImportDialog() = default;
    ~ProfactoProjectImportDialog() override = default;

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void LoadValues() override;
    void OnOK() override;
    void AfterSetup() override;
    void ReadPreferences() override;
    void WritePreferences() override;

    // Column 0 of the row selected at OK; empty without one.
    TXString GetProjectNumber() const { return fProjectNumber; }
    static TXString GetProjectQuery();
    void AddProjectRow(int16_t row, SQLiteCursor& cursor);

private:
    void UpdateOkButton();

    ListBrowserView fList;
    TXString fProjectNumber;
};
