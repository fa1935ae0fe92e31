/*
 * Lets the user copy chosen groups of material values from one part's material to other parts of
 * the same cabinet unit. A table ties each part kind to its row of controls, and parallel arrays
 * tie each column (board, covering, finish, edge) to its buttons, pictures and help.
 * Initialisation fills the texts and compares thicknesses, the column buttons only change tick
 * boxes, and nothing is written to the unit until OK, when StoreValues reads the boxes and calls
 * CopyMaterialColumn for each ticked one.
 */
#include "materials/MatChangeDlg.h"

#include "core/settings/HostDocumentUnits.h"
#include "core/text/ResourceStrings.h"
#include "model/unit/CabinetUnit.h"
#include "model/materials/MaterialTemplate.h"

namespace {

constexpr int kTitleCopyMaterials = 20229;
constexpr int kCtlCopy = 19708;
constexpr int kCtlChangeBoard = 20251, kCtlChangeCovering = 19407, kCtlFinishing = 19417, kCtlChangeEdges = 19693;
constexpr int kCtlNone = 21678;
constexpr int kHelpDefault = 1400;
constexpr int kIconColumnButton = 12019;
// This and the other arrays sized by kColumnCount are indexed by the same column number, so their
// entries must stay in the order board, covering, finish, edge. A new column needs an entry in
// each of them; a forgotten one would silently become 0.
constexpr int kHeadings[MatChangeDlg::kColumnCount] = {10840, 6772, 6837, 9294};
constexpr int kHeadingTexts[MatChangeDlg::kColumnCount] = {kCtlChangeBoard, kCtlChangeCovering, kCtlFinishing, kCtlChangeEdges};
// The column pictures and the hidden controls they stand on.
constexpr int kPictures[MatChangeDlg::kColumnCount] = {2363, 2360, 2362, 2361};
constexpr int kPicturePlaces[MatChangeDlg::kColumnCount] = {9552, 9531, 9533, 9547};
constexpr int kPictureAnchor = 9559;
constexpr int kCoveringItems[] = {7384, 7387};
constexpr int kLaminateItems[] = {9425, 9428, 9431};
constexpr int kEdgeItems[] = {7934, 7940, 7946, 7952};
// Column buttons: tick (true) and untick per column.
constexpr int kTickButtons[MatChangeDlg::kColumnCount] = {MatChangeDlg::kSelectBoards, MatChangeDlg::kSelectCoverings,
                                                          MatChangeDlg::kSelectFinishes, MatChangeDlg::kSelectEdges};
constexpr int kUntickButtons[MatChangeDlg::kColumnCount] = {
    MatChangeDlg::kDeselectBoards, MatChangeDlg::kDeselectCoverings, MatChangeDlg::kDeselectFinishes,
    MatChangeDlg::kDeselectEdges};
constexpr int kBoxHelp[MatChangeDlg::kColumnCount] = {4900, 4905, 4907, 4931};
constexpr int kTickHelp[MatChangeDlg::kColumnCount] = {4941, 4942, 4945, 4943};
constexpr int kUntickHelp[MatChangeDlg::kColumnCount] = {4914, 4915, 4918, 4916};

// An empty value shows "'None'".
TXString ShownText(const char* value)
{
    // For display only: the template keeps its empty value, and that empty value is what gets
    // copied.
    const TXString text(value);
    return text.IsEmpty() ? GetControlString(kCtlNone) : text;
}

}  // namespace

// Each row holds the part kind, the label's text, the label's control, the four tick boxes in
// column order and the thickness field. Code finds a row by its part kind or walks the whole
// table, so the order of rows carries no meaning, but the order inside the braces does. Part kinds
// have to stay unique, because FindRow returns the first match.
const MatChangeDlg::Row MatChangeDlg::kRows[kRowCount] = {
    {32, 19714, 6765, {6731, 6802, 6835, 9291}, 10809},  // Top unit shelf
    {1, 19711, 6737, {6702, 6774, 6807, 9262}, 10781},  // Bottom unit shelf
    {0, 20109, 6736, {6701, 6773, 6806, 9261}, 10780},  // Left unit side
    {31, 20110, 6764, {6730, 6801, 6834, 9290}, 10808},  // Right unit side
    {26, 20255, 6759, {6725, 6796, 6829, 9285}, 10803},  // Stretcher front/back
    {2, 19604, 6738, {6703, 6775, 6808, 9263}, 10782},  // Adj. Shelf
    {11, 20321, 6740, {6711, 6783, 6816, 9271}, 10790},  // Fixed shelf
    {5, 19837, 6739, {6705, 6777, 6810, 9265}, 10784},  // Partition
    {27, 19941, 6760, {6726, 6797, 6830, 9286}, 10804},  // Nailer
    {23, 19836, 6756, {6721, 6793, 6826, 9281}, 10800},  // Partition 2
    {24, 20257, 6757, {6723, 6794, 6827, 9282}, 10801},  // Panel 2
    {7, 20141, 6742, {6707, 6779, 6812, 9267}, 10786},  // Plinth
    {8, 20036, 6744, {6708, 6780, 6813, 9268}, 10787},  // Back
    {30, 20088, 6763, {6729, 6800, 6833, 9289}, 10807},  // Stop
    {29, 20155, 6762, {6728, 6799, 6832, 9288}, 10806},  // Finished Bottom
    {9, 19430, 6741, {6709, 6781, 6814, 9269}, 10788},  // Scribes
    {10, 19541, 6745, {6710, 6782, 6815, 9270}, 10789},  // Finished side
    {6, 19517, 6743, {6706, 6778, 6811, 9266}, 10785},  // Finished top
    {28, 19618, 6761, {6727, 6798, 6831, 9287}, 10805},  // Finished Back
    {3, 20259, 6746, {6704, 6776, 6809, 9264}, 10783},  // Door
    {33, 20260, 6766, {6732, 6803, 6836, 9292}, 10810},  // Door frame ver.
    {15, 20261, 6749, {6714, 6786, 6819, 9274}, 10793},  // Door frame hor.
    {13, 20258, 6747, {6712, 6784, 6817, 9272}, 10791},  // Door panel
    {14, 20263, 6748, {6713, 6785, 6818, 9273}, 10792},  // Door muntins
    {25, 20101, 6758, {6724, 6795, 6828, 9284}, 10802},  // Drawer box front
    {16, 20095, 6750, {6715, 6787, 6820, 9275}, 10794},  // Drawer front
    {22, 19601, 6755, {6720, 6792, 6825, 9280}, 10799},  // Shelf 2
    {17, 20103, 6751, {6716, 6788, 6821, 9276}, 10795},  // Drawer box side
    {19, 20093, 6753, {6718, 6790, 6823, 9278}, 10797},  // Drawer box bottom
    {20, 20099, 6754, {6719, 6791, 6824, 9279}, 10798},  // Drawer box back
    {18, 20097, 6752, {6717, 6789, 6822, 9277}, 10796},  // Drawer slide
};

MatChangeDlg::MatChangeDlg(IHost* hostContext, CabinetUnit& unit, MaterialTemplate& source)
    : ExternalDialog(hostContext, kTemplate), fUnit(unit), fSource(source)
{
    BeginMessageMap();
    OnCommandId(kManual, ui::BN_CLICKED, [this] { ShowManual(); });
    // The board column's tick button has its own handler, as it ticks by thickness instead of
    // ticking the whole column. That is why the loop below starts at kCovering, while the loop for
    // the untick buttons starts at kBoard.
    OnCommandId(kSelectBoards, ui::BN_CLICKED, [this] { SelectSameThicknessBoards(); });
    // The column is captured by value, since the handler runs long after the loop variable is
    // gone.
    for (int column = kCovering; column < kColumnCount; ++column)
        OnCommandId(kTickButtons[column], ui::BN_CLICKED, [this, column] { SetColumnChecks(column, true); });
    for (int column = kBoard; column < kColumnCount; ++column)
        OnCommandId(kUntickButtons[column], ui::BN_CLICKED, [this, column] { SetColumnChecks(column, false); });
}

// Answers null for a part kind without a row, such as 4, 12 or 21, so callers have to check the
// result.
const MatChangeDlg::Row* MatChangeDlg::FindRow(int16_t partKind)
{
    for (const Row& row : kRows)
        if (row.partKind == partKind)
            return &row;
    return nullptr;
}

bool MatChangeDlg::InitDialog()
{
    SetTexts();
    SetHelpTexts();
    for (int column = 0; column < kColumnCount; ++column) {
        // Two button objects per column, tick at the even index and untick at the odd one: column
        // 2 uses fButtons[4] and fButtons[5]. The array must therefore hold twice kColumnCount.
        AttachIconButton(fButtons[2 * column], kTickButtons[column], kIconColumnButton);
        AttachIconButton(fButtons[2 * column + 1], kUntickButtons[column], kIconColumnButton);
    }
    ShowValues();
    return true;
}

void MatChangeDlg::SetTexts()
{
    SetTitleById(kTitleCopyMaterials);
    SetStandardTexts();
    // Comes after SetStandardTexts so that the copy text is the one the OK button ends up with.
    SetItemTextById(kCtlCopy, ui::IDOK);
    for (int column = 0; column < kColumnCount; ++column)
        SetItemTextById(kHeadingTexts[column], kHeadings[column]);
    for (const Row& row : kRows)
        SetItemTextById(row.label, row.labelItem);
}

void MatChangeDlg::SetHelpTexts()
{
    SetHelpTextItem(kHelpField, kHelpDefault);
    AddHelpItem(ui::IDOK, 4938);
    AddHelpItem(ui::IDCANCEL, 4911);
    for (const Row& row : kRows) {
        for (int column = 0; column < kColumnCount; ++column)
            AddHelpItem(row.boxes[column], kBoxHelp[column]);
        AddHelpItem(row.labelItem, 4904);
        AddHelpItem(row.thicknessItem, 4947);
    }
    for (int column = 0; column < kColumnCount; ++column) {
        AddHelpItem(kTickButtons[column], kTickHelp[column]);
        AddHelpItem(kUntickButtons[column], kUntickHelp[column]);
    }
    AddHelpItem(kSourceArticle, 4901);
    AddHelpItem(kSourceDescription, 4902);
    AddHelpItem(kSourceThickness, 4903);
    AddHelpItem(kCoveringItems[0], 4922);
    AddHelpItem(kCoveringItems[1], 4923);
    // The help numbers are consecutive, so the offset picks them: the third laminate field gets
    // 4934 + 2 = 4936. The edge fields below work the same way, from 4925 to 4928.
    for (int i = 0; i < 3; ++i)
        AddHelpItem(kLaminateItems[i], 4934 + i);
    for (int i = 0; i < 4; ++i)
        AddHelpItem(kEdgeItems[i], 4925 + i);
    AddHelpItem(kManual, 4937);
    AttachManualButton(kManual);
}

void MatChangeDlg::ShowValues()
{
    // The thickness is asked of the unit by the source's part kind, the same way as for the rows
    // below, so the exact comparison sets like against like.
    const double sourceThickness = fUnit.GetPartThickness(fSource.GetPartKind());
    SetItemText(kSourceArticle, fSource.GetArticleNo());
    SetItemText(kSourceDescription, fSource.GetMaterialName());
    SetItemText(kSourceThickness, FormatLengthText(sourceThickness));
    SetItemText(kEdgeItems[0], ShownText(fSource.GetEdge1()));
    SetItemText(kEdgeItems[1], ShownText(fSource.GetEdge2()));
    SetItemText(kEdgeItems[2], ShownText(fSource.GetEdge3()));
    SetItemText(kEdgeItems[3], ShownText(fSource.GetEdge4()));
    SetItemText(kCoveringItems[0], ShownText(fSource.GetCovering1()));
    SetItemText(kCoveringItems[1], ShownText(fSource.GetCovering2()));
    SetItemText(kLaminateItems[0], ShownText(fSource.GetLaminate1()));
    SetItemText(kLaminateItems[1], ShownText(fSource.GetLaminate2()));
    SetItemText(kLaminateItems[2], ShownText(fSource.GetLaminate3()));
    for (const Row& row : kRows) {
        const double thickness = fUnit.GetPartThickness(row.partKind);
        // Exact on purpose: a board of another thickness is another board.
        const bool same = thickness == sourceThickness;
        // One thickness test governs all four boxes of the row. With a source of 19, a row of 19
        // is enabled and a row of 18 is disabled in every column. The source part's own row has
        // the same thickness and stays enabled too.
        for (int box : row.boxes)
            EnableItem(box, same);
        SetItemText(row.thicknessItem, FormatLengthText(thickness));
    }
}

void MatChangeDlg::UpdateControls() { SetManualButtonState(kManual, false); }

void MatChangeDlg::Draw(CDC* dc)
{
    for (int column = 0; column < kColumnCount; ++column)
        DrawTransparentBitmap(dc, kPicturePlaces[column], kPictureAnchor, kPictures[column]);
}

// Sets every board box in both directions, so ticks made earlier by hand are overwritten. With a
// source of 19 and rows of 19, 16 and 19, the boxes end up ticked, unticked and ticked. The
// comparison must stay the same as the one in ShowValues, or the button would disagree with the
// boxes that are enabled.
void MatChangeDlg::SelectSameThicknessBoards()
{
    const double sourceThickness = fUnit.GetPartThickness(fSource.GetPartKind());
    for (const Row& row : kRows)
        SetCheck(row.boxes[kBoard], fUnit.GetPartThickness(row.partKind) == sourceThickness);
}

void MatChangeDlg::SetColumnChecks(int column, bool flag)
{
    // The column indexes the row's box array directly, so a number outside it is ignored here.
    if (column < 0 || column >= kColumnCount)
        return;
    for (const Row& row : kRows)
        SetCheck(row.boxes[column], flag);
}

void MatChangeDlg::StoreValues()
{
    // The source may be one of the targets: copy from a snapshot.
    const MaterialTemplate source(fSource);
    for (const Row& row : kRows) {
        // The unit may have no material for a part kind; that row is passed over even if its boxes
        // are ticked.
        MaterialTemplate* target = fUnit.GetPartMaterial(row.partKind);
        if (!target)
            continue;
        // Columns are independent: with board and edge ticked, the target takes those two groups
        // and keeps its own coverings and laminates.
        for (int column = 0; column < kColumnCount; ++column)
            if (GetCheck(row.boxes[column]) == 1)
                CopyMaterialColumn(source, *target, column);
    }
}

void MatChangeDlg::OnOK()
{
    // The tick boxes are read before the base class handles OK, while the dialog's controls can
    // still be asked for their state.
    StoreValues();
    ExternalDialog::OnOK();
}

// Overwrites one group of the target's values and leaves the others alone; a column outside the
// four cases changes nothing. Empty source values are copied as well, so a ticked column can clear
// what the target had.
void CopyMaterialColumn(const MaterialTemplate& source, MaterialTemplate& target, int column)
{
    switch (column) {
    case MatChangeDlg::kBoard:
        target.SetArticleNo(source.GetArticleNo());
        break;
    // The descriptions travel with their coverings, as otherwise the target would describe a
    // covering it no longer has.
    case MatChangeDlg::kCovering:
        target.SetCovering1(source.GetCovering1());
        target.SetCovering2(source.GetCovering2());
        target.SetCovering1Description(source.GetCovering1Description());
        target.SetCovering2Description(source.GetCovering2Description());
        break;
    case MatChangeDlg::kFinish:
        target.SetLaminate1(source.GetLaminate1());
        target.SetLaminate2(source.GetLaminate2());
        target.SetLaminate3(source.GetLaminate3());
        break;
    // Each edge is copied together with its thickness, position by position, so edge 3 of the
    // target gets both from edge 3 of the source.
    case MatChangeDlg::kEdge:
        target.SetEdge1(source.GetEdge1());
        target.SetEdge2(source.GetEdge2());
        target.SetEdge3(source.GetEdge3());
        target.SetEdge4(source.GetEdge4());
        target.SetEdgeThickness1(source.GetEdgeThickness1());
        target.SetEdgeThickness2(source.GetEdgeThickness2());
        target.SetEdgeThickness3(source.GetEdgeThickness3());
        target.SetEdgeThickness4(source.GetEdgeThickness4());
        break;
    default:
        break;
    }
}
