/*
 * Gives the label of a machining switch by its position; index 1 has an empty label, and an index
 * outside 0 to kCount - 1 gives empty text.
 */
#include "LWNCBoards/NCExportSettings.h"

TXString NCMachiningSwitches::GetLabel(int index)
{
    static const char* const kLabels[kCount] = {
        "Vertikale Bohrung", "", "Horizontale Bohrung", "Topf", "Verbinder", "Lochreihe", "Auszug", "Griff",
        "Kreistasche", "KreistascheHorizontal", "Nut", "Falz", "Gehrung", "Fase", "Vertikale Ankoernung",
        "Horizontale Ankoernung", "Ausklinkung", "Saegen", "HorizontalNut", "Rechtecktasche",
    };
    return index >= 0 && index < kCount ? TXString(kLabels[index]) : TXString();
}
