#pragma once
// The sample installation as the program folder, and a catalogue database whose tables of the catalogue
// table classes are created and filled from its files.

#include <filesystem>
#include <memory>

#include "DatabaseFixture.h"
#include "database/FittingsTables.h"
#include "database/FrontInsertables.h"
#include "database/Frontbefestigungen.h"
#include "database/Griffe.h"
#include "database/Kanten.h"
#include "database/SQLTableList.h"
#include "database/Suppliers.h"
#include "fittings/services/Auszuege.h"

class CatalogueFixture : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        std::filesystem::copy(SourceDir() / "data", programDir(), std::filesystem::copy_options::recursive);
        SQLiteDB::SetTableListFactory([](bool) { return MakeTableList(); });
    }
    void TearDown() override
    {
        SQLiteDB::SetTableListFactory(nullptr);
        DatabaseFixture::TearDown();
    }

    static std::unique_ptr<SQLTableList> MakeTableList()
    {
        auto list = std::make_unique<SQLTableList>();
        list->Append(new Suppliers);
        list->Append(new SymbolTypes);
        list->Append(new FrontInsertables);
        list->Append(new Frontbefestigungen);
        list->Append(new FrontBefestigungBohrbild);
        list->Append(new Griffe);
        list->Append(new GriffLeisten);
        list->Append(new Kanten);
        list->Append(new TuerFuehrungen);
        list->Append(new TuerSchienen);
        list->Append(new Verbinder);
        list->Append(new SQLVerbinderBolzen);
        list->Append(new Zargen);
        list->Append(new Zukaufteile);
        list->Append(new ClassesManagerTable);
        list->Append(new Auszuege);
        return list;
    }

    std::filesystem::path FittingsDir() const { return programDir() / "lindwerk/lw/LW Resources/Fittings"; }
    std::filesystem::path MaterialsDir() const { return programDir() / "lindwerk/lw/LW Resources/Materials"; }
};
