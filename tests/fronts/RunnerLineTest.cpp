// A drawer's runner holes, as the part layout finds them on the drawer's box bottom, lie on the runner line the
// drawing puts the runner on, for every runner kind.

#include <gtest/gtest.h>

#include <string>

#include "FrontTreeFixture.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/partlists/CuttingListInfo.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }

// The group of the first board part of that kind below the container.
MCObjectHandle FindPart(MCObjectHandle container, int16_t kind)
{
    for (MCObjectHandle m = Doc().FirstMember(container); m; m = Doc().NextObject(m)) {
        if (Doc().GetObjectType(m) != 11)
            continue;
        DataObject r = CADObject(m).GetDataObject(CuttingListInfo::kObjectTag);
        if (r.IsValid()) {
            CuttingListInfo record;
            record.ReadFromObject(r);
            if (record.GetPartType() == kind)
                return m;
        } else if (MCObjectHandle found = FindPart(m, kind)) {
            return found;
        }
    }
    return nullptr;
}

class RunnerLineTest : public FrontTreeFixture {
protected:
    void SetUp() override
    {
        FrontTreeFixture::SetUp();
        PrepareCabinet(outline);
    }
    void TearDown() override
    {
        Model()->SetPartGroup(nullptr);
        FrontTreeFixture::TearDown();
    }
    // The unit with its front tree written as its code, built into a new cabinet object.
    MCObjectHandle Build(FrontNode* root)
    {
        TXString code;
        root->WriteFrontCode(code, unit.get());
        Model()->FreeTree();
        unit->SetFrontCode(code, false);
        unit->SetHasFrontDivision(true);
        MCObjectHandle cabinet = host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0);
        Extended2DPoly copy = outline;
        copy.SetSize3D(600, 720, 560);
        CADObjectGroup container(cabinet);
        Model()->BuildFrontParts(unit.get(), &copy, &container, false, true);
        return cabinet;
    }

    Extended2DPoly outline;
};

TEST_F(RunnerLineTest, TheRunnersHolesLieOnTheLineTheDrawingHasTheRunnerOnForEveryKind)
{
    for (const char kind : {'S', 'U', 'Z', 'N'}) {
        SCOPED_TRACE(std::string("runner kind ") + kind);
        FrontNode* root = MakeRoot(600, 720, 'H');
        root->AddChild("200", Model());
        root->AddChild(" ", Model());
        FrontNode* d = root->GetFirstChild();
        MakeDrawer(*d, kind);
        d->SetSFValue(1, 45);
        d->SetSFValue(2, 12.5);
        d->SetSFValue(5, 400);
        d->SetBottomKind('N');
        d->SetBottomThickness(8);
        d->SetBottomRecess(10);
        d->SetSZValue(2, 4);  // the box stands 4 above the shelf under it
        const int32_t id = d->GetId();
        Fittings().Clear();
        FittingRecord runner = Record(kCodeDRWZ, id, ' ', 1);
        runner.SetD1(400);  // its length
        runner.SetD2(45);   // its height
        runner.SetD7(13);   // its drilling line above the box bottom's underside
        Fittings().Add(runner);
        const MCObjectHandle cabinet = Build(root);
        FrontNode* laid = Model()->FindNode(id);
        ASSERT_NE(nullptr, laid);
        ASSERT_TRUE(laid->HasRunnerLine());
        // The opening's lower edge, the carcass bottom, the box's recess, the bottom's raise, the runner's line.
        EXPECT_NEAR(0 + 19 + 4 + 10 + 13, laid->GetRunnerLine(), 1e-6);
        const MCObjectHandle bottom = FindPart(cabinet, 19);
        ASSERT_NE(nullptr, bottom);

        // The part layout's collect pass on the box bottom, as its run measures it.
        MeasureKM measure;
        MeasureBoard board(bottom, false, 0, &measure);
        measure.CurrentBoard = &board;
        measure.CurrentNode = laid;
        measure.PartKind = 19;
        ASSERT_TRUE(board.LoadRecord());
        ASSERT_TRUE(board.ScanBody());
        board.Measure(WorldPt3(0, 0, 0));
        measure.AddSlideContact(runner);
        ASSERT_EQ(1u, measure.GetFittingContacts().size());
        EXPECT_NEAR(laid->GetRunnerLine(), measure.GetFittingContacts()[0].StartPoint.x, 1e-6);
        measure.CurrentBoard = nullptr;
        measure.CurrentNode = nullptr;
        Doc().DeleteObject(cabinet, true);
        Model()->FreeTree();
    }
}

}  // namespace
