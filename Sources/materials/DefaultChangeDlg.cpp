/*
 * Lists the names found in a preset folder, or the entries of one list file, and lets the user
 * rename or delete the selected one. ShowValues fills the list through one of two small fillers,
 * chosen by fListFileMode, and UpdateControls enables the two buttons from the selection. In
 * folder mode Rename and Delete change files at once and then read the folder again. In list-file
 * mode they change only the list box, which therefore holds the unsaved state until OnOK calls
 * StoreValues.
 */
#include "materials/DefaultChangeDlg.h"

#include "core/files/FileOperations.h"
#include "core/files/FolderWalks.h"
#include "core/files/LWDatei.h"
#include "core/files/LWFileWriter.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/Preset.h"

namespace {

class DefaultsListFiller : public FilesInFolderProcessor {
public:
    explicit DefaultsListFiller(CListBox& list) : fList(list) {}
    void ProcessFile(const TXString& name) override { fList.AddString(name); }

private:
    CListBox& fList;
};

// The data lines of a list file (not a comment, not starting with a blank or control character), each up
// to its first tab.
class ListFileFiller : public LWDateiLineProcessor {
public:
    explicit ListFileFiller(CListBox& list) : fList(list) {}
    int ProcessLine(LWDatei& file) override
    {
        const TXString line = file.GetCurrentLine();
        // The empty check comes first so that byte 0 is read only from a line that has one.
        if (line.IsEmpty() || line.GetByte(0) <= ' ')
            return 0;
        // A line "Oak<tab>19" is listed as "Oak"; a line without a tab is taken whole. Returning 0
        // for skipped and listed lines alike makes no difference between them for the caller.
        const size_t tab = line.Find('\t');
        TXString name = tab == TXString::npos ? line : line.Left(tab);
        name.Truncate(255);
        fList.AddString(name);
        return 0;
    }

private:
    CListBox& fList;
};

}  // namespace

// fFolder holds a preset folder or, in list-file mode, the name of the list file, and is cut to
// 255 characters in both cases.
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
    // The list is bound to its control before the base initialisation runs, because ShowValues and
    // UpdateControls work through fList.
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
    // The list is emptied first because this also runs as a refresh after a rename or delete;
    // without it the names would appear twice.
    fList.ResetContent();
    if (fListFileMode != 0) {
        LWDatei file(fFolder, false, LWDatei::kNoIndex);
        ListFileFiller filler(fList);
        file.ForEachLine(filler);
        return;
    }
    DefaultsListFiller filler(fList);
    filler.ProcessFolder(GetFavoritesFilePath(fFolder), 1);
}

void DefaultChangeDlg::UpdateControls()
{
    // GetCurSel is negative when nothing is selected, and both commands need a selected name.
    const bool selected = fList.GetCurSel() >= 0;
    EnableItem(kDelete, selected);
    EnableItem(kRename, selected);
}

void DefaultChangeDlg::StoreValues()
{
    // Folder mode has nothing to store, since its renames and deletions were already done on the
    // files.
    if (fListFileMode == 0)
        return;
    // The list replaces the file's content only once every line is written.
    LWFileWriter writer;
    // A non-zero result means the file could not be opened; the edits in the list are then not
    // written.
    if (writer.OpenDataFile(fFolder) != 0)
        return;
    for (int i = 0; i < fList.GetCount(); ++i)
        writer.WriteLine(fList.GetLBText(i));
    writer.Close();
}

void DefaultChangeDlg::OnOK()
{
    StoreValues();
    ExternalDialog::OnOK();
}

TXString DefaultChangeDlg::SelectedName()
{
    const int index = fList.GetCurSel();
    // An empty text stands for "nothing selected", which Rename and Delete both take as a reason
    // to stop.
    return index >= 0 ? fList.GetLBText(index) : TXString();
}

void DefaultChangeDlg::Rename()
{
    const TXString old = SelectedName();
    const auto& ask = GetFavouriteDialogs().askSaveName;
    if (old.IsEmpty() || !ask)
        return;
    TXString name;
    bool asDefault = false;
    // The callback fills name and asDefault; false leaves the list and files as they are.
    // asDefault is not used here.
    if (!ask(old, fFolder, TXString(), false, fUpdateNotice != 0, name, asDefault))
        return;
    if (fListFileMode != 0) {
        // The old entry is still the selected one at this point, so it has to go before the new
        // name is added.
        fList.DeleteString(fList.GetCurSel());
        fList.AddString(name);
        UpdateControls();
        return;
    }
    // Both files stay inside the preset folder; a failed rename shows in the refilled list.
    const TXString from = PresetFilePath(fFolder, old);
    const TXString to = PresetFilePath(fFolder, name);
    // An empty path from PresetFilePath means there is no usable file for that name, so nothing is
    // moved unless both paths exist.
    if (!from.IsEmpty() && !to.IsEmpty())
        MoveFileTo(GetFavoritesFilePath(from), GetFavoritesFilePath(to));
    ShowValues();
    UpdateControls();
}

void DefaultChangeDlg::Delete()
{
    const TXString name = SelectedName();
    if (name.IsEmpty())
        return;
    // Only the answer 1 goes on; the question is asked in both modes, although in list-file mode
    // the file stays untouched until OK.
    if (AskMessageQuestion(kMsgDeleteObjectsNoUndo) != 1)
        return;
    if (fListFileMode != 0) {
        fList.DeleteString(fList.GetCurSel());
        UpdateControls();
        return;
    }
    const TXString path = PresetFilePath(fFolder, name);
    if (!path.IsEmpty())
        RemoveFile(GetFavoritesFilePath(path));
    // Reading the folder again shows what is really there, whether or not the removal worked; the
    // buttons then follow the new selection state.
    ShowValues();
    UpdateControls();
}
