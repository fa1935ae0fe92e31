/*
 * Passes an object type's pane events to the interface object that serves its pane. An event looks
 * that object up anew through Pane() and keeps nothing afterwards, so the handler has no state of
 * its own. Type-specific handlers derive from the template, name their interface as its argument
 * and use the same Pane() for further events.
 */
#pragma once
// The Object Info pane's events of an object type whose pane an interface object serves: each event goes
// to the interface object the host hands out for the interface's id (none: nothing happens).

#include <memory>

#include "interfaces/ObjectPaneInterfaces.h"
#include "registration/RegistrationForm.h"
#include "sdk/IExtendedProps.h"
#include "sdk/IHost.h"

template <class Interface>
class ObjectPaneHandler : public PluginObjectHandler {
public:
    void OnWidgetSetUp(MCObjectHandle object, IWidgetProvider* widgets) override
    {
        if (auto pane = Pane())
            pane->MapControlNames(object, widgets);
        // The two properties are set even when no interface object was found, since this lookup is
        // independent of the one above.
        if (auto props = QueryHostInterface<IExtendedProps>()) {
            props->SetObjectProperty(object, ObjectProperty::kHasWidgets, true);
            props->SetObjectProperty(object, ObjectProperty::kCustomWidgets, true);
        }
    }
    int32_t OnWidgetPreparation(MCObjectHandle, IWidgetProvider* widgets) override
    {
        // Without a provider there is nothing to update, and the answer is kHandled. With one, the
        // answer is kWidgetsPrepared even if no interface object took part.
        if (!widgets)
            return ObjectEventAnswer::kHandled;
        if (auto pane = Pane())
            pane->UpdateWidgets(widgets);
        return ObjectEventAnswer::kWidgetsPrepared;
    }
    void OnButton(MCObjectHandle object, int32_t widgetId) override
    {
        // A button press takes the same route as a value change; only the event kind inside the
        // data tells them apart.
        if (auto pane = Pane())
            pane->OnWidgetChange(PaneWidgetEvent(ObjectEvent::kButton, object, widgetId), 0);
    }
    void OnWidgetChange(MCObjectHandle object, int32_t widgetId, IWidgetProvider*) override
    {
        if (auto pane = Pane())
            pane->OnWidgetChange(PaneWidgetEvent(ObjectEvent::kWidgetChange, object, widgetId), 0);
    }
    void OnWidgetEvent(MCObjectHandle object, int32_t widgetId, int32_t code) override
    {
        if (auto pane = Pane())
            pane->ForwardWidgetEvent(PaneWidgetEvent(ObjectEvent::kWidgetEvent, object, widgetId, code));
    }
    void OnPaneActivate(MCObjectHandle object, int32_t selectedCount) override
    {
        // The host gives a bare count, which is turned into the selection information that
        // Activate expects.
        if (auto pane = Pane())
            pane->Activate(object, SelectionInfoForCount(selectedCount));
    }
    void OnPaneDeactivate(MCObjectHandle) override
    {
        if (auto pane = Pane())
            pane->Deactivate();
    }

protected:
    // The returned shared pointer keeps the interface object alive while the calling event uses
    // it; an empty one means the host has none.
    static std::shared_ptr<Interface> Pane() { return QueryHostInterface<Interface>(); }
};
