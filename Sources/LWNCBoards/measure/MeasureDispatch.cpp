// The per-unit and per-board set-up of the aspects and the dispatch of a board's aspects.
#include <algorithm>

#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"

void MeasureKM::SetUpUnit(CabinetUnit*) {}

int MeasureKM::MeasurePart(Pass pass, const WorldPt&)
{
    if (pass == Pass::Collect) {
        CollectMachiningRecords();
        MeasureRunners(Pass::Collect);
    } else {
        PlaceMachiningRecords();
        MeasureRunners(Pass::Create);
    }
    return 0;
}

void MeasureKM::ComputeBoardSize() {}

bool MeasureKM::SelectPartNode() { return false; }

void MeasureKM::SetupNodeRange() {}

int MeasureKM::CollectPartFittings(std::vector<const FittingRecord*>& items, int)
{
    items.clear();
    return 0;
}
