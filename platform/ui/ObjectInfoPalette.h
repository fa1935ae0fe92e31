#pragma once
// The headless host's Object Info palette: the widgets of the selected plug-in object, driven the way a
// user works the palette. Widget set-up runs once per type, at its first object shown; preparation runs
// at every show and after every change. Every event with its answer, the palette after set-up and after
// each preparation, the context menus and the undo steps the handlers named go to the driver's
// transcript. An action a user could not do (nothing shown, an unknown, hidden or disabled widget, a
// separator or missing context entry) is a driver failure and sends nothing.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/IPluginObjectEvents.h"
#include "sdk/WorldGeometry.h"

class HeadlessHost;

namespace ui {

class Driver;

class ObjectInfoPalette {
public:
    explicit ObjectInfoPalette(Driver& driver);
    ~ObjectInfoPalette();
    void Attach(HeadlessHost* host) { fHost = host; }
    HeadlessHost* host() const { return fHost; }
    Driver& driver() const { return fDriver; }

    // Selects the objects and shows the first plug-in object among them (none: an empty palette).
    void SelectObjects(const std::vector<MCObjectHandle>& objects);
    // By the script's words: an object's name, "#n" for the n-th plug-in object of the active layer
    // (from 1), or "none".
    bool Select(const std::string& what);
    // Several objects by name or "#n" at once, in the order given; one that is missing selects nothing.
    bool Select(const std::vector<std::string>& names);
    bool Set(int32_t widgetId, const TXString& value);
    bool Click(int32_t widgetId);
    bool ChoosePopup(int32_t widgetId, const TXString& entry);
    bool DoubleClick();
    // Builds the shown object's context menu and chooses an entry (from 1, separators counted).
    bool ChooseContextEntry(int32_t entry);
    // The preferences of the shown object's type; with a type name, the host edits that type's
    // defaults (no object). Answers the handler's answer, 0 when nothing was sent.
    int32_t Preferences(const std::string& typeName = std::string());
    // Sends a notification of the kind, with its data, to every object whose type asked for it; answers
    // the number of objects that got it.
    int32_t Notify(int32_t kind, const std::vector<uint8_t>& payload = {});
    // Drags the shown object's control point (from 1; its parameters "ControlPoint<nn>X" and "...Y") to
    // a drawing point: the host writes the point in the object's frame and resets the object, as after a
    // drag with the reshape tool. False when the object's type has no such control point.
    bool DragControlPoint(int32_t number, const WorldPt& to);

    // Writes an event as it is sent, then its answer, to the transcript (the host's observer of object
    // events).
    void LogEvent(const ObjectEventData& event, bool answered, int32_t answer);

    MCObjectHandle Shown() const { return fShown; }
    // The shown type's widget, null when none.
    const WidgetDefinition* Widget(int32_t widgetId) const;
    std::vector<const WidgetDefinition*> Widgets() const;
    const std::vector<TXString>& LastContextMenu() const { return fMenu; }
    int32_t LastAnswer() const { return fLastAnswer; }
    // Popup entries of a widget (shown texts).
    std::vector<TXString> PopupEntries(int32_t widgetId) const;

    class TypeWidgets;

private:
    // An object by name or "#n" (the n-th plug-in object of the active layer, from 1); null when none.
    MCObjectHandle FindObject(const std::string& what) const;
    int32_t Send(int32_t event, MCObjectHandle object, int32_t message = 0, int32_t entry = 0,
                 IWidgetProvider* widgets = nullptr, IContextMenuBuilder* menu = nullptr,
                 const std::string& typeName = std::string(), const std::vector<uint8_t>* payload = nullptr);
    void Show();
    void Prepare();
    void LogPalette(const char* moment);
    bool NeedShown(const std::string& action);
    WidgetDefinition* Usable(const std::string& action, int32_t widgetId);
    bool WriteParameter(WidgetDefinition& widget, const TXString& value);
    TypeWidgets* ShownWidgets() const;

    Driver& fDriver;
    HeadlessHost* fHost = nullptr;
    MCObjectHandle fShown = nullptr;
    std::string fShownType;
    std::map<std::string, std::unique_ptr<TypeWidgets>> fTypes;
    std::vector<TXString> fMenu;
    int32_t fLastAnswer = 0;
};

}  // namespace ui
