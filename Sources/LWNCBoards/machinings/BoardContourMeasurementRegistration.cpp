/*
 * Registers a callback that builds a temporary MeasureBoard for the object on each call and
 * returns what its MeasureContour reports for the given contour, length and width.
 */
#include "LWNCBoards/machinings/BoardContourMeasurementRegistration.h"

#include "LWNCBoards/measure/MeasureBoard.h"
#include "lists/cutting/BoardContourMeasurement.h"

void RegisterBoardContourMeasurement()
{
    BoardContourMeasurement::Measure().Register([](MCObjectHandle object, double length, double width,
                                                   BoardContour& contour) {
        MeasureBoard board(object, false, 0, nullptr);
        return board.MeasureContour(contour, length, width);
    });
}
