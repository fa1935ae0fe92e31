#pragma once
// Length texts in the document's units.

#include "sdk/TXString.h"

// The plain number text of a length (millimetres, written with the document's stored accuracy); unless
// keepPoint, the point becomes the user's decimal separator.
TXString FormatLengthNumber(double length, bool keepPoint);
