#include "dialogs/Preset.h"

#include "hostobjects/records/DocumentPrefData.h"
#include "core/files/FolderFiles.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/ExternalDialog.h"
#include "dialogs/TabbedDialog.h"

namespace {

FavouriteDialogs& Dialogs()
{
    static FavouriteDialogs dialogs;
    return dialogs;
}

TXString Bounded(const TXString& text) { return text.GetLength() > CPreset::kMaxName ? text.Left(CPreset::kMaxName) : text; }

bool IsSeparatorText(const TXString& text)
{
    return text.BeginsWith(GetCommonString(kCommonSeparator).Left(4).view());
}

}  // namespace

void RegisterFavouriteDialogs(FavouriteDialogs dialogs) { Dialogs() = std::move(dialogs); }
const FavouriteDialogs& GetFavouriteDialogs() { return Dialogs(); }

bool IsSafePresetName(const TXString& name)
{
    if (name.EqualExact(".") || name.EqualExact(".."))
        return false;
    return name.Find('\\') == TXString::npos && name.Find('/') == TXString::npos;
}

TXString PresetFilePath(const TXString& folder, const TXString& name)
{
    if (!IsSafePresetName(name))
        return {};
    return folder + "\\" + name + ".txt";
}

void BuildPresetFilePath(TXString& buffer, const TXString& folder, const TXString& name)
{
    buffer = PresetFilePath(folder, name);
}

// ---------------------------------------------------------------------------------------------
// CPreset

void CPreset::SetRememberedName(const TXString& name) { fName = Bounded(name); }

void CPreset::SelectDefaultEntry(int popup) { SelectPopupText(popup, GetCommonString(kCommonDefaultFavorite)); }

void CPreset::LoadFromFile(const TXString& path)
{
    if (path.IsEmpty())
        return;
    LWDefaultsReader reader(path, true);
    if (!reader.IsLoaded())
        return;
    ReadValues(reader);
    ApplyToOwner();
}

namespace {
DocumentObjectsUpdater& DocumentUpdaterSlot()
{
    static DocumentObjectsUpdater updater;
    return updater;
}
}  // namespace

void SetDocumentObjectsUpdater(DocumentObjectsUpdater updater) { DocumentUpdaterSlot() = std::move(updater); }

void CPreset::UpdateDocumentObjects(const DocumentPrefData& defaults, const DocumentPresetMarks& marks)
{
    if (UsesDocumentPreset(defaults) && DocumentUpdaterSlot())
        DocumentUpdaterSlot()(defaults, marks);
}

bool CPreset::SaveDefault(int popup) { return SaveAs(popup, GetCommonString(kCommonDefaultFavorite), true); }

int CPreset::AddFolderEntries(int popup, const TXString& folderPath)
{
    PresetPopupFiller filler(*this, popup);
    filler.ProcessFolder(folderPath, 1);
    return 0;
}

void CPreset::AddNoneEntry(int popup)
{
    const TXString text = GetCommonString(kCommonNone);
    AddPopupEntry(popup, &text);
}

void CPreset::AddDefaultFavoriteEntry(int popup)
{
    AddPopupSeparator(popup);
    const TXString text = GetCommonString(kCommonDefaultFavorite);
    AddPopupEntry(popup, &text);
}

void CPreset::AddEditFavoritesEntry(int popup)
{
    AddPopupSeparator(popup);
    const TXString text = GetCommonString(kCommonEditFavorites);
    AddPopupEntry(popup, &text);
}

void CPreset::AddDocumentPresetEntry(int popup, const TXString& name, TXString* text)
{
    const TXString entry = GetCommonString(kCommonDocumentPreset) + ": " + name;
    AddPopupEntry(popup, &entry);
    if (text)
        *text = Bounded(entry);
}

// A missing preset folder is not reported: the popup shows its fixed entries.
void CPreset::FillPopupFromFolder(int popup, const TXString& folder)
{
    ClearPopup(popup);
    AddNoneEntry(popup);
    AddFolderEntries(popup, GetFavoritesFilePath(folder));
    AddDefaultFavoriteEntry(popup);
    AddEditFavoritesEntry(popup);
    SelectPopupIndex(popup, 0);
}

void CPreset::FillPopupWithoutDefault(int popup, const TXString& folder)
{
    ClearPopup(popup);
    AddNoneEntry(popup);
    AddFolderEntries(popup, GetFavoritesFilePath(folder));
    AddEditFavoritesEntry(popup);
    SelectPopupIndex(popup, 0);
}

void CPreset::FillPopupSelectDefault(int popup, const TXString& folder)
{
    ClearPopup(popup);
    AddFolderEntries(popup, GetFavoritesFilePath(folder));
    AddDefaultFavoriteEntry(popup);
    AddEditFavoritesEntry(popup);
    SelectPopupText(popup, GetCommonString(kCommonDefaultFavorite));
}

void CPreset::FillPopupDefaultOnly(int popup, const TXString& folder)
{
    ClearPopup(popup);
    AddFolderEntries(popup, GetFavoritesFilePath(folder));
    AddDefaultFavoriteEntry(popup);
    SelectPopupText(popup, GetCommonString(kCommonDefaultFavorite));
}

void CPreset::FillPresetsOnly(int popup, const TXString& folderPath)
{
    ClearPopup(popup);
    AddFolderEntries(popup, folderPath);
}

void CPreset::FillPopupWithDocumentPreset(int popup, const TXString& folder, const TXString& documentPresetName,
                                          TXString* text)
{
    ClearPopup(popup);
    AddNoneEntry(popup);
    AddFolderEntries(popup, GetFavoritesFilePath(folder));
    AddDefaultFavoriteEntry(popup);
    AddDocumentPresetEntry(popup, documentPresetName, text);
    AddEditFavoritesEntry(popup);
    // No entry is exactly "Document Preset": entry 0 ends up selected.
    SelectPopupText(popup, GetCommonString(kCommonDocumentPreset));
}

void CPreset::OnChoice(int popup, bool withDefault)
{
    int index = -1;
    TXString text;
    GetPopupSelection(popup, index, text);
    if (IsSeparatorText(text) || text.EqualExact(GetCommonString(kCommonNone).view()))
        return;
    if (text == GetCommonString(kCommonEditFavorites)) {
        if (const auto& edit = GetFavouriteDialogs().editFavourites)
            edit(GetFolder(), true);
        if (withDefault)
            FillPopupFromFolder(popup, GetFolder());
        else
            FillPopupWithoutDefault(popup, GetFolder());
        SelectPopupText(popup, fName);
        return;
    }
    if (text == GetCommonString(kCommonDefaultFavorite)) {
        LoadDefault();
        SelectPopupText(popup, text);
        fName.Clear();
        return;
    }
    LoadPreset(text);
    SetRememberedName(text);
    SelectPopupText(popup, text);
    NotifyOwner();
}

void CPreset::ProposeName(TXString& buffer) const
{
    buffer = fName;
    if (buffer.IsEmpty())
        return;
    const TXString copy = GetCommonString(kCommonCopy);
    const size_t keep = copy.GetLength() < 30 ? 30 - copy.GetLength() : 0;
    if (buffer.GetLength() > keep)
        buffer = buffer.Left(keep);
    buffer << "-" << copy;
}

bool CPreset::AskSaveName(const TXString& proposed, const TXString& folder, const TXString& documentPresetName,
                          TXString& name)
{
    bool asDefault = false;
    const auto& ask = GetFavouriteDialogs().askSaveName;
    name.Clear();
    return ask && ask(proposed, folder, documentPresetName, false, true, name, asDefault);
}

bool CPreset::AskSaveNameWithDefault(const TXString& proposed, const TXString& folder,
                                     const TXString& documentPresetName, TXString& name, bool& asDefault)
{
    const auto& ask = GetFavouriteDialogs().askSaveName;
    name.Clear();
    asDefault = false;
    return ask && ask(proposed, folder, documentPresetName, true, true, name, asDefault);
}

void CPreset::OnSave(int popup, bool offerDefault)
{
    TXString proposed;
    ProposeName(proposed);
    DocumentPrefData defaults;
    defaults.Load();
    DocumentPresetMarks marks;
    MarkDocumentCategory(marks);
    const TXString documentPresetName = GetDocumentPresetName(defaults);
    TXString name;
    bool asDefault = false;
    const bool ok = offerDefault ? AskSaveNameWithDefault(proposed, GetFolder(), documentPresetName, name, asDefault)
                                 : AskSaveName(proposed, GetFolder(), documentPresetName, name);
    SetRememberedName(ok ? name : TXString());
    if (!ok)
        return;
    // A file that could not be written leaves the popup on what the owner holds and the units as they are.
    if (asDefault) {
        if (!SaveDefault(popup))
            return;
        SelectDefaultEntry(popup);
    } else {
        if (!SaveAs(popup, name, offerDefault))
            return;
        SelectPopupText(popup, name);
    }
    if (name.EqualExact(documentPresetName.view()))
        UpdateDocumentObjects(defaults, marks);
}

bool CPreset::WritePresetFile(const TXString& name, bool storeToOwner, TXString* error)
{
    const TXString path = GetPresetPath(name);
    if (path.IsEmpty())
        return false;
    LWFavoritesWriter writer(path);
    if (!writer.IsOpen()) {
        if (error)
            *error = writer.GetLastError();
        return false;
    }
    TakeFromOwner();
    if (storeToOwner)
        StoreToOwner();
    WriteValues(writer);
    const bool ok = writer.Close();
    if (!ok && error)
        *error = writer.GetLastError();
    return ok;
}

bool CPreset::SaveAs(int popup, const TXString& name, bool fullList)
{
    TXString error;
    if (!WritePresetFile(name, true, &error)) {
        // The user asked for this save: the earlier file stays, and the user learns which file and why.
        TXString text = GetMessageString(kMsgErrorAccessing);
        const TXString path = GetPresetPath(name);
        text.ReplaceExact("%s", (path.IsEmpty() ? name : GetFavoritesFilePath(path)).view());
        AlertCritical(text, error);
        return false;
    }
    if (fullList)
        FillPopupFromFolder(popup, GetFolder());
    else
        FillPopupWithoutDefault(popup, GetFolder());
    SelectPopupText(popup, name);
    return true;
}

bool CPreset::SaveToFile(const TXString& name) { return WritePresetFile(name, false); }

void CPreset::LoadPreset(const TXString& name) { LoadFromFile(PresetFilePath(GetFolder(), name)); }

TXString CPreset::GetPresetPath(const TXString& name)
{
    TXString chosen = name;
    if (chosen == GetCommonString(kCommonDocumentPreset)) {
        DocumentPrefData defaults;
        defaults.Load();
        if (DocumentPrefData::ExistsInDocument())
            chosen = GetDocumentPresetName(defaults);
    }
    if (chosen == GetCommonString(kCommonDefaultFavorite) || chosen == GetCommonString(kCommonNone))
        return GetDefaultFileName();
    return PresetFilePath(GetFolder(), chosen);
}

// ---------------------------------------------------------------------------------------------
// Owner bindings

template <class Owner>
void OwnedPreset<Owner>::ClearPopup(int popup)
{
    if (fOwner)
        fOwner->ClearCombo(popup);
}
template <class Owner>
int OwnedPreset<Owner>::AddPopupEntry(int popup, const TXString* text)
{
    return fOwner ? fOwner->AddComboEntry(popup, text) : 0;
}
template <class Owner>
int OwnedPreset<Owner>::AddPopupSeparator(int popup)
{
    return fOwner ? fOwner->AddComboSeparator(popup) : 0;
}
template <class Owner>
void OwnedPreset<Owner>::SelectPopupIndex(int popup, int index)
{
    if (fOwner)
        fOwner->SelectComboIndex(popup, index);
}
template <class Owner>
void OwnedPreset<Owner>::NotifyOwner()
{
    if (fOwner)
        fOwner->OnPresetApplied();
}
template <class Owner>
void OwnedPreset<Owner>::TakeFromOwner()
{
    if (fOwner)
        fOwner->ReadControls();
}
template <class Owner>
void OwnedPreset<Owner>::DisablePopup(int popup)
{
    if (fOwner)
        fOwner->DisableItem(popup);
}
template <class Owner>
void OwnedPreset<Owner>::SelectPopupText(int popup, const TXString& text)
{
    if (fOwner)
        fOwner->SelectComboText(popup, text);
}
template <class Owner>
void OwnedPreset<Owner>::GetPopupSelection(int popup, int& index, TXString& text)
{
    if (fOwner) {
        fOwner->GetComboSelection(popup, index, text);
        return;
    }
    CPreset::GetPopupSelection(popup, index, text);
}

template class OwnedPreset<ExternalDialog>;
template class OwnedPreset<DialogTab>;

void CDialogPreset::ApplyToOwner()
{
    if (fOwner)
        fOwner->ShowAllValues();
}
void CDialogPreset::StoreToOwner()
{
    if (fOwner)
        fOwner->StoreValues();
}

void CDialogTabPreset::ApplyToOwner()
{
    if (fOwner)
        fOwner->ShowValues();
}

void PresetPopupFiller::ProcessFile(const TXString& name)
{
    if (Accept(name))
        fPreset.AddPopupEntry(fPopup, &name);
}
