#pragma once
// The fittings layers of the front editor's picture: hinges, handles and locks, drawer runners, clothes
// rails and the notches beside leaf nodes, each a traverser of the front tree that draws what belongs to a
// node through the traversers' primitives. A layer lives for one paint; the canvas's mode and colours are
// restored after each primitive.

#include <cstdint>

#include "fronts/drawing/FrontDrawer.h"
#include "sdk/WorldGeometry.h"

class CabinetUnit;
class FittingList;
class FittingRecord;
struct FrontRect;

// The display layers that switch the fittings layers on.
enum FittingsLayer : int32_t {
    kLayerHandles = 16,
    kLayerClothesRails = 0x4000,
    kLayerHinges = 0x8000,
    kLayerRunners = 0x10000,
};

// Paints the fittings layers the bits ask for, in the style's pen; the notches in mode 6 whenever the
// unit's outline is rectangular.
void DrawFittingsLayers(FrontNode* root, FrontDrawingView* controller, CabinetUnit* unit, int32_t layers,
                        FrontDrawStyle* style);

// Hinge symbols along the hinge edge of every door leaf that has hinge records.
class BaenderDrawer : public FrontDrawer {
public:
    static constexpr int32_t kSecondLeafOffset = 987654321;

    BaenderDrawer(FrontNode* root, FrontDrawingView* controller, CabinetUnit* unit, FrontDrawStyle* style);

    void OnDrawer(FrontNode*, const BoxBody*, int) override {}
    void OnDoor(FrontNode* node, const BoxBody* body, int mode) override { DrawDoorHinges(node, body, mode); }
    void OnSecondDoorLeaf(FrontNode* node, const BoxBody* body, int) override { DrawSecondLeafHinges(node, body); }
    void OnBlindFront(FrontNode*, const BoxBody*, int) override {}
    void OnBlindFrontSecond(FrontNode*, const BoxBody*, int) override {}

    virtual void DrawHingeSymbol(WorldPt viewPoint, char side);
    virtual void DrawHingesAlongEdge(const FrontElement* door, const EdgeLine3D& edge, char side);

    void DrawDoorHinges(FrontNode* node, const BoxBody* body, int mode);
    void DrawSecondLeafHinges(FrontNode* node, const BoxBody* body);

private:
    // Takes the reference values of the component's hinge and plate and recomputes the door's hinge
    // positions from the plate; false without a hinge record.
    bool PrepareLeaf(FrontNode* node, int32_t componentId);
    // A tick through the point and closed squares of half-size 1 to n around it, in view units.
    void DrawMark(WorldPt viewPoint, int squares);

    CabinetUnit* fUnit;
    FittingList* fFittings;
    FrontNode* fNode = nullptr;
    double fPlateReach = 0;
    double fHingeLength = 0;
    double fHingeDepth = 0;
};

// Handle symbols (circles for knobs, blue bars otherwise) and lock escutcheons.
class GriffeDrawer : public FrontTraverser {
public:
    GriffeDrawer(FrontNode* root, FrontDrawingView* controller, FittingList* fittings, FrontDrawStyle* style);

    void VisitNode(FrontNode* node, FrontElement* element) override;

    int32_t GetLockId() const { return fLockId; }

private:
    void DrawHandle(FrontNode* node, const FrontElement& element, const FrontRect& rect, int type, int slot);
    void DrawLock(FrontNode* node, const FrontElement& element, const FrontRect& leaf);
    // The centre of a handle or lock of that size at the position type, with the slot's offsets.
    WorldPt PlaceInRect(FrontNode* node, const FrontElement& element, const FrontRect& rect, int type, double width,
                        double height, int slot, double dx, double dy) const;

    FittingList* fFittings;
    int32_t fLockId = 0;
};

// Runner lines beside the drawers that have slide records; walked below the root.
class AuszuegeDrawer : public FrontTraverser {
public:
    AuszuegeDrawer(FrontNode* root, FrontDrawingView* controller, FittingList* fittings, FrontDrawStyle* style);

    void VisitNode(FrontNode* node, FrontElement* element) override;
    // Each segment as a view line, then |strength| more, each one view unit further to the strength's side.
    void DrawRunnerLine(const EdgeLine3D& edge, int strength);

private:
    FittingList* fFittings;
};

// One outline per clothes rail of a node.
class SchrankrohreDrawer : public FrontTraverser {
public:
    SchrankrohreDrawer(FrontNode* root, FrontDrawingView* controller, FittingList* fittings,
                       FrontDrawStyle* style);

    void VisitNode(FrontNode* node, FrontElement* element) override;
    // An outline as long as the rail and as high as its thickness, the distance below the start point.
    void DrawRail(WorldPt start, WorldPt end, double thickness, double distance);

protected:
    // The rail's inner end points in its compartment, as the rail is built; false without a root.
    virtual bool GetRailEnds(FrontNode* node, const FittingRecord& rail, WorldPt& start, WorldPt& end);

private:
    FittingList* fFittings;
};

// The notch areas beside leaf nodes with notch values, filled in the mode's colour.
class AusklinkungenDrawer : public FrontTraverser {
public:
    AusklinkungenDrawer(FrontNode* root, FrontDrawingView* controller, FrontDrawStyle* style);

    void VisitNode(FrontNode* node, FrontElement* element) override;

private:
    void FillNotch(const EdgeLine3D& outer, const EdgeLine3D& inner);
};
