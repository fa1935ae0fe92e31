#pragma once
// Plug-in object types as the host drives them: one event handler per type, the events with their
// answers, the Object Info palette's widgets and the context menu builder as the handler sees them.
// Everything here crosses the boundary between the host and a library loaded with its own copy of the
// runtime: only virtual calls and plain data, no casts of run-time type.

#include <cstddef>
#include <cstdint>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class IHost;

// The events of an object type (ObjectEventData::event).
namespace ObjectEvent {
constexpr int32_t kRegenerate = 3;          // the object's reset: rebuild its members
constexpr int32_t kInitProperties = 5;      // once per type when it is registered with its handler
constexpr int32_t kDoubleClickEdit = 7;     // the user double-clicked the object
constexpr int32_t kButton = 35;             // message: the widget id of the pushed button
constexpr int32_t kWidgetSetUp = 41;        // once per type, at its first object shown: widgets
constexpr int32_t kWidgetPreparation = 42;  // every show and change: widgets (or none)
constexpr int32_t kParameterChanged = 43;   // message: the 1-based index of the changed parameter
constexpr int32_t kWidgetChange = 44;       // message: the widget id (a widget without a parameter)
constexpr int32_t kWidgetEvent = 45;        // message: the widget id; entry: the widget's own event code
constexpr int32_t kPaneActivate = 46;       // message: the number of selected objects
constexpr int32_t kPaneDeactivate = 47;
constexpr int32_t kContextMenu = 48;        // menu: the builder to add entries to
constexpr int32_t kContextMenuCommand = 49; // entry: the chosen entry, from 1, separators counted
constexpr int32_t kPreferences = 50;        // object null when the host edits the type's defaults
constexpr int32_t kNotification = 51;       // message: a kind the object asked for; payload: its data
}  // namespace ObjectEvent

// Answers of the handlers as the host reads them.
namespace ObjectEventAnswer {
constexpr int32_t kNone = 0;
constexpr int32_t kHandled = -2;          // init properties, double-click edit; preparation without widgets
constexpr int32_t kPreferencesOK = -4;
constexpr int32_t kPreferencesCancel = -5;
constexpr int32_t kWidgetsPrepared = -8;  // preparation with widgets
}  // namespace ObjectEventAnswer

// Widget kinds of the palette.
namespace WidgetKind {
constexpr int16_t kParameter = 1;  // shows a parameter of the object (its popup when the field has choices)
constexpr int16_t kKind8 = 8;
constexpr int16_t kButton = 12;
constexpr int16_t kSeparator = 13;
constexpr int16_t kKind14 = 14;
constexpr int16_t kKind100 = 100;
}  // namespace WidgetKind

class IWidgetDataPopup;

// The data object of a widget. Popups answer themselves through AsPopup.
class IWidgetData {
public:
    virtual IWidgetDataPopup* AsPopup() { return nullptr; }

protected:
    ~IWidgetData() = default;
};

// The entries of a popup widget: an id text and a shown text each.
class IWidgetDataPopup : public IWidgetData {
public:
    virtual TXString GetText() = 0;                       // the shown text of the chosen entry
    virtual void SetNumber(int32_t) = 0;                  // chooses the entry with that index
    virtual void Clear() = 0;
    virtual bool AddEntry(const TXString& id, const TXString& text) = 0;
    virtual size_t GetCount() = 0;
    virtual bool GetEntry(size_t index, TXString& id, TXString& text) = 0;
    virtual bool MarkEntry(size_t index, const TXString& id, bool mark) = 0;

protected:
    ~IWidgetDataPopup() = default;
};

// One widget of the palette; the host owns it. The handler may change text and flags.
struct WidgetDefinition {
    int32_t id = 0;
    int16_t kind = 0;
    TXString text;
    bool enabled = true;
    bool visible = true;
    TXString parameter;          // parameter widgets: the field's name
    IWidgetData* data = nullptr; // popups
};

// The widgets of one object type, handed to set-up and preparation.
class IWidgetProvider {
public:
    // The widget with that id, or null.
    virtual WidgetDefinition* GetWidgetByID(int32_t id) = 0;
    // A parameter widget by the field's name; id -1 takes the parameter's index as id. 0, or non-zero
    // when the object has no such parameter or the id is taken.
    virtual int32_t AddParameterWidget(int32_t id, const TXString& parameter) = 0;
    // A widget of a kind with id and text (a separator's text may be empty). 0, or non-zero when the id
    // is taken.
    virtual int32_t AddWidget(int16_t kind, int32_t id, const TXString& text) = 0;
    // The caption of a button; empty when there is no button of that id.
    virtual TXString GetButtonText(int32_t id) = 0;

protected:
    ~IWidgetProvider() = default;
};

// The host's builder of an object's context menu; an entry without text is a separator.
class IContextMenuBuilder {
public:
    virtual void AddEntry(const TXString& text) = 0;

protected:
    ~IContextMenuBuilder() = default;
};

struct ObjectEventData {
    int32_t event = 0;
    MCObjectHandle object = nullptr;
    int32_t message = 0;                 // second field (see the event)
    int32_t entry = 0;                   // third field (see the event)
    IWidgetProvider* widgets = nullptr;  // set-up, preparation, widget change; null when the host has none
    IContextMenuBuilder* menu = nullptr; // context menu; may be null
    const char* typeName = "";           // the type's name (system character set)
    const void* payload = nullptr;       // notifications: the kind's data, owned by the host
    size_t payloadBytes = 0;
};

// The handler a type registers; the library implements it. Answers the event's answer.
class IPluginObjectEventSink {
public:
    virtual int32_t OnObjectEvent(IHost* host, ObjectEventData& event) = 0;

protected:
    ~IPluginObjectEventSink() = default;
};
