// Door, drawer, shelf-stud and plinth fittings of a board, and the horizontal drillings of its records.
#include "LWNCBoards/measure/MeasureKM.h"

int MeasureKM::DrillCentreHinges(const FittingRecord&, bool) { return 0; }
int MeasureKM::AddTrackContact(const FittingRecord&, bool) { return 0; }
int MeasureKM::DrillDoorGuides(const FittingRecord&, bool) { return 0; }
int MeasureKM::DrillShelfStuds(const FittingRecord&, bool) { return 0; }
int MeasureKM::DrillDrawerBoxEnds(const FittingRecord&, bool) { return 0; }
int MeasureKM::DrillDrawerSideDowels() { return 0; }
int MeasureKM::AddPlinthFittingContacts(const FittingRecord* fitting) { return fitting ? 0 : -1; }
void MeasureKM::CreatePlinthGroove() {}
void MeasureKM::CreateRecordHorizontalDrilling(const MachiningRecord&, double) {}
