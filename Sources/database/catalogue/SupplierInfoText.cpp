/*
 * Cuts the text from left to right at each separator; a text without one, even an empty one, gives
 * exactly one line.
 */
#include "database/catalogue/SupplierInfoText.h"

void SplitSupplierInfoText(const TXString& text, TXStringArray& lines)
{
    lines.Clear();
    size_t start = 0;
    for (int splits = 0; splits < kMaxSupplierInfoSplits; ++splits) {
        const size_t at = text.FindExact("\\n", start);
        if (at == TXString::npos)
            break;
        lines.Append(text.Mid(start, at - start));
        start = at + 2;
    }
    lines.Append(text.Mid(start));
}
