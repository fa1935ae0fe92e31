#pragma once
// What a frame object keeps of its last build, so that a regeneration that changes nothing puts the
// kept geometry back instead of rebuilding it: the path points, the parameters, the copied geometry and
// profile symbol instances in the object's cache group, the profile symbols' vertices, and the object's
// texture and class names.

#include "frame/SymbolInstanceVerticesCache.h"
#include "geometry/GeometryCache.h"
#include "hostobjects/pio/ObjectUtilities.h"
#include "hostobjects/pio/PIOCacheGroups.h"
#include "hostobjects/pio/PIOParameters.h"

class LWPolyRahmen;

class FrameRegenerationCaches {
public:
    explicit FrameRegenerationCaches(const LWPolyRahmen& builder);

    // Asked in order: no kept geometry, symbols, symbol vertices, parameters, path points, texture, class.
    bool NeedsRebuild();
    void StoreAll();
    // Writes the path points and parameters, and attaches the cache group to the object.
    void UpdateAll();
    void RestoreGeometry();
    bool PathPointsChanged() const { return fPathPoints.PathPointsChanged(); }
    // Only the points 1 to 99 count.
    bool HasStoredPathPoints() const { return fPathPoints.HasPathPoints(); }

    const PIOCacheGroups& GetCacheGroups() const { return fGroups; }
    const GeometryCache& GetGeometryCache() const { return fGeometry; }

private:
    VWObjectHandle fObject;
    PIOPathPoints fPathPoints;
    PIOCacheGroups fGroups;
    GeometryCache fGeometry;
    SymbolInstanceCache fSymbols;
    SymbolInstanceVerticesCache fVertices;
    TextureWatch fTexture;
    ObjectClassWatch fClass;
};
