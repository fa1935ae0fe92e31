#pragma once
// The rows of the all-fittings list: one row per shown fitting or fitting component, decided by three
// operations: left out because a paired connector row shows it, merged into a matching row, or appended.

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/TXString.h"

// Fittings of a double door's right leaf hang under the door's component id plus this offset.
inline constexpr int32_t RightLeafIdOffset = 987654321;

struct FittingRow {
    TXString articleText;
    TXString supplier;
    TXString description;
    TXString usage;
    int32_t quantity = 0;
    TXString segment;
    uint32_t componentCode = 0;
    TXString articleId;
    int32_t fittingKind = 0;
};

class FittingRowList {
public:
    // The list's count is a 16-bit signed number.
    static constexpr int kMaxRows = 32767;

    FittingRowList() = default;
    FittingRowList(const FittingRowList&) = delete;
    FittingRowList& operator=(const FittingRowList&) = delete;
    ~FittingRowList() { DeleteAll(); }

    // True for a connector (kind 0) when a connector dowel (kind 6) row has the article text, and the
    // reverse; any other kind answers false.
    bool HasPairedKindRow(const TXString& articleText, int32_t fittingKind) const;
    // Adds the quantity to every row of that article, usage and kind; answers the last such row's index
    // with its new quantity, or -1 and 0.
    int16_t AddToMatchingRow(const TXString& articleText, const TXString& usage, int32_t fittingKind,
                             int32_t quantity, int32_t& newQuantity);
    // The new row, owned by the list; null (and nothing added) when the list is full.
    FittingRow* AppendRow(const TXString& articleId, const TXString& articleText, const TXString& supplier,
                          const TXString& description, const TXString& usage, uint32_t componentCode,
                          int32_t quantity, int32_t segmentNumber, int32_t fittingKind);

    int16_t GetCount() const { return static_cast<int16_t>(fRows.size()); }
    FittingRow* GetRow(int index) const;
    // Deletes every row, last first.
    void DeleteAll();

private:
    std::vector<FittingRow*> fRows;
};
