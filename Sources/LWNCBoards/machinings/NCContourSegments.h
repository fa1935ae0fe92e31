#pragma once
// The path of an NC contour object as NC line and arc segments.

#include "LWNCBoards/machinings/NCPolyLine.h"

class XPIOPolyLine;

// The first polyline or polygon member of the contour, decomposed and turned by the object's rotation about
// its origin; empty without one.
NCPolyLineSegmentList GetContourSegments(const XPIOPolyLine& contour);
// The same in the object's own orientation.
NCPolyLineSegmentList GetContourSegmentsUnturned(const XPIOPolyLine& contour);
