/*
 * Builds the finished top and bottom covers of a cabinet unit into an empty container and reads
 * the drawn pieces back through their cutting list records. Switches and sizes go in through the
 * unit and its models, BuildCovers draws from them, and Pieces returns what was drawn. The
 * bounding cubes then show how far each cover runs past the carcass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BoardPartFixture.h"
#include "model/unit/TopModel.h"
#include "geometry/Extended2DPoly.h"
#include "model/records/DediroVedodir.h"
#include "model/unit/FillingsModel.h"

namespace {

class TopCoverBuildTest : public BoardPartFixture {
protected:
    // Turns a class entry into the name the host gives it, which can be compared with the class
    // name of a drawn piece.
    static std::string ClassOfEntry(int32_t entry)
    {
        return Host().Classes().GetClassName(DediroVedodir::Instance()->GetClassID(entry, false)).bytes();
    }
};

TEST_F(TopCoverBuildTest, EachCoverIsBuiltOnlyWithItsSwitch)
{
    CabinetUnit unit;
    Extended2DPoly outline = FrontOutline(unit);
    unit.SetHasCover(false);
    unit.SetBottomOverhangLeft(30);
    unit.SetBottomCoverThickness(22);
    const CADObject cabinet = NewCabinet();
    unit.GetTopModel()->BuildCovers(&outline, cabinet);
    EXPECT_EQ(0, cabinet.CountMembers()) << "bottom values alone build nothing";

    unit.SetHasBottomCover(true);
    unit.GetTopModel()->BuildCovers(&outline, cabinet);
    std::vector<Drawn> pieces = Pieces(cabinet);
    ASSERT_EQ(1u, pieces.size());
    EXPECT_EQ(29, pieces[0].record.GetPartType());
    EXPECT_EQ(ClassOfEntry(47), pieces[0].className);
    WorldCube c = pieces[0].record.GetBoundingCube();
    EXPECT_NEAR(-30, c.minX, 1e-6);
    EXPECT_NEAR(22, c.maxY - c.minY, 1e-6);

    // The container is reused, so the bottom cover has to go before the top cover can be counted
    // alone.
    CADObject(cabinet).DeleteMembers();
    unit.SetHasBottomCover(false);
    unit.SetHasCover(true);
    unit.GetTopModel()->BuildCovers(&outline, cabinet);
    pieces = Pieces(cabinet);
    ASSERT_EQ(1u, pieces.size());
    EXPECT_EQ(6, pieces[0].record.GetPartType());
    EXPECT_EQ(ClassOfEntry(20), pieces[0].className);
    c = pieces[0].record.GetBoundingCube();
    // No top overhang was set, so the default 50 applies at both ends: 0 - 50 = -50 and 600 + 50 =
    // 650.
    EXPECT_NEAR(-50, c.minX, 1e-6);
    EXPECT_NEAR(650, c.maxX, 1e-6);
}

TEST_F(TopCoverBuildTest, AMitredDoublePanelSetsTheLeftExtension)
{
    CabinetUnit unit;
    Extended2DPoly outline = FrontOutline(unit);
    unit.SetHasCover(true);
    unit.SetTopOverhangLeft(80);
    FillingsRecord& fillings = *unit.GetFillingsModel()->GetRecord();
    fillings.SetDoppelseiteLinks(1);
    fillings.SetDLGehrung(1);
    fillings.SetDSstaerkeL(25);
    const CADObject cabinet = NewCabinet();
    unit.GetTopModel()->BuildCovers(&outline, cabinet);
    const std::vector<Drawn> pieces = Pieces(cabinet);
    ASSERT_EQ(1u, pieces.size());
    const WorldCube c = pieces[0].record.GetBoundingCube();
    // With the overhang of 80 the edge would lie at -80. The mitre replaces it by the panel's 25,
    // while the right end keeps its default 50.
    EXPECT_NEAR(-25, c.minX, 1e-6) << "the double panel's thickness, not the overhang";
    EXPECT_NEAR(650, c.maxX, 1e-6);
}

}  // namespace
