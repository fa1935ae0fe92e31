/*
 * Splits an order text into kind words and uses them to regroup machinings. SetOrder replaces the
 * earlier words, and Sort leaves the list as it is while there are none.
 */
#include "LWNCBoards/machinings/NCBearbeitungsTypSorter.h"

#include <string>

#include "LWNCBoards/machinings/NCBearbeitung.h"

void NCBearbeitungsTypSorter::SetOrder(const TXString& text)
{
    fOrderText = text;
    Clear();
    const std::string& s = text.bytes();
    size_t start = 0;
    // The text "A  B " gives A, an empty word and B.
    for (size_t space = s.find(' '); space != std::string::npos; space = s.find(' ', start)) {
        Append(TXString(s.substr(start, space - start)));
        start = space + 1;
    }
    if (start < s.size())
        Append(TXString(s.substr(start)));
}

void NCBearbeitungsTypSorter::CopyOrderTo(TXStringArray& target) const
{
    for (const TXString& word : *this)
        target.Append(word);
}

void NCBearbeitungsTypSorter::Sort(std::vector<NCBearbeitung*>& machinings) const
{
    if (IsEmpty())
        return;
    std::vector<NCBearbeitung*> result;
    result.reserve(machinings.size());
    std::vector<NCBearbeitung*> rest;
    // After each word, machinings holds only the ones still unmatched: with the words X Y, the
    // list y1 x1 z1 x2 becomes x1 x2 y1 z1.
    for (const TXString& word : *this) {
        if (word.IsEmpty())
            continue;
        rest.clear();
        for (NCBearbeitung* m : machinings)
            (m->IsKind(word) ? result : rest).push_back(m);
        machinings.swap(rest);
    }
    result.insert(result.end(), machinings.begin(), machinings.end());
    machinings.swap(result);
}
