// The lock dialog on the sample lock catalogue: the case page's lock-case, keeper, barrel and key records,
// the rod page's rod record and rod flags, a pair of doors' right door, reopening, a drawer and Cancel.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FittingsCatalogueFixture.h"
#include "core/settings/DialogPreferences.h"
#include "core/files/FileOperations.h"
#include "core/files/FolderFiles.h"
#include "core/files/ProgramFolders.h"
#include "fittings/doors/LockRecords.h"
#include "fittings/doors/SchloesserDialogLW.h"
#include "fittings/doors/SchloesserTabViews.h"
#include "fronts/division/FrontElement.h"
#include "geometry/Extended2DPoly.h"
#include "unitdialogs/frontpanels/CDoorHandleTab.h"
#include "unitdialogs/frontpanels/CDrawerDialog.h"
#include "unitdialogs/frontpanels/CDrawerHandleTab.h"
#include "unitdialogs/frontpanels/OneDoorDialogNew.h"
#include "fronts/division/FrontNode.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"

namespace {

namespace lr = lockrecords;
using Dialog = SchloesserDialogLW;
using CasePage = SchloesserSchlossTabView;
using RodPage = SchloesserSchlossZubehoerTabView;
constexpr int32_t kNode = 11;
// The right door of a pair has no node of its own. Its records are filed under the node's id plus
// a fixed offset, which keeps them apart from the left door's.
constexpr int32_t kRightDoor = kNode + RightLeafIdOffset;

// Holds one unit and one front node with a left-hinged door. The dialog reads from and writes to
// both, so several runs within a test build on each other through the stored records.
class LockDialogTest : public FittingsCatalogueFixture {
protected:
    void SetUp() override
    {
        FittingsCatalogueFixture::SetUp();
        // A skip in the base class leaves only the base SetUp, not this one, so it has to be asked
        // for before anything is built on the catalogue.
        if (IsSkipped())
            return;
        fUnit = std::make_unique<CabinetUnit>();
        fNode = std::make_unique<FrontNode>();
        fNode->SetId(kNode);
        // With four negative neighbours neither rod is blocked. The rod test replaces the third
        // value with 5 to block the top rod.
        fNode->SetSideNeighbours(-1, -2, -3, -4);
        // The folder has to exist before a dialog closes, since the dialog writes its preferences
        // there even on Cancel.
        CreateFolderPath(GetDialogPreferencesPath(""));
        FrontElement& e = fNode->GetDoor();
        e.SetState(1);
        e.SetTypeCode('a');
        e.SetHingeSide('l');
    }
    FittingList& Fittings() { return fUnit->GetFittings()->GetList(); }
    // Fixes the side, which is the same for all lock records, and returns null if there is no such
    // record; several tests check for exactly that.
    const FittingRecord* Find(uint32_t code, int32_t id, int16_t kind) { return Fittings().Find(code, id, lr::kSide, kind); }
    // Runs the dialog for the node; the callback drives it.
    bool Run(const std::function<void(ui::Session&, Dialog&)>& drive, bool pair = false, int32_t usage = 7,
             int32_t direction = 1)
    {
        // Each call builds a new dialog, so a second run shows what was stored and nothing left
        // over in a window. The result is true for OK and false for Cancel.
        Dialog dialog(fUnit.get(), fNode.get(), pair, usage, direction);
        fUi->driver().expect("Locks...", [&](ui::Session& s) { drive(s, dialog); });
        return dialog.Run();
    }
    static int16_t Row(BeschlaegeListBrowserView& list, const char* orderNumber)
    {
        return list.FindRow(orderNumber, TXString(), BeschlaegeListBrowserView::kIdColumn,
                            BeschlaegeListBrowserView::kSupplierColumn);
    }
    // Finds the row by order number, so the tests do not depend on the sort order. ASSERT requires
    // a void function and leaves only this helper; the callback carries on with its next step.
    static void Pick(ui::Session& s, int16_t item, BeschlaegeListBrowserView& list, const char* orderNumber)
    {
        const int16_t row = Row(list, orderNumber);
        ASSERT_GE(row, 0) << orderNumber;
        s.select(item, row);
    }
    static std::string Selected(BeschlaegeListBrowserView& list)
    {
        // No selection gives an empty text. A selected id is turned back from dialog text, where
        // an ampersand is doubled, to the plain form.
        return list.HasSelection() ? FromDialogText(list.GetSelectedId()).bytes() : "";
    }
    static std::string Picture(ui::Session& s, int16_t item)
    {
        // A missing control gives an empty path. Otherwise everything up to the last backslash is
        // cut off, so the comparison does not depend on the folder in which the pictures lie.
        const std::string path = s.control(item) ? s.control(item)->image.bytes() : "";
        const size_t slash = path.find_last_of('\\');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }

    // The dialogs receive plain pointers to these two objects, which therefore have to outlive
    // every dialog of the test.
    std::unique_ptr<CabinetUnit> fUnit;
    std::unique_ptr<FrontNode> fNode;
};

// With a case that leaves the barrel open and no barrel chosen, everything else goes into the
// single case record. The test tells the fields for prescribed parts from those for free choices.
TEST_F(LockDialogTest, AFreeBarrelLeftOpenGivesOneCaseRecordWithKeeperCollarAndKey)
{
    ASSERT_TRUE(Run([&](ui::Session& s, Dialog& d) {
        CasePage& page = d.GetCasePage();
        EXPECT_EQ("RC-LC1|RC-LCR", Column(d.GetCaseList())) << "cases of either hand or the left hand";
        EXPECT_TRUE(s.control(Dialog::kCaseList)->updatesEnabled) << "a filled list draws again";
        Pick(s, Dialog::kCaseList, d.GetCaseList(), "RC-LC1");
        EXPECT_EQ("RC-LKP1", Column(*page.GetKeeperList()));
        // Redrawing is switched off while a list is filled. If it were not switched on again, the
        // list would keep showing its old rows.
        EXPECT_TRUE(s.control(CasePage::kKeeperList)->updatesEnabled) << "so does one filled anew";
        // A keeper named by the case is not the user's to change: the list shows that one keeper
        // and is locked.
        EXPECT_TRUE(page.GetKeeperList()->IsComponentPrescribed());
        EXPECT_FALSE(s.enabled(CasePage::kKeeperList)) << "the case's own keeper";
        EXPECT_EQ("RC-LB1|RC-LB2", Column(*page.GetBarrelList()));
        EXPECT_TRUE(s.enabled(CasePage::kBarrelList));
        // As long as no barrel is chosen the keys come from the case. Once a barrel is chosen they
        // come from the barrel, as the next test shows.
        EXPECT_EQ("RC-LK1|RC-LK2", Column(*page.GetKeyList())) << "the keys the relation gives the case";
        Pick(s, CasePage::kCollarList, *page.GetCollarList(), "RC-LR1");
        Pick(s, CasePage::kKeyList, *page.GetKeyList(), "RC-LK2");
        s.click(SchlossKastenDetailView::kRadioTop);
        s.set(SchlossKastenDetailView::kDistance, 120);
        s.ok();
    }));
    const FittingRecord* lock = Find(lr::kCaseCode, kNode, lr::kCaseKind);
    ASSERT_NE(nullptr, lock);
    EXPECT_EQ("LC-1", lock->GetArticleId().bytes());
    EXPECT_EQ("LKP-1", lock->GetT1().bytes()) << "prescribed keeper";
    // Free parts have their own fields: the collar in T10 with the third order number, the key in
    // T8 with the first. The prescribed keeper sits in T1.
    EXPECT_EQ("LR-1", lock->GetT10().bytes()) << "free collar";
    EXPECT_EQ("RC-LR1", lock->GetAccessoryOrderNumber3().bytes());
    EXPECT_EQ("LK-2", lock->GetT8().bytes()) << "free key";
    EXPECT_EQ("RC-LK2", lock->GetAccessoryOrderNumber1().bytes());
    EXPECT_EQ(nullptr, Find(lr::kBarrelCode, kNode, lr::kBarrelKind)) << "no barrel chosen";
    EXPECT_EQ(1, Fittings().GetCount());
    // as_const picks the read-only access to the door. The lock's position is kept on the door
    // itself and not in the fitting record, so both have to be written on OK.
    const FrontElement& e = std::as_const(*fNode).GetDoor();
    EXPECT_EQ(SchlossKastenDetailView::kTop, e.GetLockPositionType(0, 0, false, false));
    EXPECT_DOUBLE_EQ(120, e.GetLockVerticalOffset(0));
    EXPECT_TRUE(FileExists(GetDialogPreferencesPath(Dialog::kPreferenceFile)));
}

// The first run uses a case that brings its own barrel, the second one a case with a free barrel.
// The key ends in a different place in each, and in the first it is not stored at all.
TEST_F(LockDialogTest, PrescribedBarrelKeepsNoKeyAndABarrelsKeyGoesIntoTheInsertRecord)
{
    // The espagnolette case names its keeper too, and a key relates to it.
    db().Exec("UPDATE lockcases SET set_keeper = 'LKP-1' WHERE id = 'LC-R'");
    // Without this relation the key list would have no LK-2 to pick, and the check that a picked
    // key is dropped would prove nothing.
    db().Exec("INSERT INTO lockrelationcasekey (caseid, keyid) VALUES ('LC-R', 'LK-2')");
    ASSERT_TRUE(Run([&](ui::Session& s, Dialog& d) {
        CasePage& page = d.GetCasePage();
        Pick(s, Dialog::kCaseList, d.GetCaseList(), "RC-LCR");
        EXPECT_EQ("RC-LB1", Selected(*page.GetBarrelList())) << "the case's barrel, selected";
        EXPECT_FALSE(s.enabled(CasePage::kBarrelList));
        EXPECT_EQ("RC-LKP1", Selected(*page.GetKeeperList()));
        // The key can be picked in the dialog although the barrel is prescribed; it is on OK that
        // it is left out of the record.
        Pick(s, CasePage::kKeyList, *page.GetKeyList(), "RC-LK2");
        s.ok();
    }));
    const FittingRecord* lock = Find(lr::kCaseCode, kNode, lr::kCaseKind);
    ASSERT_NE(nullptr, lock);
    EXPECT_EQ("LKP-1", lock->GetT1().bytes());
    EXPECT_EQ("LB-1", lock->GetT2().bytes());
    // Keeper, barrel and collar that come with the case are stored in T1, T2 and T4. The free
    // fields T5, T8 and T10 must stay empty, or the same part would be held twice.
    EXPECT_EQ("LR-1", lock->GetT4().bytes());
    EXPECT_EQ("", lock->GetT5().bytes()) << "no free keeper";
    EXPECT_EQ("", lock->GetT8().bytes()) << "a case with its own barrel stores no key";
    EXPECT_EQ("", lock->GetT10().bytes());
    EXPECT_EQ(nullptr, Find(lr::kBarrelCode, kNode, lr::kBarrelKind));
    EXPECT_EQ(nullptr, Find(lr::kRodCode, kNode, lr::kRodKind)) << "the rod page left alone";

    // Starts from the lock stored above and exchanges the case. Nothing of the earlier case may
    // remain in the records afterwards.
    ASSERT_TRUE(Run([&](ui::Session& s, Dialog& d) {
        CasePage& page = d.GetCasePage();
        EXPECT_EQ("RC-LCR", Selected(d.GetCaseList())) << "the stored case";
        Pick(s, Dialog::kCaseList, d.GetCaseList(), "RC-LC1");
        Pick(s, CasePage::kBarrelList, *page.GetBarrelList(), "RC-LB1");
        // Picking the barrel refills the key list: the case alone offered RC-LK1 and RC-LK2, the
        // barrel LB-1 offers just its own. The barrel therefore has to be picked before the key.
        EXPECT_EQ("RC-LK1", Column(*page.GetKeyList())) << "the keys follow the barrel";
        Pick(s, CasePage::kKeyList, *page.GetKeyList(), "RC-LK1");
        s.ok();
    }));
    // Fetched again because OK replaced the records, so the pointer from the first run must not be
    // used any more.
    lock = Find(lr::kCaseCode, kNode, lr::kCaseKind);
    const FittingRecord* insert = Find(lr::kBarrelCode, kNode, lr::kBarrelKind);
    ASSERT_NE(nullptr, lock);
    ASSERT_NE(nullptr, insert);
    EXPECT_EQ("LB-1", insert->GetArticleId().bytes());
    EXPECT_EQ("LK-1", insert->GetSecondAccessoryId().bytes()) << "the barrel's own key";
    EXPECT_EQ("", lock->GetT8().bytes());
    // One record for the case and one for the barrel. A third would be left over from the first
    // run.
    EXPECT_EQ(2, Fittings().GetCount()) << "the earlier lock was replaced";
}

// A barrel whose row names a collar of its own carries the chosen collar; its key, not prescribed, stays
// with the case.
TEST_F(LockDialogTest, ABarrelThatTakesACollarCarriesTheChosenOne)
{
    db().Exec("UPDATE lockbarrels SET collar_id = 'LR-1' WHERE id = 'LB-2'");
    ASSERT_TRUE(Run([&](ui::Session& s, Dialog& d) {
        CasePage& page = d.GetCasePage();
        Pick(s, Dialog::kCaseList, d.GetCaseList(), "RC-LC1");
        Pick(s, CasePage::kBarrelList, *page.GetBarrelList(), "RC-LB2");
        Pick(s, CasePage::kCollarList, *page.GetCollarList(), "RC-LR1");
        Pick(s, CasePage::kKeyList, *page.GetKeyList(), "RC-LK2");
        s.ok();
    }));
    const FittingRecord* lock = Find(lr::kCaseCode, kNode, lr::kCaseKind);
    const FittingRecord* insert = Find(lr::kBarrelCode, kNode, lr::kBarrelKind);
    ASSERT_NE(nullptr, lock);
    ASSERT_NE(nullptr, insert);
    EXPECT_EQ("LB-2", insert->GetArticleId().bytes());
    // Who carries the collar depends on the barrel. Here it goes into T5 of the barrel's record;
    // in the test without a barrel the same collar went into T10 of the case.
    EXPECT_EQ("LR-1", insert->GetT5().bytes()) << "the barrel's collar";
    EXPECT_EQ("", lock->GetT10().bytes()) << "not the case's";
    EXPECT_EQ("", insert->GetSecondAccessoryId().bytes()) << "the barrel prescribes no key";
    EXPECT_EQ("LK-2", lock->GetT8().bytes()) << "the key goes with the case";
    EXPECT_EQ("RC-LK2", lock->GetAccessoryOrderNumber1().bytes());

    // Reopened, the page shows the barrel's collar, and OK keeps it where it was.
    ASSERT_TRUE(Run([&](ui::Session& s, Dialog& d) {
        // When reopening, the page has to look for the collar in the barrel's record as well as in
        // the case's. If it missed it, the OK below would store the lock without a collar.
        EXPECT_EQ("RC-LR1", Selected(*d.GetCasePage().GetCollarList())) << "the collar the barrel carries";
        s.ok();
    }));
    insert = Find(lr::kBarrelCode, kNode, lr::kBarrelKind);
    ASSERT_NE(nullptr, insert);
    EXPECT_EQ("LR-1", insert->GetT5().bytes()) << "still the barrel's collar";
}

// The last argument of Run, true, makes the dialog work on a pair. A click on the door picture
// changes the door the lock belongs to, and with it the id the records are filed under.
TEST_F(LockDialogTest, ThePairsRightDoorFilesUnderItsOwnIdAndReopensOnTheRight)
{
    ASSERT_TRUE(Run([&](ui::Session& s, Dialog& d) {
        EXPECT_EQ("lockdistancedoubledoorleft.png", Picture(s, CasePage::kDoorPicture));
        EXPECT_FALSE(s.enabled(CasePage::kDoorPicture)) << "the position group waits for a case";
        // The case must be picked before the picture is clicked, since the picture is disabled
        // until then.
        Pick(s, Dialog::kCaseList, d.GetCaseList(), "RC-LC1");
        s.click(CasePage::kDoorPicture);
        EXPECT_EQ("lockdistancedoubledoorright.png", Picture(s, CasePage::kDoorPicture));
        s.ok();
    }, true));
    EXPECT_EQ(nullptr, Find(lr::kCaseCode, kNode, lr::kCaseKind));
    // The record is stored under 11 plus the offset and the node's own id stays free, so a left
    // lock and a right lock cannot be confused.
    ASSERT_NE(nullptr, Find(lr::kCaseCode, kRightDoor, lr::kCaseKind));

    ASSERT_TRUE(Run([&](ui::Session& s, Dialog& d) {
        EXPECT_EQ("lockdistancedoubledoorright.png", Picture(s, CasePage::kDoorPicture));
        // Nothing in the call says which door was used. The dialog concludes it from the id under
        // which it finds a lock.
        EXPECT_FALSE(d.IsLeftDoor());
        EXPECT_EQ("RC-LC1", Selected(d.GetCaseList()));
        s.click(CasePage::kDoorPicture);
        s.ok();
    }, true));
    // OK first removes the records of both doors and then writes those of the door shown.
    // Otherwise the move to the left would leave a second lock on the right door.
    EXPECT_EQ(nullptr, Find(lr::kCaseCode, kRightDoor, lr::kCaseKind)) << "both doors' records go on OK";
    EXPECT_NE(nullptr, Find(lr::kCaseCode, kNode, lr::kCaseKind)) << "moved back to the left door";
}

// Follows the rod page through a run that stores and a run that reopens, with the top rod blocked
// by the door's upper neighbour.
TEST_F(LockDialogTest, RodsGuidesHooksAndAnchorAreStoredAndReopenAsStored)
{
    fNode->SetSideNeighbours(-1, -2, 5, -4);  // a divider above: no top rod
    ASSERT_TRUE(Run([&](ui::Session& s, Dialog& d) {
        RodPage& rods = d.GetRodPage();
        Pick(s, Dialog::kCaseList, d.GetCaseList(), "RC-LCR");
        // The rod page has to be brought to the front before its controls are used.
        s.tab(Dialog::kTabControl, 1);
        EXPECT_FALSE(s.checked(RodPage::kTopRod));
        EXPECT_FALSE(s.enabled(RodPage::kTopRod)) << "blocked";
        EXPECT_EQ("RC-LS1", Column(*rods.GetRodList()));
        Pick(s, RodPage::kRodList, *rods.GetRodList(), "RC-LS1");
        // For opening 1 the left hooks belong to the bottom rod and the right hooks to the top
        // rod. As the top rod is blocked, the right list stays empty.
        EXPECT_EQ("RC-LHL", Column(*rods.GetHookLeftList())) << "the left hooks follow the bottom rod";
        EXPECT_EQ("", Column(*rods.GetHookRightList())) << "no top rod: no hook for it";
        Pick(s, RodPage::kGuideList, *rods.GetGuideList(), "RC-LG1");
        {
            // The guide is 12 wide, 30 high and 8 deep: each size stands under its own title.
            BeschlaegeListBrowserView& guides = *rods.GetGuideList();
            const LWTXStringArray titles = guides.GetColumnTitles();
            // The column is searched by its title, so the check is about size and title belonging
            // together and not about a fixed column number.
            const int16_t row = Row(guides, "RC-LG1");
            for (const auto& [title, size] : {std::pair{"Width", "12"}, {"Height", "30"}, {"Depth", "8"}}) {
                int16_t column = -1;
                for (int16_t c = 0; c < int16_t(titles.GetSize()); ++c)
                    if (titles.GetAt(c) == title)
                        column = c;
                // The column stays -1 if no title matches, and it must not be used as a cell index
                // then.
                ASSERT_GE(column, 0) << title;
                EXPECT_EQ(size, guides.GetCellTextConverted(row, column).bytes()) << title;
            }
        }
        EXPECT_FALSE(s.enabled(RodPage::kTopQuantity)) << "no top rod, no top guides";
        // Deliberately more than the field can hold. It must be limited to 255; simply cutting off
        // the upper bits would turn 300 into 44.
        s.set(RodPage::kBottomQuantity, "300");
        Pick(s, RodPage::kHookLeftList, *rods.GetHookLeftList(), "RC-LHL");
        Pick(s, RodPage::kAnchorList, *rods.GetAnchorList(), "RC-LA1");
        s.ok();
    }));
    const FittingRecord* lock = Find(lr::kCaseCode, kNode, lr::kCaseKind);
    const FittingRecord* rod = Find(lr::kRodCode, kNode, lr::kRodKind);
    ASSERT_NE(nullptr, lock);
    ASSERT_NE(nullptr, rod);
    // Flag A stands for the top rod, flag B for the bottom rod. They are kept in the case's
    // record, while the guide counts are in the rod's.
    EXPECT_FALSE(lock->GetRodFlagA());
    EXPECT_TRUE(lock->GetRodFlagB());
    EXPECT_EQ(0, rod->GetRodGuideCountA()) << "a blocked top rod takes no guides";
    EXPECT_EQ(255, rod->GetRodGuideCountB()) << "300 is held as 255";
    EXPECT_EQ("LG-1", rod->GetT6().bytes());
    EXPECT_EQ("RC-LG1", rod->GetAccessoryOrderNumber4().bytes());
    // The rod record spreads its parts over three places: the left hook in T7, the right hook as
    // second accessory, the anchor as third.
    EXPECT_EQ("LH-L", rod->GetT7().bytes());
    EXPECT_EQ("", rod->GetSecondAccessoryId().bytes()) << "no top rod, no right hook";
    EXPECT_EQ("LA-1", rod->GetThirdAccessoryId().bytes());
    EXPECT_EQ("RC-LA1", rod->GetAccessoryOrderNumber3().bytes());

    ASSERT_TRUE(Run([&](ui::Session& s, Dialog& d) {
        RodPage& rods = d.GetRodPage();
        EXPECT_EQ("RC-LS1", Selected(*rods.GetRodList()));
        EXPECT_EQ("RC-LG1", Selected(*rods.GetGuideList()));
        EXPECT_EQ("RC-LHL", Selected(*rods.GetHookLeftList()));
        EXPECT_EQ("", Selected(*rods.GetHookRightList()));
        EXPECT_EQ("RC-LA1", Selected(*rods.GetAnchorList()));
        // The rods shown now come from the stored flags. Had the page set them up afresh, a rod
        // the user had switched off would return at each opening.
        EXPECT_TRUE(s.checked(RodPage::kBottomRod)) << "the stored flags";
        EXPECT_EQ("255", s.text(RodPage::kBottomQuantity).bytes());
        s.ok();
    }));
    lock = Find(lr::kCaseCode, kNode, lr::kCaseKind);
    ASSERT_NE(nullptr, lock);
    EXPECT_TRUE(lock->GetRodFlagB()) << "reopening and OK keep the rods";
    // The second OK writes all records again from what the page shows, so this also proves that
    // the lists were restored completely.
    EXPECT_NE(nullptr, Find(lr::kRodCode, kNode, lr::kRodKind));
}

// Opening 2, the last argument of Run, reverses which hook belongs to which rod. The case also
// names its right hook, which changes the record the hook is stored in.
TEST_F(LockDialogTest, ARightHandDoorSwapsTheHooksAndAPrescribedHookGoesIntoTheCaseRecord)
{
    // The direction makes the case appear for a right-hand door, and the second column gives it a
    // hook of its own.
    db().Exec("UPDATE lockcases SET direction = 'R', set_rodhookR = 'LH-R' WHERE id = 'LC-R'");
    ASSERT_TRUE(Run([&](ui::Session& s, Dialog& d) {
        RodPage& rods = d.GetRodPage();
        Pick(s, Dialog::kCaseList, d.GetCaseList(), "RC-LCR");
        s.tab(Dialog::kTabControl, 1);
        Pick(s, RodPage::kRodList, *rods.GetRodList(), "RC-LS1");
        EXPECT_EQ("RC-LHR", Selected(*rods.GetHookRightList())) << "the case's own hook";
        EXPECT_FALSE(s.enabled(RodPage::kHookRightList));
        // The click switches the top rod off. With opening 2 this empties the left hook list,
        // while the right hook hangs on the bottom rod and stays.
        s.click(RodPage::kTopRod);
        EXPECT_EQ("", Column(*rods.GetHookLeftList())) << "opening 2: the left hooks follow the top rod";
        EXPECT_EQ("RC-LHR", Column(*rods.GetHookRightList()));
        s.ok();
    }, false, 7, 2));
    const FittingRecord* lock = Find(lr::kCaseCode, kNode, lr::kCaseKind);
    const FittingRecord* rod = Find(lr::kRodCode, kNode, lr::kRodKind);
    ASSERT_NE(nullptr, lock);
    ASSERT_NE(nullptr, rod);
    EXPECT_EQ("LH-R", lock->GetSecondAccessoryId().bytes());
    // The text NONE marks a hook that is settled by the case, unlike the empty text for a hook
    // that does not exist. Code reading the rod record must not take it for an article id.
    EXPECT_EQ("NONE", rod->GetSecondAccessoryId().bytes()) << "the rod record keeps no prescribed hook";
    EXPECT_EQ("", rod->GetT7().bytes()) << "no top rod, no left hook";
    EXPECT_FALSE(lock->GetRodFlagA());
    EXPECT_TRUE(lock->GetRodFlagB());
}

TEST_F(LockDialogTest, ADrawerListsCasesWithoutRodsAndCancelWritesOnlyThePreferences)
{
    // One node can describe either front, so the door is switched off before the drawer is
    // switched on.
    fNode->GetDoor().SetState(0);
    fNode->GetDrawer().SetState(1);
    EXPECT_FALSE(Run([&](ui::Session& s, Dialog& d) {
        EXPECT_TRUE(d.IsNoRod());
        // The case with rods is left out because a drawer cannot use them; the rod list further
        // down stays empty for the same reason.
        EXPECT_EQ("RC-LC1", Column(d.GetCaseList()));
        // Accepts a button that is hidden as well as one that was not created at all.
        EXPECT_FALSE(s.visible(SchlossKastenDetailView::kRadioFromFloor) && s.control(SchlossKastenDetailView::kRadioFromFloor));
        Pick(s, Dialog::kCaseList, d.GetCaseList(), "RC-LC1");
        EXPECT_EQ("", Column(*d.GetRodPage().GetRodList()));
        // The popup shows the name with a doubled ampersand, so it has to be chosen in that form.
        s.select(Dialog::kSupplierPopup, "Riegel && Co");
        EXPECT_EQ("RC-LC1", Selected(d.GetCaseList())) << "a supplier choice keeps the chosen case";
        s.set(Dialog::kSearchField, "Mortise's");
        // The search runs on a timer and not directly on typing. Both the test's own time and the
        // session's clock have to move on before the result can be read.
        fNow += 800;
        s.clock(800);
        // The apostrophe must reach the database as part of the text. It then matches no
        // description and gives an empty list instead of a failing query.
        EXPECT_EQ("", Column(d.GetCaseList())) << "a quote is searched for, not run";
        s.set(Dialog::kSearchField, "Mortise");
        fNow += 800;
        s.clock(800);
        EXPECT_EQ("RC-LC1", Column(d.GetCaseList()));
        s.cancel();
    }, false, 2, 0));
    EXPECT_EQ(0, Fittings().GetCount());
    DialogPreferencesReader reader(Dialog::kPreferenceFile);
    // The file holds the plain name with one ampersand, so the doubled form has to be converted
    // back before it is saved.
    EXPECT_EQ("Riegel & Co", reader.GetText("Lieferant", "").bytes());
    EXPECT_EQ(9, reader.GetShort("SKNumColumns", -1)) << "the case list's layout";
}

}  // namespace


namespace {

// The lock dialog opens from within another dialog here, so the answers for both windows are
// registered before the outer one is started.
TEST_F(LockDialogTest, TheDoorAndDrawerDialogsLockButtonsOpenTheLockDialogWhereALockFits)
{
    Extended2DPoly outline(600, 720, 1);
    fUi->driver().expect("OneDoorDialogNew", [&](ui::Session& s) {
        EXPECT_TRUE(s.enabled(OneDoorDialogNew::kLock));
        s.click(OneDoorDialogNew::kLock);
        s.ok();
    });
    fUi->driver().expect("Locks...", [&](ui::Session& s) {
        s.select(Dialog::kCaseList, 0);
        s.ok();
    });
    OneDoorDialogNew door(nullptr, nullptr, &outline, fNode.get(), fUnit.get());
    EXPECT_EQ(1, int(door.DoModal()));
    // The lock dialog works on the unit directly. The record is found in the unit's list under the
    // door's node id.
    EXPECT_NE(nullptr, Fittings().FindLockBox(kNode)) << "the lock went into the unit's list";

    // Changing the type alone is enough to lock the button, even though the node still has the
    // lock stored above.
    fNode->GetDoor().SetTypeCode('s');
    fUi->driver().expect("OneDoorDialogNew", [&](ui::Session& s) {
        EXPECT_FALSE(s.enabled(OneDoorDialogNew::kLock)) << "a sliding door takes no lock";
        s.cancel();
    });
    OneDoorDialogNew sliding(nullptr, nullptr, &outline, fNode.get(), fUnit.get());
    sliding.DoModal();

    FrontNode drawer;
    drawer.SetId(12);
    drawer.GetDrawer().SetState(1);
    fUi->driver().expect("CDrawerDialog", [&](ui::Session& s) {
        EXPECT_TRUE(s.enabled(CDrawerDialog::kLock));
        s.click(CDrawerDialog::kLock);
        // The drawer dialog is cancelled after the lock dialog was confirmed. The lock is found
        // below all the same, because the inner OK has already stored it.
        s.cancel();
    });
    fUi->driver().expect("Locks...", [&](ui::Session& s) {
        EXPECT_FALSE(s.visible(SchlossKastenDetailView::kRadioFromFloor) && s.control(SchlossKastenDetailView::kRadioFromFloor));
        s.select(Dialog::kCaseList, 0);
        s.ok();
    });
    CDrawerDialog drawerDialog(nullptr, nullptr, fUnit.get(), &drawer);
    drawerDialog.DoModal();
    // Row 0 of the list must be LC-1. If cases with rods were offered to a drawer, another case
    // could stand there.
    const FittingRecord* lock = Fittings().FindLockBox(12);
    ASSERT_NE(nullptr, lock);
    EXPECT_EQ("LC-1", lock->GetArticleId().bytes()) << "a drawer lists only cases without rods";
}


// A lock chosen while the Handle page is in front leaves that page unusable until it is shown again:
// the door with a lock body takes no handle, nor does the drawer.
TEST_F(LockDialogTest, ALockChosenFromTheHandlePageDisablesItsControls)
{
    Extended2DPoly outline(600, 720, 1);
    // Prepares the same course for door and drawer: show the handle page, open the lock dialog
    // from there, choose a case and look at the page again. Only the control ids and the window
    // name differ.
    const auto lockFromHandlePage = [&](int tabs, int handlePage, int lock, int others, const char* name) {
        // The parameters are captured by value because this callback runs in DoModal, after
        // lockFromHandlePage has returned and its parameters are gone.
        fUi->driver().expect(name, [&, tabs, handlePage, lock, others, name](ui::Session& s) {
            s.tab(tabs, handlePage);
            // Checked before the lock is chosen, so that the control being disabled afterwards can
            // be put down to the lock.
            EXPECT_TRUE(s.enabled(others)) << name;
            s.click(lock);
            // The page is not left and shown again in between, so the dialog has to refresh the
            // visible page itself when the lock dialog closes.
            EXPECT_FALSE(s.enabled(others)) << name << ": the handle page after the lock";
            s.cancel();
        });
        fUi->driver().expect("Locks...", [&](ui::Session& s) {
            s.select(Dialog::kCaseList, 0);
            s.ok();
        });
    };
    lockFromHandlePage(OneDoorDialogNew::kTabs, OneDoorDialogNew::kPageHandle, OneDoorDialogNew::kLock,
                       CDoorHandleTab::kOthers, "OneDoorDialogNew");
    OneDoorDialogNew door(nullptr, nullptr, &outline, fNode.get(), fUnit.get());
    door.DoModal();

    FrontNode drawer;
    // The id differs from the door's, so the drawer does not find the lock that was just stored in
    // the same unit and starts without one.
    drawer.SetId(12);
    drawer.GetDrawer().SetState(1);
    lockFromHandlePage(CDrawerDialog::kTabs, CDrawerDialog::kPageHandle, CDrawerDialog::kLock,
                       CDrawerHandleTab::kOthers, "CDrawerDialog");
    CDrawerDialog drawerDialog(nullptr, nullptr, fUnit.get(), &drawer);
    drawerDialog.DoModal();
}
}  // namespace

namespace {

// Goes through type letter, hinge side, face frame and outline in one table, then covers a drawer
// and an empty node, which do not depend on them.
TEST(FrontNodeLockTest, ALockNeedsAnOpeningThatTakesOneAndAStraightEdgeOppositeTheHinges)
{
    // Builds a closed outline of four edges in which just the upper right corner moves. At 600 it
    // is a rectangle; at 550 the right edge runs from (600, 0) to (550, 720) and is slanted, while
    // the left one stays upright.
    auto outline = [](double topRightX) {
        Extended2DPoly p;
        p.AppendEdge({0, 0}, {600, 0}, 0);
        p.AppendEdge({600, 0}, {topRightX, 720}, 0);
        p.AppendEdge({topRightX, 720}, {0, 720}, 0);
        p.AppendEdge({0, 720}, {0, 0}, 0);
        return p;
    };
    // Letter z shows that the face frame can matter: it takes a lock without one and none with it,
    // whereas a takes one in both cases. Letter s and hinge side 3 give no lock at all. With the
    // slanted right edge the answer depends on the hinges: 1 puts the lock on that edge and gives
    // 0, 2 puts it on the straight one and gives 1.
    const struct {
        char letter;
        int32_t hingeSide;
        bool faceFrame;
        double topRightX;
        int32_t expected;
    } cases[] = {
        {'a', 1, false, 600, 1}, {'z', 2, false, 600, 1}, {'z', 1, true, 600, 0}, {'a', 1, true, 600, 1},
        {'s', 1, false, 600, 0}, {'a', 3, false, 600, 0},
        {'a', 1, false, 550, 0},  // a slanted lock edge
        {'a', 2, false, 550, 1},  // hinged on that edge, the lock on the straight one
    };
    for (const auto& c : cases) {
        FrontNode node;
        node.GetDoor().SetState(1);
        node.SetOutline(outline(c.topRightX));
        EXPECT_EQ(c.expected, node.CanHaveLock(c.letter, c.hingeSide, c.faceFrame))
            << c.letter << " " << c.hingeSide << " " << c.faceFrame << " " << c.topRightX;
    }
    FrontNode drawer;
    drawer.GetDrawer().SetState(1);
    // These values would refuse a lock on a door, the letter s alone being enough. A drawer
    // ignores them.
    EXPECT_EQ(1, drawer.CanHaveLock('s', 4, true));
    // Both flags start as true, so the check below shows that the call really clears them and does
    // not merely leave them as they were.
    bool top = true, bottom = true;
    EXPECT_EQ(2, drawer.GetRodLockSituation(false, top, bottom)) << "a drawer takes no rods";
    EXPECT_FALSE(top || bottom);
    // A node with neither a door nor a drawer switched on has nothing to lock, even with a letter
    // and hinge side that a door would accept.
    EXPECT_EQ(0, FrontNode().CanHaveLock('a', 1, false));
}

}  // namespace
