#pragma once
// A command run with a cabinet unit whose front-division model owns the tree under test, and helpers
// that build small trees with rectangular outlines.

#include <filesystem>
#include <memory>

#include "UnitFixture.h"
#include "model/unit/FittingList.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "model/unit/CabinetUnit.h"

class FrontTreeFixture : public UnitFixture {
protected:
    void SetUp() override
    {
        UnitFixture::SetUp();
        unit = std::make_unique<CabinetUnit>();
        unit->SetFaceFrameKind('N');
        unit->SetHasHoleRow32(false);
    }
    void TearDown() override
    {
        unit.reset();
        UnitFixture::TearDown();
    }
    FrontAufteilungModel* Model() { return unit->GetFrontAufteilungModel(); }
    // What the front dialogs' frame pages need: their thickness fields look their boards up in a catalogue
    // these tests lack (its import report takes the default answer), and the two profile folders.
    void PrepareFramePages()
    {
        ExpectDefaultAnswers();
        for (const char* folder : {"FillProfile", "FrameProfile"})
            std::filesystem::create_directories(Resources() / "Favorites" / folder);
    }
    FittingList& Fittings() { return unit->GetFittings()->GetList(); }

    // A root of id 0 owned by the model, with a kind-1 outline width x height at the origin.
    FrontNode* MakeRoot(double width, double height, char orientation)
    {
        auto root = std::make_unique<FrontNode>();
        root->SetId(0);
        root->SetOrientation(orientation);
        root->SetOutline(Extended2DPoly(width, height, 1));
        FrontNode* r = root.get();
        Model()->SetRootNode(std::move(root));
        return r;
    }
    // A root stacked 'H' with a leaf of the given height, a zone above it set back by zone, and above a
    // leaf of 150 in that zone a zone set back by inner on it, divided in the given orientation. The inner
    // zone is answered.
    FrontNode* MakeSetBackZones(const char* below, double zone, double inner, char innerOrientation)
    {
        FrontNode* root = MakeRoot(600, 720, 'H');
        root->AddChild(below, Model());
        FrontNode* z = root->AddChild(" ", Model());
        z->SetDivider('F', zone, 19, 0);
        z->SetOrientation('H');
        z->AddChild("150", Model());
        FrontNode* in = z->AddChild(" ", Model());
        in->SetDivider('F', inner, 19, 0);
        in->SetOrientation(innerOrientation);
        return in;
    }
    // A unit of 600 x 720 x 560 with its materials, the outline it is sized by, and the cabinet type its
    // fronts are built into.
    void PrepareCabinet(Extended2DPoly& outline)
    {
        MarkMaterialsFilled(*unit);
        outline.SetRectangle(600, 720, 1);
        outline.StoreReferencePoints();
        unit->SetDimensions(outline, 600, 720, 560);
        outline.ComputeEdgeNormals();
        if (!host().drawing().IsPluginTypeRegistered("LW Cabinet"))
            host().drawing().RegisterPluginType("LW Cabinet", {}, nullptr);
    }
    // A node with a rectangle width x height.
    static void SetRect(FrontNode& n, double width, double height) { n.SetOutline(Extended2DPoly(width, height, 1)); }
    // An overlay drawer 19 thick with gaps of 2 on the node, its box of three sides on the runner kind.
    static void MakeDrawer(FrontNode& n, char runnerKind)
    {
        FrontElement& drawer = n.GetDrawer();
        drawer.SetState(1);
        drawer.SetTypeCode('a');
        drawer.SetThickness(19);
        drawer.SetGapsAll(2, 2, 2, 2, 3);
        n.SetDrawerSideCount(3);
        n.SetSFLetter(runnerKind);
    }
    // A runner of the mounting kind for the node's drawer, as its Box page's picker lists it: a drawer box on
    // no runner is refused.
    FittingRecord& GiveRunner(const FrontNode& n, char mounting = 'S', const char* article = "R-1")
    {
        FittingRecord r = Record(kCodeDRWZ, n.GetId(), ' ', 1);
        r.SetArticleId(article);
        r.SetQuantity(1);
        r.SetC1(mounting);
        r.SetOrderNumber(TXString("ON-") + article);
        r.SetDescription("Runner");
        Fittings().Add(r);
        return *Fittings().FindNth(kCodeDRWZ, n.GetId(), 0, FittingList::kAnySide);
    }
    static FittingRecord Record(uint32_t code, int32_t id, char side, int16_t kind)
    {
        FittingRecord r;
        r.SetComponentCode(code);
        r.SetComponentId(id);
        r.SetSide(side);
        r.SetFittingKind(kind);
        return r;
    }

    std::unique_ptr<CabinetUnit> unit;
};
