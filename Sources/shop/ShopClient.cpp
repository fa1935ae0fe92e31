#include "shop/ShopClient.h"

#include "core/ResourceStrings.h"
#include "core/StringIds.h"
#include "core/FileDialogs.h"
#include "core/ProgramFolders.h"
#include "dialogs/HostFolders.h"
#include "shop/DownloadPackageList.h"
#include "shop/DownloadReport.h"

void CheckForUpdatesIfDue() {}

bool LoadShopNews(ShopNews& news)
{
    news.Load(GetShopNewsFeedAddress());
    return news.GetCount() > 0;
}

void OpenShopWebPage() { ShellOpen(GetCommonString(kCommonShopPage)); }

bool InstallLocalZipPackages()
{
    const TXStringArray paths = ChooseFilesToOpen(GetDialogTitleString(kTitleSelectArchive), TXString(), TXString(),
                                                  ".zip", GetControlString(kCtlArchiveFilter));
    if (paths.IsEmpty())
        return false;
    DownloadPackageList list;
    list.AddLocalPackages(DownloadFolder(GetDownloadsFilePath(TXString())), paths);
    bool ok = true;
    try {
        list.InstallLocalPackages();
    } catch (const DownloadPackageListException&) {
        ok = false;
    }
    ReportDownloadResult(list);
    return ok;
}
