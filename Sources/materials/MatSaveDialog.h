#pragma once
// Asks for the name under which the current settings of a dialog are saved as a favourite, or
// whether they become the folder's default favourite. It only asks; the caller writes the file.

#include <cstdint>
#include <functional>

#include "dialogs/ExternalDialog.h"
#include "dialogs/Preset.h"

class MatSaveDialog : public ExternalDialog {
public:
    enum : int {
        kTemplate = 11225, kNames = 9771, kNameLabel = 9938, kAsDefault = 6508, kNote = 7731, kHelpField = 8998,
        kManual = 9769
    };

    MatSaveDialog(IHost* hostContext, const TXString& existingName, const TXString* proposedName,
                  const TXString& folder);
    explicit MatSaveDialog(IHost* hostContext);

    bool InitDialog() override;
    bool HasInputError() override;
    void StoreValues() override;
    void UpdateControls() override;
    virtual void AddDefaultHelp();
    virtual void FillNames();

    void ClearAllUnitsNote() { fAllUnitsNote = 0; }
    // The caller's own rule for a typed name (its files' names); a name it refuses keeps the dialog open
    // with the alert, as every refused name does.
    void SetNameCheck(std::function<bool(const TXString&)> check) { fNameCheck = std::move(check); }
    const TXString& GetName() const { return fTypedName; }
    int GetSaveAsDefault() const { return fSaveAsDefault; }
    bool IsExistingName(const TXString& text) const { return !fExistingName.IsEmpty() && text == fExistingName; }

protected:
    // The preset names of the folder (with the default favourite or without), then the proposed name.
    void FillNamesFrom(bool withDefault);
    void OnAsDefaultClicked();
    void OnNameChosen();

    CDialogPreset fPreset;
    TXString fFolder;
    TXString fExistingName;
    const TXString* fProposedName = nullptr;
    TXString fTypedName;
    TXString fRememberedName;
    uint8_t fDefault = 0;
    uint8_t fAllUnitsNote = 1;
    int fSaveAsDefault = 0;
    std::function<bool(const TXString&)> fNameCheck;
};

class MatSaveDialogWithoutSaveAsDefault : public MatSaveDialog {
public:
    using MatSaveDialog::MatSaveDialog;
    void UpdateControls() override;
    void AddDefaultHelp() override {}
    void FillNames() override;
};

// Registers the save dialog and the favourites management dialog with the presets of the dialog base.
void InstallFavouriteDialogs();
