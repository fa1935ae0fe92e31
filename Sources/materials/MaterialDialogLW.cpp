/*
 * Runs the modal dialog in which the unit groups of a cabinet unit and the user's own groups get
 * their materials. Init builds one view and one editor for each of the two lists and links the
 * editors; SelectTab then decides which page shows and edits the selected groups. InitDialog fills
 * the controls, has the material manager save a copy and only then loads the document's preset, so
 * OnCancel can restore the earlier state. StoreValues carries controls and editors into the unit,
 * for OK and for saving a favourite alike. Derived dialogs lock some of the controls.
 */
#include "materials/MaterialDialogLW.h"

#include "hostobjects/records/DocumentPrefData.h"
#include "core/settings/DialogPreferences.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "model/materials/UnitGroupsFilter.h"
#include "materials/MatFertigungTab.h"
#include "materials/MatHatchTab.h"
#include "materials/MatMaterialTab.h"
#include "materials/MatTexturTab.h"
#include "model/unit/MaterialManager.h"
#include "materials/UnitGroupsViewAdapter.h"
#include "model/records/KeyNames.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "sdk/IHostTraversal.h"

namespace {

const char* const kPreferenceFile = "MaterialDialogLW.txt";
const char* const kKeyFilter = "UnitGroupFilter";

enum : int16_t {
    kTitle = 20232, kTextMaterialPage = 20398, kTextTexturePage = 20399, kTextHatchPage = 20397,
    kTextProductionPage = 20070, kTextSave = 20148, kTextFavorite = 20300, kTextUseDocumentPreset = 20273,
    kTextUsedPartsOnly = 20274, kTextAllParts = 19325, kTextUnitGroups = 19456, kTextCustomGroups = 19455,
    kTextAdd = 19316, kTextDelete = 20030, kHelpDefault = 1400, kNameFolder = 20720, kNameDefaultFile = 20677,
    kNameFilterFolder = 20776,
};
constexpr int kIconSave = 12010;
constexpr int kListWidth = 147;

MaterialDialogLW::Runner& InstalledRunner()
{
    static MaterialDialogLW::Runner runner;
    return runner;
}

}  // namespace

// ---- CMaterialLWPreset ----

void CMaterialLWPreset::SetDialog(ExternalDialog* dialog)
{
    CDialogPreset::SetDialog(dialog);
    // Null for a dialog of another class, and ReadValues and WriteValues then do nothing. Init may
    // call this because the constructor of MaterialDialogLW has entered its body; from a base
    // class constructor the cast would give null.
    fMaterialDialog = dynamic_cast<MaterialDialogLW*>(dialog);
}

TXString CMaterialLWPreset::GetFolder() { return GetNameString(kNameFolder); }
TXString CMaterialLWPreset::GetDefaultFileName() { return GetNameString(kNameDefaultFile); }

void CMaterialLWPreset::ReadValues(LWFileReader& reader)
{
    if (fMaterialDialog)
        fMaterialDialog->ReadPreferences(reader);
}

void CMaterialLWPreset::WriteValues(LWFileWriter& writer)
{
    if (fMaterialDialog)
        fMaterialDialog->WritePreferences(writer);
}

TXString CMaterialLWPreset::GetDocumentPresetName(const DocumentPrefData& defaults)
{
    return defaults.GetName(DocumentPrefData::kMaterials);
}

bool CMaterialLWPreset::UsesDocumentPreset(const DocumentPrefData& defaults)
{
    return defaults.GetSwitch(DocumentPrefData::kMaterials);
}

void CMaterialLWPreset::MarkDocumentCategory(DocumentPresetMarks& marks) { marks.marks[7] = 1; }

// ---- UnitGroupListCtrl ----

UnitGroupListCtrl::UnitGroupListCtrl()
{
    BeginMessageMap();
    OnMessage(ui::WM_KEYDOWN, [this](WPARAM key, LPARAM) -> LRESULT {
        // Returning 0 keeps the key from the list's own handling; without Ctrl or without a
        // callback it goes on to Default. Init sets the callback for the unit group list only, so
        // Ctrl+A in the custom list takes the default path.
        if (key == 'A' && Host().Environment().modifierKeys.control && onSelectAll) {
            onSelectAll();
            return 0;
        }
        return Default();
    });
}

// ---- MaterialDialogLW ----

MaterialDialogLW::MaterialDialogLW(IHost* hostContext, CWnd* parent, CabinetUnit* unit,
                                   const ConstructionGroupRef& startGroup, const ConstructionGroupRef& groupToSelect,
                                   double thickness)
    : CTabbedDialog(hostContext, kTemplateId, unit, parent)
{
    Init(unit, startGroup, groupToSelect, thickness);
}

MaterialDialogLW::MaterialDialogLW(IHost* hostContext, CWnd* parent, CabinetUnit* unit, const TXString& unitGroupFilter)
    : CTabbedDialog(hostContext, kTemplateId, unit, parent)
{
    // Init comes first because it creates fEditor, which takes the filter. The name is kept as
    // well, so that FillPopups can select the matching entry later.
    Init(unit, ConstructionGroupRef(-1), ConstructionGroupRef(-1), 0);
    fFilterName = unitGroupFilter;
    fEditor->SetFilter(MakeFilter(unitGroupFilter));
}

MaterialDialogLW::MaterialDialogLW(IHost* hostContext, CWnd* parent, CabinetUnit* unit,
                                   std::unique_ptr<UnitGroupsFilter> filter)
    : CTabbedDialog(hostContext, kTemplateId, unit, parent)
{
    Init(unit, ConstructionGroupRef(-1), ConstructionGroupRef(-1), 0);
    // The editor takes the filter over, hence release. Such a filter has no name: fFilterName
    // stays empty and FillPopups leaves the first entry selected.
    fEditor->SetFilter(filter.release());
}

MaterialDialogLW::MaterialDialogLW(IHost* hostContext, CWnd* parent, CabinetUnit* unit)
    : CTabbedDialog(hostContext, kTemplateId, unit, parent)
{
    Init(unit, ConstructionGroupRef(-1), ConstructionGroupRef(-1), 0);
    // Needs the editor made by Init. A virtual call from a constructor reaches this class's
    // version, so an override in a derived dialog has no effect here.
    ReadDialogPreferences();
}

// Defined here because the header only declares the view and editor classes, and unique_ptr needs
// complete types to delete them. Members go in reverse order of declaration, so the editors are
// destroyed before the views they point to.
MaterialDialogLW::~MaterialDialogLW() = default;

// Shared by the constructors; the controls are filled later, in InitDialog. An id of -1 stands for
// no group: in restrictTo it leaves the filter popup usable, in initialGroup it leaves the
// favourites usable and selects the first row.
void MaterialDialogLW::Init(CabinetUnit* unit, const ConstructionGroupRef& restrictTo,
                            const ConstructionGroupRef& initialGroup, double thickness)
{
    fUnit = unit;
    fRestrictTo = restrictTo;
    fInitialGroup = initialGroup;
    fThickness = thickness;
    // The front groups read their boards from the tree; it holds no new data, so Cancel leaves it.
    if (unit)
        unit->EnsureFrontTree();
    fUseDocumentPreset = unit && unit->GetMaterialManager() && unit->GetMaterialManager()->IsFromDefaults();
    fPreset.SetDialog(this);
    fView = std::make_unique<UnitGroupsViewAdapter>(this, int16_t(kUnitGroupList));
    fCustomView = std::make_unique<CustomUnitGroupsViewAdapter>(this);
    fEditor = std::make_unique<MyUnitGroupsEditor>(fView.get(), unit, restrictTo, thickness);
    fCustomEditor = std::make_unique<MyCustomUnitGroupsEditor>(fCustomView.get(), unit, restrictTo, thickness);
    // Each editor needs a pointer to the other, so both must exist before they are linked.
    fEditor->SetPartner(fCustomEditor.get());
    fCustomEditor->SetPartner(fEditor.get());
    if (unit && unit->GetMaterialManager())
        fDescription = unit->GetMaterialManager()->GetDescription();
    fUnitGroupList.onSelectAll = [this] {
        fEditor->SelectAll();
        OnUnitGroupsSelectionChanged();
    };

    BeginMessageMap();
    OnCommandId(kUseDocumentPreset, ui::BN_CLICKED, [this] { OnUseDocumentPresetClicked(); });
    OnCommandId(kAddButton, ui::BN_CLICKED, [this] { OnAddCustomUnitGroup(); });
    OnCommandId(kDeleteButton, ui::BN_CLICKED, [this] { OnDeleteCustomUnitGroups(); });
    OnCommandId(kSaveButton, ui::BN_CLICKED, [this] { OnSavePreset(); });
    OnCommandId(kFavorites, ui::CBN_SELCHANGE, [this] { OnPresetChosen(); });
    OnCommandId(kFilter, ui::CBN_SELCHANGE, [this] { OnFilterChosen(); });
    OnCommandId(kManualButton, ui::BN_CLICKED, [this] { ShowManual(); });
    OnNotifyCode(kUnitGroupList, ui::LVN_ITEMCHANGED, [this](ui::NMHDR*, LRESULT*) { OnUnitGroupsSelectionChanged(); });
    OnNotifyCode(kCustomList, ui::LVN_ITEMCHANGED,
                 [this](ui::NMHDR*, LRESULT*) { OnCustomUnitGroupsSelectionChanged(); });
}

void MaterialDialogLW::SetRunner(Runner runner) { InstalledRunner() = std::move(runner); }

intptr_t MaterialDialogLW::DoModal()
{
    // With a runner installed the base class's DoModal is not reached. fRunnerChose makes
    // GetChosenThickness answer with the value from SetChosen instead of asking the editors.
    if (const Runner& runner = InstalledRunner()) {
        fRunnerChose = true;
        return runner(*this);
    }
    return CTabbedDialog::DoModal();
}

// Asks the editor that has the chosen group: the user-named id belongs to the custom list, other
// ids to the unit group list. An id of -1 means nothing was chosen and gives 0 without asking
// either.
double MaterialDialogLW::GetChosenThickness() const
{
    if (fRunnerChose)
        return fRunnerThickness;
    if (fChosenGroup.GetId() == -1)
        return 0;
    if (fChosenGroup.GetId() == ConstructionGroupRef::kUserNamed)
        return fCustomEditor->GetThicknessOf(fChosenGroup);
    return fEditor->GetThicknessOf(fChosenGroup);
}

CListCtrl* MaterialDialogLW::GetListControl(int16_t id)
{
    if (id == kUnitGroupList)
        return fUnitGroupList.m_hWnd ? &fUnitGroupList : nullptr;
    if (id == kCustomList)
        return fCustomList.m_hWnd ? &fCustomList : nullptr;
    return nullptr;
}

bool MaterialDialogLW::OnInitDialog()
{
    // The controls are attached before the base class goes on, since CreateTabs uses fTabs as the
    // parent of the pages and InitDialog skips a list that has no window.
    fTabs.SubclassDlgItem(kTabs, this);
    fTabs.SetOwner(this);
    fUnitGroupList.SubclassDlgItem(kUnitGroupList, this);
    fCustomList.SubclassDlgItem(kCustomList, this);
    return CTabbedDialog::OnInitDialog();
}

// The order matters: the pages must exist before ShowValues hands them the selected groups, and
// UpdateControls comes last because it depends on the values and the selection.
bool MaterialDialogLW::InitDialog()
{
    SetTexts();
    SetHelpTexts();
    AttachButtons();
    FillPopups();
    CreateTabs();
    for (auto [list, text] : {std::pair<UnitGroupListCtrl*, int16_t>{&fUnitGroupList, kTextUnitGroups},
                              {&fCustomList, kTextCustomGroups}}) {
        if (!list->m_hWnd)
            continue;
        list->SetExtendedStyle(list->GetExtendedStyle() | ui::LVS_EX_FULLROWSELECT);
        list->InsertColumn(0, GetDialogControlString(text), 0, kListWidth);
    }
    ShowValues();
    // This is the copy OnCancel restores. It is taken before SelectDocumentPreset, so that
    // cancelling also undoes what loading the document's preset may have changed in the material
    // manager.
    if (fUnit && fUnit->GetMaterialManager())
        fUnit->GetMaterialManager()->SaveCopy();
    SelectDocumentPreset();
    UpdateControls();
    return true;
}

void MaterialDialogLW::SetTexts()
{
    SetTitle(GetDialogTitleString(kTitle));
    SetStandardTexts();
    for (auto [control, text] : {std::pair<int, int>{kFavoriteLabel, kTextFavorite},
                                 {kUseDocumentPreset, kTextUseDocumentPreset}, {kAddButton, kTextAdd},
                                 {kDeleteButton, kTextDelete}})
        SetItemTextById(text, control);
}

void MaterialDialogLW::SetHelpTexts()
{
    SetHelpTextItem(kHelpField, kHelpDefault);
    for (auto [control, help] : {std::pair<int, int>{kFavorites, 5223}, {kSaveButton, 5228}, {kDescription, 5204},
                                 {kFilter, 5230}, {kUnitGroupList, 5203}, {kCustomList, 5208}, {kAddButton, 5201},
                                 {kDeleteButton, 5227}})
        AddHelpItem(control, help);
    AttachManualButton(kManualButton);
}

void MaterialDialogLW::AttachButtons() { AttachThemedIconButton(fSaveButton, kSaveButton, kIconSave); }

// Decides whether the used-parts entry is offered and whether the remembered filter is read and
// written. With none or several selected, the plain form starts on all parts and the stored name
// is left alone.
bool MaterialDialogLW::ExactlyOneObjectSelected() { return Host().Traversal().SelectedObjects().size() == 1; }

void MaterialDialogLW::FillPopups()
{
    fPreset.FillPopup(kFavorites);
    ClearCombo(kFilter);
    AddComboEntry(kFilter, GetDialogControlString(kTextAllParts));
    if (ExactlyOneObjectSelected())
        AddComboEntry(kFilter, GetDialogControlString(kTextUsedPartsOnly));
    TXStringArray names;
    ListFilterNames(names);
    for (size_t i = 0; i < names.GetSize(); ++i)
        AddComboEntry(kFilter, names.GetAt(i));
    SelectComboIndex(kFilter, 0);
    if (!fFilterName.IsEmpty())
        SelectComboText(kFilter, fFilterName);
}

void MaterialDialogLW::CreateTabs()
{
    fMaterialTab = new CMatMaterialTab(this, fUnit);
    fTexturePage = new CMatTexturTab(this);
    fHatchPage = new CMatHatchTab(this);
    fProductionPage = new CMatFertigungTab(this);
    const struct {
        CMatDialogTab* page;
        int templateId;
        int16_t text;
    } pages[] = {{fMaterialTab, CMatMaterialTab::kTemplateId, kTextMaterialPage},
                 {fTexturePage, CMatTexturTab::kTemplateId, kTextTexturePage},
                 {fHatchPage, CMatHatchTab::kTemplateId, kTextHatchPage},
                 {fProductionPage, CMatFertigungTab::kTemplateId, kTextProductionPage}};
    // The dialog's tab list and the tab control are filled in the same order, so one index means
    // the same page in both: material 0, texture 1, hatch 2, production 3.
    int position = 0;
    for (const auto& p : pages) {
        AddTab(position++, p.page);
        p.page->Create(p.templateId, &fTabs);
        fTabs.AddPage(p.page, GetDialogControlString(p.text), -1);
    }
    InitAllTabs();
}

// Loads both editors before a row is selected, as there is nothing to select until then. A group
// with the user-named id is looked for in the custom list, another id in the unit groups, and -1
// selects the first row.
void MaterialDialogLW::ShowValues()
{
    ShowAllValuesAndFirstTab();
    SetCheck(kUseDocumentPreset, fUseDocumentPreset);
    fEditor->LoadGroups();
    fCustomEditor->Load();
    SetItemTextString(kDescription, fDescription);
    if (fInitialGroup.GetId() == -1)
        fEditor->Select(0);
    else if (fInitialGroup.GetId() == ConstructionGroupRef::kUserNamed)
        fCustomEditor->SelectGroup(fInitialGroup);
    else
        fEditor->SelectGroup(fInitialGroup);
    NotifyCurrentTabShown();
}

void MaterialDialogLW::ShowAllValues()
{
    fEditor->RefreshGroupView();
    fCustomEditor->RefreshGroupView();
    SetItemTextString(kDescription, fDescription);
}

void MaterialDialogLW::ReadControls()
{
    fUseDocumentPreset = GetCheck(kUseDocumentPreset) != 0;
    fDescription = GetItemText(kDescription);
    CTabbedDialog::ReadControls();
}

// Runs for OK and also for OnSavePreset, so the unit can be written while the dialog stays open;
// OnCancel then restores the saved copy.
void MaterialDialogLW::StoreValues()
{
    WriteDialogPreferences();
    ReadControls();
    CTabbedDialog::StoreValues();
    MaterialManager* materials = fUnit ? fUnit->GetMaterialManager() : nullptr;
    if (materials)
        materials->SetDescription(fDescription);
    fEditor->StoreMaterials();
    fCustomEditor->Commit();
    // New front board thicknesses are in the tree: the code is written from it and the tree read again.
    if (fUnit)
        fUnit->RefreshFrontFromCode();
    // The unit group list has precedence: the custom list is asked only when the first answer
    // leaves the id at -1. If neither has a selection, GetChosenThickness gives 0.
    fEditor->GetSelectedConstructionGroup(fChosenGroup);
    if (fChosenGroup.GetId() == -1)
        fCustomEditor->GetSelectedConstructionGroup(fChosenGroup);
    if (materials)
        materials->SetFromDefaults(fUseDocumentPreset);
}

void MaterialDialogLW::OnOK()
{
    // StoreValues is virtual, so the document favourite's dialog also writes its file here. It
    // must run before the dialog ends, as it reads the controls.
    StoreValues();
    CDialog::OnOK();
}

void MaterialDialogLW::OnCancel()
{
    CTabbedDialog::OnCancel();
    if (fUnit && fUnit->GetMaterialManager())
        fUnit->GetMaterialManager()->RestoreCopy();
}

void MaterialDialogLW::EnableControls(bool enable) { EnableItem(kFavorites, enable); }

// The favourites are enabled, then limited to a dialog opened without an initial group, and
// disabled again while the document's preset is in use. Save asks for fewer than two selected unit
// groups, so none or one will do. A dialog restricted to a start group has its filter locked.
void MaterialDialogLW::UpdateControls()
{
    EnableControls(true);
    EnableItem(kFilter, fRestrictTo.GetId() == -1);
    const bool free = fInitialGroup.GetId() == -1;
    EnableItem(kFavorites, free);
    EnableItem(kSaveButton, free && GetSelectedUnitGroupCount() < 2);
    EnableItem(kUseDocumentPreset, free);
    if (fUseDocumentPreset) {
        EnableControls(false);
        ShowDocumentPresetName();
    }
}

int16_t MaterialDialogLW::GetSelectedUnitGroupCount() { return fView ? fView->GetSelectedCount() : 0; }

void MaterialDialogLW::SelectTab(int index)
{
    // The page being left stores its edits first, even when the new index turns out to be invalid.
    if (DialogTab* current = GetCurrentIndex() >= 0 ? GetCurrentTab() : nullptr) {
        current->StoreValues();
        // The material page may have changed the textures that follow the material.
        if (current == fMaterialTab && fTexturePage)
            fTexturePage->UpdateFromUnitGroup();
    }
    if (index < 0 || index >= GetTabCount()) {
        // A page the program does not have: the lists hand their groups to no page.
        fEditor->SetGroupView(nullptr);
        fCustomEditor->SetGroupView(nullptr);
        return;
    }
    CTabbedDialog::SelectTab(index);
    // Both editors are pointed at the same page, whichever list the selection is in. The page is
    // told about the document's preset here because NotifyTabOfDocumentPreset reaches only the
    // current page.
    auto* page = dynamic_cast<CMatDialogTab*>(GetCurrentTab());
    fEditor->SetGroupView(page);
    fCustomEditor->SetGroupView(page);
    NotifyCurrentTabShown();
    NotifyTabOfDocumentPreset();
}

void MaterialDialogLW::NotifyTabOfDocumentPreset()
{
    if (auto* page = GetTabCount() > 0 ? dynamic_cast<CMatDialogTab*>(GetCurrentTab()) : nullptr)
        page->OnUseDocumentPreset(fUseDocumentPreset);
}

void MaterialDialogLW::OnUnitGroupsSelectionChanged()
{
    fEditor->OnSelectionChanged();
    EnableItem(kSaveButton, GetSelectedUnitGroupCount() < 2);
}

void MaterialDialogLW::OnCustomUnitGroupsSelectionChanged() { fCustomEditor->OnSelectionChanged(); }

void MaterialDialogLW::OnSavePreset()
{
    // Storing first brings the description and the editors up to date, since WritePreferences
    // writes from those and not from the controls.
    StoreValues();
    fPreset.OnSave(kFavorites, true);
}

void MaterialDialogLW::OnPresetChosen()
{
    // Cleared so that a choice that reads no file leaves an empty description instead of the
    // previous favourite's.
    fDescription = TXString();
    fPreset.OnPopupChoice(kFavorites);
    SetItemTextString(kDescription, fDescription);
}

// Reached through fPreset when a favourite is read. The editors are filled before the pages are
// told, so that the pages show the new groups. The loop does not redraw the current page; the
// editor's RefreshGroupView follows at the end.
void MaterialDialogLW::ReadPreferences(LWFileReader& reader)
{
    fDescription = reader.GetText(GetKeyNameString(kKeyMaterialName));
    fEditor->ReadGroupsWithKeys(reader);
    fCustomEditor->ReadGroupsWithKeys(reader);
    for (int i = 0; i < GetTabCount(); ++i)
        if (auto* page = dynamic_cast<CMatDialogTab*>(GetTab(i))) {
            page->OnPresetRead();
            if (i != GetCurrentIndex())
                page->ShowGroup();
        }
    fEditor->RefreshGroupView();
}

void MaterialDialogLW::WritePreferences(LWFileWriter& writer)
{
    writer.WriteText(GetKeyNameString(kKeyMaterialName), fDescription);
    fEditor->WriteGroupsWithKeys(writer);
    fCustomEditor->WriteGroupsWithKeys(writer);
}

void MaterialDialogLW::ReadProductionPreset(LWFileReader& reader)
{
    fEditor->ReadNCInfos(reader);
    fCustomEditor->ReadNCInfos(reader);
    if (fProductionPage && GetCurrentTab() != fProductionPage)
        fProductionPage->ShowGroup();
}

void MaterialDialogLW::WriteProductionPreset(LWFileWriter& writer)
{
    fEditor->WriteNCInfos(writer);
    fCustomEditor->WriteNCInfos(writer);
}

// A name that matches nothing, such as a remembered filter whose file is gone, ends in the
// all-parts filter. The comparison uses the texts shown in the popup, not ids.
UnitGroupsFilter* MaterialDialogLW::MakeFilter(const TXString& name)
{
    // Only the two fixed names and the names of the folder's filter files are taken.
    if (name == GetDialogControlString(kTextAllParts) || name == GetDialogControlString(kTextUsedPartsOnly))
        return CreateUnitGroupsFilter(name, fUnit);
    TXStringArray names;
    ListFilterNames(names);
    for (size_t i = 0; i < names.GetSize(); ++i)
        if (names.GetAt(i) == name)
            return LoadFileBasedFilter(names.GetAt(i), fUnit);
    return CreateUnitGroupsFilter(GetDialogControlString(kTextAllParts), fUnit);
}

void MaterialDialogLW::OnFilterChosen()
{
    fFilterName = GetComboTextString(kFilter, GetComboIndex(kFilter));
    UnitGroupsFilter* filter = MakeFilter(fFilterName);
    // The group is remembered rather than its row, since the new filter may move or hide it. A
    // group at row 5 that reappears at row 2 is selected there; if it is hidden, or nothing was
    // selected, row 0 is taken.
    UnitGroup* kept = fView->GetSelectedRow() >= 0 ? fEditor->GetShownGroup(fView->GetSelectedRow()) : nullptr;
    fEditor->ChangeFilter(filter);
    int16_t row = 0;
    const std::vector<UnitGroup*>& shown = fEditor->GetShownGroups();
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i] == kept)
            row = int16_t(i);
    fEditor->Select(row);
}

void MaterialDialogLW::OnUseDocumentPresetClicked()
{
    // ReadControls must come first, as SelectDocumentPreset tests the flag it reads. Unticking the
    // box loads nothing, so the materials already in the editors stay. Pages are enabled before
    // the notice at the end, so the current page has the last word on its controls.
    ReadControls();
    SelectDocumentPreset();
    for (int i = 0; i < GetTabCount(); ++i)
        GetTab(i)->EnableControls(true);
    UpdateControls();
    UpdateAllTabs();
    ShowAllValues();
    NotifyTabOfDocumentPreset();
}

// Loads only if both the dialog's box and the document's own switch are on. The default favourite
// is recognised by its common name and goes through LoadDefault.
void MaterialDialogLW::SelectDocumentPreset()
{
    DocumentPrefData defaults;
    defaults.Load();
    if (!fUseDocumentPreset || !defaults.GetSwitch(DocumentPrefData::kMaterials))
        return;
    const TXString name = defaults.GetName(DocumentPrefData::kMaterials);
    if (name == GetCommonString(kCommonDefaultFavorite))
        fPreset.LoadDefault();
    else
        fPreset.LoadPreset(name);
    SelectComboText(kFavorites, name);
}

void MaterialDialogLW::ShowDocumentPresetName()
{
    DocumentPrefData defaults;
    defaults.Load();
    SelectComboText(kFavorites, defaults.GetName(DocumentPrefData::kMaterials));
}

// The used-parts filter is the default when nothing has been remembered. The popup is not filled
// yet, so the name goes into fFilterName, which FillPopups selects later.
void MaterialDialogLW::ReadDialogPreferences()
{
    DialogPreferencesReader reader(kPreferenceFile);
    fFilterName = reader.GetText(kKeyFilter, GetDialogControlString(kTextUsedPartsOnly));
    if (!ExactlyOneObjectSelected()) {
        fFilterName = GetDialogControlString(kTextAllParts);
        fEditor->SetFilter(MakeFilter(fFilterName));
    } else if (!fFilterName.IsEmpty()) {
        fEditor->SetFilter(MakeFilter(fFilterName));
    }
}

void MaterialDialogLW::WriteDialogPreferences()
{
    if (!ExactlyOneObjectSelected())
        return;
    DialogPreferencesWriter writer(kPreferenceFile, false);
    writer.SetText(kKeyFilter, GetComboTextString(kFilter, GetComboIndex(kFilter)));
}

void MaterialDialogLW::OnAddCustomUnitGroup()
{
    fCustomEditor->OnNew(fUnit ? fUnit->GetMaterialManager() : nullptr);
}

void MaterialDialogLW::OnDeleteCustomUnitGroups() { fCustomEditor->OnDelete(); }

// ---- MaterialDialogLWDocPref ----

MaterialDialogLWDocPref::MaterialDialogLWDocPref(IHost* hostContext, CWnd* parent, const TXString& favoriteName,
                                                 CabinetUnit* unit)
    : MaterialDialogLW(hostContext, parent, unit), fFavoriteName(favoriteName.Left(256))
{
    // The favourite is edited as it is, never replaced by the document's.
    fUseDocumentPreset = false;
}

// The base class runs its whole set-up first, and its UpdateControls call already reaches the
// override below. SelectDocumentPreset does nothing there because the flag is off. UpdateControls
// runs again to show the description read from the favourite.
bool MaterialDialogLWDocPref::InitDialog()
{
    MaterialDialogLW::InitDialog();
    if (fFavoriteName == GetCommonString(kCommonDefaultFavorite))
        fPreset.LoadDefault();
    else
        fPreset.LoadPreset(fFavoriteName);
    UpdateControls();
    SelectComboText(kFavorites, fFavoriteName);
    return true;
}

void MaterialDialogLWDocPref::UpdateControls()
{
    MaterialDialogLW::UpdateControls();
    ShowItem(kSaveButton, false);
    ShowItem(kUseDocumentPreset, false);
    DisableItem(kFavorites);
    SelectComboText(kFavorites, fFavoriteName);
    SetItemTextString(kDescription, fDescription);
}

void MaterialDialogLWDocPref::SetTexts()
{
    MaterialDialogLW::SetTexts();
    SetTitle(GetDialogTitleString(kTitle));
    SetItemTextString(kOK, GetDialogControlString(kTextSave));
}

void MaterialDialogLWDocPref::StoreValues()
{
    // The base class first brings fields and editors up to date; the file is written after it so
    // that the favourite gets the new values.
    MaterialDialogLW::StoreValues();
    fPreset.SaveToFile(fFavoriteName);
}

bool RunMaterialDocPrefDialog(const TXString& favoriteName, CWnd* parent)
{
    // The scratch unit is declared before the dialog, so it outlives the dialog that keeps a
    // pointer to it.
    CabinetUnit unit(true);
    MaterialDialogLWDocPref dialog(GetInstalledHost(), parent, favoriteName, &unit);
    return dialog.DoModal() == MaterialDialogLW::kOK;
}

// ---- MaterialDialogCustomUnitGroups ----

MaterialDialogCustomUnitGroups::MaterialDialogCustomUnitGroups(IHost* hostContext, CWnd* parent, CabinetUnit* unit,
                                                               const TXString& unitGroupFilter)
    : MaterialDialogLW(hostContext, parent, unit, unitGroupFilter)
{
}

MaterialDialogCustomUnitGroups::MaterialDialogCustomUnitGroups(IHost* hostContext, CWnd* parent, CabinetUnit* unit,
                                                               std::unique_ptr<UnitGroupsFilter> filter)
    : MaterialDialogLW(hostContext, parent, unit, std::move(filter))
{
}

void MaterialDialogCustomUnitGroups::UpdateControls()
{
    // The base class enables the filter popup here, since both constructors pass -1 as the
    // restriction, so disabling has to follow it.
    MaterialDialogLW::UpdateControls();
    DisableItem(kFilter);
}
