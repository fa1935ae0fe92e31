// The unit's answers to its side and bottom board builders, and its front element presets.

#include "fronts/FrontNode.h"
#include "fronts/LeftSideBuilder.h"
#include "fronts/RightSideBuilder.h"
#include "geometry/Extended2DPoly.h"
#include "cabinet/BottomTopBuilder.h"
#include "model/SpanValueTable.h"
#include "model/CabinetUnit.h"

bool CabinetUnit::FindSecondRangeValue(double position, double& value) const
{
    return fLeftSpans->GetValueAt(position, value);
}

bool CabinetUnit::FindInRangeTable(double position, double& value) const
{
    return fRightSpans->GetValueAt(position, value);
}

bool CabinetUnit::HasNotchVariant(Extended2DPoly& outline) const
{
    if (!outline.IsRectangular())
        return false;
    for (char corner : {GetCornerKindTopLeft(), GetCornerKindTopRight(), GetCornerKindBottomLeft(),
                        GetCornerKindBottomRight()})
        if (corner == 'G')
            return false;
    if (FrontNode* root = GetFrontNode(); root && root->HasNotchValues())
        return true;
    return HasPlinth() && (GetPlinthNotchFront() != 0 || GetPlinthNotchBack() != 0);
}

void CabinetUnit::LoadFrontElementPreset(FrontNode& node, const TXString& path, bool blindFront, bool withGaps)
{
    FrontElement& element = blindFront ? node.GetBlindFront() : node.GetDoor();
    double gaps[5];
    for (int i = 0; i < 5; ++i)
        gaps[i] = element.GetGap(i);
    if (blindFront)
        node.LoadBlindFrontPreset(path);
    else
        node.LoadDoorPreset(path);
    if (!withGaps)
        for (int i = 0; i < 5; ++i)
            element.SetGap(i, gaps[i]);
}

MCObjectHandle CabinetUnit::GetLeftSidePart() const { return fLeftSideBuilder->GetPart(); }

MCObjectHandle CabinetUnit::GetRightSidePart() const { return fRightSideBuilder->GetPart(); }

MCObjectHandle CabinetUnit::GetBottomTopPart(bool first) const { return fBottomTopBuilder->GetPart(first); }
