#pragma once
// A board of 600 x 400 x 19 with a groove on its front face, which the kernel drew as two polygons
// meeting at x = 300; its record, of the given part type, names the groove (face index 4, the front).
#include <initializer_list>

#include "bodies/BoxBody.h"
#include "hostobjects/objects/CADObject.h"
#include "model/partlists/CuttingListInfo.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

inline MCObjectHandle MakeGroovedBoard(int16_t partType, bool plainBodyAfter)
{
    IHostDocument& doc = Host().Document();
    auto polygon = [&](std::initializer_list<WorldPt3> points, MCObjectHandle into) {
        MCObjectHandle p = doc.Create3DPolygon();
        for (const WorldPt3& v : points)
            doc.Add3DVertex(p, v, true);
        doc.AddToContainer(p, into);
    };
    auto edges = [&](MCObjectHandle g) {
        polygon({{0, 0, 400}, {600, 0, 400}, {600, 19, 400}, {0, 19, 400}}, g);
        polygon({{0, 0, 0}, {600, 0, 0}, {600, 19, 0}, {0, 19, 0}}, g);
        polygon({{0, 0, 0}, {0, 19, 0}, {0, 19, 400}, {0, 0, 400}}, g);
        polygon({{600, 0, 0}, {600, 19, 0}, {600, 19, 400}, {600, 0, 400}}, g);
    };
    MCObjectHandle group = doc.CreateGroup();
    MCObjectHandle front = doc.CreateGroup();
    polygon({{300, 0, 400}, {0, 0, 400}, {0, 0, 0}, {300, 0, 0}}, front);
    polygon({{300, 0, 0}, {600, 0, 0}, {600, 0, 400}, {300, 0, 400}}, front);
    doc.AddToContainer(front, group);
    polygon({{0, 19, 0}, {600, 19, 0}, {600, 19, 400}, {0, 19, 400}}, group);
    edges(group);
    if (plainBodyAfter) {
        // The grooved body itself has a seventh member; the plain one after it has six faces.
        polygon({{0, 5, 0}, {1, 5, 0}, {1, 5, 1}}, group);
        MCObjectHandle plain = doc.CreateGroup();
        polygon({{0, 0, 0}, {600, 0, 0}, {600, 0, 400}, {0, 0, 400}}, plain);
        polygon({{0, 19, 0}, {600, 19, 0}, {600, 19, 400}, {0, 19, 400}}, plain);
        edges(plain);
    }
    CuttingListInfo record;
    record.SetPartType(partType);
    record.SetMachining(8, 10, 0, 4, BoxBody::kNoFace, 0);
    DataObject data = record.CreateDataObject();
    data.AttachTo(CADObject(group));
    return group;
}
