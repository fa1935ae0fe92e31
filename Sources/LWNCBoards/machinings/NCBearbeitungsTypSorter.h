#pragma once
// The machining-kind order of a machine template ("ORDERSURFACE:"): kind words in order. Sorting puts,
// word by word, the machinings that answer IsKind to the word first, keeping their order, then the rest.

#include <vector>

#include "core/text/LWTXStringArray.h"
#include "sdk/TXString.h"

class NCBearbeitung;

class NCBearbeitungsTypSorter : public LWTXStringArray {
public:
    NCBearbeitungsTypSorter() = default;

    // Keeps the text; every single space ends a word, so two spaces make an empty word between them. A
    // piece after the last space is a word only when it is not empty.
    void SetOrder(const TXString& text);
    TXString GetOrderText() const { return fOrderText; }
    // Appends the words, in order.
    void CopyOrderTo(TXStringArray& target) const;
    void CopyOrder(const NCBearbeitungsTypSorter& other) { Assign(other); }
    // Stable; a machining answers to the first word naming it; an empty word names nothing.
    void Sort(std::vector<NCBearbeitung*>& machinings) const;

private:
    TXString fOrderText;
};
