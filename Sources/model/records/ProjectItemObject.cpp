/*
 * Keeps a drawing object's project item as two texts. Constructing with an object loads them,
 * SaveTo and RemoveFrom change the stored record, and the getters that take an object build a
 * temporary item for it, leaving this item's own texts alone.
 */
#include "model/records/ProjectItemObject.h"

#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/VWCallbackContextGuard.h"

ProjectItemObject::ProjectItemObject() : VWNamedAuxObject(TXString(), kTag), LWVCOMDefines(GetInstalledHost()) {}

ProjectItemObject::ProjectItemObject(MCObjectHandle object)
    : VWNamedAuxObject(TXString(), kTag), LWVCOMDefines(GetInstalledHost()), fObject(object)
{
    if (object)
        Load(VWObjectHandle(object));
}

void ProjectItemObject::Write(VWAuxObjectStreamer& streamer)
{
    streamer.WriteText(fProjectID);
    streamer.WriteText(fPositionNumber);
}

void ProjectItemObject::Read(VWAuxObjectReader& reader)
{
    // Must keep the order of Write, as only their position tells the texts apart.
    reader.ReadText(fProjectID);
    reader.ReadText(fPositionNumber);
}

void ProjectItemObject::SaveTo(MCObjectHandle object)
{
    if (!object)
        return;
    Save(VWObjectHandle(object));
    Host().Document().ResetObject(object);
}

void ProjectItemObject::RemoveFrom(MCObjectHandle object)
{
    if (!object)
        return;
    VWNamedAuxObject::RemoveFrom(VWObjectHandle(object));
    Host().Document().ResetObject(object);
}

TXString ProjectItemObject::GetPositionNumber(MCObjectHandle object)
{
    // Stands before the temporary item so that its loading runs under this context, or under the
    // installed host when the item has none.
    VWCallbackContextGuard guard(GetContext() ? GetContext() : GetInstalledHost());
    return ProjectItemObject(object).GetPositionNumber();
}

TXString ProjectItemObject::GetProjectID(MCObjectHandle object)
{
    VWCallbackContextGuard guard(GetContext() ? GetContext() : GetInstalledHost());
    return ProjectItemObject(object).GetProjectID();
}
