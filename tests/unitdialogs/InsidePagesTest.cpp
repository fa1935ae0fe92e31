// The interior dialog's pages, each in a tabbed test dialog that answers the pages' questions as the
// interior dialog does: stored only by OK, presets read and written through the pages.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "UiFixture.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "dialogs/XPTabCtrl.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/InteriorModel.h"
#include "sdk/IHost.h"
#include "sdk/NativePath.h"
#include "ui/DialogTemplate.h"
#include "ui/Canvas.h"
#include "geometry/Extended2DPoly.h"
#include "fittings/connectors/VerbinderDialog.h"
#include "fittings/connectors/VerbinderTabView.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "materials/CErrorMaterialDialog.h"
#include "materials/MaterialTableRows.h"
#include "model/materials/MaterialTemplate.h"
#include "model/unit/MaterialManager.h"
#include "model/unit/FittingList.h"
#include "unitdialogs/interior/CBeschlaegeTab.h"
#include "unitdialogs/interior/CBoringTab.h"
#include "unitdialogs/main/CCaseTab.h"
#include "unitdialogs/main/CFaceFrameTab.h"
#include "unitdialogs/interior/ConnectorFaces.h"
#include "unitdialogs/interior/ConnectorPositions.h"
#include "unitdialogs/interior/CStretcherTab.h"
#include "InsideTestDialog.h"

namespace fs = std::filesystem;
using ui::Session;

namespace {

using namespace insidetest;

class InsidePagesTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        env().programFolder = (SourceDir() / "data").string() + "/";
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        fSavedTemplates = ui::TemplateFolder();
        for (const auto& entry : fs::directory_iterator(SourceDir() / "Resources" / "dialogs"))
            fs::copy_file(entry.path(), fTemplates.path() / entry.path().filename());
        // The tab holds a whole page (760 x 450): a picture below its edge could not be clicked.
        WriteFileBytes(fTemplates.path() / (std::to_string(kTestTemplate) + ".dlg"),
                       "dialog 0 0 790 560 0 \"Case\"\n"
                       "10738 tab tabstop 5 30 780 480 0 0\n"
                       "9042 combo droplist|tabstop 10 5 200 150 0 0\n"
                       "8999 static 0 10 525 500 20 0 0\n"
                       "1 button defpush 610 525 75 22 19954 0 \"OK\"\n"
                       "2 button push 700 525 75 22 19304 0 \"Cancel\"\n");
        ui::SetTemplateFolder(fTemplates.native());
    }
    void TearDown() override
    {
        ui::SetTemplateFolder(fSavedTemplates);
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    // Runs the dialog on the page the maker builds; true for OK.
    template <class Page>
    bool Run(CabinetUnit& unit, std::function<void(Session&, Page&, InsideTestDialog&)> act)
    {
        InsideTestDialog dialog(&unit);
        dialog.makePages = {[](InsideTestDialog* d) { return new Page(d); }};
        driver().expect("#" + std::to_string(kTestTemplate), [&](Session& s) {
            act(s, *static_cast<Page*>(dialog.pages.front()), dialog);
        });
        return dialog.DoModal() == ui::IDOK;
    }
    TempFolder fTemplates;
    std::string fSavedTemplates;
};

// ------------------------------------------------------------------------------------------------
// Stretchers

using S = CStretcherTab;

TEST_F(InsidePagesTest, StretcherClicksGoFlatTurnedAbsentAndTellTheConnectorsPage)
{
    CabinetUnit unit(false);
    unit.SetHasBackTraverse(true);
    unit.SetBackTraverseDepth(80);
    ASSERT_FALSE(Run<S>(unit, [&](Session& s, S& page, InsideTestDialog& d) {
        EXPECT_TRUE(s.visible(S::kFrontDepth));
        EXPECT_FALSE(s.enabled(S::kFrontDepth)) << "absent";
        EXPECT_FALSE(s.enabled(S::kFrontRecessTop));
        const int expected[] = {S::kFlat, S::kTurned, S::kAbsent};
        for (int state : expected) {
            s.click(S::kFrontStretcher);
            EXPECT_EQ(state, page.GetFrontState());
        }
        EXPECT_EQ((std::vector<std::tuple<int, int, int>>{{0, 1, 1}, {1, 2, 1}, {2, 0, 1}}), d.toggles)
            << "old, new and the back's state";
        // Turned: the depth is edited below, the thickness above; flat the other way round.
        s.click(S::kFrontStretcher).click(S::kFrontStretcher);
        EXPECT_FALSE(s.visible(S::kFrontDepth));
        EXPECT_TRUE(s.visible(S::kFrontDepthTurned));
        EXPECT_TRUE(s.visible(S::kFrontThicknessTurned));
        EXPECT_FALSE(s.visible(S::kFrontThickness));
        EXPECT_TRUE(d.AreStretchersUsed());
        EXPECT_EQ(0, s.selected(kPresetPopup)) << "a click is a change";
        s.cancel();
    }));
    EXPECT_FALSE(unit.HasFrontTraverse()) << "Cancel keeps the unit's records";
    EXPECT_FALSE(unit.IsFrontTraverseRotated());
    EXPECT_TRUE(unit.HasBackTraverse());
}

TEST_F(InsidePagesTest, StretcherDepthZeroStoresAbsentAndATurnedOneKeepsItsTurn)
{
    // Flat with depth 0 is absent; turned with depth 0 stores present off, turned on, and opens turned.
    CabinetUnit unit(false);
    ASSERT_TRUE(Run<S>(unit, [&](Session& s, S&, InsideTestDialog&) {
        s.click(S::kFrontStretcher);  // flat
        s.set(S::kFrontDepth, "0");
        s.click(S::kBackStretcher).click(S::kBackStretcher);  // turned
        s.set(S::kBackDepthTurned, "0");
        s.set(S::kBackThicknessTurned, "22");
        s.ok();
    }));
    EXPECT_FALSE(unit.HasFrontTraverse());
    EXPECT_FALSE(unit.IsFrontTraverseRotated());
    EXPECT_FALSE(unit.HasBackTraverse());
    EXPECT_TRUE(unit.IsBackTraverseRotated());
    EXPECT_EQ(22.0, unit.GetBackTraverseThickness()) << "the turned view's thickness is stored";
    ASSERT_FALSE(Run<S>(unit, [&](Session& s, S& page, InsideTestDialog&) {
        EXPECT_EQ(S::kAbsent, page.GetFrontState());
        EXPECT_EQ(S::kTurned, page.GetBackState());
        EXPECT_EQ("22", s.text(S::kBackThicknessTurned).bytes());
        s.cancel();
    }));
    // A flat stretcher with its depth is present with its lengths.
    ASSERT_TRUE(Run<S>(unit, [&](Session& s, S&, InsideTestDialog&) {
        s.click(S::kFrontStretcher);
        s.set(S::kFrontDepth, "100");
        s.set(S::kFrontRecessFront, "5");
        s.set(S::kFrontLength, "2");
        s.ok();
    }));
    EXPECT_TRUE(unit.HasFrontTraverse());
    EXPECT_FALSE(unit.IsFrontTraverseRotated());
    EXPECT_EQ(100.0, unit.GetFrontTraverseDepth());
    EXPECT_EQ(5.0, unit.GetFrontTraverseRecessFront());
    EXPECT_EQ(2.0, unit.GetFrontTraverseLength());
}

TEST_F(InsidePagesTest, AStretcherClickFocusesTheFirstFieldOfAStretcherTheFrontOneFirst)
{
    CabinetUnit unit(false);
    Run<S>(unit, [&](Session& s, S& page, InsideTestDialog&) {
        const struct {
            int click;
            int front, back;  // the states after it: 0 absent, 1 flat, 2 turned
            int focused;
        } steps[] = {
            {S::kBackStretcher, 0, 1, S::kBackDepth},
            {S::kBackStretcher, 0, 2, S::kBackThicknessTurned},
            {S::kFrontStretcher, 1, 2, S::kFrontDepth},
            {S::kFrontStretcher, 2, 2, S::kFrontThicknessTurned},
            {S::kBackStretcher, 2, 0, S::kFrontThicknessTurned},
            {S::kBackStretcher, 2, 1, S::kFrontThicknessTurned},
            {S::kFrontStretcher, 0, 1, S::kBackDepth},
            {S::kBackStretcher, 0, 2, S::kBackThicknessTurned},
        };
        for (const auto& step : steps) {
            s.click(step.click);
            SCOPED_TRACE(std::to_string(step.front) + " " + std::to_string(step.back));
            EXPECT_EQ(step.front, page.GetFrontState());
            EXPECT_EQ(step.back, page.GetBackState());
            EXPECT_EQ(step.focused, page.GetFocusedItemId());
        }
        s.cancel();
    });
}

TEST_F(InsidePagesTest, StretcherNegativeAddLengthIsShownAndKeptOnOk)
{
    // The add length goes to the stretcher's board as its length addition: a negative one shortens it.
    CabinetUnit unit(false);
    unit.SetHasFrontTraverse(true);
    unit.SetFrontTraverseDepth(100);
    unit.SetFrontTraverseLength(-4);
    unit.SetHasBackTraverse(true);
    unit.SetBackTraverseDepth(80);
    unit.SetBackTraverseLength(-1.5);
    ASSERT_TRUE(Run<S>(unit, [&](Session& s, S&, InsideTestDialog&) {
        EXPECT_EQ("-4", s.text(S::kFrontLength).bytes());
        EXPECT_EQ("-1.5", s.text(S::kBackLength).bytes());
        s.ok();
    }));
    EXPECT_EQ(-4.0, unit.GetFrontTraverseLength());
    EXPECT_EQ(-1.5, unit.GetBackTraverseLength());
}

TEST_F(InsidePagesTest, StretcherPresetsWriteTheirKeysAndMissingKeysGiveNoStretchers)
{
    CabinetUnit unit(false);
    unit.SetHasFrontTraverse(true);
    unit.SetFrontTraverseDepth(90);
    unit.SetFrontTraverseRotated(true);
    const fs::path file = fTemplates.path() / "Case.txt";
    ASSERT_FALSE(Run<S>(unit, [&](Session& s, S& page, InsideTestDialog& d) {
        EXPECT_EQ(S::kTurned, page.GetFrontState()) << "turned wins over present";
        {
            LWFileWriter writer;
            ASSERT_EQ(0, writer.Open(NativePath::FromNative(file.string())));
            page.WritePreferences(writer);
        }
        const std::string text = ReadFileBytes(file);
        for (const char* line : {"TFDepth:90", "TraversRotateFront:1", "TraversFront:1", "TraversBack:0"})
            EXPECT_NE(std::string::npos, text.find(line)) << line << "\n" << text;
        // A preset of another page only: both absent, lengths and thicknesses 0.
        WriteFileBytes(file, "RasterWeite:32\r\n");
        LWFileReader reader;
        ASSERT_EQ(0, reader.Open(NativePath::FromNative(file.string())));
        page.ReadPreferences(reader);
        EXPECT_FALSE(page.HasAnyStretcher());
        EXPECT_FALSE(d.AreStretchersUsed());
        EXPECT_EQ(0.0, page.GetFrontDepth());
        EXPECT_EQ("0", s.text(S::kFrontThickness).bytes());
        s.cancel();
    }));
    EXPECT_TRUE(unit.IsFrontTraverseRotated()) << "reading a preset into the page changes no record";
}

TEST_F(InsidePagesTest, StretcherPageIsDisabledWhileTheDocumentDefaultsApply)
{
    CabinetUnit unit(false);
    ASSERT_FALSE(Run<S>(unit, [&](Session& s, S& page, InsideTestDialog& d) {
        d.documentDefaults = true;
        page.UpdateControls();
        for (int id : {int(S::kFrontRecessTop), int(S::kBackLength), int(S::kBackDepth)})
            EXPECT_FALSE(s.enabled(id)) << id;
        s.cancel();
    }));
}

// ------------------------------------------------------------------------------------------------
// Face frame

using F = CFaceFrameTab;

TEST_F(InsidePagesTest, FaceFrameWithoutAnyWidthIsStoredAsNone)
{
    CabinetUnit unit(false);
    unit.SetFaceFrameKind('H');
    ASSERT_TRUE(Run<F>(unit, [&](Session& s, F&, InsideTestDialog&) {
        EXPECT_EQ(1, s.checked(F::kOn));
        for (int id : {int(F::kWidthTop), int(F::kWidthBottom), int(F::kWidthLeft), int(F::kWidthRight)})
            s.set(id, "0");
        s.ok();
    }));
    EXPECT_EQ('N', unit.GetFaceFrameKind());
    // On again with rails 40: a page opened on 'N' reads the kind 'V'; the thickness goes to all four
    // values.
    ASSERT_TRUE(Run<F>(unit, [&](Session& s, F&, InsideTestDialog&) {
        EXPECT_EQ(0, s.checked(F::kOn));
        EXPECT_FALSE(s.enabled(F::kWidthTop));
        s.click(F::kOn);
        s.set(F::kWidthTop, "40").set(F::kWidthBottom, "40");
        s.set(F::kThickness, "22");
        s.ok();
    }));
    EXPECT_EQ('V', unit.GetFaceFrameKind());
    EXPECT_EQ(40.0, unit.GetFaceFrameWidthTop());
    EXPECT_EQ(22.0, unit.GetFaceFrameThicknessV());
    EXPECT_EQ(22.0, unit.GetFrontFrameThicknessH());
}

// The frame's pictures join up: the right column and the rails are shifted off the template's places once,
// level with the left column, and stay there when the page is shown again.
TEST_F(InsidePagesTest, FaceFramePicturesStandJoinedAtTheirShiftedPlaces)
{
    CabinetUnit unit(false);
    unit.SetFaceFrameKind('H');
    // Offsets from the left stile's top-left corner.
    const struct {
        int control, dx, dy;
    } cases[] = {{F::kCornerTopLeft, 0, -28},   {F::kCornerBottomLeft, 0, 116}, {F::kTopRail, 27, -28},
                 {F::kBottomRail, 27, 116},     {F::kFrontPart, 11, 142},      {F::kMarkRight, 129, -50},
                 {F::kRightStile, 129, 0},      {F::kCornerTopRight, 129, -28}, {F::kCornerBottomRight, 129, 116}};
    const auto check = [&](Session& s) {
        const ui::Rect left = s.control(F::kLeftStile)->rect;
        for (const auto& c : cases) {
            const ui::Rect r = s.control(c.control)->rect;
            EXPECT_EQ(c.dx, r.left - left.left) << c.control;
            EXPECT_EQ(c.dy, r.top - left.top) << c.control;
        }
    };
    ASSERT_FALSE(Run<F>(unit, [&](Session& s, F& page, InsideTestDialog&) {
        check(s);
        page.InitDialog();
        check(s);
        s.cancel();
    }));
}

TEST_F(InsidePagesTest, FaceFrameNegativeOffsetsAreShownAndKeptOnOk)
{
    // A positive offset lets the frame stand out at the side (the unit's side inset counts it), a
    // negative one sets it in: both must come back from the page unchanged.
    CabinetUnit unit(false);
    unit.SetFaceFrameKind('H');
    unit.SetFaceFrameDistanceLeft(-3);
    unit.SetFaceFrameDistanceRight(4);
    unit.SetFaceFrameDistanceTop(-1.5);
    ASSERT_TRUE(Run<F>(unit, [&](Session& s, F&, InsideTestDialog&) {
        EXPECT_EQ("-3", s.text(F::kOffsetLeft).bytes());
        EXPECT_EQ("4", s.text(F::kOffsetRight).bytes());
        EXPECT_EQ("-1.5", s.text(F::kOffsetTop).bytes());
        s.ok();
    }));
    EXPECT_EQ(-3.0, unit.GetFaceFrameDistanceLeft());
    EXPECT_EQ(4.0, unit.GetFaceFrameDistanceRight());
    EXPECT_EQ(-1.5, unit.GetFaceFrameDistanceTop());
}

// Each side's typed width and offset is the one stored for that side.
TEST_F(InsidePagesTest, FaceFrameWidthsAndOffsetsAreStoredSideBySide)
{
    CabinetUnit unit(false);
    unit.SetFaceFrameKind('H');
    const struct {
        int width, offset;
        const char *typedWidth, *typedOffset;
        double (CabinetUnit::*storedWidth)() const;
        double (CabinetUnit::*storedOffset)() const;
    } sides[] = {
        {F::kWidthTop, F::kOffsetTop, "41", "1", &CabinetUnit::GetFaceFrameWidthTop, &CabinetUnit::GetFaceFrameDistanceTop},
        {F::kWidthBottom, F::kOffsetBottom, "42", "2", &CabinetUnit::GetFaceFrameWidthBottom,
         &CabinetUnit::GetFaceFrameDistanceBottom},
        {F::kWidthLeft, F::kOffsetLeft, "43", "3", &CabinetUnit::GetFaceFrameWidthLeft,
         &CabinetUnit::GetFaceFrameDistanceLeft},
        {F::kWidthRight, F::kOffsetRight, "44", "4", &CabinetUnit::GetFaceFrameWidthRight,
         &CabinetUnit::GetFaceFrameDistanceRight},
    };
    ASSERT_TRUE(Run<F>(unit, [&](Session& s, F&, InsideTestDialog&) {
        for (const auto& side : sides)
            s.set(side.width, side.typedWidth).set(side.offset, side.typedOffset);
        s.ok();
    }));
    for (const auto& side : sides) {
        EXPECT_EQ(std::stod(side.typedWidth), (unit.*side.storedWidth)()) << side.width;
        EXPECT_EQ(std::stod(side.typedOffset), (unit.*side.storedOffset)()) << side.offset;
    }
}

// Each of the four offsets explains itself in the dialog's help line, and the thickness beside them its own.
TEST_F(InsidePagesTest, FaceFrameOffsetsShowTheirHelpText)
{
    constexpr int kHelpLine = 8999;
    CabinetUnit unit(false);
    unit.SetFaceFrameKind('H');
    ASSERT_FALSE(Run<F>(unit, [&](Session& s, F&, InsideTestDialog& d) {
        d.SetHelpTextItem(kHelpLine, -1);
        for (int id : {int(F::kOffsetLeft), int(F::kOffsetRight), int(F::kOffsetBottom), int(F::kOffsetTop)}) {
            s.hover(F::kThickness);
            EXPECT_EQ("Thickness of frame.", s.text(kHelpLine).bytes());
            s.hover(id);
            EXPECT_EQ("Offset of faceframe.", s.text(kHelpLine).bytes()) << id;
        }
        s.cancel();
    }));
}

TEST_F(InsidePagesTest, FaceFrameKindRadiosSetTheCornersAndCornerClicksChooseTheRadio)
{
    CabinetUnit unit(false);
    unit.SetFaceFrameKind('H');
    unit.SetFaceFrameCornerTopLeft('X');  // a letter of an old preset
    ASSERT_FALSE(Run<F>(unit, [&](Session& s, F& page, InsideTestDialog&) {
        const struct {
            int radio;
            char corners;
        } radios[] = {{F::kRadioV, 'V'}, {F::kRadioG, 'G'}, {F::kRadioH, 'H'}};
        for (const auto& r : radios) {
            s.click(r.radio);
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(r.corners, page.GetCorner(c)) << r.radio;
        }
        // One corner turned: the corners differ, "each corner" is chosen; "each corner" keeps them.
        s.click(F::kCornerTopRight);
        EXPECT_EQ('V', page.GetCorner(F::kTR));
        EXPECT_EQ(1, s.checked(F::kRadioF));
        s.click(F::kRadioF);
        EXPECT_EQ('V', page.GetCorner(F::kTR));
        EXPECT_EQ('H', page.GetCorner(F::kTL));
        // Two more clicks bring it back: four equal letters choose their radio again.
        s.click(F::kCornerTopRight).click(F::kCornerTopRight);
        EXPECT_EQ('H', page.GetCorner(F::kTR));
        EXPECT_EQ(1, s.checked(F::kRadioH));
        // A corner beside a missing rail does not react.
        s.click(F::kTopRail);
        EXPECT_FALSE(page.HasPart(F::kTop));
        s.click(F::kCornerTopLeft);
        EXPECT_EQ('H', page.GetCorner(F::kTL));
        s.cancel();
    }));
    EXPECT_EQ('X', unit.GetFaceFrameCornerTopLeft()) << "Cancel keeps the unit's records";
    EXPECT_TRUE(unit.HasFaceFrameTop());
    // The unknown letter becomes 'H' on its first click.
    ASSERT_FALSE(Run<F>(unit, [&](Session& s, F& page, InsideTestDialog&) {
        EXPECT_EQ('X', page.GetCorner(F::kTL));
        s.click(F::kCornerTopLeft);
        EXPECT_EQ('H', page.GetCorner(F::kTL));
        s.cancel();
    }));
}

TEST_F(InsidePagesTest, FaceFrameDadoLengthIsEditedWhereTheKindSays)
{
    CabinetUnit unit(false);
    unit.SetFaceFrameKind('V');
    unit.SetFaceFrameAllowance(3);
    ASSERT_TRUE(Run<F>(unit, [&](Session& s, F&, InsideTestDialog&) {
        EXPECT_EQ("3", s.text(F::kAllowance).bytes());
        EXPECT_EQ("3", s.text(F::kAllowanceH).bytes()) << "both show the one value";
        EXPECT_TRUE(s.visible(F::kAllowance));
        EXPECT_TRUE(s.enabled(F::kAllowance));
        s.click(F::kRadioG);
        EXPECT_FALSE(s.enabled(F::kAllowance)) << "mitred";
        s.click(F::kRadioH);
        EXPECT_FALSE(s.visible(F::kAllowance));
        EXPECT_TRUE(s.visible(F::kAllowanceH));
        s.set(F::kAllowanceH, "5");
        s.ok();
    }));
    EXPECT_EQ('H', unit.GetFaceFrameKind());
    EXPECT_EQ(5.0, unit.GetFaceFrameAllowance());
}

TEST_F(InsidePagesTest, FaceFramePresetWithoutKeysGivesVerticalCornersAndAllParts)
{
    CabinetUnit unit(false);
    unit.SetFaceFrameKind('G');
    unit.SetHasFaceFrameLeft(false);
    const fs::path file = fTemplates.path() / "Case.txt";
    ASSERT_FALSE(Run<F>(unit, [&](Session& s, F& page, InsideTestDialog&) {
        {
            LWFileWriter writer;
            ASSERT_EQ(0, writer.Open(NativePath::FromNative(file.string())));
            page.WritePreferences(writer);
        }
        const std::string text = ReadFileBytes(file);
        for (const char* line : {"FaceFrame:G", "FaceFrameBreiteTop:60", "RahmenLinks:0", "FFEckeLinksOben:H"})
            EXPECT_NE(std::string::npos, text.find(line)) << line << "\n" << text;
        WriteFileBytes(file, "RasterWeite:32\r\n");
        LWFileReader reader;
        ASSERT_EQ(0, reader.Open(NativePath::FromNative(file.string())));
        page.ReadPreferences(reader);
        EXPECT_EQ(1, s.checked(F::kOn));
        for (int radio : {int(F::kRadioH), int(F::kRadioV), int(F::kRadioG), int(F::kRadioF)})
            EXPECT_EQ(0, s.checked(radio)) << radio;
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ('V', page.GetCorner(c));
            EXPECT_TRUE(page.HasPart(c));
        }
        s.cancel();
    }));
}

// ------------------------------------------------------------------------------------------------
// Drilling

using B = CBoringTab;

// The grid unit: 720 high, 560 deep, grid rows on with spacing 32, lowest hole 9.5, rows 37 from the front
// and the back, no plinth.
CabinetUnit& GridUnit(CabinetUnit& unit)
{
    unit.SetHeight(720);
    unit.SetDepth(560);
    unit.SetHasPlinth(false);
    unit.SetHasHoleRow32(true);
    unit.SetGridSpacing(32);
    unit.SetEnteredGridStartOffset(9.5);
    unit.SetHoleRowDistanceFront(37);
    unit.SetHoleRowDistanceBack(37);
    return unit;
}

TEST_F(InsidePagesTest, DrillingChecksFollowTheFieldsAsTheyAreTyped)
{
    CabinetUnit unit(false);
    GridUnit(unit);
    ASSERT_FALSE(Run<B>(unit, [&](Session& s, B& page, InsideTestDialog&) {
        // Depth 560, front 37, back 37: 486 is no multiple of 32; back 43 makes 480.
        EXPECT_FALSE(page.IsFrontBackOnGrid());
        s.set(B::kBack, "43");
        EXPECT_TRUE(page.IsFrontBackOnGrid());
        // Top board 19 between the sides, setback 0: 9.5 against 710.5 mod 32 fails.
        EXPECT_FALSE(page.IsTopOnGrid());
        // The centred bottom compares exactly: 9.5 over a 19 board passes, 9.6 fails.
        EXPECT_TRUE(page.IsBottomCentred());
        s.set(B::kBottom, "9.6");
        EXPECT_FALSE(page.IsBottomCentred());
        unit.SetCornerKindBottomLeft('B');
        EXPECT_TRUE(page.IsBottomCentred()) << "only a bottom between the sides";
        s.cancel();
    }));
    unit.SetCornerKindBottomLeft('S');
    unit.SetHeight(723);
    ASSERT_FALSE(Run<B>(unit, [&](Session&, B& page, InsideTestDialog&) {
        EXPECT_TRUE(page.IsTopOnGrid()) << "side height 723";
    }));
}

// The middle row's distance is signed: a negative one measures the row from the back of the side.
TEST_F(InsidePagesTest, DrillingMiddleRowDistanceIsShownAndKeptAsTyped)
{
    for (const double distance : {-5.0, 0.0, 5.0}) {
        SCOPED_TRACE(distance);
        CabinetUnit unit(false);
        GridUnit(unit);
        unit.SetHoleRowDistanceMiddle(distance);
        const std::string shown = distance == -5 ? "-5" : distance == 0 ? "0" : "5";
        ASSERT_TRUE(Run<B>(unit, [&](Session& s, B&, InsideTestDialog&) {
            EXPECT_EQ(shown, s.text(B::kMiddle).bytes());
            EXPECT_EQ(shown, s.text(B::kMiddlePlinth).bytes());
            s.ok();
        }));
        EXPECT_EQ(distance, unit.GetHoleRowDistanceMiddle());
    }
}

TEST_F(InsidePagesTest, DrillingGridRowsOffTurnThePlinthRowsOffAndDisableTheGridFields)
{
    CabinetUnit unit(false);
    GridUnit(unit);
    unit.SetHasPlinth(true);
    unit.SetHasPlinthHoleRow(true);
    ASSERT_TRUE(Run<B>(unit, [&](Session& s, B& page, InsideTestDialog&) {
        EXPECT_TRUE(page.HasPlinthRows());
        s.click(B::kGridLeft);
        EXPECT_FALSE(page.HasGridRows());
        EXPECT_FALSE(page.HasPlinthRows()) << "no plinth rows without the grid";
        for (int id : {int(B::kSpacing), int(B::kDepth), int(B::kDiameter), int(B::kFront)})
            EXPECT_FALSE(s.enabled(id)) << id;
        EXPECT_TRUE(page.IsFrontBackOnGrid() && page.IsTopOnGrid() && page.IsPlinthOnGrid());
        ui::RecordingCanvas canvas;
        CDC dc(&canvas);
        page.Draw(&dc);
        bool rowsOff = false;
        for (const ui::DrawOp& op : canvas.TakeOps())
            rowsOff |= op.kind == ui::DrawOp::EKind::Image && op.text.bytes().find("2374") != std::string::npos;
        EXPECT_TRUE(rowsOff) << "the rows picture without rows";
        // The middle row brings the grid back.
        s.click(B::kMiddleRow);
        EXPECT_TRUE(page.HasGridRows());
        EXPECT_TRUE(page.HasMiddleRow());
        s.set(B::kDepth, "0");
        s.ok();
    }));
    EXPECT_TRUE(unit.HasHoleRow32());
    EXPECT_FALSE(unit.HasPlinthHoleRow());
    EXPECT_EQ(10.0, unit.GetHoleRowDrillDepth()) << "a depth of 0 stores 10";
    EXPECT_EQ(720.0, unit.GetHeight()) << "the side height was not changed";
    EXPECT_EQ(560.0, unit.GetDepth());
}

TEST_F(InsidePagesTest, DrillingFrontBackCorrectionsComeBackIntoThePage)
{
    // The back-row choice shows its corrected value in the back distance; the depth choice the depth.
    const struct {
        int radio;
        double depth, back;
    } cases[] = {{7063, 560, 43}, {7075, 554, 37}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radio);
        CabinetUnit unit(false);
        GridUnit(unit);
        ASSERT_TRUE(Run<B>(unit, [&](Session& s, B& page, InsideTestDialog&) {
            driver().expect("CErrorRasterTiefe", [&](Session& e) {
                e.click(c.radio);
                e.ok();
            });
            s.click(B::kWarnFrontBack);
            EXPECT_TRUE(page.IsFrontBackOnGrid());
            EXPECT_EQ(c.depth, page.GetSideDepth());
            s.ok();
        }));
        EXPECT_EQ(c.depth, unit.GetDepth());
        EXPECT_EQ(c.back, unit.GetHoleRowDistanceBack());
    }
}

// What OK stores of the drilling page's fields, each in its own value of the unit.
TEST_F(InsidePagesTest, DrillingFieldsReachTheUnitEachInItsOwnValue)
{
    CabinetUnit unit(false);
    GridUnit(unit);
    unit.SetHasMiddleHoleRow(true);
    const struct {
        int field;
        const char* typed;
        double (CabinetUnit::*stored)() const;
    } fields[] = {
        {B::kFront, "40", &CabinetUnit::GetHoleRowDistanceFront}, {B::kBack, "24", &CabinetUnit::GetHoleRowDistanceBack},
        {B::kMiddle, "-7", &CabinetUnit::GetHoleRowDistanceMiddle}, {B::kDepth, "13", &CabinetUnit::GetHoleRowDrillDepth},
        {B::kDiameter, "4.5", &CabinetUnit::GetHoleRowDiameter},  {B::kSpacing, "32", &CabinetUnit::GetGridSpacing},
        {B::kBottom, "9.5", &CabinetUnit::GetEnteredGridStartOffset},
    };
    ASSERT_TRUE(Run<B>(unit, [&](Session& s, B&, InsideTestDialog&) {
        for (const auto& f : fields)
            s.set(f.field, f.typed);
        s.ok();
    }));
    for (const auto& f : fields)
        EXPECT_EQ(std::stod(f.typed), (unit.*f.stored)()) << f.field;
    EXPECT_TRUE(unit.HasHoleRow32());
    EXPECT_TRUE(unit.HasMiddleHoleRow());
}

TEST_F(InsidePagesTest, DrillingPresetsReadBackTheirSpacingAndCancelKeepsTheUnit)
{
    CabinetUnit unit(false);
    GridUnit(unit);
    unit.SetGridSpacing(25);
    const fs::path file = fTemplates.path() / "Case.txt";
    ASSERT_FALSE(Run<B>(unit, [&](Session& s, B& page, InsideTestDialog&) {
        {
            LWFileWriter writer;
            ASSERT_EQ(0, writer.Open(NativePath::FromNative(file.string())));
            page.WritePreferences(writer);
        }
        const std::string written = ReadFileBytes(file);
        EXPECT_NE(written.find("RasterWeite:25"), written.rfind("RasterWeite:25")) << "written twice\n" << written;
        // A file of other values: the key reader takes a key's first line, for both reads of the spacing.
        WriteFileBytes(file, "RasterWeite:64\r\nLochreihe32:1\r\nLochreiheAbsVorne:40\r\nRasterWeite:16\r\n");
        LWFileReader reader;
        ASSERT_EQ(0, reader.Open(NativePath::FromNative(file.string())));
        page.ReadPreferences(reader);
        EXPECT_EQ("64", s.text(B::kSpacing).bytes());
        EXPECT_EQ("40", s.text(B::kFront).bytes());
        // Without the key the spacing is 32.
        WriteFileBytes(file, "Lochreihe32:1\r\n");
        LWFileReader plain;
        ASSERT_EQ(0, plain.Open(NativePath::FromNative(file.string())));
        page.ReadPreferences(plain);
        EXPECT_EQ("32", s.text(B::kSpacing).bytes());
        s.cancel();
    }));
    EXPECT_EQ(25.0, unit.GetGridSpacing());
    EXPECT_EQ(37.0, unit.GetHoleRowDistanceFront());
}

using C = CCaseTab;

// ------------------------------------------------------------------------------------------------
// The pages together

TEST_F(InsidePagesTest, PagesAskEachOtherThroughTheDialog)
{
    CabinetUnit unit(false);
    GridUnit(unit);
    unit.SetHasTopBoard(true);
    InsideTestDialog dialog(&unit);
    dialog.makePages = {[](InsideTestDialog* d) { return new CCaseTab(d); },
                        [](InsideTestDialog* d) { return new CStretcherTab(d); },
                        [](InsideTestDialog* d) { return new CBoringTab(d); }};
    driver().expect("#" + std::to_string(kTestTemplate), [&](Session& s) {
        auto& carcass = *static_cast<CCaseTab*>(dialog.pages[0]);
        auto& drilling = *static_cast<CBoringTab*>(dialog.pages[2]);
        EXPECT_TRUE(s.visible(C::kTopThickness));
        EXPECT_FALSE(drilling.IsTopOnGrid()) << "side height 720 with the top between the sides";
        // The carcass page's current corner kinds and thickness reach the drilling page unsaved.
        s.set(C::kTopThickness, "22");
        EXPECT_EQ(22.0, dialog.GetTopBoardThickness());
        s.click(C::kAllB);
        EXPECT_EQ('B', dialog.GetCornerJointKind('l'));
        EXPECT_EQ('S', dialog.GetInitialCornerKind('l')) << "as the dialog opened";
        EXPECT_TRUE(drilling.IsTopOnGrid()) << "a top over the sides is not on the grid check";
        // A stretcher switched on closes the top: the carcass page hides the top board's thickness.
        s.tab(kTabs, 1);
        s.click(S::kFrontStretcher);
        EXPECT_TRUE(dialog.AreStretchersUsed());
        EXPECT_TRUE(dialog.HasFrontStretcher());
        EXPECT_TRUE(dialog.IsTopClosed());
        s.tab(kTabs, 0);
        carcass.UpdateControls();
        EXPECT_FALSE(s.visible(C::kTopThickness));
        s.cancel();
    });
    EXPECT_NE(ui::IDOK, dialog.DoModal());
    EXPECT_EQ('S', unit.GetCornerKindTopLeft()) << "Cancel keeps every page's values to itself";
    EXPECT_EQ(19.0, unit.GetTopBoardThickness());
    EXPECT_FALSE(unit.HasFrontTraverse());
}

// ------------------------------------------------------------------------------------------------
// Case

void SetCorners(CabinetUnit& unit, const char corners[5])
{
    unit.SetCornerKindTopLeft(corners[0]);
    unit.SetCornerKindBottomLeft(corners[1]);
    unit.SetCornerKindTopRight(corners[2]);
    unit.SetCornerKindBottomRight(corners[3]);
}

TEST_F(InsidePagesTest, CaseCornersChooseTheRadioAndTheDistancesTheirCornersAllow)
{
    // Corners top left, bottom left, top right, bottom right; the radio shown; the stored top setback,
    // top front distance, bottom setback and bottom front distance (all 5 in the unit, shown or not).
    const struct {
        const char* corners;
        int radio;
        bool sideView;
        double topSetback, topFront, bottomSetback, bottomFront;
    } cases[] = {
        {"BBBB", C::kAllB, true, 0, 5, 0, 5},
        {"SSSS", C::kAllS, true, 5, 5, 5, 5},
        {"GGGG", C::kAllG, false, 0, 0, 0, 0},
        {"SSBG", C::kFree, true, 5, 5, 0, 0},  // top-left 'S', top-right 'B': the hidden setback is stored
        {"SSSB", C::kFree, true, 5, 5, 5, 5},  // bottom-left 'S', bottom-right 'B': likewise at the bottom
        // A board that runs under the side stands at the carcass edge: a setback left from before would
        // lift it, hidden, into the sides and the front opening with it.
        {"BBSS", C::kFree, true, 0, 5, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.corners);
        CabinetUnit unit(false);
        unit.SetHasPlinth(false);
        SetCorners(unit, c.corners);
        unit.SetTopBackOffset(5);
        unit.SetTopDistanceFront(5);
        unit.SetBottomBackOffset(5);
        unit.SetBottomDistanceFront(5);
        ASSERT_TRUE(Run<C>(unit, [&](Session& s, C&, InsideTestDialog&) {
            EXPECT_EQ(1, s.checked(c.radio));
            EXPECT_EQ(c.sideView, s.visible(C::kSideGroup));
            s.ok();
        }));
        EXPECT_EQ(c.topSetback, unit.GetTopBackOffset());
        EXPECT_EQ(c.topFront, unit.GetTopDistanceFront());
        EXPECT_EQ(c.bottomSetback, unit.GetBottomBackOffset());
        EXPECT_EQ(c.bottomFront, unit.GetBottomDistanceFront());
        const std::string stored{unit.GetCornerKindTopLeft(), unit.GetCornerKindBottomLeft(),
                                 unit.GetCornerKindTopRight(), unit.GetCornerKindBottomRight()};
        EXPECT_EQ(std::string(c.corners), stored);
    }
}

// The side view shows a board end at each corner whose top or bottom board runs over the side, as far as
// that board is there.
TEST_F(InsidePagesTest, CaseSideViewShowsTheBoardEndOfEachCornerABoardRunsOver)
{
    const struct {
        const char* corners;  // top left, bottom left, top right, bottom right
        bool top, bottom;
        const char* ends;     // top left, top right, bottom right, bottom left
    } cases[] = {
        {"BBBB", true, true, "1111"},  {"BSSB", true, true, "1010"}, {"SBBS", true, true, "0101"},
        {"BBBB", false, true, "0011"}, {"BBBB", true, false, "1100"}, {"SSSS", true, true, "0000"},
        {"GGGG", true, true, "0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.corners) + (c.top ? " top" : "") + (c.bottom ? " bottom" : ""));
        CabinetUnit unit(false);
        unit.SetHasPlinth(false);
        SetCorners(unit, c.corners);
        unit.SetHasTopBoard(c.top);
        unit.SetHasBottomBoard(c.bottom);
        ASSERT_FALSE(Run<C>(unit, [&](Session& s, C&, InsideTestDialog&) {
            std::string drawn;
            for (const ui::DrawOp& op : s.paint())
                drawn += std::string(op.text.c_str()) + " ";
            std::string ends;
            for (const char* bitmap : {"bitmap:20023 ", "bitmap:20024 ", "bitmap:20025 ", "bitmap:20026 "})
                ends += drawn.find(bitmap) == std::string::npos ? '0' : '1';
            EXPECT_EQ(c.ends, ends);
            s.cancel();
        }));
    }
}

// The side view's joint pictures by corner kinds: butt joints under a top or bottom board, set-in boards
// between the sides, a mitre only where not every corner is mitred, and the board lines of the top and
// bottom where none of their corners is mitred.
TEST_F(InsidePagesTest, CaseSideViewDrawsTheJointPicturesOfItsCornerKinds)
{
    const struct {
        const char* corners;  // top left, bottom left, top right, bottom right
        bool top;
        const char* joints;
    } cases[] = {
        {"SSSS", true, "18027 1900 1910 3161 1914 18028 3158 1915 1901 3159"},
        {"SSSS", false, "18027 1911 1910 3161 18028 3158 1915 3159"},
        {"BBBB", true, "18029 1936 3163 1907 18030 3160 1901 3159"},
        {"BSSB", true, "18029 1936 3163 1907 18030 3160 1901 3159"},
        {"GSSG", true, "18039 18040"},
        {"GGGG", true, ""},
    };
    const std::set<std::string> joints = {"18027", "1900", "1911", "1908", "1910", "1909", "3161", "1914",
                                          "18028", "3158", "3162", "1915", "18029", "1936", "3163", "1907",
                                          "18030", "3160", "18039", "18040", "1901", "3159"};
    // Where each picture of the cases stands: on its control, as the face picture stands on its own.
    const std::map<std::string, int> places = {
        {"18027", 10317}, {"1900", 10315}, {"1911", 10315}, {"1910", 10733}, {"3161", 10734}, {"1914", 8189},
        {"18028", 10318}, {"3158", 10316}, {"1915", 8190},  {"18029", 6562}, {"1936", 6564}, {"3163", 6565},
        {"1907", 6560},   {"18030", 6563}, {"3160", 6561},  {"18039", 10317}, {"18040", 10318}, {"1901", 8187},
        {"3159", 8188}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.corners) + (c.top ? " top" : ""));
        CabinetUnit unit(false);
        unit.SetHasPlinth(false);
        SetCorners(unit, c.corners);
        unit.SetHasTopBoard(c.top);
        ASSERT_FALSE(Run<C>(unit, [&](Session& s, C&, InsideTestDialog&) {
            std::string drawn;
            std::vector<std::pair<std::string, ui::Rect>> at;
            ui::Rect face{};
            for (const ui::DrawOp& op : s.paint()) {
                const std::string text = op.text.c_str();  // "bitmap:N transparent ..."
                const std::string bitmap = text.substr(7, text.find(' ') - 7);
                if (text.rfind("bitmap:", 0) != 0)
                    continue;
                if (bitmap == "1897")
                    face = op.rect;
                if (joints.count(bitmap)) {
                    drawn += (drawn.empty() ? "" : " ") + bitmap;
                    at.emplace_back(bitmap, op.rect);
                }
            }
            EXPECT_EQ(c.joints, drawn);
            const ui::Rect faceControl = s.control(C::kFace)->rect;
            for (const auto& [bitmap, rect] : at) {
                const ui::Rect control = s.control(places.at(bitmap))->rect;
                EXPECT_EQ(control.left - faceControl.left, rect.left - face.left) << bitmap;
                EXPECT_EQ(control.top - faceControl.top, rect.top - face.top) << bitmap;
            }
            s.cancel();
        }));
    }
}

TEST_F(InsidePagesTest, CaseNegativeDistancesAndOverhangsAreShownAndKeptOnOk)
{
    // A top standing out in front of the case has a negative front distance (the unit's front inset
    // counts it); the page must show it and store it back, as every other length.
    CabinetUnit unit(false);
    unit.SetHasPlinth(false);
    SetCorners(unit, "BBBB");
    unit.SetTopDistanceFront(-20);
    unit.SetTopDistanceBack(-4);
    unit.SetBottomDistanceFront(-2.5);
    unit.SetShelfOverhangLeftTop(-3);
    unit.SetShelfOverhangRightBottom(7);
    ASSERT_TRUE(Run<C>(unit, [&](Session& s, C&, InsideTestDialog&) {
        const std::pair<int, const char*> shown[] = {{C::kTopFront, "-20"}, {C::kTopBack, "-4"},
                                                     {C::kBottomFront, "-2.5"}, {C::kOverLeftTop, "-3"},
                                                     {C::kOverRightBottom, "7"}};
        for (const auto& [id, text] : shown)
            EXPECT_EQ(std::string(text), s.text(id).bytes()) << id;
        s.ok();
    }));
    EXPECT_EQ(-20.0, unit.GetTopDistanceFront());
    EXPECT_EQ(-4.0, unit.GetTopDistanceBack());
    EXPECT_EQ(-2.5, unit.GetBottomDistanceFront());
    EXPECT_EQ(-3.0, unit.GetShelfOverhangLeftTop());
    EXPECT_EQ(7.0, unit.GetShelfOverhangRightBottom());
}

TEST_F(InsidePagesTest, CaseRadiosHotSpotsAndFloorSidesSetTheCorners)
{
    CabinetUnit unit(false);
    SetCorners(unit, "SSBX");  // an unknown letter becomes 'S'
    unit.SetHasPlinth(true);
    unit.SetHasSidesToBottom(true);
    ASSERT_TRUE(Run<C>(unit, [&](Session& s, C& page, InsideTestDialog&) {
        EXPECT_EQ('S', page.GetCornerKind(C::kBR));
        EXPECT_TRUE(s.visible(C::kFloorText));
        EXPECT_FALSE(s.enabled(C::kAllB)) << "the sides reach the floor";
        s.click(C::kFree);
        EXPECT_EQ('B', page.GetCornerKind(C::kTR)) << "free keeps the corners";
        s.click(C::kCornerTL);
        EXPECT_EQ('G', page.GetCornerKind(C::kTL));
        s.click(C::kCornerTL).click(C::kCornerTL);
        EXPECT_EQ('S', page.GetCornerKind(C::kTL)) << "G, B, S";
        // A bottom board end still cycles, and the update sets it back.
        s.click(C::kEndBL);
        EXPECT_EQ('S', page.GetCornerKind(C::kBL));
        // A missing side refuses its corners.
        s.click(C::kLeftSide);
        EXPECT_FALSE(page.HasBoard(C::kLeft));
        s.click(C::kCornerTL);
        EXPECT_EQ('S', page.GetCornerKind(C::kTL));
        EXPECT_FALSE(s.visible(C::kLeftThickness));
        s.click(C::kLeftSide);
        s.click(C::kAllS);
        s.ok();
    }));
    EXPECT_EQ('S', unit.GetCornerKindTopRight());
    EXPECT_EQ('S', unit.GetCornerKindBottomLeft());
    EXPECT_EQ('S', unit.GetCornerKindBottomRight());
}

TEST_F(InsidePagesTest, CaseStretchersStoreTheTopAbsentAndAPlainOutlineTheSquareCut)
{
    CabinetUnit unit(false);
    unit.SetHasTopBoard(true);
    unit.SetCarcassJointKind('I');
    Extended2DPoly outline;
    outline.SetRectangle(600, 560, 0);
    ASSERT_TRUE(Run<C>(unit, [&](Session& s, C&, InsideTestDialog& d) {
        d.outline = &outline;
        d.SetStretchersUsed(true);
        EXPECT_FALSE(s.visible(C::kPlanI)) << "no oblique corners";
        s.ok();
    }));
    EXPECT_FALSE(unit.HasTopBoard());
    EXPECT_EQ('M', unit.GetCarcassJointKind());
}

TEST_F(InsidePagesTest, CaseThicknessTypedBackOpensNoDialogAndCancelKeepsTheUnit)
{
    CabinetUnit unit(false);
    unit.SetLeftSideThickness(19);
    ASSERT_TRUE(Run<C>(unit, [&](Session& s, C&, InsideTestDialog&) {
        s.set(C::kLeftThickness, "23");
        s.set(C::kLeftThickness, "19");
        s.ok();
    }));
    EXPECT_EQ(19.0, unit.GetLeftSideThickness());
    // A preset into the page: the corner letters and boards, the intermediate thickness into the unit.
    const fs::path file = fTemplates.path() / "Case.txt";
    WriteFileBytes(file, "EckeObenLinks:G\r\nHatSeiteRechts:0\r\nTraversFront:1\r\nZwischenbodenStaerke:16\r\n");
    ASSERT_FALSE(Run<C>(unit, [&](Session& s, C& page, InsideTestDialog& d) {
        LWFileReader reader;
        ASSERT_EQ(0, reader.Open(NativePath::FromNative(file.string())));
        page.ReadPreferences(reader);
        EXPECT_EQ('G', page.GetCornerKind(C::kTL));
        EXPECT_FALSE(page.HasBoard(C::kRight));
        EXPECT_TRUE(d.AreStretchersUsed());
        EXPECT_FALSE(s.visible(C::kTopThickness)) << "the stretchers close the top";
        s.cancel();
    }));
    EXPECT_TRUE(unit.HasRightSide()) << "Cancel keeps the page's values";
    EXPECT_EQ(16.0, unit.GetIntermediateBoardThickness()) << "written at once; the dialog's Cancel restores it";
}

// The sample catalogue's boards, for the board check of the thicknesses.
class InsidePagesBoardsTest : public InsidePagesTest {
protected:
    void SetUp() override
    {
        InsidePagesTest::SetUp();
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
        InsidePagesTest::TearDown();
        ResetSQLTableClasses();
    }
};

// A thickness no board of the material's group has (its boards are 8 to 25): the board's warning picture
// opens the board dialog; while its thickness is there, the picture opens nothing.
TEST_F(InsidePagesBoardsTest, CaseWarningPictureOfAMissingThicknessOpensTheBoardDialog)
{
    const struct {
        int edit, warning;
    } boards[] = {{C::kTopThickness, C::kWarnTop},
                  {C::kBottomThickness, C::kWarnBottom},
                  {C::kLeftThickness, C::kWarnLeft},
                  {C::kRightThickness, C::kWarnRight}};
    CabinetUnit unit(false);
    unit.SetHasTopBoard(true);
    unit.SetHasBottomBoard(true);
    for (int16_t kind : {32, 1, 0, 31})  // top, bottom, left and right
        unit.GetMaterialManager()->GetEntry(kind)->SetArticleNo("SP-W19");
    int asked = 0;
    CErrorMaterialDialog::SetRunner([&](CErrorMaterialDialog&) { return ++asked, CErrorMaterialDialog::kChangeLater; });
    EXPECT_FALSE(Run<C>(unit, [&](Session& s, C&, InsideTestDialog&) {
        int expected = 0;
        for (const auto& b : boards) {
            SCOPED_TRACE(b.edit);
            s.set(b.edit, "19");
            s.click(b.warning);
            EXPECT_EQ(expected, asked);
            s.set(b.edit, "30");
            s.click(b.warning);
            EXPECT_EQ(++expected, asked);
        }
        s.cancel();
    }));
    CErrorMaterialDialog::SetRunner({});
}

// ------------------------------------------------------------------------------------------------
// Connectors

using K = CBeschlaegeTab;
constexpr uint32_t kBOXX = MakeTag('B', 'O', 'X', 'X');

FittingRecord CarcassFitting(char side, int16_t kind, const char* article, double reference = -99999)
{
    FittingRecord r;
    r.SetComponentCode(kBOXX);
    r.SetComponentId(-1);
    r.SetSide(side);
    r.SetFittingKind(kind);
    r.SetArticleId(article);
    r.SetOrderNumber(article);
    r.SetD28(reference);
    return r;
}

// A dowel that needs 16 of its entry board (12 deep and 4 behind).
FittingRecord CarcassDowel(char side)
{
    FittingRecord r = CarcassFitting(side, 16, "PIN-8");
    r.SetD23(90);
    r.SetD14(12);
    return r;
}

FittingList& Fittings(CabinetUnit& unit) { return unit.GetFittings()->GetList(); }
int Count(CabinetUnit& unit, char side) { return Fittings(unit).CountMatching(kBOXX, FittingList::kAnyId, side); }

// The connectors page with the connector dialog standing for the user: on OK it puts the chosen records
// in place of the position's.
class ConnectorsPage : public CBeschlaegeTab {
public:
    explicit ConnectorsPage(InsideTestDialog* d) : CBeschlaegeTab(d, d->outline) {}
    std::vector<FittingRecord> choice;
    bool answer = true;
    // The user's connector dialog instead of the stand-in.
    VerbinderDialog* realDialog = nullptr;
    bool realRan = false;

protected:
    bool RunConnectorDialog(VerbinderDialog& dialog) override
    {
        if (realRan) {
            realDialog = &dialog;
            return CBeschlaegeTab::RunConnectorDialog(dialog);
        }
        recessBack = dialog.GetConnectorPage()->GetDetailView().GetRecessBackText().bytes();
        if (answer) {
            ::Fittings(*Unit()).RemoveMatching(kBOXX, -1, fChosen);
            for (FittingRecord r : choice) {
                r.SetSide(fChosen);
                ::Fittings(*Unit()).Add(r);
            }
        }
        return answer;
    }

public:
    char fChosen = 0;
    // The recess at the back the connector dialog was given last.
    std::string recessBack;
    bool Choose(char p)
    {
        fChosen = p;
        return ChooseConnectors(p);
    }
};

class ConnectorsTest : public InsidePagesTest {
protected:
    // The connectors page alone (or after the stretcher page), on the outline given.
    bool RunConnectors(CabinetUnit& unit, Extended2DPoly* outline, bool withStretchers,
                       std::function<void(Session&, ConnectorsPage&, InsideTestDialog&)> act)
    {
        InsideTestDialog dialog(&unit);
        dialog.outline = outline;
        if (withStretchers)
            dialog.makePages.push_back([](InsideTestDialog* d) { return new CStretcherTab(d); });
        dialog.makePages.push_back([](InsideTestDialog* d) { return new ConnectorsPage(d); });
        driver().expect("#" + std::to_string(kTestTemplate), [&](Session& s) {
            if (withStretchers)
                s.tab(kTabs, 1);
            act(s, *static_cast<ConnectorsPage*>(dialog.pages.back()), dialog);
        });
        return dialog.DoModal() == ui::IDOK;
    }
};

TEST_F(ConnectorsTest, TopCornersWithoutTopOrStretchersAreInactiveAndLoseTheirRecordsOnOK)
{
    CabinetUnit unit(false);
    unit.SetHasTopBoard(false);
    for (char side : {'l', 'L', 'r', 'R'})
        Fittings(unit).Add(CarcassFitting(side, 0, "CO-C"));
    ASSERT_TRUE(RunConnectors(unit, nullptr, false, [&](Session& s, ConnectorsPage& page, InsideTestDialog&) {
        for (auto [corner, active] : {std::pair{0, false}, {1, true}, {2, false}, {3, true}}) {
            EXPECT_EQ(active, s.enabled(K::kCorners[corner].button)) << K::kCorners[corner].letter;
            EXPECT_EQ(active, s.enabled(K::kCorners[corner].label)) << K::kCorners[corner].letter;
            EXPECT_EQ(active, page.IsActive(K::kCorners[corner].letter));
        }
        s.ok();
    }));
    EXPECT_EQ(0, Count(unit, 'l'));
    EXPECT_EQ(0, Count(unit, 'r'));
    EXPECT_EQ(1, Count(unit, 'L'));
    EXPECT_EQ(1, Count(unit, 'R'));
}

TEST_F(ConnectorsTest, CornersStartInTheMiddleOfTheEnteredBoardAndShowTheirJointsFace)
{
    CabinetUnit unit(false);
    unit.SetHasTopBoard(true);
    SetCorners(unit, "BSGS");
    unit.SetLeftSideThickness(16);
    unit.SetTopBoardThickness(22);
    unit.SetConnectorDistanceTopRightSideThrough(7);  // 'r' holds records: its distance stays
    unit.SetConnectorDistanceTopRightMitre(8);
    Fittings(unit).Add(CarcassFitting('r', 0, "CO-C"));
    InteriorRecord& record = *unit.GetInteriorModel()->GetRecord();
    record.SetConnectorPositionLT('o');  // 'B': shown as 'i'
    record.SetConnectorPositionRT('a');  // mitre: 'i'
    record.SetConnectorPositionLB('i');  // 'S': shown as 'o'
    ASSERT_FALSE(RunConnectors(unit, nullptr, false, [&](Session& s, ConnectorsPage& page, InsideTestDialog&) {
        EXPECT_EQ(8.0, page.GetValues().board[0]) << "'B': half the side";
        EXPECT_EQ(11.0, page.GetValues().sideThrough[0]) << "'S': half the board";
        EXPECT_EQ(8.0, page.DistanceValue('l'));
        EXPECT_EQ(8.0, page.DistanceValue('r')) << "a corner with records keeps its values";
        EXPECT_EQ(7.0, page.GetValues().sideThrough[2]);
        EXPECT_TRUE(s.visible(K::kCorners[0].editB));
        EXPECT_FALSE(s.visible(K::kCorners[0].editS));
        EXPECT_TRUE(s.visible(K::kCorners[2].editG));
        EXPECT_EQ('i', page.GetFace('l'));
        EXPECT_EQ('i', page.GetFace('r'));
        EXPECT_EQ('o', page.GetFace('L'));
        // A click on either end of a corner toggles its face; the mitre's stays 'i'.
        s.click(K::kCorners[0].hotOne);
        EXPECT_EQ('a', page.GetFace('l'));
        s.click(K::kCorners[0].hotTwo);
        EXPECT_EQ('i', page.GetFace('l'));
        s.click(K::kCorners[1].hotTwo);
        EXPECT_EQ('u', page.GetFace('L'));
        EXPECT_FALSE(page.GetHotSpot(4)->IsEnabled()) << "a mitre has one face";
        EXPECT_TRUE(page.GetHotSpot(0)->IsEnabled());
        s.cancel();
    }));
    EXPECT_EQ('o', record.GetConnectorPositionLT()) << "Cancel keeps the faces and distances";
    EXPECT_EQ('i', record.GetConnectorPositionLB());
    EXPECT_EQ(0.0, unit.GetConnectorDistanceTopLeft());
    // OK stores the page's faces, the mitre's as 'i'.
    ASSERT_TRUE(RunConnectors(unit, nullptr, false, [&](Session& s, ConnectorsPage&, InsideTestDialog&) {
        s.click(K::kCorners[1].hotOne);
        s.ok();
    }));
    EXPECT_EQ('i', record.GetConnectorPositionLT());
    EXPECT_EQ('i', record.GetConnectorPositionRT());
    EXPECT_EQ('u', record.GetConnectorPositionLB());
    EXPECT_EQ(8.0, unit.GetConnectorDistanceTopLeft());
}

// A corner's face toggles only where its board and side are there: without the top board the two top
// corners keep theirs, without the bottom board the two bottom ones.
TEST_F(ConnectorsTest, OnlyACornerWithItsBoardTogglesItsFace)
{
    const struct {
        bool top, bottom;
        const char* faces;  // after a click on each corner: top left, bottom left, top right, bottom right
    } cases[] = {
        {true, true, "aaaa"},
        {false, true, "iaia"},
        {true, false, "aiai"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.top ? "top " : "") + (c.bottom ? "bottom" : ""));
        CabinetUnit unit(false);
        unit.SetHasPlinth(false);
        SetCorners(unit, "BBBB");
        unit.SetHasTopBoard(c.top);
        unit.SetHasBottomBoard(c.bottom);
        ASSERT_FALSE(RunConnectors(unit, nullptr, false, [&](Session& s, ConnectorsPage& page, InsideTestDialog&) {
            std::string faces;
            for (int corner = 0; corner < 4; ++corner) {
                EXPECT_EQ('i', page.GetFace(K::kCorners[corner].letter));
                page.ToggleFace(K::kCorners[corner].letter);
                faces += page.GetFace(K::kCorners[corner].letter);
            }
            EXPECT_EQ(c.faces, faces);
            s.cancel();
        }));
    }
}

// Each corner has two pictures, one at either board end; a click on either toggles that corner's face
// and no other's.
TEST_F(ConnectorsTest, EachOfACornersTwoPicturesTogglesItsFace)
{
    CabinetUnit unit(false);
    unit.SetHasPlinth(false);
    SetCorners(unit, "BBBB");
    unit.SetHasTopBoard(true);
    unit.SetHasBottomBoard(true);
    ASSERT_FALSE(RunConnectors(unit, nullptr, false, [&](Session& s, ConnectorsPage& page, InsideTestDialog&) {
        const auto faces = [&] {
            std::string f;
            for (const auto& corner : K::kCorners)
                f += page.GetFace(corner.letter);
            return f;
        };
        for (int corner = 0; corner < 4; ++corner)
            for (int hot : {K::kCorners[corner].hotOne, K::kCorners[corner].hotTwo}) {
                SCOPED_TRACE(hot);
                std::string toggled = "iiii";
                toggled[size_t(corner)] = 'a';
                s.click(hot);
                EXPECT_EQ(toggled, faces());
                s.click(hot);
                EXPECT_EQ("iiii", faces());
            }
        s.cancel();
    }));
}

TEST_F(ConnectorsTest, JointsChangedOnTheCarcassPageKeepTheFacesSideOfTheBoard)
{
    // 'S' to 'B' with the connectors page not shown again: top "u" to "i", "o" to "a"; bottom "o" to
    // "i", "u" to "a".
    const struct {
        char top, bottom, storedTop, storedBottom;
    } cases[] = {{'u', 'o', 'i', 'i'}, {'o', 'u', 'a', 'a'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        CabinetUnit unit(false);
        unit.SetHasTopBoard(true);
        SetCorners(unit, "SSSS");
        InteriorRecord& record = *unit.GetInteriorModel()->GetRecord();
        record.SetConnectorPositionLT(c.top);
        record.SetConnectorPositionLB(c.bottom);
        InsideTestDialog dialog(&unit);
        dialog.makePages = {[](InsideTestDialog* d) { return new CCaseTab(d); },
                            [](InsideTestDialog* d) { return new ConnectorsPage(d); }};
        driver().expect("#" + std::to_string(kTestTemplate), [&](Session& s) {
            s.click(C::kAllB);
            s.ok();
        });
        ASSERT_EQ(ui::IDOK, dialog.DoModal());
        EXPECT_EQ(c.storedTop, record.GetConnectorPositionLT());
        EXPECT_EQ(c.storedBottom, record.GetConnectorPositionLB());
    }
}

TEST_F(ConnectorsTest, AFirstCornerChoiceCopiesToCornersOfItsJointWhereTheDowelFits)
{
    CabinetUnit unit(false);
    unit.SetHasTopBoard(true);
    SetCorners(unit, "SSSB");
    unit.SetRightSideThickness(10);  // 'r' is entered through 10: the dowel does not fit
    ASSERT_FALSE(RunConnectors(unit, nullptr, false, [&](Session& s, ConnectorsPage& page, InsideTestDialog& d) {
        page.choice = {CarcassFitting(0, 0, "CO-C", 9.0), CarcassDowel(0)};
        EXPECT_TRUE(page.Choose('l'));
        EXPECT_EQ('r', page.GetCurrentPosition()) << "the last corner whose field the copies wrote";
        EXPECT_EQ(9.0, page.DistanceValue('l')) << "a different connector brings its reference dimension";
        EXPECT_EQ(2, Count(unit, 'L'));
        EXPECT_EQ(1, Count(unit, 'r')) << "the connector only";
        EXPECT_EQ(0, Count(unit, 'R')) << "another joint";
        EXPECT_EQ(9.0, page.DistanceValue('L'));
        EXPECT_GT(d.presetResets, 0) << "a choice is a change";
        // The same connector again leaves a distance typed since.
        page.SetItemDimensionOrDash(K::kCorners[0].editS, 12);
        EXPECT_TRUE(page.Choose('l'));
        EXPECT_EQ(12.0, page.DistanceValue('l'));
        EXPECT_EQ(1, Count(unit, 'r')) << "other corners hold records: nothing is copied";
        // Cancelled: nothing changes, but the position is the one worked on.
        page.answer = false;
        EXPECT_FALSE(page.Choose('R'));
        EXPECT_EQ('R', page.GetCurrentPosition());
        EXPECT_EQ(0, Count(unit, 'R'));
        s.cancel();
    }));
}

// The connector dialog of a top corner is given the top's distance at the back, and the back's allowance
// behind it only where the back takes one.
TEST_F(ConnectorsTest, TheConnectorDialogGetsTheTopsBackDistanceAndTheAllowanceOnlyWhereTheBackTakesIt)
{
    for (const auto& c : {std::pair{int16_t(1), "5mm"}, {int16_t(3), "17mm"}}) {
        const int16_t backKind = c.first;
        const std::string recess = c.second;
        SCOPED_TRACE(backKind);
        CabinetUnit unit(false);
        unit.SetHasTopBoard(true);
        SetCorners(unit, "SSSS");
        unit.SetHasBack(true);
        unit.SetBackKind(backKind);
        unit.SetBackWidth(12);
        unit.SetTopDistanceBack(5);
        ASSERT_FALSE(RunConnectors(unit, nullptr, false, [&](Session& s, ConnectorsPage& page, InsideTestDialog&) {
            page.choice = {CarcassFitting(0, 0, "CO-C")};
            EXPECT_TRUE(page.Choose('l'));
            EXPECT_EQ(recess, page.recessBack);
            s.cancel();
        }));
    }
}

TEST_F(ConnectorsTest, CopyButtonsCopyTheLastPositionInPlaceOfTheTargetsAndClearWithoutOne)
{
    CabinetUnit unit(false);
    unit.SetHasTopBoard(true);
    SetCorners(unit, "SSBS");
    Fittings(unit).Add(CarcassFitting('L', 0, "CO-C"));
    ASSERT_FALSE(RunConnectors(unit, nullptr, false, [&](Session& s, ConnectorsPage& page, InsideTestDialog&) {
        s.click(K::kCorners[1].copyS);
        EXPECT_EQ(0, Count(unit, 'L')) << "no position used yet: the target is cleared";
        page.choice = {CarcassFitting(0, 0, "CO-D")};
        ASSERT_TRUE(page.Choose('L'));
        EXPECT_EQ(1, Count(unit, 'l'));
        EXPECT_EQ(0, Count(unit, 'r'));
        s.set(K::kCorners[1].editS, "6.5");
        EXPECT_EQ('L', page.GetCurrentPosition()) << "a corner field typed in";
        EXPECT_TRUE(s.enabled(K::kCorners[0].copyS));
        EXPECT_FALSE(s.enabled(K::kCorners[2].copyBG)) << "another joint than the current one";
        page.CopyLastUsedTo('L');
        EXPECT_EQ(1, Count(unit, 'L')) << "to itself: nothing changes";
        page.CopyLastUsedTo('r');
        EXPECT_EQ(0, Count(unit, 'r')) << "another joint: no fittings";
        EXPECT_EQ(6.5, page.DistanceValue('r')) << "but the distance";
        // A corner of the joint that holds other fittings takes the last position's in their place.
        Fittings(unit).RemoveMatching(kBOXX, FittingList::kAnyId, 'R');
        Fittings(unit).Add(CarcassFitting('R', 0, "CO-C"));
        s.set(K::kCorners[1].editS, "7");
        s.click(K::kCorners[3].copyS);
        const FittingRecord* copied = Fittings(unit).FindOfKind(kBOXX, FittingList::kAnyId, 'R', 0);
        ASSERT_NE(nullptr, copied);
        EXPECT_EQ("CO-D", copied->GetArticleId().bytes());
        EXPECT_EQ(1, Count(unit, 'R'));
        EXPECT_EQ(7.0, page.DistanceValue('R'));
        s.cancel();
    }));
}

TEST_F(ConnectorsTest, IntermediateJointsFollowTheOutlineEdges)
{
    CabinetUnit unit(false);
    unit.SetHasTopBoard(true);
    Extended2DPoly two;
    two.SetRectangle(600, 560, 0);
    Extended2DPoly one = two;
    two.SetSideCode(1, 3);  // two left-side edges
    ASSERT_EQ(2, two.CountSides(3));
    Fittings(unit).Add(CarcassFitting('m', 0, "CO-C"));
    ASSERT_TRUE(RunConnectors(unit, &two, false, [&](Session& s, ConnectorsPage&, InsideTestDialog&) {
        for (int id : {6858, 10876, 9465, 7320})
            EXPECT_TRUE(s.visible(id)) << id;
        EXPECT_FALSE(s.visible(6861)) << "one right edge";
        s.ok();
    }));
    EXPECT_EQ(1, Count(unit, 'm'));
    ASSERT_EQ(1, one.CountSides(3));
    ASSERT_TRUE(RunConnectors(unit, &one, false, [&](Session& s, ConnectorsPage&, InsideTestDialog&) {
        EXPECT_FALSE(s.visible(6858));
        s.ok();
    }));
    EXPECT_EQ(0, Count(unit, 'm'));
}

// An intermediate joint joins two pieces of one board: its dowel is checked against that board, not against
// the top and the right side. A dowel of 20 needs more than 11 of the board it enters.
TEST_F(ConnectorsTest, AnIntermediateDowelIsCheckedAgainstItsOwnBoard)
{
    const struct {
        char position;
        int sideCode;
        double left, right, top, bottom;
    } cases[] = {
        {'m', 3, 19, 10, 19, 19},  // the left side takes it, the right side could not
        {'s', 4, 10, 19, 10, 19},  // the right side takes it, the top could not
        {'u', 1, 19, 10, 19, 19},  // the top takes it, the right side could not
        {'c', 2, 19, 19, 10, 19},  // the bottom takes it, the top could not
    };
    for (const auto& c : cases) {
        CabinetUnit unit(false);
        unit.SetHasTopBoard(true);
        unit.SetLeftSideThickness(c.left);
        unit.SetRightSideThickness(c.right);
        unit.SetTopBoardThickness(c.top);
        unit.SetBottomBoardThickness(c.bottom);
        Extended2DPoly outline;
        outline.SetRectangle(600, 560, 0);
        for (int i = 0; i < outline.CountVertices() && outline.CountSides(c.sideCode) < 2; ++i)
            if (outline.GetSideCode(i) != c.sideCode)
                outline.SetSideCode(i, c.sideCode);
        ASSERT_EQ(2, outline.CountSides(c.sideCode)) << c.position;
        FittingRecord dowel = CarcassFitting(c.position, 16, "PIN-20");
        dowel.SetD15(20);
        Fittings(unit).Add(dowel);
        ASSERT_TRUE(RunConnectors(unit, &outline, false, [&](Session& s, ConnectorsPage&, InsideTestDialog&) {
            EXPECT_EQ(1, Count(unit, c.position)) << c.position << ": shown";
            s.ok();
        }));
        EXPECT_EQ(1, Count(unit, c.position)) << c.position << ": stored";
    }
}

TEST_F(ConnectorsTest, TheFirstStretcherOnOrTheLastOffClearsTheTopCorners)
{
    CabinetUnit unit(false);
    unit.SetHasTopBoard(true);
    auto fill = [&] {
        for (char side : {'l', 'L', 'r', 'R'})
            if (!Count(unit, side))
                Fittings(unit).Add(CarcassFitting(side, 0, "CO-C"));
    };
    fill();
    ASSERT_FALSE(RunConnectors(unit, nullptr, true, [&](Session& s, ConnectorsPage&, InsideTestDialog&) {
        s.tab(kTabs, 0);
        s.click(S::kFrontStretcher);  // the first on
        EXPECT_EQ(0, Count(unit, 'l'));
        EXPECT_EQ(0, Count(unit, 'r'));
        EXPECT_EQ(1, Count(unit, 'L'));
        fill();
        s.click(S::kBackStretcher);  // the second on: the first stays on
        EXPECT_EQ(1, Count(unit, 'l'));
        s.cancel();
    }));
}

// The user's round through the five pages on a 560 deep unit.
TEST_F(ConnectorsTest, FivePagesAsAUserFillsThem)
{
    CabinetUnit unit(false);
    GridUnit(unit);
    unit.SetHasTopBoard(true);
    InsideTestDialog dialog(&unit);
    dialog.makePages = {[](InsideTestDialog* d) { return new CCaseTab(d); },
                        [](InsideTestDialog* d) { return new CStretcherTab(d); },
                        [](InsideTestDialog* d) { return new CFaceFrameTab(d); },
                        [](InsideTestDialog* d) { return new CBoringTab(d); },
                        [](InsideTestDialog* d) { return new ConnectorsPage(d); }};
    driver().expect("#" + std::to_string(kTestTemplate), [&](Session& s) {
        s.click(C::kAllB);
        s.set(C::kTopThickness, "18");
        s.tab(kTabs, 1);
        s.click(S::kFrontStretcher);
        s.set(S::kFrontDepth, "80");
        s.tab(kTabs, 2);
        s.click(F::kOn);
        s.set(F::kWidthTop, "40").set(F::kWidthBottom, "40");
        s.tab(kTabs, 3);
        driver().expect("CErrorRasterTiefe", [&](Session& e) {
            e.click(7063);
            e.ok();
        });
        s.click(B::kWarnFrontBack);
        s.tab(kTabs, 4);
        // "l": the cam connector CO-C and its bolt in the connector dialog; the other corners of the
        // same joint get copies.
        auto& connectors = *static_cast<ConnectorsPage*>(dialog.pages[4]);
        connectors.realRan = true;
        driver().expect("VerbinderDialog", [&](Session& v) {
            auto& list = connectors.realDialog->GetConnectorPage()->GetConnectorList();
            const int16_t row = list.FindRowById("NB-COC");
            ASSERT_GE(row, 0);
            v.select(VerbinderTabView::kConnectorList, row);
            v.select(VerbinderTabView::kBoltList, 0);
            v.ok();
        });
        s.click(K::kCorners[0].button);
        s.ok();
    });
    ASSERT_EQ(ui::IDOK, dialog.DoModal());
    for (char corner : {'l', 'L', 'r', 'R'})
        EXPECT_EQ('B', unit.GetCornerJointKind(corner)) << corner;
    EXPECT_EQ(18.0, unit.GetTopBoardThickness());
    EXPECT_TRUE(unit.HasFrontTraverse());
    EXPECT_FALSE(unit.IsFrontTraverseRotated());
    EXPECT_EQ(40.0, unit.GetFaceFrameWidthTop());
    EXPECT_EQ(43.0, unit.GetHoleRowDistanceBack());
    for (char corner : {'l', 'L', 'r', 'R'}) {
        const FittingRecord* r = Fittings(unit).FindOfKind(kBOXX, FittingList::kAnyId, corner, 0);
        ASSERT_NE(nullptr, r) << corner;
        EXPECT_EQ(TXString("CO-C"), r->GetArticleId()) << corner;
        EXPECT_NE(nullptr, Fittings(unit).FindOfKind(kBOXX, FittingList::kAnyId, corner, 6)) << "its bolt " << corner;
    }
}

TEST_F(ConnectorsTest, PresetsReplaceEveryCarcassRecordAndDocumentDefaultsDisableThePage)
{
    CabinetUnit unit(false);
    unit.SetHasTopBoard(true);
    for (char side : {'l', 'R', 'm'})
        Fittings(unit).Add(CarcassFitting(side, 0, "CO-C"));
    TempFolder folder;
    const fs::path file = folder.path() / "Case.txt";
    ASSERT_FALSE(RunConnectors(unit, nullptr, false, [&](Session& s, ConnectorsPage& page, InsideTestDialog& d) {
        {
            LWFileWriter writer;
            ASSERT_EQ(0, writer.Open(NativePath::FromNative(file.string())));
            page.SetItemDimensionOrDash(K::kCorners[0].editS, 4.5);
            page.WritePreferences(writer);
        }
        EXPECT_NE(std::string::npos, ReadFileBytes(file).find("VerbinderAbsTLSeitenDurch")) << "the distances";
        WriteFileBytes(file, "VerbinderAbsTLSeitenDurch:5.5\r\nVerbinderPosLT:u\r\n");
        LWFileReader reader;
        ASSERT_EQ(0, reader.Open(NativePath::FromNative(file.string())));
        page.ReadPreferences(reader);
        for (char side : {'l', 'R', 'm'})
            EXPECT_EQ(0, Count(unit, side)) << side;
        EXPECT_EQ('u', page.GetFace('l'));
        d.documentDefaults = true;
        page.UpdateControls();
        for (int id : {6859, 9457, 9456, 9466, 7321, 9465, 7320})
            EXPECT_FALSE(s.enabled(id)) << id;
        s.cancel();
    }));
}

}  // namespace

namespace {

// ------------------------------------------------------------------------------------------------
// Connector faces

TEST(ConnectorFacesTest, FacesFollowTheirCornersJoint)
{
    // Joint, face, top corner: the face shown, the face stored without showing.
    const struct {
        char joint, face;
        bool top;
        char shown, stored;
    } cases[] = {
        {'B', 'u', true, 'i', 'i'},  {'B', 'o', true, 'i', 'a'},  {'B', 'o', false, 'i', 'i'},
        {'B', 'u', false, 'i', 'a'}, {'B', 'a', true, 'a', 'a'},  {'B', 'x', false, 'i', 'i'},
        {'S', 'i', true, 'o', 'u'},  {'S', 'a', true, 'o', 'o'},  {'S', 'i', false, 'o', 'o'},
        {'S', 'a', false, 'o', 'u'}, {'S', 'u', true, 'u', 'u'},  {'S', 'x', true, 'o', 'o'},
        {'G', 'a', true, 'i', 'a'},  {'G', 'u', false, 'i', 'u'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.joint) + c.face + (c.top ? " top" : " bottom"));
        EXPECT_EQ(c.shown, ShownConnectorFace(c.joint, c.face));
        EXPECT_EQ(c.stored, StoredConnectorFace(c.joint, c.face, c.top));
    }
}
}  // namespace

namespace {

// Every position over carcasses that lack one board or have a second edge on one side: a corner needs
// both its boards, a middle position two edges of its board.
TEST(ConnectorPositionsTest, EachPositionByTheBoardsAndEdgesItNeeds)
{
    const auto carcass = [](bool top, bool bottom, bool left, bool right, int edges[4]) {
        ConnectorCarcass c;
        c.topClosed = top;
        c.bottom = bottom;
        c.left = left;
        c.right = right;
        c.topEdges = edges[0];
        c.bottomEdges = edges[1];
        c.leftEdges = edges[2];
        c.rightEdges = edges[3];
        return c;
    };
    int single[4] = {1, 1, 1, 1}, doubled[4] = {2, 2, 2, 2}, topOnly[4] = {2, 1, 1, 1}, bottomOnly[4] = {1, 2, 1, 1};
    const struct {
        const char* name;
        ConnectorCarcass c;
        const char* active;  // of "lLrRmsuc"
    } cases[] = {
        {"full, one edge each", carcass(true, true, true, true, single), "lLrR"},
        {"full, two edges each", carcass(true, true, true, true, doubled), "lLrRmsuc"},
        {"two top edges", carcass(true, true, true, true, topOnly), "lLrRu"},
        {"two bottom edges", carcass(true, true, true, true, bottomOnly), "lLrRc"},
        {"open top", carcass(false, true, true, true, doubled), "LRmsc"},
        {"no bottom", carcass(true, false, true, true, doubled), "lrmsu"},
        {"no left side", carcass(true, true, false, true, doubled), "rRsuc"},
        {"no right side", carcass(true, true, true, false, doubled), "lLmuc"},
    };
    for (const auto& c : cases) {
        std::string active;
        for (char position : std::string("lLrRmsucx"))
            if (IsConnectorPositionActive(position, c.c))
                active += position;
        EXPECT_EQ(c.active, active) << c.name;
    }
}

TEST(ConnectorPositionsTest, PositionsFollowTheirBoardsAndTheFirstStretcherClearsTheTopCorners)
{
    ConnectorCarcass open;
    open.topClosed = false;
    EXPECT_FALSE(IsConnectorPositionActive('l', open)) << "no top board, no stretchers";
    EXPECT_FALSE(IsConnectorPositionActive('r', open));
    EXPECT_TRUE(IsConnectorPositionActive('L', open));
    ConnectorCarcass bent;
    bent.leftEdges = 2;
    EXPECT_TRUE(IsConnectorPositionActive('m', bent)) << "two left-side edges of code 3";
    EXPECT_FALSE(IsConnectorPositionActive('s', bent));
    bent.left = false;
    EXPECT_FALSE(IsConnectorPositionActive('m', bent));
    EXPECT_FALSE(IsConnectorPositionActive('x', bent));
    // Old, new and the other stretcher's state.
    const struct {
        int oldState, newState, other;
        bool clears;
    } toggles[] = {{0, 1, 0, true}, {2, 0, 0, true}, {1, 2, 0, false}, {0, 1, 1, false}, {1, 0, 2, false}};
    for (const auto& t : toggles)
        EXPECT_EQ(t.clears, StretcherToggleClearsTopCorners(t.oldState, t.newState, t.other))
            << t.oldState << t.newState << t.other;
    // A 19 board over a 16 side: 'B' houses in the side and enters the board, 'S' the other way round.
    const struct {
        char joint;
        double housing, entry, distance;
    } joints[] = {{'B', 16, 19, 8}, {'S', 19, 16, 9.5}, {'G', -19, -16, 9.5}};
    for (const auto& j : joints) {
        EXPECT_EQ(j.housing, ConnectorHousingThickness(j.joint, 19, 16)) << j.joint;
        EXPECT_EQ(j.entry, ConnectorEntryThickness(j.joint, 19, 16)) << j.joint;
        if (j.joint != 'G') {
            EXPECT_EQ(j.distance, DefaultCornerDistance(j.joint, 19, 16)) << j.joint;
        }
    }
}
}  // namespace

namespace {

TEST_F(InsidePagesTest, ConnectorValuesGoThroughAPresetAndBackIntoAUnit)
{
    CabinetUnit unit(false);
    unit.SetConnectorDistanceTopLeft(8);
    unit.SetConnectorDistanceBottomRightSideThrough(9.5);
    unit.SetConnectorDistanceTopRightMitre(7);
    unit.SetConnectorDistanceBottomIntra(12);
    unit.GetInteriorModel()->GetRecord()->SetConnectorPositionRT('o');
    ConnectorValues values;
    values.LoadFromUnit(unit);
    const fs::path file = fTemplates.path() / "Case.txt";
    {
        LWFileWriter writer;
        ASSERT_EQ(0, writer.Open(NativePath::FromNative(file.string())));
        values.Write(writer);
    }
    LWFileReader reader;
    ASSERT_EQ(0, reader.Open(NativePath::FromNative(file.string())));
    ConnectorValues read;
    read.Read(reader);
    CabinetUnit other(false);
    read.StoreToUnit(other);
    EXPECT_EQ(8.0, other.GetConnectorDistanceTopLeft());
    EXPECT_EQ(9.5, other.GetConnectorDistanceBottomRightSideThrough());
    EXPECT_EQ(7.0, other.GetConnectorDistanceTopRightMitre());
    EXPECT_EQ(12.0, other.GetConnectorDistanceBottomIntra());
    EXPECT_EQ('o', other.GetInteriorModel()->GetRecord()->GetConnectorPositionRT());
    // Keys the preset lacks keep the values.
    WriteFileBytes(file, "VerbinderAbstandTL:5\r\n");
    LWFileReader partial;
    ASSERT_EQ(0, partial.Open(NativePath::FromNative(file.string())));
    read.Read(partial);
    EXPECT_EQ(5.0, read.board[0]);
    EXPECT_EQ(12.0, read.intermediate[3]);
    EXPECT_EQ('o', read.faces[1]);
}

// Each of the sixteen distances with a value of its own, through a preset into another unit: none is
// lost or taken for another.
TEST_F(InsidePagesTest, EveryConnectorDistanceKeepsItsOwnValueThroughAPreset)
{
#define LW_DISTANCE(name)                                                                                      \
    {#name, [](CabinetUnit& u, double v) { u.SetConnectorDistance##name(v); },                                 \
     [](CabinetUnit& u) { return u.GetConnectorDistance##name(); }}
    const struct {
        const char* name;
        void (*set)(CabinetUnit&, double);
        double (*get)(CabinetUnit&);
    } distances[] = {
        LW_DISTANCE(TopLeft),           LW_DISTANCE(BottomLeft),           LW_DISTANCE(TopRight),
        LW_DISTANCE(BottomRight),       LW_DISTANCE(TopLeftSideThrough),   LW_DISTANCE(BottomLeftSideThrough),
        LW_DISTANCE(TopRightSideThrough), LW_DISTANCE(BottomRightSideThrough), LW_DISTANCE(TopLeftMitre),
        LW_DISTANCE(BottomLeftMitre),   LW_DISTANCE(TopRightMitre),        LW_DISTANCE(BottomRightMitre),
        LW_DISTANCE(LeftIntra),         LW_DISTANCE(RightIntra),           LW_DISTANCE(TopIntra),
        LW_DISTANCE(BottomIntra),
    };
#undef LW_DISTANCE
    CabinetUnit unit(false);
    for (size_t i = 0; i < std::size(distances); ++i)
        distances[i].set(unit, 1.5 + double(i));
    ConnectorValues values;
    values.LoadFromUnit(unit);
    const fs::path file = fTemplates.path() / "All.txt";
    {
        LWFileWriter writer;
        ASSERT_EQ(0, writer.Open(NativePath::FromNative(file.string())));
        values.Write(writer);
    }
    LWFileReader reader;
    ASSERT_EQ(0, reader.Open(NativePath::FromNative(file.string())));
    ConnectorValues read;
    read.Read(reader);
    CabinetUnit other(false);
    read.StoreToUnit(other);
    for (size_t i = 0; i < std::size(distances); ++i)
        EXPECT_EQ(1.5 + double(i), distances[i].get(other)) << distances[i].name;
}

// Every control of the connectors page explains itself in the help line, each kind of control with its
// own text: the position buttons, the labels of what is assigned, the copy buttons, the distances and
// the face pictures.
TEST_F(ConnectorsTest, EachControlShowsTheHelpTextOfItsKind)
{
    constexpr int kHelpLine = 8999;
    const char* const button = "Click to select connectors for the case.";
    const char* const label = "Shows the currently assigned connectors and bolts.";
    const char* const copy = "Click to copy the last used settings to this position.";
    const char* const distance = "Specifies the fitting distance from surface.";
    const char* const face = "Click here to change the fitting position.";
    const struct {
        std::vector<int> controls;
        const char* help;
    } kinds[] = {
        {{6859, 6858, 6857, 6861, 6862, 6863, 6860, 6856}, button},
        {{10877, 10875, 10881, 10879, 10876, 10880, 10882, 10874}, label},
        {{7321, 7324, 7334, 7336, 7322, 7325, 7335, 7337, 7320, 7333, 7330, 7339}, copy},
        {{9457, 9462, 9455, 9459, 9456, 9460, 9454, 9458, 9466, 9469, 9464, 9467}, distance},
        {{7915, 7916, 7919, 7920, 7926, 7927, 7922, 7923, 7917, 7924, 7928, 7913}, face},
    };
    // Corners of each joint kind, each showing the copy button and the distance of its kind.
    for (const char* corners : {"BBBB", "SSSS", "GGGG"}) {
        SCOPED_TRACE(corners);
        CabinetUnit unit(false);
        SetCorners(unit, corners);
        ASSERT_FALSE(RunConnectors(unit, nullptr, false, [&](Session& s, ConnectorsPage&, InsideTestDialog& d) {
            d.SetHelpTextItem(kHelpLine, -1);
            std::string shown;  // per kind, how many of its controls the page shows
            for (const auto& kind : kinds) {
                int hovered = 0;
                for (int id : kind.controls) {
                    if (!s.visible(id))
                        continue;
                    ++hovered;
                    s.hover(id);
                    EXPECT_EQ(kind.help, s.text(kHelpLine).bytes()) << id;
                }
                shown += std::to_string(hovered) + " ";
            }
            EXPECT_EQ(shown, "4 4 4 4 8 ");
            s.cancel();
        }));
    }
}
}  // namespace
