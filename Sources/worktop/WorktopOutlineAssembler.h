#pragma once
// A closed contour of a worktop joined from its four side lines: each side is placed onto a reference
// outline and cut to the reference's vertices, a side without length is closed by its neighbours, and the
// sides are joined in outline order. Every point carries the profile width of its side as its depth.

#include <cstdint>
#include <vector>

#include "geometry/VWPolyLine.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/WorldGeometry.h"

class LWWorktopEdges;

struct ContourPoint {
    WorldPt point;
    double depth = 0;
    uint8_t flag = 0;
};

class WorktopOutlineAssembler {
public:
    // The reference is kept as a copy; mirror flips the sides across the y axis first.
    WorktopOutlineAssembler(const VWObjectHandle& worktop, const LWWorktopEdges* edges, const VWPolyLine& reference,
                            bool mirror);

    // Fills the contour against the outline R (the space of the side lines).
    void Assemble(const VWPolyLine& outline);
    const std::vector<ContourPoint>& GetContour() const { return fContour; }

private:
    enum Side { kFront, kBack, kLeft, kRight, kSides };
    VWPolyLine PrepareSide(const VWPolyLine& side, const VWPolyLine& outline) const;
    // The vertex of R by which the stored reference is shifted onto R; false when no vertex meets.
    bool FindShift(const VWPolyLine& outline, WorldPt& shift) const;

    std::vector<ContourPoint> fContour;
    VWObjectHandle fWorktop;
    const LWWorktopEdges* fEdges;
    VWPolyLine fReference;
    bool fMirror;
    double fDepth[kSides] = {};
    uint8_t fFlag = 0;
};
