// Connectors and wooden pins of partitions, plinth boards, backs and nailers.
#include "LWNCBoards/measure/MeasureKM.h"

int MeasureKM::DrillPartitionJoints(const FittingRecord*) { return 0; }
int MeasureKM::MeasurePlinthPins(const FittingRecord*, bool) { return 0; }
int MeasureKM::MeasureBackConnectors(const FittingRecord* fitting, const FittingRecord*, bool)
{
    return fitting ? 0 : -1;
}
int MeasureKM::MeasureNailerConnectors(const FittingRecord* fitting, const FittingRecord*, bool)
{
    return fitting ? 0 : -1;
}
