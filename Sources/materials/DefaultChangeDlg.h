#pragma once
// The favourites management dialog: lists the presets of one preset folder and renames or deletes
// their files at once; OK and Cancel only close it. In list-file mode it edits the names kept in one
// text file of the data folder instead, which only OK writes.

#include "dialogs/ExternalDialog.h"
#include "ui/Mfc.h"

class DefaultChangeDlg : public ExternalDialog {
public:
    enum : int { kTemplate = 11143, kList = 7699, kDelete = 7703, kRename = 9936, kManual = 7452 };

    // listFileMode 1: `folder` names a list file of the data folder.
    DefaultChangeDlg(IHost* hostContext, CWnd* parent, const TXString& folder, int listFileMode);

    bool OnInitDialog() override;
    bool InitDialog() override;
    void ShowValues() override;
    void StoreValues() override;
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
