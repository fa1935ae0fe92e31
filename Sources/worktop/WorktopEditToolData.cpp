/*
 * Brings the tool's kept state back to idle at two depths: Reset also returns the mode to insert
 * and clears the whole accessory, Clear releases only its texts; both merely forget the marker's
 * handle.
 */
#include "worktop/WorktopEditToolData.h"

void WorktopEditToolData::Reset()
{
    referenceMode = pickMode = firstClickTaken = secondClickTaken = deleteMode = false;
    mode = kInsert;
    accessory.Clear();
    referenceOffset = WorldPt(0, 0);
    worktopUnderCursor = VWObjectHandle();
    accessories.clear();
    referenceMarker = nullptr;
    currentWorktop = VWObjectHandle();
}

void WorktopEditToolData::Clear()
{
    accessories.clear();
    accessory.ReleaseTexts();
    referenceMarker = nullptr;
    currentWorktop = VWObjectHandle();
    referenceMode = pickMode = firstClickTaken = secondClickTaken = deleteMode = false;
    referenceOffset = WorldPt(0, 0);
}
