/*
 * Moves face-frame values between a FrontNode, the page's members and its edit fields. LoadNode
 * fills the members from the node or from the front-design preset, ShowValues puts them into the
 * fields, ReadControls takes them back and ApplyToNode writes the three of the node's orientation.
 * fOrientation decides which fields are seen and stored, fFaceFrame whether they can be edited.
 * For nodes whose face-frame flag is set, the drawer factories also hand the unit's frame widths
 * and distances to special highlight and feedback drawers; other nodes get the base page's
 * drawers.
 */
#include "unitdialogs/fronteditor/CFELWFaceFrameTab.h"

#include <cmath>

#include "core/files/LWFileReader.h"
#include "core/files/FolderFiles.h"
#include "core/text/ResourceStrings.h"
#include "ui/TGSDialog.h"
#include "fronts/drawing/FeedbackDrawers.h"
#include "fronts/division/FrontNode.h"
#include "fronts/drawing/HighlightDrawers.h"
#include "model/records/BoundaryThicknesses.h"
#include "model/unit/CabinetUnit.h"
#include "unitdialogs/fronteditor/FrontEditController.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"

namespace {

enum : int { kTextFaceFrame = 19600, kHelpDefault = 1400, kBitmapH = 4231, kBitmapV = 20070 };
// "FrontDesignPreset.txt" in the favourites.
constexpr int16_t kNameDefaultPreset = 20688;



using Page = CFELWFaceFrameTab;
// ReadControls and ShowValues pair this table by index with their own arrays of members, so the
// order (width, offset, allowance, first horizontal, then vertical) must be the same in all three
// places. A further length also means raising the loop bound 6 in both methods.
constexpr int kLengths[] = {Page::kWidthH, Page::kOffsetH, Page::kAllowanceH, Page::kWidthV, Page::kOffsetV,
                            Page::kAllowanceV};

}  // namespace

CFELWFaceFrameTab::CFELWFaceFrameTab(CTabbedDialog* owner) : CFELWSideDialogTab(kTemplate, owner)
{
    BeginMessageMap();
    OnCommandId(kFaceFrame, ui::BN_CLICKED, [this] { OnFaceFrameToggled(); });
    for (int id : {kWidthH, kOffsetH, kWidthV, kOffsetV})
        OnCommandId(id, ui::EN_KILLFOCUS, [this] { OnStore(); });
}

bool CFELWFaceFrameTab::InitDialog()
{
    SetItemTextById(kTextFaceFrame, kFaceFrame);
    SetHelpTextItem(-1, kHelpDefault);
    AddHelpItem(3123, kWidthH, kWidthV);
    AddHelpItem(3125, kOffsetH, kOffsetV);
    AddHelpItem(3126, kAllowanceH, kAllowanceV);
    AddHelpItem(3124, kPictureH, kPictureV);
    // Named with its base class, so the picture redraw in this class's own OnNodeShown is not
    // reached here; UpdateControls below calls that one.
    CFELWDialogTab::OnNodeShown();
    // Without a node the page shows only its hint.
    UpdateControls();
    return false;
}

// No unit, or a unit of kind 'N', counts as having no face frame. LoadNode then leaves the box
// unchecked even if the node's flag is set, and UpdateControls disables it.
bool CFELWFaceFrameTab::UnitHasFaceFrame() const { return fUnit && fUnit->GetFaceFrameKind() != 'N'; }

void CFELWFaceFrameTab::GetUnitValues(BoundaryThicknesses& widths, BoundaryThicknesses& offsets) const
{
    // Without a unit neither record is touched, so both stay as the caller built them.
    if (!fUnit)
        return;
    widths.Set(fUnit->GetFaceFrameWidthTop(), fUnit->GetFaceFrameWidthBottom(), fUnit->GetFaceFrameWidthLeft(),
               fUnit->GetFaceFrameWidthRight(), 0, 0);
    offsets.Set(fUnit->GetFaceFrameDistanceTop(), fUnit->GetFaceFrameDistanceBottom(),
                fUnit->GetFaceFrameDistanceLeft(), fUnit->GetFaceFrameDistanceRight(), 0, 0);
}

void CFELWFaceFrameTab::LoadNode(FrontNode* node)
{
    if (!node)
        return;
    fOrientation = node->GetParentOrientation();
    fFaceFrame = node->GetFaceFrameFlag() && UnitHasFaceFrame();
    // Width 0 is the mark of a piece never set, and then the values of both orientations are
    // loaded. The other two branches replace three members only: a width of 45 under an 'H' parent
    // sets fWidthH to 45, while fWidthV keeps what it held before.
    if (node->GetFaceFrameValue(1) == 0) {
        // A piece never set takes the front-design preset's values.
        LWDefaultsReader reader(GetNameString(kNameDefaultPreset), true);
        fWidthH = reader.GetDimensionDefault("HoriFaceFrameBreite", 0);
        fOffsetH = reader.GetDimensionDefault("HoriFaceFrameVersatz", 0);
        fAllowanceH = reader.GetDimensionDefault("HoriFaceFrameZugabe", 0);
        fWidthV = reader.GetDimensionDefault("VertFaceFrameBreite", 0);
        fOffsetV = reader.GetDimensionDefault("VertFaceFrameVersatz", 0);
        fAllowanceV = reader.GetDimensionDefault("VertFaceFrameZugabe", 0);
    } else if (fOrientation == 'H') {
        fWidthH = node->GetFaceFrameValue(1);
        fOffsetH = node->GetFaceFrameValue(2);
        fAllowanceH = node->GetFaceFrameValue(3);
    } else {
        fWidthV = node->GetFaceFrameValue(1);
        fOffsetV = node->GetFaceFrameValue(2);
        fAllowanceV = node->GetFaceFrameValue(3);
    }
    UpdateControls();
}

void CFELWFaceFrameTab::ReadControls()
{
    fFaceFrame = GetCheck(kFaceFrame) != 0;
    double* values[] = {&fWidthH, &fOffsetH, &fAllowanceH, &fWidthV, &fOffsetV, &fAllowanceV};
    for (int i = 0; i < 6; ++i)
        *values[i] = ReadLength(*this, kLengths[i]);
}

void CFELWFaceFrameTab::ShowValues()
{
    {
        // The guard ends with this block, before UpdateControls sets up its own. While it stands,
        // OnFaceFrameToggled ignores the check box.
        UpdatingGuard guard(this);
        SetCheck(kFaceFrame, fFaceFrame);
        const double values[] = {fWidthH, fOffsetH, fAllowanceH, fWidthV, fOffsetV, fAllowanceV};
        for (int i = 0; i < 6; ++i)
            ShowLength(*this, kLengths[i], values[i]);
    }
    UpdateControls();
}

void CFELWFaceFrameTab::ApplyToNode()
{
    if (!fNode)
        return;
    fNode->SetFaceFrameFlag(fFaceFrame);
    // Any orientation other than 'H' is stored as vertical. Numbers 1, 2 and 3 are width, offset
    // and allowance, as LoadNode reads them: with 'V' and fWidthV at 60, value 1 becomes 60 and
    // fWidthH is not used.
    const bool h = fOrientation == 'H';
    fNode->SetFaceFrameValue(1, h ? fWidthH : fWidthV);
    fNode->SetFaceFrameValue(2, h ? fOffsetH : fOffsetV);
    fNode->SetFaceFrameValue(3, h ? fAllowanceH : fAllowanceV);
}

void CFELWFaceFrameTab::EnableControls(bool enable)
{
    for (int id : {kFaceFrame, kWidthH, kOffsetH, kAllowanceH, kWidthV, kOffsetV, kAllowanceV})
        EnableItem(id, enable);
    CFELWDialogTab::OnNodeShown();
}

void CFELWFaceFrameTab::UpdateControls()
{
    UpdatingGuard guard(this);
    // Everything is enabled first and narrowed afterwards. Called later, this would switch on
    // again what the lines below switch off. With 'H' and the face frame on, the three horizontal
    // fields end up shown and enabled, the vertical ones hidden and disabled.
    EnableControls(true);
    EnableItem(kFaceFrame, CanEditNode() && UnitHasFaceFrame());
    const bool h = fOrientation == 'H';
    EnableItem(kPictureV, !h);
    EnableItem(kPictureH, h);
    OnNodeShown();
    for (int id : {kWidthH, kOffsetH, kAllowanceH}) {
        EnableItem(id, fFaceFrame && h);
        ShowItem(id, h);
    }
    for (int id : {kWidthV, kOffsetV, kAllowanceV}) {
        EnableItem(id, fFaceFrame && !h);
        ShowItem(id, !h);
    }
}

void CFELWFaceFrameTab::OnShown()
{
    // The fields are disabled while the face frame is off, so the focus moves only when there is a
    // field to type in.
    if (fFaceFrame)
        FocusItem(fOrientation == 'H' ? kWidthH : kWidthV, true);
}

void CFELWFaceFrameTab::Draw(CDC* dc)
{
    if (!dc)
        return;
    if (fOrientation == 'H')
        DrawTransparentBitmap(dc, kAnchor, kPictureH, kBitmapH);
    else
        DrawTransparentBitmap(dc, kAnchor, kPictureV, kBitmapV);
}

void CFELWFaceFrameTab::OnNodeShown()
{
    RedrawItem(kPictureH, true);
    RedrawItem(kPictureV, true);
}

FrontDrawStyle CFELWFaceFrameTab::GetLayers() const
{
    // Side thicknesses, highlights, carcass boards, front outlines, hinges, face frame, blind-front clips.
    return FrontDrawStyle(8 | 64 | 128 | 2048 | 0x1000 | 0x8000 | 0x20000 | 0x100000);
}

void CFELWFaceFrameTab::AdjustStyle(FrontDrawStyle& style, int32_t layer) const
{
    style.colourCode = 0;
    style.penWidth = 1;
    style.lineStyle = 1;
    switch (layer) {
    // Of the layers GetLayers asks for, 0x20000 is the one not listed here, so it keeps pen width
    // 1 while the others get 3.
    case 8: case 64: case 128: case 2048: case 0x1000: case 0x8000: case 0x100000: style.penWidth = 3; break;
    default: break;
    }
}

void CFELWFaceFrameTab::OnFaceFrameToggled()
{
    // Each call flips the member instead of reading the box, so a call that comes while the page
    // fills its controls must not get through.
    if (IsUpdating())
        return;
    fFaceFrame = !fFaceFrame;
    UpdateControls();
    // The check box shows the member; the store reads it back.
    SetCheck(kFaceFrame, fFaceFrame);
    OnStore();
    if (fFaceFrame)
        OnShown();
}

void CFELWFaceFrameTab::OnStore()
{
    // The values go into the node before the editor is told, so that it finds the new ones there.
    StoreValues();
    if (fNode && fEditor)
        fEditor->ElementChanged(fNode);
}

std::unique_ptr<FrontTraverser> CFELWFaceFrameTab::CreateElementHighlighter(FrontNode* root, FrontNode* node,
                                                                            FrontEditController* controller)
{
    if (!node || !node->GetFaceFrameFlag())
        return CFELWDialogTab::CreateElementHighlighter(root, node, controller);
    BoundaryThicknesses widths, offsets;
    GetUnitValues(widths, offsets);
    // The highlighter and the divider feedback share this one member and receive its address. Each
    // call fills it anew, and the page must stay alive as long as a drawer uses it.
    GetLayerStyle(fDrawerStyle, kLayerElementHighlight);
    fDrawerStyle.visible = true;
    return std::make_unique<HighlightNodeFaceFrameDrawer>(root, node, controller, &fDrawerStyle, widths, offsets);
}

std::unique_ptr<FeedbackDrawer> CFELWFaceFrameTab::CreateHorizontalDividerFeedback(FrontNode* root, FrontNode* node,
                                                                                   FrontEditController* controller)
{
    if (!node || !node->GetFaceFrameFlag())
        return CFELWDialogTab::CreateHorizontalDividerFeedback(root, node, controller);
    BoundaryThicknesses widths, offsets;
    GetUnitValues(widths, offsets);
    GetLayerStyle(fDrawerStyle, kLayerHorizontalFeedback);
    fDrawerStyle.visible = true;
    return std::make_unique<FaceFrameFeedbackDrawer>(root, node, controller, &fDrawerStyle, widths, offsets);
}

std::unique_ptr<FeedbackDrawer> CFELWFaceFrameTab::CreateVerticalDividerFeedback(FrontNode* root, FrontNode* node,
                                                                                 FrontEditController* controller)
{
    if (!node || !node->GetFaceFrameFlag())
        return CFELWDialogTab::CreateVerticalDividerFeedback(root, node, controller);
    // The flag was tested above, so this call always goes on to the face-frame drawer. Vertical
    // dividers therefore use the style of kLayerHorizontalFeedback as well.
    return CreateHorizontalDividerFeedback(root, node, controller);
}

FrontNode* CFELWFaceFrameTab::FindElementAt(FrontNode* root, const WorldPt& point, int& side)
{
    // Without a root the result is null and side keeps the value it was passed with.
    return root ? root->FindFaceFrameAt(point, side) : nullptr;
}
