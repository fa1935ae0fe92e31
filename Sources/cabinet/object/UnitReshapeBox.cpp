/*
 * Translates between a cabinet's stored overall dimensions and the box the reshape tool drags.
 * GetReshapeBox reads the dimensions into the box; MoveUnit and SetUnitSize carry the result back
 * through KMPIO, which does the storing.
 */
#include "cabinet/object/UnitReshapeBox.h"

#include "cabinet/object/KMPIO.h"
#include "core/text/Tolerance.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/TXString.h"

bool GetReshapeBox(MCObjectHandle cabinet, UnitBox& box)
{
    if (!cabinet || !VWObjectHandle::IsPluginObjectNamed(cabinet, kCabinetObjectName))
        return false;
    UnitOverallDimensions overall;
    if (!KMPIO::GetOverallDimensions(cabinet, overall))
        return false;
    box.length = overall.width;
    box.width = overall.depth;
    box.height = overall.height;
    box.elevation = overall.insertionHeight;
    box.corner = overall.insertionPoint;
    // The view flags are the sizes a shaped outline leaves free: width, depth, height.
    box.lengthHandle = overall.viewFlags[0];
    box.widthHandle = overall.viewFlags[1];
    box.heightHandle = overall.viewFlags[2];
    return true;
}

void MoveUnit(MCObjectHandle cabinet, const WorldPt3& vector) { KMPIO::MoveBy(cabinet, vector); }

bool SetUnitSize(MCObjectHandle cabinet, const UnitBox& sizes)
{
    UnitOverallDimensions overall;
    if (!cabinet || !KMPIO::GetOverallDimensions(cabinet, overall))
        return false;
    // The overall sizes can exceed the stored parameters, so only the change is carried over. With
    // an overall width of 620, a stored width of 600 and a box length of 700, dWidth is 80 and 680
    // is written.
    const double dWidth = sizes.length - overall.width;
    const double dDepth = sizes.width - overall.depth;
    const double dHeight = sizes.height - overall.height;
    if (IsNearlyEqual(dWidth, 0) && IsNearlyEqual(dDepth, 0) && IsNearlyEqual(dHeight, 0))
        return false;
    double width = 0, depth = 0, height = 0;
    int32_t insertionPoint = 0, sizeMode = 1;
    TXString name;
    // Insertion point, name and size mode are read so that they can be written back as they were.
    if (!KMPIO::ReadParameters(cabinet, width, depth, height, insertionPoint, name, sizeMode))
        return false;
    return KMPIO::WriteParameters(cabinet, width + dWidth, depth + dDepth, height + dHeight, insertionPoint, name,
                                  sizeMode);
}
