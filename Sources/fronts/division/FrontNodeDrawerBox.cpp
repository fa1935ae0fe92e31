// Measures of a node's drawer box that the drawer dialog asks: they are those of the front model's layout.
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/CabinetUnit.h"

double FrontNode::GetMaxDrawerBoxLength(CabinetUnit* unit, FrontNode* node, double* firstSide, double* secondSide)
{
    FrontAufteilungModel* model = unit ? unit->GetFrontAufteilungModel() : nullptr;
    if (!model || !node)
        return 0;
    double first = 0, second = 0;
    const double length = model->ComputeDrawerDepth(unit, node, &first, &second);
    if (firstSide)
        *firstSide = first;
    if (secondSide)
        *secondSide = second;
    return length;
}

double FrontNode::GetFrontPieceBottomAllowance(const FrontNode* node, double recess)
{
    return FrontAufteilungModel::GetFrontPieceLowerOffset(node, recess);
}

double FrontNode::GetBackBottomAllowance(const FrontNode* node, double recess)
{
    return FrontAufteilungModel::GetBackLowerOffset(node, recess);
}
