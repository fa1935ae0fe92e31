/*
 * Scripted sessions run the drawer dialog on one laid-out drawer and check what its box page
 * shows, refuses and stores. A test prepares the drawer node and the shared fitting list, then
 * hands its steps to Run, which registers them with the UI driver, opens the dialog and returns 1
 * after OK or 2 after Cancel. Answers to alerts and nested pickers have to be registered before
 * the click that raises them. The page object exists just while Run is busy, whereas the node, the
 * fittings and the alert records last for the whole test, so loops over several cases reset what
 * they reuse.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <cmath>
#include <limits>
#include <functional>
#include <memory>
#include <string>

#include "FrontTreeFixture.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "fittings/hardware/DrawerRunnerPickers.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "hostobjects/records/FittingRecord.h"
#include "geometry/Extended2DPoly.h"
#include "sdk/NativePath.h"
#include "ui/Driver.h"
#include "ui/TGSDialog.h"
#include "ui/UserInterface.h"
#include "unitdialogs/frontpanels/CDrawerBoxTab.h"
#include "unitdialogs/frontpanels/CDrawerDialog.h"

namespace {

using Page = CDrawerBoxTab;
using Dialog = CDrawerDialog;

// Expected lengths go through the dialog's own formatting, so a comparison does not depend on the
// unit or the number of places shown.
TXString Len(double v) { return TGSDialog::FormatLength(v); }

// Holds one drawer node with a box that passes the page's checks except for its missing runner;
// tests that expect OK to succeed have to add one or load it from a preset.
class DrawerBoxTabTest : public FrontTreeFixture {
protected:
    void SetUp() override
    {
        // The base has to run first: the folders, the unit, the model and the host used below are
        // the base fixture's.
        FrontTreeFixture::SetUp();
        // The catalogue the page looks its runners up in.
        for (const char* folder : {"Fittings", "Materials"}) {
            const std::filesystem::path part = std::filesystem::path("lindwerk/lw/LW Resources") / folder;
            std::filesystem::create_directories(programDir() / part);
            // The target folder already exists, so the source folder's contents are copied into
            // it, subfolders included.
            std::filesystem::copy(SourceDir() / "data" / part, programDir() / part,
                                  std::filesystem::copy_options::recursive);
        }
        // The sample catalogue lacks tables the page's look-ups may import; that report is no concern here.
        ExpectDefaultAnswers();
        fUi = std::make_unique<ui::UserInterface>();
        fUi->Install(host());
        fUi->driver().SetStrict(true);
        // The outline is complete before it is handed over: 600 wide and 720 high, in a unit 560
        // deep.
        outline.SetRectangle(600, 720, 1);
        outline.StoreReferencePoints();
        unit->SetDimensions(outline, 600, 720, 560);
        unit->SetFrontCode(TXString("V mm rm [1 'a'] 300 (T ba 3 NDP 2 ) : RW [2 'b'] 300 (T ba 3 NDP 2 )"), false);
        // The layout gets a copy, so the member outline keeps its points whatever the layout does
        // to the one it is given.
        Extended2DPoly copy = outline;
        EXPECT_TRUE(Model()->LayoutFront(unit.get(), &copy, 0));
        // The node belongs to the model's tree and is just borrowed here; it is there to fetch
        // once LayoutFront has built the tree.
        node = Model()->GetRootNode()->GetFirstChild();
        FrontElement& e = node->GetDrawer();
        e.SetState(1);
        e.SetKind(0);
        e.SetTypeCode('a');
        ResetBox();
    }
    // A sound box: four pieces, butt joints, bottom in a groove of the sides, lateral runner.
    void ResetBox()
    {
        // All settings are replaced first, so that nothing a former case or dialog stored
        // survives, and then the values of the sound box are filled in. The runner records are not
        // part of this and have to be cleared separately.
        node->GetDrawerBox() = DrawerBoxSettings();
        node->SetBoxPieceCount(4);
        node->SetBoxJoint('S');
        node->SetBottomKind('N');
        node->SetRunnerKind('S');
        // Sides, back and front piece share the thickness 16, and the groove is 8 deep, so the box
        // starts well inside the limits the input checks compare with.
        node->SetSideThickness(16);
        node->SetBackThickness(16);
        node->SetFrontPieceThickness(16);
        node->SetBottomThickness(8);
        node->SetBottomGrooveDepth(8);
        node->SetBottomGrooveWidth(8);
        node->SetBottomRecess(10);
        // With these recesses the side height is the opening height less 20 and less 10.
        node->SetSideRecessTop(20);
        node->SetSideRecessBottom(10);
        node->SetBoxLength(400);
        node->SetRunnerWidth(13);
        node->SetRunnerHeight(45);
    }
    // A path in the test's user folder, for presets a test writes and reads back.
    TXString File(const char* name) const { return TXString((userDir() / name).string().c_str()); }
    void TearDown() override
    {
        // The driver is asked for its failures while it still exists: what it reports becomes a
        // test failure here. The user interface then goes before the base fixture it was installed
        // on.
        for (const std::string& failure : fUi->driver().Finish())
            ADD_FAILURE() << failure;
        fUi.reset();
        FrontTreeFixture::TearDown();
    }
    // Runs the drawer dialog on the node; the box page is reachable through page() while it runs.
    int Run(const std::function<void(ui::Session&)>& drive)
    {
        // Registered before DoModal, because the script runs inside that call. The box page is
        // selected first so that drive can use its controls at once.
        fUi->driver().expect("CDrawerDialog", [&](ui::Session& s) {
            s.tab(Dialog::kTabs, Dialog::kPageBox);
            drive(s);
        });
        // Kept in the member and not in a local so that page() can reach the box page from within
        // drive. It is released before Run returns, so the result is taken out first.
        dialog = std::make_unique<Dialog>(nullptr, nullptr, unit.get(), node);
        const int result = int(dialog->DoModal());
        dialog.reset();
        return result;
    }
    // Valid just inside a running script: outside Run the dialog pointer is null.
    Page& page() { return *static_cast<Page*>(dialog->GetBoxTab()); }
    // Returns the record itself, so a test can set further values on it before the dialog opens.
    FittingRecord& AddRunner(char mounting, const char* article = "R-1") { return GiveRunner(*node, mounting, article); }
    // Counts the records of this node whichever side they are stored for, as the page itself may
    // add or remove them.
    int Runners() { return Fittings().CountMatching(kCodeDRWZ, node->GetId(), FittingList::kAnySide); }
    // The box page's opening height less the node's boards.
    double Inside() { return node->GetOutlineBodyHeight() - node->GetUpperBoardDimension() - node->GetLowerBoardDimension(); }

    Extended2DPoly outline;
    std::unique_ptr<ui::UserInterface> fUi;
    std::unique_ptr<Dialog> dialog;
    // Borrowed from the model's tree, not owned.
    FrontNode* node = nullptr;
};

// NextGridLine answers with the first line at or above the target, counted from start in steps of
// 32, and does not go below start.
TEST(DrawerBoxGrid, TheNextLineInOneStep)
{
    EXPECT_EQ(32, Page::GridStep());
    struct Case {
        // From 9 the lines are 9, 41 and 73: a target of 10 gives 41, one of 41 stays on it, 41.5
        // goes on to 73, and -100 gives the start, 9.
        double start, target, line;
    } cases[] = {{9, 9, 9}, {9, 10, 41}, {9, 41, 41}, {9, 41.5, 73}, {9, -100, 9}, {0, 64, 64}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.line, Page::NextGridLine(c.start, 32, c.target)) << c.target;
    // A far-off value is one computation, not millions of steps.
    const auto begin = std::chrono::steady_clock::now();
    // Stepping by 32 up to 1e15 would take some 3e13 rounds, hence the time limit of a second.
    EXPECT_GE(Page::NextGridLine(0, 32, 1e15), 1e15);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(1));
    // No line lies above infinity, so the start comes back unchanged and the call still has to
    // end.
    EXPECT_EQ(5, Page::NextGridLine(5, 32, std::numeric_limits<double>::infinity()));
}

// Each input check in its order: the first failing one names its message, selects the box page and keeps
// the dialog open.
TEST_F(DrawerBoxTabTest, InputChecks)
{
    // prepare changes the node and the fittings before the dialog opens, drive enters values while
    // it is open, and text gives the expected message. question marks a message that waits for an
    // answer, which has to be registered beforehand.
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::function<void(ui::Session&)> drive;
        std::function<TXString()> text;
        bool question;
    };
    // Returns a function, so the text is looked up when the case runs and not while the table is
    // being built.
    auto message = [](int16_t id) { return [id] { return GetMessageString(id); }; };
    // For messages with a length in them: just the text before the first '%' is compared. Without
    // a '%' the search gives npos and substr returns the whole text.
    auto first = [](int16_t id) {
        return [id] {
            std::string s = GetMessageString(id).bytes();
            return TXString(s.substr(0, s.find('%')).c_str());
        };
    };
    // Many cases have no runner and still expect another message, which shows that the check for a
    // missing runner comes after the thickness, runner length and groove checks.
    const Case cases[] = {
        {"dado deeper than the side",
         [&] {
             // A runner 30 wide with no gap beside the box would need a dado deeper than the 16 of
             // the side.
             node->SetRunnerKind('N');
             node->SetRunnerWidth(30);
             node->SetSideGap(0);
         },
         [](ui::Session&) {}, [] { return GetCommonString(21679); }, false},
        {"side thickness 0", [] {}, [](ui::Session& s) { s.set(Page::kSideThickness, "0"); }, message(18191), false},
        {"box length off the runner's range",
         [&] { AddRunner('S'); },
         [&](ui::Session& s) {
             // The limits can be set just here, as the page does not exist when prepare runs. The
             // length 300 is under the lower limit of 450.
             page().SetBoxLengthLimits(450, 500);
             s.set(Page::kBoxLength, "300");
         },
         message(18265), true},
        {"box shorter than the runner", [] {},
         [](ui::Session& s) {
             // No limits and no runner record are involved: the typed runner length of 450 against
             // a box of 300 is enough for the question.
             s.set(Page::kRunnerLength, "450");
             s.set(Page::kBoxLength, "300");
         },
         message(18106), true},
        {"front piece thickness 0", [] {}, [](ui::Session& s) { s.set(Page::kFrontThickness, "0"); }, message(18191), false},
        {"back thickness 0", [] {}, [](ui::Session& s) { s.set(Page::kBackThickness, "0"); }, message(18191), false},
        {"bottom thickness 0", [] {}, [](ui::Session& s) { s.set(Page::kBottomThickness, "0"); }, message(18191), false},
        {"runner clearance", [&] { node->SetRunnerClearance(30); }, [](ui::Session&) {}, first(18145), false},
        {"side thicker than the runner allows", [&] { node->SetMaxSideThickness(12); }, [](ui::Session&) {},
         first(18147), false},
        {"drilling above the side",
         [&] { AddRunner('N').SetD32(20); },
         [](ui::Session& s) { s.set(Page::kRunnerPosition, "5000"); }, first(18115), false},
        {"drilling below the runner's",
         [&] { AddRunner('N').SetD32(20); },
         [](ui::Session& s) { s.set(Page::kRunnerPosition, "10"); }, first(18114), false},
        {"underfloor runner's clearance",
         [&] {
             // The bottom may stand at most the clearance less 2 above the sides' lower edge: with
             // a clearance of 10 that is 8, and the sound box has 10.
             node->SetRunnerKind('U');
             AddRunner('U').SetD9(10);
         },
         [](ui::Session&) {}, first(18301), false},
        // The sample catalogue has no runner of kind N: the drawer would be built on no runner at all.
        {"groove runner without its runner", [&] { node->SetRunnerKind('N'); }, [](ui::Session&) {}, message(18310),
         false},
        {"groove runner with a runner of another kind",
         [&] {
             // A runner record alone is not enough; its mounting has to match the kind chosen on
             // the page, so an 'S' record counts as none for 'N'.
             node->SetRunnerKind('N');
             AddRunner('S');
         },
         [](ui::Session&) {}, message(18310), false},
        // Steel sides stand for the box's sides: without their runner the box would have none.
        {"steel sides without their runner", [&] { node->SetRunnerKind('Z'); }, [](ui::Session&) {}, message(18358),
         false},
        {"steel sides on a runner of another kind",
         [&] {
             // The same rule for steel sides, which have a message of their own: an 'S' record
             // does not serve a box of kind 'Z'.
             node->SetRunnerKind('Z');
             AddRunner('S');
         },
         [](ui::Session&) {}, message(18358), false},
        // A box beside or under no runner would run on nothing: none listed, none drilled.
        {"side runner without its runner", [] {}, [](ui::Session&) {}, message(18463), false},
        {"runner under the box without its runner", [&] { node->SetRunnerKind('U'); }, [](ui::Session&) {},
         message(18463), false},
        {"steel-side box length off its runner's range",
         [&] {
             node->SetRunnerKind('Z');
             AddRunner('Z');
         },
         [&](ui::Session& s) {
             // This takes the upper end of the range, 550, where the side runner's case took the
             // lower one.
             page().SetBoxLengthLimits(270, 550);
             s.set(Page::kBoxLength, "1000");
         },
         message(18265), true},
        {"rebate deeper than the side", [] {}, [](ui::Session& s) { s.set(Page::kGrooveDepth, "20"); },
         message(18233), false},
        {"rebate deeper than the back", [] {},
         [](ui::Session& s) {
             // The side is made 19 so that a groove of 17 passes the side's check and fails first
             // on the back, which is 16.
             s.set(Page::kSideThickness, "19");
             s.set(Page::kGrooveDepth, "17");
         },
         message(18231), false},
        {"rebate deeper than the front piece", [] {},
         [](ui::Session& s) {
             // A groove of 12 fits the side and the back, both 16, so the front piece of 10 is the
             // first to refuse it.
             s.set(Page::kFrontThickness, "10");
             s.set(Page::kGrooveDepth, "12");
         },
         message(18232), false},
        {"side higher than the opening", [] {},
         [](ui::Session& s) {
             // The height mode has to be on before a side height is typed.
             s.click(Page::kHeightMode);
             s.set(Page::kSideHeight, "5000");
             // The thickness is unchanged; entering it leaves the height field, so that the 5000
             // is taken up before OK.
             s.set(Page::kSideThickness, "16");
         },
         message(18144), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runners and box values from the case before would change which check fails first, so
        // both are reset before prepare.
        Fittings().Clear();
        ResetBox();
        c.prepare();
        // A question is answered "Back"; an alert is only shown.
        if (c.question)
            fUi->driver().expectAlert(1, c.text());
        // Cleared right before the dialog opens, so the count below covers this case alone.
        alerts().ClearRecords();
        EXPECT_EQ(2, Run([&](ui::Session& s) {
            c.drive(s);
            s.ok();
            EXPECT_FALSE(s.ended()) << "an input error keeps the dialog open";
            EXPECT_EQ(Dialog::kPageBox, s.selected(Dialog::kTabs));
            // After a refusal the dialog is still open; cancelling ends DoModal and gives the 2
            // expected of Run.
            s.cancel();
        }));
        // Looks for the expected text within each alert, as some cases know just the part before
        // the inserted length. It has to turn up exactly once.
        int shown = 0;
        for (const AlertRecord& alert : alerts().Records())
            shown += std::string(alert.text.bytes()).find(c.text().bytes()) != std::string::npos ? 1 : 0;
        EXPECT_EQ(1, shown);
    }
}

// The page's refusals give their lengths to a hundredth, as every other page's do, not with the fields' places.
TEST_F(DrawerBoxTabTest, ItsRefusalsGiveTheirLengthsToAHundredth)
{
    const struct {
        const char* name;
        std::function<void()> prepare;
        int16_t message;
        // The expected text of the length: 30.125 becomes 30.13 and 12.3456 becomes 12.35.
        const char* length;
    } cases[] = {
        {"runner clearance", [&] { node->SetRunnerClearance(30.125); }, 18145, "30.13"},
        {"side thicker than the runner allows", [&] { node->SetMaxSideThickness(12.3456); }, 18147, "12.35"},
        {"underfloor runner's clearance",
         [&] {
             node->SetRunnerKind('U');
             // The clearance is 9.666..., less 2 makes 7.666..., told as 7.67.
             AddRunner('U').SetD9(29.0 / 3);
         },
         18301, "7.67"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fittings().Clear();
        ResetBox();
        c.prepare();
        alerts().ClearRecords();
        Run([&](ui::Session& s) {
            s.ok();
            s.cancel();
        });
        // The full message with its length filled in, so a length with further places does not
        // match.
        const std::string told = TXString::Formatted(GetMessageString(c.message).c_str(), c.length).bytes();
        std::string shown;
        for (const AlertRecord& alert : alerts().Records())
            shown += std::string(alert.text.bytes()) + "\n";
        // All alert texts are joined, so a failure prints what was told instead.
        EXPECT_NE(std::string::npos, shown.find(told)) << "told: " << shown;
    }
}

// A side as high as the opening (no upper recess left) fits: OK closes the dialog; one more is refused.
TEST_F(DrawerBoxTabTest, ASideAsHighAsTheOpeningFitsAndOneHigherIsRefused)
{
    // Without a runner OK would be refused for that reason. ResetBox leaves the fittings alone, so
    // one record serves both rounds.
    AddRunner('S');
    for (const char* recess : {"0", "-1"}) {
        SCOPED_TRACE(recess);
        ResetBox();
        alerts().ClearRecords();
        // At recess 0 the side ends level with the top of the opening; at -1 it rises 1 above it.
        const bool fits = std::string(recess) == "0";
        EXPECT_EQ(fits ? 1 : 2, Run([&](ui::Session& s) {
            s.set(Page::kSideRecessTop, recess);
            s.ok();
            // An accepted OK has already ended the session, so cancelling is left to the refused
            // round.
            if (!s.ended())
                s.cancel();
        }));
        int tooHigh = 0;
        for (const AlertRecord& alert : alerts().Records())
            tooHigh += alert.text == GetMessageString(18144) ? 1 : 0;
        EXPECT_EQ(fits ? 0 : 1, tooHigh);
    }
}

TEST_F(DrawerBoxTabTest, SoundBoxStoresItsValues)
{
    AddRunner('S');
    // Left at 0, the back is built as thick as the front, and shown so.
    node->SetBackThickness(0);
    // The drawer front's 19 is what a back thickness of 0 falls back to.
    node->GetDrawer().SetThickness(19);
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        EXPECT_EQ(Len(19), s.text(Page::kBackThickness));
        s.set(Page::kSideThickness, "18");
        s.click(Page::kBottomF);
        s.ok();
    }));
    EXPECT_EQ(18, node->GetSideThickness());
    // The field was not touched: OK stores the 19 it showed in place of the 0.
    EXPECT_EQ(19, node->GetBackThickness());
    EXPECT_EQ('F', node->GetBottomKind());
    EXPECT_EQ('S', node->GetRunnerKind());
    EXPECT_EQ(4, node->GetBoxPieceCount());
}

TEST_F(DrawerBoxTabTest, EmptyOrTooLongBoxLengthTakesTheLargest)
{
    AddRunner('S');
    // Taken from the node before the dialog opens, as the page has to arrive at the same value by
    // itself. The assertion keeps an empty result from passing as a match.
    const double largest = FrontNode::GetMaxDrawerBoxLength(unit.get(), node);
    ASSERT_GT(largest, 0);
    for (const char* entered : {"", "99999"}) {
        EXPECT_EQ(1, Run([&](ui::Session& s) {
            s.set(Page::kBoxLength, entered);
            s.set(Page::kSideThickness, "16");  // leaves the length field
            EXPECT_EQ(Len(largest), s.text(Page::kBoxLength)) << entered;
            s.ok();
        }));
        // Both entries end in the same stored length: an empty field does not become 0, nor does
        // 99999 stay.
        EXPECT_DOUBLE_EQ(largest, node->GetBoxLength());
    }
}

TEST_F(DrawerBoxTabTest, MitreStoresNoRecessesAndButtNoNegativeBottomRecess)
{
    AddRunner('S');
    // Given values other than 0, so that the second dialog has something to clear when the mitre
    // is chosen.
    node->SetBackRecessTop(5);
    node->SetFrontPieceRecessTop(6);
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        s.set(Page::kBackRecessBottom, "-3");
        s.ok();
    }));
    EXPECT_EQ(5, node->GetBackRecessTop());
    EXPECT_EQ(0, node->GetBackRecessBottom()) << "butt: a negative recess is stored as 0";
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        s.click(Page::kMitre);
        s.ok();
    }));
    // With the mitre all four recesses of back and front piece are stored as 0, the 5 and 6 from
    // above included.
    EXPECT_EQ('G', node->GetBoxJoint());
    for (double v : {node->GetBackRecessTop(), node->GetBackRecessBottom(), node->GetFrontPieceRecessTop(),
                     node->GetFrontPieceRecessBottom()})
        EXPECT_EQ(0, v);
}

TEST_F(DrawerBoxTabTest, FrameRunnerTakesBottomNAndButt)
{
    // Starts from the mitre and bottom 'F', the two choices a steel-side runner does not allow, so
    // the click on the kind has to change both.
    node->SetBoxJoint('G');
    node->SetBottomKind('F');
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        s.click(Page::kKindZ);
        // The kind's click takes the runner off; the drawer-side picker gives the steel-side one.
        AddRunner('Z');
        EXPECT_EQ(1, s.checked(Page::kBottomN));
        EXPECT_EQ(0, s.checked(Page::kBottomF));
        EXPECT_EQ(1, s.checked(Page::kButt));
        EXPECT_FALSE(s.enabled(Page::kMitre));
        EXPECT_FALSE(s.enabled(Page::kBottomF));
        EXPECT_TRUE(s.enabled(Page::kChooseZ));
        EXPECT_FALSE(s.enabled(Page::kChooseS));
        s.ok();
    }));
    EXPECT_EQ('Z', node->GetRunnerKind());
    EXPECT_EQ('N', node->GetBottomKind());
    EXPECT_EQ('S', node->GetBoxJoint());
    // The sound box had 10 here; for this kind the bottom recess is stored as 0.
    EXPECT_EQ(0, node->GetBottomRecess());
}

TEST_F(DrawerBoxTabTest, PresetsSideHeightAndPositionAndRoundTrip)
{
    const TXString path = File("box.txt");
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        // A negative upper recess is the side height.
        {
            // The writer lives in its own block and is closed before a reader opens the same file.
            LWFileWriter w(path);
            w.WriteDimension("ZRecessFO", -150);
            w.WriteDimension("FuehrungBohrpos", 0);
            w.Close();
        }
        LWFileReader r(path);
        page().ReadPreferences(r);
        EXPECT_EQ(1, s.checked(Page::kHeightMode));
        EXPECT_EQ(Len(150), s.text(Page::kSideHeight));
        // The upper recess is what the opening leaves over a side of 150 standing 10 above its
        // lower edge.
        EXPECT_EQ(Len(Inside() - 150 - 10), s.text(Page::kSideRecessTop));
        EXPECT_EQ(Len(75), s.text(Page::kRunnerPosition)) << "position 0 proposes half the side height";

        // Every key written comes back from its own key.
        s.set(Page::kGrooveWidth, "7");
        // Width 7 and depth 9 differ, so the two keys cannot be mixed up unnoticed.
        s.set(Page::kGrooveDepth, "9");
        s.set(Page::kBottomBackRecess, "3");
        s.set(Page::kRunnerLength, "300");
        s.set(Page::kFrontAddition, "2");
        s.click(Page::kBottomF);
        {
            LWFileWriter w(path);
            page().WritePreferences(w);
            w.Close();
        }
        LWFileReader check(path);
        EXPECT_EQ(Len(7), Len(check.GetDimension("BodenNutTiefe"))) << "the width under the depth's name";
        EXPECT_EQ(Len(9), Len(check.GetDimension("BodenNutBreite")));
        // In height mode the side height goes out negative, just as it came in: 150 is written as
        // -150.
        EXPECT_EQ(-150, check.GetDimension("ZRecessFO"));
        EXPECT_EQ(1, check.GetInt("BodenRuecksprungZarge")) << "front plain only";
        // The fields are overwritten with 1 and the bottom is switched back, so what is read
        // afterwards can come from the file alone.
        for (int field : {Page::kGrooveWidth, Page::kGrooveDepth, Page::kBottomBackRecess, Page::kRunnerLength,
                          Page::kFrontAddition, Page::kSideThickness})
            s.set(field, "1");
        s.click(Page::kBottomN);
        LWFileReader again(path);
        page().ReadPreferences(again);
        EXPECT_EQ(Len(7), s.text(Page::kGrooveWidth));
        EXPECT_EQ(Len(9), s.text(Page::kGrooveDepth));
        EXPECT_EQ(Len(3), s.text(Page::kBottomBackRecess));
        EXPECT_EQ(Len(300), s.text(Page::kRunnerLength));
        EXPECT_EQ(Len(2), s.text(Page::kFrontAddition));
        // The thickness was not typed in this test before the overwriting; 16 is the sound box's
        // value, gone out to the file and back.
        EXPECT_EQ(Len(16), s.text(Page::kSideThickness));
        EXPECT_EQ(1, s.checked(Page::kBottomF));
        // The favourites named no runner: one chosen, the box runs on it.
        AddRunner('S');
        s.ok();
    }));
}

// The page opens on the bottom's recesses of the drawer, front and back, and OK keeps them.
TEST_F(DrawerBoxTabTest, TheBottomsRecessesOpenAsTheDrawerHasThemAndStay)
{
    AddRunner('S');
    // 6 and 7 differ so that a swap of front and back would show.
    node->SetBottomFrontRecess(6);
    node->SetBottomBackRecess(7);
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        EXPECT_EQ(Len(6).bytes(), s.text(Page::kBottomFrontRecess).bytes());
        EXPECT_EQ(Len(7).bytes(), s.text(Page::kBottomBackRecess).bytes());
        s.ok();
    }));
    EXPECT_EQ(6, node->GetBottomFrontRecess());
    EXPECT_EQ(7, node->GetBottomBackRecess());
}

// Each length of the page goes into the favourite under its own key and comes back into its own field.
// A click on a groove box puts the bottom into that groove, a second click takes it out; each box its own.
TEST_F(DrawerBoxTabTest, EachGrooveBoxPutsTheBottomIntoItsGrooveAndOutAgain)
{
    AddRunner('S');
    const struct {
        int box;
        // The getter of the same groove as the box, kept as a member pointer so that one loop can
        // check both.
        bool (FrontNode::*in)() const;
    } grooves[] = {{Page::kFrontGroove, &FrontNode::IsBottomInFrontGroove},
                   {Page::kBackGroove, &FrontNode::IsBottomInBackGroove}};
    for (const auto& g : grooves) {
        SCOPED_TRACE(g.box);
        ResetBox();
        // Both grooves start out empty, so the first click has to put the bottom in.
        node->SetBottomInFrontGroove(false);
        node->SetBottomInBackGroove(false);
        // Two dialogs in a row: the second opens on what the first stored, and the same click then
        // takes the bottom out.
        for (bool expected : {true, false}) {
            EXPECT_EQ(1, Run([&](ui::Session& s) {
                s.click(g.box);
                EXPECT_EQ(expected ? 1 : 0, s.checked(g.box));
                s.ok();
            }));
            EXPECT_EQ(expected, (node->*g.in)());
            // The address tells which row is running, and the getter of the other row is called.
            EXPECT_FALSE((node->*(&g == &grooves[0] ? grooves[1].in : grooves[0].in))()) << "the other groove";
        }
    }
}

TEST_F(DrawerBoxTabTest, EveryLengthOfAFavouriteHasItsOwnKey)
{
    // The values all differ, so a length written or read under another row's key does not match.
    const struct {
        int field;
        const char* key;
        double value;
    } rows[] = {
        {Page::kSideRecessBottom, "ZRecessFU", 11},  {Page::kSideThickness, "ZargenStaerke", 15},
        {Page::kBoxLength, "ZargenLaenge", 350},    {Page::kSideGap, "ZargenRuecksprungSeite", 3},
        {Page::kBottomRecess, "BottomMinRecess", 12}, {Page::kBottomThickness, "BodenStaerke", 9},
        {Page::kBottomFrontRecess, "BodenRuecksprungFront", 4}, {Page::kBottomBackRecess, "BodenRuecksprungBack", 5},
        {Page::kGrooveWidth, "BodenNutTiefe", 7},   {Page::kGrooveDepth, "BodenNutBreite", 6},
        {Page::kRunnerPosition, "FuehrungBohrpos", 37}, {Page::kBackRecessTop, "RRecessZTop", 21},
        {Page::kBackRecessBottom, "RRecessZBottom", 13}, {Page::kBackThickness, "RueckwandStaerke", 14},
        {Page::kBackAddition, "HSTKZugabe", 2},     {Page::kFrontRecessTop, "VSTKRecessZTop", 22},
        {Page::kFrontRecessBottom, "VSTKRecessZBottom", 17}, {Page::kFrontThickness, "VSTKStaerke", 18},
        {Page::kFrontAddition, "VSTKZugabe", 1},    {Page::kRunnerHeight, "FuehrungsHoehe", 42},
        {Page::kRunnerWidth, "FuehrungsStaerke", 12.5}, {Page::kRunnerLength, "FuehrLength", 330},
    };
    const TXString path = File("lengths.txt");
    Run([&](ui::Session& s) {
        for (const auto& r : rows)
            s.set(r.field, Len(r.value));
        {
            LWFileWriter w(path);
            page().WritePreferences(w);
            w.Close();
        }
        LWFileReader written(path);
        // The fallback -1 is a value no row has, so a key missing from the file fails as well.
        for (const auto& r : rows)
            EXPECT_EQ(Len(r.value).bytes(), Len(written.GetDimensionDefault(r.key, -1)).bytes()) << r.key;
        // Clears the typed values out of the fields before the file is read back.
        for (const auto& r : rows)
            s.set(r.field, Len(1));
        LWFileReader again(path);
        page().ReadPreferences(again);
        for (const auto& r : rows)
            EXPECT_EQ(Len(r.value).bytes(), s.text(r.field).bytes()) << r.key;
        // The file is the subject here; the session is cancelled, as no runner was given for an
        // OK.
        s.cancel();
    });
}

TEST_F(DrawerBoxTabTest, BoughtInBoxLeavesOnlyTheLowerRecess)
{
    // With 2 the box is bought in without its runner; the 3 used further down brings the runner
    // along.
    node->SetDrawerP(2, 1);
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        // The lower recess stays open in both cases, as the box still has to be placed in the
        // opening.
        EXPECT_TRUE(s.enabled(Page::kSideRecessBottom));
        for (int control : {Page::kSideThickness, Page::kBoxLength, Page::kBottomN, Page::kMitre, Page::kGrid})
            EXPECT_FALSE(s.enabled(control)) << control;
        EXPECT_TRUE(s.enabled(Page::kKindS)) << "the runner is not included";
        EXPECT_TRUE(s.enabled(Page::kChooseS));
        // Not included, it is chosen: a bought-in box on no runner is refused.
        AddRunner('S');
        s.ok();
    }));
    // Now the runner belongs to the box, so its kind can no longer be chosen.
    node->SetDrawerP(3, 1);
    AddRunner('S');
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        EXPECT_TRUE(s.enabled(Page::kSideRecessBottom));
        EXPECT_FALSE(s.enabled(Page::kKindS)) << "the runner comes with the box";
        s.ok();
    }));
}

// A bought-in box leaves the runner to the user: each runner kind's picture still chooses its kind, and
// the chosen kind's runner button is usable; the box's own pictures are not.
TEST_F(DrawerBoxTabTest, ABoughtInBoxStillChoosesItsRunnerByThePictures)
{
    node->SetDrawerP(2, 1);
    // One row per runner kind: the picture clicked, the radio button it has to set, and the button
    // that opens the kind's picker.
    const struct {
        int picture, radio, chooser;
    } kinds[] = {
        {Page::kKindUPicture, Page::kKindU, Page::kChooseU},
        {Page::kKindZPicture, Page::kKindZ, Page::kChooseZ},
        {Page::kKindNPicture, Page::kKindN, Page::kChooseN},
        {Page::kKindSPicture, Page::kKindS, Page::kChooseS},
    };
    // The node starts with kind 'S', and that picture comes last, so no click in the loop merely
    // repeats the state before it.
    EXPECT_EQ(2, Run([&](ui::Session& s) {
        for (const auto& k : kinds) {
            SCOPED_TRACE(k.radio);
            s.pointAt(k.picture, 5, 5);
            for (const auto& other : kinds)
                EXPECT_EQ(other.radio == k.radio ? 1 : 0, s.checked(other.radio)) << other.radio;
            EXPECT_TRUE(s.enabled(k.chooser));
        }
        // The joint's picture is clicked like the others but must not act, since its controls are
        // disabled for a bought-in box.
        s.pointAt(Page::kMitrePicture, 5, 5);
        EXPECT_EQ(0, s.checked(Page::kMitre)) << "the box's joint is the bought-in box's";
        s.cancel();
    }));
}

TEST_F(DrawerBoxTabTest, ChosenRunnerProposesTheMiddleOfItsLengthsAndMountingIIsZ)
{
    FittingRecord runner = Record(kCodeDRWZ, node->GetId(), ' ', 1);
    // An article the catalogue does not know, so that the lengths set by hand below are the ones
    // in play.
    runner.SetArticleId("NOT-IN-CATALOGUE");
    runner.SetC1('S');
    EXPECT_EQ(2, Run([&](ui::Session& s) {
        s.set(Page::kBoxLength, "520");
        // The typed 520 is over the upper limit of 500; applying the runner brings it to (450 +
        // 500) / 2 = 475.
        page().SetBoxLengthLimits(450, 500);
        page().ApplyRunner(runner, 600);
        EXPECT_EQ(Len(475), s.text(Page::kBoxLength));
        // The captured record is changed in place: mounting 'I' has no radio button of its own
        // here and selects that of 'Z'.
        runner.SetC1('I');
        page().ApplyRunnerKind(runner);
        EXPECT_EQ('Z', page().GetRunnerKind());
        EXPECT_EQ(1, s.checked(Page::kKindZ));
        s.cancel();
    }));
}

TEST_F(DrawerBoxTabTest, LateralRunnerOnTheHoleRowRisesToTheNextGridLine)
{
    unit->SetHasHoleRow32(true);
    // The grid lines lie at 9, 41, 73 and so on, measured from the lower edge of the body.
    unit->SetGridStartOffset(9);
    FittingRecord& stored = AddRunner('S');
    stored.SetD10(20);  // gap wider than the runner: its position is editable
    stored.SetD3(13);
    stored.SetD32(0);
    // Copied out of the list, so the runner handed to ApplyRunner stays the same whatever the call
    // does to the stored records.
    const FittingRecord runner = stored;
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        page().ApplyRunner(runner, Inside());
        ASSERT_TRUE(page().IsRunnerPositionEditable());
        Extended2DPoly o = node->GetOutline();
        const double base = o.ComputeBodyEdge2().GetMinY();
        const double position = page().GetEditReal(Page::kRunnerPosition);
        // The drilling height over the body's edge: lower board, then the side's lower recess,
        // then the position within the side.
        const double drilling = base + node->GetLowerBoardDimension() + page().GetEditReal(Page::kSideRecessBottom) +
                                position;
        const double half = page().GetEditReal(Page::kSideHeight) / 2;
        // The position starts at half the side height and rises to the next line, so it lies less
        // than one step of 32 above that half.
        EXPECT_GE(position, half - 1e-9) << "half the side height first, then up";
        EXPECT_LT(position, half + 32);
        // A drilling at 105, for example, is on a line, as 105 - 9 = 96 is three steps of 32.
        EXPECT_NEAR(0, std::fmod(drilling - 9, 32), 1e-6) << "on a grid line";
        s.ok();
    }));
}

// Without a front of its own the drawer's box front piece is built as high as its in-unit front would
// stand, not from the box's side height: the page shows the height it is built with.
TEST_F(DrawerBoxTabTest, AFrontlessDrawersFrontPieceHeightIsTheOneBuilt)
{
    AddRunner('S');
    // Makes the drawer one without a front of its own, the case in which the piece is measured
    // from the opening.
    node->GetDrawer().SetTypeCode('o');
    double left = 0, right = 0, top = 0, bottom = 0;
    // Fills the four gaps through its arguments; the height needs just the top and the bottom one.
    Model()->FrontlessPieceGaps(node, left, right, top, bottom);
    const double built = DrawerOpeningHeight(*node) - top - bottom;
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        const double boxBased = page().GetEditReal(Page::kSideHeight) - page().GetEditReal(Page::kFrontRecessTop) -
                                FrontNode::GetFrontPieceBottomAllowance(node, page().GetEditReal(Page::kFrontRecessBottom));
        // If both ways gave the same height, the next check would prove nothing, so the test stops
        // here in that case.
        ASSERT_GT(std::fabs(built - boxBased), 1) << "the fixture tells the two apart";
        EXPECT_EQ(Len(built), s.text(Page::kFrontHeight));
        s.ok();
    }));
}

TEST_F(DrawerBoxTabTest, JointDistanceOutsideItsRangeTakesTheRecords)
{
    FittingRecord pin = Record(kCodeDRVV, node->GetId(), 'f', 16);
    pin.SetArticleId("WP-8x30");
    pin.SetQuantity(2);
    // The distance the page falls back to when the node's own is out of range.
    pin.SetReferenceDistance(7);
    Fittings().Add(pin);
    const TXString path = File("joints.txt");
    {
        LWFileWriter w(path);
        w.WriteDimension("ZargenStaerke", 16);
        // The preset brings a runner with it, so OK is not refused although the test adds none
        // itself.
        w.WriteString("AuszugArtikelNr", "R-1");
        w.Close();
    }
    // 25 and 0 are out of range and give the record's 7; 12 is within it and stays.
    for (double stored : {25.0, 0.0, 12.0}) {
        node->SetFrontJointDistance(stored);
        EXPECT_EQ(1, Run([&](ui::Session& s) {
            LWFileReader r(path);
            page().ReadPreferences(r);
            EXPECT_EQ(Len(stored == 12 ? 12 : 7), s.text(Page::kFrontJointDistance)) << stored;
            // The joint's text carries the quantity of the record, two pins.
            EXPECT_NE(std::string::npos, std::string(s.text(Page::kFrontJointText).bytes()).find("(2x)"));
            s.ok();
        }));
        EXPECT_EQ(stored == 12 ? 12 : 7, node->GetFrontJointDistance());
    }
}

TEST_F(DrawerBoxTabTest, RunnerCheckBoxAndPresetRunner)
{
    AddRunner('S');
    const TXString path = File("runner.txt");
    {
        LWFileWriter w(path);
        w.WriteString("AuszugArtikelNr", "R-77");
        w.WriteInt("AuszugCount", 2);
        w.Close();
    }
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        EXPECT_EQ(1, s.checked(Page::kRunnerCheck));
        EXPECT_EQ(TXString("ON-R-1 - Runner"), s.text(Page::kRunnerCheck));
        // The record goes at the click, not at OK, which is why the list is checked while the
        // dialog is still open.
        s.click(Page::kRunnerCheck);
        EXPECT_EQ(0, Runners()) << "unticking removes the runner";
        EXPECT_EQ(GetDialogControlString(19695), s.text(Page::kRunnerCheck));
        LWFileReader r(path);
        page().ReadPreferences(r);
        // Reading the preset puts a runner on again after the box was unticked, this time the
        // preset's own article.
        EXPECT_EQ(1, Runners());
        s.ok();
    }));
    const FittingRecord* added = Fittings().FindNth(kCodeDRWZ, node->GetId(), 0, FittingList::kAnySide);
    // Stops the test before the record is used if none was found.
    ASSERT_NE(nullptr, added);
    EXPECT_EQ(TXString("R-77"), added->GetArticleId());
    EXPECT_EQ(1, added->GetFittingKind());
}

}  // namespace

namespace {

// The document's drawer defaults keep the runner kind and the runner of the preset they save again.
TEST_F(DrawerBoxTabTest, DocumentDefaultsKeepTheRunnerKindAndRunner)
{
    // The preset is written straight to the favourites folder under the name the dialog is opened
    // with below.
    WriteFileBytes(Resources() / "Favorites" / "Drawers" / "Box.txt",
                   "FuehrungsArt:N\r\nAuszugArtikelNr:R-9\r\nAuszugCount:2\r\nZargenStaerke:18\r\n");
    // This dialog is built by the test and not by Run, so page() cannot be used; the script works
    // through the session alone.
    fUi->driver().expect("CDrawerDialogDocPref", [&](ui::Session& s) {
        s.tab(Dialog::kTabs, Dialog::kPageBox);
        // The page shows a notice in place of its fields, so the values below cannot come from
        // anything entered.
        EXPECT_TRUE(s.visible(Page::kNotice));
        EXPECT_FALSE(s.visible(Page::kSideThickness));
        s.ok();
    });
    // Empty objects for the dialog to work on, so the fixture's unit and node stay out of it.
    FrontNode scratch;
    CabinetUnit defaults;
    EXPECT_EQ(1, int(CDrawerDialogDocPref(nullptr, nullptr, TXString("Box"), &defaults, &scratch).DoModal()));
    // OK writes the file anew; the kind, the runner and the thickness have to survive that even
    // though their fields were hidden.
    const std::string saved = ReadFileBytes(Resources() / "Favorites" / "Drawers" / "Box.txt");
    EXPECT_NE(std::string::npos, saved.find("FuehrungsArt:N\r\n")) << saved;
    EXPECT_NE(std::string::npos, saved.find("AuszugArtikelNr:R-9\r\n")) << saved;
    EXPECT_NE(std::string::npos, saved.find("ZargenStaerke:18")) << saved;
}

// The side runners' picker: SL-500 (box lengths 270 to 650 in the catalogue) brings a box length of 700 to
// the middle of its lengths; picked again, the same article leaves the length typed. The frame runner's
// picker takes the joint fittings of the box away; a cancelled picker changes nothing.
TEST_F(DrawerBoxTabTest, PickedRunnersBringTheirLengthsAndAFrameRunnerRemovesTheJointFittings)
{
    // Registers the answer to the next picker, so it has to be called before the click that opens
    // it. The rows are captured by value because the script runs after pick has returned.
    const auto pick = [this](const char* picker, std::vector<std::pair<int, int>> rows) {
        fUi->driver().expect(picker, [rows](ui::Session& p) {
            for (auto [control, row] : rows)
                p.select(control, row);
            p.ok();
        });
    };
    EXPECT_EQ(2, Run([&](ui::Session& s) {
        // 700 lies beyond the 650 the runner takes, so picking it moves the length to (270 + 650)
        // / 2 = 460.
        s.set(Page::kBoxLength, "700");
        pick("AuszuegeDialog", {{6, 0}});
        s.click(Page::kChooseS);
        EXPECT_EQ(Len(460), s.text(Page::kBoxLength)) << "the middle of 270 and 650";
        s.set(Page::kBoxLength, "700");
        pick("AuszuegeDialog", {{6, 0}});
        s.click(Page::kChooseS);
        EXPECT_EQ(Len(700), s.text(Page::kBoxLength)) << "the same runner again";
        s.cancel();
    }));

    // A cancelled picker changes nothing: neither the length nor the runner records.
    const int runners = Fittings().CountMatching(kCodeDRWZ, node->GetId(), FittingList::kAnySide);
    EXPECT_EQ(2, Run([&](ui::Session& s) {
        s.set(Page::kBoxLength, "700");
        fUi->driver().expect("AuszuegeDialog", [](ui::Session& p) { p.cancel(); });
        s.click(Page::kChooseS);
        EXPECT_EQ(Len(700), s.text(Page::kBoxLength));
        s.cancel();
    }));
    EXPECT_EQ(runners, Fittings().CountMatching(kCodeDRWZ, node->GetId(), FittingList::kAnySide));

    Fittings().Add(Record(kCodeDRVV, node->GetId(), 'f', 16));
    Fittings().Add(Record(kCodeDRVH, node->GetId(), 'h', 0));
    EXPECT_EQ(2, Run([&](ui::Session& s) {
        // The kind is chosen first, as its picker button is disabled under another kind.
        s.click(Page::kKindZ);
        pick("AuszuegeZargeDialog", {{6, 1}, {23, 0}, {21, 0}, {22, 0}});
        s.click(Page::kChooseZ);
        // The joint fittings go when the runner is picked, not at OK, so they are checked before
        // the session is cancelled.
        EXPECT_EQ(0, Fittings().CountMatching(kCodeDRVV, node->GetId(), FittingList::kAnySide));
        EXPECT_EQ(0, Fittings().CountMatching(kCodeDRVH, node->GetId(), FittingList::kAnySide));
        s.cancel();
    }));
}

// SL-500, a side runner pair of 500, takes boxes of 270 to 650: a box of 450 keeps its length, and the page
// says so, as the runner reaches past its back; one of the runner's length is taken without a word.
TEST_F(DrawerBoxTabTest, ABoxShorterThanThePickedRunnerIsToldWhyItKeepsItsLength)
{
    // Picks out the alerts that begin with this wording and joins text and advice with a bar, so
    // one comparison covers both.
    const auto told = [&] {
        std::vector<std::string> texts;
        for (const AlertRecord& a : alerts().Records())
            if (std::string(a.text.bytes()).find("The box keeps") == 0)
                texts.push_back(std::string(a.text.bytes()) + " | " + a.advice.bytes());
        return texts;
    };
    // Both lengths lie within 270 to 650, so neither is changed; 450 is shorter than the runner's
    // 500 and is explained, 500 is not.
    for (const double box : {450.0, 500.0}) {
        alerts().ClearRecords();
        EXPECT_EQ(2, Run([&](ui::Session& s) {
            s.set(Page::kBoxLength, Len(box).c_str());
            fUi->driver().expect("AuszuegeDialog", [](ui::Session& p) {
                p.select(6, 0);
                p.ok();
            });
            s.click(Page::kChooseS);
            EXPECT_EQ(Len(box), s.text(Page::kBoxLength));
            s.cancel();
        }));
        if (box < 500)
            EXPECT_EQ(std::vector<std::string>{"The box keeps its length of " + std::string(Len(450).bytes()) +
                                               ": the runner HS-SL500 is " + Len(500).bytes() +
                                               " long and takes boxes of " + Len(270).bytes() + " to " +
                                               Len(650).bytes() + ", so it reaches past the box's back. | "
                                               "Please give the box the runner's length if it is to run on the "
                                               "whole runner, or choose a shorter runner."},
                      told());
        else
            EXPECT_TRUE(told().empty());
        // Takes out whatever runner record the first round left, so the second one also starts
        // from none.
        Fittings().RemoveMatching(kCodeDRWZ, node->GetId(), FittingList::kAnySide);
    }
}

// A concealed runner (SL-450: side max 21 less side distance 5) keeps the drawer sides to 16, the drawer
// favourites' own, and gives the node its clearance of 7.5.
TEST_F(DrawerBoxTabTest, AConcealedRunnerKeepsTheSidesToWhatItTakes)
{
    EXPECT_EQ(2, Run([&](ui::Session& s) {
        s.click(Page::kKindU);
        // 19 is more than the 21 - 5 = 16 the runner leaves for a side, so the pick has to bring
        // it down.
        s.set(Page::kSideThickness, "19");
        fUi->driver().expect("AuszuegeDialog", [](ui::Session& p) {
            p.select(6, 0);
            p.ok();
        });
        s.click(Page::kChooseU);
        EXPECT_EQ(Len(16), s.text(Page::kSideThickness));
        // Clearance and largest side thickness reach the node when the runner is picked, so they
        // are checked before the session is cancelled.
        EXPECT_EQ(7.5, node->GetRunnerClearance());
        EXPECT_EQ(16, node->GetMaxSideThickness());
        s.cancel();
    }));
}

// The drawer favourites' box on their concealed runner (SL-450, clearance 7.5; the bottom 5 above the sides'
// lower edge, under the 5.5 the runner allows): picked again on the Box page, the box keeps its bottom and is
// taken; a bottom at the clearance is still refused.
TEST_F(DrawerBoxTabTest, AConcealedRunnerPickedAgainTakesTheFavouritesBox)
{
    // Chooses the kind, which enables its picker, and registers the picker's answer before the
    // click that opens it.
    const auto pickU = [this](ui::Session& s) {
        s.click(Page::kKindU);
        fUi->driver().expect("AuszuegeDialog", [](ui::Session& p) {
            p.select(6, 0);
            p.ok();
        });
        s.click(Page::kChooseU);
    };
    node->SetSideRecessBottom(0);
    // The clearance of 7.5 less 2 allows 5.5, so a bottom at 5 just fits and must not be moved by
    // the pick.
    node->SetBottomRecess(5);
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        pickU(s);
        EXPECT_EQ(Len(5), s.text(Page::kBottomRecess));
        s.ok();
    }));
    EXPECT_EQ('U', node->GetRunnerKind());
    EXPECT_EQ(5, node->GetBottomRecess());

    alerts().ClearRecords();
    EXPECT_EQ(2, Run([&](ui::Session& s) {
        pickU(s);
        // 7.5 is the clearance itself and so 2 over the 5.5 allowed.
        s.set(Page::kBottomRecess, "7.5");
        s.ok();
        EXPECT_FALSE(s.ended());
        s.cancel();
    }));
    // Exactly one alert is required before the first is read, so an empty list ends the test here.
    ASSERT_EQ(1u, alerts().Records().size());
    EXPECT_NE(std::string::npos, std::string(alerts().Records()[0].text.bytes()).find("5.5"));
}

}  // namespace
