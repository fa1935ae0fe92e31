#pragma once
// Edges of cabinet units as the worktop code collects them: LWUnitEdges is an owning list of 3-D
// polylines with the operations that chain them into one outline and turn single edges into host
// polygons. UnitEdgeSet and UnitEdgeOrder work over four such lists A, B, C, D whose position i all
// belong to the same unit: they find the reference unit, order the units by nearness, bridge the gaps
// between neighbouring units and snap the bridges to the corner points.
//
// Operations on the first or last polyline of an empty list answer an empty polyline or a null handle.

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/VWPolyLine3D.h"
#include "sdk/MCObjectHandle.h"

class LWUnitEdges {
public:
    LWUnitEdges() = default;
    virtual ~LWUnitEdges();
    LWUnitEdges(const LWUnitEdges&) = delete;
    LWUnitEdges& operator=(const LWUnitEdges&) = delete;

    // The list takes ownership (also of a polyline it has no room for, which it deletes).
    void Append(VWPolyLine3D* polyline);
    // Before the polyline at the index (0 .. count); the list takes ownership.
    void InsertAt(int16_t index, VWPolyLine3D* polyline);
    // The polyline stays owned by the list; null outside 0 .. count - 1.
    VWPolyLine3D* GetAt(int16_t index) const;
    int16_t GetCount() const { return static_cast<int16_t>(fPolylines.size()); }
    // Deletes the polylines from the last to the first.
    void DeleteAll();
    void Inspect() const;

    // One polyline chained from all, bridging gaps with straight pieces; may reverse polylines of the
    // list in place. Empty polylines are skipped.
    VWPolyLine3D Chain();
    // Chains only polylines whose ends meet the chain (equal points); the list stays as it is.
    VWPolyLine3D ChainStrict() const;
    VWPolyLine3D ChainStrictClosed() const;
    // Whether some vertex of a later polyline lies on the first.
    bool IsConnected() const;

    void ReplaceByChain();
    void Merge() { ReplaceByChain(); }
    void ReplaceByReversedChain();
    void KeepFirstReversed();
    void KeepLastAlignedTo(const LWUnitEdges& other);

    MCObjectHandle CreateChainPolygon(bool reverse);
    MCObjectHandle CreateLastEdgePolygon(const LWUnitEdges& other);
    MCObjectHandle CreateFirstEdgeReversedPolygon();

private:
    void ReplaceBy(const VWPolyLine3D& polyline);

    std::vector<std::unique_ptr<VWPolyLine3D>> fPolylines;
};

// The four lists of a row of units; the record does not own them.
class UnitEdgeSet {
public:
    UnitEdgeSet(LWUnitEdges* a, LWUnitEdges* b, LWUnitEdges* c, LWUnitEdges* d) : fA(a), fB(b), fC(c), fD(d) {}

    // The unit the others are ordered from; 0 when A or B is empty.
    int16_t FindReferenceIndex() const;
    // Inserts bridge pieces into all four lists between neighbouring units whose edges do not meet;
    // true when one was inserted.
    bool BridgeGaps(LWUnitEdges& a, LWUnitEdges& b, LWUnitEdges& c, LWUnitEdges& d) const;
    bool AllHorizontal() const;
    void SetHeight(double z) const;

private:
    LWUnitEdges* fA;
    LWUnitEdges* fB;
    LWUnitEdges* fC;
    LWUnitEdges* fD;
};

class UnitEdgeOrder {
public:
    UnitEdgeOrder(LWUnitEdges* a, LWUnitEdges* b, LWUnitEdges* c, LWUnitEdges* d) : fA(a), fB(b), fC(c), fD(d) {}

    LWUnitEdges* GetListA() const { return fA; }
    LWUnitEdges* GetListB() const { return fB; }
    LWUnitEdges* GetListC() const { return fC; }
    LWUnitEdges* GetListD() const { return fD; }

    // Orders the units of all four lists by nearness, starting with the unit at the index.
    void SortByNearest(int16_t start) const;
    // The index of the list's polyline nearest to e among those not in the order yet (0 when none).
    static int16_t FindNearestUnvisited(const VWPolyLine3D& e, const LWUnitEdges& list, const std::vector<int16_t>& order);
    // Puts copies of the list's polylines in the given order; nothing happens when the counts differ.
    static void Reorder(const std::vector<int16_t>& order, LWUnitEdges& list);

private:
    LWUnitEdges* fA;
    LWUnitEdges* fB;
    LWUnitEdges* fC;
    LWUnitEdges* fD;
};
