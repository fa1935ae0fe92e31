// The lock dialog's component list (prescribed or open by the chosen case) and the detail views of the
// lock position, the rods and the rod guides.

#include <gtest/gtest.h>

#include "FittingsCatalogueFixture.h"
#include "database/tables/SchlossTabellen.h"
#include "fittings/doors/SchlossFilter.h"
#include "fittings/doors/SchlossListViews.h"
#include "fronts/division/FrontNode.h"
#include "hostobjects/records/FittingRecord.h"

namespace {

// The items the lock detail views address.
class LockItemsDialog : public LayoutManagerDialog {
public:
    // The detail views find their controls by item number alone, so the numbers here have to match
    // the ones the views use. Group box 38 is the first item and all the others hang below it in
    // one column; no test depends on the arrangement.
    int32_t CreateLayout() override
    {
        IHostLayoutDialogs& L = Host().LayoutDialogs();
        fDialogId = L.CreateLayout("Locks", false, "OK", "Cancel");
        L.CreateGroupBox(fDialogId, 38, "Position", true);
        L.SetFirstLayoutItem(fDialogId, 38);
        int16_t last = 38;
        // Takes `last` by reference, so each placed item becomes the anchor of the next one. An
        // item has to be created before it is passed in, and the order of the calls is the order
        // on screen.
        auto below = [&](int16_t item) {
            L.SetBelowItem(fDialogId, last, item, 0, 0);
            last = item;
        };
        for (int16_t radio : {16, 17, 18, 19}) {
            L.CreateRadioButton(fDialogId, radio, "r");
            below(radio);
        }
        L.CreateEditReal(fDialogId, 14, kEditKindDimension, 0, 12);
        below(14);
        L.CreateEditReal(fDialogId, 15, kEditKindDimension, 0, 12);
        below(15);
        L.CreateImageControl(fDialogId, 42, 53, 31);
        below(42);
        for (int16_t box : {25, 26}) {
            L.CreateCheckBox(fDialogId, box, "rod");
            below(box);
        }
        L.CreateListBrowser(fDialogId, 27, 70, 6);
        below(27);
        for (int16_t edit : {28, 29}) {
            L.CreateEditText(fDialogId, edit, "", 12);
            below(edit);
        }
        for (int16_t group : {35, 36}) {
            L.CreateGroupBox(fDialogId, group, "g", true);
            below(group);
        }
        return fDialogId;
    }
};

// Works with two dialogs: the fixture's fHolder carries the component list that is attached to it,
// while fItems carries the plain controls the detail views read and write.
class LockViewsTest : public FittingsCatalogueFixture {
protected:
    // A skip raised in the base SetUp only returns from that function, so it has to be asked for
    // again here before a layout is created.
    void SetUp() override
    {
        FittingsCatalogueFixture::SetUp();
        if (IsSkipped())
            return;
        fItems.CreateLayout();
    }
    // Writes all four buttons instead of only the chosen one, so exactly one is on afterwards
    // without relying on the host to clear the rest. It raises no event; a test has to call
    // ReadValues or HandleEvent itself.
    void Radio(int16_t on)
    {
        for (int16_t r : {16, 17, 18, 19})
            fItems.SetItemChecked(r, r == on);
    }
    LockItemsDialog fItems;
};

// One list object goes through all the steps, so every Show also has to undo the state of the one
// before. LC-1 leaves both barrels open with no row selected (-1); LC-R names RC-LB1, which leaves
// that single row, selected and disabled.
TEST_F(LockViewsTest, ACaseThatNamesItsBarrelLocksTheList)
{
    SchlossEinsaetze barrels;
    SchlossListBrowserDetailView list(&barrels, new SchlossEinsaetzeFilter(7, ""), SchlossKasten::kBarrel);
    Attach(list);
    const struct {
        const char* caseId;
        const char* orderNumber;
        const char* rows;
        bool prescribed;
        bool enabled;
        int16_t selected;
    } cases[] = {
        {"LC-1", "RC-LC1", "RC-LB1|RC-LB2", false, true, -1},
        {"LC-R", "RC-LCR", "RC-LB1", true, false, 0},
    };
    for (const auto& c : cases) {
        // The case reaches the list twice: by article id through the filter and by order number
        // through Show.
        list.GetFilter()->SetSelectedArticleId(c.caseId);
        list.GetFilter()->SetSupplier("Riegel & Co");
        list.Show("", c.orderNumber, "Riegel & Co");
        EXPECT_EQ(c.rows, Column(list)) << c.caseId;
        EXPECT_EQ(c.prescribed, list.IsComponentPrescribed()) << c.caseId;
        EXPECT_EQ(c.enabled, fHolder.IsItemEnabled(FittingsHolderDialog::kList)) << c.caseId;
        EXPECT_EQ(c.selected, list.GetSelectedRow()) << c.caseId;
    }
    // An order number no case has: the list is open again with the given supplier.
    list.Show("", "XX-NONE", "Riegel & Co");
    // The LC-R step left the list disabled and its article id is still in the filter, so this
    // holds only if Show enables the list again for an order number it cannot find.
    EXPECT_TRUE(fHolder.IsItemEnabled(FittingsHolderDialog::kList));
    EXPECT_EQ("Riegel & Co", list.GetFilter()->GetSupplier().bytes());
}

// Item 14 is a single field whose meaning depends on the view and the radio button: distance A for
// a drawer, B for a door measured from the top, C for a door measured from the floor.
TEST_F(LockViewsTest, TheCaseViewReadsPositionAndDistances)
{
    SchlossKastenDetailView drawer(&fItems, 2, false, 0);
    // The button's item number is not the position type. Button 16 gives type 17, for example, and
    // buttons 17 and 19 both give 6.
    const struct {
        int16_t radio;
        int32_t position;
    } drawerCases[] = {{18, 18}, {16, 17}, {17, 6}, {19, 6}};
    fItems.SetDimensionValue(14, 120);
    for (const auto& c : drawerCases) {
        Radio(c.radio);
        drawer.ReadValues();
        EXPECT_EQ(c.position, drawer.GetPositionType()) << c.radio;
        EXPECT_DOUBLE_EQ(120, drawer.GetDistanceA()) << "a drawer's distance is A";
    }

    // A second view on the same items, made with 7 instead of 2: button 18, which gave the drawer
    // type 18, gives the door type 16.
    SchlossKastenDetailView door(&fItems, 7, false, 0);
    Radio(18);
    fItems.SetDimensionValue(14, 300);
    door.ReadValues();
    EXPECT_EQ(16, door.GetPositionType());
    EXPECT_DOUBLE_EQ(300, door.GetDistanceB());
    // The button is set before its event is passed on, as the host would do it. Changing to the
    // floor shows that distance's own value, still 0, and not the 300 entered from the top.
    Radio(19);
    door.HandleEvent(19);
    EXPECT_DOUBLE_EQ(0, fItems.GetDimensionValue(14)) << "no distance read from the floor yet";
    fItems.SetDimensionValue(14, 850);
    door.HandleEvent(14);
    // Measuring from the floor does not change the position type: it stays 16, and IsFromFloor
    // alone tells the two ways of measuring apart.
    EXPECT_EQ(16, door.GetPositionType());
    EXPECT_TRUE(door.IsFromFloor());
    EXPECT_DOUBLE_EQ(850, door.GetDistanceC());

    FittingRecord r;
    EXPECT_FALSE(door.FillFittingRecord("", "", "", &r)) << "no front node";
    EXPECT_FALSE(door.FillFittingRecord("", "", "", nullptr));

    // With a door the case goes into the door's first lock, read from the items once more; the second
    // lock keeps what it had.
    FrontNode node;
    node.GetDoor().SetState(1);
    // The 40 marks the second lock, so that a write to the wrong lock index would show.
    node.GetDoor().SetLockFloorDistance(1, 40);
    door.SetRecord(&node);
    ASSERT_TRUE(door.FillFittingRecord("", "", "", &r));
    const FrontElement& e = node.GetDoor();
    EXPECT_TRUE(e.IsLockFromFloor(0));
    EXPECT_DOUBLE_EQ(850, e.GetLockFloorDistance(0));
    EXPECT_EQ(16, e.GetLockPositionType(0, 0, false, false));
    EXPECT_FALSE(e.IsLockFromFloor(1));
    EXPECT_DOUBLE_EQ(40, e.GetLockFloorDistance(1));
    // No event and no ReadValues follows these two changes, so the 260 can reach the node only
    // because FillFittingRecord reads the items itself.
    Radio(18);
    fItems.SetDimensionValue(14, 260);
    ASSERT_TRUE(door.FillFittingRecord("", "", "", &r));
    EXPECT_FALSE(e.IsLockFromFloor(0)) << "from the top again";
    EXPECT_DOUBLE_EQ(260, e.GetLockVerticalOffset(0));
}

// Rod flag A belongs to check box 25 and the top rod, flag B to check box 26 and the bottom rod;
// edit fields 28 and 29 hold the guide counts in the same order.
TEST_F(LockViewsTest, RodFlagsAndGuideCountsGoIntoTheRecords)
{
    SchlossStangeDetailView rods(&fItems);
    SchlossStangenFuehrungDetailView guides(&fItems);
    FittingRecord caseRecord;
    caseRecord.SetFittingKind(36);
    caseRecord.SetRodFlagA(false);
    caseRecord.SetRodFlagB(true);
    // An odd count shows the rounding: 7 / 2 is cut to 3 for each rod, so the two fields add up to
    // 6.
    caseRecord.SetF1(7);
    rods.SetRecord(&caseRecord);
    rods.ShowValues();
    EXPECT_FALSE(fItems.IsItemChecked(25)) << "a removed top rod stays removed";
    EXPECT_TRUE(fItems.IsItemChecked(26));
    // SetRecord alone fills the guide quantities; unlike the rods above, no ShowValues call is
    // needed first.
    guides.SetRecord(&caseRecord);
    EXPECT_EQ("3", guides.GetTopQuantity().bytes()) << "half the case's guides on each rod";
    EXPECT_EQ("3", guides.GetBottomQuantity().bytes());

    // Counts are held between 0 and 255: "300" becomes 255, "-5" becomes 0, and text without a
    // number counts as 0. A rod whose box is off gets 0 whatever its field says, as the "4" in the
    // last row shows.
    const struct {
        const char* top;
        const char* bottom;
        bool topRod;
        bool bottomRod;
        int countA;
        int countB;
    } cases[] = {
        {"2", "3", true, true, 2, 3},
        {"300", "abc", true, true, 255, 0},
        {"-5", "4", true, false, 0, 0},
    };
    for (const auto& c : cases) {
        fItems.SetItemText(28, c.top);
        fItems.SetItemText(29, c.bottom);
        fItems.SetItemChecked(25, c.topRod);
        fItems.SetItemChecked(26, c.bottomRod);
        // A new record for every row, so a count left from the row before cannot pass for a
        // written one.
        FittingRecord rod;
        ASSERT_TRUE(guides.FillFittingRecord("", "", "", &rod)) << c.top;
        EXPECT_EQ(c.countA, rod.GetRodGuideCountA()) << c.top;
        EXPECT_EQ(c.countB, rod.GetRodGuideCountB()) << c.bottom;
    }

    fItems.SetItemChecked(25, true);
    fItems.SetItemChecked(26, false);
    // Check box 25 is on for both calls below, so the enabled state of list 27 alone decides
    // whether the rods fill a record.
    fItems.EnableItem(27, false);
    FittingRecord stored;
    EXPECT_FALSE(rods.FillFittingRecord("", "", "", &stored)) << "no rod chosen";
    fItems.EnableItem(27, true);
    ASSERT_TRUE(rods.FillFittingRecord("", "", "", &stored));
    EXPECT_TRUE(stored.GetRodFlagA());
    EXPECT_FALSE(stored.GetRodFlagB());
}

}  // namespace
