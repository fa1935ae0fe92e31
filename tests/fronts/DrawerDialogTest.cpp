/*
 * Drives the drawer dialog and its pages through scripted user sessions, then checks what lands in
 * the drawer's node. A test prepares the node, hands a script to Run, and Run queues that script
 * with the interface driver before it opens the dialog modally. The script clicks, types and reads
 * controls while the dialog is up, and has to end it with OK or Cancel. What OK stored, or Cancel
 * left alone, is read from the same node afterwards. The unit, its laid-out front tree and the
 * fake interface are shared through the fixture, so a test with several runs carries the element's
 * state from one run to the next.
 */
#include <gtest/gtest.h>

#include "TabbedLayout.h"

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

// Gives a test one drawer in a laid-out unit 600 wide, 720 high and 560 deep, plus an interface
// whose dialogs are answered by scripts. The drawer takes 300 of the width, which is the overall
// width the dialog shows for it.
class DrawerDialogTest : public FrontTreeFixture {
protected:
    // The order matters: the base fixture supplies the host and the unit, the interface has to be
    // installed on that host before a dialog can be scripted, and the drawer can be fetched once
    // the front has been laid out.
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
        // LayoutFront takes the outline by a non-const pointer, so it gets a copy. The member
        // stays as stored here and can serve a second layout, as the bought-in fixture below does.
        Extended2DPoly copy = outline;
        EXPECT_TRUE(Model()->LayoutFront(unit.get(), &copy, 0));
        // The node belongs to the model's tree and is merely pointed at. Whoever lays the front
        // out again has to fetch it again.
        drawer = Model()->GetRootNode()->GetFirstChild();
        FrontElement& e = drawer->GetDrawer();
        e.SetState(1);
        e.SetKind(0);
        // Type code 'a' opens the Front page with the face-mounted button checked. Tests below see
        // it turn into 'z' for a front in the unit, 'o' for one without double panel and 'g' for a
        // mitred one.
        e.SetTypeCode('a');
        // The first four values are the left, right, top and bottom gaps, so GetGap(2) is the top
        // gap that the kGapTop field edits. The fifth value, 7, has no field among the front's
        // gaps and must survive a store.
        e.SetGapsAll(2, 2, 2, 2, 7);
        // Its box runs on a side runner, without which OK is refused.
        GiveRunner(*drawer);
    }
    // Finish hands back what went wrong with the scripts as texts, and each one becomes a failure
    // of the running test. The interface is then released before the base fixture takes its own
    // things down, the reverse of the order in SetUp.
    void TearDown() override
    {
        for (const std::string& failure : fUi->driver().Finish())
            ADD_FAILURE() << failure;
        fUi.reset();
        FrontTreeFixture::TearDown();
    }
    // Opens the dialog on the fixture's unit and drawer, lets the script drive it and returns the
    // modal result, 1 for OK and 2 for Cancel. With a preset name it opens the document defaults
    // variant instead of the plain dialog.
    int Run(const std::function<void(ui::Session&)>& drive, const char* presetName = nullptr)
    {
        // The expectation carries the class name of the dialog built below, so both choices on
        // presetName must agree. It has to be queued before DoModal, which does not return until
        // the script has closed the dialog. Capturing the script by reference is enough, because
        // it runs within this call.
        fUi->driver().expect(presetName ? "CDrawerDialogDocPref" : "CDrawerDialog",
                             [&](ui::Session& s) { drive(s); });
        std::unique_ptr<Dialog> dialog;
        if (presetName)
            dialog = std::make_unique<CDrawerDialogDocPref>(nullptr, nullptr, TXString(presetName), unit.get(), drawer);
        else
            dialog = std::make_unique<Dialog>(nullptr, nullptr, unit.get(), drawer);
        // Lets a script reach page objects that the session alone does not give. The dialog is
        // destroyed when Run returns, so the pointer is good inside the script and must not be
        // used after it.
        current = dialog.get();
        return int(dialog->DoModal());
    }
    // Formats an expected length with the dialog's own function, so the comparisons do not depend
    // on how a length is written.
    static TXString Len(double v) { return TGSDialog::FormatLength(v); }

    Extended2DPoly outline;
    std::unique_ptr<ui::UserInterface> fUi;
    FrontNode* drawer = nullptr;
    Dialog* current = nullptr;
};

TEST(DrawerFrontPage, PresetFrontTypes)
{
    // The same stored number means different things depending on the flag. Without it 2 and 0 both
    // give type 1. With it 110 gives 1, 106 gives 2 and 3 stays 3, while a number with no meaning
    // of its own, such as 77, falls back to 0 just as 0 does.
    struct Case {
        bool usePIO;
        int stored, type;
    };
    for (const Case& c : {Case{false, 2, 1}, Case{false, 0, 1}, Case{true, 110, 1}, Case{true, 106, 2},
                          Case{true, 3, 3}, Case{true, 0, 0}, Case{true, 77, 0}})
        EXPECT_EQ(c.type, Page::FrontTypeOfPreset(c.usePIO, c.stored)) << c.usePIO << " " << c.stored;
}

// Reads each kind of the shared table from a real preset file, once with the Rahmen line at 0 and
// once at 1. Both must give the same kind, so that line does not decide the front type. The
// classic frame flag has to be set for kind 1 and for no other kind.
TEST_F(DrawerDialogTest, APresetsFrontTypeLoadsAsEveryFrontPageReadsIt)
{
    const std::filesystem::path file = userDir() / "Kind.txt";
    for (const PresetFrontKind& c : PresetFrontKinds())
        for (const char* framed : {"Rahmen:0\r\n", "Rahmen:1\r\n"}) {
            // In this table usePIO is text that goes in front of the other lines, not a bool as in
            // the test above. The whole file text doubles as the failure message.
            const std::string text = std::string(c.usePIO) + framed + "FrontType:" + std::to_string(c.stored) + "\r\n";
            WriteFileBytes(file, text);
            LWFileReader reader(NativePath::FromNative(file.string()));
            DrawerFrontValues values;
            values.Read(reader);
            EXPECT_EQ(c.kind, values.frontType) << text;
            EXPECT_EQ(c.kind == 1, values.classicFrame) << text;
        }
}

// Covers an empty text, a word and a lone minus sign. The call must return false and also leave
// the output variable untouched, which the starting value of -1 makes visible across all three
// calls.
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
    // Drops requests recorded earlier, so the count below covers this dialog's alone.
    env().shellRequests.clear();
    Run([](ui::Session& s) {
        s.click(Dialog::kManual);
        s.key(0, ui::VK_F1);
        s.cancel();
    });
    int manuals = 0;
    // Adds 1 for each request that names the manual and 0 for others. The comparison binds tighter
    // than the +=, so it is the result of the test that is added, not the position found.
    for (const std::string& request : env().shellRequests)
        manuals += request.find("VWHelp/Lindwerk/Lindwerk Manual.pdf") != std::string::npos;
    EXPECT_EQ(manuals, 2) << ::testing::PrintToString(env().shellRequests);
}

TEST_F(DrawerDialogTest, SizesGapsAndCancelKeepsTheElement)
{
    ASSERT_NE(nullptr, drawer);
    // A copy by value, not a reference. A reference would follow the node and the comparison after
    // Cancel would hold whatever had been written.
    const FrontElement before = drawer->Drawer();
    // Changes a field and a button, then cancels. Result 2 together with the unchanged type code
    // and top gap shows that the controls do not write to the node while the user works.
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
        // 300 less the sides of 19 and 17 leaves 264.
        EXPECT_EQ(Len(264), s.text(Dialog::kInsideWidth));
        // 720 less the boards of 16 and 13 leaves 691.
        EXPECT_EQ(Len(691), s.text(Dialog::kInsideHeight));
        s.set(Page::kGapTop, "3");
        s.click(Page::kInUnit);
        s.ok();
    }));
    EXPECT_EQ('z', drawer->Drawer().GetTypeCode());
    EXPECT_EQ(3, drawer->Drawer().GetGap(2));
    EXPECT_EQ(7, drawer->Drawer().GetGap(4)) << "gap 4 is not the front's";
}

// Choosing a front without double panel leaves no mounting to pick, so the buttons for it are
// disabled and the in-unit one shows as checked. The stored code must be 'o' all the same, not the
// 'z' which that button gives when it is clicked itself.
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
    // Answers are used up in the order they are queued. The 2 says no to the first click on the
    // mitred button and the 1 says yes to the second, so an alert coming in between would shift
    // them and both clicks would go wrong.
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
    // Saying yes reaches beyond the drawer: the unit's corners are changed to 'G' as well. The
    // drawer's gap 0, which SetUp made 2, becomes 0 with it.
    EXPECT_TRUE(unit->AllCornersOfKind('G'));
    EXPECT_EQ(0, drawer->Drawer().GetGap(0));
}

TEST_F(DrawerDialogTest, OwnGapsDisableTheGapsAndLociStoresKindThree)
{
    // The flag sits on the root node, not on the drawer, and the drawer's page still has to lock
    // its gap fields because of it.
    Model()->GetRootNode()->SetFrontDimensionFlag(true);
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        EXPECT_FALSE(s.enabled(Page::kGapTop));
        s.check(Dialog::kLoci, 1);
        s.ok();
    }));
    // Kind 3 comes from the 3D-Loci checkbox of the dialog itself and not from a page, so OK has
    // to store it along with the pages' values.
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
    // A value unlike the 40 stored above, set while the kind goes back to 0. If the frame page
    // still wrote on an unframed drawer, the 70 would be gone after the next OK.
    drawer->GetDrawer().SetFrameValueA(70);
    drawer->GetDrawer().SetKind(0);
    // The second reason to refuse a mitre, tested alone: the kind is back at 0, so the disabled
    // button can no longer come from the modern frame.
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
    // The face frame is set on the unit and flagged on the drawer node too. The type code is still
    // the 'a' from SetUp, so the dialog opens with the front face-mounted.
    unit->SetFaceFrameKind('A');
    drawer->SetFaceFrameFlag(true);
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        // Read before any click, so the caption has to be right from loading alone. The two clicks
        // that follow check that it is also renewed while the dialog is open, in both directions.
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
    // Stands in for the box page, so that an input error can be had without knowing what the real
    // page would object to.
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
    // Queued by hand, because Run builds its own dialog classes and could not open this one. The
    // name must again be that of the class constructed below.
    fUi->driver().expect("ErrorBoxDialog", [&](ui::Session& s) {
        s.set(Page::kGapTop, "6");
        // OK must not close the dialog here, otherwise the checks that follow would have no
        // session to read. The 6 typed on the Front page is valid, yet the node keeps its 2: one
        // page's error stops the storing for all of them. Cancel then ends the modal run with 2.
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
    // Builds on the drawer of the base fixture, brings in the catalogue data and then lays the
    // same unit out with another front code.
    void SetUp() override
    {
        DrawerDialogTest::SetUp();
        // The catalogue's tables come from the sample installation's Fittings.
        std::filesystem::copy(SourceDir() / "data/lindwerk", programDir() / "lindwerk",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        unit->SetFrontCode(TXString("H mm rm [1 'a'] 200 (S as ) : RW [2 'b'] 400 (T ba 3 NDP 2 )"), false);
        // The layout runs a second time, so the pointer from the base SetUp is replaced by the new
        // first child. The type code is set once more because the earlier one went into the former
        // node.
        Extended2DPoly copy = outline;
        EXPECT_TRUE(Model()->LayoutFront(unit.get(), &copy, 0));
        drawer = Model()->GetRootNode()->GetFirstChild();
        drawer->GetDrawer().SetTypeCode('a');
    }
    // Joins the first cell of every list row with '|' in the order shown, for example
    // "BP-DB150|BP-DB150P", so that one comparison covers content and order. A missing list gives
    // the same empty text as a list without rows.
    static std::string Rows(ui::Session& s)
    {
        std::string rows;
        if (ui::Window* list = s.control(BoughtIn::kList))
            for (const ui::ListRow& row : list->rows)
                rows += (rows.empty() ? "" : "|") + (row.cells.empty() ? std::string() : row.cells[0].text.bytes());
        return rows;
    }
};

// Walks one session through the filters step by step, so each expectation rests on the choices
// before it. Moving or dropping a step changes what the later lists contain.
TEST_F(DrawerBoughtInTest, TheListFitsTheOpeningAndFollowsTheFilters)
{
    ASSERT_NE(nullptr, drawer);
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        s.tab(Dialog::kTabs, Dialog::kPageBoughtIn);
        s.check(BoughtIn::kBoxBoughtIn, 1);
        EXPECT_EQ(1, s.checked(BoughtIn::kExact));
        EXPECT_EQ("BP-DB150|BP-DB150P", Rows(s)) << "exact size hides the wider box, column 11 the frontless one";
        // Lifting the exact size filter brings in the wider BP-DB150W between the two others. It
        // stays lifted for the rest of the session, which is why that box is still listed under
        // the supplier below.
        s.check(BoughtIn::kExact, 0);
        EXPECT_EQ("BP-DB150|BP-DB150W|BP-DB150P", Rows(s));
        s.select(BoughtIn::kCushioning, TXString("Push to open"));
        EXPECT_EQ("BP-DB150P", Rows(s));
        // A supplier resets the five filters and offers only its own rows' values.
        s.select(BoughtIn::kSupplier, TXString("Nordbeschlag"));
        EXPECT_EQ(TXString("All"), s.text(BoughtIn::kCushioning));
        // With cushioning back at "All", the push-to-open box is still missing. It is now the
        // supplier that keeps it out.
        EXPECT_EQ("BP-DB150|BP-DB150W", Rows(s));
        s.select(BoughtIn::kSupplier, TXString("All"));
        s.tab(Dialog::kTabs, Dialog::kPageFront);
        // The choice is made on the Front page but alters the list of another page, so the list
        // has to be looked at again after coming back. Clicking kWithDouble afterwards undoes this
        // before a row is taken.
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
        // The opening length is on the Front page, although the bought-in page is in front. Its
        // control can be read without switching back and shows that the preset reached the other
        // page.
        EXPECT_EQ(Len(350), s.text(Page::kOpeningLength));
        s.ok();
    }));
    EXPECT_STREQ("BP-DB150", drawer->GetDrawerText2());
    EXPECT_EQ(350, drawer->Drawer().GetDrawerOpening());
}

// Two runs on one node: the first stores the box with no runner present, the second starts from
// that stored box after a runner has been added.
TEST_F(DrawerBoughtInTest, TheBoxIsStoredWithItsArticleCutAndItsRunnerIsNotListed)
{
    ASSERT_NE(nullptr, drawer);
    // Flag 1 and text 1 belong to the double panel, flag 2 and text 2 to the box. Filling the
    // panel's pair first shows whether storing the box disturbs it.
    drawer->SetDrawerP(1, 1);
    drawer->SetDrawerText1("PANEL-1");
    // 80 characters are more than the node keeps. What comes back is the first 63, and no error
    // holds up OK.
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
        // Position 0 means the text begins with this sentence. The drilling pattern remark may
        // stand anywhere after it.
        EXPECT_EQ(0u, text.find("Bought-in Drawer includes sliders.")) << text;
        EXPECT_NE(std::string::npos, text.find("Drilling pattern could not be found")) << text;
        s.ok();
    }));
    EXPECT_EQ(1, drawer->GetDrawerP(3));
    // The runner is still in the list of fittings and is dereferenced straight away. It has lost
    // its listed mark, not its record.
    EXPECT_FALSE(Fittings().FindNth(kCodeDRWZ, drawer->GetId(), 0, FittingList::kAnySide)->IsListed());
}

TEST_F(DrawerDialogTest, TheDocumentDefaultsVariantHidesTheSizesAndWritesItsPresetFile)
{
    // Kept from the node before the run. The field is set to 3, so if the dialog wrote to the
    // drawer as the plain one does, this would no longer match.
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
    // The top gap goes out under the key LuftOben. The next test loads the same key back into the
    // same field, so writer and reader have to keep to one name.
    EXPECT_EQ(3, reader.GetDimension("LuftOben"));
    EXPECT_EQ(gap, drawer->Drawer().GetGap(2)) << "the node is not written";
}

// A preset that lacks the frame key leaves the drawer front as the page has it.
TEST_F(DrawerDialogTest, APresetWithoutTheFrameKeyKeepsTheFlushFront)
{
    // The file has to exist before the dialog opens. The popup offers it by its file name without
    // the extension, as the selection below shows.
    WriteFileBytes(Resources() / "Favorites" / "Drawers" / "No frame.txt",
                   "SchubladenTyp:a\r\nLuftOben:3\r\nAuszugArtikelNr:R-1\r\n");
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
    // The reader is static and therefore shared by every tree view in the program. It is set
    // before the dialog fills its tree and put back to null at the end, so later tests do not
    // inherit it.
    SymbolTreeView::SetHandleReader(&ReadHandleSymbolForTree);
    HandleSymbol("Knob", kHandlePartType, 30, 10, 28, Host().Resources().CreateSymbolFolder("Knobs", nullptr));
    drawer->GetDoor().SetState(0);
    Run([&](ui::Session& s) {
        s.tab(Dialog::kTabs, Dialog::kPageHandle);
        // Taken from the open dialog through current, hence fetched inside the script and not
        // before Run.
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
    // Index 0 is the top left, 2 the top right, 4 the bottom right and 6 the bottom left. The odd
    // ones between them are the middles of the edges and 8 is the centre.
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
        // Clicking a taken position releases it. With 0 released, the handle at 4 moves up into
        // the first slot, and clicking 4 in turn sends the last handle to the centre. The click on
        // 2 then adds a second one, so 8 and 2 are what OK stores.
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
    // The element numbers places differently from the picture: the centre is index 8 on the page
    // but type 6 when stored, and the top right is index 2 but type 3. The lock test below has the
    // top middle, index 1, as type 7.
    EXPECT_EQ(6, e.GetHandlePositionType(0, 0, false, false));
    EXPECT_EQ(3, e.GetHandlePositionType(1, 0, false, false)) << "slot 1: top right";
    EXPECT_EQ(e.GetHandleHorizontalOffset(0), e.GetHandleHorizontalOffset(1));

    drawer->GetDrawer().SetHandleName("Strip");
    EXPECT_EQ(2, Run([&](ui::Session& s) {
        s.tab(Dialog::kTabs, Dialog::kPageHandle);
        Handles& page = *current->GetHandleTab();
        ASSERT_TRUE(page.GetFirst().IsStripMode());
        // The first run stored two positions, and they would still count as a selection here.
        // Clearing them makes the refusal of the centre visible.
        page.GetFirst().ClearAll();
        s.click(hotSpot(8));
        EXPECT_FALSE(page.GetFirst().HasSelection()) << "no strip in the centre";
        // The top left corner lies on two edges, and the strip takes the top one. Positions 0, 1
        // and 2 then share one state, and a click on the middle of them, index 1, removes the
        // strip as a whole.
        s.click(hotSpot(0));
        for (int i : {0, 1, 2})
            EXPECT_EQ(4, page.GetFirst().GetPosition(i)->GetState()) << i;
        s.click(hotSpot(1));
        EXPECT_FALSE(page.GetFirst().HasSelection()) << "the edge's middle turns it off";
        s.cancel();
    }));
    SymbolTreeView::SetHandleReader(nullptr);
}

// A lock and a handle never share a drawer front: a bar, a knob or a rail placed on it keeps the lock
// button off; a front without one, or whose handle is placed nowhere, takes a lock. The button follows
// the Handle page's clicks, a rail's too.
TEST_F(DrawerDialogTest, AHandleOnTheFrontKeepsTheLockButtonOff)
{
    using Handles = CDrawerHandleTab;
    SymbolTreeView::SetHandleReader(&ReadHandleSymbolForTree);
    HandleSymbol("Bar", kHandlePartType, 128, 30, 10);
    HandleSymbol("Knob", kHandlePartType, 30, 10, 28);
    HandleSymbol("Strip", kHandleStripPartType, 2500, 30, 0);
    drawer->GetDoor().SetState(0);  // a drawer alone in its segment
    // The last row decides what counts: a bar with a name and a position but a count of 0 leaves
    // the lock free. The name alone must not disable the button.
    const struct {
        const char* handle;
        int count, type;
        bool lockable;
        const char* what;
    } cases[] = {
        {"", 0, 0, true, "no handle"},
        {"Bar", 1, 7, false, "a bar at the top middle"},
        {"Knob", 1, 6, false, "a knob in the centre"},
        {"Knob", 2, 0, false, "two knobs"},
        {"Strip", 1, 7, false, "a handle rail along the top"},
        {"Bar", 0, 7, true, "a bar placed nowhere"},
    };
    for (const auto& c : cases) {
        // All four values are written anew in every pass, so no case depends on the one before.
        // The second position is set each time too, but matters just for the row with two knobs.
        FrontElement& e = drawer->GetDrawer();
        e.SetHandleName(c.handle);
        e.SetHandleCount(c.count);
        e.SetHandlePosition(c.type, 0);
        e.SetHandlePosition(3, 1);  // the second knob's place, top right
        EXPECT_EQ(2, Run([&](ui::Session& s) {
            // Checked twice on purpose. Here the Handle page has not been visited and the state
            // has to come from the element. After the tab change the page has loaded its own
            // selection and must lead to the same answer.
            EXPECT_EQ(c.lockable, s.enabled(Dialog::kLock)) << c.what;
            s.tab(Dialog::kTabs, Dialog::kPageHandle);
            EXPECT_EQ(c.lockable, s.enabled(Dialog::kLock)) << c.what << ", on the Handle page";
            s.cancel();
        }));
    }

    // Placing a bar on the empty picture takes the lock away; the rail clicked off at its edge's middle
    // frees it, clicked on again takes it away.
    const auto hotSpot = [](int index) { return kDrawerHotSpots[size_t(index)]; };
    FrontElement& e = drawer->GetDrawer();
    // A name with a count of 0 gives the page a handle to place but an empty picture, so the lock
    // button starts out enabled.
    e.SetHandleName("Bar");
    e.SetHandleCount(0);
    EXPECT_EQ(2, Run([&](ui::Session& s) {
        s.tab(Dialog::kTabs, Dialog::kPageHandle);
        EXPECT_TRUE(s.enabled(Dialog::kLock));
        s.click(hotSpot(1));
        EXPECT_FALSE(s.enabled(Dialog::kLock)) << "a bar placed";
        s.cancel();
    }));
    e.SetHandleName("Strip");
    e.SetHandleCount(1);
    // Type 7 is the top middle, so the rail is already on the top edge when the page opens. The
    // asserts in the script confirm that before the click on index 1 takes it off.
    e.SetHandlePosition(7, 0);
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        s.tab(Dialog::kTabs, Dialog::kPageHandle);
        Handles& page = *current->GetHandleTab();
        ASSERT_TRUE(page.GetFirst().IsStripMode());
        ASSERT_TRUE(page.GetFirst().HasSelection());
        s.click(hotSpot(1));
        EXPECT_FALSE(page.GetFirst().HasSelection());
        EXPECT_TRUE(s.enabled(Dialog::kLock)) << "the rail off";
        s.click(hotSpot(2));
        EXPECT_FALSE(s.enabled(Dialog::kLock)) << "the rail back";
        s.click(hotSpot(1));
        EXPECT_TRUE(s.enabled(Dialog::kLock));
        // OK follows the click that removed the rail, so an empty front is stored: the count goes
        // to 0 and the name that was set before the run is cleared with it.
        s.ok();
    }));
    EXPECT_EQ(0, drawer->Drawer().GetHandleCount()) << "stored without a handle";
    EXPECT_STREQ("", drawer->Drawer().GetHandleName()) << "nor its name, which would bring it back";
    SymbolTreeView::SetHandleReader(nullptr);
}

// The handle positions go round the drawer front's picture from its top left corner, clockwise, the
// centre last: each position is the hot spot standing at its place on the page.
TEST_F(DrawerDialogTest, EachHandlePositionIsTheHotSpotAtItsPlaceOnThePicture)
{
    EXPECT_EQ(2, Run([&](ui::Session& s) {
        s.tab(Dialog::kTabs, Dialog::kPageHandle);
        // The centre spot is the yardstick for all others. Rectangles are compared with each other
        // and no fixed coordinates are used, so moving the whole picture does not break the test.
        const ui::Window* centre = s.control(kDrawerHotSpots[8]);
        ASSERT_NE(nullptr, centre);
        // Where the spot's middle lies: -1 before the centre spot, 0 over it, 1 after it.
        const auto place = [](int low, int high, int centreLow, int centreHigh) {
            // The middle is compared, not the edges, because neighbouring spots may overlap
            // slightly. In the Handle page pinned below, a spot from 241 to 267 stands beside a
            // centre from 266 to 386: its middle is 254, which is below 266, so it gives -1.
            const int middle = (low + high) / 2;
            return middle < centreLow ? -1 : middle > centreHigh ? 1 : 0;
        };
        // Read in pairs: index 0 is (-1, -1), the top left, index 3 is (1, 0), the right middle,
        // and index 8 is (0, 0), the centre itself.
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
    // The same edits are made for a framed and a plain drawer. Thickness and chamfer are reset in
    // each pass, so the second result cannot come from the first.
    for (int kind : {1, 0}) {
        FrontElement& e = drawer->GetDrawer();
        e.SetKind(kind);
        e.SetThickness(19);
        e.SetChamferCode(0);
        EXPECT_EQ(1, Run([&](ui::Session& s) {
            // GetTab returns the common page type, while the face and its switches belong to the
            // panel page. The cast also checks that the page at this index is the expected one.
            auto* page = dynamic_cast<CDrawerPanelTab*>(current->GetTab(Dialog::kPagePanel));
            ASSERT_NE(nullptr, page);
            page->GetFrontFace().SetSwitch(FasenHelper::kTop, true);
            page->SetItemText(FrontPanelPage::kDrawerLayout.thickness, TXString("16"));
            s.ok();
        }));
        // With kind 1 the 19 stays and no chamfer appears. With kind 0 the typed 16 is stored and
        // the top switch comes back as chamfer bit 2.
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
        // The script changes no tab before it asks, so neither answer can lean on a page having
        // been opened. The list's flag is on for kinds 1 and 2 and off for 0 and 3, though 3 is
        // not a plain front either.
        EXPECT_EQ(2, Run([&](ui::Session& s) {
            EXPECT_EQ(kind, current->GetFrameTabKind());
            EXPECT_EQ(kind == 1 || kind == 2, current->GetHandleTab()->GetPreview().GetSymbolList().GetFlag()) << kind;
            s.cancel();
        }));
    }
}

// Every page as a user sees it where a user reaches it, on a drawer whose values differ from a new one's:
// gaps of 3, 4, 1 and 5, sides of 19 and 17, boards of 16 and 13; the frame page (only a framed front has
// it) on a classic H frame 60 wide and 22 thick with a panel.
TEST_F(DrawerDialogTest, EachPageLooksAsPinnedOnADrawerOfItsOwn)
{
    // Pinned on a drawer of no runner: the Box page's runner line reads so.
    Fittings().RemoveMatching(kCodeDRWZ, drawer->GetId(), FittingList::kAnySide);
    FrontElement& e = drawer->GetDrawer();
    // Four different gaps show which field holds which: in the pinned Front page 3 is at the left,
    // 4 at the right, 1 at the top and 5 at the bottom. The 7 appears in none of the fields.
    e.SetGapsAll(3, 4, 1, 5, 7);
    drawer->SetFirstSideDimension(19);
    drawer->SetSecondSideDimension(17);
    drawer->SetUpperBoardDimension(16);
    drawer->SetLowerBoardDimension(13);
    Run([&](ui::Session& s) {
        // Each pinned line gives an item's id, its kind, its left, top, right and bottom, its text
        // and then its state. The texts are compared as a whole, so an intended change to an item,
        // its order or its caption has to be made here too.
        EXPECT_EQ(OwnItemLayout(*s.window()), R"(10080 static 10,12,70,28 "Favorite:"
7811 combo 75,10,325,30 "'None'" entries 5 "'None'"
10458 button 330,8,354,32
10871 button 10,40,210,58 "Use document preset"
6360 button 215,40,515,58 "Create 3D-Loci instead of drawer"
10470 button 460,8,560,32 "Lock..." disabled
7685 tab 10,66,560,556 entries 6 "Front"
10232 static 10,566,140,582 "Overall (W x H x D):"
7796 static 145,566,205,582 "300"
9700 static 207,566,217,582 "x"
7797 static 219,566,279,582 "720"
9701 static 281,566,291,582 "x"
7798 static 293,566,353,582 "560"
9445 static 10,586,140,602 "Inside (W x H):"
7799 static 145,586,205,602 "264"
9702 static 207,586,217,602 "x"
7800 static 219,586,279,602 "691"
6576 group 10,606,400,694 "Description"
8998 static 20,622,390,688 "Move your pointing device over the controls to display a short help text."
7810 button 410,664,440,690 "?"
1 button 450,630,560,656 "OK"
2 button 450,664,560,690 "Cancel"
)");
        s.cancel();
    });
    const struct {
        int page;
        // True where the drawer must be turned into a framed one before the page can be reached.
        bool framed;
        // The expected items of the page in the same notation as above. The values follow from the
        // drawer set up at the start: the bought-in page's "264 x 691" is 300 less 19 and 17, and
        // 720 less 16 and 13.
        const char* items;
    } pages[] = {
        {Dialog::kPageFront, false, R"(7673 static 0,0,7,7
7642 button 12,24,30,42
7641 picture 32,20,76,64
7640 button 82,24,100,42 [x]
7639 picture 102,20,146,64
7670 button 160,24,178,42 [x]
7669 picture 180,20,224,64
7672 button 230,24,248,42
7671 picture 250,20,294,64
7663 button 12,84,30,102 [x]
7662 picture 32,80,76,124
7674 button 82,84,100,102
7664 picture 102,80,146,124
7666 button 152,84,170,102
7665 picture 172,80,216,124
9516 group 5,140,305,260 "Gap"
8821 edit 110,160,190,182 "1"
8811 edit 20,190,100,212 "3"
8817 edit 200,190,280,212 "4"
8806 edit 110,220,190,242 "5"
10216 edit 320,160,400,182 "0"
7661 picture 410,150,470,210
7785 edit 320,240,400,262 "0"
7668 picture 410,230,470,290
8655 button 12,290,30,308 [x] disabled hidden
8654 picture 32,286,76,330
8671 button 82,290,100,308 disabled hidden
8670 picture 102,286,146,330
9003 button 160,290,178,308 [x] hidden
9004 picture 180,286,224,330
9007 button 230,290,248,308 hidden
9008 picture 250,286,294,330
)"},
        {Dialog::kPagePanel, false, R"(7684 static 0,0,7,7 hidden
7592 edit 10,10,70,32 "0"
9569 picture 75,16,89,26 hidden
9562 static 95,13,285,29 disabled
9853 button 290,8,316,34
9884 combo 320,10,440,30 "Drawer front" entries 1 "Drawer front"
7593 picture 10,38,207,59 hidden
8368 group 5,65,445,235 "Front"
8367 group 5,240,445,410 "Back"
7590 picture 22,85,118,92 hidden
7589 picture 16,93,23,211 hidden
7591 picture 22,93,118,211 hidden
7594 picture 118,91,125,209 hidden
7595 picture 22,211,118,218 hidden
7576 picture 16,85,23,92 hidden
7579 picture 118,85,125,92 hidden
7577 picture 16,211,23,218 hidden
7580 picture 118,211,125,218 hidden
7573 button 140,85,164,107 disabled
7582 edit 170,85,220,107 "0" disabled
7586 edit 225,85,275,107 "0" disabled
7575 button 140,115,164,137 disabled
7584 edit 170,115,220,137 "0" disabled
7588 edit 225,115,275,137 "0" disabled
7572 button 140,145,164,167 disabled
7581 edit 170,145,220,167 "0" disabled
7585 edit 225,145,275,167 "0" disabled
7574 button 140,175,164,197 disabled
7583 edit 170,175,220,197 "0" disabled
7587 edit 225,175,275,197 "0" disabled
7524 picture 290,85,330,115 hidden
7522 picture 335,85,375,115 hidden
7523 picture 290,125,330,155 hidden
7525 picture 335,125,375,155 hidden
8933 picture 22,260,118,267 hidden
8932 picture 14,268,21,386 hidden
8934 picture 22,268,118,386 hidden
8935 picture 116,268,123,386 hidden
8936 picture 22,386,118,393 hidden
8920 picture 14,260,21,267 hidden
8922 picture 116,260,123,267 hidden
8921 picture 14,386,21,393 hidden
8923 picture 116,386,123,393 hidden
8917 button 140,260,164,282 disabled
8925 edit 170,260,220,282 "0" disabled
8929 edit 225,260,275,282 "0" disabled
8919 button 140,290,164,312 disabled
8927 edit 170,290,220,312 "0" disabled
8931 edit 225,290,275,312 "0" disabled
8916 button 140,320,164,342 disabled
8924 edit 170,320,220,342 "0" disabled
8928 edit 225,320,275,342 "0" disabled
8918 button 140,350,164,372 disabled
8926 edit 170,350,220,372 "0" disabled
8930 edit 225,350,275,372 "0" disabled
8914 picture 290,260,330,290 hidden
8912 picture 335,260,375,290 hidden
8913 picture 290,300,330,330 hidden
8915 picture 335,300,375,330 hidden
)"},
        {Dialog::kPageBox, false, R"(7645 static 0,0,7,7
6541 static 8,8,494,25 "The definition of drawer-box document presets is not supported in this version" hidden
6540 group 4,4,255,223 "Pullout"
7616 button 10,20,28,38
7615 picture 26,17,62,54
10857 button 26,57,50,76 "..." disabled
7614 button 70,20,88,38 [x]
7611 picture 86,17,122,54
10333 button 86,57,110,76 "..."
7610 button 130,20,148,38
7609 picture 146,17,182,54
11016 button 146,57,170,76 "..." disabled
7613 button 190,20,208,38
7612 picture 206,17,242,54
9921 button 206,57,230,76 "..." disabled
6390 button 10,83,249,101 "No sliding selected"
8155 edit 10,108,59,128 "0"
8264 edit 10,131,59,151 "0"
8177 edit 10,155,59,175 "0"
7608 picture 73,104,170,205
6976 group 4,228,255,451 "Bottom"
7622 button 10,244,28,262 [x]
7621 picture 26,241,62,278
7620 button 70,244,88,262
7619 picture 86,241,122,278
7624 button 130,244,148,262
7623 picture 146,241,182,278
7626 button 190,244,208,262
7625 picture 206,241,242,278
10497 edit 10,286,59,306 "0" hidden
9952 static 10,290,59,303 "0" hidden
6584 edit 65,286,114,306 "0"
6609 edit 120,286,169,306 "19"
6601 edit 175,286,224,306 "0"
9174 edit 10,310,59,330 "0" hidden
6583 edit 65,310,114,330 "0"
11028 edit 120,310,169,330 "0"
8054 edit 175,310,224,330 "345.5"
7618 picture 10,335,245,445
9295 group 259,4,531,451 "Case"
7637 button 266,20,284,38
7636 picture 282,17,318,54
7644 button 326,20,344,38 [x]
7643 picture 342,17,378,54
7638 picture 389,17,470,54
11021 edit 477,25,526,45 "560"
7678 button 266,61,331,79 "Front"
10890 edit 266,81,315,101 "19" disabled
10887 edit 321,81,370,101 "0" hidden
10889 static 376,84,425,97 "672" hidden
10888 edit 431,81,480,101 "0" hidden
6603 edit 266,104,315,124 "0" hidden
7635 button 321,106,410,124 "Rabbet/Dado" hidden
10891 edit 431,104,480,124 "0" disabled
8964 edit 266,135,315,155 "19"
8961 edit 321,135,370,155 "0"
8963 static 376,138,425,151 "672"
8962 edit 431,135,480,155 "0"
6600 edit 266,158,315,178 "0"
7617 button 321,160,410,178 "Rabbet/Dado"
8965 edit 431,158,480,178 "0"
11024 button 266,189,284,207 [x]
11025 edit 284,187,333,207 "0"
11030 button 340,189,358,207
11031 edit 358,187,407,207 "691" disabled
11026 edit 415,187,464,207 "0"
11035 edit 470,187,519,207 "19"
7606 button 470,212,519,234 "32" disabled
7629 picture 266,239,388,332
7630 picture 266,239,388,332
7631 picture 394,239,435,332
7632 picture 437,238,478,331
7633 picture 481,239,522,332
7634 picture 266,337,331,404
7807 picture 336,338,349,351
7806 picture 336,388,349,401
7817 edit 353,337,394,357 "9.5"
7813 button 399,335,420,357
7816 static 425,337,526,379 "No fitting assigned"
7815 edit 353,384,394,404 "9.5"
7812 button 399,383,420,405
7814 static 425,384,526,426 "No fitting assigned"
)"},
        {Dialog::kPageHandle, false, R"(7677 static 0,0,7,7 hidden
7992 static 10,10,310,26 "Available handles in "
7675 tree 10,30,210,280
9910 button 10,288,120,312 "Others..."
7676 picture 220,30,320,130 hidden
7652 picture 340,30,422,72 hidden
7653 picture 340,80,422,122 hidden
7647 picture 241,150,267,176 hidden
7650 picture 266,150,386,176 hidden
7655 picture 386,150,412,176 hidden
7654 picture 386,176,412,216 hidden
7656 picture 386,216,412,242 hidden
7657 picture 266,216,386,242 hidden
7648 picture 241,216,267,242 hidden
7646 picture 241,176,267,216 hidden
7649 picture 266,176,386,216 hidden
10335 picture 240,250,260,270 hidden
10336 static 265,252,435,268 "Click to place second handle" hidden
7680 edit 230,290,290,310 "0" disabled
7682 edit 300,290,360,310 "0" disabled
7681 edit 230,315,290,335 hidden
7683 edit 300,315,360,335 hidden
7805 button 230,345,246,361 [x] disabled
7804 button 230,370,246,386 disabled
7784 edit 250,368,310,388 "360" disabled
6409 picture 330,340,430,400 hidden
8884 static 10,410,430,426 "The definition of handle document presets is not supported in this version" hidden
)"},
        {Dialog::kPageBoughtIn, false, R"(7686 static 0,0,7,7
7776 button 12,12,30,30
7679 picture 32,8,76,52
7779 edit 90,12,290,34 disabled
7777 static 90,38,390,54
7763 button 12,62,30,80 disabled hidden
7607 picture 32,58,76,102
7764 static 90,62,390,94
6391 picture 400,58,432,90
7773 button 300,12,318,30 disabled hidden
7659 picture 320,8,364,52
7774 edit 370,12,470,34 disabled hidden
8911 static 12,110,102,126 "Supplier:"
8910 combo 105,106,265,126 "All" entries 2 "All" disabled
7451 static 275,110,365,126 "Cushioning:"
7450 combo 368,106,528,126 "All" entries 2 "All" disabled
10732 static 12,136,102,152 "Load capacity:"
10731 combo 105,132,265,152 "All" entries 2 "All" disabled
6389 static 275,136,365,152 "Type:"
6388 combo 368,132,528,152 "All" entries 2 "All" disabled
8691 static 12,162,102,178 "Front panel:"
8689 combo 105,158,265,178 "All" entries 2 "All" disabled
11018 static 275,162,365,178 "Drawer side:"
11017 combo 368,158,528,178 "All" entries 2 "All" disabled
8571 button 12,188,152,206 "Show drawers with" [x] disabled
8572 static 155,189,275,205 "exact size only" disabled
10485 picture 400,186,444,216
10486 static 450,192,530,208 "264 x 691"
11050 listview 10,220,530,450 disabled
)"},
        {Dialog::kPageFrame, true, R"(7660 static 0,0,7,7 hidden
10145 button 10,5,130,23 "Classic Frame" [x]
10165 button 135,5,255,23 "Modern Frame" disabled
10172 combo 262,5,422,25 "'None'" entries 3 "'None'"
10176 button 424,4,448,28
8200 button 77,34,95,52
7693 picture 97,29,126,58
8193 button 137,34,155,52 [x]
7695 picture 157,29,186,58
7692 picture 161,32,182,54
8226 button 197,34,215,52
7696 picture 217,29,246,58
7694 picture 221,32,242,54
8364 static 262,34,382,50 "Chamfer"
10173 edit 262,52,317,74 "0"
10169 edit 322,52,377,74 "0"
10174 edit 262,78,317,100 "0"
10170 edit 322,78,377,100 "0"
8224 picture 2,66,8,116
8223 picture 10,66,34,90
8217 edit 40,66,100,88 "60"
9891 button 105,66,127,88
9892 combo 130,66,250,86 "Drawer Frame vert." entries 1 "Drawer Frame vert."
8220 picture 10,92,34,116
8222 edit 40,92,100,114 "60"
9885 button 105,92,127,114
9886 combo 130,92,250,112 "Drawer Frame hor." entries 1 "Drawer Frame hor."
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
9867 combo 125,202,245,222 "Drawer Frame Panel" entries 1 "Drawer Frame Panel"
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
10628 group 5,285,295,395 "Muntins"
8203 button 12,300,112,318 "Muntins"
8205 picture 12,325,36,349
8204 edit 40,325,90,347 "0" disabled
8230 picture 100,325,124,349
8229 edit 128,325,178,347 "0" disabled
8228 picture 190,300,280,350
9893 button 12,360,34,382 hidden
9894 combo 40,360,160,380 "Drawer Muntins" entries 1 "Drawer Muntins" hidden
9567 static 165,362,285,380 disabled hidden
10148 button 10,64,110,88 "Choose..." hidden
10091 picture 10,96,116,198 hidden
10088 static 10,200,116,218 disabled hidden
10089 picture 120,96,226,198 hidden
10086 static 120,200,226,218 hidden
8612 combo 120,220,226,240 "Drawer Frame vert." entries 1 "Drawer Frame vert." disabled hidden
10090 picture 230,96,336,198 hidden
10087 static 230,200,336,218 hidden
8614 combo 230,220,336,240 "Drawer Frame hor." entries 1 "Drawer Frame hor." disabled hidden
10093 picture 340,96,446,198 hidden
10092 static 340,200,446,218 hidden
8613 combo 340,220,446,240 "Drawer style" entries 1 "Drawer style" disabled hidden
8712 picture 10,248,116,350 hidden
8707 static 10,352,116,370 hidden
8703 combo 10,372,116,392 "Drawer Frame Panel" entries 1 "Drawer Frame Panel" disabled hidden
6464 picture 120,248,226,350 hidden
6461 static 120,352,226,370 hidden
6460 combo 120,372,226,392 "Alternative panel" entries 1 "Alternative panel" disabled hidden
8843 picture 230,248,336,350 hidden
8840 static 230,352,336,370 hidden
8839 combo 230,372,336,392 "Front Bead" entries 1 "Front Bead" disabled hidden
8837 picture 340,248,446,350 hidden
8834 static 340,352,446,370 hidden
8833 combo 340,372,446,392 "Back Bead" entries 1 "Back Bead" disabled hidden
)"},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        if (p.framed) {
            // Nothing sets the drawer back to unframed afterwards, so the framed entry has to stay
            // last in the table. The other pages are pinned on a plain drawer. The 60 and 22 set
            // here are the member widths and the thickness in the pinned frame page.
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
            // Stops the script if the tab did not change. Otherwise a page out of reach would show
            // up as a long difference between two layouts instead of by its cause.
            ASSERT_EQ(s.control(Dialog::kTabs)->current, p.page) << "the page is not reachable";
            EXPECT_EQ(PageLayout(*s.control(Dialog::kTabs), size_t(p.page)), p.items);
            s.cancel();
        });
    }
}

}  // namespace
