// The drawer-side dialog on the sample catalogue, driven as a user would: a runner narrows the drawer
// profiles and front fixtures, a profile the bottom profiles, backs and front fixtures; what OK stores
// and how a stored combination reopens.

#include <string>

#include <gtest/gtest.h>

#include "RunnerPickerFixture.h"
#include "core/settings/DialogPreferences.h"
#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "database/tables/Auszuege.h"
#include "fittings/hardware/AuszuegeZargeDialog.h"
#include "fittings/hardware/DrawerRunnerPickers.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "fronts/division/FrontNodeCodes.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"

namespace {

using D = AuszuegeZargeDialog;

class DrawerSideDialogTest : public RunnerPickerFixture {
protected:
    // A drawer of the runner type, 100 clear, in a 500 deep unit.
    static void Drawer(D& dialog, char type)
    {
        dialog.SetRunnerType(type);
        dialog.SetClearHeight(100);
        dialog.SetUnitDepth(500);
    }
    static void Pick(ui::Session& s, int16_t item, BeschlaegeListBrowserView& list, const char* orderNumber)
    {
        const int16_t row = list.FindRow(orderNumber, "", BeschlaegeListBrowserView::kIdColumn,
                                         BeschlaegeListBrowserView::kSupplierColumn);
        ASSERT_GE(row, 0) << orderNumber;
        s.select(item, row);
    }
    // Profiles / front fixtures / bottom profiles / backs, each with its selection.
    static std::string Components(D& dialog)
    {
        using L = BeschlaegeListBrowserView*;
        std::string text;
        for (L list : {L(&dialog.Profiles()), L(&dialog.Fronts()), L(&dialog.Bottoms()), L(&dialog.Backs())})
            text += (text.empty() ? "" : " / ") + Column(*list) + " [" + list->GetSelectedId().bytes() + "]";
        return text;
    }
};

TEST_F(DrawerSideDialogTest, ARunnerAndAProfileNarrowTheListsAndOkStoresTheFourComponents)
{
    D dialog(&fUnit, kCodeDRWZ, nullptr);
    Drawer(dialog, 'U');
    driver().expect("AuszuegeZargeDialog", [&](ui::Session& s) {
        EXPECT_EQ("Sliders...", s.title().bytes());
        EXPECT_EQ("All Suppliers", s.text(D::kSupplierPopup).bytes());
        EXPECT_EQ(" [] /  [] /  [] /  []", Components(dialog));
        for (const int16_t item : {D::kRemove, D::kProfileList, D::kFrontList, D::kBottomList, D::kBackList})
            EXPECT_FALSE(s.enabled(item)) << item;
        Pick(s, D::kList, dialog.GetListView(), "NB-SL450");
        EXPECT_EQ("NB-DP140|NB-DP90 [] /  [] /  [] /  []", Components(dialog)) << "two profiles, none chosen";
        EXPECT_TRUE(s.enabled(D::kProfileList));
        EXPECT_FALSE(s.enabled(D::kFrontList));
        Pick(s, D::kProfileList, dialog.Profiles(), "NB-DP90");
        EXPECT_EQ("NB-DP140|NB-DP90 [NB-DP90] / NB-FF100 [] / NB-BP16|NB-BP19 [] / NB-RW90|NB-RW140 []",
                  Components(dialog));
        for (const int16_t item : {D::kRemove, D::kFrontList, D::kBottomList, D::kBackList})
            EXPECT_TRUE(s.enabled(item)) << item;
        Pick(s, D::kFrontList, dialog.Fronts(), "NB-FF100");
        Pick(s, D::kBottomList, dialog.Bottoms(), "NB-BP19");
        Pick(s, D::kBackList, dialog.Backs(), "NB-RW90");
        s.ok();
    });
    ASSERT_TRUE(dialog.Run());
    const FittingRecord* r = dialog.GetResultRecord();
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(1, Runners());
    EXPECT_EQ("SL-450", r->GetArticleId().bytes());
    EXPECT_EQ(270, dialog.GetMinLength());
    EXPECT_EQ(650, dialog.GetMaxLength());
    const struct {
        const char* what;
        TXString value;
        const char* expected;
    } fields[] = {
        {"profile", r->GetProfileId(), "DP-90"},          {"profile no.", r->GetAccessoryOrderNumber4(), "NB-DP90"},
        {"bottom", r->GetFirstAccessoryId(), "BP-19"},    {"bottom no.", r->GetAccessoryOrderNumber1(), "NB-BP19"},
        {"back", r->GetThirdAccessoryId(), "RW-90"},      {"back no.", r->GetAccessoryOrderNumber3(), "NB-RW90"},
        {"front", r->GetSecondAccessoryId(), "FF-100"},   {"front no.", r->GetAccessoryOrderNumber2(), "NB-FF100"},
        {"pattern", r->GetT1(), "B32-2"},                 {"description", r->GetDescription(), "Drawer side 90"},
    };
    for (const auto& f : fields)
        EXPECT_EQ(f.expected, std::string(f.value.bytes())) << f.what;

    // Reopened, the stored combination is shown and selected, on the runner's supplier.
    D again(&fUnit, kCodeDRWZ, nullptr);
    Drawer(again, 'U');
    driver().expect("AuszuegeZargeDialog", [&](ui::Session& s) {
        EXPECT_EQ("Nordbeschlag", s.text(D::kSupplierPopup).bytes());
        EXPECT_EQ("NB-SL450", std::string(again.GetListView().GetSelectedId().bytes()));
        EXPECT_EQ("NB-DP140|NB-DP90 [NB-DP90] / NB-FF100 [NB-FF100] / NB-BP16|NB-BP19 [NB-BP19] / "
                  "NB-RW90|NB-RW140 [NB-RW90]",
                  Components(again));
        // Back on "All Suppliers", the components still come from the runner's supplier.
        s.select(D::kSupplierPopup, 0);
        EXPECT_EQ("NB-DP140|NB-DP90 [NB-DP90] / NB-FF100 [NB-FF100] / NB-BP16|NB-BP19 [NB-BP19] / "
                  "NB-RW90|NB-RW140 [NB-RW90]",
                  Components(again));
        s.ok();
    });
    ASSERT_TRUE(again.Run());
    EXPECT_EQ(1, Runners()) << "two OKs, one record";
}

TEST_F(DrawerSideDialogTest, ASingleProfileIsChosenAndARunnerWithoutOneCannotBeStored)
{
    D dialog(&fUnit, kCodeDRWZ, nullptr);
    Drawer(dialog, 'Z');
    driver().expect("AuszuegeZargeDialog", [&](ui::Session& s) {
        EXPECT_EQ("HS-SLZ350|NB-SLZ450", Column(dialog.GetListView()));
        Pick(s, D::kList, dialog.GetListView(), "NB-SLZ450");
        EXPECT_EQ("NB-DP140 [NB-DP140] / NB-FF100 [] / NB-BP16|NB-BP19 [] / NB-RW90|NB-RW140 []", Components(dialog));
        // A runner whose group takes no profile empties all four lists.
        Pick(s, D::kList, dialog.GetListView(), "HS-SLZ350");
        EXPECT_EQ(" [] /  [] /  [] /  []", Components(dialog));
        s.ok();
        EXPECT_FALSE(s.ended()) << "a runner without a profile";
        s.click(D::kRemove);
        s.ok();
    });
    ASSERT_TRUE(dialog.Run());
    ASSERT_EQ(1u, alerts().Records().size());
    EXPECT_EQ("Please select a combination of a slider and a drawer profile.", alerts().Records().front().text.bytes());
    EXPECT_EQ(0, Runners());
    EXPECT_EQ(nullptr, dialog.GetResultRecord());
}

TEST_F(DrawerSideDialogTest, AStoredRunnerWithoutProfileOpensWithTheProfileListsEmptyAndCancelKeepsIt)
{
    FittingRecord stored;
    stored.SetFromCatalogue("SL-Z450", kCodeDRWZ, -1, ' ', D::kRunnerKind, "NB-SLZ450", "Nordbeschlag");
    Fittings().AddUnique(nullptr, stored);
    D dialog(&fUnit, kCodeDRWZ, nullptr);
    Drawer(dialog, 'Z');
    driver().expect("AuszuegeZargeDialog", [&](ui::Session& s) {
        EXPECT_EQ("NB-SLZ450", std::string(dialog.GetListView().GetSelectedId().bytes()));
        EXPECT_EQ("NB-DP140 [] /  [] /  [] /  []", Components(dialog)) << "the single profile is not taken";
        EXPECT_TRUE(s.enabled(D::kRemove));
        s.cancel();
    });
    EXPECT_FALSE(dialog.Run());
    EXPECT_EQ(1, Runners());
    EXPECT_EQ("", std::string(Fittings().GetAt(0)->GetProfileId().bytes()));
    DialogPreferencesReader prefs(D::kPreferenceFile);
    for (const char* prefix : {"A", "SZ", "BP", "RW", "FB"})
        EXPECT_EQ(4 + (prefix[1] ? 0 : 5), prefs.GetInt(TXString(prefix) + "NumColumns", -1)) << prefix;
}

TEST_F(DrawerSideDialogTest, TheFrontEditorsRunnerButtonOpensThePickerOfTheDrawersRunnerKind)
{
    FrontNode drawer;
    drawer.SetId(7);
    drawer.SetOutline(Extended2DPoly(500, 200, 1));
    drawer.SetUpperBoardDimension(19);
    drawer.SetLowerBoardDimension(19);
    const struct {
        const char* runner;
        const char* orderNumber;
        const char* picker;
        const char* listed;
    } cases[] = {
        {"", "", "AuszuegeZargeDialog", "HS-SL500"},  // no runner yet: the side-mounted kind
        {"SL-450", "NB-SL450", "AuszuegeDialog", "NB-SL450"},
        {"SL-Z450", "NB-SLZ450", "AuszuegeZargeDialog", "NB-SLZ450"},  // on the stored runner's supplier
    };
    for (const auto& c : cases) {
        Fittings().RemoveMatching(kCodeDRWZ, -123456, FittingList::kAnySide);
        if (*c.runner) {
            FittingRecord runner;
            runner.SetFromCatalogue(c.runner, kCodeDRWZ, 7, ' ', D::kRunnerKind, c.orderNumber, "Nordbeschlag");
            ASSERT_TRUE(Auszuege().FillFittingRecord(c.runner, c.orderNumber, "Nordbeschlag", &runner));
            Fittings().AddUnique(&drawer, runner);
        }
        driver().expect(c.picker, [&](ui::Session& s) {
            std::string rows;
            for (const auto& row : s.control(D::kList)->rows)
                rows += (rows.empty() ? "" : "|") + std::string(row.cells.at(1).text.bytes());
            EXPECT_EQ(c.listed, rows) << c.runner;
            s.cancel();
        });
        EXPECT_FALSE(PickDrawerRunner(&fUnit, &drawer, 600)) << c.runner;
    }
    // The drawer side loses the lower board, and the upper one below a top board.
    EXPECT_EQ(200, DrawerOpeningHeight(drawer));
    EXPECT_EQ(162, DrawerSideClearHeight(&fUnit, drawer, 200));
}

}  // namespace
