#pragma once
// What the dialogs ask of the shop client: the update check, the news and the shop's web page.

#include "shop/services/ShopNews.h"

// Runs the plug-in update check when due; it is never due in this build.
void CheckForUpdatesIfDue();
// True when the holder then has at least one entry.
bool LoadShopNews(ShopNews& news);
// Asks the host to open the shop's web page (an installation setting) in the browser.
void OpenShopWebPage();
