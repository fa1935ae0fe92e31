#pragma once
// The fills that show the front editor's selection: the selected node's leaves in the active-segment
// colour over its parent's leaves in the parent-segment colour, and the selected divider (middle side,
// Boden or face-frame member before one node) filled.

#include <cstdint>

#include "fronts/drawing/FaceFrameDrawer.h"
#include "fronts/builders/FrontTraverser.h"
#include "fronts/drawing/SeitenStaerkenDrawer.h"

class HighlightNodeDrawer : public FrontTraverser {
public:
    HighlightNodeDrawer(FrontNode* root, FrontNode* node, FrontDrawingView* controller, FrontDrawStyle* style)
        : FrontTraverser(root, controller, style), fNode(node)
    {
    }
    ~HighlightNodeDrawer() override = default;

    // The parent's leaves in the parent colour, then the node's leaves (or the node) in the active one.
    void TraverseBelowRoot() override;
    void VisitNode(FrontNode*, FrontElement*) override {}

    void HighlightLeaves(FrontNode* node, uint32_t colour);
    // The leaf's body edges in the pen, then its face filled in the colour.
    void HighlightLeaf(FrontNode* node, uint32_t colour);

protected:
    FrontNode* fNode;
};

// The divider before one node, its boards filled in a fixed grey and a Boden in the active colour.
class HighlightNodeSideDrawer : public SeitenStaerkenDrawer {
public:
    HighlightNodeSideDrawer(FrontNode* root, FrontNode* node, FrontDrawingView* controller, FrontDrawStyle* style)
        : SeitenStaerkenDrawer(root, controller, style), fNode(node)
    {
    }
    ~HighlightNodeSideDrawer() override = default;

    void TraverseBelowRoot() override { VisitNode(fNode, nullptr); }
    void DrawBoardStrip(EdgeLine3D* a, EdgeLine3D* b) override;
    void DrawBodenPolygon(FrontNode* node, CFELWBoden* element) override;

protected:
    FrontNode* fNode;
};

// The face-frame member before one node, filled likewise.
class HighlightNodeFaceFrameDrawer : public FaceFrameDrawer {
public:
    HighlightNodeFaceFrameDrawer(FrontNode* root, FrontNode* node, FrontDrawingView* controller,
                                 FrontDrawStyle* style, const BoundaryThicknesses& widths,
                                 const BoundaryThicknesses& distances)
        : FaceFrameDrawer(root, controller, style, widths, distances), fNode(node)
    {
    }
    ~HighlightNodeFaceFrameDrawer() override = default;

    void TraverseBelowRoot() override { VisitNode(fNode, nullptr); }
    void DrawStrip(EdgeLine3D& a, EdgeLine3D& b) override;
    void DrawFaceFramePolygon(FrontNode* node, CFELWFaceFrame* element) override;

protected:
    FrontNode* fNode;
};
