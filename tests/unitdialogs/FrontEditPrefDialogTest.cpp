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

Dialog& Of(Session& s) { return *static_cast<Dialog*>(CWnd::FromHandlePermanent(&s.dialog())); }

// ---- the partition's pictures (no dialog) ----

TEST(MiddleSidePicturesTest, JointCyclesAndConnectorBitmaps)
{
    using namespace middleside;
    auto clicks = [](auto next, int32_t from, int n) {
        std::string seen;
        for (int32_t v = from, i = 0; i < n; ++i)
            seen += std::to_string(v = next(v));
        return seen;
    };
    EXPECT_EQ("1201", clicks([](int32_t v) { return NextUpperJoint(v, true); }, 0, 4)) << "double";
    EXPECT_EQ("1230", clicks([](int32_t v) { return NextUpperJoint(v, false); }, 0, 4)) << "single";
    EXPECT_EQ("14230", clicks([](int32_t v) { return NextLowerJoint(v, false, true); }, 0, 5));
    EXPECT_EQ("1230", clicks([](int32_t v) { return NextLowerJoint(v, false, false); }, 0, 4)) << "no plinth";
    EXPECT_EQ("1430", clicks([](int32_t v) { return NextLowerJointSecond(v, true); }, 0, 4));
    EXPECT_EQ(0, NextUpperJoint(7, false)) << "off the cycle";

    Joints mitre;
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

TEST(FrontEditPrefTabTest, DistanceFieldsBySide)
{
    for (auto [side, id] : {std::pair<char, int>{' ', 10914}, {'L', 10926}, {'R', 10968}, {'l', 10932}, {'r', 10973},
                            {'m', 10912}, {'x', 10912}})
        EXPECT_EQ(id, CFEPLWDialogTab::GetDistanceEditId(side)) << side;
}

class FrontEditPrefDialogTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        env().programFolder = (SourceDir() / "data").string() + "/";
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        Keys() = {};
    }
    void TearDown() override
    {
        Keys() = {};
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    static ModifierKeys& Keys() { return Host().Environment().modifierKeys; }
    static FELWPreferences& Prefs() { return *FELWPreferences::Instance(); }
    static std::filesystem::path Presets()
    {
        return NativePath::ToNative(GetFavoritesFilePath(TXString("FrontDesignPresets")));
    }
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
    Prefs().MittelseiteDicke = 16;
    Prefs().FarbeAktivesSegment = 0x123456;
    driver().expect("#11200", [&](Session& s) {
        EXPECT_EQ(nullptr, Of(s).GetPage(Dialog::kColoursPage));
        EXPECT_NE(nullptr, Of(s).GetPage(Dialog::kPartitionPage));
        s.set(Partition::kThickness, "25");
        s.cancel();
    });
    EXPECT_FALSE(RunFrontEditPrefDialog(&unit, false));
    EXPECT_EQ(16.0, Prefs().MittelseiteDicke) << "Cancel changes nothing";

    Keys().shift = Keys().option = true;
    driver().expectColour(std::nullopt);
    driver().expectColour(0x0000FF);
    driver().expect("#11200", [&](Session& s) {
        Dialog& d = Of(s);
        ASSERT_NE(nullptr, d.GetPage(Dialog::kColoursPage));
        EXPECT_EQ(d.GetPage(Dialog::kColoursPage), d.GetTab(d.GetTabCount() - 1)) << "Colors last";
        s.set(Partition::kThickness, "25");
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
    Prefs().HatHorizontalFaceFrame = Prefs().HatVertikalFaceFrame = false;
    driver().expect("#11200", [&](Session& s) {
        s.tab(Dialog::kTabs, 5);
        for (int id : {Frame::kHorizontalWidth, Frame::kHorizontalOffset, Frame::kHorizontalAllowance,
                       Frame::kVerticalWidth, Frame::kVerticalOffset, Frame::kVerticalAllowance})
            EXPECT_FALSE(s.enabled(id)) << id;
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
    unit.SetTopDistanceFront(5);
    unit.SetTopDistanceBack(4);
    unit.SetBottomDistanceFront(2);
    unit.SetBottomDistanceBack(1);
    Prefs().MittelseiteRWTeilung = 0;
    Prefs().MittelseiteTiefeFuerRuecksprung = false;
    const double allowance = unit.GetBackDepthAllowance();
    const struct {
        int button;
        double front, back;
    } ends[] = {{Partition::kConnectorsUpper, 30 - 5, 10 + allowance - unit.GetTopDistanceBackTotal()},
                {Partition::kConnectorsLower, 30 - 2, 10 + allowance - unit.GetBottomDistanceBackTotal()}};
    driver().expect("#11200", [&](Session& s) {
        s.set(Partition::kFrontRecess, "30");
        s.set(Partition::kBackRecess, "10");
        for (const auto& end : ends) {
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
    unit.SetHasTopBoard(false);
    Prefs().MittelseiteDoppelt = false;
    Prefs().MidAnschlussOben = 0;
    driver().expect("#11200", [&](Session& s) {
        auto& page = *static_cast<Partition*>(Of(s).GetPage(Dialog::kPartitionPage));
        for (int id : {Partition::kConnectorsUpperSecond, Partition::kZLowerSecond, Partition::kTextUpperSecond})
            EXPECT_FALSE(s.visible(id)) << id;
        page.CycleUpperJoint();
        page.CycleUpperJoint();
        EXPECT_EQ(2, page.fUpper);
        EXPECT_EQ(22139, page.PictureBitmap(Partition::kUpperLeft));

        // The page base: without a top board nothing is copied; with one only into an empty side.
        page.GetFittings().Clear();
        page.GetFittings().Add(Connector('l'));
        page.CopyConnectorsToOtherSides('l', Partition::kZUpper, Partition::kZUpperSecond);
        EXPECT_FALSE(page.GetFittings().HasMatching(kCodeFAUF, -1, 'r'));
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
    EXPECT_EQ(63u, CFEPLWDialogTab::CutPartKindName(TXString(std::string(80, 'k'))).GetLength())
        << "cut to the name field";
    EXPECT_EQ("Partition", CFEPLWDialogTab::CutPartKindName("Partition").bytes());
    FittingList stored;
    Prefs().CopyPartitionFittingsInto(stored);
    EXPECT_EQ(1, stored.CountMatching(kCodeFAUF, -1, 'r'));
}

TEST_F(FrontEditPrefDialogTest, ShelfPageDerivesTheBackRecessAndWritesItsFittingsNumbered)
{
    using Shelf = CFEPLWFachbodenTab;
    CabinetUnit unit(false);
    unit.SetDepth(560);
    unit.SetHasBack(true);
    std::filesystem::create_directories(Presets());
    driver().expect("#11200", [&](Session& s) {
        s.tab(Dialog::kTabs, 1);
        auto& page = *static_cast<Shelf*>(Of(s).GetPage(Dialog::kShelfPage));
        EXPECT_EQ(Shelf::kWidthReduction, page.GetFocusedItemId()) << "the page opens on its width reduction";
        EXPECT_FALSE(s.visible(Shelf::kHoleSpacing));
        s.check(Shelf::kDepthGiven, 1).set(Shelf::kFrontRecess, "10").set(Shelf::kDepth, "500").click(Shelf::kDepthGiven);
        page.ReadControls();
        const double depth = unit.GetOutline() ? unit.GetOutline()->GetDepth() : unit.GetDepth();
        EXPECT_DOUBLE_EQ(depth - unit.GetBackDepthAllowance() - 10 - 500, page.fBackRecess);
        EXPECT_FALSE(s.enabled(Shelf::kBackRecess));

        page.GetFittings().Clear();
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
    for (const char* line : {"DuebelArtikelNr0FB:WP-8x35\r\n", "DuebelArtikelNr1FB:WP-8x40\r\n",
                             "BodentraegerArtikelNr0FB:BT-5\r\n", "DuebelMaxCount:2\r\n", "BodentraegerMaxCount:1\r\n",
                             "SonstigeMaxCount:0\r\n", "ClusterBohrungenAbstand:"})
        EXPECT_NE(saved.find(line), std::string::npos) << line << saved;

    // A preset without the cluster keys: no cluster drilling, no holes.
    Prefs().BohrCluster = true;
    Prefs().ClusterBohrungenOben = 3;
    driver().expect("#11200", [&](Session& s) {
        auto& page = *static_cast<Shelf*>(Of(s).GetPage(Dialog::kShelfPage));
        EXPECT_TRUE(page.fCluster);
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
    std::ofstream(preset, std::ios::binary) << "SchlagleisteRWTeilung:2\r\nVerbinderZMassrTVR:12\r\n"
                                               "VerbinderPositionrTVR:111\r\nVerbinderZMasslTVL:7\r\n"
                                               "VerbinderPositionlTVL:117\r\n";
    Prefs().UsesDocumentPreset = false;
    driver().expect("#11200", [&](Session& s) {
        auto& stop = *static_cast<Stop*>(Of(s).GetPage(Dialog::kStopPage));
        auto& stretcher = *static_cast<Stretcher*>(Of(s).GetPage(Dialog::kStretcherPage));
        LWFileReader reader(NativePath::FromNative(preset.string()), false);
        stop.ReadPreferences(reader);
        EXPECT_EQ(1, stop.fBackDivision) << "read as a flag";
        LWFileReader again(NativePath::FromNative(preset.string()), false);
        stretcher.ReadPreferences(again);
        EXPECT_EQ(12.0, stretcher.End('r').GetValue());
        EXPECT_EQ('o', stretcher.End('r').GetMeasuringSide());
        EXPECT_EQ(7.0, stretcher.End('l').GetValue());
        EXPECT_EQ('u', stretcher.End('l').GetMeasuringSide());
        stop.End('l').SetMeasuringSide('u');
        EXPECT_EQ(31419, stop.End('l').PictureId(false)) << "the stop's set";
        EXPECT_EQ(31200, stretcher.End('r').PictureId(false)) << "the stretcher's set, from the top";
        const char before = stretcher.End('r').GetMeasuringSide();
        stretcher.End('r').ToggleMeasuringSide();
        EXPECT_NE(before, stretcher.End('r').GetMeasuringSide());
        stretcher.End('r').ToggleMeasuringSide();
        EXPECT_EQ(before, stretcher.End('r').GetMeasuringSide());

        // The fixed-shelf page has controls of the same ids: this page's are reached through the page.
        stretcher.SetCheck(Stretcher::kDivides2, true);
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
    unit.SetDepth(560);
    unit.SetHasBack(true);
    std::filesystem::create_directories(Presets());
    driver().expect("#11200", [&](Session& s) {
        s.tab(Dialog::kTabs, 2);
        auto& page = *static_cast<Fixed*>(Of(s).GetPage(Dialog::kFixedShelfPage));
        // The stretcher page has controls of the same ids: this page's are reached through the page.
        auto set = [&](int id, const char* text) { page.SetItemText(id, text); };
        page.SetCheck(Fixed::kDepthGiven, true);
        page.SetCheck(Fixed::kBackRecessGiven, false);
        set(Fixed::kFrontRecess, "20");
        set(Fixed::kDepth, "500");
        set(Fixed::kBackRecess, "3");
        page.ReadControls();
        const double depth = unit.GetOutline() ? unit.GetOutline()->GetDepth() : unit.GetDepth();
        EXPECT_DOUBLE_EQ(depth - unit.GetBackDepthAllowance() - 20 - 500, page.fBackRecess) << "whatever 9166 shows";
        page.SetCheck(Fixed::kDivides2, true);
        page.SetCheck(Fixed::kDivides0, false);
        page.SetCheck(Fixed::kDivides1, false);
        page.UpdateControls();
        for (int id : {Fixed::kDepth, Fixed::kBackRecess, Fixed::kDepthGiven, Fixed::kBackRecessGiven})
            EXPECT_FALSE(page.GetDlgItem(id)->IsWindowEnabled()) << id;
        page.End('l').SetMeasuringSide('o');
        set(Fixed::kLeftValue, "11");
        EXPECT_TRUE(Of(s).GetPreset().SaveToFile("Fixed"));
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
    SymbolTreeView::SetHandleReader(&ReadHandleSymbolForTree);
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
    Prefs().SetHandleName("Knob");
    CabinetUnit unit(false);
    driver().expect("#11200", [&](Session& s) {
        s.tab(Dialog::kTabs, 6);
        auto& page = *static_cast<Handle*>(Of(s).GetPage(Dialog::kHandlePage));
        CTreeCtrl tree;
        tree.m_hWnd = page.GetDlgItem(Handle::kTree) ? page.GetDlgItem(Handle::kTree)->m_hWnd : nullptr;
        ASSERT_TRUE(tree.m_hWnd);
        std::vector<std::string> names;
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
    WriteFileBytes(NativePath::ToNative(GetFavoritesFilePath(TXString("FrontDesignPreset.txt"))),
                   "MittelseiteDicke:28\r\n");
    DocumentPrefData defaults;
    defaults.SetSwitch(DocumentPrefData::kFrontEditor, true);
    defaults.SetName(DocumentPrefData::kFrontEditor, "Default Favorite");
    defaults.CreateInDocument();
    Prefs().MittelseiteDicke = 16;
    Prefs().UsesDocumentPreset = true;
    driver().expect("#11200", [&](Session& s) {
        EXPECT_EQ(1, s.checked(Dialog::kUseDocumentPreset));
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
    EXPECT_EQ(16.0, Prefs().MittelseiteDicke);
}

TEST_F(FrontEditPrefDialogTest, DocumentPresetVariantSavesTheNamedPresetOnly)
{
    CabinetUnit unit(true);
    Prefs().MittelseiteDicke = 16;
    // The document presets dialog makes the preset folders.
    std::filesystem::create_directories(Presets());
    driver().expect("#11200", [&](Session& s) {
        EXPECT_EQ("Save", s.text(1).bytes());
        EXPECT_FALSE(s.visible(Dialog::kPresetSave));
        EXPECT_FALSE(s.visible(Dialog::kUseDocumentPreset));
        EXPECT_FALSE(s.enabled(Dialog::kPresetPopup));
        s.set(Partition::kThickness, "22");
        s.ok();
    });
    EXPECT_TRUE(RunFrontEditPrefDocPrefDialog("Workshop"));
    const std::string saved = ReadFileBytes(Presets() / "Workshop.txt");
    EXPECT_NE(saved.find("MittelseiteDicke:22\r\n"), std::string::npos) << saved;
    EXPECT_EQ(16.0, Prefs().MittelseiteDicke) << "the preferences stay";

    driver().expect("#11200", [&](Session& s) { s.ok(); });
    EXPECT_TRUE(RunFrontEditPrefDocPrefDialog("..\\Outside"));
    EXPECT_FALSE(std::filesystem::exists(Presets().parent_path() / "Outside.txt")) << "a name leaving the folder";
}

}  // namespace
