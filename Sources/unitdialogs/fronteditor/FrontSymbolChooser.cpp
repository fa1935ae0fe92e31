/*
 * Hands out one operation slot, a function-local static built on the first call and shared by
 * later ones.
 */
#include "unitdialogs/fronteditor/FrontSymbolChooser.h"

#include "database/catalogue/FrontSymbolInfo.h"

RegisteredOperation<bool(FrontSymbolInfo&, double, double, double, double)>& FrontSymbolChooser::Choose()
{
    static RegisteredOperation<bool(FrontSymbolInfo&, double, double, double, double)> slot("FrontSymbolChooser::Choose");
    return slot;
}
