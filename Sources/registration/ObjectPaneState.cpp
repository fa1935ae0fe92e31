/*
 * Keeps an object's pane selection and passes pane events on to an optional material pane.
 * LookUpMaterialPane has to come first, because without a material pane its part of each call is
 * skipped and only the selection is kept. AddPaneWidgets stands apart and builds a pane's widgets
 * from a table of rows.
 */
#include "registration/ObjectPaneState.h"

#include "LWNCBoards/machinings/ObjectInfoWidgets.h"
#include "core/text/ResourceStrings.h"
#include "sdk/IHost.h"

// Only a set first entry with an unset second one gives kPaneSelectionAll; if both are set, or the
// first is not, the result is 0.
int32_t MaterialPaneFlags(const PaneSelectionInfo& info) { return info[0] && !info[1] ? kPaneSelectionAll : 0; }

ObjectPaneState::~ObjectPaneState()
{
    // Balances the AddRef of the lookup; the deleted copy operations keep two states from
    // releasing for one AddRef.
    if (fMaterialPane)
        fMaterialPane->Release();
}

void ObjectPaneState::LookUpMaterialPane(VWIID iid, const MaterialWidgetIds& ids)
{
    // The cast is not checked at run time, so iid must name an interface that really is an
    // IShapePaneMaterials.
    fMaterialPane = std::static_pointer_cast<IShapePaneMaterials>(Host().QueryInterface(iid));
    if (!fMaterialPane)
        return;
    fMaterialPane->AddRef();
    fMaterialPane->SetWidgetIds(ids[0], ids[1], ids[2], ids[3], ids[4], ids[5], ids[6], ids[7], ids[8], ids[9]);
}

void ObjectPaneState::Activate(MCObjectHandle object, const PaneSelectionInfo& info)
{
    if (fMaterialPane)
        fMaterialPane->Activate(object, MaterialPaneFlags(info));
    fSelection.Activate(object, info);
}

void ObjectPaneState::Deactivate()
{
    fSelection.Deactivate();
    if (fMaterialPane)
        fMaterialPane->Deactivate();
}

void ObjectPaneState::RunMaterialDialog(const TXString& materialListFile, const TXString& folder)
{
    if (fMaterialPane)
        fMaterialPane->RunMaterialDialog(materialListFile, folder);
}

void ObjectPaneState::ForwardWidgetEvent(const ObjectEventData& event)
{
    // The list is a local copy, so it stays unchanged even if the selection changes while the
    // material pane handles the event.
    const std::vector<MCObjectHandle> objects = fSelection.GetObjects();
    if (fMaterialPane)
        fMaterialPane->OnWidgetEvent(event, objects);
}

void AddPaneWidgets(MCObjectHandle object, IWidgetProvider* widgets, const PaneWidgetRow* rows, size_t count)
{
    // Without a provider the buttons are left out too, although they are added through the object.
    if (!widgets)
        return;
    for (size_t i = 0; i < count; ++i) {
        const PaneWidgetRow& w = rows[i];
        // The first matching case wins: a row with a parameter ignores its kind and texts. A
        // button takes its text from the control strings, other kinds from the dialog control
        // strings. There a fixed text goes before textId, and a row with neither (textId 0) gets
        // an empty text.
        if (w.parameter)
            widgets->AddParameterWidget(w.id, w.parameter);
        else if (w.kind == WidgetKind::kButton)
            AppendObjectButton(object, w.id, GetControlString(w.textId));
        else
            widgets->AddWidget(w.kind, w.id,
                               w.fixedText ? TXString(w.fixedText) : w.textId ? GetDialogControlString(w.textId) : TXString());
    }
}
