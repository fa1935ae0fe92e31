/*
 * Edits how a cabinet's back is fitted: kind, thickness, set-back, width and, per edge, the depth
 * into the neighbouring board and whether the edge sits in it. LoadFromCabinet() copies the unit
 * into members, ShowValues() fills the controls, ReadControls() brings edits back and
 * StoreValues() writes them to the unit. The kind lives both in the radios and in fKind, where 5
 * means no back, so a handler must bring the two in line before refreshing. UpdatePage() derives
 * from the kind what is shown and enabled, Draw() which bitmaps appear. Presets go through the
 * same members.
 */
#include "unitdialogs/back/CBackTab.h"

#include <algorithm>
#include <tuple>

#include "core/files/FolderFiles.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "geometry/Extended2DPoly.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/BackModel.h"

namespace {

enum : int16_t {
    kStrBack = 20043, kStrAdjustWidth = 20045, kMsgNoSetback = 18229, kMsgDadoWidth = 18230,
    kMsgMitreCarcass = 18256, kMsgNoGroove = 18234,
};
constexpr int kIconInsert = 12019;
constexpr int kSideCodeBack = 6;
// A question alert's answer for its first button, OK.
constexpr int kAnswerOK = 1;

// Slot i here belongs with slot i of kKindThumbnails, kKindThumbnailBitmaps and the help ids in
// InitDialog(), so a new kind needs an entry in each. The slot is not the kind number: slot 0 is
// kRebated, which is kind 2.
constexpr int kKindRadios[6] = {CBackTab::kRebated, CBackTab::kGrooved, CBackTab::kFreeStanding,
                                CBackTab::kFaceFixed, CBackTab::kMitred, CBackTab::kGrooveRebated};
constexpr int kKindThumbnails[6] = {2084, 2085, 2086, 2087, 2088, 20050};
constexpr int kKindThumbnailBitmaps[6] = {2080, 2081, 2082, 2083, 18011, 20051};
// This and the edge tables below run top, bottom, left, right. fDepth and fCaptured are indexed
// with both Edge values and plain 0 to 3, so the tables and the enum must keep one order.
constexpr int kDepthEdits[4] = {CBackTab::kDepthTop, CBackTab::kDepthBottom, CBackTab::kDepthLeft,
                                CBackTab::kDepthRight};
constexpr int kEdgePictures[4] = {CBackTab::kEdgeTop, CBackTab::kEdgeBottom, CBackTab::kEdgeLeft,
                                  CBackTab::kEdgeRight};
constexpr int kLeaders[4] = {CBackTab::kLeaderTop, CBackTab::kLeaderBottom, CBackTab::kLeaderLeft,
                             CBackTab::kLeaderRight};
constexpr int kLeaderBitmaps[4] = {31388, 31389, 31386, 31387};
constexpr int kInsertButtons[4] = {CBackTab::kInsertTop, CBackTab::kInsertBottom, CBackTab::kInsertLeft,
                                   CBackTab::kInsertRight};
// Same order as fGapsLoaded and fGapsEdited: groove left/right, groove top/bottom, rebate
// left/right, rebate top/bottom.
constexpr int kGapEdits[4] = {CBackTab::kGrooveGapLR, CBackTab::kGrooveGapTB, CBackTab::kRebateGapLR,
                              CBackTab::kRebateGapTB};

// The inverse of CBackTab::GetSelectedKind(). Kind 5, no back, has no radio and gives -1 like an
// unknown number, so callers must check before using the result as a control id.
int RadioOfKind(int32_t kind)
{
    switch (kind) {
    case 1: return CBackTab::kFaceFixed;
    case 2: return CBackTab::kRebated;
    case 3: return CBackTab::kGrooved;
    case 4: return CBackTab::kFreeStanding;
    case 6: return CBackTab::kMitred;
    case 7: return CBackTab::kGrooveRebated;
    default: return -1;
    }
}

// The favourite keys of the groove's depth into each edge's board and whether the edge sits in it, in the
// page's edge order.
constexpr const char* kDepthKeys[4] = {"FalzNutTop", "FalzNutBottom", "FalzNutLeft", "FalzNutRight"};
constexpr const char* kCapturedKeys[4] = {"FalzNutTopBoard", "FalzNutBottomBoard", "FalzNutLeftBoard",
                                          "FalzNutRightBoard"};

// Gives -1 for a control that is no depth edit, which includes the -1 fLastDepth holds until a
// depth has been edited.
int EdgeOfDepthEdit(int control)
{
    for (int i = 0; i < 4; ++i)
        if (kDepthEdits[i] == control)
            return i;
    return -1;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Thickness view and pictures

RueckwandMaterialThicknessView::RueckwandMaterialThicknessView(DialogTab* tab, CabinetUnit* unit)
    : MaterialThicknessView(PictureItemOwner(tab), unit, ConstructionGroupRef(BackModel::kBackPanel),
                            CBackTab::kThickness, CBackTab::kMaterialLabel, CBackTab::kMaterialButton,
                            CBackTab::kWarning)
{
}

RueckwandMaterialThicknessView::~RueckwandMaterialThicknessView() = default;

double RueckwandMaterialThicknessView::GetModelThickness() { return fUnit ? fUnit->GetBackThickness() : 0.0; }

BackDialogItem::BackDialogItem(CBackTab* page, int32_t pictureId) : PictureDialogTabItem(page, pictureId), fPage(page)
{
}

void NutFalzObenDialogItem::OnClick() { fPage->ToggleEdge(CBackTab::kTop); }
void NutFalzUntenDialogItem::OnClick() { fPage->ToggleEdge(CBackTab::kBottom); }
void NutFalzLinksDialogItem::OnClick() { fPage->ToggleEdge(CBackTab::kLeft); }
void NutFalzRechtsDialogItem::OnClick() { fPage->ToggleEdge(CBackTab::kRight); }

// ---------------------------------------------------------------------------------------------
// Page

CBackTab::CBackTab(BackDialogNew* dialog) : CBackDialogTab(kTemplate, dialog)
{
    // Has to exist before LoadFromCabinet() at the end of this constructor, which sets the
    // thickness on it.
    fThicknessView = std::make_unique<RueckwandMaterialThicknessView>(this, Unit());
    BeginMessageMap();
    // The radio is captured by value, since the loop variable is gone by the time a click arrives.
    for (int radio : kKindRadios)
        OnCommandId(radio, ui::BN_CLICKED, [this, radio] { OnKindRadio(radio); });
    OnCommandId(kHasBack, ui::BN_CLICKED, [this] { OnHasBackClicked(); });
    OnCommandId(kAdjustWidth, ui::BN_CLICKED, [this] { OnValueChanged(); });
    for (int id : {kWidth, kStepWidth})
        OnCommandId(id, ui::EN_KILLFOCUS, [this] { OnValueChanged(); });
    OnCommandId(kSetback, ui::EN_KILLFOCUS, [this] { OnSetbackLeft(); });
    // EN_CHANGE also arrives when the program sets an edit's text, which is why OnDepthChanged()
    // ignores it while the page is updating.
    for (int id : kDepthEdits)
        OnCommandId(id, ui::EN_CHANGE, [this, id] { OnDepthChanged(id); });
    // Only the top and bottom depths are checked on leaving, because OnDepthLeft() compares them
    // with the thickness of the top or bottom board.
    OnCommandId(kDepthTop, ui::EN_KILLFOCUS, [this] { OnDepthLeft(kTop); });
    OnCommandId(kDepthBottom, ui::EN_KILLFOCUS, [this] { OnDepthLeft(kBottom); });
    for (int i = 0; i < 4; ++i)
        OnCommandId(kInsertButtons[i], ui::BN_CLICKED, [this, i] { OnInsert(Edge(i)); });
    OnCommandId(kThickness, ui::EN_KILLFOCUS, [this] { fThicknessView->OnThicknessEdited(); });
    OnCommandId(kMaterialButton, ui::BN_CLICKED, [this] { fThicknessView->OnChooseMaterial(); });
    LoadFromCabinet(Unit());
}

CBackTab::~CBackTab() = default;

CabinetUnit* CBackTab::Unit() const { return fBackDialog ? fBackDialog->GetCabinetUnit() : nullptr; }

void CBackTab::LoadFromCabinet(CabinetUnit* unit)
{
    if (!unit)
        return;
    CabinetUnit& u = *unit;
    fKind = u.GetBackKind();
    fSetback = u.GetBackSetback();
    fThicknessView->SetThickness(u.GetBackThickness());
    fWidth = u.GetBackWidth();
    fStepWidth = u.GetBackRebateWidth();
    // Width 10, set-back 12 and thickness 8 give a recess of 14. StoreValues() solves the same
    // equation for the set-back of kind 7, 8 + 14 - 10 = 12, so both formulas must change
    // together.
    fRecess = fWidth + fSetback - u.GetBackThickness();
    fDepth[kTop] = u.GetBackRebateTop();
    fDepth[kBottom] = u.GetBackRebateBottom();
    fDepth[kLeft] = u.GetBackRebateLeft();
    fDepth[kRight] = u.GetBackRebateRight();
    // Without a record the loaded gaps keep their previous values, and the loop at the end copies
    // those to the edited ones.
    const BackRecord* record = u.GetBackModel() ? u.GetBackModel()->GetRecord() : nullptr;
    if (record) {
        fGapsLoaded[0] = record->GetGrooveGapLeftRight();
        fGapsLoaded[1] = record->GetGrooveGapTopBottom();
        fGapsLoaded[2] = record->GetRebateGapLeftRight();
        fGapsLoaded[3] = record->GetRebateGapTopBottom();
    }
    fCaptured[kTop] = u.IsBackInTopBoard();
    fCaptured[kBottom] = u.IsBackInBottomBoard();
    fCaptured[kLeft] = u.HasBackInLeftSide();
    fCaptured[kRight] = u.HasBackInRightSide();
    // One missing side is enough. This flag decides whether the width adjustment can be ticked and
    // whether StoreValues() passes it on.
    fSideMissing = !u.HasLeftSide() || !u.HasRightSide();
    fAdjustWidth = u.HasBackWidthToSides();
    fHasBack = fKind != 5;
    fCorner = u.GetBackMitre();
    for (int i = 0; i < 4; ++i)
        fGapsEdited[i] = fGapsLoaded[i];
}

bool CBackTab::InitDialog()
{
    SetItemTextById(kStrBack, kHasBack);
    SetItemTextById(kStrAdjustWidth, kAdjustWidth);
    SetHelpTextItem(-1, 1400);
    static constexpr int kKindHelp[6] = {300, 312, 307, 314, 309, 311};
    for (int i = 0; i < 6; ++i)
        AddHelpItem(kKindRadios[i], kKindHelp[i], kKindThumbnails[i], true);
    for (auto [control, help, hidden] : {std::tuple{kWidth, 331, false}, {kSetback, 329, false},
                                         {kThickness, 330, false}, {kDepthLeft, 319, false},
                                         {kDepthRight, 320, false}, {kDepthTop, 321, false},
                                         {kDepthBottom, 318, false}, {kInsertTop, 325, true},
                                         {kInsertBottom, 327, true}, {kInsertLeft, 324, true},
                                         {kInsertRight, 326, true}, {kAdjustWidth, 332, false},
                                         {kTopView, 304, true}, {kEdgeTop, 302, true}, {kEdgeBottom, 306, true},
                                         {kEdgeLeft, 301, true}, {kEdgeRight, 305, true}, {kRecess, 328, false},
                                         {kStepWidth, 317, false}, {kGrooveGapLR, 322, true},
                                         {kRebateGapLR, 322, true}, {kGrooveGapTB, 323, true},
                                         {kRebateGapTB, 323, true}})
        AddHelpItem(control, help, -1, hidden);
    fWarningItem = fChecker.CreateDialogTabItem(this, kWarning);
    AddPictureItem(fWarningItem);
    for (int i = 0; i < 6; ++i) {
        // The picture for a radio needs the ids of the five others as well. For i = 1 these are
        // slots 0, 2, 3, 4 and 5; the array holds exactly that many, so a seventh kind needs a
        // larger one and another argument.
        int others[5];
        int n = 0;
        for (int j = 0; j < 6; ++j)
            if (j != i)
                others[n++] = kKindRadios[j];
        fKindItems[i] = new RadioPictureDialogTabItem(this, kKindThumbnails[i], kKindRadios[i], others[0], others[1],
                                                      others[2], others[3], others[4]);
        AddPictureItem(fKindItems[i]);
    }
    // Indexed by Edge, since UpdatePage() picks single entries out to enable or disable them.
    fEdgeItems[kTop] = new NutFalzObenDialogItem(this, kEdgeTop);
    fEdgeItems[kBottom] = new NutFalzUntenDialogItem(this, kEdgeBottom);
    fEdgeItems[kLeft] = new NutFalzLinksDialogItem(this, kEdgeLeft);
    fEdgeItems[kRight] = new NutFalzRechtsDialogItem(this, kEdgeRight);
    for (PictureItem* item : fEdgeItems)
        AddPictureItem(item);
    fCornerItems[0] = new RadioPictureDialogTabItem(this, kCornerPictureM, kCornerM, kCornerP);
    fCornerItems[1] = new RadioPictureDialogTabItem(this, kCornerPictureP, kCornerP, kCornerM);
    AddPictureItem(fCornerItems[0]);
    AddPictureItem(fCornerItems[1]);
    fThicknessView->SetupButton();
    // The shifts are relative and are applied once in the page's lifetime.
    if (fFirstInit) {
        MoveItemBy(kLeaderLeft, 2, 0);
        MoveItemBy(kLeaderRight, 2, 0);
        MoveItemBy(kLeaderTop, 0, 2);
        MoveItemBy(kLeaderBottom, 0, -3);
        fFirstInit = false;
    }
    for (int i = 0; i < 4; ++i)
        AttachIconButton(fInsertButtons[i], kInsertButtons[i], kIconInsert);
    // No depth has been edited yet, so the insert buttons have no source to copy from and
    // UpdatePage() keeps them disabled.
    fLastDepth = -1;
    return false;
}

void CBackTab::ShowValues()
{
    {
        // The guard covers just the filling of the controls, so that the depth edits set here do
        // not count as user input and change fLastDepth. Its block ends before UpdateControls(),
        // which runs with the page no longer updating.
        UpdatingGuard guard(this);
        // Plain lengths: a negative set-back or depth stands the back proud of the carcass.
        fThicknessView->ShowValue();
        SetEditReal(kWidth, fWidth, true);
        SetEditReal(kSetback, fSetback, true);
        SetEditReal(kStepWidth, fStepWidth, true);
        // The recess is derived from the stored width and set-back: a negative one (a kind without it)
        // starts a groove-captured back at the unit's back.
        SetItemDimensionOrDash(kRecess, fRecess);
        // Must come before the has-back box is set below: for kind 5 this call clears that box
        // itself.
        SetKindRadios(fKind);
        for (int i = 0; i < 4; ++i)
            SetEditReal(kDepthEdits[i], fDepth[i], true);
        SetCheck(kAdjustWidth, fAdjustWidth);
        SetCheck(kHasBack, fHasBack);
        for (int i = 0; i < 4; ++i)
            SetEditReal(kGapEdits[i], fGapsEdited[i], true);
        SetCheck(kCornerM, fCorner == 'M');
        SetCheck(kCornerP, fCorner == 'P');
    }
    UpdateControls();
}

// Answers from the radios, not from fKind, and ignores the has-back box, so 5 is not among its
// results. With no radio set it gives 1, the face-fixed kind.
int16_t CBackTab::GetSelectedKind()
{
    if (GetCheck(kGrooveRebated) == 1)
        return 7;
    if (GetCheck(kMitred) == 1)
        return 6;
    if (GetCheck(kFreeStanding) == 1)
        return 4;
    if (GetCheck(kGrooved) == 1)
        return 3;
    if (GetCheck(kRebated) == 1)
        return 2;
    return 1;
}

// Clearing the box yields 5 while the radio stays as it is, so ticking it again brings the former
// kind back.
int16_t CBackTab::GetBackKind() { return IsBackBoxTicked() ? GetSelectedKind() : int16_t(5); }

// The kind is taken from the radios but the lengths from the members, so an edit counts here only
// after ReadControls(). A grooved back with fSetback 10 gives 10, a rebated one 0.
double CBackTab::GetConnectorSetback()
{
    switch (GetSelectedKind()) {
    case 3:
    case 4: return fSetback;
    case 7: return fRecess;
    default: return 0;
    }
}

double CBackTab::GetThickness() const { return fThicknessView->ReadThickness(); }

void CBackTab::SetKindRadios(int32_t kind)
{
    // Has to be read before the radios are cleared; afterwards GetSelectedKind() would answer 1
    // whatever was chosen.
    const int16_t before = GetSelectedKind();
    for (int radio : kKindRadios)
        SetCheck(radio, false);
    // No back still leaves a radio set, the one chosen before, so the page keeps a kind to return
    // to.
    if (kind == 5) {
        SetCheck(kHasBack, false);
        SetCheck(RadioOfKind(before), true);
        return;
    }
    // An unknown kind leaves the radios clear, which GetSelectedKind() then reads as 1.
    const int radio = RadioOfKind(kind);
    if (radio != -1)
        SetCheck(radio, true);
}

void CBackTab::ReadControls()
{
    fThicknessView->ReadValue();
    fSetback = GetEditReal(kSetback);
    fWidth = GetEditReal(kWidth);
    fStepWidth = GetEditReal(kStepWidth);
    fRecess = GetEditReal(kRecess);
    // Combines box and radios, so fKind becomes 5 when the box is clear even though a kind radio
    // is still set.
    fKind = GetBackKind();
    // A rebated back's set-back is what the rebate leaves: the disabled edit shows it, and it follows
    // the width even before the width edit is left.
    if (GetCheck(kRebated) == 1)
        fSetback = fWidth - GetThickness();
    for (int i = 0; i < 4; ++i)
        fDepth[i] = GetEditReal(kDepthEdits[i]);
    fAdjustWidth = GetCheck(kAdjustWidth) == 1;
    // Anything but a set kCornerM counts as 'P', including neither radio being set.
    fCorner = GetCheck(kCornerM) == 1 ? 'M' : 'P';
    for (int i = 0; i < 4; ++i)
        fGapsEdited[i] = GetEditReal(kGapEdits[i]);
}

// Looks at the edits rather than the members, so it judges what is on screen. Set-back and width
// must both be positive and at least one depth too: set-back 10, width 8 and depths 0, 0, 8, 8
// make a groove, while four zero depths do not.
bool CBackTab::HasGroove()
{
    const bool deep = std::any_of(std::begin(kDepthEdits), std::end(kDepthEdits),
                                  [this](int id) { return GetEditReal(id) > 0; });
    return GetEditReal(kSetback) > 0 && GetEditReal(kWidth) > 0 && deep;
}

void CBackTab::FillMissingGroove()
{
    if (!fBackDialog || HasGroove())
        return;
    // The favourites are tried in the given order and the first complete groove wins. If none
    // qualifies the page stays as it is, and HasInputError() reports the gap later.
    for (const TXString& path : fBackDialog->GrooveFavouritePaths()) {
        LWDefaultsReader reader(path, false);
        if (!reader.IsLoaded() || reader.GetShortDefault("Art", 0) != BackRecord::kGrooved)
            continue;
        const double setback = reader.GetDimensionDefault("Ruecksprung", 0);
        const double width = reader.GetDimensionDefault("Breite", 0);
        double depth[4];
        bool deep = false;
        for (int i = 0; i < 4; ++i) {
            depth[i] = reader.GetDimensionDefault(kDepthKeys[i], 0);
            deep = deep || depth[i] > 0;
        }
        // A favourite has to be complete in itself, even if the page lacks a single value; one
        // without a positive depth is skipped.
        if (!(setback > 0 && width > 0 && deep))
            continue;
        // What the user gave stays; only the missing values come from the favourite, the groove at least as
        // wide as the back.
        ReadControls();
        if (fSetback <= 0)
            fSetback = setback;
        // A favourite width of 6 for a back 8 thick becomes 8. A width the user entered is not
        // widened here.
        if (fWidth <= 0)
            fWidth = std::max(width, GetThickness());
        // The depths are taken as a set, and only if none is positive. Their captured flags come
        // along, because a depth and the flag of its edge belong together; a missing flag key
        // keeps the page's flag.
        if (std::none_of(std::begin(fDepth), std::end(fDepth), [](double d) { return d > 0; }))
            for (int i = 0; i < 4; ++i) {
                fDepth[i] = depth[i];
                fCaptured[i] = reader.GetBoolDefault(kCapturedKeys[i], fCaptured[i]);
            }
        // Without the guard, filling the depth edits would look like typing and make one of them
        // the source for the insert buttons.
        UpdatingGuard guard(this);
        SetEditReal(kSetback, fSetback, true);
        SetEditReal(kWidth, fWidth, true);
        for (int i = 0; i < 4; ++i)
            SetEditReal(kDepthEdits[i], fDepth[i], true);
        return;
    }
}

bool CBackTab::HasInputError()
{
    // Only a grooved back that is switched on is checked; other kinds pass.
    if (GetCheck(kGrooved) != 1 || !IsBackBoxTicked())
        return false;
    // No groove, nothing holds the back: the page names what is missing and stays open.
    if (!HasGroove()) {
        ShowCriticalMessage(kMsgNoGroove);
        // The focus goes to the first missing value in the order set-back, width, depth. With
        // set-back 10 and width 0 it lands on the width.
        FocusItem(GetEditReal(kSetback) > 0 ? (GetEditReal(kWidth) > 0 ? kDepthLeft : kWidth) : kSetback, true);
        return true;
    }
    // Equal sizes pass: a back of 8 in a groove of 8 raises no question, one of 9 does.
    if (!(GetThickness() > GetEditReal(kWidth)))
        return false;
    // OK (code 1) goes on with the narrow dado; Cancel (code 0) keeps the dialog open on the width.
    if (AskMessageQuestion(kMsgDadoWidth) == kAnswerOK)
        return false;
    FocusItem(kWidth, true);
    return true;
}

void CBackTab::StoreValues()
{
    ReadControls();
    CabinetUnit* unit = Unit();
    if (!unit)
        return;
    CabinetUnit& u = *unit;
    const double thickness = GetThickness();
    // Passes the thickness the unit still holds as the old value, so it must run before
    // SetBackThickness() replaces it.
    u.UpdateMaterialThickness(u.GetBackThickness(), thickness, ConstructionGroupRef(BackModel::kBackPanel));
    u.SetBackSetback(fSetback);
    u.SetBackThickness(thickness);
    u.SetBackWidth(fWidth);
    u.SetBackRebateWidth(fStepWidth);
    u.SetBackKind(int16_t(fKind));
    // Replaces the set-back written above: for kind 7 the user enters the recess, and the set-back
    // follows from it. Thickness 8, recess 14 and width 10 store 12.
    if (fKind == 7)
        u.SetBackSetback(thickness + fRecess - fWidth);
    u.SetBackRebateTop(fDepth[kTop]);
    u.SetBackRebateBottom(fDepth[kBottom]);
    u.SetBackRebateLeft(fDepth[kLeft]);
    u.SetBackRebateRight(fDepth[kRight]);
    BackRecord* record = u.GetBackModel() ? u.GetBackModel()->GetRecord() : nullptr;
    // Does nothing without a back record; the values written straight to the unit are stored all
    // the same.
    auto storeGaps = [record](const double* gaps) {
        if (!record)
            return;
        record->SetGrooveGapLeftRight(gaps[0]);
        record->SetGrooveGapTopBottom(gaps[1]);
        record->SetRebateGapLeftRight(gaps[2]);
        record->SetRebateGapTopBottom(gaps[3]);
    };
    storeGaps(fGapsLoaded);
    u.SetBackInTopBoard(fCaptured[kTop]);
    u.SetBackInBottomBoard(fCaptured[kBottom]);
    u.SetHasBackInLeftSide(fCaptured[kLeft]);
    u.SetHasBackInRightSide(fCaptured[kRight]);
    // The tick counts only while a side is missing; with both sides present false is stored, even
    // if fAdjustWidth is still set.
    u.SetHasBackWidthToSides(fSideMissing && fAdjustWidth);
    u.SetBackMitre(fCorner);
    // Must remain the later of the two calls: both write the same four fields, and the edited gaps
    // are to be the ones that stay.
    storeGaps(fGapsEdited);
}

// When this runs the radio has already changed, while fKind still holds the former kind. That is
// what makes a refusal possible: fKind stays untouched and SetKindRadios() puts the old radio
// back.
void CBackTab::OnKindRadio(int radio)
{
    CabinetUnit* unit = Unit();
    bool accepted = true;
    // A mitred back goes with a carcass whose corners are all 'G'. If they are not, the user is
    // asked, and agreeing changes the unit's corners at once instead of waiting for StoreValues().
    if (radio == kMitred && GetCheck(kMitred) == 1 && unit && !unit->AllCornersOfKind('G')) {
        if (AskMessageQuestion(kMsgMitreCarcass) == 1)
            unit->SetAllCornerKinds('G');
        else
            accepted = false;
    }
    if (accepted) {
        // Runs after the radio is set and may fill the set-back, width and depth edits, so the
        // refresh below already works with the completed groove.
        if (radio == kGrooved && GetCheck(kGrooved) == 1)
            FillMissingGroove();
        for (int id : {kTopView, kEdgeTop, kEdgeBottom, kEdgeLeft, kEdgeRight})
            RedrawItem(id, true);
        // Has to precede UpdateControls(), as UpdatePage() decides from fKind whether the
        // production page is enabled.
        fKind = GetSelectedKind();
    }
    SetKindRadios(fKind);
    UpdateControls();
    OnValueChanged();
}

void CBackTab::OnHasBackClicked()
{
    // Flips the member and then forces the box to match it. fKind is not touched here;
    // ReadControls() turns a clear box into kind 5.
    fHasBack = !fHasBack;
    SetCheck(kHasBack, fHasBack);
    UpdateControls();
}

void CBackTab::ToggleEdge(Edge edge)
{
    fCaptured[edge] = !fCaptured[edge];
    // Draw() takes both the edge picture and its leader from fCaptured, so the two are redrawn
    // together.
    RedrawItem(kEdgePictures[edge], true);
    RedrawItem(kLeaders[edge], true);
    UpdateControls();
    OnValueChanged();
}

void CBackTab::OnDepthChanged(int control)
{
    if (IsUpdating())
        return;
    // The depth edited last becomes the source that OnInsert() copies to another edge, and from
    // now on the insert buttons have something to insert.
    fLastDepth = control;
    for (int id : kInsertButtons)
        EnableItem(id, true);
    if (fBackDialog)
        fBackDialog->OnValueChanged();
}

void CBackTab::OnInsert(Edge target)
{
    // Looked up before the target's text is set, because that may raise EN_CHANGE and move
    // fLastDepth to the target. The captured flag would then be copied from the target to itself.
    const int source = EdgeOfDepthEdit(fLastDepth);
    if (source != -1) {
        // After typing 8 for the left edge, the top edge's button sets the top depth to 8 and
        // gives the top edge the left one's captured flag.
        SetItemText(kDepthEdits[target], GetItemText(fLastDepth));
        fDepth[target] = GetEditReal(fLastDepth);
        fCaptured[target] = fCaptured[source];
    }
    UpdateControls();
    RedrawItem(kEdgePictures[target], true);
}

void CBackTab::OnDepthLeft(Edge edge)
{
    CabinetUnit* unit = Unit();
    if (unit) {
        // Any edge other than kTop is measured against the bottom board, so this must not be
        // connected to the left or right depth. For a board of 19 a depth of 19 clears the flag
        // and 18 keeps it.
        const double board = edge == kTop ? unit->GetTopBoardThickness() : unit->GetBottomBoardThickness();
        // A depth as large as the board leaves the edge butted.
        if (GetEditReal(kDepthEdits[edge]) >= board)
            fCaptured[edge] = false;
    }
    RefreshPictures();
    UpdatePage();
}

void CBackTab::OnSetbackLeft()
{
    // The value is reported, not corrected, and the focus returns to the edit. HasInputError()
    // checks it again before the page is accepted.
    if (GetCheck(kGrooved) == 1 && GetEditReal(kSetback) <= 0) {
        ShowCriticalMessage(kMsgNoSetback);
        FocusItem(kSetback, true);
    }
    OnValueChanged();
}

bool CBackTab::IsPolygonalBack() const
{
    const Extended2DPoly* outline = fBackDialog ? fBackDialog->GetOutline() : nullptr;
    // Needs an outline whose kind is not 1 and at least two sides carrying the back's code; with a
    // single back side there is no corner between back parts to choose a joint for.
    return outline && outline->GetKind() != 1 && outline->CountSides(kSideCodeBack) > 1;
}

bool CBackTab::IsThicknessUnavailable()
{
    CabinetUnit* unit = Unit();
    // The checker is set up anew at every call with the unit's stored thickness and the one now in
    // the edit, so the answer follows the typing. UpdatePage() and Draw() both rely on that.
    fChecker.Init(unit, unit ? unit->GetBackThickness() : 0.0, GetThickness(), BackModel::kBackPanel);
    return fChecker.IsThicknessUnavailable();
}

void CBackTab::UpdatePage()
{
    // Everything is enabled first and then restricted step by step, with the document preset last
    // so that it overrides all the rest. Moving this call down would undo the restrictions made
    // before it.
    EnableControls(true);
    EnableItem(kAdjustWidth, fSideMissing && fHasBack);
    for (int radio : kKindRadios)
        EnableItem(radio, fHasBack);
    for (int id : kDepthEdits)
        EnableItem(id, fHasBack);
    EnableItem(kRecess, fHasBack);
    fThicknessView->EnableControls(fHasBack);
    EnableItem(kWidth, fHasBack);
    EnableItem(kStepWidth, fHasBack);
    const bool rebated = GetCheck(kRebated) == 1, grooved = GetCheck(kGrooved) == 1,
               free = GetCheck(kFreeStanding) == 1, face = GetCheck(kFaceFixed) == 1,
               mitred = GetCheck(kMitred) == 1, stepped = GetCheck(kGrooveRebated) == 1;
    // A rebated back's set-back is calculated from width and thickness further down, so it can be
    // seen but not edited.
    EnableItem(kSetback, fHasBack && !rebated);

    for (PictureItem* item : fKindItems)
        EnablePictureItem(item, fHasBack);
    EnablePictureItem(fEdgeItems[kTop], fHasBack);
    EnablePictureItem(fEdgeItems[kBottom], fHasBack);
    // The left and right edges change through the unit, a preset or the insert buttons only.
    EnablePictureItem(fEdgeItems[kLeft], false);
    EnablePictureItem(fEdgeItems[kRight], false);

    // Kind 1 has no set-back, and kind 7 takes the recess in its place, together with the step
    // width.
    ShowItem(kSetback, !face && !stepped);
    ShowItem(kStepWidth, stepped);
    ShowItem(kRecess, stepped);
    fThicknessView->ShowControls(true);
    for (int id : kInsertButtons)
        ShowItem(id, !mitred);
    for (int id : kDepthEdits)
        ShowItem(id, !mitred);

    if (face || free)
        ShowItem(kWidth, false);
    if (rebated) {
        // Width 12 and thickness 8 show a set-back of 4, the same result ReadControls() puts into
        // fSetback.
        SetEditReal(kSetback, GetEditReal(kWidth) - GetThickness(), true);
        ShowItem(kWidth, true);
    }
    if (grooved)
        ShowItem(kWidth, true);
    if (mitred) {
        ShowItem(kSetback, false);
        ShowItem(kWidth, false);
    }
    if (stepped)
        ShowItem(kWidth, true);

    const bool polygonal = IsPolygonalBack();
    ShowItem(kCornerM, polygonal);
    ShowItem(kCornerP, polygonal);
    EnablePictureItem(fCornerItems[0], polygonal);
    EnablePictureItem(fCornerItems[1], polygonal);

    // EnableControls(true) has enabled these buttons as well, so they are locked again while no
    // depth has been edited.
    for (int id : kInsertButtons)
        EnableItem(id, fLastDepth != -1);
    RedrawItem(kWarning, true);

    // The same three kinds for which CBackProductionTab::UpdatePage() leaves its controls usable;
    // the two conditions must stay alike. It goes by fKind, not by the radios.
    if (fBackDialog && fBackDialog->GetConnectorPage())
        fBackDialog->EnableTab(BackDialogNew::kProductionPage, fKind == 2 || fKind == 3 || fKind == 7);

    EnablePictureItem(fWarningItem, IsThicknessUnavailable());

    // A gap matters only where an edge sits in a board. A grooved back captured just at the top
    // shows the top/bottom groove gap and hides the other three edits.
    const bool sidesCaptured = fCaptured[kLeft] || fCaptured[kRight];
    const bool endsCaptured = fCaptured[kTop] || fCaptured[kBottom];
    ShowItem(kRebateGapLR, rebated && sidesCaptured);
    ShowItem(kRebateGapTB, rebated && endsCaptured);
    ShowItem(kGrooveGapLR, (grooved || stepped) && sidesCaptured);
    ShowItem(kGrooveGapTB, (grooved || stepped) && endsCaptured);

    if (fBackDialog && fBackDialog->GetUseDocumentPreset())
        EnableControls(false);
}

void CBackTab::EnableControls(bool enable)
{
    for (int id : {int(kHasBack), int(kAdjustWidth), int(kSetback), int(kRecess), int(kWidth), int(kStepWidth),
                   int(kCornerM), int(kCornerP)})
        EnableItem(id, enable);
    fThicknessView->EnableControls(enable);
    for (int id : kDepthEdits)
        EnableItem(id, enable);
    for (int id : kKindRadios)
        EnableItem(id, enable);
    for (int id : kInsertButtons)
        EnableItem(id, enable);
    for (int id : kGapEdits)
        EnableItem(id, enable);
    for (PictureItem* item : fKindItems)
        EnablePictureItem(item, enable);
    for (PictureItem* item : fEdgeItems)
        EnablePictureItem(item, enable);
    for (PictureItem* item : fCornerItems)
        EnablePictureItem(item, enable);
    // Pictures show their enabled state too, so a switch in either direction repaints them.
    RefreshPictures();
}

void CBackTab::RefreshPictures()
{
    for (int id : kKindThumbnails)
        RedrawItem(id, true);
    for (int id : {kTopView, kEdgeTop, kEdgeBottom, kEdgeLeft, kEdgeRight, kCornerPictureP, kCornerPictureM,
                   kLeaderTop, kLeaderBottom, kLeaderLeft, kLeaderRight})
        RedrawItem(id, true);
}

void CBackTab::OnDocumentDefaultsChanged(bool useDefaults)
{
    EnableItem(kHasBack, !useDefaults);
    RefreshPictures();
}

void CBackTab::OnShown()
{
    if (fHasBack)
        FocusItem(kWidth, true);
}

void CBackTab::Draw(CDC* dc)
{
    // Asked again at each paint, so the warning bitmap matches the thickness in the edit at that
    // moment.
    if (IsThicknessUnavailable())
        DrawTransparentBitmap(dc, kOrigin, kWarning, MaterialStaerkeChecker::kWarningBitmap);
    for (int i = 0; i < 6; ++i)
        DrawTransparentBitmap(dc, kOrigin, kKindThumbnails[i], kKindThumbnailBitmaps[i]);
    if (IsPolygonalBack()) {
        DrawTransparentBitmap(dc, kOrigin, kCornerPictureM, 20038);
        DrawTransparentBitmap(dc, kOrigin, kCornerPictureP, 20039);
    }
    // One row per kind: its radio, the top view, and a bitmap per edge for a captured and a butted
    // edge, in edge order. 0 means no bitmap, as in the mitred row.
    struct Pictures {
        int radio, topView;
        int captured[4], butted[4];
    };
    static constexpr Pictures kPictures[6] = {
        {kRebated, 1824, {1833, 1834, 1835, 1836}, {1849, 1850, 1851, 1852}},
        {kGrooved, 1825, {1837, 1838, 1839, 1840}, {1853, 1854, 1855, 1856}},
        {kFaceFixed, 1827, {1845, 1846, 1847, 1848}, {1845, 1846, 1847, 1848}},
        {kFreeStanding, 1826, {1841, 1842, 1843, 1844}, {1841, 1842, 1843, 1844}},
        {kMitred, 18012, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {kGrooveRebated, 20064, {20055, 20065, 20067, 20054}, {20056, 20066, 20067, 20054}},
    };
    for (const Pictures& p : kPictures) {
        if (GetCheck(p.radio) != 1)
            continue;
        DrawTransparentBitmap(dc, kOrigin, kTopView, p.topView);
        for (int e = 0; e < 4; ++e) {
            // The face-fixed and free-standing rows hold the same ids in both lists, so toggling
            // an edge changes nothing in their pictures. With kind 7 that is true of the left and
            // right edges.
            const int bitmap = fCaptured[e] ? p.captured[e] : p.butted[e];
            if (bitmap)
                DrawTransparentBitmap(dc, kOrigin, kEdgePictures[e], bitmap);
        }
        // The radios exclude one another, so the first one set settles the picture.
        break;
    }
    // Leaders point at a groove or rebate, so they are drawn for the three kinds that have one and
    // there just at captured edges.
    if (GetCheck(kRebated) == 1 || GetCheck(kGrooved) == 1 || GetCheck(kGrooveRebated) == 1)
        for (int e = 0; e < 4; ++e)
            if (fCaptured[e])
                DrawTransparentBitmap(dc, kOrigin, kLeaders[e], kLeaderBitmaps[e]);
}

// ---- presets ----

void CBackTab::WritePreferences(LWFileWriter& writer)
{
    // Takes in values still standing in the edits, so the preset records what the page shows.
    ReadControls();
    // A page without a back writes 5, so the kind still marked by its radio is not kept in the
    // preset.
    writer.WriteInt("Art", fKind);
    writer.WriteDimension("Wandstaerke", GetThickness());
    writer.WriteDimension("Ruecksprung", fSetback);
    writer.WriteDimension("Breite", fWidth);
    writer.WriteDimension("FalzBreite", fStepWidth);
    // FillMissingGroove() looks favourites up under these depth keys and the board keys below,
    // through kDepthKeys and kCapturedKeys. A renamed key has to change there and in
    // ReadPreferences() too.
    writer.WriteDimension("FalzNutTop", fDepth[kTop]);
    writer.WriteDimension("FalzNutBottom", fDepth[kBottom]);
    writer.WriteDimension("FalzNutLeft", fDepth[kLeft]);
    writer.WriteDimension("FalzNutRight", fDepth[kRight]);
    writer.WriteDimension("NutLuftLR", fGapsLoaded[0]);
    writer.WriteDimension("NutLuftTB", fGapsLoaded[1]);
    writer.WriteDimension("FalzLuftLR", fGapsLoaded[2]);
    writer.WriteDimension("FalzLuftTB", fGapsLoaded[3]);
    writer.WriteBool("FalzNutTopBoard", fCaptured[kTop]);
    writer.WriteBool("FalzNutBottomBoard", fCaptured[kBottom]);
    writer.WriteBool("FalzNutLeftBoard", fCaptured[kLeft]);
    writer.WriteBool("FalzNutRightBoard", fCaptured[kRight]);
    writer.WriteBool("WidthToSides", fAdjustWidth);
    writer.WriteCharValue("BackMitre", fCorner);
    writer.WriteDimension("GrooveGapLeftRight", fGapsEdited[0]);
    writer.WriteDimension("GrooveGapTopBottom", fGapsEdited[1]);
    writer.WriteDimension("RebateGapLeftRight", fGapsEdited[2]);
    writer.WriteDimension("RebateGapTopBottom", fGapsEdited[3]);
    writer.WriteDimension("RecessB", fRecess);
}

void CBackTab::ReadPreferences(LWFileReader& reader)
{
    // The values on the page serve as defaults below, so an absent key leaves its value unchanged.
    // The production page differs: there an absent inset key clears the flag.
    ReadControls();
    fKind = reader.GetShortDefault("Art", int16_t(fKind));
    fThicknessView->SetThickness(reader.GetDimensionDefault("Wandstaerke", fThicknessView->GetThickness()));
    fSetback = reader.GetDimensionDefault("Ruecksprung", fSetback);
    fWidth = reader.GetDimensionDefault("Breite", fWidth);
    fStepWidth = reader.GetDimensionDefault("FalzBreite", fStepWidth);
    fDepth[kTop] = reader.GetDimensionDefault("FalzNutTop", fDepth[kTop]);
    fDepth[kBottom] = reader.GetDimensionDefault("FalzNutBottom", fDepth[kBottom]);
    fDepth[kLeft] = reader.GetDimensionDefault("FalzNutLeft", fDepth[kLeft]);
    fDepth[kRight] = reader.GetDimensionDefault("FalzNutRight", fDepth[kRight]);
    fGapsLoaded[0] = reader.GetDimensionDefault("NutLuftLR", fGapsLoaded[0]);
    fGapsLoaded[1] = reader.GetDimensionDefault("NutLuftTB", fGapsLoaded[1]);
    fGapsLoaded[2] = reader.GetDimensionDefault("FalzLuftLR", fGapsLoaded[2]);
    fGapsLoaded[3] = reader.GetDimensionDefault("FalzLuftTB", fGapsLoaded[3]);
    fCaptured[kTop] = reader.GetBoolDefault("FalzNutTopBoard", fCaptured[kTop]);
    fCaptured[kBottom] = reader.GetBoolDefault("FalzNutBottomBoard", fCaptured[kBottom]);
    fCaptured[kLeft] = reader.GetBoolDefault("FalzNutLeftBoard", fCaptured[kLeft]);
    fCaptured[kRight] = reader.GetBoolDefault("FalzNutRightBoard", fCaptured[kRight]);
    fAdjustWidth = reader.GetBoolDefault("WidthToSides", fAdjustWidth);
    fCorner = reader.GetCharDefault("BackMitre", fCorner);
    fGapsEdited[0] = reader.GetDimensionDefault("GrooveGapLeftRight", fGapsEdited[0]);
    fGapsEdited[1] = reader.GetDimensionDefault("GrooveGapTopBottom", fGapsEdited[1]);
    fGapsEdited[2] = reader.GetDimensionDefault("RebateGapLeftRight", fGapsEdited[2]);
    fGapsEdited[3] = reader.GetDimensionDefault("RebateGapTopBottom", fGapsEdited[3]);
    // Taken from the preset and not recalculated from width, set-back and thickness; for kind 7 it
    // is the recess that StoreValues() works from.
    fRecess = reader.GetDimensionDefault("RecessB", fRecess);
    // Follows from the kind just read and must be set before ShowValues(), which puts it into the
    // box.
    fHasBack = fKind != 5;
    for (int id : {kTopView, kEdgeTop, kEdgeBottom, kEdgeLeft, kEdgeRight})
        RedrawItem(id, true);
    if (m_hWnd) {
        ShowValues();
        UpdateControls();
    }
    OnValueChanged();
}
