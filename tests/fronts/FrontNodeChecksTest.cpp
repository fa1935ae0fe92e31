/*
 * Builds small front trees node by node and checks what they answer about shared back panels,
 * notches, hinge and lock positions, part kinds and dividers. The fixture supplies the root, the
 * model and the unit; children are added below the root, then LinkNeighbours gives their sides the
 * ids that the neighbour checks read. After that a test sets modes, flags or outlines on single
 * nodes and asks again, so within one test the later expectations rest on the earlier changes. A
 * divider is held by the node that follows it, which is why setting a mode on a first child has no
 * effect. Marks are shared state on the nodes: the walk over back pieces needs them cleared first
 * and set after each piece.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FrontTreeFixture.h"
#include "model/unit/CarcassRecord.h"

namespace {

// A rectangle of the front plane from (x0, y0) to (x1, y1).
Extended2DPoly Rect(double x0, double y0, double x1, double y1)
{
    Extended2DPoly p(x1 - x0, y1 - y0, 1);
    for (int i = 0; i < 4; ++i) {
        // Both ends are read and moved, since an edge keeps its own start and end; moving one
        // alone would pull the corners apart. Rect(0, 400, 600, 700) starts as 600 by 300 and goes
        // up by 400.
        const WorldPt s = p.GetStartPoint(i), e = p.GetEndPoint(i);
        p.SetStartPoint(i, WorldPt(s.x + x0, s.y + y0));
        p.SetEndPoint(i, WorldPt(e.x + x0, e.y + y0));
    }
    return p;
}

class FrontNodeChecksTest : public FrontTreeFixture {
protected:
    // A side-by-side root with children A, B, C; B divides the back panel from A.
    FrontNode* ThreeColumns()
    {
        FrontNode* root = MakeRoot(900, 700, 'V');
        for (int i = 0; i < 3; ++i)
            root->AddChild("1", Model());
        // Linking comes after the last AddChild, so that the ids at the sides take in every
        // column.
        root->LinkNeighbours();
        root->GetSecondChild()->SetMode(1);
        return root;
    }
    static std::vector<FrontNode*> Run(FrontNode* n)
    {
        std::vector<FrontNode*> list;
        n->CollectBackPanelRun(list);
        return list;
    }
};

TEST_F(FrontNodeChecksTest, BackPanelRunsEndAtADividingNode)
{
    FrontNode* root = ThreeColumns();
    FrontNode* a = root->GetFirstChild();
    FrontNode* b = a->GetNextSibling();
    FrontNode* c = b->GetNextSibling();
    // The divider at B's left cuts the back in two, A alone and B with C. The node asked comes
    // first in its run, so the order differs between B and C.
    EXPECT_EQ((std::vector<FrontNode*>{a}), Run(a));
    EXPECT_EQ((std::vector<FrontNode*>{b, c}), Run(b));
    EXPECT_EQ((std::vector<FrontNode*>{c, b}), Run(c));
    EXPECT_EQ(1, root->CountBackPanelDivisions());

    std::vector<FrontNode*> row;
    a->SetElementFlag(false);
    // With A's flag off the call answers false but still fills the row. The size is asserted first
    // because back() on an empty vector is undefined.
    EXPECT_FALSE(a->CollectBackPanelRow(row));
    ASSERT_EQ(2u, row.size());
    EXPECT_EQ(nullptr, row.back()) << "a row ends with an empty entry";

    // Called on C, the change covers the whole run of C and B, hence 2. A lies beyond the divider
    // and is off already from the step before.
    EXPECT_EQ(2, c->SetBackPanelFlagOfRun(false));
    EXPECT_FALSE(b->GetElementFlag());
    EXPECT_FALSE(b->HasNeighbourBackPanel(2)) << "left of B: only A, which has no back panel";
    // The flag is read at the time of the call: switching A back on changes B's answer without
    // linking again.
    a->SetElementFlag(true);
    EXPECT_TRUE(b->HasNeighbourBackPanel(2));
}

// Root A | B | C | D side by side, B dividing the back; C stacks C1 under C2, C2 dividing the back.
TEST_F(FrontNodeChecksTest, BackPiecesComeInTreeOrderAndSplitWhereTheBackIsDivided)
{
    FrontNode* root = MakeRoot(900, 700, 'V');
    FrontNode* a = root->AddChild("1", Model());
    FrontNode* b = root->AddChild("1", Model());
    FrontNode* c = root->AddChild("1", Model());
    FrontNode* d = root->AddChild("1", Model());
    c->SetOrientation('H');
    FrontNode* c1 = c->AddChild("1", Model());
    FrontNode* c2 = c->AddChild("1", Model());
    root->LinkNeighbours();
    b->SetMode(1);
    c2->SetMode(2);
    a->SetMode(1);  // a first child divides nothing, nor does the root
    root->SetMode(1);
    EXPECT_FALSE(root->DividesBack());
    // The question concerns the nodes below, not the node asked: B has a mode but no children and
    // answers false, while C answers true through C2.
    EXPECT_TRUE(root->HasBackDividersBelow());
    EXPECT_TRUE(c->HasBackDividersBelow());
    EXPECT_FALSE(b->HasBackDividersBelow());

    // C is divided inside, so it falls into C1 and C2 instead of being a piece itself. Neither B
    // nor D can join across it, and each ends up alone.
    const std::vector<std::vector<FrontNode*>> expected = {{a}, {b}, {c1}, {c2}, {d}};
    std::vector<std::vector<FrontNode*>> pieces;
    root->ClearBackPieceMarks();
    std::vector<FrontNode*> run;
    // Each round takes the first unmarked start, collects its piece and marks it. Without the
    // marks the same start would come back for ever; the assertion on the count stops such a loop
    // at the sixth piece.
    while (FrontNode* start = root->FindNextBackPieceStart()) {
        ASSERT_LT(pieces.size(), expected.size()) << "the walk ends";
        start->CollectBackPiece(run);
        pieces.push_back(run);
        for (FrontNode* n : run)
            n->MarkSubtree();
    }
    EXPECT_EQ(expected, pieces);

    // A run cut short (its outlines stopped merging): the rest starts the next piece.
    c2->SetMode(0);
    root->ClearBackPieceMarks();
    a->MarkSubtree();
    ASSERT_EQ(b, root->FindNextBackPieceStart());
    // With C2 no longer dividing, B, C and D make one piece of three. Marking B alone then plays
    // the case where just the first node could be used.
    EXPECT_EQ(3, b->CollectBackPiece(run));
    b->MarkSubtree();
    EXPECT_EQ(c, root->FindNextBackPieceStart());
    // The comma operator makes sure the run is collected before it is read for the comparison.
    EXPECT_EQ((std::vector<FrontNode*>{c, d}), (c->CollectBackPiece(run), run));
    root->ClearBackPieceMarks();
    EXPECT_FALSE(c1->GetMark());

    // Across the divider B holds (A's right, B's left): B has the back-panel flag, then not.
    ASSERT_EQ(b->GetId(), a->GetSideNeighbour2());
    // Sides count from 0 here but from 1 in the getters: index 1 is the side that
    // GetSideNeighbour2 names, and index 4 is past the last.
    EXPECT_TRUE(a->HasFlaggedNodeAcross(1));
    b->SetElementFlag(false);
    EXPECT_FALSE(a->HasFlaggedNodeAcross(1));
    EXPECT_TRUE(b->HasFlaggedNodeAcross(0)) << "A lies across on B's left";
    EXPECT_FALSE(a->HasFlaggedNodeAcross(4)) << "no such side";
}

TEST_F(FrontNodeChecksTest, MarksAndVariantDividers)
{
    FrontNode* root = MakeRoot(900, 700, 'V');
    FrontNode* left = root->AddChild("1", Model());
    FrontNode* right = root->AddChild("1", Model());
    right->SetDivider('M', 0, 19, 0);
    right->SetOrientation('H');
    FrontNode* lower = right->AddChild("1", Model());
    FrontNode* upper = right->AddChild("1", Model());
    root->LinkNeighbours();
    right->LinkNeighbours();
    // These two letters are the variants under test: once no L middle side stands beside them, the
    // reset turns 'D' into 'K' and 'E' into 'F'.
    upper->SetKindLetter('D');
    left->SetKindLetter('E');
    root->MarkSubtree();
    EXPECT_EQ(nullptr, root->FindUnmarkedBackPanelLeaf());
    lower->SetMark(false);
    EXPECT_EQ(lower, root->FindUnmarkedBackPanelLeaf());

    // Variants beside the L middle side stay; without it they become plain.
    right->SetLDivider(true, 5);
    // The divider held by the right column must be the one at the upper node's left, or the reset
    // would have no L side to find there. The left column has the same divider on its right.
    ASSERT_EQ(right->GetId(), upper->GetSideNeighbour1());
    root->ResetMarksAndVariants();
    EXPECT_EQ('D', upper->GetKindLetter());
    EXPECT_EQ('E', left->GetKindLetter());
    // Marks are cleared even where the variant letter stays.
    EXPECT_FALSE(upper->GetMark());
    right->SetLDivider(false, 0);
    root->ResetMarksAndVariants();
    EXPECT_EQ('K', upper->GetKindLetter());
    EXPECT_EQ('F', left->GetKindLetter());
}

TEST_F(FrontNodeChecksTest, NotchValues)
{
    FrontNode* root = MakeRoot(900, 700, 'V');
    FrontNode* col = root->AddChild("1", Model());
    col->SetOrientation('H');
    FrontNode* leaf = col->AddChild("1", Model());
    EXPECT_FALSE(root->HasNotchValues());
    leaf->SetAKH(5);
    EXPECT_TRUE(root->HasNotchValues());

    // Same height as the column, which is as tall as the root: both take the values; a taller
    // parent stops the climb.
    col->SetOutline(Rect(0, 0, 450, 700));
    leaf->SetOutline(Rect(0, 0, 450, 700));
    // The first value goes to AKV and the second to AKH. Leaf, column and root are each 700 high,
    // so the climb passes both levels.
    leaf->SetNotchValuesUpwards(3, 4);
    EXPECT_EQ(3, col->GetAKV());
    EXPECT_EQ(4, root->GetAKH());
    root->SetAKV(0);
    // Now the leaf is 300 high against the column's 700, so 8 and 9 stop below the column, which
    // keeps its 3.
    leaf->SetOutline(Rect(0, 0, 450, 300));
    leaf->SetNotchValuesUpwards(8, 9);
    EXPECT_EQ(3, col->GetAKV()) << "the column is taller than the leaf";

    std::vector<WorldPt3> points;
    root->SetAKV(0);
    col->SetAKV(0);
    // Root and column were set to 0 and give no point, which leaves one from the leaf. Its x is 30
    // less the 10 passed in, and its z is 300 - 19 = 281.
    leaf->SetAKV(30);
    root->CollectNotchPoints(points, true, unit.get(), 10, 19);
    ASSERT_EQ(1u, points.size());
    EXPECT_EQ(20, points[0].x);
    EXPECT_EQ(0, points[0].y);
    EXPECT_EQ(300 - 19, points[0].z) << "no divider above: the top default";
}

TEST_F(FrontNodeChecksTest, HingeBandsCollideWithShelvesTheyTouch)
{
    FrontNode* root = MakeRoot(600, 700, 'H');
    root->GetDoor().SetState(1);
    root->GetDoor().SetHingeSide('l');
    FrontNode* below = root->AddChild("1", Model());
    FrontNode* shelf = root->AddChild("1", Model());
    root->LinkNeighbours();
    below->SetOutline(Rect(0, 0, 600, 400));
    shelf->SetOutline(Rect(0, 400, 600, 700));
    shelf->SetDivider('F', 0, 19, 0);
    // The shelf's band is 390.5 to 409.5; a band from 409.5 up touches it.
    EXPECT_EQ(shelf->GetId(), root->FindHingeCollision(459.5, 100, 50, 20, *unit));
    // The hinge's band is 100 high about its position: 459.6 - 50 = 409.6 clears the shelf's upper
    // edge by 0.1. An answer of 0 means no collision.
    EXPECT_EQ(0, root->FindHingeCollision(459.6, 100, 50, 20, *unit));
    EXPECT_EQ(0, root->FindHingeCollision(459.5, 100, -1, 20, *unit)) << "the shelf lies deeper than the limit";
}

// A middle side within the hinge's reach collides up to and with the depth limit itself.
TEST_F(FrontNodeChecksTest, AMiddleSideAtTheDepthLimitCollidesWithTheHinge)
{
    FrontNode* root = MakeRoot(600, 700, 'V');
    root->GetDoor().SetState(1);
    root->GetDoor().SetHingeSide('l');
    FrontNode* narrow = root->AddChild("1", Model());
    FrontNode* side = root->AddChild("1", Model());
    root->LinkNeighbours();
    narrow->SetOutline(Rect(0, 0, 10, 700));
    // The narrow column puts the middle side 10 from the hinged left edge, within the reach of 20
    // passed last.
    side->SetOutline(Rect(10, 0, 600, 700));
    side->SetDivider('M', 50, 19, 0);
    EXPECT_EQ(side->GetId(), root->FindHingeCollision(350, 100, 50, 20, *unit)) << "set back as far as the limit";
    EXPECT_EQ(0, root->FindHingeCollision(350, 100, 49.9, 20, *unit)) << "deeper than the limit";
}

TEST_F(FrontNodeChecksTest, LockPlacement)
{
    FrontNode* root = MakeRoot(600, 700, 'V');
    root->GetDoor().SetState(1);
    EXPECT_EQ(0, root->GetLockPlacement('z', 1, true, nullptr, nullptr));
    EXPECT_EQ(2, root->GetLockPlacement('a', 1, true, nullptr, nullptr));
    // Both start as true, so that reading false afterwards proves the call wrote them. The other
    // calls show that null is accepted for either.
    bool top = true, bottom = true;
    EXPECT_EQ(1, root->GetLockPlacement('a', 1, false, &top, &bottom));
    EXPECT_FALSE(top);
    EXPECT_FALSE(bottom);
    root->GetDrawer().SetState(1);
    EXPECT_EQ(0, root->GetLockPlacement('a', 4, false, nullptr, nullptr)) << "a door and a drawer on side 4";
    root->GetDrawer().SetState(0);

    // A slanted right edge: no lock on side 1.
    Extended2DPoly slanted = root->GetOutline();
    for (int i = 0; i < 4; ++i) {
        if (slanted.GetSideCode(i) == 4) {
            // One end of the right edge moves in to 550 while the other stays at 600, which slants
            // it. The test on y picks the matching corner whichever way round the outline runs.
            slanted.SetEndPoint(i, WorldPt(550, slanted.GetEndPoint(i).y > 0 ? 700 : 0));
            const int next = slanted.NextIndex(i);
            // The next edge has its own copy of the corner and has to follow, or the outline would
            // be open there.
            slanted.SetStartPoint(next, slanted.GetEndPoint(i));
        }
    }
    root->SetOutline(slanted);
    EXPECT_EQ(0, root->GetLockPlacement('a', 1, false, nullptr, nullptr));
}

TEST_F(FrontNodeChecksTest, PartKindsOfASubtree)
{
    FrontNode* root = MakeRoot(600, 700, 'V');
    FrontNode* n = root;
    for (int level = 0; level < 3; ++level)
        n = n->AddChild("1", Model());
    EXPECT_FALSE(root->UsesPartKind(17));
    n->GetDrawer().SetState(1);
    EXPECT_TRUE(root->UsesPartKind(17)) << "a drawer three levels down";
    EXPECT_TRUE(root->UsesPartKind(16));
    EXPECT_FALSE(root->UsesPartKind(3));

    FrontNode* blind = root->AddChild("1", Model());
    blind->GetBlindFront().SetState(1);
    EXPECT_TRUE(blind->UsesPartKind(62));
    EXPECT_FALSE(blind->UsesPartKind(63)) << "an unframed blind front has no frame";
    EXPECT_TRUE(unit->HasPartOfKind(62)) << "the unit asks its front tree";
}

TEST_F(FrontNodeChecksTest, ElementConversions)
{
    FrontNode* root = MakeRoot(600, 700, 'V');
    root->GetDoor().SetState(1);
    root->GetDoor().SetGapsAll(2, 2, 3, 3, 4);
    root->GetDoor().SetTypeCode('a');
    root->MakeFrontsTypeG();
    EXPECT_EQ('g', root->Door().GetTypeCode());
    // Gap 3 drops from 3 to 0 while gap 4 keeps its 4, so the conversion does not simply clear the
    // five gaps.
    EXPECT_EQ(0, root->Door().GetGap(3));
    EXPECT_EQ(4, root->Door().GetGap(4));
    root->MoveDoorToBlindFront(true);
    EXPECT_FALSE(root->HasDoor());
    EXPECT_TRUE(root->HasBlindFront());
    // The type code has to travel with the move: it was 'g' on the door and must be 'g' on the
    // blind front.
    EXPECT_EQ('g', root->BlindFront().GetTypeCode());
}

TEST_F(FrontNodeChecksTest, DividersAreTheNodesWithAModeThatAreNotAFirstChild)
{
    FrontNode* root = ThreeColumns();
    EXPECT_EQ(1, root->CountDividers());
    root->GetFirstChild()->SetMode(1);
    EXPECT_EQ(1, root->CountDividers()) << "a first child divides nothing";
    root->GetLastChild()->SetMode(2);
    root->GetSecondChild()->AddChild("1", Model());
    root->GetSecondChild()->AddChild("1", Model())->SetMode(1);
    EXPECT_EQ(3, root->CountDividers()) << "the whole tree";
    // A node's count includes its own divider: B itself and its second child make 2. The whole
    // tree adds C and makes 3.
    EXPECT_EQ(2, root->GetSecondChild()->CountDividers());
}

}  // namespace

// A | B | C side by side, B and C middle sides dividing the back (mode 1): a grooved back ending at one with no
// back beyond it is taken into a groove of its own there (mode 2); both sides with a back, a double side or a
// board of another kind keep mode 1.
TEST_F(FrontNodeChecksTest, AGroovedBackEndingAtAMiddleSideIsTakenIntoItsGroove)
{
    struct Case {
        const char* what;
        bool backA, backB, backC, pairedB;
        char letterB;
        int modeB, modeC;
    };
    // The mode sits on the node right of the divider. Without a back in A, B's back ends at B's
    // divider, so B goes to 2; C has backs on both sides and stays at 1.
    const Case cases[] = {
        {"every column with a back", true, true, true, false, 'M', 1, 1},
        {"A without a back", false, true, true, false, 'M', 2, 1},
        {"C without a back", true, true, false, false, 'M', 1, 2},
        {"B without a back: both sides of it end there", true, false, true, false, 'M', 2, 2},
        {"A without a back beside a double side", false, true, true, true, 'M', 1, 1},
        {"A without a back beside a shelf's board", false, true, true, false, 'F', 1, 1},
    };
    for (const Case& t : cases) {
        // The call under test rewrites modes, so each case starts from a new tree.
        FrontNode* root = ThreeColumns();
        FrontNode* a = root->GetFirstChild();
        FrontNode* b = a->GetNextSibling();
        FrontNode* c = b->GetNextSibling();
        b->SetKindLetter(t.letterB);
        c->SetKindLetter('M');
        b->SetPaired(t.pairedB);
        // ThreeColumns gives a mode to B alone; C needs one too, or there would be no second
        // divider to judge.
        c->SetMode(1);
        a->SetElementFlag(t.backA);
        b->SetElementFlag(t.backB);
        c->SetElementFlag(t.backC);
        root->TakeGroovedBackIntoOpenMiddleSides();
        EXPECT_EQ(t.modeB, b->GetMode()) << t.what;
        EXPECT_EQ(t.modeC, c->GetMode()) << t.what;
    }
}
