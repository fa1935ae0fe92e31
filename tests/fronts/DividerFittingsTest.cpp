// The divider operations behind the front editor's fittings page: like dividers, the copy of a divider's
// fittings to them, the clothes rails of a segment and the ends of the dividers beside a mitred front.
#include <gtest/gtest.h>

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
