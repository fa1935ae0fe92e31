#pragma once
// The host's folders by kind come from the program folders (GetHostFolder): kind 0 holds the package's
// "lindwerk" media tree.

#include "core/files/ProgramFolders.h"
#include "sdk/TXString.h"

// Opens a file or web address with the program the system associates with it ("open"). The host
// records the request; answers a result above 32 on success, 2 when there is nothing to open.
int ShellOpen(const TXString& target);
