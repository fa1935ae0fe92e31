// The unit's answers that read its front division: whether its side boards take the notched variant, and
// its front element presets.

#include "fronts/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "model/CabinetUnit.h"

// A non-rectangular outline or a single corner of kind 'G' rules the variant out before any notch
// value is looked at. After that, notch values in the front tree suffice, and without them a
// plinth with a front or back notch decides.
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
    // The gaps are copied before the preset loads and, unless withGaps is set, written back
    // afterwards, so the element keeps its own spacing.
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
