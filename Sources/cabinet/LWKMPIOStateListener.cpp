#include "cabinet/LWKMPIOStateListener.h"

#include "cabinet/KMPIO.h"
#include "cabinet/LWUUIDKMPIO.h"
#include "hostobjects/VWObjectHandle.h"
#include "sdk/IHost.h"

void LWKMPIOStateListener::OnState(MCObjectHandle object, int32_t state)
{
    if (!VWObjectHandle::IsPluginObjectNamed(object, kCabinetObjectName))
        return;
    // A cabinet's own regeneration writes its records and brings the tracker up to date at its end;
    // the changes it makes on the way are not news.
    if (Host().PluginObjects().CurrentPluginObject() == object)
        return;
    switch (state) {
    case kCreated:
        // Only a copy that shares its identifier gets a new one: the original keeps its own.
        LWUUIDKMPIO(VWObjectHandle(object)).RenewIfDuplicate();
        KMPIO::RegisterIfUnknown(object);
        break;
    case kDeleted:
        KMPIO::RemoveFromDataTracker(object);
        break;
    case kChanged:
        KMPIO::UpdateDataTracker(object);
        break;
    default:
        break;
    }
}

void RegisterCabinetStateListener()
{
    // The host keeps the pointer for as long as it keeps the library.
    static LWKMPIOStateListener listener;
    if (GetInstalledHost()) {
        Host().PluginObjects().RemoveUpdateListener(&listener);
        Host().PluginObjects().AddUpdateListener(&listener);
    }
}
