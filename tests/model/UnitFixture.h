#pragma once
// A command run in which cabinet units can be built: program folders, the settings every colour table
// reads, and a plug-in object type for cabinet objects.

#include <filesystem>

#include "HostFixture.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/catalogue/FittingTypeTables.h"
#include "database/tables/SQLTableList.h"
#include "host/document/HostDrawing.h"
#include "model/unit/FittingList.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/MaterialManager.h"
#include "model/materials/MaterialTemplate.h"
#include "model/unit/CabinetUnit.h"

class UnitFixture : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        WriteFileBytes(Configurations() / "Miscellaneous.txt", "# settings\r\n");
        WriteFileBytes(Resources() / "Favorites" / "Material.txt", "# favourites\r\n");
        WriteFileBytes(Resources() / "Favorites" / "FrontDesign.txt", "# front design\r\n");
    }
    void TearDown() override
    {
        ResetSQLTableClasses();
        ReleaseProgramFolders();
        DestroyAllSingletons();
        HostFixture::TearDown();
    }
    std::filesystem::path Resources() const { return userDir() / "lw" / "LW Resources"; }
    std::filesystem::path Configurations() const { return Resources() / "Configurations"; }
    // Entries read from a material file or an object count as filled; a new unit's are not yet.
    static void MarkMaterialsFilled(CabinetUnit& unit)
    {
        for (int16_t kind = 0; kind <= 71; ++kind)
            if (MaterialTemplate* entry = unit.GetMaterialManager()->GetEntry(kind))
                entry->SetComponentCode(0);
    }
    // No fittings catalogue: reading a unit's fittings looks nothing up.
    static void WithoutFittingsCatalogue()
    {
        for (int32_t kind = 0; kind <= 42; ++kind)
            RegisterSQLTableClass(GetFittingTypeTableName(kind), nullptr);
    }
    // The carcass corners' connector letters as every reading leaves them (directions, not the
    // inside/outside setting a new unit starts with), so that a written unit equals its read copy.
    static void SetCornerDirectionsAsRead(CabinetUnit& unit) { unit.GetFittings()->AdjustCornerConnectorDirections(unit); }
    CADObject NewCabinet()
    {
        if (!host().drawing().IsPluginTypeRegistered("LW Cabinet"))
            host().drawing().RegisterPluginType("LW Cabinet", {}, nullptr);
        return CADObject(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
    }
};
