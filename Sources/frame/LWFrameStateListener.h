#pragma once
// The frame object's update listener: a new frame gets its default material, a copy gets its own UUID
// before its rows are written, a deleted frame loses its rows, a changed one has them written again.

#include "sdk/IHostPluginObjects.h"

class IHost;

class LWFrameStateListener : public IObjectUpdateListener {
public:
    // The host's status of a frame just made.
    static constexpr int32_t kNewObject = 0;

    void OnCreate(MCObjectHandle object) override;
    TXString ListenedPluginType() override;
    void OnState(MCObjectHandle object, int32_t state) override;
    // The host the notices come from; none: the one installed when a notice comes.
    void SetHost(IHost* host) { fHost = host; }

    // Status 0 only.
    void OnStatus(MCObjectHandle object, int32_t status);
    // Codes 8 (created or copied), 9 (deleted) and 12 (changed) only.
    void OnChange(MCObjectHandle object, int32_t code);

private:
    IHost* fHost = nullptr;
};

// Adds the library's one frame listener to the installed host.
void RegisterFrameStateListener();
// A frame told of before it had its path gets its default material at its first regeneration.
void ApplyPendingDefaultMaterial(MCObjectHandle frame);
