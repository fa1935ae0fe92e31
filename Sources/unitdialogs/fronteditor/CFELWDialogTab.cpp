/*
 * Carries one front node through a page's life: load it, show it, take the controls back, write
 * them into the node. ShowNode runs the loading half and StoreValues the writing half, both
 * through virtual methods the concrete pages fill in. Switching nodes or deactivating the page
 * stores first, while fNode still points at the old node. The rest supplies layer styles, mouse
 * feedback drawers and hit testing to the drawing.
 */
#include "unitdialogs/fronteditor/CFELWDialogTab.h"

#include <cmath>

#include "ui/TGSDialog.h"

#include "fronts/drawing/FeedbackDrawers.h"
#include "fronts/division/FrontNode.h"
#include "fronts/drawing/HighlightDrawers.h"
#include "unitdialogs/fronteditor/FrontEditController.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"

double CFELWDialogTab::ReadLength(ExternalDialog& page, int id)
{
    const double value = page.GetEditReal(id);
    return std::isfinite(value) ? value : 0;
}

void CFELWDialogTab::ShowLength(ExternalDialog& page, int id, double value)
{
    page.SetItemText(id, TGSDialog::FormatLength(value));
}

// The dynamic_cast yields null for a null owner or another dialog class, hence the fEditor checks
// below.
CFELWDialogTab::CFELWDialogTab(int templateId, CTabbedDialog* owner)
    : DialogTab(nullptr, templateId, owner), fEditor(dynamic_cast<FrontEditDialogLW*>(owner)),
      fUnit(owner ? owner->GetCabinetUnit() : nullptr)
{
}

FrontNode* CFELWDialogTab::GetRootNode() const { return fEditor ? fEditor->GetRootNode() : nullptr; }

void CFELWDialogTab::SetNode(FrontNode* node, int)
{
    if (node == fNode)
        return;
    // Must run before fNode changes, since ApplyToNode writes into the current node. A null node
    // is stored for too, but nothing is reloaded afterwards.
    if (fNode)
        StoreValues();
    fNode = node;
    if (fNode)
        ShowNode();
}

void CFELWDialogTab::NodeChanged(FrontNode* node)
{
    // Reloads without storing, so control values not yet written to the node are replaced. The
    // null test keeps a page without a node from loading null.
    if (node && node == fNode)
        ShowNode();
}

FrontDrawStyle CFELWDialogTab::GetLayers() const
{
    return FrontDrawStyle(kLayerOutlines);
}

void CFELWDialogTab::AdjustStyle(FrontDrawStyle& style, int32_t) const
{
    style.colourCode = 1;
    style.penWidth = 1;
}

void CFELWDialogTab::GetLayerStyle(FrontDrawStyle& style, int32_t layer) const
{
    style.CopyFor(GetLayers(), layer);
    style.SetDefaults();
    // A layer not visible here skips AdjustStyle; the drawer creators below switch visibility on
    // only afterwards.
    if (style.visible)
        AdjustStyle(style, layer);
}

bool CFELWDialogTab::CanEditNode() const { return fNode && fNode->GetParent() && !fNode->IsFirstChild(); }

std::unique_ptr<FrontTraverser> CFELWDialogTab::CreateElementHighlighter(FrontNode* root, FrontNode* node,
                                                                         FrontEditController* controller)
{
    // All three creators refill this one member, so a new drawer also restyles earlier ones still
    // pointing to it, and the page must outlive them.
    FrontDrawStyle& style = fDrawerStyle;
    GetLayerStyle(style, kLayerElementHighlight);
    style.visible = true;
    return std::make_unique<HighlightNodeSideDrawer>(root, node, controller, &style);
}

std::unique_ptr<FeedbackDrawer> CFELWDialogTab::CreateHorizontalDividerFeedback(FrontNode* root, FrontNode* node,
                                                                                FrontEditController* controller)
{
    FrontDrawStyle& style = fDrawerStyle;
    GetLayerStyle(style, kLayerHorizontalFeedback);
    style.visible = true;
    return std::make_unique<BodenFeedbackDrawer>(root, node, controller, &style);
}

std::unique_ptr<FeedbackDrawer> CFELWDialogTab::CreateVerticalDividerFeedback(FrontNode* root, FrontNode* node,
                                                                              FrontEditController* controller)
{
    FrontDrawStyle& style = fDrawerStyle;
    GetLayerStyle(style, kLayerVerticalFeedback);
    style.visible = true;
    return std::make_unique<SideFeedbackDrawer>(root, node, controller, &style);
}

FrontNode* CFELWDialogTab::FindElementAt(FrontNode* root, const WorldPt& point, int& side)
{
    return root ? root->FindDividerAt(point, side) : nullptr;
}

void CFELWDialogTab::ShowNode()
{
    LoadNode(fNode);
    ShowValues();
    OnNodeShown();
    UpdateControls();
}

// Enter and Escape inside a page close the whole editor.
void CFELWDialogTab::OnOK()
{
    if (fEditor)
        fEditor->OnOK();
}

void CFELWDialogTab::OnCancel()
{
    if (fEditor)
        fEditor->OnCancel();
}

void CFELWDialogTab::OnValueChanged()
{
    if (IsUpdating())
        return;
    UpdateControls();
    if (fEditor)
        fEditor->OnValueChanged();
}

void CFELWDialogTab::StoreValues()
{
    if (!fNode)
        return;
    ReadControls();
    ApplyToNode();
}

void CFELWDialogTab::OnDeactivate()
{
    DialogTab::OnDeactivate();
    StoreValues();
}

void CFELWSideDialogTab::SetNode(FrontNode*, int)
{
    if (fNode)
        StoreValues();
    // Cleared before the two calls below, so their overrides must cope with a null node.
    fNode = nullptr;
    OnNodeShown();
    UpdateControls();
}

void CFELWSideDialogTab::SetElement(FrontNode* node)
{
    // Unlike the base SetNode, the same node given again is stored and reloaded.
    if (fNode)
        StoreValues();
    fNode = node;
    if (fNode) {
        ShowNode();
        OnNodeShown();
        OnShown();
    }
}
