#pragma once
// The joint-kind record lives beside the side codes, where the box-body kernel can reach it too.

#include "core/text/SideCodes.h"
