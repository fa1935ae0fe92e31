/*
 * Builds the head of a list sheet in a ListTable and writes the finished table to a worksheet. The
 * head comes about in one of two ways: AddTitleRow and AddJobHeader append rows, or the
 * placeholders of a template are replaced. For a template, IndexPlaceholders has to run before
 * FillPlaceholders, which finds only what was indexed. Both ways use the job texts given to the
 * constructor.
 */
#include "lists/cutting/ListSheetWriter.h"

#include "core/files/LWLogger.h"
#include "core/text/LocaleTexts.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/settings/WorkshopPreferences.h"
#include "lists/cutting/ListTable.h"
#include "lists/cutting/ListTableWorksheet.h"

ListSheetWriter::ListSheetWriter(const TXString& projectId, const TXString& commission, const TXString& construction,
                                 const TXString& positions)
    : fProjectId(projectId), fCommission(commission), fPositions(positions), fConstruction(construction)
{
}

// A list title "Boards", name "Kitchen" and group "Wall" give "Boards - Kitchen (Wall)". The group
// is left out when it is empty or is the text that stands for all unit parts.
void ListSheetWriter::SetTitle(const TXString& listTitle, const TXString& name, const TXString& unitGroup)
{
    fTitle = listTitle + " - " + name;
    if (!unitGroup.IsEmpty() && !(unitGroup == GetControlString(kCtlAllUnitParts)))
        fTitle += " (" + unitGroup + ")";
}

void ListSheetWriter::AddTitleRow(const TXString& title, int32_t columnCount, ListTable& table,
                                  const WorkshopPreferences& prefs)
{
    table.AppendRow(columnCount);
    // The appended row: row 0 on the empty table the writers start with.
    const int32_t row = table.GetRowCount() - 1;
    table.SetCellText(row, 0, title);
    // Read back from the table instead of using columnCount, so that the frame closes at the
    // table's real last column.
    const int32_t columns = table.GetColumnCount();
    for (int32_t c = 0; c < columns; ++c) {
        table.SetCellTopBorder(row, c, true);
        table.SetCellBottomBorder(row, c, true);
    }
    table.SetCellLeftBorder(row, 0, true);
    table.SetCellRightBorder(row, columns - 1, true);
    for (int32_t c = 0; c < columns; ++c)
        table.SetCellTextFormat(row, c, 1, int16_t(prefs.GetHeaderFontSize()), 1);
}

// Appends four rows: three framed ones with the job's data and a fourth without text or borders
// that only gets the text format. With 8 columns and itemColumn 4, the item label goes to column
// 4, its value to column 5 and the date to column 7, with left borders at columns 0, 4 and 6.
void ListSheetWriter::AddJobHeader(ListTable& table, const WorkshopPreferences& prefs, int32_t columnCount,
                                   int32_t itemColumn)
{
    // Kept in the writer because SetNumberFormat reads them for the currency code; currency cells
    // formatted before this call get whatever the fields held until then.
    fCurrencyLeader = prefs.GetCurrencyPrefix();
    fCurrencyTrailer = prefs.GetCurrencySuffix();
    // Taken before the rows are appended, so r is the first of the four new rows.
    const int32_t r = table.GetRowCount();
    for (int i = 0; i < 4; ++i)
        table.AppendRow(columnCount);
    const int32_t n = table.GetColumnCount();
    const int32_t a = itemColumn;
    table.SetCellText(r, 0, GetListString(kListProjectNo));
    table.SetCellText(r, 1, fProjectId);
    table.SetCellText(r + 1, 0, GetListString(kListCustomer));
    table.SetCellText(r + 1, 1, fCommission);
    table.SetCellText(r + 2, 0, GetListString(kListProject));
    table.SetCellText(r + 2, 1, fConstruction);
    table.SetCellText(r + 1, a, GetListString(kListItem));
    table.SetCellText(r + 1, a + 1, fPositions);
    table.SetCellFormula(r + 1, n - 1, GetDateFormula());
    for (int32_t row = r; row <= r + 2; ++row) {
        for (int32_t c : {int32_t(0), a, n - 2})
            table.SetCellLeftBorder(row, c, true);
        table.SetCellRightBorder(row, n - 1, true);
    }
    for (int32_t c = 0; c < n; ++c) {
        table.SetCellTopBorder(r, c, true);
        table.SetCellBottomBorder(r + 2, c, true);
    }
    for (int32_t row = r; row <= r + 3; ++row)
        for (int32_t c = 0; c < n; ++c)
            table.SetCellTextFormat(row, c, 1, int16_t(prefs.GetColumnHeaderFontSize()), 1);
}

namespace {

// Each marker that FillPlaceholders replaces has to be listed here; one left out is not indexed,
// is not found, and its marker stays in the sheet.
constexpr int16_t kPlaceholderKeys[] = {
    kKeyTemplateProjectID, kKeyTemplateProject, kKeyTemplateConstruction, kKeyTemplateItems,
    kKeyTemplateDate, kKeyTemplateSize1, kKeyTemplateSize2, kKeyTemplateSize3,
    kKeyTemplateSize4, kKeyTemplateUnitGroupFilter, kKeyTemplateSupplierFilter,
};

TXString Key(int16_t id) { return GetResourceString(kListCuttingListKeys, id); }

}  // namespace

void ListSheetWriter::IndexPlaceholders(const ListTable& templateTable)
{
    for (int16_t key : kPlaceholderKeys)
        IndexPlaceholder(Key(key), templateTable);
}

// Records each cell that contains the marker, so filling need not search the table again. An empty
// marker gets an entry without positions, since it could not single out any cell.
void ListSheetWriter::IndexPlaceholder(const TXString& placeholder, const ListTable& table)
{
    TemplatePlaceholder entry;
    entry.text = placeholder;
    const int32_t columns = table.GetColumnCount();
    if (!placeholder.IsEmpty())
        for (int32_t r = 0; r < table.GetRowCount(); ++r)
            for (int32_t c = 0; c < columns; ++c)
                if (table.Cell(r, c).text.Contains(placeholder.view()))
                    entry.positions.push_back({r, c});
    // The size before push_back is the index the entry is about to get, so this line must come
    // first. The key is lower-cased as in FindPlaceholder, and for a repeated marker the first
    // entry stays the one that is found.
    fPlaceholderIndex.try_emplace(TXString(placeholder).MakeLower().bytes(), fPlaceholders.size());
    fPlaceholders.push_back(std::move(entry));
}

const TemplatePlaceholder* ListSheetWriter::FindPlaceholder(const TXString& placeholder) const
{
    const auto found = fPlaceholderIndex.find(TXString(placeholder).MakeLower().bytes());
    return found == fPlaceholderIndex.end() ? nullptr : &fPlaceholders[found->second];
}

// The positions come from the indexed template, so the table must still have its cells in the same
// places; rows inserted above a marker beforehand would make the replacement miss it.
void ListSheetWriter::FillPlaceholders(ListTable& table, const WorkshopPreferences& prefs)
{
    ReplacePlaceholder(table, Key(kKeyTemplateProjectID), fProjectId);
    ReplacePlaceholder(table, Key(kKeyTemplateProject), fCommission);
    ReplacePlaceholder(table, Key(kKeyTemplateConstruction), fConstruction);
    ReplacePlaceholder(table, Key(kKeyTemplateItems), fPositions);
    ReplacePlaceholder(table, Key(kKeyTemplateDate), GetDateFormula(), true);
    ReplacePlaceholder(table, Key(kKeyTemplateSize1), prefs.GetSizeTitle(0));
    ReplacePlaceholder(table, Key(kKeyTemplateSize2), prefs.GetSizeTitle(1));
    ReplacePlaceholder(table, Key(kKeyTemplateSize3), prefs.GetSizeTitle(2));
    ReplacePlaceholder(table, Key(kKeyTemplateSize4), prefs.GetSizeTitle(3));
    ReplacePlaceholder(table, Key(kKeyTemplateUnitGroupFilter), fUnitGroupFilter);
}

void ListSheetWriter::ReplacePlaceholder(ListTable& table, const TXString& placeholder, const TXString& value,
                                         bool valueIsFormula)
{
    if (const TemplatePlaceholder* entry = FindPlaceholder(placeholder))
        for (const TemplatePlaceholder::Position& at : entry->positions)
            ReplaceInCell(table, at, placeholder, value, valueIsFormula);
}

void ListSheetWriter::ReplaceInCell(ListTable& table, TemplatePlaceholder::Position at, const TXString& placeholder,
                                    const TXString& value, bool valueIsFormula)
{
    if (placeholder.IsEmpty())
        return;
    const ListTableCell& cell = table.Cell(at.row, at.column);
    TXString text = cell.text;
    // Decided before the replacement, while the marker can still be found. A cell that is already
    // a formula stays one; a formula value makes a text cell a formula only when the marker stands
    // at its very start, because the value brings its own leading equals sign.
    const bool formula = cell.formula || (valueIsFormula && text.Find(placeholder.view()) == 0);
    // The template's cells hold the host character set, the values the system set: a name, a description,
    // a job's text are converted here, once, whichever list and marker they fill.
    text.Replace(placeholder.view(), MacCharsetCopy(value).view());
    if (formula)
        table.SetCellFormula(at.row, at.column, text);
    else
        table.SetCellText(at.row, at.column, text);
}

// The quotes make the date a text within the formula: 3/4/25 becomes ='3/4/25', where the bare
// figures would read as divisions.
TXString ListSheetWriter::GetDateFormula() const { return "='" + ShortDateText() + "'"; }

namespace {
// Shared by all writers and only ever counted up, so the failures of a single run are the
// difference between the counts after and before it.
int gWorksheetsNotCreated = 0;
}

int WorksheetsNotCreated() { return gWorksheetsNotCreated; }

// A failure is counted, shown to the user and logged here, so a caller needs only the result to
// decide whether to go on.
bool ListSheetWriter::WriteWorksheet(const ListTable& table) const
{
    if (WriteListTableToWorksheet(table))
        return true;
    ++gWorksheetsNotCreated;
    const TXString text = GetListString(kListWorksheetNotCreated);
    AlertInform(text, table.GetName());
    LWLogger::Instance().AddMessage(text + " " + table.GetName());
    return false;
}
