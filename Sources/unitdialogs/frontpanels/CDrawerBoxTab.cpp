/*
 * Runs the drawer dialog's page on which the box, its bottom and its runner are set. Values go
 * from the FrontNode into members, from there into the controls, and back through ReadControls and
 * StoreValues; presets enter and leave through the same members. The runner itself is not a member
 * but a record in the unit's fitting list, looked up by the node's id whenever it is needed.
 * Handlers recompute dependent heights in UpdateDerivedValues and then refresh visibility and
 * enabling, both of which take their state from the controls. A filling pass runs under
 * UpdatingGuard, and several handlers change their behaviour or stop while it is held.
 * HasInputError is the gate that reports the first problem and puts the focus on a field where one
 * is named.
 */
#include "unitdialogs/frontpanels/CDrawerBoxTab.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/files/FolderFiles.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/FittingsTables.h"
#include "database/tables/Frontbefestigungen.h"
#include "dialogs/PictureDialogItems.h"
#include "dialogs/Preset.h"
#include "fittings/hardware/AuszuegeDialog.h"
#include "fittings/hardware/AuszuegeZargeDialog.h"
#include "fittings/hardware/DrawerRunnerPickers.h"
#include "fittings/connectors/DuebelDialog.h"
#include "model/unit/DuebelPresets.h"
#include "fittings/connectors/DuebelTabView.h"
#include "model/unit/FittingList.h"
#include "database/tables/Auszuege.h"
#include "database/tables/Bodenprofile.h"
#include "database/tables/Rueckwaende.h"
#include "database/views/RunnerPresetFill.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "model/records/MillimetreScale.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "ui/TGSDialog.h"
#include "unitdialogs/frontpanels/CDrawerDialog.h"

namespace {

// The prefix tells which lookup takes an id: kCtl goes to SetItemTextById, GetControlString or
// GetDialogControlString, kMsg to GetMessageString or ShowInformMessage, kCommon to
// GetCommonString and kName to GetNameString. Keep a new id with the prefix of the lookup that
// will read it.
constexpr int16_t kCtlPullout = 19387, kCtlBottom = 19431, kCtlBoxCase = 19694, kCtlFrontPiece = 20297;
constexpr int16_t kCtlRabbet = 19953, kCtlNotice = 19389, kCtlGoBack = 19391, kCtlAccept = 19390;
constexpr int16_t kCtlNoRunner = 19695;
constexpr int16_t kCommonDadoTooDeep = 21679;
constexpr int16_t kMsgDepthBelowRunner = 18106, kMsgDrillingTooLow = 18114, kMsgDrillingTooHigh = 18115;
constexpr int16_t kMsgSideTooHigh = 18144, kMsgClearance = 18145, kMsgClearanceAdvice = 18146;
constexpr int16_t kMsgMaxSide = 18147, kMsgZeroThickness = 18191, kMsgRebateBack = 18231;
constexpr int16_t kMsgRebateFront = 18232, kMsgRebateSide = 18233, kMsgProfileLength = 18265;
constexpr int16_t kMsgSideToBottom = 18301;
constexpr int16_t kMsgBoxShorterThanRunner = 18383, kMsgBoxShorterThanRunnerAdvice = 18384;
constexpr int16_t kNameSliderPresets = 20683;
constexpr int kIconGrid = 12042, kIconJoint = 12051;
// Slack for comparing lengths and clearances, so that rounding in a shown or converted value does
// not raise a message. It is used as it stands, not multiplied by the millimetre scale.
constexpr double kTolerance = 0.8;

using Box = CDrawerBoxTab;

// Walked by the document-defaults variant to hide the pictures. kJointPicture is not in it and is
// hidden there by name; RedrawPictures keeps a list of its own, so a new picture has to be entered
// in both places.
constexpr int kPictures[] = {Box::kKindUPicture, Box::kKindSPicture, Box::kKindZPicture, Box::kKindNPicture,
                             Box::kRunnerPicture, Box::kBottomNPicture, Box::kBottomFPicture, Box::kBottomUPicture,
                             Box::kBottomLPicture, Box::kCasePicture, Box::kMitrePicture, Box::kButtPicture,
                             Box::kLengthPicture, Box::kSideViewFront, Box::kSideViewMiddle, Box::kSideViewBack,
                             Box::kFrontViewButt, Box::kFrontViewMitre, Box::kFrontMarker, Box::kBackMarker};

// Every control the page hides in the document-defaults variant, and the box controls a bought-in box
// disables.
constexpr int kBoxControls[] = {
    Box::kKindU, Box::kKindN, Box::kKindS, Box::kKindZ, Box::kMitre, Box::kButt, Box::kBottomN, Box::kBottomF,
    Box::kBottomU, Box::kBottomL, Box::kBackGroove, Box::kFrontPiece, Box::kRunnerHeight, Box::kRunnerWidth,
    Box::kRunnerLength, Box::kRunnerSideOffset, Box::kGrooveWidth, Box::kBottomThickness, Box::kBottomRecess,
    Box::kRunnerBottomDistance, Box::kGrooveDepth, Box::kSideGap, Box::kRunnerPosition, Box::kBoxLength,
    Box::kFrontThickness, Box::kFrontRecessTop, Box::kFrontRecessBottom, Box::kBottomFrontRecess,
    Box::kBackThickness, Box::kBackRecessTop, Box::kBackRecessBottom, Box::kBottomBackRecess, Box::kFrontAddition,
    Box::kBackAddition, Box::kSideRecessTop, Box::kSideHeight, Box::kFrontHeight, Box::kBackHeight,
    Box::kSideRecessBottom, Box::kTopRecessMode, Box::kHeightMode, Box::kGrid, Box::kSideThickness,
    Box::kPulloutGroup, Box::kBottomGroup, Box::kCaseGroup, Box::kRunnerCheck, Box::kFrontGroove,
    Box::kRunnerInset, Box::kChooseU, Box::kChooseS, Box::kChooseZ, Box::kChooseN};

// The cast matters: toupper is undefined for a negative char, which a letter beyond ASCII can be
// where char is signed.
char Upper(char c) { return char(std::toupper(static_cast<unsigned char>(c))); }

TXString Dimension(double v) { return TGSDialog::FormatLength(v); }
// A length a message tells, to a hundredth as the other pages' messages give it.
TXString Told(double v) { return TGSDialog::FormatLengthToRead(v); }

// "BodenRuecksprungZarge": 1 and 2 the plain bottom at front and back, 4 and 8 the grooves.
int BottomFlags(double front, double back, bool frontGroove, bool backGroove)
{
    // A groove suppresses the plain bit of its end, because a bottom held in a groove is not plain
    // even with a recess of 0. Front recess 0 without groove and a grooved back give 1 + 8 = 9;
    // front recess 0 with a front groove gives 4 from the front, not 5.
    return (std::fabs(front) < 0.01 && !frontGroove ? 1 : 0) + (std::fabs(back) < 0.01 && !backGroove ? 2 : 0) +
           (frontGroove ? 4 : 0) + (backGroove ? 8 : 0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Set-up

CDrawerBoxTab::CDrawerBoxTab(CDrawerDialog* dialog, FrontNode* node) : CDrawerDialogTab(kTemplate, dialog, node)
{
    // Loads the members before any handler is bound, so a handler cannot meet unset values.
    InitialLoad();

    // Clicks on radios and check boxes act at once. Heights, lower recesses and the box length
    // wait until their field loses the focus, since a half-typed number would otherwise be used to
    // recompute its neighbours.
    BeginMessageMap();
    for (int radio : {kKindN, kKindZ, kKindU, kKindS})
        OnCommandId(radio, ui::BN_CLICKED, [this] { OnRunnerKindClicked(); });
    for (int radio : {kMitre, kButt})
        OnCommandId(radio, ui::BN_CLICKED, [this] { OnJointClicked(); });
    for (int radio : {kBottomN, kBottomF, kBottomU, kBottomL})
        OnCommandId(radio, ui::BN_CLICKED, [this] { OnBottomKindClicked(); });
    OnCommandId(kFrontPiece, ui::BN_CLICKED, [this] { OnFrontPieceClicked(); });
    OnCommandId(kFrontGroove, ui::BN_CLICKED, [this] { OnFrontGrooveClicked(); });
    OnCommandId(kBackGroove, ui::BN_CLICKED, [this] { OnBackGrooveClicked(); });
    OnCommandId(kFrontJointButton, ui::BN_CLICKED, [this] { OnFrontJointFittingsClicked(); });
    OnCommandId(kBackJointButton, ui::BN_CLICKED, [this] { OnBackJointFittingsClicked(); });
    OnCommandId(kChooseN, ui::BN_CLICKED, [this] { OnChooseRunnerClicked(kContextN); });
    OnCommandId(kChooseS, ui::BN_CLICKED, [this] { OnChooseRunnerClicked(kContextS); });
    OnCommandId(kChooseU, ui::BN_CLICKED, [this] { OnChooseRunnerClicked(kContextU); });
    OnCommandId(kChooseZ, ui::BN_CLICKED, [this] { OnChooseFrameRunnerClicked(); });
    // The two mode radios change no value; they decide which of side height and upper recess can
    // be typed, and ApplyEnableRules reads that from the controls.
    for (int radio : {kHeightMode, kTopRecessMode})
        OnCommandId(radio, ui::BN_CLICKED, [this] { UpdateControls(); });
    OnCommandId(kGrid, ui::BN_CLICKED, [this] { AdjustToGrid(); });
    OnCommandId(kRunnerCheck, ui::BN_CLICKED, [this] { OnRunnerCheckClicked(); });
    // While the page is filled a field's change would read the recesses not yet shown back over the values
    // being shown: the fill works them out once all are shown.
    for (int field : {kBackRecessTop, kBackRecessBottom, kFrontRecessTop, kFrontRecessBottom, kBottomFrontRecess,
                      kBottomBackRecess})
        OnCommandId(field, ui::EN_CHANGE, [this] {
            // UpdateDerivedValues writes recesses from the fields to the members and the node,
            // which is why it has to stay out of a running fill; ShowValues calls it itself
            // afterwards.
            if (!IsUpdating())
                UpdateDerivedValues();
        });
    for (int field : {kBottomThickness, kBottomRecess})
        OnCommandId(field, ui::EN_KILLFOCUS, [this] { UpdateDerivedValues(); });
    // These fields feed no derived height, so a change is only passed on to OnValueChanged. The
    // bottom thickness stands in both lists: each keystroke is announced, but the node receives it
    // on leaving the field.
    for (int field : {kSideThickness, kSideGap, kGrooveWidth, kGrooveDepth, kBackThickness, kBackAddition,
                      kFrontThickness, kFrontAddition, kRunnerLength, kRunnerHeight, kRunnerWidth, kRunnerSideOffset,
                      kRunnerBottomDistance, kBottomThickness})
        OnCommandId(field, ui::EN_CHANGE, [this] { OnValueChanged(); });
    OnCommandId(kBoxLength, ui::EN_KILLFOCUS, [this] { OnBoxLengthKillFocus(); });
    OnCommandId(kSideRecessBottom, ui::EN_KILLFOCUS, [this] { OnSideRecessBottomKillFocus(); });
    OnCommandId(kSideHeight, ui::EN_KILLFOCUS, [this] { OnSideHeightKillFocus(); });
    OnCommandId(kSideRecessTop, ui::EN_KILLFOCUS, [this] { OnSideRecessTopKillFocus(); });
}

// Puts the page in its starting state. The length range is 0 to 0, which means that no range is
// known, and stays so until a runner is picked or applied.
void CDrawerBoxTab::InitialLoad()
{
    fMinBoxLength = fMaxBoxLength = 0;
    LoadFromCabinet(fUnit);
    LoadJointDistances();
    fFirstInit = 1;
    fRunnerPositionEditable = 0;
    // Raised as the normal state: a preset clears the present runner first. ApplyFittingsPresets
    // lowers it for the time it applies a runner's own presets.
    fPresetReplacesRunner = 1;
}

// Null without a unit or without its fittings. A non-null result therefore also proves that fUnit
// is set, and ReadPreferences relies on this when it uses fUnit after testing the list alone.
FittingList* CDrawerBoxTab::Fittings() const
{
    return fUnit && fUnit->GetFittings() ? &fUnit->GetFittings()->GetList() : nullptr;
}

bool CDrawerBoxTab::UsesDocumentDefaults() const { return fDialog && fDialog->UsesDocumentDefaults(); }

// Upper and lower board together, the share of the opening that the sides, their recesses and the
// runner picker cannot use. It is 0 without a node, so the sums built on it still work.
double CDrawerBoxTab::BoardSum() const
{
    return fNode ? fNode->GetUpperBoardDimension() + fNode->GetLowerBoardDimension() : 0;
}

void CDrawerBoxTab::Show(int id, double value) { SetEditReal(id, value, true); }

// Fills the members from fNode; the unit passed in is not used, fUnit is. The controls stay
// untouched until ShowValues. Letters are brought to upper case and reduced to those the page has
// radios for.
void CDrawerBoxTab::LoadFromCabinet(CabinetUnit*)
{
    if (!fNode)
        return;
    const FrontNode& n = *fNode;
    fSideHeightEntered = n.IsSideHeightEntered() ? 1 : 0;
    fSideHeight = n.GetSideHeight();
    fSideRecessTop = n.GetSideRecessTop();
    fSideRecessBottom = n.GetSideRecessBottom();
    fSideThickness = n.GetSideThickness();
    fBoxLength = n.GetBoxLength();
    fSideGap = n.GetSideGap();
    fGrooveWidth = n.GetBottomGrooveWidth();
    fGrooveDepth = n.GetBottomGrooveDepth();
    fBackRecessTop = n.GetBackRecessTop();
    fBackRecessBottom = n.GetBackRecessBottom();
    fBackThickness = n.GetBackThickness();
    fBackAddition = n.GetBackLengthAddition();
    fFrontRecessTop = n.GetFrontPieceRecessTop();
    fFrontRecessBottom = n.GetFrontPieceRecessBottom();
    fFrontThickness = n.GetFrontPieceThickness();
    fFrontAddition = n.GetFrontPieceLengthAddition();
    fRunnerLength = n.GetRunnerLength();
    fRunnerHeight = n.GetRunnerHeight();
    fRunnerWidth = n.GetRunnerWidth();
    fRunnerSideOffset = n.GetRunnerSideOffset();
    fRunnerBottomDistance = n.GetRunnerBottomDistance();
    fRunnerPosition = n.GetRunnerPosition();
    fBottomFrontRecess = n.GetBottomFrontRecess();
    fBottomBackRecess = n.GetBottomBackRecess();
    fBottomThickness = n.GetBottomThickness();
    fBottomRecess = n.GetBottomRecess();
    const char kind = Upper(n.GetRunnerKind());
    // A letter with no radio of its own becomes S, so that exactly one of the four kinds is
    // checked when the page is shown.
    fRunnerKind = kind == 'N' || kind == 'U' || kind == 'Z' ? kind : 'S';
    // G is the mitre and S the butt joint; anything other than G counts as butt.
    fJoint = Upper(n.GetBoxJoint()) == 'G' ? 'G' : 'S';
    // A box of four pieces has a front piece behind the front; any other count is a box without
    // one. StoreValues writes 4 or 3 back.
    fFrontPiece = n.GetBoxPieceCount() == 4 ? 1 : 0;
    const char bottom = Upper(n.GetBottomKind());
    fBottomKind = bottom == 'F' || bottom == 'U' || bottom == 'L' ? bottom : 'N';
    fFrontGroove = n.IsBottomInFrontGroove() ? 1 : 0;
    fBackGroove = n.IsBottomInBackGroove() ? 1 : 0;
    fMaxSideThickness = n.GetMaxSideThickness();
    fRunnerClearance = n.GetRunnerClearance();
    // A value the node leaves at 0 is built as the front's thickness, or as the longest box: the page shows
    // it so, rather than a 0 its checks refuse.
    const FrontElement& front = n.Drawer();
    double t = front.GetFrontThickness();
    // The fallback is worked out before the loop, so the four thicknesses that are 0 get the same
    // value. With a side of 0, a back of 12 and a front of 19, the side is shown as 19 and the
    // back stays 12.
    if (t == 0)
        t = n.GetFrontBoardThickness(fUnit);
    for (double* thickness : {&fSideThickness, &fBackThickness, &fFrontThickness, &fBottomThickness})
        if (*thickness == 0)
            *thickness = t;
    // The longest box is taken for a length of 0 first and the dialog's depth limits it after
    // that. A length of 0 with a longest box of 520 and a depth of 500 ends at 500.
    if (fBoxLength == 0)
        fBoxLength = FrontNode::GetMaxDrawerBoxLength(fUnit, fNode);
    if (fDialog && fDialog->GetNodeDepth() < fBoxLength)
        fBoxLength = fDialog->GetNodeDepth();
}

// Sets texts, help and picture items of the freshly created controls. It shows no values; those
// follow with ShowValues.
bool CDrawerBoxTab::InitDialog()
{
    SetControlTexts();
    AddHelpItems();
    CreatePictureItems();
    // The shifts are relative to where an item stands, so repeating them would move the items
    // further each time. The flag lets them through once for a page object.
    if (fFirstInit) {
        MoveItemBy(kSideViewMiddle, -1, -1);
        MoveItemBy(kFrontMarker, 0, -2);
        MoveItemBy(kBackMarker, 0, 0);
        fFirstInit = 0;
    }
    ShowItem(kNotice, false);
    ShowJointFittingsText(kCodeDRVV, 'f', kFrontJointText);
    ShowJointFittingsText(kCodeDRVH, 'h', kBackJointText);
    return false;
}

void CDrawerBoxTab::SetControlTexts()
{
    SetItemTextById(kCtlPullout, kPulloutGroup);
    SetItemTextById(kCtlBottom, kBottomGroup);
    SetItemTextById(kCtlBoxCase, kCaseGroup);
    SetItemTextById(kCtlFrontPiece, kFrontPiece);
    SetItemTextById(kCtlRabbet, kFrontGroove);
    SetItemTextById(kCtlRabbet, kBackGroove);
    SetItemTextById(kCtlNotice, kNotice);
}

// Pairs each control with its help number. CDrawerBoxTabDocPref has an empty version, so its
// hidden controls register nothing.
void CDrawerBoxTab::AddHelpItems()
{
    static constexpr std::pair<int, int> kHelp[] = {
        {kKindU, 1770}, {kKindUPicture, 1769}, {kChooseU, 1756}, {kKindS, 1768}, {kKindSPicture, 1765},
        {kChooseS, 1757}, {kKindZ, 1764}, {kKindZPicture, 1763}, {kChooseZ, 1758}, {kKindN, 1767},
        {kKindNPicture, 1766}, {kChooseN, 1759}, {kRunnerHeight, 1792}, {kRunnerWidth, 1794},
        {kRunnerLength, 1793}, {kRunnerPicture, 1762}, {kBottomN, 1776}, {kBottomNPicture, 1775},
        {kBottomF, 1774}, {kBottomFPicture, 1773}, {kBottomU, 1778}, {kBottomUPicture, 1777}, {kBottomL, 1780},
        {kBottomLPicture, 1779}, {kRunnerInset, 1805}, {kGrooveWidth, 1751}, {kBottomThickness, 1755},
        {kBottomRecess, 1753}, {kGrooveDepth, 1750}, {kSideGap, 1815}, {kRunnerPosition, 1791},
        {kCasePicture, 1772}, {kMitre, 1787}, {kMitrePicture, 1786}, {kButt, 1789}, {kButtPicture, 1788},
        {kBoxLength, 1811}, {kFrontPiece, 1790}, {kFrontThickness, 1809}, {kFrontRecessTop, 1806},
        {kFrontHeight, 1808}, {kFrontRecessBottom, 1807}, {kBottomFrontRecess, 1754}, {kFrontGroove, 1785},
        {kFrontAddition, 1810}, {kBackThickness, 1803}, {kBackRecessTop, 1800}, {kBackHeight, 1802},
        {kBackRecessBottom, 1801}, {kBottomBackRecess, 1752}, {kBackGroove, 1771}, {kBackAddition, 1804},
        {kTopRecessMode, 1812}, {kSideRecessTop, 1813}, {kHeightMode, 1816}, {kSideHeight, 1817},
        {kSideRecessBottom, 1814}, {kSideThickness, 1818}, {kGrid, 1761}, {kFrontViewMitre, 1781},
        {kSideViewFront, 1782}, {kSideViewMiddle, 1783}, {kSideViewBack, 1784}, {kBackJointDistance, 1797},
        {kBackJointButton, 1795}, {kFrontJointDistance, 1798}, {kFrontJointButton, 1796}};
    for (const auto& [control, help] : kHelp)
        AddHelpItem(control, help);
}

// A picture next to a radio works as a second click area for it. The arguments after the picture
// are its own radio first and then the remaining radios of the same group; a radio added to a
// group has to be added to the other pictures' lists too.
void CDrawerBoxTab::CreatePictureItems()
{
    AttachIconButton(fGridButton, kGrid, kIconGrid);
    AttachIconButton(fFrontJointButton, kFrontJointButton, kIconJoint);
    AttachIconButton(fBackJointButton, kBackJointButton, kIconJoint);
    AddPictureItem(new RadioPictureDialogTabItem(this, kKindUPicture, kKindU, kKindS, kKindZ, kKindN));
    AddPictureItem(new RadioPictureDialogTabItem(this, kKindSPicture, kKindS, kKindU, kKindZ, kKindN));
    AddPictureItem(new RadioPictureDialogTabItem(this, kKindZPicture, kKindZ, kKindU, kKindS, kKindN));
    AddPictureItem(new RadioPictureDialogTabItem(this, kKindNPicture, kKindN, kKindU, kKindZ, kKindS));
    AddPictureItem(new RadioPictureDialogTabItem(this, kBottomNPicture, kBottomN, kBottomL, kBottomF, kBottomU));
    AddPictureItem(new RadioPictureDialogTabItem(this, kBottomFPicture, kBottomF, kBottomN, kBottomL, kBottomU));
    AddPictureItem(new RadioPictureDialogTabItem(this, kBottomUPicture, kBottomU, kBottomF, kBottomL, kBottomN));
    AddPictureItem(new RadioPictureDialogTabItem(this, kBottomLPicture, kBottomL, kBottomN, kBottomF, kBottomU));
    AddPictureItem(new RadioPictureDialogTabItem(this, kMitrePicture, kMitre, kButt));
    AddPictureItem(new RadioPictureDialogTabItem(this, kButtPicture, kButt, kMitre));
}

// ---------------------------------------------------------------------------------------------
// Values

void CDrawerBoxTab::ShowRunnerKind()
{
    SetCheck(kKindU, fRunnerKind == 'U');
    SetCheck(kKindN, fRunnerKind == 'N');
    SetCheck(kKindS, fRunnerKind == 'S');
    SetCheck(kKindZ, fRunnerKind == 'Z');
}

// Tests N, S and Z and takes U as what is left, so U is also the answer when no radio is checked.
char CDrawerBoxTab::ReadRunnerKind()
{
    if (GetCheck(kKindN))
        return 'N';
    if (GetCheck(kKindS))
        return 'S';
    if (GetCheck(kKindZ))
        return 'Z';
    return 'U';
}

// Moves the members into the controls in two stages: the fields are filled under the guard, then
// the enabling rules run once on the complete page.
void CDrawerBoxTab::ShowValues()
{
    {
        UpdatingGuard guard(this);
        SetCheck(kHeightMode, fSideHeightEntered != 0);
        SetCheck(kTopRecessMode, fSideHeightEntered == 0);
        Show(kSideRecessBottom, fSideRecessBottom);
        Show(kSideRecessTop, fSideRecessTop);
        Show(kSideHeight, fSideHeight);
        Show(kBottomRecess, fBottomRecess);
        Show(kBottomThickness, fBottomThickness);
        Show(kBottomBackRecess, fBottomBackRecess);
        SetCheck(kBackGroove, fBackGroove != 0);
        Show(kBackRecessTop, fBackRecessTop);
        Show(kBackRecessBottom, fBackRecessBottom);
        Show(kBottomFrontRecess, fBottomFrontRecess);
        SetCheck(kFrontGroove, fFrontGroove != 0);
        Show(kFrontRecessTop, fFrontRecessTop);
        Show(kFrontRecessBottom, fFrontRecessBottom);
        Show(kSideThickness, fSideThickness);
        Show(kBoxLength, fBoxLength);
        Show(kSideGap, fSideGap);
        Show(kGrooveWidth, fGrooveWidth);
        Show(kGrooveDepth, fGrooveDepth);
        Show(kBackThickness, fBackThickness);
        Show(kBackAddition, fBackAddition);
        Show(kFrontThickness, fFrontThickness);
        Show(kFrontAddition, fFrontAddition);
        Show(kRunnerLength, fRunnerLength);
        Show(kRunnerHeight, fRunnerHeight);
        Show(kRunnerWidth, fRunnerWidth);
        Show(kRunnerSideOffset, fRunnerSideOffset);
        Show(kRunnerBottomDistance, fRunnerBottomDistance);
        ShowRunnerKind();
        SetCheck(kButt, fJoint == 'S');
        SetCheck(kMitre, fJoint == 'G');
        SetCheck(kFrontPiece, fFrontPiece != 0);
        SetCheck(kBottomN, fBottomKind == 'N');
        SetCheck(kBottomF, fBottomKind == 'F');
        SetCheck(kBottomL, fBottomKind == 'L');
        SetCheck(kBottomU, fBottomKind == 'U');
        Show(kFrontJointDistance, fFrontJointDistance);
        Show(kBackJointDistance, fBackJointDistance);
        // The change handlers were held back during the fill, so the derived heights are worked
        // out here, after the fields they read have their values.
        UpdateDerivedValues();
        // In height mode an upper recess of 0 is filled in from the side height. A recess that is
        // already set stays, because OnSideHeightKillFocus returns early while the guard is held.
        if (fSideHeightEntered) {
            OnSideHeightKillFocus();
        } else {
            fSideHeight = 0;
            OnSideRecessBottomKillFocus();
        }
        // A drilling position of 0 means not set and starts at half the side height: 120 gives 60.
        // It must be shown before UpdateRunnerText, which reads the field and turns to the
        // runner's own drilling position if it still finds 0.
        if (fRunnerPosition == 0 && Edit(kSideHeight) != 0)
            fRunnerPosition = Edit(kSideHeight) / 2;
        Show(kRunnerPosition, fRunnerPosition);
        UpdateRunnerText(false);
    }
    // Outside the guard on purpose: UpdateControls skips the enabling rules while IsUpdating is
    // true, so inside the block the page would keep its former enabling.
    UpdateControls();
}

// Takes the whole page into the members without checking anything. StoreValues, HasInputError,
// WritePreferences and the runner pickers call it first, because a field edited last may not have
// reached its member yet.
void CDrawerBoxTab::ReadControls()
{
    fSideHeightEntered = GetCheck(kHeightMode) ? 1 : 0;
    fSideRecessTop = Edit(kSideRecessTop);
    fSideRecessBottom = Edit(kSideRecessBottom);
    fSideHeight = Edit(kSideHeight);
    fSideThickness = Edit(kSideThickness);
    fBoxLength = Edit(kBoxLength);
    fSideGap = Edit(kSideGap);
    fGrooveWidth = Edit(kGrooveWidth);
    fGrooveDepth = Edit(kGrooveDepth);
    fBackRecessTop = Edit(kBackRecessTop);
    fBackRecessBottom = Edit(kBackRecessBottom);
    fBackThickness = Edit(kBackThickness);
    fBackAddition = Edit(kBackAddition);
    fFrontRecessTop = Edit(kFrontRecessTop);
    fFrontRecessBottom = Edit(kFrontRecessBottom);
    fFrontThickness = Edit(kFrontThickness);
    fFrontAddition = Edit(kFrontAddition);
    fRunnerLength = Edit(kRunnerLength);
    fRunnerHeight = Edit(kRunnerHeight);
    fRunnerWidth = Edit(kRunnerWidth);
    fRunnerSideOffset = Edit(kRunnerSideOffset);
    fRunnerBottomDistance = Edit(kRunnerBottomDistance);
    fRunnerPosition = Edit(kRunnerPosition);
    fBottomFrontRecess = Edit(kBottomFrontRecess);
    fBottomBackRecess = Edit(kBottomBackRecess);
    fBottomThickness = Edit(kBottomThickness);
    fBottomRecess = Edit(kBottomRecess);
    fFrontGroove = GetCheck(kFrontGroove) ? 1 : 0;
    fBackGroove = GetCheck(kBackGroove) ? 1 : 0;
    fFrontPiece = GetCheck(kFrontPiece) ? 1 : 0;
    fRunnerKind = ReadRunnerKind();
    fJoint = GetCheck(kMitre) ? 'G' : 'S';
    // N is the remainder, matching the fallback of LoadFromCabinet.
    fBottomKind = GetCheck(kBottomF) ? 'F' : GetCheck(kBottomL) ? 'L' : GetCheck(kBottomU) ? 'U' : 'N';
    fFrontJointDistance = Edit(kFrontJointDistance);
    fBackJointDistance = Edit(kBackJointDistance);
}

// Writes the page to the node. It does not check the values, and it normalises those that the
// chosen joint, grooves or runner kind make meaningless.
void CDrawerBoxTab::StoreValues()
{
    if (!fNode)
        return;
    ReadControls();
    FrontNode& n = *fNode;
    n.SetSideHeightEntered(fSideHeightEntered != 0);
    n.SetSideHeight(fSideHeight);
    n.SetSideRecessTop(fSideRecessTop);
    n.SetSideRecessBottom(fSideRecessBottom);
    // With runner kind Z the bottom recess field is hidden, so a value left over from another kind
    // must not be stored.
    if (fRunnerKind == 'Z')
        fBottomRecess = 0;
    // Tells the unit that a group of parts goes from one thickness to another. It must be called
    // before the matching setter, since the old thickness is still read from the node.
    auto thickness = [&](double old, double now, int16_t partKind) {
        if (fUnit)
            fUnit->UpdateMaterialThickness(old, now, ConstructionGroupRef(partKind));
    };
    thickness(n.GetSideThickness(), fSideThickness, 17);
    n.SetSideThickness(fSideThickness);
    n.SetBoxLength(fBoxLength);
    n.SetSideGap(fSideGap);
    n.SetBottomGrooveWidth(fGrooveWidth);
    n.SetBottomGrooveDepth(fGrooveDepth);
    // A mitred box has front, back and sides of one height, so its recesses are stored as 0
    // whatever the disabled fields hold. For a butt joint a negative lower recess is raised to 0,
    // while the upper one is stored as entered.
    const bool butt = fJoint == 'S';
    n.SetBackRecessTop(butt ? fBackRecessTop : 0);
    n.SetBackRecessBottom(butt ? std::max(fBackRecessBottom, 0.0) : 0);
    thickness(n.GetBackThickness(), fBackThickness, 20);
    n.SetBackThickness(fBackThickness);
    n.SetBackLengthAddition(fBackAddition);
    n.SetFrontPieceRecessTop(butt ? fFrontRecessTop : 0);
    n.SetFrontPieceRecessBottom(butt ? std::max(fFrontRecessBottom, 0.0) : 0);
    thickness(n.GetFrontPieceThickness(), fFrontThickness, 25);
    n.SetFrontPieceThickness(fFrontThickness);
    n.SetFrontPieceLengthAddition(fFrontAddition);
    n.SetRunnerLength(fRunnerLength);
    n.SetRunnerHeight(fRunnerHeight);
    n.SetRunnerWidth(fRunnerWidth);
    n.SetRunnerSideOffset(fRunnerSideOffset);
    n.SetRunnerBottomDistance(fRunnerBottomDistance);
    n.SetRunnerPosition(fRunnerPosition);
    // A bottom that sits in the groove has no recess at that end. The field is merely hidden then
    // and may still carry an old number.
    n.SetBottomFrontRecess(fFrontGroove ? 0 : fBottomFrontRecess);
    n.SetBottomBackRecess(fBackGroove ? 0 : fBottomBackRecess);
    thickness(n.GetBottomThickness(), fBottomThickness, 19);
    n.SetBottomThickness(fBottomThickness);
    n.SetBottomRecess(fBottomRecess);
    n.SetRunnerKind(fRunnerKind);
    n.SetBoxJoint(fJoint);
    n.SetBoxPieceCount(fFrontPiece ? 4 : 3);
    n.SetBottomKind(fBottomKind);
    n.SetBottomInFrontGroove(fFrontGroove != 0);
    n.SetBottomInBackGroove(fBackGroove != 0);
    // Plain needs both conditions: a recess of exactly 0 and no groove.
    n.SetBottomFrontPlain(fBottomFrontRecess == 0 && !fFrontGroove);
    n.SetBottomBackPlain(fBottomBackRecess == 0 && !fBackGroove);
    StoreJointDistances();
}

// ---------------------------------------------------------------------------------------------
// Heights of the sides: side height, upper and lower recess and the boards add up to the opening.

double CDrawerBoxTab::GetOpeningHeight()
{
    return fNode ? DrawerOpeningHeight(*fNode) : 0;
}

// Solves the height sum for the upper recess: opening 200, boards 0, side height 120 and lower
// recess 15 leave 65. The lower recess comes from the member, not the field, so it must be
// current. The result turns negative when the side is too high, and CheckSideFitsOpening refuses
// that later.
void CDrawerBoxTab::OnSideHeightKillFocus()
{
    // While the page is being filled, a recess that came with the values has precedence; only a
    // missing one (0) is computed.
    if (IsUpdating() && fSideRecessTop != 0)
        return;
    fSideRecessTop = GetOpeningHeight() - Edit(kSideHeight) - fSideRecessBottom - BoardSum();
    Show(kSideRecessTop, fSideRecessTop);
    UpdateDerivedValues();
}

// Solves the same sum for the side height, as the counterpart in recess mode: 200 less 65 and 15
// gives 120. The height is shown before UpdateDerivedValues, because that reads it back from the
// field.
void CDrawerBoxTab::OnSideRecessTopKillFocus()
{
    if (IsUpdating())
        return;
    fSideRecessTop = Edit(kSideRecessTop);
    fSideHeight = GetOpeningHeight() - fSideRecessTop - fSideRecessBottom - BoardSum();
    Show(kSideHeight, fSideHeight);
    if (fRunnerPosition == 0)
        fRunnerPosition = fSideHeight / 2;
    UpdateDerivedValues();
}

// The lower recess moves either the upper recess or the side height, whichever the user did not
// fix with the mode radio. The member is set first since both follow-up handlers use it.
void CDrawerBoxTab::OnSideRecessBottomKillFocus()
{
    fSideRecessBottom = Edit(kSideRecessBottom);
    if (GetCheck(kHeightMode))
        OnSideHeightKillFocus();
    else
        OnSideRecessTopKillFocus();
}

// A side height of 0 means not yet known and is replaced by what the opening leaves. Unlike the
// kill-focus handlers it reads both recesses from the fields.
void CDrawerBoxTab::ComputeSideHeightIfZero()
{
    if (fSideHeight != 0)
        return;
    fSideHeight = GetOpeningHeight() - Edit(kSideRecessTop) - Edit(kSideRecessBottom) - BoardSum();
    Show(kSideHeight, fSideHeight);
}

// Recomputes what follows from the side height: the heights of back and front piece and the inset
// of the runner. The result texts are written to controls without a change handler, so it does not
// call itself again.
void CDrawerBoxTab::UpdateDerivedValues()
{
    // The field is the source here, not the member; whoever changes the side height has to show it
    // before calling this.
    fSideHeight = Edit(kSideHeight);
    ComputeSideHeightIfZero();
    if (fNode) {
        // These reach the node at once; the front editor keeps the block to put it back on Cancel.
        fNode->SetBottomRecess(Edit(kBottomRecess));
        fNode->SetBottomThickness(Edit(kBottomThickness));
        fBottomBackRecess = Edit(kBottomBackRecess);
        fNode->SetBottomBackRecess(fBottomBackRecess);
        fNode->SetBottomBackPlain(fBottomBackRecess == 0 && !GetCheck(kBackGroove));
    }
    // The back's height is the side's less its upper recess and the allowance below. The node got
    // the bottom's thickness and recesses just before, so an allowance taken from it rests on the
    // numbers on the page.
    SetItemText(kBackHeight,
                Dimension(fSideHeight - Edit(kBackRecessTop) -
                          FrontNode::GetBackBottomAllowance(fNode, Edit(kBackRecessBottom))));
    fBottomFrontRecess = Edit(kBottomFrontRecess);
    if (fNode) {
        // Must come before the front piece's allowance is asked for, as with the back.
        fNode->SetBottomFrontRecess(fBottomFrontRecess);
        fNode->SetBottomFrontPlain(fBottomFrontRecess == 0 && !GetCheck(kFrontGroove));
    }
    double frontHeight =
        fSideHeight - Edit(kFrontRecessTop) - FrontNode::GetFrontPieceBottomAllowance(fNode, Edit(kFrontRecessBottom));
    // Without a front of its own the piece is built as high as its in-unit front would stand.
    FrontAufteilungModel* model = fUnit ? fUnit->GetFrontAufteilungModel() : nullptr;
    const bool fixedInSideView = GetCheck(kHeightMode) && fNode && fNode->GetOutline().GetKind() == 1;
    if (model && fNode && fDialog && fDialog->GetFrontKind() == 'o' && GetCheck(kFrontPiece) && !fixedInSideView) {
        double left = 0, right = 0, top = 0, bottom = 0;
        model->FrontlessPieceGaps(fNode, left, right, top, bottom);
        // The piece fills the opening apart from the gaps above and below: 200 with gaps of 3 and
        // 2 gives 195, in place of the height worked out from the side.
        frontHeight = GetOpeningHeight() - top - bottom;
    }
    SetItemText(kFrontHeight, Dimension(frontHeight));
    // The part of the runner's width that reaches into the side: width 10 with a gap of 3 gives 7.
    // HasInputError compares the same difference with the side's thickness.
    SetItemText(kRunnerInset, Dimension(Edit(kRunnerWidth) - Edit(kSideGap)));
    UpdateControls();
    OnValueChanged();
}

// Replaces an impossible length by the longest one. With a limit of 500, both 0 and 520 become
// 500, and 450 stays. There is no lower limit here; lengths too short for a runner are dealt with
// by HasInputError.
void CDrawerBoxTab::OnBoxLengthKillFocus()
{
    double first = 0, second = 0;
    double m = FrontNode::GetMaxDrawerBoxLength(fUnit, fNode, &first, &second);
    // Under a slope two lengths are reported, and the longer of them is the limit.
    if (fDialog && fDialog->FollowsSlope())
        m = std::max(first, second);
    const double length = Edit(kBoxLength);
    if (length != 0 && length <= m)
        return;
    fBoxLength = m;
    if (!IsUpdating())
        Show(kBoxLength, fBoxLength);
}

// ---------------------------------------------------------------------------------------------
// Controls

void CDrawerBoxTab::UpdateControls()
{
    // The order decides, because a later call overrides an earlier one: first the rules for the
    // chosen kinds, then the locks for a bought-in box, then what such a box still leaves open.
    // The lower side recess stays editable in any case, and the runner kinds unless the runner is
    // bought in with the box.
    if (!IsUpdating()) {
        ApplyEnableRules();
        if (fDialog && fDialog->IsBoxBoughtIn())
            EnableBoxControls(false);
        EnableItem(kSideRecessBottom, true);
        if (!fDialog || !fDialog->IsBoxBoughtInWithRunner())
            EnableRunnerKindControls();
    }
    for (int button : {kChooseN, kChooseZ, kChooseS, kChooseU, kGrid})
        ShowItem(button, true);
    ShowItem(kNotice, false);
}

// Works out visibility and enabling from the checked controls and the presence of a runner record.
// It also corrects choices that runner kind Z does not allow, so the page's radios can differ
// after the call.
void CDrawerBoxTab::ApplyEnableRules()
{
    const bool z = GetCheck(kKindZ) != 0, u = GetCheck(kKindU) != 0, s = GetCheck(kKindS) != 0;
    const bool n = GetCheck(kKindN) != 0, p = GetCheck(kFrontPiece) != 0;
    const bool r = GetRunnerRecord() != nullptr;
    const bool doublePanel = !fDialog || !fDialog->IsFrontWithoutDoublePanel();
    // The front joint needs a piece to be fitted to: a front piece of the box or a double panel.
    // Without a dialog the double panel is assumed.
    const bool w = p || doublePanel;
    for (int control : {kFrontJointButton, kFrontJointDistance, kFrontJointText}) {
        ShowItem(control, w);
        EnableItem(control, w && !z);
    }
    for (int control : {kBackJointButton, kBackJointDistance, kBackJointText})
        EnableItem(control, !z);
    ShowItem(kFrontGroove, p);
    ShowItem(kBottomFrontRecess, p && !GetCheck(kFrontGroove));
    ShowItem(kBottomBackRecess, !GetCheck(kBackGroove));
    ShowItem(kBackAddition, GetCheck(kButt) || (z && !r));
    EnableItem(kFrontAddition, GetCheck(kButt) && p);
    // Kind Z permits only bottom kind N and the butt joint. Both are forced here, before the rules
    // further down query the bottom and joint radios, so that these already see the corrected
    // state.
    if (z) {
        SetCheck(kBottomN, true);
        for (int radio : {kBottomF, kBottomU, kBottomL})
            SetCheck(radio, false);
    }
    EnableItem(kMitre, !z);
    if (z && GetCheck(kMitre)) {
        SetCheck(kMitre, false);
        SetCheck(kButt, true);
    }
    for (int radio : {kBottomN, kBottomF, kBottomU, kBottomL})
        EnableItem(radio, !z);
    // The pictures act like the radios they belong to, so those of the locked radios have to be
    // locked as well.
    for (int i = 0; i < GetPictureItems().GetCount(); ++i) {
        PictureItem* item = GetPictureItems().GetItem(i);
        if (!item)
            continue;
        switch (item->GetControlId()) {
        case kMitrePicture:
        case kBottomNPicture:
        case kBottomFPicture:
        case kBottomUPicture:
        case kBottomLPicture: EnablePictureItem(item, !z); break;
        default: break;
        }
    }
    EnableItem(kFrontThickness, p);
    // With kind Z and a chosen runner the side's thickness comes from the runner; without a record
    // it can still be typed.
    EnableItem(kSideThickness, !(z && r));
    ShowItem(kRunnerSideOffset, u);
    ShowItem(kRunnerBottomDistance, u);
    EnableItem(kRunnerBottomDistance, !GetCheck(kRunnerCheck));
    ShowItem(kRunnerInset, n);
    // The groove width matters for bottom kinds N and F only, and not at all with kind Z.
    ShowItem(kGrooveWidth, !z && (GetCheck(kBottomN) || GetCheck(kBottomF)));
    EnableItem(kSideGap, !((z || u) && r));
    ShowItem(kSideGap, !u);
    ShowItem(kBottomRecess, !z && !GetCheck(kBottomF) && !GetCheck(kBottomU));
    ShowItem(kGrooveDepth, !GetCheck(kBottomL));
    // Read again after the Z correction above, so the recess fields open when the mitre has just
    // been replaced by the butt joint.
    const bool butt = !GetCheck(kMitre);
    for (int field : {kFrontRecessTop, kFrontRecessBottom, kBackRecessTop, kBackRecessBottom})
        EnableItem(field, butt);
    for (int control : {kFrontRecessTop, kFrontRecessBottom, kFrontHeight})
        ShowItem(control, p);
    EnableItem(kChooseZ, z);
    EnableItem(kChooseU, u);
    EnableItem(kChooseS, s);
    EnableItem(kChooseN, n);
    EnableItem(kSideHeight, GetCheck(kHeightMode) != 0);
    EnableItem(kSideRecessTop, GetCheck(kTopRecessMode) != 0);
    // AdjustToGrid returns at once without a runner record, and its grid is the unit's 32 mm hole
    // row, so the button needs both.
    EnableItem(kGrid, fUnit && fUnit->HasHoleRow32() && r);
    // Height, width and length belong to the chosen runner; they can be typed only while there is
    // none.
    for (int field : {kRunnerHeight, kRunnerWidth, kRunnerLength})
        EnableItem(field, !r);
    ShowItem(kRunnerCheck, true);
    EnableItem(kRunnerCheck, r);
    // The flag is set by UpdateRunnerText, which is why the handlers call that one before
    // UpdateControls.
    EnableItem(kRunnerPosition, fRunnerPositionEditable != 0);
}

// Switches the whole box in one go and knows nothing of the individual rules. Enabling with it
// would open controls that ApplyEnableRules keeps locked.
void CDrawerBoxTab::EnableBoxControls(bool enable)
{
    for (int control : kBoxControls)
        EnableItem(control, enable);
    for (int i = 0; i < GetPictureItems().GetCount(); ++i)
        if (PictureItem* item = GetPictureItems().GetItem(i))
            EnablePictureItem(item, enable);
}

// Gives back the runner choice after EnableBoxControls has locked everything. Of the four picker
// buttons only the one of the checked kind opens.
void CDrawerBoxTab::EnableRunnerKindControls()
{
    for (int radio : {kKindU, kKindS, kKindZ, kKindN})
        EnableItem(radio, true);
    for (int i = 0; i < GetPictureItems().GetCount(); ++i) {
        PictureItem* item = GetPictureItems().GetItem(i);
        if (!item)
            continue;
        const int id = item->GetControlId();
        if (id == kKindUPicture || id == kKindSPicture || id == kKindZPicture || id == kKindNPicture)
            EnablePictureItem(item, true);
    }
    if (GetCheck(kKindZ))
        EnableItem(kChooseZ, true);
    else if (GetCheck(kKindU))
        EnableItem(kChooseU, true);
    else if (GetCheck(kKindS))
        EnableItem(kChooseS, true);
    else if (GetCheck(kKindN))
        EnableItem(kChooseN, true);
    EnableItem(kRunnerCheck, true);
}

void CDrawerBoxTab::RedrawPictures()
{
    for (int picture : {kKindUPicture, kKindSPicture, kKindZPicture, kKindNPicture, kRunnerPicture,
                        kBottomNPicture, kBottomFPicture, kBottomUPicture, kBottomLPicture, kCasePicture,
                        kMitrePicture, kButtPicture, kLengthPicture, kSideViewFront, kSideViewMiddle, kSideViewBack,
                        kFrontViewButt, kFrontViewMitre, kFrontMarker, kBackMarker})
        RedrawItem(picture, true);
}

// Smaller set for a change of the joint, including kJointPicture, which RedrawPictures leaves out.
void CDrawerBoxTab::RedrawJointPictures()
{
    for (int picture : {kLengthPicture, kFrontViewMitre, kFrontViewButt, kJointPicture, kFrontMarker, kBackMarker})
        RedrawItem(picture, true);
}

// ---------------------------------------------------------------------------------------------
// Pictures

void CDrawerBoxTab::Draw(CDC* dc)
{
    // The pictures follow the controls, not the members, so a click shows at once, before
    // ReadControls has run.
    const bool z = GetCheck(kKindZ) != 0, n = GetCheck(kKindN) != 0, s = GetCheck(kKindS) != 0;
    const bool u = GetCheck(kKindU) != 0, p = GetCheck(kFrontPiece) != 0, butt = GetCheck(kButt) != 0;
    // 0 N, 1 F, 2 U, 3 L, 4 none
    const int bottom = GetCheck(kBottomN) ? 0 : GetCheck(kBottomF) ? 1 : GetCheck(kBottomU) ? 2 : GetCheck(kBottomL) ? 3 : 4;
    auto draw = [&](int control, int bitmap) { DrawTransparentBitmap(dc, kAnchor, control, bitmap); };
    draw(kJointPicture, p ? (butt ? 2168 : 2169) : (butt ? 31189 : 31191));
    if (!z) {
        if (p)
            draw(kFrontMarker, 31190);
        draw(kBackMarker, 31190);
    }
    draw(kKindUPicture, 2165);
    draw(kKindSPicture, 2167);
    draw(kKindNPicture, 2166);
    draw(kKindZPicture, 2164);
    draw(kRunnerPicture, n ? 2171 : s ? 2172 : z ? 2173 : 2170);
    const bool plainFront = fDialog && fDialog->GetFrontKind() == 'o';
    draw(kMitrePicture, plainFront ? 2169 : 2461);
    draw(kButtPicture, plainFront ? 2168 : 2462);
    draw(kLengthPicture, plainFront ? 2163 : 18129);
    draw(kBottomFPicture, 2159);
    draw(kBottomNPicture, 2158);
    draw(kBottomUPicture, 2160);
    draw(kBottomLPicture, 2161);
    // Rows stand for runner kinds U, S, Z and N, columns for the bottom index worked out above.
    // Kind S with bottom F is row 1, column 1 and draws 2181. Row Z is the same throughout because
    // its bottom kind has no influence.
    static constexpr int kCase[4][5] = {{2182, 31196, 31197, 31198, 2182},
                                        {2183, 2181, 2180, 2179, 2182},
                                        {2178, 2178, 2178, 2178, 2178},
                                        {2177, 2176, 2175, 2174, 2182}};
    draw(kCasePicture, u ? kCase[0][bottom] : s ? kCase[1][bottom] : z ? kCase[2][bottom] : n ? kCase[3][bottom] : 2182);
    static constexpr int kMitreView[5] = {2189, 2190, 2191, 2192, 2186};
    static constexpr int kButtView[5] = {2193, 2194, 2195, 2196, 2186};
    if (GetCheck(kMitre) || z)
        draw(kFrontViewMitre, z ? 2186 : kMitreView[bottom]);
    else
        draw(kFrontViewButt, z ? 2186 : kButtView[bottom]);
    const bool frontGroove = GetCheck(kFrontGroove) != 0, backGroove = GetCheck(kBackGroove) != 0;
    // The first column is with the groove, the second without. Bottom U with a front groove takes
    // row 2, column 0, which is 2206. The zeros belong to the index for no bottom radio checked.
    // kBack is laid out the same way.
    static constexpr int kFrontWith[5][2] = {{2204, 2220}, {2205, 2222}, {2206, 2223}, {2207, 2221}, {0, 0}};
    static constexpr int kFrontWithout[5] = {2208, 2209, 2210, 2211, 0};
    if (p)
        draw(kSideViewFront, z ? (frontGroove ? 2224 : 2200) : kFrontWith[bottom][frontGroove ? 0 : 1]);
    else
        draw(kSideViewFront, z ? 2201 : kFrontWithout[bottom]);
    draw(kSideViewMiddle, z ? 2197 : bottom == 0 ? 2198 : 2199);
    static constexpr int kBack[5][2] = {{2213, 2212}, {2215, 2214}, {2217, 2216}, {2219, 2218}, {0, 0}};
    draw(kSideViewBack, z ? (backGroove ? 2203 : 2202) : kBack[bottom][backGroove ? 0 : 1]);
}

// ---------------------------------------------------------------------------------------------
// Handlers

void CDrawerBoxTab::OnRunnerKindClicked()
{
    for (int picture : {kRunnerPicture, kFrontViewMitre, kFrontViewButt, kSideViewFront, kSideViewMiddle,
                        kSideViewBack, kCasePicture})
        RedrawItem(picture, true);
    const char kind = ReadRunnerKind();
    // A runner belongs to its kind, so a real change of kind drops it from the fitting list.
    // Clicking the radio that is already set must not do so, hence the comparison with the member.
    if (kind != fRunnerKind) {
        fRunnerKind = kind;
        RemoveRunner();
        UpdateRunnerText(false);
        if (kind == 'N' || kind == 'S') {
            // Kinds N and S start with the drilling at half the side height; U and Z keep the
            // position they have.
            fRunnerPosition = Edit(kSideHeight) / 2;
            Show(kRunnerPosition, fRunnerPosition);
            if (fUnit && fUnit->HasHoleRow32())
                AdjustToGrid();
        }
    }
    UpdateControls();
    OnValueChanged();
}

void CDrawerBoxTab::OnJointClicked()
{
    RedrawJointPictures();
    UpdateControls();
    OnValueChanged();
}

void CDrawerBoxTab::OnBottomKindClicked()
{
    for (int picture : {kCasePicture, kFrontViewMitre, kFrontViewButt, kSideViewFront, kSideViewMiddle, kSideViewBack})
        RedrawItem(picture, true);
    UpdateControls();
    OnValueChanged();
}

void CDrawerBoxTab::OnFrontPieceClicked()
{
    for (int picture : {kSideViewFront, kJointPicture, kFrontMarker, kBackMarker})
        RedrawItem(picture, true);
    UpdateControls();
    OnValueChanged();
}

// The member is toggled rather than read from the check box, while UpdateDerivedValues and the
// drawing use the check box. ReadControls brings the member back in line with the control.
void CDrawerBoxTab::OnFrontGrooveClicked()
{
    fFrontGroove = fFrontGroove ? 0 : 1;
    RedrawItem(kSideViewFront, true);
    UpdateDerivedValues();
    UpdateControls();
    OnValueChanged();
}

void CDrawerBoxTab::OnBackGrooveClicked()
{
    fBackGroove = fBackGroove ? 0 : 1;
    RedrawItem(kSideViewBack, true);
    UpdateDerivedValues();
    UpdateControls();
    OnValueChanged();
}

// ---------------------------------------------------------------------------------------------
// Input checks

bool CDrawerBoxTab::Fail(const TXString& text, const TXString& advice, int focus)
{
    // Shows a refusal on this page and returns true in every case, so HasInputError can return the
    // result directly as its own "there is an error". The page is selected first, so that the
    // field to be focused is on view; a focus of 0 leaves the focus where it is.
    if (fDialog)
        fDialog->SelectTabByPage(this);
    ShowInformAlert(text, advice);
    if (focus)
        FocusItem(focus, true);
    return true;
}

bool CDrawerBoxTab::FailMessage(int16_t message, int focus)
{
    if (fDialog)
        fDialog->SelectTabByPage(this);
    ShowInformMessage(message);
    if (focus)
        FocusItem(focus, true);
    return true;
}

// Has the opposite sense of the other checks: true means that the side fits. A negative upper
// recess is the sign of a side, lower recess and boards that together exceed the opening, for
// instance 200 - 190 - 15 = -5.
bool CDrawerBoxTab::CheckSideFitsOpening()
{
    if (Edit(kSideRecessTop) >= 0)
        return true;
    Fail(GetMessageString(kMsgSideTooHigh), TXString(), kSideHeight);
    return false;
}

// Returns true when the page must not be accepted yet. The checks run in order and stop at the
// first one that fails, so the user gets one message at a time; some only ask, and go on if the
// user accepts.
bool CDrawerBoxTab::HasInputError()
{
    ReadControls();
    const double mm = GetMillimetreScale();
    // The runner of kind N lies in a groove of the side, as deep as its width less the gap. Width
    // 10 and gap 3 need 7, which a side of 6 cannot give.
    if (fRunnerKind == 'N' && fRunnerWidth - fSideGap > fSideThickness)
        return Fail(GetCommonString(kCommonDadoTooDeep), TXString(), 0);
    if (fSideThickness == 0)
        return FailMessage(kMsgZeroThickness, kSideThickness);
    // A question instead of a refusal. Answer 1 counts as an error and leads to the box length;
    // any other answer lets the remaining checks run.
    auto ask = [&](int16_t message) {
        if (fDialog)
            fDialog->SelectTabByPage(this);
        if (AskQuestionSimple(GetMessageString(message), GetControlString(kCtlGoBack), GetControlString(kCtlAccept)) ==
            1) {
            FocusItem(kBoxLength, true);
            return true;
        }
        return false;
    };
    // RunnerMissing(true) speaks only for kind Z and passes the other kinds, whose turn comes
    // further down. It stands first so that a missing steel-side runner is reported before its
    // length is questioned.
    if (RunnerMissing(true) || (IsBoxLengthOffRunner() && ask(kMsgProfileLength)))
        return true;
    // Only asked when no length range is known. With a range, the question above has already
    // judged the length.
    if (fBoxLength < fRunnerLength && fMinBoxLength == 0 && fMaxBoxLength == 0 && ask(kMsgDepthBelowRunner))
        return true;
    if (fFrontPiece && fFrontThickness == 0)
        return FailMessage(kMsgZeroThickness, kFrontThickness);
    if (fBackThickness == 0)
        return FailMessage(kMsgZeroThickness, kBackThickness);
    if (fBottomThickness == 0)
        return FailMessage(kMsgZeroThickness, kBottomThickness);
    // A runner under the box needs its clearance below the bottom; a concealed runner's clearance is the most
    // the bottom may lie above the sides' lower edge (checked below), so it is no least height for it.
    const double clearance = fNode && fRunnerKind != 'U' ? fNode->GetRunnerClearance() : 0;
    // The lower side recess and the bottom recess together make the free space under the bottom.
    // For a clearance of 12, a sum of 11.5 passes thanks to the tolerance and 11 is refused.
    if (clearance > 0 && clearance > fSideRecessBottom + fBottomRecess + kTolerance)
        return Fail(TXString::Formatted(GetMessageString(kMsgClearance).c_str(), Told(clearance).c_str()),
                    GetMessageString(kMsgClearanceAdvice), kSideRecessBottom);
    const double maxSide = fNode ? fNode->GetMaxSideThickness() : 0;
    if (fRunnerKind != 'Z' && maxSide > 0) {
        // For kind U with bottom kind F the groove's depth comes off the side before it is
        // compared: with a limit of 16, a side of 19 and a groove of 4 count as 15 and pass.
        const double a = fRunnerKind == 'U' && fBottomKind == 'F' ? fGrooveDepth : 0;
        if (maxSide < fSideThickness - a)
            return Fail(TXString::Formatted(GetMessageString(kMsgMaxSide).c_str(), Told(maxSide).c_str()),
                        TXString(), kSideThickness);
    }
    const FittingRecord* runner = GetRunnerRecord();
    // The drilling must keep the runner's distance from both edges of the side. With a distance of
    // 20 and a side height of 120 the position may lie from 20 to 100. A position the user cannot
    // edit is not checked.
    if (fRunnerPositionEditable && runner) {
        const double d = runner->GetRunnerDrillingPosition();
        if (fSideHeight - d < fRunnerPosition)
            return Fail(TXString::Formatted(GetMessageString(kMsgDrillingTooHigh).c_str(),
                                            Told(fSideHeight - runner->GetRunnerHeight() / 2).c_str()),
                        TXString(), kRunnerPosition);
        if (d > fRunnerPosition)
            return Fail(TXString::Formatted(GetMessageString(kMsgDrillingTooLow).c_str(), Told(d).c_str()),
                        TXString(), kRunnerPosition);
    }
    // Goes by the record's mounting letter, not by the page's kind. The bottom must stay more than
    // 2 mm nearer to the side's lower edge than the runner's clearance.
    if (runner && Upper(runner->GetMountingLetter()) == 'U') {
        const double c = runner->GetRunnerClearance();
        if (fBottomRecess + 2 * mm >= c)
            return Fail(TXString::Formatted(GetMessageString(kMsgSideToBottom).c_str(), Told(c - 2 * mm).c_str()),
                        TXString(), kBottomRecess);
    }
    // A drawer on wooden runners in its sides' grooves is built from its catalogue runner (the runner's strip,
    // the groove and the side's holes); without one it would run on nothing.
    if (fRunnerKind == 'N' && RunnerMissing(false))
        return true;
    if (fRunnerKind != 'Z' && fSideThickness < fGrooveDepth)
        return Fail(GetMessageString(kMsgRebateSide), TXString(), kGrooveDepth);
    if (GetCheck(kFrontPiece) && fBackThickness < fGrooveDepth)
        return Fail(GetMessageString(kMsgRebateBack), TXString(), kGrooveDepth);
    if (fGrooveDepth > fFrontThickness)
        return Fail(GetMessageString(kMsgRebateFront), TXString(), kGrooveDepth);
    // So would a box beside or under any other runner.
    return !CheckSideFitsOpening() || RunnerMissing(false);
}

// ---------------------------------------------------------------------------------------------
// Presets

void CDrawerBoxTab::WritePreferences(LWFileWriter& writer)
{
    // Brings the members up to date, as a preset can be saved while a field is still being edited.
    ReadControls();
    writer.WriteInt("BoxSeiten", fFrontPiece ? 4 : 3);
    writer.WriteCharValue("BoxStoss", fJoint);
    // One key carries two modes: a negative number is an entered side height, a positive one the
    // upper recess. A side height of 120 is written as -120, and ReadPreferences tells them apart
    // by the sign.
    writer.WriteDimension("ZRecessFO", fSideHeightEntered ? -fSideHeight : fSideRecessTop);
    writer.WriteDimension("ZRecessFU", fSideRecessBottom);
    writer.WriteDimension("ZargenStaerke", fSideThickness);
    writer.WriteDimension("ZargenLaenge", fBoxLength);
    writer.WriteDimension("ZargenRuecksprungSeite", fSideGap);
    writer.WriteDimension("ZargeMaxStaerke", fMaxSideThickness);
    writer.WriteDimension("BottomMinRecess", fBottomRecess);
    writer.WriteLong("BodenRuecksprungZarge",
                     BottomFlags(fBottomFrontRecess, fBottomBackRecess, fFrontGroove != 0, fBackGroove != 0));
    writer.WriteDimension("BodenStaerke", fBottomThickness);
    writer.WriteDimension("BodenRuecksprungFront", fBottomFrontRecess);
    writer.WriteDimension("BodenRuecksprungBack", fBottomBackRecess);
    // The groove's names are crossed in the file: "Tiefe" carries the width, "Breite" the depth.
    writer.WriteDimension("BodenNutTiefe", fGrooveWidth);
    writer.WriteDimension("BodenNutBreite", fGrooveDepth);
    writer.WriteCharValue("BodenArt", fBottomKind);
    writer.WriteDimension("FuehrungBohrpos", fRunnerPosition);
    writer.WriteDimension("RRecessZTop", fBackRecessTop);
    writer.WriteDimension("RRecessZBottom", fBackRecessBottom);
    writer.WriteDimension("RueckwandStaerke", fBackThickness);
    writer.WriteDimension("HSTKZugabe", fBackAddition);
    writer.WriteDimension("VSTKRecessZTop", fFrontRecessTop);
    writer.WriteDimension("VSTKRecessZBottom", fFrontRecessBottom);
    writer.WriteDimension("VSTKStaerke", fFrontThickness);
    writer.WriteDimension("VSTKZugabe", fFrontAddition);
    writer.WriteDimension("FuehrungsHoehe", fRunnerHeight);
    writer.WriteDimension("FuehrungsStaerke", fRunnerWidth);
    writer.WriteCharValue("FuehrungsArt", fRunnerKind);
    writer.WriteDimension("FuehrLength", fRunnerLength);
    writer.WriteDimension("FuehrSeitensprung", fRunnerSideOffset);
    writer.WriteDimension("FuehrKBodenSBoden", fRunnerBottomDistance);

    const FittingRecord* r = GetRunnerRecord();
    // Without a runner the keys are written all the same, with empty texts and a count of 0. An
    // empty "AuszugArtikelNr" is what tells ReadPreferences to add no runner.
    auto text = [&](const char* key, const TXString& value) { writer.WriteString(key, r ? value.c_str() : ""); };
    // The record has one supplier, which serves the runner and all its accessories below.
    const TXString supplier = r ? r->GetSupplier() : TXString();
    text("AuszugArtikelNr", r ? r->GetArticleId() : TXString());
    writer.WriteInt("AuszugCount", r ? r->GetQuantity() : 0);
    text("AuszugBestellNr", r ? r->GetOrderNumber() : TXString());
    text("AuszugLieferant", supplier);
    text("ZargeArtikelNr", r ? r->GetProfileId() : TXString());
    text("ZargeBestellNr", r ? r->GetProfileOrderNumber() : TXString());
    text("ZargeLieferant", supplier);
    text("FrontBefestigungArtikelNr", r ? r->GetSecondAccessoryId() : TXString());
    text("FrontBefestigungBestellNr", r ? r->GetSecondAccessoryOrderNumber() : TXString());
    text("FrontBefestigungLieferant", supplier);
    text("RueckwandArtikelNr", r ? r->GetThirdAccessoryId() : TXString());
    text("RueckwandBestellNr", r ? r->GetThirdAccessoryOrderNumber() : TXString());
    text("RueckwandLieferant", supplier);
    text("BodenprofilArtikelNr", r ? r->GetFirstAccessoryId() : TXString());
    text("BodenprofilBestellNr", r ? r->GetFirstAccessoryOrderNumber() : TXString());
    text("BodenprofilLieferant", supplier);
    SaveJointFittings(writer);
}

// Takes a preset into the members and the fitting list, then shows the page. A key that is absent
// keeps the present value, since each member is handed in as its own default. With document
// defaults in use the values are skipped altogether.
void CDrawerBoxTab::ReadPreferences(LWFileReader& r)
{
    if (!UsesDocumentDefaults()) {
        const double H = GetOpeningHeight(), B = BoardSum();
        fFrontPiece = r.GetShortDefault("BoxSeiten", fFrontPiece ? 4 : 3) == 4 ? 1 : 0;
        fJoint = r.GetCharDefault("BoxStoss", fJoint);
        // Has to be read before the upper recess, which is computed from it when the preset
        // carries a side height.
        fSideRecessBottom = r.GetDimensionDefault("ZRecessFU", fSideRecessBottom);
        const double top = r.GetDimensionDefault("ZRecessFO", 0);
        // A 0 stands for "not given" and leaves height, recess and mode alone. A value of -120
        // with an opening of 200, boards 0 and lower recess 15 gives side height 120 and upper
        // recess 65.
        if (top != 0) {
            fSideRecessTop = r.GetDimensionDefault("ZRecessFO", fSideRecessTop);
            fSideHeightEntered = 0;
            if (top < 0) {
                fSideHeight = -top;
                fSideHeightEntered = 1;
                fSideRecessTop = H - fSideHeight - fSideRecessBottom - B;
            }
        }
        fSideThickness = r.GetDimensionDefault("ZargenStaerke", fSideThickness);
        fBoxLength = r.GetDimensionDefault("ZargenLaenge", fBoxLength);
        fSideGap = r.GetDimensionDefault("ZargenRuecksprungSeite", fSideGap);
        fMaxSideThickness = r.GetDimensionDefault("ZargeMaxStaerke", fMaxSideThickness);
        fBottomRecess = r.GetDimensionDefault("BottomMinRecess", fBottomRecess);
        // The default is built from the present values with the same bits, so a preset without the
        // key keeps both grooves.
        const int flags = r.GetShortDefault(
            "BodenRuecksprungZarge", int16_t((std::fabs(fBottomFrontRecess) < 0.01 ? 1 : 0) +
                                             (std::fabs(fBottomBackRecess) < 0.01 ? 2 : 0) + (fFrontGroove ? 4 : 0) +
                                             (fBackGroove ? 8 : 0)));
        // The plain bits only prepare the defaults of the two recess keys read further down; a
        // length given there wins over the bit. The order of these reads therefore matters.
        if (flags & 1)
            fBottomFrontRecess = 0;
        if (flags & 2)
            fBottomBackRecess = 0;
        fFrontGroove = (flags & 4) ? 1 : 0;
        fBackGroove = (flags & 8) ? 1 : 0;
        fBottomThickness = r.GetDimensionDefault("BodenStaerke", fBottomThickness);
        fBottomFrontRecess = r.GetDimensionDefault("BodenRuecksprungFront", fBottomFrontRecess);
        fBottomBackRecess = r.GetDimensionDefault("BodenRuecksprungBack", fBottomBackRecess);
        // Read with the names crossed in the same way as they are written; swapping them here
        // alone would exchange width and depth in saved presets.
        fGrooveWidth = r.GetDimensionDefault("BodenNutTiefe", fGrooveWidth);
        fGrooveDepth = r.GetDimensionDefault("BodenNutBreite", fGrooveDepth);
        fBottomKind = Upper(r.GetCharDefault("BodenArt", fBottomKind));
        fRunnerPosition = r.GetDimensionDefault("FuehrungBohrpos", fRunnerPosition);
        fBackRecessTop = r.GetDimensionDefault("RRecessZTop", fBackRecessTop);
        fBackRecessBottom = r.GetDimensionDefault("RRecessZBottom", fBackRecessBottom);
        fBackThickness = r.GetDimensionDefault("RueckwandStaerke", fBackThickness);
        fBackAddition = r.GetDimensionDefault("HSTKZugabe", fBackAddition);
        fFrontRecessTop = r.GetDimensionDefault("VSTKRecessZTop", fFrontRecessTop);
        fFrontRecessBottom = r.GetDimensionDefault("VSTKRecessZBottom", fFrontRecessBottom);
        fFrontThickness = r.GetDimensionDefault("VSTKStaerke", fFrontThickness);
        fFrontAddition = r.GetDimensionDefault("VSTKZugabe", fFrontAddition);
        fRunnerHeight = r.GetDimensionDefault("FuehrungsHoehe", fRunnerHeight);
        fRunnerWidth = r.GetDimensionDefault("FuehrungsStaerke", fRunnerWidth);
        fRunnerKind = Upper(r.GetCharDefault("FuehrungsArt", fRunnerKind));
        fRunnerLength = r.GetDimensionDefault("FuehrLength", fRunnerLength);
        fRunnerSideOffset = r.GetDimensionDefault("FuehrSeitensprung", fRunnerSideOffset);
        fRunnerBottomDistance = r.GetDimensionDefault("FuehrKBodenSBoden", fRunnerBottomDistance);

        // The runner and the pins of the joints.
        FittingList* list = Fittings();
        // While a runner's own preset is being applied the flag is down and the runner just chosen
        // survives. Any other preset starts by clearing the old one, even if it brings none of its
        // own.
        if (fPresetReplacesRunner)
            RemoveRunner();
        if (list && fNode) {
            // The pins must be loaded before the distances are taken, because those are worked out
            // from the pins in the list. With no pin found, the page keeps its distance.
            DuebelPresetLoader loader(r, *list);
            loader.SetKeys(DuebelPresetKeys::DrawerBox());
            loader.LoadKeyedIfPresent('f', kCodeDRVV, fNode->GetId(), TXString());
            loader.LoadKeyedIfPresent('h', kCodeDRVH, fNode->GetId(), TXString());
        }
        ShowJointFittingsText(kCodeDRVV, 'f', kFrontJointText);
        ShowJointFittingsText(kCodeDRVH, 'h', kBackJointText);
        if (list && fNode) {
            auto distance = [&](uint32_t code, char side, bool back, double& page) {
                if (const FittingRecord* pin = list->Find(code, fNode->GetId(), side, 16))
                    page = fNode->GetJointPinDistance(back, pin->GetReferenceDistance());
            };
            distance(kCodeDRVV, 'f', false, fFrontJointDistance);
            distance(kCodeDRVH, 'h', true, fBackJointDistance);
        }
        RedrawJointPictures();
        const TXString article = r.GetTextDefault("AuszugArtikelNr", TXString());
        // The record gets the node's id and kCodeDRWZ, the two keys by which GetRunnerRecord and
        // RemoveRunner find it again. They must be set before the record goes into the list.
        if (!article.IsEmpty() && list && fNode) {
            FittingRecord runner;
            runner.SetArticleId(article);
            runner.SetQuantity(int16_t(r.GetInt("AuszugCount")));
            runner.SetComponentId(fNode->GetId());
            runner.SetComponentCode(kCodeDRWZ);
            runner.SetFittingKind(1);
            const TXString order = r.GetTextDefault("AuszugBestellNr", TXString());
            const TXString supplier = r.GetTextDefault("AuszugLieferant", TXString());
            runner.SetOrderNumber(order);
            runner.SetSupplier(supplier);
            FillRunnerFromCatalogue(r, article, order, supplier, runner);
            list->AddUnique(fNode, runner);
            std::vector<SupplierFailure> failures;
            fUnit->GetFittings()->FillMissingSuppliers(failures);
        }
        // Shown only after runner and pins are in the list, as UpdateRunnerText takes the runner's
        // text from there.
        ShowValues();
        // ShowValues has just set the radios from fRunnerKind, so for one of the four kinds the
        // click handler sees no change and keeps the runner added above.
        if (TakesKindFromRadios())
            OnRunnerKindClicked();
    }
    // Kind Z has no joint fittings; the controls for them are locked too. This also removes pins
    // that the preset has just brought in.
    if (GetCheck(kKindZ))
        RemoveJointFittings();
}

// ---------------------------------------------------------------------------------------------
// The runner

FittingRecord* CDrawerBoxTab::GetRunnerRecord()
{
    // Looks up the first runner of this node on any side, and gives null if there is none or no
    // node. The pointer leads into the list, so do not keep it across RemoveRunner or anything
    // else that changes the list.
    FittingList* list = Fittings();
    return list && fNode ? list->FindNth(kCodeDRWZ, fNode->GetId(), 0, FittingList::kAnySide) : nullptr;
}

// Removes all entries of the node's runner, not just the first that GetRunnerRecord would return.
// The text and the enabling are left to the caller.
void CDrawerBoxTab::RemoveRunner()
{
    if (FittingList* list = Fittings(); list && fNode)
        list->RemoveMatching(kCodeDRWZ, fNode->GetId(), FittingList::kAnySide);
}

// Shows the runner's number and name beside its check box and settles the drilling position and
// whether it may be edited. Call it after the list has changed and before UpdateControls, which
// uses the flag set here.
void CDrawerBoxTab::UpdateRunnerText(bool takeDrillingPosition)
{
    if (UsesDocumentDefaults())
        return;
    TXString text = GetDialogControlString(kCtlNoRunner);
    double p = Edit(kRunnerPosition);
    fRunnerPositionEditable = 1;
    if (const FittingRecord* r = GetRunnerRecord()) {
        // Apart from mounting letter N, the position can be edited only if the gap holds the
        // runner's whole width: gap 13 with width 12.7 leaves it open, gap 5 locks it. Without a
        // runner it stays open.
        if (Upper(r->GetMountingLetter()) != 'N')
            fRunnerPositionEditable = r->GetRunnerSideGap() >= r->GetRunnerWidth() ? 1 : 0;
        const double d = r->GetRunnerDrillingPosition();
        // After a new choice the runner's drilling position replaces the shown one, unless it is
        // 0. Otherwise it only fills a field that is still 0, so an edited position outlasts a
        // refresh.
        if ((takeDrillingPosition && d != 0) || p == 0)
            p = d;
        SetCheck(kRunnerCheck, true);
        text = r->GetOrderNumber() + " - " + r->GetDescription();
    } else {
        SetCheck(kRunnerCheck, false);
    }
    Show(kRunnerPosition, p);
    SetItemText(kRunnerCheck, text);
}

void CDrawerBoxTab::OnRunnerCheckClicked()
{
    // Only clearing the box does something: it removes the runner. A runner is added through the
    // picker buttons.
    if (GetCheck(kRunnerCheck))
        return;
    RemoveRunner();
    UpdateRunnerText(false);
    UpdateControls();
}

// The article has to be noted before the picker runs, to tell a new runner from the same one
// chosen again. The limits, the text and the enabling follow in this order, whether or not
// anything was picked.
void CDrawerBoxTab::OnChooseRunnerClicked(int context)
{
    SavePickerContext();
    RunRunnerPicker(context);
    LimitToRunner();
    UpdateRunnerText(true);
    UpdateControls();
    RedrawPictures();
}

void CDrawerBoxTab::RunRunnerPicker(int context)
{
    AuszuegeDialog picker(fUnit, kCodeDRWZ, fNode);
    ReadControls();
    // The clear height for the sides is the opening without its boards. ReadControls runs before,
    // because the picker is also given fBoxLength.
    const double x = GetOpeningHeight() - BoardSum();
    SetUpRunnerPicker(picker, x, context);
    TakePickedRunner(picker, x, false);
}

void CDrawerBoxTab::OnChooseFrameRunnerClicked()
{
    SavePickerContext();
    AuszuegeZargeDialog picker(fUnit, kCodeDRWZ, fNode);
    ReadControls();
    // For runner kind Z the height comes from DrawerSideClearHeight instead of the plain
    // difference used for the other kinds.
    const double x = fNode ? DrawerSideClearHeight(fUnit, *fNode, GetOpeningHeight()) : GetOpeningHeight();
    SetUpRunnerPicker(picker, x, kContextFrame);
    TakePickedRunner(picker, x, true);
    LimitToRunner();
    UpdateRunnerText(true);
    UpdateControls();
    RedrawPictures();
}

// Common set-up of both pickers. It expects ReadControls to have run, as the requested length is
// taken from the member while the kind comes from the radios.
void CDrawerBoxTab::SetUpRunnerPicker(AuszuegeBeschlaegeDialog& picker, double x, int context)
{
    picker.SetUsage(context);
    picker.SetClearHeight(x);
    const char kind = ReadRunnerKind();
    picker.SetRunnerType(kind);
    picker.SetRequestedLength(fBoxLength);
    double depth = FrontNode::GetMaxDrawerBoxLength(fUnit, fNode);
    if (fNode && fUnit && !fNode->GetElementFlag() && kind != 'Z')
        depth += fUnit->GetBackDepthAllowance();
    picker.SetUnitDepth(depth);
}

// Leaves the page as it is when the picker is cancelled or gives no record of a runner. With a
// frame runner the joint fittings go; with the others the picker's length range is applied after
// the runner's own values.
void CDrawerBoxTab::TakePickedRunner(AuszuegeBeschlaegeDialog& picker, double x, bool frameRunner)
{
    if (!picker.Run() || !picker.GetResultRecord())
        return;
    // Copied, so the values stay put while ApplyRunner applies presets and refills the page.
    const FittingRecord copy = *picker.GetResultRecord();
    if (copy.GetComponentCode() != kCodeDRWZ)
        return;
    ApplyRunner(copy, x);
    if (frameRunner)
        RemoveJointFittings();
    else
        TakePickerLengths(picker, copy);
}

// Takes over the length range and brings the box into it. With a range of 450 to 550 a box of 400
// becomes 450 and one of 600 becomes 550; a bound of 0 is no bound.
void CDrawerBoxTab::TakePickerLengths(AuszuegeBeschlaegeDialog& picker, const FittingRecord& record)
{
    fMaxBoxLength = picker.GetMaxLength();
    fMinBoxLength = picker.GetMinLength();
    // The same runner chosen again must not alter a box length the user has accepted. The range is
    // still updated, since HasInputError uses it.
    if (record.GetArticleId().EqualExact(fPickerArticle.bytes()))
        return;
    const double length = Edit(kBoxLength);
    if (fMinBoxLength > 0 && length < fMinBoxLength) {
        fBoxLength = fMinBoxLength;
        Show(kBoxLength, fBoxLength);
    }
    if (fMaxBoxLength > 0 && length > fMaxBoxLength) {
        fBoxLength = fMaxBoxLength;
        Show(kBoxLength, fBoxLength);
    }
    // Within the runner's box lengths the box keeps its own; one shorter than the runner leaves the runner
    // reaching past its back, which the user should know before taking it.
    const double kept = Edit(kBoxLength);
    // A box raised to 450 under a runner of 500 is allowed by the range but leads to the notice.
    // It informs only and changes nothing.
    const double runner = record.GetRunnerLength();
    if (fMinBoxLength > 0 && fMaxBoxLength > 0 && runner > kept + kTolerance)
        ShowInformAlert(TXString::Formatted(GetMessageString(kMsgBoxShorterThanRunner).c_str(), Told(kept).c_str(),
                                            record.GetOrderNumber().c_str(), Told(runner).c_str(),
                                            Told(fMinBoxLength).c_str(), Told(fMaxBoxLength).c_str()),
                        GetMessageString(kMsgBoxShorterThanRunnerAdvice));
}

void CDrawerBoxTab::SavePickerContext()
{
    if (const FittingRecord* r = GetRunnerRecord())
        fPickerArticle = r->GetArticleId();
}

// Pulls the page within the limits the node holds for the runner. A clearance of 12 with a lower
// recess of 4 and a bottom recess of 5 raises the latter to 8; a side of 19 with a limit of 16 is
// set to 16. Kind U is left out because its clearance is an upper limit.
void CDrawerBoxTab::LimitToRunner()
{
    if (!fNode)
        return;
    const double clearance = fRunnerKind != 'U' ? fNode->GetRunnerClearance() : 0;
    if (clearance > 0 && clearance > Edit(kBottomRecess) + fSideRecessBottom)
        Show(kBottomRecess, clearance - fSideRecessBottom);
    const double maxSide = fNode->GetMaxSideThickness();
    if (maxSide > 0 && Edit(kSideThickness) > maxSide)
        Show(kSideThickness, maxSide);
}

void CDrawerBoxTab::ApplyRunnerKind(const FittingRecord& record)
{
    const char letter = Upper(record.GetMountingLetter());
    fRunnerKind = letter == 'I' ? 'Z' : letter == 'N' || letter == 'U' || letter == 'Z' ? letter : 'S';
    ShowRunnerKind();
}

// The record's groove depth counts only if it names a bottom profile; otherwise the page's depth
// stays.
void CDrawerBoxTab::ApplyBottomProfile(const FittingRecord& record)
{
    if (!record.GetFirstAccessoryId().IsEmpty())
        Show(kGrooveDepth, record.GetBottomProfileValue());
}

void CDrawerBoxTab::ApplyFrontFixture(const FittingRecord& record)
{
    switch (Upper(record.GetFrontFixtureKind())) {
    case 'I':
        if (fDialog)
            fDialog->SetFrontKind('o');
        fFrontPiece = 1;
        SetCheck(kFrontPiece, true);
        if (record.GetFrontFixtureValue() != 0) {
            // The addition is locked as long as there is no front piece, and the enabling rules
            // run only later, so the field is opened here before it is filled.
            EnableItem(kFrontAddition, true);
            Show(kFrontAddition, record.GetFrontFixtureValue());
        }
        break;
    case 'F':
        if (fDialog)
            fDialog->SetFrontKind('a');
        fFrontPiece = 0;
        SetCheck(kFrontPiece, false);
        break;
    default: break;
    }
}

void CDrawerBoxTab::ApplyBack(const FittingRecord& record)
{
    if (!record.GetThirdAccessoryId().IsEmpty())
        Show(kBottomBackRecess, record.GetBackValue());
}

// Transfers a picked runner to the page; x is the clear height for the sides. The record's values
// go to the controls, and most members catch up at the next ReadControls, so the steps below read
// the fields again where they need a result.
void CDrawerBoxTab::ApplyRunner(const FittingRecord& record, double x)
{
    // Comes first because it also fetches the length range that is tested below. The presets are
    // applied once more at the end, so that they prevail over the record's values shown in
    // between.
    ApplyFittingsPresets(record);
    ApplyRunnerKind(record);
    // Clears limits that may stem from an earlier runner. Kinds U and Z keep the ones the node
    // has.
    if (fNode && fRunnerKind != 'U' && fRunnerKind != 'Z') {
        fNode->SetRunnerClearance(0);
        fNode->SetMaxSideThickness(0);
    }
    Show(kRunnerLength, record.GetRunnerLength());
    // A different runner whose range excludes the box moves it to the middle: 600 with a range of
    // 450 to 550 becomes 500. A length inside the range stays.
    if (((fMinBoxLength > 0 && fMaxBoxLength > 0) || fRunnerKind == 'Z') &&
        !record.GetArticleId().EqualExact(fPickerArticle.bytes())) {
        const double length = Edit(kBoxLength);
        if (length < fMinBoxLength || length > fMaxBoxLength)
            Show(kBoxLength, (fMinBoxLength + fMaxBoxLength) / 2);
    }
    Show(kRunnerHeight, record.GetRunnerHeight());
    Show(kRunnerWidth, record.GetRunnerWidth());
    Show(kRunnerSideOffset, record.GetRunnerSideOffset());
    fSideRecessBottom = record.GetRunnerLowerRecess();
    Show(kSideRecessBottom, fSideRecessBottom);
    Show(kBackRecessTop, record.GetRunnerBackRecessTop());
    Show(kFrontRecessTop, record.GetRunnerFrontRecessTop());
    Show(kSideGap, record.GetRunnerSideGap());
    // At least the runner's clearance, and more if the recesses already leave more: clearance 12
    // with recesses of 5 and 10 gives 15.
    double v = std::max(record.GetRunnerClearance(), Edit(kSideRecessBottom) + Edit(kBottomRecess));
    Show(kRunnerBottomDistance, v);
    // A runner with a fixed side height decides the upper recess as well. For kind Z, a clear
    // height of 180 with lower recess 10 and side height 120 leaves 50. A side height of 0 leaves
    // the page's heights alone.
    if (record.GetRunnerSideHeight() > 0) {
        if (fRunnerKind == 'Z')
            v = fSideRecessBottom;
        fSideRecessTop = x - v - record.GetRunnerSideHeight();
        Show(kSideRecessTop, fSideRecessTop);
        Show(kSideHeight, record.GetRunnerSideHeight());
        Show(kGrooveWidth, record.GetRunnerGrooveEnd() - record.GetRunnerSideGap());
    }
    if (fNode && fNode->GetMaxSideThickness() > 0 && fNode->GetMaxSideThickness() < Edit(kSideThickness))
        Show(kSideThickness, fNode->GetMaxSideThickness());
    // The drilling goes to half of the side height, which may have been replaced just above, and
    // from there to the next hole line if the unit has a hole row.
    if (fRunnerKind == 'N' || fRunnerKind == 'S') {
        Show(kRunnerPosition, Edit(kSideHeight) / 2);
        if (fUnit && fUnit->HasHoleRow32())
            AdjustToGrid();
    }
    ApplyBottomProfile(record);
    ApplyFrontFixture(record);
    ApplyBack(record);
    ApplyFittingsPresets(record);
}

// Looks up the presets named by the runner and by its profile and applies them to the dialog's
// pages. A missing name, file or catalogue entry is passed over without a message. If the runner
// is not in the catalogue, the former length range remains.
void CDrawerBoxTab::ApplyFittingsPresets(const FittingRecord& record)
{
    auto apply = [&](const TXString& name) {
        if (name.IsEmpty() || !fDialog)
            return;
        const TXString path = PresetFilePath(GetNameString(kNameSliderPresets), name);
        if (path.IsEmpty())
            return;
        LWFittingsPresetReader reader(path, false);
        if (!reader.IsLoaded())
            return;
        // Keeps ReadPreferences from removing the runner whose preset this is. The flag is raised
        // again straight after, so presets loaded by the user clear it as usual.
        fPresetReplacesRunner = 0;
        fDialog->ApplyPresetToPages(reader);
        fPresetReplacesRunner = 1;
    };
    Auszuege runners;
    if (runners.FindByIdSupplier(record.GetArticleId(), record.GetOrderNumber(), record.GetSupplier())) {
        const TXString name = runners.GetText(24);
        fMinBoxLength = runners.GetDouble(Auszuege::kShortest);
        fMaxBoxLength = runners.GetDouble(Auszuege::kLongest);
        apply(name);
    }
    Zargen profiles;
    if (!record.GetProfileId().IsEmpty() &&
        profiles.FindByIdSupplier(record.GetProfileId(), record.GetProfileOrderNumber(), record.GetSupplier()))
        apply(profiles.GetText(2));
}

// Without a runner there is nothing to compare. A bound of 0 is not checked, and the tolerance
// widens the range: from 450 on, 449.5 passes and 449 does not.
bool CDrawerBoxTab::IsBoxLengthOffRunner()
{
    if (!GetRunnerRecord())
        return false;
    // Off the runner's range, not merely off its two ends: the middle of the range, which a chosen runner
    // proposes, must pass.
    const double length = Edit(kBoxLength);
    return (fMinBoxLength != 0 && length < fMinBoxLength - kTolerance) ||
           (fMaxBoxLength != 0 && length > fMaxBoxLength + kTolerance);
}

// The hole row's spacing of 32 mm in the unit's own measure.
double CDrawerBoxTab::GridStep() { return 32 * GetMillimetreScale(); }

// Gives the first line at or above the target: start 37, step 32 and target 100 lead to 37 + 2 *
// 32 = 101. The 1e-9 keeps a target that lies on a line, such as 101 itself, from slipping to the
// next through rounding. A step not above 0, a target that is not finite or one at or below the
// start gives the start.
double CDrawerBoxTab::NextGridLine(double start, double step, double target)
{
    if (!(step > 0) || !std::isfinite(target) || target <= start)
        return start;
    const double steps = std::ceil((target - start) / step - 1e-9);
    return start + steps * step;
}

// Raises the runner's drilling to a hole line, by moving the drilling within the side if it is
// editable, or else the whole box through its lower recess. It works on absolute heights, adding
// up base, lower board, recess and drilling position.
void CDrawerBoxTab::AdjustToGrid()
{
    const FittingRecord* r = GetRunnerRecord();
    if (!r || !fNode || !fUnit)
        return;
    Extended2DPoly outline = fNode->GetOutline();
    const EdgeLine3D edge = outline.ComputeBodyEdge2();
    // The body's edge gives the base where there is one; the outline's lowest point serves
    // otherwise.
    double base = edge.GetSegmentCount() ? edge.GetMinY() : outline.GetMinY();
    const double lower = fNode->GetLowerBoardDimension();
    double p = r->GetRunnerDrillingPosition();
    // An editable position may lie higher than the runner demands but not lower, so the search
    // starts from the larger of the two.
    if (fRunnerPositionEditable)
        p = std::max(p, Edit(kRunnerPosition));
    const double g = std::max(r->GetRunnerLowerRecess(), Edit(kSideRecessBottom));
    // The plinth's height counts only if there is a plinth, the sides run down to the floor and
    // the hole row covers the plinth too.
    if (fUnit->HasPlinth() && fUnit->HasSidesToBottom() && fUnit->HasPlinthHoleRow())
        base += fUnit->GetPlinthHeight();
    // For kind U the drilling is measured from the bottom, so the bottom recess less the clearance
    // is added. The recess is read from the node, which UpdateDerivedValues keeps current.
    if (GetCheck(kKindU))
        p = fNode->GetBottomRecess() - r->GetRunnerClearance() + p;
    const double line = NextGridLine(fUnit->GetGridStartOffset(), GridStep(), base + g + lower + p);
    if (fRunnerPositionEditable) {
        fRunnerPosition = line - base - lower - g;
        Show(kRunnerPosition, fRunnerPosition);
        return;
    }
    // With the drilling fixed, the same line puts the lower recess at 165 - 100 - 30 = 35. The
    // upper recess or the side height must follow, depending on the mode, to keep the height sum.
    fSideRecessBottom = line - base - lower - p;
    Show(kSideRecessBottom, fSideRecessBottom);
    if (GetCheck(kHeightMode))
        OnSideHeightKillFocus();
    else
        OnSideRecessBottomKillFocus();
}

// ---------------------------------------------------------------------------------------------
// Document defaults

void CDrawerBoxTabDocPref::UpdateControls()
{
    // Hides the page's controls instead of applying the rules, and shows the notice last. Since
    // this stands in for the usual UpdateControls, a control added to the page must be in one of
    // the three lists to disappear here.
    for (int control : kBoxControls)
        ShowItem(control, false);
    for (int control : kPictures)
        ShowItem(control, false);
    for (int control : {kJointPicture, kBackJointDistance, kBackJointButton, kFrontJointDistance, kFrontJointButton,
                        kFrontJointText, kBackJointText})
        ShowItem(control, false);
    RedrawPictures();
    ShowItem(kNotice, true);
}

void CDrawerBoxTabDocPref::AddHelpItems() {}

// A fixed 200 mm in place of a real drawer's opening, so the height sums have something to start
// from.
double CDrawerBoxTabDocPref::GetOpeningHeight() { return 200 * GetMillimetreScale(); }
