#include "database/tables/Griffe.h"

#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/catalogue/CatalogueRowData.h"
#include "database/tables/MaterialChanges.h"

namespace {

constexpr int16_t kListHandleTexts = 12022;
// Kind of the change log rows of handles.
constexpr int kHandleChange = 4;

}  // namespace

Griffe::Griffe() : SQLiteSalesTable("handles")
{
    SetDataFileName(GetNameString(kNameHandlesFile));
    SetDataFolder(GetFittingsFilePath(TXString()));
}

void Griffe::SaveHandleRow(const CatalogueRowData& row, MaterialChanges& changes)
{
    const TXString table = QuoteSQLTableName(GetTableName());
    if (table.IsEmpty())
        return;
    TXString sql;
    SQLParams params;
    switch (row.mode) {
    case CatalogueRowData::kInsert:
        changes.RecordChange(row.id, row.oldId, kHandleChange, 0);
        sql = "insert into " + table + " (drillingpattern, id) values(?, ?)";
        params = {row.drillingPattern, row.id};
        break;
    case CatalogueRowData::kUpdate:
        changes.RecordChange(row.id, row.oldId, kHandleChange, 1);
        sql = "update " + table + " set drillingpattern = ?, id = ? where id = ?";
        params = {row.drillingPattern, row.id, row.oldId};
        break;
    case CatalogueRowData::kDelete:
        changes.RecordChange(row.id, row.oldId, kHandleChange, 2);
        sql = "delete from " + table + " where id = ?";
        params = {row.id};
        break;
    default:
        // Cost-only changes concern the price row alone.
        return;
    }
    SQLiteDB::Instance()->Exec(sql, params);
}

GriffLeisten::GriffLeisten() : SQLiteSalesTable("handleprofiles")
{
    SetDataFileName(GetNameString(kNameHandleProfilesFile));
    SetDataFolder(GetFittingsFilePath(TXString()));
}

TXString GetHandleString(int16_t number) { return GetResourceString(kListHandleTexts, number); }
