#pragma once

#include "sdk/TXString.h"

// Puts the text on the system clipboard as plain text, replacing what was there.
void CopyTextToClipboard(const TXString& text);
