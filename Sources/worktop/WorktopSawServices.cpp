/*
 * Each function returns one function-local static slot, built on the first call, so the code that
 * fills it and the code that runs it reach the same object.
 */
#include "worktop/WorktopSawServices.h"

RegisteredOperation<bool(const TXString&, TXString&, TXString&, TXString&)>& WorktopSawServices::ChooseConnectorSymbol()
{
    static RegisteredOperation<bool(const TXString&, TXString&, TXString&, TXString&)> slot(
        "WorktopSawServices::ChooseConnectorSymbol");
    return slot;
}

RegisteredOperation<bool(WorktopAccessoryEntry&, bool)>& WorktopSawServices::RunAccessoryDialog()
{
    static RegisteredOperation<bool(WorktopAccessoryEntry&, bool)> slot("WorktopSawServices::RunAccessoryDialog");
    return slot;
}
