/*
 * Walks small front trees and compares what was visited, which drawing hooks were called or which
 * operations reached the canvas, in exact order. Drawings are recorded by Paint and turned into
 * texts of the form "x1,y1-x2,y2" by Lines. The canvas has its y axis pointing down with the
 * front's zero at 1000, so a front 700 high runs from 1000 at the bottom to 300 at the top. The
 * same controller serves all paints within a test, so scale, zoom and mirroring stay set until
 * changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontPaintFixture.h"
#include "fronts/drawing/FrontDrawer.h"
#include "fronts/drawing/FrontOutlineDrawer.h"
#include "fronts/builders/FrontTraverser.h"
#include "dialogs/PicturePainter.h"

namespace {

using Strings = std::vector<std::string>;

// Collects the visits of a walk: the node's name and the kind of element it came with.
class VisitRecorder : public GenericFrontTraverser {
public:
    explicit VisitRecorder(FrontNode* root) : GenericFrontTraverser(root, false) {}
    // Tells the kinds apart by address, comparing the element with the node's own door and drawer;
    // anything else that is not null counts as the blind front. A node that comes without an
    // element is recorded by its name alone.
    void VisitNode(FrontNode* node, FrontElement* element) override
    {
        std::string v = node->GetName().c_str();
        if (element == &node->GetDoor())
            v += ":door";
        else if (element == &node->GetDrawer())
            v += ":drawer";
        else if (element)
            v += ":blind";
        visits.push_back(v);
    }
    Strings visits;
};

// A traverser that visits nothing: the toolkit alone.
class Toolkit : public FrontTraverser {
public:
    using FrontTraverser::FrontTraverser;
    void VisitNode(FrontNode*, FrontElement*) override {}
};

// Records the hooks of the front drawer in the order they come.
class HookRecorder : public FrontDrawer {
public:
    using FrontDrawer::FrontDrawer;
    void OnDrawer(FrontNode*, const BoxBody*, int) override { hooks.push_back("drawer"); }
    void OnDoor(FrontNode*, const BoxBody* body, int) override { hooks.push_back("door " + Width(body)); }
    void OnSecondDoorLeaf(FrontNode*, const BoxBody* body, int) override { hooks.push_back("second " + Width(body)); }
    void OnTwoLeafFront(FrontNode*, const BoxBody* body, int) override { hooks.push_back("two " + Width(body)); }
    void OnBlindFront(FrontNode*, const BoxBody*, int) override { hooks.push_back("blind"); }
    void OnBlindFrontSecond(FrontNode*, const BoxBody*, int) override { hooks.push_back("blind2"); }
    // The width is taken from the x range of the body's first edge line. Adding 0.5 before the
    // cast rounds instead of cutting, so a leaf of 299.7 is reported as 300.
    static std::string Width(const BoxBody* body)
    {
        const EdgeLine3D top = body->GetEdgeLine0();
        return std::to_string(static_cast<int>(top.GetMaxX() - top.GetMinX() + 0.5));
    }
    Strings hooks;
};

// A stepped edge with joints at x 100 and 200: level, then rising by 50, then level again. The
// parameter shifts the whole edge in y, which gives a second edge parallel to the first.
EdgeLine3D ThreeSegments(double dy)
{
    EdgeLine3D e(WorldPt3(0, dy, 0), WorldPt3(100, dy, 0));
    e.AppendSegment(Segment3D(WorldPt3(100, dy, 0), WorldPt3(200, 50 + dy, 0)), false);
    e.AppendSegment(Segment3D(WorldPt3(200, 50 + dy, 0), WorldPt3(300, 50 + dy, 0)), false);
    return e;
}

class FrontTraverserTest : public FrontPaintFixture {
protected:
    FrontNode* Named(FrontNode* parent, const char* name)
    {
        FrontNode* n = parent->AddChild(" ", nullptr);
        n->SetName(name);
        return n;
    }
};

TEST_F(FrontTraverserTest, WalksArePreOrderAndHandTheActiveElement)
{
    FrontNode* root = MakeRoot(600, 700, 'V');
    root->SetName("root");
    {
        VisitRecorder only(root);
        only.Traverse();
        EXPECT_EQ(Strings{"root"}, only.visits);
        VisitRecorder below(root);
        below.TraverseBelowRoot();
        EXPECT_TRUE(below.visits.empty());
    }
    FrontNode* a = Named(root, "A");
    FrontNode* b = Named(root, "B");
    FrontNode* a1 = Named(a, "A1");
    // A1 has a door and a drawer switched on at once; the walk below must come to it only once and
    // hand over the door.
    a1->GetDoor().SetState(1);
    a1->GetDrawer().SetState(1);
    b->GetBlindFront().SetState(2);
    a->GetDoor().SetState(0);
    VisitRecorder walk(root);
    walk.Traverse();
    // A1 comes before B because a node's children are visited before its next sibling. A has its
    // door off and so comes without an element.
    EXPECT_EQ((Strings{"root", "A", "A1:door", "B:blind"}), walk.visits);
    VisitRecorder below(root);
    below.TraverseBelowRoot();
    EXPECT_EQ((Strings{"A", "A1:door", "B:blind"}), below.visits);
}

TEST_F(FrontTraverserTest, TheToolkitScalesMapsAndKeepsTheFillColour)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    FrontDrawStyle style = Style(8, 5, 2, 3);
    ui::COLORREF fillBefore = 0, fillAfter = 1;
    const auto ops = Paint([&] {
        Toolkit t(root, &controller, &style);
        t.DrawEdgeLine(ThreeSegments(0));
        EdgeLine3D stale = ThreeSegments(0);
        // The count now claims four segments where three exist. Nothing at all is drawn for such
        // an edge, so it adds no operation to the seven counted below.
        stale.SetSegmentCount(4);
        t.DrawEdgeLine(stale);
        // Only inner joints are connected, here at x 100 and 200, not the two ends. The edge of
        // one segment that follows has no inner joint and draws nothing.
        t.DrawEdgeLineJoints(ThreeSegments(0), ThreeSegments(10));
        EdgeLine3D one(WorldPt3(0, 0, 0), WorldPt3(10, 0, 0));
        t.DrawEdgeLineJoints(one, one);
        // A colour of its own is set first, so that a marker or circle that left its blue or white
        // fill on the canvas would be noticed.
        controller.GetCanvas()->SetFillColour(ui::RGB(1, 2, 3));
        fillBefore = controller.GetCanvas()->GetFillColour();
        t.FillMarker(WorldPt(100, 100), 20, 10);
        t.DrawCircle(WorldPt(200, 200), 40);
        fillAfter = controller.GetCanvas()->GetFillColour();
    });
    ASSERT_EQ(7u, ops.size()) << Describe(ops);
    EXPECT_EQ((Strings{"0,1000-100,1000 dashed", "100,1000-200,950 dashed", "200,950-300,950 dashed",
                       "100,1000-100,990 dashed", "200,950-200,940 dashed"}),
              Lines(ops));
    EXPECT_EQ(3, ops[0].pen.width) << "the layer's pen width";
    EXPECT_EQ(ui::RGB(0, 0, 255), ops[0].color) << "colour code 5";
    EXPECT_EQ(ui::DrawOp::EKind::Polygon, ops[5].kind);
    EXPECT_EQ(ui::RGB(0, 0, 255), ops[5].color) << "the marker is blue";
    // The marker is centred on its point: 100 plus or minus 10 in x, and 1000 - 100 = 900 plus or
    // minus 5 in y.
    EXPECT_EQ((ui::Rect{90, 895, 110, 905}), ops[5].rect);
    EXPECT_EQ(ui::DrawOp::EKind::Ellipse, ops[6].kind);
    EXPECT_EQ(ui::RGB(255, 255, 255), ops[6].color) << "the circle is filled white";
    // The 40 is a diameter: 20 to each side of x 200 and of y 1000 - 200 = 800.
    EXPECT_EQ((ui::Rect{180, 780, 220, 820}), ops[6].rect);
    EXPECT_EQ(fillBefore, fillAfter);

    // Fit 0.5 and zoom 2 leave a length as it is; zoom 0 puts everything at the origin without failing.
    controller.SetFitScale(0.5);
    controller.SetZoom(2);
    Toolkit t(root, &controller, &style);
    double length = 123.5;
    t.ScaleLength(&length);
    EXPECT_EQ(123.5, length);
    controller.SetZoom(0);
    EXPECT_EQ(1000, t.ToDevice(WorldPt(40, 50)).y);

    FixedPointList points;
    EdgeLine3D two(WorldPt3(0, 0, 0), WorldPt3(1, 0, 0));
    two.AppendSegment(Segment3D(WorldPt3(1, 0, 0), WorldPt3(1, 2, 0)), false);
    FrontTraverser::AppendEdgePoints(&points, EdgeLine3D());
    EXPECT_EQ(0, points.GetCount());
    // The edge gives (0,0), (1,0), (1,2) and the reversed call the same three backwards, making
    // six points. Both middle ones have y 2, and the last is back at x 0. The empty edge before
    // added none.
    FrontTraverser::AppendEdgePoints(&points, two);
    FrontTraverser::AppendEdgePointsReversed(&points, two);
    ASSERT_EQ(6, points.GetCount());
    EXPECT_EQ(2, points.GetAt(2).y);
    EXPECT_EQ(2, points.GetAt(3).y);
    EXPECT_EQ(0, points.GetAt(5).x);
}

TEST_F(FrontTraverserTest, FrontsAreDrawnByTheirHooks)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    FrontDrawStyle style = Style(2);
    root->GetDoor().SetState(1);
    const auto plain = Paint([&] {
        FrontDrawer d(root, &controller, &style);
        d.Traverse();
    });
    EXPECT_EQ((Strings{"0,1000-0,300", "600,300-600,1000", "0,300-600,300", "600,1000-0,1000"}), Lines(plain))
        << "left, right, top and bottom edges of the front body";

    // A pair of doors and a drawer are on together: the drawer's hook comes first, then each leaf
    // with half the width, and last the front as a whole with the full 600.
    root->GetDoor().SetState(2);
    root->GetDrawer().SetState(1);
    {
        HookRecorder hooks(root, &controller, &style);
        hooks.Traverse();
        EXPECT_EQ((Strings{"drawer", "door 300", "second 300", "two 600"}), hooks.hooks);
    }
    root->GetDrawer().SetState(0);
    root->GetDoor().SetState(0);
    root->GetBlindFront().SetState(2);
    {
        HookRecorder hooks(root, &controller, &style);
        hooks.Traverse();
        // A blind front in state 2 calls its pair of hooks twice and then goes on through the door
        // hooks, although the door is off. A subclass overriding the door hooks is therefore
        // called for blind fronts too.
        EXPECT_EQ((Strings{"blind", "blind2", "blind", "blind2", "two 600", "door 300", "second 300", "two 600"}),
                  hooks.hooks);
    }
}

TEST_F(FrontTraverserTest, FramedFrontsDrawTheirMembersAndFilling)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    FrontDrawStyle style = Style(2);
    FrontElement& door = root->GetDoor();
    door.SetState(1);
    door.SetKind(1);
    door.SetFrameValueA(60);
    door.SetFrameValueB(80);
    door.SetFrameFlagA(true);
    door.SetFrameFlagB(true);
    // This 10 is the distance of the filling from the frame, which the check of its outer edge at
    // the end of the loop depends on.
    door.SetPanelValue(4, 10);
    door.SetPanelValue(7, 20);
    struct Case {
        int type;
        size_t lines;
    };
    // 'G': 4 edges, 4 inner edges, 4 mitres, 2 x 4 filling edges and 4 corner lines; type 0 no members.
    // 'H' with the long-rail flag: inner top and bottom, then inner left and right; no mitres. 'V' with the
    // long-stile flag: inner left and right, then inner top and bottom.
    for (const Case c : {Case{'G', 24}, Case{0, 16}, Case{'H', 20}, Case{'V', 20}}) {
        door.SetFrameType(c.type);
        const auto ops = Paint([&] {
            FrontDrawer d(root, &controller, &style);
            d.Traverse();
        });
        const Strings lines = Lines(ops);
        ASSERT_EQ(c.lines, lines.size()) << c.type << "\n" << Describe(ops);
        if (c.type == 'G') {
            // The frame is 60 wide at the sides and 80 at top and bottom, so the inner left edge
            // stands at x 60 and runs from 1000 - 80 = 920 to 300 + 80 = 380.
            EXPECT_EQ("60,920-60,380", lines[4]) << "inner left, between the cross rails";
            EXPECT_EQ("0,1000-60,920", lines[8]) << "the mitre at the bottom left";
            EXPECT_EQ("600,300-540,380", lines[10]) << "the mitre at the top right";
        }
        // 'H': the rails run the whole width and the stiles stand between them; 'V' the other way round.
        if (c.type == 'H') {
            EXPECT_EQ((Strings{"0,380-600,380", "0,920-600,920", "60,920-60,380", "540,920-540,380"}),
                      Strings(lines.begin() + 4, lines.begin() + 8));
        } else if (c.type == 'V') {
            EXPECT_EQ((Strings{"60,1000-60,300", "540,1000-540,300", "60,380-540,380", "60,920-540,920"}),
                      Strings(lines.begin() + 4, lines.begin() + 8));
        }
        // The filling's outer edges lie the profile offset inside the opening within the frame.
        const std::string outerBottom = lines[c.lines - 12 + 1];
        // 60 + 10 = 70 on the left, 600 - 70 = 530 on the right and 1000 - 80 - 10 = 910 in
        // height. Either drawing direction is accepted, and type 0 without members has its filling
        // in the same place.
        EXPECT_TRUE(outerBottom == "70,910-530,910" || outerBottom == "530,910-70,910") << c.type << "\n" << Describe(ops);
    }
}

TEST_F(FrontTraverserTest, OpeningSymbolsFollowTheHingeSideAndTheMirror)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    FrontDrawStyle style = Style(4096);
    struct Case {
        char hinge;
        bool mirrored;
        Strings lines;
    };
    // The two lines run from the corners of one edge to the middle of the opposite one, for 'l' at
    // (300 + 1000) / 2 = 650. Mirroring swaps left and right for 'l' but top and bottom for 'o'.
    // Hinge side '0' has no symbol.
    const Case cases[] = {
        {'l', false, {"0,300-600,650", "0,1000-600,650"}},
        {'l', true, {"600,300-0,650", "600,1000-0,650"}},
        {'o', false, {"0,300-300,1000", "600,300-300,1000"}},
        {'o', true, {"0,1000-300,300", "600,1000-300,300"}},
        {'0', false, {}},
    };
    root->GetDoor().SetState(1);
    for (const Case& c : cases) {
        root->GetDoor().SetHingeSide(c.hinge);
        controller.SetOpeningSymbolMirrored(c.mirrored);
        const auto ops = Paint([&] {
            FrontOutlineDrawer d(root, &controller, &style);
            d.Traverse();
        });
        EXPECT_EQ(c.lines, Lines(ops)) << c.hinge << c.mirrored;
    }
    // The flag belongs to the controller and is still on from a mirrored case unless it is reset
    // here.
    controller.SetOpeningSymbolMirrored(false);
    root->GetDoor().SetState(0);
    root->GetDrawer().SetState(1);
    const auto cross = Paint([&] {
        FrontOutlineDrawer d(root, &controller, &style);
        d.Traverse();
    });
    EXPECT_EQ((Strings{"0,300-600,1000", "600,300-0,1000"}), Lines(cross)) << "the two diagonals";
}

TEST_F(FrontTraverserTest, TheSecondLeafsSymbolStartsAtCornersMovedInByTheGaps)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    FrontDrawStyle style = Style(4096);
    FrontElement& door = root->GetDoor();
    door.SetState(2);
    // Four different gaps, so that a corner moved by the wrong one ends at a different coordinate.
    door.SetGapsAll(2, 3, 4, 5, 0);
    const auto ops = Paint([&] {
        FrontOutlineDrawer d(root, &controller, &style);
        d.Traverse();
    });
    const Strings lines = Lines(ops);
    // Two lines for each leaf and one centre line; the second leaf's are at 2 and 3.
    ASSERT_EQ(5u, lines.size()) << Describe(ops);
    // The right leaf spans x 300..597, y 5..696 (gaps left 2, right 3, top 4, bottom 5; the split at 299.5).
    // Its symbol starts at TR moved by (-3, -4) and BR moved by (-3, +5) and ends on the unmoved left edge
    // midway between the moved TL and BL: (696 - 4 + 5 + 5) / 2 = 351.
    EXPECT_EQ("594,308-300,649", lines[2]) << Describe(ops);
    // The lower corner is at 597 - 3 = 594 and 5 + 5 = 10, which is 990 on the canvas. Both lines
    // of the leaf meet at 1000 - 351 = 649.
    EXPECT_EQ("594,990-300,649", lines[3]);
    // This line keeps the unmoved height of the front, 696 to 5, hence 304 to 995.
    EXPECT_EQ("300,304-300,995", lines[4]) << "the centre line of the whole front";
}

}  // namespace
