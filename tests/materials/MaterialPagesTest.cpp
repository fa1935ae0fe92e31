// The texture, hatch and production pages of a unit's material dialog on the sample catalogue, and the
// dialog on a material favourite of the document presets.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "DialogsFixture.h"
#include "ui/DialogTemplate.h"
#include "core/Singleton.h"
#include "database/SQLTableList.h"
#include "database/SQLiteDB.h"
#include "materials/MatTexturTab.h"
#include "materials/MaterialDialogLW.h"
#include "materials/MaterialManager.h"
#include "materials/MaterialTableRows.h"
#include "model/services/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostResources.h"

using namespace ui;
namespace fs = std::filesystem;

namespace {

class MaterialPagesTest : public DialogsFixture {
protected:
    void SetUp() override
    {
        DialogsFixture::SetUp();
        if (CatalogueOnlyEdition == 1)
            GTEST_SKIP() << "the catalogue-only edition creates the tables empty";
        ResetSingletonRegistry();
        fs::copy(SourceDir() / "data", programDir(), fs::copy_options::recursive);
        for (const TXString& name : SQLAllTablesList::TableNames())
            RegisterSQLTableClass(name, nullptr);
        ResetSQLTableClasses();
        RegisterMaterialTableClasses();
        SQLiteDB::Instance();
        fUnit = std::make_unique<CabinetUnit>(false);
    }
    void TearDown() override
    {
        fUnit.reset();
        DestroyAllSingletons();
        ResetSQLTableClasses();
        DialogsFixture::TearDown();
    }
    static std::vector<std::string> Entries(Session& s, int popup)
    {
        std::vector<std::string> entries;
        for (const auto& entry : s.control(popup)->entries)
            entries.push_back(entry.text.bytes());
        return entries;
    }
    void RunDialog(const std::function<void(Session&, MaterialDialogLW&)>& act)
    {
        MaterialDialogLW dialog(nullptr, nullptr, fUnit.get(), ConstructionGroupRef(-1), ConstructionGroupRef(-1), 0);
        driver().expect("MaterialDialogLW", [&](Session& s) { act(s, dialog); });
        dialog.DoModal();
    }
    std::unique_ptr<CabinetUnit> fUnit;
};

TEST_F(MaterialPagesTest, Smoke)
{
    for (int id : {11222, 11223, 11226, 11224}) {
        ui::DialogTemplate t;
        std::string e;
        EXPECT_TRUE(ui::LoadDialogTemplate(id, t, &e)) << id << e;
    }
    RunDialog([&](Session& s, MaterialDialogLW&) {
        s.tab(9898, 1);
        EXPECT_TRUE(s.control(6537));
        s.cancel();
    });
}

}  // namespace
