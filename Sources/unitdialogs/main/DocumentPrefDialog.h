#pragma once
// "Document Presets...": per area of a cabinet unit whether the document preset is on and which preset
// it names. OK stores the document defaults record and applies the touched areas to every unit that
// follows the document defaults.

#include <array>
#include <cstdint>
#include <memory>

#include "cabinet/object/DetailDialogIds.h"
#include "cabinet/object/DocumentDefaultsApplier.h"
#include "dialogs/ExternalDialog.h"
#include "dialogs/Preset.h"
#include "sdk/MCObjectHandle.h"

class DocumentPrefData;
class DocumentPrefDialog;

class DocumentPrefPreset : public CDialogPreset {
public:
    TXString GetFolder() override;
    TXString GetDefaultFileName() override;
    void ReadValues(LWFileReader& reader) override;
    void WriteValues(LWFileWriter& writer) override;
};

class DocumentPrefDialog : public ExternalDialog {
public:
    static constexpr int kTemplate = 11129;
    static constexpr int kPresetPopup = 7602;
    static constexpr int kManualButton = 7568;
    static constexpr int kRowCount = 10;
    struct Row {
        int check;
        int picture;
        int combo;
        int edit;
        int slot;
        int change;
        int folderName;  // 12000 name id of the preset folder
    };
    static const std::array<Row, kRowCount>& Rows();

    DocumentPrefDialog(IHost* hostContext, CWnd* parent);
    ~DocumentPrefDialog() override;

    void OnOK() override;
    bool InitDialog() override;
    void OnValueChanged() override;
    void ResetPresetSelection() override;
    void ReadControls() override;
    void ShowValues() override;
    void ShowAllValues() override { ShowValues(); UpdateControls(); }
    void StoreValues() override;
    void UpdateControls() override;

    void ReadPresetValues(LWFileReader& reader);
    void WritePresetValues(LWFileWriter& writer);

    DocumentPrefData& GetData() { return *fData; }
    const DocumentDefaultsChanges& GetChanges() const { return fChanges; }

private:
    void OnRowChanged(const Row& row);
    void OnEdit(const Row& row);

    DocumentPrefPreset fPreset;
    std::unique_ptr<DocumentPrefData> fData;
    DocumentDefaultsChanges fChanges;
    CXButtonXP fPresetSaveButton;
};

// Runs the dialog on the host's main window; true whatever the user chose.
bool RunDocumentPrefDialog();
// The menu command: the document's preparation, then the dialog. Answers the command result (1).
int32_t DocumentPresetsCommand();
