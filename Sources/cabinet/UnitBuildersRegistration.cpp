/*
 * Registers a factory for each board builder with UnitBuilders, so code that includes only the
 * model can have builders made for a unit. It must run before a unit asks for one.
 */
#include "cabinet/UnitBuildersRegistration.h"

#include "cabinet/BottomTopBuilder.h"
#include "cabinet/TraverseBuilder.h"
#include "fronts/LeftSideBuilder.h"
#include "fronts/RightSideBuilder.h"
#include "model/UnitBuilders.h"

void RegisterUnitBuilders()
{
    UnitBuilders::Traverse().Register([](CabinetUnit* unit) { return std::make_shared<TraverseBuilder>(unit); });
    UnitBuilders::LeftSide().Register([](CabinetUnit* unit) { return std::make_shared<LeftSideBuilder>(unit); });
    UnitBuilders::RightSide().Register([](CabinetUnit* unit) { return std::make_shared<RightSideBuilder>(unit); });
    UnitBuilders::BottomTop().Register([](CabinetUnit* unit) { return std::make_shared<BottomTopBuilder>(unit); });
}
