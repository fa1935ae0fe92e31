#pragma once
// The board builders a unit owns and runs while it regenerates; their classes live in the areas that
// build (cabinet, fronts), which make them for each new unit. Shared pointers carry the deleter, so the
// unit can drop builders whose classes it never sees.

#include <memory>

#include "core/settings/RegisteredOperation.h"

class BottomTopBuilder;
class CabinetUnit;
class LeftSideBuilder;
class RightSideBuilder;
class TraverseBuilder;

struct UnitBuilders {
    static RegisteredOperation<std::shared_ptr<TraverseBuilder>(CabinetUnit*)>& Traverse();
    static RegisteredOperation<std::shared_ptr<LeftSideBuilder>(CabinetUnit*)>& LeftSide();
    static RegisteredOperation<std::shared_ptr<RightSideBuilder>(CabinetUnit*)>& RightSide();
    static RegisteredOperation<std::shared_ptr<BottomTopBuilder>(CabinetUnit*)>& BottomTop();
};
