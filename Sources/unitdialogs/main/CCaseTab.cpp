/*
 * Runs the carcass page: which boards exist, how they meet at the corners, and their thicknesses,
 * distances and overhangs. LoadFromCabinet copies the unit into the fields, ShowValues fills the
 * controls, ReadControls fetches edits back and StoreValues writes the unit. Boards and corners
 * have no edits: clicks on pictures and the corner radios change fPresent and fCorners directly,
 * and Draw paints from them. UpdatePage derives from the same state what is visible and enabled.
 * The tables below share their index order with these fields, so a row moved in one must move in
 * all.
 */
#include "unitdialogs/main/CCaseTab.h"

#include <tuple>

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "unitdialogs/main/CarcassPictureSet.h"

namespace {

enum : int16_t { kStrFrontView = 19632, kStrSideView = 20111, kStrFloor = 20108 };
constexpr int kHelpDefault = 1400;

using T = CCaseTab;

// By Board: part kind, edit, label, button, warning picture, board picture.
struct BoardControls {
    // Names the board's part to ConstructionGroupRef and to the thickness checkers.
    int32_t partKind;
    int edit, label, button, warning, picture;
};
// The row number also indexes fPresent, fViews and fCheckers: 0 top, 1 bottom, 2 left, 3 right.
constexpr BoardControls kBoards[4] = {
    {32, T::kTopThickness, T::kTopLabel, T::kTopButton, T::kWarnTop, T::kTopBoard},
    {1, T::kBottomThickness, T::kBottomLabel, T::kBottomButton, T::kWarnBottom, T::kBottomBoard},
    {0, T::kLeftThickness, T::kLeftLabel, T::kLeftButton, T::kWarnLeft, T::kLeftSide},
    {31, T::kRightThickness, T::kRightLabel, T::kRightButton, T::kWarnRight, T::kRightSide},
};
// By Corner: its corner and board-end pictures, and the board and side that meet there.
struct CornerControls {
    int corner, end, board, side;
};
// Row c belongs to hot-spot 4 + c: hot-spot 6 is row 2, the top-right corner, where the top board
// meets the right side.
constexpr CornerControls kCorners[4] = {
    {T::kCornerTL, T::kEndTL, T::kTop, T::kLeft},
    {T::kCornerBL, T::kEndBL, T::kBottom, T::kLeft},
    {T::kCornerTR, T::kEndTR, T::kTop, T::kRight},
    {T::kCornerBR, T::kEndBR, T::kBottom, T::kRight},
};
// The order of fDistances: 0 to 2 are the top's setback, front and back, 3 to 5 the same for the
// bottom.
constexpr int kDistanceEdits[6] = {T::kTopSetback, T::kTopFront, T::kTopBack,
                                   T::kBottomSetback, T::kBottomFront, T::kBottomBack};
constexpr int kOverhangEdits[4] = {T::kOverLeftTop, T::kOverLeftBottom, T::kOverRightTop, T::kOverRightBottom};
// Runs parallel to kRadioPictures; UpdatePage relies on places 0 and 2 being 'B' and 'G'.
constexpr int kCornerRadios[4] = {T::kAllB, T::kAllS, T::kAllG, T::kFree};
constexpr int kRadioPictures[4] = {T::kPictureB, T::kPictureS, T::kPictureG, T::kPictureFree};
// These key texts are the preset file's format. With a changed spelling, ReadPreferences would no
// longer find the value in presets already saved.
constexpr const char* kPresentKeys[4] = {"HatBodenOben", "HatBodenUnten", "HatSeiteLinks", "HatSeiteRechts"};
constexpr const char* kCornerKeys[4] = {"EckeObenLinks", "EckeUntenLinks", "EckeObenRechts", "EckeUntenRechts"};
constexpr const char* kThicknessKeys[4] = {"PlattenstrT", "PlattenstrB", "SeitenstrL", "SeitenstrR"};
constexpr const char* kDistanceKeys[6] = {"ObenRueck",  "ObenAbstandVorne",  "ObenAbstandHinten",
                                          "UntenRueck", "UntenAbstandVorne", "UntenAbstandHinten"};
constexpr const char* kOverhangKeys[4] = {"ShelfUeberLeftTop", "ShelfUeberLeftBottom", "ShelfUeberRightTop",
                                          "ShelfUeberRightBottom"};
constexpr int kRepaintOnDisable[] = {T::kTopBoard, T::kBottomBoard, T::kLeftSide, T::kRightSide, 10317, 10318, 6562,
                                     6563, 8187, 8188, 8184, 8185, 8186, 8191, 10315, 10316, 6560, 6561, 8189, 8190,
                                     T::kWarnBottom, T::kWarnTop, T::kWarnLeft, T::kWarnRight};

// Only the three capitals pass; anything else, a small 'g' included, becomes 'S'.
char ValidKind(char kind) { return kind == 'B' || kind == 'S' || kind == 'G' ? kind : 'S'; }

const CarcassPictureSet::Groups& PictureGroups()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const CarcassPictureSet::Groups groups{{18033, 18034, 18035, 18036}, {18015, 18016, 18017, 18018},
                                                  {18023, 18024, 18025, 18026}, {20027, 20029, 20028, 20030},
                                                  {18019, 18020, 18021, 18022}, {18019, 18020, 18021, 18022},
                                                  {20027, 20029, 20028, 20030}};
    return groups;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Thickness views and hot-spots

CaseThicknessView::CaseThicknessView(DialogTab* tab, CabinetUnit* unit, int board)
    : MaterialThicknessView(PictureItemOwner(tab), unit, ConstructionGroupRef(kBoards[board].partKind),
                            int16_t(kBoards[board].edit), int16_t(kBoards[board].label),
                            int16_t(kBoards[board].button), int16_t(kBoards[board].warning)),
      fBoard(board)
{
}

// The thickness in the unit, not the one in the edit; comparing the two is how the checkers and
// StoreValues learn of a change.
double CaseThicknessView::GetModelThickness()
{
    if (!fUnit)
        return 0.0;
    switch (fBoard) {
    case CCaseTab::kTop: return fUnit->GetTopBoardThickness();
    case CCaseTab::kBottom: return fUnit->GetBottomBoardThickness();
    case CCaseTab::kLeft: return fUnit->GetLeftSideThickness();
    default: return fUnit->GetRightSideThickness();
    }
}

CaseTabDialogItem::CaseTabDialogItem(CCaseTab* page, int32_t pictureId, int index)
    : PictureDialogTabItem(page, pictureId), fPage(page), fIndex(index)
{
}

// 0 to 3 toggles a board, 4 to 7 turns a corner.
void CaseTabDialogItem::OnClick() { fPage->OnHotSpot(fIndex); }

// ---------------------------------------------------------------------------------------------
// Page

CCaseTab::CCaseTab(InsideDialogOwner* owner) : CInsideDialogTab(kTemplate, owner)
{
    // The views come first because both the message map and LoadFromCabinet below use them.
    for (int b = 0; b < 4; ++b) {
        fViews[size_t(b)] = std::make_unique<CaseThicknessView>(this, Unit(), b);
        if (b == kLeft || b == kRight)
            fCheckers[size_t(b)] = std::make_unique<MaterialStaerkeSeitenChecker>();
        else
            fCheckers[size_t(b)] = std::make_unique<MaterialStaerkeBodenChecker>();
    }
    BeginMessageMap();
    for (int radio : kCornerRadios)
        OnCommandId(radio, ui::BN_CLICKED, [this, radio] { OnCornerRadio(radio); });
    for (auto& view : fViews) {
        // The handlers keep this raw pointer, so the views must stay in fViews as long as the page
        // handles messages.
        CaseThicknessView* v = view.get();
        OnCommandId(v->GetButtonId(), ui::BN_CLICKED, [v] { v->OnChooseMaterial(); });
        OnCommandId(v->GetEditId(), ui::EN_CHANGE, [this] { OnValueChanged(); });
        // EN_CHANGE comes while the user is still typing, EN_KILLFOCUS once the edit is left, so
        // OnThicknessEdited sees the finished entry.
        OnCommandId(v->GetEditId(), ui::EN_KILLFOCUS, [v] { v->OnThicknessEdited(); });
    }
    for (int id : kDistanceEdits)
        OnCommandId(id, ui::EN_CHANGE, [this] { OnValueChanged(); });
    // Loading here, before there is a window, lets the page answer the other pages' questions from
    // its fields.
    LoadFromCabinet(Unit());
}

CCaseTab::~CCaseTab() = default;

// True only for a unit with a plinth whose sides run to the bottom; both bottom corners are then
// held at 'S'.
bool CCaseTab::SidesToFloor() const { return fUnit && fUnit->HasPlinth() && fUnit->HasSidesToBottom(); }

bool CCaseTab::AnyBoard() const
{
    // Stretchers count as a board here, so a case with nothing but stretchers still gets its
    // setback and overhang pictures.
    return StretchersUsed() || fPresent[0] || fPresent[1] || fPresent[2] || fPresent[3];
}

bool CCaseTab::HasOblique() const
{
    Extended2DPoly* outline = fOwner ? fOwner->GetOutline() : nullptr;
    return outline && outline->HasObliqueCorners();
}

// The second pair serves outlines of kind 1 without a top board whose oblique test holds.
bool CCaseTab::HasSlopeCorners() const
{
    Extended2DPoly* outline = fOwner ? fOwner->GetOutline() : nullptr;
    // The answer depends on fPresent[kTop]: a click on the top board can make the slope controls
    // appear or vanish.
    return outline && outline->GetKind() == 1 && !fPresent[kTop] && outline->HasObliqueTopCorners();
}

// Loading from the unit passes true. A preset passes false, which only repairs invalid letters and
// leaves the floor rule to UpdatePage.
void CCaseTab::NormaliseCorners(bool floorRule)
{
    for (char& c : fCorners)
        c = ValidKind(c);
    if (floorRule && SidesToFloor())
        fCorners[kBL] = fCorners[kBR] = 'S';
}

void CCaseTab::LoadFromCabinet(CabinetUnit* unit)
{
    if (!unit)
        return;
    const CabinetUnit& u = *unit;
    // Must be filled before HasSlopeCorners is asked further down, as that looks at the top board.
    fPresent = {u.HasTopBoard(), u.HasBottomBoard(), u.HasLeftSide(), u.HasRightSide()};
    fCorners = {u.GetCornerKindTopLeft(), u.GetCornerKindBottomLeft(), u.GetCornerKindTopRight(),
                u.GetCornerKindBottomRight()};
    // Takes the thickness from the unit into the view without touching the edit, which may not
    // exist yet.
    for (int b = 0; b < 4; ++b)
        fViews[size_t(b)]->SetThickness(fViews[size_t(b)]->GetModelThickness());
    fDistances = {u.GetTopBackOffset(),    u.GetTopDistanceFront(),    u.GetTopDistanceBack(),
                  u.GetBottomBackOffset(), u.GetBottomDistanceFront(), u.GetBottomDistanceBack()};
    NormaliseCorners(true);
    fOverhangs = {u.GetShelfOverhangLeftTop(), u.GetShelfOverhangLeftBottom(), u.GetShelfOverhangRightTop(),
                  u.GetShelfOverhangRightBottom()};
    Extended2DPoly* outline = fOwner ? fOwner->GetOutline() : nullptr;
    // The unit holds one joint kind for both cuts. An oblique outline of kind 0 with 'I' gives
    // fPlanCut 'I' and fSlopeCut 'M', because the slope cut needs kind 1.
    fPlanCut = 'M';
    if (outline && outline->GetKind() == 0 && outline->HasObliqueCorners())
        fPlanCut = u.GetCarcassJointKind() == 'I' ? 'I' : 'M';
    fSlopeCut = HasSlopeCorners() && u.GetCarcassJointKind() == 'I' ? 'I' : 'M';
}

bool CCaseTab::InitDialog()
{
    SetItemTextById(kStrFrontView, kFrontGroup);
    SetItemTextById(kStrSideView, kSideGroup);
    SetItemTextById(kStrFloor, kFloorText);
    SetHelpTextItem(-1, kHelpDefault);
    // Each row holds the help id, the control, a second control or -1, and the flag for
    // AddHelpItem.
    for (auto [help, control, second, flag] :
         {std::tuple{4050, int(kAllB), -1, true}, {4065, int(kAllS), -1, true}, {4054, int(kAllG), -1, true},
          {4053, int(kFree), -1, true}, {4067, int(kTopThickness), int(kBottomThickness), true},
          {4068, int(kLeftThickness), int(kRightThickness), true}, {4060, int(kLeftSide), -1, true},
          {4062, int(kRightSide), -1, true}, {4061, int(kTopBoard), -1, true}, {4064, int(kBottomBoard), -1, true},
          {4073, int(kTopFront), -1, false}, {4072, int(kTopBack), -1, false}, {4074, int(kTopSetback), -1, false},
          {4070, int(kBottomFront), -1, false}, {4069, int(kBottomBack), -1, false},
          {4071, int(kBottomSetback), -1, false}, {4051, int(kPictureB), -1, true}, {4066, int(kPictureS), -1, true},
          {4055, int(kPictureG), -1, true}, {4053, int(kPictureFree), -1, true}, {4063, 10317, 10318, true},
          {4057, int(kCornerTL), int(kEndTL), true}, {4059, int(kCornerTR), int(kEndTR), true},
          {4056, int(kCornerBL), int(kEndBL), true}, {4058, int(kCornerBR), int(kEndBR), true}})
        AddHelpItem(control, help, second, flag);
    const int warningOrder[4] = {kLeft, kRight, kTop, kBottom};
    for (int b : warningOrder) {
        // The checker makes the warning item itself; the pointer is kept so that UpdatePage can
        // switch it with the thickness.
        fWarningItems[size_t(b)] = fCheckers[size_t(b)]->CreateDialogTabItem(this, kBoards[b].warning);
        AddPictureItem(fWarningItems[size_t(b)]);
    }
    for (int i = 0; i < 4; ++i) {
        const int* r = kCornerRadios;
        // The picture's own radio comes first, then the other three in rotation: for i = 2 that is
        // kAllG, then kFree, kAllB and kAllS.
        fRadioItems[size_t(i)] =
            new RadioPictureDialogTabItem(this, kRadioPictures[i], r[i], r[(i + 1) % 4], r[(i + 2) % 4], r[(i + 3) % 4]);
        AddPictureItem(fRadioItems[size_t(i)]);
    }
    for (int b = 0; b < 4; ++b) {
        fBoardItems[size_t(b)] = new CaseTabDialogItem(this, kBoards[b].picture, b);
        AddPictureItem(fBoardItems[size_t(b)]);
    }
    // Slots 4 to 7 of fBoardItems are the corners. The corner picture and the board-end picture
    // get the same index, so a click on either turns the same corner.
    for (int c = 0; c < 4; ++c) {
        fBoardItems[size_t(4 + c)] = new CaseTabDialogItem(this, kCorners[c].corner, 4 + c);
        fEndItems[size_t(c)] = new CaseTabDialogItem(this, kCorners[c].end, 4 + c);
        AddPictureItem(fBoardItems[size_t(4 + c)]);
        AddPictureItem(fEndItems[size_t(c)]);
    }
    // Places 0 and 1 are the plan pair, 2 and 3 the slope pair; UpdatePage enables them by these
    // numbers.
    fPlanItems = {new RadioPictureDialogTabItem(this, kPlanPictureI, kPlanI, kPlanM),
                  new RadioPictureDialogTabItem(this, kPlanPictureM, kPlanM, kPlanI),
                  new RadioPictureDialogTabItem(this, kSlopePictureI, kSlopeI, kSlopeM),
                  new RadioPictureDialogTabItem(this, kSlopePictureM, kSlopeM, kSlopeI)};
    for (PictureItem* item : fPlanItems)
        AddPictureItem(item);
    for (auto& view : fViews)
        view->SetupButton();
    // The moves are relative to where a control stands, so running them again would shift
    // everything a second time.
    if (fFirstInit) {
        for (auto [id, dx, dy] : {std::tuple{8191, 0, 1}, {8186, 0, 1}, {6370, 0, -1}, {10304, 0, -2},
                                  {10319, 0, -2}, {10312, 0, -2}, {10315, -1, 0}, {10316, -1, -1}, {8188, 0, 1},
                                  {6560, 1, 1}, {6561, 1, 0}, {8190, 0, 1}, {6562, 0, 1}, {6565, 0, 1},
                                  {6564, 0, 1}, {10300, 0, -1}, {10308, 0, -1}, {10302, 1, 0}, {10305, 1, -2},
                                  {10313, 2, -2}})
            MoveItemBy(id, dx, dy);
        fFirstInit = false;
    }
    // The framework shows the values and then updates the page: an update before that would read the
    // empty thickness fields.
    return false;
}

void CCaseTab::ShowCornerRadios()
{
    // A common letter selects its radio; a mixture such as 'S', 'S', 'S', 'B' leaves kFree
    // selected.
    int chosen = kFree;
    for (auto [radio, letter] : {std::pair{int(kAllB), 'B'}, {int(kAllS), 'S'}, {int(kAllG), 'G'}})
        if (fCorners[0] == letter && fCorners[1] == letter && fCorners[2] == letter && fCorners[3] == letter)
            chosen = radio;
    for (int radio : kCornerRadios)
        SetCheck(radio, radio == chosen);
}

void CCaseTab::ShowValues()
{
    // Filling an edit can raise EN_CHANGE. Without the guard, OnValueChanged would update the page
    // and call the dialog while only some of the values are shown.
    UpdatingGuard guard(this);
    for (auto& view : fViews)
        view->ShowValue();
    // Plain lengths: a negative distance is a board standing out of the case.
    for (int i = 0; i < 6; ++i)
        SetEditReal(kDistanceEdits[i], fDistances[size_t(i)], true);
    for (int i = 0; i < 4; ++i)
        SetEditReal(kOverhangEdits[i], fOverhangs[size_t(i)], true);
    SetCheck(kPlanI, fPlanCut == 'I');
    SetCheck(kPlanM, fPlanCut == 'M');
    SetCheck(kSlopeI, fSlopeCut == 'I');
    SetCheck(kSlopeM, fSlopeCut == 'M');
    ShowCornerRadios();
}

// Fetches only what the user types or checks. fPresent and fCorners are not read, since the click
// handlers keep them current.
void CCaseTab::ReadControls()
{
    for (auto& view : fViews)
        view->ReadValue();
    for (int i = 0; i < 6; ++i)
        fDistances[size_t(i)] = GetEditReal(kDistanceEdits[i]);
    for (int i = 0; i < 4; ++i)
        fOverhangs[size_t(i)] = GetEditReal(kOverhangEdits[i]);
    // Everything but a checked 'I' counts as 'M', so the fields hold one of these two letters.
    fPlanCut = GetCheck(kPlanI) == 1 ? 'I' : 'M';
    fSlopeCut = GetCheck(kSlopeI) == 1 ? 'I' : 'M';
}

// Asks about each board whose new thickness needs a choice, bottom and top before the sides.
// Answer 2 stops the round at once and reports an error; after other answers the next board
// follows.
bool CCaseTab::HasInputError()
{
    const int order[4] = {kBottom, kTop, kLeft, kRight};
    for (int b : order) {
        std::unique_ptr<MaterialStaerkeChecker> checker;
        if (b == kLeft || b == kRight)
            checker = std::make_unique<MaterialStaerkeSeitenChecker>();
        else
            checker = std::make_unique<MaterialStaerkeBodenChecker>();
        CaseThicknessView& view = *fViews[size_t(b)];
        // The checker compares the unit's thickness with the typed one, so this has to run before
        // StoreValues makes them equal.
        checker->Init(Unit(), view.GetModelThickness(), view.ReadThickness(), kBoards[b].partKind);
        if (!checker->NeedsBoardChoice())
            continue;
        const intptr_t answer = checker->RunBoardDialog(this);
        // Comes before the answer is judged, so the page is refreshed whichever way the dialog
        // ended.
        UpdateControls();
        if (answer == 2)
            return true;
    }
    return false;
}

void CCaseTab::StoreValues()
{
    // Brings in the last edits first; everything below works on the fields.
    ReadControls();
    CabinetUnit* unit = Unit();
    if (!unit)
        return;
    CabinetUnit& u = *unit;
    const int order[4] = {kLeft, kRight, kBottom, kTop};
    for (int b : order) {
        CaseThicknessView& view = *fViews[size_t(b)];
        // GetModelThickness still gives the old value here. After the setters below, old and new
        // would be the same and the change of material thickness would be lost, so this loop must
        // stay in front of them.
        u.UpdateMaterialThickness(view.GetModelThickness(), view.ReadThickness(),
                                  ConstructionGroupRef(kBoards[b].partKind));
    }
    u.SetBottomBoardThickness(fViews[kBottom]->ReadThickness());
    u.SetTopBoardThickness(fViews[kTop]->ReadThickness());
    u.SetLeftSideThickness(fViews[kLeft]->ReadThickness());
    u.SetRightSideThickness(fViews[kRight]->ReadThickness());
    // The top row follows the top-left corner only, the bottom row both bottom corners. A setback needs the
    // board between the sides: one that runs under (over) the side stands at the carcass edge.
    const bool topMitre = fCorners[kTL] == 'G';
    // One mitred bottom corner is enough: 'S' on the left and 'G' on the right stores 0.0 for the
    // bottom setback, front and back.
    const bool bottomMitre = fCorners[kBL] == 'G' || fCorners[kBR] == 'G';
    // With 'B' at the top left the setback is stored as 0.0 while front and back keep their
    // values. The fields stay as entered, so turning the corner back to 'S' restores the setback.
    u.SetTopBackOffset(fCorners[kTL] == 'S' ? fDistances[0] : 0.0);
    u.SetTopDistanceFront(topMitre ? 0.0 : fDistances[1]);
    u.SetTopDistanceBack(topMitre ? 0.0 : fDistances[2]);
    u.SetBottomBackOffset(bottomMitre || fCorners[kBL] != 'S' ? 0.0 : fDistances[3]);
    u.SetBottomDistanceFront(bottomMitre ? 0.0 : fDistances[4]);
    u.SetBottomDistanceBack(bottomMitre ? 0.0 : fDistances[5]);
    // Stretchers take the place of the top board in the unit; fPresent[kTop] itself is left alone.
    u.SetHasTopBoard(fPresent[kTop] && !StretchersUsed());
    u.SetHasBottomBoard(fPresent[kBottom]);
    u.SetHasLeftSide(fPresent[kLeft]);
    u.SetHasRightSide(fPresent[kRight]);
    u.SetCornerKindBottomLeft(fCorners[kBL]);
    u.SetCornerKindTopLeft(fCorners[kTL]);
    u.SetCornerKindBottomRight(fCorners[kBR]);
    u.SetCornerKindTopRight(fCorners[kTR]);
    u.SetShelfOverhangLeftTop(fOverhangs[0]);
    u.SetShelfOverhangLeftBottom(fOverhangs[1]);
    u.SetShelfOverhangRightTop(fOverhangs[2]);
    u.SetShelfOverhangRightBottom(fOverhangs[3]);
    Extended2DPoly* outline = fOwner ? fOwner->GetOutline() : nullptr;
    // Kind 0 takes the plan cut and kind 1 the slope cut, so the two cannot compete; an outline
    // without matching oblique corners gets 'M'.
    char cut = 'M';
    if (outline && outline->GetKind() == 0 && outline->HasObliqueCorners())
        cut = fPlanCut;
    else if (HasSlopeCorners())
        cut = fSlopeCut;
    u.SetCarcassJointKind(cut);
}

// One click moves a step in the circle 'G', 'B', 'S' and back to 'G'.
char CCaseTab::NextCornerKind(char kind) { return kind == 'G' ? 'B' : kind == 'B' ? 'S' : 'G'; }

void CCaseTab::RedrawPictures()
{
    for (int id : kRepaintOnDisable)
        RedrawItem(id, true);
    for (const CornerControls& c : kCorners) {
        RedrawItem(c.corner, true);
        RedrawItem(c.end, true);
    }
}

void CCaseTab::OnCornerRadio(int radio)
{
    // Sets the whole group by hand, so that exactly the chosen radio is checked.
    for (int r : kCornerRadios)
        SetCheck(r, r == radio);
    // kFree gives 0 and leaves the corners as they are; the user then turns them one by one in the
    // picture.
    const char letter = radio == kAllS ? 'S' : radio == kAllB ? 'B' : radio == kAllG ? 'G' : 0;
    if (letter)
        fCorners.fill(letter);
    RedrawPictures();
    UpdateControls();
    OnValueChanged();
}

void CCaseTab::OnHotSpot(int index)
{
    // A board just flips between present and absent; its corners keep their letters for when it
    // returns.
    if (index < 4) {
        fPresent[size_t(index)] = !fPresent[size_t(index)];
        RedrawPictures();
    } else {
        const int c = index - 4;
        const CornerControls& corner = kCorners[c];
        const bool top = c == kTL || c == kTR;
        // A corner can be turned only where both of its boards exist. Index 5 gives c = 1, the
        // bottom left, which needs the bottom board and the left side. Stretchers rule out the top
        // corners, and a refused click changes nothing.
        if (!fPresent[size_t(corner.board)] || !fPresent[size_t(corner.side)] || (top && StretchersUsed()))
            return;
        fCorners[size_t(c)] = NextCornerKind(fCorners[size_t(c)]);
        // One turned corner can end or complete a uniform set, so the radios are worked out again.
        ShowCornerRadios();
        RedrawPictures();
    }
    UpdateControls();
    OnValueChanged();
}

// Set up afresh at each call because the edit may have changed since; both UpdatePage and Draw
// depend on the current answer.
bool CCaseTab::IsThicknessMissing(int board)
{
    CaseThicknessView& view = *fViews[size_t(board)];
    MaterialStaerkeChecker& checker = *fCheckers[size_t(board)];
    checker.Init(Unit(), view.GetModelThickness(), view.ReadThickness(), kBoards[board].partKind);
    return checker.IsThicknessUnavailable();
}

void CCaseTab::EnableControls(bool enable)
{
    for (int radio : kCornerRadios)
        EnableItem(radio, enable);
    for (auto& view : fViews)
        view->EnableControls(enable);
    for (int id : kDistanceEdits)
        EnableItem(id, enable);
    for (int id : kOverhangEdits)
        EnableItem(id, enable);
    for (auto* items : {&fWarningItems, &fRadioItems, &fEndItems})
        for (PictureItem* item : *items)
            EnablePictureItem(item, enable);
    for (PictureItem* item : fBoardItems)
        EnablePictureItem(item, enable);
    // The painted pictures are redrawn as well when the page goes inactive.
    if (!enable)
        for (int id : kRepaintOnDisable)
            RedrawItem(id, true);
}

void CCaseTab::OnShown() { FocusItem(kLeftThickness, true); }

void CCaseTab::UpdatePage()
{
    // Starts with everything enabled; the steps below only take away what the current state rules
    // out.
    EnableControls(true);
    const bool oblique = HasOblique();
    for (int id : {int(kPlanI), int(kPlanM)}) {
        ShowItem(id, oblique);
        EnableItem(id, oblique);
    }
    EnablePictureItem(fPlanItems[0], oblique);
    EnablePictureItem(fPlanItems[1], oblique);
    const bool slope = HasSlopeCorners();
    for (int id : {int(kSlopeI), int(kSlopeM)}) {
        ShowItem(id, slope);
        EnableItem(id, slope);
    }
    EnablePictureItem(fPlanItems[2], slope);
    EnablePictureItem(fPlanItems[3], slope);
    const auto all = [this](char letter) {
        return fCorners[0] == letter && fCorners[1] == letter && fCorners[2] == letter && fCorners[3] == letter;
    };
    // With four mitred corners there is no setback, distance or overhang to enter, so the side
    // view's frame goes too.
    ShowItem(kSideGroup, !all('G'));
    const bool shown[4] = {TopShown(), fPresent[kBottom], fPresent[kLeft], fPresent[kRight]};
    for (int b = 0; b < 4; ++b)
        fViews[size_t(b)]->ShowControls(shown[b]);
    const char tl = fCorners[kTL], tr = fCorners[kTR], bl = fCorners[kBL], br = fCorners[kBR];
    // The edit needs 'S' at both top corners, whereas StoreValues looks at the left one only: with
    // 'S' left and 'B' right it is hidden but its value is still stored.
    ShowItem(kTopSetback, tl == 'S' && tr == 'S' && TopShown());
    for (int id : {int(kTopFront), int(kTopBack)})
        ShowItem(id, tl != 'G' && tr != 'G' && TopShown());
    ShowItem(kBottomSetback, bl == 'S' && br == 'S' && fPresent[kBottom]);
    for (int id : {int(kBottomFront), int(kBottomBack)})
        ShowItem(id, bl != 'G' && br != 'G' && fPresent[kBottom]);
    // Each overhang depends on its own corner alone, so one side can show its edit while the other
    // does not.
    ShowItem(kOverLeftTop, tl == 'B' && TopShown());
    ShowItem(kOverLeftBottom, bl == 'B' && fPresent[kBottom]);
    ShowItem(kOverRightTop, tr == 'B' && TopShown());
    ShowItem(kOverRightBottom, br == 'B' && fPresent[kBottom]);
    // An absent board gets no warning, whatever its thickness field holds.
    for (int b = 0; b < 4; ++b)
        EnablePictureItem(fWarningItems[size_t(b)], fPresent[size_t(b)] && IsThicknessMissing(b));
    // With sides down to the floor, the 'B' and 'G' choices for all corners are closed, as they
    // would alter the bottom ones.
    const bool floor = SidesToFloor();
    EnablePictureItem(fBoardItems[size_t(4 + kBL)], !floor);
    EnablePictureItem(fBoardItems[size_t(4 + kBR)], !floor);
    EnablePictureItem(fBoardItems[kTop], !StretchersUsed());
    ShowItem(kFloorText, floor);
    for (int id : {int(kAllB), int(kAllG)})
        EnableItem(id, !floor);
    EnablePictureItem(fRadioItems[0], !floor);
    EnablePictureItem(fRadioItems[2], !floor);
    // Enforces the floor rule after every update, so a 'G' that a preset brought to a bottom
    // corner turns into 'S' here.
    if (floor)
        fCorners[kBL] = fCorners[kBR] = 'S';
    // Has to come last, because the steps above enable single controls again.
    if (UsesDocumentDefaults())
        EnableControls(false);
}

// ---- the other pages' questions ----

// Before the page has its window the answers are the values it loaded.
double CCaseTab::ReadThickness(int board)
{
    if (!m_hWnd)
        return fViews[size_t(board)]->GetThickness();
    // The question has a side effect: all edits are read into the fields, not just this thickness.
    ReadControls();
    return fViews[size_t(board)]->ReadThickness();
}

double CCaseTab::ReadTopSetback()
{
    // Refreshes this one field only, unlike ReadThickness.
    if (m_hWnd)
        fDistances[0] = GetEditReal(kTopSetback);
    return fDistances[0];
}

double CCaseTab::ReadBottomSetback()
{
    if (m_hWnd)
        fDistances[3] = GetEditReal(kBottomSetback);
    return fDistances[3];
}

// Takes the control id and finds the matching field. The edit's value is returned without being
// stored in fDistances, and an id outside the six gives 0.0.
double CCaseTab::ReadDistance(int id)
{
    for (int i = 0; i < 6; ++i)
        if (kDistanceEdits[i] == id)
            return m_hWnd ? GetEditReal(id) : fDistances[size_t(i)];
    return 0.0;
}

void CCaseTab::SetTopSetback(double value)
{
    // The field is set along with the edit, so the new value also holds for answers given without
    // a window.
    fDistances[0] = value;
    SetEditReal(kTopSetback, value, true);
}

void CCaseTab::SetBottomSetback(double value)
{
    fDistances[3] = value;
    SetEditReal(kBottomSetback, value, true);
}

// ---- picture ----

void CCaseTab::Draw(CDC* dc)
{
    // Bitmap 0 means draw nothing, which lets the calls below put their condition into the
    // argument.
    const auto draw = [this, dc](int control, int bitmap) {
        if (bitmap)
            DrawTransparentBitmap(dc, kOrigin, control, bitmap);
    };
    if (HasOblique()) {
        draw(kPlanPictureI, 20040);
        draw(kPlanPictureM, 20041);
    }
    if (HasSlopeCorners()) {
        draw(kSlopePictureI, 22276);
        draw(kSlopePictureM, 22277);
    }
    draw(kFace, 1897);
    // Uses the same test as UpdatePage, so the warning picture and its clickable item appear
    // together.
    for (int b : {int(kBottom), int(kTop), int(kRight), int(kLeft)})
        if (fPresent[size_t(b)] && IsThicknessMissing(b))
            draw(kBoards[b].warning, MaterialStaerkeChecker::kWarningBitmap);
    const char tl = fCorners[kTL], tr = fCorners[kTR], bl = fCorners[kBL], br = fCorners[kBR];
    const bool top = TopShown(), bottom = fPresent[kBottom], stretchers = StretchersUsed();
    draw(8179, top && tl == 'B' ? 20023 : 0);
    draw(8180, top && tr == 'B' ? 20024 : 0);
    draw(8182, bottom && br == 'B' ? 20025 : 0);
    draw(8181, bottom && bl == 'B' ? 20026 : 0);
    // Made anew for each painting, since the stretcher state decides which pictures it picks.
    const CarcassPictureSet pictures(stretchers, PictureGroups());
    CarcassPictureSet::Inputs in;
    in.topClosed = top;
    in.bottom = bottom;
    in.left = fPresent[kLeft];
    in.right = fPresent[kRight];
    // The picture set must number its corners as this page does: 0 top left, 1 bottom left, 2 top
    // right, 3 bottom right. The casts below rely on it too.
    for (int c = 0; c < 4; ++c)
        in.corners[c] = fCorners[size_t(c)];
    draw(kTopBoard, pictures.TopBoard(in));
    draw(kBottomBoard, pictures.BottomBoard(in));
    draw(kLeftSide, pictures.Side(in, true));
    draw(kRightSide, pictures.Side(in, false));
    for (int c = 0; c < 4; ++c) {
        draw(kCorners[c].corner, pictures.CornerPicture(in, CarcassPictureSet::Corner(c)));
        draw(kCorners[c].end, pictures.BoardEnd(in, CarcassPictureSet::Corner(c)));
    }
    draw(8186, fPresent[kLeft] ? 1905 : 0);
    draw(8191, fPresent[kRight] ? 1906 : 0);
    draw(8184, top ? 1902 : 0);
    draw(8185, bottom ? 1903 : 0);
    draw(kPictureFree, 18174);
    const bool any = AnyBoard();
    // The setback picture needs 'S' on both sides, just as the setback edit does.
    if (tl == 'S' && tr == 'S' && any) {
        draw(10317, 18027);
        draw(10315, top ? 1900 : 1911);
        draw(10733, stretchers ? 1908 : 1910);
        draw(10734, stretchers ? 1909 : 3161);
        draw(8189, top ? 1914 : 0);
    }
    if (bl == 'S' && br == 'S' && any) {
        draw(10318, 18028);
        draw(10316, bottom ? 3158 : 3162);
        draw(8190, bottom ? 1915 : 0);
    }
    // Here one 'B' is enough. 'S' and 'B' draw this block and not the one above, which needs two
    // 'S'.
    if ((tl == 'B' || tr == 'B') && any) {
        draw(6562, 18029);
        draw(6564, stretchers ? 1908 : 1936);
        draw(6565, stretchers ? 1909 : 3163);
        draw(6560, top ? 1907 : 0);
    }
    if ((bl == 'B' || br == 'B') && any) {
        draw(6563, 18030);
        draw(6561, bottom ? 3160 : 0);
    }
    // With all four corners mitred neither row gets its mitre picture, in step with the hidden
    // side-view frame.
    const bool allMitred = tl == 'G' && tr == 'G' && bl == 'G' && br == 'G';
    // Control 10317 also serves the setback picture above, but that needs two 'S', so the two
    // never meet in one painting.
    draw(10317, (tl == 'G' || tr == 'G') && !allMitred ? 18039 : 0);
    draw(10318, (bl == 'G' || br == 'G') && !allMitred ? 18040 : 0);
    draw(8187, tl != 'G' && tr != 'G' && top ? 1901 : 0);
    draw(8188, bl != 'G' && br != 'G' && bottom ? 3159 : 0);
}

// ---- presets ----

void CCaseTab::WritePreferences(LWFileWriter& writer)
{
    // The preset gets what is on screen now, even if the unit has not been given it yet.
    ReadControls();
    for (int b : {int(kTop), int(kBottom), int(kRight), int(kLeft)})
        writer.WriteBoolValue(kPresentKeys[b], fPresent[size_t(b)]);
    for (int c : {int(kTL), int(kTR), int(kBL), int(kBR)})
        writer.WriteCharValue(kCornerKeys[c], fCorners[size_t(c)]);
    for (int b : {int(kBottom), int(kTop), int(kLeft), int(kRight)})
        writer.WriteDimension(kThicknessKeys[b], fViews[size_t(b)]->ReadThickness());
    // Only the plan cut goes into the file; the slope cut is not part of the preset.
    writer.WriteCharValue("KorpusOrthogonal", fPlanCut);
    for (int i = 0; i < 6; ++i)
        writer.WriteDimension(kDistanceKeys[i], fDistances[size_t(i)]);
    for (int i = 0; i < 4; ++i)
        writer.WriteDimension(kOverhangKeys[i], fOverhangs[size_t(i)]);
    // The page has no fields for the intermediate board, so these three keys get fixed values.
    writer.WriteBoolValue("ObenZwischenboden", false);
    writer.WriteBoolValue("UntenZwischenboden", false);
    writer.WriteDimension("ZwischenbodenStaerke", 0);
}

void CCaseTab::ReadPreferences(LWFileReader& reader)
{
    // A missing key keeps the current value, so a preset holding only some keys changes only
    // those.
    for (int b = 0; b < 4; ++b)
        fPresent[size_t(b)] = reader.GetBoolDefault(kPresentKeys[b], fPresent[size_t(b)]);
    for (int c = 0; c < 4; ++c)
        fCorners[size_t(c)] = reader.GetCharDefault(kCornerKeys[c], fCorners[size_t(c)]);
    // Any one of the four keys switches stretchers on. Unlike the boards, a missing key counts as
    // false here, so a preset without them switches stretchers off.
    bool stretchers = false;
    for (const char* key : {"TraversFront", "TraversRotateFront", "TraversBack", "TraversRotateBack"})
        stretchers |= reader.GetBool(key, false);
    if (fOwner)
        fOwner->SetStretchersUsed(stretchers);
    const bool shown = m_hWnd != nullptr;
    for (int b = 0; b < 4; ++b) {
        CaseThicknessView& view = *fViews[size_t(b)];
        // Without the key, an open page keeps the thickness now in its edit and an unopened one
        // the value it loaded.
        view.SetThickness(reader.GetDimensionDefault(kThicknessKeys[b], shown ? view.ReadThickness() : view.GetThickness()));
    }
    for (int i = 0; i < 6; ++i)
        fDistances[size_t(i)] = reader.GetDimensionDefault(kDistanceKeys[i], fDistances[size_t(i)]);
    for (int i = 0; i < 4; ++i)
        fOverhangs[size_t(i)] = reader.GetDimensionDefault(kOverhangKeys[i], fOverhangs[size_t(i)]);
    // Written into the unit at once: the dialog's Cancel puts it back.
    if (CabinetUnit* unit = Unit())
        unit->SetIntermediateBoardThickness(reader.GetDimension("ZwischenbodenStaerke"));
    // The page writes "KorpusOrthogonal"; it is read back with the current value as default.
    const char cut = reader.GetCharDefault("KorpusOrthogonal", fPlanCut);
    // Any letter but 'I' ends up as 'M', so a damaged entry cannot reach the field.
    fPlanCut = cut == 'I' ? 'I' : 'M';
    NormaliseCorners(false);
    // Without a window only the fields change; the controls are filled when the page is first
    // shown.
    if (shown) {
        RedrawPictures();
        UpdateControls();
        ShowValues();
    }
}
