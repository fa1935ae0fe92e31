#pragma once
// Drops the hinge sets of a door that no longer fit it (the hinge no longer offered for the door, or its
// plate no longer among the plates that fit), and renews the count and positions of hinge sets that follow
// the automatic count. Also the application of a door preset's hinge sets.

#include <cstdint>

#include "sdk/TXStringArray.h"

class CabinetUnit;
class FittingList;
class FittingRecord;
class FrontNode;
class LWFileReader;
class UnitFittingsList;

class BaenderRemover {
public:
    BaenderRemover(FrontNode* node, CabinetUnit* unit, FittingList* fittings)
        : fNode(node), fUnit(unit), fFittings(fittings)
    {
    }
    virtual ~BaenderRemover() = default;

    void SetNode(FrontNode* node) { fNode = node; }

    // Both sets of the node (id and id + 987654321).
    void RemoveUnfitting();
    bool MustRemove(int32_t componentId);
    int32_t RemoveDoorFittings(int32_t componentId);
    // The ids of the catalogue's hinges for the hinge's leaf as it now hangs: its side, overlay and cup.
    TXStringArray OfferedHinges(const FittingRecord& hinge) const;
    // Whether the leaf's hinge set no longer fits and the catalogue offers it no hinge at all in its place
    // (a side it overlays further than any hinge reaches); then the overlay it asks.
    bool LeavesLeafWithoutHinge(int32_t componentId, double& overlay);
    // 0 unless the door is a pair; then 3 for the node id, 4 for the second leaf's id.
    int32_t GetLeafNumber(const FittingRecord& record) const;
    // The corner between the front and the carcass side on the hinge side, as the hinge dialog offers the
    // hinges for it: 90 degrees for a square corner, and in a rotation mode other than 0.
    static double GetOpeningAngle(int32_t outlineSide, const FrontNode* node, const CabinetUnit* unit);
    // The door's overlay on the leaf's hinge side, once the door is laid out between its boards; before
    // that (a new segment whose favourite brings its hinges) it would lack the side board: -99, any overlay.
    double GetDoorOverlay(int32_t leaf) const;

    // The per-node step of a walk over the front tree: unfitting sets go; on the automatic count (the
    // node's marker, or countAnew for a door whose hinges came before it had a size) the remaining sets
    // take the node's hinge count and the plate follows the hinge.
    static void UpdateNodeHinges(FrontNode* node, BaenderRemover& remover, bool countAnew = false);
    // That step for the node and every node below it.
    static void UpdateTreeHinges(FrontNode* root, CabinetUnit* unit, FittingList* fittings);

private:
    FrontNode* fNode = nullptr;
    CabinetUnit* fUnit = nullptr;
    FittingList* fFittings = nullptr;
};

class HingePresetApplier {
public:
    // The unit's fittings; nothing is loaded without a unit or node.
    HingePresetApplier(LWFileReader& reader, CabinetUnit* unit, FrontNode* node, bool pair);
    // Both loaders, the remover with the automatic count of the door's height, then the missing suppliers.
    void Run();

private:
    FrontNode* fNode;
    UnitFittingsList* fFittings;
    CabinetUnit* fUnit;
    LWFileReader& fReader;
    bool fPair;
};
