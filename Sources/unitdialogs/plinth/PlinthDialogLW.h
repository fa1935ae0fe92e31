#pragma once
// The plinth dialog of one cabinet unit (PlinthDialogLW) and of the document's plinth preset
// (PlinthDialogLWDocPref): the "Plinth" page (pieces, corners, heights, set-backs, thicknesses, kick
// panel, notches, centre supports) and the "Fittings" page (wooden pins, levellers, the clip groove), a
// preset popup on "Plinths" (default file "Plinth.txt"), the document-preset switch and the plinth's
// general fittings. The plinth page keeps the current, unsaved plinth state; OK writes it into the unit.
// The fittings page changes the unit's fitting list at once: a caller that edits a unit keeps a copy of
// the plinth's fittings and puts it back on Cancel.

#include <cstdint>

#include "dialogs/Preset.h"
#include "dialogs/TabbedDialog.h"
#include "dialogs/XPTabCtrl.h"

class CabinetUnit;
class Extended2DPoly;
class PlinthDialogLW;
class PlinthFittingsTab;
class PlinthPlinthTab;

class PlinthLWPreset : public CDialogPreset {
public:
    TXString GetFolder() override;
    TXString GetDefaultFileName() override;
    void ReadValues(LWFileReader& reader) override;
    void WriteValues(LWFileWriter& writer) override;
    TXString GetDocumentPresetName(const DocumentPrefData& defaults) override;
    bool UsesDocumentPreset(const DocumentPrefData& defaults) override;
    void MarkDocumentCategory(DocumentPresetMarks& marks) override;

private:
    PlinthDialogLW* Dialog() const;
};

// Base of both plinth pages: Enter and Escape act on the dialog, a change updates the page and then
// tells the dialog.
class PlinthDialogTab : public DialogTab {
public:
    PlinthDialogTab(int templateId, PlinthDialogLW* dialog);

    bool InitDialog() override { return false; }
    void OnOK() override;
    void OnCancel() override;
    void OnValueChanged() override;
    void UpdateControls() override;
    void EnableControls(bool /*enable*/) override {}
    virtual void UpdateControlStates() {}
    virtual void DocumentPresetChanged(bool /*useDocumentPreset*/) {}

    PlinthDialogLW* GetPlinthDialog() const { return fPlinthDialog; }

protected:
    PlinthDialogLW* fPlinthDialog;
};

class PlinthDialogLW : public CTabbedDialog {
public:
    enum : int {
        kTemplate = 11233, kTabs = 10743, kFavoriteLabel = 10080, kPresetPopup = 10068, kPresetSave = 10458,
        kUseDocumentPreset = 10871, kFittings = 6853, kHelpField = 8998, kManualButton = 10060,
    };
    enum : int { kPlinthPage = 0, kFittingsPage = 1 };

    PlinthDialogLW(IHost* hostContext, CWnd* parent, Extended2DPoly* outline, CabinetUnit* unit);
    ~PlinthDialogLW() override;

    bool OnInitDialog() override;
    void OnOK() override;
    bool InitDialog() override;
    void OnValueChanged() override { ResetPresetSelection(); }
    void ResetPresetSelection() override;
    void ReadControls() override;
    void ShowValues() override;
    void StoreValues() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    void LoadFromCabinet(CabinetUnit* unit) override;
    void SelectTab(int index) override;
    CXPTabCtrl* GetTabControl() override { return &fTabs; }

    virtual void SetOkHelpText();
    virtual void SetControlTexts();
    virtual void PassDocumentPresetFlagToTab();

    void LoadDocumentPreset();
    void OnUseDocumentPreset();
    void OnPresetChoice();
    void OnFittings();

    // ---- what the pages and the callers ask ----
    CabinetUnit* GetUnit() const { return GetCabinetUnit(); }
    Extended2DPoly* GetOutline() const { return fOutline; }
    bool UsesDocumentPreset() const { return fUseDocumentPreset; }
    bool HasPlinth() const;
    bool IsSidesToFloor() const;
    bool IsFrontBuilt() const;
    bool IsBackBuilt() const;
    bool IsLeftBuilt() const;
    bool IsRightBuilt() const;
    bool HasCenterSupports() const;
    // 0 back-left, 1 back-right, 2 front-right, 3 front-left.
    int16_t GetCornerState(int corner) const;
    int GetFrontLeftCornerBitmap() const;
    int GetFrontRightCornerBitmap() const;
    int GetBackLeftCornerBitmap() const;
    int GetBackRightCornerBitmap() const;
    double GetPlinthHeight() const;
    double GetFrontThickness() const;
    double GetBackThickness() const;
    double GetLeftThickness() const;
    double GetRightThickness() const;
    double GetRightRecess() const;
    double GetLeftRecess() const;
    double GetFrontRecess() const;
    double GetBackRecess() const;
    // The thinnest thickness of the built pieces; 1e100 when none is built.
    double GetThinnestBuiltThickness() const;
    bool HasPlinthFittings() const;

    PlinthPlinthTab* GetPlinthPage() const { return fPlinthPage; }
    PlinthFittingsTab* GetFittingsPage() const { return fFittingsPage; }
    PlinthLWPreset& GetPreset() { return fPreset; }

protected:
    void CreatePages();
    void SetHelpTexts();

    MyTabCtrl fTabs;
    PlinthLWPreset fPreset;
    CXButtonXP fFittingsButton;
    CXButtonXP fPresetSaveButton;
    Extended2DPoly* fOutline;
    PlinthPlinthTab* fPlinthPage = nullptr;
    PlinthFittingsTab* fFittingsPage = nullptr;
    bool fUseDocumentPreset = false;
};

// Edits the named document plinth preset: "Save" writes the preset file, the unit is not touched.
class PlinthDialogLWDocPref : public PlinthDialogLW {
public:
    PlinthDialogLWDocPref(IHost* hostContext, CWnd* parent, const TXString& presetName, CabinetUnit* unit);

    bool InitDialog() override;
    void ResetPresetSelection() override {}
    void StoreValues() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    void SetOkHelpText() override;
    void SetControlTexts() override;
    void PassDocumentPresetFlagToTab() override {}

    const TXString& GetPresetName() const { return fPresetName; }

private:
    TXString fPresetName;  // at most 255 bytes
};

// The main dialog's "Plinth...": true when the user confirmed. The caller keeps the fittings copy.
// On OK, hasPlinth (when given) takes whether the confirmed state has a plinth at all.
bool RunPlinthDialog(CabinetUnit& unit, Extended2DPoly* outline, CWnd* parent = nullptr, bool* hasPlinth = nullptr);
// The document preferences' plinth row: true when the user saved the preset.
bool RunPlinthDocPrefDialog(const TXString& presetName, CWnd* parent = nullptr);
