#include "LWNCBoards/services/NCWorkpieceNames.h"

bool IsNCWorkpieceName(const TXString& name)
{
    // Older drawings keep the German and the earlier English names.
    static const char* const kNames[] = {
        "LW NC Workpiece Polygon", "LW NC Workpiece Rectangle", "Board Rectangular (Part)", "Board (Part)",
        "Werkst\xFC" "ck (Rechteck)", "Werkst\xFC" "ck", "Board (Rect)",
    };
    for (const char* n : kNames)
        if (name == TXString(n))
            return true;
    return false;
}
