/*
 * Registers one factory per catalogue table name, so that a table object can be created from its
 * name alone; each factory returns a new object through the common SQLiteTable base.
 */
#include "materials/MaterialTableRows.h"

#include "database/tables/SQLTableList.h"
#include "model/materials/Belaege.h"
#include "model/materials/Beschichtungen.h"
#include "model/materials/Platten.h"
#include "database/tables/MaterialChanges.h"

void RegisterMaterialTableClasses()
{
    RegisterSQLTableClass("boards", [] { return static_cast<SQLiteTable*>(new Platten); });
    RegisterSQLTableClass("coverings", [] { return static_cast<SQLiteTable*>(new Belaege); });
    RegisterSQLTableClass("finishings", [] { return static_cast<SQLiteTable*>(new Beschichtungen); });
    RegisterSQLTableClass("materials_changes", [] { return static_cast<SQLiteTable*>(new MaterialChanges); });
}
