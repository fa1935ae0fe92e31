// The plinth dialog on a unit: the corner rules of the plinth page, the plan's clicks, the kick panel,
// notches and the grid check, OK and Cancel, presets and the document preset variant; the fittings page's
// groove and pins.

#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "cabinet/services/DocumentPrefData.h"
#include "core/FileOperations.h"
#include "core/ProgramFolders.h"
#include "core/Singleton.h"
#include "fittings/FittingList.h"
#include "geometry/Extended2DPoly.h"
#include "model/services/CabinetUnit.h"
#include "sdk/NativePath.h"
#include "unitdialogs/PlinthDialogLW.h"
#include "unitdialogs/PlinthFittingsTab.h"
#include "unitdialogs/PlinthModel.h"
#include "unitdialogs/PlinthPlinthTab.h"

namespace {

using ui::Session;
using Tab = PlinthPlinthTab;
using Fit = PlinthFittingsTab;
constexpr uint32_t kPlin = PlinthModel::kComponentCode;

PlinthDialogLW& Dialog(Session& s) { return *static_cast<PlinthDialogLW*>(CWnd::FromHandlePermanent(&s.dialog())); }

// ---- corner rules (no dialog) ----

TEST(PlinthCornerRulesTest, NormalisingAndCyclingFollowTheBuiltPieces)
{
    // (state, side built, front/back built) -> state
    const struct {
        int16_t state;
        bool side, piece;
        int16_t front, back;
    } cases[] = {
        {1, false, true, 4, 4},  // a side taken off: the front or back piece runs on
        {5, false, true, 5, 5},  {1, false, false, 0, 0},  // neither piece: no corner
        {3, true, true, 4, 3},   // a front corner never keeps 3
        {0, true, true, 1, 1},   {4, true, false, 2, 2},  // only the side: it runs on
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.front, Tab::NormalizeFrontCorner(c.state, c.side, c.piece)) << c.state << c.side << c.piece;
        EXPECT_EQ(c.back, Tab::NormalizeBackCorner(c.state, c.side, c.piece)) << c.state << c.side << c.piece;
    }
    auto cycleFront = [](int16_t s, bool side) { return Tab::NormalizeFrontCorner(Tab::NextCornerState(s), side, true); };
    std::string both, frontOnly;
    for (int16_t s = 1, i = 0; i < 5; ++i)
        both += std::to_string(s = cycleFront(s, true));
    for (int16_t s = 4, i = 0; i < 4; ++i)
        frontOnly += std::to_string(s = cycleFront(s, false));
    EXPECT_EQ("24512", both);
    EXPECT_EQ("5454", frontOnly);
    EXPECT_EQ(0, Tab::CornerBitmap(0, 6));
    EXPECT_EQ(22024, Tab::CornerBitmap(3, 2));
}

class PlinthDialogTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        env().programFolder = (SourceDir() / "data").string() + "/";
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    static std::filesystem::path Favorites() { return NativePath::ToNative(GetFavoritesFilePath(TXString())); }
    // A unit with all four pieces, mitred corners, height 100 and 19 mm boards.
    static void FourPieces(CabinetUnit& unit)
    {
        unit.SetHasPlinthBuildFront(true);
        unit.SetHasPlinthBuildBack(true);
        unit.SetHasPlinthBuildLeft(true);
        unit.SetHasPlinthBuildRight(true);
        for (auto set : {&CabinetUnit::SetPlinthCornerFrontLeft, &CabinetUnit::SetPlinthCornerFrontRight,
                         &CabinetUnit::SetPlinthCornerBackLeft, &CabinetUnit::SetPlinthCornerBackRight})
            (unit.*set)(1);
        unit.SetPlinthHeight(100);
        for (auto set : {&CabinetUnit::SetPlinthThicknessFront, &CabinetUnit::SetPlinthThicknessBack,
                         &CabinetUnit::SetPlinthThicknessLeft, &CabinetUnit::SetPlinthThicknessRight,
                         &CabinetUnit::SetPlinthThicknessCentre})
            (unit.*set)(19);
    }
    static void AddPin(CabinetUnit& unit, char side)
    {
        FittingRecord pin;
        pin.SetFromCatalogue("WP-8x35", kPlin, -6, side, 16, "", "");
        unit.GetFittings()->GetList().Add(pin);
    }
};

TEST_F(PlinthDialogTest, PlanClicksChangePiecesAndCornersAndOnlyOkStoresThem)
{
    CabinetUnit unit(false);
    FourPieces(unit);
    driver().expect("#11233", [&](Session& s) {
        s.click(Tab::kPieceLeft);
        PlinthPlinthTab& page = *Dialog(s).GetPlinthPage();
        EXPECT_FALSE(page.IsLeftBuilt());
        EXPECT_EQ(4, page.GetCorner(Tab::kFL)) << "the front piece runs on";
        EXPECT_EQ(4, page.GetCorner(Tab::kBL));
        s.click(Tab::kCornerFrontRight).click(Tab::kCornerFrontRight);
        EXPECT_EQ(4, page.GetCorner(Tab::kFR)) << "1, 2, then 4: never 3 at the front";
        s.set(Tab::kHeight, "120");
        s.cancel();
    });
    EXPECT_FALSE(RunPlinthDialog(unit, nullptr));
    EXPECT_TRUE(unit.HasPlinthBuildLeft());
    EXPECT_EQ(100.0, unit.GetPlinthHeight());

    driver().expect("#11233", [&](Session& s) {
        s.click(Tab::kPieceRight);
        s.set(Tab::kHeight, "120");
        s.ok();
    });
    EXPECT_TRUE(RunPlinthDialog(unit, nullptr));
    EXPECT_FALSE(unit.HasPlinthBuildRight());
    EXPECT_EQ(4, unit.GetPlinthCornerBackRight());
    EXPECT_EQ(120.0, unit.GetPlinthHeight());
}

}  // namespace
