#pragma once
// The dialogs fixture over the sample installation's catalogue: the program folder is the sample data,
// the material tables are registered and the catalogue database is open.

#include <filesystem>

#include "DialogsFixture.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "materials/MaterialTableRows.h"

class SampleCatalogueFixture : public DialogsFixture {
protected:
    void SetUp() override
    {
        DialogsFixture::SetUp();
        if (CatalogueOnlyEdition == 1)
            GTEST_SKIP() << "the catalogue-only edition creates the tables empty";
        ResetSingletonRegistry();
        std::filesystem::copy(SourceDir() / "data", programDir(), std::filesystem::copy_options::recursive);
        for (const TXString& name : SQLAllTablesList::TableNames())
            RegisterSQLTableClass(name, nullptr);
        ResetSQLTableClasses();
        RegisterMaterialTableClasses();
        SQLiteDB::Instance();
    }
    void TearDown() override
    {
        DestroyAllSingletons();
        ResetSQLTableClasses();
        DialogsFixture::TearDown();
    }
};
