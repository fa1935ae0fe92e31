// The workpiece's parameters and label, and the merging and arrangement of the workpieces.
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"

char MeasureKM::SetWorkpieceParameters(PIOCreateWerkStueck&, MeasureBoard& board) { return board.GetPartOrigin(); }

void MeasureKM::SetWorkpieceLabel(MCObjectHandle) {}
