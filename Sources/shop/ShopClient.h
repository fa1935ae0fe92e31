#pragma once
// What the symbol chooser asks of the shop client: the update check, the news and the shop's page.

#include "shop/services/ShopNews.h"

// Runs the plug-in update check when due; it is never due in this build.
void CheckForUpdatesIfDue();
void LoadShopNews(ShopNews& news);
// Asks the host to open the address in the browser.
void OpenShopWebPage(const TXString& address);
// The maker's shop page (an installation setting).
void OpenShopPage();
