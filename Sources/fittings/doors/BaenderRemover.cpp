/*
 * Checks a door's stored hinge and plate against what the catalogue returns for the door as it now
 * stands, and deletes the set when either is missing from the answer. MustRemove decides, taking
 * leaf, overlay and opening angle from the node. UpdateNodeHinges asks it about both leaf ids,
 * deletes what fails and only then recounts what is left; UpdateTreeHinges repeats that over a
 * front tree with one shared remover. HingePresetApplier loads a preset's sets first and then puts
 * them through the same check.
 */
#include "fittings/doors/BaenderRemover.h"

#include <cmath>
#include <functional>
#include <vector>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/SQLiteDB.h"
#include "fittings/doors/BaenderDialog.h"
#include "fittings/doors/BaenderPresets.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "model/unit/FittingList.h"
#include "fittings/hardware/GrundplatteBrowsers.h"
#include "database/tables/BeschlaegeFilter.h"
#include "hostobjects/records/FittingRecord.h"
#include "database/tables/FittingsCatalogue.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/CabinetUnit.h"

namespace {

constexpr int32_t kUsage = 7;
constexpr int16_t kPairState = 2;
constexpr char kNoHingesType = 'g';

class ColumnCollector : public SQLiteCursorProcessor {
public:
    int ProcessRow(SQLiteCursor* cursor) override
    {
        values.Append(cursor->GetText(0));
        return 0;
    }
    TXStringArray values;
};

bool Contains(const TXStringArray& values, const TXString& wanted)
{
    for (size_t i = 0; i < values.GetSize(); ++i)
        if (values.GetAt(i).EqualNoCase(wanted.view()))
            return true;
    return false;
}

}  // namespace

void BaenderRemover::RemoveUnfitting()
{
    if (!fNode)
        return;
    for (const int32_t id : {fNode->GetId(), fNode->GetId() + RightLeafIdOffset})
        if (MustRemove(id))
            RemoveDoorFittings(id);
}

int32_t BaenderRemover::RemoveDoorFittings(int32_t componentId)
{
    return fFittings ? fFittings->RemoveMatching(hingepresets::kDoorCode, componentId, '*') : 0;
}

// The pair state is tested before the id, so on a door that is not a pair even a record under the
// second leaf's id gives 0, and OfferedHinges then uses the element's own hinge side.
int32_t BaenderRemover::GetLeafNumber(const FittingRecord& record) const
{
    const FrontElement* element = fNode ? fNode->GetActiveElement() : nullptr;
    if (!element || element->GetState() != kPairState)
        return 0;
    if (record.GetComponentId() == fNode->GetId() + RightLeafIdOffset)
        return 4;
    return record.GetComponentId() == fNode->GetId() ? 3 : 0;
}

double BaenderRemover::GetOpeningAngle(int32_t outlineSide, const FrontNode* node, const CabinetUnit* unit)
{
    // Outline side 1 is asked as 'l' and 2 as 'r'; any other side gives 90. A null unit counts as
    // rotation mode 0.
    if (!node || (unit && unit->GetRotationMode() != 0) || (outlineSide != 1 && outlineSide != 2))
        return 90;
    return FrontAufteilungModel::HingePlateFaceAngle(*node, outlineSide == 2 ? 'r' : 'l');
}

double BaenderRemover::GetDoorOverlay(int32_t leaf) const
{
    if (!fNode || fNode->Outline().GetVertexCount() <= 2)
        return BaenderFilter::kAnyOverlay;
    return HingeSideOverlay(fUnit, fNode, leaf);
}

// A door without an active element, or of the type that takes no hinges, loses its sets outright.
// A leaf without a hinge record is left alone, even if it has a plate. With null fittings the
// answer can still be true, but RemoveDoorFittings then does nothing and returns 0.
bool BaenderRemover::MustRemove(int32_t componentId)
{
    const FrontElement* element = fNode ? fNode->GetActiveElement() : nullptr;
    if (!element || element->GetTypeCode() == kNoHingesType)
        return true;
    if (!fFittings)
        return false;
    FittingRecord* hinge = fFittings->FindDoorFitting(componentId, 2);
    if (!hinge)
        return false;
    const FittingRecord* plate = fFittings->FindDoorFitting(componentId, 9);
    const int32_t leaf = GetLeafNumber(*hinge);
    const double overlay = GetDoorOverlay(leaf);
    if (!Contains(OfferedHinges(*hinge), hinge->GetArticleId()))
        return true;

    TXString supplier = hinge->GetSupplier();
    Baender table;
    if (supplier.IsEmpty() && table.FindByIdSupplier(hinge->GetArticleId(), hinge->GetOrderNumber(), supplier))
        supplier = table.GetSupplier();
    TXStringArray fitting;
    GrundplatteFilter plates(hinge->GetArticleId(), overlay, &fitting, supplier, hinge->GetD27(), kUsage);
    const SQLStatement s = plates.BuildQuery();
    // The filter holds a pointer to the fitting list, so handing each row to AcceptsRow is how
    // that list gets the entries tested below.
    struct Offer : SQLiteCursorProcessor {
        explicit Offer(BeschlaegeFilter& f) : filter(f) {}
        int ProcessRow(SQLiteCursor* cursor) override
        {
            filter.AcceptsRow(cursor);
            return 0;
        }
        BeschlaegeFilter& filter;
    } offer(plates);
    SQLiteDB::Instance()->Query(s.sql, offer, s.params);
    // A stored plate must be among the fitting ones by order number. Without a plate the hinge
    // goes only when nothing fits: with three fitting plates and none stored, the hinge stays.
    if (plate)
        return !Contains(fitting, plate->GetOrderNumber());
    return fitting.GetSize() == 0;
}

TXStringArray BaenderRemover::OfferedHinges(const FittingRecord& hinge) const
{
    const FrontElement* element = fNode ? fNode->GetActiveElement() : nullptr;
    if (!element)
        return TXStringArray();
    // A pair's leaves are hinged on their own sides.
    const int32_t leaf = GetLeafNumber(hinge);
    const char side = leaf == 3 ? 'l' : leaf == 4 ? 'r' : element->GetHingeSide();
    const double angle = GetOpeningAngle(HingeSideToOutlineSide(side, false), fNode, fUnit);
    BaenderFilter hinges(nullptr, GetControlString(kCtlAllSuppliers), TXString(), GetDoorOverlay(leaf), angle, side,
                         kUsage, hinge.GetD27());
    const SQLStatement offered = hinges.BuildIdQuery();
    ColumnCollector ids;
    SQLiteDB::Instance()->Query(offered.sql, ids, offered.params);
    return ids.values;
}

// MustRemove is also true when only the plate fails, hence the second look at the offered hinges.
// The overlay is written only when the answer is true. Ask before the set is removed: without a
// hinge record the answer is false.
bool BaenderRemover::LeavesLeafWithoutHinge(int32_t componentId, double& overlay)
{
    const FittingRecord* hinge = fFittings ? fFittings->FindDoorFitting(componentId, 2) : nullptr;
    if (!hinge || !MustRemove(componentId) || OfferedHinges(*hinge).GetSize() > 0)
        return false;
    overlay = GetDoorOverlay(GetLeafNumber(*hinge));
    return true;
}

void BaenderRemover::UpdateNodeHinges(FrontNode* node, BaenderRemover& remover, bool countAnew)
{
    if (!node || !node->HasDoor())
        return;
    remover.SetNode(node);
    const int32_t ids[] = {node->GetId(), node->GetId() + RightLeafIdOffset};
    for (const int32_t id : ids)
        if (remover.MustRemove(id))
            remover.RemoveDoorFittings(id);
    // A door not laid out yet has no height to count by.
    const bool automatic = node->FollowsAutomaticHingeCount() && node->Outline().GetVertexCount() > 2;
    if (!(countAnew || automatic) || !remover.fFittings)
        return;
    for (const int32_t id : ids) {
        FittingRecord* hinge = remover.fFittings->FindDoorFitting(id, 2);
        FittingRecord* plate = remover.fFittings->FindDoorFitting(id, 9);
        if (!hinge || !plate)
            continue;
        // The old quantity is read before it is overwritten because the positions are adapted from
        // it. If a leaf goes from 2 hinges to 3, AdaptPositionsToQuantity gets 2 while the record
        // already says 3; the plate then copies the 3 and the new positions.
        const int previous = hinge->GetQuantity();
        hinge->SetQuantity(node->GetDefaultHingeCount(remover.fUnit));
        hinge->AdaptPositionsToQuantity(previous);
        plate->SetQuantity(hinge->GetQuantity());
        plate->SetPositionsText(hinge->GetPositionsText());
    }
}

void BaenderRemover::UpdateTreeHinges(FrontNode* root, CabinetUnit* unit, FittingList* fittings)
{
    BaenderRemover remover(nullptr, unit, fittings);
    // A std::function lets the lambda call itself. A node is handled before its children, and the
    // lambda relies on never being given null.
    std::function<void(FrontNode*)> visit = [&](FrontNode* n) {
        UpdateNodeHinges(n, remover);
        for (FrontNode* c = n->GetFirstChild(); c; c = c->GetNextSibling())
            visit(c);
    };
    if (root)
        visit(root);
}

// fFittings is declared before fUnit and so initialised first, which is why it reads the parameter
// and not the member.
HingePresetApplier::HingePresetApplier(LWFileReader& reader, CabinetUnit* unit, FrontNode* node, bool pair)
    : fNode(node), fFittings(unit ? unit->GetFittings() : nullptr), fUnit(unit), fReader(reader), fPair(pair)
{
}

void HingePresetApplier::Run()
{
    FittingList* list = fFittings ? &fFittings->GetList() : nullptr;
    if (fNode && list) {
        BaenderPresetLoader hinges(fReader, *list, fNode);
        LoadLeftAndRightSets(hinges, fNode->GetId(), fPair);
        GrundplattePresetLoader plates(fReader, *list, fNode);
        LoadLeftAndRightSets(plates, fNode->GetId(), fPair);
    }
    BaenderRemover remover(fNode, fUnit, list);
    // A favourite keeps no door height: the sets that fit take the count of this door's height, once the
    // door has one.
    if (fNode && fNode->HasDoor())
        BaenderRemover::UpdateNodeHinges(fNode, remover, fNode->GetOutlineBodyHeight() > 0);
    else
        remover.RemoveUnfitting();
    if (fFittings) {
        std::vector<SupplierFailure> failures;
        fFittings->FillMissingSuppliers(failures);
    }
}
