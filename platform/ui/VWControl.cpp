#include "ui/VWControl.h"

#include <algorithm>

#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace VWFC::VWUI {

VWDialog::~VWDialog()
{
    for (VWControl* control : fControls)
        control->fDialog = nullptr;
}

VWControl* VWDialog::GetControlByID(int32_t controlId) const
{
    const auto it = std::find_if(fControls.begin(), fControls.end(),
                                 [controlId](const VWControl* c) { return c->fControlId == controlId; });
    return it == fControls.end() ? nullptr : *it;
}

VWControl::~VWControl()
{
    if (fDialog)
        std::erase(fDialog->fControls, this);
}

bool VWControl::CreateControl(VWDialog* dialog)
{
    // Layout item ids are 16-bit: a wider id never names an item.
    if (!dialog || fDialog || fControlId < INT16_MIN || fControlId > INT16_MAX)
        return false;
    if (!Host().LayoutDialogs().HasItem(dialog->GetDialogID(), static_cast<int16_t>(fControlId)))
        return false;
    if (dialog->GetControlByID(fControlId))
        return false;
    dialog->fControls.push_back(this);
    fDialog = dialog;
    return true;
}

}  // namespace VWFC::VWUI
