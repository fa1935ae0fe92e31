/*
 * Pages grow from top to bottom by appending rows, and a block finds its place from the table's
 * current row count, so the order of the calls is the layout of the page. Table rows count from 0
 * while formulas name worksheet rows from 1, hence the many steps of one between them. The costing
 * sections leave the rows to be totalled in fRowNumbers, and the grand total turns these into its
 * formulas, so it has to come after the last section. One table of sections drives both pages and
 * fixes their order. Title, size and column widths of the sheet are set at the end.
 */
#include "lists/costing/MaterialCostSheet.h"

#include <cmath>
#include <string>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/settings/WorkshopPreferences.h"
#include "lists/cutting/ListTable.h"
#include "model/materials/MaterialInfoListen.h"

namespace {

constexpr int16_t kTextCode = 4;
constexpr int16_t kPercentCode = 2;
constexpr int16_t kCurrencyCode = 3;
constexpr int16_t kPlain = 0;
constexpr int16_t kBold = 1;
constexpr int16_t kItalic = 2;
// The styles combine as bits: bold 1 plus italic 2 gives 3.
constexpr int16_t kBoldItalic = 3;
// One width per column, A to K in order. If kColumnCount grows without a width being added here,
// the new column gets 0, as missing initializers are zero.
constexpr int32_t kColumnWidths[MaterialCostSheet::kColumnCount] = {120, 150, 80, 30, 80, 80, 30, 80, 100, 80, 100};
// Columns by letter.
enum : int32_t { A = 0, B, C, D, E, F, G, H, I, J, K };

TXString Row(int32_t row) { return TXString::Formatted("%d", row); }
// A relative reference such as "K14" for column 'K' and worksheet row 14; the row is already
// 1-based here.
TXString Cell(char column, int32_t row) { return TXString(std::string(1, column)) + Row(row); }

// Appends a row of eleven cells in the font and style; answers its 0-based index.
int32_t AppendFormattedRow(ListTable& table, int16_t font, int textSize, int16_t style)
{
    table.AppendRow(MaterialCostSheet::kColumnCount);
    const int32_t row = table.GetRowCount() - 1;
    // Every cell gets the font, also those that stay empty, so text put into the row later by
    // SetCellText appears in the row's style.
    for (int32_t c = 0; c < MaterialCostSheet::kColumnCount; ++c)
        table.SetCellTextFormat(row, c, font, int16_t(textSize), style);
    return row;
}

}  // namespace

int16_t GetQuantityFormat(const TXString& unit)
{
    if (unit == GetResourceString(kListUnits, kUnitMetre) || unit == GetResourceString(kListUnits, kUnitFeet))
        return 14;
    if (unit == GetResourceString(kListUnits, kUnitSquareMetre) || unit == GetResourceString(kListUnits, kUnitSquareFeet))
        return 15;
    // The two literals match whatever text the resources hold for pieces, so lines carrying
    // "piece" or "Stk" also get the piece format.
    if (unit == GetListString(kListPiece) || unit == "piece" || unit == "Stk")
        return 1;
    return 13;
}

TXString MakeUnitCopyFormula(int32_t row) { return "=" + Cell('D', row); }
// The waste in E is a whole percentage: a quantity of 10 with 15 in E gives 10*(1+15/100) = 11.5.
TXString MakeWasteFormula(int32_t row) { return "=" + Cell('C', row) + "*(1+" + Cell('E', row) + "/100)"; }
TXString MakeLineTotalFormula(int32_t row)
{
    // ROUND goes to whole numbers here, so the amount is scaled by 100 first to keep two decimals:
    // 11.5 at a price of 3.333 is 38.3295, then 3832.95, rounded 3833, and 38.33 in the cell. The
    // sums further down therefore add rounded amounts.
    return "=ROUND((" + Cell('F', row) + "*" + Cell('H', row) + ")*100)/100";
}
TXString MakeMarkupFormula(int32_t row)
{
    // Works from the rounded total in I, not from quantity and price: 38.33 with a markup of 20
    // gives 45.996, which is rounded to 46.
    return "=ROUND((" + Cell('I', row) + "*(1+" + Cell('J', row) + "/100))*100)/100";
}
TXString MakeSumFormula(char column, int32_t first, int32_t last)
{
    return "=SUM(" + Cell(column, first) + ".." + Cell(column, last) + ")";
}

void MaterialCostSheet::WriteTitleRow(ListTable& table, const WorkshopPreferences& prefs)
{
    const int32_t row = AppendFormattedRow(table, prefs.GetHeaderFontID(), prefs.GetHeaderFontSize(), kBold);
    table.SetCellText(row, A, GetListString(kListMaterial));
    for (int32_t c = A; c <= J; ++c) {
        table.SetCellTopBorder(row, c, true);
        table.SetCellBottomBorder(row, c, true);
    }
    table.SetCellLeftBorder(row, A, true);
    table.SetCellRightBorder(row, J, true);
}

// Shared by both pages. The costing flag has to agree with withPrices of WriteLines: without it H
// to K get no headings, just as the lines leave those cells empty.
void MaterialCostSheet::WriteHeadingRows(ListTable& table, const WorkshopPreferences& prefs, bool costing)
{
    const int16_t font = prefs.GetColumnHeaderFontID();
    const int size = prefs.GetColumnHeaderFontSize();
    const int32_t first = AppendFormattedRow(table, font, size, kBold);
    const int32_t second = AppendFormattedRow(table, font, size, kBold);
    // The third row stays empty and separates the headings from what follows.
    AppendFormattedRow(table, font, size, kBold);
    // The heading of F takes two rows: this text stands above the waste heading in the second one.
    table.SetCellText(first, F, GetListString(kListAmountIncl));
    table.SetCellText(second, A, GetListString(kListItemHeading));
    table.SetCellText(second, B, GetListString(kListDescription));
    table.SetCellText(second, C, GetListString(kListMaterialAmount));
    table.SetCellText(second, E, GetListString(kListWastePercent));
    table.SetCellText(second, F, GetListString(kListWaste));
    if (costing) {
        table.SetCellText(second, H, GetListString(kListPricePerUnit));
        table.SetCellText(second, I, GetListString(kListTotalPerAmount));
        table.SetCellText(second, J, GetListString(kListMarkup));
        table.SetCellText(second, K, GetListString(kListTotalPrice));
    }
}

void MaterialCostSheet::WriteRequiredHeadings(ListTable& table, const WorkshopPreferences& prefs)
{
    WriteHeadingRows(table, prefs, false);
}

void MaterialCostSheet::WriteCostingHeadings(ListTable& table, const WorkshopPreferences& prefs)
{
    WriteHeadingRows(table, prefs, true);
}

void MaterialCostSheet::WriteSectionTitle(ListTable& table, const WorkshopPreferences& prefs, const TXString& title)
{
    const int32_t row = AppendFormattedRow(table, prefs.GetColumnHeaderFontID(), prefs.GetListFontSize(), kBold);
    table.SetCellText(row, A, title);
}

// The row count at the call must equal firstRow, because the cells go into the appended rows while
// the formulas are numbered from firstRow. If another row came in between, each formula would
// point at the wrong line.
void MaterialCostSheet::WriteLines(ListTable& table, const WorkshopPreferences& prefs, const MaterialInfoListe& list,
                                   int32_t firstRow, bool withPrices)
{
    for (size_t i = 0; i < list.GetCount(); ++i) {
        const MaterialInfo& line = *list.GetAt(i);
        const int32_t row = AppendFormattedRow(table, prefs.GetListFontID(), prefs.GetListFontSize(), kPlain);
        // The worksheet row of this line: with firstRow 11 the first line is table row 11 and its
        // formulas name row 12.
        const int32_t n = firstRow + int32_t(i) + 1;
        const int16_t quantityFormat = GetQuantityFormat(line.GetUnit());
        TXString description = line.GetDescription();
        // The conversion changes its argument, so it works on the local string and the list's line
        // keeps its text.
        ConvertTextToMacCharset(description);
        SetCell(table, row, A, line.GetArticleId(), kTextCode, kPlain);
        SetCell(table, row, B, description, kTextCode, kPlain);
        SetCellNumber(table, row, C, line.GetQuantity(), quantityFormat);
        SetCell(table, row, D, line.GetUnit(), kTextCode, kPlain);
        // Stored as 15 for 15 percent, not 0.15, since the waste formula divides by 100. The
        // markup in J follows the same rule.
        SetCellNumber(table, row, E, line.GetWaste(), kPercentCode);
        SetFormula(table, row, F, MakeWasteFormula(n), quantityFormat, kItalic);
        // The unit beside the amount with waste is a formula too, so a unit edited in D changes
        // here as well.
        SetFormula(table, row, G, MakeUnitCopyFormula(n), kTextCode, kItalic);
        if (!withPrices)
            continue;
        SetCellNumber(table, row, H, line.GetPrice(), kCurrencyCode);
        SetFormula(table, row, I, MakeLineTotalFormula(n), kCurrencyCode, kItalic);
        SetCellNumber(table, row, J, line.GetMarkup(), kPercentCode);
        SetFormula(table, row, K, MakeMarkupFormula(n), kCurrencyCode, kItalic);
    }
}

void MaterialCostSheet::WriteSubtotal(ListTable& table, const WorkshopPreferences& prefs, const MaterialInfoListe&,
                                      int32_t firstRow)
{
    const int spacing = prefs.GetMaterialsLineSpacing() > 0 ? prefs.GetMaterialsLineSpacing() : 0;
    // These empty rows fall inside the summed range; they hold no amounts and leave the sum
    // unchanged.
    for (int i = 0; i < spacing; ++i)
        AppendFormattedRow(table, prefs.GetListFontID(), prefs.GetListFontSize(), kPlain);
    const int32_t row = AppendFormattedRow(table, prefs.GetListFontID(), prefs.GetListFontSize(), kBold);
    // From the first line to the row above the subtotal: the last spacing row, after any allowance rows.
    const int32_t f = firstRow + 1;
    // The 0-based index of the subtotal row is also the 1-based number of the row above it. With
    // firstRow 11, three lines and one spacing row, the subtotal is table row 15: the sum covers
    // rows 12 to 15 and stops short of its own cell.
    const int32_t l = row;
    SetFormula(table, row, I, MakeSumFormula('I', f, l), kCurrencyCode, kBoldItalic);
    SetFormula(table, row, K, MakeSumFormula('K', f, l), kCurrencyCode, kBoldItalic);
    // Kept as a worksheet row, 16 in that example, for the grand total to add up.
    fRowNumbers.push_back(row + 1);
}

void MaterialCostSheet::WriteAllowanceRows(ListTable& table, const WorkshopPreferences& prefs,
                                           const MaterialInfoListe& list)
{
    const TXString metre = GetResourceString(kListUnits, kUnitMetre);
    for (size_t i = 0; i < list.GetCount(); ++i) {
        const MaterialInfo& line = *list.GetAt(i);
        // The test on the pieces also keeps the division below from dividing by zero.
        if (line.GetAllowance() <= 0 || line.GetAllowancePieces() <= 0 || !(line.GetUnit() == metre))
            continue;
        // From metres in total to millimetres per piece, to one decimal: 0.25 m over 4 pieces
        // gives 62.5, and 1 m over 3 pieces gives 333.3.
        const double perPiece = std::round(line.GetAllowance() * 1000 / line.GetAllowancePieces() * 10) / 10;
        TXString text = GetListString(kListEdgeAllowance);
        text.ReplaceExact("^1", line.GetArticleId().bytes());
        text.ReplaceExact("^2", std::to_string(line.GetAllowancePieces()));
        text.ReplaceExact("^3", TXString::Formatted("%g", perPiece).bytes());
        text.ReplaceExact("^4", TXString::Formatted("%.4f", line.GetAllowance()).bytes());
        text.ReplaceExact("^5", line.GetUnit().bytes());
        const int32_t row = AppendFormattedRow(table, prefs.GetListFontID(), prefs.GetListFontSize(), kItalic);
        SetCell(table, row, B, text, kTextCode, kItalic);
    }
}

void MaterialCostSheet::WriteRequiredSection(ListTable& table, const WorkshopPreferences& prefs, const TXString& title,
                                             const MaterialInfoListe& list, bool allowances)
{
    // An empty list leaves no trace on the page, neither a title nor the empty row that closes a
    // section.
    if (list.GetCount() == 0)
        return;
    WriteSectionTitle(table, prefs, title);
    // The row count is read after the title was appended, so it is the index that the first line
    // is about to get.
    WriteLines(table, prefs, list, table.GetRowCount(), false);
    if (allowances)
        WriteAllowanceRows(table, prefs, list);
    AppendFormattedRow(table, prefs.GetListFontID(), prefs.GetListFontSize(), kPlain);
}

void MaterialCostSheet::WriteCostingSection(ListTable& table, const WorkshopPreferences& prefs, const TXString& title,
                                            const MaterialInfoListe& list, bool subtotals, bool allowances)
{
    if (list.GetCount() == 0)
        return;
    WriteSectionTitle(table, prefs, title);
    // Must be taken between the title and the lines; the line formulas and the summed range both
    // start from it.
    const int32_t first = table.GetRowCount();
    WriteLines(table, prefs, list, first, true);
    // The allowance rows hold no amounts: the sums over the lines may run through them.
    if (allowances)
        WriteAllowanceRows(table, prefs, list);
    if (subtotals) {
        WriteSubtotal(table, prefs, list, first);
    } else {
        // The summed range runs from the first section's first line to the empty row after the last lines
        // (and their allowance rows).
        const int32_t after = table.GetRowCount() + 1;
        // The first section that has lines sets both ends, and later ones move only the last. With
        // first 11 and three lines this stores 12 and 15, 15 being the empty row appended below.
        // If the next section ends at row 19, the range becomes 12 to 19; the titles and empty
        // rows inside it hold nothing in the summed columns.
        if (fRowNumbers.empty())
            fRowNumbers = {first + 1, after};
        else
            fRowNumbers.back() = after;
    }
    AppendFormattedRow(table, prefs.GetListFontID(), prefs.GetListFontSize(), kPlain);
}

// The flag must be the one the sections were written with, as it decides how fRowNumbers is read.
// Subtotal rows 16 and 24 give "=K16+K24" for column 'K'; a range of 12 and 19 gives
// "=SUM(K12..K19)".
TXString MaterialCostSheet::GetTotalFormula(char column, bool subtotals) const
{
    if (fRowNumbers.empty())
        return {};
    if (!subtotals)
        return fRowNumbers.size() >= 2 ? MakeSumFormula(column, fRowNumbers[0], fRowNumbers[1]) : TXString();
    TXString formula = "=";
    for (size_t i = 0; i < fRowNumbers.size(); ++i) {
        if (i)
            formula += "+";
        formula += Cell(column, fRowNumbers[i]);
    }
    return formula;
}

void MaterialCostSheet::WriteGrandTotal(ListTable& table, const WorkshopPreferences& prefs, bool subtotals)
{
    const int32_t row = AppendFormattedRow(table, prefs.GetColumnHeaderFontID(), prefs.GetColumnHeaderFontSize(), kBold);
    SetCell(table, row, H, GetListString(kListSumTotal), kTextCode, kBold);
    // Only the two amount columns are totalled; the markup percentages in J between them get no
    // sum.
    SetFormula(table, row, I, GetTotalFormula('I', subtotals), kCurrencyCode, kBoldItalic);
    SetFormula(table, row, K, GetTotalFormula('K', subtotals), kCurrencyCode, kBoldItalic);
}

void MaterialCostSheet::FinishSheet(ListTable& table, const WorkshopPreferences& prefs, const TXString& title,
                                    const TXString& name, const TXString& qualifier, bool overwrite, bool show)
{
    // Comes before SetSettings, which is given the title through GetTitle.
    SetTitle(title, name, qualifier);
    table.SetSettings(GetTitle(), overwrite, show, true, 100, 100, int16_t(prefs.GetCostingMaterialWidth()),
                      int16_t(prefs.GetCostingMaterialHeight()), false, false, true, 0, 0, 0, 0, TXString(),
                      TXString());
    for (int32_t c = 0; c < kColumnCount; ++c)
        table.SetColumnWidth(c, kColumnWidths[c]);
}

namespace {

// Pairs the string id of a section's title with the getter of its list, held as a member function
// pointer so that one loop can serve all the lists.
struct Section {
    int16_t title;
    MaterialInfoListe* (MaterialInfoListen::*list)();
    bool allowances = false;  // the edge bands: their running metres are the edge lists' plus the allowance
};
// The order here is the order on both pages. A new kind of material needs only an entry here, and
// its getter must return a list, an empty one when there is nothing to show.
constexpr Section kSections[] = {
    {kListBoardMaterials, &MaterialInfoListen::GetBoardList},
    {kListEdging, &MaterialInfoListen::GetEdgeList, true},
    {kListCovering, &MaterialInfoListen::GetCoveringList},
    {kListFinishing, &MaterialInfoListen::GetFinishList},
    {kListFunctionalHardware, &MaterialInfoListen::GetFittingList},
    {kListBoughtIn, &MaterialInfoListen::GetBoughtInList},
};

// The size the amounts are counted at, and the allowances it adds: the amounts are not the finished sizes
// of the cutting list.
void WriteSizeNote(ListTable& table, const WorkshopPreferences& prefs)
{
    const int mode = prefs.GetSizeForMaterialsRequired();
    // Below 2 the page gets no note. Mode 2 names the size alone, and from 3 on the length and
    // width additions follow in the same cell.
    if (mode < 2)
        return;
    const int32_t row = AppendFormattedRow(table, prefs.GetListFontID(), prefs.GetListFontSize(), kItalic);
    // Each "^n" of a text is the nth value.
    auto fill = [](TXString text, std::initializer_list<TXString> values) {
        // Counts up before use, so the first value replaces "^1".
        int n = 0;
        for (const TXString& v : values)
            text.ReplaceExact("^" + std::to_string(++n), v.bytes());
        return text;
    };
    // Drops trailing zeros: 12.0 becomes "12" and 2.5 stays "2.5".
    auto mm = [](double v) { return TXString::Formatted("%g", v); };
    TXString note = fill(GetListString(kListSizeNote), {prefs.GetSizeTitle(mode - 1)});
    if (mode >= 3)
        note += " " + fill(GetListString(kListAllowanceNote),
                           {mm(prefs.GetBoardLengthAdd()), mm(prefs.GetBoardWidthAdd())});
    table.SetCellText(row, A, note);
}

}  // namespace

void MaterialCostSheet::WriteMaterialsRequired(ListTable& table, MaterialInfoListen& lists,
                                               const WorkshopPreferences& prefs, const TXString& name,
                                               const TXString& qualifier, bool overwrite)
{
    WriteTitleRow(table, prefs);
    AddJobHeader(table, prefs, kColumnCount, H);
    WriteRequiredHeadings(table, prefs);
    // The parentheses around lists.*s.list are needed because a call binds tighter than the member
    // pointer operator; the star in front then turns the returned pointer into the list.
    for (const Section& s : kSections)
        WriteRequiredSection(table, prefs, GetListString(s.title), *(lists.*s.list)(), s.allowances);
    WriteSizeNote(table, prefs);
    FinishSheet(table, prefs, GetListString(kListMaterialsRequiredTitle), name, qualifier, overwrite, true);
}

void MaterialCostSheet::WriteMaterialCosting(ListTable& table, MaterialInfoListen& lists,
                                             const WorkshopPreferences& prefs, const TXString& name,
                                             const TXString& qualifier, bool overwrite, bool show, bool subtotals)
{
    // Rows left from an earlier page of the same writer would otherwise enter this page's grand
    // total. The materials-required page does without this, as its sections record no rows.
    fRowNumbers.clear();
    WriteTitleRow(table, prefs);
    AddJobHeader(table, prefs, kColumnCount, H);
    WriteCostingHeadings(table, prefs);
    for (const Section& s : kSections)
        WriteCostingSection(table, prefs, GetListString(s.title), *(lists.*s.list)(), subtotals, s.allowances);
    WriteGrandTotal(table, prefs, subtotals);
    FinishSheet(table, prefs, GetListString(kListCostingMaterialTitle), name, qualifier, overwrite, show);
}
