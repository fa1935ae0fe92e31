#pragma once
// What a drawing object measures (x, y, z) by its host type, whether the size is exact, whether the
// object counts as 2-D or 3-D; and the display name of an object's kind.

#include <cstdint>

#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class VWObjectExtent {
public:
    explicit VWObjectExtent(MCObjectHandle object);
    explicit VWObjectExtent(const VWObjectHandle& object);

    // False for a worktop although it is measured: callers offer only what this answers true for.
    static bool IsMeasurable(const VWObjectHandle& object);
    static TXString GetObjectKindName(const VWObjectHandle& object);
    // The same name in the host's character set.
    static TXString GetObjectKindNameConverted(const VWObjectHandle& object);

    WorldPt3 GetSize() const { return fSize; }
    bool IsKnown() const { return fKind != kUnknown; }
    bool Is2D() const { return fKind == k2D; }
    bool Is3D() const { return fKind == k3D; }
    bool IsExact() const { return fKind != kUnknown && !fEstimated; }
    int16_t GetType() const { return fType; }
    bool HasOwnCube() const { return fHasOwnCube; }
    WorldCube GetOwnCube() const { return fOwnCube; }

private:
    enum : int32_t { kUnknown = 0, k2D = 1, k3D = 2 };

    void Measure();
    void Use2DBox();
    void UseOwnCube();
    void UsePlacedCube();
    void UseCube(const WorldCube& cube, bool own);
    void MeasureShape(int16_t type);
    void MeasureArc();
    void MeasureGroup();
    void MeasureSymbol();
    void MeasurePluginObject();

    VWObjectHandle fObject;
    int32_t fKind = k3D;
    WorldPt3 fSize{0, 0, 0};
    bool fEstimated = false;
    WorldCube fOwnCube;
    bool fHasOwnCube = false;
    int16_t fType = 0;
};

// Whether an object, looked into recursively, holds 2-D and/or 3-D geometry.
class VWGeometryKindProbe {
public:
    void SetObject(const VWObjectHandle& object) { fObject = object; }
    // Sets the flags found; never clears them.
    void Probe(bool& has2D, bool& has3D) const;

private:
    VWObjectHandle fObject;
};
