/*
 * Lets the user replace a board that is missing in the new thickness. InitDialog sets the labels,
 * fills the boxes from the board and edging tables through the two row loaders and then lays the
 * part kind's current values over them. While the dialog is open, a change in an edging box
 * refreshes that edge's thickness, and OK writes the fields into the material entry found through
 * the unit and the part kind. The edge arrays run in parallel: one index from 0 to 3 means the
 * same edge in labels, thickness fields, boxes and setters.
 */
#include "materials/CErrorMaterialDialog.h"

#include <algorithm>

#include "core/text/ResourceStrings.h"
#include "database/tables/Kanten.h"
#include "model/materials/MaterialTemplate.h"
#include "model/materials/Platten.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"

namespace {

enum : int16_t {
    kStrTitle = 20233, kStrChangeLater = 20143, kStrMessage = 19576, kStrCurrent = 19821, kStrMaterial = 19590,
    kStrNew = 19822, kStrShowAll = 19332, kStrEdges = 19692, kStrOK = 19954, kStrCancel = 19304,
};
constexpr int16_t kEdgeTexts[4] = {20306, 19668, 19957, 20271};
// Longest text stored in the material entry; StoreValues cuts board and edging names to 50
// characters.
constexpr size_t kMaxText = 50;
// Positions in the rows that SelectAll delivers, so they have to follow the column order of the
// two tables.
constexpr int16_t kIdColumn = 0, kBoardThicknessColumn = 2;

// One runner shared by all dialogs. As a static inside the function it is built on first use, so
// SetRunner also works during the start-up of other static objects.
CErrorMaterialDialog::Runner& InstalledRunner()
{
    static CErrorMaterialDialog::Runner runner;
    return runner;
}

}  // namespace

CErrorMaterialDialog::CErrorMaterialDialog(CWnd* parent, CabinetUnit* unit, double catalogueThickness,
                                           double newThickness, const ConstructionGroupRef& partKind)
    : ExternalDialog(GetInstalledHost(), kTemplateId, parent), fParentWindow(parent),
      fCatalogueThickness(catalogueThickness), fNewThickness(newThickness), fPartKind(partKind), fUnit(unit)
{
    BeginMessageMap();
    OnCommandId(kShowAll, ui::BN_CLICKED, [this] { FillBoards(GetCheck(kShowAll) == 1); });
    // Ends with the button's own id as the result and bypasses OnOK, so nothing is stored.
    OnCommandId(int(kChangeLater), ui::BN_CLICKED, [this] { EndDialog(kChangeLater); });
    for (int edge = 0; edge < 4; ++edge) {
        // The edge index is captured by value because the handlers run long after the loop has
        // ended. The first notification reports a pick from the list, the second typed text.
        OnCommandId(kEdgeBoxes[edge], ui::CBN_SELCHANGE, [this, edge] { UpdateEdgeThickness(edge); });
        OnCommandId(kEdgeBoxes[edge], ui::CBN_EDITCHANGE, [this, edge] { UpdateEdgeThickness(edge); });
    }
}

intptr_t CErrorMaterialDialog::DoModal()
{
    // An empty std::function tests as false, so without a runner the real dialog opens.
    if (const Runner& runner = InstalledRunner())
        return runner(*this);
    return ExternalDialog::DoModal();
}

void CErrorMaterialDialog::SetRunner(Runner runner) { InstalledRunner() = std::move(runner); }

bool CErrorMaterialDialog::InitDialog()
{
    SetTitleById(kStrTitle);
    // The template has no description field: only the button texts of the standard ones.
    SetItemTextById(kStrOK, ui::IDOK);
    SetItemTextById(kStrCancel, ui::IDCANCEL);
    SetItemTextById(kStrChangeLater, int(kChangeLater));
    SetItemTextById(kStrMessage, kMessage);
    SetItemTextById(kStrCurrent, kCurrentLabel);
    SetItemTextById(kStrMaterial, kCurrentMaterialLabel);
    SetItemTextById(kStrNew, kNewLabel);
    SetItemTextById(kStrMaterial, kNewMaterialLabel);
    SetItemTextById(kStrShowAll, kShowAll);
    SetItemTextById(kStrEdges, kEdgesLabel);
    for (int edge = 0; edge < 4; ++edge)
        SetItemTextById(kEdgeTexts[edge], kEdgeLabels[edge]);
    // The boxes are filled before ShowValues: both fill steps select a first entry, and ShowValues
    // then puts the entry's own edgings over it. In the other order the current edgings would be
    // lost.
    FillBoards(GetCheck(kShowAll) == 1);
    FillEdgings();
    ShowValues();
    UpdateControls();
    return true;
}

void CErrorMaterialDialog::FillBoards(bool showAll)
{
    // Read before the box is cleared, so that the refill after a click on "show all" can put the
    // user's text back.
    const TXString typed = GetItemText(kNewBoard);
    ClearCombo(kNewBoard);
    Platten boards;
    MaterialLoader loader(this, showAll, fNewThickness);
    // The loader only collects ids during the query; they go into the box after sorting.
    boards.SelectAll(loader);
    std::vector<TXString> ids = loader.TakeBoards();
    std::sort(ids.begin(), ids.end(), [](const TXString& a, const TXString& b) { return a.CompareExact(b.view()) < 0; });
    for (const TXString& id : ids)
        AddComboEntry(kNewBoard, id);
    if (typed.IsEmpty())
        SelectComboIndex(kNewBoard, 0);
    else
        SetItemText(kNewBoard, typed);
}

// Does not clear the boxes first, unlike FillBoards; InitDialog calls it once.
void CErrorMaterialDialog::FillEdgings()
{
    Kanten edgings;
    KantenLoader loader(this);
    edgings.SelectAll(loader);
    for (int box : kEdgeBoxes)
        SelectComboIndex(box, 0);
}

void CErrorMaterialDialog::UpdateEdgeThickness(int edge)
{
    if (edge < 0 || edge > 3)
        return;
    const int box = kEdgeBoxes[edge];
    const int index = GetComboIndex(box);
    // During a selection change the edit part still holds the previous text, so a picked entry is
    // read from the list. A negative index means typed text, which is read from the edit part.
    const TXString id = index >= 0 ? GetComboTextString(box, index) : GetItemText(box);
    Kanten edgings;
    // Stays 0 while the text matches no edging, for example when an id is half typed.
    double thickness = 0;
    if (!id.IsEmpty() && edgings.FindById(id))
        thickness = Kanten::GetThicknessById(id, 0);
    SetItemDimensionOrDash(kEdgeThicknesses[edge], thickness);
}

void CErrorMaterialDialog::ShowValues()
{
    UpdatingGuard guard(this);
    SetItemDimensionOrDash(kCurrentThickness, fCatalogueThickness);
    SetItemDimensionOrDash(kNewThickness, fNewThickness);
    TXString thickness;
    FormatDimensionText(fNewThickness, thickness);
    // The control's own text is the format: the part kind's name, then the new thickness.
    const TXString format = GetItemText(kMessage);
    const TXString name = GetConstructionGroupName(fPartKind.GetId());
    const size_t first = format.Find("%s");
    const size_t second = first != TXString::npos ? format.Find("%s", first + 2) : TXString::npos;
    // Both placeholders must be present, otherwise the message stays as it is. With the format
    // "%s: %s", the name "Side" and the thickness "19", first is 0 and second is 4; the two
    // characters between them are kept and the result is "Side: 19". The filled text no longer has
    // the placeholders, so a later call finds nothing to replace.
    if (second != TXString::npos)
        SetItemText(kMessage, format.Left(first) + name + format.Mid(first + 2, second - first - 2) + thickness +
                                  format.Mid(second + 2));
    // Without a unit or an entry, the current board stays blank and the edging boxes keep the
    // first choices from FillEdgings.
    MaterialTemplate* entry = fUnit ? fUnit->GetMaterialForEntry(fPartKind) : nullptr;
    if (!entry)
        return;
    SetItemText(kCurrentBoard, TXString(entry->GetArticleNo()));
    const char* edges[4] = {entry->GetEdge1(), entry->GetEdge2(), entry->GetEdge3(), entry->GetEdge4()};
    const double thicknesses[4] = {entry->GetEdgeThickness1(), entry->GetEdgeThickness2(),
                                   entry->GetEdgeThickness3(), entry->GetEdgeThickness4()};
    // The thickness comes from the entry, not from the edging table, so it can differ from the
    // catalogue until the user changes the box.
    for (int edge = 0; edge < 4; ++edge) {
        SetItemText(kEdgeBoxes[edge], TXString(edges[edge]));
        SetItemDimensionOrDash(kEdgeThicknesses[edge], thicknesses[edge]);
    }
}

void CErrorMaterialDialog::OnOK()
{
    // An input error keeps the dialog open, with nothing stored.
    if (HasInputError())
        return;
    StoreValues();
    EndDialog(kOK);
}

void CErrorMaterialDialog::StoreValues()
{
    // Looked up anew rather than kept from ShowValues, so no pointer to the entry is held while
    // the dialog is open.
    MaterialTemplate* entry = fUnit ? fUnit->GetMaterialForEntry(fPartKind) : nullptr;
    if (!entry)
        return;
    entry->SetArticleNo(GetItemText(kNewBoard).Left(kMaxText));
    // The thicknesses are taken from the fields, so a value the user typed over the catalogue's is
    // the one stored.
    entry->SetEdgeThickness1(GetEditReal(kEdgeThicknesses[0]));
    entry->SetEdgeThickness2(GetEditReal(kEdgeThicknesses[1]));
    entry->SetEdgeThickness3(GetEditReal(kEdgeThicknesses[2]));
    entry->SetEdgeThickness4(GetEditReal(kEdgeThicknesses[3]));
    entry->SetEdge1(GetItemText(kEdgeBoxes[0]).Left(kMaxText));
    entry->SetEdge2(GetItemText(kEdgeBoxes[1]).Left(kMaxText));
    entry->SetEdge3(GetItemText(kEdgeBoxes[2]).Left(kMaxText));
    entry->SetEdge4(GetItemText(kEdgeBoxes[3]).Left(kMaxText));
}

void CErrorMaterialDialog::Draw(CDC* dc)
{
    DrawTransparentBitmap(dc, kOrigin, 10084, 2441);
    DrawTransparentBitmap(dc, kOrigin, 9551, 2363);
    DrawTransparentBitmap(dc, kOrigin, 9552, 2363);
    DrawTransparentBitmap(dc, kOrigin, 9547, 2361);
}

int KantenLoader::ProcessRow(SQLiteCursor* cursor)
{
    if (!cursor || !fDialog)
        return 0;
    const TXString id = cursor->GetDisplayText(kIdColumn);
    // Each edging goes into all four boxes, so the boxes offer the same choice for every edge.
    for (int box : CErrorMaterialDialog::kEdgeBoxes)
        fDialog->AddComboEntry(box, id);
    return 0;
}

int MaterialLoader::ProcessRow(SQLiteCursor* cursor)
{
    if (!cursor || !fDialog)
        return 0;
    // Exactly the new thickness, as the thickness checks compare it.
    const double thickness = cursor->GetDouble(kBoardThicknessColumn);
    // With a new thickness of 19, rows of 19 and of 0 pass, while 19.1 passes only when fShowAll
    // is set.
    if (fShowAll || thickness == fNewThickness || thickness == 0)
        fBoards.push_back(cursor->GetDisplayText(kIdColumn));
    return 0;
}
