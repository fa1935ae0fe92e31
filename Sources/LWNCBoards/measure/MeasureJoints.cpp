// The joint drillings of bottoms, tops, stretchers, partitions and shelves, and their NC objects.
#include "LWNCBoards/measure/MeasureKM.h"

int MeasureKM::DrillBoardJoints() { return 0; }
int MeasureKM::DrillBottomTopJoints() { return 0; }
void MeasureKM::GetTraverseSpan(int32_t, double& frontEdge, double& backEdge) { frontEdge = backEdge = 0; }
int MeasureKM::CreateJointDrillings(double, JointDrilling*, int) { return 0; }
