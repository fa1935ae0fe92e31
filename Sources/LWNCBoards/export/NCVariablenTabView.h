#pragma once
// The "Variables" page of the NC export dialog: one row per variable of the template's variable files
// (label, then an edit field or a popup of choices), labels and choices in the user's language. The
// values go to the export as the template variables.

#include <cstdint>

#include "LWNCBoards/export/NCGenericVariables.h"
#include "dialogs/TabView.h"
#include "sdk/TXString.h"

class NCExportPageOwner;

class NCVariablenTabView : public TabView {
public:
    enum : int16_t { kFirstRow = 200, kNoVariables = 299 };
    // Rows stay clear of kNoVariables, whatever the configuration or the variable files say.
    static constexpr int16_t kMaxRows = 33;
    static constexpr const char* kConfigFile = "NCVariablenTabConfig.txt";
    static constexpr const char* kLayoutConfigFile = "NCVTabConfig.txt";

    NCVariablenTabView(int16_t paneId, NCExportPageOwner* owner);

    int16_t CreatePane(int32_t dialogId) override;
    // Shows the rows of the variables, hides the others.
    void DispatchEvent(int32_t& item, intptr_t data) override;
    void LoadValues() override;
    void SaveValues() override;
    void AddToTabControl(int32_t dialogId, int16_t tabControl, int16_t group) override;

    // The variable files named by the list text, in the folder below the Camlinker folder.
    void LoadVariablesFile(const TXString& folder, const TXString& fileNames);
    void UpdateRows();
    void SetHelpTexts();
    // The text of the user's language, else the default part.
    TXString Localized(const TXString& text) const;

    NCGenericVariables& GetVariables() { return fVariables; }
    int16_t GetRowCount() const { return fRows; }
    int16_t GetPaneId() const { return fPaneId; }
    static int16_t LabelItem(int16_t row) { return int16_t(kFirstRow + 3 * row); }
    static int16_t EditItem(int16_t row) { return int16_t(kFirstRow + 3 * row + 1); }
    static int16_t PopupItem(int16_t row) { return int16_t(kFirstRow + 3 * row + 2); }

private:
    bool IsCurrentTab() const;
    int16_t CountRows() const;

    NCGenericVariables fVariables;
    TXString fLanguage;
    int16_t fPaneId;
    NCExportPageOwner* fOwner;
    int16_t fRows = 0;
};
