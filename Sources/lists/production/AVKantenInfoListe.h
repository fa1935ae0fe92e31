#pragma once
// The rows of an edge list: the single-edge list counts equal edge pieces, the running-metre list sums
// the lengths of the pieces of one order number, description, band width and thickness.

#include <string>
#include <unordered_map>

#include "lists/production/AVStueckInfo.h"

class SalesInfoInterface;

class AVKantenInfoListe {
public:
    AVKantenInfoListe() = default;
    AVKantenInfoListe(const AVKantenInfoListe&) = delete;
    AVKantenInfoListe& operator=(const AVKantenInfoListe&) = delete;

    // The four edges of every listed part whose article's supplier passes the filter.
    void CollectEdges(const TeileListe& parts, const TXString& supplierFilter, bool sumLengths);
    // One edge piece; an empty article adds nothing. A piece counts `quantity` times.
    void AddEdge(SalesInfoInterface& catalogue, const TXString& article, double length, double width,
                 double thickness, int32_t quantity, const TXString& unitGroup, double unitWidth, double unitHeight,
                 double unitDepth, const TXString& supplierFilter);

    void AddOrMerge(const AVStueckInfo& record);
    // Index of the first equal row; -1 when none.
    int64_t FindEqualRow(const AVStueckInfo& record) const;
    bool IsSameEdgeRow(const AVStueckInfo& row, const AVStueckInfo& record) const;
    void AppendCopy(const AVStueckInfo& record);
    void MergeIntoRow(const AVStueckInfo& record, size_t row);

    bool GetSumLengths() const { return fSumLengths; }
    void SetSumLengths(bool sum) { fSumLengths = sum; }
    AVStueckInfoListe& GetRows() { return fRows; }
    const AVStueckInfoListe& GetRows() const { return fRows; }

private:
    std::string RowKey(const AVStueckInfo& record) const;

    AVStueckInfoListe fRows;
    bool fSumLengths = false;
    // Equality key -> first row with it, for the mode the keys were made in.
    std::unordered_map<std::string, AVStueckInfo*> fRowIndex;
    bool fIndexedSum = false;
    size_t fIndexedCount = 0;
};
