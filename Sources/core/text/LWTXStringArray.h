#pragma once
// The system's list of texts with the comparers of its stable exchange sort.

#include <cstddef>

#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class LWVergleicher {
public:
    virtual ~LWVergleicher() = default;
    // Positive when a sorts after b.
    virtual int Compare(const TXString& a, const TXString& b) const = 0;
};

// Byte-wise, A-Z folded.
class LWStringVergleicher : public LWVergleicher {
public:
    int Compare(const TXString& a, const TXString& b) const override;
};

// Both texts read by the C decimal conversion (a text without a number reads 0). Not a strict weak order
// on texts, which is why the array sorts by exchanges.
class LWNummerVergleicher : public LWVergleicher {
public:
    int Compare(const TXString& a, const TXString& b) const override;
};

// Both texts read as dimension texts in document units (rejected texts read 0).
class LWDimStringVergleicher : public LWVergleicher {
public:
    int Compare(const TXString& a, const TXString& b) const override;
};

class LWTXStringArray : public TXStringArray {
public:
    LWTXStringArray() = default;
    LWTXStringArray(const TXStringArray& source) : TXStringArray(source) {}
    LWTXStringArray(std::initializer_list<TXString> items) : TXStringArray(items) {}
    virtual ~LWTXStringArray() = default;
    LWTXStringArray(const LWTXStringArray&) = default;
    LWTXStringArray& operator=(const LWTXStringArray&) = default;

    void Assign(const TXStringArray& source);
    bool Contains(const TXString& text) const;
    bool Differs(const TXStringArray& other) const;
    bool AllNumeric() const;
    TXString Join(const TXString& separator, const TXString& before = TXString(), const TXString& after = TXString()) const;

    void AppendUnique(const TXString& text);
    void AppendUniqueNonEmpty(const TXString& text);
    void AppendAll(const TXStringArray& source);
    void AppendAllTo(TXStringArray& target) const;
    void AppendMissing(const TXStringArray& source);
    void AppendMissingTo(const TXStringArray& source, TXStringArray& target) const;
    void RemoveAt(ptrdiff_t index);
    void RemoveAll(const TXStringArray& other);
    void PrefixAll(const TXString& prefix);
    void Swap(size_t i, size_t j);
    void SplitText(const TXString& separator, const TXString& text);

    // Stable, ascending exchange sort from start on.
    void BubbleSort(const LWVergleicher& comparer, size_t start = 0);
    // The same order as the exchange sort's for a comparer that orders (the texts'), in n log n steps.
    void MergeSort(const LWVergleicher& comparer, size_t start = 0);
    void Sort() { SortFrom(0); }
    void SortFrom(size_t start);
    void SortNumeric();
    void SortDimensions();
    void SortSmart();

    TXString GetAtForDisplay(size_t index) const;
    TXString GetAtFromDisplay(size_t index) const;
    void AppendForDisplay(const TXString& text);
    void AppendFromDisplay(const TXString& text);
    void SetAtFromDisplay(size_t index, const TXString& text);
    void ConvertAllForDisplay();
};
