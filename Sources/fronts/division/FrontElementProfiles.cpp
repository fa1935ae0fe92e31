/*
 * Hands every caller the one registered operation, built on first use.
 */
#include "fronts/division/FrontElementProfiles.h"

RegisteredOperation<void(FrontElement&)>& FrontElementProfiles::Resolve()
{
    static RegisteredOperation<void(FrontElement&)> operation("FrontElementProfiles::Resolve");
    return operation;
}
