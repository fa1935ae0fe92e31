#pragma once
// What the dialogs ask of the shop client: the update check, the news, the shop's web page and the
// installation of package archives from disk.

#include "shop/services/ShopNews.h"

class DownloadPackageList;
class ShopUser;

// Runs the plug-in update check when due; it is never due in this build.
void CheckForUpdatesIfDue();
// True when the holder then has at least one entry.
bool LoadShopNews(ShopNews& news);
// Asks the host to open the shop's web page (an installation setting) in the browser.
void OpenShopWebPage();
// The maker's description page of a package.
TXString GetShopPackageInfoUrl(const TXString& packageName);
// Shop server + script + "?mail=" + e-mail + "&version=" + host version year (+ "&date=" + resume date),
// each escaped; the password is never part of it. Empty without a shop server.
TXString BuildShopUrl(const ShopUser& user, const TXString& script);
// The login dialog and an order run, again after every failed password check, until one succeeds or
// the user cancels; false when the first login was cancelled.
bool LoginAndLoadShopOrders();
// One order run for the user into the list, recorded in the history and reported; done is set when
// the password check succeeded. Always true.
bool DownloadShopOrders(const ShopUser& user, bool reset, bool& done, DownloadPackageList& list);
// Drops the download history and the catalogue tables of bought packages and creates them again, so
// the next order brings every package again.
void ResetShopTables();
// Lets the user pick package archives and installs them, then reports the outcome; false when nothing
// was chosen or the run ended with an error.
bool InstallLocalZipPackages();
