#pragma once
// The front-design preferences: the tabbed dialog in which the defaults that new dividers, face frames and
// handles of the front editor take are edited (FrontEditPrefDialogLW), its presets in
// "FrontDesignPresets" (default "FrontDesignPreset.txt"), the variant that edits the document's named
// front-design preset (FrontEditPrefDialogDocPref), and the base of its pages. Only OK of the plain
// dialog changes FELWPreferences; the DocPref variant writes the named preset file and nothing else.

#include <cstdint>

#include "dialogs/Preset.h"
#include "dialogs/TabbedDialog.h"
#include "dialogs/XPTabCtrl.h"
#include "materials/MaterialPopup.h"
#include "model/unit/FittingList.h"

class CabinetUnit;
class FrontEditPrefDialogLW;

class CFEPrefLWPreset : public CDialogPreset {
public:
    void SetDialog(ExternalDialog* dialog) override;
    TXString GetFolder() override;
    bool UsesDocumentPreset(const DocumentPrefData& defaults) override;
    void ReadValues(LWFileReader& reader) override;
    void WriteValues(LWFileWriter& writer) override;
    TXString GetDefaultFileName() override;
    TXString GetDocumentPresetName(const DocumentPrefData& defaults) override;
    void MarkDocumentCategory(DocumentPresetMarks& marks) override;

private:
    FrontEditPrefDialogLW* fPrefDialog = nullptr;
};

// A page of the preferences dialog: its values come from FELWPreferences when it is built and go back
// there on OK; Enter and Escape act on the whole dialog.
class CFEPLWDialogTab : public DialogTab {
public:
    // partKind: the page's part-kind index, -1 for every part kind.
    CFEPLWDialogTab(int templateId, int32_t partKind, FrontEditPrefDialogLW* dialog);
    ~CFEPLWDialogTab() override;

    bool InitDialog() override { return false; }
    void OnOK() override;
    void OnCancel() override;
    // ReadControls, then the values into FELWPreferences.
    void StoreValues() override;

    virtual void EditPartKind();
    virtual void FillMaterialPopup(int16_t controlId);
    virtual void InitValues() { LoadFromPreferences(); }
    virtual void LoadFromPreferences() {}
    virtual void StoreToPreferences() {}
    // A part-kind name as the preferences keep it: at most 63 characters.
    static TXString CutPartKindName(const TXString& name);
    // The edit field that shows the distance of a side on the pages with connectors.
    static int GetDistanceEditId(char side);

    // The fitting families of a page's preset, in the order they are written.
    enum FittingFamily { kConnectors, kDowels, kBolts, kSockets, kCoverCaps };
    static constexpr FittingFamily kFittingFamilies[] = {kConnectors, kDowels, kBolts, kSockets, kCoverCaps};
    // The page's fittings of one side as preset keys, family by family.
    void SaveFittings(LWFileWriter& writer, const TXString& suffix, char side);
    void SaveFittingFamily(LWFileWriter& writer, FittingFamily family, const TXString& suffix, char side);
    // The source side's records copied to the target side unless it has records already; the target
    // distance field shows the source's.
    void CopyConnectorsToSide(char source, char target, int sourceEdit, int targetEdit);
    // With a top board only: to 'l' unless the source is 'l', then to 'r' unless it is 'r'.
    void CopyConnectorsToOtherSides(char source, int sourceEdit, int targetEdit);

    FrontEditPrefDialogLW* GetPrefDialog() const { return fPrefDialog; }
    CabinetUnit* GetUnit() const;
    bool DialogUsesDocumentPreset() const;
    FittingList& GetFittings() { return fFittings; }
    int32_t GetPartKind() const { return fPartKind; }

protected:
    FittingList fFittings;
    MaterialPopup fMaterialPopup;
    FrontEditPrefDialogLW* fPrefDialog;
    int32_t fPartKind;
};

class FrontEditPrefDialogLW : public CTabbedDialog {
public:
    enum : int {
        kTemplate = 11200, kTabs = 8635, kFavoriteLabel = 10080, kPresetPopup = 8152, kPresetSave = 10458,
        kUseDocumentPreset = 10871, kHelpField = 8998, kManualButton = 8151,
    };
    // The pages in tab order; the colours page only with Shift and Alt held as the dialog opens.
    enum Page : int {
        kPartitionPage, kShelfPage, kFixedShelfPage, kStopPage, kStretcherPage, kFramePage, kHandlePage,
        kColoursPage, kPageCount
    };

    // straightTop: the partition page forces a straight top.
    FrontEditPrefDialogLW(IHost* hostContext, CWnd* parent, CabinetUnit* unit, bool straightTop);
    ~FrontEditPrefDialogLW() override;

    bool OnInitDialog() override;
    bool InitDialog() override;
    void OnOK() override;
    void ReadControls() override;
    void ShowValues() override;
    void StoreValues() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    CXPTabCtrl* GetTabControl() override { return &fTabs; }

    virtual void SetControlTexts();
    void LoadDocumentPreset();
    void OnUseDocumentPreset();

    bool UsesDocumentPreset() const { return fUseDocumentPreset; }
    bool ForcesStraightTop() const { return fStraightTop; }
    CFEPrefLWPreset& GetPreset() { return fPreset; }
    // The page of the tab, null when the dialog has none there (the colours page without Shift and Alt).
    DialogTab* GetPage(Page page) const { return fPages[page]; }

protected:
    void CreatePages();
    void ShowTabValues();

    MyTabCtrl fTabs;
    CXButtonXP fPresetSaveButton;
    CFEPrefLWPreset fPreset;
    bool fUseDocumentPreset = false;
    bool fStraightTop = false;
    DialogTab* fPages[kPageCount] = {};
};

// Edits the document's named front-design preset: "Save" writes it; FELWPreferences stays as it was.
class FrontEditPrefDialogDocPref : public FrontEditPrefDialogLW {
public:
    FrontEditPrefDialogDocPref(IHost* hostContext, CWnd* parent, const TXString& presetName, CabinetUnit* unit);

    bool InitDialog() override;
    void StoreValues() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    void SetControlTexts() override;

    const TXString& GetPresetName() const { return fPresetName; }

private:
    TXString fPresetName;
};

// The Division page's "Preferences...": true when the user confirmed.
bool RunFrontEditPrefDialog(CabinetUnit* unit, bool straightTop, CWnd* parent = nullptr);
// The document preferences' front-design row: true when the user saved the preset.
bool RunFrontEditPrefDocPrefDialog(const TXString& presetName, CWnd* parent = nullptr);
