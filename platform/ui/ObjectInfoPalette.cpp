/*
 * Plays the object info palette without a screen: it shows the selected plug-in object's widgets
 * as log lines and turns scripted actions into the events the object's handler expects. Select or
 * SelectObjects sets the drawing's selection, and Show picks the object, has its type's widget
 * list set up once and then prepared. Actions such as Set, Click and ChoosePopup check that the
 * object and widget can be used, log themselves, pass an event through Send and call Prepare to
 * bring the widgets up to date. The widget lists are kept by type in fTypes, while fShown and
 * fShownType say which one is current.
 */
#include "ui/ObjectInfoPalette.h"

#include <algorithm>
#include <cstdio>

#include "host/HeadlessHost.h"
#include "host/document/HostDrawing.h"
#include "sdk/CharSets.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostUndo.h"
#include "ui/Driver.h"
#include "ui/LineWords.h"

namespace ui {

namespace {

// Texts inside the host are in code page 1252; the log and the failure messages are UTF-8.
std::string Utf8(const TXString& text) { return charsets::Cp1252ToUtf8(text.view()); }
std::string Quoted(const TXString& text) { return "\"" + Utf8(text) + "\""; }

const char* KindName(int16_t kind)
{
    switch (kind) {
    case WidgetKind::kParameter: return "parameter";
    case WidgetKind::kKind8: return "kind8";
    case WidgetKind::kButton: return "button";
    case WidgetKind::kSeparator: return "separator";
    case WidgetKind::kKind14: return "kind14";
    case WidgetKind::kKind100: return "kind100";
    default: return "widget";
    }
}

const char* EventName(int32_t event)
{
    switch (event) {
    case ObjectEvent::kRegenerate: return "regenerate";
    case ObjectEvent::kInitProperties: return "init properties";
    case ObjectEvent::kDoubleClickEdit: return "double-click edit";
    case ObjectEvent::kButton: return "button";
    case ObjectEvent::kWidgetSetUp: return "widget set-up";
    case ObjectEvent::kWidgetPreparation: return "widget preparation";
    case ObjectEvent::kParameterChanged: return "parameter changed";
    case ObjectEvent::kWidgetChange: return "widget change";
    case ObjectEvent::kWidgetEvent: return "widget event";
    case ObjectEvent::kPaneActivate: return "pane activate";
    case ObjectEvent::kPaneDeactivate: return "pane deactivate";
    case ObjectEvent::kContextMenu: return "context menu";
    case ObjectEvent::kContextMenuCommand: return "context menu command";
    case ObjectEvent::kPreferences: return "preferences";
    case ObjectEvent::kNotification: return "notification";
    default: return "event";
    }
}

// The entries of a popup widget.
class HostPopup : public IWidgetDataPopup {
public:
    IWidgetDataPopup* AsPopup() override { return this; }
    // Gives the chosen entry's text, not its id. The index is checked again here because the
    // entries are open to change from outside.
    TXString GetText() override
    {
        return fChosen >= 0 && size_t(fChosen) < entries.size() ? entries[size_t(fChosen)].second : TXString();
    }
    // An index out of range means no choice, stored as -1.
    void SetNumber(int32_t index) override { fChosen = index >= 0 && size_t(index) < entries.size() ? index : -1; }
    void Clear() override
    {
        entries.clear();
        marks.clear();
        fChosen = -1;
    }
    bool AddEntry(const TXString& id, const TXString& text) override
    {
        entries.emplace_back(id, text);
        // marks runs parallel to entries, one flag for each, so the two have to grow and be
        // cleared together.
        marks.push_back(false);
        return true;
    }
    size_t GetCount() override { return entries.size(); }
    bool GetEntry(size_t index, TXString& id, TXString& text) override
    {
        if (index >= entries.size())
            return false;
        id = entries[index].first;
        text = entries[index].second;
        return true;
    }
    bool MarkEntry(size_t index, const TXString&, bool mark) override
    {
        if (index >= entries.size())
            return false;
        marks[index] = mark;
        return true;
    }

    std::vector<std::pair<TXString, TXString>> entries;
    std::vector<bool> marks;

private:
    int32_t fChosen = -1;
};

// Collects the entries a handler offers for its context menu. An empty text stands for a
// separator, as ChooseContextEntry reads it.
class MenuBuilder : public IContextMenuBuilder {
public:
    void AddEntry(const TXString& text) override { entries.push_back(text); }
    std::vector<TXString> entries;
};

}  // namespace

// The widget list of one type.
class ObjectInfoPalette::TypeWidgets final : public IWidgetProvider {
public:
    // def.data may point at the popup of the same Entry, so an Entry must not be copied or moved
    // once set up. The list therefore holds them by unique_ptr, which also keeps handed-out
    // definitions valid while the list grows.
    struct Entry {
        WidgetDefinition def;
        HostPopup popup;
        int16_t field = 0;  // parameter widgets: the field's index
    };

    TypeWidgets(hostdoc::HostDrawing& drawing) : fDrawing(drawing) {}

    WidgetDefinition* GetWidgetByID(int32_t id) override
    {
        Entry* e = Find(id);
        return e ? &e->def : nullptr;
    }

    // Returns 0 when the widget was added, 1 when the object has no record or no such field, and 2
    // when the id is taken.
    int32_t AddParameterWidget(int32_t id, const TXString& parameter) override
    {
        const MCObjectHandle record = fDrawing.GetParametricRecord(object);
        const int16_t field = record ? fDrawing.FindRecordField(record, parameter) : 0;
        if (!field)
            return 1;
        // An id of -1 asks for the field's index as id: the parameter in field 3 becomes widget 3.
        if (id == -1)
            id = field;
        if (Find(id))
            return 2;
        auto e = std::make_unique<Entry>();
        e->def.id = id;
        e->def.kind = WidgetKind::kParameter;
        // The name is taken from the record instead of the argument, so the widget shows the
        // field's own spelling.
        e->def.text = fDrawing.GetRecordFieldName(record, field);
        e->def.parameter = e->def.text;
        e->field = field;
        // A popup field is a popup even without choices: its handler fills it.
        const TXStringArray choices = fDrawing.GetRecordFieldChoices(record, field);
        if (choices.GetSize() || fDrawing.GetRecordFieldType(record, field) == RecordFieldType::kPopup) {
            for (size_t i = 0; i < choices.GetSize(); ++i)
                e->popup.AddEntry(choices[i], choices[i]);
            // A non-null data is what marks a widget as a popup for WriteParameter, ChoosePopup
            // and LogPalette.
            e->def.data = &e->popup;
        }
        list.push_back(std::move(e));
        return 0;
    }

    // Returns 0 when added and 2 when the id is taken, the same codes as AddParameterWidget.
    int32_t AddWidget(int16_t kind, int32_t id, const TXString& text) override
    {
        // Separators may share an id: a pane lays out several under one.
        const Entry* taken = Find(id);
        if (taken && !(kind == WidgetKind::kSeparator && taken->def.kind == WidgetKind::kSeparator))
            return 2;
        auto e = std::make_unique<Entry>();
        e->def.id = id;
        e->def.kind = kind;
        e->def.text = text;
        // This kind gets its popup empty; the entries are for the handler to add.
        if (kind == WidgetKind::kKind100)
            e->def.data = &e->popup;
        list.push_back(std::move(e));
        return 0;
    }

    TXString GetButtonText(int32_t id) override
    {
        Entry* e = Find(id);
        return e && e->def.kind == WidgetKind::kButton ? e->def.text : TXString();
    }

    // Returns the first match, so among separators sharing an id only the earliest can be reached
    // this way.
    Entry* Find(int32_t id) const
    {
        for (const auto& e : list)
            if (e->def.id == id)
                return e.get();
        return nullptr;
    }

    hostdoc::HostDrawing& fDrawing;
    // Refreshed by Show and Prepare, because one list serves all objects of the type and
    // AddParameterWidget looks up fields in this object's record.
    MCObjectHandle object = nullptr;  // the object shown
    std::vector<std::unique_ptr<Entry>> list;
    // Set when the set-up event is sent, so later objects of the type reuse the list.
    bool setUp = false;
};

ObjectInfoPalette::ObjectInfoPalette(Driver& driver) : fDriver(driver) {}
ObjectInfoPalette::~ObjectInfoPalette() = default;

// Null while no object is shown; the methods that may run in that state test for it.
ObjectInfoPalette::TypeWidgets* ObjectInfoPalette::ShownWidgets() const
{
    auto it = fTypes.find(fShownType);
    return fShown && it != fTypes.end() ? it->second.get() : nullptr;
}

// The way out for the events of this class. It fills the event data, has the drawing deliver it,
// closes undo steps left open, logs the new ones and keeps the answer in fLastAnswer. Without a
// host it returns 0 and leaves fLastAnswer alone.
int32_t ObjectInfoPalette::Send(int32_t event, MCObjectHandle object, int32_t message, int32_t entry,
                                IWidgetProvider* widgets, IContextMenuBuilder* menu, const std::string& typeName,
                                const std::vector<uint8_t>* payload)
{
    if (!fHost)
        return 0;
    hostdoc::HostDrawing& drawing = fHost->drawing();
    // Remembered so that the steps added during the event can be told from older ones.
    const size_t undoBefore = drawing.data().undo.size();
    ObjectEventData e;
    e.event = event;
    e.object = object;
    e.message = message;
    e.entry = entry;
    e.widgets = widgets;
    e.menu = menu;
    // The event borrows this pointer and the payload's, so both have to outlive the call below.
    e.typeName = typeName.c_str();
    if (payload && !payload->empty()) {
        e.payload = payload->data();
        e.payloadBytes = payload->size();
    }
    const int32_t answer = drawing.SendObjectEvent(e);
    // A step the handler prepared ends with its event.
    for (int guard = 0; guard < 64 && drawing.IsUndoEventOpen(); ++guard)
        drawing.EndOrDiscardUndoEvent();
    const auto& undo = drawing.data().undo;
    // The undo list may have become shorter during the event, hence the min. With 5 records before
    // and 7 after, records 5 and 6 are looked at; with 3 after, none.
    for (size_t i = std::min(undoBefore, undo.size()); i < undo.size(); ++i)
        if (undo[i].kind == UndoRecord::kBeginEvent)
            fDriver.Log("  undo step " + Quoted(undo[i].text) + " (kind " + std::to_string(undo[i].stepKind) + ")");
    fLastAnswer = answer;
    return answer;
}

// Writes either the event line or, when answered is set, the answer line indented beneath it. A
// message or entry number of 0 is left out of the event line.
void ObjectInfoPalette::LogEvent(const ObjectEventData& e, bool answered, int32_t answer)
{
    if (answered) {
        fDriver.Log(std::string("  answer of ") + EventName(e.event) + ": " + std::to_string(answer));
        return;
    }
    std::string line = std::string("object event ") + EventName(e.event);
    // An event without an object, such as one for a type's preferences, is named by its type
    // instead.
    if (e.object && fHost)
        line += " of " + Quoted(fHost->drawing().GetObjectName(e.object));
    else
        line += " of type " + Quoted(TXString(e.typeName ? e.typeName : ""));
    if (e.message)
        line += " " + std::to_string(e.message);
    if (e.entry)
        line += " entry " + std::to_string(e.entry);
    fDriver.Log(line);
}

void ObjectInfoPalette::SelectObjects(const std::vector<MCObjectHandle>& objects)
{
    if (!fHost)
        return;
    hostdoc::HostDrawing& drawing = fHost->drawing();
    // The given objects replace the old selection; an empty list just clears it, and Show then
    // reports that nothing is shown.
    drawing.DeselectAll();
    for (MCObjectHandle h : objects)
        drawing.SetSelected(h, true);
    Show();
}

// Understands "all", "none", object names and "#n". The words "all" and "none" have their special
// meaning only when they stand alone. Everything is looked up before the selection changes, so one
// unknown name fails the call and leaves the palette as it was.
bool ObjectInfoPalette::Select(const std::string& what, const std::vector<std::string>& more)
{
    if (!fHost)
        return false;
    hostdoc::HostDrawing& drawing = fHost->drawing();
    std::vector<MCObjectHandle> objects;
    std::string words = what;
    for (const std::string& w : more)
        words += " " + w;
    if (what == "all" && more.empty()) {
        // Every object of the active layer, as a marquee around the drawing selects them.
        for (MCObjectHandle h = drawing.FirstMember(drawing.ActiveLayer()); h; h = drawing.NextObject(h))
            objects.push_back(h);
    } else if (what != "none" || !more.empty()) {
        std::vector<std::string> names{what};
        names.insert(names.end(), more.begin(), more.end());
        for (const std::string& name : names) {
            MCObjectHandle found = nullptr;
            int number = 0;
            // "#3" is the third plug-in object of the active layer, other objects not being
            // counted: number goes down from 3 at each plug-in object and the one that brings it
            // to 0 is taken. "#0" or "#x" is looked up as an ordinary name.
            if (name.size() > 1 && name[0] == '#' && ParseLineNumber(name.substr(1), number) && number > 0) {
                for (MCObjectHandle h = drawing.FirstMember(drawing.ActiveLayer()); h && !found; h = drawing.NextObject(h))
                    if (!drawing.PluginNameOf(drawing.SlotOf(h)).empty() && --number == 0)
                        found = h;
            } else {
                found = drawing.GetNamedObject(TXString(charsets::Utf8ToCp1252(name)));
            }
            if (!found) {
                fDriver.Fail("palette select " + words + ": the drawing has no " +
                             (more.empty() ? std::string("such object") : "object " + name));
                return false;
            }
            objects.push_back(found);
        }
    }
    fDriver.Log("palette select " + words);
    SelectObjects(objects);
    return true;
}

// Needs fHost to be set, which SelectObjects checks before calling.
void ObjectInfoPalette::Show()
{
    hostdoc::HostDrawing& drawing = fHost->drawing();
    // The object shown before is told first, while fShown still names it, and only if it still has
    // a slot in the drawing.
    if (fShown && drawing.SlotOf(fShown))
        Send(ObjectEvent::kPaneDeactivate, fShown);
    fShown = nullptr;
    fShownType.clear();
    const std::vector<MCObjectHandle> selected = drawing.SelectedObjects();
    // Only the first selected object whose type has an event handler is shown, whatever else is
    // selected.
    for (MCObjectHandle h : selected) {
        const std::string type = drawing.PluginNameOf(drawing.SlotOf(h));
        if (!type.empty() && drawing.HasEventHandler(type)) {
            fShown = h;
            fShownType = type;
            break;
        }
    }
    if (!fShown) {
        fDriver.Log("palette: no plug-in object shown");
        return;
    }
    auto& widgets = fTypes[fShownType];
    if (!widgets)
        widgets = std::make_unique<TypeWidgets>(drawing);
    // Has to come before the set-up event, in which the handler adds parameter widgets that are
    // looked up in this object's record.
    widgets->object = fShown;
    if (!widgets->setUp) {
        widgets->setUp = true;
        TypeWidgets* list = widgets.get();
        // Buttons the handler appends through the host call join the list in call order.
        drawing.SetWidgetAppender([list](int16_t kind, int32_t id, const TXString& text) {
            // Texts from this call arrive in Mac Roman and are converted to the code page of the
            // other widget texts. The caller gets true if the widget was added, false if its id is
            // taken.
            return list->AddWidget(kind, id, TXString(charsets::MacRomanToCp1252(text.view()))) == 0;
        });
        Send(ObjectEvent::kWidgetSetUp, fShown, 0, 0, list);
        // The appender holds a plain pointer to this list, so it is taken away as soon as set-up
        // ends; otherwise a later call would add to the wrong type's widgets.
        drawing.SetWidgetAppender(nullptr);
        LogPalette("after set-up");
    }
    // The message number tells the handler how many objects are selected, not just the one shown.
    Send(ObjectEvent::kPaneActivate, fShown, int32_t(selected.size()));
    Prepare();
}

// Lets the handler adjust the widgets to the object's current state. It runs after each palette
// action, whose event may have removed the object, hence the slot check.
void ObjectInfoPalette::Prepare()
{
    TypeWidgets* widgets = ShownWidgets();
    if (!widgets || !fHost->drawing().SlotOf(fShown))
        return;
    widgets->object = fShown;
    Send(ObjectEvent::kWidgetPreparation, fShown, 0, 0, widgets);
    LogPalette("after preparation");
}

void ObjectInfoPalette::LogPalette(const char* moment)
{
    TypeWidgets* widgets = ShownWidgets();
    if (!widgets)
        return;
    hostdoc::HostDrawing& drawing = fHost->drawing();
    // Values are read from the record at this moment and not kept in the widgets, so the log shows
    // what the last event left. A line may read: 3 parameter "Width" = "12" disabled.
    const MCObjectHandle record = drawing.GetParametricRecord(fShown);
    fDriver.Log("palette " + Quoted(TXString(fShownType)) + " of " + Quoted(drawing.GetObjectName(fShown)) + " " +
                moment + ":");
    for (const auto& e : widgets->list) {
        const WidgetDefinition& w = e->def;
        std::string line = "  " + std::to_string(w.id) + " " + KindName(w.kind) + " " + Quoted(w.text);
        if (w.kind == WidgetKind::kParameter)
            line += " = " + Quoted(drawing.GetRecordField(record, e->field));
        if (!w.visible)
            line += " hidden";
        if (!w.enabled)
            line += " disabled";
        if (w.data) {
            line += " popup:";
            for (const auto& [id, text] : e->popup.entries)
                line += " " + Quoted(text);
        }
        fDriver.Log(line);
    }
}

// Guards the actions that need an object. It fails the script step when nothing is shown or the
// object shown is gone from the drawing.
bool ObjectInfoPalette::NeedShown(const std::string& action)
{
    if (fShown && fHost && fHost->drawing().SlotOf(fShown))
        return true;
    fDriver.Fail("palette " + action + ": no plug-in object is shown");
    return false;
}

// Returns the widget if a user could operate it, otherwise logs a failure and returns null. A
// widget both hidden and disabled is reported as hidden.
WidgetDefinition* ObjectInfoPalette::Usable(const std::string& action, int32_t widgetId)
{
    if (!NeedShown(action))
        return nullptr;
    // ShownWidgets is not null here: Show makes the type's list whenever it sets fShown, and
    // NeedShown has checked fShown.
    WidgetDefinition* w = ShownWidgets()->GetWidgetByID(widgetId);
    const std::string what = "palette " + action + " " + std::to_string(widgetId);
    if (!w)
        fDriver.Fail(what + ": the palette has no widget of that id");
    else if (!w->visible || !w->enabled)
        fDriver.Fail(what + ": the widget is " + (w->visible ? "disabled" : "hidden"));
    else
        return w;
    return nullptr;
}

const WidgetDefinition* ObjectInfoPalette::Widget(int32_t widgetId) const
{
    TypeWidgets* widgets = ShownWidgets();
    return widgets ? widgets->GetWidgetByID(widgetId) : nullptr;
}

// The pointers lead into the palette's own entries, so changes made by later events show through
// them.
std::vector<const WidgetDefinition*> ObjectInfoPalette::Widgets() const
{
    std::vector<const WidgetDefinition*> out;
    if (TypeWidgets* widgets = ShownWidgets())
        for (const auto& e : widgets->list)
            out.push_back(&e->def);
    return out;
}

std::vector<TXString> ObjectInfoPalette::PopupEntries(int32_t widgetId) const
{
    std::vector<TXString> out;
    TypeWidgets* widgets = ShownWidgets();
    if (const TypeWidgets::Entry* e = widgets ? widgets->Find(widgetId) : nullptr)
        for (const auto& [id, text] : e->popup.entries)
            out.push_back(text);
    return out;
}

// Shared by Set and by ChoosePopup for parameters. The field is written first, so the handler sees
// the new value in its event, and the object is reset after that, with any fields the handler
// changed in turn.
bool ObjectInfoPalette::WriteParameter(WidgetDefinition& widget, const TXString& value)
{
    hostdoc::HostDrawing& drawing = fHost->drawing();
    const TypeWidgets::Entry* e = ShownWidgets()->Find(widget.id);
    if (widget.data) {
        const auto& entries = e->popup.entries;
        // The value has to equal an entry's shown text, not its id. The check comes before
        // anything is written, so a refused value leaves the record unchanged.
        if (std::none_of(entries.begin(), entries.end(), [&](const auto& p) { return p.second == value; })) {
            fDriver.Fail("palette set " + std::to_string(widget.id) + ": the popup has no entry " + Quoted(value));
            return false;
        }
    }
    fDriver.Log("palette set " + std::to_string(widget.id) + " " + Quoted(value));
    // Held in a local so that the write, the event and the reset concern the same object even if
    // fShown changes meanwhile.
    const MCObjectHandle object = fShown;
    drawing.SetRecordField(drawing.GetParametricRecord(object), e->field, value);
    Send(ObjectEvent::kParameterChanged, object, e->field);
    drawing.ResetObject(object);
    Prepare();
    return true;
}

bool ObjectInfoPalette::Set(int32_t widgetId, const TXString& value)
{
    WidgetDefinition* w = Usable("set", widgetId);
    if (!w)
        return false;
    if (w->kind != WidgetKind::kParameter) {
        fDriver.Fail("palette set " + std::to_string(widgetId) + ": the widget shows no parameter");
        return false;
    }
    return WriteParameter(*w, value);
}

bool ObjectInfoPalette::Click(int32_t widgetId)
{
    WidgetDefinition* w = Usable("click", widgetId);
    if (!w)
        return false;
    if (w->kind != WidgetKind::kButton) {
        fDriver.Fail("palette click " + std::to_string(widgetId) + ": the widget is no button");
        return false;
    }
    fDriver.Log("palette click " + std::to_string(widgetId) + " " + Quoted(w->text));
    // The message number carries the widget id, by which the handler tells its buttons apart.
    Send(ObjectEvent::kButton, fShown, widgetId);
    Prepare();
    return true;
}

bool ObjectInfoPalette::ChoosePopup(int32_t widgetId, const TXString& entry)
{
    WidgetDefinition* w = Usable("popup", widgetId);
    if (!w)
        return false;
    if (!w->data) {
        fDriver.Fail("palette popup " + std::to_string(widgetId) + ": the widget is no popup");
        return false;
    }
    // A popup over a parameter stores its choice in the record, so it takes the same path as Set.
    // Other popups keep the choice in the widget and report it with a widget change event.
    if (w->kind == WidgetKind::kParameter)
        return WriteParameter(*w, entry);
    TypeWidgets::Entry* e = ShownWidgets()->Find(widgetId);
    const auto& entries = e->popup.entries;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& p) { return p.second == entry; });
    if (it == entries.end()) {
        fDriver.Fail("palette popup " + std::to_string(widgetId) + ": the popup has no entry " + Quoted(entry));
        return false;
    }
    fDriver.Log("palette popup " + std::to_string(widgetId) + " " + Quoted(entry));
    // Set before the event, so that GetText gives the handler the new choice.
    e->popup.SetNumber(int32_t(it - entries.begin()));
    Send(ObjectEvent::kWidgetChange, fShown, widgetId, 0, ShownWidgets());
    Prepare();
    return true;
}

bool ObjectInfoPalette::DoubleClick()
{
    if (!NeedShown("dblclick"))
        return false;
    fDriver.Log("palette dblclick");
    Send(ObjectEvent::kDoubleClickEdit, fShown);
    Prepare();
    return true;
}

// Entries are counted from 1, separators included. With "Edit", a separator and "Delete", entry 3
// is "Delete", while 2 and 4 fail. The menu is asked for anew on each call, since the handler may
// offer different entries each time.
bool ObjectInfoPalette::ChooseContextEntry(int32_t entry)
{
    if (!NeedShown("context"))
        return false;
    fDriver.Log("palette context " + std::to_string(entry));
    MenuBuilder builder;
    Send(ObjectEvent::kContextMenu, fShown, 0, 0, nullptr, &builder);
    fMenu = builder.entries;
    for (size_t i = 0; i < fMenu.size(); ++i)
        fDriver.Log("  context " + std::to_string(i + 1) + (fMenu[i].IsEmpty() ? " (separator)" : " " + Quoted(fMenu[i])));
    // The lower bound is tested first, so the conversion to size_t and the index entry - 1 cannot
    // wrap around.
    if (entry < 1 || size_t(entry) > fMenu.size() || fMenu[size_t(entry - 1)].IsEmpty()) {
        fDriver.Fail("palette context " + std::to_string(entry) + ": the context menu has no such entry");
        return false;
    }
    Send(ObjectEvent::kContextMenuCommand, fShown, 0, entry);
    Prepare();
    return true;
}

// With no type name the object shown is asked; with a name the type itself, whether or not such an
// object exists. The result is the handler's answer, but 0 is also returned when the request could
// not be made.
int32_t ObjectInfoPalette::Preferences(const std::string& typeName)
{
    if (!fHost)
        return 0;
    if (typeName.empty()) {
        if (!NeedShown("prefs"))
            return 0;
        fDriver.Log("palette prefs");
        const int32_t answer = Send(ObjectEvent::kPreferences, fShown);
        Prepare();
        return answer;
    }
    if (!fHost->drawing().HasEventHandler(typeName)) {
        fDriver.Fail("palette prefs " + typeName + ": the library has no such object type");
        return 0;
    }
    fDriver.Log("palette prefs " + typeName + " (the type's defaults)");
    // The type's defaults live in its format, which a drawing without such an object has yet to make.
    fHost->drawing().PluginTypeFormat(TXString(typeName));
    // No object goes with this event; the type name tells the handler's side whose defaults are
    // meant.
    return Send(ObjectEvent::kPreferences, nullptr, 0, 0, nullptr, nullptr, typeName);
}

bool ObjectInfoPalette::DragControlPoint(int32_t number, const WorldPt& to)
{
    if (!NeedShown("drag"))
        return false;
    hostdoc::HostDrawing& drawing = fHost->drawing();
    const std::string what = "palette drag " + std::to_string(number);
    const MCObjectHandle record = drawing.GetParametricRecord(fShown);
    char name[2][24] = {};
    // The field names carry two digits, so 7 gives ControlPoint07X and ControlPoint07Y. Outside 1
    // to 99 the names stay empty, the fields become -1 and the call fails below.
    if (number >= 1 && number <= 99) {
        std::snprintf(name[0], sizeof name[0], "ControlPoint%02dX", int(number));
        std::snprintf(name[1], sizeof name[1], "ControlPoint%02dY", int(number));
    }
    const int16_t fieldX = name[0][0] ? drawing.FindRecordField(record, TXString(name[0])) : -1;
    const int16_t fieldY = name[1][0] ? drawing.FindRecordField(record, TXString(name[1])) : -1;
    if (!record || fieldX <= 0 || fieldY <= 0) {
        fDriver.Fail(what + ": the object has no such control point");
        return false;
    }
    // The control point lies in the object's frame: the drawing point through the inverse of the
    // object's placement and of the groups around it.
    TransformMatrix placement;
    drawing.GetMatrix(fShown, placement);
    // Walks outwards from the object and stops at the layer, adding the placement of each
    // container that has one.
    for (MCObjectHandle p = drawing.ParentObject(fShown); p && drawing.GetObjectType(p) != ObjectType::kLayer;
         p = drawing.ParentObject(p)) {
        TransformMatrix around;
        if (drawing.GetMatrix(p, around))
            placement = placement.Then(around);
    }
    // For example, an object moved by (10, 5) inside a group moved by (100, 0) has a combined move
    // of (110, 5), so a drag to (112, 8) stores (2, 3).
    const WorldPt local = placement.Inverse().TransformPoint(to);
    char text[96];
    std::snprintf(text, sizeof text, " to (%g, %g): control point (%g, %g)", to.x, to.y, local.x, local.y);
    fDriver.Log(what + text);
    const MCObjectHandle object = fShown;
    // Both coordinates are written before the one reset, so the object is not rebuilt with a
    // half-moved point. Unlike WriteParameter, this sends no parameter changed event.
    drawing.SetRecordFieldReal(record, fieldX, local.x);
    drawing.SetRecordFieldReal(record, fieldY, local.y);
    drawing.ResetObject(object);
    Prepare();
    return true;
}

// Sends a notification to the objects of the active layer whose type has asked for this kind, and
// returns how many there were. It depends neither on the selection nor on an object being shown.
int32_t ObjectInfoPalette::Notify(int32_t kind, const std::vector<uint8_t>& payload)
{
    if (!fHost)
        return 0;
    hostdoc::HostDrawing& drawing = fHost->drawing();
    fDriver.Log("palette notify " + std::to_string(kind));
    // The targets are gathered before the first event goes out, so a handler that adds or moves
    // objects does not disturb the walk through the layer.
    std::vector<MCObjectHandle> targets;
    for (MCObjectHandle h = drawing.FirstMember(drawing.ActiveLayer()); h; h = drawing.NextObject(h)) {
        const std::vector<int32_t> kinds = drawing.NotificationKinds(drawing.PluginNameOf(drawing.SlotOf(h)));
        if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end())
            targets.push_back(h);
    }
    for (MCObjectHandle h : targets)
        Send(ObjectEvent::kNotification, h, kind, 0, nullptr, nullptr, std::string(), &payload);
    return int32_t(targets.size());
}

}  // namespace ui
