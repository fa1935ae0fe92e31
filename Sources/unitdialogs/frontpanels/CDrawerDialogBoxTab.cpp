// The box page of the drawer dialog and of its document-defaults variant.
#include "unitdialogs/frontpanels/CDrawerBoxTab.h"
#include "unitdialogs/frontpanels/CDrawerDialog.h"

CDrawerDialogTab* CDrawerDialog::CreateBoxTab()
{
    return new CDrawerBoxTab(this, fNode);
}

CDrawerDialogTab* CDrawerDialogDocPref::CreateBoxTab()
{
    return new CDrawerBoxTabDocPref(this, fNode);
}
