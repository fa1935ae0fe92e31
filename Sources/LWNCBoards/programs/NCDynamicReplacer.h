#pragma once
// A placeholder whose value is computed anew at each occurrence: line numbers, polyline vertex numbers.

#include "sdk/TXString.h"

class NCDynamicReplacer {
public:
    virtual ~NCDynamicReplacer() = default;
    virtual void Reset() = 0;
    // The text of the next value; moves the counter on.
    virtual TXString NextValueText() = 0;
};

// Every occurrence of the placeholder (exact case, left to right) replaced by its own next value; the
// inserted values are not searched again. A text without the placeholder is left as it is.
void ReplaceAllOccurrences(NCDynamicReplacer& replacer, const TXString& placeholder, TXString& text);
