#include "lists/costing/CostingSummarySheet.h"

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/settings/WorkshopPreferences.h"
#include "lists/cutting/ListTable.h"
#include "lists/production/ZeitInfoListe.h"
#include "model/materials/MaterialInfoListen.h"
#include "model/partlists/TeileListe.h"
#include "sdk/IHost.h"
#include "sdk/IHostUnits.h"

namespace {

constexpr int16_t kTextCode = 4;
constexpr int16_t kPercentCode = 2;
constexpr int16_t kCurrencyCode = 3;
constexpr int16_t kWholeCode = 1;
constexpr int16_t kMetreCode = 8;
constexpr int16_t kSquareMetreCode = 9;
constexpr int16_t kFootCode = 10;
constexpr int16_t kSquareFootCode = 11;
constexpr int16_t kPlain = 0;
constexpr int16_t kBold = 1;
constexpr int16_t kItalic = 2;
constexpr int16_t kBoldItalic = 3;
constexpr int32_t kColumnWidths[CostingSummarySheet::kColumnCount] = {200, 80, 100, 100, 140, 80, 80};
enum : int32_t { A = 0, B, C, D };
// The worksheet row of the first costing row when the sheet is laid out as BuildSheet lays it out; the
// rows below are named by that layout and moved with the table's actual start.
constexpr int32_t kFirstRow = 6;

constexpr double kMillimetresPerFoot = 25.4 * 12;

TXString Num(int32_t row) { return TXString::Formatted("%d", row); }

}  // namespace

CostingTotals::CostingTotals()
{
    fMetric = Host().Units().GetDocumentUnits().style < 2;
}

void CostingTotals::Compute(const TeileListe& units, const MaterialInfoListen& materialLists,
                            const ZeitInfoListe& timeList)
{
    // The material figures as the material costing page totals them, line by line to the cent: the summary
    // starts from the same amount the user reads there, not from one a cent off.
    fMaterialPurchaseCost = materialLists.GetSheetTotal();
    fTotalMaterialCost = materialLists.GetSheetTotalWithMarkup();
    // Likewise the labour cost as its sheet totals it.
    fLaborCost = timeList.GetSheetLaborCost();
    double frontLength = 0, frontArea = 0, planArea = 0;
    bool sameHeight = true, sameDepth = true;
    const Teil* first = units.GetAt(0);
    for (size_t i = 0; i < units.GetCount(); ++i) {
        const Teil& unit = *units.GetAt(i);
        const int32_t q = unit.GetQuantity();
        const double w = unit.GetUnitWidth(), h = unit.GetUnitHeight(), d = unit.GetUnitDepth();
        fUnitCount += q;
        // Every unit of an entry stands in the front, so its width counts as often as the area does.
        frontLength += q * w;
        frontArea += q * w * h;
        planArea += q * w * d;
        sameHeight = sameHeight && h == first->GetUnitHeight();
        sameDepth = sameDepth && d == first->GetUnitDepth();
    }
    fHeightsDiffer = !sameHeight;
    fDepthsDiffer = !sameDepth;
    const double height = first && sameHeight ? first->GetUnitHeight() : 0;
    const double depth = first && sameDepth ? first->GetUnitDepth() : 0;
    const double perLength = fMetric ? 1000 : kMillimetresPerFoot;
    fFrontLength = frontLength / perLength;
    fFrontHeight = height / perLength;
    fUnitDepth = depth / perLength;
    fFrontArea = frontArea / perLength / perLength;
    fPlanArea = planArea / perLength / perLength;
}

void CostingSummarySheet::BuildSheet(ListTable& table, const CostingTotals& totals, const WorkshopPreferences& prefs,
                                     const TXString& listName, const TXString& unitGroupText, bool replaceExisting,
                                     bool showWorksheet)
{
    AddTitleRow(GetListString(kListSummary), kColumnCount, table, prefs);
    AddJobHeader(table, prefs, kColumnCount, 3);
    AddCostingRows(table, totals, prefs);
    SetTitle(GetListString(kListCostingSummaryTitle), listName, unitGroupText);
    table.SetSettings(GetTitle(), replaceExisting, showWorksheet, true, 100, 100,
                      int16_t(prefs.GetCostingSummaryWidth()), int16_t(prefs.GetCostingSummaryHeight()), false, false,
                      true, 0, 0, 0, 0, TXString(), TXString());
    for (int32_t c = 0; c < kColumnCount; ++c)
        table.SetColumnWidth(c, kColumnWidths[c]);
}

void CostingSummarySheet::AddCostingRows(ListTable& table, const CostingTotals& totals,
                                         const WorkshopPreferences& prefs)
{
    const int32_t p = table.GetRowCount();
    for (int32_t i = 0; i < kCostingRowCount; ++i) {
        table.AppendRow(kColumnCount);
        for (int32_t c = 0; c < kColumnCount; ++c)
            table.SetCellTextFormat(p + i, c, prefs.GetListFontID(), int16_t(prefs.GetListFontSize()), kPlain);
    }
    // The worksheet row (1-based) where the layout's row w lands, and its table row.
    auto at = [p](int32_t w) { return p + 1 + (w - kFirstRow); };
    auto row = [&at](int32_t w) { return at(w) - 1; };
    auto c = [&at](int32_t w) { return "C" + Num(at(w)); };
    auto b = [&at](int32_t w) { return "B" + Num(at(w)); };

    const bool metric = totals.IsMetric();
    const TXString areaUnit = GetResourceString(kListUnits, metric ? kUnitSquareMetre : kUnitSquareFeet);
    const TXString lengthUnit = GetResourceString(kListUnits, metric ? kUnitMetre : kUnitFeet);
    auto label = [&](int32_t w, int16_t text, const TXString& unit = TXString()) {
        TXString t = GetDialogListString(text);
        if (!unit.IsEmpty())
            t.Replace("%s", unit.view());
        SetCell(table, row(w), A, t, kTextCode, kPlain);
    };
    auto formula = [&](int32_t w, const TXString& text) { SetFormula(table, row(w), C, text, kCurrencyCode, kItalic); };
    auto percent = [&](int32_t w, double value) { SetCellNumber(table, row(w), B, value, kPercentCode); };
    auto share = [&](int32_t total, int32_t w) { return "=ROUND((" + c(total) + "*" + b(w) + "/100)*100)/100"; };

    label(7, kListMaterialPurchaseCost);
    SetCellNumber(table, row(7), C, totals.GetMaterialPurchaseCost(), kCurrencyCode);
    label(8, kListMaterialIndirectCost);
    formula(8, "=" + c(9) + "-" + c(7));
    label(9, kListTotalMaterialCost);
    SetCellNumber(table, row(9), C, totals.GetTotalMaterialCost(), kCurrencyCode);
    label(10, kListLaborPurchaseCost);
    SetCellNumber(table, row(10), C, totals.GetLaborCost(), kCurrencyCode);
    label(11, kListLaborIndirectCost);
    percent(11, prefs.GetLaborIndirectCost());
    formula(11, share(10, 11));
    label(12, kListTotalLaborCost);
    formula(12, "=SUM(" + c(10) + ".." + c(11) + ")");
    label(13, kListManufacturingCost);
    formula(13, "=" + c(9) + "+" + c(12));
    const std::pair<int16_t, double> markups[] = {{kListMarkupAdministration, prefs.GetAdministration()},
                                                  {kListMarkupSales, prefs.GetSales()},
                                                  {kListMarkupRiskProfit, prefs.GetRiskProfit()}};
    for (int32_t i = 0; i < 3; ++i) {
        label(14 + i, markups[i].first);
        percent(14 + i, markups[i].second);
        formula(14 + i, share(13, 14 + i));
    }
    label(17, kListExtraCost);
    SetCellInteger(table, row(17), C, 0, kCurrencyCode);
    label(18, kListPackagingTransport);
    SetCellInteger(table, row(18), C, 0, kCurrencyCode);
    label(19, kListNetCost);
    formula(19, "=SUM(" + c(13) + ".." + c(18) + ")");
    const std::pair<int16_t, double> deductions[] = {{kListCashDiscount, prefs.GetCashDiscount()},
                                                     {kListCommission, prefs.GetProvision()},
                                                     {kListDiscount, prefs.GetDiscount()}};
    // Each deduction is its percentage of the total excl. tax, worked from the net cost and rounded to the
    // cent; the total is the net cost and the deductions as shown, so that it adds up to the cent and the
    // tax and the key figures start from the amount the user reads.
    for (int32_t i = 0; i < 3; ++i) {
        label(20 + i, deductions[i].first);
        percent(20 + i, deductions[i].second);
        formula(20 + i, "=ROUND((" + c(19) + "*" + b(20 + i) + "/(100-" + b(20) + "-" + b(21) + "-" + b(22) +
                            "))*100)/100");
    }
    label(23, kListTotalExclTax);
    formula(23, "=SUM(" + c(19) + ".." + c(22) + ")");
    label(24, kListSalesTax);
    percent(24, prefs.GetVATSalesTax());
    formula(24, share(23, 24));
    label(25, kListTotalSalesPrice);
    formula(25, "=" + c(23) + "+" + c(24));

    label(27, kListKeyFigures);
    label(29, kListUnitCount);
    SetCellInteger(table, row(29), C, totals.GetUnitCount(), kWholeCode);
    const int16_t lengthCode = metric ? kMetreCode : kFootCode;
    const int16_t areaCode = metric ? kSquareMetreCode : kSquareFootCode;
    label(30, kListFrontLength);
    SetCellNumber(table, row(30), C, totals.GetFrontLength(), lengthCode);
    // The summary shows only a height and a depth all units share: beside a 0 a note says why.
    auto note = [&](int32_t w, const TXString& text) { SetCell(table, row(w), D, text, kTextCode, kItalic); };
    label(31, kListFrontHeight);
    SetCellNumber(table, row(31), C, totals.GetFrontHeight(), lengthCode);
    if (totals.HeightsDiffer())
        note(31, GetDialogListString(kListHeightsDiffer));
    label(32, kListUnitDepth);
    SetCellNumber(table, row(32), C, totals.GetUnitDepth(), lengthCode);
    if (totals.DepthsDiffer())
        note(32, GetDialogListString(kListDepthsDiffer));
    label(33, kListFrontArea);
    SetCellNumber(table, row(33), C, totals.GetFrontArea(), areaCode);
    label(34, kListPlanArea);
    SetCellNumber(table, row(34), C, totals.GetPlanArea(), areaCode);

    // Per key figure: the manufacturing cost (rows 35 to 38), then the net cost (rows 40 to 43).
    struct PerFigure {
        int16_t text;
        const TXString* unit;
        int32_t figure;
    };
    const PerFigure manufacturing[] = {{kListCostPerFrontArea, &areaUnit, 33},
                                       {kListCostPerPlanArea, &areaUnit, 34},
                                       {kListCostPerFront, &lengthUnit, 30},
                                       {kListCostPerUnit, nullptr, 29}};
    const PerFigure net[] = {{kListNetCostPerFrontArea, &areaUnit, 33},
                             {kListNetCostPerPlanArea, &areaUnit, 34},
                             {kListNetCostPerFront, &lengthUnit, 30},
                             {kListNetCostPerUnit, nullptr, 29}};
    // The "net cost" figures divide the total excl. VAT (row 23), not the net cost of row 19: the note
    // names the amount they come from.
    TXString fromTotal = GetDialogListString(kListFromFigure);
    fromTotal.Replace("%s", GetDialogListString(kListTotalExclTax).view());
    for (int32_t i = 0; i < 4; ++i) {
        label(35 + i, manufacturing[i].text, manufacturing[i].unit ? *manufacturing[i].unit : TXString());
        formula(35 + i, "=ROUND((" + c(13) + "/" + c(manufacturing[i].figure) + ")*100)/100");
        label(40 + i, net[i].text, net[i].unit ? *net[i].unit : TXString());
        formula(40 + i, "=ROUND((" + c(23) + "/" + c(net[i].figure) + ")*100)/100");
        note(40 + i, fromTotal);
    }

    for (int32_t w : {13, 19, 23, 25}) {
        table.SetCellTextFormat(row(w), A, prefs.GetListFontID(), int16_t(prefs.GetListFontSize()), kBold);
        table.SetCellTextFormat(row(w), C, prefs.GetListFontID(), int16_t(prefs.GetListFontSize()), kBoldItalic);
    }
}
