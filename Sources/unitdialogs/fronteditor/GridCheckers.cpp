/*
 * Checks whether a cabinet's boards and hole rows meet the drilling grid and lets a click on a
 * page's picture offer a correction. The checkers follow one path: FillFromUnit or Fill copies the
 * measures, IsOnGrid judges that copy, CreateItem makes the picture item, and its click opens a
 * dialog whose choice is written to the unit or to a target. The corrections go past the copied
 * measures, so a checker has to be filled again before its answer counts for the new ones.
 */
#include "unitdialogs/fronteditor/GridCheckers.h"

#include "dialogs/TabbedDialog.h"
#include "model/records/MillimetreScale.h"
#include "model/unit/CabinetUnit.h"
#include "unitdialogs/exchange/ErrorRasterDialogs.h"

namespace {

constexpr double kGrid = 32.0;

}  // namespace

// ---- RasterBodenObenChecker ----

double RasterBodenObenChecker::GetGridHeight(CabinetUnit& unit)
{
    // The plinth is taken off only when the sides reach the bottom and either there is no plinth
    // hole row or the polygon kind is 1: a height of 820 with a plinth of 100 then gives 720.
    double height = unit.GetHeight();
    if (unit.HasPlinth() && unit.HasSidesToBottom() && (!unit.HasPlinthHoleRow() || unit.GetPolygonKind() == 1))
        height -= unit.GetPlinthHeight();
    return height;
}

void RasterBodenObenChecker::FillFromUnit(CabinetUnit& unit)
{
    // A spacing of 0 or less falls back to 32, so the remainders in IsOnGrid have a usable step.
    const double spacing = unit.GetGridSpacing();
    Fill(unit.HasHoleRow32(), unit.HasTopBoard(), unit.GetTopBackOffset(), unit.GetTopBoardThickness(),
         GetGridHeight(unit), unit.GetGridEndOffset(), unit.GetGridStartOffset(), spacing > 0 ? spacing : kGrid,
         unit.GetCornerKindTopLeft(), unit.GetCornerKindBottomLeft());
    // Fill alone does not set this pointer. The main dialog's ShowError writes through it, so the
    // unit has to live as long as the checker is used.
    fUnit = &unit;
}

void RasterBodenObenChecker::Fill(bool holeRows, bool topBoard, double topSetback, double thickness, double gridHeight,
                                  double secondValue, double gridStart, double spacing, char topLeftCorner,
                                  char bottomLeftCorner)
{
    fHoleRows = holeRows;
    fTopBoard = topBoard;
    fTopSetback = topSetback;
    fThickness = thickness;
    fGridHeight = gridHeight;
    fSecondValue = secondValue;
    fGridStart = gridStart;
    fSpacing = spacing;
    fTopLeftCorner = topLeftCorner;
    fBottomLeftCorner = bottomLeftCorner;
}

bool RasterBodenObenChecker::IsOnGrid() const
{
    // Without hole rows, a top board or an 'S' corner at the top left there is nothing to compare,
    // and true means that no error is reported.
    if (!fHoleRows || !fTopBoard || fTopLeftCorner != 'S')
        return true;
    // Compares the board's centre, measured from the top, with the hole row by remainder. With
    // thickness 19, no setback, start 9.5 and spacing 32, the centre gives 9.5; a grid height of
    // 723 leaves 713.5 - 704 = 9.5 and matches, while 720 leaves 6.5 and does not.
    return GridEqual(GridRemainder(fThickness / 2 + fTopSetback, fSpacing),
                     GridRemainder(fGridHeight - fGridStart, fSpacing));
}

PictureItem* RasterBodenObenChecker::CreateItem(DialogTab* page, int controlId)
{
    return new RasterBodenObenErrorDialogItem(page, controlId, *this);
}

// Returns true only when a correction was written. Cancel, or OK with neither choice made, leaves
// the unit unchanged and skips the refresh.
bool RasterBodenObenMainDialogChecker::ShowError(ExternalDialog* owner)
{
    if (!fUnit)
        return false;
    CErrorRasterBodenOben dialog(nullptr, owner, fThickness, fTopSetback, fGridHeight, fGridStart, fSpacing);
    if (dialog.DoModal() != ui::IDOK)
        return false;
    if (dialog.IsHeightChosen()) {
        fUnit->SetHeight(fGridHeight + dialog.GetHeightCorrection());
    } else if (dialog.IsTopBoardChosen()) {
        const double spare = dialog.GetExtraHeightCorrection();
        if (dialog.IsHeightAdjustChecked())
            fUnit->SetHeight(fGridHeight - spare);
        fUnit->SetTopBackOffset(dialog.GetTopBoardMove() + fTopSetback - spare);
    } else {
        return false;
    }
    if (fRefresh)
        fRefresh();
    return true;
}

bool RasterBodenObenKorpusDialogChecker::ShowError(ExternalDialog* owner)
{
    CErrorRasterBodenOben dialog(nullptr, owner, fThickness, fTopSetback, fGridHeight, fGridStart, fSpacing);
    if (dialog.DoModal() != ui::IDOK)
        return false;
    // The combined test has to come before the plain top-board test, which would otherwise catch
    // its case too. Just one value goes to the target, the height or the setback.
    if (dialog.IsHeightChosen())
        fTarget.SetGridHeight(fGridHeight + dialog.GetHeightCorrection());
    else if (dialog.IsTopBoardChosen() && dialog.IsHeightAdjustChecked())
        fTarget.SetGridHeight(fGridHeight - dialog.GetTopBoardMove());
    else if (dialog.IsTopBoardChosen())
        fTarget.SetTopSetback(dialog.GetTopBoardMove() + fTopSetback);
    else
        return false;
    fTarget.Refresh();
    return true;
}

// ---- RasterBodenUntenChecker ----

void RasterBodenUntenChecker::FillFromUnit(CabinetUnit& unit)
{
    Fill(unit.HasHoleRow32(), unit.HasPlinthHoleRow(), unit.GetPlinthHeight(), unit.GetGridStartOffset(),
         unit.GetBottomBoardThickness());
    fUnit = &unit;
}

void RasterBodenUntenChecker::Fill(bool holeRows, bool plinthHoleRows, double plinthHeight, double gridStart,
                                   double thickness)
{
    fHoleRows = holeRows;
    fPlinthHoleRows = plinthHoleRows;
    fPlinthHeight = plinthHeight;
    fGridStart = gridStart;
    fThickness = thickness;
}

// Tells how far the bottom board's centre lies past a grid line counted from the first hole:
// thickness 19, plinth 100 and start 9.5 give 9.5 + 100 - 9.5 = 100, which leaves 4.
double RasterBodenUntenChecker::GetDeviation() const
{
    // The plinth rows always run on the 32 grid, whatever the carcass spacing.
    return GridRemainder(fThickness / 2 + fPlinthHeight - fGridStart, kGrid);
}

bool RasterBodenUntenChecker::IsOnGrid() const
{
    // The deviation counts only when the unit has both the hole rows and the plinth hole rows.
    return !fHoleRows || !fPlinthHoleRows || GetDeviation() == 0;
}

bool RasterBodenUntenChecker::RunAndApply(ExternalDialog* owner, IGridCorrectionTarget& target)
{
    const double deviation = GetDeviation();
    CErrorRasterBodenUnten dialog(nullptr, owner, fThickness, fGridStart, fPlinthHeight, deviation);
    if (dialog.DoModal() != ui::IDOK)
        return false;
    // Down takes the deviation off, up adds what is missing to the next grid line: a plinth of 100
    // with a deviation of 4 becomes 96 or 128.
    if (dialog.IsMoveDownChosen())
        target.SetPlinthHeight(fPlinthHeight - deviation);
    else if (dialog.IsMoveUpChosen())
        target.SetPlinthHeight(kGrid - deviation + fPlinthHeight);
    else
        return false;
    // Comes after the new height is set, so that the refresh can show it.
    target.Refresh();
    return true;
}

PictureItem* RasterBodenUntenChecker::CreateItem(ExternalDialog* dialog, int controlId)
{
    return new RasterBodenUntenErrorDialogItem(dialog, controlId, *this);
}

// The overload for a tab page; its item reports clicks to ShowErrorOnPage.
PictureItem* RasterBodenUntenChecker::CreateItem(DialogTab* page, int controlId)
{
    return new RasterBodenUntenErrorDialogTabItem(page, controlId, *this);
}

// ---- RasterBodenUntenMittigChecker ----

void RasterBodenUntenMittigChecker::FillFromUnit(CabinetUnit& unit)
{
    Fill(unit.HasHoleRow32(), unit.HasPlinthHoleRow(), unit.GetGridStartOffset(), unit.GetBottomBackOffset(),
         unit.GetBottomBoardThickness(), unit.GetCornerKindBottomLeft(), unit.GetCornerKindBottomRight());
    fUnit = &unit;
}

void RasterBodenUntenMittigChecker::Fill(bool holeRows, bool plinthHoleRows, double gridStart, double bottomSetback,
                                         double thickness, char bottomLeftCorner, char bottomRightCorner)
{
    fHoleRows = holeRows;
    fPlinthHoleRows = plinthHoleRows;
    fGridStart = gridStart;
    fBottomSetback = bottomSetback;
    fThickness = thickness;
    fBottomLeftCorner = bottomLeftCorner;
    fBottomRightCorner = bottomRightCorner;
}

// Only a bottom left corner 'S' without plinth hole rows is tested. The first hole must then sit
// exactly at the board's centre, 9.5 for a board of 19 without setback; a whole grid step away
// does not count as a match.
bool RasterBodenUntenMittigChecker::IsOnGrid() const
{
    // Follows the plinth rows, not the carcass rows.
    return fPlinthHoleRows || fBottomLeftCorner != 'S' || GridEqual(fGridStart, fThickness / 2 + fBottomSetback);
}

PictureItem* RasterBodenUntenMittigChecker::CreateItem(DialogTab* page, int controlId)
{
    return new RasterBodenUntenMittigErrorDialogItem(page, controlId, *this);
}

bool RasterBodenUntenMittigKorpusDialogChecker::ShowError(ExternalDialog* owner)
{
    CErrorRasterBodenUntenMittig dialog(nullptr, owner, fThickness, fBottomSetback, fGridStart);
    if (dialog.DoModal() != ui::IDOK)
        return false;
    // Either correction makes the lowest hole meet the board's centre.
    if (dialog.IsMoveBoardChosen())
        fTarget.SetBottomSetback(dialog.GetBottomSetbackProposal());
    else if (dialog.IsSetFirstDrillingChosen())
        fTarget.SetGridStart(dialog.GetGridStartProposal());
    else
        return false;
    fTarget.Refresh();
    return true;
}

// ---- RasterVorneHintenChecker ----

void RasterVorneHintenChecker::FillFromUnit(CabinetUnit& unit)
{
    Fill(unit.HasHoleRow32(), unit.GetDepth(), unit.GetHoleRowDistanceFront(), unit.GetHoleRowDistanceBack());
    fUnit = &unit;
}

void RasterVorneHintenChecker::Fill(bool holeRows, double depth, double frontDistance, double backDistance)
{
    fHoleRows = holeRows;
    fDepth = depth;
    fFrontDistance = frontDistance;
    fBackDistance = backDistance;
}

// Returns the signed change that brings the depth to the nearest grid step between the two hole
// rows. At scale 1, 560 - 37 - 37 = 486 leaves 6, so the result is -6 and the depth becomes 554; a
// remainder of 20 gives +12. Exactly half a step, 16, shortens the depth.
double RasterVorneHintenChecker::GetDeviation() const
{
    // The step is scaled here, so depth and distances have to be in the unit that
    // GetMillimetreScale refers to.
    const double g = kGrid * GetMillimetreScale();
    const double b = GridRemainder(fDepth - fFrontDistance - fBackDistance, g);
    return b > g / 2 ? g - b : -b;
}

bool RasterVorneHintenChecker::IsOnGrid() const { return !fHoleRows || GetDeviation() == 0; }

PictureItem* RasterVorneHintenChecker::CreateItem(DialogTab* page, int controlId)
{
    return new RasterVorneHintenErrorDialogItem(page, controlId, *this);
}

// Writes the three outputs only after OK, first with the filled values and then with one of them
// corrected. On false the callers must not use them.
bool RasterVorneHintenChecker::RunAndCorrect(ExternalDialog* owner, double& depth, double& front, double& back)
{
    const double deviation = GetDeviation();
    // The last argument is the back row's position counted from the front, while fBackDistance
    // counts from the back.
    CErrorRasterTiefe dialog(nullptr, owner, fDepth, deviation, fFrontDistance, fBackDistance, fDepth - fBackDistance);
    if (dialog.DoModal() != ui::IDOK)
        return false;
    depth = fDepth;
    front = fFrontDistance;
    back = fBackDistance;
    // The deviation already carries its sign, so it is added as it is. The back move is subtracted
    // because the back distance runs from the opposite edge.
    if (dialog.IsDepthChosen())
        depth = deviation + fDepth;
    else if (dialog.IsFrontChosen())
        front = dialog.GetFrontMove() + fFrontDistance;
    else if (dialog.IsBackChosen())
        back = fBackDistance - dialog.GetBackMove();
    else
        return false;
    return true;
}

bool RasterVorneHintenMainDialogChecker::ShowError(ExternalDialog* owner)
{
    double depth = 0, front = 0, back = 0;
    // The unit is tested first, so no dialog opens when there is nothing to write to.
    if (!fUnit || !RunAndCorrect(owner, depth, front, back))
        return false;
    // Writes all three although one changed: the other two get the values from the last fill,
    // which would overwrite a change made to the unit since then.
    fUnit->SetDepth(depth);
    fUnit->SetHoleRowDistanceFront(front);
    fUnit->SetHoleRowDistanceBack(back);
    if (fRefresh)
        fRefresh();
    return true;
}

bool RasterVorneHintenKorpusDialogChecker::ShowError(ExternalDialog* owner)
{
    double depth = 0, front = 0, back = 0;
    if (!RunAndCorrect(owner, depth, front, back))
        return false;
    fTarget.SetDepth(depth);
    fTarget.SetFrontDistance(front);
    fTarget.SetBackDistance(back);
    // Stays last so that the target refreshes with all three values in place.
    fTarget.Refresh();
    return true;
}

// ---- picture items ----

RasterBodenObenErrorDialogItem::RasterBodenObenErrorDialogItem(DialogTab* page, int controlId,
                                                               RasterBodenObenChecker& checker)
    : PictureDialogTabItem(page, controlId), fChecker(checker)
{
}

// The click passes the item's own window as owner of the dialog, and the checker's kind decides
// whether the unit or a target is changed.
void RasterBodenObenErrorDialogItem::OnClick() { fChecker.ShowError(GetWindow()); }

RasterBodenUntenErrorDialogTabItem::RasterBodenUntenErrorDialogTabItem(DialogTab* page, int controlId,
                                                                       RasterBodenUntenChecker& checker)
    : PictureDialogTabItem(page, controlId), fChecker(checker)
{
}

void RasterBodenUntenErrorDialogTabItem::OnClick() { fChecker.ShowErrorOnPage(GetWindow()); }

RasterBodenUntenMittigErrorDialogItem::RasterBodenUntenMittigErrorDialogItem(DialogTab* page, int controlId,
                                                                             RasterBodenUntenMittigChecker& checker)
    : PictureDialogTabItem(page, controlId), fChecker(checker)
{
}

void RasterBodenUntenMittigErrorDialogItem::OnClick() { fChecker.ShowError(GetWindow()); }

RasterVorneHintenErrorDialogItem::RasterVorneHintenErrorDialogItem(DialogTab* page, int controlId,
                                                                   RasterVorneHintenChecker& checker)
    : PictureDialogTabItem(page, controlId), fChecker(checker)
{
}

void RasterVorneHintenErrorDialogItem::OnClick() { fChecker.ShowError(GetWindow()); }
