#include "dialogs/DialogWindowParent.h"

#include "ui/DialogAutomation.h"
#include "ui/Mfc.h"

MainDialogWindowParent::MainDialogWindowParent()
{
    AfxLockTempMaps();
    fParent = CWnd::FromHandle(ui::HostMainWindow());
}

MainDialogWindowParent::~MainDialogWindowParent()
{
    AfxUnlockTempMaps(true);
    fParent = nullptr;
    AfxLockTempMaps();
    AfxUnlockTempMaps(true);
}

SubDialogWindowParent::~SubDialogWindowParent()
{
    AfxLockTempMaps();
    AfxUnlockTempMaps(true);
}
