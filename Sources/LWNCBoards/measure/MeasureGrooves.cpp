// Grooves, rabbets, handle drillings, mitres, chamfers, position frames and notches of a board.
#include "LWNCBoards/measure/MeasureKM.h"

int MeasureKM::AddBackGroove(double) { return 0; }
int MeasureKM::AddDrawerBottomGroove() { return 0; }
int MeasureKM::AddBackPanelRabbets() { return 0; }
int MeasureKM::AddHandleDrilling(const FrontNode*, const FrontElement*, bool, bool, int) { return 0; }
int MeasureKM::AddSlopedEdgeMitres() { return 0; }
int MeasureKM::AddFrontChamfers() { return 0; }
int MeasureKM::AddJointPositionFrames() { return 0; }
void MeasureKM::AddNotchCutOuts() {}
