/*
 * Construction passes both records to one CollectCuttingListInfo call and keeps its result.
 */
#include "LWNCBoards/machinings/WorkpieceNCData.h"

#include "model/partlists/CuttingListInfoObjects.h"

WorkpieceNCData::WorkpieceNCData(MCObjectHandle object)
{
    fHasCuttingList = CollectCuttingListInfo(object, fCuttingList, fNCInfo);
}
