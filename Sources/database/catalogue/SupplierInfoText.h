#pragma once
// The lines of a supplier's information text: they are separated by the two characters "\" and "n".

#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

// At most kMaxSplits separators are cut; the rest, separators included, is the last line.
constexpr int kMaxSupplierInfoSplits = 10;
void SplitSupplierInfoText(const TXString& text, TXStringArray& lines);
