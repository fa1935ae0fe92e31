// The plinth dialog on a unit: the corner rules of the plinth page, the plan's clicks, the kick panel,
// notches and the grid check, OK and Cancel, presets and the document preset variant; the fittings page's
// groove and pins.

#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "model/unit/FittingList.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/NativePath.h"
#include "unitdialogs/plinth/PlinthDialogLW.h"
#include "unitdialogs/plinth/PlinthFittingsTab.h"
#include "model/unit/PlinthModel.h"
#include "unitdialogs/plinth/PlinthPlinthTab.h"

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
    // The first and last corner and state have their pictures; one past either end has none.
    const struct {
        int corner;
        int16_t state;
        int bitmap;
    } edges[] = {{0, 0, 2059}, {0, 5, 2062}, {3, 0, 1814}, {3, 5, 1813}, {1, 3, 2048},
                 {-1, 0, 0},   {4, 0, 0},    {0, -1, 0},   {3, 6, 0}};
    for (const auto& e : edges)
        EXPECT_EQ(e.bitmap, Tab::CornerBitmap(e.corner, e.state)) << e.corner << " " << e.state;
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

TEST_F(PlinthDialogTest, ThePagesAreTitledPlinthAndFittings)
{
    CabinetUnit unit(false);
    driver().expect("#11233", [&](Session& s) {
        std::string titles;
        for (const auto& e : s.control(PlinthDialogLW::kTabs)->entries)
            titles += e.text.bytes() + "|";
        EXPECT_EQ("Plinth|Fittings|", titles);
        s.cancel();
    });
    EXPECT_FALSE(RunPlinthDialog(unit, nullptr));
}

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

TEST_F(PlinthDialogTest, KickPanelNotchesAndGridFollowTheSidesToTheFloor)
{
    CabinetUnit unit(false);
    FourPieces(unit);
    unit.SetCornerKindBottomLeft('S');
    unit.SetCornerKindBottomRight('S');
    unit.SetHasSidesToBottom(true);
    unit.SetHasHoleRow32(true);
    unit.SetHasPlinthHoleRow(true);
    unit.SetGridStartOffset(9.5);
    unit.SetBottomBoardThickness(19);
    Extended2DPoly outline(600, 560, 1);
    ASSERT_TRUE(outline.IsRectangular());
    driver().expect("#11233", [&](Session& s) {
        PlinthPlinthTab& page = *Dialog(s).GetPlinthPage();
        // 19 / 2 + 100 - 9.5 = 100 misses the 32 grid by 4: the lower correction gives 96.
        EXPECT_FALSE(page.GridCheck());
        driver().expect("CErrorRasterBodenUnten", [](Session& e) {
            EXPECT_EQ(e.text(7076), "Move board 28 upward");
            e.click(7077);
            e.ok();
        });
        s.click(Tab::kGridWarning);
        EXPECT_EQ("96", s.text(Tab::kHeight));
        EXPECT_TRUE(page.GridCheck());

        s.click(Tab::kFullKickPicture);
        EXPECT_EQ(1, s.checked(Tab::kFullKick));
        EXPECT_EQ(5, page.GetCorner(Tab::kFL));
        EXPECT_EQ(5, page.GetCorner(Tab::kFR));
        EXPECT_FALSE(s.enabled(Tab::kSetbackFront));
        // A notch depth without a height is no notch.
        s.set(Tab::kNotchFrontDepth, "15").set(Tab::kNotchFrontHeight, "0");
        s.set(Tab::kNotchBackDepth, "20").set(Tab::kNotchBackHeight, "30");
        s.ok();
    });
    EXPECT_TRUE(RunPlinthDialog(unit, &outline));
    EXPECT_TRUE(unit.HasPlinthOverSides());
    EXPECT_EQ(96.0, unit.GetPlinthHeight());
    EXPECT_EQ(0.0, unit.GetPlinthNotchFront());
    EXPECT_EQ(20.0, unit.GetPlinthNotchBack());
    EXPECT_EQ(30.0, unit.GetPlinthNotchBackHeight());

    driver().expect("#11233", [&](Session& s) {
        s.click(Tab::kSidesToFloor);
        for (int id : {Tab::kFullKick, Tab::kNoFullKick, Tab::kNotchBackDepth})
            EXPECT_FALSE(s.enabled(id)) << id;
        EXPECT_EQ(1, s.checked(Tab::kNoFullKick));
        EXPECT_TRUE(Dialog(s).GetPlinthPage()->GridCheck()) << "no grid without sides to the floor";
        s.ok();
    });
    EXPECT_TRUE(RunPlinthDialog(unit, &outline));
    EXPECT_FALSE(unit.HasSidesToBottom());
    EXPECT_FALSE(unit.HasPlinthOverSides());
    EXPECT_EQ(0.0, unit.GetPlinthNotchBack());
    EXPECT_EQ(0.0, unit.GetPlinthNotchBackHeight());
}

TEST_F(PlinthDialogTest, NegativeSetbacksAndGapsAreShownAndKeptOnOk)
{
    // A plinth standing out in front of the case (a negative set-back) must survive an OK on the page.
    CabinetUnit unit(false);
    FourPieces(unit);
    unit.SetPlinthSetbackFront(-10);
    unit.SetPlinthSetbackLeft(-5);
    unit.SetPlinthSetbackRight(0);
    unit.SetPlinthSetbackBack(20);
    unit.SetPlinthGapBottom(-3);
    driver().expect("#11233", [&](Session& s) {
        EXPECT_EQ("-10", s.text(Tab::kSetbackFront));
        EXPECT_EQ("-5", s.text(Tab::kSetbackLeft));
        EXPECT_EQ("0", s.text(Tab::kSetbackRight));
        EXPECT_EQ("20", s.text(Tab::kSetbackBack));
        EXPECT_EQ("-3", s.text(Tab::kGapBottom));
        s.ok();
    });
    EXPECT_TRUE(RunPlinthDialog(unit, nullptr));
    EXPECT_EQ(-10.0, unit.GetPlinthSetbackFront());
    EXPECT_EQ(-5.0, unit.GetPlinthSetbackLeft());
    EXPECT_EQ(20.0, unit.GetPlinthSetbackBack());
    EXPECT_EQ(-3.0, unit.GetPlinthGapBottom());
}

TEST_F(PlinthDialogTest, SidesToTheFloorNeedBothBottomCornersStraight)
{
    CabinetUnit unit(false);
    FourPieces(unit);
    unit.SetCornerKindBottomLeft('G');
    unit.SetCornerKindBottomRight('S');
    unit.SetHasSidesToBottom(true);
    driver().expect("#11233", [&](Session& s) {
        EXPECT_FALSE(Dialog(s).IsSidesToFloor());
        EXPECT_TRUE(Dialog(s).GetPlinthPage()->IsSidesToFloorUnavailable());
        s.click(Tab::kSidesToFloor);
        EXPECT_FALSE(Dialog(s).IsSidesToFloor()) << "the picture cannot be clicked";
        s.cancel();
    });
    RunPlinthDialog(unit, nullptr);
}

TEST_F(PlinthDialogTest, HasPlinthWithoutPieces)
{
    CabinetUnit unit(false);
    FourPieces(unit);
    for (auto set : {&CabinetUnit::SetHasPlinthBuildFront, &CabinetUnit::SetHasPlinthBuildBack,
                     &CabinetUnit::SetHasPlinthBuildLeft, &CabinetUnit::SetHasPlinthBuildRight})
        (unit.*set)(false);
    unit.SetCornerKindBottomLeft('S');
    unit.SetCornerKindBottomRight('S');
    const struct {
        bool sides;
        double height;
        int16_t supports;
        bool leveller;
        bool expected;
    } cases[] = {{false, 100, 0, false, false}, {true, 100, 0, false, true}, {true, 0, 0, false, false},
                 {false, 100, 2, false, true},  {false, 100, 0, true, true}};
    for (const auto& c : cases) {
        unit.SetHasSidesToBottom(c.sides);
        unit.SetPlinthHeight(c.height);
        unit.SetPlinthCentreCount(c.supports);
        unit.GetFittings()->GetList().Clear();
        if (c.leveller) {
            FittingRecord leveller;
            leveller.SetFromCatalogue("LV-100", kPlin, -6, ' ', 20, "", "");
            unit.GetFittings()->GetList().Add(leveller);
        }
        driver().expect("#11233", [&](Session& s) {
            EXPECT_EQ(c.expected, Dialog(s).HasPlinth()) << c.sides << " " << c.height << " " << c.supports;
            s.cancel();
        });
        RunPlinthDialog(unit, nullptr);
    }
}

TEST_F(PlinthDialogTest, PresetsSetThePopupBackOnAChangeAndReadOneThicknessForAll)
{
    WriteFileBytes(Favorites() / "Plinths" / "Thick.txt", "Plattenstaerke:22\r\nHoehe:80\r\n");
    CabinetUnit unit(false);
    FourPieces(unit);
    driver().expect("#11233", [&](Session& s) {
        s.select(PlinthDialogLW::kPresetPopup, "Thick");
        PlinthDialogLW& d = Dialog(s);
        for (double t : {d.GetFrontThickness(), d.GetBackThickness(), d.GetLeftThickness(), d.GetRightThickness(),
                         d.GetPlinthPage()->GetCentreThickness()})
            EXPECT_EQ(22.0, t);
        EXPECT_EQ("80", s.text(Tab::kHeight));
        EXPECT_EQ("Thick", s.text(PlinthDialogLW::kPresetPopup));
        s.click(Tab::kPieceBack);
        EXPECT_EQ(0, s.selected(PlinthDialogLW::kPresetPopup)) << "a change selects 'None'";
        s.cancel();
    });
    RunPlinthDialog(unit, nullptr);
}

TEST_F(PlinthDialogTest, DocumentPresetLocksTheDialogAndTheVariantWritesOnlyItsFile)
{
    WriteFileBytes(Favorites() / "Plinth.txt", "Hoehe:70\r\n");
    WriteFileBytes(Favorites() / "Plinths" / "Default Favorite.txt", "Hoehe:55\r\n");
    DocumentPrefData prefs;
    prefs.SetSwitch(DocumentPrefData::kPlinths, true);
    prefs.SetName(DocumentPrefData::kPlinths, "Default Favorite");
    prefs.CreateInDocument();

    CabinetUnit unit(false);
    FourPieces(unit);
    unit.SetPlinthUsesDocumentDefaults(true);
    driver().expect("#11233", [&](Session& s) {
        EXPECT_EQ(1, s.checked(PlinthDialogLW::kUseDocumentPreset));
        EXPECT_FALSE(s.enabled(PlinthDialogLW::kPresetPopup));
        EXPECT_FALSE(s.enabled(PlinthDialogLW::kPresetSave));
        EXPECT_EQ("70", s.text(Tab::kHeight)) << "the default favourite is Plinth.txt";
        for (int id : {int(Tab::kHeight), int(Tab::kSetbackLeft), int(Tab::kCentreCount)})
            EXPECT_FALSE(s.enabled(id)) << id;
        s.tab(PlinthDialogLW::kTabs, 1);
        EXPECT_FALSE(s.enabled(Fit::kLegs));
        s.cancel();
    });
    RunPlinthDialog(unit, nullptr);
    EXPECT_EQ(100.0, unit.GetPlinthHeight());

    const std::filesystem::path kick = Favorites() / "Plinths" / "Kick.txt";
    WriteFileBytes(kick, "Hoehe:90\r\n");
    driver().expect("#11233", [&](Session& s) {
        EXPECT_FALSE(s.visible(PlinthDialogLW::kPresetSave));
        EXPECT_FALSE(s.visible(PlinthDialogLW::kUseDocumentPreset));
        EXPECT_EQ("90", s.text(Tab::kHeight));
        EXPECT_EQ("Kick", s.text(PlinthDialogLW::kPresetPopup).bytes());
        s.set(Tab::kHeight, "110");
        s.set(Tab::kSetbackLeft, "3");
        EXPECT_EQ("Kick", s.text(PlinthDialogLW::kPresetPopup).bytes()) << "a change keeps the preset's name";
        EXPECT_FALSE(s.enabled(PlinthDialogLW::kPresetPopup));
        s.cancel();
    });
    EXPECT_FALSE(RunPlinthDocPrefDialog("Kick"));
    EXPECT_EQ("Hoehe:90\r\n", ReadFileBytes(kick));
    driver().expect("#11233", [&](Session& s) {
        s.set(Tab::kHeight, "110");
        s.ok();
    });
    EXPECT_TRUE(RunPlinthDocPrefDialog("Kick"));
    EXPECT_NE(std::string::npos, ReadFileBytes(kick).find("Hoehe:110"));
    // The name is cut to what a preset name may hold.
    PlinthDialogLWDocPref longName(nullptr, nullptr, TXString(std::string(300, 'x').c_str()), &unit);
    EXPECT_EQ(255u, longName.GetPresetName().bytes().size());
}

TEST_F(PlinthDialogTest, GrooveCyclesAndPinsGoWhereTheyNoLongerFit)
{
    CabinetUnit unit(false);
    FourPieces(unit);
    unit.SetCornerKindBottomLeft('S');
    unit.SetCornerKindBottomRight('S');
    unit.SetHasSidesToBottom(true);
    AddPin(unit, 'i');
    AddPin(unit, 'f');
    FittingList& list = unit.GetFittings()->GetList();
    driver().expect("#11233", [&](Session& s) {
        PlinthFittingsTab& fittings = *Dialog(s).GetFittingsPage();
        // All four corners mitred: no corner pins.
        s.tab(PlinthDialogLW::kTabs, 1);
        EXPECT_FALSE(s.enabled(Fit::kCornerPins));
        EXPECT_TRUE(s.enabled(Fit::kSidePins));
        EXPECT_EQ(0, list.CountMatching(kPlin, -6, 'i'));
        EXPECT_EQ(1, list.CountMatching(kPlin, -6, 'f'));
        std::string states;
        for (int i = 0; i < 4; ++i) {
            states += std::to_string(fittings.GetGrooveState());
            EXPECT_EQ(fittings.GetGrooveState() != Fit::kNoGroove, s.enabled(Fit::kGrooveDepth));
            s.click(Fit::kGroovePicture);
        }
        EXPECT_EQ("2012", states) << "none, groove, inset, none";
        s.click(Fit::kGroovePicture);
        EXPECT_EQ(Fit::kInsetGroove, fittings.GetGrooveState());
        EXPECT_TRUE(s.visible(Fit::kInsetDistance));
        // The sides no longer reach the floor: the side pins go as the fittings page shows again.
        s.tab(PlinthDialogLW::kTabs, 0);
        s.click(Tab::kSidesToFloor);
        s.tab(PlinthDialogLW::kTabs, 1);
        EXPECT_EQ(0, list.CountMatching(kPlin, -6, 'f'));
        EXPECT_FALSE(s.enabled(Fit::kSidePins));
        s.ok();
    });
    EXPECT_TRUE(RunPlinthDialog(unit, nullptr));
    ASSERT_TRUE(unit.GetPlinthModel());
    EXPECT_TRUE(unit.GetPlinthModel()->GetRecord()->FrontHasGroove());
    EXPECT_TRUE(unit.GetPlinthModel()->GetRecord()->IsFrontGrooveInset());
}

}  // namespace
