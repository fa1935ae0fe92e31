#pragma once
// The worktop object's interface object: the worktop services of the library for the module owning
// "LW Worktop", and the object's Object Info pane with its material widgets handed to the worktop
// material pane when the host offers one.

#include "interfaces/ObjectPaneInterfaces.h"
#include "registration/ObjectPaneState.h"

class CLWWorktop : public ObjectPaneObject<ILWWorktop> {
public:
    explicit CLWWorktop(IHost* context);

    int32_t CreateWorktopCommand() override;
    int32_t InitObjectProperties(MCObjectHandle ignored, int16_t typeId) override;
    int32_t RegenerateObject(MCObjectHandle object, int32_t ignored) override;
    int32_t SetDefaultClasses(MCObjectHandle object, MCObjectHandle parameterRecord) override;
    int32_t MapControlNames(MCObjectHandle object, IWidgetProvider* widgets) override;
    int32_t UpdateWidgets(IWidgetProvider* widgets) override;
    int32_t OnWidgetChange(const ObjectEventData& event, int32_t ignored) override;


};
