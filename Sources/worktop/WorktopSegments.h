#pragma once
// The side kinds of a worktop outline: one kind per outline edge (edge i runs from vertex i to vertex
// i + 1, the last edge closes the outline), the operations that assign, repair, rotate and match them,
// and the record "LWAS" that keeps them on the worktop with the outline they belong to.

#include <cstdint>
#include <vector>

#include "fronts/drawing/SegmentVertices.h"
#include "geometry/VWPolyLine.h"
#include "hostobjects/objects/VWAuxObject.h"
#include "sdk/TXString.h"

class VWPolyLine3D;

enum WorktopEdgeKind : int16_t {
    kWorktopEdgeUndefined = 0,
    kWorktopEdgeFront = 1,
    kWorktopEdgeBack = 2,
    kWorktopEdgeLeft = 3,
    kWorktopEdgeRight = 4,
};

class WorktopSegments {
public:
    WorktopSegments() = default;
    explicit WorktopSegments(std::vector<int16_t> kinds) : fKinds(std::move(kinds)) {}
    WorktopSegments(const WorktopSegments&) = default;
    WorktopSegments& operator=(const WorktopSegments&) = default;
    virtual ~WorktopSegments() = default;

    int GetCount() const { return int(fKinds.size()); }
    // 0 outside the list.
    int16_t GetKind(int i) const { return i >= 0 && i < GetCount() ? fKinds[size_t(i)] : int16_t(0); }
    void SetKind(int i, int16_t kind);
    const std::vector<int16_t>& GetKinds() const { return fKinds; }
    void Append(int16_t kind);
    void Clear() { fKinds.clear(); }

    void CopyFrom(const WorktopSegments& other);
    void AppendTo(WorktopSegments& other) const;
    // Left, front, right, back in that order, one kind per edge of each line; the list is not emptied.
    void SetFromSideLines(const VWPolyLine3D& front, const VWPolyLine3D& back, const VWPolyLine3D& left,
                          const VWPolyLine3D& right);
    void AppendKind(const VWPolyLine3D& sideLine, int16_t kind);
    void Inspect() const;
    static TXString KindText(int16_t kind);

    int16_t PreviousKind(int i) const;
    int16_t NextKind(int i) const;
    int16_t PreviousDefinedKind(int i) const;
    int16_t NextDefinedKind(int i) const;
    // The lowest index of the last run of that kind; -1 when it does not occur.
    int LastRunStart(int16_t kind) const;
    bool HasAllFourKinds() const;
    // Right, front, left, back by quarters of the edge count; the rest is back.
    void AssignQuarterKinds();
    // Each undefined edge takes its kind from the defined neighbours around it.
    void FillUndefinedKinds();
    // Starts the list at edge start - 1 (the last edge for start 0), stored back to front when reverse.
    void RotateKinds(int start, bool reverse);
    // Appends (x, y, 0) of the outline vertices that bound the edges of that kind.
    void BuildSideLine(VWPolyLine3D& sideLine, const VWPolyLine& outline, int16_t kind) const;

    static bool OutlinesEqual(const VWPolyLine& a, const VWPolyLine& b);
    // Shifts the moving polygon by each of its vertices in turn (and tries it reversed) until it
    // equals the reference; start -1 when nothing matched. Moving is left in its last tried state.
    static void MatchOutline(VWPolyLine& moving, const VWPolyLine& reference, int& start, bool& reversed);
    // Makes the kinds and the stored vertices describe the current outline's edges in its order.
    void AlignToOutline(SegmentVertices& stored, const VWPolyLine& current);

private:
    std::vector<int16_t> fKinds;
};

class WorktopSegmentCache : public VWNamedAuxObject {
public:
    static constexpr OSType kTag = MakeTag('L', 'W', 'A', 'S');

    explicit WorktopSegmentCache(const VWObjectHandle& owner = VWObjectHandle());
    ~WorktopSegmentCache() override = default;

    // A payload whose counts or values do not fit, or that holds vertices or corners without kinds, is
    // refused whole: the cache stays empty.
    void Write(VWAuxObjectStreamer& streamer) override;
    void Read(VWAuxObjectReader& reader) override;

    void LoadFromOwner();
    void SaveToOwner();
    void SetOutline(const WorktopSegments& kinds, const SegmentVertices& vertices);
    void SetAll(const WorktopSegments& kinds, const SegmentVertices& vertices, const SegmentVertices& boxCorners,
                bool aligned);
    // Pairs vertex i with kind i for the common length; nothing is saved.
    void SetPairs(const SegmentVertices& vertices, const WorktopSegments& kinds);
    // Takes the owner's current outline when it has as many vertices as the stored one; nothing is saved.
    void RefreshVertices();
    // The corners of the owner's path bounds, going round; nothing is saved.
    void TakeBoxCorners();
    bool IsAligned() const { return fAligned != 0; }
    void SetAligned(bool aligned) { fAligned = aligned ? 1 : 0; }
    void CopyKindsTo(WorktopSegments& segments) const { fKinds.AppendTo(segments); }
    void CopyVerticesTo(SegmentVertices& vertices) const { fVertices.AppendTo(vertices); }
    void CopyBoxCornersTo(SegmentVertices& corners) const { fBoxCorners.AppendTo(corners); }
    bool HasKinds() const { return fKinds.GetCount() > 0; }
    const VWObjectHandle& GetOwner() const { return fOwner; }

private:
    WorktopSegments fKinds;
    SegmentVertices fVertices;
    SegmentVertices fBoxCorners;
    VWObjectHandle fOwner;
    uint8_t fAligned = 0;
};

// The owner's path polygon, duplicates removed and made clockwise by area; empty without a path.
VWPolyLine ReadWorktopPathOutline(const VWObjectHandle& worktop, bool removeDuplicates);
