#pragma once
// The handle positions of a drawer front: one picture on which up to two handles are placed, the first
// and the second handle each with a definition of its own (no partners). The second handle's pictures
// carry the figure 2 and it has no strips.

#include <array>
#include <cstdint>

#include "fronts/builders/HandleDefinition.h"

extern const std::array<int16_t, HandleDefinition::kPositionCount> kDrawerHotSpots;

class DrawerHandleDefinition : public HandleDefinition {
public:
    static constexpr int16_t kNoSelectionDiagram = 2328;
    void CreatePositions() override;
    int16_t GetPreviewBitmap() const override;
};

class DrawerHandleDefinition2 : public DrawerHandleDefinition {
public:
    void CreatePositions() override;
};
