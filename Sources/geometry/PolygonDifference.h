#pragma once
// Cuts one outline (the subject) by another (the clip) and hands out the contours of the difference
// as contours, point lists or new closed polylines.

#include <vector>

#include "geometry/GPCPolygon.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/WorldGeometry.h"

class PolygonDifference {
public:
    PolygonDifference() = default;
    // The subject is the object's polyline.
    explicit PolygonDifference(MCObjectHandle object);
    PolygonDifference(MCObjectHandle object, int flag) { SetSubjectFromObject(object, flag); }
    explicit PolygonDifference(const std::vector<WorldPt>& points) { SetSubjectFromPoints(points); }

    void SetSubject(const GPCPolygon& polygon);
    void SetSubjectFromContour(const GPCContour& contour);
    void SetSubjectFromObject(MCObjectHandle object, int flag);
    void SetSubjectFromPoints(const std::vector<WorldPt>& points);
    void SetClip(const GPCPolygon& polygon) { fClip = polygon; }
    void SetClipFromObject(MCObjectHandle object);

    // Nothing changes while the subject has no contour.
    void Compute();
    bool HasResult() const { return fHasResult; }
    int GetResultContourCount() const { return fResult.GetContourCount(); }
    // Each leaves its output unchanged for an index outside the result's contours.
    void GetResultContour(int index, GPCContour& contour) const;
    void GetResultPoints(std::vector<WorldPt>& points, int index) const;
    void CreateResultPolyline(int index, MCObjectHandle& object) const;

    const GPCPolygon& GetSubject() const { return fSubject; }
    const GPCPolygon& GetResult() const { return fResult; }

    // The outline of an extrude or solid (types 24 and 84) with an extent along x and z: its bounding
    // box corners; empty for any other object, and unless flag is 1.
    static GPCPolygon PolygonOfObject(MCObjectHandle object, int flag);

private:
    bool HasResultContour(int index) const { return index >= 0 && index < fResult.GetContourCount(); }

    GPCPolygon fSubject;
    GPCPolygon fClip;
    GPCPolygon fResult;
    bool fHasResult = false;
};
