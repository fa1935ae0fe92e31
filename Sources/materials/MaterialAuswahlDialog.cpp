/*
 * Fills a filterable article list from an SQLite table and turns the chosen row into results when
 * the dialog ends with OK. LoadValues reads the preferences, fills the filter popups, then the
 * list; a later change of a filter goes through DispatchEvent, which scans the whole table again.
 * A scan caches the filter values in ReadRowFilters, then SelectAll hands the rows to ProcessRow,
 * where the derived picker's AcceptRow decides and FillRow writes the cells at fNextRow. The list
 * holds texts in display form while the catalogue is looked up in the Windows charset, so ids are
 * converted on the way to the table.
 */
#include "materials/MaterialAuswahlDialog.h"

#include <sqlite3.h>

#include <string_view>

#include "hostobjects/objects/LibraryImport.h"
#include "NoneText.h"
#include "core/settings/DialogPreferences.h"
#include "core/text/LWTXString.h"
#include "core/text/LWTXStringArray.h"
#include "core/text/ResourceStrings.h"
#include "database/tables/Kanten.h"
#include "core/text/Tolerance.h"
#include "model/materials/Belaege.h"
#include "model/materials/Beschichtungen.h"
#include "model/materials/Platten.h"
#include "sdk/CharSets.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

const char* const kSharedPreferences = "ChooseMaterials.txt";
const char* const kSeparator = "-";
constexpr int16_t kTextColumnKind = 1;

// Dialog control strings of the pickers.
enum : int16_t {
    kTextOK = 19954, kTextCancel = 19304, kTextAllGroups = 19803, kTextAllBoardThicknesses = 19805,
    kTextAllWidths = 19806, kTextAllCoveringThicknesses = 19807, kColArticle = 19808, kColDescription = 19809,
    kColThickness = 19810, kColWidth = 19811, kColSupplier = 19812, kColTexture = 19813, kTitleBoards = 19814,
    kTitleCoverings = 19815, kTitleEdgings = 19816, kTitleFinishes = 19817, kTextNone = 31652,
};

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

// A column's stored bytes (UTF-8), without converting them: the search looks at every row.
std::string_view StoredText(SQLiteCursor& row, int16_t column)
{
    // The view points into memory owned by SQLite and is valid only while the cursor stays on this
    // row, so it must not be kept past ProcessRow.
    sqlite3_stmt* statement = row.GetStatement();
    if (!statement)
        return {};
    // A NULL column yields a null pointer, which becomes an empty view. The byte count is asked
    // for after the text, so it measures the UTF-8 form just fetched.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(text, size_t(sqlite3_column_bytes(statement, column))) : std::string_view();
}

// Only ASCII letters change. The bytes of a multi-byte UTF-8 character lie above that range and
// pass unaltered, so "Ä" and "ä" stay different.
char Folded(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// A-Z folded, as texts compare everywhere.
bool ContainsFolded(std::string_view text, std::string_view what)
{
    // Needed before the loop as well as for speed: an empty search text passes here and matches at
    // once, a longer one than the text cannot match.
    if (what.size() > text.size())
        return false;
    // Tries each start position in turn. For "Eiche" and "CH", positions 0 and 1 fail on their
    // first letter; at position 2 both letters agree, k reaches 2 and the answer is true.
    for (size_t i = 0; i + what.size() <= text.size(); ++i) {
        size_t k = 0;
        while (k < what.size() && Folded(text[i + k]) == Folded(what[k]))
            ++k;
        if (k == what.size())
            return true;
    }
    return false;
}

bool IsStoredNoneText(std::string_view text)
{
    return IsNoneText(TXString(std::string(text)));
}

TXString Title(int16_t id) { return GetDialogControlString(id); }

// The values of popup 13: every accepted row's value, once each, in the query's order.
class ThicknessesFiller : public SQLiteCursorProcessor {
public:
    explicit ThicknessesFiller(MaterialAuswahlDialog& picker) : fPicker(picker) {}
    // The picker decides about the row, so a derived AcceptValueRow can narrow the popup without a
    // query of its own.
    int ProcessRow(SQLiteCursor* cursor) override
    {
        if (cursor)
            fPicker.AddPopupValue(*cursor, fValues);
        return 0;
    }
    TXStringArray fValues;

private:
    MaterialAuswahlDialog& fPicker;
};

// The group texts and thicknesses of the boards.
class GruppenFiller : public SQLiteCursorProcessor {
public:
    int ProcessRow(SQLiteCursor* cursor) override
    {
        if (!cursor)
            return 0;
        // Groups are kept in the form they are stored in; FillFilterPopups converts them for
        // display only.
        AppendUnique(fGroups, cursor->GetText(0));
        AppendUnique(fThicknesses, HostNumberText(cursor->GetDouble(1)));
        // Every row is kept here, repeats included, because the link between a group and its
        // thicknesses is lost in the unique lists.
        fPairs.push_back({cursor->GetText(0), cursor->GetDouble(1)});
        return 0;
    }
    static void AppendUnique(TXStringArray& array, const TXString& text)
    {
        for (size_t i = 0; i < array.GetSize(); ++i)
            if (array.GetAt(i) == text)
                return;
        array.Append(text);
    }
    TXStringArray fGroups, fThicknesses;
    std::vector<std::pair<TXString, double>> fPairs;
};

}  // namespace

// ---- MaterialAuswahlDialog ----

MaterialAuswahlDialog::MaterialAuswahlDialog(const TXString& selection, const TXString& preferenceName,
                                             const TXString& title, int16_t columnCount)
    : fSelection(selection), fPreferenceName(preferenceName), fColumnCount(columnCount), fTitle(title)
{
    fNoneText = GetDialogControlString(kTextNone);
}

// Converts a copy, so fSelection stays in the form that SelectRowById compares with the list's
// cells.
TXString MaterialAuswahlDialog::GetCatalogueSelection() const
{
    TXString text = fSelection;
    ConvertTextToWindowsCharset(text);
    return text;
}

// CreateFilterItems must answer at least one item, since its first and last entries anchor the
// layout. Boards answer 10, 13, 12: 13 goes below 10, 12 below 13 and the list below 12. Finishes
// answer only 12, so the loop is skipped and the list goes directly below it.
int32_t MaterialAuswahlDialog::CreateLayout()
{
    fDialogId = Layouts().CreateResizableLayout(fTitle, false, GetDialogControlString(kTextOK),
                                                GetDialogControlString(kTextCancel), true, true);
    // The filters one below the other, then the list: each placed after the item it is placed below,
    // so a host that lays the items out as they are placed puts none of them over another.
    const std::vector<int16_t> filters = CreateFilterItems(fDialogId);
    Layouts().CreateListBrowser(fDialogId, kList, 60, 30);
    Layouts().SetFirstLayoutItem(fDialogId, filters.front());
    for (size_t i = 1; i < filters.size(); ++i)
        Layouts().SetBelowItem(fDialogId, filters[i - 1], filters[i], 0, 0);
    Layouts().SetBelowItem(fDialogId, filters.back(), kList, 0, 0);
    SetEdgeBinding(fDialogId, kList, true, true, true, true);
    return fDialogId;
}

std::vector<int16_t> MaterialAuswahlDialog::CreateFilterItems(int32_t dialog)
{
    Layouts().CreatePullDownMenu(dialog, kValuePopup, 50);
    Layouts().CreateEditText(dialog, kSearch, TXString(), 50);
    return {kValuePopup, kSearch};
}

void MaterialAuswahlDialog::InitItems()
{
    CreateColumns();
    SetFocusOnItem(kSearch);
}

// The order matters. The preferences come first because AfterValuesLoaded uses what
// ReadOwnPreferences stored; the popups come before the list because the row filters read them;
// and the list must have its rows before one can be selected.
void MaterialAuswahlDialog::LoadValues()
{
    ReadPickerPreferences();
    FillFilterPopups();
    FillList();
    SelectRowById(fSelection);
    // Typing searches at once.
    SetFocusOnItem(kSearch);
    AfterValuesLoaded();
}

void MaterialAuswahlDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    if (item == kSearch || item == kValuePopup || item == kGroupPopup) {
        // The refill deletes all rows and the selection with them, so the article is remembered by
        // its id. With no row selected, the article the dialog was opened with is tried instead;
        // fSelection keeps that value until OnOK.
        TXString keep = GetSelectedId();
        if (keep.IsEmpty())
            keep = fSelection;
        FillList();
        SelectRowById(keep);
    }
    // A double click in the list ends the dialog as OK would.
    if (item == -kList)
        item = 1;
    LayoutManagerDialog::DispatchEvent(context, item, data);
}

void MaterialAuswahlDialog::OnOK()
{
    // The selection is taken over first because the texture is looked up by it. With no row
    // selected the id and texture are empty and the thickness is 0.
    fSelection = GetSelectedId();
    fThickness = GetSelectedThickness();
    fTexture = GetTextureOfId(fSelection);
    WritePickerPreferences();
}

void MaterialAuswahlDialog::FillList()
{
    // A fresh table object serves each refill and is released when the scan is over.
    std::unique_ptr<SQLiteTable> table = MakeTable();
    FillListFromTable(*table);
}

void MaterialAuswahlDialog::FillListFromTable(SQLiteTable& table)
{
    fNextRow = 0;
    // The sort is read before the rows are replaced and applied again at the end, because the new
    // rows arrive in the query's order. A state of 0 means no sort is in force and leaves them in
    // that order.
    fSortColumn = Layouts().GetSortColumn(fDialogId, kList);
    fSortState = GetColumnSortState(kList, fSortColumn);
    EnableListUpdates(kList, false);
    Layouts().DeleteAllRows(fDialogId, kList);
    // Must precede SelectAll: AcceptRow tests the cached values and does not ask the dialog items
    // itself.
    ReadRowFilters();
    // The dialog is its own row processor, so this call runs ProcessRow for the table's rows and
    // returns with the list filled.
    table.SelectAll(*this);
    EnableListUpdates(kList, true);
    Layouts().RefreshList(fDialogId, kList);
    if (fSortState != 0)
        SortByColumn(kList, fSortColumn, fSortState == 1);
}

int MaterialAuswahlDialog::ProcessRow(SQLiteCursor* cursor)
{
    if (cursor && AcceptRow(*cursor))
        AddRow(*cursor);
    return 0;
}

void MaterialAuswahlDialog::AddRow(SQLiteCursor& row)
{
    // The row must exist before its cells are written, and fNextRow may move on only after
    // FillRow, since the cell setters all write to the row it names.
    InsertRow(kList, int16_t(fNextRow));
    FillRow(row);
    ++fNextRow;
}

void MaterialAuswahlDialog::SetTextCell(int16_t column, SQLiteCursor& row, int16_t tableColumn)
{
    SetCellText(kList, int16_t(fNextRow), column, row.GetDisplayText(tableColumn));
}

void MaterialAuswahlDialog::SetNumberCell(int16_t column, SQLiteCursor& row, int16_t tableColumn)
{
    SetCellText(kList, int16_t(fNextRow), column, HostNumberText(row.GetDouble(tableColumn)));
}

void MaterialAuswahlDialog::SetTextureCell(int16_t column, SQLiteCursor& row, int16_t tableColumn)
{
    // Gives rows without a texture a visible word instead of a blank cell.
    SetCellText(kList, int16_t(fNextRow), column, NoneIfEmpty(row.GetDisplayText(tableColumn)));
}

void MaterialAuswahlDialog::FillCommonCells(SQLiteCursor& row, int16_t textColumn1, int16_t textColumn2,
                                            int16_t numberColumn)
{
    // Column 0 has to hold the article number in every picker: GetSelectedId and SelectRowById
    // identify rows by that cell alone.
    SetTextCell(0, row, textColumn1);
    SetTextCell(1, row, textColumn2);
    SetNumberCell(2, row, numberColumn);
}

TXString MaterialAuswahlDialog::NoneIfEmpty(const TXString& text) const { return IsNoneText(text) ? fNoneText : text; }

void MaterialAuswahlDialog::ReadRowFilters()
{
    // Reads each filter item once per scan. GetPopupValue is virtual, so a picker without the
    // popup answers -1 here and no value filter applies.
    fSearchText = GetItemText(kSearch);
    // The rows' texts are searched in the form they are stored in.
    fStoredSearchText = charsets::Cp1252ToUtf8(fSearchText.view());
    fStoredNoneText = charsets::Cp1252ToUtf8(fNoneText.view());
    GetPopupValue(fPopupIndex, fPopupValue);
}

// One hit in any of fSearchColumns is enough; an empty search field accepts every row. The columns
// are those of the table, not of the list, so a text can match although its list column has
// another position.
bool MaterialAuswahlDialog::MatchesSearchText(SQLiteCursor& row)
{
    if (fStoredSearchText.empty())
        return true;
    for (int16_t column : fSearchColumns) {
        std::string_view text = StoredText(row, column);
        // A stored none text is searched as the word shown for it, so typing that word finds the
        // rows without a texture. The length test keeps longer texts from being converted to a
        // TXString just to be ruled out.
        if (text.size() <= 6 && IsStoredNoneText(text))
            text = fStoredNoneText;
        if (ContainsFolded(text, fStoredSearchText))
            return true;
    }
    return false;
}

// Takes the first row whose article number equals the id. If the filters have removed that
// article, the selection is left as it is.
void MaterialAuswahlDialog::SelectRowById(const TXString& id)
{
    const int16_t count = GetRowCount(kList);
    for (int16_t row = 0; row < count; ++row)
        if (GetCellText(kList, row, 0) == id) {
            SelectListRows(kList, row, row);
            EnsureRowVisible(kList, row);
            return;
        }
}

TXString MaterialAuswahlDialog::GetSelectedId()
{
    const int16_t row = GetFirstSelectedRow(kList);
    return row < 0 ? TXString() : GetCellText(kList, row, 0);
}

// Reads the number from the table by the row's id rather than from the cell, whose text is
// formatted for display. The column is a table column. Answers 0 when no row is selected or the id
// is not found.
double MaterialAuswahlDialog::GetSelectedRowReal(int16_t column)
{
    if (GetFirstSelectedRow(kList) < 0)
        return 0;
    std::unique_ptr<SQLiteTable> table = MakeTable();
    TXString id = GetSelectedId();
    ConvertTextToWindowsCharset(id);
    return table->FindById(id) ? table->GetDouble(column) : 0;
}

// Text that is not a number counts as 0. The copy is there because the parameter is const and
// trimming works on the string itself.
double MaterialAuswahlDialog::ReadNumber(const TXString& text)
{
    double value = 0;
    TXString copy = text;
    return copy.Trim().ToDouble(value) ? value : 0;
}

void MaterialAuswahlDialog::GetPopupValue(int16_t& index, double& value)
{
    index = GetSelectedChoiceIndex(kValuePopup);
    // Entry 0 is the "all" entry and carries no number, so callers must test the index before they
    // use the value.
    value = index > 0 ? ReadNumber(GetSelectedChoiceText(kValuePopup)) : 0;
}

void MaterialAuswahlDialog::AddPopupValue(SQLiteCursor& row, TXStringArray& values)
{
    if (!AcceptValueRow(row))
        return;
    // Duplicates are recognised by their shown text, so two stored numbers that print alike give a
    // single entry. Column 0 is the only column of the query in FillValuePopup.
    const TXString text = HostNumberText(row.GetDouble(0));
    for (size_t i = 0; i < values.GetSize(); ++i)
        if (values.GetAt(i) == text)
            return;
    values.Append(text);
}

void MaterialAuswahlDialog::FillValuePopup(SQLiteTable& table)
{
    int16_t index = -1;
    double value = 0;
    // The current choice has to be read before the entries are cleared.
    GetPopupValue(index, value);
    ClearChoices(kValuePopup);
    InsertChoiceAt(kValuePopup, GetAllValuesText(), 0);
    InsertChoiceAt(kValuePopup, kSeparator, 1);
    // GetValueColumn picks the table column whose distinct values fill the popup, so one query
    // serves thicknesses and widths alike.
    const TXString field = table.GetFieldName(GetValueColumn());
    TXString sql;
    sql << "SELECT DISTINCT(" << field << ") FROM " << table.GetTableName() << " ORDER BY " << field;
    ThicknessesFiller filler(*this);
    table.Query(sql, filler);
    // Inserting at the current count appends; the first value lands at index 2, after the "all"
    // entry and the separator.
    for (size_t i = 0; i < filler.fValues.GetSize(); ++i)
        InsertChoiceAt(kValuePopup, filler.fValues.GetAt(i), GetChoiceCount(kValuePopup));
    SelectChoice(kValuePopup, 0);
    // The choice is restored by number, since its position may have moved. With "all", "-", 16,
    // 19, 25 the 19 is at index 3; if only 19 remains, it is found again at index 2.
    if (index > 0)
        SelectPopupNumber(kValuePopup, value);
}

void MaterialAuswahlDialog::SelectPopupNumber(int16_t item, double value)
{
    // Compares texts made by the same formatting as the entries, which avoids comparing
    // floating-point values.
    const TXString wanted = HostNumberText(value);
    const int16_t count = GetChoiceCount(item);
    for (int16_t i = 0; i < count; ++i)
        if (Layouts().GetChoiceText(fDialogId, item, i) == wanted) {
            SelectChoice(item, i);
            return;
        }
    SelectChoice(item, 0);
}

// Besides answering the name, this brings the texture into the document. An empty or unknown id
// answers an empty text and loads nothing.
TXString MaterialAuswahlDialog::GetTextureOfId(const TXString& id)
{
    if (id.IsEmpty())
        return TXString();
    std::unique_ptr<SQLiteTable> table = MakeTable();
    TXString catalogueId = id;
    ConvertTextToWindowsCharset(catalogueId);
    if (!table->FindById(catalogueId))
        return TXString();
    const TXString texture = table->GetText(GetTextureColumn());
    EnsureTextureResource(kTextureKind, texture);
    return texture;
}

// Looks in the document under the name as given and then in its Mac charset form, because a
// resource may be present under either. Only when both fail is it fetched from the library, under
// the name as given.
void MaterialAuswahlDialog::EnsureTextureResource(int16_t kind, const TXString& name)
{
    if (IsNoneText(name))
        return;
    if (FindDocumentResource(kind, name))
        return;
    TXString hostName = name;
    ConvertTextToMacCharset(hostName);
    if (FindDocumentResource(kind, hostName))
        return;
    GetLibraryResource(kind, name);
}

// Both files go through the same virtual ReadDialogSize, and fOwnLayout tells it which part to
// read. The flag is put back to false at the end so that a call from elsewhere gets the shared
// size and position.
void MaterialAuswahlDialog::ReadPickerPreferences()
{
    {
        DialogPreferencesReader reader(kSharedPreferences);
        fOwnLayout = false;
        ReadDialogSize(reader);
    }
    DialogPreferencesReader reader(fPreferenceName + ".txt");
    fOwnLayout = true;
    ReadDialogSize(reader);
    fOwnLayout = false;
}

// Mirrors ReadPickerPreferences: the shared file first, then for boards "ChooseBoards.txt". The
// inner scope ends the first writer before the second is created.
void MaterialAuswahlDialog::WritePickerPreferences()
{
    {
        DialogPreferencesWriter writer(kSharedPreferences, false);
        fOwnLayout = false;
        WriteDialogSize(writer);
    }
    DialogPreferencesWriter writer(fPreferenceName + ".txt", false);
    fOwnLayout = true;
    WriteDialogSize(writer);
    fOwnLayout = false;
}

void MaterialAuswahlDialog::ReadDialogSize(DialogPreferencesReader& reader)
{
    if (!fOwnLayout) {
        LayoutManagerDialog::ReadDialogSize(reader);
        return;
    }
    ReadListLayout(reader, kList, 5);
    ReadOwnPreferences(reader);
}

void MaterialAuswahlDialog::WriteDialogSize(DialogPreferencesWriter& writer)
{
    if (!fOwnLayout) {
        LayoutManagerDialog::WriteDialogSize(writer);
        return;
    }
    // fColumnCount must equal the number of columns the picker adds in CreateColumns, as the loop
    // asks the list for the width of each one from 0 to fColumnCount - 1.
    writer.SetShort("NumColumns", fColumnCount);
    for (int16_t i = 0; i < fColumnCount; ++i)
        writer.SetShort(ColumnWidthKey(i, TXString()), GetColumnWidth(kList, i));
    const int16_t column = Layouts().GetSortColumn(fDialogId, kList);
    writer.SetInt("SortColumn", column);
    writer.SetInt("SortState", GetColumnSortState(kList, column));
    WriteOwnPreferences(writer);
}

// ---- boards ----

PlattenAuswahlDialog::PlattenAuswahlDialog(const TXString& selection, double presetThickness)
    : MaterialAuswahlDialog(selection, "ChooseBoards", Title(kTitleBoards), 5), fPresetThickness(presetThickness)
{
    // Indices of table columns, in the order they are searched; the first hit ends the search of a
    // row.
    fSearchColumns = {Platten::kDescription, Platten::kId, Platten::kSupplier, Platten::kTexture};
}

std::unique_ptr<SQLiteTable> PlattenAuswahlDialog::MakeTable() { return std::make_unique<Platten>(); }

std::vector<int16_t> PlattenAuswahlDialog::CreateFilterItems(int32_t dialog)
{
    Layouts().CreatePullDownMenu(dialog, kGroupPopup, 50);
    std::vector<int16_t> items = MaterialAuswahlDialog::CreateFilterItems(dialog);
    // The group popup goes to the front because the answered order is the order on screen, from
    // top to bottom.
    items.insert(items.begin(), kGroupPopup);
    return items;
}

void PlattenAuswahlDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // The thickness popup is rebuilt for the new group before the base class refills the list, so
    // the scan already sees the right thickness. If the new group lacks the chosen thickness, the
    // popup falls back to "all".
    if (item == kGroupPopup) {
        Platten table;
        FillValuePopup(table);
    }
    MaterialAuswahlDialog::DispatchEvent(context, item, data);
}

void PlattenAuswahlDialog::FillFilterPopups()
{
    ClearChoices(kGroupPopup);
    InsertChoiceAt(kGroupPopup, GetDialogControlString(kTextAllGroups), 0);
    InsertChoiceAt(kGroupPopup, kSeparator, 1);
    Platten table;
    TXString sql;
    sql << "SELECT " << table.GetFieldName(Platten::kGroupId) << ", " << table.GetFieldName(Platten::kThickness)
        << " FROM " << table.GetTableName();
    GruppenFiller filler;
    table.Query(sql, filler);
    // The two arrays run in parallel: index i of both describes one board. They must be complete
    // before FillValuePopup, whose row test searches them.
    fGroupTexts.Clear();
    fGroupThicknesses.Clear();
    for (const auto& [group, thickness] : filler.fPairs) {
        fGroupTexts.Append(group);
        fGroupThicknesses.Append(HostNumberText(thickness));
    }
    for (size_t i = 0; i < filler.fGroups.GetSize(); ++i) {
        TXString text = filler.fGroups.GetAt(i);
        ConvertTextToMacCharset(text);
        InsertChoiceAt(kGroupPopup, text, GetChoiceCount(kGroupPopup));
    }
    // The group choice is set before the thickness popup is filled, because AcceptValueRow reads
    // it; at entry 0 all thicknesses are accepted.
    SelectChoice(kGroupPopup, 0);
    FillValuePopup(table);
}

void PlattenAuswahlDialog::GetSelectedGroup(int16_t& index, TXString& group)
{
    index = GetSelectedChoiceIndex(kGroupPopup);
    group = index >= 0 ? GetSelectedChoiceText(kGroupPopup) : TXString();
    // Undoes the conversion made for display, so that the group can be compared with the stored
    // texts.
    ConvertTextToWindowsCharset(group);
}

// The query delivers only distinct thicknesses without their groups, so the pairs gathered earlier
// are searched. With boards (A, 16), (A, 19), (B, 19) and (B, 25) and group A chosen, 16 and 19
// are accepted and 25 is refused.
bool PlattenAuswahlDialog::AcceptValueRow(SQLiteCursor& row)
{
    int16_t index = 0;
    TXString group;
    GetSelectedGroup(index, group);
    if (index <= 0)
        return true;
    const TXString value = HostNumberText(row.GetDouble(0));
    for (size_t i = 0; i < fGroupTexts.GetSize(); ++i)
        if (fGroupTexts.GetAt(i) == group && fGroupThicknesses.GetAt(i) == value)
            return true;
    return false;
}

TXString PlattenAuswahlDialog::GetAllValuesText() { return GetDialogControlString(kTextAllBoardThicknesses); }

void PlattenAuswahlDialog::ReadRowFilters()
{
    // The base class reads the search text and thickness; the group is added here so that
    // AcceptRow has all three from the same moment.
    MaterialAuswahlDialog::ReadRowFilters();
    GetSelectedGroup(fGroupIndex, fGroupText);
}

bool PlattenAuswahlDialog::AcceptRow(SQLiteCursor& row)
{
    // All active filters must agree. An index of 0 or below switches a filter off, and the text
    // search, which may go through four columns, comes last.
    if (fGroupIndex > 0 && !(row.GetText(Platten::kGroupId) == fGroupText))
        return false;
    if (fPopupIndex > 0 && row.GetDouble(Platten::kThickness) != fPopupValue)
        return false;
    return MatchesSearchText(row);
}

void PlattenAuswahlDialog::CreateColumns()
{
    AddColumn(kList, 0, 90, Title(kColArticle), kTextColumnKind);
    AddColumn(kList, 1, 200, Title(kColDescription), kTextColumnKind);
    AddColumn(kList, 2, 90, Title(kColThickness), kTextColumnKind);
    AddColumn(kList, 3, 90, Title(kColSupplier), kTextColumnKind);
    AddColumn(kList, 4, 90, Title(kColTexture), kTextColumnKind);
}

void PlattenAuswahlDialog::FillRow(SQLiteCursor& row)
{
    FillCommonCells(row, Platten::kId, Platten::kDescription, Platten::kThickness);
    SetTextCell(3, row, Platten::kSupplier);
    SetTextureCell(4, row, Platten::kTexture);
}

double PlattenAuswahlDialog::GetSelectedThickness() { return GetSelectedRowReal(Platten::kThickness); }

void PlattenAuswahlDialog::ReadOwnPreferences(DialogPreferencesReader& reader)
{
    // Without a saved value the answer is false, so the preset thickness is applied.
    fShowAll = reader.GetBool("ShowAll", false);
}

void PlattenAuswahlDialog::WriteOwnPreferences(DialogPreferencesWriter& writer)
{
    // Saved as true when no particular group is chosen; the next opening then leaves the thickness
    // popup at its first entry instead of selecting the preset.
    writer.SetBool("ShowAll", GetSelectedChoiceIndex(kGroupPopup) <= 0);
}

void PlattenAuswahlDialog::AfterValuesLoaded()
{
    // The list follows this choice from its next refill on.
    if (!fShowAll)
        SelectPopupNumber(kValuePopup, fPresetThickness);
}

// ---- coverings ----

BelagAuswahlDialog::BelagAuswahlDialog(const TXString& selection)
    : MaterialAuswahlDialog(selection, "ChooseCoverings", Title(kTitleCoverings), 5)
{
    fSearchColumns = {Belaege::kDescription, Belaege::kId, Belaege::kSupplier, Belaege::kTexture};
}

std::unique_ptr<SQLiteTable> BelagAuswahlDialog::MakeTable() { return std::make_unique<Belaege>(); }

// Coverings have no groups, so the default AcceptValueRow lets every distinct thickness into the
// popup.
void BelagAuswahlDialog::FillFilterPopups()
{
    Belaege table;
    FillValuePopup(table);
}

TXString BelagAuswahlDialog::GetAllValuesText() { return GetDialogControlString(kTextAllCoveringThicknesses); }

bool BelagAuswahlDialog::AcceptRow(SQLiteCursor& row)
{
    // The popup is tested only above index 0; at the "all" entry the search text alone decides.
    if (fPopupIndex > 0 && row.GetDouble(Belaege::kThickness) != fPopupValue)
        return false;
    return MatchesSearchText(row);
}

void BelagAuswahlDialog::CreateColumns()
{
    AddColumn(kList, 0, 90, Title(kColArticle), kTextColumnKind);
    AddColumn(kList, 1, 200, Title(kColDescription), kTextColumnKind);
    AddColumn(kList, 2, 90, Title(kColThickness), kTextColumnKind);
    AddColumn(kList, 3, 90, Title(kColSupplier), kTextColumnKind);
    AddColumn(kList, 4, 90, Title(kColTexture), kTextColumnKind);
}

// The cell order must match the columns added in CreateColumns: the shared setter fills 0 to 2,
// the supplier and texture follow at 3 and 4.
void BelagAuswahlDialog::FillRow(SQLiteCursor& row)
{
    FillCommonCells(row, Belaege::kId, Belaege::kDescription, Belaege::kThickness);
    SetTextCell(3, row, Belaege::kSupplier);
    SetTextureCell(4, row, Belaege::kTexture);
}

double BelagAuswahlDialog::GetSelectedThickness() { return GetSelectedRowReal(Belaege::kThickness); }

// ---- finishes ----

BeschichtungenAuswahlDialog::BeschichtungenAuswahlDialog(const TXString& selection)
    : MaterialAuswahlDialog(selection, "ChooseLaminate", Title(kTitleFinishes), 4)
{
    fSearchColumns = {Beschichtungen::kDescription, Beschichtungen::kId, Beschichtungen::kSupplier,
                      Beschichtungen::kTexture};
}

std::unique_ptr<SQLiteTable> BeschichtungenAuswahlDialog::MakeTable() { return std::make_unique<Beschichtungen>(); }

// Leaves out the value popup that the base class would create. This goes together with the
// overridden GetPopupValue, which never asks for that item.
std::vector<int16_t> BeschichtungenAuswahlDialog::CreateFilterItems(int32_t dialog)
{
    Layouts().CreateEditText(dialog, kSearch, TXString(), 50);
    return {kSearch};
}

bool BeschichtungenAuswahlDialog::AcceptRow(SQLiteCursor& row) { return MatchesSearchText(row); }

void BeschichtungenAuswahlDialog::CreateColumns()
{
    AddColumn(kList, 0, 90, Title(kColArticle), kTextColumnKind);
    AddColumn(kList, 1, 200, Title(kColDescription), kTextColumnKind);
    AddColumn(kList, 2, 90, Title(kColSupplier), kTextColumnKind);
    AddColumn(kList, 3, 90, Title(kColTexture), kTextColumnKind);
}

// Writes each cell itself because the list has no number column: the supplier stands at 2, where
// FillCommonCells would put a number.
void BeschichtungenAuswahlDialog::FillRow(SQLiteCursor& row)
{
    SetTextCell(0, row, Beschichtungen::kId);
    SetTextCell(1, row, Beschichtungen::kDescription);
    SetTextCell(2, row, Beschichtungen::kSupplier);
    SetTextureCell(3, row, Beschichtungen::kTexture);
}

// ---- edge bandings ----

KantenAuswahlDialog::KantenAuswahlDialog(const TXString& selection, double minimumWidth)
    : MaterialAuswahlDialog(selection, "ChooseEdging", Title(kTitleEdgings), 6), fMinimumWidth(minimumWidth)
{
    fSearchColumns = {Kanten::kDescription, Kanten::kId, Kanten::kSupplier, Kanten::kTexture};
}

std::unique_ptr<SQLiteTable> KantenAuswahlDialog::MakeTable() { return std::make_unique<Kanten>(); }

void KantenAuswahlDialog::FillFilterPopups()
{
    Kanten table;
    FillValuePopup(table);
}

TXString KantenAuswahlDialog::GetAllValuesText() { return GetDialogControlString(kTextAllWidths); }

bool KantenAuswahlDialog::AcceptRow(SQLiteCursor& row)
{
    // The width takes the same way through text and back as the popup's entries, so both sides of
    // the comparison carry the same formatting.
    const double width = ReadNumber(HostNumberText(row.GetDouble(Kanten::kWidth)));
    if (fPopupIndex > 0 && !IsNearlyEqual(width, fPopupValue))
        return false;
    // Width 0 passes whatever the minimum is. With a minimum of 19, widths 22 and 0 are kept and
    // 16 is refused; the tolerance also keeps a width that falls short of 19 only by rounding.
    if (!IsGreaterOrNearlyEqual(width, fMinimumWidth) && !IsNearlyEqual(width, 0))
        return false;
    return MatchesSearchText(row);
}

void KantenAuswahlDialog::CreateColumns()
{
    AddColumn(kList, 0, 90, Title(kColArticle), kTextColumnKind);
    AddColumn(kList, 1, 200, Title(kColDescription), kTextColumnKind);
    AddColumn(kList, 2, 90, Title(kColThickness), kTextColumnKind);
    AddColumn(kList, 3, 90, Title(kColWidth), kTextColumnKind);
    AddColumn(kList, 4, 90, Title(kColSupplier), kTextColumnKind);
    AddColumn(kList, 5, 90, Title(kColTexture), kTextColumnKind);
}

// Two numbers appear here: the thickness at column 2 through the shared setter and the width at 3,
// which moves supplier and texture to 4 and 5.
void KantenAuswahlDialog::FillRow(SQLiteCursor& row)
{
    FillCommonCells(row, Kanten::kId, Kanten::kDescription, Kanten::kThickness);
    SetNumberCell(3, row, Kanten::kWidth);
    SetTextCell(4, row, Kanten::kSupplier);
    SetTextureCell(5, row, Kanten::kTexture);
}

// The popup of this picker filters by width, but the result handed back on OK is the thickness.
double KantenAuswahlDialog::GetSelectedThickness() { return GetSelectedRowReal(Kanten::kThickness); }

void KantenAuswahlDialog::ReadOwnPreferences(DialogPreferencesReader& reader)
{
    fDefaultWidth = reader.GetShort("DefaultWidth", 0);
}

void KantenAuswahlDialog::WriteOwnPreferences(DialogPreferencesWriter& writer)
{
    int16_t index = -1;
    double value = 0;
    GetPopupValue(index, value);
    writer.SetDimension("DefaultWidth", value);
}

// Runs after the list has been filled, so the width selected here narrows the rows only from the
// next refill on.
void KantenAuswahlDialog::AfterValuesLoaded() { SelectPopupNumber(kValuePopup, fDefaultWidth); }
