// The shelf-support dialog on the sample catalogue, driven as a user would: what it lists for a shelf,
// the count it opens with and stores, Remove, the supplier popup and the preference file.

#include <string>

#include <gtest/gtest.h>

#include "FittingsCatalogueFixture.h"
#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "fittings/hardware/FachbodenTraegerDialog.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"
#include "fronts/division/FrontNodeCodes.h"

namespace {

using D = FachbodenTraegerDialog;
// The record's key in the list: Store files a stud under this code together with D::kFittingKind,
// and Stored looks it up by the same two values, so they have to change together.
constexpr uint32_t kShelfCode = kCodeFAUF;

// Each test hands driver().expect a script of what the user sees and does, then calls
// dialog.Run(), which plays it, and afterwards looks at the unit's list through Stored(). The
// scripts capture locals by reference, so the dialog and everything else they use must still exist
// when Run() is called.
class ShelfStudDialogTest : public FittingsCatalogueFixture {
protected:
    ui::Driver& driver() { return fUi->driver(); }
    void SetUp() override
    {
        FittingsCatalogueFixture::SetUp();
        // A skip raised in the base SetUp ends only that function, so without this test the rest
        // would run on a fixture that was never set up.
        if (IsSkipped())
            return;
        // The grid distance takes part in choosing the studs: with 32 the dialog leaves out the
        // stud made for a 37 grid.
        fUnit.SetGridSpacing(32);
        // The folder has to exist before a dialog closes, because PreferencesWritten looks for the
        // file the dialog leaves there.
        CreateFolderPath(GetDialogPreferencesPath(""));
    }
    FittingList& Fittings() { return fUnit.GetFittings()->GetList(); }
    const FittingRecord* Stored() { return Fittings().Find(kShelfCode, -1, FittingList::kAnySide, D::kFittingKind); }
    // The quantity is the one kept in the record, which is twice the count the dialog shows: 8
    // stored here opens as 4.
    void Store(const char* id, const char* orderNumber, const char* supplier, int16_t quantity)
    {
        FittingRecord r;
        r.SetFromCatalogue(id, kShelfCode, -1, ' ', D::kFittingKind, orderNumber, supplier);
        r.SetQuantity(quantity);
        Fittings().Add(r);
    }
    static bool PreferencesWritten() { return FileExists(GetDialogPreferencesPath(D::kPreferenceFile)); }

    // GoogleTest builds a new fixture for each test, so a test starts with a unit that has no stud
    // until it calls Store.
    CabinetUnit fUnit;
};

TEST_F(ShelfStudDialogTest, ListsTheStudsThatFitAndStoresTwiceTheCount)
{
    D dialog(&fUnit, kShelfCode, nullptr, -1);
    dialog.SetBoardThickness(19);
    driver().expect("FachbodenTraegerDialog", [&](ui::Session& s) {
        EXPECT_EQ("Shelf stud...", s.title().bytes());
        EXPECT_EQ("All Suppliers", s.text(D::kSupplierPopup).bytes());
        // 5.4 is within 0.5 of the 5 mm holes; 5.6, the 20-25 board range and the 37 grid are not listed.
        EXPECT_EQ("NB-SS5|NB-SS5L|HS-SS54", Column(dialog.List()));
        // The count proposed without a stored stud follows the rows of holes: 2 here, 3 once the
        // unit has a middle row.
        EXPECT_EQ("2", s.text(D::kCount).bytes()) << "no middle hole row";
        // Remove and the count act on a chosen stud, so both stay disabled until a row is
        // selected.
        EXPECT_FALSE(s.enabled(D::kRemove));
        EXPECT_FALSE(s.enabled(D::kCount));
        // Rows count from 0, so 2 is the third one, HS-SS54.
        s.select(D::kList, 2);
        EXPECT_EQ("HS-SS54", s.text(D::kOrderNumber).bytes());
        // Dialog texts carry an ampersand doubled, as in "Holm && Sohn"; FromDialogText turns that
        // back into the plain name.
        EXPECT_EQ("Holm & Sohn", LayoutManagerDialog::FromDialogText(s.text(D::kSupplier)).bytes());
        EXPECT_TRUE(s.enabled(D::kRemove));
        EXPECT_TRUE(s.enabled(D::kCount));
        s.set(D::kCount, 3.0);
        s.ok();
    });
    ASSERT_TRUE(dialog.Run());
    // Asserted rather than expected, because the lines below dereference the pointer.
    ASSERT_TRUE(Stored());
    EXPECT_EQ("SS-54", Stored()->GetArticleId().bytes());
    EXPECT_EQ("HS-SS54", Stored()->GetOrderNumber().bytes());
    // The 3 typed into the dialog is stored doubled: 2 * 3 = 6.
    EXPECT_EQ(6, Stored()->GetQuantity());
    EXPECT_TRUE(PreferencesWritten());
}

TEST_F(ShelfStudDialogTest, AStoredStudOpensSelectedWithHalfItsQuantityAndRemoveThenOkLeavesNone)
{
    Store("SS-5L", "NB-SS5L", "Nordbeschlag", 8);
    D dialog(&fUnit, kShelfCode, nullptr, -1);
    dialog.SetBoardThickness(19);
    driver().expect("FachbodenTraegerDialog", [&](ui::Session& s) {
        // Nothing is clicked before this check: the stored NB-SS5L is found in the list as row 1
        // and selected on opening.
        EXPECT_EQ(1, s.selected(D::kList));
        EXPECT_EQ("4", s.text(D::kCount).bytes());
        // Another supplier keeps the selection where the row is still listed.
        s.select(D::kSupplierPopup, TXString("Nordbeschlag"));
        // Only HS-SS54 drops out, and it stood last, so NB-SS5L keeps its index 1 as well as its
        // selection.
        EXPECT_EQ("NB-SS5|NB-SS5L", Column(dialog.List()));
        EXPECT_EQ(1, s.selected(D::kList));
        s.click(D::kRemove);
        EXPECT_EQ(-1, s.selected(D::kList));
        EXPECT_EQ("", s.text(D::kOrderNumber).bytes());
        EXPECT_FALSE(s.enabled(D::kRemove));
        s.ok();
    });
    ASSERT_TRUE(dialog.Run());
    // The record with quantity 8 was in the list before the run, so null here means that OK took
    // it out.
    EXPECT_EQ(nullptr, Stored());
}

TEST_F(ShelfStudDialogTest, CountOfAMiddleHoleRowCancelAndAnEmptyList)
{
    // Set before the dialog is built, as the opening count depends on it.
    fUnit.SetHasMiddleHoleRow(true);
    Store("SS-5", "NB-SS5", "Nordbeschlag", 4);
    // With the stud taken out again the dialog has to fall back on the rows of holes. Had the
    // record remained, its 4 would open as 4 / 2 = 2 instead of 3.
    Fittings().RemoveByText(kShelfCode, -1, D::kFittingKind, FittingList::kAnySide, nullptr);
    {
        D dialog(&fUnit, kShelfCode, nullptr, -1);
        dialog.SetBoardThickness(19);
        driver().expect("FachbodenTraegerDialog", [&](ui::Session& s) {
            EXPECT_EQ("3", s.text(D::kCount).bytes()) << "three rows of holes";
            // A row is chosen before Cancel so that there is something that could have been
            // stored.
            s.select(D::kList, 0);
            s.cancel();
        });
        EXPECT_FALSE(dialog.Run());
        EXPECT_EQ(nullptr, Stored()) << "Cancel stores nothing";
        EXPECT_TRUE(PreferencesWritten()) << "but writes the preferences";
    }
    // A 30 mm board: no stud fits and the list is disabled.
    D dialog(&fUnit, kShelfCode, nullptr, -1);
    dialog.SetBoardThickness(30);
    driver().expect("FachbodenTraegerDialog", [&](ui::Session& s) {
        EXPECT_EQ("", Column(dialog.List()));
        EXPECT_FALSE(s.enabled(D::kList));
        s.ok();
    });
    // OK is accepted with nothing to choose from: Run still returns true, and no record appears.
    ASSERT_TRUE(dialog.Run());
    EXPECT_EQ(nullptr, Stored());
}

TEST_F(ShelfStudDialogTest, AGivenFittingListTakesTheChoiceAndTheUnitKeepsItsOwn)
{
    FittingList page;
    D dialog(&fUnit, kShelfCode, nullptr, -1);
    // The list is given by pointer and before Run, and page is declared ahead of the dialog so
    // that it outlives it.
    dialog.SetFittingList(&page);
    dialog.SetBoardThickness(19);
    driver().expect("FachbodenTraegerDialog", [&](ui::Session& s) {
        s.select(D::kList, 0);
        s.ok();
    });
    ASSERT_TRUE(dialog.Run());
    ASSERT_NE(nullptr, page.Find(kShelfCode, -1, FittingList::kAnySide, D::kFittingKind));
    // The unit has no middle hole row, so the proposed count is 2 and the stored quantity 2 * 2 =
    // 4.
    EXPECT_EQ(4, page.Find(kShelfCode, -1, FittingList::kAnySide, D::kFittingKind)->GetQuantity());
    EXPECT_EQ(nullptr, Stored());
}

// The supplier chosen last, on OK or Cancel, is the one the dialog opens with next time; a stored stud's own
// supplier wins over it, but not over "All Suppliers".
TEST_F(ShelfStudDialogTest, TheSupplierChosenLastOpensTheNextDialogUnlessTheStoredStudNamesItsOwn)
{
    // Opens one dialog and checks the supplier and rows it starts with, then picks the supplier in
    // choose, or none when it is null, and closes with OK or Cancel. What it leaves in the
    // preference file is the starting point of the next call, so the calls below depend on their
    // order.
    const auto open = [&](const char* choose, const char* expected, const char* rows, bool ok) {
        // Names the call that failed, since all of them share the same check lines.
        SCOPED_TRACE(expected);
        D dialog(&fUnit, kShelfCode, nullptr, -1);
        dialog.SetBoardThickness(19);
        driver().expect("FachbodenTraegerDialog", [&](ui::Session& s) {
            EXPECT_EQ(expected, LayoutManagerDialog::FromDialogText(s.text(D::kSupplierPopup)).bytes());
            EXPECT_EQ(rows, Column(dialog.List()));
            if (choose)
                s.select(D::kSupplierPopup, LayoutManagerDialog::MakeDialogText(TXString(choose)));
            ok ? s.ok() : s.cancel();
        });
        // The result is not checked, because it is false for the calls that cancel.
        dialog.Run();
    };
    // No preference file exists yet, so the dialog starts with all suppliers. Holm & Sohn is
    // picked and cancelled, and the next call still opens on it.
    open("Holm & Sohn", "All Suppliers", "NB-SS5|NB-SS5L|HS-SS54", false);
    open("Nordbeschlag", "Holm & Sohn", "HS-SS54", true);
    open(nullptr, "Nordbeschlag", "NB-SS5|NB-SS5L", false);
    // The last supplier is now Nordbeschlag while the stored stud comes from Holm & Sohn, so the
    // next call shows which of the two wins.
    Store("SS-54", "HS-SS54", "Holm & Sohn", 4);
    open("All Suppliers", "Holm & Sohn", "HS-SS54", false);
    // The stored stud is still there, yet the "All Suppliers" picked in the call before stays.
    open(nullptr, "All Suppliers", "NB-SS5|NB-SS5L|HS-SS54", false);
}

// The dialog as it opens on a stored stud: the list, the chosen stud's fields and the count.
TEST_F(ShelfStudDialogTest, TheDialogsLookOnAStoredStud)
{
    Store("SS-5L", "NB-SS5L", "Nordbeschlag", 8);
    D dialog(&fUnit, kShelfCode, nullptr, -1);
    dialog.SetBoardThickness(19);
    driver().expect("FachbodenTraegerDialog", [&](ui::Session& s) {
        EXPECT_EQ("", ItemOverlaps(*s.window()));
        // The raw string begins with the line break after its opening bracket, so one is put
        // before ItemLayout's text too. Indented items lie in the group above them and have
        // coordinates relative to it. Item 23 shows 4, half of the stored 8.
        EXPECT_EQ(R"look(
1 button 986,689,1056,711 "OK"
2 button 1062,689,1132,711 "Cancel"
10 combo 8,8,168,28 entries 3 "All Suppliers"
11 static 170,8,258,24 "Search for:"
12 edit 260,8,500,28
13 listview 8,29,728,681 rows 3
14 group 730,29,1132,151 "Shelf stud"
  20 static 8,18,80,34 "Supplier:"
  21 static 106,18,266,34 "Nordbeschlag"
  15 static 268,18,268,34
  16 static 8,35,104,51 "Article no.:"
  17 static 106,35,266,51 "NB-SS5L"
  18 static 8,52,104,68 "Description:"
  19 static 106,52,386,68 "Shelf stud 5 locking"
  22 static 8,69,80,85 "Quantity:"
  23 edit 106,69,202,89 "4"
  24 button 8,92,78,114 "Remove"
)look", "\n" + ItemLayout(*s.window()));
        s.cancel();
    });
    dialog.Run();
}

}  // namespace
