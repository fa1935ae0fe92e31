#include "database/Suppliers.h"

#include "database/SQLiteDB.h"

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
