#pragma once
// The interior dialog of one cabinet unit ("Case...": InsideDialogNew) and of the document's interior
// preset (InsideDialogDocPref): five pages on the unit's carcass and interior, a preset popup on "Case"
// (default file "Case.txt"), the document-preset switch and the manual button. The pages keep their own
// copies of the values and ask each other through the dialog; only OK writes them into the unit.

#include "dialogs/Preset.h"
#include "dialogs/TabbedDialog.h"
#include "dialogs/XPTabCtrl.h"
#include "unitdialogs/interior/InsidePageQueries.h"

class CBeschlaegeTab;
class CabinetUnit;
class Extended2DPoly;
class InsideDialogNew;

class CInsidePreset : public CDialogPreset {
public:
    TXString GetFolder() override;
    TXString GetDefaultFileName() override;
    void ReadValues(LWFileReader& reader) override;
    void WriteValues(LWFileWriter& writer) override;
    TXString GetDocumentPresetName(const DocumentPrefData& defaults) override;
    bool UsesDocumentPreset(const DocumentPrefData& defaults) override;
    void MarkDocumentCategory(DocumentPresetMarks& marks) override;

private:
    InsideDialogNew* Dialog() const;
};

class InsideDialogNew : public CTabbedDialog, public InsidePageQueries {
public:
    enum : int {
        kTemplate = 11206, kTabs = 10741, kFavoriteLabel = 10080, kPresetPopup = 9042, kPresetSave = 10458,
        kUseDocumentPreset = 10871, kHelpField = 8998, kManualButton = 9041,
    };
    enum : int { kCasePage = 0, kStretcherPage, kFaceFramePage, kDrillingPage, kConnectorPage, kPageCount };

    InsideDialogNew(IHost* hostContext, CWnd* parent, CabinetUnit* unit, Extended2DPoly* outline);
    ~InsideDialogNew() override;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnPresetSave();
    bool InitDialog() override;
    void OnValueChanged() override;
    void ResetPresetSelection() override;
    void ReadControls() override;
    void ShowValues() override;
    void StoreValues() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    void LoadFromCabinet(CabinetUnit* unit) override;
    void SelectTab(int index) override;
    CXPTabCtrl* GetTabControl() override { return &fTabs; }

    // ---- what the pages ask ----
    CTabbedDialog& GetTabbedDialog() override { return *this; }
    Extended2DPoly* GetOutline() const override { return fOutline; }
    bool UsesDocumentDefaults() const override { return fUseDocumentPreset; }
    void OnStretcherToggled(int oldState, int newState, int otherState) override;

    CInsidePreset& GetPreset() { return fPreset; }
    CInsideDialogTab* GetPage(int index) const { return index >= 0 && index < kPageCount ? fPages[index] : nullptr; }

protected:
    virtual void SetTexts();
    virtual void SetOkHelpText();
    virtual void NotifyCurrentPage();
    void ApplyDocumentPreset();
    void OnUseDocumentPreset();
    void OnPresetChoice();

    MyTabCtrl fTabs;
    CInsidePreset fPreset;
    CXButtonXP fPresetSaveButton;
    bool fUseDocumentPreset = false;
    Extended2DPoly* fOutline;
    CInsideDialogTab* fPages[kPageCount] = {};
    CBeschlaegeTab* fConnectorPage = nullptr;
};

// Edits the named document interior preset: "Save" writes the preset file, the unit is not touched.
class InsideDialogDocPref : public InsideDialogNew {
public:
    InsideDialogDocPref(IHost* hostContext, CWnd* parent, const TXString& presetName, Extended2DPoly* outline,
                        CabinetUnit* unit);

    bool InitDialog() override;
    void ResetPresetSelection() override {}
    void StoreValues() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    void SelectTab(int index) override { CTabbedDialog::SelectTab(index); }

    const TXString& GetPresetName() const { return fPresetName; }

protected:
    void SetTexts() override;
    void SetOkHelpText() override;

private:
    TXString fPresetName;  // at most 255 bytes
};

// The path of a named interior preset: the default file for "Default Favorite" (or no name).
TXString InteriorPresetPath(const TXString& name);
// The dialog on the unit: true when the user confirmed. The caller keeps the fittings copy.
bool RunInsideDialog(CabinetUnit& unit, Extended2DPoly* outline, CWnd* parent = nullptr);
// The main dialog's "Case...": the connectors page changes the fittings at once, so Cancel puts the list
// back as it was, in its order.
bool RunInsideDialogKeepingFittings(CabinetUnit& unit, Extended2DPoly* outline, CWnd* parent = nullptr);
// The document preferences' interior row: true when the user saved the preset.
bool RunInsideDocPrefDialog(const TXString& presetName, CWnd* parent = nullptr);
