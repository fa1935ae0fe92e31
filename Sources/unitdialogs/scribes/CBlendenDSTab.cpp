/*
 * Edits the scribes and double panels on the left and right of a cabinet. fSides holds the working
 * state of both sides: LoadFromCabinet fills it from the FillingsRecord, ShowValues and
 * ReadControls exchange it with the controls, and StoreValues writes it back. The top and bottom
 * joint states have no control of their own; clicks move them on by the static rule functions, and
 * Draw turns them into bitmaps. UpdatePage fits the visible and enabled controls to the current
 * choice. Index 0 is the left side and index 1 the right one throughout.
 */
#include "unitdialogs/scribes/CBlendenDSTab.h"

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "model/unit/CabinetUnit.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/unit/FillingsModel.h"

namespace {

constexpr int16_t kKindScribeLeft = 9, kKindPanelLeft = 10, kKindScribeRight = 34, kKindPanelRight = 36;
enum : int { kHelpDefault = 1400, kStrLeft = 19763, kStrRight = 20027, kOrigin = 6579 };
// The radio pictures of each side (flush with the carcass, with the doors, double panel).
constexpr int kRadioBitmaps[2][3] = {{1918, 1919, 1920}, {1922, 1923, 1921}};

// The controls of one side; index 0 is the left side.
struct SideIds {
    // Collects the ids that differ between the sides so that the page can loop over them. Both
    // initialisers below are positional, so a new field has to go into the same place in each.
    int on, flushUnit, flushDoors, doublePanel, thickness, panelThickness, width, overlap, front, back, topOverlap,
        botOverlap, topView, topJoint, bottomJoint, warning;
    // Same order as kRadioBitmaps and as the radios array in InitDialog: carcass, doors, double
    // panel. The index links picture area, bitmap and radio, so the three must change together.
    int radioPictures[3];
};
constexpr SideIds kIds[2] = {
    {CBlendenDSTab::kLeftOn, CBlendenDSTab::kLeftFlushUnit, CBlendenDSTab::kLeftFlushDoors, CBlendenDSTab::kLeftDouble,
     CBlendenDSTab::kLeftThickness, CBlendenDSTab::kLeftPanelThickness, CBlendenDSTab::kLeftWidth,
     CBlendenDSTab::kLeftOverlap, CBlendenDSTab::kLeftFront, CBlendenDSTab::kLeftBack, CBlendenDSTab::kLeftTopOverlap,
     CBlendenDSTab::kLeftBotOverlap, CBlendenDSTab::kLeftTopView, CBlendenDSTab::kLeftTopJoint,
     CBlendenDSTab::kLeftBottomJoint, CBlendenDSTab::kLeftWarning, {8164, 8163, 8159}},
    {CBlendenDSTab::kRightOn, CBlendenDSTab::kRightFlushUnit, CBlendenDSTab::kRightFlushDoors,
     CBlendenDSTab::kRightDouble, CBlendenDSTab::kRightThickness, CBlendenDSTab::kRightPanelThickness,
     CBlendenDSTab::kRightWidth, CBlendenDSTab::kRightOverlap, CBlendenDSTab::kRightFront, CBlendenDSTab::kRightBack,
     CBlendenDSTab::kRightTopOverlap, CBlendenDSTab::kRightBotOverlap, CBlendenDSTab::kRightTopView,
     CBlendenDSTab::kRightTopJoint, CBlendenDSTab::kRightBottomJoint, CBlendenDSTab::kRightWarning,
     {8167, 8166, 8165}},
};

struct ViewIds {
    int16_t kind, edit, label, button, warning;
};
// Indexed directly by ScribeThicknessView::Piece, so the rows have to follow the values of that
// enumeration. The button ids appear again as literals in the page's constructor, where the clicks
// are bound.
constexpr ViewIds kViews[4] = {
    {kKindScribeLeft, 8539, 9877, 9876, 9583},
    {kKindScribeRight, 8540, 9890, 9887, 9584},
    {kKindPanelLeft, 7689, 9861, 9860, 9576},
    {kKindPanelRight, 7690, 9863, 9862, 9577},
};

FillingsRecord* Record(CabinetUnit* unit) { return ScribesRecordOf(unit); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Thickness views and pictures

ScribeThicknessView::ScribeThicknessView(DialogTab* tab, CabinetUnit* unit, Piece piece)
    : MaterialThicknessView(PictureItemOwner(tab), unit, ConstructionGroupRef(kViews[piece].kind), kViews[piece].edit,
                            kViews[piece].label, kViews[piece].button, kViews[piece].warning),
      fPiece(piece)
{
}

int16_t ScribeThicknessView::PartKind(Piece piece) { return kViews[piece].kind; }

// Returns the thickness stored in the record, not the one typed in the control. HasInputError
// hands both to the checker. Without a record the result is 0.
double ScribeThicknessView::GetModelThickness()
{
    const FillingsRecord* r = Record(fUnit);
    if (!r)
        return 0;
    switch (fPiece) {
    case kScribeLeft: return r->GetBlendenstaerkeL();
    case kScribeRight: return r->GetBlendenstaerkeR();
    case kPanelLeft: return r->GetDSstaerkeL();
    case kPanelRight: return r->GetDSstaerkeR();
    }
    return 0;
}

CBlendenDSTabItem::CBlendenDSTabItem(CBlendenDSTab* tab, int32_t pictureId) : PictureDialogTabItem(tab, pictureId), fPage(tab)
{
}

// The four picture items differ only in the joint they move on and in the side, where true means
// left.
void FillingsLeftMidDialogTabItem::OnClick() { fPage->CycleTop(true); }
void FillingsRightMidDialogTabItem::OnClick() { fPage->CycleTop(false); }
void FillingsLeftBottomDialogTabItem::OnClick() { fPage->CycleBottom(true); }
void FillingsRightBottomDialogTabItem::OnClick() { fPage->CycleBottom(false); }

// ---------------------------------------------------------------------------------------------
// Joint rules

int32_t CBlendenDSTab::BottomStateFromCode(int16_t code, bool hc, bool hp)
{
    switch (code) {
    case 1: return hc ? 1 : 4;
    case 2: return !hc ? 5 : hp ? 6 : 2;
    case 3: return hc ? 3 : 4;
    case 5: return hc && !hp ? 6 : 5;
    default: return hc ? 0 : 4;
    }
}

// Several states share a code: 5 and 6 are both stored as 5, and 0 and 4 both as 0. The code alone
// therefore does not give the state back; loading has to work it out again from the cover.
int16_t CBlendenDSTab::BottomStateToCode(int32_t state)
{
    switch (state) {
    case 1: case 2: case 3: return int16_t(state);
    case 5: case 6: return 5;
    default: return 0;
    }
}

// Gives the state after one click. A double panel with a cover runs through 0, 6, 1, 2, 3 and back
// to 0; with the cover on the plinth state 2 is left out, so 1 leads straight to 3.
int32_t CBlendenDSTab::NextBottomState(int32_t state, bool doublePanel, bool hc, bool hp)
{
    if (hc && doublePanel) {
        switch (state) {
        case 0: return 6;
        case 6: return 1;
        case 1: return hp ? 3 : 2;
        case 2: return 3;
        default: return 0;
        }
    }
    // A single piece with a cover switches between 0 and 5, and only if the cover is on the
    // plinth. Otherwise it stays at 0.
    if (hc)
        return state == 0 ? (hp ? 5 : 0) : 0;
    if (doublePanel)
        return state == 4 ? 5 : 4;
    // State 0 is treated like 4 here, because NormaliseBottomState lets a 0 through even when
    // there is no cover.
    return state == 0 || state == 4 ? 5 : 4;
}

// The callers pass s and m for this side's corner being through or mitred, o for the other side's
// being mitred, tc for a top cover and ts for a top scribe. With a cover and free corners a click
// runs 0, 1, 2, 3, 0. If this corner is through or mitred, only 0 and 2 alternate; if just the
// other one is mitred, state 3 is skipped and 2 returns to 0.
int32_t CBlendenDSTab::NextTopState(int32_t state, bool s, bool m, bool o, bool tc, bool ts)
{
    switch (state) {
    case 0:
        if ((tc || ts) && !s && !m)
            return 1;
        return s || m ? 2 : 0;
    case 1: return 2;
    case 2:
        if (s || m)
            return 0;
        return o ? 0 : 3;
    case 3: return 0;
    default: return state;
    }
}

// Fits a state that was saved for another cabinet to one without a bottom cover. States 1 to 3
// fall back to 4 and 6 becomes 5; with a cover every state is kept.
int32_t CBlendenDSTab::NormaliseBottomState(int32_t state, bool hc)
{
    if (hc)
        return state;
    if (state >= 1 && state <= 3)
        return 4;
    return state == 6 ? 5 : state;
}

// States 1 to 3 need a top cover or a top scribe to join to. With neither of them the joint goes
// back to 0.
int32_t CBlendenDSTab::NormaliseTopState(int32_t state, bool tc, bool ts)
{
    return !tc && !ts && state >= 1 && state <= 3 ? 0 : state;
}

// ---------------------------------------------------------------------------------------------
// Pictures

int CBlendenDSTab::TopViewBitmap(bool left, int16_t piece)
{
    // A side with no position set gets the double panel picture here, whereas TopJointBitmap draws
    // it flush with the carcass.
    switch (piece) {
    case kFlushUnit: return left ? 2560 : 2561;
    case kFlushDoors: return left ? 2562 : 2563;
    default: return left ? 2558 : 2559;
    }
}

// Chooses by position first, then by joint state, then by what lies on top. States outside 0 to 3
// return 0 before the arithmetic and the row lookup below can use them.
int CBlendenDSTab::TopJointBitmap(bool left, int16_t piece, int32_t state, bool tc, int16_t k)
{
    if (state < 0 || state > 3)
        return 0;
    const bool ts = k != 0;
    if (piece == kDoublePanel) {
        // With a top cover the four states have consecutive bitmaps, so state 2 on the left gives
        // 2494 + 2 = 2496. Without a cover the state plays no part and only the position of the
        // top scribe counts.
        if (tc)
            return (left ? 2494 : 2499) + state;
        if (!ts)
            return left ? 2493 : 2498;
        return k == 2 ? (left ? 2568 : 2569) : (left ? 2570 : 2571);
    }
    // Everything that is neither a double panel nor flush with the doors is drawn flush with the carcass.
    struct Row { int scribeMatch, scribeOther, cover, open, across, flush, mitre; };
    // One row for each side, left first, with the members in the order of Row. For a piece flush
    // with the carcass on the left, state 2 picks the flush entry of kUnit[0], 2529.
    static constexpr Row kDoors[2] = {{2542, 2523, 2564, 2524, 2540, 2541, 2539},
                                      {2538, 2519, 2566, 2520, 2536, 2537, 2535}};
    static constexpr Row kUnit[2] = {{2530, 2525, 2565, 2526, 2528, 2529, 2527},
                                     {2534, 2521, 2567, 2522, 2532, 2533, 2531}};
    const bool doors = piece == kFlushDoors;
    const Row& row = (doors ? kDoors : kUnit)[left ? 0 : 1];
    switch (state) {
    case 1: return row.across;
    case 2: return row.flush;
    case 3: return row.mitre;
    default:
        // A scribe position of 1 matches a piece flush with the carcass, and 2 a piece flush with
        // the doors. A top scribe takes precedence over a top cover when state 0 is drawn.
        if (ts)
            return k == (doors ? 2 : 1) ? row.scribeMatch : row.scribeOther;
        return tc ? row.cover : row.open;
    }
}

int CBlendenDSTab::BottomJointBitmap(bool left, int16_t piece, int32_t state, bool hp)
{
    // For single pieces only state 5 has a picture of its own. On the left, flush with the
    // carcass, it is 2553, and all other states show 2552.
    if (piece == kFlushUnit)
        return (left ? 2552 : 2556) + (state == 5 ? 1 : 0);
    if (piece == kFlushDoors)
        return (left ? 2550 : 2554) + (state == 5 ? 1 : 0);
    // left with plinth, left without, right with, right without
    static constexpr int kByState[7][4] = {{2511, 2507, 2515, 2503}, {2512, 2508, 2516, 2504},
                                           {2513, 2509, 2517, 2505}, {2514, 2510, 2518, 2506},
                                           {2548, 2548, 2545, 2545}, {2549, 2549, 2546, 2546},
                                           {2513, 2543, 2517, 2544}};
    if (state < 0 || state > 6)
        return 0;
    // The side picks the pair of columns and the plinth the column within it. State 6 on the right
    // without a plinth cover reads column 2 + 1 = 3, which is 2544.
    return kByState[state][(left ? 0 : 2) + (hp ? 0 : 1)];
}

// The side kind the radios show; without a checked radio the bottom picture goes by its state.
int16_t CBlendenDSTab::ShownPiece(int side)
{
    // Asks the radios rather than fSides, whose position is only brought up to date by ReadSide.
    // The pictures can thus follow a click at once.
    const SideIds& ids = kIds[side];
    if (GetCheck(ids.doublePanel) == 1)
        return kDoublePanel;
    if (GetCheck(ids.flushDoors) == 1)
        return kFlushDoors;
    return GetCheck(ids.flushUnit) == 1 ? kFlushUnit : kNone;
}

void CBlendenDSTab::Draw(CDC* dc)
{
    // Both checks read the typed thickness anew each time the page is drawn, so the warning
    // picture goes with the current text and not with the stored value.
    if (IsLeftThicknessUnavailable())
        DrawTransparentBitmap(dc, kOrigin, kLeftWarning, MaterialStaerkeChecker::kWarningBitmap);
    if (IsRightThicknessUnavailable())
        DrawTransparentBitmap(dc, kOrigin, kRightWarning, MaterialStaerkeChecker::kWarningBitmap);
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 3; ++i)
            DrawTransparentBitmap(dc, kOrigin, kIds[side].radioPictures[i], kRadioBitmaps[side][i]);
    const bool tc = HasTopCover(), hp = IsBottomCoverOnPlinth();
    const int16_t k = TopScribePosition();
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        const SideIds& ids = kIds[side];
        const int16_t piece = ShownPiece(side);
        DrawTransparentBitmap(dc, kOrigin, ids.topView, TopViewBitmap(left, piece));
        DrawTransparentBitmap(dc, kOrigin, ids.topJoint, TopJointBitmap(left, piece, fSides[side].topState, tc, k));
        DrawTransparentBitmap(dc, kOrigin, ids.bottomJoint,
                              BottomJointBitmap(left, piece, fSides[side].bottomState, hp));
    }
}

// ---------------------------------------------------------------------------------------------
// Page

CBlendenDSTab::CBlendenDSTab(FillingsDialogLW* dialog) : CBlendenDialogTab(kTemplate, dialog)
{
    fUnit = dialog ? dialog->GetUnit() : nullptr;
    // The four views must exist before LoadFromCabinet at the end of the constructor, since it
    // sets their thicknesses.
    fScribeLeft = std::make_unique<ScribeThicknessView>(this, fUnit, ScribeThicknessView::kScribeLeft);
    fScribeRight = std::make_unique<ScribeThicknessView>(this, fUnit, ScribeThicknessView::kScribeRight);
    fPanelLeft = std::make_unique<ScribeThicknessView>(this, fUnit, ScribeThicknessView::kPanelLeft);
    fPanelRight = std::make_unique<ScribeThicknessView>(this, fUnit, ScribeThicknessView::kPanelRight);
    BeginMessageMap();
    for (int id : {kLeftOn, kLeftFlushUnit, kLeftFlushDoors, kLeftDouble})
        OnCommandId(id, ui::BN_CLICKED, [this] { OnLeftChanged(); });
    for (int id : {kRightOn, kRightFlushUnit, kRightFlushDoors, kRightDouble})
        OnCommandId(id, ui::BN_CLICKED, [this] { OnRightChanged(); });
    for (int id : {kLeftThickness, kRightThickness})
        OnCommandId(id, ui::EN_KILLFOCUS, [this] { OnThicknessKillFocus(); });
    // These ids repeat the button column of kViews and have to be changed along with it.
    OnCommandId(9876, ui::BN_CLICKED, [this] { fScribeLeft->OnChooseMaterial(); });
    OnCommandId(9887, ui::BN_CLICKED, [this] { fScribeRight->OnChooseMaterial(); });
    OnCommandId(9860, ui::BN_CLICKED, [this] { fPanelLeft->OnChooseMaterial(); });
    OnCommandId(9862, ui::BN_CLICKED, [this] { fPanelRight->OnChooseMaterial(); });
    LoadFromCabinet(GetTabbedUnit());
}

CBlendenDSTab::~CBlendenDSTab() = default;

bool CBlendenDSTab::HasBottomCover() const { return fUnit && fUnit->HasBottomCover(); }
bool CBlendenDSTab::IsBottomCoverOnPlinth() const { return fUnit && fUnit->IsBottomCoverOnPlinth(); }
bool CBlendenDSTab::HasTopCover() const { return fUnit && fUnit->HasCover(); }
// Without a dialog the position is 0, which the page treats as no top scribe. The values 1 and 2
// are compared with the carcass and door positions when a joint is drawn, adjusted or enabled.
int16_t CBlendenDSTab::TopScribePosition() const { return fFillingsDialog ? fFillingsDialog->GetTopScribePosition() : 0; }
bool CBlendenDSTab::HasTopScribe() const { return TopScribePosition() != 0; }

// Counts only while the top scribe is switched on and this side has a cornice. CornerThrough has
// the same conditions but asks for the other kind of corner; both limit the top joint states.
bool CBlendenDSTab::CornerMitred(bool left) const
{
    const FillingsDialogLW* d = fFillingsDialog;
    if (!d || !d->IsTopScribeOn())
        return false;
    return left ? d->HasLeftCornice() && d->IsFrontLeftFixM() : d->HasRightCornice() && d->IsFrontRightFixM();
}

bool CBlendenDSTab::CornerThrough(bool left) const
{
    const FillingsDialogLW* d = fFillingsDialog;
    if (!d || !d->IsTopScribeOn())
        return false;
    return left ? d->HasLeftCornice() && d->IsFrontLeftFixI() : d->HasRightCornice() && d->IsFrontRightFixI();
}

// Reads from fUnit and ignores the argument. Without a record everything keeps its present value.
void CBlendenDSTab::LoadFromCabinet(CabinetUnit* /*unit*/)
{
    const FillingsRecord* r = Record(fUnit);
    if (!r)
        return;
    fScribeLeft->SetThickness(r->GetBlendenstaerkeL());
    fScribeRight->SetThickness(r->GetBlendenstaerkeR());
    Side& L = fSides[0];
    L.width = r->GetBreiteLinks();
    L.overlap = r->GetUeberschlagLinks();
    L.front = r->GetDLUeberstandVorne();
    L.back = r->GetDLUeberstandHinten();
    L.topOverlap = r->GetDLTopOverlap();
    L.botOverlap = r->GetDLBotOverlap();
    L.pos = r->GetPosLeft();
    L.doublePanel = r->GetDoppelseiteLinks() != 0;
    fPanelLeft->SetThickness(r->GetDSstaerkeL());
    Side& R = fSides[1];
    R.width = r->GetBreiteRechts();
    R.overlap = r->GetUeberschlagRechts();
    R.front = r->GetDRUeberstandVorne();
    R.back = r->GetDRUeberstandHinten();
    R.topOverlap = r->GetDRTopOverlap();
    R.botOverlap = r->GetDRBotOverlap();
    R.pos = r->GetPosRight();
    R.doublePanel = r->GetDoppelseiteRechts() != 0;
    fPanelRight->SetThickness(r->GetDSstaerkeR());

    const bool hc = HasBottomCover(), hp = IsBottomCoverOnPlinth();
    L.bottomState = BottomStateFromCode(r->GetDLBotDeckelOptionen(), hc, hp);
    R.bottomState = BottomStateFromCode(r->GetDRBotDeckelOptionen(), hc, hp);
    if (r->GetDRBotDeckelOptionen() == 3)
        R.bottomState = 3;
    else if (r->GetDRBotDeckelOptionen() == 5 && R.doublePanel)
        R.bottomState = hc ? 6 : 5;
    // With a cover that is not on the plinth, NextBottomState offers a single piece nothing but 0,
    // so other loaded states are brought back to 0 here.
    if (hc && !hp) {
        for (Side& s : fSides)
            if (!s.doublePanel)
                s.bottomState = 0;
    }
    // Any non-zero byte counts as set; the last flag set wins.
    auto topState = [](uint8_t mitre, uint8_t flush, uint8_t across) {
        int32_t state = 0;
        if (mitre)
            state = 3;
        if (flush)
            state = 2;
        if (across)
            state = 1;
        return state;
    };
    // StoreValues sets at most one of the three flags for a side, so the order of precedence
    // matters only for records that hold several. Mitre and flush together, for instance, give
    // state 2.
    L.topState = topState(r->GetDLGehrung(), r->GetDLTopFlush(), r->GetDLTopCoverAcross());
    R.topState = topState(r->GetDRGehrung(), r->GetDRTopFlush(), r->GetDRTopCoverAcross());
}

bool CBlendenDSTab::InitDialog()
{
    SetItemTextById(kStrLeft, kLeftOn);
    SetItemTextById(kStrRight, kRightOn);
    SetHelpTextItem(-1, kHelpDefault);
    // The flag lets bitmaps, radios and picture areas show their help although the bitmaps are hidden.
    for (auto [control, help, flag] :
         {std::tuple{int(kLeftThickness), 784, false}, {kRightThickness, 784, false}, {kLeftOn, 768, false},
          {kRightOn, 769, false}, {kLeftFlushUnit, 776, true}, {kLeftFlushDoors, 775, true},
          {kLeftDouble, 774, true}, {kRightDouble, 774, true}, {8164, 755, true}, {8163, 754, true},
          {8159, 751, true}, {8167, 758, true}, {8166, 757, true}, {8165, 751, true}, {kLeftTopView, 772, true},
          {kLeftTopJoint, 778, true}, {kLeftBottomJoint, 761, true}, {kLeftBack, 762, false},
          {kLeftOverlap, 777, false}, {kLeftWidth, 773, false}, {kLeftFront, 764, false},
          {kLeftBotOverlap, 763, false}, {kRightFlushUnit, 782, true}, {kRightFlushDoors, 781, true},
          {kRightTopView, 779, true}, {kRightTopJoint, 778, true}, {kRightBottomJoint, 761, true},
          {kRightBack, 765, false}, {kRightOverlap, 783, false}, {kRightWidth, 771, false},
          {kRightFront, 767, false}, {kRightBotOverlap, 766, false}})
        AddHelpItem(control, help, -1, flag);
    fWarningItems[0] = fCheckers[0].CreateDialogTabItem(this, kLeftWarning);
    AddPictureItem(fWarningItems[0]);
    fWarningItems[1] = fCheckers[1].CreateDialogTabItem(this, kRightWarning);
    AddPictureItem(fWarningItems[1]);
    int n = 0;
    for (int side = 0; side < 2; ++side) {
        const SideIds& ids = kIds[side];
        const int radios[3] = {ids.flushUnit, ids.flushDoors, ids.doublePanel};
        // Each picture item gets its own radio first and then the two others, found by counting on
        // modulo 3: for i = 1 these are doors, double panel and carcass. The items land in
        // fRadioItems at side * 3 + i, the position UpdateSide reads.
        for (int i = 0; i < 3; ++i) {
            // The radio's own click handler runs the side's change.
            auto* item = new RadioPictureDialogTabItem(this, ids.radioPictures[i], radios[i], radios[(i + 1) % 3],
                                                       radios[(i + 2) % 3]);
            fRadioItems[n++] = item;
            AddPictureItem(item);
        }
    }
    fTopItems[0] = new FillingsLeftMidDialogTabItem(this, kLeftTopJoint);
    fTopItems[1] = new FillingsRightMidDialogTabItem(this, kRightTopJoint);
    fBottomItems[0] = new FillingsLeftBottomDialogTabItem(this, kLeftBottomJoint);
    fBottomItems[1] = new FillingsRightBottomDialogTabItem(this, kRightBottomJoint);
    for (PictureItem* item : {fTopItems[0], fTopItems[1], fBottomItems[0], fBottomItems[1]})
        AddPictureItem(item);
    for (ScribeThicknessView* view : {fScribeLeft.get(), fScribeRight.get(), fPanelLeft.get(), fPanelRight.get()})
        view->SetupButton();
    RedrawPictures();
    return false;
}

void CBlendenDSTab::RedrawPictures()
{
    // The joint and top view pictures depend on both sides' corners and on covers, so everything
    // is redrawn here; handlers for one side redraw just their own items.
    for (int side = 0; side < 2; ++side) {
        for (int id : {kIds[side].topView, kIds[side].topJoint, kIds[side].bottomJoint})
            RedrawItem(id, true);
        for (int id : kIds[side].radioPictures)
            RedrawItem(id, true);
    }
}

void CBlendenDSTab::ShowSide(int side)
{
    const SideIds& ids = kIds[side];
    const Side& s = fSides[side];
    // Plain lengths: a double panel set back from the front stands out by a negative amount.
    SetEditReal(ids.width, s.width, true);
    SetEditReal(ids.overlap, s.overlap, true);
    SetEditReal(ids.front, s.front, true);
    SetEditReal(ids.back, s.back, true);
    SetEditReal(ids.topOverlap, s.topOverlap, true);
    SetEditReal(ids.botOverlap, s.botOverlap, true);
    PanelView(side).ShowValue();
    // Either a position or the double panel flag switches the side on. For a side that is off the
    // carcass radio is checked as a preselection; ReadSide ignores the radios while the box is
    // clear, so this does not turn into a position.
    const bool on = s.pos != kNone || s.doublePanel;
    SetCheck(ids.on, on);
    SetCheck(ids.flushUnit, s.pos == kFlushUnit || !on);
    SetCheck(ids.flushDoors, s.pos == kFlushDoors);
    SetCheck(ids.doublePanel, s.doublePanel);
}

void CBlendenDSTab::ShowValues()
{
    UpdatingGuard guard(this);
    fScribeLeft->ShowValue();
    fScribeRight->ShowValue();
    ShowSide(0);
    ShowSide(1);
}

// Fetches lengths, position and panel thickness. The joint states are left alone, since no control
// holds them and fSides is their only place until they are stored.
void CBlendenDSTab::ReadSide(int side)
{
    const SideIds& ids = kIds[side];
    Side& s = fSides[side];
    s.width = GetEditReal(ids.width);
    s.overlap = GetEditReal(ids.overlap);
    s.front = GetEditReal(ids.front);
    s.back = GetEditReal(ids.back);
    s.topOverlap = GetEditReal(ids.topOverlap);
    s.botOverlap = GetEditReal(ids.botOverlap);
    const bool on = GetCheck(ids.on) == 1;
    // The flag and the position are set from the same check boxes so that they agree: a checked
    // double panel radio gives both true and kDoublePanel, while a side that is off gives false
    // and kNone.
    s.doublePanel = on && GetCheck(ids.doublePanel) == 1;
    if (!on)
        s.pos = kNone;
    else if (GetCheck(ids.doublePanel) == 1)
        s.pos = kDoublePanel;
    else if (GetCheck(ids.flushDoors) == 1)
        s.pos = kFlushDoors;
    else if (GetCheck(ids.flushUnit) == 1)
        s.pos = kFlushUnit;
    else
        s.pos = kNone;
    PanelView(side).ReadValue();
}

void CBlendenDSTab::ReadControls()
{
    fScribeLeft->ReadValue();
    fScribeRight->ReadValue();
    ReadSide(0);
    ReadSide(1);
}

// Returns true if the user cancelled a board dialog. The second side is still examined after a
// cancel on the first, so up to two dialogs can appear.
bool CBlendenDSTab::HasInputError()
{
    bool cancelled = false;
    MaterialStaerkeChecker checker;
    for (int side = 0; side < 2; ++side) {
        const bool doublePanel = GetCheck(kIds[side].doublePanel) == 1;
        const ScribeThicknessView::Piece piece = side == 0 ? ScribeThicknessView::kScribeLeft : ScribeThicknessView::kScribeRight;
        const int16_t kind = doublePanel ? (side == 0 ? kKindPanelLeft : kKindPanelRight) : ScribeThicknessView::PartKind(piece);
        ScribeThicknessView& view = ScribeView(side);
        checker.Init(fUnit, view.GetModelThickness(), view.ReadThickness(), kind);
        if (checker.NeedsBoardChoice() && checker.RunBoardDialog(this) == 2)
            cancelled = true;
    }
    return cancelled;
}

void CBlendenDSTab::StoreValues()
{
    ReadControls();
    FillingsRecord* r = Record(fUnit);
    if (!r)
        return;
    // Passes the old thickness from the record together with the new one from the control. It has
    // to run before the setters below, which overwrite the old value.
    fUnit->UpdateMaterialThickness(r->GetBlendenstaerkeL(), fScribeLeft->ReadThickness(),
                                   ConstructionGroupRef(int16_t(kKindScribeLeft)));
    fUnit->UpdateMaterialThickness(r->GetBlendenstaerkeR(), fScribeRight->ReadThickness(),
                                   ConstructionGroupRef(int16_t(kKindScribeRight)));
    r->SetBlendenstaerkeL(fScribeLeft->ReadThickness());
    r->SetBlendenstaerkeR(fScribeRight->ReadThickness());
    const Side& L = fSides[0];
    r->SetBreiteLinks(L.width);
    r->SetUeberschlagLinks(L.overlap);
    r->SetDLUeberstandVorne(L.front);
    r->SetDLUeberstandHinten(L.back);
    r->SetDLTopOverlap(L.topOverlap);
    r->SetDLBotOverlap(L.botOverlap);
    r->SetDoppelseiteLinks(L.doublePanel ? 1 : 0);
    r->SetPosLeft(L.pos);
    r->SetDSstaerkeL(fPanelLeft->GetThickness());
    const Side& R = fSides[1];
    r->SetBreiteRechts(R.width);
    r->SetUeberschlagRechts(R.overlap);
    r->SetDRUeberstandVorne(R.front);
    r->SetDRUeberstandHinten(R.back);
    r->SetDRTopOverlap(R.topOverlap);
    r->SetDRBotOverlap(R.botOverlap);
    r->SetDoppelseiteRechts(R.doublePanel ? 1 : 0);
    r->SetPosRight(R.pos);
    r->SetDSstaerkeR(fPanelRight->GetThickness());
    // The top state is spread over three flags, of which at most one is set; state 0 clears them
    // all. LoadFromCabinet puts them together again.
    r->SetDLGehrung(L.topState == 3);
    r->SetDRGehrung(R.topState == 3);
    r->SetDLTopFlush(L.topState == 2);
    r->SetDRTopFlush(R.topState == 2);
    r->SetDLTopCoverAcross(L.topState == 1);
    r->SetDRTopCoverAcross(R.topState == 1);
    r->SetDLBotDeckelOptionen(BottomStateToCode(L.bottomState));
    r->SetDRBotDeckelOptionen(BottomStateToCode(R.bottomState));
}

void CBlendenDSTab::WritePreferences(LWFileWriter& writer)
{
    ReadControls();
    const Side& L = fSides[0];
    const Side& R = fSides[1];
    writer.WriteDimension("PosLeft", L.pos);
    writer.WriteDimension("PosRight", R.pos);
    writer.WriteBool("DoppelseiteLinks", L.doublePanel);
    writer.WriteBool("DoppelseiteRechts", R.doublePanel);
    writer.WriteDimension("BlendenstaerkeL", fScribeLeft->ReadThickness());
    writer.WriteDimension("BlendenstaerkeR", fScribeRight->ReadThickness());
    const std::pair<const char*, double> sizes[] = {
        {"DLBotOverlap", L.botOverlap}, {"DRBotOverlap", R.botOverlap}, {"BreiteLinks", L.width},
        {"UeberschlagLinks", L.overlap}, {"DLUeberstandVorne", L.front}, {"DLUeberstandHinten", L.back},
        {"BreiteRechts", R.width}, {"UeberschlagRechts", R.overlap}, {"DRUeberstandVorne", R.front},
        {"DRUeberstandHinten", R.back}, {"DLTopOverlap", L.topOverlap}, {"DRTopOverlap", R.topOverlap}};
    for (const auto& [key, value] : sizes)
        writer.WriteDimension(key, value);
    // The flags and codes go out in the form the record uses, but ReadPreferences does not read
    // them. It restores the joints from the four BildStatus values below, which hold the states
    // themselves and so keep 5 apart from 6 and 0 apart from 4.
    writer.WriteBool("DLGehrung", L.topState == 3);
    writer.WriteBool("DRGehrung", R.topState == 3);
    writer.WriteBool("DLTopFlush", L.topState == 2);
    writer.WriteBool("DRTopFlush", R.topState == 2);
    writer.WriteInt("DLBotDeckelOptionen", BottomStateToCode(L.bottomState));
    writer.WriteInt("DRBotDeckelOptionen", BottomStateToCode(R.bottomState));
    writer.WriteDimension("DLBildStatusStellplatte", L.bottomState);
    writer.WriteDimension("DRBildStatusStellplatte", R.bottomState);
    writer.WriteDimension("DRBildStatusDeckel", R.topState);
    writer.WriteDimension("DLBildStatusDeckel", L.topState);
    writer.WriteDimension("DSstaerkeL", fPanelLeft->GetThickness());
    writer.WriteDimension("DSstaerkeR", fPanelRight->GetThickness());
}

void CBlendenDSTab::ReadPreferences(LWFileReader& reader)
{
    // Makes the current entries the defaults: each value read below is passed its present one, so
    // a key that is not in the file should leave what the user sees.
    ReadControls();
    Side& L = fSides[0];
    Side& R = fSides[1];
    L.pos = reader.GetShortDefault("PosLeft", L.pos);
    R.pos = reader.GetShortDefault("PosRight", R.pos);
    L.doublePanel = reader.GetBoolDefault("DoppelseiteLinks", L.doublePanel);
    R.doublePanel = reader.GetBoolDefault("DoppelseiteRechts", R.doublePanel);
    fScribeLeft->SetThickness(reader.GetDimensionDefault("BlendenstaerkeL", fScribeLeft->ReadThickness()));
    fScribeRight->SetThickness(reader.GetDimensionDefault("BlendenstaerkeR", fScribeRight->ReadThickness()));
    const std::pair<const char*, double*> sizes[] = {
        {"DLBotOverlap", &L.botOverlap}, {"DRBotOverlap", &R.botOverlap}, {"BreiteLinks", &L.width},
        {"UeberschlagLinks", &L.overlap}, {"DLUeberstandVorne", &L.front}, {"DLUeberstandHinten", &L.back},
        {"BreiteRechts", &R.width}, {"UeberschlagRechts", &R.overlap}, {"DRUeberstandVorne", &R.front},
        {"DRUeberstandHinten", &R.back}, {"DLTopOverlap", &L.topOverlap}, {"DRTopOverlap", &R.topOverlap}};
    for (const auto& [key, value] : sizes)
        *value = reader.GetDimensionDefault(key, *value);
    const bool hc = HasBottomCover(), tc = HasTopCover(), ts = HasTopScribe();
    // The saved states may come from a cabinet with other covers, so they are fitted to this one.
    // A saved bottom state 2 becomes 4 when there is no bottom cover.
    L.bottomState = NormaliseBottomState(reader.GetShortDefault("DLBildStatusStellplatte", int16_t(L.bottomState)), hc);
    R.bottomState = NormaliseBottomState(reader.GetShortDefault("DRBildStatusStellplatte", int16_t(R.bottomState)), hc);
    R.topState = NormaliseTopState(reader.GetShortDefault("DRBildStatusDeckel", int16_t(R.topState)), tc, ts);
    L.topState = NormaliseTopState(reader.GetShortDefault("DLBildStatusDeckel", int16_t(L.topState)), tc, ts);
    fPanelLeft->SetThickness(reader.GetDimensionDefault("DSstaerkeL", fPanelLeft->GetThickness()));
    fPanelRight->SetThickness(reader.GetDimensionDefault("DSstaerkeR", fPanelRight->GetThickness()));
    // The values go into the controls first because UpdateSide decides by the check boxes, not by
    // fSides. The pictures also read the radios and come last.
    ShowValues();
    UpdateControls();
    RedrawPictures();
}

void CBlendenDSTab::EnableControls(bool enable)
{
    fScribeLeft->EnableControls(enable);
    fScribeRight->EnableControls(enable);
    // Includes the boxes that switch the sides on, which UpdateSide does not touch. That lets
    // UpdatePage lock the whole choice while a document preset is used.
    for (const SideIds& ids : kIds)
        for (int id : {ids.on, ids.width, ids.overlap, ids.back, ids.front, ids.topOverlap, ids.botOverlap,
                       ids.flushUnit, ids.flushDoors, ids.doublePanel})
            EnableItem(id, enable);
    for (PictureItem* item : fRadioItems)
        if (item)
            EnablePictureItem(item, enable);
}

void CBlendenDSTab::UpdateSide(int side)
{
    const SideIds& ids = kIds[side];
    const Side& s = fSides[side];
    const bool on = GetCheck(ids.on) == 1;
    const bool dp = GetCheck(ids.doublePanel) == 1;
    // A single piece has width and overlap, a double panel has front and back amounts instead. The
    // same distinction swaps the scribe and the panel thickness views further down.
    ShowItem(ids.width, !dp);
    ShowItem(ids.overlap, !dp);
    ShowItem(ids.back, dp);
    ShowItem(ids.front, dp);
    for (int id : {ids.width, ids.overlap, ids.back, ids.front, ids.topOverlap, ids.botOverlap, ids.flushUnit,
                   ids.flushDoors, ids.doublePanel})
        EnableItem(id, on);
    // The overlaps can be entered only while the joint is in its plain state: 0 at the top, and 0
    // or 4 at the bottom, depending on whether there is a cover.
    ShowItem(ids.topOverlap, s.topState == 0);
    ShowItem(ids.botOverlap, s.bottomState == 0 || s.bottomState == 4);
    PanelView(side).ShowControls(dp);
    ScribeView(side).ShowControls(!dp);
    PanelView(side).EnableControls(on);
    ScribeView(side).EnableControls(on);
    for (int i = 0; i < 3; ++i)
        if (PictureItem* item = fRadioItems[side * 3 + i])
            EnablePictureItem(item, on);
    const int16_t k = TopScribePosition();
    // The top joint can be clicked if there is something to join: a cover for a double panel, or a
    // top scribe in the matching position for a single piece. With position 1 a piece flush with
    // the carcass qualifies and one flush with the doors does not.
    const bool topJoint = on && ((dp && HasTopCover()) || (k == 2 && GetCheck(ids.flushDoors) == 1) ||
                                 (k == 1 && GetCheck(ids.flushUnit) == 1));
    if (fTopItems[side])
        EnablePictureItem(fTopItems[side], topJoint);
    if (fBottomItems[side])
        EnablePictureItem(fBottomItems[side], on);
}

void CBlendenDSTab::UpdatePage()
{
    // Enables everything first, which also frees the two side boxes again after a preset.
    // UpdateSide then disables the controls of a side that is off.
    EnableControls(true);
    const bool mitredL = CornerMitred(true), mitredR = CornerMitred(false);
    const bool throughL = CornerThrough(true), throughR = CornerThrough(false);
    int32_t& lt = fSides[0].topState;
    int32_t& rt = fSides[1].topState;
    // Drops top states the corners no longer allow, by the rules NextTopState clicks through. A
    // through or mitred corner rules out 1 and 3 on its own side, and a mitred corner also rules
    // out 3 on the other. With the left one mitred, a right state of 3 becomes 0 while 2 stays.
    if (((mitredL || throughL) && (lt == 1 || lt == 3)) || (lt == 3 && mitredR))
        lt = 0;
    if (((mitredR || throughR) && (rt == 1 || rt == 3)) || (rt == 3 && mitredL))
        rt = 0;
    if (fWarningItems[0]) {
        EnablePictureItem(fWarningItems[0], IsLeftThicknessUnavailable());
        OnThicknessKillFocus();
    }
    if (fWarningItems[1]) {
        EnablePictureItem(fWarningItems[1], IsRightThicknessUnavailable());
        OnThicknessKillFocus();
    }
    UpdateSide(0);
    UpdateSide(1);
    // Has to come last, because UpdateSide enables the controls of each side that is on and would
    // undo the lock.
    if (UsesDocumentPreset())
        EnableControls(false);
}

void CBlendenDSTab::OnThicknessKillFocus()
{
    for (ScribeThicknessView* view : {fScribeLeft.get(), fScribeRight.get(), fPanelLeft.get(), fPanelRight.get()})
        view->OnThicknessEdited();
}

bool CBlendenDSTab::IsLeftThicknessUnavailable()
{
    const FillingsRecord* r = Record(fUnit);
    // Compares the stored thickness, or 0 without a record, with the typed one. The checker is set
    // up afresh on each call, so the answer does not depend on an earlier one.
    fCheckers[0].Init(fUnit, r ? r->GetBlendenstaerkeL() : 0, fScribeLeft->ReadThickness(), kKindScribeLeft);
    return fCheckers[0].IsThicknessUnavailable();
}

bool CBlendenDSTab::IsRightThicknessUnavailable()
{
    const FillingsRecord* r = Record(fUnit);
    fCheckers[1].Init(fUnit, r ? r->GetBlendenstaerkeR() : 0, fScribeRight->ReadThickness(), kKindScribeRight);
    return fCheckers[1].IsThicknessUnavailable();
}

// Resets top states that lost their partner after a change of position. That happens with neither
// scribe nor cover on top, or when the scribe is in position 2 and the piece flush with the
// carcass, or in position 1 and the piece flush with the doors.
void CBlendenDSTab::AdjustTopStates()
{
    const int16_t k = TopScribePosition();
    for (int side = 0; side < 2; ++side) {
        int32_t& state = fSides[side].topState;
        if (k == 0 && !HasTopCover() && state != 0)
            state = 0;
        if ((k == 2 && GetCheck(kIds[side].flushUnit) == 1) || (k == 1 && GetCheck(kIds[side].flushDoors) == 1))
            state = 0;
    }
}

// Runs for the left box and all three left radios. The top state is corrected before CycleBottom,
// which updates the controls from it. Each such click also moves the bottom joint one step on:
// from state 0, choosing the double panel with a bottom cover leads to 6.
void CBlendenDSTab::OnLeftChanged()
{
    AdjustTopStates();
    CycleBottom(true);
    RedrawItem(kLeftTopView, true);
    RedrawItem(kLeftTopJoint, true);
}

void CBlendenDSTab::OnRightChanged()
{
    AdjustTopStates();
    CycleBottom(false);
    RedrawItem(kRightTopView, true);
    RedrawItem(kRightTopJoint, true);
}

void CBlendenDSTab::CycleTop(bool left)
{
    int32_t& state = fSides[left ? 0 : 1].topState;
    // The third argument is the mitre of the opposite corner, hence the negated side. Position,
    // cover and scribe are asked for at the time of the click, so changes made elsewhere in the
    // dialog count at once.
    state = NextTopState(state, CornerThrough(left), CornerMitred(left), CornerMitred(!left), HasTopCover(),
                         HasTopScribe());
    UpdateControls();
    RedrawItem(left ? kLeftTopJoint : kRightTopJoint, true);
}

void CBlendenDSTab::CycleBottom(bool left)
{
    const int side = left ? 0 : 1;
    int32_t& state = fSides[side].bottomState;
    // Uses the radio, not the stored flag, because this also runs straight after a radio click,
    // before ReadSide has updated fSides. The state is changed in place, and UpdateControls
    // follows so that the bottom overlap field can appear or vanish with it.
    state = NextBottomState(state, GetCheck(kIds[side].doublePanel) == 1, HasBottomCover(), IsBottomCoverOnPlinth());
    UpdateControls();
    RedrawItem(kIds[side].bottomJoint, true);
}

void CBlendenDSTab::OnShown() { fScribeLeft->FocusThickness(); }

// Only the pictures are refreshed here; the argument is not used, and the lock for a preset is
// applied in UpdatePage.
void CBlendenDSTab::OnDocumentDefaultsChanged(bool /*useDocumentPreset*/) { RedrawPictures(); }
