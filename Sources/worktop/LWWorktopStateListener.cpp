/*
 * Sorts the host's notices about worktops into the few actions they call for. A creation is passed
 * on as the status of a new object, a state change as an update code, and both entry points hold a
 * notice scope while the work runs. Objects that are not worktops are dropped before anything is
 * done with them.
 */
#include "worktop/LWWorktopStateListener.h"

#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/IHost.h"
#include "worktop/LWWorktop.h"
#include "worktop/WorktopCuttingList.h"

TXString LWWorktopStateListener::ListenedPluginType() { return kWorktopObjectName; }

void LWWorktopStateListener::OnCreate(MCObjectHandle object)
{
    const NoticeScope scope(*this);
    OnStatus(object, kNewObject);
}

void LWWorktopStateListener::OnState(MCObjectHandle object, int32_t state)
{
    const NoticeScope scope(*this);
    OnChange(object, state);
}

void LWWorktopStateListener::OnStatus(MCObjectHandle object, int32_t status)
{
    if (status == kNewObject && VWObjectHandle::IsPluginObjectNamed(object, kWorktopObjectName))
        MarkWorktopCreated(object);
}

void LWWorktopStateListener::OnChange(MCObjectHandle object, int32_t code)
{
    // Of the notices about worktops, those for the one being regenerated right now stop at the
    // second test, whatever their code.
    if (!VWObjectHandle::IsPluginObjectNamed(object, kWorktopObjectName))
        return;
    // The worktop's own regeneration writes its rows at its end.
    if (Host().PluginObjects().CurrentPluginObject() == object)
        return;
    switch (code) {
    case ObjectUpdateState::kCreated: RenewWorktopIdentity(VWObjectHandle(object)); break;
    case ObjectUpdateState::kDeleted: RemoveWorktopFromDataTracker(VWObjectHandle(object)); break;
    case ObjectUpdateState::kChanged: RecordWorktopInDataTracker(VWObjectHandle(object)); break;
    default: break;
    }
}

void RegisterWorktopStateListener()
{
    // The host keeps the pointer for as long as it keeps the library.
    static LWWorktopStateListener listener;
    AddBoundUpdateListener(listener);
}
