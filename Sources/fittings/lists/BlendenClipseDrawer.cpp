#include "fittings/lists/BlendenClipseDrawer.h"

#include <cstdint>
#include <limits>

#include "model/unit/FittingList.h"
#include "fronts/division/FrontNode.h"
#include "dialogs/PicturePainter.h"
#include "model/unit/CabinetUnit.h"

BlendenClipseDrawer::BlendenClipseDrawer(FrontNode* root, FrontDrawingView* controller, CabinetUnit* unit,
                                         FrontDrawStyle* style)
    : FrontDrawer(root, controller, style), fUnit(unit), fFittings(unit ? unit->GetFittings() : nullptr)
{
}

void BlendenClipseDrawer::VisitBlindFront(FrontNode* node, const BoxBody* /*body*/, int /*mode*/)
{
    fNode = node;
    if (node)
        LookUp(node->GetId());
}

void BlendenClipseDrawer::VisitSecondBlindFront(FrontNode* node, const BoxBody* /*body*/, int /*mode*/)
{
    fNode = node;
    if (node)
        LookUp(int64_t(node->GetId()) + kSecondHalfOffset);
}

void BlendenClipseDrawer::LookUp(int64_t componentId)
{
    // An id beyond the record's range cannot have a record.
    const bool inRange = componentId >= std::numeric_limits<int32_t>::min() &&
                         componentId <= std::numeric_limits<int32_t>::max();
    const bool found = inRange && fFittings && fFittings->HasBlindFrontClip(int32_t(componentId));
    if (found)
        ResetClipValues();
}

void BlendenClipseDrawer::ResetClipValues()
{
    fClipCount = 0;
    fSecondClipValue = 0;
}

void BlendenClipseDrawer::DrawClipSymbol(WorldPt point)
{
    if (!fCanvas)
        return;
    WorldPt bar[2] = {{point.x - 1, point.y}, {point.x + 1, point.y}};
    fCanvas->DrawWindowLine(bar[0], bar[1]);
    for (int i = 1; i <= fClipCount; ++i) {
        const WorldPt square[5] = {{point.x - i, point.y - i}, {point.x + i, point.y - i}, {point.x + i, point.y + i},
                                   {point.x - i, point.y + i}, {point.x - i, point.y - i}};
        fCanvas->DrawWindowOutline(square, 5);
    }
}
