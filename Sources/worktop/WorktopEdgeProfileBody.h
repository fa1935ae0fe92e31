#pragma once
// The solid of a worktop's edge profile: the profile's section swept along the extended edges of the
// profiled sides, each sweep's ends cut off along the neighbouring sides. The sweeps and cutters are host
// "Extrude Along Path" objects; the sweeps' paths go into the worktop.

#include "geometry/VWPolyLine.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/TXString.h"

class LWWorktopEdges;
class VWPolyLine3D;

class WorktopEdgeProfileBody {
public:
    // Cutters reach this far past the profile, besides three times the front offset.
    static constexpr double kCutterReach = 100;
    // Trimming lines are lengthened by this at both ends.
    static constexpr double kTrimExtension = 20;

    // Edges are not owned and may be null.
    WorktopEdgeProfileBody(const VWObjectHandle& object, LWWorktopEdges* edges);

    // The profile solid for the worktop's side code; none for code 0, without edges or extended front.
    void Build();
    // The closed-outline sweep for side code 15, else none.
    void BuildAllRound();
    VWObjectHandle GetResult() const { return fResult; }
    // The section of every cutter: from the profile's smallest x less the reach to 0, over its height.
    VWPolyLine GetCutterSection() const;

private:
    VWObjectHandle Sweep(const VWPolyLine3D* path, bool reversed) const;
    VWObjectHandle SweepAndTrim(const VWPolyLine3D* path, const VWPolyLine3D* trimA, const VWPolyLine3D* trimB,
                                bool reversed) const;
    void TrimBy(VWObjectHandle& solid, const VWPolyLine3D* polyline) const;
    VWObjectHandle Cutter(const VWPolyLine3D& line) const;
    VWObjectHandle BuildTwoSides(const VWPolyLine3D* sideA, const VWPolyLine3D* sideB, const VWPolyLine3D* trimA,
                                 const VWPolyLine3D* trimB) const;
    VWObjectHandle BuildClosedOutline() const;
    double ProfileZOffset(const VWPolyLine3D* path) const;
    // The profile's polyline member, else its polygon member; unset without either.
    VWObjectHandle ProfileMember() const;
    VWObjectHandle PutPath(const VWPolyLine3D& path, bool reversed) const;

    VWObjectHandle fObject;
    LWWorktopEdges* fEdges = nullptr;
    VWObjectHandle fResult;
    double fFrontOffset = 0, fBackOffset = 0, fLeftOffset = 0, fRightOffset = 0;
    TXString fProfileName;
};
