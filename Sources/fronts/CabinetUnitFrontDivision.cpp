// The unit's typed access to its front division, for the code that sees the division's class.

#include "fronts/FrontAufteilungModel.h"
#include "model/CabinetUnit.h"

FrontAufteilungModel* CabinetUnit::GetFrontAufteilungModel()
{
    return static_cast<FrontAufteilungModel*>(fFrontModel.get());
}
