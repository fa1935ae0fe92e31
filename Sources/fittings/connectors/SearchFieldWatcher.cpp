/*
 * Poll works as a debounce: a text that differs from the last one seen restarts the quiet period,
 * and the list is refilled once that period has run out, so a burst of typing costs one refill.
 */
#include "fittings/connectors/SearchFieldWatcher.h"

#include <chrono>

#include "dialogs/LayoutManagerDialog.h"
#include "database/views/BeschlaegeListBrowserView.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

int64_t SearchFieldWatcher::NowMilliseconds()
{
    const auto now = Host().Environment().Now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
}

void SearchFieldWatcher::Poll()
{
    if (!fDialog || !fListView)
        return;
    const TXString text = fDialog->GetItemText(fEditControl);
    if (!(text == fLastText)) {
        fChangedAt = NowMilliseconds();
        fLastText = text;
        fPending = true;
    }
    // Strictly greater: exactly 700 ms still waits, 701 ms refilters. Clearing fPending first
    // keeps a poll that arrives during the refill from starting another.
    if (fPending && NowMilliseconds() - fChangedAt > kQuietMilliseconds) {
        fPending = false;
        IHostLayoutDialogs& layouts = Host().LayoutDialogs();
        layouts.KillTimer(fDialog->GetDialogId());
        fListView->DeleteAllRows();
        fListView->SetFilterText(fLastText);
        layouts.SetTimer(fDialog->GetDialogId(), kTimerMilliseconds);
    }
}

void SearchFieldWatcher::ClearSearchField()
{
    if (fDialog)
        fDialog->SetItemText(fEditControl, TXString());
}
