/*
 * Decides which drawing objects a pass skips and applies that to the selection and the stored
 * settings. IsIgnored checks the fixed host types first and then the entries, which match only
 * while enabled. The dialog side finds entries by id, whereas the preferences are keyed by host
 * type, so renumbering ids leaves stored settings valid.
 */
#include "model/records/IgnoredObjects.h"

#include "core/settings/DialogPreferences.h"
#include "hostobjects/objects/FrameObjects.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {
// Loci, symbol definitions, worksheets and the like are never part of a pass.
const int16_t kAlwaysIgnored[] = {17, 9, 81, 16, 56, 18, 63, 14, 0};
}

bool IgnoredObjects::IsIgnored(MCObjectHandle object) const
{
    const int16_t type = Host().Document().GetObjectType(object);
    for (const int16_t ignored : kAlwaysIgnored)
        if (type == ignored)
            return true;
    for (const auto& entry : fEntries)
        if (entry->Matches(type))
            return true;
    return false;
}

IgnoredObject* IgnoredObjects::FindById(int16_t id) const
{
    // The first entry wins if ids repeat; entries start with id 0 until SetId is called.
    for (const auto& entry : fEntries)
        if (entry->GetId() == id)
            return entry.get();
    return nullptr;
}

void IgnoredObjects::SetEnabled(int16_t id, bool enabled)
{
    // An unknown id is passed over silently, and IsEnabled reports false for it.
    if (IgnoredObject* entry = FindById(id))
        entry->SetEnabled(enabled ? 1 : 0);
}

bool IgnoredObjects::IsEnabled(int16_t id) const
{
    const IgnoredObject* entry = FindById(id);
    return entry && entry->IsEnabled() != 0;
}

void IgnoredObjects::ApplySelection(MCObjectHandle object, bool select) const
{
    // Tested before the frame check, so an ignored object ends up deselected for either value of
    // select.
    if (IsIgnored(object))
        Host().Document().SetSelected(object, false);
    else
        Host().Document().SetSelected(object, IsFrameObject(object) ? select : !select);
}

void IgnoredObjects::ReadSettings(DialogPreferencesReader& reader)
{
    for (const auto& entry : fEntries)
        entry->SetEnabled(reader.GetBool(entry->GetPreferenceKey(), false) ? 1 : 0);
}

void IgnoredObjects::WriteSettings(DialogPreferencesWriter& writer) const
{
    for (const auto& entry : fEntries)
        writer.SetBoolValue(entry->GetPreferenceKey(), entry->IsEnabled() != 0);
}
