// The clip selection of a blind front on the sample catalogue: quantities and positions per side, the case
// clips of the front clip's group, the records OK writes for the sides with a board, the second leaf's set,
// and what the blind-front dialog's clip boxes show after it.

#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "ItemLayout.h"
#include "ItemOverlaps.h"

#include "FittingsCatalogueFixture.h"
#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/PositionsTexts.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "unitdialogs/frontpanels/BlindFrontFittingsDialog.h"
#include "unitdialogs/frontpanels/BlindFrontDialog.h"
#include "unitdialogs/frontpanels/BlindFrontFrontTab.h"
#include "model/unit/CabinetUnit.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "geometry/Extended2DPoly.h"

namespace {

using Dialog = BlindFrontFittingsDialog;
using Details = BlindFrontFrontDetailView;

// The dialog reads and writes the fitting list through pointers to `fittings` and `node`. Each
// test fills the list, runs the dialog under a registered handler, and then checks the records
// left in the list.
class BlindFrontClipsTest : public FittingsCatalogueFixture {
protected:
    void SetUp() override
    {
        FittingsCatalogueFixture::SetUp();
        // The node's id is the component id of the first leaf's records. The second leaf uses the
        // same id plus kSecondLeafOffset, so both sets share one list.
        node.SetId(12);
        // Boards at the left and at the bottom only.
        node.SetFirstSideDimension(19);
        node.SetLowerBoardDimension(19);
    }
    ui::Driver& driver() { return fUi->driver(); }
    FittingList& List() { return fittings.GetList(); }
    // Finds the row by order number, so tests don't depend on the order of the catalogue. It
    // returns -1 if the number isn't listed, which a caller must check before selecting.
    static int16_t RowOf(ListBrowserView& view, const char* orderNumber)
    {
        for (int16_t r = 0; r < view.GetRowCount(); ++r)
            if (view.GetCellTextConverted(r, BeschlaegeListBrowserView::kIdColumn) == orderNumber)
                return r;
        return -1;
    }
    // Builds a record of the one front clip CF-20. Quantity and positions text are set
    // independently here, so the caller has to keep them in step: 3 goes with "50 0 -50". The
    // sides are 'n' left, 'o' right, 't' top and 'b' bottom.
    static FittingRecord Clip(int32_t id, char side, int16_t quantity, const char* positions)
    {
        FittingRecord r;
        r.SetFromCatalogue("CF-20", kCodeFRBL, id, side, 33, "NB-CF20", "Nordbeschlag");
        r.SetQuantity(quantity);
        r.SetPositionsText(positions);
        return r;
    }
    // Gives the side letters of one component in list order, so a single comparison shows missing,
    // extra and repeated records: "nb" is one left and one bottom clip.
    std::string Sides(int32_t id)
    {
        std::string sides;
        for (int16_t i = 0; i < List().GetCount(); ++i)
            if (List().GetAt(i)->GetComponentId() == id)
                sides += List().GetAt(i)->GetSide();
        return sides;
    }

    UnitFittingsList fittings;
    FrontNode node;
};

// The quantity field yields a floating-point number, which QuantityFromField turns into a usable
// count. Fractions are cut off, so 4.7 gives 4.
TEST(BlindFrontClipQuantity, NegativeOrUnreadableCountsNothingAndTheTextMustFitARecord)
{
    EXPECT_EQ(0, Details::QuantityFromField(-3));
    EXPECT_EQ(0, Details::QuantityFromField(std::nan("")));
    EXPECT_EQ(4, Details::QuantityFromField(4.7));
    // A huge amount is reduced to the largest count whose positions text still fits a record. The
    // two checks below pin that limit from both sides: this count fits and one more doesn't.
    const int32_t largest = Details::QuantityFromField(1e9);
    EXPECT_LE(BuildPositionsText(largest, "50").GetLength(), kMaxPositionsTextLength);
    EXPECT_GT(BuildPositionsText(largest + 1, "50").GetLength(), kMaxPositionsTextLength);
}

TEST_F(BlindFrontClipsTest, QuantitiesAndPositionsFollowEachOtherAndOkWritesTheSidesWithABoard)
{
    // The first two records sit on sides without a board and must vanish on OK. The third belongs
    // to the second leaf, and its quantity 5 must not appear in this dialog or be changed by it.
    List().Add(Clip(12, 'o', 3, "50 0 -50"));
    List().Add(Clip(12, 't', 3, "50 0 -50"));
    List().Add(Clip(12 + Dialog::kSecondLeafOffset, 'n', 5, "50 0 0 0 -50"));
    Dialog dialog(&fittings, &node, kCodeFRBL, Dialog::kSingle);
    driver().expect("BlindFrontFittingsDialog", [&](ui::Session& s) {
        // The right and top records set the quantities of those sides; the sides without one show 2.
        for (int side = 0; side < Details::kSideCount; ++side) {
            // Left and bottom have no record of component 12, so they start with two clips at "50
            // -50". The left record of the second leaf doesn't count here.
            const bool stored = side == Details::kRight || side == Details::kTop;
            EXPECT_EQ(stored ? "3" : "2", s.text(Details::kAmountItems[side]).bytes());
            EXPECT_EQ(stored ? "50 0 -50" : "50 -50", s.text(Details::kPositionsItems[side]).bytes());
        }
        const int16_t front = RowOf(dialog.GetFrontList(), "NB-CF20");
        ASSERT_GE(front, 0);
        s.select(Dialog::kFrontList, front);
        EXPECT_EQ("NB-CB20|NB-CB20D", Column(dialog.GetCaseList())) << "the case clips of group G20";
        EXPECT_TRUE(s.enabled(Details::kLeftAmount));
        EXPECT_FALSE(s.enabled(Details::kRightAmount)) << "no board at the right";
        // Changing the amount rebuilds the distances: the first and last are kept and zeros fill
        // the middle, so 4 gives "50 0 0 -50". A single clip keeps only the first distance.
        s.set(Details::kLeftAmount, "4");
        EXPECT_EQ("50 0 0 -50", s.text(Details::kLeftPositions).bytes());
        s.set(Details::kLeftAmount, "1");
        EXPECT_EQ("50", s.text(Details::kLeftPositions).bytes());
        // Going from 1 back to 4 must bring back the closing -50, although the field showed just
        // "50" in between. The record checked after OK proves it.
        s.set(Details::kLeftAmount, "4");
        // The other direction: four distances typed by hand set the amount to 4.
        s.set(Details::kBottomPositions, "100 0 0 -100");
        EXPECT_EQ("4", s.text(Details::kBottomAmount).bytes());

        s.select(Dialog::kFrontList, RowOf(dialog.GetFrontList(), "HS-CF30"));
        EXPECT_EQ("HS-CB30", Column(dialog.GetCaseList())) << "the case list follows the front clip's group";
        s.select(Dialog::kFrontList, RowOf(dialog.GetFrontList(), "NB-CF20"));
        // Each change of front clip refills the case list, so the case clip is picked last, after
        // the return to NB-CF20.
        s.select(Dialog::kCaseList, RowOf(dialog.GetCaseList(), "NB-CB20D"));
        s.ok();
    });
    ASSERT_TRUE(dialog.Run());
    // OK rewrites the set of component 12: the stored right and top records are dropped, and left
    // and bottom are written.
    EXPECT_EQ("nb", Sides(12)) << "only the left side and the bottom board take clips";
    EXPECT_EQ("n", Sides(12 + Dialog::kSecondLeafOffset));
    const FittingRecord* left = List().Find(kCodeFRBL, 12, 'n', 33);
    const FittingRecord* bottom = List().Find(kCodeFRBL, 12, 'b', 33);
    ASSERT_TRUE(left && bottom);
    EXPECT_EQ(4, left->GetQuantity());
    EXPECT_EQ("50 0 0 -50", left->GetPositionsText().bytes());
    EXPECT_EQ(4, bottom->GetQuantity());
    EXPECT_EQ("100 0 0 -100", bottom->GetPositionsText().bytes());
    EXPECT_EQ("CF-20", left->GetArticleId().bytes());
    EXPECT_EQ("NB-CF20", left->GetOrderNumber().bytes());
    EXPECT_EQ("CB-20", left->GetFirstAccessoryId().bytes()) << "the front clip names its base";
    EXPECT_EQ("CB-20D", left->GetSecondAccessoryId().bytes());
    // The number 1 in this name goes with the second accessory: NB-CB20D is the order number of
    // CB-20D, the case clip picked in the dialog. The first accessory, CB-20, is the base named by
    // the front clip.
    EXPECT_EQ("NB-CB20D", left->GetAccessoryOrderNumber1().bytes());
    EXPECT_EQ("CC-20", left->GetThirdAccessoryId().bytes());
    EXPECT_EQ(33, left->GetFittingKind());
}

// The fields show the distances in the document's units and the records keep millimetres: a stored text
// goes out and comes back unchanged, one typed in inches is stored in millimetres.
TEST_F(BlindFrontClipsTest, DistancesAreShownInTheDocumentsUnitsAndStoredInMillimetres)
{
    // The units have to be set before the dialog opens, since it fills its fields in them. With
    // inches, 254 mm is 10 and 127 mm is 5, so both values convert without rounding.
    host().units().units.style = 2;
    host().units().units.unitMark = "\"";
    host().units().units.unitsPerInch = 1;
    List().Add(Clip(12, 'n', 2, "254 -254"));
    List().Add(Clip(12, 'b', 2, "254 -254"));
    Dialog dialog(&fittings, &node, kCodeFRBL, Dialog::kSingle);
    driver().expect("BlindFrontFittingsDialog", [&](ui::Session& s) {
        // The left field is only shown, never typed into. Its record must still read "254 -254"
        // after OK, which covers the way out and back.
        EXPECT_EQ(PositionsToDisplay("254 -254").bytes(), s.text(Details::kLeftPositions).bytes());
        // The bottom field is typed in inches. Its record must hold the millimetres, and the two
        // distances must give an amount of 2.
        s.set(Details::kBottomPositions, PositionsToDisplay("127 -127").bytes());
        EXPECT_EQ("2", s.text(Details::kBottomAmount).bytes());
        s.ok();
    });
    ASSERT_TRUE(dialog.Run());
    EXPECT_EQ("254 -254", List().Find(kCodeFRBL, 12, 'n', 33)->GetPositionsText().bytes());
    EXPECT_EQ("127 -127", List().Find(kCodeFRBL, 12, 'b', 33)->GetPositionsText().bytes());
}

TEST_F(BlindFrontClipsTest, TheSecondLeafKeepsItsOwnSetAndCancelOrNoFrontClipWritesNothing)
{
    const int32_t second = 12 + Dialog::kSecondLeafOffset;
    List().Add(Clip(12, 'n', 3, "50 0 -50"));
    List().Add(Clip(second, 'n', 3, "50 0 -50"));
    List().Add(Clip(second, 't', 3, "50 0 -50"));
    // kSecondOfTwo makes the dialog work on the records with the offset id, while the node and the
    // list are the same as for the first leaf.
    Dialog dialog(&fittings, &node, kCodeFRBL, Dialog::kSecondOfTwo);
    driver().expect("BlindFrontFittingsDialog", [&](ui::Session& s) {
        EXPECT_EQ("3", s.text(Details::kLeftAmount).bytes()) << "the second leaf's records load";
        EXPECT_EQ("NB-CF20", dialog.GetFrontList().GetSelectedId().bytes()) << "its front clip is selected";
        s.set(Details::kLeftAmount, "2");
        s.ok();
    });
    ASSERT_TRUE(dialog.Run());
    // The second leaf's top record goes because there is no board, and a bottom record is added
    // that wasn't stored before.
    EXPECT_EQ("nb", Sides(second));
    EXPECT_EQ(2, List().Find(kCodeFRBL, second, 'n', 33)->GetQuantity());
    EXPECT_EQ(3, List().Find(kCodeFRBL, 12, 'n', 33)->GetQuantity()) << "the first leaf's set is left alone";

    const TXString prefs = GetDialogPreferencesPath(Dialog::kPreferenceFile);
    // The OK above has already written the preferences, so the file is removed first. Otherwise
    // the check after Cancel would find that earlier file.
    RemoveFile(prefs);
    const int16_t count = List().GetCount();
    Dialog cancelled(&fittings, &node, kCodeFRBL, Dialog::kSingle);
    driver().expect("BlindFrontFittingsDialog", [&](ui::Session& s) {
        // An amount is changed before the cancel, so a dialog that wrote its edits straight into
        // the list would be noticed.
        s.set(Details::kLeftAmount, "6");
        s.cancel();
    });
    EXPECT_FALSE(cancelled.Run());
    EXPECT_FALSE(FileExists(prefs)) << "Cancel writes no preferences";
    EXPECT_EQ(count, List().GetCount());
    EXPECT_EQ(3, List().Find(kCodeFRBL, 12, 'n', 33)->GetQuantity());

    // No front clip chosen (a search that finds none): OK keeps the records.
    UnitFittingsList empty;
    // With an empty fitting list there is no stored clip to select. Run still returns true on OK,
    // so true doesn't mean that records were written.
    Dialog none(&empty, &node, kCodeFRBL, Dialog::kSingle);
    driver().expect("BlindFrontFittingsDialog", [&](ui::Session& s) {
        EXPECT_EQ(-1, none.GetFrontList().GetSelectedRow());
        s.ok();
    });
    ASSERT_TRUE(none.Run());
    EXPECT_EQ(0, empty.GetList().GetCount());
    EXPECT_TRUE(FileExists(prefs)) << "OK writes the preferences";
}

// The blind-front dialog's clip controls after a clip selection: each leaf's box and text show what the
// selection left in the unit's fitting list.
class BlindFrontPageClipsTest : public FittingsCatalogueFixture {
protected:
    using Page = BlindFrontFrontTab;
    void SetUp() override
    {
        FittingsCatalogueFixture::SetUp();
        // A skip in the base class only leaves the base's own SetUp, so it has to be asked for
        // here before the unit is built.
        if (IsSkipped())
            return;
        fUnit.SetFaceFrameKind('N');
        fOutline.SetRectangle(600, 720, 1);
        // The outline is complete, reference points included, before the unit takes its dimensions
        // from it. The front code is laid out only after that.
        fOutline.StoreReferencePoints();
        fUnit.SetDimensions(fOutline, 600, 720, 560);
        fUnit.SetFrontCode(TXString("V mm rm [1 'a'] 300 (T ba 3 NDP 2 ) : RW [2 'b'] 300 (T ba 3 NDP 2 )"), false);
        // LayoutFront takes a pointer it may write through, so it works on a copy and fOutline
        // stays usable for the dialogs opened later.
        Extended2DPoly copy = fOutline;
        ASSERT_TRUE(fUnit.GetFrontAufteilungModel()->LayoutFront(&fUnit, &copy, 0));
        // The node belongs to the unit's front model and exists only once LayoutFront has
        // succeeded, hence the ASSERT before it.
        fNode = fUnit.GetFrontAufteilungModel()->GetRootNode()->GetFirstChild();
        ASSERT_NE(nullptr, fNode);
        fNode->GetDoor().SetState(0);
        FrontElement& e = fNode->GetBlindFront();
        e.SetState(1);
        e.SetKind(0);
        e.SetTypeCode('a');
    }
    ui::Driver& driver() { return fUi->driver(); }
    // This is the unit's own list, the one the dialog page changes, not a separate list as in the
    // other fixture.
    FittingList& List() { return fUnit.GetFittings()->GetList(); }
    // Runs the blind-front dialog of the node and cancels it after the drive.
    void Run(const std::function<void(ui::Session&)>& drive)
    {
        Extended2DPoly copy = fOutline;
        BlindFrontDialog dialog(nullptr, nullptr, &copy, fNode, &fUnit);
        // The drive runs while the dialog is open, and the dialog is then always cancelled.
        // Fitting counts are therefore checked inside the drive, where they show what the page
        // itself has done to the list.
        driver().expect("BlindFrontDialog", [&](ui::Session& s) {
            drive(s);
            s.cancel();
        });
        dialog.DoModal();
    }
    // The next clip selection picks the front clip of that order number (nullptr: none) and takes OK or
    // Cancel.
    void ExpectSelection(const char* orderNumber, bool cancel = false)
    {
        // Call this before the click that opens the selection. The handler runs after this method
        // has returned, so it captures its arguments by value, and the order number must point to
        // text that lives that long, such as a literal.
        driver().expect("BlindFrontFittingsDialog", [orderNumber, cancel](ui::Session& c) {
            if (orderNumber) {
                // The selection dialog is created by the page, so there is no object to ask for
                // its list. The row is found through the control's cells instead.
                const ui::Window* list = c.control(Dialog::kFrontList);
                ASSERT_NE(nullptr, list);
                int row = -1;
                for (size_t r = 0; r < list->rows.size(); ++r)
                    for (const ui::ListCell& cell : list->rows[r].cells)
                        if (cell.text == orderNumber)
                            row = int(r);
                // A failing ASSERT only leaves this lambda, so neither OK nor Cancel is pressed
                // after it.
                ASSERT_GE(row, 0) << orderNumber;
                c.select(Dialog::kFrontList, row);
            }
            if (cancel)
                c.cancel();
            else
                c.ok();
        });
    }
    // What the leaf's box and text show: "1 text" or "0 text".
    static std::string Shown(ui::Session& s, int box, int text)
    {
        // The checked state is printed as 1 or 0, so box and text are compared in one string and
        // can't disagree unnoticed.
        return std::to_string(s.checked(box)) + " " + s.text(text).bytes();
    }

    CabinetUnit fUnit;
    Extended2DPoly fOutline;
    // Points into the front model of fUnit and isn't owned here.
    FrontNode* fNode = nullptr;
};

// A box set by hand holds until the selection: a cancelled one leaves no clips and clears it, a chosen front
// clip sets it and names the clip, and the first leaf's choice gives a second leaf without clips the same.
TEST_F(BlindFrontPageClipsTest, EachLeafsBoxAndTextShowTheClipsTheSelectionLeaves)
{
    const std::string none = "0 No fitting assigned", clip = "1 Blind-front clip front part";
    // With a single door the page's "second" controls serve the first leaf's id. Only after
    // kTwoDoors do they stand for `second`, and the "first" controls then take over `first`.
    const int32_t first = fNode->GetId(), second = first + Page::kSecondLeafOffset;
    Run([&](ui::Session& s) {
        EXPECT_EQ(none, Shown(s, Page::kSecondClips, Page::kSecondClipsText));
        // Ticking the box enables the button but assigns no clips yet. The cancelled selection
        // then clears the box and disables the button again.
        s.click(Page::kSecondClips);
        ExpectSelection(nullptr, true);
        s.click(Page::kSecondClipsButton);
        EXPECT_EQ(none, Shown(s, Page::kSecondClips, Page::kSecondClipsText)) << "cancelled: no clips";
        EXPECT_FALSE(s.enabled(Page::kSecondClipsButton));

        s.click(Page::kSecondClips);
        ExpectSelection("NB-CF20");
        s.click(Page::kSecondClipsButton);
        EXPECT_EQ(clip, Shown(s, Page::kSecondClips, Page::kSecondClipsText));
        // The clips chosen through the "second" controls are stored under `first`, since there is
        // still one door. Four records mean one for each side of the front.
        EXPECT_EQ(4, List().CountMatching(kCodeFRBL, first, FittingList::kAnySide)) << "a side each";

        // Going to two doors keeps the first leaf's clips and gives the new second leaf a set of
        // its own, which can then be removed separately.
        s.click(Page::kTwoDoors);
        EXPECT_EQ(clip, Shown(s, Page::kSecondClips, Page::kSecondClipsText)) << "copied to the second leaf";
        // Unticking a box removes that leaf's records at once, without a selection dialog.
        s.click(Page::kSecondClips);
        EXPECT_EQ(none, Shown(s, Page::kSecondClips, Page::kSecondClipsText));
        EXPECT_EQ(0, List().CountMatching(kCodeFRBL, second, FittingList::kAnySide));
        // Unticked and ticked again, so the first leaf starts without clips too and the button is
        // enabled for the selection that follows.
        s.click(Page::kFirstClips);
        EXPECT_EQ(none, Shown(s, Page::kFirstClips, Page::kFirstClipsText));
        s.click(Page::kFirstClips);
        ExpectSelection("NB-CF20");
        s.click(Page::kFirstClipsButton);
        EXPECT_EQ(clip, Shown(s, Page::kFirstClips, Page::kFirstClipsText));
        // The second leaf had no clips at this point, and that is the condition for getting the
        // first leaf's set. Its box, button and four records all have to follow.
        EXPECT_EQ(clip, Shown(s, Page::kSecondClips, Page::kSecondClipsText)) << "the first leaf's clips given";
        EXPECT_TRUE(s.enabled(Page::kSecondClipsButton));
        EXPECT_EQ(4, List().CountMatching(kCodeFRBL, second, FittingList::kAnySide));
    });
}

// The dialog as a user sees it over stored clips on the right and the top: their amounts and positions,
// the sides without one at two, and no field over another.
TEST_F(BlindFrontClipsTest, LooksAsPinnedOverStoredClips)
{
    // The two stored sides have different amounts, 3 and 4, so a mix-up of right and top would
    // show in the layout.
    List().Add(Clip(12, 'o', 3, "50 0 -50"));
    List().Add(Clip(12, 't', 4, "40 0 0 -40"));
    Dialog dialog(&fittings, &node, kCodeFRBL, Dialog::kSingle);
    driver().expect("BlindFrontFittingsDialog", [&](ui::Session& s) {
        // Overlaps are checked before the long comparison. Each amount field is 20 high and its
        // distances start 21 lower: 69 to 89, then 90 to 110.
        EXPECT_EQ(ItemOverlaps(*s.window()), "") << "each amount's field above its distances' field";
        // Items inside a group are indented and placed relative to it. The right and top fields
        // show their stored values but are disabled, as there is no board. The front clip NB-CF20
        // is preselected from the records. The case list already has the two clips of its group,
        // while the case texts are empty because none is chosen.
        EXPECT_EQ(ItemLayout(*s.window()), R"(1 button 1026,748,1096,770 "OK"
2 button 1102,748,1172,770 "Cancel"
10 combo 8,8,168,28 entries 3 "All Suppliers"
11 static 170,8,930,24 "Search for:"
12 edit 932,8,1172,28
13 listview 8,29,728,411 rows 2
14 group 729,167,1172,411 "Front"
  20 static 8,18,80,34 "Supplier:"
  16 static 8,35,104,51 "Article no.:"
  18 static 8,52,104,68 "Description:"
  22 static 8,69,104,85 "Amount left:"
  23 edit 122,69,218,89 "2"
  34 static 8,90,88,106 "Distances:"
  24 edit 122,90,322,110 "50 -50"
  25 static 8,111,112,127 "Amount right:"
  26 edit 122,111,218,131 "3" disabled
  35 static 8,132,88,148 "Distances:"
  27 edit 122,132,322,152 "50 0 -50" disabled
  28 static 8,153,96,169 "Amount top:"
  29 edit 122,153,218,173 "4" disabled
  36 static 8,174,88,190 "Distances:"
  30 edit 122,174,322,194 "40 0 0 -40" disabled
  31 static 8,195,120,211 "Amount bottom:"
  32 edit 122,195,218,215 "2"
  37 static 8,216,88,232 "Distances:"
  33 edit 122,216,322,236 "50 -50"
  21 static 122,18,282,34 "Nordbeschlag"
  15 static 307,18,307,34
  17 static 122,35,282,51 "NB-CF20"
  19 static 122,52,402,68 "Blind-front clip front part"
38 listview 8,412,728,740 rows 2
39 group 729,411,1172,740 "Case"
  45 static 8,18,80,34 "Supplier:"
  41 static 8,35,104,51 "Article no.:"
  43 static 8,52,104,68 "Description:"
  46 static 106,18,266,34
  40 static 291,18,291,34
  42 static 106,35,266,51
  44 static 106,52,386,68
)");
        s.cancel();
    });
    dialog.Run();
}

}  // namespace
