/*
 * Gives access to one shared operation object, built on the first call and returned by reference.
 */
#include "lists/cutting/BoardContourMeasurement.h"

RegisteredOperation<bool(MCObjectHandle, double, double, BoardContour&)>& BoardContourMeasurement::Measure()
{
    static RegisteredOperation<bool(MCObjectHandle, double, double, BoardContour&)> operation(
        "BoardContourMeasurement::Measure");
    return operation;
}
