// The parts the unit's side and bottom board builders made.

#include "fronts/builders/LeftSideBuilder.h"
#include "fronts/builders/RightSideBuilder.h"
#include "cabinet/regeneration/BottomTopBuilder.h"
#include "cabinet/regeneration/TraverseBuilder.h"
#include "model/unit/CabinetUnit.h"
#include "model/records/SpanValueTable.h"

// The getters forward to their builder without testing it, so the unit must already hold that
// builder when one of them is called. The bool and slot pass through unchanged, and their meaning
// is the builder's own.
MCObjectHandle CabinetUnit::GetLeftSidePart() const { return fLeftSideBuilder->GetPart(); }

MCObjectHandle CabinetUnit::GetRightSidePart() const { return fRightSideBuilder->GetPart(); }

MCObjectHandle CabinetUnit::GetBottomTopPart(bool first) const { return fBottomTopBuilder->GetPart(first); }

MCObjectHandle CabinetUnit::GetTraversePart(bool first, int slot) const { return fTraverseBuilder->GetPart(first, slot); }
