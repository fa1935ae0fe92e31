#include "database/tables/Suppliers.h"

#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/SQLiteDB.h"
#include "database/catalogue/TableSpec.h"

// Suppliers -----------------------------------------------------------------------------------------

Suppliers::Suppliers() : SQLiteTable("suppliers")
{
    SetDataFileName(GetNameString(kNameSuppliersFile));
    SetDataFolder(GetFittingsFilePath(TXString()));
}

void Suppliers::CreateFromSpec()
{
    SQLiteDB::Instance()->CreateTable(TableSpec(GetTableName(), GetColumnSpec(), GetIndexSpec()), 0);
}

TXString Suppliers::GetNameById(const TXString& id)
{
    TXString name;
    SQLiteDB::Instance()->QueryValue("SELECT name FROM suppliers WHERE id = ?", name, {id});
    return name;
}

TXString Suppliers::GetIdByName(const TXString& name)
{
    TXString id;
    SQLiteDB::Instance()->QueryValue("SELECT id FROM suppliers WHERE name = ?", id, {name});
    return id;
}

// SymbolTypes ---------------------------------------------------------------------------------------

SymbolTypes::SymbolTypes() : SQLiteTable("types")
{
    SetDataFileName(GetNameString(kNameTypesFile));
    SetDataFolder(GetFittingsFilePath(TXString()));
}

void SymbolTypes::CreateFromSpec()
{
    SQLiteDB::Instance()->CreateTable(TableSpec(GetTableName(), GetColumnSpec(), GetIndexSpec()), 0);
}

TXString SymbolTypes::GetNameById(const TXString& id)
{
    TXString name;
    SQLiteDB::Instance()->QueryValue("SELECT name FROM types WHERE id = ?", name, {id});
    return name;
}
