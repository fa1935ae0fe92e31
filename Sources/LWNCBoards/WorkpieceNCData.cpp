/*
 * Collects an object's cutting list and NC info at construction.
 */
#include "LWNCBoards/WorkpieceNCData.h"

#include "model/CuttingListInfoObjects.h"

WorkpieceNCData::WorkpieceNCData(MCObjectHandle object)
{
    fHasCuttingList = CollectCuttingListInfo(object, fCuttingList, fNCInfo);
}
