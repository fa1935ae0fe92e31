#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "FrontTreeFixture.h"
#include "HandleSymbolFixture.h"
#include "HandleTreeFolders.h"
#include "PresetFrontKinds.h"
#include "core/files/FolderFiles.h"
#include "core/files/FileOperations.h"
#include "core/files/LWFileReader.h"
#include "sdk/NativePath.h"
#include "hostobjects/records/FittingRecord.h"
#include "geometry/Extended2DPoly.h"
#include "database/tables/SQLiteDB.h"
#include "ui/Driver.h"
#include "ui/UserInterface.h"
#include "ui/TGSDialog.h"
#include "dialogs/SymbolTreeView.h"
#include "fronts/builders/HandlePartRecords.h"
#include "fronts/builders/HandleSymbols.h"
#include "unitdialogs/frontpanels/CDrawerDialog.h"
#include "unitdialogs/frontpanels/CDrawerHandleTab.h"
#include "unitdialogs/frontpanels/FrontPanelTabs.h"
#include "unitdialogs/frontpanels/CDrawerFrontTab.h"
#include "unitdialogs/frontpanels/CDrawerZukaufteileTab.h"

namespace {

using Page = CDrawerFrontTab;
using BoughtIn = CDrawerZukaufteileTab;
using Dialog = CDrawerDialog;

class DrawerDialogTest : public FrontTreeFixture {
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
        drawer = Model()->GetRootNode()->GetFirstChild();
        FrontElement& e = drawer->GetDrawer();
        e.SetState(1);
        e.SetKind(0);
        e.SetTypeCode('a');
        e.SetGapsAll(2, 2, 2, 2, 7);
    }
    void TearDown() override
    {
        for (const std::string& failure : fUi->driver().Finish())
            ADD_FAILURE() << failure;
        fUi.reset();
        FrontTreeFixture::TearDown();
    }
    int Run(const std::function<void(ui::Session&)>& drive, const char* presetName = nullptr)
    {
        fUi->driver().expect(presetName ? "CDrawerDialogDocPref" : "CDrawerDialog",
                             [&](ui::Session& s) { drive(s); });
        std::unique_ptr<Dialog> dialog;
        if (presetName)
            dialog = std::make_unique<CDrawerDialogDocPref>(nullptr, nullptr, TXString(presetName), unit.get(), drawer);
        else
            dialog = std::make_unique<Dialog>(nullptr, nullptr, unit.get(), drawer);
        current = dialog.get();
        return int(dialog->DoModal());
    }
    static TXString Len(double v) { return TGSDialog::FormatLength(v); }

    Extended2DPoly outline;
    std::unique_ptr<ui::UserInterface> fUi;
    FrontNode* drawer = nullptr;
    Dialog* current = nullptr;
};

TEST(DrawerFrontPage, PresetFrontTypes)
{
    struct Case {
        bool usePIO;
        int stored, type;
    };
    for (const Case& c : {Case{false, 2, 1}, Case{false, 0, 1}, Case{true, 110, 1}, Case{true, 106, 2},
                          Case{true, 3, 3}, Case{true, 0, 0}, Case{true, 77, 0}})
        EXPECT_EQ(c.type, Page::FrontTypeOfPreset(c.usePIO, c.stored)) << c.usePIO << " " << c.stored;
}

TEST_F(DrawerDialogTest, APresetsFrontTypeLoadsAsEveryFrontPageReadsIt)
{
    const std::filesystem::path file = userDir() / "Kind.txt";
    for (const PresetFrontKind& c : PresetFrontKinds())
        for (const char* framed : {"Rahmen:0\r\n", "Rahmen:1\r\n"}) {
            const std::string text = std::string(c.usePIO) + framed + "FrontType:" + std::to_string(c.stored) + "\r\n";
            WriteFileBytes(file, text);
            LWFileReader reader(NativePath::FromNative(file.string()));
            DrawerFrontValues values;
            values.Read(reader);
            EXPECT_EQ(c.kind, values.frontType) << text;
            EXPECT_EQ(c.kind == 1, values.classicFrame) << text;
        }
}

TEST(DrawerBoughtInPage, CatalogueLengthsThatAreNoNumberFitNothing)
{
    double v = -1;
    EXPECT_FALSE(BoughtIn::ReadCatalogueLength(TXString(""), v));
    EXPECT_FALSE(BoughtIn::ReadCatalogueLength(TXString("wide"), v));
    EXPECT_FALSE(BoughtIn::ReadCatalogueLength(TXString(" -"), v));
    EXPECT_EQ(-1, v) << "no value taken";
}

// The manual button and F1 each open the manual.
TEST_F(DrawerDialogTest, TheManualButtonAndF1OpenTheManual)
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

TEST_F(DrawerDialogTest, SizesGapsAndCancelKeepsTheElement)
{
    ASSERT_NE(nullptr, drawer);
    const FrontElement before = drawer->Drawer();
    EXPECT_EQ(2, Run([&](ui::Session& s) {
        s.set(Page::kGapTop, "5");
        s.click(Page::kInUnit);
        s.cancel();
    }));
    EXPECT_EQ(before.GetTypeCode(), drawer->Drawer().GetTypeCode());
    EXPECT_EQ(before.GetGap(2), drawer->Drawer().GetGap(2));

    // Sides of 19 and 17, boards of 16 and 13: the inside width loses the sides, the height the boards.
    drawer->SetFirstSideDimension(19);
    drawer->SetSecondSideDimension(17);
    drawer->SetUpperBoardDimension(16);
    drawer->SetLowerBoardDimension(13);
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        EXPECT_EQ(Len(300), s.text(Dialog::kOverallWidth));
        EXPECT_EQ(Len(720), s.text(Dialog::kOverallHeight));
        EXPECT_EQ(Len(560), s.text(Dialog::kOverallDepth));
        EXPECT_EQ(Len(264), s.text(Dialog::kInsideWidth));
        EXPECT_EQ(Len(691), s.text(Dialog::kInsideHeight));
        s.set(Page::kGapTop, "3");
        s.click(Page::kInUnit);
        s.ok();
    }));
    EXPECT_EQ('z', drawer->Drawer().GetTypeCode());
    EXPECT_EQ(3, drawer->Drawer().GetGap(2));
    EXPECT_EQ(7, drawer->Drawer().GetGap(4)) << "gap 4 is not the front's";
}

TEST_F(DrawerDialogTest, WithoutDoublePanelIsOpeningTypeOAndDisablesTheMounting)
{
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        s.click(Page::kWithoutDouble);
        EXPECT_FALSE(s.enabled(Page::kFaceMounted));
        EXPECT_FALSE(s.enabled(Page::kFramed));
        EXPECT_EQ(1, s.checked(Page::kInUnit));
        s.ok();
    }));
    EXPECT_EQ('o', drawer->Drawer().GetTypeCode());
}

TEST_F(DrawerDialogTest, MitreAsksTheCarcassAndNoKeepsTheMounting)
{
    // The report of the catalogue's import comes before the answers lined up here.
    SQLiteDB::Instance();
    fUi->driver().expectAlert(2);
    fUi->driver().expectAlert(1);
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        s.click(Page::kMitred);
        EXPECT_EQ(1, s.checked(Page::kFaceMounted)) << "no keeps the mounting";
        s.click(Page::kMitred);
        EXPECT_EQ(1, s.checked(Page::kFlush));
        s.ok();
    }));
    EXPECT_EQ('g', drawer->Drawer().GetTypeCode());
    EXPECT_TRUE(unit->AllCornersOfKind('G'));
    EXPECT_EQ(0, drawer->Drawer().GetGap(0));
}

TEST_F(DrawerDialogTest, OwnGapsDisableTheGapsAndLociStoresKindThree)
{
    Model()->GetRootNode()->SetFrontDimensionFlag(true);
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        EXPECT_FALSE(s.enabled(Page::kGapTop));
        s.check(Dialog::kLoci, 1);
        s.ok();
    }));
    EXPECT_EQ(3, drawer->Drawer().GetKind());
}

TEST_F(DrawerDialogTest, NoMitreWithAModernFrameOrAFaceFrame)
{
    drawer->GetDrawer().SetKind(2);
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        EXPECT_EQ(1, s.checked(Page::kFramed));
        EXPECT_FALSE(s.enabled(Page::kMitred)) << "a modern frame";
        s.ok();
    }));
    // The frame page stores the modern frame: its sections give the members, the widths are fixed.
    EXPECT_EQ(2, drawer->Drawer().GetKind());
    EXPECT_EQ(40.0, drawer->Drawer().GetFrameValueA());
    EXPECT_EQ(40.0, drawer->Drawer().GetFrameValueB());
    drawer->GetDrawer().SetFrameValueA(70);
    drawer->GetDrawer().SetKind(0);
    unit->SetFaceFrameKind('A');
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        EXPECT_FALSE(s.enabled(Page::kMitred)) << "a face frame";
        s.ok();
    }));
    EXPECT_EQ(70, drawer->Drawer().GetFrameValueA()) << "an unframed drawer is not written by the frame page";
}

// On a face frame a face-mounted front that covers the frame overlaps it: the gap group says so, and says
// "Gap" again as soon as the front is mounted in the unit.
TEST_F(DrawerDialogTest, TheGapGroupSaysOverlapWhileTheFrontCoversTheFaceFrame)
{
    unit->SetFaceFrameKind('A');
    drawer->SetFaceFrameFlag(true);
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        EXPECT_EQ("Overlap", s.text(Page::kGapGroup).bytes());
        s.click(Page::kInUnit);
        EXPECT_EQ("Gap", s.text(Page::kGapGroup).bytes());
        s.click(Page::kFaceMounted);
        EXPECT_EQ("Overlap", s.text(Page::kGapGroup).bytes());
        s.ok();
    }));
}

// A box page that reports an input error until told otherwise.
class ErrorBoxDialog : public CDrawerDialog {
public:
    using CDrawerDialog::CDrawerDialog;
    struct Box : CDrawerEmptyTab {
        using CDrawerEmptyTab::CDrawerEmptyTab;
        bool HasInputError() override { return error; }
        bool error = true;
    };
    CDrawerDialogTab* CreateBoxTab() override { return box = new Box(kPageTemplates[kPageBox], this, GetNode()); }
    Box* box = nullptr;
};

TEST_F(DrawerDialogTest, ABoxInputErrorKeepsTheDialogOnTheBoxPage)
{
    fUi->driver().expect("ErrorBoxDialog", [&](ui::Session& s) {
        s.set(Page::kGapTop, "6");
        s.ok();
        EXPECT_EQ(Dialog::kPageBox, s.selected(Dialog::kTabs)) << "the box page comes forward";
        EXPECT_EQ(2, drawer->Drawer().GetGap(2)) << "nothing stored";
        s.cancel();
    });
    ErrorBoxDialog dialog(nullptr, nullptr, unit.get(), drawer);
    EXPECT_EQ(2, int(dialog.DoModal()));
}

// The drawer below a door, with the sample catalogue's bought-in boxes (562 wide, one 600 wide, one for
// fronts without double panel only).
class DrawerBoughtInTest : public DrawerDialogTest {
protected:
    void SetUp() override
    {
        DrawerDialogTest::SetUp();
        // The catalogue's tables come from the sample installation's Fittings.
        std::filesystem::copy(SourceDir() / "data/lindwerk", programDir() / "lindwerk",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        unit->SetFrontCode(TXString("H mm rm [1 'a'] 200 (S as ) : RW [2 'b'] 400 (T ba 3 NDP 2 )"), false);
        Extended2DPoly copy = outline;
        EXPECT_TRUE(Model()->LayoutFront(unit.get(), &copy, 0));
        drawer = Model()->GetRootNode()->GetFirstChild();
        drawer->GetDrawer().SetTypeCode('a');
    }
    static std::string Rows(ui::Session& s)
    {
        std::string rows;
        if (ui::Window* list = s.control(BoughtIn::kList))
            for (const ui::ListRow& row : list->rows)
                rows += (rows.empty() ? "" : "|") + (row.cells.empty() ? std::string() : row.cells[0].text.bytes());
        return rows;
    }
};

TEST_F(DrawerBoughtInTest, TheListFitsTheOpeningAndFollowsTheFilters)
{
    ASSERT_NE(nullptr, drawer);
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        s.tab(Dialog::kTabs, Dialog::kPageBoughtIn);
        s.check(BoughtIn::kBoxBoughtIn, 1);
        EXPECT_EQ(1, s.checked(BoughtIn::kExact));
        EXPECT_EQ("BP-DB150|BP-DB150P", Rows(s)) << "exact size hides the wider box, column 11 the frontless one";
        s.check(BoughtIn::kExact, 0);
        EXPECT_EQ("BP-DB150|BP-DB150W|BP-DB150P", Rows(s));
        s.select(BoughtIn::kCushioning, TXString("Push to open"));
        EXPECT_EQ("BP-DB150P", Rows(s));
        // A supplier resets the five filters and offers only its own rows' values.
        s.select(BoughtIn::kSupplier, TXString("Nordbeschlag"));
        EXPECT_EQ(TXString("All"), s.text(BoughtIn::kCushioning));
        EXPECT_EQ("BP-DB150|BP-DB150W", Rows(s));
        s.select(BoughtIn::kSupplier, TXString("All"));
        s.tab(Dialog::kTabs, Dialog::kPageFront);
        s.click(Page::kWithoutDouble);
        s.tab(Dialog::kTabs, Dialog::kPageBoughtIn);
        EXPECT_NE(std::string::npos, Rows(s).find("BP-DB150O")) << "listed for a front without double panel";
        s.tab(Dialog::kTabs, Dialog::kPageFront);
        s.click(Page::kWithDouble);
        s.tab(Dialog::kTabs, Dialog::kPageBoughtIn);
        // A row with a preset loads it into the other pages; the row stays taken.
        s.select(BoughtIn::kList, 0);
        EXPECT_EQ(TXString("BP-DB150"), s.text(BoughtIn::kBoxArticle));
        EXPECT_EQ(TXString("Drawer box 562 soft close"), s.text(BoughtIn::kBoxDescription));
        EXPECT_EQ(Len(350), s.text(Page::kOpeningLength));
        s.ok();
    }));
    EXPECT_STREQ("BP-DB150", drawer->GetDrawerText2());
    EXPECT_EQ(350, drawer->Drawer().GetDrawerOpening());
}

TEST_F(DrawerBoughtInTest, TheBoxIsStoredWithItsArticleCutAndItsRunnerIsNotListed)
{
    ASSERT_NE(nullptr, drawer);
    drawer->SetDrawerP(1, 1);
    drawer->SetDrawerText1("PANEL-1");
    const std::string longArticle(80, 'A');
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        s.tab(Dialog::kTabs, Dialog::kPageBoughtIn);
        s.check(BoughtIn::kBoxBoughtIn, 1);
        EXPECT_TRUE(s.enabled(BoughtIn::kBoxArticle));
        s.set(BoughtIn::kBoxArticle, longArticle.c_str());
        s.ok();
    }));
    EXPECT_EQ(1, drawer->GetDrawerP(2));
    EXPECT_EQ(0, drawer->GetDrawerP(3)) << "no runner, nothing included";
    EXPECT_EQ(63u, std::string(drawer->GetDrawerText2()).size());
    EXPECT_EQ(1, drawer->GetDrawerP(1)) << "the hidden double panel keeps its flag";
    EXPECT_STREQ("PANEL-1", drawer->GetDrawerText1());

    // A runner the catalogue does not know: the box includes it whatever was stored, and it is no part
    // of its own once the box is stored with it.
    FittingRecord runner = Record(kCodeDRWZ, drawer->GetId(), ' ', 1);
    runner.SetArticleId(TXString("SL-999"));
    runner.SetListed(true);
    Fittings().Add(runner);
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        s.tab(Dialog::kTabs, Dialog::kPageBoughtIn);
        EXPECT_EQ(1, s.checked(BoughtIn::kWithRunner));
        EXPECT_TRUE(s.visible(BoughtIn::kWithRunner));
        EXPECT_TRUE(s.enabled(BoughtIn::kWithRunner)) << "the article is no row of the list";
        const std::string text = s.text(BoughtIn::kRunnerText).bytes();
        EXPECT_EQ(0u, text.find("Bought-in Drawer includes sliders.")) << text;
        EXPECT_NE(std::string::npos, text.find("Drilling pattern could not be found")) << text;
        s.ok();
    }));
    EXPECT_EQ(1, drawer->GetDrawerP(3));
    EXPECT_FALSE(Fittings().FindNth(kCodeDRWZ, drawer->GetId(), 0, FittingList::kAnySide)->IsListed());
}

TEST_F(DrawerDialogTest, TheDocumentDefaultsVariantHidesTheSizesAndWritesItsPresetFile)
{
    const double gap = drawer->Drawer().GetGap(2);
    EXPECT_EQ(1, Run(
                     [&](ui::Session& s) {
                         EXPECT_FALSE(s.visible(Dialog::kOverallWidth));
                         EXPECT_FALSE(s.visible(Dialog::kInsideLabel));
                         EXPECT_FALSE(s.visible(Page::kOpeningLength));
                         EXPECT_EQ(TXString("Save"), s.text(ui::IDOK));
                         s.set(Page::kGapTop, "3");
                         s.ok();
                     },
                     "Default Favorite"));
    LWDefaultsReader reader(TXString("Drawer.txt"), false);
    ASSERT_TRUE(reader.IsLoaded());
    EXPECT_EQ(3, reader.GetDimension("LuftOben"));
    EXPECT_EQ(gap, drawer->Drawer().GetGap(2)) << "the node is not written";
}

// A preset that lacks the frame key leaves the drawer front as the page has it.
TEST_F(DrawerDialogTest, APresetWithoutTheFrameKeyKeepsTheFlushFront)
{
    WriteFileBytes(Resources() / "Favorites" / "Drawers" / "No frame.txt", "SchubladenTyp:a\r\nLuftOben:3\r\n");
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        s.select(Dialog::kPresetPopup, "No frame");
        EXPECT_EQ(Len(3), s.text(Page::kGapTop)) << "the preset is loaded";
        EXPECT_EQ(1, s.checked(Page::kFlush));
        s.ok();
    }));
    EXPECT_EQ(0, drawer->Drawer().GetKind());
}

// A folder of handles in the Handle page's tree shows whether it is open.
TEST_F(DrawerDialogTest, TheHandleTreesFolderShowsWhetherItIsOpen)
{
    SymbolTreeView::SetHandleReader(&ReadHandleSymbolForTree);
    HandleSymbol("Knob", kHandlePartType, 30, 10, 28, Host().Resources().CreateSymbolFolder("Knobs", nullptr));
    drawer->GetDoor().SetState(0);
    Run([&](ui::Session& s) {
        s.tab(Dialog::kTabs, Dialog::kPageHandle);
        CDrawerHandleTab& page = *current->GetHandleTab();
        ExpectTheFirstFolderShowsWhetherItIsOpen(s, page, CDrawerHandleTab::kTree, page.GetPreview().GetSymbolList(),
                                                 "Knobs");
        s.cancel();
    });
    SymbolTreeView::SetHandleReader(nullptr);
}

// The drawer's Handle page with knobs: two handles at most, the second takes over from the first, the
// only one clicked off goes to the centre; a strip takes a whole edge.
TEST_F(DrawerDialogTest, TheHandlePagePlacesTwoHandlesAndAStrip)
{
    using Handles = CDrawerHandleTab;
    SymbolTreeView::SetHandleReader(&ReadHandleSymbolForTree);
    HandleSymbol("Knob", kHandlePartType, 30, 10, 28);
    HandleSymbol("Strip", kHandleStripPartType, 2500, 30, 0);
    drawer->GetDoor().SetState(0);  // a drawer alone in its segment
    drawer->GetDrawer().SetHandleName("Knob");
    const auto hotSpot = [](int index) { return kDrawerHotSpots[size_t(index)]; };
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        s.tab(Dialog::kTabs, Dialog::kPageHandle);
        Handles& page = *current->GetHandleTab();
        s.click(hotSpot(0));
        s.click(hotSpot(4));
        s.click(hotSpot(8));
        EXPECT_EQ(0, page.GetFirst().GetSelectedIndex());
        EXPECT_EQ(4, page.GetSecond().GetSelectedIndex());
        EXPECT_FALSE(page.GetFirst().IsPositionChosen(8)) << "a third position places nothing";
        EXPECT_FALSE(page.GetSecond().IsPositionChosen(8));
        s.click(hotSpot(0));
        EXPECT_EQ(4, page.GetFirst().GetSelectedIndex()) << "the second became the first";
        EXPECT_FALSE(page.GetSecond().HasSelection());
        s.click(hotSpot(4));
        EXPECT_EQ(8, page.GetFirst().GetSelectedIndex()) << "the only handle goes to the centre";
        s.click(hotSpot(2));
        s.ok();
    }));
    const FrontElement& e = drawer->Drawer();
    EXPECT_EQ(2, e.GetHandleCount());
    EXPECT_EQ(6, e.GetHandlePositionType(0, 0, false, false));
    EXPECT_EQ(3, e.GetHandlePositionType(1, 0, false, false)) << "slot 1: top right";
    EXPECT_EQ(e.GetHandleHorizontalOffset(0), e.GetHandleHorizontalOffset(1));

    drawer->GetDrawer().SetHandleName("Strip");
    EXPECT_EQ(2, Run([&](ui::Session& s) {
        s.tab(Dialog::kTabs, Dialog::kPageHandle);
        Handles& page = *current->GetHandleTab();
        ASSERT_TRUE(page.GetFirst().IsStripMode());
        page.GetFirst().ClearAll();
        s.click(hotSpot(8));
        EXPECT_FALSE(page.GetFirst().HasSelection()) << "no strip in the centre";
        s.click(hotSpot(0));
        for (int i : {0, 1, 2})
            EXPECT_EQ(4, page.GetFirst().GetPosition(i)->GetState()) << i;
        s.click(hotSpot(1));
        EXPECT_FALSE(page.GetFirst().HasSelection()) << "the edge's middle turns it off";
        s.cancel();
    }));
    SymbolTreeView::SetHandleReader(nullptr);
}

// The handle positions go round the drawer front's picture from its top left corner, clockwise, the
// centre last: each position is the hot spot standing at its place on the page.
TEST_F(DrawerDialogTest, EachHandlePositionIsTheHotSpotAtItsPlaceOnThePicture)
{
    EXPECT_EQ(2, Run([&](ui::Session& s) {
        s.tab(Dialog::kTabs, Dialog::kPageHandle);
        const ui::Window* centre = s.control(kDrawerHotSpots[8]);
        ASSERT_NE(nullptr, centre);
        // Where the spot's middle lies: -1 before the centre spot, 0 over it, 1 after it.
        const auto place = [](int low, int high, int centreLow, int centreHigh) {
            const int middle = (low + high) / 2;
            return middle < centreLow ? -1 : middle > centreHigh ? 1 : 0;
        };
        const int columns[9] = {-1, 0, 1, 1, 1, 0, -1, -1, 0}, rows[9] = {-1, -1, -1, 0, 1, 1, 1, 0, 0};
        for (int i = 0; i < 9; ++i) {
            const ui::Window* spot = s.control(kDrawerHotSpots[size_t(i)]);
            ASSERT_NE(nullptr, spot) << i;
            const ui::Rect& r = spot->rect;
            EXPECT_EQ(columns[i], place(r.left, r.right, centre->rect.left, centre->rect.right)) << i;
            EXPECT_EQ(rows[i], place(r.top, r.bottom, centre->rect.top, centre->rect.bottom)) << i;
        }
        s.cancel();
    }));
}

// The Double page stores the panel of a plain drawer and nothing of a framed one.
TEST_F(DrawerDialogTest, ThePanelPageStoresNothingForAFrameConstruction)
{
    for (int kind : {1, 0}) {
        FrontElement& e = drawer->GetDrawer();
        e.SetKind(kind);
        e.SetThickness(19);
        e.SetChamferCode(0);
        EXPECT_EQ(1, Run([&](ui::Session& s) {
            auto* page = dynamic_cast<CDrawerPanelTab*>(current->GetTab(Dialog::kPagePanel));
            ASSERT_NE(nullptr, page);
            page->GetFrontFace().SetSwitch(FasenHelper::kTop, true);
            page->SetItemText(FrontPanelPage::kDrawerLayout.thickness, TXString("16"));
            s.ok();
        }));
        EXPECT_EQ(kind ? 19 : 16, drawer->Drawer().GetThickness()) << kind;
        EXPECT_EQ(kind == 0, drawer->Drawer().HasChamferBit(2)) << kind;
    }
}

// The handle page asks the frame kind before the front page has read its controls: it comes from the
// element from the start, and only a framed front keeps strips out of the handle list.
TEST_F(DrawerDialogTest, TheHandlePageTakesTheElementsFrameKindWhenOpenedFirst)
{
    for (int kind : {0, 1, 2, 3}) {
        drawer->GetDrawer().SetKind(kind);
        EXPECT_EQ(2, Run([&](ui::Session& s) {
            EXPECT_EQ(kind, current->GetFrameTabKind());
            EXPECT_EQ(kind == 1 || kind == 2, current->GetHandleTab()->GetPreview().GetSymbolList().GetFlag()) << kind;
            s.cancel();
        }));
    }
}

}  // namespace
