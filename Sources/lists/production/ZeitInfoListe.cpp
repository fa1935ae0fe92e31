/*
 * Measures labour per cost centre and lays it out as a worksheet with live formulas.
 * FillFromCostCenters makes one line per centre, and the two cost methods total the active lines,
 * either exactly or as the sheet rounds them. BuildSheet appends title, header, column heads,
 * lines and sum in that order, since each block starts at the table's current end. AddSumRow
 * depends on the first line row that AddEntryRows stores. Table rows count from 0, but rows inside
 * formulas count from 1.
 */
#include "lists/production/ZeitInfoListe.h"

#include "cabinet/object/Kostenstelle.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/settings/WorkshopPreferences.h"
#include "lists/cutting/ListTable.h"
#include "model/records/VirtuelleBaugruppe.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/submodels/SheetFigures.h"

namespace {

constexpr int16_t kTextCode = 4;
constexpr int16_t kPlainCode = 0;
constexpr int16_t kCurrencyCode = 3;
constexpr int16_t kMinutesCode = 5;
constexpr int16_t kHoursCode = 6;
constexpr int16_t kPlain = 0;
constexpr int16_t kBold = 1;
constexpr int16_t kItalic = 2;
// One width per column from A to M; a missing entry would silently become 0.
constexpr int32_t kColumnWidths[LaborCostingSheet::kColumnCount] = {210, 80, 80, 80, 50, 80, 30,
                                                                    60,  90, 80, 100, 100, 100};
enum : int32_t { A = 0, B, C, D, E, F, G, H, I, J, K, L, M };

TXString Row(int32_t row) { return TXString::Formatted("%d", row); }

void FormatRow(ListTable& table, int32_t row, int16_t font, int size, int16_t style)
{
    for (int32_t c = 0; c < LaborCostingSheet::kColumnCount; ++c)
        table.SetCellTextFormat(row, c, font, int16_t(size), style);
}

// Converts a copy, because the conversion works in place and the caller's text is const.
TXString HostText(const TXString& text)
{
    TXString converted = text;
    ConvertTextToMacCharset(converted);
    return converted;
}

}  // namespace

void ZeitInfoListe::FillFromCostCenters(const KostenstellenListe& costCenters, const TeileListe& parts,
                                        const TeileListe& units, const VirtuelleBaugruppenListe& unitGroups)
{
    const TXStringArray groupNames = unitGroups.GetGroupNames();
    // Holds groupNames by reference, so the loader is valid only while this function runs.
    const UnitGroupLoader loader = [&groupNames](const TXString& name) { return VirtuelleBaugruppe(name, groupNames); };
    const TXString frontBead = GetConstructionGroupText(kPartKindFrontBead);
    const TXString backBead = GetConstructionGroupText(kPartKindBackBead);
    for (size_t i = 0; i < costCenters.GetCount(); ++i) {
        // Works on a copy, so measuring the quantity leaves the caller's cost centre list as it
        // was.
        Kostenstelle centre(*costCenters.GetAt(i));
        if (!(centre.GetUnitGroup() == frontBead) && !(centre.GetUnitGroup() == backBead))
            centre.EvaluateQuantity(parts, units, loader);
        // Basis becomes the allocation and unit group the part group. Several neighbouring
        // arguments are doubles, so swapping two of them would compile without a warning.
        Append(new ZeitInfo(centre.GetDescription(), centre.GetUnit(), centre.GetBasis(), centre.GetUnitGroup(),
                            centre.GetSetupTime(), centre.GetSetupTimePerPart(), centre.GetLabourTime(),
                            centre.GetQuantity(), centre.GetCostPerHour(), centre.GetPartCount()));
    }
}

void ZeitInfoListe::Append(ZeitInfo* line)
{
    // Dropping null here lets the loops over fLines dereference each entry without a test.
    if (line)
        fLines.emplace_back(line);
}

double ZeitInfoListe::GetLaborCost() const
{
    // Times are minutes and the rate is per hour, hence the division by 60. With rate 60, unit
    // time 2, amount 10, 5 parts at 1 minute each and 15 minutes of setup, the line takes 20 + 5 +
    // 15 = 40 minutes and costs 40. An inactive line adds nothing, not even its setup time.
    double cost = 0;
    for (const auto& line : fLines)
        if (line->IsActive())
            cost += line->GetShopRate() *
                    (line->GetUnitTime() * line->GetAmount() +
                     (line->GetPartCount() * line->GetSetupPartTime() + line->GetSetupToolTime())) /
                    60;
    return cost;
}

double ZeitInfoListe::GetSheetLaborCost() const
{
    double cost = 0;
    for (const auto& line : fLines) {
        if (!line->IsActive())
            continue;
        // The cells' formulas: I = B + (C * H) + (D * F), K = ROUND((I * J / 60) * 100) / 100.
        const double time = SheetWrittenNumber(line->GetSetupToolTime()) +
                            SheetWrittenNumber(line->GetSetupPartTime()) * line->GetPartCount() +
                            SheetWrittenNumber(line->GetUnitTime()) * SheetWrittenNumber(line->GetAmount());
        // Rounding comes before adding, as in the sheet: three lines of 0.334 give 0.99 here but
        // 1.002 in GetLaborCost. A change to the formulas in AddEntryRows must be repeated here,
        // or this total drifts from the one the sheet shows.
        cost += SheetCents(time * SheetWrittenNumber(line->GetShopRate()) / 60);
    }
    return cost;
}

void LaborCostingSheet::BuildSheet(ListTable& table, const ZeitInfoListe& timeList, const WorkshopPreferences& prefs,
                                   const TXString& listName, const TXString& unitGroupText, bool replaceExisting,
                                   bool showWorksheet, bool showAll)
{
    AddTitleRow(GetListString(kListLabor), kColumnCount, table, prefs);
    AddJobHeader(table, prefs, kColumnCount, F);
    AddColumnHeadRows(table, prefs);
    AddEntryRows(table, timeList, prefs, showAll);
    AddSumRow(table, prefs);
    // The title must be set before SetSettings, which reads it back through GetTitle.
    SetTitle(GetListString(kListCostingLaborTitle), listName, unitGroupText);
    table.SetSettings(GetTitle(), replaceExisting, showWorksheet, true, 100, 100, int16_t(prefs.GetCostingLaborWidth()),
                      int16_t(prefs.GetCostingLaborHeight()), false, false, true, 0, 0, 0, 0, TXString(), TXString());
    for (int32_t c = 0; c < kColumnCount; ++c)
        table.SetColumnWidth(c, kColumnWidths[c]);
}

void LaborCostingSheet::AddColumnHeadRows(ListTable& table, const WorkshopPreferences& prefs)
{
    // Taken before the three rows are appended, so h is the first of them. Texts go into h and h +
    // 1; the third row is formatted but stays without text.
    const int32_t h = table.GetRowCount();
    for (int i = 0; i < 3; ++i)
        table.AppendRow(kColumnCount);
    table.SetCellText(h, H, GetDialogListString(kListQuantity));
    // G has no heading; its cells repeat the unit shown in E.
    const std::pair<int32_t, int16_t> heads[] = {
        {A, kListCostCenter}, {B, kListSetupTool}, {C, kListSetupPart}, {D, kListTime},
        {E, kListUnit},       {F, kListAmount},    {H, kListParts},     {I, kListTimeTotal},
        {J, kListShopRate},   {K, kListCostTotal}, {L, kListAllocation}, {M, kListPart},
    };
    for (const auto& [column, text] : heads)
        table.SetCellText(h + 1, column, GetDialogListString(text));
    for (int32_t row = h; row < h + 3; ++row)
        FormatRow(table, row, prefs.GetColumnHeaderFontID(), prefs.GetColumnHeaderFontSize(), kBold);
}

void LaborCostingSheet::AddEntryRows(ListTable& table, const ZeitInfoListe& timeList, const WorkshopPreferences& prefs,
                                     bool showAll)
{
    const int32_t p = table.GetRowCount();
    // With 8 rows above, p is 8 and the first line stands in worksheet row 9.
    fFirstLineRow = p + 1;
    // Filtering first keeps the line rows contiguous, which the SUM ranges need. The pointers are
    // borrowed from timeList.
    std::vector<const ZeitInfo*> shown;
    for (size_t i = 0; i < timeList.GetCount(); ++i)
        if (showAll || timeList.GetAt(i)->IsActive())
            shown.push_back(timeList.GetAt(i));
    for (size_t k = 0; k < shown.size(); ++k)
        table.AppendRow(kColumnCount);
    for (size_t k = 0; k < shown.size(); ++k) {
        const ZeitInfo& line = *shown[k];
        const int32_t row = p + int32_t(k);
        // The formulas need the 1-based row: table row 8 gives "=B9+(C9*H9)+(D9*F9)".
        const TXString n = Row(row + 1);
        FormatRow(table, row, prefs.GetListFontID(), prefs.GetListFontSize(), kPlain);
        SetCell(table, row, A, HostText(line.GetName()), kTextCode, kPlain);
        SetCellNumber(table, row, B, line.GetSetupToolTime(), kMinutesCode);
        SetCellNumber(table, row, C, line.GetSetupPartTime(), kMinutesCode);
        SetCellNumber(table, row, D, line.GetUnitTime(), kMinutesCode);
        SetCell(table, row, E, line.GetUnit(), kTextCode, kPlain);
        SetCellNumber(table, row, F, line.GetAmount(), kPlainCode);
        SetCell(table, row, G, line.GetUnit(), kTextCode, kPlain);
        SetCellInteger(table, row, H, line.GetPartCount(), kPlainCode);
        // An inactive line gets 0 although its setup time still shows in B. Its cost in K then
        // becomes 0 too, which agrees with GetSheetLaborCost skipping it.
        SetFormula(table, row, I, line.IsActive() ? "=B" + n + "+(C" + n + "*H" + n + ")+(D" + n + "*F" + n + ")" : "0",
                kMinutesCode, kItalic);
        SetCellNumber(table, row, J, line.GetShopRate(), kCurrencyCode);
        // Scaling by 100 around ROUND keeps two decimals: 50 minutes at 37 per hour is 30.8333,
        // which becomes 3083 and then 30.83.
        SetFormula(table, row, K, "=ROUND((I" + n + "*J" + n + "/60)*100)/100", kCurrencyCode, kItalic);
        SetCell(table, row, L, HostText(line.GetAllocation()), kTextCode, kPlain);
        SetCell(table, row, M, HostText(line.GetPartGroup()), kTextCode, kPlain);
    }
    // AddSumRow counts on exactly one blank row here when it works out the last line row.
    table.AppendRow(kColumnCount);
    FormatRow(table, table.GetRowCount() - 1, prefs.GetListFontID(), prefs.GetListFontSize(), kPlain);
}

void LaborCostingSheet::AddSumRow(ListTable& table, const WorkshopPreferences& prefs)
{
    table.AppendRow(kColumnCount);
    // This index is 0-based while the formulas are 1-based, so one less already names the last
    // line. With p = 8 and two lines, the lines are worksheet rows 9 and 10, the blank row is 11,
    // row is 11 and last is 10.
    const int32_t row = table.GetRowCount() - 1;
    FormatRow(table, row, prefs.GetListFontID(), prefs.GetListFontSize(), kPlain);
    // The last line row lies above the blank row that ends the lines.
    const int32_t last = row - 1;
    const TXString first = Row(fFirstLineRow);
    // The time total is in hours under a column of minutes: its label says so.
    SetCell(table, row, H, GetDialogListString(kListTimeTotalHours), kTextCode, kPlain);
    // Dividing by 60 turns the minutes into hours: 150 becomes 2.5.
    SetFormula(table, row, I, "=SUM(I" + first + "..I" + Row(last) + ")/60", kHoursCode, kItalic);
    // Adds the already rounded cells, so the total matches the costs printed above it.
    SetFormula(table, row, K, "=SUM(K" + first + "..K" + Row(last) + ")", kCurrencyCode, kItalic);
}
