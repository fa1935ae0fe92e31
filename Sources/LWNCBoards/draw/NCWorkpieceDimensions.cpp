#include "LWNCBoards/draw/NCWorkpieceDimensions.h"

void NCDrawPolygonWorkpieceDimensions(MCObjectHandle, const NCWorkpieceDimensions&) {}

void NCDrawRectangleWorkpieceDimensions(const WorldRect&, const NCWorkpieceDimensions&, const NCWorkpieceDimensions&) {}
