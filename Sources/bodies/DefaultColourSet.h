#pragma once
// The document's default colour set (the colours it gives new objects).

#include "sdk/IHostDocument.h"

// All zero when no host answers.
ObjectColors GetDefaultColourSet();
