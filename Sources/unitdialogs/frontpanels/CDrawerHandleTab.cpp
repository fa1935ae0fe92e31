/*
 * Runs the drawer dialog's handle page: a list to choose the handle from and nine clickable
 * positions that take one or two handles. fFirst and fSecond hold the positions, while fPreview
 * holds the chosen name and the offsets and height that both handles share. Values come in from
 * the node's drawer element or from a preset, and go back through StoreValues or WritePreferences,
 * which read the controls first. A click runs from the hot-spot to OnPictureClick, which picks the
 * strip or the single handling by fFirst's strip mode. The document-defaults variant hides these
 * controls and shows one text instead.
 */
#include "unitdialogs/frontpanels/CDrawerHandleTab.h"

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/builders/HandleSymbols.h"
#include "unitdialogs/frontpanels/CDoorHandleTab.h"
#include "unitdialogs/frontpanels/CDrawerDialog.h"

namespace {

constexpr int kTextLabel = 19583, kTextSecond = 19454, kTextNotSupported = 19648, kTextOthers = 19769,
              kHelpDefault = 1400;

// The hot-spots in the order they are made, and in the order they are drawn.
constexpr std::pair<int, int> kItems[9] = {{7647, 0}, {7655, 2}, {7648, 6}, {7656, 4}, {7650, 1},
                                           {7657, 5}, {7646, 7}, {7654, 3}, {7649, 8}};
// Holds the same nine pairs of control id and position index as kItems, so a pair changed in one
// table must be changed in the other, or a picture answers clicks for one position and draws
// another.
constexpr std::pair<int, int> kDrawn[9] = {{7647, 0}, {7655, 2}, {7648, 6}, {7656, 4}, {7649, 8},
                                           {7646, 7}, {7654, 3}, {7650, 1}, {7657, 5}};

struct HelpEntry {
    int control, text;
    bool whenHidden;
};
constexpr HelpEntry kHelp[] = {
    {7680, 2160, false}, {7682, 2162, false}, {7681, 2161, false}, {7683, 2163, false}, {7647, 2151, true},
    {7655, 2156, true},  {7648, 2152, true},  {7656, 2157, true},  {7646, 2150, true},  {7654, 2155, true},
    {7650, 2154, true},  {7657, 2158, true},  {7649, 2153, true},  {7675, 2159, true},  {7784, 2164, false},
};

// Carries the position index next to the control id, because the page selects by index but redraws
// by control id.
class DrawerHandleItem : public PictureDialogTabItem {
public:
    DrawerHandleItem(CDrawerHandleTab* tab, int controlId, int index)
        : PictureDialogTabItem(tab, controlId), fPage(tab), fIndex(index)
    {
    }
    void OnClick() override { fPage->OnPictureClick(GetControlId(), fIndex); }

private:
    CDrawerHandleTab* fPage;
    int fIndex;
};

// Tells the preview helper which controls of this page it works on; a control left out here is one
// the page has to handle itself, as it does with kOthers.
GriffPreviewHelper::ControlIds DrawerIds()
{
    GriffPreviewHelper::ControlIds ids;
    ids.tree = CDrawerHandleTab::kTree;
    ids.label = CDrawerHandleTab::kLabel;
    ids.preview = CDrawerHandleTab::kPreview;
    ids.horizontalField = CDrawerHandleTab::kOffsetX;
    ids.verticalField = CDrawerHandleTab::kOffsetY;
    ids.dimensionPicture = CDrawerHandleTab::kDimensionPicture;
    ids.anchor = CDrawerHandleTab::kAnchor;
    ids.heightField = CDrawerHandleTab::kFloorDistance;
    ids.linkingPicture = CDrawerHandleTab::kFloorPicture;
    ids.offsetRadio = CDrawerHandleTab::kOffsetRadio;
    ids.heightRadio = CDrawerHandleTab::kFloorRadio;
    return ids;
}

}  // namespace

// The order matters: the positions exist before LoadFromCabinet selects among them, and fPreview
// is initialised with the node before LoadFromCabinet has it load the element.
CDrawerHandleTab::CDrawerHandleTab(CDrawerDialog* dialog, FrontNode* node)
    : CDrawerDialogTab(kTemplate, dialog, node), fPreview(fFirst)
{
    fFirst.CreatePositions();
    fSecond.CreatePositions();
    fPreview.SetOwner(PictureItemOwner(static_cast<DialogTab*>(this)));
    fPreview.Init(fUnit, TXString(), 0, 0, DrawerIds(), fNode, 0, false);
    LoadFromCabinet(fUnit);
    BeginMessageMap();
    OnNotifyCode(kTree, ui::TVN_SELCHANGED, [this](ui::NMHDR*, LRESULT*) { OnListSelectionChanged(); });
    // A folder of handles shows whether it is open.
    OnNotifyCode(kTree, ui::TVN_ITEMEXPANDED,
                 [this](ui::NMHDR* n, LRESULT* r) { fPreview.GetSymbolList().OnTreeItemExpanded(n, r); });
    // The typed value is read before the refresh, so that UpdateControls works with the new number
    // and not the one held before.
    for (int field : {kOffsetY, kFloorDistance})
        OnCommandId(field, ui::EN_KILLFOCUS, [this] {
            ReadControls();
            UpdateControls();
        });
    // Switching between offset and floor distance needs only the preview's fields refreshed, so
    // this skips the full UpdateControls with its shape and dialog updates. The controls are read
    // before the guard is set.
    for (int radio : {kOffsetRadio, kFloorRadio})
        OnCommandId(radio, ui::BN_CLICKED, [this] {
            ReadControls();
            UpdatingGuard guard(this);
            fPreview.UpdateControls(fFirst.GetSelectedIndex() != -1);
        });
    OnCommandId(kOthers, ui::BN_CLICKED, [this] { BrowseOtherHandles(); });
}

// Gives null when the page has no node; callers must test for it.
FrontElement* CDrawerHandleTab::Element() const { return fNode ? &fNode->GetDrawer() : nullptr; }

// Both handles get the same extent, since the page has one chosen symbol for the two of them.
void CDrawerHandleTab::ApplyHandleSymbol(const TXString& name)
{
    const SymbolExtent extent(name);
    PictureItemOwner owner(static_cast<DialogTab*>(this));
    fFirst.ApplyHandleShape(extent, owner);
    fSecond.ApplyHandleShape(extent, owner);
}

// Reads from the node's drawer, not from the unit passed in. Both selections are cleared before
// the early return, so a drawer without handles leaves no position marked from an earlier load.
void CDrawerHandleTab::LoadFromCabinet(CabinetUnit*)
{
    fPreview.LoadFromElement();
    fFirst.ClearAll();
    fSecond.ClearAll();
    const FrontElement* e = Element();
    if (!e || e->GetHandleCount() < 1)
        return;
    // The handle's shape first, so that a vertical bar keeps its angle.
    ApplyHandleSymbol(TXString(fPreview.GetChosenName()));
    // Slot 2 holds the placement of a handle rail, slot 0 that of an ordinary first handle, and
    // slot 1 that of the second. Two ordinary handles are therefore read from slots 0 and 1. The
    // angle is cut to a whole number, so 45.9 becomes 45.
    const int slot = e->GetHandleRailFlag() ? 2 : 0;
    fFirst.SelectByType(e->GetHandlePositionType(slot, 0, false, false));
    fFirst.SetAngle(int(e->GetHandlePosition(slot)));
    if (e->GetHandleCount() == 2) {
        fSecond.SelectByType(e->GetHandlePositionType(1, 0, false, false));
        fSecond.SetAngle(int(e->GetHandlePosition(1)));
    }
}

bool CDrawerHandleTab::InitDialog()
{
    SetItemTextById(kTextLabel, kLabel);
    SetItemTextById(kTextSecond, kSecondText);
    SetItemTextById(kTextNotSupported, kNotSupported);
    SetItemTextById(kTextOthers, kOthers);
    SetHelpTextItem(-1, kHelpDefault);
    PictureItemOwner owner(static_cast<DialogTab*>(this));
    if (ListsHandles())
        for (const HelpEntry& h : kHelp)
            owner.AddHelpItem(h.text, h.control, -1, h.whenHidden);
    for (auto [control, index] : kItems)
        AddPictureItem(new DrawerHandleItem(this, control, index));
    if (ListsHandles())
        fPreview.RefreshList(fDialog ? fDialog->GetFrameTabKind() : 0);
    // The shift is relative, so fFirstShow keeps a second InitDialog from adding another step to
    // it.
    if (fFirstShow)
        for (int control : {7647, 7646, 7648})
            MoveItemBy(control, 1, 0);
    fFirstShow = false;
    return false;
}

// Draws from fSecond only where the second handle sits and the first does not; the other
// positions, selected or not, take their bitmap from fFirst. With the first at 0 and the second at
// 2, index 2 asks fSecond and the other eight ask fFirst. A bitmap number of 0 draws nothing.
void CDrawerHandleTab::DrawPosition(CDC* dc, int controlId, int index)
{
    const char letter = fDialog ? fDialog->GetFrameKindLetter() : 'N';
    const bool second = index != fFirst.GetSelectedIndex() && index == fSecond.GetSelectedIndex();
    const HandleDefinition& from = second ? static_cast<const HandleDefinition&>(fSecond) : fFirst;
    if (const int16_t bitmap = from.GetPositionBitmap(letter, index))
        DrawTransparentBitmap(dc, kAnchor, controlId, bitmap);
}

void CDrawerHandleTab::Draw(CDC* dc)
{
    fPreview.Draw(dc, 200, 200);
    for (auto [control, index] : kDrawn)
        DrawPosition(dc, control, index);
}

void CDrawerHandleTab::ShowValues()
{
    UpdatingGuard guard(this);
    fPreview.RefreshList(fDialog ? fDialog->GetFrameTabKind() : 0);
    fPreview.ShowValues();
}

// Brings the page in line with the chosen handle. Everything is enabled at the start and disabled
// again at the end if the dialog uses the document defaults, so that test has to stay last.
void CDrawerHandleTab::UpdateControls()
{
    if (!GetSafeHwnd())
        return;
    EnableControls(true);
    TXString name;
    const MCObjectHandle symbol = SelectedHandleSymbol(fPreview, name);
    TakeListedHandleName(fPreview, name);
    // Without a symbol the shapes applied earlier stay as they are.
    if (symbol) {
        ApplyHandleSymbol(name);
        RedrawSelection();
    }
    // The second handle has no fields of its own: StoreValues gives it the offsets of the first,
    // so its controls stay hidden.
    for (int control : {kDimensionPicture2, kOffsetX2, kOffsetY2, kSecondPicture, kSecondText, kNotSupported})
        ShowItem(control, false);
    {
        UpdatingGuard guard(this);
        fPreview.UpdateControls(fFirst.GetSelectedIndex() != -1);
    }
    if (fDialog) {
        fDialog->UpdateControls();
        if (fDialog->UsesDocumentDefaults())
            EnableControls(false);
    }
}

void CDrawerHandleTab::EnableControls(bool enable)
{
    fPreview.EnableAll(enable);
    EnableItem(kOthers, enable);
}

void CDrawerHandleTab::EnableControlsAndList(bool enable)
{
    EnableControls(enable);
    fPreview.ClearTree(enable);
}

void CDrawerHandleTab::RedrawSelection()
{
    // A control id of -1 means that the handle has no position selected, so there is no picture to
    // redraw.
    for (const HandleDefinition* d : {static_cast<const HandleDefinition*>(&fFirst), static_cast<const HandleDefinition*>(&fSecond)})
        if (d->GetSelectedControlId() != -1)
            RedrawItem(d->GetSelectedControlId(), true);
    RedrawItem(kDimensionPicture, true);
    RedrawItem(kPreview, true);
    {
        UpdatingGuard guard(this);
        fPreview.UpdateControls(fFirst.GetSelectedIndex() != -1);
    }
    for (int control : {kDimensionPicture2, kOffsetX2, kOffsetY2})
        ShowItem(control, false);
}

void CDrawerHandleTab::RedrawAllPictures()
{
    for (auto [control, index] : kItems)
        RedrawItem(control, true);
    for (int control : {kDimensionPicture2, kDimensionPicture, kPreview})
        RedrawItem(control, true);
}

// Reads the controls first, so the answer follows the handle chosen now rather than the one last
// stored. It is false when there is no drawer element.
bool CDrawerHandleTab::IsHandleProfile()
{
    ReadControls();
    return Element() && FrontElement::IsHandleRailName(fPreview.GetChosenName());
}

// Writes the page into the drawer element. The count comes from the name and the two selections
// together: a name with both positions selected gives 2, with one gives 1, and no name gives 0
// even if positions are still marked.
void CDrawerHandleTab::StoreValues()
{
    ReadControls();
    FrontElement* e = Element();
    if (!e)
        return;
    // Without a handle symbol the drawer has no handle, wherever its positions are; a handle clicked off
    // leaves no name behind (as on a door).
    const int16_t count = int16_t(fPreview.HasHandleName() ? int(fFirst.HasSelection()) + int(fSecond.HasSelection()) : 0);
    e->SetHandleCount(count);
    e->SetHandleName(count > 0 ? fPreview.GetChosenName() : "");
    e->SetHandleHorizontalOffset(0, fPreview.GetHorizontalOffset());
    e->SetHandlePositionValue(0, fPreview.GetVerticalOffset());
    // A rail's position has its own setter, the counterpart of slot 2 in LoadFromCabinet; an
    // ordinary first handle goes to slot 0.
    if (e->GetHandleRailFlag())
        e->SetHandleRailPosition(fFirst.GetSelectedType());
    else
        e->SetHandlePosition(fFirst.GetSelectedType(), 0);
    e->SetHandleRotation(0, fFirst.GetAngle());
    e->SetHandleFloorDistance(0, fPreview.GetHeightAboveFloor());
    e->SetHandleFromFloor(0, fPreview.GetUseFloorHeight());
    // With no second handle, slot 1 keeps its old values. LoadFromCabinet reads that slot only
    // when the count is 2, so they do not come back as a handle.
    if (!fSecond.HasSelection())
        return;
    e->SetHandleHorizontalOffset(1, fPreview.GetHorizontalOffset());
    e->SetHandlePositionValue(1, fPreview.GetVerticalOffset());
    e->SetHandlePosition(fSecond.GetSelectedType(), 1);
    e->SetHandleRotation(1, fSecond.GetAngle());
    e->SetHandleFloorDistance(1, fPreview.GetHeightAboveFloor());
    e->SetHandleFromFloor(1, fPreview.GetUseFloorHeight());
}

// Does nothing while the dialog uses the document defaults. The old selection is redrawn first,
// because once both handles are cleared their control ids are no longer known.
void CDrawerHandleTab::ReadPreferences(LWFileReader& reader)
{
    if (fDialog && fDialog->UsesDocumentDefaults())
        return;
    RedrawSelection();
    fPreview.ReadPreset(reader);
    ApplyHandleSymbol(TXString(fPreview.GetChosenName()));
    // A preset holds one handle: the second goes too.
    fFirst.ClearAll();
    fSecond.ClearAll();
    ReadHandlePlacement(reader, fFirst);
}

// Only the first handle's placement is passed on, matching ReadPreferences, which fills fFirst
// alone.
void CDrawerHandleTab::WritePreferences(LWFileWriter& writer)
{
    ReadControls();
    WriteHandlePageKeys(writer, fPreview, fFirst.HasSelection(), fFirst.GetSelectedType(), fFirst.GetAngle());
}

void CDrawerHandleTab::OnListSelectionChanged()
{
    TXString name;
    SelectedHandleSymbol(fPreview, name);
    // A handle chosen while no position is marked gets position 1; otherwise StoreValues would
    // count no handle and drop the name.
    if (!name.IsEmpty() && !fFirst.HasSelection() && !fSecond.HasSelection())
        fFirst.SelectPosition(1, true);
    UpdateControls();
    OnValueChanged();
    fPreview.OnTreeSelectionChanged();
}

void CDrawerHandleTab::BrowseOtherHandles()
{
    fPreview.ChooseFromLibrary();
    UpdateControls();
}

void CDrawerHandleTab::OnPictureClick(int controlId, int index)
{
    if (fFirst.IsStripMode())
        OnPositionClickedStrip(controlId, index);
    else
        OnPositionClickedSingle(controlId, index);
}

// Both indices are taken before anything changes, so one click cannot select a position and then
// match it again further down. With the first at 1 and none second, a click on 3 sets the second.
// A click on 1 then takes the first off, and the second moves up, leaving the first at 3. With two
// handles set, a click on a third position changes neither.
void CDrawerHandleTab::OnPositionClickedSingle(int controlId, int index)
{
    const int first = fFirst.GetSelectedIndex(), second = fSecond.GetSelectedIndex();
    if (first == -1 && second == -1)
        fFirst.ClickPosition(index);
    if (first != -1 && second == -1 && index != first)
        fSecond.ClickPosition(index);
    if (index == first)
        fFirst.ClickPosition(index);
    if (index == second)
        fSecond.ClickPosition(index);
    // The second handle becomes the first; the only handle clicked off moves to the centre.
    if (!fFirst.HasSelection()) {
        fFirst.SelectByType(fSecond.GetSelectedType());
        // The second's picture has to be redrawn before ClearAll, which drops the control id
        // needed for it.
        if (fSecond.GetSelectedControlId() != -1)
            RedrawItem(fSecond.GetSelectedControlId(), true);
        fSecond.ClearAll();
        if (fFirst.GetSelectedControlId() != -1)
            RedrawItem(fFirst.GetSelectedControlId(), true);
    }
    RedrawItem(controlId, true);
    RedrawItem(kDimensionPicture, true);
    UpdateControls();
    OnValueChanged();
}

// A strip covers an edge and up to two further positions; the null test skips indices that have no
// position.
void CDrawerHandleTab::RedrawEdge(int index)
{
    int a = -1, b = -1;
    const int edge = ExpandStrip(index, &a, &b);
    for (int i : {edge, a, b})
        if (const HandleGriffPosition* p = fFirst.GetPosition(i))
            RedrawItem(p->GetControlId(), true);
}

// Handles a click in strip mode, where fFirst alone holds the strip and position 8 is ignored. If
// the click is not on the selected edge itself, the old edge and its companions are redrawn and
// deselected first. Then the clicked edge and its companions are toggled with one shared state, so
// that they change together.
void CDrawerHandleTab::OnPositionClickedStrip(int, int index)
{
    if (index == 8)
        return;
    int c1 = -1, c2 = -1;
    const int selected = ExpandStrip(fFirst.GetSelectedIndex(), &c1, &c2);
    if (selected != index) {
        RedrawEdge(selected);
        for (int i : {selected, c1, c2})
            fFirst.SelectPosition(i, false);
    }
    int c3 = -1, c4 = -1, state = 0;
    const int edge = ExpandStripWithState(index, &c3, &c4, &state);
    for (int i : {edge, c3, c4})
        if (i != -1)
            fFirst.TogglePosition(i, state);
    RedrawEdge(edge);
    // The rail on or off decides the lock button; the page's other controls stay as they are.
    if (fDialog)
        fDialog->UpdateLockButton();
}

// Replaces the base version without calling it, since that one would enable the controls and hide
// the kNotSupported text shown here.
void CDrawerHandleTabDocPref::UpdateControls()
{
    if (!GetSafeHwnd())
        return;
    // The casts are needed because a braced list in a range-for must have a single element type,
    // and plain numbers and enumerators differ.
    for (int control : {7647, 7655, 7648, 7656, 7649, 7646, 7654, 7650, 7657, int(kPreview), int(kOffsetX),
                        int(kOffsetY), int(kDimensionPicture), int(kDimensionPicture2), int(kOffsetX2),
                        int(kOffsetY2), int(kSecondPicture), int(kSecondText), int(kLabel), int(kTree),
                        int(kOthers), int(kFloorDistance), int(kOffsetRadio), int(kFloorRadio), int(kFloorPicture)})
        ShowItem(control, false);
    EnableControls(false);
    RedrawAllPictures();
    ShowItem(kNotSupported, true);
}

// Gives the document-defaults dialog the variant of the page that offers no handle choice.
CDrawerHandleTab* CDrawerDialogDocPref::CreateHandleTab() { return new CDrawerHandleTabDocPref(this, fNode); }
