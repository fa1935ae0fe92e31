/*
 * Edits the divider that belongs to the selected front node: its kind, thickness, depth, back
 * division, end joints, slope and hole cluster. LoadNode copies the node into fields and
 * ShowValues puts them into the controls; ReadControls and ApplyToNode go the opposite way. Value
 * edits run through OnElementValueChanged, which stores them, has the tree laid out again and
 * fetches the node by id, so fNode can change or become null during a command. End joints and the
 * cluster flag have no edit of their own: picture clicks change their fields, and the next store
 * carries them to the node.
 */
#include "unitdialogs/fronteditor/CFELWSeiteBodenTab.h"

#include <cmath>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/text/Tolerance.h"
#include "ui/TGSDialog.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "materials/MaterialPopup.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"
#include "model/unit/UnitGroup.h"
#include "model/unit/UnitGroupManager.h"
#include "unitdialogs/fronteditor/FELWPreferences.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"
#include "unitdialogs/frontpanels/MiddleSidePictures.h"

namespace {

FELWPreferences& Prefs() { return *FELWPreferences::Instance(); }

enum : int {
    kTextHint = 20114, kTextConstruction = 19801, kHelpDefault = 1400,
    kIconMoveDown = 12013, kIconMoveUp = 12050, kTextStretcher = 20255,
    // The termination kinds' menu texts.
    kTextStandard = 20510, kTextDivides = 20502, kTextMitreLeft = 20505, kTextMitreRight = 20506,
    kTextDividesPlinth = 20511,
};
constexpr int16_t kCommonSinglePartition = 21600, kCommonDoublePartition = 21597, kCommonStop = 21699,
                  kCommonAdjustableShelf = 21616, kCommonFixedShelf = 21617;
// Written to the node in place of a cluster spacing of 0.
constexpr double kDefaultClusterSpacing = 32.0;
// Step of the move buttons when the unit's grid spacing is not above zero.
constexpr double kDefaultGridSpacing = 32.0;

using Page = CFELWSeiteBodenTab;

// One help text for a control and an optional second one, usually the picture beside it; -1 means
// there is no second.
struct Help {
    int text, control, second;
};
// A row has room for one companion control, so the straight and sloped radios appear twice, once
// with each of their two pictures.
constexpr Help kHelp[] = {
    {3103, Page::kKind, -1}, {3173, Page::kBackEnteredH, Page::kBackRecess}, {3173, Page::kBackEnteredV, -1},
    {3190, Page::kDepthEnteredV, Page::kDepthV}, {3189, Page::kThicknessH, -1}, {3189, Page::kThicknessV, -1},
    {3180, Page::kStopWidth, -1}, {3181, Page::kStopThickness, -1}, {3122, Page::kShortening, Page::kShorteningPicture},
    {3175, Page::kFrontRecessH, Page::kDepthH}, {3175, Page::kFrontRecessV, -1}, {3192, Page::kMoveUp, -1},
    {3118, Page::kMoveDown, -1}, {3182, Page::kStraightH, Page::kStraightPictureH},
    {3182, Page::kSlopedH, Page::kSlopedPictureH}, {3182, Page::kStraightH, Page::kStraightPictureM},
    {3182, Page::kSlopedH, Page::kSlopedPictureM}, {3171, Page::kDividesBack, Page::kDividesBackPictureH},
    {3171, Page::kDividesBackPictureV, -1}, {3170, Page::kNoBackDivision, Page::kNoBackDivisionPictureH},
    {3170, Page::kNoBackDivisionPictureV, -1}, {3169, Page::kBreaksBack, Page::kBreaksBackPictureH},
    {3169, Page::kBreaksBackPictureV, -1}, {3153, Page::kConstruction, -1}, {3155, Page::kMaterialPreset, -1},
    {3100, Page::kUpperLeft, Page::kUpperRight}, {3100, Page::kLowerLeft, Page::kLowerRight},
};



// The range is tested before the cast because converting a double that does not fit into int16_t
// is undefined. Anything unusable counts as 0, so 40000 gives 0, while 2.7 is cut to 2 and
// negative counts pass through.
int16_t ReadCount(ExternalDialog& page, int id)
{
    const double value = page.GetEditReal(id);
    return std::isfinite(value) && value >= INT16_MIN && value <= INT16_MAX ? int16_t(value) : 0;
}

void ShowCount(ExternalDialog& page, int id, int value) { page.SetItemText(id, TXString(std::to_string(value))); }

TXString ControlText(int id)
{
    TXString text;
    ExternalDialog::AssignControlString(text, id);
    return text;
}

bool IsShelfKind(char k) { return FrontNode::IsHorizontalDivider(k); }

// The outline tests of the depth entry: a divider along a stepped edge has no single depth.
bool HasIrregularDepthEdge(const Extended2DPoly& outline)
{
    // The edge is computed on a copy, and the vertex count is tested first, so an outline without
    // vertices counts as regular and no edge is asked for.
    Extended2DPoly o = outline;
    return o.GetVertexCount() > 0 && o.GetKind() == 2 && o.ComputeBodyEdge2().GetSegmentCount() > 1;
}

// Counterpart of the test above for partitions: outlines of kind 1 and their edge 0. ShowValues
// picks one of the two tests by the divider's letter.
bool HasIrregularHeightEdge(const Extended2DPoly& outline)
{
    Extended2DPoly o = outline;
    return o.GetVertexCount() > 0 && o.GetKind() == 1 && o.ComputeBodyEdge0().GetSegmentCount() > 1;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Picture items

CFELWSeiteBodenTabDialogItem::CFELWSeiteBodenTabDialogItem(CFELWSeiteBodenTab* page, int32_t pictureId, int end)
    : PictureDialogTabItem(page, pictureId), fPage(page), fEnd(end)
{
}

void CFELWSeiteBodenTabDialogItem::OnClick()
{
    if (!fPage)
        return;
    // Ends are numbered 0 to 3; InitDialog gives the cluster picture the number 4, which therefore
    // lands in the other branch.
    if (fEnd >= 0 && fEnd < 4)
        fPage->OnEndClicked(CFELWSeiteBodenTab::End(fEnd));
    else
        fPage->OnClusterClicked();
}

// ---------------------------------------------------------------------------------------------
// Kinds

CFELWSeiteBodenTab::Kind CFELWSeiteBodenTab::KindOfIndex(bool vertical, int index, bool paired)
{
    // Index 0 and unknown indexes leave Kind at its defaults apart from the pairing passed in. The
    // numbers must match the order in which LoadNode fills the combo, and IndexOfKind must stay
    // the inverse of this mapping.
    Kind k;
    k.paired = paired;
    switch (index) {
    case 1:
        k.letter = vertical ? 'M' : 'E';
        // Among partitions the index alone decides the pairing: 1 gives 'M' unpaired and 2 gives
        // 'M' paired, whatever was passed in. A shelf keeps the pairing it was given.
        if (vertical)
            k.paired = false;
        break;
    case 2:
        k.letter = vertical ? 'M' : 'D';
        if (vertical)
            k.paired = true;
        break;
    case 3:
        k.letter = vertical ? 'M' : 'D';
        k.stop = true;
        k.paired = false;
        break;
    case 4:
        // The stretcher is the fifth entry of the horizontal list; the vertical list ends at index
        // 3.
        if (!vertical) {
            k.letter = 'D';
            k.stretcher = true;
        }
        break;
    default: break;
    }
    return k;
}

int CFELWSeiteBodenTab::IndexOfKind(const Kind& k)
{
    // The stop comes first because it shares its letter with other kinds: an 'M' stop would
    // otherwise come out as a partition and a 'D' stop as a fixed shelf. For the same reason the
    // stretcher flag is looked at within the construction bottoms.
    if (k.stop && k.letter != ' ')
        return 3;
    if (FrontNode::IsConstructionBottom(k.letter))
        return k.stretcher ? 4 : 2;
    if (FrontNode::IsShelf(k.letter))
        return 1;
    if (k.letter == 'M')
        return k.paired ? 2 : 1;
    return 0;
}

// Gives the number by which the material popup chooses its list, with -1 for no element, the value
// InitDialog also fills it with. As in IndexOfKind, the stop has to be tested before the letters.
int32_t CFELWSeiteBodenTab::PartKindOfElement(const Kind& k)
{
    if (k.stop && k.letter != ' ')
        return k.letter == 'M' ? 30 : 55;
    if (FrontNode::IsConstructionBottom(k.letter))
        return k.stretcher ? 54 : 11;
    if (FrontNode::IsShelf(k.letter))
        return 2;
    return k.letter == 'M' ? 5 : -1;
}

int32_t CFELWSeiteBodenTab::NextTermination(End end, int32_t value, bool paired, bool plinth)
{
    // One click moves an end on to its next joint. The upper right end depends on its value alone,
    // the left ends also on the pairing, and the lower ends on the plinth. The lower right end
    // leaves the switch for the return at the bottom, which also covers a value outside the four
    // ends.
    switch (end) {
    case kEndUpperLeft: return middleside::NextUpperJoint(value, paired);
    case kEndUpperRight: return middleside::NextUpperJointSecond(value);
    // A Divides Plinth on a lower end goes on as with a plinth.
    case kEndLowerLeft: return middleside::NextLowerJoint(value, paired, plinth || value == 4);
    case kEndLowerRight: break;
    }
    return middleside::NextLowerJointSecond(value, plinth || value == 4);
}

TXString CFELWSeiteBodenTab::TerminationText(int32_t kind)
{
    // The position in this table is the termination kind, so the order is fixed by the numbers
    // stored in the node: 0 is the standard text, 4 the one that divides the plinth. Other numbers
    // give an empty text.
    static constexpr int kTexts[] = {kTextStandard, kTextDivides, kTextMitreLeft, kTextMitreRight, kTextDividesPlinth};
    return kind >= 0 && kind < 5 ? ControlText(kTexts[kind]) : TXString();
}

// Searches the five kinds for the one whose text is shown. 5, one past the last kind, means no
// match; an empty text never matches, even if a kind's own text came out empty.
int32_t CFELWSeiteBodenTab::TerminationOfText(const TXString& text)
{
    for (int32_t kind = 0; kind < 5; ++kind)
        if (!text.IsEmpty() && text == TerminationText(kind))
            return kind;
    return 5;
}

// ---------------------------------------------------------------------------------------------
// Construction and set-up

CFELWSeiteBodenTab::CFELWSeiteBodenTab(CTabbedDialog* owner)
    : CFELWSideDialogTab(kTemplate, owner), fMaterialPopup(std::make_unique<MaterialPopup>())
{
    BeginMessageMap();
    OnCommandId(kKind, ui::CBN_SELCHANGE, [this] { OnKindChanged(); });
    // Edits are taken over when they lose the focus, so a half-typed number does not trigger a new
    // layout.
    for (int id : {kThicknessH, kThicknessV, kStopWidth, kShortening, kFrontRecessH, kBackRecess, kDepthH})
        OnCommandId(id, ui::EN_KILLFOCUS, [this] { OnElementValueChanged(); });
    for (int id : {kSlopedV, kStraightV})
        OnCommandId(id, ui::BN_CLICKED, [this] { OnElementValueChanged(); });
    // These clicks only bring the fields and the enabled state of the controls up to date; the
    // node and the layout are left alone until a value is stored.
    for (int id : {kDepthEnteredH, kBackEnteredH, kSlopedH, kStraightH, kBackEnteredV, kDepthEnteredV})
        OnCommandId(id, ui::BN_CLICKED, [this] { OnChoiceClicked(); });
    for (int id : {kNoBackDivision, kDividesBack, kBreaksBack})
        OnCommandId(id, ui::BN_CLICKED, [this] { OnBackDivisionClicked(); });
    OnCommandId(kMoveUp, ui::BN_CLICKED, [this] { MoveByGrid(true); });
    OnCommandId(kMoveDown, ui::BN_CLICKED, [this] { MoveByGrid(false); });
    OnCommandId(kConstruction, ui::BN_CLICKED, [this] { OnMaterialDialog(); });
    OnCommandId(kMaterialPreset, ui::CBN_SELCHANGE, [this] { OnMaterialPreset(); });
}

CFELWSeiteBodenTab::~CFELWSeiteBodenTab() = default;

bool CFELWSeiteBodenTab::InitDialog()
{
    SetItemTextById(kTextHint, kHint);
    SetItemTextById(kTextConstruction, kConstruction);
    SetHelpTextItem(-1, kHelpDefault);
    for (const Help& h : kHelp)
        AddHelpItem(h.text, h.control, h.second);
    // Until a node is loaded the list holds just the "none" entry; LoadNode refills it to suit the
    // node's orientation.
    ClearCombo(kKind);
    AddComboEntry(kKind, GetCommonString(kCommonNone2));
    SelectComboIndex(kKind, 0);
    fMaterialPopup->SetTab(this, int16_t(kMaterialPreset));
    fMaterialPopup->Fill(-1);
    AttachIconButton(fMoveDownButton, kMoveDown, kIconMoveDown);
    AttachIconButton(fMoveUpButton, kMoveUp, kIconMoveUp);
    // Ties a picture to the radio button it stands for and to the one or two others of its group.
    // The page keeps plain pointers for enabling the items later and does not delete them itself.
    auto radio = [this](int picture, int own, int a, int b = -1) {
        auto* item = new AlternatingRadioPictureDialogTabItem(this, picture, own, a, b);
        AddPictureItem(item);
        return item;
    };
    // The order within each array matters: UpdateControls treats item 0 as the "breaks back"
    // choice, which fewer kinds offer, and items 1 and 2 as the remaining ones.
    fBackItemsH[0] = radio(kBreaksBackPictureH, kBreaksBack, kDividesBack, kNoBackDivision);
    fBackItemsH[1] = radio(kDividesBackPictureH, kDividesBack, kBreaksBack, kNoBackDivision);
    fBackItemsH[2] = radio(kNoBackDivisionPictureH, kNoBackDivision, kBreaksBack, kDividesBack);
    fBackItemsV[0] = radio(kBreaksBackPictureV, kBreaksBack, kDividesBack, kNoBackDivision);
    fBackItemsV[1] = radio(kDividesBackPictureV, kDividesBack, kBreaksBack, kNoBackDivision);
    fBackItemsV[2] = radio(kNoBackDivisionPictureV, kNoBackDivision, kBreaksBack, kDividesBack);
    // UpdateControls enables these in pairs: 0 and 1 for shelves, 2 and 3 for an 'M' divider that
    // slopes like a shelf, 4 and 5 for a sloping partition. The first four act on the same two
    // radios and differ in the place of the picture.
    fSlopeItems[0] = radio(kStraightPictureH, kStraightH, kSlopedH);
    fSlopeItems[1] = radio(kSlopedPictureH, kSlopedH, kStraightH);
    fSlopeItems[2] = radio(kStraightPictureM, kStraightH, kSlopedH);
    fSlopeItems[3] = radio(kSlopedPictureM, kSlopedH, kStraightH);
    fSlopeItems[4] = radio(kSlopedPictureV, kSlopedV, kStraightV);
    fSlopeItems[5] = radio(kStraightPictureV, kStraightV, kSlopedV);
    // Indexed by End, as is fEndItems. The loop creates the left ends before the right ones, but
    // each item still lands at its own End number.
    const int ends[4] = {kUpperLeft, kUpperRight, kLowerLeft, kLowerRight};
    for (int end : {kEndUpperLeft, kEndLowerLeft, kEndUpperRight, kEndLowerRight}) {
        fEndItems[end] = new CFELWSeiteBodenTabDialogItem(this, ends[end], end);
        AddPictureItem(fEndItems[end]);
    }
    fClusterItem = new CFELWSeiteBodenTabDialogItem(this, kClusterPicture, 4);
    AddPictureItem(fClusterItem);
    fFirstLayout = false;
    // Without a node the page shows only its hint.
    UpdateControls();
    return false;
}

// ---------------------------------------------------------------------------------------------
// Helpers

bool CFELWSeiteBodenTab::IsVertical() const { return fNode && fNode->GetParentOrientation() == 'V'; }

// Null without a unit or when the unit has no fittings; callers hand the result on without testing
// it.
FittingList* CFELWSeiteBodenTab::Fittings() const
{
    return fUnit && fUnit->GetFittings() ? &fUnit->GetFittings()->GetList() : nullptr;
}

double CFELWSeiteBodenTab::UsableDepth() const { return fNode && fUnit ? fNode->GetUsableDepth(*fUnit) : 0.0; }

// Finds a node again after a layout, when older pointers may no longer hold. Null if there is no
// root or the id is gone.
FrontNode* CFELWSeiteBodenTab::Reload(int32_t id) const
{
    FrontNode* root = GetRootNode();
    return root ? root->FindInTreeById(id) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Node and controls

void CFELWSeiteBodenTab::LoadNode(FrontNode* node)
{
    if (!node)
        return;
    // Taken from the argument rather than through IsVertical, which asks fNode.
    const bool vertical = node->GetParentOrientation() == 'V';
    ClearCombo(kKind);
    AddComboEntry(kKind, GetCommonString(kCommonNone2));
    // The same index means different kinds in the two orientations: 1 is a single partition in the
    // vertical list and an adjustable shelf in the horizontal one. Adding or reordering entries
    // means changing KindOfIndex and IndexOfKind as well.
    if (vertical) {
        AddComboEntry(kKind, GetCommonString(kCommonSinglePartition));
        AddComboEntry(kKind, GetCommonString(kCommonDoublePartition));
        AddComboEntry(kKind, GetCommonString(kCommonStop));
    } else {
        AddComboEntry(kKind, GetCommonString(kCommonAdjustableShelf));
        AddComboEntry(kKind, GetCommonString(kCommonFixedShelf));
        AddComboEntry(kKind, GetCommonString(kCommonStop));
        AddComboEntry(kKind, ControlText(kTextStretcher));
    }
    fKind.letter = node->GetKindLetter();
    fThickness = node->GetThickness();
    fDepthDefinesRecess = node->GetNFlag();
    fKind.stop = node->GetLFlag();
    const double usable = fUnit ? node->GetUsableDepth(*fUnit) : 0.0;
    // The node's flag says which of the two measures is the given one; the other follows from the
    // usable depth. With 560 usable, a recess of 20 gives a depth of 540, and a given depth of 500
    // gives a recess of 60. Without a unit the usable depth is 0, and the derived figure is just
    // the negative of the given one.
    if (fDepthDefinesRecess) {
        fDepth = node->GetNValue();
        fBackRecess = usable - fDepth;
    } else {
        fBackRecess = node->GetKindValue();
        fDepth = usable - fBackRecess;
    }
    // Shown with the back's allowance where the element reaches the back; taken off again on reading.
    fShownAllowance = node->GetMode() != 0 && fUnit ? fUnit->GetBackDepthAllowance() : 0.0;
    // Added after the recess has been worked out, so the recess stays free of it. From here on
    // fDepth is the shown figure; ApplyToNode writes fDepth as it stands, so ReadControls has to
    // run before it.
    fDepth += fShownAllowance;
    fStopWidth = node->GetLValue();
    fShortening = node->GetDividerEndValue();
    fCluster = node->GetClusterFlag();
    fClusterBottom = node->GetClusterStepsBelow();
    fClusterTop = node->GetClusterStepsAbove();
    fClusterSpacing = node->GetClusterValue();
    fFrontRecess = node->GetDividerSideValue();
    fBackDivision = node->GetMode();
    // A shelf is not offered the "breaks back" choice, so a stored 2 is shown as "divides back".
    if (node->IsShelf() && fBackDivision == 2)
        fBackDivision = 1;
    fKind.paired = node->IsPaired();
    // The four slots follow the node's numbering: upper left, lower left, upper right, lower
    // right. That is not the order of End; OnEndClicked translates between them.
    for (int i = 0; i < 4; ++i)
        fTerminations[i] = node->GetAbschlussKind(i + 1);
    fPartKind = node->GetDividerPartKind();
    // The node's flag stands for straight, the page's field for sloped, hence the negation here
    // and in ApplyToNode.
    fSloped = !node->GetGFlag();
    fKind.stretcher = node->GetTRFlag();
    fStretcherWidthV = node->GetTRValue(1);
    fStretcherWidthH = node->GetTRValue(2);
}

void CFELWSeiteBodenTab::NodeChanged(FrontNode* node)
{
    CFELWDialogTab::NodeChanged(node);
    // The base class sees each change, but the pictures are redrawn only when the changed node is
    // the one on the page.
    if (node && node == fNode)
        OnNodeShown();
}

void CFELWSeiteBodenTab::ShowValues()
{
    // While the guard lives, the handlers for kind, values and preset return at once, so filling
    // the controls is not taken for user input.
    UpdatingGuard guard(this);
    fDepthEditable = true;
    if (fNode) {
        const Extended2DPoly& outline = fNode->Outline();
        if (FrontNode::IsHorizontalDivider(fKind.letter))
            fDepthEditable = !HasIrregularDepthEdge(outline);
        else if (fKind.letter == 'M')
            fDepthEditable = !HasIrregularHeightEdge(outline);
    }
    SelectComboIndex(kKind, IndexOfKind(fKind));
    // Without a single depth to enter, the recess has to be the given measure, even if the node
    // was set to depth. UpdateControls greys out the choice as well.
    if (!fDepthEditable)
        fDepthDefinesRecess = false;
    // One value goes into three edits because each layout of the page shows its own; ReadControls
    // reads back the one that belongs to the kind.
    for (int id : {kThicknessH, kThicknessV, kStopThickness})
        ShowLength(*this, id, fThickness);
    SetCheck(kBackEnteredH, !fDepthDefinesRecess);
    SetCheck(kDepthEnteredH, fDepthDefinesRecess);
    SetCheck(kBackEnteredV, !fDepthDefinesRecess);
    SetCheck(kDepthEnteredV, fDepthDefinesRecess);
    ShowLength(*this, kBackRecess, fBackRecess);
    ShowLength(*this, kDepthH, fDepth);
    ShowLength(*this, kDepthV, fDepth);
    ShowLength(*this, kFrontRecessH, fFrontRecess);
    ShowLength(*this, kFrontRecessV, fFrontRecess);
    ShowLength(*this, kShortening, fShortening);
    SetCheck(kNoBackDivision, fBackDivision == 0);
    SetCheck(kBreaksBack, fBackDivision == 2);
    // Any mode other than 0 and 2 counts as dividing, so one of the three radios is checked in
    // every case.
    SetCheck(kDividesBack, fBackDivision != 0 && fBackDivision != 2);
    ShowLength(*this, kStopWidth, fStopWidth);
    SetCheck(kSlopedH, fSloped);
    SetCheck(kSlopedV, fSloped);
    SetCheck(kStraightH, !fSloped);
    SetCheck(kStraightV, !fSloped);
    ShowLength(*this, kStretcherWidthV, fStretcherWidthV);
    ShowLength(*this, kStretcherWidthH, fStretcherWidthH);
    ShowCount(*this, kClusterTop, fClusterTop);
    ShowCount(*this, kClusterBottom, fClusterBottom);
    ShowLength(*this, kClusterSpacing, fClusterSpacing);
    // The list has to be filled for the element's kind before the group can be selected in it.
    fMaterialPopup->Fill(PartKindOfElement(fKind));
    fMaterialPopup->SelectGroup(fPartKind);
}

void CFELWSeiteBodenTab::ReadControls()
{
    if (!fNode)
        return;
    const bool vertical = IsVertical();
    // No selection counts as index 0, no element.
    const int index = GetComboIndex(kKind);
    fKind = KindOfIndex(vertical, index < 0 ? 0 : index, fKind.paired);
    fThickness = ReadLength(*this, fKind.stop ? kStopThickness : vertical ? kThicknessV : kThicknessH);
    fDepthDefinesRecess = GetCheck(vertical ? kDepthEnteredV : kDepthEnteredH) != 0;
    fBackRecess = ReadLength(*this, kBackRecess);
    // Takes off the allowance that LoadNode added for display. With 560 usable and an allowance of
    // 8, a shown 508 becomes a depth of 500, and if the depth is the given measure the recess
    // becomes 60.
    fDepth = ReadLength(*this, vertical ? kDepthV : kDepthH) - fShownAllowance;
    if (fDepthDefinesRecess)
        fBackRecess = UsableDepth() - fDepth;
    fStopWidth = ReadLength(*this, kStopWidth);
    // A stop without a width falls back to the width from the preferences.
    if (fKind.stop && fStopWidth == 0)
        fStopWidth = Prefs().SchlagleisteBreite;
    fShortening = ReadLength(*this, kShortening);
    // If none of the radios is checked the previous value stays, so the field keeps what LoadNode
    // put there.
    if (GetCheck(kNoBackDivision))
        fBackDivision = 0;
    if (GetCheck(kBreaksBack))
        fBackDivision = 2;
    if (GetCheck(kDividesBack))
        fBackDivision = 1;
    // A stop uses the vertical edit in both orientations, just as UpdateControls shows it.
    fFrontRecess = ReadLength(*this, vertical || fKind.stop ? kFrontRecessV : kFrontRecessH);
    fMaterialPopup->CopySelectedGroup(fPartKind);
    // The slope is read only where the node can have one, and from the radio pair that fits it;
    // otherwise it counts as straight. The node is asked as it stands before the new kind is
    // written.
    fSloped = false;
    if (fNode->CanSlopeShelf())
        fSloped = GetCheck(kSlopedH) != 0;
    else if (fNode->CanSlopeMiddleSide())
        fSloped = GetCheck(kSlopedV) != 0;
    fStretcherWidthV = ReadLength(*this, kStretcherWidthV);
    fStretcherWidthH = ReadLength(*this, kStretcherWidthH);
    fClusterBottom = ReadCount(*this, kClusterBottom);
    fClusterTop = ReadCount(*this, kClusterTop);
    fClusterSpacing = ReadLength(*this, kClusterSpacing);
}

void CFELWSeiteBodenTab::ApplyToNode()
{
    FrontNode* n = fNode;
    if (!n)
        return;
    n->SetKindLetter(fKind.letter);
    // Has to come before SetThickness, since it passes the node's old thickness together with the
    // new one. With no element there is no material to follow.
    if (fKind.letter != ' ' && fUnit)
        fUnit->UpdateMaterialThickness(n->GetThickness(), fThickness, fPartKind);
    n->SetThickness(fThickness);
    n->SetNFlag(fDepthDefinesRecess);
    n->SetKindValue(fBackRecess);
    n->SetLDivider(fKind.stop, 0);
    n->SetLValue(fStopWidth);
    n->SetNValue(fDepth);
    // The shortening belongs to shelves; any other kind stores 0, so a value left in the hidden
    // edit does not reach the node.
    n->SetDividerEndValue(FrontNode::IsShelf(fKind.letter) ? fShortening : 0.0);
    // On a partition a front recess within the tolerance of zero is stored as exactly 0; other
    // kinds keep the number as read.
    const bool exactZero = fKind.letter == 'M' && !fKind.stop && IsNearlyEqual(fFrontRecess, 0);
    n->SetDividerSideValue(exactZero ? 0.0 : fFrontRecess);
    n->SetClusterFlag(fCluster);
    n->SetClusterStepsBelow(fClusterBottom);
    n->SetClusterStepsAbove(fClusterTop);
    n->SetClusterValue(fClusterSpacing == 0 ? kDefaultClusterSpacing : fClusterSpacing);
    // Works in one direction: switching the cluster off again does not set the hole rows' flags
    // back here.
    if (fCluster) {
        // Cluster holes replace the hole row on both faces the shelf sits between.
        n->SetLRFlag(false);
        if (FrontNode* previous = n->GetPreviousSibling())
            previous->SetLRFlag(false);
    }
    // Where there is no element, nothing can break through the back, so 2 is stored as 1.
    n->SetMode(fKind.letter == ' ' && fBackDivision == 2 ? 1 : fBackDivision);
    n->SetPaired(fKind.paired);
    for (int i = 0; i < 4; ++i)
        n->SetAbschlussKind(i + 1, fTerminations[i]);
    n->SetDividerPartKind(fPartKind);
    // Asked after the letter has been set, so that the node answers for its new kind. A divider
    // that cannot slope gets the flag cleared.
    n->SetGFlag((n->CanSlopeShelf() || n->CanSlopeMiddleSide()) && !fSloped);
    n->SetTRFlag(fKind.stretcher);
    n->SetTRValue(1, fStretcherWidthV);
    n->SetTRValue(2, fStretcherWidthH);
}

void CFELWSeiteBodenTab::UpdateControls()
{
    UpdatingGuard guard(this);
    const bool e = CanEditNode();
    const bool h = e && IsHorizontal();
    const char k = fKind.letter;
    // The method also runs from InitDialog without a node, hence the null tests before the early
    // return.
    const bool canSlopeH = fNode && fNode->CanSlopeShelf(), canSlopeV = fNode && fNode->CanSlopeMiddleSide();
    ShowItem(kHint, !e);
    for (int id : {kBackEnteredH, kDepthEnteredH, kBackEnteredV, kDepthEnteredV, kNoBackDivision, kBreaksBack,
                   kDividesBack, kKind, kFrontRecessH, kFrontRecessV, kShortening, kThicknessH, kThicknessV,
                   kBackRecess, kDepthH, kDepthV, kStopWidth, kStopThickness, kConstruction, kMaterialPreset,
                   kStretcherWidthV, kStretcherWidthH})
        ShowItem(id, e);
    ShowItem(kStraightH, e && canSlopeH);
    ShowItem(kSlopedH, e && canSlopeH);
    ShowItem(kStraightV, e && canSlopeV);
    ShowItem(kSlopedV, e && canSlopeV);
    ShowItem(kMoveDown, h);
    ShowItem(kMoveUp, h);

    // Cluster holes are offered for a horizontal shelf that is not a stop. OnClusterClicked
    // repeats this condition and has to change with it.
    const bool c = h && FrontNode::IsShelf(k) && !fKind.stop;
    if (fClusterItem)
        fClusterItem->SetEnabled(c);
    ShowItem(kClusterBottom, c);
    ShowItem(kClusterTop, c);
    // The spacing edit stays hidden but still carries the value: ShowValues writes it and
    // ReadControls reads it back.
    ShowItem(kClusterSpacing, false);
    if (e)
        for (int id : {kClusterBottom, kClusterTop, kClusterSpacing})
            EnableItem(id, fCluster);

    for (int id : {kBackEnteredH, kDepthEnteredH, kBackEnteredV, kDepthEnteredV, kDepthH, kDepthV})
        EnableItem(id, e && fDepthEditable);
    for (int id : {kNoBackDivision, kBreaksBack, kDividesBack, kKind, kShortening, kThicknessH, kThicknessV, kBackRecess})
        EnableItem(id, e);
    // Everything below uses fNode without a test and relies on CanEditNode being false when there
    // is none.
    if (!e)
        return;
    // These four go by the letter stored in the node, not by the page's fKind, because they act on
    // the divider as it exists in the node.
    EnableItem(kConstruction, fNode->GetKindLetter() != ' ');
    EnableItem(kMaterialPreset, fNode->GetKindLetter() != ' ');
    EnableItem(kMoveUp, IsShelfKind(fNode->GetKindLetter()));
    EnableItem(kMoveDown, IsShelfKind(fNode->GetKindLetter()));

    // The three layouts exclude each other: a stop of either orientation, an 'M' partition, and
    // the rest, which includes "no element". An 'M' stop belongs to the first, not to the second.
    const bool stop = fKind.stop;
    const bool partition = k == 'M' && !stop;
    const bool other = !partition && !stop && k != 'M';
    ShowItem(kStopThickness, stop);
    ShowItem(kStopWidth, stop);
    for (int id : {kThicknessV, kDepthV, kDepthEnteredV, kBackEnteredV})
        ShowItem(id, partition);
    ShowItem(kFrontRecessV, partition || stop);
    for (int id : {kThicknessH, kFrontRecessH})
        ShowItem(id, other);
    // A stretcher has two widths instead of a depth, so the depth edit and the choice between
    // depth and recess give way to them.
    for (int id : {kBackEnteredH, kDepthH, kDepthEnteredH})
        ShowItem(id, other && !fKind.stretcher);
    ShowItem(kStretcherWidthV, other && fKind.stretcher);
    ShowItem(kStretcherWidthH, other && fKind.stretcher);
    ShowItem(kBackRecess, !stop);
    ShowItem(kStraightH, (other || k == 'M') && canSlopeH);
    ShowItem(kSlopedH, (other || k == 'M') && canSlopeH);
    ShowItem(kStraightV, canSlopeV && k == 'M');
    ShowItem(kSlopedV, canSlopeV && k == 'M');
    ShowItem(kShortening, FrontNode::IsShelf(k) && !stop);
    ShowItem(kNoBackDivision, true);
    ShowItem(kDividesBack, true);
    // With no element the radio is visible but greyed, since the enabling below leaves ' ' out.
    ShowItem(kBreaksBack, (FrontNode::IsConstructionBottom(k) || k == 'M' || k == ' ') && !stop);

    const bool breaks = fBackDivision == 2;
    // Item 0 gets its own state because breaking the back is open to fewer kinds than the other
    // two choices. Null items are skipped.
    auto enableItems = [](PictureItem* const* items, bool breaksBack, bool rest) {
        if (items[0])
            items[0]->SetEnabled(breaksBack);
        for (int i : {1, 2})
            if (items[i])
                items[i]->SetEnabled(rest);
    };
    if (IsVertical()) {
        // An end can be clicked where the partition meets the unit itself: it has no neighbour on
        // that side, and the unit has a board there, or a traverse at the top. Draw shows the
        // joints under the same conditions, so the two must change together.
        const bool upper = fNode->GetSideNeighbour3() < 0 && !stop && fUnit &&
                           (fUnit->HasTopBoard() || fUnit->HasAnyTraverse());
        const bool lower = fNode->GetSideNeighbour4() < 0 && !stop && fUnit && fUnit->HasBottomBoard();
        const bool paired = fNode->IsPaired();
        if (fEndItems[kEndUpperLeft])
            fEndItems[kEndUpperLeft]->SetEnabled(upper);
        if (fEndItems[kEndLowerLeft])
            fEndItems[kEndLowerLeft]->SetEnabled(lower);
        // The right-hand ends belong to the second board and react only when the node is paired.
        if (fEndItems[kEndUpperRight])
            fEndItems[kEndUpperRight]->SetEnabled(upper && paired);
        if (fEndItems[kEndLowerRight])
            fEndItems[kEndLowerRight]->SetEnabled(lower && paired);
        const bool rest = k == 'M' || k == ' ' || stop;
        enableItems(fBackItemsV, k == 'M' && !stop, rest);
        EnableItem(kNoBackDivision, rest);
        EnableItem(kDividesBack, rest);
        EnableItem(kBreaksBack, k == 'M' && !stop);
        // The pictures of the other orientation are switched off so that a click in their place
        // does not change the back division.
        enableItems(fBackItemsH, false, false);
        for (int i = 0; i < 4; ++i)
            if (fSlopeItems[i])
                fSlopeItems[i]->SetEnabled(false);
        for (int id : {kThicknessH, kDepthH, kBackEnteredH, kDepthEnteredH})
            EnableItem(id, k != ' ');
        EnableItem(kThicknessV, k == 'M');
        EnableItem(kFrontRecessV, k == 'M');
        // Only the given measure can be typed: with fDepthDefinesRecess the depth is open and the
        // recess grey, otherwise the reverse. An element that breaks the back has neither open.
        EnableItem(kBackRecess, k == 'M' && !fDepthDefinesRecess && !breaks);
        EnableItem(kDepthV, k == 'M' && fDepthDefinesRecess && !breaks && fDepthEditable);
        EnableItem(kBackEnteredV, k == 'M' && !breaks && fDepthEditable);
        EnableItem(kDepthEnteredV, k == 'M' && !breaks && fDepthEditable);
    } else {
        const bool shelfKind = IsShelfKind(k);
        EnableItem(kFrontRecessH, k != ' ');
        EnableItem(kShortening, FrontNode::IsShelf(k));
        const bool rest = shelfKind || k == ' ' || stop;
        enableItems(fBackItemsH, FrontNode::IsConstructionBottom(k) && !stop, rest);
        EnableItem(kNoBackDivision, rest);
        EnableItem(kDividesBack, rest);
        EnableItem(kBreaksBack, FrontNode::IsConstructionBottom(k) && !stop);
        enableItems(fBackItemsV, false, false);
        EnableItem(kThicknessH, shelfKind);
        // A stretcher has no visible choice between depth and recess, so its recess stays open
        // whatever the flag says.
        EnableItem(kBackRecess, shelfKind && !breaks && (fKind.stretcher || !fDepthDefinesRecess));
        EnableItem(kDepthH, shelfKind && fDepthDefinesRecess && !breaks && fDepthEditable);
        EnableItem(kBackEnteredH, shelfKind && !breaks && fDepthEditable);
        EnableItem(kDepthEnteredH, shelfKind && !breaks && fDepthEditable);
        EnableItem(kFrontRecessH, shelfKind);
    }
    // Runs for both orientations and so has the last word on the slope radios and pictures.
    const bool s = canSlopeH && k != ' ';
    EnableItem(kStraightH, s);
    EnableItem(kSlopedH, s);
    for (int i : {0, 1})
        if (fSlopeItems[i])
            fSlopeItems[i]->SetEnabled(s && k != 'M');
    for (int i : {2, 3})
        if (fSlopeItems[i])
            fSlopeItems[i]->SetEnabled(s && k == 'M');
    for (int i : {4, 5})
        if (fSlopeItems[i])
            fSlopeItems[i]->SetEnabled(canSlopeV && k == 'M');
}

void CFELWSeiteBodenTab::OnNodeShown()
{
    // Includes places that Draw leaves empty for the present kind, so that a picture of the
    // previous kind does not stay behind.
    for (int id : {kMainPicture, kBreaksBackPictureH, kDividesBackPictureH, kNoBackDivisionPictureH,
                   kBreaksBackPictureV, kDividesBackPictureV, kNoBackDivisionPictureV, kShorteningPicture,
                   kStraightPictureH, kSlopedPictureH, kStraightPictureM, kSlopedPictureM, kClusterPicture,
                   kSlopedPictureV, kStraightPictureV, kUpperLeft, kUpperRight, kLowerLeft, kLowerRight})
        RedrawItem(id, true);
}

void CFELWSeiteBodenTab::OnShown()
{
    if (CanEditNode())
        FocusItem(IsHorizontal() ? kThicknessH : kThicknessV, true);
}

void CFELWSeiteBodenTab::Draw(CDC* dc)
{
    if (!dc || !CanEditNode())
        return;
    // Draws by the page's letter, so the pictures follow the kind held in the fields and not the
    // one in the node.
    const char k = fKind.letter;
    const bool none = k == ' ';
    // A stop has two back choices, not three; UpdateControls hides "breaks back" for it.
    if (fKind.stop) {
        DrawTransparentBitmap(dc, kAnchor, kDividesBackPictureH, 18125);
        DrawTransparentBitmap(dc, kAnchor, kNoBackDivisionPictureH, 18126);
    } else if (IsHorizontal() && (FrontNode::IsConstructionBottom(k) || none)) {
        DrawTransparentBitmap(dc, kAnchor, kBreaksBackPictureH, 2585);
        DrawTransparentBitmap(dc, kAnchor, kDividesBackPictureH, none ? 18132 : 2586);
        DrawTransparentBitmap(dc, kAnchor, kNoBackDivisionPictureH, none ? 18131 : 2587);
    } else if (IsVertical() && (k == 'M' || none)) {
        DrawTransparentBitmap(dc, kAnchor, kBreaksBackPictureV, 2594);
        DrawTransparentBitmap(dc, kAnchor, kDividesBackPictureV, none ? 18133 : 2593);
        DrawTransparentBitmap(dc, kAnchor, kNoBackDivisionPictureV, none ? 18134 : 2592);
    }
    // The stop is tested first because it occurs in both orientations; the stretcher matters only
    // for a horizontal divider.
    DrawTransparentBitmap(dc, kAnchor, kMainPicture,
                          fKind.stop ? 18124 : IsVertical() ? 18123 : fKind.stretcher ? 20122 : 18127);
    if (fNode->CanSlopeShelf()) {
        if (k == 'M') {
            DrawTransparentBitmap(dc, kAnchor, kStraightPictureM, 18197);
            DrawTransparentBitmap(dc, kAnchor, kSlopedPictureM, 18196);
        } else {
            DrawTransparentBitmap(dc, kAnchor, kStraightPictureH, 2588);
            DrawTransparentBitmap(dc, kAnchor, kSlopedPictureH, 2589);
        }
    }
    if (FrontNode::IsShelf(k) && IsHorizontal() && !fKind.stop) {
        DrawTransparentBitmap(dc, kAnchor, kShorteningPicture, 2590);
        DrawTransparentBitmap(dc, kAnchor, kClusterPicture, fCluster ? 22063 : 22212);
    }
    if (k == 'M' && !fKind.stop && fUnit) {
        // The joint helpers get all four ends and the pairing at once. The slots are in the node's
        // order, so index 1 is the lower left end and index 2 the upper right one.
        middleside::Joints j;
        j.upper = fTerminations[0];
        j.lower = fTerminations[1];
        j.upperSecond = fTerminations[2];
        j.lowerSecond = fTerminations[3];
        j.paired = fKind.paired;
        if (fNode->GetSideNeighbour3() < 0 && (fUnit->HasTopBoard() || fUnit->HasAnyTraverse())) {
            DrawTransparentBitmap(dc, kAnchor, kUpperLeft, middleside::UpperJoint(j));
            DrawTransparentBitmap(dc, kAnchor, kUpperRight, middleside::UpperJointSecond(j));
        }
        if (fNode->GetSideNeighbour4() < 0 && fUnit->HasBottomBoard()) {
            DrawTransparentBitmap(dc, kAnchor, kLowerLeft, middleside::LowerJoint(j, fUnit->HasPlinth()));
            DrawTransparentBitmap(dc, kAnchor, kLowerRight, middleside::LowerJointSecond(j, fUnit->HasPlinth()));
        }
    }
    if (k == 'M' && fNode->CanSlopeMiddleSide()) {
        DrawTransparentBitmap(dc, kAnchor, kSlopedPictureV, 22277);
        DrawTransparentBitmap(dc, kAnchor, kStraightPictureV, 22276);
    }
}

FrontDrawStyle CFELWSeiteBodenTab::GetLayers() const
{
    // Side thicknesses, highlights, carcass and front outlines, with the fittings layers (connectors,
    // clothes rails, hinges, drawer runners, filling clips).
    return FrontDrawStyle(6344 | 8192 | 16384 | 32768 | 65536 | 1048576);
}

void CFELWSeiteBodenTab::AdjustStyle(FrontDrawStyle& style, int32_t layer) const
{
    // Starts from a thin plain pen on each call, so nothing carries over from the layer styled
    // before.
    style.colourCode = 0;
    style.penWidth = 1;
    style.lineStyle = 1;
    // The 6344 in GetLayers is 8 + 64 + 128 + 2048 + 4096. Of the layers asked for, 8 and 2048
    // keep pen width 1, the others get 3, and 4096 a colour of its own as well.
    switch (layer) {
    case 64: case 128: case 8192: case 16384: case 32768: case 65536: case 1048576: style.penWidth = 3; break;
    case 4096:
        style.colourCode = 2;
        style.penWidth = 3;
        break;
    default: break;
    }
}

// ---------------------------------------------------------------------------------------------
// Commands

void CFELWSeiteBodenTab::FollowPartKind(const Kind& before, const Kind& after)
{
    // The part kind follows the element only while it is still the preference for the old kind;
    // one chosen by the user stays. The popup is refilled here because storing takes the part kind
    // from its selection, so this must run before StoreValues.
    const FELWPreferences& p = Prefs();
    if (fPartKind.GetId() != p.GetPartKindIndex(before.letter, before.stop, before.stretcher))
        return;
    fPartKind = p.GetPartKind(after.letter, after.stop, after.stretcher);
    fMaterialPopup->Fill(PartKindOfElement(after));
    fMaterialPopup->SelectGroup(fPartKind);
}

void CFELWSeiteBodenTab::RemoveFittingsOfChange(FrontNode& node, const Kind& before, const Kind& after)
{
    // If letter, stop, pairing and stretcher are unchanged, the fittings stay. Otherwise they go
    // while the node still carries the old kind, which is why OnKindChanged calls this before
    // anything is stored.
    if (before.letter == after.letter && before.stop == after.stop && before.paired == after.paired &&
        before.stretcher == after.stretcher)
        return;
    FittingList* list = Fittings();
    node.RemoveDividerFittings(list, FittingList::kAnySide);
    node.RemoveShelfSupportFittings(list);
    // The partitions that stood on the shelf or hung from it lose the ends that met it.
    if (after.letter == ' ' && IsShelfKind(before.letter) && fUnit)
        node.RemoveMiddleSideEndFittings(*fUnit);
}

void CFELWSeiteBodenTab::ApplyKindDefaults(FrontNode& node, const Kind& before, const Kind& after)
{
    // Expects the node to carry the new kind already, since two branches ask the node itself. At
    // most one branch runs, and a change to "no element" applies no defaults.
    const FELWPreferences& p = Prefs();
    FittingList* list = Fittings();
    const DividerPreferences values = p.GetDividerPreferences(after.letter, after.stop, after.stretcher);
    auto removeFittings = [&] {
        node.RemoveDividerFittings(list, FittingList::kAnySide);
        node.RemoveShelfSupportFittings(list);
    };
    const bool kindChanged = before.letter != after.letter;
    // Stretcher and horizontal stop share the letter 'D' with the fixed shelf, so they must be
    // tested before the construction bottom. Turning a stretcher back into a fixed shelf reaches
    // that third branch through the changed flag, although the letter is the same.
    if (after.stretcher && !before.stretcher) {
        node.ApplyTraversePreferences(values);
        removeFittings();
        p.ApplyToStretcher(node, fUnit);
    } else if (after.stop && !before.stop && after.letter != 'M') {
        node.ApplyLDividerPreferences(values);
        removeFittings();
        p.ApplyToStop(node, fUnit);
    } else if (node.IsConstructionBottom() &&
               (kindChanged || before.stretcher != after.stretcher || before.stop != after.stop)) {
        node.ApplyConstructionBottomPreferences(values);
        removeFittings();
        p.ApplyToFixedShelf(node, fUnit);
    } else if (node.IsShelf() && kindChanged) {
        node.ApplyShelfPreferences(values);
        // An 'M' stop is left out of the stop branch above and gets its values here, together with
        // the partitions.
        p.ApplyToShelf(node, fUnit);
    } else if (after.letter == 'M' && (before.paired != after.paired || before.stop != after.stop || before.letter == ' ')) {
        node.ApplyMiddleSidePreferences(values);
        p.ApplyToPartition(node, fUnit, after.paired);
    }
}

void CFELWSeiteBodenTab::RelayoutAndReport()
{
    if (!fEditor || !fNode)
        return;
    // The id is saved before the layout because the node may not outlive it. Callers have to test
    // fNode again afterwards.
    const int32_t id = fNode->GetId();
    FrontNode* node = fNode;
    fEditor->RelayoutTree(node);
    // The layout may rebuild the tree: the page takes its node again by id.
    fNode = Reload(id);
    if (fNode)
        fEditor->ElementChanged(fNode);
}

void CFELWSeiteBodenTab::OnKindChanged()
{
    if (!fNode || IsUpdating())
        return;
    // The old kind comes from the node, which still holds it until the store; the page's fields
    // may already be ahead.
    const Kind before{fNode->GetKindLetter(), fNode->IsPaired(), fNode->GetLFlag(), fNode->GetTRFlag()};
    const int index = GetComboIndex(kKind);
    const Kind after = KindOfIndex(IsVertical(), index < 0 ? 0 : index, fKind.paired);
    RemoveFittingsOfChange(*fNode, before, after);
    // The default widths go into the edits rather than the fields, because the store reads the
    // edits. If either width is already set, both are kept.
    if (after.stretcher && !before.stretcher && fStretcherWidthV == 0 && fStretcherWidthH == 0) {
        ShowLength(*this, kStretcherWidthV, Prefs().TraversBreiteV);
        ShowLength(*this, kStretcherWidthH, Prefs().TraversBreiteH);
    }
    OnElementValueChanged();
    // The store above has laid out the tree and may have lost the node. Defaults come after it so
    // that they replace what was read from the controls; ShowNode then brings them to the page,
    // and a second layout takes them up.
    if (fNode) {
        ApplyKindDefaults(*fNode, before, after);
        ShowNode();
        RelayoutAndReport();
    }
}

void CFELWSeiteBodenTab::OnElementValueChanged()
{
    if (!fNode || IsUpdating())
        return;
    // Kept from before the store so that the steps below can tell a divider that has just become
    // paired or has just come into being.
    const Kind before{fNode->GetKindLetter(), fNode->IsPaired(), fNode->GetLFlag(), fNode->GetTRFlag()};
    const int index = GetComboIndex(kKind);
    FollowPartKind(before, KindOfIndex(IsVertical(), index < 0 ? 0 : index, fKind.paired));
    UpdateControls();
    StoreValues();
    // The popup's selection now names the followed part kind: the second store keeps it.
    StoreValues();
    // Pairing may change the joints in the node, so the page takes them over; otherwise the next
    // store would write its old ones back.
    if (!before.paired && fNode->IsPaired()) {
        fNode->MakePaired();
        for (int i = 0; i < 4; ++i)
            fTerminations[i] = fNode->GetAbschlussKind(i + 1);
    }
    // Where there was no element, the thickness in the edit says nothing about the new one, so the
    // preference for the new kind replaces it.
    if (before.letter == ' ' && fNode->GetKindLetter() != ' ') {
        fThickness = Prefs().GetThickness(fNode->GetKindLetter(), fNode->GetLFlag(), fNode->GetTRFlag());
        fNode->SetThickness(fThickness);
    }
    RelayoutAndReport();
}

void CFELWSeiteBodenTab::OnChoiceClicked()
{
    // Reading has to come first, since UpdateControls enables by the fields and not by the radios.
    ReadControls();
    UpdateControls();
}

void CFELWSeiteBodenTab::OnBackDivisionClicked()
{
    ReadControls();
    UpdateControls();
    OnNodeShown();
}

void CFELWSeiteBodenTab::MoveByGrid(bool up)
{
    if (!fNode || !fUnit || !IsShelfKind(fNode->GetKindLetter()))
        return;
    double spacing = fUnit->GetGridSpacing();
    // Written as a negation so that a NaN also falls back to the default.
    if (!(spacing > 0))
        spacing = kDefaultGridSpacing;
    // From the next hole above a spacing on or back, so that a shelf off the grid lands on it; the node
    // above the shelf shrinks as the shelf rises.
    const double toGrid = fNode->GetHoleGridDistance(*fUnit);
    // With a spacing of 32 and the next hole 5 above, the shelf rises by 37 or drops by 27 and is
    // on a hole either way. With a distance of 0 it moves by 32.
    fNode->MoveDividerBy(*fUnit, up ? toGrid + spacing : toGrid - spacing);
    RelayoutAndReport();
}

void CFELWSeiteBodenTab::OnMaterialDialog()
{
    if (!fNode)
        return;
    const double old = fThickness;
    if (!fMaterialPopup->RunMaterialDialog(fUnit))
        return;
    const double chosen = fMaterialPopup->GetChosenThickness();
    // A chosen thickness of 0 means none was given, and the old one stays.
    fThickness = chosen == 0 ? old : chosen;
    fMaterialPopup->CopySelectedGroup(fPartKind);
    // For shelves and partitions the store reads the thickness from the edits, so they are filled
    // first. An unchanged thickness causes no new layout.
    if (fThickness != old) {
        ShowLength(*this, kThicknessH, fThickness);
        ShowLength(*this, kThicknessV, fThickness);
        OnElementValueChanged();
    }
}

void CFELWSeiteBodenTab::OnMaterialPreset()
{
    if (!fNode || IsUpdating())
        return;
    ConstructionGroupRef chosen;
    fMaterialPopup->CopySelectedGroup(chosen);
    // Groups are compared by name; choosing the current one again changes nothing.
    if (chosen.GetName() == fPartKind.GetName())
        return;
    double thickness = fThickness;
    // A group named by the user gets its thickness from its own file, loaded into a temporary
    // group. A standard one asks the unit by part id; without a unit or with a negative id the
    // present thickness stays.
    if (chosen.IsUserNamed()) {
        UnitGroup group(chosen.GetName(), nullptr);
        UnitGroupManager::LoadOrCreateGroupFile(group, chosen.GetName());
        thickness = group.GetMaterial().GetBoardThickness(ReadLength(*this, kThicknessH));
    } else if (fUnit && chosen.GetId() >= 0) {
        thickness = fUnit->GetPartThickness(int16_t(chosen.GetId()));
    }
    fPartKind = chosen;
    fThickness = thickness;
    ShowLength(*this, kThicknessH, fThickness);
    ShowLength(*this, kThicknessV, fThickness);
    OnElementValueChanged();
}

void CFELWSeiteBodenTab::OnEndClicked(End end)
{
    if (!fNode)
        return;
    // One letter per End for the fittings calls: lower case for the upper ends, upper case for the
    // lower ones.
    static constexpr char kSides[4] = {'l', 'r', 'L', 'R'};
    const char side = kSides[end];
    // The fittings of the clicked end are replaced by those of the preferences before its joint
    // changes; the other ends keep theirs.
    fNode->RemoveDividerFittings(Fittings(), side);
    Prefs().ApplyToPartitionSide(*fNode, fUnit, side);
    if (end == kEndUpperLeft || end == kEndLowerLeft)
        ReadControls();
    // Termination kinds 1-4 belong to the upper left, lower left, upper right and lower right ends.
    static constexpr int kSlot[4] = {0, 2, 1, 3};
    // A reference, so the step below changes the field itself. The upper right end, End 1, uses
    // slot 2, which ApplyToNode writes as termination kind 3.
    int32_t& value = fTerminations[kSlot[end]];
    value = NextTermination(end, value, fKind.paired, fUnit && fUnit->HasPlinth());
    // Both pictures of the row are redrawn, since each is chosen from the joints as a whole.
    if (end == kEndUpperLeft || end == kEndUpperRight) {
        RedrawItem(kUpperLeft, true);
        RedrawItem(kUpperRight, true);
    } else {
        RedrawItem(kLowerLeft, true);
        RedrawItem(kLowerRight, true);
    }
    // ReadControls does not touch the terminations, so the new one reaches the node with this
    // store.
    OnElementValueChanged();
}

void CFELWSeiteBodenTab::OnClusterClicked()
{
    // Changes the page's field alone; the node receives the flag with the next store.
    fCluster = !fCluster;
    RedrawItem(kClusterPicture, true);
    const bool c = CanEditNode() && IsHorizontal() && FrontNode::IsShelf(fKind.letter) && !fKind.stop;
    if (fClusterItem)
        fClusterItem->SetEnabled(c);
    ShowItem(kClusterBottom, c);
    ShowItem(kClusterTop, c);
    for (int id : {kClusterBottom, kClusterTop, kClusterSpacing})
        EnableItem(id, fCluster);
}
