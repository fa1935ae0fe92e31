#pragma once
// The cabinet object's update listener: keeps a copied cabinet's identifier unique and the data tracker
// in step with the cabinets of the drawing.

#include <functional>
#include <vector>

#include "sdk/HostBoundUpdateListener.h"

class LWKMPIOStateListener : public HostBoundUpdateListener {
public:
    // The host's update states the listener reacts to.
    enum State : int32_t { kCreated = 8, kDeleted = 9, kChanged = 12 };

    // Every change comes as a state (a copy as the copy's creation): cabinet objects only; any other
    // state does nothing.
    void OnState(MCObjectHandle object, int32_t state) override;

private:
    void Handle(MCObjectHandle object, int32_t state);
};

// Adds the library's one listener to the installed host. The host tells it outside the library's entries, where
// no program folders are set up (a copy's unit read then misses every file of them): each notice runs in the
// entry given, the library's own frame.
using CabinetNoticeEntry = std::function<void(const std::function<void()>& notice)>;
void RegisterCabinetStateListener(CabinetNoticeEntry entry = nullptr);

// While one is open on this thread, a changed cabinet is brought into the data tracker once, when the
// batch ends, not after each change: a command that rewrites many cabinets (a material exchange) changes
// each one's records field by field, and each update collects the cabinet's parts and walks the drawing
// for the parts linked to it. At the end the drawing holds still, so one walk serves every cabinet.
// Cabinets whose tracker rows are out of date (rebuilt or changed outside a batch). Their rows are
// written when the tracker is next used, all with one walk of the drawing for their linked parts: a
// drawing rebuilt cabinet by cabinet would otherwise walk the whole drawing once per cabinet.
void DeferCabinetRows(MCObjectHandle cabinet);
// Writes the rows of every deferred cabinet still in the drawing, in the order they were deferred.
void FlushDeferredCabinetRows();

class CabinetChangeBatch {
public:
    CabinetChangeBatch();
    // Updates the tracker for every cabinet changed in the batch and still in the drawing, in the order
    // they first changed.
    ~CabinetChangeBatch();
    CabinetChangeBatch(const CabinetChangeBatch&) = delete;
    CabinetChangeBatch& operator=(const CabinetChangeBatch&) = delete;

    // Records a change; false when no batch is open.
    static bool Defer(MCObjectHandle cabinet);

private:
    CabinetChangeBatch* fOuter = nullptr;
    std::vector<MCObjectHandle> fChanged;
};
