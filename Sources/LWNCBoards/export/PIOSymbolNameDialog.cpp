/*
 * Asks for a symbol name and enables OK only while the host accepts that name. One check makes and
 * deletes a trial definition, then sets the button and the message from the outcome. It runs when
 * the values are loaded, after later dialog events and again as the input check.
 */
#include "LWNCBoards/export/PIOSymbolNameDialog.h"

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IHostResources.h"

namespace {

constexpr int16_t kLabel = 7;
constexpr int16_t kName = 8;
constexpr int16_t kMessage = 9;
// "Symbol already exists." of the dialog-control list; kept here so the shared id header stays as it is.
constexpr int16_t kCtlSymbolAlreadyExists = 20158;

}  // namespace

int32_t PIOSymbolNameDialog::CreateLayout()
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    const int32_t d = layouts.CreateLayout(GetDialogControlString(kCtlSaveAsSymbol), false,
                                           GetDialogControlString(kCtlOK), GetDialogControlString(kCtlCancel));
    layouts.CreateStaticText(d, kLabel, GetDialogControlString(kCtlName), -1);
    layouts.SetFirstLayoutItem(d, kLabel);
    layouts.CreateEditText(d, kName, TXString(), 30);
    layouts.SetRightItem(d, kLabel, kName, 0, 0);
    layouts.CreateStaticText(d, kMessage, TXString(), 30);
    layouts.SetBelowItem(d, kName, kMessage, 0, 0);
    return d;
}

void PIOSymbolNameDialog::LoadValues()
{
    SetItemText(kName, fName);
    CheckName();
}

void PIOSymbolNameDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // Copied first because item is passed by reference and the base class may change it.
    const int32_t event = item;
    LayoutManagerDialog::DispatchEvent(context, item, data);
    // Setup and OK are left out: LoadValues and HasInputError make the check for them.
    if (event != kSetupEvent && event != 1)
        CheckName();
}

// Until this runs, GetName returns the proposed name.
void PIOSymbolNameDialog::OnOK() { fName = GetItemText(kName); }

bool PIOSymbolNameDialog::CheckName()
{
    TXString message = GetDialogControlString(kCtlSymbolAlreadyExists);
    // The probe: a definition the host makes under the name is deleted again at once.
    bool free = false;
    if (MCObjectHandle probe = Host().Resources().CreateSymbolDefinition(GetItemText(kName))) {
        // Left in place, the probe would itself occupy the name and the next check would report it
        // as taken.
        Host().Document().DeleteObject(probe, true);
        free = true;
    }
    if (free)
        message.Clear();
    // Button and message are set together on each check, so an accepted name also clears an
    // earlier message.
    EnableItem(1, free);
    SetItemText(kMessage, message);
    return free;
}
