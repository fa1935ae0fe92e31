#pragma once
// The insertion-point markers of one kind in a profile symbol (or group): plug-in objects whose name is
// one of the kind's names. A profile holds one marker (B) or a left (A) and a right (B) one; the frame
// builder offsets profiles by the distances between the points of two finds.

#include "core/text/LWTXStringArray.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/WorldGeometry.h"

class InsertionPointMarkers : public LWTXStringArray {
public:
    InsertionPointMarkers() = default;
    InsertionPointMarkers(const VWObjectHandle& container, const TXStringArray& names);

    void Find(const VWObjectHandle& container);

    WorldPt GetPointA() const { return fPointA; }
    WorldPt GetPointB() const { return fPointB; }
    bool HasPointA() const { return fHasA; }
    bool HasPointB() const { return fHasB; }

    // Each is 0 unless both finds have a point B.
    double OffsetOfB(const InsertionPointMarkers& other) const;
    double OffsetOfBToA(const InsertionPointMarkers& other) const;
    double DepthDifferenceOfB(const InsertionPointMarkers& other) const;

private:
    WorldPt fPointA;
    WorldPt fPointB;
    bool fHasB = false;
    bool fHasA = false;
};
