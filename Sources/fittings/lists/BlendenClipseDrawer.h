#pragma once
// The clip layer of the front editor: walks the blind fronts of a unit and looks up, for each, whether the
// unit holds a blind-front clip record for it. It draws no element of its own and, as yet, no clip symbol:
// nothing sets a clip count, so the lookup only resets the clip values.

#include <cstdint>

#include "fronts/drawing/FrontDrawer.h"
#include "sdk/WorldGeometry.h"

class CabinetUnit;
class UnitFittingsList;

class BlendenClipseDrawer : public FrontDrawer {
public:
    // The component id of a divided blind front's second half: the node id plus this.
    static constexpr int64_t kSecondHalfOffset = 987654321;

    BlendenClipseDrawer(FrontNode* root, FrontDrawingView* controller, CabinetUnit* unit, FrontDrawStyle* style);

    void OnDrawer(FrontNode*, const BoxBody*, int) override {}
    void OnDoor(FrontNode*, const BoxBody*, int) override {}
    void OnSecondDoorLeaf(FrontNode*, const BoxBody*, int) override {}
    void OnBlindFront(FrontNode* node, const BoxBody* body, int mode) override { VisitBlindFront(node, body, mode); }
    void OnBlindFrontSecond(FrontNode* node, const BoxBody* body, int mode) override
    {
        VisitSecondBlindFront(node, body, mode);
    }

    virtual void VisitBlindFront(FrontNode* node, const BoxBody* body, int mode);
    virtual void VisitSecondBlindFront(FrontNode* node, const BoxBody* body, int mode);
    void ResetClipValues();
    // A bar from x - 1 to x + 1, then one square of half-width i around the point for i = 1 .. clip count,
    // in the current pen; the point in the editor's drawing coordinates.
    virtual void DrawClipSymbol(WorldPt point);

    FrontNode* GetVisitedNode() const { return fNode; }
    double GetClipCount() const { return fClipCount; }
    double GetSecondClipValue() const { return fSecondClipValue; }

protected:
    // Resets the clip values when the unit holds a clip record of that component id.
    virtual void LookUp(int64_t componentId);

    CabinetUnit* fUnit;
    UnitFittingsList* fFittings;
    FrontNode* fNode = nullptr;
    double fClipCount = 0;
    double fSecondClipValue = 0;
};
