#pragma once
// The "Export..." dialog of the cutting-list export: the export definition, the sort order and the kind
// of list. The choices are remembered in "ExportSelectDlg.txt".

#include "dialogs/ExternalDialog.h"
#include "dialogs/Preset.h"
#include "ui/Mfc.h"

class CExportSelectPreset : public CDialogPreset {
public:
    ~CExportSelectPreset() override = default;
};

// Lists export definitions: ".ef" files whose names do not begin with "LW_".
class ExportPresetPopupFiller : public PresetPopupFiller {
public:
    using PresetPopupFiller::PresetPopupFiller;
    // Without its extension: the folder walk passes names without one, so ".ef" is checked on the file.
    bool Accept(const TXString& name) override;
};

class ExportSelectDlg : public ExternalDialog {
public:
    enum : int {
        kTemplate = 11159, kDefinitionPopup = 7994, kSortPopup = 7996, kCompleteList = 7315, kBoardList = 10046,
        kUnitList = 7283, kHelpField = 8998, kManual = 7997,
    };

    ExportSelectDlg(IHost* hostContext, int mode, int groupLock);

    bool OnInitDialog() override;
    bool InitDialog() override;
    void ShowValues() override;
    void StoreValues() override;
    void OnOK() override;

    const TXString& GetDefinitionName() const { return fDefinitionName; }
    bool IsUnitList() const { return fUnitList; }
    bool IsBoardList() const { return fBoardList; }
    bool IsCompleteList() const { return fCompleteList; }
    int GetGroupIndex() const { return fGroupIndex; }

    // Fills the popup with the names of the export definitions of the data folder, sorted.
    void FillExportDefinitionPopup(int popup);
    CComboBox& Popup(int id) { return id == kSortPopup ? fSortPopup : fDefinitionPopup; }

private:
    int fGroupIndex = 0;
    TXString fDefinitionName;
    bool fUnitList = false, fBoardList = false, fCompleteList = false;
    bool fUnitListAllowed;
    int fGroupLock;
    CExportSelectPreset fPreset;
    CComboBox fDefinitionPopup, fSortPopup;
};
