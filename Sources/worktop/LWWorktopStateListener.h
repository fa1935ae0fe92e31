#pragma once
// The worktop object's update listener: a new worktop is remembered for its default material, a copy
// gets its own identifier before its rows are written, a deleted one loses its rows, a changed one has
// them written again.

#include "sdk/HostBoundUpdateListener.h"

class LWWorktopStateListener : public HostBoundUpdateListener {
public:
    // The host's status of a worktop just made.
    static constexpr int32_t kNewObject = 0;

    void OnCreate(MCObjectHandle object) override;
    TXString ListenedPluginType() override;
    void OnState(MCObjectHandle object, int32_t state) override;

    // Status 0 only.
    void OnStatus(MCObjectHandle object, int32_t status);
    // Codes 8 (created or copied), 9 (deleted) and 12 (changed) only.
    using HostBoundUpdateListener::OnChange;
    void OnChange(MCObjectHandle object, int32_t code);
};

// Adds the library's one worktop listener to the installed host.
void RegisterWorktopStateListener();
