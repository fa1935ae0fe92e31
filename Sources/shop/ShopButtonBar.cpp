#include "shop/ShopButtonBar.h"

#include "core/files/ProgramFolders.h"
#include "hostobjects/objects/SymbolInfo.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"
#include "shop/ShopClient.h"

namespace {

constexpr int32_t kShopImage = 11998;
constexpr int32_t kDownloadImage = 11999;
constexpr int32_t kInstallImage = 12001;

int16_t Id(int32_t id) { return static_cast<int16_t>(id); }

}  // namespace

int32_t ShopButtonBar::CreatePane(int32_t dialogId, int32_t firstId)
{
    fGroupId = firstId;
    fShopButton = firstId + 1;
    fDownloadButton = firstId + 2;
    fInstallButton = firstId + 3;
    fIdCount = 4;
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    layouts.CreateGroupBox(dialogId, Id(fGroupId), TXString(), false);
    layouts.CreateImagePushButton(dialogId, Id(fShopButton), kShopImage);
    layouts.SetFirstGroupItem(dialogId, Id(fGroupId), Id(fShopButton));
    layouts.CreateImagePushButton(dialogId, Id(fDownloadButton), kDownloadImage);
    layouts.SetRightItem(dialogId, Id(fShopButton), Id(fDownloadButton), 0, 0);
    layouts.CreateImagePushButton(dialogId, Id(fInstallButton), kInstallImage);
    layouts.SetRightItem(dialogId, Id(fDownloadButton), Id(fInstallButton), 0, 0);
    return firstId;
}

void ShopButtonBar::InitItems(int32_t dialogId)
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    const TXString picture = GetMediaImagePath("shop.png");
    if (!picture.IsEmpty())
        layouts.SetItemImage(dialogId, Id(fShopButton), picture);
    layouts.SetItemClickable(dialogId, Id(fShopButton), true);
}

void ShopButtonBar::HandleEvent(int32_t, int32_t itemId, SymbolInfo& symbol, bool& changed)
{
    if (itemId == fShopButton) {
        OpenShopWebPage();
    } else if (itemId == fDownloadButton) {
        // The dialog that passed them reads both after the event.
        if (LoginAndLoadShopOrders()) {
            changed = true;
            symbol = SymbolInfo();
        }
    } else if (itemId == fInstallButton) {
        InstallLocalZipPackages();
    }
}
