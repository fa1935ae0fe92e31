#include "dialogs/DialogWindowParent.h"

#include "sdk/IHost.h"
#include "sdk/IHostModalUI.h"
#include "ui/Mfc.h"

MainDialogWindowParent::MainDialogWindowParent()
{
    AfxLockTempMaps();
    fParent = CWnd::FromHandle(Host().ModalUI().MainWindow());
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
