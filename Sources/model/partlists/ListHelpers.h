#pragma once
// Small helpers the list and costing code shares: sales-unit conversion, text order and emptying an
// owning list of pointers.

#include "sdk/TXString.h"

// Millimetres to feet, square feet or cubic feet (power 1, 2 or 3); a power of 0 or less leaves the value.
double MillimetresToFeet(double millimetres, int power);

// True when a sorts after b in the host's text order (ignoring case).
bool IsTextGreater(const TXString& a, const TXString& b);

// Deletes every object the list holds and empties it.
template <class List>
void DeleteAllItems(List& list)
{
    for (auto* item : list)
        delete item;
    list.clear();
}
