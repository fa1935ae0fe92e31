/*
 * Shows an edit field filled with the old name and looks the typed name up in the drawing whenever
 * the field reports an event. Check does that lookup, keeps the new name for the caller and is
 * also run after setup, so the dialog opens in the right state.
 */
#include "catalogue/RenameSymbolDialog.h"

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

constexpr int16_t kLabel = 10;
constexpr int16_t kName = 11;
constexpr int16_t kTaken = 12;

}  // namespace

int32_t RenameSymbolDialog::CreateLayout()
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    const int32_t d = layouts.CreateLayout(GetDialogTitleString(kTitleRenameSymbol), false,
                                            GetDialogControlString(kCtlRename), GetDialogControlString(kCtlCancel));
    layouts.CreateStaticText(d, kLabel, GetDialogControlString(kCtlName), -1);
    layouts.SetFirstLayoutItem(d, kLabel);
    layouts.CreateEditText(d, kName, fOldName, 25);
    layouts.SetRightItem(d, kLabel, kName, 0, 0);
    layouts.CreateStaticText(d, kTaken, GetDialogControlString(kCtlNameAlreadyTaken), -1);
    layouts.SetBelowItem(d, kName, kTaken, 0, 0);
    return d;
}

void RenameSymbolDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    if (item == kName)
        Check();
}

void RenameSymbolDialog::Check()
{
    fNewName = GetItemText(kName);
    // One lookup drives both items: the notice appears exactly when item 1 is disabled.
    const bool taken = Host().Document().GetNamedObject(fNewName) != nullptr;
    EnableItem(1, !taken);
    ShowItem(kTaken, taken);
    EnableItem(kTaken, false);
}
