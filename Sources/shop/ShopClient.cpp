#include "shop/ShopClient.h"

#include "core/ResourceStrings.h"
#include "core/StringIds.h"
#include "dialogs/HostFolders.h"

void CheckForUpdatesIfDue() {}

bool LoadShopNews(ShopNews& news)
{
    news.Load(GetShopNewsFeedAddress());
    return news.GetCount() > 0;
}

void OpenShopWebPage() { ShellOpen(GetCommonString(kCommonShopPage)); }
