#include "dialogs/PicturesDialog.h"

#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

void PicturesDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    fView.HandleEvent(*this, item, data);
}

int32_t PicturesDialog::CreateLayout()
{
    IHostLayoutDialogs& host = Host().LayoutDialogs();
    // These three texts are not in the string tables.
    const int32_t id = host.CreateLayout("Alignment", false, "OK", "Cancel");
    SetDialogId(id);
    const int32_t first = fView.CreateItems(id, kViewGroup, TXString());
    host.SetFirstLayoutItem(id, static_cast<int16_t>(first));
    return id;
}
