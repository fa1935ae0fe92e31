#pragma once
// Plug-in names under which NC workpiece objects were created, current and older ones.

#include "hostobjects/records/NCObjectKindNames.h"
