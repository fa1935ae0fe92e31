// The clip selection of a blind front on the sample catalogue: quantities and positions per side, the case
// clips of the front clip's group, the records OK writes for the sides with a board, the second leaf's set.

#include <cmath>

#include <gtest/gtest.h>

#include "FittingsCatalogueFixture.h"
#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/PositionsTexts.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "unitdialogs/frontpanels/BlindFrontFittingsDialog.h"

namespace {

using Dialog = BlindFrontFittingsDialog;
using Details = BlindFrontFrontDetailView;

class BlindFrontClipsTest : public FittingsCatalogueFixture {
protected:
    void SetUp() override
    {
        FittingsCatalogueFixture::SetUp();
        node.SetId(12);
        // Boards at the left and at the bottom only.
        node.SetFirstSideDimension(19);
        node.SetLowerBoardDimension(19);
    }
    ui::Driver& driver() { return fUi->driver(); }
    FittingList& List() { return fittings.GetList(); }
    static int16_t RowOf(ListBrowserView& view, const char* orderNumber)
    {
        for (int16_t r = 0; r < view.GetRowCount(); ++r)
            if (view.GetCellTextConverted(r, BeschlaegeListBrowserView::kIdColumn) == orderNumber)
                return r;
        return -1;
    }
    static FittingRecord Clip(int32_t id, char side, int16_t quantity, const char* positions)
    {
        FittingRecord r;
        r.SetFromCatalogue("CF-20", kCodeFRBL, id, side, 33, "NB-CF20", "Nordbeschlag");
        r.SetQuantity(quantity);
        r.SetPositionsText(positions);
        return r;
    }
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

TEST(BlindFrontClipQuantity, NegativeOrUnreadableCountsNothingAndTheTextMustFitARecord)
{
    EXPECT_EQ(0, Details::QuantityFromField(-3));
    EXPECT_EQ(0, Details::QuantityFromField(std::nan("")));
    EXPECT_EQ(4, Details::QuantityFromField(4.7));
    const int32_t largest = Details::QuantityFromField(1e9);
    EXPECT_LE(BuildPositionsText(largest, "50").GetLength(), kMaxPositionsTextLength);
    EXPECT_GT(BuildPositionsText(largest + 1, "50").GetLength(), kMaxPositionsTextLength);
}

TEST_F(BlindFrontClipsTest, QuantitiesAndPositionsFollowEachOtherAndOkWritesTheSidesWithABoard)
{
    List().Add(Clip(12, 'o', 3, "50 0 -50"));
    List().Add(Clip(12, 't', 3, "50 0 -50"));
    List().Add(Clip(12 + Dialog::kSecondLeafOffset, 'n', 5, "50 0 0 0 -50"));
    Dialog dialog(&fittings, &node, kCodeFRBL, Dialog::kSingle);
    driver().expect("BlindFrontFittingsDialog", [&](ui::Session& s) {
        // The right and top records set the quantities of those sides; the sides without one show 2.
        for (int side = 0; side < Details::kSideCount; ++side) {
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
        s.set(Details::kLeftAmount, "4");
        EXPECT_EQ("50 0 0 -50", s.text(Details::kLeftPositions).bytes());
        s.set(Details::kLeftAmount, "1");
        EXPECT_EQ("50", s.text(Details::kLeftPositions).bytes());
        s.set(Details::kLeftAmount, "4");
        s.set(Details::kBottomPositions, "100 0 0 -100");
        EXPECT_EQ("4", s.text(Details::kBottomAmount).bytes());

        s.select(Dialog::kFrontList, RowOf(dialog.GetFrontList(), "HS-CF30"));
        EXPECT_EQ("HS-CB30", Column(dialog.GetCaseList())) << "the case list follows the front clip's group";
        s.select(Dialog::kFrontList, RowOf(dialog.GetFrontList(), "NB-CF20"));
        s.select(Dialog::kCaseList, RowOf(dialog.GetCaseList(), "NB-CB20D"));
        s.ok();
    });
    ASSERT_TRUE(dialog.Run());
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
    EXPECT_EQ("NB-CB20D", left->GetAccessoryOrderNumber1().bytes());
    EXPECT_EQ("CC-20", left->GetThirdAccessoryId().bytes());
    EXPECT_EQ(33, left->GetFittingKind());
}

// The fields show the distances in the document's units and the records keep millimetres: a stored text
// goes out and comes back unchanged, one typed in inches is stored in millimetres.
TEST_F(BlindFrontClipsTest, DistancesAreShownInTheDocumentsUnitsAndStoredInMillimetres)
{
    host().units().units.style = 2;
    host().units().units.unitMark = "\"";
    host().units().units.unitsPerInch = 1;
    List().Add(Clip(12, 'n', 2, "254 -254"));
    List().Add(Clip(12, 'b', 2, "254 -254"));
    Dialog dialog(&fittings, &node, kCodeFRBL, Dialog::kSingle);
    driver().expect("BlindFrontFittingsDialog", [&](ui::Session& s) {
        EXPECT_EQ(PositionsToDisplay("254 -254").bytes(), s.text(Details::kLeftPositions).bytes());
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
    Dialog dialog(&fittings, &node, kCodeFRBL, Dialog::kSecondOfTwo);
    driver().expect("BlindFrontFittingsDialog", [&](ui::Session& s) {
        EXPECT_EQ("3", s.text(Details::kLeftAmount).bytes()) << "the second leaf's records load";
        EXPECT_EQ("NB-CF20", dialog.GetFrontList().GetSelectedId().bytes()) << "its front clip is selected";
        s.set(Details::kLeftAmount, "2");
        s.ok();
    });
    ASSERT_TRUE(dialog.Run());
    EXPECT_EQ("nb", Sides(second));
    EXPECT_EQ(2, List().Find(kCodeFRBL, second, 'n', 33)->GetQuantity());
    EXPECT_EQ(3, List().Find(kCodeFRBL, 12, 'n', 33)->GetQuantity()) << "the first leaf's set is left alone";

    const TXString prefs = GetDialogPreferencesPath(Dialog::kPreferenceFile);
    RemoveFile(prefs);
    const int16_t count = List().GetCount();
    Dialog cancelled(&fittings, &node, kCodeFRBL, Dialog::kSingle);
    driver().expect("BlindFrontFittingsDialog", [&](ui::Session& s) {
        s.set(Details::kLeftAmount, "6");
        s.cancel();
    });
    EXPECT_FALSE(cancelled.Run());
    EXPECT_FALSE(FileExists(prefs)) << "Cancel writes no preferences";
    EXPECT_EQ(count, List().GetCount());
    EXPECT_EQ(3, List().Find(kCodeFRBL, 12, 'n', 33)->GetQuantity());

    // No front clip chosen (a search that finds none): OK keeps the records.
    UnitFittingsList empty;
    Dialog none(&empty, &node, kCodeFRBL, Dialog::kSingle);
    driver().expect("BlindFrontFittingsDialog", [&](ui::Session& s) {
        EXPECT_EQ(-1, none.GetFrontList().GetSelectedRow());
        s.ok();
    });
    ASSERT_TRUE(none.Run());
    EXPECT_EQ(0, empty.GetList().GetCount());
    EXPECT_TRUE(FileExists(prefs)) << "OK writes the preferences";
}

}  // namespace
