// The scribes dialog on a unit: the joint rules of the scribe page, OK and Cancel (with the fittings put
// back), the document preset and the variant that edits the document's scribes preset file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TabbedLayout.h"
#include "UiFixture.h"
#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "core/text/SideCodes.h"
#include "core/settings/Singleton.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "model/unit/CabinetUnit.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "materials/MaterialTableRows.h"
#include "model/unit/FillingsModel.h"
#include "model/unit/MaterialManager.h"
#include "model/materials/MaterialTemplate.h"
#include "model/unit/FittingList.h"
#include "sdk/NativePath.h"
#include "unitdialogs/scribes/CBlendenDSTab.h"
#include "unitdialogs/scribes/CBlendenKranzTab.h"
#include "unitdialogs/scribes/CBlendenLeistenTab.h"
#include "unitdialogs/scribes/FillingsDialogLW.h"

namespace {

using ui::Session;
using Tab = CBlendenDSTab;
using Dlg = FillingsDialogLW;
using Cornice = CBlendenKranzTab;
using Strip = CBlendenLeistenTab;

// The cast is unchecked, so call this only in a session whose dialog is the scribes dialog, not in
// the one for "#11153". The lookup goes through MFC's permanent handle map and gives the very
// object the running dialog uses, so a test can read page states that no control shows.
FillingsDialogLW& Dialog(Session& s) { return *static_cast<FillingsDialogLW*>(CWnd::FromHandlePermanent(&s.dialog())); }

// The state a stored bottom code loads as depends on the unit's bottom cover as well as on the
// code. Code 2 gives state 6 on a cover that stands on the plinth, 2 on a plain cover and 5
// without a cover. Without a cover the codes in the table all end in state 4 or 5.
TEST(ScribeJointRulesTest, BottomCodesTopCyclesAndNormalising)
{
    // stored code -> state on a unit with bottom cover on the plinth / bottom cover / none
    const struct { int16_t code; int32_t onPlinth, cover, none; } codes[] = {
        {0, 0, 0, 4}, {1, 1, 1, 4}, {2, 6, 2, 5}, {3, 3, 3, 4}, {5, 5, 6, 5}, {7, 0, 0, 4}};
    for (const auto& c : codes) {
        EXPECT_EQ(c.onPlinth, Tab::BottomStateFromCode(c.code, true, true)) << c.code;
        EXPECT_EQ(c.cover, Tab::BottomStateFromCode(c.code, true, false)) << c.code;
        EXPECT_EQ(c.none, Tab::BottomStateFromCode(c.code, false, false)) << c.code;
    }
    // The digit at place n is the code stored for state n. The way back is not unique: states 0, 4
    // and 7 are stored as 0, and states 5 and 6 both as 5. The state can be found again only
    // together with the unit's bottom cover, as code 5 shows above with 5 on the plinth and 6 on a
    // plain cover.
    std::string stored;
    for (int32_t state = 0; state <= 7; ++state)
        stored += std::to_string(Tab::BottomStateToCode(state));
    EXPECT_EQ("01230550", stored);

    // With a corner letter 'I' or 'M' the top joint cycles between 0 and 2 only.
    auto cycle = [](bool s, bool m, bool o) {
        std::string seen;
        // The assignment inside the call feeds each result into the next step, so the string holds
        // the states after one to five clicks and leaves out the starting 0. "12301" is therefore
        // a full round 0, 1, 2, 3, 0 and one step more.
        for (int32_t state = 0, i = 0; i < 5; ++i)
            seen += std::to_string(state = Tab::NextTopState(state, s, m, o, true, false));
        return seen;
    };
    EXPECT_EQ("12301", cycle(false, false, false));
    EXPECT_EQ("20202", cycle(true, false, false));
    EXPECT_EQ("20202", cycle(false, true, false));
    EXPECT_EQ("12012", cycle(false, false, true)) << "no mitre while the other corner is mitred";

    // A scribe on a unit whose bottom cover stands on the plinth is back after two steps.
    EXPECT_EQ(0, Tab::NextBottomState(Tab::NextBottomState(0, false, true, true), false, true, true));
    // Five clicks on the bottom joint from state 0, by double panel, bottom cover and cover on the plinth.
    const struct {
        bool doublePanel, hc, hp;
        const char* states;
    } bottomClicks[] = {
        {true, true, false, "61230"}, {true, true, true, "61306"},   {false, true, true, "50505"},
        {false, true, false, "00000"}, {true, false, false, "45454"}, {true, false, true, "45454"},
        {false, false, false, "54545"}, {false, false, true, "54545"},
    };
    // Read a string as the states after successive clicks. A double panel on a plain cover goes 0,
    // 6, 1, 2, 3, 0; on the plinth state 2 drops out and the round is 6, 1, 3, 0. A scribe on a
    // plain cover has nothing to choose and stays at 0. Without a cover both kinds swap between 4
    // and 5, but from 0 a double panel enters at 4 and a scribe at 5.
    for (const auto& c : bottomClicks) {
        std::string seen;
        for (int32_t state = 0, i = 0; i < 5; ++i)
            seen += std::to_string(state = Tab::NextBottomState(state, c.doublePanel, c.hc, c.hp));
        EXPECT_EQ(c.states, seen) << c.doublePanel << c.hc << c.hp;
    }
    // Normalising moves a state that needs a bottom cover to one of the two states a unit without
    // cover has: 2 becomes 4 and 6 becomes 5. With the cover there, 6 is left as it is.
    EXPECT_EQ(4, Tab::NormaliseBottomState(2, false));
    EXPECT_EQ(5, Tab::NormaliseBottomState(6, false));
    EXPECT_EQ(6, Tab::NormaliseBottomState(6, true));
    // State 3 is the mitre. It falls back to 0 unless the last flag allows it.
    EXPECT_EQ(0, Tab::NormaliseTopState(3, false, false));
    EXPECT_EQ(3, Tab::NormaliseTopState(3, false, true));
}

TEST(ScribePicturesTest, JointBitmapsBySideKindAndState)
{
    using P = int16_t;
    const P unit = Tab::kFlushUnit, doors = Tab::kFlushDoors, dp = Tab::kDoublePanel, none = Tab::kNone;
    // left, piece, state, top cover, top scribe position -> bitmap
    const struct { bool left; P piece; int32_t state; bool tc; P k; int bitmap; } top[] = {
        {true, dp, 2, true, 0, 2496},     {false, dp, 3, true, 0, 2502},   {true, dp, 1, false, 0, 2493},
        {true, dp, 0, false, 2, 2568},    {false, dp, 2, false, 1, 2571},  {true, doors, 0, false, 2, 2542},
        {true, doors, 0, false, 1, 2523}, {true, doors, 0, true, 0, 2564}, {false, doors, 3, false, 0, 2535},
        {true, unit, 0, false, 1, 2530},  {false, unit, 0, false, 0, 2522}, {false, unit, 1, true, 2, 2532},
        {true, none, 2, true, 0, 2529},   {true, unit, 4, true, 0, 0},     {true, dp, -1, false, 0, 0},
    };
    // The top scribe position k matters where no top cover lies over the side: a left door-flush
    // scribe in state 0 without a cover shows 2542 for position 2 but 2523 for position 1. A state
    // that the piece has no picture for gives 0, as state 4 of a carcass-flush scribe or state -1
    // of a double panel does.
    for (const auto& c : top)
        EXPECT_EQ(c.bitmap, Tab::TopJointBitmap(c.left, c.piece, c.state, c.tc, c.k))
            << c.left << " " << c.piece << " " << c.state << " " << c.tc << " " << c.k;
    // left, piece, state, bottom cover on the plinth -> bitmap
    const struct { bool left; P piece; int32_t state; bool hp; int bitmap; } bottom[] = {
        {true, unit, 5, true, 2553},  {false, unit, 0, false, 2556}, {true, doors, 5, false, 2551},
        {false, doors, 1, true, 2554}, {true, dp, 0, true, 2511},    {true, dp, 6, false, 2543},
        {false, dp, 6, true, 2517},   {false, dp, 4, false, 2545},   {true, none, 3, false, 2510},
        {false, dp, 7, true, 0},
    };
    // The plinth flag takes the place of the top scribe position here. State 7 has no picture, so
    // the last row expects 0 and not the bitmap of a neighbouring state.
    for (const auto& c : bottom)
        EXPECT_EQ(c.bitmap, Tab::BottomJointBitmap(c.left, c.piece, c.state, c.hp))
            << c.left << " " << c.piece << " " << c.state << " " << c.hp;
    EXPECT_EQ(2560, Tab::TopViewBitmap(true, unit));
    EXPECT_EQ(2563, Tab::TopViewBitmap(false, doors));
    EXPECT_EQ(2559, Tab::TopViewBitmap(false, dp));
}

TEST(ScribeCornicePicturesTest, CornerLettersAndStripPictures)
{
    // cornice present, top scribe on -> the corner's cycle from its default letter
    auto cycle = [](bool cornice, bool top) {
        std::string seen(1, Cornice::DefaultCornerLetter(cornice, top));
        // A click takes the next letter first and then forces it into what the pieces on the
        // corner allow. With neither piece, E steps to M, as checked below, and is pulled straight
        // back to E, so the corner seems not to react. Leaving out the second call would let a
        // corner show a joint between pieces that are not there.
        for (int i = 0; i < 3; ++i)
            seen += Cornice::ConstrainCornerLetter(Cornice::NextCornerLetter(seen.back()), cornice, top);
        return seen;
    };
    EXPECT_EQ("MIPM", cycle(true, true));
    EXPECT_EQ("IIII", cycle(true, false));
    EXPECT_EQ("PPPP", cycle(false, true));
    EXPECT_EQ("EEEE", cycle(false, false));
    EXPECT_EQ('M', Cornice::NextCornerLetter('E'));
    EXPECT_EQ(22036, Cornice::CornerBitmap(true, 'P', true));
    EXPECT_EQ(22040, Cornice::CornerBitmap(false, 'P', false)) << "a top-through corner without top scribe";
    EXPECT_EQ(22041, Cornice::CornerBitmap(true, 'E', true));

    // Collects, in drawing order, every bitmap the steps give to one control. The order is part of
    // the check, since the same control can be given more than one: 7352 gets 22080 and then 0. An
    // empty result means that no step touches the control, which is not the same as "0 ", where a
    // step does and gives it no picture.
    auto bitmapAt = [](const Strip::Scribes& sc, const Strip::Strips& st, int control) {
        std::string seen;
        for (const Strip::Step& step : Strip::DrawingSteps(sc, st))
            if (step.control == control)
                seen += std::to_string(step.bitmap) + " ";
        return seen;
    };
    Strip::Scribes top;
    top.top = 2;
    top.rightCornice = true;
    Strip::Strips topStrip;
    topStrip.top = true;
    EXPECT_EQ("22060 ", bitmapAt(top, topStrip, Strip::kTopSpot));
    EXPECT_EQ("22074 ", bitmapAt(top, topStrip, 9406)) << "the top strip's end wins";
    EXPECT_EQ("22066 ", bitmapAt(top, topStrip, 9405));
    EXPECT_EQ("22089 ", bitmapAt(top, topStrip, 9384));
    EXPECT_EQ("22080 0 ", bitmapAt(top, topStrip, 7352));
    Strip::Scribes sides;
    sides.left = 3;  // a double panel carries no strip
    sides.right = 1;
    sides.rightCornice = true;
    Strip::Strips corniceStrip;
    // The same control 9406 that took 22074 from the top strip now expects 22075, because only the
    // right cornice's strip is on. The left side's 9943 is expected untouched: it holds a double
    // panel.
    corniceStrip.rightCornice = true;
    EXPECT_EQ("", bitmapAt(sides, corniceStrip, 9943));
    EXPECT_EQ("22072 ", bitmapAt(sides, corniceStrip, 9944));
    EXPECT_EQ("1788 ", bitmapAt(sides, corniceStrip, 9390));
    EXPECT_EQ("22075 ", bitmapAt(sides, corniceStrip, 9406));
    EXPECT_EQ("22083 ", bitmapAt(sides, corniceStrip, Strip::kTopSpot));
    EXPECT_EQ("0 ", bitmapAt(Strip::Scribes{}, Strip::Strips{}, 9390));
}

TEST(CopyScribesTest, AnotherCabinetTakesTheRecordAndTheScribeFittingsOnly)
{
    CabinetUnit from(false), to(false);
    FillingsRecord& r = *from.GetFillingsModel()->GetRecord();
    r.SetPosRight(2);
    r.SetBreiteRechts(40);
    r.SetHasLeftKranz(1);
    // The code is what tells the fittings apart. Those added with the record's tag belong to the
    // scribes and are exchanged by the copy; the one tagged 'PLIN' stands for any other fitting of
    // the target.
    auto add = [](CabinetUnit& unit, const char* article, uint32_t code) {
        FittingRecord f;
        f.SetFromCatalogue(article, code, 0, 'R', 5, "", "");
        unit.GetFittings()->GetList().Add(f);
    };
    add(from, "SC-1", FillingsRecord::kTag);
    add(to, "SC-OLD", FillingsRecord::kTag);
    add(to, "PL-1", MakeTag('P', 'L', 'I', 'N'));
    // The target's own scribe fitting goes and the source's is added at the end of the list,
    // behind the fitting that stayed. From SC-OLD and PL-1 the copy makes PL-1 and SC-1, and the
    // check on the article string pins that order too.
    CopyScribes(from, to);
    const FillingsRecord& t = *to.GetFillingsModel()->GetRecord();
    EXPECT_EQ(2, t.GetPosRight());
    EXPECT_EQ(40.0, t.GetBreiteRechts());
    EXPECT_EQ(1, t.GetHasLeftKranz());
    std::string articles;
    FittingList& list = to.GetFittings()->GetList();
    for (int16_t i = 0; i < list.GetCount(); ++i)
        articles += std::string(list.GetAt(i)->GetArticleId().c_str()) + " ";
    EXPECT_EQ("PL-1 SC-1 ", articles);
    // With one unit as both source and target, clearing the target's scribe fittings before
    // copying would clear the source's as well and leave only PL-1. The count must therefore still
    // be 2.
    CopyScribes(to, to);  // onto itself: nothing changes
    EXPECT_EQ(2, list.GetCount());
}

// Gives the dialog tests a program folder of their own, the data folder of the source tree, and
// starts them with fresh singletons and program folders. A test normally registers what a session
// does, runs the dialog and then compares the unit's record, which the session changes only
// through OK.
class FillingsDialogTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The path has no separator at its end when it comes from the join, so it is added here.
        // The program folder is set before the folders are reset and set up again, so that nothing
        // worked out for an earlier test is carried over.
        env().programFolder = (SourceDir() / "data").string() + "/";
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        // Runs backwards through the set-up: first the program folders, then the singletons, and
        // the base fixture last, because it was set up first.
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    // The folder comes in the program's own path form and is turned into a native one, so that
    // tests can join names to it and read or write the preset files directly.
    static std::filesystem::path Favorites() { return NativePath::ToNative(GetFavoritesFilePath(TXString())); }
    // This is the unit's live record and not a copy. A reference taken before the dialog runs
    // shows afterwards what OK stored, or that Cancel stored nothing; it must not be used longer
    // than the unit lives.
    static FillingsRecord& Record(CabinetUnit& unit) { return *unit.GetFillingsModel()->GetRecord(); }
};

TEST_F(FillingsDialogTest, SidesAndJointsAreStoredOnOkOnly)
{
    CabinetUnit unit(false);
    unit.SetHasBottomCover(true);
    unit.SetBottomCoverOnPlinth(true);
    Record(unit).SetDLBotDeckelOptionen(2);
    // The flag loads as top state 2 whatever its size, which the session checks first. After OK it
    // must read 0, so a 7 left behind would show.
    Record(unit).SetDRTopFlush(7);  // any non-zero byte is set
    const int16_t fittingsBefore = unit.GetFittings()->GetList().GetCount();

    // Both runs below use these same steps, first to cancel and then to confirm. The checks on the
    // loaded states at its start hold in the second run only because Cancel left the record's
    // codes as they were.
    auto setSides = [](Session& s) {
        EXPECT_EQ(1, s.checked(Tab::kLeftFlushUnit)) << "a side without a piece shows the first radio";
        EXPECT_FALSE(s.enabled(Tab::kLeftFlushUnit));
        CBlendenDSTab& page = *Dialog(s).GetScribePage();
        EXPECT_EQ(6, page.GetLeftBottomState()) << "code 2 on a plinth bottom cover";
        EXPECT_EQ(2, page.GetRightTopState());
        // The check box has to come first, since the position radios are locked while the side has
        // no piece. It brings the carcass-flush radio with it, and the second click then changes
        // the kind to a double panel.
        s.click(Tab::kLeftOn).click(Tab::kLeftDouble);
        s.set(Tab::kLeftFront, "5");
        s.click(Tab::kRightOn).click(Tab::kRightFlushDoors);
        s.set(Tab::kRightWidth, "40");
        // The carcass-flush radio that came with the box reset the joint under a door-flush top scribe.
        s.click(Tab::kRightTopJoint);  // 0 -> 1 where the joint can be chosen
    };
    // The session has to be registered before the dialog is run: RunFillingsDialog returns only
    // when the dialog has ended, so the steps are carried out from inside that call. The number is
    // the dialog they are meant for.
    driver().expect("#11184", [&](Session& s) {
        setSides(s);
        // "Fittings..." edits the unit's list at once; Cancel puts it back.
        FittingRecord extra;
        extra.SetFromCatalogue("X-1", FillingsRecord::kTag, 0, 'L', 5, "", "");
        Dialog(s).GetUnit()->GetFittings()->GetList().Add(extra);
        // The fitting added just now is in the list at this moment. Cancel has to take it out
        // again, which the fitting count taken before the run checks further down.
        s.cancel();
    });
    // The result is false for Cancel and true for OK. The null outline means that the unit has no
    // plan with oblique corners to offer.
    EXPECT_FALSE(RunFillingsDialog(unit, nullptr));
    EXPECT_EQ(0, Record(unit).GetPosLeft());
    EXPECT_EQ(0, Record(unit).GetDoppelseiteLinks());
    EXPECT_EQ(fittingsBefore, unit.GetFittings()->GetList().GetCount());

    Record(unit).SetPosition(2);  // a top scribe flush with the doors lets the right top joint cycle
    driver().expect("#11184", [&](Session& s) {
        setSides(s);
        std::string drawn;
        // The picture names are taken from what the dialog really paints, so this covers the way
        // from the joint states to the screen. The blank after a number in the names searched for
        // keeps a longer number with the same beginning from matching.
        for (const ui::DrawOp& op : s.paint())
            drawn += std::string(op.text.c_str()) + "\n";
        // left double panel on a unit without top cover under a door-flush top scribe; right door-flush
        // scribe across the top, and its bottom on the plinth
        for (const char* bitmap : {"bitmap:2568 ", "bitmap:2558 ", "bitmap:2536 ", "bitmap:2563 ", "bitmap:2554 "})
            EXPECT_NE(std::string::npos, drawn.find(bitmap)) << bitmap << "\n" << drawn;
        s.ok();
    });
    EXPECT_TRUE(RunFillingsDialog(unit, nullptr));
    const FillingsRecord& r = Record(unit);
    // A double panel is stored in two places, as position 3 and as the side's own flag. Both have
    // to be written, since either one can be read on its own.
    EXPECT_EQ(3, r.GetPosLeft());
    EXPECT_EQ(1, r.GetDoppelseiteLinks());
    EXPECT_EQ(5.0, r.GetDLUeberstandVorne());
    EXPECT_EQ(2, r.GetPosRight());
    EXPECT_EQ(40.0, r.GetBreiteRechts());
    // The right top joint ends in state 1, which is stored as the across flag alone. The flush
    // flag that was loaded as 7 has to be cleared, or the record would hold two joints for one
    // corner.
    EXPECT_EQ(0, r.GetDRGehrung());
    EXPECT_EQ(0, r.GetDRTopFlush());
    EXPECT_EQ(1, r.GetDRTopCoverAcross());
    EXPECT_EQ(0, r.GetUseDocumentPreset());
}

// Without a top scribe and without a top cover a side's top has nothing to join: a change of a side takes
// the top joints back to none, and OK stores none.
TEST_F(FillingsDialogTest, ASideChangedWithNothingOnTopLosesItsTopJoint)
{
    CabinetUnit unit(false);
    // With the top cover off and the top scribe position 0 there is nothing for the sides to join,
    // while the two flags set below still ask for state 2. Loading keeps them as they are; the
    // page looks at them again only when a side changes.
    unit.SetHasCover(false);
    Record(unit).SetPosition(0);
    Record(unit).SetDRTopFlush(1);
    Record(unit).SetDLTopFlush(1);
    driver().expect("#11184", [&](Session& s) {
        CBlendenDSTab& page = *Dialog(s).GetScribePage();
        // The starting states are asserted, because the zeros expected after the click would prove
        // nothing if the joints had been dropped on loading.
        ASSERT_EQ(2, page.GetRightTopState());
        ASSERT_EQ(2, page.GetLeftTopState());
        s.click(Tab::kRightOn);
        EXPECT_EQ(0, page.GetRightTopState());
        EXPECT_EQ(0, page.GetLeftTopState()) << "both sides' tops are looked at again";
        s.ok();
    });
    EXPECT_TRUE(RunFillingsDialog(unit, nullptr));
    EXPECT_EQ(0, Record(unit).GetDRTopFlush());
    EXPECT_EQ(0, Record(unit).GetDLTopFlush());
}

// A top scribe changed on the cornice page takes a side's top joint back to none at once when the side's
// scribe and the top scribe then stand flush with different faces: the joint picture is locked from then on,
// so a joint left standing could not be taken back and the side would be built up to the wrong face.
TEST_F(FillingsDialogTest, ATopScribeMovedToTheOtherFaceTakesTheSidesTopJointBack)
{
    const struct {
        const char* name;
        // The positions use the same numbers for the top scribe and for a side: 1 is flush with
        // the unit, 2 is flush with the doors, and 0 is no scribe. A case begins with equal
        // numbers, or with no top scribe, and its click makes them differ.
        uint16_t position, posLeft;
        std::vector<int> clicks;
    } cases[] = {
        {"carcass-flush scribe, top scribe to the doors", 1, 1, {Cornice::kFlushDoors}},
        {"door-flush scribe, top scribe to the carcass", 2, 2, {Cornice::kFlushUnit}},
        {"door-flush scribe, top scribe switched on flush with the carcass", 0, 2, {Cornice::kTopOn}},
    };
    for (const auto& c : cases) {
        CabinetUnit unit(false);
        // The top cover gives the joint something to stand against, so state 2 is valid at the
        // start and the reset can come only from the two faces no longer agreeing.
        unit.SetHasCover(true);
        Record(unit).SetPosition(c.position);
        Record(unit).SetPosLeft(c.posLeft);
        Record(unit).SetDLTopFlush(1);
        driver().expect("#11184", [&](Session& s) {
            CBlendenDSTab& page = *Dialog(s).GetScribePage();
            ASSERT_EQ(2, page.GetLeftTopState()) << c.name;
            // The change is made on the cornice page while the joint belongs to the scribe page.
            // The page object is asked directly, so the reset must have happened at the click and
            // not when the scribe page is next shown or when OK is pressed.
            s.tab(Dlg::kTabs, Dlg::kCornicePage);
            for (int control : c.clicks)
                s.click(control);
            EXPECT_EQ(0, page.GetLeftTopState()) << c.name;
            s.ok();
        });
        EXPECT_TRUE(RunFillingsDialog(unit, nullptr)) << c.name;
        EXPECT_EQ(0, Record(unit).GetDLTopFlush()) << c.name;
    }
}

TEST_F(FillingsDialogTest, ThreePagesStoreOnOkAndLeaveTheRecordOnCancel)
{
    CabinetUnit unit(false);
    unit.SetHasCover(true);
    const FillingsRecord& r = Record(unit);
    // Touches all three pages in one session and is run once with Cancel and once with OK, so the
    // same input shows both that nothing leaks into the record early and that a page not in front
    // is still stored.
    auto edit = [](Session& s) {
        s.click(Tab::kLeftOn).click(Tab::kLeftDouble);
        s.click(Tab::kRightOn).click(Tab::kRightFlushDoors).set(Tab::kRightWidth, "40");
        s.tab(Dlg::kTabs, Dlg::kCornicePage);
        // The top scribe is switched on before the two cornices. With both pieces present a corner
        // starts at the letter M, which the two checks that follow rely on.
        s.click(Cornice::kTopOn).click(Cornice::kLeftSpot).click(Cornice::kRightSpot);
        EXPECT_TRUE(Dialog(s).IsFrontLeftFixM());
        EXPECT_TRUE(Dialog(s).IsFrontRightFixM());
        // The strip is switched on first because its width field is locked as long as the strip is
        // off.
        s.tab(Dlg::kTabs, Dlg::kStripPage).click(Strip::kTopSpot).set(Strip::kTopWidth, "15");
    };
    driver().expect("#11184", [&](Session& s) {
        edit(s);
        s.cancel();
    });
    // The record reference was taken before the dialog, so these zeros are read from the unit
    // itself. They cover one value from the sides, two from the cornice page and one from the
    // strips.
    EXPECT_FALSE(RunFillingsDialog(unit, nullptr));
    EXPECT_EQ(0, r.GetPosLeft());
    EXPECT_EQ(0, r.GetPosition());
    EXPECT_EQ(0, r.GetHasLeftKranz());
    EXPECT_EQ(0, r.GetBlendenLeisteT());

    driver().expect("#11184", [&](Session& s) {
        edit(s);
        s.ok();
    });
    EXPECT_TRUE(RunFillingsDialog(unit, nullptr));
    EXPECT_EQ(3, r.GetPosLeft());
    EXPECT_EQ(1, r.GetDoppelseiteLinks());
    EXPECT_EQ(2, r.GetPosRight());
    EXPECT_EQ(40.0, r.GetBreiteRechts());
    EXPECT_EQ(1, r.GetPosition()) << "the carcass-flush radio that came with the check box";
    EXPECT_EQ(1, r.GetHasLeftKranz());
    EXPECT_EQ(1, r.GetHasRightKranz());
    EXPECT_EQ('M', r.GetFrontLeftFix());
    EXPECT_EQ('M', r.GetFrontRightFix());
    EXPECT_EQ(1, r.GetBlendenLeisteT());
    EXPECT_EQ(15.0, r.GetBlendenLeisteBreiteT());
}

TEST_F(FillingsDialogTest, CornicePageSwitchesPiecesAndResetsCorners)
{
    CabinetUnit unit(false);
    FillingsRecord& r = Record(unit);
    // No outline is given to this dialog, so the choice between square and oblique has no meaning
    // and its radios stay hidden. The 1 set here is loaded as 0 and OK writes the 0 back.
    r.SetFrontSenkrecht(1);  // no oblique corner: loads as 0
    r.SetKranzBlendestaerkeH(23);
    driver().expect("#11184", [&](Session& s) {
        s.tab(Dlg::kTabs, Dlg::kCornicePage);
        Cornice& page = *Dialog(s).GetCornicePage();
        EXPECT_FALSE(s.visible(Cornice::kNotSquare));
        EXPECT_FALSE(s.visible(Cornice::kSquare));
        EXPECT_FALSE(s.visible(Cornice::kBackThickness));
        EXPECT_FALSE(s.enabled(Cornice::kInsetLeft));
        // Only the left cornice is there now, so its corner takes I. The right corner keeps the P
        // it was loaded with, although a corner without any piece would allow only E.
        s.click(Cornice::kLeftSpot);
        EXPECT_TRUE(Dialog(s).HasLeftCornice());
        EXPECT_EQ('I', page.GetFrontLeftFix());
        EXPECT_EQ('P', page.GetFrontRightFix()) << "a cornice scribe resets only its own corner";
        EXPECT_TRUE(s.enabled(Cornice::kInsetLeft));
        EXPECT_TRUE(s.enabled(Cornice::kHeight)) << "the height serves the cornice scribes too";
        EXPECT_FALSE(s.enabled(Cornice::kTopOverlap));
        // The click steps the loaded letter on and then limits it to what the right corner has.
        // With neither cornice nor top scribe that is E.
        s.click(Cornice::kRightCorner);
        EXPECT_EQ('E', page.GetFrontRightFix());
        const CBlendenDSTab& sides = *Dialog(s).GetScribePage();
        EXPECT_EQ(4, sides.GetLeftBottomState()) << "no bottom cover";
        // The top scribe changes both corners: the left one, with its cornice, gets M and the
        // right one, without, gets P. It also takes the bottom joints of both sides from 4 to 5,
        // the step for a unit without bottom cover, even though neither side has a scribe yet.
        s.click(Cornice::kTopOn);
        EXPECT_TRUE(Dialog(s).IsTopScribeOn());
        EXPECT_EQ(5, sides.GetLeftBottomState()) << "the check box steps both bottom joints";
        EXPECT_EQ(5, sides.GetRightBottomState());
        EXPECT_EQ('M', page.GetFrontLeftFix());
        EXPECT_EQ('P', page.GetFrontRightFix());
        s.click(Cornice::kLeftCorner).click(Cornice::kLeftCorner);
        EXPECT_EQ('P', page.GetFrontLeftFix());
        s.click(Cornice::kLeftCorner);
        EXPECT_TRUE(Dialog(s).IsFrontLeftFixM());
        // the front hot-spot switches the top scribe off and on again with the remembered position
        s.click(Cornice::kFrontSpot);
        // Without the top scribe only the cornice is left at this corner, so M is no longer
        // possible and the letter becomes I. Switching the scribe on again gives the default M,
        // not the letter that stood there before.
        EXPECT_FALSE(Dialog(s).IsTopScribeOn());
        EXPECT_EQ('I', page.GetFrontLeftFix());
        s.click(Cornice::kFrontSpot);
        EXPECT_EQ(1, s.checked(Cornice::kTopOn));
        EXPECT_EQ('M', page.GetFrontLeftFix());
        EXPECT_EQ(5, sides.GetLeftBottomState()) << "the front hot-spot leaves the scribe page alone";
        s.click(Cornice::kFlushDoors);
        s.ok();
    });
    EXPECT_TRUE(RunFillingsDialog(unit, nullptr));
    // The last click on the doors radio is what is stored. The right cornice was never switched on
    // and stays 0, while its corner letter P comes from the top scribe.
    EXPECT_EQ(2, r.GetPosition());
    EXPECT_EQ(1, r.GetHasLeftKranz());
    EXPECT_EQ(0, r.GetHasRightKranz());
    EXPECT_EQ('M', r.GetFrontLeftFix());
    EXPECT_EQ('P', r.GetFrontRightFix());
    EXPECT_EQ(0, r.GetFrontSenkrecht());
    EXPECT_EQ(23.0, r.GetKranzBlendestaerkeH()) << "the back cornice thickness is written back as loaded";
}

TEST_F(FillingsDialogTest, TheFrontSpotSwitchesTheTopScribeOnAtThePositionTheTopBoxLastGave)
{
    // A position is remembered only when the check box or a radio gave it, not when it was loaded.
    // Loaded as 2, the spot switches the scribe off and then on at 1. After the box and the doors
    // radio, the same two clicks end at 2. While the scribe is off, the radio for the unit is the
    // one shown, and 0 is stored.
    const struct {
        const char* what;
        int16_t loaded;            // the record's top scribe position
        std::vector<int> clicks;   // on the cornice page
        int topOn, flushUnit, flushDoors;
        int16_t stored;            // on OK
    } cases[] = {
        {"no top scribe: on flush with the unit", 0, {Cornice::kFrontSpot}, 1, 1, 0, 1},
        {"no top scribe: on and off again", 0, {Cornice::kFrontSpot, Cornice::kFrontSpot}, 0, 1, 0, 0},
        {"flush with the doors: off", 2, {Cornice::kFrontSpot}, 0, 1, 0, 0},
        {"flush with the doors: off and on, nothing remembered", 2, {Cornice::kFrontSpot, Cornice::kFrontSpot},
         1, 1, 0, 1},
        {"the box and the doors radio remembered, off and on",
         0, {Cornice::kTopOn, Cornice::kFlushDoors, Cornice::kFrontSpot, Cornice::kFrontSpot}, 1, 0, 1, 2},
        {"the box remembered flush with the unit, off and on",
         2, {Cornice::kTopOn, Cornice::kTopOn, Cornice::kFlushUnit, Cornice::kFrontSpot, Cornice::kFrontSpot},
         1, 1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new unit for every case, since the remembered position and the stored one must not
        // reach the next case.
        CabinetUnit unit(false);
        Record(unit).SetPosition(c.loaded);
        driver().expect("#11184", [&](Session& s) {
            s.tab(Dlg::kTabs, Dlg::kCornicePage);
            for (int id : c.clicks)
                s.click(id);
            EXPECT_EQ(c.topOn, s.checked(Cornice::kTopOn));
            EXPECT_EQ(c.flushUnit, s.checked(Cornice::kFlushUnit));
            EXPECT_EQ(c.flushDoors, s.checked(Cornice::kFlushDoors));
            // The side and front views show the top scribe flush with the doors or with the unit.
            std::string drawn;
            for (const ui::DrawOp& op : s.paint())
                drawn += std::string(op.text.c_str()) + "\n";
            // The pictures are expected to follow the radios and not the check box. In the cases
            // that end with the scribe off, the unit radio is set and the unit pictures have to be
            // drawn.
            const bool doors = c.flushDoors == 1;
            for (const char* bitmap : {doors ? "bitmap:1924 " : "bitmap:1925 ", doors ? "bitmap:1926 " : "bitmap:1927 "})
                EXPECT_NE(std::string::npos, drawn.find(bitmap)) << bitmap << "\n" << drawn;
            // The other pair must be missing altogether. Looking only for the right pair would
            // also pass if the picture from before the clicks were still painted beside it.
            for (const char* bitmap : {doors ? "bitmap:1925 " : "bitmap:1924 ", doors ? "bitmap:1927 " : "bitmap:1926 "})
                EXPECT_EQ(std::string::npos, drawn.find(bitmap)) << bitmap;
            s.ok();
        });
        EXPECT_TRUE(RunFillingsDialog(unit, nullptr));
        EXPECT_EQ(c.stored, Record(unit).GetPosition());
    }
}

TEST_F(FillingsDialogTest, EachScribeAndDoublePanelThicknessIsShownAndKeptOnOk)
{
    CabinetUnit unit(false);
    FillingsRecord& r = Record(unit);
    // Both sides are double panels that also carry a scribe thickness. The four values are all
    // different, so a field wired to the wrong side or to the wrong one of the two thicknesses
    // shows up as a wrong number.
    r.SetPosLeft(Tab::kDoublePanel);
    r.SetPosRight(Tab::kDoublePanel);
    r.SetDoppelseiteLinks(1);
    r.SetDoppelseiteRechts(1);
    r.SetBlendenstaerkeL(16);
    r.SetBlendenstaerkeR(18);
    r.SetDSstaerkeL(22);
    r.SetDSstaerkeR(25);
    const struct {
        int edit;
        const char* shown;
        // A pointer to the record's getter, so that one row ties a field to the value behind it.
        // It is called on the record after OK, which lets the two loops share the table.
        double (FillingsRecord::*stored)() const;
    } views[] = {
        {Tab::kLeftThickness, "16", &FillingsRecord::GetBlendenstaerkeL},
        {Tab::kRightThickness, "18", &FillingsRecord::GetBlendenstaerkeR},
        {Tab::kLeftPanelThickness, "22", &FillingsRecord::GetDSstaerkeL},
        {Tab::kRightPanelThickness, "25", &FillingsRecord::GetDSstaerkeR},
    };
    // The file starts out empty, so every line found in it later was written by the save.
    // SaveToFile is given the bare name; the folder and the ending are added on its side.
    WriteFileBytes(Favorites() / "Scribes" / "Thicknesses.txt", "");
    driver().expect("#11184", [&](Session& s) {
        for (const auto& v : views)
            EXPECT_EQ(v.shown, s.text(v.edit).bytes()) << v.edit;
        // Saved while the dialog is still open, so the preset is written from what the dialog
        // holds and does not depend on OK.
        Dialog(s).GetPreset().SaveToFile("Thicknesses");
        s.ok();
    });
    EXPECT_TRUE(RunFillingsDialog(unit, nullptr));
    for (const auto& v : views)
        EXPECT_EQ(std::stod(v.shown), (r.*v.stored)()) << v.edit;
    // The preset holds each thickness on its own key.
    const std::string preset = ReadFileBytes(Favorites() / "Scribes" / "Thicknesses.txt");
    // The line end belongs to the searched text, so that 16 is not found in a longer number such
    // as 160.
    for (const char* line : {"BlendenstaerkeL:16\r\n", "BlendenstaerkeR:18\r\n", "DSstaerkeL:22\r\n", "DSstaerkeR:25\r\n"})
        EXPECT_NE(std::string::npos, preset.find(line)) << line << preset;
}

TEST_F(FillingsDialogTest, CorniceNegativeOutsetAndRecessesAreShownAndKeptOnOk)
{
    // The top scribe is moved by its front outset and ends at its recesses: negative values set it back
    // or let it run past the sides, and OK must not turn them into 0.
    CabinetUnit unit(false);
    FillingsRecord& r = Record(unit);
    r.SetPosition(1);
    r.SetFrontOutset(-10);
    r.SetTopLeftRecess(-5);
    r.SetTopRightRecess(3);
    // No field is touched here. The values still go from the record into text and back again on
    // OK, and the sign has to survive both ways; the positive 3 shows that the right recess is not
    // mixed up with the left one.
    driver().expect("#11184", [&](Session& s) {
        s.tab(Dlg::kTabs, Dlg::kCornicePage);
        EXPECT_EQ("-10", s.text(Cornice::kFrontOutset).bytes());
        EXPECT_EQ("-5", s.text(Cornice::kLeftRecess).bytes());
        EXPECT_EQ("3", s.text(Cornice::kRightRecess).bytes());
        s.ok();
    });
    EXPECT_TRUE(RunFillingsDialog(unit, nullptr));
    EXPECT_EQ(-10.0, r.GetFrontOutset());
    EXPECT_EQ(-5.0, r.GetTopLeftRecess());
    EXPECT_EQ(3.0, r.GetTopRightRecess());
}

TEST_F(FillingsDialogTest, DoublePanelSetBackAtTheFrontIsShownAndKeptOnOk)
{
    // A double panel's front protrusion may be negative (the panel set back from the front).
    CabinetUnit unit(false);
    FillingsRecord& r = Record(unit);
    // Front and back get values that differ in sign and size, -6 and 2, so swapped fields would be
    // seen as well as a lost sign.
    r.SetDoppelseiteLinks(1);
    r.SetDLUeberstandVorne(-6);
    r.SetDLUeberstandHinten(2);
    driver().expect("#11184", [&](Session& s) {
        s.tab(Dlg::kTabs, Dlg::kScribePage);
        EXPECT_EQ("-6", s.text(Tab::kLeftFront).bytes());
        EXPECT_EQ("2", s.text(Tab::kLeftBack).bytes());
        s.ok();
    });
    EXPECT_TRUE(RunFillingsDialog(unit, nullptr));
    EXPECT_EQ(-6.0, r.GetDLUeberstandVorne());
    EXPECT_EQ(2.0, r.GetDLUeberstandHinten());
}

TEST_F(FillingsDialogTest, FrontRadiosOnlyOnAnOutlineWithObliqueCorners)
{
    // A plan whose front is two edges meeting at a point.
    Extended2DPoly plan;
    const WorldPt p[] = {{0, 0}, {0, 500}, {800, 500}, {800, 0}, {400, -50}};
    const int codes[] = {kSideLeft, kSideBack, kSideRight, kSideFront, kSideFront};
    // An edge runs from one point to the next, and the remainder joins the last point to the
    // first: for i = 4 the end is p[0], so the outline is closed. The last two edges both carry
    // the front code and meet at the point 400, -50, which makes the front corners oblique.
    for (size_t i = 0; i < 5; ++i)
        plan.AppendEdge(p[i], p[(i + 1) % 5], codes[i]);
    plan.SetKind(0);
    plan.SetDeclaredKind(0);
    // The normals are worked out once the five edges are all in place. The assertion that follows
    // makes sure the plan is of the sort this test needs, as a rectangular one would only hide the
    // radios.
    plan.ComputeEdgeNormals();
    ASSERT_TRUE(plan.HasObliqueCorners());
    CabinetUnit unit(false);
    // The same value as in the test without an outline. There it loads as 0, here it is respected:
    // the square radio is set, and only the click on the other one brings the stored value to 0.
    Record(unit).SetFrontSenkrecht(1);
    driver().expect("#11184", [&](Session& s) {
        s.tab(Dlg::kTabs, Dlg::kCornicePage);
        EXPECT_TRUE(s.visible(Cornice::kSquare));
        EXPECT_EQ(1, s.checked(Cornice::kSquare));
        EXPECT_FALSE(s.visible(Cornice::kUnused));
        s.click(Cornice::kNotSquare);
        s.ok();
    });
    // The dialog is given the address of the plan, so the plan has to live until the dialog has
    // ended.
    EXPECT_TRUE(RunFillingsDialog(unit, &plan));
    EXPECT_EQ(0, Record(unit).GetFrontSenkrecht());
}

// Each cornice's strip is stored by its own spot, the other left as it was.
TEST_F(FillingsDialogTest, EachCorniceStripIsStoredByItsOwnSpot)
{
    CabinetUnit unit(false);
    FillingsRecord& r = Record(unit);
    r.SetHasLeftKranz(1);
    r.SetHasRightKranz(1);
    for (const int spot : {int(Strip::kLeftCorniceSpot), int(Strip::kRightCorniceSpot)}) {
        SCOPED_TRACE(spot);
        // Both strips are switched off before each run because the unit is the same in both.
        // Otherwise the left strip stored by the first run would still be 1 in the second, and the
        // check that the other strip is left alone could not be made.
        r.SetKranzBlendenLeisteL(0);
        r.SetKranzBlendenLeisteR(0);
        driver().expect("#11184", [&](Session& s) {
            s.tab(Dlg::kTabs, Dlg::kStripPage);
            s.click(spot);
            s.ok();
        });
        EXPECT_TRUE(RunFillingsDialog(unit, nullptr));
        // The spot that was clicked decides which of the two flags is 1. Checking both catches a
        // spot that stores into the wrong side as well as one that sets the two together.
        EXPECT_EQ(spot == Strip::kLeftCorniceSpot ? 1 : 0, r.GetKranzBlendenLeisteL());
        EXPECT_EQ(spot == Strip::kRightCorniceSpot ? 1 : 0, r.GetKranzBlendenLeisteR());
    }
}

TEST_F(FillingsDialogTest, StripPageFollowsTheScribesOfTheOtherPages)
{
    CabinetUnit unit(false);
    FillingsRecord& r = Record(unit);
    r.SetPosLeft(3);
    r.SetDoppelseiteLinks(1);
    r.SetPosition(2);
    // This strip has a width and a thickness of its own, 17 and 9, that the test never changes.
    // They are compared at the end, to see that OK does not overwrite them with the thickness
    // entered for the other strips.
    r.SetKranzBlendenLeisteH(1);
    r.SetKranzBlendenLeisteBreiteH(17);
    r.SetKranzBlendenLeisteDickeH(9);
    driver().expect("#11184", [&](Session& s) {
        s.tab(Dlg::kTabs, Dlg::kStripPage);
        EXPECT_FALSE(s.visible(Strip::kLeftWidth)) << "a double panel carries no strip";
        EXPECT_TRUE(s.visible(Strip::kThickness));
        EXPECT_TRUE(s.visible(Strip::kTopWidth));
        // The width is visible because there is a top scribe, but it is locked until its strip is
        // switched on. Visibility follows the scribe, and being enabled follows the strip.
        EXPECT_FALSE(s.enabled(Strip::kTopWidth));
        s.click(Strip::kTopSpot);
        EXPECT_TRUE(s.enabled(Strip::kTopWidth));
        EXPECT_TRUE(s.enabled(Strip::kThickness));
        // The document preset locks every input of the page, the strips' pictures too.
        s.click(Dlg::kUseDocumentPreset);
        EXPECT_FALSE(s.enabled(Strip::kTopWidth));
        EXPECT_FALSE(s.enabled(Strip::kThickness));
        // The click has to do nothing now. The top strip was switched on before the lock, so it
        // must still be on; a spot that still reacted would have switched it off.
        s.click(Strip::kTopSpot);
        EXPECT_TRUE(Dialog(s).GetStripPage()->GetStrips().top);
        s.cancel();
    });
    RunFillingsDialog(unit, nullptr);

    // The second run starts from a scribe flush with the doors in place of the double panel, so
    // the left side can carry a strip. The top strip is off again, since the first run was
    // cancelled, and one click is enough to switch it on.
    r.SetPosLeft(2);
    r.SetDoppelseiteLinks(0);
    driver().expect("#11184", [&](Session& s) {
        s.tab(Dlg::kTabs, Dlg::kStripPage);
        s.click(Strip::kLeftSpot).click(Strip::kTopSpot);
        EXPECT_TRUE(s.enabled(Strip::kLeftWidth));
        EXPECT_TRUE(Dialog(s).GetStripPage()->GetStrips().top);
        s.set(Strip::kLeftWidth, "25").set(Strip::kThickness, "12");
        // The top scribe goes; its strip is stored off, the side strip stays on without its scribe.
        s.tab(Dlg::kTabs, Dlg::kCornicePage).click(Cornice::kTopOn);
        // Taking the side's scribe away stores position 0 for the left side but leaves its strip
        // flag at 1, with the width of 25 entered before.
        s.tab(Dlg::kTabs, Dlg::kScribePage).click(Tab::kLeftOn);
        s.ok();
    });
    EXPECT_TRUE(RunFillingsDialog(unit, nullptr));
    EXPECT_EQ(0, r.GetPosLeft());
    EXPECT_EQ(1, r.GetBlendenLeisteL());
    EXPECT_EQ(0, r.GetBlendenLeisteT());
    EXPECT_EQ(25.0, r.GetBlendenLeisteBreiteL());
    // The page has a single thickness field. The 12 typed there is stored for the side strips, the
    // top strip and the two cornice strips, whether a strip is switched on or not.
    for (double t : {r.GetBlendenLeistestaerkeL(), r.GetBlendenLeistestaerkeR(), r.GetBlendenLeistestaerkeT(),
                     r.GetKranzBlendenLeisteDickeL(), r.GetKranzBlendenLeisteDickeR()})
        EXPECT_EQ(12.0, t);
    EXPECT_EQ(1, r.GetKranzBlendenLeisteH());
    EXPECT_EQ(17.0, r.GetKranzBlendenLeisteBreiteH());
    EXPECT_EQ(9.0, r.GetKranzBlendenLeisteDickeH());
}

// The sample catalogue's boards, for the board check of the scribe thicknesses.
class FillingsDialogBoardsTest : public FillingsDialogTest {
protected:
    // Registers the table classes first and opens the database last, so that the classes are known
    // by then. The base set-up has to come before both, because it resets the singletons.
    void SetUp() override
    {
        FillingsDialogTest::SetUp();
        // The skip leaves this method at once and keeps the test's body from running. The
        // tear-down still runs, so it must cope with a set-up that stopped here.
        if (CatalogueOnlyEdition == 1)
            GTEST_SKIP() << "the catalogue-only edition creates the tables empty";
        for (const TXString& name : SQLAllTablesList::TableNames())
            RegisterSQLTableClass(name, nullptr);
        ResetSQLTableClasses();
        RegisterMaterialTableClasses();
        SQLiteDB::Instance();
    }
    void TearDown() override
    {
        // The base part destroys the singletons first; the table classes are reset only afterwards
        // and not while a singleton might still be using them.
        FillingsDialogTest::TearDown();
        ResetSQLTableClasses();
    }
};

TEST_F(FillingsDialogBoardsTest, AScribeThicknessWithoutBoardWarnsAndItsMissingMaterialCancelKeepsTheDialog)
{
    CabinetUnit unit(false);
    // The right scribe has a board of 19 here and is 19 thick, so the unit starts out consistent.
    // The 23 typed below has no board, and that is what raises the warning.
    unit.GetMaterialManager()->GetEntry(34)->SetArticleNo("SP-W19");
    Record(unit).SetPosRight(1);
    Record(unit).SetBlendenstaerkeR(19);
    bool stayedOpen = false;
    driver().expect("#11184", [&](Session& s) {
        s.set(Tab::kRightThickness, "23");
        // The check for a board belongs to leaving the field. The handler is called directly, so
        // the warning is already there when the dialog is painted, before OK is pressed.
        Dialog(s).GetScribePage()->OnThicknessKillFocus();
        EXPECT_TRUE(Dialog(s).GetScribePage()->IsRightThicknessUnavailable());
        std::string drawn;
        for (const ui::DrawOp& op : s.paint())
            drawn += std::string(op.text.c_str()) + "\n";
        EXPECT_NE(std::string::npos, drawn.find("bitmap:2438 ")) << drawn;
        // OK opens the missing-material dialog, whose session is registered below and cancels it.
        // By the time this call returns, that dialog is closed again, and the scribes dialog must
        // still be open.
        s.ok();
        // Has to be read before the Cancel in the next step, which ends the dialog in any case and
        // would hide the difference.
        stayedOpen = !s.ended();
        s.cancel();
    });
    driver().expect("#11153", [&](Session& s) { s.cancel(); });
    EXPECT_FALSE(RunFillingsDialog(unit, nullptr));
    EXPECT_TRUE(stayedOpen) << "the missing-material dialog's Cancel keeps the scribes dialog open";
    // Nothing left waiting means that the missing-material dialog really came up. Without this
    // check the test could not tell a cancelled warning from one that never appeared.
    EXPECT_EQ(0u, driver().PendingExpectations());
    EXPECT_EQ(19.0, Record(unit).GetBlendenstaerkeR());
}

TEST_F(FillingsDialogTest, ARadioPictureStepsTheBottomJointOnceLikeItsRadio)
{
    CabinetUnit unit(false);
    unit.SetHasBottomCover(true);
    unit.SetBottomCoverOnPlinth(true);
    driver().expect("#11184", [&](Session& s) {
        CBlendenDSTab& page = *Dialog(s).GetScribePage();
        // From code 0 on a cover that stands on the plinth, a scribe's bottom joint only swaps
        // between 0 and 5. That makes a double step visible: a picture that ran the radio's
        // handler twice would go from 5 to 0 and back, and the state would look untouched.
        s.click(Tab::kLeftOn);
        EXPECT_EQ(5, page.GetLeftBottomState());
        // The radio is already set by the check box, yet the joint steps again, from 5 to 0. The
        // step belongs to the click and not to a change of the radio.
        s.click(8164);  // the picture of the carcass-flush radio
        EXPECT_EQ(1, s.checked(Tab::kLeftFlushUnit));
        EXPECT_EQ(0, page.GetLeftBottomState()) << "back after two steps";
        s.click(8163);
        EXPECT_EQ(1, s.checked(Tab::kLeftFlushDoors));
        EXPECT_EQ(5, page.GetLeftBottomState());
        s.cancel();
    });
    RunFillingsDialog(unit, nullptr);
}

// Each side's position radios and overlap explain themselves in the help line, the right side's as the left's.
TEST_F(FillingsDialogTest, SidePositionControlsShowTheirHelpText)
{
    const struct {
        int control;
        const char* help;
    } cases[] = {
        {Tab::kLeftFlushUnit, "Filling is flush with unit."},
        {Tab::kRightFlushUnit, "Filling is flush with unit."},
        {Tab::kLeftFlushDoors, "Filling is flush with doors."},
        {Tab::kRightFlushDoors, "Filling is flush with doors."},
        {Tab::kRightOverlap, "Overlap of filling on case or recess from front of case."},
    };
    CabinetUnit unit(false);
    driver().expect("#11184", [&](Session& s) {
        // Both sides are switched on first, because the position controls are locked while a side
        // has no piece.
        s.click(Tab::kLeftOn).click(Tab::kRightOn);
        for (const auto& c : cases) {
            // Moves the pointer over a different control in between, so that the help line
            // changes. Neighbouring rows expect the same text, and a control without help of its
            // own could otherwise pass on the text the row before it left behind.
            s.hover(Tab::kLeftThickness);
            s.hover(c.control);
            EXPECT_EQ(c.help, s.text(Dlg::kHelpField).bytes()) << c.control;
        }
        s.cancel();
    });
    RunFillingsDialog(unit, nullptr);
}

// The cornice page's controls and pictures explain themselves in the help line.
TEST_F(FillingsDialogTest, CornicePageControlsShowTheirHelpText)
{
    const struct {
        int control;
        const char* help;
    } cases[] = {
        {Cornice::kDoorsPicture, "Filling is flush with front of doors."},
        {Cornice::kFlushDoors, "Filling is flush with front of doors."},
        {Cornice::kUnitPicture, "Filling is flush with unit."},
        {Cornice::kFlushUnit, "Filling is flush with unit."},
        {Cornice::kTopThickness, "Thickness of filling."},
        {Cornice::kTopOverlap, "Overlay of filling on front of case or recess of filling from front of case."},
        {Cornice::kSideView, "Right view of top filling."},
        {Cornice::kLeftRecess, "Recess of top filling on the left."},
        {Cornice::kRightRecess, "Recess of top filling on the right."},
        {Cornice::kHeight, "Height of top filling."},
        {Cornice::kFrontView, "Front view of top filling."},
        {Cornice::kTopOn, "Click to activate a top filling."},
        {Cornice::kFrontSpot, "Click here to activate a front scribe on top of the unit."},
        {Cornice::kLeftSpot, "Click here to activate a left scribe on top of the unit."},
        {Cornice::kRightSpot, "Click here to activate a right scribe on top of the unit."},
    };
    CabinetUnit unit(false);
    driver().expect("#11184", [&](Session& s) {
        s.tab(Dlg::kTabs, Dlg::kCornicePage);
        // The top scribe is switched on before the rows are tried, so that its radios and fields
        // are in use while the pointer passes over them.
        s.click(Cornice::kTopOn);
        for (const auto& c : cases) {
            s.hover(c.control);
            EXPECT_EQ(c.help, s.text(Dlg::kHelpField).bytes()) << c.control;
        }
        s.cancel();
    });
    RunFillingsDialog(unit, nullptr);
}

TEST_F(FillingsDialogTest, PresetRoundTripKeepsThePictureStates)
{
    CabinetUnit unit(false);
    unit.SetHasBottomCover(true);
    unit.SetHasCover(true);
    FillingsRecord& r = Record(unit);
    // The four joints are given different states as far as the flags allow: the across flag loads
    // as top state 1, the mitre flag as 3, and the bottom codes 3 and 1 load as 3 and 1 on a plain
    // bottom cover.
    r.SetPosLeft(1);
    r.SetDLTopCoverAcross(1);
    r.SetDLBotDeckelOptionen(3);
    r.SetPosRight(2);
    r.SetDRGehrung(1);
    r.SetDRBotDeckelOptionen(1);
    WriteFileBytes(Favorites() / "Scribes" / "Round.txt", "");
    driver().expect("#11184", [&](Session& s) {
        FillingsDialogLW& d = Dialog(s);
        CBlendenDSTab& page = *d.GetScribePage();
        const int32_t before[4] = {page.GetLeftTopState(), page.GetRightTopState(), page.GetLeftBottomState(),
                                   page.GetRightBottomState()};
        EXPECT_EQ(1, before[0]);
        EXPECT_EQ(3, before[1]);
        d.GetPreset().SaveToFile("Round");
        // Cycled between saving and loading, so that the load has something to put back. If the
        // pages still showed the saved states, a load that did nothing would pass unnoticed.
        page.CycleTop(true);
        page.CycleBottom(false);
        d.GetPreset().LoadPreset("Round");
        EXPECT_EQ(before[0], page.GetLeftTopState());
        EXPECT_EQ(before[1], page.GetRightTopState());
        EXPECT_EQ(before[2], page.GetLeftBottomState());
        EXPECT_EQ(before[3], page.GetRightBottomState());
        s.cancel();
    });
    RunFillingsDialog(unit, nullptr);
    const std::string text = ReadFileBytes(Favorites() / "Scribes" / "Round.txt");
    // The preset file holds the top joint as one number, the state shown, where the record splits
    // it into three flags. The left side's state 1 is written as it is.
    EXPECT_NE(std::string::npos, text.find("DLBildStatusDeckel:1"));
    EXPECT_NE(std::string::npos, text.find("PosRight:2"));
}

TEST_F(FillingsDialogTest, EachTopJointClickedToIsStoredAsItsOneFlagOnOk)
{
    // Every flag starts set (across wins, state 1), so a flag OK leaves alone shows up as stale.
    const struct { int32_t left, right; } cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    // The pairs take each side through all four states while the two sides always differ, so a
    // flag stored on the wrong side cannot go unseen.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + "/" + std::to_string(c.right));
        CabinetUnit unit(false);
        unit.SetHasCover(true);
        FillingsRecord& r = Record(unit);
        r.SetPosLeft(1);
        r.SetPosRight(2);
        // The six setters are called through member pointers, which lets one loop set them all.
        // With the three flags of a side set together, the side loads as state 1.
        for (auto set : {&FillingsRecord::SetDLGehrung, &FillingsRecord::SetDLTopFlush,
                         &FillingsRecord::SetDLTopCoverAcross, &FillingsRecord::SetDRGehrung,
                         &FillingsRecord::SetDRTopFlush, &FillingsRecord::SetDRTopCoverAcross})
            (r.*set)(1);
        driver().expect("#11184", [&](Session& s) {
            CBlendenDSTab& page = *Dialog(s).GetScribePage();
            // The round has four states, so four clicks are enough to reach any of them: from 1 to
            // 0 it takes three, over 2 and 3. The limit ends the loop when the wanted state is
            // never reached, and the check after it then reports the failure.
            for (int i = 0; i < 4 && page.GetLeftTopState() != c.left; ++i)
                page.CycleTop(true);
            for (int i = 0; i < 4 && page.GetRightTopState() != c.right; ++i)
                page.CycleTop(false);
            EXPECT_EQ(c.left, page.GetLeftTopState());
            EXPECT_EQ(c.right, page.GetRightTopState());
            s.ok();
        });
        ASSERT_TRUE(RunFillingsDialog(unit, nullptr));
        // A state stands for at most one flag: 3 for the mitre, 2 for flush, 1 for across, and 0
        // for none of them. The comparison is made for both outcomes, so a flag that should be
        // cleared is checked just like the one that should be set.
        EXPECT_EQ(c.left == 3, r.GetDLGehrung() != 0);
        EXPECT_EQ(c.left == 2, r.GetDLTopFlush() != 0);
        EXPECT_EQ(c.left == 1, r.GetDLTopCoverAcross() != 0);
        EXPECT_EQ(c.right == 3, r.GetDRGehrung() != 0);
        EXPECT_EQ(c.right == 2, r.GetDRTopFlush() != 0);
        EXPECT_EQ(c.right == 1, r.GetDRTopCoverAcross() != 0);
    }
}

TEST_F(FillingsDialogTest, DocumentWithoutScribesPresetOnlyLocksThePopup)
{
    DocumentPrefData prefs;
    prefs.SetSwitch(DocumentPrefData::kFillings, false);
    // The document has its preferences before the dialog opens, with the scribes preset switched
    // off. Ticking the box then finds nothing to load: the width of 33 stays, and only the preset
    // controls are locked.
    prefs.CreateInDocument();
    CabinetUnit unit(false);
    Record(unit).SetPosLeft(1);
    Record(unit).SetBreiteLinks(33);
    driver().expect("#11184", [&](Session& s) {
        s.click(Dlg::kUseDocumentPreset);
        EXPECT_FALSE(s.enabled(Dlg::kPresetPopup));
        EXPECT_FALSE(s.enabled(Dlg::kPresetSave));
        EXPECT_EQ(0, s.selected(Dlg::kPresetPopup));
        EXPECT_EQ("33", s.text(Tab::kLeftWidth));
        s.click(Dlg::kUseDocumentPreset);
        EXPECT_TRUE(s.enabled(Dlg::kPresetPopup)) << "clearing the box enables the popup again";
        EXPECT_EQ("33", s.text(Tab::kLeftWidth));
        s.cancel();
    });
    RunFillingsDialog(unit, nullptr);
}

TEST_F(FillingsDialogTest, DocumentPresetLocksThePopupAndTheVariantAlwaysWritesItsFile)
{
    // The preset the document names here is kept beside the Scribes folder, while a named
    // favourite lies inside it. Its values differ from the unit's, so the 33 and the ticked left
    // side can only come from this file.
    WriteFileBytes(Favorites() / "Scribes.txt", "PosLeft:1\r\nBreiteLinks:33\r\n");
    DocumentPrefData prefs;
    prefs.SetSwitch(DocumentPrefData::kFillings, true);
    prefs.SetName(DocumentPrefData::kFillings, "Default Favorite");
    prefs.CreateInDocument();

    CabinetUnit unit(false);
    Record(unit).SetPosLeft(0);
    Record(unit).SetUseDocumentPreset(0);
    driver().expect("#11184", [&](Session& s) {
        EXPECT_TRUE(s.enabled(Dlg::kPresetPopup));
        s.click(Dlg::kUseDocumentPreset);
        EXPECT_FALSE(s.enabled(Dlg::kPresetPopup));
        EXPECT_FALSE(s.enabled(Dlg::kPresetSave));
        EXPECT_EQ("33", s.text(Tab::kLeftWidth));
        EXPECT_EQ(1, s.checked(Tab::kLeftOn));
        // The preset's values are on the pages by now. Cancel has to drop both them and the tick
        // in the box, which the stored 0 shows before the second run confirms the same click.
        s.cancel();
    });
    RunFillingsDialog(unit, nullptr);
    EXPECT_EQ(0, Record(unit).GetUseDocumentPreset());
    driver().expect("#11184", [&](Session& s) {
        s.click(Dlg::kUseDocumentPreset);
        s.ok();
    });
    EXPECT_TRUE(RunFillingsDialog(unit, nullptr));
    EXPECT_EQ(1, Record(unit).GetUseDocumentPreset());
    // OK stores the preset's values along with the flag, so the unit's own record carries the
    // scribes as well as the choice to follow the document.
    EXPECT_EQ(1, Record(unit).GetPosLeft());

    const std::filesystem::path named = Favorites() / "Scribes" / "Right 40.txt";
    WriteFileBytes(named, "PosRight:2\r\nBreiteRechts:40\r\n");
    // This variant works on a file and has no unit behind it, so the fields are filled from the
    // preset that is named. Its OK button reads "Save" accordingly.
    driver().expect("#11184", [&](Session& s) {
        EXPECT_EQ("Save", s.text(1));
        EXPECT_FALSE(s.visible(Dlg::kPresetSave));
        EXPECT_FALSE(s.visible(Dlg::kUseDocumentPreset));
        // The file edited is the one named: no other favourite can be loaded into it.
        EXPECT_FALSE(s.enabled(Dlg::kPresetPopup));
        EXPECT_EQ("Right 40", s.text(Dlg::kPresetPopup));
        EXPECT_EQ("40", s.text(Tab::kRightWidth));
        s.ok();
    });
    EXPECT_TRUE(RunFillingsDocPrefDialog("Right 40"));
    // The file had only two lines, neither with this key. Finding the key shows that the whole
    // preset was written again, although nothing was changed in the dialog.
    EXPECT_NE(std::string::npos, ReadFileBytes(named).find("DRBildStatusDeckel:"));
}

TEST_F(FillingsDialogTest, SampleScribesPresetIsWhatTheDialogWrites)
{
    // The kitchen's "Right 40": the right scribe flush with the doors, 40 wide.
    const std::string sample = ReadFileBytes(SourceDir() / "data" / "lindwerk" / "lw" / "LW Resources" / "Favorites" /
                                             "Scribes" / "Right 40.txt");
    // Stops the test if the sample cannot be read. Two empty texts would also be equal, and the
    // comparison at the end would then say nothing.
    ASSERT_FALSE(sample.empty());
    WriteFileBytes(Favorites() / "Scribes" / "Sample.txt", sample);
    WriteFileBytes(Favorites() / "Scribes" / "Again.txt", "");
    CabinetUnit unit(false);
    driver().expect("#11184", [&](Session& s) {
        Dialog(s).GetPreset().LoadPreset("Sample");
        EXPECT_EQ(1, s.checked(Tab::kRightFlushDoors));
        EXPECT_EQ("40", s.text(Tab::kRightWidth));
        // Saving under a second name leaves the loaded file as it was, so the two can be compared.
        // The session ends with Cancel because only the files matter here.
        Dialog(s).GetPreset().SaveToFile("Again");
        s.cancel();
    });
    RunFillingsDialog(unit, nullptr);
    // Compared byte for byte, so the keys, their order, the way numbers are written and the line
    // ends all have to match the sample.
    EXPECT_EQ(sample, ReadFileBytes(Favorites() / "Scribes" / "Again.txt"));
}

}  // namespace

namespace {

// Every scribes favourite of the sample installation, chosen in the dialog and confirmed, gives the unit the
// scribes the record reads from the same file (as the script call loads it): a file in the record's own
// keys ("Position" for the top scribe) as well as one the dialog wrote ("Oben").
TEST_F(FillingsDialogBoardsTest, EverySampleScribesFavouriteGivesInTheDialogWhatTheRecordReads)
{
    const std::filesystem::path sample =
        SourceDir() / "data" / "lindwerk" / "lw" / "LW Resources" / "Favorites" / "Scribes";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(sample))
        files.push_back(entry.path());
    // The order in which a directory is listed is not specified. Sorting gives the cases the same
    // order on every machine.
    std::sort(files.begin(), files.end());
    // Guards against an empty or wrong folder, where the loop below would run over nothing and the
    // test would pass.
    ASSERT_GE(files.size(), 3u);
    for (const std::filesystem::path& file : files) {
        const std::string name = file.stem().string();
        SCOPED_TRACE(name);
        // Copied before the dialog opens, so that the favourite can be picked from the popup by
        // its name, which is the file name without the ending.
        WriteFileBytes(Favorites() / "Scribes" / file.filename(), ReadFileBytes(file));
        CabinetUnit read(false);
        // This unit never sees the dialog. It reads the sample file straight into its record and
        // so gives the values the dialog's way is measured against.
        read.GetFillingsModel()->LoadPresetFile(TXString(NativePath::FromNative(file.string())));
        const FillingsRecord& want = Record(read);

        CabinetUnit unit(false);
        // The scribes' boards: the sample's 19 mm board.
        for (int16_t entry : {9, 10, 34, 35, 36, 48, 49, 50, 51, 52, 53})
            unit.GetMaterialManager()->GetEntry(entry)->SetArticleNo("SP-W19");
        driver().expect("#11184", [&](Session& s) {
            s.select(Dlg::kPresetPopup, TXString(name.c_str()));
            s.ok();
        });
        // Without a confirmed dialog the record would still hold a new unit's values, so the
        // comparisons are not worth making and the test stops here.
        ASSERT_TRUE(RunFillingsDialog(unit, nullptr));
        const FillingsRecord& got = Record(unit);
        EXPECT_EQ(want.GetPosition(), got.GetPosition()) << "top scribe";
        EXPECT_EQ(want.GetPosLeft(), got.GetPosLeft()) << "left scribe";
        EXPECT_EQ(want.GetPosRight(), got.GetPosRight()) << "right scribe";
        EXPECT_EQ(want.GetBreiteOben(), got.GetBreiteOben());
        EXPECT_EQ(want.GetBreiteLinks(), got.GetBreiteLinks());
        EXPECT_EQ(want.GetBreiteRechts(), got.GetBreiteRechts());
        EXPECT_EQ(want.GetHasLeftKranz(), got.GetHasLeftKranz());
        EXPECT_EQ(want.GetHasRightKranz(), got.GetHasRightKranz());
        // A strip the favourite turns on is as thick as the file gives it, never 0 ("Left and top": 10).
        const struct {
            const char* strip;
            // Taken from the dialog's result. A strip that is off is left out of the thickness
            // check, since its value has no effect on the unit.
            bool on;
            double want, got;
        } strips[] = {
            {"left", got.GetBlendenLeisteL() != 0, want.GetBlendenLeistestaerkeL(), got.GetBlendenLeistestaerkeL()},
            {"right", got.GetBlendenLeisteR() != 0, want.GetBlendenLeistestaerkeR(), got.GetBlendenLeistestaerkeR()},
            {"top", got.GetBlendenLeisteT() != 0, want.GetBlendenLeistestaerkeT(), got.GetBlendenLeistestaerkeT()},
        };
        for (const auto& strip : strips) {
            if (!strip.on)
                continue;
            EXPECT_GT(strip.got, 0) << strip.strip << " strip";
            // The file may switch a strip on without giving a thickness. In that case there is
            // nothing to compare with, and it is enough that the dialog's value is above 0.
            if (strip.want > 0) {
                EXPECT_EQ(strip.want, strip.got) << strip.strip << " strip";
            }
        }
    }
}

// Every page as a user sees it on a unit whose scribes differ from a new one's: a double panel of 22 with a
// scribe of 16 on the left, a flush scribe 40 wide on the right, a carcass-flush top scribe with a left
// cornice set in 5 and a top strip 15 wide.
TEST_F(FillingsDialogTest, EachPageLooksAsPinnedOnARecordOfItsOwn)
{
    CabinetUnit unit(false);
    unit.SetHasCover(true);
    FillingsRecord& r = Record(unit);
    // With the double panel on the left, the field showing 22 takes the place of the scribe's
    // field with 16. Both lie at 25,126,85,146 in the layout below, and the hidden mark tells
    // which of them the user sees. On the right it is the other way round.
    r.SetPosLeft(Tab::kDoublePanel);
    r.SetDoppelseiteLinks(1);
    r.SetBlendenstaerkeL(16);
    r.SetDSstaerkeL(22);
    r.SetPosRight(2);
    r.SetBreiteRechts(40);
    r.SetPosition(1);
    r.SetHasLeftKranz(1);
    r.SetKranzInsetL(5);
    r.SetBlendenLeisteT(1);
    r.SetBlendenLeisteBreiteT(15);
    const struct {
        int page;
        // One control to a line: its number, its kind, its rectangle and, where it has them, its
        // text and marks. The mark [x] is a set check box or radio, and hidden and disabled are
        // written out only when they apply. The text begins right after the opening bracket and
        // ends with a line break, and both count in the comparison.
        const char* items;
    } pages[] = {
        {Dlg::kScribePage, R"(6579 static 0,0,7,7 hidden
6001 group 15,18,337,397
6002 group 346,18,676,397
8486 button 25,30,145,46 "Left" [x]
8500 button 25,52,45,68
8499 button 25,74,45,90
8498 button 25,96,45,112 [x]
8164 picture 50,50,90,70 hidden
8163 picture 50,72,90,92 hidden
8159 picture 50,94,90,114 hidden
8539 edit 25,126,85,146 "16" hidden
7689 edit 25,126,85,146 "22"
9877 static 90,128,210,142 disabled hidden
9876 button 215,124,239,148 hidden
9583 picture 245,126,265,146
9861 static 90,150,210,164 disabled
9860 button 215,146,239,170
9576 picture 245,148,265,168
8507 edit 25,178,85,198 "19" hidden
8503 edit 25,204,85,224 "0" hidden
8456 edit 25,178,85,198 "0"
8448 edit 25,204,85,224 "0"
8460 edit 25,230,85,250 "0"
8450 edit 25,256,85,276 "0"
8506 picture 100,178,200,218
8501 picture 100,224,200,304
8493 picture 100,310,200,390
8489 button 356,30,476,46 "Right" [x]
8529 button 356,52,376,68
8528 button 356,74,376,90 [x]
8527 button 356,96,376,112
8167 picture 381,50,421,70 hidden
8166 picture 381,72,421,92 hidden
8165 picture 381,94,421,114 hidden
8540 edit 356,126,416,146 "19"
7690 edit 356,126,416,146 "19" hidden
9890 static 421,128,541,142 disabled
9887 button 546,124,570,148
9584 picture 576,126,596,146
9863 static 421,150,541,164 disabled hidden
9862 button 546,146,570,170 hidden
9577 picture 576,148,596,168
8535 edit 356,178,416,198 "40"
8531 edit 356,204,416,224 "0"
8471 edit 356,178,416,198 "0" hidden
8463 edit 356,204,416,224 "0" hidden
8475 edit 356,230,416,250 "0"
8465 edit 356,256,416,276 "0"
8534 picture 431,178,531,218
8530 picture 431,224,531,304
8523 picture 431,310,531,390
)"},
        {Dlg::kCornicePage, R"(6580 static 0,0,7,7 hidden
9385 group 16,42,613,391 "Top scribes"
6003 group 627,42,904,391
9379 edit 270,46,330,66 "0"
7355 picture 151,71,171,91
8478 picture 170,70,430,86
7367 picture 431,69,451,89
6950 picture 140,66,460,296
8488 picture 150,91,166,271
8480 picture 170,90,430,250
8490 picture 434,89,450,269
8481 picture 170,250,430,266
7362 picture 151,271,171,291
8484 picture 170,271,430,287
7374 picture 431,271,451,291
8483 picture 171,288,431,296
9380 edit 30,120,90,140 "5"
9388 edit 30,150,90,170 "19"
9869 button 95,148,119,172
9581 picture 122,150,142,170
9870 static 30,175,140,189 disabled
9382 edit 470,120,530,140 "0" disabled
9389 edit 470,150,530,170 "19" disabled
9872 button 535,148,559,172 disabled
9582 picture 562,150,582,170
9873 static 470,175,600,189 disabled
9919 static 160,300,460,314 "No scribes because of finished top." hidden
8655 button 30,320,50,336 [x] disabled hidden
8654 picture 55,312,95,342 hidden
8671 button 120,320,140,336 disabled hidden
8670 picture 145,312,185,342 hidden
8668 button 210,320,230,336 disabled hidden
8667 picture 235,312,275,342 hidden
9387 edit 30,360,90,380 "19" hidden
8491 button 640,55,750,71 "Top" [x]
8544 button 640,82,660,98
8168 picture 665,75,705,101 hidden
8552 button 640,112,660,128 [x]
8169 picture 665,105,705,131 hidden
8550 picture 770,75,890,135
8545 picture 770,145,890,205
8542 edit 640,145,700,165 "19"
9874 button 705,143,729,167
9589 picture 733,145,753,165
9875 static 640,168,760,182 disabled
8548 edit 640,215,700,235 "0"
8546 edit 640,240,700,260 "19"
10821 edit 640,265,700,285 "0"
10829 edit 640,290,700,310 "0"
8675 edit 640,315,700,335 "0"
)"},
        {Dlg::kStripPage, R"(9394 edit 52,44,112,64 "0" disabled
9395 edit 524,44,584,64 "0" disabled hidden
6939 edit 81,154,141,174 "15"
6937 edit 51,240,111,260 "0" disabled hidden
6940 edit 524,242,584,262 "0" disabled
9396 edit 243,320,303,340 "0"
9869 button 225,318,240,341
9870 static 128,344,304,357 disabled
9593 picture 206,323,220,334 hidden
6581 static 0,0,10,11 hidden
6950 picture 157,78,473,292 hidden
9378 picture 182,90,449,103 hidden
9398 picture 183,104,450,117 hidden
9383 picture 170,104,215,154 hidden
9386 picture 450,104,472,125 hidden
9384 picture 183,226,228,276 hidden
9392 picture 117,54,197,77 hidden
9393 picture 438,54,518,77 hidden
9399 picture 183,115,197,213 hidden
9401 picture 436,115,450,213 hidden
9403 picture 183,102,197,115 hidden
9404 picture 436,102,450,115 hidden
9405 picture 183,213,197,226 hidden
9406 picture 436,213,450,226 hidden
6953 picture 196,213,438,226 hidden
8479 picture 141,165,155,225 hidden
7351 picture 158,79,182,103 hidden
7352 picture 450,79,474,103 hidden
7353 picture 159,226,183,250 hidden
7354 picture 450,226,474,250 hidden
6952 picture 114,229,158,270 hidden
9943 picture 114,229,158,270 hidden
6955 picture 475,228,519,269 hidden
9944 picture 475,228,519,269 hidden
9390 picture 309,315,401,336 hidden
7818 static 12,377,141,390 "  "
)"},
    };
    driver().expect("#11184", [&](Session& s) {
        // The dialog's own controls are compared apart from those on the tab's pages. The page
        // layouts are read separately because numbers come back on other pages: 9869 and 6950 are
        // on the cornice page and on the strip page.
        EXPECT_EQ(OwnItemLayout(*s.window()), R"(10740 tab 10,50,934,489 entries 3 "Left/Right Scribes"
10080 static 14,18,70,31 "Favorite:"
8568 combo 74,15,334,35 "'None'" entries 5 "'None'"
10458 button 340,11,366,37
10871 button 382,16,565,32 "Use document preset"
6576 group 10,500,934,562 "Description"
8998 static 20,517,912,545 "Move your pointing device over the controls to display a short help text."
8563 button 10,572,32,596
6853 button 42,572,140,596 "Fittings..."
1 button 774,572,849,596 "OK"
2 button 860,572,935,596 "Cancel"
)");
        for (const auto& p : pages) {
            SCOPED_TRACE(p.page);
            // The page is brought to the front before its layout is read, so that what is compared
            // is the page as it stands once a user has opened it, with the fields shown, hidden
            // and locked to suit the record.
            s.tab(Dlg::kTabs, p.page);
            EXPECT_EQ(PageLayout(*s.control(Dlg::kTabs), size_t(p.page)), p.items);
        }
        s.cancel();
    });
    RunFillingsDialog(unit, nullptr);
}

}  // namespace
