// Face 4 of a body read back as a board outline. It builds the outline record, which itself builds on
// edge lines, so it is compiled here, above both.

#include "bodies/BoxBody.h"
#include "core/files/LWLogger.h"
#include "geometry/Extended2DPoly.h"

Extended2DPoly* BoxBody::CreateOutline() const
{
    auto* outline = new Extended2DPoly();
    const int total = fEdges[2].GetSegmentCount() + fEdges[0].GetSegmentCount() + fEdges[3].GetSegmentCount() +
                      fEdges[1].GetSegmentCount();
    if (total > Extended2DPoly::kMaxEdges) {
        // A cut ring would not close; the caller gets no outline rather than a wrong one.
        LWLogger::Instance().AddFormatted("Board outline: face 4 has %d edge segments, at most %d fit", total,
                                          Extended2DPoly::kMaxEdges);
        return outline;
    }
    // Around face 4: edges 2 and 0 in their direction, edges 3 and 1 against it.
    auto forward = [outline](const EdgeLine3D& e, int32_t code) {
        for (int i = 0; i < e.GetSegmentCount(); ++i)
            outline->AppendEdge(e.GetSegment(i).GetStartXY(), e.GetSegment(i).GetEndXY(), code);
    };
    auto backward = [outline](const EdgeLine3D& e, int32_t code) {
        for (int i = e.GetSegmentCount() - 1; i >= 0; --i)
            outline->AppendEdge(e.GetSegment(i).GetEndXY(), e.GetSegment(i).GetStartXY(), code);
    };
    forward(fEdges[2], kSideLeft);
    forward(fEdges[0], kSideTop);
    backward(fEdges[3], kSideRight);
    backward(fEdges[1], kSideBottom);
    return outline;
}
