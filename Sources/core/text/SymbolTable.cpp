/*
 * Holds names with ids in one block of fixed-width entries and finds an id by binary search.
 * Allocate sets the size, SetEntry fills the slots, and Sort must run after the last SetEntry and
 * before Lookup. Sort and Lookup share one comparison, which keeps the search consistent with the
 * order. FindById and GetEntry work in any order.
 */
#include "core/text/SymbolTable.h"

#include <algorithm>
#include <cstring>

namespace {

int CompareNames(std::string_view a, std::string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        auto fold = [](char ch) {
            return static_cast<unsigned char>((ch >= 'A' && ch <= 'Z') ? ch - 'A' + 'a' : ch);
        };
        const unsigned char ca = fold(a[i]);
        const unsigned char cb = fold(b[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // When one name is a prefix of the other, the shorter sorts first: "DO" comes before "DOWNTO".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::string_view NameOf(const SymbolEntry& entry)
{
    return std::string_view(entry.name, ::strnlen(entry.name, sizeof(entry.name)));
}

}  // namespace

void SymbolTable::Fill()
{
    Allocate(GetSymbolCount());
}

void SymbolTable::Allocate(int16_t count)
{
    if (count < 0)
        count = 0;
    // The test is against the current count, not the capacity, so growing again after a shrink
    // also takes a new block and drops the entries set before.
    if (count > fCount) {
        fEntries = std::make_unique<SymbolEntry[]>(static_cast<size_t>(count));  // value-initialised: zero
        fCapacity = count;
    }
    fCount = count;
}

void SymbolTable::SetEntry(int16_t index, std::string_view name, int16_t id)
{
    if (index < 0 || index >= fCount || index >= fCapacity)
        return;
    SymbolEntry& entry = fEntries[static_cast<size_t>(index)];
    // Clearing the whole field first removes a longer earlier name and leaves the terminating
    // zero, since at most 31 of the 32 bytes are copied.
    std::memset(entry.name, 0, sizeof(entry.name));
    std::memcpy(entry.name, name.data(), std::min(name.size(), kMaxNameLength));
    entry.id = id;
}

void SymbolTable::Sort()
{
    if (fCount <= 1)
        return;
    // Stable, so names that differ only in letter case keep the order in which they were set.
    std::stable_sort(fEntries.get(), fEntries.get() + fCount, [](const SymbolEntry& a, const SymbolEntry& b) {
        return CompareNames(NameOf(a), NameOf(b)) < 0;
    });
}

int16_t SymbolTable::Lookup(std::string_view word) const
{
    // Stored names have at most 31 characters, so a longer word cannot match.
    if (word.size() > kMaxNameLength || fCount <= 0)
        return GetUnknownId();
    int lo = 0;
    int hi = fCount - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const int c = CompareNames(word, NameOf(fEntries[static_cast<size_t>(mid)]));
        if (c == 0)
            return fEntries[static_cast<size_t>(mid)].id;
        if (c < 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return GetUnknownId();
}

const SymbolEntry* SymbolTable::FindById(int16_t id) const
{
    for (int16_t i = 0; i < fCount; ++i) {
        if (fEntries[static_cast<size_t>(i)].id == id)
            return &fEntries[static_cast<size_t>(i)];
    }
    return nullptr;
}

const SymbolEntry* SymbolTable::GetEntry(int16_t index) const
{
    return (index >= 0 && index < fCount) ? &fEntries[static_cast<size_t>(index)] : nullptr;
}

// The entries stay in this order until Sort is called.
ControlStructureTable::ControlStructureTable()
{
    Allocate(10);
    SetEntry(0, "FOR", kFor);
    SetEntry(1, "DO", kDo);
    SetEntry(2, "DOWNTO", kDownTo);
    SetEntry(3, "STEP", kStep);
    SetEntry(4, "TO", kTo);
    SetEntry(5, "ENDFOR", kEndFor);
    SetEntry(6, "=", kEquals);
    SetEntry(7, "[", kOpenBracket);
    SetEntry(8, "]", kCloseBracket);
    SetEntry(9, "Formel", kFormel);
}
