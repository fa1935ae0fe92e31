#include "lists/cutting/BoardContourMeasurement.h"

RegisteredOperation<bool(MCObjectHandle, BoardContour&)>& BoardContourMeasurement::Measure()
{
    static RegisteredOperation<bool(MCObjectHandle, BoardContour&)> operation("BoardContourMeasurement::Measure");
    return operation;
}
