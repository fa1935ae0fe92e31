#pragma once
// Values, each with the labels that carry it, written as one text: "ED1, ED2: value" per value, the
// values one after the other in the order they were first seen.

#include <vector>

#include "sdk/TXString.h"

class LabelledValueList {
public:
    // An empty value and a single blank are skipped; an equal value (case ignored) takes the label.
    void Add(const TXString& value, const TXString& label);
    TXString GetText() const;
    bool IsEmpty() const { return fEntries.empty(); }

    // Look-ups: a value compares ignoring case; an index out of range answers nothing.
    bool Contains(const TXString& value) const { return Find(value) >= 0; }
    int Find(const TXString& value) const;
    size_t GetCount() const { return fEntries.size(); }
    TXString GetValue(size_t index) const { return index < fEntries.size() ? fEntries[index].value : TXString(); }
    size_t GetLabelCount(size_t index) const { return index < fEntries.size() ? fEntries[index].labels.size() : 0; }
    TXString GetLabel(size_t index, size_t label) const;
    // The text of one value with its labels; empty out of range.
    TXString GetEntryText(size_t index) const;
    void Clear() { fEntries.clear(); }

private:
    struct Entry {
        TXString value;
        std::vector<TXString> labels;
    };
    std::vector<Entry> fEntries;
};
