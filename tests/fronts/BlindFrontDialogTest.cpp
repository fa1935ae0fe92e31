/*
 * Runs the blind-front dialog under a scripted UI driver and checks what it leaves behind in the
 * front node, the fitting records and the preset files. A test prepares the node that the fixture
 * laid out, queues a script for a dialog by its name and then opens that dialog modally, so the
 * script plays while the modal call is blocking. Checks inside a script see live controls and
 * uncommitted state, while checks after it see what OK or Cancel left in the node. A modal result
 * of 1 means OK and 2 means Cancel. Presets travel through files under the resources folder, which
 * lets one dialog run read what an earlier one wrote.
 */
#include <gtest/gtest.h>

#include "TabbedLayout.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "FrontTreeFixture.h"
#include "PresetFrontKinds.h"
#include "HandleSymbolFixture.h"
#include "HandleTreeFolders.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "core/files/FolderFiles.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "sdk/NativePath.h"
#include "geometry/Extended2DPoly.h"
#include "ui/Driver.h"
#include "ui/UserInterface.h"
#include "unitdialogs/frontpanels/BlindFrontHandleTab.h"
#include "unitdialogs/frontpanels/FrontPanelTabs.h"
#include "unitdialogs/frontpanels/OneDoorDialogNew.h"
#include "dialogs/SymbolTreeView.h"
#include "fronts/builders/DoorHandleDefinition.h"
#include "fronts/builders/HandlePartRecords.h"
#include "fronts/builders/HandleSymbols.h"
#include "unitdialogs/frontpanels/BlindFrontDialog.h"
#include "unitdialogs/frontpanels/BlindFrontFrontTab.h"
#include "unitdialogs/fronteditor/CFELWFrontTab.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"

namespace {

using Page = BlindFrontFrontTab;
using Dialog = BlindFrontDialog;

// Holds one laid-out unit whose first segment is turned into a blind front, plus the UI that plays
// the scripts. Tests change the node directly between dialog runs, and these changes stay in place
// for the next run within the same test.
class BlindFrontDialogTest : public FrontTreeFixture {
protected:
    // The order matters: the base fixture comes first because the UI is installed into its host,
    // and the front must be laid out before the tree has a child node to pick up.
    void SetUp() override
    {
        FrontTreeFixture::SetUp();
        PrepareFramePages();
        fUi = std::make_unique<ui::UserInterface>();
        fUi->Install(host());
        fUi->driver().SetStrict(true);
        // The panel page's material label looks the board up in a catalogue this run lacks.
        ExpectDefaultAnswers();
        // The outline and the unit's dimensions use the same 600 by 720, so the front that is laid
        // out and the polygon handed to the dialogs agree in size.
        outline.SetRectangle(600, 720, 1);
        outline.StoreReferencePoints();
        unit->SetDimensions(outline, 600, 720, 560);
        unit->SetFrontCode(TXString("V mm rm [1 'a'] 300 (T ba 3 NDP 2 ) : RW [2 'b'] 300 (T ba 3 NDP 2 )"), false);
        // The layout call gets a pointer to a copy, so nothing it does to the polygon can reach
        // the outline that later dialog runs start from.
        Extended2DPoly copy = outline;
        EXPECT_TRUE(Model()->LayoutFront(unit.get(), &copy, 0));
        node = Model()->GetRootNode()->GetFirstChild();
        // A fatal check, because the statements below dereference the node. The door is switched
        // off first, which leaves the blind front as the active element of this segment.
        ASSERT_NE(nullptr, node);
        // One plain face-mounted blind front instead of the door.
        node->GetDoor().SetState(0);
        // These are the start values the tests count on: state 1 is one leaf, kind 0 is a plain
        // front without frame or loci, 'a' is the face-mounted type, and a second code of 0 is
        // what the first OK turns into 2.
        FrontElement& e = node->GetBlindFront();
        e.SetState(1);
        e.SetKind(0);
        e.SetTypeCode('a');
        e.SetSecondCode(0);
    }
    // The driver must be asked for its failures before the UI is destroyed, and the UI goes before
    // the base fixture takes down the host it was installed into.
    void TearDown() override
    {
        // Problems the driver collected are turned into test failures here, so a test can fail at
        // this point although its own expectations passed.
        for (const std::string& failure : fUi->driver().Finish())
            ADD_FAILURE() << failure;
        fUi.reset();
        FrontTreeFixture::TearDown();
    }
    // Runs the blind-front dialog of the node; answers its result.
    int Run(const std::function<void(ui::Session&, Dialog&)>& drive, const char* presetName = nullptr)
    {
        // The dialog receives a pointer to this copy. It is declared before the dialog and so
        // outlives it, and the fixture's outline stays unchanged from one run to the next.
        Extended2DPoly copy = outline;
        std::unique_ptr<Dialog> dialog;
        // A preset name selects the document-defaults variant of the dialog, which edits a preset
        // file. Without a name the normal dialog edits the node.
        if (presetName)
            dialog = std::make_unique<BlindFrontDialogDocPref>(nullptr, nullptr, TXString(presetName), &copy, node,
                                                               unit.get());
        else
            dialog = std::make_unique<Dialog>(nullptr, nullptr, &copy, node, unit.get());
        // The script has to be queued before the modal call, since that call does not return until
        // the dialog is closed. Capturing by reference is fine because the script has finished by
        // the time this function returns. The name must match the variant that was built above.
        fUi->driver().expect(presetName ? "BlindFrontDialogDocPref" : "BlindFrontDialog",
                             [&](ui::Session& s) { drive(s, *dialog); });
        return int(dialog->DoModal());
    }
    // Counts the clip records stored under one id, whichever side they sit on. A record on side
    // 'n' and one on side 'b' therefore count as 2.
    int Clips(int32_t id) { return Fittings().CountMatching(kCodeFRBL, id, FittingList::kAnySide); }

    Extended2DPoly outline;
    std::unique_ptr<ui::UserInterface> fUi;
    // Points into the model's tree and is not owned here. It is valid from the end of SetUp for as
    // long as the model keeps that tree.
    FrontNode* node = nullptr;
    // Set by the one test that opens the front editor, so that its script can reach the dialog
    // object. It points to a local variable of that test and must not be used after the test ends.
    FrontEditDialogLW* fEditor = nullptr;
};

// A folder of handles in the Handle page's tree shows whether it is open.
TEST_F(BlindFrontDialogTest, TheHandleTreesFolderShowsWhetherItIsOpen)
{
    // The reader is set on the class and not on a dialog, so it would stay in force for later
    // tests in the same process. That is why the test sets it back to null at its end.
    SymbolTreeView::SetHandleReader(&ReadHandleSymbolForTree);
    // The symbol is created inside the folder "Bars", which gives the tree a folder to show. It
    // has to exist before the dialog opens and lists the handles.
    HandleSymbol("Bar", kHandlePartType, 128, 30, 10, Host().Resources().CreateSymbolFolder("Bars", nullptr));
    Run([&](ui::Session& s, Dialog& d) {
        s.tab(Dialog::kTabs, Dialog::kPageHandle);
        BlindFrontHandleTab& page = *d.GetHandleTab();
        ExpectTheFirstFolderShowsWhetherItIsOpen(s, page, BlindFrontHandleTab::kTree,
                                                 page.GetPreview().GetSymbolList(), "Bars");
        s.cancel();
    });
    SymbolTreeView::SetHandleReader(nullptr);
}

// The manual button and F1 each open the manual.
TEST_F(BlindFrontDialogTest, TheManualButtonAndF1OpenTheManual)
{
    // Emptied first so that the count below covers the requests of this test alone.
    env().shellRequests.clear();
    Run([](ui::Session& s, Dialog&) {
        s.click(Dialog::kManual);
        s.key(0, ui::VK_F1);
        s.cancel();
    });
    int manuals = 0;
    // Each comparison adds 0 or 1, so the sum is the number of requests that name the manual. An
    // exact 2 is demanded, one for the button and one for F1; a sum of 1 would mean that one of
    // the two did nothing.
    for (const std::string& request : env().shellRequests)
        manuals += request.find("VWHelp/Lindwerk/Lindwerk Manual.pdf") != std::string::npos;
    EXPECT_EQ(manuals, 2) << ::testing::PrintToString(env().shellRequests);
}

// Eight loaded type codes end up as one of two stored ones. For example 'd' opens with the
// face-mounted button checked and is stored as 'a', while 'e' opens with it unchecked and is
// stored as 'z', both by a plain OK with no edit.
TEST_F(BlindFrontDialogTest, OpeningTypesFoldToTheThreeMountingsAndTheSecondCodeSurvives)
{
    const struct {
        char loaded, stored;
    } cases[] = {{'s', 'a'}, {'b', 'a'}, {'d', 'a'}, {'a', 'a'}, {'c', 'z'}, {'e', 'z'}, {'i', 'z'}, {'z', 'z'}};
    // The second code is not reset between the rounds. SetUp leaves it at 0, the first OK makes it
    // 2, and the later rounds start from 2 and must keep it.
    for (const auto& c : cases) {
        node->GetBlindFront().SetTypeCode(c.loaded);
        EXPECT_EQ(1, Run([&](ui::Session& s, Dialog&) {
            EXPECT_EQ(c.stored == 'a' ? 1 : 0, s.checked(Page::kFaceMounted)) << c.loaded;
            s.ok();
        }));
        EXPECT_EQ(c.stored, node->BlindFront().GetTypeCode()) << c.loaded;
        EXPECT_EQ(2, node->BlindFront().GetSecondCode()) << "0 becomes 2";
    }
    // Any replacement is meant for 0. A code of 7 has to pass through the dialog unchanged.
    node->GetBlindFront().SetSecondCode(7);
    EXPECT_EQ(1, Run([&](ui::Session& s, Dialog&) { s.ok(); }));
    EXPECT_EQ(7, node->BlindFront().GetSecondCode());
}

TEST_F(BlindFrontDialogTest, OkStoresThePageCancelChangesNothingAndTheLeafPictureSwitchesTheFrame)
{
    // A copy by value, not a reference, so it still holds the old type and gap after the dialog
    // has run on the node.
    const FrontElement before = node->BlindFront();
    EXPECT_EQ(2, Run([&](ui::Session& s, Dialog&) {
        // Gap index 2 is the top gap, and index 4, used further down, is the middle one. Both
        // edits made here, gap and mounting, would show in the checks below if Cancel stored
        // anything.
        s.set(Page::kGapTop, "4");
        s.click(Page::kInUnit);
        s.cancel();
    }));
    EXPECT_EQ(before.GetTypeCode(), node->BlindFront().GetTypeCode());
    EXPECT_EQ(before.GetGap(2), node->BlindFront().GetGap(2));

    node->GetBlindFront().SetKind(3);
    EXPECT_EQ(1, Run([&](ui::Session& s, Dialog& d) {
        EXPECT_EQ(1, s.checked(Dialog::kLoci)) << "kind 3 opens with 3D-Loci";
        // Clearing this box is what takes the front from kind 3 down to the kind 0 expected after
        // OK.
        s.check(Dialog::kLoci, 0);
        s.set(Page::kGapTop, "4");
        s.set(Page::kGapMiddle, "3");
        EXPECT_TRUE(s.enabled(Page::kGapMiddle)) << "one leaf without own gaps";
        s.click(Page::kInUnit);
        // The picture handler is called directly while one leaf is already chosen. The leaf count
        // stays as it is and the frame is toggled: the first call turns it on, the second off. The
        // pair leaves the front unframed, which the final check for kind 0 depends on.
        d.GetFrontTab()->OnDoorCountPicture(Page::kOneDoor);
        EXPECT_TRUE(d.IsFramed()) << "a click on the plain leaf picture frames the front";
        EXPECT_EQ(1, s.checked(Page::kOneDoor));
        d.GetFrontTab()->OnDoorCountPicture(Page::kOneDoor);
        EXPECT_FALSE(d.IsFramed());
        s.ok();
    }));
    // Read after OK, so these are the stored values: 'z' from the in-unit button, 4 and 3 from the
    // two gap fields, and state 1 because the front still has one leaf.
    const FrontElement& e = node->BlindFront();
    EXPECT_EQ('z', e.GetTypeCode());
    EXPECT_EQ(4, e.GetGap(2));
    EXPECT_EQ(3, e.GetGap(4));
    EXPECT_EQ(0, e.GetKind());
    EXPECT_EQ(1, e.GetState());
}

TEST_F(BlindFrontDialogTest, TheSecondLeafsClipsFollowTheLeafCountAndAClipBoxOnlySetsItsFlag)
{
    // The second leaf has no node of its own. Its clip records are kept under the node's id plus a
    // fixed offset, so the two counts can be checked separately.
    const int32_t first = node->GetId(), second = first + Page::kSecondLeafOffset;
    // One record per side gives the first leaf two clips, which is the 2 expected in the checks
    // below.
    for (char side : {'n', 'b'})
        Fittings().Add(Record(kCodeFRBL, first, side, 33));
    EXPECT_EQ(1, Run([&](ui::Session& s, Dialog&) {
        // With one leaf, the box named for the second clips serves that only leaf and the box for
        // the first clips is hidden. Both are visible in the two-leaf state.
        EXPECT_EQ(1, s.checked(Page::kSecondClips)) << "the only leaf's clips";
        EXPECT_FALSE(s.visible(Page::kFirstClips));
        s.click(Page::kTwoDoors);
        EXPECT_EQ(2, Clips(second)) << "one to two copies the clips";
        EXPECT_TRUE(s.visible(Page::kFirstClips));
        // This click clears the box and the records disappear at once, while the dialog is still
        // open. The next click sets it again, which enables the button but brings no records back,
        // so the count remains 0.
        s.click(Page::kSecondClips);
        EXPECT_EQ(0, Clips(second)) << "clearing the box removes the second leaf's clips";
        EXPECT_FALSE(s.enabled(Page::kSecondClipsButton));
        s.click(Page::kSecondClips);
        EXPECT_TRUE(s.enabled(Page::kSecondClipsButton)) << "the box alone only sets the flag";
        EXPECT_EQ(0, Clips(second));
        s.click(Page::kOneDoor);
        EXPECT_EQ(0, Clips(second));
        EXPECT_EQ(1, s.checked(Page::kSecondClips)) << "the only leaf shows the first leaf's clips again";
        // Unlike the pass above, no click clears the box between these two, so the change back to
        // one leaf is itself responsible for the 0. The first leaf's two records must survive it.
        s.click(Page::kTwoDoors);
        s.click(Page::kOneDoor);
        EXPECT_EQ(0, Clips(second)) << "two to one removes the second leaf's clips";
        EXPECT_EQ(2, Clips(first));
        s.ok();
    }));
    EXPECT_EQ(1, node->BlindFront().GetState());
}

TEST_F(BlindFrontDialogTest, TheDocumentDefaultsVariantReadsAndWritesOnlyItsPresetFile)
{
    // Remembered before the run, because the gap typed into this variant must reach the preset
    // file and leave the node as it was.
    const double gap = node->BlindFront().GetGap(2);
    EXPECT_EQ(1, Run(
                     [&](ui::Session& s, Dialog&) {
                         // Controls for choosing or saving a preset and for clips are hidden in
                         // this variant, and the OK button is labelled "Save" because it writes
                         // the preset.
                         EXPECT_FALSE(s.visible(Dialog::kSavePreset));
                         EXPECT_FALSE(s.visible(Dialog::kUseDocumentPreset));
                         EXPECT_FALSE(s.visible(Page::kSecondClips));
                         EXPECT_EQ(TXString("Save"), s.text(ui::IDOK));
                         s.set(Page::kGapTop, "3");
                         s.ok();
                     },
                     "Default Favorite"));
    // The file is read back independently of the dialog. The top gap is stored under the key
    // "Oben", so the 3 typed above must appear there.
    LWDefaultsReader reader(TXString("BlindFront.txt"), false);
    ASSERT_TRUE(reader.IsLoaded());
    EXPECT_EQ(3, reader.GetDimension("Oben"));
    EXPECT_EQ(gap, node->BlindFront().GetGap(2)) << "the node is not written";
    // "Default Favorite" loads "BlindFront.txt".
    EXPECT_EQ(2, Run(
                     [&](ui::Session& s, Dialog&) {
                         // The first run did not write the node, so the 3 shown by this new dialog
                         // has come by way of the file.
                         EXPECT_EQ(TXString("3"), s.text(Page::kGapTop));
                         s.cancel();
                     },
                     "Default Favorite"));
}

TEST_F(BlindFrontDialogTest, TheSamplePresetLoadsAndAPresetWrittenByThePageReadsBackEqual)
{
    const std::filesystem::path source = SourceDir();
    const std::filesystem::path sample = std::filesystem::path(source) / "data" / "lindwerk" / "lw" / "LW Resources" /
                                         "Favorites" / "BlindFronts" / "In-unit blind front.txt";
    // The folder must exist before the copy, since copy_file does not create it. Called without
    // options, copy_file also fails if the target is already there, so the test relies on a
    // resources folder that does not yet hold this preset.
    std::filesystem::create_directories(Resources() / "Favorites" / "BlindFronts");
    std::filesystem::copy_file(sample, Resources() / "Favorites" / "BlindFronts" / "In-unit blind front.txt");
    EXPECT_EQ(2, Run([&](ui::Session& s, Dialog& d) {
        s.select(Dialog::kPresetPopup, "In-unit blind front");
        EXPECT_EQ(1, s.checked(Page::kInUnit));
        EXPECT_EQ(1, s.checked(Page::kOneDoor));
        s.click(Page::kTwoDoors);
        // Index 0 is the 'None' entry. Once a control differs from the chosen preset, the popup
        // stops naming that preset.
        EXPECT_EQ(0, s.selected(Dialog::kPresetPopup)) << "a change sets 'None'";
        s.set(Page::kGapMiddle, "6");
        // The preset is saved from the current controls, before Cancel. The node receives nothing
        // from this run, so the next one has to get its two leaves and middle gap from the file
        // "Written".
        d.GetPreset().SaveToFile("Written");
        s.cancel();
    }));
    EXPECT_EQ(1, Run([&](ui::Session& s, Dialog&) {
        s.select(Dialog::kPresetPopup, "Written");
        EXPECT_EQ(1, s.checked(Page::kInUnit));
        EXPECT_EQ(1, s.checked(Page::kTwoDoors));
        s.ok();
    }));
    // In-unit mounting comes from the sample, while the two leaves and the middle gap of 6 were
    // changed before saving. The top gap is expected to be 2 although neither script types it.
    EXPECT_EQ('z', node->BlindFront().GetTypeCode());
    EXPECT_EQ(2, node->BlindFront().GetState());
    EXPECT_EQ(6, node->BlindFront().GetGap(4));
    EXPECT_EQ(2, node->BlindFront().GetGap(2));
}

TEST_F(BlindFrontDialogTest, TheDocumentPresetLoadsTheDefaultFavoriteAndLocksThePopup)
{
    // The type is stored as the decimal code of its character: 122 is 'z', which is why the
    // in-unit button is expected to be checked below.
    WriteFileBytes(Resources() / "Favorites" / "BlindFront.txt", "Oben:7\r\nAnzahlTueren:1\r\nTuerenTyp:122\r\n");
    DocumentPrefData defaults;
    // The record is created in the document first, then its blind-front switch and preset name are
    // set, and Save writes them. This must be done before the dialog opens, because the dialog
    // looks up its document preset there.
    defaults.CreateInDocument();
    ASSERT_TRUE(DocumentPrefData::ExistsInDocument());
    defaults.SetSwitch(DocumentPrefData::kBlindFronts, true);
    defaults.SetName(DocumentPrefData::kBlindFronts, "Default Favorite");
    defaults.Save();
    // With this flag on the node, the dialog opens with the document preset already in use, so the
    // popup and the page's fields are locked from the start.
    node->SetUsesDocumentDefaults(true);
    EXPECT_EQ(1, Run([&](ui::Session& s, Dialog& d) {
        EXPECT_EQ(1, s.checked(Dialog::kUseDocumentPreset));
        EXPECT_EQ(TXString("Default Favorite"), s.text(Dialog::kPresetPopup));
        EXPECT_FALSE(s.enabled(Dialog::kPresetPopup));
        EXPECT_FALSE(s.enabled(Dialog::kSavePreset));
        EXPECT_FALSE(s.enabled(Page::kGapTop)) << "the page fixes its design";
        EXPECT_EQ(1, s.checked(Page::kInUnit));
        // The page is locked, so the flag is set on the dialog itself. The controls are then
        // refreshed explicitly so that the Cancel button follows the flag.
        d.SetModified(true);
        d.UpdateControls();
        EXPECT_FALSE(s.visible(ui::IDCANCEL)) << "a modified flag hides Cancel";
        // Leaving the document preset clears the flag but keeps the values it had loaded. OK then
        // stores the gap of 7 and type 'z' in the node as its own.
        s.check(Dialog::kUseDocumentPreset, 0);
        s.ok();
    }));
    EXPECT_FALSE(node->UsesDocumentDefaults());
    EXPECT_EQ(7, node->BlindFront().GetGap(2));
    EXPECT_EQ('z', node->BlindFront().GetTypeCode());
}

TEST_F(BlindFrontDialogTest, TheFrontPageOpensTheDialogAndCancelPutsTheClipsBack)
{
    const int32_t first = node->GetId();
    Fittings().Add(Record(kCodeFRBL, first, 'n', 33));
    // This outer script is queued before the editor exists. It may still use fEditor, because it
    // runs during the modal call at the end, after the pointer has been set.
    fUi->driver().expect("FrontEditDialogLW", [&](ui::Session& s) {
        s.tab(FrontEditDialogLW::kTabs, FrontEditDialogLW::kPageFront);
        // The selection is made in the controller and then reported to the dialog by hand, in
        // place of a click in the drawing. Both steps come before the button that opens the
        // blind-front dialog for the segment.
        fEditor->GetController().SelectSegment(node, -1);
        fEditor->OnSegmentSelected(node, -1);
        // The inner script must be queued before the click on the button, since that click opens
        // the dialog modally and does not return until it closes.
        fUi->driver().expect("BlindFrontDialog", [&](ui::Session& blind) {
            blind.click(Page::kSecondClips);
            // Clip records are removed as soon as the box is cleared, not at OK. Cancel therefore
            // has to restore them actively, which the count of 1 after the click confirms.
            EXPECT_EQ(0, Clips(first));
            blind.set(Page::kGapTop, "5");
            blind.cancel();
        });
        s.click(CFELWFrontTab::kBlindFrontButton);
        EXPECT_EQ(1, Clips(first)) << "Cancel puts the clip records back";
        fUi->driver().expect("BlindFrontDialog", [&](ui::Session& blind) {
            blind.set(Page::kGapTop, "5");
            blind.ok();
        });
        s.click(CFELWFrontTab::kBlindFrontButton);
        // Checked while the editor is still open: OK in the inner dialog has already reached the
        // node. The earlier cancelled run typed the same 5, so the second run must be the one that
        // stored it.
        EXPECT_EQ(5, node->BlindFront().GetGap(2));
        s.cancel();
    });
    FrontEditDialogLW dialog(nullptr, nullptr, Model()->GetRootNode(), &outline, unit.get());
    fEditor = &dialog;
    dialog.DoModal();
}

// A preset that lacks the frame key loads a plain blind front.
TEST_F(BlindFrontDialogTest, APresetWithoutTheFrameKeyLoadsAPlainBlindFront)
{
    // The text has no "Rahmen" line, which is the frame key. The type 97 is the decimal code of
    // 'a'.
    WriteFileBytes(Resources() / "Favorites" / "BlindFronts" / "No frame.txt",
                   "Oben:3\r\nAnzahlTueren:1\r\nTuerenTyp:97\r\n");
    EXPECT_EQ(1, Run([&](ui::Session& s, Dialog&) {
        s.select(Dialog::kPresetPopup, "No frame");
        // Needed because kind 0 is also what SetUp leaves in the node. Without this check the test
        // would pass even if the preset had not been loaded at all.
        EXPECT_EQ(TXString("3"), s.text(Page::kGapTop)) << "the preset is loaded";
        s.ok();
    }));
    EXPECT_EQ(0, node->BlindFront().GetKind());
}

TEST_F(BlindFrontDialogTest, APresetsFrontTypeLoadsAsEveryFrontPageReadsIt)
{
    // Each table entry is tried with the frame key at 0 and at 1, and the page must report the
    // same front type both times. The frame key therefore must not override the type given by the
    // other keys.
    for (const PresetFrontKind& c : PresetFrontKinds())
        for (const char* framed : {"Rahmen:0\r\n", "Rahmen:1\r\n"}) {
            const std::string text = std::string(c.usePIO) + framed + "FrontType:" + std::to_string(c.stored) + "\r\n";
            // The same file is rewritten in each round and a new dialog reads it, so its content
            // has to be in place before Run is called.
            WriteFileBytes(Resources() / "Favorites" / "BlindFronts" / "Kind.txt", text);
            EXPECT_EQ(1, Run([&](ui::Session& s, Dialog& d) {
                s.select(Dialog::kPresetPopup, "Kind");
                auto* page = dynamic_cast<Page*>(d.GetTab(Dialog::kPageFront));
                // A fatal check inside a script leaves the script and not the test. The rounds
                // that follow still run.
                ASSERT_NE(nullptr, page);
                EXPECT_EQ(c.kind, page->GetFrontType()) << text;
                s.ok();
            }));
            // A framed front stays framed on OK.
            if (c.kind == 1 || c.kind == 2) {
                // Checked for kinds 1 and 2, the framed ones. It asks whether the front is still
                // framed, not which of the two kinds was stored.
                EXPECT_TRUE(node->BlindFront().IsKindOneOrTwo()) << text;
            }
        }
}

// The Handle page of a blind front: the first part's side edges of a blind front in two parts are its
// inner (left) and outer (right) edge; one part keeps the plain types. The page's preset reads back.
TEST_F(BlindFrontDialogTest, TheHandlePageStoresInnerAndOuterTypesForTwoParts)
{
    // Set for the whole test, as both the position cases and the preset part open the handle page,
    // and set back to null at the end.
    SymbolTreeView::SetHandleReader(&ReadHandleSymbolForTree);
    HandleSymbol("Bar", kHandlePartType, 128, 30, 10);
    struct Case {
        int state, index, stored;
    };
    // Each case gives the leaf state, the index of the clicked hot spot and the position type to
    // be stored. Index 3 shows the difference: it is stored as type 13 with two parts but as type
    // 4 with one.
    for (const Case c : {Case{2, 3, 13}, {2, 0, 9}, {2, 7, 10}, {1, 3, 4}, {1, 0, 0}}) {
        FrontElement& e = node->GetBlindFront();
        e.SetState(int16_t(c.state));
        e.SetHandleName("Bar");
        // The count starts at 0 in each round, so the 1 found after OK belongs to the handle
        // placed by this click and not to a previous case.
        e.SetHandleCount(0);
        EXPECT_EQ(1, Run([&](ui::Session& s, Dialog&) {
            s.tab(Dialog::kTabs, Dialog::kPageHandle);
            // The index is turned into the id of the hot-spot control, so the position is chosen
            // by a click as it would be on the page.
            s.click(kDoorLeaf1HotSpots[size_t(c.index)]);
            s.ok();
        }));
        EXPECT_EQ(1, node->BlindFront().GetHandleCount());
        EXPECT_EQ(c.stored, node->BlindFront().GetHandlePositionType(0, 0, false, false)) << c.state << " " << c.index;
    }
    const TXString path = NativePath::FromNative((userDir() / "Blind handle.txt").string());
    EXPECT_EQ(2, Run([&](ui::Session& s, Dialog& d) {
        BlindFrontHandleTab& page = *d.GetHandleTab();
        page.GetLeaf1().SelectPosition(4, true);
        {
            // The inner block ends the writer's life before the reader opens the same path, so the
            // file is not read while it is still being written.
            LWFileWriter writer(path);
            page.WritePreferences(writer);
        }
        // The selection is cleared before reading. Otherwise index 4 would still be selected from
        // above and the check would prove nothing. The node has one part after the last case, so
        // index 4 travels as the plain type 5.
        page.GetLeaf1().SelectPosition(-1, false);
        LWFileReader reader(path);
        page.ReadPreferences(reader);
        EXPECT_EQ(4, page.GetLeaf1().GetSelectedIndex()) << "type 5 read back (one part)";
        s.cancel();
    }));
    SymbolTreeView::SetHandleReader(nullptr);
}

// The handle page lists strips only on a plain blind front: it asks the frame kind before the blind-front
// page has read its controls, so the kind must come from the element from the start.
TEST_F(BlindFrontDialogTest, TheHandlePageTakesTheElementsFrameKindWhenOpenedFirst)
{
    // Kinds 1 and 2 are framed and must set the list's flag; kinds 0 and 3 must not. Each run ends
    // with Cancel, so the kind set here is the one the next check sees.
    for (int kind : {0, 1, 2, 3}) {
        node->GetBlindFront().SetKind(kind);
        EXPECT_EQ(2, Run([&](ui::Session& s, Dialog& d) {
            EXPECT_EQ(kind, d.GetFrameTabKind());
            GriffPreviewHelper& list = d.GetHandleTab()->GetPreview();
            // Checked before any page is selected, when the list has been filled by opening the
            // dialog alone. The second check makes sure that switching to the handle page does not
            // change the result.
            EXPECT_EQ(kind == 1 || kind == 2, list.GetSymbolList().GetFlag()) << kind << ", filled at opening";
            s.tab(Dialog::kTabs, Dialog::kPageHandle);
            EXPECT_EQ(kind == 1 || kind == 2, list.GetSymbolList().GetFlag()) << kind;
            s.cancel();
        }));
    }
}

// A blind front's panel preset and a door's read each other: the same keys.
TEST_F(BlindFrontDialogTest, BlindFrontAndDoorPanelPresetsReadEachOther)
{
    FrontElement& blind = node->GetBlindFront();
    // These three values are what the door must take over: a thickness of 22, chamfer bit 2 and a
    // front chamfer of 3 at index 0.
    blind.SetThickness(22);
    blind.SetChamferBit(2, true);
    blind.SetFrontChamfer(0, 3);  // top width
    const std::filesystem::path doors = Resources() / "Favorites" / "Doors";
    std::filesystem::create_directories(doors);
    const TXString written = NativePath::FromNative((doors / "From blind.txt").string());
    // The panel page writes straight into the folder of door presets, which makes the file
    // selectable in the door dialog. The run is cancelled because the file is its only purpose.
    EXPECT_EQ(2, Run([&](ui::Session& s, Dialog& d) {
        LWFileWriter writer(written);
        d.GetTab(Dialog::kPagePanel)->WritePreferences(writer);
        s.cancel();
    }));

    // The door is switched on for the door dialog and given a thickness of 19, so the 22 found
    // later cannot be a value it already had.
    node->GetDoor().SetState(1);
    node->GetDoor().SetThickness(19);
    Extended2DPoly copy = outline;
    OneDoorDialogNew door(nullptr, nullptr, &copy, node, unit.get());
    fUi->driver().expect("OneDoorDialogNew", [&](ui::Session& s) {
        s.select(OneDoorDialogNew::kPresetPopup, "From blind");
        s.ok();
    });
    EXPECT_EQ(1, int(door.DoModal()));
    EXPECT_EQ(22, node->Door().GetThickness());
    EXPECT_TRUE(node->Door().HasChamferBit(2));
    EXPECT_EQ(3, node->Door().GetFrontChamfer(0));

    // And back: the door's page writes, the blind front's reads.
    node->GetDoor().SetThickness(25);
    // The door now has 25 while the blind front still has 22, so the 25 checked at the end must
    // have come through this second file.
    const std::filesystem::path blinds = Resources() / "Favorites" / "BlindFronts";
    std::filesystem::create_directories(blinds);
    const TXString back = NativePath::FromNative((blinds / "From door.txt").string());
    {
        // The page of this second door dialog does the writing. The block ends the dialog before
        // the door is switched off and the blind-front dialog opens on the same node.
        OneDoorDialogNew again(nullptr, nullptr, &copy, node, unit.get());
        fUi->driver().expect("OneDoorDialogNew", [&](ui::Session& s) {
            LWFileWriter writer(back);
            again.GetTab(OneDoorDialogNew::kPagePanel)->WritePreferences(writer);
            s.cancel();
        });
        again.DoModal();
    }
    // The node goes back to being a blind front without a door, as SetUp left it, before its
    // dialog is opened again.
    node->GetDoor().SetState(0);
    EXPECT_EQ(1, Run([&](ui::Session& s, Dialog&) {
        s.select(Dialog::kPresetPopup, "From door");
        s.ok();
    }));
    EXPECT_EQ(25, node->BlindFront().GetThickness());
}

// Every page as a user sees it where a user reaches it, on a blind front whose values differ from a new
// one's: gaps of 2 at the top and 6 on the right; the frame page (only a framed front has it) on a classic
// H frame 60 wide and 22 thick with a panel.
TEST_F(BlindFrontDialogTest, EachPageLooksAsPinnedOnABlindFrontOfItsOwn)
{
    // Index 2 is the top gap and index 1 the right one. They appear in the pinned front page as
    // the "2" of field 7533 and the "6" of field 7534.
    FrontElement& e = node->GetBlindFront();
    e.SetGap(2, 2);
    e.SetGap(1, 6);
    Run([&](ui::Session& s, Dialog&) {
        // Each line gives a control's id, its class, its left, top, right and bottom edges and its
        // text, followed by marks such as [x], disabled or hidden. The whole text is compared as
        // one string, so the order of the controls and the final line break count too.
        EXPECT_EQ(OwnItemLayout(*s.window()), R"(10080 static 10,12,70,28 "Favorite:"
8695 combo 75,10,325,30 "'None'" entries 5 "'None'"
10458 button 330,8,354,32
10871 button 10,40,210,58 "Use document preset"
6360 button 215,40,470,58 "Create 3D-Loci instead of blind front"
10739 tab 10,66,470,536 entries 4 "Blind front"
6576 group 10,540,310,630 "Description"
8998 static 20,558,300,624 "Move your pointing device over the controls to display a short help text."
7750 button 320,604,350,630 "?"
1 button 360,570,470,596 "OK"
2 button 360,604,470,630 "Cancel"
)");
        s.cancel();
    });
    // The rows run from top to bottom on one shared element. The framed row has to stay last,
    // because the frame it sets is not taken back and would still be there for any row placed
    // after it.
    const struct {
        int page;
        bool framed;
        const char* items;
    } pages[] = {
        {Dialog::kPageFront, false, R"(7517 static 0,0,7,7
6771 group 5,5,445,75 "Type"
7499 button 12,24,30,42 [x]
7500 picture 32,20,76,64
4236 button 82,24,100,42
7502 picture 102,20,146,64
7511 button 160,24,178,42 [x]
7512 picture 180,20,224,64
7520 button 230,24,248,42
7521 picture 250,20,294,64
7527 button 300,24,318,42
7528 picture 320,20,364,64
9515 group 5,80,445,200 "Gap"
7533 edit 180,100,260,122 "2"
7531 edit 90,130,170,152 "0"
7532 edit 180,130,260,152 "0"
7534 edit 270,130,350,152 "6"
7535 edit 180,160,260,182 "0"
7503 edit 360,100,430,122 "0"
7504 picture 360,126,404,170
6469 group 5,205,445,385 "Details"
8655 button 12,225,30,243 [x] disabled hidden
8654 picture 32,220,76,264
8671 button 82,225,100,243 disabled hidden
8670 picture 102,220,146,264
8904 button 12,290,30,308 hidden
4232 button 34,286,60,312 hidden
4234 static 66,290,436,306 "No fitting assigned" hidden
8905 button 12,320,30,338
4233 button 34,316,60,342 disabled
4235 static 66,320,436,336 "No fitting assigned"
)"},
        {Dialog::kPagePanel, false, R"(7539 static 0,0,7,7 hidden
10021 edit 10,10,70,32 "0"
9569 picture 75,16,89,26 hidden
9562 static 95,13,285,29 disabled
9853 button 290,8,316,34
9884 combo 320,10,440,30 "Blind front" entries 1 "Blind front"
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
9966 edit 250,368,310,388 "359" disabled
6409 picture 330,340,430,400 hidden
8884 static 10,410,430,426 "The definition of handle document presets is not supported in this version" hidden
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
8614 combo 340,220,446,240 "Blind front style" entries 1 "Blind front style" disabled hidden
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
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        if (p.framed) {
            // Kind 1 makes this a framed front, so that the frame page can be reached. The widths
            // show up as "60" in fields 8217 and 8222, the thickness as "22" in 8221, and the
            // filling as the checked "Panel" box.
            e.SetKind(1);
            e.SetFrameType('H');
            e.SetFrameFlagA(true);
            e.SetFrameFlagB(true);
            e.SetFrameValueA(60);
            e.SetFrameValueB(60);
            e.SetFrameThickness(22);
            e.SetHasFilling(true);
        }
        Run([&](ui::Session& s, Dialog&) {
            s.tab(Dialog::kTabs, p.page);
            // Makes sure that the tab really changed. The layout is taken from the page by its
            // index, so without this check a page the user cannot open could still match its
            // pinned text.
            ASSERT_EQ(s.control(Dialog::kTabs)->current, p.page) << "the page is not reachable";
            EXPECT_EQ(PageLayout(*s.control(Dialog::kTabs), size_t(p.page)), p.items);
            s.cancel();
        });
    }
}

}  // namespace
