/*
 * Builds the replaced text in a separate string, drawing one value from the replacer per
 * occurrence, so the replacer's counter advances exactly as often as the placeholder occurs.
 */
#include "LWNCBoards/programs/NCDynamicReplacer.h"

#include <string>

void ReplaceAllOccurrences(NCDynamicReplacer& replacer, const TXString& placeholder, TXString& text)
{
    // An empty placeholder would not move the search position forward.
    if (placeholder.IsEmpty())
        return;
    size_t at = text.FindExact(placeholder.view());
    if (at == TXString::npos)
        return;
    std::string result;
    size_t start = 0;
    while (at != TXString::npos) {
        result.append(text.bytes(), start, at - start);
        result += replacer.NextValueText().bytes();
        start = at + placeholder.GetLength();
        at = text.FindExact(placeholder.view(), start);
    }
    result.append(text.bytes(), start, std::string::npos);
    text = TXString(std::move(result));
}
