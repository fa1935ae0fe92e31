#include <gtest/gtest.h>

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

class BlindFrontDialogTest : public FrontTreeFixture {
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
        unit->SetFrontCode(TXString("V mm rm [1 'a'] 300 (T ba 3 NDP 2 ) : RW [2 'b'] 300 (T ba 3 NDP 2 )"), false);
        Extended2DPoly copy = outline;
        EXPECT_TRUE(Model()->LayoutFront(unit.get(), &copy, 0));
        node = Model()->GetRootNode()->GetFirstChild();
        ASSERT_NE(nullptr, node);
        // One plain face-mounted blind front instead of the door.
        node->GetDoor().SetState(0);
        FrontElement& e = node->GetBlindFront();
        e.SetState(1);
        e.SetKind(0);
        e.SetTypeCode('a');
        e.SetSecondCode(0);
    }
    void TearDown() override
    {
        for (const std::string& failure : fUi->driver().Finish())
            ADD_FAILURE() << failure;
        fUi.reset();
        FrontTreeFixture::TearDown();
    }
    // Runs the blind-front dialog of the node; answers its result.
    int Run(const std::function<void(ui::Session&, Dialog&)>& drive, const char* presetName = nullptr)
    {
        Extended2DPoly copy = outline;
        std::unique_ptr<Dialog> dialog;
        if (presetName)
            dialog = std::make_unique<BlindFrontDialogDocPref>(nullptr, nullptr, TXString(presetName), &copy, node,
                                                               unit.get());
        else
            dialog = std::make_unique<Dialog>(nullptr, nullptr, &copy, node, unit.get());
        fUi->driver().expect(presetName ? "BlindFrontDialogDocPref" : "BlindFrontDialog",
                             [&](ui::Session& s) { drive(s, *dialog); });
        return int(dialog->DoModal());
    }
    int Clips(int32_t id) { return Fittings().CountMatching(kCodeFRBL, id, FittingList::kAnySide); }

    Extended2DPoly outline;
    std::unique_ptr<ui::UserInterface> fUi;
    FrontNode* node = nullptr;
    FrontEditDialogLW* fEditor = nullptr;
};

// A folder of handles in the Handle page's tree shows whether it is open.
TEST_F(BlindFrontDialogTest, TheHandleTreesFolderShowsWhetherItIsOpen)
{
    SymbolTreeView::SetHandleReader(&ReadHandleSymbolForTree);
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
    env().shellRequests.clear();
    Run([](ui::Session& s, Dialog&) {
        s.click(Dialog::kManual);
        s.key(0, ui::VK_F1);
        s.cancel();
    });
    int manuals = 0;
    for (const std::string& request : env().shellRequests)
        manuals += request.find("VWHelp/Lindwerk/Lindwerk Manual.pdf") != std::string::npos;
    EXPECT_EQ(manuals, 2) << ::testing::PrintToString(env().shellRequests);
}

TEST_F(BlindFrontDialogTest, OpeningTypesFoldToTheThreeMountingsAndTheSecondCodeSurvives)
{
    const struct {
        char loaded, stored;
    } cases[] = {{'s', 'a'}, {'b', 'a'}, {'d', 'a'}, {'a', 'a'}, {'c', 'z'}, {'e', 'z'}, {'i', 'z'}, {'z', 'z'}};
    for (const auto& c : cases) {
        node->GetBlindFront().SetTypeCode(c.loaded);
        EXPECT_EQ(1, Run([&](ui::Session& s, Dialog&) {
            EXPECT_EQ(c.stored == 'a' ? 1 : 0, s.checked(Page::kFaceMounted)) << c.loaded;
            s.ok();
        }));
        EXPECT_EQ(c.stored, node->BlindFront().GetTypeCode()) << c.loaded;
        EXPECT_EQ(2, node->BlindFront().GetSecondCode()) << "0 becomes 2";
    }
    node->GetBlindFront().SetSecondCode(7);
    EXPECT_EQ(1, Run([&](ui::Session& s, Dialog&) { s.ok(); }));
    EXPECT_EQ(7, node->BlindFront().GetSecondCode());
}

TEST_F(BlindFrontDialogTest, OkStoresThePageCancelChangesNothingAndTheLeafPictureSwitchesTheFrame)
{
    const FrontElement before = node->BlindFront();
    EXPECT_EQ(2, Run([&](ui::Session& s, Dialog&) {
        s.set(Page::kGapTop, "4");
        s.click(Page::kInUnit);
        s.cancel();
    }));
    EXPECT_EQ(before.GetTypeCode(), node->BlindFront().GetTypeCode());
    EXPECT_EQ(before.GetGap(2), node->BlindFront().GetGap(2));

    node->GetBlindFront().SetKind(3);
    EXPECT_EQ(1, Run([&](ui::Session& s, Dialog& d) {
        EXPECT_EQ(1, s.checked(Dialog::kLoci)) << "kind 3 opens with 3D-Loci";
        s.check(Dialog::kLoci, 0);
        s.set(Page::kGapTop, "4");
        s.set(Page::kGapMiddle, "3");
        EXPECT_TRUE(s.enabled(Page::kGapMiddle)) << "one leaf without own gaps";
        s.click(Page::kInUnit);
        d.GetFrontTab()->OnDoorCountPicture(Page::kOneDoor);
        EXPECT_TRUE(d.IsFramed()) << "a click on the plain leaf picture frames the front";
        EXPECT_EQ(1, s.checked(Page::kOneDoor));
        d.GetFrontTab()->OnDoorCountPicture(Page::kOneDoor);
        EXPECT_FALSE(d.IsFramed());
        s.ok();
    }));
    const FrontElement& e = node->BlindFront();
    EXPECT_EQ('z', e.GetTypeCode());
    EXPECT_EQ(4, e.GetGap(2));
    EXPECT_EQ(3, e.GetGap(4));
    EXPECT_EQ(0, e.GetKind());
    EXPECT_EQ(1, e.GetState());
}

TEST_F(BlindFrontDialogTest, TheSecondLeafsClipsFollowTheLeafCountAndAClipBoxOnlySetsItsFlag)
{
    const int32_t first = node->GetId(), second = first + Page::kSecondLeafOffset;
    for (char side : {'n', 'b'})
        Fittings().Add(Record(kCodeFRBL, first, side, 33));
    EXPECT_EQ(1, Run([&](ui::Session& s, Dialog&) {
        EXPECT_EQ(1, s.checked(Page::kSecondClips)) << "the only leaf's clips";
        EXPECT_FALSE(s.visible(Page::kFirstClips));
        s.click(Page::kTwoDoors);
        EXPECT_EQ(2, Clips(second)) << "one to two copies the clips";
        EXPECT_TRUE(s.visible(Page::kFirstClips));
        s.click(Page::kSecondClips);
        EXPECT_EQ(0, Clips(second)) << "clearing the box removes the second leaf's clips";
        EXPECT_FALSE(s.enabled(Page::kSecondClipsButton));
        s.click(Page::kSecondClips);
        EXPECT_TRUE(s.enabled(Page::kSecondClipsButton)) << "the box alone only sets the flag";
        EXPECT_EQ(0, Clips(second));
        s.click(Page::kOneDoor);
        EXPECT_EQ(0, Clips(second));
        EXPECT_EQ(1, s.checked(Page::kSecondClips)) << "the only leaf shows the first leaf's clips again";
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
    const double gap = node->BlindFront().GetGap(2);
    EXPECT_EQ(1, Run(
                     [&](ui::Session& s, Dialog&) {
                         EXPECT_FALSE(s.visible(Dialog::kSavePreset));
                         EXPECT_FALSE(s.visible(Dialog::kUseDocumentPreset));
                         EXPECT_FALSE(s.visible(Page::kSecondClips));
                         EXPECT_EQ(TXString("Save"), s.text(ui::IDOK));
                         s.set(Page::kGapTop, "3");
                         s.ok();
                     },
                     "Default Favorite"));
    LWDefaultsReader reader(TXString("BlindFront.txt"), false);
    ASSERT_TRUE(reader.IsLoaded());
    EXPECT_EQ(3, reader.GetDimension("Oben"));
    EXPECT_EQ(gap, node->BlindFront().GetGap(2)) << "the node is not written";
    // "Default Favorite" loads "BlindFront.txt".
    EXPECT_EQ(2, Run(
                     [&](ui::Session& s, Dialog&) {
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
    std::filesystem::create_directories(Resources() / "Favorites" / "BlindFronts");
    std::filesystem::copy_file(sample, Resources() / "Favorites" / "BlindFronts" / "In-unit blind front.txt");
    EXPECT_EQ(2, Run([&](ui::Session& s, Dialog& d) {
        s.select(Dialog::kPresetPopup, "In-unit blind front");
        EXPECT_EQ(1, s.checked(Page::kInUnit));
        EXPECT_EQ(1, s.checked(Page::kOneDoor));
        s.click(Page::kTwoDoors);
        EXPECT_EQ(0, s.selected(Dialog::kPresetPopup)) << "a change sets 'None'";
        s.set(Page::kGapMiddle, "6");
        d.GetPreset().SaveToFile("Written");
        s.cancel();
    }));
    EXPECT_EQ(1, Run([&](ui::Session& s, Dialog&) {
        s.select(Dialog::kPresetPopup, "Written");
        EXPECT_EQ(1, s.checked(Page::kInUnit));
        EXPECT_EQ(1, s.checked(Page::kTwoDoors));
        s.ok();
    }));
    EXPECT_EQ('z', node->BlindFront().GetTypeCode());
    EXPECT_EQ(2, node->BlindFront().GetState());
    EXPECT_EQ(6, node->BlindFront().GetGap(4));
    EXPECT_EQ(2, node->BlindFront().GetGap(2));
}

TEST_F(BlindFrontDialogTest, TheDocumentPresetLoadsTheDefaultFavoriteAndLocksThePopup)
{
    WriteFileBytes(Resources() / "Favorites" / "BlindFront.txt", "Oben:7\r\nAnzahlTueren:1\r\nTuerenTyp:122\r\n");
    DocumentPrefData defaults;
    defaults.CreateInDocument();
    ASSERT_TRUE(DocumentPrefData::ExistsInDocument());
    defaults.SetSwitch(DocumentPrefData::kBlindFronts, true);
    defaults.SetName(DocumentPrefData::kBlindFronts, "Default Favorite");
    defaults.Save();
    node->SetUsesDocumentDefaults(true);
    EXPECT_EQ(1, Run([&](ui::Session& s, Dialog& d) {
        EXPECT_EQ(1, s.checked(Dialog::kUseDocumentPreset));
        EXPECT_EQ(TXString("Default Favorite"), s.text(Dialog::kPresetPopup));
        EXPECT_FALSE(s.enabled(Dialog::kPresetPopup));
        EXPECT_FALSE(s.enabled(Dialog::kSavePreset));
        EXPECT_FALSE(s.enabled(Page::kGapTop)) << "the page fixes its design";
        EXPECT_EQ(1, s.checked(Page::kInUnit));
        d.SetModified(true);
        d.UpdateControls();
        EXPECT_FALSE(s.visible(ui::IDCANCEL)) << "a modified flag hides Cancel";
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
    fUi->driver().expect("FrontEditDialogLW", [&](ui::Session& s) {
        s.tab(FrontEditDialogLW::kTabs, FrontEditDialogLW::kPageFront);
        fEditor->GetController().SelectSegment(node, -1);
        fEditor->OnSegmentSelected(node, -1);
        fUi->driver().expect("BlindFrontDialog", [&](ui::Session& blind) {
            blind.click(Page::kSecondClips);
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
    WriteFileBytes(Resources() / "Favorites" / "BlindFronts" / "No frame.txt",
                   "Oben:3\r\nAnzahlTueren:1\r\nTuerenTyp:97\r\n");
    EXPECT_EQ(1, Run([&](ui::Session& s, Dialog&) {
        s.select(Dialog::kPresetPopup, "No frame");
        EXPECT_EQ(TXString("3"), s.text(Page::kGapTop)) << "the preset is loaded";
        s.ok();
    }));
    EXPECT_EQ(0, node->BlindFront().GetKind());
}

TEST_F(BlindFrontDialogTest, APresetsFrontTypeLoadsAsEveryFrontPageReadsIt)
{
    for (const PresetFrontKind& c : PresetFrontKinds())
        for (const char* framed : {"Rahmen:0\r\n", "Rahmen:1\r\n"}) {
            const std::string text = std::string(c.usePIO) + framed + "FrontType:" + std::to_string(c.stored) + "\r\n";
            WriteFileBytes(Resources() / "Favorites" / "BlindFronts" / "Kind.txt", text);
            EXPECT_EQ(1, Run([&](ui::Session& s, Dialog& d) {
                s.select(Dialog::kPresetPopup, "Kind");
                auto* page = dynamic_cast<Page*>(d.GetTab(Dialog::kPageFront));
                ASSERT_NE(nullptr, page);
                EXPECT_EQ(c.kind, page->GetFrontType()) << text;
                s.ok();
            }));
            // A framed front stays framed on OK.
            if (c.kind == 1 || c.kind == 2) {
                EXPECT_TRUE(node->BlindFront().IsKindOneOrTwo()) << text;
            }
        }
}

// The Handle page of a blind front: the first part's side edges of a blind front in two parts are its
// inner (left) and outer (right) edge; one part keeps the plain types. The page's preset reads back.
TEST_F(BlindFrontDialogTest, TheHandlePageStoresInnerAndOuterTypesForTwoParts)
{
    SymbolTreeView::SetHandleReader(&ReadHandleSymbolForTree);
    HandleSymbol("Bar", kHandlePartType, 128, 30, 10);
    struct Case {
        int state, index, stored;
    };
    for (const Case c : {Case{2, 3, 13}, {2, 0, 9}, {2, 7, 10}, {1, 3, 4}, {1, 0, 0}}) {
        FrontElement& e = node->GetBlindFront();
        e.SetState(int16_t(c.state));
        e.SetHandleName("Bar");
        e.SetHandleCount(0);
        EXPECT_EQ(1, Run([&](ui::Session& s, Dialog&) {
            s.tab(Dialog::kTabs, Dialog::kPageHandle);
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
            LWFileWriter writer(path);
            page.WritePreferences(writer);
        }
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
    for (int kind : {0, 1, 2, 3}) {
        node->GetBlindFront().SetKind(kind);
        EXPECT_EQ(2, Run([&](ui::Session& s, Dialog& d) {
            EXPECT_EQ(kind, d.GetFrameTabKind());
            GriffPreviewHelper& list = d.GetHandleTab()->GetPreview();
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
    blind.SetThickness(22);
    blind.SetChamferBit(2, true);
    blind.SetFrontChamfer(0, 3);  // top width
    const std::filesystem::path doors = Resources() / "Favorites" / "Doors";
    std::filesystem::create_directories(doors);
    const TXString written = NativePath::FromNative((doors / "From blind.txt").string());
    EXPECT_EQ(2, Run([&](ui::Session& s, Dialog& d) {
        LWFileWriter writer(written);
        d.GetTab(Dialog::kPagePanel)->WritePreferences(writer);
        s.cancel();
    }));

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
    const std::filesystem::path blinds = Resources() / "Favorites" / "BlindFronts";
    std::filesystem::create_directories(blinds);
    const TXString back = NativePath::FromNative((blinds / "From door.txt").string());
    {
        OneDoorDialogNew again(nullptr, nullptr, &copy, node, unit.get());
        fUi->driver().expect("OneDoorDialogNew", [&](ui::Session& s) {
            LWFileWriter writer(back);
            again.GetTab(OneDoorDialogNew::kPagePanel)->WritePreferences(writer);
            s.cancel();
        });
        again.DoModal();
    }
    node->GetDoor().SetState(0);
    EXPECT_EQ(1, Run([&](ui::Session& s, Dialog&) {
        s.select(Dialog::kPresetPopup, "From door");
        s.ok();
    }));
    EXPECT_EQ(25, node->BlindFront().GetThickness());
}

}  // namespace
