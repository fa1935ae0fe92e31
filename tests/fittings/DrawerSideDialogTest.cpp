// The drawer-side dialog on the sample catalogue, driven as a user would: a runner narrows the drawer
// profiles and front fixtures, a profile the bottom profiles, backs and front fixtures; what OK stores
// and how a stored combination reopens.

#include <string>

#include <gtest/gtest.h>

#include "RunnerPickerFixture.h"
#include "ItemLayout.h"
#include "ItemOverlaps.h"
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

// Each test registers its session script with driver().expect before the dialog runs, because the
// script plays while Run() or PickDrawerRunner() has the dialog open. Results are read after that
// call returns.
class DrawerSideDialogTest : public RunnerPickerFixture {
protected:
    // A drawer of the runner type, 100 clear, in a 500 deep unit.
    static void Drawer(D& dialog, char type)
    {
        // The type decides which runners are offered: with 'Z' the list holds HS-SLZ350 and
        // NB-SLZ450, while 'U' offers NB-SL450. It is set before Run() so that the lists open with
        // it.
        dialog.SetRunnerType(type);
        dialog.SetClearHeight(100);
        dialog.SetUnitDepth(500);
    }
    // Finds the row by its order number in the view, then selects it through the session, so tests
    // do not depend on the sort order. The item number and the view must belong to the same
    // control.
    static void Pick(ui::Session& s, int16_t item, BeschlaegeListBrowserView& list, const char* orderNumber)
    {
        const int16_t row = list.FindRow(orderNumber, "", BeschlaegeListBrowserView::kIdColumn,
                                         BeschlaegeListBrowserView::kSupplierColumn);
        // A failed ASSERT leaves only this helper, not the calling test, so the script goes on
        // without the selection and later expectations may fail as well.
        ASSERT_GE(row, 0) << orderNumber;
        s.select(item, row);
    }
    // Profiles / front fixtures / bottom profiles / backs, each with its selection.
    static std::string Components(D& dialog)
    {
        using L = BeschlaegeListBrowserView*;
        std::string text;
        // The casts give the braced list one element type, which a range-for over it requires. An
        // empty list without selection adds " []", so four of them read " [] /  [] /  [] /  []",
        // with two spaces after each slash.
        for (L list : {L(&dialog.Profiles()), L(&dialog.Fronts()), L(&dialog.Bottoms()), L(&dialog.Backs())})
            text += (text.empty() ? "" : " / ") + Column(*list) + " [" + list->GetSelectedId().bytes() + "]";
        return text;
    }
};

// Walks the full chain in one session: the runner fills the profiles, the profile fills the other
// three lists, and OK writes all choices into one record. A second dialog on the same unit then
// has to rebuild that state from the record alone.
TEST_F(DrawerSideDialogTest, ARunnerAndAProfileNarrowTheListsAndOkStoresTheFourComponents)
{
    D dialog(&fUnit, kCodeDRWZ, nullptr);
    Drawer(dialog, 'U');
    driver().expect("AuszuegeZargeDialog", [&](ui::Session& s) {
        EXPECT_EQ("Sliders...", s.title().bytes());
        EXPECT_EQ("All Suppliers", s.text(D::kSupplierPopup).bytes());
        EXPECT_EQ(" [] /  [] /  [] /  []", Components(dialog));
        // Without a runner there is nothing to remove and nothing to choose from, so the button
        // and the four component lists start disabled.
        for (const int16_t item : {D::kRemove, D::kProfileList, D::kFrontList, D::kBottomList, D::kBackList})
            EXPECT_FALSE(s.enabled(item)) << item;
        // With two matching profiles the dialog leaves the choice to the user. Until one is chosen
        // the dependent lists stay empty and the front list stays disabled.
        Pick(s, D::kList, dialog.GetListView(), "NB-SL450");
        EXPECT_EQ("NB-DP140|NB-DP90 [] /  [] /  [] /  []", Components(dialog)) << "two profiles, none chosen";
        EXPECT_TRUE(s.enabled(D::kProfileList));
        EXPECT_FALSE(s.enabled(D::kFrontList));
        // Choosing the profile is what fills and enables the other three lists. None of them gets
        // a selection by itself, not even the front list with its single row.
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
    // Profile, bottom, back and front travel inside the runner's record, so four chosen components
    // still count as one stored runner.
    EXPECT_EQ(1, Runners());
    EXPECT_EQ("SL-450", r->GetArticleId().bytes());
    EXPECT_EQ(270, dialog.GetMinLength());
    EXPECT_EQ(650, dialog.GetMaxLength());
    // Shows which slot holds which component: bottom is accessory 1, front accessory 2 and back
    // accessory 3, each with the order number of the same number. The profile has an id field of
    // its own but uses order number 4.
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
    // Nothing is picked in this session before the checks, so each selection seen here was read
    // back from the record the first dialog stored in fUnit.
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
        // OK without a change must update or keep the existing record; adding another would make
        // the count below 2.
        s.ok();
    });
    ASSERT_TRUE(again.Run());
    EXPECT_EQ(1, Runners()) << "two OKs, one record";
}

// Covers the two ends of the profile choice: one match is taken at once, no match blocks OK until
// the runner is removed.
TEST_F(DrawerSideDialogTest, ASingleProfileIsChosenAndARunnerWithoutOneCannotBeStored)
{
    D dialog(&fUnit, kCodeDRWZ, nullptr);
    Drawer(dialog, 'Z');
    driver().expect("AuszuegeZargeDialog", [&](ui::Session& s) {
        // Both suppliers' runners are listed because no record is stored yet, so the dialog has no
        // supplier to narrow to.
        EXPECT_EQ("HS-SLZ350|NB-SLZ450", Column(dialog.GetListView()));
        Pick(s, D::kList, dialog.GetListView(), "NB-SLZ450");
        // Only NB-DP140 fits this runner, so it is selected without a click, and that selection
        // fills the three dependent lists in the same step.
        EXPECT_EQ("NB-DP140 [NB-DP140] / NB-FF100 [] / NB-BP16|NB-BP19 [] / NB-RW90|NB-RW140 []", Components(dialog));
        // A runner whose group takes no profile empties all four lists.
        Pick(s, D::kList, dialog.GetListView(), "HS-SLZ350");
        EXPECT_EQ(" [] /  [] /  [] /  []", Components(dialog));
        // This OK is refused with an alert and the session stays open. Only after Remove has
        // cleared the runner does the second OK end the dialog.
        s.ok();
        EXPECT_FALSE(s.ended()) << "a runner without a profile";
        s.click(D::kRemove);
        s.ok();
    });
    // Run() reports true for an accepted dialog even when nothing was chosen, so a caller has to
    // test GetResultRecord() for null as well.
    ASSERT_TRUE(dialog.Run());
    // Exactly one alert means the second OK raised none. The ASSERT also guards the front() call
    // below against an empty container.
    ASSERT_EQ(1u, alerts().Records().size());
    EXPECT_EQ("Please select a combination of a slider and a drawer profile.", alerts().Records().front().text.bytes());
    EXPECT_EQ(0, Runners());
    EXPECT_EQ(nullptr, dialog.GetResultRecord());
}

TEST_F(DrawerSideDialogTest, AStoredRunnerWithoutProfileOpensWithTheProfileListsEmptyAndCancelKeepsIt)
{
    FittingRecord stored;
    stored.SetFromCatalogue("SL-Z450", kCodeDRWZ, -1, ' ', D::kRunnerKind, "NB-SLZ450", "Nordbeschlag");
    // Puts the runner into the unit's list directly, because the dialog itself refuses to store
    // one without a profile.
    Fittings().AddUnique(nullptr, stored);
    D dialog(&fUnit, kCodeDRWZ, nullptr);
    Drawer(dialog, 'Z');
    driver().expect("AuszuegeZargeDialog", [&](ui::Session& s) {
        EXPECT_EQ("NB-SLZ450", std::string(dialog.GetListView().GetSelectedId().bytes()));
        // Picking this runner by hand selects its single profile, but reopening must not: the
        // dialog would then show a combination that was never stored.
        EXPECT_EQ("NB-DP140 [] /  [] /  [] /  []", Components(dialog)) << "the single profile is not taken";
        EXPECT_TRUE(s.enabled(D::kRemove));
        s.cancel();
    });
    EXPECT_FALSE(dialog.Run());
    EXPECT_EQ(1, Runners());
    EXPECT_EQ("", std::string(Fittings().GetAt(0)->GetProfileId().bytes()));
    // Read after a cancelled run, so the column settings have to be written on Cancel too, not
    // just on OK.
    DialogPreferencesReader prefs(D::kPreferenceFile);
    // For "A" the character at index 1 is the terminating zero, giving 4 + 5 = 9 columns; the
    // two-letter prefixes give 4 + 0 = 4. The default -1 makes a missing entry fail.
    for (const char* prefix : {"A", "SZ", "BP", "RW", "FB"})
        EXPECT_EQ(4 + (prefix[1] ? 0 : 5), prefs.GetInt(TXString(prefix) + "NumColumns", -1)) << prefix;
}

TEST_F(DrawerSideDialogTest, TheFrontEditorsRunnerButtonOpensThePickerOfTheDrawersRunnerKind)
{
    // The id 7 ties this node to the runner records below, which carry the same component id.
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
        // The cases share the unit's list, so the runner of the previous case has to go before the
        // next one is set up.
        Fittings().RemoveMatching(kCodeDRWZ, -123456, FittingList::kAnySide);
        if (*c.runner) {
            FittingRecord runner;
            runner.SetFromCatalogue(c.runner, kCodeDRWZ, 7, ' ', D::kRunnerKind, c.orderNumber, "Nordbeschlag");
            // Completes the record from the catalogue before it is added. The ASSERT stops the
            // test if the article is not found, since the choice of picker would then be checked
            // on a half-filled record.
            ASSERT_TRUE(Auszuege().FillFittingRecord(c.runner, c.orderNumber, "Nordbeschlag", &runner));
            Fittings().AddUnique(&drawer, runner);
        }
        // The expected dialog name is the main check here: the stored runner decides which of the
        // two pickers opens.
        driver().expect(c.picker, [&](ui::Session& s) {
            std::string rows;
            // The picker is created inside PickDrawerRunner, so there is no view to hand to
            // Column(). The rows are read from the control instead, with the order number in cell
            // 1.
            for (const auto& row : s.control(D::kList)->rows)
                rows += (rows.empty() ? "" : "|") + std::string(row.cells.at(1).text.bytes());
            EXPECT_EQ(c.listed, rows) << c.runner;
            s.cancel();
        });
        EXPECT_FALSE(PickDrawerRunner(&fUnit, &drawer, 600)) << c.runner;
    }
    // The drawer side loses the lower board, and the upper one below a top board.
    EXPECT_EQ(200, DrawerOpeningHeight(drawer));
    // Both boards are 19 thick, so 200 - 19 - 19 leaves 162, whereas the opening height above
    // stays at the full 200.
    EXPECT_EQ(162, DrawerSideClearHeight(&fUnit, drawer, 200));
}

// The dialog as it reopens on a stored runner with its profile, front fixture, bottom and back.
TEST_F(DrawerSideDialogTest, TheDialogsLookOnAStoredCombination)
{
    // This first dialog only stores the combination; the layout is taken from the second one,
    // which opens on it.
    D first(&fUnit, kCodeDRWZ, nullptr);
    Drawer(first, 'U');
    driver().expect("AuszuegeZargeDialog", [&](ui::Session& s) {
        Pick(s, D::kList, first.GetListView(), "NB-SL450");
        Pick(s, D::kProfileList, first.Profiles(), "NB-DP90");
        Pick(s, D::kFrontList, first.Fronts(), "NB-FF100");
        Pick(s, D::kBottomList, first.Bottoms(), "NB-BP19");
        Pick(s, D::kBackList, first.Backs(), "NB-RW90");
        s.ok();
    });
    ASSERT_TRUE(first.Run());
    D dialog(&fUnit, kCodeDRWZ, nullptr);
    Drawer(dialog, 'U');
    driver().expect("AuszuegeZargeDialog", [&](ui::Session& s) {
        EXPECT_EQ("", ItemOverlaps(*s.window()));
        // The raw literal starts with the line break after its opening bracket, hence the "\n" put
        // before the actual layout. Spaces and item order count, so a moved, resized or relabelled
        // control shows up as a changed line.
        EXPECT_EQ(R"look(
1 button 803,997,873,1019 "OK"
2 button 879,997,949,1019 "Cancel"
3 combo 8,8,168,28 entries 2 "Nordbeschlag"
4 static 210,8,386,24 "Search for:"
5 edit 688,8,928,28
6 listview 8,29,928,321 rows 1
20 listview 8,322,448,488 rows 2
23 listview 8,489,448,655 rows 1
22 listview 8,656,448,822 rows 2
21 listview 8,823,448,989 rows 2
34 group 451,718,949,989 "Pullout"
  7 static 8,18,80,34 "Supplier:"
  12 static 162,18,482,34 "Nordbeschlag"
  8 static 8,35,104,51 "Article no.:"
  13 static 162,35,482,51 "NB-SL450"
  9 static 8,52,104,68 "Description:"
  14 static 162,52,482,68 "Concealed runner 450"
  10 static 8,69,72,85 "Variant:"
  15 static 162,69,482,85 "Concealed undermount"
  11 static 8,86,48,102 "Type:"
  16 static 162,86,482,102 "Full extension"
  18 static 8,103,160,119 "Minimum Unit Depth:"
  28 static 162,103,482,119 "460mm"
  19 static 8,120,128,136 "Minimum Height:"
  29 static 162,120,482,136 "70mm"
  36 static 8,137,144,153 "Suggested length:"
  35 static 162,137,482,153 "270mm"
  17 button 8,154,78,176 "Remove"
33 static 0,0,0,16
)look", "\n" + ItemLayout(*s.window()));
        s.cancel();
    });
    dialog.Run();
}

}  // namespace
