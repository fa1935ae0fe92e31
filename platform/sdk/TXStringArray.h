#pragma once
// The host's array of strings: an ordered, growable list of TXString.

#include <vector>

#include "sdk/TXString.h"

class TXStringArray {
public:
    TXStringArray() = default;
    TXStringArray(std::initializer_list<TXString> items) : fItems(items) {}

    size_t GetSize() const { return fItems.size(); }
    bool IsEmpty() const { return fItems.empty(); }
    // An index outside the array answers an empty text, as the host's array does.
    const TXString& GetAt(size_t index) const;
    TXString& operator[](size_t index) { return fItems.at(index); }
    const TXString& operator[](size_t index) const { return GetAt(index); }
    void SetAt(size_t index, const TXString& text);

    void Append(const TXString& text) { fItems.push_back(text); }
    void Insert(size_t index, const TXString& text);
    void Erase(size_t index, size_t count = 1);
    void Clear() { fItems.clear(); }
    // Index of the first element equal to text (case folded A-Z), or -1.
    ptrdiff_t Find(const TXString& text) const;
    ptrdiff_t FindExact(const TXString& text) const;

    auto begin() { return fItems.begin(); }
    auto end() { return fItems.end(); }
    auto begin() const { return fItems.begin(); }
    auto end() const { return fItems.end(); }
    const std::vector<TXString>& items() const { return fItems; }
    std::vector<TXString>& items() { return fItems; }

    friend bool operator==(const TXStringArray& a, const TXStringArray& b) { return a.fItems == b.fItems; }

private:
    std::vector<TXString> fItems;
};
