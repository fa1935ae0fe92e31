/*
 * Gives each UnitBuilders slot used here a factory that makes a new builder for the unit passed in
 * and returns it by shared pointer, so two calls yield two separate builders, each with its own
 * state.
 */
#include "cabinet/regeneration/UnitBuildersRegistration.h"

#include "cabinet/regeneration/BottomTopBuilder.h"
#include "cabinet/regeneration/TraverseBuilder.h"
#include "fronts/builders/LeftSideBuilder.h"
#include "fronts/builders/RightSideBuilder.h"
#include "model/records/UnitBuilders.h"

void RegisterUnitBuilders()
{
    UnitBuilders::Traverse().Register([](CabinetUnit* unit) { return std::make_shared<TraverseBuilder>(unit); });
    UnitBuilders::LeftSide().Register([](CabinetUnit* unit) { return std::make_shared<LeftSideBuilder>(unit); });
    UnitBuilders::RightSide().Register([](CabinetUnit* unit) { return std::make_shared<RightSideBuilder>(unit); });
    UnitBuilders::BottomTop().Register([](CabinetUnit* unit) { return std::make_shared<BottomTopBuilder>(unit); });
}
