/*
 * Passes OK, Cancel and value changes from a page to its drawer dialog, dropping changes made
 * while the page is updating. Without a dialog these calls do nothing.
 */
#include "unitdialogs/frontpanels/CDrawerDialogTab.h"

#include "unitdialogs/frontpanels/CDrawerDialog.h"

CDrawerDialogTab::CDrawerDialogTab(int templateId, CDrawerDialog* dialog, FrontNode* node)
    : DialogTab(nullptr, templateId, dialog), fDialog(dialog), fNode(node),
      fUnit(dialog ? dialog->GetCabinetUnit() : nullptr)
{
}

void CDrawerDialogTab::OnOK()
{
    if (fDialog)
        fDialog->OnOK();
}

void CDrawerDialogTab::OnCancel()
{
    if (fDialog)
        fDialog->OnCancel();
}

void CDrawerDialogTab::OnValueChanged()
{
    if (fDialog && !IsUpdating())
        fDialog->OnValueChanged();
}
