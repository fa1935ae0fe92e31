// The nine handle positions of a handle page: choosing, turning, strips, mirroring and bitmaps.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "dialogs/PictureDialogItems.h"
#include "fronts/builders/HandleDefinition.h"

namespace {

// Positions with control ids 100 + index; bitmap id k of every position is 1000 + k.
class TestDefinition : public HandleDefinition {
public:
    // A virtual call made in this constructor reaches the override below; the same call from the
    // base constructor could not.
    TestDefinition() { CreatePositions(); }
    void CreatePositions() override
    {
        std::array<int16_t, HandleGriffPosition::kBitmapCount> ids{};
        for (int k = 0; k < HandleGriffPosition::kBitmapCount; ++k)
            ids[size_t(k)] = int16_t(1000 + k);
        for (int i = 0; i < kPositionCount; ++i) {
            auto p = std::make_unique<HandleGriffPosition>(int16_t(100 + i));
            // Every position gets the same ids, so a bitmap read back tells which picture was
            // picked, not which position it came from.
            p->SetBitmaps(ids);
            SetPosition(i, std::move(p));
        }
    }
    // Lists the states in index order, so one comparison checks the chosen positions and also that
    // the others stay at 0.
    std::vector<int32_t> States() const
    {
        std::vector<int32_t> out;
        for (int i = 0; i < kPositionCount; ++i)
            out.push_back(GetPosition(i)->GetState());
        return out;
    }
};

int16_t Bitmap(HandleGriffPosition::EBitmap b) { return int16_t(1000 + b); }

TEST(HandleDefinitionTest, KnobAndBarClicks)
{
    TestDefinition d;
    PictureItemOwner owner;
    // Type 6 stands both for index 8 and for no choice, so HasSelection is needed to tell the two
    // apart.
    EXPECT_EQ(6, d.GetSelectedType()) << "nothing chosen reads as the centre";
    EXPECT_FALSE(d.HasSelection());

    d.ClickPosition(8);
    EXPECT_EQ(6, d.GetSelectedType());
    EXPECT_TRUE(d.HasSelection());
    d.ClickPosition(8);
    EXPECT_FALSE(d.HasSelection()) << "a knob click unchooses";

    d.LeaveStripMode(false, owner);  // bars
    // A bar goes round in three clicks: chosen at 0 degrees, turned to 90, unchosen. A knob has no
    // turn and goes round in two.
    d.ClickPosition(1);
    EXPECT_EQ(7, d.GetSelectedType());
    EXPECT_EQ(0, d.GetAngle());
    EXPECT_TRUE(d.GetPosition(1)->IsHorizontalBar());
    d.ClickPosition(1);
    EXPECT_EQ(90, d.GetAngle());
    EXPECT_TRUE(d.GetPosition(1)->IsVerticalBar());
    d.ClickPosition(1);
    EXPECT_FALSE(d.HasSelection());
    EXPECT_EQ(6, d.GetSelectedType());
    EXPECT_EQ(-1, d.GetSelectedControlId());
}

TEST(HandleDefinitionTest, StripModeTakesAnEdgeWithItsCorners)
{
    PictureItemOwner owner;
    {
        TestDefinition d;
        d.SelectPosition(7, true);
        d.EnterStripMode(true, owner);
        EXPECT_TRUE(d.IsStripMode());
        // Indexes 0 to 7 run round the rim, so edge 7 lies between corners 6 and 0. All three take
        // state 3, the vertical strip.
        EXPECT_EQ((std::vector<int32_t>{3, 0, 0, 0, 0, 0, 3, 3, 0}), d.States());
        for (int i : {0, 7, 6})
            EXPECT_EQ(Bitmap(HandleGriffPosition::kStripVerticalN), d.GetPositionBitmap('N', i)) << i;
        EXPECT_EQ(Bitmap(HandleGriffPosition::kNotChosenG), d.GetPositionBitmap('G', 7)) << "framed fronts show no strip";
        EXPECT_EQ(1, d.GetSelectedType());
        int a = 0, e = 0, b = 0;
        // The ids come back as corner, edge, corner: 100 + 0, 100 + 7 and 100 + 6.
        d.GetStripControls(&a, &e, &b);
        EXPECT_EQ(100, a);
        EXPECT_EQ(107, e);
        EXPECT_EQ(106, b);

        // Back to bars: the edge alone stays chosen, horizontal.
        d.LeaveStripMode(false, owner);
        EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 1, 0}), d.States());
        EXPECT_FALSE(d.IsStripMode());
        EXPECT_TRUE(d.GetPosition(7)->IsHorizontalBar());
    }
    {
        TestDefinition d;
        // Corner 4 touches edges 3 and 5 and resolves to 5, so positions 4, 5 and 6 take state 4,
        // the horizontal strip.
        d.SelectPosition(4, true);
        d.EnterStripMode(true, owner);
        EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 0, 4, 4, 4, 0, 0}), d.States());
        EXPECT_EQ(8, d.GetSelectedType());
        EXPECT_EQ(Bitmap(HandleGriffPosition::kStripHorizontalN), d.GetPositionBitmap('N', 5));
    }
}

TEST(HandleDefinitionTest, StripExpansionTable)
{
    struct Case {
        int index, edge, first, second, state;
    };
    // A row holds the index given, its edge, the two corners and the strip state. Corners 0 and 2
    // go to edge 1, corners 4 and 6 to edge 5, all horizontal (4); in these rows the vertical
    // state 3 comes from the edges 3 and 7 themselves. The centre 8 and -1 have no edge and give
    // -1 with state 0.
    const Case cases[] = {{0, 1, 0, 2, 4}, {2, 1, 0, 2, 4}, {3, 3, 2, 4, 3}, {4, 5, 6, 4, 4},
                          {6, 5, 6, 4, 4}, {7, 7, 0, 6, 3}, {8, 8, -1, -1, 0}, {-1, -1, -1, -1, 0}};
    for (const Case& c : cases) {
        // No row expects 9, so a 9 left over would show an output that was not written, also where
        // there is no strip.
        int first = 9, second = 9, state = 9;
        EXPECT_EQ(c.edge, ExpandStripWithState(c.index, &first, &second, &state)) << c.index;
        EXPECT_EQ(c.first, first) << c.index;
        EXPECT_EQ(c.second, second) << c.index;
        EXPECT_EQ(c.state, state) << c.index;
    }
}

TEST(HandleDefinitionTest, MirroringAndSelectingByType)
{
    PictureItemOwner owner;
    TestDefinition d;
    d.LeaveStripMode(false, owner);
    // Types and indexes are two numberings: type 0 mirrors to type 3, which sits at index 2. The
    // bar's direction moves along with the choice.
    d.SelectByType(0);
    d.SetAngle(0);
    d.MirrorLeftRight();
    EXPECT_EQ(3, d.GetSelectedType());
    EXPECT_TRUE(d.GetPosition(2)->IsHorizontalBar());

    d.SelectByType(4);
    d.SetAngle(90);
    d.MirrorLeftRight();
    EXPECT_EQ(1, d.GetSelectedType());
    EXPECT_EQ(90, d.GetAngle()) << "the bar keeps its orientation";

    d.SelectByType(7);
    d.MirrorTopBottom();
    EXPECT_EQ(8, d.GetSelectedType());

    // Type 12 lands on index 2, the corner that type 3 named above, while 15 clears the choice.
    d.SelectByType(12);
    EXPECT_EQ(2, d.GetLastChosenIndex());
    d.SelectByType(15);
    EXPECT_FALSE(d.HasSelection());
    d.SetAngle(90);
    EXPECT_FALSE(d.HasSelection()) << "no selected position to turn";
    d.MirrorLeftRight();
    EXPECT_FALSE(d.HasSelection()) << "mirroring nothing chooses nothing";
}

TEST(HandleDefinitionTest, BitmapsByFrontStyle)
{
    PictureItemOwner owner;
    TestDefinition d;
    d.SelectPosition(3, true);  // a knob
    EXPECT_EQ(Bitmap(HandleGriffPosition::kKnobH), d.GetPositionBitmap('H', 3));
    EXPECT_EQ(Bitmap(HandleGriffPosition::kKnobN), d.GetPositionBitmap('N', 3));
    // The letter selects the picture set. An unknown letter gives the unchosen picture of 'G',
    // although position 3 is chosen.
    EXPECT_EQ(Bitmap(HandleGriffPosition::kNotChosenG), d.GetPositionBitmap('X', 3)) << "unknown style";
    EXPECT_EQ(Bitmap(HandleGriffPosition::kNotChosenV), d.GetPositionBitmap('V', 0));
    // Position 3 stays chosen while the mode changes from knob to bar; from here on the angle
    // decides between the two bar pictures.
    d.LeaveStripMode(false, owner);
    d.SetAngle(90);
    EXPECT_EQ(Bitmap(HandleGriffPosition::kBarVerticalV), d.GetPositionBitmap('V', 3));
    EXPECT_EQ(Bitmap(HandleGriffPosition::kBarVerticalN), d.GetPositionBitmap('N', 3));
    d.SetAngle(0);
    EXPECT_EQ(Bitmap(HandleGriffPosition::kBarHorizontalG), d.GetPositionBitmap('G', 3));
}

TEST(HandleDefinitionTest, IndexesOutsideTheNineDoNothing)
{
    TestDefinition d;
    d.SelectPosition(2, true);
    // 9 is the first index past the end. The low side uses -2 because -1 has its own meaning in
    // SelectPosition, tested last.
    for (int index : {9, -2}) {
        d.ClickPosition(index);
        d.TogglePosition(index, 1);
        d.SelectPosition(index, true);
        EXPECT_FALSE(d.IsPositionChosen(index));
        EXPECT_EQ(0, d.GetPositionBitmap('N', index));
        EXPECT_EQ(nullptr, d.GetPosition(index));
    }
    EXPECT_EQ(2, d.GetLastChosenIndex()) << "the choice stays";
    d.SelectPosition(-1, true);
    EXPECT_FALSE(d.HasSelection()) << "-1 clears";
}

}  // namespace
