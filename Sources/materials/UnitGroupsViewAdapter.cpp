/*
 * Connects the unit-group editors to the list controls of the material dialog and to one cabinet
 * unit. The view adapters look up their list control for every call, so without a dialog or
 * control they report no rows and no selection. The custom adapter forwards its list work to an
 * inner adapter whose selection hook does nothing, and keeps the delete state itself. The editors
 * build groups from the unit's materials, textures and thicknesses, and the standard editor writes
 * them back when it stores.
 */
#include "materials/UnitGroupsViewAdapter.h"

#include "model/unit/UnitGroup.h"
#include "materials/MaterialDialogLW.h"
#include "model/unit/MaterialManager.h"
#include "model/unit/PartColorTable.h"
#include "model/unit/CabinetUnit.h"

// ---- UnitGroupsViewAdapter ----

UnitGroupsViewAdapter::UnitGroupsViewAdapter(MaterialDialogLW* dialog, int16_t listId) : fDialog(dialog), fListId(listId) {}

CListCtrl* UnitGroupsViewAdapter::List() const { return fDialog ? fDialog->GetListControl(fListId) : nullptr; }

int16_t UnitGroupsViewAdapter::GetRowCount()
{
    CListCtrl* list = List();
    return list ? int16_t(list->GetItemCount()) : 0;
}

void UnitGroupsViewAdapter::ShowGroups(const std::vector<UnitGroup*>& groups)
{
    CListCtrl* list = List();
    if (!list)
        return;
    // Locked only after the null check, so each lock here meets its unlock below.
    SetRedraw(false);
    list->DeleteAllItems();
    int row = 0;
    // A null group still takes an empty row, which keeps row numbers equal to positions in the
    // vector.
    for (UnitGroup* group : groups)
        list->InsertItem(row++, group ? group->GetName() : TXString());
    SetRedraw(true);
}

int16_t UnitGroupsViewAdapter::GetSelectedRow()
{
    CListCtrl* list = List();
    return list ? int16_t(list->GetNextItem(-1, ui::LVNI_SELECTED)) : -1;
}

void UnitGroupsViewAdapter::SelectRow(int16_t row)
{
    CListCtrl* list = List();
    if (!list)
        return;
    // A negative row clears the selection. Each search continues after the row just cleared, so
    // one pass reaches them all.
    if (row < 0) {
        for (int r = list->GetNextItem(-1, ui::LVNI_SELECTED); r >= 0; r = list->GetNextItem(r, ui::LVNI_SELECTED))
            list->SetItemState(r, 0, ui::LVIS_SELECTED);
    } else {
        list->SetFocus();
        // Other rows are not deselected here, which lets SelectAdditionalRow share this method.
        list->SetItemState(row, ui::LVIS_SELECTED | ui::LVIS_FOCUSED, ui::LVIS_SELECTED | ui::LVIS_FOCUSED);
        list->EnsureVisible(row, false);
    }
    AfterSelect();
}

void UnitGroupsViewAdapter::AfterSelect()
{
    if (fDialog)
        fDialog->EnableItem(kControlPresetSaveButton, GetSelectedCount() < 2);
}

// Starts the walk over the selected rows by setting fLastRow, from which GetNextSelectedRow
// continues. With rows 1 and 4 selected, the calls give 1, 4 and then -1.
int16_t UnitGroupsViewAdapter::GetFirstSelectedRow()
{
    fLastRow = GetSelectedRow();
    return int16_t(fLastRow);
}

int16_t UnitGroupsViewAdapter::GetNextSelectedRow()
{
    CListCtrl* list = List();
    // Once the walk has ended, fLastRow is -1; searching from there would start again at the top
    // of the list.
    if (!list || fLastRow < 0)
        return -1;
    fLastRow = list->GetNextItem(fLastRow, ui::LVNI_SELECTED);
    return int16_t(fLastRow);
}

int16_t UnitGroupsViewAdapter::GetSelectedCount()
{
    CListCtrl* list = List();
    return list ? int16_t(list->GetSelectedCount()) : 0;
}

void UnitGroupsViewAdapter::SetRedraw(bool redraw)
{
    if (CListCtrl* list = List()) {
        if (redraw)
            list->UnlockWindowUpdate();
        else
            list->LockWindowUpdate();
    }
}

void UnitGroupsViewAdapter::SetFocus()
{
    if (CListCtrl* list = List())
        list->SetFocus();
}

// ---- CustomUnitGroupsViewAdapter ----

CustomUnitGroupsViewAdapter::CustomUnitGroupsViewAdapter(MaterialDialogLW* dialog)
    : fDialog(dialog), fList(dialog, MaterialDialogLW::kCustomList)
{
}

void CustomUnitGroupsViewAdapter::EnableDelete(bool enable)
{
    fDeleteEnabled = enable;
    if (fDialog)
        fDialog->EnableItem(MaterialDialogLW::kDeleteButton, enable);
}

// ---- MyUnitGroupsEditor ----

MyUnitGroupsEditor::MyUnitGroupsEditor(UnitGroupsView* view, CabinetUnit* unit, const ConstructionGroupRef& restrictTo,
                                       double thickness)
    : UnitGroupsEditor(view), fUnit(unit), fRestrictTo(restrictTo), fThickness(thickness)
{
}

// Returns null for a group outside the restriction, so callers must expect no group. Without a
// unit, the base class builds it.
std::unique_ptr<UnitGroup> MyUnitGroupsEditor::CreateGroup(const ConstructionGroupRef& group)
{
    const bool restricted = fRestrictTo.GetId() != -1;
    if (restricted && group.GetId() != fRestrictTo.GetId())
        return nullptr;
    if (!fUnit)
        return UnitGroupsEditor::CreateGroup(group);
    MaterialTemplate* entry = fUnit->GetMaterialManager() ? fUnit->GetMaterialManager()->GetEntry(group) : nullptr;
    auto unitGroup = std::make_unique<UnitGroup>(group, entry);
    if (PartColorTable* colors = fUnit->GetPartColorTable())
        colors->ApplyKindTexturesToGroup(*unitGroup, int16_t(group.GetId()));
    // The dialog's thickness counts only under a restriction and when it is not 0. Restricted with
    // 19 gives 19; unrestricted, or with 0, the group takes the unit's thickness for that part
    // kind.
    unitGroup->SetThickness(restricted && fThickness != 0 ? fThickness
                                                          : fUnit->GetPartThickness(int16_t(group.GetId())));
    return unitGroup;
}

MaterialTemplate* MyUnitGroupsEditor::GetMaterialForName(const TXString& name)
{
    if (!fUnit || !fUnit->GetMaterialManager())
        return nullptr;
    // The name is matched against the editor's current groups, and the first match decides when
    // names repeat.
    for (const std::unique_ptr<UnitGroup>& group : fGroups)
        if (group->GetName() == name)
            return fUnit->GetMaterialManager()->GetEntry(group->GetConstructionGroup());
    return nullptr;
}

void MyUnitGroupsEditor::StoreMaterials()
{
    UnitGroupsEditor::StoreMaterials();
    if (!fUnit)
        return;
    if (PartColorTable* colors = fUnit->GetPartColorTable())
        for (const std::unique_ptr<UnitGroup>& group : fGroups)
            colors->SetKindTextures(int16_t(group->GetId()), group->GetTexture(0), group->GetTexture(1),
                                    group->GetTexture(2));
    // Kept apart from the texture step so that thicknesses are stored even when the unit has no
    // colour table.
    for (const std::unique_ptr<UnitGroup>& group : fGroups)
        fUnit->SetPartThickness(int16_t(group->GetId()), group->GetThickness());
}

// ---- MyCustomUnitGroupsEditor ----

MyCustomUnitGroupsEditor::MyCustomUnitGroupsEditor(CustomUnitGroupsView* view, CabinetUnit* unit,
                                                   const ConstructionGroupRef& restrictTo, double thickness)
    : CustomUnitGroupsEditor(view), fUnit(unit), fRestrictTo(restrictTo), fThickness(thickness)
{
}

// A thickness given to the editor wins, even without a restriction. Otherwise the unit is asked
// for the restricted part kind, or for kind 0 when the id is -1; without a unit the result is 0.
double MyCustomUnitGroupsEditor::DefaultThickness()
{
    if (fThickness != 0)
        return fThickness;
    if (!fUnit)
        return 0;
    return fUnit->GetPartThickness(fRestrictTo.GetId() != -1 ? int16_t(fRestrictTo.GetId()) : int16_t(0));
}
