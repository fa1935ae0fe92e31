#pragma once
// A worktop tool worked through the headless tool session: the tool's row beside a tool "Points" that only
// collects clicks (for a tool on a block of the test's own), the worktop type regenerating as the library's
// does, and a selected 40 mm worktop on a path.

#include <vector>

#include "SampleCatalogueFixture.h"
#include "WorktopTypeFixture.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "registration/RegistrationForm.h"
#include "ui/ToolSession.h"
#include "worktop/LWWorktop.h"
#include "worktop/WorktopAccessoryServicesRegistration.h"

class WorktopToolFixture : public SampleCatalogueFixture {
protected:
    void SetUpTool(const ToolRow& tool, const std::vector<WorldPt>& path)
    {
        SampleCatalogueFixture::SetUp();
        static PluginToolHandler points;
        std::vector<PluginComponent> components;
        RegisterTable(RegistrationTable{{}, {tool, ToolRow{"Points", 8, &points}}, {}, {}}, components);
        RegisterWorktopType(d(), [](MCObjectHandle object) { LWWorktop(VWObjectHandle(object)).Regenerate(); });
        RegisterWorktopAccessoryServices();
        SelectNewWorktop(path);
    }
    // The worktop becomes the path's, selected; an earlier one goes.
    void SelectNewWorktop(const std::vector<WorldPt>& path)
    {
        if (fWorktop.IsSet())
            d().DeleteObject(fWorktop.GetHandle(), false);
        fWorktop = NewTestWorktop(d(), path, true);
        SetWorktopThickness(fWorktop, 40);
        VWObjectHandle(fWorktop).Reset();
        d().SetSelected(fWorktop.GetHandle(), true);
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    ui::ToolSession& tools() { return userInterface().tools(); }

    VWObjectHandle fWorktop;
};
