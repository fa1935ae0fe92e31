#include "materials/MaterialTableRows.h"

#include "database/SQLTableList.h"
#include "model/Belaege.h"
#include "model/Beschichtungen.h"
#include "model/Platten.h"
#include "database/MaterialChanges.h"

void RegisterMaterialTableClasses()
{
    RegisterSQLTableClass("boards", [] { return static_cast<SQLiteTable*>(new Platten); });
    RegisterSQLTableClass("coverings", [] { return static_cast<SQLiteTable*>(new Belaege); });
    RegisterSQLTableClass("finishings", [] { return static_cast<SQLiteTable*>(new Beschichtungen); });
    RegisterSQLTableClass("materials_changes", [] { return static_cast<SQLiteTable*>(new MaterialChanges); });
}
