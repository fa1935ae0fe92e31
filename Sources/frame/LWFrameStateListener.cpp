#include "frame/LWFrameStateListener.h"

#include "frame/FrameParameters.h"
#include "frame/LWRahmenPIO.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/IHost.h"

namespace {

// The headless host makes a frame before it gives it its path: the sides are counted once it has one.
MCObjectHandle gPendingFrame = nullptr;

}  // namespace

TXString LWFrameStateListener::ListenedPluginType() { return kFrameObjectName; }

void LWFrameStateListener::OnCreate(MCObjectHandle object)
{
    const NoticeScope scope(*this);
    OnStatus(object, kNewObject);
}

void LWFrameStateListener::OnState(MCObjectHandle object, int32_t state)
{
    const NoticeScope scope(*this);
    OnChange(object, state);
}

void LWFrameStateListener::OnStatus(MCObjectHandle object, int32_t status)
{
    if (status != kNewObject || !LWRahmenPIO::IsFrameObject(VWObjectHandle(object)))
        return;
    if (Host().PluginObjects().GetPluginPath(object))
        LWRahmenPIO::ApplyDefaultMaterial(VWObjectHandle(object));
    else
        gPendingFrame = object;
}

void LWFrameStateListener::OnChange(MCObjectHandle object, int32_t code)
{
    const VWObjectHandle frame(object);
    if (!LWRahmenPIO::IsFrameObject(frame))
        return;
    // The frame's own regeneration writes its rows at its end.
    if (Host().PluginObjects().CurrentPluginObject() == object)
        return;
    switch (code) {
    case ObjectUpdateState::kCreated: LWRahmenPIO::RenewUUIDAndTrack(frame); break;
    case ObjectUpdateState::kDeleted: LWRahmenPIO::UntrackPartData(frame); break;
    case ObjectUpdateState::kChanged: LWRahmenPIO::TrackPartData(frame); break;
    default: break;
    }
}

void RegisterFrameStateListener()
{
    // The host keeps the pointer for as long as it keeps the library.
    static LWFrameStateListener listener;
    AddBoundUpdateListener(listener);
}

void ApplyPendingDefaultMaterial(MCObjectHandle frame)
{
    if (!frame || frame != gPendingFrame || !Host().PluginObjects().GetPluginPath(frame))
        return;
    gPendingFrame = nullptr;
    LWRahmenPIO::ApplyDefaultMaterial(VWObjectHandle(frame));
}
