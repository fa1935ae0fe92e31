#pragma once
// The cabinet unit of each unit id of an NC export ("UnitID" of a workpiece), filled by the export
// dialog and read by the export formats. The handles are the drawing's.

#include "core/text/LWDictionary.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class NCUnitMap : public LWDictionary<TXString, MCObjectHandle> {
public:
    NCUnitMap() = default;
    ~NCUnitMap() override = default;
};
