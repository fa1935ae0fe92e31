#pragma once
// The interfaces through which the companion modules owning "LW Frame" and "LW Worktop" reach the
// library's frame and worktop services: dialogs, regeneration, outline queries, the context menu and
// the object's Object Info pane, whose material widgets a material pane of the companion drives.
// Every operation answers 0 unless its comment says otherwise; the counting ones answer the count.

#include <cstdint>
#include <vector>

#include "interfaces/InterfaceIds.h"
#include "interfaces/MaterialInterfaces.h"
#include "interfaces/ShapePaneSelection.h"
#include "sdk/IPluginObjectEvents.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

// The material pane of an object's Object Info pane as the frame and worktop panes use it: besides the
// widget ids and the activation, the material dialog behind its button and the widget events.
class IShapePaneMaterials : public IProviderMaterialShapePane {
public:
    // Runs the material dialog for the pane's objects; remembers whether something was chosen.
    virtual void RunMaterialDialog(const TXString& materialListFile, const TXString& folder) = 0;
    // Applies a confirmed choice to the objects and refreshes the material texts.
    virtual void OnWidgetEvent(const ObjectEventData& event, const std::vector<MCObjectHandle>& objects) = 0;
};

// Answers of the preferences and of an event the object does not handle, passed to the host as they are.
namespace ObjectPaneAnswer {
constexpr int32_t kConfirmed = -4;
constexpr int32_t kCancelled = -5;
constexpr int32_t kUnsupported = -4;
}  // namespace ObjectPaneAnswer

// The widget event record the panes read (message: the widget id; entry: the widget's own code).
inline ObjectEventData PaneWidgetEvent(int32_t event, MCObjectHandle object, int32_t widgetId, int32_t code = 0)
{
    ObjectEventData e;
    e.event = event;
    e.object = object;
    e.message = widgetId;
    e.entry = code;
    return e;
}

// The Object Info pane of an object type, as both interfaces offer it.
class IObjectShapePane : public IVWSingletonUnknown {
public:
    virtual int32_t InitObjectProperties(MCObjectHandle ignored, int16_t typeId) = 0;
    // Lays the pane out in the widget list the host opened for the object's type (null: none).
    virtual int32_t MapControlNames(MCObjectHandle object, IWidgetProvider* widgets) = 0;
    virtual int32_t Activate(MCObjectHandle object, const PaneSelectionInfo& info) = 0;
    virtual int32_t Deactivate() = 0;
    virtual int32_t UpdateWidgets(IWidgetProvider* widgets) = 0;
    // event.message: the widget id.
    virtual int32_t OnWidgetChange(const ObjectEventData& event, int32_t ignored) = 0;
    virtual int32_t ForwardWidgetEvent(const ObjectEventData& event) = 0;
};

class ILWPolyRahmen : public IObjectShapePane {
public:
    static constexpr VWIID kIID = IID_LWPolyRahmen;

    // The host's request 3654 naming the object type, with the value 2.
    virtual int32_t DeclareObjectName() = 0;
    virtual int32_t UnsupportedEvent(int32_t a, int32_t b, int32_t& result, int32_t c) = 0;
    // result: kConfirmed or kCancelled (also when the document preparation fails).
    virtual int32_t RunPreferencesDialog(int32_t a, int32_t b, int32_t& result, int16_t typeId) = 0;
    virtual int32_t EditObjects(const std::vector<MCObjectHandle>& objects) = 0;
    virtual int32_t EditObject(MCObjectHandle object) = 0;
    virtual int32_t SaveObjectAsSymbol(MCObjectHandle object) = 0;
    virtual int32_t SaveObjectsAsSymbols(const std::vector<MCObjectHandle>& objects) = 0;
    virtual int32_t RegenerateObject(MCObjectHandle object) = 0;
    // Four vertices forming an axis-parallel rectangle.
    virtual int32_t IsRectangularOutline(MCObjectHandle object, bool& isRectangle) = 0;
    // The frame names an alternative panel; a null object leaves the flag as it is.
    virtual int32_t HasAlternativePanel(MCObjectHandle object, bool& hasPanel) = 0;
    virtual int32_t GetContextMenuEntries(MCObjectHandle ignored, IContextMenuBuilder* entries) = 0;
    // choice: the chosen entry counted from 1 without the separators.
    virtual int32_t OnContextMenuEntry(MCObjectHandle object, int32_t choice) = 0;
};

class ILWWorktop : public IObjectShapePane {
public:
    static constexpr VWIID kIID = IID_LWWorktop;

    virtual int32_t CreateWorktopCommand() = 0;
    // The regeneration's own result; 0 when the document preparation fails.
    virtual int32_t RegenerateObject(MCObjectHandle object, int32_t ignored) = 0;
    // Empty class fields of the record get the worktop classes; fields holding a text stay.
    virtual int32_t SetDefaultClasses(MCObjectHandle object, MCObjectHandle parameterRecord) = 0;
};
