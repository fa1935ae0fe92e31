#pragma once
// The bounding cube of a lock escutcheon symbol of the document, with its sizes along x, y and z. A
// missing symbol stands in as a cube of +-18 in all three directions, so the escutcheon is still drawn.

#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class LockEscutcheonExtent {
public:
    static constexpr double kMissingHalfSize = 18.0;

    explicit LockEscutcheonExtent(const TXString& symbolName);

    const WorldCube& GetCube() const { return fCube; }
    bool IsFound() const { return fFound; }
    double GetFirstSize() const { return fCube.maxX - fCube.minX; }
    double GetSecondSize() const { return fCube.maxY - fCube.minY; }
    double GetThirdSize() const { return fCube.maxZ - fCube.minZ; }

private:
    WorldCube fCube;
    bool fFound = false;
};
