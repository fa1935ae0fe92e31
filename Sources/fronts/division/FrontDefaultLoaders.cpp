#include "fronts/division/FrontDefaultLoaders.h"

#include <optional>

#include "core/settings/HostDocumentUnits.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"

namespace {

FittingList* UnitFittingList(FrontAufteilungModel* model)
{
    CabinetUnit* unit = model ? model->GetCabinetUnit() : nullptr;
    return unit && unit->GetFittings() ? &unit->GetFittings()->GetList() : nullptr;
}

}  // namespace

CabinetUnit* FrontaufteilungDefaultLoader::UnitOf(FrontAufteilungModel* model)
{
    return model ? model->GetCabinetUnit() : nullptr;
}

bool FrontaufteilungDefaultLoader::Run()
{
    CabinetUnit* unit = fModel ? fModel->GetCabinetUnit() : nullptr;
    if (!unit)
        return false;
    // Laying the tree out may touch the fittings already; they are put back unless the defaults changed
    // something, also when the work throws.
    FittingList* list = UnitFittingList(fModel);
    std::optional<FittingList> snapshot;
    if (list)
        snapshot = *list;
    bool result = false;
    Extended2DPoly scratch;
    if (!fOutline)
        fOutline = &scratch;
    try {
        Prepare();
        unit->SaveOutline(fOutline);
        result = Apply();
        unit->RestoreOutline(fOutline);
    } catch (...) {
        if (list)
            *list = *snapshot;
        throw;
    }
    if ((!result || !WritesTree()) && list)
        *list = *snapshot;
    if (fOutline == &scratch)
        fOutline = nullptr;
    return result;
}

void FrontaufteilungDefaultLoader::Prepare()
{
    fLaidOut = 0;
    CabinetUnit* unit = fModel->GetCabinetUnit();
    if (fModel->GetFrontCode().IsEmpty())
        return;
    fOutline->OrderEdges();
    fOutline->AlignSideEdges();
    fOutline->SetSize3D(unit->GetWidth(), unit->GetHeight(), unit->GetDepth());
    FrontNode* root = fModel->RebuildFrontTree(fOutline, false, true, 0);
    fLaidOut = root && root->Layout(fModel, 0, 0, true) ? 1 : 0;
}

bool FrontaufteilungDefaultLoader::Apply()
{
    FrontNode* root = fModel->GetRootNode();
    if (!IsLaidOut() || !root)
        return false;
    const bool changed = VisitTree(root);
    if (changed) {
        TXString code;
        root->WriteFrontCode(code, fModel->GetCabinetUnit());
        fModel->SetFrontCode(code, DocumentIsFeetAndInch());
    }
    // Not changed: Run puts the fittings back at their state before the run.
    return changed;
}

bool DocPrefDefaultLoader::Apply()
{
    FrontNode* root = fModel->GetRootNode();
    return IsLaidOut() && root && VisitTree(root);
}

void ElementDefaultTraverser::VisitNode(FrontNode* node, FrontElement*)
{
    if (node && (node->*fApply)(fUnit))
        fChanged = true;
}

BlindFrontDefaultTraverser::BlindFrontDefaultTraverser(FrontNode* root, CabinetUnit* unit)
    : ElementDefaultTraverser(root, unit, &FrontNode::ApplyDocumentBlindFrontPreset)
{
}

DoorDefaultTraverser::DoorDefaultTraverser(FrontNode* root, CabinetUnit* unit)
    : ElementDefaultTraverser(root, unit, &FrontNode::ApplyDocumentDoorPreset)
{
}

DrawerDefaultTraverser::DrawerDefaultTraverser(FrontNode* root, CabinetUnit* unit)
    : ElementDefaultTraverser(root, unit, &FrontNode::ApplyDocumentDrawerPreset)
{
}

void DocPrefDefaultTraverser::VisitNode(FrontNode* node, FrontElement*)
{
    if (node)
        fFound = fFound || node->UsesDocumentDefaults();
}
