#pragma once
// The shop's addresses, settings of the installation in Configurations\Miscellaneous.txt: the shop
// server and the maker's web server (each ending with "/" when set) and the shop's web page. An empty
// address sends nothing.

#include "sdk/TXString.h"

TXString GetShopServerAddress();
TXString GetMakerServerAddress();
// The maker's update server, which answers the update check.
TXString GetUpdateServerAddress();
// The server of the maker's support form ("SupportServer"), else the maker's web server.
TXString GetSupportServerAddress();
// The configured page, else the default shop page text.
TXString GetShopPageAddress();
// Whether an address from a shop or update reply may be opened: http or https only.
bool IsWebAddress(const TXString& address);
