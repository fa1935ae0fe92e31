#pragma once
// The product-name placeholder "%PRODUCTNAME%" in user texts (matched ignoring case).

#include "sdk/TXString.h"

// A copy of text with every placeholder replaced by name; an empty name means the product's own name.
TXString ExpandProductName(const TXString& text, const TXString& name = TXString());
// The same, in place.
void ReplaceProductName(TXString& text, const TXString& name = TXString());
