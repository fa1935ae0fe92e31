#pragma once
// The registration form: the rows through which the library offers the host its object types, tools
// and menu commands. A subsystem plugs in with one row and a handler class that maps the host's events
// to its own operations; the form runs every event as an entry of the library: under the host's callback
// context, in the command frame (the outer one when an entry is raised inside another), and never lets
// an exception reach the host (the entry answers 0 and the run log says why).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostTools.h"
#include "sdk/IScriptLibrary.h"
#include "sdk/PluginEntry.h"

// The events of an object type, one operation each, with the host's default answers.
class PluginObjectHandler {
public:
    virtual ~PluginObjectHandler() = default;
    virtual void OnRegenerate(MCObjectHandle) {}
    virtual int32_t OnInitProperties(const char* /*typeName*/) { return ObjectEventAnswer::kHandled; }
    // Once per type: add the widgets (parameters, buttons, separators) in their order.
    virtual void OnWidgetSetUp(MCObjectHandle, IWidgetProvider*) {}
    // Every show and change: enable, show and name the widgets. kWidgetsPrepared, kHandled without widgets.
    virtual int32_t OnWidgetPreparation(MCObjectHandle, IWidgetProvider* widgets)
    {
        return widgets ? ObjectEventAnswer::kWidgetsPrepared : ObjectEventAnswer::kHandled;
    }
    virtual void OnParameterChanged(MCObjectHandle, int32_t /*parameterIndex*/) {}
    virtual void OnButton(MCObjectHandle, int32_t /*widgetId*/) {}
    virtual void OnWidgetChange(MCObjectHandle, int32_t /*widgetId*/, IWidgetProvider*) {}
    virtual void OnWidgetEvent(MCObjectHandle, int32_t /*widgetId*/, int32_t /*code*/) {}
    virtual void OnPaneActivate(MCObjectHandle, int32_t /*selectedCount*/) {}
    virtual void OnPaneDeactivate(MCObjectHandle) {}
    virtual int32_t OnDoubleClickEdit(MCObjectHandle) { return ObjectEventAnswer::kHandled; }
    virtual void OnContextMenu(MCObjectHandle, IContextMenuBuilder*) {}
    // entry: from 1, separators counted.
    virtual void OnContextMenuCommand(MCObjectHandle, int32_t /*entry*/) {}
    // object null: the host edits the type's defaults. kPreferencesOK or kPreferencesCancel.
    virtual int32_t OnPreferences(MCObjectHandle) { return ObjectEventAnswer::kPreferencesCancel; }
    // payload: the kind's data (null when it has none), valid during the call.
    virtual void OnNotification(MCObjectHandle, int32_t /*kind*/, const void* /*payload*/, size_t /*bytes*/) {}
};

// The events of a tool; data is the tool's block in host memory.
class PluginToolHandler {
public:
    virtual ~PluginToolHandler() = default;
    virtual void OnCreateData(void*) {}
    virtual void OnDisposeData(void*) {}
    virtual void OnActivate(void*, bool /*restore*/) {}
    virtual void OnDeactivate(void*, bool /*temporary*/) {}
    // ToolAnswer::kNone, kEndAction or kRefuseClick.
    virtual int32_t OnAddPoint(void*, const WorldPt3&) { return ToolAnswer::kNone; }
    virtual void OnPopPoint(void*) {}
    virtual void OnDraw(void*) {}
    virtual void OnComplete(void*) {}
    virtual void OnModeBar(void*, int32_t /*group*/, int32_t /*value*/) {}
    virtual void OnCursor(void*, const WorldPt3&) {}
    // The status for the host: ToolAnswer::kEndAction, or 0 to leave it as it is.
    virtual int32_t OnStatus(void*) { return 0; }
    virtual void OnDataBar(void*, int32_t /*kind*/, int32_t /*field*/) {}
    virtual int32_t OnQuery(void*) { return 0; }
    virtual void OnEditDefaults(void*) {}
    virtual void OnReshape(void*, int32_t /*event*/, ToolHandle, const WorldPt3&) {}
};

// The calls of a script function library: index is the function's position in the row's table.
class ScriptLibraryHandler {
public:
    virtual ~ScriptLibraryHandler() = default;
    virtual void Execute(int32_t /*index*/, ScriptArgTable&) {}
};

struct ObjectTypeRow {
    const char* name;
    std::vector<PluginFieldSpec> fields;
    PluginObjectHandler* handler;
};

struct ToolRow {
    const char* name;
    size_t dataBytes;
    PluginToolHandler* handler;
};

struct MenuCommandRow {
    const char* name;
    std::function<int32_t()> run;
    std::function<bool()> enabled;  // empty: always enabled
    const char* help = nullptr;     // the command's help identifier, when it has one
};

struct ScriptLibraryRow {
    const char* name;
    int32_t version;
    const ScriptFunctionDef* functions;  // ended by an entry without a name
    ScriptLibraryHandler* handler;
};

struct RegistrationTable {
    std::vector<ObjectTypeRow> objectTypes;
    std::vector<ToolRow> tools;
    std::vector<MenuCommandRow> commands;
    std::vector<ScriptLibraryRow> scriptLibraries = {};
};

// Registers the table's types, tools and script libraries with the installed host and appends every row as a component.
void RegisterTable(const RegistrationTable& table, std::vector<PluginComponent>& components);
// Runs a menu command of the table by name in the command frame: MenuCommandResult::kItemDisabled when
// its enable query says no (the command does not run), -1 when the table has no such command.
int32_t RunTableCommand(const RegistrationTable& table, const char* name);
// One entry of the library from the host (see above).
int32_t RunLibraryEntry(IHost* host, const char* what, const std::function<int32_t()>& body);
