#pragma once
// The "List Export" page of the NC export dialog: the export formats of the chosen template with a check
// box each; only the checked ones are processed after the programs. The choice is kept per template
// ("NC_" + template + "_EFGROUP.txt", by row index), the list layout in "NCExportFormat.txt".

#include <cstdint>

#include "database/views/ListBrowserView.h"
#include "dialogs/TabView.h"
#include "sdk/TXString.h"

class NCExportPageOwner;

class NCExportFormatTabView : public TabView {
public:
    enum : int16_t { kList = 399 };
    enum : int16_t { kActiveColumn = 0, kTemplateColumn = 1, kOutputColumn = 2, kCategoryColumn = 3, kFittingsColumn = 4 };
    static constexpr const char* kLayoutFile = "NCExportFormat.txt";

    NCExportFormatTabView(int16_t paneId, NCExportPageOwner* owner);

    int16_t CreatePane(int32_t dialogId) override;
    void DispatchEvent(int32_t& item, intptr_t data) override;
    // Binds the list, builds its columns and rows.
    void LoadValues() override;
    // The active flags, then the layout.
    void SaveValues() override;
    void AddToTabControl(int32_t dialogId, int16_t tabControl, int16_t group) override;

    // Before the dialog switches to another template: the layout, then the active flags.
    void SaveAll();
    // After the new template's formats are in the dialog's list.
    void Reload();
    void SetListHelp();
    bool IsCurrentTab() const;
    void ReadActiveFlags();
    void WriteActiveFlags();
    void WriteLayout();
    void Toggle();
    // "NC_" + template name + "_EFGROUP.txt" in the dialog's preference folder.
    TXString GetFlagsFileName() const;

    int16_t GetPaneId() const { return fPaneId; }
    ListBrowserView& GetList() { return fList; }

private:
    void FillRows();

    int16_t fPaneId;
    NCExportPageOwner* fOwner;
    ListBrowserView fList;
};
