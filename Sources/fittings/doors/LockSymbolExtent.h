#pragma once
// The bounding cube of a lock symbol of the document (a case's first accessory id), with its width and
// depth. A missing symbol stands in as a cube of +-18 in all three directions, so the lock is still drawn.

#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class LockSymbolExtent {
public:
    static constexpr double kMissingHalfSize = 18.0;

    explicit LockSymbolExtent(const TXString& symbolName);
    // Takes the cube of the named symbol; keeps the current one when the document has none.
    void Measure(const TXString& symbolName);

    const WorldCube& GetCube() const { return fCube; }
    const TXString& GetName() const { return fName; }
    bool IsFound() const { return fFound; }
    // Along x and y; 0 for a cube whose maximum lies below its minimum on any axis.
    double GetWidth() const { return IsInverted() ? 0.0 : fCube.maxX - fCube.minX; }
    double GetDepth() const { return IsInverted() ? 0.0 : fCube.maxY - fCube.minY; }

private:
    bool IsInverted() const { return fCube.maxX < fCube.minX || fCube.maxY < fCube.minY || fCube.maxZ < fCube.minZ; }

    TXString fName;
    WorldCube fCube;
    bool fFound = false;
};
