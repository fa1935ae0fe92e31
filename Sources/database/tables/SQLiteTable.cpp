/*
 * Finds rows of one catalogue table by id, order number or supplier, and creates, fills, carries
 * over and drops that table. A look-up that stands on a row quotes the table name, binds its
 * values and goes through FindRow, which leaves fCursor there for the column getters. While a
 * CatalogueReadRun is current, rows, single values and existence answers are kept in it and shared
 * by table objects that ask the same. Creation goes from CreateAndImport, which picks the files,
 * to ImportFromFile, which loads them in one transaction.
 */
#include "database/tables/SQLiteTable.h"

#include <sqlite3.h>

#include "core/files/FileOperations.h"
#include "core/files/LWDatei.h"
#include "core/files/ProgramFolders.h"
#include "database/tables/CatalogueReadRun.h"
#include "database/tables/SQLiteDB.h"
#include "database/tables/Suppliers.h"
#include "database/catalogue/TableSpec.h"

// TableNameSpec ---------------------------------------------------------------------------------------

TableNameSpec::TableNameSpec(const TXString& name)
{
    // "main.Bolts" splits into "main." and "Bolts". A name without a dot, or with the dot in first
    // place, stays whole as the table and leaves the prefix empty.
    const size_t dot = name.FindExact(".");
    if (dot != TXString::npos && dot > 0) {
        fPrefix = name.Left(dot + 1);
        fTable = name.Mid(dot + 1);
    } else {
        fTable = name;
    }
}

TableNameSpec::TableNameSpec(const TXString& prefix, const TXString& table)
{
    SetPrefix(prefix);
    SetTable(table);
}

void TableNameSpec::SetPrefix(const TXString& prefix)
{
    fPrefix = prefix;
    // The prefix is kept with its dot so that GetQualifiedName can simply join the parts: "main"
    // and "main." both end as "main.".
    if (fPrefix.GetLast() != '.')
        fPrefix += '.';
}

// SQLiteTable -----------------------------------------------------------------------------------------

namespace {

// One import in one transaction; inside a caller's transaction a savepoint stands in for it, so that
// a failed import undoes only its own work.
class ImportTransaction {
public:
    // Whether the caller already has a transaction is asked before anything is opened, because
    // SQLite refuses a BEGIN inside a transaction. The answer is kept, as the end must match the
    // beginning.
    explicit ImportTransaction(SQLiteDB& db) : fDB(db), fNested(db.InTransaction())
    {
        // If the opening fails, fOpen stays false and both Commit and Rollback do nothing, so a
        // transaction that is not this object's is never ended here.
        fOpen = (fNested ? fDB.Savepoint("lw_table_import") : fDB.Begin()) == SQLITE_OK;
    }
    void Commit()
    {
        if (!fOpen)
            return;
        // Cleared first, so that the destructor does not end the transaction a second time.
        fOpen = false;
        if (fNested) {
            fDB.ReleaseSavepoint("lw_table_import");
        } else if (fDB.Commit() != SQLITE_OK && fDB.InTransaction()) {
            // A COMMIT can fail, for instance on a busy database, and leave the transaction open;
            // without the rollback the connection would stay inside it and later work would join
            // it.
            fDB.Rollback();
        }
    }
    void Rollback()
    {
        if (!fOpen)
            return;
        fOpen = false;
        if (fNested) {
            // ROLLBACK TO undoes the work but leaves the savepoint on the stack, so it still has
            // to be released. The caller's transaction stays open.
            fDB.Exec("ROLLBACK TO SAVEPOINT \"lw_table_import\"");
            fDB.ReleaseSavepoint("lw_table_import");
        } else if (fDB.InTransaction()) {
            // SQLite ends a transaction by itself on some errors, such as a full disk, so there
            // may be nothing left to roll back.
            fDB.Rollback();
        }
    }
    // Leaving the scope commits. Work that must not be kept needs an explicit Rollback before
    // that.
    ~ImportTransaction() { Commit(); }

private:
    SQLiteDB& fDB;
    bool fNested;
    bool fOpen = false;
};

}  // namespace

SQLiteTable::SQLiteTable(const SQLiteTable& other)
    : fName(other.fName),
      fDataFolder(other.fDataFolder),
      fOverrideFolder(other.fOverrideFolder),
      fDataFileName(other.fDataFileName)
{
    fCursor.SetSQL(other.fCursor.GetSQL());
}

SQLiteTable& SQLiteTable::operator=(const SQLiteTable& other)
{
    // Without this test a self-assignment would lose the statement text, since the cursor is
    // replaced before the text is read.
    if (this != &other) {
        // A fresh cursor drops the old statement and row, which belong to the table this object
        // stood for until now.
        fCursor = SQLiteCursor();
        fCursor.SetSQL(other.fCursor.GetSQL());
        fName = other.fName;
        fDataFolder = other.fDataFolder;
        fOverrideFolder = other.fOverrideFolder;
        fDataFileName = other.fDataFileName;
    }
    return *this;
}

TXString SQLiteTable::GetFieldName(int16_t /*field*/) const
{
    return TXString();
}

TXString SQLiteTable::QuotedName()
{
    // GetTableName is virtual, so a derived class that makes up its name is checked by the name it
    // answers.
    const TXString quoted = QuoteSQLTableName(GetTableName());
    if (quoted.IsEmpty())
        SQLiteDB::Instance()->ReportError(SQLITE_ERROR, "invalid table name", GetTableName());
    return quoted;
}

bool SQLiteTable::Missed()
{
    // The rewind ends a read the cursor may still have open, so a refused look-up does not hold
    // the database.
    fCursor.Rewind();
    return false;
}

bool SQLiteTable::FindRow(const TXString& sql, const SQLParams& params)
{
    // Outside a read run the statement goes straight to the database and the cursor stands on the
    // live row.
    CatalogueReadRun* run = CatalogueReadRun::Current();
    if (!run) {
        SQLiteDB::Instance()->Prepare(sql, fCursor, params);
        return fCursor.Step();
    }
    // In a read run each look-up reads the database once; later ones stand on the row it found.
    const std::string key = CatalogueReadRun::LookupKey(sql, params);
    // The key is made of the statement and its values, not of this object, so another table object
    // asking the same gets the kept row. Misses are kept too and come back as false without a
    // query.
    if (const CatalogueReadRun::Answer* answer = run->FindLookup(key)) {
        fCursor.StandOn(answer->row, answer->found);
        return answer->found;
    }
    SQLiteDB::Instance()->Prepare(sql, fCursor, params);
    const bool found = fCursor.Step();
    // A statement that failed is asked again next time, as outside a run.
    if (fCursor.HasStatement()) {
        CatalogueReadRun::Answer answer{fCursor.CopyRow(), found};
        // The cursor reads the kept row as well, so the statement holds no read on the database.
        fCursor.StandOn(answer.row, found);
        // The answer is moved into the run only after the cursor has been put on its row; the move
        // leaves answer.row empty.
        run->StoreLookup(key, std::move(answer));
    }
    return found;
}

bool SQLiteTable::FindById(const TXString& id)
{
    if (id.IsEmpty())
        return Missed();
    const TXString table = QuotedName();
    if (table.IsEmpty())
        return Missed();
    return FindRow("select * from " + table + " where id = ?", {id});
}

bool SQLiteTable::FindById(long id)
{
    const TXString table = QuotedName();
    if (table.IsEmpty())
        return Missed();
    // The number is bound as its decimal text, 42 as "42". Zero is looked up like any other
    // number, while the text version refuses an empty id.
    return FindRow("select * from " + table + " where id = ?", {TXString::FromInt(id)});
}

bool SQLiteTable::FindByIdSupplier(const TXString& id, const TXString& orderNumber, const TXString& supplier)
{
    // Only the id is required: an empty order number or supplier is bound as it is and matches
    // rows that hold an empty text there.
    if (id.IsEmpty())
        return Missed();
    const TXString table = QuotedName();
    if (table.IsEmpty())
        return Missed();
    const TXString sql = "SELECT * FROM " + table + " WHERE id = ? AND supplier_id = ? AND supplier = ?";
    // The supplier column may hold the supplier as given or the id that Suppliers has for that
    // name. The given text is tried first, and the name is translated only after a miss.
    if (FindRow(sql, {id, orderNumber, supplier}))
        return true;
    Suppliers suppliers;
    return FindRow(sql, {id, orderNumber, suppliers.GetIdByName(supplier)});
}

bool SQLiteTable::FindBySupplier(const TXString& orderNumber, const TXString& supplier)
{
    if (orderNumber.IsEmpty())
        return Missed();
    const TXString table = QuotedName();
    if (table.IsEmpty())
        return Missed();
    return FindRow("SELECT * FROM " + table + " WHERE supplier_id = ? AND supplier = ?", {orderNumber, supplier});
}

bool SQLiteTable::FindByIdAndSupplier(const TXString& id, const TXString& supplier)
{
    if (id.IsEmpty() || supplier.IsEmpty())
        return Missed();
    const TXString table = QuotedName();
    if (table.IsEmpty())
        return Missed();
    return FindRow("SELECT * FROM " + table + " WHERE id = ? AND supplier = ?", {id, supplier});
}

// Uses fCursor for the search, so the row the table stood on before is gone afterwards. foundId is
// cleared first and stays empty on a refused or unsuccessful search.
bool SQLiteTable::FindIdByFormerId(const TXString& id, TXString& foundId)
{
    foundId.Clear();
    if (id.IsEmpty())
        return false;
    const TXString table = QuotedName();
    if (table.IsEmpty())
        return false;
    // The LIKE only narrows the rows: for the id 12 it also selects a former_id that holds 112.
    // The processor gets the id as well and makes the choice.
    SQLiteDB::Instance()->Prepare("select id, former_id from " + table + " where former_id like ?", fCursor,
                                  {"%" + id + "%"});
    FindIDByOldIDProcessor processor(id);
    fCursor.ProcessRows(processor);
    foundId = processor.GetFoundId();
    return !foundId.IsEmpty();
}

TXString SQLiteTable::GetValueById(const TXString& id, int16_t field) const
{
    const TXString column = GetFieldName(field);
    const TXString table = QuoteSQLTableName(GetTableName());
    TXString value;
    // The base GetFieldName answers an empty name, so a class has to override it before a value
    // can be read here. A column name cannot be bound as a value, which is why it is checked and
    // quoted.
    if (!IsValidSQLIdentifier(column) || table.IsEmpty())
        return value;
    const TXString sql = "SELECT " + QuoteSQLIdentifier(column) + " FROM " + table + " WHERE id = ?";
    CatalogueReadRun* run = CatalogueReadRun::Current();
    if (!run) {
        SQLiteDB::Instance()->QueryValue(sql, value, {id});
        return value;
    }
    // In a read run each value is read once, kept as a row of its one column (an absent value as empty).
    const std::string key = "value\x1e" + CatalogueReadRun::LookupKey(sql, {id});
    // front() relies on the rows under this key being stored below, each with exactly one column,
    // even for an absent value.
    if (const CatalogueReadRun::Answer* answer = run->FindLookup(key))
        return TXString(answer->row->columns.front().text);
    SQLiteDB::Instance()->QueryValue(sql, value, {id});
    auto row = std::make_shared<CatalogueRow>();
    row->names.push_back(column.bytes());
    row->columns.push_back(CatalogueRow::Column{SQLITE_TEXT, true, value.bytes()});
    run->StoreLookup(key, CatalogueReadRun::Answer{std::move(row), true});
    return value;
}

// The join demands the id in both tables: when otherTable has no row with it, the result is empty
// even if this table knows the order number.
TXString SQLiteTable::GetOrderNumberJoined(const TXString& id, const TXString& supplier, const TXString& otherTable)
{
    const TXString other = QuoteSQLTableName(otherTable);
    const TXString self = QuoteSQLTableName(GetTableName());
    TXString value;
    if (other.IsEmpty() || self.IsEmpty())
        return value;
    // The order number and the supplier are this table's: both tables may have such columns.
    SQLiteDB::Instance()->QueryValue("SELECT " + self + ".supplier_id FROM " + other + ", " + self + " WHERE " + other +
                                         ".id = " + self + ".id AND " + self + ".id = ? AND " + self + ".supplier = ?",
                                     value, {id, supplier});
    return value;
}

TXString SQLiteTable::GetIdForOrderNumber(const TXString& orderNumber, const TXString& supplier)
{
    const TXString table = QuoteSQLTableName(GetTableName());
    TXString value;
    if (table.IsEmpty())
        return value;
    SQLiteDB::Instance()->QueryValue("SELECT id FROM " + table + " WHERE supplier_id = ? AND supplier = ?", value,
                                     {orderNumber, supplier});
    // If the order number is not found with this supplier, it is searched without one, so the id
    // answered may belong to a row of another supplier.
    if (value.IsEmpty())
        value = GetIdForOrderNumberOnly(orderNumber);
    return value;
}

TXString SQLiteTable::GetIdForOrderNumberOnly(const TXString& orderNumber)
{
    const TXString table = QuoteSQLTableName(GetTableName());
    TXString value;
    if (!table.IsEmpty())
        SQLiteDB::Instance()->QueryValue("SELECT id FROM " + table + " WHERE supplier_id = ?", value, {orderNumber});
    return value;
}

void SQLiteTable::SelectAll(SQLiteCursorProcessor& processor)
{
    const TXString table = QuotedName();
    // fCursor is not handed over, so walking the table this way does not itself move the row a
    // look-up stands on.
    if (!table.IsEmpty())
        SQLiteDB::Instance()->Query("SELECT * FROM " + table, processor);
}

void SQLiteTable::Query(const TXString& sql, SQLiteCursorProcessor& processor)
{
    SQLiteDB::Instance()->Query(sql, processor);
}

void SQLiteTable::Query(const TXString& sql, const SQLParams& params, SQLiteCursorProcessor& processor)
{
    SQLiteDB::Instance()->Query(sql, processor, params);
}

void SQLiteTable::QueryStrings(const TXString& sql, TXStringArray& values)
{
    SQLiteDB::Instance()->QueryStrings(sql, values);
}

bool SQLiteTable::Exists()
{
    CatalogueReadRun* run = CatalogueReadRun::Current();
    if (!run)
        return SQLiteDB::Instance()->TableExists(GetTableName());
    // Kept answers are used for the rest of the run, a false one as well. Code that decides about
    // creating a table asks IsMissing instead, which goes to the database each time.
    if (const std::optional<bool> known = run->TableExists(GetTableName()))
        return *known;
    const bool exists = SQLiteDB::Instance()->TableExists(GetTableName());
    run->StoreTableExists(GetTableName(), exists);
    return exists;
}

bool SQLiteTable::IsMissing(SQLiteDB* connection)
{
    return !(connection ? connection : SQLiteDB::Instance())->TableExists(GetTableName());
}

// Searches the text of the CREATE statement, not a list of columns: "cost" is also found in a
// table whose only such column is "cost_unit". The table name is compared without regard to case.
bool SQLiteTable::HasColumn(const TXString& text)
{
    TXString sql;
    SQLiteDB::Instance()->QueryValue("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE",
                                     sql, {GetTableName()});
    // No CREATE statement means no table: nothing is contained in it, not even an empty text.
    return !sql.IsEmpty() && sql.FindExact(text.view()) != TXString::npos;
}

TXString SQLiteTable::GetSpecFileName() const
{
    TXString name = GetDataFileName();
    // "BoltsTech.txt" gives "BoltsTechSpec.txt"; a name without the ending, such as "Bolts", gives
    // "BoltsSpec.txt".
    if (name.EndsWith(".txt"))
        name.Truncate(name.GetLength() - 4);
    return name + "Spec.txt";
}

void SQLiteTable::ImportFromFile(SQLiteDB* connection, const TXString& dataFile, const TXString& specFile)
{
    SQLiteDB* db = connection ? connection : SQLiteDB::Instance();
    // A missing file is logged, not shown: the start-up walk goes on with the next table, and the log
    // is offered to the user at its end.
    LWDatei data;
    data.SetAlertOnFailure(false);
    data.Open(dataFile);
    SQLiteTableSpecFile spec;
    spec.SetAlertOnFailure(false);
    spec.Open(specFile);
    if (!data.IsLoaded())
        db->LogError(SQLITE_CANTOPEN, "data file cannot be read", dataFile);
    if (!spec.IsLoaded())
        db->LogError(SQLITE_CANTOPEN, "spec file cannot be read", specFile);

    // Opened after both files have been read, so the transaction does not last through the file
    // access.
    ImportTransaction transaction(*db);
    bool ok = true;
    if (data.IsLoaded() && spec.IsLoaded()) {
        TableSpec tableSpec;
        spec.ReadSpec(tableSpec);
        // The table is created under the name of this object, whatever name the spec file holds.
        tableSpec.SetTableName(GetTableName());
        ok = db->ImportFile(data, tableSpec, 0);
    }
    if (!ok) {
        // The database stopped taking rows half-way: the table stays as it was before this import.
        transaction.Rollback();
        return;
    }
    // Also reached when a file was missing: ok is still true then, no row was imported, and the
    // import is logged and the transaction closed as usual.
    db->LogImport(GetTableName());
    transaction.Commit();
}

void SQLiteTable::CreateAndImport()
{
    SQLiteDB* db = SQLiteDB::Instance();
    // An existing table is left alone, with its rows. This also makes repeated calls harmless to
    // data already imported.
    if (!IsMissing(db))
        return;
    TXString folder = GetDataFolder();
    const TXString override = GetOverrideFolder();
    // Folder and file name are joined as they are, so the folder must end with its separator. Only
    // the data file can come from the override folder; the spec is read from the data folder in
    // either case.
    if (!override.IsEmpty() && FileExists(override + GetDataFileName()))
        folder = override;
    ImportFromFile(db, folder + GetDataFileName(), GetDataFolder() + GetSpecFileName());
}

void SQLiteTable::CreateFromSpec()
{
    TableSpec spec;
    // Without a readable spec there are no columns to create, so nothing is done. No data file is
    // involved here: the table gets its structure and no rows from this method.
    if (!ReadTableSpecFile(GetDataFolder() + GetSpecFileName(), spec))
        return;
    spec.SetTableName(GetTableName());
    SQLiteDB::Instance()->CreateTable(spec, 0);
}

void SQLiteTable::CreateEmpty(const TXString& columnSpec)
{
    SQLiteDB* db = SQLiteDB::Instance();
    if (!IsMissing(db))
        return;
    db->Begin();
    // The index spec is fixed to id and usage, so the column spec passed in needs both columns.
    db->CreateTable(TableSpec(GetTableName(), columnSpec, "id\tusage"), 0);
    db->Commit();
}

void SQLiteTable::CopyFromLastVersion(const TXString& /*previousName*/)
{
    SQLiteDB* db = SQLiteDB::Instance();
    const TXString table = QuoteSQLTableName(GetTableName());
    if (table.IsEmpty()) {
        db->LogError(SQLITE_ERROR, "invalid table name", GetTableName());
        return;
    }
    // Only rows the table does not hold already (the same value in every column): a second carry-over
    // must not double the table.
    TXStringArray columns;
    // Asks for the columns of the current table. They are used for both sides below, so the
    // earlier table must have the same columns in the same order, as the rows are copied with
    // select *.
    db->QueryStrings("select name from pragma_table_info(?)", columns, {GetTableName()});
    TXString match;
    for (size_t i = 0; i < columns.GetSize(); ++i) {
        const TXString column = QuoteSQLIdentifier(columns.GetAt(i));
        // One name that cannot be used in a statement gives up the comparison by column, and the
        // EXCEPT form below takes over, which needs no names.
        if (!IsValidSQLIdentifier(columns.GetAt(i))) {
            match.Clear();
            break;
        }
        // For the columns id and cost this builds: t.id is s.id and t.cost is s.cost, with the
        // names quoted. IS counts two NULLs as equal; with = a row holding a NULL would never
        // match and would be copied again each time.
        match += (match.IsEmpty() ? TXString() : TXString(" and ")) + "t." + column + " is s." + column;
    }
    // The earlier database must be attached under this schema name before the call.
    const TXString source = "\"lastversiondb\"." + table;
    // EXCEPT compares whole rows by position and, unlike the other form, also merges equal rows
    // within the source.
    if (match.IsEmpty())
        db->ExecLoggedSimple("insert into " + table + " select * from " + source + " except select * from " + table);
    else
        db->ExecLoggedSimple("insert into " + table + " select * from " + source + " as s where not exists (select 1 from " +
                             table + " as t where " + match + ")");
    db->LogImport(GetTableName());
}

void SQLiteTable::Drop() { SQLiteDB::Instance()->DropTable(GetTableName()); }

void SQLiteTable::SetDataFolder(const TXString& folder)
{
    fDataFolder = folder;
    // The two known folders bring their own override folder, set through the virtual setter so
    // that derived classes pass it on. Another folder leaves the override as it was, and an
    // override of the caller's choice has to be set after this call.
    if (folder == GetFittingsFilePath(TXString()))
        SetOverrideFolder(GetDataFittingsFilePath(TXString()));
    if (folder == GetMaterialsFilePath(TXString()))
        SetOverrideFolder(GetDataMaterialsFilePath(TXString()));
}

TXString SQLiteTable::BuildSpecText()
{
    return "tablename:" + GetTableName() + "\r\ncolumns:" + GetColumnSpec() + "\r\nindexes:" + GetIndexSpec();
}

void SQLiteTable::CopyDataFileFromResources(const TXString& fileToLookFor, const TXString& fileToCopy)
{
    // Every table of a kind set up the same files: in a read run once is enough.
    if (CatalogueReadRun* run = CatalogueReadRun::Current();
        run && !run->FirstSetUp(GetDataMaterialsFilePath(fileToLookFor) + "\t" + fileToCopy))
        return;
    // The first file only serves as a condition: nothing is copied unless it exists in the data
    // folder. In a read run the pair is marked as done before this test, so a file that appears
    // later is not noticed until the next run.
    if (!FileExists(GetDataMaterialsFilePath(fileToLookFor)))
        return;
    const TXString source = GetMaterialsFilePath(fileToCopy);
    const TXString target = GetDataMaterialsFilePath(fileToCopy);
    // Both folders can be the same, and then the file must not be copied onto itself.
    if (!(source == target) && FileExists(source))
        CopyFileContents(source, target);
}
