#pragma once
// The sample installation as the program folder, its catalogue database made and filled; the full
// edition only (the catalogue-only edition creates the tables empty).

#include "DialogsFixture.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"

class SampleCatalogueFixture : public DialogsFixture {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(programDir());
        std::filesystem::copy(SourceDir() / "data", programDir(), std::filesystem::copy_options::recursive);
        DialogsFixture::SetUp();
        ResetSQLTableClasses();
        if (CatalogueOnlyEdition == 1)
            GTEST_SKIP() << "the catalogue-only edition creates the tables empty";
        SQLiteDB::Instance();
    }
    void TearDown() override
    {
        DestroyAllSingletons();
        ResetSQLTableClasses();
        DialogsFixture::TearDown();
    }
};
