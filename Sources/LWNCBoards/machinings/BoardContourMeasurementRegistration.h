#pragma once

// Supplies the measurement of a board's contour to the cutting-list export.
void RegisterBoardContourMeasurement();
