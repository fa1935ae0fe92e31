/*
 * Places a dado's strip beside the x axis and draws it with its direction arrow. Offset turns
 * side, edge and distance into a shift, NCLineToolStrip makes the rectangle from it, and
 * NCDrawLineToolStrip draws the result.
 */
#include "LWNCBoards/draw/NCObjectDadoDrawer.h"

#include "LWNCBoards/draw/NCDrawOperations.h"

namespace {

constexpr double kArrowSize = 10;

}  // namespace

NCObjectDadoDrawer::NCObjectDadoDrawer(double length, double width, bool invert, const TXString& side,
                                       const TXString& edge, double distance)
    : fLength(length), fWidth(width), fInvert(invert), fSide(side), fEdge(edge), fDistance(distance)
{
}

WorldPt NCObjectDadoDrawer::Offset() const
{
    double y = 0;
    if (fSide == "Right")
        y = -fDistance;
    else if (fSide == "Left")
        y = fDistance;
    // The edge picks which part of the groove the distance is measured to. Distance 20 and width
    // 10 on the "Right" with edge "Right" give -20 + 5 = -15, a strip from -10 to -20; "Middle"
    // keeps -20 as the centre line.
    if (!(fEdge == "Middle")) {
        if (fEdge == "Right")
            y += fWidth / 2;
        else if (fEdge == "Left")
            y -= fWidth / 2;
    }
    return fInvert ? WorldPt(0, -y) : WorldPt(0, y);
}

WorldRect NCObjectDadoDrawer::Strip() const { return NCLineToolStrip(fLength, fWidth, Offset()); }

MCObjectHandle NCObjectDadoDrawer::Draw() const { return NCDrawLineToolStrip(Strip(), fInvert); }

WorldRect NCLineToolStrip(double length, double width, const WorldPt& offset)
{
    return WorldRect(width / 2 + offset.y, offset.x, -width / 2 + offset.y, length + offset.x);
}

MCObjectHandle NCDrawLineToolStrip(const WorldRect& strip, bool invert)
{
    MCObjectHandle drawn = NCDrawRectOrLine(strip);
    // Without a strip there is no arrow either, and the caller gets null.
    if (!drawn)
        return nullptr;
    NCSetNoFill(drawn);
    const NCArrowPoints a = NCGetRectArrowPoints(strip, invert, kArrowSize);
    NCDrawRedTriangle(a.p1, a.p2, a.p3, invert);
    return drawn;
}
