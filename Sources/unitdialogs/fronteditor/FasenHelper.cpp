/*
 * Holds four edge switches and eight sizes for one panel face and moves them between the page's
 * controls, a front element and preset files. Setup has an order: a Configure function supplies
 * owner, control ids and bitmaps, then PairFaces links the two faces and CreatePictureItems builds
 * the hot-spots from those ids. LoadFace and ReadPreset fill only the fields; ShowValues and
 * UpdateControls bring them to the page. On the way back the sizes are read from the edit fields
 * just before storing, while the switches are kept in the fields. Sizes, edit fields, edges and
 * buttons are ordered differently, so indexes pass through the tables and lookup methods here.
 */
#include "unitdialogs/fronteditor/FasenHelper.h"

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"

namespace {

// A click on an edge picture switches that edge.
class FasenHelperDialogItem : public PictureDialogParentItem {
public:
    FasenHelperDialogItem(const PictureItemOwner& owner, FasenHelper& helper, int32_t pictureId,
                          void (FasenHelper::*toggle)())
        : PictureDialogParentItem(owner, pictureId), fHelper(helper), fToggle(toggle) {}
    void OnClick() override { (fHelper.*fToggle)(); }

private:
    // Held by reference while the item itself belongs to the owner's picture list, so the helper
    // must outlive every click the item can receive.
    FasenHelper& fHelper;
    void (FasenHelper::*fToggle)();
};

// Preset keys of the sizes (top w, top h, left w, left h, bottom w, bottom h, right w, right h) and of
// the switches (left, right, top, bottom).
constexpr const char* kSizeKeys[8] = {"FasenBreiteOU", "FasenHoeheOU", "FasenBreiteLR", "FasenHoeheLR",
                                      "FasenBreiteU",  "FasenHoeheU",  "FasenBreiteR",  "FasenHoeheR"};
// Indexed by Edge, so the order must stay left, right, top, bottom.
constexpr const char* kSwitchKeys[4] = {"FaseLinks", "FaseRechts", "FaseOben", "FaseUnten"};

// Where each edit field's value sits among the eight sizes.
constexpr int kSizeOfEdit[FasenHelper::kEditCount] = {0, 1, 4, 5, 2, 3, 6, 7};

// Corner bitmaps: both switches on, the first only, the second only, both off.
struct CornerBitmaps {
    // The first is a left or right edge, the second the top or bottom one; firstOnly and
    // secondOnly depend on that order.
    FasenHelper::Edge first, second;
    int both, firstOnly, secondOnly, none;
};
// Rows follow the Picture enum from kCornerTopLeft on, because CornerBitmap finds its row by
// subtraction.
constexpr CornerBitmaps kCorners[4] = {
    {FasenHelper::kLeft, FasenHelper::kTop, 1983, 1984, 1985, 1982},
    {FasenHelper::kRight, FasenHelper::kTop, 1987, 1988, 1989, 1986},
    {FasenHelper::kLeft, FasenHelper::kBottom, 1991, 1992, 1993, 1990},
    {FasenHelper::kRight, FasenHelper::kBottom, 1995, 1996, 1997, 1994},
};

}  // namespace

// These three serve as template arguments of FasenPageHelper, which lets one template cover doors,
// drawers and blind fronts.
FrontElement& DoorElementOf(FrontNode& node) { return node.GetDoor(); }
FrontElement& DrawerElementOf(FrontNode& node) { return node.GetDrawer(); }
FrontElement& BlindFrontElementOf(FrontNode& node) { return node.GetBlindFront(); }

void FasenHelper::SetEditControls(const std::array<int, kEditCount>& edits, const std::array<int, 4>& buttons)
{
    fEdits = edits;
    fButtons = buttons;
}

// Only stores the restriction; the page shows it, and switches of blocked edges are cleared, at
// the next UpdateControls.
void FasenHelper::SetHandleStripSide(bool strip, int positionType)
{
    fStripRestriction = strip;
    fStripPosition = positionType;
}

int FasenHelper::GetButtonId(Edge e) const
{
    // Buttons are kept as top, bottom, left, right.
    switch (e) {
    case kTop: return fButtons[0];
    case kBottom: return fButtons[1];
    case kLeft: return fButtons[2];
    default: return fButtons[3];
    }
}

// Reads the stored ids, so the picture, edit and button ids must be set before.
void FasenHelper::SetHelpTexts()
{
    struct Help {
        int stringId, controlId;
    };
    const Help helps[] = {
        {1660, fEdits[kLeftWidth]},     {1664, fEdits[kLeftHeight]},  {1661, fEdits[kTopWidth]},
        {1665, fEdits[kTopHeight]},     {1663, fEdits[kBottomWidth]}, {1667, fEdits[kBottomHeight]},
        {1662, fEdits[kRightWidth]},    {1666, fEdits[kRightHeight]}, {1657, fButtons[0]},
        {1659, fButtons[1]},            {1656, fButtons[2]},          {1658, fButtons[3]},
        {1673, fPictures[kRightEdge]},  {1668, fPictures[kLeftEdge]}, {1669, fPictures[kTopEdge]},
        {1674, fPictures[kBottomEdge]}, {1651, fPictures[kView3]},    {1653, fPictures[kView4]},
        {1650, fPictures[kView2]},      {1652, fPictures[kView1]},    {1670, fPictures[kPanel]},
    };
    for (const Help& h : helps)
        fOwner.AddHelpItem(h.stringId, h.controlId, -1, true);
}

void FasenHelper::CreatePictureItems()
{
    // Listed in Edge order, since the loop index becomes the index into fHotSpots that other
    // methods address by Edge.
    const struct {
        Picture picture;
        void (FasenHelper::*toggle)();
    } edges[4] = {{kLeftEdge, &FasenHelper::ToggleLeft},
                  {kRightEdge, &FasenHelper::ToggleRight},
                  {kTopEdge, &FasenHelper::ToggleTop},
                  {kBottomEdge, &FasenHelper::ToggleBottom}};
    for (int e = 0; e < 4; ++e) {
        auto* item = new FasenHelperDialogItem(fOwner, *this, fPictures[edges[e].picture], edges[e].toggle);
        // A second, non-owning pointer, kept so that UpdateControls and EnableAll can switch the
        // item; it must not be used once the owner's list has freed it.
        fHotSpots[size_t(e)] = item;
        fOwner.AddPictureItem(item);
    }
    for (Edge e : {kLeft, kRight, kTop, kBottom})
        fOwner.AttachIconButton(fButtonControls[e], GetButtonId(e), kButtonIcon);
}

// Edit field 2, the bottom width, shows size 4, and edit field 4, the left width, shows size 2.
void FasenHelper::ShowValues()
{
    for (int f = 0; f < kEditCount; ++f)
        fOwner.SetItemDimension(fEdits[size_t(f)], fSizes[size_t(kSizeOfEdit[f])]);
}

// Overwrites all eight sizes, those of disabled fields and switched-off edges included.
void FasenHelper::ReadControls()
{
    for (int f = 0; f < kEditCount; ++f)
        fSizes[size_t(kSizeOfEdit[f])] = fOwner.GetEditReal(fEdits[size_t(f)]);
}

std::array<int, 2> FasenHelper::EditsOf(Edge e) const
{
    switch (e) {
    case kLeft: return {fEdits[kLeftWidth], fEdits[kLeftHeight]};
    case kRight: return {fEdits[kRightWidth], fEdits[kRightHeight]};
    case kTop: return {fEdits[kTopWidth], fEdits[kTopHeight]};
    default: return {fEdits[kBottomWidth], fEdits[kBottomHeight]};
    }
}

std::array<FasenHelper::Picture, 3> FasenHelper::PicturesOf(Edge e) const
{
    switch (e) {
    case kLeft: return {kLeftEdge, kCornerTopLeft, kCornerBottomLeft};
    case kRight: return {kRightEdge, kCornerTopRight, kCornerBottomRight};
    case kTop: return {kTopEdge, kCornerTopLeft, kCornerTopRight};
    default: return {kBottomEdge, kCornerBottomLeft, kCornerBottomRight};
    }
}

// Goes through the virtual queries, so the back face, which blocks all edges with a strip, needs
// no case of its own.
bool FasenHelper::IsBlocked(Edge e)
{
    switch (e) {
    case kLeft: return IsLeftChamferBlocked();
    case kRight: return IsRightChamferBlocked();
    case kTop: return IsTopChamferBlocked();
    default: return IsBottomChamferBlocked();
    }
}

void FasenHelper::EnableAll(bool enable)
{
    for (int id : fEdits)
        fOwner.EnableItem(id, enable);
    for (int id : fButtons)
        fOwner.EnableItem(id, enable);
    // Hot-spots are null until CreatePictureItems has run.
    for (PictureItem* item : fHotSpots)
        if (item)
            item->SetEnabled(enable);
}

// Works from a fully enabled page and then takes rights away, so the steps must keep their order:
// edges first, then switches and copy buttons, document defaults last.
void FasenHelper::UpdateControls()
{
    EnableAll(true);
    const bool framed = IsFramed();
    const bool excluded = framed || IsExcludedFrontType();
    for (Edge e : {kLeft, kRight, kTop, kBottom}) {
        const bool blocked = IsBlocked(e);
        for (int id : EditsOf(e))
            fOwner.EnableItem(id, !excluded && !blocked);
        fOwner.EnableItem(GetButtonId(e), !framed && !blocked);
        if (fHotSpots[e])
            fHotSpots[e]->SetEnabled(!excluded && !blocked);
        // The switch is really lost, not just hidden: lifting the strip restriction later does not
        // turn the edge on again.
        if (blocked)
            fSwitches[e] = 0;
    }
    if (excluded) {
        for (PictureItem* item : fHotSpots)
            if (item)
                item->SetEnabled(false);
    } else {
        for (Edge e : {kLeft, kRight, kTop, kBottom}) {
            if (fHotSpots[e])
                fHotSpots[e]->SetEnabled(!IsBlocked(e));
            // Replaces the first pass for the edit fields: they are open only while their edge is
            // switched on. Blocked edges stay closed because their switch was cleared above.
            for (int id : EditsOf(e))
                fOwner.EnableItem(id, fSwitches[e] != 0);
        }
        // A button copies from another switched edge; a blocked edge's button stays off.
        const auto on = [this](Edge a, Edge b, Edge c) { return fSwitches[a] || fSwitches[b] || fSwitches[c]; };
        // With only the top edge on, the left, right and bottom buttons are enabled and the top
        // button is not.
        fOwner.EnableItem(GetButtonId(kLeft), !IsBlocked(kLeft) && on(kRight, kTop, kBottom));
        fOwner.EnableItem(GetButtonId(kRight), !IsBlocked(kRight) && on(kLeft, kTop, kBottom));
        fOwner.EnableItem(GetButtonId(kTop), !IsBlocked(kTop) && on(kRight, kLeft, kBottom));
        fOwner.EnableItem(GetButtonId(kBottom), !IsBlocked(kBottom) && on(kRight, kTop, kLeft));
    }
    // Comes last so that it overrides everything enabled above; the switches keep their values.
    if (UsesDocumentDefaults())
        EnableAll(false);
}

void FasenHelper::RedrawPictures()
{
    for (int p = kPanel; p <= kView4; ++p)
        fOwner.RedrawItem(fPictures[size_t(p)], true);
}

// Returns 0 for a picture that is no corner. For kCornerTopRight the row is 10 - 9 = 1; with right
// on and top off it gives 1988.
int FasenHelper::CornerBitmap(Picture corner) const
{
    if (corner < kCornerTopLeft || corner > kCornerBottomRight)
        return 0;
    const CornerBitmaps& c = kCorners[corner - kCornerTopLeft];
    const bool a = fSwitches[c.first] != 0, b = fSwitches[c.second] != 0;
    return a && b ? c.both : a ? c.firstOnly : b ? c.secondOnly : c.none;
}

void FasenHelper::Draw(CDC* dc, int anchorId)
{
    fOwner.DrawTransparentBitmap(dc, anchorId, fPictures[kPanel], fBitmaps[0]);
    for (int v = 0; v < 4; ++v)
        fOwner.DrawTransparentBitmap(dc, anchorId, fPictures[size_t(kView1 + v)], fBitmaps[size_t(1 + v)]);
    for (Picture corner : {kCornerTopLeft, kCornerTopRight, kCornerBottomLeft, kCornerBottomRight})
        fOwner.DrawTransparentBitmap(dc, anchorId, fPictures[corner], CornerBitmap(corner));
    const Picture edges[4] = {kLeftEdge, kRightEdge, kTopEdge, kBottomEdge};
    // The loop index equals the Edge value: the right edge, index 1, takes bitmap 6 when chamfered
    // and bitmap 10 when plain.
    for (int e = 0; e < 4; ++e)
        fOwner.DrawTransparentBitmap(dc, anchorId, fPictures[edges[e]],
                                     fBitmaps[size_t(fSwitches[size_t(e)] ? 5 + e : 9 + e)]);
}

void FasenHelper::Toggle(Edge e)
{
    fSwitches[e] = fSwitches[e] ? 0 : 1;
    for (Picture p : PicturesOf(e))
        fOwner.RedrawItem(fPictures[p], true);
    UpdateControls();
    // Tested again after UpdateControls, which may have cleared the switch of a blocked edge and
    // which enables the field that gets the focus.
    if (fSwitches[e])
        fOwner.FocusItem(EditsOf(e)[0], true);
}

// Copies from control to control, so text typed but not yet read into the sizes is used, and
// fSizes changes only at the next ReadControls. On the front face, last edited 9998 with target
// 9997 and 10001 copies the top pair 9998 and 10002 into the left edge.
void FasenHelper::InsertLastValues(int targetWidthId, int targetHeightId, int lastEditedWidthId)
{
    const std::array<std::array<int, 2>, 8> sources = {{
        {fEdits[kLeftWidth], fEdits[kLeftHeight]},
        {fEdits[kRightWidth], fEdits[kRightHeight]},
        {fEdits[kTopWidth], fEdits[kTopHeight]},
        {fEdits[kBottomWidth], fEdits[kBottomHeight]},
        {fPartnerEdits[kTopWidth], fPartnerEdits[kTopHeight]},
        {fPartnerEdits[kBottomWidth], fPartnerEdits[kBottomHeight]},
        {fPartnerEdits[kLeftWidth], fPartnerEdits[kLeftHeight]},
        {fPartnerEdits[kRightWidth], fPartnerEdits[kRightHeight]},
    }};
    // The left pair of this face is the fallback when the last edited id matches no known width
    // field.
    std::array<int, 2> source = sources[0];
    for (const auto& s : sources)
        if (s[0] == lastEditedWidthId) {
            source = s;
            break;
        }
    for (Edge e : {kLeft, kRight, kTop, kBottom})
        if (EditsOf(e)[0] == targetWidthId) {
            for (Picture p : PicturesOf(e))
                fOwner.RedrawItem(fPictures[p], true);
            fSwitches[e] = 1;
            break;
        }
    fOwner.SetItemDimension(targetWidthId, fOwner.GetEditReal(source[0]));
    fOwner.SetItemDimension(targetHeightId, fOwner.GetEditReal(source[1]));
    // Opens the target's fields now that its switch is on, or clears the switch again if the edge
    // is blocked.
    UpdateControls();
}

// Each current value is passed as the default for its key. The suffix is appended to every key,
// which lets several sets share one file.
void FasenHelper::ReadPreset(LWFileReader& reader, const TXString& suffix)
{
    for (int i = 0; i < 8; ++i)
        fSizes[size_t(i)] = reader.GetDimensionDefault(TXString(kSizeKeys[i]) + suffix, fSizes[size_t(i)]);
    for (int e = 0; e < 4; ++e)
        fSwitches[size_t(e)] = reader.GetBool(TXString(kSwitchKeys[e]) + suffix, fSwitches[size_t(e)] != 0) ? 1 : 0;
}

void FasenHelper::WritePreset(LWFileWriter& writer, const TXString& suffix)
{
    // Takes over what is typed on the page first, so the controls must still exist.
    ReadControls();
    // Written top, bottom, left, right, as the edit fields stand.
    for (int i : {0, 1, 4, 5, 2, 3, 6, 7})
        writer.WriteDimension(TXString(kSizeKeys[i]) + suffix, fSizes[size_t(i)]);
    for (int e = 0; e < 4; ++e)
        writer.WriteBoolValue(TXString(kSwitchKeys[e]) + suffix, fSwitches[size_t(e)] != 0);
}

// Without an element the fields stay as they were. The back face starts at bit 4, so its top edge,
// index 2, reads bit 6.
void FasenHelper::LoadFace(int firstBit, bool back)
{
    const FrontElement* e = GetElement();
    if (!e)
        return;
    for (int i = 0; i < 8; ++i)
        fSizes[size_t(i)] = back ? e->GetBackChamfer(i) : e->GetFrontChamfer(i);
    for (int s = 0; s < 4; ++s)
        fSwitches[size_t(s)] = e->HasChamferBit(firstBit + s) ? 1 : 0;
}

void FasenHelper::StoreFace(int firstBit, bool back)
{
    FrontElement* e = GetElement();
    if (!e)
        return;
    ReadControls();
    const bool excluded = IsExcludedFrontType();
    // An excluded front type gets all four bits cleared in the element, yet its sizes are still
    // stored and the helper's own switches stay.
    for (int s = 0; s < 4; ++s)
        e->SetChamferBit(firstBit + s, fSwitches[size_t(s)] != 0 && !excluded);
    for (int i = 0; i < 8; ++i) {
        if (back)
            e->SetBackChamfer(i, fSizes[size_t(i)]);
        else
            e->SetFrontChamfer(i, fSizes[size_t(i)]);
    }
}

// The arrays are positional and must follow the Picture enum, the EditField enum, the button order
// top, bottom, left, right, and the bitmap order.
void ConfigureFrontFace(FasenHelper& h, const PictureItemOwner& owner)
{
    h.SetOwner(owner);
    h.SetPictureControls({10020, 10018, 10023, 10019, 10024, 7524, 7522, 7523, 7525, 9993, 9995, 9994, 9996});
    h.SetEditControls({9998, 10002, 10000, 10004, 9997, 10001, 9999, 10003}, {9987, 9991, 9986, 9989});
    h.SetBitmaps({20111, 2084, 2085, 2086, 2087, 1998, 2000, 2002, 2004, 1999, 2001, 2003, 2005});
}

// Shares the view and edge bitmaps with the front face; only the control ids and the panel bitmap
// differ.
void ConfigureBackFace(FasenHelper& h, const PictureItemOwner& owner)
{
    h.SetOwner(owner);
    h.SetPictureControls({8866, 8862, 8867, 8865, 8870, 7747, 7745, 7746, 7748, 8863, 8868, 8864, 8869});
    h.SetEditControls({8854, 8859, 8856, 8861, 8853, 8858, 8855, 8860}, {8848, 8850, 8847, 8849});
    h.SetBitmaps({1981, 2084, 2085, 2086, 2087, 1998, 2000, 2002, 2004, 1999, 2001, 2003, 2005});
}

// Copies the ids by value, so both helpers need their edit controls set before, and a later change
// of ids needs a new pairing.
void PairFaces(FasenHelper& front, FasenHelper& back)
{
    std::array<int, FasenHelper::kEditCount> f{}, b{};
    for (int i = 0; i < FasenHelper::kEditCount; ++i) {
        f[size_t(i)] = front.GetEditId(FasenHelper::EditField(i));
        b[size_t(i)] = back.GetEditId(FasenHelper::EditField(i));
    }
    front.SetPartnerEditControls(b);
    back.SetPartnerEditControls(f);
}
