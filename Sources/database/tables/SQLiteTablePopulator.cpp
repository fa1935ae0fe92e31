/*
 * Turns tab-separated lines into rows of one table, following a spec that names its columns,
 * indexes and keys. The first line creates the table and its indexes; after that each line is
 * split into fields and the import mode picks insert, update, delete or a mix led by a key
 * look-up. Values are collected in fBound in the order of the placeholders, mostly as views into
 * the line, so the line must outlive the statement that reads them. The insert, update and look-up
 * statements are prepared once and bound anew for each line. A fatal database error sets fFailed,
 * which stops further lines.
 */
#include "database/tables/SQLiteTablePopulator.h"

#include <sqlite3.h>

#include "database/tables/SQLiteCursor.h"
#include "database/tables/SQLiteDB.h"
#include "database/tables/SQLiteTable.h"
#include "sdk/CharSets.h"

namespace {

bool IsSpace(char ch)
{
    return ch == ' ';
}

// Column types are written into the table definition, so they may hold only a type name: words that are
// not SQL keywords, then at most one bracketed size of one or two numbers. Anything else (DEFAULT, CHECK,
// REFERENCES, generated columns) would run or constrain more than a type.
bool IsColumnTypeName(std::string_view type)
{
    size_t i = 0;
    auto skipSpaces = [&] {
        while (i < type.size() && IsSpace(type[i]))
            ++i;
    };
    auto isWordStart = [](char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_'; };
    auto isWordChar = [&](char ch) { return isWordStart(ch) || (ch >= '0' && ch <= '9'); };
    auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
    // Reads an optional sign, digits and an optional fraction, with spaces around them. "-5" and
    // "2.5" are numbers; "+" and "5." are not, as digits must follow both the sign and the point.
    auto number = [&] {
        skipSpaces();
        if (i < type.size() && (type[i] == '+' || type[i] == '-'))
            ++i;
        const size_t digits = i;
        while (i < type.size() && isDigit(type[i]))
            ++i;
        if (i == digits)
            return false;
        if (i < type.size() && type[i] == '.') {
            const size_t fraction = ++i;
            while (i < type.size() && isDigit(type[i]))
                ++i;
            if (i == fraction)
                return false;
        }
        skipSpaces();
        return true;
    };

    skipSpaces();
    size_t words = 0;
    while (i < type.size() && isWordStart(type[i])) {
        const size_t start = i;
        while (i < type.size() && isWordChar(type[i]))
            ++i;
        // SQLite's own keyword list decides, so the check covers the words of the library in use
        // and ignores case.
        if (sqlite3_keyword_check(type.data() + start, static_cast<int>(i - start)))
            return false;
        ++words;
        skipSpaces();
    }
    if (i == type.size())
        return true;  // the empty type too: a numeric column without a declared type
    if (words == 0 || type[i] != '(')
        return false;
    ++i;
    if (!number())
        return false;
    if (i < type.size() && type[i] == ',') {
        ++i;
        if (!number())
            return false;
    }
    if (i >= type.size() || type[i] != ')')
        return false;
    ++i;
    skipSpaces();
    // Text after the closing bracket is refused, or a constraint could follow a valid size.
    return i == type.size();
}

bool HasHighBytes(std::string_view text)
{
    for (char ch : text) {
        // char may be signed, in which case a byte such as 0xE9 would be negative and never reach
        // 0x80 without the cast.
        if (static_cast<unsigned char>(ch) >= 0x80)
            return true;
    }
    return false;
}

}  // namespace

// Values of the current line, bound without copies where the field can be used as it stands.
struct SQLiteTablePopulator::Bound {
    // The value at position n may use the buffer at position n. Clear leaves the buffers alone, so
    // their memory serves the next line.
    std::vector<std::string> buffers;
    std::vector<std::string_view> values;
    void Clear() { values.clear(); }
};

uint32_t ImportModeFromWord(const TXString& word)
{
    if (word.EqualNoCase("insert"))
        return kImportInsert;
    if (word.EqualNoCase("update"))
        return kImportUpdate;
    if (word.EqualNoCase("update_or_insert"))
        return kImportUpdateOrInsert;
    if (word.EqualNoCase("delete"))
        return kImportDelete;
    // A word that is not known, an empty one included, means the mode that leaves rows already
    // present as they are.
    return kImportInsertIfMissing;
}

SQLiteTablePopulator::SQLiteTablePopulator(SQLiteDB* connection, const TableSpec* spec, uint32_t mode)
    : fConnection(connection), fSpec(spec), fMode(mode), fBound(std::make_unique<Bound>())
{
}

SQLiteTablePopulator::~SQLiteTablePopulator() = default;

// Create step -----------------------------------------------------------------------------------------

void SQLiteTablePopulator::CreateTableAndIndexes()
{
    CreateTable();
    CreateIndexes();
}

void SQLiteTablePopulator::PrepareColumns()
{
    TXStringArray items;
    fSpec->GetColumnItems(items);
    for (const TXString& item : items) {
        // Every item is kept in fParsed, ignored ones too, because the position there is also the
        // position of the field in the line.
        fColumns.Append(item);
        const SpecColumn parsed = SpecColumn::Parse(item);
        fParsed.push_back(Column{parsed.ignore ? TXString() : parsed.TableColumnName(), parsed.ignore, parsed.isText});
    }
    for (const TXString& key : GetSpecKeyColumns(*fSpec)) {
        KeyColumn column{key, {}};
        for (size_t i = 0; i < fParsed.size(); ++i) {
            // Several fields may feed the same table column; all their positions are noted, and
            // AppendKeyValues picks one for each line.
            if (!fParsed[i].ignore && fParsed[i].name == key)
                column.items.push_back(i);
        }
        fKeys.push_back(column);
    }
    // One buffer per bound value, sized once: values point into them while a statement runs.
    fBound->buffers.resize(fParsed.size() + fKeys.size());
}

void SQLiteTablePopulator::RefuseName(const TXString& what, const TXString& name, const char* statements)
{
    fConnection->LogError(SQLITE_ERROR, "invalid " + what + " <" + name + ">: " + statements + " refused",
                          "tablename:" + fSpec->GetTableName() + " columns:" + fSpec->GetColumnSpec() +
                              " indexes:" + fSpec->GetIndexSpec());
    // Remembered next to the log entry, so that a refusal can be told from a database error, which
    // sets fFailed.
    fInvalidNames = true;
}

// A bad name or type costs only the statements that would hold it: the table name is in every statement;
// column names and types are in the table definition and the update; key names are in every statement
// that finds rows by their key.
void SQLiteTablePopulator::CheckNames()
{
    fQuotedTable = QuoteSQLTableName(fSpec->GetTableName());
    if (fQuotedTable.IsEmpty()) {
        fTableValid = false;
        RefuseName("table name", fSpec->GetTableName(), "every statement of the table");
        return;
    }
    TXStringArray items;
    fSpec->GetColumnItems(items);
    for (const TXString& item : items) {
        const SpecColumn column = SpecColumn::Parse(item);
        // An ignored column reaches no statement, so its name and type need no check.
        if (column.ignore)
            continue;
        if (!IsValidSQLIdentifier(column.TableColumnName())) {
            fColumnsValid = false;
            RefuseName("column name", column.name, "the table definition and the update");
            break;
        }
        if (!IsColumnTypeName(column.type.view())) {
            fColumnsValid = false;
            RefuseName("column type", column.type, "the table definition and the update");
            break;
        }
    }
    for (const KeyColumn& key : fKeys) {
        if (!IsValidSQLIdentifier(key.name)) {
            fKeysValid = false;
            RefuseName("key column name", key.name, "the key lookup, the update and the delete");
            break;
        }
    }
}

TXString SQLiteTablePopulator::BuildCreateTableSQL() const
{
    // A table that exists already is kept as it is, even if its columns differ from the spec.
    TXString sql = "CREATE TABLE IF NOT EXISTS " + fQuotedTable + "(";
    bool first = true;
    for (const TXString& item : fColumns) {
        const SpecColumn column = SpecColumn::Parse(item);
        if (column.ignore)
            continue;
        if (!first)
            sql += ", ";
        first = false;
        sql += QuoteSQLIdentifier(column.TableColumnName()) + " " + column.type;
    }
    sql += ")";
    return sql;
}

TXString SQLiteTablePopulator::BuildIndexSQL(const TXString& indexItem) const
{
    // For the table "main.Bolts" and the columns id and usage, the index is named
    // idusage_Bolts_index and created in the schema main.
    const SpecIndex index = SpecIndex::Parse(indexItem);
    const TableNameSpec table(fSpec->GetTableName());
    TXString joined;
    TXString list;
    for (const TXString& column : index.columns) {
        // The empty result tells CreateIndexes to log the item and go on with the next one.
        if (!IsValidSQLIdentifier(column))
            return TXString();
        joined += column;
        if (!list.IsEmpty())
            list += ", ";
        list += QuoteSQLIdentifier(column);
    }
    const TXString indexName = joined + "_" + table.GetTable() + "_index";
    // The prefix includes its dot, which is cut off before quoting and put back behind the quotes.
    // SQLite wants the schema in front of the index name and takes no schema in front of the table
    // after ON.
    const TXString schema = table.GetPrefix().IsEmpty()
                                ? TXString()
                                : QuoteSQLIdentifier(table.GetPrefix().Left(table.GetPrefix().GetLength() - 1)) + ".";
    return TXString("CREATE ") + (index.unique ? "UNIQUE" : "") + " INDEX IF NOT EXISTS " + schema +
           QuoteSQLIdentifier(indexName) + " ON " + QuoteSQLIdentifier(table.GetTable()) + " (" + list + ")";
}

void SQLiteTablePopulator::CreateTable()
{
    PrepareColumns();
    // Set before anything can fail, so that the creation is tried once and not again for each
    // line.
    fCreated = true;
    CheckNames();
    if (!fTableValid)
        return;
    // With a refused column the table is not created here, but the flow goes on: an insert names
    // no columns and can still fill a table that exists.
    if (fColumnsValid) {
        int code = 0;
        TXString message;
        fConnection->ExecLogged(BuildCreateTableSQL(), code, message);
        if (IsFatalSQLiteError(code))
            fFailed = true;
    }
    if (fKeysValid) {
        TXString where;
        // For the keys id and supplier this gives: WHERE id = ? AND supplier = ?, with the names
        // quoted. AppendKeyValues adds its values in the same order. Without keys the clause stays
        // empty, which is why update and delete test fKeys themselves.
        for (size_t i = 0; i < fKeys.size(); ++i)
            where += TXString(i == 0 ? " WHERE " : " AND ") + QuoteSQLIdentifier(fKeys[i].name) + " = ?";
        fWhere = where;
    }
}

void SQLiteTablePopulator::CreateIndexes()
{
    if (!fTableValid || fFailed)
        return;
    TXStringArray items;
    fSpec->GetIndexItems(items);
    for (const TXString& item : items) {
        const TXString sql = BuildIndexSQL(item);
        if (sql.IsEmpty()) {
            fConnection->LogError(SQLITE_ERROR, "invalid index <" + item + ">", fSpec->GetTableName());
            continue;
        }
        const int rc = fConnection->ExecLoggedSimple(sql);
        // An index that fails for another reason, such as duplicate values under a unique one,
        // does not stop the import.
        if (IsFatalSQLiteError(rc)) {
            fFailed = true;
            return;
        }
    }
}

// Lines -----------------------------------------------------------------------------------------------

void SQLiteTablePopulator::SplitFields(std::string_view line)
{
    fFields.clear();
    size_t at = 0;
    while (true) {
        const size_t tab = line.find('\t', at);
        if (tab == std::string_view::npos) {
            // The text after the last tab is a field as well, so "a", tab, "b", tab yields three
            // fields, the last one empty, and an empty line yields one empty field.
            fFields.push_back(line.substr(at));
            break;
        }
        fFields.push_back(line.substr(at, tab - at));
        at = tab + 1;
    }
}

void SQLiteTablePopulator::AppendValue(size_t item)
{
    Bound& bound = *fBound;
    // The slot is the number of values so far, not the number of the field: ignored columns take
    // no slot, and a key value appended after the columns gets a buffer of its own.
    const size_t slot = bound.values.size();
    std::string_view field = item < fFields.size() ? fFields[item] : std::string_view();
    const Column& column = fParsed[item];
    bool copied = false;
    std::string& buffer = bound.buffers[slot];

    // The first field is left out of this replacement and keeps its bytes as the file has them.
    if (item > 0 && field.find(kRecordFileDegreeByte) != std::string_view::npos) {
        buffer.assign(field);
        for (char& ch : buffer) {
            if (ch == kRecordFileDegreeByte)
                ch = kDegreeSign;
        }
        field = buffer;
        copied = true;
    }
    // A text field of one or two single quotes stands for an empty text.
    if (column.isText) {
        if (field == "''" || field == "'")
            field = std::string_view();
    } else if (field.size() == 6 && TXString(field).EqualNoCase("IGNORE")) {
        // In a numeric column the word IGNORE, in upper or lower case, is stored as zero.
        field = "0";
    } else if (field.find(',') != std::string_view::npos) {
        // A field that already lives in the buffer must not be assigned to it again; the loop
        // below then changes it in place. "12,5" becomes "12.5", the form SQLite reads as a
        // number.
        if (!copied)
            buffer.assign(field);
        for (char& ch : buffer) {
            if (ch == ',')
                ch = '.';
        }
        field = buffer;
        copied = true;
    }
    // Done last, so that a degree sign put in above is converted too. Plain ASCII is the same in
    // both encodings and stays a view into the line.
    if (HasHighBytes(field)) {
        std::string utf8 = charsets::Cp1252ToUtf8(field);
        // The converted text is built apart and then swapped in, because the field may be a view
        // into this very buffer.
        buffer.swap(utf8);
        field = buffer;
    }
    bound.values.push_back(field);
}

void SQLiteTablePopulator::AppendKeptValues()
{
    // Walked by the columns, not by an index: a line may hold fewer fields or more (a missing one reads empty).
    size_t item = 0;
    for (const Column& column : fParsed) {
        if (!column.ignore)
            AppendValue(item);
        ++item;
    }
}

void SQLiteTablePopulator::AppendKeyValues()
{
    for (const KeyColumn& key : fKeys) {
        size_t chosen = SIZE_MAX;
        // The first filled field wins: if the key is fed by fields 0 and 3 and field 0 is empty,
        // field 3 is used.
        for (size_t item : key.items) {
            if (item < fFields.size() && !fFields[item].empty()) {
                chosen = item;
                break;
            }
        }
        // An empty value is appended even so, since each key has a placeholder and a gap would
        // shift the values behind it.
        if (chosen == SIZE_MAX)
            fBound->values.push_back(std::string_view());
        else
            AppendValue(chosen);
    }
}

int SQLiteTablePopulator::Run(SQLiteCursor& statement, const TXString& sql)
{
    // The first line prepares the statement and later ones reuse it, so the text must not change
    // between calls for the same cursor.
    if (!statement.HasStatement())
        fConnection->PrepareLogged(sql, statement);
    sqlite3_stmt* stmt = statement.GetStatement();
    if (!stmt)
        return SQLITE_ERROR;  // logged by the prepare
    // SQLite accepts new bindings only on a statement that has been reset.
    sqlite3_reset(stmt);
    const std::vector<std::string_view>& values = fBound->values;
    // Placeholders count from 1, values from 0. An empty view may have a null pointer, which would
    // bind NULL instead of an empty text, hence the "". SQLITE_STATIC makes no copy, so line and
    // buffers must stay unchanged until the step is done.
    for (size_t i = 0; i < values.size(); ++i)
        sqlite3_bind_text(stmt, static_cast<int>(i + 1), values[i].empty() ? "" : values[i].data(),
                          static_cast<int>(values[i].size()), SQLITE_STATIC);
    int rc;
    do {
        rc = sqlite3_step(stmt);
    } while (rc == SQLITE_ROW);
    if (rc == SQLITE_DONE) {
        sqlite3_reset(stmt);
        return SQLITE_OK;
    }
    fConnection->LogError(rc, fConnection->GetLastErrorMessage(), sql);
    sqlite3_reset(stmt);
    // Other errors, such as a broken constraint, cost only this line, and the import goes on.
    if (IsFatalSQLiteError(rc))
        fFailed = true;
    return rc;
}

// False means no row found, but also that the look-up failed, so callers test fFailed before they
// insert.
bool SQLiteTablePopulator::KeyRowExists()
{
    // Without a usable key no row can be found: the lookup counts as one without rows.
    if (fKeys.empty() || !fKeysValid)
        return false;
    if (!fExists) {
        fExists = std::make_unique<SQLiteCursor>();
        TXString list;
        for (const KeyColumn& key : fKeys)
            list += (list.IsEmpty() ? "" : ", ") + QuoteSQLIdentifier(key.name);
        fExistsSQL = "SELECT " + list + " FROM " + fQuotedTable + fWhere;
        sqlite3_stmt* stmt = nullptr;
        // The statement text is held in Windows-1252, while SQLite expects UTF-8.
        const std::string utf8 = charsets::Cp1252ToUtf8(fExistsSQL.view());
        // A query that cannot be prepared counts as one without rows; it is not reported.
        if (!fConnection->GetHandle() ||
            sqlite3_prepare_v2(fConnection->GetHandle(), utf8.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            sqlite3_finalize(stmt);
            stmt = nullptr;
        }
        fExists->SetSQL(fExistsSQL);
        // A null statement is stored too. fExists is then set, so the failed prepare is not
        // repeated for each line.
        fExists->SetStatement(stmt);
    }
    sqlite3_stmt* stmt = fExists->GetStatement();
    if (!stmt)
        return false;
    fBound->Clear();
    AppendKeyValues();
    sqlite3_reset(stmt);
    const std::vector<std::string_view>& values = fBound->values;
    for (size_t i = 0; i < values.size(); ++i)
        sqlite3_bind_text(stmt, static_cast<int>(i + 1), values[i].empty() ? "" : values[i].data(),
                          static_cast<int>(values[i].size()), SQLITE_STATIC);
    const int rc = sqlite3_step(stmt);
    // The reset directly after the step ends the read, so it does not stand in the way of the
    // write that follows.
    sqlite3_reset(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE && IsFatalSQLiteError(rc)) {
        fConnection->LogError(rc, fConnection->GetLastErrorMessage(), fExistsSQL);
        fFailed = true;
    }
    return rc == SQLITE_ROW;
}

int SQLiteTablePopulator::InsertRow()
{
    if (!fInsert) {
        fInsert = std::make_unique<SQLiteCursor>();
        TXString marks;
        for (const Column& column : fParsed) {
            if (!column.ignore)
                marks += marks.IsEmpty() ? "?" : ", ?";
        }
        // The insert names no columns, so the values go in by position: the columns that are not
        // ignored must match the table in number and order.
        fInsertSQL = "INSERT INTO " + fQuotedTable + " VALUES (" + marks + ")";
    }
    fBound->Clear();
    AppendKeptValues();
    return Run(*fInsert, fInsertSQL);
}

void SQLiteTablePopulator::LogSkippedLine(const char* reason)
{
    // One entry per import is enough, as the reason lies in the spec and would hold for each line.
    if (fSkippedLogged > 0)
        return;
    ++fSkippedLogged;
    fConnection->LogError(SQLITE_ERROR, reason, fSpec->GetTableName());
}

int SQLiteTablePopulator::UpdateRow()
{
    // Without key columns the update would change every row of the table.
    if (fKeys.empty()) {
        LogSkippedLine("lines skipped: the spec names no primary or unique key for an update");
        return SQLITE_OK;
    }
    if (!fColumnsValid || !fKeysValid)
        return SQLITE_OK;  // refused and logged when the names were checked
    if (!fUpdate) {
        fUpdate = std::make_unique<SQLiteCursor>();
        TXString sets;
        for (const Column& column : fParsed) {
            if (!column.ignore)
                sets += (sets.IsEmpty() ? "" : ", ") + QuoteSQLIdentifier(column.name) + " = ?";
        }
        // For the columns id and cost with the key id, the statement is SET id = ?, cost = ? WHERE
        // id = ?. Three values are bound, first those of the columns, then that of the key, in the
        // order of the two append calls below.
        fUpdateSQL = "UPDATE " + fQuotedTable + " SET " + sets + fWhere;
    }
    fBound->Clear();
    AppendKeptValues();
    AppendKeyValues();
    return Run(*fUpdate, fUpdateSQL);
}

int SQLiteTablePopulator::UpdateOrInsertRow()
{
    if (KeyRowExists())
        return UpdateRow();
    // After a fatal error the look-up answers false as well; an insert on that answer could double
    // a row that exists.
    if (fFailed)
        return SQLITE_ERROR;
    return InsertRow();
}

int SQLiteTablePopulator::InsertRowIfMissing()
{
    // A spec without keys never finds a row, so in this mode each of its lines is inserted.
    if (KeyRowExists() || fFailed)
        return SQLITE_OK;
    return InsertRow();
}

int SQLiteTablePopulator::DeleteRow()
{
    // Without key columns the delete would empty the table.
    if (fKeys.empty()) {
        LogSkippedLine("lines skipped: the spec names no primary or unique key for a delete");
        return SQLITE_OK;
    }
    if (!fKeysValid)
        return SQLITE_OK;  // refused and logged when the names were checked
    fBound->Clear();
    AppendKeyValues();
    SQLParams params;
    // AppendValue has turned high bytes into UTF-8, while TXString holds Windows-1252, so the
    // values are converted back before they are passed on.
    for (std::string_view value : fBound->values)
        params.emplace_back(TXString(charsets::Utf8ToCp1252(value)));
    const int rc = fConnection->Exec("DELETE FROM " + fQuotedTable + fWhere, params);
    if (IsFatalSQLiteError(rc))
        fFailed = true;
    return rc;
}

TXString SQLiteTablePopulator::BuildWhereClause() const { return fWhere; }

int SQLiteTablePopulator::ProcessLine(LWDatei& file)
{
    // The copy has to live through the call, because the fields are views into its text.
    const TXString line = file.GetCurrentLine();
    return ProcessLine(line.view());
}

int SQLiteTablePopulator::ProcessLine(std::string_view line)
{
    if (!fCreated)
        CreateTableAndIndexes();
    // A refused table name was logged at creation. The answer is 0, so the lines pass without
    // effect and without being taken for a database failure.
    if (!fTableValid)
        return 0;
    // 1 tells the caller that a fatal error has happened; it is answered for each later line too,
    // without touching the database.
    if (fFailed)
        return 1;
    SplitFields(line);
    switch (fMode) {
    case kImportInsert: InsertRow(); break;
    case kImportUpdate: UpdateRow(); break;
    case kImportUpdateOrInsert: UpdateOrInsertRow(); break;
    case kImportInsertIfMissing: InsertRowIfMissing(); break;
    case kImportDelete: DeleteRow(); break;
    default: break;
    }
    // The result of the single row is not passed on: a line that failed without a fatal error
    // still answers 0.
    return fFailed ? 1 : 0;
}
