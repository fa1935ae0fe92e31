#pragma once
// Small queries over the worktops of the document.

#include "sdk/TXString.h"

// The profile name of the first selected "LW Worktop"; empty when none is selected.
TXString GetSelectedWorktopProfileName();
