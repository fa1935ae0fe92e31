/*
 * Decomposes a contour's path into line and arc segments in its own orientation, and on request
 * turns them by the object's rotation; without a path object the list stays empty.
 */
#include "LWNCBoards/machinings/NCContourSegments.h"

#include "LWNCBoards/machinings/NCPolyLineDecomposer.h"
#include "LWNCBoards/machinings/XPIOPolyLine.h"

NCPolyLineSegmentList GetContourSegmentsUnturned(const XPIOPolyLine& contour)
{
    NCPolyLineSegmentList segments;
    if (MCObjectHandle path = contour.GetPathObject())
        NCPolyLineDecomposer().Decompose(segments, path);
    return segments;
}

NCPolyLineSegmentList GetContourSegments(const XPIOPolyLine& contour)
{
    NCPolyLineSegmentList segments = GetContourSegmentsUnturned(contour);
    segments.Rotate(contour.GetRotationDegrees());
    return segments;
}
