#pragma once
// The bottom-profile list of the drawer-side dialog, which follows the drawer profile list.

#include <cstdint>

#include "fittings/hardware/RunnerAccessoryListView.h"

class BodenProfilListBrowserView : public RunnerAccessoryListBrowserView {
public:
    static constexpr int16_t kListControl = 21;
    static constexpr int16_t kAboveControl = 22;

    BodenProfilListBrowserView() : RunnerAccessoryListBrowserView(kListControl, kAboveControl) {}
    // Fills with the profiles of the supplier offered for the drawer profile id.
    void SetFilterText(const TXString& drawerProfileId) override;
};
