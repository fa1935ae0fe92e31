#pragma once
// Writes into every leaf of the front tree what fills its opening: the symbol placed there (file and
// symbol name on two lines) or the opening's clear width and height.

#include "fronts/builders/FrontTraverser.h"

class MasseDrawer : public FrontTraverser {
public:
    MasseDrawer(FrontNode* root, FrontDrawingView* controller, FrontDrawStyle* style)
        : FrontTraverser(root, controller, style)
    {
    }

    void VisitNode(FrontNode* node, FrontElement* element) override;
    // The text of a leaf: "file\rsymbol" or "width x height".
    static TXString GetLeafText(const FrontNode& node);
};
