/*
 * Decides from element kind and Shift whether the two radios show; the flag reaches the dialog
 * only through a later Apply, which needs an owner.
 */
#include "frame/RahmenModeRadios.h"

#include "LWNCBoards/export/KeyStates.h"
#include "dialogs/ExternalDialog.h"

bool RahmenModeRadios::RefreshFromMode(int32_t kind)
{
    const bool shift = GetShiftKeyState() != 0;
    fShow = kind == kClassicKind || shift;
    return shift;
}

void RahmenModeRadios::Apply()
{
    if (!fOwner)
        return;
    fOwner->ShowItem(fClassicId, fShow);
    fOwner->ShowItem(fModernId, fShow);
    if (!fShow) {
        fOwner->SetCheck(fClassicId, false);
        fOwner->SetCheck(fModernId, true);
    }
}
