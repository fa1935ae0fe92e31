#pragma once
// Dialog tests on the sample installation's catalogue: the tools' events and the accessory dialogs read
// its tables (outside a command frame the catalogue is empty).

#include "DialogsFixture.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"

class SampleCatalogueFixture : public DialogsFixture {
protected:
    void SetUp() override
    {
        DialogsFixture::SetUp();
        env().programFolder = (SourceDir() / "data").string() + "/";
        ResetSingletonRegistry();
        for (const TXString& name : SQLAllTablesList::TableNames())
            RegisterSQLTableClass(name, nullptr);
    }
    void TearDown() override
    {
        DestroyAllSingletons();
        ResetSQLTableClasses();
        DialogsFixture::TearDown();
    }
};
