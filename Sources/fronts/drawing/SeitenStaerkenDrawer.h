#pragma once
// Draws the divider boards of a front tree: middle sides between the children of a 'V' node, shelves and
// construction bottoms between those of an 'H' node; a node without divider gets a dotted division line.
// A divider belongs to the node after it, so first children draw nothing. Split into small virtual steps
// that the feedback and highlight drawers replace.

#include "fronts/builders/FrontTraverser.h"
#include "geometry/Extended2DPoly.h"

class CFELWBoden;

class SeitenStaerkenDrawer : public FrontTraverser {
public:
    SeitenStaerkenDrawer(FrontNode* root, FrontDrawingView* controller, FrontDrawStyle* style)
        : FrontTraverser(root, controller, style)
    {
    }

    void VisitNode(FrontNode* node, FrontElement* element) override;

    virtual void DrawSideDivider(FrontNode* node);
    virtual void DrawBoardStrip(EdgeLine3D* a, EdgeLine3D* b);
    virtual void DrawSideBoard(Extended2DPoly outline, EdgeLine3D edge, FrontNode* node, int upperKind, int lowerKind);
    virtual void DrawPairedSideBoard(Extended2DPoly outline, EdgeLine3D edge, FrontNode* node, int upperKind,
                                     int lowerKind);
    virtual void DrawStripEdge(EdgeLine3D edge);
    virtual void DrawSideDivision(FrontNode* node);
    virtual void DrawDivisionLine(Extended2DPoly outline, EdgeLine3D edge, FrontNode* node, int upperKind,
                                  int lowerKind);
    virtual void DrawBodenPolygon(FrontNode* node, CFELWBoden* element);
    virtual void DrawBodenDivider(FrontNode* node);
    virtual void DrawBodenLine(FrontNode* node, CFELWBoden* element);
    virtual void DrawBodenDivision(FrontNode* node);

    // The edge's ends onto the upper and lower limits, each moved in by the node's board dimension first
    // when asked to.
    static void TrimBetweenBoards(EdgeLine3D* edge, const FrontNode* node, bool moveUpper, bool moveLower,
                                  EdgeLine3D upper, EdgeLine3D lower);
    // The end onto the first point where the edge meets the upper limit, the start onto the first where it
    // meets the lower one; an end whose limit the edge misses stays where it is.
    static void ClipBetween(EdgeLine3D* edge, const EdgeLine3D& upper, const EdgeLine3D& lower);
    // AbS or AbGl; AbS or AbGr.
    static bool TrimsFirstLine(int kind) { return kind == 0 || kind == 2; }
    static bool TrimsSecondLine(int kind) { return kind == 0 || kind == 3; }
};
