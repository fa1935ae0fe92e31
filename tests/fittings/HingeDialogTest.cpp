// The hinge dialog on the sample catalogue: hinge and plate picked for a door or one leaf, the cup
// distance carried by both records, the input error of a hinge without plate, cancel.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FittingsCatalogueFixture.h"
#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "PlanOutlines.h"
#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "fittings/doors/AnschlagTabView.h"
#include "fittings/doors/BaenderDialog.h"
#include "fittings/doors/BaenderPresets.h"
#include "fittings/doors/BaenderRemover.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/CabinetUnit.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "geometry/Extended2DPoly.h"
#include "unitdialogs/fronteditor/FrontEditController.h"
#include "unitdialogs/fronteditor/PackingsInCatalogue.h"
#include "unitdialogs/frontpanels/CDoorDoorTab.h"

namespace {
constexpr uint32_t kDoor = hingepresets::kDoorCode;
}

class HingeDialogTest : public FittingsCatalogueFixture {
protected:
    ui::Driver& driver() { return fUi->driver(); }
    void SetUp() override
    {
        FittingsCatalogueFixture::SetUp();
        if (IsSkipped())
            return;
        fNode.SetId(11);
        fUnit.SetHasHoleRow32(true);
    }
    FittingList& Fittings() { return fUnit.GetFittings()->GetList(); }
    std::string Records()
    {
        std::string text;
        for (int16_t i = 0; i < Fittings().GetCount(); ++i) {
            const FittingRecord& r = *Fittings().GetAt(i);
            text += (i ? "|" : "") + std::to_string(r.GetFittingKind()) + "/" + std::to_string(r.GetComponentId()) +
                    "/" + r.GetArticleId().bytes() + "/" + std::to_string(r.GetQuantity()) + "/" +
                    FormatCupDistance(r.GetD27()).bytes();
        }
        return text;
    }
    // Picks HI-110 from Nordbeschlag, its plate, cup distance 6 and 3 hinges.
    void PickHinge(ui::Session& s, AnschlagTabView& pane)
    {
        s.select(AnschlagTabView::kSupplierPopup, "Nordbeschlag");
        const int hinge = pane.GetHingeList().FindRowById("NB-HI110");
        ASSERT_GE(hinge, 0);
        s.select(AnschlagTabView::kHingeList, hinge);
        EXPECT_EQ("5.000mm", s.text(BaenderDetailView::kCupDistancePopup).bytes()) << "the workshop's cup distance";
        // The detail pane names the picked hinge as it is ordered.
        for (auto [item, text] : {std::pair{BaenderDetailView::kSupplierItem, "Nordbeschlag"},
                                  {BaenderDetailView::kOrderNumberItem, "NB-HI110"},
                                  {BaenderDetailView::kDescriptionItem, "Hinge 110 degrees"}})
            EXPECT_EQ(text, s.text(item).bytes()) << item;
        s.select(BaenderDetailView::kCupDistancePopup, "6.000mm");
        // The plain plate and the cross plate of the sample kitchen's fronts both fit HI-110.
        ASSERT_EQ("NB-MP0|NB-MPK", Column(pane.GetPlateList()));
        s.select(AnschlagTabView::kPlateList, 0);
        s.set(BaenderDetailView::kCountItem, 4);
        EXPECT_EQ("100 0 0 -100", s.text(BaenderDetailView::kPositionsItem).bytes());
        s.set(BaenderDetailView::kCountItem, 3);
        EXPECT_EQ("100 0 -100", s.text(BaenderDetailView::kPositionsItem).bytes());
    }

    CabinetUnit fUnit;
    FrontNode fNode;
};

TEST_F(HingeDialogTest, SingleDoorStoresHingeAndPlateWithTheChosenCupDistance)
{
    Fittings().Add([] {
        FittingRecord other;
        other.SetFromCatalogue("X", kDoor, 12, ' ', 2, "", "");
        return other;
    }());
    BaenderDialog dialog(&fUnit, &fNode, kDoor, 0, 90, BaenderDialog::kUsage, true, 1);
    dialog.BuildHingesOnly(16);
    AnschlagTabView& pane = *dialog.GetHingePane();
    driver().expect("BaenderDialog", [&](ui::Session& s) {
        EXPECT_FALSE(s.visible(BaenderDialog::kTabControl)) << "one pane: no tab control";
        PickHinge(s, pane);
        s.ok();
    });
    ASSERT_TRUE(dialog.Run());
    EXPECT_EQ("2/12/X/0/0.000|9/11/MP-0-NB/3/6.000|2/11/HI-110/3/6.000", Records());
    EXPECT_TRUE(Fittings().GetAt(2)->SnapsToHoleGrid()) << "a new hinge fits the unit's grid";
}

// The dialog as it reopens on the hinge and plate it stored: lists, detail pane, cup distance and count.
TEST_F(HingeDialogTest, TheDialogsLookOnAStoredHinge)
{
    {
        BaenderDialog first(&fUnit, &fNode, kDoor, 0, 90, BaenderDialog::kUsage, true, 1);
        first.BuildHingesOnly(16);
        AnschlagTabView& pane = *first.GetHingePane();
        driver().expect("BaenderDialog", [&](ui::Session& s) {
            PickHinge(s, pane);
            s.ok();
        });
        ASSERT_TRUE(first.Run());
    }
    BaenderDialog dialog(&fUnit, &fNode, kDoor, 0, 90, BaenderDialog::kUsage, true, 1);
    dialog.BuildHingesOnly(16);
    driver().expect("BaenderDialog", [&](ui::Session& s) {
        EXPECT_EQ("", ItemOverlaps(*s.window()));
        EXPECT_EQ(R"look(
1 button 988,802,1058,824 "OK"
2 button 1064,802,1134,824 "Cancel"
21 group 8,8,1134,437 "Hinge"
  3 combo 8,18,168,38 entries 3 "All Suppliers"
  4 static 170,18,546,34 "Search for:"
  5 edit 548,18,728,38
  25 static 750,18,1030,34
  6 listview 8,39,728,421 rows 2
  30 group 730,39,1110,231 "Hinge"
    7 static 8,18,80,34 "Supplier:"
    12 static 154,18,354,34 "Nordbeschlag"
    8 static 8,35,104,51 "Article no.:"
    13 static 154,35,314,51 "NB-HI110"
    9 static 8,52,104,68 "Description:"
    14 static 154,52,354,68 "Hinge 110 degrees"
    10 static 8,69,104,85 "Hinges Qty.:"
    15 edit 154,69,178,89 "3"
    19 static 8,90,152,106 "Offset door edges:"
    29 edit 154,90,314,110 "100 0 -100"
    37 static 8,111,112,127 "Cup Distance:"
    44 combo 154,111,234,131 entries 3 "6.000mm"
    18 static 8,132,120,148 "Distance unit:"
    28 static 154,132,314,148 "0.5mm"
    11 static 8,149,120,165 "Opening Angle:"
    16 static 154,149,314,165 "90.000000"
    31 button 8,166,372,184 "Always fit hinge position to grid drillings" [x]
22 group 8,440,1054,794 "Plate"
  20 listview 8,18,728,346 rows 2
  46 group 732,16,1030,143 "Base Plate"
    32 static 8,18,80,34 "Supplier:"
    39 static 106,18,266,34 "Nordbeschlag"
    33 static 8,35,104,51 "Article no.:"
    40 static 106,35,266,51 "NB-MP0"
    34 static 8,52,104,68 "Description:"
    41 static 106,52,282,68 "Mounting plate 0"
    35 static 8,69,104,85 "Height Adj.:"
    42 static 106,69,186,85 "2mm"
    36 static 8,86,80,102 "Distance:"
    43 static 106,86,186,102 "32mm"
    38 static 8,103,72,119 "Overlap:"
    45 static 106,103,186,119 "16mm"
)look", "\n" + ItemLayout(*s.window()));
        s.cancel();
    });
    dialog.Run();
}

// The detail pane shows the picked hinge's opening angle and the unit its positions step by.
TEST_F(HingeDialogTest, TheDetailPaneShowsThePickedHingesAngleAndDistanceUnit)
{
    db().Exec("UPDATE hinges SET distance_unit = 32 WHERE id = 'HI-110'");
    BaenderDialog dialog(&fUnit, &fNode, kDoor, 0, 90, BaenderDialog::kUsage, true, 1);
    dialog.BuildHingesOnly(16);
    AnschlagTabView& pane = *dialog.GetHingePane();
    std::string shown;
    driver().expect("BaenderDialog", [&](ui::Session& s) {
        s.select(AnschlagTabView::kSupplierPopup, "Nordbeschlag");
        s.select(AnschlagTabView::kHingeList, pane.GetHingeList().FindRowById("NB-HI110"));
        shown = s.text(BaenderDetailView::kAngleItem).bytes() + " / " +
                s.text(BaenderDetailView::kDistanceUnitItem).bytes();
        s.cancel();
    });
    dialog.Run();
    EXPECT_EQ("90.000000 / 32mm", shown);
}

TEST_F(HingeDialogTest, RightLeafStoresUnderTheOffsetAndKeepsTheOtherLeaf)
{
    BaenderDialog left(&fUnit, &fNode, kDoor, 3, 90, BaenderDialog::kUsage, true, 1);
    left.BuildHingesOnly(16);
    driver().expect("BaenderDialog", [&](ui::Session& s) {
        PickHinge(s, *left.GetHingePane());
        s.ok();
    });
    ASSERT_TRUE(left.Run());
    BaenderDialog right(&fUnit, &fNode, kDoor, 4, 90, BaenderDialog::kUsage, true, 1);
    right.BuildHingesOnly(16);
    driver().expect("BaenderDialog", [&](ui::Session& s) {
        PickHinge(s, *right.GetHingePane());
        s.ok();
    });
    ASSERT_TRUE(right.Run());
    const std::string offset = std::to_string(11 + RightLeafIdOffset);
    EXPECT_EQ("9/11/MP-0-NB/3/6.000|2/11/HI-110/3/6.000|9/" + offset + "/MP-0-NB/3/6.000|2/" + offset +
                  "/HI-110/3/6.000",
              Records());
}

TEST_F(HingeDialogTest, CancelWritesTheSettingsButNoRecord)
{
    // The settings are written into an existing folder only.
    CreateFolderPath(GetDialogPreferencesPath(""));
    BaenderDialog dialog(&fUnit, &fNode, kDoor, 0, 90, BaenderDialog::kUsage, true, 1);
    dialog.BuildHingesOnly(16);
    driver().expect("BaenderDialog", [&](ui::Session& s) {
        PickHinge(s, *dialog.GetHingePane());
        s.cancel();
    });
    EXPECT_FALSE(dialog.Run());
    EXPECT_EQ("", Records());
    EXPECT_TRUE(FileExists(GetDialogPreferencesPath("BaenderDialog.txt")));
}

TEST_F(HingeDialogTest, CupDistanceChoicesWithoutAPlateOfTheSupplierAreDropped)
{
    // The cross plate (group P2) only at cup distance 9: the range at overlay 16 becomes 5 to 9.
    db().Exec("INSERT INTO hingesplatesdims (id, group_hinge, group_mountingplate, door_overlay, cup_distance) "
              "VALUES ('HPD-G1-16-9', 'G1', 'P2', 16, 9)");
    BaenderDialog dialog(&fUnit, &fNode, kDoor, 0, 90, BaenderDialog::kUsage, true, 1);
    dialog.BuildHingesOnly(16);
    AnschlagTabView& pane = *dialog.GetHingePane();
    std::string choices;
    driver().expect("BaenderDialog", [&](ui::Session& s) {
        s.select(AnschlagTabView::kSupplierPopup, "Nordbeschlag");
        s.select(AnschlagTabView::kHingeList, pane.GetHingeList().FindRowById("NB-HI110"));
        IHostLayoutDialogs& L = Host().LayoutDialogs();
        for (int16_t i = 0; i < L.GetChoiceCount(dialog.GetDialogId(), BaenderDetailView::kCupDistancePopup); ++i)
            choices += (i ? " " : "") + L.GetChoiceText(dialog.GetDialogId(), BaenderDetailView::kCupDistancePopup, i).bytes();
        s.select(BaenderDetailView::kCupDistancePopup, "9.000mm");
        EXPECT_EQ("NB-MPK", Column(pane.GetPlateList())) << "popup 44 refills the plates";
        s.cancel();
    });
    dialog.Run();
    EXPECT_EQ("5.000mm 5.500mm 6.000mm 6.500mm 7.000mm 7.500mm 9.000mm", choices);
}

// ---- the remover and the edge distances ----

class HingeRemoverTest : public HingeDialogTest {
protected:
    void SetUp() override
    {
        HingeDialogTest::SetUp();
        if (IsSkipped())
            return;
        fNode.GetDoor().SetState(1);
        fNode.GetDoor().SetHingeSide('l');
        fNode.SetOutline(Extended2DPoly(500, 950, 1));
    }
    void AddSet(const char* hinge, const char* hingeOrder, int32_t id = 11, const char* plate = "MP-0-NB",
                const char* plateOrder = "NB-MP0")
    {
        for (const auto& [kind, article, order] :
             {std::tuple{int16_t(2), hinge, hingeOrder}, std::tuple{int16_t(9), plate, plateOrder}}) {
            FittingRecord r;
            r.SetFromCatalogue(article, kDoor, id, ' ', kind, order, "Nordbeschlag");
            r.SetQuantity(2);
            r.SetPositionsText("100 -100");
            r.SetD27(5);
            Fittings().Add(r);
        }
    }
    // The unit 600 wide at that height laid out from its front code (the code it holds when none is given).
    FrontNode* LayOut(double height, const char* code = nullptr)
    {
        fOutline.SetRectangle(600, height, 1);
        fOutline.StoreReferencePoints();
        fUnit.SetDimensions(fOutline, 600, height, 560);
        if (code)
            fUnit.SetFrontCode(TXString(code), false);
        Extended2DPoly copy = fOutline;
        EXPECT_TRUE(fUnit.GetFrontAufteilungModel()->LayoutFront(&fUnit, &copy, 0));
        return fUnit.GetFrontAufteilungModel()->GetRootNode();
    }
    // A single door hinged left with the sample's gaps: it covers 17 of the 19 mm side.
    static void HangDoor(FrontNode* node)
    {
        node->GetDoor().SetState(1);
        node->GetDoor().SetHingeSide('l');
        node->GetDoor().SetGapsAll(2, 2, 2, 2, 3);
    }
    std::string Sets()
    {
        std::string text;
        for (int16_t i = 0; i < Fittings().GetCount(); ++i) {
            const FittingRecord& r = *Fittings().GetAt(i);
            text += (i ? "|" : "") + std::to_string(r.GetFittingKind()) + "/" + r.GetArticleId().bytes() + "/" +
                    std::to_string(r.GetQuantity()) + "/" + r.GetPositionsText().bytes();
        }
        return text;
    }

    Extended2DPoly fOutline;
};

TEST_F(HingeRemoverTest, AutomaticCountRenewsFittingSetsAndDropsUnfittingOnes)
{
    AddSet("HI-110", "NB-HI110");
    BaenderRemover remover(nullptr, &fUnit, &Fittings());
    BaenderRemover::UpdateNodeHinges(&fNode, remover, false);
    EXPECT_EQ("2/HI-110/2/100 -100|9/MP-0-NB/2/100 -100", Sets()) << "without the automatic count nothing changes";
    BaenderRemover::UpdateNodeHinges(&fNode, remover, true);
    EXPECT_EQ("2/HI-110/3/100 0 -100|9/MP-0-NB/3/100 0 -100", Sets()) << "950 mm: three hinges, the plate follows";

    Fittings().Clear();
    AddSet("HI-155", "NB-HI155");                 // a 155 degree hinge is not offered for a square corner
    AddSet("HI-110", "NB-HI110", 11 + RightLeafIdOffset);
    BaenderRemover::UpdateNodeHinges(&fNode, remover, false);
    EXPECT_EQ("2/HI-110/2/100 -100|9/MP-0-NB/2/100 -100", Sets()) << "only the unfitting leaf goes";

    fNode.GetDoor().SetTypeCode('g');
    BaenderRemover(&fNode, &fUnit, &Fittings()).RemoveUnfitting();
    EXPECT_EQ("", Sets());
}

// The sample kitchen's fronts hang HI-110 on the cross plate: the catalogue pairs them, so that a door whose
// hinge side is set anew (the door dialog checks its hinges then) keeps its set on either side.
TEST_F(HingeRemoverTest, TheCrossPlateSetStaysOnADoorHingedEitherSide)
{
    for (const char side : {'l', 'r'}) {
        Fittings().Clear();
        AddSet("HI-110", "NB-HI110", 11, "MP-K-NB", "NB-MPK");
        fNode.GetDoor().SetHingeSide(side);
        BaenderRemover(&fNode, &fUnit, &Fittings()).RemoveUnfitting();
        EXPECT_EQ("2/HI-110/2/100 -100|9/MP-K-NB/2/100 -100", Sets()) << side;
    }
}

// A set stays while the catalogue has a plate for the door's overlay on its hinge side (0, 6, 7, 16 and 17,
// each up to 1 more): laid on the 19 mm side with a gap of 2 it covers 17, with a gap of 10 only 9. Set in,
// -2 or -10, it takes the plate of overlay 0 (the catalogue has none for a door set in). A door not laid out yet (a new segment whose favourite brings its hinges) has no side board
// beside it: its overlay does not decide, and its set stays.
TEST_F(HingeRemoverTest, ASetGoesWhenNoPlateFitsTheDoorsOverlay)
{
    const struct {
        char type;
        double gap;
        bool laidOut;
        bool kept;
    } cases[] = {{'a', 2, true, true},  {'a', 3, true, true},   {'a', 10, true, false}, {'z', 2, true, true},
                 {'z', 10, true, true}, {'a', 19, true, true}, {'z', 2, false, true}, {'a', 10, false, true}};
    for (const auto& c : cases) {
        Fittings().Clear();
        AddSet("HI-110", "NB-HI110", 11, "MP-K-NB", "NB-MPK");
        fNode.SetOutline(c.laidOut ? Extended2DPoly(500, 950, 1) : Extended2DPoly());
        fNode.GetDoor().SetTypeCode(c.type);
        fNode.GetDoor().SetGapsAll(c.gap, c.gap, c.gap, c.gap, c.gap);
        fNode.SetFirstSideDimension(c.laidOut ? 19 : 0);
        BaenderRemover(&fNode, &fUnit, &Fittings()).RemoveUnfitting();
        EXPECT_EQ(c.kept, !Sets().empty()) << c.type << c.gap << c.laidOut;
    }
}

TEST_F(HingeRemoverTest, APastedDoorKeepsOnlyTheHingesThatFitIt)
{
    FrontNode* root = LayOut(720, "V mm rm RW RW [1 'Left'] 300 : RW RW [2 'Right'] 0");
    FrontNode* left = root->GetFirstChild();
    FrontNode* right = root->GetSecondChild();
    HangDoor(left);
    FrontEditController editor;
    editor.Init(&fUnit, root, &fOutline);
    // The square corner takes the 110 degree hinge; the 155 degree one is not offered for it.
    for (const auto& [hinge, order, kept] : {std::tuple{"HI-110", "NB-HI110", true}, std::tuple{"HI-155", "NB-HI155", false}}) {
        Fittings().Clear();
        AddSet(hinge, order, left->GetId());
        editor.CopySegment(left);
        for (bool flipped : {false, true}) {
            if (flipped)
                editor.PasteSegmentFlipped(right);
            else
                editor.PasteSegment(right);
            ASSERT_TRUE(right->HasDoor());
            EXPECT_EQ(kept, Fittings().FindDoorHinge(right->GetId()) != nullptr) << hinge << flipped;
            EXPECT_EQ(kept, Fittings().FindDoorMountingPlate(right->GetId()) != nullptr) << hinge << flipped;
            EXPECT_NE(nullptr, Fittings().FindDoorHinge(left->GetId())) << "the copied door is not checked";
        }
    }
}

// A unit made taller reads its doors back from its front code: they are on the automatic count, and the walk
// over the front tree gives the 962 mm door three hinges, its plate with them. A door renumbered since it was
// read keeps its count.
TEST_F(HingeRemoverTest, TheTreeWalkRenewsTheCountOfDoorsOnTheAutomaticCount)
{
    FrontNode* root = LayOut(720, "V mm rm RW RW [1 'Left'] 300 : RW RW [2 'Right'] 0");
    for (FrontNode* door : {root->GetFirstChild(), root->GetSecondChild()}) {
        HangDoor(door);
        AddSet("HI-110", "NB-HI110", door->GetId());
    }
    TXString code;
    root->WriteFrontCode(code, &fUnit);
    fUnit.SetFrontCode(code, false);
    root = LayOut(1000);
    FrontNode* left = root->GetFirstChild();
    FrontNode* right = root->GetSecondChild();
    ASSERT_EQ(3, left->GetDefaultHingeCount(&fUnit));
    ASSERT_TRUE(left->FollowsAutomaticHingeCount());
    right->SetAutomaticHingeMarker(-99);
    BaenderRemover::UpdateTreeHinges(root, &fUnit, &Fittings());
    const FittingRecord* hinge = Fittings().FindDoorHinge(left->GetId());
    const FittingRecord* plate = Fittings().FindDoorMountingPlate(left->GetId());
    ASSERT_NE(nullptr, hinge);
    ASSERT_NE(nullptr, plate);
    EXPECT_EQ(3, hinge->GetQuantity());
    EXPECT_EQ("100 0 -100", hinge->GetPositionsText().bytes());
    EXPECT_EQ(3, plate->GetQuantity());
    EXPECT_EQ("100 0 -100", plate->GetPositionsText().bytes());
    ASSERT_NE(nullptr, Fittings().FindDoorHinge(right->GetId()));
    EXPECT_EQ(2, Fittings().FindDoorHinge(right->GetId())->GetQuantity()) << "not its marker";

    // A door not laid out yet (a favourite's set on a new segment) has no height to count by.
    FrontNode fresh;
    fresh.SetId(40);
    fresh.GetDoor().SetState(1);
    fresh.GetDoor().SetHingeSide('l');
    fresh.SetAutomaticHingeMarker(-40);
    AddSet("HI-110", "NB-HI110", 40);
    Fittings().FindDoorHinge(40)->SetQuantity(3);
    Fittings().FindDoorHinge(40)->SetPositionsText("100 0 -100");
    BaenderRemover::UpdateTreeHinges(&fresh, &fUnit, &Fittings());
    EXPECT_EQ(3, Fittings().FindDoorHinge(40)->GetQuantity());
}

TEST_F(HingeRemoverTest, EdgeDistancesRaiseTheFirstAlertOnly)
{
    const struct {
        const char* positions;
        const char* alert;
    } cases[] = {
        {"25 0 -80", "Minimum distance to bottom door edge should be 30"},
        {"25 0 -20", "Minimum distance to top door edge should be 30"},
        {"30 0 -30", ""},
    };
    for (const auto& c : cases) {
        alerts().ClearRecords();
        BaenderDetailView view;
        FittingRecord record;
        record.SetPositionsText(c.positions);
        view.SetRecord(&record);
        EXPECT_EQ(*c.alert != 0, view.CheckEdgeDistances(40, 60)) << c.positions;
        const std::string shown = alerts().Records().empty() ? "" : alerts().Records().back().text.bytes();
        EXPECT_EQ(0u, shown.find(c.alert)) << shown;
    }

    // A face-mounted door reaching 19 - 2 over the top board needs that much more at the top only.
    FrontNode node;
    node.GetDoor().SetTypeCode('a');
    node.GetDoor().SetGap(2, 2);
    node.SetUpperBoardDimension(19);
    for (const char* positions : {"30 0 -46", "30 0 -47"}) {
        alerts().ClearRecords();
        BaenderDetailView view;
        FittingRecord record;
        record.SetPositionsText(positions);
        view.SetNode(&node, nullptr);
        view.SetRecord(&record);
        const bool raised = view.CheckEdgeDistances(40, 60);
        EXPECT_EQ(positions == std::string("30 0 -46"), raised) << positions;
        if (raised) {
            EXPECT_EQ(0u, alerts().Records().back().text.bytes().find("Minimum distance to top door edge should be 47"));
        }
    }
}

// Every door of every sample front design, the design read onto a unit and laid out, opens "Hinges..." as
// the door page's hinge buttons open it with its own hinge and plate listed and selected: the plate read
// from the design carries its hinge's cup distance, by which the hinge list is filtered.
TEST_F(HingeRemoverTest, EveryDoorOfEverySampleDesignListsAndSelectsItsOwnHinge)
{
    const std::filesystem::path folder =
        SourceDir() / "data" / "lindwerk" / "lw" / "LW Resources" / "Favorites" / "FrontDesigns";
    std::vector<std::filesystem::path> designs;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        designs.push_back(entry.path());
    std::sort(designs.begin(), designs.end());
    int leaves = 0;
    for (const std::filesystem::path& design : designs) {
        SCOPED_TRACE(design.stem().string());
        const std::string text = ReadFileBytes(design);
        const size_t at = text.find("FrontAufteilungCode:");
        ASSERT_NE(std::string::npos, at);
        const size_t end = text.find_first_of("\r\n", at);
        const std::string code = text.substr(at + 20, end == std::string::npos ? std::string::npos : end - at - 20);
        Fittings().Clear();
        // The kitchen's tall cabinet for the designs of more than a base cabinet's height.
        FrontNode* root = nullptr;
        for (double height : {720.0, 2000.0}) {
            fOutline.SetRectangle(600, height, 1);
            fOutline.StoreReferencePoints();
            fUnit.SetDimensions(fOutline, 600, height, 560);
            fUnit.SetFrontCode(TXString(code.c_str()), false);
            Extended2DPoly copy = fOutline;
            if (fUnit.GetFrontAufteilungModel()->LayoutFront(&fUnit, &copy, 0)) {
                root = fUnit.GetFrontAufteilungModel()->GetRootNode();
                break;
            }
        }
        ASSERT_NE(nullptr, root);
        std::vector<FrontNode*> doors;
        root->WalkTree([](FrontNode* n, void* found) {
            if (n->HasDoor())
                static_cast<std::vector<FrontNode*>*>(found)->push_back(n);
        }, &doors);
        for (FrontNode* door : doors) {
            // The door page opens "Hinges..." for the opening types that hang on hinges only (not the
            // mitred door, whose hinges the design alone gives it).
            if (!CDoorDoorTab::IsHingeableType(CDoorDoorTab::OpeningTypeFromLetter(door->Door().GetTypeCode())))
                continue;
            const bool pair = door->IsDoorState2();
            for (int32_t leafCode : pair ? std::vector<int32_t>{3, 4} : std::vector<int32_t>{0}) {
                SCOPED_TRACE("door " + std::to_string(door->GetId()) + " leaf " + std::to_string(leafCode));
                const int32_t id = door->GetId() + (leafCode == 4 ? RightLeafIdOffset : 0);
                const FittingRecord* hinge = Fittings().Find(kDoor, id, FittingList::kAnySide, 2);
                const FittingRecord* plate = Fittings().Find(kDoor, id, FittingList::kAnySide, 9);
                ASSERT_NE(nullptr, hinge) << "every sample door hangs on its hinges";
                ASSERT_NE(nullptr, plate);
                EXPECT_EQ(hinge->GetD27(), plate->GetD27()) << "the plate at its hinge's cup distance";
                BaenderDialog dialog(&fUnit, door, kDoor, leafCode, 90, BaenderDialog::kUsage, true, 1);
                dialog.BuildHingesOnly(HingeSideOverlay(&fUnit, door, leafCode, true));
                AnschlagTabView& pane = *dialog.GetHingePane();
                driver().expect("BaenderDialog", [&](ui::Session& s) {
                    EXPECT_NE(std::string::npos, ("|" + Column(pane.GetHingeList()) + "|")
                                                     .find("|" + hinge->GetOrderNumber().bytes() + "|"))
                        << Column(pane.GetHingeList());
                    EXPECT_EQ(hinge->GetOrderNumber().bytes(), pane.GetHingeList().GetSelectedId().bytes());
                    EXPECT_EQ(plate->GetOrderNumber().bytes(), pane.GetPlateList().GetSelectedId().bytes());
                    s.ok();
                    EXPECT_TRUE(s.ended()) << "OK takes the door's own hinge and plate";
                });
                EXPECT_TRUE(dialog.Run());
                ++leaves;
            }
        }
    }
    EXPECT_GE(leaves, 15) << "the sample designs' hinged door leaves";
}

// A drawing saved while plates read from a design had no cup distance: the pane filters the hinges by the
// hinge's cup distance then, and lists and selects the door's hinge.
TEST_F(HingeRemoverTest, APlateStoredWithoutCupDistanceFiltersByItsHinges)
{
    AddSet("HI-110", "NB-HI110", 11, "MP-K-NB", "NB-MPK");
    Fittings().Find(kDoor, 11, FittingList::kAnySide, 9)->SetD27(0);
    BaenderDialog dialog(&fUnit, &fNode, kDoor, 0, 90, BaenderDialog::kUsage, true, 1);
    dialog.BuildHingesOnly(17);
    AnschlagTabView& pane = *dialog.GetHingePane();
    driver().expect("BaenderDialog", [&](ui::Session& s) {
        EXPECT_EQ("NB-HI110", pane.GetHingeList().GetSelectedId().bytes()) << Column(pane.GetHingeList());
        EXPECT_EQ("NB-MPK", pane.GetPlateList().GetSelectedId().bytes());
        EXPECT_EQ("5.000mm", s.text(BaenderDetailView::kCupDistancePopup).bytes());
        s.cancel();
    });
    dialog.Run();
}

// The cup distance the door's set was stored with is the one the pane shows among the hinge's choices:
// none shows the first of them, one they lack the last.
TEST_F(HingeRemoverTest, TheStoredCupDistanceIsTheOneThePaneShows)
{
    const struct {
        double stored;
        const char* shown;
    } cases[] = {{0, "5.000mm"}, {5, "5.000mm"}, {5.5, "5.500mm"}, {6, "6.000mm"}, {8, "6.000mm"}};
    for (const auto& c : cases) {
        Fittings().Clear();
        AddSet("HI-110", "NB-HI110");
        for (int16_t kind : {int16_t(2), int16_t(9)})
            Fittings().Find(kDoor, 11, FittingList::kAnySide, kind)->SetD27(c.stored);
        BaenderDialog dialog(&fUnit, &fNode, kDoor, 0, 90, BaenderDialog::kUsage, true, 1);
        dialog.BuildHingesOnly(16);
        std::string choices, shown;
        driver().expect("BaenderDialog", [&](ui::Session& s) {
            IHostLayoutDialogs& L = Host().LayoutDialogs();
            for (int16_t i = 0; i < L.GetChoiceCount(dialog.GetDialogId(), BaenderDetailView::kCupDistancePopup); ++i)
                choices += (i ? " " : "") +
                           L.GetChoiceText(dialog.GetDialogId(), BaenderDetailView::kCupDistancePopup, i).bytes();
            shown = s.text(BaenderDetailView::kCupDistancePopup).bytes();
            s.cancel();
        });
        dialog.Run();
        EXPECT_EQ("5.000mm 5.500mm 6.000mm", choices) << c.stored;
        EXPECT_EQ(c.shown, shown) << c.stored;
    }
}

// The opening angle the remover filters a door's hinges by is the one the hinge dialog offered them by: the
// angle between the door and the face its plates stand on. On a side leaning in 100 over a depth of 500
// (either side) that is the corner between the front and that side, 78.69 degrees; a side leaning out as
// far (a corner of 101.31) carries them on a block square to the door, 90; so do a square corner, a side
// with a neighbour node and a rotation mode other than 0.
TEST(HingeOpeningAngle, TheRemoverTakesTheAngleTheHingeDialogOfferedTheHingesFor)
{
    const double out = 90 + std::atan(100.0 / 500.0) * 180 / M_PI, in = 90 - std::atan(100.0 / 500.0) * 180 / M_PI;
    struct Case {
        const char* name;
        std::vector<WorldPt> points;
        int side;
        int32_t neighbour;
        int rotationMode;
        double corner, face;
    };
    const std::vector<WorldPt> leftOut = {{0, 0}, {600, 0}, {600, 500}, {-100, 500}};
    const std::vector<WorldPt> rightOut = {{0, 0}, {600, 0}, {700, 500}, {0, 500}};
    const std::vector<WorldPt> leftIn = {{0, 0}, {600, 0}, {600, 500}, {100, 500}};
    const std::vector<WorldPt> rightIn = {{0, 0}, {600, 0}, {500, 500}, {0, 500}};
    const Case cases[] = {
        {"left side leaning out", leftOut, 1, -1, 0, out, 90},
        {"right side leaning out", rightOut, 2, -2, 0, out, 90},
        {"left side leaning in", leftIn, 1, -1, 0, in, in},
        {"right side leaning in", rightIn, 2, -2, 0, in, in},
        {"square corner on the left", rightOut, 1, -1, 0, 90, 90},
        {"left side beside a node", leftIn, 1, 7, 0, 90, 90},
        {"rotation mode 1", leftIn, 1, -1, 1, in, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontNode node;
        node.SetOutline(PlanOutline(c.points, {5, 4, 6, 3}));
        node.SetSideNeighbours(c.side == 1 ? c.neighbour : -1, c.side == 2 ? c.neighbour : -2, -3, -4);
        CabinetUnit unit;
        unit.SetRotationModeForTesting(c.rotationMode);
        if (c.neighbour < 0) {
            const double corner =
                CDoorDoorTab::CornerAngleOfCosine(node.Outline().CornerCosine(5, c.side == 1 ? 3 : 4));
            EXPECT_NEAR(c.corner, corner, 1e-6) << "the corner";
            if (c.rotationMode == 0) {
                EXPECT_NEAR(c.face,
                            FrontAufteilungModel::HingePlateFaceAngle(node.Outline(), c.side == 1 ? 'l' : 'r', corner),
                            1e-6)
                    << "the dialog's angle";
            }
        }
        EXPECT_NEAR(c.face, BaenderRemover::GetOpeningAngle(c.side, &node, &unit), 1e-6);
    }
}

// Opened on a door without a hinge, the empty detail pane still shows the door's count and its positions.
TEST_F(HingeDialogTest, WithoutAHingeThePaneShowsTheDoorsCountAndPositions)
{
    BaenderDialog dialog(&fUnit, &fNode, kDoor, 0, 90, BaenderDialog::kUsage, true, 1);
    dialog.BuildHingesOnly(16);
    driver().expect("BaenderDialog", [&](ui::Session& s) {
        EXPECT_EQ("", s.text(BaenderDetailView::kDescriptionItem).bytes());
        EXPECT_EQ("2", s.text(BaenderDetailView::kCountItem).bytes());
        EXPECT_EQ("100 -100", s.text(BaenderDetailView::kPositionsItem).bytes());
        EXPECT_TRUE(s.visible(BaenderDetailView::kGridCheck));
        // A unit with a hole row: a new hinge fits the grid, its plates onto the row, as the designs' hinges do.
        EXPECT_EQ(1, s.checked(BaenderDetailView::kGridCheck));
        s.cancel();
    });
    dialog.Run();
    fUnit.SetHasHoleRow32(false);
    BaenderDialog rowless(&fUnit, &fNode, kDoor, 0, 90, BaenderDialog::kUsage, true, 1);
    rowless.BuildHingesOnly(16);
    driver().expect("BaenderDialog", [&](ui::Session& s) {
        EXPECT_FALSE(s.visible(BaenderDetailView::kGridCheck));
        EXPECT_EQ(0, s.checked(BaenderDetailView::kGridCheck)) << "no row to fit";
        s.cancel();
    });
    rowless.Run();
}

// A leaf hinged on a side leaning in at 45 degrees (a trapezoid's right side) hangs on the catalogue's hinge made
// for that angle from its plate's supplier, named and priced as it is ordered, its count and cup distance kept;
// a leaf on a square side or on a side flaring outward (its plate on a block square to the door) keeps a straight
// hinge, and one hung on the angle hinge there takes the straight one back; a supplier without an angle hinge
// leaves the leaf's as it is.
TEST_F(HingeDialogTest, ALeafHingedOnASideLeaningInTakesTheHingeMadeForItsAngle)
{
    const std::vector<WorldPt> trapezoid = {{0, 0}, {931, 0}, {300, 631}, {0, 631}};
    const std::vector<WorldPt> square = {{0, 0}, {931, 0}, {931, 631}, {0, 631}};
    const std::vector<WorldPt> flaring = {{0, 0}, {620, 0}, {800, 280}, {800, 631}, {0, 631}};
    // Leaning at 62.85 degrees (seed 400's trapezoid), at 40 and at 45.3 (the angle hinge's within its play).
    const std::vector<WorldPt> steep = {{0, 0}, {950, 0}, {750, 390}, {0, 390}};
    const std::vector<WorldPt> sharp = {{0, 0}, {931, 0}, {931 - 631 / std::tan(40 * M_PI / 180), 631}, {0, 631}};
    const std::vector<WorldPt> nearly = {{0, 0}, {931, 0}, {931 - 631 / std::tan(45.3 * M_PI / 180), 631}, {0, 631}};
    struct Case {
        const char* name;
        std::vector<WorldPt> points;
        std::vector<int32_t> codes;
        const char *hinge, *order, *description, *supplier, *plate;
        const char *left, *right;  // each leaf's hinge article, order number and description after the build
        double wedge = 0;          // the right leaf's plate wedge
        double unfit = 0;          // the right leaf's face angle no hinge of its supplier fits, 0 where one does
        double width = 931, depth = 631;
    };
    const Case cases[] = {
        {"trapezoid", trapezoid, {5, 4, 6, 3}, "HI-110", "NB-HI110", "Hinge 110 degrees", "Nordbeschlag", "MP-K-NB",
         "HI-110 NB-HI110 Hinge 110 degrees", "HI-A45 NB-HIA45 Angle hinge 45 degrees"},
        {"square sides", square, {5, 4, 6, 3}, "HI-110", "NB-HI110", "Hinge 110 degrees", "Nordbeschlag", "MP-K-NB",
         "HI-110 NB-HI110 Hinge 110 degrees", "HI-110 NB-HI110 Hinge 110 degrees"},
        {"a side flaring outward", flaring, {5, 4, 4, 6, 3}, "HI-110", "NB-HI110", "Hinge 110 degrees", "Nordbeschlag", "MP-0-NB",
         "HI-110 NB-HI110 Hinge 110 degrees", "HI-110 NB-HI110 Hinge 110 degrees"},
        {"the angle hinge on square sides", square, {5, 4, 6, 3}, "HI-A45", "NB-HIA45", "Angle hinge 45 degrees", "Nordbeschlag", "MP-K-NB",
         "HI-110 NB-HI110 Hinge 110 degrees", "HI-110 NB-HI110 Hinge 110 degrees"},
        {"a supplier without an angle hinge", trapezoid, {5, 4, 6, 3}, "HI-155", "HS-HI155", "Hinge 155 degrees", "Holm & Sohn", "MP-0-HS",
         "HI-155 HS-HI155 Hinge 155 degrees", "HI-155 HS-HI155 Hinge 155 degrees", 0, 45},
        {"a trapezoid leaning at 62.85 degrees", steep, {5, 4, 6, 3}, "HI-110", "NB-HI110", "Hinge 110 degrees", "Nordbeschlag", "MP-K-NB",
         "HI-110 NB-HI110 Hinge 110 degrees", "HI-A45 NB-HIA45 Angle hinge 45 degrees", 18, 0, 950, 390},
        {"a trapezoid leaning at 40 degrees", sharp, {5, 4, 6, 3}, "HI-110", "NB-HI110", "Hinge 110 degrees", "Nordbeschlag", "MP-K-NB",
         "HI-110 NB-HI110 Hinge 110 degrees", "HI-110 NB-HI110 Hinge 110 degrees", 0, 40},
        {"a trapezoid leaning at 45.3 degrees", nearly, {5, 4, 6, 3}, "HI-110", "NB-HI110", "Hinge 110 degrees", "Nordbeschlag", "MP-K-NB",
         "HI-110 NB-HI110 Hinge 110 degrees", "HI-A45 NB-HIA45 Angle hinge 45 degrees"},
    };
    constexpr int32_t kRightLeaf = 11 + 987654321;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fittings().Clear();
        for (const int32_t id : {11, kRightLeaf})
            for (const int16_t kind : {int16_t(2), int16_t(9)}) {
                FittingRecord r;
                r.SetComponentCode(kDoor);
                r.SetComponentId(id);
                r.SetFittingKind(kind);
                r.SetArticleId(kind == 2 ? c.hinge : c.plate);
                r.SetOrderNumber(kind == 2 ? c.order : "");
                r.SetDescription(kind == 2 ? c.description : "");
                r.SetSupplier(c.supplier);
                r.SetQuantity(3);
                r.SetD27(6);
                Fittings().Add(r);
            }
        fNode.SetOutline(PlanOutline(c.points, c.codes, c.width, c.depth));
        fNode.SetSideNeighbours(-1, -2, -3, -4);
        fNode.GetDoor().SetState(2);
        FrontAufteilungModel model(&fUnit, false);
        model.FitLeafHingesToTheirPlateFaces(fNode);
        for (const auto& [id, wanted] : {std::pair{11, c.left}, std::pair{kRightLeaf, c.right}}) {
            const FittingRecord* hinge = Fittings().FindDoorFitting(id, 2);
            ASSERT_NE(nullptr, hinge);
            EXPECT_EQ(wanted, std::string(hinge->GetArticleId().bytes()) + " " + hinge->GetOrderNumber().bytes() + " " +
                                  hinge->GetDescription().bytes())
                << id;
            EXPECT_EQ(3, hinge->GetQuantity()) << id;
            EXPECT_EQ(6, hinge->GetD27()) << id;
            EXPECT_EQ(c.plate, std::string(Fittings().FindDoorFitting(id, 9)->GetArticleId().bytes())) << id;
        }
        EXPECT_EQ(0, model.HingePlateWedge(fNode, 'l'));
        EXPECT_EQ(c.wedge, model.HingePlateWedge(fNode, 'r'));
        EXPECT_NEAR(c.unfit, model.LeafHingeFaceWithoutAHinge(fNode, 'r'), 0.01);
        EXPECT_EQ(0, model.LeafHingeFaceWithoutAHinge(fNode, 'l'));
        // The front editor and the dialogs refuse the door no hinge fits.
        EXPECT_EQ(c.unfit > 0 ? &fNode : nullptr, TellLeafWithoutAHingeForItsFace(model, fNode));
    }
}

TEST(PlateWedge, TurnsAFaceLeaningInToItsHingesAngleInWholeDegrees)
{
    struct Case {
        double face, hinge, wedge;
    };
    for (const Case& c : {Case{62.85, 45, 18}, Case{62.5, 45, 18}, Case{45.6, 45, 1}, Case{45.3, 45, 0},
                          Case{87.4, 45, 42}, Case{89.7, 45, 0}, Case{40, 45, 0}, Case{62.85, 0, 0}})
        EXPECT_EQ(c.wedge, FrontAufteilungModel::PlateWedgeAngle(c.face, c.hinge)) << c.face << " " << c.hinge;
    EXPECT_EQ("MI-PW18", std::string(FrontAufteilungModel::PlateWedgeArticle(18).bytes()));
}
