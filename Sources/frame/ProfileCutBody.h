#pragma once
// The box a frame cut subtracts from a stile or rail: made with one of its eight corners at a point,
// optionally pushed 10 units outwards, turned about that point and subtracted with a safe fallback.

#include <cstdint>

#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/WorldGeometry.h"

// Where the box goes: the point, which corner lies on it (0 to 7) and the outward push.
struct ProfileCutPlacement {
    WorldPt3 point;
    int16_t cornerKind = 0;
    bool outwardShift = false;
};

class ProfileCutBody {
public:
    static constexpr double kShift = 10;

    // Only a target of assignment: no body, both points unset.
    ProfileCutBody() = default;
    explicit ProfileCutBody(const ProfileCutPlacement& placement);

    // A box of x size a, y size b (downwards from 0) and z size c, placed by the corner kind.
    void Make(double a, double b, double c);
    // About x, y and z in degrees, about the anchor.
    void Rotate(double aboutX, double aboutY, double aboutZ);
    void MoveBy(const WorldPt3& v);
    // Brings the body's location (its placement offset) to the point.
    void MoveTo(const WorldPt3& p);
    // part := part - body; when nothing would be left the part keeps its handle and the body goes.
    // True when the part was cut.
    bool CutFrom(VWObjectHandle& part);
    void Delete();
    // part := part - body. When the host gives no result (a failure, or nothing would be left) the part
    // stays and the body is deleted.
    static bool Subtract(VWObjectHandle& part, VWObjectHandle& body);

    const VWObjectHandle& GetBody() const { return fBody; }
    const WorldPt3& GetAnchor() const { return fAnchor; }

private:
    VWObjectHandle fBody;
    WorldPt3 fAnchor;
    WorldPt3 fPoint;
    int16_t fCornerKind = 0;
    bool fOutwardShift = false;
};
