// The front-design preferences: the pictures and joint cycles of a partition's ends, the page base's
// distance fields and connector copies, the dialog's pages with and without Shift and Alt, OK and Cancel,
// the frame, colours and partition pages, and the document-preset variant.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "HandleSymbolFixture.h"
#include "HandleTreeFolders.h"
#include "TabbedLayout.h"
#include "UiFixture.h"
#include "core/files/FileOperations.h"
#include "core/files/LWFileReader.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "fittings/connectors/VerbinderDetailView.h"
#include "fittings/connectors/VerbinderTabView.h"
#include "dialogs/SymbolTreeView.h"
#include "fronts/builders/HandlePartRecords.h"
#include "fronts/division/FrontNodeCodes.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "sdk/NativePath.h"
#include "unitdialogs/fronteditor/FELWPreferences.h"
#include "unitdialogs/fronteditor/FrontEditPrefDialogLW.h"
#include "unitdialogs/fronteditor/FrontEditPrefTabs.h"
#include "unitdialogs/frontpanels/MiddleSidePictures.h"

namespace {

using ui::Session;
using Dialog = FrontEditPrefDialogLW;
using Partition = CFEPLWMittelseitenTab;
using Frame = CFEPLWFaceFrameTab;

// The session's window must be the #11200 dialog with its permanent window object. The cast is not
// checked, so a session of another dialog, such as the connector dialog nested in one test, must
// not be passed here.
Dialog& Of(Session& s) { return *static_cast<Dialog*>(CWnd::FromHandlePermanent(&s.dialog())); }

// ---- the partition's pictures (no dialog) ----

TEST(MiddleSidePicturesTest, JointCyclesAndConnectorBitmaps)
{
    using namespace middleside;
    // Clicks a joint picture n times from the given state and strings the states together: "1201"
    // reads as 0 to 1, then 2, back to 0 and on to 1. The states are single digits, so the string
    // stays unambiguous.
    auto clicks = [](auto next, int32_t from, int n) {
        std::string seen;
        for (int32_t v = from, i = 0; i < n; ++i)
            seen += std::to_string(v = next(v));
        return seen;
    };
    // The flag for a double partition takes state 3 out of the cycle: 0, 1, 2, 0 instead of 0, 1,
    // 2, 3, 0.
    EXPECT_EQ("1201", clicks([](int32_t v) { return NextUpperJoint(v, true); }, 0, 4)) << "double";
    EXPECT_EQ("1230", clicks([](int32_t v) { return NextUpperJoint(v, false); }, 0, 4)) << "single";
    // With a plinth, state 4 comes in between 1 and 2. Without one it drops out and the cycle
    // equals the upper joint's for a single partition. The second board runs 0, 1, 4, 3, 0 and so
    // passes by 2.
    EXPECT_EQ("14230", clicks([](int32_t v) { return NextLowerJoint(v, false, true); }, 0, 5));
    EXPECT_EQ("1230", clicks([](int32_t v) { return NextLowerJoint(v, false, false); }, 0, 4)) << "no plinth";
    EXPECT_EQ("1430", clicks([](int32_t v) { return NextLowerJointSecond(v, true); }, 0, 4));
    EXPECT_EQ(0, NextUpperJoint(7, false)) << "off the cycle";

    Joints mitre;
    // At joint 2 the codes 'l' and 'r' share bitmap 22139. At the standard joint 'r' has its own,
    // 22140, so the position code counts there.
    mitre.upper = 2;
    EXPECT_EQ(22139, UpperLeftConnector(mitre, 'l'));
    EXPECT_EQ(22139, UpperLeftConnector(mitre, 'r'));
    const Joints standard;
    EXPECT_EQ(22139, UpperLeftConnector(standard, 'l'));
    EXPECT_EQ(22140, UpperLeftConnector(standard, 'r'));
    // A single partition's second board draws nothing or the start bitmaps.
    EXPECT_EQ(0, UpperRightConnector(standard, 'l'));
    EXPECT_EQ(0, LowerRightConnector(standard, 'l'));
    EXPECT_EQ(22167, UpperRightMitreConnector(standard, 'l', false));
    EXPECT_EQ(22202, LowerRightMitreConnector(standard, true, 'l', false));
    EXPECT_EQ(0, LowerRightMitreConnector(standard, true, 'l', true)) << "hidden";
    Joints paired;
    paired.paired = true;
    paired.lowerSecond = 4;
    EXPECT_EQ(20014, LowerJoint(paired, true));
    EXPECT_EQ(18114, LowerJoint(paired, false)) << "the second board's plinth end";
}

// The second board's lower mitre end, each termination with both position codes; a hidden end and a
// single partition draw no pair bitmap. Termination 2 (mitre left) is off the second board's cycle but
// may stand in a stored record: it draws as no termination.
TEST(MiddleSidePicturesTest, LowerRightMitreConnectorByTermination)
{
    using namespace middleside;
    // Left and right are the bitmaps expected for the codes 'l' and 'r'. In a pair the right
    // bitmap is the one after the left, for example 22196 and 22197, except for terminations 2 and
    // 7, which draw the same for both. Without the variant, terminations 1 and 4 share 22203 and
    // 22204; with it they have bitmaps of their own.
    const struct {
        bool paired, variant;
        int32_t lowerSecond;
        int left, right;
    } cases[] = {
        {false, false, 0, 18099, 18099}, {false, true, 3, 22202, 22202},
        {true, true, 0, 22196, 22197},   {true, true, 1, 22205, 22206},   {true, true, 3, 22200, 22201},
        {true, true, 4, 22207, 22208},   {true, true, 2, 22202, 22202},   {true, false, 0, 22194, 22195},
        {true, false, 1, 22203, 22204},  {true, false, 4, 22203, 22204},  {true, false, 3, 22198, 22199},
        {true, false, 2, 18099, 18099},  {true, false, 7, 18099, 18099},
    };
    for (const auto& c : cases) {
        // Puts the row's values into a failure message, since the rows all run through the same
        // three checks.
        SCOPED_TRACE(testing::Message() << c.paired << c.variant << " " << c.lowerSecond);
        Joints j;
        j.paired = c.paired;
        j.lowerSecond = c.lowerSecond;
        EXPECT_EQ(c.left, LowerRightMitreConnector(j, c.variant, 'l', false));
        EXPECT_EQ(c.right, LowerRightMitreConnector(j, c.variant, 'r', false));
        EXPECT_EQ(0, LowerRightMitreConnector(j, c.variant, 'r', true)) << "hidden";
    }
}

TEST(FrontEditPrefTabTest, DistanceFieldsBySide)
{
    // Upper and lower case are different sides: 'L' gives 10926 and 'l' gives 10932. The last
    // code, 'x', is no side and falls back to the field of 'm'.
    for (auto [side, id] : {std::pair<char, int>{' ', 10914}, {'L', 10926}, {'R', 10968}, {'l', 10932}, {'r', 10973},
                            {'m', 10912}, {'x', 10912}})
        EXPECT_EQ(id, CFEPLWDialogTab::GetDistanceEditId(side)) << side;
}

// Opens the dialog on program folders and preferences that are built anew for each test. A test
// sets up Prefs(), the unit and the modifier keys, registers a script with driver().expect() and
// then calls the Run function, which plays the script in the open dialog and returns true for OK
// and false for Cancel. What OK has stored is checked after that call.
class FrontEditPrefDialogTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The sample data of the source tree serves as the program folder. It is set before the
        // singletons and folders are reset, so nothing built afterwards starts from the old one.
        env().programFolder = (SourceDir() / "data").string() + "/";
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        Keys() = {};
    }
    // Undoes SetUp in reverse order: the folders and singletons go first, and the base fixture on
    // which they were built goes last.
    void TearDown() override
    {
        Keys() = {};
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    // The host's own modifier state by reference, so setting a key here takes effect at once.
    // SetUp and TearDown both clear it, which keeps a held Shift or Alt out of the next test.
    static ModifierKeys& Keys() { return Host().Environment().modifierKeys; }
    // Fetched again at each use. The singletons are destroyed after every test, so a reference
    // kept longer than one test would dangle.
    static FELWPreferences& Prefs() { return *FELWPreferences::Instance(); }
    // The folder of the named presets as a native path for std::filesystem. It need not exist yet:
    // the tests that save a preset create it first.
    static std::filesystem::path Presets()
    {
        return NativePath::ToNative(GetFavoritesFilePath(TXString("FrontDesignPresets")));
    }
    // A connector from the catalogue on the given side. The records made here differ in the side
    // alone, which is what the counts in the copy test look at.
    static FittingRecord Connector(char side)
    {
        FittingRecord r;
        r.SetFromCatalogue("CO-15", kCodeFAUF, -1, side, 0, "", "");
        return r;
    }
};

TEST_F(FrontEditPrefDialogTest, ColoursOnlyWithShiftAndAltCancelKeepsAndOkStoresEveryPage)
{
    CabinetUnit unit(false);
    // Known values in the preferences, so that a value kept by Cancel can be told from one stored
    // by OK.
    Prefs().MittelseiteDicke = 16;
    Prefs().FarbeAktivesSegment = 0x123456;
    // expect() just registers the script. It runs while the dialog is open, so the locals it
    // captures by reference must outlive the Run call below.
    driver().expect("#11200", [&](Session& s) {
        EXPECT_EQ(nullptr, Of(s).GetPage(Dialog::kColoursPage));
        EXPECT_NE(nullptr, Of(s).GetPage(Dialog::kPartitionPage));
        s.set(Partition::kThickness, "25");
        s.cancel();
    });
    EXPECT_FALSE(RunFrontEditPrefDialog(&unit, false));
    EXPECT_EQ(16.0, Prefs().MittelseiteDicke) << "Cancel changes nothing";

    // Held before the dialog opens. The first run, without the keys, found no colours page.
    Keys().shift = Keys().option = true;
    // Answers for the colour chooser, used up in order: the first is a cancel, the second picks
    // 0x0000FF. They belong to the parent colour and the active colour chosen in the script, so
    // the two pairs must keep the same order.
    driver().expectColour(std::nullopt);
    driver().expectColour(0x0000FF);
    driver().expect("#11200", [&](Session& s) {
        Dialog& d = Of(s);
        ASSERT_NE(nullptr, d.GetPage(Dialog::kColoursPage));
        EXPECT_EQ(d.GetPage(Dialog::kColoursPage), d.GetTab(d.GetTabCount() - 1)) << "Colors last";
        s.set(Partition::kThickness, "25");
        // The page object is used directly and its tab is not opened, so the check after OK covers
        // a page the user has not looked at.
        auto* colours = static_cast<CFEPLWFarbenTab*>(d.GetPage(Dialog::kColoursPage));
        colours->ChooseParentColour();
        EXPECT_EQ(Prefs().FarbeVaterSegment, colours->fParent) << "a cancelled chooser keeps the colour";
        colours->ChooseActiveColour();
        s.ok();
    });
    EXPECT_TRUE(RunFrontEditPrefDialog(&unit, false));
    EXPECT_EQ(25.0, Prefs().MittelseiteDicke);
    EXPECT_EQ(0x0000FFu, Prefs().FarbeAktivesSegment) << "the colours page was never shown";
}

TEST_F(FrontEditPrefDialogTest, FramePageEnablesItsFieldsByTheFlagsAndMovesTheFocus)
{
    CabinetUnit unit(false);
    // With both frames off, the page has to open with its six fields disabled.
    Prefs().HatHorizontalFaceFrame = Prefs().HatVertikalFaceFrame = false;
    driver().expect("#11200", [&](Session& s) {
        s.tab(Dialog::kTabs, 5);
        for (int id : {Frame::kHorizontalWidth, Frame::kHorizontalOffset, Frame::kHorizontalAllowance,
                       Frame::kVerticalWidth, Frame::kVerticalOffset, Frame::kVerticalAllowance})
            EXPECT_FALSE(s.enabled(id)) << id;
        // The last step is the one under test. When the horizontal frame goes off again its fields
        // are disabled, so the focus has to move on to the vertical width, which is enabled
        // because the vertical frame is still on.
        s.check(Frame::kVertical, 1).check(Frame::kHorizontal, 1).check(Frame::kHorizontal, 0);
        auto* frame = static_cast<Frame*>(Of(s).GetPage(Dialog::kFramePage));
        EXPECT_EQ(int(Frame::kVerticalWidth), frame->GetFocusedItemId()) << "on to the vertical width";
        EXPECT_TRUE(s.enabled(Frame::kVerticalWidth));
        EXPECT_FALSE(s.enabled(Frame::kHorizontalWidth));
        s.set(Frame::kVerticalWidth, "45");
        s.ok();
    });
    EXPECT_TRUE(RunFrontEditPrefDialog(&unit, false));
    EXPECT_FALSE(Prefs().HatHorizontalFaceFrame);
    EXPECT_TRUE(Prefs().HatVertikalFaceFrame);
    EXPECT_EQ(45.0, Prefs().VertFaceFrameBreite);
}

// The face frame page explains its fields and pictures in the dialog's help line.
TEST_F(FrontEditPrefDialogTest, FramePageControlsShowTheirHelpTextInTheDialogsLine)
{
    // Controls of the horizontal and the vertical frame share their texts, so eight controls need
    // four texts.
    const struct {
        int control;
        const char* help;
    } cases[] = {{Frame::kHorizontalWidth, "Width of frame."},           {Frame::kVerticalWidth, "Width of frame."},
                 {Frame::kHorizontalOffset, "Move frame."},              {Frame::kVerticalOffset, "Move frame."},
                 {Frame::kHorizontalAllowance, "Add length for groove"}, {Frame::kVerticalAllowance, "Add length for groove"},
                 {Frame::kHorizontalPicture, "Current part of frame"},   {Frame::kVerticalPicture, "Current part of frame"}};
    CabinetUnit unit(false);
    driver().expect("#11200", [&](Session& s) {
        s.tab(Dialog::kTabs, 5);
        for (const auto& c : cases) {
            // The help line holds one text at a time, so it is read before the next control is
            // hovered.
            s.hover(c.control);
            EXPECT_EQ(c.help, s.text(Dialog::kHelpField).bytes()) << c.control;
        }
        s.cancel();
    });
    RunFrontEditPrefDialog(&unit, false);
}

// The connector dialog of an end counts the partition's set-backs from the carcass board it meets: the top
// for the upper ends, the bottom for the lower ones.
TEST_F(FrontEditPrefDialogTest, PartitionConnectorsMeetTheSetBacksOfTheirCarcassBoard)
{
    CabinetUnit unit(false);
    unit.SetHasTopBoard(true);
    unit.SetHasBottomBoard(true);
    // Four different distances, so that a mix-up of top and bottom or of front and back leads to
    // another number.
    unit.SetTopDistanceFront(5);
    unit.SetTopDistanceBack(4);
    unit.SetBottomDistanceFront(2);
    unit.SetBottomDistanceBack(1);
    // Fixed here so that the expected set-backs rest on known settings and not on the defaults of
    // the preferences.
    Prefs().MittelseiteRWTeilung = 0;
    Prefs().MittelseiteTiefeFuerRuecksprung = false;
    const double allowance = unit.GetBackDepthAllowance();
    // At the front the board's distance is taken off the typed recess: 30 - 5 = 25 at the top and
    // 30 - 2 = 28 at the bottom. At the back the allowance is added to the typed 10 and the
    // board's total distance taken off. The total is asked from the unit and not worked out from
    // the 4 and 1 set above.
    const struct {
        int button;
        double front, back;
    } ends[] = {{Partition::kConnectorsUpper, 30 - 5, 10 + allowance - unit.GetTopDistanceBackTotal()},
                {Partition::kConnectorsLower, 30 - 2, 10 + allowance - unit.GetBottomDistanceBackTotal()}};
    driver().expect("#11200", [&](Session& s) {
        // Typed but not stored: the connector dialog must count from what the page's fields show
        // now, not from the preferences.
        s.set(Partition::kFrontRecess, "30");
        s.set(Partition::kBackRecess, "10");
        for (const auto& end : ends) {
            // Registered just before the click that opens this dialog, inside the running script
            // of the outer one. That way each button gets the script with its own pair of numbers.
            driver().expect("VerbinderDialog", [&](Session& v) {
                // The set-backs show with a chosen connector.
                v.select(VerbinderTabView::kConnectorList, 0);
                EXPECT_EQ(TXString::Formatted("%gmm", end.front).bytes(), v.text(VerbinderDetailView::kRecessFront).bytes())
                    << end.button;
                EXPECT_EQ(TXString::Formatted("%gmm", end.back).bytes(), v.text(VerbinderDetailView::kRecessBack).bytes())
                    << end.button;
                v.cancel();
            });
            s.click(end.button);
        }
        s.cancel();
    });
    EXPECT_FALSE(RunFrontEditPrefDialog(&unit, false));
}

TEST_F(FrontEditPrefDialogTest, PartitionPageHidesTheSecondBoardCyclesJointsAndCopiesConnectors)
{
    CabinetUnit unit(false);
    // The unit starts without a top board, which the first copy attempt below needs.
    unit.SetHasTopBoard(false);
    // A single partition, so the controls of a second board must be hidden.
    Prefs().MittelseiteDoppelt = false;
    Prefs().MidAnschlussOben = 0;
    driver().expect("#11200", [&](Session& s) {
        auto& page = *static_cast<Partition*>(Of(s).GetPage(Dialog::kPartitionPage));
        for (int id : {Partition::kConnectorsUpperSecond, Partition::kZLowerSecond, Partition::kTextUpperSecond})
            EXPECT_FALSE(s.visible(id)) << id;
        // Two clicks on a single partition lead from 0 over 1 to 2, the state that OK stores in
        // MidAnschlussOben at the end.
        page.CycleUpperJoint();
        page.CycleUpperJoint();
        EXPECT_EQ(2, page.fUpper);
        EXPECT_EQ(22139, page.PictureBitmap(Partition::kUpperLeft));

        // The page base: without a top board nothing is copied; with one only into an empty side.
        page.GetFittings().Clear();
        // The list was emptied first, so this one record on 'l' is the only source and any record
        // on 'r' must be a copy.
        page.GetFittings().Add(Connector('l'));
        page.CopyConnectorsToOtherSides('l', Partition::kZUpper, Partition::kZUpperSecond);
        EXPECT_FALSE(page.GetFittings().HasMatching(kCodeFAUF, -1, 'r'));
        // The board is added while the dialog is open. The next copy works, so the page asks the
        // unit at each copy and does not keep the answer from when it was opened.
        unit.SetHasTopBoard(true);
        page.CopyConnectorsToOtherSides('l', Partition::kZUpper, Partition::kZUpperSecond);
        EXPECT_EQ(1, page.GetFittings().CountMatching(kCodeFAUF, -1, 'r'));
        EXPECT_EQ(1, page.GetFittings().CountMatching(kCodeFAUF, -1, 'l')) << "the source stays";
        page.CopyConnectorsToOtherSides('l', Partition::kZUpper, Partition::kZUpperSecond);
        EXPECT_EQ(1, page.GetFittings().CountMatching(kCodeFAUF, -1, 'r')) << "'r' has records now";
        s.ok();
    });
    EXPECT_TRUE(RunFrontEditPrefDialog(&unit, false));
    EXPECT_EQ(2, Prefs().MidAnschlussOben);
    // 80 letters come back as 63, while the nine of "Partition" come back whole. Both calls are
    // static and need no open dialog.
    EXPECT_EQ(63u, CFEPLWDialogTab::CutPartKindName(TXString(std::string(80, 'k'))).GetLength())
        << "cut to the name field";
    EXPECT_EQ("Partition", CFEPLWDialogTab::CutPartKindName("Partition").bytes());
    // OK stores the fittings along with the joint: the copied 'r' connector has to come out of the
    // preferences, not just out of the page.
    FittingList stored;
    Prefs().CopyPartitionFittingsInto(stored);
    EXPECT_EQ(1, stored.CountMatching(kCodeFAUF, -1, 'r'));
}

TEST_F(FrontEditPrefDialogTest, ShelfPageDerivesTheBackRecessAndWritesItsFittingsNumbered)
{
    using Shelf = CFEPLWFachbodenTab;
    CabinetUnit unit(false);
    // Depth and back both enter the recess that the page works out below.
    unit.SetDepth(560);
    unit.SetHasBack(true);
    // The preset is saved into this folder while the dialog is still open.
    std::filesystem::create_directories(Presets());
    driver().expect("#11200", [&](Session& s) {
        s.tab(Dialog::kTabs, 1);
        auto& page = *static_cast<Shelf*>(Of(s).GetPage(Dialog::kShelfPage));
        EXPECT_EQ(Shelf::kWidthReduction, page.GetFocusedItemId()) << "the page opens on its width reduction";
        EXPECT_FALSE(s.visible(Shelf::kHoleSpacing));
        s.check(Shelf::kDepthGiven, 1).set(Shelf::kFrontRecess, "10").set(Shelf::kDepth, "500").click(Shelf::kDepthGiven);
        // Takes the typed texts into the page's members, on which the next check looks.
        page.ReadControls();
        // The outline's depth counts where the unit has an outline, otherwise the unit's own. The
        // back recess is what remains: with a depth of 560, a front recess of 10 and a shelf of
        // 500 that is 50 less the allowance for the back.
        const double depth = unit.GetOutline() ? unit.GetOutline()->GetDepth() : unit.GetDepth();
        EXPECT_DOUBLE_EQ(depth - unit.GetBackDepthAllowance() - 10 - 500, page.fBackRecess);
        // The recess follows from the depth here, so its field does not take input.
        EXPECT_FALSE(s.enabled(Shelf::kBackRecess));

        page.GetFittings().Clear();
        // The kind decides the key under which an article is saved. The two of kind 16 become
        // DuebelArtikelNr0FB and DuebelArtikelNr1FB, and the one of kind 3 starts its own
        // numbering at BodentraegerArtikelNr0FB. The MaxCount lines follow as 2 and 1, with 0 for
        // the group that has no record.
        for (auto [article, kind] : {std::pair<const char*, int16_t>{"WP-8x35", 16}, {"WP-8x40", 16}, {"BT-5", 3}}) {
            FittingRecord r;
            r.SetFromCatalogue(article, kCodeFAUF, -1, ' ', kind, "", "");
            page.GetFittings().Add(r);
        }
        EXPECT_TRUE(Of(s).GetPreset().SaveToFile("Shelves"));
        s.ok();
    });
    EXPECT_TRUE(RunFrontEditPrefDialog(&unit, false));
    const std::string saved = ReadFileBytes(Presets() / "Shelves.txt");
    // The last entry has no value behind the colon: the key must be there, whatever spacing it
    // holds.
    for (const char* line : {"DuebelArtikelNr0FB:WP-8x35\r\n", "DuebelArtikelNr1FB:WP-8x40\r\n",
                             "BodentraegerArtikelNr0FB:BT-5\r\n", "DuebelMaxCount:2\r\n", "BodentraegerMaxCount:1\r\n",
                             "SonstigeMaxCount:0\r\n", "ClusterBohrungenAbstand:"})
        EXPECT_NE(saved.find(line), std::string::npos) << line << saved;

    // A preset without the cluster keys: no cluster drilling, no holes.
    Prefs().BohrCluster = true;
    // Start values that are not empty, so the read has something to reset. Here an absent key
    // clears the page's value and does not keep it.
    Prefs().ClusterBohrungenOben = 3;
    driver().expect("#11200", [&](Session& s) {
        auto& page = *static_cast<Shelf*>(Of(s).GetPage(Dialog::kShelfPage));
        EXPECT_TRUE(page.fCluster);
        // This test writes no None.txt, so the reader has no cluster keys to offer.
        LWFileReader reader(GetFavoritesFilePath(TXString("FrontDesignPresets\\None.txt")), false);
        page.ReadPreferences(reader);
        EXPECT_FALSE(page.fCluster);
        EXPECT_EQ(0, page.fUpperHoles);
        EXPECT_EQ(0.0, page.fHoleSpacing);
        s.cancel();
    });
    EXPECT_FALSE(RunFrontEditPrefDialog(&unit, false));
}

TEST_F(FrontEditPrefDialogTest, StopAndStretcherPagesReadTheirPresetsAndToggleTheMeasuringSide)
{
    using Stop = CFEPLWSchlagleisteTab;
    using Stretcher = CFEPLWTraversTab;
    CabinetUnit unit(false);
    const std::filesystem::path preset = Presets().parent_path() / "Ends.txt";
    std::filesystem::create_directories(preset.parent_path());
    // One file for two pages: the first key belongs to the stop, the others to the right and left
    // ends of the stretcher. The positions are character codes, 111 for 'o' and 117 for 'u', and
    // that is how the measuring sides are checked below.
    std::ofstream(preset, std::ios::binary) << "SchlagleisteRWTeilung:2\r\nVerbinderZMassrTVR:12\r\n"
                                               "VerbinderPositionrTVR:111\r\nVerbinderZMasslTVL:7\r\n"
                                               "VerbinderPositionlTVL:117\r\n";
    // Off for the first run. The second run turns it on and finds most of the stretcher's fields
    // locked.
    Prefs().UsesDocumentPreset = false;
    driver().expect("#11200", [&](Session& s) {
        auto& stop = *static_cast<Stop*>(Of(s).GetPage(Dialog::kStopPage));
        auto& stretcher = *static_cast<Stretcher*>(Of(s).GetPage(Dialog::kStretcherPage));
        LWFileReader reader(NativePath::FromNative(preset.string()), false);
        stop.ReadPreferences(reader);
        EXPECT_EQ(1, stop.fBackDivision) << "read as a flag";
        // The second page gets a reader of its own on the same file, so it does not depend on what
        // the first page did with the other one.
        LWFileReader again(NativePath::FromNative(preset.string()), false);
        stretcher.ReadPreferences(again);
        EXPECT_EQ(12.0, stretcher.End('r').GetValue());
        EXPECT_EQ('o', stretcher.End('r').GetMeasuringSide());
        EXPECT_EQ(7.0, stretcher.End('l').GetValue());
        EXPECT_EQ('u', stretcher.End('l').GetMeasuringSide());
        stop.End('l').SetMeasuringSide('u');
        EXPECT_EQ(31419, stop.End('l').PictureId(false)) << "the stop's set";
        EXPECT_EQ(31200, stretcher.End('r').PictureId(false)) << "the stretcher's set, from the top";
        // Remembered so that the check holds for either side: one toggle has to leave it and a
        // second has to come back.
        const char before = stretcher.End('r').GetMeasuringSide();
        stretcher.End('r').ToggleMeasuringSide();
        EXPECT_NE(before, stretcher.End('r').GetMeasuringSide());
        stretcher.End('r').ToggleMeasuringSide();
        EXPECT_EQ(before, stretcher.End('r').GetMeasuringSide());

        // The fixed-shelf page has controls of the same ids: this page's are reached through the page.
        stretcher.SetCheck(Stretcher::kDivides2, true);
        // The other division is cleared by hand, so that division 2 is the one that counts when
        // UpdateControls() decides which fields to enable.
        stretcher.SetCheck(Stretcher::kDivides0, false);
        stretcher.UpdateControls();
        EXPECT_FALSE(stretcher.GetDlgItem(Stretcher::kBackRecess)->IsWindowEnabled()) << "back division 2";
        s.cancel();
    });
    EXPECT_FALSE(RunFrontEditPrefDialog(&unit, false));

    // With the document preset only the stretcher's widths stay editable.
    Prefs().UsesDocumentPreset = true;
    driver().expect("#11200", [&](Session& s) {
        auto& stretcher = *static_cast<Stretcher*>(Of(s).GetPage(Dialog::kStretcherPage));
        // Called directly, so the result does not depend on the stretcher's tab having been
        // opened.
        stretcher.UpdateControls();
        auto enabled = [&](int id) { return stretcher.GetDlgItem(id)->IsWindowEnabled(); };
        EXPECT_TRUE(enabled(Stretcher::kWidthH));
        EXPECT_TRUE(enabled(Stretcher::kWidthV));
        EXPECT_FALSE(enabled(Stretcher::kThickness));
        EXPECT_FALSE(enabled(Stretcher::kLeftValue));
        s.cancel();
    });
    EXPECT_FALSE(RunFrontEditPrefDialog(&unit, false));
}

TEST_F(FrontEditPrefDialogTest, FixedShelfPageDerivesTheBackRecessAndReadsBackWhatItWrote)
{
    using Fixed = CFEPLWKonstruktionsbodenTab;
    CabinetUnit unit(false);
    // A depth and a back for the recess formula, as on the shelf page.
    unit.SetDepth(560);
    unit.SetHasBack(true);
    std::filesystem::create_directories(Presets());
    driver().expect("#11200", [&](Session& s) {
        s.tab(Dialog::kTabs, 2);
        auto& page = *static_cast<Fixed*>(Of(s).GetPage(Dialog::kFixedShelfPage));
        // The stretcher page has controls of the same ids: this page's are reached through the page.
        auto set = [&](int id, const char* text) { page.SetItemText(id, text); };
        // The depth is given and the back recess is not, so the recess has to be derived when the
        // controls are read.
        page.SetCheck(Fixed::kDepthGiven, true);
        page.SetCheck(Fixed::kBackRecessGiven, false);
        set(Fixed::kFrontRecess, "20");
        set(Fixed::kDepth, "500");
        set(Fixed::kBackRecess, "3");
        // The 3 typed into the recess field has to lose against the derived value. With a depth of
        // 560 that value is 560 - 20 - 500 = 40, less the allowance for the back.
        page.ReadControls();
        const double depth = unit.GetOutline() ? unit.GetOutline()->GetDepth() : unit.GetDepth();
        EXPECT_DOUBLE_EQ(depth - unit.GetBackDepthAllowance() - 20 - 500, page.fBackRecess) << "whatever 9166 shows";
        // Division 2 locks the depth and the back recess together with the two switches that
        // choose between them, although the depth was the given one a moment ago.
        page.SetCheck(Fixed::kDivides2, true);
        page.SetCheck(Fixed::kDivides0, false);
        page.SetCheck(Fixed::kDivides1, false);
        page.UpdateControls();
        for (int id : {Fixed::kDepth, Fixed::kBackRecess, Fixed::kDepthGiven, Fixed::kBackRecessGiven})
            EXPECT_FALSE(page.GetDlgItem(id)->IsWindowEnabled()) << id;
        page.End('l').SetMeasuringSide('o');
        set(Fixed::kLeftValue, "11");
        // The measuring side was set in the page's object, but the 11 stands in its field alone.
        // The save has to read the controls itself for the 11 to reach the file.
        EXPECT_TRUE(Of(s).GetPreset().SaveToFile("Fixed"));
        // Kept for the comparison after the read. Thickness, back division and measuring side are
        // then overwritten, so their old values can come back from the file alone.
        const double thickness = page.fThickness, backRecess = page.fBackRecess;
        page.fThickness = 1;
        page.fBackDivision = 0;
        page.End('l').SetMeasuringSide('u');
        LWFileReader reader(NativePath::FromNative((Presets() / "Fixed.txt").string()), false);
        page.ReadPreferences(reader);
        EXPECT_EQ(thickness, page.fThickness);
        EXPECT_EQ(2, page.fBackDivision);
        EXPECT_EQ(backRecess, page.fBackRecess);
        EXPECT_EQ('o', page.End('l').GetMeasuringSide());
        EXPECT_EQ(11.0, page.End('l').GetValue());
        s.cancel();
    });
    EXPECT_FALSE(RunFrontEditPrefDialog(&unit, false));
}

TEST_F(FrontEditPrefDialogTest, HandlePageTakesItsOwnOffsetKeysAndStoresNameAndOffsetsOnly)
{
    using Handle = CFEPLWGriffeTab;
    CabinetUnit unit(false);
    const std::filesystem::path preset = Presets().parent_path() / "Handle.txt";
    std::filesystem::create_directories(preset.parent_path());
    // HandleOffsetX is left out while both keys for Y are present. That covers two cases: X falls
    // back to GriffOffsetX with 35, and for Y the 25 of HandleOffsetY goes before the 40 of
    // GriffOffsetY.
    std::ofstream(preset, std::ios::binary) << "GriffOffsetX:35\r\nGriffOffsetY:40\r\nHandleOffsetY:25\r\n"
                                               "HandleOffsetBottom:900\r\nHandleUseBottomOffset:0\r\n";
    driver().expect("#11200", [&](Session& s) {
        auto& page = *static_cast<Handle*>(Of(s).GetPage(Dialog::kHandlePage));
        LWFileReader reader(NativePath::FromNative(preset.string()), false);
        page.ReadPreferences(reader);
        // An older preset names its offsets by the handle's keys only: they stay, as the preferences read them.
        EXPECT_EQ(35.0, page.GetPreview().GetHorizontalOffset()) << "GriffOffsetX without HandleOffsetX";
        EXPECT_EQ(25.0, page.GetPreview().GetVerticalOffset()) << "HandleOffsetY wins over GriffOffsetY";
        page.GetPreview().SetHorizontalOffset(12);
        // The preview was changed directly, past the fields. This brings them in line before OK
        // collects the page, as they could otherwise still hold the earlier offset.
        page.ShowValues();
        s.ok();
    });
    EXPECT_TRUE(RunFrontEditPrefDialog(&unit, false));
    EXPECT_EQ(12.0, Prefs().GetHandleOffsetX());
    EXPECT_EQ(25.0, Prefs().GetHandleOffsetY());
}

// A folder of handles in the Handle page's tree shows whether it is open.
TEST_F(FrontEditPrefDialogTest, HandlePagesFolderShowsWhetherItIsOpen)
{
    using Handle = CFEPLWGriffeTab;
    // The reader is set for the class as a whole and not for one tree, so the test takes it back
    // at the end. Otherwise it would still be in place for the tests that follow.
    SymbolTreeView::SetHandleReader(&ReadHandleSymbolForTree);
    // The last argument puts the knob into a symbol folder, which gives the tree a folder to open
    // and close.
    HandleSymbol("Knob", kHandlePartType, 30, 10, 28, Host().Resources().CreateSymbolFolder("Knobs", nullptr));
    CabinetUnit unit(false);
    driver().expect("#11200", [&](Session& s) {
        s.tab(Dialog::kTabs, 6);
        auto& page = *static_cast<Handle*>(Of(s).GetPage(Dialog::kHandlePage));
        ExpectTheFirstFolderShowsWhetherItIsOpen(s, page, Handle::kTree, page.GetPreview().GetSymbolList(), "Knobs");
        s.cancel();
    });
    RunFrontEditPrefDialog(&unit, false);
    SymbolTreeView::SetHandleReader(nullptr);
}

TEST_F(FrontEditPrefDialogTest, HandlePageListsTheDocumentsHandlesWithTheDefaultOneChosen)
{
    using Handle = CFEPLWGriffeTab;
    SymbolTreeView::SetHandleReader(&ReadHandleSymbolForTree);
    HandleSymbol("Knob", kHandlePartType, 30, 10, 28);
    HandleSymbol("Bar", kHandlePartType, 128, 30, 10);
    // "Knob" is second in the list, so a page that simply chose the first entry would fail the
    // check below.
    Prefs().SetHandleName("Knob");
    CabinetUnit unit(false);
    driver().expect("#11200", [&](Session& s) {
        s.tab(Dialog::kTabs, 6);
        auto& page = *static_cast<Handle*>(Of(s).GetPage(Dialog::kHandlePage));
        // A CTreeCtrl aimed at the page's tree window gives access to its items. If the control is
        // missing, the handle stays null and the ASSERT ends the script.
        CTreeCtrl tree;
        tree.m_hWnd = page.GetDlgItem(Handle::kTree) ? page.GetDlgItem(Handle::kTree)->m_hWnd : nullptr;
        ASSERT_TRUE(tree.m_hWnd);
        std::vector<std::string> names;
        // Walks the top level of the tree and does not go into folders. The order is part of the
        // check: "Bar" comes first although "Knob" was created before it.
        for (HTREEITEM i = tree.GetChildItem(TVI_ROOT); i; i = tree.GetNextSiblingItem(i))
            names.push_back(tree.GetItemText(i).c_str());
        EXPECT_EQ((std::vector<std::string>{"Bar", "Knob"}), names);
        TXString chosen;
        EXPECT_TRUE(page.GetPreview().GetSymbolList().GetSelectedName(chosen));
        EXPECT_EQ("Knob", chosen.bytes()) << "the default handle is selected";
        s.select(Handle::kTree, TXString("Bar"));
        s.ok();
    });
    EXPECT_TRUE(RunFrontEditPrefDialog(&unit, false));
    EXPECT_EQ("Bar", Prefs().GetHandleName().bytes());
    SymbolTreeView::SetHandleReader(nullptr);
}

// The document's defaults name the default favourite: its file fills the pages and the preset choice is
// locked to it until "Use document preset" is unchecked, which keeps the values shown.
TEST_F(FrontEditPrefDialogTest, TheDocumentsDefaultFavoriteFillsThePagesAndLocksThePresetChoice)
{
    CabinetUnit unit(false);
    // The default favourite's file lies directly in the favourites folder and is called
    // FrontDesignPreset, while the named presets lie in the folder FrontDesignPresets. The two
    // names differ by one letter.
    WriteFileBytes(NativePath::ToNative(GetFavoritesFilePath(TXString("FrontDesignPreset.txt"))),
                   "MittelseiteDicke:28\r\n");
    // The document's record has a switch and a name for each editor. Both are set for the front
    // editor and put into the document before the dialog opens, because the dialog must find them
    // when it fills its pages.
    DocumentPrefData defaults;
    defaults.SetSwitch(DocumentPrefData::kFrontEditor, true);
    defaults.SetName(DocumentPrefData::kFrontEditor, "Default Favorite");
    defaults.CreateInDocument();
    // 16 in the preferences against 28 in the file, so the number in the field tells which of the
    // two was used.
    Prefs().MittelseiteDicke = 16;
    Prefs().UsesDocumentPreset = true;
    driver().expect("#11200", [&](Session& s) {
        EXPECT_EQ(1, s.checked(Dialog::kUseDocumentPreset));
        // std::stod stops at the first character that is no part of the number, so a unit after
        // the 28 would not matter.
        EXPECT_EQ(28.0, std::stod(s.text(Partition::kThickness).bytes())) << "the default favourite's value";
        EXPECT_FALSE(s.enabled(Dialog::kPresetPopup));
        EXPECT_FALSE(s.enabled(Dialog::kPresetSave));
        EXPECT_EQ("Default Favorite", s.text(Dialog::kPresetPopup).bytes());
        s.check(Dialog::kUseDocumentPreset, 0);
        EXPECT_TRUE(s.enabled(Dialog::kPresetPopup));
        EXPECT_TRUE(s.enabled(Dialog::kPresetSave));
        EXPECT_EQ(28.0, std::stod(s.text(Partition::kThickness).bytes())) << "the values last shown stay";
        s.cancel();
    });
    EXPECT_FALSE(RunFrontEditPrefDialog(&unit, false));
    // The 28 reached the pages but was not confirmed, so the preferences keep their own value.
    EXPECT_EQ(16.0, Prefs().MittelseiteDicke);
}

TEST_F(FrontEditPrefDialogTest, DocumentPresetVariantSavesTheNamedPresetOnly)
{
    CabinetUnit unit(true);
    Prefs().MittelseiteDicke = 16;
    // The document presets dialog makes the preset folders.
    std::filesystem::create_directories(Presets());
    driver().expect("#11200", [&](Session& s) {
        // Button 1 is the one that reads "OK" in the ordinary dialog.
        EXPECT_EQ("Save", s.text(1).bytes());
        EXPECT_FALSE(s.visible(Dialog::kPresetSave));
        EXPECT_FALSE(s.visible(Dialog::kUseDocumentPreset));
        // The caller has already named the preset, so there is nothing to choose.
        EXPECT_FALSE(s.enabled(Dialog::kPresetPopup));
        s.set(Partition::kThickness, "22");
        s.ok();
    });
    EXPECT_TRUE(RunFrontEditPrefDocPrefDialog("Workshop"));
    // The file takes its name from the argument of the Run call. OK has written the whole page
    // there, with the typed 22, and nothing to the preferences.
    const std::string saved = ReadFileBytes(Presets() / "Workshop.txt");
    EXPECT_NE(saved.find("MittelseiteDicke:22\r\n"), std::string::npos) << saved;
    EXPECT_EQ(16.0, Prefs().MittelseiteDicke) << "the preferences stay";

    // The dialog still closes with OK and returns true for this name. From the presets folder the
    // name would lead to Outside.txt one level up, so that is where the test looks for a file that
    // must not exist.
    driver().expect("#11200", [&](Session& s) { s.ok(); });
    EXPECT_TRUE(RunFrontEditPrefDocPrefDialog("..\\Outside"));
    EXPECT_FALSE(std::filesystem::exists(Presets().parent_path() / "Outside.txt")) << "a name leaving the folder";
}

// A preset saved while the dialog is open holds what the partition page shows, typed values included.
TEST_F(FrontEditPrefDialogTest, APresetSavedFromTheOpenDialogTakesThePartitionsTypedValues)
{
    CabinetUnit unit(false);
    Prefs().MittelseiteDicke = 16;
    // Like the 16 above, different from what is typed below, so the two lines in the file can only
    // stem from the fields.
    Prefs().MittelseiteRuecksprungVorne = 0;
    std::filesystem::create_directories(Presets());
    driver().expect("#11200", [&](Session& s) {
        s.set(Partition::kThickness, "22").set(Partition::kFrontRecess, "7");
        // Saving a preset writes its file at once and does not wait for OK. The Cancel that
        // follows neither removes the file nor changes the preferences.
        EXPECT_TRUE(Of(s).GetPreset().SaveToFile("Typed"));
        s.cancel();
    });
    EXPECT_FALSE(RunFrontEditPrefDialog(&unit, false));
    const std::string saved = ReadFileBytes(Presets() / "Typed.txt");
    for (const char* line : {"MittelseiteDicke:22\r\n", "MittelseiteRuecksprungVorne:7\r\n"})
        EXPECT_NE(saved.find(line), std::string::npos) << line << saved;
    EXPECT_EQ(16.0, Prefs().MittelseiteDicke) << "Cancel keeps the preferences";
}

// Every page as a user sees it on preferences that differ from new ones on each page: a double partition of
// 16 set back 5 at the front, shelves of 22 and 25 cut at the front, a stop of 12, a stretcher of 18, a
// horizontal face frame 45 wide and a handle 30 across and 40 up.
TEST_F(FrontEditPrefDialogTest, EachPageLooksAsPinnedOnPreferencesOfTheirOwn)
{
    CabinetUnit unit(false);
    FELWPreferences& p = Prefs();
    // Each number can be found again in the layouts below: this 16 in field 10812, the shelf's 22
    // in 8042, the fixed shelf's 25 and the stretcher's 18 in 9169 of their own pages, and the
    // stop's 12 in 10453.
    p.MittelseiteDicke = 16;
    p.MittelseiteDoppelt = true;
    p.MittelseiteRuecksprungVorne = 5;
    p.FachbodenDicke = 22;
    p.FachbodenVorneSchraeg = true;
    p.KonstrBodenDicke = 25;
    p.SchlagleisteDicke = 12;
    p.TraversDicke = 18;
    // One frame on and the other off shows both states on one page: the horizontal fields take
    // input and the vertical ones are disabled.
    p.HatHorizontalFaceFrame = true;
    p.HoriFaceFrameBreite = 45;
    p.GriffOffsetX = 30;
    p.GriffOffsetY = 40;
    // One text per page. A line gives a control's id, kind, rectangle and text, followed by [x]
    // for a checked button and by disabled or hidden where that applies. The comparison is exact,
    // so a control that is moved, renamed or locked on purpose needs its line changed here too.
    const struct {
        int page;
        const char* items;
    } pages[] = {
        {Dialog::kPartitionPage, R"(8068 static 0,0,7,7 hidden
9707 picture 10,10,160,160
6549 group 170,4,390,104 "Back"
10116 button 180,24,196,40
10117 picture 200,20,250,56
10122 button 250,24,266,40
10123 picture 270,20,320,56
10124 button 320,24,336,40 [x]
10125 picture 340,20,384,56
8101 button 400,20,416,36
7979 picture 420,12,460,52
8100 button 470,20,486,36 [x]
7759 picture 490,12,530,52
9600 button 400,70,416,86
10328 picture 420,62,460,102
9601 button 470,70,486,86 [x]
10326 picture 490,62,530,102
10812 edit 180,120,240,140 "16"
10202 button 250,120,266,136
10200 edit 270,120,330,140 "0" disabled
10210 button 340,120,356,136 [x]
10204 edit 360,120,420,140 "0"
10215 edit 430,120,490,140 "5"
6920 picture 20,170,120,230
6926 picture 130,170,230,230
6923 picture 20,300,120,360
6929 picture 130,300,230,360
10952 picture 20,236,44,260
10954 picture 52,237,76,261
10960 picture 130,236,154,260
10962 picture 160,238,184,262
10948 picture 21,366,45,390
10950 picture 50,366,74,390
10956 picture 128,367,152,391
10958 picture 160,366,184,390
10933 button 250,180,276,204
10932 edit 282,182,342,202 "9.5"
10934 static 350,184,550,200 "No fitting assigned"
10974 button 250,210,276,234
10973 edit 282,212,342,232 "9.5"
10975 static 350,214,550,230 "No fitting assigned"
10936 button 250,310,276,334
10926 edit 282,312,342,332 "9.5"
10938 static 350,314,550,330 "No fitting assigned"
10976 button 250,340,276,364
10968 edit 282,342,342,362 "9.5"
10977 static 350,344,550,360 "No fitting assigned"
9853 button 20,420,110,442 "Material:"
9884 combo 120,420,380,440 "Partition" entries 1 "Partition"
)"},
        {Dialog::kShelfPage, R"(8065 static 0,0,7,7 hidden
9705 picture 10,10,160,130
6568 picture 10,140,160,200
8339 picture 170,10,230,50
8042 edit 180,140,240,160 "22"
8034 button 250,140,266,156
8033 edit 270,140,330,160 "0" disabled
8036 button 340,140,356,156 [x]
8035 edit 360,140,420,160 "0"
8037 edit 430,140,490,160 "0"
8038 edit 240,20,300,40 "0"
6549 group 170,60,390,130 "Back"
8029 button 180,84,196,100
8030 picture 200,76,250,116
8031 button 260,84,276,100 [x]
8032 picture 280,76,330,116
8050 button 400,84,416,100 [x]
8051 picture 420,76,470,116
8052 button 480,84,496,100
8053 picture 500,76,550,116
8903 picture 20,220,80,280
7289 edit 90,224,130,244 "0" disabled
7291 edit 90,254,130,274 "0" disabled
7287 edit 140,224,180,244 "0" disabled hidden
8047 button 20,300,130,324 "Fittings..."
10917 static 140,304,540,344 "No fitting assigned"
9853 button 20,420,110,442 "Material:"
9884 combo 120,420,380,440 "Adj. shelf" entries 1 "Adj. shelf"
)"},
        {Dialog::kFixedShelfPage, R"(8067 static 0,0,7,7 hidden
9706 picture 10,10,160,160
6549 group 170,4,470,104 "Back"
9158 button 180,30,196,46
9159 picture 200,20,250,70
9160 button 260,30,276,46
9161 picture 280,20,330,70
9162 button 340,30,356,46 [x]
9163 picture 360,20,410,70
9170 button 480,30,496,46
9171 picture 500,20,550,60
9172 button 480,74,496,90 [x]
9173 picture 500,64,550,104
9169 edit 180,120,240,140 "25"
9166 edit 250,120,310,140 "0"
9168 edit 320,120,380,140 "0"
9165 button 390,100,406,116
9164 edit 410,100,470,120 "0" disabled
9167 button 390,130,406,146 [x]
6572 picture 20,180,123,243
10914 edit 130,190,190,210 "9.5"
10919 button 200,188,226,212
10917 static 232,192,532,208 "No fitting assigned"
6573 picture 20,260,123,323
10915 edit 130,270,190,290 "9.5"
10920 button 200,268,226,292
10918 static 232,272,532,288 "No fitting assigned"
9853 button 20,420,110,442 "Material:"
9884 combo 120,420,380,440 "Fixed shelf" entries 1 "Fixed shelf"
)"},
        {Dialog::kStopPage, R"(8069 static 0,0,7,7 hidden
9709 picture 10,10,160,160
6549 group 170,4,390,104 "Back"
10360 button 180,30,196,46
10361 picture 200,20,260,70
10362 button 280,30,296,46 [x]
10363 picture 300,20,360,70
10454 edit 180,120,240,140 "25"
10453 edit 250,120,310,140 "12"
10368 edit 320,120,380,140 "0"
6572 picture 20,180,123,220
10914 edit 130,190,190,210 "9.5"
10919 button 200,188,226,212
10917 static 232,192,532,208 "No fitting assigned"
6573 picture 20,240,123,280
10915 edit 130,250,190,270 "9.5"
10920 button 200,248,226,272
10918 static 232,252,532,268 "No fitting assigned"
9853 button 20,420,110,442 "Material:"
9884 combo 120,420,380,440 "Stop vertical" entries 1 "Stop vertical"
)"},
        {Dialog::kStretcherPage, R"(8067 static 0,0,7,7 hidden
9706 picture 10,10,160,160
6549 group 170,4,470,104 "Back"
9158 button 180,30,196,46
9159 picture 200,20,250,70
9160 button 260,30,276,46
9161 picture 280,20,330,70
9162 button 340,30,356,46 [x]
9163 picture 360,20,410,70
9170 button 480,30,496,46
9171 picture 500,20,550,60
9172 button 480,74,496,90 [x]
9173 picture 500,64,550,104
9169 edit 180,120,240,140 "18"
9166 edit 250,120,310,140 "0"
9168 edit 320,120,380,140 "0"
9156 edit 390,120,450,140 "80"
9157 edit 460,120,520,140 "80"
6572 picture 20,180,123,243
10914 edit 130,190,190,210 "9.5"
10919 button 200,188,226,212
10917 static 232,192,532,208 "No fitting assigned"
6573 picture 20,260,123,323
10915 edit 130,270,190,290 "9.5"
10920 button 200,268,226,292
10918 static 232,272,532,288 "No fitting assigned"
9853 button 20,420,110,442 "Material:"
9884 combo 120,420,380,440 "Stretcher front/back" entries 1 "Stretcher front/back"
)"},
        {Dialog::kFramePage, R"(8064 static 10,10,17,17 hidden
8977 button 20,20,220,38 "Face frame" [x]
8313 picture 20,44,220,164
8280 edit 240,60,310,80 "45"
8327 edit 240,90,310,110 "60"
8334 edit 240,120,310,140 "60"
8983 button 20,200,220,218 "Face frame"
8325 picture 20,224,220,344
8286 edit 240,240,310,260 "60" disabled
8328 edit 240,270,310,290 "60" disabled
8337 edit 240,300,310,320 "60" disabled
)"},
        {Dialog::kHandlePage, R"(8066 static 0,0,7,7 hidden
8883 static 10,10,310,26 "Available handles in "
8887 tree 10,30,250,290
8885 picture 260,30,402,172
7475 picture 260,190,360,270
9967 edit 370,200,430,220 "30"
9969 edit 370,230,430,250 "40"
6409 picture 260,290,360,350
10872 button 370,290,386,306 [x]
10870 button 370,320,386,336
9966 edit 390,320,450,340 "-40" disabled
9910 button 10,300,120,324 "Others..."
)"},
    };
    driver().expect("#11200", [&](Session& s) {
        // The dialog's own controls are checked once, before any tab is changed, and those of the
        // pages are not among them. The tab control has seven entries, one for each row above, as
        // no key is held and the colours page is therefore absent.
        EXPECT_EQ(OwnItemLayout(*s.window()), R"(8635 tab 10,45,614,605 entries 7 "Partition"
10080 static 14,16,66,28 "Favorite:"
8152 combo 74,14,334,34 "'None'" entries 5 "'None'"
10458 button 342,10,368,34
10871 button 382,15,565,30 "Use document preset"
6576 group 10,612,614,704 "Description"
8998 static 20,630,598,696 "Move your pointing device over the controls to display a short help text."
8151 button 10,716,32,738
1 button 456,716,531,738 "OK"
2 button 540,716,615,738 "Cancel"
)");
        for (const auto& c : pages) {
            // Names the page in a failure, as several of these layouts look much alike.
            SCOPED_TRACE(c.page);
            // The page constant serves both as the tab to open and as the index of the layout to
            // read, so the constants have to follow the order of the tabs.
            s.tab(Dialog::kTabs, c.page);
            EXPECT_EQ(PageLayout(*s.control(Dialog::kTabs), size_t(c.page)), c.items);
        }
        s.cancel();
    });
    RunFrontEditPrefDialog(&unit, false);
}

}  // namespace
