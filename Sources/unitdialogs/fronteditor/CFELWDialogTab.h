#pragma once
// The bases of the front editor's pages. A page works on one node of the front tree: it loads the node
// when it becomes current, writes its controls back before it takes another node or is left, and tells
// the drawing which layers it shows in which pens, which marks follow the mouse and how a divider is
// hit. Side pages edit elements (the divider before a node) and show no segments.

#include <memory>

#include "core/settings/FrontDrawStyle.h"
#include "dialogs/TabbedDialog.h"
#include "sdk/WorldGeometry.h"

class CabinetUnit;
class FeedbackDrawer;
class FrontEditController;
class FrontEditDialogLW;
class FrontNode;
class FrontTraverser;

class CFELWDialogTab : public DialogTab {
public:
    CFELWDialogTab(int templateId, CTabbedDialog* owner);
    ~CFELWDialogTab() override = default;

    // A node given again while current is not reloaded; the one shown before is stored first.
    virtual void SetNode(FrontNode* node, int zone);
    virtual void SetElement(FrontNode* node) { SetNode(node, -1); }
    virtual void LoadNode(FrontNode* /*node*/) {}
    virtual void NodeChanged(FrontNode* node);
    // Writes the page's values into the current node.
    virtual void ApplyToNode() = 0;
    virtual FrontDrawStyle GetLayers() const;
    virtual void AdjustStyle(FrontDrawStyle& style, int32_t layer) const;
    virtual void GetLayerStyle(FrontDrawStyle& style, int32_t layer) const;
    // True for a node that stands for an element: neither the root nor a first child.
    virtual bool CanEditNode() const;
    virtual void OnNodeShown() {}
    FrontNode* GetNode() const { return fNode; }
    virtual std::unique_ptr<FrontTraverser> CreateElementHighlighter(FrontNode* root, FrontNode* node,
                                                                     FrontEditController* controller);
    virtual std::unique_ptr<FeedbackDrawer> CreateHorizontalDividerFeedback(FrontNode* root, FrontNode* node,
                                                                            FrontEditController* controller);
    virtual std::unique_ptr<FeedbackDrawer> CreateVerticalDividerFeedback(FrontNode* root, FrontNode* node,
                                                                          FrontEditController* controller);
    virtual FrontNode* FindElementAt(FrontNode* root, const WorldPt& point, int& side);
    // The node is forgotten without storing.
    virtual void ClearNode() { fNode = nullptr; }
    virtual void ShowNode();

    void OnOK() override;
    void OnCancel() override;
    void OnValueChanged() override;
    void StoreValues() override;
    void OnDeactivate() override;

    FrontEditDialogLW* GetEditor() const { return fEditor; }
    FrontNode* GetRootNode() const;
    CabinetUnit* GetUnit() const { return fUnit; }

protected:
    // A typed length; one that is not finite (or unreadable) reads as 0. Lengths are shown as typed.
    static double ReadLength(ExternalDialog& page, int id);
    static void ShowLength(ExternalDialog& page, int id, double value);

    FrontEditDialogLW* fEditor;
    FrontNode* fNode = nullptr;
    CabinetUnit* fUnit;
    // The style the drawers this page made draw in (they keep a pointer to it).
    FrontDrawStyle fDrawerStyle;
};

class CFELWSideDialogTab : public CFELWDialogTab {
public:
    using CFELWDialogTab::CFELWDialogTab;
    ~CFELWSideDialogTab() override = default;

    void SetNode(FrontNode* node, int zone) override;
    void SetElement(FrontNode* node) override;
};

// Every page has its own header: the Division page CFELWAufteilungTab, the Front page CFELWFrontTab, the
// Element page CFELWSeiteBodenTab, the Segment page CFELWRueckwandTab, the Material page CFELWMaterialTab,
// the Faceframe page CFELWFaceFrameTab and the Fittings page CFELWBeschlaegeTab.
