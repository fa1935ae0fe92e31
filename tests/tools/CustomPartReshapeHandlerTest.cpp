// The reshape tool of custom parts: axes by corner code, the handles the part's switches ask for, the
// drag of the height handle through preview and undo step to the part, the typed value, and a part
// whose module is missing.

#include <memory>
#include <vector>

#include "HostFixture.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostUndo.h"
#include "tools/CustomPartReshapeHandler.h"

namespace {

// The tool services the handler uses: handles, the cursor and tool points, preview lines, one data bar.
class ReshapeTools : public IHostTools {
public:
    // Handles are listed in creation order, which the tests use to find the length handle before
    // the height handle.
    ToolHandle CreateToolHandle(int16_t, const WorldPt3& at, int32_t) override
    {
        handles.push_back({next, at});
        return next++;
    }
    void DeleteToolHandle(ToolHandle h) override { deleted.push_back(h); }
    // A handle is hit on exact equality of the points, without tolerance, so tests copy a handle's
    // position into the cursor. 0 means none. Deleted handles stay in the list and can still be
    // hit.
    ToolHandle HandleUnderCursor() override
    {
        for (const auto& [h, at] : handles)
            if (at == cursor)
                return h;
        return 0;
    }
    void SetConstraintLine(const WorldPt3& a, const WorldPt3& b) override { constraint = {a, b}; }
    bool GetCurrentToolPoint(WorldPt3& p) override { p = cursor; return hasCursor; }
    // Answers for tool point 1 alone, and only while hasDrop is set; otherwise p is left as it
    // was.
    bool GetToolPoint(int32_t index, WorldPt3& p) override
    {
        if (index != 1 || !hasDrop)
            return false;
        p = drop;
        return true;
    }
    void DrawPreviewLine(const WorldPt3& a, const WorldPt3& b) override { preview.push_back({a, b}); }
    int32_t AddDataBarField(const TXString&) override { return 1; }
    TXString GetDataBarValue(int32_t) override { return typed; }
    bool SetDataBarValue(int32_t, const TXString& v) override { shown = v; return true; }
    void SetToolSetting(int16_t setting, int32_t value) override { settings.push_back({setting, value}); }

    // Numbering starts above the 32-bit range, so a handle cut down to 32 bits anywhere would no
    // longer match.
    ToolHandle next = ToolHandle(1) << 40;
    std::vector<std::pair<ToolHandle, WorldPt3>> handles;
    std::vector<ToolHandle> deleted;
    std::pair<WorldPt3, WorldPt3> constraint{};
    std::vector<std::pair<WorldPt3, WorldPt3>> preview;
    std::vector<std::pair<int16_t, int32_t>> settings;
    WorldPt3 cursor{0, 0, 0}, drop{0, 0, 0};
    bool hasCursor = true, hasDrop = true;
    TXString typed, shown;
};

// The part's reshape interface: the box it answers and the boxes it was handed.
class PartReshape : public ICustomPartReshape {
public:
    int32_t AddRef() override { return 1; }
    int32_t Release() override { return 0; }
    // Copies out the box the test prepared and leaves the flag argument as the caller set it.
    int32_t ReadBox(MCObjectHandle, CustomPartBox& b, uint8_t&) override { b = box; return 0; }
    // Records the box without storing it in box, so a later ReadBox still answers with the
    // prepared one.
    int32_t ApplyBox(MCObjectHandle, const CustomPartBox& b, uint8_t& changed) override
    {
        applied.push_back(b);
        changed = 1;
        return 0;
    }
    CustomPartBox box;
    std::vector<CustomPartBox> applied;
};

// Sets up a part of 600 by 400 by 19 and the recording tool services. The reshape interface is
// offered by a separate call, so one test can go without it.
class CustomPartReshapeHandlerTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        // The host receives a pointer to a fixture member, which stays alive until after TearDown.
        host().SetTools(&tools);
        host().drawing().RegisterPluginType("LW Custom Part", {}, nullptr);
        // The placement at x = 100 is part of the expected coordinates in the tests below.
        part = Host().PluginObjects().CreatePluginObject("LW Custom Part", WorldPt(100, 0), 0);
        reshape->box.length = 600;
        reshape->box.width = 400;
        reshape->box.height = 19;
    }
    void OfferReshape()
    {
        // A copy is captured, so the factory shares ownership and does not depend on the fixture.
        std::shared_ptr<PartReshape> r = reshape;
        host().RegisterInterface(IID_CustomPartReshape, [r]() -> std::shared_ptr<IVWUnknown> { return r; });
    }
    ReshapeTools tools;
    std::shared_ptr<PartReshape> reshape = std::make_shared<PartReshape>();
    MCObjectHandle part = nullptr;
};

TEST_F(CustomPartReshapeHandlerTest, CornerCodeReversesAxes)
{
    OfferReshape();
    // Taking 5 as the unreversed case: 7 differs from it just in the bit worth 2 and reverses the
    // first axis; 2 differs in all three low bits and reverses all three axes.
    const struct {
        int32_t corner;
        WorldPt3 first, second, third;
    } cases[] = {
        {5, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {2, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
        {7, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.corner);
        // The corner has to be set before Start, which reads the box. A new handler per case keeps
        // axes from carrying over.
        reshape->box.corner = c.corner;
        CustomPartReshapeHandler handler(&host());
        handler.Start(part);
        EXPECT_EQ(c.first, handler.Axis(0));
        EXPECT_EQ(c.second, handler.Axis(1));
        EXPECT_EQ(c.third, handler.Axis(2));
        EXPECT_EQ(WorldPt3(100, 0, 0), handler.Origin()) << "the part's placement";
    }
}

TEST_F(CustomPartReshapeHandlerTest, HandlesFollowTheSwitches)
{
    OfferReshape();
    // Switching off the length handle leaves the height handle alone, in slot 4; the other slots
    // must read 0.
    reshape->box.lengthHandle = 0;
    CustomPartReshapeHandler handler(&host());
    handler.Start(part);
    ASSERT_EQ(1u, tools.handles.size());
    for (int slot = 0; slot < CustomPartReshapeHandler::kHandleSlots; ++slot)
        EXPECT_EQ(slot == 4 ? tools.handles[0].first : 0, handler.HandleAt(slot)) << slot;
    // With the placement at x = 100 this is 100 + 600 / 2 = 400, half the width at -200, and the
    // full height of 19.
    EXPECT_EQ(WorldPt3(400, -200, 19), tools.handles[0].second) << "the middle of the top face";
    // Stop has to delete the handle at the host and also clear its slot, so no stale handle stays
    // behind.
    handler.Stop();
    EXPECT_EQ(std::vector<ToolHandle>{tools.handles[0].first}, tools.deleted);
    EXPECT_EQ(0u, handler.HandleAt(4));
}

TEST_F(CustomPartReshapeHandlerTest, PickingTheLengthHandleConstrainsTheDragToTheFirstAxis)
{
    OfferReshape();
    CustomPartReshapeHandler handler(&host());
    handler.Start(part);
    ASSERT_EQ(2u, tools.handles.size());
    tools.cursor = tools.handles[0].second;  // the length handle
    handler.PickHandle();
    // Slots come in pairs per axis, so halving a slot gives the axis: 0 and 1 belong to the first,
    // while the height's 4 gives 2, the third.
    EXPECT_EQ(0, handler.ActiveIndex() / 2) << "a slot of the first axis: " << handler.ActiveIndex();
    // The difference of the two points is the direction alone, whatever point the line passes
    // through.
    EXPECT_EQ(WorldPt3(1, 0, 0), tools.constraint.second - tools.constraint.first) << "along the first axis";
}

TEST_F(CustomPartReshapeHandlerTest, DraggingTheHeightBelowTheOriginHandsANegativeHeight)
{
    OfferReshape();
    CustomPartReshapeHandler handler(&host());
    handler.Start(part);
    ASSERT_EQ(2u, tools.handles.size());
    tools.cursor = tools.handles[1].second;  // the height handle
    handler.PickHandle();
    EXPECT_EQ(4, handler.ActiveIndex());
    EXPECT_EQ(WorldPt3(0, 0, 1), tools.constraint.second - tools.constraint.first) << "along the third axis";
    // Picking changes exactly one tool setting, once.
    EXPECT_EQ((std::vector<std::pair<int16_t, int32_t>>{{403, 0}}), tools.settings);

    // x and y stay at the handle's place, so the drag changes the height and nothing else.
    tools.cursor = WorldPt3(400, -200, -50);
    handler.Track();
    // One line for each of the twelve edges of a box.
    EXPECT_EQ(12u, tools.preview.size());
    handler.HandleEvent(ReshapeDataBarField::kValueUpdate, nullptr);
    EXPECT_FALSE(tools.shown.IsEmpty()) << "the live height in the data bar";

    // The drop is a separate tool point from the live cursor: Track follows the cursor, Complete
    // takes the drop.
    tools.drop = WorldPt3(400, -200, -50);
    // Emptied so that the first entry found afterwards belongs to this reshape and not to the
    // creation of the part.
    host().Undo().ClearUndoLog();
    handler.Complete();
    ASSERT_EQ(1u, reshape->applied.size());
    // The drop lies at z = -50 and the origin at 0, so the height is -50, with its sign kept. The
    // length stays at 600.
    EXPECT_EQ(-50, reshape->applied[0].height) << "handed unchanged";
    EXPECT_EQ(600, reshape->applied[0].length);
    const std::vector<UndoRecord> log = host().Undo().UndoLog();
    ASSERT_FALSE(log.empty());
    EXPECT_STREQ("Reshape Frame", log.front().text.c_str());
    EXPECT_FALSE(host().Undo().IsUndoEventOpen());
    EXPECT_EQ(0, handler.DataBar().GetDataBarId()) << "the data bar is reset";
}

TEST_F(CustomPartReshapeHandlerTest, ATypedValueWinsOverTheCursor)
{
    OfferReshape();
    CustomPartReshapeHandler handler(&host());
    handler.Start(part);
    tools.cursor = tools.handles[0].second;  // the length handle
    handler.PickHandle();
    ASSERT_EQ(0, handler.ActiveIndex());
    tools.typed = "750";
    // 1 is the id the tool services return for the added data bar field, so the event refers to
    // the field holding "750".
    const ReshapeDataBarEvent typed{1};
    handler.HandleEvent(ReshapeDataBarField::kTyped, &typed);
    // By the cursor alone the length would be 900 - 100 = 800; the expected 750 can only come from
    // the typed text.
    tools.drop = WorldPt3(900, -200, 10);
    handler.Complete();
    ASSERT_EQ(1u, reshape->applied.size());
    EXPECT_EQ(750, reshape->applied[0].length);
    // The drop's z of 10 must not reach the height, because the length handle is the one being
    // dragged.
    EXPECT_EQ(19, reshape->applied[0].height);
}

TEST_F(CustomPartReshapeHandlerTest, WithoutTheReshapeInterfaceOnlyTheUndoStepOpensAndCloses)
{
    CustomPartReshapeHandler handler(&host());
    handler.Start(part);
    // With no interface to read from, the handler keeps a default box of length 0, and both
    // handles are still created from its switches.
    EXPECT_EQ(0, handler.Box().length) << "a new box";
    EXPECT_EQ(2u, tools.handles.size()) << "the new box's switches";
    // No handle stands at this point, so the pick finds nothing, the active index is -1 and Track
    // draws no preview.
    tools.cursor = WorldPt3(7, 7, 7);
    handler.PickHandle();
    EXPECT_EQ(-1, handler.ActiveIndex());
    handler.Track();
    EXPECT_TRUE(tools.preview.empty());
    host().Undo().ClearUndoLog();
    // Completing without a drop point must still close the undo step; one left open would swallow
    // later changes.
    tools.hasDrop = false;
    handler.Complete();
    const std::vector<UndoRecord> log = host().Undo().UndoLog();
    EXPECT_FALSE(host().Undo().IsUndoEventOpen());
    bool opened = false;
    // Looks through the whole log for the opening entry, since its place in the log is not what
    // matters here.
    for (const UndoRecord& r : log)
        opened = opened || (r.kind == UndoRecord::kBeginEvent && r.text.EqualExact("Reshape Frame"));
    EXPECT_TRUE(opened);
}

}  // namespace
