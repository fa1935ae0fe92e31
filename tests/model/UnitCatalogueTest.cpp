/*
 * Checks how a unit uses the catalogue tables of the fixture, once for fittings and once for
 * boards. Fittings go through a full round trip: one unit writes its records to a cabinet object
 * and a second unit loads them, which is when missing texts are filled in. Boards are exchanged in
 * place, in the material template the unit keeps for a construction group.
 */
#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "model/unit/FittingList.h"
#include "geometry/Extended2DPoly.h"
#include "host/document/HostDrawing.h"
#include "model/unit/MaterialManager.h"
#include "materials/MaterialTableRows.h"
#include "model/materials/MaterialTemplate.h"
#include "hostobjects/objects/CADObject.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/unit/CabinetUnit.h"

namespace {

// The sample catalogue: fittings read from a cabinet object take the catalogue texts they lack; a changed
// thickness picks another board of the group.
class UnitCatalogueTest : public MaterialTablesFixture {};

TEST_F(UnitCatalogueTest, FittingsWithoutCatalogueTextsTakeThemFromTheirTable)
{
    CabinetUnit unit;
    FittingRecord bare, stored, unknown;
    bare.SetFittingKind(23);  // folding tracks
    bare.SetArticleId("FT-2000");
    stored = bare;
    // Same article as the first fitting, so only the supplier tells the two apart after loading.
    stored.SetSupplier("Own stock");
    unknown.SetFittingKind(23);
    unknown.SetArticleId("FT-none");
    for (FittingRecord* f : {&bare, &stored, &unknown})
        unit.GetFittings()->GetList().Add(*f);
    // The drawing may already know the plug-in type, so it is registered only when absent.
    if (!host().drawing().IsPluginTypeRegistered("LW Cabinet"))
        host().drawing().RegisterPluginType("LW Cabinet", {}, nullptr);
    const CADObject cabinet(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
    Extended2DPoly outline;
    outline.SetRectangle(600, 560, 1);
    unit.WriteRecords(&outline, cabinet);

    CabinetUnit read;
    Extended2DPoly readOutline;
    ASSERT_TRUE(read.LoadFromObject(&readOutline, cabinet, false, false));
    FittingList& list = read.GetFittings()->GetList();
    ASSERT_EQ(3, list.CountMatching(0, -123456, '*'));
    const auto texts = [&](const char* article, const char* supplier) {
        for (int16_t i = 0; i < 3; ++i) {
            const FittingRecord* f = list.GetAt(i);
            if (f->GetArticleId() == TXString(article) && f->GetSupplier() == TXString(supplier))
                return std::string(f->GetOrderNumber().c_str());
        }
        // Keeps a record that was not found distinct from one found with an empty order number.
        return std::string("(none)");
    };
    EXPECT_EQ("HS-FT2000", texts("FT-2000", "Holm & Sohn"));
    EXPECT_EQ("", texts("FT-2000", "Own stock")) << "a fitting with a supplier is kept";
    EXPECT_EQ("", texts("FT-none", "")) << "an article the catalogue lacks";
}

TEST_F(UnitCatalogueTest, AChangedThicknessTakesTheBoardOfTheGroupInThatThickness)
{
    CabinetUnit unit;
    MaterialTemplate* side = unit.GetMaterialManager()->GetEntry(0);
    side->SetArticleNo("SP-W19");
    const struct {
        double from, to;
        const char* board;
    } cases[] = {
        {19, 25, "SP-W25"},
        {25, 25, "SP-W25"},  // unchanged thickness: nothing is looked up
        {25, 22, "SP-W25"},  // the group has no board of 22 mm
        {25, 16, "SP-W16"},
    };
    // The cases share one unit and build on each other: SP-W19 becomes SP-W25, stays so twice, and
    // then becomes SP-W16. The last case starts from 25, not 22, because the failed lookup left
    // the board as it was.
    for (const auto& c : cases) {
        unit.UpdateMaterialThickness(c.from, c.to, ConstructionGroupRef(0));
        EXPECT_EQ(std::string(c.board), std::string(side->GetArticleNo())) << c.to;
    }
    unit.UpdateMaterialThickness(16, 25, ConstructionGroupRef(-99, "Custom", false));
    EXPECT_EQ(std::string("SP-W16"), std::string(side->GetArticleNo())) << "a custom group has no entry";
}

}  // namespace
