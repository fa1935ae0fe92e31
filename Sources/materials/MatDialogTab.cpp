/*
 * Forwards a page's OK and Cancel to the owning dialog, if there is one; GetDialog gives null when
 * that owner is no MaterialDialogLW.
 */
#include "materials/MatDialogTab.h"

#include "materials/MaterialDialogLW.h"

CMatDialogTab::CMatDialogTab(IHost* hostContext, int templateId, CTabbedDialog* owner)
    : DialogTab(hostContext, templateId, owner), fOwner(owner)
{
}

void CMatDialogTab::OnOK()
{
    if (fOwner)
        fOwner->OnOK();
}

void CMatDialogTab::OnCancel()
{
    if (fOwner)
        fOwner->OnCancel();
}

MaterialDialogLW* CMatDialogTab::GetDialog() const { return dynamic_cast<MaterialDialogLW*>(fOwner); }
