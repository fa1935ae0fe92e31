#pragma once
// The polylines along which a worktop's edges run: one per side (front, back, left, right) moved off the
// outline by its own offset (fields 2 to 5), the runs of two or three neighbouring sides, two closed
// outlines and copies of the sides and runs lengthened at both ends. Built once per instance: construct,
// Update, then read; a changed worktop needs a new instance. Getters hand out the owned polyline or null.

#include <cstdint>
#include <memory>

#include "geometry/VWPolyLine3D.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/TXString.h"

class LWWorktopEdges {
public:
    explicit LWWorktopEdges(const VWObjectHandle& worktop);
    virtual ~LWWorktopEdges() = default;
    LWWorktopEdges(const LWWorktopEdges&) = delete;
    LWWorktopEdges& operator=(const LWWorktopEdges&) = delete;

    void Update();

    VWPolyLine3D* GetFrontEdge() const { return fFront.get(); }
    VWPolyLine3D* GetBackEdge() const { return fBack.get(); }
    VWPolyLine3D* GetLeftEdge() const { return fLeft.get(); }
    VWPolyLine3D* GetRightEdge() const { return fRight.get(); }
    VWPolyLine3D* GetReadFrontEdge() const { return fReadFront.get(); }
    VWPolyLine3D* GetReadBackEdge() const { return fReadBack.get(); }
    VWPolyLine3D* GetReadLeftEdge() const { return fReadLeft.get(); }
    VWPolyLine3D* GetReadRightEdge() const { return fReadRight.get(); }
    VWPolyLine3D* GetFrontRightEdges() const { return fFrontRight.get(); }
    VWPolyLine3D* GetFrontLeftEdges() const { return fFrontLeft.get(); }
    VWPolyLine3D* GetRightFrontLeftEdges() const { return fRightFrontLeft.get(); }
    VWPolyLine3D* GetBackRightEdges() const { return fBackRight.get(); }
    VWPolyLine3D* GetLeftBackEdges() const { return fLeftBack.get(); }
    VWPolyLine3D* GetLeftBackRightEdges() const { return fLeftBackRight.get(); }
    VWPolyLine3D* GetFrontLeftBackEdges() const { return fFrontLeftBack.get(); }
    VWPolyLine3D* GetBackRightFrontEdges() const { return fBackRightFront.get(); }
    // Set whenever the worktop has a path.
    VWPolyLine3D* GetOutline() const { return fOutline.get(); }
    // Joined from left, front, right, back: the whole-board outline.
    VWPolyLine3D* GetOutlineFromLeft() const { return fOutlineFromLeft.get(); }
    VWPolyLine3D* GetExtendedFrontEdge() const { return fExtFront.get(); }
    VWPolyLine3D* GetExtendedBackEdge() const { return fExtBack.get(); }
    VWPolyLine3D* GetExtendedLeftEdge() const { return fExtLeft.get(); }
    VWPolyLine3D* GetExtendedRightEdge() const { return fExtRight.get(); }
    VWPolyLine3D* GetExtendedFrontRightEdges() const { return fExtFrontRight.get(); }
    VWPolyLine3D* GetExtendedFrontLeftEdges() const { return fExtFrontLeft.get(); }
    VWPolyLine3D* GetExtendedRightFrontLeftEdges() const { return fExtRightFrontLeft.get(); }
    VWPolyLine3D* GetExtendedBackRightEdges() const { return fExtBackRight.get(); }
    VWPolyLine3D* GetExtendedLeftBackEdges() const { return fExtLeftBack.get(); }
    VWPolyLine3D* GetExtendedLeftBackRightEdges() const { return fExtLeftBackRight.get(); }
    VWPolyLine3D* GetExtendedFrontLeftBackEdges() const { return fExtFrontLeftBack.get(); }
    VWPolyLine3D* GetExtendedBackRightFrontEdges() const { return fExtBackRightFront.get(); }
    const TXString& GetProfileName() const { return fProfileName; }

private:
    using Line = std::unique_ptr<VWPolyLine3D>;

    void Compute();
    void ReadSideEdges();
    void OffsetSideEdges();
    void BuildRuns();
    void BuildExtendedEdges();
    void GetSideRange(const VWPolyLine3D& loop, int16_t side, double d, int& start, int& end) const;
    void ReplaceSideEdge(const VWPolyLine3D& loop, int start, int end, int16_t side, double d);
    static void JoinCorner(VWPolyLine3D* a, VWPolyLine3D* b, double dA, double dB);
    Line OutlineFromPath(MCObjectHandle path) const;

    VWObjectHandle fObject;
    double fFrontOffset = 0, fBackOffset = 0, fLeftOffset = 0, fRightOffset = 0, fOutlineOffset = 0;
    Line fReadFront, fReadBack, fReadLeft, fReadRight;
    Line fFront, fBack, fLeft, fRight;
    Line fFrontRight, fFrontLeft, fRightFrontLeft, fBackRight, fLeftBack, fLeftBackRight, fFrontLeftBack,
        fBackRightFront;
    Line fOutline, fOutlineFromLeft;
    Line fExtFront, fExtBack, fExtLeft, fExtRight, fExtFrontRight, fExtFrontLeft, fExtRightFrontLeft, fExtBackRight,
        fExtLeftBack, fExtLeftBackRight, fExtFrontLeftBack, fExtBackRightFront;
    TXString fProfileName;
    MCObjectHandle fProfileGroup = nullptr;
};

// Moves a flat polyline by d with the host's polygon offset, closed or open; a nearly zero d, an empty or
// a not flat polyline stays as it is.
void OffsetFlatPolyline(VWPolyLine3D& polyline, double d, bool closed);
// The k-th (from 1) 2-D or 3-D polygon member of the group; null when the group is null or has fewer.
MCObjectHandle GetProfileEdgePolygon(int k, MCObjectHandle group);
bool HasProfileEdgePolygons(MCObjectHandle group);
// The four side polygons of the group, or (for a set worktop) side kinds in its segment cache.
bool HasWorktopEdgeData(MCObjectHandle group, const VWObjectHandle& worktop);
bool HasWorktopSideGeometry(const VWObjectHandle& worktop);
// Which sides carry the edge profile, 0 (none) to 15 (all), from fields 8 to 12.
int16_t GetWorktopSideCode(const VWObjectHandle& worktop);
bool IsUsableEdgePolyline(const VWPolyLine3D* polyline);
