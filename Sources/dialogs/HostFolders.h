#pragma once
// The host's folders by kind (application-folders interface object): kind 0 holds the package's
// "lindwerk" media tree. Folder texts end with "\"; empty when the host has none.

#include "sdk/TXString.h"

TXString GetHostFolder(int kind);
