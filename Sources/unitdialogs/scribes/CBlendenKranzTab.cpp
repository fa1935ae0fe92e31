/*
 * Runs the dialog page for the top scribe and the left and right cornices, with their sizes,
 * thicknesses and front corner letters. LoadFromCabinet copies the unit's record into member
 * fields, ShowValues puts these into the controls, and StoreValues calls ReadControls before
 * writing them back; preferences pass through the same fields. The cornice flags and corner
 * letters have no control of their own: clicks on the plan change the fields, and Draw turns them
 * into bitmaps. Click handlers therefore set the fields first, then redraw the affected pictures
 * and update the controls.
 */
#include "unitdialogs/scribes/CBlendenKranzTab.h"

#include <array>
#include <initializer_list>
#include <tuple>

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/unit/FillingsModel.h"
#include "unitdialogs/scribes/CBlendenDSTab.h"

namespace {

// The part kinds tell the thickness views and UpdateMaterialThickness which construction group a
// thickness belongs to, so a view and the matching store call have to use the same kind.
enum : int16_t { kKindCorniceLeft = 48, kKindCorniceRight = 49, kKindTopScribe = 35 };
enum : int { kHelpDefault = 1400, kStrTop = 19955, kStrFinishedTop = 19947, kStrTopScribes = 19614 };

// The result can be null, so each caller tests it before use.
FillingsRecord* Record(CabinetUnit* unit) { return ScribesRecordOf(unit); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Thickness views and hot-spots

ScribeRecordThicknessView::ScribeRecordThicknessView(DialogTab* tab, CabinetUnit* unit, int16_t partKind, int16_t edit,
                                                     int16_t label, int16_t button, int16_t warning, Getter stored)
    : MaterialThicknessView(PictureItemOwner(tab), unit, ConstructionGroupRef(partKind), edit, label, button, warning),
      fStored(stored)
{
}

// One class serves all three thickness fields: the getter handed to the constructor selects which
// record value counts as the stored one. Without a record the stored thickness is 0.
double ScribeRecordThicknessView::GetModelThickness()
{
    const FillingsRecord* r = Record(fUnit);
    return r ? (r->*fStored)() : 0;
}

// The page is kept a second time under its concrete type, because the click handlers below call
// methods that the general tab type does not offer.
CBlendenKranzDialogTabItem::CBlendenKranzDialogTabItem(CBlendenKranzTab* tab, int32_t pictureId)
    : PictureDialogTabItem(tab, pictureId), fPage(tab)
{
}

void KranzBlendenLeisteObenDialogTabItem::OnClick() { fPage->ToggleTopScribe(); }
void KranzBlendenLeisteLinksDialogTabItem::OnClick() { fPage->ToggleLeftCornice(); }
void KranzBlendenLeisteRechtsDialogTabItem::OnClick() { fPage->ToggleRightCornice(); }
void LeftFrontCornerDialogTabItem::OnClick() { fPage->CycleLeftCorner(); }
void RightFrontCornerDialogTabItem::OnClick() { fPage->CycleRightCorner(); }

// ---------------------------------------------------------------------------------------------
// Corner letters

char CBlendenKranzTab::DefaultCornerLetter(bool cornice, bool topOn)
{
    // The letter follows from which pieces meet at the corner: cornice and top scribe give 'M', a
    // cornice alone 'I', a top scribe alone 'P', and neither 'E'.
    if (cornice)
        return topOn ? 'M' : 'I';
    return topOn ? 'P' : 'E';
}

char CBlendenKranzTab::NextCornerLetter(int32_t letter)
{
    // The cycle runs M, I, P and back to M. 'E' is not part of it and, like any unknown value,
    // continues with 'M'; ConstrainCornerLetter then decides whether the result may stand.
    switch (letter) {
    case 'M': return 'I';
    case 'I': return 'P';
    case 'P': return 'M';
    default: return 'M';
    }
}

char CBlendenKranzTab::ConstrainCornerLetter(int32_t letter, bool cornice, bool topOn)
{
    // A free choice exists only where a cornice meets a top scribe. In the other three cases the
    // letter is forced to the value DefaultCornerLetter gives for the same pair, so the two
    // functions must be changed together.
    if (!cornice && !topOn)
        return 'E';
    if (!cornice)
        return 'P';
    if (!topOn)
        return 'I';
    // Both pieces are present, so the letter passes through unchecked; the caller has to supply a
    // valid one.
    return char(letter);
}

int CBlendenKranzTab::CornerBitmap(bool left, int32_t letter, bool topOn)
{
    // Letters come from the record or a preferences file without a check, so an unknown one can
    // arrive here and yields 0.
    switch (letter) {
    case 'M': return left ? 22035 : 22038;
    case 'I': return left ? 22034 : 22037;
    case 'P':
        // Without a top scribe 'P' shares the bitmap of 'E': on the left 22041 instead of 22036.
        if (topOn)
            return left ? 22036 : 22039;
        return left ? 22041 : 22040;
    case 'E': return left ? 22041 : 22040;
    default: return 0;
    }
}

// ---------------------------------------------------------------------------------------------
// Page

CBlendenKranzTab::CBlendenKranzTab(FillingsDialogLW* dialog) : CBlendenDialogTab(kTemplate, dialog)
{
    // A null dialog is tolerated: the unit and outline stay null, and the methods that need a
    // record or an outline test for that.
    fUnit = dialog ? dialog->GetUnit() : nullptr;
    fOutline = dialog ? dialog->GetOutline() : nullptr;
    // The views must exist before LoadFromCabinet runs at the end of the constructor, since it
    // sets their thicknesses.
    fLeftView = std::make_unique<ScribeRecordThicknessView>(this, fUnit, kKindCorniceLeft, kLeftThickness, 9870, 9869,
                                                            9581, &FillingsRecord::GetKranzBlendestaerkeL);
    fRightView = std::make_unique<ScribeRecordThicknessView>(this, fUnit, kKindCorniceRight, kRightThickness, 9873,
                                                             9872, 9582, &FillingsRecord::GetKranzBlendestaerkeR);
    fTopView = std::make_unique<ScribeRecordThicknessView>(this, fUnit, kKindTopScribe, kTopThickness, 9875, 9874,
                                                           kTopWarning, &FillingsRecord::GetBlendenstaerkeT);
    BeginMessageMap();
    // The check box and both position radios share one handler, so switching between flush with
    // the unit and flush with the doors has the same effects as switching the scribe on.
    for (int id : {kTopOn, kFlushDoors, kFlushUnit})
        OnCommandId(id, ui::BN_CLICKED, [this] { OnTopChanged(); });
    for (int id : {kHeight, kTopOverlap})
        OnCommandId(id, ui::EN_CHANGE, [this] { OnValueChanged(); });
    OnCommandId(kTopThickness, ui::EN_CHANGE, [this] { fTopView->OnThicknessEdited(); });
    OnCommandId(9874, ui::BN_CLICKED, [this] { fTopView->OnChooseMaterial(); });
    OnCommandId(9869, ui::BN_CLICKED, [this] { fLeftView->OnChooseMaterial(); });
    OnCommandId(9872, ui::BN_CLICKED, [this] { fRightView->OnChooseMaterial(); });
    LoadFromCabinet(GetTabbedUnit());
}

CBlendenKranzTab::~CBlendenKranzTab() = default;

// Without an outline the corners count as not oblique, which hides the square and not-square
// choice.
bool CBlendenKranzTab::HasObliqueCorners() const { return fOutline && fOutline->HasObliqueCorners(); }

// Combines the live check box with the cached fPosition rather than reading the radios. A handler
// must therefore refresh fPosition before another page asks for the position.
int16_t CBlendenKranzTab::GetTopScribePosition() { return GetCheck(kTopOn) == 1 ? fPosition : 0; }

int16_t CBlendenKranzTab::PositionOfControls()
{
    // Codes the controls as 0 for no top scribe, 1 for flush with the unit and 2 for flush with
    // the doors. The check box is tested first because a radio stays checked while the scribe is
    // off.
    if (GetCheck(kTopOn) != 1)
        return 0;
    if (GetCheck(kFlushDoors) == 1)
        return 2;
    return GetCheck(kFlushUnit) == 1 ? 1 : 0;
}

void CBlendenKranzTab::LoadFromCabinet(CabinetUnit* /*unit*/)
{
    // The parameter is ignored; the unit taken in the constructor is the source. Without a record
    // the fields keep their values. Only fields and views change here, so ShowValues has to follow
    // before the page displays them.
    const FillingsRecord* r = Record(fUnit);
    if (!r)
        return;
    fLeftRecess = r->GetTopLeftRecess();
    fRightRecess = r->GetTopRightRecess();
    fTopOverlap = r->GetUeberschlagOben();
    fTopView->SetThickness(r->GetBlendenstaerkeT());
    fHeight = r->GetBreiteOben();
    fFrontOutset = r->GetFrontOutset();
    fPosition = r->GetPosition();
    // The stored square flag counts only when the outline has oblique corners. Otherwise the field
    // is false, and the next StoreValues writes 0.
    fFrontSquare = r->GetFrontSenkrecht() != 0 && HasObliqueCorners();
    fHasLeft = r->GetHasLeftKranz() != 0;
    fHasRight = r->GetHasRightKranz() != 0;
    // The on state is not stored separately; it is derived from a position other than 0.
    fTopOn = fPosition != 0;
    fLeftFix = r->GetFrontLeftFix();
    fRightFix = r->GetFrontRightFix();
    fInsetLeft = r->GetKranzInsetL();
    fInsetRight = r->GetKranzInsetR();
    fInsetBack = r->GetKranzInsetB();
    fLeftView->SetThickness(r->GetKranzBlendestaerkeL());
    fRightView->SetThickness(r->GetKranzBlendestaerkeR());
    fBackThickness = r->GetKranzBlendestaerkeH();
}

bool CBlendenKranzTab::InitDialog()
{
    SetItemTextById(kStrTop, kTopOn);
    SetItemTextById(kStrFinishedTop, kFinishedTopText);
    SetItemTextById(kStrTopScribes, kGroup);
    SetHelpTextItem(-1, kHelpDefault);
    for (auto [control, help, flag] :
         {std::tuple{int(kDoorsPicture), 31879, true}, {kFlushDoors, 31880, true}, {kUnitPicture, 31881, true},
          {kFlushUnit, 31882, true}, {kTopThickness, 31883, false}, {kTopOverlap, 31884, false},
          {kSideView, 31885, true}, {kLeftRecess, 31886, false}, {kRightRecess, 31887, false},
          {kHeight, 31888, false}, {kFrontView, 31889, true}, {kTopOn, 31890, false}, {kLeftSpot, 806, true},
          {kRightSpot, 807, true}, {kFrontSpot, 805, true}, {kLeftCorner, 801, true}, {kRightCorner, 803, true}})
        AddHelpItem(control, help, -1, flag);
    fTopWarningItem = fChecker.CreateDialogTabItem(this, kTopWarning);
    AddPictureItem(fTopWarningItem);
    // Each row holds a picture, the radio button that belongs to it and the other buttons of its
    // group; -1 fills the free place in the two-button group.
    const int radios[5][4] = {{kDoorsPicture, kFlushDoors, kFlushUnit, -1},
                              {kUnitPicture, kFlushUnit, kFlushDoors, -1},
                              {kNotSquarePicture, kNotSquare, kSquare, kUnused},
                              {kSquarePicture, kSquare, kNotSquare, kUnused},
                              {kUnusedPicture, kUnused, kSquare, kNotSquare}};
    // The row order is relied on elsewhere: UpdatePage treats items 0 and 1 as the top scribe's
    // pair, 2 and 3 as the square pair and 4 as unused, and EnableControls addresses 0 and 1
    // directly.
    for (int i = 0; i < 5; ++i) {
        fRadioItems[i] = new RadioPictureDialogTabItem(this, radios[i][0], radios[i][1], radios[i][2], radios[i][3]);
        AddPictureItem(fRadioItems[i]);
    }
    fFrontItem = new KranzBlendenLeisteObenDialogTabItem(this, kFrontSpot);
    fLeftItem = new KranzBlendenLeisteLinksDialogTabItem(this, kLeftSpot);
    fRightItem = new KranzBlendenLeisteRechtsDialogTabItem(this, kRightSpot);
    fLeftCornerItem = new LeftFrontCornerDialogTabItem(this, kLeftCorner);
    fRightCornerItem = new RightFrontCornerDialogTabItem(this, kRightCorner);
    for (PictureItem* item : {fFrontItem, fLeftItem, fRightItem, fLeftCornerItem, fRightCornerItem})
        AddPictureItem(item);
    for (ScribeRecordThicknessView* view : {fTopView.get(), fLeftView.get(), fRightView.get()})
        view->SetupButton();
    // The moves are offsets, so applying them again to the same items would add up; the flag
    // limits them to the first run for this page object.
    if (fFirstLayout) {
        // The top view's pieces line up with the plan picture only after these pixel nudges.
        const int moves[8][3] = {{kFrontSpot, 0, 1},   {8483, 1, 0},         {kLeftSpot, 0, 1},
                                 {kRightSpot, 0, -1},  {kLeftCorner, 1, 1},  {kRightCorner, 1, 1},
                                 {kLeftBackCorner, 1, 1}, {kRightBackCorner, 1, -1}};
        for (const auto& m : moves)
            MoveItemBy(m[0], m[1], m[2]);
        fFirstLayout = false;
    }
    return false;
}

void CBlendenKranzTab::ShowValues()
{
    // Plain lengths: a negative outset or recess sets the scribe back or lets it run past a side.
    UpdatingGuard guard(this);
    fTopView->ShowValue();
    SetEditReal(kTopOverlap, fTopOverlap, true);
    SetEditReal(kFrontOutset, fFrontOutset, true);
    SetEditReal(kLeftRecess, fLeftRecess, true);
    SetEditReal(kRightRecess, fRightRecess, true);
    SetEditReal(kHeight, fHeight, true);
    SetCheck(kNotSquare, !fFrontSquare);
    SetCheck(kSquare, fFrontSquare);
    SetCheck(kUnused, false);
    SetCheck(kTopOn, fTopOn);
    // Position 0 also checks the unit radio, so one choice is always preset. If the user then
    // ticks the top check box, PositionOfControls finds 1 instead of falling through to 0.
    SetCheck(kFlushUnit, fPosition == 0 || fPosition == 1);
    SetCheck(kFlushDoors, fPosition == 2);
    SetEditReal(kInsetLeft, fInsetLeft, true);
    SetEditReal(kInsetRight, fInsetRight, true);
    SetEditReal(kInsetBack, fInsetBack, true);
    fLeftView->ShowValue();
    fRightView->ShowValue();
    SetEditReal(kBackThickness, fBackThickness, true);
}

void CBlendenKranzTab::ReadControls()
{
    // The cornice flags, the corner letters and fTopOn are not read here, because the click
    // handlers keep those fields current. The position becomes 0 while the top check box is off,
    // whatever the radios show.
    fTopView->ReadValue();
    fTopOverlap = GetEditReal(kTopOverlap);
    fFrontOutset = GetEditReal(kFrontOutset);
    fLeftRecess = GetEditReal(kLeftRecess);
    fRightRecess = GetEditReal(kRightRecess);
    fHeight = GetEditReal(kHeight);
    fPosition = PositionOfControls();
    fFrontSquare = GetCheck(kSquare) == 1;
    fInsetLeft = GetEditReal(kInsetLeft);
    fInsetRight = GetEditReal(kInsetRight);
    fInsetBack = GetEditReal(kInsetBack);
    fLeftView->ReadValue();
    fRightView->ReadValue();
    fBackThickness = GetEditReal(kBackThickness);
}

void CBlendenKranzTab::UpdatePage()
{
    // Everything is enabled first and then narrowed down, so this call has to stay ahead of the
    // individual decisions below.
    EnableControls(true);
    ShowItem(kFinishedTopText, false);
    const bool t = GetCheck(kTopOn) == 1, d = GetCheck(kFlushDoors) == 1, o = HasObliqueCorners();
    // Without the dialog both sides count as having no scribe, so the door-side rule does not
    // apply.
    const int16_t pl = fFillingsDialog ? fFillingsDialog->GetLeftScribePosition() : 0;
    const int16_t pr = fFillingsDialog ? fFillingsDialog->GetRightScribePosition() : 0;
    const bool doorSide = pl == CBlendenDSTab::kFlushDoors || pr == CBlendenDSTab::kFlushDoors;
    // The height stays editable while at least one of the three pieces, top scribe or either
    // cornice, is present.
    EnableItem(kHeight, t || fHasLeft || fHasRight);
    for (int id : {kTopOverlap, kLeftRecess, kRightRecess, kFlushUnit, kFlushDoors})
        EnableItem(id, t);
    fTopView->EnableControls(t);
    // The outset is tied to scribes flush with the doors, on top or at a side. With the door radio
    // checked but the top scribe off, and no such side scribe, the field is shown yet disabled.
    ShowItem(kFrontOutset, d || doorSide);
    EnableItem(kFrontOutset, (t && d) || doorSide);
    for (int i = 0; i < 5; ++i) {
        // The items are null until InitDialog has created them.
        if (!fRadioItems[i])
            continue;
        EnablePictureItem(fRadioItems[i], i < 2 ? t : i < 4 ? o : false);
    }
    for (int id : {kNotSquare, kSquare}) {
        ShowItem(id, o);
        EnableItem(id, o);
    }
    EnableItem(kUnused, false);
    ShowItem(kUnused, false);
    EnableItem(kInsetLeft, fHasLeft);
    EnableItem(kInsetRight, fHasRight);
    EnableItem(kInsetBack, fHasLeft || fHasRight);
    fLeftView->EnableControls(fHasLeft);
    fRightView->EnableControls(fHasRight);
    // The back thickness is hidden, but its value still travels through this control: ShowValues
    // fills it and ReadControls takes it back for the record.
    ShowItem(kBackThickness, false);
    if (fTopWarningItem)
        EnablePictureItem(fTopWarningItem, IsTopThicknessUnavailable());
    // This must remain the last step, because it overrides the enabling above when the page
    // follows the document's preset.
    if (UsesDocumentPreset())
        EnableControls(false);
}

void CBlendenKranzTab::EnableControls(bool enable)
{
    // UpdatePage calls this with true as its starting point and with false to lock the page for
    // the document preset. The outset and the square radios are not in the list and keep the state
    // UpdatePage gave them.
    fTopView->EnableControls(enable);
    for (int id : {kTopOverlap, kHeight, kLeftRecess, kRightRecess, kTopOn, kFlushUnit, kFlushDoors, kInsetLeft,
                   kInsetRight, kInsetBack, kBackThickness})
        EnableItem(id, enable);
    fLeftView->EnableControls(enable);
    fRightView->EnableControls(enable);
    for (PictureItem* item : {fRadioItems[0], fRadioItems[1], fFrontItem, fLeftItem, fRightItem, fLeftCornerItem,
                              fRightCornerItem, fTopWarningItem})
        if (item)
            EnablePictureItem(item, enable);
}

bool CBlendenKranzTab::IsTopThicknessUnavailable()
{
    // The checker is set up anew on each call with the record's thickness and the one now in the
    // edit field, so the answer covers an edit not yet stored.
    const FillingsRecord* r = Record(fUnit);
    fChecker.Init(fUnit, r ? r->GetBlendenstaerkeT() : 0, fTopView->ReadThickness(), kKindTopScribe);
    return fChecker.IsThicknessUnavailable();
}

void CBlendenKranzTab::Draw(CDC* dc)
{
    if (IsTopThicknessUnavailable())
        DrawTransparentBitmap(dc, kOrigin, kTopWarning, MaterialStaerkeChecker::kWarningBitmap);
    DrawTransparentBitmap(dc, kOrigin, kDoorsPicture, 1916);
    DrawTransparentBitmap(dc, kOrigin, kUnitPicture, 1917);
    // The side and front views follow the radio button, whereas the plan below follows the cached
    // fields. A handler must have updated those fields before it redraws a plan item.
    const bool doors = GetCheck(kFlushDoors) == 1;
    DrawTransparentBitmap(dc, kOrigin, kSideView, doors ? 1924 : 1925);
    DrawTransparentBitmap(dc, kOrigin, kFrontView, doors ? 1926 : 1927);
    if (HasObliqueCorners()) {
        DrawTransparentBitmap(dc, kOrigin, kNotSquarePicture, 18162);
        DrawTransparentBitmap(dc, kOrigin, kSquarePicture, 18163);
    }
    DrawTransparentBitmap(dc, kOrigin, kPlan, 22029);
    DrawTransparentBitmap(dc, kOrigin, 8478, 22048);
    DrawTransparentBitmap(dc, kOrigin, 8480, 1820);
    DrawTransparentBitmap(dc, kOrigin, 8481, 22046);
    DrawTransparentBitmap(dc, kOrigin, kFrontSpot, fTopOn ? 22030 : 22032);
    DrawTransparentBitmap(dc, kOrigin, 8483, 22047);
    DrawTransparentBitmap(dc, kOrigin, kLeftSpot, fHasLeft ? 22031 : 22042);
    DrawTransparentBitmap(dc, kOrigin, kRightSpot, fHasRight ? 22033 : 22043);
    // The top scribe state goes along with the letter because the picture for 'P' depends on it.
    DrawTransparentBitmap(dc, kOrigin, kLeftCorner, CornerBitmap(true, fLeftFix, fTopOn));
    DrawTransparentBitmap(dc, kOrigin, kRightCorner, CornerBitmap(false, fRightFix, fTopOn));
    DrawTransparentBitmap(dc, kOrigin, kLeftBackCorner, fHasLeft ? 22044 : 22079);
    DrawTransparentBitmap(dc, kOrigin, kRightBackCorner, fHasRight ? 22045 : 22080);
}

void CBlendenKranzTab::StoreValues()
{
    // The controls are read even if there is no record, so the fields are current when the method
    // returns early.
    ReadControls();
    FillingsRecord* r = Record(fUnit);
    if (!r)
        return;
    r->SetPosition(fPosition);
    r->SetTopLeftRecess(fLeftRecess);
    r->SetTopRightRecess(fRightRecess);
    r->SetUeberschlagOben(fTopOverlap);
    r->SetFrontOutset(fFrontOutset);
    const double top = fTopView->ReadThickness();
    // The unit is told of the old and the new thickness. The old one comes from the record, so
    // this call must precede the setter below; afterwards both values would be equal.
    fUnit->UpdateMaterialThickness(r->GetBlendenstaerkeT(), top, ConstructionGroupRef(int16_t(kKindTopScribe)));
    r->SetBlendenstaerkeT(top);
    r->SetBreiteOben(fHeight);
    r->SetFrontSenkrecht(fFrontSquare ? 1 : 0);
    r->SetHasLeftKranz(fHasLeft ? 1 : 0);
    r->SetHasRightKranz(fHasRight ? 1 : 0);
    // The letters are held as 32-bit integers but stored in one byte, which is enough for the
    // codes used here, such as 77 for 'M'.
    r->SetFrontLeftFix(uint8_t(fLeftFix));
    r->SetFrontRightFix(uint8_t(fRightFix));
    r->SetKranzInsetL(fInsetLeft);
    r->SetKranzInsetR(fInsetRight);
    r->SetKranzInsetB(fInsetBack);
    const double left = fLeftView->ReadThickness(), right = fRightView->ReadThickness();
    // As with the top scribe, both updates need the record's old thicknesses and so come before
    // the two setters.
    fUnit->UpdateMaterialThickness(r->GetKranzBlendestaerkeL(), left, ConstructionGroupRef(int16_t(kKindCorniceLeft)));
    fUnit->UpdateMaterialThickness(r->GetKranzBlendestaerkeR(), right,
                                   ConstructionGroupRef(int16_t(kKindCorniceRight)));
    r->SetKranzBlendestaerkeL(left);
    r->SetKranzBlendestaerkeR(right);
    r->SetKranzBlendestaerkeH(fBackThickness);
}

void CBlendenKranzTab::WritePreferences(LWFileWriter& writer)
{
    // Fetches edits not yet stored, so the preferences describe what the page shows rather than
    // what the record holds. The on state needs no entry of its own, as reading derives it from
    // the position.
    ReadControls();
    writer.WriteDimension("Oben", fPosition);
    writer.WriteDimension("TopLeftRecess", fLeftRecess);
    writer.WriteDimension("TopRightRecess", fRightRecess);
    writer.WriteDimension("UeberschlagOben", fTopOverlap);
    writer.WriteDimension("BlendenstaerkeT", fTopView->ReadThickness());
    writer.WriteDimension("BreiteOben", fHeight);
    writer.WriteDimension("FrontOutset", fFrontOutset);
    writer.WriteBool("FrontSenkrecht", fFrontSquare);
    writer.WriteInt("FrontLeftFix", fLeftFix);
    writer.WriteInt("FrontRightFix", fRightFix);
    writer.WriteDimension("KranzInsetL", fInsetLeft);
    writer.WriteDimension("KranzInsetR", fInsetRight);
    writer.WriteDimension("KranzInsetB", fInsetBack);
    writer.WriteDimension("KranzBlendestaerkeL", fLeftView->ReadThickness());
    writer.WriteDimension("KranzBlendestaerkeR", fRightView->ReadThickness());
    writer.WriteDimension("KranzBlendestaerkeH", fBackThickness);
    writer.WriteBool("HasLeftKranz", fHasLeft);
    writer.WriteBool("HasRightKranz", fHasRight);
}

void CBlendenKranzTab::ReadPreferences(LWFileReader& reader)
{
    // The current entries serve as defaults, so a key missing from the file leaves its value as
    // the user sees it.
    ReadControls();
    // The page writes "Oben"; favourites in the record's own form carry "Position", which wins as it does
    // when the record reads the file.
    const int16_t oben = reader.GetShortDefault("Oben", fPosition);
    // A three-step fallback: "Position" if present, else "Oben", else the current position. The
    // cast keeps the low byte only, so 258 would become 2.
    fPosition = int16_t(uint8_t(reader.GetShortDefault("Position", oben)));
    fTopOn = fPosition != 0;
    fLeftRecess = reader.GetDimensionDefault("TopLeftRecess", fLeftRecess);
    fRightRecess = reader.GetDimensionDefault("TopRightRecess", fRightRecess);
    fTopOverlap = reader.GetDimensionDefault("UeberschlagOben", fTopOverlap);
    fTopView->SetThickness(reader.GetDimensionDefault("BlendenstaerkeT", fTopView->GetThickness()));
    fHeight = reader.GetDimensionDefault("BreiteOben", fHeight);
    fFrontOutset = reader.GetDimensionDefault("FrontOutset", fFrontOutset);
    fFrontSquare = reader.GetBoolDefault("FrontSenkrecht", fFrontSquare);
    fHasLeft = reader.GetBoolDefault("HasLeftKranz", fHasLeft);
    fHasRight = reader.GetBoolDefault("HasRightKranz", fHasRight);
    fInsetLeft = reader.GetDimensionDefault("KranzInsetL", fInsetLeft);
    fInsetRight = reader.GetDimensionDefault("KranzInsetR", fInsetRight);
    fInsetBack = reader.GetDimensionDefault("KranzInsetB", fInsetBack);
    fLeftView->SetThickness(reader.GetDimensionDefault("KranzBlendestaerkeL", fLeftView->GetThickness()));
    fRightView->SetThickness(reader.GetDimensionDefault("KranzBlendestaerkeR", fRightView->GetThickness()));
    fBackThickness = reader.GetDimensionDefault("KranzBlendestaerkeH", fBackThickness);
    fLeftFix = reader.GetShortDefault("FrontLeftFix", int16_t(fLeftFix));
    fRightFix = reader.GetShortDefault("FrontRightFix", int16_t(fRightFix));
    // The check boxes must show the loaded values before the controls are updated, because
    // UpdatePage decides from the boxes and not from fTopOn or fPosition.
    ShowValues();
    UpdateControls();
    // These pictures depend on the loaded flags, letters and position, so they are redrawn
    // explicitly.
    for (int id : {kFrontSpot, kRightSpot, kLeftSpot, kRightCorner, kRightBackCorner, kLeftCorner, kLeftBackCorner,
                   kSideView, kFrontView})
        RedrawItem(id, true);
}

void CBlendenKranzTab::OnShown() { fTopView->FocusThickness(); }

// ---- clicks ----

void CBlendenKranzTab::OnTopChanged()
{
    // Assumes the scribe is off; the branch for a ticked check box sets the flag again.
    fTopOn = false;
    // The scribe page adjusts its joints to the top scribe as it now is, not as it was before the click.
    fPosition = PositionOfControls();
    if (GetCheck(kTopOn) == 1) {
        if (fFillingsDialog)
            fFillingsDialog->CheckDoublePanelTops();
        fTopOn = true;
        // Remembered only while the scribe is on, so that switching it off does not erase the
        // choice. ToggleTopScribe brings this position back when the plan is clicked.
        fRememberedPosition = PositionOfControls();
        OnShown();
    }
    // The side pages are refreshed once fPosition and fTopOn are final, since GetTopScribePosition
    // answers from the cached position.
    if (fFillingsDialog) {
        fFillingsDialog->RefreshLeftSide();
        fFillingsDialog->RefreshRightSide();
    }
    // A letter picked by clicking is lost on any change of the top controls. With a left cornice
    // and 'P' chosen, switching from unit to doors returns the corner to 'M'.
    ResetCornerLetters();
    RedrawItem(kSideView, true);
    RedrawItem(kFrontView, true);
}

void CBlendenKranzTab::ResetCornerLetters()
{
    // Each side gets its letter from its own cornice flag and the shared top flag, so callers must
    // have set fTopOn beforehand.
    fLeftFix = DefaultCornerLetter(fHasLeft, fTopOn);
    fRightFix = DefaultCornerLetter(fHasRight, fTopOn);
    for (int id : {kFrontSpot, kLeftCorner, kRightCorner})
        RedrawItem(id, true);
    UpdateControls();
    RedrawItem(kSideView, true);
    RedrawItem(kFrontView, true);
    // Reported last, when letters, pictures and controls already agree with each other.
    OnValueChanged();
}

void CBlendenKranzTab::ToggleTopScribe()
{
    // Off means position 0; switching on restores the last position chosen through the controls,
    // for example 2 for flush with the doors.
    fPosition = 0;
    fTopOn = !fTopOn;
    if (fTopOn)
        fPosition = fRememberedPosition;
    // Setting a check from code sends no click notification on Windows, so OnTopChanged does not
    // run and the fields, radios and letters are handled here.
    SetCheck(kTopOn, fTopOn);
    SetCheck(kFlushUnit, fPosition == 0 || fPosition == 1);
    SetCheck(kFlushDoors, fPosition == 2);
    ResetCornerLetters();
    RedrawItem(kSideView, true);
    RedrawItem(kFrontView, true);
    if (fTopOn)
        FocusItem(kTopThickness, true);
}

void CBlendenKranzTab::ToggleCornice(bool left)
{
    // A reference, so the flip below changes the member itself and the later uses see the new
    // state.
    bool& has = left ? fHasLeft : fHasRight;
    has = !has;
    (left ? fLeftFix : fRightFix) = DefaultCornerLetter(has, fTopOn);
    // Exactly these three pictures depend on the side's cornice flag. Its letter has just been
    // reset too: with a top scribe, adding a cornice turns 'P' into 'M', and removing it turns the
    // letter back to 'P'.
    const std::array<int, 3> ids = left ? std::array<int, 3>{kLeftSpot, kLeftCorner, kLeftBackCorner}
                                        : std::array<int, 3>{kRightSpot, kRightCorner, kRightBackCorner};
    for (int id : ids)
        RedrawItem(id, true);
    UpdateControls();
    // A newly added cornice leads the user to its inset field; removing one leaves the focus
    // alone.
    if (has)
        FocusItem(left ? kInsetLeft : kInsetRight, true);
    OnValueChanged();
}

void CBlendenKranzTab::ToggleLeftCornice() { ToggleCornice(true); }
void CBlendenKranzTab::ToggleRightCornice() { ToggleCornice(false); }

void CBlendenKranzTab::CycleCorner(bool left)
{
    int32_t& letter = left ? fLeftFix : fRightFix;
    // Advances first and constrains afterwards, so a click has an effect only where cornice and
    // top scribe meet. With a cornice alone, 'I' advances to 'P' and is forced back to 'I'; with
    // neither piece, 'E' advances to 'M' and returns to 'E'.
    letter = ConstrainCornerLetter(NextCornerLetter(letter), left ? fHasLeft : fHasRight, fTopOn);
    RedrawItem(left ? kLeftCorner : kRightCorner, true);
    UpdateControls();
    OnValueChanged();
}

void CBlendenKranzTab::CycleLeftCorner() { CycleCorner(true); }
void CBlendenKranzTab::CycleRightCorner() { CycleCorner(false); }
