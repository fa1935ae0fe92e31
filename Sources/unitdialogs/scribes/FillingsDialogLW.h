#pragma once
// The scribes dialog of one cabinet unit (FillingsDialogLW) and of the document's scribes preset
// (FillingsDialogLWDocPref): the side scribes and double panels, the top scribe with its cornice scribes
// and the wood strips on tab pages, a preset popup on "Scribes" (default file "Scribes.txt"), the
// document-preset switch and the scribes' general fittings. The pages keep the unsaved values; OK writes
// them into the unit's scribes record. "Fittings..." edits the unit's fittings at once, so the dialog keeps
// a copy of the scribe fittings and puts it back on Cancel.

#include <cstdint>

#include "dialogs/Preset.h"
#include "dialogs/TabbedDialog.h"
#include "dialogs/XPTabCtrl.h"
#include "model/unit/FittingList.h"

class CabinetUnit;
class CBlendenDSTab;
class CBlendenKranzTab;
class CBlendenLeistenTab;
class Extended2DPoly;
class FillingsDialogLW;
class FillingsRecord;

// The unit's scribes record; null without unit or scribes model.
FillingsRecord* ScribesRecordOf(CabinetUnit* unit);

class CFillingsPresetLW : public CDialogPreset {
public:
    TXString GetFolder() override;
    TXString GetDefaultFileName() override;
    void ReadValues(LWFileReader& reader) override;
    void WriteValues(LWFileWriter& writer) override;
    TXString GetDocumentPresetName(const DocumentPrefData& defaults) override;
    bool UsesDocumentPreset(const DocumentPrefData& defaults) override;
    void MarkDocumentCategory(DocumentPresetMarks& marks) override;

private:
    FillingsDialogLW* Dialog() const;
};

// Base of the scribes pages: Enter and Escape act on the dialog, a change updates the page and then
// tells the dialog.
class CBlendenDialogTab : public DialogTab {
public:
    CBlendenDialogTab(int templateId, FillingsDialogLW* dialog);

    bool InitDialog() override { return false; }
    void OnOK() override;
    void OnCancel() override;
    void OnValueChanged() override;
    void UpdateControls() override;
    void EnableControls(bool /*enable*/) override {}
    virtual void UpdatePage() {}
    virtual void OnDocumentDefaultsChanged(bool /*useDocumentPreset*/) {}
    CabinetUnit* GetTabbedUnit() const;
    bool UsesDocumentPreset() const;
    virtual bool HasLeftScribe() const { return false; }
    virtual bool HasRightScribe() const { return false; }
    virtual bool HasTopScribe() const { return false; }

    FillingsDialogLW* GetFillingsDialog() const { return fFillingsDialog; }

protected:
    FillingsDialogLW* fFillingsDialog;
};

class FillingsDialogLW : public CTabbedDialog {
public:
    enum : int {
        kTemplate = 11184, kTabs = 10740, kFavoriteLabel = 10080, kPresetPopup = 8568, kPresetSave = 10458,
        kUseDocumentPreset = 10871, kFittings = 6853, kHelpField = 8998, kManualButton = 8563,
    };
    enum : int { kScribePage = 0, kCornicePage = 1, kStripPage = 2 };

    FillingsDialogLW(IHost* hostContext, CWnd* parent, Extended2DPoly* outline, CabinetUnit* unit);
    ~FillingsDialogLW() override;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool InitDialog() override;
    // A change on a page keeps the chosen preset in the popup.
    void ResetPresetSelection() override {}
    void ReadControls() override;
    bool HasInputError() override;
    void ShowValues() override;
    void StoreValues() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    void LoadFromCabinet(CabinetUnit* unit) override;
    CXPTabCtrl* GetTabControl() override { return &fTabs; }

    virtual void SetOkHelpText();
    virtual void SetTexts();

    void ApplyDocumentPreset();
    void ShowDocumentPresetName();
    void OnUseDocumentPreset();
    void OnPresetChoice();
    void OnFittings();

    // ---- what the pages ask ----
    bool GetUseDocumentPreset() const { return fUseDocumentPreset; }
    CabinetUnit* GetUnit() const { return fUnit; }
    Extended2DPoly* GetOutline() const { return fOutline; }
    int16_t GetLeftScribePosition() const;
    int16_t GetRightScribePosition() const;
    // The cornice page's current state.
    int16_t GetTopScribePosition() const;
    bool IsTopScribeOn() const;
    bool HasLeftCornice() const;
    bool HasRightCornice() const;
    bool IsFrontLeftFixM() const;
    bool IsFrontRightFixM() const;
    bool IsFrontLeftFixI() const;
    bool IsFrontRightFixI() const;
    void RefreshLeftSide();
    void RefreshRightSide();
    void CheckDoublePanelTops();

    CBlendenDSTab* GetScribePage() const { return fScribePage; }
    CBlendenKranzTab* GetCornicePage() const { return fCornicePage; }
    CBlendenLeistenTab* GetStripPage() const { return fStripPage; }
    CFillingsPresetLW& GetPreset() { return fPreset; }

protected:
    void CreatePages();
    void SetHelpTexts();
    void RestoreFittings();

    MyTabCtrl fTabs;
    CFillingsPresetLW fPreset;
    CXButtonXP fFittingsButton;
    CXButtonXP fPresetSaveButton;
    CabinetUnit* fUnit;
    Extended2DPoly* fOutline;
    CBlendenDSTab* fScribePage = nullptr;
    CBlendenKranzTab* fCornicePage = nullptr;
    CBlendenLeistenTab* fStripPage = nullptr;
    bool fUseDocumentPreset = false;
    // The unit's fittings as they were when the dialog opened ("Fittings..." changes only the FILL ones).
    FittingList fFittingsCopy;
    bool fHasFittingsCopy = false;
};

// Edits the named document scribes preset: "Save" writes the preset file, the unit is not touched.
class FillingsDialogLWDocPref : public FillingsDialogLW {
public:
    FillingsDialogLWDocPref(IHost* hostContext, CWnd* parent, const TXString& presetName, Extended2DPoly* outline,
                            CabinetUnit* unit);

    bool InitDialog() override;
    void OnValueChanged() override {}
    void StoreValues() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    void SetOkHelpText() override;
    void SetTexts() override;

    const TXString& GetPresetName() const { return fPresetName; }

private:
    TXString fPresetName;  // at most 255 bytes
};

// The callers' runs: true when the user confirmed.
bool RunFillingsDialog(CabinetUnit& unit, Extended2DPoly* outline, CWnd* parent = nullptr);
bool RunFillingsDocPrefDialog(const TXString& presetName, CWnd* parent = nullptr);
// The cabinet command's carry-over after OK: another selected cabinet takes the unit's scribes record and its
// scribe fittings (the FILL ones) in place of its own; its other fittings stay.
void CopyScribes(CabinetUnit& from, CabinetUnit& to);
