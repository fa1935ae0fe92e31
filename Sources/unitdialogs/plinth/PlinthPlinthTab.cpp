/*
 * Runs the dialog page that sets up the plinth boards: set-backs, height, thicknesses, gaps,
 * corner states, centre supports and notches. Values travel from the unit into members
 * (LoadFromCabinet), into the controls (ShowValues), back into the members (ReadControls) and on
 * into the unit (StoreValues); presets pass through the same members. The built boards, the corner
 * states and the sides-to-floor choice have no edit field: clicks on the plan pictures change
 * their members directly, and Draw paints from them. Two normalising functions fit each corner
 * state to the two boards that meet there. UpdateControlStates works out what is enabled from the
 * members and from the live controls, and the warnings are computed afresh at each drawing.
 */
#include "unitdialogs/plinth/PlinthPlinthTab.h"

#include <array>
#include <tuple>

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "geometry/Extended2DPoly.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/PlinthModel.h"

namespace {

enum : int16_t { kStrParts = 20185, kStrClickParts = 19452, kStrCentreCount = 19448, kStrGap = 19767 };
// These numbers identify a board towards the unit and the thickness checkers, and View() and
// CheckerIndex() translate them into this page's own objects. They are separate from the Piece
// values, which index kViews.
enum : int16_t { kKindFront = 7, kKindLeft = 37, kKindRight = 38, kKindBack = 39, kKindCentre = 40 };
constexpr int kHelpDefault = 1400;

// One row of control ids for each board. The view's constructor picks its row with kViews[piece],
// so the rows must stay in the numeric order of Piece; a swapped row would tie a view to another
// board's edit field and material button.
struct ViewControls {
    int16_t kind, edit, label, button, warning;
};
// Back, front, left, right, centre.
constexpr ViewControls kViews[5] = {
    {kKindBack, 8268, 9855, 9853, 9573},  {kKindFront, 8271, 9865, 9864, 9578}, {kKindLeft, 8272, 9877, 9876, 9569},
    {kKindRight, 8274, 9889, 9888, 9585}, {kKindCentre, 8269, 9858, 9857, 9575},
};
// The checkers' order: left, back, right, front, centre.
constexpr int16_t kCheckerKinds[5] = {kKindLeft, kKindBack, kKindRight, kKindFront, kKindCentre};

// Finds the slot of a board in fCheckers: kind 7 (front) stands fourth in kCheckerKinds, so it
// gives 3. A kind outside the table gives 0, the slot of the left board, so callers must pass one
// of the five kinds.
int CheckerIndex(int kind)
{
    for (int i = 0; i < 5; ++i)
        if (kCheckerKinds[i] == kind)
            return i;
    return 0;
}

// Corner bitmaps by corner (back-left, back-right, front-right, front-left) and state 0 to 5.
constexpr int kCornerBitmaps[4][6] = {
    {2059, 2057, 2058, 1808, 2061, 2062},
    {1793, 1794, 1795, 2048, 1797, 2050},
    {1818, 2067, 22028, 2048, 1816, 1817},
    {1814, 1811, 22024, 1808, 1812, 1813},
};
// The row order of kCornerBitmaps, this table and the Corner values must agree, because Draw uses
// one index for the picture, the bitmap row and fCorners, and CycleCorner uses the Corner value to
// find the picture to redraw.
constexpr int kCornerPictures[4] = {PlinthPlinthTab::kCornerBackLeft, PlinthPlinthTab::kCornerBackRight,
                                    PlinthPlinthTab::kCornerFrontRight, PlinthPlinthTab::kCornerFrontLeft};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Thickness views and plan items

PlinthMaterialThicknessView::PlinthMaterialThicknessView(DialogTab* tab, CabinetUnit* unit, Piece piece)
    : MaterialThicknessView(PictureItemOwner(tab), unit, ConstructionGroupRef(kViews[piece].kind), kViews[piece].edit,
                            kViews[piece].label, kViews[piece].button, kViews[piece].warning),
      fPiece(piece)
{
}

// Gives the thickness stored in the unit, not the one typed on the page. The checkers and
// StoreValues need both, as the old and the new value, so this answer changes as soon as
// StoreValues has set the new thickness.
double PlinthMaterialThicknessView::GetModelThickness()
{
    // The page can be open without a unit; the stored thickness then counts as 0.
    if (!fUnit)
        return 0;
    switch (fPiece) {
    case kBack: return fUnit->GetPlinthThicknessBack();
    case kFront: return fUnit->GetPlinthThicknessFront();
    case kLeft: return fUnit->GetPlinthThicknessLeft();
    case kRight: return fUnit->GetPlinthThicknessRight();
    case kCentre: return fUnit->GetPlinthThicknessCentre();
    }
    return 0;
}

PlinthTabItem::PlinthTabItem(PlinthPlinthTab* tab, int32_t pictureId) : PictureDialogTabItem(tab, pictureId), fPlinthTab(tab)
{
}

// The plan items keep no state of their own. Each click goes to the page, which changes its
// member, adjusts the corners that depend on it and asks for the redraw.
void SidesToBottomDialogTabItem::OnClick() { fPlinthTab->ToggleSidesToFloor(); }
void BackSideDialogTabItem::OnClick() { fPlinthTab->TogglePiece(PlinthPlinthTab::kBack); }
void FrontSideDialogTabItem::OnClick() { fPlinthTab->TogglePiece(PlinthPlinthTab::kFront); }
void LeftSideDialogTabItem::OnClick() { fPlinthTab->TogglePiece(PlinthPlinthTab::kLeft); }
void RightSideDialogTabItem::OnClick() { fPlinthTab->TogglePiece(PlinthPlinthTab::kRight); }
void LeftBackCornerDialogTabItem::OnClick() { fPlinthTab->CycleCorner(PlinthPlinthTab::kBL); }
void RightBackCornerDialogTabItem::OnClick() { fPlinthTab->CycleCorner(PlinthPlinthTab::kBR); }
void FrontLeftCornerDialogTabItem::OnClick() { fPlinthTab->CycleCorner(PlinthPlinthTab::kFL); }
void FrontRightCornerDialogTabItem::OnClick() { fPlinthTab->CycleCorner(PlinthPlinthTab::kFR); }

// ---------------------------------------------------------------------------------------------
// Page

PlinthPlinthTab::PlinthPlinthTab(PlinthDialogLW* dialog)
    : PlinthDialogTab(kTemplate, dialog),
      fGridChecker(*this),
      fOutline(dialog ? dialog->GetOutline() : nullptr),
      fUnit(dialog ? dialog->GetUnit() : nullptr)
{
    // The five views must exist before LoadFromCabinet at the end of this constructor, which puts
    // thicknesses into them without testing the pointers.
    fBack = std::make_unique<PlinthBackMaterialThicknessView>(this, fUnit);
    fFront = std::make_unique<PlinthFrontMaterialThicknessView>(this, fUnit);
    fLeft = std::make_unique<PlinthLeftMaterialThicknessView>(this, fUnit);
    fRight = std::make_unique<PlinthRightMaterialThicknessView>(this, fUnit);
    fCentre = std::make_unique<PlinthCenterMaterialThicknessView>(this, fUnit);
    BeginMessageMap();
    // These lengths are handled when the field loses the focus, so a half-typed number does not
    // count as a changed value.
    for (int id : {kSetbackBack, kSetbackFront, kHeight, kSetbackLeft, kSetbackRight})
        OnCommandId(id, ui::EN_KILLFOCUS, [this] { OnValueChanged(); });
    for (int id : {kFullKick, kNoFullKick})
        OnCommandId(id, ui::BN_CLICKED, [this] { UpdateControls(); });
    // The count reacts to each change of its text, because the centre thickness and shrink fields
    // become usable as soon as the number is above 0.
    OnCommandId(kCentreCount, ui::EN_CHANGE, [this] { UpdateControls(); });
    for (const ViewControls& v : kViews) {
        // Leaving any one thickness field notifies all five views, not just the view that owns the
        // field.
        OnCommandId(v.edit, ui::EN_KILLFOCUS, [this] {
            for (int kind : kCheckerKinds)
                View(kind)->OnThicknessEdited();
        });
        // Copied by value into the handler, which runs long after this loop and its variables have
        // ended.
        const int16_t kind = v.kind;
        OnCommandId(v.button, ui::BN_CLICKED, [this, kind] { View(kind)->OnChooseMaterial(); });
    }
    LoadFromCabinet(fUnit);
}

PlinthPlinthTab::~PlinthPlinthTab() = default;

// The pointers are borrowed from the page's own members, so they must not be deleted or kept
// longer than the page. The order differs from kCheckerKinds; do not use a position in this array
// as a checker index.
std::array<MaterialThicknessView*, 5> PlinthPlinthTab::AllViews() const
{
    return {fFront.get(), fBack.get(), fLeft.get(), fRight.get(), fCentre.get()};
}

CabinetUnit* PlinthPlinthTab::Unit() const { return fUnit; }

// Returns a borrowed pointer. The centre view is the default branch, so an unknown kind ends up
// there, while CheckerIndex sends it to the left board.
PlinthMaterialThicknessView* PlinthPlinthTab::View(int kind) const
{
    switch (kind) {
    case kKindFront: return fFront.get();
    case kKindBack: return fBack.get();
    case kKindLeft: return fLeft.get();
    case kKindRight: return fRight.get();
    default: return fCentre.get();
    }
}

// Also false when there is no outline at all. Code that must tell "no outline" from "not
// rectangular" tests fOutline as well, as ReadControls does for the notches.
bool PlinthPlinthTab::HasRectangularOutline() const { return fOutline && fOutline->IsRectangular(); }

void PlinthPlinthTab::LoadFromCabinet(CabinetUnit* unit)
{
    // Without a unit the members and views keep what they hold. This function fills members only;
    // the controls show the new values after ShowValues.
    if (!unit)
        return;
    CabinetUnit& u = *unit;
    fSetbackRight = u.GetPlinthSetbackRight();
    fSetbackLeft = u.GetPlinthSetbackLeft();
    fSetbackFront = u.GetPlinthSetbackFront();
    fSetbackBack = u.GetPlinthSetbackBack();
    fHeight = u.GetPlinthHeight();
    fFront->SetThickness(u.GetPlinthThicknessFront());
    fBack->SetThickness(u.GetPlinthThicknessBack());
    fLeft->SetThickness(u.GetPlinthThicknessLeft());
    fRight->SetThickness(u.GetPlinthThicknessRight());
    fCentre->SetThickness(u.GetPlinthThicknessCentre());
    fGapLeft = u.GetPlinthGapLeft();
    fGapRight = u.GetPlinthGapRight();
    fGapTop = u.GetPlinthGapTop();
    fGapBottom = u.GetPlinthGapBottom();
    fOrthogonal = u.HasPlinthBottomVertical();
    fFrontBuilt = u.HasPlinthBuildFront();
    fBackBuilt = u.HasPlinthBuildBack();
    fRightBuilt = u.HasPlinthBuildRight();
    fLeftBuilt = u.HasPlinthBuildLeft();
    fCorners[kBL] = u.GetPlinthCornerBackLeft();
    fCorners[kBR] = u.GetPlinthCornerBackRight();
    fCorners[kFL] = u.GetPlinthCornerFrontLeft();
    fCorners[kFR] = u.GetPlinthCornerFrontRight();
    // The centre shrink lives in the record of the plinth model rather than in the unit, so
    // without a model the member keeps its earlier value.
    if (const PlinthModel* model = u.GetPlinthModel())
        fCentreShrink = model->GetRecord()->GetCenterShrink();
    // The sides can run to the floor only if both bottom corners are of kind 'S'. If one differs,
    // the choice is cleared and UpdateControlStates disables its picture, so that a click cannot
    // turn it on.
    if (u.GetCornerKindBottomLeft() == 'S' && u.GetCornerKindBottomRight() == 'S') {
        fSidesToFloor = u.HasSidesToBottom();
        fSidesToFloorUnavailable = false;
    } else {
        fSidesToFloor = false;
        fSidesToFloorUnavailable = true;
    }
    fFullKick = u.HasPlinthOverSides();
    fCentreCount = u.GetPlinthCentreCount();
    fNotchFront = u.GetPlinthNotchFront();
    fNotchBack = u.GetPlinthNotchBack();
    fNotchFrontHeight = u.GetPlinthNotchFrontHeight();
    fNotchBackHeight = u.GetPlinthNotchBackHeight();
}

bool PlinthPlinthTab::InitDialog()
{
    if (fOutline && (fOutline->IsRectangular() || fOutline->GetKind() == 0)) {
        // A plinth under a rectangular case always stands as the case does.
        if (fUnit && fUnit->GetPlinthModel())
            fUnit->SetHasPlinthBottomVertical(false);
        // Has to be set before the help items are registered below. Draw and UpdateControlStates
        // read the same flag to leave out the pictures and hide the two radio buttons.
        fOrthogonalHidden = true;
    }
    SetHelpTextItem(-1, kHelpDefault);
    // The first entry names its type so that the list has one; the braced entries after it convert
    // to the same pair. Several controls share a help number, for example the five thickness
    // fields.
    for (auto [control, help] : {std::pair<int, int>{kSetbackBack, 5706}, {kSetbackFront, 5718}, {kSetbackLeft, 5725},
                                 {kSetbackRight, 5730}, {int(kCornerBackLeft), 5711}, {int(kCornerBackRight), 5713},
                                 {int(kCornerFrontLeft), 5712}, {int(kCornerFrontRight), 5714}, {kHeight, 5723},
                                 {kThicknessFront, 5716}, {kThicknessLeft, 5716}, {kThicknessRight, 5716},
                                 {kThicknessBack, 5716}, {kThicknessCentre, 5716}, {10016, 5716},
                                 {int(kSidesToFloor), 5731}, {int(kPieceLeft), 5724}, {int(kPieceRight), 5729},
                                 {int(kPieceFront), 5717}, {int(kPieceBack), 5705}, {kCentreCount, 5708},
                                 {kCentreCountLabel, 5708}, {kFullKickPicture, 5728}, {kNoFullKickPicture, 5728},
                                 {kFullKick, 5728}, {kNoFullKick, 5728}, {kGapTop, 5722}, {kGapBottom, 5719},
                                 {kGapLeft, 5720}, {kGapRight, 5721}})
        AddHelpItem(control, help, -1, true);
    // The side view and the notch fields get help only under a rectangular outline, the same
    // condition under which Draw paints the side view.
    if (HasRectangularOutline())
        for (auto [control, help] : {std::pair<int, int>{kSideView, 5704}, {kNotchFrontDepth, 5702},
                                     {kNotchBackDepth, 5700}, {kNotchFrontHeight, 5703}, {kNotchBackHeight, 5701}})
            AddHelpItem(control, help, -1, true);
    if (!fOrthogonalHidden)
        for (auto [control, help] : {std::pair<int, int>{kOrthogonalPicture, 5707}, {kCentreShrinkPicture, 5710},
                                     {kCentreShrink, 5709}})
            AddHelpItem(control, help, -1, true);

    // Slot i means the same board in kCheckerKinds, fCheckers and fThicknessItems.
    // UpdateControlStates relies on this when it enables the warning of board i, and CheckerIndex
    // when it looks up a checker.
    for (int i = 0; i < 5; ++i) {
        const int16_t kind = kCheckerKinds[i];
        fThicknessItems[i] = fCheckers[i].CreateDialogTabItem(this, View(kind)->GetWarningPictureId());
        AddPictureItem(fThicknessItems[i]);
    }
    fSidesToFloorItem = new SidesToBottomDialogTabItem(this, kSidesToFloor);
    AddPictureItem(fSidesToFloorItem);
    // The order within this array is free, since the items are enabled and disabled as a group and
    // each one knows its own picture and action.
    fPlanItems[0] = new BackSideDialogTabItem(this, kPieceBack);
    fPlanItems[1] = new FrontSideDialogTabItem(this, kPieceFront);
    fPlanItems[2] = new LeftSideDialogTabItem(this, kPieceLeft);
    fPlanItems[3] = new RightSideDialogTabItem(this, kPieceRight);
    fPlanItems[4] = new RightBackCornerDialogTabItem(this, kCornerBackRight);
    fPlanItems[5] = new LeftBackCornerDialogTabItem(this, kCornerBackLeft);
    fPlanItems[6] = new FrontLeftCornerDialogTabItem(this, kCornerFrontLeft);
    fPlanItems[7] = new FrontRightCornerDialogTabItem(this, kCornerFrontRight);
    for (PictureItem* item : fPlanItems)
        AddPictureItem(item);
    // The positions matter here: UpdateControlStates addresses 0 and 1 as the full-kick pair and 2
    // and 3 as the orthogonal pair. Each item gets its picture, then the radio button it stands
    // for, then the opposite one.
    fRadioItems[0] = new RadioPictureDialogTabItem(this, kFullKickPicture, kFullKick, kNoFullKick);
    fRadioItems[1] = new RadioPictureDialogTabItem(this, kNoFullKickPicture, kNoFullKick, kFullKick);
    fRadioItems[2] = new RadioPictureDialogTabItem(this, kNotOrthogonalPicture, kNotOrthogonal, kOrthogonal);
    fRadioItems[3] = new RadioPictureDialogTabItem(this, kOrthogonalPicture, kOrthogonal, kNotOrthogonal);
    for (PictureItem* item : fRadioItems)
        AddPictureItem(item);
    for (MaterialThicknessView* view : AllViews())
        view->SetupButton();
    fGridItem = fGridChecker.CreateItem(this, kGridWarning);
    AddPictureItem(fGridItem);
    // The move is relative. Without this flag a second InitDialog on the same page would push the
    // pictures another 2 units to the side.
    if (fFirstSetup) {
        for (int id : {kPieceBack, kPieceFront, kPieceLeft, kPieceRight, kCornerBackRight, kCornerFrontRight})
            MoveItemBy(id, 2, 0);
        fFirstSetup = false;
    }
    SetItemTextById(kStrParts, kPartsGroup);
    SetItemTextById(kStrClickParts, kPartsText);
    SetItemTextById(kStrCentreCount, kCentreCountLabel);
    SetItemTextById(kStrGap, kGapGroup);
    FocusItem(kThicknessFront, true);
    return false;
}

// ---- corner rules ----

int16_t PlinthPlinthTab::NormalizeFrontCorner(int16_t state, bool side, bool front)
{
    // The steps run in order and later ones overrule earlier ones. With both boards the result is
    // 1, 2, 4 or 5, since 3 becomes 4 and 0 becomes 1; with the front board alone it is 4 or 5;
    // with the side board alone it is 2; with neither it is 0. State 1 with the side removed, for
    // example, becomes 4.
    if (state == 3)
        state = 4;
    if (front && state == 0)
        state = 1;
    if (!side && state != 4 && state != 5)
        state = 4;
    // This must follow the step above, which turns a corner without a side board into 4 or 5 even
    // if the front board is missing too.
    if (!front && !side)
        state = 0;
    if (!front && side)
        state = 2;
    return state;
}

int16_t PlinthPlinthTab::NormalizeBackCorner(int16_t state, bool side, bool back)
{
    // Unlike at the front, state 3 is allowed here. With both boards 1 to 5 stay as they are and 0
    // becomes 1; with the side board alone the result is 2 or 3; with the back board alone it is 4
    // or 5; with neither it is 0.
    if (side && state == 0)
        state = 1;
    if (!back && state != 2 && state != 3)
        state = 2;
    if (!side && state != 4 && state != 5)
        state = 4;
    // Has to come last: with neither board the steps above have already produced 4 or 5, and this
    // turns it into the empty corner.
    if (!side && !back)
        state = 0;
    return state;
}

int16_t PlinthPlinthTab::NextCornerState(int16_t state)
{
    // Goes round 1, 2, 3, 4, 5 and back to 1; state 0 also starts at 1. The result takes no
    // account of the boards, so callers pass it through the matching normalising function before
    // they store it.
    switch (state) {
    case 1: return 2;
    case 2: return 3;
    case 3: return 4;
    case 4: return 5;
    default: return 1;
    }
}

int PlinthPlinthTab::CornerBitmap(int corner, int16_t state)
{
    // A state read from a preset can be any short number, and with both boards built the
    // normalising functions let a value above 5 through. The test keeps such a value from indexing
    // outside the table; 0 then means no bitmap.
    if (corner < 0 || corner > 3 || state < 0 || state > 5)
        return 0;
    return kCornerBitmaps[corner][state];
}

void PlinthPlinthTab::RedrawCorners()
{
    for (int id : kCornerPictures)
        RedrawItem(id, true);
}

// Flips one board and then fits the two corners at its ends to the new set of boards. An earlier
// corner choice is not remembered: with front and left built and the front-left corner at 1,
// removing the left board gives 4, and putting it back leaves 4, because 4 is also valid with both
// boards.
void PlinthPlinthTab::TogglePiece(Piece piece)
{
    switch (piece) {
    case kLeft:
        fLeftBuilt = !fLeftBuilt;
        fCorners[kFL] = NormalizeFrontCorner(fCorners[kFL], fLeftBuilt, fFrontBuilt);
        fCorners[kBL] = NormalizeBackCorner(fCorners[kBL], fLeftBuilt, fBackBuilt);
        RedrawItem(kPieceLeft, true);
        break;
    case kRight:
        fRightBuilt = !fRightBuilt;
        fCorners[kFR] = NormalizeFrontCorner(fCorners[kFR], fRightBuilt, fFrontBuilt);
        fCorners[kBR] = NormalizeBackCorner(fCorners[kBR], fRightBuilt, fBackBuilt);
        RedrawItem(kPieceRight, true);
        break;
    case kFront:
        fFrontBuilt = !fFrontBuilt;
        fCorners[kFL] = NormalizeFrontCorner(fCorners[kFL], fLeftBuilt, fFrontBuilt);
        fCorners[kFR] = NormalizeFrontCorner(fCorners[kFR], fRightBuilt, fFrontBuilt);
        RedrawItem(kPieceFront, true);
        break;
    case kBack:
        fBackBuilt = !fBackBuilt;
        fCorners[kBR] = NormalizeBackCorner(fCorners[kBR], fRightBuilt, fBackBuilt);
        fCorners[kBL] = NormalizeBackCorner(fCorners[kBL], fLeftBuilt, fBackBuilt);
        RedrawItem(kPieceBack, true);
        break;
    }
    // The board's own picture was redrawn above. The corners are redrawn as a group after their
    // states are final, so the plan does not show a corner that no longer fits its boards.
    RedrawCorners();
    UpdateControls();
    OnValueChanged();
}

// Advances the corner and then normalises it, so that states the boards do not allow are skipped.
// At the front with both boards, a click on 2 goes to 3 and from there to 4; with the front board
// alone, 5 goes to 1 and back to 4, so clicks switch between 4 and 5.
void PlinthPlinthTab::CycleCorner(Corner corner)
{
    switch (corner) {
    case kBL:
        fCorners[kBL] = NormalizeBackCorner(NextCornerState(fCorners[kBL]), fLeftBuilt, fBackBuilt);
        break;
    case kBR:
        fCorners[kBR] = NormalizeBackCorner(NextCornerState(fCorners[kBR]), fRightBuilt, fBackBuilt);
        break;
    case kFL:
        fCorners[kFL] = NormalizeFrontCorner(NextCornerState(fCorners[kFL]), fLeftBuilt, fFrontBuilt);
        fCorners[kBL] = NormalizeBackCorner(fCorners[kBL], fLeftBuilt, fBackBuilt);
        break;
    case kFR:
        fCorners[kFR] = NormalizeFrontCorner(NextCornerState(fCorners[kFR]), fRightBuilt, fFrontBuilt);
        fCorners[kBR] = NormalizeBackCorner(fCorners[kBR], fRightBuilt, fBackBuilt);
        break;
    }
    RedrawItem(kCornerPictures[corner], true);
    UpdateControls();
    OnValueChanged();
}

void PlinthPlinthTab::ToggleSidesToFloor()
{
    // The full-kick choice, the notch fields and the grid check depend on this flag, so the
    // controls are updated after the change.
    fSidesToFloor = !fSidesToFloor;
    RedrawItem(kSidesToFloor, true);
    UpdateControls();
}

// ---- checks ----

bool PlinthPlinthTab::GridCheck()
{
    // True means there is nothing to warn about, which also holds when the sides do not reach the
    // floor or no unit is there.
    if (!fSidesToFloor || !fUnit)
        return true;
    // The height comes from the edit field and not from fHeight, so the warning follows what is
    // typed even before ReadControls has run. The checker must be filled anew before each
    // question, because it answers from the values given here.
    fGridChecker.Fill(fUnit->HasHoleRow32(), fUnit->HasPlinthHoleRow(), GetEditReal(kHeight),
                      fUnit->GetGridStartOffset(), fUnit->GetBottomBoardThickness());
    return fGridChecker.IsOnGrid();
}

void PlinthPlinthTab::SetPlinthHeight(double height)
{
    // Writes the edit field only; fHeight follows at the next ReadControls. The warning is redrawn
    // because GridCheck reads this same field.
    SetEditReal(kHeight, height, true);
    RedrawItem(kGridWarning, true);
    OnValueChanged();
}

bool PlinthPlinthTab::ThicknessCheck(int kind)
{
    // Sets up the checker with the stored and the typed thickness on each call, so the answer is
    // never left over from an earlier entry. True means that the thickness is unavailable, the
    // opposite sense to GridCheck, where true means all is well.
    MaterialStaerkeChecker& checker = fCheckers[CheckerIndex(kind)];
    PlinthMaterialThicknessView* view = View(kind);
    checker.Init(fUnit, view->GetModelThickness(), view->ReadThickness(), kind);
    return checker.IsThicknessUnavailable();
}

bool PlinthPlinthTab::HasInputError()
{
    // A plinth below the floor raises nothing: its pieces would be cut to a negative height.
    constexpr int16_t kMsgPlinthBelowFloor = 18365, kMsgPlinthBelowFloorAdvice = 18366;
    // Brings fHeight up to the typed value before it is tested. A height of 0 passes, because a
    // plinth may be absent.
    ReadControls();
    if (fHeight < 0) {
        ShowInformAlert(TXString::Formatted(GetMessageString(kMsgPlinthBelowFloor).c_str(),
                                            TGSDialog::FormatLengthToRead(fHeight).c_str()),
                        GetMessageString(kMsgPlinthBelowFloorAdvice));
        FocusItem(kHeight, true);
        return true;
    }
    // A cancel is noted but does not end the loop, so the remaining boards still get their check
    // and, if needed, their dialog. The caller gets one answer for all five at the end.
    bool cancelled = false;
    for (int kind : {kKindFront, kKindLeft, kKindRight, kKindBack, kKindCentre}) {
        MaterialStaerkeChecker& checker = fCheckers[CheckerIndex(kind)];
        PlinthMaterialThicknessView* view = View(kind);
        checker.Init(fUnit, view->GetModelThickness(), view->ReadThickness(), kind);
        // The dialog opens only for a board that needs a choice, and its result 2 counts as a
        // cancel.
        if (checker.NeedsBoardChoice() && checker.RunBoardDialog(this) == 2)
            cancelled = true;
    }
    return cancelled;
}

bool PlinthPlinthTab::HasPlinth() const
{
    // One board, one centre support or plinth fittings are enough. A height alone is not: 100 with
    // no boards, supports or fittings counts as a plinth only if the sides run to the floor. The
    // height and the count are those of the last load or read, not the text being typed.
    const bool levellers = fPlinthDialog && fPlinthDialog->HasPlinthFittings();
    return fFrontBuilt || fBackBuilt || fLeftBuilt || fRightBuilt || (fHeight > 0 && fSidesToFloor) || levellers ||
           fCentreCount > 0;
}

// ---- drawing and enabling ----

void PlinthPlinthTab::Draw(CDC* dc)
{
    const bool rectangular = HasRectangularOutline();
    if (rectangular)
        DrawTransparentBitmap(dc, kOrigin, kSideView, 22271);
    // The warnings are worked out again here from the edit fields. Redrawing a warning's picture
    // is therefore enough to make it appear or vanish; no flag has to be kept in step.
    for (int kind : kCheckerKinds)
        if (ThicknessCheck(kind))
            DrawTransparentBitmap(dc, kOrigin, View(kind)->GetWarningPictureId(), MaterialStaerkeChecker::kWarningBitmap);
    DrawTransparentBitmap(dc, kOrigin, kSidesToFloor, fSidesToFloor ? 18135 : 1787);
    DrawTransparentBitmap(dc, kOrigin, 10012, 1819);
    if (!GridCheck())
        DrawTransparentBitmap(dc, kOrigin, kGridWarning, 2438);
    DrawTransparentBitmap(dc, kOrigin, kPieceBack, fBackBuilt ? 1790 : 1792);
    DrawTransparentBitmap(dc, kOrigin, kPieceFront, fFrontBuilt ? 1799 : 1800);
    DrawTransparentBitmap(dc, kOrigin, kPieceLeft, fLeftBuilt ? 1801 : 1802);
    DrawTransparentBitmap(dc, kOrigin, kPieceRight, fRightBuilt ? 1803 : 1804);
    for (int c = 0; c < 4; ++c)
        DrawTransparentBitmap(dc, kOrigin, kCornerPictures[c], CornerBitmap(c, fCorners[c]));
    DrawTransparentBitmap(dc, kOrigin, kFullKickPicture, 18149);
    DrawTransparentBitmap(dc, kOrigin, kNoFullKickPicture, 18150);
    for (auto [control, bitmap] : {std::pair{10014, 20092}, {10009, 1820}, {10008, 2076}, {10007, 1821},
                                   {10011, 2077}, {10017, 1789}, {10016, 1788}, {int(kCentreShrinkPicture), 31382}})
        DrawTransparentBitmap(dc, kOrigin, control, bitmap);
    if (!fOrthogonalHidden) {
        DrawTransparentBitmap(dc, kOrigin, kNotOrthogonalPicture, 18165);
        DrawTransparentBitmap(dc, kOrigin, kOrthogonalPicture, 18166);
    }
}

void PlinthPlinthTab::EnableControls(bool enable)
{
    // Switches the controls as a block, without regard to the boards built. UpdateControlStates
    // starts from the enabled block and narrows it down, so calling this with true on its own
    // would open fields that do not apply.
    for (int id : {kSetbackRight, kSetbackLeft, kSetbackFront, kSetbackBack, kHeight, kCentreCount, kGapLeft, kGapTop,
                   kGapRight, kGapBottom, kNoFullKick, kFullKick, kNotchFrontHeight, kNotchBackHeight,
                   kNotchFrontDepth, kNotchBackDepth})
        EnableItem(id, enable);
    for (MaterialThicknessView* view : AllViews())
        view->EnableControls(enable);
    EnablePictureItem(fSidesToFloorItem, enable);
    for (PictureItem* item : fRadioItems)
        EnablePictureItem(item, enable);
    for (PictureItem* item : fPlanItems)
        EnablePictureItem(item, enable);
}

void PlinthPlinthTab::UpdateControlStates()
{
    // Everything starts enabled and the steps below take away what does not apply. The order
    // counts: later steps overrule earlier ones for the same control.
    EnableControls(true);
    ShowItem(kNotOrthogonal, !fOrthogonalHidden);
    ShowItem(kOrthogonal, !fOrthogonalHidden);
    EnableItem(kNotOrthogonal, !fOrthogonalHidden);
    EnableItem(kOrthogonal, !fOrthogonalHidden);
    // The set-back of a missing front or back board has no meaning, so its field follows the
    // board. A full kick disables the front field again further down.
    EnableItem(kSetbackFront, fFrontBuilt);
    EnableItem(kSetbackBack, fBackBuilt);
    fFront->EnableControls(fFrontBuilt);
    fBack->EnableControls(fBackBuilt);
    fLeft->EnableControls(fLeftBuilt);
    fRight->EnableControls(fRightBuilt);
    EnablePictureItem(fRadioItems[2], !fOrthogonalHidden);
    EnablePictureItem(fRadioItems[3], !fOrthogonalHidden);
    EnablePictureItem(fSidesToFloorItem, !fSidesToFloorUnavailable);
    // The warning picture can be clicked only while the check fails; the same goes for the
    // thickness warnings in the loop below.
    EnablePictureItem(fGridItem, !GridCheck());
    for (int i = 0; i < 5; ++i) {
        RedrawItem(View(kCheckerKinds[i])->GetWarningPictureId(), true);
        EnablePictureItem(fThicknessItems[i], ThicknessCheck(kCheckerKinds[i]));
    }
    EnableItem(kNoFullKick, fSidesToFloor);
    EnablePictureItem(fRadioItems[1], fSidesToFloor);
    // A full kick needs sides that reach the floor. The radio buttons are reset here, before
    // GetCheck reads them below; otherwise a leftover check would still open the gap fields and
    // force the front corners.
    if (!fSidesToFloor) {
        SetCheck(kFullKick, false);
        SetCheck(kNoFullKick, true);
    }
    bool notches = fSidesToFloor && HasRectangularOutline();
    // A single 'G' among the four corner kinds rules the notches out, even with a rectangular
    // outline and the sides on the floor.
    if (notches && fUnit)
        for (char kind : {fUnit->GetCornerKindBottomLeft(), fUnit->GetCornerKindTopLeft(),
                          fUnit->GetCornerKindBottomRight(), fUnit->GetCornerKindTopRight()})
            if (kind == 'G')
                notches = false;
    for (int id : {kNotchFrontDepth, kNotchBackDepth, kNotchFrontHeight, kNotchBackHeight}) {
        EnableItem(id, notches);
        // Under an outline that is not rectangular the fields are hidden. Without any outline they
        // stay visible but disabled, and ReadControls leaves their values alone.
        if (fOutline && !fOutline->IsRectangular())
            ShowItem(id, false);
    }
    EnableItem(kFullKick, fSidesToFloor);
    EnablePictureItem(fRadioItems[0], fSidesToFloor);
    const bool fullKick = GetCheck(kFullKick) == 1;
    // A full kick fixes both front corners at 5, whatever the user or a preset had chosen, and
    // leaves the front set-back without effect on this page. Turning the full kick off does not
    // bring the earlier corner states back.
    if (fullKick) {
        EnableItem(kSetbackFront, false);
        fCorners[kFL] = 5;
        fCorners[kFR] = 5;
        RedrawItem(kCornerFrontLeft, true);
        RedrawItem(kCornerFrontRight, true);
    }
    // The side gaps open only if the bottom's front distance is exactly 0; even 0.5 keeps them
    // disabled. Without a unit they stay disabled too, while the top and bottom gaps depend on the
    // full kick alone.
    const bool noFrontDistance = fUnit && fUnit->GetBottomDistanceFront() == 0;
    EnableItem(kGapLeft, fullKick && noFrontDistance);
    EnableItem(kGapRight, fullKick && noFrontDistance);
    EnableItem(kGapTop, fullKick);
    EnableItem(kGapBottom, fullKick);
    // Only under a full kick do the side set-backs depend on their boards. Otherwise they stay
    // enabled from the first step, even for a side that is not built.
    if (fullKick) {
        EnableItem(kSetbackRight, fRightBuilt);
        EnableItem(kSetbackLeft, fLeftBuilt);
    }
    // Reads the field and not fCentreCount, which still holds the old number while the user types.
    const bool supports = GetItemInt(kCentreCount) > 0;
    fCentre->EnableControls(supports);
    EnableItem(kCentreShrink, supports);
    // Must stay the last step, since the lines above enable controls one by one and would undo it.
    if (fPlinthDialog && fPlinthDialog->UsesDocumentPreset())
        EnableControls(false);
}

// ---- values ----

void PlinthPlinthTab::ShowValues()
{
    {
        // Plain lengths: a plinth may stand out in front of the case (a negative set-back).
        UpdatingGuard guard(this);
        SetEditReal(kSetbackRight, fSetbackRight, true);
        SetEditReal(kSetbackLeft, fSetbackLeft, true);
        SetEditReal(kSetbackFront, fSetbackFront, true);
        SetEditReal(kSetbackBack, fSetbackBack, true);
        SetEditReal(kHeight, fHeight, true);
        for (MaterialThicknessView* view : AllViews())
            view->ShowValue();
        SetEditReal(kGapLeft, fGapLeft, true);
        SetEditReal(kGapRight, fGapRight, true);
        SetEditReal(kGapTop, fGapTop, true);
        SetEditReal(kGapBottom, fGapBottom, true);
        SetCheck(kNotOrthogonal, !fOrthogonal);
        SetCheck(kOrthogonal, fOrthogonal);
        // Boards and corners may come from a unit or a preset in combinations that do not fit.
        // Adjusting the states here means that the plan is drawn, and the unit written, with
        // corners that match the boards.
        fCorners[kFL] = NormalizeFrontCorner(fCorners[kFL], fLeftBuilt, fFrontBuilt);
        fCorners[kFR] = NormalizeFrontCorner(fCorners[kFR], fRightBuilt, fFrontBuilt);
        fCorners[kBL] = NormalizeBackCorner(fCorners[kBL], fLeftBuilt, fBackBuilt);
        fCorners[kBR] = NormalizeBackCorner(fCorners[kBR], fRightBuilt, fBackBuilt);
        SetCheck(kFullKick, fFullKick);
        SetCheck(kNoFullKick, !fFullKick);
        SetItemInt(kCentreCount, fCentreCount);
        SetEditReal(kNotchFrontDepth, fNotchFront, true);
        SetEditReal(kNotchBackDepth, fNotchBack, true);
        SetEditReal(kNotchFrontHeight, fNotchFrontHeight, true);
        SetEditReal(kNotchBackHeight, fNotchBackHeight, true);
        SetEditReal(kCentreShrink, fCentreShrink, true);
    }
    // Comes after the fields are filled, because the enabling rules read the full-kick button, the
    // centre count, the height and the thicknesses from the controls. The guard has ended with its
    // block by then.
    UpdateControls();
}

void PlinthPlinthTab::ReadControls()
{
    // Covers the values that have a field or a button. The built boards, the corners and the
    // sides-to-floor choice are not read, because clicks have already changed their members.
    fSetbackRight = GetEditReal(kSetbackRight);
    fSetbackLeft = GetEditReal(kSetbackLeft);
    fSetbackFront = GetEditReal(kSetbackFront);
    fSetbackBack = GetEditReal(kSetbackBack);
    fHeight = GetEditReal(kHeight);
    for (MaterialThicknessView* view : AllViews())
        view->ReadValue();
    fGapLeft = GetEditReal(kGapLeft);
    fGapRight = GetEditReal(kGapRight);
    fGapTop = GetEditReal(kGapTop);
    fGapBottom = GetEditReal(kGapBottom);
    fOrthogonal = GetCheck(kOrthogonal) == 1;
    // The second condition keeps a checked button from counting once the sides no longer reach the
    // floor.
    fFullKick = GetCheck(kFullKick) == 1 && fSidesToFloor;
    const long count = GetItemInt(kCentreCount);
    // The limits keep the count within 16 bits: -3 becomes 0 and 40000 becomes 32767. A bare cast
    // would turn 40000 into -25536.
    fCentreCount = int16_t(count < 0 ? 0 : count > 32767 ? 32767 : count);
    // Without an outline (the document's favourite) the notch fields cannot be edited: the favourite's
    // notches stay as read, so that saving it does not clear them.
    if (HasRectangularOutline()) {
        fNotchFront = GetEditReal(kNotchFrontDepth);
        fNotchBack = GetEditReal(kNotchBackDepth);
        fNotchFrontHeight = GetEditReal(kNotchFrontHeight);
        fNotchBackHeight = GetEditReal(kNotchBackHeight);
    } else if (fOutline) {
        // An outline that is not rectangular cannot have notches, so values left from a preset or
        // the unit are cleared.
        fNotchFront = fNotchBack = fNotchFrontHeight = fNotchBackHeight = 0;
    }
    fCentreShrink = GetEditReal(kCentreShrink);
}

void PlinthPlinthTab::StoreValues()
{
    // Takes in what was typed last, even if the field still has the focus. Without a unit the
    // members are updated and nothing more is stored.
    ReadControls();
    if (!fUnit)
        return;
    CabinetUnit& u = *fUnit;
    u.SetPlinthSetbackRight(fSetbackRight);
    u.SetPlinthSetbackLeft(fSetbackLeft);
    u.SetPlinthSetbackFront(fSetbackFront);
    u.SetPlinthSetbackBack(fSetbackBack);
    u.SetPlinthHeight(fHeight);
    // This loop must run before the thickness setters below, because GetModelThickness reads the
    // unit. With 16 stored and 19 typed it passes 16 and 19; after the setters it would pass 19
    // twice and the change could no longer be seen.
    for (int kind : {kKindFront, kKindBack, kKindLeft, kKindRight, kKindCentre}) {
        PlinthMaterialThicknessView* view = View(kind);
        u.UpdateMaterialThickness(view->GetModelThickness(), view->ReadThickness(), ConstructionGroupRef(int16_t(kind)));
    }
    u.SetPlinthThicknessFront(fFront->ReadThickness());
    u.SetPlinthThicknessBack(fBack->ReadThickness());
    u.SetPlinthThicknessLeft(fLeft->ReadThickness());
    u.SetPlinthThicknessRight(fRight->ReadThickness());
    u.SetPlinthThicknessCentre(fCentre->ReadThickness());
    u.SetHasPlinthBottomVertical(fOrthogonal);
    u.SetHasPlinthBuildFront(fFrontBuilt);
    u.SetHasPlinthBuildBack(fBackBuilt);
    u.SetHasPlinthBuildLeft(fLeftBuilt);
    u.SetHasPlinthBuildRight(fRightBuilt);
    u.SetPlinthCornerBackLeft(fCorners[kBL]);
    u.SetPlinthCornerBackRight(fCorners[kBR]);
    u.SetPlinthCornerFrontLeft(fCorners[kFL]);
    u.SetPlinthCornerFrontRight(fCorners[kFR]);
    u.SetHasSidesToBottom(fSidesToFloor);
    // Only the "on" case writes the corner kinds. Switching the choice off leaves them as they
    // are, since this page does not know which other kind would be wanted.
    if (fSidesToFloor) {
        u.SetCornerKindBottomLeft('S');
        u.SetCornerKindBottomRight('S');
    }
    u.SetHasPlinthOverSides(fFullKick);
    u.SetPlinthCentreCount(fCentreCount);
    u.SetPlinthGapLeft(fGapLeft);
    u.SetPlinthGapRight(fGapRight);
    u.SetPlinthGapTop(fGapTop);
    u.SetPlinthGapBottom(fGapBottom);
    if (HasRectangularOutline() && fSidesToFloor) {
        // A notch needs a height: a depth of 50 with a height of 0 is stored as depth 0. The
        // members keep the typed depth, so the field does not change.
        u.SetPlinthNotchFront(fNotchFrontHeight > 0 ? fNotchFront : 0);
        u.SetPlinthNotchBack(fNotchBackHeight > 0 ? fNotchBack : 0);
        u.SetPlinthNotchFrontHeight(fNotchFrontHeight);
        u.SetPlinthNotchBackHeight(fNotchBackHeight);
    } else {
        // Without a rectangular outline or with sides that stop above the floor, old notches in
        // the unit are removed rather than left behind unseen.
        u.SetPlinthNotchFront(0);
        u.SetPlinthNotchBack(0);
        u.SetPlinthNotchFrontHeight(0);
        u.SetPlinthNotchBackHeight(0);
    }
    // Without a plinth model there is no record to hold the centre shrink, and the typed value is
    // not stored.
    if (PlinthModel* model = u.GetPlinthModel())
        model->GetRecord()->SetCenterShrink(fCentreShrink);
}

// ---- presets ----

void PlinthPlinthTab::WritePreferences(LWFileWriter& writer)
{
    // The preset gets what the page shows now, including changes not yet stored in the unit. The
    // key names are the file format shared with ReadPreferences: renaming one on either side makes
    // the reader fall back to its default.
    ReadControls();
    writer.WriteDimension("RuecksprungRechts", fSetbackRight);
    writer.WriteDimension("RuecksprungLinks", fSetbackLeft);
    writer.WriteDimension("RuecksprungVorne", fSetbackFront);
    writer.WriteDimension("RuecksprungHinten", fSetbackBack);
    writer.WriteDimension("Hoehe", fHeight);
    writer.WriteDimension("PlattenstaerkeF", fFront->ReadThickness());
    writer.WriteDimension("PlattenstaerkeB", fBack->ReadThickness());
    writer.WriteDimension("PlattenstaerkeL", fLeft->ReadThickness());
    writer.WriteDimension("PlattenstaerkeR", fRight->ReadThickness());
    writer.WriteDimension("PlattenstaerkeC", fCentre->ReadThickness());
    writer.WriteBool("BodenSenkrecht", fOrthogonal);
    writer.WriteBool("SidesToBottom", fSidesToFloor);
    writer.WriteDimension("CornerFrontLeft", fCorners[kFL]);
    writer.WriteDimension("CornerFrontRight", fCorners[kFR]);
    writer.WriteDimension("CornerBackLeft", fCorners[kBL]);
    writer.WriteDimension("CornerBackRight", fCorners[kBR]);
    writer.WriteBool("BuildFront", fFrontBuilt);
    writer.WriteBool("BuildLeft", fLeftBuilt);
    writer.WriteBool("BuildRight", fRightBuilt);
    writer.WriteBool("BuildBack", fBackBuilt);
    writer.WriteDimension("GapLeft", fGapLeft);
    writer.WriteDimension("GapRight", fGapRight);
    writer.WriteDimension("GapTop", fGapTop);
    writer.WriteDimension("GapBottom", fGapBottom);
    writer.WriteBool("PlinthOverSides", fFullKick);
    writer.WriteInt("CenterCnt", fCentreCount);
    writer.WriteDimension("AusklinkungVorne", fNotchFront);
    writer.WriteDimension("AusklinkungHinten", fNotchBack);
    writer.WriteDimension("AusklinkungVorneHoehe", fNotchFrontHeight);
    writer.WriteDimension("AusklinkungHintenHoehe", fNotchBackHeight);
    writer.WriteDimension("CenterShrink", fCentreShrink);
}

void PlinthPlinthTab::ReadPreferences(LWFileReader& reader)
{
    // Taking in the controls first makes the current entries the defaults, so a key that the
    // preset lacks leaves the typed value untouched.
    ReadControls();
    fSetbackRight = reader.GetDimensionDefault("RuecksprungRechts", fSetbackRight);
    fSetbackLeft = reader.GetDimensionDefault("RuecksprungLinks", fSetbackLeft);
    fSetbackFront = reader.GetDimensionDefault("RuecksprungVorne", fSetbackFront);
    fSetbackBack = reader.GetDimensionDefault("RuecksprungHinten", fSetbackBack);
    fHeight = reader.GetDimensionDefault("Hoehe", fHeight);
    // "Plattenstaerke" alone gives all five; absent, each keeps its own.
    constexpr double kAbsent = -1e300;
    const double all = reader.GetDimensionDefault("Plattenstaerke", kAbsent);
    // The sentinel is a length no board can have, so a stored 0 still counts as present. A board's
    // own key wins over the common one: with "Plattenstaerke" 19 and "PlattenstaerkeF" 16, the
    // front gets 16 and the other four get 19, unless they have keys too.
    const bool hasCommon = all != kAbsent;
    const std::pair<const char*, MaterialThicknessView*> thicknesses[] = {
        {"PlattenstaerkeF", fFront.get()}, {"PlattenstaerkeB", fBack.get()}, {"PlattenstaerkeL", fLeft.get()},
        {"PlattenstaerkeR", fRight.get()}, {"PlattenstaerkeC", fCentre.get()}};
    for (const auto& [key, view] : thicknesses)
        view->SetThickness(reader.GetDimensionDefault(key, hasCommon ? all : view->GetThickness()));
    fNotchFront = reader.GetDimensionDefault("AusklinkungVorne", fNotchFront);
    fNotchBack = reader.GetDimensionDefault("AusklinkungHinten", fNotchBack);
    fNotchFrontHeight = reader.GetDimensionDefault("AusklinkungVorneHoehe", fNotchFrontHeight);
    fNotchBackHeight = reader.GetDimensionDefault("AusklinkungHintenHoehe", fNotchBackHeight);
    fOrthogonal = reader.GetBoolDefault("BodenSenkrecht", fOrthogonal);
    fSidesToFloor = reader.GetBoolDefault("SidesToBottom", fSidesToFloor);
    fFrontBuilt = reader.GetBoolDefault("BuildFront", fFrontBuilt);
    fLeftBuilt = reader.GetBoolDefault("BuildLeft", fLeftBuilt);
    fRightBuilt = reader.GetBoolDefault("BuildRight", fRightBuilt);
    fBackBuilt = reader.GetBoolDefault("BuildBack", fBackBuilt);
    fGapLeft = reader.GetDimensionDefault("GapLeft", fGapLeft);
    fGapRight = reader.GetDimensionDefault("GapRight", fGapRight);
    fGapTop = reader.GetDimensionDefault("GapTop", fGapTop);
    fGapBottom = reader.GetDimensionDefault("GapBottom", fGapBottom);
    fFullKick = reader.GetBoolDefault("PlinthOverSides", fFullKick);
    const int count = reader.GetIntDefault("CenterCnt", fCentreCount);
    // The same limits as in ReadControls, since a preset may hold a number beyond 16 bits.
    fCentreCount = int16_t(count < 0 ? 0 : count > 32767 ? 32767 : count);
    fCentreShrink = reader.GetDimensionDefault("CenterShrink", fCentreShrink);
    // Taken over as stored; ShowValues then fits them to the boards. That call must therefore come
    // after the built flags and the corners have been read.
    fCorners[kFL] = reader.GetShortDefault("CornerFrontLeft", fCorners[kFL]);
    fCorners[kFR] = reader.GetShortDefault("CornerFrontRight", fCorners[kFR]);
    fCorners[kBL] = reader.GetShortDefault("CornerBackLeft", fCorners[kBL]);
    fCorners[kBR] = reader.GetShortDefault("CornerBackRight", fCorners[kBR]);
    ShowValues();
    UpdateControls();
    RedrawItem(kGridWarning, true);
    OnValueChanged();
    // ShowValues fills fields and buttons, but boards, corners and the sides-to-floor picture are
    // painted from members, so they have to be redrawn by hand after a preset has changed them.
    for (int id : {kCornerBackLeft, kCornerBackRight, kCornerFrontLeft, kCornerFrontRight, kPieceFront, kPieceLeft,
                   kPieceRight, kPieceBack, kSidesToFloor})
        RedrawItem(id, true);
}
