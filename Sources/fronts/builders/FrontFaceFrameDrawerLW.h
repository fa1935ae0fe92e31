#pragma once
// The unit's outer face frame in the front editor's picture: top and bottom rails and left and right
// stiles as outlined bands around the root's outline, each its distance outside the carcass edge and its
// width deep, the corners formed by the face-frame kind ('H' rails through, 'V' stiles through, 'G'
// mitred; any other letter leaves the ends at the outline).

#include "fronts/drawing/FrontKorpusDrawer.h"
#include "model/records/BoundaryThicknesses.h"

class FrontFaceFrameDrawerLW : public FrontKorpusDrawer {
public:
    FrontFaceFrameDrawerLW(FrontDrawingView* controller, FrontDrawStyle* style, FrontNode* root,
                           BoundaryThicknesses widths, BoundaryThicknesses distances, bool hasLeft, bool hasTop,
                           bool hasRight, bool hasBottom);

    virtual void Draw(int kind);

    void DrawTopRail(BoxBody body, int outlineKind, int kind);
    void DrawBottomRail(BoxBody body, int outlineKind, int kind);
    void DrawLeftStile(BoxBody body, int outlineKind, int kind);
    void DrawRightStile(BoxBody body, int outlineKind, int kind);
    void AdjustRailEnds(BoxBody* outer, BoxBody* inner, int outlineKind, int kind) const;
    void AdjustStileEnds(BoxBody* outer, BoxBody* inner, int outlineKind, int kind) const;

private:
    BoundaryThicknesses fWidths;
    BoundaryThicknesses fOutward;  // the distances negated
    FrontNode* fRoot;
    bool fTop;
    bool fBottom;
    bool fLeft;
    bool fRight;
};
