/*
 * Gives every caller the same operation object, constructed on the first call.
 */
#include "fronts/FrontElementProfiles.h"

RegisteredOperation<void(FrontElement&)>& FrontElementProfiles::Resolve()
{
    static RegisteredOperation<void(FrontElement&)> operation("FrontElementProfiles::Resolve");
    return operation;
}
