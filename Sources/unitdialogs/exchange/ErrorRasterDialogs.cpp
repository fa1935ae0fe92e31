/*
 * Shows a failed drilling-grid rule in one of four dialogs and records which correction the user
 * picks. In each, InitDialog loads the fixed texts, lets ShowValues replace the ones with
 * placeholders by texts with amounts, preselects one radio button and clears the choice flags. The
 * amounts come from the constructor values, not from anything typed in. OnOK copies the button
 * states into the flags before ending the dialog, and the caller then reads them through the
 * getters.
 */
#include "unitdialogs/exchange/ErrorRasterDialogs.h"

#include <cmath>

#include "core/text/StringIds.h"
#include "model/records/MillimetreScale.h"

namespace {

constexpr double kGridTolerance = 1e-6;
constexpr double kGrid = 32.0;

// String numbers of the dialogs' titles and texts.
enum : int {
    kTitleUnitHeight = 20203, kTitleBottomBoard = 20204, kTitleBottomCentred = 20245, kTitleDepth = 20243,
    kTextTopExplanation = 19786, kTextAdjustHeight = 19716, kTextHeightBy = 19319, kTextTopBoardBy = 19318,
    kTextIncrease = 19574, kTextDecrease = 20287,
    kTextBottomExplanation = 19575, kTextMoveDown = 19712, kTextMoveUp = 19713,
    kTextCentredExplanation = 19577, kTextSetFirstDrilling = 20026, kTextMoveBottomDown = 19715,
    kTextDepthExplanation = 19302, kTextChangeDepth = 19579, kTextMoveFront = 19580, kTextMoveBack = 19578,
};

// Bitmaps of the dialogs.
enum : int {
    kBitmapWarning = 2441, kBitmapTopBoard = 2443, kBitmapSign = 2438, kBitmapHeight = 2444, kBitmapUnit = 2445,
    kBitmapAdjusted = 2446, kBitmapKept = 2447, kBitmapBottomCentred = 2457, kBitmapDepth = 2439,
};

// The standard texts of OK and Cancel (the dialogs have no description frame).
void SetOkCancelTexts(ExternalDialog& dialog)
{
    // The text number comes first and the control id second, as in the other SetItemTextById
    // calls.
    dialog.SetItemTextById(kCtlOK, ui::IDOK);
    dialog.SetItemTextById(kCtlCancel, ui::IDCANCEL);
}

TXString Plain(double value) { return TXString::FromDouble(value); }

}  // namespace

// Decides for the top board and depth dialogs how far a distance lies past the last grid step.
double GridRemainder(double value, double spacing)
{
    // Without a spacing everything counts as on the grid; fmod by zero would give NaN, which would
    // spread into the amounts shown.
    if (spacing == 0)
        return 0;
    // fmod keeps the sign of the value: -40 by 32 gives -8, not 24.
    const double r = std::fmod(value, spacing);
    // The second test catches values that fall just short of a step: 0.3 by 0.1 leaves about
    // 0.09999999999999998 in binary, which has to count as 0. The absolute values make it hold for
    // negative input too.
    if (std::fabs(r) < kGridTolerance || std::fabs(std::fabs(r) - std::fabs(spacing)) < kGridTolerance)
        return 0;
    return r;
}

bool GridEqual(double a, double b) { return std::fabs(a - b) < kGridTolerance; }

// Works on its own copy of the text. "%s of %s" with 5 and 19 first becomes "5 of %s", then "5 of
// 19".
TXString FillPlaceholders(TXString text, std::initializer_list<TXString> values)
{
    size_t from = 0;
    for (const TXString& value : values) {
        const size_t at = text.FindExact("%s", from);
        // Values left over once the placeholders run out are dropped.
        if (at == TXString::npos)
            break;
        text.Delete(at, 2);
        text.Insert(at, value.view());
        // The search goes on behind the inserted value, so a "%s" inside a value is not filled in
        // turn.
        from = at + value.GetLength();
    }
    return text;
}

// ---- CErrorRasterBodenOben ----

CErrorRasterBodenOben::CErrorRasterBodenOben(IHost* hostContext, CWnd* parent, double thickness, double setback,
                                             double height, double gridStart, double spacing)
    : ExternalDialog(hostContext, kTemplate, parent), fThickness(thickness), fSetback(setback), fHeight(height),
      fGridStart(gridStart), fSpacing(spacing)
{
    BeginMessageMap();
    // Draw paints only one of these two pictures, depending on the check box, so both areas need
    // redrawing when it changes.
    OnCommandId(kAdjustHeight, ui::BN_CLICKED, [this] {
        RedrawItem(kPictureAdjusted, true);
        RedrawItem(kPictureKept, true);
    });
    // Both buttons need the handler, since a click on either can change whether the check box is
    // available.
    OnCommandId(kHeightRadio, ui::BN_CLICKED, [this] { UpdateControls(); });
    OnCommandId(kTopBoardRadio, ui::BN_CLICKED, [this] { UpdateControls(); });
}

double CErrorRasterBodenOben::GetTopDistance() const { return GridRemainder(fHeight - fGridStart, fSpacing); }

double CErrorRasterBodenOben::GetHeightCorrection() const
{
    // With t = 19, H = 720, g = 37 and s = 32, a is 683 mod 32 = 11. That exceeds 9.5, so d = 9.5
    // - 11 + 32 = 30.5, and the top board move is the other 1.5. With a = 8, d is simply 1.5.
    const double a = GetTopDistance();
    double d = fThickness / 2 - a;
    // The tolerance keeps rounding noise at a = t / 2 from turning a correction of 0 into a whole
    // grid step.
    if (a > fThickness / 2 + kGridTolerance)
        d += fSpacing;
    return d;
}

// Returns the formatted text as a value, so that it can stand directly in a placeholder list.
TXString CErrorRasterBodenOben::Dimension(double value)
{
    TXString text;
    FormatDimensionText(value, text);
    return text;
}

bool CErrorRasterBodenOben::InitDialog()
{
    SetTitleById(kTitleUnitHeight);
    SetOkCancelTexts(*this);
    SetItemTextById(kTextTopExplanation, kExplanation);
    SetItemTextById(kTextAdjustHeight, kAdjustHeight);
    SetItemTextById(kTextHeightBy, kHeightRadio);
    SetItemTextById(kTextTopBoardBy, kTopBoardRadio);
    SetItemTextById(kTextIncrease, kIncrease);
    SetItemTextById(kTextDecrease, kDecrease);
    // Must follow the plain texts above, which would otherwise overwrite the filled ones.
    // UpdateControls comes after it because it reads the radio button set there.
    ShowValues();
    UpdateControls();
    // Drops any choice left from an earlier run of the same object.
    fHeightChosen = fTopBoardChosen = fHeightAdjust = false;
    return true;
}

void CErrorRasterBodenOben::ShowValues()
{
    SetItemText(kTopDistance, Dimension(GetTopDistance()));
    // The values must stand in the order of the placeholders in the text: spacing, thickness, half
    // thickness.
    SetItemText(kExplanation, FillPlaceholders(LoadControlString(kTextTopExplanation),
                                               {Dimension(fSpacing), Dimension(fThickness), Dimension(fThickness / 2)}));
    SetItemText(kHeightRadio, FillPlaceholders(LoadControlString(kTextHeightBy), {Dimension(GetHeightCorrection())}));
    SetItemText(kTopBoardRadio, FillPlaceholders(LoadControlString(kTextTopBoardBy), {Dimension(GetTopBoardMove())}));
    // Height is the preselected correction, so the check box starts disabled.
    CheckItem(kHeightRadio);
    UncheckItem(kTopBoardRadio);
}

void CErrorRasterBodenOben::UpdateControls() { EnableItem(kAdjustHeight, GetCheck(kTopBoardRadio) != 0); }

void CErrorRasterBodenOben::Draw(CDC* dc)
{
    // Only the first pair spells out its type; the others are converted to it.
    for (auto [control, bitmap] : {std::pair<int, int>{kPictureWarning, kBitmapWarning}, {kPictureBoard, kBitmapTopBoard},
                                   {kPictureSign, kBitmapSign}, {kPictureHeight, kBitmapHeight},
                                   {kPictureUnit, kBitmapUnit}})
        DrawTransparentBitmap(dc, kOrigin, control, bitmap);
    // Asks the control itself, because fHeightAdjust does not change until OK.
    if (GetCheck(kAdjustHeight))
        DrawTransparentBitmap(dc, kOrigin, kPictureAdjusted, kBitmapAdjusted);
    else
        DrawTransparentBitmap(dc, kOrigin, kPictureKept, kBitmapKept);
}

void CErrorRasterBodenOben::StoreValues()
{
    fHeightChosen = GetCheck(kHeightRadio) != 0;
    fTopBoardChosen = GetCheck(kTopBoardRadio) != 0;
    fHeightAdjust = GetCheck(kAdjustHeight) != 0;
}

void CErrorRasterBodenOben::OnOK()
{
    if (HasInputError())
        return;
    // Reached only without an input error; otherwise the dialog stays open and the flags stay as
    // they were.
    StoreValues();
    EndDialog(ui::IDOK);
}

// ---- CErrorRasterBodenUnten ----

// The board's thickness, grid start and plinth height are the checker's; the dialog shows the remainder.
CErrorRasterBodenUnten::CErrorRasterBodenUnten(IHost* hostContext, CWnd* parent, double /*thickness*/,
                                               double /*gridStart*/, double /*plinthHeight*/, double remainder)
    : ExternalDialog(hostContext, kTemplate, parent), fRemainder(remainder)
{
}

bool CErrorRasterBodenUnten::InitDialog()
{
    SetTitleById(kTitleBottomBoard);
    SetOkCancelTexts(*this);
    SetItemTextById(kTextBottomExplanation, kExplanation);
    SetItemTextById(kTextMoveDown, kMoveDown);
    SetItemTextById(kTextMoveUp, kMoveUp);
    ShowValues();
    fMoveDown = fMoveUp = false;
    return true;
}

void CErrorRasterBodenUnten::ShowValues()
{
    TXString down, up;
    FormatDimensionText(fRemainder, down);
    SetItemText(kMoveDown, FillPlaceholders(LoadControlString(kTextMoveDown), {down}));
    // Down and up together make one grid step: a remainder of 5 offers 5 down or 27 up.
    SetItemText(kMoveUp, FillPlaceholders(LoadControlString(kTextMoveUp), {Plain(kGrid - fRemainder)}));
    CheckItem(kMoveDown);
    UncheckItem(kMoveUp);
}

void CErrorRasterBodenUnten::Draw(CDC* dc) { DrawTransparentBitmap(dc, kOrigin, kPictureWarning, kBitmapWarning); }

// Also serves as StoreValues, which forwards here, so OnOK sets the flags through it.
void CErrorRasterBodenUnten::ReadControls()
{
    fMoveDown = GetCheck(kMoveDown) != 0;
    fMoveUp = GetCheck(kMoveUp) != 0;
}

void CErrorRasterBodenUnten::OnOK()
{
    if (HasInputError())
        return;
    StoreValues();
    EndDialog(ui::IDOK);
}

// ---- CErrorRasterBodenUntenMittig ----

CErrorRasterBodenUntenMittig::CErrorRasterBodenUntenMittig(IHost* hostContext, CWnd* parent, double thickness,
                                                           double setback, double gridStart)
    : ExternalDialog(hostContext, kTemplate, parent), fThickness(thickness), fSetback(setback), fGridStart(gridStart)
{
}

bool CErrorRasterBodenUntenMittig::InitDialog()
{
    SetTitleById(kTitleBottomCentred);
    SetOkCancelTexts(*this);
    SetItemTextById(kTextCentredExplanation, kExplanation);
    SetItemTextById(kTextSetFirstDrilling, kSetFirstDrilling);
    SetItemTextById(kTextMoveBottomDown, kMoveBoard);
    // Fills the placeholders of the three texts just set, so it has to come after them.
    ShowValues();
    fMoveBoard = fSetFirstDrilling = false;
    return true;
}

void CErrorRasterBodenUntenMittig::ShowValues()
{
    auto dim = [this](double value) {
        TXString text;
        FormatDimensionText(value, text);
        return text;
    };
    SetItemText(kExplanation, FillPlaceholders(LoadControlString(kTextCentredExplanation),
                                               {dim(fThickness), dim(fThickness / 2)}));
    // Shows the shift from the present set-back, whereas GetBottomSetbackProposal returns the new
    // set-back itself. With t = 19, u = 100 and g = 115 the text says 5.5 and the proposal is
    // 105.5; with g = 105 the shift is -4.5.
    SetItemText(kMoveBoard, FillPlaceholders(LoadControlString(kTextMoveBottomDown),
                                             {dim(fGridStart - fThickness / 2 - fSetback)}));
    // This is the new grid start, not a difference: 109.5 for t = 19 and u = 100.
    SetItemText(kSetFirstDrilling,
                FillPlaceholders(LoadControlString(kTextSetFirstDrilling), {dim(GetGridStartProposal())}));
    SetItemText(kGridStart, dim(fGridStart));
    // Moving the first drilling is preselected, not moving the board.
    CheckItem(kSetFirstDrilling);
    UncheckItem(kMoveBoard);
}

void CErrorRasterBodenUntenMittig::Draw(CDC* dc)
{
    DrawTransparentBitmap(dc, kOrigin, kPictureWarning, kBitmapWarning);
    DrawTransparentBitmap(dc, kOrigin, kPictureSign, kBitmapSign);
    DrawTransparentBitmap(dc, kOrigin, kPictureBoard, kBitmapBottomCentred);
}

void CErrorRasterBodenUntenMittig::ReadControls()
{
    fMoveBoard = GetCheck(kMoveBoard) != 0;
    fSetFirstDrilling = GetCheck(kSetFirstDrilling) != 0;
}

void CErrorRasterBodenUntenMittig::OnOK()
{
    if (HasInputError())
        return;
    StoreValues();
    EndDialog(ui::IDOK);
}

// ---- CErrorRasterTiefe ----

// D - B is the checker's; the moves are worked out from D, F and B.
CErrorRasterTiefe::CErrorRasterTiefe(IHost* hostContext, CWnd* parent, double depth, double correction, double front,
                                     double back, double /*depthLessBack*/)
    : ExternalDialog(hostContext, kTemplate, parent), fDepth(depth), fCorrection(correction), fFront(front),
      fBack(back)
{
}

double CErrorRasterTiefe::GetFrontMove() const
{
    // Brings the 32 mm step into the unit of the depths before dividing.
    const double a = kGrid * GetMillimetreScale();
    const double b = GridRemainder(fDepth - fFront - fBack, a);
    // Picks the shorter way to the grid. With F = B = 37 at scale 1, D = 560 leaves 486 mod 32 =
    // 6, and adding 6 to F gives 480, fifteen steps. D = 580 leaves 26, which becomes -6. Exactly
    // half a step stays positive.
    return b > a / 2 ? b - a : b;
}

bool CErrorRasterTiefe::InitDialog()
{
    SetTitleById(kTitleDepth);
    SetOkCancelTexts(*this);
    SetItemTextById(kTextDepthExplanation, kExplanation);
    ShowValues();
    // The default is set here and not in ShowValues as in the other dialogs, so calling ShowValues
    // again refreshes the texts without resetting the user's choice.
    UncheckItem(kBack);
    UncheckItem(kFront);
    CheckItem(kDepth);
    fDepthChosen = fFrontChosen = fBackChosen = false;
    return true;
}

void CErrorRasterTiefe::ShowValues()
{
    auto dim = [this](double value) {
        TXString text;
        FormatDimensionText(value, text);
        return text;
    };
    // Takes two values, the present and the corrected depth; the correction is supplied by the
    // caller, not worked out here.
    SetItemText(kDepth, FillPlaceholders(LoadControlString(kTextChangeDepth), {dim(fDepth), dim(fDepth + fCorrection)}));
    SetItemText(kFront, FillPlaceholders(LoadControlString(kTextMoveFront), {dim(GetFrontMove())}));
    SetItemText(kBack, FillPlaceholders(LoadControlString(kTextMoveBack), {dim(GetBackMove())}));
}

void CErrorRasterTiefe::Draw(CDC* dc) { DrawTransparentBitmap(dc, kOrigin, kPicture, kBitmapDepth); }

void CErrorRasterTiefe::StoreValues()
{
    fDepthChosen = GetCheck(kDepth) != 0;
    fFrontChosen = GetCheck(kFront) != 0;
    fBackChosen = GetCheck(kBack) != 0;
}

void CErrorRasterTiefe::OnOK()
{
    if (HasInputError())
        return;
    StoreValues();
    EndDialog(ui::IDOK);
}
