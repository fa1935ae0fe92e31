/*
 * Moves a blind front's values between the front node and the page's controls, and manages the
 * clips that hold it. LoadFromCabinet copies the element into the page's fields, ShowValues puts
 * these into the controls, ReadControls takes them back and StoreValues writes them to the
 * element. Clips take a shorter path: the handlers change the unit's fitting list at once, and
 * RefreshClipDisplay derives flags, boxes and texts from it. The door radios decide which clip set
 * the second row of clip controls stands for, so they must be set before clip ids are asked for.
 */
#include "unitdialogs/frontpanels/BlindFrontFrontTab.h"

#include "core/files/LWFileReader.h"
#include "unitdialogs/frontpanels/CDrawerFrontTab.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "model/unit/FittingList.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "unitdialogs/frontpanels/BlindFrontFittingsDialog.h"
#include "unitdialogs/frontpanels/CDoorDoorTab.h"

namespace {
constexpr int16_t kTextGap = 19766, kTextOverlap = 19371, kTextType = 19405, kTextDetails = 19339;
constexpr int16_t kTextNoFitting = 19946;
constexpr int16_t kMessageMitreCase = 18180;
constexpr int kIconFirstClips = 14014, kIconSecondClips = 14013;
constexpr int kBitmapOnePlain = 2376, kBitmapOneFramed = 2378, kBitmapTwoPlain = 2377, kBitmapTwoFramed = 2379,
              kBitmapFaceMounted = 1952, kBitmapInUnit = 1953, kBitmapMitred = 18013, kBitmapSetbackFace = 2072,
              kBitmapSetbackInUnit = 2071, kBitmapUpright = 18167, kBitmapPerpendicular = 18168;

// The gap fields in the element's order: left 0, right 1, top 2, bottom 3, middle 4.
constexpr int kGapFields[5] = {BlindFrontFrontTab::kGapLeft, BlindFrontFrontTab::kGapRight,
                               BlindFrontFrontTab::kGapTop, BlindFrontFrontTab::kGapBottom,
                               BlindFrontFrontTab::kGapMiddle};
// Preset keys in the same order as kGapFields and the element's gap indices; one index i serves
// all three, so they must be reordered together.
const char* const kGapKeys[5] = {"Links", "Rechts", "Oben", "Unten", "Mitte"};
constexpr int kPictures[] = {BlindFrontFrontTab::kOneDoorPicture,     BlindFrontFrontTab::kTwoDoorsPicture,
                             BlindFrontFrontTab::kFaceMountedPicture, BlindFrontFrontTab::kInUnitPicture,
                             BlindFrontFrontTab::kMitredPicture,      BlindFrontFrontTab::kSetbackPicture,
                             BlindFrontFrontTab::kPerpendicularPicture, BlindFrontFrontTab::kUprightPicture};
}  // namespace

// ---------------------------------------------------------------------------------------------
// Set-up

BlindFrontFrontTab::BlindFrontFrontTab(BlindFrontDialog* dialog, Extended2DPoly* outline, FrontNode* node)
    : BlindFrontDialogTab(kTemplate, dialog), fOutline(outline), fNode(node)
{
    // The page's fields are filled before a control is touched. fFirstShow then stays 1 until
    // InitDialog has run, which keeps OnGapKillFocus from acting too early.
    LoadFromCabinet(fUnit);
    fFirstShow = 1;

    BeginMessageMap();
    for (int radio : {kFaceMounted, kInUnit, kMitred})
        OnCommandId(radio, ui::BN_CLICKED, [this] { OnMountingClicked(); });
    for (int radio : {kOneDoor, kTwoDoors})
        OnCommandId(radio, ui::BN_CLICKED, [this] { OnDoorCountRadio(); });
    // Gap fields are handled when the focus leaves them, so a half-typed length does not start an
    // update; the setback below reports each change of its text.
    for (int field : kGapFields)
        OnCommandId(field, ui::EN_KILLFOCUS, [this] { OnGapKillFocus(); });
    OnCommandId(kSetback, ui::EN_CHANGE, [this] { OnValueChanged(); });
    OnCommandId(kFirstClips, ui::BN_CLICKED, [this] { OnFirstClipsCheck(); });
    OnCommandId(kSecondClips, ui::BN_CLICKED, [this] { OnSecondClipsCheck(); });
    OnCommandId(kFirstClipsButton, ui::BN_CLICKED, [this] { OnFirstClipsButton(); });
    OnCommandId(kSecondClipsButton, ui::BN_CLICKED, [this] { OnSecondClipsButton(); });
}

// The unit passed in is not used: the values come from the node's blind front, and without a node
// the fields keep what they had.
void BlindFrontFrontTab::LoadFromCabinet(CabinetUnit*)
{
    if (!fNode)
        return;
    const FrontElement& e = fNode->BlindFront();
    fFrontType = e.GetKind();
    // Two flags split the kind: fFramed is set for kinds 1 and 2, fClassicFrame for kind 1 alone.
    // ReadControls joins them again, so framed without classic gives 2.
    fClassicFrame = fFrontType == 1 ? 1 : 0;
    fFramed = e.IsKindOneOrTwo() ? 1 : 0;
    fCount = e.GetState();
    // A second code of 0 is taken as 2, and StoreValues writes that 2 back to the element.
    fSecondCode = e.GetSecondCode() == 0 ? 2 : e.GetSecondCode();
    fOpeningType = CDoorDoorTab::OpeningTypeFromLetter(e.GetTypeCode());
    for (int i = 0; i < 5; ++i)
        fGaps[i] = e.GetGap(i);
    // A parent measured by its fronts decides the gaps of its sub-segments too.
    const FrontNode* parent = fNode->GetParent();
    // Only the node and its direct parent are asked. A set flag locks the five gap fields in
    // UpdateControls.
    fOwnGaps = fNode->GetFrontDimensionFlag() || (parent && parent->GetFrontDimensionFlag()) ? 1 : 0;
    fSetback = e.GetSetback();
    fPerpendicular = e.IsVertical() ? 1 : 0;
}

bool BlindFrontFrontTab::InitDialog()
{
    SetGapGroupText();
    SetItemTextById(kTextType, kTypeGroup);
    SetItemTextById(kTextDetails, kDetailsGroup);
    // Each picture is given its own radio first and then the other radios of the same choice, so a
    // new mounting kind has to be added to all of these calls.
    AddPictureItem(fMountingItems[0] = new RadioPictureDialogTabItem(this, kFaceMountedPicture, kFaceMounted, kInUnit,
                                                                     kMitred));
    AddPictureItem(fMountingItems[1] = new RadioPictureDialogTabItem(this, kInUnitPicture, kInUnit, kFaceMounted,
                                                                     kMitred));
    AddPictureItem(fMountingItems[2] = new RadioPictureDialogTabItem(this, kMitredPicture, kMitred, kInUnit,
                                                                     kFaceMounted));
    AddPictureItem(fOneDoorItem = new OneDoorBlindFrontDialogItem(this, kOneDoorPicture));
    AddPictureItem(fTwoDoorsItem = new TwoDoorBlindFrontDialogItem(this, kTwoDoorsPicture));
    AddPictureItem(fUprightItem = new RadioPictureDialogTabItem(this, kUprightPicture, kUpright, kPerpendicular));
    AddPictureItem(fPerpendicularItem =
                       new RadioPictureDialogTabItem(this, kPerpendicularPicture, kPerpendicular, kUpright));
    // The icons are attached on the first run only; a repeated InitDialog skips them.
    if (fFirstShow) {
        AttachIconButton(fFirstClipsIcon, kFirstClipsButton, kIconFirstClips);
        AttachIconButton(fSecondClipsIcon, kSecondClipsButton, kIconSecondClips);
        fFirstShow = 0;
    }
    AddHelpItems();
    fFirstClips = HasClipRecord(GetFirstClipId()) ? 1 : 0;
    fSecondClips = HasClipRecord(GetSecondClipId()) ? 1 : 0;
    RefreshClipDisplay();
    return false;
}

void BlindFrontFrontTab::AddHelpItems() { AddDoorCountHelpItems(); }

void BlindFrontFrontTab::AddDoorCountHelpItems()
{
    AddHelpItem(kOneDoor, 1450);
    AddHelpItem(kTwoDoors, 1452);
}

FittingList* BlindFrontFrontTab::Fittings() const
{
    // Null when there is no unit or the unit has no fittings; the callers treat that as a front
    // without clips.
    return fUnit && fUnit->GetFittings() ? &fUnit->GetFittings()->GetList() : nullptr;
}

int32_t BlindFrontFrontTab::GetFirstClipId() const { return fNode ? fNode->GetId() : 0; }

// With one door both ids are the node id, so the second row of clip controls then edits the single
// door's clips. With two doors the id must agree with BlindFrontFittingsDialog::GetClipSetId in
// mode 4, where node 1200 gives 987655521.
int32_t BlindFrontFrontTab::GetSecondClipId()
{
    return IsTwoDoorsChosen() ? GetFirstClipId() + kSecondLeafOffset : GetFirstClipId();
}

bool BlindFrontFrontTab::HasObliqueCorners() const { return fOutline && fOutline->HasObliqueCorners(); }

// ---------------------------------------------------------------------------------------------
// Drawing

void BlindFrontFrontTab::DrawObliquePictures(CDC* dc)
{
    if (!HasObliqueCorners())
        return;
    DrawTransparentBitmap(dc, kAnchor, kUprightPicture, kBitmapUpright);
    DrawTransparentBitmap(dc, kAnchor, kPerpendicularPicture, kBitmapPerpendicular);
}

// The setback picture depends on the face-mounted radio and the door pictures on fFramed, so
// whoever changes one of these has to redraw the matching picture.
void BlindFrontFrontTab::Draw(CDC* dc)
{
    DrawObliquePictures(dc);
    DrawTransparentBitmap(dc, kAnchor, kSetbackPicture, GetCheck(kFaceMounted) ? kBitmapSetbackFace
                                                                               : kBitmapSetbackInUnit);
    DrawTransparentBitmap(dc, kAnchor, kFaceMountedPicture, kBitmapFaceMounted);
    DrawTransparentBitmap(dc, kAnchor, kInUnitPicture, kBitmapInUnit);
    DrawTransparentBitmap(dc, kAnchor, kMitredPicture, kBitmapMitred);
    DrawTransparentBitmap(dc, kAnchor, kOneDoorPicture, fFramed ? kBitmapOneFramed : kBitmapOnePlain);
    DrawTransparentBitmap(dc, kAnchor, kTwoDoorsPicture, fFramed ? kBitmapTwoFramed : kBitmapTwoPlain);
}

void BlindFrontFrontTab::RedrawPictures()
{
    for (int picture : kPictures)
        RedrawItem(picture, true);
}

// ---------------------------------------------------------------------------------------------
// Values

int BlindFrontFrontTab::GetOpeningType()
{
    // The radios know three mountings, so the finer types are reduced: type 5 is shown as
    // face-mounted and read back as 2, type 4 is shown as in-unit and read back as 1. With no
    // radio checked the result is 2.
    if (GetCheck(kInUnit))
        return 1;
    if (GetCheck(kMitred))
        return 3;
    return 2;
}

void BlindFrontFrontTab::SetMountingRadios(int type)
{
    // Distributes the types -1 to 7 over the three radios without overlap; a type outside that
    // range leaves all three off.
    SetCheck(kFaceMounted, type == 0 || type == 2 || type == 5 || type == 7);
    SetCheck(kInUnit, type == 1 || type == 4 || type == 6 || type == -1);
    SetCheck(kMitred, type == 3);
}

void BlindFrontFrontTab::ShowValues()
{
    // Writing to edit fields raises change notifications, so the whole fill runs under the
    // updating guard. A count of 0, which a preset can bring, leaves both door radios off.
    UpdatingGuard guard(this);
    SetCheck(kOneDoor, fCount == 1);
    SetCheck(kTwoDoors, fCount == 2);
    SetMountingRadios(fOpeningType);
    for (int i = 0; i < 5; ++i)
        SetItemText(kGapFields[i], FormatLength(fGaps[i]));
    SetItemText(kSetback, FormatLength(fSetback));
    SetCheck(kUpright, !fPerpendicular);
    SetCheck(kPerpendicular, fPerpendicular != 0);
    SetCheck(kFirstClips, fFirstClips != 0);
    SetCheck(kSecondClips, fSecondClips != 0);
}

void BlindFrontFrontTab::ReadControls()
{
    // The count becomes 1 or 2 here; a loaded 0 with no radio checked turns into 1.
    fCount = IsTwoDoorsChosen() ? 2 : 1;
    fOpeningType = GetOpeningType();
    for (int i = 0; i < 5; ++i) {
        double v = 0;
        // Text that cannot be read as a length counts as 0; the previous gap is not kept.
        fGaps[i] = ParseLength(GetItemText(kGapFields[i]), v) ? v : 0.0;
    }
    double setback = 0;
    fSetback = ParseLength(GetItemText(kSetback), setback) ? setback : 0.0;
    fPerpendicular = GetCheck(kPerpendicular) ? 1 : 0;
    // Unframed gives 0, a classic frame 1, another frame 2. The dialog's loci choice is tested
    // afterwards because it overrides all three with 3 and also drops the frame.
    fFrontType = !fFramed ? 0 : fClassicFrame ? 1 : 2;
    if (fDialog && fDialog->IsLociChosen()) {
        fFrontType = 3;
        fFramed = 0;
    }
    fFirstClips = GetCheck(kFirstClips) ? 1 : 0;
    fSecondClips = GetCheck(kSecondClips) ? 1 : 0;
    if (fDialog)
        fDialog->SetFrameTabKind(fFrontType);
}

// Reads the controls first, so edits not yet taken into the fields are stored too. Without a node
// nothing is read or written.
void BlindFrontFrontTab::StoreValues()
{
    if (!fNode)
        return;
    ReadControls();
    // ReadControls has just handed its front type to the Frame page; the kind that page then
    // reports is the one stored.
    if (fDialog)
        fFrontType = fDialog->GetFrameTabKind();
    FrontElement& e = fNode->GetBlindFront();
    e.SetKind(fFrontType);
    // Kind 2 is stored as vertical whatever the upright and perpendicular radios say.
    e.SetVertical(fFrontType == 2 ? true : fPerpendicular != 0);
    e.SetState(fCount);
    e.SetSecondCode(fSecondCode);
    e.SetTypeCode(CDoorDoorTab::LetterFromOpeningType(fOpeningType));
    for (int i = 0; i < 5; ++i)
        e.SetGap(i, fGaps[i]);
    e.SetSetback(fSetback);
}

// ---------------------------------------------------------------------------------------------
// Controls

void BlindFrontFrontTab::SetGapGroupText()
{
    // The group is titled as overlap only if the unit has a face frame kind other than 'N', the
    // front is face-mounted and the node's face frame flag is set. It reads the radio itself, so
    // it has to run again after a mounting change.
    const bool overlap = fUnit && fUnit->GetFaceFrameKind() != 'N' && GetCheck(kFaceMounted) && fNode &&
                         fNode->GetFaceFrameFlag();
    SetItemTextById(overlap ? kTextOverlap : kTextGap, kGapGroup);
}

void BlindFrontFrontTab::EnableControls(bool enable)
{
    // The door radios are only switched on here. A call with false leaves them as they are, so
    // document defaults do not lock the door count through this method.
    if (enable)
        for (int radio : {kOneDoor, kTwoDoors})
            EnableItem(radio, true);
    for (int control : {kFaceMounted, kInUnit, kMitred, kSetback, kPerpendicular, kUpright})
        EnableItem(control, enable);
    for (int field : kGapFields)
        EnableItem(field, enable);
    // The picture items are null until InitDialog has created them.
    for (PictureItem* item : {fMountingItems[0], fMountingItems[1], fMountingItems[2], fUprightItem,
                              fPerpendicularItem, fOneDoorItem, fTwoDoorsItem})
        if (item)
            EnablePictureItem(item, enable);
    RedrawPictures();
}

// Enables everything first and then takes away what the current values rule out, so each later
// step may rely on a control being enabled unless it says otherwise. A new restriction belongs
// after EnableControls(true) and before the document defaults at the end.
void BlindFrontFrontTab::UpdateControls()
{
    UpdatingGuard guard(this);
    EnableControls(true);
    SetGapGroupText();
    for (PictureItem* item : {fOneDoorItem, fTwoDoorsItem})
        if (item)
            EnablePictureItem(item, fFrontType != 3);
    // EnableControls redrew these pictures while they were still enabled, so they are drawn again
    // in their disabled state.
    if (fFrontType == 3) {
        RedrawItem(kOneDoorPicture, true);
        RedrawItem(kTwoDoorsPicture, true);
    }
    const bool oblique = HasObliqueCorners();
    for (int radio : {kUpright, kPerpendicular}) {
        ShowItem(radio, oblique);
        EnableItem(radio, oblique);
    }
    for (PictureItem* item : {fUprightItem, fPerpendicularItem})
        if (item)
            EnablePictureItem(item, oblique);
    // Without oblique corners the direction radios are hidden; resetting them to upright makes
    // ReadControls deliver 0 for fPerpendicular instead of an invisible leftover.
    if (!oblique) {
        SetCheck(kPerpendicular, false);
        SetCheck(kUpright, true);
    }
    // The Panel and Frame pages exclude each other: an unframed front has the first, a framed one
    // the second.
    if (fDialog) {
        fDialog->SetTabEnabled(BlindFrontDialog::kPagePanel, !fFramed);
        fDialog->SetTabEnabled(BlindFrontDialog::kPageFrame, fFramed != 0);
    }
    // A mitred front has no setback, so the field is locked and set to 0, which the next
    // ReadControls takes over.
    const bool mitred = GetCheck(kMitred) != 0;
    EnableItem(kSetback, !mitred);
    if (mitred)
        SetItemText(kSetback, FormatLength(0));
    for (int field : kGapFields)
        EnableItem(field, !fOwnGaps);
    // A framed front can be mitred only with the classic frame. With another frame the mitre radio
    // and its picture are locked, and a mitre already chosen falls back to face-mounted.
    if (fFramed) {
        EnableItem(kMitred, fClassicFrame != 0);
        if (fMountingItems[2])
            EnablePictureItem(fMountingItems[2], fClassicFrame != 0);
        if (mitred && !fClassicFrame) {
            SetCheck(kMitred, false);
            SetCheck(kFaceMounted, true);
        }
    }
    const bool two = IsTwoDoorsChosen();
    // The button follows the flag of its check box, so handlers that change fSecondClips have to
    // call UpdateControls afterwards.
    EnableItem(kSecondClipsButton, fSecondClips != 0);
    for (int control : {kFirstClipsButton, kFirstClips, kSecondClips, kFirstClipsText})
        EnableItem(control, true);
    ShowItem(kSecondClips, true);
    ShowItem(kSecondClipsText, true);
    // The first row appears with two doors only; a single door is served by the second row, whose
    // id is then the node id.
    for (int control : {kFirstClipsButton, kFirstClips, kFirstClipsText})
        ShowItem(control, two);
    // Comes last because document defaults override every enabling done above, apart from the clip
    // controls and door radios that EnableControls(false) does not lock.
    if (fDialog && fDialog->UsesDocumentDefaults()) {
        EnableControls(false);
        RedrawPictures();
    }
}

// ---------------------------------------------------------------------------------------------
// Clips

bool BlindFrontFrontTab::HasClipRecord(int32_t id)
{
    FittingList* list = Fittings();
    return list && list->FindBlindFrontClips(id) != nullptr;
}

void BlindFrontFrontTab::RemoveClips(int32_t id)
{
    // Takes away the set's records on all sides, since a clip set has one record per side.
    if (FittingList* list = Fittings())
        list->RemoveMatching(kCodeFRBL, id, FittingList::kAnySide);
}

// The fitting list decides: flag, box and text are all taken from it, so a box ticked without a
// record goes off again here. The text is the record's description, its order number if that is
// empty, or the "no fitting" text without a record.
void BlindFrontFrontTab::ShowClipState(int box, int text, uint8_t& flag, int32_t id)
{
    FittingList* list = Fittings();
    const FittingRecord* record = list ? list->FindBlindFrontClips(id) : nullptr;
    flag = record ? 1 : 0;
    SetCheck(box, flag != 0);
    TXString label;
    if (record)
        label = record->GetDescription().IsEmpty() ? record->GetOrderNumber() : record->GetDescription();
    SetItemText(text, record ? label : GetDialogControlString(kTextNoFitting));
}

void BlindFrontFrontTab::RefreshClipDisplay()
{
    ShowClipState(kFirstClips, kFirstClipsText, fFirstClips, GetFirstClipId());
    ShowClipState(kSecondClips, kSecondClipsText, fSecondClips, GetSecondClipId());
}

// The dialog's result is not needed, because the display is read anew from the list either way.
// The refresh may change the flag that enables the second button, which is why the callers run
// UpdateControls once more.
void BlindFrontFrontTab::RunClipSelection(int mode)
{
    BlindFrontFittingsDialog dialog(fUnit ? fUnit->GetFittings() : nullptr, fNode, kCodeFRBL, mode);
    dialog.Run();
    UpdateControls();
    RefreshClipDisplay();
}

// ---------------------------------------------------------------------------------------------
// Commands

void BlindFrontFrontTab::OnDoorCountPicture(int radio)
{
    // Setting radios from code sends no click message, so OnDoorCountRadio is called directly
    // below. Each click on a picture also switches between framed and plain, even when its door
    // count was already chosen, unless document defaults are in use.
    SetCheck(kOneDoor, radio == kOneDoor);
    SetCheck(kTwoDoors, radio == kTwoDoors);
    if (!fDialog || !fDialog->UsesDocumentDefaults()) {
        fFramed = fFramed ? 0 : 1;
        RedrawItem(kOneDoorPicture, true);
        RedrawItem(kTwoDoorsPicture, true);
    }
    if (fDialog)
        fDialog->SetHandleTabFramed(fFramed != 0);
    OnDoorCountRadio();
    UpdateControls();
    OnValueChanged();
}

void BlindFrontFrontTab::OnDoorCountRadio()
{
    // Both ids are built here without GetSecondClipId, since that gives the node id as soon as one
    // door is chosen and the second leaf's set could no longer be addressed.
    FittingList* list = Fittings();
    const int32_t first = GetFirstClipId(), second = first + kSecondLeafOffset;
    if (IsTwoDoorsChosen()) {
        // A second leaf without clips starts with a copy of the first leaf's set; one that already
        // has clips keeps them.
        if (list && !HasClipRecord(second))
            list->CopyBlindFrontClips(first, second, fNode);
    } else {
        // Going back to one door deletes the second leaf's set at once. The second row then stands
        // for the node's own set, so its flag is taken from the first id.
        RemoveClips(second);
        UpdateControls();
        fSecondClips = HasClipRecord(first) ? 1 : 0;
    }
    fCount = IsTwoDoorsChosen() ? 2 : 1;
    RefreshClipDisplay();
    OnValueChanged();
    // Runs after the refresh so that the second button follows the flag just read from the list.
    UpdateControls();
}

// True lets the caller go on. A mitre needs corner kind 'G' on all of the unit's corners; if the
// user agrees they are all changed, otherwise the old mounting is shown again.
bool BlindFrontFrontTab::CheckMitre()
{
    if (!GetCheck(kMitred))
        return true;
    if (fUnit && !fUnit->AllCornersOfKind('G')) {
        if (AskMessageQuestion(kMessageMitreCase) != 1) {
            // fOpeningType still holds the mounting from before the click, because
            // OnMountingClicked updates it only after this check.
            SetMountingRadios(fOpeningType);
            return false;
        }
        // The caller keeps the corner kinds and puts them back when the dialog is cancelled.
        fUnit->SetAllCornerKinds('G');
    }
    return true;
}

void BlindFrontFrontTab::OnMountingClicked()
{
    if (!CheckMitre())
        return;
    RedrawItem(kSetbackPicture, true);
    UpdateControls();
    OnValueChanged();
    fOpeningType = GetOpeningType();
    // A mitred front has no gaps and stands upright. The zeros go into the fields only; fGaps
    // receives them with the next ReadControls.
    if (fOpeningType == 3) {
        for (int field : kGapFields)
            SetItemText(field, FormatLength(0));
        fPerpendicular = 0;
        SetCheck(kUpright, true);
        SetCheck(kPerpendicular, false);
    }
}

void BlindFrontFrontTab::OnGapKillFocus()
{
    if (fFirstShow)
        return;
    UpdateControls();
    OnValueChanged();
}

void BlindFrontFrontTab::OnFirstClipsCheck()
{
    const bool was = fFirstClips != 0;
    fFirstClips = was ? 0 : 1;
    // Unticking deletes the clip set immediately. Ticking only sets the flag, and the display is
    // not refreshed then: no record exists yet, so a refresh would untick the box before clips can
    // be chosen.
    if (was) {
        RemoveClips(GetFirstClipId());
        RefreshClipDisplay();
    }
    UpdateControls();
    OnValueChanged();
}

void BlindFrontFrontTab::OnSecondClipsCheck()
{
    // Works as for the first clips, but on the id from GetSecondClipId, so with one door unticking
    // removes the single door's clips.
    const bool was = fSecondClips != 0;
    fSecondClips = was ? 0 : 1;
    if (was) {
        RemoveClips(GetSecondClipId());
        RefreshClipDisplay();
    }
    UpdateControls();
    OnValueChanged();
}

void BlindFrontFrontTab::OnFirstClipsButton()
{
    const bool two = IsTwoDoorsChosen();
    RunClipSelection(two ? BlindFrontFittingsDialog::kFirstOfTwo : BlindFrontFittingsDialog::kSingle);
    const int32_t first = GetFirstClipId(), second = first + kSecondLeafOffset;
    // With two doors a second leaf that has no clips takes over the first leaf's choice. The flag
    // set here is provisional; RefreshClipDisplay below replaces it with what the list holds.
    if (two && !HasClipRecord(second)) {
        if (FittingList* list = Fittings())
            list->CopyBlindFrontClips(first, second, fNode);
        fSecondClips = 1;
    }
    UpdateControls();
    RefreshClipDisplay();
}

void BlindFrontFrontTab::OnSecondClipsButton()
{
    const bool two = IsTwoDoorsChosen();
    // With one door this button edits the node's own set in mode kSingle; with two doors it edits
    // the second leaf's.
    RunClipSelection(two ? BlindFrontFittingsDialog::kSecondOfTwo : BlindFrontFittingsDialog::kSingle);
    const int32_t first = GetFirstClipId(), second = first + kSecondLeafOffset;
    // The mirror case: a first leaf without clips receives the second leaf's set.
    if (two && !HasClipRecord(first)) {
        if (FittingList* list = Fittings())
            list->CopyBlindFrontClips(second, first, fNode);
        fFirstClips = 1;
    }
    UpdateControls();
    RefreshClipDisplay();
}

// ---------------------------------------------------------------------------------------------
// Presets

void BlindFrontFrontTab::ReadPreferences(LWFileReader& reader)
{
    // No key keeps the page's value: an absent flag is off, a number 0, a length 0; only "UsePIO" is on
    // when absent, as for every front.
    fFramed = reader.GetBool("Rahmen", false) ? 1 : 0;
    // A count outside 0 to 2 becomes 0.
    fCount = int16_t(reader.GetInt("AnzahlTueren"));
    if (fCount < 0 || fCount > 2)
        fCount = 0;
    // The element's letter code, as the element's own preset loader reads it; an opening type number
    // (-1 to 7) is taken as well.
    const int type = int16_t(reader.GetInt("TuerenTyp"));
    // Small numbers and letter codes do not overlap: 3 is taken as opening type 3, while 65 is out
    // of range and is converted as the letter 'A'.
    fOpeningType = type >= -1 && type <= 7 ? type : CDoorDoorTab::OpeningTypeFromLetter(char(type & 0xFF));
    for (int i = 0; i < 5; ++i)
        fGaps[i] = reader.GetDimension(kGapKeys[i]);
    fSetback = reader.GetDimension("FrontRuecksprung");
    fPerpendicular = reader.GetBool("FrontSenkrecht", false) ? 1 : 0;
    fFrontType = CDrawerFrontTab::ReadFrontType(reader);
    fClassicFrame = fFrontType == 1 ? 1 : 0;
    // Front types 1 and 2 imply a frame and override a "Rahmen" flag that is off or absent.
    if (fFrontType == 1 || fFrontType == 2)
        fFramed = 1;
    // The dialog has to learn the type as well, because ReadControls asks it for the loci choice
    // when it derives the front type again.
    if (fDialog) {
        fDialog->SetLociFromKind(fFrontType);
        fDialog->ShowFrameTabKind(fFrontType);
    }
    // Only the fields and the pictures are up to date at this point; ShowValues has to bring the
    // values into the controls before ReadControls runs, or the old control contents would replace
    // them.
    RedrawItem(kOneDoorPicture, true);
    RedrawItem(kTwoDoorsPicture, true);
}

void BlindFrontFrontTab::WritePreferences(LWFileWriter& writer)
{
    // The preset is written from the current controls, not from the stored element. The opening
    // type is therefore one of the three the radios can express.
    ReadControls();
    writer.WriteBool("Rahmen", fFramed != 0);
    writer.WriteInt("AnzahlTueren", fCount);
    // As the element's own preset loader takes it: the letter's code.
    writer.WriteInt("TuerenTyp", CDoorDoorTab::LetterFromOpeningType(fOpeningType));
    for (int i = 0; i < 5; ++i)
        writer.WriteDimension(kGapKeys[i], fGaps[i]);
    writer.WriteDimension("FrontRuecksprung", fSetback);
    writer.WriteBool("FrontSenkrecht", fPerpendicular != 0);
    writer.WriteBool("UsePIO", true);
    writer.WriteInt("FrontType", fFrontType);
}

// ---------------------------------------------------------------------------------------------
// Document defaults

void BlindFrontFrontTabDocPref::UpdateControls()
{
    BlindFrontFrontTab::UpdateControls();
    // Document defaults have no node-specific door count or clips to edit. The base update shows
    // some of these controls again, so hiding them has to follow it.
    for (int control : {kOneDoor, kTwoDoors, kSecondClipsButton, kSecondClips, kSecondClipsText, kFirstClipsButton,
                        kFirstClips, kFirstClipsText})
        ShowItem(control, false);
    RedrawPictures();
}

// Either picture just switches between framed and plain; door count and clip records stay
// untouched. The base method leaves the frame alone under document defaults, so the switch is made
// here.
void BlindFrontFrontTabDocPref::OnDoorCountPicture(int)
{
    fFramed = fFramed ? 0 : 1;
    RedrawItem(kOneDoorPicture, true);
    RedrawItem(kTwoDoorsPicture, true);
    UpdateControls();
    OnValueChanged();
}
