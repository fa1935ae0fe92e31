// The data blocks of the tools that keep their state in host memory (worktop saw, worktop accessories,
// symbol roller): a block is taken down once however often the host disposes of it, events the tools
// have no operation for leave it as it is, and a block the host could not give makes every event a no-op.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorktopToolFixture.h"
#include "registration/RegistrationForm.h"
#include "registration/SymbolRollerToolEvents.h"
#include "registration/WorktopAccessoryToolEvents.h"
#include "registration/WorktopSawToolEvents.h"
#include "sdk/IHost.h"
#include "sdk/IHostMemory.h"
#include "sdk/IHostTools.h"

namespace {

const std::vector<WorldPt> kRectangle = {{0, 0}, {0, 600}, {3000, 600}, {3000, 0}};

class ToolDataBlocksTest : public WorktopToolFixture {
protected:
    void SetUp() override { SetUpTool(WorktopSawToolRow(), kRectangle); }
};

TEST_F(ToolDataBlocksTest, DisposingTwiceIsHarmlessAndEventsWithoutAnOperationChangeNothing)
{
    for (const ToolRow& row : {WorktopSawToolRow(), WorktopAccessoryToolRow(), SymbolRollerToolRow()}) {
        SCOPED_TRACE(row.name);
        PluginToolHandler& tool = *row.handler;
        void* block = Host().Memory().Allocate(row.dataBytes);
        ASSERT_NE(block, nullptr);
        tool.OnCreateData(block);
        const std::string before(static_cast<const char*>(block), row.dataBytes);
        // The saw's and the accessory tool's data bar, query, defaults and reshape events: nothing.
        tool.OnDataBar(block, DataBarEvent::kValueTyped, 1);
        tool.OnEditDefaults(block);
        tool.OnReshape(block, ToolEvent::kReshapeTrack, 0, WorldPt3(0, 0, 0));
        EXPECT_EQ(tool.OnQuery(block), 0);
        EXPECT_EQ(before, std::string(static_cast<const char*>(block), row.dataBytes));

        tool.OnDisposeData(block);
        tool.OnDisposeData(block);
        // A disposed block is not the tool's any more: its events do nothing.
        tool.OnActivate(block, false);
        EXPECT_EQ(tool.OnAddPoint(block, WorldPt3(0, 0, 0)), 0);
        Host().Memory().Free(block);

        // The host's memory request failed: no block, and the tool answers without drawing.
        tool.OnCreateData(nullptr);
        tool.OnActivate(nullptr, false);
        EXPECT_EQ(tool.OnAddPoint(nullptr, WorldPt3(0, 0, 0)), 0);
        tool.OnDraw(nullptr);
        tool.OnDisposeData(nullptr);
    }
}

}  // namespace
