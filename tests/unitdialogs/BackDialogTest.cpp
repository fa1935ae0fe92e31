// The back panel dialog on a unit: the back page's rules, OK and Cancel, presets and the document
// preset variant.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TabbedLayout.h"
#include "UiFixture.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "model/unit/FittingList.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/NativePath.h"
#include "unitdialogs/back/BackDialogNew.h"
#include "model/unit/BackModel.h"
#include "unitdialogs/back/CBackBoringTab.h"
#include "unitdialogs/back/CBackTab.h"
#include "unitdialogs/back/CNailerTab.h"
#include "unitdialogs/back/CFinishedBackTab.h"
#include "unitdialogs/back/CBackProductionTab.h"

namespace {

using ui::Session;

// Reaches the C++ dialog object behind the session's window, so that a test can call its methods
// directly. The cast is unchecked, so D must be the class that really runs the dialog. The
// reference holds only while that dialog is open, which is why the tests take it inside the
// session handler.
template <class D>
D& Dialog(Session& s)
{
    // FromHandlePermanent finds just the object attached to this handle and never makes a
    // temporary wrapper. A wrapper would be a plain CWnd, and casting that to D would be
    // undefined. With no object attached it returns null, so this line needs a live dialog.
    return *static_cast<D*>(CWnd::FromHandlePermanent(&s.dialog()));
}

// The tests share one shape: prepare a unit and favourite files, register a handler with
// driver().expect, then run the dialog. The handler plays the user while the dialog is open and
// ends with ok() or cancel(). Checks inside it see the open dialog, while checks after the run see
// what reached the unit.
class BackDialogTest : public UiFixture {
protected:
    // The order matters: the base fixture comes first, then the program folder is put into env(),
    // and SetUpProgramFolders runs last, after both resets, so that it starts from this test's
    // folder and not from state a former test left behind.
    void SetUp() override
    {
        UiFixture::SetUp();
        env().programFolder = (SourceDir() / "data").string() + "/";
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    // Undoes SetUp in reverse: program folders first, then the singletons, and the base fixture
    // last.
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    // Root of the favourite files as a native path, so that std::filesystem can extend it. The
    // named back presets lie below it in "Backs", one text file per name, while the default
    // favourite is "Back.txt" in the root itself.
    static std::filesystem::path Favorites() { return NativePath::ToNative(GetFavoritesFilePath(TXString())); }
    // Gives the back page's own object, for calls that have no control to click, such as
    // OnDepthLeft and ToggleEdge.
    static CBackTab& Page(Session& s) { return *Dialog<BackDialogNew>(s).GetBackPage(); }
    // The document's back preset: the favourite "Thin" (kind 3, width 12), switched on.
    static void UseDocumentBackPreset()
    {
        // A preset is plain text with one "key:value" per line, each ended by CR LF. The file name
        // without ".txt" is the name by which the document and the popup refer to it.
        WriteFileBytes(Favorites() / "Backs" / "Thin.txt",
                       "Art:3\r\nRuecksprung:10\r\nBreite:12\r\nFalzNutLeft:10\r\n");
        // The switch and the name belong together under kBacks: the name says which favourite, the
        // switch that it applies. Nothing is in the document until CreateInDocument, so that call
        // has to come last.
        DocumentPrefData prefs;
        prefs.SetSwitch(DocumentPrefData::kBacks, true);
        prefs.SetName(DocumentPrefData::kBacks, "Thin");
        prefs.CreateInDocument();
    }
};

// Kind 5 stands for "no back". Unticking the box makes the dialog report 5 and greys the values,
// yet the page remembers the former kind: ticking it again brings back the grooved radio, which is
// kind 3 here.
TEST_F(BackDialogTest, NoBackDisablesEveryValueAndTickingRestoresTheKind)
{
    CabinetUnit unit(false);
    unit.SetBackKind(3);
    // The handler is only registered here. It runs later, inside RunBackDialog, once dialog #11104
    // is open, so it must be registered before the run, and the unit it captures by reference must
    // outlive that run.
    driver().expect("#11104", [&](Session& s) {
        EXPECT_TRUE(s.enabled(CBackTab::kGrooved));
        s.check(CBackTab::kHasBack, 0);
        for (int id : {CBackTab::kGrooved, CBackTab::kWidth, CBackTab::kThickness, CBackTab::kDepthTop,
                       CBackTab::kAdjustWidth})
            EXPECT_FALSE(s.enabled(id)) << id;
        // The changed kind is visible in the dialog at once, while the unit keeps its 3 until OK.
        EXPECT_EQ(5, Dialog<BackDialogNew>(s).GetBackKind());
        EXPECT_FALSE(Dialog<BackDialogNew>(s).HasAnyBackPart());
        s.check(CBackTab::kHasBack, 1);
        EXPECT_TRUE(s.enabled(CBackTab::kWidth));
        EXPECT_EQ(1, s.checked(CBackTab::kGrooved));
        s.cancel();
    });
    // The run returns true when the dialog closes by OK and false on Cancel, so this also proves
    // that the handler's cancel() closed it.
    EXPECT_FALSE(RunBackDialog(unit, nullptr));
    EXPECT_EQ(3, unit.GetBackKind());
}

// A preset's kind sets the back box: kind 5 is no back, its values go grey; every other kind has one.
TEST_F(BackDialogTest, APresetsKindTicksTheBackBoxAndItsValues)
{
    // Kind 5 expects an unticked box and grey values; 6, 7 and 3 expect the opposite.
    for (int16_t kind : {5, 6, 7, 3}) {
        SCOPED_TRACE(kind);
        CabinetUnit unit(false);
        // The unit starts in the opposite state, so that the preset has to change the box. For
        // kind 5 it starts with a grooved back (3), for 6, 7 and 3 it starts with none (5).
        // Starting from the expected state would let a preset that does nothing pass.
        unit.SetBackKind(kind == 5 ? 3 : 5);
        // The same file is rewritten on each pass and holds nothing but the kind, for example
        // "Art:6", so the state of the box can come from that key alone.
        WriteFileBytes(Favorites() / "Backs" / "Kind.txt", "Art:" + std::to_string(kind) + "\r\n");
        driver().expect("#11104", [&](Session& s) {
            Dialog<BackDialogNew>(s).GetPreset().LoadPreset("Kind");
            EXPECT_EQ(kind == 5 ? 0 : 1, s.checked(CBackTab::kHasBack));
            EXPECT_EQ(kind != 5, s.enabled(CBackTab::kWidth));
            EXPECT_EQ(kind != 5, s.enabled(CBackTab::kThickness));
            s.cancel();
        });
        EXPECT_FALSE(RunBackDialog(unit, nullptr));
    }
}

// A rebated back's clearances show for the edges it is captured in: the side clearance when either side
// holds it, the top and bottom one when either end board does.
TEST_F(BackDialogTest, TheRebateClearancesShowForTheEdgesThatHoldTheBack)
{
    // The first four flags say which edges hold the back, the last two which clearances must show:
    // sides is left or right, ends is top or bottom. With only the top holding it, {false, false,
    // true, false} gives sides false and ends true. The rows also cover all edges and none.
    const struct {
        bool left, right, top, bottom;
        bool sides, ends;
    } cases[] = {
        {true, false, true, false, true, true},   {false, true, false, true, true, true},
        {true, true, true, true, true, true},     {false, false, false, false, false, false},
        {false, false, true, false, false, true}, {true, false, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << c.right << c.top << c.bottom);
        CabinetUnit unit(false);
        unit.SetBackKind(3);
        // The edge flags are set on the unit before the dialog opens, since the page takes its
        // captured edges from there.
        unit.SetHasBackInLeftSide(c.left);
        unit.SetHasBackInRightSide(c.right);
        unit.SetBackInTopBoard(c.top);
        unit.SetBackInBottomBoard(c.bottom);
        driver().expect("#11104", [&](Session& s) {
            // The unit opens as grooved, so the rebated kind has to be chosen first: the
            // clearances checked here are those of a rebate.
            s.click(CBackTab::kRebated);
            EXPECT_EQ(c.sides, s.visible(CBackTab::kRebateGapLR));
            EXPECT_EQ(c.ends, s.visible(CBackTab::kRebateGapTB));
            s.cancel();
        });
        EXPECT_FALSE(RunBackDialog(unit, nullptr));
    }
}

// F1 in the back page, on one of its edits or on the page itself, opens the manual.
TEST_F(BackDialogTest, F1OnTheBackPageOpensTheManual)
{
    CabinetUnit unit(false);
    unit.SetBackKind(3);
    // Requests made before this point must not count, as the check below wants an exact number.
    env().shellRequests.clear();
    driver().expect("#11104", [&](Session& s) {
        s.key(CBackTab::kWidth, ui::VK_F1);
        s.key(CBackTab::kDepthTop, ui::VK_F1);
        s.cancel();
    });
    EXPECT_FALSE(RunBackDialog(unit, nullptr));
    int manuals = 0;
    // Each comparison adds 1 for a request that names the manual and 0 for another, so two key
    // presses must give exactly 2. Other requests in the list do no harm.
    for (const std::string& request : env().shellRequests)
        manuals += request.find("Manual.pdf") != std::string::npos;
    EXPECT_EQ(manuals, 2) << ::testing::PrintToString(env().shellRequests);
}

// For a rebated back the set-back is not an input but width less thickness. With 12 and 8 the
// disabled field shows 4; after typing 15 the unit gets 15 - 8 = 7.
TEST_F(BackDialogTest, RebatedStoresWidthLessThicknessAsSetback)
{
    CabinetUnit unit(false);
    unit.SetBackKind(2);
    unit.SetBackThickness(8);
    unit.SetBackWidth(12);
    driver().expect("#11104", [&](Session& s) {
        EXPECT_FALSE(s.enabled(CBackTab::kSetback));
        EXPECT_EQ("4", s.text(CBackTab::kSetback));
        // Only the width is typed. The set-back must follow by itself, because its field is
        // disabled and cannot be corrected by hand.
        s.set(CBackTab::kWidth, "15");
        s.ok();
    });
    EXPECT_TRUE(RunBackDialog(unit, nullptr));
    EXPECT_EQ(7.0, unit.GetBackSetback());
    EXPECT_EQ(15.0, unit.GetBackWidth());
}

// A negative set-back puts the back behind the carcass (the unit grows by it), a negative depth stands a
// free-standing back's edge proud of its board: both are shown and kept as typed.
TEST_F(BackDialogTest, NegativeSetbackAndDepthsAreShownAndKeptOnOk)
{
    // Zero and a positive value run through the same steps as the negative one, so that a rule
    // that treats the sign wrongly in either direction shows up.
    for (const double value : {-5.0, 0.0, 5.0}) {
        SCOPED_TRACE(value);
        CabinetUnit unit(false);
        unit.SetBackKind(4);
        unit.SetBackThickness(8);
        unit.SetBackSetback(value);
        unit.SetBackRebateTop(value);
        unit.SetBackRebateLeft(value);
        // The fields must show whole numbers without decimals, so the expected text is spelled out
        // and not produced by a number formatter, which could write "-5.000000".
        const std::string shown = value == -5 ? "-5" : value == 0 ? "0" : "5";
        driver().expect("#11104", [&](Session& s) {
            EXPECT_EQ(shown, s.text(CBackTab::kSetback).bytes());
            EXPECT_EQ(shown, s.text(CBackTab::kDepthTop).bytes());
            EXPECT_EQ(shown, s.text(CBackTab::kDepthLeft).bytes());
            // Nothing is typed before OK. A value that is cut to 0 on its way into the field or
            // back to the unit is therefore caught by the checks after the run.
            s.ok();
        });
        EXPECT_TRUE(RunBackDialog(unit, nullptr));
        EXPECT_EQ(value, unit.GetBackSetback());
        EXPECT_EQ(value, unit.GetBackRebateTop());
        EXPECT_EQ(value, unit.GetBackRebateLeft());
    }
}

// For this kind the page asks for the recess and hides the set-back, which the unit stores all the
// same. Set-back is thickness plus recess less width: 8 + 5 - 10 = 3. Opening again reverses it, 3
// + 10 - 8 = 5, so the user sees the number typed before.
TEST_F(BackDialogTest, GrooveRebatedStoresItsRecessAsSetbackAndShowsItAgain)
{
    CabinetUnit unit(false);
    unit.SetBackKind(7);
    unit.SetBackThickness(8);
    unit.SetBackWidth(10);
    driver().expect("#11104", [&](Session& s) {
        EXPECT_FALSE(s.visible(CBackTab::kSetback));
        EXPECT_TRUE(s.visible(CBackTab::kRecess));
        EXPECT_TRUE(s.visible(CBackTab::kStepWidth));
        s.set(CBackTab::kRecess, "5");
        s.ok();
    });
    EXPECT_TRUE(RunBackDialog(unit, nullptr));
    EXPECT_EQ(3.0, unit.GetBackSetback());
    // The second run starts from the stored unit alone, so it tests the way back from set-back to
    // recess.
    driver().expect("#11104", [&](Session& s) {
        EXPECT_EQ("5", s.text(CBackTab::kRecess));
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
}

// Choosing the mitred back asks first, because it also changes the carcass corners. Answer 0
// leaves kind and corners alone. Answer 1 turns the corners from 'S' to 'G' in the unit at once,
// before OK, so Cancel has to put them back.
TEST_F(BackDialogTest, MitredBackRefusedKeepsKindAndCornersAndCancelUndoesAnAcceptedMitre)
{
    CabinetUnit unit(false);
    unit.SetBackKind(3);
    unit.SetAllCornerKinds('S');
    driver().expect("#11104", [&](Session& s) {
        // The answer is queued before the click, since the question comes up while the click is
        // still being handled.
        driver().expectAlert(0);
        s.click(CBackTab::kMitred);
        EXPECT_EQ(1, s.checked(CBackTab::kGrooved));
        EXPECT_EQ(0, s.checked(CBackTab::kMitred));
        // This reads the unit itself and not the dialog: the corners belong to the carcass, and a
        // refused question must not have touched them.
        EXPECT_EQ('S', unit.GetCornerKindTopLeft());
        driver().expectAlert(1);
        s.click(CBackTab::kMitred);
        EXPECT_EQ(1, s.checked(CBackTab::kMitred));
        EXPECT_EQ('G', unit.GetCornerKindTopLeft());
        // A mitred back has no groove to size, so the width and depth fields disappear instead of
        // going grey.
        EXPECT_FALSE(s.visible(CBackTab::kWidth));
        EXPECT_FALSE(s.visible(CBackTab::kDepthTop));
        s.cancel();
    });
    EXPECT_FALSE(RunBackDialog(unit, nullptr));
    EXPECT_EQ('S', unit.GetCornerKindTopLeft()) << "Cancel puts the carcass corners back";
    EXPECT_EQ(3, unit.GetBackKind());
}

// A groove of 6 cannot take a back of 8, so OK asks about the dado width. Answer 0 keeps the
// dialog open with the unit still at 10; answer 1 accepts the 6 and closes.
TEST_F(BackDialogTest, DadoNarrowerThanTheBackKeepsTheDialogOpenOnlyOnCancel)
{
    CabinetUnit unit(false);
    unit.SetBackKind(3);
    unit.SetBackThickness(8);
    unit.SetBackWidth(10);
    // Set-back and depths are given because a grooved back that lacks them is refused with an
    // alert of its own, and then the dado question would not be what is tested.
    unit.SetBackSetback(10);
    unit.SetBackRebateLeft(10);
    unit.SetBackRebateRight(10);
    driver().expect("#11104", [&](Session& s) {
        s.set(CBackTab::kWidth, "6");
        // The host's question answers 0 for its second button, Cancel.
        driver().expectAlert(0, "Dado width");
        // This ok() returns with the dialog still open, so the handler goes on and presses OK a
        // second time. Each press needs its own queued answer.
        s.ok();
        EXPECT_EQ(10.0, unit.GetBackWidth()) << "still open, nothing stored";
        driver().expectAlert(1, "Dado width");
        s.ok();
    });
    EXPECT_TRUE(RunBackDialog(unit, nullptr));
    EXPECT_EQ(6.0, unit.GetBackWidth());
}

TEST_F(BackDialogTest, TheGroovedKindChosenWithoutAGrooveTakesAFavouritesGroove)
{
    // A unit with the face-fixed back: clicking the grooved kind fills in the first grooved favourite's groove
    // (set back 20, 10 wide, 10 into every board around it) where the unit gives none; the unit's own set-back stays.
    WriteFileBytes(Favorites() / "Backs" / "Grooved.txt",
                   "Art:3\r\nWandstaerke:8\r\nRuecksprung:20\r\nBreite:10\r\nFalzNutTop:10\r\nFalzNutTopBoard:1\r\n"
                   "FalzNutBottom:10\r\nFalzNutBottomBoard:1\r\nFalzNutLeft:10\r\nFalzNutLeftBoard:1\r\n"
                   "FalzNutRight:10\r\nFalzNutRightBoard:1\r\n");
    // The unit brings a thickness and a set-back of 15 but is given no width and no depths. The
    // favourite's set-back of 20 differs on purpose: if the page showed 20 instead of 15, it would
    // have overwritten a value the unit already had.
    CabinetUnit unit(false);
    unit.SetBackKind(1);
    unit.SetBackThickness(8);
    unit.SetBackSetback(15);
    driver().expect("#11104", [&](Session& s) {
        s.click(CBackTab::kGrooved);
        EXPECT_EQ("15", s.text(CBackTab::kSetback));
        EXPECT_EQ("10", s.text(CBackTab::kWidth));
        // All four depths are checked, as the file names each edge by its own key and a swapped or
        // forgotten one would otherwise go unseen.
        for (int depth : {CBackTab::kDepthTop, CBackTab::kDepthBottom, CBackTab::kDepthLeft, CBackTab::kDepthRight})
            EXPECT_EQ("10", s.text(depth)) << depth;
        s.ok();
    });
    EXPECT_TRUE(RunBackDialog(unit, nullptr));
    EXPECT_EQ(3, unit.GetBackKind());
    EXPECT_EQ(15.0, unit.GetBackSetback());
    EXPECT_EQ(10.0, unit.GetBackWidth());
    EXPECT_EQ(10.0, unit.GetBackRebateLeft());
    EXPECT_EQ(10.0, unit.GetBackRebateTop());
    // The test sets neither flag on the unit itself. The favourite carries them as
    // FalzNutLeftBoard:1 and FalzNutTopBoard:1, and they must arrive together with the depths.
    EXPECT_TRUE(unit.HasBackInLeftSide());
    EXPECT_TRUE(unit.IsBackInTopBoard());
}

TEST_F(BackDialogTest, AGroovedBackWithoutItsGrooveKeepsTheDialogOpenAndSaysWhatIsMissing)
{
    // Each value of the groove missing in turn (the unit's own, no radio clicked): OK names the groove and
    // stores nothing; with all three given it closes.
    const struct {
        const char* setback;
        const char* width;
        const char* depth;
    } cases[] = {{"0", "10", "10"}, {"10", "0", "10"}, {"10", "10", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.setback) + " " + c.width + " " + c.depth);
        CabinetUnit unit(false);
        unit.SetBackKind(3);
        // With a thickness of 8 the groove width of 10 raises no dado question. In the row with
        // width 0 the groove is also narrower than the back, yet one alert alone is expected: the
        // one about the missing groove.
        unit.SetBackThickness(8);
        driver().expect("#11104", [&](Session& s) {
            s.set(CBackTab::kSetback, c.setback);
            s.set(CBackTab::kWidth, c.width);
            for (int depth : {CBackTab::kDepthTop, CBackTab::kDepthBottom, CBackTab::kDepthLeft, CBackTab::kDepthRight})
                s.set(depth, c.depth);
            // Taken just before OK, so that alerts recorded earlier do not count and "exactly one
            // more" can be checked.
            const size_t before = alerts().Records().size();
            s.ok();
            // ASSERT and not EXPECT: on a failure it leaves the handler, so that back() below is
            // not called on a list that may be empty.
            ASSERT_EQ(before + 1, alerts().Records().size()) << "no alert";
            const AlertRecord& said = alerts().Records().back();
            EXPECT_EQ(EAlertKind::Critical, said.kind);
            EXPECT_NE(std::string::npos, std::string(said.text.c_str()).find("grooved back needs its groove"));
            EXPECT_EQ(0.0, unit.GetBackRebateLeft()) << "still open, nothing stored";
            // All three values are given whichever was missing. Of the depths only the left one is
            // typed, so in the row without depths this shows that a single captured edge is enough
            // to let the dialog close.
            s.set(CBackTab::kSetback, "10");
            s.set(CBackTab::kWidth, "10");
            s.set(CBackTab::kDepthLeft, "10");
            s.ok();
        });
        EXPECT_TRUE(RunBackDialog(unit, nullptr));
        EXPECT_EQ(10.0, unit.GetBackRebateLeft());
    }
}

// A depth counts as captured only while it is less than the board is thick. With a board of 19, a
// depth of 18.9 still holds the back, while 19 would cut right through, so the edge becomes
// butted.
TEST_F(BackDialogTest, TopDepthAsThickAsTheBoardLeavesTheEdgeButted)
{
    CabinetUnit unit(false);
    unit.SetBackKind(3);
    unit.SetBackWidth(10);
    unit.SetBackSetback(10);
    unit.SetTopBoardThickness(19);
    unit.SetBackInTopBoard(true);
    driver().expect("#11104", [&](Session& s) {
        s.set(CBackTab::kDepthTop, "18.9");
        // The page's handler for leaving a depth field is called directly, so that the captured
        // flag is worked out again without moving the focus. The argument names the edge whose
        // field was left.
        Page(s).OnDepthLeft(CBackTab::kTop);
        EXPECT_TRUE(Page(s).IsTopCaptured());
        s.set(CBackTab::kDepthTop, "19");
        Page(s).OnDepthLeft(CBackTab::kTop);
        EXPECT_FALSE(Page(s).IsTopCaptured());
        // The left depth, inserted into the top, brings its captured flag along.
        s.set(CBackTab::kDepthLeft, "7");
        EXPECT_TRUE(s.enabled(CBackTab::kInsertTop));
        // Inserting passes on the flag along with the depth. The top lost its own flag through the
        // 19, so the left edge is switched first; if the top is captured afterwards, it took that
        // from the left edge.
        Page(s).ToggleEdge(CBackTab::kLeft);
        s.click(CBackTab::kInsertTop);
        EXPECT_EQ("7", s.text(CBackTab::kDepthTop));
        EXPECT_TRUE(Page(s).IsTopCaptured());
        s.ok();
    });
    // The unit must receive the inserted 7 and not the 19 typed before it, together with the
    // captured flag.
    EXPECT_TRUE(RunBackDialog(unit, nullptr));
    EXPECT_EQ(7.0, unit.GetBackRebateTop());
    EXPECT_TRUE(unit.IsBackInTopBoard());
    EXPECT_FALSE(unit.HasBackWidthToSides()) << "a unit with both sides never adjusts the width";
}

// The production page deals with grooves and rebates, so its tab is open for the rebated, grooved
// and groove-rebated kinds and closed for kind 1 and the free-standing back. The tab has to follow
// each click at once, without OK.
TEST_F(BackDialogTest, ProductionTabFollowsTheKind)
{
    CabinetUnit unit(false);
    unit.SetBackKind(1);
    driver().expect("#11104", [&](Session& s) {
        CXPTabCtrl* tabs = Dialog<BackDialogNew>(s).GetTabControl();
        EXPECT_FALSE(tabs->IsTabEnabled(BackDialogNew::kProductionPage));
        // The tab starts disabled, and going from one of these kinds to the next must leave it
        // enabled.
        for (int radio : {CBackTab::kRebated, CBackTab::kGrooved, CBackTab::kGrooveRebated}) {
            s.click(radio);
            EXPECT_TRUE(tabs->IsTabEnabled(BackDialogNew::kProductionPage)) << radio;
        }
        s.click(CBackTab::kFreeStanding);
        EXPECT_FALSE(tabs->IsTabEnabled(BackDialogNew::kProductionPage));
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
}

// A favourite keeps each of the four clearances under its own keys, as loaded and as edited.
TEST_F(BackDialogTest, AFavouriteWritesEachClearanceUnderItsOwnKeys)
{
    CabinetUnit unit(false);
    unit.SetBackKind(7);
    // The four clearances are set straight on the unit's back record. It stays the model's
    // property; the reference is just a way in and is valid as long as the unit.
    BackRecord& record = *unit.GetBackModel()->GetRecord();
    // Four different values, so that a clearance written under another one's key cannot match by
    // chance.
    record.SetGrooveGapLeftRight(1.5);
    record.SetGrooveGapTopBottom(2.5);
    record.SetRebateGapLeftRight(3.5);
    record.SetRebateGapTopBottom(4.5);
    const std::filesystem::path file = Favorites() / "Backs" / "Gaps.txt";
    // The preset is saved into this folder, so it is made first. create_directories does nothing
    // when the folder is already there.
    std::filesystem::create_directories(file.parent_path());
    driver().expect("#11104", [&](Session& s) {
        // Saving a favourite writes the file at once. The Cancel that follows discards the
        // dialog's changes to the unit but not this file.
        EXPECT_TRUE(Dialog<BackDialogNew>(s).GetPreset().SaveToFile("Gaps"));
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
    const std::string text = ReadFileBytes(file);
    // Each clearance appears twice, under an older-style key as loaded and under a second key as
    // edited. Nothing is edited here, so both carry the same number, for instance 1.5 in NutLuftLR
    // and in GrooveGapLeftRight. The line ends are part of the match, so the whole value is
    // compared.
    for (const char* line : {"NutLuftLR:1.5\r\n", "NutLuftTB:2.5\r\n", "FalzLuftLR:3.5\r\n", "FalzLuftTB:4.5\r\n",
                             "GrooveGapLeftRight:1.5\r\n", "GrooveGapTopBottom:2.5\r\n",
                             "RebateGapLeftRight:3.5\r\n", "RebateGapTopBottom:4.5\r\n"})
        EXPECT_NE(std::string::npos, text.find(line)) << line << "\n" << text;
}

// Saves a favourite after an edit, then loads it into a second unit. The top and bottom groove
// clearance is 0 as loaded and 2 as edited, so the file must hold NutLuftTB:0 next to
// GrooveGapTopBottom:2, and the edited number is the one that comes back.
TEST_F(BackDialogTest, PresetRoundTripKeepsLoadedAndEditedClearancesApart)
{
    CabinetUnit unit(false);
    unit.SetBackKind(7);
    unit.SetBackThickness(8);
    unit.SetBackWidth(10);
    unit.SetBackSetback(3);
    unit.GetBackModel()->GetRecord()->SetGrooveGapLeftRight(1.5);
    unit.SetBackInTopBoard(true);
    const std::filesystem::path file = Favorites() / "Backs" / "Round.txt";
    std::filesystem::create_directories(file.parent_path());
    driver().expect("#11104", [&](Session& s) {
        s.set(CBackTab::kGrooveGapTB, "2");
        s.set(CBackTab::kRecess, "6");
        EXPECT_TRUE(Dialog<BackDialogNew>(s).GetPreset().SaveToFile("Round"));
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
    const std::string text = ReadFileBytes(file);
    for (const char* line : {"Art:7", "NutLuftLR:1.5", "NutLuftTB:0", "GrooveGapTopBottom:2", "RecessB:6",
                             "FalzNutTopBoard:1"})
        EXPECT_NE(std::string::npos, text.find(line)) << line << "\n" << text;

    // A fresh unit that shares nothing with the first, so the kind, the recess and the clearance
    // it shows can come only from the file.
    CabinetUnit other(false);
    driver().expect("#11104", [&](Session& s) {
        Dialog<BackDialogNew>(s).GetPreset().LoadPreset("Round");
        EXPECT_EQ(1, s.checked(CBackTab::kGrooveRebated));
        EXPECT_EQ("6", s.text(CBackTab::kRecess));
        EXPECT_EQ("2", s.text(CBackTab::kGrooveGapTB));
        EXPECT_EQ(0, s.selected(BackDialogNew::kPresetPopup)) << "a change selects 'None'";
        s.ok();
    });
    EXPECT_TRUE(RunBackDialog(other, nullptr));
    EXPECT_EQ(7, other.GetBackKind());
    EXPECT_EQ(2.0, other.GetBackModel()->GetRecord()->GetGrooveGapTopBottom());
    // The recess of 6 from the file becomes the stored set-back: thickness 8 plus recess 6 less
    // width 10 gives 4.
    EXPECT_EQ(8.0 + 6.0 - 10.0, other.GetBackSetback());
}

// A clearance the preset leaves out must keep the unit's own value and not fall to 0. Each of the
// four is left out in turn, and the pass with -1 names them all.
TEST_F(BackDialogTest, APresetSetsTheClearancesItNamesAndKeepsEachOneItLeavesOut)
{
    const char* const keys[4] = {"GrooveGapLeftRight", "GrooveGapTopBottom", "RebateGapLeftRight",
                                 "RebateGapTopBottom"};
    for (int missing = -1; missing < 4; ++missing) {
        SCOPED_TRACE(missing < 0 ? "all four named" : keys[missing]);
        CabinetUnit unit(false);
        unit.SetBackKind(7);
        // The reference is taken before the dialog runs and read again after OK, so the test
        // relies on OK storing into this same record.
        BackRecord& record = *unit.GetBackModel()->GetRecord();
        record.SetGrooveGapLeftRight(1);
        record.SetGrooveGapTopBottom(2);
        record.SetRebateGapLeftRight(3);
        record.SetRebateGapTopBottom(4);
        // The unit holds 1 to 4 and the file 11 to 14, so each number tells where it came from.
        // With the second key missing the file names 11, 13 and 14, and the record must end as 11,
        // 2, 13, 14.
        std::string preset = "Art:7\r\n";
        for (int i = 0; i < 4; ++i)
            if (i != missing)
                preset += std::string(keys[i]) + ":" + std::to_string(11 + i) + "\r\n";
        WriteFileBytes(Favorites() / "Backs" / "Gaps.txt", preset);
        driver().expect("#11104", [&](Session& s) {
            Dialog<BackDialogNew>(s).GetPreset().LoadPreset("Gaps");
            s.ok();
        });
        EXPECT_TRUE(RunBackDialog(unit, nullptr));
        const double stored[4] = {record.GetGrooveGapLeftRight(), record.GetGrooveGapTopBottom(),
                                  record.GetRebateGapLeftRight(), record.GetRebateGapTopBottom()};
        // The index ties the three lists together: keys, stored values and expected numbers must
        // stay in the same order.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(stored[i], i == missing ? 1.0 + i : 11.0 + i) << keys[i];
    }
}

// First the normal dialog on a unit that follows the document's preset: it shows the preset's
// values, but locked. Then the variant that edits the preset itself, which has neither Save button
// nor preset box, because its OK writes the favourite's file.
TEST_F(BackDialogTest, DocumentPresetLocksThePopupAndTheVariantWritesItsFile)
{
    UseDocumentBackPreset();

    CabinetUnit unit(false);
    // The document's preset alone is not enough for this test: the unit must also be set to follow
    // it, and that is what locks the controls.
    unit.SetBackUsesDocumentDefaults(true);
    driver().expect("#11104", [&](Session& s) {
        EXPECT_EQ(1, s.checked(BackDialogNew::kUseDocumentPreset));
        EXPECT_FALSE(s.enabled(BackDialogNew::kPresetPopup));
        EXPECT_FALSE(s.enabled(BackDialogNew::kPresetSave));
        EXPECT_FALSE(s.enabled(CBackTab::kWidth));
        // The test gives the unit no width, so the 12 shown here is the one in Thin.txt.
        EXPECT_EQ("12", s.text(CBackTab::kWidth));
        EXPECT_EQ("Thin", s.text(BackDialogNew::kPresetPopup));
        s.cancel();
    });
    RunBackDialog(unit, nullptr);

    driver().expect("#11104", [&](Session& s) {
        EXPECT_FALSE(s.visible(BackDialogNew::kPresetSave));
        EXPECT_FALSE(s.visible(BackDialogNew::kUseDocumentPreset));
        EXPECT_EQ("12", s.text(CBackTab::kWidth));
        s.set(CBackTab::kWidth, "14");
        s.ok();
    });
    // There is no unit in this call, just the name of the favourite. It finds the file to show and
    // is also where OK writes, so the typed 14 replaces the 12 in Thin.txt.
    EXPECT_TRUE(RunBackDocPrefDialog("Thin"));
    EXPECT_NE(std::string::npos, ReadFileBytes(Favorites() / "Backs" / "Thin.txt").find("Breite:14"));

    driver().expect("#11104", [&](Session& s) { s.ok(); });
    // This name does not lead to a file in "Backs" but to Back.txt in the favourites root. OK
    // without an edit still has to write it.
    EXPECT_TRUE(RunBackDocPrefDialog("Default Favorite"));
    EXPECT_NE(std::string::npos, ReadFileBytes(Favorites() / "Back.txt").find("Art:"));
}

// Ticking and unticking the box must lock and free the page that is showing, without changing tabs
// in between. It is tested on the back page and on the nailer page.
TEST_F(BackDialogTest, TheDocumentPresetBoxLocksAndFreesTheBackPageAtOnce)
{
    // Comes before the unit is made. The box is expected to be ticked as soon as the dialog opens,
    // although this test does not set the unit's own flag.
    UseDocumentBackPreset();
    CabinetUnit unit(false);
    unit.SetBackKind(3);
    // Both nailers are on, as the edits of a nailer that is off are grey anyway and could not show
    // that they were freed.
    unit.SetNailerStrips(true, true);
    driver().expect("#11104", [&](Session& s) {
        // The box is the dialog's: clicked on either page, that page follows at once.
        const struct {
            int tab;
            std::vector<int> controls;
        } pages[] = {
            {BackDialogNew::kBackPage, {CBackTab::kWidth, CBackTab::kSetback, CBackTab::kThickness, CBackTab::kHasBack}},
            {BackDialogNew::kNailerPage, {CNailerTab::kTopOn, CNailerTab::kBottomOn, CNailerTab::kTopLengthAdd,
                                          CNailerTab::kTopThickness, CNailerTab::kBottomRecessRight}},
        };
        for (const auto& p : pages) {
            s.tab(BackDialogNew::kTabs, p.tab);
            // Each pass checks the state and then clicks for the next one: ticked, click;
            // unticked, click; ticked, click. That leaves the box unticked at the end of the loop.
            for (const bool preset : {true, false, true}) {
                SCOPED_TRACE(std::to_string(p.tab) + (preset ? " the document preset" : " the unit's own values"));
                EXPECT_EQ(preset ? 1 : 0, s.checked(BackDialogNew::kUseDocumentPreset));
                for (int id : p.controls)
                    EXPECT_EQ(!preset, s.enabled(id)) << id;
                s.click(BackDialogNew::kUseDocumentPreset);
            }
            // One more click ticks the box again, so that the next page also begins in the state
            // its first pass expects.
            s.click(BackDialogNew::kUseDocumentPreset);
        }
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
}

// The Fittings button appears once the unit has a general back fitting. The second half shows that
// the check of fittings against the carcass belongs to OK: Cancel keeps both fittings and the
// nailers, while OK removes what no longer fits.
TEST_F(BackDialogTest, FittingsButtonShowsOnlyWithAGeneralBackFittingAndOkChecksTheBracket)
{
    CabinetUnit unit(false);
    driver().expect("#11104", [&](Session& s) {
        EXPECT_FALSE(s.visible(BackDialogNew::kFittings));
        s.cancel();
    });
    RunBackDialog(unit, nullptr);

    FittingRecord general;
    general.SetComponentCode(MakeTag('B', 'A', 'C', 'K'));
    general.SetSide('A');
    unit.GetFittings()->GetList().Add(general);
    // Nailers and a suspension bracket are put on the unit together, directly through the model,
    // to give OK something to clear up.
    unit.SetNailerStrips(true, true);
    FittingRecord bracket;
    bracket.SetComponentCode(MakeTag('S', 'H', 'A', 'H'));
    bracket.SetComponentId(-5);
    bracket.SetSide(' ');
    bracket.SetFittingKind(39);
    unit.GetFittings()->GetList().Add(bracket);
    // Taking away the left side is what leaves the bracket without its place, so that the check
    // has a reason to remove it.
    unit.SetHasLeftSide(false);
    driver().expect("#11104", [&](Session& s) {
        EXPECT_TRUE(s.visible(BackDialogNew::kFittings));
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
    EXPECT_EQ(2, unit.GetFittings()->GetList().GetCount()) << "Cancel leaves the bracket alone";
    EXPECT_TRUE(unit.HasTopNailer());

    // The same unit again, now closed by OK with nothing changed. The list goes from two fittings
    // to one: the bracket goes and the general back fitting stays.
    driver().expect("#11104", [&](Session& s) { s.ok(); });
    EXPECT_TRUE(RunBackDialog(unit, nullptr));
    EXPECT_FALSE(unit.HasTopNailer());
    EXPECT_FALSE(unit.HasBottomNailer());
    EXPECT_EQ(1, unit.GetFittings()->GetList().GetCount()) << "the bracket no longer fits without a side";
}

// The default heights of the connectors depend on how deep the back sits at each edge. Without
// depth at top and bottom, positions 3 and 4 get 6.0; with a left depth of 10 on a rebated back,
// position 1 gets 5.0.
TEST_F(BackDialogTest, ConnectorHeightsFollowTheRebates)
{
    CabinetUnit unit(false);
    unit.SetBackKind(4);
    driver().expect("#11104", [&](Session& s) {
        BackDialogNew& d = Dialog<BackDialogNew>(s);
        s.set(CBackTab::kDepthTop, "0");
        s.set(CBackTab::kDepthBottom, "0");
        // Takes the typed text into the dialog's values. It must run before ResetConnectorHeights,
        // which would otherwise work with the depths from before the typing.
        d.ReadControls();
        d.ResetConnectorHeights();
        EXPECT_EQ(6.0, d.GetConnectorPage()->GetHeight(3));
        EXPECT_EQ(6.0, d.GetConnectorPage()->GetHeight(4));
        s.click(CBackTab::kRebated);
        s.set(CBackTab::kDepthLeft, "10");
        d.ReadControls();
        d.ResetConnectorHeights();
        EXPECT_EQ(5.0, d.GetConnectorPage()->GetHeight(1));
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
}

// ---- nailer page ----

TEST_F(BackDialogTest, NailerCheckBoxesEnableTheirGroupsFocusTheFirstEditAndOkStoresEveryField)
{
    // Neither nailer is switched on here, so the edits of both groups have to start disabled.
    CabinetUnit unit(false);
    unit.SetBackKind(4);
    driver().expect("#11104", [&](Session& s) {
        BackDialogNew& d = Dialog<BackDialogNew>(s);
        s.tab(BackDialogNew::kTabs, BackDialogNew::kNailerPage);
        EXPECT_TRUE(s.enabled(CNailerTab::kTopOn));
        EXPECT_EQ("", s.text(CNailerTab::kMessage));
        for (int id : {CNailerTab::kTopHeight, CNailerTab::kTopLengthAdd, CNailerTab::kTopThickness,
                       CNailerTab::kBottomRecessRight})
            EXPECT_FALSE(s.enabled(id)) << id;
        s.click(CNailerTab::kTopOn);
        EXPECT_EQ(1, s.checked(CNailerTab::kTopOn));
        // Ticking also moves the focus into the group's first edit, so the user can type at once.
        // For the top group that is the recess at the top, for the bottom group the recess on the
        // right.
        EXPECT_EQ(CNailerTab::kTopRecessTop, d.GetNailerPage()->GetFocusedItemId());
        EXPECT_TRUE(s.enabled(CNailerTab::kTopLengthAdd));
        EXPECT_TRUE(s.enabled(CNailerTab::kTopThickness));
        // The two groups are independent: switching on the top nailer must leave the bottom one's
        // edits grey.
        EXPECT_FALSE(s.enabled(CNailerTab::kBottomHeight));
        EXPECT_TRUE(d.HasTopNailer()) << "the dialog answers from the page before OK";
        EXPECT_TRUE(d.HasAnyBackPart());
        s.click(CNailerTab::kBottomOn);
        EXPECT_EQ(CNailerTab::kBottomRecessRight, d.GetNailerPage()->GetFocusedItemId());
        // All fourteen numbers are different, so a value that ends up in another field cannot go
        // unnoticed.
        const std::pair<int, const char*> edits[] = {
            {CNailerTab::kTopThickness, "16"},     {CNailerTab::kTopHeight, "80"},
            {CNailerTab::kTopLengthAdd, "2"},      {CNailerTab::kTopRecessTop, "3"},
            {CNailerTab::kTopRecessBack, "10"},    {CNailerTab::kTopRecessLeft, "4"},
            {CNailerTab::kTopRecessRight, "5"},    {CNailerTab::kBottomThickness, "19"},
            {CNailerTab::kBottomHeight, "60"},     {CNailerTab::kBottomLengthAdd, "6"},
            {CNailerTab::kBottomRecessBottom, "7"}, {CNailerTab::kBottomRecessBack, "8"},
            {CNailerTab::kBottomRecessLeft, "9"},  {CNailerTab::kBottomRecessRight, "11"}};
        for (auto [id, text] : edits)
            s.set(id, text);
        // Brings the typed text into the dialog's values, which the getters below return. The unit
        // is still untouched at this point, as the check for 0.0 shows.
        d.ReadControls();
        EXPECT_EQ(4.0, d.GetTopNailerRecessLeft());
        EXPECT_EQ(19.0, d.GetBottomNailerThickness());
        EXPECT_EQ(0.0, unit.GetTopNailerRecessLeft()) << "nothing reaches the unit before OK";
        s.ok();
    });
    EXPECT_TRUE(RunBackDialog(unit, nullptr));
    EXPECT_TRUE(unit.HasTopNailer());
    EXPECT_TRUE(unit.HasBottomNailer());
    // Listed in the order of the edits above, thickness first and the recess on the right last in
    // each group. The expected numbers follow the same order, so a new field has to be added to
    // all three lists and to the loop's count of 14.
    const double stored[] = {unit.GetTopNailerThickness(),    unit.GetTopNailerHeight(),
                             unit.GetTopNailerLengthAdd(),    unit.GetTopNailerRecessTop(),
                             unit.GetTopNailerRecessBack(),   unit.GetTopNailerRecessLeft(),
                             unit.GetTopNailerRecessRight(),  unit.GetBottomNailerThickness(),
                             unit.GetBottomNailerHeight(),    unit.GetBottomNailerLengthAdd(),
                             unit.GetBottomNailerRecessBottom(), unit.GetBottomNailerRecessBack(),
                             unit.GetBottomNailerRecessLeft(), unit.GetBottomNailerRecessRight()};
    const double expected[] = {16, 80, 2, 3, 10, 4, 5, 19, 60, 6, 7, 8, 9, 11};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(expected[i], stored[i]) << i;
}

TEST_F(BackDialogTest, NailerNegativeLengthAdditionsAreShownAndKeptOnOk)
{
    // The length addition goes to the nailer's board: a negative one shortens it.
    CabinetUnit unit(false);
    // One whole and one fractional number are used, so that the sign is tested together with the
    // decimals: the fields must read "-3" and "-0.5".
    unit.SetBackKind(4);
    unit.SetHasTopNailer(true);
    unit.SetTopNailerHeight(80);
    unit.SetTopNailerLengthAdd(-3);
    unit.SetHasBottomNailer(true);
    unit.SetBottomNailerHeight(60);
    unit.SetBottomNailerLengthAdd(-0.5);
    driver().expect("#11104", [&](Session& s) {
        s.tab(BackDialogNew::kTabs, BackDialogNew::kNailerPage);
        EXPECT_EQ("-3", s.text(CNailerTab::kTopLengthAdd).bytes());
        EXPECT_EQ("-0.5", s.text(CNailerTab::kBottomLengthAdd).bytes());
        s.ok();
    });
    EXPECT_TRUE(RunBackDialog(unit, nullptr));
    EXPECT_EQ(-3.0, unit.GetTopNailerLengthAdd());
    EXPECT_EQ(-0.5, unit.GetBottomNailerLengthAdd());
}

// Leaving a nailer's side recess shows the connector page anew: a recess leaves the nailer's edge without
// board for connectors, and the page drops the ones there.
TEST_F(BackDialogTest, LeavingASideRecessRefreshesTheConnectorPage)
{
    // The top nailer is on because the connector added below sits on it.
    CabinetUnit unit(false);
    unit.SetBackKind(4);
    unit.SetNailerStrips(true, false);
    FittingRecord connector;
    connector.SetComponentCode(MakeTag('B', 'A', 'C', 'K'));
    // The id and the side tie the fitting to one place on the connector page, the left end of the
    // top nailer. The label looked up below belongs to the same place, so all three must be
    // changed together.
    connector.SetComponentId(CBackBoringTab::kTopNailerId);
    connector.SetSide('n');
    connector.SetFittingKind(0);
    connector.SetArticleId("CO-1");
    unit.GetFittings()->GetList().Add(connector);
    const int label = CBackBoringTab::kPositions[CBackBoringTab::kTopNailerLeft].label;
    driver().expect("#11104", [&](Session& s) {
        s.tab(BackDialogNew::kTabs, BackDialogNew::kConnectorPage);
        // Makes sure that the connector is shown to begin with. Without this the later "No fitting
        // assigned" would prove nothing, so the handler stops here if it fails.
        ASSERT_NE("No fitting assigned", s.text(label).bytes());
        s.tab(BackDialogNew::kTabs, BackDialogNew::kNailerPage);
        s.set(CNailerTab::kTopRecessLeft, "5");
        EXPECT_NE("No fitting assigned", s.text(label).bytes()) << "typing alone changes nothing there";
        // The value typed into the height does not matter. Setting another field takes the focus
        // from the recess, and that is when the recess of 5 counts and the connector is dropped.
        s.set(CNailerTab::kTopHeight, "80");  // the focus leaves the recess
        EXPECT_EQ("No fitting assigned", s.text(label).bytes());
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
}

// Brackets and nailers exclude each other, so with a bracket on the unit neither nailer can be
// switched on or off, and the page says why. The lock covers the two check boxes and not the
// values of a nailer that is already on.
TEST_F(BackDialogTest, SuspensionBracketsDisableOnlyTheNailerCheckBoxes)
{
    CabinetUnit unit(false);
    // Top on and bottom off, so both check boxes are tested as locked whatever their state.
    unit.SetNailerStrips(true, false);
    FittingRecord bracket;
    bracket.SetComponentCode(MakeTag('S', 'H', 'A', 'H'));
    bracket.SetComponentId(-5);
    bracket.SetSide(' ');
    bracket.SetFittingKind(39);
    unit.GetFittings()->GetList().Add(bracket);
    driver().expect("#11104", [&](Session& s) {
        s.tab(BackDialogNew::kTabs, BackDialogNew::kNailerPage);
        EXPECT_FALSE(s.enabled(CNailerTab::kTopOn));
        EXPECT_FALSE(s.enabled(CNailerTab::kBottomOn));
        EXPECT_EQ("Suspension brackets assigned, no nailers available", s.text(CNailerTab::kMessage).bytes());
        EXPECT_TRUE(s.enabled(CNailerTab::kTopHeight)) << "a nailer that is on keeps its values editable";
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
}

// A preset changes just the nailer values it names. "Plain" names none, so the top nailer and its
// 80 stay. "Nailed" names the bottom one alone, so that is switched on with a height of 70 while
// the top one remains ticked.
TEST_F(BackDialogTest, NailerPresetWithoutNailerKeysKeepsThePageValues)
{
    CabinetUnit unit(false);
    unit.SetBackKind(3);
    WriteFileBytes(Favorites() / "Backs" / "Plain.txt", "Art:3\r\n");
    WriteFileBytes(Favorites() / "Backs" / "Nailed.txt", "NailorBottom:1\r\nNBHeight:70\r\n");
    driver().expect("#11104", [&](Session& s) {
        BackDialogNew& d = Dialog<BackDialogNew>(s);
        s.tab(BackDialogNew::kTabs, BackDialogNew::kNailerPage);
        s.click(CNailerTab::kTopOn);
        s.set(CNailerTab::kTopHeight, "80");
        // The typed 80 has to be in the dialog's values before a preset is loaded, since loading
        // shows the page anew from them.
        d.ReadControls();
        d.GetPreset().LoadPreset("Plain");
        EXPECT_EQ(1, s.checked(CNailerTab::kTopOn));
        EXPECT_EQ("80", s.text(CNailerTab::kTopHeight).bytes());
        d.GetPreset().LoadPreset("Nailed");
        EXPECT_EQ(1, s.checked(CNailerTab::kTopOn));
        EXPECT_EQ(1, s.checked(CNailerTab::kBottomOn));
        EXPECT_EQ("70", s.text(CNailerTab::kBottomHeight).bytes());
        // The check box was ticked by the preset and not by a click, and its group has to be
        // enabled all the same.
        EXPECT_TRUE(s.enabled(CNailerTab::kBottomHeight));
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
}

// With the document's defaults every listed control is locked, although both nailers are on. This
// goes further than the lock for suspension brackets, which leaves the edits of a nailer that is
// on open.
TEST_F(BackDialogTest, DocumentDefaultsDisableEveryNailerControl)
{
    CabinetUnit unit(false);
    unit.SetNailerStrips(true, true);
    unit.SetBackUsesDocumentDefaults(true);
    driver().expect("#11104", [&](Session& s) {
        s.tab(BackDialogNew::kTabs, BackDialogNew::kNailerPage);
        for (int id : {CNailerTab::kTopOn, CNailerTab::kTopLengthAdd, CNailerTab::kTopThickness,
                       CNailerTab::kBottomRecessRight, CNailerTab::kBottomButton})
            EXPECT_FALSE(s.enabled(id)) << id;
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
}

// ---- finished back page ----

TEST_F(BackDialogTest, FinishedBackTickEnablesItsEditsAndTheSideViewTogglesTheBottomOverlap)
{
    using F = CFinishedBackTab;
    CabinetUnit unit(false);
    unit.SetBackKind(4);
    // The finished back starts flush at the bottom, so the bottom overlap is hidden and the first
    // click on the side view has something to change.
    unit.GetBackModel()->GetRecord()->SetFinishedBackFlushBottom(true);
    driver().expect("#11104", [&](Session& s) {
        BackDialogNew& d = Dialog<BackDialogNew>(s);
        F& page = *d.GetFinishedBackPage();
        s.tab(BackDialogNew::kTabs, BackDialogNew::kFinishedBackPage);
        for (int id : {F::kThickness, F::kLeftOver, F::kRightOver, F::kTopOver, F::kMaterialButton})
            EXPECT_FALSE(s.enabled(id)) << id;
        EXPECT_FALSE(s.visible(F::kBottomOver)) << "flush at the bottom";
        // The side view is a switch for the bottom overlap, but while the finished back is off a
        // click must leave the flush setting as it is.
        s.click(F::kSideView);
        EXPECT_TRUE(page.IsFlushBottom()) << "off, the side view does nothing";

        s.click(F::kOn);
        for (int id : {F::kThickness, F::kLeftOver, F::kRightOver, F::kTopOver, F::kMaterialButton})
            EXPECT_TRUE(s.enabled(id)) << id;
        EXPECT_EQ(F::kThickness, page.GetFocusedItemId());
        EXPECT_TRUE(d.HasFinishedBack()) << "the dialog answers from the page before OK";
        EXPECT_TRUE(d.HasAnyBackPart());

        // The same click now works: the flush setting goes off, and the bottom overlap appears,
        // ready for input.
        s.click(F::kSideView);
        EXPECT_FALSE(page.IsFlushBottom());
        EXPECT_TRUE(s.visible(F::kBottomOver));
        EXPECT_TRUE(s.enabled(F::kBottomOver));
        // set() returns the session, so the calls can be chained. Each field gets a different
        // number, so that left, right, top and bottom cannot be mixed up unseen.
        s.set(F::kThickness, "8").set(F::kTopOver, "20").set(F::kLeftOver, "3").set(F::kRightOver, "4");
        s.set(F::kBottomOver, "15");
        s.ok();
    });
    EXPECT_TRUE(RunBackDialog(unit, nullptr));
    EXPECT_TRUE(unit.HasFinishedBack());
    EXPECT_EQ(8.0, unit.GetFinishedBackThickness());
    EXPECT_EQ(20.0, unit.GetFinishedBackOverhangTop());
    EXPECT_EQ(3.0, unit.GetFinishedBackOverhangLeft());
    EXPECT_EQ(4.0, unit.GetFinishedBackOverhangRight());
    const BackRecord& record = *unit.GetBackModel()->GetRecord();
    EXPECT_FALSE(record.IsFinishedBackFlushBottom());
    EXPECT_EQ(15.0, record.GetFinishedBackBottomOverlap());
}

TEST_F(BackDialogTest, FinishedBackNegativeProtrusionsAreShownAndKeptOnOk)
{
    // A finished back set in from the sides has negative protrusions; OK must not turn them into 0.
    using F = CFinishedBackTab;
    CabinetUnit unit(false);
    unit.SetBackKind(4);
    unit.SetHasFinishedBack(true);
    unit.SetFinishedBackThickness(8);
    unit.SetFinishedBackOverhangLeft(-5);
    unit.SetFinishedBackOverhangRight(-5);
    unit.SetFinishedBackOverhangTop(10);
    driver().expect("#11104", [&](Session& s) {
        s.tab(BackDialogNew::kTabs, BackDialogNew::kFinishedBackPage);
        EXPECT_EQ("-5", s.text(F::kLeftOver).bytes());
        EXPECT_EQ("-5", s.text(F::kRightOver).bytes());
        EXPECT_EQ("10", s.text(F::kTopOver).bytes());
        // OK without an edit: whatever the page shows is what has to arrive in the unit, the minus
        // sign included.
        s.ok();
    });
    EXPECT_TRUE(RunBackDialog(unit, nullptr));
    EXPECT_EQ(-5.0, unit.GetFinishedBackOverhangLeft());
    EXPECT_EQ(-5.0, unit.GetFinishedBackOverhangRight());
    EXPECT_EQ(10.0, unit.GetFinishedBackOverhangTop());
}

// Two rules in one run: a preset without finished back keys leaves the page as it is, and one that
// was saved with them restores both the tick and the value.
TEST_F(BackDialogTest, FinishedBackPresetKeysRoundTripAndAbsentOnesKeepThePage)
{
    using F = CFinishedBackTab;
    CabinetUnit unit(false);
    unit.SetBackKind(4);
    WriteFileBytes(Favorites() / "Backs" / "Plain.txt", "Art:4\r\n");
    driver().expect("#11104", [&](Session& s) {
        BackDialogNew& d = Dialog<BackDialogNew>(s);
        s.tab(BackDialogNew::kTabs, BackDialogNew::kFinishedBackPage);
        s.click(F::kOn);
        s.set(F::kTopOver, "20");
        // The 20 must reach the dialog's values before the save, so that FBTopOver:20 is what gets
        // written.
        d.ReadControls();
        ASSERT_TRUE(d.GetPreset().SaveToFile("Finished"));
        d.GetPreset().LoadPreset("Plain");
        EXPECT_EQ(1, s.checked(F::kOn));
        EXPECT_EQ("20", s.text(F::kTopOver).bytes());
        // The page is set to 0 and switched off before the saved preset is loaded. Otherwise the
        // values would still be there from the typing, and the load would prove nothing.
        s.set(F::kTopOver, "0");
        s.click(F::kOn);
        d.GetPreset().LoadPreset("Finished");
        EXPECT_EQ(1, s.checked(F::kOn));
        EXPECT_EQ("20", s.text(F::kTopOver).bytes());
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
    const std::string text = ReadFileBytes(Favorites() / "Backs" / "Finished.txt");
    // The tick and the top value are matched with their numbers, the others by key alone: the save
    // must write every key, whatever its value.
    for (const char* key : {"FinishedBack:1", "FBThick:", "FBLeftOver:", "FBRightOver:", "FBTopOver:20",
                            "FBFlushBottom:", "FBBottomOver:"})
        EXPECT_NE(std::string::npos, text.find(key)) << key;
}

// ---- production page ----

TEST_F(BackDialogTest, ProductionCornersShowTheirInsetAndOkStoresIt)
{
    using P = CBackProductionTab;
    CabinetUnit unit(false);
    unit.SetBackKind(3);
    // A grooved back with width, set-back and depth, so that the production page is open and OK
    // finds a complete groove.
    unit.SetBackWidth(12);
    unit.SetBackSetback(10);
    unit.SetBackRebateLeft(10);
    // With 'S' in every corner the sides run through, so the corner pictures are used and the
    // board ends stay empty. With 'B' it is the other way round.
    unit.SetAllCornerKinds('S');
    driver().expect("#11104", [&](Session& s) {
        P& page = *Dialog<BackDialogNew>(s).GetProductionPage();
        s.tab(BackDialogNew::kTabs, BackDialogNew::kProductionPage);
        // PictureOf gives the number of the picture a control shows at the moment, or 0 if it
        // shows none. The tests read the state of a corner from that number.
        EXPECT_EQ(31319, page.PictureOf(P::kDetail));
        EXPECT_EQ(31303, page.PictureOf(P::kCornerTL));
        EXPECT_EQ(0, page.PictureOf(P::kEndTL)) << "no board end over a side that runs through";
        // A click on a corner switches its inset. The top-left picture changes from 31303 to
        // 31311, while its neighbour at the top right has to keep 31305.
        s.click(P::kCornerTL);
        EXPECT_EQ(31311, page.PictureOf(P::kCornerTL));
        EXPECT_EQ(31305, page.PictureOf(P::kCornerTR)) << "the other corners stay";
        s.set(P::kDistance, "30");
        s.ok();
    });
    EXPECT_TRUE(RunBackDialog(unit, nullptr));
    const BackRecord& record = *unit.GetBackModel()->GetRecord();
    // The record names its corners with the side first, so the top-left picture belongs to LT.
    // Checking the others as false shows that a single click set a single inset.
    EXPECT_TRUE(record.IsGrooveRebateInsetLT());
    EXPECT_FALSE(record.IsGrooveRebateInsetLB());
    EXPECT_FALSE(record.IsGrooveRebateInsetRT());
    EXPECT_EQ(30.0, record.GetGrooveRebateInsetDim());
}

// Each control of the production page explains itself in the help line, the hidden pictures too; a spot of
// the page without one shows the dialog's own text.
TEST_F(BackDialogTest, ProductionPageControlsShowTheirHelpText)
{
    using P = CBackProductionTab;
    const char* const view = "Front view of case.";
    const char* const corner = "Click here to enable in- resp. outset grooves.";
    const struct {
        int control;
        const char* help;
    } cases[] = {{P::kTopBoard, view}, {P::kBottomBoard, view}, {P::kLeftSide, view}, {P::kRightSide, view},
                 {P::kFace, view}, {P::kCornerTL, corner}, {P::kEndTL, corner}, {P::kCornerBL, corner},
                 {P::kEndBL, corner}, {P::kCornerTR, corner}, {P::kEndTR, corner}, {P::kCornerBR, corner},
                 {P::kEndBR, corner}, {P::kDetail, "Zoom view of the inset groove."},
                 {P::kDistance, "Distance of the groove to the bounds of the part."}};
    CabinetUnit unit(false);
    unit.SetBackKind(3);
    unit.SetBackWidth(12);
    // With 'B' the board ends are shown and the corner pictures are not, so the table below also
    // covers controls that are hidden while the pointer is over them.
    unit.SetAllCornerKinds('B');
    driver().expect("#11104", [&](Session& s) {
        s.tab(BackDialogNew::kTabs, BackDialogNew::kProductionPage);
        for (const auto& c : cases) {
            // Moves to a bare spot first, which brings back the dialog's own text. Many controls
            // in the table share one help text, so without this step a control that does nothing
            // would pass with the text left by the one before.
            s.hoverAt(40, 420);
            EXPECT_EQ("Move your pointing device over the controls to display a short help text.",
                      s.text(BackDialogNew::kHelpField).bytes());
            s.hover(c.control);
            EXPECT_EQ(c.help, s.text(BackDialogNew::kHelpField).bytes()) << c.control;
        }
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
}

// The back page's value fields each explain their own value in the help line.
TEST_F(BackDialogTest, BackPageValueFieldsShowTheirOwnHelpText)
{
    CabinetUnit unit(false);
    unit.SetBackKind(3);
    const struct {
        int control;
        const char* help;
    } cases[] = {{CBackTab::kWidth, "Width of groove or rebate"},
                 {CBackTab::kSetback, "Recess of rebate"},
                 {CBackTab::kThickness, "Thickness of back"},
                 {CBackTab::kDepthLeft, "Depth of groove or rebate on the left"}};
    driver().expect("#11104", [&](Session& s) {
        // No move to a bare spot is needed here: the four texts all differ, so a text left over
        // from the last field cannot match.
        for (const auto& c : cases) {
            s.hover(c.control);
            EXPECT_EQ(c.help, s.text(BackDialogNew::kHelpField).bytes()) << c.control;
        }
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
}

// The production page's preset holds each corner's inset on its own key and the distance.
TEST_F(BackDialogTest, ProductionPresetHoldsEachCornersInsetAndTheDistance)
{
    using P = CBackProductionTab;
    CabinetUnit unit(false);
    unit.SetBackKind(3);
    unit.SetBackWidth(12);
    unit.SetAllCornerKinds('S');
    const std::filesystem::path file = Favorites() / "Backs" / "Insets.txt";
    std::filesystem::create_directories(file.parent_path());
    // The two sets of corners are opposites, TL with BR and then BL with TR. Each key is therefore
    // 1 in one pass and 0 in the other, which uncovers two keys that were swapped.
    for (const auto& c : {std::pair{std::vector<int>{P::kCornerTL, P::kCornerBR}, "LT:1 LB:0 RT:0 RB:1"},
                          {std::vector<int>{P::kCornerBL, P::kCornerTR}, "LT:0 LB:1 RT:1 RB:0"}}) {
        const std::vector<int>& corners = c.first;
        const std::string lines = c.second;
        driver().expect("#11104", [&](Session& s) {
            s.tab(BackDialogNew::kTabs, BackDialogNew::kProductionPage);
            for (int corner : corners)
                s.click(corner);
            s.set(P::kDistance, "30");
            // Both passes save to the same name, so the second one has to replace the first one's
            // file. Cancel keeps the insets off the unit, which is why the second pass starts
            // without any.
            EXPECT_TRUE(Dialog<BackDialogNew>(s).GetPreset().SaveToFile("Insets"));
            s.cancel();
        });
        RunBackDialog(unit, nullptr);
        const std::string text = ReadFileBytes(file);
        std::string insets;
        // Builds a short summary such as "LT:1 LB:0 RT:0 RB:1" from the file, so that a failure
        // shows all four corners at once. A key that is absent appears as "?" and cannot pass for
        // 0.
        for (const char* corner : {"LT", "LB", "RT", "RB"}) {
            // The key with its corner and colon is 20 characters long: 17 for "GrooveRebateInset",
            // 2 for the corner and 1 for the colon. The digit is therefore read at offset 20,
            // which has to change along with the key.
            const size_t at = text.find(std::string("GrooveRebateInset") + corner + ":");
            insets += std::string(insets.empty() ? "" : " ") + corner + ":" +
                      (at == std::string::npos ? "?" : text.substr(at + 20, 1));
        }
        EXPECT_EQ(lines, insets) << text;
        EXPECT_NE(std::string::npos, text.find("GrooveRebateInsetDim:30")) << text;
    }
}

TEST_F(BackDialogTest, ProductionBoardEndsOfCornersWhoseBoardRunsThrough)
{
    using P = CBackProductionTab;
    CabinetUnit unit(false);
    unit.SetBackKind(3);
    unit.SetBackWidth(12);
    // With 'B' the boards run through at every corner, so the page draws the insets on the board
    // ends.
    unit.SetAllCornerKinds('B');
    driver().expect("#11104", [&](Session& s) {
        P& page = *Dialog<BackDialogNew>(s).GetProductionPage();
        s.tab(BackDialogNew::kTabs, BackDialogNew::kProductionPage);
        EXPECT_EQ(31320, page.PictureOf(P::kDetail));
        // The order top left, bottom left, top right, bottom right has to match P::kCornerPictures
        // and the two picture lists, as one index runs through all of them.
        const int ends[4] = {P::kEndTL, P::kEndBL, P::kEndTR, P::kEndBR};
        const int plain[4] = {31307, 31308, 31309, 31310}, inset[4] = {31318, 31317, 31316, 31315};
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(plain[c], page.PictureOf(ends[c])) << c;
            EXPECT_EQ(0, page.PictureOf(P::kCornerPictures[c])) << c;
            // A click on the board end switches the inset just as a click on the corner does in
            // the other case: the top-left one goes from 31307 to 31318.
            s.click(ends[c]);
            EXPECT_EQ(inset[c], page.PictureOf(ends[c])) << c;
        }
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
}

TEST_F(BackDialogTest, ProductionPageIsDisabledByMitresOtherKindsAndPresetsWithoutInsetsClearIt)
{
    using P = CBackProductionTab;
    CabinetUnit unit(false);
    unit.SetBackKind(3);
    unit.SetBackWidth(12);
    unit.SetAllCornerKinds('S');
    // Only the top-left corner is mitred. The other three keep 'S', so the page stays usable and
    // the mitre's effect can be seen on one corner alone.
    unit.SetCornerKindTopLeft('G');
    BackRecord& record = *unit.GetBackModel()->GetRecord();
    // An inset and a distance from the unit itself, so that the preset loaded below has something
    // to clear.
    record.SetGrooveRebateInsetRT(true);
    record.SetGrooveRebateInsetDim(25);
    WriteFileBytes(Favorites() / "Backs" / "Plain.txt", "Art:3\r\n");
    driver().expect("#11104", [&](Session& s) {
        BackDialogNew& d = Dialog<BackDialogNew>(s);
        P& page = *d.GetProductionPage();
        s.tab(BackDialogNew::kTabs, BackDialogNew::kProductionPage);
        // One distance serves every inset: the top-right inset still takes it past the mitred top left.
        EXPECT_TRUE(s.enabled(P::kDistance)) << "the top-left corner is mitred, the others are not";
        s.click(P::kCornerTL);
        EXPECT_FALSE(page.IsInset(P::Corner::kTopLeft)) << "a mitred corner has no inset";
        EXPECT_EQ("25", s.text(P::kDistance).bytes());
        // This page treats absent keys differently from the nailer and finished back pages: a
        // preset without insets clears them and sets the distance to 0 instead of keeping the
        // page's values.
        d.GetPreset().LoadPreset("Plain");
        EXPECT_FALSE(page.IsInset(P::Corner::kTopRight));
        EXPECT_EQ(0.0, page.GetDistance());
        s.cancel();
    });
    RunBackDialog(unit, nullptr);

    // Without a single corner left that could take an inset, the distance has nothing to apply to
    // and is disabled.
    unit.SetAllCornerKinds('G');
    driver().expect("#11104", [&](Session& s) {
        s.tab(BackDialogNew::kTabs, BackDialogNew::kProductionPage);
        EXPECT_FALSE(s.enabled(P::kDistance)) << "every corner mitred: no inset to size";
        s.cancel();
    });
    RunBackDialog(unit, nullptr);

    // The mitres are taken back first, so that in the loop it is the back's kind alone that
    // disables the distance.
    unit.SetAllCornerKinds('S');
    for (int16_t kind : {1, 4, 6}) {
        unit.SetBackKind(kind);
        driver().expect("#11104", [&](Session& s) {
            // The page is updated directly and not by choosing its tab, which is closed for a back
            // that has no groove or rebate.
            Dialog<BackDialogNew>(s).GetProductionPage()->UpdateControls();
            EXPECT_FALSE(s.enabled(P::kDistance)) << kind;
            s.cancel();
        });
        RunBackDialog(unit, nullptr);
    }
}

// Every page as a user sees it on a unit whose values differ from a new one's on each page: a grooved back
// of 8 in a rebate 12 wide, both nailers, a finished back set in at the sides and an inset groove rebate.
TEST_F(BackDialogTest, EachPageLooksAsPinnedOnAUnitWithValuesOfItsOwn)
{
    CabinetUnit unit(false);
    unit.SetBackKind(2);
    // With kind 2 the set-back is derived, so the pinned back page shows 12 - 8 = 4 in a disabled
    // field.
    unit.SetBackThickness(8);
    unit.SetBackWidth(12);
    // The nailers also leave their mark on the connector page: its bracket button is disabled and
    // the text says that nailers are assigned.
    unit.SetHasTopNailer(true);
    unit.SetTopNailerHeight(80);
    unit.SetTopNailerLengthAdd(-3);
    unit.SetHasBottomNailer(true);
    unit.SetBottomNailerHeight(60);
    unit.SetBottomNailerLengthAdd(-0.5);
    unit.SetHasFinishedBack(true);
    unit.SetFinishedBackThickness(8);
    // Left and right differ, so a swap of the two fields would show in the pinned text.
    unit.SetFinishedBackOverhangLeft(-5);
    unit.SetFinishedBackOverhangRight(-4);
    unit.SetFinishedBackOverhangTop(10);
    unit.GetBackModel()->GetRecord()->SetGrooveRebateInsetDim(6);
    // One pinned text per page, one line per control: id, type, the box as left, top, right,
    // bottom, then text, tick and state. The raw strings are compared character by character, so
    // indenting them or adding a note inside breaks the test. An intended change of a page must be
    // made here as well.
    const struct {
        int page;
        const char* items;
    } pages[] = {
        {BackDialogNew::kBackPage, R"(100 group 10,3,583,449
8906 button 20,2,100,17 "Back" [x]
11014 button 28,400,562,412 "Adjust back panel if sides are missing" disabled
6630 button 56,78,70,90 [x]
6664 button 118,78,132,90
6638 button 182,78,196,90
6687 button 240,78,254,90
6644 button 298,78,312,90
6645 button 358,78,372,90
6663 button 430,158,454,170 "M" [x] hidden
6679 button 500,158,520,170 "P" hidden
8344 edit 52,122,112,140 "0" hidden
11011 edit 52,153,112,171 "12"
10203 edit 252,129,312,147 "4" hidden
10211 edit 252,129,312,147 "4" disabled
10813 edit 252,156,312,174 "8"
8349 edit 108,240,168,258 "0"
8354 edit 190,240,250,258 "0"
9517 edit 152,356,212,374 "0" hidden
9525 edit 152,356,212,374 "1" hidden
8359 edit 468,226,528,244 "0"
8346 edit 468,346,528,364 "0"
9518 edit 312,286,372,304 "0" hidden
9527 edit 312,286,372,304 "0" hidden
9922 button 78,237,104,261 disabled
9924 button 255,238,281,262 disabled
9923 button 534,224,560,248 disabled
9925 button 534,342,560,366 disabled
9876 button 315,154,330,175
9877 static 252,183,363,195 disabled
6550 static 0,0,7,7 hidden
2084 picture 46,51,78,71
2085 picture 108,51,140,71
2086 picture 170,51,202,71
2087 picture 231,51,263,71
2088 picture 290,51,322,71
20050 picture 350,51,382,71
6632 picture 116,129,242,191
6670 picture 360,222,459,285
6693 picture 360,304,459,367
6660 picture 96,264,168,346
6683 picture 192,264,264,346
9569 picture 334,160,348,170
6661 picture 400,129,444,169
6677 picture 470,129,514,169
9519 picture 104,348,144,364
9521 picture 218,348,258,364
9520 picture 340,230,358,281
9522 picture 340,311,358,362
)"},
        {BackDialogNew::kNailerPage, R"(100 group 10,9,583,207
101 group 10,217,583,415
10262 button 20,9,161,20 "Top nailer" [x]
10281 button 22,217,163,228 "Bottom nailer" [x]
10272 edit 54,36,114,52 "0"
10263 edit 54,55,114,71 "80"
10276 edit 54,74,114,90 "0"
10266 edit 54,154,114,170 "0"
10274 edit 54,177,114,193 "0"
10259 edit 393,55,453,71 "-3"
10270 edit 393,76,453,92 "0"
10294 edit 54,239,114,255 "0"
10285 edit 54,262,114,278 "0"
10296 edit 54,342,114,358 "0"
10282 edit 54,362,114,378 "60"
10292 edit 54,382,114,398 "0"
10279 edit 393,267,453,283 "-0.5"
10289 edit 393,288,453,304 "0"
10260 static 291,59,372,70 "Add length:"
10291 static 291,78,391,89 "Recess back"
10280 static 291,271,372,282 "Add length:"
10290 static 291,290,391,301 "Recess back"
9882 static 18,96,114,107 disabled
9880 static 18,325,114,336 disabled
10283 static 10,429,583,440
9881 button 36,73,51,92
9879 button 36,340,51,359
9917 static 0,0,7,7 hidden
10265 picture 120,31,258,89 hidden
10258 picture 120,116,258,186 hidden
10278 picture 120,246,258,316 hidden
10284 picture 120,343,258,401 hidden
9590 picture 18,78,32,87 hidden
9574 picture 18,344,32,353 hidden
)"},
        {BackDialogNew::kFinishedBackPage, R"(8022 static 0,0,7,7 hidden
100 group 10,11,583,457
8573 button 16,11,168,23 "Finished back" [x]
8043 edit 57,60,117,78 "8"
8045 edit 57,84,117,102 "10"
8023 edit 57,223,117,241 "0"
8039 edit 57,285,117,303 "-4"
8026 edit 57,307,117,325 "-5"
9876 button 39,59,54,80
9877 static 21,42,117,54 disabled
8041 picture 123,69,247,259 hidden
8024 picture 123,294,313,405 hidden
9569 picture 21,65,35,76 hidden
)"},
        {BackDialogNew::kProductionPage, R"(6628 edit 434,172,494,190 "6"
6637 static 0,0,7,7 hidden
6370 picture 160,218,250,328 hidden
10306 picture 160,209,250,220 hidden
10319 picture 160,328,250,339 hidden
10300 picture 150,218,160,328 hidden
10308 picture 250,218,260,328 hidden
10301 picture 150,209,160,220 hidden
10304 picture 150,328,160,339 hidden
10309 picture 250,209,260,220 hidden
10312 picture 250,328,260,339 hidden
10302 picture 139,209,161,220 hidden
10305 picture 139,328,161,339 hidden
10310 picture 250,209,272,220 hidden
10313 picture 251,328,273,339 hidden
6629 picture 321,193,463,326 hidden
)"},
        {BackDialogNew::kConnectorPage, R"(6548 static 0,0,7,7 hidden
4245 group 14,11,587,56 "Suspension Brackets"
4247 button 30,27,56,51 disabled
4248 static 64,31,544,49 "Nailers assigned, no suspension brackets available"
100 group 14,58,587,254
101 group 14,262,587,463
9931 static 30,270,330,284 "Top and Bottom nailers"
10127 picture 140,154,185,192
6868 button 20,154,46,178 disabled
10503 static 20,180,132,208 "No fitting assigned"
6426 edit 140,194,174,212 "0" disabled
6431 edit 140,194,174,212 "0" disabled hidden
7319 button 175,194,197,212 disabled
7340 button 175,194,197,212 disabled hidden
9312 picture 130,165,139,181 hidden
9304 picture 186,165,195,181 hidden
9359 picture 156,145,176,153 hidden
9358 picture 156,193,176,201 hidden
10132 picture 198,154,243,192
6875 button 256,154,282,178 disabled
10516 static 256,180,356,208 "No fitting assigned"
6428 edit 198,194,232,212 "0" disabled
6433 edit 198,194,232,212 "0" disabled hidden
7331 button 233,194,255,212 disabled
7347 button 233,194,255,212 disabled hidden
9339 picture 188,165,197,181 hidden
9331 picture 244,165,253,181 hidden
9371 picture 214,148,234,156 hidden
9370 picture 214,196,234,204 hidden
10131 picture 411,113,456,151
6872 button 464,113,490,137
10514 static 494,113,604,141 "No fitting assigned"
6427 edit 359,115,405,133 "0"
6432 edit 359,115,405,133 "0" hidden
7329 button 359,135,381,153 disabled
7346 button 359,135,381,153 disabled hidden
9330 picture 423,105,443,113 hidden
9329 picture 423,153,443,161 hidden
9369 picture 401,128,410,144 hidden
9368 picture 457,128,466,144 hidden
10133 picture 411,165,456,203
6876 button 464,165,490,189
10518 static 494,165,604,193 "No fitting assigned"
6430 edit 359,167,405,185 "0"
6434 edit 359,167,405,185 "0" hidden
7338 button 359,187,381,205 disabled
7350 button 359,187,381,205 disabled hidden
9357 picture 423,156,443,164 hidden
9356 picture 423,204,443,212 hidden
9377 picture 401,180,410,196 hidden
9376 picture 457,180,466,196 hidden
9927 picture 140,316,185,354
6873 button 20,316,46,340
10506 static 20,342,132,370 "No fitting assigned"
6411 edit 140,356,174,374 "0" hidden
6417 edit 140,356,174,374 "0"
7321 button 175,356,197,374 disabled hidden
7341 button 175,356,197,374 disabled
9315 picture 130,327,139,343 hidden
9314 picture 186,327,195,343 hidden
9361 picture 156,307,176,315 hidden
9360 picture 156,355,176,363 hidden
9929 picture 198,316,243,354
6874 button 256,316,282,340
10509 static 256,342,356,370 "No fitting assigned"
6414 edit 198,356,232,374 "0" hidden
6420 edit 198,356,232,374 "0"
7334 button 233,356,255,374 disabled hidden
7348 button 233,356,255,374 disabled
9342 picture 188,327,197,343 hidden
9341 picture 244,327,253,343 hidden
9373 picture 214,307,234,315 hidden
9372 picture 214,355,234,363 hidden
10128 picture 411,316,456,354
6869 button 464,316,490,340
10508 static 494,316,604,344 "No fitting assigned"
6413 edit 359,318,405,336 "0" hidden
6419 edit 359,318,405,336 "0"
7326 button 359,338,381,356 disabled hidden
7343 button 359,338,381,356 disabled
9326 picture 423,307,443,315 hidden
9325 picture 423,355,443,363 hidden
9365 picture 401,331,410,347 hidden
9364 picture 457,331,466,347 hidden
9928 picture 140,414,185,452
6877 button 20,414,46,438
10507 static 20,440,132,468 "No fitting assigned"
6412 edit 140,394,174,412 "0" hidden
6418 edit 140,394,174,412 "0"
7324 button 175,394,197,412 disabled hidden
7342 button 175,394,197,412 disabled
9324 picture 130,425,139,441 hidden
9323 picture 186,425,195,441 hidden
9362 picture 156,405,176,413 hidden
9363 picture 156,453,176,461 hidden
9930 picture 198,414,243,452
6878 button 256,414,282,438
10510 static 256,440,356,468 "No fitting assigned"
6415 edit 198,394,232,412 "0" hidden
6421 edit 198,394,232,412 "0"
7336 button 233,394,255,412 disabled hidden
7349 button 233,394,255,412 disabled
9354 picture 188,425,197,441 hidden
9353 picture 244,425,253,441 hidden
9374 picture 214,405,234,413 hidden
9375 picture 214,453,234,461 hidden
10129 picture 411,374,456,412
6870 button 464,374,490,398
10511 static 494,374,604,402 "No fitting assigned"
6416 edit 359,376,405,394 "0" hidden
6422 edit 359,376,405,394 "0"
7327 button 359,396,381,414 disabled hidden
7344 button 359,396,381,414 disabled
9328 picture 423,365,443,373 hidden
9327 picture 423,413,443,421 hidden
9367 picture 401,389,410,405 hidden
9366 picture 457,389,466,405 hidden
)"},
    };
    driver().expect("#11104", [&](Session& s) {
        // The dialog's own controls, outside the pages, are compared once before the loop, while
        // the back page is still selected: the tab control's line names "Back" as its current
        // entry.
        EXPECT_EQ(OwnItemLayout(*s.window()), R"(10738 tab 10,45,614,599 entries 5 "Back"
10080 static 14,16,66,28 "Favorite:"
6680 combo 74,14,334,34 "'None'" entries 5 "'None'"
10458 button 342,10,368,34
10871 button 382,15,565,30 "Use document preset"
6576 group 10,609,614,666 "Description"
8998 static 20,627,598,653 "Move your pointing device over the controls to display a short help text."
6646 button 10,675,32,697
6853 button 50,675,148,697 "Fittings..." hidden
1 button 456,675,531,697 "OK"
2 button 540,675,615,697 "Cancel"
)");
        for (const auto& p : pages) {
            SCOPED_TRACE(p.page);
            // The page has to be selected before it is read, so that the text describes it as the
            // user finds it after changing to it.
            s.tab(BackDialogNew::kTabs, p.page);
            EXPECT_EQ(PageLayout(*s.control(BackDialogNew::kTabs), size_t(p.page)), p.items);
        }
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
}

}  // namespace
