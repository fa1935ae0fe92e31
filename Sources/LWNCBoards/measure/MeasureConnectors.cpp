// Connectors and wooden pins: the contact each carcass board registers, and the drillings of horizontal
// boards.
#include "LWNCBoards/measure/MeasureKM.h"

int32_t MeasureKM::MeasureConnectorsAndPins(const FittingRecord*, const FittingRecord*, bool) { return 0; }

void MeasureKM::GetTopJointHeights(const FittingRecord&, double& first, double& second, double& firstOffset,
                                   double& secondOffset)
{
    first = second = UnitGridStartOffset;
    firstOffset = secondOffset = 0;
}

void MeasureKM::GetBottomJointHeights(const FittingRecord&, double& first, double& second, double& firstOffset,
                                      double& secondOffset)
{
    first = second = UnitGridStartOffset;
    firstOffset = secondOffset = 0;
}

void MeasureKM::GetTraverseDepths(double&, double&, double&) {}

int MeasureKM::DrillHorizontalBoardJoints() { return 0; }
