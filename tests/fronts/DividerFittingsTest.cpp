// The divider operations behind the front editor's fittings page: like dividers, the copy of a divider's
// fittings to them, the clothes rails of a segment and the ends of the dividers beside a mitred front.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "FrontTreeFixture.h"
#include "fronts/builders/DividerFittingsTraversers.h"
#include "model/fittings/BeschlagFilter.h"

namespace {

class DividerFittingsTest : public FrontTreeFixture {
protected:
    // Three columns side by side: a (no divider), b and c, each a middle side of 19; b holds two segments.
    void Build()
    {
        root = MakeRoot(900, 700, 'V');
        a = root->AddChild("300", Model());
        b = root->AddChild("300", Model());
        c = root->AddChild(" ", Model());
        b->SetDivider('M', 0, 19, 0);
        c->SetDivider('M', 0, 19, 0);
        b->SetOrientation('H');
        b->AddChild("300", Model());
        inner = b->AddChild(" ", Model());
        ASSERT_TRUE(root->Layout(Model(), 0, 0, true));
    }
    int16_t Count(const FrontNode* node, char side) const
    {
        return unit->GetFittings()->GetList().CountMatching(kCodeFAUF, node->GetId(), side);
    }
    bool HasLikeDivider(const FrontNode* reference)
    {
        IdenticalNodesTraverser t(root, reference);
        t.TraverseBelowRoot();
        return t.Found();
    }

    FrontNode* root = nullptr;
    FrontNode *a = nullptr, *b = nullptr, *c = nullptr, *inner = nullptr;
};

TEST_F(DividerFittingsTest, LikeDividersAreMiddleSidesOfOneThickness)
{
    Build();
    EXPECT_TRUE(HasLikeDivider(b));
    EXPECT_TRUE(HasLikeDivider(c));
    c->SetThickness(25);
    EXPECT_FALSE(HasLikeDivider(b));
    c->SetThickness(19);
    // Other ends still make a middle side of the same board.
    c->SetPaired(true);
    c->SetAbschlussKind1(1);
    EXPECT_TRUE(HasLikeDivider(b));
    c->SetDivider('F', 0, 19, 0);
    EXPECT_FALSE(HasLikeDivider(b)) << "a shelf is no like divider of a middle side";
}

TEST_F(DividerFittingsTest, CopyToLikeDividersTakesWhatTheFilterAcceptsAndEmptiesTheCopiedSides)
{
    Build();
    FittingList& list = Fittings();
    // The source's connector, pin and shelf stud on its upper end; the target's own records on both ends.
    list.Add(Record(kCodeFAUF, b->GetId(), 'l', 0));
    list.Add(Record(kCodeFAUF, b->GetId(), 'l', 16));
    list.Add(Record(kCodeFAUF, b->GetId(), 'l', 3));
    list.Add(Record(kCodeFAUF, c->GetId(), 'l', 6));
    list.Add(Record(kCodeFAUF, c->GetId(), 'L', 6));
    {
        NurFBTraegerFilter studs;
        BeschlaegeCopyTraverser(root, b, list, &studs).TraverseBelowRoot();
    }
    EXPECT_EQ(1, Count(c, 'l')) << "the shelf-stud filter leaves only the stud";
    EXPECT_EQ(3, list.Find(kCodeFAUF, c->GetId(), 'l', FittingList::kAnyKind)->GetFittingKind());
    EXPECT_EQ(0, Count(c, 'L')) << "a side the source has nothing on is emptied all the same";
    EXPECT_EQ(3, Count(b, 'l')) << "the source keeps its records";
    EXPECT_EQ(0, Count(a, FittingList::kAnySide));
    {
        NurVerbinderUndDuebelFilter joints;
        BeschlaegeCopyTraverser(root, b, list, &joints).TraverseBelowRoot();
    }
    EXPECT_EQ(2, Count(c, 'l')) << "connector and pin, each once: copies are never copied again";
    EXPECT_EQ(3, Count(b, 'l'));
    // A source without any accepted record still empties the like divider.
    list.RemoveMatching(kCodeFAUF, b->GetId(), FittingList::kAnySide);
    list.Add(Record(kCodeFAUF, b->GetId(), 'l', 13));
    NurVerbinderUndDuebelFilter joints;
    BeschlaegeCopyTraverser(root, b, list, &joints).TraverseBelowRoot();
    EXPECT_EQ(0, Count(c, FittingList::kAnySide));
}

// Middle sides of one board, one or both paired: each end of the target takes the fittings of the source's end
// that meets the same termination, the front end first; the target's other ends keep their own (kind 1).
// The source holds kind 6 on l, 7 on L and, paired, 8 on r and 9 on R.
TEST_F(DividerFittingsTest, PairedMiddleSidesTakeTheFittingsOfTheEndsOfTheirTerminations)
{
    struct Case {
        bool targetPaired, sourcePaired;
        std::array<int32_t, 4> target, source;
        const char* sides;  // the target's records, side and kind, in the order l L r R
    };
    const Case cases[] = {
        // A paired target from a single source: either end of the target from l or L of the same termination.
        {true, false, {1, 2, 1, 2}, {1, 2, 0, 0}, "l6 L7 r6 R7"},
        {true, false, {1, 2, 3, 4}, {1, 2, 0, 0}, "l6 L7 r1 R1"},
        {true, false, {3, 4, 1, 2}, {1, 2, 0, 0}, "l1 L1 r6 R7"},
        {true, false, {1, 4, 3, 2}, {1, 2, 0, 0}, "l6 L1 r1 R7"},
        // A single target from a paired source: l and L from the source's l or else its r (L or else R).
        {false, true, {1, 2, 0, 0}, {1, 2, 3, 4}, "l6 L7 r1 R1"},
        {false, true, {3, 4, 0, 0}, {1, 2, 3, 4}, "l8 L9 r1 R1"},
        {false, true, {1, 4, 0, 0}, {1, 2, 3, 4}, "l6 L9 r1 R1"},
        {false, true, {5, 6, 0, 0}, {1, 2, 3, 4}, "l1 L1 r1 R1"},
        // Both paired: every end from the source's end of its termination, the same letter first.
        {true, true, {1, 2, 1, 2}, {1, 2, 3, 4}, "l6 L7 r6 R7"},
        {true, true, {3, 4, 3, 4}, {1, 2, 3, 4}, "l8 L9 r8 R9"},
        {true, true, {1, 4, 3, 2}, {1, 2, 3, 4}, "l6 L9 r8 R7"},
        {true, true, {5, 6, 5, 6}, {1, 2, 3, 4}, "l1 L1 r1 R1"},
        {true, true, {1, 2, 3, 4}, {1, 2, 3, 4}, "l6 L7 r8 R9"},  // the same divider: all of it
        // Both single with other terminations are no like dividers: nothing is copied.
        {false, false, {1, 2, 0, 0}, {3, 4, 0, 0}, "l1 L1 r1 R1"},
    };
    Build();
    FittingList& list = Fittings();
    BeschlagFilter all;
    for (const Case& k : cases) {
        list.Clear();
        c->SetPaired(k.targetPaired);
        b->SetPaired(k.sourcePaired);
        for (int n = 0; n < 4; ++n) {
            c->SetAbschlussKind(n + 1, k.target[size_t(n)]);
            b->SetAbschlussKind(n + 1, k.source[size_t(n)]);
        }
        for (const char side : {'l', 'L', 'r', 'R'})
            list.Add(Record(kCodeFAUF, c->GetId(), side, 1));
        list.Add(Record(kCodeFAUF, b->GetId(), 'l', 6));
        list.Add(Record(kCodeFAUF, b->GetId(), 'L', 7));
        if (k.sourcePaired) {
            list.Add(Record(kCodeFAUF, b->GetId(), 'r', 8));
            list.Add(Record(kCodeFAUF, b->GetId(), 'R', 9));
        }
        for (int i = 0; i < 7; ++i) {
            b->SetDivisionValue(i, 10 + i);
            b->SetDivisionCode(i, i % 2 ? 'l' : 'r');
            c->SetDivisionValue(i, 0);
            c->SetDivisionCode(i, 'u');
        }
        c->CopyDividerFittingsFrom(list, *b, &all);
        // A like divider takes the source's division values and their faces with its fittings; the last
        // case's takes none.
        const bool copied = k.targetPaired || k.sourcePaired;
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(copied ? 10 + i : 0, c->GetDivisionValue(i)) << i;
            EXPECT_EQ(copied ? (i % 2 ? 'l' : 'r') : 'u', c->GetDivisionCode(i)) << i;
        }
        std::string sides;
        for (const char side : {'l', 'L', 'r', 'R'}) {
            if (!sides.empty())
                sides += ' ';
            sides += side;
            for (int16_t i = 0; i < list.CountMatching(kCodeFAUF, c->GetId(), side); ++i)
                sides += std::to_string(list.FindNth(kCodeFAUF, c->GetId(), i, side)->GetFittingKind());
        }
        EXPECT_EQ(k.sides, sides) << k.targetPaired << k.sourcePaired << " target " << k.target[0] << k.target[1]
                                  << k.target[2] << k.target[3];
    }
}

TEST_F(DividerFittingsTest, ClothesRailsGoWithTheirBearingsOnly)
{
    Build();
    FittingList& list = Fittings();
    list.Add(Record(kCodeFAUF, inner->GetId(), ' ', 13));
    list.Add(Record(kCodeFAUF, inner->GetId(), 'l', 14));
    list.Add(Record(kCodeFAUF, inner->GetId(), ' ', 3));
    list.Add(Record(kCodeFAUF, c->GetId(), ' ', 13));
    list.Add(Record(kCodeDOOR, inner->GetId(), ' ', 13));
    inner->RemoveClothesRails(list);
    EXPECT_EQ(3, list.GetCount());
    EXPECT_EQ(1, Count(inner, FittingList::kAnySide));
    EXPECT_EQ(1, Count(c, ' '));
    EXPECT_EQ(1, list.CountMatching(kCodeDOOR, inner->GetId(), ' '));
}

TEST_F(DividerFittingsTest, AMitredFrontMitresThePairedDividersOfItsColumn)
{
    Build();
    b->SetPaired(true);
    c->SetPaired(true);
    for (FrontNode* n : {b, c})
        for (int k = 1; k <= 4; ++k)
            n->SetAbschlussKind(k, 0);
    ASSERT_LT(b->GetSideNeighbour3(), 0);
    ASSERT_LT(b->GetSideNeighbour4(), 0);
    ASSERT_EQ(c->GetId(), b->GetSideNeighbour2());
    inner->AdjustForMitredDoor();
    EXPECT_EQ(0, b->GetAbschlussKind1());
    EXPECT_EQ(0, b->GetAbschlussKind2());
    EXPECT_EQ(3, b->GetAbschlussKind3());
    EXPECT_EQ(3, b->GetAbschlussKind4());
    EXPECT_EQ(2, c->GetAbschlussKind1());
    EXPECT_EQ(2, c->GetAbschlussKind2());
    EXPECT_EQ(0, c->GetAbschlussKind3());
    EXPECT_EQ(0, c->GetAbschlussKind4());

    // A single divider is left as it is; the paired one after it still takes its mitre.
    b->SetPaired(false);
    c->SetAbschlussKind1(0);
    b->SetAbschlussKind3(0);
    inner->AdjustPairedConnections();
    EXPECT_EQ(0, b->GetAbschlussKind3());
    EXPECT_EQ(2, c->GetAbschlussKind1());
}

}  // namespace
