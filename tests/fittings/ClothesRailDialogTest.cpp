// The clothes rail dialog on a wardrobe compartment of the sample catalogue: which rails and bearings
// the compartment's mounting offers, the from-top value that bearings fix or give back, the OK rule, and
// the records OK stores and a reopened dialog shows.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FittingsCatalogueFixture.h"
#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "cabinet/object/ClothesRailDialog.h"
#include "core/settings/DialogPreferences.h"
#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"

namespace {

using D = SchrankRohrDialog;

// A compartment (node 1, 538 wide) between the carcass's left side and a middle side (node 2); above it
// the carcass top. Without top board or left side the compartment loses that mounting.
class ClothesRailDialogTest : public FittingsCatalogueFixture {
protected:
    ui::Driver& driver() { return fUi->driver(); }
    // A skip raised in the base SetUp only ends that function, so IsSkipped has to be asked here
    // before the unit is built.
    void SetUp() override
    {
        FittingsCatalogueFixture::SetUp();
        if (IsSkipped())
            return;
        // The dialog writes its preference file when it closes, on Cancel as well, and that file
        // needs its folder to exist first.
        CreateFolderPath(GetDialogPreferencesPath(""));
        fUnit.SetHasFrontDivision(true);
        fUnit.SetDepth(560);
        auto root = std::make_unique<FrontNode>();
        root->SetId(0);
        root->SetOrientation('V');
        // The member is a plain pointer into the node tree. The tests use it as the dialog's
        // compartment and as a source of widths, and never delete it.
        fCompartment = new FrontNode;
        fCompartment->SetId(1);
        fCompartment->SetKindLetter(' ');
        fCompartment->SetOutline(Extended2DPoly(538, 720, 1));
        // The 2 is the id given to the middle side a few lines below. The two must stay equal, or
        // the compartment loses its neighbour.
        fCompartment->SetSideNeighbours(-1, 2, -1, -1);
        auto* middle = new FrontNode;
        middle->SetId(2);
        middle->SetKindLetter('M');
        root->SetFirstChild(fCompartment);
        // The tree is linked by hand: first child, sibling, both parents and the child count.
        // Another node needs all of these links, and a child count to match.
        fCompartment->SetParent(root.get());
        fCompartment->SetNextSibling(middle);
        middle->SetParent(root.get());
        root->SetChildCount(2);
        fUnit.GetFrontAufteilungModel()->SetRootNode(std::move(root));
        // Ids 1 and 2 were handed out by hand, so the model is told the highest one in use.
        fUnit.GetFrontAufteilungModel()->RaiseHighestNodeId(2);
    }
    // Sets what the compartment can be mounted on. Each test calls it before it builds a dialog,
    // whose CanMountFromTop and CanMountAtSides answer from these two flags.
    void Mount(bool top, bool side)
    {
        fUnit.SetHasTopBoard(top);
        fUnit.SetHasLeftSide(side);
    }
    FittingList& Fittings() { return fUnit.GetFittings()->GetList(); }
    // Looks up the compartment's record of one kind by code, node id 1 and blank side. The result
    // points into the unit's list and is null when there is no such record, so it must be fetched
    // again after a dialog has changed the list.
    const FittingRecord* Stored(int16_t kind) { return Fittings().Find(kCodeFAUF, 1, ' ', kind); }
    static std::string Rows(BeschlaegeListBrowserView& list) { return Column(list); }

    CabinetUnit fUnit;
    FrontNode* fCompartment = nullptr;
};

TEST_F(ClothesRailDialogTest, TheMountingDecidesTheRailsAndBearingsListed)
{
    // The oval rail drops out in the row with a top and no side. With neither mounting all three
    // rails are listed again, but the round rail then finds no bearing.
    const struct {
        bool top, side;
        const char* rails;
        const char* roundBearings;
    } cases[] = {
        {true, true, "HS-CRR|HS-CRO|000123", "HS-CRBT|HS-CRBB|HS-CRBS"},
        {false, true, "HS-CRR|HS-CRO|000123", "HS-CRBS"},
        {true, false, "HS-CRR|000123", "HS-CRBT|HS-CRBB"},
        {false, false, "HS-CRR|HS-CRO|000123", ""},
    };
    for (const auto& c : cases) {
        Mount(c.top, c.side);
        D dialog(&fUnit, kCodeFAUF, fCompartment, 9);
        EXPECT_EQ(c.top, dialog.CanMountFromTop());
        EXPECT_EQ(c.side, dialog.CanMountAtSides());
        // The script has to be registered before Run, which opens the dialog and plays it. It
        // captures by reference, so the dialog and the case must live until Run returns.
        driver().expect("SchrankRohrDialog", [&](ui::Session& s) {
            EXPECT_EQ("All Suppliers", s.text(D::kSupplierPopup).bytes());
            EXPECT_EQ(c.rails, Rows(dialog.RailList())) << c.top << c.side;
            // The bearing list is read after the round rail is chosen, since the expected bearings
            // are those for that rail under the current mounting.
            s.select(D::kRailList, dialog.RailList().FindRowById("HS-CRR"));
            EXPECT_EQ(c.roundBearings, Rows(dialog.BearingList())) << c.top << c.side;
            s.cancel();
        });
        EXPECT_FALSE(dialog.Run());
    }
}

TEST_F(ClothesRailDialogTest, BearingsFixOrGiveBackTheFromTopValueAndOkWantsBothOrNone)
{
    Mount(true, true);
    D dialog(&fUnit, kCodeFAUF, fCompartment, 9);
    driver().expect("SchrankRohrDialog", [&](ui::Session& s) {
        // OK follows a both-or-none rule: enabled here with neither chosen, disabled with a rail
        // alone, enabled with both, and disabled again with a bearing alone.
        EXPECT_TRUE(s.enabled(1)) << "nothing chosen";
        EXPECT_FALSE(s.enabled(SchrankRohrDetailView::kFromTop)) << "no rail yet";
        s.select(D::kRailList, dialog.RailList().FindRowById("HS-CRR"));
        EXPECT_EQ("HS-CRR", s.text(SchrankRohrDetailView::kOrderNumber).bytes());
        EXPECT_EQ("25\t25", s.text(SchrankRohrDetailView::kDimensions).bytes());
        EXPECT_FALSE(s.enabled(1)) << "a rail without bearing";
        // The field takes a value only once a rail is chosen. This 60 is the user's own value,
        // which the following bearing changes must not lose.
        s.set(SchrankRohrDetailView::kFromTop, 60.0);
        s.select(D::kBearingList, dialog.BearingList().FindRowById("HS-CRBB"));
        EXPECT_TRUE(s.enabled(1));
        EXPECT_EQ(60, dialog.Details().GetFromTop()) << "no distance keeps the user's value";
        EXPECT_TRUE(s.enabled(SchrankRohrDetailView::kFromTop));
        // This bearing brings its own distance of 80, which replaces the shown 60 and locks the
        // field. The next bearing has to bring back 60 and not 80, so the user's value must be
        // kept apart from the shown one.
        s.select(D::kBearingList, dialog.BearingList().FindRowById("HS-CRBT"));
        EXPECT_EQ(80, dialog.Details().GetFromTop());
        EXPECT_FALSE(s.enabled(SchrankRohrDetailView::kFromTop)) << "the bearing fixes it";
        s.select(D::kBearingList, dialog.BearingList().FindRowById("HS-CRBS"));
        EXPECT_EQ(60, dialog.Details().GetFromTop()) << "the user's value comes back";
        EXPECT_TRUE(s.enabled(SchrankRohrDetailView::kFromTop));
        // Clearing the rail clears the details and leaves the bearings.
        s.selectRows(D::kRailList, {});
        EXPECT_EQ("", s.text(SchrankRohrDetailView::kOrderNumber).bytes());
        EXPECT_EQ("HS-CRBT|HS-CRBB|HS-CRBS", Rows(dialog.BearingList()));
        EXPECT_FALSE(s.enabled(1)) << "a bearing without rail";
        s.cancel();
    });
    EXPECT_FALSE(dialog.Run());
    EXPECT_TRUE(FileExists(GetDialogPreferencesPath(D::kPreferenceFile))) << "written on Cancel too";
}

TEST_F(ClothesRailDialogTest, OkStoresRailAndBearingAndTheReopenedDialogShowsThem)
{
    Mount(true, true);
    {
        D dialog(&fUnit, kCodeFAUF, fCompartment, 9);
        driver().expect("SchrankRohrDialog", [&](ui::Session& s) {
            s.select(D::kRailList, dialog.RailList().FindRowById("HS-CRR"));
            s.set(SchrankRohrDetailView::kFromFront, 250.0);
            s.select(D::kBearingList, dialog.BearingList().FindRowById("HS-CRBS"));
            // Typed after the bearing is chosen, which works because this bearing has no distance
            // of its own and leaves the field enabled.
            s.set(SchrankRohrDetailView::kFromTop, 55.0);
            s.ok();
        });
        ASSERT_TRUE(dialog.Run());
    }
    const FittingRecord* rail = Stored(D::kRailKind);
    const FittingRecord* bearing = Stored(D::kBearingKind);
    // Both pointers are dereferenced below, so a null one has to end the test here.
    ASSERT_TRUE(rail && bearing);
    EXPECT_EQ("CR-ROUND", rail->GetArticleId().bytes());
    EXPECT_EQ("CRB-S", bearing->GetArticleId().bytes());
    // Rail and bearing carry the same four numbers. The length is the clear width less the
    // bearing's waste of 8, so a clear width of 538 would give 530.
    for (const FittingRecord* r : {rail, bearing}) {
        EXPECT_EQ(250, r->GetD19()) << "from front";
        EXPECT_EQ(55, r->GetD18()) << "from top";
        EXPECT_EQ(8, r->GetD16()) << "the bearing's waste";
        EXPECT_EQ(fCompartment->GetRunClearWidth() - 8, r->GetD17()) << "the rail's length";
    }
    EXPECT_EQ('S', bearing->GetMountingLetter());

    // The saved supplier yields to the stored rail's.
    {
        // The block ends the writer's life before the next dialog is built and reads the
        // preferences. The saved supplier differs from the stored rail's, so the popup shows which
        // of the two wins.
        DialogPreferencesWriter writer(D::kPreferenceFile, true);
        writer.SetText("Lieferant", "Hettich");
    }
    {
        D dialog(&fUnit, kCodeFAUF, fCompartment, 9);
        driver().expect("SchrankRohrDialog", [&](ui::Session& s) {
            // A dialog text doubles the ampersand, because a single one would mark the next letter
            // as a shortcut. The record holds the name with one.
            EXPECT_EQ("Holm && Sohn", s.text(D::kSupplierPopup).bytes()) << "as a dialog text";
            EXPECT_EQ("HS-CRR", s.text(SchrankRohrDetailView::kOrderNumber).bytes());
            EXPECT_EQ(dialog.BearingList().FindRowById("HS-CRBS"), s.selected(D::kBearingList));
            EXPECT_EQ(250, dialog.Details().GetFromFront());
            EXPECT_EQ(55, dialog.Details().GetFromTop());
            // Both lists emptied: OK removes the compartment's records.
            s.selectRows(D::kRailList, {});
            s.selectRows(D::kBearingList, {});
            EXPECT_TRUE(s.enabled(1));
            s.ok();
        });
        ASSERT_TRUE(dialog.Run());
    }
    // Looked up afresh, because the earlier rail and bearing pointers belong to records that this
    // OK has removed.
    EXPECT_EQ(nullptr, Stored(D::kRailKind));
    EXPECT_EQ(nullptr, Stored(D::kBearingKind));
}

// The dialog as it opens on a compartment mounted on the top and a side, no rail chosen: its items, none over
// another, the two distance fields of twelve characters, disabled until a rail is chosen.
TEST_F(ClothesRailDialogTest, TheClothesRailDialogsLook)
{
    Mount(true, true);
    D dialog(&fUnit, kCodeFAUF, fCompartment, 9);
    driver().expect("SchrankRohrDialog", [&](ui::Session& s) {
        EXPECT_EQ("", ItemOverlaps(*s.window()));
        // Each line gives number, kind, left, top, right, bottom, text and state. Indented items
        // count from their group's corner: 27 runs from 98 to 194 and 29 from 82 to 178, both 96
        // wide.
        EXPECT_EQ(R"(1 button 1026,586,1096,608 "OK"
2 button 1102,586,1172,608 "Cancel"
10 combo 8,8,168,28 entries 3 "All Suppliers"
11 static 170,8,930,24 "Search for:"
12 edit 932,8,1172,28
13 listview 8,29,888,267 rows 3
30 listview 8,268,648,470 disabled
14 group 650,268,1044,420 "Chosen Clothes Rail"
  20 static 8,18,80,34 "Supplier:"
  16 static 8,35,104,51 "Article no.:"
  18 static 8,52,104,68 "Description:"
  22 static 8,69,96,85 "Dimensions:"
  24 static 8,86,72,102 "Position"
  26 static 8,103,96,119 "From front:"
  28 static 8,124,80,140 "From top:"
  21 static 82,18,242,34
  15 static 271,18,271,34
  17 static 106,35,266,51
  19 static 106,52,386,68
  23 static 98,69,258,85
  25 static 74,86,234,102
  27 edit 98,103,194,123 "360" disabled
  29 edit 82,124,178,144 "45" disabled
)",
                  ItemLayout(*s.window()));
        s.cancel();
    });
    dialog.Run();
}

}  // namespace
