/*
 * Keeps references in a fixed array whose first fCount slots are in use; when it is full, Add
 * drops the new reference.
 */
#include "model/records/ListenerSlots.h"

void ListenerSlots::Add(Reference reference)
{
    if (fCount < kMaxSlots)
        fSlots[size_t(fCount++)] = reference;
}

void ListenerSlots::Remove(Reference reference)
{
    for (int32_t i = 0; i < fCount; ++i) {
        if (fSlots[size_t(i)] != reference)
            continue;
        // Closes the gap so the order stays; of duplicates, only the first goes.
        for (int32_t j = i; j + 1 < fCount; ++j)
            fSlots[size_t(j)] = fSlots[size_t(j + 1)];
        --fCount;
        return;
    }
}
