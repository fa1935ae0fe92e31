/*
 * Drives the door dialog through scripted user sessions and checks what it leaves in the door, the
 * fitting list and the preset files. A test prepares the door, passes a script to Run, and
 * compares the stored values after the modal loop has ended. Inside the script it can also reach
 * the dialog's tabs through a pointer that is good only until Run returns. Symbols and preset
 * files a script relies on are created before Run. The handle reader is static state, so tests
 * that install one put it back to null at their end.
 */
#include "dialogs/PictureItem.h"
#include <gtest/gtest.h>

#include "TabbedLayout.h"

#include <algorithm>
#include <filesystem>

#include <cstdlib>

#include <functional>
#include <memory>
#include <vector>

#include "FrontTreeFixture.h"
#include "PresetFrontKinds.h"
#include "HandleSymbolFixture.h"
#include "HandleTreeFolders.h"
#include "core/files/FolderFiles.h"
#include "core/files/LWFileReader.h"
#include "geometry/Extended2DPoly.h"
#include "ui/Driver.h"
#include "ui/UserInterface.h"
#include "dialogs/SymbolTreeView.h"
#include "fronts/builders/HandlePartRecords.h"
#include "fronts/builders/HandleSymbols.h"
#include "unitdialogs/frontpanels/CDoorDoorTab.h"
#include "unitdialogs/frontpanels/CDoorHandleTab.h"
#include "unitdialogs/frontpanels/FrontPanelTabs.h"
#include "core/files/LWFileWriter.h"
#include "sdk/NativePath.h"
#include "unitdialogs/frontpanels/OneDoorDialogNew.h"

namespace {

using Page = CDoorDoorTab;
using Dialog = OneDoorDialogNew;

// Holds one unit with two doors and one scripted interface for each test. The nodes belong to the
// model's tree and are only borrowed here. Tests write a door's starting values through GetDoor()
// and read the stored ones through Door() once Run has returned. What one run stores with OK is
// the starting point of the next, so tests that loop over cases set the values they depend on
// again in each pass.
class DoorDialogTest : public FrontTreeFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first: the unit, the model and the host used below are its
        // members.
        FrontTreeFixture::SetUp();
        PrepareFramePages();
        fUi = std::make_unique<ui::UserInterface>();
        fUi->Install(host());
        fUi->driver().SetStrict(true);
        // The panel page's material label looks the board up in a catalogue this run lacks.
        ExpectDefaultAnswers();
        // The outline is 600 wide, which matches the two fronts of 300 in the code string below,
        // and the unit gets the same 600 by 720 with a depth of 560.
        outline.SetRectangle(600, 720, 1);
        outline.StoreReferencePoints();
        unit->SetDimensions(outline, 600, 720, 560);
        // Two doors side by side: ids 1 and 2.
        unit->SetFrontCode(TXString("V mm rm [1 'a'] 300 (T ba 3 NDP 2 ) : RW [2 'b'] 300 (T ba 3 NDP 2 )"), false);
        // The layout takes a pointer it may write through, so it works on a copy. The fixture's
        // outline has to stay as it is, because Run copies it again for each dialog.
        Extended2DPoly copy = outline;
        EXPECT_TRUE(Model()->LayoutFront(unit.get(), &copy, 0));
        door = Model()->GetRootNode()->GetFirstChild();
        other = door ? door->GetNextSibling() : nullptr;
        // A partition between them, for either door to hang on.
        if (other)
            other->SetDivider('M', 0, 19, 0);
        // One plain face-mounted door hinged left.
        for (FrontNode* n : {door, other}) {
            // Both doors start from the same values, so a test needs to state only what it
            // changes. Several tests lean on them: the cancelled run expects the old type code
            // back, and the hinge side test counts on a start at the left.
            FrontElement& e = n->GetDoor();
            e.SetState(1);
            e.SetKind(0);
            e.SetTypeCode('a');
            e.SetHingeSide('l');
            e.SetOpeningAngle1(90);
        }
    }
    void TearDown() override
    {
        // The driver is asked for its failures while the interface still exists, and each one
        // becomes a test failure of its own. This is how a problem noticed by the driver, and not
        // by an EXPECT in the script, reaches the report.
        for (const std::string& failure : fUi->driver().Finish())
            ADD_FAILURE() << failure;
        // The interface was installed on the base fixture's host, so it is destroyed before the
        // base class tears down.
        fUi.reset();
        FrontTreeFixture::TearDown();
    }
    // Runs the door dialog of the node; answers its result.
    int Run(const std::function<void(ui::Session&)>& drive, const char* presetName = nullptr)
    {
        // The expectation has to stand before DoModal starts, since the script runs inside the
        // modal loop. The name must fit the class built below: a preset name selects the document
        // defaults variant, no name the ordinary dialog. Holding the script by reference is enough
        // because the dialog closes before Run returns.
        fUi->driver().expect(presetName ? "OneDoorDialogDocPref" : "OneDoorDialogNew",
                             [&](ui::Session& s) { drive(s); });
        // Each dialog gets a fresh copy of the outline, so nothing a run does to it can reach a
        // later run in the same test.
        Extended2DPoly copy = outline;
        std::unique_ptr<Dialog> dialog;
        if (presetName)
            dialog = std::make_unique<OneDoorDialogDocPref>(nullptr, nullptr, TXString(presetName), &copy, door,
                                                            unit.get());
        else
            dialog = std::make_unique<Dialog>(nullptr, nullptr, &copy, door, unit.get());
        // Set before DoModal because scripts use it to reach the tabs. The dialog is destroyed
        // when Run returns and the pointer is not cleared, so it must not be used outside a
        // script.
        current = dialog.get();
        // The result is 1 when the script ends with OK and 2 when it cancels. Tests compare it to
        // make sure the dialog closed in the way the script meant.
        return int(dialog->DoModal());
    }
    // Counts the door's records on any side and without regard to their kind, so it equals the
    // number of hinges only as long as a test gives the door no other fittings.
    int Hinges(int32_t id) { return Fittings().CountMatching(kCodeDOOR, id, FittingList::kAnySide); }

    Extended2DPoly outline;
    std::unique_ptr<ui::UserInterface> fUi;
    FrontNode* door = nullptr;
    FrontNode* other = nullptr;
    // Borrowed from the dialog that Run owns; valid only inside a running script.
    Dialog* current = nullptr;
};

using HandlePage = CDoorHandleTab;

// Tests of the handle page call this first. Whether the page has been opened matters: a handle
// name without a symbol is cleared once the page is open, but survives OK when the page was never
// visited.
void OpenHandlePage(ui::Session& s) { s.tab(Dialog::kTabs, Dialog::kPageHandle); }

TEST(DoorPageComputations, OpeningTypesHingeLettersAndTheCornerAngle)
{
    // The round trip includes -1, so that value has a letter of its own and comes back unchanged.
    for (int type = -1; type <= 7; ++type)
        EXPECT_EQ(type, Page::OpeningTypeFromLetter(Page::LetterFromOpeningType(type))) << type;
    // An unknown letter falls back to type 2, which is also a regular type, so a caller cannot
    // tell the fallback from a real 2. The hinge letters below differ: there an unknown letter
    // gives 0, outside the valid range of 1 to 4.
    EXPECT_EQ(2, Page::OpeningTypeFromLetter('x'));
    EXPECT_EQ('a', Page::LetterFromOpeningType(42));
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(n, Page::HingeNumberFromLetter(Page::HingeLetterFromNumber(n)));
    EXPECT_EQ(0, Page::HingeNumberFromLetter('x'));
    // The angle runs against the plain arc cosine: a cosine of 0 gives 90, 1 gives 180 and -1
    // gives 0, that is 180 minus the arc cosine. Values slightly outside the range, as rounding
    // can produce them, would make the arc cosine NaN, hence the two cases beyond the limits.
    EXPECT_DOUBLE_EQ(90, Page::CornerAngleOfCosine(0));
    EXPECT_DOUBLE_EQ(180, Page::CornerAngleOfCosine(1.0000001)) << "the cosine is kept in [-1, 1]";
    EXPECT_DOUBLE_EQ(0, Page::CornerAngleOfCosine(-1.5));
}

// The manual button and F1 each open the manual.
TEST_F(DoorDialogTest, TheManualButtonAndF1OpenTheManual)
{
    // Cleared so that the count below covers this run alone.
    env().shellRequests.clear();
    Run([](ui::Session& s) {
        s.click(Dialog::kManual);
        s.key(0, ui::VK_F1);
        s.cancel();
    });
    int manuals = 0;
    // Each request that contains the manual's path adds 1. Searching for a part of the text leaves
    // open what stands before the path, and two hits show that the button and the key each sent
    // their own request.
    for (const std::string& request : env().shellRequests)
        manuals += request.find("VWHelp/Lindwerk/Lindwerk Manual.pdf") != std::string::npos;
    EXPECT_EQ(manuals, 2) << ::testing::PrintToString(env().shellRequests);
}

TEST_F(DoorDialogTest, OkStoresTheInUnitDoorWithItsGapAndCancelChangesNothing)
{
    ASSERT_NE(nullptr, door);
    // With a first angle of 0 the page has to fall back on the second one. The 45 differs from the
    // fixture's 90, so the value seen in the field can only come from there.
    door->GetDoor().SetOpeningAngle1(0);
    door->GetDoor().SetOpeningAngle2(45);
    // A copy, not a reference: the comparison after the cancelled run needs the values as they
    // were before it.
    const FrontElement before = door->Door();
    EXPECT_EQ(2, Run([&](ui::Session& s) {
        s.set(Page::kGapTop, "4");
        s.click(Page::kInUnit);
        s.cancel();
    }));
    EXPECT_EQ(before.GetTypeCode(), door->Door().GetTypeCode());
    EXPECT_EQ(before.GetGap(2), door->Door().GetGap(2));

    // The same edits again, this time confirmed. The cancelled run must have left the door as it
    // was, since this one expects to find the angle of 45 and the single door.
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        EXPECT_EQ(TXString("45"), s.text(Page::kAngle)) << "the second angle stands in for 0";
        EXPECT_EQ(1, s.checked(Page::kOneDoor));
        s.set(Page::kGapTop, "4");
        s.click(Page::kInUnit);
        s.ok();
    }));
    EXPECT_EQ('z', door->Door().GetTypeCode());
    EXPECT_EQ(4, door->Door().GetGap(2));
    // The angle shown is what gets stored, so the 45 that stood in for the missing first angle is
    // now written to it, and the second angle keeps its own 45.
    EXPECT_EQ(45, door->Door().GetOpeningAngle1());
    EXPECT_EQ(45, door->Door().GetOpeningAngle2());
}

TEST_F(DoorDialogTest, SlidingWhileMitredAndFoldingLimitTheAngleAndTwoHingedDoorsStoreLeft)
{
    // Type 'g' is set together with corner kind 'G' on the unit; the tests use the two as a pair
    // for a mitred door and go back to 'S' for the others. The angle of 120 lies above the limits
    // of sliding and folding, so both have something to cut.
    door->GetDoor().SetTypeCode('g');
    door->GetDoor().SetOpeningAngle1(120);
    unit->SetAllCornerKinds('G');
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        EXPECT_EQ(1, s.checked(Page::kMitred));
        EXPECT_FALSE(s.enabled(Page::kSliding)) << "a mitred door is hinged";
        // The order matters: sliding is disabled while the door is mitred, so another mounting has
        // to be chosen before it. The right hinge side is chosen here so that the 'l' stored at
        // the end cannot be the old value simply kept.
        s.click(Page::kFaceMounted);
        s.click(Page::kHingeRight);
        s.click(Page::kSliding);
        EXPECT_EQ(TXString("%"), s.text(Page::kAngleUnit));
        EXPECT_EQ(TXString("100"), s.text(Page::kAngle)) << "at most 100 for sliding";
        // The slider's range and its ticks follow the opening kind.
        auto slider = [&s] {
            const ui::Window* w = s.control(Page::kSlider);
            return w ? std::to_string(w->minimum) + ".." + std::to_string(w->maximum) + "/" +
                           std::to_string(w->tickFrequency)
                     : std::string("none");
        };
        // The text reads minimum, maximum and tick distance. Sliding goes by percent and in both
        // directions, while the hinged and folding doors below run from 0 up to 180 or 90 degrees
        // with a tick every 30.
        EXPECT_EQ("-100..100/20", slider());
        s.click(Page::kTwoDoors);
        s.click(Page::kFolding);
        // The angle follows each narrower range in turn: 120 was cut to 100 by sliding, and
        // folding now cuts that to 90.
        EXPECT_EQ(TXString("90"), s.text(Page::kAngle));
        EXPECT_EQ("0..90/30", slider());
        s.click(Page::kHinged);
        EXPECT_EQ("0..180/30", slider());
        // 89 is neither a limit nor an earlier value, so finding it stored proves that the typed
        // angle was taken.
        s.set(Page::kAngle, "89");
        s.ok();
    }));
    EXPECT_EQ(2, door->Door().GetState());
    EXPECT_EQ('a', door->Door().GetTypeCode());
    EXPECT_EQ('l', door->Door().GetHingeSide()) << "a pair of hinged doors hinges left";
    EXPECT_EQ(89, door->Door().GetOpeningAngle1());
}

TEST_F(DoorDialogTest, ThePicturesChooseMountingAndOpeningAndTheFoldingOneSwitchesTheFixedFold)
{
    // A click on a picture of the door page, as the page's hot-spot list delivers it.
    const auto clickPicture = [&](int picture) {
        // The page's picture items are searched by control id and the match is clicked directly,
        // without going through the pointer. An id that no item carries is reported as a failure,
        // since otherwise the case would quietly test nothing.
        PictureItemList& items = current->GetTab(Dialog::kPageDoor)->GetPictureItems();
        for (int i = 0; i < items.GetCount(); ++i)
            if (items.GetItem(i)->GetControlId() == picture) {
                items.GetItem(i)->OnClick();
                return;
            }
        ADD_FAILURE() << "no picture item " << picture;
    };
    const struct {
        // The pictures are clicked in this order. In the last case the hinged picture has to come
        // before the mitred one, because a mitre is not available to a sliding door. A second
        // click on the folding picture toggles the fold, which turns 'd' into 'b'.
        std::vector<int> pictures;
        char code;
    } cases[] = {
        {{Page::kInUnitPicture}, 'z'},
        {{Page::kSlidingPicture}, 's'},
        {{Page::kFoldingPicture}, 'd'},  // the fixed fold switched off
        {{Page::kFoldingPicture, Page::kFoldingPicture}, 'b'},
        {{Page::kFoldingPicture, Page::kInUnitPicture}, 'e'},
        {{Page::kSlidingPicture, Page::kHingedPicture, Page::kMitredPicture, Page::kFaceMountedPicture}, 'a'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.code));
        // OK in the previous case stored its own type, so each case goes back to 'a' first.
        door->GetDoor().SetTypeCode('a');
        EXPECT_EQ(1, Run([&](ui::Session& s) {
            for (int picture : c.pictures)
                clickPicture(picture);
            s.ok();
        }));
        EXPECT_EQ(c.code, door->Door().GetTypeCode());
    }
}

// Each control of the door page shows its help in the dialog's field while the pointer is over it.
TEST_F(DoorDialogTest, TheDoorPagesControlsShowTheirHelp)
{
    const std::pair<int, const char*> cases[] = {
        {Page::kOneDoor, "One-door front."},
        {Page::kTwoDoors, "Two-door front."},
        {Page::kFaceMounted, "Face mounted door."},
        {Page::kInUnit, "In-unit door."},
        {Page::kMitred, "Door mitred with unit."},
        {Page::kHinged, "Hinged door."},
        {Page::kSliding, "Sliding door."},
        {Page::kHingeLeft, "Left side-mounted door."},
        {Page::kHingeRight, "Right side-mounted door."},
        {Page::kHingeTop, "Top-mounted door."},
        {Page::kHingeBottom, "Bottom-mounted door."},
        {Page::kGapLeft, "Gap value for left side of door."},
        {Page::kGapRight, "Gap value for right side of door."},
        {Page::kGapTop, "Gap value for top side of door."},
        {Page::kGapBottom, "Gap value for bottom side of door."},
        {Page::kGapMiddle, "Gap value between the two doors."},
        {Page::kRecess, "Gap between door panels and case. For in-unit doors recess from front edge."},
        {Page::kAngle, "Opening angle in the drawing."},
        {Page::kSlider, "Specify the opening angle in the drawing."},
        {Page::kSecondHingeButton, "Choose hinges and mounting plates."},
        // The pictures beside the choices, each with its own text.
        {Page::kOneDoorPicture, "Select a plain or framed door design."},
        {Page::kTwoDoorsPicture, "Select a plain or framed door design."},
        {Page::kFaceMountedPicture, "Face mounted door."},
        {Page::kInUnitPicture, "In-unit door."},
        {Page::kMitredPicture, "Door mitred with unit."},
        {Page::kHingedPicture, "Hinged door."},
        {Page::kSlidingPicture, "Sliding door."},
        {Page::kRecessPicture, "Gap between door panels and case. For in-unit doors recess from front edge."},
        {Page::kHingeSidePicture, "Shows the currently selected door-mounting."},
    };
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        // All controls are visited in a single session, and the help field is read right after
        // each hover, so a text left over from the previous control shows up as a mismatch. The
        // control's id in the message tells which entry failed.
        for (const auto& [control, text] : cases) {
            s.hover(control);
            EXPECT_EQ(std::string(text), s.text(Dialog::kHelpField).bytes()) << control;
        }
        s.ok();
    }));
}

// A picture whose radio is unavailable does not choose it when clicked: no mitre for a sliding or folding
// door, no other opening kind for a mitred one, and nothing of the design while the document preset rules.
TEST_F(DoorDialogTest, APictureOfAnUnavailableChoiceDoesNothing)
{
    const struct {
        char start;
        bool documentPreset;
        int picture;
        int radio;
    } cases[] = {
        {'s', false, Page::kMitredPicture, Page::kMitred},
        {'d', false, Page::kMitredPicture, Page::kMitred},
        {'g', false, Page::kSlidingPicture, Page::kSliding},
        {'g', false, Page::kFoldingPicture, Page::kFolding},
        {'a', true, Page::kInUnitPicture, Page::kInUnit},
        {'a', true, Page::kSlidingPicture, Page::kSliding},
        {'a', false, Page::kPerpendicularPicture, Page::kPerpendicular},  // a rectangle has no oblique corner
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.start) + " " + std::to_string(c.picture));
        // The corner kind follows the starting type in each pass, so that the mitred cases find a
        // mitred unit and the others do not keep 'G' from an earlier pass.
        unit->SetAllCornerKinds(c.start == 'g' ? 'G' : 'S');
        door->GetDoor().SetTypeCode(c.start);
        door->GetDoor().SetVertical(false);
        door->SetUsesDocumentDefaults(c.documentPreset);
        EXPECT_EQ(1, Run([&](ui::Session& s) {
            // Here the pointer acts at a place inside the picture, and the item's click handler is
            // not called directly, so whatever keeps an unavailable picture from reacting takes
            // part in the test.
            s.pointAt(c.picture, 5, 5);
            EXPECT_EQ(0, s.checked(c.radio));
            // The dialog is confirmed on purpose: after a cancel the unchanged type would prove
            // nothing.
            s.ok();
        }));
        EXPECT_EQ(c.start, door->Door().GetTypeCode());
        EXPECT_FALSE(door->Door().IsVertical());
    }
}

// How hinges follow the leaves is tested with the sample catalogue (a hinge it does not offer goes at once).
TEST_F(DoorDialogTest, SlidingRemovesOnlyThisDoorsHinges)
{
    // Both doors get a record with the same side and kind, so only the node id tells them apart. A
    // removal that ignored the id would empty the other door as well.
    const int32_t first = door->GetId();
    Fittings().Add(Record(kCodeDOOR, first, 'l', 2));
    Fittings().Add(Record(kCodeDOOR, other->GetId(), 'l', 2));
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        EXPECT_EQ(1, s.checked(Page::kSecondHinge));
        s.click(Page::kSliding);
        // Checked inside the script: the record leaves the unit's list at the click on sliding,
        // before OK is pressed.
        EXPECT_EQ(0, Hinges(first));
        s.ok();
    }));
    EXPECT_EQ(1, Hinges(other->GetId())) << "the other door keeps its hinge";
}

TEST_F(DoorDialogTest, FrontDimensionsOfTheParentDisableTheGapsAndLociKind)
{
    // The flag sits on the parent of both doors, not on the door itself, yet the door's own gap
    // fields follow it.
    Model()->GetRootNode()->SetFrontDimensionFlag(true);
    door->GetDoor().SetKind(3);
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        EXPECT_FALSE(s.enabled(Page::kGapTop));
        EXPECT_EQ(1, s.checked(Dialog::kLoci));
        // Kind 3 is what the dialog shows as a ticked Loci box. Clearing the box has to bring the
        // kind back to 0, an ordinary door.
        s.check(Dialog::kLoci, 0);
        s.ok();
    }));
    EXPECT_EQ(0, door->Door().GetKind());
}

TEST_F(DoorDialogTest, TheDocumentDefaultsVariantWritesOnlyItsPresetFile)
{
    // Remembered to show afterwards that the edited gap went to the file and not to the door whose
    // node was handed to the dialog.
    const double gap = door->Door().GetGap(2);
    EXPECT_EQ(1, Run(
                     [&](ui::Session& s) {
                         EXPECT_FALSE(s.visible(Dialog::kSavePreset));
                         EXPECT_FALSE(s.visible(Dialog::kUseDocumentPreset));
                         EXPECT_EQ(TXString("Save"), s.text(ui::IDOK));
                         s.set(Page::kGapTop, "3");
                         s.ok();
                     },
                     "Default Favorite"));
    // Reads the file the dialog has just written. The key "Oben" holds the top gap, which the
    // script set to 3.
    LWDefaultsReader reader(TXString("Door.txt"), false);
    ASSERT_TRUE(reader.IsLoaded());
    EXPECT_EQ(3, reader.GetDimension("Oben"));
    EXPECT_EQ(gap, door->Door().GetGap(2)) << "the node is not written";
}

// A preset that lacks the frame key loads a plain door, whatever its other keys.
TEST_F(DoorDialogTest, APresetWithoutTheFrameKeyLoadsAPlainDoor)
{
    // The fixture's door is of kind 0 already, so kind 0 after OK would say little on its own. The
    // top gap of 3 is there to show that the file was really read. The popup offers the preset by
    // its file name without the extension.
    WriteFileBytes(Resources() / "Favorites" / "Doors" / "No frame.txt", "Oben:3\r\nAnzahlTueren:1\r\nTuerenTyp:97\r\n");
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        s.select(Dialog::kPresetPopup, "No frame");
        EXPECT_EQ(TXString("3"), s.text(Page::kGapTop)) << "the preset is loaded";
        s.ok();
    }));
    EXPECT_EQ(0, door->Door().GetKind());
    EXPECT_FALSE(door->Door().IsKindOneOrTwo());
}

// The frame page carries a classic frame preset into the door; an unframed door keeps its frame values.
TEST_F(DoorDialogTest, TheFramePageStoresAClassicFramePreset)
{
    const std::filesystem::path source = SourceDir();
    // The folder has to exist before the copy, because copy_file creates no directories.
    std::filesystem::create_directories(Resources() / "Favorites" / "Doors");
    std::filesystem::copy_file(std::filesystem::path(source) / "data" / "lindwerk" / "lw" / "LW Resources" / "Favorites" /
                                   "Doors" / "Classic frame.txt",
                               Resources() / "Favorites" / "Doors" / "Classic frame.txt");
    // 11 differs from the 60 of the preset used later, so the first run shows the old value being
    // kept and the second shows it being replaced.
    door->GetDoor().SetFrameValueA(11);
    EXPECT_EQ(1, Run([&](ui::Session& s) { s.ok(); }));
    EXPECT_EQ(11, door->Door().GetFrameValueA()) << "an unframed door: the frame page writes nothing";

    EXPECT_EQ(1, Run([&](ui::Session& s) {
        s.select(Dialog::kPresetPopup, "Classic frame");
        s.ok();
    }));
    // A reference to the stored element, taken after the run. All values checked below come from
    // the preset, since the door was unframed until it was chosen.
    const FrontElement& e = door->Door();
    EXPECT_EQ(1, e.GetKind());
    EXPECT_EQ('H', e.GetFrameType());
    EXPECT_EQ(60, e.GetFrameValueA());
    EXPECT_EQ(60, e.GetFrameValueB());
    EXPECT_EQ(22, e.GetFrameThickness());
    EXPECT_EQ(30, e.GetPanelValue(7)) << "the raised panel's chamfer width";
    EXPECT_TRUE(e.GetFrameFlagA() && e.GetFrameFlagB());
}

// The Handle page: a pair's handle on the inner edge, turned by a second click, and a preset of it
// mirrored back onto both leaves.
TEST_F(DoorDialogTest, APairsHandleAtTheLeftMiddleIsInnerAndItsPresetSelectsBothLeaves)
{
    // The reader is static and outlives this fixture, which is why it is set back to null at the
    // end of the test.
    SymbolTreeView::SetHandleReader(&ReadHandleSymbolForTree);
    HandleSymbol("Bar", kHandlePartType, 128, 30, 10);
    door->GetDoor().SetState(2);
    door->GetDoor().SetHandleName("Bar");
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        OpenHandlePage(s);
        EXPECT_FALSE(s.enabled(HandlePage::kOffsetX)) << "no position yet";
        // Hot spot 7 is the middle of the left edge. On leaf 1, the right-hand door of the pair,
        // that is the inner edge. The first click places the handle and enables the offsets; the
        // second turns it upright. Leaf 2 mirrors it at position 3, the middle of its right edge.
        s.click(kDoorLeaf1HotSpots[7]);
        EXPECT_TRUE(s.enabled(HandlePage::kOffsetX));
        s.click(kDoorLeaf1HotSpots[7]);
        EXPECT_EQ(2, current->GetHandleTab()->GetLeaf2().GetPosition(3)->GetState()) << "mirrored, vertical";
        s.ok();
    }));
    const FrontElement& e = door->Door();
    EXPECT_EQ(1, e.GetHandleCount());
    // One handle is stored for both leaves. Type 10 stands for the inner middle of a pair, and the
    // rotation of 90 comes from the second click.
    EXPECT_EQ(10, e.GetHandlePositionType(0, 0, false, false)) << "inner edge, middle";
    EXPECT_EQ(90, e.GetHandlePosition(0));

    // The way back: placement 10 has to select position 7 on leaf 1 and its mirror image 3 on leaf
    // 2. The angle of 0 differs from the 90 stored by the first run, so it can only come from the
    // file.
    WriteFileBytes(Resources() / "Favorites" / "Doors" / "Inner handle.txt",
                   "AnzahlTueren:2\r\nGriffe:1\r\nPlacement:10\r\nGriffAngle:0\r\n");
    EXPECT_EQ(2, Run([&](ui::Session& s) {
        s.select(Dialog::kPresetPopup, "Inner handle");
        CDoorHandleTab& page = *current->GetHandleTab();
        EXPECT_EQ(7, page.GetLeaf1().GetSelectedIndex());
        EXPECT_EQ(3, page.GetLeaf2().GetSelectedIndex()) << "the right edge of door 2";
        EXPECT_EQ(0, page.GetLeaf1().GetAngle());
        s.cancel();
    }));
    SymbolTreeView::SetHandleReader(nullptr);
}

// A single door's handle follows a new hinge side, keeping its angle; a click on the side already chosen
// leaves it where it is. A flap's handle goes to the middle of the edge that opens, across from its hinges,
// and from there a door hinged at a side takes it to the top of its free edge.
TEST_F(DoorDialogTest, AHingeSideChangeMirrorsTheHandle)
{
    // A case starts with a handle of the given position type on a door hinged left, clicks the
    // hinge sides in order, and names the type expected after OK.
    struct Case {
        int startType;
        std::vector<int> hingeRadios;
        int storedType;
    };
    // Traced for type 3 with top and then left: the top hinge moves the handle to the middle of
    // the bottom edge, type 8, and the left hinge then takes it to the top of the free edge, type
    // 3 again. With right and then left, type 0 is mirrored to 3 and back to 0.
    const Case cases[] = {
        {0, {Page::kHingeRight}, 3},
        {7, {Page::kHingeBottom}, 7},
        {3, {Page::kHingeTop}, 8},
        {3, {Page::kHingeTop, Page::kHingeBottom}, 7},
        {3, {Page::kHingeTop, Page::kHingeLeft}, 3},
        {3, {Page::kHingeLeft}, 3},
        {0, {Page::kHingeRight, Page::kHingeRight}, 3},
        {0, {Page::kHingeRight, Page::kHingeLeft}, 0},
    };
    for (const Case& c : cases) {
        FrontElement& e = door->GetDoor();
        // The previous case stored its last hinge side and handle, so side, type, angle and offset
        // are all set anew.
        e.SetHingeSide(Page::HingeLetterFromNumber(1));
        e.SetHandleCount(1);
        e.SetHandlePosition(c.startType, 0);
        e.SetHandleRotation(0, 90);
        e.SetHandleHorizontalOffset(0, 40);
        EXPECT_EQ(1, Run([&](ui::Session& s) {
            for (int radio : c.hingeRadios)
                s.click(radio);
            s.ok();
        }));
        EXPECT_EQ(c.storedType, door->Door().GetHandlePositionType(0, 0, false, false))
            << c.startType << " after " << c.hingeRadios.size() << " clicks, the last on " << c.hingeRadios.back();
        EXPECT_EQ(90, door->Door().GetHandlePosition(0)) << "the angle is kept";
        // A flap's handle stands in the middle of its edge, not shifted as from a corner.
        const bool flap = std::find(c.hingeRadios.begin(), c.hingeRadios.end(), int(Page::kHingeTop)) !=
                              c.hingeRadios.end() ||
                          std::find(c.hingeRadios.begin(), c.hingeRadios.end(), int(Page::kHingeBottom)) !=
                              c.hingeRadios.end();
        // One click on the top or bottom hinge is enough to lose the 40, even when a later click
        // puts the handle back at a corner. In the case of top and then left the type ends at 3 as
        // it began, but the offset stays 0.
        EXPECT_EQ(flap ? 0 : 40, door->Door().GetHandleHorizontalOffset(0)) << "along the edge";
    }
    // Two leaves start at the inner top corner: door 1's top left, door 2's top right.
    EXPECT_EQ(2, Run([&](ui::Session& s) {
        current->GetHandleTab()->AdaptToHinges(1, true);
        EXPECT_EQ(0, current->GetHandleTab()->GetLeaf1().GetSelectedIndex());
        EXPECT_EQ(2, current->GetHandleTab()->GetLeaf2().GetSelectedIndex());
        s.cancel();
    }));
}

// A folder of handles in the Handle page's tree shows whether it is open.
TEST_F(DoorDialogTest, TheHandleTreesFolderShowsWhetherItIsOpen)
{
    SymbolTreeView::SetHandleReader(&ReadHandleSymbolForTree);
    // The symbol goes into a folder of its own, since the tree needs a folder whose open and
    // closed state can be compared.
    HandleSymbol("Bar", kHandlePartType, 128, 30, 10, Host().Resources().CreateSymbolFolder("Bars", nullptr));
    Run([&](ui::Session& s) {
        OpenHandlePage(s);
        HandlePage& page = *current->GetHandleTab();
        ExpectTheFirstFolderShowsWhetherItIsOpen(s, page, HandlePage::kTree, page.GetPreview().GetSymbolList(), "Bars");
        s.cancel();
    });
    SymbolTreeView::SetHandleReader(nullptr);
}

// Choosing a symbol with no position places it at the top middle; a name the document has no symbol for
// goes at the page's next update, and a long one is cut.
TEST_F(DoorDialogTest, ASymbolChosenWithoutPositionGoesToTheTopMiddle)
{
    SymbolTreeView::SetHandleReader(&ReadHandleSymbolForTree);
    HandleSymbol("Bar", kHandlePartType, 128, 30, 10);
    door->GetDoor().SetHandleName("Gone");
    door->GetDoor().SetHandleCount(1);
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        OpenHandlePage(s);
        EXPECT_STREQ("", current->GetHandleTab()->GetPreview().GetChosenName()) << "no symbol carries it";
        // Takes away the selected position, so that choosing a symbol next finds none and has to
        // supply its own.
        current->GetHandleTab()->GetLeaf1().SelectPosition(-1, false);
        s.select(HandlePage::kTree, "Bar");
        EXPECT_EQ(1, current->GetHandleTab()->GetLeaf1().GetSelectedIndex());
        s.ok();
    }));
    EXPECT_STREQ("Bar", door->Door().GetHandleName());
    // The page's index and the stored type are two different numberings: the top middle is
    // position 1 on the leaf and type 7 in the door.
    EXPECT_EQ(7, door->Door().GetHandlePositionType(0, 0, false, false));
    EXPECT_EQ(0, door->Door().GetHandlePosition(0)) << "horizontal";

    const std::string longName(70, 'x');
    door->GetDoor().SetHandleName(longName.c_str());
    EXPECT_EQ(1, Run([&](ui::Session& s) { s.ok(); }));
    // 62 of the 70 characters remain. The script presses OK without opening the handle page, so
    // the name is kept although no symbol carries it.
    EXPECT_EQ(longName.substr(0, 62), std::string(door->Door().GetHandleName())) << "not visited: kept, cut to 62";
    SymbolTreeView::SetHandleReader(nullptr);
}

// A lock and a handle never share a door: any handle placed on the door, bar, knob or rail, keeps the
// lock button off; a door without one, or whose handle is placed nowhere, takes a lock. Clicking the
// handle off on the Handle page frees the lock button, placing it again takes it away.
TEST_F(DoorDialogTest, AHandleOnTheDoorKeepsTheLockButtonOff)
{
    SymbolTreeView::SetHandleReader(&ReadHandleSymbolForTree);
    HandleSymbol("Bar", kHandlePartType, 128, 30, 10);
    HandleSymbol("Knob", kHandlePartType, 30, 10, 28);
    HandleSymbol("Strip", kHandleStripPartType, 2500, 30, 0);
    // The last row has a name but a count of 0 and still allows a lock, so it is the placed handle
    // that counts and not the chosen symbol.
    const struct {
        const char* handle;
        int count, type;
        bool lockable;
        const char* what;
    } cases[] = {
        {"", 0, 0, true, "no handle"},
        {"Bar", 1, 3, false, "a bar at the top right"},
        {"Bar", 1, 5, false, "a bar at the bottom right"},
        {"Knob", 1, 6, false, "a knob in the centre"},
        {"Strip", 1, 4, false, "a handle rail on the opening edge"},
        {"Strip", 1, 7, false, "a handle rail along the top"},
        {"Bar", 0, 3, true, "a bar placed nowhere"},
    };
    for (const auto& c : cases) {
        FrontElement& e = door->GetDoor();
        e.SetHandleName(c.handle);
        e.SetHandleCount(c.count);
        e.SetHandlePosition(c.type, 0);
        EXPECT_EQ(2, Run([&](ui::Session& s) {
            // Asked before the handle page is opened and again after, because the button must be
            // right from the start and opening the page must not change it.
            EXPECT_EQ(c.lockable, s.enabled(Dialog::kLock)) << c.what;
            OpenHandlePage(s);
            EXPECT_EQ(c.lockable, s.enabled(Dialog::kLock)) << c.what << ", on the Handle page";
            s.cancel();
        }));
    }

    // The bar at the top right, horizontal: a click turns it upright, a second takes it off, a third
    // puts it back.
    FrontElement& e = door->GetDoor();
    e.SetHandleName("Bar");
    e.SetHandleCount(1);
    e.SetHandlePosition(3, 0);
    e.SetHandleRotation(0, 0);
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        OpenHandlePage(s);
        // Position 2 on the leaf is the top right, the place stored as type 3 above. The clicks
        // act on the handle already there.
        const int topRight = kDoorLeaf1HotSpots[2];
        s.click(topRight);
        EXPECT_FALSE(s.enabled(Dialog::kLock)) << "upright, still a handle";
        s.click(topRight);
        EXPECT_TRUE(s.enabled(Dialog::kLock)) << "the handle off";
        s.click(topRight);
        EXPECT_FALSE(s.enabled(Dialog::kLock)) << "the handle back";
        // Each place goes through three states: horizontal, upright, off. The third click brought
        // the handle back, so two more turn it upright and take it off again, and OK then stores a
        // door without a handle.
        s.click(topRight);
        s.click(topRight);
        EXPECT_TRUE(s.enabled(Dialog::kLock));
        s.ok();
    }));
    EXPECT_EQ(0, door->Door().GetHandleCount()) << "stored without a handle";
    EXPECT_STREQ("", door->Door().GetHandleName()) << "nor its name, which would bring it back";
    SymbolTreeView::SetHandleReader(nullptr);
}

// The document-defaults variant shows only its message and writes back the handle it loaded.
TEST_F(DoorDialogTest, TheDocumentDefaultsHandlePageShowsItsMessageAndPassesTheHandleThrough)
{
    // The handle of the document preset is set up in the file before the dialog opens. No symbol
    // named "Knob 30" is created, so the name has to pass through without being looked up and
    // cleared.
    WriteFileBytes(Resources() / "Favorites" / "Door.txt", "Griffe:1\r\nPlacement:4\r\nGriffAngle:90\r\nGriffName:Knob 30\r\n");
    EXPECT_EQ(1, Run(
                     [&](ui::Session& s) {
                         OpenHandlePage(s);
                         EXPECT_TRUE(s.visible(HandlePage::kNotSupported));
                         // A sample of the page's controls: the tree, an offset, a button, a hot
                         // spot and the floor choice. The casts give the list one element type.
                         for (int control : {int(HandlePage::kTree), int(HandlePage::kOffsetX), int(HandlePage::kOthers),
                                             int(kDoorLeaf1HotSpots[0]), int(HandlePage::kFloorRadio)})
                             EXPECT_FALSE(s.visible(control)) << control;
                         s.ok();
                     },
                     "Default Favorite"));
    LWDefaultsReader reader(TXString("Door.txt"), false);
    ASSERT_TRUE(reader.IsLoaded());
    EXPECT_EQ(4, reader.GetInt("Placement"));
    EXPECT_EQ(90, reader.GetInt("GriffAngle"));
    EXPECT_EQ(TXString("Knob 30"), reader.GetText("GriffName"));
}

// The Panel page: a frame construction keeps the panel thickness and disables the board's controls, a
// mitred door stores its chamfer switches off, a handle strip blocks its edge in front and every edge at
// the back.
TEST_F(DoorDialogTest, ThePanelPageFollowsFrameMitreAndHandleStrip)
{
    SymbolTreeView::SetHandleReader(&ReadHandleSymbolForTree);
    HandleSymbol("Strip", kHandleStripPartType, 2500, 30, 0);
    using F = FasenHelper;
    FrontElement& e = door->GetDoor();
    e.SetThickness(19);
    // Switches on all eight chamfer bits, 0 to 3 for the front and 4 to 7 for the back, and gives
    // one front width a value. It is called again before each run, as the runs store some of the
    // bits off.
    const auto chamfered = [&e] {
        for (int bit = 0; bit < 8; ++bit)
            e.SetChamferBit(bit, true);
        e.SetFrontChamfer(2, 3);  // left width
    };
    const auto panel = [&](ui::Session& s) {
        s.tab(Dialog::kTabs, Dialog::kPagePanel);
        return dynamic_cast<CDoorPanelTab*>(current->GetTab(Dialog::kPagePanel));
    };
    // Framed (the page cannot be chosen then): thickness, material and chamfers disabled; the page's
    // thickness is not stored, the chamfers are.
    e.SetKind(1);
    chamfered();
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        // The page is fetched without selecting its tab, because a framed door does not let it be
        // chosen. Its controls are therefore updated by hand before they are checked.
        auto* page = dynamic_cast<CDoorPanelTab*>(current->GetTab(Dialog::kPagePanel));
        ASSERT_NE(nullptr, page);
        page->UpdateControls();
        for (int control : {10021, int(FrontPanelPage::kMaterialButton), int(FrontPanelPage::kMaterialPopup), 9997, 8853})
            EXPECT_FALSE(s.enabled(control)) << control;
        // Set through the view, since the edit field is disabled here. The value serves as a
        // marker that must not turn up in the door.
        page->GetView()->SetThickness(25);
        s.ok();
    }));
    // A framed door's thickness is the Frame page's panel thickness: the Panel page's value never reaches it.
    EXPECT_NE(25, door->Door().GetThickness());
    EXPECT_TRUE(door->Door().HasChamferBit(0));

    // Mitred: every switch stored off, the sizes as shown.
    e.SetKind(0);
    e.SetTypeCode('g');
    unit->SetAllCornerKinds('G');
    chamfered();
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        panel(s);
        EXPECT_FALSE(s.enabled(9997)) << "no chamfer edits on a mitred door";
        // Only the chamfers are closed to a mitred door. The thickness can still be edited and is
        // stored, as the 22 below shows.
        s.set(10021, "22");
        s.ok();
    }));
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_FALSE(door->Door().HasChamferBit(bit)) << bit;
    // Switching a chamfer off does not clear its size: the width of 3 is still there although its
    // bit is gone.
    EXPECT_EQ(3, door->Door().GetFrontChamfer(2));
    EXPECT_EQ(22, door->Door().GetThickness());

    // A strip along the left edge.
    e.SetTypeCode('a');
    unit->SetAllCornerKinds('S');
    chamfered();
    e.SetHandleName("Strip");
    e.SetHandleCount(1);
    // Type 1 puts the strip along the left edge. Front bit 0 belongs to that edge, so all bits
    // start on, bit 0 goes off, bit 1 stays, and bits 4 to 7 of the back go off together.
    e.SetHandlePosition(1, 0);
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        CDoorPanelTab* page = panel(s);
        EXPECT_FALSE(s.enabled(page->GetFrontFace().GetEditId(F::kLeftWidth)));
        EXPECT_TRUE(s.enabled(page->GetFrontFace().GetEditId(F::kTopWidth)));
        for (auto edit : {F::kLeftWidth, F::kRightWidth, F::kTopWidth, F::kBottomWidth})
            EXPECT_FALSE(s.enabled(page->GetBackFace().GetEditId(edit))) << edit;
        s.ok();
    }));
    EXPECT_FALSE(door->Door().HasChamferBit(0)) << "the strip's edge";
    EXPECT_TRUE(door->Door().HasChamferBit(1));
    for (int bit = 4; bit < 8; ++bit)
        EXPECT_FALSE(door->Door().HasChamferBit(bit)) << bit;
    SymbolTreeView::SetHandleReader(nullptr);
}

TEST_F(DoorDialogTest, APresetsFrontTypeLoadsAsEveryFrontPageReadsIt)
{
    for (const PresetFrontKind& c : PresetFrontKinds())
        for (const char* framed : {"Rahmen:0\r\n", "Rahmen:1\r\n"}) {
            // Each stored front type is tried with both values of "Rahmen" and has to give the
            // same kind, so that key must not influence the result. The file is written again for
            // each combination.
            const std::string text = std::string(c.usePIO) + framed + "FrontType:" + std::to_string(c.stored) + "\r\n";
            WriteFileBytes(Resources() / "Favorites" / "Doors" / "Kind.txt", text);
            EXPECT_EQ(1, Run([&](ui::Session& s) {
                s.select(Dialog::kPresetPopup, "Kind");
                auto* page = dynamic_cast<Page*>(current->GetTab(Dialog::kPageDoor));
                ASSERT_NE(nullptr, page);
                EXPECT_EQ(c.kind, page->GetElementKind()) << text;
                s.ok();
            }));
            // A framed front stays framed on OK.
            if (c.kind == 1 || c.kind == 2) {
                EXPECT_TRUE(door->Door().IsKindOneOrTwo()) << text;
            }
        }
}

// The panel keys: a user-named group goes with its name and comes back; a key the file lacks keeps the
// page's value.
TEST_F(DoorDialogTest, ThePanelPresetKeepsAUserNamedGroupAndWhatItLacks)
{
    WriteFileBytes(Resources() / "Settings" / "CustomComponents" / "Oak veneer", "ArtikelNr:OAK-19\r\n");
    door->GetDoor().SetThickness(19);
    // The group is known by its name; -99 is the id it carries both here and after it has been
    // read back.
    door->GetDoor().SetFrontMaterial(ConstructionGroupRef(-99, TXString("Oak veneer"), false));
    const TXString path = NativePath::FromNative((userDir() / "Panel.txt").string());
    EXPECT_EQ(2, Run([&](ui::Session& s) {
        s.tab(Dialog::kTabs, Dialog::kPagePanel);
        auto* page = dynamic_cast<CDoorPanelTab*>(current->GetTab(Dialog::kPagePanel));
        {
            // The inner block destroys the writer before the reader opens the same path, so the
            // file is closed by then.
            LWFileWriter writer(path);
            page->WritePreferences(writer);
        }
        // Replaces the group after writing, so that -99 and its name can return only through the
        // file.
        page->GetView()->SetGroup(ConstructionGroupRef(3));
        LWFileReader reader(path);
        page->ReadPreferences(reader);
        EXPECT_EQ(-99, page->GetView()->GetGroupId());
        EXPECT_EQ(TXString("Oak veneer"), page->GetView()->GetGroupName());
        s.cancel();
    }));
    const std::string text = ReadFileBytes(userDir() / "Panel.txt");
    EXPECT_NE(std::string::npos, text.find("FrontMaterialName:Oak veneer")) << text;

    // This preset holds one gap and nothing about the panel. Thickness and material therefore have
    // to come through OK with the values the door had before.
    WriteFileBytes(Resources() / "Favorites" / "Doors" / "Gap only.txt", "Oben:3\r\n");
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        s.select(Dialog::kPresetPopup, "Gap only");
        s.ok();
    }));
    EXPECT_EQ(19, door->Door().GetThickness()) << "no thickness key: a partial preset keeps the door's";
    EXPECT_EQ(-99, door->Door().GetFrontMaterialId());
}

// The handle page asks the frame kind before the front page has read its controls: it comes from the
// element from the start, and only a framed front keeps strips out of the handle list.
TEST_F(DoorDialogTest, TheHandlePageTakesTheElementsFrameKindWhenOpenedFirst)
{
    for (int kind : {0, 1, 2, 3}) {
        door->GetDoor().SetKind(kind);
        EXPECT_EQ(2, Run([&](ui::Session& s) {
            // Asked before the script opens any page. An answer that waited for controls to be
            // read would be missing here.
            EXPECT_EQ(kind, current->GetFrameTabKind());
            EXPECT_EQ(kind == 1 || kind == 2, current->GetHandleTab()->GetPreview().GetSymbolList().GetFlag()) << kind;
            s.cancel();
        }));
    }
}

// Every page as a user sees it where a user reaches it, on a door whose values differ from a new one's:
// hinged right, opening to 110 degrees, with gaps of 4 at the top and 3 on the left; the frame page (only
// a framed door has it) on a classic H frame 60 wide and 22 thick with a panel.
TEST_F(DoorDialogTest, EachPageLooksAsPinnedOnADoorOfItsOwn)
{
    FrontElement& e = door->GetDoor();
    e.SetHingeSide('r');
    e.SetOpeningAngle1(110);
    // Gap index 2 is the top and 0 the left; the expected text of the door page shows them as "4"
    // and "3".
    e.SetGap(2, 4);
    e.SetGap(0, 3);
    Run([&](ui::Session& s) {
        // Covers the dialog's own items, around and outside the tab pages; the pages follow one by
        // one below.
        EXPECT_EQ(OwnItemLayout(*s.window()), R"(10080 static 10,12,70,28 "Favorite:"
8695 combo 75,10,325,30 "'None'" entries 5 "'None'"
10458 button 330,8,354,32
10871 button 10,40,210,58 "Use document preset"
6360 button 215,40,470,58 "Create 3D-Loci instead of door"
10470 button 380,8,470,32 "Lock..."
10739 tab 10,66,470,536 entries 4 "Door"
6576 group 10,540,310,630 "Description"
8998 static 20,558,300,624 "Move your pointing device over the controls to display a short help text."
7750 button 320,604,350,630 "?"
1 button 360,570,470,596 "OK"
2 button 360,604,470,630 "Cancel"
)");
        s.cancel();
    });
    const struct {
        int page;
        bool framed;
        // The expected layout, one control a line. The door page's text is made of two raw strings
        // with the degree sign between them, because raw strings take no escapes; the compiler
        // joins the three.
        const char* items;
    } pages[] = {
        {Dialog::kPageDoor, false, R"(7517 static 0,0,7,7
6771 group 5,5,445,125 "Type"
7499 button 12,24,30,42 [x]
7500 picture 32,20,76,64
7501 button 82,24,100,42
7502 picture 102,20,146,64
7511 button 160,24,178,42 [x]
7512 picture 180,20,224,64
7520 button 230,24,248,42
7521 picture 250,20,294,64
7527 button 300,24,318,42
7528 picture 320,20,364,64
7518 button 160,74,178,92 [x]
7519 picture 180,70,224,114
7542 button 230,74,248,92
7544 picture 250,70,294,114
7516 button 300,74,318,92
7515 picture 320,70,364,114
7753 edit 380,74,420,96 "3" disabled hidden
7505 button 12,80,30,98
7509 button 36,80,54,98 [x]
7506 button 60,80,78,98
7510 button 84,80,102,98
7507 button 108,80,126,98 hidden
7508 picture 108,70,152,114
9515 group 5,130,445,250 "Gap"
7533 edit 180,150,260,172 "4"
7531 edit 90,180,170,202 "3"
7532 edit 180,180,260,202 "0"
7534 edit 270,180,350,202 "0"
7535 edit 180,210,260,232 "0"
7503 edit 360,150,430,172 "0"
7504 picture 360,176,404,220
6469 group 5,255,445,435 "Details"
7537 edit 12,275,72,297 "110"
10378 static 76,279,96,295 ")" "\xB0" R"("
7536 edit 100,275,140,297 hidden
10349 slider 12,302,212,328
7538 picture 220,270,280,330
8655 button 300,275,318,293 [x] disabled hidden
8654 picture 320,270,364,314
8671 button 370,275,388,293 disabled hidden
8670 picture 390,270,434,314
8904 button 12,340,30,358 hidden
7513 button 34,336,60,362 disabled hidden
6697 static 66,340,436,356 "No fitting assigned" hidden
8905 button 12,370,30,388
7514 button 34,366,60,392 disabled
6698 static 66,370,436,386 "No fitting assigned"
)"},
        {Dialog::kPagePanel, false, R"(7539 static 0,0,7,7 hidden
10021 edit 10,10,70,32 "0"
9569 picture 75,16,89,26 hidden
9562 static 95,13,285,29 disabled
9853 button 290,8,316,34
9884 combo 320,10,440,30 "Door" entries 1 "Door"
10022 picture 10,38,207,59 hidden
8368 group 5,65,445,235 "Front"
8367 group 5,240,445,410 "Back"
10019 picture 22,85,118,92 hidden
10018 picture 14,94,21,212 hidden
10020 picture 22,92,118,210 hidden
10023 picture 118,91,125,209 hidden
10024 picture 22,211,118,218 hidden
9993 picture 14,85,21,92 hidden
9995 picture 118,85,125,92 hidden
9994 picture 14,211,21,218 hidden
9996 picture 118,211,125,218 hidden
9987 button 140,85,164,107 disabled
9998 edit 170,85,220,107 "0" disabled
10002 edit 225,85,275,107 "0" disabled
9991 button 140,115,164,137 disabled
10000 edit 170,115,220,137 "0" disabled
10004 edit 225,115,275,137 "0" disabled
9986 button 140,145,164,167 disabled
9997 edit 170,145,220,167 "0" disabled
10001 edit 225,145,275,167 "0" disabled
9989 button 140,175,164,197 disabled
9999 edit 170,175,220,197 "0" disabled
10003 edit 225,175,275,197 "0" disabled
7524 picture 290,85,330,115 hidden
7522 picture 335,85,375,115 hidden
7523 picture 290,125,330,155 hidden
7525 picture 335,125,375,155 hidden
8865 picture 22,260,118,267 hidden
8862 picture 15,267,22,385 hidden
8866 picture 22,267,118,385 hidden
8867 picture 118,267,125,385 hidden
8870 picture 22,384,118,391 hidden
8863 picture 15,260,22,267 hidden
8868 picture 118,260,125,267 hidden
8864 picture 15,384,22,391 hidden
8869 picture 118,384,125,391 hidden
8848 button 140,260,164,282 disabled
8854 edit 170,260,220,282 "0" disabled
8859 edit 225,260,275,282 "0" disabled
8850 button 140,290,164,312 disabled
8856 edit 170,290,220,312 "0" disabled
8861 edit 225,290,275,312 "0" disabled
8847 button 140,320,164,342 disabled
8853 edit 170,320,220,342 "0" disabled
8858 edit 225,320,275,342 "0" disabled
8849 button 140,350,164,372 disabled
8855 edit 170,350,220,372 "0" disabled
8860 edit 225,350,275,372 "0" disabled
7747 picture 290,260,330,290 hidden
7745 picture 335,260,375,290 hidden
7746 picture 290,300,330,330 hidden
7748 picture 335,300,375,330 hidden
)"},
        {Dialog::kPageFrame, true, R"(7526 static 0,0,7,7 hidden
10146 button 10,5,130,23 "Classic Frame" [x]
10166 button 135,5,255,23 "Modern Frame" disabled
10172 combo 262,5,422,25 "'None'" entries 3 "'None'"
10176 button 424,4,448,28
8200 button 77,34,95,52
8199 picture 97,29,126,58
8193 button 137,34,155,52 [x]
8194 picture 157,29,186,58
8192 picture 161,32,182,54
8226 button 197,34,215,52
8227 picture 217,29,246,58
8225 picture 221,32,242,54
8365 static 262,34,382,50 "Chamfer"
10173 edit 262,52,317,74 "0"
10169 edit 322,52,377,74 "0"
10174 edit 262,78,317,100 "0"
10170 edit 322,78,377,100 "0"
8224 picture 2,66,8,116
8223 picture 10,66,34,90
8217 edit 40,66,100,88 "60"
9891 button 105,66,127,88
9892 combo 130,66,250,86 "Door Frame vert." entries 1 "Door Frame vert."
8220 picture 10,92,34,116
8222 edit 40,92,100,114 "60"
9885 button 105,92,127,114
9886 combo 130,92,250,112 "Door Frame hor." entries 1 "Door Frame hor."
8221 edit 40,118,100,140 "22"
9594 picture 105,119,125,139
9562 static 130,120,320,138 disabled
8216 picture 330,104,440,164
11042 static 10,146,100,164 "Add to Length:"
11041 edit 105,144,165,166 "0"
10141 button 10,175,90,193 "Panel" [x]
8521 combo 95,173,255,193 "'None'" entries 3 "'None'"
8537 button 260,172,284,196
10154 edit 10,202,70,224 "0"
9592 picture 75,203,95,223
9866 button 100,202,122,224
9867 combo 125,202,245,222 "Door Panel" entries 1 "Door Panel"
9560 static 250,204,440,222 disabled
10189 edit 10,228,70,250 "0"
10152 edit 75,228,135,250 "0"
8519 edit 140,228,200,250 "0"
8516 edit 205,228,265,250 "0"
8514 edit 10,254,70,276 "0"
10177 edit 10,254,70,276 "0" hidden
8512 edit 75,254,135,276 "0"
10180 edit 75,254,135,276 "0" hidden
8196 picture 300,228,440,318
10627 group 5,285,295,395 "Muntins"
8203 button 12,300,112,318 "Muntins"
8205 picture 12,325,36,349
8204 edit 40,325,90,347 "0" disabled
8230 picture 100,325,124,349
8229 edit 128,325,178,347 "0" disabled
8228 picture 190,300,280,350
9893 button 12,360,34,382 hidden
9894 combo 40,360,160,380 "Muntins" entries 1 "Muntins" hidden
9567 static 165,362,285,380 disabled hidden
10147 button 10,64,110,88 "Choose..." hidden
10091 picture 10,96,116,198 hidden
10092 static 10,200,116,218 disabled hidden
10088 picture 120,96,226,198 hidden
10087 static 120,200,226,218 hidden
8611 combo 120,220,226,240 "Door Frame vert." entries 1 "Door Frame vert." disabled hidden
10089 picture 230,96,336,198 hidden
10090 static 230,200,336,218 hidden
8613 combo 230,220,336,240 "Door Frame hor." entries 1 "Door Frame hor." disabled hidden
10093 picture 340,96,446,198 hidden
10094 static 340,200,446,218 hidden
8614 combo 340,220,446,240 "Door style" entries 1 "Door style" disabled hidden
8711 picture 10,248,116,350 hidden
8708 static 10,352,116,370 hidden
8702 combo 10,372,116,392 "Door Panel" entries 1 "Door Panel" disabled hidden
6463 picture 120,248,226,350 hidden
6462 static 120,352,226,370 hidden
6459 combo 120,372,226,392 "Alternative panel" entries 1 "Alternative panel" disabled hidden
8842 picture 230,248,336,350 hidden
8841 static 230,352,336,370 hidden
8838 combo 230,372,336,392 "Front Bead" entries 1 "Front Bead" disabled hidden
8836 picture 340,248,446,350 hidden
8835 static 340,352,446,370 hidden
8832 combo 340,372,446,392 "Back Bead" entries 1 "Back Bead" disabled hidden
)"},
        {Dialog::kPageHandle, false, R"(7529 static 0,0,7,7 hidden
8883 static 10,10,310,26 "Available handles in "
7749 tree 10,30,210,280
9910 button 10,288,120,312 "Others..."
8875 picture 220,30,320,130 hidden
7475 picture 340,30,422,72 hidden
7476 picture 340,80,422,122 hidden
7468 picture 231,150,257,176 hidden
7474 picture 256,150,298,176 hidden
7481 picture 298,150,324,176 hidden
7479 picture 298,176,324,244 hidden
7483 picture 298,244,324,270 hidden
7485 picture 256,244,298,270 hidden
7470 picture 231,244,257,270 hidden
7466 picture 231,176,257,244 hidden
7472 picture 256,176,298,244 hidden
7467 picture 331,150,357,176 hidden
7473 picture 356,150,398,176 hidden
7480 picture 398,150,424,176 hidden
7478 picture 398,176,424,244 hidden
7482 picture 398,244,424,270 hidden
7484 picture 356,244,398,270 hidden
7469 picture 331,244,357,270 hidden
7465 picture 331,176,357,244 hidden
7471 picture 356,176,398,244 hidden
6366 picture 226,150,230,270 hidden
6365 picture 326,150,330,270 hidden
6368 picture 424,150,428,270 hidden
6367 picture 330,146,424,150 hidden
6369 picture 330,270,424,274 hidden
9967 edit 230,290,290,310 "0" disabled
9969 edit 300,290,360,310 "0" disabled
9968 edit 230,315,290,335 hidden
9970 edit 300,315,360,335 hidden
10872 button 230,345,246,361 [x] disabled
10870 button 230,370,246,386 disabled
9966 edit 250,368,310,388 "358" disabled
6409 picture 330,340,430,400 hidden
8884 static 10,410,430,426 "The definition of handle document presets is not supported in this version" hidden
)"},
    };
    // The order of the pages matters. The panel page cannot be chosen on a framed door, so it
    // comes before the frame page. Nothing takes the frame away afterwards, so the handle page is
    // laid out on the framed door.
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        if (p.framed) {
            e.SetKind(1);
            e.SetFrameType('H');
            e.SetFrameFlagA(true);
            e.SetFrameFlagB(true);
            e.SetFrameValueA(60);
            e.SetFrameValueB(60);
            e.SetFrameThickness(22);
            e.SetHasFilling(true);
        }
        Run([&](ui::Session& s) {
            s.tab(Dialog::kTabs, p.page);
            // Compared first, so that a page refused by the tab control is reported as unreachable
            // and not as a long difference between layouts.
            ASSERT_EQ(s.control(Dialog::kTabs)->current, p.page) << "the page is not reachable";
            EXPECT_EQ(PageLayout(*s.control(Dialog::kTabs), size_t(p.page)), p.items);
            s.cancel();
        });
    }
}

// The Handle page of a pair draws each leaf's nine position pictures at their hot spots, the chosen
// one as chosen, and the hinges on the pair's outer edges.
TEST_F(DoorDialogTest, APairsHandlePageDrawsEveryPositionAtItsHotSpot)
{
    SymbolTreeView::SetHandleReader(&ReadHandleSymbolForTree);
    HandleSymbol("Bar", kHandlePartType, 128, 30, 10);
    door->GetDoor().SetState(2);
    door->GetDoor().SetHandleName("Bar");
    EXPECT_EQ(2, Run([&](ui::Session& s) {
        OpenHandlePage(s);
        // A single click selects the left middle of leaf 1 without turning the handle, and the
        // mirrored place on leaf 2 is chosen with it.
        s.click(kDoorLeaf1HotSpots[7]);
        std::string drawn;
        for (const ui::DrawOp& op : s.paint()) {
            // Only drawing operations whose text begins with "bitmap:" count. The number after
            // those seven characters, up to the next space, is joined with the upper left corner
            // of the target, which gives lines such as "2138@342,263". The lines stay in drawing
            // order, so a change of order fails the test too.
            const std::string text = op.text.c_str();
            if (text.rfind("bitmap:", 0) == 0)
                drawn += text.substr(7, text.find(' ') - 7) + "@" + std::to_string(op.rect.left) + "," +
                         std::to_string(op.rect.top) + "\n";
        }
        // Bitmap@place: the preview and dimension pictures, leaf 1 (the right-hand door) in its drawing
        // order, the handle chosen at its inner middle (2138), leaf 2 with the mirrored handle (2142),
        // then the hinges on the outer edges.
        EXPECT_EQ("\n" + drawn, R"(
2431@351,117
20049@341,427
2018@342,237
2026@409,237
2042@342,331
2034@409,331
2069@367,263
2138@342,263
2052@409,263
2056@367,237
2066@367,331
2018@242,237
2026@309,237
2042@242,331
2034@309,331
2069@267,263
2046@242,263
2142@309,263
2056@267,237
2066@267,331
2459@237,237
2459@435,237
)");
        s.cancel();
    }));
    SymbolTreeView::SetHandleReader(nullptr);
}

}  // namespace
