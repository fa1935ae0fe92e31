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

private:
    struct Entry {
        TXString value;
        std::vector<TXString> labels;
    };
    std::vector<Entry> fEntries;
};
