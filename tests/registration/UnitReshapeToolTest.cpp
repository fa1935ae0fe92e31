// The tool "Unit Reshape" on a cabinet in the headless host's tool session: the handles on the box's
// faces, what a drag or a typed value makes of the cabinet's size and place, the corner code's axes,
// and the ways out that change nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "cabinet/object/KMPIO.h"
#include "cabinet/object/UnitReshapeBox.h"
#include "host/document/HostDrawing.h"
#include "registration/CabinetObjectEvents.h"
#include "registration/UnitToolEvents.h"
#include "sdk/IHost.h"
#include "sdk/IHostUndo.h"
#include "tools/UnitReshapeHandler.h"

namespace {

// Each test gets a document with the cabinet type and the reshape tool registered. The helpers
// read the cabinet back from the drawing, so the checks look at what the tool left there.
class UnitReshapeToolTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        env().programFolder = (SourceDir() / "data").string() + "/";
        std::vector<PluginComponent> components;
        RegisterTable(RegistrationTable{{CabinetObjectRow()}, {UnitReshapeToolRow()}, {}, {}}, components);
        RegisterCabinetServices();
    }
    void TearDown() override
    {
        // The running tool is ended while the user interface that holds its session still stands;
        // the base's own teardown comes last.
        tools().End();
        UiFixture::TearDown();
    }
    hostdoc::HostDrawing& drawing() { return host().drawing(); }
    ui::ToolSession& tools() { return userInterface().tools(); }

    // Puts a cabinet at the origin and leaves it as the selection, because the tool is later
    // started by name alone. With the insertion point at the origin, the cabinet's offset after a
    // drag is the distance it moved.
    MCObjectHandle Place(int32_t corner = 0)
    {
        MCObjectHandle h = drawing().CreatePluginObject(kCabinetObjectName, WorldPt(0, 0), 0);
        EXPECT_TRUE(h);
        drawing().SetObjectName(h, "Unit-1");
        drawing().ResetObject(h);
        if (corner != 0) {
            double w = 0, d = 0, ht = 0;
            int32_t point = 0, mode = 1;
            TXString name;
            // Everything is read first because WriteParameters takes the whole set: only the
            // corner differs in what goes back. The second reset rebuilds the cabinet for the new
            // code.
            KMPIO::ReadParameters(h, w, d, ht, point, name, mode);
            KMPIO::WriteParameters(h, w, d, ht, corner, name, mode);
            drawing().ResetObject(h);
        }
        userInterface().palette().SelectObjects({h});
        return h;
    }
    // A failed read marks the test as failed but does not stop it; the caller then gets the box as
    // constructed.
    UnitBox BoxOf(MCObjectHandle h)
    {
        UnitBox box;
        EXPECT_TRUE(GetReshapeBox(h, box));
        return box;
    }
    WorldPt3 Place3D(MCObjectHandle h)
    {
        TransformMatrix m;
        drawing().GetMatrix(h, m);
        return m.Offset();
    }
    // Only the texts of begin events count, so the list says which steps were opened, not whether
    // they were closed. Clear the log just before the action under test, or earlier steps show up
    // too.
    std::vector<std::string> UndoSteps()
    {
        std::vector<std::string> steps;
        for (const UndoRecord& r : Host().Undo().UndoLog())
            if (r.kind == UndoRecord::kBeginEvent)
                steps.push_back(r.text.bytes());
        return steps;
    }
};

TEST_F(UnitReshapeToolTest, NearFaceHandlesMoveTheCabinetByWhatItGrowsFarFaceHandlesOnlyResize)
{
    // Corner 0: the box lies along +x and +y from the insertion point and below it. The handles are
    // numbered as the tool creates them: far length, far width, far height, near length, near width,
    // near height.
    struct Case {
        const char* what;
        int handle;
        double dx, dy;  // the drag from the handle
        double length, width;  // growth
        // The expected place of the insertion point, which equals the move since the cabinet
        // starts at the origin.
        WorldPt3 move;
    };
    // On a near face the insertion point follows the drag and the far face stays. With length L,
    // handle 4 dragged by -100 turns the span 0..L into -100..L: the length grows by 100 and x
    // becomes -100. Dragged by +50 it gives 50..L, 50 shorter.
    const Case cases[] = {
        {"far length outwards", 1, 100, 0, 100, 0, WorldPt3(0, 0, 0)},
        {"near length outwards", 4, -100, 0, 100, 0, WorldPt3(-100, 0, 0)},
        {"near length inwards", 4, 50, 0, -50, 0, WorldPt3(50, 0, 0)},
        {"far width outwards", 2, 0, 40, 0, 40, WorldPt3(0, 0, 0)},
        {"near width outwards", 5, 0, -60, 0, 60, WorldPt3(0, -60, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cabinet of the round before is removed, so that each round measures only its own.
        drawing().DeleteObject(KMPIO::FindFirstCabinet(), false);
        MCObjectHandle unit = Place();
        const UnitBox before = BoxOf(unit);
        ASSERT_TRUE(tools().Start(kUnitReshapeToolName));
        ASSERT_EQ(tools().HandleCount(), 6u);
        // The target is the handle's own position plus the drag, so the test needs no knowledge of
        // where on the face the handle sits.
        const WorldPt3 at = tools().HandlePosition(c.handle);
        Host().Undo().ClearUndoLog();
        ASSERT_TRUE(tools().DragHandle(c.handle, WorldPt3(at.x + c.dx, at.y + c.dy, at.z)));
        const UnitBox after = BoxOf(unit);
        EXPECT_NEAR(after.length, before.length + c.length, 1e-6);
        EXPECT_NEAR(after.width, before.width + c.width, 1e-6);
        EXPECT_NEAR(after.height, before.height, 1e-6);
        const WorldPt3 moved = Place3D(unit);
        EXPECT_NEAR(moved.x, c.move.x, 1e-6);
        EXPECT_NEAR(moved.y, c.move.y, 1e-6);
        // Resizing and moving must share one undo step, so that a single undo takes back both.
        EXPECT_EQ(UndoSteps(), std::vector<std::string>{"Reshape Unit"});
        EXPECT_EQ(tools().HandleCount(), 6u) << "the handles come back on the new box";
        tools().End();
    }
}

TEST_F(UnitReshapeToolTest, ATypedValueOnANearFaceSetsTheSizeAndMovesByTheDifference)
{
    MCObjectHandle unit = Place();
    const UnitBox before = BoxOf(unit);
    ASSERT_TRUE(tools().Start(kUnitReshapeToolName));
    // Handle 4 is the near length face. The typed value is the new length itself, not a growth, so
    // the move is the difference: a cabinet 600 long would end at x = -200.
    ASSERT_TRUE(tools().PickHandle(4));
    ASSERT_TRUE(tools().TypeDataBarValue(1, "800"));
    ASSERT_TRUE(tools().Complete());
    EXPECT_NEAR(BoxOf(unit).length, 800, 1e-6);
    EXPECT_NEAR(Place3D(unit).x, -(800 - before.length), 1e-6);
    // The transcript shows this value under the label "Width:", although the box calls the same
    // measure its length.
    EXPECT_NE(TranscriptText().find("\"Width:\""), std::string::npos) << TranscriptText();
}

TEST_F(UnitReshapeToolTest, TheCornerCodeReversesTheAxesItNames)
{
    struct Case {
        int32_t corner;
        WorldPt3 first, second, third;
    };
    // The expected axes fit a reading of the code as bits: 1 reverses the second axis, 2 the
    // first, and 4 points the third up instead of down. Code 7 is 4 + 2 + 1, so both horizontal
    // axes are reversed and the third goes up; code 1 reverses the second only and goes down.
    const Case cases[] = {
        {7, WorldPt3(-1, 0, 0), WorldPt3(0, -1, 0), WorldPt3(0, 0, 1)},
        {4, WorldPt3(1, 0, 0), WorldPt3(0, 1, 0), WorldPt3(0, 0, 1)},
        {1, WorldPt3(1, 0, 0), WorldPt3(0, -1, 0), WorldPt3(0, 0, -1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corner);
        drawing().DeleteObject(KMPIO::FindFirstCabinet(), false);
        MCObjectHandle unit = Place(c.corner);
        // The handler is driven directly, without the tool session, because its axes are read from
        // it between Start and Stop.
        UnitReshapeHandler handler(&host());
        handler.Start(unit);
        EXPECT_EQ(handler.Box().corner, c.corner);
        const WorldPt3 expected[] = {c.first, c.second, c.third};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(handler.Axis(i).x, expected[i].x, 1e-12) << i;
            EXPECT_NEAR(handler.Axis(i).y, expected[i].y, 1e-12) << i;
            EXPECT_NEAR(handler.Axis(i).z, expected[i].z, 1e-12) << i;
        }
        handler.Stop();
    }
}

TEST_F(UnitReshapeToolTest, WaysOutThatChangeNothing)
{
    MCObjectHandle unit = Place();
    const UnitBox before = BoxOf(unit);
    ASSERT_TRUE(tools().Start(kUnitReshapeToolName));

    // A handle that is not one of the tool's: no constraint line, no preview, no size.
    Host().Tools().CreateToolHandle(ToolHandleKind::kPoint, WorldPt3(-500, -500, 0), 2);
    Host().Undo().ClearUndoLog();
    // The tool's own handles are numbered 1 to 6, so the one just added answers to 7. The drag
    // still reports success; that nothing changed shows only in the transcript and the box.
    ASSERT_TRUE(tools().DragHandle(7, WorldPt3(-400, -500, 0)));
    EXPECT_EQ(TranscriptText().find("constraint"), std::string::npos) << TranscriptText();
    EXPECT_EQ(TranscriptText().find("preview"), std::string::npos) << TranscriptText();
    EXPECT_NEAR(BoxOf(unit).length, before.length, 1e-9);
    EXPECT_EQ(UndoSteps(), std::vector<std::string>{"Reshape Unit"}) << "the step is opened and closed";

    // Complete without a tool point: the step opens and closes, no size, the data bar is reset.
    UnitReshapeHandler handler(&host());
    handler.Start(unit);
    // The data bar is opened first, so that the id of 0 checked after Complete is the result of a
    // reset.
    handler.DataBar().Open();
    Host().Undo().ClearUndoLog();
    handler.Complete();
    EXPECT_EQ(UndoSteps(), std::vector<std::string>{"Reshape Unit"});
    // UndoSteps sees only the opening of a step; this checks that it was closed as well.
    EXPECT_FALSE(Host().Undo().IsUndoEventOpen());
    EXPECT_EQ(handler.DataBar().GetDataBarId(), 0);
    EXPECT_NEAR(BoxOf(unit).length, before.length, 1e-9);
    handler.Stop();

    // An object that is no cabinet leaves the new box: no handles.
    MCObjectHandle rect = drawing().CreateRectangle(WorldRect(100, 0, 0, 100));
    handler.Start(rect);
    for (int slot = 0; slot < UnitReshapeHandler::kHandleSlots; ++slot)
        EXPECT_EQ(handler.HandleAt(slot), ToolHandle(0)) << slot;
    // The cabinet handled before had corner 0, so 7 shows that the box was replaced and not left
    // over from it.
    EXPECT_EQ(handler.Box().corner, 7);
}

}  // namespace
