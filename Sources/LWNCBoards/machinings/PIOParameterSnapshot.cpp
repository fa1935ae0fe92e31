/*
 * Stores and compares an object's parameters through a temporary LWPIO, which must load the
 * parametric record first; without a record nothing is stored and no change is reported.
 */
#include "LWNCBoards/machinings/PIOParameterSnapshot.h"

#include "hostobjects/pio/LWBasePIO.h"

void PIOParameterSnapshot::Store()
{
    LWPIO pio{VWObjectHandle(fObject)};
    if (pio.LoadParametricRecord())
        pio.SaveParameters(VWObjectHandle(fObject));
}

bool PIOParameterSnapshot::HasChanged()
{
    LWPIO pio{VWObjectHandle(fObject)};
    if (!pio.LoadParametricRecord())
        return false;
    bool changed = false;
    TXString name, previous;
    pio.FindChangedParameterWithOldValue(VWObjectHandle(fObject), changed, name, previous);
    // Without a change, the name and value of an earlier hit stay.
    if (changed) {
        fChangedParameter = name;
        fPreviousValue = previous;
    }
    return changed;
}
