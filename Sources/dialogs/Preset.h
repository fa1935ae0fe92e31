#pragma once
// Presets (favourites) of framework dialogs and tab pages: a named set of values of one owner kept as
// a key/value file in the owner class's preset folder below "Favorites" of the data folder, the
// class's default favourite directly in "Favorites". CPreset fills the owner's preset popup, loads a
// chosen preset, saves the owner's values and opens the favourites management dialog.

#include <array>
#include <cstdint>
#include <functional>

#include "core/files/FolderWalks.h"
#include "sdk/TXString.h"

class DialogTab;
class DocumentPrefData;
class ExternalDialog;
class LWFileReader;
class LWFileWriter;

// One byte per category of the document defaults; the saving class marks its own.
struct DocumentPresetMarks {
    std::array<uint8_t, 11> marks{};
};

// The favourites' own dialogs live above the dialog base and register here.
struct FavouriteDialogs {
    // The save-name dialog: proposed name, relative preset folder, document preset name, whether it
    // offers "As Default", whether its overwrite note speaks of updating all units. Answers true on
    // OK with the entered name and the state of "As Default".
    std::function<bool(const TXString& proposed, const TXString& folder, const TXString& documentPresetName,
                       bool offerDefault, bool allUnitsNote, TXString& name, bool& asDefault)>
        askSaveName;
    // The favourites management dialog on a relative preset folder.
    std::function<void(const TXString& folder, bool updateNotice)> editFavourites;
};
void RegisterFavouriteDialogs(FavouriteDialogs dialogs);
const FavouriteDialogs& GetFavouriteDialogs();

// Brings the document's units up to date after a preset that serves as a document preset was saved;
// the cabinet registers it (the base knows no units).
using DocumentObjectsUpdater = std::function<void(const DocumentPrefData&, const DocumentPresetMarks&)>;
void SetDocumentObjectsUpdater(DocumentObjectsUpdater updater);

// A preset name stays inside its folder: no path separators and not "." or "..".
bool IsSafePresetName(const TXString& name);
// folder, "\", name, ".txt"; empty for a name that is not safe.
TXString PresetFilePath(const TXString& folder, const TXString& name);
void BuildPresetFilePath(TXString& buffer, const TXString& folder, const TXString& name);

class CPreset {
public:
    static constexpr size_t kMaxName = 255;

    CPreset() = default;
    virtual ~CPreset() = default;

    virtual void SetDialog(ExternalDialog* /*dialog*/) {}
    virtual void SetTab(DialogTab* /*tab*/) {}
    virtual void SelectDefaultEntry(int popup);
    virtual void LoadFromFile(const TXString& path);
    virtual TXString GetFolder() { return {}; }
    virtual TXString GetDocumentPresetName(const DocumentPrefData& /*defaults*/) { return {}; }
    virtual void UpdateDocumentObjects(const DocumentPrefData& defaults, const DocumentPresetMarks& marks);
    virtual bool UsesDocumentPreset(const DocumentPrefData& /*defaults*/) { return false; }
    virtual void ClearPopup(int /*popup*/) {}
    virtual int AddPopupEntry(int /*popup*/, const TXString* /*text*/) { return 0; }
    virtual int AddPopupSeparator(int /*popup*/) { return 0; }
    virtual void SelectPopupIndex(int /*popup*/, int /*index*/) {}
    virtual int PopupValue(int /*popup*/) { return 0; }
    virtual void MarkDocumentCategory(DocumentPresetMarks& /*marks*/) {}
    virtual void NotifyOwner() {}
    virtual void ReadValues(LWFileReader& /*reader*/) {}
    virtual void WriteValues(LWFileWriter& /*writer*/) {}
    virtual void ApplyToOwner() {}
    virtual void TakeFromOwner() {}
    virtual void StoreToOwner() {}
    virtual void DisablePopup(int /*popup*/) {}
    virtual void SelectPopupText(int /*popup*/, const TXString& /*text*/) {}
    virtual void GetPopupSelection(int /*popup*/, int& index, TXString& text)
    {
        index = -1;
        text.Clear();
    }
    // False when the file could not be written (the user was told).
    virtual bool SaveDefault(int popup);
    virtual TXString GetDefaultFileName() { return {}; }

    // Entries.
    int AddFolderEntries(int popup, const TXString& folderPath);
    void AddNoneEntry(int popup);
    void AddDefaultFavoriteEntry(int popup);
    void AddEditFavoritesEntry(int popup);
    void AddDocumentPresetEntry(int popup, const TXString& name, TXString* text);

    // Fill operations; each first clears the popup.
    void FillPopup(int popup) { FillPopupFromFolder(popup, GetFolder()); }
    void FillPopupFromFolder(int popup, const TXString& folder);
    void FillPopupNoDefault(int popup) { FillPopupWithoutDefault(popup, GetFolder()); }
    void FillPopupWithoutDefault(int popup, const TXString& folder);
    void FillPopupSelectDefault(int popup, const TXString& folder);
    void FillPopupDefaultOnly(int popup, const TXString& folder);
    // The folder is a complete path here.
    void FillPresetsOnly(int popup, const TXString& folderPath);
    void FillPopupWithDocumentPreset(int popup, const TXString& folder, const TXString& documentPresetName,
                                     TXString* text);

    void OnPopupChoice(int popup) { OnChoice(popup, true); }
    void OnPopupChoiceWithoutDefault(int popup) { OnChoice(popup, false); }
    void OnSave(int popup, bool offerDefault);
    // False when the file could not be written: the user is told and the popup is left as it was.
    bool SaveAs(int popup, const TXString& name, bool fullList);
    // False when the preset file could not be written (the earlier one is kept).
    bool SaveToFile(const TXString& name);
    void LoadPreset(const TXString& name);
    void LoadDefault() { LoadFromFile(GetDefaultFileName()); }
    TXString GetPresetPath(const TXString& name);
    void ProposeName(TXString& buffer) const;

    bool AskSaveName(const TXString& proposed, const TXString& folder, const TXString& documentPresetName,
                     TXString& name);
    bool AskSaveNameWithDefault(const TXString& proposed, const TXString& folder,
                                const TXString& documentPresetName, TXString& name, bool& asDefault);

    const TXString& GetRememberedName() const { return fName; }
    void SetRememberedName(const TXString& name);

private:
    void OnChoice(int popup, bool withDefault);
    // Writes the owner's values (stored to it first when asked) as the named preset; false when the
    // file could not be written whole (the run log says why).
    bool WritePresetFile(const TXString& name, bool storeToOwner, TXString* error = nullptr);

    TXString fName;  // at most kMaxName bytes
};

// The popup bindings of a preset to an owner with preset combos (a framework dialog or a tab page); a
// preset without an owner does nothing. Instantiated for ExternalDialog and DialogTab.
template <class Owner>
class OwnedPreset : public CPreset {
public:
    void ClearPopup(int popup) override;
    int AddPopupEntry(int popup, const TXString* text) override;
    int AddPopupSeparator(int popup) override;
    void SelectPopupIndex(int popup, int index) override;
    void NotifyOwner() override;
    void TakeFromOwner() override;
    void DisablePopup(int popup) override;
    void SelectPopupText(int popup, const TXString& text) override;
    void GetPopupSelection(int popup, int& index, TXString& text) override;

protected:
    Owner* fOwner = nullptr;
};

// Binds a preset to a whole framework dialog.
class CDialogPreset : public OwnedPreset<ExternalDialog> {
public:
    void SetDialog(ExternalDialog* dialog) override { fOwner = dialog; }
    ExternalDialog* GetDialog() const { return fOwner; }

    void ApplyToOwner() override;
    void StoreToOwner() override;
};

// Binds a preset to one tab page.
class CDialogTabPreset : public OwnedPreset<DialogTab> {
public:
    void SetTab(DialogTab* tab) override { fOwner = tab; }
    DialogTab* GetTabPage() const { return fOwner; }

    void ApplyToOwner() override;
};

class PresetPopupFiller : public FilesInFolderProcessor {
public:
    PresetPopupFiller(CPreset& preset, int popup) : fPreset(preset), fPopup(popup) {}
    void ProcessFile(const TXString& name) override;
    virtual bool Accept(const TXString& /*name*/) { return true; }

private:
    CPreset& fPreset;
    int fPopup;
};
