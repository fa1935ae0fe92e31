#pragma once
// Turns a polygon or polyline of the drawing into the segments of an NC contour: lines and arcs,
// oriented and closed, logged to the NC export log. A polyline with curves is broken up by the host's
// own "Decompose" command on a temporary copy.

#include "LWNCBoards/machinings/NCPolyLine.h"
#include "sdk/MCObjectHandle.h"

class NCPolyLineDecomposer {
public:
    void Decompose(NCPolyLineSegmentList& target, MCObjectHandle object);
    // Appends a line, arc, polygon or polyline; any other object is logged and skipped.
    void AddObject(MCObjectHandle object);
    // Straight segments between consecutive vertices into the list (the target when null).
    void AddVertexLines(MCObjectHandle object, NCPolyLineSegmentList* list);
    // Decomposes a copy and takes its pieces; the copy and its pieces are deleted and the selection is
    // restored on every way out.
    void DecomposeByCommand(MCObjectHandle object);
    static TXString GetDecomposeCommandName();

private:
    NCPolyLineSegmentList* fTarget = nullptr;
    NCPolyLineSegmentList fScratch;
};
