/*
 * Binds the controls of the door page to one front node's door element and keeps the leaves' hinge
 * records in step with them. LoadFromCabinet copies the element into the page's fields, ShowValues
 * puts these into the controls, ReadControls takes them back and StoreValues writes them to the
 * element. Hinge records sit in the unit's fitting list and change at once, while the page is
 * open. Checks that need the door as the page shows it lend its values to the element for one call
 * and then restore it. The handlers for leaf count and hinge side try a change before they apply
 * it, and they compare the new choice with fields still holding the old one, so the order of their
 * steps matters.
 */
#include "unitdialogs/frontpanels/CDoorDoorTab.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/files/LWFileReader.h"
#include "unitdialogs/frontpanels/CDrawerFrontTab.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "dialogs/PictureDialogItems.h"
#include "fittings/doors/BaenderDialog.h"
#include "fittings/doors/BaenderPresets.h"
#include "fittings/doors/BaenderRemover.h"
#include "model/unit/FittingList.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"

namespace {
constexpr int16_t kTextGap = 19766, kTextOverlap = 19371, kTextType = 19405, kTextDetails = 19339;
constexpr int16_t kTextNoFitting = 19946, kTextFaceFrameSide = 19696;
constexpr int16_t kMessageMitreCase = 18180;
// A hinge side no hinge of the catalogue reaches: the door's hinge set would be dropped for none.
constexpr int16_t kMessageNoHingeForOverlay = 18521, kMessageNoHingeForOverlayAdvice = 18522;
constexpr int kIconFirstHinge = 12000, kIconSecondHinge = 12003;

// The index i of this table is also that of kGapIndex, kGapKeys and fGaps, so the page's gap order
// differs from the element's: fGaps[2] is the left gap, which the element keeps under index 0. A
// reordering has to be made in all the tables together.
constexpr int kGapFields[5] = {CDoorDoorTab::kGapTop, CDoorDoorTab::kGapBottom, CDoorDoorTab::kGapLeft,
                               CDoorDoorTab::kGapRight, CDoorDoorTab::kGapMiddle};
// The element's gap index of each field above: left 0, right 1, top 2, bottom 3, middle 4.
constexpr int kGapIndex[5] = {2, 3, 0, 1, 4};
const char* const kGapKeys[5] = {"Oben", "Unten", "Links", "Rechts", "Mitte"};
// Position plus one is the hinge side number: left 1, right 2, top 3, bottom 4. The neighbour
// queries and the hinge letters rely on the same numbers.
constexpr int kHingeRadios[4] = {CDoorDoorTab::kHingeLeft, CDoorDoorTab::kHingeRight, CDoorDoorTab::kHingeTop,
                                 CDoorDoorTab::kHingeBottom};
constexpr int kPictures[] = {CDoorDoorTab::kOneDoorPicture, CDoorDoorTab::kTwoDoorsPicture,
                             CDoorDoorTab::kFaceMountedPicture, CDoorDoorTab::kInUnitPicture,
                             CDoorDoorTab::kMitredPicture, CDoorDoorTab::kHingedPicture,
                             CDoorDoorTab::kSlidingPicture, CDoorDoorTab::kHingeSidePicture,
                             CDoorDoorTab::kAnglePicture, CDoorDoorTab::kRecessPicture,
                             CDoorDoorTab::kPerpendicularPicture, CDoorDoorTab::kUprightPicture,
                             CDoorDoorTab::kFoldingPicture};
// A door-count picture: each click switches the door between plain and framed.
class DoorCountDialogItem : public PictureDialogTabItem {
public:
    DoorCountDialogItem(CDoorDoorTab* page, int32_t pictureId, int radio)
        : PictureDialogTabItem(page, pictureId), fPage(page), fRadio(radio) {}
    void OnClick() override { fPage->OnDoorCountClicked(fRadio); }

private:
    CDoorDoorTab* fPage;
    int fRadio;
};

// The folding picture: chosen again, it also switches the fixed fold.
class BiFoldDialogItem : public RadioPictureDialogTabItem {
public:
    BiFoldDialogItem(CDoorDoorTab* page)
        : RadioPictureDialogTabItem(page, CDoorDoorTab::kFoldingPicture, CDoorDoorTab::kFolding, CDoorDoorTab::kHinged,
                                    CDoorDoorTab::kSliding),
          fPage(page)
    {
    }
    void OnClick() override
    {
        // The base click comes first and handles the radios; ToggleFixFold then flips the fold and
        // checks the folding radio again, so it stays chosen on a repeated click.
        RadioPictureDialogTabItem::OnClick();
        fPage->ToggleFixFold();
    }

private:
    CDoorDoorTab* fPage;
};
}  // namespace

// ---------------------------------------------------------------------------------------------
// Opening types and hinge sides

int CDoorDoorTab::OpeningTypeFromLetter(char letter)
{
    // The types run from -1 to 7 and map one to one onto letters. Type 2 has the letter 'a', which
    // has no case of its own here: it falls under the default together with unknown letters.
    switch (letter) {
    case 'b': return 5;
    case 'c': return 4;
    case 'd': return 7;
    case 'e': return 6;
    case 'g': return 3;
    case 'i': return -1;
    case 's': return 0;
    case 'z': return 1;
    default: return 2;
    }
}

// Inverse of OpeningTypeFromLetter. A number outside -1 to 7 becomes 'a', so it reads back as type
// 2.
char CDoorDoorTab::LetterFromOpeningType(int type)
{
    switch (type) {
    case 5: return 'b';
    case 4: return 'c';
    case 7: return 'd';
    case 6: return 'e';
    case 3: return 'g';
    case -1: return 'i';
    case 0: return 's';
    case 1: return 'z';
    default: return 'a';
    }
}

// Number 0, which stands for no hinge side, also becomes 'l'. A door stored with 0 therefore reads
// back as side 1.
char CDoorDoorTab::HingeLetterFromNumber(int number)
{
    switch (number) {
    case 2: return 'r';
    case 3: return 'o';
    case 4: return 'u';
    default: return 'l';
    }
}

// Unlike the way back, an unknown letter gives 0 and not the left side.
int CDoorDoorTab::HingeNumberFromLetter(char letter)
{
    switch (letter) {
    case 'l': return 1;
    case 'r': return 2;
    case 'o': return 3;
    case 'u': return 4;
    default: return 0;
    }
}

// Turns the cosine of a corner into degrees that grow with it: -1 gives 0, 0 gives 90, 0.5 gives
// 90 + 30 = 120 and 1 gives 180. A cosine that is not finite counts as 0, a right angle.
double CDoorDoorTab::CornerAngleOfCosine(double c)
{
    // A rounding cosine past +-1 would make the arc sine NaN.
    c = std::clamp(std::isfinite(c) ? c : 0.0, -1.0, 1.0);
    return (1.5707963267948966 + std::asin(c)) * 57.29577951308232;
}

// ---------------------------------------------------------------------------------------------
// Set-up

CDoorDoorTab::CDoorDoorTab(OneDoorDialogNew* dialog, Extended2DPoly* outline, FrontNode* node)
    : CDoorDialogTab(kTemplate, dialog), fOutline(outline), fNode(node)
{
    // These values hold when there is no node, since LoadFromCabinet then returns at once. With a
    // node they are overwritten.
    fKind = 0;
    fFixFold = 1;
    fHingeSide = 1;
    LoadFromCabinet(fUnit);
    // Stays set until InitDialog has run once. It guards the one-time set-up there and keeps
    // OnGapKillFocus from acting before the controls are ready.
    fFirstInit = 1;

    BeginMessageMap();
    for (int radio : {kOneDoor, kTwoDoors})
        OnCommandId(radio, ui::BN_CLICKED, [this] { OnDoorCountRadio(); });
    for (int radio : {kHingeLeft, kHingeRight, kHingeTop, kHingeBottom})
        OnCommandId(radio, ui::BN_CLICKED, [this] { OnHingeSideRadio(); });
    for (int radio : {kFaceMounted, kInUnit, kMitred})
        OnCommandId(radio, ui::BN_CLICKED, [this] { OnMountingClicked(); });
    OnCommandId(kHinged, ui::BN_CLICKED, [this] { OnHingedRadio(); });
    OnCommandId(kFolding, ui::BN_CLICKED, [this] { OnFoldingRadio(); });
    OnCommandId(kSliding, ui::BN_CLICKED, [this] { OnSlidingRadio(); });
    for (int field : {kAngle, kAngleFollower})
        OnCommandId(field, ui::EN_CHANGE, [this] { OnAngleChanged(); });
    OnCommandId(kRecess, ui::EN_CHANGE, [this] { OnValueChanged(); });
    for (int field : kGapFields)
        OnCommandId(field, ui::EN_KILLFOCUS, [this] { OnGapKillFocus(); });
    OnCommandId(kFirstHinge, ui::BN_CLICKED, [this] { OnFirstHingeCheck(); });
    OnCommandId(kSecondHinge, ui::BN_CLICKED, [this] { OnSecondHingeCheck(); });
    OnCommandId(kFirstHingeButton, ui::BN_CLICKED, [this] { OnFirstHingeButton(); });
    OnCommandId(kSecondHingeButton, ui::BN_CLICKED, [this] { OnSecondHingeButton(); });
    // The slider only feeds the angle field, from which ReadControls takes the angle. The way
    // back, from the field to the slider, is OnAngleChanged.
    OnMessage(ui::WM_HSCROLL, [this](WPARAM, LPARAM) -> LRESULT {
        if (fSlider)
            SetItemInt(kAngle, fSlider->GetPos());
        return 0;
    });
}

CDoorDoorTab::~CDoorDoorTab() { delete fSlider; }

// The cabinet passed in is not used: the values come from the node's door element. Without a node
// the fields keep what they had.
void CDoorDoorTab::LoadFromCabinet(CabinetUnit*)
{
    if (!fNode)
        return;
    const FrontElement& e = fNode->Door();
    fKind = e.GetKind();
    // fFramed tells only that the door is framed; this flag remembers which of the kinds 1 and 2
    // it was, so that ReadControls can rebuild the kind after the frame has been switched off and
    // on again.
    fKindOne = fKind == 1 ? 1 : 0;
    fFramed = e.IsKindOneOrTwo() ? 1 : 0;
    fCount = e.GetState();
    // A stored 0 means that no second number was set; the page then works with 2.
    fSecondNumber = e.GetSecondCode() == 0 ? 2 : e.GetSecondCode();
    // The page has one angle for both leaves. The first leaf's counts unless it is 0, then the
    // second's is taken: 0 and 90 show as 90.
    fAngle = e.GetOpeningAngle1() != 0 ? e.GetOpeningAngle1() : e.GetOpeningAngle2();
    fOpeningType = OpeningTypeFromLetter(e.GetTypeCode());
    fHingeSide = HingeNumberFromLetter(e.GetHingeSide());
    for (int i = 0; i < 5; ++i)
        fGaps[i] = e.GetGap(kGapIndex[i]);
    // A parent measured by its fronts decides for its sub-segments too.
    const FrontNode* parent = fNode->GetParent();
    fFrontDimension = fNode->GetFrontDimensionFlag() || (parent && parent->GetFrontDimensionFlag()) ? 1 : 0;
    fRecess = e.GetSetback();
    fPerpendicular = e.IsVertical() ? 1 : 0;
    // Cleared here and raised by UpdateHingeDisplays for the leaves that have a hinge in the
    // fitting list.
    fFirstLeafHinge = fSecondLeafHinge = 0;
    // Types 6 and 7 are the folding types without the fixed fold. Every other type starts with the
    // fold fixed, so a change to folding first gives 4 or 5.
    fFixFold = fOpeningType == 6 || fOpeningType == 7 ? 0 : 1;
}

bool CDoorDoorTab::InitDialog()
{
    SetGapGroupText();
    SetItemTextById(kTextType, kTypeGroup);
    SetItemTextById(kTextDetails, kDetailsGroup);
    AddHelpItems();
    AddPageHelpItems();
    // Kept because OnSlidingRadio overwrites the unit with "%"; the hinged and folding handlers
    // put this text back.
    fAngleUnitText = GetItemText(kAngleUnit);
    // Subclassing the slider, attaching the icons and adding the picture items must happen once,
    // while the texts and help items around this block are set on each call.
    if (fFirstInit) {
        fSlider = new CSliderCtrl;
        fSlider->SubclassDlgItem(kSlider, this);
        fSlider->SetRange(0, 180);
        fSlider->SetTicFreq(20);
        AttachIconButton(fFirstHingeIcon, kFirstHingeButton, kIconFirstHinge);
        AttachIconButton(fSecondHingeIcon, kSecondHingeButton, kIconSecondHinge);
        fFirstInit = 0;
        AddPictureItem(new DoorCountDialogItem(this, kOneDoorPicture, kOneDoor));
        AddPictureItem(new DoorCountDialogItem(this, kTwoDoorsPicture, kTwoDoors));
        AddPictureItem(new RadioPictureDialogTabItem(this, kFaceMountedPicture, kFaceMounted, kInUnit, kMitred));
        AddPictureItem(new RadioPictureDialogTabItem(this, kInUnitPicture, kInUnit, kFaceMounted, kMitred));
        AddPictureItem(new RadioPictureDialogTabItem(this, kMitredPicture, kMitred, kInUnit, kFaceMounted));
        AddPictureItem(new RadioPictureDialogTabItem(this, kHingedPicture, kHinged, kSliding, kFolding));
        AddPictureItem(new RadioPictureDialogTabItem(this, kSlidingPicture, kSliding, kHinged, kFolding));
        AddPictureItem(new RadioPictureDialogTabItem(this, kUprightPicture, kUpright, kPerpendicular));
        AddPictureItem(new RadioPictureDialogTabItem(this, kPerpendicularPicture, kPerpendicular, kUpright));
        AddPictureItem(new BiFoldDialogItem(this));
    }
    for (int control : {kFirstHingeText, kSecondHingeText, kFirstHingeButton, kSecondHingeButton})
        ShowItem(control, true);
    return false;
}

void CDoorDoorTab::AddHelpItems()
{
    // The dialog's field shows the texts.
    SetHelpTextItem(-1, 1400);
    for (auto [control, help] : {std::pair<int, int>{kOneDoorPicture, 1451}, {kTwoDoorsPicture, 1453},
                                 {kFaceMounted, 1460}, {kFaceMountedPicture, 1461}, {kInUnit, 1466},
                                 {kInUnitPicture, 1467}, {kMitred, 1468}, {kMitredPicture, 1469}, {kHinged, 1464},
                                 {kHingedPicture, 1465}, {kSliding, 1476}, {kSlidingPicture, 1477}, {kGapLeft, 1470},
                                 {kGapRight, 1473}, {kGapTop, 1472}, {kGapBottom, 1474}, {kGapMiddle, 1471},
                                 {kRecess, 1454}, {kRecessPicture, 1454}, {kFirstHingeButton, 1462},
                                 {kSecondHingeButton, 1463}})
        AddHelpItem(control, help);
}

void CDoorDoorTab::AddPageHelpItems()
{
    for (auto [control, help] : {std::pair<int, int>{kOneDoor, 1450}, {kTwoDoors, 1452}, {kHingeLeft, 1455},
                                 {kHingeRight, 1458}, {kHingeTop, 1456}, {kHingeBottom, 1459},
                                 {kHingeSidePicture, 1457}, {kAngle, 1475}, {kSlider, 1478}})
        AddHelpItem(control, help);
}

// Null when there is no unit or the unit has no fittings. Callers test for it and then treat the
// door as one without hinges.
FittingList* CDoorDoorTab::Fittings() const
{
    return fUnit && fUnit->GetFittings() ? &fUnit->GetFittings()->GetList() : nullptr;
}

int32_t CDoorDoorTab::FirstLeafId() const { return fNode ? fNode->GetId() : 0; }

// The leaf that the second hinge box stands for: the second leaf of a pair, or the only leaf of a
// single door. It follows the radio and not fCount, so it changes as soon as the radio does.
int32_t CDoorDoorTab::CurrentLeafId() { return IsTwoDoorsChosen() ? FirstLeafId() + kSecondLeafOffset : FirstLeafId(); }

bool CDoorDoorTab::IsTwoDoorsChosen() { return GetCheck(kTwoDoors) != 0; }

// ---------------------------------------------------------------------------------------------
// Values

int CDoorDoorTab::GetHingeSideNumber()
{
    // A folding door whose fold is not fixed has no hinge side and gives 0. Otherwise the first
    // checked radio decides, and with none checked the answer is 1.
    if (GetCheck(kFolding) && !fFixFold)
        return 0;
    for (int i = 0; i < 4; ++i)
        if (GetCheck(kHingeRadios[i]))
            return i + 1;
    return 1;
}

int CDoorDoorTab::ReadOpeningType()
{
    // Combines opening and mounting into one number. Face-mounted gives 5 or 7 for folding, 2 for
    // hinged and 0 for sliding; otherwise folding gives 4 or 6, hinged 1 in the unit and 3 mitred,
    // sliding -1. With no opening radio checked it is 2.
    const bool face = GetCheck(kFaceMounted) != 0;
    if (GetCheck(kFolding))
        return fFixFold ? (face ? 5 : 4) : (face ? 7 : 6);
    if (GetCheck(kHinged))
        return face ? 2 : GetCheck(kInUnit) ? 1 : 3;
    if (GetCheck(kSliding))
        return face ? 0 : -1;
    return 2;
}

// Undoes the mounting half of ReadOpeningType: each type from -1 to 7 checks exactly one of the
// three radios. Type 6, for example, is a folding door in the unit.
void CDoorDoorTab::SetMountingRadios(int type)
{
    SetCheck(kFaceMounted, type == 0 || type == 2 || type == 5 || type == 7);
    SetCheck(kInUnit, type == 1 || type == 4 || type == 6 || type == -1);
    SetCheck(kMitred, type == 3);
}

void CDoorDoorTab::ShowValues()
{
    UpdatingGuard guard(this);
    SetItemInt(kAngle, long(fAngle));
    if (fSlider)
        fSlider->SetPos(int(fAngle));
    SetCheck(kOneDoor, fCount == 1);
    SetCheck(kTwoDoors, fCount == 2);
    SetItemInt(kSecondNumber, fSecondNumber);
    for (int i = 0; i < 4; ++i)
        SetCheck(kHingeRadios[i], fHingeSide == i + 1);
    // The side the radios show, kept apart from fHingeSide because ReadControls overwrites that
    // one with a new choice. OnHingeSideRadio compares with it, and a refused change goes back to
    // it.
    fRadioHingeSide = fHingeSide;
    SetCheck(kHinged, IsHingedType(fOpeningType));
    SetCheck(kSliding, IsSlidingType(fOpeningType));
    SetCheck(kFolding, IsFoldingType(fOpeningType));
    SetMountingRadios(fOpeningType);
    for (int i = 0; i < 5; ++i)
        SetItemText(kGapFields[i], FormatLength(fGaps[i]));
    SetItemText(kRecess, FormatLength(fRecess));
    SetCheck(kUpright, !fPerpendicular);
    SetCheck(kPerpendicular, fPerpendicular != 0);
    UpdateHingeDisplays();
}

// Refreshes the page's fields from the controls and passes the resulting kind to the dialog. As it
// overwrites the old values, a handler that still needs them must save them before it calls this
// or WithPageValues.
void CDoorDoorTab::ReadControls()
{
    fSecondNumber = int16_t(GetItemInt(kSecondNumber));
    fCount = IsTwoDoorsChosen() ? 2 : 1;
    fAngle = double(GetItemInt(kAngle));
    fHingeSide = GetHingeSideNumber();
    fOpeningType = ReadOpeningType();
    // A hinged pair has no side to choose, its leaves hang left and right. Side 1 is stored for it
    // whatever the hidden radios say.
    if (fCount == 2 && IsHingedType(fOpeningType))
        fHingeSide = 1;
    for (int i = 0; i < 5; ++i) {
        double v = 0;
        // Text that is no length counts as 0; the previous gap is not kept.
        fGaps[i] = ParseLength(GetItemText(kGapFields[i]), v) ? v : 0.0;
    }
    double recess = 0;
    fRecess = ParseLength(GetItemText(kRecess), recess) ? recess : 0.0;
    fPerpendicular = GetCheck(kPerpendicular) ? 1 : 0;
    // Unframed is 0, framed is 1 or 2 depending on fKindOne. The choice of loci below overrides
    // both with 3 and drops the frame.
    fKind = !fFramed ? 0 : fKindOne ? 1 : 2;
    if (fDialog && fDialog->IsLociChosen()) {
        fKind = 3;
        fFramed = 0;
    }
    if (fDialog)
        fDialog->SetFrameTabKind(fKind);
}

void CDoorDoorTab::StoreValues()
{
    if (!fNode)
        return;
    ReadControls();
    // ReadControls has just handed the page's kind to the dialog; what the dialog answers now is
    // the kind that gets stored.
    if (fDialog)
        fKind = fDialog->GetFrameTabKind();
    FrontElement& e = fNode->GetDoor();
    e.SetKind(fKind);
    // Kind 2 is stored as vertical even when the page has the perpendicular front switched off.
    e.SetVertical(fKind == 2 ? true : fPerpendicular != 0);
    e.SetState(fCount);
    e.SetSecondCode(fSecondNumber);
    // Whole degrees, cut towards zero.
    const int16_t angle = int16_t(std::trunc(fAngle));
    // Both leaves get the page's one angle, so differing angles in the element become equal on the
    // first store.
    e.SetOpeningAngle1(angle);
    e.SetOpeningAngle2(angle);
    e.SetTypeCode(LetterFromOpeningType(fOpeningType));
    e.SetHingeSide(HingeLetterFromNumber(fHingeSide));
    for (int i = 0; i < 5; ++i)
        e.SetGap(kGapIndex[i], fGaps[i]);
    e.SetSetback(fRecess);
}

// ---------------------------------------------------------------------------------------------
// Controls

void CDoorDoorTab::SetGapGroupText()
{
    // The gaps are called an overlap when the unit has a face frame, the node is marked for it and
    // the door is hinged and face-mounted (type 2). If one of these fails, the plain gap text
    // stands.
    const bool overlap = fUnit && fUnit->GetFaceFrameKind() != 'N' && ReadOpeningType() == 2 && fNode &&
                         fNode->GetFaceFrameFlag();
    SetItemTextById(overlap ? kTextOverlap : kTextGap, kGapGroup);
}

void CDoorDoorTab::ToggleFixFold()
{
    // Each call changes the type that ReadOpeningType gives: a face-mounted folding door goes from
    // 5 to 7 and back, one in the unit from 4 to 6.
    fFixFold = fFixFold ? 0 : 1;
    SetCheck(kFolding, true);
    RedrawPictures();
}

void CDoorDoorTab::RedrawPictures()
{
    for (int picture : kPictures)
        RedrawItem(picture, true);
}

// A hot-spot follows its radio: a click on the picture of a radio that is unavailable chooses nothing.
void CDoorDoorTab::EnableHotSpots(std::initializer_list<int> pictures, bool enable)
{
    // Items are matched by control id. Those not in the list keep their state, so several calls
    // with different lists can follow each other.
    PictureItemList& items = GetPictureItems();
    for (int i = 0; i < items.GetCount(); ++i)
        if (std::find(pictures.begin(), pictures.end(), items.GetItem(i)->GetControlId()) != pictures.end())
            EnablePictureItem(items.GetItem(i), enable);
}

void CDoorDoorTab::EnableControls(bool enable)
{
    // Leaf count, hinge side, angle and hinge controls are enabled here but not disabled: with
    // false they keep the state they had. The other fields below follow the argument both ways.
    if (enable)
        for (int control : {kOneDoor, kTwoDoors, kHingeLeft, kHingeBottom, kHingeRight, kHingeTop, kSlider,
                            kAngleFollower, kAngle, kFirstHingeButton, kSecondHingeButton, kFirstHinge, kSecondHinge})
            EnableItem(control, true);
    for (int control : {kFaceMounted, kInUnit, kMitred, kHinged, kSliding, kFolding, kRecess, kPerpendicular, kUpright})
        EnableItem(control, enable);
    for (int field : kGapFields)
        EnableItem(field, enable);
    EnableHotSpots({kFaceMountedPicture, kInUnitPicture, kMitredPicture, kHingedPicture, kSlidingPicture,
                    kFoldingPicture, kUprightPicture, kPerpendicularPicture, kOneDoorPicture, kTwoDoorsPicture},
                   enable);
    RedrawPictures();
}

void CDoorDoorTab::UpdateControls()
{
    UpdatingGuard guard(this);
    // Everything is enabled first and the rules below then take controls away one by one. A rule
    // placed before this call would be lost.
    EnableControls(true);
    SetGapGroupText();
    ShowItem(kSecondNumber, false);
    const bool two = IsTwoDoorsChosen();
    const bool folding = GetCheck(kFolding) != 0, sliding = GetCheck(kSliding) != 0;
    // A pair has no hinge side to choose, so its radios are hidden. A single folding door without
    // the fixed fold shows them disabled, as it has side 0.
    for (int radio : kHingeRadios) {
        ShowItem(radio, !two);
        EnableItem(radio, !(folding && !fFixFold));
    }
    ShowItem(kAngleFollower, false);
    // 3D loci have no door count to switch between plain and framed.
    EnableHotSpots({kOneDoorPicture, kTwoDoorsPicture}, fKind != 3);
    if (fKind == 3)
        for (int picture : {kOneDoorPicture, kTwoDoorsPicture, kHingedPicture, kSlidingPicture, kHingeSidePicture,
                            kAnglePicture, kFoldingPicture})
            RedrawItem(picture, true);
    // A single sliding door that is not face-mounted has no opening value to edit; every other
    // door keeps the slider and the field.
    const bool angle = two || !sliding || GetCheck(kFaceMounted);
    for (int control : {kSlider, kAngleFollower, kAngle})
        EnableItem(control, angle);

    const int type = ReadOpeningType();
    long value = GetItemInt(kAngle);
    // For sliding doors the value is a percentage and may be negative, so that the slider runs
    // from -100 to 100. An angle of 120 left over from a hinged door becomes 100.
    if (sliding) {
        if (fSlider) {
            fSlider->SetRange(-100, 100);
            fSlider->SetTicFreq(20);
        }
        if (value > 100)
            value = 100;
    } else if (IsFoldingType(type)) {
        if (fSlider) {
            fSlider->SetRange(0, 90);
            fSlider->SetTicFreq(30);
        }
        // Both too large and negative values become 90, so -30 from a sliding door gives a door
        // folded open and not one folded shut.
        if (value > 90 || value < 0)
            value = 90;
    } else if (fSlider) {
        fSlider->SetRange(0, 180);
        fSlider->SetTicFreq(30);
    }
    // The field is written only when the value was changed, which spares a needless change message
    // and leaves the text alone while it is being typed.
    if (value != GetItemInt(kAngle))
        SetItemInt(kAngle, value);
    if (fSlider)
        fSlider->SetPos(int(value));

    const bool oblique = fOutline && fOutline->HasObliqueCorners();
    for (int radio : {kUpright, kPerpendicular}) {
        ShowItem(radio, oblique);
        EnableItem(radio, oblique);
    }
    EnableHotSpots({kUprightPicture, kPerpendicularPicture}, oblique);
    // Without oblique corners the choice has no meaning. The radios are not just hidden but reset,
    // as ReadControls still reads them.
    if (!oblique) {
        SetCheck(kPerpendicular, false);
        SetCheck(kUpright, true);
    }
    // The panel page belongs to a plain door and the frame page to a framed one, so one of the two
    // is enabled at a time.
    if (fDialog) {
        fDialog->SetTabEnabled(OneDoorDialogNew::kPagePanel, !fFramed);
        fDialog->SetTabEnabled(OneDoorDialogNew::kPageFrame, fFramed != 0);
    }
    // Where the node or its parent is measured by its fronts, the gaps cannot be edited here.
    for (int field : kGapFields)
        EnableItem(field, !fFrontDimension);

    const bool hingeable = IsHingeableType(type);
    // These calls do more than ask: each also writes the text beside its hinge box, so they are
    // needed even where the answer changes nothing.
    const bool firstAllowed = CanAssignHinge(kFirstHinge), secondAllowed = CanAssignHinge(kSecondHinge);
    EnableItem(kFirstHingeButton, fFirstLeafHinge && firstAllowed && hingeable);
    EnableItem(kSecondHingeButton, fSecondLeafHinge && hingeable);
    // The first hinge group appears for a pair only. The second group always shows, because it
    // also serves the leaf of a single door.
    for (int control : {kFirstHinge, kFirstHingeText, kFirstHingeButton})
        ShowItem(control, two);
    ShowItem(kSecondHinge, true);
    ShowItem(kSecondHingeText, true);
    EnableItem(kSecondHinge, secondAllowed && hingeable);
    EnableItem(kFirstHinge, firstAllowed && hingeable);

    const bool mitred = GetCheck(kMitred) != 0;
    for (int control : {kHinged, kSliding, kFolding})
        EnableItem(control, !mitred);
    EnableHotSpots({kHingedPicture, kSlidingPicture, kFoldingPicture}, !mitred);
    EnableItem(kSecondNumber, folding);
    EnableItem(kRecess, type != 3);
    // A mitred door has no recess, so the field is set to 0 as well as disabled; otherwise
    // ReadControls would still pick up the old length.
    if (type == 3)
        SetItemText(kRecess, FormatLength(0));
    // Mitring is open to hinged doors that are plain or of kind 1. Sliding, folding and kind 2
    // rule it out.
    EnableItem(kMitred, !sliding && !folding && (!fFramed || fKindOne));
    EnableHotSpots({kMitredPicture}, !sliding && !folding && (!fFramed || fKindOne));
    // The frame can be switched on after mitring was chosen. A door of kind 2 then falls back to
    // face-mounted, since its mitre radio is no longer available.
    if (mitred && fFramed && !fKindOne) {
        SetCheck(kMitred, false);
        SetCheck(kFaceMounted, true);
    }
    // Has to come after the rules above, some of which enable controls again.
    if (fDialog && fDialog->UsesDocumentDefaults()) {
        EnableControls(false);
        RedrawPictures();
    }
    if (fDialog)
        fDialog->UpdateControls();
}

// ---------------------------------------------------------------------------------------------
// Hinges

bool CDoorDoorTab::HasHinge(int32_t leafId)
{
    FittingList* list = Fittings();
    return list && list->HasMatching(kCodeDOOR, leafId, FittingList::kAnySide);
}

void CDoorDoorTab::RemoveLeafHinges(int32_t leafId)
{
    if (FittingList* list = Fittings())
        list->RemoveMatching(kCodeDOOR, leafId, FittingList::kAnySide);
}

// Removing from a leaf without hinges does nothing harmful to the caller's logic, so this serves
// single doors and pairs alike.
void CDoorDoorTab::RemoveDoorHinges()
{
    RemoveLeafHinges(FirstLeafId());
    RemoveLeafHinges(FirstLeafId() + kSecondLeafOffset);
}

void CDoorDoorTab::CopyLeafHinges(int32_t from, int32_t to)
{
    // The hinge and its mounting plate, on their own sides.
    FittingList* list = Fittings();
    if (!list)
        return;
    const int16_t n = list->CountMatching(kCodeDOOR, from, FittingList::kAnySide);
    for (int16_t i = 0; i < n; ++i) {
        // Copied by value, since Add changes the list the found record belongs to. The copy gets
        // the other leaf's id, and the count was taken before the first one was added.
        FittingRecord copy = *list->FindNth(kCodeDOOR, from, i, FittingList::kAnySide);
        copy.SetComponentId(to);
        list->Add(copy);
    }
}

// Lends hinge side, type, gaps and count to the element while the action runs, because the hinge
// code reads the door from the node. Angle, recess and kind are not lent. What the action does to
// the fitting list stays; only the element is restored.
void CDoorDoorTab::WithElementValues(const std::function<void()>& action)
{
    if (!fNode) {
        // The action runs even without a node, so callers that need one have to test for it
        // themselves.
        action();
        return;
    }
    FrontElement& e = fNode->GetDoor();
    const char side = e.GetHingeSide(), type = e.GetTypeCode();
    const int16_t state = e.GetState();
    double gaps[5];
    for (int i = 0; i < 5; ++i)
        gaps[i] = e.GetGap(i);
    e.SetHingeSide(HingeLetterFromNumber(fHingeSide));
    e.SetTypeCode(LetterFromOpeningType(fOpeningType));
    for (int i = 0; i < 5; ++i)
        e.SetGap(kGapIndex[i], fGaps[i]);
    e.SetState(fCount);
    action();
    e.SetHingeSide(side);
    e.SetTypeCode(type);
    // The saved gaps are in the element's own order, so they go back by plain index; kGapIndex is
    // needed only for the page's fGaps.
    for (int i = 0; i < 5; ++i)
        e.SetGap(i, gaps[i]);
    e.SetState(state);
}

void CDoorDoorTab::WithPageValues(const std::function<void()>& action)
{
    // The controls are read first, so fCount, fHingeSide and fOpeningType hold the new choice
    // afterwards. Where the fields are already ahead of the controls, as after reading a preset,
    // WithElementValues is the one to use.
    ReadControls();
    WithElementValues(action);
}

void CDoorDoorTab::CheckHinges()
{
    if (!fNode || !fUnit)
        return;
    // Hinges are judged against the door as the page shows it, not as it was last stored. Those
    // that no longer fit are removed from the fitting list.
    WithPageValues([this] { BaenderRemover(fNode, fUnit, Fittings()).RemoveUnfitting(); });
    UpdateHingeDisplays();
}

// The leaf code is 0 for a single door, 3 for the first leaf of a pair and 4 for the second. The
// result tells whether the hinge dialog was confirmed.
bool CDoorDoorTab::EditLeafHinge(int leafCode, double angle)
{
    if (!fNode || !fUnit)
        return false;
    bool confirmed = false;
    // The page's opening type picks the build: folding doors get their runner and centre hinge panes.
    WithPageValues(
        [&] { confirmed = RunDoorHingeDialog(fUnit, fNode, fOpeningType, leafCode, angle, HangsInACabinet()); });
    return confirmed;
}

double CDoorDoorTab::CornerAngle(int side) const
{
    // A cosine of 0 gives 90 degrees. It stays so unless the outline is of kind 0 and the node has
    // the neighbour code -1 on side 1 or -2 on side 2; top and bottom (3 and 4) keep the right
    // angle too.
    double c = 0;
    if (fOutline && fNode && fOutline->GetKind() == 0) {
        if (side == 1 && fNode->GetSideNeighbour1() == -1)
            c = fOutline->CornerCosine(5, 3);
        else if (side == 2 && fNode->GetSideNeighbour2() == -2)
            c = fOutline->CornerCosine(5, 4);
    }
    // The hinges offered are those made for the face their plates stand on at that corner.
    if (!fOutline)
        return CornerAngleOfCosine(c);
    return FrontAufteilungModel::HingePlateFaceAngle(*fOutline, side == 2 ? 'r' : 'l', CornerAngleOfCosine(c));
}

// Tells whether the leaf may carry a hinge on its side and writes the text beside the box: the
// hinge's description, the no-fitting text or, when a face frame covers the side, the text for
// that. Other controls than the two hinge boxes are allowed at once.
bool CDoorDoorTab::CanAssignHinge(int box)
{
    if (box != kFirstHinge && box != kSecondHinge)
        return true;
    const bool first = box == kFirstHinge, two = IsTwoDoorsChosen();
    const int text = first ? kFirstHingeText : kSecondHingeText;
    FittingList* list = Fittings();
    const int32_t id = first ? FirstLeafId() : CurrentLeafId();
    const FittingRecord* hinge = list ? list->FindDoorHinge(id) : nullptr;
    SetItemText(text, hinge ? hinge->GetDescription() : GetDialogControlString(kTextNoFitting));
    // The side the leaf is hinged on: a pair's left leaf on the left, its right leaf on the right.
    int side = 0;
    if (two)
        side = first ? 1 : 2;
    else if (!first)
        side = GetHingeSideNumber();
    // Side 0 comes from the first box of a single door or from a folding door without the fixed
    // fold. There is no side to examine then, so the hinge is allowed.
    if (side < 1 || side > 4 || !fNode)
        return true;
    const int32_t neighbour = side == 1   ? fNode->GetSideNeighbour1()
                              : side == 2 ? fNode->GetSideNeighbour2()
                              : side == 3 ? fNode->GetSideNeighbour3()
                                          : fNode->GetSideNeighbour4();
    bool covered = false;
    // Below 1 the neighbour is no segment of the division, and the unit's own face frame on that
    // side decides. Otherwise the neighbouring node's flag does; a neighbour that is not found
    // covers nothing.
    if (neighbour < 1) {
        if (fUnit && fUnit->GetFaceFrameKind() != 'N')
            covered = side == 1   ? fUnit->HasFaceFrameLeft()
                      : side == 2 ? fUnit->HasFaceFrameRight()
                      : side == 3 ? fUnit->HasFaceFrameTop()
                                  : fUnit->HasFaceFrameBottom();
    } else if (const FrontNode* other = fNode->FindInTreeById(neighbour)) {
        covered = other->GetFaceFrameFlag();
    }
    if (covered)
        SetItemText(text, GetDialogControlString(kTextFaceFrameSide));
    return !covered;
}

void CDoorDoorTab::OnFirstHingeButton()
{
    const bool two = IsTwoDoorsChosen();
    EditLeafHinge(two ? 3 : 0, CornerAngle(1));
    const int32_t first = FirstLeafId(), second = first + kSecondLeafOffset;
    // A pair whose second leaf is still bare gets the same hinges, provided that both leaves have
    // equal edge offsets. An existing set on the second leaf is left as it is.
    if (two && HasHinge(first) && !HasHinge(second) && SameHingeOffsets()) {
        CopyLeafHinges(first, second);
        fSecondLeafHinge = 1;
        // The copies are checked against the second leaf, which may drop some of them again.
        CheckHinges();
    }
    UpdateHingeDisplays();
    UpdateControls();
}

void CDoorDoorTab::OnSecondHingeButton()
{
    const bool two = IsTwoDoorsChosen();
    const FrontElement* active = fNode ? fNode->GetActiveElement() : nullptr;
    // For a single door the side comes from the node's active element, not from the radios. For a
    // pair this button belongs to the right leaf, side 2.
    const int side = two ? 2 : active ? HingeNumberFromLetter(active->GetHingeSide()) : 0;
    EditLeafHinge(two ? 4 : 0, CornerAngle(side));
    const int32_t first = FirstLeafId(), second = first + kSecondLeafOffset;
    // Mirrors OnFirstHingeButton: here the second leaf is the source and a bare first leaf
    // receives the copies.
    if (two && HasHinge(second) && !HasHinge(first) && SameHingeOffsets()) {
        CopyLeafHinges(second, first);
        fFirstLeafHinge = 1;
        CheckHinges();
    }
    UpdateHingeDisplays();
    UpdateControls();
}

bool CDoorDoorTab::SameHingeOffsets()
{
    if (!fNode || !fUnit)
        return false;
    double left = 0, right = 0;
    // Codes 3 and 4 are the two leaves of a pair, as in EditLeafHinge. The offsets depend on the
    // gaps, type and count on the page, so these are lent to the element while they are measured.
    WithPageValues([&] {
        left = fNode->GetHingeEdgeOffset(3, *fUnit);
        right = fNode->GetHingeEdgeOffset(4, *fUnit);
    });
    return left == right;
}

void CDoorDoorTab::UpdateHingeDisplays()
{
    const struct {
        int box, text;
        uint8_t* flag;
        int32_t id;
    } leaves[] = {{kFirstHinge, kFirstHingeText, &fFirstLeafHinge, FirstLeafId()},
                  {kSecondHinge, kSecondHingeText, &fSecondLeafHinge, CurrentLeafId()}};
    FittingList* list = Fittings();
    for (const auto& leaf : leaves) {
        FittingRecord* hinge = list ? list->FindDoorHinge(leaf.id) : nullptr;
        // A found hinge raises the flag, but a missing one does not clear it. A box just ticked
        // thus stays ticked until a hinge is chosen; clearing is up to the callers.
        if (hinge)
            *leaf.flag = 1;
        SetCheck(leaf.box, *leaf.flag != 0);
        SetItemText(leaf.text, hinge ? hinge->GetDescription() : GetDialogControlString(kTextNoFitting));
    }
}

// ---------------------------------------------------------------------------------------------
// Commands

void CDoorDoorTab::OnDoorCountClicked(int control)
{
    // The radios are set before the check because RefuseDoorCountWithoutPlates reads the wanted
    // count from them. A refusal sets them back and leaves the frame as it was.
    SetCheck(kOneDoor, control == kOneDoor);
    SetCheck(kTwoDoors, control == kTwoDoors);
    if (RefuseDoorCountWithoutPlates())
        return;
    if (!fDialog || !fDialog->UsesDocumentDefaults()) {
        fFramed = fFramed ? 0 : 1;
        RedrawPictures();
    }
    if (fDialog)
        fDialog->SetHandleTabFramed(fFramed != 0);
    // fCount still holds the old count here, since the check restores it. A click on the picture
    // of the current count only switches the frame.
    if ((control == kTwoDoors ? 2 : 1) != fCount)
        ApplyDoorCount();
    UpdateControls();
    OnValueChanged();
}

void CDoorDoorTab::OnDoorCountRadio()
{
    if (!RefuseDoorCountWithoutPlates())
        ApplyDoorCount();
}

// Tries the count chosen by the radios and returns true after undoing it when the door would lack
// plates. Nothing is tried when the count is unchanged or there is no node or division model.
bool CDoorDoorTab::RefuseDoorCountWithoutPlates()
{
    const int16_t count = IsTwoDoorsChosen() ? 2 : 1;
    FrontAufteilungModel* model = fUnit ? fUnit->GetFrontAufteilungModel() : nullptr;
    if (count == fCount || !fNode || !model)
        return false;
    // The second leaf is checked on the hinges the change gives it: the first leaf's.
    const int32_t first = FirstLeafId(), second = first + kSecondLeafOffset;
    // The copies are made for the trial but stay when it succeeds; ApplyDoorCount then finds the
    // second leaf supplied and does not copy again. Only copies made here are removed on a
    // refusal, not hinges the leaf had before.
    const bool copied = count == 2 && Fittings() && !HasHinge(second);
    if (copied)
        CopyLeafHinges(first, second);
    // WithPageValues reads the controls and so overwrites both fields. Going from one right-hung
    // door to a hinged pair would leave count 2 and side 1, and the callers could no longer see
    // the change.
    const int16_t oldCount = fCount;
    const int oldSide = fHingeSide;
    bool refused = false;
    WithPageValues([&] { refused = TellDoorWithoutPlates(*model, *fNode); });
    fCount = oldCount;
    fHingeSide = oldSide;
    if (!refused)
        return false;
    if (copied)
        RemoveLeafHinges(second);
    SetCheck(kOneDoor, fCount == 1);
    SetCheck(kTwoDoors, fCount == 2);
    return true;
}

void CDoorDoorTab::ApplyDoorCount()
{
    const bool two = IsTwoDoorsChosen();
    // Must precede the changes to fHingeSide below, as it compares the side on the radios with the
    // one in force so far.
    if (fDialog && GetHingeSideNumber() != fHingeSide)
        fDialog->NotifyHingeSide(GetHingeSideNumber(), two);
    FittingList* list = Fittings();
    const int32_t first = FirstLeafId(), second = first + kSecondLeafOffset;
    if (two) {
        fHingeSide = 1;
        if (list && !HasHinge(second))
            CopyLeafHinges(first, second);
    } else {
        RemoveLeafHinges(second);
        // The radio already says one door, so CurrentLeafId is the first leaf. Its hinge now
        // belongs to the second box, the one a single door uses.
        fSecondLeafHinge = HasHinge(CurrentLeafId()) ? 1 : 0;
        if (fDialog)
            fDialog->SetHandleHingeSide(GetHingeSideNumber());
    }
    fCount = two ? 2 : 1;
    // The new count changes the leaves, so hinges that fitted before may not fit now.
    CheckHinges();
    UpdateHingeDisplays();
    RedrawItem(kHingeSidePicture, true);
    RedrawItem(kAnglePicture, true);
    OnValueChanged();
    UpdateControls();
}

void CDoorDoorTab::OnHingeSideRadio()
{
    // Comes first because a refused side must not reach the handle, the hinges or fRadioHingeSide.
    if (RefuseHingeSideWithoutPlates())
        return;
    RedrawItem(kHingeSidePicture, true);
    // A click on the side already chosen leaves the handle where it is: mirroring it would put it on the hinges.
    const int side = GetHingeSideNumber();
    if (fDialog && side != fRadioHingeSide)
        fDialog->NotifyHingeSide(side, IsTwoDoorsChosen());
    // Turned from a side to the top or bottom (or back), the hinges go onto an edge of another length: the
    // count of the old edge (a tall door's 4 on a flap's width) would hang the leaf wrong.
    const bool across = side == 3 || side == 4, wasAcross = fRadioHingeSide == 3 || fRadioHingeSide == 4;
    fRadioHingeSide = side;
    // Moving from left to right, or from top to bottom, keeps the kind of edge and needs no new
    // hinge count. From side 1 to 3, across is true and wasAcross false, so the set is updated.
    if (across != wasAcross && fNode && fUnit)
        WithPageValues([this] {
            BaenderRemover remover(fNode, fUnit, Fittings());
            BaenderRemover::UpdateNodeHinges(fNode, remover, fNode->GetOutlineBodyHeight() > 0);
        });
    CheckHinges();
    UpdateControls();
    OnValueChanged();
}

bool CDoorDoorTab::RefuseHingeSideWithoutPlates()
{
    FrontAufteilungModel* model = fUnit ? fUnit->GetFrontAufteilungModel() : nullptr;
    if (!fNode || !model)
        return false;
    // Checked before the hinges are: on the strip they would fit no longer and be dropped.
    bool refused = false;
    // This also puts the clicked side into fHingeSide, which RefuseHingeSideWithoutHinges expects.
    // When the plates already refuse the side, the second check and its message are skipped.
    WithPageValues([&] { refused = TellDoorWithoutPlates(*model, *fNode); });
    if (!refused)
        refused = RefuseHingeSideWithoutHinges();
    if (!refused)
        return false;
    // The field and the radios both go back to the last accepted side, so that the refused click
    // leaves no trace on the page.
    fHingeSide = fRadioHingeSide;
    for (int i = 0; i < 4; ++i)
        SetCheck(kHingeRadios[i], fHingeSide == i + 1);
    return true;
}

bool CDoorDoorTab::RefuseHingeSideWithoutHinges()
{
    // The leaves whose hinge sets fit the side clicked from: one the new side would drop with no hinge of the
    // catalogue to take its place leaves the door hanging on none (a side it overlays further than any
    // hinge reaches).
    BaenderRemover remover(fNode, fUnit, Fittings());
    std::vector<int32_t> leaves = {FirstLeafId()};
    if (IsTwoDoorsChosen())
        leaves.push_back(FirstLeafId() + kSecondLeafOffset);
    const int chosen = fHingeSide;
    // The first pass runs with the old side, the second with the chosen one. WithElementValues is
    // used for both, because WithPageValues would read the radios and overwrite the side set here.
    fHingeSide = fRadioHingeSide;
    std::vector<int32_t> fitting;
    WithElementValues([&] {
        for (const int32_t leaf : leaves)
            if (HasHinge(leaf) && !remover.MustRemove(leaf))
                fitting.push_back(leaf);
    });
    fHingeSide = chosen;
    bool refused = false;
    WithElementValues([&] {
        double overlay = 0;
        for (const int32_t leaf : fitting)
            if (!refused && remover.LeavesLeafWithoutHinge(leaf, overlay)) {
                ShowInformAlert(TXString::Formatted(GetMessageString(kMessageNoHingeForOverlay).c_str(),
                                                    SegmentName(*fNode).c_str(), FormatLengthToRead(overlay).c_str()),
                                GetMessageString(kMessageNoHingeForOverlayAdvice));
                refused = true;
            }
    });
    return refused;
}

// Returns false when the mitre was declined, and the caller then stops. Any other mounting passes
// unchecked.
bool CDoorDoorTab::CheckMitre()
{
    if (!GetCheck(kMitred))
        return true;
    if (fUnit && !fUnit->AllCornersOfKind('G')) {
        if (AskMessageQuestion(kMessageMitreCase) != 1) {
            // fOpeningType still holds the type from before the click, so the mounting radios
            // return to it. This works because the check runs before anything reads the controls.
            SetMountingRadios(fOpeningType);
            return false;
        }
        // The caller keeps the corner kinds and puts them back when the dialog is cancelled.
        fUnit->SetAllCornerKinds('G');
    }
    // ReadOpeningType tests folding before hinged and gives 3 only for a hinged door, so the
    // hinged radio has to be set for the mitre to count.
    SetCheck(kHinged, true);
    SetCheck(kSliding, false);
    SetCheck(kFolding, false);
    return true;
}

void CDoorDoorTab::OnMountingClicked()
{
    if (!CheckMitre())
        return;
    CheckHinges();
    RedrawItem(kRecessPicture, true);
    UpdateControls();
    OnValueChanged();
    // Read after UpdateControls, which may have turned the mitre of a door of kind 2 back to
    // face-mounted.
    fOpeningType = ReadOpeningType();
    if (fOpeningType == 3) {
        // Mitred doors meet at the corners without gaps. The fields are set to 0 here and reach
        // fGaps with the next ReadControls.
        for (int field : kGapFields)
            SetItemText(field, FormatLength(0));
        fPerpendicular = 0;
        SetCheck(kUpright, true);
        SetCheck(kPerpendicular, false);
    }
}

void CDoorDoorTab::OnSlidingRadio()
{
    // There is no mitred sliding door. The page falls back to a face-mounted pair, which
    // ReadOpeningType gives as type 0.
    if (GetCheck(kMitred)) {
        SetCheck(kMitred, false);
        SetCheck(kFaceMounted, true);
        SetCheck(kOneDoor, false);
        SetCheck(kTwoDoors, true);
    }
    SetItemText(kAngleUnit, "%");
    // Hinges go when the new opening type cannot carry any. A click that leaves the type unchanged
    // keeps them.
    if (TypeChanged() && !IsHingeableType(ReadOpeningType())) {
        RemoveDoorHinges();
        UpdateHingeDisplays();
    }
    UpdateControls();
}

void CDoorDoorTab::OnFoldingRadio()
{
    // The mitre is given up here too, but the leaf count stays as it is, unlike for sliding.
    if (GetCheck(kMitred)) {
        SetCheck(kMitred, false);
        SetCheck(kFaceMounted, true);
    }
    SetItemText(kAngleUnit, fAngleUnitText);
    if (TypeChanged() && IsHingedType(fOpeningType)) {
        RemoveDoorHinges();
        UpdateHingeDisplays();
    }
    UpdateControls();
}

void CDoorDoorTab::OnHingedRadio()
{
    SetItemText(kAngleUnit, fAngleUnitText);
    // Hinges chosen for another opening type are dropped for both leaves; the user picks new ones.
    // A click on the type already chosen loses nothing.
    if (TypeChanged()) {
        RemoveDoorHinges();
        UpdateHingeDisplays();
    }
    UpdateControls();
}

void CDoorDoorTab::OnAngleChanged()
{
    RedrawItem(kAnglePicture, true);
    if (fSlider)
        fSlider->SetPos(int(GetItemInt(kAngle)));
}

void CDoorDoorTab::OnGapKillFocus()
{
    if (fFirstInit)
        return;
    CheckHinges();
    UpdateControls();
    OnValueChanged();
}

void CDoorDoorTab::OnFirstHingeCheck()
{
    const bool was = fFirstLeafHinge != 0;
    // The flag is toggled instead of read from the box. Ticking adds no hinge yet but lets
    // UpdateControls enable the button that chooses one; clearing the tick removes the leaf's
    // hinges at once.
    fFirstLeafHinge = was ? 0 : 1;
    if (was) {
        RemoveLeafHinges(FirstLeafId());
        UpdateHingeDisplays();
    }
    UpdateControls();
    OnValueChanged();
}

void CDoorDoorTab::OnSecondHingeCheck()
{
    const bool was = fSecondLeafHinge != 0;
    fSecondLeafHinge = was ? 0 : 1;
    if (was) {
        // For a single door this is its only leaf, as the second box stands for it.
        RemoveLeafHinges(CurrentLeafId());
        UpdateHingeDisplays();
    }
    UpdateControls();
    OnValueChanged();
}

// ---------------------------------------------------------------------------------------------
// Presets

void CDoorDoorTab::ReadPreferences(LWFileReader& reader)
{
    fFramed = reader.GetBool("Rahmen", false) ? 1 : 0;
    // A count missing from the preset keeps the page's own, and one out of range is cut: 0 becomes
    // 1 and 3 becomes 2.
    fCount = int16_t(std::clamp(reader.GetIntDefault("AnzahlTueren", fCount), 1, 2));
    fAngle = reader.GetInt("Oeffnungswinkel");
    fHingeSide = std::clamp(reader.GetIntDefault("Beschlagseite", fHingeSide), 0, 4);
    // The type is the element's letter; an opening type number (-1 to 7) is taken as well.
    const int type = reader.GetIntDefault("TuerenTyp", LetterFromOpeningType(fOpeningType));
    // Letter codes are far above 7, so the two forms cannot be confused: 5 is taken as it is,
    // while 98, the code of 'b', is looked up and gives 5 too.
    fOpeningType = type >= -1 && type <= 7 ? type : OpeningTypeFromLetter(char(type & 0xFF));
    fFixFold = reader.GetBoolDefault("FixFold", fFixFold != 0) ? 1 : 0;
    for (int i = 0; i < 5; ++i)
        fGaps[i] = reader.GetDimension(kGapKeys[i]);
    fRecess = reader.GetDimension("FrontRuecksprung");
    fPerpendicular = reader.GetBool("FrontSenkrecht", false) ? 1 : 0;
    fKind = CDrawerFrontTab::ReadFrontType(reader);
    fKindOne = fKind == 1 ? 1 : 0;
    // The kind overrules the "Rahmen" key read above: kinds 1 and 2 are framed even if that key is
    // false or missing.
    if (fKind == 1 || fKind == 2)
        fFramed = 1;
    if (fDialog) {
        fDialog->SetLociFromKind(fKind);
        fDialog->ShowFrameTabKind(fKind);
    }
    OnAngleChanged();
    RedrawPictures();
    // The preset's hinge sets, for as many leaves as the page shows until the preset's values are shown;
    // the remover judges them by the preset's door.
    if (fUnit && fNode) {
        const bool pair = IsTwoDoorsChosen();
        // The controls still show the old door here. WithPageValues would read them and overwrite
        // the preset's values before the hinges are judged.
        WithElementValues([&] { HingePresetApplier(reader, fUnit, fNode, pair).Run(); });
    }
}

void CDoorDoorTab::WritePreferences(LWFileWriter& writer)
{
    // Saves what the controls show now, including changes not yet stored in the element.
    ReadControls();
    writer.WriteBool("Rahmen", fFramed != 0);
    writer.WriteInt("AnzahlTueren", fCount);
    // The page has one angle, so both leaves are written as open or closed together: any value
    // other than 0 counts as open, a negative sliding percentage included.
    writer.WriteBool("Tuer1Offen", fAngle != 0);
    writer.WriteBool("Tuer2Offen", fAngle != 0);
    writer.WriteInt("Oeffnungswinkel", int(fAngle));
    writer.WriteInt("Oeffnung2winkel", int(fAngle));
    writer.WriteInt("Beschlagseite", fHingeSide);
    // As the element's own preset reader takes it: the letter's code.
    writer.WriteInt("TuerenTyp", LetterFromOpeningType(fOpeningType));
    writer.WriteBool("FixFold", fFixFold != 0);
    for (int i = 0; i < 5; ++i)
        writer.WriteDimension(kGapKeys[i], fGaps[i]);
    writer.WriteDimension("FrontRuecksprung", fRecess);
    writer.WriteBool("FrontSenkrecht", fPerpendicular != 0);
    writer.WriteBool("UsePIO", true);
    writer.WriteInt("FrontType", fKind);
    // Without fittings the hinge keys are still written, empty.
    FittingList none;
    FittingList& list = Fittings() ? *Fittings() : none;
    // Passed to both savers so that they cover the same leaves. The count comes from the
    // ReadControls call above, not from an earlier load.
    const bool pair = fCount == 2;
    BaenderPresetSaver(writer, list).SaveLeftAndRight(FirstLeafId(), pair);
    GrundplattePresetSaver(writer, list).SaveBothLeaves(' ', kCodeDOOR, FirstLeafId(), pair);
}

// ---------------------------------------------------------------------------------------------
// Document defaults

void CDoorDoorTabDocPref::UpdateControls()
{
    // The base class shows several of these hinge controls again on each update, so hiding has to
    // follow it.
    CDoorDoorTab::UpdateControls();
    // Count, hinge side, angle and hinges are each door's own: the defaults' hinge set is the one of the
    // favourite read into them, saved with it.
    for (int control : {kHingeSidePicture, kSlider, kAnglePicture, kAngle, kAngleFollower, kHingeLeft, kHingeRight,
                        kHingeTop, kHingeBottom, kOneDoor, kTwoDoors, kAngleUnit, kSecondHingeButton, kSecondHinge,
                        kFirstHingeButton, kFirstHinge, kFirstHingeText, kSecondHingeText})
        ShowItem(control, false);
    RedrawPictures();
}

void CDoorDoorTabDocPref::OnDoorCountClicked(int)
{
    // Either picture switches the frame alone. The leaf count, the radios and the hinges are not
    // touched, so the checks of the base class are not needed.
    fFramed = fFramed ? 0 : 1;
    RedrawPictures();
    UpdateControls();
    OnValueChanged();
}
