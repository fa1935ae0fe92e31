#pragma once
// The preset popup of layout dialogs: one popup item filled with the presets of a folder below
// "Favorites" and the fixed entries "'None'", "Default Favorite" and "Edit Favorites..."; a choice
// loads the preset through the subclass and the name of the preset in use is remembered.

#include <cstdint>

#include "core/files/FolderWalks.h"
#include "sdk/TXString.h"

class LayoutManagerDialog;

class VorgabePopup {
public:
    VorgabePopup() = default;
    virtual ~VorgabePopup() = default;

    virtual bool Accept(const TXString& /*fileName*/) { return true; }
    virtual void Fill(const TXString& folder, bool separators, bool withDefault);
    virtual void Refill(const TXString& unused);
    virtual void EditFavorites();
    virtual bool LoadPreset(const TXString& /*fileName*/) { return false; }
    virtual bool LoadDefault() { return false; }

    void SetDialogItem(LayoutManagerDialog* dialog, int16_t item)
    {
        fDialog = dialog;
        fItem = item;
    }
    void SetFolder(const TXString& folder) { fFolder = folder; }
    const TXString& GetFolder() const { return fFolder; }
    const TXString& GetCurrentName() const { return fCurrentName; }
    void AddEntry(const TXString& text);
    void AddSeparator() { AddEntry("-"); }
    void FillPresets(const TXString& folder);
    void FillWithEdit(const TXString& folder, bool separators);
    void FillWithDefaultAndEdit(const TXString& folder, bool separators);
    void OnChoice();
    void RunEditFavorites() { EditFavorites(); }
    int16_t GetEntryCount() const { return fCount; }

protected:
    LayoutManagerDialog* fDialog = nullptr;
    int16_t fItem = 0;
    int16_t fCount = 0;
    TXString fCurrentName;
    TXString fFolder;
};

class VorgabePopupFiller : public FilesInFolderProcessor {
public:
    explicit VorgabePopupFiller(VorgabePopup& popup) : fPopup(popup) {}
    void ProcessFile(const TXString& name) override;
    virtual bool Accept(const TXString& name) { return fPopup.Accept(name); }

private:
    VorgabePopup& fPopup;
};
