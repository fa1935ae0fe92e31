#pragma once
// Marks where the boards of a front division carry joint fittings: at the ends of middle sides and of
// horizontal boards whose node has a division fitting record for that end, a small square marker.
// Drawn by the front editor on its connector layer; it changes nothing in the model.

#include "fronts/drawing/SeitenStaerkenDrawer.h"
#include "hostobjects/objects/PolygonInfo.h"

class FittingList;

class VerbinderDrawer : public SeitenStaerkenDrawer {
public:
    VerbinderDrawer(FrontNode* root, FrontDrawingView* controller, FittingList* fittings, FrontDrawStyle* style)
        : SeitenStaerkenDrawer(root, controller, style), fFittings(fittings)
    {
    }

    // Three nested squares (half sizes 3, 2, 1 screen units) and the diagonal to the centre, drawn as one
    // closed polyline of 17 points; the point is a model point.
    void DrawMarker(WorldPt point);
    // Two markers, 3 screen units to either side of the point.
    void DrawDoubleMarker(WorldPt point);

    // The middle side's first face: the 'l' end by the first termination kind, the 'L' end by the second.
    void DrawSideBoard(Extended2DPoly outline, EdgeLine3D edge, FrontNode* node, int upperKind, int lowerKind) override;
    // The second face of a paired middle side: the 'r' and 'R' ends.
    void DrawPairedSideBoard(Extended2DPoly outline, EdgeLine3D edge, FrontNode* node, int upperKind,
                             int lowerKind) override;
    // A board's ends, only for a node with a ' ' record.
    void DrawBodenPolygon(FrontNode* node, CFELWBoden* element) override;
    // Undivided boards carry no markers.
    void DrawBodenLine(FrontNode*, CFELWBoden*) override {}

protected:
    // The marker's screen points, snapped to whole units.
    virtual void DrawMarkerOutline(const FixedPointList& points);

private:
    bool Has(const FrontNode* node, char side) const;
    void DrawScreenMarker(WorldPt screen);

    FittingList* fFittings;
};
