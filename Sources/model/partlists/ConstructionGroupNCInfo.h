#pragma once
// The NC information record of a part kind.

#include "model/partlists/CNCInfo.h"

class ConstructionGroupRef;

// Empty macros and formatting, named after the kind: its own name when the user named it, else its
// number in decimal.
CNCInfo NCInfoForConstructionGroup(const ConstructionGroupRef& group);
