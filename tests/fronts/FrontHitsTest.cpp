/*
 * Exercises hit testing, feedback marks, selection highlights and context menus on small front
 * trees whose geometry is known in advance. A test builds a root, lays it out, and then either
 * asks the nodes what lies at a world point or runs a drawer inside Overlay or Paint and examines
 * the recorded drawing operations. Layout has to come before these queries, because edges and
 * outlines come from it; one test sets a leaf's outline by hand instead. The drawers share the
 * fixture's controller, one style object and the colour preferences, which are global. The menu
 * tests script the answer first, then track the menu and read its line back from the transcript.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FrontPaintFixture.h"
#include "fronts/division/EditPopups.h"
#include "fronts/drawing/FeedbackDrawers.h"
#include "fronts/drawing/HighlightDrawers.h"
#include "unitdialogs/fronteditor/FELWPreferences.h"

namespace {

using ui::DrawOp;
using Strings = std::vector<std::string>;

// Keeps the recording order, which callers rely on when they index the result: lines[1] is
// compared as the shifted copy of lines[0].
std::vector<DrawOp> LinesOf(const std::vector<DrawOp>& ops)
{
    std::vector<DrawOp> out;
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::EKind::Line)
            out.push_back(op);
    return out;
}

// The order of the result is the paint order, so a later polygon lies on top of an earlier one.
std::vector<DrawOp> PolygonsOf(const std::vector<DrawOp>& ops)
{
    std::vector<DrawOp> out;
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::EKind::Polygon)
            out.push_back(op);
    return out;
}

// How many vertical lines stand at each window x.
std::map<int, int> VerticalCounts(const std::vector<DrawOp>& ops)
{
    // A sorted map lets the caller walk the columns from left to right and meet a line's copy
    // directly after the line itself. Points and horizontal lines are left out, since they would
    // blur the counts.
    std::map<int, int> counts;
    for (const DrawOp& op : LinesOf(ops))
        if (op.from.x == op.to.x && op.from.y != op.to.y)
            ++counts[op.from.x];
    return counts;
}

// Googletest makes a new fixture object for each test, so changes to the members do not carry over
// to the next one. The menu tests derive from this class to reuse its trees.
class FrontHitsTest : public FrontPaintFixture {
protected:
    // The colours as the editor's colour page stores them.
    static void UseColours(ui::COLORREF active, ui::COLORREF parent)
    {
        // These values live in a singleton and not in the fixture.
        // TheEditorHighlightsTheSelectedSegmentInThePreferredColours expects the default colours
        // before it calls this, so it depends on no values being left over from another test.
        FELWPreferences::Instance()->FarbeAktivesSegment = active;
        FELWPreferences::Instance()->FarbeVaterSegment = parent;
    }
    // A 'V' root 900 x 700 with boards 20 all round and three columns of 300, laid out.
    FrontNode* Columns()
    {
        // The layout has already run when the root is returned. A test that adds children
        // afterwards has to call Layout again before it uses their outlines.
        FrontNode* root = MakeFrontRoot(900, 700, 'V');
        root->SetUpperBoardDimension(20);
        root->SetLowerBoardDimension(20);
        root->SetFirstSideDimension(20);
        root->SetSecondSideDimension(20);
        // Sizes are given as text. The last child's blank size takes what remains: 900 - 300 - 300
        // = 300.
        root->AddChild("300", nullptr);
        // A divider belongs to the child on its right, so the second and third columns carry one
        // and the first has none.
        root->AddChild("300", nullptr)->SetDivider('M', 0, 20, 0);
        root->AddChild(" ", nullptr)->SetDivider('M', 0, 20, 0);
        // An ASSERT_ macro needs a function returning void, so a failed layout is reported here
        // without ending the test.
        EXPECT_TRUE(root->Layout(Model(), 0, 0, false));
        return root;
    }
    // An 'H' root 600 x 900 with three rows of 300, laid out; the second holds the divider letter.
    FrontNode* Rows(char letter)
    {
        // Rows stack upwards from the first child, so a row's divider lies on its bottom edge.
        FrontNode* root = MakeFrontRoot(600, 900, 'H');
        root->SetUpperBoardDimension(20);
        root->SetLowerBoardDimension(20);
        root->SetFirstSideDimension(20);
        root->SetSecondSideDimension(20);
        root->AddChild("300", nullptr);
        // A blank letter is allowed and leaves the second row without a divider, although a
        // thickness is still passed.
        root->AddChild("300", nullptr)->SetDivider(letter, 0, 20, 0);
        root->AddChild(" ", nullptr)->SetDivider('E', 0, 20, 0);
        EXPECT_TRUE(root->Layout(Model(), 0, 0, false));
        return root;
    }
    // In a 'V' tree this is the edge that carries the child's divider. It runs upwards: the start
    // point is the lower end and the end point the upper one.
    static EdgeLine3D LeftEdge(const FrontNode* node) { return node->GetOutline().ComputeBodyEdge2(); }
    // The counterpart for an 'H' tree, where the divider lies along the bottom edge and one y
    // holds for its whole length.
    static EdgeLine3D BottomEdge(const FrontNode* node) { return node->GetOutline().ComputeBodyEdge1(); }
    // Handed to the drawers by address. The same object yields dotted and solid lines in the Boden
    // test, so there the line style comes from the node and not from here.
    FrontDrawStyle style = Style(512);
};

// ---- hit testing -------------------------------------------------------------------------------

TEST_F(FrontHitsTest, MiddleSideBandsUseTheParentsBoardOrTheGripSize)
{
    FrontNode* root = Columns();
    FrontNode* second = root->GetSecondChild();
    // The edge is vertical, so its start point gives the x for any height. Probing at y 350, half
    // of the 700, stays clear of the end zones, which would report other kinds.
    const double x = LeftEdge(second).GetStartPointXY().x;
    // Starts at a value that is no hit kind, so the first comparison with kHitBand can only
    // succeed if the call wrote it.
    int kind = -1;
    // Single: half the parent's left board dimension (10) either side of the edge line.
    EXPECT_EQ(second, root->FindDividerAt(WorldPt(x + 9, 350), kind));
    EXPECT_EQ(kHitBand, kind);
    EXPECT_EQ(second, root->FindDividerAt(WorldPt(x - 9, 350), kind));
    // The board dimension is 20, which gives 10 on either side: 9 hits and 11 misses.
    EXPECT_EQ(nullptr, root->FindDividerAt(WorldPt(x + 11, 350), kind));
    // Paired: the whole dimension.
    second->SetPaired(true);
    EXPECT_EQ(second, root->FindDividerAt(WorldPt(x + 19, 350), kind));
    EXPECT_EQ(nullptr, root->FindDividerAt(WorldPt(x + 21, 350), kind));
    // Board dimension 0: 19 mm, single or paired.
    root->SetFirstSideDimension(0);
    // No layout runs after the dimension was set to 0, so the band width is worked out from the
    // root's current value during the hit test and not stored with the outline.
    for (bool paired : {true, false}) {
        second->SetPaired(paired);
        EXPECT_EQ(second, root->FindDividerAt(WorldPt(x + 18.9, 350), kind)) << paired;
        EXPECT_EQ(nullptr, root->FindDividerAt(WorldPt(x + 19.5, 350), kind)) << paired;
    }
}

TEST_F(FrontHitsTest, ShelfBandsAreHalfTheBottomBoardOrNine)
{
    FrontNode* root = Rows('E');
    FrontNode* second = root->GetSecondChild();
    // The band lies around this y, in world coordinates that grow upwards, so adding to y moves
    // into the second row.
    const double y = BottomEdge(second).GetStartPointXY().y;
    int kind = -1;
    // Half of the lower board's 20 is 10, hence a hit at 9.5 and a miss at 10.5.
    EXPECT_EQ(second, root->FindDividerAt(WorldPt(300, y + 9.5), kind));
    EXPECT_EQ(nullptr, root->FindDividerAt(WorldPt(300, y + 10.5), kind));
    root->SetLowerBoardDimension(0);
    // Probes below the edge this time, which shows that the band reaches to both sides. With a
    // board dimension of 0 the half width falls back to 9.
    EXPECT_EQ(second, root->FindDividerAt(WorldPt(300, y - 8.9), kind));
    EXPECT_EQ(nullptr, root->FindDividerAt(WorldPt(300, y - 9.5), kind));
    // Face frames: half the member's width, 9 without one.
    EXPECT_EQ(second, root->FindFaceFrameAt(WorldPt(300, y + 8.9), kind));
    EXPECT_EQ(nullptr, root->FindFaceFrameAt(WorldPt(300, y + 9.5), kind));
    // Value 1 is the member's width. Half of 40 is 20, so the probe at 19.5 now hits, where 9.5
    // missed before.
    second->SetFaceFrameValue(1, 40);
    EXPECT_EQ(second, root->FindFaceFrameAt(WorldPt(300, y + 19.5), kind));
    EXPECT_EQ(kHitBand, kind);
}

TEST_F(FrontHitsTest, EndZonesGiveTheConnectionKinds)
{
    FrontNode* root = Columns();
    FrontNode* second = root->GetSecondChild();
    const EdgeLine3D edge = LeftEdge(second);
    // The edge runs from bottom to top, so e is the centre of the upper zones and s of the lower
    // ones.
    const WorldPt e = edge.GetEndPointXY(), s = edge.GetStartPointXY();
    const double d = second->GetFirstSideDimension();
    // With a dimension of 0 the points at d to the left and right would fall onto the edge line
    // and could no longer tell the zones apart.
    ASSERT_GT(d, 0);
    // The grip sizes give the zones their height, and the first side dimension gives them their
    // width.
    const double up = second->GetTopGripSize(), down = second->GetBottomGripSize();
    struct Case {
        bool paired;
        WorldPt point;
        int kind;
    };
    // The point e lies on the edge line itself and must still report an end, so the end zones take
    // precedence over the band. For a paired side the kind also tells on which side of the line
    // the point lies.
    const Case cases[] = {
        {false, e, kHitUpperEnd},
        {false, WorldPt(e.x + d, e.y - up), kHitUpperEnd},  // the zone's corner counts
        {false, WorldPt(s.x - d, s.y + down), kHitLowerEnd},
        {true, WorldPt(e.x - d, e.y), kHitUpperEndLeft},
        {true, WorldPt(s.x - d, s.y), kHitLowerEndLeft},
        {true, WorldPt(e.x + d, e.y - 1), kHitUpperEndRight},
        {true, WorldPt(s.x + 2 * d, s.y + 1), kHitLowerEndRight},
    };
    for (const Case& c : cases) {
        second->SetPaired(c.paired);
        // Reset for each case, because the returned node is the same throughout and a kind left
        // from the previous case could hide a missing write.
        int kind = -1;
        EXPECT_EQ(second, root->FindDividerAt(c.point, kind)) << c.kind;
        EXPECT_EQ(c.kind, kind);
    }
    // The zone test alone: a border point is inside, a point beyond is not.
    int kind = -1;
    // The last case left the node paired, yet the zone for a single side still answers: these
    // methods test their own zone and leave the choice between single and paired to FindDividerAt.
    EXPECT_EQ(second, second->HitUpperEnd(WorldPt(e.x - d, e.y + up), kind));
    EXPECT_EQ(nullptr, second->HitUpperEnd(WorldPt(e.x - d - 0.01, e.y), kind));
    EXPECT_EQ(nullptr, second->HitLowerEndRight(WorldPt(s.x, s.y + down + 0.01), kind));
}

TEST_F(FrontHitsTest, NodesUnderAPoint)
{
    FrontNode* root = Columns();
    FrontNode* first = root->GetFirstChild();
    FrontNode* second = root->GetSecondChild();
    const double x = LeftEdge(second).GetStartPointXY().x;
    EXPECT_EQ(second, root->FindNodeAt(WorldPt(x + 50, 350)));
    EXPECT_TRUE(second->ContainsPoint(WorldPt(x, 350))) << "borders count";
    // The border belongs to both columns, so the order of the children decides and the earlier
    // sibling wins.
    EXPECT_EQ(first, root->FindNodeAt(WorldPt(x, 350))) << "the first child that holds it";
    // The search falls back to the node it was called on, so a caller gets a node even for a point
    // far outside and has to use ContainsPoint to rule that out.
    EXPECT_EQ(root, root->FindNodeAt(WorldPt(-50, 350))) << "outside every child, even outside the node";
    EXPECT_EQ(second, second->FindNodeAt(WorldPt(-50, 350)));
    // A node without outline holds nothing and has no divider or ends.
    FrontNode bare;
    int kind = -1;
    EXPECT_FALSE(bare.ContainsPoint(WorldPt(0, 0)));
    EXPECT_EQ(nullptr, bare.FindDividerAt(WorldPt(0, 0), kind));
    EXPECT_EQ(nullptr, bare.HitUpperEnd(WorldPt(0, 0), kind));
    // Unlike FindNodeAt, the divider search has no fallback: a point far above the tree gives
    // null, although its x lies within the second column.
    EXPECT_EQ(nullptr, root->FindDividerAt(WorldPt(450, 5000), kind));
}

// ---- feedback marks (drawn outside the paint, into the window's overlay) ------------------------

TEST_F(FrontHitsTest, PairedSideFeedbackDoublesTheFourLongLines)
{
    FrontNode* root = Columns();
    FrontNode* second = root->GetSecondChild();
    second->SetPaired(true);
    second->SetThickness(60);  // boards apart: none of their lines meet
    // Overlay runs the drawing code and returns what was recorded, so the drawer can be a local of
    // the lambda and end with it.
    const auto ops = Overlay([&] {
        SideFeedbackDrawer drawer(root, second, &controller, &style);
        // Called through the base class, which is how code that knows only the feedback interface
        // reaches the drawing.
        FeedbackDrawer& feedback = drawer;
        feedback.DrawFeedback();
    });
    // Each long line: once in the board's outline and once as an edge at x, its copy at x + 1.
    const std::map<int, int> counts = VerticalCounts(ops);
    // Two boards with two long faces each give four lines, and with their copies eight different x
    // positions.
    ASSERT_EQ(8u, counts.size()) << Describe(ops);
    // Stepping by two is valid only because the count was asserted to be 8. With an odd count the
    // iterator would run past the end.
    for (auto it = counts.begin(); it != counts.end(); std::advance(it, 2)) {
        const auto twin = std::next(it);
        EXPECT_EQ(it->first + 1, twin->first) << Describe(ops);
        EXPECT_EQ(2, it->second) << it->first;
        EXPECT_EQ(1, twin->second) << twin->first;
    }
    // The outline's and the end lines' horizontal sides are single.
    for (const DrawOp& a : LinesOf(ops)) {
        // Compares each pair of horizontal lines, because a doubled one would show up as a second
        // line exactly one row further down.
        for (const DrawOp& b : LinesOf(ops)) {
            if (a.from.y == a.to.y && b.from.y == b.to.y) {
                EXPECT_NE(a.from.y + 1, b.from.y) << Line(a) << " " << Line(b);
            }
        }
    }

    // A first child has no divider: no mark.
    const auto none = Overlay([&] { SideFeedbackDrawer(root, root->GetFirstChild(), &controller, &style).DrawFeedback(); });
    // The drawer may be built for a child without divider; it then records nothing at all.
    EXPECT_TRUE(none.empty()) << Describe(none);
}

TEST_F(FrontHitsTest, BodenFeedbackDoublesTheFacesInY)
{
    struct Case {
        char letter;
        bool lFlag;
        int style;
    };
    // The L flag outranks the letter: 'E' is dotted by itself but solid once the flag is set.
    const Case cases[] = {{'E', false, ui::Pen::kDotted}, {'D', false, ui::Pen::kSolid}, {'E', true, ui::Pen::kSolid}};
    for (const Case& c : cases) {
        FrontNode* root = Rows(c.letter);
        FrontNode* second = root->GetSecondChild();
        second->SetLDivider(c.lFlag, 0);
        // Made on the heap and deleted through its feedback interface, as the editor's tabs do.
        const auto ops = Overlay([&] {
            // Destruction through the base pointer requires FeedbackDrawer to have a virtual
            // destructor.
            std::unique_ptr<FeedbackDrawer> drawer = std::make_unique<BodenFeedbackDrawer>(root, second, &controller, &style);
            drawer->DrawFeedback();
        });
        const auto lines = LinesOf(ops);
        // Four lines are the two long faces and one copy of each. The assertion also guards the
        // indexing below.
        ASSERT_EQ(4u, lines.size()) << c.letter << c.lFlag << "\n" << Describe(ops);
        EXPECT_EQ(ops.size(), lines.size()) << "no outline";
        // The second edge line and its copy 1 down the window, the third and its copy 1 up.
        EXPECT_EQ(lines[0].from.y + 1, lines[1].from.y) << Describe(ops);
        // The second edge line is the upper face and the third the lower one, so both copies fall
        // inside the board.
        EXPECT_EQ(lines[2].from.y - 1, lines[3].from.y) << Describe(ops);
        for (const DrawOp& op : lines)
            EXPECT_EQ(c.style, op.pen.style) << c.letter << c.lFlag << " " << Line(op);
    }
    // An 'H' child without divider: its division line, dotted, with a copy 1 up.
    FrontNode* root = Rows(' ');
    const auto ops = Overlay([&] { BodenFeedbackDrawer(root, root->GetSecondChild(), &controller, &style).DrawFeedback(); });
    const auto lines = LinesOf(ops);
    // Without a divider there are no faces, so the mark shrinks to one line and its copy.
    ASSERT_EQ(2u, lines.size()) << Describe(ops);
    EXPECT_EQ(lines[0].from.y - 1, lines[1].from.y);
    EXPECT_EQ(ui::Pen::kDotted, lines[0].pen.style);
    EXPECT_EQ(ui::Pen::kDotted, lines[1].pen.style);
}

TEST_F(FrontHitsTest, FaceFrameRailFeedbackIsDottedForAShelfEvenWithTheLFlag)
{
    BoundaryThicknesses widths, distances;
    widths.SetTop(40);
    widths.SetBottom(40);
    for (char letter : {'E', 'D'}) {
        FrontNode* root = Rows(letter);
        FrontNode* second = root->GetSecondChild();
        second->SetFaceFrameFlag(true);
        second->SetFaceFrameValue(1, 40);
        // The flag that turns 'E' solid in the Boden test is set here on purpose. The rail ignores
        // it and goes by the letter alone.
        second->SetLDivider(true, 0);
        const auto ops = Overlay([&] {
            FaceFrameFeedbackDrawer(root, second, &controller, &style, widths, distances).DrawFeedback();
        });
        const auto lines = LinesOf(ops);
        ASSERT_EQ(4u, lines.size()) << letter << "\n" << Describe(ops);
        for (const DrawOp& op : lines)
            EXPECT_EQ(letter == 'D' ? ui::Pen::kSolid : ui::Pen::kDotted, op.pen.style) << letter << " " << Line(op);
    }
}

TEST_F(FrontHitsTest, ConnectionMarkCoversOneBoardAndShowsInTheTranscript)
{
    // The root's left body edge runs from (0, 0) to (0, 700).
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    // Three different dimensions, so that each bound of the mark can be traced to one of them: 9.5
    // to either side, 700 - 19 = 681 at the top end and 30 at the bottom end.
    root->SetFirstSideDimension(9.5);
    root->SetUpperBoardDimension(19);
    root->SetLowerBoardDimension(30);
    FrontRect r;
    ASSERT_TRUE(GetAnschlussRect(root, r, kHitUpperEnd));
    EXPECT_DOUBLE_EQ(-9.5, r.left);
    EXPECT_DOUBLE_EQ(9.5, r.right);
    EXPECT_DOUBLE_EQ(681, r.bottom);
    EXPECT_DOUBLE_EQ(700, r.top);
    // Kind 5 straddles the edge at the lower end. Kinds 6 and 7 lie to its left and 8 and 9 to its
    // right, each a full 2 * 9.5 = 19 wide. The even kinds sit at the top (681 to 700), the odd
    // ones at the bottom (0 to 30).
    const struct {
        int kind;
        double left, right, bottom, top;
    } ends[] = {{5, -9.5, 9.5, 0, 30}, {6, -19, 0, 681, 700}, {7, -19, 0, 0, 30}, {8, 0, 19, 681, 700}, {9, 0, 19, 0, 30}};
    for (const auto& e : ends) {
        ASSERT_TRUE(GetAnschlussRect(root, r, e.kind)) << e.kind;
        EXPECT_EQ((std::vector<double>{e.left, e.right, e.bottom, e.top}),
                  (std::vector<double>{r.left, r.right, r.bottom, r.top})) << e.kind;
    }
    // The rectangle still holds the last valid mark at this point, so the sum of 0 shows that a
    // rejected kind also clears it.
    for (int kind : {0, 3, 10}) {
        EXPECT_FALSE(GetAnschlussRect(root, r, kind)) << kind;
        EXPECT_EQ(0, r.left + r.right + r.top + r.bottom) << "empty";
    }

    // Shifted 100 to the right so that the mark stays in the window (the transcript counts from the
    // dialog's client corner at (3, 21)).
    controller.SetView(100, 1000, ui::Rect{0, 0, 2000, 2000});
    // The mark is recorded as two diagonals, two vertical sides and a copy of each side one pixel
    // to the right.
    const auto ops = Overlay([&] { AnschlussFeedbackDrawer(root, kHitUpperEnd, &controller, &style).Draw(); }, true);
    // World x 100 - 9.5 = 90.5 rounds to 91 and 109.5 to 110 after the shift. The rows are 1000 -
    // 700 = 300 and 1000 - 681 = 319.
    EXPECT_EQ((Strings{"91,300-110,319", "110,300-91,319", "110,300-110,319", "91,300-91,319", "111,300-111,319",
                       "92,300-92,319"}),
              Lines(ops));
    const std::string transcript = TranscriptText();
    const size_t overlay = transcript.find("  overlay\n");
    ASSERT_NE(std::string::npos, overlay) << transcript;
    // This is the copied right side, 111,300 to 111,319, moved by (3, 21). Searching from the
    // overlay heading keeps an equal line painted earlier from counting.
    EXPECT_NE(std::string::npos, transcript.find("from (114,321) to (114,340)", overlay)) << transcript;

    const auto none = Overlay([&] { AnschlussFeedbackDrawer(root, 3, &controller, &style).Draw(); });
    EXPECT_TRUE(none.empty()) << Describe(none);
}

// ---- selection highlight (drawn in the paint) --------------------------------------------------

constexpr ui::COLORREF kActive = ui::RGB(10, 20, 30);
// Differs from the active colour, so the sequence of fills shows which pass painted each leaf.
constexpr ui::COLORREF kParent = ui::RGB(40, 50, 60);
// The active colour when no preference has been set, and also the fixed grey used for selected
// sides and stiles.
constexpr ui::COLORREF kGrey = ui::RGB(163, 163, 163);

TEST_F(FrontHitsTest, SelectedNodeFillsItsLeavesOverItsParentsLeaves)
{
    FrontNode* root = Columns();
    UseColours(kActive, kParent);
    // Returns the fill colours in paint order, which is what the tests compare.
    const auto fills = [&](FrontNode* node) {
        std::vector<ui::COLORREF> colours;
        for (const DrawOp& op : PolygonsOf(Paint([&] { HighlightNodeDrawer(root, node, &controller, &style).TraverseBelowRoot(); })))
            colours.push_back(op.color);
        return colours;
    };
    EXPECT_EQ((std::vector<ui::COLORREF>{kActive, kActive, kActive}), fills(root)) << "the root: no parent";
    // The parent's pass covers the selected column too, and the active colour then goes on top. In
    // the opposite order the selection would be painted over.
    EXPECT_EQ((std::vector<ui::COLORREF>{kParent, kParent, kParent, kActive}), fills(root->GetSecondChild()));

    // An inner node: the parent's leaves (its own included), then its own leaves.
    FrontNode* third = root->GetSecondChild()->GetNextSibling();
    // Turns the third column into a divided node with two rows. The root then has four leaves, of
    // which two belong to the selection.
    third->SetOrientation('H');
    third->AddChild("300", nullptr);
    third->AddChild(" ", nullptr)->SetDivider('E', 0, 20, 0);
    // The new rows have no outline until the tree is laid out again.
    ASSERT_TRUE(root->Layout(Model(), 0, 0, false));
    EXPECT_EQ((std::vector<ui::COLORREF>{kParent, kParent, kParent, kParent, kActive, kActive}), fills(third));
}

TEST_F(FrontHitsTest, LeafFillFollowsTheSidesTheOutlineHas)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    FrontNode* leaf = root->AddChild(" ", nullptr);
    const auto fill = [&] {
        return PolygonsOf(Paint([&] { HighlightNodeDrawer(root, leaf, &controller, &style).TraverseBelowRoot(); }));
    };
    // Left upwards, top to the right, right downwards, bottom back to the start.
    Extended2DPoly outline = root->GetOutline();
    // The leaf takes the root's outline directly, so its corners are known without a layout: world
    // (0, 0) to (600, 700) becomes window rows 1000 to 300.
    leaf->SetOutline(outline);
    auto full = fill();
    // The leaf is filled twice, first as a leaf of its parent and then as the selection. The tests
    // look at the second one.
    ASSERT_EQ(2u, full.size());
    // Each side adds its start and its end, so shared corners appear twice. Four sides give eight
    // points, and the closing point makes nine.
    EXPECT_EQ((std::vector<ui::Point>{{0, 1000}, {0, 300}, {0, 300}, {600, 300}, {600, 300}, {600, 1000}, {600, 1000},
                                      {0, 1000}, {0, 1000}}),
              full[1].points);
    // Without a bottom side it closes straight back from the right side's lower end.
    for (int i = 0; i < outline.GetVertexCount(); ++i)
        if (outline.GetSideCode(i) == 2)
            outline.SetSideCode(i, 0);
    // Clearing the sides with code 2 removes the bottom: its two points disappear and seven
    // remain.
    leaf->SetOutline(outline);
    auto open = fill();
    ASSERT_EQ(2u, open.size());
    EXPECT_EQ((std::vector<ui::Point>{{0, 1000}, {0, 300}, {0, 300}, {600, 300}, {600, 300}, {600, 1000}, {0, 1000}}),
              open[1].points);
    // None of the sides: nothing to fill.
    for (int i = 0; i < outline.GetVertexCount(); ++i)
        outline.SetSideCode(i, 0);
    leaf->SetOutline(outline);
    EXPECT_TRUE(fill().empty()) << "neither as the parent's leaf nor as the selected one";
}

TEST_F(FrontHitsTest, TheEditorHighlightsTheSelectedSegmentInThePreferredColours)
{
    FrontNode* root = Columns();
    FrontDrawStyle shown;
    // No optional layer is shown, so the selection is visible without one.
    shown.bits = 0;
    controller.SetLayers(shown);
    controller.SelectSegment(root->GetSecondChild(), 0);
    const auto colours = [&] {
        std::vector<ui::COLORREF> out;
        for (const DrawOp& op : PolygonsOf(Paint([&] { controller.Draw(); })))
            out.push_back(op.color);
        return out;
    };
    const std::vector<ui::COLORREF> standard = colours();
    // Counts by colour and not by position, because controller.Draw paints the whole picture and
    // may add polygons of its own.
    EXPECT_EQ(1, std::count(standard.begin(), standard.end(), kGrey)) << "the default active colour";
    // Set after the selection was made. The next Draw uses the new colours, so they are read while
    // painting and not kept from SelectSegment.
    UseColours(kActive, kParent);
    const std::vector<ui::COLORREF> chosen = colours();
    EXPECT_EQ(1, std::count(chosen.begin(), chosen.end(), kActive));
    EXPECT_EQ(3, std::count(chosen.begin(), chosen.end(), kParent)) << "the parent's three leaves first";
}

TEST_F(FrontHitsTest, SelectedDividerIsFilled)
{
    // Both preferences differ from the grey, so a side or stile that used one of them would be
    // noticed.
    UseColours(kActive, kParent);
    FrontNode* root = Columns();
    FrontNode* second = root->GetSecondChild();
    second->SetPaired(true);
    const auto boards = PolygonsOf(Paint([&] { HighlightNodeSideDrawer(root, second, &controller, &style).TraverseBelowRoot(); }));
    ASSERT_EQ(2u, boards.size());
    for (const DrawOp& op : boards)
        EXPECT_EQ(kGrey, op.color) << "the fixed grey, not the preference";

    // A face-frame stile: its strip in the grey.
    BoundaryThicknesses widths, distances;
    second->SetPaired(false);
    second->SetFaceFrameFlag(true);
    second->SetFaceFrameValue(1, 40);
    const auto stile = PolygonsOf(Paint([&] {
        HighlightNodeFaceFrameDrawer(root, second, &controller, &style, widths, distances).TraverseBelowRoot();
    }));
    // The stile is one strip; the mark of a paired side has two polygons.
    ASSERT_EQ(1u, stile.size());
    EXPECT_EQ(kGrey, stile[0].color);

    // A new root replaces the columns.
    for (char letter : {'E', 'D'}) {
        FrontNode* rows = Rows(letter);
        const auto ops = Paint([&] { HighlightNodeSideDrawer(rows, rows->GetSecondChild(), &controller, &style).TraverseBelowRoot(); });
        const auto polygons = PolygonsOf(ops);
        ASSERT_EQ(1u, polygons.size()) << Describe(ops);
        // Boards between rows take the preferred active colour, in contrast to the fixed grey of
        // sides and stiles.
        EXPECT_EQ(kActive, polygons[0].color);
        EXPECT_EQ(letter == 'E' ? ui::Pen::kDotted : ui::Pen::kSolid, polygons[0].pen.style) << letter;
        EXPECT_EQ(ops.size(), polygons.size()) << "no lines";
    }
}

// ---- context menus ------------------------------------------------------------------------------

class FrontPopupsTest : public FrontHitsTest {
protected:
    // The transcript's line of the menu as tracked and dismissed; the index answered.
    std::string Track(EditSegmentPopup& menu, int command = 0, int16_t* index = nullptr, TXString* text = nullptr)
    {
        // The answer has to be queued before Track, which asks for it while the menu is open.
        // Command 0 stands for dismissing the menu.
        Driver().expectMenu(command);
        int16_t chosen = 0;
        TXString chosenText;
        menu.Track(0, nullptr, chosen, chosenText);
        if (index)
            *index = chosen;
        if (text)
            *text = chosenText;
        const std::string all = TranscriptText();
        // The transcript keeps growing during a test, so the last entry is the menu just tracked.
        const size_t at = all.rfind("popup menu:");
        // If no line break follows, the computed length is larger than the rest of the text and
        // substr stops at its end.
        return at == std::string::npos ? std::string() : all.substr(at, all.find('\n', at) - at);
    }
};

TEST_F(FrontPopupsTest, SideAndBodenMenusCheckTheDividerKind)
{
    FrontNode* root = Columns();
    FrontNode* second = root->GetSecondChild();
    second->SetPaired(true);
    // The node is now both paired and flagged. The flag wins: "Stop" is checked and "Double
    // Partition" is not.
    second->SetLDivider(true, 0);
    SeitenPopup sides(second, nullptr);
    // Indices count from the first command and skip separators: 30005 - 30001 = 4.
    EXPECT_EQ(4, sides.GetDeleteIndex());
    EXPECT_EQ("popup menu: [30001 \"'None'\"] [30002 \"Single Partition\"] [30003 \"Double Partition\"] "
              "[30004 \"Stop\" checked] [-] [30005 \"Delete\"]",
              Track(sides));
    second->SetLDivider(false, 0);
    SeitenPopup paired(second, nullptr);
    EXPECT_NE(std::string::npos, Track(paired).find("[30003 \"Double Partition\" checked]"));

    FrontNode* rows = Rows(' ');
    BodenPopup none(rows->GetSecondChild(), nullptr);
    EXPECT_EQ(5, none.GetDeleteIndex());
    EXPECT_EQ("popup menu: [30001 \"'None'\" checked] [30002 \"Adjustable Shelf\"] [30003 \"Fixed Shelf\"] "
              "[30004 \"Stop\"] [30005 \"Stretcher front/back\"] [-] [30006 \"Delete\"]",
              Track(none));
    FrontNode* bottom = Rows('D')->GetSecondChild();
    // The TR flag takes the check mark away from "Fixed Shelf", which the letter 'D' would
    // otherwise get.
    bottom->SetTRFlag(true);
    BodenPopup stretcher(bottom, nullptr);
    int16_t index = 0;
    TXString text;
    // Command 30006 gives index 5, the same value that GetDeleteIndex answers for this menu.
    const std::string line = Track(stretcher, 30006, &index, &text);
    EXPECT_NE(std::string::npos, line.find("[30003 \"Fixed Shelf\"] [30004 \"Stop\"] [30005 \"Stretcher front/back\" checked]"))
        << line;
    EXPECT_EQ(stretcher.GetDeleteIndex(), index);
    EXPECT_EQ(TXString("Delete"), text);
    // Dismissed: -30001, nothing else.
    Track(stretcher, 0, &index, &text);
    // The index is the command less 30001, so a dismissal with command 0 gives -30001. Callers
    // must expect a negative index here, and the text from the earlier choice is cleared.
    EXPECT_EQ(-30001, index);
    EXPECT_TRUE(text.IsEmpty());
}

TEST_F(FrontPopupsTest, NodeMenuListsTheFrontDesignsFromIndexEleven)
{
    FrontNode* root = Columns();
    // The closing separator belongs to the fixed part and appears even if no design follows it.
    const std::string commands =
        "popup menu: [30001 \"Cut\"] [30002 \"Copy\"] [30003 \"Paste\"] [30004 \"Paste Flipped Fronts\"] [30005 \"Save\"] "
        "[30006 \"Delete\"] [-] [30007 \"Create door\"] [30008 \"Create drawer\"] [30009 \"Create blind front\"] "
        "[30010 \"Insert Symbol\"] [-] [30011 \"Properties\"] [-]";
    {
        EditNodePopup menu(root, nullptr);
        EXPECT_EQ(commands, Track(menu)) << "no designs folder: no files";
    }
    const std::filesystem::path designs = Resources() / "Favorites" / "FrontDesigns";
    std::filesystem::create_directories(designs);
    // Written out of alphabetical order on purpose: the menu sorts the names and drops the
    // extension.
    for (const char* name : {"Two drawers.txt", "Door over drawer.txt", "Sink base.txt"})
        WriteFileBytes(designs / name, "x");
    // A new menu is created after the files exist, so that it can list them.
    EditNodePopup menu(root->GetSecondChild(), nullptr);
    int16_t index = 0;
    TXString text;
    EXPECT_EQ(commands + " [30012 \"Door over drawer\"] [30013 \"Sink base\"] [30014 \"Two drawers\"]",
              Track(menu, 30013, &index, &text));
    // The designs start at command 30012, which is index 11, so the second one, 30013, is index
    // 12.
    EXPECT_EQ(EditNodePopup::kFirstDesignIndex + 1, index);
    EXPECT_EQ(TXString("Sink base"), text);
    // The list does contain a "Delete" command, but this menu reports no index for it, so a caller
    // cannot find it through GetDeleteIndex.
    EXPECT_EQ(-1, menu.GetDeleteIndex());
    EXPECT_EQ(root->GetSecondChild(), menu.GetNode());
}

}  // namespace
