/*
 * Shows the files of one favourites folder in a list box and renames or deletes the selected one.
 * Each action takes its name from the selection, works on the file, then refills the list from
 * disk and updates the buttons. When fListFileMode is not 0 the list stays empty and the actions
 * do nothing.
 */
#include "cabinet/DefaultChangeDlg.h"

#include "core/FileOperations.h"
#include "core/FolderWalks.h"
#include "core/ProgramFolders.h"
#include "core/ResourceStrings.h"
#include "core/StringIds.h"
#include "dialogs/Preset.h"

namespace {

// Holds the list by reference, so it must not outlive the dialog; ShowValues uses one as a local.
class DefaultsListFiller : public FilesInFolderProcessor {
public:
    explicit DefaultsListFiller(CListBox& list) : fList(list) {}
    void ProcessFile(const TXString& name) override { fList.AddString(name); }

private:
    CListBox& fList;
};

}  // namespace

DefaultChangeDlg::DefaultChangeDlg(IHost* hostContext, CWnd* parent, const TXString& folder, int listFileMode)
    : ExternalDialog(hostContext, kTemplate, parent), fFolder(folder.GetLength() > 255 ? folder.Left(255) : folder),
      fListFileMode(listFileMode)
{
    BeginMessageMap();
    OnCommandId(kList, ui::LBN_SELCHANGE, [this] { UpdateControls(); });
    OnCommandId(kRename, ui::BN_CLICKED, [this] { Rename(); });
    OnCommandId(kDelete, ui::BN_CLICKED, [this] { Delete(); });
    OnCommandId(kManual, ui::BN_CLICKED, [this] { ShowManual(); });
}

bool DefaultChangeDlg::OnInitDialog()
{
    // fList has to be bound to its control before ShowValues or UpdateControls runs, as both use
    // it directly.
    fList.SubclassDlgItem(kList, this);
    return ExternalDialog::OnInitDialog();
}

bool DefaultChangeDlg::InitDialog()
{
    SetTitleById(kTitleEditFavorites);
    SetItemTextById(kCtlOK, ui::IDOK);
    SetItemTextById(kCtlDelete, kDelete);
    SetItemTextById(kCtlRename, kRename);
    AttachManualButton(kManual);
    ShowValues();
    UpdateControls();
    return true;
}

void DefaultChangeDlg::ShowValues()
{
    // Emptying first keeps a refill from doubling the names. It also clears the selection, which
    // is why callers run UpdateControls afterwards.
    fList.ResetContent();
    if (fListFileMode != 0)
        return;
    DefaultsListFiller filler(fList);
    filler.ProcessFolder(GetFavoritesFilePath(fFolder), 1);
}

void DefaultChangeDlg::UpdateControls()
{
    // GetCurSel gives -1 without a selection, so index 0 still counts as selected.
    const bool selected = fList.GetCurSel() >= 0;
    EnableItem(kDelete, selected);
    EnableItem(kRename, selected);
}

void DefaultChangeDlg::OnOK()
{
    StoreValues();
    ExternalDialog::OnOK();
}

// Gives an empty string when nothing is selected; Rename and Delete take that as nothing to do.
TXString DefaultChangeDlg::SelectedName()
{
    const int index = fList.GetCurSel();
    return index >= 0 ? fList.GetLBText(index) : TXString();
}

void DefaultChangeDlg::Rename()
{
    const TXString old = SelectedName();
    const auto& ask = GetFavouriteDialogs().askSaveName;
    if (old.IsEmpty() || fListFileMode != 0 || !ask)
        return;
    TXString name;
    bool asDefault = false;
    if (!ask(old, fFolder, TXString(), false, fUpdateNotice != 0, name, asDefault))
        return;
    // Both files stay inside the preset folder; a failed rename shows in the refilled list.
    const TXString from = PresetFilePath(fFolder, old);
    const TXString to = PresetFilePath(fFolder, name);
    if (!from.IsEmpty() && !to.IsEmpty())
        MoveFileTo(GetFavoritesFilePath(from), GetFavoritesFilePath(to));
    ShowValues();
    UpdateControls();
}

void DefaultChangeDlg::Delete()
{
    const TXString name = SelectedName();
    if (name.IsEmpty() || fListFileMode != 0)
        return;
    if (AskMessageQuestion(kMsgDeleteObjectsNoUndo) != 1)
        return;
    const TXString path = PresetFilePath(fFolder, name);
    if (!path.IsEmpty())
        RemoveFile(GetFavoritesFilePath(path));
    ShowValues();
    UpdateControls();
}
