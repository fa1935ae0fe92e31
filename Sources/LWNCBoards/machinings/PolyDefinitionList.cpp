/*
 * Numbers contours and later writes them through the same stored pointers, so the contours must
 * stay alive until JoinDefinitions is done.
 */
#include "LWNCBoards/machinings/PolyDefinitionList.h"

#include "LWNCBoards/machinings/NCPolyLine.h"
#include "LWNCBoards/machinings/NCTemplate.h"

void PolyDefinitionList::Add(NCPolyLine* contour)
{
    if (!contour)
        return;
    // With start 10 the third entry gets 13; skipped nulls use up no number.
    const int16_t number = int16_t(fStart + int16_t(fEntries.size()) + 1);
    contour->SetDefinitionNumber(number);
    fEntries.push_back({contour, number});
}

TXString PolyDefinitionList::JoinDefinitions(NCTemplate& writer) const
{
    TXString text;
    for (size_t i = 0; i < fEntries.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += writer.WritePolyDefinition(*fEntries[i].contour);
    }
    return text;
}
