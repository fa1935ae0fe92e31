#pragma once
// Handle symbols of the test document: a record of the part type on a locus, and a locus at the far
// corner of its cube (a knob is square in x and z, a strip flat).

#include "hostobjects/objects/CADObject.h"
#include "model/partlists/CuttingListInfo.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"

inline void HandleSymbol(const char* name, int16_t partType, double x, double y, double z,
                         MCObjectHandle folder = nullptr)
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle def = Host().Resources().CreateSymbolDefinition(name, folder);
    MCObjectHandle carrier = doc.CreateLocus3D(WorldPt3(0, 0, 0));
    CuttingListInfo record;
    record.SetPartType(partType);
    record.SetArticleNo(name);
    record.CreateDataObject().AttachTo(CADObject(carrier));
    doc.AddToContainer(carrier, def);
    doc.AddToContainer(doc.CreateLocus3D(WorldPt3(x, y, z)), def);
}
