#pragma once
// Plug-in object types and their events, and the object update listeners.
//
// A plug-in object (86) carries a record of its type's parametric format (the format's name is the
// plug-in name, compared exactly). ResetObject of IHostDocument on a plug-in object deletes its members
// (its record, auxiliary list and path stay), makes it the current plug-in object and runs its type's
// regeneration, whose new objects become its members; a reset asked for during its own regeneration is
// queued and run once the regeneration returns.

#include <functional>
#include <memory>
#include <vector>

#include "sdk/IObjUpdateSupport.h"
#include "sdk/IPluginObjectEvents.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"
#include "sdk/WorldGeometry.h"

struct PluginFieldSpec {
    TXString name;
    int16_t type = 0;   // RecordFieldType
    TXString defaultValue;
    TXStringArray choices = {};  // a popup's entries; empty for other fields
    TXString label = {};         // the name the user reads (its localised name); empty: the name itself
};

// The states an object update listener is told (OnState).
namespace ObjectUpdateState {
constexpr int32_t kCreated = 8;  // a new object, or the copy of a duplicated one
constexpr int32_t kDeleted = 9;  // told before the object goes
constexpr int32_t kChanged = 12;
}  // namespace ObjectUpdateState

// Notified after the host's changes to drawing objects (a deletion before the object goes). Default
// operations do nothing. Every change also comes as a state: after OnCreate and OnDuplicate (of the
// copy) kCreated, after OnChange kChanged, after OnDelete kDeleted, for the objects of the listened
// type only.
class IObjectUpdateListener {
public:
    virtual ~IObjectUpdateListener() = default;
    virtual void OnCreate(MCObjectHandle) {}
    virtual void OnDuplicate(MCObjectHandle /*original*/, MCObjectHandle /*copy*/) {}
    virtual void OnChange(MCObjectHandle) {}
    virtual void OnDelete(MCObjectHandle) {}
    // The plug-in type whose objects are told their states (compared exactly); empty: every object.
    virtual TXString ListenedPluginType() { return {}; }
    virtual void OnState(MCObjectHandle, int32_t /*state*/) {}
};

// The creation modes of a plug-in type; the host records them (they change nothing headless).
namespace PluginCreationMode {
constexpr int16_t kMode0 = 0;  // set around a creation by code
constexpr int16_t kMode2 = 2;  // set back afterwards
}  // namespace PluginCreationMode

class IHostPluginObjects {
public:
    virtual ~IHostPluginObjects() = default;
    // Registers a type: creates its parametric format (fields in order) and keeps the regeneration.
    // False when the name is empty or already registered.
    virtual bool RegisterPluginType(const TXString& /*name*/, const std::vector<PluginFieldSpec>& /*fields*/,
                                    std::function<void(MCObjectHandle)> /*regenerate*/) { return false; }
    virtual bool IsPluginTypeRegistered(const TXString&) { return false; }
    // The name a plug-in type shows in the user's language; empty when the host knows none.
    virtual TXString GetLocalizedPluginName(const TXString& /*name*/) { return {}; }
    virtual void SetLocalizedPluginName(const TXString& /*name*/, const TXString& /*localized*/) {}
    // The localised name of a parameter of the plug-in: its registered label; a host without one answers
    // the name.
    virtual TXString GetLocalizedParameterName(const TXString& /*plugin*/, const TXString& parameter) { return parameter; }
    // A new plug-in object of a registered type at the location, rotated in plan; not regenerated yet.
    virtual MCObjectHandle CreatePluginObject(const TXString& /*name*/, const WorldPt& /*location*/, double /*angle*/) { return nullptr; }
    // The same placed by a whole placement matrix (turned out of plan too); deleted like any object.
    virtual MCObjectHandle CreatePluginObjectAt(const TXString& /*name*/, const TransformMatrix& /*placement*/) { return nullptr; }
    // The creation mode of a type (PluginCreationMode); false for an unknown type. Unset: -1.
    virtual bool SetPluginCreationMode(const TXString& /*name*/, int16_t /*mode*/) { return false; }
    virtual int16_t GetPluginCreationMode(const TXString& /*name*/) { return -1; }
    // The plug-in object whose regeneration runs now; null outside one.
    virtual MCObjectHandle CurrentPluginObject() { return nullptr; }
    // The path object of a path plug-in object (kept apart from its members, survives a reset).
    virtual MCObjectHandle GetPluginPath(MCObjectHandle) { return nullptr; }
    virtual bool SetPluginPath(MCObjectHandle /*object*/, MCObjectHandle /*path*/) { return false; }

    virtual void AddUpdateListener(IObjectUpdateListener*) {}
    virtual void RemoveUpdateListener(IObjectUpdateListener*) {}
    // Object-update support components (sdk/IObjUpdateSupport.h): the host keeps a reference, runs Init at
    // once and sends each the notifications it asked for.
    virtual void AddUpdateSupport(std::shared_ptr<IObjUpdateSupport>) {}

    // Object events and the Object Info palette (sdk/IPluginObjectEvents.h).
    // Gives a registered type its event handler: its regeneration, palette, menu and preferences then
    // come as events, and the type is sent kInitProperties. False for an unknown type or a null handler.
    virtual bool SetPluginEventHandler(const TXString& /*name*/, IPluginObjectEventSink*) { return false; }
    // Appends a widget of a kind with id and caption to the widget list of the object's type, in call
    // order. False when the host has no widget list open for the object.
    virtual bool AppendObjectWidget(MCObjectHandle, int16_t /*kind*/, int32_t /*id*/, const TXString& /*text*/,
                                    int32_t /*data*/) { return false; }
    // Extended object properties: recorded by the host, no effect of their own.
    virtual bool SetObjectProperty(MCObjectHandle, int16_t /*property*/, int32_t /*value*/) { return false; }
    // Asks for notifications of a kind for the object (sent as ObjectEvent::kNotification).
    virtual bool RequestObjectNotification(MCObjectHandle, int32_t /*kind*/) { return false; }

    // The group attached to a plug-in object (its cache container; selector 660), or null. A reset keeps it.
    virtual MCObjectHandle GetAttachedGroup(MCObjectHandle /*object*/) { return nullptr; }
    // Attaches a group to a plug-in object (selector 662) in place of the one attached before.
    virtual bool AttachGroup(MCObjectHandle /*object*/, MCObjectHandle /*group*/) { return false; }
    // The profile group of a plug-in object: a group kept with the object apart from its attached group
    // (stored in the drawing file and shown in the dump), whose members the object's code reads and
    // deletes. A reset keeps it. Null when the object has none.
    virtual MCObjectHandle GetPluginProfileGroup(MCObjectHandle /*object*/) { return nullptr; }
    // Makes the group the object's profile group in place of the one before (which goes); null removes it.
    virtual bool SetPluginProfileGroup(MCObjectHandle /*object*/, MCObjectHandle /*group*/) { return false; }
    // Lets the user edit the default parameter values of a plug-in type's record format; true on OK.
    virtual bool EditFormatDefaults(const TXString& /*typeName*/) { return false; }
    // The plan group of a plug-in object: its auxiliary geometry (the outline and the solid a plan view
    // shows), kept and stored like the profile group. Null when the object has none.
    virtual MCObjectHandle GetPluginPlanGroup(MCObjectHandle /*object*/) { return nullptr; }
    // In place of the one before (which goes); null removes it.
    virtual bool SetPluginPlanGroup(MCObjectHandle /*object*/, MCObjectHandle /*group*/) { return false; }
};
