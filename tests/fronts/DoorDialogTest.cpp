#include "dialogs/PictureItem.h"
#include <gtest/gtest.h>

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

class DoorDialogTest : public FrontTreeFixture {
protected:
    void SetUp() override
    {
        FrontTreeFixture::SetUp();
        PrepareFramePages();
        fUi = std::make_unique<ui::UserInterface>();
        fUi->Install(host());
        fUi->driver().SetStrict(true);
        // The panel page's material label looks the board up in a catalogue this run lacks.
        ExpectDefaultAnswers();
        outline.SetRectangle(600, 720, 1);
        outline.StoreReferencePoints();
        unit->SetDimensions(outline, 600, 720, 560);
        // Two doors side by side: ids 1 and 2.
        unit->SetFrontCode(TXString("V mm rm [1 'a'] 300 (T ba 3 NDP 2 ) : RW [2 'b'] 300 (T ba 3 NDP 2 )"), false);
        Extended2DPoly copy = outline;
        EXPECT_TRUE(Model()->LayoutFront(unit.get(), &copy, 0));
        door = Model()->GetRootNode()->GetFirstChild();
        other = door ? door->GetNextSibling() : nullptr;
        // One plain face-mounted door hinged left.
        for (FrontNode* n : {door, other}) {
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
        for (const std::string& failure : fUi->driver().Finish())
            ADD_FAILURE() << failure;
        fUi.reset();
        FrontTreeFixture::TearDown();
    }
    // Runs the door dialog of the node; answers its result.
    int Run(const std::function<void(ui::Session&)>& drive, const char* presetName = nullptr)
    {
        fUi->driver().expect(presetName ? "OneDoorDialogDocPref" : "OneDoorDialogNew",
                             [&](ui::Session& s) { drive(s); });
        Extended2DPoly copy = outline;
        std::unique_ptr<Dialog> dialog;
        if (presetName)
            dialog = std::make_unique<OneDoorDialogDocPref>(nullptr, nullptr, TXString(presetName), &copy, door,
                                                            unit.get());
        else
            dialog = std::make_unique<Dialog>(nullptr, nullptr, &copy, door, unit.get());
        current = dialog.get();
        return int(dialog->DoModal());
    }
    int Hinges(int32_t id) { return Fittings().CountMatching(kCodeDOOR, id, FittingList::kAnySide); }

    Extended2DPoly outline;
    std::unique_ptr<ui::UserInterface> fUi;
    FrontNode* door = nullptr;
    FrontNode* other = nullptr;
    Dialog* current = nullptr;
};

using HandlePage = CDoorHandleTab;

void OpenHandlePage(ui::Session& s) { s.tab(Dialog::kTabs, Dialog::kPageHandle); }

TEST(DoorPageComputations, OpeningTypesHingeLettersAndTheCornerAngle)
{
    for (int type = -1; type <= 7; ++type)
        EXPECT_EQ(type, Page::OpeningTypeFromLetter(Page::LetterFromOpeningType(type))) << type;
    EXPECT_EQ(2, Page::OpeningTypeFromLetter('x'));
    EXPECT_EQ('a', Page::LetterFromOpeningType(42));
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(n, Page::HingeNumberFromLetter(Page::HingeLetterFromNumber(n)));
    EXPECT_EQ(0, Page::HingeNumberFromLetter('x'));
    EXPECT_DOUBLE_EQ(90, Page::CornerAngleOfCosine(0));
    EXPECT_DOUBLE_EQ(180, Page::CornerAngleOfCosine(1.0000001)) << "the cosine is kept in [-1, 1]";
    EXPECT_DOUBLE_EQ(0, Page::CornerAngleOfCosine(-1.5));
}

// The manual button and F1 each open the manual.
TEST_F(DoorDialogTest, TheManualButtonAndF1OpenTheManual)
{
    env().shellRequests.clear();
    Run([](ui::Session& s) {
        s.click(Dialog::kManual);
        s.key(0, ui::VK_F1);
        s.cancel();
    });
    int manuals = 0;
    for (const std::string& request : env().shellRequests)
        manuals += request.find("VWHelp/Lindwerk/Lindwerk Manual.pdf") != std::string::npos;
    EXPECT_EQ(manuals, 2) << ::testing::PrintToString(env().shellRequests);
}

TEST_F(DoorDialogTest, OkStoresTheInUnitDoorWithItsGapAndCancelChangesNothing)
{
    ASSERT_NE(nullptr, door);
    door->GetDoor().SetOpeningAngle1(0);
    door->GetDoor().SetOpeningAngle2(45);
    const FrontElement before = door->Door();
    EXPECT_EQ(2, Run([&](ui::Session& s) {
        s.set(Page::kGapTop, "4");
        s.click(Page::kInUnit);
        s.cancel();
    }));
    EXPECT_EQ(before.GetTypeCode(), door->Door().GetTypeCode());
    EXPECT_EQ(before.GetGap(2), door->Door().GetGap(2));

    EXPECT_EQ(1, Run([&](ui::Session& s) {
        EXPECT_EQ(TXString("45"), s.text(Page::kAngle)) << "the second angle stands in for 0";
        EXPECT_EQ(1, s.checked(Page::kOneDoor));
        s.set(Page::kGapTop, "4");
        s.click(Page::kInUnit);
        s.ok();
    }));
    EXPECT_EQ('z', door->Door().GetTypeCode());
    EXPECT_EQ(4, door->Door().GetGap(2));
    EXPECT_EQ(45, door->Door().GetOpeningAngle1());
    EXPECT_EQ(45, door->Door().GetOpeningAngle2());
}

TEST_F(DoorDialogTest, SlidingWhileMitredAndFoldingLimitTheAngleAndTwoHingedDoorsStoreLeft)
{
    door->GetDoor().SetTypeCode('g');
    door->GetDoor().SetOpeningAngle1(120);
    unit->SetAllCornerKinds('G');
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        EXPECT_EQ(1, s.checked(Page::kMitred));
        EXPECT_FALSE(s.enabled(Page::kSliding)) << "a mitred door is hinged";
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
        EXPECT_EQ("-100..100/20", slider());
        s.click(Page::kTwoDoors);
        s.click(Page::kFolding);
        EXPECT_EQ(TXString("90"), s.text(Page::kAngle));
        EXPECT_EQ("0..90/30", slider());
        s.click(Page::kHinged);
        EXPECT_EQ("0..180/30", slider());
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
        PictureItemList& items = current->GetTab(Dialog::kPageDoor)->GetPictureItems();
        for (int i = 0; i < items.GetCount(); ++i)
            if (items.GetItem(i)->GetControlId() == picture) {
                items.GetItem(i)->OnClick();
                return;
            }
        ADD_FAILURE() << "no picture item " << picture;
    };
    const struct {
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
    };
    EXPECT_EQ(1, Run([&](ui::Session& s) {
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
        unit->SetAllCornerKinds(c.start == 'g' ? 'G' : 'S');
        door->GetDoor().SetTypeCode(c.start);
        door->GetDoor().SetVertical(false);
        door->SetUsesDocumentDefaults(c.documentPreset);
        EXPECT_EQ(1, Run([&](ui::Session& s) {
            s.pointAt(c.picture, 5, 5);
            EXPECT_EQ(0, s.checked(c.radio));
            s.ok();
        }));
        EXPECT_EQ(c.start, door->Door().GetTypeCode());
        EXPECT_FALSE(door->Door().IsVertical());
    }
}

// How hinges follow the leaves is tested with the sample catalogue (a hinge it does not offer goes at once).
TEST_F(DoorDialogTest, SlidingRemovesOnlyThisDoorsHinges)
{
    const int32_t first = door->GetId();
    Fittings().Add(Record(kCodeDOOR, first, 'l', 2));
    Fittings().Add(Record(kCodeDOOR, other->GetId(), 'l', 2));
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        EXPECT_EQ(1, s.checked(Page::kSecondHinge));
        s.click(Page::kSliding);
        EXPECT_EQ(0, Hinges(first));
        s.ok();
    }));
    EXPECT_EQ(1, Hinges(other->GetId())) << "the other door keeps its hinge";
}

TEST_F(DoorDialogTest, FrontDimensionsOfTheParentDisableTheGapsAndLociKind)
{
    Model()->GetRootNode()->SetFrontDimensionFlag(true);
    door->GetDoor().SetKind(3);
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        EXPECT_FALSE(s.enabled(Page::kGapTop));
        EXPECT_EQ(1, s.checked(Dialog::kLoci));
        s.check(Dialog::kLoci, 0);
        s.ok();
    }));
    EXPECT_EQ(0, door->Door().GetKind());
}

TEST_F(DoorDialogTest, TheDocumentDefaultsVariantWritesOnlyItsPresetFile)
{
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
    LWDefaultsReader reader(TXString("Door.txt"), false);
    ASSERT_TRUE(reader.IsLoaded());
    EXPECT_EQ(3, reader.GetDimension("Oben"));
    EXPECT_EQ(gap, door->Door().GetGap(2)) << "the node is not written";
}

// A preset that lacks the frame key loads a plain door, whatever its other keys.
TEST_F(DoorDialogTest, APresetWithoutTheFrameKeyLoadsAPlainDoor)
{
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
    std::filesystem::create_directories(Resources() / "Favorites" / "Doors");
    std::filesystem::copy_file(std::filesystem::path(source) / "data" / "lindwerk" / "lw" / "LW Resources" / "Favorites" /
                                   "Doors" / "Classic frame.txt",
                               Resources() / "Favorites" / "Doors" / "Classic frame.txt");
    door->GetDoor().SetFrameValueA(11);
    EXPECT_EQ(1, Run([&](ui::Session& s) { s.ok(); }));
    EXPECT_EQ(11, door->Door().GetFrameValueA()) << "an unframed door: the frame page writes nothing";

    EXPECT_EQ(1, Run([&](ui::Session& s) {
        s.select(Dialog::kPresetPopup, "Classic frame");
        s.ok();
    }));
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
    SymbolTreeView::SetHandleReader(&ReadHandleSymbolForTree);
    HandleSymbol("Bar", kHandlePartType, 128, 30, 10);
    door->GetDoor().SetState(2);
    door->GetDoor().SetHandleName("Bar");
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        OpenHandlePage(s);
        EXPECT_FALSE(s.enabled(HandlePage::kOffsetX)) << "no position yet";
        s.click(kDoorLeaf1HotSpots[7]);
        EXPECT_TRUE(s.enabled(HandlePage::kOffsetX));
        s.click(kDoorLeaf1HotSpots[7]);
        EXPECT_EQ(2, current->GetHandleTab()->GetLeaf2().GetPosition(3)->GetState()) << "mirrored, vertical";
        s.ok();
    }));
    const FrontElement& e = door->Door();
    EXPECT_EQ(1, e.GetHandleCount());
    EXPECT_EQ(10, e.GetHandlePositionType(0, 0, false, false)) << "inner edge, middle";
    EXPECT_EQ(90, e.GetHandlePosition(0));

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
// leaves it where it is.
TEST_F(DoorDialogTest, AHingeSideChangeMirrorsTheHandle)
{
    struct Case {
        int startType;
        std::vector<int> hingeRadios;
        int storedType;
    };
    const Case cases[] = {
        {0, {Page::kHingeRight}, 3},
        {7, {Page::kHingeBottom}, 8},
        {3, {Page::kHingeLeft}, 3},
        {0, {Page::kHingeRight, Page::kHingeRight}, 3},
        {0, {Page::kHingeRight, Page::kHingeLeft}, 0},
    };
    for (const Case& c : cases) {
        FrontElement& e = door->GetDoor();
        e.SetHingeSide(Page::HingeLetterFromNumber(1));
        e.SetHandleCount(1);
        e.SetHandlePosition(c.startType, 0);
        e.SetHandleRotation(0, 90);
        EXPECT_EQ(1, Run([&](ui::Session& s) {
            for (int radio : c.hingeRadios)
                s.click(radio);
            s.ok();
        }));
        EXPECT_EQ(c.storedType, door->Door().GetHandlePositionType(0, 0, false, false))
            << c.startType << " after " << c.hingeRadios.size() << " clicks, the last on " << c.hingeRadios.back();
        EXPECT_EQ(90, door->Door().GetHandlePosition(0)) << "the angle is kept";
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
        current->GetHandleTab()->GetLeaf1().SelectPosition(-1, false);
        s.select(HandlePage::kTree, "Bar");
        EXPECT_EQ(1, current->GetHandleTab()->GetLeaf1().GetSelectedIndex());
        s.ok();
    }));
    EXPECT_STREQ("Bar", door->Door().GetHandleName());
    EXPECT_EQ(7, door->Door().GetHandlePositionType(0, 0, false, false));
    EXPECT_EQ(0, door->Door().GetHandlePosition(0)) << "horizontal";

    const std::string longName(70, 'x');
    door->GetDoor().SetHandleName(longName.c_str());
    EXPECT_EQ(1, Run([&](ui::Session& s) { s.ok(); }));
    EXPECT_EQ(longName.substr(0, 62), std::string(door->Door().GetHandleName())) << "not visited: kept, cut to 62";
    SymbolTreeView::SetHandleReader(nullptr);
}

// The document-defaults variant shows only its message and writes back the handle it loaded.
TEST_F(DoorDialogTest, TheDocumentDefaultsHandlePageShowsItsMessageAndPassesTheHandleThrough)
{
    WriteFileBytes(Resources() / "Favorites" / "Door.txt", "Griffe:1\r\nPlacement:4\r\nGriffAngle:90\r\nGriffName:Knob 30\r\n");
    EXPECT_EQ(1, Run(
                     [&](ui::Session& s) {
                         OpenHandlePage(s);
                         EXPECT_TRUE(s.visible(HandlePage::kNotSupported));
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
        auto* page = dynamic_cast<CDoorPanelTab*>(current->GetTab(Dialog::kPagePanel));
        ASSERT_NE(nullptr, page);
        page->UpdateControls();
        for (int control : {10021, int(FrontPanelPage::kMaterialButton), int(FrontPanelPage::kMaterialPopup), 9997, 8853})
            EXPECT_FALSE(s.enabled(control)) << control;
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
        s.set(10021, "22");
        s.ok();
    }));
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_FALSE(door->Door().HasChamferBit(bit)) << bit;
    EXPECT_EQ(3, door->Door().GetFrontChamfer(2));
    EXPECT_EQ(22, door->Door().GetThickness());

    // A strip along the left edge.
    e.SetTypeCode('a');
    unit->SetAllCornerKinds('S');
    chamfered();
    e.SetHandleName("Strip");
    e.SetHandleCount(1);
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
    door->GetDoor().SetFrontMaterial(ConstructionGroupRef(-99, TXString("Oak veneer"), false));
    const TXString path = NativePath::FromNative((userDir() / "Panel.txt").string());
    EXPECT_EQ(2, Run([&](ui::Session& s) {
        s.tab(Dialog::kTabs, Dialog::kPagePanel);
        auto* page = dynamic_cast<CDoorPanelTab*>(current->GetTab(Dialog::kPagePanel));
        {
            LWFileWriter writer(path);
            page->WritePreferences(writer);
        }
        page->GetView()->SetGroup(ConstructionGroupRef(3));
        LWFileReader reader(path);
        page->ReadPreferences(reader);
        EXPECT_EQ(-99, page->GetView()->GetGroupId());
        EXPECT_EQ(TXString("Oak veneer"), page->GetView()->GetGroupName());
        s.cancel();
    }));
    const std::string text = ReadFileBytes(userDir() / "Panel.txt");
    EXPECT_NE(std::string::npos, text.find("FrontMaterialName:Oak veneer")) << text;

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
            EXPECT_EQ(kind, current->GetFrameTabKind());
            EXPECT_EQ(kind == 1 || kind == 2, current->GetHandleTab()->GetPreview().GetSymbolList().GetFlag()) << kind;
            s.cancel();
        }));
    }
}

}  // namespace
