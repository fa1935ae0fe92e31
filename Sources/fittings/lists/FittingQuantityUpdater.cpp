#include "fittings/lists/FittingQuantityUpdater.h"

#include "fittings/lists/BeschlaegeTabView.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"

namespace {

constexpr int32_t kBackComponent = -5;
constexpr int16_t kConnectorKind = 0, kDowelKind = 16;

}  // namespace

void FittingQuantityUpdater::SetUnit(CabinetUnit* unit)
{
    fUnit = unit;
    fFittings = unit ? unit->GetFittings() : nullptr;
    fWidth = fHeight = fDepth = 0;
}

void FittingQuantityUpdater::SetSize(double width, double height, double depth)
{
    fWidth = width;
    fHeight = height;
    fDepth = depth;
}

void FittingQuantityUpdater::Run()
{
    for (const int32_t joint : {-1, -2, -3, -4})
        UpdateComponent(joint, fDepth, fDepth);
    UpdateComponent(kBackComponent, fWidth, fHeight);
}

void FittingQuantityUpdater::UpdateComponent(int32_t componentId, double firstLength, double secondLength)
{
    if (!fFittings)
        return;
    FittingList& list = fFittings->GetList();
    for (int16_t i = 0; i < list.GetCount(); ++i) {
        FittingRecord* r = list.GetAt(i);
        if (!r || r->GetComponentId() != componentId)
            continue;
        // The back's left and right edges run along the height.
        const char side = r->GetSide();
        const bool alongHeight = componentId == kBackComponent && (side == 'n' || side == 'o');
        const double length = alongHeight ? secondLength : firstLength;
        const int16_t kind = r->GetFittingKind();
        if (kind == kConnectorKind || kind == kDowelKind)
            r->SetQuantity(int16_t(CountPositionsForLength(r->GetPositionsText(), length)));
    }
}
