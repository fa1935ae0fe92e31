#pragma once
// Refilters a fittings list 700 ms after the last change of its search field. The dialog polls it on
// every change of the field and on every tick of its 100 ms timer.

#include <cstdint>

#include "sdk/TXString.h"

class LayoutManagerDialog;
class BeschlaegeListBrowserView;

class SearchFieldWatcher {
public:
    static constexpr int64_t kQuietMilliseconds = 700;
    static constexpr int32_t kTimerMilliseconds = 100;

    SearchFieldWatcher(LayoutManagerDialog* dialog, BeschlaegeListBrowserView* listView, int16_t editControl)
        : fDialog(dialog), fListView(listView), fEditControl(editControl)
    {
    }
    void Poll();
    void ClearSearchField();
    bool IsPending() const { return fPending; }

private:
    static int64_t NowMilliseconds();

    TXString fLastText;
    LayoutManagerDialog* fDialog;
    BeschlaegeListBrowserView* fListView;
    int16_t fEditControl;
    bool fPending = false;
    int64_t fChangedAt = 0;
};
