/*
 * Runs the page that places fittings on ten joints of a unit's back: the four edges of the back
 * panel and three edges each of the top and bottom nailer. Heights and position letters live in
 * the page's arrays: LoadFromCabinet or ReadPreferences fills them, ShowValues shows the heights,
 * ReadControls takes typed heights back and StoreValues writes both to the back record. The
 * fitting records are edited directly in the unit's list, so choosing, copying and removing take
 * effect before StoreValues runs. One position index ties the arrays and tables together, while
 * side and id find the records. UpdatePage applies the back kind, depths and recesses to the
 * controls.
 */
#include "unitdialogs/back/CBackBoringTab.h"

#include <span>
#include <vector>

#include "core/files/FolderFiles.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "model/unit/FittingList.h"
#include "fittings/hardware/SuspensionBracketFit.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/BackFittingsPresets.h"
#include "model/unit/BackModel.h"
#include "unitdialogs/back/CBackTab.h"

namespace {

enum : int16_t {
    kStrNailers = 19396, kStrSuspensionGroup = 23509, kStrBackFile = 20655, kStrNailersNoBrackets = 32001,
    kStrNoBrackets = 24004,
};
constexpr int kIconFitting = 12051, kIconCopy = 12019;
// In the row order of kPositions, because InitDialog pairs both by the same index.
constexpr int kHelpFitting[10] = {351, 352, 353, 350, 362, 363, 361, 359, 360, 358};
constexpr int kHelpLabel = 357, kHelpHeight = 355, kHelpCopy = 354, kHelpPicture = 356, kHelpSuspension = 23510,
              kHelpSuspensionText = 24032;
// The page looks up, copies and removes its records under this tag; id and side then narrow the
// match to one position.
constexpr uint32_t kCodeBack = MakeTag('B', 'A', 'C', 'K');
// The kind whose order number, height, quantity and positions the page follows. Kind 16 is handled
// separately, as the dowels, in PrepareConnectorDialog.
constexpr int16_t kKindConnector = 0;
// Means "no height found": ChooseFittings sets it before DescribeMatching and keeps the typed
// height if it is still there afterwards. Zero could not serve, since it can be a real height, and
// neither could just any negative number.
constexpr double kNoZValue = -99999;

// Per position and variant: the control drawn for the letter 'i' with its arrow, then that for 'a'.
struct Arrows {
    int iControl, iBitmap, aControl, aBitmap;
};
// The first index is the position, the second is 0 for variant A and 1 for variant B. Variant A is
// a back panel of a kind other than 4, or a nailer that overlaps its board; Draw makes that
// choice.
constexpr Arrows kArrows[10][2] = {
    {{9312, 22117, 9304, 22118}, {9359, 22116, 9358, 22115}},
    {{9339, 22118, 9331, 22117}, {9371, 22122, 9370, 22121}},
    {{9330, 22122, 9329, 22121}, {9369, 22118, 9368, 22117}},
    {{9357, 22121, 9356, 22122}, {9377, 22120, 9376, 22119}},
    {{9315, 22117, 9314, 22118}, {9361, 22116, 9360, 22115}},
    {{9342, 22118, 9341, 22117}, {9373, 22122, 9372, 22121}},
    {{9326, 22122, 9325, 22121}, {9365, 22118, 9364, 22117}},
    {{9324, 22119, 9323, 22120}, {9362, 22116, 9363, 22115}},
    {{9354, 22120, 9353, 22119}, {9374, 22122, 9375, 22121}},
    {{9328, 22121, 9327, 22122}, {9367, 22120, 9366, 22119}},
};
// Position pictures: 'i' in variant A, 'a' in A, 'i' in B, 'a' in B.
constexpr int kPictureBitmaps[10][4] = {
    {31203, 31204, 31214, 31213}, {31205, 31206, 31212, 31211}, {31208, 31207, 31217, 31218},
    {31209, 31210, 31216, 31215}, {31392, 31393, 31395, 31397}, {31391, 31390, 31394, 31396},
    {31407, 31406, 31409, 31408}, {31392, 31393, 31395, 31397}, {31391, 31390, 31394, 31396},
    {31410, 31411, 31413, 31412},
};

// Preset keys of the back panel's positions (sides left, right, top, bottom) and of the nailers'.
constexpr const char* kBackSuffixes[4] = {"Left", "Right", "Top", "Bottom"};
// The value's name replaces %s: index 0 with "ZMeasure" gives "NTConnectorZMeasureLeft". The order
// must follow the positions from kTopNailerLeft on, because the preset methods add the index to
// that position. The results are keys in saved presets, so a renamed key makes existing presets
// fall back to the defaults.
constexpr const char* kNailerSuffixes[6] = {"NTConnector%sLeft", "NTConnector%sRight", "NTConnector%sTop",
                                            "NBConnector%sLeft", "NBConnector%sRight", "NBConnector%sBottom"};

using P = CBackBoringTab::Position;

// Relies on the four back panel positions coming first in the enumeration, before the nailers.
bool IsBackPanel(P p) { return p <= P::kBackBottom; }

// Turns an unknown letter from a record or preset into 'i'. Draw skips other letters and
// TogglePosition cannot flip them, so such a position would have no picture and no response to a
// click.
char NormalLetter(char letter) { return letter == 'a' || letter == 'i' ? letter : 'i'; }

TXString NailerKey(int index, const char* what)
{
    return TXString::Formatted(kNailerSuffixes[index], what);
}

}  // namespace

// The rows must stay in the order of Position, since the index also addresses fHeights, fLetters,
// kArrows, kPictureBitmaps and kHelpFitting. A side letter alone does not identify a position: 'n'
// occurs for the back panel (-5), the top nailer (-7) and the bottom nailer (-8), so lookups need
// side and id together.
const CBackBoringTab::PositionInfo CBackBoringTab::kPositions[kPositionCount] = {
    {'n', -5, 1, 6868, 10503, 6426, 6431, 7319, 7340, 10127},
    {'o', -5, 2, 6875, 10516, 6428, 6433, 7331, 7347, 10132},
    {'t', -5, 3, 6872, 10514, 6427, 6432, 7329, 7346, 10131},
    {'b', -5, 4, 6876, 10518, 6430, 6434, 7338, 7350, 10133},
    {'n', -7, 1, 6873, 10506, 6411, 6417, 7321, 7341, 9927},
    {'o', -7, 2, 6874, 10509, 6414, 6420, 7334, 7348, 9929},
    {'t', -7, 3, 6869, 10508, 6413, 6419, 7326, 7343, 10128},
    {'n', -8, 1, 6877, 10507, 6412, 6418, 7324, 7342, 9928},
    {'o', -8, 2, 6878, 10510, 6415, 6421, 7336, 7349, 9930},
    {'b', -8, 4, 6870, 10511, 6416, 6422, 7327, 7344, 10129},
};

// ---------------------------------------------------------------------------------------------
// Position pictures

VerbinderPosPictureDialogTabItem::VerbinderPosPictureDialogTabItem(CBackBoringTab* page, int32_t pictureId)
    : PictureDialogTabItem(page, pictureId), fPage(page)
{
}

// These classes differ only in the position they toggle. InitDialog has to pair each class with
// the picture of the same position, or a click would change a joint other than the one pictured.
void VerbinderPosLeftPictureDialogTabItem::OnClick() { fPage->TogglePosition(P::kBackLeft); }
void VerbinderPosRightPictureDialogTabItem::OnClick() { fPage->TogglePosition(P::kBackRight); }
void VerbinderPosTopPictureDialogTabItem::OnClick() { fPage->TogglePosition(P::kBackTop); }
void VerbinderPosBottomPictureDialogTabItem::OnClick() { fPage->TogglePosition(P::kBackBottom); }
void VerbinderNailerPosLeftTopPictureDialogTabItem::OnClick() { fPage->TogglePosition(P::kTopNailerLeft); }
void VerbinderNailerPosRightTopPictureDialogTabItem::OnClick() { fPage->TogglePosition(P::kTopNailerRight); }
void VerbinderNailerPosTopPictureDialogTabItem::OnClick() { fPage->TogglePosition(P::kTopNailerTop); }
void VerbinderNailerPosLeftBottomPictureDialogTabItem::OnClick() { fPage->TogglePosition(P::kBottomNailerLeft); }
void VerbinderNailerPosRightBottomPictureDialogTabItem::OnClick() { fPage->TogglePosition(P::kBottomNailerRight); }
void VerbinderNailerPosBottomPictureDialogTabItem::OnClick() { fPage->TogglePosition(P::kBottomNailerBottom); }

// ---------------------------------------------------------------------------------------------
// Page

CBackBoringTab::CBackBoringTab(BackDialogNew* dialog) : CBackDialogTab(kTemplate, dialog)
{
    // Starting values that remain when the unit has no back model, because LoadFromCabinet then
    // returns without touching the arrays.
    for (int p = 0; p < kPositionCount; ++p) {
        fHeights[p] = 6.0;
        fLetters[p] = 'i';
    }
    if (CabinetUnit* unit = Unit())
        fKind = fReadKind = unit->GetBackKind();
    BeginMessageMap();
    for (int p = 0; p < kPositionCount; ++p) {
        const PositionInfo& info = kPositions[p];
        // A copy made inside the loop, so that each handler captures its own position and not the
        // running index.
        const Position position = Position(p);
        OnCommandId(info.button, ui::BN_CLICKED, [this, position] { ChooseFittings(position); });
        for (int copy : {info.copyA, info.copyB})
            OnCommandId(copy, ui::BN_CLICKED, [this, position] { CopyLastFitting(position); });
        // Only the back panel edits react to losing the focus. OnHeightLeft depends on this, as it
        // remembers the height under the back panel's id. Nailer heights are picked up by the next
        // ReadControls.
        if (IsBackPanel(position))
            for (int edit : {info.editA, info.editB})
                OnCommandId(edit, ui::EN_KILLFOCUS, [this, position] { OnHeightLeft(position); });
    }
    OnCommandId(kSuspensionButton, ui::BN_CLICKED, [this] { OnSuspensionBrackets(); });
    LoadFromCabinet(Unit());
}

CBackBoringTab::~CBackBoringTab() = default;

CabinetUnit* CBackBoringTab::Unit() const { return fBackDialog ? fBackDialog->GetCabinetUnit() : nullptr; }

// Hands out the unit's own list, not a copy, so a change made through it is in the unit at once.
// The result is null without a unit or without fittings, and callers have to check for that.
FittingList* CBackBoringTab::Fittings() const
{
    CabinetUnit* unit = Unit();
    return unit && unit->GetFittings() ? &unit->GetFittings()->GetList() : nullptr;
}

void CBackBoringTab::LoadFromCabinet(CabinetUnit* unit)
{
    BackModel* model = unit ? unit->GetBackModel() : nullptr;
    if (!model)
        return;
    const BackRecord& record = *model->GetRecord();
    for (int p = 0; p < kPositionCount; ++p) {
        const PositionInfo& info = kPositions[p];
        // Back panel and nailer values sit in separate parts of the record. A nailer also needs
        // the top flag, because the left and right entries have the same numbers on both nailers.
        if (info.id == kBackPanelId) {
            fLetters[p] = NormalLetter(record.GetConnectorPosition(info.entry));
            fHeights[p] = record.GetConnectorZMeasure(info.entry);
        } else {
            const bool top = info.id == kTopNailerId;
            fLetters[p] = NormalLetter(record.GetNailerPosition(top, info.entry));
            fHeights[p] = record.GetNailerZMeasure(top, info.entry);
        }
    }
}

bool CBackBoringTab::InitDialog()
{
    // Keeps OnHeightLeft quiet while the controls are filled and the focus is set below; a focus
    // change would otherwise count as the user leaving an edit.
    fInitialising = true;
    SetItemTextById(kStrNailers, kNailerTitle);
    SetItemTextById(kStrSuspensionGroup, kSuspensionGroup);

    // The ten hot-spots, in the order of the positions.
    fItems[P::kBackLeft] = new VerbinderPosLeftPictureDialogTabItem(this, kPositions[P::kBackLeft].picture);
    fItems[P::kBackRight] = new VerbinderPosRightPictureDialogTabItem(this, kPositions[P::kBackRight].picture);
    fItems[P::kBackTop] = new VerbinderPosTopPictureDialogTabItem(this, kPositions[P::kBackTop].picture);
    fItems[P::kBackBottom] = new VerbinderPosBottomPictureDialogTabItem(this, kPositions[P::kBackBottom].picture);
    fItems[P::kTopNailerLeft] =
        new VerbinderNailerPosLeftTopPictureDialogTabItem(this, kPositions[P::kTopNailerLeft].picture);
    fItems[P::kTopNailerRight] =
        new VerbinderNailerPosRightTopPictureDialogTabItem(this, kPositions[P::kTopNailerRight].picture);
    fItems[P::kTopNailerTop] = new VerbinderNailerPosTopPictureDialogTabItem(this, kPositions[P::kTopNailerTop].picture);
    fItems[P::kBottomNailerLeft] =
        new VerbinderNailerPosLeftBottomPictureDialogTabItem(this, kPositions[P::kBottomNailerLeft].picture);
    fItems[P::kBottomNailerRight] =
        new VerbinderNailerPosRightBottomPictureDialogTabItem(this, kPositions[P::kBottomNailerRight].picture);
    fItems[P::kBottomNailerBottom] =
        new VerbinderNailerPosBottomPictureDialogTabItem(this, kPositions[P::kBottomNailerBottom].picture);
    for (PictureItem* item : fItems)
        AddPictureItem(item);
    // Three buttons per position take the indexes 0 to 29, and the suspension button after the
    // loop takes 30. fButtons therefore needs 31 entries, and three more for a new position.
    int button = 0;
    for (const PositionInfo& info : kPositions) {
        AttachIconButton(fButtons[button++], info.button, kIconFitting);
        AttachIconButton(fButtons[button++], info.copyA, kIconCopy);
        AttachIconButton(fButtons[button++], info.copyB, kIconCopy);
    }
    AttachIconButton(fButtons[button], kSuspensionButton, kIconFitting);
    // These are arrow controls: 9370 and 9371 belong to the back's right edge in variant B, 9329
    // and 9330 to its top edge in variant A.
    if (fNoLastFitting) {
        MoveItemBy(9370, 0, 3);
        MoveItemBy(9371, 0, 3);
        MoveItemBy(9329, 0, 1);
        MoveItemBy(9330, 0, 1);
    }

    SetHelpTextItem(-1, 1400);
    for (int p = 0; p < kPositionCount; ++p) {
        const PositionInfo& info = kPositions[p];
        AddHelpItem(info.button, kHelpFitting[p], -1, false);
        AddHelpItem(info.label, kHelpLabel, -1, false);
        for (int id : {info.editA, info.editB})
            AddHelpItem(id, kHelpHeight, -1, false);
        for (int id : {info.copyA, info.copyB})
            AddHelpItem(id, kHelpCopy, -1, false);
        AddHelpItem(info.picture, kHelpPicture, -1, true);
    }
    AddHelpItem(kSuspensionButton, kHelpSuspension, -1, false);
    AddHelpItem(kSuspensionText, kHelpSuspensionText, -1, false);

    // The minimum overlap of a screw comes from the default favourite.
    LWDefaultsReader favorite(GetNameString(kStrBackFile), true);
    // Has to come before RemoveImpossibleFittings, which compares the boards with this overlap
    // through IsEdgeConnectable. If the favourite cannot be loaded, fMinOverlap keeps the value it
    // had.
    if (favorite.IsLoaded())
        fMinOverlap = favorite.GetDimensionDefault("SchraubenMinAufschlag", 6.0);

    RemoveImpossibleFittings();
    RedrawArrows();
    RefreshBackKind();
    // In kind 4 the page shows editB and hides editA, so the focus has to go to the visible one.
    FocusItem(fKind == 4 ? kPositions[P::kBackLeft].editB : kPositions[P::kBackLeft].editA, true);
    fInitialising = false;
    return false;
}

// ---- conditions ----

double CBackBoringTab::BoardThickness(char side) const
{
    const CabinetUnit* unit = Unit();
    if (!unit)
        return 0;
    // Side letters as used throughout the page: 't' top, 'b' bottom, 'n' left, 'o' right.
    switch (side) {
    case 't': return unit->GetTopBoardThickness();
    case 'b': return unit->GetBottomBoardThickness();
    case 'n': return unit->GetLeftSideThickness();
    case 'o': return unit->GetRightSideThickness();
    default: return 0;
    }
}

double CBackBoringTab::BackDepth(char side) const
{
    if (!fBackDialog)
        return 0;
    switch (side) {
    case 't': return fBackDialog->GetTopDepth();
    case 'b': return fBackDialog->GetBottomDepth();
    case 'n': return fBackDialog->GetLeftDepth();
    case 'o': return fBackDialog->GetRightDepth();
    default: return 0;
    }
}

// Tells whether enough material is left at an edge for a screw: at least fMinOverlap, measured
// either on the board beside the rebate (t - d) or on the depth itself (d), depending on the back
// kind.
bool CBackBoringTab::IsEdgeConnectable(Position position) const
{
    const char side = kPositions[position].side;
    const double d = BackDepth(side), t = BoardThickness(side), m = fMinOverlap;
    const bool leftOrRight = side == 'n' || side == 'o';
    // Only top and bottom can be captured; for left and right this stays false and leftOrRight
    // decides.
    bool captured = false;
    if (fBackDialog && side == 't')
        captured = fBackDialog->IsTopCaptured();
    if (fBackDialog && side == 'b')
        captured = fBackDialog->IsBottomCaptured();
    switch (fKind) {
    // Kind 4 needs the full board thickness and accepts no depth, so even a small positive depth
    // rules the edge out.
    case 4: return t >= m && d <= 0;
    // With an overlap of 6, a board of 19 and a depth of 10 leave 9 and pass, while a depth of 14
    // leaves 5 and fails.
    case 1: return t - d >= m;
    case 3:
    // These kinds take connectors at top and bottom only, and there only when the edge is not
    // captured.
    case 7: return !leftOrRight && !captured && t - d >= m;
    // Captured edges and the two sides need the depth itself to reach the overlap, other edges the
    // rest of the board. With a board of 16, a depth of 12 and an overlap of 6, a captured top
    // passes with 12, but an uncaptured one fails with 4.
    default: return captured || leftOrRight ? d >= m : t - d >= m;
    }
}

// Asks whether there is a board to screw into; whether its thickness suffices is left to
// IsEdgeConnectable. Callers need both answers.
bool CBackBoringTab::EdgeExists(Position position) const
{
    const CabinetUnit* unit = Unit();
    if (!unit)
        return false;
    switch (kPositions[position].side) {
    case 'n': return unit->HasLeftSide();
    case 'o': return unit->HasRightSide();
    case 't':
        // A back traverse stands in for a missing top board, but only if it is not rotated and
        // lies flush with the back, with a recess of exactly 0.
        return unit->HasTopBoard() ||
               (unit->HasBackTraverse() && !unit->IsBackTraverseRotated() && unit->GetBackTraverseRecessBack() == 0);
    case 'b': return unit->HasBottomBoard();
    default: return false;
    }
}

// Decides for the nailers as a whole. Kind 1 rules their connectors out, kind 2 needs a setback
// and kind 7 a recess distance greater than 0; other kinds have no such condition.
bool CBackBoringTab::AreNailerConnectorsAllowed() const
{
    if (!fBackDialog)
        return false;
    switch (fBackDialog->GetBackKind()) {
    case 1: return false;
    case 2: return fBackDialog->GetSetback() > 0;
    case 7: return fBackDialog->GetRecessDistance() > 0;
    default: return true;
    }
}

// A nailer can be joined at an edge only if it reaches the board there. A recess of 0 touches it
// and a negative one runs over it, while a recess of 2 leaves a gap and makes the position
// unavailable. Back panel positions get false.
bool CBackBoringTab::IsNailerPositionAvailable(Position position) const
{
    if (!fBackDialog || IsBackPanel(position) || !AreNailerConnectorsAllowed())
        return false;
    const BackDialogNew& d = *fBackDialog;
    switch (position) {
    case P::kTopNailerLeft: return d.HasTopNailer() && d.GetTopNailerRecessLeft() <= 0;
    case P::kTopNailerRight: return d.HasTopNailer() && d.GetTopNailerRecessRight() <= 0;
    case P::kTopNailerTop: return d.HasTopNailer() && d.GetTopNailerRecessTop() <= 0;
    case P::kBottomNailerLeft: return d.HasBottomNailer() && d.GetBottomNailerRecessLeft() <= 0;
    case P::kBottomNailerRight: return d.HasBottomNailer() && d.GetBottomNailerRecessRight() <= 0;
    case P::kBottomNailerBottom: return d.HasBottomNailer() && d.GetBottomNailerRecessBottom() <= 0;
    default: return false;
    }
}

// Chooses the nailer's variant: true when it lies over the board, which needs a negative recess at
// the back and at the end in question. EditOf, UpdatePage, Draw and PrepareConnectorDialog all ask
// here, so edit, picture and thicknesses agree.
bool CBackBoringTab::UsesOverlapLayout(Position position) const
{
    if (!fBackDialog || IsBackPanel(position))
        return false;
    const BackDialogNew& d = *fBackDialog;
    const CabinetUnit* unit = Unit();
    // The nailer's outer edge: it overlaps the board when the interior's distance from the back allows.
    auto endEdge = [](double distanceBack, double recessEnd, double recessBack) {
        // With a positive distance the recess at the back no longer matters: a recess of -5 at the
        // end is enough for an overlap.
        if (distanceBack > 0)
            return recessEnd < 0;
        if (distanceBack < 0)
            return false;
        // At distance 0 both recesses must be negative: -5 at the end with 0 at the back is no
        // overlap.
        return recessBack < 0 && recessEnd < 0;
    };
    switch (position) {
    case P::kTopNailerLeft: return d.GetTopNailerRecessBack() < 0 && d.GetTopNailerRecessLeft() < 0;
    case P::kTopNailerRight: return d.GetTopNailerRecessBack() < 0 && d.GetTopNailerRecessRight() < 0;
    case P::kTopNailerTop:
        return endEdge(unit ? unit->GetTopDistanceBack() : 0, d.GetTopNailerRecessTop(), d.GetTopNailerRecessBack());
    case P::kBottomNailerLeft: return d.GetBottomNailerRecessBack() < 0 && d.GetBottomNailerRecessLeft() < 0;
    case P::kBottomNailerRight: return d.GetBottomNailerRecessBack() < 0 && d.GetBottomNailerRecessRight() < 0;
    case P::kBottomNailerBottom:
        return endEdge(unit ? unit->GetBottomDistanceBack() : 0, d.GetBottomNailerRecessBottom(),
                       d.GetBottomNailerRecessBack());
    default: return false;
    }
}

bool CBackBoringTab::AllowsBackConnectors() const
{
    const CabinetUnit* unit = Unit();
    // Without a unit nothing speaks against connectors, so the answer is true.
    return !unit || unit->IsSimpleOutline(fBackDialog ? fBackDialog->GetOutline() : nullptr);
}

// A front without a division, model or root node counts as having no dividers. UpdatePage applies
// this condition to the back panel's edges, not to the nailers.
bool CBackBoringTab::FrontHasNoDividers() const
{
    CabinetUnit* unit = Unit();
    if (!unit || !unit->HasFrontDivision())
        return true;
    const FrontAufteilungModel* model = unit->GetFrontAufteilungModel();
    const FrontNode* root = model ? model->GetRootNode() : nullptr;
    return !root || root->CountDividers() == 0;
}

bool CBackBoringTab::HasBackConnectorKind() const
{
    // The kinds whose back panel can carry connectors. For any other kind UpdatePage disables the
    // four edges and StoreValues removes their records.
    return fKind == 1 || fKind == 2 || fKind == 3 || fKind == 4 || fKind == 7;
}

void CBackBoringTab::RefreshBackKind()
{
    if (fBackDialog)
        fKind = fBackDialog->GetBackKind();
}

// Refreshes fKind first, then compares it with the kind at the last ReadControls. The answer stays
// true until ReadControls runs again, since nothing here updates fReadKind.
bool CBackBoringTab::BackKindChanged()
{
    RefreshBackKind();
    return fKind != fReadKind;
}

// ---- records ----

bool CBackBoringTab::HasRecordAt(int32_t id, char side) const
{
    const FittingList* list = Fittings();
    return list && list->HasMatching(kCodeBack, id, side);
}

// Stricter than HasRecordAt: a position holding only other fittings, such as dowels, gives false.
bool CBackBoringTab::HasConnectorAt(Position position) const
{
    FittingList* list = Fittings();
    if (!list)
        return false;
    const PositionInfo& info = kPositions[position];
    const int16_t n = list->CountMatching(kCodeBack, info.id, info.side);
    for (int16_t i = 0; i < n; ++i) {
        const FittingRecord* r = list->FindNth(kCodeBack, info.id, i, info.side);
        if (r && r->GetFittingKind() == kKindConnector)
            return true;
    }
    return false;
}

void CBackBoringTab::RemovePositionFittings(Position position)
{
    if (FittingList* list = Fittings())
        list->RemoveMatching(kCodeBack, kPositions[position].id, kPositions[position].side);
}

void CBackBoringTab::ClearAllFittings()
{
    for (int p = 0; p < kPositionCount; ++p)
        RemovePositionFittings(Position(p));
}

// Deletes from the unit's list what the present back no longer permits. Depths and recesses come
// from the dialog's pages, so it runs again whenever values are shown or stored. The edges'
// heights and letters are kept.
void CBackBoringTab::RemoveImpossibleFittings()
{
    for (Position p : {P::kBackLeft, P::kBackRight, P::kBackTop, P::kBackBottom})
        if (!EdgeExists(p) || !IsEdgeConnectable(p))
            RemovePositionFittings(p);
    for (const int32_t id : {kTopNailerId, kBottomNailerId}) {
        // With no record on any side of this nailer, its three positions need no check.
        if (!HasRecordAt(id, FittingList::kAnySide))
            continue;
        for (int p = P::kTopNailerLeft; p < kPositionCount; ++p)
            if (kPositions[p].id == id && !IsNailerPositionAvailable(Position(p)))
                RemovePositionFittings(Position(p));
    }
}

void CBackBoringTab::ShowFittingLabels()
{
    FittingList* list = Fittings();
    for (const PositionInfo& info : kPositions) {
        TXString text;
        // DescribeMatching wants a variable for the height it finds; only the text is used here,
        // so typed heights stay as they are.
        double reference = kNoZValue;
        if (list)
            list->DescribeMatching(text, kCodeBack, info.id, info.side, reference);
        else
            text = GetDialogControlString(19946);
        SetItemText(info.label, text);
    }
}

// ---- values ----

int CBackBoringTab::EditOf(Position position) const
{
    // The two variants mean different things for the two groups: the back panel uses editB in kind
    // 4, a nailer uses editB when it does not overlap. The result is the edit UpdatePage shows,
    // which makes it the one to read from.
    const PositionInfo& info = kPositions[position];
    if (IsBackPanel(position))
        return fKind == 4 ? info.editB : info.editA;
    return UsesOverlapLayout(position) ? info.editA : info.editB;
}

void CBackBoringTab::ShowBackHeights()
{
    // Both variants: the kind may change before the page reads them again. Plain lengths: a
    // free-standing back's height below the face is negative.
    UpdatingGuard guard(this);
    for (Position p : {P::kBackLeft, P::kBackRight, P::kBackTop, P::kBackBottom}) {
        SetEditReal(kPositions[p].editA, fHeights[p], true);
        SetEditReal(kPositions[p].editB, fHeights[p], true);
    }
}

void CBackBoringTab::ShowValues()
{
    RefreshBackKind();
    // Must come before the labels are written, or they would still describe records that are then
    // removed.
    RemoveImpossibleFittings();
    ShowFittingLabels();
    ShowBackHeights();
    {
        UpdatingGuard guard(this);
        for (int p = P::kTopNailerLeft; p < kPositionCount; ++p) {
            SetEditReal(kPositions[p].editA, fHeights[p], true);
            SetEditReal(kPositions[p].editB, fHeights[p], true);
        }
    }
    ShowSuspensionText();
}

// Takes the ten heights from the edits that belong to the current layout. Letters have no edit and
// change only in the page's array.
void CBackBoringTab::ReadControls()
{
    for (int p = 0; p < kPositionCount; ++p)
        fHeights[p] = GetEditReal(EditOf(Position(p)));
    // Notes which kind these heights belong to, so that BackKindChanged can tell when they no
    // longer fit.
    fReadKind = fKind;
}

// Writes the arrays as they stand and does not look at the edits, so ReadControls has to run first
// if the user may have typed something.
void CBackBoringTab::StoreValues()
{
    CabinetUnit* unit = Unit();
    if (BackModel* model = unit ? unit->GetBackModel() : nullptr) {
        BackRecord& record = *model->GetRecord();
        for (int p = 0; p < kPositionCount; ++p) {
            const PositionInfo& info = kPositions[p];
            if (info.id == kBackPanelId) {
                record.SetConnectorPosition(info.entry, fLetters[p]);
                record.SetConnectorZMeasure(info.entry, fHeights[p]);
            } else {
                const bool top = info.id == kTopNailerId;
                record.SetNailerPosition(top, info.entry, fLetters[p]);
                record.SetNailerZMeasure(top, info.entry, fHeights[p]);
            }
        }
    }
    RefreshBackKind();
    // Clears the four edges even where board and depth would allow a screw, because
    // IsEdgeConnectable also has an answer for kinds that carry no connectors.
    if (!HasBackConnectorKind())
        for (Position p : {P::kBackLeft, P::kBackRight, P::kBackTop, P::kBackBottom})
            RemovePositionFittings(p);
    RemoveImpossibleFittings();
}

// Works out new default heights after a change of kind. Top and bottom are set first from the
// depth, then the switch replaces what the kind measures differently. Kinds outside the switch
// leave left and right unchanged.
void CBackBoringTab::ResetHeightsToRebates()
{
    // A connector sits in the middle of what the rebate or groove leaves of the board, 6 without a depth.
    if (!fBackDialog)
        return;
    RefreshBackKind();
    const BackDialogNew& d = *fBackDialog;
    const double top = d.GetTopDepth(), bottom = d.GetBottomDepth();
    // A depth of 10 gives 5; a depth of 0 gives 6, not a connector on the very edge.
    fHeights[P::kBackTop] = top != 0 ? top / 2 : 6.0;
    fHeights[P::kBackBottom] = bottom != 0 ? bottom / 2 : 6.0;
    switch (fKind) {
    case 2:
        fHeights[P::kBackLeft] = d.GetLeftDepth() / 2;
        fHeights[P::kBackRight] = d.GetRightDepth() / 2;
        break;
    case 1:
        // Here the connector goes into the rest of the board beside the rebate: a side of 19 with
        // a depth of 9 gives 5.
        fHeights[P::kBackLeft] = (BoardThickness('n') - d.GetLeftDepth()) / 2;
        fHeights[P::kBackRight] = (BoardThickness('o') - d.GetRightDepth()) / 2;
        break;
    case 3:
    case 7:
        // Replaces the values set above, including the 6: a top board of 19 without any depth
        // gives 9.5.
        fHeights[P::kBackTop] = (BoardThickness('t') - top) / 2;
        fHeights[P::kBackBottom] = (BoardThickness('b') - bottom) / 2;
        break;
    default:
        break;
    }
    // A side with its connectors keeps the number its edit shows.
    if (!GetSafeHwnd())
        return;
    // Needs the window, because the numbers come from its edits. A height that already belongs to
    // a chosen connector is thus not lost when the kind changes.
    for (Position p : {P::kBackLeft, P::kBackRight, P::kBackTop, P::kBackBottom})
        if (HasConnectorAt(p))
            fHeights[p] = GetEditReal(EditOf(p));
}

// ---- enabling ----

void CBackBoringTab::EnableBackControls(bool enable)
{
    for (Position p : {P::kBackLeft, P::kBackRight, P::kBackTop, P::kBackBottom}) {
        const PositionInfo& info = kPositions[p];
        for (int id : {info.editA, info.editB, info.button, info.label, info.copyA, info.copyB})
            EnableItem(id, enable);
        EnablePictureItem(fItems[p], enable);
    }
}

// Switches the whole page without asking any conditions; UpdatePage refines the result afterwards.
void CBackBoringTab::EnableControls(bool enable)
{
    EnableBackControls(enable);
    for (int p = P::kTopNailerLeft; p < kPositionCount; ++p) {
        const PositionInfo& info = kPositions[p];
        for (int id : {info.editA, info.editB, info.button, info.label, info.copyA, info.copyB})
            EnableItem(id, enable);
        EnablePictureItem(fItems[p], enable);
    }
    EnableItem(kSuspensionButton, enable);
    EnableItem(kSuspensionText, enable);
}

// Brings the controls in line with the dialog's current values. The order matters: enable the
// page, renew the heights after a change of kind, set each position, then let the document preset
// and the back kind switch controls off again.
void CBackBoringTab::UpdatePage()
{
    // The loops below do not touch the labels, so this call is what brings them back after a
    // document preset had disabled them.
    EnableControls(true);
    // The new heights must be shown at once: the next ReadControls takes what the edits contain
    // and would bring the old numbers back.
    if (BackKindChanged()) {
        ResetHeightsToRebates();
        ShowBackHeights();
    }
    const bool outlineAllows = AllowsBackConnectors();
    const bool noDividers = FrontHasNoDividers();
    for (Position p : {P::kBackLeft, P::kBackRight, P::kBackTop, P::kBackBottom}) {
        const PositionInfo& info = kPositions[p];
        // Four conditions have to hold together: the unit's outline, a front without dividers,
        // enough material and an existing board.
        const bool e = outlineAllows && noDividers && IsEdgeConnectable(p) && EdgeExists(p);
        for (int id : {info.button, info.editA, info.editB})
            EnableItem(id, e);
        EnablePictureItem(fItems[p], e);
        // Copying needs a source as well, so these buttons stay disabled until RememberLastFitting
        // has run once.
        for (int id : {info.copyA, info.copyB})
            EnableItem(id, e && !fNoLastFitting);
        ShowItem(info.editA, fKind != 4);
        ShowItem(info.copyA, fKind != 4);
        ShowItem(info.editB, fKind == 4);
        ShowItem(info.copyB, fKind == 4);
    }
    for (int i = P::kTopNailerLeft; i < kPositionCount; ++i) {
        const Position p = Position(i);
        const PositionInfo& info = kPositions[p];
        // Recalculated on each update, since a changed recess can move a nailer from one variant
        // to the other and so swap the visible edit.
        const bool overlap = UsesOverlapLayout(p);
        ShowItem(info.editA, overlap);
        ShowItem(info.copyA, overlap);
        ShowItem(info.editB, !overlap);
        ShowItem(info.copyB, !overlap);
        const bool n = outlineAllows && IsNailerPositionAvailable(p);
        for (int id : {info.button, info.editA, info.editB})
            EnableItem(id, n);
        EnablePictureItem(fItems[p], n);
        for (int id : {info.copyA, info.copyB})
            EnableItem(id, n && !fNoLastFitting);
    }
    // Comes after the loops, which would otherwise enable the positions again.
    if (fBackDialog && fBackDialog->GetUseDocumentPreset())
        EnableControls(false);
    // With a suitable kind and a connector page the edges keep the state set above. Otherwise the
    // four back edges are disabled, while the nailers keep theirs.
    if (HasBackConnectorKind() && fBackDialog && fBackDialog->GetConnectorPage()) {
        UpdateSuspensionButton();
        return;
    }
    EnableBackControls(false);
    UpdateSuspensionButton();
}

// ---- choosing, copying, spreading ----

void CBackBoringTab::ChooseFittings(Position position)
{
    const PositionInfo& info = kPositions[position];
    // Saves typed heights first, because the code below compares with and stores fHeights, not the
    // edits.
    ReadControls();
    FittingList* list = Fittings();
    auto connectorOrderNumber = [&]() {
        if (!list)
            return TXString();
        const int16_t n = list->CountMatching(kCodeBack, info.id, info.side);
        for (int16_t i = 0; i < n; ++i) {
            const FittingRecord* r = list->FindNth(kCodeBack, info.id, i, info.side);
            if (r && r->GetFittingKind() == kKindConnector)
                return r->GetOrderNumber();
        }
        return TXString();
    };
    // Kept from before the dialog, to tell a different connector from the same one confirmed
    // again. An empty number stands for no connector.
    const TXString before = connectorOrderNumber();
    if (RunConnectorDialog(position)) {
        double& h = fHeights[position];
        TXString text;
        double reference = h;
        if (list) {
            // Stays at the marker if the records give no height; reference then keeps the height
            // from the page.
            double found = kNoZValue;
            list->DescribeMatching(text, kCodeBack, info.id, info.side, found);
            if (found != kNoZValue)
                reference = found;
        }
        // Another connector brings its own height; the same one keeps the typed height.
        if (!connectorOrderNumber().EqualNoCase(before.view())) {
            h = reference;
            UpdatingGuard guard(this);
            SetEditReal(EditOf(position), h, true);
        }
        RememberLastFitting(info.side, h, info.id, fLetters[position]);
        SetItemText(info.label, text);
        UpdateControls();
    }

    // A first choice goes to every place the same joint can take.
    auto noneAt = [this](std::initializer_list<Position> positions) {
        for (Position p : positions)
            if (HasRecordAt(kPositions[p].id, kPositions[p].side))
                return false;
        return true;
    };
    switch (position) {
    case P::kBackLeft:
    case P::kBackRight:
    case P::kBackTop:
    case P::kBackBottom: {
        // Spreading is meant for the first choice only. As soon as another back edge has a record
        // of its own, nothing is copied, so an individual choice there is not overwritten or added
        // to.
        bool others = false;
        for (Position p : {P::kBackLeft, P::kBackRight, P::kBackTop, P::kBackBottom})
            others = others || (p != position && HasRecordAt(kBackPanelId, kPositions[p].side));
        if (!others)
            SpreadBackFittings(info.side);
        break;
    }
    case P::kTopNailerLeft:
    case P::kTopNailerRight:
        // The left and right ends of both nailers form one group: the other three must be empty
        // before the choice is spread to them.
        if (noneAt({position == P::kTopNailerLeft ? P::kTopNailerRight : P::kTopNailerLeft, P::kBottomNailerLeft,
                    P::kBottomNailerRight}))
            SpreadNailerFittings(info.side, kTopNailerId);
        break;
    case P::kBottomNailerLeft:
    case P::kBottomNailerRight:
        if (noneAt({position == P::kBottomNailerLeft ? P::kBottomNailerRight : P::kBottomNailerLeft,
                    P::kTopNailerLeft, P::kTopNailerRight}))
            SpreadNailerFittings(info.side, kBottomNailerId);
        break;
    case P::kTopNailerTop:
        // The outer edges form a group of two, so only the opposite nailer's edge has to be empty.
        if (noneAt({P::kBottomNailerBottom}))
            SpreadNailerFittings('t', kTopNailerId);
        break;
    case P::kBottomNailerBottom:
        if (noneAt({P::kTopNailerTop}))
            SpreadNailerFittings('b', kBottomNailerId);
        break;
    default:
        break;
    }
    RedrawArrows();
}

// Copies records and refreshes the labels, but leaves heights and letters alone; CopyLastFitting
// sets those itself. Copying a position onto itself does nothing, so the spreading loops need not
// leave out their source.
void CBackBoringTab::CopyPositionFittings(char fromSide, int32_t fromId, char toSide, int32_t toId)
{
    if (fromSide == toSide && fromId == toId)
        return;
    if (FittingList* list = Fittings())
        list->CopyMatchingToId(kCodeBack, fromId, toId, fromSide, toSide);
    ShowFittingLabels();
}

// Passes a side's records to the other back edges that exist and have enough material, so no
// records arise that RemoveImpossibleFittings would take away again.
void CBackBoringTab::SpreadBackFittings(char side)
{
    for (Position p : {P::kBackLeft, P::kBackRight, P::kBackTop, P::kBackBottom})
        if (EdgeExists(p) && IsEdgeConnectable(p))
            CopyPositionFittings(side, kBackPanelId, kPositions[p].side, kBackPanelId);
}

void CBackBoringTab::SpreadNailerFittings(char side, int32_t id)
{
    static constexpr Position kEnds[] = {P::kTopNailerLeft, P::kTopNailerRight, P::kBottomNailerLeft,
                                         P::kBottomNailerRight};
    static constexpr Position kOuterEdges[] = {P::kTopNailerTop, P::kBottomNailerBottom};
    const bool ends = side == 'n' || side == 'o';
    // The spans give the two arrays, which differ in length, a common type for the conditional. A
    // choice at an end goes to the four ends, one at an outer edge to the two outer edges, each
    // only where available.
    for (Position p : ends ? std::span<const Position>(kEnds) : std::span<const Position>(kOuterEdges))
        if (IsNailerPositionAvailable(p))
            CopyPositionFittings(side, id, kPositions[p].side, kPositions[p].id);
}

// Replaces a position's fittings with those of the position remembered last. The records are
// copied as the source has them now, while height and letter are those noted when it was
// remembered.
void CBackBoringTab::CopyLastFitting(Position position)
{
    const PositionInfo& info = kPositions[position];
    ReadControls();
    // Source and target are the same position here. Without this return, the removal below would
    // delete the very records that are to be copied.
    if (fLastSide == info.side && fLastId == info.id)
        return;
    // Clears the target first, so that the copies replace the old records and do not join them.
    RemovePositionFittings(position);
    CopyPositionFittings(fLastSide, fLastId, info.side, info.id);
    fHeights[position] = fLastHeight;
    fLetters[position] = fLastLetter;
    {
        UpdatingGuard guard(this);
        SetEditReal(EditOf(position), fLastHeight, true);
    }
    RedrawAllPictures();
}

// Stores a reference to the position, not its records. UpdateControls follows because clearing
// fNoLastFitting allows the copy buttons to be enabled.
void CBackBoringTab::RememberLastFitting(char side, double height, int32_t id, char letter)
{
    fLastSide = side;
    fLastHeight = height;
    fLastId = id;
    fLastLetter = letter;
    fNoLastFitting = false;
    UpdateControls();
}

// Switches between the two letters and makes this position the source for the copy buttons, even
// if its records did not change.
void CBackBoringTab::TogglePosition(Position position)
{
    char& letter = fLetters[position];
    if (letter == 'i')
        letter = 'a';
    else if (letter == 'a')
        letter = 'i';
    ReadControls();
    const PositionInfo& info = kPositions[position];
    RememberLastFitting(info.side, fHeights[position], info.id, letter);
    RedrawItem(info.picture, true);
    // Covers the arrow controls of both variants, whichever one is currently showing.
    for (const Arrows& a : kArrows[position]) {
        RedrawItem(a.iControl, true);
        RedrawItem(a.aControl, true);
    }
}

// Makes a back edge the copy source once its height has really been changed. Merely passing
// through the edit leaves the remembered position alone.
void CBackBoringTab::OnHeightLeft(Position position)
{
    if (fInitialising)
        return;
    // The first loss of focus after the flag was set is skipped and clears it; the comparison
    // starts with the next one.
    if (!fIgnoreFirstLeave) {
        const double number = GetEditReal(EditOf(position));
        if (number != fHeights[position]) {
            ReadControls();
            RememberLastFitting(kPositions[position].side, number, kBackPanelId, fLetters[position]);
        }
    }
    fIgnoreFirstLeave = false;
}

// Collects what the connector dialog needs to know about a joint: edge length, the two thicknesses
// in screwing order, and a proposal for count and positions.
CBackBoringTab::ConnectorJoint CBackBoringTab::PrepareConnectorDialog(Position position)
{
    ConnectorJoint joint;
    const PositionInfo& info = kPositions[position];
    CabinetUnit* unit = Unit();
    const double back = fBackDialog ? fBackDialog->GetBackThickness() : 0;
    const double board = BoardThickness(info.side);
    if (IsBackPanel(position)) {
        // Top and bottom edges run along the unit's width, left and right along its height. Nailer
        // positions leave the length at its initial value.
        if (unit)
            joint.edgeLength = info.side == 't' || info.side == 'b' ? unit->GetWidth() : unit->GetHeight();
        // The order depends on the kind: with a board of 19 and a back of 8, kind 4 gives 8 then
        // 19, other kinds 19 then 8.
        joint.firstThickness = fKind != 4 ? board : back;
        joint.secondThickness = fKind != 4 ? back : board;
    } else {
        const double nailer = !fBackDialog ? 0
                              : info.id == kTopNailerId ? fBackDialog->GetTopNailerThickness()
                                                        : fBackDialog->GetBottomNailerThickness();
        const bool overlap = UsesOverlapLayout(position);
        // An overlapping nailer has the board first; otherwise the nailer comes first and the
        // board second.
        joint.firstThickness = overlap ? board : nailer;
        joint.secondThickness = overlap ? nailer : board;
    }
    joint.backThickness = back;
    joint.backKind = fBackDialog ? fBackDialog->GetBackKind() : fKind;
    Extended2DPoly* outline = fBackDialog ? fBackDialog->GetOutline() : nullptr;
    if (outline && unit && unit->GetBackModel()) {
        // The calculated pattern is only a starting point, used for screws and dowels alike.
        // Records found below replace it, so this has to come first.
        unit->GetBackModel()->BuildScrewPattern(info.side, *outline, joint.connectorCount, joint.connectorPositions);
        joint.dowelCount = joint.connectorCount;
        joint.dowelPositions = joint.connectorPositions;
    }
    // The back panel's own records of the side win, for the nailers too.
    if (FittingList* list = Fittings()) {
        const int16_t n = list->CountMatching(kCodeBack, kBackPanelId, info.side);
        // If several records of the same kind exist, the last one decides.
        for (int16_t i = 0; i < n; ++i) {
            const FittingRecord* r = list->FindNth(kCodeBack, kBackPanelId, i, info.side);
            if (!r)
                continue;
            if (r->GetFittingKind() == 16) {
                joint.dowelCount = r->GetQuantity();
                joint.dowelPositions = r->GetPositionsText();
            } else if (r->GetFittingKind() == kKindConnector) {
                joint.connectorCount = r->GetQuantity();
                joint.connectorPositions = r->GetPositionsText();
            }
        }
    }
    return joint;
}

// ---- suspension brackets ----

void CBackBoringTab::UpdateSuspensionButton()
{
    // Only asks: the bracket check that changes the unit runs on OK.
    const bool nailers = fBackDialog && (fBackDialog->HasTopNailer() || fBackDialog->HasBottomNailer());
    // Stays true while there is no bracket in the list, so that the button can be used to choose a
    // first one.
    bool fits = true;
    FittingList* list = Fittings();
    const FittingRecord* bracket = list ? FindSuspensionBracket(*list) : nullptr;
    if (bracket && fBackDialog) {
        CBackTab* back = fBackDialog->GetBackPage();
        // Prefers the back page's values, which may not have reached the unit yet, and falls back
        // to the unit when that page does not exist.
        const bool hasBack = back ? back->IsBackBoxTicked() : Unit()->HasBack();
        const double thickness = back ? back->GetThickness() : Unit()->GetBackThickness();
        const double setback = back ? back->GetConnectorSetback() : 0;
        fits = SuspensionBracketFits(*bracket, *Unit(), fBackDialog->GetOutline(), hasBack, setback, thickness);
    }
    // A nailer at top or bottom rules the brackets out, whatever the fit check says.
    EnableItem(kSuspensionButton, !nailers && fits);
}

void CBackBoringTab::ShowSuspensionText()
{
    const bool nailers = fBackDialog && (fBackDialog->HasTopNailer() || fBackDialog->HasBottomNailer());
    TXString text = nailers ? TXString() : DescribeSuspensionBrackets();
    // An empty text has two causes, and the message tells them apart: nailers that exclude
    // brackets, or simply no bracket chosen.
    if (text.IsEmpty())
        text = GetDialogControlString(nailers ? kStrNailersNoBrackets : kStrNoBrackets);
    SetItemText(kSuspensionText, text);
}

// ---- drawing ----

void CBackBoringTab::Draw(CDC* dc)
{
    for (int p = 0; p < kPositionCount; ++p) {
        const Position position = Position(p);
        const char letter = fLetters[p];
        if (letter != 'i' && letter != 'a')
            continue;
        const bool variantA = IsBackPanel(position) ? fKind != 4 : UsesOverlapLayout(position);
        // Gives 0 or 1 for variant A and 2 or 3 for variant B, the odd column for 'a'. The back's
        // left edge in kind 4 with letter 'a' gets column 3, picture 31213, and its arrow comes
        // from control 9358 with bitmap 22115.
        const int column = (variantA ? 0 : 2) + (letter == 'a' ? 1 : 0);
        DrawTransparentBitmap(dc, kOrigin, kPositions[p].picture, kPictureBitmaps[p][column]);
        const Arrows& a = kArrows[p][variantA ? 0 : 1];
        if (letter == 'i')
            DrawTransparentBitmap(dc, kOrigin, a.iControl, a.iBitmap);
        else
            DrawTransparentBitmap(dc, kOrigin, a.aControl, a.aBitmap);
    }
}

void CBackBoringTab::RedrawArrows()
{
    // The arrow controls of the four back panel edges in both variants, taken from the first four
    // rows of kArrows. A changed number there has to be changed here as well.
    for (int id : {9304, 9312, 9329, 9330, 9331, 9339, 9356, 9357, 9358, 9359, 9368, 9369, 9370, 9371, 9376, 9377})
        RedrawItem(id, true);
}

void CBackBoringTab::RedrawAllPictures()
{
    for (int p = 0; p < kPositionCount; ++p) {
        RedrawItem(kPositions[p].picture, true);
        for (const Arrows& a : kArrows[p]) {
            RedrawItem(a.iControl, true);
            RedrawItem(a.aControl, true);
        }
    }
}

// ---- presets ----

void CBackBoringTab::WritePreferences(LWFileWriter& writer)
{
    // The preset should contain what the user sees, including a height typed just before saving.
    ReadControls();
    for (int s = 0; s < 4; ++s)
        writer.WriteDimension(TXString("ConnectorZMeasure") + kBackSuffixes[s], fHeights[s]);
    for (int s = 0; s < 4; ++s)
        writer.WriteCharValue(TXString("ConnectorPosition") + kBackSuffixes[s], fLetters[s]);
    writer.WriteDimension("SchraubenMinAufschlag", fMinOverlap);
    // The connectors' records carry the height the page shows.
    if (FittingList* list = Fittings())
        for (Position p : {P::kBackLeft, P::kBackRight, P::kBackTop, P::kBackBottom}) {
            // Updates the records in the unit's list itself, and before the fittings are saved
            // below, so that the saved records and the saved heights agree. Fittings of other
            // kinds keep their value.
            const int16_t n = list->CountMatching(kCodeBack, kBackPanelId, kPositions[p].side);
            for (int16_t i = 0; i < n; ++i) {
                FittingRecord* r = list->FindNth(kCodeBack, kBackPanelId, i, kPositions[p].side);
                if (r && r->GetFittingKind() == kKindConnector)
                    r->SetD28(fHeights[p]);
            }
        }
    // i runs in the order of kNailerSuffixes and of the positions from kTopNailerLeft on: i = 5
    // pairs "NBConnectorZMeasureBottom" with kBottomNailerBottom.
    for (int i = 0; i < 6; ++i)
        writer.WriteDimension(NailerKey(i, "ZMeasure"), fHeights[P::kTopNailerLeft + i]);
    for (int i = 0; i < 6; ++i)
        writer.WriteCharValue(NailerKey(i, "Position"), fLetters[P::kTopNailerLeft + i]);
    if (FittingList* list = Fittings())
        BackFittingsPresetSaver(writer, *list).Save();
}

void CBackBoringTab::ReadPreferences(LWFileReader& reader)
{
    // The ten heights are replaced below, so what lasts from this call is fReadKind: the loaded
    // heights count as belonging to the current kind, and BackKindChanged does not discard them.
    ReadControls();
    // A missing key yields 'i', and NormalLetter does the same for an unknown letter in the file.
    auto letter = [&reader](const TXString& key) { return NormalLetter(reader.GetCharDefault(key, 'i')); };
    for (int s = 0; s < 4; ++s)
        fHeights[s] = reader.GetDimensionDefault(TXString("ConnectorZMeasure") + kBackSuffixes[s], 6.0);
    for (int s = 0; s < 4; ++s)
        fLetters[s] = letter(TXString("ConnectorPosition") + kBackSuffixes[s]);
    fMinOverlap = reader.GetDimensionDefault("SchraubenMinAufschlag", 6.0);
    for (int i = 0; i < 6; ++i)
        fHeights[P::kTopNailerLeft + i] = reader.GetDimensionDefault(NailerKey(i, "ZMeasure"), 6.0);
    for (int i = 0; i < 6; ++i)
        fLetters[P::kTopNailerLeft + i] = letter(NailerKey(i, "Position"));
    CabinetUnit* unit = Unit();
    if (unit && unit->GetFittings()) {
        // Loads straight into the unit's list. The missing suppliers are filled in afterwards, so
        // that the records just loaded are covered too.
        BackFittingsPresetLoader(reader, unit->GetFittings()->GetList()).Load();
        std::vector<SupplierFailure> unsettled;
        unit->GetFittings()->FillMissingSuppliers(unsettled);
    }
    // The page can be loaded before its window exists, and then there are no labels to write. The
    // heights are not put into the edits here; ShowValues does that.
    if (GetSafeHwnd())
        ShowFittingLabels();
}
