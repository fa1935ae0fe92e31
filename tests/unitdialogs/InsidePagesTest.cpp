// The interior dialog's pages, each in a tabbed test dialog that answers the pages' questions as the
// interior dialog does: stored only by OK, presets read and written through the pages.

#include <gtest/gtest.h>

#include "InsidePagesTestFixture.h"

namespace {

using namespace inside_pages_test_shared;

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

}  // namespace
