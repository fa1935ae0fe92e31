/*
 * Tests a typed board thickness against the boards catalogue and runs the dialog that settles a
 * mismatch. Init stores the unit, both thicknesses and the part kind; the two tests and the dialog
 * work from these stored values, so they answer for the last Init and not for what the field shows
 * now. The two hot-spot items lead a click to RunBoardDialog, whose overloads meet in
 * RunBoardDialogAbove.
 */
#include "materials/MaterialStaerkeChecker.h"

#include "dialogs/ExternalDialog.h"
#include "dialogs/TabbedDialog.h"
#include "core/text/Tolerance.h"
#include "model/materials/MaterialTemplate.h"
#include "model/materials/Platten.h"
#include "model/unit/CabinetUnit.h"
#include "materials/CErrorMaterialDialog.h"

void MaterialStaerkeChecker::Init(CabinetUnit* unit, double oldThickness, double newThickness, int32_t partKind)
{
    Init(unit, oldThickness, newThickness, ConstructionGroupRef(partKind));
}

void MaterialStaerkeChecker::Init(CabinetUnit* unit, double oldThickness, double newThickness,
                                  const ConstructionGroupRef& partKind)
{
    fUnit = unit;
    fOldThickness = oldThickness;
    fNewThickness = newThickness;
    fPartKind = partKind;
}

MaterialTemplate* MaterialStaerkeChecker::Entry() { return fUnit ? fUnit->GetMaterialForEntry(fPartKind) : nullptr; }

bool MaterialStaerkeChecker::IsThicknessUnavailable()
{
    const MaterialTemplate* entry = Entry();
    if (!entry)
        return false;
    const TXString article(entry->GetArticleNo());
    // The fallback 0.0 marks an article the catalogue lacks, and such a board gives no warning.
    // With a 19 board, a new value of 19 ends in false, while 16 goes on to the search for a 16
    // board.
    const double catalogue = GetBoardThicknessById(article, 0.0);
    // Only the catalogue thickness against 0 has a tolerance: 19 and 19.0000001 differ.
    if (IsNearlyEqual(catalogue, 0.0) || catalogue == fNewThickness)
        return false;
    return GetBoardIdForThickness(article, fNewThickness).IsEmpty();
}

bool MaterialStaerkeChecker::NeedsBoardChoice()
{
    const MaterialTemplate* entry = Entry();
    // Compares with the old thickness, not the catalogue's: 19 to 19 never asks, even where
    // IsThicknessUnavailable can warn because the board itself is 16.
    if (!entry || fOldThickness == fNewThickness)
        return false;
    return GetBoardIdForThickness(TXString(entry->GetArticleNo()), fNewThickness).IsEmpty();
}

double MaterialStaerkeChecker::GetTemplateBoardThickness(const MaterialTemplate& entry)
{
    return GetBoardThicknessById(TXString(entry.GetArticleNo()), 0.0);
}

double MaterialStaerkeChecker::GetGroupBoardThickness(const ConstructionGroupRef& partKind)
{
    const MaterialTemplate* entry = fUnit ? fUnit->GetMaterialForEntry(partKind) : nullptr;
    return entry ? GetTemplateBoardThickness(*entry) : 0.0;
}

double MaterialStaerkeChecker::GetPartKindBoardThickness(int16_t partKind)
{
    const MaterialTemplate* entry = fUnit ? fUnit->GetPartMaterial(partKind) : nullptr;
    return entry ? GetTemplateBoardThickness(*entry) : 0.0;
}

PictureItem* MaterialStaerkeChecker::CreateDialogItem(ExternalDialog* dialog, int32_t pictureId)
{
    return new MaterialStaerkeDialogItem(dialog, pictureId, this);
}

PictureItem* MaterialStaerkeChecker::CreateDialogTabItem(DialogTab* tab, int32_t pictureId)
{
    return new MaterialStaerkeDialogTabItem(tab, pictureId, this);
}

intptr_t MaterialStaerkeChecker::RunBoardDialog(ExternalDialog* owner) { return RunBoardDialogAbove(owner, owner); }

intptr_t MaterialStaerkeChecker::RunBoardDialog(DialogTab* tab)
{
    return RunBoardDialogAbove(tab, tab ? tab->GetParent() : nullptr);
}

intptr_t MaterialStaerkeChecker::RunBoardDialogAbove(ExternalDialog* owner, CWnd* parent)
{
    CErrorMaterialDialog dialog(parent, fUnit, GetGroupBoardThickness(fPartKind), fNewThickness,
                                ConstructionGroupRef(fPartKind));
    const intptr_t result = dialog.DoModal();
    // The hook runs before UpdateControls, so whatever an override changes is in place when the
    // owner updates. The end code for changing the board later counts as cancelled too.
    OnBoardDialogClosed(owner, result != CErrorMaterialDialog::kOK);
    if (owner)
        owner->UpdateControls();
    return result;
}

void MaterialStaerkeDialogItem::OnClick()
{
    if (fChecker)
        fChecker->RunBoardDialog(fDialog);
}

void MaterialStaerkeDialogTabItem::OnClick()
{
    // The checker is not owned by the item, so it must live as long as the item can be clicked.
    if (!fChecker)
        return;
    fChecker->RunBoardDialog(fTab);
    if (fTab)
        fTab->RedrawItem(GetControlId(), true);
}
