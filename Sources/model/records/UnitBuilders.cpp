/*
 * Keeps one slot per board builder, each a function-local static constructed on the first call of
 * its accessor. A slot can therefore be used while other source files are still initialising their
 * statics, and later calls return a reference to the same object.
 */
#include "model/records/UnitBuilders.h"

RegisteredOperation<std::shared_ptr<TraverseBuilder>(CabinetUnit*)>& UnitBuilders::Traverse()
{
    static RegisteredOperation<std::shared_ptr<TraverseBuilder>(CabinetUnit*)> slot("UnitBuilders::Traverse");
    return slot;
}

RegisteredOperation<std::shared_ptr<LeftSideBuilder>(CabinetUnit*)>& UnitBuilders::LeftSide()
{
    static RegisteredOperation<std::shared_ptr<LeftSideBuilder>(CabinetUnit*)> slot("UnitBuilders::LeftSide");
    return slot;
}

RegisteredOperation<std::shared_ptr<RightSideBuilder>(CabinetUnit*)>& UnitBuilders::RightSide()
{
    static RegisteredOperation<std::shared_ptr<RightSideBuilder>(CabinetUnit*)> slot("UnitBuilders::RightSide");
    return slot;
}

RegisteredOperation<std::shared_ptr<BottomTopBuilder>(CabinetUnit*)>& UnitBuilders::BottomTop()
{
    static RegisteredOperation<std::shared_ptr<BottomTopBuilder>(CabinetUnit*)> slot("UnitBuilders::BottomTop");
    return slot;
}
