#pragma once
// A row of three icon buttons in a layout dialog: open the web shop, download bought packages, install
// downloaded archives. The buttons use the ids A + 1 .. A + 3 after the group A.

#include <cstdint>

class SymbolInfo;

class ShopButtonBar {
public:
    // The group id A.
    int32_t CreatePane(int32_t dialogId, int32_t firstId);
    int32_t GetIdCount() const { return fIdCount; }
    void InitItems(int32_t dialogId);
    // The download button may reset the chosen symbol and set the changed flag once packages came in.
    void HandleEvent(int32_t dialogId, int32_t itemId, SymbolInfo& symbol, bool& changed);

    int32_t GetShopButtonId() const { return fShopButton; }
    int32_t GetDownloadButtonId() const { return fDownloadButton; }
    int32_t GetInstallButtonId() const { return fInstallButton; }

private:
    int32_t fGroupId = -1;
    int32_t fShopButton = -1;
    int32_t fDownloadButton = -1;
    int32_t fInstallButton = -1;
    int32_t fIdCount = 4;
};
