#pragma once
// The sizes a part is listed at: its record keeps them in its builder's axes, and the part kind and body-run
// layout tell which of them is the listed length, width and thickness. The lists and the builders (which
// choose the part's board by its thickness) read them the same way.

#include <cstdint>

class CuttingListInfo;

struct ListedPartSizes {
    double length = 0, lengthBase = 0, width = 0, widthBase = 0, thickness = 0;
};

// The record's sizes turned for its part kind and body-run layout, in the order the rules are given.
void TurnForKind(CuttingListInfo& r, int32_t kind);
// The listed sizes of a record turned by TurnForKind; the base sizes are without the length addition.
ListedPartSizes ListedSizes(const CuttingListInfo& r, int32_t kind);
// The sizes a part of a builder's record is listed at (the record as the builder writes it; a record kept up
// to date from its object is listed at its own sizes).
ListedPartSizes ListedSizesOfRecord(const CuttingListInfo& r);
// The thickness a part of a builder's record is listed at (the record as the builder writes it; a
// record kept up to date from its object is listed at its own sizes).
double ListedThicknessOfRecord(const CuttingListInfo& r);
