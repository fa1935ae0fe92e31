/*
 * Fills a combo box with part kinds and custom unit groups and turns the selected index back into
 * the reference it stands for. Each item has its reference at the same position in fEntries, so
 * items and references are added and cleared together. Writes go through Each to every bound
 * window, while reads come from a single one. The Run methods open a modal dialog and, after OK,
 * carry its chosen group back through SelectGroup.
 */
#include "materials/MaterialPopup.h"

#include "core/files/DebugTrace.h"
#include "dialogs/DialogWindowParent.h"
#include "dialogs/ExternalDialog.h"
#include "dialogs/PictureDialogItems.h"
#include "model/materials/CustomUnitGroupsFolder.h"
#include "materials/MaterialDialogLW.h"
#include "model/materials/UnitGroupsFilter.h"
#include "sdk/IHost.h"

MaterialPopup::~MaterialPopup() = default;

template <typename F> void MaterialPopup::Each(F&& f) const
{
    if (fDialog)
        f(*fDialog);
    if (fTab)
        f(*fTab);
}

// Both windows get the same items and selections from the popup, but the user may select
// differently in them; the tab page then decides. Null when nothing is bound.
ExternalDialog* MaterialPopup::Answering() const { return fTab ? fTab : fDialog; }

void MaterialPopup::SetControl(const PictureItemOwner& owner, int16_t controlId)
{
    if (owner.HasTab())
        SetTab(owner.GetTab(), controlId);
    else
        SetDialog(owner.GetDialog(), controlId);
}

// Leaves a bound tab page in place. Both windows share one control id, so the later of SetDialog
// and SetTab sets it for both.
void MaterialPopup::SetDialog(ExternalDialog* dialog, int16_t controlId)
{
    fDialog = dialog;
    fControlId = controlId;
}

void MaterialPopup::SetTab(ExternalDialog* tab, int16_t controlId)
{
    fTab = tab;
    fControlId = controlId;
}

// With one part kind and two custom groups the positions are 0 for the kind, 1 for the separator,
// and 2 and 3 for the groups.
void MaterialPopup::Fill(int32_t partKindId)
{
    Clear();
    if (partKindId == ConstructionGroupRef::kNone) {
        const int16_t count = GetBoardConstructionGroupCount();
        for (int16_t i = 0; i < count; ++i)
            if (const ConstructionGroupRef* kind = GetBoardConstructionGroup(i))
                AddEntry(*kind);
    } else {
        // The entry is a copy, so clearing the entries later does not touch the current group.
        fCurrentGroup = ConstructionGroupRef(partKindId);
        AddEntry(fCurrentGroup);
    }
    AddCustomUnitGroups();
    SelectIndex(fControlId, 0);
}

void MaterialPopup::FillWithName(const TXString& name)
{
    Clear();
    ConstructionGroupRef named;
    named.SetName(name);
    fCurrentGroup = named;
    AddEntry(named);
    AddCustomUnitGroups();
    SelectIndex(fControlId, 0);
}

void MaterialPopup::AddCustomUnitGroups()
{
    // The folder is read anew on each call, so files added or removed since the last fill show up
    // here.
    TXStringArray names;
    CustomUnitGroupsLoader(this, names).Load();
    if (names.GetSize() == 0)
        return;
    AddSeparator();
    for (size_t i = 0; i < names.GetSize(); ++i) {
        auto group = std::make_unique<ConstructionGroupRef>();
        group->SetId(ConstructionGroupRef::kUserNamed);
        group->SetName(names[i]);
        AdoptEntry(std::move(group));
    }
}

void MaterialPopup::AddEntry(const ConstructionGroupRef& reference)
{
    AdoptEntry(std::make_unique<ConstructionGroupRef>(reference));
}

void MaterialPopup::AdoptEntry(std::unique_ptr<ConstructionGroupRef> reference)
{
    // The name is read before the move, which leaves the pointer null.
    const TXString name = reference->GetName();
    fEntries.push_back(std::move(reference));
    AppendItem(name);
}

// The separator takes a position in the combo box, so it needs an entry too; without one, each
// custom group behind it would be found one position off.
void MaterialPopup::AddSeparator()
{
    auto separator = std::make_unique<ConstructionGroupRef>();
    separator->SetId(ConstructionGroupRef::kUserNamed);
    separator->SetName(kSeparatorName);
    fEntries.push_back(std::move(separator));
    Each([&](ExternalDialog& w) { w.AddComboSeparator(fControlId); });
}

// Frees the references, so a pointer from GetSelectedGroup or GetEntry must not be kept across a
// refill.
void MaterialPopup::Clear()
{
    fEntries.clear();
    ClearItems();
}

void MaterialPopup::ClearItems()
{
    Each([&](ExternalDialog& w) { w.ClearCombo(fControlId); });
}

void MaterialPopup::AppendItem(const TXString& text)
{
    Each([&](ExternalDialog& w) { w.AddComboEntry(fControlId, text); });
}

void MaterialPopup::SelectIndex(int16_t controlId, int index)
{
    Each([&](ExternalDialog& w) { w.SelectComboIndex(controlId, index); });
}

int MaterialPopup::GetSelectedIndex(int16_t controlId) const
{
    ExternalDialog* window = Answering();
    return window ? window->GetComboIndex(controlId) : -1;
}

ConstructionGroupRef* MaterialPopup::GetSelectedGroup() const
{
    const int index = GetSelectedIndex(fControlId);
    return index >= 0 && size_t(index) < fEntries.size() ? fEntries[size_t(index)].get() : nullptr;
}

// Leaves the reference unchanged when nothing is selected, so the caller's initial value serves as
// the default.
void MaterialPopup::CopySelectedGroup(ConstructionGroupRef& reference) const
{
    if (const ConstructionGroupRef* selected = GetSelectedGroup())
        reference = *selected;
}

int32_t MaterialPopup::GetSelectedGroupId() const
{
    const ConstructionGroupRef* selected = GetSelectedGroup();
    return selected ? selected->GetId() : ConstructionGroupRef::kNone;
}

void MaterialPopup::SelectGroup(const ConstructionGroupRef& reference)
{
    int found = 0;
    for (size_t i = 0; i < fEntries.size(); ++i) {
        const ConstructionGroupRef& entry = *fEntries[i];
        const bool match = reference.IsUserNamed() ? entry.GetName() == reference.GetName()
                                                   : entry.GetId() == reference.GetId();
        if (match) {
            found = int(i);
            break;
        }
    }
    SelectIndex(fControlId, found);
}

bool MaterialPopup::RunMaterialDialog(CabinetUnit* unit)
{
    // A copy is needed because the Fill after OK destroys the entry that was selected.
    ConstructionGroupRef toSelect;
    CopySelectedGroup(toSelect);
    SubDialogWindowParent parent;
    MaterialDialogLW dialog(GetInstalledHost(), parent.GetParentWindow(), unit, fCurrentGroup, toSelect, 0.0);
    if (dialog.DoModal() != MaterialDialogLW::kOK)
        return false;
    // After FillWithName the current id is -1: the popup then lists every part kind.
    Fill(fCurrentGroup.GetId());
    DebugTrace("Returning from MaterialofDialog::DoModal()");
    // Comes after Fill, which selects the first item and would otherwise override the choice. The
    // refill also lets a group file created while the dialog was open be found.
    SelectGroup(dialog.GetChosenGroup());
    fChosenThickness = dialog.GetChosenThickness();
    return true;
}

bool MaterialPopup::RunCustomUnitGroupsDialog(CabinetUnit* unit, const TXString& unitGroupFilter)
{
    SubDialogWindowParent parent;
    MaterialDialogCustomUnitGroups dialog(GetInstalledHost(), parent.GetParentWindow(), unit, unitGroupFilter);
    if (dialog.DoModal() != MaterialDialogLW::kOK)
        return false;
    // The popup is not refilled here, so a chosen group that is not yet among its entries selects
    // the first item.
    SelectGroup(dialog.GetChosenGroup());
    return true;
}

// The filter moves into the dialog, so the caller no longer has it even after Cancel.
bool MaterialPopup::RunUnitGroupMaterialDialog(CabinetUnit* unit, std::unique_ptr<UnitGroupsFilter> filter)
{
    SubDialogWindowParent parent;
    MaterialDialogCustomUnitGroups dialog(GetInstalledHost(), parent.GetParentWindow(), unit, std::move(filter));
    if (dialog.DoModal() != MaterialDialogLW::kOK)
        return false;
    SelectGroup(dialog.GetChosenGroup());
    return true;
}

void CustomUnitGroupsLoader::Load() { ProcessFolder(GetCustomUnitGroupsFolder(), 1); }
