#pragma once
// The "Settings" page of the NC export dialog: every setting of the chosen template as name and value;
// edited values go to the export's setting pairs, never back into the template. The list layout is
// kept per template ("NCST" + template + ".txt").

#include <cstdint>

#include "LWNCBoards/export/NCTextPair.h"
#include "database/views/ListBrowserView.h"
#include "dialogs/TabView.h"
#include "sdk/TXString.h"

class NCExportPageOwner;

class NCSettingsTabView : public TabView {
public:
    enum : int16_t { kList = 400, kEdit = 401, kShowAll = 402 };

    NCSettingsTabView(int16_t paneId, NCExportPageOwner* owner);

    int16_t CreatePane(int32_t dialogId) override;
    void DispatchEvent(int32_t& item, intptr_t data) override;
    void LoadValues() override;
    // The layout, then the setting lines from the rows.
    void SaveValues() override;
    void AddToTabControl(int32_t dialogId, int16_t tabControl, int16_t group) override;

    // The template's current settings become the setting lines.
    void ReadTemplateSettings();
    void Reload();
    void FillList();
    void WriteLayout();
    void SetHelpTexts();
    TXString GetLayoutFileName() const;
    NCTextPairList GetSettingLines() const { return fLines; }

    int16_t GetPaneId() const { return fPaneId; }
    ListBrowserView& GetList() { return fList; }

private:
    int16_t fPaneId;
    NCExportPageOwner* fOwner;
    ListBrowserView fList;
    NCTextPairList fLines;
};
