/*
 * Lets the user switch a unit's face frame on or off, size its four parts, and choose how they
 * join at the corners. LoadFromCabinet or ReadPreferences fills the members, ShowValues copies
 * them to the controls, and ReadControls takes the edited values back before they are checked,
 * stored in the unit or written as a preset. Which parts are present and how each corner joins has
 * no edit field: those arrays change through clicks, and Draw and UpdatePage work from them
 * directly. The kind radios and the corner letters are kept in step both ways, with 'F' standing
 * for corners that differ.
 */
#include "unitdialogs/main/CFaceFrameTab.h"

#include <tuple>

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "unitdialogs/main/FaceFrameSizes.h"

namespace {

enum : int16_t { kStrFaceFrame = 19600 };
constexpr int kHelpDefault = 1400;

using T = CFaceFrameTab;

// By Part: the part's picture, width and offset edits, and its bitmaps present and absent.
struct PartControls {
    int picture, width, offset, present, absent;
};
// The position in this table is the part index used by fWidths, fOffsets, fPresent and the key
// tables: top, bottom, left, right. Reordering one means reordering all. Both rails share one
// bitmap for the absent state, and so do both stiles.
constexpr PartControls kParts[4] = {
    {T::kTopRail, T::kWidthTop, T::kOffsetTop, 22228, 22226},
    {T::kBottomRail, T::kWidthBottom, T::kOffsetBottom, 22283, 22226},
    {T::kLeftStile, T::kWidthLeft, T::kOffsetLeft, 22282, 22227},
    {T::kRightStile, T::kWidthRight, T::kOffsetRight, 22229, 22227},
};
// By Corner: the picture, its rail and stile, and its bitmaps for 'H', 'V', 'G', stile missing, rail missing.
struct CornerControls {
    int picture, rail, stile;
    int bitmaps[5];
};
// Order is top left, top right, bottom left, bottom right, matching how LoadFromCabinet fills
// fCorners. CCaseTab::Corner counts differently, with bottom left second, so corner indices must
// not be carried from one page to the other.
constexpr CornerControls kCorners[4] = {
    {T::kCornerTopLeft, T::kTop, T::kLeft, {22217, 22287, 22224, 22292, 22295}},
    {T::kCornerTopRight, T::kTop, T::kRight, {22211, 22218, 22223, 22288, 22294}},
    {T::kCornerBottomLeft, T::kBottom, T::kLeft, {22286, 22285, 22222, 22293, 22291}},
    {T::kCornerBottomRight, T::kBottom, T::kRight, {22284, 22216, 22221, 22289, 22290}},
};
// Used for any corner that has lost both its rail and its stile, so it stands outside the
// per-corner table.
constexpr int kBothMissingBitmap = 22225;
constexpr int kKindRadios[4] = {T::kRadioH, T::kRadioV, T::kRadioG, T::kRadioF};
constexpr int kKindPictures[4] = {T::kPictureH, T::kPictureV, T::kPictureG, T::kPictureF};
constexpr int kKindBitmaps[4] = {20013, 20035, 20036, 18174};
// Parallel to the three arrays above. 'F' must stay last: the loops that run over the first three
// entries rely on it to leave out the mixed kind, which is no letter for a single corner.
constexpr char kKindLetters[4] = {'H', 'V', 'G', 'F'};
// Everything RedrawPictures repaints; a picture whose look depends on the page state has to be
// listed here or redrawn by its own handler.
constexpr int kAllPictures[] = {T::kPictureH, T::kPictureV, T::kPictureG, T::kPictureF, T::kSideView, T::kDadoView,
                                T::kCornerTopLeft, T::kCornerTopRight, T::kCornerBottomLeft, T::kCornerBottomRight,
                                T::kTopRail, T::kBottomRail, T::kLeftStile, T::kRightStile, T::kMarkRight,
                                T::kMarkTop, T::kMarkBottom, T::kMarkLeft, T::kOffsetMarkLeft, T::kOffsetMarkRight,
                                T::kOffsetMarkBottom, T::kOffsetMarkTop};

// Preset keys by Part, and by Corner.
constexpr const char* kWidthKeys[4] = {"FaceFrameBreiteTop", "FaceFrameBreiteBottom", "FaceFrameBreiteLeft",
                                       "FaceFrameBreiteRight"};
// Offsets are stored under "Abstand" keys, one for each part, in the same part order as the
// widths.
constexpr const char* kOffsetKeys[4] = {"FaceFrameAbstandTop", "FaceFrameAbstandBottom", "FaceFrameAbstandLeft",
                                        "FaceFrameAbstandRight"};
constexpr const char* kPresentKeys[4] = {"RahmenOben", "RahmenUnten", "RahmenLinks", "RahmenRechts"};
constexpr const char* kCornerKeys[4] = {"FFEckeLinksOben", "FFEckeRechtsOben", "FFLinksUnten", "FFRechtsUnten"};
// WritePreferences puts the same thickness under all four keys, and ReadPreferences takes it back
// from the first one.
constexpr const char* kThicknessKeys[4] = {"FaceFrameDickeV", "FaceFrameDickeH", "FrontFrameDickeV",
                                           "FrontFrameDickeH"};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Thickness view and hot-spots

FaceFrameStaerkeView::FaceFrameStaerkeView(DialogTab* tab, CabinetUnit* unit)
    : MaterialThicknessView(PictureItemOwner(tab), unit, ConstructionGroupRef(CFaceFrameTab::kPartKind),
                            CFaceFrameTab::kThickness, CFaceFrameTab::kMaterialLabel, CFaceFrameTab::kMaterialButton,
                            kNoControl)
{
}

// Without a unit the model thickness counts as 0.
double FaceFrameStaerkeView::GetModelThickness() { return fUnit ? fUnit->GetMaxFrameThickness() : 0.0; }

FaceFrameDialogTabItem::FaceFrameDialogTabItem(CFaceFrameTab* page, int32_t pictureId, int index)
    : PictureDialogTabItem(page, pictureId), fPage(page), fIndex(index)
{
}

// The index is 0 to 3 for a frame part and 4 to 7 for a corner; OnHotSpot tells them apart by that
// range.
void FaceFrameDialogTabItem::OnClick() { fPage->OnHotSpot(fIndex); }

// ---------------------------------------------------------------------------------------------
// Page

CFaceFrameTab::CFaceFrameTab(InsideDialogOwner* owner) : CInsideDialogTab(kTemplate, owner)
{
    // Must exist before LoadFromCabinet runs at the end of this constructor, because that call
    // sets the thickness through it.
    fThicknessView = std::make_unique<FaceFrameStaerkeView>(this, Unit());
    BeginMessageMap();
    // fOn is flipped here rather than read from the check box, so both have to start out equal;
    // ShowValues sets the box from fOn.
    OnCommandId(kOn, ui::BN_CLICKED, [this] {
        fOn = !fOn;
        UpdateControls();
    });
    // Only 'H', 'V' and 'G' set all four corners to one letter. The 'F' radio is wired separately
    // below because choosing it must leave the corner letters as they are.
    for (int i = 0; i < 3; ++i)
        OnCommandId(kKindRadios[i], ui::BN_CLICKED, [this, i] { OnKindRadio(kKindLetters[i]); });
    OnCommandId(kRadioF, ui::BN_CLICKED, [this] { UpdatePage(); });
    OnCommandId(kMaterialButton, ui::BN_CLICKED, [this] { fThicknessView->OnChooseMaterial(); });
    OnCommandId(kThickness, ui::EN_KILLFOCUS, [this] { fThicknessView->OnThicknessEdited(); });
    LoadFromCabinet(Unit());
}

CFaceFrameTab::~CFaceFrameTab() = default;

// Fills the members only and touches no edit field, check box or radio; ShowValues does that
// later. With no unit the members keep what they had.
void CFaceFrameTab::LoadFromCabinet(CabinetUnit* unit)
{
    if (!unit)
        return;
    const CabinetUnit& u = *unit;
    fKind = u.GetFaceFrameKind();
    fThicknessView->SetThickness(u.GetMaxFrameThickness());
    fWidths = {u.GetFaceFrameWidthTop(), u.GetFaceFrameWidthBottom(), u.GetFaceFrameWidthLeft(),
               u.GetFaceFrameWidthRight()};
    fOffsets = {u.GetFaceFrameDistanceTop(), u.GetFaceFrameDistanceBottom(), u.GetFaceFrameDistanceLeft(),
                u.GetFaceFrameDistanceRight()};
    fAllowance = u.GetFaceFrameAllowance();
    fPresent = {u.HasFaceFrameTop(), u.HasFaceFrameBottom(), u.HasFaceFrameLeft(), u.HasFaceFrameRight()};
    fCorners = {u.GetFaceFrameCornerTopLeft(), u.GetFaceFrameCornerTopRight(), u.GetFaceFrameCornerBottomLeft(),
                u.GetFaceFrameCornerBottomRight()};
    // The unit has no separate on/off value here: kind 'N' means off, and any other letter means
    // on.
    fOn = fKind != 'N';
}

bool CFaceFrameTab::InitDialog()
{
    SetItemTextById(kStrFaceFrame, kOn);
    SetHelpTextItem(-1, kHelpDefault);
    for (auto [help, control, second, flag] :
         {std::tuple{3507, int(kRadioH), int(kPictureH), true}, {3512, int(kRadioV), int(kPictureV), true},
          {3506, int(kRadioG), int(kPictureG), true}, {3500, int(kWidthBottom), -1, false},
          {3503, int(kWidthTop), -1, false}, {3501, int(kWidthLeft), -1, false}, {3502, int(kWidthRight), -1, false},
          {3505, int(kThickness), -1, false}, {3514, int(kAllowance), -1, false}, {3510, int(kSideView), -1, true},
          {3513, int(kDadoView), -1, true}, {3508, int(kPictureF), -1, true}, {3508, int(kRadioF), -1, true},
          {3509, int(kOffsetLeft), int(kOffsetRight), false}, {3509, int(kOffsetBottom), int(kOffsetTop), false}})
        AddHelpItem(control, help, second, flag);
    // Items 0 to 3 of fItems are the parts and 4 to 7 the corners. UpdatePage enables the two
    // halves by different rules, so this split must hold.
    for (int i = 0; i < 4; ++i)
        fItems[size_t(i)] = new FaceFrameDialogTabItem(this, kParts[i].picture, i);
    for (int i = 0; i < 4; ++i)
        fItems[size_t(4 + i)] = new FaceFrameDialogTabItem(this, kCorners[i].picture, 4 + i);
    for (PictureItem* item : fItems)
        AddPictureItem(item);
    for (int i = 0; i < 4; ++i) {
        const int* r = kKindRadios;
        // Each picture gets its own radio first and then the other three, wrapping around the
        // table: for i = 2 the order is r[2], r[3], r[0], r[1].
        fKindItems[size_t(i)] = new RadioPictureDialogTabItem(this, kKindPictures[i], r[i], r[(i + 1) % 4],
                                                              r[(i + 2) % 4], r[(i + 3) % 4]);
        AddPictureItem(fKindItems[size_t(i)]);
    }
    fThicknessView->SetupButton();
    // The moves are relative, so the flag keeps a further InitDialog call from shifting the
    // controls again.
    if (fFirstInit) {
        for (int id : {int(kMarkRight), int(kTopRail), int(kBottomRail), int(kFrontPart)})
            MoveItemBy(id, 1, 0);
        for (int id : {int(kRightStile), int(kCornerTopRight), int(kCornerBottomRight)})
            MoveItemBy(id, 2, 0);
        fFirstInit = false;
    }
    return false;
}

// Cycles 'H' to 'V' to 'G' and back to 'H'. Any other letter also goes to 'H', so a corner with an
// unexpected value returns to the cycle on the next click.
char CFaceFrameTab::NextCornerLetter(char letter)
{
    return letter == 'H' ? 'V' : letter == 'V' ? 'G' : 'H';
}

// Falls back to 'V' when no radio is checked, so the result is always one of the four kind letters
// and never 'N'.
char CFaceFrameTab::KindFromRadios()
{
    if (GetCheck(kRadioF) == 1)
        return 'F';
    if (GetCheck(kRadioG) == 1)
        return 'G';
    if (GetCheck(kRadioV) == 1)
        return 'V';
    return GetCheck(kRadioH) == 1 ? 'H' : 'V';
}

char CFaceFrameTab::KindFromControls() { return GetCheck(kOn) == 1 ? KindFromRadios() : 'N'; }

void CFaceFrameTab::ShowKind(char kind)
{
    // Has to be read before the loop below clears the radios; otherwise the 'N' case would find
    // nothing checked and always select 'V'.
    const char remembered = KindFromRadios();
    for (int radio : kKindRadios)
        SetCheck(radio, false);
    const auto select = [this](char letter) {
        for (int i = 0; i < 4; ++i)
            if (kKindLetters[i] == letter)
                SetCheck(kKindRadios[i], true);
    };
    switch (kind) {
    case 'F': case 'G':
        select(kind);
        break;
    case 'H': case 'V':
        select(kind);
        RedrawPictures();
        break;
    case 'N':
        // The last chosen kind stays visible while the face frame is off.
        SetCheck(kOn, false);
        select(remembered);
        break;
    default:
        break;
    }
}

// True if the frame is switched on and at least one present part has a width other than 0. It uses
// fWidths, not the edit fields, so ReadControls must have refreshed them first. With a top width
// of 50, the top rail absent and the other widths 0, the answer is false.
bool CFaceFrameTab::HasFrameWidth()
{
    if (GetCheck(kOn) != 1)
        return false;
    for (int i = 0; i < 4; ++i)
        if (fPresent[size_t(i)] && fWidths[size_t(i)] != 0)
            return true;
    return false;
}

void CFaceFrameTab::ShowValues()
{
    UpdatingGuard guard(this);
    // Plain lengths: a negative offset sets a frame part in from the carcass edge.
    for (int i = 0; i < 4; ++i) {
        SetEditReal(kParts[i].width, fWidths[size_t(i)], true);
        SetEditReal(kParts[i].offset, fOffsets[size_t(i)], true);
    }
    fThicknessView->ShowValue();
    SetEditReal(kAllowance, fAllowance, true);
    // Both allowance fields get the same value because UpdatePage shows just one of them,
    // depending on the 'H' radio.
    SetEditReal(kAllowanceH, fAllowance, true);
    ShowKind(fKind);
    // Comes after ShowKind, which unchecks the box for 'N'. If the frame is on but all widths are
    // 0, ReadControls has set fKind to 'N' while fOn is still true, and this line keeps the box
    // checked.
    SetCheck(kOn, fOn);
}

// Presence flags and corner letters are not read here, since the click handlers already keep them
// current in the members.
void CFaceFrameTab::ReadControls()
{
    for (int i = 0; i < 4; ++i) {
        fWidths[size_t(i)] = GetEditReal(kParts[i].width);
        fOffsets[size_t(i)] = GetEditReal(kParts[i].offset);
    }
    fThicknessView->ReadValue();
    // Takes the field that is visible for the current radio; the other one may still hold an older
    // value.
    fAllowance = GetEditReal(GetCheck(kRadioH) == 1 ? kAllowanceH : kAllowance);
    // The widths above must be read before this point, because HasFrameWidth judges them. A frame
    // with no usable width is turned into 'N' even though the box is checked.
    fKind = KindFromControls();
    if (!HasFrameWidth())
        fKind = 'N';
}

void CFaceFrameTab::StoreValues()
{
    ReadControls();
    CabinetUnit* unit = Unit();
    if (!unit)
        return;
    CabinetUnit& u = *unit;
    // The sizes, flags and corners below are handed to the unit for kind 'N' too, not just for a
    // frame that is on.
    u.SetFaceFrameKind(fKind);
    // The page has a single thickness field for four values of the unit, so storing makes all four
    // equal.
    const double thickness = fThicknessView->ReadThickness();
    u.SetFaceFrameThicknessV(thickness);
    u.SetFaceFrameThicknessH(thickness);
    u.SetFrontFrameThicknessV(thickness);
    u.SetFrontFrameThicknessH(thickness);
    u.SetFaceFrameWidthTop(fWidths[kTop]);
    u.SetFaceFrameWidthBottom(fWidths[kBottom]);
    u.SetFaceFrameWidthLeft(fWidths[kLeft]);
    u.SetFaceFrameWidthRight(fWidths[kRight]);
    u.SetFaceFrameAllowance(fAllowance);
    u.SetFaceFrameDistanceTop(fOffsets[kTop]);
    u.SetFaceFrameDistanceBottom(fOffsets[kBottom]);
    u.SetFaceFrameDistanceLeft(fOffsets[kLeft]);
    u.SetFaceFrameDistanceRight(fOffsets[kRight]);
    u.SetHasFaceFrameTop(fPresent[kTop]);
    u.SetHasFaceFrameBottom(fPresent[kBottom]);
    u.SetHasFaceFrameLeft(fPresent[kLeft]);
    u.SetHasFaceFrameRight(fPresent[kRight]);
    u.SetFaceFrameCornerTopLeft(fCorners[kTL]);
    u.SetFaceFrameCornerTopRight(fCorners[kTR]);
    u.SetFaceFrameCornerBottomLeft(fCorners[kBL]);
    u.SetFaceFrameCornerBottomRight(fCorners[kBR]);
}

// Returns true after telling the user what is wrong, and false if the frame is off or can be
// built. The size rules come first; the check for a missing board runs only when they raise no
// objection.
bool CFaceFrameTab::HasInputError()
{
    ReadControls();
    if (fKind == 'N')
        return false;
    FaceFrameSizes frame;
    frame.widths = fWidths;
    frame.present = fPresent;
    frame.thickness = fThicknessView->ReadThickness();
    // The document's variant edits a favourite of no unit: no size to judge the opening by.
    const CabinetUnit* unit = Unit();
    // Without a unit, an owner or an outline, width and height are passed as 0 and the board check
    // is skipped.
    const bool sized = unit && GetOwner() && GetOwner()->GetOutline();
    FaceFrameRefusal refusal;
    if (!FaceFrameUnbuildable(frame, sized ? unit->GetWidth() : 0, sized ? unit->GetHeight() : 0, refusal)) {
        // A thickness the unit's boards lack would be cut of no material, with no program.
        if (!sized || !fThicknessView->LacksBoard(frame.thickness))
            return false;
        constexpr int16_t kMsgFrameOfNoBoard = 18369, kMsgFrameOfNoBoardAdvice = 18370;
        refusal.text = TXString::Formatted(GetMessageString(kMsgFrameOfNoBoard).c_str(),
                                           TGSDialog::FormatLengthToRead(frame.thickness).c_str());
        refusal.advice = GetMessageString(kMsgFrameOfNoBoardAdvice);
        // A part of -1 marks a refusal that concerns the thickness rather than one frame part, and
        // it steers the focus below to the thickness field. A part of 2 would lead to the left
        // width instead.
        refusal.part = -1;
    }
    GetOwner()->GetTabbedDialog().SelectTabByPage(this);
    ShowInformAlert(refusal.text, refusal.advice);
    FocusItem(refusal.part < 0 ? int(kThickness) : kParts[refusal.part].width, true);
    return true;
}

// Overwrites any mixed corners with the chosen letter. fKind is not touched here; ReadControls
// derives it from the radios later.
void CFaceFrameTab::OnKindRadio(char letter)
{
    fCorners.fill(letter);
    UpdatePage();
    for (int id : {int(kDadoView), int(kCornerTopLeft), int(kCornerTopRight), int(kCornerBottomLeft),
                   int(kCornerBottomRight)})
        RedrawItem(id, true);
}

// The reverse of OnKindRadio: four equal letters check the matching radio, anything else checks
// 'F'. With all corners at 'V', one click on a corner makes it 'G' and the radio moves to 'F';
// once all four are 'G', the 'G' radio is checked.
void CFaceFrameTab::RadiosFromCorners()
{
    for (int i = 0; i < 3; ++i) {
        const char letter = kKindLetters[i];
        if (fCorners[0] == letter && fCorners[1] == letter && fCorners[2] == letter && fCorners[3] == letter) {
            for (int radio : kKindRadios)
                SetCheck(radio, radio == kKindRadios[i]);
            RedrawItem(kDadoView, true);
            return;
        }
    }
    for (int radio : kKindRadios)
        SetCheck(radio, radio == kRadioF);
}

void CFaceFrameTab::OnHotSpot(int index)
{
    std::vector<int> redraw;
    if (index < 4) {
        fPresent[size_t(index)] = !fPresent[size_t(index)];
        redraw.push_back(kParts[index].picture);
        // A part's two corners change their look with it. Toggling part 0, the top rail, therefore
        // also repaints the top left and top right corners.
        for (const CornerControls& c : kCorners)
            if (c.rail == index || c.stile == index)
                redraw.push_back(c.picture);
    } else {
        // A reference, so the next assignment changes the entry in fCorners itself.
        char& letter = fCorners[size_t(index - 4)];
        letter = NextCornerLetter(letter);
        redraw.push_back(kCorners[index - 4].picture);
    }
    // Runs before the controls are updated, because their enabled and visible states depend on
    // which radio is checked.
    RadiosFromCorners();
    UpdateControls();
    CInsideDialogTab::OnValueChanged();
    // While the frame is on, this puts the focus in the left width field after each click on a
    // part or corner.
    OnShown();
    for (int id : redraw)
        RedrawItem(id, true);
}

void CFaceFrameTab::EnablePageControls(bool enable)
{
    for (int id : kKindPictures)
        EnableItem(id, enable);
    for (int id : kKindRadios)
        EnableItem(id, enable);
    for (const PartControls& p : kParts) {
        EnableItem(p.width, enable);
        EnableItem(p.offset, enable);
        EnableItem(p.picture, enable);
    }
    fThicknessView->EnableControls(enable);
    EnableItem(kAllowance, enable);
    EnableItem(kAllowanceH, enable);
    for (PictureItem* item : fItems)
        EnablePictureItem(item, enable);
    for (PictureItem* item : fKindItems)
        EnablePictureItem(item, enable);
    // Disabling repaints all pictures at once; after enabling, the callers redraw what they need.
    if (!enable)
        RedrawPictures();
}

void CFaceFrameTab::RedrawPictures()
{
    for (int id : kAllPictures)
        RedrawItem(id, true);
}

void CFaceFrameTab::EnableControls(bool enable)
{
    EnableItem(kOn, enable);
    EnablePageControls(enable);
}

void CFaceFrameTab::OnShown()
{
    if (fOn)
        FocusItem(kWidthLeft, true);
}

// Enables everything first and then narrows it down, so the order matters: each later step
// overrides the state set by an earlier one.
void CFaceFrameTab::UpdatePage()
{
    EnableControls(true);
    const bool on = GetCheck(kOn) == 1;
    const bool docDefaults = UsesDocumentDefaults();
    EnablePageControls(on && !docDefaults);
    for (int i = 0; i < 4; ++i)
        EnablePictureItem(fItems[size_t(i)], on);
    // A corner can be clicked only where both its parts exist. With the left stile absent, the top
    // left and bottom left corners are both locked.
    for (int i = 0; i < 4; ++i)
        EnablePictureItem(fItems[size_t(4 + i)],
                          on && fPresent[size_t(kCorners[i].rail)] && fPresent[size_t(kCorners[i].stile)]);
    if (GetCheck(kRadioF) == 1)
        RedrawItem(kDadoView, true);
    const bool h = GetCheck(kRadioH) == 1;
    // Must follow EnablePageControls, which would enable the field again. The allowance is locked
    // for kind 'G'.
    EnableItem(kAllowance, on && GetCheck(kRadioG) != 1 && !docDefaults);
    ShowItem(kAllowance, !h);
    ShowItem(kAllowanceH, h);
    for (int i = 0; i < 4; ++i)
        EnableItem(kParts[i].offset, fPresent[size_t(i)] && on && !docDefaults);
    // Last, so that it wins over the steps above: while document defaults apply, the on/off box
    // and the pictures are locked as well.
    if (docDefaults)
        EnableControls(false);
}

void CFaceFrameTab::OnDocumentDefaultsChanged(bool) { RedrawPictures(); }

// Later tests override earlier ones, so the case with both parts missing has to come last. For
// corner 0 with letter 'V' the result is 22287; without the rail it is 22295, without the stile
// 22292, and without both 22225.
int CFaceFrameTab::CornerBitmap(int corner) const
{
    const CornerControls& c = kCorners[corner];
    const char letter = fCorners[size_t(corner)];
    int bitmap = letter == 'H' ? c.bitmaps[0] : letter == 'V' ? c.bitmaps[1] : letter == 'G' ? c.bitmaps[2] : 22217;
    const bool rail = fPresent[size_t(c.rail)], stile = fPresent[size_t(c.stile)];
    if (!rail)
        bitmap = c.bitmaps[4];
    if (!stile)
        bitmap = c.bitmaps[3];
    if (!rail && !stile)
        bitmap = kBothMissingBitmap;
    return bitmap;
}

void CFaceFrameTab::Draw(CDC* dc)
{
    for (int id : {int(kOffsetMarkLeft), int(kOffsetMarkRight)})
        DrawTransparentBitmap(dc, kOrigin, id, 22280);
    for (int id : {int(kOffsetMarkBottom), int(kOffsetMarkTop)})
        DrawTransparentBitmap(dc, kOrigin, id, 22281);
    for (int i = 0; i < 4; ++i)
        DrawTransparentBitmap(dc, kOrigin, kKindPictures[i], kKindBitmaps[i]);
    DrawTransparentBitmap(dc, kOrigin, kSideView, 20057);
    // The view depends on the radio, not on the corner letters, which is why the handlers that
    // change the radios redraw it.
    DrawTransparentBitmap(dc, kOrigin, kDadoView, GetCheck(kRadioH) == 1 ? 20112 : 20061);
    for (int id : {int(kMarkLeft), int(kMarkRight)})
        DrawTransparentBitmap(dc, kOrigin, id, 22220);
    for (int id : {int(kMarkTop), int(kMarkBottom)})
        DrawTransparentBitmap(dc, kOrigin, id, 22219);
    for (int i = 0; i < 4; ++i)
        DrawTransparentBitmap(dc, kOrigin, kCorners[i].picture, CornerBitmap(i));
    for (int i = 0; i < 4; ++i)
        DrawTransparentBitmap(dc, kOrigin, kParts[i].picture,
                              fPresent[size_t(i)] ? kParts[i].present : kParts[i].absent);
    DrawTransparentBitmap(dc, kOrigin, kFrontPart, 22230);
}

// ---- presets ----

void CFaceFrameTab::WritePreferences(LWFileWriter& writer)
{
    // Takes over edits still in the fields, so the preset matches the screen. A frame without any
    // usable width is therefore written as kind 'N'.
    ReadControls();
    writer.WriteCharValue("FaceFrame", fKind);
    const double thickness = fThicknessView->ReadThickness();
    for (const char* key : kThicknessKeys)
        writer.WriteDimension(key, thickness);
    // The order in which widths and offsets are written, which differs from the part index order;
    // the indices still pick the right key and value.
    const int order[4] = {kTop, kLeft, kRight, kBottom};
    for (int i : order)
        writer.WriteDimension(kWidthKeys[i], fWidths[size_t(i)]);
    writer.WriteDimension("FaceFrameZugabe", fAllowance);
    for (int i : order)
        writer.WriteDimension(kOffsetKeys[i], fOffsets[size_t(i)]);
    for (int i = 0; i < 4; ++i)
        writer.WriteBoolValue(kPresentKeys[i], fPresent[size_t(i)]);
    for (int i = 0; i < 4; ++i)
        writer.WriteCharValue(kCornerKeys[i], fCorners[size_t(i)]);
}

void CFaceFrameTab::ReadPreferences(LWFileReader& reader)
{
    fKind = reader.GetCharDefault("FaceFrame", 0);
    fOn = fKind != 'N';
    fThicknessView->SetThickness(reader.GetDimension(kThicknessKeys[0]));
    for (int i = 0; i < 4; ++i) {
        fWidths[size_t(i)] = reader.GetDimension(kWidthKeys[i]);
        fOffsets[size_t(i)] = reader.GetDimension(kOffsetKeys[i]);
        // A preset lacking these keys yields a part that is present and a corner of kind 'V'.
        fPresent[size_t(i)] = reader.GetBoolDefault(kPresentKeys[i], true);
        fCorners[size_t(i)] = reader.GetCharDefault(kCornerKeys[i], 'V');
    }
    fAllowance = reader.GetDimension("FaceFrameZugabe");
    // Presets can be loaded before the page has a window; then only the members change. Otherwise
    // ShowValues runs first, so that the check box and radios are set before the other controls
    // are adjusted to them.
    if (m_hWnd) {
        ShowValues();
        UpdateControls();
        RedrawPictures();
    }
}
