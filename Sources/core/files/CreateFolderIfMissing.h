#pragma once

#include "sdk/TXString.h"

class IFolderIdentifier;

// Creates the folder (one level, no parents) when it does not exist; failures are not reported.
void CreateFolderIfMissing(const TXString& folder);
// The same for a folder identifier that is already set.
void CreateFolderOnDiskIfMissing(const IFolderIdentifier& folder);
