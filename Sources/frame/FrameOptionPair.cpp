/*
 * Holds one flag for two dialog items: ReadValue and SetValue only store it, and Apply, called
 * after Init and SetItems, carries it to the pages.
 */
#include "frame/FrameOptionPair.h"

#include "LWNCBoards/export/KeyStates.h"
#include "dialogs/LayoutManagerDialog.h"

void FrameOptionPair::Init(LayoutManagerDialog* first, LayoutManagerDialog* second)
{
    fPages[0] = first;
    fPages[1] = second;
}

void FrameOptionPair::SetItems(int16_t first, int16_t second)
{
    fFirst = first;
    fSecond = second;
}

void FrameOptionPair::Apply() const
{
    for (LayoutManagerDialog* page : fPages) {
        if (!page)
            continue;
        page->EnableItem(fFirst, fFlag);
        page->EnableItem(fSecond, fFlag);
        // Turning the flag on again does not uncheck the second item.
        if (!fFlag)
            page->SetItemChecked(fSecond, true);
    }
}

bool FrameOptionPair::ReadValue(int32_t value)
{
    // Shift is sampled here once; releasing it later leaves the flag set.
    fFlag = value == 1 || GetShiftKeyState() != 0;
    return fFlag;
}
