#pragma once
// The cabinet object's update listener: keeps a copied cabinet's identifier unique and the data tracker
// in step with the cabinets of the drawing.

#include "sdk/IHostPluginObjects.h"

class LWKMPIOStateListener : public IObjectUpdateListener {
public:
    // The host's update states the listener reacts to.
    enum State : int32_t { kCreated = 8, kDeleted = 9, kChanged = 12 };

    void OnCreate(MCObjectHandle object) override { OnState(object, kCreated); }
    void OnDuplicate(MCObjectHandle, MCObjectHandle copy) override { OnState(copy, kCreated); }
    void OnChange(MCObjectHandle object) override { OnState(object, kChanged); }
    void OnDelete(MCObjectHandle object) override { OnState(object, kDeleted); }

    // Cabinet objects only; any other state does nothing.
    void OnState(MCObjectHandle object, int32_t state);
};

// Adds the library's one listener to the installed host.
void RegisterCabinetStateListener();
