/*
 * Owns a list of four-text records and merges them into one record for display. Each record lives
 * in its own allocation, so copying the list copies every record. After a merge, FillPlaceholders
 * can replace the texts marked as mixed with those of another record.
 */
#include "core/text/TextQuadruple.h"

TextQuadrupleList::TextQuadrupleList(const TextQuadrupleList& other)
{
    for (const auto& record : other.fRecords)
        Append(*record);
}

TextQuadrupleList& TextQuadrupleList::operator=(const TextQuadrupleList& other)
{
    if (this != &other) {
        // The copy is complete before the swap, so an exception while copying leaves this list as
        // it was.
        TextQuadrupleList copy(other);
        fRecords.swap(copy.fRecords);
    }
    return *this;
}

std::unique_ptr<TextQuadruple> TextQuadrupleList::PopLast()
{
    if (fRecords.empty())
        return nullptr;
    std::unique_ptr<TextQuadruple> last = std::move(fRecords.back());
    fRecords.pop_back();
    return last;
}

void TextQuadrupleList::DeleteAll()
{
    while (PopLast()) {
    }
}

void TextQuadrupleList::MergeInto(TextQuadruple& target) const
{
    if (fRecords.empty())
        return;
    target = *fRecords.front();
    for (size_t i = 0; i < fRecords.size(); ++i) {
        const TextQuadruple& record = *fRecords[i];
        // The last record is compared with the first; a single record is compared with itself and
        // never turns mixed.
        const TextQuadruple& next = *fRecords[(i + 1) % fRecords.size()];
        for (size_t k = 0; k < record.texts.size(); ++k) {
            TXString& text = target.texts[k];
            // Once mixed, a text stays mixed whatever the later records hold.
            if (text == TextQuadruple::kMixed)  // TXString compares ignoring case
                continue;
            if (text.IsEmpty())
                text = record.texts[k];
            if (!(record.texts[k] == next.texts[k]))
                text = TextQuadruple::kMixed;
        }
    }
}

void TextQuadrupleList::FillPlaceholders(const TextQuadruple& source, TextQuadruple& texts)
{
    for (size_t k = 0; k < texts.texts.size(); ++k)
        if (texts.texts[k] == TextQuadruple::kMixed)
            texts.texts[k] = source.texts[k];
}
