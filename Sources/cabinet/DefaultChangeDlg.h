#pragma once
// The favourites management dialog: lists the presets of one preset folder and renames or deletes
// their files at once; OK and Cancel only close it.

#include "dialogs/ExternalDialog.h"
#include "ui/Mfc.h"

class DefaultChangeDlg : public ExternalDialog {
public:
    enum : int { kTemplate = 11143, kList = 7699, kDelete = 7703, kRename = 9936, kManual = 7452 };

    // listFileMode 1 edits the names of a list file, which no caller uses; it is not built.
    DefaultChangeDlg(IHost* hostContext, CWnd* parent, const TXString& folder, int listFileMode);

    bool OnInitDialog() override;
    bool InitDialog() override;
    void ShowValues() override;
    void StoreValues() override {}
    void UpdateControls() override;
    void OnOK() override;

    void ClearUpdateNotice() { fUpdateNotice = 0; }
    void ClearAllUnitsNote() { ClearUpdateNotice(); }

private:
    void Rename();
    void Delete();
    TXString SelectedName();

    CListBox fList;
    TXString fFolder;
    int fListFileMode;
    int fUpdateNotice = 1;
};
