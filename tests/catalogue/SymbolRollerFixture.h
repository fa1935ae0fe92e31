#pragma once

#include "UiFixture.h"

#include "core/settings/Singleton.h"
#include "geometry/OutlinePolygons.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHostClasses.h"

// The symbol roller on a drawing in plan view, with the host's tool session.
class SymbolRollerFixture : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Outlines come from the plan view; the 3-D case has its own test.
        SwitchToTopPlanView();
    }
    void TearDown() override
    {
        // A test that leaves the tool running ends it as the host would, so its data is disposed.
        tools().End();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }

    hostdoc::HostDrawing& d() { return host().drawing(); }
    ui::ToolSession& tools() { return userInterface().tools(); }

    // A cabinet-like symbol: its plan outline from (0, -depth) to (width, 0) and a box above it.
    static MCObjectHandle AddBox(hostdoc::HostDrawing& drawing, const char* name, double width, double depth = 560,
                                 MCObjectHandle folder = nullptr)
    {
        MCObjectHandle def = drawing.CreateSymbolDefinition(name, folder);
        drawing.AddToContainer(drawing.CreateRectangle(WorldRect(0, 0, -depth, width)), def);
        MCObjectHandle body = drawing.CreateExtrude(0, 720);
        drawing.AddToContainer(drawing.CreateRectangle(WorldRect(0, 0, -depth, width)), body);
        drawing.AddToContainer(body, def);
        return def;
    }
    // Symbols placed on the active layer.
    size_t Instances()
    {
        size_t n = 0;
        for (MCObjectHandle m = d().FirstMember(host().Classes().ActiveLayer()); m; m = d().NextObject(m))
            n += d().GetObjectType(m) == ObjectType::kSymbol;
        return n;
    }
};
