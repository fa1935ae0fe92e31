#pragma once

#include "sdk/TXString.h"

// Opens a file or folder with the program the system associates with it, through the host's file
// identifier; nothing for an empty path.
void OpenFileWithSystem(const TXString& path);
