#pragma once
// A groove along the object's x axis: an unfilled strip from the origin for its length, on one side of
// the axis at a distance from it, with a red arrowhead in its middle for the machining direction. The
// dado and the connector's groove draw it; the chamfer shares the strip.

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class NCObjectDadoDrawer {
public:
    NCObjectDadoDrawer() = default;
    // side: "Left", "Right" or on the axis; edge: the groove's edge that lies at the distance, "Left",
    // "Right" or "Middle" (anything else counts as neither side).
    NCObjectDadoDrawer(double length, double width, bool invert, const TXString& side, const TXString& edge,
                       double distance);

    // The shift of the strip across the axis; negated when the direction is inverted, so that with the
    // sides swapped on a flip the groove stays where it is.
    WorldPt Offset() const;
    WorldRect Strip() const;
    // The strip (a line when it has no width or length) and its arrowhead; the strip, or null when the
    // host created nothing, in which case no arrowhead is drawn either.
    MCObjectHandle Draw() const;

private:
    double fLength = 0;
    double fWidth = 0;
    bool fInvert = false;
    TXString fSide;
    TXString fEdge;
    double fDistance = 0;
};

// The rectangle from (0, -width/2) to (length, width/2) shifted by the offset.
WorldRect NCLineToolStrip(double length, double width, const WorldPt& offset);
// Draws the strip unfilled and, when it was created, a red arrowhead of size 10 in its middle pointing
// +x (dark red and -x when inverted). Answers the strip or null.
MCObjectHandle NCDrawLineToolStrip(const WorldRect& strip, bool invert);
