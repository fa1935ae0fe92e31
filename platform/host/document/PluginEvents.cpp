// Object events of plug-in types, the extended object properties and the prepared undo steps.

#include <algorithm>

#include "host/document/HostDrawing.h"

namespace hostdoc {

bool HostDrawing::SetPluginEventHandler(const TXString& name, IPluginObjectEventSink* events)
{
    // Only a type already registered under this name can take a sink; an unknown name or a null
    // sink returns false and changes nothing.
    auto it = fPluginTypes.find(name.bytes());
    if (it == fPluginTypes.end() || !events)
        return false;
    PluginType& type = it->second;
    type.events = events;
    // A regenerate function already present is kept. One made here goes through SendObjectEvent,
    // which looks the sink up on every call, so a later call that replaces the sink needs no new
    // function.
    if (!type.regenerate) {
        // The closure owns this copy of the name, so the pointer it puts in the event stays valid
        // for the whole send.
        const std::string typeName = type.name;
        type.regenerate = [this, typeName](MCObjectHandle object) {
            ObjectEventData event;
            event.event = ObjectEvent::kRegenerate;
            event.object = object;
            event.typeName = typeName.c_str();
            SendObjectEvent(event);
        };
    }
    // Sent only after the sink is stored, since SendObjectEvent returns 0 for a type without one.
    ObjectEventData init;
    init.event = ObjectEvent::kInitProperties;
    init.typeName = type.name.c_str();
    SendObjectEvent(init);
    return true;
}

bool HostDrawing::HasEventHandler(const std::string& typeName) const
{
    auto it = fPluginTypes.find(typeName);
    return it != fPluginTypes.end() && it->second.events;
}

// The type's defaults are what its preferences event edits without an object.
bool HostDrawing::EditFormatDefaults(const TXString& typeName)
{
    ObjectEventData e;
    e.event = ObjectEvent::kPreferences;
    const std::string name = typeName.bytes();
    e.typeName = name.c_str();
    return SendObjectEvent(e) == ObjectEventAnswer::kPreferencesOK;
}

// Routes an event to the sink of its type. A given object decides the type, whatever name the
// caller filled in. The answer is the sink's own, or 0 when the handle is stale, the type is
// unknown or it has no sink.
int32_t HostDrawing::SendObjectEvent(ObjectEventData& event)
{
    std::string typeName = event.typeName ? event.typeName : "";
    if (event.object) {
        // A stale handle reaches nobody.
        const uint32_t s = SlotOf(event.object);
        if (!s)
            return 0;
        typeName = PluginNameOf(s);
    }
    auto it = fPluginTypes.find(typeName);
    if (it == fPluginTypes.end() || !it->second.events)
        return 0;
    // The sink and the observer see the registered type's own string, even when the caller gave
    // only an object.
    event.typeName = it->second.name.c_str();
    if (fEventObserver)
        fEventObserver(event, false, 0);
    // Properties set without an object while the type initialises are the type's.
    const std::string typeBefore = fInitialisingType;
    if (event.event == ObjectEvent::kInitProperties)
        fInitialisingType = it->second.name;
    const int32_t answer = it->second.events->OnObjectEvent(fEventHost, event);
    // Put back rather than cleared: a sink may send further events from inside its own, and the
    // outer type must still be in force when they return.
    fInitialisingType = typeBefore;
    if (fEventObserver)
        fEventObserver(event, true, answer);
    return answer;
}

bool HostDrawing::AppendObjectWidget(MCObjectHandle object, int16_t kind, int32_t id, const TXString& text, int32_t)
{
    if (!SlotOf(object) || !fWidgetAppender)
        return false;
    return fWidgetAppender(kind, id, text);
}

// Appends an entry and never looks for an earlier one, so setting the same property twice leaves
// two entries in call order.
bool HostDrawing::SetObjectProperty(MCObjectHandle object, int16_t property, int32_t value)
{
    if (!object && !fInitialisingType.empty()) {
        // Slot 0 together with a type name marks a property of the type; an object's entry has its
        // slot and an empty name.
        fProperties.push_back({0, property, value, fInitialisingType});
        return true;
    }
    const uint32_t s = SlotOf(object);
    if (!s)
        return false;
    fProperties.push_back({s, property, value, {}});
    return true;
}

bool HostDrawing::RequestObjectNotification(MCObjectHandle object, int32_t kind)
{
    const uint32_t s = SlotOf(object);
    if (!s)
        return false;
    auto it = fPluginTypes.find(PluginNameOf(s));
    if (it == fPluginTypes.end())
        return false;
    // Kept per type, not per object: a request made through one object holds for its whole type,
    // and a repeated kind is stored once.
    std::vector<int32_t>& kinds = it->second.notifications;
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
        kinds.push_back(kind);
    return true;
}

std::vector<int32_t> HostDrawing::NotificationKinds(const std::string& typeName) const
{
    auto it = fPluginTypes.find(typeName);
    return it == fPluginTypes.end() ? std::vector<int32_t>() : it->second.notifications;
}

void HostDrawing::PrepareUndo(int16_t kind, const TXString& title)
{
    // A tool's object edit is one step the user can take back, as a command's run is.
    if ((kind == UndoKind::kCommand || kind == UndoKind::kObjectEdit) && fUndoDepth == 0) {
        // Set aside until the step proves to have content; EndOrDiscardUndoEvent puts it back if
        // the step stays empty.
        fEarlierSnapshot = std::move(fUndoSnapshot);
        // Cloned before BeginUndoEvent, so the snapshot does not contain the new step's own begin
        // record.
        fUndoSnapshot = CloneData(*fData);
    }
    BeginUndoEvent(title);
    fData->undo.back().stepKind = kind;
}

bool HostDrawing::IsUndoEventOpen() { return fUndoDepth > 0; }

void HostDrawing::EndOrDiscardUndoEvent()
{
    if (fUndoDepth <= 0)
        return;
    auto& undo = fData->undo;
    // A begin record still at the end of the list means nothing was recorded after it.
    if (!undo.empty() && undo.back().kind == UndoRecord::kBeginEvent) {
        // Nothing happened in it: it leaves no trace, and the step before it stays the one to undo.
        const bool prepared = undo.back().stepKind == UndoKind::kCommand || undo.back().stepKind == UndoKind::kObjectEdit;
        undo.pop_back();
        // The depth drops in either case. Going from 1 to 0 brings the earlier snapshot back for a
        // prepared step; going from 2 to 1 leaves the snapshot to the outer step, which is still
        // open.
        if (--fUndoDepth == 0 && prepared)
            fUndoSnapshot = std::move(fEarlierSnapshot);
        return;
    }
    EndUndoEvent();
    if (fUndoDepth == 0)
        fEarlierSnapshot.reset();
}

}  // namespace hostdoc
