#pragma once
// Where the user's custom unit groups are kept, one file per group.

#include "sdk/TXString.h"

// The data folder's "Settings\CustomComponents\".
TXString GetCustomUnitGroupsFolder();
