#pragma once

#include "sdk/TXString.h"

// Creates the folder (one level, no parents) when it does not exist; failures are not reported.
void CreateFolderIfMissing(const TXString& folder);
