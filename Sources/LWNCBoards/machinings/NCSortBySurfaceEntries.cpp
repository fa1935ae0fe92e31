/*
 * Splits an order text into words and turns each into a kind and surface pair, keeping the first
 * occurrence of each pair. The resulting sequence is the order of the groups.
 */
#include "LWNCBoards/machinings/NCSortBySurfaceEntries.h"

#include <string>

void NCSortBySurfaceEntries::AddWord(const TXString& word)
{
    auto entry = std::make_unique<NCSortBySurfaceEntry>(KindFlagOfWord(word), SurfaceOfWord(word));
    // "TOP" and "BOTTOM" both give kind 1 and surface 5, so "TOP BOTTOM" makes one group.
    for (const auto& existing : fEntries)
        if (*existing == *entry)
            return;
    fEntries.push_back(std::move(entry));
}

int32_t NCSortBySurfaceEntries::KindFlagOfWord(const TXString& word) const
{
    if (word == "TOP" || word == "BOTTOM")
        return 1;
    if (word == "TILTED")
        return 1024;
    return 2;
}

int32_t NCSortBySurfaceEntries::SurfaceOfWord(const TXString& word) const
{
    if (word == "FRONT")
        return 4;
    if (word == "RIGHT")
        return 3;
    if (word == "BACK")
        return 2;
    if (word == "LEFT")
        return 1;
    return 5;
}

void NCSortBySurfaceEntries::SetText(const TXString& text)
{
    fText = text;
    Clear();
    std::string rest = text.bytes();
    // The check for position 0 ends the loop at a doubled space. An empty text or a single
    // trailing space leaves no rest and adds no word.
    for (size_t space = rest.find(' '); space != std::string::npos && space != 0; space = rest.find(' ')) {
        AddWord(TXString(rest.substr(0, space)));
        rest.erase(0, space + 1);
    }
    if (!rest.empty())
        AddWord(TXString(rest));
}

void NCSortBySurfaceEntries::CopyFrom(const NCSortBySurfaceEntries& other)
{
    // Without this check, Clear would empty the source before it is copied.
    if (this == &other)
        return;
    Clear();
    for (const auto& entry : other.fEntries)
        fEntries.push_back(std::make_unique<NCSortBySurfaceEntry>(*entry));
    fText = other.fText;
}
