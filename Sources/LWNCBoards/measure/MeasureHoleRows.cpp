// The hole rows of sides and partitions and the joint drillings along them.
#include "LWNCBoards/measure/MeasureKM.h"

double MeasureKM::GetCornerCosine(char letter) const
{
    switch (letter) {
    case 'L': return CornerCosines[0];
    case 'R': return CornerCosines[1];
    case 'l': return CornerCosines[2];
    case 'r': return CornerCosines[3];
    default: return 0;
    }
}

int MeasureKM::AdjustRowForNodes(const FrontNode*, const FrontNode*, double&, double&, int) { return 0; }
int MeasureKM::DrillSideJoints() { return 0; }
int MeasureKM::DrillPartitionHoleRow() { return 0; }
double MeasureKM::GetConnectorInset(const FittingRecord&, const FittingRecord*) const { return 0; }
