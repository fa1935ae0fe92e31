#pragma once
// The "LW Worktop" type with its eighteen fields, as the worktop tests register it, and the worktops and
// edge profiles they build.

#include <functional>
#include <vector>

#include "host/document/HostDrawing.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "sdk/IHostRecords.h"
#include "worktop/WorktopSegments.h"

inline void RegisterWorktopType(hostdoc::HostDrawing& d, std::function<void(MCObjectHandle)> regenerate = nullptr)
{
    std::vector<PluginFieldSpec> fields;
    for (int i = 1; i <= 18; ++i) {
        int16_t type = RecordFieldType::kText;
        if (i <= 6)
            type = RecordFieldType::kReal;
        else if ((i >= 8 && i <= 12) || i == 15)
            type = RecordFieldType::kBoolean;
        fields.push_back({TXString("p") + TXString::FromInt(i), type, type == RecordFieldType::kReal ? "0" : ""});
    }
    d.RegisterPluginType("LW Worktop", fields, std::move(regenerate));
}

// A worktop on the path; with kinds its edges are left, back, right, front and back for any further edge.
inline VWObjectHandle NewTestWorktop(hostdoc::HostDrawing& d, const std::vector<WorldPt>& path, bool withKinds)
{
    const VWObjectHandle worktop(d.CreatePluginObject("LW Worktop", WorldPt(0, 0), 0));
    MCObjectHandle polygon = d.CreatePolygon();
    for (const WorldPt& p : path)
        d.AddVertex(polygon, p, VertexType::kCorner, 0, true);
    d.SetPluginPath(worktop.GetHandle(), polygon);
    if (withKinds) {
        SegmentVertices vertices;
        for (const WorldPt& p : path)
            vertices.Append(p);
        std::vector<int16_t> kinds = {kWorktopEdgeLeft, kWorktopEdgeBack, kWorktopEdgeRight, kWorktopEdgeFront};
        kinds.resize(path.size(), kWorktopEdgeBack);
        WorktopSegmentCache(worktop).SetAll(WorktopSegments(kinds), vertices, SegmentVertices(), true);
    }
    return worktop;
}

// An edge profile 30 deep and 40 high named "Edge R5" in field 7; its outline a polyline, or a polygon.
inline void GiveTestProfile(hostdoc::HostDrawing& d, const VWObjectHandle& worktop, bool polygonOnly = false)
{
    MCObjectHandle group = d.CreateGroup();
    MCObjectHandle outline = polygonOnly ? d.CreatePolygon() : d.CreatePolyline();
    for (const WorldPt& p : {WorldPt(-30, -40), WorldPt(0, -40), WorldPt(0, 0), WorldPt(-30, 0)})
        d.AddVertex(outline, p, VertexType::kCorner, 0, true);
    d.AddToContainer(outline, group);
    d.SetObjectName(group, "Edge R5");
    SetWorktopProfileName(worktop, "Edge R5");
}
