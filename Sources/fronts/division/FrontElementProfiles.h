#pragma once
// A framed front element's seven profile names (long rail, cross rail, panel, alternative panel, front
// and back glazing bead, partition) turned into the profiles of the drawing. The frame area supplies it
// (RegisterFrontElementProfiles).

#include "core/settings/RegisteredOperation.h"

class FrontElement;

struct FrontElementProfiles {
    static RegisteredOperation<void(FrontElement&)>& Resolve();
};
