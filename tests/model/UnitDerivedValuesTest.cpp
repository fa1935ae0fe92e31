/*
 * Checks the values a CabinetUnit works out from its stored settings: thickness and presence of
 * parts by kind number, corner joints, insets, traverse depths, inner heights and the size of the
 * outline. Many settings live in the records of the sub-models (back, interior, fillings, top) or
 * in the front tree, so several tests write through the unit and read the record, or the other way
 * round. Part kinds are numbers and corners are single letters, where upper and lower case differ.
 * Tests that run a table of cases mostly build a fresh unit for each case, so that no setting
 * carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <utility>
#include <vector>

#include "UnitFixture.h"
#include "model/unit/BackModel.h"
#include "model/unit/InteriorModel.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CarcassRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FillingsModel.h"
#include "model/unit/TopModel.h"
#include "fronts/division/FrontNode.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/FittingList.h"

namespace {

using UnitDerivedValuesTest = UnitFixture;

// Kinds 0, 31, 32 and 1 are the left side, right side, top and bottom board. Their four
// thicknesses differ, so a mix-up of two boards shows.
TEST_F(UnitDerivedValuesTest, PartThicknessesByKind)
{
    CabinetUnit unit;
    unit.SetLeftSideThickness(16);
    unit.SetRightSideThickness(18);
    unit.SetTopBoardThickness(22);
    unit.SetBottomBoardThickness(25);
    unit.SetHasLeftSide(true);
    struct Case {
        int16_t kind;
        double thickness;
    };
    // Apart from the four boards, the kinds listed here answer the bottom board's 25, even the
    // made-up kind 500. Kind 54 is the exception and answers 0.
    for (const Case& c : {Case{0, 16}, Case{31, 18}, Case{32, 22}, Case{1, 25}, Case{4, 25}, Case{12, 25},
                          Case{21, 25}, Case{59, 25}, Case{60, 25}, Case{61, 25}, Case{72, 25}, Case{73, 25},
                          Case{500, 25}, Case{54, 0}})
        EXPECT_EQ(c.thickness, unit.GetPartThickness(c.kind)) << c.kind;
    EXPECT_TRUE(unit.HasPartOfKind(0));
    // Having a thickness does not mean having the part: kind 4 answers 25 above and is still
    // absent here.
    for (int16_t kind : {4, 12, 21, 72, 73, 54})
        EXPECT_FALSE(unit.HasPartOfKind(kind)) << kind;

    // The back kinds ask the back model, and only while the unit has a back.
    unit.SetHasBack(true);
    unit.GetBackModel()->GetRecord()->SetKind(1);
    unit.GetBackModel()->GetRecord()->SetHasTopNailer(true);
    EXPECT_TRUE(unit.HasPartOfKind(8));
    EXPECT_TRUE(unit.HasPartOfKind(27));
    EXPECT_FALSE(unit.HasPartOfKind(28)) << "no finished back";
    EXPECT_FALSE(unit.HasPartOfKind(42)) << "no bottom nailer";
    unit.SetHasBack(false);
    // The record still holds kind 1 and the top nailer. Switching the back off hides both parts
    // without clearing those settings.
    EXPECT_FALSE(unit.HasPartOfKind(8));
    EXPECT_FALSE(unit.HasPartOfKind(27));

    unit.SetPartThickness(0, 19);
    // Writing to a kind that only borrows the bottom board's thickness must change nothing. If 99
    // got through for 72 or 4, the bottom board itself would be altered and the last check would
    // no longer read 25.
    unit.SetPartThickness(72, 99);
    unit.SetPartThickness(4, 99);
    EXPECT_EQ(19, unit.GetLeftSideThickness());
    EXPECT_EQ(25, unit.GetPartThickness(72));
}

TEST_F(UnitDerivedValuesTest, EverySubModelKindKeepsItsThicknessInItsOwnField)
{
    CabinetUnit unit;
    // The four records are bound once, before anything is written, and read after all the writes.
    // The setters must therefore change these same records in place.
    const InteriorRecord& interior = *unit.GetInteriorModel()->GetRecord();
    const BackRecord& back = *unit.GetBackModel()->GetRecord();
    const FillingsRecord& fillings = *unit.GetFillingsModel()->GetRecord();
    const TopRecord& top = *unit.GetTopModel()->GetRecord();
    struct Case {
        int16_t kind;
        double (*field)(const InteriorRecord&, const BackRecord&, const FillingsRecord&, const TopRecord&);
    };
    // Each row ties a kind number to the one field that must hold its thickness. The lambdas
    // capture nothing, so they convert to plain function pointers, and each names only the record
    // it reads.
    const Case cases[] = {
        {6, [](auto&, auto&, auto&, const TopRecord& t) { return t.GetTopCoverThickness(); }},
        {29, [](auto&, auto&, auto&, const TopRecord& t) { return t.GetBottomCoverThickness(); }},
        {8, [](auto&, const BackRecord& b, auto&, auto&) { return b.GetBackThickness(); }},
        {27, [](auto&, const BackRecord& b, auto&, auto&) { return b.GetTopNailerThickness(); }},
        {28, [](auto&, const BackRecord& b, auto&, auto&) { return b.GetFinishedBackThickness(); }},
        {42, [](auto&, const BackRecord& b, auto&, auto&) { return b.GetBottomNailerThickness(); }},
        {9, [](auto&, auto&, const FillingsRecord& f, auto&) { return f.GetBlendenstaerkeL(); }},
        {34, [](auto&, auto&, const FillingsRecord& f, auto&) { return f.GetBlendenstaerkeR(); }},
        {35, [](auto&, auto&, const FillingsRecord& f, auto&) { return f.GetBlendenstaerkeT(); }},
        {10, [](auto&, auto&, const FillingsRecord& f, auto&) { return f.GetDSstaerkeL(); }},
        {36, [](auto&, auto&, const FillingsRecord& f, auto&) { return f.GetDSstaerkeR(); }},
        {48, [](auto&, auto&, const FillingsRecord& f, auto&) { return f.GetKranzBlendestaerkeL(); }},
        {49, [](auto&, auto&, const FillingsRecord& f, auto&) { return f.GetKranzBlendestaerkeR(); }},
        {50, [](auto&, auto&, const FillingsRecord& f, auto&) { return f.GetKranzBlendestaerkeH(); }},
        {51, [](auto&, auto&, const FillingsRecord& f, auto&) { return f.GetBlendenLeistestaerkeL(); }},
        {52, [](auto&, auto&, const FillingsRecord& f, auto&) { return f.GetBlendenLeistestaerkeR(); }},
        {53, [](auto&, auto&, const FillingsRecord& f, auto&) { return f.GetBlendenLeistestaerkeT(); }},
        {26, [](const InteriorRecord& i, auto&, auto&, auto&) { return i.GetFrontTraverseThickness(); }},
        {41, [](const InteriorRecord& i, auto&, auto&, auto&) { return i.GetBackTraverseThickness(); }},
        {43, [](const InteriorRecord& i, auto&, auto&, auto&) { return i.GetFaceFrameThicknessH(); }},
        {56, [](const InteriorRecord& i, auto&, auto&, auto&) { return i.GetFaceFrameThicknessV(); }},
        {57, [](const InteriorRecord& i, auto&, auto&, auto&) { return i.GetFrontFrameThicknessH(); }},
        {58, [](const InteriorRecord& i, auto&, auto&, auto&) { return i.GetFrontFrameThicknessV(); }},
    };
    // Each kind a value of its own, so that a kind written into another's field shows.
    for (const Case& c : cases)
        unit.SetPartThickness(c.kind, 100 + c.kind);
    // Checking starts only after every kind has been written. If kind 36 were stored in the field
    // of kind 10, that field would hold 136 instead of 110, which a write and read of one kind at
    // a time would not reveal.
    for (const Case& c : cases) {
        EXPECT_EQ(100 + c.kind, unit.GetPartThickness(c.kind)) << c.kind;
        // Reading the field directly catches a setter and getter that agree with each other but
        // use the wrong field.
        EXPECT_EQ(100 + c.kind, c.field(interior, back, fillings, top)) << c.kind;
    }
    // Kinds without a part of their own take the bottom board's thickness and keep no value.
    for (int16_t kind : {4, 12, 21, 59, 60, 61, 72}) {
        unit.SetPartThickness(kind, 7);
        EXPECT_EQ(unit.GetBottomBoardThickness(), unit.GetPartThickness(kind)) << kind;
    }
}

TEST_F(UnitDerivedValuesTest, FrontKindsAskTheFrontTree)
{
    CabinetUnit unit;
    unit.SetHasFrontDivision(false);
    // Without a front division there is no tree to ask, so the thickness is 0 and no carcass is
    // requested.
    EXPECT_EQ(0, unit.GetFrontPartThickness(17));
    EXPECT_FALSE(unit.FrontTreeAsksForCarcass());
    unit.SetHasFrontDivision(true);
    // Visiting the nodes makes the tree. The callback does nothing, as only the root it leaves
    // behind is wanted.
    unit.ForEachFrontNode([](FrontNode*, void*) { return 0; }, nullptr, false);
    FrontNode* root = unit.GetFrontNode();
    ASSERT_NE(nullptr, root);
    // The drawer box sides' thickness (kind 17) lives in the tree: typed, kept and answered.
    unit.SetPartThickness(17, 22);
    // The same 22 must come back by three routes: the root node, the general query by part kind
    // and the front query.
    EXPECT_EQ(22, root->GetSZValue(3));
    EXPECT_EQ(22, unit.GetPartThickness(17));
    EXPECT_EQ(22, unit.GetFrontPartThickness(17));
    // The write goes the other way round here, through the front setter, and the general query
    // must follow.
    unit.SetFrontPartThickness(17, 25);
    EXPECT_EQ(25, unit.GetPartThickness(17));

    // A node that asks for notches of the sides needs the front carcass of a rectangular unit.
    Extended2DPoly outline;
    outline.SetRectangle(600, 560, 0);
    // Without a plinth its notches cannot call for a front carcass, so the change from false to
    // true below comes from the front node alone.
    unit.SetHasPlinth(false);
    EXPECT_FALSE(unit.FrontTreeAsksForCarcass());
    EXPECT_FALSE(unit.NeedsFrontCarcass(&outline));
    root->SetAKV(40);
    EXPECT_TRUE(unit.FrontTreeAsksForCarcass());
    EXPECT_TRUE(unit.NeedsFrontCarcass(&outline));
}

// 'L' stands for the bottom left corner and 'l' for the top left one. The first is given a joint
// where the board runs through ('B'), the second a mitre ('G').
TEST_F(UnitDerivedValuesTest, CornersAnswerByJointKind)
{
    CabinetUnit unit;
    unit.SetCornerKindBottomLeft('B');
    unit.SetCornerKindTopLeft('G');
    unit.SetConnectorDistanceBottomLeft(9);
    unit.SetConnectorDistanceBottomLeftMitre(6);
    unit.SetConnectorDistanceBottomLeftSideThrough(11);
    unit.SetShelfOverhangLeftBottom(4);
    unit.SetShelfOverhangLeftTop(5);
    EXPECT_EQ('G', unit.GetCornerJointKind('x'));
    // The joint letter picks one of three stored distances for the same corner: 9 for 'B', 6 for
    // the mitre and 11 for 'S'. The letter 'm' is treated as a mitre too, and the unknown corner
    // 'x' has distance 0.
    EXPECT_EQ(9, unit.GetCornerConnectorDistance('L', 'B'));
    EXPECT_EQ(6, unit.GetCornerConnectorDistance('L', 'G'));
    EXPECT_EQ(6, unit.GetCornerConnectorDistance('L', 'm'));
    EXPECT_EQ(11, unit.GetCornerConnectorDistance('L', 'S'));
    EXPECT_EQ(0, unit.GetCornerConnectorDistance('x', 'B'));
    // The top left corner has an overhang of 5 stored, but its mitre makes the answer 0, while the
    // bottom left corner gives its 4.
    EXPECT_EQ(4, unit.GetCornerShelfOverhang('L'));
    EXPECT_EQ(0, unit.GetCornerShelfOverhang('l')) << "only a corner where the board runs through";
    unit.SetConnectorDistanceLeftIntra(3);
    EXPECT_EQ(3, unit.GetCornerConnectorDistance('m', 'G')) << "a piece letter's own mitre distance";
    EXPECT_EQ(0, unit.GetCornerConnectorDistance('m', 'B'));
    // The mitre's cut from the outer corner to where the inner faces meet.
    unit.SetBottomBoardThickness(19);
    unit.SetLeftSideThickness(19);
    EXPECT_NEAR(45, unit.GetCornerMitreAngle('L'), 1e-9);
    // With unequal boards the cut leaves 45 degrees: a side of 19 on a bottom of 25 gives atan(19
    // / 25), about 37.2 degrees.
    unit.SetBottomBoardThickness(25);
    EXPECT_NEAR(std::atan2(19, 25) * 180 / 3.14159265358979323846, unit.GetCornerMitreAngle('L'), 1e-9);
    EXPECT_NEAR(60, unit.GetCornerMitreAngle('m', 120), 1e-9) << "a piece's mitre bisects its corner";
    EXPECT_EQ(0, unit.GetCornerMitreAngle('L', 0)) << "no corner angle, never NaN";

    Extended2DPoly outline;
    outline.SetRectangle(600, 560, 1);
    EXPECT_FALSE(unit.HasRectangularCorners(&outline)) << "a mitred corner";
    // The bottom left corner is 'B' already, so these three calls make all four corners alike and
    // remove the only mitre.
    unit.SetCornerKindTopLeft('B');
    unit.SetCornerKindTopRight('B');
    unit.SetCornerKindBottomRight('B');
    EXPECT_TRUE(unit.HasRectangularCorners(&outline));
    // Without an outline the answer is false, even though all the joints would qualify.
    EXPECT_FALSE(unit.HasRectangularCorners(nullptr));
    EXPECT_TRUE(unit.AllCornersOfKind('B'));
    unit.SetCornerKindTopRight('S');
    EXPECT_FALSE(unit.AllCornersOfKind('B'));
    // The 'S' at the top right stays stored. Taking the right side away drops that corner from the
    // comparison, which leaves only corners of kind 'B'.
    unit.SetHasRightSide(false);
    EXPECT_TRUE(unit.AllCornersOfKind('B')) << "a corner without its side does not count";
}

TEST_F(UnitDerivedValuesTest, CornerFittingSidesAllKindsAndTheFrontCarcass)
{
    CabinetUnit unit;
    InteriorRecord* interior = unit.GetInteriorModel()->GetRecord();
    // A different letter for each corner shows which field each corner code reads.
    interior->SetConnectorPositionLB('a');
    interior->SetConnectorPositionLT('b');
    interior->SetConnectorPositionRB('c');
    interior->SetConnectorPositionRT('d');
    // Several codes can lead to one corner: 'L' and 'n' both read the bottom left position. A code
    // that belongs to no corner, here 'x', comes back unchanged.
    for (const auto& [corner, side] : {std::pair{'L', 'a'}, {'n', 'a'}, {'t', 'b'}, {'o', 'c'}, {'r', 'd'}, {'x', 'x'}})
        EXPECT_EQ(side, unit.GetCornerFittingSide(corner)) << corner;

    // The sides and boards are switched on explicitly because a corner whose side is absent is
    // left out of the comparison of joints.
    unit.SetHasLeftSide(true);
    unit.SetHasRightSide(true);
    unit.SetHasTopBoard(true);
    unit.SetHasBottomBoard(true);
    unit.SetAllCornerKinds('B');
    EXPECT_TRUE(unit.AllCornersOfKind('B'));

    Extended2DPoly outline;
    outline.SetRectangle(600, 560, 1);
    unit.SetHasPlinth(true);
    EXPECT_FALSE(unit.NeedsFrontCarcass(&outline)) << "a plinth without notches";
    // For a rectangular outline the plinth calls for a front carcass only when three things hold
    // together: the plinth exists, it has a notch and the corners are not mitred. The steps below
    // take them away one at a time.
    unit.SetPlinthNotchBack(40);
    EXPECT_TRUE(unit.NeedsFrontCarcass(&outline));
    // The notch of 40 stays stored, and must be ignored as long as the plinth is off.
    unit.SetHasPlinth(false);
    EXPECT_FALSE(unit.NeedsFrontCarcass(&outline)) << "the notches of an absent plinth";
    unit.SetHasPlinth(true);
    unit.SetAllCornerKinds('G');
    EXPECT_FALSE(unit.NeedsFrontCarcass(&outline)) << "mitred corners";
}

TEST_F(UnitDerivedValuesTest, InteriorDepthsTakeTheBackAllowanceWhereTheBackIsNotLetIn)
{
    struct Case {
        bool back;
        int16_t kind;
        bool inTop, inBottom;
        bool frontAllowance, backAllowance;
    } cases[] = {
        {false, 2, false, false, false, false},
        {true, 2, false, false, true, true},
        {true, 3, true, false, false, true},
        {true, 7, false, true, true, false},
        {true, 1, false, false, false, false},
        {true, 4, false, false, false, false},
        {true, 6, false, false, false, false},
    };
    // Letting the back into the top board removes the allowance from the front traverse, and
    // letting it into the bottom board removes it from the back traverse. So kind 3, let into the
    // top, leaves the front depth at 80 and adds to the back depth of 60, while kind 7, let into
    // the bottom, does the reverse. Kinds 1, 4 and 6 add nothing to either.
    for (const Case& c : cases) {
        CabinetUnit unit;
        unit.SetFrontTraverseDepth(80);
        unit.SetBackTraverseDepth(60);
        unit.SetHasBack(c.back);
        unit.SetBackKind(c.kind);
        unit.SetBackInTopBoard(c.inTop);
        unit.SetBackInBottomBoard(c.inBottom);
        unit.SetBackSetback(20);
        unit.SetBackWidth(5);
        const double allowance = unit.GetBackDepthAllowance();
        // Where an allowance is expected it must be above zero. With an allowance of 0 the sums
        // below would hold whether or not it was added.
        if (c.frontAllowance || c.backAllowance) {
            ASSERT_GT(allowance, 0) << c.kind;
        }
        EXPECT_EQ(80 + (c.frontAllowance ? allowance : 0), unit.GetInteriorFrontDepth()) << c.kind;
        EXPECT_EQ(60 + (c.backAllowance ? allowance : 0), unit.GetInteriorBackDepth()) << c.kind;
        // The boards' distances from the back, to the back's far face where it stands apart from them.
        EXPECT_EQ(unit.GetTopDistanceBack() + (c.frontAllowance ? allowance : 0), unit.GetTopDistanceBackTotal())
            << c.kind;
        EXPECT_EQ(unit.GetBottomDistanceBack() + (c.backAllowance ? allowance : 0), unit.GetBottomDistanceBackTotal())
            << c.kind;
    }
}

// The outline's kind selects the pair of dimensions it shows: kind 0 takes width and depth, kind 1
// width and height, kind 2 depth and height. GetDepth of the outline is its second extent, so for
// kinds 1 and 2 it gives the carcass height of 720.
TEST_F(UnitDerivedValuesTest, TheOutlineTakesTheCarcassDimensionsByItsKind)
{
    struct Case {
        int32_t kind;
        double x, y;
    } cases[] = {{0, 600, 560}, {1, 600, 720}, {2, 560, 720}};
    for (const Case& c : cases) {
        CabinetUnit unit;
        unit.SetWidth(600);
        unit.SetHeight(720);
        unit.SetDepth(560);
        Extended2DPoly outline;
        // The starting size of 100 by 100 matches no carcass dimension, so the expected sizes can
        // only come from the unit.
        outline.SetRectangle(100, 100, c.kind);
        unit.SetOutlineFromCarcass(outline);
        EXPECT_EQ(c.x, outline.GetWidth()) << c.kind;
        EXPECT_EQ(c.y, outline.GetDepth()) << c.kind;
        // The unit's saved outline must take the same size as the one passed in.
        const Extended2DPoly* saved = unit.GetSavedOutline();
        EXPECT_EQ(c.x, saved->GetWidth()) << c.kind;
        EXPECT_EQ(c.y, saved->GetDepth()) << c.kind;
        // For kind 2 the outline is 560 wide, and that must not flow back into the carcass width.
        EXPECT_EQ(600, unit.GetWidth());
    }
}

TEST_F(UnitDerivedValuesTest, InsetsOfPolygonKindOneAreSummed)
{
    CabinetUnit unit;
    unit.SetHasTopBoard(true);
    unit.SetCornerKindTopLeft('B');
    unit.SetCornerKindTopRight('B');
    unit.SetShelfOverhangLeftTop(20);
    unit.SetShelfOverhangRightTop(30);
    double height = 0, width = 0, depth = 0;
    unit.GetInsetTotals(height, width, depth);
    // Both top corners let the board run through, so their overhangs add up: 20 + 30 = 50.
    EXPECT_EQ(50, width);
    EXPECT_EQ(20, unit.GetLeftInset());
    // The overhang of 30 stays stored on the right; only the joint changes.
    unit.SetCornerKindTopRight('S');
    EXPECT_EQ(0, unit.GetRightInset()) << "the overhang counts only where the board runs through";
}

TEST_F(UnitDerivedValuesTest, TheCarcassGivesWayToTheScribesDoublePanelsAndFaceFrame)
{
    struct Insets {
        double top, bottom, left, right, front, back;
    };
    struct Case {
        const char* label;
        void (*setUp)(FillingsRecord&, InteriorRecord&);
        Insets insets;
    };
    // A scribe at position 1 takes its full width (40). At position 2 its overlap is taken off, so
    // 40 - 15 = 25 on the left and 50 - 20 = 30 at the top. At position 3 the left scribe's width
    // plays no part and the double panel's 19 counts.
    const Case cases[] = {
        {"nothing", [](FillingsRecord&, InteriorRecord&) {}, {0, 0, 0, 0, 0, 0}},
        {"left scribe flush with the carcass",
         [](FillingsRecord& f, InteriorRecord&) { f.SetPosLeft(1); f.SetBreiteLinks(40); f.SetUeberschlagLinks(15); },
         {0, 0, 40, 0, 0, 0}},
        {"left scribe flush with the doors, over the carcass by 15",
         [](FillingsRecord& f, InteriorRecord&) { f.SetPosLeft(2); f.SetBreiteLinks(40); f.SetUeberschlagLinks(15); },
         {0, 0, 25, 0, 0, 0}},
        {"right scribe flush with the doors",
         [](FillingsRecord& f, InteriorRecord&) { f.SetPosRight(2); f.SetBreiteRechts(40); },
         {0, 0, 0, 40, 0, 0}},
        {"left double panel only",
         [](FillingsRecord& f, InteriorRecord&) { f.SetPosLeft(3); f.SetDoppelseiteLinks(1); f.SetDSstaerkeL(19); },
         {0, 0, 19, 0, 0, 0}},
        {"right double panel standing out at front and back",
         [](FillingsRecord& f, InteriorRecord&) {
             f.SetDoppelseiteRechts(1);
             f.SetDSstaerkeR(22);
             // The panel's thickness goes to the right inset, and what it stands out goes to the
             // front and back insets.
             f.SetDRUeberstandVorne(10);
             f.SetDRUeberstandHinten(5);
         },
         {0, 0, 0, 22, 10, 5}},
        {"right scribe beside a thicker double panel",
         [](FillingsRecord& f, InteriorRecord&) {
             f.SetPosRight(1);
             f.SetBreiteRechts(12);
             f.SetDoppelseiteRechts(1);
             // Scribe and panel lie side by side, so the larger one counts: 19, not 12 + 19 = 31.
             f.SetDSstaerkeR(19);
         },
         {0, 0, 0, 19, 0, 0}},
        {"top scribe flush with the carcass",
         [](FillingsRecord& f, InteriorRecord&) { f.SetPosition(1); f.SetBreiteOben(50); f.SetUeberschlagOben(20); },
         {50, 0, 0, 0, 0, 0}},
        {"top scribe flush with the doors",
         [](FillingsRecord& f, InteriorRecord&) { f.SetPosition(2); f.SetBreiteOben(50); f.SetUeberschlagOben(20); },
         {30, 0, 0, 0, 0, 0}},
        {"face frame over the carcass",
         [](FillingsRecord&, InteriorRecord& i) {
             i.SetFaceFrameKind('F');
             i.SetFaceFrameDistanceTop(5);
             i.SetFaceFrameDistanceBottom(6);
             i.SetFaceFrameDistanceLeft(7);
             i.SetFaceFrameDistanceRight(8);
             // The two frame thicknesses of 19 and 22 give a front inset of 22, not their sum.
             i.SetFaceFrameThicknessV(19);
             i.SetFaceFrameThicknessH(22);
         },
         {5, 6, 7, 8, 22, 0}},
        {"face frame without its left stile",
         [](FillingsRecord&, InteriorRecord& i) {
             i.SetFaceFrameKind('F');
             i.SetFaceFrameDistanceLeft(7);
             // Without the left stile its distance of 7 no longer counts, but the frame still
             // takes its thickness of 19 at the front.
             i.SetHasFaceFrameLeft(false);
             i.SetFaceFrameThicknessV(19);
         },
         {0, 0, 0, 0, 19, 0}},
        {"face frame values without a face frame",
         [](FillingsRecord&, InteriorRecord& i) { i.SetFaceFrameDistanceLeft(7); i.SetFaceFrameThicknessV(19); },
         {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        CabinetUnit unit;
        // Everything else that might add an inset is switched off first, so that the expected
        // numbers come from the case alone. The case's own settings must follow these lines,
        // because some cases set the face frame thickness that is zeroed here.
        unit.SetPolygonKind(0);
        unit.SetHasTopBoard(false);
        unit.SetHasBottomBoard(false);
        unit.SetHasPlinth(false);
        unit.SetHasBack(false);
        unit.SetHasFrontDivision(false);
        unit.GetTopModel()->GetRecord()->SetHasBottomCover(false);
        unit.GetInteriorModel()->GetRecord()->SetFaceFrameThicknessV(0);
        c.setUp(*unit.GetFillingsModel()->GetRecord(), *unit.GetInteriorModel()->GetRecord());
        ASSERT_FALSE(unit.HasCover()) << c.label;
        EXPECT_EQ(c.insets.top, unit.GetTopInset(nullptr)) << c.label;
        EXPECT_EQ(c.insets.bottom, unit.GetBottomInset()) << c.label;
        EXPECT_EQ(c.insets.left, unit.GetLeftInset()) << c.label;
        EXPECT_EQ(c.insets.right, unit.GetRightInset()) << c.label;
        EXPECT_EQ(c.insets.front, unit.GetFrontInset()) << c.label;
        EXPECT_EQ(c.insets.back, unit.GetBackInset(false)) << c.label;
        // A front view takes no single insets, only their sums.
        unit.SetPolygonKind(1);
        // The same unit is asked again with only the polygon kind changed. For the right double
        // panel the totals are 22 in width and 10 + 5 = 15 in depth; for the full face frame they
        // are 5 + 6 = 11 in height and 7 + 8 = 15 in width.
        double height = 0, width = 0, depth = 0;
        unit.GetInsetTotals(height, width, depth);
        EXPECT_EQ(0, unit.GetLeftInset() + unit.GetRightInset() + unit.GetTopInset(nullptr) + unit.GetFrontInset())
            << c.label;
        EXPECT_EQ(c.insets.top + c.insets.bottom, height) << c.label;
        EXPECT_EQ(c.insets.left + c.insets.right, width) << c.label;
        EXPECT_EQ(c.insets.front + c.insets.back, depth) << c.label;
    }
}

// The material pages and the "used parts" filter ask which scribe parts a unit has: a side scribe at
// position 3 is the double panel alone, so the scribe kind is not used.
TEST_F(UnitDerivedValuesTest, TheScribeKindsFollowTheirSwitches)
{
    // Every case is checked against this whole list, so a switch that turned on a second kind
    // would fail as well.
    const int16_t kinds[] = {9, 10, 34, 35, 36, 48, 49, 50, 51, 52, 53};
    struct Case {
        const char* label;
        void (*setUp)(FillingsRecord&);
        std::vector<int16_t> used;
    };
    const Case cases[] = {
        {"nothing", [](FillingsRecord&) {}, {}},
        {"left scribe 1", [](FillingsRecord& f) { f.SetPosLeft(1); }, {9}},
        {"left scribe 2", [](FillingsRecord& f) { f.SetPosLeft(2); }, {9}},
        {"left position 3", [](FillingsRecord& f) { f.SetPosLeft(3); }, {}},
        {"right scribe 1", [](FillingsRecord& f) { f.SetPosRight(1); }, {34}},
        {"right scribe 2", [](FillingsRecord& f) { f.SetPosRight(2); }, {34}},
        {"right position 3", [](FillingsRecord& f) { f.SetPosRight(3); }, {}},
        {"top scribe", [](FillingsRecord& f) { f.SetPosition(2); }, {35}},
        {"double panels",
         [](FillingsRecord& f) {
             f.SetDoppelseiteLinks(1);
             f.SetDoppelseiteRechts(1);
         },
         {10, 36}},
        {"cornice boards",
         [](FillingsRecord& f) {
             f.SetHasLeftKranz(1);
             f.SetHasRightKranz(1);
             f.SetHasBackKranz(1);
         },
         {48, 49, 50}},
        {"scribe strips", [](FillingsRecord& f) { f.SetBlendenLeisteL(1); f.SetBlendenLeisteR(1); f.SetBlendenLeisteT(1); },
         {51, 52, 53}},
        {"cornice strips",
         [](FillingsRecord& f) {
             // The cornice strips share kinds 51 to 53 with the scribe strips above, so either set
             // of switches makes those kinds present.
             f.SetKranzBlendenLeisteL(1);
             f.SetKranzBlendenLeisteR(1);
             f.SetKranzBlendenLeisteH(1);
         },
         {51, 52, 53}},
    };
    for (const Case& c : cases) {
        CabinetUnit unit;
        c.setUp(*unit.GetFillingsModel()->GetRecord());
        for (const int16_t kind : kinds) {
            const bool used = std::find(c.used.begin(), c.used.end(), kind) != c.used.end();
            EXPECT_EQ(used, unit.HasPartOfKind(kind)) << c.label << ", kind " << kind;
        }
    }
}

// 'l' is the top left corner and 'R' the bottom right one; each gets its own mitre distance and
// connector direction, so the two cannot be confused.
TEST_F(UnitDerivedValuesTest, SettingAllCornersKeepsMitreDistancesForMitresOnlyAndDirectsTheConnectors)
{
    for (const char kind : {'G', 'B', 'S'}) {
        CabinetUnit unit;
        unit.SetConnectorDistanceTopLeftMitre(30);
        unit.SetConnectorDistanceBottomRightMitre(40);
        unit.GetInteriorModel()->GetRecord()->SetConnectorPositionLT('i');
        unit.GetInteriorModel()->GetRecord()->SetConnectorPositionRB('a');
        // This call must come after the distances and directions are set, as it rewrites them: 'B'
        // and 'S' clear the mitre distances of 30 and 40 to 0, and 'S' also replaces both
        // connector directions with 'o'.
        unit.SetAllCornerKinds(kind);
        EXPECT_EQ(kind, unit.GetCornerJointKind('l'));
        EXPECT_EQ(kind, unit.GetCornerJointKind('R'));
        EXPECT_EQ(kind == 'G' ? 30 : 0, unit.GetConnectorDistanceTopLeftMitre()) << kind;
        EXPECT_EQ(kind == 'G' ? 40 : 0, unit.GetConnectorDistanceBottomRightMitre()) << kind;
        // Sides running through take the direction of the side their connectors are fitted from.
        EXPECT_EQ(kind == 'S' ? 'o' : 'i', unit.GetCornerFittingSide('l')) << kind;
        EXPECT_EQ(kind == 'S' ? 'o' : 'a', unit.GetCornerFittingSide('R')) << kind;
    }
}

TEST_F(UnitDerivedValuesTest, MitredCornersLoseTheFittingsAMitreCannotTake)
{
    const uint32_t carcass = MakeTag('B', 'O', 'X', 'X'), node = MakeTag('F', 'A', 'U', 'F');
    struct Record {
        uint32_t code;
        char side;
        int16_t kind;
        char twin;
        const char* article;
    };
    // 'L' joined by a cam whose bolt goes into the side only, 'r' by one drilled into both boards.
    const Record records[] = {{carcass, 'L', 0, 0, "cam-L"},   {carcass, 'L', 6, 0, "bolt-L"},
                              {carcass, 'L', 7, 0, "cap-L"},   {carcass, 'L', 8, 0, "socket-L"},
                              {carcass, 'L', 16, 0, "pin-L"},  {carcass, 'r', 0, 0, "cam-r"},
                              {carcass, 'r', 6, 'J', "bolt-r"}, {carcass, 'r', 16, 0, "pin-r"},
                              {carcass, 'm', 16, 0, "pin-m"},  {node, 'l', 16, 0, "shelf-pin"}};
    // Joins the article ids in list order, so the comparison also shows that the remaining
    // fittings keep their order.
    const auto articles = [](FittingList& list) {
        std::string out;
        for (int16_t i = 0; i < list.GetCount(); ++i)
            out += (out.empty() ? "" : " ") + list.GetAt(i)->GetArticleId().bytes();
        return out;
    };
    // Only 'G' removes anything. All five fittings at 'L' go, since its bolt has no twin letter.
    // At 'r' the bolt carries the twin 'J', so cam and bolt stay and only the pin goes. The pin at
    // 'm' stays, and so does the shelf pin, whose code belongs to a node and not to the carcass
    // although its side is 'l'.
    for (const char kind : {'S', 'B', 'G'}) {
        CabinetUnit unit;
        FittingList& list = unit.GetFittings()->GetList();
        for (const Record& r : records) {
            FittingRecord f;
            f.SetComponentCode(r.code);
            f.SetComponentId(r.code == carcass ? -1 : 3);
            f.SetSide(r.side);
            f.SetFittingKind(r.kind);
            f.SetFirstAccessoryLetter(r.twin);
            f.SetArticleId(r.article);
            list.Add(f);
        }
        // The fittings have to be in the list before this call, because it is the change of the
        // corners that removes them.
        unit.SetAllCornerKinds(kind);
        EXPECT_EQ(kind == 'G' ? "cam-r bolt-r pin-m shelf-pin"
                              : "cam-L bolt-L cap-L socket-L pin-L cam-r bolt-r pin-r pin-m shelf-pin",
                  articles(list))
            << kind;
    }
}

TEST_F(UnitDerivedValuesTest, ApplyingAnInsetReducesTheOutlineOnItsSide)
{
    CabinetUnit unit;
    Extended2DPoly outline;
    outline.SetRectangle(600, 720, 1);
    // The reference points are stored and the dimensions handed over before any inset is applied,
    // so that the unit and the outline start from the same 600 by 720.
    outline.StoreReferencePoints();
    unit.SetDimensions(outline, 600, 720, 560);
    const Extended2DPoly before = outline;

    // An inset of 0 must leave every point and the width exactly as they were.
    unit.ApplyInset(outline, 3, 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(before.GetStartPoint(i).x, outline.GetStartPoint(i).x);
        EXPECT_EQ(before.GetStartPoint(i).y, outline.GetStartPoint(i).y);
    }
    EXPECT_EQ(600, unit.GetWidth());

    // The width shrinks by the inset, 600 - 20 = 580, and the left edge moves to x = 20 while the
    // right edge stays.
    unit.ApplyInset(outline, 3, 20);  // left side: shifted
    EXPECT_EQ(580, unit.GetWidth());
    EXPECT_EQ(20, outline.GetPointsMinX());
    // Insets build on each other: the width keeps the 580 from the step before, and the depth goes
    // from 560 to 550.
    unit.ApplyInset(outline, 5, 10);  // front of a front outline: the depth only
    EXPECT_EQ(550, unit.GetDepth());
    EXPECT_EQ(580, unit.GetWidth());
}

// A front-plane outline (kind 1) shifted on each side keeps a rectangle of the new carcass size: the
// write-back of the sizes after the shift must not collapse an edge (boards of no width).
TEST_F(UnitDerivedValuesTest, AnInsetOnAFrontOutlineKeepsARectangleOfTheNewSize)
{
    // Side 1 lowers the top edge to 700, side 2 raises the bottom edge to 20, side 3 moves the
    // left edge in to 20 and side 4 the right edge to 580. Sides 5 and 6 lie across the drawing
    // plane, so the rectangle stays and only the depth drops to 540.
    const struct {
        int32_t side;
        double minX, maxX, minY, maxY, width, height, depth;
    } cases[] = {{1, 0, 600, 0, 700, 600, 700, 560}, {2, 0, 600, 20, 720, 600, 700, 560},
                 {3, 20, 600, 0, 720, 580, 720, 560}, {4, 0, 580, 0, 720, 580, 720, 560},
                 {5, 0, 600, 0, 720, 600, 720, 540}, {6, 0, 600, 0, 720, 600, 720, 540}};
    for (const auto& c : cases) {
        CabinetUnit unit;
        unit.SetPolygonKind(1);
        Extended2DPoly outline;
        outline.SetRectangle(600, 720, 1);
        outline.StoreReferencePoints();
        unit.SetDimensions(outline, 600, 720, 560);
        unit.ApplyInset(outline, c.side, 20);
        EXPECT_EQ(c.width, unit.GetWidth()) << c.side;
        EXPECT_EQ(c.height, unit.GetHeight()) << c.side;
        EXPECT_EQ(c.depth, unit.GetDepth()) << c.side;
        // The outline carries its own copy of the width and the depth, and both must match the
        // unit after the inset.
        EXPECT_EQ(c.width, outline.GetStoredSize()) << c.side;
        EXPECT_EQ(c.depth, outline.GetZLength()) << c.side;
        EXPECT_EQ(c.minX, outline.GetPointsMinX()) << c.side;
        EXPECT_EQ(c.maxX, outline.GetPointsMaxX()) << c.side;
        EXPECT_EQ(c.minY, outline.GetPointsMinY()) << c.side;
        EXPECT_EQ(c.maxY, outline.GetPointsMaxY()) << c.side;
        // The edges are walked by index below, so a wrong vertex count ends the test here.
        ASSERT_EQ(4, outline.GetVertexCount()) << c.side;
        for (int i = 0; i < 4; ++i)
            EXPECT_GT(outline.GetEdgeLength(i), 0) << "side " << c.side << " edge " << i;
    }
}

TEST_F(UnitDerivedValuesTest, InnerHeightsSubtractTheBoardsThatRunThrough)
{
    CabinetUnit unit;
    unit.SetHeight(720);
    unit.SetHasTopBoard(true);
    unit.SetHasBottomBoard(true);
    unit.SetTopBoardThickness(19);
    unit.SetBottomBoardThickness(19);
    unit.SetCornerKindTopLeft('B');
    unit.SetCornerKindBottomLeft('B');
    unit.SetCornerKindTopRight('S');
    unit.SetCornerKindBottomRight('S');
    // On the left both boards run through and take 19 each, which leaves 682. On the right the
    // sides run through ('S'), so the full 720 remains.
    EXPECT_EQ(720 - 38, unit.GetInnerHeightLeft(nullptr, false, 1.0, 1.0));
    EXPECT_EQ(720, unit.GetInnerHeightRight(nullptr, false, 1.0, 1.0));
    // The last two arguments divide the board thicknesses: 19 / 1 + 19 / 2 = 28.5 comes off, which
    // leaves 691.5.
    EXPECT_EQ(720 - 19 - 9.5, unit.GetInnerHeightLeft(nullptr, false, 1.0, 2.0));
    // A bottom board that runs through gives a negative inset of its own thickness, and a side
    // that runs through gives 0.
    EXPECT_EQ(-19, unit.GetBottomInsetLeft());
    EXPECT_EQ(0, unit.GetBottomInsetRight());
}

// The ending is added to a bare name, and a name that already has it stays as it is.
TEST_F(UnitDerivedValuesTest, ColourTableFileNameEndsInTxtOnce)
{
    CabinetUnit unit;
    unit.GetCarcassRecord()->SetColorTableName("Standard");
    EXPECT_EQ(TXString("Standard.txt"), unit.GetColorTableFileName());
    unit.GetCarcassRecord()->SetColorTableName("Oak.txt");
    EXPECT_EQ(TXString("Oak.txt"), unit.GetColorTableFileName());
}

}  // namespace
