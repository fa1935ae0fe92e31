#pragma once
// Draws the opening symbols of the fronts in place of their boards: the hinge triangle of a door or blind
// front, the cross of a drawer and the centre line of a two-leaf front. The traverser's mirrored flag
// turns the triangles round.

#include "fronts/drawing/FrontDrawer.h"

class FrontOutlineDrawer : public FrontDrawer {
public:
    // The corners of a body's front face and its edges (left, right, top, bottom).
    struct Face {
        WorldPt tl, tr, bl, br;
        EdgeLine3D left, right, top, bottom;
    };

    FrontOutlineDrawer(FrontNode* root, FrontDrawingView* controller, FrontDrawStyle* style)
        : FrontDrawer(root, controller, style)
    {
    }

    void OnDrawer(FrontNode* node, const BoxBody* body, int mode) override;
    void OnDoor(FrontNode* node, const BoxBody* body, int mode) override;
    void OnSecondDoorLeaf(FrontNode* node, const BoxBody* body, int mode) override;
    void OnTwoLeafFront(FrontNode* node, const BoxBody* body, int mode) override;
    void OnBlindFront(FrontNode* node, const BoxBody* body, int mode) override;
    void OnBlindFrontSecond(FrontNode* node, const BoxBody* body, int mode) override;

    static Face GetFaceCorners(const BoxBody& body);
    // Letter 'l', 'r', 'o' or 'u'; any other draws nothing, as does an apex edge the crossing misses.
    void DrawOpeningSymbol(int letter, const FrontNode* node, const Face& face);
    void DrawCentreLine(const FrontNode* node, const Face& face);
    void DrawCross(WorldPt p0, WorldPt p1, WorldPt p2, WorldPt p3);

private:
    // The face with its corners moved in by the node's front gaps; the edges stay.
    static Face MovedInByGaps(const FrontNode* node, Face face);
};
