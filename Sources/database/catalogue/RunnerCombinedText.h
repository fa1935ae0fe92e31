#pragma once
// The one-line text of a drawer runner with its accessory and drawer side, kept in the runner's record.

#include "sdk/TXString.h"

// The runner's description from the drawer-runner table ("sliders"), the accessory text and the drawer
// side's description from the drawer-side table ("drawerprofiles"), joined by blanks; a part not found
// (or a table not registered) is left out.
TXString BuildRunnerCombinedText(const TXString& articleId, const TXString& accessoryText,
                                 const TXString& secondAccessoryId);
