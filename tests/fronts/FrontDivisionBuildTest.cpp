#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "FrontTreeFixture.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/CADObject.h"
#include "model/CuttingListInfo.h"
#include "model/services/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"

namespace {

class FrontDivisionBuildTest : public FrontTreeFixture {};

void Dump(MCObjectHandle container, int depth)
{
    IHostDocument& d = Host().Document();
    for (MCObjectHandle m = d.FirstMember(container); m; m = d.NextObject(m)) {
        WorldCube c;
        d.Get3DBounds(m, c);
        const CADObject member(m);
        DataObject r = member.GetDataObject(CuttingListInfo::kObjectTag);
        int16_t type = -1;
        if (r.IsValid()) {
            CuttingListInfo record;
            record.ReadFromObject(r);
            type = record.GetPartType();
        }
        std::printf("%*s%d cls=%s type=%d x %.1f..%.1f y %.1f..%.1f z %.1f..%.1f\n", depth * 2, "", d.GetObjectType(m),
                    Host().Classes().GetClassName(d.GetClassIndex(m)).c_str(), type, c.minX, c.maxX, c.minY, c.maxY,
                    c.minZ, c.maxZ);
        if (d.GetObjectType(m) == 11 && depth < 1)
            Dump(m, depth + 1);
    }
}

TEST_F(FrontDivisionBuildTest, Explore)
{
    FrontNode* root = MakeRoot(600, 720, 'V');
    FrontNode* left = root->AddChild("300", Model());
    left->SetOrientation('H');
    left->AddChild("300", Model());
    left->AddChild(" ", Model())->SetDivider('F', 0, 19, 0);
    FrontNode* right = root->AddChild(" ", Model());
    right->SetDivider('M', 0, 19, 0);
    right->SetOrientation('H');
    right->AddChild("200", Model());
    right->AddChild(" ", Model())->SetDivider('K', 0, 19, 0);
    TXString code;
    root->WriteFrontCode(code, unit.get());
    std::printf("CODE<%s>\n", code.c_str());
    Model()->FreeTree();

    if (!host().drawing().IsPluginTypeRegistered("LW Cabinet"))
        host().drawing().RegisterPluginType("LW Cabinet", {}, nullptr);
    const CADObject cabinet(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
    MarkMaterialsFilled(*unit);
    Extended2DPoly outline;
    outline.SetRectangle(600, 720, 1);
    outline.StoreReferencePoints();
    unit->SetDimensions(outline, 600, 720, 560);
    outline.ComputeEdgeNormals();
    unit->SetFrontCode(code, false);
    unit->SetHasFrontDivision(true);
    unit->RegenerateObject(&outline, cabinet, false, false, false);
    std::printf("hasFront=%d\n", unit->HasFrontDivision());
    Dump(cabinet.GetHandle(), 0);
}

}  // namespace
