#include "fittings/FittingsResizer.h"

FittingsResizer::FittingsResizer(CabinetUnit& /*unit*/, double /*width*/, double /*height*/, double /*depth*/) {}
