/*
 * Runs the dialog page on which hole rows in the cabinet sides are switched, measured and checked
 * against the grid. LoadFromCabinet copies the cabinet into members, ShowValues puts them into the
 * fields, ReadControls takes them back, and StoreValues writes them to the cabinet and recomputes
 * its grid. The grid, middle and plinth flags have no check box: picture clicks flip them through
 * OnToggle. The four checks read the edit fields directly, so typed values count before
 * ReadControls has run. Corrections come in through the setters, which change a member, a field
 * or, through the owner, the carcass page.
 */
#include "unitdialogs/interior/CBoringTab.h"

#include <tuple>

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "geometry/Extended2DPoly.h"
#include "materials/MaterialStaerkeChecker.h"
#include "model/unit/CabinetUnit.h"
#include "model/records/MillimetreScale.h"

namespace {

enum : int16_t { kStrSideHeight = 20106, kStrSideDepth = 20107, kStrPlinthHeight = 20140, kStrCentred = 20315 };
constexpr int kHelpDefault = 1400;
constexpr double kDefaultSpacing = 32.0;

// Builds a size label by putting the already formatted value in place of the %s in the dialog
// string. A string without %s comes back unchanged, so the size would not appear in it.
TXString WithValue(int16_t stringId, const TXString& value)
{
    TXString text = GetDialogControlString(stringId);
    text.Replace("%s", value.bytes());
    return text;
}

}  // namespace

BoringTabDialogItem::BoringTabDialogItem(CBoringTab* page, int32_t pictureId, Toggle toggle)
    : PictureDialogTabItem(page, pictureId), fPage(page), fToggle(toggle)
{
}

// The item holds no on/off state of its own; the page does. That lets the left and right pictures
// share one toggle and stay in step.
void BoringTabDialogItem::OnClick() { fPage->OnToggle(fToggle); }

// ---------------------------------------------------------------------------------------------
// Page

CBoringTab::CBoringTab(InsideDialogOwner* owner)
    : CInsideDialogTab(kTemplate, owner),
      fTopChecker(*this),
      fFrontBackChecker(*this),
      fPlinthChecker(*this),
      fCentredChecker(*this)
{
    BeginMessageMap();
    // Shared by the buttons and edit fields registered below: the page is brought up to date
    // first, then the change is reported.
    const auto changed = [this] {
        UpdateControls();
        OnValueChanged();
    };
    for (int id : {int(kBackCarcass), int(kBackBack)})
        OnCommandId(id, ui::BN_CLICKED, changed);
    for (int id : {int(kBack), int(kBackFromFront), int(kBottom), int(kTop), int(kSpacing), int(kBottomPlinth)})
        OnCommandId(id, ui::EN_CHANGE, changed);
    // Fills members, not controls. With no cabinet the defaults from the class stay in force, for
    // example a spacing of 32.
    LoadFromCabinet(Unit());
}

CBoringTab::~CBoringTab() = default;

// True when the cabinet has a plinth and its sides run down past it to the bottom. A true result
// also proves that fUnit is not null, which callers rely on when they use fUnit right after it.
bool CBoringTab::PlinthToFloor() const { return fUnit && fUnit->HasPlinth() && fUnit->HasSidesToBottom(); }

void CBoringTab::LoadFromCabinet(CabinetUnit* unit)
{
    // Without a cabinet the members keep what they had; nothing is reset.
    if (!unit)
        return;
    CabinetUnit& u = *unit;
    fBottom = u.GetEnteredGridStartOffset();
    fTop = u.GetEnteredGridEndOffset();
    fGridRows = u.HasHoleRow32();
    fMiddleRow = u.HasMiddleHoleRow();
    fFront = u.GetHoleRowDistanceFront();
    fMiddle = u.GetHoleRowDistanceMiddle();
    fBack = u.GetHoleRowDistanceBack();
    fDepth = u.GetHoleRowDrillDepth();
    fDiameter = u.GetHoleRowDiameter();
    fBackCarcass = u.HasBackHoleRow();
    // A stored plinth row counts just when the cabinet really has a plinth, so a leftover flag
    // does not switch the row on.
    fPlinthRows = u.HasPlinthHoleRow() && u.HasPlinth();
    fCentred = u.HasCentredHoleRow();
    fSpacing = u.GetGridSpacing();
    fSideDepth = u.GetDepth();
    // The left height feeds the size text, the top check and the stored cabinet height. The right
    // one serves for comparison in UpdatePage, where centring requires equal sides.
    fLeftHeight = u.GetInnerHeightLeft(nullptr, false, 1.0, 1.0);
    fRightHeight = u.GetInnerHeightRight(nullptr, false, 1.0, 1.0);
    fPlinthHeight = u.GetPlinthHeight();
}

bool CBoringTab::InitDialog()
{
    SetItemTextById(kStrCentred, kCentred);
    // The order matters: UpdatePage enables entries 3 to 5 by index as the plinth pictures. A new
    // picture put in front of them would shift that range.
    const std::pair<int, BoringTabDialogItem::Toggle> rows[6] = {
        {kMiddleRow, BoringTabDialogItem::kMiddle},          {kGridLeft, BoringTabDialogItem::kGrid},
        {kGridRight, BoringTabDialogItem::kGrid},            {kPlinthMiddle, BoringTabDialogItem::kPlinthMiddle},
        {kPlinthLeft, BoringTabDialogItem::kPlinth},         {kPlinthRight, BoringTabDialogItem::kPlinth}};
    for (int i = 0; i < 6; ++i) {
        fRowItems[i] = new BoringTabDialogItem(this, rows[i].first, rows[i].second);
        AddPictureItem(fRowItems[i]);
    }
    fWarnTopItem = fTopChecker.CreateItem(this, kWarnTop);
    AddPictureItem(fWarnTopItem);
    // Both front/back warnings open the same correction.
    fWarnFrontBackItems[0] = fFrontBackChecker.CreateItem(this, kWarnFrontBack);
    fWarnFrontBackItems[1] = fFrontBackChecker.CreateItem(this, kWarnDepth);
    for (PictureItem* item : fWarnFrontBackItems)
        AddPictureItem(item);
    fWarnPlinthItem = fPlinthChecker.CreateItem(this, kWarnPlinth);
    AddPictureItem(fWarnPlinthItem);
    fWarnCentredItem = fCentredChecker.CreateItem(this, kWarnCentred);
    AddPictureItem(fWarnCentredItem);
    SetHelpTextItem(-1, kHelpDefault);
    for (auto [help, control, flag] :
         {std::tuple{958, int(kFront), true}, {964, int(kTop), false}, {959, int(kBottom), false},
          {962, int(kMiddle), false}, {963, int(kMiddlePlinth), false}, {961, int(kBackFromFront), false},
          {960, int(kBack), false}, {954, int(kRowsPicture), true}, {956, int(kGridLeft), true},
          {967, int(kGridRight), true}, {966, int(kMiddleRow), true}, {952, int(kWarnDepth), true},
          {951, int(kWarnTop), true}, {950, int(kWarnFrontBack), true}, {953, int(kPlinthPicture), false},
          {957, int(kPlinthLeft), false}, {968, int(kPlinthRight), false}, {965, int(kPlinthMiddle), false}})
        AddHelpItem(control, help, -1, flag);
    MoveItemBy(kTopPicture, 0, 1);
    return false;
}

void CBoringTab::ShowSizes()
{
    // One buffer serves three labels, so each value must be formatted just before its label is
    // set. The height shown is that of the left side.
    TXString value;
    FormatDimensionText(fSideDepth, value);
    SetItemText(kSideDepthText, WithValue(kStrSideDepth, value));
    FormatDimensionText(fLeftHeight, value);
    SetItemText(kSideHeightText, WithValue(kStrSideHeight, value));
    FormatDimensionText(fPlinthHeight, value);
    SetItemText(kPlinthHeightText, WithValue(kStrPlinthHeight, value));
}

void CBoringTab::ShowValues()
{
    // Setting the text of an edit field raises EN_CHANGE just as typing does, so the page stays
    // marked as updating until this method returns.
    UpdatingGuard guard(this);
    SetItemDimensionOrDash(kBottom, fBottom);
    // The grid start has two fields, one for the normal layout and one for rows in the plinth.
    // Both get the same value, so it does not matter which of them is shown or read later.
    SetItemDimensionOrDash(kBottomPlinth, fBottom);
    SetItemDimensionOrDash(kTop, fTop);
    SetItemDimensionOrDash(kSpacing, fSpacing);
    SetItemDimensionOrDash(kFront, fFront);
    // Signed: a negative middle-row distance counts from the back of the side.
    SetEditReal(kMiddle, fMiddle, true);
    SetEditReal(kMiddlePlinth, fMiddle, true);
    SetItemDimensionOrDash(kBack, fBack);
    SetItemDimensionOrDash(kDepth, fDepth);
    SetItemDimensionOrDash(kDiameter, fDiameter);
    SetCheck(kBackCarcass, fBackCarcass);
    SetCheck(kBackBack, !fBackCarcass);
    SetCheck(kCentred, fCentred);
    ShowSizes();
}

void CBoringTab::ReadControls()
{
    // The plinth flag decides which of the two start fields counts. The row flags themselves are
    // not read here, because no control holds them.
    fBottom = GetEditReal(fPlinthRows ? kBottomPlinth : kBottom);
    fTop = GetEditReal(kTop);
    fSpacing = GetEditReal(kSpacing);
    fFront = GetEditReal(kFront);
    fMiddle = GetEditReal(PlinthToFloor() ? kMiddlePlinth : kMiddle);
    fBack = GetEditReal(kBack);
    fDepth = GetEditReal(kDepth);
    // An empty, zero or negative drill depth is replaced by ten times the millimetre scale, so
    // with a scale of 1 the member becomes 10. The field on screen keeps its text.
    if (fDepth <= 0)
        fDepth = 10 * GetMillimetreScale();
    fDiameter = GetEditReal(kDiameter);
    fBackCarcass = GetCheck(kBackCarcass) == 1;
    fCentred = GetCheck(kCentred) == 1;
}

double CBoringTab::CornerAdjusted(double height, bool forTopCheck) const
{
    // Without a cabinet there are no board thicknesses, and without an owner no joint kinds, so
    // the height passes through unchanged.
    if (!fUnit || !fOwner)
        return height;
    // A corner the carcass page changed since the dialog opened moves the side's end by its board.
    const struct {
        char position;
        bool board;
        double thickness;
    } corners[2] = {{'l', fUnit->HasTopBoard(), fUnit->GetTopBoardThickness()},
                    {'L', fUnit->HasBottomBoard(), fUnit->GetBottomBoardThickness()}};
    for (const auto& c : corners) {
        const char initial = fOwner->GetInitialCornerKind(c.position);
        const char current = fOwner->GetCornerJointKind(c.position);
        // An unchanged corner is already contained in the height. When storing, a corner without a
        // board is skipped as well; the top check counts its thickness all the same.
        if (initial == current || (!forTopCheck && !c.board))
            continue;
        // Take a height of 700 and a top board of 19. A joint changed from 'B' to 'G' gives 719,
        // and one changed from 'G' to 'B' gives 681. From 'G' to 'S' gives 681 for the top check
        // but stays 700 when storing, as neither end is 'B'.
        if (initial == 'B')
            height += c.thickness;
        else if (forTopCheck || current == 'B')
            height -= c.thickness;
    }
    return height;
}

double CBoringTab::TopCheckSideHeight() const
{
    // Works on a copy, so fLeftHeight keeps the full side height for display and storing. A side
    // of 820 standing on the floor with a plinth of 100 and no plinth rows is checked as 720,
    // before the corner changes are applied.
    double height = fLeftHeight;
    if (PlinthToFloor() && (!fPlinthRows || fUnit->GetPolygonKind() == 1))
        height -= fPlinthHeight;
    return CornerAdjusted(height, true);
}

void CBoringTab::StoreValues()
{
    // Read first, so that values still sitting in the fields reach the members even when there is
    // no cabinet to store into.
    ReadControls();
    CabinetUnit* unit = Unit();
    if (!unit)
        return;
    CabinetUnit& u = *unit;
    u.SetEnteredGridStartOffset(fBottom);
    u.SetEnteredGridEndOffset(fTop);
    u.SetGridSpacing(fSpacing);
    u.SetHasHoleRow32(fGridRows);
    u.SetHasMiddleHoleRow(fMiddleRow);
    u.SetHoleRowDistanceFront(fFront);
    u.SetHoleRowDistanceBack(fBack);
    u.SetHoleRowDistanceMiddle(fMiddle);
    u.SetHoleRowDrillDepth(fDepth);
    u.SetHoleRowDiameter(fDiameter);
    u.SetHasBackHoleRow(fBackCarcass);
    u.SetHasPlinthHoleRow(fPlinthRows);
    u.SetHasCentredHoleRow(fCentred);
    // The carcass height moves with the side height: the side's height is the carcass height less what
    // the corners and the plinth take, so the difference carries over exactly.
    const double height =
        u.GetHeight() + CornerAdjusted(fLeftHeight, false) - u.GetInnerHeightLeft(nullptr, false, 1.0, 1.0);
    // With fLeftHeight at 732, an inner height of 700, a cabinet height of 820 and unchanged
    // corners, the new height is 820 + 732 - 700 = 852. It is worked out above, before any size is
    // set, because it needs the old height and the old inner height together. If the owner
    // supplies an outline, it is passed along with all three dimensions in one call.
    if (Extended2DPoly* outline = fOwner ? fOwner->GetOutline() : nullptr)
        u.SetDimensions(*outline, u.GetWidth(), height, fSideDepth);
    else {
        u.SetDepth(fSideDepth);
        u.SetHeight(height);
    }
    u.SetPlinthHeight(fPlinthHeight);
    // Comes last because the grid depends on the distances, spacing and sizes set above; run
    // earlier, it would work from old values.
    u.ComputeHoleRowGrid();
}

void CBoringTab::EnableControls(bool enable)
{
    // Covers hidden fields too, so a field that becomes visible later already has the right state.
    // The warning pictures are left out and keep the state UpdatePage gave them.
    for (int id : {int(kFront), int(kBackFromFront), int(kBack), int(kTop), int(kSpacing), int(kBottom), int(kMiddle),
                   int(kMiddlePlinth), int(kBackBack), int(kBackCarcass), int(kDepth), int(kDiameter),
                   int(kBottomPlinth), int(kCentred)})
        EnableItem(id, enable);
    for (PictureItem* item : fRowItems)
        EnablePictureItem(item, enable);
}

void CBoringTab::OnShown() { FocusItem(kFront, true); }

// ---- checks ----

bool CBoringTab::IsTopOnGrid()
{
    const bool top = fOwner ? fOwner->HasTopBoard() : false;
    // The checker is refilled on every call, because the carcass page may have changed its joints,
    // board or setback in the meantime. Without an owner the check assumes no top board, no
    // setback and 'G' joints.
    fTopChecker.Fill(fGridRows, top, fOwner ? fOwner->ReadTopSetback() : 0.0,
                     fOwner ? fOwner->GetTopBoardThickness() : 0.0, TopCheckSideHeight(), GetEditReal(kTop),
                     GetEditReal(kBottom), GetEditReal(kSpacing), fOwner ? fOwner->GetCornerJointKind('l') : 'G',
                     fOwner ? fOwner->GetCornerJointKind('L') : 'G');
    return fTopChecker.IsOnGrid();
}

bool CBoringTab::IsFrontBackOnGrid()
{
    // The depth comes from the member because it has no edit field on this page, while both
    // distances come from what is typed at the moment.
    fFrontBackChecker.Fill(fGridRows, fSideDepth, GetEditReal(kFront), GetEditReal(kBack));
    return fFrontBackChecker.IsOnGrid();
}

bool CBoringTab::IsPlinthOnGrid()
{
    fPlinthChecker.Fill(fGridRows, fPlinthRows, fPlinthHeight, GetEditReal(kBottomPlinth),
                        fOwner ? fOwner->GetBottomBoardThickness() : 0.0);
    return fPlinthChecker.IsOnGrid();
}

bool CBoringTab::IsBottomCentred()
{
    // Reads the same start field that ReadControls would pick, so the check and the stored value
    // agree.
    fCentredChecker.Fill(fGridRows, fPlinthRows, GetEditReal(fPlinthRows ? kBottomPlinth : kBottom),
                         fOwner ? fOwner->ReadBottomSetback() : 0.0, fOwner ? fOwner->GetBottomBoardThickness() : 0.0,
                         fOwner ? fOwner->GetCornerJointKind('L') : 'G', fOwner ? fOwner->GetCornerJointKind('R') : 'G');
    return fCentredChecker.IsOnGrid();
}

void CBoringTab::UpdatePage()
{
    // Starts from everything enabled, so that a lock set by an earlier run is lifted; the steps
    // below then switch off what does not apply.
    EnableControls(true);
    const bool floor = PlinthToFloor();
    const char bottomLeft = fOwner ? fOwner->GetCornerJointKind('L') : 'G';
    // With grid rows on, the normal start field shows unless plinth rows run in sides that reach
    // the bottom. With grid rows off it appears for an 'S' joint at the bottom left, and the loop
    // further down leaves it disabled.
    ShowItem(kBottom, (fGridRows && (!fPlinthRows || !(fUnit && fUnit->HasSidesToBottom()))) ||
                          (!fGridRows && bottomLeft == 'S'));
    ShowItem(kMiddle, fGridRows && fMiddleRow && !floor);
    ShowItem(kMiddlePlinth, fGridRows && fMiddleRow && floor);
    ShowItem(kBottomPlinth, fGridRows && fPlinthRows && floor);
    for (int id : {int(kSpacing), int(kDepth), int(kDiameter)})
        EnableItem(id, fGridRows);
    // Refreshed before the comparison and the checks below, as both work with these heights.
    if (fUnit) {
        fLeftHeight = fUnit->GetInnerHeightLeft(nullptr, false, 1.0, 1.0);
        fRightHeight = fUnit->GetInnerHeightRight(nullptr, false, 1.0, 1.0);
    }
    // Centring needs sides of equal height. This clears the check box alone; fCentred follows at
    // the next ReadControls.
    if (fLeftHeight != fRightHeight)
        SetCheck(kCentred, false);
    EnableItem(kCentred, fGridRows && fLeftHeight == fRightHeight);
    {
        UpdatingGuard guard(this);
        for (int id : {int(kWarnFrontBack), int(kWarnDepth), int(kWarnCentred), int(kWarnTop), int(kWarnPlinth)})
            RedrawItem(id, true);
    }
    for (int id : {int(kTop), int(kBottom), int(kBottomPlinth), int(kFront), int(kBackCarcass), int(kBackBack),
                   int(kSpacing)})
        EnableItem(id, fGridRows);
    ShowItem(kBackFromFront, false);
    // A warning picture accepts clicks just while its check fails, so a correction cannot be
    // opened for a value that already fits.
    EnablePictureItem(fWarnTopItem, !IsTopOnGrid());
    EnablePictureItem(fWarnPlinthItem, !IsPlinthOnGrid());
    EnablePictureItem(fWarnCentredItem, !IsBottomCentred());
    const bool frontBack = IsFrontBackOnGrid();
    for (PictureItem* item : fWarnFrontBackItems)
        EnablePictureItem(item, !frontBack);
    for (int i = 3; i < 6; ++i)
        EnablePictureItem(fRowItems[i], floor);
    ShowItem(kPlinthHeightText, fUnit && fUnit->HasPlinth());
    // Must stay the last step: run earlier, the enabling above would unlock fields that document
    // defaults are meant to hold.
    if (UsesDocumentDefaults())
        EnableControls(false);
}

// ---- row toggles ----

void CBoringTab::RepaintRows()
{
    for (int id : {int(kTopPicture), int(kRowsPicture), int(kPlinthPicture), int(kSectionPicture)})
        RedrawItem(id, true);
}

void CBoringTab::ToggleMiddle()
{
    fMiddleRow = !fMiddleRow;
    // The middle row belongs to the grid, so a click on it leaves the grid on whichever way the
    // middle row went.
    if (!fGridRows)
        fGridRows = true;
    RepaintRows();
}

void CBoringTab::ToggleGrid()
{
    fGridRows = !fGridRows;
    // Plinth rows cannot exist without the grid and go with it. The middle flag is kept, so
    // switching the grid on again brings the middle row back.
    if (!fGridRows)
        fPlinthRows = false;
    RepaintRows();
}

void CBoringTab::TogglePlinth(bool middle)
{
    fPlinthRows = !fPlinthRows;
    RedrawItem(kPlinthPicture, true);
    RedrawItem(kSectionPicture, true);
    // The plinth flag is already set here, and ToggleGrid clears it just when switching the grid
    // off, so it survives this call. With everything off, a click on the middle plinth picture
    // switches on plinth, grid and middle row in turn. Switching the plinth rows off again leaves
    // the other two on.
    if (fPlinthRows && !fGridRows)
        ToggleGrid();
    if (middle && fPlinthRows && !fMiddleRow)
        ToggleMiddle();
}

void CBoringTab::OnToggle(BoringTabDialogItem::Toggle toggle)
{
    switch (toggle) {
    case BoringTabDialogItem::kMiddle: ToggleMiddle(); break;
    case BoringTabDialogItem::kGrid: ToggleGrid(); break;
    case BoringTabDialogItem::kPlinth: TogglePlinth(false); break;
    case BoringTabDialogItem::kPlinthMiddle: TogglePlinth(true); break;
    }
    // Runs after the flags are final, since a single click can change up to three of them.
    UpdateControls();
    OnValueChanged();
}

// ---- corrections ----

void CBoringTab::SetGridHeight(double height)
{
    fLeftHeight = height;
    if (fUnit && PlinthToFloor() && !fPlinthRows && fUnit->GetPolygonKind() == 1)
        fLeftHeight += fPlinthHeight;
    ShowSizes();
    RedrawItem(kWarnTop, true);
    RedrawItem(kWarnPlinth, true);
    UpdateControls();
}

void CBoringTab::SetPlinthHeight(double height)
{
    fPlinthHeight = height;
    ShowSizes();
    // Both checks take the plinth height into account, so both warnings may appear or vanish.
    RedrawItem(kWarnTop, true);
    RedrawItem(kWarnPlinth, true);
}

void CBoringTab::SetDepth(double depth)
{
    // No edit field holds the side depth; it stays in this member until StoreValues hands it to
    // the cabinet.
    fSideDepth = depth;
    ShowSizes();
    UpdateControls();
}

void CBoringTab::SetFrontDistance(double distance) { SetItemDimensionOrDash(kFront, distance); }

// The corrected back distance is shown where the user edits it, as the front one is.
void CBoringTab::SetBackDistance(double distance) { SetItemDimensionOrDash(kBack, distance); }

void CBoringTab::SetGridStart(double start)
{
    // Both fields are set because the checks and ReadControls choose between them by the plinth
    // flag. The member fBottom follows when the fields are next read.
    SetItemDimensionOrDash(kBottom, start);
    SetItemDimensionOrDash(kBottomPlinth, start);
    UpdateControls();
}

void CBoringTab::SetTopSetback(double setback)
{
    // The setback belongs to the carcass page, so it is passed on and not kept here; IsTopOnGrid
    // asks the owner for it afresh.
    if (fOwner)
        fOwner->SetTopSetback(setback);
    UpdateControls();
}

void CBoringTab::SetBottomSetback(double setback)
{
    if (fOwner)
        fOwner->SetBottomSetback(setback);
    UpdateControls();
}

// ---- picture ----

void CBoringTab::Draw(CDC* dc)
{
    const bool plinth = fUnit && fUnit->HasPlinth();
    const bool floor = fUnit && fUnit->HasSidesToBottom();
    DrawTransparentBitmap(dc, kOrigin, kRowsPicture, !fGridRows ? 2374 : fMiddleRow ? 2369 : 2366);
    DrawTransparentBitmap(dc, kOrigin, kTopPicture, fMiddleRow ? 2370 : 2367);
    int bottom = 0;
    // The bottom picture depends on plinth, floor, plinth rows and middle row. With all four set
    // it is 2373. If the sides stop above the floor it is 2450, the same as without plinth rows,
    // so those rows are drawn only in sides that reach the floor.
    if (!fGridRows)
        bottom = !plinth ? 2368 : floor ? 2375 : 2449;
    else if (!plinth)
        bottom = fMiddleRow ? 2371 : 2368;
    else if (!fPlinthRows)
        bottom = fMiddleRow ? (floor ? 2437 : 2450) : (floor ? 2375 : 2449);
    else
        bottom = fMiddleRow ? (floor ? 2373 : 2450) : (floor ? 2372 : 2449);
    DrawTransparentBitmap(dc, kOrigin, kPlinthPicture, bottom);
    const int warning = MaterialStaerkeChecker::kWarningBitmap;
    // The checks run again while painting, so the warnings match the fields at this moment and not
    // the last page update.
    if (!IsTopOnGrid())
        DrawTransparentBitmap(dc, kOrigin, kWarnTop, warning);
    if (!IsFrontBackOnGrid()) {
        DrawTransparentBitmap(dc, kOrigin, kWarnDepth, warning);
        DrawTransparentBitmap(dc, kOrigin, kWarnFrontBack, warning);
    }
    if (!IsPlinthOnGrid())
        DrawTransparentBitmap(dc, kOrigin, kWarnPlinth, warning);
    if (!IsBottomCentred())
        DrawTransparentBitmap(dc, kOrigin, kWarnCentred, warning);
    DrawTransparentBitmap(dc, kOrigin, kSectionPicture, fGridRows ? 22232 : 22233);
}

// ---- presets ----

void CBoringTab::WritePreferences(LWFileWriter& writer)
{
    // Takes in pending edits first, so the preset holds what the user sees. The side and plinth
    // sizes are not part of it.
    ReadControls();
    writer.WriteBool("LochreiheSockel", fPlinthRows);
    writer.WriteBool("Lochreihe32", fGridRows);
    writer.WriteBool("LochreiheZentriert", fCentred);
    writer.WriteDimension("RasterWeite", fSpacing);
    writer.WriteBool("LochreiheMitte", fMiddleRow);
    writer.WriteBool("LochreiheHintenKorpus", fBackCarcass);
    writer.WriteDimension("LochreiheAbsVorne", fFront);
    writer.WriteDimension("LochreiheAbsMitte", fMiddle);
    writer.WriteDimension("LochreiheAbsHinten", fBack);
    writer.WriteDimension("LochreiheBohrtiefe", fDepth);
    writer.WriteDimension("LochreiheDurchmesser", fDiameter);
    writer.WriteDimension("RasterWeite", fSpacing);
    writer.WriteDimension("LochreiheAbsOben", fTop);
    writer.WriteDimension("LochreiheAbsUnten", fBottom);
}

void CBoringTab::ReadPreferences(LWFileReader& reader)
{
    // A preset without these two keys switches the rows off, whereas most values below keep their
    // current setting when their key is absent.
    fPlinthRows = reader.GetBool("LochreiheSockel", false);
    fGridRows = reader.GetBool("Lochreihe32", false);
    fSpacing = reader.GetDimensionDefault("RasterWeite", kDefaultSpacing);
    fMiddleRow = reader.GetBoolDefault("LochreiheMitte", fMiddleRow);
    // If present, this key overrides "Lochreihe32"; if absent, the value just read stands. So
    // "Lochreihe32" true without "LochreiheRaster" leaves the grid on.
    fGridRows = reader.GetBoolDefault("LochreiheRaster", fGridRows);
    fBackCarcass = reader.GetBoolDefault("LochreiheHintenKorpus", fBackCarcass);
    fFront = reader.GetDimensionDefault("LochreiheAbsVorne", fFront);
    fMiddle = reader.GetDimensionDefault("LochreiheAbsMitte", fMiddle);
    fBack = reader.GetDimensionDefault("LochreiheAbsHinten", fBack);
    fDepth = reader.GetDimensionDefault("LochreiheBohrtiefe", fDepth);
    fDiameter = reader.GetDimensionDefault("LochreiheDurchmesser", fDiameter);
    fSpacing = reader.GetDimensionDefault("RasterWeite", fSpacing);
    fTop = reader.GetDimensionDefault("LochreiheAbsOben", fTop);
    fBottom = reader.GetDimensionDefault("LochreiheAbsUnten", fBottom);
    // The page writes "LochreiheZentriert"; it is read back with the current value as default.
    fCentred = reader.GetBoolDefault("LochreiheZentriert", fCentred);
    // A preset can be read before the window exists; then just the members change. With a window,
    // the fields are filled first because the grid checks read them.
    if (m_hWnd) {
        ShowValues();
        UpdateControls();
        for (int id : {int(kTopPicture), int(kRowsPicture), int(kPlinthPicture)})
            RedrawItem(id, true);
    }
}
