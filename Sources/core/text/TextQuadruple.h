#pragma once
// The material texts an object info pane shows for one object, and the list of them for several
// objects merged into the one record the pane shows: "---" wherever the objects disagree.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

struct TextQuadruple {
    static constexpr const char* kMixed = "---";

    std::array<TXString, 4> texts;
};

class TextQuadrupleList {
public:
    TextQuadrupleList() = default;
    TextQuadrupleList(const TextQuadrupleList& other);
    TextQuadrupleList& operator=(const TextQuadrupleList& other);
    ~TextQuadrupleList() { DeleteAll(); }

    int32_t GetCount() const { return int32_t(fRecords.size()); }
    bool IsEmpty() const { return fRecords.empty(); }
    void Append(const TextQuadruple& record) { fRecords.push_back(std::make_unique<TextQuadruple>(record)); }
    const TextQuadruple& GetAt(int32_t index) const { return *fRecords[size_t(index)]; }
    // Null for an empty list.
    std::unique_ptr<TextQuadruple> PopLast();
    void DeleteAll();

    // Each text of the target: the text all records share (letter case ignored, the first record's
    // spelling), or "---" when two neighbours in the cyclic order differ. An empty list leaves it alone.
    void MergeInto(TextQuadruple& target) const;
    // Each of the texts that reads "---" takes the source's text.
    static void FillPlaceholders(const TextQuadruple& source, TextQuadruple& texts);

private:
    std::vector<std::unique_ptr<TextQuadruple>> fRecords;
};

// A list of texts with the index of the current one.
class IndexedTextList {
public:
    void GetTexts(TXStringArray& out) const { out = fTexts; }
    void SetTexts(const TXStringArray& texts) { fTexts = texts; }
    void SetIndex(int16_t index) { fIndex = index; }
    int16_t GetIndex() const { return fIndex; }
    // Empty when the index lies outside the list.
    TXString GetCurrentText() const { return fIndex < 0 ? TXString() : fTexts.GetAt(size_t(fIndex)); }

private:
    int16_t fIndex = 0;
    TXStringArray fTexts;
};
