#pragma once
// The back list of the drawer-side dialog, which follows the drawer profile list.

#include <cstdint>

#include "fittings/hardware/RunnerAccessoryListView.h"

class RueckwandListBrowserView : public RunnerAccessoryListBrowserView {
public:
    static constexpr int16_t kListControl = 22;
    static constexpr int16_t kAboveControl = 23;

    RueckwandListBrowserView() : RunnerAccessoryListBrowserView(kListControl, kAboveControl) {}
    // Fills with the backs of the supplier offered for the drawer profile id.
    void SetFilterText(const TXString& drawerProfileId) override;
};
