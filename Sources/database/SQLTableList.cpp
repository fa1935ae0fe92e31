#include "database/SQLTableList.h"

#include "database/ImportedTables.h"

SQLTableList::SQLTableList() { Append(new ImportedTables); }

SQLTableList::~SQLTableList() = default;

void SQLTableList::Append(SQLiteTable* table)
{
    if (table)
        fTables.emplace_back(table);
}

void SQLTableList::CreateMissingTables()
{
    for (const auto& table : fTables) {
        if (!table->Exists())
            table->CreateFromSpec();
    }
}

size_t SQLTableList::CopyAllFromLastVersion(const TXString& attachName)
{
    for (const auto& table : fTables)
        table->CopyFromLastVersion(attachName);
    return fTables.size();
}
