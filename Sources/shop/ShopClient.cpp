#include "shop/ShopClient.h"

#include "core/ResourceStrings.h"
#include "core/StringIds.h"
#include "dialogs/HostFolders.h"

void CheckForUpdatesIfDue() {}

void LoadShopNews(ShopNews& news) { news.Load(GetShopNewsFeedAddress()); }

void OpenShopWebPage(const TXString& address) { ShellOpen(address); }

void OpenShopPage() { OpenShopWebPage(GetCommonString(kCommonShopPage)); }
