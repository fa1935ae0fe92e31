#pragma once
// Marks the nodes that carry a library symbol with a filled blue frame just inside the node's opening;
// the band is half the node's upper board dimension wide on all four sides.

#include "fronts/builders/FrontTraverser.h"

class FrontSymbolDrawer : public FrontTraverser {
public:
    FrontSymbolDrawer(FrontNode* root, FrontDrawingView* controller, FrontDrawStyle* style)
        : FrontTraverser(root, controller, style)
    {
    }

    void VisitNode(FrontNode* node, FrontElement* element) override;
    // The polygon between two edge lines, filled and outlined in blue; the fill colour comes back.
    void FillBand(const EdgeLine3D* a, const EdgeLine3D* b);
};
