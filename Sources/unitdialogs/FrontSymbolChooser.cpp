/*
 * Keeps one function-local slot, built on the first call, that all callers share by reference.
 */
#include "unitdialogs/FrontSymbolChooser.h"

#include "database/FrontSymbolInfo.h"

RegisteredOperation<bool(FrontSymbolInfo&, double, double, double, double)>& FrontSymbolChooser::Choose()
{
    static RegisteredOperation<bool(FrontSymbolInfo&, double, double, double, double)> slot("FrontSymbolChooser::Choose");
    return slot;
}
