#include "dialogs/LWVWUIImageButtonControl.h"

#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

bool LWVWUIImageButtonControl::CreateControl(VWFC::VWUI::VWDialog* dialog, const TXString& imagePath)
{
    // Layout items have 16-bit ids; a taken id would leave the other item attached in its place.
    const int32_t id = GetControlID();
    if (!dialog || id != static_cast<int16_t>(id))
        return false;
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    if (layouts.HasItem(dialog->GetDialogID(), static_cast<int16_t>(id)))
        return false;
    layouts.CreateImagePushButton(dialog->GetDialogID(), static_cast<int16_t>(id), kLayoutDefaultWidth, imagePath);
    return VWControl::CreateControl(dialog);
}
