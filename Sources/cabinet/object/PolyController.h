#pragma once
// Changes the side codes and the view of the outline being edited by the assignment rules: at most three
// edges per side, a side made of adjacent edges, every edge assigned.

#include "cabinet/object/PolyListeners.h"

class Extended2DPoly;

class PolyController : public PolyControllerBroadcaster, public PolyDlgListener, public PolyViewListener {
public:
    static constexpr int kMaxEdgesPerSide = 3;

    explicit PolyController(Extended2DPoly* outline) : fOutline(outline) {}

    void OnSideChosen(int edge, int32_t side) override;
    void OnViewChanged(int32_t view) override;
    bool Validate(bool showMessages) const;

private:
    Extended2DPoly* fOutline;  // not owned
};
