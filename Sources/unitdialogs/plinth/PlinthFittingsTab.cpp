/*
 * Runs the plinth's fittings page: wooden pins at corners and sides, levellers with their
 * distances, and the clip groove. Groove and pin measures wait in members until StoreValues writes
 * them to the plinth record, whereas pins and levellers live in the unit's fitting list and change
 * there at once. The groove state is the leading value from which the two groove flags are
 * derived. ReadControls overwrites the members with the fields, so any code that sets members has
 * to show them before the next read. Which pieces are built is asked of the dialog, whose plinth
 * page may be ahead of the stored record.
 */
#include "unitdialogs/plinth/PlinthFittingsTab.h"

#include <tuple>

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "fittings/lists/CompleteOrderData.h"
#include "fittings/connectors/DuebelDialog.h"
#include "model/unit/DuebelPresets.h"
#include "fittings/connectors/DuebelTabView.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/PlinthFittingPresets.h"
#include "model/unit/PlinthModel.h"
#include "unitdialogs/plinth/PlinthPlinthTab.h"
#include "model/unit/SHVPresets.h"
#include "unitdialogs/plinth/SockelHoehenverstellerDialog.h"
#include "database/tables/LevellerTables.h"

namespace {

enum : int16_t {
    kStrWoodenPins = 20311, kStrLegs = 19756, kStrFront = 19622, kStrCentre = 19621, kStrBack = 19620,
};
constexpr int kIconPins = 12051;
constexpr uint32_t kCode = PlinthModel::kComponentCode;
constexpr int32_t kId = PlinthModel::kComponentId;
// Selectors for GetLevellerCount, naming a row of levellers and not a number of them.
enum { kFrontCount, kCentreCount, kBackCount };

// The picture controls of the plan and the marks, as the plinth page has them.
constexpr int kPlanPictures[] = {6625, 8621, 9433, 10223, 7355, 7367, 7362, 7374, 10013, 10017, 10012,
                                 10621, 10624, 10620, 10623, 10619, 10622, 10617, 10618, 10615, 10616,
                                 8663, 8660, 8661, 10347};

}  // namespace

PlinthFittingsTabItem::PlinthFittingsTabItem(PlinthFittingsTab* tab, int32_t pictureId)
    : PictureDialogTabItem(tab, pictureId), fFittingsTab(tab)
{
}

// The click only advances the state; ToggleGroove does the redrawing and applying.
void FrontHasNutDialogTabItem::OnClick() { fFittingsTab->ToggleGroove(); }

PlinthFittingsTab::PlinthFittingsTab(PlinthDialogLW* dialog)
    : PlinthDialogTab(kTemplate, dialog), fUnit(dialog ? dialog->GetUnit() : nullptr)
{
    // The defaults must come before LoadFromCabinet at the end, which replaces them where the unit
    // has a plinth model or a leveller. Called later, they would wipe out stored distances.
    DefaultLevellerDistances();
    // Half the plinth height, so a plinth of 100 starts with 50. The record's own recess takes its
    // place if the unit has a plinth model.
    fGrooveDistance = dialog ? dialog->GetPlinthHeight() / 2 : 0;
    BeginMessageMap();
    OnCommandId(kCornerPins, ui::BN_CLICKED, [this] { ChoosePins(kCornerPinSide, kCornerPinsText); });
    OnCommandId(kSidePins, ui::BN_CLICKED, [this] { ChoosePins(kSidePinSide, kSidePinsText); });
    OnCommandId(kLegs, ui::BN_CLICKED, [this] { OnLegs(); });
    // Leaving one of these fields writes the leveller distances to the fitting record without
    // waiting for OK. Groove depth and width are not in the list; they are picked up by the next
    // ReadControls.
    for (int id : {kGrooveDistance, kInsetDistance, kDistanceBack, kDistanceFront, kDistanceLeft, kDistanceRight})
        OnCommandId(id, ui::EN_KILLFOCUS, [this] {
            ReadControls();
            ApplyGrooveAndLevellers();
        });
    LoadFromCabinet(fUnit);
}

PlinthFittingsTab::~PlinthFittingsTab() = default;

FittingList* PlinthFittingsTab::List() const
{
    // Null without a unit or without fittings, so callers have to test the result.
    return fUnit && fUnit->GetFittings() ? &fUnit->GetFittings()->GetList() : nullptr;
}

// One record stands for the levellers of all three rows. It is looked up anew on each call because
// dialogs and presets change the list in between; a pointer kept across such a change could
// dangle.
FittingRecord* PlinthFittingsTab::LevellerRecord() const
{
    FittingList* list = List();
    return list ? list->Find(kCode, kId, kLevellerSide, PlinthModel::kLevellerKind) : nullptr;
}

bool PlinthFittingsTab::HasLevellerRecord() const { return LevellerRecord() != nullptr; }

int32_t PlinthFittingsTab::GetLevellerCount(int which) const
{
    const FittingRecord* r = LevellerRecord();
    if (!r)
        return 0;
    // The record's plain quantity is the front row's count; centre and back have counts of their
    // own. Selectors other than front and centre give the back row.
    switch (which) {
    case kFrontCount: return r->GetQuantity();
    case kCentreCount: return int32_t(r->GetLevellerCentreCount());
    default: return int32_t(r->GetLevellerBackCount());
    }
}

// Folds the two flags into one state. Inset counts only together with a groove: false with true
// gives kNoGroove, not kInsetGroove.
int PlinthFittingsTab::GrooveStateOf(bool hasGroove, bool inset)
{
    if (hasGroove && !inset)
        return kGroove;
    if (hasGroove && inset)
        return kInsetGroove;
    return kNoGroove;
}

void PlinthFittingsTab::ApplyGrooveState()
{
    // The reverse of GrooveStateOf. For kNoGroove it also clears the inset flag, so a leftover
    // inset without a groove is not stored. An unknown state leaves both flags as they are.
    switch (fGrooveState) {
    case kGroove: fHasGroove = true; fGrooveInset = false; break;
    case kInsetGroove: fHasGroove = true; fGrooveInset = true; break;
    case kNoGroove: fHasGroove = false; fGrooveInset = false; break;
    default: break;
    }
}

void PlinthFittingsTab::LoadFromCabinet(CabinetUnit* unit)
{
    // Without a plinth model the values set by the constructor remain.
    if (!unit || !unit->GetPlinthModel())
        return;
    const PlinthRecord& r = *unit->GetPlinthModel()->GetRecord();
    fFrontPinZ = r.GetWoodenPinFrontZMeasure();
    fPlinthPinZ = r.GetWoodenPinPlinthZMeasure();
    // Both positions are set to 'i' whatever the record holds, as ReadPreferences also does at its
    // end.
    fFrontPinPosition = 'i';
    fPlinthPinPosition = 'i';
    fHasGroove = r.FrontHasGroove();
    fGrooveDistance = r.GetFrontGrooveRecess();
    fGrooveInset = r.IsFrontGrooveInset();
    fInsetDistance = r.GetFrontGrooveInsetRecess();
    fGrooveDepth = r.GetFrontGrooveDepth();
    fGrooveWidth = r.GetFrontGrooveWidth();
    fGrooveState = GrooveStateOf(fHasGroove, fGrooveInset);
    // The distances belong to the leveller's fitting record and not to the plinth record. Without
    // a leveller the defaults from the plinth's pieces stay.
    if (const FittingRecord* leveller = LevellerRecord()) {
        fRight = leveller->GetLevellerDistanceRight();
        fLeft = leveller->GetLevellerDistanceLeft();
        fFront = leveller->GetLevellerDistanceFront();
        fBack = leveller->GetLevellerDistanceBack();
    }
}

void PlinthFittingsTab::DefaultLevellerDistances()
{
    if (!fPlinthDialog)
        return;
    // Each distance is a piece's thickness plus its recess: a front 19 thick and set back by 50
    // gives 69. The values come from the plinth page's current state, so unsaved changes there
    // count.
    const PlinthDialogLW& d = *fPlinthDialog;
    fRight = d.GetRightThickness() + d.GetRightRecess();
    fLeft = d.GetLeftThickness() + d.GetLeftRecess();
    fFront = d.GetFrontThickness() + d.GetFrontRecess();
    fBack = d.GetBackThickness() + d.GetBackRecess();
}

bool PlinthFittingsTab::AnyPieceBuilt() const
{
    const PlinthDialogLW* d = fPlinthDialog;
    // Used to decide whether the groove controls make sense; centre supports alone do not count as
    // a piece.
    return d && (d->IsFrontBuilt() || d->IsBackBuilt() || d->IsLeftBuilt() || d->IsRightBuilt());
}

bool PlinthFittingsTab::AllCornersMitred() const
{
    if (!fPlinthDialog)
        return false;
    const PlinthDialogLW& d = *fPlinthDialog;
    // A temporary record is filled from the dialog because the unit's own record is not updated
    // before OK. The corner numbers have to follow GetCornerState's order: 0 back-left, 1
    // back-right, 2 front-right, 3 front-left.
    PlinthRecord state;
    state.SetHasPlinthBuildFront(d.IsFrontBuilt());
    state.SetHasPlinthBuildBack(d.IsBackBuilt());
    state.SetHasPlinthBuildLeft(d.IsLeftBuilt());
    state.SetHasPlinthBuildRight(d.IsRightBuilt());
    state.SetPlinthCornerBackLeft(d.GetCornerState(0));
    state.SetPlinthCornerBackRight(d.GetCornerState(1));
    state.SetPlinthCornerFrontRight(d.GetCornerState(2));
    state.SetPlinthCornerFrontLeft(d.GetCornerState(3));
    return PlinthAllCornersMitred(state);
}

bool PlinthFittingsTab::CornerPinsPossible() const
{
    if (!fPlinthDialog)
        return false;
    const PlinthDialogLW& d = *fPlinthDialog;
    const bool f = d.IsFrontBuilt(), b = d.IsBackBuilt(), l = d.IsLeftBuilt(), r = d.IsRightBuilt();
    const bool supports = d.HasCenterSupports();
    // Centre supports can make pins possible together with a front or a back, even with no side
    // built. If all corners are mitred the answer is no, whatever pieces are built.
    return ((b && l) || r || (f && l) || (f && supports) || (b && supports)) && !AllCornersMitred();
}

// Deletes pins from the unit's list that the current plinth cannot take: corner pins when
// CornerPinsPossible says no, side pins when the sides do not reach the floor. It runs on showing
// as well as on storing, so pins can vanish from the list before OK.
void PlinthFittingsTab::RemoveInapplicablePins()
{
    FittingList* list = List();
    if (!list || !fPlinthDialog)
        return;
    if (!CornerPinsPossible())
        list->RemoveMatching(kCode, kId, kCornerPinSide);
    if (!fPlinthDialog->IsSidesToFloor())
        list->RemoveMatching(kCode, kId, kSidePinSide);
}

// ---- texts ----

void PlinthFittingsTab::DescribePins(char side, int control)
{
    FittingList* list = List();
    TXString text;
    double reference = 0;
    // Without a fitting list the control still gets a text, so no earlier description is left
    // standing.
    if (list)
        list->DescribeMatching(text, kCode, kId, side, reference);
    else
        text = GetControlString(kCtlNoFittingAssigned);
    SetItemText(control, text);
}

void PlinthFittingsTab::ShowLeveller(int16_t label, int which, int textControl, int labelControl)
{
    TXString text = GetControlString(kCtlNoFittingAssigned);
    const FittingRecord* r = LevellerRecord();
    const int32_t count = GetLevellerCount(which);
    // A record alone is not enough: a row with count 0 reads as not assigned even if other rows
    // have levellers. Four levellers in a row give "(4x) " and the article id, then the
    // description after a carriage return.
    if (r && count > 0) {
        text = TXString("(");
        text << count;
        text += "x) ";
        text += r->GetArticleId();
        text += "\r";
        text += r->GetDescription();
    }
    SetItemText(textControl, text);
    SetItemTextById(label, labelControl);
}

void PlinthFittingsTab::ShowLevellerTexts()
{
    ShowLeveller(kStrFront, kFrontCount, kFrontText, kFrontLabel);
    ShowLeveller(kStrCentre, kCentreCount, kCentreText, kCentreLabel);
    ShowLeveller(kStrBack, kBackCount, kBackText, kBackLabel);
}

void PlinthFittingsTab::RedrawPictures()
{
    for (int id : kPlanPictures)
        RedrawItem(id, true);
}

bool PlinthFittingsTab::InitDialog()
{
    SetItemText(kSidePins, GetDialogTitleString(kStrWoodenPins));
    SetItemText(kCornerPins, GetDialogTitleString(kStrWoodenPins));
    SetItemTextById(kStrLegs, kLegs);
    for (auto [control, help] : {std::pair{kSidePins, 5551}, {kCornerPins, 5550}, {kCornerPinsText, 5552},
                                 {kSidePinsText, 5552}, {kGroovePicture, 5553}, {kGrooveDistance, 5555},
                                 {kInsetDistance, 5556}, {kGrooveSection, 5557}, {kGrooveWidth, 5558},
                                 {kGrooveDepth, 5554}, {kLegs, 5561}, {kFrontText, 5564}, {kCentreText, 5562},
                                 {kBackText, 5560}, {kDistanceBack, 5559}, {kDistanceFront, 5563},
                                 {kDistanceLeft, 5565}, {kDistanceRight, 5566}})
        AddHelpItem(control, help, -1, true);
    // The pointer is kept so the groove picture can be enabled and disabled later together with
    // the fields.
    fGrooveItem = new FrontHasNutDialogTabItem(this, kGroovePicture);
    AddPictureItem(fGrooveItem);
    AttachIconButton(fSidePinsButton, kSidePins, kIconPins);
    AttachIconButton(fCornerPinsButton, kCornerPins, kIconPins);
    // The shifts are relative to the controls' present position, so a second pass would move them
    // again. The flag limits them to the first setup.
    if (fFirstSetup) {
        for (auto [id, dx, dy] : {std::tuple{6625, 2, 0}, {8621, 2, 0}, {9433, 2, 0}, {10223, 2, 0}, {7367, 2, 0},
                                  {7374, 2, 0}, {10619, 1, 0}, {10623, 2, 0}, {10624, 2, 0}, {10622, 2, 0},
                                  {10615, 0, -2}, {10616, 0, 1}})
            MoveItemBy(id, dx, dy);
        fFirstSetup = false;
    }
    DescribePins(kCornerPinSide, kCornerPinsText);
    DescribePins(kSidePinSide, kSidePinsText);
    ShowLevellerTexts();
    RedrawPictures();
    return false;
}

void PlinthFittingsTab::Draw(CDC* dc)
{
    const PlinthDialogLW* d = fPlinthDialog;
    if (!d)
        return;
    // The plan is drawn from the dialog's current answers, which is why changes on the plinth page
    // show here before they are stored.
    const bool floor = d->IsSidesToFloor();
    DrawTransparentBitmap(dc, kOrigin, 10013, floor ? 31290 : 31289);
    DrawTransparentBitmap(dc, kOrigin, 10017, 1789);
    DrawTransparentBitmap(dc, kOrigin, 10012, 1819);
    DrawTransparentBitmap(dc, kOrigin, 10347, 31383);
    DrawTransparentBitmap(dc, kOrigin, 6625, d->IsBackBuilt() ? 1790 : 1792);
    DrawTransparentBitmap(dc, kOrigin, 8621, d->IsFrontBuilt() ? 1799 : 1800);
    DrawTransparentBitmap(dc, kOrigin, 9433, d->IsLeftBuilt() ? 1801 : 1802);
    DrawTransparentBitmap(dc, kOrigin, 10223, d->IsRightBuilt() ? 1803 : 1804);
    DrawTransparentBitmap(dc, kOrigin, 7355, d->GetBackLeftCornerBitmap());
    DrawTransparentBitmap(dc, kOrigin, 7367, d->GetBackRightCornerBitmap());
    DrawTransparentBitmap(dc, kOrigin, 7362, d->GetFrontLeftCornerBitmap());
    DrawTransparentBitmap(dc, kOrigin, 7374, d->GetFrontRightCornerBitmap());
    // A row is drawn as fitted when its own count is above 0, so front, centre and back can differ
    // although they share one record.
    const bool front = GetLevellerCount(kFrontCount) > 0, centre = GetLevellerCount(kCentreCount) > 0,
               back = GetLevellerCount(kBackCount) > 0;
    for (int id : {10621, 10624})
        DrawTransparentBitmap(dc, kOrigin, id, front ? 31384 : 31385);
    for (int id : {10620, 10623})
        DrawTransparentBitmap(dc, kOrigin, id, back ? 31384 : 31385);
    for (int id : {10619, 10622})
        DrawTransparentBitmap(dc, kOrigin, id, centre ? 31377 : 31381);
    for (auto [id, bitmap] : {std::pair{10617, 31378}, {10618, 31379}, {10615, 31380}, {10616, 31380}})
        DrawTransparentBitmap(dc, kOrigin, id, bitmap);
    // The row is the groove state, the column is 0 for sides to the floor and 1 otherwise. State 1
    // without sides to the floor therefore draws 31374.
    static constexpr int kGrooveBitmaps[3][2] = {{31369, 31372}, {31373, 31374}, {31375, 31376}};
    // Keeps a state outside the table's three rows from reading past it.
    if (fGrooveState >= 0 && fGrooveState <= 2)
        DrawTransparentBitmap(dc, kOrigin, kGroovePicture, kGrooveBitmaps[fGrooveState][floor ? 0 : 1]);
    if (fGrooveState == kGroove || fGrooveState == kInsetGroove)
        DrawTransparentBitmap(dc, kOrigin, kGrooveMark2, 31371);
    if (fGrooveState == kInsetGroove)
        DrawTransparentBitmap(dc, kOrigin, kGrooveMark1, 31370);
}

// ---- groove ----

void PlinthFittingsTab::ToggleGroove()
{
    // Steps through the three states and wraps round: 0, 1, 2, then (2 + 1) % 3 = 0.
    fGrooveState = (fGrooveState + 1) % 3;
    ShowItem(kInsetDistance, fGrooveState == kInsetGroove);
    ShowItem(kGrooveDistance, fGrooveState != kNoGroove);
    UpdateGrooveSizeFields();
    for (int id : {kGroovePicture, kGrooveMark1, kGrooveMark2})
        RedrawItem(id, true);
    // The flags are still those of the previous state until this call derives them anew.
    ApplyGrooveAndLevellers();
}

void PlinthFittingsTab::UpdateGrooveSizeFields()
{
    // Depth and width need both a built piece to carry the groove and a state with a groove.
    const bool enable = AnyPieceBuilt() && fGrooveState != kNoGroove;
    EnableItem(kGrooveDepth, enable);
    EnableItem(kGrooveWidth, enable);
}

void PlinthFittingsTab::ApplyGrooveAndLevellers()
{
    // The flags are brought in line even if there is no leveller to write to.
    ApplyGrooveState();
    FittingRecord* r = LevellerRecord();
    if (!r)
        return;
    r->SetLevellerDistanceRight(fRight);
    r->SetLevellerDistanceLeft(fLeft);
    r->SetLevellerDistanceFront(fFront);
    r->SetLevellerDistanceBack(fBack);
    // List() cannot be null here, because the record just written was found in it.
    EnsureLevellerSymbols(*List());
}

// Takes the groove over from the clip of the chosen leveller. A clip with a groove brings its
// depth and width; one without keeps the present sizes and only switches the groove off. The inset
// flag is not touched, so an inset groove stays inset when the new clip also has a groove.
void PlinthFittingsTab::ApplyClipGroove()
{
    const FittingRecord* r = LevellerRecord();
    if (!r)
        return;
    SHVSockelclip clips;
    // A clip the table does not know leaves the groove as it is.
    if (!clips.FindById(r->GetClipId()))
        return;
    fHasGroove = clips.GetDouble(SHVSockelclip::kGrooveColumn) != 0;
    if (fHasGroove) {
        fGrooveDepth = clips.GetDouble(SHVSockelclip::kGrooveDepthColumn);
        fGrooveWidth = clips.GetDouble(SHVSockelclip::kGrooveWidthColumn);
    }
    fGrooveState = GrooveStateOf(fHasGroove, fGrooveInset);
    // The new sizes have to reach the fields now; otherwise the next ReadControls would bring the
    // old ones back.
    ShowValues();
    RedrawPictures();
    UpdateControls();
}

// ---- enabling ----

void PlinthFittingsTab::EnableControls(bool enable)
{
    RedrawPictures();
    // Switches everything alike, without regard to the plinth's state. UpdateControlStates does
    // the finer choice afterwards.
    for (int id : {kDistanceRight, kDistanceLeft, kDistanceFront, kDistanceBack, kGrooveDistance, kInsetDistance,
                   kGrooveDepth, kGrooveWidth, kLegs, kSidePins, kCornerPins})
        EnableItem(id, enable);
    EnablePictureItem(fGrooveItem, enable);
}

void PlinthFittingsTab::UpdateControlStates()
{
    // Everything is enabled first and then narrowed down item by item, so a control that became
    // usable again is not left disabled.
    EnableControls(true);
    const PlinthDialogLW* d = fPlinthDialog;
    EnableItem(kSidePins, d && d->IsSidesToFloor());
    EnableItem(kCornerPins, CornerPinsPossible());
    ShowItem(kGrooveDistance, fGrooveState != kNoGroove);
    ShowItem(kInsetDistance, fGrooveState == kInsetGroove);
    const bool pieces = AnyPieceBuilt();
    EnablePictureItem(fGrooveItem, pieces);
    EnableItem(kGrooveDistance, pieces);
    EnableItem(kInsetDistance, pieces);
    UpdateGrooveSizeFields();
    const bool front = GetLevellerCount(kFrontCount) > 0, centre = GetLevellerCount(kCentreCount) > 0,
               back = GetLevellerCount(kBackCount) > 0;
    // Left and right apply to every row, so one leveller anywhere enables them. The front distance
    // serves front and centre rows, the back distance only the back row.
    EnableItem(kDistanceRight, front || back || centre);
    EnableItem(kDistanceLeft, front || back || centre);
    EnableItem(kDistanceFront, front || centre);
    EnableItem(kDistanceBack, back);
    RedrawPictures();
    // Has to stay last: under the document preset it overrides all the single decisions above.
    if (d && d->UsesDocumentPreset())
        EnableControls(false);
}

// ---- values ----

void PlinthFittingsTab::ShowValues()
{
    // Must come before the pin texts are made, or they would describe pins that are about to be
    // removed.
    RemoveInapplicablePins();
    {
        // Filling the fields raises change messages; the guard keeps OnValueChanged from taking
        // them for user edits. The redraw does not need it and stands outside.
        UpdatingGuard guard(this);
        DescribePins(kCornerPinSide, kCornerPinsText);
        DescribePins(kSidePinSide, kSidePinsText);
        ShowLevellerTexts();
        SetItemDimensionOrDash(kDistanceRight, fRight);
        SetItemDimensionOrDash(kDistanceLeft, fLeft);
        SetItemDimensionOrDash(kDistanceFront, fFront);
        SetItemDimensionOrDash(kDistanceBack, fBack);
        SetItemDimensionOrDash(kGrooveDistance, fGrooveDistance);
        SetItemDimensionOrDash(kInsetDistance, fInsetDistance);
        SetItemDimensionOrDash(kGrooveDepth, fGrooveDepth);
        SetItemDimensionOrDash(kGrooveWidth, fGrooveWidth);
    }
    RedrawPictures();
}

void PlinthFittingsTab::ReadControls()
{
    if (fPlinthDialog) {
        // The pins' Z measure has no field here and follows the front's thickness: 19 gives 9.5
        // for both measures.
        fFrontPinZ = fPlinthDialog->GetFrontThickness() / 2;
        fPlinthPinZ = fFrontPinZ;
    }
    // From here on each member is replaced by what its field shows. A value set only in the member
    // is lost at this point.
    fRight = GetEditReal(kDistanceRight);
    fLeft = GetEditReal(kDistanceLeft);
    fFront = GetEditReal(kDistanceFront);
    fBack = GetEditReal(kDistanceBack);
    fGrooveDistance = GetEditReal(kGrooveDistance);
    fInsetDistance = GetEditReal(kInsetDistance);
    fGrooveDepth = GetEditReal(kGrooveDepth);
    fGrooveWidth = GetEditReal(kGrooveWidth);
}

// Corrects rather than refuses: every path returns false, so this page never keeps the dialog
// open. With limits 40 and 80, a distance of 30 and one of 95 both become 80, while 60 stays. If
// either limit is practically zero, or the leveller is not in the table, the distance is not
// checked.
bool PlinthFittingsTab::HasInputError()
{
    const FittingRecord* r = LevellerRecord();
    if (!r)
        return false;
    Sockelhoehenversteller levellers;
    if (!levellers.FindByIdSupplier(r->GetArticleId(), r->GetOrderNumber(), r->GetSupplier()))
        return false;
    const double lo = levellers.GetDouble(Sockelhoehenversteller::kGrooveMinColumn);
    const double hi = levellers.GetDouble(Sockelhoehenversteller::kGrooveMaxColumn);
    const double distance = GetEditReal(kGrooveDistance);
    // The groove must lie where the leveller's clip reaches: outside its range it moves to the highest.
    if (std::abs(lo) > 0.001 && std::abs(hi) > 0.001 && (distance < lo || distance > hi)) {
        fGrooveDistance = hi;
        // The field needs the new value too, since StoreValues reads the fields again.
        SetItemDimensionOrDash(kGrooveDistance, hi);
    }
    return false;
}

void PlinthFittingsTab::StoreValues()
{
    // Takes over edits in fields that no focus change has passed on, such as groove depth and
    // width.
    ReadControls();
    if (fUnit && fUnit->GetPlinthModel()) {
        PlinthRecord& r = *fUnit->GetPlinthModel()->GetRecord();
        r.SetWoodenPinPlinthZMeasure(fPlinthPinZ);
        r.SetWoodenPinFrontZMeasure(fFrontPinZ);
        r.SetWoodenPinPlinthPosition(char(fPlinthPinPosition));
        r.SetWoodenPinFrontPosition(char(fFrontPinPosition));
        // Has to precede the two flag setters below, so the record gets flags that match the
        // state.
        ApplyGrooveState();
        r.SetFrontHasGroove(fHasGroove);
        r.SetFrontGrooveRecess(fGrooveDistance);
        r.SetFrontGrooveInset(fGrooveInset);
        r.SetFrontGrooveInsetRecess(fInsetDistance);
        r.SetFrontGrooveDepth(fGrooveDepth);
        r.SetFrontGrooveWidth(fGrooveWidth);
    }
    // Stands outside the model check because the leveller distances go into the fitting list. Pins
    // the confirmed plinth cannot take are removed last.
    ApplyGrooveAndLevellers();
    RemoveInapplicablePins();
}

// ---- pins and levellers ----

void PlinthFittingsTab::ChoosePins(char side, int textControl)
{
    FittingList* list = List();
    if (!fUnit || !list)
        return;
    // The pane is given the unit's list itself and the side that tells corner pins from side pins,
    // so afterwards only that side's text has to be renewed.
    DuebelTabView pane(fUnit, list, nullptr, kCode, side, kUsage);
    DuebelDialog dialog(fUnit, &pane);
    // The same pins serve all built pieces, so the thinnest one is the measure passed on.
    if (fPlinthDialog)
        dialog.SetSecondThickness(fPlinthDialog->GetThinnestBuiltThickness());
    if (dialog.Run())
        DescribePins(side, textControl);
}

void PlinthFittingsTab::OnLegs()
{
    // Saves typed but uncommitted values into the members, because ShowValues below writes the
    // fields from them.
    ReadControls();
    SockelHoehenverstellerDialog dialog(fUnit, kCode, kLevellerSide, kUsage);
    if (fPlinthDialog)
        dialog.SetPlinthHeight(fPlinthDialog->GetPlinthHeight());
    const FittingRecord* before = LevellerRecord();
    // The id is copied before the dialog runs. The dialog may change or remove the record, so the
    // old pointer is not used after it.
    const TXString clip = before ? before->GetClipId() : TXString();
    if (dialog.Run()) {
        const FittingRecord* after = LevellerRecord();
        const TXString newClip = after ? after->GetClipId() : TXString();
        // Only another clip resets the distances to the defaults; the same clip with different
        // capitals does not. A missing record counts as an empty id, so removing a leveller that
        // had a clip resets them as well.
        if (!newClip.EqualNoCase(clip.view()))
            DefaultLevellerDistances();
        // Writes the distances to the record the dialog left behind, which may be a new one,
        // before anything is shown.
        ApplyGrooveAndLevellers();
        ShowLevellerTexts();
        ShowValues();
        // Comes after the general refresh, since it may replace the groove values and then shows
        // them itself.
        if (after && !after->GetClipId().IsEmpty())
            ApplyClipGroove();
    }
    // Runs after Cancel too and settles which distance fields are enabled from the present counts.
    UpdateControlStates();
}

// ---- presets ----

void PlinthFittingsTab::WritePreferences(LWFileWriter& writer)
{
    // The file gets what the fields show now, and the flags are derived from the state before they
    // are written.
    ReadControls();
    ApplyGrooveState();
    writer.WriteDimension("WoodenPinPlinthZMeasure", fPlinthPinZ);
    writer.WriteDimension("WoodenPinFrontZMeasure", fFrontPinZ);
    writer.WriteInt("WoodenPinPlinthPosition", fPlinthPinPosition);
    writer.WriteInt("WoodenPinFrontPosition", fFrontPinPosition);
    writer.WriteBool("FrontHasGroove", fHasGroove);
    writer.WriteBool("FrontGrooveInset", fGrooveInset);
    writer.WriteDimension("FrontGrooveRecess", fGrooveDistance);
    writer.WriteDimension("FrontGrooveInsetRecess", fInsetDistance);
    writer.WriteDimension("FrontGrooveWidth", fGrooveWidth);
    writer.WriteDimension("FrontGrooveDepth", fGrooveDepth);
    FittingList* list = List();
    // Without a fitting list the preset ends with the plain values above.
    if (!list)
        return;
    DuebelPresetSaver pins(writer, *list);
    // Corner and side pins share the key set, the code and the id; only the side separates them.
    pins.SetKeys(DuebelPresetKeys::Plinth());
    pins.SaveKeyed(kCornerPinSide, kCode, kId, TXString());
    pins.SaveKeyed(kSidePinSide, kCode, kId, TXString());
    SHVPresetSaver levellers(writer, *list);
    const SHVKeyNames keys = SHVKeyNames::Plinth();
    levellers.SetKeyNames(keys.list, keys.ids);
    levellers.Save(kLevellerSide, kCode, kId, TXString());
}

void PlinthFittingsTab::ReadPreferences(LWFileReader& reader)
{
    // A key missing from the file gives 0 or false and does not keep the page's present value, so
    // an older or shorter preset still replaces everything here.
    fPlinthPinZ = reader.GetDimensionDefault("WoodenPinPlinthZMeasure", 0);
    fFrontPinZ = reader.GetDimensionDefault("WoodenPinFrontZMeasure", 0);
    fPlinthPinPosition = reader.GetIntDefault("WoodenPinPlinthPosition", 0);
    fFrontPinPosition = reader.GetIntDefault("WoodenPinFrontPosition", 0);
    fHasGroove = reader.GetBoolDefault("FrontHasGroove", false);
    fGrooveInset = reader.GetBoolDefault("FrontGrooveInset", false);
    fGrooveDistance = reader.GetDimensionDefault("FrontGrooveRecess", 0);
    fInsetDistance = reader.GetDimensionDefault("FrontGrooveInsetRecess", 0);
    fGrooveWidth = reader.GetDimensionDefault("FrontGrooveWidth", 0);
    fGrooveDepth = reader.GetDimensionDefault("FrontGrooveDepth", 0);
    // The file's flags may not fit together; an inset without a groove becomes kNoGroove here.
    fGrooveState = GrooveStateOf(fHasGroove, fGrooveInset);
    if (fUnit && fPlinthDialog) {
        // The fitting presets ask the plinth page's current state, not the stored record.
        PlinthRecord state;
        const PlinthDialogLW& d = *fPlinthDialog;
        state.SetHasPlinthBuildFront(d.IsFrontBuilt());
        state.SetHasPlinthBuildBack(d.IsBackBuilt());
        state.SetHasPlinthBuildLeft(d.IsLeftBuilt());
        state.SetHasPlinthBuildRight(d.IsRightBuilt());
        // The dialog only says whether there are centre supports, so three supports are passed on
        // as 1.
        state.SetPlinthCentreCount(d.HasCenterSupports() ? 1 : 0);
        state.SetPlinthCornerBackLeft(d.GetCornerState(0));
        state.SetPlinthCornerBackRight(d.GetCornerState(1));
        state.SetPlinthCornerFrontRight(d.GetCornerState(2));
        state.SetPlinthCornerFrontLeft(d.GetCornerState(3));
        // The side pins follow the page's sides-to-floor state while the preset is read.
        const bool stored = fUnit->HasSidesToBottom();
        fUnit->SetHasSidesToBottom(d.IsSidesToFloor());
        ApplyFittingPresets(reader, state, *fUnit);
        // The unit's own value is put back at once, because reading a preset must not change it
        // before OK.
        fUnit->SetHasSidesToBottom(stored);
    }
    DescribePins(kCornerPinSide, kCornerPinsText);
    DescribePins(kSidePinSide, kSidePinsText);
    // Read only after the presets have been applied, since they may have put a different leveller
    // in the list. Without one the distances stay as they were.
    if (const FittingRecord* leveller = LevellerRecord()) {
        fRight = leveller->GetLevellerDistanceRight();
        fLeft = leveller->GetLevellerDistanceLeft();
        fFront = leveller->GetLevellerDistanceFront();
        fBack = leveller->GetLevellerDistanceBack();
    }
    // Also waits for the presets, so that it covers the fittings they added.
    if (FittingList* list = List())
        CompleteOrderData(*list);
    // Whatever the file held, both positions end as 'i', just as after loading from the unit.
    fPlinthPinPosition = 'i';
    fFrontPinPosition = 'i';
    // Brings the new members into the fields; until then a ReadControls would overwrite them with
    // the old field contents.
    ShowValues();
    RedrawPictures();
}
