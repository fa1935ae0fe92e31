// The front editor's Fittings page: what it shows for segments and dividers, the display switches, the
// clothes rail, the hinges of two leaves, the connectors of a middle side's corners and their copies.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FrontTreeFixture.h"
#include "geometry/Extended2DPoly.h"
#include "ui/Driver.h"
#include "ui/UserInterface.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "fittings/connectors/VerbinderDialog.h"
#include "fittings/connectors/VerbinderTabView.h"
#include "unitdialogs/fronteditor/CFELWBeschlaegeTab.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"

namespace {

using Tab = CFELWBeschlaegeTab;

// A page whose pickers only record their runs: the hinge picker gives the leaf it was opened for a hinge
// and a plate, the runner picker adds nothing.
class PickingTab : public CFELWBeschlaegeTab {
public:
    using CFELWBeschlaegeTab::CFELWBeschlaegeTab;
    // The page's leaf codes in the order the picker was opened: 0 for a one-leaf door, 3 and 4 for
    // the first and second leaf of a pair. A test that runs several rounds clears it between them.
    std::vector<int32_t> hingeLeaves;
    int runnerRuns = 0;
    // Stands in for the user's choice by adding records to the fitting list. While it is empty the
    // picker still answers true, but no record appears.
    std::function<void(int32_t leaf)> giveHinge;
    std::vector<double> connectorJointLengths;

protected:
    // The records must be in the list before this returns true, because the page decides after the
    // picker whether the other leaf gets the same fittings.
    bool RunHingePicker(int32_t leafCode, double) override
    {
        hingeLeaves.push_back(leafCode);
        if (giveHinge)
            giveHinge(leafCode);
        return true;
    }
    bool RunCornerConnectorPicker(VerbinderDialog& dialog) override
    {
        // The page has already set the dialog up when it calls this, so the length can be read
        // without showing it. The answer false then ends the run as a cancelled one.
        connectorJointLengths.push_back(dialog.GetConnectorPage()->GetDetailView().GetJointLength());
        return false;
    }
    bool RunRunnerPicker() override
    {
        ++runnerRuns;
        return false;
    }
};

// Puts a user interface with a driver on top of the front tree. Tests call Layout first, since b
// and c are null until then, change the tree or the fitting list, and do their checks inside the
// callback given to Run, while the editor is open.
class FittingsPageTest : public FrontTreeFixture {
protected:
    // The base class goes first, since host() and unit come from it. The depth of 560 set here is
    // the length the connector dialog is later expected to use.
    void SetUp() override
    {
        FrontTreeFixture::SetUp();
        fUi = std::make_unique<ui::UserInterface>();
        fUi->Install(host());
        fUi->driver().SetStrict(true);
        outline.SetRectangle(600, 720, 1);
        outline.StoreReferencePoints();
        unit->SetDimensions(outline, 600, 720, 560);
        unit->SetHasFrontDivision(true);
    }
    void TearDown() override
    {
        // Finish returns what went wrong in the driver as texts, which fail the test only when
        // reported here. It has to run before the reset, because the driver belongs to the user
        // interface.
        for (const std::string& failure : fUi->driver().Finish())
            ADD_FAILURE() << failure;
        // Set up last, so released first: the user interface was installed on the host of the base
        // fixture.
        fUi.reset();
        FrontTreeFixture::TearDown();
    }
    // Three columns a, b, c; b and c stand on middle sides of 19 mm; b carries a door.
    void Layout()
    {
        unit->SetFrontCode(TXString("V mm rm RW RW [1 'a'] 200 : RW RW [2 'b'] 200 : RW RW [3 'c'] 0"), false);
        // LayoutFront gets a pointer to a polygon it may change, so it works on a copy, and the
        // outline that Run passes to the editor stays as SetUp made it.
        Extended2DPoly copy = outline;
        // A failed ASSERT returns from this function, so the tree is not walked without a layout.
        ASSERT_TRUE(Model()->LayoutFront(unit.get(), &copy, 0));
        FrontNode* root = Model()->GetRootNode();
        b = root->GetSecondChild();
        c = b->GetNextSibling();
        for (FrontNode* n : {b, c}) {
            // Both dividers get the same kind and the same 19 mm, which makes them alike for the
            // copy button. Value 0 and code 'x' stand for unset corners: the page then shows 9.5,
            // half of 19, and a face of its own choice.
            n->SetDivider('M', 0, 19, 0);
            for (int i = 1; i <= 4; ++i) {
                n->SetDivisionValue(i, 0);
                n->SetDivisionCode(i, 'x');
            }
            n->SetUpperBoardDimension(19);
            n->SetLowerBoardDimension(19);
        }
        b->GetDoor().SetState(1);
    }
    // The editor with the Fittings page current.
    void Run(const std::function<void(ui::Session&, FrontEditDialogLW&, Tab&)>& drive)
    {
        // The expectation is registered before the dialog exists, so the callback holds this
        // pointer by reference. It must be filled before DoModal, which is when the callback runs.
        FrontEditDialogLW* running = nullptr;
        fUi->driver().expect("FrontEditDialogLW", [&](ui::Session& s) {
            s.tab(FrontEditDialogLW::kTabs, FrontEditDialogLW::kPageFittings);
            auto* tab = dynamic_cast<Tab*>(running->GetPage(FrontEditDialogLW::kPageFittings));
            ASSERT_NE(nullptr, tab);
            drive(s, *running, *tab);
            // The editor closes by cancel, so a test has to look at its results inside drive and
            // not after Run.
            s.cancel();
        });
        FrontEditDialogLW dialog(nullptr, nullptr, Model()->GetRootNode(), &outline, unit.get());
        running = &dialog;
        dialog.DoModal();
    }
    // The controller holds the selection and the editor's handler brings the page up to date. A
    // call to the controller alone would leave the page on the former node.
    static void SelectSegment(FrontEditDialogLW& editor, FrontNode* node)
    {
        editor.GetController().SelectSegment(node, -1);
        editor.OnSegmentSelected(node, -1);
    }
    static void SelectDivider(FrontEditDialogLW& editor, FrontNode* node)
    {
        editor.GetController().SelectElement(node);
        editor.OnElementSelected(node);
    }
    // Counts the FAUF records alone; hinges are kept under kCodeDOOR and do not show up here.
    int16_t Count(const FrontNode* node, char side) { return Fittings().CountMatching(kCodeFAUF, node->GetId(), side); }
    // Adds a hinge (kind 2) and its plate (kind 9) with the same order number, quantity and
    // positions, as the page treats the two as one set.
    void AddSet(int32_t id, const char* order)
    {
        for (int16_t kind : {int16_t(2), int16_t(9)}) {
            FittingRecord r = Record(kCodeDOOR, id, ' ', kind);
            r.SetOrderNumber(order);
            r.SetQuantity(2);
            r.SetPositionsText("100 -100");
            Fittings().Add(r);
        }
    }

    Extended2DPoly outline;
    // Both point into the model's tree, which owns them; a test must not delete them.
    FrontNode* b = nullptr;
    FrontNode* c = nullptr;
    std::unique_ptr<ui::UserInterface> fUi;
};

TEST_F(FittingsPageTest, ADividerSwitchesItsFittingsOnAndShowsItsOwnControls)
{
    Layout();
    Run([&](ui::Session& s, FrontEditDialogLW& editor, Tab& tab) {
        SelectSegment(editor, b);
        EXPECT_EQ(Tab::Mode::Segment, tab.GetMode());
        EXPECT_TRUE(s.visible(Tab::kHasClothesRail));
        EXPECT_TRUE(s.visible(Tab::kHinges1));
        EXPECT_FALSE(s.visible(Tab::kConnectorsUpperLeft));
        // The boxes are switched off on the segment first; otherwise their being on after the
        // divider is selected would prove nothing.
        s.check(Tab::kShowClothesRails, 0);
        s.check(Tab::kShowConnectors, 0);
        // The box and the editor's drawing share one state: clearing the box takes the connector
        // layer out of the controller's layers.
        EXPECT_FALSE(editor.GetController().GetLayers().Matches(kLayerConnectors));

        SelectDivider(editor, c);
        EXPECT_EQ(Tab::Mode::Divider, tab.GetMode());
        EXPECT_EQ(1, s.checked(Tab::kShowClothesRails));
        EXPECT_EQ(1, s.checked(Tab::kShowConnectors));
        EXPECT_TRUE(editor.GetController().GetLayers().Matches(kLayerConnectors));
        EXPECT_TRUE(editor.GetController().GetLayers().Matches(0x4000));
        EXPECT_FALSE(s.visible(Tab::kHasClothesRail));
        EXPECT_FALSE(s.visible(Tab::kHinges1));
        // A single middle side has only its left corners.
        for (int id : {Tab::kConnectorsUpperLeft, Tab::kConnectorsLowerLeft, Tab::kZUpperLeft, Tab::kZLowerLeft})
            EXPECT_TRUE(s.visible(id)) << id;
        for (int id : {Tab::kConnectorsUpperRight, Tab::kConnectorsLowerRight, Tab::kZUpperRight, Tab::kZLowerRight})
            EXPECT_FALSE(s.visible(id)) << id;
        EXPECT_FALSE(s.visible(Tab::kShelfSupports));
        EXPECT_FALSE(s.visible(Tab::kLeftButton));
        EXPECT_EQ(0, tab.CornerBitmap(Tab::kUpperRight)) << "no second board, no picture";
        EXPECT_EQ(0, tab.CornerBitmap(Tab::kLowerRight));
        EXPECT_NE(0, tab.CornerBitmap(Tab::kUpperRightMitre)) << "the single side's mitre pictures stay";
        EXPECT_NE(0, tab.CornerBitmap(Tab::kLowerRightMitre));
        // No NodeChanged follows, so CornerBitmap has to look at the node at the time of the call
        // and not at what the page loaded earlier.
        c->SetLDivider(true, 0);
        EXPECT_EQ(0, tab.CornerBitmap(Tab::kUpperRightMitre)) << "hidden with the L flag";
        EXPECT_EQ(0, tab.CornerBitmap(Tab::kLowerRightMitre));
        // The flag goes off again before the pairing, so that the second board alone brings the
        // right corners back.
        c->SetLDivider(false, 0);
        c->SetPaired(true);
        editor.NodeChanged(c);
        EXPECT_TRUE(s.visible(Tab::kConnectorsLowerRight));
        // An unset Z measure is half the board, an unset face the near one.
        EXPECT_EQ(9.5, tab.GetCornerZ(0));
        // The page counts corners from 0 in the order upper left, lower left, upper right, lower
        // right; the node counts them from 1. Corner 1 is thus the lower left one and corner 2 the
        // upper right one.
        EXPECT_EQ('l', tab.GetCornerCode(1));
        EXPECT_EQ('r', tab.GetCornerCode(2));
    });
}

TEST_F(FittingsPageTest, MitredCornersTakeNoPositionClick)
{
    Layout();
    c->SetPaired(true);
    struct Case {
        int corner;  // termination kind number 1..4
        int32_t kind;
        // The two pictures of one corner, which have to be enabled or disabled together.
        int picture, mitre;
        bool enabled;
    };
    // The sides differ. On the left corners kinds 2 and 3 both block the click, while on the right
    // ones kind 3 blocks it and kind 2 does not. Kinds 0 and 4 leave it open where they are tried.
    const Case cases[] = {
        {1, 0, Tab::kUpperLeft, Tab::kUpperLeftMitre, true},    {1, 2, Tab::kUpperLeft, Tab::kUpperLeftMitre, false},
        {1, 3, Tab::kUpperLeft, Tab::kUpperLeftMitre, false},   {2, 2, Tab::kLowerLeft, Tab::kLowerLeftMitre, false},
        {2, 4, Tab::kLowerLeft, Tab::kLowerLeftMitre, true},    {3, 2, Tab::kUpperRight, Tab::kUpperRightMitre, true},
        {3, 3, Tab::kUpperRight, Tab::kUpperRightMitre, false}, {4, 3, Tab::kLowerRight, Tab::kLowerRightMitre, false},
        {4, 2, Tab::kLowerRight, Tab::kLowerRightMitre, true},
    };
    Run([&](ui::Session&, FrontEditDialogLW& editor, Tab& tab) {
        SelectDivider(editor, c);
        for (const Case& k : cases) {
            // The other three corners go back to 1, which also wipes the kind left by the round
            // before, so the result depends on one corner.
            for (int n = 1; n <= 4; ++n)
                c->SetAbschlussKind(n, n == k.corner ? k.kind : 1);
            // The node was changed behind the page's back; this makes the page read it again.
            editor.NodeChanged(c);
            EXPECT_EQ(k.enabled, tab.IsPositionPictureEnabled(k.picture)) << k.corner << " " << k.kind;
            EXPECT_EQ(k.enabled, tab.IsPositionPictureEnabled(k.mitre)) << k.corner << " " << k.kind;
        }
        // A click toggles the corner's face, and the node takes it when the page stores.
        tab.ToggleCornerPosition(0);
        // Layout left this corner unset, so it starts on its near face 'l', and one click gives
        // 'r'.
        EXPECT_EQ('r', tab.GetCornerCode(0));
        tab.StoreValues();
        EXPECT_EQ('r', c->GetDivisionCode(1));
    });
}

TEST_F(FittingsPageTest, CornerConnectorsGoOnToEmptyCornersOfTheirTerminationGroup)
{
    Layout();
    c->SetPaired(true);
    struct Case {
        int32_t kinds[4];
        // 0 means that no corner is occupied beforehand.
        char occupied;  // a corner that has a record of its own before
        const char* counts;  // records after, on l L r R
    };
    // The source is the upper left corner with kind 1. With kinds 1, 0, 1, 2 only the upper right
    // one shares its group, which gives "1010". Kinds 1 and 4 form one group. In the last case 'r'
    // already has a record and must still have one, not two.
    const Case cases[] = {
        {{1, 1, 1, 1}, 0, "1111"},
        {{1, 4, 4, 1}, 0, "1111"},  // divides plinth joins like divides
        {{1, 0, 1, 2}, 0, "1010"},
        {{1, 1, 1, 1}, 'r', "1111"},
    };
    Run([&](ui::Session& s, FrontEditDialogLW& editor, Tab& tab) {
        SelectDivider(editor, c);
        for (const Case& k : cases) {
            Fittings().Clear();
            Fittings().Add(Record(kCodeFAUF, c->GetId(), 'l', 0));
            if (k.occupied)
                Fittings().Add(Record(kCodeFAUF, c->GetId(), k.occupied, 6));
            for (int n = 1; n <= 4; ++n)
                c->SetAbschlussKind(n, k.kinds[n - 1]);
            editor.NodeChanged(c);
            // Typed into the field and not set on the node, so the copied corner can only get 12
            // through the page.
            s.set(Tab::kZUpperLeft, "12");
            tab.PropagateCornerConnectors('l');
            std::string counts;
            for (char side : {'l', 'L', 'r', 'R'})
                counts += std::to_string(Count(c, side));
            EXPECT_EQ(k.counts, counts) << k.kinds[1] << k.kinds[2] << k.kinds[3] << k.occupied;
            // The second digit belongs to 'L', the corner whose measure is division value 2. Where
            // it is '0' no copy arrived, so there is no measure to look at.
            if (k.counts[1] == '1' && !k.occupied) {
                EXPECT_EQ(12, c->GetDivisionValue(2)) << "the copied corner takes the Z measure";
            }
        }
    });
}

// The connector dialog of a divider's corner lays its connectors out on the divider's depth: a distance
// kept for boards deeper than a minimum "(...)" counts on this one.
TEST_F(FittingsPageTest, ADividersConnectorDialogCountsDistancesAgainstTheBoardDepth)
{
    Layout();
    Run([&](ui::Session&, FrontEditDialogLW& editor, Tab&) {
        // A page of the test's own beside the editor's one, because the editor's page would run
        // the real picker. It is given its node directly, and lets go of it before it is
        // destroyed.
        PickingTab tab(&editor);
        tab.SetNode(c, -1);
        tab.OnCornerConnectors('l');
        ASSERT_EQ(1u, tab.connectorJointLengths.size());
        const double depth = tab.connectorJointLengths[0];
        EXPECT_DOUBLE_EQ(560, depth) << "the unit's depth: the side has no back recess";
        EXPECT_EQ(3, CountPositionsForLength(TXString("50 250(500) -50"), depth));
        EXPECT_EQ(2, CountPositionsForLength(TXString("50 250(900) -50"), depth));
        tab.ClearNode();
    });
}

TEST_F(FittingsPageTest, CopyToLikeDividersNeedsALikeDividerAndCornerRecords)
{
    Layout();
    Run([&](ui::Session& s, FrontEditDialogLW& editor, Tab& tab) {
        SelectDivider(editor, c);
        EXPECT_TRUE(s.visible(Tab::kCopy));
        EXPECT_FALSE(s.enabled(Tab::kCopy)) << "no records";
        // The blank side belongs to no corner, so this record must not enable the button.
        Fittings().Add(Record(kCodeFAUF, c->GetId(), ' ', 0));
        editor.NodeChanged(c);
        EXPECT_FALSE(s.enabled(Tab::kCopy)) << "no record on a corner";
        Fittings().Add(Record(kCodeFAUF, c->GetId(), 'L', 0));
        editor.NodeChanged(c);
        EXPECT_TRUE(s.enabled(Tab::kCopy));
        // 25 against 19 makes the two unlike in thickness alone; the records on c stay, so the
        // button can go off only for want of a target.
        b->SetThickness(25);
        editor.NodeChanged(c);
        EXPECT_FALSE(s.enabled(Tab::kCopy)) << "no like divider";
        b->SetThickness(19);
        editor.NodeChanged(c);
        s.click(Tab::kCopy);
        EXPECT_EQ(1, Count(b, 'L'));

        // From a shelf only the shelf studs go.
        for (FrontNode* n : {b, c})
            n->SetDivider('F', 0, 19, 0);
        Fittings().Clear();
        // A shelf stud (kind 3) and a connector (kind 0) sit on the same corner, so the kind alone
        // decides which of them is copied.
        Fittings().Add(Record(kCodeFAUF, c->GetId(), 'l', 3));
        Fittings().Add(Record(kCodeFAUF, c->GetId(), 'l', 0));
        editor.NodeChanged(c);
        EXPECT_TRUE(s.visible(Tab::kShelfSupports));
        tab.CopyFittingsToLikeDividers();
        // ASSERT, since the next line uses the record found without asking whether there is one.
        ASSERT_EQ(1, Count(b, FittingList::kAnySide));
        EXPECT_EQ(3, Fittings().Find(kCodeFAUF, b->GetId(), FittingList::kAnySide, FittingList::kAnyKind)->GetFittingKind());
    });
}

TEST_F(FittingsPageTest, TheClothesRailBoxRemovesTheRailAndAddsNothing)
{
    Layout();
    // Three records: 13 and 14 belong to the clothes rail and leave with it, while kind 0 is a
    // connector. Clearing the box therefore takes the count from 3 to 1.
    Fittings().Add(Record(kCodeFAUF, b->GetId(), ' ', 13));
    Fittings().Add(Record(kCodeFAUF, b->GetId(), 'l', 14));
    Fittings().Add(Record(kCodeFAUF, b->GetId(), 'l', 0));
    Run([&](ui::Session& s, FrontEditDialogLW& editor, Tab& tab) {
        SelectSegment(editor, b);
        EXPECT_EQ(1, s.checked(Tab::kHasClothesRail));
        EXPECT_TRUE(s.visible(Tab::kRailArticle));
        EXPECT_TRUE(s.enabled(Tab::kChooseClothesRail)) << "the clothes-rail picker";
        // This fixture has no catalogue: the picker's database reports the failed import.
        alerts().QueueAnswer(1, "database import");
        // Shows that the picker really came up; the unchanged count below would also hold if it
        // had not.
        bool opened = false;
        fUi->driver().expect("SchrankRohrDialog", [&](ui::Session& rail) {
            opened = true;
            rail.cancel();
        });
        tab.OnChooseClothesRail();
        EXPECT_TRUE(opened);
        EXPECT_EQ(3, Count(b, FittingList::kAnySide)) << "a cancelled picker changes nothing";
        s.check(Tab::kHasClothesRail, 0);
        EXPECT_FALSE(tab.HasClothesRail());
        EXPECT_EQ(1, Count(b, FittingList::kAnySide)) << "rail and bearing go, the connector stays";
        s.check(Tab::kHasClothesRail, 1);
        // Ticking the box brings no record back, yet HasClothesRail is true: the page keeps the
        // box's state apart from the fitting list.
        EXPECT_EQ(1, Count(b, FittingList::kAnySide));
        EXPECT_TRUE(tab.HasClothesRail());
    });
}

TEST_F(FittingsPageTest, HingeListsPositionsAndTheSecondLeaf)
{
    Layout();
    b->GetDoor().SetState(2);
    // The second leaf has no node of its own; its fittings are told apart by the node's id plus
    // this offset.
    const int32_t first = b->GetId(), second = first + kSecondLeafIdOffset;
    FittingRecord other = Record(kCodeDOOR, first, ' ', 5);
    other.SetOrderNumber("NB-5");
    other.SetQuantity(1);
    Fittings().Add(other);
    AddSet(first, "NB-1");
    Run([&](ui::Session& s, FrontEditDialogLW& editor, Tab& tab) {
        SelectSegment(editor, b);
        EXPECT_TRUE(s.visible(Tab::kHinges2));
        // NB-5 was added first and fills the first line. The hinge and plate of NB-1 would make
        // two more, so the third is cut and leaves the dots.
        EXPECT_EQ("(1x) NB-5 \n(2x) NB-1 ...", s.text(Tab::kList1).bytes()) << "two lines at most";
        // NB-5 was given no positions, so the field has to take them from the NB-1 set.
        EXPECT_EQ("100 -100", s.text(Tab::kPositions1).bytes());
        EXPECT_TRUE(s.enabled(Tab::kPositions1));
        EXPECT_FALSE(s.enabled(Tab::kPositions2)) << "the second leaf has no hinge";
        s.set(Tab::kPositions1, "120 0 -120");
        tab.OnHingePositionsChanged(1);
        EXPECT_EQ("120 0 -120", Fittings().Find(kCodeDOOR, first, ' ', 2)->GetPositionsText().bytes());
        // The plate must follow the hinge, or the two would be placed at different heights.
        EXPECT_EQ("120 0 -120", Fittings().Find(kCodeDOOR, first, ' ', 9)->GetPositionsText().bytes());
        // Positions for a leaf without hinges are dropped, never stored on the other leaf.
        tab.OnHingePositionsChanged(2);
        EXPECT_EQ(0, Fittings().CountMatching(kCodeDOOR, second, FittingList::kAnySide));
        EXPECT_EQ("120 0 -120", Fittings().Find(kCodeDOOR, first, ' ', 2)->GetPositionsText().bytes());
    });
}

// A segment shown after another never keeps that one's hinges: a door without hinges shows no positions, a
// blind front (which takes no hinges) no list.
TEST_F(FittingsPageTest, ASegmentShowsOnlyItsOwnHingesAfterAnother)
{
    Layout();
    AddSet(b->GetId(), "NB-1");
    c->GetDoor().SetState(1);
    FrontNode* a = Model()->GetRootNode()->GetFirstChild();
    a->GetBlindFront().SetState(1);
    Run([&](ui::Session& s, FrontEditDialogLW& editor, Tab&) {
        SelectSegment(editor, b);
        // Makes sure the field was filled by b, so that the empty text for c below means it was
        // cleared.
        ASSERT_EQ("100 -100", std::string(s.text(Tab::kPositions1).bytes()));
        SelectSegment(editor, c);
        EXPECT_TRUE(s.visible(Tab::kPositions1));
        EXPECT_EQ("", std::string(s.text(Tab::kPositions1).bytes())) << "the door has no hinges";
        // Back to b, so that the list holds NB-1 again right before the blind front is selected.
        SelectSegment(editor, b);
        SelectSegment(editor, a);
        EXPECT_TRUE(s.visible(Tab::kList1));
        // Looks for b's order number and not for an empty text, so other text in the list does not
        // matter.
        EXPECT_EQ(std::string::npos, std::string(s.text(Tab::kList1).bytes()).find("NB-1")) << "a blind front";
    });
}

TEST_F(FittingsPageTest, HingesGoToTheOtherLeafOnlyWhenItHasNoneAndIsHingedAlike)
{
    Layout();
    const int32_t first = b->GetId(), second = first + kSecondLeafIdOffset;
    struct Case {
        int state;
        int door;
        bool otherHasHinge;
        bool alike;
        int32_t leafCode;
        bool copied;
    };
    // Both leaves are tried as the source. Each refused case then differs from the first in one
    // point: the other leaf has a hinge, the leaves are not hinged alike, or there is just one
    // leaf.
    const Case cases[] = {
        {2, 1, false, true, 3, true},  {2, 2, false, true, 4, true}, {2, 1, true, true, 3, false},
        {2, 1, false, false, 3, false}, {1, 1, false, true, 0, false},
    };
    Run([&](ui::Session&, FrontEditDialogLW& editor, Tab&) {
        PickingTab tab(&editor);
        for (const Case& k : cases) {
            Fittings().Clear();
            b->GetDoor().SetState(int16_t(k.state));
            b->GetDoor().SetGap(0, 2);
            // Gaps of 2 and 2 make the leaves alike, 2 and 4 do not.
            b->GetDoor().SetGap(1, k.alike ? 2 : 4);
            const int32_t picked = k.door == 2 ? second : first, other = k.door == 2 ? first : second;
            // Holds picked by reference, so it is valid for this round only and is set anew in
            // each.
            tab.giveHinge = [&](int32_t) { AddSet(picked, "NB-P"); };
            if (k.otherHasHinge)
                AddSet(other, "NB-O");
            tab.hingeLeaves.clear();
            tab.SetNode(b, -1);
            tab.OnDoorFittings(k.door);
            // Compares the whole list, so a second run of the picker would fail as well as a wrong
            // leaf code.
            ASSERT_EQ(std::vector<int32_t>{k.leafCode}, tab.hingeLeaves);
            const FittingRecord* hinge = Fittings().Find(kCodeDOOR, other, ' ', 2);
            // The order number tells a copy (NB-P) from a set the other leaf had before (NB-O);
            // finding some hinge there would not be enough.
            const bool copied = hinge && hinge->GetOrderNumber() == TXString("NB-P");
            EXPECT_EQ(k.copied, copied) << k.state << k.door << k.otherHasHinge << k.alike;
            if (k.copied) {
                EXPECT_NE(nullptr, Fittings().Find(kCodeDOOR, other, ' ', 9)) << "the plate goes with the hinge";
            }
        }
        // A drawer opens the runner pickers through the same button.
        b->RemoveDoor(&Fittings());
        b->GetDrawer().SetState(1);
        tab.OnDoorFittings(1);
        // Exactly one run, so the door rounds above did not open the runner picker either.
        EXPECT_EQ(1, tab.runnerRuns);
        tab.ClearNode();
    });
}

// Needs no fixture, since CutToTwoLines is static and works on the text alone.
TEST(FittingsPageTextTest, ListsAreCutAfterTheirSecondLine)
{
    // Empty lines are dropped and not counted: the last text has three line breaks but two lines
    // with content, so it becomes "a\nb" without dots. Dots appear once a third line with content
    // is cut off.
    const struct {
        const char* text;
        const char* cut;
    } cases[] = {
        {"", ""}, {"a", "a"}, {"a\nb", "a\nb"}, {"a\nb\nc", "a\nb..."}, {"\na\n\nb", "a\nb"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.cut, std::string(CFELWBeschlaegeTab::CutToTwoLines(TXString(c.text)).bytes())) << c.text;
}

}  // namespace
