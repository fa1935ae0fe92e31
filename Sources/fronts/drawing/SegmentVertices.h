#pragma once
// Point lists kept by frames, worktops and the NC segment cache: the corners of one segment outline
// (a closed ring) and points that carry a value and a flag. Both are stored in auxiliary objects as a
// signed 16-bit count followed by the points; reading appends.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/WorldGeometry.h"

class VWAuxObjectReader;
class VWAuxObjectStreamer;
class VWPolyLine;

class SegmentVertices {
public:
    // The stored count is 16-bit.
    static constexpr int kMaxPoints = 32767;

    SegmentVertices() = default;
    SegmentVertices(const SegmentVertices& other) = default;
    SegmentVertices& operator=(const SegmentVertices& other);
    virtual ~SegmentVertices() = default;

    int16_t GetCount() const { return int16_t(fPoints.size()); }
    // The caller keeps the index in range.
    WorldPt GetPoint(int16_t i) const { return fPoints[size_t(i)]; }
    // Appends beyond the 16-bit count are dropped.
    void Append(const WorldPt& p);
    void Clear() { fPoints.clear(); }

    int16_t AddToPolyline(VWPolyLine& polyline) const;
    void AppendTo(SegmentVertices& other) const;
    int16_t AppendPolylinePoints(const VWPolyLine& polyline);
    void SetFromPolyline(const VWPolyLine& polyline);
    MCObjectHandle CreateHostPolyline(bool closed) const;

    void Write(VWAuxObjectStreamer& writer) const;
    void Read(VWAuxObjectReader& reader);

    bool ContainsPoint(const WorldPt& p) const;
    bool FindPoint(const WorldPt& p, int16_t& index) const;
    // -1 for an empty list.
    int16_t FindNearestPoint(const WorldPt& p) const;
    // From point i to the next one, the last pairing with the first; empty outside the list.
    VWPolyLine GetSegment(int i) const;
    bool FindSegmentContaining(const VWPolyLine& polyline, int16_t& index) const;
    bool IsRotationOf(const VWPolyLine& polyline) const;
    // The same points starting at point k; an index outside the list changes nothing.
    void RotateToStart(int16_t k);
    // There is no debug trace: nothing is written.
    void Inspect() const {}

private:
    std::vector<WorldPt> fPoints;
};

class ValuedVertex {
public:
    ValuedVertex() = default;
    ValuedVertex(const WorldPt& point, double value, uint8_t flag) : fPoint(point), fValue(value), fFlag(flag) {}
    WorldPt GetPoint() const { return fPoint; }
    double GetValue() const { return fValue; }
    uint8_t GetFlag() const { return fFlag; }

private:
    WorldPt fPoint{0, 0};
    double fValue = 0;
    uint8_t fFlag = 0;
};

class ValuedVertexList {
public:
    static constexpr int kMaxVertices = 32767;

    int16_t GetCount() const { return int16_t(fVertices.size()); }
    // Appends beyond the 16-bit count are dropped.
    void Append(const ValuedVertex& v);
    // The caller keeps the index in range.
    ValuedVertex GetVertex(int16_t i) const { return fVertices[size_t(i)]; }
    ValuedVertex* GetVertexAt(int16_t i) { return i >= 0 && i < GetCount() ? &fVertices[size_t(i)] : nullptr; }
    bool HasVertices() const { return !fVertices.empty(); }
    void Clear() { fVertices.clear(); }

    void Write(VWAuxObjectStreamer& writer) const;
    void Read(VWAuxObjectReader& reader);

private:
    std::vector<ValuedVertex> fVertices;
};
