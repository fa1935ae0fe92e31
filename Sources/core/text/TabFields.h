#pragma once
// Fields of one tab-separated line of a settings or preset file.

#include "sdk/TXString.h"

// Field `index` (from 0) of the line, answering its length. Field 0 ends at a tab, CR, LF or the end; a
// later field ends at a tab or the end and reads the byte 0xC5 as 0xB0; a field beyond the last tab is
// empty.
int GetTabField(const TXString& line, int index, TXString& field);
