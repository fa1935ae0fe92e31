/*
 * Drives the editor's Front page through a scripted user interface and compares the segment's
 * node, its door or drawer and the fitting records with what was clicked or typed. A test lays out
 * a small front, picks a segment by id and hands Run a script; the script plays while the modal
 * editor is open, so checks inside it see the live state and checks after Run see what OK or
 * Cancel left behind. Dialogs opened from the page are scripted the same way, queued before the
 * click that opens them. The handle reader and the library chooser are set through global
 * functions, so tests that install them also take them out again.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "FrontTreeFixture.h"
#include "HandleSymbolFixture.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/SymbolTreeView.h"
#include "fronts/builders/DoorHandleDefinition.h"
#include "fronts/builders/HandleDefinition.h"
#include "fronts/builders/HandleLibraryChooser.h"
#include "fronts/builders/HandlePartRecords.h"
#include "geometry/Extended2DPoly.h"
#include "sdk/IDialogAutomation.h"
#include "hostobjects/records/RezevaVozazezOdoziderezi.h"
#include "ui/Driver.h"
#include "ui/UserInterface.h"
#include "unitdialogs/fronteditor/CFELWFrontTab.h"
#include "unitdialogs/frontpanels/OneDoorDialogNew.h"
#include "unitdialogs/fronteditor/FELWPreferences.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"

namespace {

using Tab = CFELWFrontTab;

// A Front page whose door dialog only counts its runs and answers as told.
class CountingFrontTab : public CFELWFrontTab {
public:
    using CFELWFrontTab::CFELWFrontTab;
    int runs = 0;
    // The value handed back as the dialog's result: 1 counts as OK and 2 as Cancel, so a tab left
    // at the default behaves as if the user had cancelled.
    int answer = 2;
    // What the dialog does while it is open.
    std::function<void()> during;

protected:
    // Stands in for the modal door dialog, so OpenFrontDialog can be tested without one. The
    // during hook runs before the answer is returned, which means its changes are in place when
    // the caller decides whether to keep them or put the old state back.
    int RunDoorDialog(FrontNode*, bool) override
    {
        ++runs;
        if (during)
            during();
        return answer;
    }
};

// Fixture that installs a scripted user interface on top of the front tree of its base. The base
// is set up first and torn down last, because host, unit and model come from it.
class FrontTabTest : public FrontTreeFixture {
protected:
    void SetUp() override
    {
        FrontTreeFixture::SetUp();
        PrepareFramePages();
        // The favourite has to be on disk before an editor opens: the door popup offers it as
        // "Glass Door", the file name without its extension.
        WriteFileBytes(Resources() / "Favorites" / "Doors" / "Glass Door.txt", "# a door\r\n");
        fUi = std::make_unique<ui::UserInterface>();
        fUi->Install(host());
        fUi->driver().SetStrict(true);
    }
    void TearDown() override
    {
        // Whatever the driver still has to report becomes a failure of the test. It is read before
        // the reset below, which destroys the driver along with the interface.
        for (const std::string& failure : fUi->driver().Finish())
            ADD_FAILURE() << failure;
        fUi.reset();
        FrontTreeFixture::TearDown();
    }
    // Two segments: a drawer (id 1) at the bottom and a door (id 2) above.
    FrontNode* Layout()
    {
        outline.SetRectangle(600, 720, 1);
        outline.StoreReferencePoints();
        unit->SetDimensions(outline, 600, 720, 560);
        // The number in each bracket becomes the segment's id, which Segment looks up. The S part
        // gives segment 1 its drawer and the T part gives segment 2 its door, and the tests rely
        // on both.
        unit->SetFrontCode(TXString("H mm rm [1 'a'] 200 (S as ) : RW [2 'b'] 400 (T ba 3 NDP 2 )"), false);
        // The layout works on a copy, so the outline that Run later passes to the editor stays as
        // it was set, whatever the layout does with its argument.
        Extended2DPoly copy = outline;
        EXPECT_TRUE(Model()->LayoutFront(unit.get(), &copy, 0));
        return Model()->GetRootNode();
    }
    // Runs the editor with the Front page current and the node selected.
    void Run(FrontNode* node, const std::function<void(ui::Session&, FrontEditDialogLW&, Tab&)>& drive)
    {
        // Captured by reference and still null when the script is queued; it is set just before
        // DoModal, and the script runs only after that. Moving the assignment behind DoModal would
        // make the script use a null pointer.
        FrontEditDialogLW* running = nullptr;
        fUi->driver().expect("FrontEditDialogLW", [&](ui::Session& s) {
            s.tab(FrontEditDialogLW::kTabs, FrontEditDialogLW::kPageFront);
            auto* tab = dynamic_cast<Tab*>(running->GetPage(FrontEditDialogLW::kPageFront));
            // An ASSERT inside a lambda leaves only the lambda. If the page is missing, drive is
            // skipped and the test function itself goes on after Run.
            ASSERT_NE(nullptr, tab);
            // The controller is told first and the page afterwards, as a pair. The -1 is a
            // selection without a click zone, so no handle is placed by it.
            running->GetController().SelectSegment(node, -1);
            running->OnSegmentSelected(node, -1);
            drive(s, *running, *tab);
        });
        FrontEditDialogLW dialog(nullptr, nullptr, Model()->GetRootNode(), &outline, unit.get());
        running = &dialog;
        dialog.DoModal();
    }
    // Searches only the direct children of the root and returns null for an unknown id, which is
    // why the tests assert the result before using it.
    FrontNode* Segment(int id)
    {
        for (FrontNode* c = Model()->GetRootNode()->GetFirstChild(); c; c = c->GetNextSibling())
            if (c->GetId() == id)
                return c;
        return nullptr;
    }

    Extended2DPoly outline;
    std::unique_ptr<ui::UserInterface> fUi;
};

// Switches one segment from door to drawer, back to door and then to nothing, all within one
// editor session. The door's own data has to survive the time the drawer is shown, while the
// records tied to the door do not come through the change.
TEST_F(FrontTabTest, ADrawerOverADoorRemovesItAndADoorSwitchedOnAgainIsTheSameDoor)
{
    Layout();
    FrontNode* node = Segment(2);
    ASSERT_NE(nullptr, node);
    ASSERT_TRUE(node->HasDoor());
    // Set beforehand so that its clearing by the drawer can be seen.
    node->SetLRFlag(true);
    // Type code and state are noted before the switch; they are what the door must have again when
    // it is switched on a second time.
    const char typeCode = node->Door().GetTypeCode();
    const int16_t state = node->Door().GetState();
    // One DOOR record and three FAUF records that differ in side and number. After the drawer is
    // chosen no DOOR record and just one of the three FAUF records may be left.
    Fittings().Add(Record(kCodeDOOR, node->GetId(), 'l', 3));
    Fittings().Add(Record(kCodeFAUF, node->GetId(), ' ', 13));
    Fittings().Add(Record(kCodeFAUF, node->GetId(), 'l', 14));
    Fittings().Add(Record(kCodeFAUF, node->GetId(), 'l', 0));
    Run(node, [&](ui::Session& s, FrontEditDialogLW&, Tab& tab) {
        EXPECT_EQ(1, s.checked(Tab::kDoor));
        EXPECT_TRUE(s.enabled(Tab::kDoorButton));
        EXPECT_FALSE(s.enabled(Tab::kDrawerButton));
        s.check(Tab::kDrawer, 1);
        EXPECT_TRUE(node->HasDrawer());
        EXPECT_FALSE(node->HasDoor());
        EXPECT_FALSE(node->GetLRFlag()) << "the hole row goes with a drawer";
        EXPECT_EQ(0, Fittings().CountMatching(kCodeDOOR, node->GetId(), FittingList::kAnySide));
        EXPECT_EQ(1, Fittings().CountMatching(kCodeFAUF, node->GetId(), FittingList::kAnySide))
            << "the clothes rail and its bearing go with a drawer, the connector stays";
        EXPECT_EQ(GetCommonString(kCommonNone), s.text(Tab::kDoorPopup));
        EXPECT_EQ(0, s.checked(Tab::kDoor));
        EXPECT_FALSE(tab.HasDoorFlag());
        // The door switched on again is the one switched off.
        s.check(Tab::kDoor, 1);
        EXPECT_TRUE(node->HasDoor());
        EXPECT_FALSE(node->HasDrawer());
        EXPECT_EQ(state, node->Door().GetState());
        EXPECT_EQ(typeCode, node->Door().GetTypeCode());
        // With the door back, the shared instance must name this very node as its door source, not
        // a copy or a neighbour.
        EXPECT_EQ(node, RezevaVozazezOdoziderezi::Instance()->GetDoorSourceNode());
        // Off: no front, the buttons follow.
        s.check(Tab::kDoor, 0);
        EXPECT_FALSE(node->HasAnyElement());
        EXPECT_FALSE(s.enabled(Tab::kDoorButton));
        EXPECT_FALSE(s.enabled(Tab::kDoorPopup));
        s.cancel();
    });
}

TEST_F(FrontTabTest, ALockBoxDisablesTheHandleTreeAndAFavouriteIsLoadedAndNamed)
{
    Layout();
    FrontNode* node = Segment(2);
    ASSERT_NE(nullptr, node);
    // The record is filed under the id of the second leaf, not under the node's own id. The page
    // has to look at both, otherwise the handle tree would stay enabled here.
    Fittings().Add(Record(kCodeSHKA, node->GetId() + UnitFittingsList::kSecondLeafIdOffset, ' ', 36));
    Run(node, [&](ui::Session& s, FrontEditDialogLW&, Tab&) {
        EXPECT_FALSE(s.enabled(Tab::kHandleTree));
        EXPECT_TRUE(s.enabled(Tab::kDoorPopup));
        s.select(Tab::kDoorPopup, TXString("Glass Door"));
        EXPECT_TRUE(node->HasPresetName());
        EXPECT_STREQ("Glass Door", node->GetPresetName());
        s.select(Tab::kDoorPopup, GetCommonString(kCommonNone));
        EXPECT_STREQ("Glass Door", node->GetPresetName()) << "'None' loads nothing";
        s.cancel();
    });
    // The same node without the record: the tree is enabled again, so it was the record and not
    // the segment that disabled it.
    Fittings().Clear();
    Run(node, [&](ui::Session& s, FrontEditDialogLW&, Tab&) {
        EXPECT_TRUE(s.enabled(Tab::kHandleTree));
        s.cancel();
    });
}

// A door given on the Front page right of a blind front with no divider between them: its favourite hinges it
// left, toward the blind front, where no board stands for its plates, so it hangs on the carcass side; beside
// a partition it keeps the favourite's side.
TEST_F(FrontTabTest, ADoorGivenBesideABlindFrontWithoutADividerHangsOnTheCarcassSide)
{
    // The value 1 comes out as hinge side 'l' when a partition stands beside the door, so the
    // favourite asks for exactly the side that is refused without a divider.
    WriteFileBytes(Resources() / "Favorites" / "Doors" / "Hinged left.txt", "Beschlagseite:1\r\n");
    // Both rounds set the outline and lay the front out again, because the first round leaves a
    // door and changed dividers behind.
    for (const bool divider : {false, true}) {
        SCOPED_TRACE(divider ? "beside a partition" : "no divider");
        outline.SetRectangle(1000, 720, 1);
        outline.StoreReferencePoints();
        unit->SetDimensions(outline, 1000, 720, 560);
        unit->SetFrontCode(TXString("V mm rm [1 'a'] 600 (T ba 3 NDP 2 ) : RW [2 'b'] 0 (T ba 3 NDP 2 )"), false);
        Extended2DPoly copy = outline;
        ASSERT_TRUE(Model()->LayoutFront(unit.get(), &copy, 0));
        FrontNode* blind = Segment(1);
        FrontNode* door = Segment(2);
        ASSERT_NE(nullptr, blind);
        ASSERT_NE(nullptr, door);
        if (divider)
            door->SetDivider('M', 0, 19, 0);
        else
            door->SetKindLetter(' ');
        // The front code gives both segments a door. Here segment 1 is turned into a blind front
        // and segment 2 is left empty, so that the door really is given by the check box in the
        // script.
        blind->GetDoor().SetState(0);
        blind->GetBlindFront().SetState(1);
        door->GetDoor().SetState(0);
        Run(door, [&](ui::Session& s, FrontEditDialogLW&, Tab&) {
            s.check(Tab::kDoor, 1);
            s.select(Tab::kDoorPopup, TXString("Hinged left"));
            ASSERT_TRUE(door->HasDoor());
            // With the partition the favourite's 'l' stays; without one the side is turned to 'r',
            // away from the blind front.
            EXPECT_EQ(divider ? 'l' : 'r', door->Door().GetHingeSide());
            s.cancel();
        });
    }
}

// The handle tree lists the document's handles, and a handle chosen in it goes onto the segment's front.
TEST_F(FrontTabTest, TheHandleTreeListsTheDocumentsHandlesAndAChosenOneGoesOnTheDoor)
{
    // The reader is static and outlives the test, so it is set back to null at the end.
    SymbolTreeView::SetHandleReader(&ReadHandleSymbolForTree);
    MCObjectHandle knobs = Host().Resources().CreateSymbolFolder("Knobs", nullptr);
    HandleSymbol("Knob", kHandlePartType, 30, 10, 28, knobs);
    HandleSymbol("Strip", kHandleStripPartType, 300, 30, 0);
    Layout();
    FrontNode* door = Segment(2);
    ASSERT_NE(nullptr, door);
    // Name and count are emptied so that a handle found later can only have come from the tree.
    door->GetDoor().SetHandleName("");
    door->GetDoor().SetHandleCount(0);
    Run(door, [&](ui::Session& s, FrontEditDialogLW&, Tab& tab) {
        CTreeCtrl tree;
        tree.m_hWnd = tab.GetDlgItem(Tab::kHandleTree) ? tab.GetDlgItem(Tab::kHandleTree)->m_hWnd : nullptr;
        ASSERT_TRUE(tree.m_hWnd);
        std::vector<std::string> names;
        // Walks the root items and one level below them; items lying deeper would not be listed.
        // The two spaces put before a child make the nesting part of the compared text, so "Knob"
        // outside its folder would fail.
        for (HTREEITEM i = tree.GetChildItem(TVI_ROOT); i; i = tree.GetNextSiblingItem(i)) {
            names.push_back(tree.GetItemText(i).c_str());
            for (HTREEITEM k = tree.GetChildItem(i); k; k = tree.GetNextSiblingItem(k))
                names.push_back("  " + std::string(tree.GetItemText(k).c_str()));
        }
        EXPECT_EQ((std::vector<std::string>{"Knobs", "  Knob", "Strip"}), names);
        s.select(Tab::kHandleTree, TXString("Knob"));
        EXPECT_STREQ("Knob", door->Door().GetHandleName());
        EXPECT_EQ(1, door->Door().GetHandleCount()) << "the chosen handle is placed";
        s.ok();
    });
    // Checked again after OK, since the editor could still change the door while it closes.
    EXPECT_STREQ("Knob", door->Door().GetHandleName());
    SymbolTreeView::SetHandleReader(nullptr);
}

// Calls OpenFrontDialog on a page of its own, made over the running editor, whose door dialog is
// replaced by a counter. The counter tells a refused opening from a dialog that was opened and
// cancelled.
TEST_F(FrontTabTest, OpeningTheDialogNeedsAFrontAndNoShiftOrCtrlAndCancelRestoresTheFittings)
{
    Layout();
    FrontNode* door = Segment(2);
    ASSERT_NE(nullptr, door);
    Fittings().Add(Record(kCodeDOOR, door->GetId(), 'l', 3));
    Run(door, [&](ui::Session& s, FrontEditDialogLW& editor, Tab&) {
        auto* tab = new CountingFrontTab(&editor);
        std::unique_ptr<CountingFrontTab> owned(tab);
        tab->SetNode(door, -1);
        // Shift and Ctrl are tried one at a time, as either alone must keep the dialog shut: with
        // them a click is meant for placing a handle. The keys are released before the next round.
        for (int keys : {int(AutomationAction::kShift), int(AutomationAction::kControl)}) {
            s.hold(keys);
            EXPECT_FALSE(tab->OpenFrontDialog(door, false));
            s.hold(0);
        }
        EXPECT_EQ(0, tab->runs);
        // Cancel: the records the dialog changed come back.
        tab->during = [&] { Fittings().Clear(); };
        tab->answer = 2;
        // The result is true even though the dialog was cancelled: it says that the dialog was
        // opened, not that it was confirmed. The one record cleared by the hook is back
        // afterwards.
        EXPECT_TRUE(tab->OpenFrontDialog(door, false));
        EXPECT_EQ(1, tab->runs);
        EXPECT_EQ(1, Fittings().GetCount());
        // OK keeps what the dialog did.
        tab->answer = 1;
        EXPECT_TRUE(tab->OpenFrontDialog(door, false));
        EXPECT_EQ(0, Fittings().GetCount());
        // A segment without front opens nothing.
        door->RemoveDoor(&Fittings());
        // The answer is still 1 here, so only the missing door can be the reason for false; the
        // run count stays at 2.
        EXPECT_FALSE(tab->OpenFrontDialog(door, false));
        EXPECT_EQ(2, tab->runs);
        tab->ClearNode();
        s.cancel();
    });
}

// Three segments side by side with paired partitions between them. Confirming a mitred door has to
// change the partitions on both sides of it, which belong to two different nodes: the door's own
// divider and that of the next segment.
TEST_F(FrontTabTest, OKOnAMitredDoorMitresThePairedPartitionsBesideIt)
{
    outline.SetRectangle(600, 720, 1);
    outline.StoreReferencePoints();
    unit->SetDimensions(outline, 600, 720, 560);
    unit->SetFrontCode(TXString("V mm rm RW RW [1 'a'] 200 : RW RW [2 'b'] 200 : RW RW [3 'c'] 0"), false);
    Extended2DPoly copy = outline;
    ASSERT_TRUE(Model()->LayoutFront(unit.get(), &copy, 0));
    FrontNode* door = Segment(2);
    FrontNode* next = Segment(3);
    ASSERT_TRUE(door && next);
    // Both nodes get the same plain divider, paired, with all four end kinds at 0, so every other
    // digit in the results was written by the dialog's OK.
    for (FrontNode* n : {door, next}) {
        n->SetDivider('M', 0, 19, 0);
        n->SetPaired(true);
        for (int k = 1; k <= 4; ++k)
            n->SetAbschlussKind(k, 0);
    }
    door->GetDoor().SetState(1);
    // Joins the four end kinds in order into one text, so "0033" means kinds 1 and 2 are 0 and
    // kinds 3 and 4 are 3.
    auto kinds = [](const FrontNode* n) {
        return std::to_string(n->GetAbschlussKind1()) + std::to_string(n->GetAbschlussKind2()) +
               std::to_string(n->GetAbschlussKind3()) + std::to_string(n->GetAbschlussKind4());
    };
    Run(door, [&](ui::Session& s, FrontEditDialogLW& editor, Tab&) {
        auto tab = std::make_unique<CountingFrontTab>(&editor);
        tab->SetNode(door, -1);
        tab->answer = 1;
        struct Case {
            char type;
            int answer;
            const char* door;
            const char* next;
        };
        // The kinds are not reset between the cases, so the one that changes them has to come
        // last. Type 'a' with OK and type 'g' with Cancel leave everything at 0; 'g' with OK sets
        // kinds 3 and 4 of the door's divider to 3 and kinds 1 and 2 of the next one to 2.
        for (const Case& c : {Case{'a', 1, "0000", "0000"}, Case{'g', 2, "0000", "0000"}, Case{'g', 1, "0033", "2200"}}) {
            door->GetDoor().SetTypeCode(c.type);
            tab->answer = c.answer;
            EXPECT_TRUE(tab->OpenFrontDialog(door, false));
            EXPECT_EQ(c.door, kinds(door)) << c.type << c.answer;
            EXPECT_EQ(c.next, kinds(next)) << c.type << c.answer;
        }
        tab->ClearNode();
        s.cancel();
    });
}

TEST_F(FrontTabTest, TheDoorButtonOpensTheDoorDialogAndCancelKeepsTheCarcassCorners)
{
    Layout();
    FrontNode* node = Segment(2);
    ASSERT_NE(nullptr, node);
    node->GetDoor().SetKind(0);
    node->GetDoor().SetTypeCode('a');
    // Each corner of its own kind, so that each is seen to come back to its own place.
    unit->SetCornerKindBottomLeft('S');
    unit->SetCornerKindTopLeft('B');
    unit->SetCornerKindBottomRight('B');
    unit->SetCornerKindTopRight('S');
    // Reads the corners afresh at each call, in the order bottom left, top left, bottom right, top
    // right.
    const auto corners = [&] {
        return std::string{unit->GetCornerKindBottomLeft(), unit->GetCornerKindTopLeft(),
                           unit->GetCornerKindBottomRight(), unit->GetCornerKindTopRight()};
    };
    Run(node, [&](ui::Session& s, FrontEditDialogLW&, Tab&) {
        // Queued before the door button is clicked, because the door dialog opens and closes
        // within that click.
        fUi->driver().expect("OneDoorDialogNew", [&](ui::Session& door) {
            // The answer has to be waiting before the click on 7527, which raises the question
            // while it is being handled.
            alerts().QueueAnswer(1, "the case has to be mitred");
            door.click(7527);
            EXPECT_TRUE(unit->AllCornersOfKind('G')) << "the carcass is mitred at once";
            door.cancel();
        });
        s.click(Tab::kDoorButton);
        EXPECT_EQ("SBBS", corners()) << "bottom left, top left, bottom right, top right";
        EXPECT_EQ('a', node->Door().GetTypeCode());
        // The second opening shows the other way out: with OK the 4 typed into the field is found
        // in gap 2 of the door.
        fUi->driver().expect("OneDoorDialogNew", [&](ui::Session& door) {
            door.set(7533, "4");
            door.ok();
        });
        s.click(Tab::kDoorButton);
        EXPECT_EQ(4, node->Door().GetGap(2));
        s.cancel();
    });
}

// A handle taken off in the door dialog (its bar clicked upright, then off) stays off once the Front page
// shows the door again: the door is left without a handle, free for a lock, and the page puts none back.
TEST_F(FrontTabTest, AHandleTakenOffInTheDoorDialogStaysOff)
{
    Layout();
    FrontNode* node = Segment(2);
    ASSERT_NE(nullptr, node);
    SymbolTreeView::SetHandleReader(&ReadHandleSymbolForTree);
    HandleSymbol("Bar", kHandlePartType, 128, 30, 10);
    // The door starts with one handle, lying at angle 0. That fixes what the clicks below do,
    // since a click acts on the handle's current angle.
    FrontElement& e = node->GetDoor();
    e.SetState(1);
    e.SetTypeCode('a');
    e.SetHingeSide('l');
    e.SetHandleName("Bar");
    e.SetHandleCount(1);
    e.SetHandlePosition(3, 0);
    e.SetHandleRotation(0, 0);
    Run(node, [&](ui::Session& s, FrontEditDialogLW&, Tab&) {
        fUi->driver().expect("OneDoorDialogNew", [&](ui::Session& door) {
            door.tab(OneDoorDialogNew::kTabs, OneDoorDialogNew::kPageHandle);
            // The first click on the handle's place only turns the bar upright; it takes the
            // second to remove it.
            door.click(kDoorLeaf1HotSpots[2]);
            door.click(kDoorLeaf1HotSpots[2]);
            EXPECT_TRUE(door.enabled(OneDoorDialogNew::kLock));
            door.ok();
        });
        // Showing the segment again after the dialog closes is the moment when the page could fill
        // in a handle, so the checks follow the click directly.
        s.click(Tab::kDoorButton);
        EXPECT_EQ(0, node->Door().GetHandleCount()) << "no handle put back";
        EXPECT_STREQ("", node->Door().GetHandleName());
        s.cancel();
    });
    SymbolTreeView::SetHandleReader(nullptr);
}

// Calls SetNode with a click zone, as the drawing does when a segment is clicked. What the click
// does depends on the keys held, on the handle already there and on the kind of front: a door's
// bar is turned by a repeated click, a drawer's handle is removed.
TEST_F(FrontTabTest, ShiftAndCtrlClickPlacesTheHandleAndAClickOnItsPlaceTurnsIt)
{
    Layout();
    FrontNode* door = Segment(2);
    FrontNode* drawer = Segment(1);
    ASSERT_NE(nullptr, door);
    ASSERT_NE(nullptr, drawer);
    door->GetDoor().SetState(1);
    door->GetDoor().SetHandleCount(0);
    const FrontElement& d = door->Door();
    Run(door, [&](ui::Session& s, FrontEditDialogLW&, Tab& tab) {
        tab.SetNode(door, 3);
        EXPECT_EQ(0, d.GetHandleCount()) << "a plain click places nothing";
        // Both keys are combined into one value and stay held until hold(0), so they apply to all
        // the SetNode calls between.
        s.hold(int(AutomationAction::kShift) | int(AutomationAction::kControl));
        tab.SetNode(door, 3);
        EXPECT_EQ(1, d.GetHandleCount());
        EXPECT_EQ(4, d.GetHandlePositionType(0, 0, false, false)) << "zone 3: right middle";
        // GetHandlePosition returns the angle of the bar, while its place is read with
        // GetHandlePositionType.
        EXPECT_EQ(0, d.GetHandlePosition(0));
        tab.SetNode(door, 3);
        EXPECT_EQ(90, d.GetHandlePosition(0)) << "the same place again turns the bar";
        // State 2 makes the door a pair, and the same zones then map differently: zone 0 gives
        // type 9, as the table for PairedClickType further down shows.
        door->GetDoor().SetState(2);
        tab.SetNode(door, 0);
        EXPECT_EQ(9, d.GetHandlePositionType(0, 0, false, false)) << "a pair: the inner edge";
        s.hold(0);
        s.cancel();
    });

    // A drawer: a second place adds a second handle, a click on the first's place takes it away.
    drawer->GetDrawer().SetHandleCount(0);
    const FrontElement& w = drawer->Drawer();
    Run(drawer, [&](ui::Session& s, FrontEditDialogLW&, Tab& tab) {
        s.hold(int(AutomationAction::kShift) | int(AutomationAction::kControl));
        tab.SetNode(drawer, 1);
        EXPECT_EQ(1, w.GetHandleCount());
        tab.SetNode(drawer, 5);
        EXPECT_EQ(2, w.GetHandleCount());
        // Slot 1 is the second handle. Zone 5 gives position type 8, the value that is found in
        // slot 0 once the first handle is gone.
        EXPECT_EQ(8, w.GetHandlePositionType(1, 0, false, false));
        tab.SetNode(drawer, 1);
        EXPECT_EQ(1, w.GetHandleCount());
        EXPECT_EQ(8, w.GetHandlePositionType(0, 0, false, false)) << "the second handle moves to the first";
        s.hold(0);
        s.cancel();
    });
}

TEST_F(FrontTabTest, TheDrawerButtonOpensTheDrawerDialogAndCancelPutsTheDrawerBack)
{
    Layout();
    FrontNode* node = Segment(1);
    ASSERT_NE(nullptr, node);
    ASSERT_TRUE(node->HasDrawer());
    // Starting values that differ from the ones written in the dialog below: gap 2, bottom value 8
    // and one DRWZ record.
    node->GetDrawer().SetGap(2, 2);
    node->SetSBValue(1, 8);
    Fittings().Add(Record(kCodeDRWZ, node->GetId(), ' ', 1));
    Run(node, [&](ui::Session& s, FrontEditDialogLW&, Tab&) {
        // The pages write the bottom and a chosen runner's values into the node at once, and change the
        // runner and box-joint records: Cancel puts all of them back.
        fUi->driver().expect("CDrawerDialog", [&](ui::Session& drawer) {
            // The script writes into the node directly, in place of the pages. These changes never
            // pass through the dialog's OK, so Cancel has to restore a saved state instead of
            // merely dropping the typed fields.
            node->SetSBValue(1, 12);
            node->GetDrawer().SetDrawerSideMaxThickness(19);
            Fittings().Add(Record(kCodeDRVV, node->GetId(), 'f', 16));
            Fittings().RemoveMatching(kCodeDRWZ, node->GetId(), FittingList::kAnySide);
            drawer.set(8821, "5");
            drawer.cancel();
        });
        s.click(Tab::kDrawerButton);
        // The value goes back from 12 to 8, the thickness from 19 to 0, and the typed gap 5 is
        // dropped for the old 2. For the records both directions count: the removed DRWZ returns
        // and the added DRVV disappears.
        EXPECT_EQ(8, node->GetSBValue(1));
        EXPECT_EQ(0, node->Drawer().GetDrawerSideMaxThickness());
        EXPECT_EQ(2, node->Drawer().GetGap(2));
        EXPECT_EQ(1, Fittings().CountMatching(kCodeDRWZ, node->GetId(), FittingList::kAnySide));
        EXPECT_EQ(0, Fittings().CountMatching(kCodeDRVV, node->GetId(), FittingList::kAnySide));
        fUi->driver().expect("CDrawerDialog", [&](ui::Session& drawer) {
            drawer.set(8821, "5");
            drawer.ok();
        });
        s.click(Tab::kDrawerButton);
        EXPECT_EQ(5, node->Drawer().GetGap(2));
        s.cancel();
    });
}

// Needs neither fixture nor editor, as the mapping is computed from the zone alone.
TEST(FrontTabComputations, ClickZonesOfAPairOfDoors)
{
    // Nine zones fold onto six types: 0 and 7 give 9, 1 and 6 give 10, 2 and 8 give 11, while 3, 4
    // and 5 keep types of their own, 12 to 14. No zone, -1, stays -1.
    const struct {
        int zone, type;
    } cases[] = {{6, 10}, {0, 9}, {7, 9}, {1, 10}, {2, 11}, {8, 11}, {3, 12}, {4, 13}, {5, 14}, {-1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(c.type, Tab::PairedClickType(c.zone)) << c.zone;
}

}  // namespace

// A door without a handle (a push-to-open door) keeps none while the user clicks from segment to segment
// on the Front page: only a front switched on takes the editor's default handle.
TEST_F(FrontTabTest, AFrontWithoutAHandleKeepsNoneWhenItsSegmentIsShown)
{
    Layout();
    FrontNode* door = Segment(2);
    FrontNode* drawer = Segment(1);
    ASSERT_NE(nullptr, door);
    ASSERT_NE(nullptr, drawer);
    door->GetDoor().SetHandleName("");
    door->GetDoor().SetHandleCount(0);
    // A default handle is put into the preferences on purpose. Without it a page that wrongly
    // filled in the default would write an empty name and go unnoticed.
    FELWPreferences::Instance()->SetHandleName("Knob");
    Run(door, [&](ui::Session& s, FrontEditDialogLW& d, Tab&) {
        // The door is first left, then shown, then left again, so that neither showing it nor
        // storing it on the way out may give it a handle.
        for (FrontNode* node : {drawer, door, drawer}) {
            d.GetController().SelectSegment(node, -1);
            d.OnSegmentSelected(node, -1);
        }
        s.ok();
    });
    EXPECT_STREQ("", door->Door().GetHandleName());
    EXPECT_EQ(0, door->Door().GetHandleCount());
}

namespace {

// A drawer's strip is one handle: a Shift+Ctrl click moves it to the edge of the zone clicked (a corner
// to its edge, the centre keeps it), and never adds a second strip or takes the strip away.
TEST_F(FrontTabTest, AShiftCtrlClickMovesADrawersOneStripToTheEdgeClicked)
{
    HandleSymbol("Strip", kHandleStripPartType, 300, 30, 0);
    Layout();
    FrontNode* drawer = Segment(1);
    ASSERT_NE(nullptr, drawer);
    FrontElement& w = drawer->GetDrawer();
    w.SetHandleName("Strip");
    // The strip starts at the edge with index 1, which the first click on zone 5 has to change.
    w.SetHandlePosition(HandleTypeOfIndex(1), 0);
    w.SetHandleCount(1);
    // The clicks build on each other. Zone 3 comes twice to show that a repeated click neither
    // turns nor removes the strip; corner 0 goes to edge 1, the centre 8 then keeps that 1, and
    // corner 6 goes to edge 5.
    const struct {
        int zone, edge;
    } clicks[] = {{5, 5}, {3, 3}, {3, 3}, {0, 1}, {8, 1}, {6, 5}, {7, 7}};
    Run(drawer, [&](ui::Session& s, FrontEditDialogLW&, Tab& tab) {
        s.hold(int(AutomationAction::kShift) | int(AutomationAction::kControl));
        for (const auto& c : clicks) {
            tab.SetNode(drawer, c.zone);
            EXPECT_EQ(1, w.GetHandleCount()) << "zone " << c.zone;
            // The table holds zone indexes, so the edge is converted to a position type before it
            // is compared.
            EXPECT_EQ(HandleTypeOfIndex(c.edge), w.GetHandlePositionType(0, 0, false, false)) << "zone " << c.zone;
        }
        s.hold(0);
        s.cancel();
    });
}

// Offsets typed as the preference defaults, or 0 and 0, are written into both handles of a front whose
// handle had other offsets; only a centred handle at the defaults keeps none.
TEST_F(FrontTabTest, HandleOffsetsTypedAsTheDefaultsOrZeroAreStored)
{
    Layout();
    FrontNode* door = Segment(2);
    ASSERT_NE(nullptr, door);
    // The defaults are read from the preferences instead of being written as numbers, so the first
    // pair typed always equals them exactly.
    const FELWPreferences& prefs = *FELWPreferences::Instance();
    const double dx = prefs.GetHandleOffsetX(), dy = prefs.GetHandleOffsetY();
    const std::array<double, 2> typings[] = {{dx, dy}, {0, 0}};
    for (const std::array<double, 2>& typed : typings) {
        FrontElement& d = door->GetDoor();
        d.SetHandlePosition(4, 0);  // right middle
        d.SetHandleCount(1);
        // Both slots are given offsets 17 and 23 away from the defaults although only one handle
        // is shown. A page that skipped values equal to the defaults, or wrote only the first
        // slot, would leave these behind.
        for (int slot : {0, 1}) {
            d.SetHandleHorizontalOffset(slot, dx + 17);
            d.SetHandlePositionValue(slot, dy + 23);
        }
        Run(door, [&](ui::Session& s, FrontEditDialogLW&, Tab&) {
            s.set(Tab::kHorizontalOffset, typed[0]);
            s.set(Tab::kVerticalOffset, typed[1]);
            s.ok();
        });
        for (int slot : {0, 1}) {
            EXPECT_DOUBLE_EQ(typed[0], door->Door().GetHandleHorizontalOffset(slot)) << "slot " << slot;
            EXPECT_DOUBLE_EQ(typed[1], door->Door().GetHandleVerticalOffset(slot)) << "slot " << slot;
        }
    }
}

// "Others..." takes a handle from the library and keeps where the door's handle stands: a handle at the
// right middle stays there with its own offsets (the page's definition is the element's, not an empty one
// that reads as the centre).
TEST_F(FrontTabTest, AHandleChosenFromTheLibraryKeepsItsPlaceAndOffsets)
{
    SymbolTreeView::SetHandleReader(&ReadHandleSymbolForTree);
    HandleSymbol("Bar", kHandlePartType, 160, 10, 30);
    HandleSymbol("Bar 224", kHandlePartType, 224, 10, 30);
    // Replaces the library dialog with a function that returns one chosen name, so the click on
    // "Others..." goes through without user input. The symbol of that name was created above.
    SetHandleLibraryChooser([] {
        LWTXStringArray names;
        names.Append("Bar 224");
        return names;
    });
    // A single door's handle at the right middle (4); a pair's at the middle of its meeting stiles (10) and
    // at its outer edges (12 to 14, where a click on the pair's right column puts them).
    const struct {
        int16_t state;
        int type;
    } cases[] = {{1, 4}, {2, 10}, {2, 12}, {2, 13}, {2, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Each case starts from a fresh layout, so the handle chosen in the round before does not
        // carry over.
        Layout();
        FrontNode* door = Segment(2);
        ASSERT_NE(nullptr, door);
        FrontElement& d = door->GetDoor();
        d.SetState(c.state);
        d.SetHandleName("Bar");
        d.SetHandlePosition(c.type, 0);
        // The angle 90 and the offset 42 are values an empty definition would not have, so losing
        // them along the way would show.
        d.SetHandleRotation(0, 90);
        d.SetHandleCount(1);
        for (int slot : {0, 1}) {
            d.SetHandleHorizontalOffset(slot, 42);
            d.SetHandlePositionValue(slot, 0);
        }
        Run(door, [&](ui::Session& s, FrontEditDialogLW&, Tab&) {
            s.click(Tab::kOthers);
            // Checked while the editor is still open and again after OK, since both choosing the
            // handle and storing the page could move it.
            EXPECT_EQ(c.type, door->Door().GetHandlePositionType(0, 0, false, false)) << "where it stood";
            s.ok();
        });
        // as_const selects the const overload of GetDoor, so the result is read without going
        // through the writable one.
        const FrontElement& after = std::as_const(*door).GetDoor();
        EXPECT_STREQ("Bar 224", after.GetHandleName());
        EXPECT_EQ(c.type, after.GetHandlePositionType(0, 0, false, false));
        EXPECT_DOUBLE_EQ(90, after.GetHandlePosition(0)) << "its angle";
        EXPECT_DOUBLE_EQ(42, after.GetHandleHorizontalOffset(0)) << "its offset";
    }
    // Both hooks are global, so they are removed before another test runs.
    SetHandleLibraryChooser({});
    SymbolTreeView::SetHandleReader(nullptr);
}

}  // namespace
