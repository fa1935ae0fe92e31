/*
 * Shows the merged material values of one or several objects in pane widgets and carries the
 * user's edit back to them. Activate fixes the object set that later calls work on. A refresh
 * collects a record, textures and classes per object, merges each kind into one set, and enables
 * or fills widgets from it. The button gathers into fValues and lets EditValues change them; the
 * result is held by fUpdatePending until the next UpdateWidgets stores it. The collecting, editing
 * and storing steps come from derived classes.
 */
#include "interfaces/CProviderMaterialShapePane.h"

#include "sdk/IHost.h"
#include "sdk/IHostTraversal.h"
#include "sdk/IPaneWidgetProvider.h"
#include "sdk/IPluginObjectEvents.h"

namespace {

const TXString kDiffersText = "-";
const TXString kDiffersLongText = "---";

// Catalogue names and texts are equal whatever their letter case: the first object's spelling stays.
void MergeText(TXString& target, const TXString& other, const TXString& differs)
{
    // A difference is sticky: "Oak", "oak", "Pine" gives "Oak", then "-", and a further "Pine"
    // differs from "-" and leaves it so.
    if (!target.EqualNoCase(other.view()))
        target = differs;
}

template <class Number>
void MergeNumber(Number& target, Number other)
{
    // Sticky as well: 19, 19, 16 gives -1, and a later 19 still gives -1.
    if (target != other)
        target = -1;
}

}  // namespace

// ---- ShapePaneObjects ----

void ShapePaneObjects::Activate(MCObjectHandle object, int32_t selectionFlags)
{
    fObject = object;
    fFlags = selectionFlags;
    // Taken whatever the flags say, and not refreshed until the next Activate; GetObjects decides
    // whether it is used.
    fSelected = Host().Traversal().SelectedObjects();
}

void ShapePaneObjects::Deactivate()
{
    // The flags may stay: with the handle null and the list empty, GetObjects returns nothing for
    // either setting.
    fObject = nullptr;
    fSelected.clear();
}

std::vector<MCObjectHandle> ShapePaneObjects::GetObjects() const
{
    if (fFlags & kPaneSelectionAll)
        return fSelected;
    if (fObject)
        return {fObject};
    return {};
}

// ---- merging ----

void MergeMaterialValues(const std::vector<MaterialDialogValues>& values, MaterialDialogValues& target)
{
    // With no records the target keeps what it held, which the two merges below do as well.
    if (values.empty())
        return;
    MaterialDialogValues m = values.front();
    for (size_t i = 1; i < values.size(); ++i) {
        const MaterialDialogValues& v = values[i];
        MergeText(m.description, v.description, kDiffersText);
        MergeText(m.board, v.board, kDiffersText);
        MergeNumber(m.boardThickness, v.boardThickness);
        MergeText(m.covering1, v.covering1, kDiffersText);
        MergeNumber(m.covering1Thickness, v.covering1Thickness);
        MergeText(m.covering2, v.covering2, kDiffersText);
        MergeNumber(m.covering2Thickness, v.covering2Thickness);
        MergeText(m.laminate1, v.laminate1, kDiffersText);
        MergeText(m.laminate2, v.laminate2, kDiffersText);
        MergeText(m.laminate3, v.laminate3, kDiffersText);
        MergeText(m.note, v.note, kDiffersText);
        MergeText(m.edge, v.edge, kDiffersText);
        MergeNumber(m.edgeThickness, v.edgeThickness);
    }
    // Only the fields from the description to the edge thickness; textures and classes have lists of their own.
    m.textures = target.textures;
    m.layerClasses = target.layerClasses;
    target = m;
}

void MergeLayerTextures(const std::vector<LayerTextures>& textures, LayerTextures& target)
{
    if (textures.empty())
        return;
    LayerTextures m = textures.front();
    // Walked side by side over the tables themselves, so no bound of its own can read past their end.
    for (size_t i = 1; i < textures.size(); ++i) {
        // Layers are compared by position, so a texture is merged with the same layer of the other
        // objects and no other.
        auto other = textures[i].begin();
        for (TextureChoice& layer : m) {
            MergeNumber(layer.kind, other->kind);
            MergeText(layer.texture, other->texture, kDiffersLongText);
            ++other;
        }
    }
    target = m;
}

void MergeLayerClasses(const std::vector<LayerClasses>& classes, LayerClasses& target)
{
    if (classes.empty())
        return;
    LayerClasses m = classes.front();
    for (size_t i = 1; i < classes.size(); ++i) {
        auto other = classes[i].begin();
        for (TXString& layer : m)
            MergeText(layer, *other++, kDiffersLongText);
    }
    target = m;
}

// ---- CProviderMaterialShapePane ----

void CProviderMaterialShapePane::SetWidgetIds(int32_t button, int32_t summary, int32_t board, int32_t covering1,
                                              int32_t covering2, int32_t laminate1, int32_t laminate2,
                                              int32_t laminate3, int32_t edge, int32_t further)
{
    // An id of -1 marks a widget the pane does not have; the methods below skip it.
    fIds[kButton] = button;
    fIds[kSummary] = summary;
    fIds[kBoard] = board;
    fIds[kCovering1] = covering1;
    fIds[kCovering2] = covering2;
    fIds[kLaminate1] = laminate1;
    fIds[kLaminate2] = laminate2;
    fIds[kLaminate3] = laminate3;
    fIds[kEdge] = edge;
    fFurther = further;
}

void CProviderMaterialShapePane::SetState(IWidgetProvider* widgets, int32_t id, bool state)
{
    if (!widgets || id == -1)
        return;
    if (WidgetDefinition* w = widgets->GetWidgetByID(id))
        w->enabled = state;
}

void CProviderMaterialShapePane::InitWidgets(IWidgetProvider* widgets)
{
    const bool has = fObjects.HasObjects();
    // The button is not in this list. It gets its state from the first UpdateWidgets, which the
    // flag below requests.
    for (Widget w : kMaterialWidgets)
        SetState(widgets, fIds[w], has);
    fFirstUpdate = true;
}

void CProviderMaterialShapePane::UpdateWidgets(const MaterialPaneUpdate& data, const void* /*unused*/)
{
    // The pending edit is stored before anything is gathered; the other way round, this refresh
    // would show the values from before the edit.
    if (fUpdatePending) {
        // For several objects fValues can still hold "-" or -1 in fields the user left alone, so
        // StoreValues has to cope with these markers.
        StoreValues(fObjects.GetObjects());
        fUpdatePending = false;
    }
    // Without a provider the list is null and SetState does nothing, but a pending edit has been
    // stored all the same.
    IWidgetProvider* widgets = data.provider ? data.provider->GetWidgetList() : nullptr;
    const bool usable = data.first != data.second;
    if (data.refresh) {
        MaterialDialogValues gathered;
        GatherValues(gathered);
        UpdateWidgetState(widgets, gathered, usable);
        SetChangedWidgetText(data, gathered);
    }
    // Outside the refresh branch, so the button is set even when the first update asks for no
    // refresh. Later updates leave it alone.
    if (fFirstUpdate) {
        SetState(widgets, fIds[kButton], usable);
        fFirstUpdate = false;
    }
}

void CProviderMaterialShapePane::UpdateWidgetState(IWidgetProvider* widgets, const MaterialDialogValues& values,
                                                   bool usable)
{
    // A widget without text is disabled. A merged "-" counts as text, so a material that differs
    // between the objects stays enabled.
    for (Widget w : kMaterialWidgets)
        if (fIds[w] != -1)
            SetState(widgets, fIds[w], usable && !GetWidgetText(values, fIds[w]).IsEmpty());
}

void CProviderMaterialShapePane::SetChangedWidgetText(const MaterialPaneUpdate& data,
                                                      const MaterialDialogValues& values)
{
    // The -1 test matters: an unset changedWidget would otherwise match the first widget whose id
    // was never assigned, and an empty text would be sent.
    if (!data.provider || data.changedWidget == -1)
        return;
    // The summary has no value of its own in the pane.
    for (Widget w : {kBoard, kCovering1, kCovering2, kLaminate1, kLaminate2, kLaminate3, kEdge})
        if (fIds[w] == data.changedWidget) {
            data.provider->SetValueText(data.valueName, GetWidgetText(values, data.changedWidget));
            return;
        }
}

void CProviderMaterialShapePane::Activate(MCObjectHandle object, int32_t selectionFlags)
{
    fObjects.Activate(object, selectionFlags);
}

void CProviderMaterialShapePane::Deactivate() { fObjects.Deactivate(); }

void CProviderMaterialShapePane::OnButton(int32_t a, int32_t b)
{
    // Gathered afresh on each click, so the dialog starts from the objects' present values and not
    // from an earlier edit.
    GatherValues(fValues);
    // Anything but a confirmed edit should answer false here, since true makes the next update
    // write fValues to the objects.
    fUpdatePending = EditValues(a, b);
}

TXString CProviderMaterialShapePane::GetWidgetText(const MaterialDialogValues& v, int32_t widgetId) const
{
    // Must come first, because unassigned entries of fIds are -1 too and would match in the tests
    // below.
    if (widgetId == -1)
        return TXString();
    // Joined without separators. The text is empty, and the summary widget therefore disabled,
    // only when all seven parts are empty.
    if (widgetId == fIds[kSummary])
        return v.board + v.covering1 + v.covering2 + v.laminate1 + v.laminate2 + v.laminate3 + v.edge;
    if (widgetId == fIds[kBoard])
        return v.board;
    if (widgetId == fIds[kCovering1])
        return v.covering1;
    if (widgetId == fIds[kCovering2])
        return v.covering2;
    if (widgetId == fIds[kLaminate1])
        return v.laminate1;
    if (widgetId == fIds[kLaminate2])
        return v.laminate2;
    if (widgetId == fIds[kLaminate3])
        return v.laminate3;
    if (widgetId == fIds[kEdge])
        return v.edge;
    return TXString();
}

void CProviderMaterialShapePane::GatherValues(MaterialDialogValues& target)
{
    // One object list feeds all three collections. Classes are merged here and not in
    // MergeGathered, so an override of that method does not affect them.
    const std::vector<MCObjectHandle> objects = fObjects.GetObjects();
    std::vector<MaterialDialogValues> values;
    std::vector<LayerTextures> textures;
    std::vector<LayerClasses> classes;
    CollectValues(objects, values, textures, classes);
    MergeGathered(values, textures, target);
    MergeLayerClasses(classes, target.layerClasses);
}

void CProviderMaterialShapePane::MergeGathered(const std::vector<MaterialDialogValues>& values,
                                               const std::vector<LayerTextures>& textures,
                                               MaterialDialogValues& target)
{
    // The record merge keeps the target's textures and the texture merge touches nothing else, so
    // neither call undoes the other.
    MergeMaterialValues(values, target);
    MergeLayerTextures(textures, target.textures);
}

bool CProviderMaterialShapePane::RunBoardAndCoveringsDialog(const TXString& defaultFileName,
                                                            const TXString& folderName)
{
    // The dialog works directly on fValues through the pointer. A derived EditValues can return
    // this result as it is, and a missing interface then leaves no update pending.
    const std::shared_ptr<IMaterialDialog> dialog = QueryHostInterface<IMaterialDialog>();
    if (!dialog)
        return false;
    // Paired with the Release below, so the count covers the whole time the dialog runs.
    dialog->AddRef();
    const int32_t result = dialog->RunBoardAndCoveringsDialog(&fValues, defaultFileName, folderName);
    dialog->Release();
    return result == kMaterialDialogOK;
}

// Differs from the method above only in the dialog it opens; values, reference counting and result
// are handled the same way.
bool CProviderMaterialShapePane::RunMaterialDialog(const TXString& defaultFileName, const TXString& folderName)
{
    const std::shared_ptr<IMaterialDialog> dialog = QueryHostInterface<IMaterialDialog>();
    if (!dialog)
        return false;
    dialog->AddRef();
    const int32_t result = dialog->RunMaterialDialog(&fValues, defaultFileName, folderName);
    dialog->Release();
    return result == kMaterialDialogOK;
}
