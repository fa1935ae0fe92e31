#pragma once
// What an object's Object Info pane keeps between the host's calls: the material pane a companion module
// offers for the pane (looked up once by its id, released with the state) and the pane's selection.

#include <array>
#include <memory>
#include <vector>

#include "hostobjects/objects/LWVCOMDefines.h"
#include "interfaces/ObjectPaneInterfaces.h"
#include "hostobjects/objects/HostBoundary.h"

class ObjectPaneState {
public:
    // The widget ids handed to the material pane, in SetWidgetIds's order.
    using MaterialWidgetIds = std::array<int32_t, 10>;

    ObjectPaneState() = default;
    ObjectPaneState(const ObjectPaneState&) = delete;
    ObjectPaneState& operator=(const ObjectPaneState&) = delete;
    ~ObjectPaneState();

    // Under the host context: nothing when the host has no pane of that id.
    void LookUpMaterialPane(VWIID iid, const MaterialWidgetIds& ids);
    bool HasMaterialPane() const { return fMaterialPane != nullptr; }

    // The material pane first, then the own selection.
    void Activate(MCObjectHandle object, const PaneSelectionInfo& info);
    // The own selection first, then the material pane.
    void Deactivate();
    std::vector<MCObjectHandle> Objects() const { return fSelection.GetObjects(); }
    void RunMaterialDialog(const TXString& materialListFile, const TXString& folder);
    void ForwardWidgetEvent(const ObjectEventData& event);

private:
    std::shared_ptr<IShapePaneMaterials> fMaterialPane;
    ShapePaneSelection fSelection;
};

// The selection flags of a material pane's activation for the host's selection information.
int32_t MaterialPaneFlags(const PaneSelectionInfo& info);

// One widget of a pane's layout: a parameter widget (parameter set), a button of the object type (kind
// 12, its control text) or a widget of a kind with a fixed text, a dialog control text or none.
struct PaneWidgetRow {
    int32_t id;
    const char* parameter;
    int16_t kind;
    const char* fixedText;
    int16_t textId;
};

// Adds the rows in order; buttons go through the host's widget request for the object's type.
void AddPaneWidgets(MCObjectHandle object, IWidgetProvider* widgets, const PaneWidgetRow* rows, size_t count);

// The operations both interface objects share: the pane's activation and its widget events.
template <class Interface>
class ObjectPaneObject : public LWVCOMDefines<Interface> {
public:
    explicit ObjectPaneObject(IHost* context) : LWVCOMDefines<Interface>(context) {}

    int32_t Activate(MCObjectHandle object, const PaneSelectionInfo& info) override
    {
        return RunAtHostBoundary(this->GetContext(), "Activate", [&]() -> int32_t {
            fPane.Activate(object, info);
            return 0;
        });
    }
    int32_t Deactivate() override
    {
        return RunAtHostBoundary(this->GetContext(), "Deactivate", [&]() -> int32_t {
            fPane.Deactivate();
            return 0;
        });
    }
    int32_t ForwardWidgetEvent(const ObjectEventData& event) override
    {
        return RunAtHostBoundary(this->GetContext(), "ForwardWidgetEvent", [&]() -> int32_t {
            fPane.ForwardWidgetEvent(event);
            return 0;
        });
    }
    bool HasMaterialPane() const { return fPane.HasMaterialPane(); }

protected:
    ObjectPaneState fPane;
};
