// The unit's side of keeping its fittings true: the flags and corner letters the fitting steps set, and
// the passes over the fitting list the unit runs.

#include <vector>

#include "model/unit/InteriorModel.h"
#include "model/unit/FittingList.h"
#include "model/unit/CabinetUnit.h"
#include "hostobjects/records/RezevaVozazezOdoziderezi.h"

void CabinetUnit::SetChangedOnReading(bool changed)
{
    RezevaVozazezOdoziderezi::Instance()->SetRecordVersionChanged(changed);
}

void CabinetUnit::SetCornerDirection(char corner, char letter)
{
    InteriorRecord* interior = fInteriorModel->GetRecord();
    switch (corner) {
    case 'l': interior->SetConnectorPositionLT(letter); break;
    case 'L': interior->SetConnectorPositionLB(letter); break;
    case 'r': interior->SetConnectorPositionRT(letter); break;
    case 'R': interior->SetConnectorPositionRB(letter); break;
    default: break;
    }
}

void CabinetUnit::SetNailerStrips(bool top, bool bottom)
{
    SetHasTopNailer(top);
    SetHasBottomNailer(bottom);
}

void CabinetUnit::FillMissingFittingSuppliers()
{
    std::vector<SupplierFailure> failures;
    if (fFittings->FillMissingSuppliers(failures))
        RebuildFrontCode();
}
