#pragma once
// The events of the cabinet object "LW KM PIO": regeneration from its parameters, its Object Info
// buttons and their states, its context menu, its commands and its preferences.

#include "cabinet/object/CabinetCommands.h"
#include "registration/RegistrationForm.h"

class CabinetObjectHandler : public PluginObjectHandler {
public:
    void OnRegenerate(MCObjectHandle object) override;
    int32_t OnInitProperties(const char* typeName) override;
    void OnWidgetSetUp(MCObjectHandle object, IWidgetProvider* widgets) override;
    int32_t OnWidgetPreparation(MCObjectHandle object, IWidgetProvider* widgets) override;
    void OnButton(MCObjectHandle object, int32_t widgetId) override;
    int32_t OnDoubleClickEdit(MCObjectHandle object) override;
    void OnContextMenu(MCObjectHandle object, IContextMenuBuilder* menu) override;
    void OnContextMenuCommand(MCObjectHandle object, int32_t entry) override;
    int32_t OnPreferences(MCObjectHandle object) override;
};

// The command of an Object Info button; kNone for ids without one.
CabinetCommand FindCabinetButtonCommand(int32_t widgetId);
// The command of a context menu entry (from 1, separators counted); kNone for entries without one.
CabinetCommand FindCabinetMenuCommand(int32_t entry);
// Prepares the host's undo step (the object registered for it unless the command makes or loads a
// whole object) and runs the command.
void RunCabinetCommand(MCObjectHandle object, CabinetCommand command);

// The cabinet object's row of the registration table: its parameters and handler.
ObjectTypeRow CabinetObjectRow();
// Lends the data tracker the cabinet's writer and identifier reader, and adds its update listener.
void RegisterCabinetServices();
