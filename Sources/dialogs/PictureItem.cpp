/*
 * Finds the picture item under a mouse position and runs its click, and manages the list that
 * holds and finally deletes the items.
 */
#include "dialogs/PictureItem.h"

#include "dialogs/ExternalDialog.h"

bool PictureItem::HitTest(int x, int y)
{
    ExternalDialog* window = GetWindow();
    // A disabled item is not hit, so FindItemAt goes on to a later item at the same place.
    if (!window || !window->m_hWnd || !fEnabled)
        return false;
    ui::Window* control = window->m_hWnd->FindDescendant(fPictureControlId);
    if (!control)
        return false;
    // The control's rectangle is in screen coordinates, so the point is converted first.
    const ui::Point screen = window->m_hWnd->ClientToScreen({x, y});
    return control->WindowRectOnScreen().Contains(screen);
}

int PictureItemList::FindItemAt(int x, int y)
{
    for (int i = 0; i < fCount; ++i)
        if (fItems[i]->HitTest(x, y))
            return i;
    return -1;
}

int PictureItemList::FindEnabledItemAt(int x, int y)
{
    const int index = FindItemAt(x, y);
    // HitTest is virtual and an override might accept a disabled item, hence the second test.
    return index >= 0 && fItems[index]->IsEnabled() ? index : -1;
}

void PictureItemList::ClickAt(int x, int y)
{
    const int index = FindItemAt(x, y);
    if (index >= 0 && fItems[index]->IsEnabled())
        fItems[index]->OnClick();
}

bool PictureItemList::Add(PictureItem* item)
{
    if (fCount >= kCapacity)
        return false;
    fItems[fCount++] = item;
    return true;
}

void PictureItemList::FreeAll()
{
    for (int i = 0; i < fCount; ++i) {
        delete fItems[i];
        fItems[i] = nullptr;
    }
    fCount = 0;
}
