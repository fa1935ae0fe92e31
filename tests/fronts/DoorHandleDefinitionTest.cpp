// The two leaves of a door's handle page and the drawer's two handles: clicks, mirroring, strips,
// turning, snapping away from the hinges and the pictures each position shows.

#include <initializer_list>
#include <iterator>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "fronts/builders/DoorHandleDefinition.h"
#include "fronts/builders/DrawerHandleDefinition.h"

namespace {

// Test double for the click callbacks. The counters are never reset, so an expected value of
// updates is a total over all the clicks made so far in that test.
class Recorder : public HandleClickTarget {
public:
    void RedrawHandleItem(int id) override { redrawn.push_back(id); }
    void UpdateHandleControls() override { ++updates; }
    std::vector<int> redrawn;
    int updates = 0;
};

// Snapshot of the state of every position in index order, so that one comparison also catches a
// position that should have stayed at 0.
std::vector<int32_t> States(const HandleDefinition& d)
{
    std::vector<int32_t> out;
    for (int i = 0; i < HandleDefinition::kPositionCount; ++i)
        out.push_back(d.GetPosition(i)->GetState());
    return out;
}

// Builds the expected snapshot: Only(0, 4, {1, 2}) puts 4 at indices 0, 1 and 2 and leaves 0
// everywhere else.
std::vector<int32_t> Only(int index, int32_t state, std::vector<int> more = {})
{
    std::vector<int32_t> out(HandleDefinition::kPositionCount, 0);
    out[size_t(index)] = state;
    for (int i : more)
        out[size_t(i)] = state;
    return out;
}

class DoorLeavesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Pairing has to come first: nothing in this fixture calls CreatePositions, yet Bars
        // dereferences every position of both leaves.
        PairHandleDefinitions(leaf1, leaf2);
        Bars();
    }
    void Bars()
    {
        // The leaves have different types, so both pointers are cast to the common base to give
        // the braced list a single element type.
        for (auto* d : {static_cast<HandleDefinition*>(&leaf1), static_cast<HandleDefinition*>(&leaf2)})
            for (int i = 0; i < HandleDefinition::kPositionCount; ++i)
                d->GetPosition(i)->SetKnob(false);
    }
    void Strips()
    {
        for (auto* d : {static_cast<HandleDefinition*>(&leaf1), static_cast<HandleDefinition*>(&leaf2)})
            for (int i = 0; i < HandleDefinition::kPositionCount; ++i)
                d->GetPosition(i)->SetStripMode(true);
    }
    // Clicks on either leaf report to the same recorder, and the control id is taken from the
    // position itself so that it always matches the index.
    void Click(MirroredHandleDefinition& leaf, int index)
    {
        leaf.OnPositionClicked(leaf.GetPosition(index)->GetControlId(), index, target);
    }
    DoorHandleDefinition1 leaf1;
    DoorHandleDefinition2 leaf2;
    Recorder target;
};

TEST_F(DoorLeavesTest, ABarGoesHorizontalVerticalAndOffMirroredOnThePartner)
{
    // Each clicked position against the partner's mirrored one, every position and both ways round.
    const std::pair<int, int> pairs[] = {{0, 2}, {3, 7}, {4, 6}, {1, 1}, {8, 8}, {2, 0}, {7, 3}, {6, 4}, {5, 5}};
    for (auto [index, mirrored] : pairs) {
        // A bar runs through a cycle of three clicks: state 1 at angle 0, state 2 at angle 90,
        // then off. Ending with nothing selected gives the next pair a clean start.
        Click(leaf1, index);
        EXPECT_EQ(Only(index, 1), States(leaf1)) << index;
        EXPECT_EQ(Only(mirrored, 1), States(leaf2)) << index;
        Click(leaf1, index);
        EXPECT_EQ(90, leaf1.GetAngle());
        EXPECT_EQ(Only(mirrored, 2), States(leaf2)) << index;
        Click(leaf1, index);
        EXPECT_FALSE(leaf1.HasSelection());
        EXPECT_FALSE(leaf2.HasSelection());
    }
    // Each click reports once, including the one that clears the selection, and the mirrored
    // change on the partner adds no report of its own.
    EXPECT_EQ(3 * int(std::size(pairs)), target.updates);
    // Another position moves both handles.
    Click(leaf2, 2);
    // Clicking a different position moves the selection instead of advancing the cycle, so the
    // state is 1 again. The clicks are on leaf2 this time, which shows that the pairing works in
    // both directions.
    Click(leaf2, 8);
    EXPECT_EQ(Only(8, 1), States(leaf1));
    EXPECT_EQ(Only(8, 1), States(leaf2));
}

TEST_F(DoorLeavesTest, AKnobTogglesAndTurningKeepsItAKnob)
{
    // Pairing again undoes the Bars call made in SetUp.
    PairHandleDefinitions(leaf1, leaf2);  // every position starts as a knob
    Click(leaf1, 0);
    EXPECT_EQ(Only(0, 1), States(leaf1));
    EXPECT_EQ(2013, leaf1.GetPositionBitmap('G', 0)) << "a mitred frame's knob";
    EXPECT_EQ(2431, leaf1.GetPreviewBitmap()) << "a knob shows the first diagram";
    leaf1.SetAngle(90);
    EXPECT_EQ(0, leaf1.GetAngle()) << "a knob stores no rotation";
    // A knob has no vertical step, so the second click on it already clears the selection.
    Click(leaf1, 0);
    EXPECT_FALSE(leaf1.HasSelection());
    EXPECT_EQ(MirroredHandleDefinition::kNoSelectionDiagram, leaf1.GetPreviewBitmap());
}

TEST_F(DoorLeavesTest, StripsTakeWholeEdgesAndTheCentreDoesNothing)
{
    Strips();
    // This check comes before the other clicks because the recorder's count would no longer be 0
    // after them.
    Click(leaf1, 8);
    EXPECT_EQ(0, target.updates) << "the centre has no strip";
    Click(leaf1, 0);
    EXPECT_EQ(Only(0, 4, {1, 2}), States(leaf1)) << "a corner takes its horizontal edge";
    // Mirroring turns 0, 1, 2 into 2, 1, 0, which is the same edge, so both leaves show equal
    // states.
    EXPECT_EQ(Only(0, 4, {1, 2}), States(leaf2));
    EXPECT_EQ(31273, leaf1.GetPositionBitmap('N', 0));
    EXPECT_EQ(2012, leaf1.GetPositionBitmap('G', 0)) << "framed fronts show no strip";
    // The new edge replaces the old one: position 0 goes from 4 to 3, while 1 and 2 fall back to
    // 0.
    Click(leaf1, 7);
    EXPECT_EQ(Only(7, 3, {0, 6}), States(leaf1)) << "the left edge alone";
    EXPECT_EQ(Only(3, 3, {2, 4}), States(leaf2)) << "the partner's right edge";
    EXPECT_EQ(31272, leaf1.GetPositionBitmap('N', 0));
    Click(leaf1, 7);
    EXPECT_FALSE(leaf1.HasSelection()) << "the selected edge's middle turns it off";
    EXPECT_FALSE(leaf2.HasSelection());
}

TEST_F(DoorLeavesTest, SnappingAwayFromTheHingesAndTurning)
{
    struct Case { int side, from, to; };
    // Side 1 moves the handle to the right column and side 2 to the left one, keeping its row:
    // from the centre 8, side 1 gives 3. Side 3 leaves position 1 where it is.
    for (const Case c : {Case{1, 0, 2}, {1, 8, 3}, {1, 5, 4}, {1, 2, 2}, {2, 1, 0}, {2, 3, 7}, {2, 4, 6}, {3, 1, 1}}) {
        leaf1.SelectPosition(c.from, true);
        // Turned first so that the return to 0 is visible even in the cases where the position
        // does not change.
        leaf1.SetAngle(90);
        leaf1.SnapToHingeSide(c.side);
        EXPECT_EQ(c.to, leaf1.GetSelectedIndex()) << c.side << " " << c.from;
        EXPECT_EQ(0, leaf1.GetAngle()) << "back horizontal";
        EXPECT_EQ(MirrorHandleIndex(c.to), leaf2.GetSelectedIndex());
    }
    // Relies on the last case above, which leaves position 1 selected and horizontal on both
    // leaves.
    leaf1.ToggleRotation();
    EXPECT_EQ(90, leaf1.GetAngle());
    EXPECT_EQ(2, leaf2.GetPosition(1)->GetState());
    leaf1.ToggleRotation();
    EXPECT_EQ(0, leaf2.GetAngle());
    leaf1.SetAngle(45);
    EXPECT_EQ(0, leaf1.GetAngle()) << "only 0 and 90 turn";
    // Index -1 clears the selection. Neither snapping nor turning may create one afterwards.
    leaf1.SelectPosition(-1, false);
    leaf1.SnapToHingeSide(1);
    EXPECT_FALSE(leaf1.HasSelection());
    leaf1.ToggleRotation();
    EXPECT_FALSE(leaf1.HasSelection());
}

TEST_F(DoorLeavesTest, StoredTypesLoadOnBothLeaves)
{
    // Inner and outer types select like the plain ones, the partner mirrored.
    for (auto [type, index] : {std::pair{9, 0}, {14, 4}, {10, 7}, {7, 1}, {6, 8}, {13, 3}}) {
        leaf1.SelectByType(type);
        EXPECT_EQ(index, leaf1.GetSelectedIndex()) << type;
        EXPECT_EQ(MirrorHandleIndex(index), leaf2.GetSelectedIndex()) << type;
    }
    for (int type : {15, 18, -1, 99}) {
        // The first of these types also has to clear position 3, left selected by the loop above.
        leaf1.SelectByType(type);
        EXPECT_FALSE(leaf1.HasSelection()) << type;
        // Type 6 is also what selects position 8, so only HasSelection tells an empty leaf from a
        // centred handle.
        EXPECT_EQ(6, leaf1.GetSelectedType()) << "nothing reads as the centre";
    }
}

TEST(DoorHandleHelperLeaves, ALeafWorksWithoutPartner)
{
    DoorHandleHelperDefinition1 alone;
    alone.CreatePositions();
    Recorder target;
    // Positions start as knobs, and a knob would ignore the SetAngle call below.
    alone.GetPosition(4)->SetKnob(false);
    alone.OnPositionClicked(7482, 4, target);
    alone.SetAngle(90);
    EXPECT_EQ(Only(4, 2), States(alone));
    EXPECT_EQ(2435, alone.GetPreviewBitmap()) << "the bottom corners' vertical-bar diagram";
    EXPECT_EQ(2119, alone.GetPositionBitmap('G', 4));
    // Only the click reports to the target; SetAngle changes the state from 1 to 2 without a
    // report.
    EXPECT_EQ(1, target.updates);
}

TEST(DrawerHandleDefinitions, TheSecondHandleHasItsOwnPicturesAndNoStrips)
{
    DrawerHandleDefinition first;
    DrawerHandleDefinition2 second;
    first.CreatePositions();
    second.CreatePositions();
    EXPECT_EQ(DrawerHandleDefinition::kNoSelectionDiagram, first.GetPreviewBitmap());
    first.SelectPosition(1, true);
    second.SelectPosition(1, true);
    EXPECT_EQ(2308, first.GetPositionBitmap('G', 1)) << "the first handle's knob";
    EXPECT_EQ(2312, first.GetPositionBitmap('N', 1));
    EXPECT_EQ(31146, second.GetPositionBitmap('N', 1)) << "the second's";
    EXPECT_EQ(2428, first.GetPreviewBitmap());
    EXPECT_EQ(7650, second.GetSelectedControlId()) << "both use the same hot-spots";
    // Strip mode changes which picture the same selected position looks up, and 0 means there is
    // none.
    second.GetPosition(1)->SetStripMode(true);
    EXPECT_EQ(0, second.GetPositionBitmap('N', 1)) << "no strip picture";
}

}  // namespace

// A picture shows one kind of handle: in every definition and position an id stands for the same kind
// (not chosen, knob, horizontal bar or vertical bar) wherever it is used, so no slot shows another kind's
// picture. A position's styles may share a picture of the same kind.
TEST(HandleDefinitionPictures, EachPictureShowsOneKindOfHandleWhereverItIsUsed)
{
    using P = HandleGriffPosition;
    DrawerHandleDefinition drawer1;
    DrawerHandleDefinition2 drawer2;
    DoorHandleDefinition1 door1;
    DoorHandleDefinition2 door2;
    drawer1.CreatePositions();
    drawer2.CreatePositions();
    PairHandleDefinitions(door1, door2);
    // Depends on the order of the slot enum: not chosen, then knobs, then bars with horizontal on
    // even slots and vertical on odd ones. Reordering the slots would make this misjudge the
    // kinds.
    auto kindOf = [](int slot) {
        if (slot < P::kKnobG)
            return 0;
        if (slot < P::kBarHorizontalG)
            return 1;
        return slot % 2 == 0 ? 2 : 3;
    };
    std::map<int16_t, int> kinds;
    int seen = 0;
    for (const HandleDefinition* d : std::initializer_list<const HandleDefinition*>{&drawer1, &drawer2, &door1, &door2})
        for (int i = 0; i < HandleDefinition::kPositionCount; ++i)
            for (int slot = 0; slot < P::kStripVerticalN; ++slot) {
                const int16_t id = d->GetPosition(i)->GetBitmapId(P::EBitmap(slot));
                SCOPED_TRACE(testing::Message() << "position " << i << ", slot " << slot << ", picture " << id);
                ASSERT_NE(0, id);
                ++seen;
                // emplace keeps an existing entry, so the first use of an id fixes its kind and
                // each later use is compared with it. An id first seen in a knob slot fails if it
                // turns up in a bar slot.
                const auto known = kinds.emplace(id, kindOf(slot));
                EXPECT_EQ(known.first->second, kindOf(slot));
            }
    // Proves that the loops really visited 16 slots for each position of the four definitions, so
    // a changed slot range cannot pass unnoticed.
    EXPECT_EQ(4 * HandleDefinition::kPositionCount * 16, seen);
}
