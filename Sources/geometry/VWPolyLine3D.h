/*
 * Declares a value type that owns its vertices and may remember the host object it was read from.
 * Copying and assigning transfer vertices only, so a copy has no host direction of its own. Read a
 * chain from a handle, edit it in memory, then write a new host polygon; editing never changes the
 * source object. The free functions below combine or compare chains and host objects, and report
 * an empty result as a chain without vertices.
 */
#pragma once
// The system's open or closed chain of 3-D points, read from and written to host 3-D polygons.
// Closed when it has more than two vertices and its last vertex equals its first.

#include <cstdint>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/WorldGeometry.h"

class VWPolyLine;

// A point with tolerant equality, which lets whole vertex lists be compared with the vector's own
// operator.
struct VWPolyLine3DVertex {
    VWPolyLine3DVertex() = default;
    // Not explicit, so a plain point is accepted wherever a vertex is expected.
    VWPolyLine3DVertex(const WorldPt3& p) : point(p) {}
    WorldPt3 GetPoint() const { return point; }
    void SetPoint(const WorldPt3& p) { point = p; }
    bool operator==(const VWPolyLine3DVertex& other) const;
    bool operator!=(const VWPolyLine3DVertex& other) const { return !(*this == other); }

    WorldPt3 point{0, 0, 0};
};

class VWPolyLine3D {
public:
    VWPolyLine3D() = default;
    explicit VWPolyLine3D(MCObjectHandle object);
    VWPolyLine3D(const VWPolyLine3D& other, bool reverse);
    VWPolyLine3D(const VWPolyLine3D* other, bool reverse);
    explicit VWPolyLine3D(const VWPolyLine3D* other);
    explicit VWPolyLine3D(const VWPolyLine& polyline);
    // Copies never take the host object along.
    VWPolyLine3D(const VWPolyLine3D& other) : fVertices(other.fVertices) {}
    // The assigned chain keeps its own host handle, not that of the source.
    VWPolyLine3D& operator=(const VWPolyLine3D& other) { Assign(other); return *this; }
    virtual ~VWPolyLine3D() = default;

    // The cast loses nothing as long as vertices are added through AddVertex and InsertVertex,
    // which stop at 32767.
    int16_t GetVertexCount() const { return static_cast<int16_t>(fVertices.size()); }
    // The index is not checked here or in the three accessors below; it must lie in 0 .. count -
    // 1.
    VWPolyLine3DVertex GetVertex(int16_t i) const { return fVertices[i]; }
    WorldPt3 GetVertexPoint(int16_t i) const { return fVertices[i].point; }
    void SetVertexPoint(int16_t i, const WorldPt3& p) { fVertices[i].point = p; }
    void SetVertex(int16_t i, const VWPolyLine3DVertex& v) { fVertices[i] = v; }
    void AddVertex(const WorldPt3& p);
    // Before vertex i (0 .. count); other indices are ignored.
    void InsertVertex(int16_t i, const WorldPt3& p);
    void RemoveVertex(int16_t i);
    void Assign(const VWPolyLine3D& other);
    // Compares vertices in order and ignores the host handle; the same loop started at another
    // corner is unequal.
    bool operator==(const VWPolyLine3D& other) const;
    bool operator!=(const VWPolyLine3D& other) const { return !(*this == other); }
    MCObjectHandle GetHostObject() const { return fHostObject; }
    void Inspect() const;

    void Reverse();
    void ReverseKeepingStart();
    void MakeCounterClockwise();
    void AlignWithHostDirection();
    bool IsHostDirectionNegative() const;
    bool IsHostDirectionZero() const;
    bool IsClosed() const;
    void Close();
    bool IsHorizontal() const;
    bool StartsAtLowerLeft() const;

    WorldPt3 GetLeftmostVertex() const;
    WorldPt3 GetRightmostVertex() const;
    WorldPt3 GetLowestVertex() const;
    bool HasVertexAboveRightmost() const;
    WorldPt3 PopLowestVertex();
    void SortAscending();

    void Translate(const WorldPt3& v);
    void Transform(const TransformMatrix& matrix);
    void InverseTransform(const TransformMatrix& matrix);
    void SetHeight(double z);
    void SetHeightIfHorizontal(double z);
    void FlattenIfHorizontal();
    double GetLength() const;
    void RemoveShortEdges(double t);
    void RemoveCollinearVertices(double t);
    void Clean(bool keepCollinear, double tShort, double tCollinear);
    void ExtendHorizontalEnds(double d);

    MCObjectHandle CreateHostPolygon(bool closed) const;
    MCObjectHandle CreateHostPolygonReversed(bool closed) const;
    void PlaceLociAtVertices() const;

private:
    std::vector<VWPolyLine3DVertex> fVertices;
    // Set only when reading from a handle. It is not owned: destroying the chain leaves the host
    // object in place.
    MCObjectHandle fHostObject = nullptr;
};

bool ContainsVertex(const VWPolyLine3D& polyline, const WorldPt3& p);
bool FirstSharesVertexWithLater(const std::vector<const VWPolyLine3D*>& polylines);
bool FirstObjectSharesVertexWithLater(const std::vector<MCObjectHandle>& objects);
bool SharesVertexWithAnyObject(const VWPolyLine3D& polyline, const std::vector<MCObjectHandle>& objects);
VWPolyLine3D MergeObjectOutlines(const std::vector<MCObjectHandle>& objects, const std::vector<MCObjectHandle>& excluded);
VWPolyLine3D MergeObjectOutlinesToRightmost(const std::vector<MCObjectHandle>& objects);
MCObjectHandle CreateMergedHostPolygon(const std::vector<MCObjectHandle>& objects);
