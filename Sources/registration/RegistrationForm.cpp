/*
 * Turns the rows of a registration table into entries the host can call, and runs each call inside
 * the library's command frame. RegisterTable creates one adapter object per handler and gives the
 * host its address; when an event arrives, the adapter picks the handler method by event code and
 * runs it through RunLibraryEntry. Menu commands take another path: they are only listed as
 * components, and RunTableCommand later finds them by name. The adapters sit in function-local
 * static maps, so registering a table again finds the existing ones.
 */
#include "registration/RegistrationForm.h"

#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <string>

#include "database/tables/CatalogueReadRun.h"
#include "hostobjects/objects/HostBoundary.h"
#include "registration/CommandFrame.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"

namespace {

// Adapter from the host's single event call to the methods of PluginObjectHandler. It holds no
// state beyond the handler reference, so one instance can serve nested events.
class ObjectEventEntry final : public IPluginObjectEventSink {
public:
    explicit ObjectEventEntry(PluginObjectHandler& handler) : fHandler(handler) {}

    int32_t OnObjectEvent(IHost* host, ObjectEventData& e) override
    {
        return RunLibraryEntry(host, "object event", [&]() -> int32_t {
            PluginObjectHandler& h = fHandler;
            switch (e.event) {
            case ObjectEvent::kRegenerate: {
                // A cabinet's regeneration asks the catalogue and its files the same things many times.
                const CatalogueReadRun run;
                h.OnRegenerate(e.object);
                return 0;
            }
            // Cases that return the handler's value pass an answer on to the host; those followed
            // by return 0 call void methods, which have nothing to report.
            case ObjectEvent::kInitProperties: return h.OnInitProperties(e.typeName);
            case ObjectEvent::kWidgetSetUp: h.OnWidgetSetUp(e.object, e.widgets); return 0;
            case ObjectEvent::kWidgetPreparation: return h.OnWidgetPreparation(e.object, e.widgets);
            case ObjectEvent::kParameterChanged: h.OnParameterChanged(e.object, e.message); return 0;
            case ObjectEvent::kButton: h.OnButton(e.object, e.message); return 0;
            case ObjectEvent::kWidgetChange: h.OnWidgetChange(e.object, e.message, e.widgets); return 0;
            case ObjectEvent::kWidgetEvent: h.OnWidgetEvent(e.object, e.message, e.entry); return 0;
            case ObjectEvent::kPaneActivate: h.OnPaneActivate(e.object, e.message); return 0;
            case ObjectEvent::kPaneDeactivate: h.OnPaneDeactivate(e.object); return 0;
            case ObjectEvent::kDoubleClickEdit: return h.OnDoubleClickEdit(e.object);
            case ObjectEvent::kContextMenu: h.OnContextMenu(e.object, e.menu); return 0;
            case ObjectEvent::kContextMenuCommand: h.OnContextMenuCommand(e.object, e.entry); return 0;
            case ObjectEvent::kPreferences: return h.OnPreferences(e.object);
            case ObjectEvent::kNotification: h.OnNotification(e.object, e.message, e.payload, e.payloadBytes); return 0;
            // An event code without a case is answered with 0 and does not reach the handler.
            default: return 0;
            }
        });
    }

private:
    // Not owned: the handler must outlive this entry, which stays in EntryFor's static map.
    PluginObjectHandler& fHandler;
};

class ToolEventEntry final : public IToolEventSink {
public:
    explicit ToolEventEntry(PluginToolHandler& handler) : fHandler(handler) {}

    int32_t OnToolEvent(IHost* host, ToolEventData& e) override
    {
        return RunLibraryEntry(host, "tool event", [&]() -> int32_t {
            PluginToolHandler& h = fHandler;
            switch (e.event) {
            case ToolEvent::kCreateData: h.OnCreateData(e.data); return 0;
            case ToolEvent::kDisposeData: h.OnDisposeData(e.data); return 0;
            // The host's integer flag becomes a bool here: 0 is false, any other value true.
            case ToolEvent::kActivate: h.OnActivate(e.data, e.message != 0); return 0;
            case ToolEvent::kDeactivate: h.OnDeactivate(e.data, e.message != 0); return 0;
            case ToolEvent::kAddPoint: return h.OnAddPoint(e.data, e.point);
            case ToolEvent::kPopPoint: h.OnPopPoint(e.data); return 0;
            case ToolEvent::kDraw: h.OnDraw(e.data); return 0;
            case ToolEvent::kComplete: h.OnComplete(e.data); return 0;
            case ToolEvent::kModeBar: h.OnModeBar(e.data, e.message, e.value); return 0;
            case ToolEvent::kCursor: h.OnCursor(e.data, e.point); return 0;
            case ToolEvent::kStatus: return h.OnStatus(e.data);
            case ToolEvent::kDataBar: h.OnDataBar(e.data, e.message, e.value); return 0;
            case ToolEvent::kQuery: return h.OnQuery(e.data);
            case ToolEvent::kEditDefaults: h.OnEditDefaults(e.data); return 0;
            // The five reshape phases share one method; the event code is passed along so that the
            // handler can tell them apart.
            case ToolEvent::kReshapeStart:
            case ToolEvent::kReshapePick:
            case ToolEvent::kReshapeTrack:
            case ToolEvent::kReshapeComplete:
            case ToolEvent::kReshapeStop: h.OnReshape(e.data, e.event, e.handle, e.point); return 0;
            default: return 0;
            }
        });
    }

private:
    PluginToolHandler& fHandler;
};

class ScriptLibraryEntry : public IScriptLibrary {
public:
    explicit ScriptLibraryEntry(const ScriptLibraryRow& row) : fRow(row) {}

    const char* LibraryName() override { return fRow.name; }
    int32_t LibraryVersion() override { return fRow.version; }
    const ScriptFunctionDef* Functions() override { return fRow.functions; }
    void Execute(IHost* host, int32_t index, ScriptArgTable& args) override
    {
        RunLibraryEntry(host, "script function", [&]() -> int32_t {
            // The sign is tested before the cast, because size_t(-1) would be a huge number. With
            // three functions, indexes 0 to 2 reach the handler; -1 and 3 do nothing.
            if (index >= 0 && size_t(index) < ScriptFunctionCount(fRow.functions))
                fRow.handler->Execute(index, args);
            return 0;
        });
    }

private:
    // A copy of the row, but its name, function table and handler are still pointers, so what they
    // point to must outlive the entry.
    ScriptLibraryRow fRow;
};

// The entries live as long as the library: the host keeps pointers to them.
template <class Entry, class Handler>
Entry& EntryFor(Handler* handler)
{
    // Each Entry and Handler pair has its own map, keyed by the handler's address: rows sharing a
    // handler share one entry.
    static std::map<Handler*, std::unique_ptr<Entry>> entries;
    auto& entry = entries[handler];
    // The lookup has just inserted an empty pointer for a new handler; it is filled once and its
    // address then stays the same.
    if (!entry)
        entry = std::make_unique<Entry>(*handler);
    return *entry;
}

}  // namespace

int32_t RunLibraryEntry(IHost* host, const char* what, const std::function<int32_t()>& body)
{
    // Kept in a local because both boundaries use its c_str() until the run ends.
    const std::string entry = std::string("The ") + what;
    // The body's fault is caught inside the frame, so that the frame ends as after any run; the outer
    // boundary catches what the frame's own set-up throws.
    return RunAtHostBoundary(host, entry.c_str(), [&]() -> int32_t {
        return RunInCommandFrame(EFolderSetUp::ByCommand, [&] { return RunAtHostBoundary(host, entry.c_str(), body, 0); });
    }, 0);
}

void RegisterTable(const RegistrationTable& table, std::vector<PluginComponent>& components)
{
    for (const ObjectTypeRow& row : table.objectTypes) {
        IHostPluginObjects& objects = Host().PluginObjects();
        // A type the host already knows keeps the handler it has. The handler is set only after a
        // successful registration, yet the component is appended in either case.
        if (row.handler && !objects.IsPluginTypeRegistered(row.name))
            if (objects.RegisterPluginType(row.name, row.fields, nullptr))
                objects.SetPluginEventHandler(row.name, &EntryFor<ObjectEventEntry>(row.handler));
        components.push_back({EComponentKind::ObjectType, row.name, 0});
    }
    for (const ToolRow& row : table.tools) {
        // A row without a handler is still listed as a component, but no tool is registered for
        // it.
        if (row.handler)
            Host().Tools().RegisterTool(row.name, &EntryFor<ToolEventEntry>(row.handler), row.dataBytes);
        components.push_back({EComponentKind::Tool, row.name, 0});
    }
    for (const MenuCommandRow& row : table.commands)
        components.push_back({EComponentKind::Command, row.name, 0, row.help ? row.help : ""});
    for (const ScriptLibraryRow& row : table.scriptLibraries) {
        if (row.handler && row.functions) {
            // Keyed by handler like EntryFor, but built from the whole row: the row that first
            // brought a handler supplies the name, version and functions.
            static std::map<ScriptLibraryHandler*, std::unique_ptr<ScriptLibraryEntry>> libraries;
            auto& entry = libraries[row.handler];
            if (!entry)
                entry = std::make_unique<ScriptLibraryEntry>(row);
            Host().ScriptLibraries().RegisterScriptLibrary(entry.get());
        }
        components.push_back({EComponentKind::ScriptLibrary, row.name, 0});
    }
}

// Adds neither a callback context nor an exception boundary, unlike RunLibraryEntry;
// plugin_command supplies both around it.
int32_t RunTableCommand(const RegistrationTable& table, const char* name)
{
    // strcmp needs a real string, so a null name is answered like an unknown one.
    if (!name)
        return -1;
    for (const MenuCommandRow& row : table.commands) {
        if (std::strcmp(row.name, name) != 0)
            continue;
        // The command runs its own folder check when it needs the folders.
        const bool enabled = !row.enabled || RunInCommandFrame(EFolderSetUp::ByCommand, [&] { return row.enabled() ? 1 : 0; });
        // The query's frame has ended by now and the command gets another, so the query cannot
        // hand over anything through the frame's singletons.
        if (!enabled)
            return MenuCommandResult::kItemDisabled;
        return RunInCommandFrame(EFolderSetUp::ByCommand, row.run);
    }
    return -1;
}
