#pragma once
// The NC info record and the cutting-list record attached to an NC workpiece object.

#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "sdk/MCObjectHandle.h"

class WorkpieceNCData {
public:
    explicit WorkpieceNCData(MCObjectHandle object);

    const CNCInfo& GetNCInfo() const { return fNCInfo; }
    const CuttingListInfo& GetCuttingListInfo() const { return fCuttingList; }
    bool HasCuttingListInfo() const { return fHasCuttingList; }

private:
    CNCInfo fNCInfo;
    CuttingListInfo fCuttingList;
    bool fHasCuttingList = false;
};
