// The front editor preferences' tab of middle sides and their joints.

#include "unitdialogs/fronteditor/FrontEditPrefTabs.h"

#include <cmath>
#include <string>
#include <tuple>

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "fittings/connectors/DuebelTabView.h"
#include "fittings/hardware/FachbodenTraegerDialog.h"
#include "fittings/connectors/VerbinderDialog.h"
#include "fittings/connectors/VerbinderFilter.h"
#include "fittings/connectors/VerbinderTabView.h"
#include "core/text/ResourceStrings.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/BeschlaegePresets.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"
#include "sdk/IHost.h"
#include "sdk/IHostModalUI.h"
#include "unitdialogs/fronteditor/FELWPreferences.h"
#include "unitdialogs/fronteditor/FrontEditPrefTabsHelpers.h"

namespace {

constexpr int kIconConnectors = 12051;
// The connector dialog's usage and joint value of partitions.
constexpr int32_t kPartitionUsage = 9, kPartitionJointValue = 120;
// Ties the letter of a board end to its controls. Lower case is an upper end and upper case a
// lower one; l and r tell the first board from the second.
struct EndControls {
    char side;
    int z, text, button, picture, mitrePicture;
};
// The order l, L, r, R must agree with kSides, because SideIndex searches kSides and its result is
// used on this table, while fPositions and fZ are indexed by both. Entries 2 and 3 are the second
// board, and UpdateControls relies on that to hide them.
constexpr EndControls kEnds[4] = {
    {'l', CFEPLWMittelseitenTab::kZUpper, CFEPLWMittelseitenTab::kTextUpper, CFEPLWMittelseitenTab::kConnectorsUpper,
     CFEPLWMittelseitenTab::kUpperLeft, CFEPLWMittelseitenTab::kUpperLeftMitre},
    {'L', CFEPLWMittelseitenTab::kZLower, CFEPLWMittelseitenTab::kTextLower, CFEPLWMittelseitenTab::kConnectorsLower,
     CFEPLWMittelseitenTab::kLowerLeft, CFEPLWMittelseitenTab::kLowerLeftMitre},
    {'r', CFEPLWMittelseitenTab::kZUpperSecond, CFEPLWMittelseitenTab::kTextUpperSecond,
     CFEPLWMittelseitenTab::kConnectorsUpperSecond, CFEPLWMittelseitenTab::kUpperRight,
     CFEPLWMittelseitenTab::kUpperRightMitre},
    {'R', CFEPLWMittelseitenTab::kZLowerSecond, CFEPLWMittelseitenTab::kTextLowerSecond,
     CFEPLWMittelseitenTab::kConnectorsLowerSecond, CFEPLWMittelseitenTab::kLowerRight,
     CFEPLWMittelseitenTab::kLowerRightMitre},
};

}  // namespace

CFEPLWMittelseitenTabDialogItem::CFEPLWMittelseitenTabDialogItem(CFEPLWMittelseitenTab* page, int32_t pictureId)
    : PictureDialogTabItem(page, pictureId), fPage(page)
{
}

void MittelseiteObenDialogItem::OnClick() { fPage->CycleUpperJoint(); }
void MittelseiteObenDoppelDialogItem::OnClick() { fPage->CycleUpperJointDouble(); }
void MittelseiteUntenDialogItem::OnClick() { fPage->CycleLowerJoint(); }
void MittelseiteUntenDoppelDialogItem::OnClick() { fPage->CycleLowerJointDouble(); }

// The side letter tells the page which end was clicked. The plain and the mitre picture of one end
// carry the same letter and so change the same position.
VerbinderPosPictureTabItem::VerbinderPosPictureTabItem(CFEPLWMittelseitenTab* page, int32_t pictureId, char side)
    : PictureDialogTabItem(page, pictureId), fPage(page), fSide(side)
{
}

void VerbinderPosPictureTabItem::OnClick() { fPage->TogglePosition(fSide); }

// Binds the commands and sets up the values last. Lengths, radio choices and part kind live in
// controls and are fetched by ReadControls, while the four joints and the four connector positions
// exist only as fields, which clicks on the pictures change and PictureBitmap turns into bitmaps.
CFEPLWMittelseitenTab::CFEPLWMittelseitenTab(FrontEditPrefDialogLW* dialog, bool straightTopForced)
    : CFEPLWDialogTab(kTemplate, kPartKind, dialog), fStraightTopForced(straightTopForced)
{
    BeginMessageMap();
    // Switching between one and two boards changes the joint pictures as well as the visible
    // controls, hence a handler of its own.
    for (int id : {kSingle, kDouble})
        OnCommandId(id, ui::BN_CLICKED, [this] { OnDoubleChanged(); });
    for (int id : {kDepthGiven, kBackRecessGiven})
        OnCommandId(id, ui::BN_CLICKED, [this] { UpdateControls(); });
    // The enabling rule looks at the buttons themselves, so these clicks need no ReadControls.
    for (int id : {kBackDivides2, kBackDivides1, kBackDivides0})
        OnCommandId(id, ui::BN_CLICKED, [this] { ApplyEnablingRule(); });
    OnCommandId(kMaterial, ui::BN_CLICKED, [this] { EditPartKind(); });
    for (const EndControls& end : kEnds) {
        // The letter is captured by value, so each button keeps its own end after the loop has
        // moved on.
        const char side = end.side;
        OnCommandId(end.button, ui::BN_CLICKED, [this, side] { ChooseConnectors(side); });
    }
    InitValues();
}

// An unknown letter gives 0, the same as 'l', so callers have to pass one of the four letters.
int CFEPLWMittelseitenTab::SideIndex(char side)
{
    for (int i = 0; i < 4; ++i)
        if (kSides[i] == side)
            return i;
    return 0;
}

// The joint at an end, which CopyToEnd compares to decide whether two ends can share their
// connectors. Any other letter gives 5.
int32_t CFEPLWMittelseitenTab::TerminationKind(char side) const
{
    switch (side) {
    case 'l': return fUpper;
    case 'r': return fUpperSecond;
    case 'L': return fLower;
    case 'R': return fLowerSecond;
    default: return 5;
    }
}

middleside::Joints CFEPLWMittelseitenTab::GetJoints() const
{
    // The values are given by position: both upper joints, then both lower ones, each with the
    // first board before the second, and the double flag last.
    return {fUpper, fUpperSecond, fLower, fLowerSecond, fDouble};
}

// The bitmap is worked out from the fields at each drawing and not stored, so a changed joint or
// position needs nothing but a redraw.
int CFEPLWMittelseitenTab::PictureBitmap(int controlId) const
{
    using namespace middleside;
    const Joints j = GetJoints();
    switch (controlId) {
    case kUpperJoint: return UpperJoint(j);
    case kUpperJointSecond: return UpperJointSecond(j);
    case kLowerJoint: return LowerJoint(j, true);
    case kLowerJointSecond: return LowerJointSecond(j, true);
    // The positions follow kSides and not the layout of the pictures: 0 is upper left, 1 lower
    // left, 2 upper right and 3 lower right.
    case kUpperLeft: return UpperLeftConnector(j, fPositions[0]);
    case kUpperLeftMitre: return UpperLeftMitreConnector(j, fPositions[0]);
    case kUpperRight: return UpperRightConnector(j, fPositions[2]);
    case kUpperRightMitre: return UpperRightMitreConnector(j, fPositions[2], false);
    case kLowerLeft: return LowerLeftConnector(j, fPositions[1]);
    case kLowerLeftMitre: return LowerLeftMitreConnector(j, true, fPositions[1]);
    case kLowerRight: return LowerRightConnector(j, fPositions[3]);
    case kLowerRightMitre: return LowerRightMitreConnector(j, true, fPositions[3], false);
    // Draw asks only for the twelve controls above and does not get here.
    default: return 0;
    }
}

void CFEPLWMittelseitenTab::LoadFromPreferences()
{
    FELWPreferences& p = Prefs();
    // Set in the preferences before they are copied, so that fStraightTop picks it up below. A
    // forced straight top thus changes the preferences on loading already, without a store.
    if (fStraightTopForced)
        p.MittelseiteObenGerade = true;
    fThickness = p.MittelseiteDicke;
    fBackRecess = p.MittelseiteRuecksprungHinten;
    fDepth = p.MittelseiteTiefe;
    fFrontRecess = p.MittelseiteRuecksprungVorne;
    fBackDivision = p.MittelseiteRWTeilung;
    fDepthDefinesRecess = p.MittelseiteTiefeFuerRuecksprung;
    fDouble = p.MittelseiteDoppelt;
    fStraightTop = p.MittelseiteObenGerade;
    fUpper = p.MidAnschlussOben;
    fUpperSecond = p.MidAnschlussObenDoppel;
    fLower = p.MidAnschlussUnten;
    fLowerSecond = p.MidAnschlussUntenDoppel;
    fKind = p.GetPartitionPartKind();
    for (int i = 0; i < 4; ++i) {
        fPositions[i] = p.MittelseiteVerbinderPosition[i];
        fZ[i] = p.MittelseiteVerbinderZMass[i];
    }
    p.CopyPartitionFittingsInto(fFittings);
}

// Stores the fields without reading the controls, so ReadControls has to run before if typed
// values are to be included.
void CFEPLWMittelseitenTab::StoreToPreferences()
{
    FELWPreferences& p = Prefs();
    p.MittelseiteDicke = fThickness;
    p.MittelseiteRuecksprungHinten = fBackRecess;
    p.MittelseiteTiefe = fDepth;
    p.MittelseiteRuecksprungVorne = fFrontRecess;
    p.MittelseiteRWTeilung = fBackDivision;
    p.MittelseiteTiefeFuerRuecksprung = fDepthDefinesRecess;
    p.MittelseiteDoppelt = fDouble;
    p.MittelseiteObenGerade = fStraightTop;
    p.MidAnschlussOben = fUpper;
    p.MidAnschlussObenDoppel = fUpperSecond;
    p.MidAnschlussUnten = fLower;
    p.MidAnschlussUntenDoppel = fLowerSecond;
    p.MittelseiteMaterialIndex = fKind.GetId();
    p.MittelseiteMaterialName = CutPartKindName(fKind.GetName());
    // Index i means the same end in the page and in the preferences, in the order of kSides.
    for (int i = 0; i < 4; ++i) {
        p.MittelseiteVerbinderPosition[i] = fPositions[i];
        p.MittelseiteVerbinderZMass[i] = fZ[i];
    }
    // Cleared first, so that connectors removed on the page do not remain in the preferences.
    p.ClearPartitionFittings();
    p.TakeFirstPartitionFittings(fFittings);
}

bool CFEPLWMittelseitenTab::InitDialog()
{
    SetItemTextById(kStrMaterial, kMaterial);
    SetItemTextById(kStrBack, kBackGroup);
    FillMaterialPopup(kPartKindPopup);
    SetHelpTextItem(-1, kHelpDefault);
    // The last column goes to AddHelpItem as it is and does not follow from the companion:
    // kDepthGiven has kDepth as companion and still passes false.
    const struct {
        int control, companion, help;
        bool hidden;
    } help[] = {
        {kSingle, kSinglePicture, 2801, true}, {kDouble, kDoublePicture, 2801, true},
        {kUpperJoint, kUpperJointSecond, 2800, true}, {kLowerJoint, kLowerJointSecond, 2800, true},
        {kBackDivides2, kBackPicture2, 2809, true}, {kBackDivides0, kBackPicture0, 2810, true},
        {kBackDivides1, kBackPicture1, 2811, true}, {kFrontRecess, -1, 2814, false},
        {kDepthGiven, kDepth, 2815, false}, {kBackRecessGiven, kBackRecess, 2812, false},
        {kThickness, -1, 2802, false}, {kMaterial, -1, 2807, false}, {kPartKindPopup, -1, 2808, false},
    };
    for (const auto& h : help)
        AddHelpItem(h.control, h.help, h.companion, h.hidden);
    for (const EndControls& end : kEnds) {
        AddHelpItem(end.button, 2803, -1, false);
        AddHelpItem(end.picture, 2805, -1, true);
        AddHelpItem(end.mitrePicture, 2805, -1, true);
        AddHelpItem(end.z, 2804, -1, false);
        AddHelpItem(end.text, 2806, -1, false);
    }
    // The items are kept in three lists so that EnableControls can switch them later. They are
    // emptied first, because the items are created anew on each run.
    fRadioItems.clear();
    fJointItems.clear();
    fConnectorItems.clear();
    auto radio = [this](PictureItem* item) {
        AddPictureItem(item);
        fRadioItems.push_back(item);
    };
    radio(new RadioPictureDialogTabItem(this, kSinglePicture, kSingle, kDouble));
    radio(new RadioPictureDialogTabItem(this, kDoublePicture, kDouble, kSingle));
    // The back has three choices, so each picture names its own button and then the two that it
    // excludes.
    radio(new RadioPictureDialogTabItem(this, kBackPicture2, kBackDivides2, kBackDivides1, kBackDivides0));
    radio(new RadioPictureDialogTabItem(this, kBackPicture1, kBackDivides1, kBackDivides2, kBackDivides0));
    radio(new RadioPictureDialogTabItem(this, kBackPicture0, kBackDivides0, kBackDivides2, kBackDivides1));
    for (PictureItem* item : std::initializer_list<PictureItem*>{
             new MittelseiteObenDialogItem(this, kUpperJoint), new MittelseiteUntenDialogItem(this, kLowerJoint),
             new MittelseiteObenDoppelDialogItem(this, kUpperJointSecond),
             new MittelseiteUntenDoppelDialogItem(this, kLowerJointSecond)}) {
        AddPictureItem(item);
        fJointItems.push_back(item);
    }
    // The straight-top choice stays usable while the dialog uses the document preset.
    AddPictureItem(new RadioPictureDialogTabItem(this, kStraightTopPicture, kStraightTop, kNotStraightTop));
    AddPictureItem(new RadioPictureDialogTabItem(this, kNotStraightTopPicture, kNotStraightTop, kStraightTop));
    // Eight pictures serve four ends, a plain and a mitre one for each, and both pass the same
    // letter.
    for (auto [picture, side] : {std::pair<int, char>{kUpperLeft, 'l'}, {kUpperRight, 'r'}, {kLowerLeft, 'L'},
                                 {kLowerRight, 'R'}, {kUpperLeftMitre, 'l'}, {kUpperRightMitre, 'r'},
                                 {kLowerLeftMitre, 'L'}, {kLowerRightMitre, 'R'}}) {
        auto* item = new VerbinderPosPictureTabItem(this, picture, side);
        AddPictureItem(item);
        fConnectorItems.push_back(item);
    }
    for (int i = 0; i < 4; ++i)
        AttachIconButton(fButtons[i], kEnds[i].button, kIconConnectors);
    // The move is relative and the flag limits it to one time for this page object. Done twice,
    // kLowerRight would be off by -4 and 2 instead of -2 and 1.
    if (fPicturesToMove) {
        // The connector pictures sit a few pixels off their places in the template.
        MoveItemBy(kUpperLeftMitre, 2, 1);
        MoveItemBy(kLowerLeft, 1, 0);
        MoveItemBy(kUpperRightMitre, 0, 2);
        MoveItemBy(kLowerRight, -2, 1);
        fPicturesToMove = false;
    }
    OnShown();
    // The rule reads the radio buttons, so it comes after OnShown and judges them as they stand
    // then.
    ApplyEnablingRule();
    return false;
}

void CFEPLWMittelseitenTab::Draw(CDC* dc)
{
    for (auto [control, bitmap] : {std::pair<int, int>{kSinglePicture, 18121}, {kDoublePicture, 18122},
                                   {kOverview, 18123}, {kBackPicture2, 2594}, {kBackPicture1, 2593},
                                   {kBackPicture0, 2592}, {kNotStraightTopPicture, 22277},
                                   {kStraightTopPicture, 22276}})
        DrawTransparentBitmap(dc, kAnchor, control, bitmap);
    // These twelve depend on the joints, the double flag and the positions, unlike the fixed
    // bitmaps above.
    for (int control : {kUpperJoint, kUpperJointSecond, kLowerJoint, kLowerJointSecond, kUpperLeft, kUpperLeftMitre,
                        kUpperRight, kUpperRightMitre, kLowerLeft, kLowerLeftMitre, kLowerRight, kLowerRightMitre})
        DrawTransparentBitmap(dc, kAnchor, control, PictureBitmap(control));
}

void CFEPLWMittelseitenTab::RedrawPictures() { Refresh(); }

// An end without matching fittings gets an empty text, which also removes an old description. The
// reference value is required by the call and dropped here; ChooseConnectors is where it is used.
void CFEPLWMittelseitenTab::ShowDescriptions()
{
    for (const EndControls& end : kEnds) {
        TXString text;
        double reference = 0;
        fFittings.DescribeMatching(text, kCodeFAUF, -1, end.side, reference);
        SetItemText(end.text, text);
    }
}

void CFEPLWMittelseitenTab::ShowValues()
{
    {
        UpdatingGuard guard(this);
        ShowLength(*this, kThickness, fThickness);
        ShowLength(*this, kBackRecess, fBackRecess);
        ShowLength(*this, kDepth, fDepth);
        ShowLength(*this, kFrontRecess, fFrontRecess);
        // One number drives three buttons. A value outside 0 to 2 checks none of them, and
        // ReadControls would then read 0.
        SetCheck(kBackDivides2, fBackDivision == 2);
        SetCheck(kBackDivides1, fBackDivision == 1);
        SetCheck(kBackDivides0, fBackDivision == 0);
        SetCheck(kBackRecessGiven, !fDepthDefinesRecess);
        SetCheck(kDepthGiven, fDepthDefinesRecess);
        SetCheck(kSingle, !fDouble);
        SetCheck(kDouble, fDouble);
        SetCheck(kStraightTop, fStraightTop);
        SetCheck(kNotStraightTop, !fStraightTop);
        fMaterialPopup.SelectGroup(fKind);
        for (int i = 0; i < 4; ++i)
            ShowLength(*this, kEnds[i].z, fZ[i]);
        ShowDescriptions();
    }
    // Joints and positions have no controls to be set, so the redraw is what brings them on
    // screen.
    RedrawPictures();
}

// Leaves the joints, the positions and the fittings alone. The fields must have been shown before,
// since this overwrites them with whatever the controls contain.
void CFEPLWMittelseitenTab::ReadControls()
{
    fThickness = ReadLength(*this, kThickness);
    fBackRecess = ReadLength(*this, kBackRecess);
    fDepth = ReadLength(*this, kDepth);
    fFrontRecess = ReadLength(*this, kFrontRecess);
    // The buttons are asked in the order 2, 1, and anything else counts as 0.
    fBackDivision = GetCheck(kBackDivides2) == 1 ? 2 : GetCheck(kBackDivides1) == 1 ? 1 : 0;
    fDepthDefinesRecess = GetCheck(kDepthGiven) == 1;
    fDouble = GetCheck(kDouble) == 1;
    fStraightTop = GetCheck(kStraightTop) == 1;
    // Also reads the two measures of the second board while they are hidden, so they are kept when
    // the page is set to a single board.
    for (int i = 0; i < 4; ++i)
        fZ[i] = ReadLength(*this, kEnds[i].z);
    // Without a selected group the part kind stays as it was.
    if (const ConstructionGroupRef* group = fMaterialPopup.GetSelectedGroup())
        fKind = *group;
}

// Switches the whole page except the straight-top choice, whose buttons and pictures are in none
// of these lists.
void CFEPLWMittelseitenTab::EnableControls(bool enable)
{
    for (const EndControls& end : kEnds)
        for (int id : {end.button, end.z, end.text})
            EnableItem(id, enable);
    for (int id : {int(kSingle), int(kDouble), int(kBackRecessGiven), int(kDepthGiven), int(kThickness),
                   int(kBackRecess), int(kDepth), int(kFrontRecess), int(kBackDivides2), int(kBackDivides1),
                   int(kBackDivides0), int(kPartKindPopup), int(kMaterial)})
        EnableItem(id, enable);
    for (const std::vector<PictureItem*>* items : {&fConnectorItems, &fRadioItems, &fJointItems})
        for (PictureItem* item : *items)
            EnablePictureItem(item, enable);
}

// With back division 2 neither the recess nor the depth can be edited, nor the choice between
// them. Otherwise the choice is open and exactly one edit is enabled: division 1 with the depth
// given enables kDepth and disables kBackRecess.
void CFEPLWMittelseitenTab::ApplyEnablingRule()
{
    // Asks the buttons and not fBackDivision, which may still hold the old value when a click
    // leads straight here.
    const bool divides = GetCheck(kBackDivides2) == 1;
    const bool depthGiven = GetCheck(kDepthGiven) == 1;
    EnableItem(kBackRecess, !divides && !depthGiven);
    EnableItem(kDepth, !divides && depthGiven);
    EnableItem(kBackRecessGiven, !divides);
    EnableItem(kDepthGiven, !divides);
}

// Enables everything, reads the fields, then narrows down. The document preset comes last, because
// the enabling rule would otherwise open fields of a locked page again.
void CFEPLWMittelseitenTab::UpdateControls()
{
    {
        UpdatingGuard guard(this);
        EnableControls(true);
    }
    ReadControls();
    // Entries 2 and 3 are the ends 'r' and 'R' of the second board, which are shown only for a
    // double partition.
    for (int i = 2; i < 4; ++i)
        for (int id : {kEnds[i].button, kEnds[i].z, kEnds[i].text})
            ShowItem(id, fDouble);
    ApplyEnablingRule();
    if (DialogUsesDocumentPreset()) {
        EnableControls(false);
        RedrawPictures();
    }
}

void CFEPLWMittelseitenTab::OnDoubleChanged()
{
    RedrawPictures();
    UpdateControls();
}

void CFEPLWMittelseitenTab::CycleUpperJoint()
{
    // The next joint depends on fDouble, so the field is brought up to date with the buttons
    // first.
    ReadControls();
    fUpper = middleside::NextUpperJoint(fUpper, fDouble);
    RedrawPictures();
}

// The second board's cycle depends only on its own present joint, so nothing has to be read
// before.
void CFEPLWMittelseitenTab::CycleUpperJointDouble()
{
    fUpperSecond = middleside::NextUpperJointSecond(fUpperSecond);
    RedrawPictures();
}

void CFEPLWMittelseitenTab::CycleLowerJoint()
{
    // As for the upper joint, the step needs the present fDouble.
    ReadControls();
    fLower = middleside::NextLowerJoint(fLower, fDouble, true);
    RedrawPictures();
}

void CFEPLWMittelseitenTab::CycleLowerJointDouble()
{
    fLowerSecond = middleside::NextLowerJointSecond(fLowerSecond, true);
    RedrawPictures();
}

void CFEPLWMittelseitenTab::TogglePosition(char side)
{
    // A reference, so that the assignments below change the page's field itself.
    int32_t& code = fPositions[SideIndex(side)];
    // Swaps 'l' and 'r'. Any other code stays as it is, and the click then only redraws and moves
    // the focus.
    if (code == 'l')
        code = 'r';
    else if (code == 'r')
        code = 'l';
    RedrawPictures();
    FocusItem(kEnds[SideIndex(side)].z, true);
}

// Gives another end the same connectors, but only if it is a different end, has no fittings yet
// and has the same joint. With fUpper 1 and fUpperSecond 0, for example, nothing goes from 'l' to
// 'r'. Fittings already chosen for an end are therefore not replaced.
void CFEPLWMittelseitenTab::CopyToEnd(char from, char to)
{
    if (from == to || fFittings.HasMatching(kCodeFAUF, -1, to) || TerminationKind(from) != TerminationKind(to))
        return;
    CabinetUnit* unit = GetUnit();
    // The wooden pins are checked against the carcass side they go into.
    fFittings.CopyMatchingToSide(kCodeFAUF, -1, from, to, unit ? unit->GetLeftSideThickness() : 0, 0);
    // The measure is copied as text from control to control, and fZ does not know it until the
    // next ReadControls. ChooseConnectors calls that at its end.
    SetItemText(kEnds[SideIndex(to)].z, GetItemText(kEnds[SideIndex(from)].z));
}

// Runs the connector dialog for one end and, once confirmed, offers the result to the other ends.
// Both views get a pointer to fFittings, so they work on the page's own list.
void CFEPLWMittelseitenTab::ChooseConnectors(char side)
{
    CabinetUnit* unit = GetUnit();
    if (!unit)
        return;
    // The thickness, recesses and back division handed to the dialog below come from the fields,
    // so they have to match the screen.
    ReadControls();
    VerbinderTabView connectors(unit, &fFittings, nullptr, kCodeFAUF, side, kPartitionUsage, kPartitionJointValue);
    DuebelTabView dowels(unit, &fFittings, nullptr, kCodeFAUF, side, kPartitionUsage);
    // The connector view is given the filter's address, so the filter has to live until the dialog
    // has run; as a local of this method it does.
    VerbinderKFAFilter filter;
    connectors.SetFilter(&filter);
    VerbinderDialog dialog(unit, &connectors, &dowels);
    // The carcass board the end meets: the top for the upper ends, the bottom for the lower ones. The
    // set-backs count from its edges.
    const bool upper = side == 'l' || side == 'r';
    const double partnerFront = upper ? unit->GetTopDistanceFront() : unit->GetBottomDistanceFront();
    const double partnerBack = upper ? unit->GetTopDistanceBackTotal() : unit->GetBottomDistanceBackTotal();
    dialog.SetFirstThickness(fThickness);
    dialog.SetSecondThickness(upper ? unit->GetTopBoardThickness() : unit->GetBottomBoardThickness());
    // Counted from the front edge of the partner board: a recess of 20 against a board set back by
    // 5 gives 15, and against one set back by 30 it gives -10.
    dialog.SetRecessFront(fFrontRecess - partnerFront);
    // The back allowance counts except for back division 2. With a recess of 10, an allowance of
    // 18 and a partner distance of 8 the result is 20, or 2 for division 2.
    dialog.SetRecessBack(fBackRecess + (fBackDivision == 2 ? 0 : unit->GetBackDepthAllowance()) - partnerBack);
    // The joint: for 'l' the upper end with the second board's upper end, for 'L' and 'R' the lower end
    // with the second board's lower end, for 'r' the lower end with the second board's upper end.
    int32_t kind = fLower, pair = fLowerSecond;
    if (side == 'l')
        kind = fUpper, pair = fUpperSecond;
    else if (side == 'r')
        pair = fUpperSecond;
    // Only the low byte of the second joint decides whether there is one: 1 gives true, while
    // 0x100 gives false.
    dialog.SetJointParameters(kind, (pair & 0xFF) != 0, 0, kPartitionJointValue);
    const FittingRecord* first = fFittings.Find(kCodeFAUF, -1, side, 0);
    // The order number is copied before the dialog runs, because the dialog may change the list
    // and the record with it.
    const TXString before = first ? first->GetOrderNumber() : TXString();
    const bool confirmed = dialog.Run();
    if (confirmed) {
        const int zEdit = kEnds[SideIndex(side)].z;
        // Starts with the measure on screen; DescribeMatching gets it by reference and can replace
        // it.
        double z = ReadLength(*this, zEdit);
        TXString text;
        fFittings.DescribeMatching(text, kCodeFAUF, -1, side, z);
        const FittingRecord* now = fFittings.Find(kCodeFAUF, -1, side, 0);
        // The measure is overwritten only if the end's first fitting now has another order number.
        // If the same connector is confirmed again, a measure typed by hand stays. No fitting
        // before and none afterwards also counts as unchanged.
        if ((now ? now->GetOrderNumber() : TXString()) != before)
            ShowLength(*this, zEdit, z);
    }
    ShowDescriptions();
    ReadControls();
    // After a cancel the texts and fields are renewed, but nothing is passed on to other ends.
    if (!confirmed)
        return;
    // An end is considered only if the unit has the board it meets: the bottom for 'L' and 'R',
    // the top for 'l' and 'r'. The chosen end itself may come up among them, and CopyToEnd then
    // returns at once.
    if (unit->HasBottomBoard())
        CopyToEnd(side, 'L');
    if (unit->HasTopBoard())
        CopyToEnd(side, 'l');
    // The second board's ends take part only when there is one. Its value is fresh from the
    // ReadControls above.
    if (fDouble) {
        if (unit->HasTopBoard())
            CopyToEnd(side, 'r');
        if (unit->HasBottomBoard())
            CopyToEnd(side, 'R');
    }
    ShowDescriptions();
    // Fetches the measures that CopyToEnd has written into the controls as text.
    ReadControls();
}

// The page's present values are the defaults, so keys that the preset lacks leave their fields
// unchanged.
void CFEPLWMittelseitenTab::ReadPreferences(LWFileReader& reader)
{
    fThickness = reader.GetDimensionDefault("MittelseiteDicke", fThickness);
    fBackRecess = reader.GetDimensionDefault("MittelseiteRuecksprungHinten", fBackRecess);
    fDepth = reader.GetDimensionDefault("MittelseiteTiefe", fDepth);
    fFrontRecess = reader.GetDimensionDefault("MittelseiteRuecksprungVorne", fFrontRecess);
    fDouble = reader.GetBoolDefault("MittelseiteDoppelt", fDouble);
    fStraightTop = reader.GetBoolDefault("MittelseiteObenGerade", fStraightTop);
    fDepthDefinesRecess = reader.GetBoolDefault("MittelseiteTiefeFuerRuecksprung", fDepthDefinesRecess);
    fBackDivision = reader.GetShortDefault("MittelseiteRWTeilung", int16_t(fBackDivision));
    // Changes the id within the existing reference, so that the old name is still there as the
    // default when the name is read further down.
    fKind.SetId(reader.GetShortDefault("MittelseiteMaterialIndex", int16_t(fKind.GetId())));
    fUpper = reader.GetShortDefault("MidAnschlussOben", int16_t(fUpper));
    fUpperSecond = reader.GetShortDefault("MidAnschlussObenDoppel", int16_t(fUpperSecond));
    fLower = reader.GetShortDefault("MidAnschlussUnten", int16_t(fLower));
    fLowerSecond = reader.GetShortDefault("MidAnschlussUntenDoppel", int16_t(fLowerSecond));
    fKind.SetName(reader.GetTextDefault("MittelseiteMaterialName", fKind.GetName()));
    FELWPreferences& p = Prefs();
    // Positions and measures reach the page by way of the preferences object, from which the loop
    // then takes them. Reading a preset therefore touches the preferences before anything is
    // stored.
    p.ReadPartitionConnectors(reader, fFittings);
    for (int i = 0; i < 4; ++i) {
        fPositions[i] = p.MittelseiteVerbinderPosition[i];
        fZ[i] = p.MittelseiteVerbinderZMass[i];
    }
    RedrawPictures();
    // Has to precede UpdateControls, which reads the controls back and would otherwise replace the
    // loaded values with the old ones on screen.
    ShowValues();
    UpdateControls();
    // Shows the fields again after UpdateControls has read them back and applied its rules.
    ShowValues();
}

void CFEPLWMittelseitenTab::WritePreferences(LWFileWriter& writer)
{
    // Brings the fields up to date, so that the file gets what is on screen. The joints and
    // positions are current already, as clicks change them directly.
    ReadControls();
    writer.WriteDimension("MittelseiteDicke", fThickness);
    writer.WriteDimension("MittelseiteRuecksprungHinten", fBackRecess);
    writer.WriteDimension("MittelseiteTiefe", fDepth);
    writer.WriteDimension("MittelseiteRuecksprungVorne", fFrontRecess);
    writer.WriteBool("MittelseiteDoppelt", fDouble);
    writer.WriteBool("MittelseiteObenGerade", fStraightTop);
    writer.WriteBool("MittelseiteTiefeFuerRuecksprung", fDepthDefinesRecess);
    writer.WriteInt("MittelseiteRWTeilung", fBackDivision);
    writer.WriteInt("MittelseiteMaterialIndex", fKind.GetId());
    writer.WriteText("MittelseiteMaterialName", CutPartKindName(fKind.GetName()));
    writer.WriteInt("MidAnschlussOben", fUpper);
    writer.WriteInt("MidAnschlussObenDoppel", fUpperSecond);
    writer.WriteInt("MidAnschlussUnten", fLower);
    writer.WriteInt("MidAnschlussUntenDoppel", fLowerSecond);
    for (int i = 0; i < 4; ++i) {
        // The letter is part of the key: VerbinderZMasslMS is the upper end and VerbinderZMassLMS
        // the lower end of the first board. The two differ only in case, which must be kept.
        writer.WriteDimension(TXString("VerbinderZMass") + kSides[i] + "MS", fZ[i]);
        writer.WriteInt(TXString("VerbinderPosition") + kSides[i] + "MS", fPositions[i]);
    }
    // Family by family, each for the four ends.
    for (FittingFamily family : kFittingFamilies)
        for (char side : kSides)
            SaveFittingFamily(writer, family, "MS", side);
}

// ---------------------------------------------------------------------------------------------
// Adjustable shelf

