// The parts the unit's side and bottom board builders made.

#include "fronts/LeftSideBuilder.h"
#include "fronts/RightSideBuilder.h"
#include "cabinet/BottomTopBuilder.h"
#include "cabinet/TraverseBuilder.h"
#include "model/CabinetUnit.h"
#include "model/SpanValueTable.h"

// The getters here forward to the unit's builders through unchecked pointers, so each builder must
// exist before its getter is called. Handles come back as the builder reports them, with no test
// for null.
MCObjectHandle CabinetUnit::GetLeftSidePart() const { return fLeftSideBuilder->GetPart(); }

MCObjectHandle CabinetUnit::GetRightSidePart() const { return fRightSideBuilder->GetPart(); }

MCObjectHandle CabinetUnit::GetBottomTopPart(bool first) const { return fBottomTopBuilder->GetPart(first); }

MCObjectHandle CabinetUnit::GetTraversePart(bool first, int slot) const { return fTraverseBuilder->GetPart(first, slot); }
