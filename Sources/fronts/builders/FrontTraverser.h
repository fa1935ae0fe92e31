#pragma once
// The drawing toolkit of the front editor's traversers: points and lengths of the front plane (x across,
// y up, document lengths) scaled by the controller and mapped to window pixels, then drawn on the
// controller's canvas in the pen of the layer's style. "Device" operations take pixel points as they are.
// Every drawer that changes the canvas's fill colour for a shape restores it.

#include "bodies/EdgeLine3D.h"
#include "fronts/builders/GenericFrontTraverser.h"
#include "hostobjects/objects/PolygonInfo.h"
#include "sdk/WorldGeometry.h"

class FrontDrawingView;
class PicturePainter;
struct FrontDrawStyle;
struct FrontRect;

class FrontTraverser : public GenericFrontTraverser {
public:
    // Applies the style to the canvas at once.
    FrontTraverser(FrontNode* root, FrontDrawingView* controller, FrontDrawStyle* style);

    virtual void DrawEdgeLine(EdgeLine3D edge);
    virtual void DrawDeviceEdgeLine(EdgeLine3D edge);
    // Cross lines from the start of each inner segment k >= 1 of the outer edge to that of the inner one.
    virtual void DrawEdgeLineJoints(EdgeLine3D outer, EdgeLine3D inner);
    virtual void DrawLine(WorldPt from, WorldPt to);
    virtual void DrawDeviceLine(WorldPt from, WorldPt to);
    // Outlined in the pen, filled white.
    virtual void DrawCircle(WorldPt centre, double diameter);
    virtual void DrawText(WorldPt at, const char* text);
    virtual void DrawTextInRect(const FrontRect& rect, const char* text);
    // A blue filled rectangle.
    virtual void FillMarker(WorldPt centre, double width, double height);
    virtual void DrawRectangle(WorldPt centre, double width, double height);
    // The list is mapped to pixels in place, then drawn as a closed outline.
    virtual void DrawPolygon(FixedPointList* points);
    virtual void DrawDevicePolygon(FixedPointList* points);
    // The list is mapped in place, then filled in the fill colour and outlined in the pen.
    virtual void FillPolygon(FixedPointList* points);
    virtual void ApplyStyle();
    virtual void ToDevicePoints(FixedPointList* points);
    virtual void ToDevicePoint(WorldPt* point);
    virtual WorldPt ToDevice(WorldPt point);
    virtual void ScaleLength(double* length);

    void MakeDeviceRectangle(FixedPointList* out, WorldPt centre, double width, double height);
    // The edge's vertices (2-D), first to last (last to first); not mapped.
    static void AppendEdgePoints(FixedPointList* out, EdgeLine3D edge);
    static void AppendEdgePointsReversed(FixedPointList* out, EdgeLine3D edge);
    // The outline of a band between two edges: a first to last, then b back towards a's start (b taken
    // the other way round when the two run in opposite directions, so that the outline never crosses).
    static void AppendBandPoints(FixedPointList* out, const EdgeLine3D& a, const EdgeLine3D& b);

    // The ends of an edge by position, not by its direction (face edges of bodies may run either way):
    // the higher, lower, left and right end as 2-D points; the origin for an empty edge.
    static WorldPt UpperEnd(const EdgeLine3D& edge);
    static WorldPt LowerEnd(const EdgeLine3D& edge);
    static WorldPt LeftEnd(const EdgeLine3D& edge);
    static WorldPt RightEnd(const EdgeLine3D& edge);

    FrontDrawingView* GetController() const { return fController; }
    PicturePainter* GetCanvas() const { return fCanvas; }

protected:
    FrontDrawingView* fController;
    PicturePainter* fCanvas;
    FrontDrawStyle* fStyle;

private:
    void ApplyOwnStyle();
};
