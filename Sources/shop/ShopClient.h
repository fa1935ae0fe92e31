#pragma once
// What the dialogs ask of the shop client: the update check, the news, the shop's web page and the
// installation of package archives from disk.

#include "shop/services/ShopNews.h"

// Runs the plug-in update check when due; it is never due in this build.
void CheckForUpdatesIfDue();
// True when the holder then has at least one entry.
bool LoadShopNews(ShopNews& news);
// Asks the host to open the shop's web page (an installation setting) in the browser.
void OpenShopWebPage();
// Lets the user pick package archives and installs them, then reports the outcome; false when nothing
// was chosen or the run ended with an error.
bool InstallLocalZipPackages();
