// Which objects a shape pane works on: every selected object only when the host's selection information
// has its first byte set and its second clear, else the object it was shown for.

#include <vector>

#include "UiFixture.h"
#include "host/document/HostDrawing.h"
#include "interfaces/ShapePaneSelection.h"

namespace {

// Checks how the six-byte selection information is made from a count, and how a pane uses it to
// choose its objects. The first test covers the count alone. The second makes one shown and two
// selected lines, activates a fresh pane for each case, and compares the objects it gives while
// active and after deactivation.
TEST(ShapePaneSelectionInfoTest, OnlyMoreThanOneSelectedObjectSetsTheFirstByte)
{
    // One selected object still gives 0. The byte turns 1 at two and stays 1 at seven, so it is a
    // flag and not the count.
    for (const auto& [count, first] : {std::pair{0, 0}, {1, 0}, {2, 1}, {7, 1}}) {
        SCOPED_TRACE(count);
        const PaneSelectionInfo info = SelectionInfoForCount(count);
        EXPECT_EQ(info, (PaneSelectionInfo{uint8_t(first), 0, 0, 0, 0, 0}));
    }
}

using ShapePaneSelectionTest = UiFixture;

TEST_F(ShapePaneSelectionTest, TheInformationChoosesTheSelectionOrTheObjectShown)
{
    hostdoc::HostDrawing& d = host().drawing();
    // This line stays unselected, so an answer taken from the selection can't be mistaken for the
    // object shown.
    const MCObjectHandle shown = d.CreateLine(WorldPt(0, 0), WorldPt(10, 0));
    const MCObjectHandle a = d.CreateLine(WorldPt(0, 10), WorldPt(10, 10));
    const MCObjectHandle b = d.CreateLine(WorldPt(0, 20), WorldPt(10, 20));
    d.SetSelected(a, true);
    d.SetSelected(b, true);
    const std::vector<MCObjectHandle> selected = {a, b};
    const struct {
        const char* what;
        MCObjectHandle object;
        PaneSelectionInfo info;
        std::vector<MCObjectHandle> expected;
    } cases[] = {
        {"several selected", shown, SelectionInfoForCount(2), selected},
        {"several selected, no object shown", nullptr, {1, 0, 0, 0, 0, 0}, selected},
        {"first byte set, second set too", shown, {1, 1, 0, 0, 0, 0}, {shown}},
        {"first byte set, a later byte set", shown, {1, 0, 1, 1, 1, 1}, selected},
        {"first byte clear", shown, {0, 0, 0, 0, 0, 0}, {shown}},
        {"only the second byte", shown, {0, 1, 0, 0, 0, 0}, {shown}},
        {"nothing shown, not the selection", nullptr, {0, 0, 0, 0, 0, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShapePaneSelection pane;
        pane.Activate(c.object, c.info);
        // The pane keeps the object it was given, null included, even where the selection decides
        // its objects.
        EXPECT_EQ(pane.Object(), c.object);
        EXPECT_EQ(pane.GetObjects(), c.expected);
        pane.Deactivate();
        EXPECT_TRUE(pane.GetObjects().empty()) << "nothing once the pane is gone";
    }
}

}  // namespace
