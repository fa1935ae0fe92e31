#pragma once
// The material widgets of a companion object's Object Info pane: gathers the material values of the
// objects shown, fills and enables the widgets with them, lets the user change them through the button
// and writes them back at the next refresh. The object-specific steps belong to derived classes.

#include <cstdint>
#include <vector>

#include "hostobjects/objects/LWVCOMDefines.h"
#include "interfaces/MaterialInterfaces.h"

// The objects of a pane: the object shown, the selection flags and the selected objects.
class ShapePaneObjects {
public:
    void Activate(MCObjectHandle object, int32_t selectionFlags);
    void Deactivate();
    bool HasObjects() const { return fObject || !fSelected.empty(); }
    // Every selected object when the flags say so, otherwise the object shown.
    std::vector<MCObjectHandle> GetObjects() const;

private:
    MCObjectHandle fObject = nullptr;
    int32_t fFlags = 0;
    std::vector<MCObjectHandle> fSelected;
};

// Merges the records of several objects: a text that differs becomes "-", a thickness -1.
void MergeMaterialValues(const std::vector<MaterialDialogValues>& values, MaterialDialogValues& target);
// A texture name or class name that differs becomes "---", a kind -1.
void MergeLayerTextures(const std::vector<LayerTextures>& textures, LayerTextures& target);
void MergeLayerClasses(const std::vector<LayerClasses>& classes, LayerClasses& target);

class CProviderMaterialShapePane : public LWVCOMDefines<IProviderMaterialShapePane> {
public:
    explicit CProviderMaterialShapePane(IHost* context) : LWVCOMDefines(context) {}

    void SetWidgetIds(int32_t button, int32_t summary, int32_t board, int32_t covering1, int32_t covering2,
                      int32_t laminate1, int32_t laminate2, int32_t laminate3, int32_t edge, int32_t further) override;
    void InitWidgets(IWidgetProvider* widgets) override;
    void UpdateWidgets(const MaterialPaneUpdate& data, const void* unused) override;
    void Activate(MCObjectHandle object, int32_t selectionFlags) override;
    void Deactivate() override;
    void OnButton(int32_t a, int32_t b) override;

    // The text a widget shows for the values; empty for an id that is no material widget.
    TXString GetWidgetText(const MaterialDialogValues& values, int32_t widgetId) const;
    void GatherValues(MaterialDialogValues& target);
    const MaterialDialogValues& Values() const { return fValues; }
    bool IsUpdatePending() const { return fUpdatePending; }
    int32_t GetFurtherValue() const { return fFurther; }

protected:
    // For EditValues: the chooser's board and coverings variant on the pane's values through the host's
    // interface; false when the host has none or the user did not end it with OK.
    bool RunBoardAndCoveringsDialog(const TXString& defaultFileName, const TXString& folderName);
    // The same with every section of the chooser (the edge among them).
    bool RunMaterialDialog(const TXString& defaultFileName, const TXString& folderName);
    MaterialDialogValues& EditedValues() { return fValues; }
    // Merges the gathered records and their textures into `target` (its classes are merged apart). A pane
    // whose objects carry a part's material record merges them as that record's lists do.
    virtual void MergeGathered(const std::vector<MaterialDialogValues>& values,
                               const std::vector<LayerTextures>& textures, MaterialDialogValues& target);

private:
    enum Widget { kSummary, kBoard, kCovering1, kCovering2, kLaminate1, kLaminate2, kLaminate3, kButton, kEdge,
                  kWidgetCount };
    // The eight material widgets (not the button).
    static constexpr Widget kMaterialWidgets[] = {kSummary, kBoard, kCovering1, kCovering2, kLaminate1, kLaminate2,
                                                 kLaminate3, kEdge};
    void UpdateWidgetState(IWidgetProvider* widgets, const MaterialDialogValues& values, bool usable);
    void SetChangedWidgetText(const MaterialPaneUpdate& data, const MaterialDialogValues& values);
    static void SetState(IWidgetProvider* widgets, int32_t id, bool state);

    ShapePaneObjects fObjects;
    bool fFirstUpdate = false;
    bool fUpdatePending = false;
    MaterialDialogValues fValues;
    int32_t fIds[kWidgetCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t fFurther = 0;
};
