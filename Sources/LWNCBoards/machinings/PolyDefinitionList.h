#pragma once
// Numbers the NC contours of one workpiece from a start number and joins their definition texts.

#include <cstdint>
#include <vector>

#include "sdk/TXString.h"

class NCPolyLine;
class NCTemplate;

class PolyDefinitionList {
public:
    explicit PolyDefinitionList(int16_t start) : fStart(start) {}

    // The n-th contour added gets start + n; a null contour is skipped.
    void Add(NCPolyLine* contour);
    int32_t GetCount() const { return int32_t(fEntries.size()); }
    // The template's definition of each contour, separated by CR LF.
    TXString JoinDefinitions(NCTemplate& writer) const;

private:
    struct Entry {
        NCPolyLine* contour;
        int16_t number;
    };
    int16_t fStart;
    std::vector<Entry> fEntries;
};

using NCPolyDefinitionList = PolyDefinitionList;
