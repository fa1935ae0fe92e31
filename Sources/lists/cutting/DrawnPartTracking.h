#pragma once
// Drawn objects carrying cutting-list records in the data tracker, so that the production lists read
// them as the parts export does: a part that belongs to no cabinet keeps rows of its own under the
// object's identifier; a part linked to a cabinet is one of that cabinet's rows.

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

// An object of the drawing (no plug-in object but a custom part of a module keeping no rows, not inside one, not in a symbol definition, under no
// object with a record of its own) whose own cutting-list record links it to no cabinet.
bool IsTrackedDrawnPart(MCObjectHandle object);
// The object's rows as the parts export lists it; none when it lists nothing of it.
void WriteDrawnPartRows(MCObjectHandle object);
// Lends the data tracker's document walkers the test and the writer.
void RegisterDrawnPartTracking();

// Taken before an object's records change: Rewrite then brings the rows of the object and of the
// cabinets it was and is linked to up to date.
class TrackedDrawnPart {
public:
    explicit TrackedDrawnPart(MCObjectHandle object);
    void Rewrite() const;

private:
    MCObjectHandle fObject;
    TXString fLink;
};
