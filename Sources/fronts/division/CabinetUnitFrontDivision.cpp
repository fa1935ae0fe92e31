// The unit's typed access to its front division, for the code that sees the division's class.

#include "fronts/division/FrontAufteilungModel.h"
#include "model/unit/CabinetUnit.h"

FrontAufteilungModel* CabinetUnit::GetFrontAufteilungModel()
{
    return static_cast<FrontAufteilungModel*>(fFrontModel.get());
}
