#pragma once
// Draws the face-frame members between the nodes of a front tree: a rail between stacked nodes, a stile
// between nodes side by side, solid where the node's face-frame flag is set, else a dotted division line.
// Every node but a first child describes the member before it.

#include "fronts/builders/FrontTraverser.h"
#include "geometry/Extended2DPoly.h"
#include "model/records/BoundaryThicknesses.h"

class CFELWFaceFrame;

class FaceFrameDrawer : public FrontTraverser {
public:
    FaceFrameDrawer(FrontNode* root, FrontDrawingView* controller, FrontDrawStyle* style,
                    const BoundaryThicknesses& widths, const BoundaryThicknesses& distances);
    ~FaceFrameDrawer() override = default;

    void VisitNode(FrontNode* node, FrontElement* element) override;

    virtual void DrawStripEdge(EdgeLine3D edge);
    virtual void DrawStile(FrontNode* node);
    virtual void DrawStrip(EdgeLine3D& a, EdgeLine3D& b);
    virtual void DrawStileStrip(Extended2DPoly outline, EdgeLine3D edge, FrontNode* node, int kindA, int kindB);
    virtual void DrawRail(FrontNode* node);
    virtual void DrawRailLine(FrontNode* node, CFELWFaceFrame* element);
    virtual void DrawHorizontalDivision(FrontNode* node);
    virtual void DrawDivisionLine(Extended2DPoly outline, EdgeLine3D edge, FrontNode* node);
    virtual void DrawVerticalDivision(FrontNode* node);
    virtual void DrawFaceFramePolygon(FrontNode* node, CFELWFaceFrame* element);

    // Widths minus distances, per side.
    BoundaryThicknesses GetSizes() const { return fWidths.Add(fNegatedDistances); }
    // The end onto limit A (moved in by the node's top inset first when asked), the start onto limit B
    // (moved by its bottom inset); an end whose limit the edge misses stays where it is.
    void TrimEdge(EdgeLine3D& edge, const FrontNode* node, bool moveA, bool moveB, EdgeLine3D limitA,
                  EdgeLine3D limitB) const;
    static bool IsZero(int kind) { return kind == 0; }

protected:
    BoundaryThicknesses fWidths;
    BoundaryThicknesses fNegatedDistances;
};
