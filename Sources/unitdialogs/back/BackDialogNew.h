#pragma once
// The back panel dialog of one cabinet unit (BackDialogNew) and of the document's back preset
// (BackDialogDocPref): five pages on the unit's back record and the back's fittings, a preset popup on
// "Backs" (default file "Back.txt"), the document-preset switch and the back's general fittings.
// The pages keep their own copies of the values; only OK writes them into the unit.

#include <cstdint>
#include <vector>

#include "dialogs/Preset.h"
#include "dialogs/TabbedDialog.h"
#include "dialogs/XPTabCtrl.h"

class BackDialogNew;
class CBackTab;
class CBackBoringTab;
class CNailerTab;
class CFinishedBackTab;
class CBackProductionTab;
class CabinetUnit;
class Extended2DPoly;

class CBackPreset : public CDialogPreset {
public:
    TXString GetFolder() override;
    TXString GetDefaultFileName() override;
    void ReadValues(LWFileReader& reader) override;
    void WriteValues(LWFileWriter& writer) override;
    TXString GetDocumentPresetName(const DocumentPrefData& defaults) override;
    bool UsesDocumentPreset(const DocumentPrefData& defaults) override;
    void MarkDocumentCategory(DocumentPresetMarks& marks) override;

private:
    BackDialogNew* Dialog() const;
};

// Base of the back dialog's pages: Enter and Escape act on the dialog, a change updates the page and
// then tells the dialog.
class CBackDialogTab : public DialogTab {
public:
    CBackDialogTab(int templateId, BackDialogNew* dialog);

    bool InitDialog() override { return false; }
    void OnOK() override;
    void OnCancel() override;
    void OnValueChanged() override;
    void UpdateControls() override;
    void EnableControls(bool /*enable*/) override {}

    // The page's own enable, show and redraw rules.
    virtual void UpdatePage() {}
    virtual void OnDocumentDefaultsChanged(bool /*useDefaults*/) {}

    BackDialogNew* GetBackDialog() const { return fBackDialog; }

protected:
    BackDialogNew* fBackDialog;
};

class BackDialogNew : public CTabbedDialog {
public:
    enum : int {
        kTemplate = 11104, kTabs = 10738, kFavoriteLabel = 10080, kPresetPopup = 6680, kPresetSave = 10458,
        kUseDocumentPreset = 10871, kFittings = 6853, kHelpField = 8998, kManualButton = 6646,
    };
    enum : int { kBackPage = 0, kNailerPage, kFinishedBackPage, kProductionPage, kConnectorPage };
    static constexpr int kPageTemplates[5] = {11102, 11106, 11105, 11108, 11103};

    BackDialogNew(IHost* hostContext, CWnd* parent, Extended2DPoly* outline, CabinetUnit* unit);
    ~BackDialogNew() override;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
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
    void DialogStringIdHook(int value) override { StringIdHook(18957, value); }

    virtual void SetOkHelpText();
    virtual void SetTexts();
    virtual void CreateConnectorPage();
    virtual void NotifyCurrentPage();
    virtual CBackBoringTab* GetConnectorPage() { return fConnectorPage; }

    void ApplyDocumentPreset();
    void ShowDocumentPresetName();
    void OnUseDocumentPreset();
    void OnPresetChoice();
    void OnFittings();
    // A back fitting of side 'A' is in the unit's list (the general fittings of the back).
    bool HasGeneralBackFittings() const;

    // ---- the pages' queries ----
    bool GetUseDocumentPreset() const { return fUseDocumentPreset; }
    int16_t GetBackKind() const;
    double GetTopDepth() const;
    double GetBottomDepth() const;
    double GetLeftDepth() const;
    double GetRightDepth() const;
    bool IsTopCaptured() const;
    bool IsBottomCaptured() const;
    double GetSetback() const;
    double GetRecessDistance() const;
    double GetBackWidth() const;
    double GetBackThickness() const;
    bool HasTopNailer() const;
    bool HasBottomNailer() const;
    double GetTopNailerRecessTop() const;
    double GetTopNailerRecessBack() const;
    double GetTopNailerRecessLeft() const;
    double GetTopNailerRecessRight() const;
    double GetBottomNailerRecessBottom() const;
    double GetBottomNailerRecessBack() const;
    double GetBottomNailerRecessLeft() const;
    double GetBottomNailerRecessRight() const;
    double GetTopNailerThickness() const;
    double GetBottomNailerThickness() const;
    bool HasFinishedBack() const;
    bool HasAnyBackPart() const;
    void EnableTab(int index, bool enable);
    void RefreshConnectorPage();
    void ResetConnectorHeights();

    CBackTab* GetBackPage() const { return fBackPage; }
    CNailerTab* GetNailerPage() const { return fNailerPage; }
    CFinishedBackTab* GetFinishedBackPage() const { return fFinishedBackPage; }
    CBackProductionTab* GetProductionPage() const { return fProductionPage; }
    Extended2DPoly* GetOutline() const { return fOutline; }
    CBackPreset& GetPreset() { return fPreset; }
    // The favourites a grooved back chosen without its groove takes one from, in turn: the document's back
    // preset, the default favourite, the back favourites by name.
    std::vector<TXString> GrooveFavouritePaths() const;

protected:
    void CreatePages();
    void SetHelpTexts();
    void LoadPresetPath(const TXString& path);

    MyTabCtrl fTabs;
    CBackPreset fPreset;
    CXButtonXP fFittingsButton;
    CXButtonXP fPresetSaveButton;
    bool fUseDocumentPreset = false;
    Extended2DPoly* fOutline;
    CBackTab* fBackPage = nullptr;
    CNailerTab* fNailerPage = nullptr;
    CFinishedBackTab* fFinishedBackPage = nullptr;
    CBackProductionTab* fProductionPage = nullptr;
    CBackBoringTab* fConnectorPage = nullptr;
    // The carcass corners as the dialog found them: a mitred back may mitre them at once, and Cancel
    // puts them back.
    char fCorners[4] = {'G', 'G', 'G', 'G'};
};

// Edits the named document back preset: "Save" writes the preset file, the unit is not touched.
class BackDialogDocPref : public BackDialogNew {
public:
    BackDialogDocPref(IHost* hostContext, CWnd* parent, const TXString& presetName, CabinetUnit* unit);

    bool InitDialog() override;
    void ResetPresetSelection() override {}
    void StoreValues() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    void SetOkHelpText() override;
    void SetTexts() override;
    void NotifyCurrentPage() override {}

    const TXString& GetPresetName() const { return fPresetName; }

private:
    TXString fPresetName;  // at most 255 bytes
};

// The main dialog's "Back..." button: true when the user confirmed. The caller keeps the fittings copy.
// On OK, hasBack (when given) says whether the dialog left any back part.
bool RunBackDialog(CabinetUnit& unit, Extended2DPoly* outline, CWnd* parent = nullptr, bool* hasBack = nullptr);
// The document preferences' back row: true when the user saved the preset.
bool RunBackDocPrefDialog(const TXString& presetName, CWnd* parent = nullptr);
