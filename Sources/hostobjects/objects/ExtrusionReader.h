#pragma once
// Reads a drawn object as an extrusion: a flat outline (a temporary 2-D polygon), a placement, a depth
// and the view orientation the outline lies in; and the extents of extrudes and other objects.

#include <cstdint>
#include <vector>

#include "hostobjects/objects/CADObject.h"
#include "sdk/WorldGeometry.h"

// View orientations: 7 top, 6, 5 and 4 three side views, 3 any other view.
namespace ExtrusionOrientation {
constexpr int16_t kOther = 3;
constexpr int16_t kSide4 = 4;
constexpr int16_t kSide5 = 5;
constexpr int16_t kSide6 = 6;
constexpr int16_t kTop = 7;
}  // namespace ExtrusionOrientation

class ExtrusionReader {
public:
    explicit ExtrusionReader(CADObject& source);
    ~ExtrusionReader();
    ExtrusionReader(const ExtrusionReader&) = delete;
    ExtrusionReader& operator=(const ExtrusionReader&) = delete;

    // On success the source wrapper holds the outline (for extrudes the converted profile, which the
    // caller owns); every other temporary is gone, also on failure.
    bool Read(bool firstEdges);
    // True when every vertex of the polyline source is a corner; otherwise alerts and sets the error flag.
    bool CheckStraightSegments();

    const TransformMatrix& GetPlacement() const { return fPlacement; }
    int16_t GetOrientation() const { return fOrientation; }
    double GetDepth() const;
    bool HasError() const { return fError; }

private:
    bool ReadFlat();
    bool ReadPolygon3D();
    bool ReadExtrude();
    bool ReadGroup();
    bool ReadWall();
    bool ReadSurface();
    bool ReadCurve(MCObjectHandle curve);
    bool ReadTaperedExtrude();
    // Outline of a temporary working polygon, which is deleted afterwards.
    bool OutlineFromTemporary(MCObjectHandle polygon);
    // The outline of the working 3-D polygon; the placement is set from its plane.
    bool OutlineFromWorkingPolygon();
    // A closed 2-D polygon of the cleaned points; false when more than eight corners remain.
    bool MakeResult(std::vector<WorldPt> points);
    void RefuseCornerCount();

    CADObject& fSource;
    int16_t fSourceType = 0;
    MCObjectHandle fSourceHandle = nullptr;
    MCObjectHandle fWorking = nullptr;
    TransformMatrix fPlacement;
    double fHeight1 = 0;
    double fHeight2 = 0;
    int16_t fOrientation = ExtrusionOrientation::kOther;
    TransformMatrix fView;
    MCObjectHandle fResult = nullptr;
    bool fError = false;
    bool fFirstEdges = false;
};

class ObjectExtents {
public:
    void Clear();
    void SetObject(CADObject* object);
    // 0 extrude (and 34), 2 mesh, 3 anything else.
    int GetKind() const;
    // From the extrude's profile: length >= width, depth the second height.
    void GetExtrudeSize(double& length, double& width, double& depth) const;
    // In the object's own axes for extrudes, as placed otherwise; all zero for meshes.
    WorldCube GetCube() const;
    // Length and width of the object's largest flat face (length >= width); all zero when the host
    // cannot break it into faces. The depth is not measured.
    void GetLargestFaceSize(double& length, double& width, double& depth) const;

private:
    bool fSet = false;
    CADObject* fObject = nullptr;
};
