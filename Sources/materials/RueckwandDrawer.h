#pragma once
// The back-panel layer of the front editor: for every leaf with a back panel a band of 9.5 (in view
// scale) just inside the boards round its opening, on each side whose neighbour is the carcass or does
// not carry the back panel through (back-panel mode other than 0).

#include "bodies/BoxBody.h"
#include "fronts/builders/FrontTraverser.h"

class RueckwandDrawer : public FrontTraverser {
public:
    static constexpr double kBandWidth = 9.5;

    RueckwandDrawer(FrontNode* root, FrontDrawingView* controller, FrontDrawStyle* style)
        : FrontTraverser(root, controller, style)
    {
    }

    void VisitNode(FrontNode* node, FrontElement*) override { DrawNode(node); }
    virtual void DrawNode(FrontNode* node);
    // The sides in the order first, second, fourth, third.
    virtual void DrawBands(FrontNode* node, const BoxBody& outer, const BoxBody& inner);
    // Filled in the canvas's mode colour; the fill colour comes back.
    virtual void FillBand(const EdgeLine3D& outer, const EdgeLine3D& inner);
};
