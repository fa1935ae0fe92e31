#pragma once
// The shop's addresses, settings of the installation in Configurations\Miscellaneous.txt: the shop
// server and the maker's web server (each ending with "/" when set) and the shop's web page. An empty
// address sends nothing.

#include "sdk/TXString.h"

TXString GetShopServerAddress();
TXString GetMakerServerAddress();
// The configured page, else the default shop page text.
TXString GetShopPageAddress();
