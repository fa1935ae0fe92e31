// The suspension bracket dialog and its five panes on the sample catalogue: the lists following the left
// bracket and the left cap, the OK rule, what OK and Cancel leave behind.

#include <string>

#include <gtest/gtest.h>

#include "FittingsCatalogueFixture.h"
#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "model/unit/FittingList.h"
#include "fittings/hardware/SuspensionBracketBrowsers.h"
#include "model/unit/SuspensionBrackets.h"
#include "fittings/hardware/SuspensionBracketsDialog.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/CabinetUnit.h"

namespace {

using D = SuspensionBracketsDialog;

// The tests script a dialog through driver().expect, play it with Run() and then read the one
// record that holds brackets, caps and rail together. Bare item numbers in the scripts are those
// of the layout in the last test: 1 is OK, 28 the right bracket's description, 35 and 44 the order
// numbers of the left and right cap, 46 the right cap's description.
class SuspensionBracketDialogTest : public FittingsCatalogueFixture {
protected:
    ui::Driver& driver() { return fUi->driver(); }
    void SetUp() override
    {
        FittingsCatalogueFixture::SetUp();
        // The base SetUp may have skipped the test and returned early; nothing below should then
        // touch the unit.
        if (IsSkipped())
            return;
        // The board thickness takes part in choosing brackets, so both sides get a known value
        // before a dialog is built.
        fUnit.SetLeftSideThickness(19);
        fUnit.SetRightSideThickness(19);
        CreateFolderPath(GetDialogPreferencesPath(""));
    }
    FittingList& Fittings() { return fUnit.GetFittings()->GetList(); }
    // The four values together identify the record, and the pointer leads into the unit's own
    // list. It is null when no brackets are stored.
    const FittingRecord* Stored() { return Fittings().Find(kSuspensionBracketCode, -5, ' ', 39); }
    static bool PreferencesWritten() { return FileExists(GetDialogPreferencesPath(D::kPreferenceFile)); }
    // Order numbers of a list, "|"-joined.
    static std::string Rows(BeschlaegeListBrowserView& list) { return Column(list); }

    // The pair of Holm & Sohn with both caps and the rail, stored as the dialog stores it.
    void StoreThePair()
    {
        SuspensionBracketChoice c;
        c.leftId = "SB-L";
        c.leftOrderNumber = "HS-SBL";
        c.rightId = "SB-R";
        c.rightOrderNumber = "HS-SBR";
        c.leftCapId = "SC-L";
        c.leftCapOrderNumber = "HS-SCL";
        c.rightCapId = "SC-R";
        c.rightCapOrderNumber = "HS-SCR";
        c.railId = "SR-1";
        c.railOrderNumber = "HS-SR1";
        c.supplier = "Holm & Sohn";
        // Goes through the same function as the dialog's result, so the ids and order numbers
        // above must exist in the sample catalogue or no record would be left.
        AssignSuspensionBrackets(c, &Fittings());
    }

    CabinetUnit fUnit;
};

TEST_F(SuspensionBracketDialogTest, APairPicksItsCapsAndRailAndStoresOneRecord)
{
    // With 0 as the last argument the deep bracket HS-SBD isn't offered; the next test passes 100
    // and gets it.
    D dialog(&fUnit, 10, 0);
    driver().expect("SuspensionBracketsDialog", [&](ui::Session& s) {
        EXPECT_EQ("All Suppliers", s.text(D::kSupplierPopup).bytes());
        EXPECT_EQ("HS-SBL|HS-SBS", Rows(dialog.LeftList())) << "no right-only bracket, no deep one";
        // OK is allowed with no bracket at all, since that is a valid choice: it stores nothing or
        // removes what was stored.
        EXPECT_TRUE(s.enabled(1)) << "nothing chosen";
        EXPECT_FALSE(s.enabled(D::kRightList));
        // Choosing the left bracket fills the right brackets, the left caps and the rails. The
        // right caps wait for a left cap.
        s.select(D::kLeftList, 0);
        EXPECT_EQ("HS-SBR", Rows(dialog.RightList()));
        EXPECT_EQ(0, s.selected(D::kRightList)) << "a single right bracket is taken at once";
        EXPECT_EQ("HS-SCL", Rows(dialog.LeftCapList()));
        EXPECT_EQ("HS-SR1", Rows(dialog.RailList()));
        EXPECT_EQ("Aufh\xE4nger rechts", s.text(28).bytes()) << "handed in the host set, shown in the system set";
        s.select(D::kLeftCapList, 0);
        EXPECT_EQ("HS-SCR", Rows(dialog.RightCapList()));
        EXPECT_EQ(0, s.selected(D::kRightCapList));
        EXPECT_EQ("Cap right white", s.text(46).bytes());
        // Brackets and caps are chosen on both sides at this point and the rail is still open.
        EXPECT_TRUE(s.enabled(1)) << "the rail is never required";
        s.select(D::kRailList, 0);
        s.ok();
    });
    ASSERT_TRUE(dialog.Run());
    ASSERT_TRUE(Stored());
    SuspensionBracketChoice c;
    // Read back through ReadSuspensionBrackets instead of from the record's bytes, so this also
    // covers that what the dialog writes can be read again.
    ASSERT_TRUE(ReadSuspensionBrackets(c, &Fittings()));
    EXPECT_EQ("SB-L/SB-R/SC-L/SC-R/SR-1/Holm & Sohn", (c.leftId + "/" + c.rightId + "/" + c.leftCapId + "/" +
                                                       c.rightCapId + "/" + c.railId + "/" + c.supplier).bytes());
    // A left and a right bracket count as two pieces; the set in the next test counts as one.
    EXPECT_EQ(2, Stored()->GetQuantity());
    EXPECT_TRUE(PreferencesWritten());
}

TEST_F(SuspensionBracketDialogTest, OneSideOnlyKeepsOkDisabledAndASetServesBoth)
{
    D dialog(&fUnit, 10, 100);
    driver().expect("SuspensionBracketsDialog", [&](ui::Session& s) {
        EXPECT_EQ("HS-SBL|HS-SBS|HS-SBD", Rows(dialog.LeftList())) << "deep enough for the deep bracket";
        // The row is looked up by order number, so the test doesn't depend on where the deep
        // bracket is sorted.
        s.select(D::kLeftList, dialog.LeftList().FindRowById("HS-SBD"));
        EXPECT_EQ("", Rows(dialog.RightList())) << "no opposite bracket";
        EXPECT_FALSE(s.enabled(1)) << "a left bracket without a right one";
        EXPECT_FALSE(s.enabled(D::kLeftCapList)) << "no relations: no caps";
        EXPECT_EQ("", Rows(dialog.LeftCapList()));
        EXPECT_EQ("", Rows(dialog.RailList()));
        s.select(D::kLeftList, dialog.LeftList().FindRowById("HS-SBS"));
        // A set serves both sides, so it is its own right bracket. The right list shows it but is
        // disabled, as there is nothing to choose.
        EXPECT_EQ("HS-SBS", Rows(dialog.RightList())) << "the set itself, direction 0";
        EXPECT_FALSE(s.enabled(D::kRightList));
        EXPECT_TRUE(s.enabled(1));
        s.ok();
    });
    ASSERT_TRUE(dialog.Run());
    ASSERT_TRUE(Stored());
    // One article covers both sides, hence 1 where a pair gives 2.
    EXPECT_EQ(1, Stored()->GetQuantity());
    EXPECT_EQ("SB-SET", Stored()->GetArticleId().bytes());
}

TEST_F(SuspensionBracketDialogTest, StoredRecordPreselectsAndCancelLeavesEverything)
{
    StoreThePair();
    // A copy, not a reference: it has to keep the old bytes for the comparison after the dialog
    // has run.
    const FittingRecord before = *Stored();
    D dialog(&fUnit, 10, 0);
    driver().expect("SuspensionBracketsDialog", [&](ui::Session& s) {
        // Each list opens on the stored article, which is row 0 in all five.
        for (const int list : {D::kLeftList, D::kRightList, D::kLeftCapList, D::kRightCapList, D::kRailList})
            EXPECT_EQ(0, s.selected(list)) << list;
        EXPECT_EQ("HS-SCR", s.text(44).bytes());
        // An empty selection takes the left cap away, and the right caps that depend on it go too.
        s.selectRows(D::kLeftCapList, {});
        EXPECT_EQ("", Rows(dialog.RightCapList())) << "no left cap: no right caps";
        EXPECT_EQ("", s.text(44).bytes());
        EXPECT_EQ("", s.text(35).bytes());
        s.cancel();
    });
    EXPECT_FALSE(dialog.Run());
    ASSERT_TRUE(Stored());
    // Compares the whole record, so a change in any field would show, not only one in the ids.
    EXPECT_EQ(0, std::memcmp(before.Bytes(), Stored()->Bytes(), FittingRecord::kRecordSize));
    // Cancel writes no preference file here, unlike in the shelf stud dialog.
    EXPECT_FALSE(PreferencesWritten());

    // Nothing chosen on either side: OK removes the record.
    D empty(&fUnit, 10, 0);
    driver().expect("SuspensionBracketsDialog", [&](ui::Session& s) {
        // With the left bracket gone no right one is left either, so OK is enabled, whereas a left
        // bracket alone disables it.
        s.selectRows(D::kLeftList, {});
        EXPECT_TRUE(s.enabled(1));
        s.ok();
    });
    ASSERT_TRUE(empty.Run());
    EXPECT_EQ(nullptr, Stored());
}

// "All Suppliers" kept in the settings, or no settings yet, reopens a unit with a stored pair on the pair's
// supplier.
TEST_F(SuspensionBracketDialogTest, AStoredPairReopensOnItsSupplier)
{
    StoreThePair();
    // The order matters. The first pass finds no settings and leaves "All Suppliers" in them
    // through OK, and the second pass opens with those. The flag itself only labels a failure.
    for (const bool kept : {false, true}) {
        D dialog(&fUnit, 10, 0);
        driver().expect("SuspensionBracketsDialog", [&](ui::Session& s) {
            // The ampersand is doubled in dialog texts, so the supplier Holm & Sohn reads this
            // way.
            EXPECT_EQ("Holm && Sohn", s.text(D::kSupplierPopup).bytes()) << (kept ? "kept" : "no settings");
            EXPECT_EQ(0, s.selected(D::kLeftList));
            s.select(D::kSupplierPopup, 0);
            EXPECT_EQ("All Suppliers", s.text(D::kSupplierPopup).bytes());
            s.ok();
        });
        ASSERT_TRUE(dialog.Run());
        ASSERT_TRUE(PreferencesWritten());
        // Widening the supplier to all must not lose the pair; the second pass needs it stored as
        // well.
        ASSERT_TRUE(Stored());
    }
}

TEST_F(SuspensionBracketDialogTest, SearchAndSupplierAreBoundAndIgnoreSearchesNothing)
{
    // The word "ignore" in either case and an empty text both mean no search, so the statement
    // gets no LIKE.
    for (const char* text : {"ignore", "IGNORE", ""}) {
        SuspensionBracketsFilterLeftOrSet filter;
        filter.Setup(text, nullptr, "O'Brien", 19.01, 10, 0.01);
        const SQLStatement s = filter.BuildQuery();
        EXPECT_EQ(std::string::npos, s.sql.bytes().find("LIKE")) << text;
        EXPECT_EQ(std::string::npos, s.sql.bytes().find("O'Brien")) << "bound, never in the statement";
        // Asserted because the lines below index up to 4.
        ASSERT_EQ(5u, s.params.size());
        // The values passed in are widened by 0.5: 0.01 + 0.5 = 0.51, and 19.01 + 0.5 = 19.51 in
        // the next line.
        EXPECT_DOUBLE_EQ(0.51, s.params[2].real);
        EXPECT_DOUBLE_EQ(19.51, s.params[3].real);
        EXPECT_DOUBLE_EQ(9.51, s.params[4].real);
    }
    D dialog(&fUnit, 10, 0);
    driver().expect("SuspensionBracketsDialog", [&](ui::Session& s) {
        s.set(D::kSearch, "n'ger li");
        // Typing alone isn't enough for a search: the time is moved on by 800 and the clock ticks
        // before the list is read.
        fNow += 800;
        s.clock(200);
        EXPECT_EQ("", Rows(dialog.LeftList())) << "a quote is searched for, not run";
        // Part of the description "Aufhänger links", chosen to start after the umlaut.
        s.set(D::kSearch, "nger li");
        fNow += 800;
        s.clock(200);
        EXPECT_EQ("HS-SBL", Rows(dialog.LeftList()));
        s.select(D::kSupplierPopup, 1);
        EXPECT_EQ("", s.text(D::kSearch).bytes()) << "a supplier change clears the search";
        // Both brackets are back because the search is gone, not because of the supplier: all the
        // while they belong to Holm & Sohn.
        EXPECT_EQ("HS-SBL|HS-SBS", Rows(dialog.LeftList()));
        s.cancel();
    });
    dialog.Run();
}

// The dialog as it opens on a stored pair: its five lists, each on the stored article, and their fields.
TEST_F(SuspensionBracketDialogTest, TheDialogsLookOnAStoredPair)
{
    StoreThePair();
    D dialog(&fUnit, 10, 0);
    driver().expect("SuspensionBracketsDialog", [&](ui::Session& s) {
        EXPECT_EQ("", ItemOverlaps(*s.window()));
        // A raw string knows no escapes, so it is closed and reopened around "\xe4" to put the
        // single byte of the umlaut into the expected text. The list heights and the indented
        // group items show the five panes stacked with equal field positions; the supplier popup
        // has two entries, all and Holm & Sohn.
        EXPECT_EQ(R"look(
1 button 985,925,1055,947 "OK"
2 button 1061,925,1131,947 "Cancel"
10 combo 8,8,168,28 entries 2 "Holm && Sohn"
11 static 170,8,258,24 "Search for:"
12 edit 260,8,500,28
13 listview 8,29,728,321 rows 2
14 group 729,28,1131,104 "Suspension Bracket Left"
  20 static 8,18,80,34 "Supplier:"
  16 static 8,35,104,51 "Article no.:"
  18 static 8,52,104,68 "Description:"
  21 static 106,18,266,34 "Holm && Sohn"
  15 static 291,18,291,34
  17 static 106,35,266,51 "HS-SBL"
  19 static 106,52,386,68 "Aufh)look" "\xe4" R"look(nger links"
22 listview 8,322,728,470 rows 1
23 group 729,321,1131,397 "Suspension Bracket Right"
  29 static 8,18,80,34 "Supplier:"
  25 static 8,35,104,51 "Article no.:"
  27 static 8,52,104,68 "Description:"
  30 static 106,18,266,34 "Holm && Sohn"
  24 static 291,18,291,34
  26 static 106,35,266,51 "HS-SBR"
  28 static 106,52,386,68 "Aufh)look" "\xe4" R"look(nger rechts"
31 listview 8,471,728,619 rows 1
32 group 729,470,1131,546 "Caps Left"
  38 static 8,18,80,34 "Supplier:"
  34 static 8,35,104,51 "Article no.:"
  36 static 8,52,104,68 "Description:"
  39 static 106,18,266,34 "Holm && Sohn"
  33 static 291,18,291,34
  35 static 106,35,266,51 "HS-SCL"
  37 static 106,52,386,68 "Cap left white"
40 listview 8,620,728,768 rows 1
41 group 729,619,1131,695 "Caps Right"
  47 static 8,18,80,34 "Supplier:"
  43 static 8,35,104,51 "Article no.:"
  45 static 8,52,104,68 "Description:"
  48 static 106,18,266,34 "Holm && Sohn"
  42 static 291,18,291,34
  44 static 106,35,266,51 "HS-SCR"
  46 static 106,52,386,68 "Cap right white"
49 listview 8,769,728,917 rows 1
50 group 729,768,1131,844 "Rail"
  56 static 8,18,80,34 "Supplier:"
  52 static 8,35,104,51 "Article no.:"
  54 static 8,52,104,68 "Description:"
  57 static 106,18,266,34 "Holm && Sohn"
  51 static 291,18,291,34
  53 static 106,35,266,51 "HS-SR1"
  55 static 106,52,386,68 "Wall rail 2 m"
)look", "\n" + ItemLayout(*s.window()));
        s.cancel();
    });
    dialog.Run();
}

}  // namespace
