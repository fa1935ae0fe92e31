#pragma once
// The sample installation as the program folder, and a catalogue database whose tables of the catalogue
// table classes (those the table lists hold) are created and filled from its files.

#include <filesystem>
#include <memory>

#include "DatabaseFixture.h"
#include "database/tables/FittingsTables.h"
#include "database/tables/FrontInsertables.h"
#include "database/tables/Frontbefestigungen.h"
#include "database/tables/Griffe.h"
#include "database/tables/Kanten.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/Suppliers.h"
#include "database/tables/Auszuege.h"
#include "materials/MaterialTableRows.h"

class CatalogueFixture : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        std::filesystem::copy(SourceDir() / "data", programDir(), std::filesystem::copy_options::recursive);
        ResetSQLTableClasses();
    }

    std::filesystem::path FittingsDir() const { return programDir() / "lindwerk/lw/LW Resources/Fittings"; }
    std::filesystem::path MaterialsDir() const { return programDir() / "lindwerk/lw/LW Resources/Materials"; }
};

// The catalogue with the board, covering and finish tables registered, created and filled. Only the full
// edition fills them from the sample files: the catalogue-only edition skips the test.
class MaterialTablesFixture : public CatalogueFixture {
protected:
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        if (CatalogueOnlyEdition == 1)
            GTEST_SKIP() << "the catalogue-only edition creates the tables empty";
        RegisterMaterialTableClasses();
        db();
    }
};
