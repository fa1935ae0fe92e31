/*
 * Finds the marker objects among a container's plug-in objects and keeps up to two positions, a
 * left A and a right B. The inherited string array holds the accepted names, so it must be filled
 * before Find runs. The offset methods compare two such finds.
 */
#include "hostobjects/pio/InsertionPointMarkers.h"

#include <cmath>

#include "core/text/Tolerance.h"
#include "sdk/MCObjectHandle.h"

InsertionPointMarkers::InsertionPointMarkers(const VWObjectHandle& container, const TXStringArray& names)
    : LWTXStringArray(names)
{
    Find(container);
}

void InsertionPointMarkers::Find(const VWObjectHandle& container)
{
    // Starting from a clean state lets one object search several containers in turn.
    fPointA = fPointB = WorldPt(0, 0);
    fHasA = fHasB = false;
    for (VWObjectHandle marker = container.FindFirstMemberOfType(ObjectType::kPluginObject); marker.IsSet();
         marker = marker.FindNextOfType(ObjectType::kPluginObject)) {
        if (!marker.IsPluginObjectNamedAnyOf(*this))
            continue;
        const WorldPt p = marker.GetMatrixOffset2D();
        // A marker clearly left of 0, or left of the B found so far, becomes A. With markers at x
        // -30 and 20, A is -30 and B is 20.
        if (IsClearlyLess(p.x, 0) || (fHasB && p.x < fPointB.x)) {
            fPointA = p;
            fHasA = true;
        } else {
            fPointB = p;
            fHasB = true;
        }
    }
}

double InsertionPointMarkers::OffsetOfB(const InsertionPointMarkers& other) const
{
    return fHasB && other.fHasB ? fPointB.x - other.fPointB.x : 0;
}

double InsertionPointMarkers::OffsetOfBToA(const InsertionPointMarkers& other) const
{
    return fHasB && other.fHasB ? fPointB.x - std::fabs(other.fPointA.x) : 0;
}

double InsertionPointMarkers::DepthDifferenceOfB(const InsertionPointMarkers& other) const
{
    // Depths are compared by size without sign: y of -40 here and 25 there gives 15.
    return fHasB && other.fHasB ? std::fabs(fPointB.y) - std::fabs(other.fPointB.y) : 0;
}
