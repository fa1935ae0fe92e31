#pragma once
// Values written into NC programs spell out the German letters: the Windows and the Mac Roman bytes of
// the umlauts, the sharp s and the euro sign become plain ASCII.

#include "sdk/TXString.h"

// Each byte of the table in turn, left to right, the inserted text never searched again. 0x80 is the
// Mac Roman capital A umlaut here, not the Windows euro sign.
TXString ReplaceUmlauts(const TXString& text);
