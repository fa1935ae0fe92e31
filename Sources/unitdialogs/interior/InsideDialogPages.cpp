/*
 * Forwards a page's OK, Cancel and changes to the dialog that owns it; a page without an owner has
 * no unit either and keeps those events to itself.
 */
#include "unitdialogs/interior/InsideDialogPages.h"

#include "sdk/IHost.h"

CInsideDialogTab::CInsideDialogTab(int templateId, InsideDialogOwner* owner)
    : DialogTab(GetInstalledHost(), templateId, owner ? &owner->GetTabbedDialog() : nullptr),
      fOwner(owner),
      fUnit(owner ? owner->GetTabbedDialog().GetCabinetUnit() : nullptr)
{
}

void CInsideDialogTab::OnOK()
{
    if (fOwner)
        fOwner->GetTabbedDialog().OnOK();
}

void CInsideDialogTab::OnCancel()
{
    if (fOwner)
        fOwner->GetTabbedDialog().OnCancel();
}

void CInsideDialogTab::OnValueChanged()
{
    // Values set under an UpdatingGuard must not start another update.
    if (IsUpdating())
        return;
    UpdateControls();
    if (fOwner)
        fOwner->GetTabbedDialog().OnValueChanged();
}

void CInsideDialogTab::UpdateControls()
{
    UpdatingGuard guard(this);
    UpdatePage();
}
