#pragma once
// The cutting-list values a workpiece hands to its program texts and lists: the raw fixing-edge and order-edge
// codes of the four edges and the material description, as the cutting-list record gives them, and the record
// itself; the workpiece keeps its own copy.

#include <array>
#include <cstdint>
#include <memory>

#include "sdk/TXString.h"

class CuttingListInfo;

struct NCCuttingValues {
    // What an edge number outside 1 to 4 answers, as the cutting-list record does.
    static constexpr int16_t kNoFixingEdge = 'P';
    static constexpr int16_t kNoOrderEdge = -1;

    std::array<int16_t, 4> fixingEdges{kNoFixingEdge, kNoFixingEdge, kNoFixingEdge, kNoFixingEdge};
    std::array<int16_t, 4> orderEdges{kNoOrderEdge, kNoOrderEdge, kNoOrderEdge, kNoOrderEdge};
    TXString materialDescription;
    // The whole record the values were read from: the rows of the NC export's lists are filled from it as
    // the cutting lists fill theirs. None for a workpiece without one.
    std::shared_ptr<const CuttingListInfo> record;

    // Edge 1 to 4.
    int16_t GetFixingEdge(int edge) const
    {
        return edge >= 1 && edge <= 4 ? fixingEdges[size_t(edge - 1)] : kNoFixingEdge;
    }
    int16_t GetOrderEdge(int edge) const
    {
        return edge >= 1 && edge <= 4 ? orderEdges[size_t(edge - 1)] : kNoOrderEdge;
    }
};
