#pragma once
// The board body of a worktop: its outline extruded to the thickness, the edge profile's extent cut away
// along the profiled sides. The cuts are host "Extrude Along Path" objects subtracted from the slab.

#include "geometry/VWPolyLine.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/TXString.h"

class LWWorktopEdges;
class VWPolyLine3D;

class WorktopBodyBuilder {
public:
    // The cut profile reaches this far past the thickness above and below.
    static constexpr double kCutReach = 30;

    // Edges are not owned and may be null.
    WorktopBodyBuilder(const VWObjectHandle& object, LWWorktopEdges* edges);

    // The slab, cut all round for side code 15, moved down to the profile's height when there is one.
    void BuildWholeOutline();
    // The slab cut along the sides of the side code; the plain slab without a profile member or side data.
    void BuildProfiledBody();
    VWObjectHandle GetBody() const { return fBody; }

    // The rectangle the cut sweeps: the profile's x extent (its right end at 0 at least), from -reach to
    // the profile's top (0 at least) plus reach.
    static VWPolyLine MakeCutProfile(const VWPolyLine& profile, double reach);

private:
    VWObjectHandle BuildSlab() const;
    VWObjectHandle MakeSweep(const VWPolyLine& profile, const VWPolyLine3D& path, bool reversed) const;
    void CutAlong(VWObjectHandle& body, const VWPolyLine& profile, const VWPolyLine3D* path, bool reversed) const;
    VWObjectHandle BuildCut(const VWPolyLine& profile, const VWPolyLine3D* pathA, const VWPolyLine3D* pathB,
                            bool reversed) const;
    VWObjectHandle BuildForType(const VWObjectHandle& profileObject, int16_t hostType) const;

    VWObjectHandle fObject;
    LWWorktopEdges* fEdges = nullptr;
    VWObjectHandle fBody;
    TXString fProfileName;
    double fThickness = 0;
};
