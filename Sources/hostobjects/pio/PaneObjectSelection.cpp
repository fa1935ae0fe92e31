/*
 * Remembers a pane's object, its flags and the selection of that moment, and later appends
 * whichever of them the flags call for to a caller's list.
 */
#include "hostobjects/pio/PaneObjectSelection.h"

#include "hostobjects/objects/VWSelection.h"

void PaneObjectSelection::SetObjects(const VWObjectHandle& pane, const Flags& flags)
{
    fFlags = flags;
    fPane = pane;
    fObjects = VWSelection();
}

void PaneObjectSelection::Reset()
{
    fPane = VWObjectHandle();
    fObjects = VWObjectList();
}

void PaneObjectSelection::CollectInto(VWObjectList& objects) const
{
    // Once the list is chosen, an empty one adds nothing; the pane's object is no fallback.
    if (UsesList())
        objects.AppendAll(fObjects);
    else if (fPane.IsSet())
        objects.Append(fPane);
}

void PaneObjectSelection::CollectForEvent(VWObjectList& objects, const PaneEventObjects& event) const
{
    if (event.eventObject && event.eventObject == event.paneObject)
        objects.Append(event.eventObject);
    else
        CollectInto(objects);
}
