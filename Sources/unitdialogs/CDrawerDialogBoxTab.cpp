// The box page of the drawer dialog and of its document-defaults variant.
#include "unitdialogs/CDrawerDialog.h"

CDrawerDialogTab* CDrawerDialog::CreateBoxTab()
{
    return new CDrawerEmptyTab(kPageTemplates[kPageBox], this, fNode);
}

CDrawerDialogTab* CDrawerDialogDocPref::CreateBoxTab()
{
    return new CDrawerEmptyTab(kPageTemplates[kPageBox], this, fNode);
}
