/*
 * Runs the dialog page where connectors and dowels are chosen for eight positions of a carcass.
 * Distances and faces travel from the unit into fValues, from there to the edit fields, and back
 * through ReadControls and StoreValues; fittings skip that path and are edited in the list that
 * LoadFromCabinet fetched. Joint kinds and board thicknesses are asked of the owner afresh at each
 * use, so the page adapts when the carcass changes. fCurrent remembers the position last worked on
 * and is the source for the copy buttons. Changes to the list are followed by RefreshPosition for
 * the label and UpdateControls for the page where the user is to see them.
 */
#include "unitdialogs/interior/CBeschlaegeTab.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "fittings/connectors/DuebelTabView.h"
#include "fittings/connectors/VerbinderDialog.h"
#include "fittings/connectors/VerbinderFilter.h"
#include "fittings/connectors/VerbinderTabView.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/BeschlaegePresets.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/DuebelPresets.h"
#include "model/unit/FittingList.h"
#include "model/unit/InteriorModel.h"
#include "model/unit/VerbinderPresets.h"
#include "unitdialogs/interior/ConnectorFaces.h"

namespace {

constexpr uint32_t kCodeBOXX = MakeTag('B', 'O', 'X', 'X');
constexpr int32_t kCarcassId = -1;
constexpr int16_t kConnectorKind = 0, kDowelKind = 16;
constexpr int kIconConnector = 12051, kIconCopy = 12019;
constexpr int kHelpDefault = 1400, kHelpButton = 1150, kHelpCopy = 1151, kHelpDistance = 1152, kHelpLabel = 1153,
              kHelpFace = 1154;
// A reference dimension of a record that has none.
constexpr double kNoReference = -99999;
constexpr int16_t kMsgMitreDropsFittings = 18495, kMsgMitreDropsFittingsAdvice = 18496;

// Corner pictures by face 'o', 'u', 'i', 'a', then the mitre picture; corners "l", "L", "r", "R".
constexpr int kCornerBitmaps[4][5] = {{22110, 22111, 22112, 22113, 22114},
                                      {22105, 22106, 22107, 22108, 22109},
                                      {22101, 22100, 22102, 22103, 22104},
                                      {22096, 22095, 22097, 22098, 22099}};
// Markers for "S"+'o', "S"+'u', "B"+'i', "B"+'a' (a mitre takes the "B"+'i' one).
constexpr int kMarkerBitmaps[4][4] = {
    {22115, 22116, 22117, 22118}, {22115, 22116, 22119, 22120}, {22121, 22122, 22118, 22117}, {22121, 22122, 22120, 22119}};
// Intermediate pictures, markers and centre lines.
constexpr int kJointBitmaps[4][3] = {{20031, 18041, 18043}, {20032, 18041, 18043}, {20033, 20019, 20017}, {20034, 20019, 20017}};

int FaceSlot(char face)
{
    // strchr also finds the terminating zero of the string, so a face of 0 needs its own test to
    // come out as -1. CornerIndex and JointIndex test their letter for the same reason.
    const char* p = std::strchr("ouia", face);
    return face && p ? int(p - "ouia") : -1;
}

}  // namespace

// The row number is used as an index well beyond this table: kCornerBitmaps, kMarkerBitmaps, the
// distance arrays of fValues and the pairs in fHotSpots follow the same order. Code also computes
// with it: rows 0 and 2 are the top corners, rows 0 and 1 the left ones. Reordering the rows
// breaks those tests.
const CBeschlaegeTab::Corner CBeschlaegeTab::kCorners[4] = {
    {'l', 6859, 10877, 9466, 9457, 9456, 7321, 7322, 7919, 7920, 7918, {9321, 9322, 9319, 9317}},
    {'L', 6857, 10875, 9464, 9455, 9454, 7324, 7325, 7915, 7916, 7914, {9310, 9311, 9308, 9306}},
    {'r', 6862, 10881, 9469, 9462, 9460, 7334, 7335, 7926, 7927, 7925, {9349, 9351, 9347, 9344}},
    {'R', 6860, 10879, 9467, 9459, 9458, 7336, 7337, 7922, 7923, 7921, {9336, 9338, 9335, 9333}},
};

// Row j also selects row j of kJointBitmaps and fValues.intermediate[j]. ReadControls and
// ShowValues walk this table and kCorners in one loop, which works because both have four rows.
const CBeschlaegeTab::Joint CBeschlaegeTab::kJoints[4] = {
    {'m', 6858, 10876, 9465, 7320, 7917, 9313, 7000},
    {'s', 6861, 10880, 9468, 7333, 7924, 9340, 7006},
    {'u', 6863, 10882, 9470, 7330, 7928, 9355, 7009},
    {'c', 6856, 10874, 9463, 7339, 7913, 9303, 6997},
};

EckePictureDialogTabItem::EckePictureDialogTabItem(CBeschlaegeTab* page, int32_t pictureId)
    : PictureDialogTabItem(page, pictureId), fPage(page)
{
}

// Lower-case letters stand for the top corners and upper-case ones for the bottom corners, so the
// case of the letter matters here.
void EckeLTOnePictureDialogTabItem::OnClick() { fPage->ToggleFace('l'); }
void EckeLTTwoPictureDialogTabItem::OnClick() { fPage->ToggleFace('l'); }
void EckeLBOnePictureDialogTabItem::OnClick() { fPage->ToggleFace('L'); }
void EckeLBTwoPictureDialogTabItem::OnClick() { fPage->ToggleFace('L'); }
void EckeRTOnePictureDialogTabItem::OnClick() { fPage->ToggleFace('r'); }
void EckeRTTwoPictureDialogTabItem::OnClick() { fPage->ToggleFace('r'); }
void EckeRBOnePictureDialogTabItem::OnClick() { fPage->ToggleFace('R'); }
void EckeRBTwoPictureDialogTabItem::OnClick() { fPage->ToggleFace('R'); }

// The outline is kept as a plain pointer and read again whenever Carcass() runs, so it has to
// outlive the page.
CBeschlaegeTab::CBeschlaegeTab(InsideDialogOwner* owner, Extended2DPoly* outline)
    : CInsideDialogTab(kTemplate, owner), fOutline(outline)
{
    BeginMessageMap();
    for (const Corner& c : kCorners) {
        // The handlers capture the letter by value, so each keeps the one of its own row.
        const char p = c.letter;
        OnCommandId(c.button, ui::BN_CLICKED, [this, p] { ChooseConnectors(p); });
        for (int copy : {c.copyBG, c.copyS})
            OnCommandId(copy, ui::BN_CLICKED, [this, p] { CopyLastUsedTo(p); });
        // Typed or written by the page: the corner becomes the one worked on.
        for (int edit : {c.editB, c.editS, c.editG})
            OnCommandId(edit, ui::EN_CHANGE, [this, p] { fCurrent = p; });
    }
    // The distance fields of these joints have no change handler: typing in one does not make the
    // joint current. It becomes the source for copies through ChooseConnectors.
    for (const Joint& j : kJoints) {
        const char p = j.letter;
        OnCommandId(j.button, ui::BN_CLICKED, [this, p] { ChooseConnectors(p); });
        OnCommandId(j.copy, ui::BN_CLICKED, [this, p] { CopyLastUsedTo(p); });
    }
    // Called from a constructor, this runs this class's LoadFromCabinet even if a derived class
    // overrides it. It fills fValues and the list pointer without touching a control; ShowValues
    // does that later.
    LoadFromCabinet(Unit());
}

// ---- positions ----

int CBeschlaegeTab::CornerIndex(char p)
{
    const char* at = std::strchr("lLrR", p);
    return p && at ? int(at - "lLrR") : -1;
}

int CBeschlaegeTab::JointIndex(char p)
{
    const char* at = std::strchr("msuc", p);
    return p && at ? int(at - "msuc") : -1;
}

// Faces are kept top left, top right, bottom left, bottom right.
int CBeschlaegeTab::FaceIndex(int corner) { return corner == 0 ? 0 : corner == 1 ? 2 : corner == 2 ? 1 : 3; }

// Goes through FaceIndex because faces are stored row by row, not in corner order: corner 1 ("L")
// has its face at index 2 and corner 2 ("r") at index 1. A letter that is no corner gives 0.
char CBeschlaegeTab::GetFace(char corner) const
{
    const int c = CornerIndex(corner);
    return c < 0 ? 0 : fValues.faces[FaceIndex(c)];
}

// The list belongs to the unit. It is null when the unit was absent or had no fittings at loading
// time, so callers test it before use.
FittingList* CBeschlaegeTab::Fittings() const { return fFittings; }

// Built anew on each call, so IsActive follows the owner and the outline as they are now. If one
// of them is missing, its members keep the defaults of ConnectorCarcass.
ConnectorCarcass CBeschlaegeTab::Carcass() const
{
    ConnectorCarcass c;
    if (fOwner) {
        c.topClosed = fOwner->IsTopClosed();
        c.bottom = fOwner->HasBottomBoard();
        c.left = fOwner->HasLeftSide();
        c.right = fOwner->HasRightSide();
    }
    if (fOutline) {
        c.topEdges = fOutline->CountSides(1);
        c.bottomEdges = fOutline->CountSides(2);
        c.leftEdges = fOutline->CountSides(3);
        c.rightEdges = fOutline->CountSides(4);
    }
    return c;
}

bool CBeschlaegeTab::IsActive(char position) const { return IsConnectorPositionActive(position, Carcass()); }

char CBeschlaegeTab::JointKind(char position) const
{
    // Everything that is not a corner counts as 'G', the start value 'x' included. An intermediate
    // joint and a mitred corner therefore have equal kinds in CopyIfCompatible, where the housing
    // thickness still has to match. Code meant for real mitres must check for a corner first.
    if (CornerIndex(position) < 0)
        return 'G';
    return fOwner ? fOwner->GetCornerJointKind(position) : 'S';
}

bool CBeschlaegeTab::BoardAndSidePresent(int corner) const
{
    if (!fOwner)
        return false;
    // Corner 2 ("r"), for example, is a top corner and not below 2, so it needs the top board and
    // the right side.
    const bool top = corner == 0 || corner == 2;
    const bool side = corner < 2 ? fOwner->HasLeftSide() : fOwner->HasRightSide();
    return side && (top ? fOwner->HasTopBoard() : fOwner->HasBottomBoard());
}

double CBeschlaegeTab::BoardThickness(int corner) const
{
    if (!fOwner)
        return 0;
    return corner == 0 || corner == 2 ? fOwner->GetTopBoardThickness() : fOwner->GetBottomBoardThickness();
}

double CBeschlaegeTab::SideThickness(int corner) const
{
    if (!fOwner)
        return 0;
    return corner < 2 ? fOwner->GetLeftSideThickness() : fOwner->GetRightSideThickness();
}

// An intermediate joint joins two pieces of its own board: the left side, the right side, the top or the
// bottom. Its housing and entry are that board, as the connector dialog is told.
double CBeschlaegeTab::IntermediateThickness(char position) const
{
    if (!fOwner)
        return 0;
    switch (position) {
    case 'm': return fOwner->GetLeftSideThickness();
    case 's': return fOwner->GetRightSideThickness();
    case 'u': return fOwner->GetTopBoardThickness();
    default: return fOwner->GetBottomBoardThickness();
    }
}

double CBeschlaegeTab::HousingThickness(char position) const
{
    const int c = CornerIndex(position);
    if (c >= 0)
        return ConnectorHousingThickness(JointKind(position), BoardThickness(c), SideThickness(c));
    // Both pieces of an intermediate joint are the same board, so its thickness is passed twice,
    // with the joint taken as 'G'.
    const double t = IntermediateThickness(position);
    return fOwner ? ConnectorHousingThickness('G', t, t) : 0;
}

// The thickness RemoveUnfitDowels checks a dowel against, and the one CopyIfCompatible hands over
// for the target position.
double CBeschlaegeTab::EntryThickness(char position) const
{
    const int c = CornerIndex(position);
    if (c >= 0)
        return ConnectorEntryThickness(JointKind(position), BoardThickness(c), SideThickness(c));
    const double t = IntermediateThickness(position);
    return fOwner ? ConnectorEntryThickness('G', t, t) : 0;
}

int CBeschlaegeTab::DistanceField(char position) const
{
    const int c = CornerIndex(position);
    if (c < 0) {
        const int j = JointIndex(position);
        return j < 0 ? 0 : kJoints[j].edit;
    }
    // A corner has three distance fields, of which UpdatePage shows the one for its joint. When
    // the joint changes, the same corner answers with another field: "l" gives 9466 for 'B' and
    // 9457 for 'S'.
    switch (JointKind(position)) {
    case 'B': return kCorners[c].editB;
    case 'S': return kCorners[c].editS;
    case 'G': return kCorners[c].editG;
    default: return 0;
    }
}

double CBeschlaegeTab::DistanceValue(char position)
{
    // Reads the control and not fValues, so a distance just typed counts before ReadControls has
    // run.
    const int field = DistanceField(position);
    return field ? GetEditReal(field) : 0;
}

bool CBeschlaegeTab::HasRecords(char position)
{
    FittingList* list = Fittings();
    return list && list->HasMatching(kCodeBOXX, FittingList::kAnyId, position);
}

void CBeschlaegeTab::RemoveRecords(char position)
{
    if (FittingList* list = Fittings())
        list->RemoveMatching(kCodeBOXX, kCarcassId, position);
}

// Used to tell whether a position has changed its connector: the caller takes the order number
// before the change and RefreshPosition compares it afterwards. Empty without a list or a
// connector.
TXString CBeschlaegeTab::FirstConnectorOrder(char position)
{
    FittingList* list = Fittings();
    const FittingRecord* r = list ? list->FindOfKind(kCodeBOXX, FittingList::kAnyId, position, kConnectorKind) : nullptr;
    return r ? r->GetOrderNumber() : TXString();
}

// ---- framework ----

bool CBeschlaegeTab::InitDialog()
{
    static constexpr int kHotSpotIds[8] = {7919, 7920, 7915, 7916, 7926, 7927, 7922, 7923};
    // Two items per corner, in the order of kCorners: UpdatePage reaches those of corner c at 2 *
    // c and 2 * c + 1. kHotSpotIds has to keep the same order.
    fHotSpots = {new EckeLTOnePictureDialogTabItem(this, kHotSpotIds[0]),
                 new EckeLTTwoPictureDialogTabItem(this, kHotSpotIds[1]),
                 new EckeLBOnePictureDialogTabItem(this, kHotSpotIds[2]),
                 new EckeLBTwoPictureDialogTabItem(this, kHotSpotIds[3]),
                 new EckeRTOnePictureDialogTabItem(this, kHotSpotIds[4]),
                 new EckeRTTwoPictureDialogTabItem(this, kHotSpotIds[5]),
                 new EckeRBOnePictureDialogTabItem(this, kHotSpotIds[6]),
                 new EckeRBTwoPictureDialogTabItem(this, kHotSpotIds[7])};
    for (EckePictureDialogTabItem* item : fHotSpots)
        AddPictureItem(item);
    // The counter runs on into the copy buttons further down: 8 connector buttons and 12 copy
    // buttons fill the 20 places of fButtons exactly. Another button needs a larger array.
    int button = 0;
    for (int id : {6859, 6857, 6862, 6860, 6858, 6861, 6863, 6856})
        AttachIconButton(fButtons[button++], id, kIconConnector);
    // The move is relative to the present place, so the flag keeps a second call on the same page
    // object from shifting the items again.
    if (fFirstInit) {
        for (int id : {9322, 9311, 9338})
            MoveItemBy(id, 0, -1);
        fFirstInit = false;
    }
    SetHelpTextItem(-1, kHelpDefault);
    const std::pair<int, int> pairs[] = {
        {6859, 6858}, {6857, 6861}, {6862, 6863}, {6860, 6856},                                      // buttons
        {10877, 10875}, {10881, 10879}, {10876, 10880}, {10882, 10874},                              // labels
        {7321, 7324}, {7334, 7336}, {7322, 7325}, {7335, 7337}, {7320, 7333}, {7330, 7339},          // copies
        {9457, 9462}, {9455, 9459}, {9456, 9460}, {9454, 9458}, {9466, 9469}, {9464, 9467},          // distances
        {7915, 7916}, {7919, 7920}, {7926, 7927}, {7922, 7923}, {7917, 7924}, {7928, 7913}};         // faces
    // The help topic follows from the place in the list: 4 pairs of buttons, 4 of labels, then 6
    // each of copies, distances and faces, which gives the limits 4, 8, 14 and 20. Pair 9, {7334,
    // 7336}, falls below 14 and gets kHelpCopy. A pair added in the middle moves the limits after
    // it.
    for (size_t i = 0; i < std::size(pairs); ++i) {
        const int help = i < 4 ? kHelpButton : i < 8 ? kHelpLabel : i < 14 ? kHelpCopy : i < 20 ? kHelpDistance : kHelpFace;
        AddHelpItem(pairs[i].first, help, pairs[i].second, help == kHelpFace);
    }
    for (int id : {7321, 7334, 7324, 7336, 7322, 7335, 7325, 7337, 7320, 7333, 7330, 7339})
        AttachIconButton(fButtons[button++], id, kIconCopy);
    for (int id : {6859, 6857, 6862, 6860, 6858, 6861, 6863, 6856})
        ShowItem(id, true);
    return false;
}

void CBeschlaegeTab::LoadFromCabinet(CabinetUnit* unit)
{
    // Without a unit the former values and list pointer stay as they are.
    if (!unit)
        return;
    // Points into the unit's fittings object, so the page must be loaded again if the unit gets
    // another one. A unit without fittings leaves null, and the methods that work on the list then
    // skip that work.
    fFittings = unit->GetFittings() ? &unit->GetFittings()->GetList() : nullptr;
    fValues.LoadFromUnit(*unit);
}

void CBeschlaegeTab::ReadControls()
{
    // The hidden fields are read too, so a corner keeps its distances for the joint kinds it does
    // not have at present.
    for (int c = 0; c < 4; ++c) {
        fValues.board[c] = GetEditReal(kCorners[c].editB);
        fValues.sideThrough[c] = GetEditReal(kCorners[c].editS);
        fValues.mitre[c] = GetEditReal(kCorners[c].editG);
        fValues.intermediate[c] = GetEditReal(kJoints[c].edit);
    }
}

void CBeschlaegeTab::ShowValues()
{
    UpdatingGuard guard(this);
    // A corner without fittings gets distances worked out from the present thicknesses, in place
    // of those loaded. Mitre and intermediate distances have no such default and stay.
    for (int c = 0; c < 4; ++c)
        if (!HasRecords(kCorners[c].letter)) {
            fValues.board[c] = DefaultCornerDistance('B', BoardThickness(c), SideThickness(c));
            fValues.sideThrough[c] = DefaultCornerDistance('S', BoardThickness(c), SideThickness(c));
        }
    // Must come before the RefreshPosition calls below, which read the distance back from the
    // field.
    for (int c = 0; c < 4; ++c) {
        SetItemDimensionOrDash(kCorners[c].editB, fValues.board[c]);
        SetItemDimensionOrDash(kCorners[c].editS, fValues.sideThrough[c]);
        SetItemDimensionOrDash(kCorners[c].editG, fValues.mitre[c]);
        SetItemDimensionOrDash(kJoints[c].edit, fValues.intermediate[c]);
    }
    // The joint may have changed since the face was set, so the face is brought into line with it.
    // Where the board or the side is missing, the face stays untouched.
    for (int c = 0; c < 4; ++c)
        if (BoardAndSidePresent(c)) {
            char& face = fValues.faces[FaceIndex(c)];
            face = ShownConnectorFace(JointKind(kCorners[c].letter), face);
        }
    // Before the labels are written, so that they do not list a dowel that is about to go.
    RemoveUnfitDowels();
    if (!Fittings())
        return;
    TXString previous;
    for (const char* p = kPositions; *p; ++p) {
        // A position with a connector is handed its own order number as the previous one.
        // RefreshPosition then sees no change and leaves the distance written above, instead of
        // replacing it with the connector's reference dimension.
        const TXString order = FirstConnectorOrder(*p);
        if (!order.IsEmpty())
            previous = order;
        RefreshPosition(*p, previous);
    }
}

// Writes the label of a position and, if its connector is another than previousOrder, its
// distance. An empty previousOrder thus counts a connector found there as new. The position must
// be one of kPositions, as its label is looked up in the two tables.
void CBeschlaegeTab::RefreshPosition(char position, const TXString& previousOrder)
{
    const int field = DistanceField(position);
    double value = field ? GetEditReal(field) : 0;
    TXString text;
    double reference = kNoReference;
    if (FittingList* list = Fittings())
        list->DescribeMatching(text, kCodeBOXX, FittingList::kAnyId, position, reference);
    if (text.IsEmpty())
        text = GetDialogControlString(kNoFitting);
    if (reference != kNoReference)
        value = reference;
    // With the same connector as before, a distance the user typed stays. With a different one the
    // reference dimension replaces it, or the value just read is written back if there is no
    // reference.
    if (field && !(FirstConnectorOrder(position) == previousOrder))
        SetItemDimensionOrDash(field, value);
    const int c = CornerIndex(position);
    SetItemText(c >= 0 ? kCorners[c].label : kJoints[JointIndex(position)].label, text);
}

void CBeschlaegeTab::StoreValues()
{
    CabinetUnit* unit = Unit();
    if (!unit)
        return;
    // Comes first so that typed distances are in fValues when they go to the unit. The faces are
    // not in the fields and are settled in the loop below.
    ReadControls();
    for (int c = 0; c < 4; ++c) {
        char& face = fValues.faces[FaceIndex(c)];
        const char joint = JointKind(kCorners[c].letter);
        if (BoardAndSidePresent(c) && joint == 'G')
            face = 'i';
        face = StoredConnectorFace(joint, face, c == 0 || c == 2);
    }
    fValues.StoreToUnit(*unit);
    // Positions the carcass no longer has lose their fittings, which would otherwise stay in the
    // unit's list. Doing this before the mitre step leaves that step the corners still in use.
    for (const char* p = kPositions; *p; ++p)
        if (!IsActive(*p))
            RemoveRecords(*p);
    // The joint kind can have changed since the connectors were chosen, so the check made after
    // the connector dialog is repeated here. It may show a message.
    for (const Corner& c : kCorners)
        DropWhatAMitreCannotTake(c.letter);
    RemoveUnfitDowels();
}

void CBeschlaegeTab::EnableControls(bool enable)
{
    for (const Corner& c : kCorners)
        for (int id : {c.button, c.editB, c.editS, c.editG, c.copyBG, c.copyS})
            EnableItem(id, enable);
    for (const Joint& j : kJoints)
        for (int id : {j.button, j.edit, j.copy})
            EnableItem(id, enable);
    for (EckePictureDialogTabItem* item : fHotSpots)
        if (item)
            item->SetEnabled(enable);
}

void CBeschlaegeTab::UpdatePage()
{
    // Enabling everything first lets the steps below take away what does not apply. The document
    // defaults are tested last, so that their lock overrides the rest.
    EnableControls(true);
    for (int c = 0; c < 4; ++c) {
        const Corner& k = kCorners[c];
        const char joint = JointKind(k.letter);
        const bool active = IsActive(k.letter);
        ShowItem(k.editB, joint == 'B');
        ShowItem(k.editS, joint == 'S');
        ShowItem(k.editG, joint == 'G');
        ShowItem(k.copyS, joint == 'S');
        ShowItem(k.copyBG, joint == 'B' || joint == 'G');
        // A mitred corner has the fixed face 'i', so its hot-spots have nothing to toggle. The
        // pointers are null until InitDialog has run.
        for (int h = 0; h < 2; ++h)
            if (fHotSpots[2 * c + h])
                fHotSpots[2 * c + h]->SetEnabled(active && joint != 'G');
        EnableItem(k.button, active);
        EnableItem(k.label, active);
    }
    // Intermediate joints that do not apply are hidden, whereas corners stay visible and are
    // disabled.
    for (const Joint& j : kJoints) {
        const bool active = IsActive(j.letter);
        for (int id : {j.button, j.label, j.edit, j.copy})
            ShowItem(id, active);
    }
    EnableCopyButtons();
    if (UsesDocumentDefaults())
        EnableControls(false);
}

void CBeschlaegeTab::EnableCopyButtons()
{
    // Before a position has been worked on, fCurrent is 'x', which JointKind would report as 'G';
    // "l" stands in for it. Copying is offered to the corners with the same joint as the source.
    const char joint = JointKind(fCurrent == 'x' ? 'l' : fCurrent);
    for (const Corner& c : kCorners) {
        const bool same = JointKind(c.letter) == joint;
        EnableItem(c.copyBG, same);
        EnableItem(c.copyS, same);
    }
}

// Draws in three passes, so that no marker ends up beneath a corner picture and the intermediate
// joints lie on top of both.
void CBeschlaegeTab::Draw(CDC* dc)
{
    for (int c = 0; c < 4; ++c) {
        const char joint = JointKind(kCorners[c].letter);
        const int slot = FaceSlot(GetFace(kCorners[c].letter));
        DrawTransparentBitmap(dc, kOrigin, kCorners[c].picture,
                              kCornerBitmaps[c][joint == 'G' || slot < 0 ? 4 : slot]);
    }
    for (int c = 0; c < 4; ++c) {
        const char joint = JointKind(kCorners[c].letter);
        const int slot = FaceSlot(GetFace(kCorners[c].letter));
        int marker = -1;
        // A marker appears if the face suits the joint: 'o' or 'u' with 'S', 'i' or 'a' with 'B'.
        // Corner "l" with joint 'B' and face 'a' is slot 3, so bitmap 22118 goes to anchor 9317.
        // Joint 'S' with face 'i' leaves -1 and draws no marker.
        if (joint == 'G')
            marker = 2;
        else if (joint == 'S' && (slot == 0 || slot == 1))
            marker = slot;
        else if (joint == 'B' && (slot == 2 || slot == 3))
            marker = slot;
        if (marker >= 0)
            DrawTransparentBitmap(dc, kOrigin, kCorners[c].anchors[marker], kMarkerBitmaps[c][marker]);
    }
    for (int j = 0; j < 4; ++j) {
        if (!IsActive(kJoints[j].letter))
            continue;
        DrawTransparentBitmap(dc, kOrigin, kJoints[j].picture, kJointBitmaps[j][0]);
        DrawTransparentBitmap(dc, kOrigin, kJoints[j].marker, kJointBitmaps[j][1]);
        DrawTransparentBitmap(dc, kOrigin, kJoints[j].centre, kJointBitmaps[j][2]);
    }
}

void CBeschlaegeTab::RedrawCorner(int corner)
{
    // The four anchors are all redrawn because the old marker may sit on a different one from the
    // new marker.
    RedrawItem(kCorners[corner].picture, true);
    for (int id : kCorners[corner].anchors)
        RedrawItem(id, true);
}

// ---- faces ----

void CBeschlaegeTab::ToggleFace(char corner)
{
    const int c = CornerIndex(corner);
    if (c < 0)
        return;
    const char joint = JointKind(corner);
    // The face switches within its pair, 'o' with 'u' or 'i' with 'a', and does not cross over;
    // changing pairs is left to ShowValues when the joint changes. With the board or side missing
    // the face stays, but the redraw and the focus still follow.
    if (BoardAndSidePresent(c)) {
        char& face = fValues.faces[FaceIndex(c)];
        if (joint == 'G')
            face = 'i';
        else if (face == 'o' || face == 'u')
            face = face == 'o' ? 'u' : 'o';
        else if (face == 'i' || face == 'a')
            face = face == 'i' ? 'a' : 'i';
    }
    RedrawCorner(c);
    if (const int field = DistanceField(corner))
        FocusItem(field, true);
    UpdateControls();
}

// ---- the connector dialog ----

bool CBeschlaegeTab::RunConnectorDialog(VerbinderDialog& dialog) { return dialog.Run(); }

// Needs a unit and an owner; ChooseConnectors has checked both. Tells the dialog the thicknesses,
// lengths and recesses of the joint at position p.
void CBeschlaegeTab::PrepareDialog(VerbinderDialog& dialog, char p)
{
    CabinetUnit* unit = Unit();
    InsideDialogOwner* o = fOwner;
    const double depth = unit->GetDepth();
    const bool top = p == 'l' || p == 'r';
    const bool stretchers = o->HasStretchers();
    double board = 0, side = 0, length = depth, second = 0;
    const int c = CornerIndex(p);
    if (c >= 0) {
        board = BoardThickness(c);
        side = SideThickness(c);
        if (top) {
            // A depth of 560 with distances of 20 in front and 10 at the back gives a joint length
            // of 530.
            length = depth - o->GetTopDistanceFront() - o->GetTopDistanceBack();
            // Stretchers make two short joints in place of one long one: the first length is the
            // depth of the front stretcher, the second that of the back one, and 0 stands for a
            // stretcher that is absent. The thinner of the two sets the board thickness.
            if (stretchers) {
                board = std::min(o->GetFrontStretcherThickness(), o->GetBackStretcherThickness());
                length = o->HasFrontStretcher() ? o->GetFrontStretcherDepth() : 0;
                second = o->HasBackStretcher() ? o->GetBackStretcherDepth() : 0;
            }
        } else {
            length = depth - o->GetBottomDistanceFront() - o->GetBottomDistanceBack();
        }
    } else {
        board = side = IntermediateThickness(p);
    }
    const bool allowance = unit->TakesBackDepthAllowance(top);
    const double back = (top ? o->GetTopDistanceBack() : o->GetBottomDistanceBack()) +
                        (allowance ? unit->GetBackDepthAllowance() : 0.0);
    dialog.SetFirstThickness(board);
    dialog.SetSecondThickness(side);
    dialog.SetJointKind(JointKind(p));
    dialog.SetJointLength(length);
    dialog.SetSecondJointLength(second);
    dialog.SetRecessFront(top ? o->GetTopDistanceFront() : o->GetBottomDistanceFront());
    dialog.SetRecessBack(back);
    dialog.SetDowelReserve(unit->GetResidualThickness());
    dialog.SetDowelSecondValue(DistanceValue(p));
    dialog.SetDowelThickness(EntryThickness(p));
}

bool CBeschlaegeTab::ChooseConnectors(char p)
{
    CabinetUnit* unit = Unit();
    FittingList* list = Fittings();
    if (!unit || !list || !fOwner)
        return false;
    // Taken before the dialog runs, because the dialog changes the list itself and the old
    // connector could not be found afterwards.
    const TXString previous = FirstConnectorOrder(p);
    VerbinderTabView connectors(unit, list, nullptr, kCodeBOXX, p, kConnectorKind, JointKind(p));
    DuebelTabView dowels(unit, list, nullptr, kCodeBOXX, p, kConnectorKind);
    connectors.SetCarcassOutline(fOutline);
    VerbinderKFAFilter filter;
    connectors.SetFilter(&filter);
    VerbinderDialog dialog(unit, &connectors, &dowels);
    PrepareDialog(dialog, p);
    const bool ok = RunConnectorDialog(dialog);
    // Before RefreshPosition, so that the label shows what is left. The corner test is needed
    // because JointKind answers 'G' for intermediate joints too.
    if (ok && CornerIndex(p) >= 0)
        DropWhatAMitreCannotTake(p);
    // Set after a cancelled dialog as well, so the position becomes the source for copies either
    // way.
    fCurrent = p;
    RefreshPosition(p, previous);
    UpdateControls();
    OnValueChanged();
    if (ok && CornerIndex(p) >= 0) {
        bool othersEmpty = true;
        for (const Corner& c : kCorners)
            if (c.letter != p && HasRecords(c.letter))
                othersEmpty = false;
        // The first corner to be fitted passes its connectors on to the other three where they
        // match. Once another corner has records nothing is spread. The loop includes p itself,
        // which CopyIfCompatible turns away while it has records.
        if (othersEmpty)
            for (char to : {'L', 'l', 'r', 'R'})
                CopyIfCompatible(p, to);
    }
    return ok;
}

// ---- copies ----

void CBeschlaegeTab::CopyIfCompatible(char from, char to)
{
    FittingList* list = Fittings();
    CabinetUnit* unit = Unit();
    // Refuses silently unless the target is empty, has the same joint kind and exactly the same
    // housing thickness: 19 against 16 copies nothing.
    if (!list || !unit || HasRecords(to) || JointKind(from) != JointKind(to) ||
        HousingThickness(from) != HousingThickness(to))
        return;
    // Thickness and distance are those of the target, since the copies are to sit there.
    list->CopyMatchingToSide(kCodeBOXX, FittingList::kAnyId, from, to, EntryThickness(to),
                             unit->GetResidualThickness(), DistanceValue(to));
    // The empty order makes the copied connector count as new, so its reference dimension, if it
    // has one, goes into the target's distance field.
    RefreshPosition(to, TXString());
}

void CBeschlaegeTab::CopyLastUsedTo(char to)
{
    // Kept in a local because writing the target's distance below can trigger its change handler,
    // which makes the target the current position.
    const char from = fCurrent;
    if (from != to && from != 'x') {
        // CopyIfCompatible refuses a target that has records, so it is emptied first. If the two
        // do not match, the target stays empty.
        RemoveRecords(to);
        CopyIfCompatible(from, to);
        // The source's distance replaces the one RefreshPosition may have put in the target's
        // field. ReadControls then carries it into fValues.
        const double value = DistanceValue(from);
        if (const int field = DistanceField(to))
            SetItemDimensionOrDash(field, value);
        ReadControls();
    }
    // Copying from a position without fittings clears the target.
    if (!HasRecords(from))
        RemoveRecords(to);
}

void CBeschlaegeTab::DropWhatAMitreCannotTake(char corner)
{
    // A mitred corner is glued: its pins and a cam whose bolt goes into one board have nothing to be drilled
    // into, so they would be listed and never drilled.
    FittingList* list = Fittings();
    // The removal takes place inside this condition, and its place at the end matters: it is
    // reached with a list and a 'G' joint, and a count of 0 returns without a message. Callers
    // pass corners, as other letters also answer 'G'.
    if (!list || JointKind(corner) != 'G' || list->RemoveFittingsUnfitForMitre(corner) == 0)
        return;
    RefreshPosition(corner, TXString());
    ShowInformAlert(GetMessageString(kMsgMitreDropsFittings), GetMessageString(kMsgMitreDropsFittingsAdvice));
}

// Drops dowels that the present boards can no longer take, for instance after a thickness has
// changed. It works without a message.
void CBeschlaegeTab::RemoveUnfitDowels()
{
    FittingList* list = Fittings();
    CabinetUnit* unit = Unit();
    if (!list || !unit)
        return;
    for (const char* p = kPositions; *p; ++p) {
        const FittingRecord* dowel = list->FindOfKind(kCodeBOXX, FittingList::kAnyId, *p, kDowelKind);
        if (!dowel)
            continue;
        // The check fills in both values, but here its yes or no is what counts.
        double offset = 0, centre = 0;
        if (FittingList::CheckWoodenPinFits(*dowel, EntryThickness(*p), offset, centre, unit->GetResidualThickness()))
            continue;
        // The article is copied out first because the removal takes away the record that dowel
        // points to.
        const TXString article = dowel->GetArticleId();
        list->RemoveByText(kCodeBOXX, kCarcassId, kDowelKind, *p, article.c_str());
    }
}

void CBeschlaegeTab::OnStretcherToggled(int oldState, int newState, int otherState)
{
    if (StretcherToggleClearsTopCorners(oldState, newState, otherState)) {
        // The bottom corners keep their fittings, as the stretchers concern the top.
        RemoveRecords('l');
        RemoveRecords('r');
    }
}

// ---- presets ----

void CBeschlaegeTab::ReadPreferences(LWFileReader& reader)
{
    // The distances and faces are read even when there is no list to take the preset's fittings.
    fValues.Read(reader);
    if (FittingList* list = Fittings()) {
        // Every record of the eight positions, not the cams alone: a bolt, socket, cap or dowel the preset does
        // not name would stay counted with nothing to drill it.
        list->RemoveCarcassSideFittings();
        VerbinderPresetLoader(reader, *list).LoadCarcass();
        BolzenPresetLoader(reader, *list).Load();
        MuffenPresetLoader(reader, *list).Load();
        AbdeckkappenPresetLoader(reader, *list).LoadFourCorners();
        DuebelPresetLoader(reader, *list).LoadCarcass();
        // Articles that cannot be completed stay as they are, unreported.
        std::vector<SupplierFailure> unresolved;
        // After the loaders, so that the records of every one of them are covered.
        Unit()->GetFittings()->FillMissingSuppliers(unresolved);
    }
    for (int c = 0; c < 4; ++c)
        RedrawCorner(c);
    // Also fits the preset to this carcass: corners it left without connectors get default
    // distances, faces are matched to the joints, and dowels too long for the boards go.
    ShowValues();
    UpdateControls();
}

void CBeschlaegeTab::WritePreferences(LWFileWriter& writer)
{
    // Brings typed distances into fValues, so that the preset holds what the page shows and not
    // what was last loaded.
    ReadControls();
    fValues.Write(writer);
    if (FittingList* list = Fittings()) {
        VerbinderPresetSaver(writer, *list).Save();
        DuebelPresetSaver(writer, *list).Save();
        BolzenPresetSaver(writer, *list).Save();
        MuffenPresetSaver(writer, *list).Save();
        AbdeckkappenPresetSaver(writer, *list).Save();
    }
}
