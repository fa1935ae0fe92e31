/*
 * Asks in a modal dialog for a favourite's name or a tick for the default favourite, and keeps the
 * answer for GetName and GetSaveAsDefault. Typing, choosing and ticking end in UpdateControls,
 * which derives what is enabled from the current text and tick. OK runs HasInputError first and
 * StoreValues only after it passes, so a refused name is never stored. Code that writes to the
 * combo box holds an UpdatingGuard, and the combo handlers test IsUpdating so that they ignore
 * such writes. InstallFavouriteDialogs wires the dialog in as a callback.
 */
#include "materials/MatSaveDialog.h"

#include "materials/DefaultChangeDlg.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/DialogWindowParent.h"
#include "materials/GuiResourceCheck.h"

#include <memory>

namespace {

// Characters a file name cannot hold; they are removed from the typed name.
constexpr std::string_view kRemoved = ":\\?*/<>|";

void RunFavouritesManager(const TXString& folder, bool updateNotice)
{
    GuiResourceCheck check;
    // Declared before the dialog and therefore destroyed after it, so the object that supplied the
    // parent window outlasts the modal run.
    SubDialogWindowParent parent;
    DefaultChangeDlg dialog(nullptr, parent.GetParentWindow(), folder, 0);
    if (!updateNotice)
        dialog.ClearUpdateNotice();
    dialog.DoModal();
}

}  // namespace

// The proposed name is kept as a pointer, not copied: the caller's string must stay alive while
// the dialog is in use, since every refill of the list reads it again.
MatSaveDialog::MatSaveDialog(IHost* hostContext, const TXString& existingName, const TXString* proposedName,
                             const TXString& folder)
    : ExternalDialog(hostContext, kTemplate), fFolder(folder), fExistingName(existingName), fProposedName(proposedName)
{
    fPreset.SetDialog(this);
    BeginMessageMap();
    OnCommandId(ui::IDOK, ui::BN_CLICKED, [this] {
        if (HasInputError())
            return;
        StoreValues();
        EndDialog(ui::IDOK);
    });
    OnCommandId(kAsDefault, ui::BN_CLICKED, [this] { OnAsDefaultClicked(); });
    OnCommandId(kNames, ui::CBN_SELCHANGE, [this] {
        if (!IsUpdating())
            OnNameChosen();
    });
    OnCommandId(kNames, ui::CBN_EDITCHANGE, [this] {
        if (!IsUpdating())
            UpdateControls();
    });
    OnCommandId(kManual, ui::BN_CLICKED, [this] { ShowManual(); });
}

MatSaveDialog::MatSaveDialog(IHost* hostContext) : MatSaveDialog(hostContext, TXString(), nullptr, TXString()) {}

bool MatSaveDialog::InitDialog()
{
    SetTitleById(kTitleSaveAsFavorite);
    SetStandardTexts();
    SetItemTextById(kCtlSave, ui::IDOK);
    SetItemTextById(kCtlAsDefault, kAsDefault);
    SetItemTextById(kCtlName, kNameLabel);
    // The wording is fixed here once, so ClearAllUnitsNote has to be called before DoModal.
    // Whether the note is visible is decided later, in UpdateControls.
    SetItemTextById(fAllUnitsNote ? kCtlDocumentPrefAllUnits : kCtlDocumentPrefExists, kNote);
    SetHelpTextItem(kHelpField, kCtlDefaultHelp);
    AddHelpItem(ui::IDOK, kCtlHelpSaveNamed);
    AddHelpItem(kNames, kCtlHelpNameCombo);
    AddDefaultHelp();
    AttachManualButton(kManual);
    // A virtual call: the variant without the default favourite fills its own list. It also runs
    // UpdateControls, which sets the first enabled state.
    FillNames();
    return true;
}

void MatSaveDialog::AddDefaultHelp() { AddHelpItem(kAsDefault, kCtlHelpSaveAsDefault); }

void MatSaveDialog::FillNames() { FillNamesFrom(true); }

void MatSaveDialog::FillNamesFrom(bool withDefault)
{
    // The guard covers the whole refill, so the combo handlers stay quiet; the state is brought up
    // to date once by the explicit UpdateControls at the end.
    UpdatingGuard guard(this);
    ClearCombo(kNames);
    if (withDefault)
        fPreset.FillPopupFromFolder(kNames, fFolder);
    else
        fPreset.FillPopupWithoutDefault(kNames, fFolder);
    if (fProposedName) {
        AddComboEntry(kNames, fProposedName);
        SetItemText(kNames, *fProposedName);
    } else {
        SetItemText(kNames, TXString());
    }
    UpdateControls();
    FocusItem(kNames, true);
}

void MatSaveDialogWithoutSaveAsDefault::FillNames() { FillNamesFrom(false); }

// Typing the default favourite's name counts as ticking the box. The reverse does not happen here:
// other text leaves a tick standing, and only a click on the box takes it away.
void MatSaveDialog::UpdateControls()
{
    const TXString text = GetItemText(kNames);
    if (text == GetCommonString(kCommonDefaultFavorite)) {
        SetCheck(kAsDefault, true);
        fDefault = 1;
    }
    // Read after the block above, so a tick set there disables the name field in the same pass.
    const bool ticked = GetCheck(kAsDefault) == ui::BST_CHECKED;
    EnableItem(kNames, !ticked);
    EnableItem(kNameLabel, !ticked);
    ShowItem(kNote, IsExistingName(text));
    EnableItem(ui::IDOK, !text.IsEmpty() || ticked);
}

// The base version must run first: it may tick the box and disable the name field when the default
// favourite's name is typed, and the lines after it undo both. The state of the OK button is taken
// over from the base.
void MatSaveDialogWithoutSaveAsDefault::UpdateControls()
{
    MatSaveDialog::UpdateControls();
    SetCheck(kAsDefault, false);
    ShowItem(kAsDefault, false);
    EnableItem(kNames, true);
    EnableItem(kNameLabel, true);
}

void MatSaveDialog::OnAsDefaultClicked()
{
    {
        UpdatingGuard guard(this);
        if (GetCheck(kAsDefault) == ui::BST_CHECKED) {
            // Kept so that unticking can bring it back: with "Oak" typed, ticking shows the
            // default favourite's name and unticking shows "Oak" again.
            fRememberedName = GetItemText(kNames);
            SetItemText(kNames, GetCommonString(kCommonDefaultFavorite));
            fDefault = 1;
        } else {
            SetItemText(kNames, fRememberedName);
            fRememberedName.Clear();
            fDefault = 0;
        }
    }
    UpdateControls();
}

// At CBN_SELCHANGE the edit field does not hold the new choice yet, so the text is fetched by list
// index and written into the field explicitly.
void MatSaveDialog::OnNameChosen()
{
    const int index = GetComboIndex(kNames);
    if (index < 0)
        return;
    const TXString text = GetComboTextString(kNames, index);
    // Only the first four characters of the separator are compared, so any entry starting with
    // them is treated as a separator and ignored.
    if (text.BeginsWith(GetCommonString(kCommonSeparator).Left(4).view()))
        return;
    if (text.EqualExact(GetCommonString(kCommonEditFavorites).view())) {
        RunFavouritesManager(fFolder, fAllUnitsNote != 0);
        FillNames();
    }
    {
        UpdatingGuard guard(this);
        SetItemText(kNames, text);
    }
    UpdateControls();
}

// Returns true to keep the dialog open. The checks run from the length through forbidden
// characters and special names to the caller's own rule, so fNameCheck only sees names that passed
// the others.
bool MatSaveDialog::HasInputError()
{
    CWnd* combo = GetDlgItem(kNames);
    const TXString text = combo ? combo->GetWindowText() : TXString();
    // A refused name stays for the user to change, and the alert says why the dialog did not close.
    const auto refuse = [] {
        AlertRefusedFileName();
        return true;
    };
    // A name over 255 bytes is refused, never cut; it stays for the user to shorten.
    if (text.GetLength() > CPreset::kMaxName)
        return refuse();
    // "Oak/White" becomes "OakWhite": nine bytes against eight, so the shortened name is put into
    // the field and this OK is refused. The user sees the result and confirms it with another OK.
    TXString cleaned;
    for (char ch : text.bytes())
        if (kRemoved.find(ch) == std::string_view::npos)
            cleaned += ch;
    // The loop only drops bytes, so equal lengths prove that the name is unchanged.
    if (cleaned.GetLength() != text.GetLength()) {
        UpdatingGuard guard(this);
        SetItemText(kNames, cleaned);
        return refuse();
    }
    // "." and ".." would name the preset folder or its parent.
    if (!IsSafePresetName(cleaned))
        return refuse();
    // A name that is only blanks, or ends in one, would be a file name some systems drop the blank from.
    if (!cleaned.IsEmpty() && cleaned.bytes().back() == ' ')
        return refuse();
    // With the default favourite ticked the field holds a fixed name, not one the user chose, so
    // the caller's rule is not asked.
    const bool asDefault = GetCheck(kAsDefault) == ui::BST_CHECKED;
    if (!asDefault && fNameCheck && !fNameCheck(cleaned))
        return refuse();
    return false;
}

void MatSaveDialog::StoreValues()
{
    fTypedName = GetItemText(kNames);
    fSaveAsDefault = GetCheck(kAsDefault) == ui::BST_CHECKED ? 1 : 0;
}

void InstallFavouriteDialogs()
{
    FavouriteDialogs dialogs;
    dialogs.askSaveName = [](const TXString& proposed, const TXString& folder, const TXString& documentPresetName,
                             bool offerDefault, bool allUnitsNote, TXString& name, bool& asDefault) {
        // A null pointer means no proposal: no extra entry is added and the field starts blank.
        // Otherwise it points at the callback's own argument, which lives until DoModal has
        // returned.
        const TXString* proposal = proposed.IsEmpty() ? nullptr : &proposed;
        std::unique_ptr<MatSaveDialog> dialog;
        if (offerDefault)
            dialog = std::make_unique<MatSaveDialog>(nullptr, documentPresetName, proposal, folder);
        else
            dialog = std::make_unique<MatSaveDialogWithoutSaveAsDefault>(nullptr, documentPresetName, proposal, folder);
        if (!allUnitsNote)
            dialog->ClearAllUnitsNote();
        const bool ok = dialog->DoModal() == ui::IDOK;
        // After a cancel both outputs are reset, so the caller never finds values left from an
        // earlier call.
        name = ok ? dialog->GetName() : TXString();
        asDefault = ok && dialog->GetSaveAsDefault() != 0;
        return ok;
    };
    dialogs.editFavourites = RunFavouritesManager;
    RegisterFavouriteDialogs(std::move(dialogs));
}
