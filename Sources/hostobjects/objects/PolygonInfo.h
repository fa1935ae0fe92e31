#pragma once
// Readers that measure a drawn polygon in its own orientation: squares, rectangles, regular hexagons
// and octagons, right-angled outlines and mostly axis-aligned outlines; the host's bounds otherwise.

#include <cstdint>
#include <vector>

#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/WorldGeometry.h"

struct PolygonSegment {
    WorldPt3 vertex;
    WorldPt3 edge;     // to the next vertex; the last one runs back to vertex 0
    double length = 0;
    double turn = 0;   // degrees in [0, 180] to the next edge
};

class PolygonInfoAbstract {
public:
    virtual ~PolygonInfoAbstract() = default;
    virtual WorldPt3 GetVertex(int16_t index) const = 0;
    virtual int16_t GetVertexCount() const = 0;
    virtual WorldPt3 GetBoundsExtent() const = 0;
    virtual bool Is2D() const = 0;

    // x width, y height, z depth (0 from every shape rule).
    WorldPt3 GetExtent() const { return fExtent; }
    bool IsExtentFromBounds() const { return fFromBounds; }

protected:
    PolygonInfoAbstract() = default;
    // Derived constructors call this once their object is set.
    void Analyse();

private:
    void UseBounds();
    bool TryRegularShape();
    bool TryOrthogonalWalk();
    bool TryAxis(double dx, double dy);
    void SetShapeExtent(double width, double height);

    WorldPt3 fExtent{1e100, 1e100, 1e100};
    bool fFromBounds = false;
    std::vector<PolygonSegment> fSegments;
};

class PolygonInfoVW2D : public PolygonInfoAbstract {
public:
    explicit PolygonInfoVW2D(const VWObjectHandle& object);
    WorldPt3 GetVertex(int16_t index) const override;
    int16_t GetVertexCount() const override;
    WorldPt3 GetBoundsExtent() const override;
    bool Is2D() const override { return true; }

private:
    VWObjectHandle fObject;
};

class PolygonInfoVW3D : public PolygonInfoAbstract {
public:
    explicit PolygonInfoVW3D(const VWObjectHandle& object);
    WorldPt3 GetVertex(int16_t index) const override;
    int16_t GetVertexCount() const override;
    WorldPt3 GetBoundsExtent() const override;
    bool Is2D() const override { return false; }

private:
    VWObjectHandle fObject;
};

// At most 100 points; adding to a full list and writing past the last slot do nothing.
class FixedPointList {
public:
    static constexpr int16_t kCapacity = 100;

    FixedPointList();

    void Add(const WorldPt& point);
    void SetAt(int16_t index, const WorldPt& point);
    WorldPt GetAt(int16_t index) const;
    int16_t GetCount() const { return fCount; }
    const WorldPt* GetPoints() const { return fPoints; }
    void Offset(double dx, double dy);
    void CloseRing();

private:
    WorldPt fPoints[kCapacity];
    int16_t fCount = 0;
};
