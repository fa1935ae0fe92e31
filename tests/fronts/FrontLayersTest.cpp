/*
 * Pins down the lines, polygons and texts that the drawing layers produce for dividers, carcass
 * boards, face frames, symbols and sizes, down to window coordinates. A test builds a front tree,
 * normally lays it out, changes flags on the nodes and runs a drawer inside Paint; the helpers
 * below then reduce the recorded operations to short strings or counts. With the fixture's default
 * view a world point (x, y) appears at window (x, 1000 - y), so a front 700 high spans the rows
 * 300 to 1000. The last tests compare the controller's own painting with drawers run directly, and
 * cover the style objects that decide whether and how a kind of element is drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "FrontPaintFixture.h"
#include "core/settings/HostDocumentUnits.h"
#include "fronts/division/CFELWElement.h"
#include "fronts/drawing/FaceFrameDrawer.h"
#include "fronts/builders/FrontFaceFrameDrawerLW.h"
#include "fronts/drawing/FrontKorpusDrawer.h"
#include "fronts/drawing/FrontSymbolDrawer.h"
#include "fronts/drawing/MasseDrawer.h"
#include "fronts/drawing/PolygonDrawer.h"
#include "fronts/drawing/SeitenStaerkenDrawer.h"
#include "dialogs/PicturePainter.h"

namespace {

using Strings = std::vector<std::string>;
using ui::DrawOp;

// Preserves the recording order. Several tests depend on it, for example when the first band is
// taken to be the top one.
std::vector<DrawOp> Of(const std::vector<DrawOp>& ops, DrawOp::EKind kind)
{
    std::vector<DrawOp> out;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(out), [kind](const DrawOp& op) { return op.kind == kind; });
    return out;
}

// Lines that run vertically at window x, as "y0-y1" (top first).
Strings VerticalAt(const std::vector<DrawOp>& ops, int x)
{
    // Window rows grow downwards, so the smaller number is the upper end, whichever way the line
    // was drawn. Tests cut the text at the first '-' to get that end, which works only as long as
    // it is not negative.
    Strings out;
    for (const DrawOp& op : Of(ops, DrawOp::EKind::Line))
        if (op.from.x == x && op.to.x == x && op.from.y != op.to.y)
            out.push_back(std::to_string(std::min(op.from.y, op.to.y)) + "-" + std::to_string(std::max(op.from.y, op.to.y)));
    return out;
}

// Lines that run horizontally at window row y, as "xmin..xmax".
Strings Spans(const std::vector<DrawOp>& ops, int y)
{
    // Joined by two dots because x may be negative: a frame that stands outside the outline gives
    // "-10..610".
    Strings out;
    for (const DrawOp& op : Of(ops, DrawOp::EKind::Line))
        if (op.from.y == y && op.to.y == y)
            out.push_back(std::to_string(std::min(op.from.x, op.to.x)) + ".." + std::to_string(std::max(op.from.x, op.to.x)));
    return out;
}

size_t CountStyle(const std::vector<DrawOp>& ops, int style)
{
    // Other operations are not counted, so comparing the result with the size of the full list
    // also shows that nothing but such lines was drawn.
    return static_cast<size_t>(std::count_if(ops.begin(), ops.end(), [style](const DrawOp& op) {
        return op.kind == DrawOp::EKind::Line && op.pen.style == style;
    }));
}

class FrontLayersTest : public FrontPaintFixture {
protected:
    // A 'V' root 900 x 700 with boards 20 all round and children of 300 each.
    FrontNode* ThreeColumns()
    {
        // Returned without a layout, in contrast to Columns in the hit tests, so that a caller can
        // set flags first. Dividers needs a Layout call in between.
        FrontNode* root = MakeFrontRoot(900, 700, 'V');
        root->SetUpperBoardDimension(20);
        root->SetLowerBoardDimension(20);
        root->SetFirstSideDimension(20);
        root->SetSecondSideDimension(20);
        root->AddChild("300", nullptr);
        root->AddChild("300", nullptr)->SetDivider('M', 0, 20, 0);
        // The blank size takes the remaining 300, and the divider belongs to the child on its
        // right.
        root->AddChild(" ", nullptr)->SetDivider('M', 0, 20, 0);
        return root;
    }
    std::vector<DrawOp> Dividers(FrontNode* root)
    {
        // Style and drawer are made anew for each call, so a flag changed on a node shows in the
        // next result without a new layout.
        FrontDrawStyle style = Style(8);
        return Paint([&] {
            SeitenStaerkenDrawer d(root, &controller, &style);
            d.TraverseBelowRoot();
        });
    }
};

TEST_F(FrontLayersTest, MiddleSidesAreBoardsAndABlankDividerADottedLine)
{
    FrontNode* root = ThreeColumns();
    ASSERT_TRUE(root->Layout(Model(), 0, 0, false));
    FrontNode* second = root->GetSecondChild();
    FrontNode* third = second->GetNextSibling();
    // The outline is in doubles; adding 0.5 before the cast rounds a positive value to the nearest
    // pixel.
    const int x2 = static_cast<int>(second->GetOutlineMinX() + 0.5);
    const int x3 = static_cast<int>(third->GetOutlineMinX() + 0.5);
    const double d = second->GetFirstSideDimension();
    // With a dimension of 0 the board's two faces would both fall onto the division line, and the
    // checks at -d and +d would prove nothing.
    ASSERT_GT(d, 0);
    const auto both = Dividers(root);
    EXPECT_EQ(0u, CountStyle(both, ui::Pen::kDotted)) << Describe(both);
    EXPECT_FALSE(VerticalAt(both, x2 - static_cast<int>(d)).empty()) << "the board's line at -d\n" << Describe(both);
    EXPECT_FALSE(VerticalAt(both, x2 + static_cast<int>(d)).empty()) << "the board's line at +d";
    EXPECT_FALSE(VerticalAt(both, x3 + static_cast<int>(d)).empty()) << "the second divider";
    EXPECT_TRUE(VerticalAt(both, 0).empty()) << "the first child has no divider";

    // Only the letter changes, so the divider's position stays the same and x3 remains valid.
    third->SetKindLetter(' ');
    const auto blank = Dividers(root);
    EXPECT_TRUE(VerticalAt(blank, x3 + static_cast<int>(d)).empty()) << Describe(blank);
    const Strings line = VerticalAt(blank, x3);
    // Needed before front() is called below, and it keeps the loop from passing without having
    // looked at a line.
    ASSERT_FALSE(line.empty()) << Describe(blank);
    for (const DrawOp& op : Of(blank, DrawOp::EKind::Line))
        if (op.from.x == x3 && op.to.x == x3) {
            EXPECT_EQ(ui::Pen::kDotted, op.pen.style) << ui::DescribeDrawOp(op);
        }
    // From the lower board to the upper board: the node's board dimensions above and below.
    EXPECT_EQ(std::to_string(1000 - 700 + static_cast<int>(third->GetUpperBoardDimension())) + "-" +
                  std::to_string(1000 - static_cast<int>(third->GetLowerBoardDimension())),
              line.front());
}

TEST_F(FrontLayersTest, TerminationKindsTrimTheBoardsLines)
{
    FrontNode* root = ThreeColumns();
    ASSERT_TRUE(root->Layout(Model(), 0, 0, false));
    FrontNode* second = root->GetSecondChild();
    // Blanks the third column's divider, so that the boards found belong to the second one.
    second->GetNextSibling()->SetKindLetter(' ');
    const int x = static_cast<int>(second->GetOutlineMinX() + 0.5);
    const int d = static_cast<int>(second->GetFirstSideDimension() + 0.5);
    // World height 700 lies at window row 1000 - 700 = 300.
    const int top = 300;                                                        // the top body edge
    const int moved = 300 + static_cast<int>(second->GetUpperBoardDimension());  // moved by U
    struct Case {
        int kind;
        int lineA, lineB;  // upper ends of the lines at -d and +d
    };
    // AbS both lines to the moved edge; AbD and AbB both to the edge; AbGl only -d; AbGr only +d.
    const Case cases[] = {{0, moved, moved}, {1, top, top}, {4, top, top}, {2, moved, top}, {3, top, moved}};
    // The first kind governs the upper end. The second is held at 1, so a difference between cases
    // comes from the first alone.
    for (const Case& c : cases) {
        second->SetAbschlussKind1(c.kind);
        second->SetAbschlussKind2(1);
        const auto ops = Dividers(root);
        const Strings a = VerticalAt(ops, x - d), b = VerticalAt(ops, x + d);
        // An empty list would make front() undefined, so the test stops here if one of the lines
        // is absent.
        ASSERT_FALSE(a.empty() || b.empty()) << c.kind << "\n" << Describe(ops);
        EXPECT_EQ(std::to_string(c.lineA), a.front().substr(0, a.front().find('-'))) << c.kind;
        EXPECT_EQ(std::to_string(c.lineB), b.front().substr(0, b.front().find('-'))) << c.kind;
    }
    // With the G flag on a kind-1 outline whose left and top sides are square, the line at -d ends level
    // with the line at +d.
    second->SetAbschlussKind1(2);
    // Kind 2 without the flag gave different ends, moved on the left and 300 on the right, as the
    // table above shows. With the flag both lines must end at the same row.
    second->SetGFlag(true);
    const auto flagged = Dividers(root);
    const Strings a = VerticalAt(flagged, x - d), b = VerticalAt(flagged, x + d);
    ASSERT_FALSE(a.empty() || b.empty()) << Describe(flagged);
    EXPECT_EQ(b.front().substr(0, b.front().find('-')), a.front().substr(0, a.front().find('-')));
}

TEST_F(FrontLayersTest, APairedSideIsTwoBoards)
{
    FrontNode* root = ThreeColumns();
    ASSERT_TRUE(root->Layout(Model(), 0, 0, false));
    FrontNode* second = root->GetSecondChild();
    second->GetNextSibling()->SetKindLetter(' ');
    second->SetPaired(true);
    second->SetAbschlussKind1(1);
    second->SetAbschlussKind2(1);
    second->SetAbschlussKind3(0);
    second->SetAbschlussKind4(1);
    const int x = static_cast<int>(second->GetOutlineMinX() + 0.5);
    const int d = static_cast<int>(second->GetFirstSideDimension() + 0.5);
    // The two boards are centred half the thickness to either side of the division line, so their
    // outer faces lie at x - h - d and x + h + d.
    const int h = static_cast<int>(second->GetThickness() / 2 + 0.5);
    const auto ops = Dividers(root);
    const Strings right = VerticalAt(ops, x + h + d), left = VerticalAt(ops, x - h - d);
    ASSERT_FALSE(right.empty() || left.empty()) << Describe(ops);
    const int moved = 300 + static_cast<int>(second->GetUpperBoardDimension());
    // Kinds 1 and 3 govern the upper ends of the left and the right board independently. With
    // different values, a mix-up of the two would be noticed.
    EXPECT_EQ(std::to_string(moved), right.front().substr(0, right.front().find('-'))) << "kind 3 AbS trims the right board";
    EXPECT_EQ("300", left.front().substr(0, left.front().find('-'))) << "kind 1 AbD leaves the left board";
}

TEST_F(FrontLayersTest, ShelvesAreDottedConstructionBottomsSolid)
{
    struct Case {
        char letter;
        bool lFlag;
        int style;
    };
    // The last case repeats 'F' with the L flag, which turns a dotted shelf into a solid board.
    for (const Case c : {Case{'F', false, ui::Pen::kDotted}, Case{'E', false, ui::Pen::kDotted}, Case{'K', false, ui::Pen::kSolid},
                         Case{'D', false, ui::Pen::kSolid}, Case{'F', true, ui::Pen::kSolid}}) {
        FrontNode* root = MakeFrontRoot(600, 900, 'H');
        root->SetUpperBoardDimension(20);
        root->SetLowerBoardDimension(20);
        root->AddChild("400", nullptr);
        FrontNode* upper = root->AddChild(" ", nullptr);
        upper->SetDivider(c.letter, 0, 20, 0);
        upper->SetLDivider(c.lFlag, 0);
        ASSERT_TRUE(root->Layout(Model(), 0, 0, false));
        const auto ops = Dividers(root);
        // Without this an empty result would pass the loop, as there would be no operation with
        // the wrong style.
        ASSERT_FALSE(ops.empty()) << c.letter;
        for (const DrawOp& op : ops)
            EXPECT_EQ(c.style, op.pen.style) << c.letter << c.lFlag << " " << ui::DescribeDrawOp(op);
        // The board's two long faces lie the node's lower board dimension above and below its division line.
        const int line = 1000 - static_cast<int>(upper->GetOutlineMinY() + 0.5);
        const int t = static_cast<int>(upper->GetLowerBoardDimension() + 0.5);
        bool above = false, below = false;
        for (const DrawOp& op : Of(ops, DrawOp::EKind::Line)) {
            above = above || (op.from.y == line - t && op.to.y == line - t);
            below = below || (op.from.y == line + t && op.to.y == line + t);
        }
        EXPECT_TRUE(above && below) << c.letter << "\n" << Describe(ops);
    }
    FrontNode* root = MakeFrontRoot(600, 900, 'H');
    root->AddChild("400", nullptr);
    root->AddChild(" ", nullptr);
    ASSERT_TRUE(root->Layout(Model(), 0, 0, false));
    const auto blank = Dividers(root);
    ASSERT_FALSE(blank.empty());
    // Comparing with the size of the whole list shows that there is neither a solid line nor an
    // operation of another type.
    EXPECT_EQ(blank.size(), CountStyle(blank, ui::Pen::kDotted)) << "only the dotted division line\n" << Describe(blank);
}

TEST_F(FrontLayersTest, ANodeWithoutLayoutOrNeighboursDrawsWhatItCan)
{
    // Layout is left out on purpose, so the drawers meet nodes that have no computed geometry yet.
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    root->AddChild("300", nullptr);
    FrontNode* b = root->AddChild(" ", nullptr);
    b->SetDivider('M', 0, 20, 0);
    FrontNode* c = root->AddChild(" ", nullptr);
    c->SetDivider(' ', 0, 0, 0);
    // A zoom of 0 is the second hazard, since a calculation that divides by it would yield useless
    // coordinates.
    controller.SetZoom(0);
    FrontDrawStyle style = Style(8);
    const auto ops = Paint([&] {
        SeitenStaerkenDrawer sides(root, &controller, &style);
        sides.TraverseBelowRoot();
        FaceFrameDrawer frames(root, &controller, &style, BoundaryThicknesses(), BoundaryThicknesses());
        frames.TraverseBelowRoot();
        MasseDrawer sizes(root, &controller, &style);
        sizes.Traverse();
    });
    // The wide bound catches coordinates that have blown up. An empty list passes as well: the
    // test demands that the drawers finish and stay in range, not that they draw.
    for (const DrawOp& op : ops)
        for (const ui::Point p : {op.from, op.to})
            EXPECT_TRUE(p.x > -100000 && p.x < 100000 && p.y > -100000 && p.y < 100000) << ui::DescribeDrawOp(op);
}

// An edge line is drawn segment by segment, its first too: a step of three segments gives three lines,
// each from its segment's start to its end; the joints of two such lines join their inner corners.
TEST_F(FrontLayersTest, AnEdgeLineIsDrawnSegmentBySegment)
{
    // Builds a line that goes 100 to the right, 50 up and another 200 to the right, at one depth
    // z.
    const auto step = [](double z) {
        EdgeLine3D e;
        const WorldPt3 p[4] = {{0, 0, z}, {100, 0, z}, {100, 50, z}, {300, 50, z}};
        for (int i = 0; i < 3; ++i)
            e.SetSegment(i, Segment3D(p[i], p[i + 1]));
        // The count is set separately from the segments.
        e.SetSegmentCount(3);
        return e;
    };
    // Equal in x and y and 19 apart in z, like the front and back edge of one board.
    const EdgeLine3D near = step(0), far = step(19);
    FrontDrawStyle style = Style(8);
    std::vector<std::pair<WorldPt, WorldPt>> expected;
    const auto ops = Paint([&] {
        FrontKorpusDrawer d(&controller, &style);
        for (int i = 0; i < 3; ++i) {
            // Taken from the drawer itself, since ToDevice belongs to it and the drawer exists
            // only during the paint.
            expected.push_back({d.ToDevice(near.GetSegment(i).GetStartXY()), d.ToDevice(near.GetSegment(i).GetEndXY())});
        }
        d.DrawEdgeLine(near);
    });
    const std::vector<DrawOp> lines = Of(ops, DrawOp::EKind::Line);
    ASSERT_EQ(3u, lines.size());
    for (size_t i = 0; i < 3; ++i) {
        // The expected position is a double and the recorded one a whole pixel, so a difference of
        // 1 is accepted.
        EXPECT_NEAR(expected[i].first.x, lines[i].from.x, 1) << "segment " << i;
        EXPECT_NEAR(expected[i].first.y, lines[i].from.y, 1) << "segment " << i;
        EXPECT_NEAR(expected[i].second.x, lines[i].to.x, 1) << "segment " << i;
        EXPECT_NEAR(expected[i].second.y, lines[i].to.y, 1) << "segment " << i;
    }
    const auto joints = Paint([&] {
        FrontKorpusDrawer d(&controller, &style);
        d.DrawEdgeLineJoints(near, far);
    });
    // Three segments meet at two corners; the free ends at the start and the finish get no joint.
    EXPECT_EQ(2u, Of(joints, DrawOp::EKind::Line).size()) << "the two inner corners";
}

// Carcass boards --------------------------------------------------------------------------------------

class CarcassTest : public FrontLayersTest {
protected:
    // The two sides differ, 18 on the left and 16 on the right, so the numbers in a span show
    // which side set it back: 18 at the left, 600 - 16 = 584 at the right.
    FrontNode* Root()
    {
        FrontNode* root = MakeFrontRoot(600, 700, 'V');
        root->SetUpperBoardDimension(19);
        root->SetLowerBoardDimension(19);
        root->SetFirstSideDimension(18);
        root->SetSecondSideDimension(16);
        return root;
    }
    // The four board drawers share a constructor and a Draw that takes two corner codes, so one
    // helper serves them all. The codes are letters passed as int.
    template <class Drawer>
    std::vector<DrawOp> Board(FrontNode* root, int left, int right)
    {
        // Colour code 6 and pen width 2 are found again in the recorded lines.
        FrontDrawStyle style = Style(2048, 6, 0, 2);
        return Paint([&] {
            Drawer d(&controller, &style, root);
            d.Draw(left, right);
        });
    }
};

TEST_F(CarcassTest, ABoardWithoutMiddleSidesIsOnePieceFinishedByTheCorners)
{
    FrontNode* root = Root();
    struct Case {
        char left, right;
        std::string outer, inner;  // spans of the outer (y 700) and inner (y 681) lines of the top board
    };
    // 'B' lets the board run to the outline, and 'S' sets it back by the side's thickness. 'G'
    // does so for the inner line alone, which makes a mitre. The letter 'x' acts like 'B' at the
    // left end.
    const Case cases[] = {
        {'B', 'B', "0..600", "0..600"},
        {'S', 'S', "18..584", "18..584"},
        // 'G' counts as 3 at the left end and 2 at the right: either way only the inner line is set back.
        {'G', 'G', "0..600", "18..584"},
        {'x', 'S', "0..584", "0..584"},
    };
    for (const Case& c : cases) {
        const auto ops = Board<FrontBodenObenDrawerLW>(root, c.left, c.right);
        const auto lines = Of(ops, DrawOp::EKind::Line);
        // The four lines are the outer and inner long edges and the two ends.
        ASSERT_EQ(4u, lines.size()) << "a one-segment band: four points, no joint\n" << Describe(ops);
        // The outer edge at world y 700 is row 300, and the inner one at 700 - 19 = 681 is row
        // 319.
        EXPECT_EQ(Strings{c.outer}, Spans(ops, 300)) << c.left << c.right << "\n" << Describe(ops);
        EXPECT_EQ(Strings{c.inner}, Spans(ops, 319)) << c.left << c.right;
        EXPECT_EQ(2, lines[0].pen.width);
        EXPECT_EQ(PicturePainter::ColourOfIndex(6), lines[0].color);
    }
    // The bottom board: 'G' at the left stays 3 there too; the sides set back by their corners.
    const auto bottom = Board<FrontBodenUntenDrawerLW>(root, 'G', 'B');
    EXPECT_EQ(Strings{"0..600"}, Spans(bottom, 1000)) << Describe(bottom);
    EXPECT_EQ(Strings{"18..600"}, Spans(bottom, 981));
    // A side takes its lower corner first and its upper corner second. The letters work the other
    // way round here: at 'B' the horizontal board runs through, so the side gives way.
    const auto left = Board<FrontSeiteLinksDrawerLW>(root, 'B', 'G');
    EXPECT_EQ((Strings{"300-981"}), VerticalAt(left, 0)) << "'B' below: both set back; 'G' above: only the inner line\n"
                                                         << Describe(left);
    EXPECT_EQ((Strings{"319-981"}), VerticalAt(left, 18));
    // 'S' below lets the side run down to row 1000; 'B' above stops it under the top board at 300
    // + 19 = 319. The inner line stands at 600 - 16 = 584.
    const auto right = Board<FrontSeiteRechtsDrawerLW>(root, 'S', 'B');
    EXPECT_EQ((Strings{"319-1000"}), VerticalAt(right, 600)) << Describe(right);
    EXPECT_EQ((Strings{"319-1000"}), VerticalAt(right, 584));
}

TEST_F(CarcassTest, MiddleSidesCutTheBoardByTheirTerminationKinds)
{
    FrontNode* root = Root();
    root->AddChild("300", nullptr);
    FrontNode* side = root->AddChild(" ", nullptr);
    side->SetDivider('M', 0, 20, 0);
    ASSERT_TRUE(root->Layout(Model(), 0, 0, false));
    // The cuts are expected only where the middle side reaches the top board. If the layout placed
    // a neighbour there, the table below would not apply.
    ASSERT_LT(side->GetSideNeighbour3(), 0) << "the middle side reaches the top board";
    const int x = static_cast<int>(side->GetOutlineMinX() + 0.5);
    struct Case {
        int kind1, kind3;
        bool paired;
        Strings outer, inner;
    };
    // The middle side is 20 thick, so its faces lie 10 to either side of x. With x at 300 these
    // are 290 and 310.
    const std::string l = std::to_string(x - 10), r = std::to_string(x + 10), c = std::to_string(x);
    // A row of the drawing can hold two spans, one for each piece. An unequal outer and inner span
    // on the same piece means a mitred end.
    const Case cases[] = {
        // AbS at the top: no cut, the board runs over the middle side.
        {0, 0, false, {"0..600"}, {"0..600"}},
        // AbGl: the left piece mitred at its right end, the right piece set back square.
        {2, 0, false, {"0.." + r, r + "..600"}, {"0.." + l, r + "..600"}},
        // AbGr: the mirror.
        {3, 0, false, {"0.." + l, l + "..600"}, {"0.." + l, r + "..600"}},
        // AbB: the top board runs over the middle side at both pieces' ends.
        {4, 4, false, {"0.." + r, l + "..600"}, {"0.." + r, l + "..600"}},
        // Paired: both pieces cut at the centre line, the left by the first kind, the right by the second.
        {1, 0, true, {"0.." + std::to_string(x - 20), c + "..600"}, {"0.." + std::to_string(x - 20), c + "..600"}},
    };
    // The node is changed in place and the drawer made again for each case; the layout stays as it
    // was.
    for (const Case& k : cases) {
        side->SetAbschlussKind1(k.kind1);
        side->SetAbschlussKind3(k.kind3);
        side->SetPaired(k.paired);
        const auto ops = Board<FrontBodenObenDrawerLW>(root, 'B', 'B');
        EXPECT_EQ(k.outer, Spans(ops, 300)) << k.kind1 << k.paired << "\n" << Describe(ops);
        EXPECT_EQ(k.inner, Spans(ops, 319)) << k.kind1 << k.paired;
    }
    side->SetPaired(false);
    // Kind 1 makes the middle side cut the board. With kind 0 it would be one piece, and there
    // would be no second piece to leave out.
    side->SetAbschlussKind1(1);
    side->SetKBOFlag(false);
    const auto skipped = Board<FrontBodenObenDrawerLW>(root, 'B', 'B');
    // One span remains, from 0 to the left face of the middle side, so the flag affects the piece
    // that follows it and not the one before.
    EXPECT_EQ(Strings{"0.." + l}, Spans(skipped, 300)) << "the piece after a clear KBO flag is not drawn\n"
                                                       << Describe(skipped);
}

// Face frames -----------------------------------------------------------------------------------------

TEST_F(FrontLayersTest, FaceFrameStilesStopAtTheInsetsOrTheBodyEdges)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    root->AddChild("300", nullptr);
    FrontNode* second = root->AddChild(" ", nullptr);
    second->SetDivider('M', 0, 20, 0);
    ASSERT_TRUE(root->Layout(Model(), 0, 0, false));
    second->SetFaceFrameFlag(true);
    // Value 1 is the member's width: half of 40 to either side puts the stile's long lines at x -
    // 20 and x + 20.
    second->SetFaceFrameValue(1, 40);
    BoundaryThicknesses widths, distances;
    // The first four arguments are top, bottom, left and right.
    widths.Set(50, 60, 0, 0, 0, 0);
    distances.Set(10, 0, 0, 0, 0, 0);
    const int x = static_cast<int>(second->GetOutlineMinX() + 0.5);
    FrontDrawStyle style = Style(0x20000);
    auto draw = [&] {
        return Paint([&] {
            FaceFrameDrawer d(root, &controller, &style, widths, distances);
            d.TraverseBelowRoot();
        });
    };
    // Kind 0 at both ends makes the stile stop at the insets: 300 + 50 - 10 = 340 at the top and
    // 1000 - 60 = 940 at the bottom.
    second->SetAbschlussKind1(0);
    second->SetAbschlussKind2(0);
    const auto stopped = draw();
    // Width 40 centred on the body edge; top inset 50 - 10, bottom inset 60 - 0. Each long line comes
    // twice: once in the strip's outline, once as its edge.
    EXPECT_EQ((Strings{"340-940", "340-940"}), VerticalAt(stopped, x - 20)) << Describe(stopped);
    EXPECT_EQ((Strings{"340-940", "340-940"}), VerticalAt(stopped, x + 20));
    EXPECT_EQ(0u, CountStyle(stopped, ui::Pen::kDotted));
    // Kinds 1 and 2 both let the stile run through to the body edges, at rows 300 and 1000.
    second->SetAbschlussKind1(1);
    second->SetAbschlussKind2(2);
    const auto through = draw();
    EXPECT_EQ((Strings{"300-1000", "300-1000"}), VerticalAt(through, x - 20)) << Describe(through);
    // Without a member the drawer falls back to a dotted division line.
    second->SetFaceFrameFlag(false);
    const auto line = draw();
    const Strings division = VerticalAt(line, x);
    ASSERT_FALSE(division.empty()) << Describe(line);
    // The kinds that took the stile to the body edges are still set, so the division line keeps to
    // the insets regardless of them. The comparison covers each line found, however many there
    // are.
    EXPECT_EQ(Strings(division.size(), "340-940"), division) << "the division line stops at the insets";
    EXPECT_EQ(Of(line, DrawOp::EKind::Line).size(), CountStyle(line, ui::Pen::kDotted));
}

TEST_F(FrontLayersTest, TheCarcassFaceFrameFormsItsCorners)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    BoundaryThicknesses widths;
    widths.Set(50, 50, 40, 40, 0, 0);
    FrontDrawStyle style = Style(0x20000);
    // Only the left stile can be switched off through this helper; the other three parts are
    // always asked for.
    auto draw = [&](int kind, bool left, const BoundaryThicknesses& w) {
        return Paint([&] {
            FrontFaceFrameDrawerLW d(&controller, &style, root, w, BoundaryThicknesses(), left, true, true, true);
            d.Draw(kind);
        });
    };
    struct Case {
        int kind;
        Strings topRail;
        std::string leftStile;  // the top rail's outer (y 300) and inner (y 350) spans; the left stile's outer line
    };
    // With 'H' the rails run through and the stiles stand between them, from 300 + 50 to 1000 -
    // 50. With 'V' the stiles run through and the rails span 40 to 600 - 40. With 'G' the corners
    // are mitred, so the outer lines are full and the inner ones short.
    const Case cases[] = {
        {'H', {"0..600", "0..600"}, "350-950"},
        {'V', {"40..560", "40..560"}, "300-1000"},
        {'G', {"0..600", "40..560"}, "300-1000"},
    };
    for (const Case& c : cases) {
        const auto ops = draw(c.kind, true, widths);
        Strings rail = Spans(ops, 300);
        const Strings inner = Spans(ops, 350);
        rail.insert(rail.end(), inner.begin(), inner.end());
        // The first two spans at those rows belong to the top rail (drawn first).
        ASSERT_GE(rail.size(), 2u) << Describe(ops);
        EXPECT_EQ(c.topRail[0], Spans(ops, 300).front()) << char(c.kind) << "\n" << Describe(ops);
        EXPECT_EQ(c.topRail[1], inner.front()) << char(c.kind);
        const Strings atLeft = VerticalAt(ops, 0);
        // Searches the whole list, because other lines may also run along the left outline.
        EXPECT_NE(atLeft.end(), std::find(atLeft.begin(), atLeft.end(), c.leftStile)) << char(c.kind) << "\n" << Describe(ops);
    }
    const auto noLeft = draw('G', false, widths);
    // The right stile is still there, so the inner line ends at 560, while at the left it starts
    // at 0.
    EXPECT_EQ("0..560", Spans(noLeft, 350).front()) << "without left stile the inner line reaches the outline\n"
                                                                  << Describe(noLeft);
    // A distance puts the outer edges that far outside the outline; the mitre runs to the outer corner.
    BoundaryThicknesses distances;
    // The frame grows by 10 on each side while its members keep their widths: the outer row is 300
    // - 10 = 290, the inner one 290 + 50 = 340, and the inner line starts at -10 + 40 = 30.
    distances.Set(10, 10, 10, 10, 0, 0);
    const auto outside = Paint([&] {
        FrontFaceFrameDrawerLW d(&controller, &style, root, widths, distances, true, true, true, true);
        d.Draw('G');
    });
    EXPECT_EQ("-10..610", Spans(outside, 290).front()) << Describe(outside);
    EXPECT_EQ("30..570", Spans(outside, 340).front());
    // Reads from (30, 340) to (-10, 290): the second of the two hyphens is the minus sign. Index 3
    // is the fourth recorded line, so the test also fixes the drawing order.
    EXPECT_EQ("30,340--10,290", Lines(outside)[3]) << "the top rail's mitre at the left";
    BoundaryThicknesses flat = widths;
    // Only the top rail loses its width, so a line in row 300 can still be expected.
    flat.SetTop(0);
    const auto zero = draw('H', true, flat);
    EXPECT_FALSE(Spans(zero, 300).empty()) << "a band of no width collapses onto its outer line";
}

// Symbols and sizes ----------------------------------------------------------------------------------

TEST_F(FrontLayersTest, SymbolMarksAreBlueBandsInsideTheOpening)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    root->SetUpperBoardDimension(20);
    root->SetLowerBoardDimension(30);
    // The symbol has three parts: folder, file and name. The second half of the test shows that an
    // empty file is enough to suppress the mark.
    FrontSymbolInfo symbol(TXString("Folder"), TXString("File"));
    symbol.SetSymbolName("Sink");
    root->SetSymbol(symbol);
    FrontDrawStyle style = Style(0x80000);
    ui::COLORREF after = 0;
    const auto ops = Paint([&] {
        // A colour that the mark does not use, set before the drawing, so that the check
        // afterwards shows the drawer puts the canvas's fill colour back.
        controller.GetCanvas()->SetFillColour(ui::RGB(9, 9, 9));
        FrontSymbolDrawer d(root, &controller, &style);
        d.Traverse();
        after = controller.GetCanvas()->GetFillColour();
    });
    EXPECT_EQ(ui::RGB(9, 9, 9), after);
    const auto bands = Of(ops, DrawOp::EKind::Polygon);
    // One band along each edge of the opening. The first two recorded are the top and the bottom
    // one.
    ASSERT_EQ(4u, bands.size()) << Describe(ops);
    for (const DrawOp& band : bands) {
        // A COLORREF keeps blue in its high byte, so this value is blue and not red.
        EXPECT_EQ(ui::COLORREF(0xFF0000), band.color);
        EXPECT_EQ(ui::COLORREF(0xFF0000), band.frame);
    }
    // Top band: from the top board's inner face 20 down, half the upper board (10) wide.
    EXPECT_EQ((ui::Rect{0, 320, 600, 330}), bands[0].rect) << Describe(ops);
    // Bottom band: the lower board (30) up, still 10 wide.
    EXPECT_EQ((ui::Rect{0, 960, 600, 970}), bands[1].rect);

    FrontSymbolInfo partial = symbol;
    partial.SetFile("");
    root->SetSymbol(partial);
    const auto none = Paint([&] {
        FrontSymbolDrawer d(root, &controller, &style);
        d.Traverse();
    });
    EXPECT_TRUE(none.empty()) << Describe(none);
}

TEST_F(FrontLayersTest, LeavesGetTheirSizeOrSymbolDividedNodesNothing)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    FrontDrawStyle style = Style(32);
    // Only the texts are kept, so other operations of the layer do not affect the count.
    auto draw = [&] {
        return Of(Paint([&] {
                      MasseDrawer d(root, &controller, &style);
                      d.Traverse();
                  }),
                  DrawOp::EKind::Text);
    };
    const auto one = draw();
    ASSERT_EQ(1u, one.size());
    // A root without children is itself a leaf. With no boards set its inner size equals the whole
    // front, 600 by 700.
    EXPECT_EQ(FormatLengthText(600) + " x " + FormatLengthText(700), one[0].text);

    root->AddChild("300", nullptr);
    FrontNode* right = root->AddChild(" ", nullptr);
    right->SetDivider('M', 0, 20, 0);
    ASSERT_TRUE(root->Layout(Model(), 0, 0, false));
    FrontSymbolInfo symbol(TXString("Folder"), TXString("Sinks"));
    symbol.SetSymbolName("Round");
    right->SetSymbol(symbol);
    // The root gets the symbol too, so the count of two below shows that a divided node stays
    // silent even if it has something to show.
    root->SetSymbol(symbol);
    const auto leaves = draw();
    ASSERT_EQ(2u, leaves.size()) << "the divided root writes nothing";
    // The file name and the symbol name are written and the folder is left out. Index 1 is the
    // right leaf, as the traversal goes from left to right.
    EXPECT_EQ(TXString("Sinks\nRound"), leaves[1].text) << "two lines, the carriage return a line feed";
    EXPECT_EQ(FormatLengthText(root->GetFirstChild()->GetInnerWidth()) + " x " +
                  FormatLengthText(root->GetFirstChild()->GetInnerHeight()),
              leaves[0].text);
    // Centred on the leaf's outline.
    const int centre = static_cast<int>((right->GetOutlineMinX() + right->GetOutlineMaxX()) / 2);
    // Both sides of the comparison drop fractions, so they may differ by one pixel.
    EXPECT_NEAR(centre, (leaves[1].rect.left + leaves[1].rect.right) / 2, 1);
}

}  // namespace

namespace {

TEST_F(FrontLayersTest, ElementEdgesLieTheThicknessAboveAndBelowTheDivisionLine)
{
    FrontNode* root = MakeFrontRoot(600, 900, 'H');
    root->AddChild("400", nullptr);
    FrontNode* upper = root->AddChild(" ", nullptr);
    upper->SetDivider('F', 0, 20, 0);
    ASSERT_TRUE(root->Layout(Model(), 0, 0, false));
    // The lower edge of the upper row is the division line, from which the expected edges are
    // measured.
    const double y = upper->GetOutlineMinY();
    const double t = upper->GetLowerBoardDimension();
    CFELWBoden boden(upper);
    EXPECT_NEAR(y, boden.GetEdgeLine1().GetStartPoint().y, 1e-9);
    EXPECT_NEAR(y + t, boden.GetEdgeLine2().GetStartPoint().y, 1e-9);
    EXPECT_NEAR(y - t, boden.GetEdgeLine3().GetStartPoint().y, 1e-9);
    EXPECT_NEAR(600, boden.GetEdgeLine2().GetMaxX() - boden.GetEdgeLine2().GetMinX(), 1e-9) << "side to side";

    // A face-frame member takes the unit's sizes (the top one against the carcass: itself) and is moved by
    // the node's face-frame offset.
    upper->SetFaceFrameValue(2, 5);
    BoundaryThicknesses sizes;
    // Only the first size, the top one, is given, so the 30 found below must come from it.
    sizes.Set(30, 0, 0, 0, 0, 0);
    CFELWFaceFrame member(upper, sizes);
    EXPECT_NEAR(y + 30, member.GetEdgeLine2().GetStartPoint().y, 1e-9);
    // The lower edge ends up 20 below the division line and not 30, while the upper one stays 30
    // above, so the member is 50 high in all.
    EXPECT_NEAR(y - 30 + 10, member.GetEdgeLine3().GetStartPoint().y, 1e-9);
}

TEST_F(FrontLayersTest, TheSideFaceFrameAndOutlineLayersLeaveTheRootOut)
{
    FrontNode* root = ThreeColumns();
    // Both the first child and the root get the flag. If a layer started at the root, it would
    // have something extra to draw and the counts would differ.
    root->GetFirstChild()->SetFaceFrameFlag(true);
    root->SetFaceFrameFlag(true);
    ASSERT_TRUE(root->Layout(Model(), 0, 0, false));
    BoundaryThicknesses widths, distances;
    // Read from the unit, so that the face-frame drawer run directly works with the unit's own
    // values and can be compared with the controller's painting.
    widths.Set(unit->GetFaceFrameWidthTop(), unit->GetFaceFrameWidthBottom(), unit->GetFaceFrameWidthLeft(),
               unit->GetFaceFrameWidthRight(), 0, 0);
    distances.Set(unit->GetFaceFrameDistanceTop(), unit->GetFaceFrameDistanceBottom(),
                  unit->GetFaceFrameDistanceLeft(), unit->GetFaceFrameDistanceRight(), 0, 0);
    // Paints the complete front with the given layers and returns the number of operations.
    const auto drawn = [&](int32_t layers) {
        FrontDrawStyle shown;
        shown.bits = layers;
        controller.SetLayers(shown);
        return Paint([&] { controller.Draw(); }).size();
    };
    // The number recorded without any of the layers. Subtracting it leaves what a layer adds.
    const size_t carcass = drawn(0);
    const struct {
        const char* what;
        int32_t layer;
        std::function<void(FrontDrawStyle*)> walk;
    } cases[] = {
        {"side thicknesses", kLayerSideThicknesses,
         [&](FrontDrawStyle* st) { SeitenStaerkenDrawer(root, &controller, st).TraverseBelowRoot(); }},
        {"outlines", kLayerOutlines, [&](FrontDrawStyle* st) { PolygonDrawer(root, &controller, st).TraverseBelowRoot(); }},
        {"face frame", kLayerFaceFrame,
         [&](FrontDrawStyle* st) { FaceFrameDrawer(root, &controller, st, widths, distances).TraverseBelowRoot(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The sizes are unsigned, so the difference is meaningful only if the layer adds
        // operations to the plain carcass.
        const size_t layer = drawn(c.layer) - carcass;
        FrontDrawStyle style;
        // The direct run uses the style the controller itself gives the layer, so both sides of
        // the comparison draw under the same conditions.
        controller.GetLayerStyle(style, c.layer);
        const size_t below = Paint([&] { c.walk(&style); }).size();
        EXPECT_GT(below, 0u) << "the nodes below the root are drawn";
        // Equal counts mean that the controller also starts below the root. The check above keeps
        // this from being met by two empty results.
        EXPECT_EQ(below, layer);
    }
}

TEST_F(FrontLayersTest, TheControllerGivesEachLayerItsStyle)
{
    FrontDrawStyle shown;
    // Two layers are shown, so the check on bits below proves that a layer's style carries its own
    // bit and not the whole mask.
    shown.bits = 8 | 0x800;
    controller.SetLayers(shown);
    // The arguments after the layer are colour code, line style and pen width; three different
    // values make a mix-up visible.
    controller.SetLayerPen(8, 4, 2, 3);
    FrontDrawStyle style;
    controller.GetLayerStyle(style, 8);
    EXPECT_TRUE(style.visible);
    EXPECT_EQ(8, style.bits);
    EXPECT_EQ(4, style.colourCode);
    EXPECT_EQ(2, style.lineStyle);
    EXPECT_EQ(3, style.penWidth);
    // A layer that is not shown still gets a complete style. Only visible is false, so a caller
    // has to test that before drawing.
    controller.GetLayerStyle(style, 32);
    EXPECT_FALSE(style.visible);
    EXPECT_EQ(1, style.colourCode) << "black, solid, 1 unless a tab changed it";
    EXPECT_EQ(0, style.lineStyle);
    EXPECT_EQ(1, style.penWidth);
    EXPECT_EQ(ui::RGB(163, 163, 163), controller.GetActiveSegmentColour());
    EXPECT_EQ(ui::RGB(195, 195, 195), controller.GetParentSegmentColour());
}

TEST_F(CarcassTest, AnElementStyleAppliesToTheKindsOfItsMaskAndItsColourCodeIsThePen)
{
    // The number is a bit mask: 8 + 64 + 2048 + 4096 = 6216. Those four kinds must match and the
    // others in the list must not.
    const FrontDrawStyle style(6216);
    EXPECT_TRUE(style.Applies());
    for (int32_t kind : {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384, 32768, 65536, 1048576})
        EXPECT_EQ(style.Matches(kind), kind == 8 || kind == 64 || kind == 2048 || kind == 4096) << kind;
    FrontDrawStyle frames(6216);
    frames.AddFrameKinds();
    // The frame kinds are added to the mask, and the four kinds already there stay set.
    EXPECT_EQ(6216 | 8192 | 16384 | 32768 | 65536 | 1048576, frames.GetKinds());
    // An empty mask matches no kind, so a default style does not apply until it has been given
    // one.
    EXPECT_EQ(0, FrontDrawStyle().GetKinds());
    EXPECT_FALSE(FrontDrawStyle().Applies());

    FrontDrawStyle red(6216);
    red.SetColourCode(0);
    red.SetLineStyle(2);
    red.SetPenWidth(4);
    // A negative value, to show that this field is carried over unchanged by the copy.
    red.SetFurtherValue(-7);
    FrontDrawStyle copy;
    // CopyFor takes over the mask and the pen values in any case; the kind passed in decides only
    // whether the copy applies.
    copy.CopyFor(red, 128);
    EXPECT_FALSE(copy.Applies()) << "128 is outside the mask";
    EXPECT_EQ(6216, copy.GetKinds());
    EXPECT_EQ(0, copy.GetColourCode());
    EXPECT_EQ(2, copy.GetLineStyle());
    EXPECT_EQ(4, copy.GetPenWidth());
    EXPECT_EQ(-7, copy.GetFurtherValue());
    // The same object is used again, so a refusal from the earlier call does not stick: the
    // decision is made anew with each copy.
    copy.CopyFor(red, 64);
    EXPECT_TRUE(copy.Applies());
    // Replaces the colour code, line style and width set above by 3, 0 and 1.
    copy.SetGrey();
    EXPECT_EQ(3, copy.GetColourCode());
    EXPECT_EQ(0, copy.GetLineStyle());
    EXPECT_EQ(1, copy.GetPenWidth());
    copy.SetDefaults();
    EXPECT_EQ(1, copy.GetColourCode());

    // The drawers hand the code to the painter: 7 is no colour of its own and draws black.
    FrontNode* root = Root();
    // Code 6 has a colour of its own and serves as the contrast. Without it, a painter that drew
    // everything in black would pass.
    for (int32_t code : {7, 6}) {
        FrontDrawStyle pen(2048);
        pen.SetColourCode(code);
        const auto ops = Paint([&] {
            FrontBodenObenDrawerLW d(&controller, &pen, root);
            d.Draw('B', 'B');
        });
        const auto lines = Of(ops, DrawOp::EKind::Line);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(code == 7 ? ui::RGB(0, 0, 0) : ui::RGB(90, 90, 90), lines[0].color) << code;
    }

    FrontDrawStyle* owned = new FrontDrawStyle(8);
    // Takes the pointer by reference, since it has to clear the caller's variable as well as free
    // the object.
    DeleteAndNull(owned);
    EXPECT_EQ(nullptr, owned);
    DeleteAndNull(owned);  // an empty slot stays empty
}

}  // namespace
