#pragma once
// The material dialog of a unit (dialog 11228, "Construction..."): the unit's unit groups and the user's
// custom unit groups at the left, the pages that edit the selected groups at the right, material
// favourites and the document's material preset above. OK writes the unit groups into the unit (material
// entries, textures, part thicknesses); Cancel gives the unit back its material entries as they were.
// Pages the program does not have yet are left out: the lists then hand no page their groups.

#include <cstdint>
#include <functional>
#include <memory>

#include "dialogs/Preset.h"
#include "dialogs/TabbedDialog.h"
#include "dialogs/XButtonXP.h"
#include "dialogs/XPTabCtrl.h"
#include "model/partlists/ConstructionGroups.h"
#include "sdk/TXString.h"
#include "ui/Mfc.h"

class CabinetUnit;
class CMatDialogTab;
class CMatFertigungTab;
class CMatHatchTab;
class CMatMaterialTab;
class CMatTexturTab;
class CustomUnitGroupsViewAdapter;
class IHost;
class MaterialDialogLW;
class MyCustomUnitGroupsEditor;
class MyUnitGroupsEditor;
class UnitGroupsFilter;
class UnitGroupsViewAdapter;

// Material favourites: folder "Materials", default file "Material.txt".
class CMaterialLWPreset : public CDialogPreset {
public:
    void SetDialog(ExternalDialog* dialog) override;
    TXString GetFolder() override;
    TXString GetDefaultFileName() override;
    void ReadValues(LWFileReader& reader) override;
    void WriteValues(LWFileWriter& writer) override;
    TXString GetDocumentPresetName(const DocumentPrefData& defaults) override;
    bool UsesDocumentPreset(const DocumentPrefData& defaults) override;
    void MarkDocumentCategory(DocumentPresetMarks& marks) override;

private:
    MaterialDialogLW* fMaterialDialog = nullptr;
};

// A list of the dialog whose Ctrl+A is the dialog's.
class UnitGroupListCtrl : public CListCtrl {
public:
    UnitGroupListCtrl();
    std::function<void()> onSelectAll;
};

class MaterialDialogLW : public CTabbedDialog {
public:
    static constexpr int32_t kTemplateId = 11228;
    static constexpr intptr_t kOK = 1;
    static constexpr intptr_t kCancel = 2;
    enum : int {
        kTabs = 9898, kFavoriteLabel = 10996, kFavorites = 9747, kSaveButton = 10458, kUseDocumentPreset = 10871,
        kDescription = 9555, kFilter = 10864, kUnitGroupList = 6768, kCustomList = 7388, kAddButton = 6449,
        kDeleteButton = 10222, kManualButton = 9897, kHelpField = 8998, kDescriptionFrame = 6576,
    };

    // The editors start on the start group with the thickness (restricted to that part kind when its id is
    // not -1); the group to select is selected when the dialog shows its values.
    MaterialDialogLW(IHost* hostContext, CWnd* parent, CabinetUnit* unit, const ConstructionGroupRef& startGroup,
                     const ConstructionGroupRef& groupToSelect, double thickness);
    // The filter form: the standard list shows what the named filter lets through.
    MaterialDialogLW(IHost* hostContext, CWnd* parent, CabinetUnit* unit, const TXString& unitGroupFilter);
    // The same with a filter of the program's own (owned from then on), such as the front groups'.
    MaterialDialogLW(IHost* hostContext, CWnd* parent, CabinetUnit* unit, std::unique_ptr<UnitGroupsFilter> filter);
    // The plain form: the filter remembered in "MaterialDialogLW.txt".
    MaterialDialogLW(IHost* hostContext, CWnd* parent, CabinetUnit* unit);
    ~MaterialDialogLW() override;

    // Runs modally; 1 for OK.
    intptr_t DoModal() override;

    bool OnInitDialog() override;
    bool InitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void ReadControls() override;
    void ShowAllValues() override;
    void ShowValues() override;
    void StoreValues() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    using CTabbedDialog::ReadPreferences;
    using CTabbedDialog::WritePreferences;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void SelectTab(int index) override;
    CXPTabCtrl* GetTabControl() override { return &fTabs; }

    virtual void OnUnitGroupsSelectionChanged();
    virtual void OnCustomUnitGroupsSelectionChanged();
    virtual void OnSavePreset();
    virtual void OnPresetChosen();
    virtual void OnFilterChosen();
    virtual void OnUseDocumentPresetClicked();
    virtual void OnAddCustomUnitGroup();
    virtual void OnDeleteCustomUnitGroups();
    virtual void SetTexts();
    virtual void SetHelpTexts();
    virtual void CreateTabs();
    virtual void FillPopups();
    virtual void AttachButtons();
    virtual void NotifyTabOfDocumentPreset();
    virtual void ReadDialogPreferences();
    virtual void WriteDialogPreferences();

    void EnableFilter(bool enable) { EnableItem(kFilter, enable); }
    // After OK: the group chosen in the dialog and its thickness (0 when none was chosen).
    const ConstructionGroupRef& GetChosenGroup() const { return fChosenGroup; }
    double GetChosenThickness() const;
    bool UsesDocumentPreset() const { return fUseDocumentPreset; }
    int16_t GetSelectedUnitGroupCount();
    CListCtrl* GetListControl(int16_t id);
    CabinetUnit* GetUnit() const { return fUnit; }
    CMatMaterialTab* GetMaterialTab() const { return fMaterialTab; }
    CMatTexturTab* GetTexturePage() const { return fTexturePage; }
    CMatHatchTab* GetHatchPage() const { return fHatchPage; }
    CMatFertigungTab* GetProductionPage() const { return fProductionPage; }
    // The production settings (NC macros and formatting) of every unit group, for production favourites.
    void ReadProductionPreset(LWFileReader& reader);
    void WriteProductionPreset(LWFileWriter& writer);
    MyUnitGroupsEditor* GetUnitGroupsEditor() const { return fEditor.get(); }
    MyCustomUnitGroupsEditor* GetCustomEditor() const { return fCustomEditor.get(); }

    // A dialog that runs in place of this one (tests of the callers); an empty runner runs the dialog.
    using Runner = std::function<intptr_t(MaterialDialogLW&)>;
    static void SetRunner(Runner runner);
    // What a runner reads and answers.
    const ConstructionGroupRef& GetStartGroup() const { return fRestrictTo; }
    const ConstructionGroupRef& GetGroupToSelect() const { return fInitialGroup; }
    double GetThickness() const { return fThickness; }
    void SetChosen(const ConstructionGroupRef& group, double thickness)
    {
        fChosenGroup = group;
        fRunnerThickness = thickness;
    }

protected:
    void Init(CabinetUnit* unit, const ConstructionGroupRef& restrictTo, const ConstructionGroupRef& initialGroup,
              double thickness);
    void SelectDocumentPreset();
    void ShowDocumentPresetName();
    // The filter of the name the popup or the preference file gives; the caller owns it.
    UnitGroupsFilter* MakeFilter(const TXString& name);
    static bool ExactlyOneObjectSelected();

    MyTabCtrl fTabs;
    CXButtonXP fSaveButton;
    CMaterialLWPreset fPreset;
    TXString fDescription;
    ConstructionGroupRef fChosenGroup;
    UnitGroupListCtrl fUnitGroupList, fCustomList;
    std::unique_ptr<UnitGroupsViewAdapter> fView;
    std::unique_ptr<CustomUnitGroupsViewAdapter> fCustomView;
    std::unique_ptr<MyUnitGroupsEditor> fEditor;
    std::unique_ptr<MyCustomUnitGroupsEditor> fCustomEditor;
    ConstructionGroupRef fInitialGroup;
    ConstructionGroupRef fRestrictTo;
    double fThickness = 0;
    bool fUseDocumentPreset = false;
    TXString fFilterName;
    CMatMaterialTab* fMaterialTab = nullptr;
    CMatTexturTab* fTexturePage = nullptr;
    CMatHatchTab* fHatchPage = nullptr;
    CMatFertigungTab* fProductionPage = nullptr;
    CabinetUnit* fUnit = nullptr;
    double fRunnerThickness = 0;
    bool fRunnerChose = false;
};

// The material dialog on a material favourite that serves as a document default: the favourite is loaded
// rather than chosen, and OK ("Save") writes the dialog's values back into it.
class MaterialDialogLWDocPref : public MaterialDialogLW {
public:
    MaterialDialogLWDocPref(IHost* hostContext, CWnd* parent, const TXString& favoriteName, CabinetUnit* unit);
    bool InitDialog() override;
    void UpdateControls() override;
    void SetTexts() override;
    void StoreValues() override;
    const TXString& GetFavoriteName() const { return fFavoriteName; }

private:
    TXString fFavoriteName;  // at most 256 bytes
};

// The materials row of the document presets: edits the named material favourite on a scratch unit; true
// when the user saved.
bool RunMaterialDocPrefDialog(const TXString& favoriteName, CWnd* parent = nullptr);

// The material dialog of the custom unit groups of a selection: the caller's filter is neither replaced
// by the remembered one nor remembered, and cannot be changed.
class MaterialDialogCustomUnitGroups : public MaterialDialogLW {
public:
    MaterialDialogCustomUnitGroups(IHost* hostContext, CWnd* parent, CabinetUnit* unit, const TXString& unitGroupFilter);
    MaterialDialogCustomUnitGroups(IHost* hostContext, CWnd* parent, CabinetUnit* unit,
                                   std::unique_ptr<UnitGroupsFilter> filter);
    void UpdateControls() override;
    void ReadDialogPreferences() override {}
    void WriteDialogPreferences() override {}
};
