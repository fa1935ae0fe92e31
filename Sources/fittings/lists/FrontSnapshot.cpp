#include "fittings/lists/FrontSnapshot.h"

#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "core/settings/HostDocumentUnits.h"
#include "model/unit/FittingList.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontFileParser.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostUnits.h"

namespace {

FittingList* ListOf(CabinetUnit* unit) { return unit && unit->GetFittings() ? &unit->GetFittings()->GetList() : nullptr; }

void CollectRecords(FrontNode* node, FittingList& list, std::vector<FittingRecord>& out)
{
    for (int16_t i = 0; i < list.GetCount(); ++i)
        if (const FittingRecord* r = list.GetAt(i); r && r->GetComponentId() == node->GetId())
            out.push_back(*r);
    for (FrontNode* c = node->GetFirstChild(); c; c = c->GetNextSibling())
        CollectRecords(c, list, out);
}

// The ids of a node and every node below it, a second leaf's raised id too.
void CollectIds(FrontNode* node, std::set<int64_t>& ids)
{
    ids.insert(node->GetId());
    ids.insert(int64_t(node->GetId()) + kSecondLeafIdOffset);
    for (FrontNode* c = node->GetFirstChild(); c; c = c->GetNextSibling())
        CollectIds(c, ids);
}

// A saved record that a restore puts back: every record of the nodes below the root, of the root only
// those a clear takes (its divider's stay with the divider and do not go where the segment is pasted).
bool Restores(const FittingRecord& r, int32_t savedRootId)
{
    const int64_t id = r.GetComponentId();
    const bool root = id == savedRootId || id == int64_t(savedRootId) + kSecondLeafIdOffset;
    return !root || FrontNode::IsSegmentRecord(r.GetComponentCode(), r.GetFittingKind());
}

// The ids the saved subtree's nodes were written with, to the ids of the nodes read back from that code.
void MapCodeIds(FrontNode* node, std::map<int64_t, int32_t>& ids)
{
    for (FrontNode* c = node->GetFirstChild(); c; c = c->GetNextSibling()) {
        ids[c->GetCodeId()] = c->GetId();
        MapCodeIds(c, ids);
    }
}

}  // namespace

bool ReplaceFrontFromCode(FrontNode* node, const TXString& code, CabinetUnit* unit, int32_t mode,
                          bool storedFeetAndInch, double storedAccuracy)
{
    if (!node)
        return false;
    FrontAufteilungModel* model = unit ? unit->GetFrontAufteilungModel() : nullptr;
    const bool faceFrame = unit && unit->GetFaceFrameKind() != 'N';
    {
        // The trial reads into a detached copy with no list: nothing of the tree or the list changes.
        auto scratch = std::make_unique<FrontNode>(*node);
        scratch->Detach();
        scratch->SetParent(node->GetParent());
        FrontFileParser trial(code.c_str(), nullptr, unit);
        trial.Parse(scratch.get(), storedFeetAndInch, storedAccuracy, mode, false, false, faceFrame);
        scratch->SetParent(nullptr);
        if (trial.HadError())
            return false;
    }
    FittingList* list = ListOf(unit);
    if (list) {
        // Every record of the nodes below goes with them (their dividers' connectors too): a node of the new
        // code given an old id would else take the old divider's connectors as its own.
        std::set<int64_t> below;
        for (FrontNode* c = node->GetFirstChild(); c; c = c->GetNextSibling())
            CollectIds(c, below);
        for (int16_t i = list->GetCount() - 1; i >= 0; --i)
            if (const FittingRecord* r = list->GetAt(i); r && below.count(r->GetComponentId()))
                list->RemoveAt(i);
    }
    node->ClearFront(list);
    const int32_t id = node->GetId();
    FrontFileParser parser(code.c_str(), list, unit);
    if (model)
        parser.UpdateMaxId(model->GetHighestNodeId());
    parser.Parse(node, storedFeetAndInch, storedAccuracy, mode, false, true, faceFrame);
    // The node keeps its own place in the tree whatever node the code was written from.
    node->SetId(id);
    if (model)
        model->RaiseHighestNodeId(parser.GetMaxId());
    node->LinkNeighbours();
    if (model)
        node->Layout(model, 0, 0, false);
    return !parser.HadError();
}

FittingList* FrontSnapshot::GetList() const { return ListOf(fUnit); }

int32_t FrontSnapshot::Take(FrontNode* root)
{
    fFrontCode = TXString();
    fRecords.clear();
    if (!root)
        return 0;
    root->WriteFrontCode(fFrontCode, fUnit);
    fNodeId = root->GetId();
    if (FittingList* list = GetList())
        CollectRecords(root, *list, fRecords);
    fTaken = true;
    return int32_t(fRecords.size());
}

int32_t FrontSnapshot::TakeAndClear(FrontNode* root)
{
    const int32_t count = Take(root);
    if (root)
        root->ClearFront(GetList());
    return count;
}

bool FrontSnapshot::Restore(FrontNode* root, int32_t mode)
{
    if (!fTaken || !root)
        return false;
    if (!ReplaceFrontFromCode(root, fFrontCode, fUnit, mode, DocumentIsFeetAndInch(),
                              Host().Units().GetDocumentUnits().storedAccuracy))
        return false;
    FittingList* list = GetList();
    if (!list || fRecords.empty())
        return true;
    // The front code carries only some records (doors', runners, connectors...); the parser has put those
    // back, mirrored where the mode says. Every other saved record (locks, drawer parts, ...) goes back
    // onto the node read from its node, which may have a new id.
    std::map<int64_t, int32_t> ids{{fNodeId, root->GetId()}};
    MapCodeIds(root, ids);
    auto target = [&](int32_t saved) -> int64_t {
        const bool secondLeaf = saved >= kSecondLeafIdOffset;
        const auto it = ids.find(secondLeaf ? int64_t(saved) - kSecondLeafIdOffset : saved);
        if (it == ids.end())
            return -1;
        return secondLeaf ? int64_t(it->second) + kSecondLeafIdOffset : it->second;
    };
    using Kind = std::tuple<int64_t, uint32_t, int16_t>;  // component id, code, fitting kind
    std::set<Kind> carried;
    for (int16_t i = 0; i < list->GetCount(); ++i)
        if (const FittingRecord* r = list->GetAt(i))
            carried.emplace(r->GetComponentId(), r->GetComponentCode(), r->GetFittingKind());
    for (const FittingRecord& saved : fRecords) {
        if (!Restores(saved, fNodeId))
            continue;
        const int64_t id = target(saved.GetComponentId());
        if (id < 0 || carried.count({id, saved.GetComponentCode(), saved.GetFittingKind()}))
            continue;
        FittingRecord r = saved;
        r.SetComponentId(int32_t(id));
        list->Add(r);
    }
    return true;
}
