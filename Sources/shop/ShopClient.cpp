#include "shop/ShopClient.h"

#include "database/tables/KeyValueStore.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/files/FileDialogs.h"
#include "core/files/ProgramFolders.h"
#include "dialogs/HostFolders.h"
#include "shop/DownloadPackageList.h"
#include "shop/DownloadReport.h"
#include "core/settings/HostInformation.h"
#include "database/tables/SQLiteDB.h"
#include "shop/DownloadClient.h"
#include "shop/ShopDownloadHistory.h"
#include "shop/ShopLogin.h"
#include "shop/ShopSettings.h"
#include "shop/ShopUser.h"

bool LoadShopNews(ShopNews& news)
{
    news.Load(GetShopNewsFeedAddress());
    return news.GetCount() > 0;
}

void OpenShopWebPage()
{
    const TXString page = GetShopPageAddress();
    if (!page.IsEmpty())
        ShellOpen(page);
}

TXString GetShopPackageInfoUrl(const TXString& packageName)
{
    const TXString server = GetMakerServerAddress();
    return server.IsEmpty() ? TXString() : server + "upload/shop/" + packageName + ".txt";
}

TXString BuildShopUrl(const ShopUser& user, const TXString& script)
{
    const TXString server = GetShopServerAddress();
    if (server.IsEmpty())
        return TXString();
    TXString url = server + script + "?mail=" + EscapeURL(user.GetUser()) + "&version=" + EscapeURL(GetHostVersionYear());
    const TXString date = ShopDownloadHistory().GetResumeDate();
    if (!date.IsEmpty())
        url += "&date=" + EscapeURL(date);
    return url;
}

bool LoginAndLoadShopOrders()
{
    bool result = false;
    bool done = false;
    while (!done) {
        ShopAuthenticateDialog2 dialog;
        if (dialog.DoModal() != 1)
            break;
        ShopUser user;
        dialog.GetShopUser(user);
        DownloadPackageList list;
        result = DownloadShopOrders(user, dialog.WantsRedownload(), done, list);
    }
    return result;
}

void PollShopOrders(bool quiet, bool& newDownloads)
{
    ShopUser user;
    user.Set(GetShopUser(), TXString(), false);
    if (user.GetUser().IsEmpty()) {
        if (!quiet)
            LoginAndLoadShopOrders();
        return;
    }
    DownloadPackageList list;
    if (!quiet)
        list.SetErrorCode(4);
    list.SetDownloadFolder(DownloadFolder(GetDownloadsFilePath(TXString())));
    try {
        list.Poll(BuildShopUrl(user, "pollgf3.php"), user, quiet);
        newDownloads = list.IsNewDownloadAvailable();
        if (quiet)
            list.SetErrorCode(-1);
        ReportDownloadResult(list);
    } catch (const DownloadPackageListException&) {
        if (!quiet)
            LoginAndLoadShopOrders();
    }
}

void PollShopOrdersQuietly(bool& newDownloads) { PollShopOrders(true, newDownloads); }

void LoadShopOrders()
{
    ShopUser user;
    user.Set(GetShopUser(), TXString(), false);
    bool checked = false;
    try {
        DownloadPackageList check;
        checked = check.CheckOrders(BuildShopUrl(user, "ordersgf3.php"), user);
    } catch (const DownloadPackageListException&) {
        checked = false;
    }
    if (!checked) {
        LoginAndLoadShopOrders();
        return;
    }
    bool done = false;
    DownloadPackageList list;
    DownloadShopOrders(user, false, done, list);
}

bool DownloadShopOrders(const ShopUser& user, bool reset, bool& done, DownloadPackageList& list)
{
    if (user.GetUser().IsEmpty())
        return true;
    if (reset)
        ResetShopTables();
    list.SetDownloadFolder(DownloadFolder(GetDownloadsFilePath(TXString())));
    try {
        list.DownloadOrders(BuildShopUrl(user, "ordersgf3.php"), user, done);
    } catch (const DownloadPackageListException&) {
        // The list keeps its error code for the report.
    }
    list.RecordHistory();
    ReportDownloadResult(list);
    return true;
}

void ResetShopTables()
{
    TXStringArray names;
    for (const char* name :
         {"shopdownloads", "types", "suppliers", "frontinsertables", "countertopinsertables", "countertopconnectors"})
        names.Append(name);
    SQLiteDB* db = SQLiteDB::Instance();
    db->DropTables(names);
    db->ImportTables();
    // The history is not in every edition's start-up list: it is made here when missing.
    ShopDownloadHistory history;
    if (!history.Exists())
        history.CreateFromSpec();
}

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
