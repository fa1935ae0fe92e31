/*
 * Bounds handling and searches for the string array: reads outside it answer an empty text, writes
 * past its end grow it, and an insertion past its end appends.
 */
#include "sdk/TXStringArray.h"

#include <algorithm>

const TXString& TXStringArray::GetAt(size_t index) const
{
    // Static, because the caller receives a reference that has to outlive the call.
    static const TXString empty;
    return index < fItems.size() ? fItems[index] : empty;
}

void TXStringArray::SetAt(size_t index, const TXString& text)
{
    // Writing at 5 in an array of 2 first adds default texts at 2 to 5.
    if (index >= fItems.size())
        fItems.resize(index + 1);
    fItems[index] = text;
}

void TXStringArray::Insert(size_t index, const TXString& text)
{
    // The index is clamped to the size, so npos gives end() too.
    fItems.insert(fItems.begin() + static_cast<ptrdiff_t>(std::min(index, fItems.size())), text);
}

void TXStringArray::Erase(size_t index, size_t count)
{
    if (index >= fItems.size())
        return;
    // count may be npos ("to the end"): compare against the room left instead of adding.
    const size_t last = count >= fItems.size() - index ? fItems.size() : index + count;
    fItems.erase(fItems.begin() + static_cast<ptrdiff_t>(index), fItems.begin() + static_cast<ptrdiff_t>(last));
}

ptrdiff_t TXStringArray::Find(const TXString& text) const
{
    for (size_t i = 0; i < fItems.size(); ++i)
        if (fItems[i] == text)
            return static_cast<ptrdiff_t>(i);
    return -1;
}

ptrdiff_t TXStringArray::FindExact(const TXString& text) const
{
    for (size_t i = 0; i < fItems.size(); ++i)
        if (fItems[i].EqualExact(text.view()))
            return static_cast<ptrdiff_t>(i);
    return -1;
}
