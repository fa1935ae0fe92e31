// The drawer runner dialog on the sample catalogue, driven as a user would: the limits the caller hands
// over, the stored runner reopening, Remove, Cancel and what OK leaves for the caller.

#include <string>

#include <gtest/gtest.h>

#include "RunnerPickerFixture.h"
#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "fittings/hardware/AuszuegeDialog.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"

namespace {

using D = AuszuegeDialog;

// Each test first hands the driver a script and then calls Run, which plays it on the open dialog.
// The scripts capture locals by reference, so the dialog and the script's data have to outlive
// Run.
class RunnerDialogTest : public RunnerPickerFixture {
protected:
    // Tells only that the file exists, so a test that wants to know who wrote it has to delete it
    // first.
    static bool PreferencesWritten() { return FileExists(GetDialogPreferencesPath(D::kPreferenceFile)); }
    // A concealed runner's drawer: 100 clear, in a 500 deep unit.
    void Concealed(D& dialog)
    {
        // All three limits have to be set before Run; a dialog that was given none lists nothing.
        dialog.SetRunnerType('U');
        dialog.SetClearHeight(100);
        dialog.SetUnitDepth(500);
    }
};

TEST_F(RunnerDialogTest, WithoutLimitsOrWithAnotherLetterNothingIsListed)
{
    // The blank stands for a caller that sets no limits at all, while Q comes with usable limits
    // but matches no runner. OK still succeeds in both cases, with no record to hand over.
    for (const char letter : {' ', 'Q'}) {
        D dialog(&fUnit, kCodeDRWZ, nullptr);
        if (letter != ' ') {
            dialog.SetRunnerType(letter);
            dialog.SetClearHeight(100);
            dialog.SetUnitDepth(600);
        }
        driver().expect("AuszuegeDialog", [&](ui::Session& s) {
            EXPECT_EQ("Sliders...", s.title().bytes());
            EXPECT_EQ(D::kSearch, s.focused()) << "typing searches";
            EXPECT_EQ("", Column(dialog.GetListView())) << letter;
            EXPECT_EQ(1, dialog.GetChoiceCount(D::kSupplierPopup)) << "only All Suppliers";
            s.ok();
        });
        ASSERT_TRUE(dialog.Run());
        EXPECT_EQ(nullptr, dialog.GetResultRecord());
        EXPECT_EQ(0, Runners());
    }
}

TEST_F(RunnerDialogTest, OkStoresOneRunnerWithItsLengthRangeAndReopensOnIt)
{
    // Both passes share the unit but use a new dialog, so whatever the second pass finds selected
    // must have been kept outside the first dialog.
    for (int pass = 0; pass < 2; ++pass) {
        D dialog(&fUnit, kCodeDRWZ, nullptr);
        Concealed(dialog);
        driver().expect("AuszuegeDialog", [&](ui::Session& s) {
            EXPECT_EQ("NB-SL450", Column(dialog.GetListView()));
            EXPECT_EQ(2, dialog.GetChoiceCount(D::kSupplierPopup));
            if (pass == 0) {
                EXPECT_FALSE(s.enabled(D::kRemove));
                s.select(D::kList, 0);
            } else {
                EXPECT_EQ(0, s.selected(D::kList)) << "the stored runner";
                EXPECT_EQ("Nordbeschlag", s.text(D::kSupplierPopup).bytes()) << "and its supplier";
            }
            EXPECT_TRUE(s.enabled(D::kRemove));
            EXPECT_EQ("Concealed undermount", s.text(AuszuegeDetailView::kTypeItem).bytes());
            s.ok();
        });
        ASSERT_TRUE(dialog.Run());
        ASSERT_NE(nullptr, dialog.GetResultRecord());
        EXPECT_EQ("SL-450", dialog.GetResultRecord()->GetArticleId().bytes());
        // OK fills in the length range from the chosen runner; the caller set neither value.
        EXPECT_EQ(270, dialog.GetMinLength());
        EXPECT_EQ(650, dialog.GetMaxLength());
        // The second OK confirms the runner that is already stored, so the count has to stay at 1
        // instead of growing with each pass.
        EXPECT_EQ(1, Runners()) << "pass " << pass;
    }
    EXPECT_TRUE(PreferencesWritten());
}

TEST_F(RunnerDialogTest, CancelKeepsTheRunnerAndRemoveThenOkLeavesNone)
{
    {
        // Stores a runner through the dialog itself, so that the later steps have something to
        // remove.
        D dialog(&fUnit, kCodeDRWZ, nullptr);
        Concealed(dialog);
        driver().expect("AuszuegeDialog", [&](ui::Session& s) {
            s.select(D::kList, 0);
            s.ok();
        });
        ASSERT_TRUE(dialog.Run());
    }
    ASSERT_EQ(1, Runners());
    // The OK above may already have written the file; with it deleted, finding it again after the
    // Cancel shows that the Cancel wrote it.
    std::filesystem::remove(GetDialogPreferencesPath(D::kPreferenceFile).bytes());
    {
        D dialog(&fUnit, kCodeDRWZ, nullptr);
        Concealed(dialog);
        driver().expect("AuszuegeDialog", [&](ui::Session& s) {
            // Remove works on the dialog's selection only. The stored runner goes when OK is
            // pressed, so a Cancel after Remove still finds it in the unit.
            s.click(D::kRemove);
            s.cancel();
        });
        EXPECT_FALSE(dialog.Run());
        EXPECT_EQ(1, Runners()) << "Cancel changes no record";
        EXPECT_TRUE(PreferencesWritten()) << "but writes the preferences";
    }
    D dialog(&fUnit, kCodeDRWZ, nullptr);
    Concealed(dialog);
    // A marker: OK with a runner would overwrite it, as the 270 in the test before shows, so
    // finding the 1 afterwards means that the range was not touched.
    dialog.SetMinLength(1);
    driver().expect("AuszuegeDialog", [&](ui::Session& s) {
        s.click(D::kRemove);
        EXPECT_EQ(-1, s.selected(D::kList));
        EXPECT_FALSE(s.enabled(D::kRemove));
        EXPECT_EQ("", s.text(AuszuegeDetailView::kOrderNumberItem).bytes());
        s.ok();
    });
    ASSERT_TRUE(dialog.Run());
    EXPECT_EQ(0, Runners());
    EXPECT_EQ(nullptr, dialog.GetResultRecord());
    EXPECT_EQ(1, dialog.GetMinLength()) << "no runner: the range stays";
}

// The runner chosen for a drawer hands its clearance, and a concealed runner its side limit (side offset
// less side gap), to the drawer's node; a Cancel leaves the node as it was.
// Without a unit (the drawer page of the defaults has none) the picker lists and takes a runner but
// has no list to store it in.
TEST_F(RunnerDialogTest, WithoutAUnitARunnerIsPickedAndNothingStored)
{
    D dialog(nullptr, kCodeDRWZ, nullptr);
    Concealed(dialog);
    driver().expect("AuszuegeDialog", [&](ui::Session& s) {
        EXPECT_EQ("NB-SL450", Column(dialog.GetListView()));
        s.select(D::kList, 0);
        EXPECT_EQ("Concealed undermount", s.text(AuszuegeDetailView::kTypeItem).bytes());
        s.ok();
    });
    // Run reports the OK although there is no record, so a caller must not take a null result
    // record for a Cancel.
    EXPECT_TRUE(dialog.Run());
    EXPECT_EQ(nullptr, dialog.GetResultRecord());
    EXPECT_EQ(0, Runners());
}

TEST_F(RunnerDialogTest, OkHandsTheRunnerValuesToTheDrawer)
{
    // The U runner gives a clearance of 7.5 and a side limit of 21 - 5 = 16. The Z runner gives
    // only its clearance of 9, so its side limit keeps the -1, and in the cancelled row both
    // values do.
    const struct {
        char type;
        const char* order;
        bool ok;
        double runnerValue, sideMax;
    } cases[] = {{'U', "NB-SL450", true, 7.5, 21 - 5}, {'Z', "NB-SLZ450", true, 9, -1}, {'U', "NB-SL450", false, -1, -1}};
    for (const auto& c : cases) {
        // The unit is shared by all rows, so a runner left by an earlier row would be counted in
        // the next one.
        Fittings().Clear();
        FrontNode node;
        node.SetId(7);
        // Both fields start at -1, so a value that was never written can be told from one the
        // runner supplied.
        node.SetRunnerClearance(-1);
        node.SetMaxSideThickness(-1);
        D dialog(&fUnit, kCodeDRWZ, &node);
        dialog.SetRunnerType(c.type);
        dialog.SetClearHeight(100);
        dialog.SetUnitDepth(500);
        driver().expect("AuszuegeDialog", [&](ui::Session& s) {
            const int row = dialog.GetListView().FindRowById(c.order);
            // ASSERT_GE returns from the script only, not from the test. It keeps a row of -1, for
            // an order number that is not listed, from being selected.
            ASSERT_GE(row, 0) << c.order;
            s.select(D::kList, row);
            if (c.ok)
                s.ok();
            else
                s.cancel();
        });
        EXPECT_EQ(c.ok, dialog.Run());
        // The runner is filed under the node's id 7, which ties it to this drawer and not just to
        // the unit.
        EXPECT_EQ(c.ok ? 1 : 0, Fittings().CountMatching(kCodeDRWZ, 7, FittingList::kAnySide)) << c.order;
        EXPECT_EQ(c.runnerValue, node.GetRunnerClearance()) << c.order << c.ok;
        EXPECT_EQ(c.sideMax, node.GetMaxSideThickness()) << c.order << c.ok;
    }
}

// The dialog as it reopens on the runner it stored: the list, the runner's fields and its type.
TEST_F(RunnerDialogTest, TheDialogsLookOnAStoredRunner)
{
    // The first dialog exists only to store a runner; the second one is the dialog whose look is
    // compared.
    D first(&fUnit, kCodeDRWZ, nullptr);
    Concealed(first);
    driver().expect("AuszuegeDialog", [&](ui::Session& s) { s.select(D::kList, 0).ok(); });
    ASSERT_TRUE(first.Run());
    D dialog(&fUnit, kCodeDRWZ, nullptr);
    Concealed(dialog);
    driver().expect("AuszuegeDialog", [&](ui::Session& s) {
        // An empty string means that no two items overlap. It is checked apart from the
        // coordinates below, so that updating those cannot hide a collision.
        EXPECT_EQ("", ItemOverlaps(*s.window()));
        // The raw string begins with the line break after its opening bracket, which is why one is
        // put before the actual layout. The comparison is exact: a moved item, a changed text or a
        // different order of the items means updating this block.
        EXPECT_EQ(R"look(
1 button 1058,586,1128,608 "OK"
2 button 1134,586,1204,608 "Cancel"
3 combo 8,8,168,28 entries 2 "Nordbeschlag"
4 static 170,8,330,24 "Search for:"
5 edit 488,8,728,28
6 listview 8,29,728,578 rows 1
7 static 730,29,802,45 "Supplier:"
12 static 884,29,1204,45 "Nordbeschlag"
8 static 730,46,826,62 "Article no.:"
13 static 884,46,1204,62 "NB-SL450"
9 static 730,63,826,79 "Description:"
14 static 884,63,1204,79 "Concealed runner 450"
10 static 730,80,794,96 "Variant:"
15 static 884,80,1204,96 "Concealed undermount"
11 static 730,97,770,113 "Type:"
16 static 884,97,1204,113 "Full extension"
18 static 730,114,882,130 "Minimum Unit Depth:"
28 static 884,114,1204,130 "460mm"
19 static 730,131,850,147 "Minimum Height:"
29 static 884,131,1204,147 "70mm"
33 static 730,148,866,164 "Suggested length:"
34 static 884,148,1204,164 "270mm"
17 button 730,165,800,187 "Remove"
)look", "\n" + ItemLayout(*s.window()));
        s.cancel();
    });
    dialog.Run();
}

}  // namespace
