#pragma once
// The host's folders by kind (application-folders interface object): kind 0 holds the package's
// "lindwerk" media tree. Folder texts end with "\"; empty when the host has none.

#include "sdk/TXString.h"

TXString GetHostFolder(int kind);

// Opens a file or web address with the program the system associates with it ("open"). The host
// records the request; answers a result above 32 on success, 2 when there is nothing to open.
int ShellOpen(const TXString& target);
