/*
 * Draws pictures over dialog controls and moves values between a dialog's edits and one front
 * element, once for door handles and once for panel thickness and edge chamfers. Small picture
 * items catch the clicks on the hot-spots and pass them to the helper that created them, which
 * changes its own state, redraws the pictures concerned and tells the dialog that a value changed.
 * The dialog and the element have to be set before the unit, because setting the unit starts the
 * loading. Nothing reaches the element until StoreValues, which reads the controls first.
 */
#include "unitdialogs/fronteditor/CDrawHelper.h"

#include "dialogs/ExternalDialog.h"
#include "dialogs/PictureDialogItems.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/builders/HandleSymbols.h"
#include "unitdialogs/frontpanels/CDoorHandleTab.h"

namespace {

// Built anew for each call, so it follows fDialog whenever SetDialog changes it. The handle
// preview is given an owner of its own, which CDoorHandleDrawHelper::SetDialog has to renew.
PictureItemOwner Owner(ExternalDialog* dialog) { return PictureItemOwner(dialog); }

class LeafItem : public PictureDialogItem {
public:
    // The item keeps a reference to the helper, so the helper must live at least as long as the
    // dialog can still deliver clicks to the item.
    LeafItem(ExternalDialog* dialog, CDoorHandleDrawHelper& helper, int controlId, int index, bool leaf2)
        : PictureDialogItem(dialog, controlId), fHelper(helper), fIndex(index), fLeaf2(leaf2)
    {
    }
    void OnClick() override
    {
        // Both leaves count their positions from 0, so the index alone does not tell which leaf
        // was hit; the flag decides.
        if (fLeaf2)
            fHelper.OnLeaf2PositionClicked(GetControlId(), fIndex);
        else
            fHelper.OnLeaf1PositionClicked(GetControlId(), fIndex);
    }

private:
    CDoorHandleDrawHelper& fHelper;
    int fIndex;
    bool fLeaf2;
};

class EdgeItem : public PictureDialogItem {
public:
    // The control id comes from the same table that Draw and Toggle rely on, so the clickable area
    // and the picture of an edge stay on one control.
    EdgeItem(ExternalDialog* dialog, CDoorPanelDrawHelper& helper, CDoorPanelDrawHelper::Edge edge)
        : PictureDialogItem(dialog, CDoorPanelDrawHelper::HotSpot(edge)), fHelper(helper), fEdge(edge)
    {
    }
    void OnClick() override { fHelper.Toggle(fEdge); }

private:
    CDoorPanelDrawHelper& fHelper;
    CDoorPanelDrawHelper::Edge fEdge;
};

constexpr int kBitmapFloor = 20049;
// Help string per control of the handle helper, leaf 1's and leaf 2's hot-spots by position index.
constexpr int kLeafHelp[9][2] = {{3303, 3304}, {3309, 3310}, {3313, 3314}, {3311, 3312}, {3315, 3316},
                                 {3317, 3318}, {3305, 3306}, {3301, 3302}, {3307, 3308}};

}  // namespace

// ---------------------------------------------------------------------------------------------

void CDrawHelper::SetUnit(CabinetUnit* unit)
{
    // Stored before the virtual LoadValues runs, so an override can already use GetUnit.
    fUnit = unit;
    LoadValues(unit);
}

void CDrawHelper::SetEditReal(int id, double value) { Owner(fDialog).SetItemDimension(id, value); }
// Without a dialog the value reads as 0, so a ReadControls at that stage replaces the kept numbers
// with zeros.
double CDrawHelper::GetEditReal(int id) const { return fDialog ? Owner(fDialog).GetEditReal(id) : 0.0; }
void CDrawHelper::EnableItem(int id, bool enable) { Owner(fDialog).EnableItem(id, enable); }
void CDrawHelper::ShowItem(int id, bool show) { Owner(fDialog).ShowItem(id, show); }
void CDrawHelper::RedrawItem(int id) { Owner(fDialog).RedrawItem(id, true); }
void CDrawHelper::FocusItem(int id, bool selectAll) { Owner(fDialog).FocusItem(id, selectAll); }
void CDrawHelper::NotifyValueChanged() { Owner(fDialog).OnValueChanged(); }
void CDrawHelper::AddHelpText(int stringId, int controlId) { Owner(fDialog).AddHelpItem(stringId, controlId); }

void CDrawHelper::DrawBitmap(CDC* dc, int controlId, int bitmapId)
{
    // A bitmap id of 0 stands for no picture, which is what CDoorPanelDrawHelper::BitmapAt returns
    // for a control it does not know.
    if (fDialog && bitmapId)
        fDialog->DrawTransparentBitmap(dc, fOrigin, controlId, bitmapId);
}

// ---------------------------------------------------------------------------------------------
// Handles

CDoorHandleDrawHelper::CDoorHandleDrawHelper()
{
    PairHandleDefinitions(fLeaf1, fLeaf2);
    GriffPreviewHelper::ControlIds ids;
    ids.anchor = kOrigin;
    // The preview starts without a dialog or node; SetDialog and SetElement hand these over later.
    fPreview.Init(nullptr, TXString(), 0, 0, ids, nullptr, 0, false);
}

// Defined here because the header only forward-declares FrontNode, and deleting it through the
// unique_ptr needs the full type. Members go in reverse order, so fPreview is destroyed before the
// node it points to.
CDoorHandleDrawHelper::~CDoorHandleDrawHelper() = default;

void CDoorHandleDrawHelper::SetDialog(ExternalDialog* dialog)
{
    CDrawHelper::SetDialog(dialog);
    fPreview.SetOwner(PictureItemOwner(dialog));
}

void CDoorHandleDrawHelper::SetElement(FrontElement* element)
{
    CDrawHelper::SetElement(element);
    // The preview works on a node of the helper's own whose door is assigned from the element, so
    // trying out a handle leaves the element alone. The old node is freed here while the preview
    // still points to it; SetNode must follow before the preview is used again.
    fNode = std::make_unique<FrontNode>();
    if (element)
        fNode->GetDoor() = *element;
    fPreview.SetNode(fNode.get());
}

void CDoorHandleDrawHelper::LoadValues(CabinetUnit*)
{
    // The preview loads even for an element without a handle. In that case leaf 1 keeps the
    // selection and angle it had.
    fPreview.LoadFromElement();
    if (!fElement || fElement->GetHandleCount() < 1)
        return;
    fLeaf1.SelectByType(fElement->GetHandlePositionType(0, 0, false, false));
    fLeaf1.SetAngle(int(fElement->GetHandlePosition(0)));
    ApplyHandleNameToLeaf1(TXString(fPreview.GetChosenName()));
}

void CDoorHandleDrawHelper::ApplyHandleNameToLeaf1(const TXString& name)
{
    // An owner without a dialog, where ApplyHandleName passes one for fDialog: while loading, the
    // shape is set without going through the controls.
    PictureItemOwner none;
    fLeaf1.ApplyHandleShape(SymbolExtent(name), none);
}

void CDoorHandleDrawHelper::ApplyHandleName(const TXString& name)
{
    PictureItemOwner owner(fDialog);
    // The symbol is measured once and the same extent goes to both leaves, which keeps their
    // shapes alike.
    const SymbolExtent extent(name);
    fLeaf1.ApplyHandleShape(extent, owner);
    fLeaf2.ApplyHandleShape(extent, owner);
}

int CDoorHandleDrawHelper::GetStoredPositionType() const
{
    return ToPairedBlindFrontPositionType(fLeaf1.GetSelectedType(), true);
}

void CDoorHandleDrawHelper::StoreValues()
{
    // Read before the element is tested, so that the preview holds the typed offsets even when
    // there is nothing to store into.
    ReadControls();
    if (!fElement)
        return;
    // The pair is stored as a single handle: a selection on either leaf gives 1, and selections on
    // both still give 1, not 2.
    fElement->SetHandleCount(HasAnyHandle() ? 1 : 0);
    fElement->SetHandleHorizontalOffset(0, fPreview.GetHorizontalOffset());
    fElement->SetHandlePositionValue(0, fPreview.GetVerticalOffset());
    // The position type goes to one of two places. With the rail flag set the ordinary handle
    // position is left as it was, and the other way round.
    if (fElement->GetHandleRailFlag())
        fElement->SetHandleRailPosition(GetStoredPositionType());
    else
        fElement->SetHandlePosition(GetStoredPositionType(), 0);
    fElement->SetHandleRotation(0, fLeaf1.GetAngle());
    fElement->SetHandleName(fPreview.GetChosenName());
}

void CDoorHandleDrawHelper::RedrawSelection()
{
    // The leaves are of two different classes, and a braced list needs one common element type,
    // hence the casts to the base pointer. A control id of -1 means that the leaf has no selected
    // position to redraw.
    for (const HandleDefinition* leaf : {static_cast<const HandleDefinition*>(&fLeaf1), static_cast<const HandleDefinition*>(&fLeaf2)})
        if (leaf->GetSelectedControlId() != -1)
            RedrawItem(leaf->GetSelectedControlId());
    RedrawItem(kDimension);
    RedrawItem(kFloorPicture);
    // The offsets are measured for leaf 1's position, so without one their edits are hidden.
    const bool chosen = fLeaf1.GetSelectedIndex() != -1;
    ShowItem(kOffsetX, chosen);
    ShowItem(kOffsetY, chosen);
}

void CDoorHandleDrawHelper::UpdateControls()
{
    TXString name;
    // The name goes to the preview first, then to both leaves, and only then are the pictures
    // redrawn, so that they show the new handle. Without a listed symbol the present handle stays.
    if (SelectedHandleSymbol(fPreview, name)) {
        TakeListedHandleName(fPreview, name);
        ApplyHandleName(name);
        RedrawSelection();
    }
    fPreview.UpdateControls(!fKeepPlacement);
    // Comes after the preview's own update so that the second pair of offsets ends up hidden
    // whatever that update did.
    ShowItem(kOffsetX2, false);
    ShowItem(kOffsetY2, false);
}

void CDoorHandleDrawHelper::ApplyPreviewInputs()
{
    // Typed values are taken in before the refresh, which would otherwise work with the older
    // ones. Unlike UpdateControls, this leaves the handle chosen in the list out of it.
    fPreview.ReadControls();
    fPreview.UpdateControls(!fKeepPlacement);
}

void CDoorHandleDrawHelper::Draw(CDC* dc)
{
    if (fPreview.HasHandleName())
        Owner(fDialog).DrawResourcePreview(dc, kPreview, TXString(fPreview.GetChosenName()), 200, 200);
    DrawBitmap(dc, kFloorPicture, kBitmapFloor);
    if (fLeaf1.GetSelectedIndex() != -1)
        DrawBitmap(dc, kDimension, fLeaf1.GetPreviewBitmap());
    // Every position of both leaves is drawn, selected or not; the leaf itself picks the bitmap
    // that fits the state of position i.
    for (const HandleDefinition* leaf : {static_cast<const HandleDefinition*>(&fLeaf1), static_cast<const HandleDefinition*>(&fLeaf2)})
        for (int i = 0; i < HandleDefinition::kPositionCount; ++i)
            DrawBitmap(dc, leaf->GetPosition(i)->GetControlId(), leaf->GetPositionBitmap('N', i));
}

std::vector<PictureItem*> CDoorHandleDrawHelper::CreateItems()
{
    // The returned pointers are the very items added to the dialog, so the caller must not delete
    // them. Leaf 2 follows leaf 1: with nine positions each, entry 12 is position 3 of leaf 2.
    std::vector<PictureItem*> items;
    if (!fDialog)
        return items;
    for (bool leaf2 : {false, true})
        for (int i = 0; i < HandleDefinition::kPositionCount; ++i) {
            const auto& spots = leaf2 ? kDoorLeaf2HotSpots : kDoorLeaf1HotSpots;
            items.push_back(new LeafItem(fDialog, *this, spots[size_t(i)], i, leaf2));
            fDialog->AddPictureItem(items.back());
        }
    return items;
}

bool CDoorHandleDrawHelper::FinishItems()
{
    fPreview.RefreshList(-1);
    return true;
}

void CDoorHandleDrawHelper::RegisterHelpTexts()
{
    // The pairs name the control first and the text second, the reverse of AddHelpText's
    // parameters.
    for (auto [control, text] : {std::pair{9967, 3323}, {9969, 3325}, {9968, 3324}, {9970, 3326}})
        AddHelpText(text, control);
    for (int i = 0; i < HandleDefinition::kPositionCount; ++i) {
        AddHelpText(kLeafHelp[i][0], kDoorLeaf1HotSpots[size_t(i)]);
        AddHelpText(kLeafHelp[i][1], kDoorLeaf2HotSpots[size_t(i)]);
    }
    AddHelpText(3319, kTree);
}

void CDoorHandleDrawHelper::ShowValues()
{
    // The guard lives until the method returns and so covers the whole refill.
    UpdatingGuard guard(fDialog);
    fPreview.ShowValues();
}

void CDoorHandleDrawHelper::OnLeaf1PositionClicked(int controlId, int index)
{
    // The helper passes itself as the click target, so the definition can ask for redraws and for
    // UpdateControls through RedrawHandleItem and UpdateHandleControls. The dialog is notified
    // afterwards, when the new position is in place.
    fLeaf1.OnPositionClicked(controlId, index, *this);
    NotifyValueChanged();
}

void CDoorHandleDrawHelper::OnLeaf2PositionClicked(int controlId, int index)
{
    fLeaf2.OnPositionClicked(controlId, index, *this);
    NotifyValueChanged();
}

void CDoorHandleDrawHelper::PickHandleFromLibrary()
{
    fPreview.ChooseFromLibrary();
    UpdateControls();
}

void CDoorHandleDrawHelper::RedrawAllPositions()
{
    for (int i = 0; i < HandleDefinition::kPositionCount; ++i) {
        RedrawItem(kDoorLeaf1HotSpots[size_t(i)]);
        RedrawItem(kDoorLeaf2HotSpots[size_t(i)]);
    }
}

void CDoorHandleDrawHelper::ToggleKeepPlacement()
{
    // Flipped first, because UpdateControls hands the opposite of this flag to the preview.
    fKeepPlacement = !fKeepPlacement;
    RedrawAllPositions();
    RedrawItem(kDimension);
    RedrawItem(kFloorPicture);
    UpdateControls();
}

// ---------------------------------------------------------------------------------------------
// Panel and front chamfers

int CDoorPanelDrawHelper::WidthEdit(Edge e) { return std::array<int, 4>{9997, 9999, 9998, 10000}[e]; }
// Indexed by Edge in the order left, right, top, bottom. The ids do not run in that order (right
// is 10003, top 10002), so an id cannot be had by adding the edge to the first one.
int CDoorPanelDrawHelper::HeightEdit(Edge e) { return std::array<int, 4>{10001, 10003, 10002, 10004}[e]; }
int CDoorPanelDrawHelper::HotSpot(Edge e) { return std::array<int, 4>{10018, 10023, 10019, 10024}[e]; }
int CDoorPanelDrawHelper::CopyButton(Edge e) { return std::array<int, 4>{9986, 9989, 9987, 9991}[e]; }

int CDoorPanelDrawHelper::BitmapAt(int controlId) const
{
    // An edge picture depends on its own edge, a corner picture on the two edges that meet there.
    const bool l = fOn[kLeft], r = fOn[kRight], t = fOn[kTop], b = fOn[kBottom];
    switch (controlId) {
    case 10022: return 2006;
    case 10020: return 1981;
    case 10018: return l ? 1998 : 1999;
    case 10023: return r ? 2000 : 2001;
    case 10019: return t ? 2002 : 2003;
    case 10024: return b ? 2004 : 2005;
    // Tests both edges, then the first alone, then the second alone, then neither. With left on
    // and top off, corner 9993 gets 1984; with both on 1983, with both off 1982.
    case 9993: return l && t ? 1983 : l ? 1984 : t ? 1985 : 1982;
    case 9995: return r && t ? 1987 : r ? 1988 : t ? 1989 : 1986;
    case 9994: return l && b ? 1991 : l ? 1992 : b ? 1993 : 1990;
    case 9996: return r && b ? 1995 : r ? 1996 : b ? 1997 : 1994;
    case 7524: return 2084;
    case 7522: return 2085;
    case 7523: return 2086;
    case 7525: return 2087;
    default: return 0;
    }
}

void CDoorPanelDrawHelper::Draw(CDC* dc)
{
    // Has to name the same controls as the cases of BitmapAt; a case added there is not drawn
    // until its control is listed here.
    for (int control : {10022, 10020, 10018, 10023, 10019, 10024, 9993, 9995, 9994, 9996, 7524, 7522, 7523, 7525})
        DrawBitmap(dc, control, BitmapAt(control));
}

void CDoorPanelDrawHelper::ReadControls()
{
    // Edges that are switched off are read as well, so their sizes survive until the edge is
    // switched on again.
    fThicknessValue = GetEditReal(kThickness);
    for (Edge e : {kLeft, kRight, kTop, kBottom}) {
        fWidth[e] = GetEditReal(WidthEdit(e));
        fHeight[e] = GetEditReal(HeightEdit(e));
    }
}

void CDoorPanelDrawHelper::ShowValues()
{
    UpdatingGuard guard(fDialog);
    SetEditReal(kThickness, fThicknessValue);
    for (Edge e : {kLeft, kRight, kTop, kBottom}) {
        SetEditReal(WidthEdit(e), fWidth[e]);
        SetEditReal(HeightEdit(e), fHeight[e]);
    }
}

void CDoorPanelDrawHelper::UpdateControls()
{
    EnableItem(kThickness, !fLocked);
    for (Edge e : {kLeft, kRight, kTop, kBottom}) {
        EnableItem(WidthEdit(e), !fLocked);
        EnableItem(HeightEdit(e), !fLocked);
    }
    if (fLocked)
        return;
    // One edge that is on enables the copy buttons of all four, since CopyTo switches its target
    // on by itself. With left alone on, only left's two edits are open but each edge can be copied
    // to.
    const bool any = fOn[kLeft] || fOn[kRight] || fOn[kTop] || fOn[kBottom];
    for (Edge e : {kLeft, kRight, kTop, kBottom}) {
        EnableItem(WidthEdit(e), fOn[e]);
        EnableItem(HeightEdit(e), fOn[e]);
        EnableItem(CopyButton(e), any);
    }
}

void CDoorPanelDrawHelper::StoreValues()
{
    ReadControls();
    if (!fElement)
        return;
    // The enum value doubles as the bit number, left 0 to bottom 3, so reordering Edge would
    // change what is stored in the element.
    for (Edge e : {kLeft, kRight, kTop, kBottom})
        fElement->SetChamferBit(int(e), fOn[e]);
    // While locked the thickness in the element stays untouched; the chamfers are written all the
    // same.
    if (!fLocked)
        fElement->SetThickness(fThicknessValue);
    // The element's block: top, left, bottom, right, each width then height.
    const Edge order[4] = {kTop, kLeft, kBottom, kRight};
    // The order differs from Edge: left is bit 0 above, but its width and height go to slots 2 and
    // 3 here, and right's to 6 and 7.
    for (int i = 0; i < 4; ++i) {
        fElement->SetFrontChamfer(2 * i, fWidth[order[i]]);
        fElement->SetFrontChamfer(2 * i + 1, fHeight[order[i]]);
    }
}

void CDoorPanelDrawHelper::Toggle(Edge e)
{
    fOn[e] = !fOn[e];
    // Each row holds the edge's own hot-spot and the two corners it touches, matching the corner
    // cases in BitmapAt. Left thus redraws 9993, shared with top, and 9994, shared with bottom.
    static constexpr int kRedrawn[4][3] = {{10018, 9993, 9994}, {10023, 9995, 9996}, {10019, 9993, 9995}, {10024, 9994, 9996}};
    for (int control : kRedrawn[e])
        RedrawItem(control);
    // Must come before the focus is set, because it enables the width edit of an edge that has
    // just been switched on.
    UpdateControls();
    FocusItem(WidthEdit(e), fOn[e]);
    NotifyValueChanged();
}

void CDoorPanelDrawHelper::OnEdited(Edge e)
{
    // The width edit's id marks the whole edge, even if its height was edited; CopyTo finds the
    // source edge by it.
    fLastEdited = WidthEdit(e);
    NotifyValueChanged();
}

void CDoorPanelDrawHelper::CopyTo(Edge target)
{
    // Stays -1 when no edge has been edited yet, and the target then receives zeros. After an edit
    // on left, the sources are 9997 and 10001.
    int width = -1, height = -1;
    for (Edge e : {kLeft, kRight, kTop, kBottom})
        if (WidthEdit(e) == fLastEdited) {
            width = WidthEdit(e);
            height = HeightEdit(e);
        }
    if (!fOn[target])
        Toggle(target);
    // Taken from the edits, not from fWidth and fHeight, so numbers typed since the last
    // ReadControls are copied too.
    SetEditReal(WidthEdit(target), width == -1 ? 0.0 : GetEditReal(width));
    SetEditReal(HeightEdit(target), height == -1 ? 0.0 : GetEditReal(height));
    UpdateControls();
}

void CDoorPanelDrawHelper::AttachCopyButtons()
{
    // The buttons are members of the helper, while the edge items below are allocated and handed
    // over to the dialog.
    for (Edge e : {kLeft, kRight, kTop, kBottom})
        Owner(fDialog).AttachIconButton(fButtons[e], CopyButton(e), 12019);
    if (!fDialog)
        return;
    for (Edge e : {kLeft, kRight, kTop, kBottom})
        fDialog->AddPictureItem(new EdgeItem(fDialog, *this, e));
}

void CDoorPanelDrawHelper::RegisterHelpTexts()
{
    for (auto [control, text] :
         {std::pair{10021, 3472}, {10022, 3473}, {9997, 3461}, {10001, 3465}, {9998, 3462}, {10002, 3466}, {9999, 3463},
          {10003, 3467}, {10000, 3464}, {10004, 3468}, {9986, 3457}, {9987, 3458}, {9989, 3459}, {9991, 3460},
          {10018, 3469}, {10019, 3470}, {10023, 3474}, {10024, 3475}, {10020, 3471}, {7522, 3451}, {7523, 3452},
          {7524, 3453}, {7525, 3454}})
        AddHelpText(text, control);
}
