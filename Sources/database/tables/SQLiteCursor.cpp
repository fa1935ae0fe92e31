/*
 * Wraps one prepared SQLite statement as a forward-only row reader that can also stand on a row
 * kept in memory from an earlier read. SetStatement makes the cursor ready, Step moves it, and the
 * getters answer for the current row, from the kept row if there is one and otherwise from the
 * statement. fOnRow gates the getters, and fAtEnd stops Step until SetStatement clears it.
 * ProcessRows drives the row processors on top of Step, and a separate registry records cursors by
 * number for a log dump.
 */
#include "database/tables/SQLiteCursor.h"

#include <sqlite3.h>

#include <utility>

#include "core/files/LWLogger.h"
#include "database/tables/CatalogueReadRun.h"
#include "core/text/ResourceStrings.h"
#include "sdk/CharSets.h"

SQLiteCursorInfos* SQLiteCursorInfos::sInstance = nullptr;

// SQLiteCursor ------------------------------------------------------------------------------------

SQLiteCursor::SQLiteCursor(SQLiteCursor&& other) noexcept
    : fStatement(std::exchange(other.fStatement, nullptr)),
      fSQL(std::move(other.fSQL)),
      fAtEnd(std::exchange(other.fAtEnd, false)),
      fOnRow(std::exchange(other.fOnRow, false)),
      fKeepsStatement(std::exchange(other.fKeepsStatement, false)),
      fKept(std::move(other.fKept)),
      fStandsOnKept(std::exchange(other.fStandsOnKept, false))
{
    // A moved-from string has no promised content, so it is emptied explicitly.
    other.fSQL.Clear();
}

SQLiteCursor& SQLiteCursor::operator=(SQLiteCursor&& other) noexcept
{
    if (this != &other) {
        // Has to run before the flags are taken over, because SetStatement clears them together
        // with the kept row.
        SetStatement(std::exchange(other.fStatement, nullptr));
        fSQL = std::move(other.fSQL);
        other.fSQL.Clear();
        fAtEnd = std::exchange(other.fAtEnd, false);
        fOnRow = std::exchange(other.fOnRow, false);
        fKeepsStatement = std::exchange(other.fKeepsStatement, false);
        fKept = std::move(other.fKept);
        fStandsOnKept = std::exchange(other.fStandsOnKept, false);
    }
    return *this;
}

SQLiteCursor::~SQLiteCursor()
{
    if (fStatement)
        sqlite3_finalize(fStatement);
}

void SQLiteCursor::SetStatement(sqlite3_stmt* statement)
{
    // Passing the statement already held keeps it alive and clears only the cursor's own state;
    // SQLite's position is not reset here.
    if (fStatement && fStatement != statement)
        sqlite3_finalize(fStatement);
    fStatement = statement;
    fAtEnd = false;
    fOnRow = false;
    fKept.reset();
    fStandsOnKept = false;
}

void SQLiteCursor::StandOn(std::shared_ptr<const CatalogueRow> row, bool found)
{
    // The statement holds no read while the cursor stands on a kept row.
    if (fStatement)
        sqlite3_reset(fStatement);
    // A null row counts as not found, whatever the caller says.
    fOnRow = found && row != nullptr;
    fAtEnd = true;
    fKept = std::move(row);
    fStandsOnKept = true;
}

std::shared_ptr<const CatalogueRow> SQLiteCursor::CopyRow() const
{
    // The kept row is const, so it is shared and not copied.
    if (fStandsOnKept)
        return fKept;
    if (!fStatement)
        return nullptr;
    auto row = std::make_shared<CatalogueRow>();
    const int n = sqlite3_column_count(fStatement);
    row->names.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        const char* name = sqlite3_column_name(fStatement, i);
        // Copied because SQLite's pointer does not outlive the statement.
        row->names.emplace_back(name ? name : "");
    }
    // Off a row only the names are filled, which is the form StandOn takes for a look-up that
    // found nothing.
    if (!fOnRow)
        return row;
    row->columns.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        row->columns.push_back(CatalogueRow::Column::Read(fStatement, i));
    return row;
}

bool SQLiteCursor::Step()
{
    // Cleared first, so that every return below except the one for a new row leaves the cursor off
    // a row.
    fOnRow = false;
    if (fStandsOnKept)
        return false;
    if (!fStatement || fAtEnd)
        return false;
    if (sqlite3_step(fStatement) == SQLITE_ROW)
        return fOnRow = true;
    // Reached at the end of the rows and on an error alike; the return value does not tell them
    // apart.
    fAtEnd = true;
    return false;
}

void SQLiteCursor::Rewind()
{
    if (fStatement)
        sqlite3_reset(fStatement);
    // Without this the next Step would run the reset statement again from its first row.
    fAtEnd = true;
    fOnRow = false;
    fKept.reset();
}

TXString SQLiteCursor::GetText(int16_t column) const
{
    if (!fOnRow)
        return TXString();
    if (const CatalogueRow* kept = Kept()) {
        if (column < 0 || size_t(column) >= kept->columns.size() || !kept->columns[size_t(column)].hasText)
            return TXString();
        return TXString(charsets::Utf8ToCp1252(kept->columns[size_t(column)].text));
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(fStatement, column));
    if (!text)
        return TXString();
    // Asked after sqlite3_column_text, so that it counts the bytes of the UTF-8 text just
    // produced. SQLite's buffer lasts only while the row is current, hence the converted copy.
    const int length = sqlite3_column_bytes(fStatement, column);
    return TXString(charsets::Utf8ToCp1252(std::string_view(text, static_cast<size_t>(length))));
}

TXString SQLiteCursor::GetDisplayText(int16_t column) const
{
    TXString text = GetText(column);
    ConvertTextToMacCharset(text);
    return text;
}

TXString SQLiteCursor::GetTextInHostCharset(int16_t column) const
{
    return TXString(charsets::Cp1252ToMacRoman(GetText(column).view()));
}

// Takes the first character after the conversion to CP1252, so a letter such as "ü", two bytes in
// the UTF-8 column, arrives whole as one char.
char SQLiteCursor::GetChar(int16_t column) const { return GetText(column).GetAt(0); }

namespace {

// Null for an index outside the row, which the callers turn into 0 or, in IsNull, into true. The
// -1 of a failed FindColumn therefore reads as empty on a kept row.
const CatalogueRow::Column* KeptColumn(const CatalogueRow& row, int16_t column)
{
    return column >= 0 && size_t(column) < row.columns.size() ? &row.columns[size_t(column)] : nullptr;
}

}  // namespace

double SQLiteCursor::GetDouble(int16_t column) const
{
    if (fOnRow && Kept()) {
        const CatalogueRow::Column* c = KeptColumn(*Kept(), column);
        return c ? c->real : 0.0;
    }
    return fOnRow ? sqlite3_column_double(fStatement, column) : 0.0;
}

int32_t SQLiteCursor::GetInt(int16_t column) const
{
    if (fOnRow && Kept()) {
        const CatalogueRow::Column* c = KeptColumn(*Kept(), column);
        return c ? c->integer : 0;
    }
    return fOnRow ? sqlite3_column_int(fStatement, column) : 0;
}

// Goes through the integer value: a real 0.5 read from the statement is cut to 0 and answers
// false.
bool SQLiteCursor::GetBool(int16_t column) const { return GetInt(column) != 0; }

bool SQLiteCursor::IsNull(int16_t column) const
{
    if (fOnRow && Kept()) {
        const CatalogueRow::Column* c = KeptColumn(*Kept(), column);
        return !c || c->type == SQLITE_NULL;
    }
    return !fOnRow || sqlite3_column_type(fStatement, column) == SQLITE_NULL;
}

int SQLiteCursor::GetColumnCount() const
{
    // Both tests are needed: after Rewind the flag can still be set while the row is gone, and
    // then the statement answers.
    if (fStandsOnKept && fKept)
        return int(fKept->names.size());
    return fStatement ? sqlite3_column_count(fStatement) : 0;
}

// Needs the column names only, so it works before the first Step. When several columns share a
// name, the first one wins.
int16_t SQLiteCursor::FindColumn(const char* name) const
{
    if (fStandsOnKept && fKept && name) {
        for (size_t i = 0; i < fKept->names.size(); ++i)
            if (sqlite3_stricmp(fKept->names[i].c_str(), name) == 0)
                return int16_t(i);
        return -1;
    }
    if (!fStatement || !name)
        return -1;
    const int n = sqlite3_column_count(fStatement);
    for (int i = 0; i < n; ++i) {
        const char* column = sqlite3_column_name(fStatement, i);
        if (column && sqlite3_stricmp(column, name) == 0)
            return int16_t(i);
    }
    return -1;
}

// Starts with the next row, so a row already stepped to is not handed over, and a cursor standing
// on a kept row hands over none. After an early stop the cursor stays on that row and its
// statement remains active until it is rewound, replaced or destroyed.
void SQLiteCursor::ProcessRows(SQLiteCursorProcessor& processor)
{
    while (Step()) {
        if (processor.ProcessRow(this) != 0)
            break;
    }
}

// Processors ------------------------------------------------------------------------------------------

int SQLiteCursorDefaultProcessor::ProcessRow(SQLiteCursor* cursor)
{
    if (cursor)
        fValues.Append(cursor->GetText(0));
    return 0;
}

int SQLiteStringArrayFiller::ProcessRow(SQLiteCursor* cursor)
{
    if (cursor && fValues)
        fValues->Append(cursor->GetText(0));
    return 0;
}

int FindIDByOldIDProcessor::ProcessRow(SQLiteCursor* cursor)
{
    if (!cursor)
        return 0;
    const TXString formerIds = cursor->GetText(1);
    size_t at = 0;
    // With "12||7" the parts are "12", an empty one and "7"; at then becomes 6, past the length 5,
    // and the loop ends.
    while (at <= formerIds.GetLength()) {
        size_t bar = formerIds.FindExact("|", at);
        if (bar == TXString::npos)
            bar = formerIds.GetLength();
        const TXString part = formerIds.Mid(at, bar - at);
        // Whole parts are compared, so "1" does not match "12". Empty parts are skipped, so an
        // empty wanted id matches nothing.
        if (!part.IsEmpty() && part.EqualExact(fFormerId.view())) {
            fFoundId = cursor->GetText(0);
            return 1;
        }
        at = bar + 1;
    }
    return 0;
}

// SQLiteCursorInfos -------------------------------------------------------------------------------

SQLiteCursorInfos& SQLiteCursorInfos::Instance()
{
    if (!sInstance)
        sInstance = new SQLiteCursorInfos;
    return *sInstance;
}

SQLiteCursorInfos::~SQLiteCursorInfos()
{
    for (SQLiteCursorInfo* entry : fEntries)
        delete entry;
    // Lets the next Instance call build a new registry and not return the deleted one.
    if (sInstance == this)
        sInstance = nullptr;
}

void SQLiteCursorInfos::AddCursor(uint32_t number, const TXString& text)
{
    fEntries.push_back(new SQLiteCursorInfo{number, text});
}

void SQLiteCursorInfos::RemoveCursor(uint32_t number)
{
    // Iterates by reference to the pointer, so that the slot itself can be set to null. Only the
    // first entry with the number goes; a number added twice needs two calls.
    for (SQLiteCursorInfo*& entry : fEntries) {
        if (entry && entry->number == number) {
            delete entry;
            entry = nullptr;
            return;
        }
    }
}

size_t SQLiteCursorInfos::DumpCursors()
{
    bool any = false;
    // Looks for a live entry first, so that no heading is logged above an empty list.
    for (const SQLiteCursorInfo* entry : fEntries)
        any = any || entry;
    if (any) {
        LWLogger& log = LWLogger::Instance();
        log.AddMessage("======= Dumping Cursors =======");
        for (const SQLiteCursorInfo* entry : fEntries) {
            if (entry)
                log.AddFormatted("SQLiteCursor %x (%s)", entry->number, entry->text.c_str());
        }
    }
    // Counts the null slots too: three cursors added and one removed give two log lines and the
    // answer 3.
    return fEntries.size();
}
